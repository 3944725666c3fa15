// The scale figure of the figure pane: the shaft's plan view at the top and its side view
// below, both at one scale fitted into the pane, drawn from the project model through a
// CFigureDC on every paint. It stores nothing but the reinforcement-ring flag of the model.
#pragma once

#include <vector>

#include "figures/FigureDC.h"
#include "figures/SideCalloutColumn.h"
#include "figures/SideViewTables.h"

class CScaleFigure {
public:
    // showStruts: the vertical beams, wales and struts of an oval shaft in the side view (and
    // a wider label band); showLabels: margins wide enough for labels. The pane passes both.
    void Init(CFigureDC* dc, BOOL showStruts, BOOL showLabels);
    // The whole figure in the client rectangle.
    void Draw(const CRect& client);
    // The narrowest pane the figure is readable in, for the model as it is now: the two titles
    // of its top line, each where Draw puts it, clear of each other and of the centre line in
    // the pane's middle, and the shaft itself drawn between its margins; dc has the figure's
    // base font selected, and Init's context has read it.
    int NarrowestWidth(CDC* dc) const;
    // g_HasReinforcementRings := 1 when a stored outer-frame section has a ring, else 0.
    static void UpdateRingFlag();

private:
    // One support of the vertical beams in the side view: a strut level, the levelling
    // concrete, or the shaft top or bottom.
    struct SupportLevel {
        int waleSection = -1;   // -1 none, -2 levelling concrete
        int strutSection = -1;  // -1 none
        int strutRow = -1;      // the strut level of the model it shows, -1 none
        int stack = 0;          // stacked wale members
        int pointCount = 0;
        CRect member[3];
        CPoint strutPoint[15];
        double span = 0;        // m from the support above
        int labelX = 0;
        int labelY = 0;
        BOOL fixedX = FALSE;    // the label point stands on the wall
    };

    // What Draw keeps clear across the pane: a margin left, the label band between it and
    // the figure, and a margin right (wider where labels stand right of the side view).
    struct Margins {
        int left = 0;
        int band = 0;
        int right = 0;
    };
    Margins HorizontalMargins() const;
    static BOOL HasRing();

    // Layout and sizes.
    void ComputeMemberPositions();
    void BuildSupportLevels();
    // Plan views.
    void DrawCircularPlan();
    void DrawOvalPlan();
    void DrawRectangularPlan();
    // A chain of dimensions along one side of a rectangular plan, through its joints.
    struct JointChain {
        int type;
        int offset;
        int gap;  // of the extension lines from the points, and their overshoot
        std::vector<CPoint> points;
        std::vector<double> values;
        // Its dimensions, labelled "%5.1lf" of the values.
        std::vector<FigureDimension> Dimensions() const;
    };
    // The reinforcement joints of a rectangular shaft: draws their marks and returns the
    // chains that dimension them, one per side that has joints.
    std::vector<JointChain> DrawJointMarks();
    // The overall dimensions and the joint chains, each begun afresh: the overall dimensions
    // before the chains or after them, whichever leaves fewer labels crossed.
    void DrawChainsInTheirBestOrder(const std::vector<FigureDimension>& overall,
                                    const std::vector<std::vector<FigureDimension>>& chains);
    void DrawJointMark(CPoint at, int side);
    void DrawMemberOutlines();
    // Side view.
    void DrawSideView();
    // Where the side view's callouts may stand, the room to take first first: right of the
    // shaft, and left of the liner plate's chains (offsets extraMm farther out); where levels
    // holds the supports' dimensions, they stand right of the shaft, and the left comes first.
    std::vector<SideCalloutRoom> CalloutRooms(const std::vector<FigureDimension>& levels, int extraMm) const;
    void DrawVerticalBeams(int lowerEnd);
    void DrawLevelMembers();
    // The dimensions between the support levels, in order down the shaft.
    // middles: where each distance's middle depth lies (device units, unrounded), from its
    // upper end's row; exact: where its ends lie by the supports' depths at the scale, which
    // keep distances sharing a row in their order.
    std::vector<FigureDimension> LevelDimensions(std::vector<double>* middles = nullptr,
                                                 std::vector<std::pair<double, double>>* exact = nullptr) const;

    CFigureDC* m_dc = nullptr;
    BOOL m_showStruts = FALSE;
    BOOL m_showLabels = FALSE;
    double m_scale = 0;       // device units per metre
    int m_halfMm = 0;
    int m_symbol = 0;         // a steel member (0.2 m) at scale
    int m_halfSymbol = 0;
    int m_smallSymbol = 0;    // a member's plate (0.02 m) at scale

    // Worked out by Draw.
    int m_frameCount = 0;
    int m_beams = 0;          // vertical beams per side
    int m_struts = 0;         // struts in plan
    CRect m_plan;
    CRect m_side;
    int m_ht = 0;             // trunc(Ht x scale)
    int m_sideTitleTop = 0;     // where the side view's title begins above
    int m_sideTitleBottom = 0;  // where the side view's title ends below
    std::vector<int> m_beamX;            // oval: vertical beams in plan
    std::vector<int> m_strutX;           // struts in plan
    std::vector<CRect> m_memberRects;    // plan: wales first, then struts or beam members
    std::vector<PlateBand> m_bands;
    RingMarks m_rings;
    std::vector<SupportLevel> m_levels;
    int m_concreteBottom = 0;  // cb: shaft bottom to the underside of the levelling concrete
    int m_concreteTop = 0;     // ct: its thickness
};
