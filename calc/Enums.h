// Enumerations that cross between the program and the calculation library. They travel as
// 32-bit ints (records and export arguments), so each one is a set of int constants in its own
// namespace: `ShaftShape::Oval` compares directly with the int the program keeps, and the short
// value names (`None`, `Strut`...) cannot collide with anything else.
#pragma once

namespace ShaftShape {
enum Value : int { Circular = 0, Oval = 1, Rectangular = 2 };
}

// Any value other than AtRest is treated as Coulomb.
namespace EarthPressureMethod {
enum Value : int { AtRest = 0, Coulomb = 1 };
}

// The `kind` of a StrutDepth row.
namespace SupportKind {
enum Value : int { Strut = 0, LevellingConcrete = 1 };
}

namespace CompressionCheck {
enum Value : int { None = 0, Separate = 1, WithBending = 2 };
}

// Only 1 means Cantilever; anything else is VirtualSupport.
namespace VerticalBeamEndSupport {
enum Value : int { VirtualSupport = 0, Cantilever = 1 };
}

namespace VerticalBeamLayout {
enum Value : int { AtNodes = 0, InStraightPart = 1 };
}

namespace CornerType {
enum Value : int { TypeI = 1, TypeII = 2, TypeIII = 3, TypeIV = 4 };
}

namespace OuterFrameAutoMethod {
enum Value : int { PlatesOnly = 0, RingsFixedSteel = 1, RingsFixedPitch = 2 };
}

// The argument of SetUnit: 1 is SI, every other value conventional units.
namespace CalcUnit {
enum Value : int { SI = 1, Conventional = 2 };
}
