#pragma once
// The about window: product artwork and a countdown from 8 that closes it.
// Loaded at its first opening, then only hidden and shown again.
#include <QWidget>

class QTimer;

namespace qlx {

class ClickLabel;

class FormInfo : public QWidget {
    Q_OBJECT
public:
    explicit FormInfo(QWidget *parent = nullptr);

    QTimer *clock() const { return m_clock; }

public slots:
    // Shows the window with the counter back at 8 and the countdown running.
    void openCounting();
    // CLOCK tick: counts the caption of `Ttime` down, closing at 0.
    void clockTick();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    ClickLabel *m_time = nullptr;
    QTimer *m_clock = nullptr;
    QPixmap m_picture;
};

} // namespace qlx
