// Every save of the program and the changed-since-read rule. The list of save routines is read from the
// source; each one is listed below as covered (the rule refuses a stale window: a case of two workstations
// below, or the claim's own two-clerk tests), as part of a covered save, as writing only its own work rows,
// or as not covered yet. A save added without the rule, or a listed one that changed, fails the list's test.
//
// The two-workstation cases run the real windows from the main window on two processes over one data
// folder: this process opens the window and types; the other workstation then opens it, types its own change
// and saves; this one saves last, is refused with the message naming the record, keeps what was typed, and
// the other's save is what the folder holds.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PaymentRoad.h"
#include "SaveRoutines.h"
#include "SavesFixture.h"
#include "accounts/frmDenied.h"
#include "accounts/frmPHICReceived.h"
#include "admin/frmBuildFilePHICDoc.h"
#include "admin/frmPurging.h"
#include "admin/frmSignatory.h"
#include "compute/acr/frmMedComputationACR.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "entry/direct/frmMaternity.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "rates/frmLookUp.h"
#include "platform/runtime/Text.h"
#include "suite/frmCF4Entry.h"
#include "shell/frmUserSetting.h"
#include "support/ComputedList.h"
#include "support/MainWindowRoads.h"
#include "support/TwoWorkstations.h"

namespace savestest {
namespace {

// ---- The list --------------------------------------------------------------------------------------------

enum class Rule {
    Covered,    // the routine checks and counts the stamps of what it writes
    Delegates,  // it saves through the covered routine named in `via`
    PartOf,     // it runs inside the transaction of the covered routine named in `via`
    WorkRows,   // it writes only this workstation's work or report rows, or generated ones: nothing a window edits
    NotCovered, // not under the rule yet
};

struct Listed {
    Rule rule;
    std::string via;  // Delegates, PartOf: the routine; Covered: the test that proves it
    std::string call; // Delegates: what its text calls on the way (the routine's own name when empty)
};

const std::map<std::string, Listed>& SaveList() {
    static const std::map<std::string, Listed> list = {
        // Payments and what follows a claim.
        {"accounts/frmPayment.cpp:frmPayment::cmdSave_Click", {Rule::Covered, "AllSaves.TwoWorkstations/Payment*"}},
        {"accounts/frmBatchUpdateDeniedClaims.cpp:frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click", {Rule::Covered, "TwoWorkstationsAccounts/BatchDenial"}},
        {"accounts/frmCancellation.cpp:frmCancellation::Write", {Rule::Covered, "TwoWorkstationsAccounts/Form1Cancelled"}},
        {"accounts/frmDeferredClaims.cpp:frmDeferredClaims::UpdateRTH", {Rule::Covered, "TwoWorkstationsAccounts/ReturnedToHospital"}},
        {"accounts/frmDeferredClaims.cpp:frmDeferredClaims::cmdSave_Click", {Rule::Delegates, "accounts/frmDeferredClaims.cpp:frmDeferredClaims::UpdateRTH"}},
        {"accounts/frmDenied.cpp:frmDenied::Save", {Rule::Covered, "AllSaves.TwoWorkstations/Denial"}},
        {"accounts/frmDenied.cpp:frmDenied::cmdSave_Click", {Rule::Delegates, "accounts/frmDenied.cpp:frmDenied::Save"}},
        // It saves the record first (the rule's), then marks the letter printed.
        {"accounts/frmDenied.cpp:frmDenied::Command1_Click", {Rule::Delegates, "accounts/frmDenied.cpp:frmDenied::Save"}},
        {"accounts/frmDoctorListPatient.cpp:frmDoctorListPatient::cmdSave_Click", {Rule::Covered, "AllSaves.TwoWorkstations/DoctorsPayments"}},
        // The print's work rows of this user, and the claim's printed mark (set to 1 whatever it was; no window edits it).
        {"accounts/frmNearlyElapsedClaims.cpp:frmNearlyElapsedClaims::cmdPart34_Click", {Rule::WorkRows, ""}},
        {"accounts/frmPHICReceived.cpp:frmPHICReceived::cmdSave_Click", {Rule::Covered, "AllSaves.TwoWorkstations/Received"}},
        {"accounts/frmPaymentBatchEntry.cpp:frmPaymentBatchEntry::cmdSave_Click", {Rule::Covered, "AllSaves.TwoWorkstations/Batch*"}},
        {"accounts/frmPaymentBatchEntry.cpp:frmPaymentBatchEntry::cmdDelete_Click", {Rule::Covered, "TwoWorkstationsAccounts/BatchPaymentsDeleted"}},
        // The tick counts the denial record's stamp up: a denial window open elsewhere is refused its save.
        {"accounts/frmPaymentList.cpp:frmPaymentList::chkDenied_Click", {Rule::Covered, "AllSaves.TwoWorkstations/Denial"}},
        {"accounts/frmPaymentList.cpp:frmPaymentList::cmdSaveRefunded_Click", {Rule::Covered, "AllSaves.TwoWorkstations/Refund"}},
        {"accounts/frmPaymentList.cpp:frmPaymentList::cmdDelete_Click", {Rule::Covered, "AllSaves.TwoWorkstations/PaymentChangedThenDeleted"}},
        {"accounts/frmPettyCash.cpp:frmPettyCash::Save", {Rule::Covered, "AllSaves.TwoWorkstations/PettyCashSaved"}},
        {"accounts/frmPettyCash.cpp:frmPettyCash::cmdDelete_Click", {Rule::Covered, "AllSaves.TwoWorkstations/PettyCashSavedThenDeleted"}},
        {"accounts/frmReason.cpp:frmReason::cmdNew_Click", {Rule::Covered, "ReasonTest.ALetterSavedElsewhereSinceTheOpeningIsNotWrittenOver"}},
        {"accounts/frmReason.cpp:frmReason::cmdNewFormat_Click", {Rule::Covered, "TwoWorkstationsAccounts/LetterFormat"}},
        // Settings, signatories, master files.
        {"admin/frmBuildFilePHICDoc.cpp:frmBuildFilePHICDoc::cmdSave_Click", {Rule::Delegates, "admin/frmBuildFilePHICDoc.cpp:frmBuildFilePHICDoc::Save"}},
        {"admin/frmBuildFilePHICDoc.cpp:frmBuildFilePHICDoc::Save", {Rule::Covered, "AllSaves.TwoWorkstations/DoctorAccreditation"}},
        {"admin/frmDeleteMember.cpp:frmDeleteMember::cmdDelete_Click", {Rule::Covered, "TwoWorkstationsAdmin/MemberDeleted"}},
        {"admin/frmHospInfo.cpp:frmHospInfo::cmdSave_Click", {Rule::Delegates, "admin/frmHospInfo.cpp:frmHospInfo::Save"}},
        // Checked against the stamp taken when the program read the settings (at its start).
        {"admin/frmHospInfo.cpp:frmHospInfo::Save", {Rule::Covered, "TwoWorkstationsAdmin/HospitalSettings"}},
        {"admin/frmPurging.cpp:frmPurging::cmdTag_Click", {Rule::Covered, "TwoWorkstationsAdmin/PurgingMarkMovedThenTagged"}},
        {"admin/frmPurging.cpp:frmPurging::cmdDeleteAll_Click", {Rule::Covered, "TwoWorkstationsAdmin/PurgingMarkMovedThenDeletedAll"}},
        {"admin/frmSignatory.cpp:frmEntrySignatory::cmdSave_Click", {Rule::Covered, "AllSaves.TwoWorkstations/Signatory*"}},
        // The list's switch of a signatory on or off counts its stamp up: an edit open elsewhere is refused.
        {"admin/frmSignatory.cpp:frmSignatory::ToggleStatus", {Rule::Covered, "AllSaves.TwoWorkstations/SignatorySwitchedThenEdited"}},
        {"shell/frmUserSetting.cpp:frmUserSetting::cmdSave_Click", {Rule::Covered, "AllSaves.TwoWorkstations/UserRights"}},
        {"shell/frmMedicare_Lists.cpp:frmMedicare::DeleteDirectFiling", {Rule::Covered, "TwoWorkstationsAdmin/DirectFilingDeleted"}},
        // The computation windows: one save family, under the claim's stamp.
        {"compute/common/Save.h:SaveComputation", {Rule::Covered, "ComputeTwoClerks.*"}},
        {"compute/acr/frmMedComputationACR.cpp:frmMedComputationACR::cmdSave_Click", {Rule::Delegates, "compute/common/Save.h:SaveComputation"}},
        {"compute/acr/frmMedComputationOPACR_Save.cpp:frmMedComputationOPACR::cmdSave_Click", {Rule::Delegates, "compute/common/Save.h:SaveComputation"}},
        {"compute/newrules/frmMedComputationNew_Save.cpp:frmMedComputationNew::cmdSave_Click", {Rule::Delegates, "compute/common/Save.h:SaveComputation"}},
        {"compute/newrules/frmMedComputationOPNew_Save.cpp:frmMedComputationOPNew::cmdSave_Click", {Rule::Delegates, "compute/common/Save.h:SaveComputation"}},
        {"compute/older/frmMedComputation_Save.cpp:frmMedComputation::cmdSave_Click", {Rule::Delegates, "compute/common/Save.h:SaveComputation"}},
        {"compute/older/frmMedComputationOP_Save.cpp:frmMedComputationOP::cmdSave_Click", {Rule::Delegates, "compute/common/Save.h:SaveComputation"}},
        {"compute/common/Opening.cpp:ClearUnsavedTaggingWork", {Rule::WorkRows, ""}},
        // The clerk's own tagging lines go: his tagging read elsewhere is counted up.
        {"compute/common/Opening.cpp:ClearOwnTaggingWork", {Rule::Covered, "NewSlashingTest.ClearingTheClerksOwnLinesRefusesHisTaggingReadBefore"}},
        {"compute/common/Print.cpp:DumpActual", {Rule::WorkRows, ""}},
        // The server's re-tagging counts the claim's tagging stamp up: a window that read the earlier tagging
        // is refused its save.
        {"compute/common/TaggingHandOff.h:RecomputeTagging", {Rule::Covered, "TwoWorkstationsTagging/RecomputeInTheComputationWindow"}},
        // Charge tagging: one stamp per claim, taken by every tagging window and editor before it reads the
        // lines, checked by the computation's save.
        {"compute/tagging/frmNewSlashing.cpp:frmNewSlashing::cmdRecompute_Click", {Rule::Covered, "NewSlashingTest.RecomputeOverATaggingSavedElsewhereIsRefusedAndKeepsTheLines"}},
        {"compute/tagging/frmNewSlashing.cpp:frmNewSlashing::RunSave", {Rule::Covered, "TwoWorkstationsTagging/NewSlashingSaved"}},
        {"compute/tagging/frmNewSlashing.cpp:frmNewSlashing::cmdActivate_Click", {Rule::Covered, "TwoWorkstationsTagging/NewSlashingSaved"}},
        // Unsaved tags are saved first, then the editor saves its own.
        {"compute/tagging/frmNewSlashing.cpp:frmNewSlashing::cmdUpdate_Click", {Rule::Delegates, "compute/tagging/frmNewSlashing.cpp:frmNewSlashing::RunSave", "Save"}},
        {"compute/tagging/frmOverMedication.cpp:frmOverMedication::WriteChangedLines", {Rule::Covered, "TwoWorkstationsTagging/OverMedicationUpdated"}},
        {"compute/tagging/frmOverMedication.cpp:frmOverMedication::cmdUpdate_Click", {Rule::Delegates, "compute/tagging/frmOverMedication.cpp:frmOverMedication::WriteChangedLines"}},
        {"compute/tagging/frmOverMedicationNew.cpp:frmOverMedicationNew::WriteLines", {Rule::Covered, "TwoWorkstationsTagging/OverMedicationNewUpdated"}},
        {"compute/tagging/frmOverMedicationNew.cpp:frmOverMedicationNew::cmdSave_Click", {Rule::Delegates, "compute/tagging/frmOverMedicationNew.cpp:frmOverMedicationNew::WriteLines"}},
        {"compute/tagging/frmOverMedicationNew.cpp:frmOverMedicationNew::cmdUpdate_Click", {Rule::Delegates, "compute/tagging/frmOverMedicationNew.cpp:frmOverMedicationNew::WriteLines"}},
        {"compute/tagging/frmRecompute.cpp:frmRecompute::cmdProcess_Click", {Rule::Covered, "TwoWorkstationsTagging/RecomputePatient"}},
        {"compute/tagging/frmSlashing.cpp:frmSlashing::cmdActivate_Click", {Rule::Covered, "TwoWorkstationsTagging/SlashingTagged"}},
        {"compute/tagging/frmSlashing.cpp:frmSlashing::ToggleTag", {Rule::Covered, "TwoWorkstationsTagging/SlashingTagged"}},
        // The editor saves the lines; the compensable items are then built again from them.
        {"compute/tagging/frmSlashing.cpp:frmSlashing::cmdUpdate_Click", {Rule::Delegates, "compute/tagging/frmOverMedicationNew.cpp:frmOverMedicationNew::WriteLines", "Show"}},
        // The refresh of the pharmacy's tags counts the claim's tagging stamp up.
        {"compute/tagging/frmSlashingInfo.cpp:frmSlashingInfo::cmdSlashing_Click", {Rule::Covered, "TwoWorkstationsTagging/PharmacyRefresh"}},
        {"compute/tagging/frmSlashingNew.cpp:frmSlashingNew::cmdActivate_Click", {Rule::Covered, "TwoWorkstationsTagging/SlashingNewTagged"}},
        // The compensable items and dumped charges built from the tagging, inside a tag's or an activation's save.
        {"compute/tagging/frmSlashingNew.cpp:frmSlashingNew::RebuildDumpCharges", {Rule::PartOf, "compute/tagging/frmSlashingNew.cpp:frmSlashingNew::ToggleTag"}},
        {"compute/tagging/frmSlashingNew.cpp:frmSlashingNew::ToggleTag", {Rule::Covered, "TwoWorkstationsTagging/SlashingNewTagged"}},
        // The editor saves the lines; the items and dumped charges are then built again from them.
        {"compute/tagging/frmSlashingNew.cpp:frmSlashingNew::cmdUpdate_Click", {Rule::Delegates, "compute/tagging/frmOverMedication.cpp:frmOverMedication::WriteChangedLines", "Show"}},
        // The entry windows: one save family, under the claim's stamp.
        // The opening's work tables, written before its read snapshot.
        {"entry/common/EntryOpen.h:OpenOrClose", {Rule::WorkRows, ""}},
        {"entry/common/ClaimSave.h:WriteClaim", {Rule::Covered, "TwoClerks.*"}},
        {"entry/common/ClaimSave.h:WriteEntryClaim", {Rule::Covered, "TwoClerks.*"}},
        {"entry/common/ClaimSave.h:SaveConfinementInfo", {Rule::PartOf, "entry/common/ClaimSave.h:WriteClaim"}},
        {"entry/acr/frmEntryACR_Save.cpp:frmEntryACR::cmdSave_Click", {Rule::Delegates, "entry/common/ClaimSave.h:WriteClaim"}},
        {"entry/middle/frmEntry_Save.cpp:frmEntry::cmdSave_Click", {Rule::Delegates, "entry/common/ClaimSave.h:WriteEntryClaim", "WriteClaim"}},
        {"entry/first/frmOldEntry_Save.cpp:frmOldEntry::cmdSave_Click", {Rule::Delegates, "entry/common/ClaimSave.h:WriteEntryClaim", "WriteClaim"}},
        // The claim object's and the computation's writes, inside the entry's and the computation's saves.
        {"suite/ClaimObjectSave.cpp:ClaimObject::Save", {Rule::PartOf, "entry/common/ClaimSave.h:WriteClaim"}},
        {"suite/ClaimObjectComputation.cpp:ClaimComputation::SaveComputation", {Rule::PartOf, "compute/common/Save.h:SaveComputation"}},
        // Claim Form 4.
        {"suite/frmCF4Entry.cpp:frmCF4Entry::Save", {Rule::Covered, "AllSaves.TwoWorkstations/Form4"}},
        {"entry/direct/frmDirect_Save.cpp:frmDirect::WriteClaim", {Rule::Covered, "DirectLoadSave.*"}},
        {"entry/direct/frmDirect_Save.cpp:frmDirect::cmdSave_Click", {Rule::Delegates, "entry/direct/frmDirect_Save.cpp:frmDirect::WriteClaim"}},
        {"entry/acr/frmEntryACR_Waiver.cpp:frmEntryACR::cmdSaveWaiver_Click", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/Waiver"}},
        {"entry/common/MemberPanel.h:cmdUpdateMedicare_Click", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/AdmittingType"}},
        {"entry/direct/frmMaternity.cpp:frmMaternity::SaveMaternity", {Rule::Covered, "AllSaves.TwoWorkstations/Maternity"}},
        {"entry/direct/frmMaternity.cpp:frmMaternity::cmdSave_Click", {Rule::Delegates, "entry/direct/frmMaternity.cpp:frmMaternity::SaveMaternity"}},
        // Claim Form 1.
        {"entry/direct/frmForm1Entry_Save.cpp:frmForm1Entry::SaveForm1", {Rule::Covered, "AllSaves.TwoWorkstations/Form1*"}},
        {"entry/direct/frmForm1Entry.cpp:frmForm1Entry::cmdUpdateMedicare_Click", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/Form1AdmittingType"}},
        {"entry/direct/frmForm1Entry.cpp:frmForm1Entry::btnRefresh_Click", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/Form1SavedThenDeleted"}},
        // A delete from the member's other-hospital list checks and counts the list's stamp, as the form's save does.
        {"entry/direct/frmForm1Entry_OtherHospital.cpp:frmForm1Entry::cmdDelete_Click", {Rule::Covered, "Form1OtherHospital.ADeleteFromAListSavedElsewhereIsRefused"}},
        // Pickers' master files, printing marks, rates.
        {"lookup/frmDoctorServices.cpp:frmDoctorServices::cmdSave_Click", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/DailyDischarges"}},
        {"lookup/frmDoctorType.cpp:frmDoctorType::cmdUpdate_Click", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/DoctorOrder"}},
        // The print log's rows, and Claim Form 2's list of printed copies (a mark no window edits, appended
        // inside the save as the list stands then).
        {"print/frmView.cpp:frmView::CRViewer1_PrintButtonClicked", {Rule::WorkRows, ""}},
        {"print/frmViewForm2.cpp:frmViewForm2::CRViewer1_PrintButtonClicked", {Rule::WorkRows, ""}},
        {"rates/PHICDistribution.cpp:SaveItems", {Rule::Covered, "TwoWorkstationsRates/PHICDistribution"}},
        {"rates/frmBuildCaseRate.cpp:frmBuildCaseRate::SaveNew", {Rule::Covered, "TwoWorkstationsRates/CaseRateAddedTwice"}},
        {"rates/frmBuildCaseRate.cpp:frmBuildCaseRate::SaveEdit", {Rule::Covered, "TwoWorkstationsRates/CaseRateEdited"}},
        // The work table of the bill's items under a package, refilled from the bill at each opening.
        {"rates/frmManualComputation.cpp:frmManualComputation::Form_Load", {Rule::WorkRows, ""}},
        {"rates/frmManualComputation.cpp:frmManualComputation::cmdSave_Click", {Rule::Delegates, "rates/frmManualComputation.cpp:frmManualComputation::StoreRows"}},
        {"rates/frmManualComputation.cpp:frmManualComputation::StoreRows", {Rule::Covered, "TwoWorkstationsRates/ManualAllocation"}},
        {"rates/frmManualComputation.cpp:frmManualComputation::SaveManualAllocation", {Rule::Covered, "TwoWorkstationsRates/ManualAllocation"}},
        // Reports and statistics: rows generated for this workstation's report.
        {"reports/ReportParameterFrame.cpp:ReportParameterFrame::Fill", {Rule::WorkRows, ""}},
        {"statistics/frmGenerateQO.cpp:frmGenerateQO::cmdGenerate_Click", {Rule::WorkRows, ""}},
        {"statistics/frmMandatory.cpp:frmMandatory::Gather", {Rule::WorkRows, ""}},
        // The period's saved report, which both mandatory report windows load, let the clerk edit and replace.
        {"statistics/frmMandatory.cpp:frmMandatory::SaveStatisticsReport", {Rule::Covered, "EverySave/TwoWorkstationsEntry.*/StatisticsReport*"}},
        {"statistics/frmMonthlySummary.cpp:frmMonthlySummary::GenerateData", {Rule::WorkRows, ""}},
        // The older window (no command opens it) saves the same lines under the same stamp.
        {"statistics/frmStatistics.cpp:frmStatistics::SaveStatisticsReport", {Rule::Covered, "OlderStatisticsTest.APeriodSavedElsewhereSinceItWasShownIsNotReplaced"}},
        // Transmittals.
        {"transmittal/Numbering.cpp:TakeTransmittalNumber", {Rule::PartOf, "transmittal/frmTransmittalReport_Generate.cpp:frmTransmittalReport::cmdGenerate_Click"}},
        {"transmittal/TakeOff.cpp:TakeOffTransmittal", {Rule::Covered, "TwoWorkstationsTransmittal/TakeOffTBDots"}},
        {"transmittal/frmTransmittalBatch.cpp:frmTransmittalByBatch::cmdGenerate_Click", {Rule::WorkRows, ""}},
        {"transmittal/frmTransmittalBatch.cpp:frmTransmittalByBatch::cmdUpdate_Click", {Rule::Covered, "TwoWorkstationsTransmittal/BatchNumber"}},
        {"transmittal/frmTransmittalReport_Claims.cpp:frmTransmittalReport::AddPatientToGrid", {Rule::Covered, "TwoWorkstationsTransmittal/PickedForTransmittal"}},
        {"transmittal/frmTransmittalReport_Generate.cpp:frmTransmittalReport::cmdGenerate_Click", {Rule::Covered, "TwoWorkstationsTransmittal/GenerateOneWorkList"}},
        {"transmittal/frmTransmittalReport_Generate.cpp:frmTransmittalReport::AfterLetter", {Rule::WorkRows, ""}},
        {"transmittal/frmTransmittalReport_Generate.cpp:frmTransmittalReport::cmdGenerateNew_Click", {Rule::WorkRows, ""}},
        {"transmittal/frmTransmittalTBDots.cpp:frmTransmittalTBDots::cmdGenerate_Click", {Rule::Covered, "TwoWorkstationsTransmittal/TBDotsGenerate"}},
        {"transmittal/frmViewTransmittal.cpp:frmViewTransmittal::cmdSave_Click", {Rule::Covered, "TwoWorkstationsTransmittal/ReceivedByBatch"}},
    };
    return list;
}

// What the rule looks like in a routine's text.
bool UsesTheRule(const std::string& body) {
    static const std::regex call(R"((\w*[sS]tamps?_\.Saved\(|app::ClaimSaved\(|RecordStamps::CountUp\())");
    return std::regex_search(body, call);
}

std::string ShortName(const std::string& where) {
    const std::string fn = where.substr(where.find(':') + 1);
    const auto colons = fn.rfind("::");
    return colons == std::string::npos ? fn : fn.substr(colons + 2);
}

TEST(AllSaves, EverySaveRoutineIsListedWithItsRuleAndTheListHoldsNoOther) {
    const std::vector<SaveRoutine> found = ReadSaveRoutines(std::filesystem::path(MEDICARE_SOURCE_DIR) / "src");
    ASSERT_GT(found.size(), 50u) << "the source was not read";
    const auto& list = SaveList();
    std::map<std::string, const SaveRoutine*> byWhere;
    for (const SaveRoutine& r : found)
        byWhere[r.where] = &r;
    for (const SaveRoutine& r : found) {
        SCOPED_TRACE(r.where);
        const auto it = list.find(r.where);
        if (it == list.end()) {
            ADD_FAILURE() << "a save routine that is not listed: check it against the changed-since-read rule "
                             "(db::RecordStamps) and list it";
            continue;
        }
        const Listed& l = it->second;
        switch (l.rule) {
        case Rule::Covered:
            EXPECT_TRUE(UsesTheRule(r.body)) << "listed as covered, but it checks no stamp";
            EXPECT_FALSE(l.via.empty()) << "a covered save names the test of two workstations that proves it";
            break;
        case Rule::Delegates:
        case Rule::PartOf: {
            const auto via = list.find(l.via);
            ASSERT_NE(via, list.end()) << l.via;
            EXPECT_EQ(via->second.rule, Rule::Covered) << l.via;
            if (l.rule == Rule::Delegates)
                EXPECT_NE(r.body.find((l.call.empty() ? ShortName(l.via) : l.call) + "("), std::string::npos)
                    << "it no longer saves through " << l.via;
            break;
        }
        case Rule::WorkRows:
        case Rule::NotCovered:
            // Once it checks stamps, the list says so (and names its test).
            EXPECT_FALSE(UsesTheRule(r.body)) << "it now follows the rule: list it as covered";
            break;
        }
    }
    for (const auto& [where, l] : list)
        EXPECT_TRUE(byWhere.count(where)) << where << " is listed but is no save routine of the source (any more)";
    int notCovered = 0;
    for (const auto& [where, l] : list)
        notCovered += l.rule == Rule::NotCovered;
    // Every save is under the rule, or says why it needs none.
    EXPECT_EQ(notCovered, 0);
}

const char* const kPaymentChanged =
    "This payment under OR # OR-900101 of claim 24000701 was saved on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the payment again to see that save, and enter "
    "your changes again.";
const char* const kOverReceipt =
    "The balance of OR # OR-900101 is 6,076.00. A payment of 6,176.00 takes it below zero. Do you want to post it?";
// Room and board raised by 100.00 pays the claim's 6,200.00 hospital share beyond what it owes.
const char* const kOverClaim = "The hospital's share of claim 24000701 has 6,200.00 left to pay. A payment of 6,300.00 "
                               "(with its tax) over-pays it by 100.00. Do you want to post it?";

// "Medicare Payment Entry" on the first payment of 24000701 (OR-900101): room and board raised to 3,300.00,
// or the APV number changed. The later save is refused.
void EditPaymentGesture(AllSaves& t, Role role, bool raises, const std::function<void()>& beforeSave) {
    t.EditPayment("24000701", [&](accounts::frmPayment& p) {
        if (raises)
            AllSaves::TypeInto(p, p.txtRoomBoard, "3,300.00");
        else
            AllSaves::TypeInto(p, p.txtAPVNum, "apv-" + std::string(role == Role::First ? "a" : "b"));
        beforeSave();
        if (raises) {
            t.desk.ExpectMsgBox(kOverReceipt, ui::vbYes, "MESSAGE");
            t.desk.ExpectMsgBox(kOverClaim, ui::vbYes, "MESSAGE");
        }
        SaveAs(t, role, p, p.cmdSave, kPaymentChanged, "Error");
        if (role == Role::First) return;
        if (raises)
            EXPECT_EQ(p.txtRoomBoard.Text(), "3,300.00");
        else
            EXPECT_EQ(p.txtAPVNum.Text(), "APV-B");
    });
}

// Room and board raised to 3,300.00 on one workstation, the APV number changed on the other; `raiseFirst`
// says which saves first.
TwoWorkstationCase PaymentCase(const char* name, bool raiseFirst) {
    return {name, "",
            [raiseFirst](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                EditPaymentGesture(t, role, (role == Role::First) == raiseFirst, beforeSave);
            },
            [raiseFirst](AllSaves& t) {
                // The first save stands whole; nothing of the second one is stored.
                EXPECT_EQ(t.Payment("24000701", 1, "RoomBoardAmt"), raiseFirst ? "3300" : "3200");
                EXPECT_EQ(t.Payment("24000701", 1, "Amount"), raiseFirst ? "6176" : "6076");
                EXPECT_EQ(t.Payment("24000701", 1, "APVNum"), raiseFirst ? "APV-2024-0311" : "APV-A");
            }};
}

// The payment raised in "Medicare Payment Entry" on one workstation; deleted from the payment list on the
// other, which had listed it before.
TwoWorkstationCase PaymentDeleteCase() {
    return {"PaymentChangedThenDeleted", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                if (role == Role::First) {
                    EditPaymentGesture(t, role, true, beforeSave);
                    return;
                }
                t.PaymentList("24000701", [&](accounts::frmPaymentList& list) {
                    ASSERT_TRUE(list.lvPayment.UserClickItem(1));
                    beforeSave();
                    t.DeletePassword(true);
                    t.desk.ExpectMsgBox(kPaymentChanged, ui::vbOK, "Error");
                    ASSERT_TRUE(list.cmdDelete.UserClick());
                    EXPECT_EQ(list.lvPayment.Count(), 1) << "the list shows the payment that stays";
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.PaymentCount("24000701"), 1) << "a payment changed elsewhere was deleted unseen";
                EXPECT_EQ(t.Payment("24000701", 1, "RoomBoardAmt"), "3300");
            }};
}

const char* const kConfirmReceipt =
    "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?";
const char* const kPayment702Changed =
    "This payment under OR # OR-900202 of claim 24000702 was saved on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the payment again to see that save, and enter "
    "your changes again.";

// In the batch window: room and board typed and closed with Enter, the payment it makes checked, then Save
// once `beforeSave` has run: Yes to the question, and the refusal `refused` when one is expected (nullptr:
// the save goes through).
void RoomBoardThenSave(AllSaves& t, accounts::frmPaymentBatchEntry& w, const std::string& roomBoard,
                       const std::string& payment, const std::function<void()>& beforeSave, const char* refused) {
    AllSaves::TypeInto(w, w.txtRoomBoard, roomBoard);
    w.txtRoomBoard.SetFocus();
    w.Type("\r");
    ASSERT_EQ(w.txtEntry.Text(), payment);
    beforeSave();
    t.desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
    if (refused) t.desk.ExpectMsgBox(refused, ui::vbOK, "Error");
    ASSERT_TRUE(w.cmdSave.UserClick());
}

// The batch window takes 24000702's payment under OR-900202 for update and lowers room and board to 3,100.00;
// "Medicare Payment Entry" on the same payment changes its APV number. `batchFirst` says which saves first.
TwoWorkstationCase BatchCase(const char* name, bool batchFirst) {
    return {name, "",
            [batchFirst](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                if ((role == Role::First) != batchFirst) {
                    t.EditPayment("24000702", [&](accounts::frmPayment& p) {
                        AllSaves::TypeInto(p, p.txtAPVNum, "apv-e");
                        beforeSave();
                        if (second) t.desk.ExpectMsgBox(kPayment702Changed, ui::vbOK, "Error");
                        ASSERT_TRUE(p.cmdSave.UserClick());
                        EXPECT_EQ(p.IsLoaded(), second);
                    });
                    return;
                }
                t.BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                    t.desk.ExpectMsgBox(kConfirmReceipt, ui::vbYes, "Message");
                    AllSaves::TypeInto(w, w.txtPayment, "OR-900202", true);
                    int row = -1;
                    for (int r = 1; r < w.flexMSHList.Rows(); ++r)
                        if (w.flexMSHList.TextMatrix(r, 1) == "24000702") row = r;
                    ASSERT_GT(row, 0);
                    ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
                    t.desk.ExpectMsgBox("Do you want to update this patient?", ui::vbYes, "Message");
                    ASSERT_TRUE(w.flexMSHList.UserDblClickCell(row, 1));
                    RoomBoardThenSave(t, w, "3,100.00", "5976.00", beforeSave, second ? kPayment702Changed : nullptr);
                    // Refused, the entry stays as typed, to be saved again after a fresh look.
                    EXPECT_EQ(w.cmdSave.Caption(), second ? "Update" : "&Save");
                    if (second) EXPECT_EQ(w.txtEntry.Text(), "5976.00");
                });
            },
            [batchFirst](AllSaves& t) {
                EXPECT_EQ(t.Payment("24000702", 1, "RoomBoardAmt"), batchFirst ? "3100" : "3200");
                EXPECT_EQ(t.Payment("24000702", 1, "Amount"), batchFirst ? "5976" : "6076");
                EXPECT_EQ(t.Payment("24000702", 1, "APVNum"), batchFirst ? "APV-2024-0322" : "APV-E");
            }};
}

// Two workstations pay Dr. Santos on 24000704 ("Doctors List" from the batch window, receipt OR-900303).
TwoWorkstationCase DoctorsCase() {
    return {"DoctorsPayments",
            "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
            "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                t.BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                    t.desk.ExpectMsgBox(kConfirmReceipt, ui::vbYes, "Message");
                    AllSaves::TypeInto(w, w.txtPayment, "OR-900303", true);
                    AllSaves::TypeInto(w, w.txtSearch, "24000704", true);
                    t.desk.OnModal<accounts::frmDoctorListPatient>(
                        "frmDoctorListPatient", [&](accounts::frmDoctorListPatient& d) {
                            ASSERT_TRUE(d.cmdAddPayment.UserClick());
                            d.txtDocAmount.SelStart(0);
                            d.txtDocAmount.SelLength(static_cast<int>(d.txtDocAmount.Text().size()));
                            d.Type(role == Role::First ? "1,120" : "1,500");
                            d.Type("\r");
                            beforeSave();
                            if (role == Role::First)
                                t.desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
                            else
                                t.desk.ExpectMsgBox(
                                    "The doctors' payments of claim 24000704 were saved on another workstation after "
                                    "you opened it, and nothing of your save was kept. Close the window, open the "
                                    "doctors' payments again to see that save, and enter your changes again.",
                                    ui::vbOK, "Error");
                            ASSERT_TRUE(d.cmdSave.UserClick());
                            EXPECT_EQ(d.IsLoaded(), role == Role::Second);
                            if (d.IsLoaded()) {
                                EXPECT_EQ(d.gridDoctors.TextMatrix(1, 3), "1500.00");
                                d.cmdCancel.UserClick();
                            }
                        });
                    ASSERT_TRUE(w.cmdDoc.UserClick());
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT Payment FROM tbMedDoctors WHERE IDNum = '24000704' AND DocCode = 'D002'"),
                          "1120");
            }};
}

// The refund of 24000703's over-payment recorded in its payment list on both workstations.
TwoWorkstationCase RefundCase() {
    return {"Refund", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                t.PaymentList("24000703", [&](accounts::frmPaymentList& list) {
                    ASSERT_TRUE(list.cmdActivate.UserClick());
                    ASSERT_TRUE(list.chkRefund.UserClick());
                    list.txtVoucherNum.Text(role == Role::First ? "PCV-A" : "PCV-B");
                    list.txtRefund.Text(role == Role::First ? "1,000" : "500");
                    list.txtDoctorRefunded.Text("0");
                    ASSERT_TRUE(list.cmdOk.UserClick());
                    beforeSave();
                    if (role == Role::Second)
                        t.desk.ExpectMsgBox("The refund of claim 24000703 was saved on another workstation after you "
                                            "opened it, and nothing of your save was kept. Close the window, open the "
                                            "claim again to see that save, and enter your changes again.",
                                            ui::vbOK, "Error");
                    ASSERT_TRUE(list.cmdSaveRefunded.UserClick());
                    if (role == Role::Second) EXPECT_EQ(list.txtVoucherNum.Text(), "PCV-B");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT TotalRefunded FROM tbMedPatient WHERE IDNum = '24000703'"), "1000");
                EXPECT_EQ(t.Scalar("SELECT VoucherNum FROM tbMedPatient WHERE IDNum = '24000703'"), "PCV-A");
            }};
}

// The denial record of 24000702, from its payment list ("Denied" ticked, then the details): the reason of
// the denial typed on both workstations.
TwoWorkstationCase DenialCase() {
    return {"Denial", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                t.PaymentList("24000702", [&](accounts::frmPaymentList& list) {
                    if (!list.chkDenied.Value()) {
                        ASSERT_TRUE(list.chkDenied.UserClick());
                    }
                    t.desk.OnModal<accounts::frmDenied>("frmDenied", [&](accounts::frmDenied& d) {
                        ASSERT_TRUE(d.optLetter1.UserClick());
                        ASSERT_TRUE(d.dtDenied.UserSetText("03/20/2024"));
                        ASSERT_TRUE(d.txtReasonForDenial.UserSetText(role == Role::First ? "NO MDR" : "LATE FILING"));
                        beforeSave();
                        if (role == Role::Second)
                            t.desk.ExpectMsgBox("ERROR : The denial record of claim 24000702 was saved on another "
                                                "workstation after you opened it, and nothing of your save was kept. "
                                                "Close the window, open the claim again to see that save, and enter "
                                                "your changes again.");
                        ASSERT_TRUE(d.cmdSave.UserClick());
                        EXPECT_EQ(d.IsLoaded(), role == Role::Second);
                        if (d.IsLoaded()) {
                            EXPECT_EQ(d.txtReasonForDenial.Text(), "LATE FILING");
                            d.Unload();
                        }
                    });
                    ASSERT_TRUE(list.Command1.UserClick());
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT ReasonDenied FROM tbMedPatient WHERE IDNum = '24000702'"), "NO MDR");
            }};
}

// MAGBANUA's maternity record (24000888), from the Computed list's "Maternity Data Entry": the manner of
// delivery typed on both workstations.
TwoWorkstationCase MaternityCase() {
    return {"Maternity", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                auto& f = t.Main();
                testsupport::SelectOnComputedList(f, "MAGBANUA", "24000888");
                if (::testing::Test::HasFatalFailure()) return;
                bool opened = false;
                t.desk.OnModal<entry::frmMaternity>("frmMaternity", [&](entry::frmMaternity& w) {
                    opened = true;
                    ASSERT_TRUE(w.SSTab1.UserSelectTab(2));
                    ASSERT_TRUE(w.txtDeliveryManner.UserSetText(role == Role::First ? "NSD" : "CS, LOW TRANSVERSE"));
                    beforeSave();
                    if (role == Role::First) {
                        t.desk.ExpectMsgBox("Saved successfully!", ui::vbOK);
                        t.desk.OnModal<print::frmView2>("frmView2", [](print::frmView2& v) { v.Unload(); });
                    } else {
                        t.desk.ExpectMsgBox("The maternity record of claim 24000888 was saved on another workstation "
                                            "after you opened it, and nothing of your save was kept. Close the window, "
                                            "open the claim again to see that save, and enter your changes again.",
                                            ui::vbOK, "ERROR");
                    }
                    ASSERT_TRUE(w.cmdSave.UserClick());
                    if (role == Role::Second) EXPECT_EQ(w.txtDeliveryManner.Text(), "CS, LOW TRANSVERSE");
                    if (w.IsLoaded()) w.Unload();
                });
                ASSERT_TRUE(f.mnuMaternityEntry.UserClick());
                EXPECT_TRUE(opened);
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT DeliveryManner FROM tbMedMaternity WHERE IDNum = '24000888'"), "NSD");
            }};
}

const char* const kSignatoryChanged =
    "Signatory 1 was saved on another workstation after you opened it, and nothing of your save was kept. Close "
    "the window, open the signatory again to see that save, and enter your changes again.";

// "Signatories" of the Options menu, the demo's signatory (code 1): its capacity changed in "Edit Signatory" on
// the second workstation; on the first, the capacity changed too, or (`switchFirst`) the signatory switched off
// in the list.
TwoWorkstationCase SignatoryCase(const char* name, bool switchFirst) {
    return {name, "",
            [switchFirst](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                bool opened = false;
                t.desk.OnModal<admin::frmSignatory>("frmSignatory", [&](admin::frmSignatory& w) {
                    opened = true;
                    ASSERT_GE(w.flexMSHList.Rows(), 2);
                    ASSERT_EQ(w.flexMSHList.TextMatrix(1, 3), "1");
                    if (role == Role::First && switchFirst) {
                        ASSERT_TRUE(w.flexMSHList.UserClickCell(1, 2));
                        ASSERT_TRUE(w.flexMSHList.UserDblClickCell(1, 2));
                        w.Unload();
                        return;
                    }
                    ASSERT_TRUE(w.flexMSHList.UserClickCell(1, 1));
                    t.desk.OnModal<admin::frmEntrySignatory>("frmEntrySignatory", [&](admin::frmEntrySignatory& e) {
                        e.txtSignatory(1).SetFocus();
                        e.txtSignatory(1).SelectAll();
                        e.Type(role == Role::First ? "MEDICAL DIRECTOR" : "ADMINISTRATOR");
                        beforeSave();
                        if (role == Role::Second) t.desk.ExpectMsgBox(kSignatoryChanged, ui::vbOK);
                        ASSERT_TRUE(e.cmdSave.UserClick());
                        EXPECT_EQ(e.IsLoaded(), role == Role::Second);
                        if (e.IsLoaded()) {
                            EXPECT_EQ(e.txtSignatory(1).Text(), "ADMINISTRATOR");
                            ASSERT_TRUE(e.cmdClose.UserClick());
                        }
                    });
                    ASSERT_TRUE(w.cdmEdit.UserClick());
                    w.Unload();
                });
                ASSERT_TRUE(t.Main().mnuSignatories.UserClick());
                EXPECT_TRUE(opened);
            },
            [switchFirst](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT OfficialCapacity FROM tbMedSignatory WHERE Code = 1"),
                          switchFirst ? "PHILHEALTH OFFICER" : "MEDICAL DIRECTOR");
                EXPECT_EQ(t.Scalar("SELECT Status FROM tbMedSignatory WHERE Code = 1"), switchFirst ? "False" : "True");
            }};
}

// "Build File PHIC Accreditation of Doctor" of the Options menu: Dr. Mabini's (D009) validity period typed on
// both workstations.
TwoWorkstationCase AccreditationCase() {
    return {"DoctorAccreditation", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                bool opened = false;
                t.desk.OnModal<admin::frmBuildFilePHICDoc>("frmBuildFilePHICDoc", [&](admin::frmBuildFilePHICDoc& w) {
                    opened = true;
                    ASSERT_TRUE(w.chkByCode.UserClick());
                    w.txtSearch.SetFocus();
                    w.txtSearch.SelectAll();
                    w.Type("D009");
                    ASSERT_EQ(w.flxDocList.TextMatrix(1, 1), "D009");
                    t.desk.ExpectMsgBox("Do you want to update this Term/Condition?", ui::vbYes, "Message");
                    ASSERT_TRUE(w.flxDocList.UserDblClickCell(1, 2));
                    const int endYear = role == Role::First ? 2027 : 2028;
                    ASSERT_TRUE(w.dpPHICValidStart.UserSetValue(rt::DateTime::FromParts(2025, 1, 1)));
                    ASSERT_TRUE(w.dpPHICValidEnd.UserSetValue(rt::DateTime::FromParts(endYear, 12, 31)));
                    beforeSave();
                    if (role == Role::First)
                        t.desk.ExpectMsgBox("Successfully Updated!", ui::vbOK);
                    else
                        t.desk.ExpectMsgBox("The accreditation of Dr. D009 was saved on another workstation after "
                                            "you opened it, and nothing of your save was kept. Close the window, "
                                            "open the doctor again to see that save, and enter your changes again.",
                                            ui::vbOK);
                    ASSERT_TRUE(w.cmdSave.UserClick());
                    // Refused, the doctor and the period typed stay on screen.
                    EXPECT_EQ(w.cmdSave.Enabled(), role == Role::Second);
                    if (role == Role::Second)
                        EXPECT_EQ(w.dpPHICValidEnd.Value().Year(), 2028);
                    w.Unload();
                });
                ASSERT_TRUE(t.Main().mnuBF_PHICAccreOfDr.UserClick());
                EXPECT_TRUE(opened);
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = 'D009'"),
                          "12/31/2027");
            }};
}

const char* const kRightsChanged =
    "The rights of user CLERK were saved on another workstation after you opened it, and nothing of your save "
    "was kept. Close the window, open the user's rights again to see that save, and enter your changes again.";

// One supervisor withdraws right 2 of the clerk, the other right 12.
TwoWorkstationCase UserRightsCase() {
    return {"UserRights", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                t.UserRights([&](shell::frmUserSetting& w) {
                    AllSaves::Toggle(w, 1, role == Role::First ? "2" : "12");
                    beforeSave();
                    SaveAs(t, role, w, w.cmdSave, kRightsChanged, "User Rights");
                    if (role == Role::First) return;
                    auto& g = w.RightsGrid(1);
                    for (int r = 1; r < g.Rows(); ++r)
                        if (g.TextMatrix(r, 1) == "12") EXPECT_EQ(g.TextMatrix(r, 3), "0") << "the tick typed";
                });
            },
            [](AllSaves& t) {
                auto status = [&](const char* menu) {
                    return t.Scalar(std::string("SELECT Status FROM tbMedUserSetting WHERE EmployeeID = 'CLERK' "
                                                "AND MenuID = ") +
                                    menu);
                };
                EXPECT_EQ(status("2"), "False") << "the first supervisor's save was undone";
                EXPECT_EQ(status("12"), "True") << "the refused save was kept";
            }};
}

const char* const kMemberChanged =
    "The record of member 19-000861002-7 was saved on another workstation after you opened it, and nothing of "
    "your save was kept. Close the window, open the claim again to see that save, and enter your changes again.";
const char* const kForm1Changed =
    "This Claim Form 1 was saved or deleted on another workstation after you opened it, and nothing of your save "
    "was kept. Close the window, open the form again to see that save, and enter your changes again.";

// The member's street typed on one workstation's Claim Form 1, his barangay on the other's. `otherClaim`: the
// first workstation's form is that of another claim of the same member (MAÑALAC's, naming D'SOUZA-PEÑA's
// husband), so only the member record is shared.
TwoWorkstationCase Form1Case(const char* name, bool otherClaim) {
    return {name,
            otherClaim ? "INSERT INTO tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, SavedStamp) VALUES "
                         "('26000862', '19-000861002-7', '1', 'CLERK', 1);"
                         "INSERT INTO tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
                         "('26000862', '19-000861002-7', 'S')"
                       : "",
            [otherClaim](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool first = role == Role::First;
                t.Form1(first && otherClaim ? "MAÑALAC" : "D'SOUZA", [&](entry::frmForm1Entry& w) {
                    ASSERT_EQ(rt::Trim(w.txtMemNumber.Text()), "19-000861002-7");
                    if (first)
                        ASSERT_TRUE(w.txtMember(11).UserSetText("99 NEW STREET"));
                    else
                        ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
                    beforeSave();
                    if (first) t.desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
                    SaveAs(t, role, w, w.cmdCheckMDR, otherClaim ? kMemberChanged : kForm1Changed, "Medicare");
                    if (!first) EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT Street FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"),
                          "99 NEW STREET")
                    << "the street saved on the other workstation was put back";
                EXPECT_EQ(t.Scalar("SELECT Barangay FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"), "TONDO");
            }};
}

const char* const kForm4Changed =
    "The Claim Form 4 entries of 24000888 were saved on another workstation after you opened it, and nothing of "
    "your save was kept. Close the window, open the Claim Form 4 entries again to see that save, and enter your "
    "changes again.";

// MAGBANUA's Claim Form 4 entries (24000888), "CF4 Entry" from the Computed list: the chief complaint typed on
// both workstations.
TwoWorkstationCase Form4Case() {
    return {"Form4", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                auto& f = t.Main();
                testsupport::SelectOnComputedList(f, "MAGBANUA", "24000888");
                if (::testing::Test::HasFatalFailure()) return;
                ASSERT_TRUE(f.mnuCF4Entry.UserClick());
                suite::frmCF4Entry* w = nullptr;
                for (suite::frmCF4Entry* open : ui::Forms::All<suite::frmCF4Entry>())
                    if (open->IsLoaded() && open->IdNum() == "24000888") w = open;
                ASSERT_NE(w, nullptr) << "the Claim Form 4 entries were not opened";
                ASSERT_TRUE(w->txtChiefComplaint.UserSetText(second ? "VAGINAL BLEEDING" : "LABOR PAINS"));
                beforeSave();
                if (second) t.desk.ExpectMsgBox(kForm4Changed, ui::vbOK);
                ASSERT_TRUE(w->cmdSave.UserClick());
                EXPECT_EQ(w->Changed(), second) << "refused, the window still holds an unsaved change";
                if (second) {
                    EXPECT_EQ(w->txtChiefComplaint.Text(), "VAGINAL BLEEDING");
                    t.desk.ExpectMsgBox("Save the Claim Form 4 entries of 24000888 before closing?", ui::vbNo);
                }
                w->UserClose();
                EXPECT_FALSE(w->IsLoaded());
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT ChiefComplaint FROM patient_data.tbPatientCF4 WHERE IDNum = '24000888'"),
                          "LABOR PAINS");
            }};
}

const char* const kPettyCashChanged =
    "The petty cash vouchers of claim 24000703 were saved or deleted on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the claim again to see that save, and enter your "
    "changes again.";

// "Over Payment Entry" on 24000703 (2,000.00 still refundable): a voucher of 1,500.00 saved on one
// workstation; on the other, whose fields were read before, a voucher of 400.00, or (`deletes`) the claim's
// vouchers deleted.
TwoWorkstationCase PettyCashCase(const char* name, bool deletes) {
    return {name, "",
            [deletes](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                t.OverPayment([&](accounts::frmPettyCash& p) {
                    AllSaves::TypeInto(p, p.txtSearch, "24000703", true);
                    ASSERT_EQ(p.txtRefund.Text(), "2000.00");
                    if (second && deletes) {
                        beforeSave();
                        t.desk.ExpectMsgBox("Do you want to delete previous allocations?", ui::vbYes);
                        t.desk.ExpectMsgBox(kPettyCashChanged, ui::vbOK, "Error");
                        ASSERT_TRUE(p.cmdDelete.UserClick());
                        EXPECT_EQ(p.txtName.Text(), "CATACUTAN, REMEDIOS LIM") << "the fields were cleared";
                        return;
                    }
                    AllSaves::TypeInto(p, p.txtRefund, second ? "400" : "1500");
                    AllSaves::TypeInto(p, p.txtPaymentFor, second ? "REFUND B" : "REFUND A");
                    beforeSave();
                    t.desk.ExpectMsgBox("Are you sure allocations amount is correct?", ui::vbYes);
                    if (second)
                        t.desk.ExpectMsgBox(kPettyCashChanged, ui::vbOK, "Error");
                    else
                        t.desk.ExpectMsgBox("Successfully save!", ui::vbOK, "Information");
                    ASSERT_TRUE(p.cmdSave.UserClick());
                    EXPECT_EQ(p.cmdSave.Enabled(), second);
                    if (second) EXPECT_EQ(p.txtPaymentFor.Text(), "REFUND B");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedPettyCash WHERE idnum = '24000703'"), "2")
                    << "the voucher saved on the other workstation was deleted unseen, or one was added unseen";
                EXPECT_EQ(t.Scalar("SELECT paymentfor FROM tbMedPettyCash WHERE idnum = '24000703' AND "
                                   "RefundAmount = 1500"),
                          "REFUND A");
                EXPECT_EQ(t.Payment("24000703", 1, "RefundAmount"), "2300");
            }};
}

// The insurer's date received of PASCUAL's claim (23004410), "PHIC Received" on the Posted list: another
// date picked on each workstation.
TwoWorkstationCase ReceivedCase() {
    return {"Received", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                auto& f = t.Main();
                ASSERT_TRUE(f.ssTabMed.UserSelectTab(4));
                ASSERT_TRUE(f.txtSearch(4).UserSetText("PASCUAL"));
                if (f.cmdSearch(4).Enabled()) {
                    ASSERT_TRUE(f.cmdSearch(4).UserClick());
                }
                auto& g = f.flexMSHList(4);
                int row = -1;
                for (int r = g.FixedRows(); r < g.Rows(); ++r)
                    if (rt::Trim(g.TextMatrix(r, 4)) == "23004410") row = r;
                ASSERT_GE(row, 0) << "PASCUAL is not on the Posted list";
                ASSERT_TRUE(g.UserClickCell(row, 4));
                bool opened = false;
                t.desk.OnModal<accounts::frmPHICReceived>("frmPHICReceived", [&](accounts::frmPHICReceived& w) {
                    opened = true;
                    ASSERT_TRUE(w.dtpDateReceived.UserSetValue(rt::DateTime::FromParts(2023, 10, second ? 31 : 30)));
                    beforeSave();
                    if (second)
                        t.desk.ExpectMsgBox("ERROR : The date received of claim 23004410 was saved on another "
                                            "workstation after you opened it, and nothing of your save was kept. "
                                            "Close the window, open the claim again to see that save, and enter "
                                            "your changes again.",
                                            ui::vbOK);
                    else
                        t.desk.ExpectMsgBox("Date received saved: 10/30/2023.", ui::vbOK, "Message");
                    ASSERT_TRUE(w.cmdSave.UserClick());
                    if (second) {
                        EXPECT_EQ(w.dtpDateReceived.Value(), rt::DateTime::FromParts(2023, 10, 31));
                    }
                    ASSERT_TRUE(w.cmdExit.UserClick());
                });
                ASSERT_TRUE(f.mnuPHICReceived.UserClick());
                EXPECT_TRUE(opened) << "the received date window was not opened";
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT PHICReceived FROM tbMedPatient WHERE IDNum = '23004410'"),
                          "10/30/2023");
            }};
}

// Each save on the embedded engine and on a database server the two workstations share.
class EverySaveOnBoth : public TwoWorkstationsOnBoth {};

TEST_P(EverySaveOnBoth, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, EverySaveOnBoth,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(PaymentCase("PaymentRoomAndBoardThenAPV", true),
                                         PaymentCase("PaymentAPVThenRoomAndBoard", false), PaymentDeleteCase(),
                                         BatchCase("BatchThenPaymentEntry", true),
                                         BatchCase("PaymentEntryThenBatch", false), DoctorsCase(), RefundCase(),
                                         DenialCase(), MaternityCase(), SignatoryCase("SignatoryEdited", false),
                                         SignatoryCase("SignatorySwitchedThenEdited", true), AccreditationCase(),
                                         UserRightsCase(), Form1Case("Form1SameClaim", false),
                                         Form1Case("Form1MemberOfAnotherClaim", true), Form4Case(),
                                         PettyCashCase("PettyCashSaved", false),
                                         PettyCashCase("PettyCashSavedThenDeleted", true), ReceivedCase())),
    testsupport::RowOnBackendName<TwoWorkstationCase>([](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- A claim purged on another workstation while a window holds it --------------------------------------

// "P&urging" of the Data Entry menu: the claim (tagged beforehand) deleted from the list of every tagged claim.
void PurgeFromTheList(AllSaves& t, const std::string& idNum) {
    bool opened = false;
    t.desk.OnModal<admin::frmPurging>("frmPurging", [&](admin::frmPurging& w) {
        opened = true;
        ASSERT_TRUE(w.cmdSearch.UserClick());
        const int row = PurgingRowOf(w, idNum);
        ASSERT_GT(row, 0) << idNum << " is not listed for purging";
        ASSERT_TRUE(w.gridPurging.UserClickCell(row, 2));
        const std::string name = w.gridPurging.TextMatrix(row, 4);
        t.desk.ExpectMsgBox("Permanently delete this record?", ui::vbYes, "Message");
        t.desk.ExpectMsgBox(name + " was successfully deleted", ui::vbOK);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(t.Main().mnuPurging.UserClick());
    EXPECT_TRUE(opened) << "the purging window was not opened";
}

const char* const kClaimPurged =
    "This claim was saved or deleted on another workstation after you opened it, and nothing of your save was "
    "kept. Close the window, open the claim again to see that save, and enter your changes again.";

// A payment window's refusal of DIMAANO's claim purged since it was chosen.
const char* const kClaim704Purged =
    "Claim 24000704 was saved or deleted on another workstation after you opened it, and nothing of your save was "
    "kept. Close the window, open the claim again to see that save, and enter your changes again.";

// Nothing of the claim is made again: no header, computation, doctors or payment.
void ExpectNoClaim(AllSaves& t, const std::string& idNum) {
    for (const char* table : {"tbMedPatient", "tbMedActual", "tbMedDoctors", "tbMedPayment", "tbMedDiagnosis"})
        EXPECT_EQ(t.Scalar(std::string("SELECT count(*) FROM ") + table + " WHERE IDNum = '" + idNum + "'"), "0")
            << "the purged claim's " << table << " was written again";
}

// One window kept open on a claim while the other workstation purges it: its save is refused, and the claim
// stays purged.
TwoWorkstationCase PurgedCase(const char* name, const std::string& idNum,
                              std::function<void(AllSaves&, const std::function<void()>& beforeSave)> save,
                              const std::string& seed = "") {
    static std::deque<std::string> seeds; // the cases' texts live as long as the table
    seeds.push_back("UPDATE tbMedPatient SET ForPurging = '1' WHERE IDNum = '" + idNum + "'; " + seed);
    return {name, seeds.back().c_str(),
            [idNum, save](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                if (role == Role::First)
                    PurgeFromTheList(t, idNum);
                else
                    save(t, beforeSave);
            },
            [idNum](AllSaves& t) { ExpectNoClaim(t, idNum); }};
}

// An entry window of generation `W` on the claim, its admission diagnosis typed over.
template <class W> TwoWorkstationCase PurgedInEntryCase(const char* name, const char* window, const std::string& idNum) {
    return PurgedCase(name, idNum, [window, idNum](AllSaves& t, const std::function<void()>& beforeSave) {
        const bool opened = testsupport::OpenFromComputedList<W>(t.Main(), t.desk, window, idNum, [&](W& w) {
            w.txtAdmDx.SetFocus();
            w.txtAdmDx.SelectAll();
            w.Type("TYPED AFTER THE LIST");
            const std::string typed = w.txtAdmDx.Text();
            beforeSave();
            t.desk.ExpectMsgBox(std::string("ERROR : ") + kClaimPurged);
            w.cmdSave.UserClick();
            EXPECT_TRUE(w.IsLoaded()) << "the refused window closed";
            EXPECT_EQ(w.txtAdmDx.Text(), typed) << "what was typed is kept";
            testsupport::CloseEntryWithoutAsking(w);
        });
        EXPECT_TRUE(opened) << window << " did not open on " << idNum;
    });
}

// The computation window on MAGBANUA's claim, the insurer's share of the drugs typed over.
TwoWorkstationCase PurgedInComputationCase() {
    return PurgedCase("PurgedUnderTheComputation", "24000888", [](AllSaves& t, const std::function<void()>& beforeSave) {
        testsupport::SelectOnComputedList(t.Main(), "MAGBANUA", "24000888");
        if (::testing::Test::HasFatalFailure()) return;
        t.AutomaticComputation<compute::frmMedComputationACR>(
            "frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
                // The case rate chosen again in its picker, then the share typed.
                PickCaseRateNext(t.desk, "J18.9");
                ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
                ASSERT_TRUE(w.geCompute.UserEditCell(2, 2, "150"));
                beforeSave();
                t.desk.ExpectMsgBox(std::string("ERROR : ") + kClaimPurged);
                ASSERT_TRUE(w.cmdSave.UserClick());
                EXPECT_TRUE(w.IsLoaded()) << "the refused window closed";
            });
    },
    // The supervisor's own computation, which his window may save.
    "UPDATE tbMedActual SET UserID = 'SUPER' WHERE IDNum = '24000888'");
}

// "&New" in the payment list of DIMAANO's unpaid claim: a payment under OR-900303 typed, saved after the purge.
TwoWorkstationCase PurgedUnderANewPaymentCase() {
    return PurgedCase("PurgedUnderANewPayment", "24000704", [](AllSaves& t, const std::function<void()>& beforeSave) {
        t.PaymentList("24000704", [&](accounts::frmPaymentList& list) {
            bool opened = false;
            t.desk.OnModal<accounts::frmPayment>("frmPayment", [&](accounts::frmPayment& p) {
                opened = true;
                AllSaves::TypeInto(p, p.txtPayment, "OR-900303", true);
                AllSaves::TypeInto(p, p.txtORAmt, "250");
                p.Type("\r");
                beforeSave();
                t.desk.ExpectMsgBox(kClaim704Purged, ui::vbOK, "Error");
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_TRUE(p.IsLoaded()) << "the refused window closed";
                if (p.IsLoaded()) p.cmdCancel.UserClick();
            });
            ASSERT_TRUE(list.cmdNew.UserClick());
            EXPECT_TRUE(opened);
        });
    });
}

// The batch window: DIMAANO's unpaid claim found under OR-900303, 6,000.00 allocated, saved after the purge.
TwoWorkstationCase PurgedUnderABatchPaymentCase() {
    return PurgedCase("PurgedUnderABatchPayment", "24000704", [](AllSaves& t, const std::function<void()>& beforeSave) {
        t.BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
            t.desk.ExpectMsgBox(kConfirmReceipt, ui::vbYes, "Message");
            AllSaves::TypeInto(w, w.txtPayment, "OR-900303", true);
            AllSaves::TypeInto(w, w.txtSearch, "24000704", true);
            AllSaves::TypeInto(w, w.txtEntry, "6000.00");
            RoomBoardThenSave(t, w, "3,000.00", "6000.00", beforeSave, kClaim704Purged);
            EXPECT_EQ(w.txtEntry.Text(), "6000.00") << "the entry stays as typed";
        });
    });
}

INSTANTIATE_TEST_SUITE_P(
    PurgedMeanwhile, EverySaveOnBoth,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(PurgedInEntryCase<entry::frmEntry>("PurgedUnderTheMiddlePeriodEntry",
                                                                            "frmEntry", "13000610"),
                                         PurgedInEntryCase<entry::frmOldEntry>("PurgedUnderTheFirstPeriodEntry",
                                                                               "frmOldEntry", "11000361"),
                                         PurgedInEntryCase<entry::frmEntryACR>("PurgedUnderTheEntry", "frmEntryACR",
                                                                               "24000888"),
                                         PurgedInComputationCase(), PurgedUnderANewPaymentCase(),
                                         PurgedUnderABatchPaymentCase())),
    testsupport::RowOnBackendName<TwoWorkstationCase>([](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- Two workstations saving at will ----------------------------------------------------------------------

// Both workstations change the first payment of 24000701 over and over at the same time, each save marking
// both of its boxes with its own number (room and board 3000 + 100 w + i, APV number "Pw-i"). Every save is
// kept or refused with the message; the row is never torn (its two marks are one save's), the last save kept
// is what it holds, and its stamp counts exactly the saves kept.
ProbeTally SaveOverAndOver(AllSaves& t, int workstation, int times) {
    ProbeTally tally;
    // The clerk takes a moment between opening the payment and saving it, more or less each time.
    std::mt19937 pause(static_cast<unsigned>(workstation));
    t.desk.answer = [&](const std::string& text) -> std::optional<int> {
        if (text.starts_with("Do you want to update all payments")) return ui::vbNo;
        if (text.starts_with("The balance of OR # ")) return ui::vbYes;
        if (text.starts_with("The hospital's share of claim ")) return ui::vbYes;
        if (text == kPaymentChanged) {
            ++tally.refused;
            return ui::vbOK;
        }
        if (text.find("Another workstation is saving") != std::string::npos) {
            ++tally.busy;
            return ui::vbOK;
        }
        tally.other.push_back(text);
        return ui::vbOK;
    };
    for (int i = 0; i < times; ++i) {
        t.EditPayment("24000701", [&](accounts::frmPayment& p) {
            const std::string read = p.txtAPVNum.Text();
            AllSaves::TypeInto(p, p.txtRoomBoard, std::to_string(3000 + 100 * workstation + i) + ".00");
            AllSaves::TypeInto(p, p.txtAPVNum, "p" + std::to_string(workstation) + "-" + std::to_string(i));
            std::this_thread::sleep_for(std::chrono::milliseconds(pause() % 12));
            p.cmdSave.UserClick();
            if (!p.IsLoaded()) {
                ++tally.saved;
                tally.lastSaved = i;
                tally.kept.emplace_back(read, "P" + std::to_string(workstation) + "-" + std::to_string(i));
            }
        });
    }
    t.desk.answer = nullptr;
    return tally;
}

// On a data folder and on one server database.
class SavingAtWill : public AllSaves, public ::testing::WithParamInterface<dbtest::Backend> {};

TEST_P(SavingAtWill, TwoWorkstationsOnOnePaymentLoseNothingAndTearNothing) {
    constexpr int kTimes = 12;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto tallyFile = folder.Root() / "other-tally";
    testsupport::OtherWorkstation other(folder, [&] {
        Reconnect(folder.Open());
        BothReady(folder, 2);
        const ProbeTally t = SaveOverAndOver(*this, 2, kTimes);
        std::ofstream out(tallyFile);
        out << t.saved << " " << t.refused << " " << t.busy << " " << t.lastSaved << " " << t.other.size();
        for (const auto& [read, wrote] : t.kept)
            out << " " << read << " " << wrote;
        for (const std::string& o : t.other)
            ADD_FAILURE() << "the other workstation was told: " << o;
    });
    other.Start();
    Reconnect(folder.Open());
    BothReady(folder, 1);
    const ProbeTally mine = SaveOverAndOver(*this, 1, kTimes);
    ASSERT_TRUE(other.Wait()) << "the other workstation failed (its output is above)";
    for (const std::string& o : mine.other)
        ADD_FAILURE() << "this workstation was told: " << o;
    ProbeTally theirs;
    std::size_t theirOther = 0;
    std::ifstream in(tallyFile);
    in >> theirs.saved >> theirs.refused >> theirs.busy >> theirs.lastSaved >> theirOther;
    for (std::string read, wrote; in >> read >> wrote;)
        theirs.kept.emplace_back(read, wrote);
    EXPECT_EQ(theirOther, 0u);
    // Nothing written over unseen: every save kept read what the save kept before it wrote, so the saves kept
    // make one chain from the demo's APV number to the one stored, none two saves from one reading.
    std::map<std::string, std::string> next;
    const ProbeTally& mineRef = mine;
    for (const ProbeTally* tally : {&mineRef, static_cast<const ProbeTally*>(&theirs)})
        for (const auto& [read, wrote] : tally->kept)
            EXPECT_TRUE(next.emplace(read, wrote).second) << "two saves kept from one reading of " << read;
    std::string at = "APV-2024-0311";
    std::size_t steps = 0;
    while (next.count(at) && steps <= next.size()) {
        at = next[at];
        ++steps;
    }
    EXPECT_EQ(steps, next.size()) << "saves kept that read a payment written over since";
    // Every gesture ended in a save kept or a refusal the clerk read.
    EXPECT_EQ(mine.saved + mine.refused + mine.busy, kTimes);
    EXPECT_EQ(theirs.saved + theirs.refused + theirs.busy, kTimes);
    EXPECT_GT(mine.saved + theirs.saved, 0);
    // Each save kept counted the stamp up once; no refused save did.
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'payment' AND RecordKey = '24000701/1'"),
              std::to_string(mine.saved + theirs.saved));
    // The row is one save's, and the last one kept of a workstation.
    const std::string apv = Payment("24000701", 1, "APVNum");
    ASSERT_EQ(apv.substr(0, 1), "P") << apv;
    const int w = std::stoi(apv.substr(1, 1));
    const int i = std::stoi(apv.substr(3));
    EXPECT_EQ(Payment("24000701", 1, "RoomBoardAmt"), std::to_string(3000 + 100 * w + i)) << "a torn row: " << apv;
    EXPECT_EQ(i, w == 1 ? mine.lastSaved : theirs.lastSaved) << "a save kept was written over: " << apv;
    EXPECT_EQ(at, apv) << "the chain of saves kept does not end at what is stored";
    RecordProperty("saves", std::to_string(mine.saved) + "+" + std::to_string(theirs.saved));
    RecordProperty("refusals", std::to_string(mine.refused) + "+" + std::to_string(theirs.refused));
    RecordProperty("busy", std::to_string(mine.busy) + "+" + std::to_string(theirs.busy));
    std::cout << "two workstations, " << kTimes << " saves each: kept " << mine.saved << "+" << theirs.saved
              << ", refused " << mine.refused << "+" << theirs.refused << ", busy " << mine.busy << "+"
              << theirs.busy << "\n";
}

// On a data folder and on one server database.
class SavingOneRecordAtWillOnBoth : public SavingOneRecordAtWill,
                                    public ::testing::WithParamInterface<dbtest::Backend> {};

TEST_P(SavingOneRecordAtWillOnBoth, TwoWorkstationsOnOneClaimForm4LoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, kForm4Changed, {{"Save the Claim Form 4 entries of 24000888 before closing?", ui::vbNo}},
                          workstation, [&](int i, int pause) -> KeptSave {
                              auto& f = Main();
                              testsupport::SelectOnComputedList(f, "MAGBANUA", "24000888");
                              f.mnuCF4Entry.UserClick();
                              suite::frmCF4Entry* w = nullptr;
                              for (suite::frmCF4Entry* open : ui::Forms::All<suite::frmCF4Entry>())
                                  if (open->IsLoaded() && open->IdNum() == "24000888") w = open;
                              if (!w) {
                                  ADD_FAILURE() << "the Claim Form 4 entries were not opened";
                                  return std::nullopt;
                              }
                              const std::string read = w->txtChiefComplaint.Text();
                              const std::string mark = "C" + std::to_string(workstation) + "-" + std::to_string(i);
                              w->txtChiefComplaint.UserSetText(mark);
                              std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                              w->cmdSave.UserClick();
                              const bool kept = !w->Changed();
                              w->UserClose();
                              if (!kept) return std::nullopt;
                              return std::make_pair(read, mark);
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs,
                   Scalar("SELECT ChiefComplaint FROM patient_data.tbPatientCF4 WHERE IDNum = '24000888'"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'claim form 4' AND RecordKey = '24000888'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one Claim Form 4", kTimes, mine, theirs);
}

TEST_P(SavingOneRecordAtWillOnBoth, TwoWorkstationsOnOneClaimForm1LoseNothing) {
    constexpr int kTimes = 8;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, kForm1Changed,
                          {{"Form 1 entry has been successfully saved..", ui::vbOK},
                           {"Are you sure to close this form?", -1}},
                          workstation, [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              Form1("D'SOUZA", [&](entry::frmForm1Entry& w) {
                                  const std::string read = w.txtMember(11).Text();
                                  const std::string mark =
                                      "S" + std::to_string(workstation) + "-" + std::to_string(i);
                                  w.txtMember(11).UserSetText(mark);
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  w.cmdCheckMDR.UserClick();
                                  if (!w.IsLoaded()) kept = std::make_pair(read, mark);
                              });
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT Street FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'member' AND RecordKey = '19-000861002-7'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one Claim Form 1", kTimes, mine, theirs);
}

// Each workstation switches one right of the clerk on and off (one right 2, the other 12), each save from
// a fresh opening: a save that wrote the other's right back as it read it would leave that right wrong.
TEST_P(SavingOneRecordAtWillOnBoth, TwoWorkstationsOnOneUsersRightsLoseNothing) {
    constexpr int kTimes = 8;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto status = [&](const char* menu) {
        return Scalar(std::string("SELECT Status FROM tbMedUserSetting WHERE EmployeeID = 'CLERK' AND MenuID = ") +
                      menu);
    };
    // As the demo has them (this workstation's own demo folder, not connected to the shared one yet).
    const std::string right2 = status("2"), right12 = status("12");
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, kRightsChanged, {}, workstation, [&](int i, int pause) -> KeptSave {
            KeptSave kept;
            UserRights([&](shell::frmUserSetting& w) {
                AllSaves::Toggle(w, 1, workstation == 1 ? "2" : "12");
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                w.cmdSave.UserClick();
                if (!w.IsLoaded()) kept = std::make_pair(std::to_string(i), std::to_string(i));
            });
            return kept;
        });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    const auto flipped = [](const std::string& was, int times) {
        const bool on = was == "True";
        return (times % 2 == 0) == on ? std::string("True") : std::string("False");
    };
    EXPECT_EQ(status("2"), flipped(right2, mine.saved)) << "a switch of right 2 kept was undone";
    EXPECT_EQ(status("12"), flipped(right12, theirs.saved)) << "a switch of right 12 kept was undone";
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'user rights' AND RecordKey = 'CLERK'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one user's rights", kTimes, mine, theirs);
}

INSTANTIATE_TEST_SUITE_P(Backends, SavingAtWill, dbtest::Backends(), dbtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, SavingOneRecordAtWillOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace savestest
