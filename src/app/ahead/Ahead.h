#pragma once
// Everything the program does ahead of need, so that its start and each
// page's first entry only show what is ready:
//  - while the splash counts down, the main window is built, its venue page
//    loaded and laid out, and it and the project dialog are painted out of
//    sight, their pictures handed to the display; just before the countdown
//    ends they are painted out of sight once more;
//  - freed memory stays with the allocator, so those paints' memory serves
//    the paints on screen (HeapWarmer.h); group box frames are drawn from
//    kept pictures, which those paints fill (FramePictures.h);
//  - once the start's windows are on screen, memory for the pages' first
//    entries is faulted in off the event loop, and in the quiet moments that
//    follow the array page's widgets and a report preview are built.
// What the user sees is the same either way. Configured with
// -DQLX_AHEAD=OFF, none of it runs: each window is built, laid out and
// painted when it is first needed, for side-by-side measurement.
#include "platform/Dialogs.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace qlx {

class FormMDIControllo;
class FormSplash;

namespace ahead {

// False in a build configured with -DQLX_AHEAD=OFF.
bool enabled();

// Once, after the QApplication exists and before any window is built (the
// program's own start; tests that start the program leave the style alone).
void atProgramStart();

// The main window readied during the splash's countdown: built by `build`
// once the splash is on screen (its idle seconds are free), loaded and
// painted out of sight.
class Countdown : public QObject {
public:
    Countdown(FormSplash *splash, std::function<FormMDIControllo *()> build);

    // The main window readied (readied now if the countdown left no time),
    // hidden, its venue page loaded; the messages that load gave, which
    // wait for the window on screen, go to `messages`.
    FormMDIControllo *take(QList<MessageRequest> *messages);

private:
    void prepara();
    void ultimoSecondo();

    FormSplash *m_splash;
    std::function<FormMDIControllo *()> m_build;
    QPointer<FormMDIControllo> m_main;
    bool m_preso = false;
    QList<MessageRequest> m_messages;
};

// A Countdown over `splash`, freed memory kept from now on; null when
// nothing is done ahead.
Countdown *duringCountdown(FormSplash *splash, std::function<FormMDIControllo *()> build);

// Once the start's windows are on screen and the user reads the venue
// page: the memory the pages' first entries ask for is faulted in off the
// event loop, then, in quiet moments, the array page's widgets and a report
// preview are built unseen. Both give way to the user: the warming stops at
// the first key, button, wheel, touch or tablet input, and a building step
// waits for a moment with none. Once per main window.
void whileUserReads(FormMDIControllo *main);

} // namespace ahead
} // namespace qlx
