// Catalogue pickers: item texts from the catalogues, item index = catalogue index, the
// selection of stored indices, and the ring-pitch steps chosen from values.
#include <vector>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/WindowClasses.h"
#include "model/ProjectModel.h"
#include "ui/CatalogueLabels.h"
#include "ui/SectionCombo.h"
#include "ui/SectionList.h"

namespace {

// Replaces the first three entries of the global plate and section catalogues with known values so
// that labels and indices can be checked exactly; only the counts are saved and put back
// afterwards.
class PickerTest : public CHeadlessTest {
protected:
    static constexpr UINT kComboId = 1083, kListId = 1084;

    void SetUp() override
    {
        CHeadlessTest::SetUp();
        // Saved before the counts are overwritten, since TearDown restores them from these
        // members.
        m_savedPlates = g_LinerPlateCount;
        m_savedSections = g_SteelSectionCount;
        g_LinerPlateCount = 3;
        g_LinerPlates[0].thickness = 2.7;
        g_LinerPlates[1].thickness = 3.2;
        g_LinerPlates[2].thickness = 4.5;
        g_SteelSectionCount = 3;
        g_SteelSections[0].name = "H-100x100";
        g_SteelSections[0].height = 100.4;
        g_SteelSections[1].name = "ABCDEFGHIJKLMNOPQRSTUVW";  // 23 characters: not cut
        g_SteelSections[1].height = 125.0;
        g_SteelSections[2].name = "広幅Ｈ形鋼";                 // 10 bytes in CP932
        g_SteelSections[2].height = 150.0;
        // The invisible frame is the parent of both pickers, so it has to exist before they are
        // created.
        ASSERT_TRUE(m_host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, CRect(0, 0, 200, 120), &m_host, kComboId));
        // Extended selection lets the list hold several stored indices selected at once.
        ASSERT_TRUE(m_list.Create(LBS_EXTENDEDSEL | WS_VSCROLL, CRect(0, 0, 200, 120), &m_host, kListId));
    }
    void TearDown() override
    {
        // Destroying the parent also destroys both child pickers, before the catalogue counts are
        // restored.
        m_host.DestroyWindow();
        g_LinerPlateCount = m_savedPlates;
        g_SteelSectionCount = m_savedSections;
        CHeadlessTest::TearDown();
    }
    std::vector<CString> ComboItems()
    {
        // Sized to the item count first so that each text can be read straight into its slot.
        std::vector<CString> items(m_combo.GetCount());
        for (int i = 0; i < m_combo.GetCount(); ++i) m_combo.GetLBText(i, items[i]);
        return items;
    }
    std::vector<CString> ListItems()
    {
        std::vector<CString> items(m_list.GetCount());
        for (int i = 0; i < m_list.GetCount(); ++i) m_list.GetText(i, items[i]);
        return items;
    }
    std::vector<int> ListSelection()
    {
        std::vector<int> selected;
        // GetSel is positive for a selected item, so the indices come out in ascending order.
        for (int i = 0; i < m_list.GetCount(); ++i)
            if (m_list.GetSel(i) > 0) selected.push_back(i);
        return selected;
    }

    CWnd m_host;
    CSectionCombo m_combo;
    CSectionList m_list;
    int m_savedPlates = 0;
    int m_savedSections = 0;
};

TEST_F(PickerTest, ItemsAreTheCatalogueInOrderWithOneLabelInBothPickers)
{
    const std::vector<CString> plates = {"2.7", "3.2", "4.5"};
    // Names padded with blanks to 20 bytes (a longer one is kept whole), the height without decimals.
    const std::vector<CString> sections = {
        "H-100x100            H-100",
        "ABCDEFGHIJKLMNOPQRSTUVW H-125",
        "広幅Ｈ形鋼           H-150",
    };
    // Catalogue 0 is the plates and catalogue 1 the sections; -1 selects no item.
    m_combo.FillCatalog(-1, 0);
    EXPECT_EQ(plates, ComboItems());
    m_combo.ResetContent();
    m_combo.FillCatalog(-1, 1);
    EXPECT_EQ(sections, ComboItems());
    // The list, the combo and CatalogueLabels(1) must all produce the same section labels.
    m_list.FillCatalog(nullptr, 0, 1);
    EXPECT_EQ(sections, ListItems());
    EXPECT_EQ(sections, CatalogueLabels(1));
}

TEST_F(PickerTest, ComboSelectsTheStoredCatalogueIndex)
{
    const struct {
        int selIndex;
        int expected;
    } cases[] = {{0, 0}, {2, 2}, {-1, -1}, {3, -1}, {99, -1}};
    for (const auto& c : cases) {
        m_combo.ResetContent();
        m_combo.FillCatalog(c.selIndex, 1);
        EXPECT_EQ(c.expected, m_combo.GetCurSel()) << "selIndex " << c.selIndex;
    }
}

TEST_F(PickerTest, FillingAppendsAndAnUnknownCatalogueAddsNothing)
{
    // The second fill appends another three plates, giving 6 items, and selects item 4, which
    // exists only because of the earlier fill.
    m_combo.FillCatalog(0, 0);
    m_combo.FillCatalog(4, 0);
    EXPECT_EQ(6, m_combo.GetCount());
    EXPECT_EQ(4, m_combo.GetCurSel());
    // Catalogue 2 and catalogue -1 both add no items, so the list stays empty.
    m_list.FillCatalog(nullptr, 0, 2);
    m_list.FillCatalog(nullptr, 0, -1);
    EXPECT_EQ(0, m_list.GetCount());
}

TEST_F(PickerTest, ComboHalfStepsSelectTheCurrentPitch)
{
    const struct {
        double current;
        int expected;
    } cases[] = {{0.5, 0}, {1.0, 1}, {1.5, 2}, {2.0, 3}, {2.5, -1}, {3.0, -1}, {0.0, -1}, {0.75, -1}};
    for (const auto& c : cases) {
        m_combo.ResetContent();
        m_combo.FillHalfSteps(c.current);
        EXPECT_EQ((std::vector<CString>{"0.5", "1.0", "1.5", "2.0"}), ComboItems());
        EXPECT_EQ(c.expected, m_combo.GetCurSel()) << "current " << c.current;
    }
}

TEST_F(PickerTest, ComboHalfStepsKeepTheSelectionForAValueWithoutItemAndReadBackTheChosenPitch)
{
    // The combo is never reset here, so each fill appends four more items. A value without an item
    // leaves the earlier selection at 2 in place.
    m_combo.FillHalfSteps(1.5);
    ASSERT_EQ(2, m_combo.GetCurSel());
    EXPECT_DOUBLE_EQ(1.5, m_combo.GetDouble());
    m_combo.FillHalfSteps(0.0);
    EXPECT_EQ(2, m_combo.GetCurSel());
    m_combo.FillHalfSteps(3.0);
    EXPECT_EQ(2, m_combo.GetCurSel());
    // A second fill of 1.0 finds the first "1.0" from the top.
    m_combo.FillHalfSteps(1.0);
    EXPECT_EQ(1, m_combo.GetCurSel());
    m_combo.ResetContent();
    // With no items and no selection, GetDouble reads 0.0.
    EXPECT_DOUBLE_EQ(0.0, m_combo.GetDouble());
}

TEST_F(PickerTest, ListSelectsEveryStoredIndexButNone)
{
    // -1, 7 and -2 lie outside the three sections and select nothing, so only 0 and 2 are
    // selected.
    const int stored[] = {0, -1, 2, 7, -2};
    m_list.FillCatalog(stored, 5, 1);
    EXPECT_EQ((std::vector<int>{0, 2}), ListSelection());
    m_list.ResetContent();
    m_list.FillCatalog(stored, 1, 0);  // only the first count indices count
    EXPECT_EQ((std::vector<int>{0}), ListSelection());
}

TEST_F(PickerTest, ListHalfStepsSelectTheStepAtOrBelowEachValue)
{
    // Each value selects the highest step not above it: 0.75 gives 0.5 (item 0), 1.9 gives 1.5
    // (item 2) and 2.4999 gives 2.0 (item 3). Values below 0.5, or at 2.5 and above, select
    // nothing.
    const struct {
        std::vector<double> values;
        std::vector<int> expected;
    } cases[] = {
        {{0.5, 0.0, 2.0}, {0, 3}},
        {{0.75}, {0}},
        {{1.9}, {2}},
        {{2.4999}, {3}},
        {{1.0, 1.5}, {1, 2}},
        {{2.5, 3.0, 0.4, -1.0, -0.5}, {}},
    };
    for (const auto& c : cases) {
        m_list.ResetContent();
        // The count is taken from the vector, so every value in a case is applied.
        m_list.FillHalfSteps(c.values.data(), (int)c.values.size());
        EXPECT_EQ((std::vector<CString>{"0.5", "1.0", "1.5", "2.0"}), ListItems());
        EXPECT_EQ(c.expected, ListSelection()) << "first value " << c.values[0];
    }
}

}  // namespace
