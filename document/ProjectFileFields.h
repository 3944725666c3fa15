// Where the project file holds each value of the open project, as the writer lays it out: the
// model's field it is read back into, its kind and its place in the file. Tests change a file
// one value at a time from it, so that a value added to the file is covered without a list of
// their own.
#pragma once

#include <cstddef>
#include <vector>

class CZelkoDoc;

struct ProjectFileField {
    enum Kind : int { Int, Double, Text };
    const void* field;  // a member of g_ProjectModel
    Kind kind;
    size_t offset;      // of the value's first byte (of a text, its length prefix)
};

// Writes the open project to path as a save does and lists, in file order, every value written
// from the project model (the header's and the document's own values left out). Empty when the
// file cannot be written.
std::vector<ProjectFileField> WriteProjectFileFields(CZelkoDoc& doc, const char* path);
