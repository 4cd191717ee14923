#pragma once
// "Search Signatory": the signatory whose details the claim signature form of an admission carries, and
// the printing of that form; "Signatory List" is its pick-list, searched by name.
#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace admin {

class frmLoadSignatory : public ui::Form {
public:
    frmLoadSignatory();

    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::Label lblSearch{*this, "lblSearch"};
    ui::TextBox txtAsignatoryCode{*this, "txtAsignatoryCode"};
    ui::CommandButton cmdsearch{*this, "cmdsearch"};
    ui::TextBox txtSignatory{*this, "txtSignatory"};

    // Set by the main window's signature-form commands.
    std::int16_t ReportType = 0;
    std::string TempIDNum;
    std::string TempPatientName;
    std::string UserID;

    // Shows the signatory of a code typed by hand; false (and says so) for a code no signatory has.
    bool LookUpCode();

protected:
    void Form_Load() override;

private:
    void cmdPrint_Click();
};

class frmSignatoryList : public ui::Form {
public:
    frmSignatoryList();

    ui::Label lblSearch{*this, "lblSearch"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::ControlArray<ui::CommandButton> cmdSearch{*this, "cmdSearch", 1};
    ui::Frame fraList{*this, "fraList"};
    ui::ListGrid flxSignatory{fraList, "flxSignatory"};
    ui::CommandButton cmdSelect{*this, "cmdSelect"};

    void LoadSignatoryList(const std::string& search, const std::string& field);
    void FormatSignatoryGrid();

protected:
    void Form_Load() override;

private:
    void cmdSelect_Click();
};

} // namespace admin
