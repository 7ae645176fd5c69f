// The flybar's mounting and pick-point choices across a change of model or
// installation: a design reached from a flown design with REAR or two pick
// points ticked shows, computes and sheets exactly what a fresh program shows
// for the same design, keeping only the choices the new design offers.
#include "app/FormMDIControllo.h"
#include "support/DesignStart.h"
#include "support/MainWindowFixture.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "presets/CabinetGeometry.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

using namespace qlx;

namespace {

using test::Figure;
using test::differenze;

struct Progetto {
    const char *modello;
    bool sospeso = true;
    bool rear = false, duePunti = false;

    std::string nome() const
    {
        return std::string(modello) + (sospeso ? " flown" : " stacked") + (rear ? " REAR" : "")
               + (duePunti ? " 2 p.p." : "");
    }
};

// What a user reads of a design's hang: the state the pages are drawn from,
// the array page's mounting and pick-point boxes, flybar pictures, hole,
// loads, Low Cluster Point and splays, the venue page's height, and the
// Detailed Mechanics sheet's mounting, pick-up point, LCP and hoist loads.
class Letture {
public:
    explicit Letture(FormMDIControllo &w) : mw(w) {}

    Figure array() const
    {
        const ProjectState &s = mw.state();
        const int n = std::clamp(s.venue.numeroCasse, 0, 20);
        Figure f;
        f["page"] = s.pagine.formAttivo;
        f["state.flagFront"] = s.meccanica.flagFront ? "FRONT" : "REAR";
        f["state.flag1PP"] = s.meccanica.flag1PP ? "1 p.p." : "2 p.p.";
        f["state.pickLoads"] = numText(s.meccanica.frontPickLoad) + " / " + numText(s.meccanica.rearPickLoad);
        f["state.tag"] = s.meccanica.tag;
        if (s.venue.flagSospeso)
            f["state.height"] = numText(s.venue.puntoSospMax) + " / " + numText(s.venue.altezzaSospensione);
        f["state.hole"] = QString::number(s.meccanica.foroFlybar) + (s.meccanica.foroFuoriRange ? " out" : "");
        const std::optional<double> lcp = geo::lcpProgetto(s);
        f["state.lcp"] = lcp ? numText(roundHalfEven(*lcp, 2)) : QStringLiteral("--");
        QStringList splay;
        for (int i = 1; i <= n; ++i)
            splay << numText(s.angoli.angoliOut[size_t(i)]);
        f["state.splays"] = splay.join(' ');
        f["venue.TextMS_P"] = qobject_cast<FormVenue *>(mw.page("FormVenue"))->TextMS_P->text();

        FormArrayConfig *a = mw.arrayPage();
        for (const QCheckBox *c : {a->ArrayFlgFRONT, a->ArrayFlgREAR, a->ArrayFlg_1P, a->ArrayFlg_2P})
            f[c->objectName()] = QString(c->isChecked() ? "checked" : "clear") + (c->isEnabled() ? "" : " greyed");
        f["Frame1pp"] = a->Frame1pp->isVisibleTo(a) ? "shown" : "hidden";
        // The flybar picture a user sees is the one on top of the diagram area.
        const QList<QWidget *> figure = {a->Picture1[1],   a->Picture1[2],     a->PictFRONT_2p,    a->PictREAR_2p,
                                         a->Picture1_701A, a->Picture2_701A,   a->PictFRONTmzr_2p, a->KAR705_lineart,
                                         a->StackedImage};
        const QObjectList figli = a->children();
        for (auto it = figli.crbegin(); it != figli.crend() && !f.count("picture"); ++it)
            if (auto *w = qobject_cast<QWidget *>(*it); w && figure.contains(w) && w->isVisibleTo(a))
                f["picture"] = w->objectName();
        for (const QLineEdit *e : {a->FlyPos_1p, a->Text_LCP1, a->TextLCP2, a->p_a_ant, a->p_a_post})
            f[e->objectName()] = e->text();
        for (int i = 1; i <= n; ++i)
            f[a->TEXTANG[size_t(i)]->objectName()] = a->TEXTANG[size_t(i)]->text();
        return f;
    }

    // On to Detailed Mechanics: its sheet, or the page the road stopped at.
    Figure meccanica() const
    {
        mw.toolbarButton("Command5")->click();
        Figure f;
        f["page"] = mw.state().pagine.formAttivo;
        if (f["page"] != QLatin1String("FormMeccanica"))
            return f;
        for (int i : {3, 4, 8, 12, 13})
            f[QStringLiteral("ClusterSpecOut_%1").arg(i)] =
                mw.page("FormMeccanica")->findChild<QLineEdit *>(QStringLiteral("ClusterSpecOut_%1").arg(i))->text();
        return f;
    }

    FormMDIControllo &mw;
};

class FlybarChoices : public test::MainWindowFixture {
protected:
    // A fresh program given the design: its array page, then its sheet.
    std::pair<Figure, Figure> nuovo(const Progetto &p, const QString &daAltezza)
    {
        const std::string chiave = p.nome() + " from " + daAltezza.toStdString();
        const auto it = m_nuovi.find(chiave);
        if (it != m_nuovi.end())
            return it->second;
        auto w = std::make_unique<FormMDIControllo>();
        FormVenue *v = test::iniziaProgetto(*w, p.modello, p.sospeso);
        if (p.sospeso)
            test::pick(v->ComboArrayNumber, QStringLiteral("8"));
        if (v->TextMS_P->text() != daAltezza) {
            v->TextMS_P->setText(daAltezza);
            v->inputs->invio(v->TextMS_P);
        }
        w->toolbarButton("Command2")->click();
        FormArrayConfig *a = w->arrayPage();
        if (p.duePunti)
            a->ArrayFlg_2P->click();
        const Letture l(*w);
        const Figure array = l.array();
        const Figure sheet = l.meccanica();
        return m_nuovi[chiave] = {array, sheet};
    }

    // The fixture's program: a flown design of 8 cabinets with its choices
    // ticked on the array page, Detailed Mechanics and back, then the venue
    // page.
    void scegli(const Progetto &da)
    {
        toVenue();
        pick(venue->ComboArrayModel, QLatin1String(da.modello));
        if (!venue->ArrayFLG_SUSP->isChecked())
            venue->ArrayFLG_SUSP->click();
        pick(venue->ComboArrayNumber, QStringLiteral("8"));
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << trace();
        FormArrayConfig *a = mw.arrayPage();
        // An earlier case may have left a choice this model keeps.
        if (a->ArrayFlgREAR->isChecked() != da.rear)
            (da.rear ? a->ArrayFlgREAR : a->ArrayFlgFRONT)->click();
        if (a->ArrayFlg_2P->isChecked() != da.duePunti)
            (da.duePunti ? a->ArrayFlg_2P : a->ArrayFlg_1P)->click();
        ASSERT_EQ(mw.state().meccanica.flagFront, !da.rear);
        ASSERT_EQ(mw.state().meccanica.flag1PP, !da.duePunti);
        mw.toolbarButton("Command5")->click();
        mw.toolbarButton("Command2")->click();
        mw.toolbarButton("Command1")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue") << trace();
        altezza = venue->TextMS_P->text();
    }

    // The venue page's change to the design `a` (through a stack first when
    // `perStack`), then the array page.
    void cambia(const Progetto &a, bool perStack)
    {
        if (QLatin1String(a.modello) != venue->ComboArrayModel->currentText())
            pick(venue->ComboArrayModel, QLatin1String(a.modello));
        if (perStack)
            venue->ArrayFLG_STACK->click();
        if (a.sospeso != venue->ArrayFLG_SUSP->isChecked())
            (a.sospeso ? venue->ArrayFLG_SUSP : venue->ArrayFLG_STACK)->click();
        if (a.sospeso)
            pick(venue->ComboArrayNumber, QStringLiteral("8"));
    }

    std::map<std::string, std::pair<Figure, Figure>> m_nuovi;
    QString altezza; // the maximum suspension point the chosen design left, which the change starts from
};

} // namespace

// Every model pair and installation change from a flown design with REAR
// and/or two pick points ticked (the road: ARRAY, tick, MECHANICS, ARRAY,
// GEOMETRY, change, ARRAY, MECHANICS).
TEST_F(FlybarChoices, AChangeOfModelOrInstallationKeepsOnlyWhatTheNewDesignOffers)
{
    const Progetto sorgenti[] = {
        {"KAR703-A", true, true, false},
        {"KAR703-A", true, false, true},
        {"KAR703-A", true, true, true},
        {"KAR701-A", true, false, true},
        {"KAR705-A", true, false, true},
    };
    const char *modelli[] = {"KAR703-A", "KAR701-A", "MZR502-A", "KAR705-A"};
    const Letture letture(mw);
    for (const Progetto &da : sorgenti) {
        struct Meta {
            Progetto progetto;
            bool perStack;
        };
        std::vector<Meta> mete;
        for (const char *m : modelli) {
            const bool stessoModello = QLatin1String(m) == QLatin1String(da.modello);
            const bool k705 = QLatin1String(m) == QLatin1String("KAR705-A");
            if (!stessoModello)
                mete.push_back({{m, true}, false});
            if (!k705)
                mete.push_back({{m, false}, false}); // stacked: of the same model, an installation change alone
            if (stessoModello && !k705)
                mete.push_back({{m, true}, true}); // flown again after a stack
        }
        for (Meta &meta : mete) {
            Progetto &a = meta.progetto;
            // Only two pick points can stay, on a flown model that has them and
            // unless a stack came between.
            a.duePunti = da.duePunti && a.sospeso && !meta.perStack && QLatin1String(a.modello) != "MZR502-A";
            SCOPED_TRACE(da.nome() + " -> " + a.nome() + (meta.perStack ? " through a stack" : ""));
            scegli(da);
            cambia(a, meta.perStack);
            mw.toolbarButton("Command2")->click();
            const Figure array = letture.array();
            const Figure sheet = letture.meccanica();
            const auto [arrayNuovo, sheetNuovo] = nuovo(a, altezza);
            EXPECT_EQ(differenze(arrayNuovo, array), "") << trace();
            EXPECT_EQ(differenze(sheetNuovo, sheet), "");
        }
    }
}

// The same change seen first from Detailed Mechanics, reached by the logo and
// the toolbar without the array page between: the sheet names the mounting
// and pick points of the new design, and its hoist loads and lowest point.
TEST_F(FlybarChoices, TheSheetReachedPastTheArrayPageNamesTheNewDesignsChoices)
{
    for (const char *m : {"KAR701-A", "MZR502-A", "KAR705-A"}) {
        const Progetto a{m, true, false, QLatin1String(m) != "MZR502-A"};
        SCOPED_TRACE(a.nome());
        toVenue();
        pick(venue->ComboArrayModel, QStringLiteral("KAR703-A"));
        pick(venue->ComboArrayNumber, QStringLiteral("8"));
        mw.toolbarButton("Command2")->click();
        mw.arrayPage()->ArrayFlgREAR->click();
        mw.arrayPage()->ArrayFlg_2P->click();
        mw.label3Click();
        const QString daAltezza = venue->TextMS_P->text();
        cambia(a, false);
        const Figure sheet = Letture(mw).meccanica();
        const Figure sheetNuovo = nuovo(a, daAltezza).second;
        ASSERT_EQ(sheet.at("page"), "FormMeccanica") << trace();
        for (int i : {3, 4, 8, 12, 13})
            EXPECT_EQ(sheet.at(QStringLiteral("ClusterSpecOut_%1").arg(i)),
                      sheetNuovo.at(QStringLiteral("ClusterSpecOut_%1").arg(i)))
                << i;
        EXPECT_TRUE(mw.state().meccanica.flagFront);
        EXPECT_EQ(mw.state().meccanica.flag1PP, !a.duePunti);
    }
}

// A stack hangs from no flybar: its array page offers no second pick point,
// and neither a click nor a value written into the box switches a flybar
// picture on.
TEST_F(FlybarChoices, AStackOffersNoSecondPickPoint)
{
    for (const char *m : {"KAR703-A", "KAR701-A", "MZR502-A"}) {
        SCOPED_TRACE(m);
        toVenue();
        pick(venue->ComboArrayModel, QLatin1String(m));
        if (!venue->ArrayFLG_STACK->isChecked())
            venue->ArrayFLG_STACK->click();
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << trace();
        FormArrayConfig *a = mw.arrayPage();
        EXPECT_FALSE(a->ArrayFlg_2P->isEnabled());
        a->ArrayFlg_2P->click();
        EXPECT_FALSE(a->ArrayFlg_2P->isChecked());
        a->ArrayFlg_2P->setChecked(true);
        EXPECT_FALSE(a->ArrayFlg_2P->isChecked());
        EXPECT_TRUE(a->ArrayFlg_1P->isChecked());
        EXPECT_TRUE(mw.state().meccanica.flag1PP);
        for (QLabel *l : {a->Picture1[1], a->PictFRONT_2p, a->PictREAR_2p, a->Picture1_701A, a->Picture2_701A,
                          a->PictFRONTmzr_2p, a->KAR705_lineart})
            EXPECT_FALSE(l->isVisibleTo(a)) << l->objectName().toStdString();
        EXPECT_TRUE(a->StackedImage->isVisibleTo(a));
    }
}

// The array page's mounting and pick-point boxes offer what each model and
// installation offers, whether the design is the program's first or follows
// one with REAR and two pick points ticked: REAR beside FRONT only for the
// flown KAR703-A, a second pick point for every flown model but the
// MZR502-A, neither for a stack. A choice not offered is neither usable nor
// ticked.
TEST_F(FlybarChoices, TheBoxesOfferWhatEachModelAndInstallationOffers)
{
    const struct {
        const char *modello;
        bool sospeso;
        bool rear, duePunti;
    } casi[] = {
        {"KAR703-A", true, true, true},    {"KAR701-A", true, false, true}, {"MZR502-A", true, false, false},
        {"KAR705-A", true, false, true},   {"KAR703-A", false, false, false}, {"KAR701-A", false, false, false},
        {"MZR502-A", false, false, false},
    };
    for (const auto &c : casi) {
        for (const bool dopoScelte : {false, true}) {
            const Progetto p{c.modello, c.sospeso};
            SCOPED_TRACE(p.nome() + (dopoScelte ? " after KAR703-A REAR 2 p.p." : " first"));
            auto w = std::make_unique<FormMDIControllo>();
            FormVenue *v = test::iniziaProgetto(*w, dopoScelte ? "KAR703-A" : c.modello, dopoScelte || c.sospeso);
            ASSERT_NE(v, nullptr);
            if (dopoScelte) {
                w->toolbarButton("Command2")->click();
                w->arrayPage()->ArrayFlgREAR->click();
                w->arrayPage()->ArrayFlg_2P->click();
                ASSERT_FALSE(w->state().meccanica.flagFront);
                ASSERT_FALSE(w->state().meccanica.flag1PP);
                w->toolbarButton("Command1")->click();
                ASSERT_EQ(w->state().pagine.formAttivo, "FormVenue") << trace();
                if (QLatin1String(c.modello) != QLatin1String("KAR703-A"))
                    test::pick(v->ComboArrayModel, QLatin1String(c.modello));
                if (!c.sospeso)
                    v->ArrayFLG_STACK->click();
            }
            w->toolbarButton("Command2")->click();
            ASSERT_EQ(w->state().pagine.formAttivo, "ARRAY") << trace();
            const FormArrayConfig *a = w->arrayPage();
            EXPECT_EQ(a->ArrayFlgFRONT->isEnabled(), c.rear);
            EXPECT_EQ(a->ArrayFlgREAR->isEnabled(), c.rear);
            EXPECT_EQ(a->ArrayFlg_1P->isEnabled(), c.duePunti);
            EXPECT_EQ(a->ArrayFlg_2P->isEnabled(), c.duePunti);
            // Kept where offered, dropped where not.
            EXPECT_EQ(a->ArrayFlgREAR->isChecked(), dopoScelte && c.rear);
            EXPECT_EQ(a->ArrayFlg_2P->isChecked(), dopoScelte && c.duePunti);
            EXPECT_EQ(a->ArrayFlgFRONT->isChecked(), !a->ArrayFlgREAR->isChecked());
            EXPECT_EQ(a->ArrayFlg_1P->isChecked(), !a->ArrayFlg_2P->isChecked());
        }
    }
}
