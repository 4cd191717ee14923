#include "transmittal/EClaimsCheck.h"

#include <cstring>

#include "claims/EClaimsForms.h"
#include "platform/runtime/Utf8.h"

namespace transmittal {

namespace {

enum class Form { Any, Date, Time, Amount, PositiveAmount, Pin, Tracking, Zip, Integer, Icd10, Rvs, Accreditation, Name };

// One attribute's rule: its element and name, the longest value the insurer takes (characters; 0: no
// limit), its form, its enumeration (null-terminated; none: any text) and whether it must have a value.
struct Rule {
    const char* element;
    const char* attribute;
    int length;
    Form form;
    const char* const* values;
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
    const char* element;
    const char* attribute;
    const char* what;
};
const Entered kEntered[] = {
    {"CF1", "pMemberShipType", "The member type"},
    {"CF1", "pMemberSex", "The member's sex"},
    {"CF1", "pPatientIs", "The patient's relationship to the member"},
    {"CF1", "pPatientSex", "The patient's sex"},
    {"CF2", "pDisposition", "The \"Patient Disposition\""},
    {"CF2", "pAccommodationType", "The \"Type of Accomodation\""},
    {"RVSCODES", "pLaterality", "The procedure's laterality"},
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
    {"CF1", "pPatientLastName", "The patient's \"Last Name\""},
    {"CF1", "pPatientFirstName", "The patient's \"First Name\""},
    {"CF1", "pPatientMiddleName", "The patient's \"Middle Name\""},
    {"ICDCODE", "pICDCode", "The \"ICD-10 Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")"},
    {"RVSCODES", "pRVSCode", "The \"RVS Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")"},
};

// What the clerk calls the file's value in the entry window, of `table`; null where it holds none.
template <std::size_t N>
const char* EntryCaption(const Entered (&table)[N], std::string_view element, std::string_view attribute) {
    for (const Entered& e : table)
        if (element == e.element && attribute == e.attribute) return e.what;
    return nullptr;
}

// What the clerk is told of a choice the file needs and the claim does not hold.
std::string NoChoice(std::string_view element, std::string_view attribute) {
    if (const char* what = EntryCaption(kEntered, element, attribute))
        return std::string(what) +
               " is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare Data "
               "Entry\", check it and Save, then generate the file again";
    return "has no value: the claim's records hold none";
}

// What the clerk is told of an empty required value: where it is typed, when the entry window holds it.
std::string Empty(std::string_view element, std::string_view attribute) {
    if (const char* what = EntryCaption(kTyped, element, attribute))
        return std::string(what) +
               " is empty: open the claim in \"Medicare Data Entry\", type it and Save, then generate the file again";
    return "is empty";
}

// Where the clerk corrects a value the file cannot take as it is: the end of its refusal; "" where the
// value is not typed in the entry window.
std::string CorrectInEntry(std::string_view element, std::string_view attribute) {
    const char* what = EntryCaption(kTyped, element, attribute);
    if (!what) what = EntryCaption(kRequiredTyped, element, attribute);
    if (!what) what = EntryCaption(kOtherTyped, element, attribute);
    if (!what) return "";
    std::string box(what);
    if (box.rfind("The ", 0) == 0) box[0] = 't';
    return ": open the claim in \"Medicare Data Entry\", correct " + box + " and Save, then generate the file again";
}

const Rule* RuleOf(std::string_view element, std::string_view attribute) {
    for (const Rule& r : kRules)
        if (element == r.element && attribute == r.attribute) return &r;
    return nullptr;
}

std::size_t Characters(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n)
        rt::utf8::Decode(s, pos);
    return n;
}

bool HasForm(Form form, std::string_view v) {
    switch (form) {
    case Form::Any: return true;
    case Form::Date: return claims::IsEClaimsDate(v);
    case Form::Time: return claims::IsEClaimsTime(v);
    case Form::Amount: return claims::IsEClaimsAmount(v);
    case Form::PositiveAmount:
        return claims::IsEClaimsAmount(v) && claims::EClaimsAmountValue(v).value_or(rt::Money()) > rt::Money();
    case Form::Icd10: return claims::IsEClaimsIcd10(v);
    case Form::Rvs: return claims::IsEClaimsRvs(v);
    case Form::Accreditation: return claims::IsEClaimsAccreditation(v);
    case Form::Name: return claims::IsEClaimsName(v);
    case Form::Pin: return claims::IsEClaimsPin(v);
    case Form::Tracking: return claims::IsEClaimsTrackingNumber(v);
    case Form::Zip: return claims::IsEClaimsZipCode(v);
    case Form::Integer:
        if (v.empty()) return false;
        for (char c : v)
            if (c < '0' || c > '9') return false;
        return true;
    }
    return true;
}

const char* FormWords(Form form) {
    switch (form) {
    case Form::Date: return "a date MM-DD-YYYY";
    case Form::Time: return "a time hh:mm:ssAM or hh:mm:ssPM";
    case Form::Amount: return "an amount with two decimals (6200.00)";
    case Form::PositiveAmount: return "an amount above 0 with two decimals (6200.00)";
    case Form::Icd10: return "an ICD-10 code (a capital letter, two digits, perhaps a point and digits: J18.9)";
    case Form::Rvs: return "an RVS code of 5 digits";
    case Form::Accreditation: return "an accreditation number ####-#######-#";
    case Form::Name: return "a name of the letters A to Z and \xC3\x91 with single blanks";
    case Form::Pin: return "a PhilHealth number of 12 digits";
    case Form::Tracking: return "a tracking number ####-####-####-####";
    case Form::Zip: return "a ZIP code of 4 digits";
    case Form::Integer: return "a whole number";
    case Form::Any: break;
    }
    return "";
}

} // namespace

void EClaimsCheck::Claim(std::string claim, std::string patient) {
    claim_ = std::move(claim);
    patient_ = std::move(patient);
}

void EClaimsCheck::Problem(std::string field, std::string problem) {
    problems_.push_back({claim_, patient_, std::move(field), std::move(problem)});
}

void EClaimsCheck::Value(std::string_view element, std::string_view attribute, std::string_view value) {
    const Rule* r = RuleOf(element, attribute);
    if (!r) return;
    const std::string field = std::string(element) + " " + std::string(attribute);
    if (value.empty()) {
        if (r->required) Problem(field, r->values ? NoChoice(element, attribute) : Empty(element, attribute));
        return;
    }
    if (r->values) {
        bool found = false;
        std::string list;
        for (auto v = r->values; *v; ++v) {
            found = found || value == *v;
            list += (list.empty() ? "" : ", ") + std::string(*v);
        }
        if (!found) Problem(field, "\"" + std::string(value) + "\" is not one of " + list);
        return;
    }
    if (!HasForm(r->form, value)) {
        Problem(field, "\"" + std::string(value) + "\" is not " + FormWords(r->form) + CorrectInEntry(element, attribute));
        return;
    }
    if (r->length > 0 && Characters(value) > static_cast<std::size_t>(r->length))
        Problem(field, "\"" + std::string(value) + "\" is " + std::to_string(Characters(value)) +
                           " characters long; the insurer takes at most " + std::to_string(r->length) +
                           CorrectInEntry(element, attribute));
}

void EClaimsCheck::Required(std::string_view element, std::string_view attribute, std::string_view value,
                            std::string_view because) {
    if (!value.empty()) return;
    const char* what = EntryCaption(kRequiredTyped, element, attribute);
    Problem(std::string(element) + " " + std::string(attribute),
            what ? std::string(what) + " is empty; it is required " + std::string(because) +
                       ": open the claim in \"Medicare Data Entry\", type it and Save, then generate the file again"
                 : "is empty; it is required " + std::string(because));
}

std::string EClaimsProblemLine(const EClaimsProblem& p) {
    std::string line;
    if (!p.claim.empty()) line = "Claim " + p.claim + (p.patient.empty() ? "" : " (" + p.patient + ")") + ": ";
    if (!p.field.empty()) line += p.field + ": ";
    return line + p.problem;
}

} // namespace transmittal
