// Writes the project files zelkora_batch is run on in CI, through the document's own writer:
// the complete sample projects of the recalculation tests (tests/support/SampleProjects.cpp),
// each in SI units (.zkr) and converted by the document to conventional units (.zkq). Each is
// saved as the program saves a project after 再計算の実行: recalculated by the program's own
// walk, so what the pages and the calculation derive (section tops and lengths, results,
// completion flags) is stored with the inputs. One more file, circular_inputs.zkr, holds the
// circular sample's inputs only, as written before any page derived a value. Built with the
// tests, run by hand:
//
//   MakeBatchFixtures <folder>      (tests/batch/fixtures)
#include <cstdio>
#include <functional>

#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/support/SampleProjects.h"

using testing_support::BuildCircularProject;
using testing_support::BuildOvalProject;
using testing_support::BuildRectangularRingProject;
using testing_support::BuildRectangularBeamProject;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeBatchFixtures <folder>\n");
        return 2;
    }
    CString folder;
    if (!AfxPathFromOs(argv[1], folder)) return 2;
    if (folder.Right(1) != "/") folder += "/";
    CZelkoDoc doc;
    if (!doc.LoadLinerPlateCatalogue() || !doc.LoadSteelCatalogue()) {
        std::fprintf(stderr, "MakeBatchFixtures: the catalogues beside the program cannot be read\n");
        return 1;
    }
    // The sample as the batch runs take it, in SI or converted to conventional units.
    auto build = [&doc](const std::function<void()>& sample, int conventional) {
        sample();
        // Every report item and every construction step is printed.
        g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
        for (int& step : g_ReportSteps) step = 1;
        // The slab's allowable stress 12 N/mm2 would become 120 kgf/cm2, above what the
        // conventional page admits (99.9); 9 N/mm2 serves both systems.
        if (conventional) {
            g_LevellingConcrete[2] = 9.0;
            doc.ConvertUnits(1);
            g_UnitSystem = UnitSystem::Conventional;
        }
    };
    const struct {
        const char* name;
        std::function<void()> sample;
    } projects[] = {
        {"circular", BuildCircularProject},
        {"oval_beams", [] { BuildOvalProject(true); }},
        {"oval_free", [] { BuildOvalProject(false); }},
        {"rectangular_rings", BuildRectangularRingProject},
        {"rectangular_beams", BuildRectangularBeamProject},
    };
    for (const auto& p : projects) {
        for (int conventional : {0, 1}) {
            build(p.sample, conventional);
            const CString path = folder + p.name + (conventional ? ".zkq" : ".zkr");
            if (RecalculateModel(nullptr, &doc) != 0 || !doc.AreResultsComplete()) {
                std::fprintf(stderr, "MakeBatchFixtures: %s does not recalculate\n", path.ToUtf8().c_str());
                return 1;
            }
            if (!doc.OnSaveDocument(path)) return 1;
        }
    }
    // Inputs only, as written before any page or calculation derived a value (a document
    // of its own, so no flag of the recalculations above goes with it).
    CZelkoDoc inputsOnly;
    build(BuildCircularProject, 0);
    if (!inputsOnly.OnSaveDocument(folder + "circular_inputs.zkr")) return 1;
    return 0;
}
