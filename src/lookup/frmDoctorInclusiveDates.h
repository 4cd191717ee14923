/*
 * Declares a window whose control arrays share one index per doctor, 0 to 3, matching the tab
 * pages. Members are built in the order they are declared, and the later ones take earlier ones as
 * parents, so SSTab, Picture1 and fraDrName have to stay above the controls placed in them.
 */
#pragma once
// The doctors' inclusive dates: a smaller twin of the service-dates window, a tab per doctor with a grid
// of dates. No window opens it yet and it stores nothing; loading reads the admission's dates only.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmDoctorInclusiveDates : public ui::Form {
public:
    frmDoctorInclusiveDates();

    ui::TabControl SSTab{*this, "SSTab", {"Doctor 1", "Doctor 2", "Doctor 3", "Doctor 4"}};
    ui::PictureBox Picture1{SSTab.Pages(0), "Picture1"};
    ui::Image Image2{Picture1, "Image2"};
    ui::Image Image3{Picture1, "Image3"};
    // Element 0 has Picture1 as its parent where the others have their page, so its position is
    // relative to the picture.
    ui::ControlArray<ui::ListGrid> grdDoctor{*this,
                                             "grdDoctor",
                                             {{&Picture1, 0},
                                              {&SSTab.Pages(1), 1},
                                              {&SSTab.Pages(2), 2},
                                              {&SSTab.Pages(3), 3}}};
    ui::ControlArray<ui::Frame> fraDrName{*this,
                                          "fraDrName",
                                          {{&SSTab.Pages(0), 0},
                                           {&SSTab.Pages(1), 1},
                                           {&SSTab.Pages(2), 2},
                                           {&SSTab.Pages(3), 3}}};
    ui::ControlArray<ui::Label> lblDrName{
        *this, "lblDrName", {{&fraDrName(0), 0}, {&fraDrName(1), 1}, {&fraDrName(2), 2}, {&fraDrName(3), 3}}};
    // Indexes start at 1: the first tab has no date box, and a loop over all four tabs must leave
    // out 0.
    ui::ControlArray<ui::TextBox> txtDate{
        *this, "txtDate", {{&SSTab.Pages(1), 1}, {&SSTab.Pages(2), 2}, {&SSTab.Pages(3), 3}}};
    ui::ControlArray<ui::CommandButton> cmdDelete{*this,
                                                  "cmdDelete",
                                                  {{&SSTab.Pages(0), 0},
                                                   {&SSTab.Pages(1), 1},
                                                   {&SSTab.Pages(2), 2},
                                                   {&SSTab.Pages(3), 3}}};
    ui::EditGrid geDoctors1{*this, "geDoctors1"};

    std::string IdNum;
    // Borrowed from the opener and not deleted here; it has to be valid when SetGrid runs. While
    // it is null, SetGrid copies nothing.
    ui::EditGrid* GrdDoctors = nullptr;

    // Call this before SetGrid: it gives geDoctors1 its rows and columns, and the copy takes no
    // more columns than that grid has.
    void geDoctor_Init();
    void SetGrid();

protected:
    void Form_Load() override;
};

} // namespace lookup
