// Multiplying by a power of ten as a person does on paper: the decimal point of the value moves,
// and no binary remainder of 0.1 or 0.01 rides along (18.4 × 0.1 is 1.84, not
// 1.8399999999999999). The unit switch converts every quantity so.
#pragma once

// value × 10^places, taken from the shortest decimal text that reads back as value, with its
// exponent moved by places and read back: the double nearest that decimal product. A value that
// is 0, not finite, or whose product lies beyond a double's range is multiplied as a double.
double ShiftDecimalPoint(double value, int places);
