#pragma once
// "Transmittal by Batch": the transmittals made on one day for one member type, one batch per
// transmittal number. The first tab lists the day's batches and the patients of the ticked one, reprints
// its letter and takes a patient out of it; the second gives claims of the day that have no number yet the
// number of a ticked batch.
//
// Opened modally from the transmittal window's "Reprint Transmittal"; one instance for the run.
#include <string>
#include <vector>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"

namespace transmittal {

class frmTransmittalByBatch : public ui::Form {
public:
    frmTransmittalByBatch();

    ui::Label Label1{*this, "Label1"};
    ui::DatePicker dpTransDate{*this, "dpTransDate"};
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox cmbType{*this, "cmbType"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ControlArray<ui::OptionButton> optAll{Frame2, "optAll", 4};
    ui::Frame Frame1{*this, "Frame1"};
    ui::CheckBox chkRefile{Frame1, "chkRefile"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ControlArray<ui::OptionButton> OptCancer{Frame3, "OptCancer", 5};
    ui::Frame fraGEBA{*this, "fraGEBA"};
    ui::CheckBox chkHemo{fraGEBA, "chkHemo"};
    ui::CheckBox chkVoluntary{fraGEBA, "chkVoluntary"};
    ui::CheckBox chkEClaims{*this, "chkEClaims"};
    ui::TabControl tabTransmittal{*this, "tabTransmittal", {"For Transmittal", "Allocation of Transmittal #"}};
    ui::Frame fraBatch{tabTransmittal.Pages(0), "fraBatch"};
    ui::ListGrid grdBatch{fraBatch, "grdBatch"};
    ui::Frame fraList{tabTransmittal.Pages(0), "fraList"};
    ui::ListGrid grdTransmittalList{fraList, "grdTransmittalList"};
    ui::Frame Frame5{tabTransmittal.Pages(1), "Frame5"};
    ui::ListGrid grdBatch2{Frame5, "grdBatch2"};
    ui::Frame Frame4{tabTransmittal.Pages(1), "Frame4"};
    ui::ListGrid grdTransmittalList2{Frame4, "grdTransmittalList2"};
    ui::Label Label3{tabTransmittal.Pages(1), "Label3"};
    ui::CommandButton cmdUpdate{tabTransmittal.Pages(1), "cmdUpdate"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::ControlArray<ui::Image> imgLegend{*this, "imgLegend", {{this, 0}, {this, 2}}};

    // Public properties: the callers set none, so the defaults hold.
    int MedicType = 0;
    int CaseType = 0;
    rt::DateTime TransDate;
    int PatientType = 0;
    std::string BatchType;
    int Refiled = 0;
    std::string TransMemType;
    bool DirectFile = false;
    bool OutRightDeduction = false;

    // The lists and their ticks.
    void LoadGrid();
    void Init_Grid();
    void LoadTransmittalList();
    void Grid_InitTransmittal();
    void ClearGrid();
    void ClearGrid_Transnum();
    void LoadTransmittalList2();
    void Init_Grid2();
    void InsertTransmittal(const std::string& strId, const std::string& strUserID, const std::string& datTransDate,
                           bool blnRefiled, int BatchTrans);

    // Handlers.
    void grdBatch_Click();
    void grdTransmittalList_Click();
    void grdBatch2_Click();
    void grdTransmittalList2_Click();
    void cmdGenerate_Click();
    void cmdUpdate_Click();

    // The batch statement the filters choose ("" when they choose none).
    std::string BatchStatement() const;
    // Whether a row of a selection grid is ticked (flag column 2 in the batch grids, 6 in the lists).
    static bool Ticked(const ui::ListGrid& g, int row, int flagColumn);

private:
    void Form_Load() override;
    void DateChanged();
    void Reload();
    void Tick(ui::ListGrid& g, int row, int flagColumn, bool on);
    void LoadCaseTypes();
    int MemberTypeNumber() const;
    int ViewCode() const;
    std::vector<std::string> ListedClaims() const;

    rt::DateTime listDate_;
    int memberTypeNumber_ = 0;
    bool loading_ = false;
    db::RecordStamps stamps_; // of the claims both lists show, as they were read (TransmittalClaim)
    std::string patientListStatement_; // the statement that listed the patients shown, asked again by the reprint
};

} // namespace transmittal
