#pragma once
// "Transmittal Report for TB-Dots Patient": the TB-DOTS claims of one transmittal date. Claims typed in
// live only in the list until the transmittal is generated; generating records every listed claim on the
// transmittal of the date (no number is taken) and hands it to the letter.
//
// Opened modally from the main window with no properties set; one instance for the run.
#include <cstdint>
#include <set>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace transmittal {

class frmTransmittalTBDots : public ui::Form {
public:
    frmTransmittalTBDots();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtAdmNum{Frame1, "txtAdmNum"};
    ui::CommandButton cmdAdd{Frame1, "cmdAdd"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::ListGrid flexMSHEntry{Frame4, "flexMSHEntry"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::DatePicker dpTransDate{Frame2, "dpTransDate"};
    ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    void ClearGrid();
    void LoadList(const rt::DateTime& transDate);
    std::int16_t SearchFromList(const std::string& idNum) const;
    bool isTBDotsPatient(const std::string& idNum);
    void AddPatientToGrid();
    bool ThereAreEntries() const;
    void InsertTransmittal(const std::string& strId, const std::string& strUserID, const std::string& datTransDate,
                           bool blnRefiled, int BatchTrans);

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdGenerate_Click();

private:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void RowNumber();
    void SelectionMoved(bool enable);
    void Refuse(const std::string& message);
    // A row read from the date's transmittal (not typed in since).
    bool LoadedRow(int row) const;

    // The admission numbers on the date's transmittal: read with the list, or written by generating.
    std::set<std::string> recorded_;
    db::RecordStamps stamps_; // of the listed claims, as they were read (TransmittalClaim)
};

} // namespace transmittal
