#pragma once
// A venue page loaded on a private copy of the program folder, with the
// per-cabinet angles worked out as the processor page would, so the SPL page
// has a whole design to show.
#include "venue/VenueFixture.h"

#include "controls/VenueSplSupport.h"

namespace qlx::testing {

class PagesFixture : public VenuePage {
protected:
    void SetUp() override
    {
        VenuePage::SetUp();
        resetSplDataForTests();
        setSplDataFolderForTests(QStringLiteral(QLX_SOURCE_DATA_DIR));
        load();
        angoliDaMira();
    }
    void TearDown() override
    {
        setSplDataFolderForTests(QString());
        resetSplDataForTests();
        VenuePage::TearDown();
    }
    // angoliCasse top-down from the aiming engine's angles.
    void angoliDaMira()
    {
        const int N = state.venue.numeroCasse;
        auto &a = state.geometria.angoliCasse;
        a.fill(0);
        const auto &out = state.angoli.angoliOut;
        if (state.venue.flagSospeso) {
            a[1] = state.angoli.angoliCalc[1];
            for (int i = 2; i <= N; ++i)
                a[size_t(i)] = out[size_t(N - i + 2)];
        } else {
            for (int i = 1; i <= N - 1; ++i)
                a[size_t(i)] = out[size_t(N - i + 1)];
            a[size_t(N)] = state.angoli.angoliCalc[1];
        }
    }
};

} // namespace qlx::testing
