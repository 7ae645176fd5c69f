/*
 * Implements the warning banner over widgets that the page owns. create builds the hidden label,
 * arrow and timer; add and appendHint grow the caption and show it; clear empties and hides
 * everything. The blink runs through one timeout connection per timer, which flips the arrow
 * itself rather than going through a WarningBanner. Copies of a banner can therefore come and go
 * while the blink continues. Every member is a QPointer, and each method checks the pointers it
 * uses, so a banner whose widgets are gone does nothing.
 */
#include "shell/WarningBanner.h"

#include "shell/Artwork.h"
#include "platform/Fonts.h"

#include <QLabel>
#include <QTimer>

namespace qlx {

namespace {
// A dynamic property that marks a timer whose timeout is already connected. Without it, a second
// banner binding the same timer would add a second toggle, and the two toggles would cancel out on
// every tick.
constexpr const char *kBlinkBound = "qlxBlinkBound";
}

WarningBanner::WarningBanner(QLabel *label, QLabel *arrow, QTimer *timer)
    : m_label(label), m_arrow(arrow), m_timer(timer)
{
    if (m_timer) {
        m_timer->setInterval(kBlinkMs);
        if (!m_timer->property(kBlinkBound).toBool() && m_arrow) {
            m_timer->setProperty(kBlinkBound, true);
            QPointer<QLabel> arrowRef = m_arrow;
            // The connection's context is the timer, so the toggle lives as long as the timer
            // rather than any banner. It does nothing once the arrow is destroyed.
            QObject::connect(m_timer, &QTimer::timeout, m_timer, [arrowRef] {
                if (arrowRef)
                    arrowRef->setVisible(arrowRef->isHidden());
            });
        }
    }
}

WarningBanner WarningBanner::create(QWidget *page, double pointSize, const QString &timerName)
{
    auto *label = new QLabel(page);
    label->setObjectName(QStringLiteral("WarningLabel"));
    QFont f(sansFamily());
    f.setPointSizeF(pointSize);
    label->setFont(f);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->hide();

    auto *arrow = new QLabel(page);
    arrow->setObjectName(QStringLiteral("freccia"));
    arrow->setPixmap(artwork(QStringLiteral("freccia.png")));
    arrow->hide();

    auto *timer = new QTimer(page);
    timer->setObjectName(timerName);
    return WarningBanner(label, arrow, timer);
}

QString WarningBanner::text() const
{
    return m_label ? m_label->text() : QString();
}

bool WarningBanner::isBlinking() const
{
    return m_timer && m_timer->isActive();
}

void WarningBanner::add(const QString &text)
{
    if (!m_label)
        return;
    const QString caption = m_label->text();
    // A warning already shown, or one that is part of a longer warning already shown, is dropped.
    // For example, adding "Low" after "Low level" changes nothing.
    if (caption.contains(text, Qt::CaseSensitive))
        return;
    m_label->setText(caption.isEmpty() ? text : caption + QLatin1String(kSeparator) + text);
    m_label->show();
    if (m_arrow)
        m_arrow->show();
    // Switching on a timer that already runs leaves its period alone.
    if (m_timer && !m_timer->isActive())
        m_timer->start();
}

void WarningBanner::appendHint(const QString &text)
{
    if (!m_label)
        return;
    m_label->setText(m_label->text() + text);
    m_label->show();
}

void WarningBanner::clear()
{
    if (m_label) {
        m_label->clear();
        m_label->hide();
    }
    if (m_arrow)
        m_arrow->hide();
    if (m_timer)
        m_timer->stop();
}

void WarningBanner::blinkTick()
{
    if (m_arrow)
        m_arrow->setVisible(m_arrow->isHidden());
}

void aggiungiWarningVenue(WarningBanner &venueBanner, const QString &text)
{
    venueBanner.add(text);
}

void aggiungiWarningArray(WarningBanner &arrayBanner, const QString &text)
{
    arrayBanner.add(text);
}

} // namespace qlx
