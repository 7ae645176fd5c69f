// The Venue control's SPL prediction entry and the tables the host hands it.
#include "controls/Venue.h"

namespace qlx {

namespace {
// Band frequencies shared by every Venue control of the process.
QList<int> &bandFreq()
{
    static QList<int> f;
    return f;
}

template <typename T>
bool copyFromOne(const QList<T> &m, QList<T> &target, QString &error)
{
    if (m.isEmpty()) {
        error = QStringLiteral("Subscript out of range");
        return false;
    }
    target = QList<T>(m.size(), T{});
    const int n = int(qMin<qsizetype>(m.size() - 1, 32767));
    for (int i = 1; i <= n; ++i)
        target[i] = m[i];
    return true;
}
} // namespace

void Venue::valorizzaRelativeBoxInclination(const QList<double> &m)
{
    copyFromOne(m, m_relativeBoxInclination, m_lastError);
}

void Venue::valorizzaBoxType(const QStringList &m)
{
    QList<QString> t;
    if (copyFromOne(QList<QString>(m), t, m_lastError))
        m_boxType = t;
}

void Venue::valorizzaF(const QList<int> &m)
{
    copyFromOne(m, bandFreq(), m_lastError);
}

void Venue::SPLNEW(bool ini)
{
    // Until the prediction engine is wired in, a run fills the palettes and
    // lays out the empty SPL plot frame; no curve is drawn.
    if (ini)
        settacolori(QStringLiteral("normale"));
    ScoreBoardActive = 2;
    iniSPL(-2, Xmax, 80, 140, 250, 190, 190, false, true, 2, 1, false);
    titoloSPL()->setText(SPLdrawOFF ? QStringLiteral("- Site Configuration -")
                                    : QStringLiteral("- Site Configuration and MaxSPL vs Distance -"));
    titoloSPL()->adjustSize();
    titoloSPL()->show();
}

} // namespace qlx
