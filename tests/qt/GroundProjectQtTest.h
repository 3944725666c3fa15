// GroundProjectQtTest: the fixture of the offscreen tests that open pages on a project: the
// dialog templates, the ground project with its earth pressures computed, and the project model
// as it was put back afterwards.
#pragma once

#include <algorithm>

#include "calc/Enums.h"
#include "calc/Mevanto.h"
#include "dialogs/DialogTemplates.h"
#include "model/ProjectModel.h"
#include "stages/PressureChain.h"
#include "tests/qt/QtFixture.h"
#include "tests/support/SampleProjects.h"

using testing_support::SetGroundProject;

class GroundProjectQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterDialogTemplates();
        m_saved = g_ProjectModel;
        SetGroundProject();
        RunPressureChain();
    }
    void TearDown() override
    {
        g_ProjectModel = m_saved;
        QtTest::TearDown();
    }

    // Catalogue entry i of the steel sections: its name, then height, width, web and flange
    // thickness, area, section modulus, moment of inertia and the two radii of gyration.
    static void SetSteelSection(int i, LPCTSTR name, const double dims[9])
    {
        SteelSection& s = g_SteelSections[i];
        s.name = name;
        s.height = dims[0];
        s.width = dims[1];
        s.webThickness = dims[2];
        s.flangeThickness = dims[3];
        s.area = dims[4];
        s.modulus = dims[5];
        s.inertia = dims[6];
        s.radiusX = dims[7];
        s.radiusY = dims[8];
    }

    ProjectModel m_saved;
};
