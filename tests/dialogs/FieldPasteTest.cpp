// A paste into a page's field works as the desktop's single-line edit: the caret ends after the
// pasted text with nothing selected, so that the next key and the next paste add to it, and a
// clipboard text ends at its first line break (a spreadsheet cell copies "2.5\r\n"). In a text
// field, a number field and the edit part of a combo box, by both key forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "tests/dialogs/PageFixture.h"

namespace {

class FieldPasteTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        g_UnitSystem = UnitSystem::SI;
        g_ShaftShape = ShaftShape::Circular;
        g_ProjectName = "円形立坑";
        g_DesignConditions.shortSide = 2.3;
        g_DesignConditions.shaftDepth = 10.0;
        g_DesignConditions.sigmaLa = 180;
    }

    struct Field {
        const char* name;
        // Runs the field's page with the field focused (its text selected, as Tab leaves it).
        std::function<void(FieldPasteTest&, std::function<void(CDialogDriver&, int)>)> run;
        int id;
        BOOL toTheEnd;  // End before the first paste; else Ctrl+A
        const char* pasted;
        const char* typed;
        const char* expected;  // after paste, key, paste
    };
    template <class Dlg>
    void Run(int id, std::function<void(CDialogDriver&, int)> act)
    {
        RunPage<Dlg>([&](CDialogDriver& d, Dlg&) {
            ASSERT_TRUE(d.Focus(id));
            act(d, id);
            d.Close();
        });
    }
    static const Field* Fields()
    {
        static const Field fields[] = {
            {"物件名", [](FieldPasteTest& t, auto act) { t.Run<CShaftTypeDlg>(CShaftTypeDlg::IDC_NAME, act); },
             CShaftTypeDlg::IDC_NAME, TRUE, "PP", "r", "円形立坑PPrPP"},
            {"立坑直径 D",
             [](FieldPasteTest& t, auto act) { t.Run<CDesignConditionsDlg>(CDesignConditionsDlg::IDC_SHORT, act); },
             CDesignConditionsDlg::IDC_SHORT, FALSE, "12", ".", "12.12"},
            {"σLa, the edit part of its combo box",
             [](FieldPasteTest& t, auto act) { t.Run<CDesignConditionsDlg>(CDesignConditionsDlg::IDC_SIGMA_LA, act); },
             CDesignConditionsDlg::IDC_SIGMA_LA, FALSE, "1", "5", "151"},
        };
        return fields;
    }
    static constexpr int kFields = 3;

    static void Paste(CDialogDriver& d, BOOL shiftInsert)
    {
        if (shiftInsert) d.Key(VK_INSERT, TRUE);
        else d.Key('V', FALSE, TRUE);
    }
    static std::pair<int, int> Selection()
    {
        int a = -1, b = -1;
        static_cast<CEdit*>(CWnd::GetFocus())->GetSel(a, b);
        return {a, b};
    }
};

TEST_F(FieldPasteTest, APasteLeavesTheCaretAfterItSoTheNextKeyAndPasteAddToIt)
{
    // What follows the first line break never reaches the field, whatever ends the line.
    const char* endings[] = {"", "\n", "\r\n", "\r", "\r\n3\r\n", "\nabc"};
    for (int i = 0; i < kFields; ++i) {
        const Field& f = Fields()[i];
        SCOPED_TRACE(f.name);
        for (BOOL shiftInsert : {FALSE, TRUE}) {
            SCOPED_TRACE(shiftInsert ? "Shift+Insert" : "Ctrl+V");
            for (const char* ending : endings) {
                SCOPED_TRACE(::testing::PrintToString(std::string(ending)));
                f.run(*this, [&](CDialogDriver& d, int id) {
                    AfxSetClipboardText(CString(f.pasted) + ending);
                    if (f.toTheEnd) d.Key(VK_END);
                    else d.Key('A', FALSE, TRUE);
                    const int before = f.toTheEnd ? d.Text(id).GetLength() : 0;
                    Paste(d, shiftInsert);
                    const int caret = before + (int)strlen(f.pasted);
                    EXPECT_EQ(std::make_pair(caret, caret), Selection()) << "the caret after the paste, nothing selected";
                    d.TypeChars(f.typed);
                    Paste(d, shiftInsert);
                    EXPECT_EQ(CString(f.expected), d.Text(id));
                    const int end = (int)strlen(f.expected);
                    EXPECT_EQ(std::make_pair(end, end), Selection());
                    // Undo takes back the last paste alone, as before.
                    d.Key('Z', FALSE, TRUE);
                    EXPECT_EQ(CString(f.expected).Left(end - (int)strlen(f.pasted)), d.Text(id));
                });
            }
        }
    }
}

// Tab moves to the next control, so no key puts a tab into a name; nor does a paste of two
// spreadsheet cells. The field is left as it was, with nothing to undo.
TEST_F(FieldPasteTest, ATextHoldingATabOrAControlCharacterIsRefused)
{
    const char* pasted[] = {"立坑\tA-1", "\tA", "A\x01", "A\x7f"};
    for (int i = 0; i < kFields; ++i) {
        const Field& f = Fields()[i];
        SCOPED_TRACE(f.name);
        for (const char* text : pasted) {
            SCOPED_TRACE(::testing::PrintToString(std::string(text)));
            f.run(*this, [&](CDialogDriver& d, int id) {
                const CString shown = d.Text(id);
                AfxSetClipboardText(text);
                d.Key('V', FALSE, TRUE);
                EXPECT_EQ(shown, d.Text(id));
                EXPECT_FALSE(static_cast<CEdit*>(CWnd::GetFocus())->GetModify()) << "no edit";
                EXPECT_FALSE(CWnd::GetFocus()->SendMessage(EM_CANUNDO)) << "nothing to undo";
            });
        }
    }
}

TEST_F(FieldPasteTest, AClipboardThatBeginsWithALineBreakPastesNothing)
{
    for (int i = 0; i < kFields; ++i) {
        const Field& f = Fields()[i];
        SCOPED_TRACE(f.name);
        f.run(*this, [&](CDialogDriver& d, int id) {
            const CString shown = d.Text(id);
            AfxSetClipboardText(CString("\r\n") + f.pasted);
            d.Key('V', FALSE, TRUE);
            EXPECT_EQ(shown, d.Text(id));
            EXPECT_EQ(std::make_pair(0, shown.GetLength()), Selection()) << "the selection as it was";
            EXPECT_FALSE(static_cast<CEdit*>(CWnd::GetFocus())->GetModify()) << "no edit";
            EXPECT_FALSE(CWnd::GetFocus()->SendMessage(EM_CANUNDO)) << "nothing to undo";
        });
    }
}

}  // namespace
