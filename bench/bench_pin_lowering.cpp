// One venue edit whose flybar pin test runs the deepest Auto H search: a
// 30 m maximum suspension point typed and confirmed with Enter, lowered
// 0.5 m at a time until the pin fits, then the redrawn page.
#include "BenchData.h"
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void BM_AutoHeightLowering(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    qlx::bench::VenuePage venue;
    qlx::ProjectState &project = venue.project;
    qlx::FormVenue &page = venue.page;
    qlx::setComboText(page.ComboArrayModel, QStringLiteral("KAR701-A"));
    page.inputs->ComboArrayModel_Click();
    qlx::setComboText(page.ComboArrayNumber, QStringLiteral("8"));
    page.TextCOV_end->setText(QStringLiteral("30"));
    project.meccanica.flagFront = false; // REAR: the pin fits only a few metres up
    page.ricalcola();
    QApplication::processEvents();
    QLineEdit *field = page.TextMS_P;
    const QString values[2] = {QStringLiteral("30"), QStringLiteral("29.5")};
    int k = 0;
    double finale = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, values[k++ % 2]);
        state.ResumeTiming();
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents(); // paint the redrawn page
        finale = project.venue.puntoSospMax;
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
    state.counters["finalHeight"] = finale;
    state.counters["hole"] = project.meccanica.foroFlybar;
}
BENCHMARK(BM_AutoHeightLowering)->Unit(benchmark::kMillisecond);

} // namespace
