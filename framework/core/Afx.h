// Everything of the framework core in one include.
#pragma once

#include "framework/core/Types.h"
#include "framework/core/String.h"
#include "framework/core/Exception.h"
#include "framework/core/File.h"
#include "framework/core/StdioFile.h"
#include "framework/core/FileFind.h"
#include "framework/core/Archive.h"
#include "framework/core/Profile.h"
#include "framework/core/Paths.h"
#include "framework/core/Geometry.h"
#include "framework/core/MessageBox.h"
