/*
 * Builds the eClaims XML document of one transmittal and gathers, in the same pass, the problems
 * that keep it from being used. BuildClaimsXML opens one recordset with a row for each claim,
 * reads the six lists of the whole transmittal into TransmittalLists, then walks the rows and adds
 * a CLAIM element for each. Values go through Writer::Put, which has EClaimsCheck judge them
 * before they are set in the document; rules that compare several values stand beside the elements
 * they concern. The check is the shared state: a claim must be announced first and its facts set
 * next, because the wording of later refusals is taken from them.
 */
#include "transmittal/EClaimsDocument.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>

#include "app/Queries.h"
#include "claims/EClaimsForms.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace transmittal {

namespace {

// Null and empty come out the same here, so the code below tests only for an empty string. Where
// null has to be told apart from a value, as for the two EnoughBenefits columns, the field is
// asked directly.
std::string Text(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

// How the clerk mends a claim in its entry or computation window: the end of each refusal that names a box
// ({computation}: the claim's computation window, a fact of the check).
const char* const kMendInEntry = ": open the claim in \"Medicare Data Entry\", type it and Save, then generate the file again";
// Carries the mark {computation}, so it has to go through check.Facts before it is shown, and only
// after the claim's "computation" fact is set. kMendInEntry above has no mark and can be appended
// as it stands.
const char* const kMendInComputation =
    ": open the claim in \"{computation}\", choose its case rate (\"Case Rate\", \"Search\") and Save, "
    "then generate the file again";
// Holds no mark, because it is used for a claim without an admission number, which is refused
// before any fact of the claim is set.
const char* const kTakeOffTheTransmittal =
    ": take it off this transmittal (\"Delete\" in \"Transmittal Report\"), then generate the file again";

// The caption of the window the claim is computed in (`throughER`: an out-patient who came through the
// emergency room, as the file's pIsEmergency says).
std::string ComputationWindow(const std::string& pxId, bool inPatient, bool throughER) {
    // An in-patient is settled first, whatever throughER says; the emergency room matters only in
    // choosing between the two out-patient windows.
    if (inPatient) return "Automatic Computation (In-Patient)";
    return app::IsEROutPatientCase(pxId, throughER) ? "Automatic Computation (ER-Patient)"
                                                    : "Automatic Computation (Out-Patient)";
}

// Where the clerk mends an admission that ends before it starts: the admission record (admitting's) or the
// claim's "Date Admitted" and "Date Discharged" in "Medicare Data Entry", as the file takes each.
std::string StayMend(const EClaimsCheck& check) {
    // Only "Y" means the hospital's record; an unknown fact reads as "" and so counts as the
    // claim's own value. That gives four cases: both from the record, both from the claim, and the
    // two mixed ones handled last.
    const bool admission = check.FactOf("admissionRecord") == "Y", discharge = check.FactOf("dischargeRecord") == "Y";
    // With both dates from the admission record, the advice is the one the check already gives for
    // the admission date, so the two refusals read alike.
    if (admission && discharge) return check.Mend("CF2", "pAdmissionDate");
    if (!admission && !discharge)
        return ": open the claim in \"Medicare Data Entry\", correct the \"Date Admitted\", \"Time Admitted\", "
               "\"Date Discharged\" or \"Time Discharged\" and Save, then generate the file again";
    // Here exactly one of the two is recorded. With admissionRecord "Y" and dischargeRecord empty,
    // recorded is "admission" and entered is "Discharged": the clerk is told that the admission is
    // admitting's and that the "Date Discharged" or "Time Discharged" can be corrected in the
    // claim.
    const std::string recorded = admission ? "admission" : "discharge", entered = admission ? "Discharged" : "Admitted";
    return ": the " + recorded + " is the hospital's admission record's, which admitting keeps and this program "
           "does not change; the " + (admission ? std::string("discharge") : std::string("admission")) +
           " is the claim's: open the claim in \"Medicare Data Entry\", correct the \"Date " + entered +
           "\" or \"Time " + entered + "\" and Save, or have admitting correct the admission record; then generate "
           "the file again";
}

// The repetitive procedures as the file names them, and their boxes on page "5. Special Consideration".
const char* ProcedureCaption(const std::string& element) {
    // The left side is the element name exactly as list "5" gives it and as it is written in the
    // file; the right side is the label the clerk sees on the page. A new procedure needs a row
    // here for its refusals to name its box.
    static const std::pair<const char*, const char*> kCaptions[] = {
        {"HEMODIALYSIS", "Hemodialysis"},         {"PERITONEAL", "Peritoneal Dialysis"},
        {"LINAC", "Radiotherapy (LINAC)"},        {"COBALT", "Radiotherapy (COBALT)"},
        {"TRANSFUSION", "Blood Transfusion"},     {"BRACHYTHERAPHY", "Brachytherapy"},
        {"CHEMOTHERAPY", "Chemotheraphy"},        {"DEBRIDEMENT", "Simple Debridement"},
        {"IMRT", "Radiotherapy (IMRT)"}};
    for (const auto& [name, caption] : kCaptions)
        if (element == name) return caption;
    // An unlisted name still gives a readable refusal rather than an empty caption.
    return "the repetitive procedure";
}

// A date of the file (MM-DD-YYYY) as a date; none when it is not one.
std::optional<rt::DateTime> FileDate(const std::string& d) {
    // The form is tested before the parts are cut out, since std::stoi throws on text that is not
    // a number and substr throws when it starts past the end.
    if (!claims::IsEClaimsDate(d)) return std::nullopt;
    // FromParts is given year, month and day, while the file writes the month first: "03-15-2024"
    // gives 2024 from position 6, 3 from position 0 and 15 from position 3.
    return rt::DateTime::FromParts(std::stoi(d.substr(6, 4)), std::stoi(d.substr(0, 2)), std::stoi(d.substr(3, 2)));
}

// Puts values into the document and holds each to the insurer's rules; a value the file's encoding cannot
// carry is a problem of its field like any other.
class Writer {
public:
    // Keeps a reference, so the check must outlive the writer. It is also why Put can be const and
    // still add problems.
    explicit Writer(EClaimsCheck& check) : check_(check) {}

    // Judges the value first and stores it second. A value refused by its rule is still set in the
    // document when the encoding allows it, so building goes on and the remaining fields are
    // checked in the same run.
    void Put(report::XmlElement e, const char* name, const std::string& value) const {
        const std::string element = e.Name();
        // Comparing this count with the one after a failed store tells whether the rule has
        // already refused this value. If it went from 4 to 5, the encoding failure adds nothing;
        // if it is still 4, the failure becomes the field's problem.
        const std::size_t before = check_.Problems().size();
        check_.Value(element, name, value);
        try {
            e.Attribute(name, value);
        } catch (const report::XmlError&) {
            // One problem a field: a value its rule already refused is not named twice.
            if (check_.Problems().size() == before)
                check_.Problem(element + " " + name, "\"" + value + "\" holds a character that the file (ISO-8859-1) "
                                                                    "cannot carry" +
                                                                    check_.Mend(element, name));
            // The attribute is left present but empty, so the element keeps its shape after the
            // value was rejected.
            e.Attribute(name, "");
        }
    }
    EClaimsCheck& Check() const { return check_; }

private:
    EClaimsCheck& check_;
};

// The lists of every claim of the transmittal (diagnosis codes, procedures, doctors, case rates, sessions,
// drugs), each read once for all the claims rather than once a claim, and handed out claim by claim.
class TransmittalLists {
public:
    // Runs six queries for the transmittal instead of six for each claim. The kinds are 1
    // diagnosis codes, 2 procedures, 3 doctors, 4 case rates, 5 procedure sessions and 6 drugs, as
    // the loops in BuildClaimsXML read them.
    TransmittalLists(db::Connection& c, const EClaimsTransmittal& which) {
        for (const char* kind : {"1", "2", "3", "4", "5", "6"}) {
            db::Recordset rs = c.Open("MEDICARE..MedicRep_PatientXML_Lists " + db::Quote(which.number) + ", " +
                                      db::Quote(which.day) + ", " + db::Quote(which.series) + ", " + db::Quote(kind));
            List& list = lists_[kind];
            // The first column of each list is the admission number. It serves as the key and is
            // dropped from both the columns and the rows below; the two must be cut alike, or the
            // fields would be read one place off.
            list.columns.assign(rs.Columns().begin() + 1, rs.Columns().end());
            for (const auto& row : rs.Rows())
                list.rows[Key(row.front())].emplace_back(row.begin() + 1, row.end());
        }
    }
    // The claim's list of this kind, in its order.
    db::Recordset Of(const std::string& pxId, const char* kind) const {
        // Asking for a kind that the constructor did not read throws here, as map::at does, rather
        // than giving an empty list.
        const List& list = lists_.at(kind);
        // A claim without rows gets an empty recordset that still has its columns, so callers
        // simply loop zero times. Key is applied on this side too; " a12 " and "A12" find the same
        // rows.
        auto at = list.rows.find(Key(rt::Value(pxId)));
        return db::Recordset(list.columns, at == list.rows.end() ? std::vector<db::Recordset::Row>() : at->second);
    }

private:
    // An admission number as the database matches it: its case and surrounding blanks aside.
    static std::string Key(const rt::Value& id) { return rt::UCase(rt::Trim(Text(id))); }
    // One claim's rows stay in the order the query returned them, because they are appended as
    // they are read. The session loop, which groups neighbouring rows, depends on that order.
    struct List {
        std::vector<db::Column> columns;
        std::map<std::string, std::vector<db::Recordset::Row>> rows;
    };
    std::map<std::string, List> lists_;
};

// Where a suffix stands in a name: its first character and the one after it (and after a period).
struct Found {
    // npos in at means that no suffix was found. end is one past the last character to remove, so
    // the text to cut is the range from at up to end.
    std::size_t at = std::string::npos, end = 0;
    std::string suffix;
};

// Tries the suffixes in the order of this list, so the first in the list wins rather than the
// first in the name. Each begins with a blank: a suffix must follow another word, and a name that
// is only "JR" is left whole. The comparison is by exact upper-case letters.
Found FindSuffix(const std::string& n) {
    for (const char* suffix : {" JR", " SR", " III", " II"}) {
        const std::string s(suffix);
        // Goes on to the next occurrence when one turns out to be the start of a longer word.
        for (auto at = n.find(s); at != std::string::npos; at = n.find(s, at + 1)) {
            const auto end = at + s.size();
            if (end == n.size() || n[end] == ' ' || n[end] == '.')
                return {at, end + (end < n.size() && n[end] == '.' ? 1 : 0), s.substr(1)};
        }
    }
    return {};
}

// Joins what stood before and after the suffix with one blank: "JUAN JR. CRUZ" becomes "JUAN
// CRUZ". The last trim removes the joining blank when one side is empty, so "JUAN JR" becomes
// "JUAN". Must be called with a suffix that was found.
std::string Cut(const std::string& n, const Found& f) {
    std::string out = rt::Trim(n.substr(0, f.at)) + " " + rt::Trim(n.substr(f.end));
    return rt::Trim(out);
}

} // namespace

// Shares the split with the file's names, so the suffix reported here cannot differ from the one
// taken out of them.
std::string EClaimsNameSuffix(const std::string& firstName, const std::string& lastName) {
    return EClaimsSplitNames(firstName, lastName).suffix;
}

// Takes at most one suffix, looking in the first name and only then in the last name. If neither
// has one, both names come back exactly as given, blanks included; otherwise only the name that
// held the suffix is changed.
EClaimsNames EClaimsSplitNames(const std::string& firstName, const std::string& lastName) {
    EClaimsNames out{firstName, lastName, {}};
    const std::string first = rt::Trim(firstName), last = rt::Trim(lastName);
    if (Found f = FindSuffix(first); f.at != std::string::npos) {
        out.first = Cut(first, f);
        out.suffix = f.suffix;
    } else if (Found l = FindSuffix(last); l.at != std::string::npos) {
        out.last = Cut(last, l);
        out.suffix = l.suffix;
    }
    return out;
}

// The suffix is split off while the names are still as recorded, and only the remaining names are
// then put into the file's form. The suffix itself is not passed through EClaimsName.
EClaimsNames EClaimsFileNames(const std::string& firstName, const std::string& lastName) {
    EClaimsNames n = EClaimsSplitNames(firstName, lastName);
    n.first = claims::EClaimsName(n.first);
    n.last = claims::EClaimsName(n.last);
    return n;
}

// Gives charges less discount less benefit, or an empty string when one of the three is blank or
// unreadable, so a missing amount is not taken for zero. With 1000, 100 and 300 the result is 600.
// With 1000, 200 and 900 it is below zero and still returned; BuildClaimsXML recognises it by its
// leading minus.
std::string EClaimsTotalAmount(const std::string& actual, const std::string& discount, const std::string& benefit) {
    auto amount = [](const std::string& t) -> std::optional<rt::Money> {
        if (rt::Trim(t).empty()) return std::nullopt;
        auto v = rt::ReadAmount(t);
        if (!v) return std::nullopt;
        return rt::CCur(*v);
    };
    auto a = amount(actual), d = amount(discount), b = amount(benefit);
    if (!a || !d || !b) return {};
    return claims::EClaimsAmount(*a - *d - *b);
}

// Compares the claims in the built document with those the window listed, in both directions, and
// returns one problem for each claim found on one side only. An empty result means that both name
// the same claims. Membership is compared, not counts, so an admission number that is repeated on
// one side is not reported.
std::vector<EClaimsProblem> EClaimsListMismatch(const EClaimsDocument& doc,
                                                const std::vector<std::pair<std::string, std::string>>& listed) {
    // The same folding as TransmittalLists::Key: "a12 " in the window and "A12" in the file are
    // one claim.
    auto key = [](const std::string& id) { return rt::UCase(rt::Trim(id)); };
    std::vector<EClaimsProblem> out;
    std::vector<std::string> written;
    for (const std::string& id : doc.claimIds)
        written.push_back(key(id));
    std::vector<std::string> shown;
    for (const auto& [id, patient] : listed) {
        // A listed row without an admission number cannot be matched by number; BuildClaimsXML
        // reports such a claim itself and leaves it out of claimIds.
        if (key(id).empty()) continue;
        shown.push_back(key(id));
        if (std::find(written.begin(), written.end(), key(id)) == written.end())
            out.push_back({rt::Trim(id), patient, "CLAIM",
                           "is listed for this transmittal, but the file would leave it out: another workstation "
                           "may have changed the transmittal since this window listed it; close this window, open "
                           "it again (\"Generate XML\" in \"Transmittal Report\") and generate the file again"});
    }
    // The other direction. The document keeps only admission numbers, so these problems have no
    // patient's name.
    for (const std::string& id : doc.claimIds)
        if (std::find(shown.begin(), shown.end(), key(id)) == shown.end())
            out.push_back({id, "", "CLAIM",
                           "the file would carry it, but it is not listed for this transmittal: another workstation "
                           "may have changed the transmittal since this window listed it; close this window, open "
                           "it again (\"Generate XML\" in \"Transmittal Report\") and generate the file again"});
    return out;
}

// There are two ways of refusing. With no transmittal, no claims or no document address there is
// nothing sensible to build, and EClaimsRefused is thrown. What is wrong inside a claim is
// collected in problems and the building continues, so a caller has to look at problems before it
// uses xml.
EClaimsDocument BuildClaimsXML(db::Connection& c, const EClaimsTransmittal& which, const std::string& documentURL,
                               const EClaimsProgress& progress) {
    EClaimsDocument out;
    if (rt::Trim(which.number).empty()) throw EClaimsRefused("No transmittal is chosen.");
    db::Recordset rs = c.Open("MEDICARE..MedicRep_PatientXML " + db::Quote(which.number) + ", " +
                              db::Quote(which.day) + ", " + db::Quote(which.series));
    if (rs.IsEOF()) throw EClaimsRefused("No claims found for transmittal " + which.number + ".");
    if (rt::Trim(documentURL).empty()) throw EClaimsRefused(
            "eClaims document address not configured. The hospital's eClaims settings are kept by the hospital's IT "
            "person, and no window of this program changes them: have the address of the hospital's eClaims "
            "documents set, then generate the file again.");
    // Read only after the refusals above, so that a transmittal that cannot be built does not cost
    // the six list queries.
    const TransmittalLists lists(c, which);

    EClaimsCheck check;
    const Writer w(check);
    out.xml = std::make_unique<report::XmlDocument>("eCLAIMS");
    report::XmlElement root = out.xml->Root();
    // Reads the row on which rs stands at the time of the call, so the same name gives another
    // claim's value after MoveNext. Null comes back as an empty string.
    auto f = [&](const char* n) { return Text(rs.Fields(n)); };
    // The values of the root and of the transmittal come from the first row. They are put before
    // any claim is announced to the check, so their problems belong to the transmittal as a whole.
    w.Put(root, "pUserName", f("UserName"));
    w.Put(root, "pUserPassword", f("UserPassword"));
    w.Put(root, "pHospitalCode", f("HospitalCode"));
    w.Put(root, "pHospitalEmail", f("HospitalEmail"));
    out.transmittalNo = f("XMLNum");
    report::XmlElement transmittal = root.Child("eTRANSMITTAL");
    w.Put(transmittal, "pHospitalTransmittalNo", out.transmittalNo);
    // The count of the claims written, set once they are.
    transmittal.Attribute("pTotalClaims", "");

    // Counts the rows, including those skipped below for want of an admission number. With three
    // rows and one skipped, the last progress call is 2 of 3.
    const int total = static_cast<int>(rs.RecordCount());
    std::optional<rt::DateTime> allCaseRatesFrom; // read once, for the first claim without a case rate
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string pxId = f("PxID");
        const EClaimsNames member = EClaimsFileNames(f("MemberFirstName"), f("MemberLastName"));
        const EClaimsNames patient = EClaimsFileNames(f("PatientFirstName"), f("PatientLastName"));
        // Must come before the claim's first Put, or its problems would be filed under the
        // previous claim. The admission number stands in when there is no claim number, and the
        // patient's name is given as recorded, suffix included, so that the clerk recognises it.
        check.Claim(f("ClaimNumber").empty() ? pxId : f("ClaimNumber"),
                    rt::Trim(f("PatientLastName")) + ", " + rt::Trim(f("PatientFirstName")));
        // Tested before the CLAIM element is created, so a skipped row leaves nothing in the
        // document and pTotalClaims still equals the number of CLAIM elements.
        if (rt::Trim(pxId).empty()) {
            check.Problem("PxID", std::string("the claim has no admission number, so it is not one the eClaims file "
                                              "takes") + kTakeOffTheTransmittal);
            continue;
        }
        const bool zBenefit = f("PhilhealthClaimType") == "Z-BENEFIT";
        // Where the clerk mends what the file refuses of this claim.
        check.Fact("computation", ComputationWindow(rt::Trim(pxId), f("PatientType") == "I", f("IsEmergency") == "Y"));
        // These facts, like the computation window above, have to be set before the claim's values
        // are put, because Mend words its advice from them at the moment a value is refused.
        check.Fact("patientRecord", f("PatientFromRecord"));
        check.Fact("patientSexRecord", f("PatientSexFromRecord"));
        check.Fact("admissionRecord", f("AdmissionFromRecord"));
        check.Fact("dischargeRecord", f("DischargeFromRecord"));

        report::XmlElement claim = transmittal.Child("CLAIM");
        w.Put(claim, "pClaimNumber", f("ClaimNumber"));
        w.Put(claim, "pTrackingNumber", f("TrackingNumber"));
        w.Put(claim, "pPhilhealthClaimType", f("PhilhealthClaimType"));
        w.Put(claim, "pPatientType", f("PatientType"));
        w.Put(claim, "pIsEmergency", f("IsEmergency"));

        report::XmlElement cf1 = claim.Child("CF1");
        const std::string patientIs = f("PatientIs");
        w.Put(cf1, "pMemberPIN", f("MemberNumber"));
        w.Put(cf1, "pMemberLastName", member.last);
        w.Put(cf1, "pMemberFirstName", member.first);
        w.Put(cf1, "pMemberSuffix", member.suffix);
        w.Put(cf1, "pMemberMiddleName", claims::EClaimsName(f("MemberMiddleName")));
        w.Put(cf1, "pMemberBirthDate", f("MemberBirthDate"));
        w.Put(cf1, "pMemberShipType", f("MembershipType"));
        w.Put(cf1, "pMailingAddress", f("MailingAddress"));
        w.Put(cf1, "pZipCode", f("ZipCode"));
        w.Put(cf1, "pMemberSex", f("MemberSex"));
        w.Put(cf1, "pLandlineNo", f("LandlineNo"));
        w.Put(cf1, "pMobileNo", f("MobileNo"));
        w.Put(cf1, "pEmailAddress", f("EmailAddress"));
        w.Put(cf1, "pPatientIs", patientIs);
        w.Put(cf1, "pPatientPIN", f("PatientPIN"));
        w.Put(cf1, "pPatientLastName", patient.last);
        w.Put(cf1, "pPatientFirstName", patient.first);
        w.Put(cf1, "pPatientSuffix", patient.suffix);
        w.Put(cf1, "pPatientMiddleName", claims::EClaimsName(f("PatientMiddleName")));
        w.Put(cf1, "pPatientBirthDate", f("PatientBirthDate"));
        w.Put(cf1, "pPatientSex", f("PatientSex"));
        w.Put(cf1, "pPEN", f("PEN"));
        w.Put(cf1, "pEmployerName", f("EmployerName"));
        // Only a patient marked as someone other than the member is refused here. An empty
        // pPatientIs is left to the rule that Put applied to it above, so that one gap does not
        // raise further problems.
        if (f("MemberFound") == "N" && !patientIs.empty() && patientIs != "M")
            check.Problem("CF1 pMemberPIN",
                          "member " + f("MemberNumber") + " is not in the member file; the patient is not the member: "
                                                          "open the claim in \"Medicare Data Entry\", type the "
                                                          "member's \"Philhealth #\" and \"Member Information\" "
                                                          "(page \"1. Member\") and Save, then generate the file "
                                                          "again");
        // The patient's names become necessary only in this case. They are tested after the suffix
        // has been taken off, in the form in which the file carries them.
        if (!patientIs.empty() && patientIs != "M") {
            check.Required("CF1", "pPatientLastName", patient.last, "for a patient who is not the member");
            check.Required("CF1", "pPatientFirstName", patient.first, "for a patient who is not the member");
        }

        report::XmlElement cf2 = claim.Child("CF2");
        const std::string disposition = f("Disposition");
        w.Put(cf2, "pPatientReferred", f("PatientReferred"));
        w.Put(cf2, "pReferredIHCPAccreCode", f("ReferredIHCPAccreCode"));
        w.Put(cf2, "pAdmissionDate", f("AdmissionDate"));
        w.Put(cf2, "pAdmissionTime", f("AdmissionTime"));
        w.Put(cf2, "pDischargeDate", f("DischargeDate"));
        w.Put(cf2, "pDischargeTime", f("DischargeTime"));
        w.Put(cf2, "pDisposition", disposition);
        w.Put(cf2, "pExpiredDate", f("ExpiredDate"));
        w.Put(cf2, "pExpiredTime", f("ExpiredTime"));
        w.Put(cf2, "pReferralIHCPAccreCode", f("ReferralIHCPAccreCode"));
        w.Put(cf2, "pReferralReasons", f("ReferralReasons"));
        w.Put(cf2, "pAccommodationType", f("AccommodationType"));
        // Required adds what depends on another value. The Put above judges the code by itself and
        // cannot know that the patient was referred.
        if (f("PatientReferred") == "Y")
            check.Required("CF2", "pReferredIHCPAccreCode", f("ReferredIHCPAccreCode"), "for a referred patient");
        if (disposition == "E") {
            check.Required("CF2", "pExpiredDate", f("ExpiredDate"), "when the patient died (disposition E)");
            check.Required("CF2", "pExpiredTime", f("ExpiredTime"), "when the patient died (disposition E)");
        }
        // The dates in their order: born before the admission, admitted before the discharge, died during the
        // stay.
        struct Moment {
            // Date and time stay as the file's text, so a refusal shows the clerk the same
            // characters the file would carry. Birth, check-up and dose dates use it with an empty
            // time.
            std::string date, time;
            std::string Shown() const { return date + (time.empty() ? "" : " " + time); }
        };
        const Moment birth{f("PatientBirthDate"), ""}, admitted{f("AdmissionDate"), f("AdmissionTime")},
            discharged{f("DischargeDate"), f("DischargeTime")}, died{f("ExpiredDate"), f("ExpiredTime")};
        const auto after = [](const Moment& a, const Moment& b) {
            return claims::IsEClaimsMomentAfter(a.date, a.time, b.date, b.time);
        };
        // These comparisons run whatever the disposition is, so a date of death is held to the
        // stay even when the patient is not marked as died.
        if (after(birth, admitted))
            check.Problem("CF1 pPatientBirthDate", "The patient's \"Birth Date\" " + birth.Shown() +
                                                       " is after the admission (" + admitted.Shown() + ")" +
                                                       check.Mend("CF1", "pPatientBirthDate"));
        if (after(admitted, discharged))
            check.Problem("CF2 pAdmissionDate", "The admission " + admitted.Shown() + " is after the discharge (" +
                                                    discharged.Shown() + ")" + StayMend(check));
        // At most one problem is raised for the date of death. With an admission on 03-10, a
        // discharge on 03-05 and a death on 03-07, the death is both after the discharge and
        // before the admission, and only the first is reported; the crossed stay has its own
        // problem above.
        if (after(died, discharged))
            check.Problem("CF2 pExpiredDate", "The \"Date of Death\" " + died.Shown() + " is after the discharge (" +
                                                  discharged.Shown() + ")" + check.Mend("CF2", "pExpiredDate"));
        else if (after(admitted, died))
            check.Problem("CF2 pExpiredDate", "The \"Date of Death\" " + died.Shown() + " is before the admission (" +
                                                  admitted.Shown() + ")" + check.Mend("CF2", "pExpiredDate"));
        if (disposition == "T") {
            check.Required("CF2", "pReferralIHCPAccreCode", f("ReferralIHCPAccreCode"),
                           "for a transferred patient (disposition T)");
            check.Required("CF2", "pReferralReasons", f("ReferralReasons"), "for a transferred patient (disposition T)");
        }

        report::XmlElement diagnosis = cf2.Child("DIAGNOSIS");
        w.Put(diagnosis, "pAdmissionDiagnosis", f("AdmissionDiagnosis"));
        report::XmlElement discharge = diagnosis.Child("DISCHARGE");
        w.Put(discharge, "pDischargeDiagnosis", f("FirstDischargeDiagnosis"));
        // Counts diagnosis and procedure codes together, since either kind is enough for the
        // discharge diagnosis. Two ICD rows and one RVS row with a code give 3. An RVS row without
        // a code is skipped before the count.
        int codes = 0;
        for (db::Recordset l = lists.Of(pxId, "1"); !l.IsEOF(); l.MoveNext(), ++codes)
            w.Put(discharge.Child("ICDCODE"), "pICDCode", Text(l.Fields("ICDCode")));
        for (db::Recordset l = lists.Of(pxId, "2"); !l.IsEOF(); l.MoveNext()) {
            const std::string rvs = Text(l.Fields("RVSCode"));
            if (rvs.empty()) continue;
            report::XmlElement e = discharge.Child("RVSCODES");
            w.Put(e, "pRelatedProcedure", Text(l.Fields("RelatedProcedure")));
            w.Put(e, "pRVSCode", rvs);
            w.Put(e, "pProcedureDate", Text(l.Fields("ProcedureDate")));
            w.Put(e, "pLaterality", Text(l.Fields("Laterality")));
            ++codes;
        }
        // The insurer refuses a discharge diagnosis without a code; the second one has none of its own, so
        // it is not written.
        if (codes == 0)
            check.Problem("DISCHARGE", "The final diagnosis has no \"ICD-10 Code\" or \"RVS Code\" in the \"Diagnosis\" "
                                       "list (page \"2. Diagnosis\")" + std::string(kMendInEntry));

        // The packages of the claim, in the order of the insurer's definition.
        report::XmlElement special = cf2.Child("SPECIAL");
        {
            // Both stay unset until the first row arrives, so a claim without sessions gets no
            // PROCEDURES element at all.
            std::optional<report::XmlElement> procedures, current;
            std::string currentName;
            for (db::Recordset l = lists.Of(pxId, "5"); !l.IsEOF(); l.MoveNext()) {
                const std::string name = Text(l.Fields("Procedure"));
                if (!procedures) procedures = special.Child("PROCEDURES");
                // A new element starts whenever the name differs from the row before, so the list
                // has to come grouped by procedure. Rows of HEMODIALYSIS, LINAC and HEMODIALYSIS
                // would make two HEMODIALYSIS elements, while two neighbouring rows share one.
                if (name != currentName) {
                    current = procedures->Child(name);
                    currentName = name;
                    check.Fact("procedure", ProcedureCaption(name));
                }
                const std::string date = Text(l.Fields("SessionDate"));
                // A row without a date stands for a procedure that was ticked with no session
                // given. The procedure fact was set just above, so {procedure} in the refusal is
                // the caption of this one.
                if (date.empty()) {
                    check.Problem(name + " SESSIONS",
                                  check.Facts("\"{procedure}\" is ticked but has no session dates: open the claim in "
                                              "\"Medicare Data Entry\", type its session dates beside \"{procedure}\" "
                                              "(page \"5. Special Consideration\") or untick it, and Save, then "
                                              "generate the file again"));
                    continue;
                }
                w.Put(current->Child("SESSIONS"), "pSessionDate", date);
            }
        }
        // A package's dates go only where the claim has one of them. The doses of an animal bite fall within
        // the stay; a pre-natal check-up comes before the discharge: a day outside is one nobody gave.
        const auto anyOf = [&f](std::initializer_list<const char*> columns) {
            // One filled column is enough. The element is then written with all of its attributes,
            // the empty ones too.
            for (const char* column : columns)
                if (!f(column).empty()) return true;
            return false;
        };
        // The refusal's end for a package's date, its field "ELEMENT pAttribute".
        const auto mendOf = [&check](const std::string& field) {
            // Splits at the first blank: "ABP pRIG" gives the element "ABP" and the attribute
            // "pRIG". The field must contain that blank, as the callers below make sure.
            const auto blank = field.find(' ');
            return check.Mend(field.substr(0, blank), field.substr(blank + 1));
        };
        const auto notAfterDischarge = [&](const std::string& field, const std::string& date) {
            if (after(Moment{date, ""}, discharged))
                check.Problem(field, date + " is after the discharge (" + discharged.Shown() + ")" + mendOf(field));
        };
        const auto withinStay = [&](const std::string& field, const std::string& date) {
            // The admission goes in without its time because a dose has only a date; a dose given
            // on the day of admission is thus not measured against the hour of admission.
            if (after(Moment{admitted.date, ""}, Moment{date, ""}))
                check.Problem(field, date + " is before the admission (" + admitted.Shown() + ")" + mendOf(field));
            notAfterDischarge(field, date);
        };
        if (anyOf({"MCPCheckUpDate1", "MCPCheckUpDate2", "MCPCheckUpDate3", "MCPCheckUpDate4"})) {
            report::XmlElement e = special.Child("MCP");
            for (const char* n : {"1", "2", "3", "4"}) {
                const std::string date = f(("MCPCheckUpDate" + std::string(n)).c_str());
                // The built name is a temporary that lives until the end of this statement, which
                // is long enough for Put. Storing its c_str() in a variable first would leave a
                // dangling pointer.
                w.Put(e, ("pCheckUpDate" + std::string(n)).c_str(), date);
                notAfterDischarge("MCP pCheckUpDate" + std::string(n), date);
            }
        }
        if (!f("TBType").empty() || !f("NTPCardNo").empty()) {
            report::XmlElement e = special.Child("TBDOTS");
            w.Put(e, "pTBType", f("TBType"));
            w.Put(e, "pNTPCardNo", f("NTPCardNo"));
        }
        if (anyOf({"ABPDay0ARV", "ABPDay3ARV", "ABPDay7ARV", "ABPRIG", "ABPOthers"})) {
            report::XmlElement e = special.Child("ABP");
            // Each pair is the attribute in the file and then the column of the recordset. One row
            // here drives both the writing and the check against the stay.
            const char* const doses[][2] = {{"pDay0ARV", "ABPDay0ARV"},
                                            {"pDay3ARV", "ABPDay3ARV"},
                                            {"pDay7ARV", "ABPDay7ARV"},
                                            {"pRIG", "ABPRIG"},
                                            {"pABPOthers", "ABPOthers"}};
            for (const auto& dose : doses) {
                w.Put(e, dose[0], f(dose[1]));
                withinStay(std::string("ABP ") + dose[0], f(dose[1]));
            }
            // Written along with the doses, but not among the columns that open the element: a
            // specification without any dose date does not create an ABP element.
            w.Put(e, "pABPSpecify", f("ABPSpecify"));
        }
        if (!f("NCPEssentialNewbornCare").empty()) {
            report::XmlElement e = special.Child("NCP");
            w.Put(e, "pEssentialNewbornCare", f("NCPEssentialNewbornCare"));
            w.Put(e, "pNewbornHearingScreeningTest", f("NCPHearingScreeningTest"));
            w.Put(e, "pNewbornScreeningTest", f("NCPScreeningTest"));
            w.Put(e, "pFilterCardNo", f("NCPFilterCardNo"));
            // The filter card belongs to the screening test, so its number is demanded only when
            // the test is marked "Y".
            if (f("NCPScreeningTest") == "Y")
                check.Required("NCP", "pFilterCardNo", f("NCPFilterCardNo"), "when the newborn screening test was done");
            // The single steps of care are written only for "Y". With another value, NCP is still
            // written, but without ESSENTIAL inside it.
            if (f("NCPEssentialNewbornCare") == "Y") {
                report::XmlElement care = e.Child("ESSENTIAL");
                const char* const names[][2] = {
                    {"pDrying", "NCPDrying"},       {"pSkinToSkin", "NCPSkinToSkin"},
                    {"pCordClamping", "NCPCordClamping"}, {"pProphylaxis", "NCPProphylaxis"},
                    {"pWeighing", "NCPWeighing"},   {"pVitaminK", "NCPVitaminK"},
                    {"pBCG", "NCPBCG"},             {"pNonSeparation", "NCPNonSeparation"},
                    {"pHepatitisB", "NCPHepatitisB"}};
                for (const auto& n : names)
                    w.Put(care, n[0], f(n[1]));
            }
        }
        if (!f("HIVLaboratoryNumber").empty()) w.Put(special.Child("HIVAIDS"), "pLaboratoryNumber", f("HIVLaboratoryNumber"));
        if (!f("CataractPreAuth").empty()) {
            report::XmlElement e = special.Child("CATARACTINFO");
            w.Put(e, "pCataractPreAuth", f("CataractPreAuth"));
            w.Put(e, "pLeftEyeIOLStickerNumber", f("LeftEyeIOLStickerNumber"));
            w.Put(e, "pLeftEyeIOLExpiryDate", f("LeftEyeIOLExpiryDate"));
            w.Put(e, "pRightEyeIOLStickerNumber", f("RightEyeIOLStickerNumber"));
            w.Put(e, "pRightEyeIOLExpiryDate", f("RightEyeIOLExpiryDate"));
        }

        // The count goes up in the loop's own step, which also runs after continue. A claim whose
        // only doctor is unknown is therefore reported for that doctor and not a second time for
        // having none.
        int doctors = 0;
        for (db::Recordset l = lists.Of(pxId, "3"); !l.IsEOF(); l.MoveNext(), ++doctors) {
            report::XmlElement e = cf2.Child("PROFESSIONALS");
            const std::string code = rt::Trim(Text(l.Fields("DoctorCode")));
            // Set before the doctor's values are put, so that the advice on a refused value names
            // this doctor and not the previous one.
            check.Fact("doctor", code);
            if (Text(l.Fields("DoctorFound")) == "N") {
                check.Problem("PROFESSIONALS",
                              "doctor " + code + " is not in the doctors' file: open the claim in \"Medicare Data "
                                                 "Entry\", choose a doctor of the doctors' file in place of " +
                                  code + " on page \"4. Doctors\" and Save, or have the hospital's IT person add "
                                         "doctor " + code + " to the doctors' file; then generate the file again");
                // Without a record in the doctors' file there are no details worth judging, and
                // checking them would bury the one cause under several empty-value refusals. The
                // element stays without attributes.
                continue;
            }
            const EClaimsNames doctor = EClaimsFileNames(Text(l.Fields("DoctorFirstName")), Text(l.Fields("Doctorlastname")));
            w.Put(e, "pDoctorAccreCode", Text(l.Fields("DoctorAccreCode")));
            w.Put(e, "pDoctorLastName", doctor.last);
            w.Put(e, "pDoctorFirstName", doctor.first);
            w.Put(e, "pDoctorMiddleName", claims::EClaimsName(Text(l.Fields("DoctorMiddleName"))));
            w.Put(e, "pDoctorSuffix", doctor.suffix);
            w.Put(e, "pWithCoPay", Text(l.Fields("WithCoPay")));
            w.Put(e, "pDoctorCoPay", Text(l.Fields("DoctorCoPay")));
            w.Put(e, "pDoctorSignDate", Text(l.Fields("DoctorSignDate")));
            if (Text(l.Fields("WithCoPay")) == "Y")
                check.Required("PROFESSIONALS", "pDoctorCoPay", Text(l.Fields("DoctorCoPay")),
                               "for a doctor with a co-payment");
        }
        if (doctors == 0)
            check.Problem("PROFESSIONALS", "The claim has no doctor: open the claim in \"Medicare Data Entry\", give its "
                                           "doctors on page \"4. Doctors\" and Save, then generate the file again");

        report::XmlElement consumption = cf2.Child("CONSUMPTION");
        // Enough only when the benefit covers both the hospital's and the doctors' charges ("ABC": not).
        auto covered = [&](const char* n) { return !rs.Fields(n).IsNull() && rs.Fields(n).Text() != "ABC"; };
        // Both columns must be filled and differ from "ABC". If the hospital's is "Y" and the
        // doctors' is "ABC", the claim takes the other branch, and the fees of both are written
        // out in detail.
        if (covered("EnoughBenefitsHCI") && covered("EnoughBenefitsPF")) {
            w.Put(consumption, "pEnoughBenefits", "Y");
            report::XmlElement e = consumption.Child("BENEFITS");
            w.Put(e, "pTotalHCIFees", f("TotalHCIFees"));
            w.Put(e, "pTotalProfFees", f("TotalProfFees"));
            w.Put(e, "pGrandTotal", f("GrandTotal"));
            const auto hci = claims::EClaimsAmountValue(f("TotalHCIFees"));
            const auto pf = claims::EClaimsAmountValue(f("TotalProfFees"));
            const auto grand = claims::EClaimsAmountValue(f("GrandTotal"));
            // Compared only when all three amounts can be read. Fees of 8000 and 2000 with a grand
            // total of 10500 are refused, and the message gives 10000 as the sum.
            if (hci && pf && grand && *hci + *pf != *grand)
                check.Problem("BENEFITS pGrandTotal", f("GrandTotal") + " is not the hospital's and the doctors' fees (" +
                                                          claims::EClaimsAmount(*hci + *pf) + ")" +
                                                          check.Mend("BENEFITS", "pGrandTotal"));
        } else {
            w.Put(consumption, "pEnoughBenefits", "N");
            // The prefix selects the columns, so "HCI" reads HCITotalActualCharges, HCIDiscount
            // and so on, and "PF" the same set for the doctors. A column added for one must exist
            // for the other.
            for (const char* kind : {"HCI", "PF"}) {
                const std::string k(kind);
                report::XmlElement e = consumption.Child(k == "HCI" ? "HCIFEES" : "PROFFEES");
                const std::string actual = f((k + "TotalActualCharges").c_str());
                const std::string discount = f((k + "Discount").c_str());
                const std::string benefit = f((k + "PhilhealthBenefit").c_str());
                const std::string totalAmount = EClaimsTotalAmount(actual, discount, benefit);
                w.Put(e, "pTotalActualCharges", actual);
                w.Put(e, "pDiscount", discount);
                w.Put(e, "pPhilhealthBenefit", benefit);
                // Less than nothing is refused once, for its cause, not again as an empty value.
                if (totalAmount.rfind('-', 0) != 0)
                    w.Put(e, "pTotalAmount", totalAmount);
                else
                    e.Attribute("pTotalAmount", "");
                // Looks only at the first character, so only a total below zero comes here. An
                // empty total, from a missing amount, has no minus and was judged by Put above.
                // The words go through Facts before the element and amounts are joined to them, as
                // the check's header asks.
                if (totalAmount.rfind('-', 0) == 0)
                    check.Problem(e.Name() + " pTotalAmount",
                                  "the discount and the benefit (" + discount + ", " + benefit +
                                      ") exceed the actual charges (" + actual + ")" +
                                      check.Facts(std::string(": open the claim in \"{computation}\", lower ") +
                                                  (k == "HCI" ? "the hospital's share"
                                                              : "the doctors' shares (\"Doctor's Professional Fee\")") +
                                                  " to what the charges less the discount leave and Save, then "
                                                  "generate the file again"));
                w.Put(e, "pMemberPatient", f((k + "MemberPatient").c_str()));
                w.Put(e, "pHMO", f((k + "HMO").c_str()));
                w.Put(e, "pOthers", f((k + "Others").c_str()));
            }
            report::XmlElement e = consumption.Child("PURCHASES");
            w.Put(e, "pDrugsMedicinesSupplies", f("DrugsMedicinesSupplies"));
            w.Put(e, "pDMSTotalAmount", f("DMSTotalAmount"));
            w.Put(e, "pExaminations", f("Examinations"));
            w.Put(e, "pExamTotalAmount", f("ExamTotalAmount"));
            // The amount is demanded only when the answer is "Y"; with another answer an empty
            // amount is left to the ordinary rule of its attribute.
            if (f("DrugsMedicinesSupplies") == "Y")
                check.Required("PURCHASES", "pDMSTotalAmount", f("DMSTotalAmount"), "when drugs were bought");
            if (f("Examinations") == "Y")
                check.Required("PURCHASES", "pExamTotalAmount", f("ExamTotalAmount"), "when examinations were paid for");
        }

        // A Z benefit takes the place of the case rates: such a claim gets no ALLCASERATE, its
        // case-rate list is not looked at, and its benefits are not compared with case rates.
        if (zBenefit) {
            report::XmlElement e = claim.Child("ZBENEFIT");
            w.Put(e, "pZBenefitCode", f("ZBenefitCode"));
            w.Put(e, "pPreAuthDate", f("ZPreAuthDate"));
        } else {
            report::XmlElement allCaseRate = claim.Child("ALLCASERATE");
            // Serves twice: being unset after the loop means that the claim chose no case rate,
            // and when set it is where the older CATARACT element goes.
            std::optional<report::XmlElement> firstCaseRate;
            // What the case rates written come to as claimed (each priced for its place, as many times as
            // claimed); none when one of them is not in the table.
            std::optional<rt::Money> claimed = rt::Money();
            for (db::Recordset l = lists.Of(pxId, "4"); !l.IsEOF(); l.MoveNext()) {
                // A row of this list holds up to two case rates, told apart by the ending 1 or 2
                // of its column names.
                for (const char* n : {"1", "2"}) {
                    const std::string s(n);
                    const std::string code = Text(l.Fields("ACRCaseRateCode" + s));
                    const std::string icd = Text(l.Fields("ACRICDCode" + s));
                    const std::string rvs = Text(l.Fields("ACRRVSCode" + s));
                    if (icd.empty() && rvs.empty()) continue; // not chosen
                    report::XmlElement e = allCaseRate.Child("CASERATE");
                    // The empty attributes are set directly instead of through Put, so that the
                    // rule for an empty value does not add a second and a third problem to the one
                    // that names the cause.
                    if (code.empty()) {
                        e.Attribute("pCaseRateCode", "");
                        check.Problem("CASERATE pCaseRateCode",
                                      (icd.empty() ? rvs : icd) + " has no case rate in the case-rate table" +
                                          check.Facts(kMendInComputation));
                    } else {
                        w.Put(e, "pCaseRateCode", code);
                    }
                    w.Put(e, "pICDCode", icd);
                    w.Put(e, "pRVSCode", rvs);
                    if (code.empty()) {
                        e.Attribute("pCaseRateAmount", ""); // no table amount to write
                        // One unpriced case rate makes the whole sum unknown. A sum of the others
                        // alone would be too low and could refuse benefits that are in order.
                        claimed.reset();
                    } else {
                        w.Put(e, "pCaseRateAmount", Text(l.Fields("ACRCaseRateAmount" + s)));
                        // The amount written to the file is the table's, while the sum uses the
                        // claimed one. Claimed amounts of 6000 and 4000 make 10000. If one cannot
                        // be read, the sum is dropped and stays dropped for the rest of the claim,
                        // because adding needs both sides.
                        const auto price = claims::EClaimsAmountValue(Text(l.Fields("ACRCaseRateClaimed" + s)));
                        if (claimed && price)
                            *claimed += *price;
                        else
                            claimed.reset();
                    }
                    if (!icd.empty() && !rvs.empty())
                        check.Problem("CASERATE", std::string("a case rate carries either its ICD-10 or its RVS code, "
                                                              "not both") + check.Facts(kMendInComputation));
                    // Set even for a case rate without a code, so such a claim is refused for the
                    // missing code and not also told that it has no case rate.
                    if (!firstCaseRate) firstCaseRate = e;
                }
            }
            if (!firstCaseRate) {
                // A claim admitted before the all-case-rate date has none to choose: the insurer's definition
                // takes a case rate or a Z benefit, so the file does not take it at all.
                if (!allCaseRatesFrom) {
                    // Asked for only when a claim without a case rate turns up. A date that is not
                    // set is kept as the empty date, so the variable has a value afterwards and
                    // the query is not repeated for the next such claim.
                    auto h = c.Open("Select top 1 ACRFormsImplementationDate from Medicare..tbMedHospital");
                    allCaseRatesFrom = h.IsEOF() || h.Fields("ACRFormsImplementationDate").IsNull()
                                           ? rt::DateTime::EmptyDate()
                                           : rt::CDate(h.Fields("ACRFormsImplementationDate")).DatePart();
                }
                const auto admittedOn = FileDate(f("AdmissionDate"));
                // Strictly before: with 02-01-2014 as the all-case-rate date, a claim admitted on
                // 01-31-2014 is to be taken off, while one admitted on 02-01-2014 is told to
                // choose a case rate. An unreadable admission date or an unset all-case-rate date
                // also leads to that second advice.
                if (admittedOn && !allCaseRatesFrom->IsEmptyDate() && *admittedOn < *allCaseRatesFrom)
                    check.Problem("CASERATE", "The claim was admitted on " + rt::UsDate(*admittedOn) +
                                                  ", before the all-case-rate date (" + rt::UsDate(*allCaseRatesFrom) +
                                                  "): the insurer's eClaims file takes only claims with a case rate "
                                                  "or a Z benefit, and this claim is not one it takes. Take it off "
                                                  "this transmittal (\"Delete\" in \"Transmittal Report\") and "
                                                  "generate the file again");
                else
                    check.Problem("CASERATE", std::string("The claim has no case rate") + check.Facts(kMendInComputation));
            }
            // The older place of the cataract pre-authorization, inside the first case rate, kept beside
            // CATARACTINFO for the insurer's older readers.
            else if (const std::string preAuth = f("CataractPreAuth"); !preAuth.empty())
                w.Put(firstCaseRate->Child("CATARACT"), "pCataractPreAuth", preAuth);
            // The hospital's and the doctors' benefits claim no more than the case rates come to, by the rule
            // the computation's Save asks by.
            const auto hci = claims::EClaimsAmountValue(f("TotalHCIFees"));
            const auto pf = claims::EClaimsAmountValue(f("TotalProfFees"));
            // Each part must be known. The sum starts at zero, so without the test for a first
            // case rate a claim that chose none would have its benefits compared with nothing and
            // be refused twice.
            if (firstCaseRate && claimed && hci && pf && claims::BenefitsAboveCaseRates(*hci, *pf, *claimed))
                check.Problem("CONSUMPTION", "the hospital's and the doctors' benefits (" + f("TotalHCIFees") + " + " +
                                                 f("TotalProfFees") + " = " + claims::EClaimsAmount(*hci + *pf) +
                                                 ") are more than the case rates claimed come to (" +
                                                 claims::EClaimsAmount(*claimed) + ")" +
                                                 check.Facts(": open the claim in \"{computation}\", lower the "
                                                             "doctors' shares (\"1st Case\", \"2nd Case\" in "
                                                             "\"Doctor's Professional Fee\") or the hospital's share "
                                                             "to what the case rates come to and Save, then generate "
                                                             "the file again"));
        }

        // Written empty for each claim that is built; no value is put into it.
        claim.Child("CF3");
        // Medicines bought: only when there are any (the insurer refuses an empty list).
        db::Recordset drugs = lists.Of(pxId, "6");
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
        // Each claim carries one document entry, and the address is the same for all of them, as
        // passed in by the caller.
        report::XmlElement document = claim.Child("DOCUMENTS").Child("DOCUMENT");
        w.Put(document, "pDocumentType", "SOA");
        w.Put(document, "pDocumentURL", documentURL);

        // Reached only by claims that were given a CLAIM element, so the count and claimIds stay
        // in step. A claim with problems is counted as well.
        ++out.claims;
        out.claimIds.push_back(rt::Trim(pxId));
        // The callback may be left out. It runs after a claim is complete, with the number done so
        // far and the number of rows.
        if (progress) progress(out.claims, total);
    }
    // Leaves the last claim and forgets its facts, so a problem with the total below is filed
    // under the transmittal and not under that claim.
    check.Claim("", "");
    // Replaces the empty value given when the element was created. It comes from the claims
    // written, not from the row count, and is held to its rule like other values.
    w.Put(transmittal, "pTotalClaims", std::to_string(out.claims));
    // Copied last, after the final Put, so that a problem with the total is included. The check
    // itself ends with this function.
    out.problems = check.Problems();
    return out;
}

} // namespace transmittal
