// One accepted edit on the venue page, as a user makes it: a new coverage end
// typed and confirmed with Enter, through the recompute to the redrawn
// section and SPL strip.
#include "BenchData.h"
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "controls/VenueSplSupport.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void BM_VenueEditEnterToRedraw(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    qlx::bench::VenuePage venue;
    qlx::ProjectState &project = venue.project;
    qlx::FormVenue &page = venue.page;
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
