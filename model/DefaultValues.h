// The input-default files: six defaults a new project and the dialogs' save-as-default
// buttons use, one small text file per unit system beside the program.
#pragma once

#include "framework/core/Types.h"

// File names by unit system: [0] conventional units, [1] SI.
extern const char* const g_DefaultsFileNames[2];

// Positions in the array of six defaults.
namespace DefaultValue {
enum Index : int {
    ElasticModulus = 0, SigmaLa = 1, SigmaHa = 2, TauA = 3, WaterUnitWeight = 4,
    ConcreteAllowable = 5, Count = 6,
};
}

// The program folder with its trailing "/", copied into buffer (cut to size - 1 bytes).
char* GetExeDirectory(char* buffer, int size);
// Reads the first line of the current unit system's file into values[0..5]. FALSE, with
// values untouched, when the file does not open, or when a value is no finite number (then
// after a message naming the file); a value the line does not supply keeps what the caller
// put in the array.
BOOL ReadDefaultValues(double values[6]);
// Writes the six values as one line "%10.3lf %10.3lf ... \n"; FALSE when the file cannot be
// written.
BOOL WriteDefaultValues(const double values[6]);
