#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
// QLX_TEST_SCREEN=WxH (or the program's QLX_TEST_SCREEN_SIZE) gives the offscreen platform one screen of that size
// (its own is 800 x 800, smaller than the pages), for tests that look at
// whole pages as a user's screen shows them.
void screenOfTheAskedSize()
{
    QByteArray asked = qgetenv("QLX_TEST_SCREEN");
#ifdef QLX_TEST_SCREEN_SIZE
    if (asked.isEmpty())
        asked = QLX_TEST_SCREEN_SIZE;
#endif
    const QList<QByteArray> wh = asked.split('x');
    if (wh.size() != 2 || qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QString path = QDir::temp().filePath(QStringLiteral("qlx-offscreen-%1.json").arg(QString::fromLatin1(asked)));
    // Written aside and renamed into place: tests of one program run side
    // by side, and none may read another's half-written file.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write("{\"screens\": [{\"name\": \"qlx\", \"x\": 0, \"y\": 0, \"width\": " + wh[0] + ", \"height\": " + wh[1] +
            ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    if (!f.commit())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    screenOfTheAskedSize();
    QApplication app(argc, argv);
    qlx::installFaces();
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
