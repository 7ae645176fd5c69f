#pragma once
// Message boxes answered as a real one behaves towards the field being
// edited: while it is open the field loses the focus to it (the window is no
// longer active) and gets it back when it closes. Records the texts, answers Ok.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace qlx::test {

// What an open message box does to the focus field: it leaves it while the
// box is open and comes back when it closes.
inline void takeAndGiveBackFocus()
{
    QPointer<QWidget> w = QApplication::focusWidget();
    if (w) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }
    if (w) {
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(w, &in);
    }
}

class BoxTakesFocus {
public:
    BoxTakesFocus()
    {
        m_previous = setMessageResponder([this](const MessageRequest &r) {
            m_texts << r.text;
            takeAndGiveBackFocus();
            return MsgResult::Ok;
        });
    }
    ~BoxTakesFocus() { setMessageResponder(std::move(m_previous)); }
    BoxTakesFocus(const BoxTakesFocus &) = delete;
    BoxTakesFocus &operator=(const BoxTakesFocus &) = delete;

    const QStringList &texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    QStringList m_texts;
    MessageResponder m_previous;
};

} // namespace qlx::test
