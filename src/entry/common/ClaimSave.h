#pragma once
// The claim-object hand-over and the savers of an entry window: the window into the claim object before
// its Save, the confinement record with the outside purchases, the consent columns, the footer remark,
// the statements that write what the claim object does not carry, and the save's write of all of them
// in one transaction. Templated on the window: it reads the window's controls by their names and the
// save's state (footerFailure_, dischargeAsked_, dischargeConfirmed_).
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/Version.h"
#include "claims/AdmissionNumber.h"
#include "claims/TransmittalCodes.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/MemberPanel.h"
#include "platform/db/Busy.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/DoctorPayments.h"
#include "platform/ui/Ui.h"

namespace entry::common {

bool Ticked(const ui::CheckBox& box);
const char* Flag(bool on);
// "1" / "0" / "2" as a check box's value is sent bare.
std::string BoxValue(const ui::CheckBox& box);
std::string WithoutDashes(const std::string& text);
// The date and time of two pickers as one value: the first one's date, the second one's time of day.
rt::DateTime DateWithTime(rt::DateTime date, rt::DateTime time);
// The date a doctor row carries in its "Date Performed" column; `none` when the cell is empty or blank.
rt::DateTime RowDate(const std::string& cell, rt::DateTime none);
bool StartsWithDigit(const std::string& text);

// The grid rows a generation gives the doctors the claim object carries; 0: the grid has no row for that
// item, which is then left as the claim object holds it.
struct ClaimDoctorRows {
    int physicians[2];
    int surgeons[5];
    int anesthesiologists[5];
};
// Four rows per rank: physician, surgeon, cardiologist, anesthesiologist (the cardiologists and the third
// and fourth physicians have savers of their own).
inline constexpr ClaimDoctorRows kRankDoctorRows{{1, 5}, {2, 6, 10, 14}, {4, 8, 12, 16}};
// Three rows per rank, five ranks: physician, surgeon, anesthesiologist (app::kThreeRolesLayout; the third
// to fifth physicians have their saver of their own).
inline constexpr ClaimDoctorRows kThreeRolesDoctorRows{{1, 4}, {2, 5, 8, 11, 14}, {3, 6, 9, 12, 15}};

// The doctors of the grid into the claim object's lists: a line the list has is updated, a missing one
// added. The name, TIN and accreditation come from the doctors' file by the code (none for a code it does
// not hold). One date stands for "no date" in every role: the empty date, which the grid shows as an empty
// cell. `physicianReadsDigitsOnly`: a physician line updated in place reads only a date cell that begins
// with a digit and otherwise keeps its date.
template <class Window>
void FillClaimDoctors(Window& w, suite::ClaimObject& claim, const ClaimDoctorRows& rows,
                      bool physicianReadsDigitsOnly) {
    suite::DoctorRecord& doctor = app::DoctorObject();
    const rt::DateTime emptyDate = rt::DateTime::EmptyDate();
    auto cell = [&w](int row, int col) -> const std::string& { return w.geDoctors.TextMatrix(row, col); };
    auto fee = [&](int row, int col) { return rt::AmountOrZero(cell(row, col)); };
    auto update = [&](suite::ClaimDoctor& item, int row, bool digitsOnly) {
        item.DoctorName = doctor.DoctorName;
        item.DoctorCode = cell(row, 1);
        item.ServicePerformed = cell(row, 6);
        if (!digitsOnly || rt::Trim(cell(row, 7)).empty() || StartsWithDigit(cell(row, 7)))
            item.DatePerformed = RowDate(cell(row, 7), emptyDate);
        // A surgeon's date reads as his operation date: both say what the grid shows.
        item.OperationDate = item.DatePerformed;
        item.ActualPF = rt::CCur(fee(row, 3));
        item.MedicarePF = rt::CCur(fee(row, 4));
        item.PatientPF = rt::CCur(fee(row, 5));
        item.DoctorTIN = doctor.DoctorTIN;
        item.AccreditationNo = doctor.AccreditationNo;
    };

    auto& physicians = claim.Doctors.Physicians;
    for (int k = 1; k <= 2; ++k) {
        const int row = rows.physicians[k - 1];
        doctor.LoadDoctor(rt::Trim(cell(row, 1)));
        if (physicians.Count() < k)
            physicians.Add(k, doctor.DoctorName, cell(row, 1), cell(row, 6), RowDate(cell(row, 7), emptyDate),
                           rt::CCur(fee(row, 3)), rt::CCur(fee(row, 4)), rt::CCur(fee(row, 5)), doctor.DoctorTIN,
                           doctor.AccreditationNo, "");
        else
            update(physicians.Item(k), row, physicianReadsDigitsOnly);
    }
    auto specialists = [&](suite::ClaimSpecialists& list, const int(&places)[5]) {
        for (int k = 1; k <= 5; ++k) {
            const int row = places[k - 1];
            // No row beyond the grid's ranks: and none after, as items follow one another.
            if (row == 0) break;
            doctor.LoadDoctor(rt::Trim(cell(row, 1)));
            if (list.Count() < k)
                list.Add(k, cell(row, 1), doctor.DoctorName, cell(row, 6), RowDate(cell(row, 7), emptyDate),
                         fee(row, 3), fee(row, 4), fee(row, 5), doctor.DoctorTIN, doctor.AccreditationNo, "");
            else
                update(list.Item(k), row, false);
        }
    };
    specialists(claim.Doctors.Surgeons, rows.surgeons);
    specialists(claim.Doctors.Anesthesiologists, rows.anesthesiologists);
}

// The member-type code the claim `idNum` stores ("0" for none, or no claim yet).
std::string StoredMemberType(const std::string& idNum);

// The member page into the claim's member: type, names, address, employer and birth date (the province
// box is left to the windows that store it). With no member type selected (the claim's type is not on the
// list) the claim keeps the type it has.
template <class Window> void CopyMemberBoxes(const Window& w, suite::ClaimMember& member) {
    member.MemberType = w.cmbType.ListIndex() >= 0 ? std::to_string(w.cmbType.ListIndex() + 1)
                                                   : StoredMemberType(w.IdNum());
    for (const auto& [field, box] : kMemberNameBoxes)
        member.*field = w.txtMember(box).Text();
    member.Employer.Number = w.txtEmplrNumber.Text();
    member.Employer.Name = w.txtMember(5).Text();
    member.Employer.Address = w.txtMember(6).Text();
    member.BirthDate = w.dtpBday.Value();
    member.BirthDateKnown = MemberBirthDateKnown(w);
}

// The diagnosis grid's rows 1.. into the claim's diagnoses, every row the grid has.
void CopyDiagnosisRows(const ui::EditGrid& grid, suite::ClaimDiagnoses& diagnoses);

// doctorRows: where the window's grid holds the doctors the claim object carries.
template <class Window> void LoadSaveInfo(Window& w, const ClaimDoctorRows& doctorRows = kRankDoctorRows) {
    suite::ClaimObject& claim = app::ClaimObject();

    claim.IDNumber = w.txtPatInfo(0).Text();
    claim.HospitalNumber = w.txtPatInfo(1).Text();
    claim.LastName = w.txtPatInfo(2).Text();
    claim.FirstName = w.txtPatInfo(8).Text();
    claim.MiddleName = w.txtPatInfo(9).Text();
    claim.Member.MemberNumber = w.txtMemNumber.Text();

    // Today's date that only stands in for a discharge not yet made is not stored unless confirmed.
    const bool unconfirmed = w.DischargeByDefault() && !w.dischargeConfirmed_;
    // Each date with the time its own picker shows: what the clerk sees (and may have changed) is stored,
    // at every hospital.
    w.dtpAdm.Value(DateWithTime(w.dtpAdm.Value(), w.dpAdmTime.Value()));
    w.dtpDcr.Value(DateWithTime(w.dtpDcr.Value(), w.dpDcrTime.Value()));

    if (rt::IsNumeric(claim.IDNumber)) {
        claim.DischargeDate = unconfirmed ? std::string() : rt::GeneralDate(w.dtpDcr.Value());
        claim.AdmissionDate = w.dtpAdm.Value();
    } else {
        claim.AdmissionDate = DateWithTime(w.dtpAdm.Value(), w.dpAdmTime.Value());
        claim.DischargeDate =
            rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy") + " " + rt::Format(w.dpDcrTime.Value(), "hh:mm:ss");
    }

    claim.Relationship = w.GetRelationship();
    claim.Condition = w.GetCondition();
    claim.CaseType = w.GetCase();
    claim.PTB = w.GetPTB();
    claim.Sex = w.GetSex();
    const std::string age = w.txtPatInfo(7).Text();
    claim.Age = (age.find('D') != std::string::npos || age.find('M') != std::string::npos) ? "0" : age;
    claim.UserStamp.User.UserID = app::EmployeeCode();
    claim.Street = w.txtPatInfo(3).Text();
    claim.Barangay = w.txtPatInfo(4).Text();
    claim.ZipCode = w.txtPatInfo(5).Text();
    // The province shown is the one the zip code brought: without it a new claim, or one whose zip code
    // changed, would store the province the claim object last held.
    claim.Province = w.txtPatInfo(6).Text();
    claim.History.AdmittingDiagnosis = rt::Trim(w.txtAdmDx.Text());

    CopyMemberBoxes(w, claim.Member);
    claim.Member.Province = w.txtMember(4).Text();

    CopyDiagnosisRows(w.geDx, claim.History.Diagnoses);

    auto amount = [&w](int row, int col) {
        return rt::CCur(rt::AmountOrZero(w.geCharges.TextMatrix(row, col)));
    };
    suite::ClaimCharges& ch = claim.Amounts.Charges;
    ch.HospitalClaimRoomBoard = amount(1, 2);
    ch.HospitalClaimDrug = amount(2, 2);
    ch.HospitalClaimOthers = amount(3, 2);
    ch.HospitalClaimOR = amount(4, 2);
    ch.HospitalClaimOutside = amount(5, 2);
    ch.PatientClaimRoomBoard = amount(1, 3);
    ch.PatientClaimDrug = amount(2, 3);
    ch.PatientClaimOthers = amount(3, 3);
    ch.PatientClaimOR = amount(4, 3);
    ch.PatientClaimOutside = amount(5, 3);
    ch.ActualRoomBoard = amount(1, 1);
    ch.ActualDrug = amount(2, 1);
    ch.ActualOthers = amount(3, 1);
    ch.ActualOR = amount(4, 1);
    ch.ActualOutside = amount(5, 1);

    FillClaimDoctors(w, claim, doctorRows, true);

    // The computation's case type stays unless the clerk changed it here: amounts computed for it stand
    // beside it.
    if (w.caseAtOpening_.Writes(w.GetCase()))
        app::Connection().Execute("Update Medicare..tbMedActual set CaseType = " + db::Quote(w.GetCase()) +
                                  " Where IdNum = " + db::Quote(w.IdNum()));
}

// The claim's computation row, which holds the payers, the outside purchases, the case type and the
// add-on codes the entry writes: a claim entered before it is computed has none yet, and an update of a
// row that is not there would drop them without a word. The row starts with no clerk's name on it: it is
// nobody's computation until one is saved.
template <class Window> void EnsureComputationRow(Window& w) {
    const std::string admission = rt::Trim(w.txtPatInfo(0).Text());
    db::Connection& c = app::Connection();
    if (!c.Open("Select IDNum from Medicare..tbMedActual where IDNum = " + db::Quote(admission)).IsEOF()) return;
    c.Execute("Insert into Medicare..tbMedActual (IDNum, HospNum) values (" + db::Quote(admission) + ", " +
              db::Quote(rt::Trim(w.txtPatInfo(1).Text())) + ")");
}

template <class Window> void SaveConfinementInfo(Window& w) {
    auto payers = [](const ui::ControlArray<ui::CheckBox>& boxes) {
        return std::string(Ticked(boxes(0)) ? "M" : "A") + (Ticked(boxes(1)) ? "H" : "B") +
               (Ticked(boxes(2)) ? "O" : "C");
    };
    const std::string paidBy = payers(w.optPaidBy);
    const std::string docPaidBy = payers(w.optDocPaidBy);

    if (w.txtTotalDrugs.Text().empty()) w.txtTotalDrugs.Text(PurchaseAmount(0));
    if (w.txtTotalLab.Text().empty()) w.txtTotalLab.Text(PurchaseAmount(0));
    // A box that holds no amount stops the write before its first statement (and the save with it):
    // storing 0 for it would lose what the clerk meant.
    auto amount = [](const ui::TextBox& box, const char* field) {
        const std::optional<double> v = rt::ReadAmount(box.Text());
        if (!v) throw std::runtime_error(std::string(field) + ": \"" + box.Text() + "\" is not an amount.");
        return *v;
    };
    const double drugs =
        amount(w.txtTotalDrugs, "Total cost of purchase/s for drugs/medicines and/or medical supplies");
    const double lab = amount(w.txtTotalLab, "Total cost of diagnostic/laboratory examinations paid for");

    // What the options show, and nothing else: none chosen stores none.
    const char* disposition = "";
    static const char* const kDisposition[] = {"I", "R", "H", "A", "E", "T"};
    for (int i = 0; i < 6; ++i)
        if (w.optDisposition(i).Value()) {
            disposition = kDisposition[i];
            break;
        }
    const std::string tbDots = w.optTBDots(0).Value() ? "I" : w.optTBDots(1).Value() ? "M" : "";
    const std::string newbornPackage = std::string(Ticked(w.chkNewbornCP(0)) ? "E" : "A") +
                                       (Ticked(w.chkNewbornCP(1)) ? "N" : "B") +
                                       (Ticked(w.chkNewbornCP(2)) ? "H" : "C");

    // A typed pre-authorization date that is no date stops the write as an amount does; empty is none.
    std::string preAuthDate = rt::Trim(w.txtZBPPreAuthDate.Text());
    if (!preAuthDate.empty()) {
        const auto d = rt::DateTime::ParseText(preAuthDate);
        if (!d || d->IsEmptyDate())
            throw std::runtime_error("Z-Benefit Pre-Authorization Date: \"" + preAuthDate + "\" is not a date.");
        preAuthDate = rt::UsDate(*d);
    }

    // Every argument between quotes, as text; texts as they stand in their boxes.
    std::string args;
    auto arg = [&args](const std::string& value) {
        if (!args.empty()) args += ", ";
        args += db::Quote(value);
    };
    // A picker left empty stores no date.
    auto date = [](const ui::DatePicker& picker) {
        return picker.IsBlank() ? std::string() : rt::UsDate(picker.Value());
    };

    // The record is keyed as every reader looks it up: the admission number without surrounding blanks.
    const std::string admission = rt::Trim(w.txtPatInfo(0).Text());
    arg(admission);
    arg(Flag(w.optReferred(0).Value()));
    arg(w.txtReferringHCI.Text());
    arg(w.txtReferringHCIAddress.Text());
    arg(w.txtReferralReason.Text());
    arg(disposition);
    arg(w.optAccomodation(0).Value() ? "P" : "N");
    for (int i = 0; i <= 7; ++i)
        arg(Flag(Ticked(w.chkProcedure(i))));
    for (int i = 0; i <= 7; ++i)
        arg(w.txtProcedures(i).Text());
    arg(w.txtZBenefit.Text());
    for (int i = 0; i <= 4; ++i)
        arg(date(w.dpABPackage(i)));
    for (int i = 0; i <= 3; ++i)
        arg(date(w.dpMCPPackage(i)));
    for (int i = 0; i <= 8; ++i)
        arg(Flag(Ticked(w.chkEssentialNBCare(i))));
    arg(tbDots);
    arg(newbornPackage);
    arg(w.txtLaboratoryNumber.Text());
    arg(date(w.dpLMP));
    arg(w.txtCataract(0).Text());
    arg(w.txtCataract(1).Text());
    arg(date(w.dtpCataractExpiryDate(0)));
    arg(w.txtCataract(2).Text());
    arg(date(w.dtpCataractExpiryDate(1)));
    arg(w.txtFilterCardNo.Text());
    arg(w.txtProcedures(8).Text());
    arg(Flag(Ticked(w.chkProcedure(8))));
    arg(w.txtReferredIHCPAccreCode.Text());
    arg(w.txtNTPCardNo.Text());
    arg(w.txtReferredHCIName.Text());
    arg(w.txtReferralIHCPAccreCode.Text());
    arg(preAuthDate);

    // The record and its outside purchases go as one unit, on their own as well as within the save.
    db::Connection& c = app::Connection();
    db::Transaction transaction(c);
    const std::string id = db::Quote(admission);
    c.Execute("Medicare..Medic_SaveConfinementInfo " + args + " ");
    EnsureComputationRow(w);
    c.Execute("Update Medicare..tbMedActual set PaidBy = " + db::Quote(paidBy) + ", DocPaidBy = " +
              db::Quote(docPaidBy) + ", DrugsOutside = " + db::Quote(rt::PlainNumber(drugs)) +
              ", LabOutside = " + db::Quote(rt::PlainNumber(lab)) + " where idnum = " + id);
    c.Execute(std::string("Update Medicare..tbMedConfinementInfo set isNewBornCareHearingTest = ") +
              db::Quote(Flag(Ticked(w.chkNewBornHearingTest))) + " where idnum = " + id);
    c.Execute("Update Medicare..tbMedConfinementInfo set MCP = " + db::Quote(rt::Trim(w.txtMCP.Text())) +
              " where idnum = " + id);
    transaction.Commit();
}

template <class Window> void SaveConsentInfo(Window& w) {
    try {
        std::string relationship;
        static const char* const kRelationship[] = {"S", "C", "P", "I", "O"};
        for (int i = 0; i < 5; ++i)
            if (w.optRepresentativeRel(i).Value()) relationship = kRelationship[i];
        std::string reason;
        if (w.optResonForSigning(0).Value()) reason = "I";
        if (w.optResonForSigning(1).Value()) reason = "O";
        std::string thumbmark;
        if (w.optThumbMark(0).Value()) thumbmark = "P";
        if (w.optThumbMark(1).Value()) thumbmark = "R";

        app::Connection().Execute(
            "UPDATE Medicare..tbMedPatient SET AprDateSigned = " +
            db::QuoteDate(w.dtpConsentDateSigned.Value()) + ", AprRelCode = " + db::Quote(relationship) +
            ", AprRelDesc = " + db::Quote(w.txtRelationshipDescription.Text()) + ", AprReasonCode = " +
            db::Quote(reason) + ", AprReasonDesc = " + db::Quote(w.txtReasonforSigning.Text()) +
            ", AprThumbmarkedBy = " + db::Quote(thumbmark) + " WHERE IdNum = " + db::Quote(w.IdNum()));
    } catch (const std::exception& e) {
        // Within the save the failure is the save's: it rolls everything back and tells the clerk once the
        // write lock is let go. No dialog while the transaction holds the lock. A lost connection has taken the
        // transaction with it, and is the save's failure all the same: told once, by the save.
        if (app::Connection().InTransaction() || db::IsConnectionFailure(e)) throw;
        ui::MsgBox(e.what(), ui::vbCritical);
    }
}

template <class Window> std::string GetFooterRemarks(Window& w, const std::string& idNum) {
    db::Recordset rs =
        app::Connection().Open("Medicare..Medic_SearchFooterRemarks " + db::Quote(rt::Trim(idNum)));
    if (rs.RecordCount() > 0) return rs.Fields("FooterRemarks").Text();
    return "";
}

template <class Window> void ReportFooterFailure(Window& w) {
    if (w.footerFailure_.empty()) return;
    const std::string text = std::move(w.footerFailure_);
    w.footerFailure_.clear();
    ui::MsgBox(text, ui::vbCritical, "Error");
}

// Within a save, a remark that cannot be stored fails the save as a whole (the clerk would otherwise be
// told the claim was saved while its remark was lost); the message keeps its own text and waits until the
// transaction is over. On its own, the failure is reported at once.
template <class Window>
void SaveFooterRemarks(Window& w, const std::string& idNum, const std::string& remark) {
    try {
        app::Connection().Execute("Medicare..Medic_SaveFooterRemarks " + db::Quote(rt::Trim(idNum)) + ", " +
                                  db::Quote(rt::Trim(remark)));
    } catch (const std::exception& e) {
        // A lost connection (which has taken any transaction with it) is the save's failure, told once as
        // such: no word of the remark, and the save does not go on to its next statement.
        if (db::IsConnectionFailure(e)) throw;
        w.footerFailure_ = std::string("Error occured while saving Footer remarks. ") + e.what();
        if (app::Connection().InTransaction()) throw;
        w.ReportFooterFailure();
    }
}

// A save or print that failed and rolled back: the footer remark's own message when the remark failed it,
// else the failure as the engine or the check gave it.
template <class Window> void ReportWriteFailure(Window& w, const std::exception& e) {
    // A window that writes a footer remark has its own word for that remark's failure.
    if constexpr (requires { w.footerFailure_; }) {
        if (!w.footerFailure_.empty()) {
            w.ReportFooterFailure();
            return;
        }
    }
    ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
}

// The "Tag Refiled" mark, for a claim on no transmittal: a claim on one keeps the transmittal's mark, also
// when it was put on one after the window read it.
template <class Window> void WriteRefiledMark(Window& w) {
    app::Connection().Execute("Update Medicare..tbMedPatient set TagRefiled = " + BoxValue(w.chkrefile) +
                              " where IDNum = " + db::Quote(rt::Trim(w.IdNum())) + " and not " +
                              claims::OnTransmittalCondition());
}

// The statements the save and the print both send, back to back and in this order: the case-rate add-on
// codes, the Form 1 member number, the refile, return-to-hospital and denial tags, and the date of death.
template <class Window> void WriteCodesTagsAndDeath(Window& w) {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string id = db::Quote(rt::Trim(w.IdNum()));
    const std::string hosp = db::Quote(rt::Trim(w.txtPatInfo(1).Text()));
    const std::string member = db::Quote(rt::Trim(w.txtMemNumber.Text()));
    const std::string emp = db::Quote(app::EmployeeCode());
    const std::string where = " where IDNum = " + id;

    const std::string addOns = "FirstICDRVSAddOn = " + db::Quote(rt::Trim(w.txtICDFirstAdd.Text())) +
                               ", SecondICDRVSAddOn = " + db::Quote(rt::Trim(w.txtICDSeconAdd.Text()));
    c.Execute("Update Medicare..tbMedActual set " + addOns + where);
    c.Execute("Update Medicare..tbMedPatient set " + addOns + where);
    c.Execute("Update Medicare..tbMedForm1 set MemberNumber = " + member + "  where idnum = " + id);

    WriteRefiledMark(w);
    // A claim newly ticked as returned waits to be refiled.
    c.Execute("Update Medicare..tbMedPatient set RTHWaiting = case when isnull(istagrth, 0) = 0 and " +
              BoxValue(w.chkRTH) + " = 1 then 1 else RTHWaiting end, istagrth = " + BoxValue(w.chkRTH) +
              " where IDNum = " + id);
    c.Execute("Update Medicare..tbMedPatient set RTHRemarks = " +
              db::Quote(rt::Trim(w.txtRTHRemarks.Text())) + where);
    c.Execute("Update Medicare..tbMedPatient set RTHDate = " +
              db::QuoteDate(Ticked(w.chkRTH) ? w.dptRTH.Value() : rt::DateTime::EmptyDate()) + where);
    const bool denied = Ticked(w.chkDenied);
    c.Execute(std::string("Update Medicare..tbMedpatient set PaymentDenied  = '") + Flag(denied) +
              "',ReasonDenied = " + db::Quote(rt::Trim(w.txtReasonForDenial.Text())) + ",DateDenied = " +
              db::QuoteDate(denied ? w.dptDenied.Value() : rt::DateTime::EmptyDate()) + where);
    if (denied) {
        app::OthersTaggingChanged(c, w.IdNum(), app::EmployeeCode());
        c.Execute("Medicare..Medic_ReSlashing " + id + "," + emp);
        // The charges are tagged afresh: a computation that read the earlier tagging may not save over it.
        db::RecordStamps::CountUp(c, db::StampedRecord::ChargeTagging(w.IdNum(), app::EmployeeCode()));
    }

    // A date of death only for a patient who died: the frame shows for the disposition Expired (or, where
    // every claim shows it, a death certificate on file); for a living patient it holds only a default.
    if (w.frmDeathInfo.Visible())
        c.Execute("Medicare..Medic_Save_DeathInfo " + hosp + "," + db::Quote(s.DeathDateTime));
}

// The waiver's remark and official receipt on the claim row, as the waiver frame holds them.
template <class Window> void WriteWaiver(Window& w) {
    db::Connection& c = app::Connection();
    const std::string where = " where IDNum = " + db::Quote(rt::Trim(w.IdNum()));
    c.Execute("Update Medicare..tbMedPatient set WaiverRamarks = " +
              db::Quote(rt::Trim(w.txtMember(9).Text())) + where);
    c.Execute("Update Medicare..tbMedPatient set WaiverORnumber = " +
              db::Quote(rt::Trim(w.txtWaiverORNumber.Text())) + where);
    // The amount as a plain number ("10,750.50" as 10750.5): the column holds money, not the box's text.
    const std::string amount = rt::Trim(w.txtWaiverORAmount.Text());
    const auto value = rt::ReadAmount(amount);
    c.Execute("Update Medicare..tbMedPatient set WaiverORAmount = " +
              db::Quote(value && !amount.empty() ? rt::PlainNumber(*value) : amount) + where);
}

// A direct filer's waiver remark and official receipt.
template <class Window> void WriteDirectFilerWaiver(Window& w) {
    if (!claims::IsDirectFilerNumber(w.IdNum())) return;
    WriteWaiver(w);
}

// ---- Single columns the claim object does not carry, as every Claim Form 2 window writes them -----------

// The quality objective's record of the clerk's work on the claim, at the hospitals that track it.
template <class Window> void WriteQualityObjective(Window& w) {
    if (!app::profile::TracksQualityObjective()) return;
    app::Connection().Execute("Medicare..sp_Medic_UpdateQualityObjective " + db::Quote(w.IdNum()) + "," +
                              db::Quote(app::GetUserName(app::EmployeeCode())) + ", '3', " +
                              db::Quote(rt::Trim(w.txtMemNumber.Text())) + "," + db::Quote(app::EmployeeCode()));
}

// The cash-medicines mark, at the hospitals that allow cash medicines.
template <class Window> void WriteCashMeds(Window& w) {
    if (!app::Shared().isAllowCashMeds) return;
    app::Connection().Execute(std::string("Update Medicare..tbMedPatient set isCashMeds = ") +
                              Flag(Ticked(w.chkCashMeds)) + " where IDNum = " + db::Quote(w.IdNum()));
}

// The illness code and the relative value scale.
template <class Window> void WriteIllnessCodeAndRVS(Window& w) {
    app::Connection().Execute(
        "Update Medicare..tbMedPatient set IllnessCode = " + db::Quote(rt::Trim(w.txtIllnessCode.Text())) +
        ", RVS = " + db::Quote(rt::Trim(w.txtRVS.Text())) + " where IDNum = " + db::Quote(w.IdNum()));
}

// The SSS transmittal category chosen, at the hospitals that record it.
template <class Window> void WriteTransmittalCategory(Window& w) {
    if (app::profile::RecordsTransmittalCategory()) w.UpdateTransmittalCategory(w.IdNum());
}

// The writes after the claim object and the savers, in the order the claim's other readers expect them.
template <class Window>
void RunSaveStatements(Window& w, const std::string& rightEar, const std::string& leftEar) {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string idRaw = db::Quote(w.IdNum()); // sent untrimmed by a few statements
    const std::string id = db::Quote(rt::Trim(w.IdNum()));
    const std::string hosp = db::Quote(rt::Trim(w.txtPatInfo(1).Text()));
    const std::string memberNumber = rt::Trim(w.txtMemNumber.Text());
    const std::string member = db::Quote(memberNumber);
    const std::string memberNoDashes = db::Quote(WithoutDashes(memberNumber));
    const std::string emp = db::Quote(app::EmployeeCode());
    const std::string where = " where IDNum = " + id;

    WriteQualityObjective(w);
    WriteCashMeds(w);
    // The member's sex only as the clerk or the member record chose it: with neither option selected the
    // record keeps what it holds.
    if (w.optPat(0).Value() || w.optPat(1).Value())
        c.Execute("Medicare..Medic_UpdateMemberSex  " + member + "," +
                  db::Quote(w.optPat(0).Value() ? "M" : "F"));
    c.Execute("Update Patient_Data..tbmaster set Own_PHICMemberNumber = " +
              db::Quote(WithoutDashes(rt::Trim(w.txtPatInfo(10).Text()))) + " where hospnum = " + hosp);

    const std::string admission = rt::Trim(w.txtPatInfo(0).Text());
    c.Execute(std::string(rt::IsNumeric(admission)
                              ? "Update Patient_Data..tbpatient set Used_PHICMemberNumber = "
                              : "Update Patient_Data..tboutpatient set Used_PHICMemberNumber = ") +
              memberNoDashes + " where IDNum = " + db::Quote(admission));

    WriteIllnessCodeAndRVS(w);
    c.Execute("Update Medicare..tbMedPatient set FirstICDRVS = " + db::Quote(rt::Trim(w.txtICDFirst.Text())) +
              ", SecondICDRVS = " + db::Quote(rt::Trim(w.txtICDSecond.Text())) + " where IDNum = " + idRaw);
    WriteCodesTagsAndDeath(w);
    WriteDirectFilerWaiver(w);
    if (s.IsAllowEditPatientDays)
        c.Execute("Update Medicare..tbMedPatient set PatientDays = " + db::Quote(rt::Trim(w.txtDays.Text())) +
                  where);
    if (Ticked(w.chkHemoDiagnosis))
        c.Execute("Medicare..Medic_SaveHemoDiagnosis " + hosp + "," + db::Quote(rt::Trim(w.txtAdmDx.Text())));
    WriteTransmittalCategory(w);

    c.Execute("Update Medicare..tbMedConfinementInfo  set NewbornHearingScreeningRegistryCardNo = " +
              db::Quote(rt::Trim(w.txtNHSRegCardNo.Text())) +
              ",  NewbornHearingScreeningTestRightEar = " + db::Quote(rightEar) +
              ",  NewbornHearingScreeningTestLeftEar = " + db::Quote(leftEar) + "  where IDNum = " + id);

    // The audit rows: written on every save, changed or not.
    c.Execute("Insert Into Medicare..tbMedLogs  (UserID,Remarks,LoginPeriod, idnum)  Values (" + emp +
              ",  'Data Entry/CF2: Save ' + " + id + " + ' Data', getDate(), " + id + ")");
    const std::string infoUpdate = "INSERT INTO Patient_Data..tbAdmPatientInfoUpdate  (Hospnum, IDNum, "
                                   "TransDate , UserID, Remarks, Module, "
                                   "Version)  Values(" +
                                   hosp + ", " + id + ", GETDATE(), " + emp + " , ";
    const std::string version = db::Quote(app::ProgramVersion());
    c.Execute(infoUpdate + "'Update Own_PHICMemberNumber: ' + " +
              db::Quote(WithoutDashes(w.txtPatInfo(10).Text())) + ", 'PhilHealth', " + version + " )");
    c.Execute(infoUpdate + "'Update Used_PHICMemberNumber: ' + " + memberNoDashes + ", 'PhilHealth', " +
              version + " )");
    const std::string logHead =
        "Insert Into Medicare..tbMedLogs  (UserID,Remarks,LoginPeriod, Idnum)  Values (" + emp +
        ",  'Data Entry: Updated ' + " + id + " + ";
    c.Execute(logHead + "'Update AdmDiagnosis: ' + " + db::Quote(rt::Trim(w.txtAdmDx.Text())) +
              " , getDate(), " + id + ")");
    c.Execute(logHead + "'Update AdmPHICType: ' + " + db::Quote(rt::Trim(w.txtMedDescription.Text())) +
              " + ', Update PHICType: ' + " + db::Quote(rt::Trim(w.cmbType.Text())) + " , getDate(), " + id +
              ")");
}

// Every write of the claim, in one transaction: the save's, and the print's before its form (the print
// adds its own statements through `also`, inside the same transaction), so that whatever the clerk typed
// is stored whichever button wrote it.
template <class Window, class Also> void WriteClaim(Window& w, Also&& also) {
    app::SharedState& s = app::Shared();
    ui::SetMousePointer(ui::vbHourglass);
    w.lblStatus.Caption("Saving Entries...");

    const std::string rightEar =
        w.HearingCode(w.chkNHSTRightEarP.Value(), w.chkNHSTRightEarR.Value(), w.chkNHSTRightEarNP.Value());
    const std::string leftEar =
        w.HearingCode(w.chkNHSTLeftEarP.Value(), w.chkNHSTLeftEarR.Value(), w.chkNHSTLeftEarNP.Value());

    db::Transaction transaction(app::Connection());
    EnsureComputationRow(w);
    w.LoadSaveInfo();
    // The doctors' rows are rewritten slot by slot: what each doctor was paid goes back to him after.
    suite::DoctorPayments payments;
    payments.Take(app::Connection(), w.IdNum());
    s.ClassMedicareObject->Save();
    w.SaveDiagnosis();
    w.SavePhysician();
    w.SaveCardiologist();
    payments.Restore(app::Connection());
    w.SaveConfinementInfo();
    w.SaveConsentInfo();
    s.DeathDateTime = rt::Format(w.dptDateDeath.Value(), "mm/dd/yyyy") + " " +
                      rt::Format(w.dptTimeDeath.Value(), "hh:mm AM/PM");
    w.lblStatus.Caption("");
    w.SaveFooterRemarks(rt::Trim(w.IdNum()), rt::Trim(w.txtFooter.Text()));
    RunSaveStatements(w, rightEar, leftEar);
    also();
    app::ClaimSaved(w.IdNum());
    transaction.Commit();
}

template <class Window> void WriteClaim(Window& w) {
    WriteClaim(w, [] {});
}

// Every write of a claim of the middle and first-period windows, in one transaction: the claim object,
// the diagnoses and doctors it does not carry (each doctor keeps what he was paid), the footer remark, then
// the window's own columns (`columns`). A failure rolls all back and reaches the caller.
template <class Window, class Columns> void WriteEntryClaim(Window& w, Columns&& columns) {
    ui::SetMousePointer(ui::vbHourglass);
    w.lblStatus.Caption("Saving Entries...");

    db::Transaction transaction(app::Connection());
    // The case type is a column of the computation row: a claim not computed yet gets one, or its update
    // would be dropped without a word.
    EnsureComputationRow(w);
    w.LoadSaveInfo();
    // The doctors' rows are rewritten slot by slot: what each doctor was paid goes back to him after.
    suite::DoctorPayments payments;
    payments.Take(app::Connection(), w.IdNum());
    app::Shared().ClassMedicareObject->Save();
    w.SaveDiagnosis();
    w.SavePhysician();
    if constexpr (requires { w.SaveCardiologist(); }) w.SaveCardiologist();
    payments.Restore(app::Connection());
    w.lblStatus.Caption("");
    w.SaveFooterRemarks(rt::Trim(w.IdNum()), rt::Trim(w.txtFooter.Text()));
    columns();
    app::ClaimSaved(w.IdNum());
    transaction.Commit();
}

template <class Window> bool DischargeAfterAdmission(Window& w) {
    if (w.dtpDcr.Value().DatePart() >= w.dtpAdm.Value().DatePart()) return true;
    ui::MsgBox("Date Discharged (" + rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy") +
                   ") is before Date Admitted (" + rt::Format(w.dtpAdm.Value(), "mm/dd/yyyy") + ").",
               ui::vbInformation, "MESSAGE");
    return false;
}

template <class Window> void ConfirmDefaultDischarge(Window& w) {
    if (!w.DischargeByDefault() || w.dischargeAsked_) return;
    w.dischargeAsked_ = true;
    w.dischargeConfirmed_ =
        ui::MsgBox("The patient has no discharge date yet. Save " +
                       rt::Format(w.dtpDcr.Value(), "mm/dd/yyyy") + " as the date discharged?",
                   ui::vbYesNo | ui::vbQuestion, "Medicare") == ui::vbYes;
}

} // namespace entry::common
