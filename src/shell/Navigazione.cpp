/*
 * Encodes the page road as switch tables keyed on Pagina: each page's formAttivo name, toolbar
 * button and Design item index, whether a switch acts from the page on screen, and which buttons
 * and items it enables or disables. The main window checks agisceDa first and then applies
 * abilitazioni. The return after each switch is reached only by a value outside the enum.
 */
#include "shell/Navigazione.h"

namespace qlx::nav {

QString nomeAttivo(Pagina p)
{
    switch (p) {
    case Pagina::Venue: return QStringLiteral("FormVenue");
    case Pagina::Array: return QStringLiteral("ARRAY");
    case Pagina::Meccanica: return QStringLiteral("FormMeccanica");
    case Pagina::Processor: return QStringLiteral("FormProcessor");
    case Pagina::Spl: return QStringLiteral("FormSpl");
    case Pagina::Sub: return QStringLiteral("FormSubForm");
    case Pagina::Report: return QStringLiteral("FormReport");
    }
    return {};
}

QString pulsante(Pagina p)
{
    switch (p) {
    case Pagina::Venue: return QStringLiteral("Command1");
    case Pagina::Array: return QStringLiteral("Command2");
    case Pagina::Meccanica: return QStringLiteral("Command5");
    case Pagina::Processor: return QStringLiteral("Command4");
    case Pagina::Spl: return QStringLiteral("Command3");
    case Pagina::Sub: return QStringLiteral("CommandSub");
    case Pagina::Report: return QStringLiteral("Command7");
    }
    return {};
}

int voceDesign(Pagina p)
{
    switch (p) {
    case Pagina::Venue: return 90;
    case Pagina::Array: return 100;
    case Pagina::Meccanica: return 110;
    case Pagina::Processor: return 120;
    case Pagina::Spl: return 130;
    case Pagina::Sub: return 131;
    case Pagina::Report: return 132;
    }
    return 0;
}

bool agisceDa(Pagina target, const Contesto &c)
{
    const QString &da = c.formAttivo;
    const bool kar701 = c.codiceModello == catalogo::Kar701;
    switch (target) {
    case Pagina::Venue:
        // A blinking venue warning bars the road through Array Configuration,
        // and only the venue page can clear it: the way back is open from
        // every other page then.
        return da == QLatin1String("ARRAY") || (c.venueLampeggia && da != QLatin1String("FormVenue"));
    // Venue and Mechanics always lead here. From Processor Setting only the KAR701 comes straight
    // back. With the array not flown (sospeso false), any page may switch, even this one.
    case Pagina::Array:
        return da == QLatin1String("FormVenue") || da == QLatin1String("FormMeccanica")
               || (da == QLatin1String("FormProcessor") && kar701) || !c.sospeso;
    case Pagina::Meccanica:
        // Mechanics is reachable only from its neighbours, Array and Processor, whatever the model
        // or flown state.
        return da == QLatin1String("ARRAY") || da == QLatin1String("FormProcessor");
    case Pagina::Processor:
        return da == QLatin1String("FormSpl") || da == QLatin1String("FormMeccanica")
               || (da == QLatin1String("ARRAY") && kar701) || !c.sospeso;
    case Pagina::Spl:
        // subVisibile decides whether the sub page sits between SPL and Report. With subs shown,
        // SPL is re-entered from the sub page; otherwise it is re-entered from the report.
        return da == QLatin1String("FormProcessor")
               || (da == QLatin1String("FormReport") && !c.subVisibile)
               || (da == QLatin1String("FormSubForm") && c.subVisibile);
    case Pagina::Sub:
        return da == QLatin1String("FormSpl") || da == QLatin1String("FormReport");
    case Pagina::Report:
        return (da == QLatin1String("FormSpl") && !c.subVisibile)
               || (da == QLatin1String("FormSubForm") && c.subVisibile);
    }
    return false;
}

Abilitazioni abilitazioni(Pagina target, bool subVisibile)
{
    const QString c1 = QStringLiteral("Command1"), c2 = QStringLiteral("Command2"), c3 = QStringLiteral("Command3"),
                  c4 = QStringLiteral("Command4"), c5 = QStringLiteral("Command5"), c7 = QStringLiteral("Command7"),
                  cs = QStringLiteral("CommandSub");
    // Each row lists buttons on, buttons off, items on and items off. The target's own button and
    // item are always switched off; for example, Venue disables Command1 and item 90.
    switch (target) {
    case Pagina::Venue:
        return {{c2, c3, c4, c5}, {c1}, {100}, {90, 110, 120, 130}};
    case Pagina::Array:
        return {{c1, c3, c4, c5}, {c2}, {90, 110}, {100, 120, 130}};
    case Pagina::Meccanica:
        return {{c1, c2, c3, c4}, {c5}, {100, 120}, {90, 110, 130}};
    case Pagina::Processor:
        return {{c1, c2, c3, c5}, {c4}, {110, 130}, {90, 100, 120, 131, 132}};
    case Pagina::Spl: {
        Abilitazioni a{{c1, c2, c4, c5, cs, c7}, {c3}, {120, 132}, {90, 100, 110, 130}};
        // Item 131 is enabled from SPL only when the sub button is shown; otherwise it keeps its
        // state.
        if (subVisibile)
            a.vociOn << 131;
        return a;
    }
    case Pagina::Sub:
        return {{c1, c2, c3, c4, c5, c7}, {cs}, {130, 132}, {90, 100, 110, 120, 131}};
    case Pagina::Report:
        // With subs shown, 131 is enabled and 130 disabled, so Report steps back to the sub page.
        // Without them, the step back is to SPL (130).
        if (subVisibile)
            return {{c1, c2, c3, c4, c5, cs}, {c7}, {131}, {90, 100, 110, 120, 132, 130}};
        return {{c1, c2, c3, c4, c5, cs}, {c7}, {130}, {90, 100, 110, 120, 132, 131}};
    }
    return {};
}

} // namespace qlx::nav
