#pragma once
// "Final Diagnosis from Medical Records": what medical records wrote and coded for an admission. The
// opener sets IdNum and shows it modally; it changes nothing. The entry windows read the first five coded
// diagnoses and written final diagnoses afterwards; the computation windows only show it.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmDiagnosis : public ui::Form {
public:
    frmDiagnosis();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtAdmDx{Frame1, "txtAdmDx"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox txtDiagnosis{Frame2, "txtDiagnosis"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::TextBox txtICD{Frame3, "txtICD"};
    ui::CommandButton cdmClose{*this, "cdmClose"};

    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }
    // The first five coded diagnoses (code and description) and written final diagnoses, index 1 to 5;
    // empty when there are fewer.
    std::string ICD[6], ICDDesc[6], Diag[6];

private:
    void Form_Load() override;
    void cdmClose_Click() { Unload(); }
    std::string idNum_;
};

} // namespace lookup
