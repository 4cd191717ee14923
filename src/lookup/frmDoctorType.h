#pragma once
// "Update Doctor Type": the order of a claim's doctors. The entry windows set IdNum and GrdDoctors (their
// doctors grid), show it modally and, after an UPDATE, move their grid's rows to the new places
// (NewPlaces). "UPDATE" stores, for every doctor listed, the order typed in the "Order" column and the
// doctor type it stands for (1 P, 2 S, 3 A, 4 P2, ... 12 A4; up to 15 A5 for a grid of five ranks). The
// "Role" column shows what each order makes of the doctor, and a doctor whose role changes (a physician
// made a surgeon) is named in a question before anything is stored. The order is stored over the claim's
// rows at once, so it is refused while the opener's grid shows other doctors than the claim stores.
#include <array>
#include <string>
#include <vector>

#include "app/DoctorGridLayout.h"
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
    // The layout of the opener's doctors grid: which doctor type each of its rows holds, and so how many
    // order numbers there are (three per rank). Set by the opener with GrdDoctors; the four-roles layout
    // when not set.
    const app::DoctorGridLayout* Layout = &app::kFourRolesLayout;
    // The opener's doctors grid (its rows as Layout gives them). When set, the window lists the
    // physicians, surgeons and anesthesiologists on that grid, typed but not saved ones too; without it, the
    // claim's stored doctors. The window never writes into it.
    ui::EditGrid* GrdDoctors = nullptr;
    // Whether "UPDATE" stored the order: false from each opening, so that a Cancel is told apart.
    bool Updated = false;
    // After an UPDATE of doctors listed from GrdDoctors: each listed grid row and the doctor type it now
    // stands for.
    struct Place {
        int gridRow = 0;
        std::string type;
    };
    std::vector<Place> NewPlaces;

    void LoadInfo();
    void Grid_Init();
    void Load_Grid();

    // The doctor type an order number stands for in the four-roles layout ("1" P ... "12" A4); empty for
    // any other text.
    static std::string TypeOfOrder(const std::string& order);
    // The order number of a doctor type in the four-roles layout ("P" 1 ... "A4" 12); empty for a type
    // without one.
    static std::string OrderOfType(const std::string& type);
    // A type as the clerk reads it: "S2" is "Surgeon 2", "P" is "Physician 1"; empty for no type.
    static std::string RoleName(const std::string& type);
    // The doctor type of a row of a four-roles doctors grid (rows 1 to 16: physician, surgeon,
    // cardiologist, anesthesiologist, then the same for ranks 2 to 4).
    static std::string TypeOfGridRow(int row);
    // The row of a four-roles doctors grid a doctor type stands for; 0 for none.
    static int GridRowOfType(const std::string& type);

    enum Column {
        colNumber = 0,
        colDoctorID = 1,
        colName = 2,
        colAmount = 3,
        colMedicare = 4,
        colOrder = 5,
        colRole = 7
    };

protected:
    void Form_Load() override;

private:
    void grdOrder_EnterCell();
    void txtEntry_KeyDown(int& KeyCode, int Shift);
    void txtEntry_KeyPress(int& KeyAscii);
    void txtEntry_Committed();
    void cmdUpdate_Click();
    void cmdCancel_Click() { Unload(); }
    void MoveNextColumn();
    // Whether the doctors listed from the opener's grid are, type for type, the ones the claim stores (or,
    // before the claim is saved, the ones its computation lists).
    bool GridAsStored() const;
    void ShowRole(int row);

    std::array<bool, 11> locked_{};
    // Per listed row (from row 1): the type the doctor had when the window opened, and his row on the
    // opener's grid (0 when listed from the stored doctors).
    std::vector<std::string> oldType_;
    std::vector<int> gridRow_;
};

} // namespace lookup
