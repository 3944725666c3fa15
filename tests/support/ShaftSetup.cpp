/*
 * Writes a shaft's shape and sizes into the project model and stacks outer-frame sections below
 * it; SetShaft must come first, since AddFrame starts the first section at the stored top depth.
 */
#include "tests/support/ShaftSetup.h"

#include "model/ProjectModel.h"

namespace testing_support {

void SetShaft(int shape, double shortSide, double longSide, double depth, double topDepth)
{
    g_ShaftShape = shape;
    g_DesignConditions.shortSide = shortSide;
    g_DesignConditions.longSide = longSide;
    g_DesignConditions.shaftDepth = depth;
    g_DesignConditions.topDepth = topDepth;
}

void AddFrame(int plate, int ring, double pitch, double zBottom)
{
    OuterFrame& f = g_OuterFrames[g_OuterFrameCount];
    f.linerPlate = plate;
    f.ringSection = ring;
    f.ringPitch = pitch;
    f.zTop = g_OuterFrameCount == 0 ? g_DesignConditions.topDepth : g_OuterFrames[g_OuterFrameCount - 1].zBottom;
    f.zBottom = zBottom;
    f.length = f.zBottom - f.zTop;
    ++g_OuterFrameCount;
}

}  // namespace testing_support
