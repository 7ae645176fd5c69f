#pragma once
// The warning banner of the venue and array configuration pages: a black
// label with white text, an arrow picture beside it and a 400 ms timer that
// blinks the arrow while a warning is active. The page owns the widgets; a
// WarningBanner only points at them, so it is cheap to copy and hold.
#include <QPointer>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace qlx {

class WarningBanner {
public:
    static constexpr int kBlinkMs = 400;
    static constexpr const char *kSeparator = " - ";

    WarningBanner() = default;
    // Binds existing widgets. Sets the timer's interval and connects its tick
    // to `blinkTick` (once per timer, however many banners bind it).
    WarningBanner(QLabel *label, QLabel *arrow, QTimer *timer);

    // Creates the design-time widgets on `page`: label `WarningLabel` (black,
    // white Arial `pointSize`, single border, hidden), arrow `freccia`
    // (hidden) and the stopped blink timer named `timerName`. The page places
    // them (placeTwips).
    static WarningBanner create(QWidget *page, double pointSize, const QString &timerName);

    QLabel *label() const { return m_label; }
    QLabel *arrow() const { return m_arrow; }
    QTimer *timer() const { return m_timer; }

    QString text() const;
    // A running blink timer is what the navigation guards read as "warning active".
    bool isBlinking() const;

    // Appends a warning unless its text already shows (case-sensitive
    // substring), then shows label and arrow and starts the blink.
    void add(const QString &text);
    // Joins a hint straight onto the caption (no separator, no repeat test) and
    // shows the label alone: no arrow, no blink.
    void appendHint(const QString &text);
    // Empties and hides the banner and stops the blink.
    void clear();
    // One blink: turns the arrow's visibility over.
    void blinkTick();

private:
    QPointer<QLabel> m_label;
    QPointer<QLabel> m_arrow;
    QPointer<QTimer> m_timer;
};

// The two banner procedures. Each page hands its own banner.
void aggiungiWarningVenue(WarningBanner &venueBanner, const QString &text);
void aggiungiWarningArray(WarningBanner &arrayBanner, const QString &text);

} // namespace qlx
