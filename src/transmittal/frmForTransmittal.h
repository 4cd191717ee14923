#pragma once
// "List of Patient For Transmittal": the claims of the transmittal window's category that are ready for a
// transmittal. A click hands a claim to the transmittal window (which checks it and lists it) or takes it
// back; Close has the transmittal window record the chosen claims in its work table. The picker itself
// writes nothing.
//
// Opened modally by the transmittal window, which sets every property first; one instance for the run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace transmittal {

class frmForTransmittal : public ui::Form {
public:
    frmForTransmittal();

    // Handed over by the transmittal window.
    std::string MemberType;    // the member type's code ("1", "2", ...)
    std::string MemberSubType; // "E", "P", "S", "I" or empty
    std::string CaseType;      // the case type's code, where transmittals go by case type
    std::string CaseTypeName;
    bool Refiled = false;
    std::int16_t PatientType = 0; // the transmittal window's transaction type
    bool isHemo = false;
    bool isVoluntary = false;
    ui::ListGrid* Transmittal = nullptr; // the transmittal window's list

    ui::ComboBox cmbSearch{*this, "cmbSearch"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::Label Label1{*this, "Label1"};
    ui::DatePicker dtpStartDate{*this, "dtpStartDate"};
    ui::Label Label2{*this, "Label2"};
    ui::DatePicker dtpEndDate{*this, "dtpEndDate"};
    ui::CommandButton cmdSearchNew{*this, "cmdSearchNew"};
    ui::Label lblMemberType{*this, "lblMemberType"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdForTransmittal{Frame1, "grdForTransmittal"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label3{Picture1, "Label3"};
    ui::Image imgEmpty{Picture1, "imgEmpty"};
    ui::Label Label4{Picture1, "Label4"};
    ui::Image imgPrint{Picture1, "imgPrint"};
    ui::Label Label5{Picture1, "Label5"};
    ui::Image ImgPrinted{Picture1, "ImgPrinted"};
    ui::Label Label6{Picture1, "Label6"};
    ui::CommandButton cmdExit{*this, "cmdExit"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::ControlArray<ui::OptionButton> optOptions{Frame5, "optOptions", 3};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};

    void LoadGrid();
    void LoadGridByPeriod();
    void Grid_Init();
    void CompareGrid();

    void grdForTransmittal_Click();
    void cmdExit_Click();
    void cmdSearch_Click();
    void cmdSearchNew_Click();

    // The member type's name shown in lblMemberType.
    const std::string& MemberTypeName() const { return memberTypeName_; }

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Bind(const std::string& sql, bool clearFirst);
    void ShowSubType();
    void HandOver();
    void SetMarker(int row, const ui::Picture& picture);
    void cmbSearch_Change();
    void txtSearch_Change();
    // Checks the period; wrong, it puts today into `reset` and answers false.
    bool PeriodIsRight(bool startPicker);
    void ReloadByPeriod();

    std::string memberTypeName_;
    // The claims this opening picked, in the order picked: handed over on Close whatever a search left on the
    // list since (a search reloads the rows and their marks).
    std::vector<std::string> picked_;
};

} // namespace transmittal
