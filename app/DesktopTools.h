// Short runs of the desktop's helper programs (update-mime-database, xdg-mime...): started
// by name through PATH, waited for, their output read. Arguments are the operating system's
// UTF-8 strings; nothing goes through a shell.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Types.h"

// Runs argv[0] (looked up in PATH) with the other words as arguments and waits for it, at
// most `timeoutMs` milliseconds (then it is killed). TRUE when it ran and exited with 0. When
// output is given, it receives what the program wrote to its standard output; the standard
// error goes nowhere.
BOOL RunDesktopTool(const std::vector<std::string>& argv, std::string* output = nullptr, int timeoutMs = 10000);

// The user's XDG data folder without a trailing "/": $XDG_DATA_HOME when it is an absolute
// path, else $HOME/.local/share; empty when neither is known.
std::string XdgDataHome();
