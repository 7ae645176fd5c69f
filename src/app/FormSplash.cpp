/*
 * A top-level splash window, sized and centred from placeOnScreen, filled by a scaled picture with
 * overlaid labels that are children of that picture. A precise one-second timer calls clockTick,
 * which passes the Ttime label to contaAllaRovescia and enters once that returns false. Clicks on
 * the picture and most labels call enterProgram directly. Its m_entered flag makes a click and the
 * final tick together enter only once.
 */
#include "app/FormSplash.h"

#include "shell/AppInfo.h"
#include "shell/Artwork.h"
#include "shell/ShellWidgets.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace qlx {

FormSplash::FormSplash(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormSplash"));
    setWindowTitle(kProductTitle);
    // Uses the same 5880×8055 twips as the picture below, so the picture fills the window exactly.
    setFixedSize(placeOnScreen().size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    m_picture = new ClickLabel(QString(), this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setPixmap(artwork(QStringLiteral("splash.png")));
    // The artwork is stretched to the size derived from twips, whatever its own pixel size.
    m_picture->setScaledContents(true);
    placeTwips(m_picture, 0, 0, 5880, 8055);

    const QColor grey(190, 196, 206);
    // Positions are relative to the picture, which sits at 0,0, so they match window coordinates.
    auto *version = overlayLabel(m_picture, "Label2", QStringLiteral("4.22"), Qt::white, 14, true);
    placeTwips(version, 3330, 2010, 1050, 450);
    auto *autoClosing = overlayLabel(m_picture, "Label3", QStringLiteral("auto closing:"), grey, 9, false);
    placeTwips(autoClosing, 240, 7365, 1275, 300);
    // This label's caption is the count that clockTick hands to contaAllaRovescia.
    m_time = overlayLabel(m_picture, "Ttime", QStringLiteral("3"), QColor(255, 128, 0), 9, true);
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(m_time, 1470, 7365, 300, 300);
    auto *sec = overlayLabel(m_picture, "Label4", QStringLiteral("sec"), grey, 9, false);
    placeTwips(sec, 1830, 7365, 450, 300);
    auto *enter = overlayLabel(m_picture, "Label1", QStringLiteral("      click to enter >>"), Qt::white, 9, true);
    enter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(enter, 2880, 7365, 2760, 300);

    // "sec" stays unconnected: its press never reaches the picture.
    for (ClickLabel *l : {m_picture, version, autoClosing, m_time, enter})
        connect(l, &ClickLabel::clicked, this, &FormSplash::enterProgram);

    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("CLOCK"));
    m_clock->setInterval(1000);
    // Whole seconds, not give or take the 5% a coarse timer allows: the
    // program readies its entry just before the last tick.
    m_clock->setTimerType(Qt::PreciseTimer);
    connect(m_clock, &QTimer::timeout, this, &FormSplash::clockTick);
    m_clock->start();

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // frameGeometry includes any window frame, so the decorated window is what gets centred on
        // the available area.
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

QRect FormSplash::placeOnScreen()
{
    QRect r(0, 0, twipsToPx(5880), twipsToPx(8055));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        r.moveCenter(screen->availableGeometry().center());
    return r;
}

void FormSplash::clockTick()
{
    if (!contaAllaRovescia(m_time))
        enterProgram();
}

void FormSplash::enterProgram()
{
    if (m_entered)
        return;
    m_entered = true;
    // The clock stops first, so no further tick reaches clockTick after entry.
    m_clock->stop();
    hide();
    emit entered();
}

} // namespace qlx
