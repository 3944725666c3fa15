// The example form's user scenarios on real widgets: the same scenarios and expectations as
// the headless tests, worked through Qt key and mouse events.
#include "tests/framework/res/ExampleForm.h"
#include "tests/qt/QtDialogDriver.h"
#include "tests/qt/QtFixture.h"

namespace {

using ExampleFormQtTest = QtTest;

TEST_F(ExampleFormQtTest, FillAndPressEnter)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [](CDialog* d) {
        CQtDialogDriver driver(d);
        example_form::FillAndPressEnter(driver);
    });
    INT_PTR result = dlg.DoModal();
    example_form::ExpectFilled(dlg, result);
}

TEST_F(ExampleFormQtTest, TabAroundAndEscape)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [](CDialog* d) {
        CQtDialogDriver driver(d);
        example_form::TabAroundAndEscape(driver);
    });
    INT_PTR result = dlg.DoModal();
    example_form::ExpectTabbedAndCancelled(dlg, result);
}

TEST_F(ExampleFormQtTest, OpenTheListsFromTheKeyboard)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [](CDialog* d) {
        CQtDialogDriver driver(d);
        example_form::OpenTheListsFromTheKeyboard(driver);
    });
    INT_PTR result = dlg.DoModal();
    example_form::ExpectListsOpenedAndCancelled(dlg, result);
}

}  // namespace
