// The page area at any window size: a page larger than the area is reached by
// scrolling, a page window sized by hand keeps the page's controls at their
// size, and a page the area holds fills it with no scroll bar, as it always has.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "support/ComboPick.h"
#include "support/PageArea.h"
#include "venue/FormVenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qlx;
using nav::Pagina;

namespace {

struct Pagine {
    Pagina pagina;
    const char *nome; // the page's objectName
};

const Pagine kPagine[] = {
    {Pagina::Venue, "FormVenue"},         {Pagina::Array, "FormArrayConfig"}, {Pagina::Meccanica, "FormMeccanica"},
    {Pagina::Processor, "FormProcessor"}, {Pagina::Spl, "FormSpl"},           {Pagina::Sub, "FormSubForm"},
    {Pagina::Report, "FormReport"},
};

// The start-up design with two free subwoofers, so that every page can be
// entered, in a main window the user sizes.
class PageArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        mw.show();
        mw.loadVenuePage();
        auto *venue = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
        ASSERT_NE(venue, nullptr);
        test::pick(venue->ComboSubModel, QStringLiteral("KAB408-A"));
        test::pick(venue->ComboSubNumber, QStringLiteral("2"));
    }

    // The main window restored and sized so that its page area is `area`.
    void finestra(QSize area)
    {
        mw.showNormal();
        test::dimensionaArea(mw, area);
    }

    // The page entered through the pages before it, from the venue page.
    QWidget *entra(const Pagine &p)
    {
        mw.mostraPaginaVenue();
        for (const Pagina q : nav::kPagine) {
            mw.commandSwitch(q);
            if (q == p.pagina)
                break;
        }
        QApplication::processEvents();
        QWidget *pagina = mw.page(QLatin1String(p.nome));
        return pagina && mw.isPageVisible(pagina) ? pagina : nullptr;
    }

    // The window painted, as a user sees each page he enters.
    void guarda() { mw.grab(); }

    QWidget *viewport() const { return mw.mdiArea()->viewport(); }
    QScrollBar *orizzontale() const { return mw.mdiArea()->horizontalScrollBar(); }
    QScrollBar *verticale() const { return mw.mdiArea()->verticalScrollBar(); }

    // Where `w` stands in the area's visible part.
    QRect inVista(const QWidget *w) const { return QRect(w->mapTo(viewport(), QPoint()), w->size()); }

    ScopedMessageRecorder messaggi;
    FormMDIControllo mw;
};

// A box, a list, a button, a caption or a frame: what a user reads or uses.
bool figura(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w) ||
           qobject_cast<const QGroupBox *>(w);
}

// The page's named box, list, button or caption that reaches furthest right
// and down.
const QWidget *angoloLontano(const QWidget *pagina)
{
    const QWidget *lontano = nullptr;
    int misura = -1;
    for (const QWidget *w : pagina->findChildren<QWidget *>()) {
        if (!figura(w) || qobject_cast<const QGroupBox *>(w) || w->objectName().isEmpty() || !w->isVisibleTo(pagina))
            continue;
        const QPoint fine = w->mapTo(pagina, QPoint(w->width(), w->height()));
        if (fine.x() + fine.y() > misura) {
            misura = fine.x() + fine.y();
            lontano = w;
        }
    }
    return lontano;
}

} // namespace

// In the default window's page area every page is larger than the area: it
// comes in at its top-left corner, whatever the page before was scrolled
// to, and the bars bring its far corner (the far corner of the control that
// reaches furthest) into view.
TEST_F(PageArea, TheAreaScrollsToThePagesFarCorner)
{
    finestra(QSize(796, 500));
    ASSERT_EQ(test::areaPagine(mw), QSize(796, 500));
    for (const Pagine &p : kPagine) {
        SCOPED_TRACE(p.nome);
        QWidget *pagina = entra(p);
        ASSERT_NE(pagina, nullptr) << messaggi.texts().join(" | ").toStdString();
        EXPECT_EQ(pagina->mapTo(viewport(), QPoint()), QPoint(0, 0));
        const QWidget *lontano = angoloLontano(pagina);
        ASSERT_NE(lontano, nullptr);
        SCOPED_TRACE(lontano->objectName().toStdString());
        EXPECT_FALSE(viewport()->rect().contains(inVista(lontano).bottomRight()));
        orizzontale()->setValue(orizzontale()->maximum());
        verticale()->setValue(verticale()->maximum());
        QApplication::processEvents();
        EXPECT_TRUE(viewport()->rect().contains(inVista(lontano).bottomRight()));
        // No further than the page: its far corner is the area's.
        EXPECT_EQ(pagina->mapTo(viewport(), QPoint(pagina->width(), pagina->height())),
                  QPoint(viewport()->width(), viewport()->height()));
    }
}

// A page window restored and made smaller than its page by hand: every control
// the page lays out keeps at least the room it asks for (a box it can be
// typed into, a caption whole), as in the maximised page of a small window.
TEST_F(PageArea, AHandSizedPageWindowKeepsThePagesControlsAtTheirSize)
{
    finestra(QSize(1600, 900));
    for (const Pagine &p : kPagine) {
        SCOPED_TRACE(p.nome);
        QWidget *pagina = entra(p);
        ASSERT_NE(pagina, nullptr) << messaggi.texts().join(" | ").toStdString();
        auto *riquadro = qobject_cast<QMdiSubWindow *>(pagina->parentWidget());
        ASSERT_NE(riquadro, nullptr);
        riquadro->showNormal();
        for (const QSize misura : {QSize(900, 560), QSize(480, 320)}) {
            SCOPED_TRACE(misura.width());
            riquadro->resize(misura);
            QApplication::processEvents();
            ASSERT_FALSE(riquadro->isMaximized());
            int viste = 0;
            for (const QWidget *w : pagina->findChildren<QWidget *>()) {
                // Controls placed by hand keep their size in any window.
                if (!figura(w) || w->objectName().isEmpty() || !w->isVisibleTo(pagina) || !w->parentWidget()->layout())
                    continue;
                ++viste;
                // The room it asks for: its own least size where it names one.
                QSize serve = w->minimumSizeHint().boundedTo(w->maximumSize());
                if (w->minimumWidth() > 0)
                    serve.setWidth(w->minimumWidth());
                if (w->minimumHeight() > 0)
                    serve.setHeight(w->minimumHeight());
                EXPECT_GE(w->width(), serve.width()) << w->objectName().toStdString();
                EXPECT_GE(w->height(), serve.height()) << w->objectName().toStdString();
            }
            if (pagina->layout()) {
                EXPECT_GT(viste, 0);
            }
        }
    }
}

// A page the area holds fills it, at its top-left corner, with no scroll bar,
// also after the window was small and the pages larger than it, and after it
// was larger: it shows what it always showed there.
TEST_F(PageArea, APageTheAreaHoldsFillsItWithNoScrollBar)
{
    struct Caso {
        QSize area;
        std::vector<Pagina> fuori; // pages larger than the area
    };
    // Every page visited, and looked at, in a small window.
    finestra(QSize(796, 500));
    for (const Pagine &p : kPagine) {
        ASSERT_NE(entra(p), nullptr) << p.nome;
        guarda();
    }
    for (const Caso &c :
         {Caso{QSize(1045, 702), {Pagina::Spl}}, Caso{QSize(1600, 900), {}}, Caso{QSize(1045, 702), {Pagina::Spl}}}) {
        SCOPED_TRACE(c.area.width());
        finestra(c.area);
        ASSERT_EQ(test::areaPagine(mw), c.area);
        for (const Pagine &p : kPagine) {
            if (std::find(c.fuori.begin(), c.fuori.end(), p.pagina) != c.fuori.end())
                continue;
            SCOPED_TRACE(p.nome);
            QWidget *pagina = entra(p);
            ASSERT_NE(pagina, nullptr);
            EXPECT_FALSE(orizzontale()->isVisible());
            EXPECT_FALSE(verticale()->isVisible());
            EXPECT_EQ(inVista(pagina), QRect(QPoint(0, 0), c.area));
            guarda();
        }
    }
}
