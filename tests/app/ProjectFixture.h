#pragma once
// A main window started with its venue page over a private copy of the
// program folder; file dialogs answer from the fixture, messages are recorded.
#include "shell/AppInfo.h"
#include "app/FormMDIControllo.h"
#include "shell/ProjectFile.h"
#include "platform/Dialogs.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace qlx::testing {

inline void copyDataTree(const QString &from, const QString &to)
{
    QDir src(from);
    QDir().mkpath(to);
    for (const QFileInfo &fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(fi.fileName());
        if (fi.isDir())
            copyDataTree(fi.filePath(), target);
        else
            QFile::copy(fi.filePath(), target);
    }
}

class ProjectWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyDataTree(QStringLiteral(QLX_SOURCE_DATA_DIR), dir.path());
        setProgramDir(dir.path());
        DialogResponders r;
        r.saveFile = [this](const FileDialogRequest &req) {
            lastDialog = req;
            return saveAnswer;
        };
        r.openFile = [this](const FileDialogRequest &req) {
            lastDialog = req;
            return openAnswer;
        };
        r.printSetup = [] { return true; };
        previous = setDialogResponders(r);
        start();
    }
    void TearDown() override
    {
        mw.reset();
        setDialogResponders(previous);
        setProgramDir(QString());
        QLocale::setDefault(QLocale::c());
    }

    // A fresh main window with its venue page loaded, as at start-up.
    void start()
    {
        mw.reset();
        mw = std::make_unique<FormMDIControllo>();
        mw->show();
        mw->loadVenuePage();
        venue = qobject_cast<FormVenue *>(mw->page(QStringLiteral("FormVenue")));
        recorder.clear();
    }

    // A fresh program in metres (1) or feet (2).
    void startIn(const char *unit)
    {
        writeAll(path("unit.ini"), QByteArray(unit) + "\r\n");
        start();
    }

    // The lines of the one message that name entry i.
    static QStringList linesOf(const QString &message, int i)
    {
        QStringList out;
        for (const QString &l : message.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("entry %1 (").arg(i)))
                out << l;
        return out;
    }

    QString path(const QString &rel) const { return QDir(dir.path()).filePath(rel); }
    static QByteArray readAll(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeAll(const QString &p, const QByteArray &b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }

    // Types a value into a venue field and presses Enter.
    void enter(QLineEdit *field, const QString &text)
    {
        field->setText(text);
        venue->inputs->invio(field);
    }
    // Picks a combo's item as the user does, running its click handler.
    template <typename Handler>
    static void scegli(QComboBox *c, const QString &testo, Handler &&handler)
    {
        // Only what the list offers: a user cannot pick anything else.
        ASSERT_TRUE(comboItems(c).contains(testo)) << c->objectName().toStdString() << " " << testo.toStdString();
        setComboText(c, testo);
        handler();
    }
    void pickModel(const QString &name)
    {
        setComboText(venue->ComboArrayModel, name);
        venue->inputs->ComboArrayModel_Click();
    }
    void pickCount(const QString &n)
    {
        setComboText(venue->ComboArrayNumber, n);
        venue->inputs->ComboArrayNumber_Click();
    }

    bool saveAs(const QString &p)
    {
        saveAnswer = p;
        return mw->saveProjectAs();
    }
    void open(const QString &p)
    {
        openAnswer = p;
        mw->openProjectFile();
    }

    QTemporaryDir dir;
    ScopedMessageRecorder recorder;
    DialogResponders previous;
    std::unique_ptr<FormMDIControllo> mw;
    FormVenue *venue = nullptr;
    QString saveAnswer;
    QString openAnswer;
    FileDialogRequest lastDialog;
};

} // namespace qlx::testing
