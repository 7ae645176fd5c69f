/*
 * Holds the Array Configuration page's 25 project-file entries (34 to 58) as one table of name,
 * type, range, refusal message and a read/write pair over ProjectState. The table is built once on
 * first use: four check boxes, the typed grid angle, sixteen combo rows, then four flybar check
 * boxes. Readers turn state into an entry's text, and writers put a file's text back into state.
 * Angle text uses the file's decimal separator when writing and accepts either separator when
 * reading.
 */
#include "state/ArrayFields.h"

#include "platform/NumberText.h"

#include <array>
#include <cmath>
#include <utility>

namespace qlx {

namespace {

using T = TipoCampo;
using U = UnitaCampo;
using S = ProjectState;

QString casella(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
bool vero(const QString &t) { return t == QLatin1String("1"); }

// The design text of a combo the page never filled.
const QLatin1String kTestoDiProgetto("ComboBX");

// Angles go into the file with the separator its first entry names.
QChar separatore(const S &s)
{
    // Uses the first character of the saved separator; an empty setting falls back to the
    // machine's separator.
    return s.pagine.separatoreDecimale.isEmpty() ? decimalSeparator() : s.pagine.separatoreDecimale.at(0);
}

QString testoAngolo(const S &s, const std::optional<double> &v)
{
    // An angle that is not set is written as an empty entry.
    return v ? numText(*v, separatore(s)) : QString();
}

// Either separator reads: a file keeps the one of the machine that wrote it.
std::optional<double> angolo(const QString &t)
{
    const std::optional<double> v = parseNumberAnySep(t);
    // Refuses infinities and NaN as well as unparsable text, so the state never holds a non-finite
    // angle.
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

constexpr CampoArray spunta(const char *nome, int voce, QString (*leggi)(const S &), void (*scrivi)(S &, const QString &))
{
    return {nome, T::Spunta, "Value", voce, U::Conteggio, 0, 1, "", leggi, scrivi};
}

template <size_t K>
CampoArray riga()
{
    // Each instantiation has its own static name, so the char pointer stored in the table stays
    // valid for the program's life.
    static const QByteArray nome = "ComboBX_" + QByteArray::number(int(K));
    return {nome.constData(), T::Scelta, "Text", int(kRigaGriglia + K), U::Angolo, -90, 90,
            "You can't enter %1°, angle value for #%2 cab. You have to use a nearest value! ",
            [](const S &s) {
                // A row left empty but read from the design text is written back as that text, not
                // as an empty entry.
                if (!s.editor.combo[K] && s.editor.comboDiProgetto[K])
                    return QString(kTestoDiProgetto);
                return testoAngolo(s, s.editor.combo[K]);
            },
            [](S &s, const QString &t) {
                s.editor.combo[K] = angolo(t);
                // The design text parses as no angle, so the row is empty and only this flag
                // remembers the text.
                s.editor.comboDiProgetto[K] = t == kTestoDiProgetto;
            }};
}

template <size_t... K>
std::array<CampoArray, sizeof...(K)> righe(std::index_sequence<K...>)
{
    // Maps indexes 0..15 to riga<1>..riga<16>, which are the entries 39..54.
    return {riga<K + 1>()...};
}

std::array<CampoArray, 25> costruisci()
{
    std::array<CampoArray, 25> c{};
    // The Auto/Manual and Front/Rear and 1P/2P pairs share one member each, so when a file is read
    // the later entry of each pair decides the value.
    c[0] = spunta("ArrayFlgAuto", 34, [](const S &s) { return casella(!s.editor.manuale); },
                  [](S &s, const QString &t) { s.editor.manuale = !vero(t); });
    c[1] = spunta("ArrayFlgManual", 35, [](const S &s) { return casella(s.editor.manuale); },
                  [](S &s, const QString &t) { s.editor.manuale = vero(t); });
    c[2] = spunta("flgMan_saf", 36, [](const S &s) { return casella(s.editor.sicurezza); },
                  [](S &s, const QString &t) { s.editor.sicurezza = vero(t); });
    c[3] = spunta("flgMan_change", 37, [](const S &s) { return casella(s.editor.grigliaAttiva); },
                  [](S &s, const QString &t) { s.editor.grigliaAttiva = vero(t); });
    c[4] = {"TEXTBoxGrd_change", T::Numero, "Text", kRigaGriglia, U::Angolo, -45, 45, "Value range [-45°, 45]",
            [](const S &s) { return testoAngolo(s, s.editor.griglia); },
            [](S &s, const QString &t) { s.editor.griglia = angolo(t); }};
    const auto r = righe(std::make_index_sequence<kRigheFile>());
    // The rows fill slots 5..20, so slot = entry - 34 holds across the whole table.
    std::copy(r.begin(), r.end(), c.begin() + 5);
    c[21] = spunta("ArrayFlgFRONT", 55, [](const S &s) { return casella(s.meccanica.flagFront); },
                   [](S &s, const QString &t) { s.meccanica.flagFront = vero(t); });
    c[22] = spunta("ArrayFlgREAR", 56, [](const S &s) { return casella(!s.meccanica.flagFront); },
                   [](S &s, const QString &t) { s.meccanica.flagFront = !vero(t); });
    c[23] = spunta("ArrayFlg_1P", 57, [](const S &s) { return casella(s.meccanica.flag1PP); },
                   [](S &s, const QString &t) { s.meccanica.flag1PP = vero(t); });
    c[24] = spunta("ArrayFlg_2P", 58, [](const S &s) { return casella(!s.meccanica.flag1PP); },
                   [](S &s, const QString &t) { s.meccanica.flag1PP = !vero(t); });
    return c;
}

} // namespace

std::span<const CampoArray> campiArray()
{
    // Built on the first call and shared by every later call.
    static const std::array<CampoArray, 25> campi = costruisci();
    return campi;
}

const CampoArray *campoArrayVoce(int voce)
{
    if (voce < kPrimaVoceArray || voce > kUltimaVoceArray)
        return nullptr;
    // For example, entry 40 gives slot 6, which is ComboBX_2.
    return &campiArray()[size_t(voce - kPrimaVoceArray)];
}

EditorSplay editorIniziale()
{
    EditorSplay e;
    for (int k = 1; k <= kRigheFile; ++k)
        e.combo[size_t(k)] = 0.0;
    return e;
}

} // namespace qlx
