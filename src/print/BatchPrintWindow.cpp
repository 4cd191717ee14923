#include "print/BatchPrintWindow.h"

#include <exception>

#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace print {

namespace {

constexpr int kColumns = 10;
constexpr int kWidths[kColumns] = {250, 800, 2500, 1500, 1500, 2500, 0, 0, 0, 0};
const char* const kHeadings[kColumns] = {
    "", "Adm. #", "Patient Name", " Confinement Period", " Member Number", "Computed By", "", "", "", ""};

void Status(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

// An amount of the insurer's totals as the report prints it: nothing for 0.
std::string TotalText(const rt::Value& field) {
    const rt::Money amount = field.IsNull() ? rt::Money() : rt::CCur(field);
    return amount == rt::Money() ? std::string() : rt::Format(amount, "###,###,##0.00");
}

// Whatever ends a run, the list draws again and the status panel and pointer come back.
struct RunReset {
    ui::ListGrid& grid;
    ~RunReset() {
        grid.Redraw(true);
        Status("");
        ui::SetMousePointer(ui::vbDefault);
    }
};

} // namespace

BatchPrintWindow::BatchPrintWindow(const Twin& twin) : ui::Form(twin.name), twin_(twin) {
    Caption(twin.caption);
    Width(11325);
    Height(7530);
    StartUpPosition(2);
    EscCloses(true);

    Picture1.Move(0, 0, 11325, 735);
    Label1.Caption("Search:");
    Label1.Move(120, 60, 1215, 255);
    Label5.Caption("Type Lastname or Admission #:");
    Label5.Move(120, 360, 2775, 255);
    txtSearch.Move(2940, 300, 5175, 315);
    txtSearch.TabIndex(0);
    cmdSearch.Caption("...");
    cmdSearch.Move(8160, 300, 435, 315);

    Frame1.Move(60, 780, 11175, 5355);
    grdPrint.Move(60, 180, 11055, 5115);
    // The format text heads the shown columns (the hidden ones follow it); a bound result keeps the
    // headings, so Grid_Init writes them back by cell rather than through the format, which would drop
    // the hidden columns' values.
    grdPrint.FormatString(" |<Adm. # |<Patient Name |< Confinement Period |< Member Number |<Computed By");
    grdPrint.FixedCols(1);
    grdPrint.SelectionMode(1);

    Frame2.Move(60, 6180, 6255, 855);
    imgEmpty.Move(120, 300, 255, 255);
    imgEmpty.Picture(ui::LoadPicture("mc.rowempty"));
    Label3.Caption("Unselected Patient");
    Label3.Move(420, 300, 1575, 255);
    imgPrint.Move(2100, 300, 255, 255);
    imgPrint.Picture(ui::LoadPicture("mc.rowprint"));
    Label2.Caption("Selected Patient");
    Label2.Move(2400, 300, 1575, 255);
    ImgPrinted.Move(4080, 300, 255, 255);
    ImgPrinted.Picture(ui::LoadPicture("mc.rowprinted"));
    Label4.Caption("Already Printed");
    Label4.Move(4380, 300, 1575, 255);

    cmdPrint.Caption("Print");
    cmdPrint.Move(8040, 6360, 1515, 555);
    cmdExit.Caption("Exit");
    cmdExit.Move(9660, 6360, 1515, 555);

    cmdSearch.Click = [this] { cmdSearch_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdExit.Click = [this] { Unload(); };
    grdPrint.Click = [this] { grdPrint_Click(); };
    txtSearch.Change = [this] { txtSearch_Change(); };
    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
}

void BatchPrintWindow::Form_Load() {
    txtSearch.TabIndex(0);
    Grid_Init();
}

std::string BatchPrintWindow::CellText(int row, int col) const {
    return grdPrint.TextMatrix(row, col);
}

void BatchPrintWindow::MarkRow(int row, const std::string& state, ui::Color color) {
    grdPrint.TextMatrix(row, kState, state);
    grdPrint.Row(row);
    grdPrint.Col(0);
    grdPrint.CellPicture(state == kSelected  ? imgPrint.Picture()
                         : state == kPrinted ? ImgPrinted.Picture()
                                             : imgEmpty.Picture());
    for (int c = 0; c < grdPrint.Cols(); ++c) {
        grdPrint.Col(c);
        grdPrint.CellBackColor(color);
    }
}

void BatchPrintWindow::Grid_Init() {
    grdPrint.Redraw(false);
    grdPrint.Cols(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        grdPrint.TextMatrix(0, c, kHeadings[c]);
        grdPrint.ColAlignment(c, ui::flexAlignLeft);
    }
    for (int c = 0; c < kColumns; ++c)
        grdPrint.ColWidth(c, kWidths[c]);
    for (int r = 1; r < grdPrint.Rows(); ++r) {
        const std::string state = CellText(r, kState);
        grdPrint.Row(r);
        grdPrint.Col(0);
        if (state == kPrinted) {
            MarkRow(r, kPrinted, twin_.printedColor);
        } else if (state == kSelected) {
            grdPrint.CellPicture(imgPrint.Picture());
        } else {
            grdPrint.CellPicture(imgEmpty.Picture());
        }
    }
    grdPrint.Redraw(true);
}

void BatchPrintWindow::cmdSearch_Click() {
    const std::string search = rt::Trim(txtSearch.Text());
    // The search is carried quoted, so a name with an apostrophe (O'NEIL) is searched as typed.
    strSQL_ = std::string(twin_.listProcedure) + " " + db::Quote(search) + twin_.separator +
              db::Quote(claims::IsAllDigitsNumber(search) ? "2" : "1");
    try {
        db::Recordset rs = app::Connection().Open(strSQL_);
        if (!rs.IsEOF()) {
            grdPrint.Enabled(true);
            grdPrint.DataSource(app::ListTable(rs));
            foundCount_ = static_cast<std::int16_t>(rs.RecordCount());
        } else {
            // Nothing found: the claims of the previous search go, so that no action works on them unseen.
            grdPrint.Clear();
            grdPrint.Rows(grdPrint.FixedRows());
            foundCount_ = 0;
        }
    } catch (const std::exception& e) {
        // The list stays as it was; the clerk is told why the search failed.
        ui::MsgBox("ERROR : " + std::string(e.what()), ui::vbCritical);
        return;
    }
    Grid_Init();
}

void BatchPrintWindow::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        cmdSearch_Click();
        return;
    }
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
}

void BatchPrintWindow::txtSearch_Change() {
    if (foundCount_ < 6) return;
    const std::string search = txtSearch.Text();
    const int col = claims::IsAllDigitsNumber(search) ? kAdmission : kPatientName;
    grdPrint.Redraw(false);
    for (int r = 1; r < grdPrint.Rows(); ++r) {
        if (CellText(r, col).substr(0, search.size()) == search) {
            grdPrint.Row(r);
            grdPrint.TopRow(r);
            break;
        }
    }
    grdPrint.Redraw(true);
}

void BatchPrintWindow::grdPrint_Click() {
    const int row = grdPrint.Row();
    if (row < 1 || row >= grdPrint.Rows()) return;
    if (rt::Trim(CellText(row, kAdmission)).empty()) return; // a line without a claim cannot be chosen
    const std::string state = CellText(row, kState);
    if (state == kUnselected || state == kPrinted) {
        MarkRow(row, kSelected, kSelectedColor);
        return;
    }
    const std::string next = StateOfUnselected();
    MarkRow(row, next, next == kPrinted ? kSelectedColor : ui::vbWindowBackground);
    grdPrint.Row(row);
}

void BatchPrintWindow::cmdPrint_Click() {
    int selected = 0;
    for (int r = 1; r < grdPrint.Rows(); ++r)
        if (CellText(r, kState) == kSelected) ++selected;
    if (selected == 0) return;

    RunReset reset{grdPrint};
    grdPrint.Redraw(false);
    int done = 0;
    for (int r = 1; r < grdPrint.Rows(); ++r) {
        if (CellText(r, kState) != kSelected) continue;
        const std::string idNum = rt::Trim(CellText(r, kAdmission));
        ++done;
        Status("Printing Part 3 and 4 of " + idNum + " (" + std::to_string(done) + " of " +
               std::to_string(selected) + ")...");
        ui::DoEvents();
        try {
            if (PrintClaim(r) == Outcome::Stopped) return;
        } catch (const std::exception& e) {
            // The run stops at the claim that failed; the claims printed before it stay marked.
            Status("");
            ui::SetMousePointer(ui::vbDefault);
            ui::MsgBox("ERROR : " + std::string(e.what()) + " (Adm. # " + idNum + ")", ui::vbCritical);
            return;
        }
        if (twin_.unselectAfterPrint) MarkRow(r, kUnselected, ui::vbWindowBackground);
    }
}

BatchPrintWindow::Outcome BatchPrintWindow::PrintClaim(int row) {
    db::Connection& c = app::Connection();
    const std::string idNum = CellText(row, kAdmission);
    const std::string id = rt::Trim(idNum);
    // A claim recorded without its user prints for the signed-in clerk: the work rows and the report
    // must name the same user, or the report prints empty sections.
    std::string user = CellText(row, kUser);
    if (rt::Trim(user).empty()) user = app::EmployeeCode();

    ui::SetMousePointer(ui::vbHourglass);
    PrepareParts34Charges(idNum, user);

    std::string deduction, professionalFee;
    if (twin_.withTotals) {
        db::Recordset rs = c.Open("Medic_GetDeductionAndPF " + db::Quote(id));
        if (!rs.IsEOF()) {
            deduction = TotalText(rs.Fields("TotalMedicare"));
            professionalFee = TotalText(rs.Fields("TotalPF"));
        }
    }
    std::string hospNum, roomID;
    {
        db::Recordset rs =
            c.Open(claims::IsAllDigitsNumber(id)
                       ? "Select HospNum, RoomID from patient_data..tbpatient where Idnum = " + db::Quote(id)
                       : "Select HospNum, 'OPD' as RoomId from patient_data..tboutpatient where Idnum = " +
                             db::Quote(id));
        if (!rs.IsEOF()) {
            hospNum = rs.Fields("HospNum").Text();
            roomID = rs.Fields("RoomID").Text();
        }
    }

    auto& view = HandOver();
    view.PatientName = CellText(row, kPatientName);
    view.TotalDeduction = deduction;
    view.TotalPF = professionalFee;
    view.UserID = user;
    view.IdNum = idNum;
    view.HospNum = hospNum;
    view.RoomID = roomID;
    view.ReportType = 0;
    view.WhatReport = 2;
    if (app::Shared().isAllowDistributeSlashing && app::IsCompensableDistributed(id)) {
        if (app::profile::ChoosesPart34ByFirstCaseRate() && app::GetFirstICDRVS(id) == "4")
            view.ReportType = 1;
        else
            view.WhatReport = 61;
    }
    const int before = view.OutputCount();
    view.LastFailure.clear();
    ui::SetMousePointer(ui::vbDefault);
    try {
        view.Show(ui::vbModal);
    } catch (...) {
        if (view.IsLoaded()) view.Unload();
        throw;
    }
    // The viewer has told the clerk why it could not open the report.
    if (!view.LastFailure.empty()) return Outcome::Stopped;
    // Marked only once the viewer printed or exported it: a preview closed unprinted stays as it was.
    if (view.OutputCount() == before) return Outcome::NotPrinted;
    c.Execute("Update Medicare..tbMedActual set CountPrinting = 1 where IDNum = " + db::Quote(id));
    return Outcome::Printed;
}

} // namespace print
