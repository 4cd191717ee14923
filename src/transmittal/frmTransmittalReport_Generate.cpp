// Generating a transmittal from the list: the claims are recorded on it, numbered and handed to the
// letter in one transaction, so that a failure leaves no claim half-transmitted and no number used; the
// whole list is read and written at once, in the same few statements for 3 claims as for 999. The letter is
// printed after the commit (no window waits on the clerk while the transaction is open). The tentative
// letter prints the same letter from the list alone: it records nothing on the claims.
#include <map>
#include <set>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "print/HandOver.h"
#include "print/frmView.h"
#include "transmittal/TakeOff.h"
#include "transmittal/WindowHelpers.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmTransmittalReport.h"

namespace transmittal {

namespace profile = app::profile;

namespace {

constexpr const char* kNoEntries = "There are not entries.";
constexpr const char* kNotMatching = "Data entered does not match";

// Counts the listed claims of the letter's kind: every claim, the in-patients or the out-patients.
int LetterCount(int view, const std::vector<std::string>& ids) {
    int n = 0;
    for (const std::string& id : ids) {
        const bool inPatient = claims::IsAllDigitsNumber(id);
        if (view == 0 || (view == 1 && inPatient) || (view == 2 && !inPatient)) ++n;
    }
    return view <= 2 ? n : 0;
}

// The user's letter of the day, refiled or not, and view code: the listed claims after it. The recording
// procedure takes the same head with the batch letter.
std::string ListArguments(const std::string& user, const std::string& date, bool refiled, int view) {
    return db::Quote(user) + "," + db::Quote(date) + "," + (refiled ? "True" : "False") + "," +
           rt::PlainNumber(view);
}
std::string ClaimArguments(const std::vector<std::string>& ids) {
    return ids.empty() ? std::string() : "," + db::QuoteList(ids);
}

} // namespace

std::vector<std::string> frmTransmittalReport::ListedClaims() const {
    std::vector<std::string> ids;
    for (int r = 1; r < flexMSHEntry.Rows(); ++r) {
        std::string id = rt::Trim(flexMSHEntry.TextMatrix(r, 1));
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

// The in-patient view takes in-patients only, the out-patient view out-patients only.
bool frmTransmittalReport::ListMatchesView() {
    if (optAll(1).Value()) {
        CheckIDNum("1");
        if (nonNumericIdNum_) return false;
    } else if (optAll(2).Value()) {
        CheckIDNum("2");
        if (numericIdNum_) return false;
    }
    return true;
}

void frmTransmittalReport::cmdGenerate_Click() {
    if (!ListMatchesView()) {
        ui::MsgBox(kNotMatching, ui::vbOKOnly);
        return;
    }
    const std::vector<std::string> ids = ListedClaims();
    // An empty list takes no number: a number is given only to a transmittal that has claims.
    if (ids.empty()) {
        ui::MsgBox(kNoEntries, ui::vbInformation, "MESSAGE");
        Flags().TransmittalTransType = ViewTransmitted;
        optTransType_Click(ViewTransmitted);
        return;
    }
    const bool all = chkAllMedType.Value() == ui::vbChecked;
    const bool refiled = chkRefiled.Value() == ui::vbChecked;
    const std::string user = app::EmployeeCode();
    const std::string date = rt::UsDate(dpTransDate.Value());
    const int view = ViewCode();
    const std::string batch = BatchLetter();
    const auto& s = app::Shared();

    // With every member type nothing is recorded or numbered: the claims only go to the letter.
    enum class Numbering { None, New, Regenerate };
    Numbering numbering = Numbering::None;
    if (!all) {
        if (strListMode == "NEW")
            numbering = Numbering::New;
        else if (CheckRow())
            numbering = Numbering::Regenerate;
        else if (ui::MsgBox("Do you want to create Transmittal Number?", ui::vbYesNo) == ui::vbYes)
            numbering = Numbering::New;
    }

    if (!profile::ListsTransmittalsByCaseType() && s.MedicareTypeList) s.MedicareTypeList->LoadType(MemberTypeCode());
    app::ClaimObject().PrepareTransmittal(user, date);

    const std::string numberColumn = refiled ? "RefiledNum" : "TransmittalNum";
    const std::string listed = "(" + db::QuoteList(ids) + ")";
    std::string number;
    db::Connection& c = app::Connection();
    ui::SetMousePointer(ui::vbHourglass);
    for (ui::Control* b : std::initializer_list<ui::Control*>{&cmdGenerate, &cmdGenerateNew, &cmdReprint, &cmdClose})
        b->Enabled(false);
    auto restore = [&] {
        for (ui::Control* b :
             std::initializer_list<ui::Control*>{&cmdGenerate, &cmdGenerateNew, &cmdReprint, &cmdClose})
            b->Enabled(true);
        ui::SetMousePointer(ui::vbDefault);
        Status("");
    };
    Status("Generating transmittal: " + std::to_string(ids.size()) + " claims");
    // The claims of the list are read, checked and written together, in a few statements for the whole
    // list however long it is.
    const std::string args = ListArguments(user, date, refiled, view);
    const std::string claimArgs = ClaimArguments(ids);
    try {
        db::Transaction t(c);
        strFoundTransmittalNum.clear();
        std::string keptIndex; // the index number of a claim already on this transmittal
        if (!all) {
            // What the listed claims hold now, by admission number as the tables compare it.
            struct Stored {
                std::string number, day, index;
                bool onTransmittal = false;
            };
            std::map<std::string, Stored> stored;
            const std::string dateColumn = refiled ? "RefiledDate" : "TransDate";
            const std::string tagColumn = refiled ? "TagRefiled" : "TagTransmittal";
            // A claim denied or returned and not refiled since is not on its earlier refiled transmittal any
            // more: it waits to be refiled again.
            const std::string waits = refiled ? " and not " + claims::ReadyForRefilingCondition() : std::string();
            for (auto rs = c.Open("Select IDNum, isnull(" + numberColumn + ",'') Number, convert(varchar(10), " +
                                  dateColumn + ", 101) Day, isnull(IndexNumber,'') IndexNumber, case when isnull(" +
                                  tagColumn + ",0) = 1 and " + dateColumn + " is not null" + waits +
                                  " then 1 else 0 end OnTransmittal from Medicare..tbMedPatient where "
                                  "IDNum in " + listed);
                 !rs.IsEOF(); rs.MoveNext())
                stored[rt::UCase(rt::Trim(rs.Fields("IDNum").Text()))] =
                    Stored{rt::Trim(rs.Fields("Number").Text()), rs.Fields("Day").Text(),
                           rt::Trim(rs.Fields("IndexNumber").Text()), rs.Fields("OnTransmittal").ToDouble() == 1};
            auto storedOf = [&](const std::string& id) -> const Stored* {
                const auto at = stored.find(rt::UCase(id));
                return at == stored.end() ? nullptr : &at->second;
            };
            // Regenerating keeps the batch's number: the first listed claim that carries one gives it; the
            // claims without one take it.
            if (numbering == Numbering::Regenerate) {
                for (const std::string& id : ids)
                    if (const Stored* st = storedOf(id); st && !st->number.empty()) {
                        strFoundTransmittalNum = st->number;
                        break;
                    }
                number = strFoundTransmittalNum;
            }
            // A listed claim put on a transmittal (or saved) on another workstation since this list was read
            // refuses the whole generation.
            stamps_.Saved(c, TransmittalClaims(ids));
            // Claims put on another transmittal since this list was read (by another clerk, or on another
            // workstation) are not moved onto this one: another day, or a number other than this run's. A
            // claim read from the day's transmittals shows the number it had then (hidden column 4).
            std::map<std::string, std::string> listedNumbers;
            if (numbering != Numbering::New && flexMSHEntry.Cols() > 4)
                for (int r = 1; r < flexMSHEntry.Rows(); ++r)
                    listedNumbers.emplace(rt::Trim(flexMSHEntry.TextMatrix(r, 1)),
                                          rt::Trim(flexMSHEntry.TextMatrix(r, 4)));
            std::string taken;
            for (const std::string& id : ids) {
                const Stored* st = storedOf(id);
                if (!st || !st->onTransmittal) continue;
                const auto shown = listedNumbers.find(id);
                const std::string listedNumber = shown == listedNumbers.end() ? std::string() : shown->second;
                const bool otherDay = st->day != date;
                const bool otherNumber = !st->number.empty() && st->number != listedNumber;
                if (otherDay || otherNumber)
                    taken += (taken.empty() ? "" : ", ") + id;
                else if (keptIndex.empty())
                    keptIndex = st->index;
            }
            if (!taken.empty())
                throw db::Error("These claims are already on a transmittal: " + taken + ".", {});
        }
        if (numbering == Numbering::New) number = rt::Trim(TransNumber());
        // Each transmittal has an index number of its own. Generated again, it keeps the number its claims
        // already on it carry; otherwise the day's next number is drawn here, inside the transaction, from
        // the numbers stored: neither a later batch of this opening nor another workstation draws it again.
        strIndexNumber.clear();
        if (!all && s.IsAllowIndexNumber) strIndexNumber = keptIndex.empty() ? NewIndexNumber() : keptIndex;
        if (!all) {
            // A new transmittal's number goes on every claim; generated again, on the claims without one.
            const bool numbered = (numbering == Numbering::New || numbering == Numbering::Regenerate) && !number.empty();
            c.Execute("Medic_UpdateTransmittalList " + args + "," + db::Quote(batch) + "," +
                      db::Quote(numbered ? number : std::string()) + "," +
                      (numbering == Numbering::New ? "1" : "0") + "," + (s.IsAllowIndexNumber ? "1" : "0") + "," +
                      db::Quote(rt::Trim(strIndexNumber)) + claimArgs);
        }
        c.Execute("Medic_InsertTransmittalList " + args + claimArgs);
        t.Commit();
    } catch (const std::exception& e) {
        restore();
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    restore();

    ShowLetter(number, false, static_cast<int>(ids.size()));
    AfterLetter(ids);
    Flags().TransmittalTransType = ViewTransmitted;
    optTransType_Click(ViewTransmitted);
}

void frmTransmittalReport::ShowLetter(const std::string& number, bool tentative, int) {
    const auto& s = app::Shared();
    const std::vector<std::string> ids = ListedClaims();
    auto& v = print::HandOver();
    const int selected = SelectedView();
    if (selected >= 0) v.ReportOption = rt::PlainNumber(selected);
    v.WhatReport = 3;
    v.StartCount = rt::PlainNumber(LetterCount(selected, ids));
    if (!profile::ListsTransmittalsByCaseType()) {
        if (s.MedicareTypeList) {
            v.Address1 = s.MedicareTypeList->LetterAddress1();
            v.Address2 = s.MedicareTypeList->LetterAddress2();
            v.MedicType = rt::Trim(s.MedicareTypeList->LetterTypeName());
            v.Title = "Transmittal Letter (" + rt::Trim(s.MedicareTypeList->LetterTypeName()) + " Members)";
        }
    } else {
        v.CaseTypeName = rt::Trim(cmbType.Text());
        v.isHemo = chkHemo.Value() == ui::vbChecked;
        v.isVoluntary = chkVoluntary.Value() == ui::vbChecked;
    }
    if (profile::NamesTransmittalTreatment()) {
        if (OptCancer(0).Value()) v.MedicType = "HEMODIALYSIS";
        if (OptCancer(2).Value()) v.MedicType = "CHEMOTHERAPY";
    }
    if (chkOutRight.Value() == ui::vbChecked)
        v.CaptionName = "Outright Deduction";
    else
        v.CaptionName = !ids.empty() && claims::IsAllDigitsNumber(ids.front()) ? "" : "OUTPATIENT";
    v.UserName = s.CurrentEmployeeName;
    v.UserID = app::EmployeeCode();
    const suite::ClaimObject& claim = app::ClaimObject();
    v.Signatory = rt::UCase(claim.Signatory.SignatoryName);
    v.OffCap = claim.Signatory.OfficialCapacity;
    const std::string date = rt::UsDate(dpTransDate.Value());
    v.DateSigned = date;
    v.Direct = chkDirect.Value() == ui::vbChecked;
    v.PrintAllMedtype = chkAllMedType.Value() == ui::vbChecked;
    // The viewer keeps what its last opener gave it: the tentative letter gives every value it prints.
    v.TransDate = date;
    v.Refiled = !tentative && chkRefiled.Value() == ui::vbChecked;
    v.TransmittalNum = tentative ? "" : rt::Trim(number);
    v.PatientType = rt::PlainNumber(ViewCode());
    v.TrackingNumber = chkEClaims.Value() == ui::vbChecked ? "True" : "False";
    v.Show(ui::vbModal);
}

void frmTransmittalReport::AfterLetter(const std::vector<std::string>& ids) {
    const std::string user = app::EmployeeCode();
    app::ClaimObject().PrepareTransmittal(user, rt::UsDate(dpTransDate.Value()));
    if (!profile::RecordsTransmittalQualityObjective()) return;
    const std::string name = app::GetUserName(user);
    db::Transaction t(app::Connection());
    for (const std::string& id : ids)
        app::Connection().Execute("sp_Medic_UpdateQOTransmittal " + db::Quote(id) + "," + db::Quote(name) + "," +
                                  db::QuoteDate(dpTransDate.Value()));
    t.Commit();
}

void frmTransmittalReport::cmdGenerateNew_Click() {
    if (!ListMatchesView()) {
        ui::MsgBox(kNotMatching, ui::vbOKOnly);
        return;
    }
    const std::vector<std::string> ids = ListedClaims();
    if (ids.empty()) {
        ui::MsgBox(kNoEntries, ui::vbInformation, "MESSAGE");
        txtAdmNum.SetFocus();
        return;
    }
    const auto& s = app::Shared();
    const bool refiled = chkRefiled.Value() == ui::vbChecked;
    const std::string user = app::EmployeeCode();
    const std::string date = rt::UsDate(dpTransDate.Value());
    const int view = ViewCode();
    db::Connection& c = app::Connection();

    if (!profile::ListsTransmittalsByCaseType() && s.MedicareTypeList) s.MedicareTypeList->LoadType(MemberTypeCode());
    app::ClaimObject().PrepareTransmittal(user, date);

    // The tentative letter prints the listed claims and nothing else: no claim is recorded on a transmittal,
    // so none has to be taken off again afterwards. Another workstation generating meanwhile, or this one
    // stopping while the preview is open, finds every claim where it was (on the work list or on its own
    // transmittal). Only the user's hand-over to the letter is written, and emptied after the preview.
    try {
        db::Transaction t(c);
        c.Execute("Medic_InsertTransmittalList " + ListArguments(user, date, refiled, view) + ClaimArguments(ids));
        t.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    struct HandBack {
        const std::string& user;
        const std::string& date;
        ~HandBack() {
            try {
                app::ClaimObject().PrepareTransmittal(user, date);
            } catch (...) {
            }
        }
    } handBack{user, date};
    ShowLetter("", true, static_cast<int>(ids.size()));
}

void frmTransmittalReport::cmdReprint_Click() {
    if (chkAllMedType.Value() == ui::vbChecked) {
        cmdGenerate_Click();
        return;
    }
    ui::Forms::Get<frmTransmittalByBatch>().Show(ui::vbModal);
}

} // namespace transmittal
