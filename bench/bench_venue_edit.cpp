// One accepted edit on the venue page, as a user makes it: a new coverage end
// typed and confirmed with Enter, through the recompute to the redrawn
// section and SPL strip.
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "controls/VenueSplSupport.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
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

void BM_VenueEditEnterToRedraw(benchmark::State &state)
{
    QTemporaryDir dir;
    copyTree(QStringLiteral(QLX_SOURCE_DATA_DIR), dir.path());
    qlx::ScopedMessageRecorder messages;
    qlx::ProjectState project;
    qlx::FormVenue page(project, dir.path());
    page.Form_Load();
    page.resize(1400, 900);
    page.show();
    QApplication::processEvents();
    QLineEdit *field = page.TextCOV_end;
    const QString values[2] = {QStringLiteral("40"), QStringLiteral("45")};
    int k = 0;
    int recomputes = 0;
    QObject::connect(&page, &qlx::FormVenue::ricalcolato, &page, [&] { ++recomputes; });
    for (auto _ : state) {
        state.PauseTiming();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, values[k++ % 2]);
        state.ResumeTiming();
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents(); // paint the redrawn pictures
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
    state.counters["coverageEnd"] = project.venue.coperturaFine;
    state.counters["recomputesPerEdit"] = double(recomputes) / double(state.iterations());
    state.counters["splRuns"] = double(qlx::lastSplRun(page.Grafico).status == 0);
}
BENCHMARK(BM_VenueEditEnterToRedraw)->Unit(benchmark::kMillisecond);

} // namespace
