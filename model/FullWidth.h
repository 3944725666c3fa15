// Half-width to full-width conversion of CP932 text.
#pragma once

#include "framework/core/String.h"

// A copy of text in which every half-width character that has a full-width form (printable
// ASCII, the blank, half-width katakana and punctuation) is replaced by it; double-byte
// characters and bytes without a pair are copied unchanged. A voiced half-width katakana
// becomes two characters (the kana and the sound mark), so the byte length of the result is
// always twice the number of characters the text shows.
CString ToFullWidth(const CString& text);
