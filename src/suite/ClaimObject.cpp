// The claim object: loading a claim and its parts, the member and employer look-ups, the collections.
#include "suite/ClaimObject.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "claims/ClaimMoney.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObjectRows.h"

namespace suite {

namespace rows {

// A null column reads as empty text, so callers can trim and compare the result without a null
// test of their own. Blanks inside the column are kept; code that needs a bare code or number
// trims it itself.
std::string Text(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

// Null and blank text both count as zero, and the blank test comes before the conversion so that
// ToMoney is not handed an empty string. A caller that must tell "nothing stored" from "0 stored"
// has to look at the field itself, as LoadComputation does with MedRoomBoard.
rt::Money Money(const rt::Value& v) {
    if (v.IsNull()) return {};
    if (const auto* t = v.AsText()) {
        if (rt::Trim(*t).empty()) return {};
    }
    return v.ToMoney();
}

// Goes through Money, so null and blank text give 0.0 here too and a double read from a column
// holds the same amount the Money reader would give.
double Double(const rt::Value& v) {
    return Money(v).ToDouble();
}

bool Flag(const rt::Value& v) {
    if (v.IsNull()) return false;
    if (const auto* t = v.AsText()) {
        if (rt::Trim(*t).empty()) return false;
    }
    return v.ToBool();
}

// A value already held as a date is taken as it is and text is parsed. An empty result means null
// or text that gives no date; most loaders turn it into EmptyDate with value_or.
std::optional<rt::DateTime> Date(const rt::Value& v) {
    if (v.IsNull()) return std::nullopt;
    if (const auto* d = v.AsDate()) return *d;
    if (const auto* t = v.AsText()) return rt::DateTime::ParseText(*t);
    return v.ToDate();
}

// The one form in which an admission number goes into the queries by IDNum: " 1001 " and "1001"
// must find the same rows in the header, charges and computation tables.
std::string Key(const std::string& idNum) {
    return rt::Trim(idNum);
}

} // namespace rows

using namespace rows;

// --- Collections -------------------------------------------------------------------------------------

namespace {

// Shared by the const and the plain Item of both list classes: Items is deduced as const or not,
// and auto& hands back a reference of the same kind.
template <class Items> auto& ItemAt(Items& items, int k, const char* what) {
    // The test has to come before the subtraction below: k = 0 would become -1 and then a huge
    // index once cast to size_t. For an empty list every k is refused, since no number is both at
    // least 1 and at most 0.
    if (k < 1 || k > static_cast<int>(items.size()))
        throw std::out_of_range(std::string(what) + " " + std::to_string(k) + " is not in the claim (1 to " +
                                std::to_string(items.size()) + ").");
    return items[static_cast<size_t>(k - 1)];
}

// LAST, FIRST MIDDLE, without the blanks of missing parts.
std::string TrimmedFullName(const std::string& last, const std::string& first, const std::string& middle) {
    // The inner trims drop the padding of each part, the outer one drops the joining blank when a
    // part is missing: "ANA" and "" make "ANA " and then "ANA".
    std::string given = rt::Trim(rt::Trim(first) + " " + rt::Trim(middle));
    std::string l = rt::Trim(last);
    // These two tests keep the comma out when one side is missing: "CRUZ" alone stays "CRUZ", and
    // with "ANA M" it becomes "CRUZ, ANA M". With all three parts empty the result is empty.
    if (l.empty()) return given;
    if (given.empty()) return l;
    return l + ", " + given;
}

} // namespace

ClaimDiagnosis& ClaimDiagnoses::Item(int k) {
    return ItemAt(items_, k, "Diagnosis");
}
const ClaimDiagnosis& ClaimDiagnoses::Item(int k) const {
    return ItemAt(items_, k, "Diagnosis");
}

// The index becomes the DiagID but does not choose the position, which is the order of the calls.
// Item(k) is diagnosis k as long as callers add 1, 2, 3 and so on, which is why loadDiagnoses
// fills the gaps.
ClaimDiagnosis& ClaimDiagnoses::Add(int index, const std::string& diagnosisText, const std::string& icdCode) {
    // 32767 is the largest value of the 16-bit DiagID, so the cast below cannot change the number.
    if (index < 1 || index > 32767)
        throw std::out_of_range("Diagnosis number " + std::to_string(index) + " is out of range.");
    ClaimDiagnosis d;
    d.DiagID = static_cast<std::int16_t>(index);
    d.DiagnosisText = diagnosisText;
    d.ICDCode = icdCode;
    items_.push_back(std::move(d));
    return items_.back();
}

ClaimDoctor& ClaimDoctorList::Item(int n) {
    return ItemAt(items_, n, "Doctor");
}
const ClaimDoctor& ClaimDoctorList::Item(int n) const {
    return ItemAt(items_, n, "Doctor");
}

// The items sit in a deque, where adding at the end does not move the earlier ones, so references
// handed out before stay valid while more doctors are appended.
ClaimDoctor& ClaimDoctorList::append(ClaimDoctor d) {
    items_.push_back(std::move(d));
    return items_.back();
}

// Name comes before code here and code before name in ClaimSpecialists::Add. Both are strings, so
// the compiler does not notice a swap when a call is moved from one list to the other.
ClaimDoctor& ClaimPhysicians::Add(int /*index*/, const std::string& doctorName, const std::string& doctorCode,
                                  const std::string& servicePerformed, rt::DateTime datePerformed,
                                  rt::Money actualPF, rt::Money medicarePF, rt::Money patientPF,
                                  const std::string& doctorTIN, const std::string& accreditationNo,
                                  const std::string& /*extra*/) {
    ClaimDoctor d;
    d.DoctorName = doctorName;
    d.DoctorCode = doctorCode;
    d.ServicePerformed = servicePerformed;
    d.DatePerformed = datePerformed;
    // The claim stores one date per doctor, so both members start from it; a later change to one
    // does not carry over to the other.
    d.OperationDate = datePerformed;
    d.ActualPF = actualPF;
    d.MedicarePF = medicarePF;
    d.PatientPF = patientPF;
    d.DoctorTIN = doctorTIN;
    d.AccreditationNo = accreditationNo;
    return append(std::move(d));
}

ClaimDoctor& ClaimSpecialists::Add(int /*index*/, const std::string& doctorCode,
                                   const std::string& doctorName, const std::string& servicePerformed,
                                   rt::DateTime datePerformed, double actualPF, double medicarePF,
                                   double patientPF, const std::string& doctorTIN,
                                   const std::string& accreditationNo, const std::string& /*extra*/) {
    ClaimDoctor d;
    d.DoctorCode = doctorCode;
    d.DoctorName = doctorName;
    d.ServicePerformed = servicePerformed;
    d.DatePerformed = datePerformed;
    d.OperationDate = datePerformed;
    // The fees arrive as doubles and are held as Money from here on, so the list items of all
    // three kinds of doctor have the same type and can be filled from the same loaded record.
    d.ActualPF = rt::Money::FromDouble(actualPF);
    d.MedicarePF = rt::Money::FromDouble(medicarePF);
    d.PatientPF = rt::Money::FromDouble(patientPF);
    d.DoctorTIN = doctorTIN;
    d.AccreditationNo = accreditationNo;
    return append(std::move(d));
}

// --- Member and employer -----------------------------------------------------------------------------

std::string ClaimMember::MemberName() const {
    return TrimmedFullName(LastName, FirstName, MiddleName);
}

// The members are assigned after the row is found, so every false return leaves the previous
// employer in place. A caller that wants them empty has to clear them, as FindMember does.
bool ClaimEmployer::FindEmployer(const std::string& employerNumber) {
    const std::string number = rt::Trim(employerNumber);
    if (number.empty() || !claim_ || !claim_->IsConnected()) return false;
    auto rs = claim_->Db().Open("Select EmployerNum, EmployerName, EmployerAddress from "
                                "Medicare..tbMedEmployer where EmployerNum = " +
                                db::Quote(number));
    if (rs.IsEOF()) return false;
    Number = Text(rs.Fields("EmployerNum"));
    Name = Text(rs.Fields("EmployerName"));
    Address = Text(rs.Fields("EmployerAddress"));
    return true;
}

bool ClaimMember::FindMember(const std::string& memberNumber) {
    const std::string number = rt::Trim(memberNumber);
    // IsConnected is asked before Db(), which throws without a connection; a look-up with no
    // connection answers false instead.
    if (number.empty() || !claim_ || !claim_->IsConnected()) return false;
    // The member read here is the one the claim's save writes back: his stamp is taken first, so that a save
    // of him on another workstation since (a Claim Form 1's) refuses that save instead of being put back.
    if (claim_->MemberStamps) claim_->MemberStamps->Read(claim_->Db(), db::StampedRecord::Member(number));
    auto rs = claim_->Db().Open("Select MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, "
                                "Barangay, ZipCode, Province, "
                                "EmployerNum, BirthDate from Medicare..tbMedMember where MemberNumber = " +
                                db::Quote(number));
    // Leaving here changes no member field, but the stamp of the number asked for has already been
    // read.
    if (rs.IsEOF()) return false;
    MemberNumber = Text(rs.Fields("MemberNumber"));
    // The member record's type, when it has one (OpenClaim puts the claim's own back).
    const std::string type = rt::Trim(Text(rs.Fields("MemberType")));
    // A blank type in the record keeps the one already held: with "1" held and a blank column it
    // stays "1", with "2" in the column it becomes "2".
    if (!type.empty()) MemberType = type;
    LastName = Text(rs.Fields("LastName"));
    FirstName = Text(rs.Fields("FirstName"));
    MiddleName = Text(rs.Fields("MiddleName"));
    Street = Text(rs.Fields("Street"));
    Barangay = Text(rs.Fields("Barangay"));
    ZipCode = Text(rs.Fields("ZipCode"));
    Province = Text(rs.Fields("Province"));
    BirthDate = Date(rs.Fields("BirthDate")).value_or(rt::DateTime::EmptyDate());
    const std::string employer = rt::Trim(Text(rs.Fields("EmployerNum")));
    // An empty number skips the query and enters this branch as well, so a member without an
    // employer ends with an empty Number rather than the employer of the member shown before.
    if (employer.empty() || !Employer.FindEmployer(employer)) {
        // A number the employer records do not know is kept, with no name or address.
        Employer.Number = employer;
        // FindEmployer leaves its members alone when it answers false, so without these two lines
        // the name and address of an earlier employer would stand beside the new number.
        Employer.Name.clear();
        Employer.Address.clear();
    }
    return true;
}

// --- Amounts -----------------------------------------------------------------------------------------

bool ClaimCharges::LoadCharges(const std::string& idNum) {
    *this = [this] {
        // Assigning a fresh object resets the fifteen amounts and Entered in one go, but it would
        // also null claim_, and the test below would then fail for good. The pointer is therefore
        // carried over.
        ClaimCharges empty;
        empty.claim_ = claim_;
        return empty;
    }();
    // The reset above comes first, so a missing connection or a missing row leaves zeros and not
    // the charges of the claim loaded before.
    if (!claim_ || !claim_->IsConnected()) return false;
    auto rs = claim_->Db().Open("Select * from Medicare..tbMedClaim where IDNum = " + db::Quote(Key(idNum)));
    if (rs.IsEOF()) return false;
    auto m = [&](const char* column) { return Money(rs.Fields(column)); };
    ActualRoomBoard = m("ActualRoomBoard");
    ActualDrug = m("ActualDrug");
    ActualOthers = m("ActualOthers");
    ActualOR = m("ActualOR");
    ActualOutside = m("ActualOutside");
    HospitalClaimRoomBoard = m("HospitalClaimRoomBoard");
    HospitalClaimDrug = m("HospitalClaimDrug");
    HospitalClaimOthers = m("HospitalClaimOthers");
    HospitalClaimOR = m("HospitalClaimOR");
    HospitalClaimOutside = m("HospitalClaimOutside");
    PatientClaimRoomBoard = m("PatientClaimRoomBoard");
    PatientClaimDrug = m("PatientClaimDrug");
    PatientClaimOthers = m("PatientClaimOthers");
    PatientClaimOR = m("PatientClaimOR");
    PatientClaimOutside = m("PatientClaimOutside");
    // Set for any row found, even one whose amounts are all 0: it records that an entry exists,
    // not that something was charged.
    Entered = true;
    return true;
}

// Compares and then copies through six parallel arrays. They must keep one category order (room
// and board, drugs, others, O.R.), because index i has to mean the same category in the computed
// values and in the members they go to.
bool ClaimCharges::TakeComputedShares(const ClaimComputation& c) {
    auto money = [](double v) { return rt::Money::FromDouble(v); };
    const rt::Money actual[] = {money(c.ActualRoomBoard), money(c.ActualDrug), money(c.ActualOthers),
                                money(c.ActualOR)};
    const rt::Money insurer[] = {money(c.InsurerRoomBoard), money(c.InsurerDrug), money(c.InsurerOthers),
                                 money(c.InsurerOR)};
    const rt::Money patient[] = {money(c.PatientRoomBoard), money(c.PatientDrug), money(c.PatientOthers),
                                 money(c.PatientOR)};
    rt::Money* actualCharges[] = {&ActualRoomBoard, &ActualDrug, &ActualOthers, &ActualOR};
    rt::Money* hospitalClaim[] = {&HospitalClaimRoomBoard, &HospitalClaimDrug, &HospitalClaimOthers,
                                  &HospitalClaimOR};
    rt::Money* patientClaim[] = {&PatientClaimRoomBoard, &PatientClaimDrug, &PatientClaimOthers,
                                 &PatientClaimOR};
    if (!c.HoldsTheClaim()) return false;
    // One that keeps no actual charges leaves the saved ones.
    const bool withActual = actual[0] + actual[1] + actual[2] + actual[3] != rt::Money();
    // The outside purchases' row is no category of the computation: it stays as the clerk saved it.
    bool same = true;
    for (int i = 0; i < 4; ++i)
        same = same && (!withActual || *actualCharges[i] == actual[i]) && *hospitalClaim[i] == insurer[i] &&
               *patientClaim[i] == patient[i];
    // Nothing is written when every compared amount already agrees, so a true result means that at
    // least one amount really changed.
    if (same) return false;
    for (int i = 0; i < 4; ++i) {
        if (withActual) *actualCharges[i] = actual[i];
        *hospitalClaim[i] = insurer[i];
        *patientClaim[i] = patient[i];
    }
    return true;
}

// Three outcomes: entry and computation are merged, one of them stands alone, or neither exists
// and the amounts stay 0. Both loads start by resetting their object, so whatever the caller held
// in `computation` is replaced.
bool ClaimCharges::LoadClaimedCharges(const std::string& idNum, ClaimComputation& computation) {
    const bool entered = LoadCharges(idNum);
    if (!computation.LoadComputation(idNum)) return entered;
    if (entered) {
        // The result is not needed: the claim has entered charges whether or not the computation
        // changed them.
        TakeComputedShares(computation);
        return true;
    }
    // Room and board, drugs, X-ray/laboratory/others and O.R.: the actual charge, the insurer's and the
    // patient's share of each.
    const std::pair<double, rt::Money*> cells[] = {
        {computation.ActualRoomBoard, &ActualRoomBoard},         {computation.ActualDrug, &ActualDrug},
        {computation.ActualOthers, &ActualOthers},               {computation.ActualOR, &ActualOR},
        {computation.InsurerRoomBoard, &HospitalClaimRoomBoard}, {computation.InsurerDrug, &HospitalClaimDrug},
        {computation.InsurerOthers, &HospitalClaimOthers},       {computation.InsurerOR, &HospitalClaimOR},
        {computation.PatientRoomBoard, &PatientClaimRoomBoard},  {computation.PatientDrug, &PatientClaimDrug},
        {computation.PatientOthers, &PatientClaimOthers},        {computation.PatientOR, &PatientClaimOR}};
    // Reached when there is a computation but no entry. LoadCharges has just zeroed everything, so
    // the outside purchases stay 0, and Entered stays false, which lets a caller tell these
    // amounts from entered ones.
    for (const auto& [computed, cell] : cells)
        *cell = rt::Money::FromDouble(computed);
    return true;
}

// Collects the four facts the rule in claims::HoldsTheClaim judges by: saved by a clerk, the total
// bill, the insurer's total and a chosen case rate. The patient's shares play no part. The braces
// fill by position and the two totals have the same type, so their order matters.
bool ClaimComputation::HoldsTheClaim() const {
    auto money = [](double v) { return rt::Money::FromDouble(v); };
    return claims::HoldsTheClaim(
        {SavedByClerk, money(ActualRoomBoard) + money(ActualDrug) + money(ActualOthers) + money(ActualOR),
         money(InsurerRoomBoard) + money(InsurerDrug) + money(InsurerOthers) + money(InsurerOR), CaseRateChosen});
}

bool ClaimComputation::HasShares() const {
    auto money = [](double v) { return rt::Money::FromDouble(v); };
    // Each share is converted before adding, so the comparison with zero is made on money and not
    // on a sum of doubles.
    return money(InsurerRoomBoard) + money(InsurerDrug) + money(InsurerOthers) + money(InsurerOR) != rt::Money();
}

bool ClaimComputation::LoadComputation(const std::string& idNum) {
    *this = [this] {
        // The reset also drops SavedByClerk and CaseRateChosen. Left over from another claim, they
        // would let HoldsTheClaim accept a computation that was not loaded.
        ClaimComputation empty;
        empty.claim_ = claim_;
        return empty;
    }();
    if (!claim_ || !claim_->IsConnected()) return false;
    auto rs = claim_->Db().Open(
        "Select ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, "
        "MedOR, "
        "PatRoomBoard, PatDrug, PatOthers, PatOR, RUV, RVS, UserID, FirstICDRVS from Medicare..tbMedActual where "
        "IDNum = " +
        db::Quote(Key(idNum)));
    if (rs.IsEOF()) return false;
    auto d = [&](const char* column) { return Double(rs.Fields(column)); };
    ActualRoomBoard = d("ActualRoomBoard");
    ActualDrug = d("ActualDrug");
    ActualOthers = d("ActualOthers");
    ActualOR = d("ActualOR");
    // The Med columns fill the Insurer members and the Pat columns the Patient members; the names
    // differ between table and class from here on.
    InsurerRoomBoard = d("MedRoomBoard");
    InsurerDrug = d("MedDrug");
    InsurerOthers = d("MedOthers");
    InsurerOR = d("MedOR");
    PatientRoomBoard = d("PatRoomBoard");
    PatientDrug = d("PatDrug");
    PatientOthers = d("PatOthers");
    PatientOR = d("PatOR");
    // RUV is read straight as a double, not through Double(), because that reader passes its value
    // through Money.
    const auto& ruv = rs.Fields("RUV");
    RUV = ruv.IsNull() ? 0.0 : ruv.ToDouble();
    RVSCode = Text(rs.Fields("RVS"));
    // A user column holding nothing but blanks names nobody, so it is trimmed before the test.
    SavedByClerk = !rt::Trim(Text(rs.Fields("UserID"))).empty();
    // Shares written (nothing included), not a row whose shares were never computed.
    const std::string caseRate = rt::Trim(Text(rs.Fields("FirstICDRVS")));
    // The null test needs the field itself, since InsurerRoomBoard reads 0 both for a null and for
    // a computed share of 0. A case rate with MedRoomBoard 0 counts as chosen; the same case rate
    // with a null there does not, nor does a blank one or "1".
    CaseRateChosen = !caseRate.empty() && caseRate != "1" && !rs.Fields("MedRoomBoard").IsNull();
    return true;
}

// --- The claim ---------------------------------------------------------------------------------------

ClaimObject::ClaimObject() : HospitalStamps(std::make_shared<db::RecordStamps>()) {
    // Besides emptying the members, this gives the sub-objects their pointer back to the claim.
    // Without it their look-ups and loads would answer false even on a connected claim.
    clear();
}

bool ClaimObject::Connect(const std::string& connectionString) {
    if (!Component::Connect(connectionString)) return false;
    try {
        // When the hospital read throws, the signatory is not read either; both are read again by
        // the next OpenClaim. Errors other than db::Error still reach the caller.
        loadHospital();
        loadSignatory();
    } catch (const db::Error&) {
        // The settings row is read again with every claim; a database without it still connects.
    }
    return true;
}

void ClaimObject::clear() {
    IDNumber.clear();
    HospitalNumber.clear();
    LastName.clear();
    FirstName.clear();
    MiddleName.clear();
    Street.clear();
    Barangay.clear();
    ZipCode.clear();
    Province.clear();
    Age.clear();
    Sex.clear();
    Relationship.clear();
    Condition.clear();
    CaseType.clear();
    PTB = false;
    AdmissionDate = rt::DateTime::EmptyDate();
    // The discharge date is text, and this is its form for "none"; OpenClaim writes the same text
    // for a claim without a discharge.
    DischargeDate = "01/01/1900";
    ClaimDate = rt::DateTime::EmptyDate();
    IsDenied = false;
    IsRefunded = false;
    RefundDate = rt::DateTime::EmptyDate();
    Payments = ClaimPayments();
    // The fresh object assigned above has a null claim_, so the pointer is set again straight
    // away. The same goes for each sub-object replaced below, and a new one that queries the
    // database needs its own line here.
    Payments.claim_ = this;

    Member = ClaimMember();
    Member.claim_ = this;
    // The employer sits inside the member but has a pointer of its own; setting the member's alone
    // would make every FindEmployer answer false.
    Member.Employer.claim_ = this;
    History = ClaimHistory();
    Amounts = ClaimAmounts();
    Amounts.Charges.claim_ = this;
    Amounts.Computation.claim_ = this;
    Doctors = ClaimDoctors();
    // UserStamp and Hospital are not the claim's: they survive a new OpenClaim.
}

std::string ClaimObject::DischargeTime() const {
    auto d = rt::DateTime::ParseText(DischargeDate);
    // Covers text that is no date as well as a date without a time; the parsed value must be
    // tested before HasTime is asked of it.
    if (!d || !d->HasTime()) return {};
    // In this format "nn" is the minutes, "mm" being the month in date formats such as
    // "mm/dd/yyyy".
    return rt::Format(*d, "hh:nn:ss");
}

std::string ClaimObject::PatientName() const {
    return TrimmedFullName(LastName, FirstName, MiddleName);
}

void ClaimObject::loadHospital() {
    // The stamp before the row: a save landing in between is taken for a change.
    HospitalStamps->Read(connection(), db::StampedRecord::HospitalSettings());
    auto rs = connection().Open("Select HospitalName, HospitalAddress, AccreditationNum, Category, Beds from "
                                "Medicare..tbMedHospital");
    // Emptied after the query has succeeded: an error keeps the settings read before, while a
    // table without a row leaves them blank.
    Hospital = ClaimHospital();
    if (rs.IsEOF()) return;
    Hospital.Name = Text(rs.Fields("HospitalName"));
    Hospital.Street = Text(rs.Fields("HospitalAddress"));
    Hospital.AccreditationNo = Text(rs.Fields("AccreditationNum"));
    Hospital.Category = Text(rs.Fields("Category"));
    Hospital.Beds = Text(rs.Fields("Beds"));
}

bool ClaimObject::OpenClaim(const std::string& idNum) {
    // Taken before clear(), so that a missing connection throws while the members are still as
    // they were.
    auto& db = connection();
    // Copied before clear(): a caller may pass this object's own IDNumber, and the reference would
    // then read as empty once the members are cleared.
    const std::string key = Key(idNum);
    clear();
    // Read before the claim is looked for, so the hospital and the signatory are current even when
    // the number is empty or unknown.
    loadHospital();
    loadSignatory();
    if (key.empty()) return false;
    auto rs = db.Open("Select * from Medicare..tbMedPatient where IDNum = " + db::Quote(key));
    // The members were emptied above, so returning here leaves a clean new claim and not the one
    // shown before.
    if (rs.IsEOF() || !EntrySaved(rs.Fields("AdmDate"))) return false;

    // Must be filled before the payments, diagnoses and doctors are loaded, because they are
    // looked up by IDNumber and not by the key.
    IDNumber = Text(rs.Fields("IDNum"));
    HospitalNumber = Text(rs.Fields("HospNum"));
    LastName = Text(rs.Fields("LastName"));
    FirstName = Text(rs.Fields("FirstName"));
    MiddleName = Text(rs.Fields("MiddleName"));
    Street = Text(rs.Fields("Street"));
    Barangay = Text(rs.Fields("Barangay"));
    ZipCode = Text(rs.Fields("ZipCode"));
    Province = Text(rs.Fields("Province"));
    Age = Text(rs.Fields("Age"));
    Sex = Text(rs.Fields("Sex"));
    Relationship = Text(rs.Fields("Relationship"));
    Condition = Text(rs.Fields("PatientCondition"));
    CaseType = Text(rs.Fields("CaseType"));
    PTB = Flag(rs.Fields("isPTB"));
    AdmissionDate = Date(rs.Fields("AdmDate")).value_or(rt::DateTime::EmptyDate());
    auto discharged = Date(rs.Fields("DcrDate"));
    // The parsed date is tested first, so IsEmptyDate is not asked of a missing one. A null and a
    // stored empty date both end as the "none" text.
    DischargeDate = !discharged || discharged->IsEmptyDate() ? "01/01/1900" : rt::GeneralDate(*discharged);
    ClaimDate = Date(rs.Fields("ClaimDate")).value_or(rt::DateTime::EmptyDate());
    IsDenied = Flag(rs.Fields("PaymentDenied"));
    // A claim refunded before the refund record had its flag counts by its refunded amount.
    IsRefunded = rs.Fields("isRefunded").IsNull() ? Money(rs.Fields("TotalRefunded")) > rt::Money()
                                                   : Flag(rs.Fields("isRefunded"));
    RefundDate = Date(rs.Fields("RefundDate")).value_or(rt::DateTime::EmptyDate());
    Payments.load(IDNumber);
    History.AdmittingDiagnosis = Text(rs.Fields("AdmDiagnosis"));
    UserStamp.User.UserID = Text(rs.Fields("UserID"));

    Member.MemberNumber = Text(rs.Fields("MemberNumber"));
    Member.MemberType = Text(rs.Fields("MemberType"));
    // Kept aside because FindMember overwrites MemberType whenever the member's record has one.
    const std::string claimType = Member.MemberType;
    // The result is not checked: for a number the member file does not have, the claim keeps its
    // own number and type, and the other member fields stay empty from clear().
    Member.FindMember(Member.MemberNumber);
    // The type the member had at this admission is the claim's, whatever the member's record says now.
    if (!rt::Trim(claimType).empty()) Member.MemberType = claimType;

    loadDiagnoses();
    loadDoctors();
    // The charges are held as entered, with no shares taken from the computation; callers that
    // need the claimed amounts use LoadClaimedCharges. A false answer from either load just means
    // zeros.
    Amounts.Charges.LoadCharges(key);
    Amounts.Computation.LoadComputation(key);
    return true;
}

void ClaimObject::loadDiagnoses() {
    auto rs =
        connection().Open("Select DiagID, Diagnosis, ICDCode from Medicare..tbMedDiagnosis where IDNum = " +
                          db::Quote(IDNumber));
    // Item k is diagnosis k: numbers without a row in between read as empty diagnoses.
    std::map<int, std::pair<std::string, std::string>> found;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(Text(rs.Fields("DiagID")));
        // After this test the text is one to five digits, at most 99999, so stoi below cannot
        // throw. Signs, letters and decimals drop the row.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 5) continue;
        int k = std::stoi(id);
        if (k < 1 || k > kMaxDiagnoses) continue;
        // emplace keeps the first row read for a number, so "2" and "02" give one item, not two.
        found.emplace(k, std::make_pair(Text(rs.Fields("Diagnosis")), Text(rs.Fields("ICDCode"))));
    }
    // The last element of an empty map must not be read, so this return guards the line below.
    if (found.empty()) return;
    const int last = found.rbegin()->first;
    // Rows 1 and 3 give three items, the second one empty, and Count is 3. The items are appended,
    // so the list has to be empty beforehand, which clear() in OpenClaim sees to.
    for (int k = 1; k <= last; ++k) {
        auto it = found.find(k);
        if (it == found.end())
            History.Diagnoses.Add(k, "", "");
        else
            History.Diagnoses.Add(k, it->second.first, it->second.second);
    }
}

void ClaimObject::loadDoctors() {
    auto rs = connection().Open("Select DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, "
                                "DatePerformed, DoctorName, "
                                "DoctorTIN, AccreditationNo from Medicare..tbMedDoctors where IDNum = " +
                                db::Quote(IDNumber));
    // Keyed by kind letter and item number, so the rows may come in any order and still be put in
    // their places below.
    std::map<std::pair<char, int>, ClaimDoctor> slots;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto slot = DoctorSlot(Text(rs.Fields("DocType")));
        // Rows whose DocType gives no slot are skipped, and of two rows for one slot the first one
        // read counts.
        if (!slot || slots.count(*slot)) continue;
        ClaimDoctor d;
        d.DoctorCode = Text(rs.Fields("DocCode"));
        d.DoctorName = Text(rs.Fields("DoctorName"));
        d.DoctorTIN = Text(rs.Fields("DoctorTIN"));
        d.AccreditationNo = Text(rs.Fields("AccreditationNo"));
        d.ActualPF = Money(rs.Fields("ActualPF"));
        d.MedicarePF = Money(rs.Fields("MedicarePF"));
        d.PatientPF = Money(rs.Fields("PatientPF"));
        d.ServicePerformed = Text(rs.Fields("ServicePerformed"));
        d.DatePerformed = Date(rs.Fields("DatePerformed")).value_or(rt::DateTime::EmptyDate());
        d.OperationDate = d.DatePerformed;
        slots.emplace(*slot, std::move(d));
    }
    // Doctors saved before their identity was kept with the claim take it from the doctors' file.
    for (auto& [slot, d] : slots) {
        // The doctors' file is asked when either the name or the accreditation number is missing,
        // and then just the missing one is filled in: what the claim itself kept wins over the
        // current record.
        if (!d.DoctorName.empty() && !d.AccreditationNo.empty()) continue;
        const std::string code = rt::Trim(d.DoctorCode);
        if (code.empty()) continue;
        auto doc = connection().Open("Select LastName, FirstName, MiddleName, PhilHealthNum from "
                                     "Build_File..tbcoDoctor where DoctorID = " +
                                     db::Quote(code));
        if (doc.IsEOF()) continue;
        if (d.DoctorName.empty())
            d.DoctorName = TrimmedFullName(Text(doc.Fields("LastName")), Text(doc.Fields("FirstName")),
                                           Text(doc.Fields("MiddleName")));
        if (d.AccreditationNo.empty()) d.AccreditationNo = Text(doc.Fields("PhilHealthNum"));
    }
    // Item k is the doctor of slot k: a slot without a row between two others reads as an empty item.
    auto fill = [&](char kind, auto add) {
        // The highest number in use for this kind. With no doctor of the kind it stays 0 and the
        // list stays empty.
        int last = 0;
        for (const auto& entry : slots)
            if (entry.first.first == kind) last = std::max(last, entry.first.second);
        for (int k = 1; k <= last; ++k) {
            // add returns a reference to the new item in the list, so the assignment below
            // replaces that blank item itself. Slots P1 and P3 give three physicians, the second
            // one left blank.
            ClaimDoctor& item = add(k);
            auto it = slots.find({kind, k});
            if (it != slots.end()) item = it->second;
        }
    };
    const rt::DateTime none = rt::DateTime::EmptyDate();
    // The return type is spelled out because a lambda would otherwise return the doctor by value,
    // and fill needs a reference to the item in the list.
    fill('P', [&](int k) -> ClaimDoctor& {
        return Doctors.Physicians.Add(k, "", "", "", none, {}, {}, {}, "", "");
    });
    fill('S',
         [&](int k) -> ClaimDoctor& { return Doctors.Surgeons.Add(k, "", "", "", none, 0, 0, 0, "", ""); });
    fill('A', [&](int k) -> ClaimDoctor& {
        return Doctors.Anesthesiologists.Add(k, "", "", "", none, 0, 0, 0, "", "");
    });
}

void ClaimObject::AddToTransmittal(const std::string&, const std::string&, const std::string&) {}

// Clears by user alone: the date is not used, so rows that user left from another letter go as
// well.
void ClaimObject::PrepareTransmittal(const std::string& employeeCode, const std::string&) {
    connection().Execute("Delete from Medicare..tbMedTransmittalLetter where UserID = " +
                         db::Quote(rt::Trim(employeeCode)));
}

// Writes ClaimUserID and leaves UserID, the column OpenClaim reads into UserStamp, as it is. A
// number without a header row matches nothing and changes nothing.
void ClaimObject::RecordClaimUser(const std::string& idNum, const std::string& employeeCode) {
    connection().Execute("Update Medicare..tbMedPatient set ClaimUserID = " + db::Quote(employeeCode) +
                         " where IDNum = " + db::Quote(Key(idNum)));
}

} // namespace suite
