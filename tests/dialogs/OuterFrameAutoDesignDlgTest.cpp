// The automatic-design options driven as a user: the controls of each method, the eight pitch
// steps, the refused choices with their messages and focus, what each method stores, stale
// catalogue entries dropped, and an OK without a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "calc/Enums.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "framework/ui/ListBox.h"
#include "tests/dialogs/OuterFrameFixture.h"

namespace {

using Dlg = COuterFrameAutoDesignDlg;

// Fixture for the automatic-design options dialog, built on the outer-frame page fixture so each
// test starts from its stored project and globals.
class AutoDesignDlgTest : public OuterFramePageTest {
protected:
    // Runs the options dialog with the given user script and returns the code it ended with; the
    // tests compare it with IDOK to prove the last click closed the dialog rather than being
    // refused.
    int RunOptions(std::function<void(CDialogDriver&, Dlg&)> script) { return Run<Dlg>(script); }
};

// Casts the control to a list box, so it must only be given the id of a multi-select list.
CListBox& List(CDialogDriver& d, int id) { return *static_cast<CListBox*>(d.Item(id)); }

// Collects the indices of the selected items in ascending order by asking each item in turn; for
// example, pitches 1.0 and 2.5 selected give {1, 4}.
std::vector<int> Selected(CDialogDriver& d, int id)
{
    std::vector<int> items;
    for (int i = 0; i < List(d, id).GetCount(); ++i)
        if (List(d, id).GetSel(i) > 0) items.push_back(i);
    return items;
}

}  // namespace

// Each method must show exactly its own controls: every id in `all` that is missing from the
// case's list must be hidden.
TEST_F(AutoDesignDlgTest, EachMethodShowsItsOwnControls)
{
    struct Case {
        int method;
        std::vector<int> shown;
    } cases[] = {
        {OuterFrameAutoMethod::PlatesOnly, {Dlg::IDC_PLATE_LIST}},
        {OuterFrameAutoMethod::RingsFixedSteel,
         {Dlg::IDC_PLATE_COMBO, Dlg::IDC_RING_COMBO, Dlg::IDC_PITCH_LIST, Dlg::IDC_RING_LABEL, Dlg::IDC_STEEL_LABEL,
          Dlg::IDC_PITCH_LABEL, Dlg::IDC_PITCH_UNIT}},
        {OuterFrameAutoMethod::RingsFixedPitch,
         {Dlg::IDC_PLATE_COMBO, Dlg::IDC_RING_LIST, Dlg::IDC_PITCH_COMBO, Dlg::IDC_RING_LABEL, Dlg::IDC_STEEL_LABEL,
          Dlg::IDC_PITCH_LABEL, Dlg::IDC_PITCH_UNIT}},
    };
    // All ten method-dependent controls, checked against each case so that a control shown by
    // mistake fails as well as one hidden by mistake.
    const int all[] = {Dlg::IDC_PLATE_COMBO, Dlg::IDC_PLATE_LIST, Dlg::IDC_RING_COMBO,  Dlg::IDC_RING_LIST,
                       Dlg::IDC_PITCH_COMBO, Dlg::IDC_PITCH_LIST, Dlg::IDC_RING_LABEL,  Dlg::IDC_STEEL_LABEL,
                       Dlg::IDC_PITCH_LABEL, Dlg::IDC_PITCH_UNIT};
    // The cases share one fixture run; only the stored method changes between them, and the dialog
    // reads it when it opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        g_OuterFrameAutoMethod = c.method;
        RunOptions([&](CDialogDriver& d, Dlg&) {
            for (int id : all) {
                const bool shown = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
                // The id is streamed so that a failure names the control; `!!` turns the BOOL into
                // a bool for the comparison.
                EXPECT_EQ(!!d.Item(id)->IsWindowVisible(), shown) << id;
            }
            // Switching the method by its radio shows the other set.
            d.Click(Dlg::IDC_LINER_ONLY);
            // Whatever method the dialog opened with, the liner-only radio shows the plate list
            // and hides the plate combo, including the plates-only case where nothing changes.
            EXPECT_TRUE(d.Item(Dlg::IDC_PLATE_LIST)->IsWindowVisible());
            EXPECT_FALSE(d.Item(Dlg::IDC_PLATE_COMBO)->IsWindowVisible());
            d.Close();
        });
    }
}

// The combo and the list both hold eight pitch steps, with index i standing for 0.5 × (i + 1) m:
// index 7 is 4.0.
TEST_F(AutoDesignDlgTest, PitchesRunFromHalfAMetreToFourWithHalfAMetreFirstWhenNoneIsStored)
{
    g_OuterFrameAutoMethod = OuterFrameAutoMethod::RingsFixedSteel;
    RunOptions([](CDialogDriver& d, Dlg&) {
        auto* combo = static_cast<CComboBox*>(d.Item(Dlg::IDC_PITCH_COMBO));
        ASSERT_EQ(combo->GetCount(), 8);
        ASSERT_EQ(List(d, Dlg::IDC_PITCH_LIST).GetCount(), 8);
        CString last;
        combo->GetLBText(7, last);
        EXPECT_EQ(last, "4.0");
        // With no stored pitch the first step, 0.5 m, is the one shown in the combo and selected
        // in the list.
        EXPECT_EQ(d.Text(Dlg::IDC_PITCH_COMBO), "0.5");
        EXPECT_EQ(Selected(d, Dlg::IDC_PITCH_LIST), std::vector<int>{0});
        d.Focus(Dlg::IDC_PITCH_LIST);
        // The hint follows the focused control; the list's hint adds the multiple-choice note that
        // the single-choice combo's hint lacks.
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.5 ～ 4.0 （複数選択）");
        d.Focus(Dlg::IDC_RING_COMBO);
        EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択");
        // The fixed-pitch radio brings up the pitch combo and the ring list, so their hints can
        // only be read after it.
        d.Click(Dlg::IDC_FIXED_PITCH);
        d.Focus(Dlg::IDC_PITCH_COMBO);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.5 ～ 4.0");
        d.Focus(Dlg::IDC_RING_LIST);
        EXPECT_EQ(HintOf(d), " 登録部材ﾃﾞｰﾀより選択 （複数選択）");
        d.Focus(Dlg::IDC_FIXED_RING);
        // Focus on a method radio shows what that method designs with, not an input range.
        EXPECT_EQ(HintOf(d), " 外枠に、ﾗｲﾅｰﾌﾟﾚｰﾄと補強ﾘﾝｸﾞを1部材ずつ用いて設計する");
        d.Close();
    });
}

// A refused OK leaves the dialog open, raises one exclamation box that starts with the common
// heading, moves the focus to the offending control and leaves the document unmodified.
TEST_F(AutoDesignDlgTest, RefusedChoicesNameTheirControl)
{
    struct Case {
        int radio;
        std::function<void(CDialogDriver&)> choose;
        const char* message;
        int focus;
    } cases[] = {
        {Dlg::IDC_FIXED_RING, [](CDialogDriver&) {}, "\"検討対象部材(ﾗｲﾅｰﾌﾟﾚｰﾄ)\" が未入力です。", Dlg::IDC_PLATE_COMBO},
        {Dlg::IDC_LINER_ONLY, [](CDialogDriver& d) { d.PickMany(Dlg::IDC_PLATE_LIST, {1}); },
         "\"検討対象部材(ﾗｲﾅｰﾌﾟﾚｰﾄ)\" は２部材以上設定してください。", Dlg::IDC_PLATE_LIST},
        {Dlg::IDC_FIXED_RING, [](CDialogDriver& d) { d.Pick(Dlg::IDC_PLATE_COMBO, 1); }, "\"検討対象部材(補強ﾘﾝｸﾞ)\" が未入力です。", Dlg::IDC_RING_COMBO},
        {Dlg::IDC_FIXED_RING,
         [](CDialogDriver& d) {
             d.Pick(Dlg::IDC_PLATE_COMBO, 1);
             d.Pick(Dlg::IDC_RING_COMBO, 1);
             // This leaves index 2 as the only pitch; the expected refusal shows that the
             // selection becomes just that pitch, which is fewer than the two the fixed-ring
             // method needs.
             d.PickMany(Dlg::IDC_PITCH_LIST, {2});
         },
         "\"検討ﾋﾟｯﾁ\" は２つ以上設定してください。", Dlg::IDC_PITCH_LIST},
        {Dlg::IDC_FIXED_PITCH, [](CDialogDriver& d) { d.Pick(Dlg::IDC_PLATE_COMBO, 1); d.PickMany(Dlg::IDC_RING_LIST, {1}); },
         "\"検討対象部材(補強ﾘﾝｸﾞ)\" は２部材以上設定してください。", Dlg::IDC_RING_LIST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // SetUp is repeated for every case so that the messages, focus and globals from the
        // previous case do not carry over.
        SetUp();
        g_AutoPlateCandidates[0] = -1;  // nothing chosen yet
        // The ring slot is cleared as well, so that the ring combo also opens empty and the third
        // case reaches its "not entered" message.
        g_AutoRingCandidates[0] = -1;
        int focus = 0;
        RunOptions([&](CDialogDriver& d, Dlg&) {
            d.Click(c.radio);
            c.choose(d);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            // The focus is read before Close, because closing the dialog moves it away.
            focus = FocusId();
            d.Close();
        });
        EXPECT_EQ(Messages(), std::vector<CString>{CString("不正な入力があります。\n") + c.message});
        EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
        EXPECT_EQ(focus, c.focus);
        EXPECT_FALSE(doc.IsModified());
    }
}

// The globals are first seeded with rings and a pitch from another method; after OK each candidate
// array, up to its count, must hold only what the chosen method uses.
TEST_F(AutoDesignDlgTest, EachMethodStoresOnlyItsOwnCandidates)
{
    struct Case {
        int radio;
        std::function<void(CDialogDriver&)> choose;
        std::vector<int> plates, rings;
        std::vector<double> pitches;
    } cases[] = {
        {Dlg::IDC_LINER_ONLY, [](CDialogDriver& d) { d.PickMany(Dlg::IDC_PLATE_LIST, {Plate32, Plate45, Plate70}); },
         {Plate32, Plate45, Plate70}, {}, {}},
        {Dlg::IDC_FIXED_RING,
         [](CDialogDriver& d) {
             d.Pick(Dlg::IDC_PLATE_COMBO, Plate40);
             d.Pick(Dlg::IDC_RING_COMBO, H150);
             // List indices 0, 5 and 7 are the steps 0.5, 3.0 and 4.0 m.
             d.PickMany(Dlg::IDC_PITCH_LIST, {0, 5, 7});
         },
         {Plate40}, {H150}, {0.5, 3.0, 4.0}},
        {Dlg::IDC_FIXED_PITCH,
         [](CDialogDriver& d) {
             d.Pick(Dlg::IDC_PLATE_COMBO, Plate27);
             d.PickMany(Dlg::IDC_RING_LIST, {H100, H125, H175});
             // Combo index 6 is the 3.5 m step.
             d.Pick(Dlg::IDC_PITCH_COMBO, 6);
         },
         {Plate27}, {H100, H125, H175}, {3.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        SetUp();
        // What another method left behind is replaced.
        g_AutoRingCandidateCount = 2;
        g_AutoRingCandidates[0] = H100;
        g_AutoRingCandidates[1] = H200;
        g_AutoPitchCandidateCount = 1;
        g_AutoPitchCandidates[0] = 1.5;
        EXPECT_EQ(RunOptions([&](CDialogDriver& d, Dlg&) {
                      d.Click(c.radio);
                      c.choose(d);
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_TRUE(Messages().empty());
        // The stored method is the radio's offset from the liner-only radio, so the three radio
        // ids must follow the method values in order and with a spacing of one.
        EXPECT_EQ(g_OuterFrameAutoMethod, c.radio - Dlg::IDC_LINER_ONLY);
        // Each stored array is compared only up to its count, so values past the count do not
        // matter here.
        EXPECT_EQ(std::vector<int>(g_AutoPlateCandidates, g_AutoPlateCandidates + g_AutoPlateCandidateCount), c.plates);
        EXPECT_EQ(std::vector<int>(g_AutoRingCandidates, g_AutoRingCandidates + g_AutoRingCandidateCount), c.rings);
        EXPECT_EQ(std::vector<double>(g_AutoPitchCandidates, g_AutoPitchCandidates + g_AutoPitchCandidateCount), c.pitches);
        // With no ring chosen the first slot is cleared too, not left at what the other method chose.
        EXPECT_EQ(g_AutoRingCandidates[0], c.rings.empty() ? -1 : c.rings[0]);
        EXPECT_TRUE(doc.IsModified());
        // Storing new options leaves every result stage marked valid.
        for (int s = 0; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], 1) << s;
    }
}

// On opening, the stored choices are selected, and an OK that changes nothing must neither store
// anything nor mark the document modified.
TEST_F(AutoDesignDlgTest, OpensWithTheStoredChoicesAndOkWithoutAChangeStoresNothing)
{
    g_OuterFrameAutoMethod = OuterFrameAutoMethod::RingsFixedSteel;
    g_AutoPlateCandidateCount = 1;
    g_AutoPlateCandidates[0] = Plate45;
    g_AutoRingCandidateCount = 1;
    g_AutoRingCandidates[0] = H125;
    g_AutoPitchCandidateCount = 2;
    g_AutoPitchCandidates[0] = 1.0;
    g_AutoPitchCandidates[1] = 2.5;
    RunOptions([](CDialogDriver& d, Dlg&) {
        EXPECT_EQ(d.Text(Dlg::IDC_PLATE_COMBO), "4.5");
        // The ring combo's selected index equals the stored ring value, so combo positions follow
        // the ring values.
        EXPECT_EQ(static_cast<CComboBox*>(d.Item(Dlg::IDC_RING_COMBO))->GetCurSel(), H125);
        // Pitch p selects list index 2p − 1: 1.0 gives 1 and 2.5 gives 4.
        EXPECT_EQ(Selected(d, Dlg::IDC_PITCH_LIST), (std::vector<int>{1, 4}));
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(doc.IsModified());
}

// A project stores its pitch candidates as they were saved: one far beyond int in half metres,
// below the first step or past the last, selects no step, while the others keep theirs.
TEST_F(AutoDesignDlgTest, StoredPitchesOffTheStepsSelectNone)
{
    g_OuterFrameAutoMethod = OuterFrameAutoMethod::RingsFixedSteel;
    g_AutoPlateCandidateCount = 1;
    g_AutoPlateCandidates[0] = Plate45;
    g_AutoRingCandidateCount = 1;
    g_AutoRingCandidates[0] = H125;
    // Only 1.5 lands on a step (index 2); 1e10 and 1e300 are far too large once counted in half
    // metres, −1e10 and 0.49 are below 0.5, and 4.5 is past 4.0.
    const double pitches[] = {1e10, -1e10, 0.49, 4.5, 1.5, 1e300};
    g_AutoPitchCandidateCount = 6;
    std::copy(std::begin(pitches), std::end(pitches), g_AutoPitchCandidates);
    RunOptions([](CDialogDriver& d, Dlg&) {
        EXPECT_EQ(Selected(d, Dlg::IDC_PITCH_LIST), (std::vector<int>{2}));
        d.Close();
    });
    // Stored values that match no step are dropped from the display without any message and
    // without marking the document modified.
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(doc.IsModified());
}

// A stored pitch off the half-metre steps (an earlier page took 1.2 m and showed it as "1.0") is
// shown unselected; OK refuses it, on the pitch control, while the method would design with it,
// and takes a pitch picked from the list. The plates-only method uses no pitch: its OK passes.
// The stored results stay valid throughout.
TEST_F(AutoDesignDlgTest, AStoredPitchOffTheStepsIsRefusedWhileTheMethodWouldUseIt)
{
    // Every refused case in this test produces this single message.
    const CString refusal = "不正な入力があります。\n\"検討ﾋﾟｯﾁ\" は一覧から選択してください。";
    struct Case {
        const char* name;
        int method;
        std::vector<double> stored;
        std::vector<int> shown;  // the steps selected on opening (the combo's one, or none)
        int focus;               // 0: OK passes untouched
        std::function<void(CDialogDriver&)> pick;
        std::vector<double> kept;
    } cases[] = {
        {"fixed pitch 1.2", OuterFrameAutoMethod::RingsFixedPitch, {1.2}, {}, Dlg::IDC_PITCH_COMBO,
         [](CDialogDriver& d) { d.Pick(Dlg::IDC_PITCH_COMBO, 1); }, {1.0}},
        {"fixed pitch 4.5", OuterFrameAutoMethod::RingsFixedPitch, {4.5}, {}, Dlg::IDC_PITCH_COMBO,
         [](CDialogDriver& d) { d.Pick(Dlg::IDC_PITCH_COMBO, 7); }, {4.0}},
        {"fixed pitch 1.5", OuterFrameAutoMethod::RingsFixedPitch, {1.5}, {2}, 0, nullptr, {1.5}},
        {"fixed steel, one pitch of three off the steps", OuterFrameAutoMethod::RingsFixedSteel, {1.0, 0.001, 2.0},
         {1, 3}, Dlg::IDC_PITCH_LIST, [](CDialogDriver& d) { d.PickMany(Dlg::IDC_PITCH_LIST, {1, 3}); }, {1.0, 2.0}},
        {"fixed steel 0.4999 and 4.0001", OuterFrameAutoMethod::RingsFixedSteel, {0.4999, 4.0001}, {},
         Dlg::IDC_PITCH_LIST, [](CDialogDriver& d) { d.PickMany(Dlg::IDC_PITCH_LIST, {0, 7}); }, {0.5, 4.0}},
        {"plates only", OuterFrameAutoMethod::PlatesOnly, {1.2}, {}, 0, nullptr, {1.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_OuterFrameAutoMethod = c.method;
        // The plates-only method needs at least two plates to pass its own check; the other
        // methods read one plate from the combo.
        g_AutoPlateCandidateCount = c.method == OuterFrameAutoMethod::PlatesOnly ? 2 : 1;
        g_AutoPlateCandidates[0] = Plate32;
        g_AutoPlateCandidates[1] = Plate45;
        // The fixed-pitch method takes its rings from the list, which needs at least two.
        g_AutoRingCandidateCount = c.method == OuterFrameAutoMethod::RingsFixedPitch ? 2 : 1;
        g_AutoRingCandidates[0] = H125;
        g_AutoRingCandidates[1] = H150;
        // The count is set from the case, and only that many pitches are copied into the stored
        // array.
        g_AutoPitchCandidateCount = static_cast<int>(c.stored.size());
        std::copy(c.stored.begin(), c.stored.end(), g_AutoPitchCandidates);
        int focus = 0;
        EXPECT_EQ(RunOptions([&](CDialogDriver& d, Dlg&) {
                      if (c.method == OuterFrameAutoMethod::RingsFixedPitch) {
                          EXPECT_EQ(static_cast<CComboBox*>(d.Item(Dlg::IDC_PITCH_COMBO))->GetCurSel(),
                                    c.shown.empty() ? -1 : c.shown[0]);
                      }
                      if (c.method == OuterFrameAutoMethod::RingsFixedSteel) {
                          EXPECT_EQ(Selected(d, Dlg::IDC_PITCH_LIST), c.shown);
                      }
                      // A nonzero focus means the first OK must be refused; the case's pick then
                      // replaces the off-step pitch, and the final OK must pass. With focus 0,
                      // `pick` is null and is never called.
                      if (c.focus) {
                          d.Click(IDOK);
                          EXPECT_FALSE(d.Ended());
                          focus = FocusId();
                          c.pick(d);
                      }
                      d.Click(IDOK);
                  }),
                  IDOK);
        // The focus stays 0 when no refusal happened, so this also checks that no refusal was
        // expected for the passing cases.
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(Messages(), c.focus ? std::vector<CString>{refusal} : std::vector<CString>{});
        // For example, stored {1.0, 0.001, 2.0} with list picks {1, 3} ends as {1.0, 2.0}, and the
        // untouched cases keep their stored pitches.
        EXPECT_EQ(std::vector<double>(g_AutoPitchCandidates, g_AutoPitchCandidates + g_AutoPitchCandidateCount), c.kept);
        for (int s = 0; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], 1) << s;
    }
}

// A project without pitch candidates opens with 0.5 m: for the plates-only method, which stores
// no pitch, that is no change of the project; for the fixed-pitch method the pitch it will
// design with is the 0.5 m shown, and OK stores it.
TEST_F(AutoDesignDlgTest, TheHalfMetreShownForNoStoredPitchIsAChangeOnlyWhereThePitchIsStored)
{
    struct Case {
        int method;
        bool modified;
        std::vector<double> pitches;
    } cases[] = {
        {OuterFrameAutoMethod::PlatesOnly, false, {}},
        {OuterFrameAutoMethod::RingsFixedPitch, true, {0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        SetUp();
        g_OuterFrameAutoMethod = c.method;
        g_AutoPlateCandidateCount = 2;
        g_AutoPlateCandidates[0] = Plate32;
        g_AutoPlateCandidates[1] = Plate45;
        g_AutoRingCandidateCount = 2;
        g_AutoRingCandidates[0] = H125;
        g_AutoRingCandidates[1] = H150;
        g_AutoPitchCandidateCount = 0;
        // The whole array is zeroed along with the count, so no earlier value could pass for a
        // stored pitch.
        std::fill(g_AutoPitchCandidates, g_AutoPitchCandidates + kMaxAutoPitchCandidates, 0.0);
        // The flag is cleared here so that only this dialog's OK can set it.
        doc.SetModifiedFlag(FALSE);
        EXPECT_EQ(RunOptions([](CDialogDriver& d, Dlg&) {
                      EXPECT_EQ(d.Text(Dlg::IDC_PITCH_COMBO), "0.5");
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_TRUE(Messages().empty());
        // The shown 0.5 m counts as a change only for the fixed-pitch method, which stores it as
        // {0.5}.
        EXPECT_EQ(!!doc.IsModified(), c.modified);
        EXPECT_EQ(std::vector<double>(g_AutoPitchCandidates, g_AutoPitchCandidates + g_AutoPitchCandidateCount), c.pitches);
    }
}

// A candidate the catalogue no longer holds is not offered, so it is neither counted by the
// checks nor passed to the design.
TEST_F(AutoDesignDlgTest, CandidatesTheCatalogueNoLongerHoldsAreDropped)
{
    g_OuterFrameAutoMethod = OuterFrameAutoMethod::PlatesOnly;
    g_AutoPlateCandidateCount = 2;
    g_AutoPlateCandidates[0] = Plate32;
    g_AutoPlateCandidates[1] = Plate70;
    // With the catalogue cut to five plates the test expects Plate70 to be dropped, leaving one
    // plate, as m_nPlateCount then shows.
    g_LinerPlateCount = 5;
    RunOptions([](CDialogDriver& d, Dlg& dlg) {
        EXPECT_EQ(dlg.m_nPlateCount, 1);
        EXPECT_EQ(Selected(d, Dlg::IDC_PLATE_LIST), std::vector<int>{Plate32});
        d.Click(IDOK);
        // The dialog stays open after its refused OK, because a single plate is fewer than the
        // plates-only method needs, so it has to be closed here.
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"検討対象部材(ﾗｲﾅｰﾌﾟﾚｰﾄ)\" は２部材以上設定してください。"});
    // After this run the dialog reports that the stored candidates are not loaded.
    EXPECT_FALSE(COuterFrameAutoDesignDlg::StoredCandidatesAreLoaded());
}

TEST_F(AutoDesignDlgTest, SpaceOnTheFirstPlateThenShiftEndChoosesThemAll)
{
    // The list opens on the stored plate; Ctrl+Home takes the focus to the first one alone.
    g_OuterFrameAutoMethod = OuterFrameAutoMethod::PlatesOnly;
    g_AutoPlateCandidateCount = 2;
    g_AutoPlateCandidates[0] = Plate40;
    g_AutoPlateCandidates[1] = Plate60;
    EXPECT_EQ(RunOptions([](CDialogDriver& d, Dlg&) {
                  d.Focus(Dlg::IDC_PLATE_LIST);
                  // The second argument of Key is Shift and the third is Ctrl; this is Ctrl+Home,
                  // which moves the focus to the first plate without selecting it.
                  d.Key(VK_HOME, FALSE, TRUE);
                  // Space selects the focused plate alone, dropping the stored Plate40 and
                  // Plate60; the expectation shows that Plate27 is the first item.
                  d.Key(VK_SPACE);
                  EXPECT_EQ(Selected(d, Dlg::IDC_PLATE_LIST), std::vector<int>{Plate27});
                  // Shift+End extends the selection from the first plate to the last one.
                  d.Key(VK_END, TRUE);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_TRUE(Messages().empty());
    // All seven plates are stored in list order.
    EXPECT_EQ(std::vector<int>(g_AutoPlateCandidates, g_AutoPlateCandidates + g_AutoPlateCandidateCount),
              (std::vector<int>{Plate27, Plate32, Plate40, Plate45, Plate53, Plate60, Plate70}));
}
