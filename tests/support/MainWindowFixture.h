#pragma once
// The main window shown at a working size with the venue page loaded, as a
// user finds it once the splash has gone; messages are recorded, not shown.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "support/ComboPick.h"
#include "venue/FormVenue.h"

#include "shell/ShellWidgets.h"

#include <gtest/gtest.h>
#include <string>

namespace qlx::test {

// Back the way the toolbar allows, to the venue page: a flown array
// reaches ARRAY again only through Processor and Detailed Mechanics.
inline void tornaAlVenue(FormMDIControllo &w)
{
    for (const char *b : {"Command3", "Command4", "Command5", "Command2", "Command1"}) {
        if (w.state().pagine.formAttivo == QLatin1String("FormVenue"))
            return;
        w.toolbarButton(QLatin1String(b))->click();
    }
}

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

    // The messages so far, for a failure's trace.
    std::string trace() const { return recorder.texts().join(QStringLiteral(" | ")).toStdString(); }

    void toVenue()
    {
        tornaAlVenue(mw);
        ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormVenue")) << trace();
    }

    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    FormVenue *venue = nullptr;
};

} // namespace qlx::test
