#pragma once
// The hospital's settings, read into the shared state at start-up (and some of them again after an
// unlock or when the hospital information is saved), and the few settings read on demand.
#include <string>

namespace app {

// Loaders: each reads the first row of its statement into app::Shared(); no row leaves the variables as
// they were. A failed statement or an unreadable value is raised to the caller.

// The fee per RUV point (PCF), rounded to two decimals.
void LoadPCF();
// HospitalCode, ACRFormsImplementationDate, isPart34onEntry, isAllowNewTransmital, the discount flags and
// HemodialysisDaysValidation.
void LoadHospitalFlags();
// The switches, dates and names of Medic_ValidateHospitalInfo (isAllowNewSearchingCaseRate is always True).
void LoadHospitalSettings();
// ServerDate: the server's clock to the second.
void GetServerDate();
// ClientName (the suite's hospital row), HospitalName and HospitalAddress (the settings row Hospital
// Information edits).
void LoadHospitalInfo();
// UserValidated becomes True, then isAllowUserVerification is read.
void LoadBuildFileSetting();
// ActivatePhase1, ActivatePhase1_2, ActivatePhase2 and isAllowShowReportDescription.
void LoadPhaseSettings();

// Readers on demand: "" when there is no settings row.
std::string GetAuthorizedBeds();       // "300" when not set
std::string GetMSSD();                 // "" when not set
std::string GetDaysToPromptPFExpiry(); // "30" when not set

} // namespace app
