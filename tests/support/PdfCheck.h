#pragma once
// What a printed PDF holds, read with the poppler tools: its pages and their
// size, its selectable text and its pictures, so a test can tell a vector
// print from a page-size raster.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace qlx::test {

struct PdfPicture {
    int width = 0, height = 0;
    QString encoding; // "jpeg", "image" (lossless), ...
};

struct PdfContent {
    int pages = 0;
    double pageWidthPt = 0, pageHeightPt = 0;
    QString text;
    QList<PdfPicture> pictures;
    qint64 bytes = 0;
};

inline QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline PdfContent readPdf(const QString &file)
{
    PdfContent c;
    c.bytes = QFileInfo(file).size();
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    c.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    if (size.hasMatch()) {
        c.pageWidthPt = size.captured(1).toDouble();
        c.pageHeightPt = size.captured(2).toDouble();
    }
    c.text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // pdfimages -list: page num type width height color comp bpc enc ...
    const QStringList rows = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(QLatin1Char('\n'));
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList f = rows[i].simplified().split(QLatin1Char(' '));
        if (f.size() < 9)
            continue;
        c.pictures.append({f[3].toInt(), f[4].toInt(), f[8]});
    }
    return c;
}

// One A4 page (either orientation).
inline bool isOneA4Page(const PdfContent &c)
{
    const double a = std::min(c.pageWidthPt, c.pageHeightPt), b = std::max(c.pageWidthPt, c.pageHeightPt);
    return c.pages == 1 && std::abs(a - 595) < 3 && std::abs(b - 842) < 3;
}

// A picture as large as a page at print resolution: the page went out as a
// raster instead of as lines and text.
inline bool hasPageRaster(const PdfContent &c)
{
    for (const PdfPicture &p : c.pictures)
        if (p.width * p.height > 3000 * 2000)
            return true;
    return false;
}

// A page print as it must reach paper: one A4 page of lines and selectable
// text (showing `text`), no page-size picture, under 1 MB.
inline void expectOneVectorPage(const QString &file, const QString &text)
{
    const PdfContent pdf = readPdf(file);
    EXPECT_TRUE(isOneA4Page(pdf));
    EXPECT_FALSE(hasPageRaster(pdf));
    EXPECT_LT(pdf.bytes, 1 << 20);
    EXPECT_TRUE(pdf.text.contains(text)) << pdf.text.toStdString();
}

} // namespace qlx::test
