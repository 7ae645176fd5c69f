#include "app/ahead/Ahead.h"

#include "app/AfterPaint.h"
#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "app/FormSplash.h"
#include "app/ahead/FramePictures.h"
#include "app/ahead/HeapWarmer.h"
#include "platform/Display.h"
#include "report/FormStampa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#ifndef QLX_AHEAD
#define QLX_AHEAD 1
#endif

namespace qlx::ahead {

namespace {

// Paints `window` once into a picture of its own, unseen: that loads its
// artwork and fills the font and glyph caches its first paint on screen
// would otherwise wait for.
void paintOutOfSight(QWidget *window)
{
    const FramePicturesFilled riempi;
    QImage picture(window->size() * window->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(window->devicePixelRatio());
    window->render(&picture);
}

// The main window's venue page loaded, laid out and painted once, and the
// project dialog its load opens built and painted, all out of sight, their
// surfaces made: entering then only shows them.
void readyUnseen(FormMDIControllo *main)
{
    // The venue page's load shows its window: off screen, that lays out and
    // polishes every widget now without showing anything.
    main->setAttribute(Qt::WA_DontShowOnScreen);
    main->loadVenuePage();
    paintOutOfSight(main);
    main->hide();
    main->setAttribute(Qt::WA_DontShowOnScreen, false);
    prepareSurface(main);
    // Opening the dialog refills and shows it.
    FormProjectInfo *info = main->prepareProjectInfo();
    info->ensurePolished();
    paintOutOfSight(info);
    prepareSurface(info);
}

// Runs steps one at a time in the event loop's quiet moments: a step waits
// until the warmer is done and the user has not pressed a key or a button
// for a moment, so that building ahead never holds up what the user is
// doing. The warmer stops at the user's first input.
class PassiInQuiete : public QObject {
public:
    PassiInQuiete(QObject *parent, std::unique_ptr<HeapWarmer> warmer, std::vector<std::function<void()>> passi)
        : QObject(parent), m_warmer(std::move(warmer)), m_passi(std::move(passi))
    {
        qApp->installEventFilter(this);
        m_quiete.start();
        connect(&m_timer, &QTimer::timeout, this, &PassiInQuiete::passo);
        m_timer.start(kIntervalloMs);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            m_quiete.restart();
            m_warmer->stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kIntervalloMs = 50;
    // Keys typed in a burst come closer together than this.
    static constexpr int kQuieteMs = 200;

    void passo()
    {
        // A drag or an open menu is the user at work too, however still.
        if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget())
            m_quiete.restart();
        if (m_quiete.elapsed() < kQuieteMs || !m_warmer->done())
            return;
        if (m_prossimo < m_passi.size())
            m_passi[m_prossimo++]();
        if (m_prossimo >= m_passi.size()) {
            m_timer.stop();
            qApp->removeEventFilter(this);
            deleteLater();
        }
    }

    std::unique_ptr<HeapWarmer> m_warmer;
    std::vector<std::function<void()>> m_passi;
    std::size_t m_prossimo = 0;
    QTimer m_timer;
    QElapsedTimer m_quiete;
};

} // namespace

bool enabled()
{
    return QLX_AHEAD != 0;
}

void atProgramStart()
{
    if (enabled())
        installFramePictures();
}

Countdown::Countdown(FormSplash *splash, std::function<FormMDIControllo *()> build)
    : QObject(splash), m_splash(splash), m_build(std::move(build))
{
    connect(splash->clock(), &QTimer::timeout, this, &Countdown::ultimoSecondo);
    // Once the splash is on screen its idle seconds are free.
    new AfterPaint(splash, [this] { prepara(); }, true);
}

void Countdown::prepara()
{
    if (m_main)
        return;
    // The venue page's load may inform; its messages wait for the window.
    const MessageResponder previous = setMessageResponder([this](const MessageRequest &m) {
        m_messages << m;
        return MsgResult::Ok; // the page's load only informs
    });
    FormMDIControllo *main = m_build();
    readyUnseen(main);
    setMessageResponder(previous);
    m_main = main;
}

// The tick that shows 0 tells when the program will be entered: a second
// later. The countdown's idle seconds let other programs take the
// processor's caches; one more paint out of sight just before the end
// brings back what entering runs (countdown end to main window on screen
// 18 ms against 25 ms, medians under X).
void Countdown::ultimoSecondo()
{
    const auto *seconds = m_splash->findChild<QLabel *>(QStringLiteral("Ttime"));
    if (!seconds || seconds->text().trimmed() != QLatin1String("0"))
        return;
    constexpr int kAnticipoMs = 60; // a paint out of sight takes some 10 ms
    QTimer::singleShot(qMax(0, m_splash->clock()->remainingTime() - kAnticipoMs), Qt::PreciseTimer, this, [this] {
        if (m_main && !m_preso) {
            paintOutOfSight(m_main);
            paintOutOfSight(m_main->prepareProjectInfo());
        }
    });
}

FormMDIControllo *Countdown::take(QList<MessageRequest> *messages)
{
    m_preso = true;
    prepara();
    *messages = std::exchange(m_messages, {});
    return m_main;
}

Countdown *duringCountdown(FormSplash *splash, std::function<FormMDIControllo *()> build)
{
    if (!enabled())
        return nullptr;
    // What the paints out of sight free, the paints on screen reuse.
    keepFreedHeap();
    return new Countdown(splash, std::move(build));
}

void whileUserReads(FormMDIControllo *main)
{
    static const char *const kAvviato = "qlx_ahead_reading";
    if (!enabled() || main->property(kAvviato).toBool())
        return;
    main->setProperty(kAvviato, true);
    // What the first entries of every page together take from the heap, with
    // a margin: their widgets, pictures and the report's preview, those built
    // ahead below included (26 MB against 20: processor, SUB and report 0.5-1.3 ms
    // sooner, peak memory with printing unchanged at 82 MB).
    constexpr std::size_t kMemoriaPagine = 26u << 20;
    // The two first entries that build the most; built after the memory is
    // warm, so that they find it.
    new PassiInQuiete(main, std::make_unique<HeapWarmer>(kMemoriaPagine),
                      {[main] { main->prepareArrayPage(); },
                       [main] {
                           if (FormStampa *spare = main->preparePreview()) {
                               prepareSurface(spare);
                               paintOutOfSight(spare);
                           }
                       }});
}

} // namespace qlx::ahead
