/*
 * Decides whether the processor page may open, from the mechanics of the current design. A flown
 * hang is re-run through the rigging engine with the array page's angles, and a stacked array goes
 * through its stability test. A resulting STOP tag picks the refusal message.
 */
#include "presets/ProcessorGuard.h"

namespace qlx::proc {

GiudizioMeccanica giudicaMeccanica(ProjectState &s, const geo::RigheAngoli &righe)
{
    GiudizioMeccanica g;
    if (s.venue.flagSospeso) {
        if (const auto ang = geo::caricaAngoliDEF(righe, s.venue)) {
            // The hang the design keeps: a choice it does not offer is not judged.
            rig::IngressoRigging in = rig::ingressoDelProgetto(s);
            in.angoloTop = (*ang)[1];
            for (int i = 2; i <= 20; ++i)
                in.splay[i] = (*ang)[i];
            // The run works on a copy, so the stored flown results stay as they were; only the new
            // tag is kept, and only when the run executed.
            TestMeccanico prova = s.meccanica;
            if (rig::calcolaRigging(prova, in).eseguito)
                s.meccanica.tag = rig::tagVolato(prova);
        }
    } else {
        g.stack = rig::verificaStabilitaStack(rig::ingressoStack(s));
        if (!g.stack->tag.isEmpty())
            s.meccanica.tag = g.stack->tag;
    }
    if (s.meccanica.tag != QLatin1String(rig::kTagSTOP))
        return g;
    // The not-safe message needs a stack verdict that balanced but failed the ±10° test; any other
    // stacked STOP counts as unbalanced.
    if (s.venue.flagSospeso)
        g.messaggio = MSG_DUE_TIRI;
    else if (g.stack && g.stack->verdetto && g.stack->verdetto->bilanciato && !g.stack->verdetto->prova10)
        g.messaggio = MSG_NON_SICURO;
    else
        g.messaggio = MSG_SBILANCIATO;
    return g;
}

} // namespace qlx::proc
