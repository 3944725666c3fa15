// CReportOutputDlg: the dialog "計算書出力" shown before a report is written. It chooses the
// report items and the construction steps to print, the levelling concrete and corner holes of
// the shape drawing and the scale of the A1 shape drawing; its values live in the project
// model. OK ("計算書出力") checks and stores them and ends the dialog; "形状図 DXF 出力" checks and
// stores them and writes the A1 shape drawing beside the project file, and the dialog stays.
//
// The values are checked before any is stored: a failed check shows why and stores nothing.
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
        int cornerHoleCounts[4];  // in the model's order: controls 1042, 1043, 1040, 1041
        int items[5];             // cover, input data, structural calculation, summary, quantities
        int steps[10];
    };
    Options ReadControls();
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
