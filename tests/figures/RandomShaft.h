// Shafts drawn at random over what a user may enter and the input pages accept: the shape, its
// plan and depth, the shaft's top below, at or above the ground, one to ten sections of random
// lengths (short ones among them) and plates, rings or none, vertical beams, strut levels and
// spacings in plan, and a rectangle's joints. A draw the pages would refuse is drawn again, so
// that what the figure shows of it is what a user can meet.
#pragma once

#include <string>

namespace figure_testing {

// What one random shaft was drawn from: its seed alone sets it again.
struct RandomShaft {
    unsigned seed = 0;
    std::string description;  // every value set, to read a fault by
};

// Sets the model (put back to zero first, catalogues of the figure tests) to the shaft of this
// seed, the same shaft for the same seed on every machine. A section drawn shorter than
// shortestSection (m) is drawn again between it and 15 m, without a ring's whole pitches.
RandomShaft SetRandomShaft(unsigned seed, double shortestSection = 0);

// Whether the model passes the checks of the pages that hold what the figure draws: the design
// conditions, the outer frame with its rings and beams, the strut depths, the wales and spacings
// in plan of a shaft on beams, the joints of a rectangle with rings.
bool RandomShaftPassesThePages();

}  // namespace figure_testing
