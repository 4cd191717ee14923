/*
 * Builds a repeatable hospital for the benchmarks: each row is worked out from its index by plain
 * arithmetic, with no random numbers and no clock. Small rules on the index decide who has a
 * claim, a computation or a payment, and both Expected and Generate ask them, so the predicted
 * counts follow the rows written. Generate fills empty databases in one transaction and answers
 * with Count, which reads the tables back. OpenGenerated wraps it with a marker file, written
 * last, that tells a finished folder from one to be made again.
 */
#include "bench/Generator.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"

namespace bench {
namespace {

// Surnames and given names common in the hospital's region; one carries an Ñ so that the UTF-8 path is
// exercised by every query that touches names.
constexpr std::array kLastNames{"SANTOS",     "REYES",   "CRUZ",      "BAUTISTA",  "OCAMPO",   "GARCIA",
                                "MENDOZA",    "TORRES",  "TOMAS",     "ANDRADA",   "CASTILLO", "FLORES",
                                "VILLANUEVA", "RAMOS",   "CASTRO",    "RIVERA",    "AQUINO",   "NAVARRO",
                                "SALAZAR",    "MERCADO", "PEÑARANDA", "DELA CRUZ", "SORIANO",  "SANTIAGO"};
constexpr std::array kFirstNames{"JUAN",    "MARIA",  "JOSE",     "ANA",    "PEDRO",   "ROSA",    "ANTONIO",
                                 "LUZ",     "RAMON",  "CARMEN",   "MIGUEL", "ELENA",   "ROBERTO", "TERESA",
                                 "EDUARDO", "GLORIA", "FERNANDO", "NENITA", "RICARDO", "CORAZON"};
constexpr std::array kMiddleNames{"DE LEON", "LOPEZ", "GONZALES", "PASCUAL", "DIZON", "MANALO", "LIM"};
constexpr std::array kRevenues{"PH", "LB", "XR", "RB", "OR", "MS", "US", "CT"};
constexpr std::array kMemberTypes{"S", "G", "I", "P", "N"};
constexpr std::array kDocTypes{"A", "S", "N"};

// ProgramTemplate in ProgramRun.cpp removes this file from its copy by the literal name, so a new
// name here must be changed there too.
constexpr const char* kMarkerFile = "bench-admissions.txt";

// Two patients for every three admissions, rounded up: 1000 admissions give 2002 / 3 = 667
// patients. Generate deals admissions out by i % patients, so admissions 667 to 999 return to
// patients 0 to 332, who then have two each.
long PatientCount(long admissions) {
    return std::max(1L, (admissions * 2 + 2) / 3);
}
// The most recent admissions are still in the hospital.
long ConfinedCount(long admissions) {
    // At least one, so the smallest data set still has a patient in the hospital; with n = 1 the
    // only admission is confined and nothing is computed.
    return std::max(1L, admissions / 20);
}
bool IsConfined(long i, long n) {
    return i >= n - ConfinedCount(n);
}
bool HasClaim(long i) {
    return i % 10 < 8;
}
// Claims whose i ends in 6 or 7 stay uncomputed, as do those of confined patients; the benchmarks
// find their waiting admissions among the discharged ones. For n = 1000 that makes 800 claims and,
// from the 950 discharged, 570 computations.
bool IsComputed(long i, long n) {
    return HasClaim(i) && i % 10 < 6 && !IsConfined(i, n);
}
// The minimum of 8 matches the eight entries of kRevenues, which Generate walks one by one, so
// that each bill touches every revenue code at least once.
int ChargeLines(long i) {
    return 8 + static_cast<int>(i % 7);
} // 8..14, eleven on average
// The out-patient visits come beside the admissions (the in-patient tables and their figures are those
// of the admissions alone): a bill of drugs, laboratory and X-ray, and for one in five a minor operation.
long OutPatientCount(long admissions) {
    return admissions / 10;
}
int OutPatientChargeLines(long j) {
    return 3 + static_cast<int>(j % 4);
}
// A visit's lines walk this list from its start: three lines give PH, LB and XR, and a sixth wraps
// round to PH.
constexpr std::array kOutPatientRevenues{"PH", "LB", "XR", "PH", "OR"};
int DoctorsOfClaim(long i) {
    return 1 + static_cast<int>(i % 2);
}
// The most recent visits are still open: the Out-Patient list's current registrations.
bool IsCurrentVisit(long j, long visits) {
    // Unlike ConfinedCount this has no minimum: below 20 visits the division gives 0 and none is
    // open. With 100 visits, 95 to 99 are.
    return j >= visits - visits / 20;
}
// A third of the claims went out on a transmittal: tagged on transmission, and paid since.
bool IsTransmitted(long i) {
    return HasClaim(i) && i % 3 == 0;
}
// The history a claim leaves: each computation logged (a claim is computed again as its bill changes),
// the clerks' audit rows, its Claim Form 1 and two diagnoses.
int ComputedLogRows(long i, long n) {
    // Two to four rows for a computed claim and none otherwise, so a log row never belongs to a
    // confined patient.
    return IsComputed(i, n) ? 2 + static_cast<int>(i % 3) : 0;
}
// Generate indexes its list of four audit texts up to this number; raising it needs a text for
// each added row.
constexpr int kAuditRowsPerClaim = 4;
constexpr int kDiagnosesPerClaim = 2;

// The width is a minimum: a longer number is written whole rather than cut, which keeps numbers
// distinct but ends their sorting as text. Padded("H", 1, 7) gives "H0000001". Text beyond 31
// characters would be cut by snprintf.
std::string Padded(const char* prefix, long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%0*ld", prefix, width, value);
    return buf;
}

std::string HospNum(long patient) {
    return Padded("H", patient + 1, 7);
}
std::string MemberPin(long patient) {
    return Padded("01", 1000000000L + patient, 10);
}

// Admissions spread evenly over six years, in admission-number order.
rt::DateTime AdmissionDate(long i, long n) {
    // A fixed start rather than today's date, so that a later run writes the same dates.
    static const rt::DateTime start = rt::DateTime::FromParts(2019, 1, 1);
    // Multiplied before dividing, as i / n alone would be 0 for each admission. 2190 is six times
    // 365, and i < n keeps the day below it. For i = 500 of 1000 the day is 1095, 31 December
    // 2021, and the time 20:20.
    long day = (i * 2190L) / std::max(1L, n);
    auto d = start.AddDays(day);
    // The hour jumps by seven from one admission to the next, so where several share a day their
    // times do not follow the admission numbers: i = 3 falls at 21:03 and i = 4 at 04:04.
    return rt::DateTime::FromMilliseconds(d.Milliseconds() + ((i * 7) % 24) * 3600000LL + (i % 60) * 60000LL);
}

// Money is built here from hundredths of a centavo: 150000 centavos, or 1,500 pesos, become
// 15,000,000 units.
rt::Money Pesos(long centavos) {
    return rt::Money::FromUnits(centavos * 100);
}

// For count(*) queries only: they give exactly one row with a number in it, which the unchecked
// dereference relies on.
long CountOf(db::Connection& conn, const char* sql) {
    auto rs = conn.engine().Query(sql);
    return static_cast<long>(*rs.Fields(0).AsInteger());
}

} // namespace

// Seven digits up to i = 8999998, so that the numbers sort as text in the order of i.
std::string AdmissionId(long i) {
    return std::to_string(1000001 + i);
}

// The higher range and the "B" keep visits apart from admissions, since a computation in
// tbMedActual is looked up by IDNum for both kinds.
std::string OutPatientId(long j) {
    return std::to_string(30000001 + j) + "B";
}

// Counts by walking the same rules Generate writes by, so a new rule needs no second formula. An n
// below 1 gives zeros here where Generate throws. For n = 1000 it finds 1200 doctor rows, 10997
// charges and 100 visits with 450 charges.
DataCounts Expected(long n, bool history) {
    DataCounts c;
    if (n < 1) return c;
    c.patients = PatientCount(n);
    c.admissions = n;
    c.confined = ConfinedCount(n);
    for (long i = 0; i < n; ++i) {
        if (HasClaim(i)) {
            ++c.claims;
            c.doctors += DoctorsOfClaim(i);
        }
        if (IsComputed(i, n)) ++c.computed;
        c.charges += ChargeLines(i);
        // What follows in the loop is counted only with history; a count that holds for both kinds
        // of data set belongs above this line.
        if (!history) continue;
        c.computedLog += ComputedLogRows(i, n);
        if (HasClaim(i)) {
            c.audit += kAuditRowsPerClaim;
            ++c.form1;
            c.diagnoses += kDiagnosesPerClaim;
        }
        if (IsTransmitted(i)) {
            ++c.payments;
            ++c.tagged;
        }
    }
    c.outPatients = OutPatientCount(n);
    for (long j = 0; j < c.outPatients; ++j) {
        c.outPatientCharges += OutPatientChargeLines(j);
        if (IsCurrentVisit(j, c.outPatients)) ++c.currentOutPatients;
    }
    return c;
}

DataCounts Count(db::Connection& conn) {
    DataCounts c;
    c.patients = CountOf(conn, "SELECT count(*) FROM patient_data.tbMaster");
    c.admissions = CountOf(conn, "SELECT count(*) FROM patient_data.tbPatient");
    c.confined = CountOf(conn, "SELECT count(*) FROM patient_data.tbPatient WHERE DcrDate IS NULL");
    c.claims = CountOf(conn, "SELECT count(*) FROM main.tbMedPatient");
    c.computed = CountOf(conn, "SELECT count(*) FROM main.tbMedActual");
    c.charges = CountOf(conn, "SELECT count(*) FROM billing.tbBillDailyBill");
    c.doctors = CountOf(conn, "SELECT count(*) FROM main.tbMedDoctors");
    c.outPatients = CountOf(conn, "SELECT count(*) FROM patient_data.tbOutPatient");
    c.outPatientCharges = CountOf(conn, "SELECT count(*) FROM billing.tbBillOPDailyOut");
    c.currentOutPatients = CountOf(conn, "SELECT count(*) FROM patient_data.tbOutPatient WHERE DcrDate IS NULL");
    c.computedLog = CountOf(conn, "SELECT count(*) FROM main.tbMedComputedLog");
    c.audit = CountOf(conn, "SELECT count(*) FROM main.tbMedLogs");
    c.form1 = CountOf(conn, "SELECT count(*) FROM main.tbMedForm1");
    c.diagnoses = CountOf(conn, "SELECT count(*) FROM main.tbMedDiagnosis");
    c.payments = CountOf(conn, "SELECT count(*) FROM main.tbMedPayment");
    // Claims not tagged carry a null in TagTransmittal, which coalesce turns into 0.
    c.tagged = CountOf(conn, "SELECT count(*) FROM main.tbMedPatient WHERE coalesce(TagTransmittal, 0) <> 0");
    return c;
}

DataCounts Generate(db::Connection& conn, long n, bool history) {
    if (n < 1) throw std::runtime_error("The number of admissions must be at least 1.");
    // Checked before the transaction opens, since the fixed numbering from 1000001 would otherwise
    // meet rows already there.
    if (long existing = CountOf(conn, "SELECT count(*) FROM patient_data.tbPatient"); existing > 0)
        throw std::runtime_error("The data folder already holds " + std::to_string(existing) +
                                 " admissions.");

    auto& engine = conn.engine();
    db::Transaction tx(conn);

    // The hospital's doctors the admissions and their fee rows name (D0001 to D0040), on file as a
    // computation's save requires.
    engine.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                "INSERT INTO build_file.tbcoDoctor (DoctorID, PhilHealthNum, LastName, FirstName, MiddleName) "
                "SELECT printf('D%04d', i), printf('1100-%07d-%d', i, i % 10), 'DOCTOR', 'JUAN', 'SANTOS' FROM n");

    const long patients = PatientCount(n);
    for (long p = 0; p < patients; ++p) {
        // The given name moves on only after all 24 surnames have passed: patient 0 is SANTOS,
        // JUAN and patient 24 SANTOS, MARIA. A pair of surname and given name comes back after 24
        // * 20 = 480 patients.
        const auto size = static_cast<long>(kLastNames.size());
        // Days stop at 28 so that each month accepts them, and birth years at 2009, before the
        // first admission. Every fourth patient has no member number on file, though the
        // admissions and claims still name MemberPin.
        engine.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, "
                    "Own_PHICMemberNumber, Sex, CivilStatus, Address, ZipCode, ContactNum) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                    {HospNum(p), kLastNames[p % size], kFirstNames[(p / size) % kFirstNames.size()],
                     kMiddleNames[p % kMiddleNames.size()],
                     rt::DateTime::FromParts(1940 + static_cast<int>(p % 70), 1 + static_cast<int>(p % 12),
                                             1 + static_cast<int>(p % 28)),
                     p % 4 == 0 ? rt::Value() : rt::Value(MemberPin(p)), p % 2 ? "F" : "M", p % 3 ? "M" : "S",
                     "PUROK " + std::to_string(1 + p % 9) + ", POBLACION", std::to_string(4000 + p % 120),
                     Padded("09", 170000000L + p, 9)});
    }

    for (long i = 0; i < n; ++i) {
        const long patient = i % patients;
        const std::string id = AdmissionId(i);
        const auto adm = AdmissionDate(i, n);
        const long days = 1 + i % 9;
        rt::Value dcr; // still confined: no discharge date
        if (!IsConfined(i, n)) dcr = adm.AddDays(days);

        engine.Exec(
            "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, "
            "InvoiceNumber, isAdjust, IsHemodialysis, IsChemo, IsRadiotherapy, Used_PHICMemberNumber, "
            "DoctorID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
            {id, HospNum(patient), adm, dcr, Padded("AC", i + 1, 8), Padded("R", 100 + i % 250, 3),
             Padded("INV", i + 1, 8), false, i % 50 == 0, i % 70 == 0, false, MemberPin(patient),
             Padded("D", 1 + i % 40, 4)});

        if (HasClaim(i)) {
            // i % 5 == 0 marks the claims with a procedure, and the same test sets the operating
            // room fee and the first diagnosis's RVSCode below; change them together. A
            // transmittal number covers 200 consecutive admissions, so i = 0 to 199 share T000001.
            engine.Exec("INSERT INTO main.tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, "
                        "ClaimUserID, MemberNumber, MemberType, TrackingNumber, isFiled, isForm2Printed, "
                        "IllnessCode, RVS, FirstICDRVS, TransmittalNum, TransDate, TagTransmittal) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)",
                        {id, HospNum(patient), adm, dcr, static_cast<std::int64_t>(days), "CLERK1",
                         MemberPin(patient), kMemberTypes[i % kMemberTypes.size()], Padded("TN", i + 1, 9),
                         i % 3 == 0, i % 4 == 0, Padded("J", 10 + i % 80, 2), i % 5 == 0 ? "47562" : "",
                         Padded("J", 10 + i % 80, 2) + ".9", i % 3 == 0 ? Padded("T", 1 + i / 200, 6) : "",
                         i % 3 == 0 ? rt::Value(adm.AddDays(days + 10)) : rt::Value(),
                         history && IsTransmitted(i) ? rt::Value(true) : rt::Value()});

            for (int d = 0; d < DoctorsOfClaim(i); ++d) {
                // In centavos, 60 percent to Medicare and the patient's part by subtraction, so
                // the two add up to the fee exactly. For i = 1 the first doctor, D0002, has
                // 200000, split 120000 and 80000. The step of 17 makes the second another doctor,
                // D0019, still within the 40 on file.
                const long actual = 150000 + (i % 11) * 50000L + d * 100000L;
                engine.Exec("INSERT INTO main.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, "
                            "PatientPF, ServicePerformed, DatePerformed) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                            {id, Padded("D", 1 + (i + d * 17) % 40, 4), kDocTypes[d % kDocTypes.size()],
                             Pesos(actual), Pesos(actual * 6 / 10), Pesos(actual - actual * 6 / 10),
                             d ? "ANESTHESIA" : "ATTENDING", adm.AddDays(d)});
            }
        }

        if (IsComputed(i, n)) {
            // Centavos again, each split 70 to 30 with the patient's part as the remainder, so
            // that no centavo is lost to the division. A one-day stay has 50000 for the room:
            // 35000 and 15000.
            const long rb = 50000 * days, drug = 120000 + (i % 13) * 35000, others = 80000 + (i % 7) * 20000,
                       orFee = i % 5 == 0 ? 450000 : 0;
            engine.Exec("INSERT INTO main.tbMedActual (IDNum, UserID, HospNum, PackageID, CaseType, "
                        "ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
                        "MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)",
                        {id, "CLERK1", HospNum(patient), Padded("PK", i % 30, 3), i % 4 ? "A" : "B",
                         Pesos(rb), Pesos(drug), Pesos(others), Pesos(orFee), Pesos(rb * 7 / 10),
                         Pesos(drug * 7 / 10), Pesos(others * 7 / 10), Pesos(orFee * 7 / 10),
                         Pesos(rb - rb * 7 / 10), Pesos(drug - drug * 7 / 10),
                         Pesos(others - others * 7 / 10), Pesos(orFee - orFee * 7 / 10)});
        }


        if (history) {
            const auto after = dcr.IsNull() ? adm : adm.AddDays(days);
            // Stamped two hours apart, counted from the discharge; the first row is the
            // computation, the later ones its repeats.
            for (int k = 0; k < ComputedLogRows(i, n); ++k)
                engine.Exec("INSERT INTO main.tbMedComputedLog (IDNum, UserID, Remarks, TransDate) "
                            "VALUES (?1, ?2, ?3, ?4)",
                            {id, "CLERK1", k ? "RECOMPUTED" : "COMPUTED",
                             rt::DateTime::FromMilliseconds(after.Milliseconds() + (k + 1) * 7200000LL)});
            if (HasClaim(i)) {
                static constexpr std::array kAudit{"Save Claim Entry", "Print Claim Form 2", "Save Computation",
                                                   "Print Claim Form 3"};
                for (int k = 0; k < kAuditRowsPerClaim; ++k)
                    engine.Exec("INSERT INTO main.tbMedLogs (userid, remarks, loginperiod, idnum) "
                                "VALUES (?1, ?2, ?3, ?4)",
                                {"CLERK1", kAudit[static_cast<std::size_t>(k)],
                                 rt::DateTime::FromMilliseconds(adm.Milliseconds() + (k + 1) * 3600000LL), id});
                engine.Exec("INSERT INTO main.tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, Form1date) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)",
                            {id, MemberPin(patient), kMemberTypes[i % kMemberTypes.size()], "CLERK1", adm});
                // The first code repeats the claim's FirstICDRVS; the step of 37 within 80 codes
                // makes the second differ. Admission 0 gets J10.9 and J47.1.
                for (int k = 0; k < kDiagnosesPerClaim; ++k)
                    engine.Exec("INSERT INTO main.tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES (?1, ?2, ?3)",
                                {id, Padded("J", 10 + (i + k * 37) % 80, 2) + (k ? ".1" : ".9"),
                                 k == 0 && i % 5 == 0 ? "47562" : ""});
            }
            // Paid 60 days after the stay's end, which is 50 days after the claim's transmittal
            // date.
            if (IsTransmitted(i))
                engine.Exec("INSERT INTO main.tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount) "
                            "VALUES (?1, 1, ?2, ?3, ?4)",
                            {id, Padded("OR", i + 1, 8), adm.AddDays(days + 60),
                             Pesos(200000 + (i % 11) * 50000L)});
        }
        // Outside the claim and history blocks: every admission has a bill.
        for (int k = 0; k < ChargeLines(i); ++k) {
            const auto revenue = kRevenues[(i + k) % kRevenues.size()];
            // i * 20 + k gives each line its own RefNum as long as a bill has at most 20 lines;
            // ChargeLines stops at 14.
            engine.Exec("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, "
                        "RefNum, TransDate, LocationID, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                        {id, revenue, Padded(revenue, 1 + (i * 31 + k * 7) % 900, 4),
                         Pesos(2500 + ((i + 1) * (k + 3) * 97) % 250000), static_cast<double>(1 + k % 3),
                         Padded("CH", i * 20 + k, 9),
                         rt::DateTime::FromMilliseconds(adm.Milliseconds() + (k + 1) * 3600000LL * 5),
                         Padded("L", 1 + k % 12, 2), "NURSE" + std::to_string(1 + k % 5)});
        }
    }

    // The out-patient visits: spread over the same six years, each a morning's visit, endorsed like the
    // admissions; all discharged but the most recent, still open.
    for (long j = 0; j < OutPatientCount(n); ++j) {
        const long patient = (j * 7) % patients;
        const std::string id = OutPatientId(j);
        // Each visit takes the date of an admission in the middle of its ten. The last index, at
        // most n - 5, stays below n, as AdmissionDate needs to keep within the six years.
        const auto visit = AdmissionDate(j * 10 + 5, n);
        engine.Exec(
            "INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, "
            "IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber, isAdjust, Used_PHICMemberNumber, "
            "DoctorID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
            {id, HospNum(patient), visit,
             IsCurrentVisit(j, OutPatientCount(n))
                 ? rt::Value()
                 : rt::Value(rt::DateTime::FromMilliseconds(visit.Milliseconds() + 6 * 3600000LL)),
             j % 8 == 0 ? rt::Value(Padded("ER-", j + 1, 6)) : rt::Value(), false, false, false,
             Padded("INVB", j + 1, 7), false, MemberPin(patient), Padded("D", 1 + j % 40, 4)});
        // Charges come an hour apart and a visit has at most six, so the last falls no later than
        // the discharge six hours after arrival. More lines would need a longer visit, and more
        // than ten would repeat RefNum values.
        for (int k = 0; k < OutPatientChargeLines(j); ++k) {
            const auto revenue =
                kOutPatientRevenues[static_cast<std::size_t>(k) % kOutPatientRevenues.size()];
            engine.Exec("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, "
                        "RefNum, TransDate, LocationID, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                        {id, revenue, Padded(revenue, 1 + (j * 13 + k * 5) % 300, 4),
                         Pesos(1500 + ((j + 1) * (k + 5) * 89) % 120000), static_cast<double>(1 + k % 2),
                         Padded("OP", j * 10 + k, 9),
                         rt::DateTime::FromMilliseconds(visit.Milliseconds() + (k + 1) * 3600000LL),
                         Padded("L", 1 + k % 12, 2), "NURSE" + std::to_string(1 + k % 5)});
        }
    }

    tx.Commit();
    // Read back from the tables rather than taken from Expected, so that comparing the two shows
    // whether the rows were really written.
    return Count(conn);
}

std::unique_ptr<db::Connection> OpenGenerated(const std::filesystem::path& folder, long n, bool history) {
    const auto marker = folder / kMarkerFile;
    {
        // The inner block closes the marker before the folder is removed. A marker with fewer than
        // three numbers fails to read and counts as missing; one that matches is enough, and the
        // rows are not counted again.
        std::ifstream in(marker);
        long made = 0;
        int layout = 0, withHistory = -1;
        if (in >> made >> layout >> withHistory && made == n && layout == kDataLayout &&
            withHistory == (history ? 1 : 0))
            return db::Connection::OpenFolder(folder);
    }
    // Missing, made for another size, or interrupted before the marker was written: start again.
    std::filesystem::remove_all(folder);
    auto conn = db::Connection::OpenFolder(folder);
    Generate(*conn, n, history);
    // Written only once Generate has committed: if it throws, no marker is left and the next call
    // starts afresh.
    std::ofstream(marker) << n << ' ' << kDataLayout << ' ' << (history ? 1 : 0) << '\n';
    return conn;
}

} // namespace bench
