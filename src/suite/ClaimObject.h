#pragma once
// The claim object ("ClassMedicare"): one claim of the claims office, loaded by admission number, read and
// written member by member by the windows, and saved back as a unit.
//
// Storage: the claim header and the patient as entered on the claim in Medicare..tbMedPatient, the member
// in tbMedMember (one row per member number, shared by the member's claims), the employer in
// tbMedEmployer, the final diagnoses in tbMedDiagnosis (one row per DiagID), the doctors in tbMedDoctors
// (DocType "P", "S", "A" with the item number after the second item: "P2", "S3", ...), the charges in
// tbMedClaim, the benefit computation in tbMedActual (read only here).
//
// Amount names: one name per value, the same in Charges and Computation: Actual<Category> for the
// actual charges, HospitalClaim<Category> / PatientClaim<Category> for the charges as claimed, and
// Insurer<Category> / Patient<Category> for the computation's shares; the categories are RoomBoard,
// Drug, Others, OR and (charges only) Outside.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "suite/Component.h"

namespace db {
class RecordStamps;
}

namespace suite {

class ClaimObject;

// --- Member and employer -----------------------------------------------------------------------------

// clsEmployer.
class ClaimEmployer {
public:
    std::string Number;
    std::string Name;
    std::string Address;

    // True when the employer number is known; Number, Name and Address then describe it. False leaves
    // the members as they were.
    bool FindEmployer(const std::string& employerNumber);

private:
    friend class ClaimObject;
    ClaimObject* claim_ = nullptr;
};

// clsMember.
class ClaimMember {
public:
    std::string MemberNumber;
    std::string MemberType; // the member-type code as text ("1", "2", ...); "" or "0" when none
    std::string LastName;
    std::string FirstName;
    std::string MiddleName;
    std::string Street;
    std::string Barangay;
    std::string ZipCode;
    std::string Province;
    std::string OtherAddress;
    rt::DateTime BirthDate = rt::DateTime::EmptyDate();
    // False when nobody gave BirthDate for this member (a picker's default, or a date left from another
    // member): the save then leaves the member file's birth date as it is.
    bool BirthDateKnown = true;
    ClaimEmployer Employer;

    // LAST, FIRST MIDDLE.
    std::string MemberName() const;

    // True when the member number is known: every member above, the employer included, then describes
    // that member (MemberType only when the member's record has one; the employer is emptied when the
    // member has none). False (an empty or unknown number, or no connection) leaves the members as they
    // were.
    bool FindMember(const std::string& memberNumber);

private:
    friend class ClaimObject;
    ClaimObject* claim_ = nullptr;
};

// --- History -----------------------------------------------------------------------------------------

// clsClaimDiagnosis.
struct ClaimDiagnosis {
    std::int16_t DiagID = 0; // with the admission number, the key of the tbMedDiagnosis row
    std::string DiagnosisText;
    std::string ICDCode;
};

class ClaimDiagnoses {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // k from 1 to Count; throws std::out_of_range otherwise.
    ClaimDiagnosis& Item(int k);
    const ClaimDiagnosis& Item(int k) const;
    // Appends an item whose DiagID is the item number; the reference stays valid until Clear.
    ClaimDiagnosis& Add(int index, const std::string& diagnosisText, const std::string& icdCode);
    void Clear() { items_.clear(); }

private:
    std::deque<ClaimDiagnosis> items_;
};

// clsClaimHistory.
class ClaimHistory {
public:
    std::string AdmittingDiagnosis;
    ClaimDiagnoses Diagnoses;
};

// --- Amounts -----------------------------------------------------------------------------------------

// clsClaimCharges: the charges as the entry window saved them.
class ClaimCharges {
public:
    rt::Money ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside;
    rt::Money HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR,
        HospitalClaimOutside;
    rt::Money PatientClaimRoomBoard, PatientClaimDrug, PatientClaimOthers, PatientClaimOR,
        PatientClaimOutside;

    // Whether the last LoadCharges (or LoadClaimedCharges) found charges the entry saved for the claim.
    bool Entered = false;

    // True when charges were saved for the admission; the fifteen amounts then hold them. False sets
    // them all to 0.
    bool LoadCharges(const std::string& idNum);

    // A claim computed (or computed again) after its charges were saved is claimed as computed: when the
    // computation differs from the charges held here, the four categories take the computation's actual
    // charges and its hospital's and patient's shares (so that each category still adds up); the outside
    // purchases' row, which the computation has not, stays as saved; a computation without shares changes
    // nothing. True when the charges changed.
    bool TakeComputedShares(const class ClaimComputation& computation);

    // The charges the claim claims, as Claim Form 2 prints them, the eClaims file sends them and the claims
    // rule counts them: those the entry saved, with the computation's categories where it holds the claim
    // (TakeComputedShares); for a claim computed but never entered, the computation's own (no outside
    // purchases). `computation` is read for the claim. False, all amounts 0, when neither was saved.
    bool LoadClaimedCharges(const std::string& idNum, class ClaimComputation& computation);

private:
    friend class ClaimObject;
    ClaimObject* claim_ = nullptr;
};

// clsClaimComputation: the claim's saved benefit computation.
class ClaimComputation {
public:
    double ActualRoomBoard = 0, ActualDrug = 0, ActualOthers = 0, ActualOR = 0;
    double InsurerRoomBoard = 0, InsurerDrug = 0, InsurerOthers = 0, InsurerOR = 0;
    double PatientRoomBoard = 0, PatientDrug = 0, PatientOthers = 0, PatientOR = 0;
    double RUV = 0;
    std::string RVSCode;
    double TotalHospitalClaim() const { return InsurerRoomBoard + InsurerDrug + InsurerOthers + InsurerOR; }
    // Whether the computation claims anything: a row without insurer shares (one that only marks a
    // package) computed nothing, and the charges as entered stand.
    bool HasShares() const;
    // A clerk saved the row (it names the clerk): its shares are the claim's, a share of nothing too. A row
    // the claim's entry started names nobody.
    bool SavedByClerk = false;
    // The row holds a chosen case rate (its first) and the shares computed under it (nothing included): the
    // all-case-rate windows computed the claim by it. A row naming a case rate without shares computed none.
    bool CaseRateChosen = false;
    // Whether the row is the claim's computation: it claims something, or a clerk saved it over a bill or
    // under a case rate (a share of nothing too: a case rate over a visit billed nothing). A row keeping
    // neither shares, a bill nor a case rate leaves the charges as entered.
    bool HoldsTheClaim() const;

    // True when a computation was saved for the admission; the amounts then hold it. False sets them
    // all to 0 and the RVS code to "".
    bool LoadComputation(const std::string& idNum);

    // Stores a computation as the claim's row of tbMedActual: creates it, or rewrites its amounts, user,
    // filing code, patient kind, RUV and RVS code and keeps what the computation windows stored on it
    // (case rates, flags, case type). The four amounts of each group are room and board, drugs, X-ray/
    // laboratory/others and O.R.; filingCode 1 hospital claim, 2 patient claim or late submission;
    // patientKind 1 in-patient, 2 out-patient. holdSaved True: the members above then hold what was
    // saved, as after LoadComputation. result (when given) receives 1 when the row was created, 2 when
    // it was rewritten. Throws db::Error, with nothing written, when the admission number is empty, an
    // amount is not a finite number, there is no connection or the database refuses; inside a
    // transaction of the caller it works on a savepoint of it.
    void SaveComputation(const std::string& idNumber, const std::string& hospitalNumber,
                         double actualRoomBoard, double actualDrug, double actualOthers, double actualOR,
                         double insurerRoomBoard, double insurerDrug, double insurerOthers, double insurerOR,
                         double patientRoomBoard, double patientDrug, double patientOthers, double patientOR,
                         const std::string& userID, int filingCode, int patientKind, double ruv,
                         const std::string& rvsCode, bool holdSaved = true, std::int32_t* result = nullptr);

private:
    friend class ClaimObject;
    ClaimObject* claim_ = nullptr;
};

// clsClaimAmounts.
class ClaimAmounts {
public:
    ClaimCharges Charges;
    ClaimComputation Computation;
};

// --- Hospital bill -----------------------------------------------------------------------------------

// One category's bill total, held as money as the bill lines are totalled. It still reads and assigns as a
// double for the callers that take one; the computation reads Money().
class BillTotal {
public:
    BillTotal& operator=(double value) {
        money_ = rt::Money::FromDouble(value);
        return *this;
    }
    BillTotal& operator=(rt::Money value) {
        money_ = value;
        return *this;
    }
    operator double() const { return money_.ToDouble(); }
    rt::Money Money() const { return money_; }

private:
    rt::Money money_;
};

// clsHospitalBill: the hospital bill of one admission per charge category, as billing has it now. The
// names of the other computation windows stand for the same four amounts: DrugsAmount / BillDrugs,
// OthersAmount / BillXLO / BillOthers, OperatingRoomAmount / BillOR.
class ClaimBill {
public:
    explicit ClaimBill(ClaimObject& claim) : claim_(claim) {}
    ClaimBill(const ClaimBill&) = delete;
    ClaimBill& operator=(const ClaimBill&) = delete;

    BillTotal BillRoomBoard;
    BillTotal BillDrugs;
    BillTotal BillOthers; // X-ray, laboratory and the other hospital charges
    BillTotal BillOR;

    // Starts the bill of the admission for the user: the amounts read 0 until LoadBill.
    void PrepareBill(const std::string& idNum, const std::string& employeeCode);
    // Reads the admission's bill lines (kind 1 the in-patient bill, 2 the out-patient bill) and totals
    // them per category; doctors' fee lines are left out. found: True when the admission has a bill
    // line; False sets the amounts to 0 (also for another kind, an empty number or no connection).
    // Throws db::Error when the database refuses.
    void LoadBill(const std::string& idNum, const std::string& employeeCode, int kind, bool& found);

    const std::string& PreparedIDNum() const { return idNum_; }
    const std::string& PreparedFor() const { return employeeCode_; }

private:
    void clear();
    ClaimObject& claim_;
    std::string idNum_;
    std::string employeeCode_;
};

// --- Doctors -----------------------------------------------------------------------------------------

// One doctor of the claim. A surgeon's operation date and its date performed are the one stored date:
// OperationDate reads what DatePerformed holds after loading, and the save stores DatePerformed.
struct ClaimDoctor {
    std::string DoctorCode;
    std::string DoctorName;
    std::string AccreditationNo;
    std::string DoctorTIN;
    std::string ServicePerformed;
    rt::Money ActualPF;
    rt::Money MedicarePF;
    rt::Money PatientPF;
    rt::DateTime DatePerformed = rt::DateTime::EmptyDate();
    rt::DateTime OperationDate = rt::DateTime::EmptyDate();
};

// Count and the 1-based Item of one kind of doctor.
class ClaimDoctorList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // n from 1 to Count; throws std::out_of_range otherwise.
    ClaimDoctor& Item(int n);
    const ClaimDoctor& Item(int n) const;
    void Clear() { items_.clear(); }

protected:
    ClaimDoctor& append(ClaimDoctor d);
    std::deque<ClaimDoctor> items_;
};

// Physicians: name before code, currency fees.
class ClaimPhysicians : public ClaimDoctorList {
public:
    // index: the item number (items are appended in call order); extra: unused.
    ClaimDoctor& Add(int index, const std::string& doctorName, const std::string& doctorCode,
                     const std::string& servicePerformed, rt::DateTime datePerformed, rt::Money actualPF,
                     rt::Money medicarePF, rt::Money patientPF, const std::string& doctorTIN,
                     const std::string& accreditationNo, const std::string& extra = {});
};

// Surgeons and anesthesiologists: code before name, fees as doubles.
class ClaimSpecialists : public ClaimDoctorList {
public:
    ClaimDoctor& Add(int index, const std::string& doctorCode, const std::string& doctorName,
                     const std::string& servicePerformed, rt::DateTime datePerformed, double actualPF,
                     double medicarePF, double patientPF, const std::string& doctorTIN,
                     const std::string& accreditationNo, const std::string& extra = {});
};

// clsClaimDoctors (the cardiologists are kept by the windows' own procedures, not here).
class ClaimDoctors {
public:
    ClaimPhysicians Physicians;
    ClaimSpecialists Surgeons;
    ClaimSpecialists Anesthesiologists;
};

// --- Payments ----------------------------------------------------------------------------------------

// One posted payment of the claim (a row of tbMedPayment).
struct ClaimPayment {
    std::int32_t PaymentOrder = 0;
    std::string ORNumber;
    rt::DateTime DatePaid = rt::DateTime::EmptyDate();
    rt::Money Amount;
    rt::Money Tax;
};

class ClaimPaymentList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // i from 1 to Count; throws std::out_of_range otherwise.
    const ClaimPayment& Item(int i) const;

private:
    friend class ClaimPayments;
    std::deque<ClaimPayment> items_;
};

// clsClaimPayments: the insurer's payments on the claim, read with the claim.
class ClaimPayments {
public:
    ClaimPaymentList PaymentList;
    // What the insurer paid: each payment's net and its tax.
    rt::Money Total() const;
    double TotalPaid() const { return Total().ToDouble(); }

    // Posts one payment of the claim under the receipt, as the claim's next payment order, and answers
    // that order: the row's own, whatever other payment of the same amount the claim has. Throws
    // db::Error when the database refuses.
    std::int32_t AddPayment(const std::string& idNum, rt::Money amount, rt::DateTime datePaid,
                            const std::string& orNumber, const std::string& employeeCode);

private:
    friend class ClaimObject;
    void load(const std::string& idNum);
    ClaimObject* claim_ = nullptr;
};

// --- Stamp and hospital ------------------------------------------------------------------------------

struct ClaimUser {
    std::string UserID;
};
struct ClaimUserStamp {
    ClaimUser User;
};

// clsHospital: the hospital settings row.
struct ClaimHospital {
    std::string Name;
    std::string AccreditationNo;
    std::string Category;
    std::string Street;
    std::string OtherAddress;
    std::string Municipality;
    std::string Province;
    std::string ZipCode;
    std::string Beds;
};

// clsSignatory: the claims office's current signatory (the first active one), who signs the claim forms.
struct ClaimSignatory {
    std::string SignatoryName;
    std::string OfficialCapacity;
};

// --- The claim ---------------------------------------------------------------------------------------

// 1 "ClassMedicare": the claim object.
class ClaimObject : public Component {
public:
    ClaimObject();
    ClaimObject(const ClaimObject&) = delete;
    ClaimObject& operator=(const ClaimObject&) = delete;

    // Also reads the hospital settings into Hospital.
    bool Connect(const std::string& connectionString) override;

    // The main window's lists. search: the typed text (upper case); registration and sex: the list's
    // filter codes as the main window passes them.
    db::Recordset ListConfined(const std::string& search);
    db::Recordset ListOutPatients(const std::string& search, const std::string& registration,
                                  const std::string& sex);
    db::Recordset ListDischarged(const std::string& search, const std::string& sex);
    // The same three lists opened as cursors, for a window that shows their first rows before the rest.
    db::Cursor OpenConfined(const std::string& search);
    db::Cursor OpenOutPatients(const std::string& search, const std::string& registration, const std::string& sex);
    db::Cursor OpenDischarged(const std::string& search, const std::string& sex);
    db::Recordset ListConfinements(const std::string& hospNum);

    // True when a claim is saved for the number: every member then reads as that claim. False empties
    // the members (IDNumber included), so that a new claim starts clean; so does a header the computation
    // kept for its member type before anyone entered the claim (rows::EntrySaved). Throws db::Error when
    // the database refuses.
    bool OpenClaim(const std::string& idNum);

    // Stores the members as the claim of IDNumber, creating or updating its rows (header, member,
    // employer, diagnoses, doctors, charges) as one unit: a failure throws db::Error and leaves the rows
    // as they were. Inside a transaction of the caller it works on a savepoint of it. A claim without an
    // admission date (none, or 01/01/1900) is refused: it would not open again as saved.
    void Save();

    // The claim is put on the transmittal list of that user and date ("mm/dd/yyyy"). The suite keeps
    // nothing of its own for it: the transmittal window's list and work table are the record.
    void AddToTransmittal(const std::string& idNum, const std::string& employeeCode, const std::string& transDate);
    // Empties the claims handed to the transmittal letter of that user, before a letter's claims are handed
    // over and again once it is printed, so that a letter lists only its own claims.
    void PrepareTransmittal(const std::string& employeeCode, const std::string& transDate);

    // Records the user of the claim (the one who printed it) on the claim header.
    void RecordClaimUser(const std::string& idNum, const std::string& employeeCode);

    // Claim and patient as entered on the claim.
    std::string IDNumber;
    std::string HospitalNumber;
    std::string LastName;
    std::string FirstName;
    std::string MiddleName;
    std::string Street;
    std::string Barangay;
    std::string ZipCode;
    std::string Province;     // read: the province of the claim's zip code (kept when the zip is unknown)
    std::string Age;          // as entered: "34", or "0" for ages in days or months
    std::string Sex;          // "F" / "M"
    std::string Relationship; // "" self, "S" spouse, "C" child, "P" parent
    std::string Condition;    // "D" discharged, "E" expired
    std::string CaseType;     // "O", "I", "C", "D"
    bool PTB = false;
    rt::DateTime AdmissionDate = rt::DateTime::EmptyDate();
    std::string DischargeDate = "01/01/1900";           // date text, with the time when it has one
    std::string DischargeTime() const;                  // "hh:mm:ss" of DischargeDate, "" when it has none
    std::string PatientName() const;                    // LAST, FIRST MIDDLE
    rt::DateTime ClaimDate = rt::DateTime::EmptyDate(); // when the claim was first saved
    bool IsDenied = false;
    bool IsRefunded = false;
    rt::DateTime RefundDate = rt::DateTime::EmptyDate(); // of the refund record, when refunded

    ClaimMember Member;
    ClaimHistory History;
    ClaimAmounts Amounts;
    ClaimBill Bill{*this}; // not the claim's: it survives a new OpenClaim
    ClaimDoctors Doctors;
    ClaimPayments Payments;
    ClaimUserStamp UserStamp;
    ClaimHospital Hospital;
    ClaimSignatory Signatory; // like Hospital, read on connecting and with every claim

    // The signatory the clerk made current (by code): it signs the forms from then on, read afresh with every
    // claim so that an edit of its name or capacity reaches them; while none is chosen, or once the chosen
    // one is deleted or switched off, the active signatory of the lowest code signs. ReloadSignatory reads it
    // again now.
    void ChooseSignatory(const std::string& code);
    void ReloadSignatory() { loadSignatory(); }

    // The stamps of the member records the caller's windows read: FindMember takes the member's stamp as it
    // reads him (a number typed, picked or given by the admission), and the save refuses a member record
    // saved on another workstation since (db::ChangedElsewhere). None given, or a member never looked up:
    // its stamp is only counted up.
    db::RecordStamps* MemberStamps = nullptr;
    // The stamp of the hospital settings, taken each time Hospital is read from them (on connecting, at the
    // program's start, and with every claim): the settings window refuses to write them over a later save.
    std::shared_ptr<db::RecordStamps> HospitalStamps;

    // The connected database, for the sub-objects; throws db::Error when not connected.
    db::Connection& Db() { return connection(); }

    // Diagnosis numbers above this are not read as items.
    static constexpr int kMaxDiagnoses = 999;

private:
    std::string chosenSignatory_; // the code ChooseSignatory was given; kept across claims and connections
    void clear();
    void loadHospital();
    void loadSignatory(); // ClaimObjectPrint.cpp
    void loadDiagnoses();
    void loadDoctors();
    void saveHeader(db::Connection& c);
    void saveMember(db::Connection& c);
    void saveDiagnoses(db::Connection& c);
    void saveDoctors(db::Connection& c);
    void saveCharges(db::Connection& c);
};

} // namespace suite
