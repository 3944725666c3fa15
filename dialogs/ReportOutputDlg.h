// CReportOutputDlg: the dialog "計算書出力" shown before a report is written. It chooses the
// report items and the construction steps to print, the levelling concrete and corner holes of
// the shape drawing and the scale of the A1 shape drawing; its values live in the project
// model. OK ("計算書出力") checks and stores them and ends the dialog; "形状図 DXF 出力" checks and
// stores them and writes the A1 shape drawing beside the project file, and the dialog stays.
//
// The values are checked before any is stored: a failed check shows why, stores nothing and
// puts the focus on the control whose value it refused.
#pragma once

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Resource.h"
#include "ui/FormatEdit.h"

class CZelkoDoc;

extern const AfxDialogTemplate g_ReportOutputDlgTemplate;

class CReportOutputDlg : public CDialog {
public:
    enum { IDD = 1540 };
    enum : int {
        IDC_SHAPE_DXF = 3,  // "形状図 DXF 出力"
        IDC_CORNER_CHOICE = 1004,
        IDC_THICKNESS = 1037,
        IDC_SCALE_UNUSED = 1038,
        IDC_SCALE = 1039,
        // The corner-hole counts around the drawn plan: the long sides are its horizontal lines
        // (above it, left and right), the short sides its vertical ones. The four ids follow
        // each other.
        IDC_CORNER_LONG_LEFT = 1040,
        IDC_CORNER_SHORT_LEFT = 1041,
        IDC_CORNER_LONG_RIGHT = 1042,
        IDC_CORNER_SHORT_RIGHT = 1043,
        // The report items.
        IDC_COVER = 1113,
        IDC_INPUT_DATA = 1114,
        IDC_CALCULATION = 1118,
        IDC_SUMMARY = 1119,
        IDC_QUANTITIES = 1120,
        IDC_THICKNESS_UNIT = 1115,
        IDC_LEVELLING = 1117,
        IDC_STEPS = 1132,
    };

    // doc: the project; none means the active document of the main frame.
    explicit CReportOutputDlg(CWnd* parent = nullptr, CZelkoDoc* doc = nullptr);

    // Checks the values for a report and stores them; FALSE, after a message, when one is wrong.
    BOOL StoreOptions();
    // Checks the values for the shape drawing and stores them (the step list and the report
    // items are not needed for it); FALSE, after a message, when one is wrong.
    BOOL StoreOptionsForDxf();
    // The path up to, not including, the "." of its file name's extension; the whole path when
    // the file name has no "." (a "." in a folder name is not an extension).
    static CString PathWithoutExtension(LPCTSTR path);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint();
    void OnShapeDxf();
    DECLARE_MESSAGE_MAP()

private:
    // What the controls hold, in the form the project model keeps.
    struct Options {
        int levellingMode;
        double levellingThickness;
        double shapeScale;
        int cornerHoleChoice;
        int cornerHoleCounts[4];  // in the model's order: long right, short right, long left, short left
        int items[5];             // cover, input data, structural calculation, summary, quantities
        int steps[10];
    };
    Options ReadControls();
    // Shows why a value is refused and moves the focus to the control that holds it; FALSE.
    BOOL Refuse(LPCTSTR message, int control);
    BOOL CheckConcrete(const Options& o);
    BOOL CheckCornerHoles(const Options& o);
    // Stores the values, marking the project modified when one changed; the steps only for a
    // report.
    void Store(const Options& o, BOOL withSteps);
    BOOL UsesStepList() const;

    CZelkoDoc* m_pDoc;
    CButton m_checkItems[5];
    CCheckListBox m_listSteps;
    CFormatEdit m_editScale;
    CFormatEdit m_editUnused;
    CComboBox m_comboLevelling;
    CFormatEdit m_editThickness;
    CComboBox m_comboCornerChoice;
    CFormatEdit m_editCornerCounts[4];  // controls 1040, 1041, 1042, 1043
};
