// The hospital profile: for every client code the program knows (and an unknown, a lower-case and an
// empty one) each question answers as that hospital's branches require.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Shared.h"

namespace {

namespace profile = app::profile;

// Checks the yes-or-no questions of app::profile against a table of expected hospitals. The first
// test sets each client code in turn in the shared state, asks every question of the table and
// compares the answer with the row's set of codes; the second does the same for the Excel export,
// which also depends on the report. The questions take no client as an argument, so the code must
// be stored in Shared().ClientName before they are asked. The loop knows only the codes listed
// here, so a new hospital has to be added to this list as well as to its rows.
const std::vector<std::string> kClients = {
    "BOXIN", "DUQ",  "FENRAX", "FIMB",  "GEBA",  "GRUX", "JOZ", "JUVO", "KELVOR", "KUV",   "KV",    "LORQ",
    "PWB",   "QTRV", "RUJ",    "TANIB", "TOLVA", "VUQ",  "WEZ", "YQB",  "ZALF",   "QTRVx", "QTRVX",
    "ZOHE",
    "DEMO", // a hospital without a branch of its own
    "qtrv", // codes are compared with their letter case
    "",     // no client code configured
};

// One row of the table: a function to ask and the codes for which its answer differs from the rule
// for everyone else. The rows are filled in by position, so the order of the fields must not
// change without changing the rows.
struct Question {
    // Shown in the failure message only; the function pointer beside it decides what is asked, so
    // the two must be kept in step by hand.
    const char* name;
    // A plain pointer is enough because the questions take no argument and read the client from
    // the shared state.
    bool (*ask)();
    std::set<std::string> yes; // the clients answering yes; `negated`: the only ones answering no
    // Rows that leave this out keep false, meaning that the listed codes answer yes and the others
    // no. With true the set holds the exceptions, so an unknown or empty code answers yes.
    bool negated = false;
};

// Codes are compared whole and with their letter case, so QTRV, QTRVx, QTRVX and qtrv are four
// different clients here. PrintsPackageFee, for example, lists QTRVx and must answer no for plain
// QTRV. To let a hospital answer yes, add its code to a row without the closing true, but take it
// out of a row that has it.
const Question kQuestions[] = {
    // Main window
    {"TagsPharmacyCharges", profile::TagsPharmacyCharges, {"QTRV"}},
    {"PrintsCreditMemos", profile::PrintsCreditMemos, {"GEBA"}},
    {"PasswordGuardsRights", profile::PasswordGuardsRights, {"WEZ", "KELVOR", "QTRV", "GEBA"}},
    {"EntersClaimsFromAdmissionLists", profile::EntersClaimsFromAdmissionLists, {"KV"}},
    {"LimitsConfinementDays", profile::LimitsConfinementDays, {"DUQ"}},
    {"ComputesEROutPatientsAsInPatients", profile::ComputesEROutPatientsAsInPatients, {"GEBA"}},
    // Entry
    {"ClaimsBenefitPackages", profile::ClaimsBenefitPackages, {"BOXIN", "YQB"}},
    {"EditsAdmissionTime", profile::EditsAdmissionTime, {"DUQ"}},
    {"ShowsClaimDischargeDate", profile::ShowsClaimDischargeDate, {"ZALF"}},
    {"SavesDischargeTime", profile::SavesDischargeTime, {"ZALF"}},
    {"ReadsRecordsDiagnosis", profile::ReadsRecordsDiagnosis, {"KUV"}, true},
    {"ReadsRecordsDiagnosisCodes", profile::ReadsRecordsDiagnosisCodes, {"PWB"}},
    {"RereadsRecordsDiagnosis", profile::RereadsRecordsDiagnosis, {"TOLVA"}},
    {"DatesDailyVisits", profile::DatesDailyVisits, {"PWB"}},
    {"SumsDoctorShares", profile::SumsDoctorShares, {"KUV"}},
    {"RecordsDeathInfo", profile::RecordsDeathInfo, {"VUQ", "QTRV"}},
    {"RecordsTransmittalCategory", profile::RecordsTransmittalCategory, {"YQB"}},
    {"AsksPayOptions", profile::AsksPayOptions, {"GEBA"}},
    {"KeepsUnprintedList", profile::KeepsUnprintedList, {"PWB"}},
    {"StoresAdmittingDiagnosis", profile::StoresAdmittingDiagnosis, {"TANIB"}},
    {"TracksQualityObjective", profile::TracksQualityObjective, {"PWB"}},
    {"KeepsCashMedsApart", profile::KeepsCashMedsApart, {"PWB"}},
    // Computation
    {"DefaultsToOrdinaryCase", profile::DefaultsToOrdinaryCase, {"PWB"}, true},
    {"AllocatesManually", profile::AllocatesManually, {"YQB"}},
    {"TaggingEnablesSave", profile::TaggingEnablesSave, {"QTRV"}, true},
    {"OffersPackageBox", profile::OffersPackageBox, {"PWB", "ZALF"}},
    {"EditsPackageBox", profile::EditsPackageBox, {"ZALF"}},
    {"AllocatesSeniorDiscount", profile::AllocatesSeniorDiscount, {"WEZ"}},
    {"AsksHospitalClaim", profile::AsksHospitalClaim, {"VUQ"}, true},
    {"DistributesFromComputation", profile::DistributesFromComputation, {"QTRV"}, true},
    {"BillsRoomAndBoardAsCharged", profile::BillsRoomAndBoardAsCharged, {"QTRV"}},
    {"CaseRateDecidesButtons", profile::CaseRateDecidesButtons, {"GEBA"}, true},
    {"ClaimsFeesWithHospitalPart", profile::ClaimsFeesWithHospitalPart, {"KV"}},
    {"ChecksCompanyAccounts", profile::ChecksCompanyAccounts, {"ZALF"}},
    {"UsesNewNonCompensable", profile::UsesNewNonCompensable, {"QTRV"}},
    {"RemovesDoctorsBillLines", profile::RemovesDoctorsBillLines, {"QTRV"}},
    {"AddsShareToActualFee", profile::AddsShareToActualFee, {"FENRAX"}},
    {"PaysFirstDoctorsBySchedule", profile::PaysFirstDoctorsBySchedule, {"FENRAX"}},
    {"ComputesRvuShares", profile::ComputesRvuShares, {"PWB"}, true},
    {"KeepsEmptyRvuShares", profile::KeepsEmptyRvuShares, {"YQB", "FENRAX"}},
    // Distribution
    {"OffersDistributionOfAll", profile::OffersDistributionOfAll, {"QTRV"}},
    {"ChoosesPart34ByFirstCaseRate", profile::ChoosesPart34ByFirstCaseRate, {"QTRV"}},
    {"PrintsDistributedPart34", profile::PrintsDistributedPart34, {"TOLVA"}, true},
    // Claim Form 2
    {"PrintsForm2CopyNumber", profile::PrintsForm2CopyNumber, {"PWB", "QTRV", "YQB"}, true},
    {"Form2CopiesFollowWithParts34", profile::Form2CopiesFollowWithParts34, {"QTRV"}},
    {"Form2PrintFollowsWithParts34", profile::Form2PrintFollowsWithParts34, {"QTRVx"}},
    {"PrintsPartV", profile::PrintsPartV, {"TOLVA"}, true},
    {"AttachesLongServices", profile::AttachesLongServices, {"PWB"}},
    {"PrintsPhysicianDatePerformed", profile::PrintsPhysicianDatePerformed, {"PWB"}},
    {"PrintsOperationDate", profile::PrintsOperationDate, {"PWB"}, true},
    {"NetsPatientShareOfHmo", profile::NetsPatientShareOfHmo, {"QTRVx"}},
    {"CaptionsPhysicianFeeByCopy", profile::CaptionsPhysicianFeeByCopy, {"YQB"}},
    {"UsesOlderTrackingSwitch", profile::UsesOlderTrackingSwitch, {"WEZ"}},
    {"PrintsAgeInYearsOnly", profile::PrintsAgeInYearsOnly, {"JUVO"}},
    {"CountsNoDaysForOutPatients", profile::CountsNoDaysForOutPatients, {"YQB"}},
    {"LeavesMaternityPackageOutOfTotal", profile::LeavesMaternityPackageOutOfTotal, {"FENRAX"}},
    {"AddsDoctorsFeesToPackageTotal", profile::AddsDoctorsFeesToPackageTotal, {"TOLVA", "QTRV"}},
    {"AddsBilledFeesToPackageTotal", profile::AddsBilledFeesToPackageTotal, {"RUJ"}},
    {"PrintsPatientClaimAmounts", profile::PrintsPatientClaimAmounts, {"QTRV"}, true},
    {"PrintsMembershipBeforeForms", profile::PrintsMembershipBeforeForms, {"TOLVA"}, true},
    {"PrintsOlderHmoBlock", profile::PrintsOlderHmoBlock, {"QTRVX"}},
    {"PrintsPackageFee", profile::PrintsPackageFee, {"ZALF", "QTRVx"}},
    {"PrintsForm2Extras", profile::PrintsForm2Extras, {"GEBA"}},
    // Transmittal
    {"ListsTransmittalsByCaseType", profile::ListsTransmittalsByCaseType, {"GEBA", "JOZ"}},
    {"MarksHemodialysisTransmittals", profile::MarksHemodialysisTransmittals, {"GEBA"}},
    {"ChecksTransmittalCaseTypeGroup", profile::ChecksTransmittalCaseTypeGroup, {"JOZ"}},
    {"GroupsTransmittalsByMemberCategory", profile::GroupsTransmittalsByMemberCategory, {"YQB"}},
    {"LimitsTransmittalWorkList", profile::LimitsTransmittalWorkList, {"JOZ", "GRUX"}},
    {"ShowsTransmittalClaimAmounts", profile::ShowsTransmittalClaimAmounts, {"FIMB"}},
    {"OffersEveryTransmittalBatch", profile::OffersEveryTransmittalBatch, {"PWB"}},
    {"OffersNewTransmit", profile::OffersNewTransmit, {"VUQ"}},
    {"HidesTransmittalPicker", profile::HidesTransmittalPicker, {"ZOHE"}},
    {"ListsHemoChemoOnPicking", profile::ListsHemoChemoOnPicking, {"TOLVA"}},
    {"NumbersTransmittalsByPackage", profile::NumbersTransmittalsByPackage, {"GRUX"}},
    {"NumbersTransmittalsByShortYear", profile::NumbersTransmittalsByShortYear, {"QTRV"}},
    {"NumbersTransmittalsByCounterYear", profile::NumbersTransmittalsByCounterYear, {"TOLVA"}},
    // Reports
    {"PreparesPart34Info", profile::PreparesPart34Info, {"GEBA", "YQB", "KV"}},
    {"ChoosesPart23ByPackage", profile::ChoosesPart23ByPackage, {"QTRV"}},
    {"PrintsPart34OnNewerForms", profile::PrintsPart34OnNewerForms, {"KV"}},
    {"PrintsRefiledTransmittal", profile::PrintsRefiledTransmittal, {"KUV"}},
    {"PrintsTransmittalCaseType", profile::PrintsTransmittalCaseType, {"GEBA"}},
    {"PrintsTransmittalPatientType", profile::PrintsTransmittalPatientType, {"RUJ", "YQB", "JOZ"}},
    {"PrintsTransmittalTrackingNumber", profile::PrintsTransmittalTrackingNumber, {"JOZ"}},
    {"PrintsTransmittalNumber", profile::PrintsTransmittalNumber, {"FIMB", "QTRV", "BOXIN", "GRUX"}},
    {"PrintsUserName", profile::PrintsUserName, {"GRUX"}},
    {"PrintsAccountDetails", profile::PrintsAccountDetails, {"KV", "BOXIN", "YQB", "LORQ"}},
    {"PrintsAdmissionTimes", profile::PrintsAdmissionTimes, {"KV", "BOXIN", "YQB"}},
    {"PrintsConfinementAlone", profile::PrintsConfinementAlone, {"GEBA"}},
    {"PrintsBenefitAmounts", profile::PrintsBenefitAmounts, {"LORQ"}},
};

// The tests overwrite the client code in the shared state, so that state is reset both before and
// after each of them. Without the second reset the last code tried would still be set for whatever
// test runs next in the same process.
class HospitalProfileTest : public ::testing::Test {
protected:
    void SetUp() override { app::ResetShared(); }
    void TearDown() override { app::ResetShared(); }
};

// Goes through every pair of client and question, so a question that answers yes for one hospital
// too many fails just as one that misses a hospital does.
TEST_F(HospitalProfileTest, EachQuestionAnswersYesForItsHospitalsOnly) {
    for (const std::string& client : kClients) {
        // Must come before the inner loop, since each question reads the code at the moment it is
        // asked.
        app::Shared().ClientName = client;
        for (const Question& q : kQuestions) {
            // Looks the code up exactly as written. For "qtrv" the count in a row with QTRV is 0,
            // so that client has to be treated as an unknown one.
            const bool listed = q.yes.count(client) > 0;
            // The comparison turns the answer round for negated rows. ReadsRecordsDiagnosis lists
            // KUV and is negated: for KUV, true != true expects no, and for DEMO, false != true
            // expects yes. In a plain row such as TagsPharmacyCharges, QTRV gives true != false
            // and expects yes. EXPECT lets the loop go on, so one run reports every pair that
            // differs.
            EXPECT_EQ(q.ask(), listed != q.negated) << q.name << " at \"" << client << "\"";
        }
    }
}

TEST_F(HospitalProfileTest, ExportToExcelDependsOnTheHospitalAndTheReport) {
    // The cases come in near misses that change one thing at a time. TOLVA exports report 5 with
    // type 4 but not with type 3, and YQB exports report 24 by date but not otherwise. DUQ exports
    // 17 and 12, while the same report 17 gives no for DEMO and for the lower-case duq.
    struct Case {
        const char* client;
        // The number of the report and its type, passed on in this order. Both have the same
        // integer type, so the compiler would not notice if they were swapped.
        std::int16_t what, type;
        // The first is an input of the question, the second the answer expected from it.
        bool byDate, exports;
    } cases[] = {
        {"TOLVA", 5, 4, false, true}, {"TOLVA", 5, 3, false, false}, {"TOLVA", 24, 4, true, false},
        {"YQB", 24, 0, true, true},   {"YQB", 24, 0, false, false},  {"YQB", 5, 4, true, false},
        {"DUQ", 17, 0, false, true},  {"DUQ", 12, 1, false, true},   {"DUQ", 24, 0, true, false},
        {"DEMO", 5, 4, true, false},  {"DEMO", 17, 0, false, false}, {"", 12, 0, false, false},
        {"duq", 17, 0, false, false},
    };
    for (const Case& c : cases) {
        // The client is set anew for each case, as neighbouring cases belong to different
        // hospitals and the function reads it from the shared state.
        app::Shared().ClientName = c.client;
        // The message names the client, the report and the date switch, because the cases have no
        // names of their own and several share a client.
        EXPECT_EQ(profile::ExportsToExcel(c.what, c.type, c.byDate), c.exports)
            << c.client << " report " << c.what << "/" << c.type << (c.byDate ? " by date" : "");
    }
}

} // namespace
