// CatalogueProjectQtTest: the fixture of the offscreen tests that open pages on a project built
// from the program's own catalogues: the liner-plate and steel-section catalogues loaded, and
// the project model as it was put back afterwards. A test registers the resources its pages
// need and builds its project after this SetUp (and stops where it failed).
#pragma once

#include "document/ZelkoDoc.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtFixture.h"

class CatalogueProjectQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        m_saved = g_ProjectModel;
        CZelkoDoc doc;
        ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
        ASSERT_TRUE(doc.LoadSteelCatalogue());
    }
    void TearDown() override
    {
        g_ProjectModel = m_saved;
        QtTest::TearDown();
    }

    ProjectModel m_saved;
};
