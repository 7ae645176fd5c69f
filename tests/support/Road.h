#pragma once
// A road: a run of user actions on the real main window, written as text so
// that a failing road can be read, replayed and kept as a fixed row.
//
//   metres: pick ComboArrayModel MZR502-A; type TextMS_P 4 enter; tick SuspFLG_Manual; page ARRAY
//
// Steps (one per ';'):
//   type <box> <text> <enter|tab|esc|none>  click into a venue box, type over its text, then the key
//                                           (esc: Escape, then Tab away; none: leave it unconfirmed)
//   pick <combo> <item>                     pick an item of a venue list
//   tick <box>                              click a check box of the page on screen
//   tabto <control>                         press Tab until the focus is on a control of the page
//   page <GEOMETRY|ARRAY|MECHANICS|PROCESSOR|SPL|SUB|REPORT>  its toolbar button
//   preview                                 "view report" on the Report page
//   logo | new | save | open                the logo; File > New, Save As, Open of the road's file
//   edit <entry> <text>                     change one entry of the road's saved file by hand
// A step whose control is not there to use (hidden, disabled, on another
// page) does nothing, as for a user.
#include "app/FormMDIControllo.h"
#include "app/FormProjectInfo.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "rigging/FormArrayConfig.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "shell/AppInfo.h"
#include "shell/ProjectFile.h"
#include "shell/ShellWidgets.h"
#include "support/BoxTakesFocus.h"
#include "venue/FormVenue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QPointer>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace qlx::test {

struct Step {
    QString verb;
    QString target; // control, page or entry
    QString text;   // typed text, picked item or entry text
    QString key;    // type's last key

    QString toText() const
    {
        QStringList parts{verb};
        if (!target.isEmpty())
            parts << target;
        if (!text.isEmpty() || verb == QLatin1String("type"))
            parts << text;
        if (!key.isEmpty())
            parts << key;
        return parts.join(QLatin1Char(' '));
    }
    // Steps that change the design, rather than only move between pages.
    bool changesDesign() const
    {
        return verb != QLatin1String("page") && verb != QLatin1String("preview") && verb != QLatin1String("logo") &&
               verb != QLatin1String("save");
    }
};

struct Road {
    bool feet = false;
    QList<Step> steps;

    QString toText() const
    {
        QStringList s;
        for (const Step &p : steps)
            s << p.toText();
        return (feet ? QStringLiteral("feet: ") : QStringLiteral("metres: ")) + s.join(QStringLiteral("; "));
    }
};

inline Step parseStep(const QString &line)
{
    const QString t = line.trimmed();
    Step s;
    const int a = t.indexOf(QLatin1Char(' '));
    s.verb = a < 0 ? t : t.left(a);
    if (a < 0)
        return s;
    const QString rest = t.mid(a + 1);
    if (s.verb == QLatin1String("type")) {
        const QStringList p = rest.split(QLatin1Char(' '));
        s.target = p.value(0);
        s.key = p.size() > 2 ? p.last() : QStringLiteral("enter");
        s.text = p.size() > 2 ? p.mid(1, p.size() - 2).join(QLatin1Char(' ')) : p.value(1);
        return s;
    }
    const int b = rest.indexOf(QLatin1Char(' '));
    s.target = b < 0 ? rest : rest.left(b);
    if (b >= 0)
        s.text = rest.mid(b + 1);
    return s;
}

inline Road parseRoad(const QString &text)
{
    Road r;
    QString body = text.trimmed();
    if (body.startsWith(QLatin1String("feet:"))) {
        r.feet = true;
        body = body.mid(5);
    } else if (body.startsWith(QLatin1String("metres:"))) {
        body = body.mid(7);
    }
    for (const QString &s : body.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            r.steps << parseStep(s);
    return r;
}

// Every message the program shows while a road runs, answered as a user
// who goes on: Ok, and Yes to a question ("Start a new project without
// saving?", "The file already exists. Overwrite?"). As a real box does, each
// takes the focus from the field being edited while it is open and gives it
// back when it closes.
class RoadMessages {
public:
    RoadMessages()
    {
        m_previous = setMessageResponder([this](const MessageRequest &r) {
            m_texts << r.text;
            takeAndGiveBackFocus();
            return r.buttons == MsgButtons::YesNo || r.buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                         : MsgResult::Ok;
        });
    }
    ~RoadMessages() { setMessageResponder(std::move(m_previous)); }
    RoadMessages(const RoadMessages &) = delete;
    RoadMessages &operator=(const RoadMessages &) = delete;

    const QStringList &texts() const { return m_texts; }
    QStringList take() { return std::exchange(m_texts, {}); }

private:
    QStringList m_texts;
    MessageResponder m_previous;
};

// The file dialogs of a road: Save As and Open both name the road's file.
class RoadFiles {
public:
    explicit RoadFiles(const QString &path) : m_path(path)
    {
        DialogResponders r;
        r.saveFile = [this](const FileDialogRequest &) { return m_path; };
        r.openFile = [this](const FileDialogRequest &) { return m_path; };
        r.printSetup = [] { return true; };
        m_previous = setDialogResponders(r);
    }
    ~RoadFiles() { setDialogResponders(m_previous); }
    RoadFiles(const RoadFiles &) = delete;
    RoadFiles &operator=(const RoadFiles &) = delete;
    const QString &path() const { return m_path; }

private:
    QString m_path;
    DialogResponders m_previous;
};

// The unit the next main window starts in, as the Option menu leaves it.
inline void setUnitForNextStart(bool feet)
{
    writeTextLines(QDir(programDir()).filePath(QStringLiteral("unit.ini")),
                   {feet ? QStringLiteral("2") : QStringLiteral("1")});
}

// A main window as the user finds it once the splash has gone, in a unit.
inline std::unique_ptr<FormMDIControllo> startWindow(bool feet)
{
    setUnitForNextStart(feet);
    auto mw = std::make_unique<FormMDIControllo>();
    mw->resize(1600, 1000);
    mw->show();
    mw->loadVenuePage();
    QApplication::setActiveWindow(mw.get());
    return mw;
}

inline FormVenue *venueOf(const FormMDIControllo &mw)
{
    return qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
}

inline FormArrayConfig *arrayOf(const FormMDIControllo &mw)
{
    return qobject_cast<FormArrayConfig *>(mw.page(QStringLiteral("FormArrayConfig")));
}

// The road names of the pages and their switches.
inline const QList<QPair<QString, nav::Pagina>> &pageNames()
{
    static const QList<QPair<QString, nav::Pagina>> n = {
        {QStringLiteral("GEOMETRY"), nav::Pagina::Venue},       {QStringLiteral("ARRAY"), nav::Pagina::Array},
        {QStringLiteral("MECHANICS"), nav::Pagina::Meccanica},  {QStringLiteral("PROCESSOR"), nav::Pagina::Processor},
        {QStringLiteral("SPL"), nav::Pagina::Spl},              {QStringLiteral("SUB"), nav::Pagina::Sub},
        {QStringLiteral("REPORT"), nav::Pagina::Report},
    };
    return n;
}

// The page widget each formAttivo names.
inline QString pageWidgetName(const QString &formAttivo)
{
    return formAttivo == QLatin1String("ARRAY") ? QStringLiteral("FormArrayConfig") : formAttivo;
}

// What the user has in front of them: the print preview, else the page shown.
inline QWidget *pageOnScreen(const FormMDIControllo &mw)
{
    if (FormStampa *p = mw.anteprimaCaricata(); p && p->isVisible())
        return p;
    for (const char *n : {"FormVenue", "FormArrayConfig", "FormMeccanica", "FormProcessor", "FormSpl", "FormSubForm",
                          "FormReport"})
        if (QWidget *w = mw.page(QLatin1String(n)); w && mw.isPageVisible(w))
            return w;
    return nullptr;
}

inline bool usable(const QWidget *w) { return w && w->isVisible() && w->isEnabled(); }

// Drives one main window along steps, as a user does.
class RoadDriver {
public:
    RoadDriver(FormMDIControllo &mw, const QString &file) : m_mw(mw), m_file(file) {}

    // Runs one step; false when its control was not there to use (nothing done).
    bool run(const Step &s)
    {
        FormVenue *venue = venueOf(m_mw);
        const QString &v = s.verb;
        bool done = false;
        if (v == QLatin1String("type")) {
            auto *box = venue && m_mw.isPageVisible(venue) ? venue->findChild<QLineEdit *>(s.target) : nullptr;
            if (!usable(box) || box->isReadOnly())
                return false;
            typeInto(box, s.text, s.key);
            done = true;
        } else if (v == QLatin1String("pick")) {
            auto *c = venue && m_mw.isPageVisible(venue) ? venue->findChild<QComboBox *>(s.target) : nullptr;
            if (!usable(c))
                return false;
            const int i = c->findText(s.text);
            if (i < 0)
                return false;
            // The click that opens the list takes the focus first, as from any box being edited.
            c->setFocus(Qt::MouseFocusReason);
            c->setCurrentIndex(i);
            emit c->activated(i);
            done = true;
        } else if (v == QLatin1String("tick")) {
            QWidget *page = pageOnScreen(m_mw);
            auto *b = page ? page->findChild<QCheckBox *>(s.target) : nullptr;
            if (!usable(b))
                return false;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            done = true;
        } else if (v == QLatin1String("tabto")) {
            QWidget *page = pageOnScreen(m_mw);
            QWidget *to = page ? page->findChild<QWidget *>(s.target) : nullptr;
            if (!usable(to) || !QApplication::focusWidget())
                return false;
            for (int i = 0; i < 80 && QApplication::focusWidget() != to; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            done = QApplication::focusWidget() == to;
        } else if (v == QLatin1String("page")) {
            for (const auto &[name, p] : pageNames())
                if (name == s.target) {
                    PictureButton *b = m_mw.toolbarButton(nav::pulsante(p));
                    if (!usable(b))
                        return false;
                    b->click();
                    done = true;
                }
        } else if (v == QLatin1String("preview")) {
            auto *report = qobject_cast<FormReport *>(m_mw.page(QStringLiteral("FormReport")));
            if (!report || !m_mw.isPageVisible(report))
                return false;
            report->Command1->click();
            done = true;
        } else if (v == QLatin1String("logo")) {
            QWidget *logo = m_mw.findChild<QWidget *>(QStringLiteral("Label3"));
            QTest::mouseClick(logo, Qt::LeftButton);
            done = true;
        } else if (v == QLatin1String("new")) {
            m_mw.menuItem(QStringLiteral("secondoF_20"))->trigger();
            closeProjectInfo();
            done = true;
        } else if (v == QLatin1String("save")) {
            m_mw.menuItem(QStringLiteral("secondoF_45"))->trigger();
            done = true;
        } else if (v == QLatin1String("open")) {
            if (!QFile::exists(m_file))
                return false;
            m_mw.menuItem(QStringLiteral("secondoF_30"))->trigger();
            closeProjectInfo();
            done = true;
        } else if (v == QLatin1String("edit")) {
            done = editFile(s.target.toInt(), s.text);
        }
        QApplication::processEvents();
        // QLX_ROAD_TRACE=1 prints the coverage, floor, plane and stage boxes
        // after each step: where a replayed road parts from a fresh window.
        if (venue && qEnvironmentVariableIsSet("QLX_ROAD_TRACE")) {
            QStringList t;
            for (const char *n : {"TextCOV_begin", "TextCOV_end", "TextFL_lenght", "TextFL_height", "TextPL1_DIST",
                                  "TextPL2_DIST", "TextSP_H1", "ComboTextStageAngle", "ComboArrayNumber", "TextMS_P", "SubFLG_inD"}) {
                const QWidget *w = venue->findChild<QWidget *>(QLatin1String(n));
                if (const auto *e = qobject_cast<const QLineEdit *>(w))
                    t << QLatin1String(n) + QLatin1Char('=') + e->text();
                else if (const auto *c = qobject_cast<const QComboBox *>(w))
                    t << QLatin1String(n) + QLatin1Char('=') + c->currentText();
                else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
                    t << QLatin1String(n) + QLatin1Char('=') + QString::number(b->isChecked());
            }
            fprintf(stderr, "step %s %s %s | %s%s\n", qPrintable(s.verb), qPrintable(s.target), qPrintable(s.text),
                    qPrintable(t.join(QLatin1Char(' '))), venue->inizioSpostato ? " (begin moved)" : "");
        }
        return done;
    }

    // The road's file, which Save As and Open name; empty when there is none.
    const QString &file() const { return m_file; }

    // Clicks into a box, types over its text and ends as `key` says.
    static void typeInto(QLineEdit *box, const QString &text, const QString &key)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        if (key == QLatin1String("enter")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (key == QLatin1String("tab")) {
            QTest::keyClick(box, Qt::Key_Tab);
        } else if (key == QLatin1String("esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Tab);
        }
    }

private:
    void closeProjectInfo()
    {
        // The user reads the information, once it is in front, and presses Insert.
        QApplication::processEvents();
        if (FormProjectInfo *info = m_mw.projectInfo(); info && info->isVisible())
            info->insertClicked();
        QApplication::processEvents();
        QApplication::setActiveWindow(&m_mw);
        QApplication::processEvents();
    }

    bool editFile(int entry, const QString &text)
    {
        const std::optional<QByteArray> bytes = [this]() -> std::optional<QByteArray> {
            QFile f(m_file);
            if (!f.open(QIODevice::ReadOnly))
                return std::nullopt;
            return f.readAll();
        }();
        if (!bytes || entry < 0 || entry >= progetto::kVoci)
            return false;
        QStringList voci = progetto::leggiProgetto(*bytes).voci;
        voci[entry] = text;
        QFile f(m_file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(progetto::scriviProgetto(voci));
        return true;
    }

    FormMDIControllo &m_mw;
    QString m_file;
};

} // namespace qlx::test
