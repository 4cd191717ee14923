#pragma once
// The two windows that print sections III and IV of many claims in one run (frmContinuousPrint for the
// computed claims, frmFiledClaimsPrint for the claims already filed): search by last name or admission
// number, pick rows, "Print". Each picked claim in list order gets its work tables and charges prepared,
// is shown in the main viewer and, once the viewer has printed or exported it, is marked printed. The
// twins differ only in the few points their Twin names; everything else is this one class.
#include <cstdint>
#include <string>

#include "platform/ui/Colors.h"
#include "platform/ui/Ui.h"

namespace print {

class BatchPrintWindow : public ui::Form {
public:
    // ---- Search ----
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{Picture1, "Label1"};
    ui::Label Label5{Picture1, "Label5"};
    ui::TextBox txtSearch{Picture1, "txtSearch"};
    ui::CommandButton cmdSearch{Picture1, "cmdSearch"};
    // ---- The claims ----
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdPrint{Frame1, "grdPrint"};
    // ---- Legend: the rows' markers ----
    ui::Frame Frame2{*this, "Frame2"};
    ui::Image imgEmpty{Frame2, "imgEmpty"};
    ui::Label Label3{Frame2, "Label3"};
    ui::Image imgPrint{Frame2, "imgPrint"};
    ui::Label Label2{Frame2, "Label2"};
    ui::Image ImgPrinted{Frame2, "ImgPrinted"};
    ui::Label Label4{Frame2, "Label4"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // Formats the list and draws each row's marker.
    void Grid_Init();

    // The list's columns, by position.
    static constexpr int kAdmission = 1, kPatientName = 2, kUser = 6, kState = 8;
    // Row states as column 8 holds them.
    static constexpr const char* kUnselected = "0";
    static constexpr const char* kPrinted = "1";
    static constexpr const char* kSelected = "2";
    static constexpr ui::Color kSelectedColor = ui::Rgb(247, 216, 157);

protected:
    struct Twin {
        const char* name;
        const char* caption;
        const char* listProcedure; // called with the search and the mode, the mode after `separator`
        const char* separator;
        ui::Color printedColor;
        bool withTotals;         // the insurer's totals handed to the report
        bool unselectAfterPrint; // a printed row goes back to unselected
    };
    explicit BatchPrintWindow(const Twin& twin);

    // A click on a row in state other than "0"/"1": what it becomes.
    virtual std::string StateOfUnselected() { return kUnselected; }

    void cmdSearch_Click();
    void cmdPrint_Click();
    void grdPrint_Click();
    void txtSearch_Change();
    void txtSearch_KeyPress(int& KeyAscii);
    void Form_Load() override;

    // Puts a state, its marker and its colour on a row.
    void MarkRow(int row, const std::string& state, ui::Color color);

private:
    // Prints one claim: Printed once the viewer printed or exported it (the claim is then marked printed),
    // Stopped when the viewer could not open the report (it said so). Throws when a statement fails.
    enum class Outcome { Printed, NotPrinted, Stopped };
    Outcome PrintClaim(int row);
    std::string CellText(int row, int col) const;

    const Twin twin_;
    std::string strSQL_;
    std::int16_t foundCount_ = 0;
};

} // namespace print
