/*
 * Copies the hospital's settings from the database into the shared state, where the windows read
 * them, and answers a few settings directly as text. The loaders run one or two statements on the
 * signed-in user's connection, so a user must be signed in first. They test for a missing row
 * before touching the fields that row fills, which lets a reload keep the earlier values. Columns
 * pass through the small converters at the top, which turn a null into a plain default. Fields are
 * assigned one at a time, so an error partway leaves the earlier ones new and the later ones old.
 */
#include "app/Settings.h"

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace app {

namespace {

// A settings column that is not set reads as False, the zero date, 0 or the empty text: the program then
// behaves as for a hospital that never switched the feature on.
bool Flag(const rt::Value& v) {
    // The null test must come first, so that ToBool is never asked to convert a null.
    return !v.IsNull() && v.ToBool();
}
rt::DateTime Date(const rt::Value& v) {
    return v.IsNull() ? rt::DateTime() : v.ToDate();
}
int Int16(const rt::Value& v) {
    return v.IsNull() ? 0 : v.ToInt();
}
std::string Text(const rt::Value& v) {
    return v.Text();
}

} // namespace

// A null fee becomes 0 in the statement and does overwrite PCF; only a missing row leaves the old
// fee in place.
void LoadPCF() {
    auto rs = Connection().Open("Select IsNull(PCF,0) [PCF] from Medicare..tbMedHospital");
    if (rs.IsEOF()) return;
    // Kept to the two decimals the fee is shown and computed with.
    Shared().PCF = rt::CDbl(rt::Format(rs.Fields("PCF"), "#########0.00"));
}

// The switches and the date arrive as null when not set and are settled by Flag and Date, while
// the statement itself replaces a null HospitalCode or HemodialysisDaysValidation. The latter is
// kept as text, so an unset one reads "0" and not "".
void LoadHospitalFlags() {
    auto rs = Connection().Open(
        "Select top 1 isnull(HospitalCode,'') as HospitalCode,ACRFormsImplementationDate,isPart34onEntry,"
        "isAllowNewTransmital,isAlloSeniorDiscountPhic,isAlloSeniorDiscountPhicOut,"
        "Isnull(HemodialysisDaysValidation,0)HemodialysisDaysValidation, isAllowPWDDiscountPhic, "
        "isAllowPWDDiscountPhicOut from Medicare..tbmedhospital");
    if (rs.IsEOF()) return;
    auto& s = Shared();
    s.HospitalCode = Text(rs.Fields("HospitalCode"));
    s.ACRFormsImplementationDate = Date(rs.Fields("ACRFormsImplementationDate"));
    s.isPart34onEntry = Flag(rs.Fields("isPart34onEntry"));
    s.isAllowNewTransmital = Flag(rs.Fields("isAllowNewTransmital"));
    s.isAlloSeniorDiscountPhic = Flag(rs.Fields("isAlloSeniorDiscountPhic"));
    s.isAlloSeniorDiscountPhicOut = Flag(rs.Fields("isAlloSeniorDiscountPhicOut"));
    s.HemodialysisDaysValidation = Text(rs.Fields("HemodialysisDaysValidation"));
    s.isAllowPWDDiscountPhic = Flag(rs.Fields("isAllowPWDDiscountPhic"));
    s.isAllowPWDDiscountPhicOut = Flag(rs.Fields("isAllowPWDDiscountPhicOut"));
}

// The procedure's row is read by column name, so the order of its columns does not matter, but a
// renamed column must be changed here too.
void LoadHospitalSettings() {
    auto rs = Connection().Open("Medicare..Medic_ValidateHospitalInfo");
    if (rs.IsEOF()) return;
    auto& s = Shared();
    // Holds rs by reference and is used only within this call. Every switch goes through it, so a
    // null column turns the feature off.
    auto f = [&rs](const char* name) { return Flag(rs.Fields(name)); };
    s.isAllowCashMeds = f("isAllowCashMeds");
    s.isAllowOperationDate = f("isAllowOperationDate");
    s.isAllowUpdateSlashingCharges = f("isAllowUpdateSlashingCharges");
    s.isAllowDistributeSlashing = f("isAllowDistributeSlashing");
    s.isAllowPrintOutDiagnosis = f("isAllowPrintOutDiagnosis");
    // A number, not a switch, hence Int16 in place of f; null gives 0.
    s.AllowedPrintOutDiagnosis = Int16(rs.Fields("AllowedPrintOutDiagnosis"));
    s.isAllowTentativeTransmittal = f("isAllowTentativeTransmittal");
    s.isAllowShowElapsedClaims = f("isAllowShowElapsedClaims");
    s.isAllowShowRTHClaims = f("isAllowShowRTHClaims");
    s.isAllowMaximize = f("isAllowMaximize");
    s.isAllowPrintPartV = f("isAllowPrintPartV");
    s.isAllowUpdateDoctorPF = f("isAllowUpdateDoctorPF");
    s.isAllowLateSubmission = f("isAllowLateSubmission");
    s.isAllowTransmittalRefiled = f("isAllowTransmittalRefiled");
    s.SlashingForm = Text(rs.Fields("SlashingForm"));
    s.isAllowSlashing = f("isAllowSlashing");
    s.isAllowSignatoryUserAccount = f("isAllowSignatoryUserAccount");
    s.isAllowPatientAutomaticCompute = f("isAllowPatientAutomaticCompute");
    s.isAllowEntryAutomaticCompute = f("isAllowEntryAutomaticCompute");
    s.isAllowBuildFileNew = f("isAllowBuildFileNew");
    s.IsAllowIndexNumber = f("IsAllowIndexNumber");
    s.isAllowDirectAutomaticCompute = f("isAllowDirectAutomaticCompute");
    s.IsAllowDeleteTransmittal = f("IsAllowDeleteTransmittal");
    s.IsAllowShowPerformedDate = f("IsAllowShowPerformedDate");
    s.IsAllowLockedFormsPrinting = f("IsAllowLockedFormsPrinting");
    s.FormsImplementationDate = Date(rs.Fields("FormsImplementationDate"));
    s.IsAllowSeparatePart45 = f("IsAllowSeparatePart45");
    s.IsAllowEditPatientDays = f("IsAllowEditPatientDays");
    s.IsAllowPart23Signatory = f("IsAllowPart23Signatory");
    s.BenefitsImplementationDate = Date(rs.Fields("BenefitsImplementationDate"));
    // The newer case-rate search is the only one still in use, whatever the row says.
    s.isAllowNewSearchingCaseRate = f("isAllowNewSearchingCaseRate");
    // Must stay after the assignment above, or the row's value would win.
    s.isAllowNewSearchingCaseRate = true;
    s.isAllowCaseRateTerms = f("isAllowCaseRateTerms");
    s.AllowCaseRateTermsImplementationDate = Date(rs.Fields("AllowCaseRateTermsImplementationDate"));
    s.EnablePFPHICValidCF1 = f("EnablePFPHICValidCF1");
    s.isValidate90daysCaserate = f("isValidate90daysCaserate");
    s.isallowSplitCaserate = f("isallowSplitCaserate");
    s.Administrator = Text(rs.Fields("Administrator"));
    s.AdminTitle = Text(rs.Fields("AdminTitle"));
    s.AccountNum = Text(rs.Fields("AccountNum"));
    s.isAllowFieldsCF2 = f("isAllowFieldsCF2");
    s.isTransmittalCaseType = f("isTransmittalCaseType");
    s.isDistributeWholeCaserate = f("isDistributeWholeCaserate");
}

// Takes the time from the database server, so workstations with differing clocks agree on the
// date. The value is a snapshot that does not advance until this is called again.
void GetServerDate() {
    auto rs = Connection().Open("Select getdate() as ServerDate");
    if (rs.IsEOF()) return;
    // No null test is needed, as getdate() always yields a value.
    const rt::DateTime d = rs.Fields("ServerDate").ToDate();
    // To the second: the fraction never reaches the screen or a statement.
    Shared().ServerDate =
        rt::DateTime::FromParts(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second());
}

// The two statements are independent: a missing suite row leaves ClientName as it was, and the
// name and address are still read.
void LoadHospitalInfo() {
    auto& s = Shared();
    // The client code is the suite's; the name and address are those Hospital Information keeps, the one
    // place the claim forms, the letters and every report heading take them from.
    auto rs = Connection().Open("Select Top 1 * From Patient_Data..tbHospitalInfo");
    if (!rs.IsEOF()) s.ClientName = Text(rs.Fields("ClientName"));
    auto h = Connection().Open("Select Top 1 HospitalName, HospitalAddress From Medicare..tbMedHospital");
    if (h.IsEOF()) return;
    s.HospitalName = Text(h.Fields("HospitalName"));
    s.HospitalAddress = Text(h.Fields("HospitalAddress"));
}

// UserValidated is set before the statement runs, so it is True even when there is no row or the
// statement fails. isAllowUserVerification changes only when a row is found.
void LoadBuildFileSetting() {
    auto& s = Shared();
    s.UserValidated = true;
    auto rs = Connection().Open("Select Top 1 * From build_file..tbcoBuildFileSetting");
    if (rs.IsEOF()) return;
    // Read through its text, as the switch may be kept as a bit, a number or "True"/"False".
    const std::string text = rs.Fields("isAllowUserVerification").Text();
    // The blank test comes first, so a null or blank switch reads as False without reaching the
    // conversion; a text such as "1" or "True" is wrapped in a Value and converted by ToBool.
    s.isAllowUserVerification = !rt::Trim(text).empty() && rt::Value(text).ToBool();
}

// ActivatePhase1_2 has its own column and is not derived from the other two phases, so any
// combination of the three can occur.
void LoadPhaseSettings() {
    auto rs = Connection().Open("Select isAllowShowReportDescription,ActivatePhase1, "
                                "ActivatePhase2,ActivatePhase1_2 From Medicare..tbMedHospital");
    if (rs.IsEOF()) return;
    auto& s = Shared();
    s.isAllowShowReportDescription = Flag(rs.Fields("isAllowShowReportDescription"));
    s.ActivatePhase1 = Flag(rs.Fields("ActivatePhase1"));
    s.ActivatePhase2 = Flag(rs.Fields("ActivatePhase2"));
    s.ActivatePhase1_2 = Flag(rs.Fields("ActivatePhase1_2"));
}

// The default covers only a null column: a row without a bed count gives "300", but an empty table
// gives "". A caller that turns the text into a number has to handle the empty case itself.
std::string GetAuthorizedBeds() {
    auto rs = Connection().Open(
        "Select top 1 isnull(AuthorizedBeds,'300') AuthorizedBeds from Medicare..tbMedHospital");
    return rs.IsEOF() ? std::string() : Text(rs.Fields("AuthorizedBeds"));
}

// Here a null column and a missing row both give "", so the caller cannot tell them apart.
std::string GetMSSD() {
    auto rs = Connection().Open("Select top 1 isnull(MSSD,'') MSSD from Medicare..tbMedHospital");
    return rs.IsEOF() ? std::string() : Text(rs.Fields("MSSD"));
}

// Queried afresh on each call and not kept in the shared state, so a changed setting takes effect
// at the next call. A null column gives "30", a missing row "".
std::string GetDaysToPromptPFExpiry() {
    auto rs = Connection().Open(
        "select isnull(DaysToPromptPFExpiry,'30') [DaysToPromptPFExpiry] from tbMedHospital");
    return rs.IsEOF() ? std::string() : Text(rs.Fields("DaysToPromptPFExpiry"));
}

} // namespace app
