#pragma once
// A main window as the user starts a design: on a screen as large as the
// program is made for, the venue page loaded, the model and the installation
// picked through the page.
#include "app/FormMDIControllo.h"
#include "support/ComboPick.h"
#include "venue/FormVenue.h"

#include <QCheckBox>

namespace qlx::test {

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
