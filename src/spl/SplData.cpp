/*
 * Reads the 416-line SPL.ini into a ParametriSPL record and keeps one process-wide copy of it.
 * readSplIni checks that the file exists and opens, then hands its bytes to parseSplIni.
 * parseSplIni reads each value from a fixed line number and stops at the first bad one. It returns
 * either a full record with ok set, or a default record with a message for the user. caricaSPLini
 * copies a good result into the static record only once; valorizzaF later replaces just its band
 * frequencies, and parametriSPL is the read-only view all callers share.
 */
#include "spl/SplData.h"

#include "platform/NumberText.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace qlx::spl {

namespace {

// A function-local static, built on first use, so no order of initialisation between files
// matters.
ParametriSPL &processRecord()
{
    static ParametriSPL record;
    return record;
}

// Value line of the n-th value of a table that starts at `first`.
constexpr int valueLine(int first, int n) { return first + 2 * n; }

} // namespace

QString splIniPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("SPL.ini"));
}

SplIniRead readSplIni(const QString &path)
{
    SplIniRead out;
    // readTextLines opens, reads and closes the file in one go, so no failure
    // below can leave it open.
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("The SPL data file %1 cannot be read (missing or not accessible).")
                        .arg(QDir::toNativeSeparators(path));
        return out;
    }
    return parseSplIni(f.readAll(), path);
}

SplIniRead parseSplIni(const QByteArray &bytes, const QString &path)
{
    SplIniRead out;
    const std::optional<QStringList> lines = splitTextLines(bytes);
    // A file with fewer than 416 lines fails at once. Extra lines are accepted and never read.
    if (lines->size() < kSplIniLines) {
        out.error = QStringLiteral("The SPL data file %1 is incomplete: it has %2 lines, %3 are needed.")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(lines->size())
                        .arg(kSplIniLines);
        return out;
    }

    ParametriSPL &d = out.data;
    QString failure;
    // Once a failure is recorded, every later call returns without touching its destination. Only
    // the first bad line is reported, and later fields keep their defaults until the record is
    // discarded.
    auto value = [&](int lineNo, double &dst) {
        if (!failure.isEmpty())
            return;
        const QString &text = lines->at(lineNo - 1);
        const auto v = parseNumberAnySep(text);
        if (!v) {
            failure = QStringLiteral("The SPL data file %1 is damaged: line %2 (\"%3\") is not a number.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(lineNo)
                          .arg(text);
            return;
        }
        dst = *v;
    };
    auto table = [&](int first, double *cells, int count) {
        for (int n = 0; n < count; ++n)
            value(valueLine(first, n), cells[n]);
    };

    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c)
            value(valueLine(8, p * 3 + c), d.boxData[p][c]);
    table(36, d.bandLevel701, kBands);
    table(54, d.bandLevel703, kBands);
    table(72, d.bandLevel705, kBands);
    table(90, &d.sizeCorr701[0][0], 4 * kBands);
    table(146, &d.throwCorr701[0][0], 3 * kBands);
    table(188, &d.sizeCorr703[0][0], 4 * kBands);
    table(244, &d.throwCorr703[0][0], 3 * kBands);
    table(286, &d.sizeCorr705[0][0], 4 * kBands);
    table(342, &d.throwCorr705[0][0], 4 * kBands);
    value(398, d.soundSpeed);
    value(400, d.piValue);
    value(402, d.eValue);

    d.bandFreq = QVector<int16_t>(kBands + 1, 0);
    for (int b = 1; b <= kBands && failure.isEmpty(); ++b) {
        double f = 0.0;
        const int lineNo = valueLine(404, b - 1);
        value(lineNo, f);
        if (!failure.isEmpty())
            break;
        // A frequency must also fit a 16-bit integer, as toInt16 judges it. One that does not gets
        // its own damage message, naming its line.
        const auto whole = toInt16(f);
        if (!whole) {
            failure = QStringLiteral("The SPL data file %1 is damaged: the frequency on line %2 is out of range.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(lineNo);
            break;
        }
        d.bandFreq[b] = *whole;
    }

    // Every wavenumber divides by the speed of sound and every exponential
    // uses e as its base: values the prediction cannot work with are a broken
    // file, not a run-time surprise later.
    if (failure.isEmpty() && !(d.soundSpeed > 0.0 && std::isfinite(d.soundSpeed)))
        failure = QStringLiteral("The SPL data file %1 is damaged: the speed of sound (line 398) must be positive.")
                      .arg(QDir::toNativeSeparators(path));
    if (failure.isEmpty() && !(d.piValue > 0.0 && std::isfinite(d.piValue)))
        failure = QStringLiteral("The SPL data file %1 is damaged: the value of pi (line 400) must be positive.")
                      .arg(QDir::toNativeSeparators(path));
    if (failure.isEmpty() && !(d.eValue > 0.0 && std::isfinite(d.eValue)))
        failure = QStringLiteral("The SPL data file %1 is damaged: the value of e (line 402) must be positive.")
                      .arg(QDir::toNativeSeparators(path));

    if (!failure.isEmpty()) {
        out.error = failure;
        // The partly filled record is replaced by a default one. A caller that ignores ok
        // therefore sees neither half-read values nor splIniLoaded set.
        out.data = ParametriSPL();
        return out;
    }
    d.splIniLoaded = true;
    out.ok = true;
    return out;
}

const ParametriSPL &parametriSPL() { return processRecord(); }

bool caricaSPLini(const QString &path, QString *error)
{
    ParametriSPL &rec = processRecord();
    // Once a file is loaded, no file is read again, even for another path. Only
    // resetParametriSPLForTests clears the flag.
    if (rec.splIniLoaded)
        return true;
    SplIniRead r = readSplIni(path);
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    // The record is assigned whole, and only after full success, so a failed read leaves the
    // earlier record untouched.
    rec = std::move(r.data);
    return true;
}

void valorizzaF(const QVector<int16_t> &freq)
{
    processRecord().bandFreq = freq;
}

void resetParametriSPLForTests()
{
    processRecord() = ParametriSPL();
}

} // namespace qlx::spl
