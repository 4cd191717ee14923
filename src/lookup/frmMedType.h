#pragma once
// "Medicare Type": the member-type picker of the entry windows' "..." beside the admitting member type.
// The opener shows it modally without setting anything, then reads PHICCode: empty means nothing was
// chosen (Cancel, the close box, or "&Select" on the empty row), otherwise PHICCode and PHICDescription
// are the chosen type's, trimmed. Both are emptied every time the window loads.
#include <optional>
#include <string>

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace lookup {

class frmMedType : public ui::Form {
public:
    frmMedType();

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox txtSearch{Frame1, "txtSearch"};
    ui::ListGrid GridMedType{*this, "GridMedType"};
    ui::CommandButton cmdSelect{*this, "cmdSelect"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    const std::string& PHICCode() const { return code_; }
    void PHICCode(const std::string& v) { code_ = v; }
    const std::string& PHICDescription() const { return description_; }
    void PHICDescription(const std::string& v) { description_ = v; }

    // The member types whose description begins with the text (all of them for ""), in the table's
    // order; nothing when none matches.
    std::optional<db::Recordset> LoadMedicareType(const std::string& search);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Reload();
    void txtSearch_KeyDown(int& KeyCode, int Shift);
    void GridMedType_KeyDown(int& KeyCode, int Shift);
    void cmdSelect_Click();
    void cmdCancel_Click() { Unload(); }
    std::string code_;
    std::string description_;
};

} // namespace lookup
