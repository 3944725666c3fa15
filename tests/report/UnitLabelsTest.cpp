// The unit labels the chapters append: both unit systems, and the conversion from the
// project's numbering of unit systems (1 SI) to the report's (0 SI).
#include <gtest/gtest.h>

#include "report/UnitLabels.h"

namespace {

// Pairs a report unit label with the text it must hold under each unit system; name only
// identifies the case in failure messages.
struct LabelCase {
    const CString* label;
    const char* name;
    const char* si;
    const char* conventional;
};

// A sample of the labels with their exact texts, including the "@^{n}" text forms and "^{n}"
// equation forms, which differ only in markup.
const LabelCase kCases[] = {
    {&g_UnitForce, "force", "kN", "tf"},
    {&g_UnitMoment, "moment", "kN･m", "tf･m"},
    {&g_UnitMomentPerLength, "moment per length", "kN･m/m", "tf･m/m"},
    {&g_UnitPressure, "pressure", "kN/m2", "tf/m2"},
    {&g_UnitPressureText, "pressure text", "kN/m@^{2}", "tf/m@^{2}"},
    {&g_UnitWeightEq, "weight equation", "kN/m^{3}", "tf/m^{3}"},
    {&g_UnitStress, "stress", "N/mm2", "kgf/cm2"},
    {&g_UnitStressText, "stress text", "N/mm@^{2}", "kgf/cm@^{2}"},
    {&g_UnitStressEq, "stress equation", "N/mm^{2}", "kgf/cm^{2}"},
    {&g_UnitLength, "length", "mm", "cm"},
    {&g_UnitInertiaText, "inertia text", "mm@^{4}", "cm@^{4}"},
    {&g_UnitLengthPerLength, "length per length", "mm/m", "cm/m"},
    {&g_UnitAreaPerLengthEq, "area per length equation", "mm^{2}/m", "cm^{2}/m"},
    {&g_UnitModulusPerLengthText, "modulus per length text", "mm@^{3}/m", "cm@^{3}/m"},
    {&g_UnitInertiaPerLength, "inertia per length", "mm4/m", "cm4/m"},
    {&g_UnitInertiaPerLengthEq, "inertia per length equation", "mm^{4}/m", "cm^{4}/m"},
};

// Every label in a fixed order, so a test can snapshot all of them by index and compare them after
// switching systems.
const CString* const kAllLabels[kUnitLabelCount] = {
    &g_UnitForce, &g_UnitLineLoad, &g_UnitMoment, &g_UnitMomentPerLength, &g_UnitPressure, &g_UnitPressureText,
    &g_UnitPressureEq, &g_UnitWeight, &g_UnitWeightText, &g_UnitWeightEq, &g_UnitStress, &g_UnitStressText,
    &g_UnitStressEq, &g_UnitLength, &g_UnitArea, &g_UnitAreaText, &g_UnitAreaEq, &g_UnitModulus,
    &g_UnitModulusText, &g_UnitModulusEq, &g_UnitInertia, &g_UnitInertiaText, &g_UnitInertiaEq,
    &g_UnitLengthPerLength, &g_UnitAreaPerLength, &g_UnitAreaPerLengthText, &g_UnitAreaPerLengthEq,
    &g_UnitModulusPerLength, &g_UnitModulusPerLengthText, &g_UnitModulusPerLengthEq, &g_UnitInertiaPerLength,
    &g_UnitInertiaPerLengthText, &g_UnitInertiaPerLengthEq,
};

}  // namespace

// The loop runs SI, Conventional, SI, so each system is checked both from a fresh start and after
// the other one.
TEST(UnitLabels, EachUnitSystemSetsItsOwnLabelsWhateverWasSetBefore)
{
    // Conventional after SI and SI after conventional: nothing of the earlier report remains.
    for (int system : {ReportUnitSystem::SI, ReportUnitSystem::Conventional, ReportUnitSystem::SI}) {
        // Besides rewriting the labels, this must also record the chosen system in
        // g_ReportUnitSystem, which the next line checks.
        SetUnitLabels(system);
        EXPECT_EQ(g_ReportUnitSystem, system);
        for (const LabelCase& c : kCases)
            EXPECT_EQ(*c.label, system == ReportUnitSystem::SI ? c.si : c.conventional) << c.name << " " << system;
    }
}

TEST(UnitLabels, AllThirtyThreeAreSetAndTheTwoSystemsDifferInEach)
{
    // SI goes first because its values are copied out before the globals are overwritten by the
    // conventional call.
    SetUnitLabels(ReportUnitSystem::SI);
    CString si[kUnitLabelCount];
    // The copy is needed: kAllLabels points at the globals themselves, so they change with the
    // next SetUnitLabels.
    for (int i = 0; i < kUnitLabelCount; ++i) si[i] = *kAllLabels[i];
    SetUnitLabels(ReportUnitSystem::Conventional);
    for (int i = 0; i < kUnitLabelCount; ++i) {
        // An empty SI text would fail here even if the conventional text were also empty, a case
        // the inequality alone would miss.
        EXPECT_FALSE(si[i].IsEmpty()) << i;
        EXPECT_NE(si[i], *kAllLabels[i]) << i;
    }
}

TEST(UnitLabels, ReportUnitSystemIsTheReverseOfTheProjects)
{
    // The project numbers SI as 1, and the report numbers it as 0.
    EXPECT_EQ(ReportUnitSystemOf(1), ReportUnitSystem::SI);
    EXPECT_EQ(ReportUnitSystemOf(0), ReportUnitSystem::Conventional);
}
