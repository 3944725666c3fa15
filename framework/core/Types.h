// Basic types of the framework, with the names the system's code is written in.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef char TCHAR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef const char* LPCSTR;
typedef char* LPSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define _T(x) x

// Longest path the system's fixed buffers are sized for.
#define MAX_PATH 260

#include <cassert>
#define ASSERT(x) assert(x)
#define VERIFY(x) ((void)(x))
