#pragma once
// The suite's Claim Form 4 entry window of one admission: the admission and the patient, and the clinical
// entries the physician's clerk types for the form (chief complaint, history of present illness, pertinent
// past medical history, pertinent signs and symptoms, physical examination, course in the ward), saved for
// the admission in Patient_Data..tbPatientCF4. Several are open at a time, one per admission (clsCF4 opens
// them). Closing with entries not saved asks whether to save them.
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace suite {

class frmCF4Entry : public ui::Form {
public:
    frmCF4Entry();

    // What the next opening shows: set while the window is not loaded.
    void Prepare(std::shared_ptr<db::Connection> connection, std::string idNum, std::string stationID,
                 std::string employeeCode, std::string title);
    // Places the window centred on the screen, moved down and right by its place among those open (0 the
    // first), so that each admission's window shows beside the others.
    void Cascade(int place);
    const std::string& IdNum() const { return idNum_; }
    bool Changed() const { return dirty_; }
    // Saves the entries in one transaction; False (after saying why) when they could not be saved.
    bool Save();

    ui::Frame fraAdmission{*this, "fraAdmission"};
    ui::Label lblIdNum{fraAdmission, "lblIdNum"};
    ui::TextBox txtIdNum{fraAdmission, "txtIdNum"};
    ui::Label lblPatient{fraAdmission, "lblPatient"};
    ui::TextBox txtPatient{fraAdmission, "txtPatient"};
    ui::Label lblAdmitted{fraAdmission, "lblAdmitted"};
    ui::TextBox txtAdmitted{fraAdmission, "txtAdmitted"};
    ui::Label lblDischarged{fraAdmission, "lblDischarged"};
    ui::TextBox txtDischarged{fraAdmission, "txtDischarged"};

    ui::Frame fraEntries{*this, "fraEntries"};
    ui::Label lblChiefComplaint{fraEntries, "lblChiefComplaint"};
    ui::TextBox txtChiefComplaint{fraEntries, "txtChiefComplaint"};
    ui::Label lblPresentIllness{fraEntries, "lblPresentIllness"};
    ui::TextBox txtPresentIllness{fraEntries, "txtPresentIllness"};
    ui::Label lblPastHistory{fraEntries, "lblPastHistory"};
    ui::TextBox txtPastHistory{fraEntries, "txtPastHistory"};
    ui::Label lblSignsSymptoms{fraEntries, "lblSignsSymptoms"};
    ui::TextBox txtSignsSymptoms{fraEntries, "txtSignsSymptoms"};
    ui::Label lblPhysicalExam{fraEntries, "lblPhysicalExam"};
    ui::TextBox txtPhysicalExam{fraEntries, "txtPhysicalExam"};
    ui::Label lblCourseInTheWard{fraEntries, "lblCourseInTheWard"};
    ui::TextBox txtCourseInTheWard{fraEntries, "txtCourseInTheWard"};

    ui::Label lblSaved{*this, "lblSaved"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    void ReadAdmission();
    void ReadEntries();
    void Edited();
    std::shared_ptr<db::Connection> conn_;
    std::string idNum_, stationID_, employeeCode_, title_;
    bool filling_ = false;
    bool dirty_ = false;
    db::RecordStamps stamps_; // the entries' stamp as this window last read them
};

} // namespace suite
