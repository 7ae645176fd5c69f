// The venue page's print button with the PDF standing in for a printer: the
// whole page recorded, scaled onto a landscape sheet and written to a file.
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(fi.fileName());
        if (fi.isDir())
            copyTree(fi.filePath(), target);
        else
            QFile::copy(fi.filePath(), target);
    }
}

void BM_VenuePagePrintToPdf(benchmark::State &state)
{
    if (qlx::hasSystemPrinter()) {
        state.SkipWithError("a system printer would receive the page");
        return;
    }
    QTemporaryDir dir;
    copyTree(QStringLiteral(QLX_SOURCE_DATA_DIR), dir.path());
    qlx::ScopedMessageRecorder messages;
    qlx::ProjectState project;
    qlx::FormVenue page(project, dir.path());
    page.Form_Load();
    page.resize(1400, 900);
    page.show();
    QApplication::processEvents();
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("page.pdf"));
    qlx::setPrinterPdfPath(pdf);
    double bytes = 0;
    for (auto _ : state) {
        page.Command4->click();
        state.PauseTiming();
        bytes = double(QFileInfo(pdf).size());
        QFile::remove(pdf);
        state.ResumeTiming();
    }
    if (messages.texts().size() != int(state.iterations()))
        state.SkipWithError("the print did not say where the file went");
    state.counters["pdfKB"] = bytes / 1000.0;
}
BENCHMARK(BM_VenuePagePrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace
