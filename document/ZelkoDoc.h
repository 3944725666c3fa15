// The document: owns the life of the project model (new project, project file, unit change),
// the member-catalogue files and the file commands, which save a project under the extension
// of its unit system (".zkr" SI, ".zkq" conventional units).
#pragma once

#include "framework/core/Archive.h"
#include "framework/ui/Document.h"
#include "model/ProjectModel.h"

class CZelkoDoc : public CDocument {
    DECLARE_DYNCREATE(CZelkoDoc)
public:
    CZelkoDoc() = default;
    ~CZelkoDoc() override = default;

    // New project: the framework's step (no path, not modified), then the whole model reset to
    // its defaults, the six input defaults taken from the defaults file of the unit system.
    BOOL OnNewDocument() override;
    // The model reset of a new project alone, leaving the framework's state of the document.
    void ResetProject();
    // Resets the inputs that depend on the shaft shape, and the report options; the results
    // are marked not valid.
    void ResetShapeInputs();
    // Zeroes every result table (the limit-depth rows and g_ResultsValid stay).
    void ResetResults();
    void SetDataChanged(int value) { m_bDataChanged = value; }
    // TRUE when the results of every stage the report prints for this shaft (StageRuns) are
    // marked valid (the flags alone).
    BOOL AreReportStagesValid() const;
    // TRUE when they are, and hold (stages/StoredResultsVerdict.h): what the overview, the result
    // pages and the report need. Results that do not hold are marked not valid; those that hold
    // take the values the recalculation computes (ClearResultsNotHolding).
    BOOL AreResultsComplete() const;
    // Reads the input-default file of the current unit system and applies the values it
    // holds to E, σLa, σHa, τA, γw and σsc; values the file does not supply stay as they are.
    // FALSE when the file does not open.
    static BOOL ApplyInputDefaults();

    // Writes the project in the current format, or reads a project file of any revision.
    // A file that cannot be read raises the framework's archive or file exception and leaves
    // the model and these members as they were before the read.
    void Serialize(CArchive& ar) override;
    // Reads the project file at path; on an error shows its message and returns FALSE with
    // the model unchanged. A project read clears the modified flag.
    BOOL OnOpenDocument(LPCTSTR path) override;
    // Marks the stored results not valid that are not what the recalculation computes from the
    // project as it stands with the catalogues loaded now (ClearResultsNotHolding), and says so
    // in one message naming the first stage set aside (the read's own setting aside of results
    // that are not finite numbers included); the inputs, their completion flags, the
    // results themselves and the modified flag stay. A project read is judged so at once, or,
    // while the application awaits its catalogues (CZelkoApp::AwaitCatalogues), by
    // CZelkoApp::LoadCatalogues once they are loaded.
    void JudgeStoredResults();
    // Writes the project to path, beside it first and then in its place, so an error leaves
    // the earlier file whole; shows the error and returns FALSE on failure. A project written
    // clears the modified flag.
    BOOL OnSaveDocument(LPCTSTR path) override;

    // The framework's save step, sent through Save As (with the extension of the unit system)
    // when path is null or its extension does not fit the unit system. TRUE only when the
    // project was written.
    BOOL DoSave(LPCTSTR path, BOOL replace = TRUE) override;
    // Before another project is opened: a modified project that has a path asks whether to
    // save it (Yes, No, Cancel). FALSE when the user cancelled or the save failed: the open
    // must not go on. After No the project is dropped only once the open really goes on
    // (DropBeforeOpen), so cancelling the open dialog keeps it as it was.
    BOOL AskSaveBeforeOpen();
    // Called by the open commands right before they open the chosen file: after No to the
    // save question the edits are given up (no second question), else nothing happens.
    void DropBeforeOpen();
    // Save As with the extension and filter of the unit system; TRUE when the project was
    // written (it then has that path).
    BOOL SaveAsForUnitSystem();

    // Converts the stored inputs to conventional units (toConventional != 0) or to SI, sets E
    // to the standard value of the new system and discards the results. Returns 1.
    int ConvertUnits(int toConventional);

    // The member catalogues beside the program. Load: FALSE, with the catalogue unchanged,
    // when the file does not open or is damaged (a damaged file is reported; a count other than
    // the rows the file holds is damage). Save: FALSE when the file cannot be written; the
    // earlier file then stays whole. Where the user may not write the program's folder, the
    // user's own copies in the user's data folder (AfxGetUserDataFolder) are saved, and read in
    // place of the shipped ones when present: one that cannot be read is named in one message
    // and the shipped one read instead.
    BOOL LoadLinerPlateCatalogue();
    BOOL SaveLinerPlateCatalogue();
    BOOL LoadSteelCatalogue();
    BOOL SaveSteelCatalogue();

    int m_bSpecialDesign = 0;
    int m_bSpecialSections = 0;
    int m_nLegacyUnit = 0;
    CString m_strAppliedStandard;
    int m_bDataChanged = 0;

    // The project was read with a stored result that is not a finite number (its results are
    // then not valid). The recalculation calls this first: with such a result read, every
    // result but the computed earth pressures (the reference of hand-corrected rows) goes, so
    // that none is left where this project's calculation writes nothing (a slot another
    // shape's frame fills, the joints of a shaft on beams) to keep the results not valid after
    // the recalculation.
    void DropResultsReadNotFinite();

protected:
    void OnFileOpen();
    void OnFileMru1();
    void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

private:
    // Set by No to the save question while an open command runs.
    BOOL m_bDropOnOpen = FALSE;
    BOOL m_bResultsReadNotFinite = FALSE;
    // The first stage the read set aside for a result that is not finite, kResultStages for
    // none: told by JudgeStoredResults, as results that do not hold are.
    int m_nStageSetAsideAtRead = kResultStages;

    // ResetResults for a model whose inputs stay (an old file just read, a unit change).
    void ResetResultsKeepingInputs();
    void StoreProject(CArchive& ar);
    void LoadProject(CArchive& ar);
    // A catalogue read from the file at `path`; a damaged file is reported when `reportDamage`.
    BOOL LoadLinerPlateCatalogue(const CString& path, bool reportDamage);
    BOOL LoadSteelCatalogue(const CString& path, bool reportDamage);
};

// Names of the catalogue files beside the program.
extern const char* const g_LinerPlateCatalogueName;  // "lp_data.bzi"
extern const char* const g_SteelCatalogueName;       // "hk_data.bzi"
// Bytes of one steel-section record in its file, and of its name field (20 bytes and a NUL).
constexpr int kSteelFileRecordBytes = 145;
constexpr int kSteelFileNameBytes = 21;
