#pragma once
// The record picker: the caller gives a statement whose "##" stands for the criteria, the criteria and a
// caption; the window runs the statement once and answers the chosen row's description (first column)
// and code (second column). Valid tells a choice in this showing from a cancel, Esc or the close box.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmSearcher : public ui::Form {
public:
    frmSearcher();

    ui::Image imgTitle{*this, "imgTitle"};
    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblSTitle{*this, "lblSTitle"};
    ui::Label lblHospital{*this, "lblHospital"};
    ui::Image imgHelpTip{*this, "imgHelpTip"};
    ui::TextBox txtSearchStr{*this, "txtSearchStr"};
    ui::Frame fraDispWinFrame{*this, "fraDispWinFrame"};
    ui::ListGrid grdDispWindow{fraDispWinFrame, "grdDispWindow"};
    ui::CommandButton cmdSelect{*this, "cmdSelect"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    void Query(const std::string& v) { query_ = v; }
    void Criteria(const std::string& v) { criteria_ = v; }
    void SearchCaption(const std::string& v) { caption_ = v; }
    bool Valid() const { return valid_; }
    const std::string& code() const { return code_; }
    const std::string& Description() const { return description_; }
    const std::string& FunctionType() const { return functionType_; }

    // The statement run at load: the query with every "##" replaced by the criteria, once over the text
    // ("'##'" by the criteria quoted).
    std::string Statement() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void ShowCurrentDescription();
    void txtSearchStr_Change();
    void txtSearchStr_KeyDown(int& KeyCode, int Shift);
    void txtSearchStr_KeyPress(int& KeyAscii);
    void cmdSelect_Click();
    void cmdCancel_Click();
    std::string query_, criteria_, caption_;
    bool valid_ = false;
    // The selected row is the one the search box names (a typed search found it, or the row was shown).
    bool matched_ = false;
    bool searching_ = false; // the search is moving the row
    bool showing_ = false;   // the row's description is being shown in the search box
    std::string code_, description_, functionType_;
};

} // namespace lookup
