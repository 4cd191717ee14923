#pragma once
// The member and patient pick-list of the payment windows, and the package search of the hospital
// settings. ShowList lists the discharged claims found for a name or member number and answers the chosen
// admission number ("" on cancel); SearchPackage finds a package by its code, asking the clerk to choose
// when the code fits several.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

// "List of Patients": the claims discharged within the two dates (today's at first) whose name or member
// number begins with the search, by default only those without payment.
class frmListPatients : public ui::Form {
public:
    frmListPatients();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtSearch{Frame1, "txtSearch"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListGrid flexMSHList{Frame2, "flexMSHList"};
    ui::CheckBox chkRange{*this, "chkRange"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::DatePicker DTstart{Frame3, "DTstart"};
    ui::Label Label1{Frame3, "Label1"};
    ui::DatePicker DTend{Frame3, "DTend"};
    ui::CheckBox chkWithOutPayment{*this, "chkWithOutPayment"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    std::string Search;       // the search text the window starts with
    std::string ListOptions;  // kept for the caller; the list does not depend on it
    std::string TypeName;     // word before " #" in the first heading; "" keeps the standard headings
    std::string MemberNumber; // the result: column 0 of the chosen row, "" when none was chosen

    void LoadList();

protected:
    void Form_Load() override;

private:
    void txtSearch_KeyDown(int& KeyCode, int Shift);
    void cmdOk_Click();
    void cmdCancel_Click();
    bool loading_ = false;
};

class ListPatients {
public:
    std::string TypeName;  // given to the window when not empty
    std::string FormTitle; // the window's title when not empty

    // Shows the list over the trimmed search text; the chosen admission number, "" on cancel.
    std::string ShowList(const std::string& searchText, const std::string& options);

    // Finds a package by its code (sent as given): one match answers at once, several open the record
    // picker, none says "Invalid Code!". True with code and Description set; they keep their last values
    // otherwise.
    bool SearchPackage(const std::string& packageCode);
    const std::string& code() const { return code_; }
    const std::string& Description() const { return description_; }

private:
    std::string code_;
    std::string description_;
};

// The program's one instance, created on first use.
ListPatients& ListPatientsObject();

} // namespace lookup
