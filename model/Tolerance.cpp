#include "model/Tolerance.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const double g_Tolerance = 1e-9;

int IsEqualTol(double a, double b)
{
    volatile double d = a - b;  // held as a double, not in a wider register
    return (d + g_Tolerance >= 0.0 && d - g_Tolerance <= 0.0) ? 1 : 0;
}

int IsZeroTol(double x)
{
    return (x + g_Tolerance >= 0.0 && x - g_Tolerance <= 0.0) ? 1 : 0;
}

int IsGreaterTol(double a, double b)
{
    return (a - b > g_Tolerance) ? 1 : 0;
}

int IsLessTol(double a, double b)
{
    return (a - b < -g_Tolerance) ? 1 : 0;
}

double RoundPow10(double x, int power, int mode)
{
    double p = std::pow(10.0, static_cast<double>(power));
    volatile double q = x / p;
    double r;
    if (mode == RoundUp)
        r = std::ceil(q);
    else if (mode == RoundDown)
        r = std::floor(q);
    else
        r = std::floor(q + 0.500000001);
    return r * p;
}

double RoundUpToStep(double value, double step, int n)
{
    const double s = step * std::pow(10.0, n);
    const double b = std::pow(10.0, n + 1);

    // The remainder within a block is read from the decimal text of the value, so that it
    // is the remainder a person would see (value modulo 10^(n+1) to one decimal), free of
    // the binary fraction error an fmod would carry.
    const double rounded = RoundPow10(value, -1, RoundHalfUp);
    char text[64];
    std::snprintf(text, sizeof text, "%10.1lf", rounded);
    size_t length = std::strlen(text);
    size_t tail = static_cast<size_t>(n + 3);
    const char* digits = length > tail ? text + (length - tail) : text;
    double r = std::atof(digits);

    // The block is taken from the same rounded value: when rounding carries the value onto the
    // next block (2999.96 becomes 3000.0, remainder 0), the base must be that block, not the
    // one below, or the result would fall a whole block under the value.
    double k = std::trunc(rounded * std::pow(0.1, n + 1));
    double base = k * b;
    if (r > 0.001 && s + 0.001 > r)
        return base + s;
    if (s < r && b > r)
        return base + b;
    return base;
}
