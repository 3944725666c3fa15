// The project file: the whole project model in one archive stream. The writer always writes
// the current revision; the reader takes every older revision, converting old layouts, and
// refuses a damaged file without touching the model.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/InputRanges.h"
#include "model/KeptProjectModel.h"
#include "model/ModelReset.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/ReplacingFile.h"
#include "document/ZelkoApp.h"
#include "document/ProjectFileFields.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Cp932.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/WinApp.h"
#include "model/StandardRange.h"
#include "stages/OuterFrameStages.h"
#include "stages/PressureChain.h"
#include "stages/StoredResultsVerdict.h"
#include "stages/UnitSystemStage.h"

namespace {

const char kCurrentTag[] = "Version 4.00.000";
const char kRevisionTag[] = "Version 2.00.000";  // the first tag followed by a revision
constexpr int kCurrentRevision = 11;
// The shaft code stores the shape plus 120, or plus 130 for a special design.
constexpr int kShaftCodeStandard = 120;
constexpr int kShaftCodeSpecial = 130;
// Marks a design-conditions section that carries the applied-standard name.
constexpr double kStandardNameMarker = -100.0;
const char kOldDataMessage[] = "旧データに関しましては再計算後出力を行ってください。";
const char kNewerVersionMessage[] = "このデータは新しいバージョンで作成されました\n読み込みを中止します";

// Stored results set aside at open: the first stage that no longer holds, by the name of its
// results as the input tree and the report name them.
CString ResultsSetAsideMessage(ResultStage::Value first)
{
    const char* name = "";
    switch (first) {
    case ResultStage::Pressures: name = "土圧強度"; break;
    case ResultStage::OuterFrame: name = "外枠"; break;
    case ResultStage::VerticalBeam: name = "縦梁"; break;
    case ResultStage::Wales: name = "腹起し"; break;
    case ResultStage::Struts: name = "切梁"; break;
    case ResultStage::LevellingConcrete: name = "均しｺﾝｸﾘｰﾄ"; break;
    case ResultStage::Joints: name = "補強材継手部"; break;
    }
    CString text;
    text.Format("保存されている［%s］以降の計算結果は、現在の入力ﾃﾞｰﾀと部材ﾃﾞｰﾀから計算される値と一致しないため無効にしました。\n"
                "再計算を実行すると計算結果が戻ります。",
                name);
    return text;
}

[[noreturn]] void ThrowDamaged(CArchive& ar)
{
    CFile* file = ar.GetFile();
    AfxThrowArchiveException(CArchiveException::badSchema, file ? static_cast<LPCTSTR>(file->GetFilePath()) : nullptr);
}

// Reads or writes the model with one description of the layout, so that the two directions
// cannot drift apart. While storing, every revision gate is open (the current revision).
class ProjectStream {
public:
    ProjectStream(CArchive& ar, CZelkoDoc& doc) : m_ar(ar), m_doc(doc), m_loading(ar.IsLoading()) {}

    bool Loading() const { return m_loading; }
    // Revision gates of the reader.
    void SetRevision(int revision, bool oldTag) { m_revision = revision; m_oldTag = oldTag; }
    bool From(int revision) const { return m_revision >= revision; }
    bool OldTag() const { return m_oldTag; }
    int Revision() const { return m_revision; }

    void Int(int& v)
    {
        Note(&v, ProjectFileField::Int);
        if (m_loading) m_ar >> v; else m_ar << v;
    }
    // Every number of the file goes through here: an input (Input) refuses the file when it is
    // not finite, any other number is a stored result. No input the pages accept makes the
    // library leave a result that is not finite (its infinities and NaNs stand for sections,
    // pitches and joint plates the pages refuse), but for the circular frame's amplified moment
    // (Derivable); so such a result was never computed from this project as it stands: it is
    // noted, and the open marks the results not valid.
    void Double(double& v)
    {
        Note(&v, ProjectFileField::Double);
        if (!m_loading) {
            m_ar << v;
            return;
        }
        m_ar >> v;
        if (!std::isfinite(v) && m_judging)
            m_nonFiniteResult = true;
    }
    // A result the calculation itself leaves without bound from inputs the pages accept: the
    // verdict at open holds it against the value derived again, where the same infinity (or not
    // a number) derived again holds (IsStoredAsDerived), so it is not noted here.
    void Derivable(double& v)
    {
        const Unjudged byTheVerdict(*this, true);
        Double(v);
    }
    bool HoldsNonFiniteResult() const { return m_nonFiniteResult; }
    // While storing, every value of the model written from here on is listed (ProjectFileFields.h).
    void NoteFields(std::vector<ProjectFileField>* fields) { m_fields = fields; }
    // Results read while one lives are not judged by the read: what no calculation of the
    // project as it stands computes, uses or clears (the outputs of a limit-depth row not in
    // use, the Coulomb coefficients under the at-rest method), and what the verdict at open
    // judges itself (Derivable). Any other result the recalculation computes anew, dropping
    // first what it would not overwrite (CZelkoDoc::DropResultsReadNotFinite).
    class Unjudged {
    public:
        Unjudged(ProjectStream& io, bool unjudged) : m_io(io), m_saved(io.m_judging)
        {
            if (unjudged) io.m_judging = false;
        }
        ~Unjudged() { m_io.m_judging = m_saved; }
        Unjudged(const Unjudged&) = delete;
        Unjudged& operator=(const Unjudged&) = delete;

    private:
        ProjectStream& m_io;
        bool m_saved;
    };
    // A text ends at its first NUL (as everywhere the program hands it on), and a text cut
    // inside its last character (a lead byte without its trail byte) is read without the
    // broken byte: the rest of the program handles whole characters only.
    void String(CString& v)
    {
        Note(&v, ProjectFileField::Text);
        if (!m_loading) {
            m_ar << v;
            return;
        }
        m_ar >> v;
        const std::string& bytes = v.Bytes();
        const size_t whole = cp932::StoredTextLength(bytes);
        if (whole != bytes.size())
            v = CString(bytes.data(), static_cast<int>(whole));
    }
    void Doubles(double* v, int n) { for (int i = 0; i < n; ++i) Double(v[i]); }
    void Ints(int* v, int n) { for (int i = 0; i < n; ++i) Int(v[i]); }
    void Segment(PressureSegment& p)
    {
        Double(p.zTop);
        Double(p.pTop);
        Double(p.zBottom);
        Double(p.pBottom);
    }
    // A count that sizes a table: outside lo..hi the file is damaged (or, while storing, the
    // model is, and nothing beyond the table may be written).
    void Count(int& n, int lo, int hi)
    {
        Int(n);
        Bound(n, lo, hi);
    }
    void Bound(int n, int lo, int hi)
    {
        if (n < lo || n > hi)
            ThrowDamaged(m_ar);
    }
    // Values no file of the program can hold refuse the file where they are read. Inputs are
    // finite numbers (a result that is not is noted by Double, not refused), an
    // enumeration one of its values, and a catalogue index -1 (none) or a row of its table.
    // An index beyond the catalogue loaded now stays as stored: the catalogue may have been
    // shortened since, and every use checks it against the count.
    void Input(double& v)
    {
        Double(v);
        if (m_loading && !std::isfinite(v))
            ThrowDamaged(m_ar);
    }
    void Inputs(double* v, int n) { for (int i = 0; i < n; ++i) Input(v[i]); }
    void InputSegment(PressureSegment& p)
    {
        Input(p.zTop);
        Input(p.pTop);
        Input(p.zBottom);
        Input(p.pBottom);
    }
    void Enum(int& v, int lo, int hi)
    {
        Int(v);
        if (m_loading)
            Bound(v, lo, hi);
    }
    // A value that a later stage uses as a scale, a count or a divisor before any check reads it
    // (the drawings, the figures' member stacks): within what its page
    // admits, or 0, which a new project leaves in a field not entered yet. Every other value the
    // recalculation checks is read as stored: the recalculation names its page, and the open
    // marks the stored results as not valid (CZelkoDoc::LoadProject).
    void Field(double& v, const InputField& field)
    {
        Input(v);
        if (m_loading && v != 0.0 && !IsInRange(v, field))
            ThrowDamaged(m_ar);
    }
    void Field(int& v, const InputField& field)
    {
        Int(v);
        if (m_loading && v != 0 && !IsInRange(v, field))
            ThrowDamaged(m_ar);
    }
    // A choice of two, tested as 0 or 1 throughout.
    void Flag(int& v) { Enum(v, 0, 1); }
    void Catalogue(int& index, int capacity)
    {
        Int(index);
        if (m_loading)
            Bound(index, -1, capacity - 1);
    }
    void Catalogues(int* indices, int n, int capacity) { for (int i = 0; i < n; ++i) Catalogue(indices[i], capacity); }

    void Header();
    void Shaft();
    void GroundWater();
    void SoilConditions();
    void SoilLayers();
    void DesignConditionsSection();
    void OuterFrames();
    void StrutDepths();
    void ConstructionSteps();
    void VerticalBeam();
    void WalesAndStruts();
    void LevellingConcreteSection();
    void ReinforcementJoints();
    void CompletionFlags();
    void Reserved();
    void Pressures();
    void OuterFrameResults();
    void VerticalBeamResults();
    void WaleResults();
    void StrutResults();
    void ConcreteResults();
    void JointResults();

    CArchive& m_ar;
    CZelkoDoc& m_doc;

private:
    void Member(MemberCheck& c);
    void SlopeBlock(SlopeDeflectionResult& r);
    void SlopeBlock(double* block);
    void Wale(WaleResult& r);
    void Strut(StrutResult& r);

    void Note(const void* v, ProjectFileField::Kind kind)
    {
        if (!m_fields) return;
        const auto* model = reinterpret_cast<const char*>(&g_ProjectModel);
        const auto* at = static_cast<const char*>(v);
        if (at < model || at >= model + sizeof g_ProjectModel) return;
        m_ar.Flush();
        m_fields->push_back({v, kind, static_cast<size_t>(m_ar.GetFile()->GetPosition())});
    }

    bool m_loading;
    std::vector<ProjectFileField>* m_fields = nullptr;
    bool m_nonFiniteResult = false;
    bool m_judging = true;
    int m_revision = kCurrentRevision;
    bool m_oldTag = false;
};

void ProjectStream::Shaft()
{
    String(g_ProjectName);
    int code = g_ShaftShape + (m_doc.m_bSpecialDesign == 1 ? kShaftCodeSpecial : kShaftCodeStandard);
    Int(code);
    if (!m_loading)
        return;
    int shape;
    if (code >= 130) {
        shape = code - 130, m_doc.m_bSpecialDesign = 1, m_doc.m_nLegacyUnit = 1;
    } else if (code >= 120) {
        shape = code - 120, m_doc.m_bSpecialDesign = 0, m_doc.m_nLegacyUnit = 1;
    } else if (code >= 30) {
        shape = code - 30, m_doc.m_bSpecialDesign = 1, m_doc.m_nLegacyUnit = 0;
    } else if (code >= 20) {
        shape = code - 20, m_doc.m_bSpecialDesign = 0, m_doc.m_nLegacyUnit = 0;
    } else {
        shape = code, m_doc.m_bSpecialDesign = 0, m_doc.m_nLegacyUnit = 0;
    }
    // The shape chooses the sections that follow; any other value means a damaged file.
    Bound(shape, ShaftShape::Circular, ShaftShape::Rectangular);
    g_ShaftShape = shape;
}

void ProjectStream::GroundWater()
{
    Flag(g_GroundWaterOn);
    Input(g_GroundWaterTop);
    if (!OldTag())
        Input(g_GroundWaterBottom);
    Input(g_WaterUnitWeight);
}

void ProjectStream::SoilConditions()
{
    Enum(g_EarthPressureMethod, EarthPressureMethod::AtRest, EarthPressureMethod::Coulomb);
    Flag(g_ConstantPressureBelow);
    Input(g_ConstantPressureDepth);
}

void ProjectStream::SoilLayers()
{
    Count(g_SoilLayerCount, 0, kMaxSoilLayers);
    Flag(g_UseCorrectedPressure);
    for (int i = 0; i < g_SoilLayerCount; ++i) {
        SoilLayer& l = g_SoilLayers[i];
        Input(l.atRestCoefficient);
        // Computed by the calculation, under Coulomb's method only.
        const Unjudged atRest(*this, g_EarthPressureMethod == EarthPressureMethod::AtRest);
        Double(l.coulombCoefficient);
        Input(l.bottomDepth);
        Input(l.wetUnitWeight);
        Input(l.submergedUnitWeight);
        Input(l.frictionAngle);
        Input(l.wallFrictionAngle);
        Input(l.cohesion);
    }
    Count(g_EarthPressureCount, 0, kMaxPressureSegments);
    for (int i = 0; i < g_EarthPressureCount; ++i) {
        InputSegment(g_AdoptedEarthPressures[i]);
    }
}

void ProjectStream::DesignConditionsSection()
{
    DesignConditions& d = g_DesignConditions;
    Input(d.surcharge);
    Input(d.shortSide);
    Input(d.longSide);
    Input(d.shaftDepth);
    Input(d.topDepth);
    if (m_loading) {
        // Older files hold σLa right after Ht; newer ones a negative marker and the name.
        double next;
        m_ar >> next;
        if (next < 0.0) {
            m_ar >> m_doc.m_strAppliedStandard;
            m_ar >> d.sigmaLa;
        } else {
            d.sigmaLa = next;
        }
    } else {
        m_ar << kStandardNameMarker << m_doc.m_strAppliedStandard;
        Double(d.sigmaLa);
    }
    if (m_loading && !std::isfinite(d.sigmaLa))
        ThrowDamaged(m_ar);
    Input(d.sigmaHa);
    Input(d.tauA);
    Input(d.elasticModulus);
}

void ProjectStream::OuterFrames()
{
    Count(g_OuterFrameCount, 0, kMaxOuterFrames);
    Enum(g_BendingCompressionCheck, 0, 1);
    Enum(g_CompressionCheckMode, CompressionCheck::None, CompressionCheck::WithBending);
    // Sizes the wale records and the slope-deflection blocks that follow. The frame, the wales,
    // the figures and the drawings of an oval or rectangular shaft switch on it, index by it and
    // divide by it less one: a count its outer-frame page does not list is damage (the shape,
    // read in the first section, is known here). No stage reads a circular shaft's count.
    Count(g_VerticalBeamsPerSide, 0, kMaxVerticalBeamsPerSide);
    if (m_loading && g_ShaftShape != ShaftShape::Circular && !IsListedBeamsPerSide(g_ShaftShape, g_VerticalBeamsPerSide))
        ThrowDamaged(m_ar);
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        OuterFrame& f = g_OuterFrames[i];
        Catalogue(f.linerPlate, kMaxLinerPlates);
        Catalogue(f.ringSection, kMaxSteelSections);
        Input(f.ringPitch);
        Input(f.zTop);
        Input(f.zBottom);
        Input(f.length);
    }
    Enum(g_OuterFrameAutoMethod, OuterFrameAutoMethod::PlatesOnly, OuterFrameAutoMethod::RingsFixedPitch);
    Count(g_AutoPlateCandidateCount, 0, kMaxAutoPlateCandidates);
    Catalogues(g_AutoPlateCandidates, g_AutoPlateCandidateCount, kMaxLinerPlates);
    Count(g_AutoRingCandidateCount, 0, kMaxMemberCandidates);
    Catalogues(g_AutoRingCandidates, g_AutoRingCandidateCount, kMaxSteelSections);
    // The pitch candidates are read as stored: the options page selects only those it lists and
    // refuses to design with any other, and no stored result depends on them.
    Count(g_AutoPitchCandidateCount, 0, kMaxAutoPitchCandidates);
    Inputs(g_AutoPitchCandidates, g_AutoPitchCandidateCount);
    if (OldTag())
        return;
    for (LimitDepthRow& row : g_LimitDepthRows) {
        Catalogue(row.linerPlate, kMaxLinerPlates);
        Catalogue(row.ringSection, kMaxSteelSections);
        // Read as stored: the open and the recalculation judge the table as the limit-depth page
        // does (CheckLimitDepthRows) before any row is computed from it.
        Input(row.ringPitch);
        const Unjudged notInUse(*this, row.linerPlate == -1);
        Double(row.allowablePressure);
        Double(row.lateralPressure);
        Double(row.limitDepth);
    }
}

void ProjectStream::StrutDepths()
{
    Count(g_StrutDepthCount, 0, kMaxStrutDepths);
    for (int i = 0; i < g_StrutDepthCount; ++i) {
        Input(g_StrutDepths[i].depth);
        Enum(g_StrutDepths[i].kind, SupportKind::Strut, SupportKind::LevellingConcrete);
    }
}

void ProjectStream::ConstructionSteps()
{
    Count(g_ConstructionStepCount, 0, kMaxConstructionSteps);
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        ConstructionStep& step = g_ConstructionSteps[s];
        Input(step.excavationDepth);
        String(step.name);
        for (int k = 0; k < g_StrutDepthCount; ++k)
            Flag(step.installed[k]);
    }
}

void ProjectStream::VerticalBeam()
{
    Catalogue(g_VerticalBeamSection, kMaxSteelSections);
    if (From(8))
        Enum(g_VerticalBeamEndSupport, VerticalBeamEndSupport::VirtualSupport, VerticalBeamEndSupport::Cantilever);
    Count(g_VerticalBeamCandidateCount, 0, kMaxMemberCandidates);
    Catalogues(g_VerticalBeamCandidates, g_VerticalBeamCandidateCount, kMaxSteelSections);
}

void ProjectStream::WalesAndStruts()
{
    Count(g_StrutLevelCount, 0, kMaxWaleStrutLevels);
    Flag(g_NoWales);
    for (int i = 0; i < g_StrutLevelCount; ++i) {
        WaleStrutLevel& l = g_StrutLevels[i];
        Input(l.depth);
        Catalogue(l.waleSection, kMaxSteelSections);
        Catalogue(l.strutSection, kMaxSteelSections);
        Field(l.waleCount, kMemberStackField);
        if (OldTag())
            l.strutCount = l.waleCount;
        else
            Field(l.strutCount, kMemberStackField);
    }
    Input(g_StrutEccentricity);
    Count(g_StrutsInPlan, (int)kStrutsInPlanField.min, (int)kStrutsInPlanField.max);
    Enum(g_VerticalBeamLayout, VerticalBeamLayout::AtNodes, VerticalBeamLayout::InStraightPart);
    Inputs(g_StrutSpacings, g_StrutsInPlan - 1);
    Count(g_WaleCandidateCount, 0, kMaxMemberCandidates);
    Catalogues(g_WaleCandidates, g_WaleCandidateCount, kMaxSteelSections);
    Enum(g_WaleMaxStack, 1, kMaxMemberStack);
    Count(g_StrutCandidateCount, 0, kMaxMemberCandidates);
    Catalogues(g_StrutCandidates, g_StrutCandidateCount, kMaxSteelSections);
    if (OldTag())
        g_StrutMaxStack = g_WaleMaxStack;
    else
        Enum(g_StrutMaxStack, 1, kMaxMemberStack);
}

void ProjectStream::LevellingConcreteSection()
{
    Inputs(g_LevellingConcrete, 3);
}

void ProjectStream::ReinforcementJoints()
{
    Int(g_JointCount);
    // Joints per ring come in 4, 6 or 8.
    if (m_loading && !IsJointCount(g_JointCount))
        ThrowDamaged(m_ar);
    for (int i = 0; i < kJointPositionSlots; ++i) {
        Input(g_JointPositionsLong[i]);
        Input(g_JointPositionsShort[i]);
    }
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        JointPlate& p = g_JointPlates[i];
        if (!OldTag())
            Flag(p.neutralAxis);
        Input(p.width);
        Input(p.thickness);
        Input(p.holeDiameter);
    }
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        Int(g_JointBolts[i].boltCount);
        Input(g_JointBolts[i].boltArea);
    }
}

void ProjectStream::CompletionFlags()
{
    Ints(g_InputDone, kInputPages);
    Ints(g_ResultsValid, kResultStages);
}

void ProjectStream::Reserved()
{
    Int(g_ReservedA);
    Int(g_ReservedB);
}

void ProjectStream::Pressures()
{
    // The row count is the one of the soil section.
    for (int i = 0; i < g_EarthPressureCount; ++i) {
        Segment(g_EarthPressures[i]);
        Double(g_EarthPressureCoefficients[i]);
    }
    Int(g_HasWaterPressure);
    if (g_HasWaterPressure != 0)
        Segment(g_WaterPressure);
    Count(g_LateralPressureCount, 0, kMaxPressureSegments);
    for (int i = 0; i < g_LateralPressureCount; ++i) {
        Segment(g_LateralPressures[i]);
    }
    Doubles(g_FrameDesignPressures, g_OuterFrameCount);
}

void ProjectStream::Member(MemberCheck& c)
{
    Double(c.slenderness);
    Double(c.allowableCompression);
    Double(c.allowableBending);
    Double(c.ratio);
    Int(c.ok);
    Int(c.caseCode);
}

void ProjectStream::SlopeBlock(SlopeDeflectionResult& r)
{
    struct Group {
        double* values;
        int size;
        int oldSize;  // how many of the group a file before revision 8 holds
    } groups[] = {
        {r.loadTerms, 3, 1},   {r.rotations, 7, 3},   {r.nodeMoments, 15, 7},
        {r.endShears, 15, 7},  {r.reactions, 7, 4},   {r.spanMoments, 8, 4},
        {r.extremePositions, 7, 3}, {r.axialTerms, 2, 1},
    };
    for (const Group& g : groups) {
        int n = g.size;
        if (!From(8))
            n = g.oldSize;
        else if (!From(9) && g.values == r.axialTerms)
            n = g.size - 1;  // revision 8 lacks the last double of the block
        Doubles(g.values, n);
    }
}

void ProjectStream::SlopeBlock(double* block)
{
    // The terms array has the layout of one slope-deflection record.
    SlopeDeflectionResult r{};
    static_assert(sizeof r == sizeof(double) * kSlopeDeflectionTermCount);
    std::memcpy(&r, block, sizeof r);
    SlopeBlock(r);
    std::memcpy(block, &r, sizeof r);
}

void ProjectStream::OuterFrameResults()
{
    Double(g_FrameRadius);
    Input(g_VerticalBeamSpacing);  // a rectangular shaft's is entered on the outer-frame page
    Double(g_FrameRatioK);
    Double(g_OvalHalfStraightLength);

    // Which per-side items the revision holds.
    int sides = 2;
    bool sideForces = From(9);
    if (!From(6)) {
        sides = g_ShaftShape == ShaftShape::Rectangular ? (OldTag() ? 1 : 2) : 0;
        sideForces = false;
    }
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        OuterFrameResult& r = g_OuterFrameResults[i];
        Double(r.plateThickness);
        Double(r.plateArea);
        Double(r.plateModulus);
        Double(r.plateInertia);
        Double(r.plateRadius);
        if (g_OuterFrames[i].ringSection != -1) {
            String(r.ringName);
            Double(r.ringHeight);
            Double(r.ringWidth);
            Double(r.ringWebThickness);
            Double(r.ringFlangeThickness);
            Double(r.ringArea);
            Double(r.ringModulus);
            Double(r.ringInertia);
            Double(r.ringRadiusX);
            Double(r.ringRadiusY);
        }
        double* forces[] = {
            &r.designMoment,      &r.beamReaction,      &r.axialForce,        &r.plateMoment,
            &r.plateAxialForce,   &r.ringMoment,        &r.ringAxialForce,    &r.plateAxialShare,
            &r.ringAxialShare,    &r.plateBendingShare, &r.ringBendingShare,  &r.bucklingPressure,
            &r.amplificationPressure, &r.plateStress,   &r.ringStress,        &r.plateAxialStress,
            &r.ringAxialStress,
        };
        // A circular frame at exactly its ring's critical pressure: the amplified moment has no
        // bound, nor have its shares and the stresses that follow (a share of no stiffness is not
        // a number).
        const double* amplified[] = {&r.designMoment, &r.plateMoment, &r.ringMoment, &r.plateStress, &r.ringStress};
        const auto isAmplified = [&](const double* v) {
            return g_ShaftShape == ShaftShape::Circular &&
                   std::find(std::begin(amplified), std::end(amplified), v) != std::end(amplified);
        };
        for (double* v : forces) {
            if (isAmplified(v))
                Derivable(*v);
            else
                Double(*v);
        }
        Int(r.bucklingOk);
        Int(r.bendingOk);
        Int(r.axialOk);
        for (int j = 0; j < sides; ++j) {
            Double(r.bucklingLength[j]);
            Member(r.plateCheck[j]);
            Member(r.ringCheck[j]);
            if (sideForces) {
                Double(r.sideMoment[j]);
                Double(r.sideAxialForce[j]);
            }
        }
    }
    if (g_ShaftShape != ShaftShape::Circular && g_VerticalBeamsPerSide != 0) {
        for (int i = 0; i < g_OuterFrameCount; ++i)
            SlopeBlock(g_SlopeDeflectionResults[i]);
        SlopeBlock(g_SlopeDeflectionTerms);
    }
    if ((g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide == 0) ||
        g_ShaftShape == ShaftShape::Rectangular) {
        for (int i = 0; i < g_OuterFrameCount; ++i) {
            ClosedFormFrameForces& c = g_ClosedFormFrameForces[i];
            Double(c.momentA);
            Double(c.momentB);
            Double(c.momentC);
            Double(c.axialForce1);
            Double(c.axialForce2);
        }
        Doubles(g_ClosedFormFrameTerms, kClosedFormTermCount);
    }
}

void ProjectStream::VerticalBeamResults()
{
    const bool extended = From(3) && !OldTag();  // load width, point pressures, extreme kind
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        VerticalBeamResult& r = g_VerticalBeamResults[s];
        Count(r.spanCount, 0, kMaxVerticalBeamSpans);
        const int n = r.spanCount;
        Int(r.hasTopOverhang);
        if (extended)
            Double(r.loadWidth);
        Doubles(r.spanLengths, n + 1);
        Doubles(r.supportReactions, n + 1);
        for (int k = 0; k <= n + 1; ++k) {
            Double(r.lineLoads[k]);
            if (extended)
                Double(r.pointPressures[k]);
        }
        Doubles(r.pointDepths, n + 2);
        for (int j = 0; j < n; ++j) {
            VerticalBeamSpan& span = r.spans[j];
            Double(span.reactionAtStart);
            Double(span.reactionAtEnd);
            Double(span.extremeMoment);
            Double(span.extremePosition);
            Double(span.stress);
            Int(span.ok);
            Count(span.partCount, 0, kMaxSpanParts);
            for (int p = 0; p < span.partCount; ++p) {
                Doubles(span.loadPolys[p], 4);
                Doubles(span.shearPolys[p], 4);
                Doubles(span.momentPolys[p], 4);
                Doubles(span.parts[p], 2);
            }
            if (extended) {
                Int(span.extremePart);
                Int(span.extremeKind);
            }
        }
        Int(r.maxMomentSpan);
        Double(r.maxMoment);
        Double(r.maxReaction);
        Int(r.ok);
    }
}

void ProjectStream::Wale(WaleResult& r)
{
    const int v = g_VerticalBeamsPerSide;
    const int t = g_StrutsInPlan;
    for (int k = 0; k < v; ++k) {
        Double(r.loads[k]);
        Double(r.loadMoments[k]);
    }
    for (int k = 0; k < t - 1; ++k) {
        Double(r.spanLeftReactions[k]);
        Double(r.spanRightReactions[k]);
    }
    for (int k = 0; k < t; ++k) {
        Double(r.strutReactions[k]);
        Double(r.reservedMoments[k]);
    }
    Double(r.maxMoment);
    Double(r.maxReaction);
    Double(r.sectionModulus);
    Double(r.stress);
    Int(r.ok);
    Int(r.level);
    if (From(3) && !OldTag()) {
        Double(r.referenceReaction);
        Double(r.verticalBeamReaction);
        Doubles(r.frameReactions, v);
    }
}

void ProjectStream::WaleResults()
{
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        Count(g_WaleCounts[s], 0, kMaxWaleStrutLevels);
        for (int j = 0; j < g_WaleCounts[s]; ++j) {
            Double(g_WaleDepths[s][j]);
            Wale(g_WaleResults[s][j]);
        }
    }
    for (int l = 0; l < g_StrutLevelCount; ++l)
        Wale(g_WaleEnvelope[l]);
}

void ProjectStream::Strut(StrutResult& r)
{
    Double(r.axialForce);
    Double(r.stress);
    Double(r.allowableStress);
    Double(r.strutLength);
    Double(r.slenderness);
    Double(r.totalArea);
    Int(r.ok);
    Int(r.allowableCase);
    Int(r.level);
}

void ProjectStream::StrutResults()
{
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        // The counts come from the wale section (they stay 0 where a file has none).
        Bound(g_WaleCounts[s], 0, kMaxWaleStrutLevels);
        for (int j = 0; j < g_WaleCounts[s]; ++j)
            Strut(g_StrutResults[s][j]);
    }
    for (int l = 0; l < g_StrutLevelCount; ++l)
        Strut(g_StrutEnvelope[l]);
}

void ProjectStream::ConcreteResults()
{
    for (int s = 0; s < g_ConstructionStepCount; ++s) {
        Int(g_ConcreteStepFlags[s]);
        ConcreteResult& r = g_ConcreteResults[s];
        Double(r.axialForce);
        Double(r.area);
        Double(r.stress);
        Int(r.ok);
    }
}

void ProjectStream::JointResults()
{
    if (OldTag()) {
        // The first layout: the long side only, and no positions or deflections.
        for (int i = 0; i < g_OuterFrameCount; ++i) {
            JointPlateCheck& c = g_JointPlateChecks[i];
            Double(c.jointAxialForce[0]);
            Doubles(c.longSideMoments, 4);
            Doubles(c.shortSideMoments, 4);
            Double(c.maxSideMoment[0]);
            Double(c.jointMoment[0]);
            Double(c.jointPlateArea[0]);
            Double(c.jointPlateModulus[0]);
            Double(c.jointRingHeight[0]);
            Double(c.jointRatio[0]);
            Int(c.jointOk[0]);
        }
        for (int i = 0; i < g_OuterFrameCount; ++i) {
            JointBoltCheck& b = g_JointBoltChecks[i];
            Double(b.boltForce[0]);
            Double(b.boltShearStress[0]);
            Int(b.boltOk[0]);
        }
        Int(g_HasReinforcementRings);
        return;
    }
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        JointPlateCheck& c = g_JointPlateChecks[i];
        JointBoltCheck& b = g_JointBoltChecks[i];
        JointPosition& p = g_JointPositions[i];
        Double(c.allowableDeflection);
        Double(c.ringDeflection);
        for (int k = 0; k < 4; ++k) {
            Double(c.longSideMoments[k]);
            Double(c.shortSideMoments[k]);
        }
        for (int j = 0; j < 2; ++j) {
            Double(c.jointAxialForce[j]);
            Double(c.maxSideMoment[j]);
            Double(c.jointMoment[j]);
            Double(c.jointPlateArea[j]);
            Double(c.jointPlateModulus[j]);
            Double(c.jointRingHeight[j]);
            Double(c.jointRatio[j]);
            Int(c.jointOk[j]);
            Double(b.boltForce[j]);
            Double(b.boltShearStress[j]);
            Int(b.boltOk[j]);
            Int(p.onMidSide[j]);
            Double(p.rootPosition[j]);
            Double(p.jointPosition[j]);
            Double(p.pitchCount[j]);
            Double(p.roundedPitchCount[j]);
        }
    }
    // The ring flag closes the joint results; a shape without them leaves it as the reset did
    // (the figure and the recalculation derive it from the sections).
    Int(g_HasReinforcementRings);
}

// Sections of each shape in file order.
enum Section {
    kShaft = 1, kGroundWater, kSoilConditions, kSoilLayers, kDesignConditions, kOuterFrames,
    kStrutDepths, kConstructionSteps, kVerticalBeam, kWalesAndStruts, kLevellingConcrete,
    kReinforcementJoints, kCompletionFlags, kReserved, kPressures, kOuterFrameResults,
    kVerticalBeamResults, kWaleResults, kStrutResults, kConcreteResults, kJointResults,
};

void StreamSection(ProjectStream& io, int section)
{
    const bool rectangular = g_ShaftShape == ShaftShape::Rectangular;
    switch (section) {
    case kShaft: io.Shaft(); break;
    case kGroundWater: io.GroundWater(); break;
    case kSoilConditions: io.SoilConditions(); break;
    case kSoilLayers: io.SoilLayers(); break;
    case kDesignConditions: io.DesignConditionsSection(); break;
    case kOuterFrames: io.OuterFrames(); break;
    case kCompletionFlags: io.CompletionFlags(); break;
    case kReserved: io.Reserved(); break;
    case kPressures: io.Pressures(); break;
    case kOuterFrameResults: io.OuterFrameResults(); break;
    case kReinforcementJoints: io.ReinforcementJoints(); break;
    case kJointResults: io.JointResults(); break;
    // Rectangular shafts have kept their members only since revision 8, and their wale
    // results since revision 11.
    case kStrutDepths: if (!rectangular || io.From(8)) io.StrutDepths(); break;
    case kConstructionSteps: if (!rectangular || io.From(8)) io.ConstructionSteps(); break;
    case kVerticalBeam: if (!rectangular || io.From(8)) io.VerticalBeam(); break;
    case kWalesAndStruts: if (!rectangular || io.From(8)) io.WalesAndStruts(); break;
    case kLevellingConcrete: if (!rectangular || io.From(8)) io.LevellingConcreteSection(); break;
    case kVerticalBeamResults: if (!rectangular || io.From(8)) io.VerticalBeamResults(); break;
    case kWaleResults: if (!rectangular || io.From(11)) io.WaleResults(); break;
    case kStrutResults: if (!rectangular || io.From(8)) io.StrutResults(); break;
    case kConcreteResults: if (!rectangular || io.From(8)) io.ConcreteResults(); break;
    }
}

void StreamSections(ProjectStream& io)
{
    static const int kCommon[] = {kShaft, kGroundWater, kSoilConditions, kSoilLayers,
                                  kDesignConditions, kOuterFrames};
    static const int kCircular[] = {kCompletionFlags, kReserved, kPressures, kOuterFrameResults};
    static const int kOval[] = {kStrutDepths, kConstructionSteps, kVerticalBeam, kWalesAndStruts,
                                kLevellingConcrete, kCompletionFlags, kReserved, kPressures,
                                kOuterFrameResults, kVerticalBeamResults, kWaleResults,
                                kStrutResults, kConcreteResults};
    static const int kRectangular[] = {kReinforcementJoints, kStrutDepths, kConstructionSteps,
                                       kVerticalBeam, kWalesAndStruts, kLevellingConcrete,
                                       kCompletionFlags, kReserved, kPressures,
                                       kOuterFrameResults, kJointResults, kVerticalBeamResults,
                                       kWaleResults, kStrutResults, kConcreteResults};
    for (int s : kCommon)
        StreamSection(io, s);
    // The shape is known once the shaft section has been read.
    switch (g_ShaftShape) {
    case ShaftShape::Circular: for (int s : kCircular) StreamSection(io, s); break;
    case ShaftShape::Oval: for (int s : kOval) StreamSection(io, s); break;
    default: for (int s : kRectangular) StreamSection(io, s); break;
    }
}

void StreamHeaderOptions(ProjectStream& io)
{
    if (io.From(4)) {
        io.Flag(g_LevellingConcreteMode);
        io.Field(g_LevellingConcreteThickness, kDrawnConcreteThicknessField);
        io.Field(g_ShapeDxfScale, kDrawingScaleField);
        io.Input(g_HeaderSpare);
        io.Flag(g_CornerHoleChoice);
        for (int slot : {2, 3, 0, 1})
            io.Field(g_CornerHoleCounts[slot], kCornerHoleCountField);
    }
    if (io.From(5)) {
        io.Flag(g_ReportCoverPage);
        io.Flag(g_ReportInputData);
        io.Flag(g_ReportStructuralCalc);
        io.Flag(g_ReportSummary);
        io.Flag(g_ReportQuantities);
    }
    io.Enum(g_CornerType, CornerType::TypeI, CornerType::TypeIV);
    if (io.From(10)) {
        for (int& step : g_ReportSteps)
            io.Flag(step);
    } else {
        for (int& step : g_ReportSteps)
            step = 1;
    }
}

// The current revision, header first.
void StoreStream(ProjectStream& io)
{
    CString tag(kCurrentTag);
    int revision = kCurrentRevision;
    io.m_ar << tag << revision << g_UnitSystem;
    StreamHeaderOptions(io);
    StreamSections(io);
}

// The document members a load may change.
struct DocumentState {
    int specialDesign;
    int specialSections;
    int legacyUnit;
    CString appliedStandard;
    int dataChanged;
    BOOL resultsReadNotFinite;
    int stageSetAsideAtRead;
};

// The model as it was before a read, put back when the read fails.
class ModelBeforeRead : public CKeptProjectModel {
public:
    ModelBeforeRead() : CKeptProjectModel(TheBuffer()) {}

private:
    static Buffer& TheBuffer()
    {
        static Buffer buffer;
        return buffer;
    }
};

}  // namespace

void CZelkoDoc::StoreProject(CArchive& ar)
{
    ProjectStream io(ar, *this);
    StoreStream(io);
}

std::vector<ProjectFileField> WriteProjectFileFields(CZelkoDoc& doc, const char* path)
{
    std::vector<ProjectFileField> fields;
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return {};
    CArchive ar(&file, CArchive::store);
    ProjectStream io(ar, doc);
    io.NoteFields(&fields);
    StoreStream(io);
    ar.Close();
    return fields;
}

void CZelkoDoc::LoadProject(CArchive& ar)
{
    ResetProject();
    ProjectStream io(ar, *this);

    CString tag;
    ar >> tag;
    int revision = 1;
    if (tag.Compare(kRevisionTag) <= 0) {
        // Files before revisions: conventional units before this tag, SI with it.
        m_nLegacyUnit = tag.Compare(kRevisionTag) == 0 ? 1 : 0;
        g_UnitSystem = -1;
        g_CornerType = CornerType::TypeIII;
        io.SetRevision(1, true);
        for (int& step : g_ReportSteps)
            step = 1;
    } else if (tag.Compare(kCurrentTag) <= 0) {
        ar >> revision >> g_UnitSystem;
        // No file was ever written with a revision below 1; one is damaged.
        io.Bound(revision, 1, INT32_MAX);
        io.Bound(g_UnitSystem, UnitSystem::Conventional, UnitSystem::SI);
        if (revision > kCurrentRevision)
            revision = kCurrentRevision;
        io.SetRevision(revision, false);
        StreamHeaderOptions(io);
    } else {
        AfxMessageBox(kNewerVersionMessage, MB_OK | MB_ICONSTOP);
        // The main window starts a new, untitled document once this command has finished.
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_COMMAND, ID_FILE_NEW);
        return;
    }

    StreamSections(io);
    m_bResultsReadNotFinite = io.HoldsNonFiniteResult();
    if (m_bResultsReadNotFinite) {
        // Set aside as unreadable, all of them; the judgement at open says so as it says it for
        // results that do not hold, from the first stage the file marks valid.
        m_nStageSetAsideAtRead = FirstValidStage(g_ProjectModel);
        ClearRows(g_ResultsValid);
    }

    if (revision == 1) {
        if (g_StrutDepthCount > 0 &&
            g_StrutDepths[g_StrutDepthCount - 1].kind == SupportKind::LevellingConcrete)
            g_LevellingConcreteMode = 1;
        g_UnitSystem = m_nLegacyUnit;
        AfxMessageBox(kOldDataMessage, MB_OK);
        ResetResultsKeepingInputs();
        ClearRows(g_ResultsValid);
        m_nStageSetAsideAtRead = kResultStages;  // the message above said it
        if (m_bSpecialDesign == 1) {
            m_bSpecialSections = 1;
            const DesignConditions& d = g_DesignConditions;
            BOOL standard = FALSE;
            switch (g_ShaftShape) {
            case ShaftShape::Circular: standard = IsStandardCircle(d.shortSide, d.shaftDepth); break;
            case ShaftShape::Oval: standard = IsStandardOval(d.shortSide, d.longSide, d.shaftDepth); break;
            default: standard = IsStandardRect(d.shortSide, d.longSide, d.shaftDepth); break;
            }
            if (standard)
                m_bSpecialDesign = 0;
        }
    }
    TellLibraryTheUnitSystem();
    if (revision <= 6 && g_GroundWaterOn == 1) {
        // Water pressure was computed differently before revision 7.
        AfxMessageBox(kOldDataMessage, MB_OK);
        ResetResultsKeepingInputs();
        ClearRows(g_ResultsValid);
        m_nStageSetAsideAtRead = kResultStages;  // the message above said it
    }
    if (g_ShaftShape != ShaftShape::Oval)
        g_NoWales = 1;
    // The checks read the catalogues: at start-up these are loaded after the project, and
    // loading them judges it.
    const CZelkoApp* app = dynamic_cast<CZelkoApp*>(AfxGetApp());
    if (!app || !app->AreCataloguesAwaited())
        JudgeStoredResults();
}

void CZelkoDoc::JudgeStoredResults()
{
    // A file of an older revision, of the other unit system, touched by hand or read against a
    // catalogue changed since may hold results the project as it stands does not give, or a
    // value its page refuses: it opens as stored, and nothing is drawn, counted or reported from
    // results that do not hold until the recalculation computes them again. The inputs, their
    // completion flags and the stored values themselves stay as read.
    // Results the read set aside as unreadable are told the same way.
    const int first = std::min(ClearResultsNotHolding(m_bSpecialSections), m_nStageSetAsideAtRead);
    m_nStageSetAsideAtRead = kResultStages;
    if (first < kResultStages) AfxMessageBox(ResultsSetAsideMessage(static_cast<ResultStage::Value>(first)), MB_OK);
}

void CZelkoDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreProject(ar);
        return;
    }
    // Read over a fresh model; when the file turns out to be unreadable, the model and the
    // document go back to what they were, never to a mixture of both.
    const ModelBeforeRead savedModel;
    DocumentState saved{m_bSpecialDesign, m_bSpecialSections, m_nLegacyUnit, m_strAppliedStandard,
                        m_bDataChanged, m_bResultsReadNotFinite, m_nStageSetAsideAtRead};
    try {
        LoadProject(ar);
    } catch (...) {
        savedModel.PutBack();
        m_bSpecialDesign = saved.specialDesign;
        m_bSpecialSections = saved.specialSections;
        m_nLegacyUnit = saved.legacyUnit;
        m_strAppliedStandard = saved.appliedStandard;
        m_bDataChanged = saved.dataChanged;
        m_bResultsReadNotFinite = saved.resultsReadNotFinite;
        m_nStageSetAsideAtRead = saved.stageSetAsideAtRead;
        throw;
    }
}

BOOL CZelkoDoc::OnOpenDocument(LPCTSTR path)
{
    CFile file;
    CFileException openError;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &openError)) {
        AfxMessageBox(openError.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(TRUE);  // from here a failed read is not the file nor the project before it
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    } catch (CException* e) {
        AfxMessageBox(e->GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CZelkoDoc::OnSaveDocument(LPCTSTR path)
{
    if (!WriteFileReplacing(path, [this](CArchive& ar) { Serialize(ar); })) return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}
