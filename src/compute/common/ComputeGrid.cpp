#include "compute/common/ComputeGrid.h"

#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/ui/Desktop.h"

namespace compute::common {

double GridAmount(const ui::EditGrid& grid, int row, int col) {
    return rt::AmountOrZero(grid.TextMatrix(row, col));
}

double GridLeading(const ui::EditGrid& grid, int row, int col) {
    return rt::AmountOrZero(rt::Format(rt::AmountOrZero(grid.TextMatrix(row, col)), "######0.00"));
}

void SetCell(ui::EditGrid& grid, int row, int col, double amount, const char* pattern) {
    grid.TextMatrix(row, col, rt::Format(amount, pattern));
}

rt::Money GridMoney(const ui::EditGrid& grid, int row, int col) {
    const std::string& text = grid.TextMatrix(row, col);
    if (rt::Trim(text).empty() || !rt::IsAmount(text)) return {};
    return rt::CCur(text);
}

void SetCell(ui::EditGrid& grid, int row, int col, rt::Money amount, const char* pattern) {
    grid.TextMatrix(row, col, rt::Format(amount, pattern));
}

void LayoutComputeGrid(ui::EditGrid& grid, const Generation& generation) {
    const GridRows rows = RowsOf(generation);
    grid.Cols(generation.GridCols);
    grid.Rows(rows.total + 1);
    grid.FormatString(generation.GridFormat);
    const char* captions[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    for (int r = rows.first; r <= rows.total; ++r)
        grid.TextMatrix(r, 0, captions[CategoryOfRow(generation, r) - 1]);
    // A sixth of the grid's width, halves to even.
    const int w = static_cast<int>(rt::Round(grid.Width() / 6.0));
    grid.ColWidth(1, w);
    grid.ColWidth(0, 2 * w);
    for (int c : {2, 3, 4})
        grid.ColWidth(c, w);
    grid.ColLocked(kActualHB, true);
    grid.ColLocked(kActual, true);
    grid.RowLocked(rows.total, true);
    for (int c = 1; c <= 4; ++c)
        grid.ColType(c, 2);
    for (int c = 2; c <= 5 && c < generation.GridCols; ++c)
        grid.ColMaxLength(c, 12);
}

void SumComputeColumns(ui::EditGrid& grid, GridRows rows) {
    // The bill column changes too (the discount, a room-and-board bill replaced by what was tagged): its
    // total follows, written as the opening writes it: to the cent, as the other totals.
    rt::Money bills;
    for (int r = rows.first; r <= rows.last; ++r)
        bills += GridMoney(grid, r, kActualHB);
    SetCell(grid, rows.total, kActualHB, bills, "######0.00");
    for (int c : {kMedicare, kPatient, kActual}) {
        double total = 0;
        for (int r = rows.first; r <= rows.last; ++r)
            total = rt::Val(rt::Format(total + GridLeading(grid, r, c), "########0.00"));
        SetCell(grid, rows.total, c, total, "######0.00");
    }
}

std::string CaseName(const std::string& letter) {
    if (letter == "O") return "Ordinary Case";
    if (letter == "I") return "Intensive Case";
    if (letter == "C") return "Catastrophic Case";
    if (letter == "D") return "Super Catastrophic Case";
    return {};
}

void ComputeStatus(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

suite::ClaimObject& ClaimObject() {
    return *app::Shared().ClassMedicareObject;
}

bool SeniorOrPWDDiscount(const std::string& idNum) {
    const auto& s = app::Shared();
    if (!s.isAlloSeniorDiscountPhic && !s.isAllowPWDDiscountPhic) return false;
    return app::GetDiscountByFunction(idNum, 1) > 0 || app::GetDiscountByFunction(idNum, 2) > 0;
}

rt::Money CompensableTotalLessRA(const std::string& idNum) {
    // The claim's tagged lines as the tagging hands them back to the "Actual" column (each charge line
    // once, by the clerk's own row or else the line's row whoever wrote it), in the three categories the
    // spread fills: a second clerk on a claim another clerk tagged spreads the total his window shows.
    rt::Money total;
    for (int category = kDrugs; category <= kOR; ++category)
        total += app::TaggedCompensableOf(idNum, std::to_string(category));
    return total.Rounded(2, rt::Money::Halves::ToEven);
}

std::string CaseType(const std::string& idNum) {
    auto rs = app::Connection().Open("Medic_GetCaseType " + db::Quote(idNum));
    if (rs.IsEOF()) return {};
    return rs.Fields("CaseType").Text(); // a null case type reads as none
}

bool CheckCompensable(const std::string& admissionNumber, const Generation& generation) {
    const std::string number = db::Quote(rt::Trim(admissionNumber));
    const std::string user = db::Quote(app::EmployeeCode());
    // The tagging counts each charge line once whoever owns its row (the item tagging window of form "2"
    // leaves a drug line with the clerk who first wrote it): the same lines the "Actual" column totals.
    const std::string sql =
        generation.TaggedByStatementUnderPackage && app::HasPackage(rt::Trim(admissionNumber))
            ? "Select * from Medicare..tbmedsoa where IDNum = " + number + " and UserID = " + user
            : "Medicare..Medic_HasUsersTagging " + number + "," + user;
    return !app::Connection().Open(sql).IsEOF();
}

bool CheckisDistribute(const std::string& idNum) {
    // One rule of "distributed" for the windows, their saves and prints, the distribution and batch printing.
    return app::IsCompensableDistributed(idNum);
}

bool LoadCeilings(std::string caseType, const std::string& shownDate, const std::string& admissionNumber,
                  std::string& told, int chosenMemberType, bool tell) {
    if (caseType.empty()) caseType = "O";

    // The schedule in force on the admission's date; for an emergency-room out-patient the header shows
    // the visit's date, so the visit is priced by its own schedule too.
    std::string ceilingDate = rt::Format(shownDate, "MM/DD/YYYY");

    // The member type the clerk has chosen is the one the save stores: the ceilings are that type's.
    std::string memberType = rt::Trim(
        std::to_string(chosenMemberType > 0 ? chosenMemberType : app::GetMemberType(admissionNumber)));
    std::string appliedDate = app::GetNewRatesAppliedDate(ceilingDate);
    if (rates::NewRatesObject().LoadNewRates(caseType, memberType, appliedDate)) return true;

    // The amounts stay as they are; the clerk is told once per case type, member type and date.
    const std::string key = caseType + "|" + memberType + "|" + ceilingDate;
    if (tell && rt::IsDate(shownDate) && key != told) {
        told = key;
        const char* letter = caseType == "O" ? "A" : caseType == "I" ? "B" : caseType.c_str();
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox("No benefit ceilings were found for case type " + std::string(letter) + ", member type " +
                       memberType + " on " + ceilingDate + ". The Medicare amounts were not changed.",
                   ui::vbExclamation, "Message");
    }
    return false;
}

CaseTypeCeilings NewRulesCeilings(int caseIndex) {
    const rates::clsNewRates& rates = rates::NewRatesObject();
    return {rt::CCur(rates.RoomandBoardRates()), rt::CCur(rates.DrugRates()), rt::CCur(rates.OtherRates()),
            rates.ORRatesCount() > 0, rt::Money::FromDouble(rates.ORRates(caseIndex))};
}

namespace {
std::string* heldORNotice = nullptr; // the notice of the innermost HeldORCeilingNotice alive
}

HeldORCeilingNotice::HeldORCeilingNotice() : outer_(heldORNotice) {
    heldORNotice = &notice_;
}

HeldORCeilingNotice::~HeldORCeilingNotice() {
    heldORNotice = outer_;
}

void HeldORCeilingNotice::Show() {
    if (notice_.empty()) return;
    const std::string notice = std::move(notice_);
    notice_.clear();
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox(notice, ui::vbExclamation, "Message");
}

rt::Money ORCeilingOfRUV(const std::string& ruv, int type, std::string& told) {
    // The ranges of the schedule the ceilings were just loaded for (the one in force on the admission's
    // or visit's date), not whichever schedule the table lists first.
    const std::string rate =
        app::GetNewORRUVRate(ruv, std::to_string(type), rates::NewRatesObject().AppliedDate());
    if (!rate.empty()) return rt::CCur(rt::Format(rate, "#########0.00"));
    // No bracket holds the RUV: the insurer pays nothing for the O.R.
    const std::string key = ruv + "|" + std::to_string(type);
    if (key != told) {
        told = key;
        const std::string notice = "No O.R. ceiling covers RUV " + ruv + ". The O.R. Medicare amount is 0.00.";
        if (heldORNotice) {
            *heldORNotice = notice;
        } else {
            app::ReadSnapshot::EndBeforeDialog();
            ui::MsgBox(notice, ui::vbExclamation, "Message");
        }
    }
    return {};
}

void SetPatientShares(ui::EditGrid& grid, int from, int last) {
    for (int r = from; r <= last; ++r)
        SetCell(grid, r, kPatient, GridMoney(grid, r, kActualHB) - GridMoney(grid, r, kMedicare),
                "#########0.00");
}

double RoomBoardBill(const std::string& idNum) {
    auto rs = app::Connection().Open("Select isnull(sum(Amount),0)Amount from Billing..tbbilldailybill "
                                     "where Revenueid = 'RA' and IDNum =  " +
                                     db::Quote(rt::Trim(idNum)));
    return rs.IsEOF() ? 0 : rs.Fields("Amount").ToDouble();
}

void OpenCalculator() {
    ui::desktop().Shell("Calc");
}

} // namespace compute::common
