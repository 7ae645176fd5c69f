#pragma once
// Every modal dialog the program shows goes through one replaceable entry, so
// tests script the answers and nothing ever blocks on a real dialog.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace qlx {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

using MessageResponder = std::function<MsgResult(const MessageRequest &)>;

// Shows a modal message box (or asks the installed responder). An empty title
// takes the application's name, so every message says which program speaks.
MsgResult messageBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                     MsgIcon icon = MsgIcon::None, const QString &title = QString());

// Installs a responder; returns the previous one. Pass {} for real dialogs.
MessageResponder setMessageResponder(MessageResponder responder);

// The window every message box is parented to: one that outlives the boxes
// (the main window), never the active window, which may close and delete
// itself while a box it owns is open. Without one, boxes have no parent.
void setMessageOwner(QWidget *owner);

struct FileDialogRequest {
    QString title;
    QString directory;
    QString filter;
    // Save dialogs: whether the dialog itself asks before an existing file is
    // replaced. Off where the caller asks on the final name itself.
    bool confirmOverwrite = true;
};

struct DialogResponders {
    std::function<QString(const FileDialogRequest &)> openFile; // "" = cancelled
    std::function<QString(const FileDialogRequest &)> saveFile; // "" = cancelled
    std::function<std::optional<QColor>(const QColor &)> color;
    std::function<bool()> printSetup; // true = accepted
};

// Where a file dialog for the user's own files starts before one was used:
// the user's Documents folder, or the home folder where there is none.
QString userFilesFolder();

QString openFileDialog(QWidget *parent, const FileDialogRequest &req);
QString saveFileDialog(QWidget *parent, const FileDialogRequest &req);
std::optional<QColor> colorDialog(QWidget *parent, const QColor &initial);
// Edits the application-wide printer (see Printer.h).
bool printSetupDialog(QWidget *parent);

DialogResponders setDialogResponders(DialogResponders responders);

// Test helper: records every message and answers from a queue (then `fallback`).
class ScopedMessageRecorder {
public:
    explicit ScopedMessageRecorder(MsgResult fallback = MsgResult::Ok);
    ~ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder &) = delete;
    ScopedMessageRecorder &operator=(const ScopedMessageRecorder &) = delete;

    void queueAnswer(MsgResult r);
    const QList<MessageRequest> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    QList<MessageRequest> m_messages;
    QList<MsgResult> m_answers;
    MsgResult m_fallback;
    MessageResponder m_previous;
};

} // namespace qlx
