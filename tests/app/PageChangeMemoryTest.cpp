// Changing pages back and forth, once the pages exist, keeps no memory: the
// heap in use after a thousand more changes is what it was before them. Each
// change is painted, as on screen, since what a paint keeps counts too.
#include "app/FormMDIControllo.h"
#include "pages/FormSubForm.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "report/FormReport.h"
#include "support/DesignStart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib> // defines __GLIBC__ where it applies
#include <ostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace qlx;
using nav::Pagina;

namespace {

void dipingi()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct Giro {
    const char *prova; // the test's name
    const char *nome;
    // The road from the Report page to the first of the two pages.
    std::vector<Pagina> strada;
    Pagina a, b;
    // The field of page a holding the focus over the changes, if any: it is
    // highlighted on every visit and no longer so when the page is left.
    const char *fuoco = nullptr;
};

void PrintTo(const Giro &g, std::ostream *os)
{
    *os << g.nome;
}

class PageChangeMemory : public ::testing::TestWithParam<Giro> {
protected:
    void SetUp() override
    {
        ASSERT_NE(test::iniziaProgetto(mw, "KAR701-A", true), nullptr);
        dipingi();
        for (Pagina p : {Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl, Pagina::Report})
            cambia(p);
        for (Pagina p : GetParam().strada)
            cambia(p);
        if (const char *nome = GetParam().fuoco) {
            mw.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&mw));
            cambia(GetParam().a);
            auto *campo = mw.findChild<QWidget *>(QLatin1String(nome));
            ASSERT_NE(campo, nullptr) << nome;
            campo->setFocus();
            dipingi();
            ASSERT_TRUE(campo->hasFocus()) << nome;
        }
        recorder.clear();
    }

    void cambia(Pagina p)
    {
        mw.commandSwitch(p);
        dipingi();
    }

    // `volte` changes, in turn to each of the two pages; false as soon as one
    // did not reach its page.
    bool cambi(int volte)
    {
        for (int i = 0; i < volte; ++i) {
            const Pagina p = i % 2 == 0 ? GetParam().a : GetParam().b;
            cambia(p);
            if (mw.state().pagine.formAttivo != nav::nomeAttivo(p))
                return false;
        }
        return true;
    }

    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
};

} // namespace

TEST_P(PageChangeMemory, HeapInUseStaysFlat)
{
#if defined(__GLIBC__)
    // The first changes fill what is kept once for all (caches of pictures
    // and glyphs, the pages' first predictions).
    ASSERT_TRUE(cambi(200));
    const size_t prima = mallinfo2().uordblks;
    ASSERT_TRUE(cambi(600));
    const size_t dopo = mallinfo2().uordblks;
    const double kbACambio = (double(dopo) - double(prima)) / 1024.0 / 600.0;
    // A change that kept a picture or a name of one would hold a kilobyte or more.
    EXPECT_LT(kbACambio, 0.1) << GetParam().nome << ": " << (double(dopo) - double(prima)) / 1024.0
                               << " KB more in use after 600 changes";
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(QLatin1Char('|')).toStdString();
#else
    GTEST_SKIP() << "the heap in use is read from the C library's allocator";
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Pagine, PageChangeMemory,
    ::testing::Values(Giro{"SplReport", "SPL and Report", {}, Pagina::Spl, Pagina::Report},
                      Giro{"VenueArray", "venue and array",
                           {Pagina::Spl, Pagina::Processor, Pagina::Meccanica, Pagina::Array}, Pagina::Venue,
                           Pagina::Array},
                      Giro{"VenueComboFocusArray", "venue with the model combo holding the focus, and array",
                           {Pagina::Spl, Pagina::Processor, Pagina::Meccanica, Pagina::Array}, Pagina::Venue,
                           Pagina::Array, "ComboArrayModel"}),
    [](const ::testing::TestParamInfo<Giro> &caso) { return std::string(caso.param.prova); });

// A page left and found again has the focus where the user left it: hiding
// it does not hand the focus on to its next field.
TEST(PageFocus, ComingBackFindsTheFocusWhereItWasLeft)
{
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    FormVenue *venue = test::iniziaProgetto(mw, "KAR701-A", true);
    ASSERT_NE(venue, nullptr);
    mw.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mw));
    dipingi();
    auto *campo = venue->findChild<QLineEdit *>(QStringLiteral("TextMT_H"));
    ASSERT_NE(campo, nullptr);
    campo->setFocus();
    dipingi();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    for (int i = 0; i < 3; ++i) {
        mw.commandSwitch(Pagina::Array);
        dipingi();
        ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY"));
        mw.commandSwitch(Pagina::Venue);
        dipingi();
        ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormVenue"));
        EXPECT_EQ(QApplication::focusWidget(), campo)
            << "visit " << i << ": the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}

namespace {

QString nomeDi(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Every button and combo box of every window that a style sheet reaches: one
// of its own, or one of any widget above it (a style sheet with no selector
// colours every widget under its own).
QStringList colorateDaUnFoglio()
{
    QStringList out;
    if (!qApp->styleSheet().isEmpty())
        out << QStringLiteral("the application's style sheet reaches every control");
    for (QWidget *finestra : QApplication::topLevelWidgets()) {
        QList<QWidget *> tutti = finestra->findChildren<QWidget *>();
        tutti.prepend(finestra);
        for (const QWidget *w : tutti) {
            if (!qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QComboBox *>(w))
                continue;
            for (const QWidget *a = w; a; a = a->parentWidget())
                if (!a->styleSheet().isEmpty()) {
                    out << QStringLiteral("%1 through %2: %3").arg(nomeDi(w), nomeDi(a), a->styleSheet());
                    break;
                }
        }
    }
    return out;
}

// The focus through every box of `pagina` the user can enter: each is
// highlighted while it holds it. Returns how many combo boxes the highlight
// coloured.
int passaIlFuoco(QWidget *pagina)
{
    int combo = 0;
    for (QWidget *w : pagina->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w))
            continue;
        if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        w->setFocus();
        dipingi();
        // The pages record the colour they give a control beside it.
        combo += qobject_cast<QComboBox *>(w) && w->property("BackColor").isValid();
    }
    return combo;
}

} // namespace

// Buttons and combo boxes take their colours only through their own palette
// (applicaPalette): a style sheet's colour goes into a fresh palette at every
// paint of one, and each paint would keep a picture and its name for good
// (PageChangeMemory above catches that on three pairs of pages only). Every
// page of every model is visited, and coloured as the user colours it: the
// focus highlight through every box (the SUB page's arc among them, whose
// combo boxes it colours), the SPL page's layer switches, the report's
// preview.
TEST(PageColours, NoButtonOrComboBoxTakesItsColoursFromAStyleSheet)
{
    struct Caso {
        const char *modello;
        bool sospeso;
        const char *subLibero; // free-standing subwoofers bring the SUB page
    };
    const Caso casi[] = {
        {"KAR703-A", true, "KAB408-A"}, {"KAR701-A", false, "KAR709-AS"},
        {"MZR502-A", true, nullptr},    {"KAR705-A", true, "KAB406-A"},
        {"MZR502-A", false, "MZB604-A"},
    };
    int comboColorate = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.modello) + (c.sospeso ? " flown" : " stacked"));
        ScopedMessageRecorder recorder;
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, c.modello, c.sospeso);
        ASSERT_NE(venue, nullptr);
        if (c.subLibero) {
            test::pick(venue->ComboSubModel, QLatin1String(c.subLibero));
            test::pick(venue->ComboSubNumber, QStringLiteral("2"));
        }
        mw.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mw));
        for (Pagina p : {Pagina::Venue, Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl, Pagina::Sub,
                         Pagina::Report, Pagina::Venue}) {
            mw.commandSwitch(p);
            dipingi();
            QWidget *pagina = mw.page(mw.state().pagine.formAttivo);
            if (!pagina || !mw.isPageVisible(pagina))
                continue;
            if (auto *sub = qobject_cast<FormSubForm *>(pagina)) {
                QTest::mouseClick(sub->Picture2, Qt::LeftButton); // the "Front Array" tab
                dipingi();
            }
            comboColorate += passaIlFuoco(pagina);
            for (QPushButton *b : pagina->findChildren<QPushButton *>())
                if (b->objectName().startsWith(QLatin1String("layerO")) && b->isEnabled()) {
                    b->click();
                    b->click();
                }
            if (p == Pagina::Report) {
                mw.reportPage()->Command1_Click();
                dipingi();
                ASSERT_NE(mw.anteprimaCaricata(), nullptr);
            }
            dipingi();
            EXPECT_EQ(colorateDaUnFoglio(), QStringList()) << "on " << mw.state().pagine.formAttivo.toStdString();
        }
    }
    // The walk coloured combo boxes too, so a rule broken for them shows.
    EXPECT_GT(comboColorate, 0);
}
