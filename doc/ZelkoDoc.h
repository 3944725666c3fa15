// The document: owns the life of the project model (new project, project file, unit change)
// and the member-catalogue files. Everything here works without a display; the framework's
// document base and the file commands join it when the window layer exists.
#pragma once

#include "framework/core/Archive.h"

class CZelkoDoc {
public:
    CZelkoDoc() = default;
    virtual ~CZelkoDoc() = default;

    // New project: resets the whole model to its defaults, the six input defaults taken from
    // the defaults file of the unit system. FALSE only when the framework's own step fails.
    virtual BOOL OnNewDocument();
    // Resets the inputs that depend on the shaft shape, and the report options.
    void ResetShapeInputs();
    // Zeroes every result table (the limit-depth rows and g_ResultsValid stay).
    void ResetResults();
    void SetDataChanged(int value) { m_bDataChanged = value; }
    // TRUE when the results the overview and the report need are up to date.
    BOOL AreResultsComplete() const;
    // Reads the input-default file of the current unit system and applies the values it
    // holds to E, σLa, σHa, τA, γw and σsc; values the file does not supply stay as they are.
    // FALSE when the file does not open.
    static BOOL ApplyInputDefaults();

    // Writes the project in the current format, or reads a project file of any revision.
    // A file that cannot be read raises the framework's archive or file exception and leaves
    // the model and these members as they were before the read.
    virtual void Serialize(CArchive& ar);
    // Reads the project file at path; on an error shows its message and returns FALSE with
    // the model unchanged.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // Writes the project to path, beside it first and then in its place, so an error leaves
    // the earlier file whole; shows the error and returns FALSE on failure.
    virtual BOOL OnSaveDocument(LPCTSTR path);

    // Converts the stored inputs to conventional units (toConventional != 0) or to SI, sets E
    // to the standard value of the new system and discards the results. Returns 1.
    int ConvertUnits(int toConventional);

    // The member catalogues beside the program. Load: FALSE, with the catalogue unchanged,
    // when the file does not open or is damaged (a damaged file is reported). Save: FALSE
    // when the file cannot be written; the earlier file then stays whole.
    BOOL LoadLinerPlateCatalogue();
    BOOL SaveLinerPlateCatalogue();
    BOOL LoadSteelCatalogue();
    BOOL SaveSteelCatalogue();

    int m_bSpecialDesign = 0;
    int m_bSpecialSections = 0;
    int m_nLegacyUnit = 0;
    CString m_strAppliedStandard;
    int m_bDataChanged = 0;

private:
    // ResetResults for a model whose inputs stay (an old file just read, a unit change).
    void ResetResultsKeepingInputs();
    void StoreProject(CArchive& ar);
    void LoadProject(CArchive& ar);
};

// Names of the catalogue files beside the program.
extern const char* const g_LinerPlateCatalogueName;  // "lp_data.bzi"
extern const char* const g_SteelCatalogueName;       // "hk_data.bzi"
// Bytes of one steel-section record in its file, and of its name field (20 bytes and a NUL).
constexpr int kSteelFileRecordBytes = 145;
constexpr int kSteelFileNameBytes = 21;
