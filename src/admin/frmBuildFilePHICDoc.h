#pragma once
// "Doctor's Philhealth Accreditation Build File": each doctor's accreditation number and the period it is
// valid in. A doctor is picked from the list by a double-click; every save is logged.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace admin {

class frmBuildFilePHICDoc : public ui::Form {
public:
    frmBuildFilePHICDoc();

    ui::Frame fraList{*this, "fraList"};
    ui::TextBox txtSearch{fraList, "txtSearch"};
    ui::ControlArray<ui::CommandButton> cmdsearch{fraList, "cmdsearch", 1};
    ui::CheckBox chkByCode{fraList, "chkByCode"};
    ui::ListGrid flxDocList{fraList, "flxDocList"};
    ui::Frame fraInfo{*this, "fraInfo"};
    ui::Label lblName{fraInfo, "lblName"};
    ui::Label lblSpecialization{fraInfo, "lblSpecialization"};
    ui::Label lblCode{fraInfo, "lblCode"};
    ui::Frame fraAccreditation{*this, "fraAccreditation"};
    ui::Label lblAccreditation{fraAccreditation, "lblAccreditation"};
    ui::MaskEdBox mskbPhicAccreNum{fraAccreditation, "mskbPhicAccreNum"};
    ui::Label lblValidation{fraAccreditation, "lblValidation"};
    ui::DatePicker dpPHICValidStart{fraAccreditation, "dpPHICValidStart"};
    ui::Label lblTo{fraAccreditation, "lblTo"};
    ui::DatePicker dpPHICValidEnd{fraAccreditation, "dpPHICValidEnd"};
    ui::Label lblNote{*this, "lblNote"};
    ui::Label lblNote2{*this, "lblNote2"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    void LoadDoctorList(const std::string& search, const std::string& mode);
    void LoadDoctorInfo(const std::string& code);
    void ClearDoctorDetails();
    void InitDoctorGrid();

protected:
    void Form_Load() override;

private:
    void Search();
    void flxDocList_DblClick();
    void cmdSave_Click();
    void cmdCancel_Click();
    // Stores the number and the period and logs them in one unit; false when the doctor is not on file.
    bool Save(const std::string& code, const std::string& number, const std::string& from,
              const std::string& to);
    db::RecordStamps stamps_; // of the doctor's accreditation, taken as it was read
};

} // namespace admin
