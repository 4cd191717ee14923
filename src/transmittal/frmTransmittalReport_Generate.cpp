// Generating a transmittal from the list: the claims are recorded on it, numbered and handed to the
// letter in one transaction, so that a failure leaves no claim half-transmitted and no number used; the
// letter is printed after the commit (no window waits on the clerk while the transaction is open). The
// tentative letter prints the same letter from the list alone: it records nothing on the claims.
#include <set>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "print/HandOver.h"
#include "print/frmView.h"
#include "transmittal/WindowHelpers.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmTransmittalReport.h"

namespace transmittal {

namespace profile = app::profile;

namespace {

constexpr const char* kNoEntries = "There are not entries.";
constexpr const char* kNotMatching = "Data entered does not match";
// Claims between two looks at the window while a long transmittal is written.
constexpr int kProgressEvery = 25;

// The progress of a long run, and the window kept answering, every few claims.
void Progress(std::size_t done, std::size_t total) {
    if (done % kProgressEvery != 0 && done != total) return;
    Status("Generating transmittal: " + std::to_string(done) + " of " + std::to_string(total) + " claims");
    ui::DoEvents();
}

// Counts the listed claims of the letter's kind: every claim, the in-patients or the out-patients.
int LetterCount(int view, const std::vector<std::string>& ids) {
    int n = 0;
    for (const std::string& id : ids) {
        const bool inPatient = claims::IsAllDigitsNumber(id);
        if (view == 0 || (view == 1 && inPatient) || (view == 2 && !inPatient)) ++n;
    }
    return view <= 2 ? n : 0;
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

void frmTransmittalReport::InsertTransmittal(const std::string& strId, const std::string& strUserID,
                                             const std::string& datTransDate, bool blnRefiled, int BatchTrans) {
    app::Connection().Execute("Medic_InsertTransmittal " + db::Quote(strId) + ", " + db::Quote(strUserID) + ", " +
                              db::Quote(datTransDate) + ", " + (blnRefiled ? "True" : "False") + "," +
                              rt::PlainNumber(BatchTrans));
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
    try {
        db::Transaction t(c);
        // Regenerating keeps the batch's number: the first listed claim that carries one gives it, read
        // before anything is written; the claims without one take it.
        strFoundTransmittalNum.clear();
        if (numbering == Numbering::Regenerate) {
            for (const std::string& id : ids) {
                auto rs = c.Open("Select isnull(" + numberColumn + ",'') Number from Medicare..tbMedPatient where "
                                 "IDNum = " + db::Quote(id));
                if (!rs.IsEOF() && !rt::Trim(rs.Fields("Number").Text()).empty()) {
                    strFoundTransmittalNum = rt::Trim(rs.Fields("Number").Text());
                    break;
                }
            }
            number = strFoundTransmittalNum;
        }
        // Claims put on another transmittal since this list was read (by another clerk, or on another
        // workstation) are not moved onto this one: another day, or a number other than this run's.
        std::string keptIndex; // the index number of a claim already on this transmittal
        if (!all) {
            const std::string dateColumn = refiled ? "RefiledDate" : "TransDate";
            const std::string tagColumn = refiled ? "TagRefiled" : "TagTransmittal";
            std::string taken;
            for (const std::string& id : ids) {
                // A claim read from the day's transmittals shows the number it had then (hidden column 4).
                const int row = SearchFromList(id);
                const std::string listed = numbering != Numbering::New && row > 0 && flexMSHEntry.Cols() > 4
                                               ? rt::Trim(flexMSHEntry.TextMatrix(row, 4))
                                               : std::string();
                auto rs = c.Open("Select isnull(" + numberColumn + ",'') Number, convert(varchar(10), " + dateColumn +
                                 ", 101) Day, isnull(IndexNumber,'') IndexNumber from Medicare..tbMedPatient where "
                                 "IDNum = " + db::Quote(id) + " and isnull(" + tagColumn + ",0) = 1 and " +
                                 dateColumn + " is not null");
                if (rs.IsEOF()) continue;
                const std::string onNumber = rt::Trim(rs.Fields("Number").Text());
                const bool otherDay = rs.Fields("Day").Text() != date;
                const bool otherNumber = !onNumber.empty() && onNumber != listed;
                if (otherDay || otherNumber)
                    taken += (taken.empty() ? "" : ", ") + id;
                else if (keptIndex.empty())
                    keptIndex = rt::Trim(rs.Fields("IndexNumber").Text());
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
        std::size_t done = 0;
        for (const std::string& id : ids) {
            if (!all) {
                c.Execute("Medic_UpdateTransmittal " + db::Quote(id) + "," + db::Quote(user) + "," +
                          db::Quote(date) + "," + (refiled ? "True" : "False") + "," + rt::PlainNumber(view) + "," +
                          db::Quote(batch));
                std::string write;
                if (numbering == Numbering::New) {
                    write = number;
                } else if (numbering == Numbering::Regenerate && !number.empty()) {
                    auto rs = c.Open("Select isnull(" + numberColumn + ",'') Number from Medicare..tbMedPatient "
                                     "where IDNum = " + db::Quote(id));
                    if (!rs.IsEOF() && rt::Trim(rs.Fields("Number").Text()).empty()) write = number;
                }
                if (!write.empty())
                    c.Execute("Update Medicare..tbMedPatient set " + numberColumn + " = " + db::Quote(write) +
                              " where IDNum = " + db::Quote(id));
                if (s.IsAllowIndexNumber)
                    c.Execute("Update Medicare..tbMedPatient set IndexNumber = " + db::Quote(rt::Trim(strIndexNumber)) +
                              " where IDNum = " + db::Quote(id));
            }
            InsertTransmittal(id, user, date, refiled, view);
            Progress(++done, ids.size());
        }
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
        for (const std::string& id : ids)
            InsertTransmittal(id, user, date, refiled, view);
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
