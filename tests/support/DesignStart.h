#pragma once
// A main window as the user starts a design: on a screen as large as the
// program is made for, the venue page loaded, the model and the installation
// picked through the page.
#include "app/FormMDIControllo.h"
#include "support/ComboPick.h"
#include "venue/FormVenue.h"

#include <QCheckBox>

#include <map>
#include <string>

namespace qlx::test {

// A page's figures by name, as a fresh program and a road show them.
using Figure = std::map<QString, QString>;

// The entries that differ, for a failure's message.
inline std::string differenze(const Figure &atteso, const Figure &letto)
{
    std::string d;
    for (const auto &[k, v] : atteso) {
        const auto it = letto.find(k);
        const QString l = it == letto.end() ? QStringLiteral("<none>") : it->second;
        if (l != v)
            d += "\n  " + k.toStdString() + ": fresh \"" + v.toStdString() + "\", reached \"" + l.toStdString() + "\"";
    }
    return d;
}

inline FormVenue *iniziaProgetto(FormMDIControllo &mw, const char *modello, bool sospeso)
{
    mw.resize(1600, 1000);
    mw.show();
    mw.loadVenuePage();
    auto *venue = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
    if (!venue)
        return nullptr;
    pick(venue->ComboArrayModel, QLatin1String(modello));
    if (!sospeso)
        venue->ArrayFLG_STACK->click();
    return venue;
}

} // namespace qlx::test
