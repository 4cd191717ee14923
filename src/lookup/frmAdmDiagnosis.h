#pragma once
// "Admission Diagnosis": the admitting diagnosis of an admission, as the suite's admitting module keeps it.
// The opener sets IdNum and shows it modally; Esc closes it.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmAdmDiagnosis : public ui::Form {
public:
    frmAdmDiagnosis();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtAdmDx{Frame1, "txtAdmDx"};

    const std::string& IdNum() const { return idNum_; }
    void IdNum(const std::string& value) { idNum_ = value; }

private:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    std::string idNum_;
};

} // namespace lookup
