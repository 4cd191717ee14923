#pragma once
// The prints of the computation windows: sections 3 and 4 of the claim, the statement of the patient's
// charges and the list of the insurer-covered items, each through the main report viewer. The window only
// prepares what the reports read (the totals, the patient's hospital number and room, the charges work
// table) and hands over; the viewer loads, previews and logs the report.
//
// The templates use the window's lblPatInfo, IdNum, CaseRatesMayBeClaimed, CloseAfterSave and kGeneration;
// the tentative print also the grid, the case-type options, cmbType, chkMaximize, lblRVS, lblRUV and
// PatientHospNum.
#include <array>
#include <string>

#include "compute/common/ComputeGrid.h"
#include "compute/common/Generation.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// What sections 3 and 4 print besides the claim: the patient's name and the admission.
struct Part34 {
    std::string IdNum;     // as the window holds it
    std::string Admission; // the header's admission number, trimmed
    std::string PatientName;
    // The report of sections 3 and 4 (2 unless the window's rules choose another layout) and its variant
    // (0: the report's own layout).
    int WhatReport = 2;
    int ReportType = 0;
};
// The claim as sections 3 and 4 print it, on report 2: the window's admission (the header's number, or the
// claim's own where the header shows none) and the patient's name as the header shows it.
template <class W> Part34 Part34OfWindow(const W& w) {
    Part34 claim{w.IdNum(), rt::Trim(w.lblPatInfo(W::kGeneration.NumberLabel).Caption()), w.lblPatInfo(0).Caption()};
    if (claim.Admission.empty()) claim.Admission = rt::Trim(w.IdNum());
    return claim;
}
// The out-patient windows' layouts of sections 3 and 4, by the rules the visit falls under.
enum class OutPatientReports {
    AllCaseRate,  // the all-case-rate layout (73) where the hospital does not distribute
    NewRules,     // report 2; a distributed claim at QTRV as the all-case-rate window prints it
    OlderSchedule // report 2; a distributed claim on 61 at every hospital
};
// The report of sections 3 and 4 of an out-patient claim. Where the hospital distributes the insurer's
// amount over the items: 2, or for a distributed claim at QTRV 61, or 2 in its variant 1 for the first
// package "4" (the older schedule: 61 for every distributed claim). Otherwise the all-case-rate layout,
// or 2 for a visit before the all-case-rate date.
Part34 OutPatientPart34(Part34 claim, bool distributed, const std::string& firstPackageID,
                        OutPatientReports reports = OutPatientReports::AllCaseRate);
// The package the claim's computation row holds ("" without a row or a package).
std::string StoredPackageID(const std::string& idNum);
// The insurer's totals and the patient's hospital number and room (read from the generation's patient
// table; "OPD" for a generation without room and board) into the viewer, which is shown.
void PrintPart34(const Part34& claim, const Generation& generation);
// The charges work table of this admission and user filled, then the statement of charges shown.
void PrintCharges(const std::string& idNum);
// The insurer-covered items of the admission.
void PrintMedicareItems(const std::string& idNum, const std::string& patientName);
// The diagnoses and the procedures medical records wrote for the admission, read only.
void ShowDiagnoses(const std::string& idNum);
void ShowProcedures(const std::string& idNum);

// Sections 3 and 4 print the stored computation. Where another workstation saved the claim since this
// window opened it, what is stored is that save, not what the window shows: the clerk is told so and
// nothing is printed (the rule the save refuses by, app::ClaimSaved). False then.
bool StoredComputationIsTheWindows(const std::string& idNum);

// Sections 3 and 4 (also the menu item and F1, through the button): refused with the case rates or where
// the stored computation is another workstation's save (told before the supervisor is troubled), asked of
// the supervisor first when verification is on; the window then stays open after a save.
template <class W> void cmdPrint34_Click(W& w) {
    if (!w.CaseRatesMayBeClaimed()) return; // nor printed
    if (!StoredComputationIsTheWindows(w.IdNum())) return;
    if (!Verified(W::kGeneration, "Print Part 3 and 4")) return;
    w.CloseAfterSave = false;
    PrintPart34({w.IdNum(), rt::Trim(w.lblPatInfo(3).Caption()), w.lblPatInfo(0).Caption()}, W::kGeneration);
}

// What the tentative sections 3 and 4 print: the amounts on the screen, not the stored computation.
struct TentativeAmounts {
    std::string Admission, HospNum;
    // Actual, insurer and patient, each room and board, drugs, X-ray/laboratory/others and O.R.
    std::array<rt::Money, 12> Amounts{};
    std::string CaseType, RVS, RUV;
    int MemberType = 1;
    bool Maximize = false;
};
// The clerk's work row of the tentative print written (with the member type and the maximize flag where
// the hospital's report reads them), all or nothing. A failure is told; false then.
bool DumpActual(const TentativeAmounts& amounts);

// The window's amounts as they stand into the work row. A blank cell counts 0, and so does a blank RUV
// (a claim without an RVS code).
template <class W> bool DumpActualCharges(W& w) {
    TentativeAmounts t;
    t.Admission = rt::Trim(ShownNumber(w));
    if (t.Admission.empty()) t.Admission = rt::Trim(w.IdNum());
    t.HospNum = w.PatientHospNum;
    const int columns[3] = {kActualHB, kMedicare, kPatient};
    for (int c = 0; c < 3; ++c)
        for (int category = kRoomBoard; category <= kOR; ++category)
            if (category != kRoomBoard || W::kGeneration.RoomAndBoard)
                t.Amounts[c * 4 + category - 1] = GridMoney(w.geCompute, Row<W>(category), columns[c]);
    t.CaseType = GetCase(w);
    t.RVS = w.lblRVS.Caption();
    t.RUV = w.lblRUV.Caption();
    t.MemberType = w.cmbType.ListIndex() + 1;
    t.Maximize = w.chkMaximize.Value() == ui::vbChecked;
    return DumpActual(t);
}

// "Tentative Part 3 and 4": the amounts on the screen, nothing saved, no supervisor asked. The next save
// leaves the window open.
template <class W> void cmdTentative_Click(W& w) {
    w.CloseAfterSave = false;
    if (!DumpActualCharges(w)) return;
    Part34 claim{w.IdNum(), rt::Trim(w.IdNum()), w.lblPatInfo(0).Caption()};
    claim.WhatReport = 44;
    claim.ReportType = 0;
    PrintPart34(claim, W::kGeneration);
}

// The three print buttons to their actions; run by the window's constructor.
template <class W> void WirePrints(W& w) {
    w.cmdPrint34.Click = [&w] { cmdPrint34_Click(w); };
    w.cmdCharges.Click = [&w] { PrintCharges(w.IdNum()); };
    w.cmdMedItems.Click = [&w] { PrintMedicareItems(w.IdNum(), w.lblPatInfo(0).Caption()); };
}

} // namespace compute::common
