#include "compute/common/Opening.h"

#include <utility>

#include "app/Components.h"
#include "claims/Availment.h"
#include "claims/ChargeCategory.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "suite/Components.h"
#include "rates/frmLookUp.h"

namespace compute::common {

void PrepareCaseRateSchedule(const std::string& idNum) {
    auto& lookUp = ui::Forms::Get<rates::frmLookUp>();
    if (!lookUp.IsLoaded()) lookUp.Load();
    lookUp.txtOld.Visible(false);
    lookUp.txtOld.Text(app::IsACRIncCirc20240001(idNum) ? "" : rates::frmLookUp::kArchivedSchedule);
}

std::vector<std::string> MemberTypeNames() {
    std::vector<std::string> names;
    const suite::MemberTypeList& types = app::MedicareTypeList().MemberTypes();
    for (int i = 1; i <= types.Count(); ++i)
        names.push_back(types.Item(i).TypeName);
    return names;
}

void ClearUnsavedTaggingWork(const std::string& idNum) {
    const auto& s = app::Shared();
    if ((s.SlashingForm != "1" && s.SlashingForm != "3") || app::HasActualRecord(idNum)) return;
    const std::string n = db::Quote(rt::Trim(idNum));
    const std::string user = db::Quote(app::EmployeeCode());
    // Nothing to clear writes nothing: a write would wait for, and hold off, other workstations' saves.
    const bool ownTagging =
        !app::Connection()
             .Open("Select top 1 IDNum from Medicare..Medic_DumpCompensable where IDNum = " + n + " and UserID = " +
                   user)
             .IsEOF();
    const bool compensable =
        s.SlashingForm == "1" &&
        !app::Connection().Open("Select top 1 IDNum from Medicare..Medic_Compensable where IDNum = " + n).IsEOF();
    if (!ownTagging && !compensable) return;
    // The tagging lines and the compensable items built from them go together.
    db::Transaction transaction(app::Connection());
    ClearOwnTaggingWork(idNum, true);
    if (s.SlashingForm == "1") app::Connection().Execute("Delete Medicare..Medic_Compensable where IDNum = " + n);
    transaction.Commit();
}

void ClearOwnTaggingWork(const std::string& idNum, bool pharmacyToo) {
    db::Connection& c = app::Connection();
    db::Transaction transaction(c);
    c.Execute("Delete Medicare..Medic_DumpCompensable where IDNum = " + db::Quote(rt::Trim(idNum)) +
              " and UserID = " + db::Quote(app::EmployeeCode()) + (pharmacyToo ? "" : " and LocationID <> '20'"));
    // The clerk's tagging window open on another workstation read the lines that go: its save is refused.
    db::RecordStamps::CountUp(c, db::StampedRecord::ChargeTagging(idNum, app::EmployeeCode()));
    transaction.Commit();
}

std::optional<std::string> TaggingOfAnotherUser(const std::string& idNum) {
    auto rs = app::Connection().Open(
        "Select top 1 UserID from Medicare..Medic_DumpCompensable where IDNum = " +
        db::Quote(rt::Trim(idNum)) + " and UserID <> " + db::Quote(app::EmployeeCode()) + " order by UserID");
    if (rs.IsEOF()) return std::nullopt;
    return rt::Trim(rs.Fields("UserID").Text());
}

ComputationModel::Allocation StoredAllocation(const std::string& idNum, bool leavesOutRoom) {
    auto rs = app::Connection().Open(
        std::string(
            "Select S.RevenueID, isnull(R.LGRP, '') as LGRP, isnull(sum(S.PHICAmount),0) as PHICAmount "
            "From medicare..tbMedSOA S left outer join Build_File..tbcoRevenueCode R on R.RevenueID = "
            "S.RevenueID Where S.IDNUM = ") +
        db::Quote(rt::Trim(idNum)) + (leavesOutRoom ? " and S.RevenueID <> 'RA'" : "") +
        " group by S.RevenueID, R.LGRP");
    ComputationModel::Allocation allocation{};
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (const auto category =
                claims::CategoryOfStatementLine(rs.Fields("RevenueID").Text(), rs.Fields("LGRP").Text()))
            allocation[static_cast<std::size_t>(claims::Index(*category))] +=
                rt::CCur(rs.Fields("PHICAmount"));
    }
    return allocation;
}

std::optional<CreditMemoAmounts> SavedCreditMemo(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open(
        "Select isnull(RoomBoard,0) RoomBoard, isnull(Drugs,0) Drugs, isnull(Others,0) Others, "
        "isnull(ORFee,0) ORFee from Medicare..tbMedCM where IDNum = " +
        db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return std::nullopt;
    return CreditMemoAmounts{rs.Fields("RoomBoard").ToDouble(), rs.Fields("Drugs").ToDouble(),
                             rs.Fields("Others").ToDouble(), rs.Fields("ORFee").ToDouble()};
}

bool YearlyConfinementMayContinue(const std::string& hospNum, const std::string& startDate) {
    if (rt::Trim(hospNum).empty()) return true;
    for (const auto& [owwa, scheme] : {std::pair{true, "OWWA"}, std::pair{false, "PhilHealth"}}) {
        if (!claims::YearlyConfinementDaysUsedUp(app::GetPatientConfinementCount(hospNum, startDate, owwa))) continue;
        const std::string warning = std::string("Warning:Patient already consumed the maximum of 45 days in a year for ") +
                                    scheme + ".\r\nDo you wish to continue?";
        if (ui::MsgBox(warning, ui::vbYesNo | ui::vbInformation, "Warning") == ui::vbNo) return false;
    }
    return true;
}

std::string BillChangedSinceTaggingMessage(const std::string& form) {
    const std::string changed = "Billing changed the bill of this claim after its charges were tagged: the tagged "
                                "amounts are those of the earlier bill, and charges billed since are not tagged. ";
    // Each form takes the new bill by its own gesture: the item tagging window's refresh keeps the tags,
    // the default window's refresh tags the charges afresh, the late-charge window lists the charges billed
    // since and tags afresh by its "Recompute".
    if (form == "1")
        return changed + "Tick the refresh box before \"Slashing\" to tag the charges again from the new bill.";
    if (form == "3")
        return changed + "\"Slashing\" lists the charges billed since; its \"Recompute\" tags the charges again from "
                         "the new bill.";
    return changed + "Tick the refresh box before \"Slashing\" to take the new bill (the tags stay).";
}

std::string BillChangedSinceTaggingMessage() { return BillChangedSinceTaggingMessage(app::Shared().SlashingForm); }

// Whatever the form, tagging lines that outlive an opening (a saved computation's, the item tagging's,
// the pharmacy's) may stand on an earlier bill. The item tagging window lists every user's lines; the
// other forms tag in the clerk's own lines (dropped at the opening of a claim not computed yet), so only
// those are compared there. Without tagging there is no tagging to differ from.
void TellBillChangedSinceTagging(const std::string& idNum, const std::string& form) {
    if (!app::Shared().isAllowSlashing) return;
    if (!app::BillChangedSinceTagging(idNum, form == "2" ? std::string() : app::EmployeeCode())) return;
    ui::MsgBox(BillChangedSinceTaggingMessage(form), ui::vbOKOnly | ui::vbInformation, "Notice");
}

void TellBillChangedSinceTagging(const std::string& idNum) {
    TellBillChangedSinceTagging(idNum, app::Shared().SlashingForm);
}

} // namespace compute::common
