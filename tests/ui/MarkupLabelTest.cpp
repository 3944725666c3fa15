// Markup and unit labels laid out on the recording device context. Headless text measures:
// the 9-point dialog font is 12 pixels high and 6 wide per byte; the small font of the markup
// label is 10 high (5 wide), the raised font of the unit label 8 high (4 wide).
#include <vector>

#include "framework/headless/HeadlessTest.h"
#include "tests/ui/res/ToolkitPage.h"

namespace {

struct Piece {
    CString text;
    CPoint at;
    LONG height;
    bool operator==(const Piece& o) const { return text == o.text && at == o.at && height == o.height; }
};

std::ostream& operator<<(std::ostream& os, const Piece& p)
{
    return os << "{\"" << p.text << "\" at " << p.at.x << "," << p.at.y << " h" << p.height << "}";
}

class MarkupLabelTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterToolkitPage();
    }
    // Paints the control now and returns what it drew.
    std::vector<RecordedDrawCall> Paint(CWnd* control)
    {
        UI().ClearDrawing();
        control->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return UI().DrawingOf(control);
    }
    static std::vector<Piece> Texts(const std::vector<RecordedDrawCall>& calls)
    {
        std::vector<Piece> pieces;
        for (const auto& c : calls)
            if (c.op == AfxDrawCall::Text) pieces.push_back({c.text, c.points[0], (LONG)std::labs(c.font.lfHeight)});
        return pieces;
    }
    std::vector<Piece> PaintMarkup(CMarkupStatic& label, LPCTSTR text)
    {
        label.SetText(text);
        return Texts(Paint(&label));
    }
};

TEST_F(MarkupLabelTest, MarkupPiecesAreLaidOutByTheirModes)
{
    const struct {
        const char* text;
        std::vector<Piece> pieces;
    } cases[] = {
        // Raised text moves the base line down by a quarter line.
        {"N/mm^2", {{"N/mm", {0, 3}, 12}, {"2", {24, 0}, 10}}},
        // The trail byte of "×" (0x81 0x7E) is no tilde.
        {"×10^5", {{"×10", {0, 3}, 12}, {"5", {24, 0}, 10}}},
        {"kN/m", {{"kN/m", {0, 0}, 12}}},
        // Lowered: the small text's bottom on the bottom of the line; a grave accent goes back.
        {"a_1`b", {{"a", {0, 0}, 12}, {"1", {6, 2}, 10}, {"b", {11, 0}, 12}}},
        {"&Ab", {{"_", {0, 1}, 12}, {"Ab", {0, 0}, 12}}},
        // Fractions: the narrower part centred over or under the wider one.
        {"~1/200", {{"1", {12, 0}, 12}, {"200", {6, 18}, 12}}},
        {"~200/1", {{"200", {6, 0}, 12}, {"1", {12, 18}, 12}}},
        // Without "/" a fraction piece is plain text; the fraction advances by its wider part and "$$".
        {"~12", {{"12", {0, 9}, 12}}},
        {"~1/200`m", {{"1", {12, 0}, 12}, {"200", {6, 18}, 12}, {"m", {30, 9}, 12}}},
    };
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        for (const auto& c : cases) EXPECT_EQ(c.pieces, PaintMarkup(dlg.m_unitE, c.text)) << c.text;
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(MarkupLabelTest, FractionLineSpansTheWiderPartAndOneTextHeight)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        for (const char* text : {"~1/200", "~200/1"}) {
            dlg.m_unitE.SetText(text);
            std::vector<std::vector<CPoint>> lines;
            for (const auto& c : Paint(&dlg.m_unitE))
                if (c.op == AfxDrawCall::Line) lines.push_back(c.points);
            EXPECT_EQ((std::vector<std::vector<CPoint>>{{CPoint(0, 15), CPoint(30, 15)}}), lines) << text;
        }
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(MarkupLabelTest, PaintsTransparentlyAndLeavesTheDeviceContextAsItWas)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        dlg.m_unitE.SetText("N/mm^2");
        auto calls = Paint(&dlg.m_unitE);
        ASSERT_FALSE(calls.empty());
        for (const auto& c : calls) {
            EXPECT_EQ(TRANSPARENT, c.bkMode);
            EXPECT_EQ(RGB(0, 0, 0), c.textColor);
        }
        CString text;
        dlg.m_unitE.GetWindowText(text);
        EXPECT_EQ(CString("N/mm^2"), text);
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(MarkupLabelTest, DisabledLabelIsEngravedAndEnablingRedrawsItAtOnce)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        dlg.m_unitE.SetText("N/mm^2");
        UI().ClearDrawing();
        dlg.m_unitE.EnableWindow(FALSE);
        // Each piece twice: white one pixel right and down, then the shadow colour in place.
        auto calls = UI().DrawingOf(&dlg.m_unitE);
        std::vector<std::pair<CPoint, COLORREF>> drawn;
        for (const auto& c : calls)
            if (c.op == AfxDrawCall::Text) drawn.push_back({c.points[0], c.textColor});
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        EXPECT_EQ((std::vector<std::pair<CPoint, COLORREF>>{{CPoint(1, 4), RGB(255, 255, 255)},
                                                           {CPoint(0, 3), shadow},
                                                           {CPoint(25, 1), RGB(255, 255, 255)},
                                                           {CPoint(24, 0), shadow}}),
                  drawn);
        UI().ClearDrawing();
        dlg.m_unitE.EnableWindow(TRUE);
        EXPECT_EQ((std::vector<Piece>{{"N/mm", {0, 3}, 12}, {"2", {24, 0}, 10}}), Texts(UI().DrawingOf(&dlg.m_unitE)));
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(MarkupLabelTest, UnitLabelRaisesOneCharacterAfterTheFirstCaret)
{
    const struct {
        const char* text;
        std::vector<Piece> pieces;
    } cases[] = {
        {"kgf/cm^2", {{"kgf/cm", {0, 0}, 12}, {"2", {36, 0}, 8}}},
        {"10^-5", {{"10", {0, 0}, 12}, {"-", {12, 0}, 8}, {"5", {16, 0}, 12}}},
        {"tf/m", {{"tf/m", {0, 0}, 12}}},
        {"^2", {{"2", {0, 0}, 8}}},
        {"m^2^3", {{"m", {0, 0}, 12}, {"2", {6, 0}, 8}, {"^3", {10, 0}, 12}}},
        {"m^", {{"m", {0, 0}, 12}}},
        // A full-width character after the caret is raised whole, never cut after its lead byte.
        {"x^２y", {{"x", {0, 0}, 12}, {"２", {6, 0}, 8}, {"y", {14, 0}, 12}}},
    };
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        for (const auto& c : cases) {
            dlg.m_unitStress.SetWindowText(c.text);
            EXPECT_EQ(c.pieces, Texts(Paint(&dlg.m_unitStress))) << c.text;
        }
        // The shown text is the label's own: the window keeps its template text.
        CString windowText;
        dlg.m_unitStress.GetWindowText(windowText);
        EXPECT_EQ(CString(""), windowText);
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(MarkupLabelTest, UnitLabelAsksItsDialogForColours)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        dlg.m_unitStress.SetWindowText("N/mm^2");
        int texts = 0;
        for (const auto& c : Paint(&dlg.m_unitStress)) {
            if (c.op != AfxDrawCall::Text) continue;
            EXPECT_EQ(RGB(0, 0, 160), c.textColor) << c.text;
            ++texts;
        }
        EXPECT_EQ(texts, 2);  // "N/mm" and the raised "2"
        d.Close();
    });
    dlg.DoModal();
}

}  // namespace
