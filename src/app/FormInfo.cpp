/*
 * Builds the about window: fixed-size artwork drawn over the whole window, clickable overlay
 * labels, and a one-second CLOCK timer. openCounting resets the counter label and starts the
 * timer; each tick counts that label down and closes the window when the countdown ends. Clicking
 * the window or the three hint labels also closes it, and closing stops the timer and only hides
 * the window.
 */
#include "app/FormInfo.h"

#include "shell/AppInfo.h"
#include "shell/Artwork.h"
#include "shell/ShellWidgets.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace qlx {

namespace {
// Used both when the window is built and at each opening, so every opening counts from the same
// start.
constexpr int kStartCount = 8;
} // namespace

FormInfo::FormInfo(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QLatin1Char(' ') + kProductTitle);
    m_picture = artwork(QStringLiteral("about.png"));
    // The size is fixed, and paintEvent stretches the artwork to fill it.
    setFixedSize(twipsToPx(5880), twipsToPx(8310));

    const QColor grey(190, 196, 206);
    // The version label takes no click; a ClickLabel left unconnected keeps
    // its presses from reaching the window.
    auto *version = overlayLabel(this, "Label4", QStringLiteral("4.22"), Qt::white, 14, true);
    placeTwips(version, 3330, 2010, 1050, 450);
    auto *closeHint = overlayLabel(this, "Label1", QStringLiteral("      click to close >>"), Qt::white, 9, true);
    closeHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(closeHint, 2880, 7650, 2760, 300);
    auto *autoClosing = overlayLabel(this, "Label3", QStringLiteral("auto closing:"), grey, 9, false);
    placeTwips(autoClosing, 240, 7650, 1275, 300);
    m_time = overlayLabel(this, "Ttime", QString::number(kStartCount), QColor(120, 190, 255), 9, true);
    placeTwips(m_time, 1530, 7650, 300, 300);
    // Any of these labels closes the window on a click, like a click on the window itself.
    for (ClickLabel *l : {closeHint, autoClosing, m_time})
        connect(l, &ClickLabel::clicked, this, &QWidget::close);

    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("CLOCK"));
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &FormInfo::clockTick);
}

void FormInfo::openCounting()
{
    // The label's text is the countdown's only state, so it must be reset before the timer starts.
    m_time->setText(QString::number(kStartCount));
    m_clock->start();
    show();
    raise();
    activateWindow();
}

void FormInfo::clockTick()
{
    if (!contaAllaRovescia(m_time))
        close();
}

void FormInfo::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a left release still inside the window closes it, so dragging out of the window before
    // releasing cancels.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        close();
}

void FormInfo::closeEvent(QCloseEvent *e)
{
    // Stopping the timer keeps a hidden window from ticking on and calling close again.
    m_clock->stop();
    e->accept(); // hides; the window stays loaded for the next opening
}

void FormInfo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_picture);
}

} // namespace qlx
