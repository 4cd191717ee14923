#pragma once
// Claim Form 2 printing: the print driver that every Claim Form 2 command goes through, the doctors' parts
// of the form, the blank forms, and the values that fill the open form. The open form lives in
// Form2State().Form2Report between the driver (or a blank-form print) and the Claim Form 2 viewer windows.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/report/Report.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Value.h"
#include "suite/clsCardiologist.h"
#include "print/ClaimForm2Printer.h"

namespace print {

// The doctors of one claim in one role as the server lists them (suite::ClaimRoleDoctors), read as the
// form reads them: positions 1..5 in the server's order, and position 0 and positions beyond the rows
// read as empty (empty texts, zero amounts, the zero date), so a copy number may be asked whatever the
// count is.
class ClaimDoctorList {
public:
    static constexpr int MaxDoctors = suite::ClaimRoleDoctors::MaxDoctors;

    // docType "P", "A" or "C"; source names the list in re-raised failures ("Physician", ...).
    ClaimDoctorList(std::string docType, std::string source);

    std::string IdNum; // set before loading
    // Replaces every entry with the claim's doctors of the role; true when at least one was found. A
    // failure leaves the list empty and is thrown again naming Source().
    bool Load();
    int16_t count() const { return static_cast<int16_t>(doctors_.Count()); }
    // The doctor at a position; empty outside 1..count().
    const suite::ClaimDoctor& Item(int position) const;
    std::string DocName(int i) const { return Item(i).DoctorName; }
    std::string DocCode(int i) const { return Item(i).DoctorCode; }
    std::string ServicePerformed(int i) const { return Item(i).ServicePerformed; }
    rt::DateTime DatePeformed(int i) const { return Item(i).DatePerformed; }
    double ActualPF(int i) const { return Item(i).ActualPF.ToDouble(); }
    double MedicarePF(int i) const { return Item(i).MedicarePF.ToDouble(); }
    double PatientPF(int i) const { return Item(i).PatientPF.ToDouble(); }
    std::string TinNumber(int i) const { return Item(i).DoctorTIN; }
    std::string PHICNumber(int i) const { return Item(i).AccreditationNo; }
    const std::string& Source() const { return source_; }

private:
    suite::ClaimRoleDoctors doctors_;
    std::string source_;
};

class clsPhysician : public ClaimDoctorList {
public:
    clsPhysician() : ClaimDoctorList("P", "Physician") {}
    bool LoadPhysicianInfo() { return Load(); }
};
class clsAnesthesiologist : public ClaimDoctorList {
public:
    clsAnesthesiologist() : ClaimDoctorList("A", "Anesthesiologist") {}
    bool LoadAnesInfo() { return Load(); }
};
// The claim form's cardiologist list.
class ClaimCardiologistList : public ClaimDoctorList {
public:
    ClaimCardiologistList() : ClaimDoctorList("C", "Cardiologist") {}
    bool LoadCardioInfo() { return Load(); }
};

// What claim-form printing shares between the driver, the value fillers and the Claim Form 2 windows.
struct ClaimForm2State {
    // The engine application and the report of the last form opened (a fresh pair per sheet).
    std::unique_ptr<report::Application> Form2ReportApp;
    std::unique_ptr<report::Report> Form2Report;
    // Set by the doctors' parts when a services text was too long for the form (client PWB).
    bool ServicesSeeAttached = false;
    // Set by the claim values (SetForm2Formulas).
    int ClaimDiagnosisCount = 0;
    double PatientClaimTotal = 0;
    // The doctor lists, one per role for the run.
    clsPhysician PhysicianObject;
    clsAnesthesiologist AnesthesiologistObject;
    ClaimCardiologistList CardiologistObject;
};
ClaimForm2State& Form2State();
void ResetForm2State(); // tests; drops the open report too

// Gives parameter `position` (1-based, the definition's order) of the open Form2Report a value.
// Throws report::Error when no form is open or the form has fewer parameters.
void SetForm2Parameter(int position, const rt::Value& value);

// Prints Claim Form 2 of an admission in the layout of printType (1..12), one sheet per group of
// diagnoses, or hands a claim with several doctors of one role to the multi-copy window. Failures of
// any step (db::Error, report::Error, suite errors) reach the caller; nothing shown is undone.
// Preconditions: app::Shared().CurrentIDNum == IDNum; PrintPreprinted/PrintMaternityPackage set.
void PrintClaimForm2(const std::string& IDNum, int16_t printType, bool hideDoctor);

// "1", "2" (5 to 8 diagnoses) or "3" (9 to 12 diagnoses); "1" for 13 or more too.
std::string GetForm2DiagnosisSheet(const std::string& IDNum);
// The file in Reports/ that a print type opens for an admission ("NewClaimForm2ACR.rpt"); "" for a
// print type outside 1..12.
std::string Form2ReportFile(int16_t printType, rt::DateTime serverDate, rt::DateTime admissionDate);
// Print types 3 to 8 carry the ICD codes.
bool Form2WithICD(int16_t printType);
// The text parameter 109 carries for the barcode font: start B, the tracking number, its Code 128 check
// character and the stop character (UTF-8).
std::string Form2BarcodeParameter(const std::string& trackingNumber);

// What the driver reaches outside its own files, set by the program at start-up (and by tests):
// - ShowPreview: the Claim Form 2 preview frmViewForm2, modally, with WhatReport, IdNum, Index and
//   Form2Type set (an Index or Form2Type of 0 leaves it as it is); it previews and releases
//   Form2State().Form2Report.
// - ShowCopies: the multi-copy window frmForm2, modally, with Preprinted, HideDoctor and FormCount set.
// - ReadTrackingSetting: the per-user "printTrackingNumberForm2" setting ("" when absent).
// - PrintACRFormat: the main window's sections III and IV in the all-case-rate format of the admission just
//   printed.
// An unset ShowPreview or ShowCopies fails the print; unset readers read as absent / do nothing.
struct ClaimForm2Hooks {
    std::function<void(int16_t whatReport, const std::string& idNum, int16_t index, int16_t form2Type)>
        ShowPreview;
    std::function<void(bool preprinted, bool hideDoctor, int16_t formCount)> ShowCopies;
    std::function<std::string()> ReadTrackingSetting;
    std::function<void(const std::string& idNum)> PrintACRFormat;
};
ClaimForm2Hooks& Form2Hooks();

// Prepares the sections III and IV work tables of an admission for a user and computes its charges into
// them (Medic_CreateTempTable, then Medic_AutoComputeCharges or ...OP by the admission number's form).
void PrepareParts34Charges(const std::string& IDNum, const std::string& user);
// Counts one print of the claim (tbMedActual.CountPrinting).
void CountPrinting(const std::string& IDNum);

// Blank forms 1..5 (BlankForm2, NewClaimWithICDBlank, BlankForm4, Part4And5, ClaimNewPart4), shown in the
// Claim Form 2 viewer with the blank-form caption.
void PrintBlankForm(int16_t formNumber);
void SetBlankFormHospitalFormulas();
void SetBlankFormPart4Formulas();

// The doctors' parts of copy n of the open form (ClaimForm2Doctors.cpp). Call physician, surgeon,
// anesthesiologist, then (forms-date layouts only) cardiologist.
void SetForm2PhysicianPart(int16_t n);
void SetForm2SurgeonPart(int16_t n);
void SetForm2AnesthesiologistPart(int16_t n);
void SetForm2CardiologistPart(int16_t n, const std::string& IDNum);

// The claim's values for the open form (ClaimForm2Values.cpp). Every value goes to a parameter of the form
// by position, 1-based in the definition's order; Form2PositionName names each position as the
// all-case-rate form uses it (the table in Reports/README.md, "Claim Form 2 parameters").

// Values that one Claim Form 2 procedure leaves for the next. Each loader empties its own before it reads,
// so a claim without a row prints them empty, never the values of the claim printed before.
struct Form2Carried {
    bool NewbornHearingTest = false;
    std::string ConfinementMCP;
    std::string ConfinementLMP;
    // Per diagnosis position 1..9 (index 0 unused).
    std::array<std::string, 10> DiagnosisLaterality{};
    std::array<std::string, 10> DiagnosisRelatedOperation{};
    std::array<std::string, 10> DiagnosisRVSCode{};
    std::array<std::string, 10> DiagnosisOperationDate{};
    std::string FirstCaseRateCodes; // "N18.5   90935": code, three blanks, add-on
    std::string SecondCaseRateCodes;
    // Slots 1..5 of the diagnosis slot table; slots 6..20 are app::Shared().Form2Diagnosis and
    // Form2ICDCode[1..15].
    std::array<std::string, 6> DiagnosisText{};
    std::array<std::string, 6> DiagnosisCode{};
};
Form2Carried& Form2Carry();
void ResetForm2Carry(); // tests

// Slot k (1..20) of the diagnosis slot table: the text and the ICD code of the claim's k-th diagnosis.
// Throws std::out_of_range outside 1..20.
std::string& Form2DiagnosisText(int k);
std::string& Form2DiagnosisCode(int k);

// Receives the values in the order they are written; twoArgument: the value goes with the two-argument
// form of the engine (positions 196, 201 to 203).
using Form2Sink = std::function<void(int position, const rt::Value& value, bool twoArgument)>;
// Writes into Form2State().Form2Report; report::Error when none is open or the position is missing.
Form2Sink Form2ReportSink();

// The confinement record of an all-case-rate claim into positions 110 to 153, and NewbornHearingTest,
// ConfinementMCP and ConfinementLMP. A claim without a record writes nothing and empties those three.
// A null column prints as the empty text (a flag as false).
void SetForm2ConfinementFormulas(const std::string& IDNum);
void Form2ConfinementValues(const std::string& IDNum, const Form2Sink& sink);
// The details of diagnosis DiagID of the claim into DiagnosisLaterality/...[row] (rows 1..9; other rows
// store nothing; a diagnosis without a row empties its row). Returns "".
std::string GetDiagnosisDetails(const std::string& IDNum, const std::string& DiagID, int16_t row);
// FirstCaseRateCodes and SecondCaseRateCodes of the claim (empty when the claim has no row). Returns "".
std::string GetICDRVSCodes(const std::string& IDNum);

// The claim values of the claim opened in app::Shared().ClassMedicareObject, positions 1 to 203: sets
// CurrentIDNum, Form2State().ClaimDiagnosisCount and PatientClaimTotal. withICD false stops after
// position 51. The admission date must read as a date (std::invalid_argument after position 34).
void SetForm2Formulas(bool withICD, bool hideDoctor);
void Form2ClaimValues(bool withICD, bool hideDoctor, const Form2Sink& sink);

// The values an entry window hands to Claim Form 2 printing (PatientExpired, DeathDateTime, PayOrService,
// PayToOption, TransactionDates), for a print that no entry window prepared: the patient counts as expired
// when the claim's condition or its confinement record's disposition says so, with the date and time of
// the patient's death certificate ("" when there is none); the pay options and transaction dates, which
// only an entry window knows, are emptied. The claim must be open in the claim object.
void LoadForm2HandOverValues(const suite::ClaimObject& claim);
// Its first half alone (PatientExpired and DeathDateTime), for the entry windows that keep no death
// details of their own but do choose the pay options.
void LoadForm2DeathValues(const suite::ClaimObject& claim);

// The "{@Options}" text of the forms-period layouts: the tracking number shown or not.
std::string Form2OptionsFormula(bool showTracking);

// Everything this module gives the form of one claim, for the driver's callers and the tests: the values
// by position (a later write to a position replaces the earlier one), the positions that go with the
// two-argument form, and the "{@Options}" text ("" for a layout without it: admissions before the forms
// date or on or after the all-case-rate date).
struct Form2Values {
    std::map<int, rt::Value> ByPosition;
    std::set<int> TwoArgument;
    std::string OptionsFormula;
    // The value at a position as the form prints a text; "" when nothing was written there.
    std::string Text(int position) const;
    bool Has(int position) const { return ByPosition.count(position) != 0; }
};
// Opens the claim (false from OpenClaim gives nullopt), then the confinement values (all-case-rate
// admissions) and the claim values, as the driver runs them for one sheet; the doctors' parts are not
// included.
std::optional<Form2Values> ClaimForm2Values(const std::string& IDNum, bool withICD, bool hideDoctor,
                                            bool showTracking = false);

// The name of a position on the all-case-rate form ("PatientLastName"; "Unused163" for the four positions
// it leaves unused); "" outside 1..Form2PositionCount. Other uses on older layouts: Reports/README.md.
const char* Form2PositionName(int position);
constexpr int Form2PositionCount = 203;

// Today's date of the workstation for position 49 (tests fix it; nullptr restores the clock).
void SetForm2Today(std::function<rt::DateTime()> today);

} // namespace print
