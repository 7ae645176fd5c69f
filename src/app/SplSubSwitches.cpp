/*
 * Registers the main window's switches to the SPL and SUB pages. Each page is found among the
 * window's pages by name, and is built and adopted only when absent. A switch hides the current
 * form, shows its page maximised, applies that page's enablings, records the active page name and
 * prepares the page's entry. The SPL switch also refills the report page's preset grid.
 */
#include "app/SplSubSwitches.h"

#include "app/FormMDIControllo.h"
#include "pages/FormSpl.h"
#include "pages/FormSubForm.h"
#include "report/FormReport.h"
#include "venue/FormVenue.h"
#include "venue/VenueFeed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>

namespace qlx {

namespace {

FormVenue *paginaVenue(FormMDIControllo &w)
{
    return qobject_cast<FormVenue *>(w.page(QStringLiteral("FormVenue")));
}

void switchSpl(FormMDIControllo &w)
{
    w.nascondiForm();
    FormSpl *spl = paginaSpl(w);
    w.showPageMaximized(spl);
    ProjectState &s = w.state();
    // The report page's preset grid is filled here (the Report switch
    // fills it again only for a design changed since).
    w.reportPage()->riempiGriglia();
    w.applicaAbilitazioni(nav::Pagina::Spl);
    s.pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Spl);
    spl->preparaIngresso();
}

void switchSub(FormMDIControllo &w)
{
    w.nascondiForm();
    FormSubForm *sub = paginaSub(w);
    w.showPageMaximized(sub);
    w.applicaAbilitazioni(nav::Pagina::Sub);
    sub->preparaIngresso();
    w.state().pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Sub);
}

} // namespace

FormSpl *paginaSpl(FormMDIControllo &w)
{
    if (auto *p = qobject_cast<FormSpl *>(w.page(QStringLiteral("FormSpl"))))
        return p;
    auto *p = new FormSpl(w.state(), venuePerSezione(paginaVenue(w)));
    w.adoptPage(p);
    // Runs after adoptPage, so the new page is already among the window's pages.
    w.applicaDisegni();
    return p;
}

FormSubForm *paginaSub(FormMDIControllo &w)
{
    if (auto *p = qobject_cast<FormSubForm *>(w.page(QStringLiteral("FormSubForm"))))
        return p;
    auto *p = new FormSubForm(w.state());
    w.adoptPage(p);
    return p;
}

void registraSwitchSplSub(FormMDIControllo &w)
{
    // Both lambdas capture the window by reference and ignore their string argument, so w must
    // outlive the registered switches.
    w.registraSwitch(nav::Pagina::Spl, [&w](const QString &) { switchSpl(w); });
    w.registraSwitch(nav::Pagina::Sub, [&w](const QString &) { switchSub(w); });
}

} // namespace qlx
