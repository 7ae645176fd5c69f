#include "app/Startup.h"

#include "app/FormMDIControllo.h"
#include "app/FormSplash.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QScreen>

namespace qlx {

FormSplash *startProgram()
{
    auto *splash = new FormSplash;
    QObject::connect(splash, &FormSplash::entered, splash, [splash] {
        auto *main = new FormMDIControllo;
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
    return splash;
}

int runProgram(QApplication &app)
{
    app.setApplicationName(QStringLiteral("QLX"));
    installFaces();
    startProgram();
    return app.exec();
}

} // namespace qlx
