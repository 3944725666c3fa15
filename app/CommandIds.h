// Command, pane and resource ids of the shell: the menus, the toolbar, the input tree, the
// status bar and the shell's own resources.
#pragma once

#include "framework/ui/WinTypes.h"

enum : UINT {
    // The main frame's menu, toolbar, accelerators and document strings; the program icon.
    IDR_MAINFRAME = 128,
    IDD_ABOUTBOX = 100,

    // Page commands of the 条件 menu and the input tree.
    ID_SHAFT_TYPE = 32771,
    ID_SOIL_CONDITIONS = 32772,
    ID_WALES = 32773,
    ID_STRUTS = 32774,
    ID_DESIGN_CONDITIONS = 32775,
    ID_OUTER_FRAME = 32776,
    ID_VERTICAL_BEAM = 32777,
    ID_LEVELLING_CONCRETE = 32779,
    ID_JOINT_POSITIONS = 32780,
    ID_REINFORCEMENT_JOINTS = 32781,
    ID_CONSTRUCTION_STEPS = 32784,
    ID_STRUT_DEPTHS = 32786,
    ID_GROUND_WATER = 32789,
    ID_EARTH_PRESSURE_CORRECTION = 32795,
    ID_SOIL_LAYERS = 32800,

    // 検討, 登録, 設定 and the report.
    ID_SHOW_RESULTS = 32778,
    ID_RECALCULATE = 32783,
    ID_REPORT_OUTPUT = 32785,
    ID_LINER_PLATE_CATALOGUE = 32798,
    ID_STEEL_SECTION_CATALOGUE = 32799,
    ID_PLATE_THICKNESS_TABLE = 200,
    ID_RING_MEMBER_TABLE = 201,

    // Framework commands the shell's menus and keys name.
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_HELP_MANUAL = 57672,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    // Status-bar panes (their strings give the width).
    ID_INDICATOR_DESIGN = 105,
    ID_INDICATOR_UNIT = 106,
    ID_INDICATOR_SHAPE = 59143,

    // Strings.
    IDS_MANUAL_FILE = 107,

    // Icons of the input tree.
    IDI_TREE_RESULTS = 202,
    IDI_TREE_RECALC = 203,
    IDI_TREE_CALC_OUTPUT = 204,
    IDI_TREE_INPUT = 205,
    IDI_TREE_PAGE = 206,
    IDI_TREE_REPORT = 207,
    IDI_TREE_BLANK = 208,

    // Controls of the About box.
    IDC_ABOUT_ICON = 1000,
    IDC_ABOUT_VERSION = 1079,
    IDC_ABOUT_APPNAME = 1133,
    IDC_ABOUT_PUBLISHER1 = 1134,
    IDC_ABOUT_PUBLISHER2 = 1135,
};
