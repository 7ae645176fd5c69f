#pragma once
// What a whole-process start-up measurement reads from a running program:
// one line on standard output, "<event> <monotonic ns>", each time a watched
// window has been painted and the display has put its picture on screen,
// and when the splash's countdown ends. The program writes these only when
// QLX_START_PROBE is set in its environment, and otherwise runs as it always
// does; the benchmark's yardstick window writes them always. Header only,
// so the yardstick links nothing of the program.
#include "app/AfterPaint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <xcb/xcb.h>

namespace qlx::probe {

inline long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Returns once an X display has carried out every request sent so far (a
// picture handed over is on screen only then); elsewhere at once.
inline void waitForDisplay()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *c = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

inline void report(const char *event)
{
    std::printf("%s %lld\n", event, monotonicNs());
    std::fflush(stdout);
}

// Reports `event` when `w` is hidden (the splash hides as the countdown ends).
class ReportOnHide : public QObject {
public:
    ReportOnHide(QWidget *w, const char *event) : QObject(w), m_event(event) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && watched == parent())
            report(m_event);
        return false;
    }

private:
    const char *m_event;
};

// Reports `event` after each paint pass of `w`, once it is on screen.
inline void reportPaints(QWidget *w, const char *event)
{
    new qlx::AfterPaint(w, [event] {
        waitForDisplay();
        report(event);
    });
}

} // namespace qlx::probe
