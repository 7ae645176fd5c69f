/*
 * Sends every modal dialog through a replaceable function held in a function-local static. When
 * one is installed it answers in place of the real Qt dialog. setMessageResponder and
 * setDialogResponders swap in a new function and return the old one so the caller can restore it;
 * ScopedMessageRecorder does exactly that in its constructor and destructor. The message owner is
 * held in a QPointer, so an owner that has been deleted reads as null and the box opens without a
 * parent.
 */
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QStandardPaths>

namespace qlx {

namespace {
// A function-local static is built on first use, so the responders exist before any caller touches
// them.
MessageResponder &responder()
{
    static MessageResponder r;
    return r;
}
DialogResponders &dialogResponders()
{
    static DialogResponders r;
    return r;
}
QPointer<QWidget> &messageOwner()
{
    static QPointer<QWidget> w;
    return w;
}
} // namespace

void setMessageOwner(QWidget *owner)
{
    messageOwner() = owner;
}

MsgResult messageBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    // The empty-title fallback is applied before the responder is asked, so scripted answers see
    // the same title a real box would show.
    MessageRequest req{text, buttons, icon,
                       title.isEmpty() ? QCoreApplication::applicationName() : title};
    if (responder())
        return responder()(req);

    QMessageBox box(messageOwner().data());
    box.setWindowTitle(req.title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    // Any other result counts as Ok, except on a Yes/No box, where it counts as No.
    default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
}

MessageResponder setMessageResponder(MessageResponder r)
{
    // The old responder is moved out before the new one is moved in, so it is handed back intact.
    MessageResponder old = std::move(responder());
    responder() = std::move(r);
    return old;
}

QString userFilesFolder()
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents is used only when Qt reports a path that exists as a folder; otherwise the home
    // folder is used.
    if (!documenti.isEmpty() && QFileInfo(documenti).isDir())
        return documenti;
    return QDir::homePath();
}

QString openFileDialog(QWidget *parent, const FileDialogRequest &req)
{
    if (dialogResponders().openFile)
        return dialogResponders().openFile(req);
    return QFileDialog::getOpenFileName(parent, req.title, req.directory, req.filter);
}

QString saveFileDialog(QWidget *parent, const FileDialogRequest &req)
{
    if (dialogResponders().saveFile)
        return dialogResponders().saveFile(req);
    // With confirmOverwrite off, DontConfirmOverwrite is passed so the dialog itself never asks
    // before replacing a file.
    return QFileDialog::getSaveFileName(parent, req.title, req.directory, req.filter, nullptr,
                                        req.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

std::optional<QColor> colorDialog(QWidget *parent, const QColor &initial)
{
    if (dialogResponders().color)
        return dialogResponders().color(initial);
    const QColor c = QColorDialog::getColor(initial, parent);
    // QColorDialog returns an invalid colour on cancel, which is turned into nullopt.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool printSetupDialog(QWidget *parent)
{
    if (dialogResponders().printSetup)
        return dialogResponders().printSetup();
    // The dialog edits appPrinter in place; the result is true only when the user accepts.
    QPrintDialog dlg(&appPrinter(), parent);
    return dlg.exec() == QDialog::Accepted;
}

DialogResponders setDialogResponders(DialogResponders r)
{
    DialogResponders old = std::move(dialogResponders());
    dialogResponders() = std::move(r);
    return old;
}

ScopedMessageRecorder::ScopedMessageRecorder(MsgResult fallback) : m_fallback(fallback)
{
    // The lambda captures this, which is why copying the recorder is deleted. Each message is
    // recorded before it is answered.
    m_previous = setMessageResponder([this](const MessageRequest &req) {
        m_messages.append(req);
        // Queued answers are used first in, first out; once the queue is empty, each message gets
        // m_fallback.
        return m_answers.isEmpty() ? m_fallback : m_answers.takeFirst();
    });
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    // The responder that was in place before is restored, so nested recorders must be destroyed in
    // reverse order of creation.
    setMessageResponder(std::move(m_previous));
}

void ScopedMessageRecorder::queueAnswer(MsgResult r)
{
    m_answers.append(r);
}

QStringList ScopedMessageRecorder::texts() const
{
    QStringList out;
    for (const auto &m : m_messages)
        out << m.text;
    return out;
}

} // namespace qlx
