// Setting up a shaft in the project model for tests of what draws or prints it: the shape and
// its sizes, and outer-frame sections stacked from the shaft top down.
#pragma once

namespace testing_support {

// Shape and sizes (metres): short side or diameter, long side, depth, depth of the shaft top.
void SetShaft(int shape, double shortSide, double longSide, double depth, double topDepth);
// Appends an outer-frame section that starts where the one above ends (the first at the shaft
// top) and ends at zBottom; ring -1 for none.
void AddFrame(int plate, int ring, double pitch, double zBottom);

}  // namespace testing_support
