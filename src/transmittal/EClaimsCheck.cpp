/*
 * Checks the values of an eClaims file one attribute at a time and collects a problem, worded for
 * the clerk, for each value refused. A caller names the claim with Claim, adds its facts with
 * Fact, then hands over values through Value and, where the case makes an optional value
 * necessary, through Required. Value takes the attribute's row of kRules and tests presence,
 * enumeration, form and length in that order. The end of a refusal comes from WhereOf, which
 * searches the caption tables and puts the claim's facts into their marks. Problems gather in
 * problems_ across claims, each stamped with the claim current at the time.
 */
#include "transmittal/EClaimsCheck.h"

#include <cstring>
#include <map>
#include <optional>

#include "claims/EClaimsForms.h"
#include "platform/runtime/Utf8.h"

namespace transmittal {

namespace {

// What a value must look like apart from its length. Each form is tested in HasForm and named in
// FormWords, so a new one needs a branch in both: without them HasForm falls through to true and
// takes any text, and FormWords gives no words for it.
enum class Form { Any, Date, Time, Amount, PositiveAmount, Pin, Tracking, Zip, Integer, Icd10, Rvs, Accreditation, Name };

// One attribute's rule: its element and name, the longest value the insurer takes (characters; 0: no
// limit), its form, its enumeration (null-terminated; none: any text) and whether it must have a value.
struct Rule {
    // Element and attribute together are the key of a rule. The same attribute name stands under
    // several elements, as pDiscount does under HCIFEES and PROFFEES, so the attribute alone would
    // not find the right row.
    const char* element;
    const char* attribute;
    // Counted by Characters, not in bytes, and compared last in Value. For an attribute with an
    // enumeration it is not looked at, since Value has returned by then.
    int length;
    Form form;
    // Value walks the list up to its null pointer, so a list without one would be read past its
    // end. A match must be exact, capitals included, and where a list is given the row's form
    // plays no part.
    const char* const* values;
    // False lets an empty value pass Value without a problem. Where only some claims need the
    // value, the row stays optional and the caller asks for it through Required.
    bool required;
};

const char* const kYN[] = {"Y", "N", nullptr};
const char* const kIO[] = {"I", "O", nullptr};
const char* const kMF[] = {"M", "F", nullptr};
const char* const kClaimType[] = {"ALL-CASE-RATE", "Z-BENEFIT", nullptr};
const char* const kMembership[] = {"S", "G", "I", "NS", "NO", "PS", "PG", "P", nullptr};
const char* const kPatientIs[] = {"M", "S", "C", "P", nullptr};
const char* const kDisposition[] = {"I", "R", "H", "A", "E", "T", nullptr};
const char* const kAccommodation[] = {"P", "N", nullptr};
const char* const kLaterality[] = {"L", "R", "B", "N", nullptr};
const char* const kTBType[] = {"I", "M", nullptr};
const char* const kZBenefit[] = {"Z0011", "Z0012", "Z0013", "Z0021", "Z0022", "Z003",  "Z0041", "Z0042", "Z0051",
                                 "Z0052", "Z0061", "Z0062", "Z0071", "Z0072", "Z0081", "Z0082", "Z0091", "Z0092",
                                 nullptr};

// Short names for the last column of kRules: R for a value that must not be empty, O for one that
// may be as far as Value is concerned.
constexpr bool R = true, O = false;
using F = Form;

// The insurer's definition 1.9 and the lengths and forms of its data dictionary.
const Rule kRules[] = {
    {"eCLAIMS", "pUserName", 20, F::Any, nullptr, R},
    {"eCLAIMS", "pUserPassword", 20, F::Any, nullptr, O},
    {"eCLAIMS", "pHospitalCode", 12, F::Any, nullptr, R},
    {"eCLAIMS", "pHospitalEmail", 150, F::Any, nullptr, R},
    {"eTRANSMITTAL", "pHospitalTransmittalNo", 20, F::Any, nullptr, R},
    {"eTRANSMITTAL", "pTotalClaims", 3, F::Integer, nullptr, R},
    {"CLAIM", "pClaimNumber", 12, F::Any, nullptr, R},
    {"CLAIM", "pTrackingNumber", 20, F::Tracking, nullptr, O},
    {"CLAIM", "pPhilhealthClaimType", 20, F::Any, kClaimType, R},
    {"CLAIM", "pPatientType", 1, F::Any, kIO, R},
    {"CLAIM", "pIsEmergency", 1, F::Any, kYN, R},
    {"CF1", "pMemberPIN", 12, F::Pin, nullptr, R},
    {"CF1", "pMemberLastName", 60, F::Name, nullptr, R},
    {"CF1", "pMemberFirstName", 60, F::Name, nullptr, R},
    {"CF1", "pMemberSuffix", 5, F::Any, nullptr, O},
    {"CF1", "pMemberMiddleName", 60, F::Name, nullptr, O},
    {"CF1", "pMemberBirthDate", 10, F::Date, nullptr, R},
    {"CF1", "pMemberShipType", 2, F::Any, kMembership, R},
    {"CF1", "pMailingAddress", 150, F::Any, nullptr, R},
    {"CF1", "pZipCode", 4, F::Zip, nullptr, R},
    {"CF1", "pMemberSex", 1, F::Any, kMF, R},
    {"CF1", "pLandlineNo", 20, F::Any, nullptr, O},
    {"CF1", "pMobileNo", 20, F::Any, nullptr, O},
    {"CF1", "pEmailAddress", 150, F::Any, nullptr, O},
    {"CF1", "pPatientIs", 1, F::Any, kPatientIs, R},
    {"CF1", "pPatientPIN", 12, F::Pin, nullptr, R},
    {"CF1", "pPatientLastName", 60, F::Name, nullptr, O},
    {"CF1", "pPatientFirstName", 60, F::Name, nullptr, O},
    {"CF1", "pPatientSuffix", 5, F::Any, nullptr, O},
    {"CF1", "pPatientMiddleName", 60, F::Name, nullptr, O},
    {"CF1", "pPatientBirthDate", 10, F::Date, nullptr, R},
    {"CF1", "pPatientSex", 1, F::Any, kMF, R},
    {"CF1", "pPEN", 12, F::Pin, nullptr, O},
    {"CF1", "pEmployerName", 100, F::Any, nullptr, O},
    {"CF2", "pPatientReferred", 1, F::Any, kYN, R},
    {"CF2", "pReferredIHCPAccreCode", 12, F::Any, nullptr, O},
    {"CF2", "pAdmissionDate", 10, F::Date, nullptr, R},
    {"CF2", "pAdmissionTime", 10, F::Time, nullptr, R},
    {"CF2", "pDischargeDate", 10, F::Date, nullptr, R},
    {"CF2", "pDischargeTime", 10, F::Time, nullptr, R},
    {"CF2", "pDisposition", 1, F::Any, kDisposition, R},
    {"CF2", "pExpiredDate", 10, F::Date, nullptr, O},
    {"CF2", "pExpiredTime", 10, F::Time, nullptr, O},
    {"CF2", "pReferralIHCPAccreCode", 12, F::Any, nullptr, O},
    {"CF2", "pReferralReasons", 150, F::Any, nullptr, O},
    {"CF2", "pAccommodationType", 1, F::Any, kAccommodation, R},
    {"DIAGNOSIS", "pAdmissionDiagnosis", 500, F::Any, nullptr, R},
    {"DISCHARGE", "pDischargeDiagnosis", 500, F::Any, nullptr, R},
    {"ICDCODE", "pICDCode", 15, F::Icd10, nullptr, R},
    {"RVSCODES", "pRelatedProcedure", 150, F::Any, nullptr, O},
    {"RVSCODES", "pRVSCode", 6, F::Rvs, nullptr, R},
    {"RVSCODES", "pProcedureDate", 10, F::Date, nullptr, R},
    {"RVSCODES", "pLaterality", 1, F::Any, kLaterality, R},
    {"SESSIONS", "pSessionDate", 10, F::Date, nullptr, R},
    {"MCP", "pCheckUpDate1", 10, F::Date, nullptr, R},
    {"MCP", "pCheckUpDate2", 10, F::Date, nullptr, O},
    {"MCP", "pCheckUpDate3", 10, F::Date, nullptr, O},
    {"MCP", "pCheckUpDate4", 10, F::Date, nullptr, O},
    {"TBDOTS", "pTBType", 1, F::Any, kTBType, R},
    {"TBDOTS", "pNTPCardNo", 10, F::Any, nullptr, R},
    {"ABP", "pDay0ARV", 10, F::Date, nullptr, R},
    {"ABP", "pDay3ARV", 10, F::Date, nullptr, O},
    {"ABP", "pDay7ARV", 10, F::Date, nullptr, O},
    {"ABP", "pRIG", 10, F::Date, nullptr, O},
    {"ABP", "pABPOthers", 10, F::Date, nullptr, O},
    {"ABP", "pABPSpecify", 50, F::Any, nullptr, O},
    {"NCP", "pEssentialNewbornCare", 1, F::Any, kYN, R},
    {"NCP", "pNewbornHearingScreeningTest", 1, F::Any, kYN, R},
    {"NCP", "pNewbornScreeningTest", 1, F::Any, kYN, R},
    {"NCP", "pFilterCardNo", 20, F::Any, nullptr, O},
    {"ESSENTIAL", "pDrying", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pSkinToSkin", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pCordClamping", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pProphylaxis", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pWeighing", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pVitaminK", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pBCG", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pNonSeparation", 1, F::Any, kYN, R},
    {"ESSENTIAL", "pHepatitisB", 1, F::Any, kYN, R},
    {"HIVAIDS", "pLaboratoryNumber", 20, F::Any, nullptr, R},
    {"CATARACTINFO", "pCataractPreAuth", 20, F::Any, nullptr, R},
    {"CATARACTINFO", "pLeftEyeIOLStickerNumber", 0, F::Any, nullptr, O},
    {"CATARACTINFO", "pLeftEyeIOLExpiryDate", 10, F::Date, nullptr, O},
    {"CATARACTINFO", "pRightEyeIOLStickerNumber", 0, F::Any, nullptr, O},
    {"CATARACTINFO", "pRightEyeIOLExpiryDate", 10, F::Date, nullptr, O},
    {"PROFESSIONALS", "pDoctorAccreCode", 14, F::Accreditation, nullptr, R},
    {"PROFESSIONALS", "pDoctorLastName", 60, F::Name, nullptr, R},
    {"PROFESSIONALS", "pDoctorFirstName", 60, F::Name, nullptr, R},
    {"PROFESSIONALS", "pDoctorMiddleName", 60, F::Name, nullptr, O},
    {"PROFESSIONALS", "pDoctorSuffix", 5, F::Any, nullptr, O},
    {"PROFESSIONALS", "pWithCoPay", 1, F::Any, kYN, R},
    {"PROFESSIONALS", "pDoctorCoPay", 12, F::Amount, nullptr, O},
    {"PROFESSIONALS", "pDoctorSignDate", 10, F::Date, nullptr, O},
    {"CONSUMPTION", "pEnoughBenefits", 1, F::Any, kYN, R},
    {"BENEFITS", "pTotalHCIFees", 12, F::Amount, nullptr, R},
    {"BENEFITS", "pTotalProfFees", 12, F::Amount, nullptr, R},
    {"BENEFITS", "pGrandTotal", 12, F::Amount, nullptr, R},
    {"HCIFEES", "pTotalActualCharges", 12, F::Amount, nullptr, R},
    {"HCIFEES", "pDiscount", 12, F::Amount, nullptr, R},
    {"HCIFEES", "pPhilhealthBenefit", 12, F::Amount, nullptr, R},
    {"HCIFEES", "pTotalAmount", 12, F::Amount, nullptr, R},
    {"HCIFEES", "pMemberPatient", 1, F::Any, kYN, R},
    {"HCIFEES", "pHMO", 1, F::Any, kYN, R},
    {"HCIFEES", "pOthers", 1, F::Any, kYN, R},
    {"PROFFEES", "pTotalActualCharges", 12, F::Amount, nullptr, R},
    {"PROFFEES", "pDiscount", 12, F::Amount, nullptr, R},
    {"PROFFEES", "pPhilhealthBenefit", 12, F::Amount, nullptr, R},
    {"PROFFEES", "pTotalAmount", 12, F::Amount, nullptr, R},
    {"PROFFEES", "pMemberPatient", 1, F::Any, kYN, R},
    {"PROFFEES", "pHMO", 1, F::Any, kYN, R},
    {"PROFFEES", "pOthers", 1, F::Any, kYN, R},
    {"PURCHASES", "pDrugsMedicinesSupplies", 1, F::Any, kYN, R},
    {"PURCHASES", "pDMSTotalAmount", 12, F::Amount, nullptr, O},
    {"PURCHASES", "pExaminations", 1, F::Any, kYN, R},
    {"PURCHASES", "pExamTotalAmount", 12, F::Amount, nullptr, O},
    {"CASERATE", "pCaseRateCode", 6, F::Any, nullptr, R},
    {"CASERATE", "pICDCode", 15, F::Icd10, nullptr, O},
    {"CASERATE", "pRVSCode", 6, F::Rvs, nullptr, O},
    {"CASERATE", "pCaseRateAmount", 12, F::PositiveAmount, nullptr, R},
    {"CATARACT", "pCataractPreAuth", 20, F::Any, nullptr, R},
    {"ZBENEFIT", "pZBenefitCode", 7, F::Any, kZBenefit, R},
    {"ZBENEFIT", "pPreAuthDate", 10, F::Date, nullptr, R},
    {"DRGMED", "pPurchaseDate", 10, F::Date, nullptr, R},
    {"DRGMED", "pDrugCode", 20, F::Any, nullptr, O},
    {"DRGMED", "pPNDFCode", 20, F::Any, nullptr, O},
    {"DRGMED", "pGenericName", 50, F::Any, nullptr, R},
    {"DRGMED", "pBrandName", 50, F::Any, nullptr, R},
    {"DRGMED", "pPreparation", 30, F::Any, nullptr, R},
    {"DRGMED", "pQuantity", 10, F::Integer, nullptr, R},
    {"DOCUMENT", "pDocumentType", 3, F::Any, nullptr, R},
    {"DOCUMENT", "pDocumentURL", 250, F::Any, nullptr, R},
};

// The choices the clerk makes in the claim's entry window, which the file finds empty on a claim that was
// computed but never saved there (the window shows its defaults until then): what the clerk calls each.
struct Entered {
    // Matched exactly, together with the attribute, against the names the caller passes. A row
    // with a misspelt name is not found, and the refusal then falls to a later table or to the
    // bare words without a place to mend it.
    const char* element;
    const char* attribute;
    // A refusal may begin with this text, so it is written with a capital; CorrectInEntry makes
    // the capital of \"The \" small where the caption stands inside a sentence. It may hold marks
    // such as {procedure} or {doctor}, which Facts replaces.
    const char* what;
};
// Each pair here also has an enumeration in kRules, and WhereOf marks what it finds here as a
// choice. An empty value and one outside the enumeration therefore get the same message, that of
// NoChoice. WhereOf searches this table ahead of the typed boxes, so a pair put in both would be
// treated as a choice.
const Entered kEntered[] = {
    {"CF1", "pMemberShipType", "The member type"},
    {"CF1", "pMemberSex", "The member's sex"},
    {"CF1", "pPatientIs", "The patient's relationship to the member"},
    {"CF1", "pPatientSex", "The patient's sex"},
    {"CF2", "pPatientReferred", "The answer to \"Was patient referred by another Health Care Institution (HCI)?\""},
    {"CF2", "pDisposition", "The \"Patient Disposition\""},
    {"CF2", "pAccommodationType", "The \"Type of Accomodation\""},
    {"RVSCODES", "pLaterality", "The procedure's laterality"},
    {"TBDOTS", "pTBType",
     "The TB DOTS phase (\"Intensive Phase\" or \"Maintenance Phase\" of \"For TB DOTS Package\", page \"5. Special "
     "Consideration\")"},
    {"NCP", "pEssentialNewbornCare", "The newborn care package (\"For Newborn Care Package\", page \"5. Special Consideration\")"},
    {"NCP", "pNewbornHearingScreeningTest",
     "The newborn care package (\"For Newborn Care Package\", page \"5. Special Consideration\")"},
    {"NCP", "pNewbornScreeningTest", "The newborn care package (\"For Newborn Care Package\", page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pDrying", "The \"Immediate drying of newborn\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pSkinToSkin", "The \"Early skin-to-skin contact\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pCordClamping", "The \"Timely cord clamping\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pProphylaxis", "The \"Eye prophylaxis\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pWeighing", "The \"Weighing of the newborn\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pVitaminK", "The \"Vitamin K administration\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pBCG", "The \"BCG vaccination\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pNonSeparation",
     "The \"Non-separation of mother/baby for early breastfeeding initiation\" box (page \"5. Special Consideration\")"},
    {"ESSENTIAL", "pHepatitisB", "The \"Hepatitis B vaccination\" box (page \"5. Special Consideration\")"},
};

// The boxes of the claim's entry window the clerk types the file's required values in: what each is
// called there.
const Entered kTyped[] = {
    {"CF1", "pMemberPIN", "The member's \"Philhealth #\""},
    {"CF1", "pMemberLastName", "The member's \"Last Name\""},
    {"CF1", "pMemberFirstName", "The member's \"First Name\""},
    {"CF1", "pMemberBirthDate", "The member's \"Birthdate\""},
    {"CF1", "pMailingAddress", "The member's address (\"Street\", \"Barangay\")"},
    {"CF1", "pZipCode", "The member's \"ZipCode\""},
    {"CF1", "pPatientPIN", "The \"Patient PIN\""},
    {"DIAGNOSIS", "pAdmissionDiagnosis", "The \"Admission Diagnosis\" (page \"2. Diagnosis\")"},
    {"DISCHARGE", "pDischargeDiagnosis",
     "The final diagnosis (the \"Diagnosis\" list, or else the \"Admission Diagnosis\", page \"2. Diagnosis\")"},
    {"RVSCODES", "pProcedureDate", "The \"Date of Operation\" of the \"Diagnosis\" list (page \"2. Diagnosis\")"},
    {"SESSIONS", "pSessionDate", "The session dates of \"{procedure}\" (page \"5. Special Consideration\")"},
    {"MCP", "pCheckUpDate1", "The check-up date \"1\" of \"For MCP Package\" (page \"5. Special Consideration\")"},
    {"TBDOTS", "pNTPCardNo", "The \"NTP Card No.\" of \"For TB DOTS Package\" (page \"5. Special Consideration\")"},
    {"ABP", "pDay0ARV", "The \"Day 0 ARV\" date of \"For Animal Bite Package\" (page \"5. Special Consideration\")"},
    {"HIVAIDS", "pLaboratoryNumber",
     "The \"Laboratory No.\" of \"For Outpatient HIV/AIDS Treatment Package\" (page \"5. Special Consideration\")"},
    {"CATARACTINFO", "pCataractPreAuth",
     "The \"Pre-Authorization\" of \"Cataract Info\" (page \"5. Special Consideration\")"},
    {"CATARACT", "pCataractPreAuth", "The \"Pre-Authorization\" of \"Cataract Info\" (page \"5. Special Consideration\")"},
    {"ZBENEFIT", "pZBenefitCode", "The \"Code\" of \"For Z-Benefit Package\" (page \"5. Special Consideration\")"},
    {"ZBENEFIT", "pPreAuthDate",
     "The \"Pre-Authorization Date\" of \"For Z-Benefit Package\" (page \"5. Special Consideration\")"},
};

// The boxes of the claim's entry window that a value required only in some cases is typed in.
const Entered kRequiredTyped[] = {
    {"CF1", "pPatientLastName", "The patient's \"Last Name\""},
    {"CF1", "pPatientFirstName", "The patient's \"First Name\""},
    {"CF2", "pReferredIHCPAccreCode",
     "The \"ReferredIHCPAccreCode\" (\"Was patient referred by another Health Care Institution (HCI)?\")"},
    {"CF2", "pExpiredDate", "The \"Date of Death\" \"Date\""},
    {"CF2", "pExpiredTime", "The \"Date of Death\" \"Time\""},
    {"CF2", "pReferralIHCPAccreCode", "The referral HCI's \"Accreditation Code\""},
    {"CF2", "pReferralReasons", "The \"Reason/s for Referral\""},
    {"NCP", "pFilterCardNo", "The \"FIlter Card No.\""},
    {"PROFESSIONALS", "pDoctorCoPay", "The doctor's co-payment (page \"4. Doctors\")"},
    {"PURCHASES", "pDMSTotalAmount",
     "The \"Total Amount\" of drugs and medicines bought (page \"3. Charges\", \"Purchases/Expenses NOT "
     "included in the Health Care Institution Charges\")"},
    {"PURCHASES", "pExamTotalAmount",
     "The \"Total Amount\" of examinations paid for (page \"3. Charges\", \"Purchases/Expenses NOT included in "
     "the Health Care Institution Charges\")"},
};

// Other boxes of the claim's entry window whose text the file takes as typed: what each is called there.
const Entered kOtherTyped[] = {
    {"CF1", "pMemberMiddleName", "The member's \"Middle Name\""},
    {"CF1", "pMemberSuffix", "The member's \"First Name\" or \"Last Name\""},
    {"CF1", "pPatientLastName", "The patient's \"Last Name\""},
    {"CF1", "pPatientFirstName", "The patient's \"First Name\""},
    {"CF1", "pPatientMiddleName", "The patient's \"Middle Name\""},
    {"CF1", "pPatientSuffix", "The patient's \"First Name\" or \"Last Name\""},
    {"CF1", "pPEN", "The employer's \"Employer #\" (page \"1. Member\", \"Employer Information\")"},
    {"CF1", "pEmployerName", "The employer's \"Employer\" (page \"1. Member\", \"Employer Information\")"},
    {"CF2", "pAdmissionDate", "The \"Date Admitted\""},
    {"CF2", "pAdmissionTime", "The \"Time Admitted\""},
    {"CF2", "pDischargeDate", "The \"Date Discharged\""},
    {"CF2", "pDischargeTime", "The \"Time Discharged\""},
    {"ICDCODE", "pICDCode", "The \"ICD-10 Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")"},
    {"RVSCODES", "pRelatedProcedure", "The \"Related Procedures\" of the \"Diagnosis\" list (page \"2. Diagnosis\")"},
    {"RVSCODES", "pRVSCode", "The \"RVS Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")"},
    {"MCP", "pCheckUpDate2", "The check-up date \"2\" of \"For MCP Package\" (page \"5. Special Consideration\")"},
    {"MCP", "pCheckUpDate3", "The check-up date \"3\" of \"For MCP Package\" (page \"5. Special Consideration\")"},
    {"MCP", "pCheckUpDate4", "The check-up date \"4\" of \"For MCP Package\" (page \"5. Special Consideration\")"},
    {"ABP", "pDay3ARV", "The \"Day 3 ARV\" date of \"For Animal Bite Package\" (page \"5. Special Consideration\")"},
    {"ABP", "pDay7ARV", "The \"Day 7 ARV\" date of \"For Animal Bite Package\" (page \"5. Special Consideration\")"},
    {"ABP", "pRIG", "The \"RIG\" date of \"For Animal Bite Package\" (page \"5. Special Consideration\")"},
    {"ABP", "pABPOthers",
     "The \"Others (Specify)\" date of \"For Animal Bite Package\" (page \"5. Special Consideration\")"},
    {"ABP", "pABPSpecify", "The \"Others (Specify)\" of \"For Animal Bite Package\" (page \"5. Special Consideration\")"},
    {"CATARACTINFO", "pLeftEyeIOLStickerNumber",
     "The \"Left Eye IOL\" of \"Cataract Info\" (page \"5. Special Consideration\")"},
    {"CATARACTINFO", "pLeftEyeIOLExpiryDate",
     "The expiry date beside \"Left Eye IOL\" of \"Cataract Info\" (page \"5. Special Consideration\")"},
    {"CATARACTINFO", "pRightEyeIOLStickerNumber",
     "The \"Right Eye IOL\" of \"Cataract Info\" (page \"5. Special Consideration\")"},
    {"CATARACTINFO", "pRightEyeIOLExpiryDate",
     "The expiry date beside \"Right Eye IOL\" of \"Cataract Info\" (page \"5. Special Consideration\")"},
    {"PROFESSIONALS", "pDoctorSignDate", "Doctor {doctor}'s date of service (page \"4. Doctors\")"},
};

// The end of a refusal of a value the clerk types in the entry window.
const char* const kTypeInEntry =
    ": open the claim in \"Medicare Data Entry\", type it and Save, then generate the file again";

// Where the values that no box of the entry window holds are mended: the hospital's settings, the records
// the hospital keeps outside this program, the doctors' file, the computation and the case-rate table.
const char* const kEClaimsSettings =
    ": the hospital's eClaims settings are kept by the hospital's IT person, and no window of this program "
    "changes them: have them set, then generate the file again";
// Shared by two tables. Through kElsewhere it ends the refusals of the contact numbers, the e-mail
// address and the birth date for any claim; through kFromRecord it ends those of the patient's
// name and sex only when the claim's facts say that the record supplied them.
const char* const kPatientRecord =
    ": the file takes it from the hospital's patient record, which admitting keeps and this program does not "
    "change (\"Medicare Data Entry\" only shows it, in \"Patient Information\"): have admitting correct the "
    "record, then generate the file again";
// Reached only through kFromRecord, for the dates and times of admission and discharge that came
// from the record. When the facts do not say so, kOtherTyped names the entry window's boxes for
// the same values.
const char* const kAdmissionRecord =
    ": the file takes it from the hospital's admission record, which admitting keeps and this program does not "
    "change (\"Medicare Data Entry\" only shows it, as \"Date Admitted\" and \"Date Discharged\"): have "
    "admitting correct the record, then generate the file again";
// Facts replaces the {doctor} mark with the fact of that name, so the fact must be set before a
// doctor's values are checked. A mark without a fact stays in the message as written.
const char* const kDoctorsNames =
    ": the doctors' file keeps the doctors' names, and no window of this program changes them (\"Doctor's "
    "Philhealth Accreditation Build File\" says whom to ask): have the hospital's IT person correct doctor "
    "{doctor}'s name there, then generate the file again";
// The window is named by a mark, so the claim's own computation fact decides which title the clerk
// reads. The same text serves an empty value and a wrong one, because the clerk types neither:
// both are made again by computing.
const char* const kRecompute =
    ": open the claim in \"{computation}\", compute it again and Save, then generate the file again";
// Ends the refusals of the case rate's codes. The amount has its own ending in kElsewhere, because
// it can also be mended in the case-rate table itself, without choosing another case rate.
const char* const kChooseCaseRate =
    ": open the claim in \"{computation}\", choose its case rate (\"Case Rate\", \"Search\") and Save, then "
    "generate the file again";
const char* const kTakeOff = ": take it off this transmittal (\"Delete\" in \"Transmittal Report\"), then generate the "
                             "file again";

// A row for a value that has no caption in the entry window's tables. Two endings are kept because
// an empty value may need \"type\" where a wrong one needs \"correct\", as with the hospital's and
// the doctors' accreditation numbers.
struct Elsewhere {
    const char* element;
    const char* attribute;
    const char* what;      // what the clerk calls the value
    const char* typeIt;    // the end of the refusal of an empty value
    const char* correctIt; // ... of a value the file cannot take; null: typeIt
};
// WhereOf searches this table last, so a pair that also stands in one of the entry window's tables
// never reaches its row here. When a rule is added to kRules, its pair needs a row here or in one
// of those tables; EClaimsValuesWithoutAPlace lists the pairs that have none.
const Elsewhere kElsewhere[] = {
    {"eCLAIMS", "pUserName", "The hospital's user name for the insurer's eClaims service", kEClaimsSettings, nullptr},
    {"eCLAIMS", "pUserPassword", "The hospital's password for the insurer's eClaims service", kEClaimsSettings,
     nullptr},
    {"eCLAIMS", "pHospitalEmail", "The hospital's e-mail address for the insurer's eClaims service", kEClaimsSettings,
     nullptr},
    {"DOCUMENT", "pDocumentType", "The kind of the hospital's eClaims documents", kEClaimsSettings, nullptr},
    {"DOCUMENT", "pDocumentURL", "The address of the hospital's eClaims documents", kEClaimsSettings, nullptr},
    {"eCLAIMS", "pHospitalCode", "The hospital's \"Accreditation #\"",
     ": open \"Hospital Info\" (\"Hospital Information\" in the main window's \"Options\", for a user given that "
     "right, as the supervisor), type the hospital's "
     "\"Accreditation #\" and Save, then generate the file again",
     ": open \"Hospital Info\" (\"Hospital Information\" in the main window's \"Options\", for a user given that "
     "right, as the supervisor), correct the hospital's "
     "\"Accreditation #\" and Save, then generate the file again"},
    {"eTRANSMITTAL", "pHospitalTransmittalNo", "The transmittal's number in the file",
     ": it is made of the transmittal's date and number as \"Transmittal Report\" gave them, so this transmittal "
     "is not one the eClaims file takes",
     nullptr},
    {"eTRANSMITTAL", "pTotalClaims", "The count of the transmittal's claims",
     ": the insurer's eClaims file takes at most 999 claims: take claims off this transmittal (\"Delete\" in "
     "\"Transmittal Report\"), then generate the file again",
     nullptr},
    {"CLAIM", "pClaimNumber", "The claim's admission number",
     ": the number is the admission's, so this claim is not one the eClaims file takes; take it off this "
     "transmittal (\"Delete\" in \"Transmittal Report\"), then generate the file again",
     nullptr},
    {"CLAIM", "pTrackingNumber", "The claim's tracking number",
     ": it is the number the insurer's on-line member check kept for the claim: open the claim in \"Medicare Data "
     "Entry\", check the member again (\"E-Claims\") and Save, then generate the file again",
     nullptr},
    {"CLAIM", "pPhilhealthClaimType", "The claim's type (all case rates or Z benefit)",
     ": it follows the \"Code\" of \"For Z-Benefit Package\" (page \"5. Special Consideration\"): open the claim in "
     "\"Medicare Data Entry\", correct it and Save, then generate the file again",
     nullptr},
    {"CLAIM", "pPatientType", "The claim's patient type",
     ": it follows the admission number (an admission's is all digits, an out-patient visit's is not), so this "
     "claim is not one the eClaims file takes; take it off this transmittal (\"Delete\" in \"Transmittal "
     "Report\"), then generate the file again",
     nullptr},
    {"CLAIM", "pIsEmergency", "Whether the patient came through the emergency room",
     ": the file takes it from the out-patient record's emergency-room number, which admitting keeps and this "
     "program does not change: have admitting correct the record, then generate the file again",
     nullptr},
    {"CF1", "pLandlineNo", "The patient's contact number", kPatientRecord, nullptr},
    {"CF1", "pMobileNo", "The patient's mobile number", kPatientRecord, nullptr},
    {"CF1", "pEmailAddress", "The patient's e-mail address", kPatientRecord, nullptr},
    {"CF1", "pPatientBirthDate", "The patient's \"Birth Date\"", kPatientRecord, nullptr},
    {"PROFESSIONALS", "pDoctorAccreCode", "Doctor {doctor}'s accreditation number",
     ": open \"Doctor's Philhealth Accreditation Build File\" (\"Build File PHIC Accreditation of Doctor\" in the "
     "main window's \"Options\"), choose doctor {doctor}, type the \"Accreditation No.\" and Save, then generate "
     "the file again",
     ": open \"Doctor's Philhealth Accreditation Build File\" (\"Build File PHIC Accreditation of Doctor\" in the "
     "main window's \"Options\"), choose doctor {doctor}, correct the \"Accreditation No.\" and Save, then "
     "generate the file again"},
    {"PROFESSIONALS", "pDoctorLastName", "Doctor {doctor}'s last name", kDoctorsNames, nullptr},
    {"PROFESSIONALS", "pDoctorFirstName", "Doctor {doctor}'s first name", kDoctorsNames, nullptr},
    {"PROFESSIONALS", "pDoctorMiddleName", "Doctor {doctor}'s middle name", kDoctorsNames, nullptr},
    {"PROFESSIONALS", "pDoctorSuffix", "Doctor {doctor}'s name suffix", kDoctorsNames, nullptr},
    {"PROFESSIONALS", "pWithCoPay", "Whether doctor {doctor} is paid more than the benefit",
     ": open the claim in \"{computation}\", check the doctors' shares (\"Doctor's Professional Fee\") and Save, "
     "then generate the file again",
     nullptr},
    {"CONSUMPTION", "pEnoughBenefits", "Whether the benefit covers the charges", kRecompute, nullptr},
    {"BENEFITS", "pTotalHCIFees", "The hospital's benefit", kRecompute, nullptr},
    {"BENEFITS", "pTotalProfFees", "The doctors' benefit", kRecompute, nullptr},
    {"BENEFITS", "pGrandTotal", "The whole benefit", kRecompute, nullptr},
    {"HCIFEES", "pTotalActualCharges", "The hospital's actual charges", kRecompute, nullptr},
    {"HCIFEES", "pDiscount", "The hospital's discount", kRecompute, nullptr},
    {"HCIFEES", "pPhilhealthBenefit", "The hospital's benefit", kRecompute, nullptr},
    {"HCIFEES", "pTotalAmount", "What is left of the hospital's charges", kRecompute, nullptr},
    {"HCIFEES", "pMemberPatient", "Whether the patient pays the hospital", kRecompute, nullptr},
    {"HCIFEES", "pHMO", "Whether an HMO pays the hospital", kRecompute, nullptr},
    {"HCIFEES", "pOthers", "Whether others pay the hospital", kRecompute, nullptr},
    {"PROFFEES", "pTotalActualCharges", "The doctors' actual fees", kRecompute, nullptr},
    {"PROFFEES", "pDiscount", "The doctors' discount", kRecompute, nullptr},
    {"PROFFEES", "pPhilhealthBenefit", "The doctors' benefit", kRecompute, nullptr},
    {"PROFFEES", "pTotalAmount", "What is left of the doctors' fees", kRecompute, nullptr},
    {"PROFFEES", "pMemberPatient", "Whether the patient pays the doctors", kRecompute, nullptr},
    {"PROFFEES", "pHMO", "Whether an HMO pays the doctors", kRecompute, nullptr},
    {"PROFFEES", "pOthers", "Whether others pay the doctors", kRecompute, nullptr},
    {"PURCHASES", "pDrugsMedicinesSupplies", "Whether drugs and medicines were bought", kRecompute, nullptr},
    {"PURCHASES", "pExaminations", "Whether examinations were paid for", kRecompute, nullptr},
    {"CASERATE", "pCaseRateCode", "The case rate's code", kChooseCaseRate, nullptr},
    {"CASERATE", "pICDCode", "The case rate's ICD-10 code", kChooseCaseRate, nullptr},
    {"CASERATE", "pRVSCode", "The case rate's RVS code", kChooseCaseRate, nullptr},
    {"CASERATE", "pCaseRateAmount", "The case rate's amount",
     ": the case-rate table holds it: open \"Build File Case Rates\" (\"Build File Case Rates\" in the main "
     "window's \"Options\") and correct the case rate's \"TOTAL PACKAGE\", or choose another case rate in "
     "\"{computation}\" (\"Case Rate\", \"Search\") and Save; then generate the file again",
     nullptr},
    // This program keeps no medicines bought (their list is always empty): a claim that carried one would not
    // be one of its own.
    {"DRGMED", "pPurchaseDate", "A medicine's purchase date", kTakeOff, nullptr},
    {"DRGMED", "pDrugCode", "A medicine's code", kTakeOff, nullptr},
    {"DRGMED", "pPNDFCode", "A medicine's PNDF code", kTakeOff, nullptr},
    {"DRGMED", "pGenericName", "A medicine's generic name", kTakeOff, nullptr},
    {"DRGMED", "pBrandName", "A medicine's brand name", kTakeOff, nullptr},
    {"DRGMED", "pPreparation", "A medicine's preparation", kTakeOff, nullptr},
    {"DRGMED", "pQuantity", "A medicine's quantity", kTakeOff, nullptr},
};

// The values the file takes from the hospital's records rather than from the claim as entered, when the
// named fact says so.
struct FromRecord {
    const char* element;
    const char* attribute;
    // The name of the fact that must be exactly \"Y\" for the row to apply. An unset fact reads as
    // empty, and the value is then treated as one entered in the window.
    const char* fact;
    const char* what;
    // The ending for an empty value and for a wrong one alike: in neither case can the clerk type
    // the value in this program.
    const char* mend;
};
// The patient's sex hangs on a fact of its own, so the name may come from the record while the sex
// was chosen in the entry window. With patientRecord \"Y\" and patientSexRecord unset, a wrong
// last name sends the clerk to admitting and a wrong sex sends him to the entry window. Admission
// and discharge are likewise told apart, since each has its own fact.
const FromRecord kFromRecord[] = {
    {"CF1", "pPatientLastName", "patientRecord", "The patient's last name", kPatientRecord},
    {"CF1", "pPatientFirstName", "patientRecord", "The patient's first name", kPatientRecord},
    {"CF1", "pPatientMiddleName", "patientRecord", "The patient's middle name", kPatientRecord},
    {"CF1", "pPatientSuffix", "patientRecord", "The patient's name suffix", kPatientRecord},
    {"CF1", "pPatientSex", "patientSexRecord", "The patient's sex", kPatientRecord},
    {"CF2", "pAdmissionDate", "admissionRecord", "The admission's date", kAdmissionRecord},
    {"CF2", "pAdmissionTime", "admissionRecord", "The admission's time", kAdmissionRecord},
    {"CF2", "pDischargeDate", "dischargeRecord", "The discharge's date", kAdmissionRecord},
    {"CF2", "pDischargeTime", "dischargeRecord", "The discharge's time", kAdmissionRecord},
};

// The row of `table` for the file's value; null where the table has none.
template <class Table, std::size_t N>
const Table* Find(const Table (&table)[N], std::string_view element, std::string_view attribute) {
    // The first row that matches both names wins, so a second row for the same pair in one table
    // would never be used. The array's size is deduced, so Find takes the table itself and not a
    // pointer to it. What it returns points into a constant table and stays valid while the
    // program runs.
    for (const Table& e : table)
        if (element == e.element && attribute == e.attribute) return &e;
    return nullptr;
}

// What the clerk calls the file's value in the entry window, of `table`; null where it holds none.
template <std::size_t N>
const char* EntryCaption(const Entered (&table)[N], std::string_view element, std::string_view attribute) {
    const Entered* e = Find(table, element, attribute);
    return e ? e->what : nullptr;
}

// The refusal's end for a box of the entry window: where the clerk corrects `what` ("The ...").
std::string CorrectInEntry(const char* what) {
    // Works on a copy, because the table's caption must keep its capital for the messages that
    // begin with it. The caption of the member's ZIP code begins with \"The member's\" and is set
    // in as \"correct the member's\". One that does not begin with \"The \", such as that of the
    // doctor's date of service, goes in unchanged.
    std::string box(what);
    if (box.rfind("The ", 0) == 0) box[0] = 't';
    return ": open the claim in \"Medicare Data Entry\", correct " + box + " and Save, then generate the file again";
}

// What the clerk is told of a choice the file needs and the claim does not hold.
std::string NoChoice(const char* what) {
    // One wording covers both an empty value and a code outside the enumeration, which is why it
    // says \"or is none the insurer takes\" and does not show the code that was refused.
    return std::string(what) +
           " is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data "
           "Entry\", check it and Save, then generate the file again";
}

// Gives the first row for the pair, or null when kRules has none, which Value takes to mean that
// there is nothing to check.
const Rule* RuleOf(std::string_view element, std::string_view attribute) {
    for (const Rule& r : kRules)
        if (element == r.element && attribute == r.attribute) return &r;
    return nullptr;
}

// Counts the characters of UTF-8 text, because the limits in kRules are in characters. \"PEÑA\"
// takes 5 bytes but counts as 4, so a name is not refused merely because its letters need more
// than one byte.
std::size_t Characters(std::string_view s) {
    std::size_t n = 0;
    // Decode moves pos past the character it reads; that step, and not the loop's own increment,
    // brings the loop to its end. The increment only counts.
    for (std::size_t pos = 0; pos < s.size(); ++n)
        rt::utf8::Decode(s, pos);
    return n;
}

// Tells whether a value fits its form; apart from whole numbers, the patterns themselves are kept
// in the claims functions. Value calls it only for values that are not empty and have no
// enumeration, and tests the length separately afterwards.
bool HasForm(Form form, std::string_view v) {
    switch (form) {
    case Form::Any: return true;
    case Form::Date: return claims::IsEClaimsDate(v);
    case Form::Time: return claims::IsEClaimsTime(v);
    case Form::Amount: return claims::IsEClaimsAmount(v);
    case Form::PositiveAmount:
        // The text must be a well-formed amount and its value above zero. If no value can be had
        // from it, value_or puts zero in its place, so it is refused as well. \"6200.00\" passes,
        // while \"0.00\" does not, although plain Amount has no such test for zero.
        return claims::IsEClaimsAmount(v) && claims::EClaimsAmountValue(v).value_or(rt::Money()) > rt::Money();
    case Form::Icd10: return claims::IsEClaimsIcd10(v);
    case Form::Rvs: return claims::IsEClaimsRvs(v);
    case Form::Accreditation: return claims::IsEClaimsAccreditation(v);
    case Form::Name: return claims::IsEClaimsName(v);
    case Form::Pin: return claims::IsEClaimsPin(v);
    case Form::Tracking: return claims::IsEClaimsTrackingNumber(v);
    case Form::Zip: return claims::IsEClaimsZipCode(v);
    case Form::Integer:
        // The loop below finds no wrong character in an empty text and would let it pass, so it is
        // turned down here.
        if (v.empty()) return false;
        // Only the digits 0 to 9 are taken: \"12\" passes, while \"12.0\", \"-1\" and \"1,000\"
        // fail. No number is built from the text, so a long row of digits cannot overflow; the
        // rule's length limits it later.
        for (char c : v)
            if (c < '0' || c > '9') return false;
        return true;
    }
    // Each case above returns, so this is reached only by a form that has no case, and then any
    // text is accepted.
    return true;
}

// The words follow \"is not \" in Value's refusal, so each begins with an article and has no full
// stop. They must agree with the tests that HasForm calls: if a pattern changes there and not
// here, the clerk is told to type a form that is still refused.
const char* FormWords(Form form) {
    switch (form) {
    case Form::Date: return "a date MM-DD-YYYY";
    case Form::Time: return "a time hh:mm:ssAM or hh:mm:ssPM";
    case Form::Amount: return "an amount with two decimals (6200.00)";
    case Form::PositiveAmount: return "an amount above 0 with two decimals (6200.00)";
    case Form::Icd10: return "an ICD-10 code (a capital letter, two digits, perhaps a point and digits: J18.9)";
    case Form::Rvs: return "an RVS code of 5 digits";
    case Form::Accreditation: return "an accreditation number ####-#######-#";
    // The two escaped bytes are the letter Ñ in UTF-8. Written as escapes, they come out the same
    // whatever encoding the source is read in.
    case Form::Name: return "a name of the letters A to Z and \xC3\x91 with single blanks";
    case Form::Pin: return "a PhilHealth number of 12 digits";
    case Form::Tracking: return "a tracking number ####-####-####-####";
    case Form::Zip: return "a ZIP code of 4 digits";
    case Form::Integer: return "a whole number";
    // HasForm accepts everything for Any, so Value never words a refusal with the empty text that
    // this leads to.
    case Form::Any: break;
    }
    return "";
}

} // namespace

namespace {

// Where the clerk mends a value: what it is called, and the refusal's end for an empty value and for one the
// file cannot take. `choice`: a choice the entry window offers (refused as not saved with the claim).
struct Where {
    // Strings of its own rather than pointers into the tables, because WhereOf rewrites the marks
    // in them for one claim. Both endings begin with a colon and a blank, so they are set directly
    // behind the words of the problem.
    std::string what, typeIt, correctIt;
    bool choice = false;
};

// The first of the entry window's typed boxes that holds the value; null where none does.
const char* TypedCaption(std::string_view element, std::string_view attribute) {
    // A pair may stand in more than one table, as the patient's last name does in kRequiredTyped
    // and kOtherTyped, and the order here decides whose caption is used. The captions point into
    // the tables, so they outlive the temporary list.
    for (const char* what : {EntryCaption(kTyped, element, attribute), EntryCaption(kRequiredTyped, element, attribute),
                             EntryCaption(kOtherTyped, element, attribute)})
        if (what) return what;
    return nullptr;
}

// Where the clerk mends the value of the claim `check` holds (none: of no claim), its words with the claim's
// facts in place; where the value stands in the claim's records is among those facts.
std::optional<Where> WhereOf(std::string_view element, std::string_view attribute, const EClaimsCheck* check) {
    // The order of the branches below decides the answer: first a record that the facts name, then
    // a choice, then a typed box, and last the places outside those tables. The patient's last
    // name fits the first and the third: with patientRecord \"Y\" the clerk is sent to admitting,
    // otherwise to the entry window. A pair in no table leaves this empty, and the callers must
    // allow for that.
    std::optional<Where> where;
    // Finding a row is not enough: it counts only when there is a claim and its fact is \"Y\".
    // Without a claim the search goes on to the other tables, so a pair listed in kFromRecord
    // still needs a row in one of them.
    const FromRecord* record = Find(kFromRecord, element, attribute);
    if (record && check && check->FactOf(record->fact) == "Y")
        where = Where{record->what, record->mend, record->mend};
    else if (const char* what = EntryCaption(kEntered, element, attribute))
        where = Where{what, ": open the claim in \"Medicare Data Entry\", check it and Save, then generate the file again",
                      CorrectInEntry(what), true};
    else if (const char* typed = TypedCaption(element, attribute))
        where = Where{typed, kTypeInEntry, CorrectInEntry(typed)};
    else if (const Elsewhere* e = Find(kElsewhere, element, attribute))
        where = Where{e->what, e->typeIt, e->correctIt ? e->correctIt : e->typeIt};
    // Marks can be filled only from a claim's facts; without a claim the texts keep {doctor} and
    // the like. The caption is treated as well as the endings, since any of the three may carry a
    // mark.
    if (where && check) {
        where->what = check->Facts(where->what);
        where->typeIt = check->Facts(where->typeIt);
        where->correctIt = check->Facts(where->correctIt);
    }
    return where;
}

} // namespace

// Begins the next claim. Problems recorded from here on carry this number and patient until the
// next call, and those already collected stay. It has to come before the claim's facts and values.
void EClaimsCheck::Claim(std::string claim, std::string patient) {
    claim_ = std::move(claim);
    patient_ = std::move(patient);
    // Facts hold for one claim only. One left over could put another claim's doctor into a message
    // or send the clerk to the wrong record. For the same reason a fact set ahead of Claim is
    // lost.
    facts_.clear();
}

// Setting a name again replaces its value, so a caller can go through the doctors of one claim by
// setting the doctor fact anew before each one's values.
void EClaimsCheck::Fact(const std::string& name, std::string value) {
    facts_[name] = std::move(value);
}

std::string EClaimsCheck::FactOf(const std::string& name) const {
    // The lookup does not add the name, as indexing would, so the method can be const. An unset
    // fact and one set to an empty text look the same to the caller, which is why WhereOf compares
    // with \"Y\" and not with a no.
    auto at = facts_.find(name);
    return at == facts_.end() ? std::string() : at->second;
}

// Replaces each mark, a fact's name in braces, with the fact's value. With doctor set to \"12\",
// \"Doctor {doctor}'s last name\" becomes \"Doctor 12's last name\". A mark for which no fact is
// set stays in the text. The text is taken by value, so the caller's own is not changed.
std::string EClaimsCheck::Facts(std::string text) const {
    for (const auto& [name, value] : facts_) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the value just put in, so a value that contains its own mark
        // is not replaced again and the loop ends. In the example the mark is found at 7, and the
        // next search begins at 7 + 2 = 9.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// Lets a caller that words a problem itself end it as Value ends the refusal of a value the file
// cannot take, with the current claim's facts in place. The result begins with a colon and goes
// directly behind the caller's words. It is empty when no table has the pair.
std::string EClaimsCheck::Mend(std::string_view element, std::string_view attribute) const {
    const auto where = WhereOf(element, attribute, this);
    return where ? where->correctIt : std::string();
}

void EClaimsCheck::Problem(std::string field, std::string problem) {
    // The claim and patient are copied because later problems of the same claim need them too; the
    // field and the problem belong to this entry alone and are moved. The order in the braces must
    // follow that of EClaimsProblem's members.
    problems_.push_back({claim_, patient_, std::move(field), std::move(problem)});
}

// Records at most one problem for a value, because each test that fails returns. A refusal does
// not stop the check: the caller goes on with the next value, and the clerk can be shown the
// problems of several claims together.
void EClaimsCheck::Value(std::string_view element, std::string_view attribute, std::string_view value) {
    const Rule* r = RuleOf(element, attribute);
    // A pair without a row in kRules passes unremarked, so an attribute added to the file is
    // checked only once it has a row there.
    if (!r) return;
    // Where the clerk mends it is looked up only for a value refused: most values are not.
    const auto field = [&] { return std::string(element) + " " + std::string(attribute); };
    const auto correct = [&] {
        const auto where = WhereOf(element, attribute, this);
        return where ? where->correctIt : std::string();
    };
    if (value.empty()) {
        // An optional value may be left out, and the check ends here for it. The tests further
        // down therefore never meet an empty text, which the form tests could refuse.
        if (!r->required) return;
        // An empty required value is worded in one of three ways: the bare \"is empty\" when no
        // table knows the pair, NoChoice for a choice of the entry window, and otherwise the
        // caption with the ending for a value still to be typed. An empty pZipCode takes the last,
        // with its caption followed by \"is empty\" and the way to the entry window.
        const auto where = WhereOf(element, attribute, this);
        if (!where)
            Problem(field(), "is empty");
        else if (where->choice)
            Problem(field(), NoChoice(where->what.c_str()));
        else
            Problem(field(), where->what + " is empty" + where->typeIt);
        return;
    }
    if (r->values) {
        // A value on the list is accepted at once, and one that is not on it is refused below;
        // either way the method returns before the form and length tests.
        for (auto v = r->values; *v; ++v)
            if (value == *v) return;
        // For a choice, the message names the window's caption and leaves out the codes. The list
        // of codes is built only for other values, such as the patient type or the Z benefit code.
        const auto where = WhereOf(element, attribute, this);
        if (where && where->choice) {
            Problem(field(), NoChoice(where->what.c_str()));
            return;
        }
        // Joins the allowed codes with commas; the empty list at the start keeps a comma from
        // coming first. A patient type of \"X\" is answered with \"X\" is not one of I, O,
        // followed by the pair's own ending when it has one.
        std::string list;
        for (auto v = r->values; *v; ++v)
            list += (list.empty() ? "" : ", ") + std::string(*v);
        Problem(field(), "\"" + std::string(value) + "\" is not one of " + list + (where ? where->correctIt : ""));
        return;
    }
    // The form comes ahead of the length, so a value wrong in both is answered with what is
    // expected and not with a count. \"1,000\" for pTotalClaims is refused as not a whole number,
    // although its 5 characters are also over the limit of 3.
    if (!HasForm(r->form, value)) {
        Problem(field(), "\"" + std::string(value) + "\" is not " + FormWords(r->form) + correct());
        return;
    }
    // A length of 0 sets no limit, as for the lens sticker numbers. For pTotalClaims \"1000\"
    // passes as a whole number but has 4 characters against 3, so it is refused here, and its
    // ending tells the clerk that the file takes at most 999 claims.
    if (r->length > 0 && Characters(value) > static_cast<std::size_t>(r->length))
        Problem(field(), "\"" + std::string(value) + "\" is " + std::to_string(Characters(value)) +
                             " characters long; the insurer takes at most " + std::to_string(r->length) + correct());
}

// Refuses an empty value that kRules leaves optional but the case at hand needs. It tests presence
// only, so form and length remain the work of Value. For a pair that kRules marks as required,
// calling both with an empty value would record two problems.
void EClaimsCheck::Required(std::string_view element, std::string_view attribute, std::string_view value,
                            std::string_view because) {
    if (!value.empty()) return;
    // The reason is set directly behind \"it is required \", so it must read on from there. With
    // the reason \"for a patient who died\", an empty pExpiredDate gives its caption, \"is empty;
    // it is required for a patient who died\", and then the ending that says where to type it.
    const auto where = WhereOf(element, attribute, this);
    Problem(std::string(element) + " " + std::string(attribute),
            where ? where->what + " is empty; it is required " + std::string(because) + where->typeIt
                  : "is empty; it is required " + std::string(because));
}

// Tests the tables against each other rather than a claim: it returns the element and attribute of
// each rule whose refusal could not tell the clerk where to mend the value. An empty result means
// that the caption tables cover kRules.
std::vector<std::pair<std::string, std::string>> EClaimsValuesWithoutAPlace() {
    std::vector<std::pair<std::string, std::string>> out;
    // WhereOf is asked without a claim, so kFromRecord does not count as a place. A pair covered
    // only there would have none whenever its fact is not \"Y\", and it is listed.
    for (const Rule& r : kRules)
        if (!WhereOf(r.element, r.attribute, nullptr)) out.emplace_back(r.element, r.attribute);
    return out;
}

// Puts a problem on one line, from the claim down to the detail: claim number, patient in
// brackets, field, problem. Claim 1024 without a patient and with the field \"CF1 pZipCode\"
// begins \"Claim 1024: CF1 pZipCode: \".
std::string EClaimsProblemLine(const EClaimsProblem& p) {
    std::string line;
    // A problem of no claim, such as one in the hospital's settings, begins with its field
    // instead. The patient is shown only together with a claim number, and an empty patient leaves
    // out the brackets too.
    if (!p.claim.empty()) line = "Claim " + p.claim + (p.patient.empty() ? "" : " (" + p.patient + ")") + ": ";
    if (!p.field.empty()) line += p.field + ": ";
    return line + p.problem;
}

} // namespace transmittal
