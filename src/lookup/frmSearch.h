#pragma once
// "Searching...": the patient search of the Claim Form 1 window. The opener sets Search and shows it
// modally, then asks Chosen: a double-click on a case (or Enter on it) chooses it and hands its hospital
// number and admission number back through the shared Form1IdNum and Form1Key. Closing the window without
// one, or a double-click on a row without an admission, chooses nothing and leaves them as they were.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmSearch : public ui::Form {
public:
    frmSearch();

    ui::Frame Frame3{*this, "Frame3"};
    ui::ComboBox cmbSearch{Frame3, "cmbSearch"};
    ui::TextBox txtSearch{Frame3, "txtSearch"};
    ui::CommandButton cmdsearch{Frame3, "cmdsearch"};
    ui::PictureBox Picture3{*this, "Picture3"};
    ui::Label Label2{Picture3, "Label2"};
    ui::ControlArray<ui::OptionButton> OptType{Picture3, "OptType", 3};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListGrid grdAdmInfo{Frame2, "grdAdmInfo"};

    void Search(const std::string& v) { search_ = v; }
    // Whether the last showing ended with a case chosen (false when it was closed without one).
    bool Chosen() const { return chosen_; }
    void LoadInfo();
    // The number the server's search takes: three times the mode's position plus the patient type's,
    // plus one (1..9).
    int SearchKind() const;

protected:
    void Form_Load() override;

private:
    void SetSearchGrid();
    void cmdsearch_Click();
    void txtSearch_KeyPress(int& KeyAscii);
    void grdAdmInfo_DblClick();
    std::string search_;
    bool chosen_ = false;
};

} // namespace lookup
