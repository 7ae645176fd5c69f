// The SUB page as a user drives it: typing distances, switching setups,
// loading and resetting the delay, and the subwoofer arc calculator.
#include "pages/FormSubForm.h"
#include "shell/ShellWidgets.h"
#include "pages/PageHelpers.h"
#include "presets/SubDelay.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "support/BoxTakesFocus.h"
#include "support/PdfCheck.h"
#include <QTemporaryDir>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qlx {
namespace {

// Builds a sub page over a state with five KAB409 free subwoofers and calls preparaIngresso before
// show, so the header is already filled on entry.
class SubPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The header test reads only the type and count; the centre box position is set for the
        // calculations.
        state.geometria.xCassaCentrale = 120;
        state.sub.numSubFree = 5;
        state.sub.tipoSubFree = catalogo::Kab409;
        sub = std::make_unique<FormSubForm>(state);
        sub->preparaIngresso();
        sub->show();
    }
    // Types into a field (after clearing it) and presses Enter.
    void digita(QLineEdit *e, const QString &testo, bool invio = true)
    {
        e->clear();
        QTest::keyClicks(e, testo);
        if (invio)
            QTest::keyClick(e, Qt::Key_Return);
    }
    // Sends a FocusOut straight to the field instead of moving focus, so the field's leave check
    // runs and no other widget takes focus.
    void lascia(QLineEdit *e)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &out);
    }
    // setCurrentText alone does not emit activated. Emitting it by hand makes the page react as it
    // would to a user's pick.
    void sceglie(QComboBox *c, const QString &testo)
    {
        c->setCurrentText(testo);
        emit c->activated(c->currentIndex());
    }

    ProjectState state;
    // Declared before sub, so the page is destroyed first and any message it raises while closing
    // is still recorded.
    ScopedMessageRecorder recorder;
    std::unique_ptr<FormSubForm> sub;
};

TEST_F(SubPage, HeaderAndDelayPanelOnEntry)
{
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Sub Delay"));
    EXPECT_EQ(sub->SubTypeTEXT->text(), QStringLiteral("KAB409-A"));
    EXPECT_EQ(sub->SubNText->text(), QStringLiteral("5"));
    EXPECT_TRUE(sub->FrameSUBARRAY->isHidden());
    EXPECT_TRUE(sub->FrontArrayPICT->isHidden());
    // The no-subwoofer code maps to an empty name.
    EXPECT_EQ(FormSubForm::nomeSubFree(catalogo::NessunSub), QString());
}

TEST_F(SubPage, AutomaticDelayLoadsAndResets)
{
    digita(sub->distance, QStringLiteral("5"));
    EXPECT_EQ(sub->delayTime->text(), QStringLiteral("11.1"));
    EXPECT_EQ(sub->EqDistance->text(), QStringLiteral("-3.8"));
    digita(sub->distance, QStringLiteral("1"));
    EXPECT_EQ(sub->delayTime->text(), QStringLiteral("-0.6"));
    EXPECT_EQ(sub->EqDistance->text(), QStringLiteral("0.2"));
    // Load copies the shown delay into ritardoSub. Command1 resets it to 0 and restores the
    // no-delay caption.
    sub->Load->click();
    EXPECT_DOUBLE_EQ(state.ritardoSub, -0.6);
    EXPECT_EQ(sub->LoadedTime->text(), QStringLiteral("Loaded delay time: -0.6 ms"));
    sub->Command1->click();
    EXPECT_EQ(state.ritardoSub, 0.0);
    EXPECT_EQ(sub->LoadedTime->text(), QStringLiteral("- no delay time loaded -"));
    EXPECT_TRUE(recorder.texts().isEmpty());
}

TEST_F(SubPage, RefusedDistancesBringBackTheLastAccepted)
{
    struct Case {
        const char *testo;
        const char *messaggio; // "" for none
    };
    // A value above 20 and text that is not a number both give the range message. Empty text gives
    // none. In every case the field goes back to the last accepted 7.
    const Case cases[] = {{"20.01", "Value must be in range: [0,20]"},
                          {"", ""},
                          {".", "Value must be in range: [0,20]"},
                          {"1..2", "Value must be in range: [0,20]"}};
    digita(sub->distance, QStringLiteral("7"));
    for (const Case &c : cases) {
        recorder.clear();
        digita(sub->distance, QString::fromLatin1(c.testo));
        EXPECT_EQ(sub->distance->text(), QStringLiteral("7")) << c.testo;
        EXPECT_EQ(recorder.texts().join(QString()), QString::fromLatin1(c.messaggio)) << c.testo;
    }
    // One accepted distance serves both fields.
    sub->CheckManual->click();
    digita(sub->distanceM, QStringLiteral("25"));
    EXPECT_EQ(sub->distanceM->text(), QStringLiteral("7"));
    EXPECT_EQ(sub->delayTimeM->text(), QStringLiteral("---"));
    digita(sub->distanceM, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(sub->distanzaSub(), 20);
    EXPECT_EQ(sub->delayTimeM->text(), QStringLiteral("58.3"));
}

TEST_F(SubPage, LoadTakesWhatThePageShows)
{
    // Nothing computed yet in the active setup.
    sub->Load->click();
    EXPECT_EQ(recorder.texts(), QStringList{kSpecificaDistanza});
    EXPECT_EQ(sub->LoadedTime->text(), kNessunRitardo);

    // Typed without Enter: Load checks it first.
    recorder.clear();
    // The text is typed without Enter, so only Load's own check turns 1 into the -0.6 result.
    digita(sub->distance, QStringLiteral("1"), false);
    sub->Load->click();
    EXPECT_EQ(sub->delayTime->text(), QStringLiteral("-0.6"));
    EXPECT_DOUBLE_EQ(state.ritardoSub, -0.6);
    EXPECT_TRUE(recorder.texts().isEmpty());

    // Leaving the field checks it too, once.
    digita(sub->distance, QStringLiteral("5"), false);
    lascia(sub->distance);
    EXPECT_EQ(sub->delayTime->text(), QStringLiteral("11.1"));
    digita(sub->distance, QStringLiteral("30"), false);
    // The field is left twice but the refusal is reported once, and the field returns to the last
    // accepted 5.
    lascia(sub->distance);
    lascia(sub->distance);
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("Value must be in range: [0,20]")});
    EXPECT_EQ(sub->distance->text(), QStringLiteral("5"));

    // The manual setup has its own result.
    recorder.clear();
    sub->CheckManual->click();
    // The manual setup has no result, so Load only asks for a distance and the loaded -0.6 stays.
    // Distance 7 then loads 20.4. The automatic result from distance 5 is unchanged.
    sub->Load->click();
    EXPECT_EQ(recorder.texts(), QStringList{kSpecificaDistanza});
    EXPECT_DOUBLE_EQ(state.ritardoSub, -0.6);
    digita(sub->distanceM, QStringLiteral("7"));
    sub->Load->click();
    EXPECT_DOUBLE_EQ(state.ritardoSub, 20.4);
    EXPECT_EQ(sub->EqDistance->text(), QStringLiteral("-3.8"));
}

TEST_F(SubPage, SetupSwitchKeepsOneBoxChecked)
{
    // The two boxes act as an exclusive pair. Clicking the checked one switches to the other. The
    // active side's label turns blue and its distance field is enabled; the other label turns
    // white and its field is disabled.
    sub->CheckManual->click();
    EXPECT_FALSE(sub->CheckAuto->isChecked());
    EXPECT_TRUE(sub->distanceM->isEnabled());
    EXPECT_FALSE(sub->distance->isEnabled());
    EXPECT_EQ(coloreSfondo(sub->LabelManual), winRgb(0, 0, 255));
    EXPECT_EQ(coloreSfondo(sub->LabelAuto), winRgb(255, 255, 255));
    sub->CheckManual->click();
    EXPECT_TRUE(sub->CheckAuto->isChecked());
    EXPECT_TRUE(sub->distance->isEnabled());
    EXPECT_EQ(coloreSfondo(sub->LabelAuto), winRgb(0, 0, 255));
    sub->CheckAuto->click();
    EXPECT_TRUE(sub->CheckManual->isChecked());
}

TEST_F(SubPage, NewProjectClearsTheLoadedDelay)
{
    digita(sub->distance, QStringLiteral("5"));
    sub->Load->click();
    sub->hide();
    // The delay is cleared while the page is hidden. Showing it again must refresh the caption
    // from the state.
    azzeraRitardoSub(state);
    sub->show();
    EXPECT_EQ(state.ritardoSub, 0.0);
    EXPECT_EQ(sub->LoadedTime->text(), kNessunRitardo);
}

TEST_F(SubPage, ArcFillsColumnsAndMarkers)
{
    // Picture2 opens the arc calculator, with the count taken from the venue's five subwoofers.
    // Columns beyond that count show --.
    sub->Picture2->clicked();
    EXPECT_FALSE(sub->FrameSUBARRAY->isHidden());
    EXPECT_FALSE(sub->FrontArrayPICT->isHidden());
    EXPECT_EQ(sub->SUBNUM->currentText(), QStringLiteral("5"));
    EXPECT_EQ(sub->DelayT[1]->text(), QStringLiteral("1.46"));
    EXPECT_EQ(sub->DelayT[2]->text(), QStringLiteral("2.92"));
    EXPECT_EQ(sub->DIST[3]->text(), QStringLiteral("--"));
    EXPECT_TRUE(sub->ShapeDZERO->isVisibleTo(sub.get()));
    EXPECT_TRUE(sub->ShapeDSx[1]->isVisibleTo(sub.get()));
    EXPECT_FALSE(sub->ShapeDSx[2]->isVisibleTo(sub.get()));

    // With 12 subwoofers the centre marker hides. The Label15 captions around 6 appear at indices
    // 0 and 3 only.
    sceglie(sub->SUBNUM, QStringLiteral("12"));
    EXPECT_FALSE(sub->ShapeDZERO->isVisibleTo(sub.get()));
    EXPECT_TRUE(sub->ShapePdx[4]->isVisibleTo(sub.get()));
    EXPECT_TRUE(sub->Label15[0]->isVisibleTo(sub.get()));
    EXPECT_EQ(sub->Label15[0]->text(), QStringLiteral("... 6"));
    EXPECT_EQ(sub->Label15[3]->text(), QStringLiteral("6 ..."));
    EXPECT_FALSE(sub->Label15[1]->isVisibleTo(sub.get()));

    sceglie(sub->SUBNUM, QStringLiteral("20"));
    EXPECT_EQ(sub->DelayT[9]->text(), QStringLiteral("13.14"));
    EXPECT_EQ(sub->Label15[0]->text(), QStringLiteral("... 10"));

    // Keys never change a list.
    QTest::keyClicks(sub->SUBNUM, QStringLiteral("3"));
    EXPECT_EQ(sub->SUBNUM->currentText(), QStringLiteral("20"));

    sub->FrontArrayPICT->clicked();
    EXPECT_TRUE(sub->FrameSUBARRAY->isHidden());
    // Opening again starts from the venue's count and 80 Hz.
    sceglie(sub->CROSSFreq, QStringLiteral("110"));
    sub->Picture2->clicked();
    EXPECT_EQ(sub->SUBNUM->currentText(), QStringLiteral("5"));
    EXPECT_EQ(sub->CROSSFreq->currentText(), QStringLiteral("80"));
    EXPECT_FALSE(sub->Label15[0]->isVisibleTo(sub.get()));
}

TEST_F(SubPage, ArcInputsKeepTheirLastAcceptedText)
{
    sub->Picture2->clicked();
    // A leading 0 is refused as soon as it is typed, without Enter. The field is left empty.
    digita(sub->Temp, QStringLiteral("0"), false);
    EXPECT_EQ(recorder.texts(), QStringList{kZeroNonAmmesso});
    EXPECT_TRUE(sub->Temp->text().isEmpty());

    struct Case {
        QLineEdit *campo;
        const char *testo;
        const char *atteso;
        const char *messaggio;
    };
    // Each row is typed in order. A refused value brings back the last accepted text. Temperature
    // must lie in 0 to 50 and the angle in 0 to 180. ".." and empty text are refused with no
    // message.
    const Case cases[] = {
        {sub->Temp, ".5", ".5", ""},
        {sub->Temp, "50.5", ".5", "Max temp is 50°C !"},
        {sub->Temp, ".0", ".5", "Min temp is 0°C !"},
        {sub->Temp, "..", ".5", ""},
        {sub->Temp, "", ".5", ""},
        {sub->OpenAngle, "90", "90", ""},
        {sub->OpenAngle, "181", "90", "Max opening angle 180°!"},
        {sub->OpenAngle, ".0", "90", "Max opening angle must be >=0 !"},
    };
    for (const Case &c : cases) {
        recorder.clear();
        digita(c.campo, QString::fromLatin1(c.testo));
        EXPECT_EQ(c.campo->text(), QString::fromLatin1(c.atteso)) << c.testo;
        // The messages contain a degree sign, so they are read as UTF-8.
        EXPECT_EQ(recorder.texts().join(QString()), QString::fromUtf8(c.messaggio)) << c.testo;
    }
    // 4 subwoofers at 90 degrees (temperature back to 25).
    digita(sub->Temp, QStringLiteral("25"));
    sceglie(sub->SUBNUM, QStringLiteral("4"));
    // With 25 degrees and 4 subwoofers at a 90-degree opening, the first delay is 2.63 and only
    // the first left marker shows.
    EXPECT_EQ(sub->DelayT[1]->text(), QStringLiteral("2.63"));
    EXPECT_TRUE(sub->ShapePsx[1]->isVisibleTo(sub.get()));
    EXPECT_FALSE(sub->ShapePsx[2]->isVisibleTo(sub.get()));
}

TEST_F(SubPage, ALeadingZeroIsRefusedAndTheFieldStaysEmpty)
{
    // The message box takes the focus from the field, as on screen; the
    // field the user is typing in is not being left.
    sub->Picture2->clicked();
    // The window must be active for setFocus to actually give the field focus.
    QApplication::setActiveWindow(sub.get());
    // Pairs each field with the IngressiSub member that must end up holding its accepted text.
    const std::pair<QLineEdit *, QString IngressiSub::*> campi[] = {{sub->Temp, &IngressiSub::temperatura},
                                                                     {sub->OpenAngle, &IngressiSub::apertura}};
    for (const auto &[campo, membro] : campi) {
        SCOPED_TRACE(campo->objectName().toStdString());
        campo->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(campo->hasFocus());
        campo->clear();
        // Records message box texts and takes focus the way a shown box does, so the field loses
        // focus while the user is still typing.
        test::BoxTakesFocus box;
        QTest::keyClick(campo, '0');
        EXPECT_EQ(box.texts(), QStringList{kZeroNonAmmesso});
        EXPECT_TRUE(campo->text().isEmpty());
        // What is typed next is the value.
        QTest::keyClicks(campo, QStringLiteral("30"));
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_EQ(campo->text(), QStringLiteral("30"));
        EXPECT_EQ(state.ingressiSub.*membro, QStringLiteral("30"));
        // Entering 30 raises no further message.
        EXPECT_EQ(box.texts().size(), 1);
    }
}

TEST_F(SubPage, PrintButtonPutsThePageOnOnePageAsTextAndLinesInAFileOfItsOwn)
{
    // The test reads the PDF the print writes, so it is skipped where a system printer is
    // installed.
    if (hasSystemPrinter())
        GTEST_SKIP() << "a system printer is installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setPrinterPdfPath(dir.filePath("sub.pdf"));
    recorder.clear();
    sub->Command4->click();
    // The second print goes to a file of its own with " (2)" added instead of overwriting the
    // first. That file must hold one page with "SUB TYPE:" as text.
    sub->Command4->click();
    ASSERT_EQ(recorder.texts().size(), 2);
    EXPECT_TRUE(recorder.texts()[0].endsWith("sub.pdf")) << recorder.texts()[0].toStdString();
    EXPECT_TRUE(recorder.texts()[1].endsWith("sub (2).pdf")) << recorder.texts()[1].toStdString();
    test::expectOneVectorPage(dir.filePath("sub (2).pdf"), QStringLiteral("SUB TYPE:"));
}

} // namespace
} // namespace qlx
