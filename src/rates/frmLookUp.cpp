#include "rates/frmLookUp.h"

#include <cmath>
#include <string>

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/CaseRateWindow.h"
#include "rates/SameCaseRate.h"

namespace rates {

namespace {

constexpr const char* kFormat = "<|<Code  |<Description |<Description |<Hospital |<PF";
constexpr int kWidths[7] = {0, 1000, 0, 9550, 900, 900, 0};
constexpr const char* kNoCaseRateFound = "No case rate was found.";

// The percentage shares of a case rate claimed as a second case rate, as the second-case list shows them.
constexpr const char* kSecondCaseShares =
    " case HCIPercentage when '100' then  cast(isnull(MedRoomBoard, 0) * (isnull(HCIPercentage, 0) / 100) AS "
    "float) Else cast(isnull(Amount, 0) * (isnull(HCIPercentage, 0) / 100) AS float)  end [Hospital], case "
    "PFPercentage when '100' then  cast(isnull(PF, 0) * (isnull(PFPercentage, 0) / 100) AS float) Else  "
    "cast(isnull(Amount, 0) * (isnull(PFPercentage, 0) / 100) AS float)  end [PF],";

// A yes/no value as the grid or a statement gives it back ("True", "1", "-1"); empty or NULL is no.
bool ReadsTrue(const std::string& text) {
    std::string t = rt::Trim(text);
    if (t.empty()) return false;
    if (rt::UCase(t) == "TRUE") return true;
    return rt::IsNumeric(t) && rt::Val(t) != 0;
}

// A number as the program writes it into a text box: plain digits, no grouping.
std::string NumberText(double v) {
    return rt::PlainNumber(v);
}

} // namespace

frmLookUp::frmLookUp() : ui::Form("frmLookUp") {
    DesignLayout();
    optSearchType.On(&ui::OptionButton::Click, [this](int Index) { optSearchType_Click(Index); });
    txtSearch.Change = [this] { txtSearch_Change(); };
    txtSearch.SearchBoxOf(&flxPackage);
    flxPackage.Click = [this] { flxPackage_Click(); };
    flxPackage.DblClick = [this] { Select(); };
    cmdOptions.On(&ui::CommandButton::Click, [this](int Index) { cmdOptions_Click(Index); });
}

void frmLookUp::DesignLayout() {
    Caption("Search");
    Width(13320);
    Height(7500);
    StartUpPosition(2);

    fraSearchBy.Caption("Search by:");
    fraSearchBy.Move(120, 60, 5520, 660);
    const char* options[3] = {"DESCRIPTION", "ICDCODE", "RVSCODE"};
    for (int i = 0; i < 3; ++i) {
        optSearchType(i).Caption(options[i]);
        optSearchType(i).Move(150 + i * 1800, 270, 1700, 255);
    }
    optSearchType(0).Value(true);
    txtSearch.Move(5760, 330, 7320, 315);

    flxPackage.Move(120, 840, 12960, 5280);
    flxPackage.FixedCols(0);
    flxPackage.SelectionMode(1);

    Frame3.Caption("No. of repetition:");
    Frame3.Move(120, 6180, 2520, 720);
    Frame3.Enabled(false);
    txtRepitition.Move(150, 300, 2200, 315);
    txtRepitition.Text("1");

    cmdOptions(1).Caption("&Select");
    cmdOptions(1).Move(9960, 6360, 1500, 450);
    cmdOptions(1).Default(true);
    cmdOptions(0).Caption("&Close");
    cmdOptions(0).Move(11580, 6360, 1500, 450);
    cmdOptions(0).Cancel(true);

    txtOld.Visible(false);
    txtOld.Move(120, 6960, 1200, 315);
}

// ---- Loading and the case-rate schedule ----------------------------------------------------------------

void frmLookUp::Form_Load() {
    txtRepitition.Text("1");
    optSearchType(0).Value(true);
    txtSearch.Text("");
    Frame3.Enabled(false);
    listedSinceShown_ = false;
    refusedSinceLoaded_ = false;
    ScheduleRule();
    LoadPackageList();
}

// Each showing lists the case being chosen, whatever the picker held when it was loaded hidden.
void frmLookUp::Form_Activate() {
    if (listedSinceShown_) return;
    listedSinceShown_ = true;
    LoadPackageList();
}

// Which schedule the picker lists: the admission of the computation window that holds one decides; with
// no admission to go by the current schedule applies.
void frmLookUp::ScheduleRule() {
    txtOld.Text("");
    std::string idNum;
    if (const CaseRateWindow* win = CaseRateWindow::Current()) idNum = win->PickerAdmission().IdNum;
    if (!app::IsACRIncCirc20240001(idNum)) txtOld.Text(kArchivedSchedule);
}

// ---- Listing and searching ----------------------------------------------------------------------------

void frmLookUp::LoadPackageList() {
    std::string sql;
    if (strCase == "1")
        sql =
            "select top 200 PackageID,Code, Package,Package, isnull((Amount - PF),0) Hospital, isnull(PF,0) "
            "PF, canMultiple from medicare..tbmedpackage_New" +
            txtOld.Text() + " where Status = 1 and isACR = '1' ";
    else
        sql = std::string("select top 200 PackageID,code, Package,Package,") + kSecondCaseShares +
              " canMultiple from medicare..tbmedpackage_New" + txtOld.Text() +
              " where Status = 1 and isAllowSecondCR = '1' and  isACR = '1' ";
    ShowRows(sql);
}

void frmLookUp::SearchPackages(const std::string& text, const std::string& kind) {
    const bool first = strCase == "1";
    const std::string pattern = db::Quote(db::LikeEscape(text) + "%");
    std::string procedure;
    if (app::Shared().isAllowNewSearchingCaseRate) {
        if (kind == "ICD")
            procedure = first ? "Medicare..Medic_SearchICD_FirstCate_ICD"
                              : "Medicare..Medic_SearchICD_SecondCate_ICD";
        else if (kind == "RVS")
            procedure = first ? "Medicare..Medic_SearchICD_FirstCate_RVS"
                              : "Medicare..Medic_SearchICD_SecondCate_RVS";
        else
            procedure = first ? "Medicare..Medic_SearchNewCase_Description_FirstCase"
                              : "Medicare..Medic_SearchNewCase_Description_SecondCase";
    } else if (kind != "ICD" && kind != "RVS") {
        procedure = "Medicare..Medic_SearchNewCase_Description";
    }
    // The procedures search the schedule the list shows: a row found by typing is the row the clerk would
    // have scrolled to, with the same name and shares.
    if (!procedure.empty()) {
        ShowRows(procedure + " " + pattern + ", " + db::Quote(txtOld.Text()));
        return;
    }
    std::string sql;
    if (kind == "ICD") {
        sql = "select A.PackageID, B.ICDCode, convert(varchar(5000),A.Package) [Package], "
              "convert(varchar(5000),B.Description) [Description], ";
        sql += first ? " isnull((A.Amount - A.PF),0) Hospital, isnull(A.PF,0) PF, canMultiple "
                     : std::string(kSecondCaseShares) + " canMultiple ";
        sql += " from medicare..tbmedpackage A left join medicare..tbMed_MedicalCaseRates B ON A.PackageID = "
               "B.PackageID";
        sql += first
                   ? " where A.Status = 1 and A.isACR = '1' and B.ICDCode like "
                   : " where A.Status = 1 and A.isACR = '1' and A.isAllowSecondCR = '1' and B.ICDCode like ";
    } else {
        sql =
            first
                ? "select A.PackageID, B.RVSCode, A.Package,A.Package, isnull((A.Amount - A.PF),0) Hospital, "
                  "isnull(A.PF,0) PF, canMultiple "
                : std::string("select A.PackageID, B.RVSCode, A.Package, A.Package,") + kSecondCaseShares +
                      " canMultiple ";
        sql += " from medicare..tbmedpackage A left join medicare..tbMed_Procedures B ON A.PackageID = "
               "B.PackageID";
        sql += first
                   ? " where A.Status = 1 and A.isACR = '1' and B.RVSCode like "
                   : " where A.Status = 1 and A.isACR = '1' and A.isAllowSecondCR = '1' and B.RVSCode like ";
    }
    ShowRows(sql + pattern);
}

// Binds the grid to the rows of the statement, or leaves it disabled with one empty row.
void frmLookUp::ShowRows(const std::string& sql) {
    flxPackage.Clear();
    db::Recordset rs = app::Connection().Open(sql);
    flxPackage.Redraw(false);
    flxPackage.FixedCols(0);
    flxPackage.FormatString(kFormat);
    flxPackage.Cols(7);
    if (rs.IsEOF()) {
        // Nothing found: the headings stay, and the one line says so in the shown description (it holds no
        // package or code, so Select takes nothing from it).
        flxPackage.Rows(2);
        for (int c = 0; c < flxPackage.Cols(); ++c)
            flxPackage.TextMatrix(1, c, "");
        flxPackage.TextMatrix(1, 3, kNoCaseRateFound);
        flxPackage.Enabled(false);
    } else {
        flxPackage.DataSource(app::ListTable(rs));
        flxPackage.Enabled(true);
    }
    flxPackage.Cols(7);
    flxPackage.TextMatrix(0, 6, "");
    for (int c = 0; c < 7; ++c)
        flxPackage.ColWidth(c, kWidths[c]);
    // The shares as the house shows amounts; the cells keep what the schedule holds, which a pick reads.
    flxPackage.ColFormat(4, std::string(rt::kAmountShown));
    flxPackage.ColFormat(5, std::string(rt::kAmountShown));
    flxPackage.Redraw(true);
}

void frmLookUp::optSearchType_Click(int) {
    txtSearch.Text("");
    LoadPackageList();
    txtSearch.SetFocus();
}

void frmLookUp::txtSearch_Change() {
    std::string text = rt::Trim(txtSearch.Text());
    if (text.empty()) {
        LoadPackageList();
        return;
    }
    const char* kinds[3] = {"Desc", "ICD", "RVS"};
    for (int i = 0; i < 3; ++i)
        if (optSearchType(i).Value()) {
            SearchPackages(text, kinds[i]);
            return;
        }
}

void frmLookUp::flxPackage_Click() {
    Frame3.Enabled(ReadsTrue(Column(6)));
}

std::string frmLookUp::Column(int col) const {
    int row = flxPackage.Row();
    if (row < flxPackage.FixedRows() || row >= flxPackage.Rows() || col >= flxPackage.Cols()) return "";
    return flxPackage.TextMatrix(row, col);
}

// ---- Lookups of the choice rules --------------------------------------------------------------------

bool frmLookUp::GetCanMultiple(const std::string& code) {
    auto rs =
        app::Connection().Open("Select isnull(canmultiple,'0') canmultiple from medicare..tbmedpackage_new" +
                               txtOld.Text() + " where code = " + db::Quote(code));
    if (rs.IsEOF()) return false;
    return ReadsTrue(rs.Fields("CanMultiple").Text());
}

// The PF of the case rate as a second case rate of an in-patient claim; 0 without an active row.
double frmLookUp::GetPackageByCode(const std::string& code) {
    std::string sql = "Select IsNull(Package,'1') Package, isnull(PackageID,'1') PackageID, case "
                      "HCIPercentage when '100' then ";
    sql += " cast(isnull(MedRoomBoard, 0) * (isnull(HCIPercentage, 0) / 100) AS float) Else";
    sql += " cast(isnull(Amount, 0) * (isnull(HCIPercentage, 0) / 100) AS float) ";
    sql += " end [Hospital], case PFPercentage when '100' then ";
    sql += " cast(isnull(PF, 0) * (isnull(PFPercentage, 0) / 100) AS float) Else ";
    sql += " round(cast((isnull(amount, 0) * .5)* (isnull(PFPercentage, 0) / 100) AS float),0) ";
    sql += " end [PF],  IsAllowSlashing, isnull(isZBenefit,0) isZBenefit From medicare..tbmedpackage_New";
    sql += txtOld.Text() + " Where Status = 1 And Code = " + db::Quote(rt::Trim(code)) + " and isACR = 1";
    auto rs = app::Connection().Open(sql);
    secondCasePF_ = 0;
    if (!rs.IsEOF() && !rs.Fields("PF").IsNull()) secondCasePF_ = rs.Fields("PF").ToDouble();
    return secondCasePF_;
}

// An empty box counts once; otherwise a whole number from 1 to kMaxRepetitions (blanks around it
// allowed). Anything else (letters, a fraction, 0, a number past what the claim's multiplier holds) is 0:
// no number of repetitions, which Select refuses.
int frmLookUp::Multiplier() const {
    const std::string text = rt::Trim(txtRepitition.Text());
    if (text.empty()) return 1;
    long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        if (n > kMaxRepetitions) return 0;
    }
    return static_cast<int>(n);
}

// ---- The calling window ---------------------------------------------------------------------------------

// The computation window the choice goes to: the one that opened the picker, when it is of the patient
// type the opener named ("INPATIENT" or "OUTPATIENT"); none for another caller.
CaseRateWindow* frmLookUp::Served() const {
    if (strPatType != "INPATIENT" && strPatType != "OUTPATIENT") return nullptr;
    CaseRateWindow* win = CaseRateWindow::Current();
    return win && win->PickerPatientType() == strPatType ? win : nullptr;
}

bool frmLookUp::ServesOutPatient() const {
    return strPatType == "OUTPATIENT";
}

frmLookUp::Caller frmLookUp::ReadCaller() const {
    Caller c;
    const CaseRateWindow* win = Served();
    if (!win) return c;
    const CaseRateAdmission admission = win->PickerAdmission();
    c.admissionDate = admission.AdmissionDate;
    c.admissionNumber = admission.AdmissionNumber;
    c.hospNum = admission.HospNum;
    // An age that is not a number (an unknown birth date) is read as 0 years.
    c.age = static_cast<int>(rt::Round(rt::Val(admission.Age)));
    return c;
}

// The case-rate terms apply to admissions on or after the day the hospital put them in force.
bool frmLookUp::TermsInForce(const Caller& c) const {
    return CaseRateTermsInForce(c.admissionDate);
}

// The hospital number of the admission being computed, which the 90-day lookups need: the window's, or
// the admission's own record.
std::string frmLookUp::HospitalNumber(const Caller& c) const {
    if (!rt::Trim(c.hospNum).empty()) return rt::Trim(c.hospNum);
    std::string idNum = idNum_.empty() ? c.admissionNumber : idNum_;
    const std::string q = db::Quote(idNum);
    auto rs = app::Connection().Open(
        "Select HospNum from Patient_Data..tbPatient where IDNum = " + q +
        " union all Select HospNum from Patient_Data..tbOutPatient where IDNum = " + q +
        " union all Select HospNum from Medicare..tbMedPatient where IDNum = " + q);
    return rs.IsEOF() ? std::string() : rt::Trim(rs.Fields("HospNum").Text());
}

// ---- Select and Close ---------------------------------------------------------------------------------

void frmLookUp::cmdOptions_Click(int Index) {
    if (Index == 1)
        Select();
    else
        CloseOptions();
}

void frmLookUp::Select() {
    CaseRateWindow* win = Served();
    if (!win) {
        Unload();
        return;
    }
    const Caller caller = ReadCaller();
    const std::string packageId = Column(0), code = Column(1), description = Column(2);
    // An empty list (a search that found nothing) offers no row: nothing is chosen, nothing overwritten.
    if (rt::Trim(packageId).empty() && rt::Trim(code).empty()) return;
    const int multiplier = Multiplier();
    if (multiplier == 0) {
        ui::MsgBox("No. of repetition must be a whole number from 1 to " + std::to_string(kMaxRepetitions) +
                       ".",
                   ui::vbExclamation, "Message");
        return;
    }
    // The PF counts as many times as the case rate does.
    const double pfFactor = multiplier;
    const std::string packageLessOne = NumberText(rt::Val(packageId) - 1);
    const auto& s = app::Shared();

    // The same rule as the computation window's checks: the same case rate, in either position, on a claim
    // discharged within 90 days before this admission.
    auto within90Days = [&] {
        if (!s.isValidate90daysCaserate || rt::Trim(code).empty() || GetCanMultiple(code)) return false;
        const std::string admission = idNum_.empty() ? caller.admissionNumber : idNum_;
        return SameCaseRateWithin90Days(HospitalNumber(caller), admission, code).has_value();
    };

    if (strCase == "1") {
        if (within90Days()) {
            refusedSinceLoaded_ = true;
            ui::MsgBox("Patient already availed the same Caserate within 90 days.", ui::vbInformation,
                       "Message");
            return;
        }
        win->CaseRateMultiplier(0, static_cast<std::int16_t>(multiplier));
        win->ShowCaseRate(0, description, code, packageId);
        win->ComputePackage(std::int16_t{0}, packageLessOne);
        win->EnableCaseRateSearch(1, description != "NONE");
        win->CaseRatePF(0, NumberText(rt::Val(Column(5)) * pfFactor));
        win->TotalPF(rt::Format(rt::Val(win->CaseRatePF(0)), "###,###,##0.00"));

        // An out-patient has no hours of stay, and the window's pricing has set its buttons.
        if (ServesOutPatient()) {
            Unload();
            return;
        }
        // The hours of stay the case rate requires, where the terms are in force.
        if (!TermsInForce(caller)) {
            Unload();
            win->EnableManual(true);
            win->EnableSave(true);
            return;
        }
        const std::string number = rt::Trim(caller.admissionNumber);
        if (claims::KindOfAdmission(number) != claims::AdmissionKind::InPatient) {
            // Only an in-patient admission has hours of stay to check.
            Unload();
            return;
        }
        // The window keeps the refused choice and holds its saving back while it stands.
        if (const std::string refusal = HoursOfStayRefusal(code, win->PickerAdmission()); !refusal.empty()) {
            refusedSinceLoaded_ = true;
            ui::MsgBox(refusal);
            return;
        }
        Unload();
        win->EnableManual(true);
        win->EnableSave(true);
        return;
    }

    // The second case rate.
    if (within90Days()) {
        refusedSinceLoaded_ = true;
        ui::MsgBox("Patient already availed the same Caserate within 90 days.", ui::vbInformation, "Message");
        return;
    }
    const bool sameAsFirst = description == win->CaseRateDescription(0);
    if (sameAsFirst && !app::IsAllowSecondCaseRate(code, txtOld.Text())) {
        refusedSinceLoaded_ = true;
        ui::MsgBox("Already pick as first Case Rate!", ui::vbExclamation);
        return;
    }
    win->CaseRateMultiplier(1, static_cast<std::int16_t>(multiplier));
    // The code goes with the amounts even when it repeats the first case rate, so the claim records what
    // was computed.
    win->ShowCaseRate(1, description, code, packageId);
    win->ComputePackage(std::int16_t{1}, packageLessOne);
    if (!sameAsFirst) win->EnableCaseRateSearch(0, description == "NONE");
    // The out-patient's second case rate keeps the PF the second-case list shows (its PF percentage of the
    // amount); the in-patient's is the schedule's second-case PF, half the amount at that percentage.
    const double secondPF = ServesOutPatient() ? rt::Val(Column(5)) : GetPackageByCode(code);
    win->CaseRatePF(1, NumberText(secondPF * pfFactor));
    win->TotalPF(rt::Format(rt::Val(win->CaseRatePF(0)) + rt::Val(win->CaseRatePF(1)), "###,###,##0.00"));
    Unload();
    if (ServesOutPatient()) return;
    win->EnableManual(true);
    win->EnableSave(true);
}

// Closing without a choice leaves the window's computation as it was: its case rates and shares stay what
// the clerk had (a refused choice still stands refused by the window's own rule), and nothing is withdrawn.
// Where the case-rate terms are not in force it offers the allocation by hand (the out-patient's manual
// allocation, the in-patient's QTRV allocation), its only way in, and after a refusal it gives Save back:
// a clerk whose case rate the picker refused may save the claim without one. Closed without a refusal,
// Save stays what the clerk had.
void frmLookUp::CloseOptions() {
    if (CaseRateWindow* win = Served(); win && !TermsInForce(ReadCaller())) {
        if (ServesOutPatient())
            win->EnableManual(true);
        else
            win->EnableManualAllocate(true);
        if (refusedSinceLoaded_) win->SaveWithoutChoice();
    }
    Unload();
}

} // namespace rates
