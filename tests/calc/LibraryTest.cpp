// libMevanto.so as the program loads it: the exports by their plain names, nothing else in the
// dynamic symbol table, and no dependency on the program's code.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/Records.h"

namespace {

// Fixture that opens the library anew for each test, looks symbols up only through that handle,
// and closes it afterwards.
class SharedLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every undefined symbol at load time, so a missing dependency fails
        // here instead of at a later call; RTLD_LOCAL keeps the exports out of the global scope,
        // so they are reachable only through this handle.
        m_handle = dlopen(MEVANTO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // A failed SetUp leaves the handle null, so there is nothing to close.
        if (m_handle) dlclose(m_handle);
    }
    template <class F>
    F Find(const char* name)
    {
        // A handle lookup also searches the objects loaded as the library's dependencies, which is
        // why the address is traced back to its file below.
        void* symbol = dlsym(m_handle, name);
        if (!symbol) return nullptr;
        // The symbol must come from the library itself, not from the test program.
        Dl_info info{};
        EXPECT_TRUE(dladdr(symbol, &info));
        EXPECT_NE(std::strstr(info.dli_fname, "libMevanto.so"), nullptr) << name;
        // Callers pick F as the exact function-pointer type; Find<void*> serves only to test
        // presence.
        return reinterpret_cast<F>(symbol);
    }
    void* m_handle = nullptr;
};

TEST_F(SharedLibrary, ExportsThePlainNamesAndHidesTheRest)
{
    // These twenty exports must be found under their unmangled C names.
    for (const char* name : {"SetUnit", "CalcPa", "CalcPw", "CalcPh", "CalcPhSwaku",
                             "CantiBeamMoment", "CantiBeamShear", "CantiBeamReaction", "CalcSwaku",
                             "CalcTbeam", "CalcTbeamAuto", "CalcHbeam", "CalcHbeamAuto",
                             "CalcKbeam", "CalcKbeamAuto", "CalcConcrete", "CalcTugitebuPos",
                             "CalcTugitebu", "CalcSwakuLimit", "CalcSwakuAuto"})
        EXPECT_NE(Find<void*>(name), nullptr) << name;
    // Internal functions and the unit state stay inside.
    for (const char* name : {"g_CalcUnit", "_Z7RoundTodi", "_Z10SafeDividedd",
                             "_Z15PressureAtDepthdPK15PressureSegmentii", "RoundTo"})
        EXPECT_EQ(dlsym(m_handle, name), nullptr) << name;
}

TEST_F(SharedLibrary, AnswersThroughItsExports)
{
    // Each pointer is checked before use, so a missing export fails the test instead of crashing
    // it.
    auto setUnit = Find<void (*)(int)>("SetUnit");
    auto calcPa = Find<int (*)(int, SoilLayer*, PressureSegment*, double*, double, int, int, double,
                               double, int, double)>("CalcPa");
    auto moment = Find<double (*)(double, double, double, double, double, double)>("CantiBeamMoment");
    ASSERT_TRUE(setUnit && calcPa && moment);
    setUnit(1);
    SoilLayer layer{};
    layer.atRestCoefficient = 0.5;
    layer.bottomDepth = 10;
    layer.wetUnitWeight = 20;
    PressureSegment earth[kMaxPressureSegments];
    double coefficients[kMaxPressureSegments];
    // Two pressure segments come back for the single at-rest layer.
    ASSERT_EQ(calcPa(1, &layer, earth, coefficients, 10, 0, 0, 0, 0, 1, 8), 2);
    EXPECT_DOUBLE_EQ(earth[1].pTop, 85);
    EXPECT_DOUBLE_EQ(earth[1].pBottom, 85);
    EXPECT_DOUBLE_EQ(moment(0, 2, 1, 1, 2, 2), -2);
}

TEST_F(SharedLibrary, ComputesOuterFramesThroughItsExport)
{
    auto setUnit = Find<void (*)(int)>("SetUnit");
    using CalcSwakuFn = void (*)(int, int, OuterFrame*, DesignConditions*, double*, int, int, int,
                                 OuterFrameResult*, SlopeDeflectionResult*, double*,
                                 ClosedFormFrameForces*, double*, double*, double*, double*,
                                 double*, LinerPlate*, SteelSection*);
    // Twenty-one arguments in this order; a signature that does not match the library's gives
    // undefined results rather than a compile error.
    auto calcSwaku = Find<CalcSwakuFn>("CalcSwaku");
    ASSERT_TRUE(setUnit && calcSwaku);
    // Conventional units, matching the tf/m² of the expected buckling pressure.
    setUnit(2);
    OuterFrame frame{0, -1, 0, 0, 1, 1};
    DesignConditions conditions{};
    conditions.shortSide = 4;
    conditions.sigmaLa = 1200;
    conditions.elasticModulus = 2.1;
    double pressure = 2;
    LinerPlate plate{2.7, 30, 20, 100, 1.8};
    OuterFrameResult result{};
    SlopeDeflectionResult slope{};
    ClosedFormFrameForces closed{};
    double slopeTerms[64] = {};
    double closedTerms[5] = {};
    double radius = 0, spacing = 0, k = 0, l = 0;
    calcSwaku(0, 1, &frame, &conditions, &pressure, 1, 0, 0, &result, &slope, slopeTerms, &closed,
              closedTerms, &radius, &spacing, &k, &l, &plate, nullptr);
    // qa = 2 · 2.1e7 · 100e-8 / 2³ tf/m².
    EXPECT_NEAR(result.bucklingPressure, 5.25, 1e-12);
    EXPECT_DOUBLE_EQ(result.plateStress, 669.5);
}

// The DT_NEEDED entries of an ELF shared object.
std::vector<std::string> NeededLibraries(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> needed;
    // A missing, short or non-ELF file yields an empty list, which the calling test turns into a
    // failure; the 64-bit layout is assumed throughout.
    if (bytes.size() < sizeof(Elf64_Ehdr) || bytes.compare(0, 4, ELFMAG) != 0) return needed;
    Elf64_Ehdr header;
    // Headers are copied out with memcpy because the string's bytes need not be aligned for the
    // ELF structs.
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    // Section headers start at e_shoff and are e_shentsize bytes apart.
    for (int i = 0; i < header.e_shnum; ++i)
        std::memcpy(&sections[i], bytes.data() + header.e_shoff + i * header.e_shentsize,
                    sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& s : sections) {
        if (s.sh_type != SHT_DYNAMIC) continue;
        // A dynamic section's sh_link indexes the string table that holds the dependency names.
        const char* strings = bytes.data() + sections[s.sh_link].sh_offset;
        for (size_t off = 0; off + sizeof(Elf64_Dyn) <= s.sh_size; off += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, bytes.data() + s.sh_offset + off, sizeof entry);
            // DT_NULL ends the dynamic array; the section may extend past it.
            if (entry.d_tag == DT_NULL) break;
            // For DT_NEEDED, d_val is an offset into that string table.
            if (entry.d_tag == DT_NEEDED) needed.emplace_back(strings + entry.d_un.d_val);
        }
    }
    return needed;
}

TEST(SharedLibraryFile, DependsOnTheFrameworkCoreAndTheRuntimeOnly)
{
    const std::vector<std::string> needed = NeededLibraries(MEVANTO_LIBRARY_PATH);
    ASSERT_FALSE(needed.empty());
    bool core = false;
    for (const std::string& name : needed) {
        if (name == FWCORE_LIBRARY_NAME) {
            core = true;
            continue;
        }
        // Everything else must be the C/C++ runtime (or a sanitizer runtime in that build).
        const char* runtime[] = {"libstdc++.so", "libm.so", "libgcc_s.so", "libc.so",
                                 "ld-linux", "libasan.so", "libubsan.so"};
        bool known = false;
        // rfind at position 0 is a starts-with test, so versioned names such as libc.so.6 match
        // their prefix.
        for (const char* prefix : runtime) known = known || name.rfind(prefix, 0) == 0;
        EXPECT_TRUE(known) << "unexpected dependency " << name;
    }
    // The framework core must appear among the dependencies as well as nothing unknown.
    EXPECT_TRUE(core);
}

}  // namespace
