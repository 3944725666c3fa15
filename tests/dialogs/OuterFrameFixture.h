// The fixture of the outer-frame pages: the ground of the soil pages (a circular shaft 10 m
// deep, D 3.0 m, in two layers with groundwater, its pressures computed), the member catalogues
// the program ships (liner plates 2.7 to 7.0 mm; H-100 to H-400), and the three shapes; on
// request a ground of linear pressure, for results worked out by hand.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "dialogs/OuterFrameDlg.h"
#include "tests/dialogs/SoilPageFixture.h"

class OuterFramePageTest : public SoilPageTest {
protected:
    void SetUp() override;

    // Catalogue indices of the shipped catalogues.
    enum : int { Plate27 = 0, Plate32 = 1, Plate40 = 2, Plate45 = 3, Plate53 = 4, Plate60 = 5, Plate70 = 6 };
    enum : int { H100 = 0, H125 = 1, H150 = 2, H175 = 3, H200 = 4 };

    // The shape with its dimensions: circular D 3.0 m; oval B 3.0, L 4.57 m; rectangular
    // B 3.0, L 4.0 m; all 10 m deep from the ground.
    static void UseShape(int shape, int beamsPerSide = 0);
    // Stores sections as the page would have: zBottom, plate, ring (-1 none), pitch.
    struct Row {
        double zBottom;
        int plate;
        int ring;
        double pitch;
    };
    static void StoreRows(const std::vector<Row>& rows);

    // Runs the page with the script (the page's document is the fixture's).
    int RunPage(std::function<void(CDialogDriver&, COuterFrameDlg&)> script) { return Run<COuterFrameDlg>(script); }

    // A ground whose pressure is worked out in a line, for the values the tests check by hand:
    // one dry at-rest layer (Ks 0.5, γt 20 kN/m³) down to 20 m, no surcharge and no water, so
    // that the lateral pressure is p = 0.5 · 20 z = 10 z kN/m² and a frame is designed for the
    // pressure at its bottom; σLa 180 and σHa 210 N/mm², E 2.0 × 10^5 N/mm². The stored
    // pressures are computed again.
    static void UseLinearGround();
};

// Types a row of the outer-frame grid as a user: depth, then plate and ring picked by their
// texts, then the pitch ("" leaves a cell as it is).
void TypeFrameRow(CDialogDriver& d, COuterFrameDlg& page, int section, LPCTSTR depth, int plate, int ring,
                  LPCTSTR pitch);
