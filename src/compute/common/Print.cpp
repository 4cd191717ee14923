#include "compute/common/Print.h"

#include "app/ClaimStamp.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmProcedures.h"
#include "print/ClaimDoctorPages.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace compute::common {

namespace {

void Status(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

// An amount of the insurer's totals as the report prints it: nothing for 0.
std::string TotalText(const rt::Value& field) {
    const double amount = field.IsNull() ? 0.0 : rt::CDbl(field);
    return amount == 0 ? std::string() : rt::Format(amount, "###,###,##0.00");
}

// Puts the status panel and the pointer back however the print ends: a refused statement must not leave
// the clerk with an hourglass and a stale "Gathering Data...".
struct StatusReset {
    ~StatusReset() {
        Status("");
        ui::SetMousePointer(ui::vbDefault);
    }
};

} // namespace

bool StoredComputationIsTheWindows(const std::string& idNum) {
    if (!app::ClaimSavedElsewhereSinceOpened(idNum)) return true;
    ui::MsgBox("This claim was saved on another workstation after you opened it: Part 3 and 4 would print "
               "that computation, not the one this window shows, and nothing was printed. Close the window "
               "and open the claim again to see what prints.",
               ui::vbOKOnly | ui::vbInformation, "MESSAGE");
    return false;
}

void PrintPart34(const Part34& claim, const Generation& generation) {
    db::Connection& c = app::Connection();
    std::string deduction, professionalFee;
    {
        db::Recordset rs = c.Open("Medic_GetDeductionAndPF " + db::Quote(claim.IdNum));
        if (!rs.IsEOF()) {
            deduction = TotalText(rs.Fields("TotalMedicare"));
            professionalFee = TotalText(rs.Fields("TotalPF"));
        }
    }
    std::string hospNum, roomID;
    {
        // An out-patient has no room: the out-patient department stands for it.
        const std::string room = generation.RoomAndBoard ? "RoomID" : "'OPD' as RoomID";
        db::Recordset rs = c.Open("select HospNum, " + room + " from " + generation.PatientTable +
                                  " where Idnum = " + db::Quote(claim.Admission));
        if (!rs.IsEOF()) {
            hospNum = rs.Fields("HospNum").Text();
            roomID = rs.Fields("RoomID").Text();
        }
    }

    auto give = [&](print::frmView& view) {
        view.PatientName = claim.PatientName;
        view.TotalDeduction = deduction;
        view.TotalPF = professionalFee;
        view.WhatReport = static_cast<std::int16_t>(claim.WhatReport);
        view.ReportType = static_cast<std::int16_t>(claim.ReportType);
        view.UserID = app::EmployeeCode();
        view.IdNum = claim.IdNum;
        view.HospNum = hospNum;
        view.RoomID = roomID;
    };
    // The layout of a distributed claim reads the hospital charges from the print's work rows of this
    // admission and clerk: prepared here, or it would show an earlier print's charges, or none at all.
    if (claim.WhatReport == 61) print::PrepareParts34Charges(claim.Admission, app::EmployeeCode());
    // The all-case-rate layout has lines for one set of doctors a page: a page for each set of this
    // claim's doctors. The other layouts print the claim on one page.
    if (claim.WhatReport == 73) {
        print::ShowDoctorPages(rt::Trim(claim.IdNum), print::DoctorPageLayout::AllCaseRate, give);
        return;
    }
    auto& view = print::HandOver();
    give(view);
    view.Show(ui::vbModal);
}

bool DumpActual(const TentativeAmounts& t) {
    std::string amounts;
    for (std::size_t i = 0; i < t.Amounts.size(); ++i)
        amounts += (i ? "," : "") + rt::PlainNumber(t.Amounts[i]);
    const std::string ruvText = rt::Trim(t.RUV);
    const std::string ruv = rt::IsNumeric(ruvText) ? rt::PlainNumber(rt::CDbl(ruvText)) : "0";
    try {
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        c.Execute("Medicare..Medic_InsertDumpActual " + db::Quote(t.Admission) + "," + db::Quote(t.HospNum) +
                  ", " + amounts + "," + db::Quote(app::EmployeeCode()) + "," + db::Quote(t.CaseType) + "," +
                  db::Quote(t.RVS) + "," + ruv);
        // The work table is the clerk's own: another clerk's row of the same claim stays as it is.
        if (app::profile::TentativePrintCarriesMemberType())
            c.Execute("Update Medicare..Medic_DumpActual set MemberType = " +
                      db::Quote(std::to_string(t.MemberType)) + ", isMaximize = " + (t.Maximize ? "1" : "0") +
                      " where IDNum = " + db::Quote(t.Admission) +
                      " and UserID = " + db::Quote(app::EmployeeCode()));
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    return true;
}

Part34 OutPatientPart34(Part34 claim, bool distributed, const std::string& firstPackageID,
                        OutPatientReports reports) {
    const app::SharedState& s = app::Shared();
    // A report of another layout printed before must not pass its variant on.
    claim.ReportType = 0;
    if (!s.isAllowDistributeSlashing) {
        claim.WhatReport = reports == OutPatientReports::AllCaseRate ? 73 : 2;
    } else if (reports == OutPatientReports::OlderSchedule) {
        claim.WhatReport = distributed ? 61 : 2;
    } else if (!app::profile::ChoosesPart34ByFirstCaseRate() || !distributed) {
        claim.WhatReport = 2;
    } else if (rt::Trim(firstPackageID) == "4") {
        claim.WhatReport = 2;
        claim.ReportType = 1;
    } else {
        claim.WhatReport = 61;
    }
    return claim;
}

std::string StoredPackageID(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open("Select isnull(PackageID,'') PackageID From Medicare..tbMedActual "
                                              "Where IDNum = " +
                                              db::Quote(rt::Trim(idNum)));
    return rs.IsEOF() ? std::string() : rt::Trim(rs.Fields("PackageID").Text());
}

void PrintCharges(const std::string& idNum) {
    StatusReset reset;
    ui::SetMousePointer(ui::vbHourglass);
    Status("Gathering Data...");
    db::Connection& c = app::Connection();
    const std::string args = db::Quote(idNum) + "," + db::Quote(app::EmployeeCode());
    c.Execute("Medic_ChargesClearTable " + args);
    // The bill lines are where the admission number says: an out-patient computed here (the
    // emergency-room case) has them in the out-patient bill.
    if (claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::InPatient)
        c.Execute("Medic_ChargesPatient " + args);
    else
        c.Execute("Medic_ChargesPatientOP " + args);

    Status("Generating Report");
    auto& view = print::HandOver();
    view.WhatReport = 1;
    view.IdNum = idNum;
    view.UserID = app::EmployeeCode();
    view.Show(ui::vbModal);
}

void PrintMedicareItems(const std::string& idNum, const std::string& patientName) {
    StatusReset reset;
    Status("Generating Report");
    auto& view = print::HandOver();
    view.WhatReport = 66;
    view.UserID = app::EmployeeCode();
    view.IdNum = idNum;
    view.PatientName = patientName;
    view.Show(ui::vbModal);
}

void ShowDiagnoses(const std::string& idNum) {
    auto& w = ui::Forms::Get<lookup::frmDiagnosis>();
    w.IdNum(idNum);
    w.Show(ui::vbModal);
}

void ShowProcedures(const std::string& idNum) {
    auto& w = ui::Forms::Get<lookup::frmProcedures>();
    w.IdNum(idNum);
    w.Show(ui::vbModal);
}

} // namespace compute::common
