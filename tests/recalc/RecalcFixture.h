// The shell started headless with the recalculation in its command table, a test page for
// every input page and for the results overview, and the catalogues the program ships.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "stages/PageValidators.h"
#include "app/Recalculation.h"
#include "framework/headless/HeadlessBackend.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/TestSupport.h"

class RecalcTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_EQ(g_LinerPlateCount, 7);
        ASSERT_EQ(g_SteelSectionCount, 9);
        RegisterRecalculationCommands();
        AddTestPages({ID_SHAFT_TYPE, ID_DESIGN_CONDITIONS, ID_GROUND_WATER, ID_SOIL_CONDITIONS, ID_SOIL_LAYERS,
                      ID_EARTH_PRESSURE_CORRECTION, ID_OUTER_FRAME, ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS,
                      ID_VERTICAL_BEAM, ID_WALES, ID_STRUTS, ID_LEVELLING_CONCRETE, ID_JOINT_POSITIONS,
                      ID_REINFORCEMENT_JOINTS, ID_SHOW_RESULTS});
        SetSpecialDesignQuestion(nullptr);
    }
    void TearDown() override
    {
        SetSpecialDesignQuestion(nullptr);
        ShellTest::TearDown();
    }

    // The recalculation as the menu runs it, with the tree rebuilt for the project's shape.
    void Recalculate()
    {
        View()->BuildTree(g_ShaftShape);
        Doc()->SetModifiedFlag(FALSE);
        m_pagesShown.clear();
        m_boxesBefore = CHeadlessBackend::Get().MessageBoxes().size();
        Command(ID_RECALCULATE);
    }
    // The message boxes the last recalculation showed.
    std::vector<RecordedMessageBox> Boxes() const
    {
        const auto& all = CHeadlessBackend::Get().MessageBoxes();
        return std::vector<RecordedMessageBox>(all.begin() + m_boxesBefore, all.end());
    }

    // Saves the project in the test's folder and returns the file's bytes.
    std::string Save(LPCTSTR name)
    {
        const CString path = m_folder.File(name);
        EXPECT_TRUE(Doc()->OnSaveDocument(path));
        return testing_support::ReadFileBytes(path);
    }
    std::vector<int> InputDone() const { return std::vector<int>(g_InputDone, g_InputDone + kInputPages); }
    std::vector<int> ResultsValid() const { return std::vector<int>(g_ResultsValid, g_ResultsValid + kResultStages); }

    // Recalculates the project built in memory, saves it and opens it again: saved right after
    // the recalculation, it opens with its results complete and saves byte for byte as it was
    // saved. Returns the file's bytes.
    std::string SaveRecalculatedAndReopen()
    {
        g_WaleMaxStack = g_StrutMaxStack = 1;
        Recalculate();
        EXPECT_TRUE(Doc()->AreResultsComplete());
        const std::string sound = Save("sound.zkr");
        EXPECT_TRUE(Doc()->OnOpenDocument(m_folder.File("sound.zkr")));
        EXPECT_TRUE(Doc()->AreResultsComplete());
        EXPECT_EQ(Save("sound-again.zkr"), sound);
        return sound;
    }

    // Opens the project saved as `name` (its bytes `saved`, written while it was open), its inputs
    // as saved. Not judged: silently, its results keep their flags and it saves byte for byte
    // again, or as `adoptedAs` where it holds a result within the tolerance of the recalculated
    // one (the open takes the recalculated value). Judged (by the verdict, or by the reader, which
    // sets every result aside for one that is not a finite number): one message names the first
    // stage set aside, `firstSetAside`; no result from the outer frame on is valid, it saves byte
    // for byte once its flags are set again, and the recalculation that follows computes it
    // without a message.
    void ExpectOpenedAsStored(LPCTSTR name, const std::string& saved, bool judged, const std::string* adoptedAs = nullptr,
                              const char* firstSetAside = "外枠")
    {
        const std::vector<int> inputDone = InputDone(), resultsValid = ResultsValid();
        const auto& boxes = CHeadlessBackend::Get().MessageBoxes();
        const size_t before = boxes.size();
        ASSERT_TRUE(Doc()->OnOpenDocument(m_folder.File(name)));
        ASSERT_EQ(boxes.size(), before + (judged ? 1 : 0));
        EXPECT_EQ(InputDone(), inputDone);
        if (!judged) {
            EXPECT_EQ(ResultsValid(), resultsValid);
            EXPECT_TRUE(Doc()->AreResultsComplete());
            EXPECT_EQ(Save("again.zkr"), adoptedAs ? *adoptedAs : saved);
            return;
        }
        // From the outer frame on (where every judged case puts its value) nothing is valid;
        // the pressures stay where they are what the recalculation computes.
        const CString told = CString("保存されている［") + firstSetAside + "］以降の計算結果";
        EXPECT_EQ(boxes.back().text.Find(told), 0) << boxes.back().text.ToUtf8();
        for (int stage = ResultStage::OuterFrame; stage < kResultStages; ++stage)
            EXPECT_EQ(g_ResultsValid[stage], 0) << stage;
        EXPECT_FALSE(Doc()->AreResultsComplete());
        std::copy(resultsValid.begin(), resultsValid.end(), g_ResultsValid);
        EXPECT_EQ(Save("again.zkr"), saved);
        std::fill(g_ResultsValid, g_ResultsValid + kResultStages, 0);

        Recalculate();
        for (const RecordedMessageBox& box : Boxes()) ADD_FAILURE() << box.text.ToUtf8();
        EXPECT_TRUE(Doc()->AreResultsComplete());
    }

    size_t m_boxesBefore = 0;
};
