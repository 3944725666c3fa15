/*
 * Maps each page-picture resource ID to its PNG file and hands the whole table to the framework in
 * one call. The table is a namespace-scope object whose address AfxRegisterImages receives.
 * RegisterPageBitmaps must therefore run before any page draws one of these IDs.
 */
#include "ui/PageBitmaps.h"

#include <vector>

#include "framework/ui/Resource.h"

namespace {

// Each entry pairs an ID from PageBitmaps.h with a file name and loads it as a bitmap. The large
// and small forms of a picture are separate entries with separate IDs.
const std::vector<AfxImageTemplate> kBitmaps = {
    {IDB_SHAPE_CIRCULAR, AFX_IMAGE_BITMAP, "shape_circular.png"},
    {IDB_SHAPE_OVAL, AFX_IMAGE_BITMAP, "shape_oval.png"},
    {IDB_SHAPE_RECTANGULAR, AFX_IMAGE_BITMAP, "shape_rectangular.png"},
    {IDB_SHAPE_CIRCULAR_SMALL, AFX_IMAGE_BITMAP, "shape_circular_small.png"},
    {IDB_SHAPE_OVAL_SMALL, AFX_IMAGE_BITMAP, "shape_oval_small.png"},
    {IDB_SHAPE_RECTANGULAR_SMALL, AFX_IMAGE_BITMAP, "shape_rectangular_small.png"},
    {IDB_STRUTS_2, AFX_IMAGE_BITMAP, "struts_2.png"},
    {IDB_STRUTS_3, AFX_IMAGE_BITMAP, "struts_3.png"},
    {IDB_STRUTS_4, AFX_IMAGE_BITMAP, "struts_4.png"},
    {IDB_STRUTS_5, AFX_IMAGE_BITMAP, "struts_5.png"},
    {IDB_STRUTS_2_SMALL, AFX_IMAGE_BITMAP, "struts_2_small.png"},
    {IDB_STRUTS_3_SMALL, AFX_IMAGE_BITMAP, "struts_3_small.png"},
    {IDB_STRUTS_4_SMALL, AFX_IMAGE_BITMAP, "struts_4_small.png"},
    {IDB_STRUTS_5_SMALL, AFX_IMAGE_BITMAP, "struts_5_small.png"},
    {IDB_JOINTS_4, AFX_IMAGE_BITMAP, "joints_4.png"},
    {IDB_JOINTS_6, AFX_IMAGE_BITMAP, "joints_6.png"},
    {IDB_JOINTS_8, AFX_IMAGE_BITMAP, "joints_8.png"},
    {IDB_JOINTS_4_SMALL, AFX_IMAGE_BITMAP, "joints_4_small.png"},
    {IDB_JOINTS_6_SMALL, AFX_IMAGE_BITMAP, "joints_6_small.png"},
    {IDB_JOINTS_8_SMALL, AFX_IMAGE_BITMAP, "joints_8_small.png"},
};

}  // namespace

// Registration happens in this single call, so adding a picture means adding an entry to the table
// above.
void RegisterPageBitmaps() { AfxRegisterImages(&kBitmaps); }
