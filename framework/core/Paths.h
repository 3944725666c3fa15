// Places and services of the operating system: the program folder, the temporary folder,
// files and folders by name, starting a process. Names are CP932 inside the program and UTF-8
// for the operating system; the conversion happens here and nowhere else.
#pragma once

#include <string>

#include "framework/core/String.h"

// CP932 path to the operating system's UTF-8. Fails for bytes that are not valid CP932.
BOOL AfxPathToOs(LPCTSTR path, std::string& osPath, std::string* error = nullptr);
// The operating system's UTF-8 path to CP932. Fails for a name CP932 cannot represent.
BOOL AfxPathFromOs(const std::string& osPath, CString& path, std::string* error = nullptr);

// The program folder, with a trailing "/": the folder of the running executable, where the
// data files, templates and images lie beside the program, unless a test (or a build tool
// writing data files) set another one. The one place that knows it.
CString AfxGetProgramFolder();
// Sets the folder AfxGetProgramFolder answers ("/" added); empty: the executable's folder again.
void AfxSetProgramFolder(LPCTSTR folder);
// $TMPDIR, else /tmp, with a trailing "/".
CString AfxGetTempFolder();
// A base folder of the user's by the desktop's conventions, in the operating system's UTF-8 and
// without a trailing "/": the environment variable when it holds an absolute path (a relative
// one is ignored), else `underHome` in $HOME; empty when neither is known.
std::string AfxGetXdgFolder(const char* variable, const char* underHome);
// The user's cache folder with a trailing "/": $XDG_CACHE_HOME when it is an absolute path,
// else $HOME/.cache; empty when neither is known.
CString AfxGetCacheFolder();
// The user's data folder with a trailing "/": $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; empty when neither is known.
CString AfxGetDataFolder();
// The program's work folder, with a trailing "/", for files the program writes and reads back
// (the report's shape drawing): "Tmp/" beside the program while the program may write there (a
// Tmp folder it may write into or, without one, a program folder it may make one in); else the
// user's own folder in the cache folder, named as the profile is
// (~/.cache/Korvane/Zelkora/). Beside the program when the cache folder or the profile's name
// is not known. Only names the folder: AfxCreateFolders makes it.
CString AfxGetWorkFolder();
// The folder of the data files the user changes (the member catalogues), with a trailing "/":
// the program folder while the program may write there; else the user's own folder in the data
// folder, named as the profile is (~/.local/share/Korvane/Zelkora/), so that an installed copy
// keeps each user's files apart and leaves the shipped ones alone. The program folder when the
// data folder or the profile's name is not known. Only names the folder.
CString AfxGetUserDataFolder();
// Creates a new, empty file named `prefix` + a unique part + ".tmp" in `folder` (atomically).
BOOL AfxCreateTempFile(LPCTSTR folder, LPCTSTR prefix, CString& path);
// Creates a new, empty folder with a unique name starting with `prefix` in `folder`.
BOOL AfxCreateTempFolder(LPCTSTR folder, LPCTSTR prefix, CString& path);

BOOL AfxFileExists(LPCTSTR path);
BOOL AfxFolderExists(LPCTSTR path);
BOOL AfxCreateFolder(LPCTSTR path);
// Makes a folder and every missing folder above it. FALSE, with the error of the first one that
// could not be made (ENOTDIR when a file stands where a folder belongs), when it cannot.
BOOL AfxCreateFolders(LPCTSTR path);
BOOL AfxRemoveFolder(LPCTSTR path);
BOOL AfxDeleteFile(LPCTSTR path);
// Copies a file; with `failIfExists` an existing target is left alone and the copy fails.
// The target is written beside its final name and then renamed, so it is never half-written.
BOOL AfxCopyFile(LPCTSTR source, LPCTSTR target, BOOL failIfExists);
// Renames (moves) a file, replacing an existing target.
BOOL AfxReplaceFile(LPCTSTR source, LPCTSTR target);

CString AfxGetCurrentFolder();
BOOL AfxSetCurrentFolder(LPCTSTR path);
// The folder a path names its file in, without a trailing "/" ("/" for a file at the root);
// empty for a bare file name.
CString AfxFolderOf(LPCTSTR path);

// The full path of the file `path` names, so that two names of one file give one text: a
// relative name is taken from the current folder, and the folder part becomes the operating
// system's own (".", ".." and symbolic links resolved); the last name stays as given, so a
// link to a project keeps its name. A folder that is not there is tidied by its text alone.
// Empty for empty; the path as given when no full path can be made for it (the current folder
// unknown, or a name outside CP932).
CString AfxFullPath(LPCTSTR path);

// The error number of the last failing call of this file (errno).
int AfxGetLastError();

// Starts a program without waiting for it. The command line is split into words at blanks;
// a word enclosed in double quotes may hold blanks. The first word is the program.
BOOL AfxStartProcess(LPCTSTR commandLine);
