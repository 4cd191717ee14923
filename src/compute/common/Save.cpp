// The parts of a computation's save that need no window: the computation log, the guards, the statement
// of account and the doctors' rows, each over the values the window gathered.
#include "compute/common/Save.h"

#include <string>
#include <vector>

#include "app/ClaimStamp.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace compute::common {

bool IsOutPatientNumber(const std::string& number) {
    return claims::KindOfAdmission(rt::Trim(number)) == claims::AdmissionKind::OutPatient;
}

std::string SavedAmountText(rt::Money amount) {
    return rt::PlainNumber(rt::CCur(rt::Format(amount, "########0.00")));
}

namespace save_detail {

void SetPatientMark(const std::string& table, const std::string& column, const std::string& value,
                    const std::string& idNum) {
    const std::string where = " where Idnum = " + db::Quote(idNum);
    if (app::Connection()
            .Open("Select Idnum from " + table + where + " and (" + column + " is null or " + column + " <> " +
                  value + ")")
            .IsEOF())
        return;
    app::Connection().Execute("Update " + table + " set " + column + " = " + value + where);
}

} // namespace save_detail

bool IsEndorsed(const std::string& admission) {
    const std::string table =
        IsOutPatientNumber(admission) ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient";
    auto rs = app::Connection().Open("Select isnull(Invoicenumber,'') as InvoiceNumber, isAdjust from " +
                                     table + " where IDNum = " + db::Quote(admission));
    if (rs.IsEOF()) return false; // no registration row: nothing was endorsed
    const std::string invoice = rs.Fields("InvoiceNumber").Text();
    const rt::Value& adjust = rs.Fields("isAdjust");
    return !invoice.empty() && !adjust.IsNull() && !adjust.ToBool();
}

void TellEndorsed() {
    ui::MsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
               "asked permission from VORA to Adjust the Account.",
               ui::vbOKOnly | ui::vbInformation, "MESSAGE");
}

bool AccountMayBeAdjusted(const std::string& admission) {
    if (!IsEndorsed(admission)) return true;
    TellEndorsed();
    return false;
}

std::optional<std::string> ComputationSavedBy(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open("select UserID from Medicare..tbMedActual where IDNum =  " +
                                              db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return std::nullopt;
    // A row with no clerk on it was started by the claim's entry (its payers and outside purchases): no
    // computation has been saved on it yet.
    std::string user = rt::Trim(rs.Fields("UserID").Text());
    if (user.empty()) return std::nullopt;
    return user;
}

std::string SavedBy(const std::string& idNum) {
    return ComputationSavedBy(idNum).value_or("");
}

bool SavedByAnother(const std::string& idNum) {
    const std::optional<std::string> user = ComputationSavedBy(idNum);
    return user && *user != rt::Trim(app::EmployeeCode());
}

std::string NotOwnComputationMessage(const std::string& idNum) {
    const std::string owner = SavedBy(idNum);
    std::string name = rt::Trim(app::GetUserName(owner));
    if (name.empty()) name = owner;
    return "This computation was saved by " + name +
           ". Only the clerk who saved it can change it: nothing was saved.";
}

int FilingCode(bool lateSubmissionsFiled, bool lateTicked, bool hospitalClaims, bool registration) {
    if (lateSubmissionsFiled && lateTicked) return 2;
    if (registration && !hospitalClaims) return 2;
    return 1;
}

bool BillSettled(const std::string& idNum, bool package) {
    auto rs = app::Connection().Open("Medicare..Medic_ComputeAccounts " + db::Quote(rt::Trim(idNum)));
    double owed = 0;
    std::string account;
    if (!rs.IsEOF()) {
        owed = rs.Fields("Amount").IsNull() ? 0.0 : rt::CDbl(rs.Fields("Amount"));
        account = rs.Fields("AccountNum").IsNull() ? std::string() : rs.Fields("AccountNum").Text();
    }
    const bool company =
        app::profile::ChecksCompanyAccounts() ? app::CheckCompanyAccount(account) : !rt::IsNumeric(account);
    if (!(package || company || owed <= 0)) {
        ui::MsgBox("This patient has an unpaid bill! ", ui::vbOKOnly);
        return false;
    }
    return true;
}

void WriteComputationLog(const std::string& idNum, bool refreshed) {
    const std::string& employee = app::EmployeeCode();
    std::string remark;
    if (!app::HasActualRecord(idNum)) {
        remark = "Computed!";
    } else if (app::GetClaimUserID(idNum) == employee) {
        remark = refreshed ? "Recompute with refreshing the Slashed Items!"
                           : "Recompute without refreshing the Slashed Items!";
    } else {
        // Named by the clerk who saved the computation this one replaces (the claim's encoder, which the
        // comparison reads for a directly filed claim, may be nobody); by the code where no name is found.
        const std::string previous = SavedBy(idNum);
        std::string name = rt::Trim(app::GetUserName(previous));
        if (name.empty()) name = previous;
        remark = "Recompute from the last computation of " + name + "!";
    }
    app::Connection().Execute("Medicare..Medic_SaveComputedLog " + db::Quote(rt::Trim(idNum)) + "," +
                              db::Quote(employee) + "," + db::Quote(remark));
}

void WriteCompensableItems(const std::string& idNum) {
    app::SharedState& s = app::Shared();
    if (!s.isAllowSlashing || s.SlashingForm == "3") return;
    db::Connection& c = app::Connection();
    const std::string adm = db::Quote(rt::Trim(idNum));
    c.Execute("delete Medicare..Medic_Compensable where IDNum = " + adm + " and IsCompensable = 1");
    if (app::profile::UsesNewNonCompensable()) {
        c.Execute("Medicare..Medic_AutoComputeNonCompensableNew " + adm);
        return;
    }
    // The items are the saving clerk's tagging, whole: another clerk tagging the claim meanwhile is refused
    // his next tag (it would rebuild the items of a computation that is not his) and told why.
    app::OthersTaggingChanged(c, idNum, app::EmployeeCode());
    c.Execute("Medicare..Medic_AutoComputeNonCompensable " + adm + "," + db::Quote(app::EmployeeCode()));
}

namespace {

// A doctor's row of the claim (tbMedDoctors) by its code and role, as stored and as compared.
struct ClaimDoctorRowKey {
    std::string code, role;         // as the table holds them
    std::string sameCode, sameRole; // trimmed, upper case
};
ClaimDoctorRowKey ClaimDoctorRowOf(const std::string& code, const std::string& role) {
    return {code, role, rt::UCase(rt::Trim(code)), rt::UCase(rt::Trim(role))};
}
bool HoldsClaimDoctorRow(const std::vector<ClaimDoctorRowKey>& rows, const ClaimDoctorRowKey& row) {
    for (const ClaimDoctorRowKey& r : rows)
        if (r.sameCode == row.sameCode && r.sameRole == row.sameRole) return true;
    return false;
}
std::string ClaimDoctorRowWhere(const std::string& adm, const ClaimDoctorRowKey& row) {
    return " where IDNum = " + adm + " and DocCode = " + db::Quote(row.code) + " and isnull(DocType, '') = " +
           db::Quote(row.role);
}

} // namespace

void WriteDoctors(const DoctorFeeModel& doctors, const std::string& idNum, const DoctorTotals& totals,
                  bool splitRows, bool caseShares, bool memoStands) {
    using Cell = DoctorFeeModel::Cell;
    db::Connection& c = app::Connection();
    const std::string adm = db::Quote(rt::Trim(idNum));
    const std::string user = db::Quote(app::EmployeeCode());

    // The claim keeps exactly the doctors the grid shows, each in the role it shows: the rows of a doctor
    // the clerk took out of the grid, and the old role of a doctor whose role changed, go. The claim
    // entry's columns of a row that stays (the service, its date, the accreditation) stay with it, also
    // when only its role changed.
    std::vector<ClaimDoctorRowKey> shown, stored;
    for (int r = 1; r <= doctors.Rows(); ++r)
        if (!rt::Trim(doctors.CellAt(r, Cell::Code)).empty())
            shown.push_back(ClaimDoctorRowOf(rt::Trim(doctors.CellAt(r, Cell::Code)), doctors.CellAt(r, Cell::Role)));
    {
        db::Recordset rs = c.Open("Select DocCode, isnull(DocType, '') as DocType from Medicare..tbMedDoctors "
                                  "where IDNum = " + adm);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string code = rs.Fields("DocCode").IsNull() ? std::string() : rs.Fields("DocCode").Text();
            if (!rt::Trim(code).empty()) stored.push_back(ClaimDoctorRowOf(code, rs.Fields("DocType").Text()));
        }
    }
    for (const ClaimDoctorRowKey& row : shown) {
        if (HoldsClaimDoctorRow(stored, row)) continue;
        for (ClaimDoctorRowKey& old : stored) {
            if (old.sameCode != row.sameCode || HoldsClaimDoctorRow(shown, old)) continue;
            c.Execute("Update Medicare..tbMedDoctors set DocType = " + db::Quote(row.sameRole) +
                      ClaimDoctorRowWhere(adm, old));
            old = ClaimDoctorRowOf(old.code, row.sameRole);
            break;
        }
    }

    for (int r = 1; r <= doctors.Rows(); ++r) {
        const std::string& code = doctors.CellAt(r, Cell::Code);
        if (code.empty()) continue;
        const std::string q = db::Quote(code);
        const std::string actual = db::Quote(doctors.CellAt(r, Cell::Actual));
        const std::string phic = db::Quote(doctors.CellAt(r, Cell::Share));
        const std::string spec = db::Quote(doctors.CellAt(r, Cell::Role));
        c.Execute("Medic_SaveDoctorPF " + adm + "," + q + "," + phic + "," + user + "," + spec + "," +
                  actual);
        c.Execute("Medic_SaveActualDoctorPF " + adm + "," + q + "," + actual + "," + user);
        // Under a credit memo the case cells still show the split the memo set aside (given back if it is
        // withdrawn here), but the stored share is nothing and so is each case's part of it.
        auto caseShare = [&](Cell cell) {
            const std::string& text = doctors.CellAt(r, cell);
            return memoStands && !rt::Trim(text).empty() ? std::string("0") : text;
        };
        if (splitRows)
            c.Execute("Medic_SaveDoctorPF_Package " + db::Quote(idNum) + "," + q + "," + phic + "," + user +
                      "," + spec + "," + actual + ", " + db::Quote(totals.TotalActualPF) + ", " +
                      db::Quote(totals.FirstCasePF) + ", " + db::Quote(totals.SecondCasePF) + ", " +
                      db::Quote(caseShare(Cell::FirstCase)) + "," + db::Quote(caseShare(Cell::SecondCase)));
        if (caseShares) {
            // An empty case cell stays empty (null): a row with neither shows its whole share as the first
            // case's when the claim is opened again, as before any split was made.
            auto amount = [&](Cell cell) {
                if (rt::Trim(doctors.CellAt(r, cell)).empty()) return std::string("NULL");
                return memoStands ? std::string("0") : rt::PlainNumber(doctors.Amount(r, cell));
            };
            const std::string set = " set FirstCase = " + amount(Cell::FirstCase) +
                                    ", SecondCase = " + amount(Cell::SecondCase) + " where IDNum = " + adm +
                                    " and isnull(DocType, '') = " + db::Quote(rt::Trim(doctors.CellAt(r, Cell::Role)));
            c.Execute("Update Medicare..tbMedDoctors" + set + " and DocCode = " + db::Quote(rt::Trim(code)));
            c.Execute("Update Medicare..tbMedActualDoctor" + set + " and DoctorID = " + db::Quote(rt::Trim(code)));
        }
    }

    for (const ClaimDoctorRowKey& old : stored) {
        if (HoldsClaimDoctorRow(shown, old)) continue;
        c.Execute("Delete Medicare..tbMedDoctors" + ClaimDoctorRowWhere(adm, old));
        if (splitRows) c.Execute("Delete Medicare..tbMedDoctors_Package" + ClaimDoctorRowWhere(adm, old));
    }
}

BillingCheck CheckBillingDate(const std::string& idNum, const std::string& procedure) {
    db::Recordset rs;
    try {
        rs = app::Connection().Open(procedure + " " + db::Quote(rt::Trim(idNum)));
    } catch (const db::Error& e) {
        throw db::Error(e.what(), "frmmedComputation.ComputeOK: " + e.Statement());
    }
    if (rs.IsEOF()) return BillingCheck::NoBill;
    const rt::Value& billing = rs.Fields("BillingDate");
    if (billing.IsNull() || (billing.AsText() && rt::Trim(billing.Text()).empty())) return BillingCheck::OnTime;
    const rt::DateTime billed = rt::CDate(billing);
    if (billed.IsEmptyDate()) return BillingCheck::OnTime;
    const rt::DateTime server = rt::CDate(rs.Fields("ServerDate"));
    if (billed.DatePart() >= server.DatePart()) return BillingCheck::OnTime;
    ui::MsgBox("Patient's bill was closed last " + rt::GeneralDate(billed) +
                   ". Please make sure that LATE SUBMISSION option is checked.",
               ui::vbOKOnly | ui::vbExclamation);
    return BillingCheck::Late;
}

bool ComputeOK(const std::string& idNum, const std::string& procedure) {
    return CheckBillingDate(idNum, procedure) == BillingCheck::OnTime;
}

} // namespace compute::common
