// The page area at any window size: a page window sized by hand keeps the
// page's controls at their size.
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
#include <gtest/gtest.h>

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

} // namespace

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
