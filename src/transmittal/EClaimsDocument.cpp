#include "transmittal/EClaimsDocument.h"

#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace transmittal {

namespace {

std::string Text(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

// What the insurer's definition accepts of a value: any text, a text that is not blank, or one of a list.
struct Rule {
    bool required = false;
    const char* const* values = nullptr; // null-terminated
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
constexpr Rule kAny{};
constexpr Rule kRequired{true, nullptr};
constexpr Rule Of(const char* const* values) {
    return Rule{true, values};
}

class Writer {
public:
    explicit Writer(std::string claim) : claim_(std::move(claim)) {}

    void Put(report::XmlElement e, const char* name, const std::string& value, Rule rule = kAny) const {
        if (rule.required && value.empty()) Refuse(std::string(name) + " of " + e.Name() + " is empty");
        if (rule.values) {
            bool found = false;
            for (auto v = rule.values; *v; ++v) found = found || value == *v;
            if (!found) Refuse(std::string(name) + " of " + e.Name() + " is \"" + value + "\", which the insurer does not accept");
        }
        try {
            e.Attribute(name, value);
        } catch (const report::XmlError& x) {
            Refuse(x.what());
        }
    }
    [[noreturn]] void Refuse(const std::string& why) const {
        throw EClaimsRefused(claim_.empty() ? why : "Claim " + claim_ + ": " + why);
    }

private:
    std::string claim_;
};

std::optional<rt::Money> AmountOf(const std::string& text) {
    if (rt::Trim(text).empty()) return std::nullopt;
    auto v = rt::ReadAmount(text);
    if (!v) return std::nullopt;
    return rt::CCur(*v);
}

db::Recordset List(db::Connection& c, const std::string& pxId, const char* kind) {
    return c.Open("MEDICARE..MedicRep_PatientXML_Multiple " + db::Quote(pxId) + ", " + db::Quote(kind));
}

} // namespace

std::string EClaimsNameSuffix(const std::string& firstName, const std::string& lastName) {
    for (const std::string& name : {firstName, lastName}) {
        const std::string n = rt::Trim(name);
        for (const char* suffix : {" JR", " SR", " III", " II"}) {
            const std::string s(suffix);
            for (auto at = n.find(s); at != std::string::npos; at = n.find(s, at + 1)) {
                const auto end = at + s.size();
                if (end == n.size() || n[end] == ' ' || n[end] == '.') return s.substr(1);
            }
        }
    }
    return {};
}

std::string EClaimsTotalAmount(const std::string& actual, const std::string& discount, const std::string& benefit) {
    auto a = AmountOf(actual), d = AmountOf(discount), b = AmountOf(benefit);
    if (!a || !d || !b) return {};
    return rt::PlainNumber(*a - *d - *b);
}

EClaimsDocument BuildClaimsXML(db::Connection& c, const std::string& transmittalNum,
                               const std::string& expectedXMLNum, const std::string& documentURL,
                               const EClaimsProgress& progress) {
    EClaimsDocument out;
    if (rt::Trim(transmittalNum).empty()) throw EClaimsRefused("No transmittal is chosen.");
    db::Recordset rs = c.Open("MEDICARE..MedicRep_PatientXML " + db::Quote(transmittalNum));
    if (rs.IsEOF()) throw EClaimsRefused("No claims found for transmittal " + transmittalNum + ".");
    if (rt::Trim(documentURL).empty()) throw EClaimsRefused("eClaims document address not configured.");

    out.xml = std::make_unique<report::XmlDocument>("eCLAIMS");
    report::XmlElement root = out.xml->Root();
    const Writer file("");
    auto f = [&](const char* n) { return Text(rs.Fields(n)); };
    file.Put(root, "pUserName", f("UserName"), kRequired);
    file.Put(root, "pUserPassword", f("UserPassword"));
    file.Put(root, "pHospitalCode", f("HospitalCode"), kRequired);
    file.Put(root, "pHospitalEmail", f("HospitalEmail"), kRequired);
    out.xmlNum = f("XMLNum");
    if (out.xmlNum != expectedXMLNum)
        throw EClaimsRefused("The transmittal number of the document (" + out.xmlNum +
                             ") differs from the file's (" + expectedXMLNum + ").");
    report::XmlElement transmittal = root.Child("eTRANSMITTAL");
    file.Put(transmittal, "pHospitalTransmittalNo", out.xmlNum, kRequired);
    // The count of the claims written, set once they are.
    transmittal.Attribute("pTotalClaims", "");

    const int total = static_cast<int>(rs.RecordCount());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string pxId = f("PxID");
        const Writer w(f("ClaimNumber").empty() ? pxId : f("ClaimNumber"));
        if (rt::Trim(pxId).empty()) w.Refuse("the claim has no key (PxID)");

        report::XmlElement claim = transmittal.Child("CLAIM");
        w.Put(claim, "pClaimNumber", f("ClaimNumber"), kRequired);
        w.Put(claim, "pTrackingNumber", f("TrackingNumber"));
        w.Put(claim, "pPhilhealthClaimType", f("PhilhealthClaimType"), Of(kClaimType));
        w.Put(claim, "pPatientType", f("PatientType"), Of(kIO));
        w.Put(claim, "pIsEmergency", f("IsEmergency"), Of(kYN));

        report::XmlElement cf1 = claim.Child("CF1");
        w.Put(cf1, "pMemberPIN", f("MemberNumber"), kRequired);
        w.Put(cf1, "pMemberLastName", f("MemberLastName"), kRequired);
        w.Put(cf1, "pMemberFirstName", f("MemberFirstName"), kRequired);
        w.Put(cf1, "pMemberSuffix", EClaimsNameSuffix(f("MemberFirstName"), f("MemberLastName")));
        w.Put(cf1, "pMemberMiddleName", f("MemberMiddleName"));
        w.Put(cf1, "pMemberBirthDate", f("MemberBirthDate"), kRequired);
        w.Put(cf1, "pMemberShipType", f("MembershipType"), Of(kMembership));
        w.Put(cf1, "pMailingAddress", f("MailingAddress"), kRequired);
        w.Put(cf1, "pZipCode", f("ZipCode"));
        w.Put(cf1, "pMemberSex", f("MemberSex"), Of(kMF));
        w.Put(cf1, "pLandlineNo", f("LandlineNo"));
        w.Put(cf1, "pMobileNo", f("MobileNo"));
        w.Put(cf1, "pEmailAddress", f("EmailAddress"));
        w.Put(cf1, "pPatientIs", f("PatientIs"), Of(kPatientIs));
        w.Put(cf1, "pPatientPIN", f("PatientPIN"), kRequired);
        w.Put(cf1, "pPatientLastName", f("PatientLastName"));
        w.Put(cf1, "pPatientFirstName", f("PatientFirstName"));
        w.Put(cf1, "pPatientSuffix", EClaimsNameSuffix(f("PatientFirstName"), f("PatientLastName")));
        w.Put(cf1, "pPatientMiddleName", f("PatientMiddleName"));
        w.Put(cf1, "pPatientBirthDate", f("PatientBirthDate"), kRequired);
        w.Put(cf1, "pPatientSex", f("PatientSex"), Of(kMF));
        w.Put(cf1, "pPEN", f("PEN"));
        w.Put(cf1, "pEmployerName", f("EmployerName"));

        report::XmlElement cf2 = claim.Child("CF2");
        w.Put(cf2, "pPatientReferred", f("PatientReferred"), Of(kYN));
        w.Put(cf2, "pReferredIHCPAccreCode", f("ReferredIHCPAccreCode"));
        w.Put(cf2, "pAdmissionDate", f("AdmissionDate"), kRequired);
        w.Put(cf2, "pAdmissionTime", f("AdmissionTime"), kRequired);
        w.Put(cf2, "pDischargeDate", f("DischargeDate"), kRequired);
        w.Put(cf2, "pDischargeTime", f("DischargeTime"), kRequired);
        w.Put(cf2, "pDisposition", f("Disposition"), Of(kDisposition));
        w.Put(cf2, "pExpiredDate", f("ExpiredDate"));
        w.Put(cf2, "pExpiredTime", f("ExpiredTime"));
        w.Put(cf2, "pReferralIHCPAccreCode", f("ReferralIHCPAccreCode"));
        w.Put(cf2, "pReferralReasons", f("ReferralReasons"));
        w.Put(cf2, "pAccommodationType", f("AccommodationType"), Of(kAccommodation));

        report::XmlElement diagnosis = cf2.Child("DIAGNOSIS");
        w.Put(diagnosis, "pAdmissionDiagnosis", f("AdmissionDiagnosis"), kRequired);
        report::XmlElement discharge = diagnosis.Child("DISCHARGE");
        w.Put(discharge, "pDischargeDiagnosis", f("FirstDischargeDiagnosis"), kRequired);
        int codes = 0;
        for (db::Recordset l = List(c, pxId, "1"); !l.IsEOF(); l.MoveNext(), ++codes)
            w.Put(discharge.Child("ICDCODE"), "pICDCode", Text(l.Fields("ICDCode")), kRequired);
        for (db::Recordset l = List(c, pxId, "2"); !l.IsEOF(); l.MoveNext()) {
            const std::string rvs = Text(l.Fields("RVSCode"));
            if (rvs.empty()) continue;
            report::XmlElement e = discharge.Child("RVSCODES");
            w.Put(e, "pRelatedProcedure", Text(l.Fields("RelatedProcedure")));
            w.Put(e, "pRVSCode", rvs);
            w.Put(e, "pProcedureDate", Text(l.Fields("ProcedureDate")));
            w.Put(e, "pLaterality", Text(l.Fields("Laterality")), Of(kLaterality));
            ++codes;
        }
        // The insurer refuses a discharge diagnosis without a code; the second one has none of its own, so
        // it is not written.
        if (codes == 0) w.Refuse("the discharge diagnosis has no ICD-10 or RVS code");

        cf2.Child("SPECIAL");
        int doctors = 0;
        for (db::Recordset l = List(c, pxId, "3"); !l.IsEOF(); l.MoveNext(), ++doctors) {
            report::XmlElement e = cf2.Child("PROFESSIONALS");
            const std::string first = Text(l.Fields("DoctorFirstName")), last = Text(l.Fields("Doctorlastname"));
            w.Put(e, "pDoctorAccreCode", Text(l.Fields("DoctorAccreCode")), kRequired);
            w.Put(e, "pDoctorLastName", last);
            w.Put(e, "pDoctorFirstName", first);
            w.Put(e, "pDoctorMiddleName", Text(l.Fields("DoctorMiddleName")));
            w.Put(e, "pDoctorSuffix", EClaimsNameSuffix(first, last));
            w.Put(e, "pWithCoPay", Text(l.Fields("WithCoPay")), Of(kYN));
            w.Put(e, "pDoctorCoPay", Text(l.Fields("DoctorCoPay")));
            w.Put(e, "pDoctorSignDate", Text(l.Fields("DoctorSignDate")));
        }
        if (doctors == 0) w.Refuse("the claim has no doctor (PROFESSIONALS)");

        report::XmlElement consumption = cf2.Child("CONSUMPTION");
        const rt::Value& hciEnough = rs.Fields("EnoughBenefitsHCI");
        const rt::Value& pfEnough = rs.Fields("EnoughBenefitsPF");
        const bool enough = (!hciEnough.IsNull() && hciEnough.Text() != "ABC") ||
                            (!pfEnough.IsNull() && pfEnough.Text() != "ABC");
        if (enough) {
            consumption.Attribute("pEnoughBenefits", "Y");
            report::XmlElement e = consumption.Child("BENEFITS");
            w.Put(e, "pTotalHCIFees", f("TotalHCIFees"), kRequired);
            w.Put(e, "pTotalProfFees", f("TotalProfFees"), kRequired);
            w.Put(e, "pGrandTotal", f("GrandTotal"), kRequired);
        } else {
            consumption.Attribute("pEnoughBenefits", "N");
            for (const char* kind : {"HCI", "PF"}) {
                const std::string k(kind);
                report::XmlElement e = consumption.Child(k == "HCI" ? "HCIFEES" : "PROFFEES");
                const std::string actual = f((k + "TotalActualCharges").c_str());
                const std::string discount = f((k + "Discount").c_str());
                const std::string benefit = f((k + "PhilhealthBenefit").c_str());
                const std::string totalAmount = EClaimsTotalAmount(actual, discount, benefit);
                if (totalAmount.empty()) w.Refuse("the amounts of " + e.Name() + " are missing or not amounts");
                w.Put(e, "pTotalActualCharges", actual, kRequired);
                w.Put(e, "pDiscount", discount, kRequired);
                w.Put(e, "pPhilhealthBenefit", benefit, kRequired);
                w.Put(e, "pTotalAmount", totalAmount, kRequired);
                w.Put(e, "pMemberPatient", f((k + "MemberPatient").c_str()), Of(kYN));
                w.Put(e, "pHMO", f((k + "HMO").c_str()), Of(kYN));
                w.Put(e, "pOthers", f((k + "Others").c_str()), Of(kYN));
            }
            report::XmlElement e = consumption.Child("PURCHASES");
            w.Put(e, "pDrugsMedicinesSupplies", f("DrugsMedicinesSupplies"), Of(kYN));
            w.Put(e, "pDMSTotalAmount", f("DMSTotalAmount"));
            w.Put(e, "pExaminations", f("Examinations"), Of(kYN));
            w.Put(e, "pExamTotalAmount", f("ExamTotalAmount"));
        }

        report::XmlElement allCaseRate = claim.Child("ALLCASERATE");
        std::optional<report::XmlElement> firstCaseRate;
        for (db::Recordset l = List(c, pxId, "4"); !l.IsEOF(); l.MoveNext()) {
            for (const char* n : {"1", "2"}) {
                const std::string s(n);
                const std::string icd = Text(l.Fields("ACRICDCode" + s));
                if (icd.empty()) continue;
                report::XmlElement e = allCaseRate.Child("CASERATE");
                w.Put(e, "pCaseRateCode", Text(l.Fields("ACRCaseRateCode" + s)), kRequired);
                w.Put(e, "pICDCode", icd);
                w.Put(e, "pRVSCode", Text(l.Fields("ACRRVSCode" + s)));
                w.Put(e, "pCaseRateAmount", Text(l.Fields("ACRCaseRateAmount" + s)), kRequired);
                if (!firstCaseRate) firstCaseRate = e;
            }
        }
        if (!firstCaseRate) w.Refuse("the claim has no case rate (CASERATE)");
        // The insurer's definition keeps the cataract pre-authorization inside a case rate: the first.
        if (const std::string preAuth = f("CataractPreAuth"); !preAuth.empty())
            w.Put(firstCaseRate->Child("CATARACT"), "pCataractPreAuth", preAuth);

        claim.Child("CF3");
        // Medicines bought: only when there are any (the insurer refuses an empty list).
        db::Recordset drugs = List(c, pxId, "6");
        if (!drugs.IsEOF()) {
            report::XmlElement particulars = claim.Child("PARTICULARS");
            for (; !drugs.IsEOF(); drugs.MoveNext()) {
                report::XmlElement e = particulars.Child("DRGMED");
                w.Put(e, "pPurchaseDate", Text(drugs.Fields("PurchaseDate")));
                w.Put(e, "pDrugCode", Text(drugs.Fields("DrugCode")));
                w.Put(e, "pPNDFCode", Text(drugs.Fields("PNDFCode")));
                w.Put(e, "pGenericName", Text(drugs.Fields("GenericName")));
                w.Put(e, "pBrandName", Text(drugs.Fields("BrandName")));
                w.Put(e, "pPreparation", Text(drugs.Fields("Preparation")));
                w.Put(e, "pQuantity", Text(drugs.Fields("DRGQuantity")));
            }
        }
        report::XmlElement document = claim.Child("DOCUMENTS").Child("DOCUMENT");
        w.Put(document, "pDocumentType", "SOA", kRequired);
        w.Put(document, "pDocumentURL", documentURL, kRequired);

        ++out.claims;
        if (progress) progress(out.claims, total);
    }
    transmittal.Attribute("pTotalClaims", std::to_string(out.claims));
    return out;
}

} // namespace transmittal
