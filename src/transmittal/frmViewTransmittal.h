#pragma once
// "Un/Transmitted Claims": in view mode the claims transmitted and not transmitted in a period, by member
// type; in tagging mode the claims transmitted on one date, of which the clerk marks any number and records
// the date PhilHealth received them.
//
// Opened modally from the main window with ViewType "View" or "Tagging"; one instance for the run.
#include <optional>
#include <string>

#include "platform/db/Recordset.h"
#include "platform/runtime/DateTime.h"
#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace transmittal {

class frmViewTransmittal : public ui::Form {
public:
    frmViewTransmittal();

    // "View" gives view mode; anything else tagging mode.
    std::string ViewType;

    ui::TabControl tabTransmittal{*this, "tabTransmittal",
                                  {"Transmitted Claims", "Untransmitted Claims", "PHIC Received"}};

    // ---- Transmitted claims ----
    ui::ComboBox cmbMedType{tabTransmittal.Pages(0), "cmbMedType"};
    ui::DatePicker dtpDate1{tabTransmittal.Pages(0), "dtpDate1"};
    ui::DatePicker dtpDate5{tabTransmittal.Pages(0), "dtpDate5"};
    ui::CommandButton cmdSearch{tabTransmittal.Pages(0), "cmdSearch"};
    ui::ListGrid grdTransmit{tabTransmittal.Pages(0), "grdTransmit"};
    ui::Label Label1{tabTransmittal.Pages(0), "Label1"};
    ui::TextBox txtSearch{tabTransmittal.Pages(0), "txtSearch"};
    ui::CommandButton cmdExit{tabTransmittal.Pages(0), "cmdExit"};

    // ---- Untransmitted claims ----
    ui::ComboBox cmbMedType2{tabTransmittal.Pages(1), "cmbMedType2"};
    ui::DatePicker dtpDate2{tabTransmittal.Pages(1), "dtpDate2"};
    ui::DatePicker dtpDate4{tabTransmittal.Pages(1), "dtpDate4"};
    ui::CommandButton cmdSearch2{tabTransmittal.Pages(1), "cmdSearch2"};
    ui::ListGrid grdUntransmit{tabTransmittal.Pages(1), "grdUntransmit"};
    ui::Label Label2{tabTransmittal.Pages(1), "Label2"};
    ui::TextBox txtSearch2{tabTransmittal.Pages(1), "txtSearch2"};
    ui::CommandButton cmdExit2{tabTransmittal.Pages(1), "cmdExit2"};

    // ---- PHIC received ----
    ui::Label Label3{tabTransmittal.Pages(2), "Label3"};
    ui::TextBox txtSearch3{tabTransmittal.Pages(2), "txtSearch3"};
    ui::DatePicker dtpDate3{tabTransmittal.Pages(2), "dtpDate3"};
    ui::ComboBox cmbMedType3{tabTransmittal.Pages(2), "cmbMedType3"};
    ui::CommandButton cmdSearch3{tabTransmittal.Pages(2), "cmdSearch3"};
    ui::ListGrid grdPHICReceived{tabTransmittal.Pages(2), "grdPHICReceived"};
    ui::CheckBox chkSelectAll{tabTransmittal.Pages(2), "chkSelectAll"};
    ui::CheckBox chkShow{tabTransmittal.Pages(2), "chkShow"};
    ui::Label Label4{tabTransmittal.Pages(2), "Label4"};
    ui::DatePicker dtpReceived{tabTransmittal.Pages(2), "dtpReceived"};
    ui::CommandButton cmdSave{tabTransmittal.Pages(2), "cmdSave"};
    ui::CommandButton cmdExit3{tabTransmittal.Pages(2), "cmdExit3"};

    // The pictures of selected and unselected rows.
    ui::Image imgPrint{*this, "imgPrint"};
    ui::Image imgEmpty{*this, "imgEmpty"};

    // Row display of the received list.
    static constexpr ui::Color kSelectedColor = 10344695;
    static constexpr int kRowHeight = 225;

    // A row holds a claim unless both its admission number and its patient's name are empty.
    bool CompleteRow(int row) const;
    // True when the claim is listed for its refiled transmittal: its received date is the refiled one.
    bool GetReceivedStatus(const std::string& idNum);

    void cmdSearch_Click();
    void cmdSearch2_Click();
    void cmdSearch3_Click();
    void cmdSave_Click();
    void chkSelectAll_Click();
    void chkShow_Click();
    void grdPHICReceived_Click();

private:
    // The transmittal of the listed day a claim is on: the refiled one when it was refiled that day, else
    // the ordinary one when it was transmitted that day (as the list shows it). None when it is on neither.
    struct ShownTransmittal {
        bool refiled = false;
        rt::DateTime date; // the day of the transmittal
    };
    std::optional<ShownTransmittal> TransmittalShown(const std::string& idNum);

    void Form_Load() override;
    void GetMemberType();
    void Grid_Init();
    // The list statement of a mode for a period and member type.
    db::Recordset Claims(const rt::DateTime& start, const rt::DateTime& end, const char* mode,
                         const std::string& memberType);
    std::string TypeCode(const ui::ComboBox& list) const;
    void MarkRow(int row, bool selected);
    void EmptyReceivedList();
    // The received list of the day, with the stamps of its claims' received dates as it was read.
    void ListReceived(const rt::DateTime& day, const std::string& memberType);
    static void SearchByName(ui::ListGrid& grid, int column, const std::string& text);

    rt::DateTime listedDay_; // the transmittal date whose claims the received list shows
    db::RecordStamps stamps_; // of the received dates listed, as the list read them
};

} // namespace transmittal
