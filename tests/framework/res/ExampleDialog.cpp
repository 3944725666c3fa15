// The example dialog template of the framework's tests: one of each control kind, a radio
// group, and a nested dialog.
#include "tests/framework/res/ExampleDialog.h"

#include "framework/ui/Resource.h"

namespace {

// WS_GROUP on IDC_EX_SHAPE1 starts the radio group, and the next two radios lack it, so they join.
// WS_GROUP on IDC_EX_CHECK ends the group. Each combo box and the list box take their items from
// the trailing string list.
const AfxDialogTemplate kExample = {
    IDD_EXAMPLE, "例題", {0, 0, 220, 160}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, IDC_EX_LABEL, "物件名(&N)", {8, 8, 48, 18}, SS_LEFT},
        {AFX_WC_EDIT, IDC_EX_NAME, "", {50, 6, 150, 18}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
        {AFX_WC_COMBOBOX, IDC_EX_UNIT, "", {50, 24, 120, 80}, WS_TABSTOP | CBS_DROPDOWNLIST, 0, {"従来単位", "ＳＩ単位"}},
        {AFX_WC_COMBOBOX, IDC_EX_STRESS, "", {50, 42, 120, 100}, WS_TABSTOP | CBS_DROPDOWN, 0, {"120", "180"}},
        {AFX_WC_STATIC, IDC_EX_SHAPE_LABEL, "形状(&K)", {124, 44, 170, 54}, SS_LEFT},
        {AFX_WC_BUTTON, IDC_EX_SHAPE1, "円形", {8, 62, 60, 72}, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, IDC_EX_SHAPE2, "小判形", {8, 74, 60, 84}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, IDC_EX_SHAPE3, "矩形", {8, 86, 60, 96}, BS_AUTORADIOBUTTON},
        {AFX_WC_BUTTON, IDC_EX_CHECK, "表紙", {80, 62, 140, 72}, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
        {AFX_WC_LISTBOX, IDC_EX_STEPS, "", {80, 76, 160, 120}, WS_TABSTOP | WS_BORDER | LBS_EXTENDEDSEL | LBS_NOTIFY, 0,
         {"ステップ1", "ステップ2", "ステップ3"}},
        {AFX_WC_BUTTON, IDC_EX_NESTED, "詳細...", {8, 130, 60, 144}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDOK, "OK", {110, 130, 160, 144}, WS_TABSTOP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {164, 130, 214, 144}, WS_TABSTOP | BS_PUSHBUTTON},
    }};

// Opened from the IDC_EX_NESTED button of the example dialog; its single edit is right-aligned.
const AfxDialogTemplate kNested = {
    IDD_EXAMPLE_NESTED, "詳細", {0, 0, 120, 60}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_EDIT, IDC_EX_VALUE, "", {8, 8, 112, 20}, WS_TABSTOP | WS_BORDER | ES_RIGHT},
        {AFX_WC_BUTTON, IDOK, "OK", {8, 40, 56, 54}, WS_TABSTOP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {62, 40, 112, 54}, WS_TABSTOP | BS_PUSHBUTTON},
    }};

}  // namespace

// Registers both templates under their ids, so a dialog built with IDD_EXAMPLE or
// IDD_EXAMPLE_NESTED finds its layout.
void RegisterExampleDialogs()
{
    AfxRegisterDialogTemplate(&kExample);
    AfxRegisterDialogTemplate(&kNested);
}
