#include "inputs/VenueCheck.h"

#include "aiming/AimingEngine.h"
#include "platform/NumberText.h"
#include "state/VenueFields.h"

namespace qlx {

namespace {

const QLatin1String kLunghezza("TextFL_lenght"), kAltezza("TextFL_height"), kInizio("TextCOV_begin"),
    kFine("TextCOV_end"), kSospMax("TextMS_P"), kManuale("TEXT_manualH"), kAngolo("ComboTextStageAngle");

// A box of a balcony (lengths, heights, elevations, distances).
bool diPiano(const QString &campo)
{
    const CampoVenue *c = campoVenue(campo.toLatin1().constData());
    return c && c->lunghezza && (c->cattura == QuandoCattura::Piano1 || c->cattura == QuandoCattura::Piano2);
}

// The floor and balconies of the page in metres, with one box's value in
// place, as the plane checks read them.
ProjectState conPiani(const FotoVenue &f, const QString &campo, double valore)
{
    ProjectState s;
    DatiVenue &v = s.venue;
    for (const CampoVenue &c : campiVenue())
        if (c.lunghezza && (c.cattura == QuandoCattura::Piano1 || c.cattura == QuandoCattura::Piano2 ||
                            c.lunghezza == &DatiVenue::floorLunghezza || c.lunghezza == &DatiVenue::floorAltezza))
            v.*c.lunghezza = (QLatin1String(c.nome) == campo ? valore : f.valore(QLatin1String(c.nome))) / f.fattore;
    v.pl1Attivo = f.pl1Attivo;
    v.pl2Attivo = f.pl2Attivo;
    return s;
}

void rifiuta(GiudizioVoce &g, const QString &messaggio)
{
    g.ok = false;
    g.messaggi << messaggio;
}

} // namespace

double FotoVenue::valore(const QString &campo) const
{
    if (const auto it = valori.constFind(campo); it != valori.cend())
        return *it;
    const CampoVenue *c = campoVenue(campo.toLatin1().constData());
    if (!c || !*c->predefinito)
        return 0.0;
    const double metri = QString::fromLatin1(c->predefinito).toDouble();
    return c->unita == UnitaCampo::Lunghezza || c->unita == UnitaCampo::Altezza ? metri * fattore : metri;
}

QString FotoVenue::rangeDi(const QString &campo) const
{
    if (const auto it = range.constFind(campo); it != range.cend())
        return *it;
    const CampoVenue *c = campoVenue(campo.toLatin1().constData());
    return c ? QString::fromLatin1(c->range) : QString();
}

QString messaggioAltezzaBassa()
{
    return QStringLiteral("Array's height too low: try increasing height or decreasing box number.");
}

GiudizioVoce giudicaRange(const QString &campo, const QString &testo, const FotoVenue &f)
{
    GiudizioVoce g;
    const QString range = f.rangeDi(campo);
    if (range.isEmpty()) {
        // A box without a range of its own takes any number.
        g.valore = parseNumber(testo);
        g.ok = g.valore.has_value();
        return g;
    }
    // The stage angle is a number like a length's, only never converted; a
    // list with no choice on show is no angle either.
    const bool angolo = campo == kAngolo;
    const double fattore = angolo ? 1.0 : f.fattore;
    const EsitoRange r = controllaRange(angolo && testo.isEmpty() ? QStringLiteral("?") : testo, range, fattore);
    g.ok = r.ok;
    g.valore = angolo && testo.isEmpty() ? std::nullopt : r.valore;
    if (!r.messaggio.isEmpty())
        g.messaggi << r.messaggio;
    return g;
}

GiudizioVoce giudicaVoce(const QString &campo, const QString &testo, const FotoVenue &f)
{
    GiudizioVoce g = giudicaRange(campo, testo, f);
    if (!g.valore)
        return g;
    const double v = *g.valore;

    if (campo == kLunghezza) {
        if (!g.ok)
            return g;
        // The coverage end follows a shorter floor: a floor that ends at or
        // before the coverage begin would bring the end there too.
        if (f.valore(kFine) > v)
            if (const auto m = fineEntroInizio(v, f.valore(kInizio))) {
                rifiuta(g, *m);
                return g;
            }
        // The floor's rise over its length is its slope: a balcony that sat
        // above the floor may not once the length changes.
        const mira::EsitoInters e = mira::venueBalconyInters(conPiani(f, campo, v));
        if (e.incrocio)
            rifiuta(g, e.messaggio);
        return g;
    }
    if (campo == kAltezza) {
        const mira::EsitoInters e = mira::venueBalconyInters(conPiani(f, campo, v));
        if (e.incrocio)
            rifiuta(g, e.messaggio);
        return g;
    }
    if (diPiano(campo)) {
        // A balcony's length is set against the others only once its range held.
        if (!g.ok && campo.endsWith(QLatin1String("_lenght")))
            return g;
        const ProjectState s = conPiani(f, campo, v);
        mira::PaginaMira pagina;
        for (const mira::EsitoInters &e : {mira::balconyInters(s, pagina), mira::venueBalconyInters(s)})
            if (e.incrocio)
                rifiuta(g, e.messaggio);
        return g;
    }
    if (campo == kInizio) {
        if (g.ok)
            if (const auto m = inizioOltreFine(v, f.valore(kFine)))
                rifiuta(g, *m);
        return g;
    }
    if (campo == kFine) {
        if (g.ok)
            if (const auto m = fineEntroInizio(v, f.valore(kInizio)))
                rifiuta(g, *m);
        return g;
    }
    if (campo == kSospMax || campo == kManuale) {
        // The array hangs from the flybar: the box of the automatic height
        // holds the suspension point above it.
        const double P = v / f.fattore - (campo == kSospMax ? f.offsetFlybar : 0.0);
        if (!verificaAltezzaSospensione(P, f.numeroCasse, f.altezzaCassaCm, f.offsetFlybar))
            rifiuta(g, messaggioAltezzaBassa());
        return g;
    }
    return g;
}

QStringList numeriOfferti(const ModelloArray &m, bool sospeso)
{
    return sospeso || m.ultimoStack == 0 ? numeriDa(m.primoSosp, m.ultimoSosp) : numeriDa(1, m.ultimoStack);
}

} // namespace qlx
