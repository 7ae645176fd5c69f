#pragma once
// The project-information dialog: the only editor of the project's name and
// author. Loaded at each opening (fields refilled from InfoProgetto) and
// unloaded by "Insert", its close box or the user turning to another window.
// Unloading hides it; it is never deleted while the program runs: it unloads
// itself when it loses the activation, in the middle of Qt activating and
// focusing windows, and a message box raised from inside that focus change
// runs an event loop while Qt still holds the dialog and its fields.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qlx {

struct InfoProgetto;

class FormProjectInfo : public QWidget {
    Q_OBJECT
public:
    // `hintShown` is the run-wide marker of the deactivation hint ("fatto"
    // once shown); it must outlive the dialog.
    FormProjectInfo(InfoProgetto &info, QString &hintShown, QWidget *parent = nullptr);

    // The load: fields refilled from InfoProgetto, the dialog centred on its
    // parent's window. The constructor runs it; every opening of a dialog
    // that is not on screen (built ahead, or unloaded) runs it again.
    void carica();

    static const QString kHintDone;
    static const QString kHintText;

public slots:
    // "Insert": keeps name, author and notes, then unloads.
    void insertClicked();
    // The user activated another window of the program: keep what was typed,
    // unload, hint once per run where the dialog went.
    void formDeactivate();

signals:
    // Unloaded, by any of its ways out.
    void scaricato();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void keepNameAndAuthor();

    InfoProgetto &m_info;
    QString &m_hintShown;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_author = nullptr;
    QLineEdit *m_notes = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_today = nullptr;
    QPixmap m_background;
};

// Today's date in the system's short form.
QString todayShortDate();

} // namespace qlx
