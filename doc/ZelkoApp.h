// The application object: owns the program folder and the list of applied standards.
// The window-side start-up and shut-down join it when the framework's application class
// exists; what is here needs no display.
#pragma once

#include "model/AppliedStandard.h"

class CZelkoApp {
public:
    CZelkoApp() = default;
    CZelkoApp(const CZelkoApp&) = delete;
    CZelkoApp& operator=(const CZelkoApp&) = delete;
    ~CZelkoApp();

    // The folder of the data files beside the program, with a trailing "/" (the framework's
    // program folder, which a test may move).
    CString GetExeFolder() const;

    // Reads the applied-standard file of the current unit system into a new array stored in
    // m_pAppliedStandards (any earlier array is freed) and returns the count; the caller
    // stores it in m_nAppliedStandards. A missing file gives 0 silently; a damaged one asks
    // whether to delete it and gives 0.
    int LoadAppliedStandards();
    // Writes the list to the file of the unit system it was read for (see
    // SyncAppliedStandards); FALSE after a reported error.
    BOOL SaveAppliedStandards();
    // Reads the list of the current unit system when the one in memory belongs to the other
    // one, so that a list is only ever shown for, and written to, its own unit system. The
    // dialogs that show or change the list call this first.
    void SyncAppliedStandards();
    // Frees the list; the framework's own exit step follows. Returns the exit code.
    int ExitInstance();

    CAppliedStandard* m_pAppliedStandards = nullptr;
    int m_nAppliedStandards = 0;
    // Unit system the list in memory was read for; -1 before the first read.
    int m_nAppliedStandardsUnit = -1;

private:
    void FreeAppliedStandards();
    CString AppliedStandardPath(int unitSystem) const;
};

extern CZelkoApp theApp;
