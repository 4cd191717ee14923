// The settings loaders against the demo hospital's rows and against rows with missing values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Settings.h"
#include "platform/runtime/Convert.h"

namespace {

using app::SharedState;
using apptest::AppTest;
using rt::DateTime;

using SettingsTest = AppTest;

// Checks that the settings loaders copy database rows into the state behind app::Shared(), and
// what they do when a value is null or a row is absent. LoadAll runs the loaders in one go and the
// tests then compare the shared fields, while a few getters hand their value back directly. A null
// resets a field to its default, but a missing row leaves it as it was, UserValidated aside. To
// tell these apart, tests put marker values into the state before loading. The switch test walks a
// table of columns and fields to catch one read in place of another.
void LoadAll() {
    app::LoadPCF();
    app::LoadHospitalFlags();
    app::LoadHospitalSettings();
    app::GetServerDate();
    app::LoadHospitalInfo();
    app::LoadBuildFileSetting();
    app::LoadPhaseSettings();
}

TEST_F(SettingsTest, LoadersFillTheSharedStateFromTheDemoHospital) {
    LoadAll();
    // This is a reference to the live state, not a copy, so it would also show what a later loader
    // call changes.
    const SharedState& s = app::Shared();
    EXPECT_EQ(s.ClientName, "DEMO");
    EXPECT_EQ(s.HospitalName, "SAN LORENZO RUIZ GENERAL HOSPITAL");
    EXPECT_EQ(s.HospitalAddress, "1250 RIZAL AVENUE, STA. CRUZ, MANILA");
    EXPECT_EQ(s.HospitalCode, "H13012345");
    EXPECT_DOUBLE_EQ(s.PCF, 40.0);
    EXPECT_EQ(s.Administrator, "DR. ANTONIO DELA CRUZ");
    EXPECT_EQ(s.AdminTitle, "MEDICAL DIRECTOR");
    EXPECT_EQ(s.AccountNum, "PHIC");
    EXPECT_EQ(s.SlashingForm, "1");
    EXPECT_EQ(s.AllowedPrintOutDiagnosis, 5);
    EXPECT_EQ(s.HemodialysisDaysValidation, "90");
    EXPECT_EQ(s.FormsImplementationDate, DateTime::FromParts(2012, 1, 1));
    EXPECT_EQ(s.BenefitsImplementationDate, DateTime::FromParts(2011, 9, 1));
    EXPECT_EQ(s.ACRFormsImplementationDate, DateTime::FromParts(2014, 1, 1));
    EXPECT_EQ(s.AllowCaseRateTermsImplementationDate, DateTime::FromParts(2014, 1, 1));
    EXPECT_TRUE(s.isAllowShowElapsedClaims);
    EXPECT_TRUE(s.isAllowNewTransmital);
    EXPECT_FALSE(s.isPart34onEntry);
    EXPECT_TRUE(s.isAllowShowReportDescription);
    EXPECT_FALSE(s.ActivatePhase1);
    EXPECT_FALSE(s.isAllowUserVerification) << "the demo hospital has supervisor validation off";
    EXPECT_TRUE(s.UserValidated);

    EXPECT_EQ(app::GetAuthorizedBeds(), "150");
    EXPECT_EQ(app::GetMSSD(), "LOURDES PEÑARANDA");
    // No loader runs between this update and the check, so the getter has to read the row at the
    // time of the call; a value cached by LoadAll would miss the 45.
    Seed("UPDATE tbMedHospital SET DaysToPromptPFExpiry = 45");
    EXPECT_EQ(app::GetDaysToPromptPFExpiry(), "45");
}

// Each switch is read from its own column: with only that column set, only that variable is True.
struct FlagCase {
    // The name is pasted into the UPDATE statements as it stands, so it must be a real column of
    // tbMedHospital.
    const char* column;
    // A pointer to member names the field without an object, so one loop can clear, read and
    // compare any switch through app::Shared().*member.
    bool SharedState::*member;
    void (*loader)();
};

// The list is built on the first call and shared afterwards, so the references to its entries stay
// valid throughout the test. A new switch is covered once it has an entry here. Each entry needs
// its own field: two entries with the same one would both expect true in a single round, although
// only one column is set.
const std::vector<FlagCase>& FlagCases() {
    static const std::vector<FlagCase> cases = {
        {"isAllowCashMeds", &SharedState::isAllowCashMeds, app::LoadHospitalSettings},
        {"isAllowOperationDate", &SharedState::isAllowOperationDate, app::LoadHospitalSettings},
        {"isAllowUpdateSlashingCharges", &SharedState::isAllowUpdateSlashingCharges,
         app::LoadHospitalSettings},
        {"isAllowDistributeSlashing", &SharedState::isAllowDistributeSlashing, app::LoadHospitalSettings},
        {"isAllowPrintOutDiagnosis", &SharedState::isAllowPrintOutDiagnosis, app::LoadHospitalSettings},
        {"isAllowTentativeTransmittal", &SharedState::isAllowTentativeTransmittal, app::LoadHospitalSettings},
        {"isAllowShowElapsedClaims", &SharedState::isAllowShowElapsedClaims, app::LoadHospitalSettings},
        {"isAllowShowRTHClaims", &SharedState::isAllowShowRTHClaims, app::LoadHospitalSettings},
        {"isAllowMaximize", &SharedState::isAllowMaximize, app::LoadHospitalSettings},
        {"isAllowPrintPartV", &SharedState::isAllowPrintPartV, app::LoadHospitalSettings},
        {"isAllowUpdateDoctorPF", &SharedState::isAllowUpdateDoctorPF, app::LoadHospitalSettings},
        {"isAllowLateSubmission", &SharedState::isAllowLateSubmission, app::LoadHospitalSettings},
        {"isAllowTransmittalRefiled", &SharedState::isAllowTransmittalRefiled, app::LoadHospitalSettings},
        {"isAllowSlashing", &SharedState::isAllowSlashing, app::LoadHospitalSettings},
        {"isAllowSignatoryUserAccount", &SharedState::isAllowSignatoryUserAccount, app::LoadHospitalSettings},
        {"isAllowPatientAutomaticCompute", &SharedState::isAllowPatientAutomaticCompute,
         app::LoadHospitalSettings},
        {"isAllowEntryAutomaticCompute", &SharedState::isAllowEntryAutomaticCompute,
         app::LoadHospitalSettings},
        {"isAllowBuildFileNew", &SharedState::isAllowBuildFileNew, app::LoadHospitalSettings},
        {"IsAllowIndexNumber", &SharedState::IsAllowIndexNumber, app::LoadHospitalSettings},
        {"isAllowDirectAutomaticCompute", &SharedState::isAllowDirectAutomaticCompute,
         app::LoadHospitalSettings},
        {"IsAllowDeleteTransmittal", &SharedState::IsAllowDeleteTransmittal, app::LoadHospitalSettings},
        {"IsAllowShowPerformedDate", &SharedState::IsAllowShowPerformedDate, app::LoadHospitalSettings},
        {"IsAllowLockedFormsPrinting", &SharedState::IsAllowLockedFormsPrinting, app::LoadHospitalSettings},
        {"IsAllowSeparatePart45", &SharedState::IsAllowSeparatePart45, app::LoadHospitalSettings},
        {"IsAllowEditPatientDays", &SharedState::IsAllowEditPatientDays, app::LoadHospitalSettings},
        {"IsAllowPart23Signatory", &SharedState::IsAllowPart23Signatory, app::LoadHospitalSettings},
        {"isAllowCaseRateTerms", &SharedState::isAllowCaseRateTerms, app::LoadHospitalSettings},
        {"EnablePFPHICValidCF1", &SharedState::EnablePFPHICValidCF1, app::LoadHospitalSettings},
        {"isValidate90daysCaserate", &SharedState::isValidate90daysCaserate, app::LoadHospitalSettings},
        {"isallowSplitCaserate", &SharedState::isallowSplitCaserate, app::LoadHospitalSettings},
        {"isAllowFieldsCF2", &SharedState::isAllowFieldsCF2, app::LoadHospitalSettings},
        {"isTransmittalCaseType", &SharedState::isTransmittalCaseType, app::LoadHospitalSettings},
        {"isDistributeWholeCaserate", &SharedState::isDistributeWholeCaserate, app::LoadHospitalSettings},
        {"isPart34onEntry", &SharedState::isPart34onEntry, app::LoadHospitalFlags},
        {"isAllowNewTransmital", &SharedState::isAllowNewTransmital, app::LoadHospitalFlags},
        {"isAlloSeniorDiscountPhic", &SharedState::isAlloSeniorDiscountPhic, app::LoadHospitalFlags},
        {"isAlloSeniorDiscountPhicOut", &SharedState::isAlloSeniorDiscountPhicOut, app::LoadHospitalFlags},
        {"isAllowPWDDiscountPhic", &SharedState::isAllowPWDDiscountPhic, app::LoadHospitalFlags},
        {"isAllowPWDDiscountPhicOut", &SharedState::isAllowPWDDiscountPhicOut, app::LoadHospitalFlags},
        {"isAllowShowReportDescription", &SharedState::isAllowShowReportDescription, app::LoadPhaseSettings},
        {"ActivatePhase1", &SharedState::ActivatePhase1, app::LoadPhaseSettings},
        {"ActivatePhase1_2", &SharedState::ActivatePhase1_2, app::LoadPhaseSettings},
        {"ActivatePhase2", &SharedState::ActivatePhase2, app::LoadPhaseSettings},
    };
    return cases;
}

// Each round turns on one column and expects one field to be true. If a loader read
// isAllowSlashing into isAllowMaximize, two rounds would fail: the slashing round finds
// isAllowMaximize true as well, and the isAllowMaximize round finds it false.
TEST_F(SettingsTest, EachSwitchIsReadFromItsOwnColumn) {
    // Becomes one assignment list, "isAllowCashMeds = 0, isAllowOperationDate = 0, ...", with the
    // comma left out before the first entry.
    std::string allOff;
    for (const FlagCase& c : FlagCases())
        allOff += std::string(allOff.empty() ? "" : ", ") + c.column + " = 0";
    for (const FlagCase& on : FlagCases()) {
        SCOPED_TRACE(on.column);
        // Every listed column is cleared first, because the one set in the round before is still 1
        // in the database.
        Seed("UPDATE tbMedHospital SET " + allOff);
        Seed(std::string("UPDATE tbMedHospital SET ") + on.column + " = 1");
        // The fields are cleared too, so a true found after loading was written in this round and
        // is not left from the last one.
        for (const FlagCase& c : FlagCases())
            app::Shared().*c.member = false;
        // All three loaders run in every round, not just the one that owns the column, so a loader
        // that sets a field belonging to another is caught as well. A switch filled by a further
        // loader would need its call added here.
        app::LoadHospitalFlags();
        app::LoadHospitalSettings();
        app::LoadPhaseSettings();
        // Comparing the member pointers gives the expected value: true for the field of the column
        // that is on, false for the rest.
        for (const FlagCase& c : FlagCases())
            EXPECT_EQ(app::Shared().*c.member, c.member == on.member) << c.column;
    }
}

TEST_F(SettingsTest, NewCaseRateSearchIsOnWhateverTheRowSays) {
    // The column is set to 0 and the field must still come out true, so the loader may not copy
    // this column as it does the other switches.
    Seed("UPDATE tbMedHospital SET isAllowNewSearchingCaseRate = 0");
    app::LoadHospitalSettings();
    EXPECT_TRUE(app::Shared().isAllowNewSearchingCaseRate);
}

TEST_F(SettingsTest, ValuesNotSetGiveTheirDefaults) {
    // Every column of the settings row is null.
    auto cols = conn->engine().Query("PRAGMA table_info(tbMedHospital)");
    std::string allNull;
    for (; !cols.IsEOF(); cols.MoveNext())
        allNull += std::string(allNull.empty() ? "" : ", ") + cols.Fields("name").Text() + " = NULL";
    Seed("UPDATE tbMedHospital SET " + allNull);
    Seed("UPDATE tbHospitalInfo SET ClientName = NULL, Company = NULL, Address1 = NULL");
    Seed("UPDATE tbcoBuildFileSetting SET isAllowUserVerification = NULL");

    // What an earlier load left must not survive a null.
    SharedState& s = app::Shared();
    // Each marker differs from the default expected below, so a loader that skips a null instead
    // of resetting the field fails the test.
    s.ClientName = s.HospitalName = s.HospitalAddress = s.HospitalCode = "OLD";
    s.SlashingForm = s.Administrator = "OLD";
    s.HemodialysisDaysValidation = "7";
    s.PCF = 12.5;
    s.isAllowCashMeds = s.isPart34onEntry = s.ActivatePhase2 = s.isAllowUserVerification = true;
    s.FormsImplementationDate = s.ACRFormsImplementationDate = DateTime::FromParts(2020, 1, 1);
    s.AllowedPrintOutDiagnosis = 9;

    // The rows still exist and only their values are null. That is what separates this case from
    // the deleted rows of the next test, where the markers survive.
    LoadAll();
    EXPECT_EQ(s.ClientName, "") << "no hospital-specific branch applies";
    EXPECT_EQ(s.HospitalName, "");
    EXPECT_EQ(s.HospitalAddress, "");
    EXPECT_EQ(s.HospitalCode, "");
    EXPECT_EQ(s.SlashingForm, "");
    EXPECT_EQ(s.Administrator, "");
    // This text setting defaults to "0", while the other text fields checked here become empty.
    EXPECT_EQ(s.HemodialysisDaysValidation, "0");
    EXPECT_DOUBLE_EQ(s.PCF, 0.0);
    EXPECT_FALSE(s.isAllowCashMeds);
    EXPECT_FALSE(s.isPart34onEntry);
    EXPECT_FALSE(s.ActivatePhase2);
    EXPECT_FALSE(s.isAllowUserVerification);
    EXPECT_TRUE(s.UserValidated);
    EXPECT_EQ(s.AllowedPrintOutDiagnosis, 0);
    // A null date becomes a default-constructed DateTime, which replaces the 2020 marker.
    EXPECT_EQ(s.FormsImplementationDate, DateTime());
    EXPECT_EQ(s.ACRFormsImplementationDate, DateTime());

    // With a row present, a null gives the getter's own default: 300 beds and 30 days, but an
    // empty text for GetMSSD.
    EXPECT_EQ(app::GetAuthorizedBeds(), "300");
    EXPECT_EQ(app::GetMSSD(), "");
    EXPECT_EQ(app::GetDaysToPromptPFExpiry(), "30");
}

TEST_F(SettingsTest, MissingRowsLeaveTheVariablesAsTheyWere) {
    // With the rows gone there is no value to read, not even a null, so the loaders have nothing
    // to assign.
    Seed("DELETE FROM tbMedHospital; DELETE FROM tbHospitalInfo; DELETE FROM tbcoBuildFileSetting;");
    SharedState& s = app::Shared();
    // 12.5 is neither the demo value 40 nor the null default 0, so finding it again shows that the
    // field was not written.
    s.PCF = 12.5;
    s.ClientName = "KEEP";
    s.HospitalCode = "KEEP";
    s.isAllowCashMeds = true;
    s.ActivatePhase1 = true;
    s.isAllowUserVerification = false;
    // Starting from false shows that LoadBuildFileSetting sets this to true even without a row,
    // the exception to fields being left alone.
    s.UserValidated = false;

    LoadAll();
    EXPECT_DOUBLE_EQ(s.PCF, 12.5);
    EXPECT_EQ(s.ClientName, "KEEP");
    EXPECT_EQ(s.HospitalCode, "KEEP");
    EXPECT_TRUE(s.isAllowCashMeds);
    EXPECT_TRUE(s.ActivatePhase1);
    // Without a build-file setting guarded actions go on without validation.
    EXPECT_FALSE(s.isAllowUserVerification);
    EXPECT_TRUE(s.UserValidated);

    // Without a row the getters return an empty text, not the 300 and 30 they give for a null, so
    // a caller that converts the result to a number must expect an empty one.
    EXPECT_EQ(app::GetAuthorizedBeds(), "");
    EXPECT_EQ(app::GetMSSD(), "");
    EXPECT_EQ(app::GetDaysToPromptPFExpiry(), "");
}

TEST_F(SettingsTest, UserVerificationSwitch) {
    struct Case {
        const char* value;
        bool expected;
    };
    // The values are SQL text pasted after the equals sign, so NULL arrives as the keyword and not
    // as a string.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"NULL", false}}) {
        SCOPED_TRACE(c.value);
        Seed(std::string("UPDATE tbcoBuildFileSetting SET isAllowUserVerification = ") + c.value);
        app::Shared().UserValidated = false;
        // The switch starts as the opposite of what is expected, so the check passes only if the
        // loader writes it, also when the value is 0 or null.
        app::Shared().isAllowUserVerification = !c.expected;
        app::LoadBuildFileSetting();
        EXPECT_EQ(app::Shared().isAllowUserVerification, c.expected);
        EXPECT_TRUE(app::Shared().UserValidated) << "a fresh start-up or unlock validates";
    }
}

TEST_F(SettingsTest, FeePerPointIsRoundedToTwoDecimals) {
    // The third decimal is 6, so rounding gives 40.46 where cutting off would give 40.45.
    Seed("UPDATE tbMedHospital SET PCF = 40.456");
    app::LoadPCF();
    EXPECT_DOUBLE_EQ(app::Shared().PCF, 40.46);
}

TEST_F(SettingsTest, ServerDateIsTheServerClockToTheSecond) {
    // Taken before the call and kept with its milliseconds. The loaded date has none, so it can be
    // slightly earlier than this: 10:00:00.700 here may face 10:00:00 there, a difference of -700.
    // That is why the absolute difference is compared, with five seconds allowed for a slow run.
    const DateTime before = DateTime::Now();
    app::GetServerDate();
    const DateTime d = app::Shared().ServerDate;
    EXPECT_EQ(d.Millisecond(), 0);
    EXPECT_LE(std::llabs(d.Milliseconds() - before.Milliseconds()), 5000);
}

} // namespace
