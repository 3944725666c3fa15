#include "dialogs/VerticalBeamDlg.h"

#include "calc/Enums.h"
#include "dialogs/VerticalBeamAutoDesignDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "model/CatalogueIndex.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"
#include "ui/CatalogueLabels.h"

BEGIN_MESSAGE_MAP(CVerticalBeamDlg, CInputPage)
ON_BN_CLICKED(IDC_PAGE_AUTO_DESIGN, OnAutoDesignButton)
ON_BN_CLICKED(IDC_RESULTS, OnResultsButton)
ON_CBN_SETFOCUS(IDC_SECTION, OnSectionFocus)
END_MESSAGE_MAP()

CVerticalBeamDlg::CVerticalBeamDlg(CWnd* pParent)
    : CInputPage(IDD, pParent, PageKind::VerticalBeam),
      m_nEndSupport(g_VerticalBeamEndSupport == VerticalBeamEndSupport::Cantilever ? 1 : 0)
{
}

void CVerticalBeamDlg::TellStepWithoutSupports()
{
    AfxMessageBox("施工ｽﾃｯﾌﾟﾃﾞｰﾀに掘削深位置以外に切梁が無いﾃﾞｰﾀがあります。\n[施工ｽﾃｯﾌﾟ] ﾒﾆｭｰで修正してください。",
                  MB_OK | MB_ICONEXCLAMATION);
}

void CVerticalBeamDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SECTION, m_comboSection);
    DDX_Control(pDX, IDC_END_SUPPORT, m_radioVirtual);
    DDX_Control(pDX, IDC_CANTILEVER, m_radioCantilever);
    DDX_Control(pDX, IDC_PAGE_AUTO_DESIGN, m_btnAuto);
    DDX_Control(pDX, IDC_RESULTS, m_btnResults);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Radio(pDX, IDC_END_SUPPORT, m_nEndSupport);
}

BOOL CVerticalBeamDlg::OnInitDialog()
{
    CInputPage::OnInitDialog();
    // A section the catalogue no longer holds is dropped at once, cancelled or not: the results
    // computed with it are stale.
    if (g_VerticalBeamSection >= g_SteelSectionCount) {
        g_VerticalBeamSection = -1;
        AfxMessageBox("部材ﾃﾞｰﾀが更新された為、対応する部材ﾃﾞｰﾀがありません。\nそのﾃﾞｰﾀは初期化されます。",
                      MB_OK | MB_ICONEXCLAMATION);
        g_ResultsValid[ResultStage::VerticalBeam] = 0;
    }
    m_comboSection.FillCatalog(g_VerticalBeamSection, PickerCatalogue::SteelSections);
    return TRUE;
}

BOOL CVerticalBeamDlg::Validate()
{
    if (!IsLoadedSteelSection(SelectedSection()))
        return ShowInvalid("\"縦梁使用部材\" が入力されていません。", IDC_SECTION);
    return TRUE;
}

void CVerticalBeamDlg::RunResults()
{
    CVerticalBeamResultDlg dlg(m_nEndSupport);
    dlg.DoModal();
}

void CVerticalBeamDlg::RunAutoDesign()
{
    CVerticalBeamAutoDesignDlg options;
    if (options.DoModal() != IDOK) return;
    const int found = DesignVerticalBeam(m_nEndSupport);
    if (found == -2) {
        TellStepWithoutSupports();
        return;
    }
    if (!IsLoadedSteelSection(found)) {
        TellNoMemberCarries();
        return;
    }
    if (!ConfirmAutoDesign()) return;
    m_comboSection.SetCurSel(found);
    FocusControl(IDC_SECTION);
}

void CVerticalBeamDlg::ComputeRectangularWales()
{
    // Without a wale page, the wales are done here as the recalculation does them: computed
    // where their settings pass, their stage then complete; otherwise not valid, and neither are
    // the struts that rest on them.
    const int pass = WalesPass(g_ProjectModel) ? 1 : 0;
    if (pass) ComputeStoredWales();
    else g_ResultsValid[ResultStage::Struts] = 0;
    g_InputDone[InputPage::Wales] = pass;
    g_ResultsValid[ResultStage::Wales] = pass;
}

BOOL CVerticalBeamDlg::StoreData()
{
    UpdateData(TRUE);
    const int section = SelectedSection();
    const BOOL changed = section != g_VerticalBeamSection || m_nEndSupport != g_VerticalBeamEndSupport;
    if (changed) {
        NoteChange();
        // The wales of an oval shaft and the levelling concrete are computed from the vertical
        // beam's reactions: a new beam leaves them to be computed again. (A rectangular shaft's
        // wale step follows right here.)
        if (g_ShaftShape != ShaftShape::Rectangular) g_ResultsValid[ResultStage::Wales] = 0;
        g_ResultsValid[ResultStage::LevellingConcrete] = 0;
        g_VerticalBeamSection = section;
        g_VerticalBeamEndSupport = m_nEndSupport;
    }
    if (BeginStageStep(changed)) {
        if (!ComputeStoredVerticalBeam()) {
            // Nothing that rests on these results is computed from them, and what was computed
            // from the former beam no longer holds.
            g_ResultsValid[ResultStage::VerticalBeam] = 0;
            if (changed) {
                g_ResultsValid[ResultStage::Wales] = 0;
                g_ResultsValid[ResultStage::Struts] = 0;
            }
            TellStepWithoutSupports();
        } else {
            if (g_ShaftShape == ShaftShape::Rectangular) ComputeRectangularWales();
            if (changed && !RecomputeValidStruts()) TellStrutRowsWithoutLevel();
        }
    } else if (g_ShaftShape == ShaftShape::Rectangular && g_ResultsValid[ResultStage::VerticalBeam] &&
               !g_ResultsValid[ResultStage::Wales]) {
        // The beam's results stand but the wales' do not (a project saved before the wales were
        // marked here): the wales now, and the struts that rest on them.
        ComputeRectangularWales();
        if (g_ResultsValid[ResultStage::Wales] && !RecomputeValidStruts()) TellStrutRowsWithoutLevel();
    }
    NoteStored();
    return TRUE;
}
