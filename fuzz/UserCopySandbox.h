// A sandbox of an installed copy: the program's folder holds the shipped file and may not be
// written, so the program reads the user's own copy from the user's data folder
// ($XDG_DATA_HOME) first, and falls back to the shipped one when that copy is damaged.
#pragma once

#include <string>

#include "fuzz/ReaderCheck.h"

namespace fuzz {

class UserCopySandbox {
public:
    // `name` lies in the program's folder as `shipped` and in the user's own folder as `own`.
    UserCopySandbox(LPCTSTR name, const std::string& shipped, const std::string& own);
    ~UserCopySandbox();
    UserCopySandbox(const UserCopySandbox&) = delete;
    UserCopySandbox& operator=(const UserCopySandbox&) = delete;

    // Whether the program's folder is closed to this process, so the user's copy is the one read.
    bool Ready() const { return m_ready; }
    const ReaderSandbox& Sandbox() const { return m_sandbox; }

private:
    ReaderSandbox m_sandbox;
    std::string m_installOs;
    std::string m_dataBefore;
    bool m_dataWasSet = false;
    bool m_profileNamed = false;
    bool m_ready = false;
};

}  // namespace fuzz
