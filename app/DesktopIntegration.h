// The program made known to the desktop at start-up: a desktop entry for Zelkora and the MIME
// types of both project files (".zkr" SI, ".zkq" conventional units) with the program's icon,
// under the user's XDG data folder, so that a file manager opens a project with the program
// and shows its icon. Paths and contents are the operating system's UTF-8.
#pragma once

#include <string>
#include <vector>

struct DesktopFile {
    std::string relativePath;  // below the XDG data folder
    std::string content;
};

// The files the program needs under the data folder, for the program at programPath
// (absolute) and the bytes of its icon (PNG; none when empty). Empty when programPath cannot
// stand in a desktop entry (a control character in it).
std::vector<DesktopFile> DesktopIntegrationFiles(const std::string& programPath, const std::string& iconPng);

// An Exec argument of a desktop entry: the path as it stands, or, when it holds a character
// the desktop-entry rules reserve (a blank, a quote, "$"...), in double quotes with '"', '`',
// '$' and '\' escaped; "%" doubled either way.
std::string DesktopExecArgument(const std::string& path);

// Writes, under XdgDataHome(), each file that is missing or differs (each through a file
// beside it that replaces it whole), then lets the desktop's tools that exist refresh their
// databases for what changed. A program whose path needs quoting in Exec is named there by a
// symbolic link to it, "zelkora/Zelkora" under the data folder (made or moved as needed, and
// taken away once the program's path needs no quoting). Returns the relative paths written
// (the link among them when it was made). Nothing here stops the program: a failure leaves
// the desktop as it was.
std::vector<std::string> RegisterWithDesktop(const std::string& programPath, const std::string& iconPng);
