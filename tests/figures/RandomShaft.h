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

// Bounds a sample may set on what is drawn, to keep out of it a kind of shaft whose faults are
// known and open: none by default.
struct RandomShaftLimits {
    double shortestSection = 0;  // m: a section drawn shorter is drawn again between it and 15 m
    int sectionsOfDepth = 0;     // above 0: every section at least this share of the depth (1/N)
    double leastWidth = 0;       // m: the short side B at least this
    int depthOfWidth = 0;        // above 0: the depth H at least this share of the plan's length (1/N)
    double topOffGround = 0;     // m: the shaft's top at the ground or at least this far from it
};

// Sets the model (put back to zero first, catalogues of the figure tests) to the shaft of this
// seed, the same shaft for the same seed and limits on every machine.
RandomShaft SetRandomShaft(unsigned seed, const RandomShaftLimits& limits = RandomShaftLimits());

// Whether the model passes the checks of the pages that hold what the figure draws: the design
// conditions, the outer frame with its rings and beams, the strut depths, the wales and spacings
// in plan of a shaft on beams, the joints of a rectangle with rings.
bool RandomShaftPassesThePages();

}  // namespace figure_testing
