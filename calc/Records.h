// Every record and enumeration that crosses between the program and the calculation library.
// The program keeps these in its fixed global tables and stores them in the project file; the
// library reads them by pointer and writes only its outputs. One definition serves both sides.
#pragma once

#include "calc/BeamRecords.h"
#include "calc/CatalogueRecords.h"
#include "calc/Enums.h"
#include "calc/ResultRecords.h"
#include "calc/ShaftRecords.h"
#include "calc/SoilRecords.h"
#include "calc/TableLimits.h"
