#pragma once
// The main window shown at a working size with the venue page loaded, as a
// user finds it once the splash has gone; messages are recorded, not shown.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "support/ComboPick.h"
#include "venue/FormVenue.h"

#include <gtest/gtest.h>

namespace qlx::test {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        mw.resize(1600, 1000);
        mw.show();
        mw.loadVenuePage();
        venue = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
        ASSERT_NE(venue, nullptr);
        recorder.clear();
    }

    static void pick(QComboBox *c, const QString &text) { test::pick(c, text); }

    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    FormVenue *venue = nullptr;
};

} // namespace qlx::test
