#pragma once
// "Update Doctor Type": the order of a claim's doctors. The entry windows set IdNum, show it modally and
// reload their doctors grid when it closes. "UPDATE" stores, for every doctor listed, the order typed in
// the "Order" column and the doctor type it stands for (1 P, 2 S, 3 A, 4 P2, ... 12 A4).
#include <array>
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmDoctorType : public ui::Form {
public:
    frmDoctorType();

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label4{Picture1, "Label4"};
    ui::TextBox txtPatientName{Picture1, "txtPatientName"};
    ui::Label Label1{Picture1, "Label1"};
    ui::TextBox txtIDNum{Picture1, "txtIDNum"};
    ui::Label Label2{Picture1, "Label2"};
    ui::TextBox txtAdmDate{Picture1, "txtAdmDate"};
    ui::Label Label3{Picture1, "Label3"};
    ui::TextBox txtDcrDate{Picture1, "txtDcrDate"};

    ui::PictureBox Picture2{*this, "Picture2"};
    ui::ListGrid grdOrder{Picture2, "grdOrder"};
    ui::TextBox txtEntry{Picture2, "txtEntry"};

    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // The admission or registration number whose doctors are listed; set by the opener.
    std::string IdNum;
    // Whether "UPDATE" stored the order: false from each opening, so that a Cancel is told apart.
    bool Updated = false;

    void LoadInfo();
    void Grid_Init();
    void Load_Grid();

    // The doctor type an order number stands for ("1" P ... "12" A4); empty for any other text.
    static std::string TypeOfOrder(const std::string& order);

    enum Column { colNumber = 0, colDoctorID = 1, colName = 2, colAmount = 3, colMedicare = 4, colOrder = 5 };

protected:
    void Form_Load() override;

private:
    void grdOrder_EnterCell();
    void txtEntry_KeyDown(int& KeyCode, int Shift);
    void txtEntry_KeyPress(int& KeyAscii);
    void cmdUpdate_Click();
    void cmdCancel_Click() { Unload(); }
    void MoveNextColumn();

    std::array<bool, 11> locked_{};
};

} // namespace lookup
