#include "presets/ProcessorGuard.h"

#include <gtest/gtest.h>

using namespace qlx;

namespace {

// The tag an earlier run left never decides: the guard judges the design now.
TEST(ProcessorGuard, JudgesTheCurrentStackOrHang)
{
    struct Caso {
        const char *nome;
        bool sospeso;
        double stageOTop; // stacked: stage angle; flown: top aim
        double splay;
        bool unPunto;
        const char *tagPrima;
        const char *tagDopo;
        QString messaggio;
    };
    const Caso casi[] = {
        {"stack balanced, stale STOP", false, 0, 0, true, "STOP", "OK", QString()},
        // Balanced on its stage, over within the +/- 10 degree test ("14").
        {"stack failing the tilt test, stale OK", false, 5, 0, true, "OK", "STOP", proc::MSG_NON_SICURO},
        // Over on its own stage ("24").
        {"stack unbalanced, stale OK", false, 15, 0, true, "OK", "STOP", proc::MSG_SBILANCIATO},
        {"two hoists impossible, stale OK", true, -45, 0, false, "OK", "STOP", proc::MSG_DUE_TIRI},
        {"two hoists possible, stale STOP", true, -4, 2, false, "STOP", "OK", QString()},
        {"one hoist, stale STOP", true, -45, 0, true, "STOP", "OK", QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ProjectState s;
        s.venue.codiceModello = catalogo::Kar703;
        s.venue.numeroCasse = c.sospeso ? 8 : 6;
        s.venue.flagSospeso = c.sospeso;
        s.venue.angoloStage = c.sospeso ? 0 : c.stageOTop;
        s.meccanica.flagFront = true;
        s.meccanica.flag1PP = c.unPunto;
        s.meccanica.tag = QString::fromLatin1(c.tagPrima);
        geo::RigheAngoli righe;
        for (int i = 1; i <= 20; ++i)
            righe.calcolati[i] = i == 1 ? c.stageOTop : c.splay;
        if (!c.sospeso)
            righe.calcolati.fill(0.0);
        const TestMeccanico prima = s.meccanica;
        const auto g = proc::giudicaMeccanica(s, righe);
        EXPECT_EQ(g.messaggio, c.messaggio);
        EXPECT_EQ(s.meccanica.tag, QString::fromLatin1(c.tagDopo));
        EXPECT_EQ(g.stack.has_value(), !c.sospeso);
        if (g.stack) { // the message and the tag come from the one run of the test
            EXPECT_EQ(g.stack->tag, s.meccanica.tag);
        }
        EXPECT_EQ(s.meccanica.frontPickLoad, prima.frontPickLoad); // results untouched
    }
}

TEST(ProcessorGuard, UnreadableAnglesKeepTheTag)
{
    ProjectState s;
    s.venue.codiceModello = catalogo::Kar703;
    s.venue.numeroCasse = 4;
    s.venue.flagSospeso = true;
    s.meccanica.tag = QStringLiteral("STOP");
    geo::RigheAngoli righe; // no numbers at all
    EXPECT_EQ(proc::giudicaMeccanica(s, righe).messaggio, proc::MSG_DUE_TIRI);
    EXPECT_EQ(s.meccanica.tag, QStringLiteral("STOP"));
}

} // namespace

namespace {

// The guard judges the hang the design keeps: a two-pick-point or REAR choice
// its model does not offer (left in the record by another design) is not
// judged, as the array page and the venue page's recompute drop it.
TEST(ProcessorGuard, JudgesOnlyTheChoicesTheDesignOffers)
{
    const struct {
        catalogo::CodiceModello modello;
        bool front, unPunto;
        QString messaggio;
    } casi[] = {
        // The same impossible two-hoist hang: the KAR703-A offers it, the
        // MZR502-A hangs from one point.
        {catalogo::Kar703, true, false, proc::MSG_DUE_TIRI},
        {catalogo::Mzr502, true, false, QString()},
        {catalogo::Mzr502, false, false, QString()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << catalogo::nomeModello(c.modello).toStdString() << (c.front ? " FRONT" : " REAR") << (c.unPunto ? " 1" : " 2"));
        ProjectState s;
        s.venue.codiceModello = c.modello;
        s.venue.numeroCasse = 8;
        s.venue.flagSospeso = true;
        s.meccanica.flagFront = c.front;
        s.meccanica.flag1PP = c.unPunto;
        geo::RigheAngoli righe;
        righe.calcolati.fill(0.0);
        righe.calcolati[1] = -45;
        EXPECT_EQ(proc::giudicaMeccanica(s, righe).messaggio, c.messaggio);
        EXPECT_EQ(s.meccanica.tag, c.messaggio.isEmpty() ? "OK" : "STOP");
    }
}

} // namespace
