// Claims on and off the list: typing an admission number, the picker's check and its hand-over into the
// work table, "&Delete" and "&Clear"; and the numbering operations the generation uses.
#include <cstdio>

#include "app/Components.h"
#include "app/AuditLog.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "claims/ClaimMoney.h"
#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "transmittal/CaseTypeGroup.h"
#include "transmittal/Numbering.h"
#include "transmittal/TakeOff.h"
#include "transmittal/WindowHelpers.h"
#include "transmittal/frmTransmittalReport.h"

namespace transmittal {

namespace profile = app::profile;

namespace {

constexpr const char* kNotInGroup = "Record does not belong in this group or you have not entered data for member.";

// The member's name as the lists show it: "LAST, FIRST MIDDLE".
std::string MemberName(const suite::ClaimMember& m) {
    const std::string given = rt::Trim(rt::Trim(m.FirstName) + " " + rt::Trim(m.MiddleName));
    const std::string last = rt::Trim(m.LastName);
    if (last.empty() || given.empty()) return last + given;
    return last + ", " + given;
}

std::string OnOtherList(const std::string& id, const std::string& clerk) {
    return id + " is on the transmittal work list of " + clerk + ".";
}

} // namespace

// ---- Putting a claim on the list ----------------------------------------------------------------------------

void frmTransmittalReport::PutOnList(bool fimbColumns, bool replace) {
    const suite::ClaimObject& claim = app::ClaimObject();
    auto fill = [&](int row) {
        flexMSHEntry.TextMatrix(row, 1, claim.IDNumber);
        flexMSHEntry.TextMatrix(row, 2, claim.PatientName());
        flexMSHEntry.TextMatrix(row, 3, MemberName(claim.Member));
        if (!fimbColumns) return;
        // A list read from the work table keeps five columns: the confinement and amount columns come back
        // for the claim typed in, rather than failing on a column the grid no longer has.
        if (flexMSHEntry.Cols() < 7) flexMSHEntry.Cols(7);
        flexMSHEntry.TextMatrix(row, 5,
                                rt::UsDate(claim.AdmissionDate) + " - " + rt::UsDate(rt::CDate(claim.DischargeDate)));
        flexMSHEntry.TextMatrix(row, 6, rt::PlainNumber(ClaimAmount()));
    };
    if (replace) {
        fill(flexMSHEntry.Row());
    } else {
        app::SetGridSelectionColor(flexMSHEntry, false, ui::vbWindowText);
        // A list read from the work table ends on a claim, not on an entry row: the claim goes below it
        // rather than over it.
        if (!rt::Trim(flexMSHEntry.TextMatrix(flexMSHEntry.Rows() - 1, 1)).empty()) flexMSHEntry.AddItem("");
        const int last = flexMSHEntry.Rows() - 1;
        fill(last);
        flexMSHEntry.AddItem("");
        flexMSHEntry.TextMatrix(last + 1, 0, std::to_string(last + 1));
        flexMSHEntry.Row(last + 1);
        app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
    }
    txtAdmNum.Text("");
}

double frmTransmittalReport::ClaimAmount() const {
    // What the claim is worth by the claims rule (the computation's share and the doctors'), not the
    // entry's stored charges.
    return rt::Val(rt::Format(claims::Claimed(app::ReadClaimMoney(app::ClaimObject().IDNumber)), "#########0.00"));
}

bool frmTransmittalReport::StoredClaim(const std::string& idNum) {
    const std::string id = db::Quote(rt::Trim(idNum));
    return !app::Connection()
                .Open("Select IDNum from Medicare..tbMedPatient where IDNum = " + id +
                      " and (isnull(TagTransmittal,0) = 1 or isnull(TagRefiled,0) = 1) union all Select IDNum from "
                      "Medicare..Medic_DumpTransmittal where IDNum = " + id)
                .IsEOF();
}

void frmTransmittalReport::cmdAdd_Click() {
    AddTyped(cmdAdd.Caption() != "&Add");
}

void frmTransmittalReport::AddTyped(bool change) {
    const std::string id = rt::Trim(txtAdmNum.Text());
    if (id.empty()) {
        ui::MsgBox("You should provide an Adm. # to added to the list.", ui::vbOKOnly);
        txtAdmNum.SetFocus();
        return;
    }
    if (const int k = SearchFromList(id); k > 0) {
        ui::MsgBox(id + " is already in line number " + std::to_string(k) + ".", ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        txtAdmNum.SetFocus();
        return;
    }
    if (const std::string clerk = OtherClerksClaim(id); !clerk.empty()) {
        ui::MsgBox(OnOtherList(id, clerk), ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        txtAdmNum.SetFocus();
        return;
    }
    // A line that stands for a stored claim (on a transmittal, or waiting on a work list) is not changed on
    // screen alone: the screen would show one claim while the database goes on with the other.
    const int row = flexMSHEntry.Row();
    if (change && row >= 1 && row < flexMSHEntry.Rows()) {
        const std::string shown = rt::Trim(flexMSHEntry.TextMatrix(row, 1));
        if (!shown.empty() && StoredClaim(shown)) {
            ui::MsgBox(shown + " is on a transmittal or its work list and cannot be changed here. Take it off with "
                               "Delete first.",
                       ui::vbInformation, "MESSAGE");
            return;
        }
    }
    suite::ClaimObject& claim = app::ClaimObject();
    stamps_.Read(app::Connection(), TransmittalClaim(id));
    if (!claim.OpenClaim(id)) {
        ui::MsgBox(ClaimNotFound(id), ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        txtAdmNum.SetFocus();
        return;
    }
    if (claim.Member.MemberNumber.empty()) {
        ui::MsgBox("Patient has no member information.  Please supply the correct information in the DATA ENTRY "
                   "before proceeding. Patient can not be included in the transmittal for the moment.",
                   ui::vbOKOnly);
        return;
    }
    // With "Refiled" ticked the claim must be one that waits to be filed again (denied, or returned to the
    // hospital and not refiled since); without it, such a claim is pointed to the box.
    if (const std::string why = RefilingRefusal(id); !why.empty()) {
        ui::MsgBox(why, ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        txtAdmNum.SetFocus();
        return;
    }
    if (chkRefiled.Value() != ui::vbChecked && app::IsAlreadyTransmitted(id)) return;
    // Like with like: where the box lists case types, the claim's case-type group; elsewhere its member
    // type. And the list's category: fee for service or case rate, electronic claim or not.
    if (const std::string why = NotInGroup(id, claim.Member.MemberType); !why.empty()) {
        ui::MsgBox(std::string(kNotInGroup) + "\n\n" + why, ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        txtAdmNum.SetFocus();
        return;
    }
    PutOnList(false, change);
    if (change)
        flexMSHEntry.SetFocus();
    else
        txtAdmNum.SetFocus();
    claim.AddToTransmittal(claim.IDNumber, app::EmployeeCode(), rt::UsDate(dpTransDate.Value()));
}

// ---- The picker's road ----------------------------------------------------------------------------------------

void frmTransmittalReport::AddForTransmittal() {
    const std::string id = rt::Trim(txtAdmNum.Text());
    blnAddForTransmittal = true;
    if (const int k = SearchFromList(id); k > 0) {
        ui::MsgBox(id + " is already in line number " + std::to_string(k) + ".", ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        return;
    }
    // The claim's stamp before what is read of it: a claim another workstation puts on a transmittal after
    // these checks refuses the generation.
    stamps_.Read(app::Connection(), TransmittalClaim(id));
    const bool refiled = chkRefiled.Value() == ui::vbChecked;
    if (const std::string tagged = app::GetTransmittalTagDate(id); !tagged.empty() && !refiled) {
        ui::MsgBox("Patients already transmitted.! " + tagged, ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        blnAddForTransmittal = false;
        return;
    }
    if (const std::string clerk = OtherClerksClaim(id); !clerk.empty()) {
        ui::MsgBox(OnOtherList(id, clerk), ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        blnAddForTransmittal = false;
        return;
    }
    if (optAll(1).Value() && !claims::IsAllDigitsNumber(id)) {
        ui::MsgBox("You have selected an out-patient!", ui::vbOKOnly);
        blnAddForTransmittal = false;
        return;
    }
    if (optAll(2).Value() && claims::IsAllDigitsNumber(id)) {
        ui::MsgBox("You have selected an inpatient!", ui::vbOKOnly);
        blnAddForTransmittal = false;
        return;
    }
    // A number the claim carries from an earlier transmittal is cleared only when the claim is written into
    // the work table (AddPatientToGrid): a claim refused or unselected here keeps it.
    if (!app::ClaimObject().OpenClaim(id)) {
        ui::MsgBox(ClaimNotFound(id), ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        blnAddForTransmittal = false;
        return;
    }
    if (profile::ListsHemoChemoOnPicking() && (OptCancer(0).Value() || OptCancer(2).Value()) && optAll(0).Value()) {
        PutOnList(false, false);
        return;
    }
    if (profile::MarksHemodialysisTransmittals()) return;
    if (profile::ChecksTransmittalCaseTypeGroup()) {
        if (IsInCaseTypeGroup(MemberTypeCode(), txtAdmNum.Text())) {
            PutOnList(false, false);
        } else {
            ui::MsgBox(std::string(kNotInGroup) + "\n\n" + NotInGroup(rt::Trim(txtAdmNum.Text()), ""),
                       ui::vbInformation, "MESSAGE");
            blnAddForTransmittal = false;
            txtAdmNum.Text("");
        }
        return;
    }
    PutOnList(profile::ShowsTransmittalClaimAmounts(), false);
}

bool frmTransmittalReport::IsInCaseTypeGroup(const std::string& group, const std::string& idNum) {
    return !app::Connection()
                .Open("Select A.idnum from Medicare..tbMedPatient A left outer join medicare..tbmedactual d on "
                      "d.idnum = A.idnum where " +
                      CaseTypeGroupCondition(group, "A", "d") + " and A.IdNum = " + db::Quote(idNum))
                .IsEOF();
}

bool frmTransmittalReport::InListCategory(const std::string& idNum) {
    return OutOfListCategory(idNum).empty();
}

std::string frmTransmittalReport::OutOfListCategory(const std::string& idNum) {
    const auto& flags = Flags();
    const int T = flags.TransmittalTransType;
    if (T != FeeForService && T != CaseRate) return ""; // the day's transmitted claims: of every category
    const bool eClaims = chkEClaims.Value() == ui::vbChecked;
    // The category the filters choose (as the reload chooses it). A refiled transmittal is of the category
    // chosen too: a case-rate claim returned to the hospital is refiled under "Case Rate", and numbered in that
    // series where the two are numbered apart.
    bool feeForService = T == FeeForService;
    if (profile::MarksHemodialysisTransmittals()) feeForService = feeForService || MemberTypeCode() == "3";
    auto rs = app::Connection().Open(
        "Select isnull(A.TrackingNumber,'') TrackingNumber, isnull(B.PackageID,'1') PackageID from "
        "Medicare..tbMedPatient a left outer join medicare..tbmedactual b on a.idnum = b.idnum where a.IDNum = " +
        db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return idNum + " has no claim to put on a transmittal.";
    const bool tracked = !rt::Trim(rs.Fields("TrackingNumber").Text()).empty();
    // The "Fee For Service" view lists the fee-for-service claims whether electronic or not.
    const bool trackingCounts = !optAll(4).Value();
    if (claims::IsFeeForServicePackage(rs.Fields("PackageID").Text()) != feeForService)
        return feeForService ? idNum + " is a case-rate claim: choose \"Case Rate\" to put it on a transmittal."
                             : idNum + " is a fee-for-service claim: choose \"Fee For Service\" to put it on a "
                                       "transmittal.";
    if (trackingCounts && tracked != eClaims)
        return tracked ? idNum + " has an eClaims tracking number: tick \"E-Claims\" to put it on a transmittal."
                       : idNum + " has no eClaims tracking number: clear \"E-Claims\" to put it on a transmittal.";
    return "";
}

// Why a typed claim is not of the transmittal the filters make, and what the clerk chooses instead: a
// transmittal takes the claims of one member type (or case type) and one category.
std::string frmTransmittalReport::NotInGroup(const std::string& idNum, const std::string& memberType) {
    const bool byCaseType = profile::ListsTransmittalsByCaseType();
    const std::string box = rt::Replace(Frame3.Caption(), "&", ""); // "4. Medicare Type", as the clerk reads it
    if (byCaseType ? !IsInCaseTypeGroup(MemberTypeCode(), idNum) : rt::Trim(memberType) != MemberTypeCode()) {
        std::string type;
        if (byCaseType) {
            for (int i = 0; i < cmbType.ListCount() && type.empty(); ++i)
                if (IsInCaseTypeGroup(rt::PlainNumber(i + 1), idNum)) type = cmbType.List(i);
        } else {
            const int code = static_cast<int>(rt::Val(memberType));
            if (code >= 1 && code <= cmbType.ListCount() && rt::PlainNumber(code) == rt::Trim(memberType))
                type = cmbType.List(code - 1);
        }
        if (type.empty())
            return idNum + " has no " + (byCaseType ? "case type" : "member type") + " of this list: open it in "
                   "\"Medicare Data Entry\", check its member's data and Save.";
        return idNum + " is a claim of \"" + rt::Trim(type) + "\", and a transmittal takes one " +
               (byCaseType ? "case type" : "member type") + ": choose \"" + rt::Trim(type) + "\" in \"" + box +
               "\" to put it on a transmittal.";
    }
    return OutOfListCategory(idNum);
}

std::string frmTransmittalReport::RefilingRefusal(const std::string& idNum) {
    const bool refiled = chkRefiled.Value() == ui::vbChecked;
    auto rs = app::Connection().Open(
        "Select case when " + claims::ReadyForRefilingCondition() + " then 1 else 0 end Ready, case when " +
        claims::ReturnedNotRefiledCondition() + " then 1 else 0 end Returned, TransDate, RefiledDate, "
        "isnull(TagRefiled,0) TagRefiled from Medicare..tbMedPatient where IDNum = " + db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return "";
    const std::string id = rt::Trim(idNum);
    const bool ready = rs.Fields("Ready").ToDouble() == 1;
    const bool returned = rs.Fields("Returned").ToDouble() == 1;
    auto day = [&](const char* column) {
        const rt::Value& v = rs.Fields(column);
        return v.IsNull() ? std::string() : rt::UsDate(rt::CDate(v));
    };
    const std::string what = returned ? "returned to the hospital" : "denied";
    if (!refiled)
        return ready ? "Patients already transmitted (" + day("TransDate") + ").\n\n" + id + " is " + what +
                           ": tick \"Refiled\" to put it on a refiled transmittal."
                     : std::string();
    if (ready) return "";
    if (!day("RefiledDate").empty() && rs.Fields("TagRefiled").ToBool())
        return id + " was refiled (" + day("RefiledDate") + ") and not returned to the hospital since: it is not "
                    "refiled again.";
    if (day("TransDate").empty())
        return id + " is not on a transmittal yet: clear \"Refiled\" to put it on its first transmittal.";
    return id + " was transmitted (" + day("TransDate") + ") and is neither denied nor returned to the hospital: "
                "only such a claim is refiled.";
}

std::string frmTransmittalReport::OtherClerksClaim(const std::string& idNum) {
    const std::string refiled = chkRefiled.Value() == ui::vbChecked ? "1" : "0";
    auto rs = app::Connection().Open("Select isnull(UserID,'') UserID from Medicare..medic_dumptransmittal where IDNum = " +
                                     db::Quote(rt::Trim(idNum)) + " and isnull(isRefiled,'0') = " + db::Quote(refiled));
    if (rs.IsEOF()) return "";
    const std::string clerk = rt::Trim(rs.Fields("UserID").Text());
    return clerk == rt::Trim(app::EmployeeCode()) ? "" : clerk;
}

bool frmTransmittalReport::isAdded(const std::string& idNum) {
    // Waiting as refiled and waiting for an ordinary transmittal are two rows: the one of the Refiled box
    // is looked for.
    const std::string refiled = chkRefiled.Value() == ui::vbChecked ? "1" : "0";
    auto rs = app::Connection().Open("Select * from Medicare..medic_dumptransmittal where IDNum = " +
                                     db::Quote(idNum) + " and isnull(isRefiled,'0') = " + db::Quote(refiled));
    return !rs.IsEOF();
}

void frmTransmittalReport::AddPatientToGrid(const std::string& idNum) {
    suite::ClaimObject& claim = app::ClaimObject();
    if (!claim.OpenClaim(idNum)) {
        // The claim object would still hold the claim it had before: its name must not land on this row.
        ui::MsgBox(ClaimNotFound(idNum), ui::vbInformation, "MESSAGE");
        txtAdmNum.Text("");
        return;
    }
    const bool refiled = chkRefiled.Value() == ui::vbChecked;
    std::string package;
    // What the clerk is told when the claim is not written, shown once the transaction has ended.
    std::string refusal;
    int refusalIcon = ui::vbInformation;
    [&] {
        db::Transaction t(app::Connection());
        // Refused when the claim was put on a work list or a transmittal (or saved) on another workstation
        // since the clerk picked it.
        try {
            stamps_.Saved(app::Connection(), TransmittalClaim(idNum));
        } catch (const db::ChangedElsewhere& e) {
            refusal = std::string("ERROR : ") + e.what();
            refusalIcon = ui::vbCritical;
            return;
        }
        if (isAdded(idNum)) {
            const std::string clerk = OtherClerksClaim(idNum);
            refusal = clerk.empty() ? std::string("Patient is already added.")
                                    : "Patient is already added to the transmittal work list of " + clerk + ".";
            return;
        }
        auto rs = app::Connection().Open(
            "Select isnull(A.TrackingNumber,'') TrackingNumber, isnull(A.MemberType,'1') MemberType, "
            "isnull(B.PackageID,'1') PackageID from Medicare..tbMedPatient a left outer join medicare..tbmedactual "
            "b on a.idnum = b.idnum where a.IDNum = " +
            db::Quote(idNum));
        std::string tracking, memberType;
        if (!rs.IsEOF()) {
            tracking = rs.Fields("TrackingNumber").Text();
            memberType = rs.Fields("MemberType").Text();
            package = rs.Fields("PackageID").Text();
        }
        // The row waits on this clerk's work list.
        const bool marks = profile::MarksHemodialysisTransmittals();
        std::string sql = std::string("Insert into Medicare..Medic_DumpTransmittal (IDNum, PatientName, MemberName, "
                                      "PackageID, TrackingNumber, isRefiled, MemberType, ") +
                          (marks ? "ishemo, isMemberType5, " : "") + "UserID) values(" + db::Quote(idNum) + ", " +
                          db::Quote(claim.PatientName()) + ", " + db::Quote(MemberName(claim.Member)) + ", " +
                          db::Quote(package) + ", " + db::Quote(tracking) + ", " + db::Quote(refiled ? "1" : "0") +
                          ", " + db::Quote(MemberTypeCode());
        if (marks)
            sql += ", " + std::string(app::IsHemodialysisOutpatient(idNum) ? "1" : "0") + "," +
                   (rt::Trim(memberType) == "5" ? "1" : "0");
        sql += ", " + db::Quote(rt::Trim(app::EmployeeCode())) + ")";
        // The number of an earlier transmittal goes with the claim's new place in the work table.
        if (GetPatientTransmittalNum(idNum))
            app::Connection().Execute(std::string("Update Medicare..tbMedPatient set ") +
                                      (refiled ? "RefiledNum" : "TransmittalNum") + " = Null where IDNum = " +
                                      db::Quote(idNum));
        app::Connection().Execute(sql);
        app::InsertLog(app::EmployeeCode(), "Added for Transmittal Report", rt::Trim(idNum));
        t.Commit();
    }();
    if (!refusal.empty()) {
        ui::MsgBox(refusal, refusalIcon, "MESSAGE");
        txtAdmNum.Text("");
        return;
    }
    auto& flags = Flags();
    if (!claims::IsFeeForServicePackage(package)) {
        optTransType(2).Value(true);
        flags.TransmittalTransType = CaseRate;
        optAll(3).Value(true);
    } else {
        optTransType(1).Value(true);
        flags.TransmittalTransType = FeeForService;
        optAll(3).Value(false);
    }
}

std::int16_t frmTransmittalReport::GetRow(const std::string& idNum) {
    const std::int16_t row = SearchFromList(idNum);
    if (row > 0) flexMSHEntry.Row(row);
    return row;
}

// ---- Off the list ---------------------------------------------------------------------------------------------

void frmTransmittalReport::cmdDelete_Click() {
    TakeOffRequest off;
    off.idNum = flexMSHEntry.TextMatrix(flexMSHEntry.Row(), 1);
    off.refiled = chkRefiled.Value() == ui::vbChecked;
    off.remarks = "Delete patient for transmittal";
    off.question = "Are you sure to delete?";
    off.title = "MESSAGE";
    off.icon = ui::vbQuestion;
    off.stamps = &stamps_;
    if (!TakeOffTransmittal(off)) return;
    Flags().TransmittalTransType = ViewTransmitted;
    optTransType_Click(ViewTransmitted);
}

void frmTransmittalReport::cmdClear_Click() {
    // Without verification nothing is asked, and a validation refused earlier elsewhere has no say.
    if (app::Shared().isAllowUserVerification) {
        auto& v = ui::Forms::Get<app::frmTransaction_UserValidation>();
        v.Remarks = "Created another batch for transmittal";
        v.Show(ui::vbModal);
        if (!app::Shared().UserValidated) return;
    }
    if (ui::MsgBox("Do you want enter another batch? Yes/No", ui::vbYesNo) != ui::vbYes) return;
    strListMode = "NEW";
    chkTransmitted.Value(ui::vbUnchecked);
    if (profile::ShowsTransmittalClaimAmounts())
        ClearGridNew();
    else
        ClearGrid();
}

// ---- Numbering ---------------------------------------------------------------------------------------------

std::string frmTransmittalReport::TransNumber() {
    NumberRequest r;
    r.series = HospitalNumberSeries();
    r.refiled = chkRefiled.Value() == ui::vbChecked;
    r.transType = Flags().TransmittalTransType;
    r.serverDate = app::Shared().ServerDate;
    return TakeTransmittalNumber(app::Connection(), r);
}

bool frmTransmittalReport::CheckYear(int transYear) {
    return transmittal::CheckYear(app::Connection(), transYear, app::Shared().ServerDate);
}

std::string frmTransmittalReport::GetTransmittalNum(const std::string& idNum) {
    auto rs = app::Connection().Open(
        "Select isnull(TransmittalNum,'') TransmittalNum from Medicare..tbMedPatient where IDNum = " +
        db::Quote(idNum));
    if (rs.IsEOF()) return "";
    std::string number = rs.Fields("TransmittalNum").Text();
    if (!number.empty()) strFoundTransmittalNum = number;
    return number;
}

bool frmTransmittalReport::GetPatientTransmittalNum(const std::string& idNum) {
    const bool refiled = chkRefiled.Value() == ui::vbChecked;
    auto rs = app::Connection().Open(
        std::string(refiled ? "Select IsNull(RefiledNum,'') RefiledNum" : "Select IsNull(TransmittalNum,'') TransmittalNum") +
        " From Medicare..tbMedPatient Where IDNum = " + db::Quote(rt::Trim(idNum)));
    if (rs.IsEOF()) return false;
    return !rt::Trim(rs.Fields(refiled ? "RefiledNum" : "TransmittalNum").Text()).empty();
}

void frmTransmittalReport::GetIndexNumber(const std::string& idNum) {
    auto rs = app::Connection().Open(
        "Select IsNull(IndexNumber,'') IndexNumber From Medicare..tbMedPatient Where IDNum = " + db::Quote(idNum));
    if (!rs.IsEOF()) strIndexNumber = rs.Fields("IndexNumber").Text();
}

std::string frmTransmittalReport::NewIndexNumber() {
    auto rs = app::Connection().Open("Medicare..Medic_GetIndexNumber " + db::QuoteDate(dpTransDate.Value()));
    return rs.IsEOF() ? std::string() : rs.Fields("IndexNumber").Text();
}

bool frmTransmittalReport::CheckRow() const {
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        if (flexMSHEntry.Cols() > 4 && !flexMSHEntry.TextMatrix(r, 4).empty()) return true;
    return false;
}

void frmTransmittalReport::CheckIDNum(const std::string&) {
    numericIdNum_ = false;
    nonNumericIdNum_ = false;
    for (int r = 1; r < flexMSHEntry.Rows(); ++r) {
        const std::string id = flexMSHEntry.TextMatrix(r, 1);
        if (id.empty()) continue;
        if (claims::IsAllDigitsNumber(id))
            numericIdNum_ = true;
        else
            nonNumericIdNum_ = true;
    }
}

} // namespace transmittal
