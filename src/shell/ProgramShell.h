#pragma once
// What the main window offers the pages: the toolbar strip and the news one
// page has for the others. A page holds a ProgramShell* (null when it runs
// without a main window, as in a page's own tests) and never looks the main
// window or another page up by name.
//
//   if (ProgramShell *sh = page.shell) {
//       sh->spostaButton();                          // toolbar follows the free subwoofers
//       sh->notiziaReport({.subRecap = "No free/floor sub"});  // unset members are left alone
//   }
//   // A page that shows such news takes the shell's latest and listens:
//   //   apply(sh->notizie());
//   //   connect(mainWindow, &FormMDIControllo::notizieCambiate, ...);
#include <QString>
#include <optional>

namespace qlx {

// Lines of the report page about the subwoofers.
struct NotiziaReport {
    std::optional<QString> subRecap;   // SubRecap: "<model> free/floor num:" or "No free/floor sub"
    std::optional<QString> freeSubN;   // FreeSubN
    std::optional<QString> subSuspTyp; // SubSuspTYP
    std::optional<QString> subSuspNum; // SubSuspNum
};

// The array configuration page's controls the subwoofer choices steer.
struct NotiziaPaginaArray {
    std::optional<bool> hideSubVisible;        // HideSub shown
    std::optional<bool> flgManSafEnabled;      // flgMan_saf enabled
    std::optional<bool> flgManChangeEnabled;   // flgMan_change enabled
    std::optional<QString> label10;            // Label10's caption
};

// Subwoofers drawn by the other pages' drawing controls (the SPL page's
// Venue, the array page's Cluster).
struct NotiziaDisegni {
    std::optional<double> nSub;     // flown subwoofers
    std::optional<int> s10freeN;    // free-standing subwoofers
};

// Everything last told, merged: a page created later starts from it.
struct Notizie {
    NotiziaReport report;
    NotiziaPaginaArray paginaArray;
    NotiziaDisegni disegni;
};

class ProgramShell {
public:
    virtual ~ProgramShell() = default;

    // Toolbar strip.
    virtual void spostaButton() = 0;          // free subwoofers changed: SUB shown or hidden
    virtual void spostaButton705() = 0;       // the KAR705-A chosen
    virtual void ripristinaButton705() = 0;   // the KAR705-A left
    virtual bool commandSubVisibile() const = 0;

    // News for the other pages.
    virtual void notiziaReport(const NotiziaReport &n) = 0;
    virtual void notiziaPaginaArray(const NotiziaPaginaArray &n) = 0;
    virtual void notiziaDisegni(const NotiziaDisegni &n) = 0;
    virtual const Notizie &notizie() const = 0;
};

// Copies the members `n` sets onto `into`.
template <class T> void unisciNotizia(std::optional<T> &into, const std::optional<T> &n)
{
    if (n)
        into = n;
}
inline void unisci(NotiziaReport &a, const NotiziaReport &n)
{
    unisciNotizia(a.subRecap, n.subRecap);
    unisciNotizia(a.freeSubN, n.freeSubN);
    unisciNotizia(a.subSuspTyp, n.subSuspTyp);
    unisciNotizia(a.subSuspNum, n.subSuspNum);
}
inline void unisci(NotiziaPaginaArray &a, const NotiziaPaginaArray &n)
{
    unisciNotizia(a.hideSubVisible, n.hideSubVisible);
    unisciNotizia(a.flgManSafEnabled, n.flgManSafEnabled);
    unisciNotizia(a.flgManChangeEnabled, n.flgManChangeEnabled);
    unisciNotizia(a.label10, n.label10);
}
inline void unisci(NotiziaDisegni &a, const NotiziaDisegni &n)
{
    unisciNotizia(a.nSub, n.nSub);
    unisciNotizia(a.s10freeN, n.s10freeN);
}

} // namespace qlx
