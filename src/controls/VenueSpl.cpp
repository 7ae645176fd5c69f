// The Venue control's SPL prediction: hands the host's values to the engine
// (src/spl), then draws the site view and the SPL-versus-distance plot.
#include "controls/Venue.h"
#include "controls/VenueSplSupport.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "spl/SplPrediction.h"

#include <algorithm>
#include <cmath>

namespace qlx {

namespace {

QString &dataFolderOverride()
{
    static QString f;
    return f;
}

// The failure already shown: every recompute runs the prediction again, and
// one broken data file must not bring up a message each time.
QString &reportedFailure()
{
    static QString s;
    return s;
}

void reportOnce(const QString &text)
{
    if (reportedFailure() == text)
        return;
    reportedFailure() = text;
    messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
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

qint64 colourAt(const QList<qint64> &palette, int i)
{
    if (palette.isEmpty())
        return 0;
    return palette[qBound(0, i, int(palette.size()) - 1)];
}

} // namespace

// A prediction as the plot shows it: its result and the colours and layers
// it was drawn with (switches and colours changed since wait for the next
// SPLNEW).
struct Venue::PredizioneDisegnata {
    bool computed = false;
    spl::SplResult r;
    QList<qint64> colSite, colSPL;
    QList<bool> layerOn;
};

void setSplDataFolderForTests(const QString &folder)
{
    dataFolderOverride() = folder;
}

void resetSplDataForTests()
{
    spl::resetParametriSPLForTests();
    reportedFailure().clear();
}

SplRunSummary lastSplRun(const Venue *venue)
{
    return venue && venue->m_ultimaEsecuzione ? *venue->m_ultimaEsecuzione : SplRunSummary{};
}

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
    if (m.isEmpty()) {
        m_lastError = QStringLiteral("Subscript out of range");
        return;
    }
    QVector<int16_t> f(m.size(), 0);
    for (qsizetype i = 1; i < m.size(); ++i) {
        const auto v = toInt16(m[i]);
        if (!v) {
            m_lastError = QStringLiteral("Overflow");
            return;
        }
        f[i] = *v;
    }
    spl::valorizzaF(f);
}

void Venue::SPLNEW(bool ini)
{
    // Draw keeps its cabinet height in Delta: the prediction keeps the
    // sagitta the host handed it, for the redraws that follow a resize.
    m_deltaPredizione = Delta;
    predici(ini);
}

void Venue::predici(bool ini)
{
    auto disegnata = std::make_shared<const PredizioneDisegnata>(calcolaPredizione(ini));
    // Only the SPL page's plot is kept, so that a resize draws it again at
    // the new size, from the same prediction in the same colours: the venue
    // page draws its strip again with the section it lies under.
    m_predizioneTenuta = venueMode ? nullptr : disegnata;
    disegnaPredizione(*disegnata);
}

Venue::PredizioneDisegnata Venue::calcolaPredizione(bool ini)
{
    const QString folder = dataFolderOverride().isEmpty() ? controlLibraryDir() : dataFolderOverride();
    QString loadError;
    const bool loaded = spl::caricaSPLini(spl::splIniPath(folder), &loadError);

    spl::SplResult r;
    if (loaded) {
        spl::SplInputs in;
        in.lines[0] = {P1on, P1inx, P1inz, P1endx, P1endz};
        in.lines[1] = {P2on, P2inx, P2inz, P2endx, P2endz};
        in.lines[2] = {P3on, P3inx, P3inz, P3endx, P3endz};
        in.Flyon = Flyon;
        in.TopBoxSplayAngle = TopBoxSplayAngle;
        in.TopClusterHeight = TopClusterHeight;
        in.BottomStakedHeight = BottomStakedHeight;
        in.Delta = m_deltaPredizione;
        in.HFlyBar = HFlyBar;
        in.nPointsBox = nPointsBox;
        in.Tc = Tc;
        in.P = P;
        in.Hr = Hr;
        in.boxType = m_boxType.mid(1);
        in.relativeBoxInclination = m_relativeBoxInclination.mid(1);
        r = spl::predictSPL(in, spl::parametriSPL());
        if (r.status != spl::SplStatus::Invalid) // the census ran
            NType1 = short(r.census.NType1);
    }

    // The stacked-array warning stands in for the whole prediction.
    m_SPLstackedWarning->hide();
    m_VENUEstackedWarning->hide();
    if (r.status == spl::SplStatus::StackedLimit) {
        m_Scoreboard2->cls();
        m_SPLstackedWarning->show();
        m_SPLstackedWarning->raise();
        if (!venueMode) {
            m_VENUEstackedWarning->show();
            m_VENUEstackedWarning->raise();
        }
    }

    if (!loaded) {
        m_lastError = loadError;
        reportOnce(loadError);
    } else if (r.status == spl::SplStatus::Invalid) {
        // Values no page sends (the control's defaults among them): the
        // caller learns why, nothing is drawn, and no message interrupts.
        m_lastError = r.error;
    } else {
        reportedFailure().clear();
    }
    const bool computed = loaded && r.status == spl::SplStatus::Ok;

    SplRunSummary sum;
    sum.status = loaded ? int(r.status) : -1;
    if (computed) {
        sum.sources = int(r.sourceX.size());
        sum.columns = r.columns();
        for (int j = 0; j < sum.columns; ++j)
            sum.maxCombined = j == 0 ? r.combinedSPL[0] : std::max(sum.maxCombined, r.combinedSPL[j]);
        sum.x.assign(r.allLineX.begin(), r.allLineX.begin() + sum.columns);
        sum.combined.assign(r.combinedSPL.begin(), r.combinedSPL.begin() + sum.columns);
    }
    m_ultimaEsecuzione = std::make_shared<const SplRunSummary>(std::move(sum));

    if (ini || m_colSPL.isEmpty() || m_colSite.isEmpty())
        settacolori(QStringLiteral("normale"));
    return PredizioneDisegnata{computed, std::move(r), m_colSite, m_colSPL, m_layerOn};
}

void Venue::disegnaPredizione(const PredizioneDisegnata &d)
{
    const spl::SplResult &r = d.r;
    const bool computed = d.computed;

    // Drawing.
    m_Scoreboard->setDrawWidth(2);
    if (!SITEdrawOFF) {
        ScoreBoardActive = 1;
        m_Scoreboard->setDrawWidth(1);
        iniSPL(-2, Xmax, 0, Ymax, 245, 245, 245, true, true, 1, 0, true);
        if (computed) {
            m_Scoreboard->setForeColor(colourAt(d.colSite, 0));
            for (size_t s = 0; s + 1 < r.sourceX.size(); ++s)
                plotta(r.sourceX[s], r.sourceY[s], r.sourceX[s + 1], r.sourceY[s + 1], 0);
        }
        m_Scoreboard->setForeColor(rgbValue(100, 100, 100));
        for (size_t j = 0; j + 1 < r.allLineX.size(); ++j)
            if (r.allLineX[j] != r.allLineX[j + 1])
                plotta(r.allLineX[j], r.allLineZ[j], r.allLineX[j + 1], r.allLineZ[j + 1], 0);
        m_Scoreboard->setDrawWidth(1);
        m_Scoreboard->setDrawStyle(2);
        if (computed) {
            for (size_t i = 0; i < r.axes.size(); ++i) {
                m_Scoreboard->setForeColor(colourAt(d.colSite, int(i) + 2));
                const auto seg = spl::siteAxisSegment(r.axes[i].x1, r.axes[i].y1, r.axes[i].x2, r.axes[i].y2,
                                                      covAreaEnd);
                if (seg)
                    plotta(seg->x1, seg->y1, seg->x2, seg->y2, 0);
            }
        }
        m_Scoreboard->flush();
    }

    ScoreBoardActive = 2;
    disponiTitoloSPL();
    disponiAvvisoStackSPL();
    iniSPL(-2, Xmax, kSplMinimo, kSplMassimo, 250, 190, 190, false, true, 2, 1, false);
    m_Scoreboard2->setDrawWidth(1);

    if (!SPLdrawOFF) {
        const int C = computed ? r.columns() : 0;
        auto curve = [&](const std::vector<double> &level) {
            for (int j = 0; j + 1 < C; ++j)
                if (r.allLineX[j] <= covAreaEnd)
                    plotta(r.allLineX[j], level[j], r.allLineX[j + 1], level[j + 1], 1);
        };
        if (!venueMode)
            for (int i = 1; i <= spl::kBands; ++i) {
                m_Scoreboard2->setForeColor(colourAt(d.colSPL, i - 1));
                if (i < d.layerOn.size() && d.layerOn[i])
                    curve(r.bandSPL[i - 1]);
            }
        m_Scoreboard2->setForeColor(colourAt(d.colSPL, 7));
        curve(r.combinedSPL);

        m_Scoreboard2->setDrawStyle(0);
        m_Scoreboard2->setDrawWidth(1);
        m_Scoreboard2->setForeColor(rgbValue(100, 100, 100));
        auto marker = [&](double x) {
            const float X = float(x * m_plot.scaleX + m_plot.originX);
            verticaleSPL(*m_Scoreboard2, X, float(m_plot.originY - 2),
                         float(m_plot.originY - m_plot.scaleY * m_plot.plotYmax));
        };
        for (const double at : marcheBalconate())
            marker(at);
        m_Scoreboard2->setForeColor(0);
        m_Scoreboard2->setDrawStyle(2);
    }
    m_Scoreboard2->flush();
}

} // namespace qlx
