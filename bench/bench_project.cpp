// Save and then Open of a full project through the main window: the file
// written, read back, restored into the venue page, recomputed and redrawn.
#include "BenchData.h"
#include "shell/AppInfo.h"
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

void BM_SaveThenOpenProject(benchmark::State &state)
{
    const qlx::bench::ProgramData dir;
    qlx::setProgramDir(dir.path());
    qlx::ScopedMessageRecorder messages;
    {
        qlx::FormMDIControllo mw;
        mw.resize(1600, 1000);
        mw.show();
        mw.loadVenuePage();
        auto *venue = qobject_cast<qlx::FormVenue *>(mw.page(QStringLiteral("FormVenue")));
        // A full project: both planes, a large array of another model.
        qlx::setComboText(venue->ComboArrayModel, QStringLiteral("KAR705-A"));
        venue->inputs->ComboArrayModel_Click();
        venue->FlagPlane1->setChecked(true);
        venue->FlagPlane2->setChecked(true);
        qlx::setComboText(venue->ComboArrayNumber, QStringLiteral("12"));
        venue->inputs->ComboArrayNumber_Click();
        QApplication::processEvents();
        const QString file = dir.file(QStringLiteral("bench.qlx"));
        for (auto _ : state) {
            mw.saveProjectFile(file);
            mw.loadProjectFile(file);
            QApplication::processEvents(); // paint the redrawn pictures
        }
        if (!messages.texts().isEmpty())
            state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
        state.counters["cabinets"] = mw.state().venue.numeroCasse;
    }
    qlx::setProgramDir(QString());
}
BENCHMARK(BM_SaveThenOpenProject)->Unit(benchmark::kMillisecond);

} // namespace
