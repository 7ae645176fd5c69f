#pragma once
// The project-information dialog: the only editor of the project's name and
// author. Created at each opening (fields refilled from InfoProgetto) and
// gone after "Insert", its close box or the user turning to another window.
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

    // True from the moment it starts unloading (it is deleted later).
    bool isUnloading() const { return m_unloading; }

    // The load: fields refilled from InfoProgetto, the dialog centred on its
    // parent's window. The constructor runs it; a dialog built ahead of its
    // opening runs it again when it opens.
    void carica();

    static const QString kHintDone;
    static const QString kHintText;

public slots:
    // "Insert": keeps name, author and notes, then unloads.
    void insertClicked();
    // The user activated another window of the program: keep what was typed,
    // hint once per run where the dialog went, unload.
    void formDeactivate();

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
    bool m_unloading = false;
};

// Today's date in the system's short form.
QString todayShortDate();

} // namespace qlx
