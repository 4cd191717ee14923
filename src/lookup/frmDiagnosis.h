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
    // empty when there are fewer. They keep their values after the window has closed, until its next load.
    std::string ICD[6], ICDDesc[6], Diag[6];
    const std::string& ICD1() const { return ICD[1]; }
    const std::string& ICD2() const { return ICD[2]; }
    const std::string& ICD3() const { return ICD[3]; }
    const std::string& ICD4() const { return ICD[4]; }
    const std::string& ICD5() const { return ICD[5]; }
    const std::string& ICDDesc1() const { return ICDDesc[1]; }
    const std::string& ICDDesc2() const { return ICDDesc[2]; }
    const std::string& ICDDesc3() const { return ICDDesc[3]; }
    const std::string& ICDDesc4() const { return ICDDesc[4]; }
    const std::string& ICDDesc5() const { return ICDDesc[5]; }
    const std::string& Diag1() const { return Diag[1]; }
    const std::string& Diag2() const { return Diag[2]; }
    const std::string& Diag3() const { return Diag[3]; }
    const std::string& Diag4() const { return Diag[4]; }
    const std::string& Diag5() const { return Diag[5]; }

private:
    void Form_Load() override;
    void cdmClose_Click() { Unload(); }
    std::string idNum_;
};

} // namespace lookup
