#include "app/Startup.h"

#include "app/FormMDIControllo.h"
#include "app/AfterPaint.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/StartupProbe.h"
#include "app/ahead/Ahead.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

namespace qlx {

namespace {

// Set only by a start-up measurement: the program then reports its paint
// passes and the countdown's end on standard output.
bool probing()
{
    static const bool on = qEnvironmentVariableIsSet("QLX_START_PROBE");
    return on;
}

// Covers the screen first: without a window manager a maximise request is
// not honoured, and the picture is the same either way.
FormMDIControllo *newMainWindow()
{
    auto *main = new FormMDIControllo;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    main->setAttribute(Qt::WA_DeleteOnClose);
    return main;
}

// Entering the program at the countdown's end: the main window shown and
// loaded, the splash gone. What is readied before then is ahead's.
class Avvio : public QObject {
public:
    explicit Avvio(FormSplash *splash)
        : QObject(splash), m_splash(splash), m_anticipo(ahead::duringCountdown(splash, newMainWindow))
    {
        connect(splash, &FormSplash::entered, this, &Avvio::entra);
        if (probing()) {
            probe::reportPaints(splash, "splash");
            new probe::ReportOnHide(splash, "enter");
        }
    }

private:
    void entra()
    {
        QList<MessageRequest> messages;
        FormMDIControllo *main = m_anticipo ? m_anticipo->take(&messages) : newMainWindow();
        if (probing())
            probe::reportPaints(main, "main");
        main->showMaximized();
        for (const MessageRequest &m : std::as_const(messages))
            messageBox(m.text, m.buttons, m.icon, m.title);
        main->runLoad();
        // Qt asks for a repaint of each widget it shows by a posted event.
        // Delivered after the windows' first expose, they would paint the
        // main window and the dialog a second time, whole; delivered now,
        // they join the first paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        // Only once the start's last window is painted: the user reads the
        // venue page, and what is done ahead no longer competes with the
        // project dialog's first paint for the processor.
        QWidget *ultima = main->projectInfo() ? static_cast<QWidget *>(main->projectInfo()) : main;
        // The hidden splash goes then too (or with that window, if it goes
        // unpainted): freeing its surface waits on the display, which is
        // busy showing the new windows until then.
        new AfterPaint(ultima, [main = QPointer<FormMDIControllo>(main), splash = QPointer<FormSplash>(m_splash)] {
            if (splash)
                splash->deleteLater();
            if (main)
                ahead::whileUserReads(main);
        }, true);
        connect(ultima, &QObject::destroyed, m_splash, &QObject::deleteLater);
        // The project dialog is only hidden when it closes.
        if (FormProjectInfo *info = main->projectInfo())
            connect(info, &FormProjectInfo::scaricato, m_splash, &QObject::deleteLater);
        if (probing() && main->projectInfo())
            probe::reportPaints(main->projectInfo(), "info");
    }

    FormSplash *m_splash;
    ahead::Countdown *m_anticipo;
};

} // namespace

FormSplash *startProgram()
{
    auto *splash = new FormSplash;
    new Avvio(splash);
    splash->show();
    return splash;
}

int runProgram(QApplication &app)
{
    app.setApplicationName(QStringLiteral("QLX"));
    installFaces();
    ahead::atProgramStart();
    startProgram();
    return app.exec();
}

} // namespace qlx
