/*
 * Defers making the pixmap until the first show or paint. make() takes the stored function, clears
 * it and runs it once, so later events only reach QLabel.
 */
#include "controls/LazyPicture.h"

namespace qlx {

LazyPicture::LazyPicture(std::function<QPixmap()> make, QWidget *parent) : QLabel(parent), m_make(std::move(make)) {}

void LazyPicture::showEvent(QShowEvent *e)
{
    make();
    QLabel::showEvent(e);
}

void LazyPicture::paintEvent(QPaintEvent *e)
{
    make();
    QLabel::paintEvent(e);
}

void LazyPicture::make()
{
    if (!m_make)
        return;
    const auto make = std::move(m_make);
    m_make = nullptr;
    setPixmap(make());
}

} // namespace qlx
