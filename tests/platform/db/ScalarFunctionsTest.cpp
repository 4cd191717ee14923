// The scalar functions statements call by name, run through real statement texts on the program's schema,
// on the embedded engine and on the database server.
#include <gtest/gtest.h>

#include "DbFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"

namespace {

using rt::Value;

// Runs statements that call scalar functions by name and compares the value each one returns with
// what a small fixed set of rows should give. SetUp writes those rows straight through the engine
// before each test, while the tests send their statements through the connection's Open, mostly by
// way of one(). The rows are shared between tests, so changing an ID, a date or an amount here
// shifts expectations further down.
class ScalarFunctions : public dbtest::BothBackends {
protected:
    void SetUp() override {
        BothBackends::SetUp();
        // A skip raised in the base SetUp only returns from that call, so without this check the
        // set-up would go on and open a connection for a skipped test.
        if (IsSkipped()) return;
        c = Open(db::EmbeddedSchema());
        auto& e = c->engine();
        // A doubled quote stands for one quote in the stored name. The second patient's NULL
        // middle name must neither blank the full name nor leave a trailing space: 'PEÑARANDA,
        // LOURDES'.
        e.Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
               "('000101', 'O''BRIEN', 'JOHN PAUL', 'CRUZ'), ('000102', 'PEÑARANDA', 'LOURDES', NULL)");
        // The admission dates lie on both sides of 14 February 2024: 24000050 is one minute before
        // midnight, and the outpatient below is at midnight exactly.
        e.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES "
               "('24000123', '000101', '2024-03-05 08:00:00.000', 'W-201'), "
               "('24000050', '000102', '2024-02-13 23:59:00.000', NULL)");
        e.Exec("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES "
               "('OP2400001', '000102', '2024-02-14 00:00:00.000')");
        e.Exec("INSERT INTO patient_data.tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('24000123', "
               "'PNEUMONIA')");
        e.Exec("INSERT INTO build_file.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
               "('D003', 'O''NEIL-PEÑA', 'MARIA', 'S.')");
        e.Exec("INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES "
               "('CLERK', 'REYES', 'ANA', 'B')");
        e.Exec("INSERT INTO tbMedPackage_New (Code, PackageID, Package) VALUES ('101', 'P1', 'APPENDECTOMY')");
        // Two rows share line type 1, so its discount has to be a sum, 100.5 + 20 = 120.5, with
        // the 7 of line type 2 kept out.
        e.Exec("INSERT INTO tbMedSOADiscount (IDNum, LineType, Amount) VALUES "
               "('24000123', '1', 100.5), ('24000123', '1', 20), ('24000123', '2', 7)");
        e.Exec(
            "INSERT INTO tbMedPatient (IDNum, WaiverORnumber) VALUES ('24000123', ''), ('24000050', 'W-9')");
        // Inserted out of payment order on purpose: 'OR-1, OR-2' comes out only if the receipts
        // are sorted by PaymentOrder, and the blank third one must not add a separator.
        e.Exec("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber) VALUES "
               "('24000123', 2, 'OR-2'), ('24000123', 1, 'OR-1'), ('24000123', 3, '')");
    }
    // The count check does not stop the test, so an empty result is reported and then yields a
    // default Value instead of reading a field from no row.
    Value one(const std::string& statement, const char* column) {
        auto rs = c->Open(statement);
        EXPECT_EQ(rs.RecordCount(), 1) << statement;
        return rs.IsEOF() ? Value() : rs.Fields(column);
    }
    std::unique_ptr<db::Connection> c;
};

TEST_P(ScalarFunctions, NamesOfPatientsDoctorsAndEmployees) {
    EXPECT_EQ(one("Select Medicare.dbo.funcGetFullName('24000123') as PatientName", "PatientName"),
              Value("O'BRIEN, JOHN PAUL CRUZ"));
    // The ID is stored as 'OP2400001', so this also shows that the lookup ignores case and covers
    // outpatients.
    EXPECT_EQ(one("Select Medicare.dbo.funcGetFullName('op2400001') as PatientName", "PatientName"),
              Value("PEÑARANDA, LOURDES"));
    EXPECT_EQ(one("Select Medicare.dbo.funcGetFullName('99999999') as PatientName", "PatientName"),
              Value(""));
    EXPECT_EQ(one("Select Patient_Data.dbo.fn_GetDrName('D003') as DoctorName", "DoctorName"),
              Value("O'NEIL-PEÑA, MARIA S."));
    // An unknown doctor gives null, whereas an unknown patient above gives an empty string; one()
    // still requires a row, so a missing row cannot pass for the null.
    EXPECT_TRUE(one("Select Patient_Data.dbo.fn_GetDrName('NONE') as DoctorName", "DoctorName").IsNull());
    EXPECT_EQ(
        one("Select Upper(Patient_Data.dbo.fn_GetEmployeeName('clerk')) as [Employee Name]", "Employee Name"),
        Value("REYES, ANA B"));
}

TEST_P(ScalarFunctions, AdmissionLookups) {
    EXPECT_EQ(one("Select dbo.Fn_GetRoomClass('24000123') As RoomClass", "RoomClass"), Value("W-201"));
    EXPECT_EQ(one("Select dbo.Fn_GetRoomClass('24000050') As RoomClass", "RoomClass"), Value(""));
    EXPECT_EQ(one("Select Patient_Data.dbo.funcGetAdmDiagnosis('24000123') AdmDiagnosis", "AdmDiagnosis"),
              Value("PNEUMONIA"));
    EXPECT_EQ(one("Select isnull(Patient_data.dbo.fn_GetPackage('P1'),'') as Package", "Package"),
              Value("APPENDECTOMY"));
    EXPECT_EQ(one("Select isnull(Patient_data.dbo.fn_GetPackage('P2'),'') as Package", "Package"), Value(""));
}

TEST_P(ScalarFunctions, CaseRateScheduleChangesOnFebruary14th2024) {
    struct Case {
        const char* idNum;
        bool current;
    };
    // NEW0001 has no admission row at all and is expected to count as current.
    for (const Case& k :
         {Case{"24000123", true}, Case{"24000050", false}, Case{"OP2400001", true}, Case{"NEW0001", true}}) {
        auto v = one(std::string("Select Medicare.dbo.fn_isPxACRIncCirc20240001('") + k.idNum +
                         "') as isPatient_ACRIncCirc20240001",
                     "isPatient_ACRIncCirc20240001");
        EXPECT_EQ(v, Value(k.current)) << k.idNum;
    }
}

TEST_P(ScalarFunctions, DiscountsAndReceipts) {
    EXPECT_EQ(one("Select Medicare.dbo.fn_DiscountAmount('24000123', 1) as Discount", "Discount").ToDouble(),
              120.5);
    EXPECT_EQ(one("Select Medicare.dbo.fn_DiscountAmount('24000123', 2) as Discount", "Discount").ToDouble(),
              7.0);
    EXPECT_EQ(one("Select Medicare.dbo.fn_DiscountAmount('24000050', 1) as Discount", "Discount").ToDouble(),
              0.0);
    EXPECT_EQ(one("select Medicare.dbo.fn_GetORnumberCoalesce ('24000123') as WaierORnumber from "
                  "Medicare..tbMedPatient where Idnum = '24000123'",
                  "WaierORnumber"),
              Value("OR-1, OR-2"));
    // This patient has no payments, so the result is the waiver number; 24000123 has a blank
    // waiver number and gets its receipts.
    EXPECT_EQ(
        one("select Medicare.dbo.fn_GetORnumberCoalesce ('24000050') as WaierORnumber", "WaierORnumber"),
        Value("W-9"));
}

TEST_P(ScalarFunctions, AgeInWholeYears) {
    struct Case {
        const char* birth;
        const char* asOf;
        Value age;
    };
    // A birthday falling on the as-of date already counts (34), one not yet reached does not (33),
    // and a blank birth date gives blank text. Ages are compared as text, not numbers.
    const Case cases[] = {
        {"01/02/1990", "03/05/2024", Value("34")},
        {"03/05/1990", "03/05/2024", Value("34")},
        {"03/06/1990", "03/05/2024", Value("33")},
        {"03/05/2024", "03/05/2024", Value("0")},
        {"", "03/05/2024", Value("")},
    };
    for (const auto& k : cases)
        EXPECT_EQ(one(std::string("Select isnull(Patient_data.dbo.Fn_GetAge('") + k.birth + "','" + k.asOf +
                          "'),'') As Age",
                      "Age"),
                  k.age)
            << k.birth;
}

TEST_P(ScalarFunctions, ValidateHospitalInfoReadsTheProgramsSettingsRow) {
    c->engine().Exec(
        "INSERT INTO tbMedHospital (isAllowCashMeds, FormsImplementationDate, Administrator) VALUES "
        "(1, '2012-01-01 00:00:00.000', 'DR. DELA CRUZ')");
    auto rs = c->Open("Medicare..Medic_ValidateHospitalInfo");
    // Stops the test here when the row count is wrong, since the lines below read fields of that
    // row.
    ASSERT_EQ(rs.RecordCount(), 1);
    // The stored 1 must come back as a boolean and the date text as a date-time, on either
    // backend.
    EXPECT_EQ(rs.Fields("isAllowCashMeds"), Value(true));
    EXPECT_EQ(rs.Fields("FormsImplementationDate"), Value(rt::DateTime::FromParts(2012, 1, 1)));
    EXPECT_EQ(rs.Fields("Administrator"), Value("DR. DELA CRUZ"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ScalarFunctions, dbtest::Backends(), dbtest::BackendName);

} // namespace
