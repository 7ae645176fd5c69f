// One accepted splay pick on the Array Configuration page, as a user makes it
// in manual mode with the safety rule off: the combo's click through the
// geometry, the cluster view and the rigging run to the repainted page.
#include "BenchData.h"
#include "shell/AppInfo.h"
#include "app/FormMDIControllo.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "rigging/FormArrayConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ArraySplayPickToRepaint(benchmark::State &state)
{
    const qlx::bench::ProgramData dir;
    qlx::setProgramDir(dir.path());
    qlx::ScopedMessageRecorder messages;
    qlx::FormMDIControllo mw;
    mw.resize(1600, 1000);
    mw.show();
    mw.loadVenuePage();
    mw.toolbarButton(QStringLiteral("Command2"))->click();
    qlx::FormArrayConfig *page = mw.arrayPage();
    page->ArrayFlgManual->click();
    page->flgMan_saf->click();
    QApplication::processEvents();
    QComboBox *combo = page->ComboBX[3];
    const int entries[2] = {combo->findText(QStringLiteral("8")), combo->findText(QStringLiteral("10"))};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int i = entries[k++ % 2];
        combo->setCurrentIndex(i);
        state.ResumeTiming();
        emit combo->activated(i);
        QApplication::processEvents(); // paint the redrawn view and boxes
    }
    messages.clear();
    state.counters["cabinets"] = mw.state().venue.numeroCasse;
}
BENCHMARK(BM_ArraySplayPickToRepaint)->Unit(benchmark::kMillisecond);

} // namespace
