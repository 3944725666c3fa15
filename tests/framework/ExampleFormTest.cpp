// The example form's user scenarios, headless (the offscreen tests run the same ones).
#include "framework/headless/HeadlessTest.h"
#include "tests/framework/res/ExampleForm.h"

namespace {

class ExampleFormTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        // The example dialogs are registered before any DoModal needs them.
        RegisterExampleDialogs();
    }
};

TEST_F(ExampleFormTest, FillAndPressEnter)
{
    CExampleFormDlg dlg;
    // The handler for IDD_EXAMPLE runs the shared scenario when DoModal shows the dialog. The
    // result and the dialog's state are checked after it returns.
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) { example_form::FillAndPressEnter(d); });
    INT_PTR result = dlg.DoModal();
    example_form::ExpectFilled(dlg, result);
}

TEST_F(ExampleFormTest, TabAroundAndEscape)
{
    CExampleFormDlg dlg;
    // The same pattern, with the scenario that tabs through the fields and ends with Escape.
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) { example_form::TabAroundAndEscape(d); });
    INT_PTR result = dlg.DoModal();
    example_form::ExpectTabbedAndCancelled(dlg, result);
}

TEST_F(ExampleFormTest, OpenTheListsFromTheKeyboard)
{
    CExampleFormDlg dlg;
    // Drives the lists by keyboard only; the expected result is a cancelled dialog.
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) { example_form::OpenTheListsFromTheKeyboard(d); });
    INT_PTR result = dlg.DoModal();
    example_form::ExpectListsOpenedAndCancelled(dlg, result);
}

}  // namespace
