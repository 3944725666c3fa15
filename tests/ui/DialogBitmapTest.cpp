// Pictures painted over placeholder controls: the page pictures beside the program, the copy
// into the placeholder's place, the refusals, and a failing memory device context told once.
#include "framework/headless/HeadlessTest.h"
#include "framework/ui/DC.h"
#include "framework/ui/GdiObject.h"
#include "model/ProjectModel.h"
#include "tests/ui/res/ToolkitPage.h"
#include "ui/PageBitmaps.h"

namespace {

// Each test opens the toolkit page through the headless dialog driver, then reads back the draw
// calls and message boxes the UI recorded.
class DialogBitmapTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterToolkitPage();
        // The page reads this global shape when it paints; saving it here and restoring it in
        // TearDown keeps one test's choice from leaking into the next.
        m_savedShape = g_ShaftShape;
    }
    void TearDown() override
    {
        g_ShaftShape = m_savedShape;
        CHeadlessTest::TearDown();
    }
    // Only BitBlt calls are kept, so the dialog's other drawing (text, frames) never changes the
    // counts the tests check.
    std::vector<RecordedDrawCall> Blits(CWnd* window)
    {
        std::vector<RecordedDrawCall> blits;
        for (const auto& c : UI().DrawingOf(window))
            if (c.op == AfxDrawCall::BitBlt) blits.push_back(c);
        return blits;
    }
    int m_savedShape = 0;
};

TEST_F(DialogBitmapTest, EveryPagePictureLiesBesideTheProgramInItsSize)
{
    const struct {
        UINT id;
        CSize size;
    } pictures[] = {
        {159, {190, 230}}, {169, {190, 230}}, {170, {190, 230}}, {171, {148, 176}}, {173, {148, 176}},
        {175, {148, 176}}, {164, {290, 130}}, {165, {290, 130}}, {166, {290, 130}}, {167, {290, 130}},
        {178, {223, 100}}, {177, {223, 100}}, {180, {223, 100}}, {179, {223, 100}}, {160, {250, 155}},
        {161, {250, 155}}, {162, {250, 155}}, {182, {192, 119}}, {183, {192, 119}}, {184, {192, 119}},
    };
    // Each id must load as a bitmap and have exactly the listed pixel size. The id is streamed
    // into the failure so a missing or resized picture is named.
    for (const auto& p : pictures) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(p.id)) << p.id;
        EXPECT_EQ(p.size, bitmap.GetSize()) << p.id;
    }
}

TEST_F(DialogBitmapTest, PagePaintsItsShapeUnstretchedAtThePlaceholder)
{
    const struct {
        int shape;
        const char* file;
    } cases[] = {{ShaftShape::Circular, "shape_circular_small.png"},
                 {ShaftShape::Oval, "shape_oval_small.png"},
                 {ShaftShape::Rectangular, "shape_rectangular_small.png"}};
    for (const auto& c : cases) {
        // The global is set before the dialog is made, so the page paints the picture matching
        // this shape.
        g_ShaftShape = c.shape;
        CToolkitPageDlg dlg;
        UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
            // 8 dialog units are 12 pixels here: the small pictures.
            UI().ClearDrawing();
            // Drawing was cleared just before, so the blits read below come from this one repaint
            // only.
            d.Dialog()->Invalidate();
            d.Paint();
            const CRect placeholder = GetCtrlRect(d.Item(IDC_TP_PICTURE));
            auto blits = Blits(d.Dialog());
            ASSERT_EQ(1u, blits.size());
            EXPECT_EQ(CString(c.file), blits[0].bitmap);
            EXPECT_EQ(placeholder, blits[0].rect);  // the control's size, not the picture's
            // The source point is (0, 0): with SRCCOPY the picture is copied pixel for pixel from
            // its top-left corner into the control's rectangle, without scaling.
            EXPECT_EQ(std::vector<CPoint>{CPoint(0, 0)}, blits[0].points);
            EXPECT_EQ((DWORD)SRCCOPY, (DWORD)blits[0].flags);
            // The page also keeps the rectangle it painted into.
            EXPECT_EQ(placeholder, dlg.m_pictureRect);
            d.Close();
        });
        dlg.DoModal();
    }
    // Across all three shapes, a paint that succeeds reports nothing.
    EXPECT_TRUE(UI().MessageBoxes().empty());
}

TEST_F(DialogBitmapTest, NothingIsPaintedWithoutDialogControlOrBitmap)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        CClientDC dc(d.Dialog());
        const CRect untouched(1, 2, 3, 4);
        // Each case leaves out one of the three inputs: the dialog, the control or the bitmap.
        const struct {
            CWnd* dialog;
            UINT bitmap;
            int control;
        } cases[] = {{nullptr, IDB_SHAPE_OVAL, IDC_TP_PICTURE},
                     {d.Dialog(), IDB_SHAPE_OVAL, 4242},
                     {d.Dialog(), 4243, IDC_TP_PICTURE}};
        UI().ClearDrawing();
        for (const auto& c : cases) {
            // `out` starts as a known rectangle, so the check below proves that a refusal leaves
            // the caller's rectangle unwritten.
            CRect out = untouched;
            EXPECT_FALSE(DrawBitmapInControl(&dc, c.dialog, c.bitmap, c.control, &out));
            EXPECT_EQ(untouched, out);
        }
        // Refusals draw nothing at all, not even part of a copy.
        EXPECT_TRUE(UI().Drawing().empty());
        // A null out-rectangle is accepted: with all three inputs present, the call succeeds
        // without one.
        EXPECT_TRUE(DrawBitmapInControl(&dc, d.Dialog(), IDB_SHAPE_OVAL, IDC_TP_PICTURE, nullptr));
        d.Close();
    });
    dlg.DoModal();
}

// The fault mended: the message came from inside painting, on every repaint.
TEST_F(DialogBitmapTest, AFailingMemoryContextIsToldOnceNotOnEveryRepaint)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        // From here, every memory device context the headless UI is asked for fails, so each of
        // the three repaints meets the failure.
        UI().RefuseMemoryDCs(TRUE);
        UI().ClearDrawing();
        for (int i = 0; i < 3; ++i) {
            d.Dialog()->Invalidate();
            d.Paint();
        }
        // Nothing is copied without a memory context, yet the page still records the placeholder's
        // rectangle as where its picture belongs.
        EXPECT_TRUE(Blits(d.Dialog()).empty());
        EXPECT_EQ(GetCtrlRect(d.Item(IDC_TP_PICTURE)), dlg.m_pictureRect);
        UI().RefuseMemoryDCs(FALSE);
        d.Close();
    });
    dlg.DoModal();
    // It is checked after DoModal returns: three failing repaints give exactly one box, with this
    // text, an OK button and no icon.
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    EXPECT_EQ(CString("CreateCompatibleDC Err!!"), UI().MessageBoxes()[0].text);
    EXPECT_EQ((UINT)MB_OK, UI().MessageBoxes()[0].Buttons());
    EXPECT_EQ(0u, UI().MessageBoxes()[0].Icon());
}

}  // namespace
