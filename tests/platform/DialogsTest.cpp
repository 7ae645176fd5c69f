/*
 * Tests two platform helpers. The first is the scoped message recorder, which answers message
 * boxes in place of the user and stacks over an earlier recorder. The second is the conversion
 * between twips, pixels and packed Windows colour numbers.
 */
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using namespace qlx;

TEST(Dialogs, RecorderScriptsAnswersAndRestoresThePreviousResponder)
{
    {
        // The outer recorder is built with No as its answer, and the message at the end of this
        // scope shows it gives that answer.
        ScopedMessageRecorder outer(MsgResult::No);
        {
            // While the inner recorder lives, it takes over from the outer one, so the two
            // messages below go into its record and not the outer's.
            ScopedMessageRecorder inner;
            inner.queueAnswer(MsgResult::Yes);
            EXPECT_EQ(messageBox(QStringLiteral("Exit?"), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("T")),
                      MsgResult::Yes);
            // The queued Yes has been used up and the box has default buttons, so the answer comes
            // back as Ok.
            EXPECT_EQ(messageBox(QStringLiteral("again")), MsgResult::Ok);
            ASSERT_EQ(inner.messages().size(), 2);
            EXPECT_EQ(inner.messages()[0].title, QStringLiteral("T"));
            EXPECT_EQ(inner.messages()[0].buttons, MsgButtons::YesNo);
        }
        // Once the inner recorder is gone, the outer one answers again with its No, and its record
        // holds only this text.
        EXPECT_EQ(messageBox(QStringLiteral("outer")), MsgResult::No);
        EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("outer")});
    }
}

TEST(Twips, PixelsAndWindowsColours)
{
    // 1500 twips give 100 pixels, so there are 15 twips per pixel. 22 twips are about 1.47 pixels
    // and come out as 1.
    EXPECT_EQ(twipsToPx(1500), 100);
    EXPECT_EQ(twipsToPx(22), 1);
    EXPECT_EQ(twipsRect(15, 30, 150, 300), QRect(1, 2, 10, 20));
    // A Windows colour number keeps red in the low byte, then green, then blue, so 255 + 255 * 256
    // = 65535.
    EXPECT_EQ(winRgb(255, 255, 0), 65535);
    EXPECT_EQ(winColor(65535), QColor(255, 255, 0));
    // 0xFF0000 has only its high byte set, and that byte is blue.
    EXPECT_EQ(winColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(winRgb(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
}
