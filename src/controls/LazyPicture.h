#pragma once
// A picture label whose image is made the first time it is shown or painted:
// most pictures of a page stay hidden for a given design, and drawing them
// all up front only slows the page's creation.
#include "controls/ControlLibrary.h"

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace qlx {

class QLX_CONTROLS_EXPORT LazyPicture : public QLabel {
    Q_OBJECT
public:
    explicit LazyPicture(std::function<QPixmap()> make, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void make();
    std::function<QPixmap()> m_make;
};

} // namespace qlx
