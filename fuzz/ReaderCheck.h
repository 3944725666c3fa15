// What every reader entry of the fuzzing targets shares: a private program folder for the
// files the readers look for beside the program, the message boxes of one run (answered by
// their default button) and the verdict of a run.
#pragma once

#include <string>
#include <vector>

#include "framework/core/String.h"

namespace fuzz {

// The outcome of one input: whether the reader took it, and the first broken rule ("" when
// every rule held: refused with a message and nothing changed, or accepted with sound values).
struct Verdict {
    bool accepted = false;
    std::string broken;
};

// Points the program folder at a fresh temporary folder and records message boxes while it
// lives; undoes both at the end.
// A new folder under the temporary folder, its name ending in "/". Ends the process when none
// can be made (the temporary folder gone): the readers and the pipeline write only into such
// folders, and with an empty name they would write into the working folder and the root.
CString MakeScratchFolder(LPCTSTR prefix);

class ReaderSandbox {
public:
    ReaderSandbox();
    ~ReaderSandbox();
    ReaderSandbox(const ReaderSandbox&) = delete;
    ReaderSandbox& operator=(const ReaderSandbox&) = delete;

    CString File(LPCTSTR name) const { return m_folder + name; }
    // Writes bytes as that file of the folder.
    bool Put(LPCTSTR name, const std::string& bytes) const;
    const std::vector<CString>& Messages() const;

private:
    CString m_folder;
};

// The whole file at an operating-system path, read in one piece (a stream taken a character at
// a time costs more than a small reader's own work); false when it cannot be read.
bool ReadOsFile(const std::string& path, std::string& bytes);

// Checks the rule for a refused input: a message, and state unchanged.
Verdict Refused(const ReaderSandbox& sandbox, const std::string& before, const std::string& after);

}  // namespace fuzz
