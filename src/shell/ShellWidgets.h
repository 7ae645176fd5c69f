#pragma once
// Small widgets the shell's windows are built from.
#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>

namespace qlx {

// A label that reports a click (press and release inside it). It keeps every
// mouse press to itself, so a label with nothing connected also shields the
// picture under it from clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text = QString(), QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_pressed = false;
};

// A caption-less button drawn from three pictures: normal, disabled, pressed.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum Aspetto { Normale, Disabilitato, Premuto };
    // Makes each picture the first time the button shows it: a strip of
    // buttons needs one picture each to appear, not three.
    using Disegno = std::function<QPixmap(Aspetto)>;

    PictureButton(const QPixmap &normal, const QPixmap &disabled, const QPixmap &pressed,
                  QWidget *parent = nullptr);
    explicit PictureButton(Disegno disegno, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const QPixmap &aspetto(Aspetto a) const;

    Disegno m_disegno;
    mutable std::array<std::optional<QPixmap>, 3> m_aspetti;
};

// A transparent ClickLabel laid over a picture, in Arial `pointSize`.
ClickLabel *overlayLabel(QWidget *parent, const char *objectName, const QString &text,
                         const QColor &color, double pointSize, bool bold);

// One tick of the seconds a label counts down: false, with the label left as
// it is, once its number (or a text that is none) has reached 0.
bool contaAllaRovescia(QLabel *seconds);

} // namespace qlx
