// Changing pages back and forth, once the pages exist, keeps no memory: the
// heap in use after a thousand more changes is what it was before them. Each
// change is painted, as on screen, since what a paint keeps counts too.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "support/DesignStart.h"

#include <QApplication>
#include <QLineEdit>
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
