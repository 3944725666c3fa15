// The shaft's own inputs: design conditions, outer-frame sections, the limit-depth table,
// strut depths, construction steps, wale and strut members, and the reinforcement joints.
#pragma once

#include <cstdint>
#include <type_traits>

#include "calc/TableLimits.h"
#include "framework/core/String.h"

// The design conditions of the project, one record.
struct DesignConditions {
    double surcharge;       // W, kN/m² or tf/m²
    double shortSide;       // B: diameter of a circular shaft, width of an oval or rectangular one, m
    double longSide;        // L: long side of an oval or rectangular shaft, m
    double shaftDepth;      // H: from the shaft top to its bottom, m
    double topDepth;        // Ht: depth of the shaft top (negative above the ground), m
    double sigmaLa;         // allowable stress of the liner plate, N/mm² or kgf/cm²
    double sigmaHa;         // allowable stress of steel members
    double tauA;            // allowable shear stress of the joint bolts
    double elasticModulus;  // E in 10⁵ N/mm² (SI) or 10⁶ kgf/cm² (conventional units)
};

// One outer-frame section: a depth range with its liner plate and optional reinforcement ring.
struct OuterFrame {
    int32_t linerPlate;   // liner-plate catalogue index
    int32_t ringSection;  // steel catalogue index of the ring, -1 no ring
    double ringPitch;     // m, not read without a ring
    double zTop;          // m: Ht for the first section, else the previous zBottom
    double zBottom;       // m, as entered
    double length;        // zBottom - zTop, m
};

// One row of the limit-depth table (always ten rows; linerPlate -1 marks an unused row).
struct LimitDepthRow {
    int32_t linerPlate;
    int32_t ringSection;
    double ringPitch;
    double lateralPressure;    // out
    double allowablePressure;  // out
    double limitDepth;         // out
};

// One strut level: the depth at which the shaft is propped and what props it.
struct StrutDepth {
    double depth;  // m
    int32_t kind;  // SupportKind
};

// One construction (excavation) step.
struct ConstructionStep {
    double excavationDepth;                 // m
    CString name;                           // not read by the library
    int32_t installed[kMaxStrutDepths];     // 1 when StrutDepth row k is in place in this step
};

// The members chosen at one strut level.
struct WaleStrutLevel {
    double depth;          // m
    int32_t waleSection;   // steel catalogue index
    int32_t strutSection;  // steel catalogue index, -1 none
    int32_t waleCount;     // stacked wale members, 1 to 3
    int32_t strutCount;    // stacked strut members, 1 to 3
};

// The joint plate of the reinforcement ring of one outer-frame section.
struct JointPlate {
    int32_t neutralAxis;  // 0 not considered, 1 considered (the same in all rows)
    double width;         // Bf, mm (SI) or cm (conventional units)
    double thickness;     // tf
    double holeDiameter;  // bo
};

// The joint bolts of one outer-frame section.
struct JointBolts {
    int32_t boltCount;  // 1 to 99
    double boltArea;    // Ab of one bolt, mm² (SI) or cm² (conventional units)
};

static_assert(std::is_standard_layout_v<DesignConditions> &&
              sizeof(DesignConditions) == 9 * sizeof(double));
static_assert(std::is_standard_layout_v<OuterFrame> && sizeof(OuterFrame) == 40);
static_assert(std::is_standard_layout_v<LimitDepthRow> && sizeof(LimitDepthRow) == 40);
static_assert(std::is_standard_layout_v<StrutDepth> && sizeof(StrutDepth) == 16);
static_assert(std::is_standard_layout_v<WaleStrutLevel> && sizeof(WaleStrutLevel) == 24);
static_assert(std::is_standard_layout_v<JointPlate> && sizeof(JointPlate) == 32);
static_assert(std::is_standard_layout_v<JointBolts> && sizeof(JointBolts) == 16);
