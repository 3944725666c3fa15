/*
 * Formats the stress lines of both dialogs: a head text, the value right-aligned with no decimals,
 * and the unit chosen by g_UnitSystem. It also binds the labels and the name combo.
 */
#include "dialogs/AppliedStandardLabels.h"

#include "framework/ui/ComboBox.h"
#include "framework/ui/Dialog.h"
#include "model/ProjectModel.h"
#include "ui/UnitLabel.h"

namespace {

CString Line(const char* head, double value, int width)
{
    CString number;
    // %.0f rounds: 140.4 at width 4 gives " 140", and 1234.6 at width 3 gives "1235", wider than
    // asked.
    number.Format("%*.0f", width, value);
    return CString(head) + number + (g_UnitSystem == UnitSystem::SI ? "  N/mm^2" : "  kgf/cm^2");
}

}  // namespace

CString SigmaLaLabel(double value, int width) { return Line("ﾗｲﾅｰﾌﾟﾚｰﾄ　　σca ＝ ", value, width); }
CString SigmaHaLabel(double value, int width) { return Line("鋼材         σsa ＝ ", value, width); }
CString TauALabel(double value, int width) { return Line("継手ﾎﾞﾙﾄ     τa  ＝ ", value, width); }

void DDX_StandardControls(CDataExchange* pDX, CUnitLabel (&labels)[3], CComboBox& names)
{
    // Labels 0 to 2 get ids 1109 to 1111 in order, so the dialogs must write σca, σsa and τa in
    // that same order.
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, 1109 + i, labels[i]);
    DDX_Control(pDX, 1112, names);
}
