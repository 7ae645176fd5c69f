#pragma once
// A hook on a window's paint passes. Header only: the start-up benchmark's
// yardstick window uses it too and links nothing of the program.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace qlx {

// Runs `then` after each paint pass of the window `w` (or after the first
// only): the paint of the window itself comes first in a pass, its
// children's and the hand-over to the screen follow in the same pass, so
// `then` is queued behind them.
class AfterPaint : public QObject {
public:
    AfterPaint(QWidget *w, std::function<void()> then, bool once = false)
        : QObject(w), m_then(std::move(then)), m_once(once)
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched == parent() && !m_fired) {
            m_fired = m_once;
            QTimer::singleShot(0, this, m_then);
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_once;
    bool m_fired = false;
};

} // namespace qlx
