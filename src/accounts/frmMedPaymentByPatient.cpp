/*
 * Lets a clerk search claims by period and type, tick them in a grid and print a report for each
 * ticked one. A search runs the procedure named by ProcedureName, then LoadPatientList fills the
 * grid from Medic_Underpaid by user code alone, so the filters act only through the procedure.
 * Grid_Init follows each load, because it sets the headings and gives every claim row an unticked
 * flag. That hidden flag links the click handler, which toggles it, to printing, which reads it.
 */
#include "accounts/frmMedPaymentByPatient.h"

#include "app/ListTable.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/MemberTypeChoice.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace accounts {

namespace {
// Grid positions of the admission number and the tick flag. They follow the column order of the
// SELECT in LoadPatientList, so a column added or moved there must be matched here and in
// Grid_Init.
constexpr int kPaymentIdCol = 1, kPaymentFlagCol = 9;
}

frmMedPaymentByPatient::frmMedPaymentByPatient() : ui::Form("frmMedPaymentByPatient") {
    Caption("Medicare Payment by Patient");
    Width(14100);
    Height(7500);
    Frame1.Caption("Period");
    Frame1.Move(120, 60, 4215, 735);
    Label1.Caption("From");
    Label1.Move(120, 330, 500, 255);
    dpStart.Move(660, 270, 1455, 315);
    Label2.Caption("To");
    Label2.Move(2220, 330, 400, 255);
    dpEnd.Move(2640, 270, 1455, 315);
    chkViewAll.Caption("View All Member Type");
    chkViewAll.Move(4440, 360, 2175, 255);
    Frame2.Caption("Type");
    Frame2.Move(6720, 60, 2655, 735);
    cmbType.Style(ui::vbComboDropdownList);
    cmbType.Move(120, 270, 2415, 315);
    Frame3.Caption("Member Type");
    Frame3.Move(9480, 60, 2415, 735);
    cmbPatientType.Style(ui::vbComboDropdownList);
    cmbPatientType.Move(120, 270, 2175, 315);
    cmdsearch.Caption("Search");
    cmdsearch.Move(12000, 180, 1335, 495);
    grdMedPayment.Move(120, 900, 13815, 5415);
    grdMedPayment.FixedCols(0);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(11160, 6480, 1335, 495);
    cmdClose.Caption("&Close");
    cmdClose.Move(12600, 6480, 1335, 495);
    cmdClose.Cancel(true);
    imgEmpty.Picture(ui::LoadPicture("mc.rowempty"));
    imgEmpty.Visible(false);
    ImgChecked.Picture(ui::LoadPicture("mc.check"));
    ImgChecked.Visible(false);
    // Hidden pictures the grid borrows, placed so that the window is drawn as laid out.
    imgEmpty.Move(120, 6480, 240, 240);
    ImgChecked.Move(420, 6480, 240, 240);

    cmdsearch.Click = [this] { cmdsearch_Click(); };
    grdMedPayment.Click = [this] { grdMedPayment_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

// Opened from a report, the window takes over that report's filters and lists the user's rows
// already in the table, without running the procedure. Opened otherwise, it starts on today's date
// with an empty grid until a search is made.
void frmMedPaymentByPatient::Form_Load() {
    suite::FillMemberTypeList(cmbType, app::Shared().MedicareTypeList.get());
    cmbPatientType.Clear();
    // The order matters: a search sends the list position plus one, so BOTH goes out as '1' and
    // DOS PATIENT as '4'.
    for (const char* t : {"BOTH", "INPATIENT", "OUTPATIENT", "DOS PATIENT"})
        cmbPatientType.AddItem(t);
    grdMedPayment.Clear();
    grdMedPayment.Rows(2);
    if (FromReport) {
        cmbType.ListIndex(suite::MemberTypeListIndex(cmbType, MedType));
        // PatientType is used as a position counted from zero, so "1" selects INPATIENT.
        cmbPatientType.ListIndex(static_cast<int>(rt::Val(PatientType)));
        dpStart.MaxDate(StartDate);
        dpStart.Value(StartDate);
        dpEnd.MaxDate(EndDate);
        dpEnd.Value(EndDate);
        chkViewAll.Value(ViewAll ? ui::vbChecked : ui::vbUnchecked);
        LoadPatientList();
    } else {
        if (cmbType.ListCount() > 0) cmbType.ListIndex(0);
        cmbPatientType.ListIndex(0);
        const rt::DateTime today = rt::DateTime::Now().DatePart();
        dpStart.MaxDate(today);
        dpStart.Value(today);
        dpEnd.MaxDate(today);
        dpEnd.Value(today);
        chkViewAll.Value(ui::vbUnchecked);
    }
    static const char* captions[] = {"Underpaid Claims", "Overpaid Claims", "Fullypaid Claims"};
    const int n = static_cast<int>(rt::Val(ReportType));
    // The captions repeat every three report types: 2, 5 and 8 all give "Overpaid Claims". Outside
    // 1 to 9 the constructor's caption stays.
    if (n >= 1 && n <= 9) Caption(captions[(n - 1) % 3]);
    Grid_Init();
}

// The remainder of n - 1 by three picks the kind of payment and the quotient picks the scope. Type
// 5 gives 4 % 3 = 1 and 4 / 3 = 1, hence MedicRep_GetPaymentOverPaidByIndividual, with "All"
// before "ByIndividual" when the box is ticked. Comparing the text with the number rejects forms
// such as "05" or "5x".
std::string frmMedPaymentByPatient::ProcedureName() const {
    const int n = static_cast<int>(rt::Val(ReportType));
    if (n < 1 || n > 9 || rt::Trim(ReportType) != std::to_string(n)) return {};
    static const char* kinds[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    static const char* scopes[] = {"", "ByIndividual", "ByCompany"};
    return std::string("MedicRep_GetPayment") + kinds[(n - 1) % 3] +
           (chkViewAll.Value() == ui::vbChecked ? "All" : "") + scopes[(n - 1) / 3];
}

// Without a procedure name the list is simply read again. If the procedure fails, the message is
// shown and the grid keeps its former rows and ticks.
void frmMedPaymentByPatient::cmdsearch_Click() {
    const std::string name = ProcedureName();
    if (!name.empty()) {
        const std::string start = db::Quote(rt::Format(dpStart.Value(), "MM/dd/yyyy"));
        const std::string end = db::Quote(rt::Format(dpEnd.Value(), "MM/dd/yyyy"));
        const std::string patientType = db::Quote(std::to_string(cmbPatientType.ListIndex() + 1));
        const std::string user = db::Quote(app::EmployeeCode());
        try {
            // The two forms take their arguments in different orders: without a member type the
            // patient type comes third and the user last, while with one the user comes fourth and
            // the patient type last.
            if (chkViewAll.Value() == ui::vbChecked)
                app::Connection().Execute(name + " " + start + "," + end + "," + patientType + "," + user);
            else
                app::Connection().Execute(name + " " + start + "," + end + "," +
                                          db::Quote(suite::MemberTypeCode(cmbType)) + "," + user + "," +
                                          patientType);
        } catch (const db::Error& e) {
            ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
            return;
        }
    }
    LoadPatientList();
}

// The signed-in user's rows only; a load that finds none empties the list, so no earlier tick is printed.
void frmMedPaymentByPatient::LoadPatientList() {
    // The blank first column holds the tick picture and the closing '0' is the flag column.
    // Admission number breaks ties between patients of the same name.
    db::Recordset rs = app::Connection().Open(
        "Select '', IDnum, PatientName, cast(HospitalClaim as decimal(12,2)) HospitalClaim, cast(Payments as "
        "Decimal(12,2)) Payments, cast(Balance as Decimal(12,2)) Balance, rtrim(ltrim(left(Confinement,10))) "
        "Admitted,  ltrim(rtrim(right(Confinement,10))) Discharged, MemberNumber, '0' from Medicare..Medic_Underpaid "
        "where UserID = " +
        db::Quote(app::EmployeeCode()) + " order by PatientName, IDnum");
    grdMedPayment.Clear();
    grdMedPayment.FixedCols(0);
    grdMedPayment.DataSource(app::ListTable(rs));
    // The claim, the payments and the balance are shown with their two decimals ("6200.00", not "6200").
    for (int r = 1; rs.RecordCount() > 0 && r < grdMedPayment.Rows(); ++r)
        for (int c : {3, 4, 5})
            grdMedPayment.TextMatrix(r, c, rt::Format(rt::Val(grdMedPayment.TextMatrix(r, c)), "0.00"));
    // An empty result leaves the grid disabled, and the loop above is skipped so that a blank row
    // does not show "0.00" amounts.
    grdMedPayment.Enabled(rs.RecordCount() > 0);
    Grid_Init();
}

// Running this again clears every tick, since flag and picture are both reset. Rows without an
// admission number get neither, so the blank row of an empty list cannot be ticked or printed. The
// last two columns, member number and flag, have zero width but can still be read.
void frmMedPaymentByPatient::Grid_Init() {
    grdMedPayment.Redraw(false);
    grdMedPayment.FormatString("|<Adm. # |<Patient Name |> P.M.B. |>Amount Paid |>Excess/Credit Bal |<Admitted "
                               "|<Discharged | |");
    grdMedPayment.Cols(10);
    const int widths[] = {250, 1200, 4000, 1500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 10; ++c)
        grdMedPayment.ColWidth(c, widths[c]);
    for (int r = 1; r < grdMedPayment.Rows(); ++r) {
        if (grdMedPayment.TextMatrix(r, kPaymentIdCol).empty()) continue;
        grdMedPayment.TextMatrix(r, kPaymentFlagCol, "0");
        grdMedPayment.Row(r);
        grdMedPayment.Col(0);
        grdMedPayment.CellPicture(imgEmpty.Picture());
    }
    grdMedPayment.Redraw(true);
}

// The flag decides what is printed and the picture only shows it, so both change together.
// CellPicture works on the current cell, so the column moves to 0 and is then put back.
void frmMedPaymentByPatient::grdMedPayment_Click() {
    const int r = grdMedPayment.Row();
    if (r < 1 || r >= grdMedPayment.Rows() || grdMedPayment.TextMatrix(r, kPaymentIdCol).empty()) return;
    const bool tick = grdMedPayment.TextMatrix(r, kPaymentFlagCol) == "0";
    grdMedPayment.TextMatrix(r, kPaymentFlagCol, tick ? "1" : "0");
    const int col = grdMedPayment.Col();
    grdMedPayment.Col(0);
    grdMedPayment.CellPicture(tick ? ImgChecked.Picture() : imgEmpty.Picture());
    grdMedPayment.Col(col);
}

// Ticked claims are printed one at a time in grid order, each modal view being closed before the
// next claim is handed over. The ticks remain afterwards, so pressing Print again repeats the same
// claims.
void frmMedPaymentByPatient::cmdPrint_Click() {
    for (int r = 1; r < grdMedPayment.Rows(); ++r) {
        if (grdMedPayment.TextMatrix(r, kPaymentFlagCol) != "1") continue;
        auto& v = print::HandOver();
        v.IdNum = rt::Trim(grdMedPayment.TextMatrix(r, kPaymentIdCol));
        v.WhatReport = 55;
        v.Show(ui::vbModal);
        ui::SetMousePointer(ui::vbDefault);
    }
}

} // namespace accounts
