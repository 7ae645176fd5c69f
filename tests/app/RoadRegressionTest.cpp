// Roads that once led to a design the venue page refuses typed, or to a
// page showing what a fresh window does not show for the same design; each
// is kept as a fixed row and checked as the random roads are (RoadCheck.h).
#include "RoadCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::test;

namespace {

struct NamedRoad {
    const char *name;
    const char *road;
};

const NamedRoad kRoads[] = {
    // Plain roads through every page, the SUB page and the preview: a window
    // that went there shows what a fresh one shows.
    {"PlainStackWithSubwoofers",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; pick ComboSubModel KAR709-AS; pick ComboSubNumber 2"},
    {"PlainLongArrayInFeet", "feet: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 18; type TextFL_lenght 120 enter"},
    {"PlainWalkBeforeTheChecks",
     "metres: pick ComboArrayModel MZR502-A; pick ComboArrayNumber 6; page ARRAY; page MECHANICS; page PROCESSOR; "
     "page SPL; page REPORT; preview"},
    {"PlainManualHeightWithFreeSubwoofersInFeet",
     "feet: tick SuspFLG_Manual; type TEXT_manualH 40 enter; pick ComboSubModel KAB408-A; pick ComboSubNumber 3"},
    // A box typed and left unconfirmed is checked as the next page opens:
    // its refusal is the typing's, at the road's end or inside it.
    {"RefusedTypingLeftForTheWalk", "metres: type TextMT_H 46 none"},
    {"RefusedTypingLeftForAPage", "metres: type TextMT_H 46 none; page ARRAY; page MECHANICS"},
    // The preview stays open under the logo: a change made there is
    // checked with the preview open in the fresh window too.
    {"ChangeUnderThePreviewLeftOpen",
     "metres: page ARRAY; page MECHANICS; page PROCESSOR; page SPL; page REPORT; preview; logo; "
     "type TextMT_H 1.6 enter"},
    // Few boxes hung low: neither the count nor the height is taken
    // alone under the model's defaults.
    {"FewBoxesHungLowAfterAModelChange",
     "metres: type TextMS_P 4 enter; pick ComboArrayModel MZR502-A; pick ComboArrayNumber 2"},
    // An end cut to a balcony's end, and then a floor's Enter in the fresh
    // window reading it back from its box: the same cut, the same warning.
    {"EndCutToABalconyEndReadBackInFeet", "feet: tick FlagPlane2; tick SubFLG_outD; type TextPL2_DIST 26.1 enter"},
    // Two pick points ticked, then a model that offers one: the KAR705-A's
    // pins are drawn for the one the design keeps.
    {"Kar705PinsAfterTwoPickPointsOfAStack",
     "metres: page ARRAY; tick ArrayFlg_2P; page GEOMETRY; tick ArrayFLG_STACK; pick ComboArrayModel KAR705-A"},
    {"PreviewLeftOpenAfterAnotherBegin",
     "metres: pick ComboArrayModel KAR705-A; page ARRAY; logo; type TextMS_P 5 enter; page MECHANICS; "
     "page PROCESSOR; page SPL; page REPORT; preview; logo; type TextCOV_begin 7.67 enter"},
    // Values that typing refuses, reached by another road.
    {"AutoHeightSearchLowersBelowTheCount", "metres: type TextFL_height 28 enter"},
    {"AutoHeightSearchLowersBelowTheCountOfAStack",
     "metres: pick ComboArrayModel KAR701-A; type TextFL_height 27.51 tab; pick ComboArrayNumber 3; "
     "tick ArrayFLG_STACK"},
    {"AutoHeightHiddenUnderManual",
     "metres: type TextMS_P 4 enter; tick SuspFLG_Manual; type TEXT_manualH 20 enter; pick ComboArrayNumber 16; "
     "tick SuspFLG_Auto"},
    {"AutoHeightOfAHigherFloorHiddenUnderManual",
     "metres: pick ComboArrayModel KAR705-A; type TextFL_height 17 enter; type TextMS_P 23 enter; tick SuspFLG_Manual; "
     "type TextFL_height 1.7 enter"},
    {"ManualHeightHiddenInAFile", "metres: save; edit 28 3; open"},
    {"CountTheModelDoesNotOfferInAFile", "metres: save; edit 30 17; open"},
    {"CountPastEveryHeightInAFile", "metres: save; edit 30 33; open"},
    // A count of one the coverage refuses: the refused run must not leave it
    // on show for a later capture of the same Open to take in again.
    {"CountOfOneTooLowForTheCoverageInAFile",
     "feet: pick ComboArrayModel MZR502-A; tick ArrayFLG_STACK; type TextCOV_end 34.04 enter; tick ArrayFLG_SUSP; "
     "save; edit 30 1; open"},
    // A flown array stands on no stage, whatever angle the file keeps for a stack.
    {"StageAngleOfAFlownDesignInAFile", "metres: save; edit 71 7; open"},
    {"StackedAlwaysFlownModelInAFile", "metres: pick ComboArrayModel KAR705-A; save; edit 23 1; open"},
    // A count the coverage check refuses once opened: the last design's
    // count must not come back under the file's on show.
    {"CountTheCoverageRefusesInAFile",
     "metres: tick SuspFLG_Manual; pick ComboArrayNumber 12; save; type TextFL_height 4 esc; edit 30 3; open; "
     "type TEXT_manualH 3.01 enter; pick ComboArrayNumber 11"},
    {"BalconyTheFloorCutsInAFile", "metres: save; edit 3 14; edit 4 1.8; edit 6 1; edit 12 30; edit 11 3.3; open"},
    // A plane raised over a floor raised after it: switched on under the
    // design's floor, its start-up boxes would meet the floor's rise.
    {"BalconyRaisedBeforeTheFloor",
     "metres: tick FlagPlane1; type TextPL1_ELEV 13 enter; type TextFL_height 10 enter"},
    {"SecondBalconyRaisedBeforeTheFloorInFeet",
     "feet: tick FlagPlane2; type TextPL2_ELEV 79.46 enter; type TextFL_height 100 enter"},
    // A plane switched off keeps a start height that the array of the
    // design, with the plane on, cannot cover.
    {"BalconyOffKeepsAHeightTheArrayCannotCover",
     "metres: save; edit 11 3.3; open; tick SuspFLG_Manual; logo; pick ComboArrayNumber 4; "
     "type TEXT_manualH 14.45 tab"},
    {"BeginMovedBelowItsRangeByTheStackTilt", "metres: tick ArrayFLG_STACK; type TextFL_height 40.9 enter"},
    {"BeginMovedBelowItsRangeByTheStackTiltInFeet",
     "feet: tick ArrayFLG_STACK; type TextSP_H1 6 enter; type TextFL_height 56.37 esc"},
    // An end near the floor's end typed again lengthens the floor; on a
    // sloped floor a stack's tilt would then move the begin past that end.
    {"EndNearAStackFloorTypedAgain",
     "metres: pick ComboArrayModel MZR502-A; tick ArrayFLG_SUSP; type TextFL_height 6 enter; type TextFL_lenght 27 enter"},
    {"BeginPastTheEndAfterTheInstallationSwitch",
     "metres: pick ComboArrayModel KAR701-A; type TextFL_height 20.7 tab; type TextCOV_end 8.1 enter; logo; "
     "tick ArrayFLG_SUSP"},
    {"RefusedPlaneHeightMovesTheFarPoint", "metres: tick FlagPlane2; type TextPL2_height 125 enter"},
    // The stack's tilt moves the begin past 45 m, the start-up end: the end
    // is refused and put past the begin, where the box takes it again.
    {"BeginMovedPastTheStartUpEndByTheStackTilt",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; type TextSP_H1 0 enter; "
     "pick ComboTextStageAngle 7; type TextFL_height 1.8 enter"},
    // The same after an Open, which leaves the begin the wider range a
    // floor typed gives it: the fresh window is given that range too.
    {"BeginMovedPastTheStartUpEndAfterOpen",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; type TextSP_H1 0 tab; save; edit 71 7; open; "
     "type TextFL_height 1.8 enter"},
    // A count the aiming refuses for the coverage, which typing puts back:
    // from a file it takes the model's default.
    {"CountTooFewForTheCoverageInAFile",
     "metres: pick ComboArrayModel MZR502-A; pick ComboArrayNumber 3; save; edit 6 1; edit 12 5; open"},
    // A plane typed after a Begin: the six cabinets' coverage check refuses
    // it, and the refusal puts the plane back, not an older change.
    {"PlaneRefusedByTheCoverageCheckAfterABegin",
     "metres: type TextCOV_begin 3 enter; tick FlagPlane2; type TextPL2_DIST 5 enter; type TextPL2_lenght 2 enter"},
    {"PlaneLengthRefusedByTheCoverageCheckInFeet",
     "feet: pick ComboArrayModel MZR502-A; tick FlagPlane2; pick ComboArrayNumber 5; type TextPL2_ELEV 65 enter; "
     "type TextPL2_lenght 16.45 enter"},
    {"UnconfirmedBoxCheckedAfterTheNextPageIsWorkedOut",
     "metres: tick FlagPlane1; type TextPL1_lenght 3.26 enter; type TextPL1_ELEV 0.17 enter; "
     "type TextPL1_DIST 15 none"},
    // Designs a user reaches by a road other than typing each box once:
    // the fresh window is given them by such a road.
    {"BeginPastAPlaneInAFile", "metres: save; edit 12 2; edit 20 12; open"},
    {"BeginMovedPastThePlanesByTheStackTilt",
     "metres: type TextFL_height 12.79 enter; tick ArrayFLG_SUSP; pick ComboTextStageAngle 2"},
    {"FloorLengthenedByAnEndOnAPlaneInFeet",
     "feet: tick FlagPlane2; type TextFL_lenght 42 enter; type TextCOV_end 169.88 enter"},
    {"EndOnAPlanePastTheFloorBeforeATick",
     "feet: tick FlagPlane2; type TextFL_lenght 42 enter; type TextCOV_end 169.88 enter; tick SubFLG_inD"},
    // Designs a user reaches in an order of their own: an End typed under a
    // longer floor, then the floor shortened; a plane switched off whose
    // distance a Begin pushed, the Begin typed back after.
    {"EndTypedBeforeTheFloorWasShortened",
     "metres: pick ComboArrayModel KAR701-A; type TextCOV_begin 8.49 enter; type TextFL_height 2 enter; "
     "type TextMS_P 6.8 enter; type TextCOV_end 22 enter; type TextFL_lenght 23.11 enter"},
    {"StageHeightTypedUnderTheFreeSubwoofers",
     "feet: tick ArrayFLG_SUSP; pick ComboSubModel KAB408-A; type TextSP_H1 0.2 enter"},
    {"PlaneSwitchedOffPushedByABeginTypedBack",
     "metres: type TextFL_height 3 enter; type TextCOV_begin 42.7 enter; save; edit 22 0; open; "
     "type TextMS_P 32 esc; type TextCOV_begin 38.48 enter; tick SuspFLG_Auto"},
    // Pages showing another design.
    {"MechanicsAfterTheLogo", "metres: page ARRAY; page MECHANICS; logo; tick FLOORFlgSeated; page PROCESSOR; page MECHANICS"},
    {"PreviewVerdictAfterTheLogoAndAModelChange",
     "metres: pick ComboArrayNumber 8; type TextMS_P 12 enter; type TextCOV_end 40 enter; type TextCOV_begin 8 enter; "
     "page ARRAY; page MECHANICS; page PROCESSOR; logo; pick ComboArrayModel MZR502-A; pick ComboArrayNumber 8; "
     "type TextMS_P 14.7 enter; type TextFL_lenght 61 enter; type TextCOV_end 29 enter; type TextCOV_begin 3 enter; "
     "page MECHANICS"},
    {"PreviewLinkLoadsAfterTheLogo", "feet: page ARRAY; logo; pick ComboArrayNumber 7"},
    {"PreviewStackMassAfterTheLogo", "metres: tick ArrayFLG_STACK; page ARRAY; logo; pick ComboArrayNumber 2"},
    {"StackSplaysOnAFlownDesignAfterTheLogo", "metres: tick ArrayFLG_STACK; page PROCESSOR; logo; tick ArrayFLG_SUSP"},
    {"HeightModeSwitchKeepsTheOtherModesDesign",
     "metres: tick SuspFLG_Manual; type TEXT_manualH 15 enter; tick SuspFLG_Auto"},
    {"ManualHeightTickedUnderADesignThatCannotBeAimed",
     "metres: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 20; tick SuspFLG_Manual"},
    {"FlownWarningStaysOnTheStack",
     "metres: pick ComboArrayNumber 8; type TextMS_P 12 enter; type TextCOV_end 40 enter; type TextCOV_begin 8 enter; "
     "page ARRAY; tick ArrayFlgREAR; page GEOMETRY; tick ArrayFLG_STACK; pick ComboArrayNumber 4"},
    {"PagesAfterTheLogoPastAWarning",
     "feet: tick SuspFLG_Auto; page ARRAY; page MECHANICS; page PROCESSOR; logo; type TEXT_manualH 92.4 enter"},
    {"PinWarningOfTheLastDesign",
     "metres: pick ComboArrayModel KAR705-A; type TextCOV_end 25.06 tab; page ARRAY; logo; pick ComboArrayNumber 20"},
    {"AimingAfterNew", "metres: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 20; new"},
    {"AimingAfterAnUnreachableTarget",
     "metres: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 20; pick ComboArrayNumber 5"},
    {"EndAdjustedToAPlaneBeforeTheHeightSearch",
     "metres: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 20; tick FlagPlane1; type TextPL1_ELEV 0.5 enter; "
     "type TextPL1_height 21 enter; pick ComboArrayNumber 13"},
    {"TheatreEndAimedThroughTheHeightSearch",
     "metres: tick FlagPlane1; tick Check_theater; pick ComboArrayModel KAR705-A; pick ComboArrayNumber 17"},
    {"TargetJudgedAtTheEndAPlaneCuts",
     "metres: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 14; tick FlagPlane1; type TextPL1_DIST 5 enter; "
     "pick ComboArrayNumber 9"},
    {"StackTiltTakesAnEndTheFloorHolds",
     "metres: tick ArrayFLG_STACK; type TextFL_lenght 23 enter; type TextCOV_end 9.9 enter; type TextSP_H1 4 enter"},
    // The tilt moves the begin into the floor's last metres, where no end
    // past it keeps the floor as its Enter would: the end is put where the
    // tilt, run again, leaves the begin before it.
    {"StackTiltMovesTheBeginNearTheFloorsEndInAFile",
     "metres: tick ArrayFLG_STACK; type TextFL_lenght 1e3 enter; type TextCOV_end 9.9 tab; tick FLOORFlgSeated; "
     "page ARRAY; logo; type TextSP_H1 0.5 none; page GEOMETRY; save; edit 72 4; open"},
    // Planes not in use lie past a begin the tilt moved, as past a typed
    // one; the begin stays within the start-up range it was moved in.
    {"StackTiltMovesTheBeginWithinTheStartUpRange",
     "feet: pick ComboArrayModel MZR502-A; tick ArrayFLG_STACK; type TextFL_height 30.76 tab; pick ComboSubN 2"},
    {"StackTiltMovesTheBeginPastPlanesBeforeAHigherStage",
     "feet: pick ComboArrayModel MZR502-A; tick ArrayFLG_STACK; type TextFL_height 30.76 tab; type TextSP_H1 12.47 enter"},
    {"BeginMovedByTheStackTiltInAnOpenedFile",
     "metres: pick ComboArrayModel MZR502-A; tick ArrayFLG_STACK; save; edit 3 13; edit 21 13; edit 72 4; open"},
    {"VenuePageLeftUnderTheMechanicsSheet",
     "feet: pick ComboArrayModel KAR705-A; pick ComboArrayModel MZR502-A; tick SuspFLG_Auto; tick SuspFLG_Auto; "
     "page ARRAY; logo; type TextCOV_end 26.3 enter"},
    {"BannerAfterOpen",
     "metres: type TextFL_height 26.3 enter; pick ComboArrayModel KAR705-A; type TextMS_P 16.7 tab; "
     "pick ComboArrayNumber 20; save; open"},
    // Leftovers of the last design.
    {"SubwooferListAfterNew", "metres: pick ComboArrayModel KAR701-A; new"},
    {"SubButtonAfterNewOfAComputedDesignWithFreeSubwoofers",
     "metres: pick ComboSubModel KAB409-A; type TextFL_height 0.69 tab; new"},
    // A flown subwoofer and the cabinet count picked after it.
    {"ReportAfterAFlownSubwooferRefusedForOneCabinet",
     "feet: pick ComboArrayModel KAR701-A; pick ComboSubModel2 KAR709-AS; pick ComboArrayNumber 1"},
    {"FlownSubwooferCountsOfMoreCabinets",
     "metres: pick ComboArrayModel KAR701-A; pick ComboSubModel2 KAR709-AS; pick ComboArrayNumber 10"},
    {"FlownSubwooferCountsOfFewerCabinets",
     "metres: pick ComboArrayModel KAR701-A; pick ComboArrayNumber 10; pick ComboSubModel2 KAR709-AS; "
     "pick ComboArrayNumber 3"},
    // A stack's chain and SPL plot start from the suspension heights its
    // boxes hold, not from the last flown design's: those of a file, and
    // the start-up height put back for one the file's height the box refuses.
    {"StackSuspensionHeightOfAFile", "metres: tick ArrayFLG_SUSP; save; edit 26 4; open"},
    {"StackSuspensionHeightRefusedInAFileInFeet",
     "feet: type TextMS_P 13.23 enter; tick ArrayFLG_SUSP; save; edit 26 2; open"},
    {"StackedSubwooferCountList",
     "metres: pick ComboArrayModel KAR701-A; pick ComboSubModel2 KAR709-AS; tick ArrayFLG_STACK"},
    {"RedBeginAfterAModelChange",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; type TextSP_H1 3.3 enter; "
     "pick ComboArrayModel MZR502-A"},
    {"PickLoadBoxesOfAStackAfterAFlownDesign",
     "metres: tick ArrayFLG_STACK; tick ArrayFLG_STACK; page ARRAY; page GEOMETRY; tick ArrayFLG_STACK"},
    {"GridMarkerAfterTheSuspendedBox", "metres: tick ArrayFLG_SUSP"},
    {"HoleMarkersOfAnEarlierModelUnderTheKAR705A",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; tick ArrayFLG_STACK; page ARRAY; logo; "
     "pick ComboArrayModel KAR705-A; page GEOMETRY"},
    {"FlybarPositionCaptionOfTheKAR705AOnAStack",
     "metres: pick ComboArrayModel KAR705-A; page ARRAY; page GEOMETRY; pick ComboArrayModel KAR701-A; "
     "tick ArrayFLG_STACK"},
    {"FlybarHoleMarksOfTheLastModelUnderTheKar705",
     "metres: pick ComboArrayModel MZR502-A; page ARRAY; page GEOMETRY; pick ComboArrayModel KAR705-A"},
    {"ReportSubwooferStripAfterOpen", "metres: save; open"},
    {"PlaneBoxColourAfterOpen", "metres: save; edit 11 3.3; open"},
    {"SubwooferCountListOfTheLastStackAfterOpen",
     "metres: tick ArrayFLG_STACK; save; pick ComboSubModel2 KAB406-A; page ARRAY; page MECHANICS; page ARRAY; "
     "page GEOMETRY; open"},
    // The Report page's grid, filled when the SPL page opened, after a
    // design changed behind the logo: another count, then the same count
    // with other splays.
    {"ReportGridOfAnotherCountAfterTheLogo",
     "metres: page ARRAY; page MECHANICS; page PROCESSOR; page SPL; logo; pick ComboArrayNumber 8"},
    {"ReportGridSplaysAfterTheLogo",
     "metres: tick ArrayFLG_STACK; page ARRAY; page MECHANICS; page PROCESSOR; page SPL; logo; "
     "type TextFL_height 20.8 enter"},
    // The preview opened from the Report page left under the logo prints
    // the throws' corrections of the count now.
    {"PreviewCorrectionsOfAnotherCountAfterTheLogo",
     "metres: pick ComboArrayModel KAR701-A; page ARRAY; page PROCESSOR; page SPL; page REPORT; logo; "
     "pick ComboArrayNumber 11"},
    // A design whose warning shuts the array page, given from the venue
    // page over a page past it: the user walked there first.
    {"WarningDesignGivenOverTheReportPage",
     "metres: type TextMS_P 5.59 tab; page ARRAY; page MECHANICS; page PROCESSOR; page SPL; page REPORT; logo; "
     "type TextFL_height 20.1 enter"},
    // The flybar's REAR ticked before the count: the venue's pin test ran
    // with it, and its warning shuts the array page.
    {"RearFlybarTickedBeforeTheCount",
     "metres: type TextCOV_end 13.2 enter; page ARRAY; tick ArrayFlgFRONT; page GEOMETRY; pick ComboArrayNumber 13"},
    // A plane switched on and raised before a floor that covers its start-up place.
    {"PlaneRaisedBeforeTheFloor", "metres: tick FlagPlane1; type TextPL1_ELEV 22.1 tab; type TextFL_height 3.96 enter"},
    // A text left unchecked in its box: the walk's first switch checks and refuses it.
    {"BeginLeftUncheckedPastTheEnd", "metres: type TextCOV_begin 76 none"},
    // A count the coverage check refuses: its notes, the arrow they show and
    // the autosplay hint joined again by the restored design's rerun.
    {"CountRefusedUnderAPlane", "metres: pick ComboArrayModel KAR705-A; logo; tick FlagPlane2; pick ComboArrayNumber 4"},
    // A stacked MZR502-A pair short of its target: its notice comes with
    // every run of the design, and each box takes its own text again.
    {"StackedSpiralPairShortOfItsTarget",
     "metres: pick ComboArrayModel MZR502-A; tick ArrayFLG_STACK; type TextFL_height 13 enter; "
     "tick FLOORFlgStanding; type TextSP_H1 2 enter; tick FLOORFlgSeated; type TextFL_height 3.58 enter; "
     "pick ComboArrayNumber 2"},
    // A stack's tilt at its limit that leaves the begin where it was shows
    // it whole, never rounded up onto the end.
    {"StackTiltKeepsTheBeginShownBeforeTheEnd",
     "metres: tick ArrayFLG_STACK; pick ComboArrayModel MZR502-A; type TextFL_height 2 enter; "
     "type TextFL_lenght 1e3 enter; type TextCOV_begin 12.8 enter"},
    // A stack's tilt landing the begin where no end on the floor lies past
    // it: the height that took it there is refused and put back.
    {"StackTiltPastEveryEndPutsTheChangeBack",
     "feet: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; type TextSP_H1 0.71 enter; "
     "pick ComboSubModel2 KAR709-AS; type TextFL_lenght 63.5 enter; type TextFL_height 20.8 tab"},
    // A hand-edited file whose two installation boxes disagree: its count
    // and heights are judged for the installation the page lays out.
    {"OpenedFileWithBothInstallationBoxesClearJudgedFlown",
     "feet: type TextMS_P 13 enter; pick ComboArrayModel MZR502-A; save; edit 30 99; edit 22 0; open"},
    // A begin past the planes' reach pushes the planes past it; the saved
    // file reads them back.
    {"BeginPastThePlanesReachReadBackFromItsFile",
     "metres: type TextFL_lenght 144.2 enter; type TextCOV_end 120 esc; type TextCOV_begin 85.2 tab"},
    // A stack made unsafe behind the logo after the processor page let it
    // through goes no further than the processor page would let it: not to
    // the SPL page, nor the Report page's preview.
    {"UnsafeStackAfterTheLogoStopsBeforeTheSplPage",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; pick ComboSubModel2 KAR709-AS; page PROCESSOR; "
     "logo; pick ComboSubN 3"},
    {"UnsafeStackAfterTheLogoKeepsThePreviewShut",
     "metres: pick ComboArrayModel KAR701-A; tick ArrayFLG_STACK; pick ComboSubModel2 KAR709-AS; page PROCESSOR; "
     "page SPL; page REPORT; logo; pick ComboSubN 3"},
    {"TiltedStageAfterTheLogoStopsBeforeTheSplPage",
     "metres: tick ArrayFLG_STACK; page PROCESSOR; logo; pick ComboTextStageAngle 13"},
    {"SplPageOfTheLastModelAfterTheLogo",
     "metres: page ARRAY; page MECHANICS; page PROCESSOR; page SPL; logo; pick ComboArrayModel MZR502-A; "
     "page PROCESSOR; page SPL"},
    // A plane switched on before the begin with the stack's tilt still at 0:
    // the tilt that then moves the begin past it leaves the plane where it
    // is (it pushes along only a plane that is off).
    {"PlaneBeforeABeginTheStackTiltMoved",
     "feet: tick FlagPlane2; type TextPL2_DIST 18.96 enter; tick ArrayFLG_SUSP; pick ComboTextStageAngle 9"},
    {"PlaneBeforeABeginTheStackTiltMovedThenFlown",
     "metres: pick ComboArrayModel MZR502-A; tick ArrayFLG_STACK; tick FlagPlane1; type TextPL1_DIST 5.6 enter; "
     "pick ComboTextStageAngle -11; tick ArrayFLG_SUSP"},
    // A stack keeps the MAX Susp.Point taken flown over a lower floor, where
    // its pin fitted; the floor raised under the stack leaves it be.
    {"StackKeepsTheSuspPointTakenOverALowerFloor",
     "metres: pick ComboArrayModel MZR502-A; type TextFL_height 22.43 tab; logo; type TextMS_P 27 enter; "
     "tick ArrayFLG_STACK; type TextFL_height 25.89 esc"},
    // A file's plane not in use keeps a distance that, typed, cuts the end
    // short; the count picked under the start-up height, lowered by the
    // Auto H search, is read back as it was.
    {"CountFoundByTheSearchBesideAShortPlaneNotInUse",
     "metres: pick ComboArrayModel KAR705-A; pick ComboArrayNumber 19; save; edit 12 2; open"},
    // The flybar's pick hole moved to the other pair of pins since the
    // preview was last shown: the pair now under its patch shows no old pin.
    {"PreviewAgainAfterThePickHoleChangedItsPair",
     "metres: pick ComboArrayModel KAR705-A; page ARRAY; page MECHANICS; page PROCESSOR; page SPL; page REPORT; "
     "preview; logo; type TextMT_H 4.5 enter; tick SuspFLG_Auto"},
};

// A row by its name in a failure's title.
void PrintTo(const NamedRoad &r, std::ostream *os) { *os << r.name; }

class RoadRegression : public ::testing::TestWithParam<NamedRoad> {};

TEST_P(RoadRegression, EveryBoxTakesItsOwnTextAndEveryPageShowsWhatAFreshWindowShows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Road road = parseRoad(QLatin1String(GetParam().road));
    const RoadReport r = RoadCheck(dir.path()).run(road);
    EXPECT_TRUE(r.ok()) << describe(r, road).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadRegression, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<NamedRoad> &i) { return std::string(i.param.name); });

} // namespace
