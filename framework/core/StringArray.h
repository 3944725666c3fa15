// CStringArray: a growable array of CString addressed by index.
#pragma once

#include <vector>

#include "framework/core/String.h"

// GetUpperBound is GetSize() - 1, so it is -1 for an empty array; Add returns it after appending,
// so the first Add returns 0.
class CStringArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    void RemoveAll() { m_items.clear(); }
    // Returns the index of the new element.
    int Add(const CString& item) { m_items.push_back(item); return GetUpperBound(); }
    // The index must lie in 0..GetSize()-1; the only check is the ASSERT, which is a plain assert.
    const CString& GetAt(int index) const { ASSERT(index >= 0 && index < GetSize()); return m_items[index]; }
    void SetAt(int index, const CString& item) { ASSERT(index >= 0 && index < GetSize()); m_items[index] = item; }
    const CString& operator[](int index) const { return GetAt(index); }
    // Unlike GetAt, this overload returns a modifiable reference, so an element can be changed in
    // place without SetAt.
    CString& operator[](int index) { ASSERT(index >= 0 && index < GetSize()); return m_items[index]; }

private:
    std::vector<CString> m_items;
};
