// The side of an outer-frame section that an interaction check covers: the short side (the
// only side of an oval frame) or the long side of a rectangular frame.
#pragma once

namespace CheckSide {
enum Value : int { Short = 0, Long = 1 };
}
