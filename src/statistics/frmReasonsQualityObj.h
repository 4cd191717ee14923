#pragma once
// "Reason for Quality Objective": two free texts, the clerical errors and the additional documents, taken
// when OK is pressed.
#include <string>

#include "platform/ui/Ui.h"

namespace statistics {

class frmReasonsQualityObj : public ui::Form {
public:
    frmReasonsQualityObj();

    // Empty until OK is pressed.
    const std::string& ClericalError() const { return clericalError_; }
    const std::string& AdditionalDocuments() const { return additionalDocuments_; }

    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtClericalErrors{*this, "txtClericalErrors"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox txtAdditionalDoc{*this, "txtAdditionalDoc"};
    ui::CommandButton cmdOk{*this, "cmdOk"};

private:
    std::string clericalError_, additionalDocuments_;
};

} // namespace statistics
