#include "model/DecimalShift.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

double ShiftDecimalPoint(double value, int places)
{
    const double product = value * std::pow(10.0, places);
    if (value == 0.0 || places == 0 || !std::isfinite(value)) return product;
    // The shortest digits that read back as value, as "d.ddde±x" (to_chars without a precision).
    char digits[40];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific);
    if (written.ec != std::errc()) return product;
    const char* e = std::find(digits, written.ptr, 'e');
    if (e == written.ptr) return product;
    const char* exponentText = e + 1;
    if (exponentText < written.ptr && *exponentText == '+') ++exponentText;
    int exponent = 0;
    if (std::from_chars(exponentText, written.ptr, exponent).ec != std::errc()) return product;
    // The same digits with the point moved; from_chars neither depends on the locale nor rounds twice.
    char shifted[64];
    const int length = std::snprintf(shifted, sizeof shifted, "%.*se%d", static_cast<int>(e - digits), digits, exponent + places);
    if (length <= 0 || length >= static_cast<int>(sizeof shifted)) return product;
    double result = 0.0;
    const std::from_chars_result read = std::from_chars(shifted, shifted + length, result);
    if (read.ec != std::errc() || !std::isfinite(result)) return product;
    return result;
}
