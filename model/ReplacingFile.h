// Saving a data file of the program through an archive without ever leaving it half-written.
#pragma once

#include <functional>

#include "framework/core/ReplacingFile.h"

class CArchive;

// Writes the file at path through a storing archive (4096-byte buffer), beside it first and
// then in its place. An error is shown to the user; the result is then FALSE and the earlier
// file is left whole.
BOOL WriteFileReplacing(LPCTSTR path, const std::function<void(CArchive&)>& write);
