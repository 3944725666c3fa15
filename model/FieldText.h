// FieldText: a field's text built at compile time from the numbers it names, so that a range's
// texts say what its bounds hold (model/InputRanges.h).
#pragma once

// At most 95 bytes.
struct FieldText {
    char bytes[96] = {};

    constexpr int Length() const
    {
        int n = 0;
        while (bytes[n] != 0) ++n;
        return n;
    }
    constexpr void Add(const char* text)
    {
        int n = Length();
        while (*text != 0) bytes[n++] = *text++;
    }
    // A value of 0 or more with one decimal, as "%.1f" shows it.
    constexpr void AddWithOneDecimal(double value)
    {
        const long long tenths = static_cast<long long>(value * 10 + 0.5);
        char digits[24] = {};
        int k = 0;
        for (long long whole = tenths / 10; k == 0 || whole > 0; whole /= 10) digits[k++] = static_cast<char>('0' + whole % 10);
        int n = Length();
        while (k > 0) bytes[n++] = digits[--k];
        bytes[n++] = '.';
        bytes[n] = static_cast<char>('0' + tenths % 10);
    }
};

// "before" min ～ max "after", the bounds with one decimal.
constexpr FieldText OneDecimalRangeText(const char* before, double min, double max, const char* after)
{
    FieldText text;
    text.Add(before);
    text.AddWithOneDecimal(min);
    text.Add(" ～ ");
    text.AddWithOneDecimal(max);
    text.Add(after);
    return text;
}
