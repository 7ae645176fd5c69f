#include "app/Startup.h"

#include "app/FormMDIControllo.h"
#include "app/FormSplash.h"

#include <QApplication>
#include <QScreen>

namespace qlx {

int runProgram(QApplication &app)
{
    app.setApplicationName(QStringLiteral("QLX"));
    auto *splash = new FormSplash;
    FormMDIControllo *main = nullptr;
    QObject::connect(splash, &FormSplash::entered, &app, [&main, splash] {
        main = new FormMDIControllo;
        main->setAttribute(Qt::WA_DeleteOnClose);
        // Without a window manager a maximise request is not honoured; covering
        // the screen first gives the same picture either way.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            main->setGeometry(screen->availableGeometry());
        main->showMaximized();
        main->runLoad();
        splash->deleteLater();
    });
    splash->show();
    return app.exec();
}

} // namespace qlx
