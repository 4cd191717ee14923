#pragma once
// The doctors' service dates ("LIST OF DAILY DISCHARGES"): for one admission or registration, the days on
// which each doctor of the claim attended a course of out-patient treatment, with the course's patient
// type. The entry windows set IdNum and GrdDoctors (their own doctors grid) and show it modally; nothing
// comes back. Each doctor of the opener's grid gets a tab with a grid of dates, kept in
// Medicare..tbMedicOutDischarges under (admission, doctor, order number). Nothing is stored before Save:
// a Delete takes the date off the grid, and Cancel leaves the stored dates as they were.
#include <array>
#include <string>
#include <vector>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace lookup {

class frmDoctorServices : public ui::Form {
public:
    frmDoctorServices();

    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox cmbPatientType{Frame1, "cmbPatientType"};
    ui::ControlArray<ui::PictureBox> pic1{*this, "pic1", 1};
    ui::Label Label1{pic1(0), "Label1"};

    ui::TabControl SSTab{*this,
                         "SSTab",
                         {"Doctor 1", "Doctor 2", "Doctor 3", "Doctor 4", "Doctor 5", "Doctor 6", "Doctor 7",
                          "Doctor 8", "Doctor 9", "Doctor 10", "Doctor 11", "Doctor 12", "Doctor 13",
                          "Doctor 14", "Doctor 15", "Doctor 16"}};
    ui::ControlArray<ui::Frame> fraDrName{*this,
                                          "fraDrName",
                                          {{&SSTab.Pages(0), 0},
                                           {&SSTab.Pages(1), 1},
                                           {&SSTab.Pages(2), 2},
                                           {&SSTab.Pages(3), 3},
                                           {&SSTab.Pages(4), 4},
                                           {&SSTab.Pages(5), 5},
                                           {&SSTab.Pages(6), 6},
                                           {&SSTab.Pages(7), 7},
                                           {&SSTab.Pages(8), 8},
                                           {&SSTab.Pages(9), 9},
                                           {&SSTab.Pages(10), 10},
                                           {&SSTab.Pages(11), 11},
                                           {&SSTab.Pages(12), 12},
                                           {&SSTab.Pages(13), 13},
                                           {&SSTab.Pages(14), 14},
                                           {&SSTab.Pages(15), 15}}};
    ui::ControlArray<ui::Label> lblDrName{*this,
                                          "lblDrName",
                                          {{&fraDrName(0), 0},
                                           {&fraDrName(1), 1},
                                           {&fraDrName(2), 2},
                                           {&fraDrName(3), 3},
                                           {&fraDrName(4), 4},
                                           {&fraDrName(5), 5},
                                           {&fraDrName(6), 6},
                                           {&fraDrName(7), 7},
                                           {&fraDrName(8), 8},
                                           {&fraDrName(9), 9},
                                           {&fraDrName(10), 10},
                                           {&fraDrName(11), 11},
                                           {&fraDrName(12), 12},
                                           {&fraDrName(13), 13},
                                           {&fraDrName(14), 14},
                                           {&fraDrName(15), 15}}};
    ui::ControlArray<ui::ListGrid> grdDoctor{*this,
                                             "grdDoctor",
                                             {{&SSTab.Pages(0), 0},
                                              {&SSTab.Pages(1), 1},
                                              {&SSTab.Pages(2), 2},
                                              {&SSTab.Pages(3), 3},
                                              {&SSTab.Pages(4), 4},
                                              {&SSTab.Pages(5), 5},
                                              {&SSTab.Pages(6), 6},
                                              {&SSTab.Pages(7), 7},
                                              {&SSTab.Pages(8), 8},
                                              {&SSTab.Pages(9), 9},
                                              {&SSTab.Pages(10), 10},
                                              {&SSTab.Pages(11), 11},
                                              {&SSTab.Pages(12), 12},
                                              {&SSTab.Pages(13), 13},
                                              {&SSTab.Pages(14), 14},
                                              {&SSTab.Pages(15), 15}}};
    ui::ControlArray<ui::TextBox> txtDate{*this,
                                          "txtDate",
                                          {{&SSTab.Pages(0), 0},
                                           {&SSTab.Pages(1), 1},
                                           {&SSTab.Pages(2), 2},
                                           {&SSTab.Pages(3), 3},
                                           {&SSTab.Pages(4), 4},
                                           {&SSTab.Pages(5), 5},
                                           {&SSTab.Pages(6), 6},
                                           {&SSTab.Pages(7), 7},
                                           {&SSTab.Pages(8), 8},
                                           {&SSTab.Pages(9), 9},
                                           {&SSTab.Pages(10), 10},
                                           {&SSTab.Pages(11), 11},
                                           {&SSTab.Pages(12), 12},
                                           {&SSTab.Pages(13), 13},
                                           {&SSTab.Pages(14), 14},
                                           {&SSTab.Pages(15), 15}}};
    ui::ControlArray<ui::CommandButton> cmdDelete{*this,
                                                  "cmdDelete",
                                                  {{&SSTab.Pages(0), 0},
                                                   {&SSTab.Pages(1), 1},
                                                   {&SSTab.Pages(2), 2},
                                                   {&SSTab.Pages(3), 3},
                                                   {&SSTab.Pages(4), 4},
                                                   {&SSTab.Pages(5), 5},
                                                   {&SSTab.Pages(6), 6},
                                                   {&SSTab.Pages(7), 7},
                                                   {&SSTab.Pages(8), 8},
                                                   {&SSTab.Pages(9), 9},
                                                   {&SSTab.Pages(10), 10},
                                                   {&SSTab.Pages(11), 11},
                                                   {&SSTab.Pages(12), 12},
                                                   {&SSTab.Pages(13), 13},
                                                   {&SSTab.Pages(14), 14},
                                                   {&SSTab.Pages(15), 15}}};

    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // The window's working copy of the opener's doctors: their codes in column 1. Never shown.
    ui::EditGrid geDoctors1{*this, "geDoctors1"};

    // The admission or registration number whose dates are kept; set by the opener.
    std::string IdNum;
    // The opener's doctors grid; read once, when the window loads.
    ui::EditGrid* GrdDoctors = nullptr;
    // Kept for the openers; the window does not read it.
    std::string DoctorID;

    // A tab for every row of the entry windows' doctors grid, so that no doctor is left without one.
    static constexpr int kTabs = 16;
    // Enter extends a grid of dates up to this row.
    static constexpr int kLastRow = 40;

    // The working copy's layout, and the opener's doctors copied into it; the inclusive-dates window uses
    // the same two.
    static void InitDoctorsCopy(ui::EditGrid& copy);
    static void CopyDoctors(const ui::EditGrid* from, ui::EditGrid& copy);

    void GridInit(int tab);
    void RemoveRow(int row, int tab);
    void CheckGrdDoctor();
    void GetDrName(const std::string& code, int tab);
    void geDoctor_Init();
    void SetGrid();
    void LoadDataGrid();
    void LoadPatientType();

protected:
    void Form_Load() override;

private:
    void grdDoctor_EnterCell(int tab);
    void txtDate_Change(int tab);
    void txtDate_KeyDown(int tab, int& KeyCode, int Shift);
    void txtDate_KeyPress(int tab, int& KeyAscii);
    void cmdDelete_Click(int tab);
    void cmdSave_Click();
    void cmdCancel_Click() { Unload(); }

    bool Validated(const std::string& remarks);
    bool HasClaimNumber();
    std::string ClaimNumber() const;

    std::array<std::string, kTabs> docCode_{};
    // The stamp of the claim's dates, taken as the window read them: a save refuses when another workstation
    // saved them since.
    db::RecordStamps stamps_;
};

} // namespace lookup
