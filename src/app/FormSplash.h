#pragma once
// The first window of the program: product artwork and a countdown from 3 at
// one tick a second. The tick that finds 0, or a click on the picture or any
// label but "sec", enters the program.
#include <QWidget>

class QLabel;
class QTimer;

namespace qlx {

class ClickLabel;

class FormSplash : public QWidget {
    Q_OBJECT
public:
    explicit FormSplash(QWidget *parent = nullptr);

    // Where the splash appears: its fixed size, centred on the primary
    // screen's available area.
    static QRect placeOnScreen();

    QTimer *clock() const { return m_clock; }

public slots:
    // CLOCK tick: counts the caption of `Ttime` down, entering at 0.
    void clockTick();
    // Stops the countdown, hides the splash and emits `entered` (once). The
    // receiver shows the main window and disposes of the splash.
    void enterProgram();

signals:
    void entered();

private:
    ClickLabel *m_picture = nullptr;
    ClickLabel *m_time = nullptr;
    QTimer *m_clock = nullptr;
    bool m_entered = false;
};

} // namespace qlx
