// The yardstick of the whole-process start-up benchmark: the least a Qt
// Widgets program does to put a window on screen, one label shown.
#include "app/StartupProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("QLX Line Array VELARIUM v.4.22"));
    qlx::probe::reportPaints(&label, "splash");
    label.show();
    return app.exec();
}
