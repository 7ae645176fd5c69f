/*
 * Implements the shell's small widgets. ClickLabel keeps a press flag between its two mouse events
 * and turns a left press and release inside it into clicked. PictureButton's paint picks a picture
 * from its enabled and down state and asks aspetto for it. aspetto calls the drawing function at
 * most once per state and caches the result. overlayLabel builds a transparent ClickLabel, and
 * contaAllaRovescia steps a label's number down by one.
 */
#include "shell/ShellWidgets.h"
#include "platform/Fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace qlx {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool wasPressed = m_pressed;
    // The flag is cleared before the test, so every release ends the gesture. A left press dragged
    // out and released outside the label emits nothing.
    m_pressed = false;
    e->accept();
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

PictureButton::PictureButton(const QPixmap &normal, const QPixmap &disabled, const QPixmap &pressed,
                             QWidget *parent)
    : PictureButton(Disegno{}, parent)
{
    // Delegates with an empty drawing function, then fills all three cache slots, so aspetto never
    // has to call it.
    m_aspetti = {normal, disabled, pressed};
}

PictureButton::PictureButton(Disegno disegno, QWidget *parent) : QAbstractButton(parent), m_disegno(std::move(disegno))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

const QPixmap &PictureButton::aspetto(Aspetto a) const
{
    // The cache is mutable so that the const sizeHint and aspetto can fill it. A state whose
    // drawing function is missing caches a null pixmap and is not asked again.
    std::optional<QPixmap> &pm = m_aspetti[size_t(a)];
    if (!pm)
        pm = m_disegno ? m_disegno(a) : QPixmap();
    return *pm;
}

QSize PictureButton::sizeHint() const
{
    const QPixmap &normal = aspetto(Normale);
    // 75×25 is used only when there is no normal picture. Otherwise the size is in
    // device-independent pixels, so a high-DPI pixmap does not make the button larger.
    return normal.isNull() ? QSize(75, 25) : normal.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap &pm = aspetto(!isEnabled() ? Disabilitato : (isDown() ? Premuto : Normale));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), pm);
}

ClickLabel *overlayLabel(QWidget *parent, const char *objectName, const QString &text,
                         const QColor &color, double pointSize, bool bold)
{
    auto *l = new ClickLabel(text, parent);
    l->setObjectName(QLatin1String(objectName));
    QFont f(sansFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

bool contaAllaRovescia(QLabel *seconds)
{
    // toInt reads a text that is not a number as 0, so it stops the count just as 0 does. For
    // example, "3" becomes "2" and the function returns true.
    const int value = seconds->text().trimmed().toInt();
    if (value <= 0)
        return false;
    seconds->setText(QString::number(value - 1));
    return true;
}

} // namespace qlx
