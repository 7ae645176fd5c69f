#include "app/Startup.h"

#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/StartupProbe.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/Memory.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QLabel>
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

} // namespace

FormMDIControllo *prepareMainWindow()
{
    auto *main = new FormMDIControllo;
    // Without a window manager a maximise request is not honoured; covering
    // the screen first gives the same picture either way.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    // The venue page's load shows its window: off screen, that lays out and
    // polishes every widget now without showing anything.
    main->setAttribute(Qt::WA_DontShowOnScreen);
    main->loadVenuePage();
    paintOutOfSight(main);
    main->hide();
    main->setAttribute(Qt::WA_DontShowOnScreen, false);
    prepareSurface(main);
    // The project dialog the load opens: built, polished and painted now,
    // its window and surface made; opening it refills and shows it.
    FormProjectInfo *info = main->prepareProjectInfo();
    info->ensurePolished();
    paintOutOfSight(info);
    prepareSurface(info);
    return main;
}

namespace {

// The main window is built, loaded and laid out while the splash counts
// down, out of sight, so that entering the program only shows it.
class Avvio : public QObject {
public:
    explicit Avvio(FormSplash *splash) : QObject(splash), m_splash(splash)
    {
        connect(splash, &FormSplash::entered, this, &Avvio::entra);
        connect(splash->clock(), &QTimer::timeout, this, &Avvio::ultimoSecondo);
        // Once the splash is on screen its idle seconds are free.
        new probe::AfterPaint(splash, [this] { prepara(); }, true);
        if (probing()) {
            probe::reportPaints(splash, "splash");
            new probe::ReportOnHide(splash, "enter");
        }
    }

private:
    void prepara()
    {
        if (m_main)
            return;
        // The venue page's load may inform; its messages wait for the window.
        const MessageResponder previous = setMessageResponder([this](const MessageRequest &m) {
            m_messages << m;
            return MsgResult::Ok; // the page's load only informs
        });
        FormMDIControllo *main = prepareMainWindow();
        setMessageResponder(previous);
        main->setAttribute(Qt::WA_DeleteOnClose);
        m_main = main;
    }

    // The tick that shows 0 tells when the program will be entered: a second
    // later. The countdown's idle seconds let other programs take the
    // processor's caches; one more paint out of sight just before the end
    // brings back what entering runs (countdown end to main window on screen
    // 18 ms against 25 ms, medians under X).
    void ultimoSecondo()
    {
        const auto *seconds = m_splash->findChild<QLabel *>(QStringLiteral("Ttime"));
        if (!seconds || seconds->text().trimmed() != QLatin1String("0"))
            return;
        constexpr int kAnticipoMs = 60; // a paint out of sight takes some 10 ms
        QTimer::singleShot(qMax(0, m_splash->clock()->remainingTime() - kAnticipoMs), Qt::PreciseTimer, this, [this] {
            if (m_main && !m_entrato) {
                paintOutOfSight(m_main);
                paintOutOfSight(m_main->prepareProjectInfo());
            }
        });
    }

    void entra()
    {
        m_entrato = true;
        prepara();
        FormMDIControllo *main = m_main;
        if (probing())
            probe::reportPaints(main, "main");
        main->showMaximized();
        for (const MessageRequest &m : std::as_const(m_messages))
            messageBox(m.text, m.buttons, m.icon, m.title);
        m_messages.clear();
        main->runLoad();
        // Qt asks for a repaint of each widget it shows by a posted event.
        // Delivered after the windows' first expose, they would paint the
        // main window and the dialog a second time, whole; delivered now,
        // they join the first paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        // Only once the start's last window is painted: the user reads the
        // venue page, and the preparation's thread no longer competes with
        // the project dialog's first paint for the processor.
        QWidget *ultima = main->projectInfo() ? static_cast<QWidget *>(main->projectInfo()) : main;
        // The hidden splash goes then too (or with that window, if it goes
        // unpainted): freeing its surface waits on the display, which is
        // busy showing the new windows until then.
        new probe::AfterPaint(ultima, [main = QPointer<FormMDIControllo>(main), splash = QPointer<FormSplash>(m_splash)] {
            if (splash)
                splash->deleteLater();
            if (main)
                main->preparePagesWhileIdle();
        }, true);
        connect(ultima, &QObject::destroyed, m_splash, &QObject::deleteLater);
        // The project dialog is only hidden when it closes.
        if (FormProjectInfo *info = main->projectInfo())
            connect(info, &FormProjectInfo::scaricato, m_splash, &QObject::deleteLater);
        if (probing() && main->projectInfo())
            probe::reportPaints(main->projectInfo(), "info");
    }

    FormSplash *m_splash;
    QPointer<FormMDIControllo> m_main;
    bool m_entrato = false;
    QList<MessageRequest> m_messages;
};

} // namespace

FormSplash *startProgram()
{
    keepFreedHeap();
    auto *splash = new FormSplash;
    new Avvio(splash);
    splash->show();
    return splash;
}

int runProgram(QApplication &app)
{
    app.setApplicationName(QStringLiteral("QLX"));
    installFaces();
    installFramePictures();
    startProgram();
    return app.exec();
}

} // namespace qlx
