// Ids of the example dialog the framework's own tests drive.
#pragma once

// Registers both templates with the framework; a test calls it before it opens them (again is harmless).
void RegisterExampleDialogs();

enum : unsigned {
    IDD_EXAMPLE = 9001,
    IDD_EXAMPLE_NESTED = 9002,
    IDC_EX_NAME = 1011,      // edit
    IDC_EX_UNIT = 1012,      // drop-down list with template items
    IDC_EX_STRESS = 1013,    // drop-down combo with an edit field
    IDC_EX_SHAPE1 = 1014,    // radio group of three
    IDC_EX_SHAPE2 = 1015,
    IDC_EX_SHAPE3 = 1016,
    IDC_EX_CHECK = 1017,     // check box
    IDC_EX_STEPS = 1018,     // extended-selection list box
    IDC_EX_NESTED = 1019,    // opens the nested dialog
    IDC_EX_LABEL = 1020,     // static
    IDC_EX_VALUE = 1021,     // edit of the nested dialog
    IDC_EX_SHAPE_LABEL = 1022,  // static naming the radio group
};
