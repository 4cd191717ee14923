// Every statement shape the program sends, run through the shared connection on the real schema of the
// seven databases: rows are written with the statements the program writes, then read back, checking the
// values and the kinds the windows receive (dates, booleans, money, texts).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"

namespace {

using db::Quote;
using rt::Value;

// Renders a value for failure messages, kind first. A money amount of 100.5 prints as "Money
// 1005000/10000", a text in quotes so that blanks show, and a null as its kind alone.
std::string Show(const Value& v) {
    // Indexed by the numeric value of kind(), so the order must follow the enumerators; a kind
    // added or moved there has to be added or moved here, or the messages name the wrong kind or
    // read past the array.
    static const char* const kinds[] = {"Null", "Text", "Integer", "Double", "Money", "Date", "Boolean"};
    std::ostringstream os;
    os << kinds[static_cast<int>(v.kind())];
    // Date and money are tried before the general text form, because their exact parts,
    // milliseconds or ten-thousandths, matter when two values look alike as text.
    if (auto d = v.AsDate())
        os << " " << d->ToIso();
    else if (auto m = v.AsMoney())
        os << " " << m->Units() << "/10000";
    else if (!v.IsNull())
        os << " \"" << v.Text() << "\"";
    return os.str();
}

::testing::AssertionResult Same(const Value& got, const Value& want) {
    // Returning an AssertionResult rather than a bool lets EXPECT_TRUE print both values with
    // their kinds when they differ.
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Show(got) << ", want " << Show(want);
}

// These one-letter builders keep the case tables short. The time parts default to zero, so D(2024,
// 3, 5) is midnight and D(2024, 3, 5, 14, 15) is a quarter past two in the afternoon.
Value D(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return Value(rt::DateTime::FromParts(y, m, d, h, mi, s, ms));
}
// Takes ten-thousandths, not whole units: 100.5 is written M(1005000) and 0.3 is M(3000). Whole
// numbers keep the expected amounts exact.
Value M(std::int64_t tenThousandths) {
    return Value(rt::Money::FromUnits(tenThousandths));
}
// The fixed 64-bit parameter means a plain literal such as I(4) reaches the integer constructor
// without a choice between overloads.
Value I(std::int64_t n) {
    return Value(n);
}
// For results that are floating point, such as casts to float or decimal; amounts that stay money
// are written with M instead.
Value F(double x) {
    return Value(x);
}
Value B(bool b) {
    return Value(b);
}
Value T(const char* s) {
    return Value(s);
}
// A default-constructed Value is the null the cases expect from SQL NULL.
const Value kNull;

// One statement and the value wanted in the first column of its single row; expectAll runs lists
// of these.
struct Case {
    std::string sql;
    Value want;
};

// The admissions the cases read: two patients (one with an apostrophe, one with an ñ), an in-patient
// still confined and one discharged, their claim headers, bills, payments and doctors.
class Constructs : public ::testing::Test {
protected:
    // A new in-memory database is made and seeded for each test, so a test may update or delete
    // what it likes without disturbing the others. A seed statement that fails throws, and the
    // test fails before its body starts.
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        for (const auto& s : seed())
            c->Execute(s);
    }

    // The rows go through the ordinary statement path, so seeding already exercises it: dates with
    // and without a time or AM/PM, a bit given as 0 and as '1', money given as a number and as a
    // quoted text, and '' for a number of days.
    static std::vector<std::string> seed() {
        const std::string obrien = "O'BRIEN";
        // Many expected values are derived from these rows. The three bills add up to 1500.25 +
        // 300 - 50.5 = 1749.75, the two fees to 1500.5 and the two payments to 0.3. Patient
        // 24000098 stays from 10 February 10:15 to 14 February 15:00, four days, while 24000123
        // has no discharge date. Revenue codes 'LB' and 'lb' differ in case on purpose of the
        // grouping tests. Change a value here and the totals below must follow.
        return {
            "Insert into Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) values "
            "('000101', " +
                Quote(obrien) + ", 'JOHN PAUL', NULL, '01/02/1980')",
            "Insert into Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) values "
            "('000102', " +
                Quote("PEÑARANDA") + ", 'MA. LOURDES', 'SANTOS', '6/30/1975')",
            "Insert into Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, IsHemodialysis) "
            "values "
            "('24000123', '000101', '03/05/2024 08:30:00', NULL, 'W-101', 0)",
            "Insert into Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, IsHemodialysis) "
            "values "
            "('24000098', '000102', '02/10/2024 10:15:00 AM', '02/14/2024 03:00:00 PM', 'P-2', '1')",
            "Insert into Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) values ('O24-7', '000102', "
            "'02/10/2024 10:15:00 AM')",
            "Insert into Medicare..tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, isFiled, "
            "TransmittalNum, TransDate, TotalRefunded, MemberType, FirstICDRVS) values ('24000123', "
            "'000101', "
            "'03/05/2024 08:30:00', NULL, '', NULL, NULL, NULL, NULL, 'S', 'J18.9')",
            "Insert into Medicare..tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, isFiled, "
            "TransmittalNum, TransDate, TotalRefunded, MemberType, FirstICDRVS) values ('24000098', "
            "'000102', "
            "'02/10/2024 10:15:00 AM', '02/14/2024 15:00:00', '4', 1, 'T-0042', '02/29/2024 15:00', '100.5', "
            "'G', "
            "'44950')",
            "Insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate) values "
            "('24000098', 'MD', 'D001', 1500.25, '02/11/2024')",
            "Insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate) values "
            "('24000098', 'LB', '0101', '300', '02/12/2024')",
            "Insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate) values "
            "('24000098', 'lb', '0102', -50.5, '02/12/2024')",
            "Insert into Medicare..tbMedDoctors (IDNum, DocCode, ActualPF, Payment, DatePaid) values "
            "('24000098', 'D001', 1000, '0.1', '03/01/2024')",
            "Insert into Medicare..tbMedDoctors (IDNum, DocCode, ActualPF, Payment, DatePaid) values "
            "('24000098', 'D002', 500.5, '0.2', NULL)",
            "Insert into Build_File..tbcoDoctor (DoctorID, LastName, FirstName, PhilHealthNum, "
            "PHICExpireDate) "
            "values ('D001', 'DELA CRUZ', 'JUAN', '1234-5678', '12/31/2025')",
            "Insert into Build_File..tbcoDoctor (DoctorID, LastName, FirstName, PhilHealthNum, "
            "PHICExpireDate) "
            "values ('D002', 'Santos', 'ANA', '   ', '  /  /    ')",
        };
    }

    db::Recordset open(const std::string& sql) { return c->Open(sql); }

    // The first column of the only row.
    Value one(const std::string& sql) {
        // A wrong number of rows is reported but does not stop the test. With no row a null Value
        // is returned, so a case that wants null would still compare equal; it is the count check
        // that makes it fail.
        auto rs = c->Open(sql);
        EXPECT_EQ(rs.RecordCount(), 1) << sql;
        return rs.IsEOF() ? Value() : rs.Fields(0);
    }

    // Counts the rows of the result. A statement that selects count(*) gives one row whatever the
    // number is, so such statements are read through one() instead.
    long count(const std::string& sql) { return c->Open(sql).RecordCount(); }

    // Runs the cases one after another and reports them separately. The trace names the statement
    // in any failure raised inside the loop body.
    void expectAll(const std::vector<Case>& cases) {
        for (const auto& k : cases) {
            SCOPED_TRACE(k.sql);
            // Caught inside the loop so that a statement the engine rejects fails its own case and
            // the rest still run.
            try {
                EXPECT_TRUE(Same(one(k.sql), k.want));
            } catch (const db::Error& e) {
                ADD_FAILURE() << "db::Error: " << e.what();
            }
        }
    }

    std::unique_ptr<db::Connection> c;
};

// ---- object names ------------------------------------------------------------------------------------

TEST_F(Constructs, ObjectNamesResolveInEveryFormTheProgramWrites) {
    // The forms cover database..table, database.dbo.table, dbo.table and the bare name, in mixed
    // case, for tables as well as functions. They read known seeded rows, so a name resolved to
    // the wrong table would show up as an error or a different value.
    expectAll({
        {"Select LastName from patient_data..tbMaster where HospNum = '000102'", T("PEÑARANDA")},
        {"Select LastName from PATIENT_DATA..TBMASTER where hospnum = '000102'", T("PEÑARANDA")},
        {"Select LastName from Patient_data..tbmaster where HOSPNUM = '000102'", T("PEÑARANDA")},
        {"Select isFiled from Medicare.dbo.tbMedPatient where IDNum = '24000098'", B(true)},
        {"Select isFiled from dbo.tbMedPatient where IDNUm = '24000098'", B(true)},
        {"Select isFiled from tbMedPatient where IDnum = '24000098'", B(true)},
        {"Select isFiled from MEDICARE..tbMedpatient where idnum = '24000098'", B(true)},
        // tbMaster named without a database is the patients' master file
        {"Select LastName + ', ' + FirstName + ' ' + Middlename  as PatientName From tbMaster Where HospNum "
         "= "
         "'000102'",
         T("PEÑARANDA, MA. LOURDES SANTOS")},
        {"Select Medicare.dbo.funcGetFullName('24000098') as PatientName",
         T("PEÑARANDA, MA. LOURDES SANTOS")},
        {"Select dbo.Fn_GetRoomClass('24000098') As RoomClass", T("P-2")},
        {"Select Patient_Data.dbo.fn_GetDrName ('D001') as Doctor", T("DELA CRUZ, JUAN")},
    });
}

TEST_F(Constructs, TableNameWithASplicedSuffix) {
    // The loop covers the plain table and one whose name carries a date-like suffix; the suffix is
    // joined on before the statement is sent, so the whole name must be read as one identifier.
    for (std::string suffix : {"", "_2_14_2024"}) {
        // The opening parenthesis follows the name with no blank between. The package text repeats
        // the suffix, so that a row written to or read from the other table would not match.
        c->Execute("insert into medicare..tbmedpackage_New" + suffix +
                   "(PackageID,Code,Package,PF,Amount,Status,isACR) values(7,'J18.9'," +
                   Quote("PNEUMONIA" + suffix) + ", '4500', '15000', 1, 1)");
        // The flag was inserted as the number 1 and is looked up as the text '1'.
        EXPECT_TRUE(Same(one("select Package from medicare..tbmedpackage_New" + suffix +
                             " Where Status = 1 and isACR = '1'"),
                         Value("PNEUMONIA" + suffix)));
    }
}

TEST_F(Constructs, ProcedureCallsResolveByNameWithoutRegardToCase) {
    // The seed writes no hospital row, so the insert after this update supplies the single row
    // that the calls below must return.
    c->Execute("Update Medicare..tbMedHospital set isAllowCashMeds = 1");
    c->Execute("Insert into Medicare..tbMedHospital (HospitalName, isAllowCashMeds) values ('DEMO', 1)");
    // A procedure is called by its name alone, without EXEC. The forms differ in qualification and
    // case, and the last one ends in blanks that must not become part of the name.
    for (const char* call :
         {"Medicare..Medic_ValidateHospitalInfo", "Medicare.dbo.Medic_ValidateHospitalInfo",
          "Medic_ValidateHospitalInfo", "MEDICARE..MEDIC_VALIDATEHOSPITALINFO",
          "medicare..medic_validatehospitalinfo  "}) {
        SCOPED_TRACE(call);
        auto rs = c->Execute(call);
        // A fatal check, since the field reads after it need a row; a failure here ends the test,
        // not just this round of the loop.
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_TRUE(Same(rs.Fields("isallowcashmeds"), B(true)));
        EXPECT_EQ(rs.Fields("IsAllowCashMeds").Text(), "True");
    }
}

// ---- TOP ---------------------------------------------------------------------------------------------

TEST_F(Constructs, TopLimitsTheRowsAfterOrderingAndGrouping) {
    // Three of the four dates are on or before 02/29/2024, the latest of them 01/01/2024. Were the
    // limit taken before the descending sort, the first row found could be 2020 or 2023.
    for (const char* applied : {"01/01/2020", "06/30/2023", "01/01/2024", "03/01/2025"})
        c->Execute(
            std::string("Insert into Medicare..tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard) "
                        "values ('P', 'A', '") +
            applied + "', 100)");
    // the newest rate applied on or before a day: TOP 1 after GROUP BY and ORDER BY ... DESC
    EXPECT_TRUE(Same(one("Select top 1 ApplieDDate From Medicare..tbMedNewRates Where AppliedDate <= "
                         "'02/29/2024'Group By AppliedDate Order By AppliedDate Desc"),
                     D(2024, 1, 1)));
    // A limit above the number of rows is no error; all four come back.
    EXPECT_EQ(count("select top 200 AppliedDate from medicare..tbMedNewRates"), 4);
    EXPECT_EQ(count("select TOP 2 AppliedDate from medicare..tbMedNewRates order by AppliedDate"), 2);
    // TOP also has to hold inside a subquery used as a value, where the ascending order makes 2020
    // the first.
    EXPECT_TRUE(
        Same(one("Select (Select top 1 AppliedDate from Medicare..tbMedNewRates order by AppliedDate) "
                 "as First"),
             D(2020, 1, 1)));
    // Two patients are seeded, so a limit lost in front of the star would give 2.
    EXPECT_EQ(count("Select Top 1 * From Patient_Data..tbPatient"), 1);
}

// ---- functions ---------------------------------------------------------------------------------------

TEST_F(Constructs, IsnullHasTheTypeOfItsFirstArgument) {
    // The two suffixes choose the admission: 24000123 has nulls in the claim columns, so the
    // replacement is used, and 24000098 has values, so the column's own is.
    const std::string p123 = " from Medicare..tbMedPatient where IDNum = '24000123'";
    const std::string p098 = " from Medicare..tbMedPatient where IDNum = '24000098'";
    // The replacement is converted to the type of the first argument. So '' becomes 01/01/1900 for
    // a date and 0 for money or an integer, '1' becomes true for a bit, and the number 0 becomes
    // the text "0" for a text column. Where the first argument has a value the replacement plays
    // no part, but the kind must still be right: 100.5 comes back as M(1005000), not as a
    // floating-point number.
    expectAll({
        // a null date read through isnull(d, '') is 01/01/1900, the claim tables' empty date
        {"Select isnull(DcrDate,'') DcrDate" + p123, D(1900, 1, 1)},
        {"Select Isnull(DcrDate,'01/01/1900')DcrDate" + p123, D(1900, 1, 1)},
        {"Select isnull(DcrDate,'')" + p098, D(2024, 2, 14, 15)},
        {"Select isnull(isFiled,0) isFiled" + p123, B(false)},
        {"Select isnull(isFiled,'1') isFiled" + p123, B(true)},
        {"Select isnull(isFiled,0) isFiled" + p098, B(true)},
        {"Select isnull(TotalRefunded,0) TotalRefunded" + p123, M(0)},
        {"Select isnull(TotalRefunded,0) TotalRefunded" + p098, M(1005000)},
        {"Select isnull(PatientDays,'30') PatientDays" + p098, I(4)},
        {"Select isnull(TransmittalNum,'') TransmittalNum" + p123, T("")},
        {"Select isnull(TotalRefunded,'') TotalRefunded" + p123, M(0)},
        {"Select isnull(TransBatch,'') TransBatch" + p123, I(0)},
        {"Select isnull(TransmittalNum,0) TransmittalNum" + p123, T("0")},
        {"Select isnull(TransmittalNum,'NONE') TransmittalNum" + p098, T("T-0042")},
        {"Select ISNULL(TransDate, getdate()) TransDate" + p098, D(2024, 2, 29, 15)},
        // over a literal, and over a sum of nothing
        {"Select isnull('R-77',0) as ReportID", T("R-77")},
        {"Select isnull(SUM(isnull(Payment,0)), 0) Payment from Medicare..tbMedDoctors where IDNum = "
         "'24000098'",
         M(3000)},
        {"Select IsNull( (Select Cast(Sum(IsNull(Amount,0)) as money)From Billing..tbBillDailyBill where "
         "IDNum = "
         "'none'),0) [Amount]",
         M(0)},
        {"Select min(isnull(DcrDate,getdate())) Discharged" + p098, D(2024, 2, 14, 15)},
    });
    // a literal compared with a number column through isnull
    c->Execute("Insert into Medicare..tbMedType (Code, Name) values (3, 'SPONSORED')");
    // Here isnull yields the text '3', from its first argument, and the code column holds the
    // number 3. They must still meet as numbers for the row to be found.
    EXPECT_TRUE(
        Same(one("select [Name] as Membership from tbmedtype where code = isnull('3',0)"), T("SPONSORED")));
}

TEST_F(Constructs, GetdateIsTheLocalClockAsADate) {
    // The clock is read on both sides of the query, and the answer must fall between the two
    // readings. The second of slack on each side lets a value cut to whole seconds pass.
    auto before = rt::DateTime::Now();
    Value now = one("Select getdate() as ServerDate");
    auto after = rt::DateTime::Now();
    // Fatal, because the next lines dereference the date; Show names the kind that came back
    // instead.
    ASSERT_TRUE(now.AsDate()) << Show(now);
    EXPECT_GE(now.AsDate()->Milliseconds() + 1000, before.Milliseconds());
    EXPECT_LE(now.AsDate()->Milliseconds(), after.Milliseconds() + 1000);

    // An insert without a column list, with getDate() among its values: the clock has to be taken
    // when the row is written and stored as a date, not as the text of the call.
    c->Execute("Insert into Medicare..tbMedLogs values('CLERK', " +
               Quote("Data Entry/CF2: Save 24000098 Data") + ", getDate()  ,'24000098')");
    Value logged = one("Select loginperiod from Medicare..tbMedLogs where idnum = '24000098'");
    ASSERT_TRUE(logged.AsDate()) << Show(logged);
    EXPECT_LE(logged.AsDate()->Milliseconds(), rt::DateTime::Now().Milliseconds() + 1000);

    // one row per row of the table, each the clock
    EXPECT_EQ(one("Select Getdate() as AdmDate from Medicare..tbMedPatient where IDNum = '24000098'").kind(),
              Value::Kind::Date);
    auto today = rt::DateTime::Now();
    // Style 101 is mm/dd/yyyy, ten characters, so the buffer has room for them and the terminator.
    char mdy[16];
    std::snprintf(mdy, sizeof mdy, "%02d/%02d/%04d", today.Month(), today.Day(), today.Year());
    EXPECT_TRUE(Same(one("Select convert(varchar(10), getdate(), 101) as Today"), Value(std::string(mdy))));
    // days since the discharge, counted in midnights
    Value days =
        one("Select datediff(day,max(B.DcrDate), max(GETDATE())) DaysDiffer from Medicare..tbMedPatient B "
            "where B.IDNum = '24000098'");
    ASSERT_TRUE(days.AsInteger()) << Show(days);
    // The expected number is worked out apart from the database: both ends are taken at midnight
    // and the milliseconds between them divided by the 86400000 of a day. The discharge at 15:00
    // therefore counts from the start of 14 February, and any hour of 16 February 2024 would give
    // 2.
    EXPECT_EQ(*days.AsInteger(), (rt::DateTime::Now().DatePart().Milliseconds() -
                                  rt::DateTime::FromParts(2024, 2, 14).Milliseconds()) /
                                     86400000);
}

TEST_F(Constructs, ConvertAndCastGiveSqlServersValues) {
    // The text holds both a comma and an apostrophe, so the reads below also show that converting
    // to varchar leaves them alone.
    c->Execute("Update Medicare..tbMedDoctors set ServicePerformed = " + Quote("Appendectomy, O'Hara") +
               " where DocCode = 'D001'");
    // The package numbers are the texts '9' and '10'. As text '9' is the larger, as an integer 10
    // is, so the max and the ordering below show whether the cast took effect.
    c->Execute(
        "Insert into Medicare..tbMedPackage_New (PackageID, Code, Package, Amount, PF) values ('9', 'A09', "
        "'DIARRHEA', 6000, 1500)");
    c->Execute(
        "Insert into Medicare..tbMedPackage_New (PackageID, Code, Package, Amount, PF) values ('10', 'J18', "
        "'PNEUMONIA', 15000, 4500.5)");
    // Ends right after the equals sign; the cases append the quoted admission number.
    const std::string pd = " from patient_data..tbpatient where IDNum = ";
    // Converting a null date gives null, and it takes the isnull around it to make that ''. A cast
    // to decimal(12,2) rounds, 1234.5678 to 1234.57, and comes back as a floating-point value,
    // while a cast to money stays money: the fees 1000 + 500.5 give M(15005000).
    expectAll({
        {"Select isnull(Convert(Varchar(10), AdmDate, 101),'') AdmDate" + pd + "'24000098'", T("02/10/2024")},
        {"Select isnull(Convert(Varchar(10), DcrDate, 101),'') DcrDate" + pd + "'24000123'", T("")},
        {"Select Convert(Varchar(10), DcrDate, 101) DcrDate" + pd + "'24000123'", kNull},
        // a text column: the style means nothing, the first ten characters come back
        {"Select convert(varchar(10),PHICExpireDate, 101) from Build_File..tbcoDoctor where DoctorID = "
         "'D001'",
         T("12/31/2025")},
        {"Select convert(varchar(5000), A.ServicePerformed) from Medicare..tbMedDoctors A where DocCode = "
         "'D001'",
         T("Appendectomy, O'Hara")},
        {"Select Cast(isnull(ServicePerformed,'') As Varchar(250)) from Medicare..tbMedDoctors where DocCode "
         "= "
         "'D002'",
         T("")},
        {"Select cast(ActualPF as float) from Medicare..tbMedDoctors where DocCode = 'D002'", F(500.5)},
        {"Select Cast(Sum(IsNull(ActualPF,0)) as money) [PF] From tbMedDoctors where IDNum = '24000098'",
         M(15005000)},
        {"select max(cast(PackageID as int)) PackageID from medicare..tbmedpackage_New", I(10)},
        {"select max(cast(PackageID as int))+1 PackageID from medicare..tbmedpackage_New", I(11)},
        {"select cast(PF as decimal(12,2)) from medicare..tbmedpackage_New where Code = 'J18'", F(4500.5)},
        {"select cast(1234.5678 as decimal(12,2)) as Claim", F(1234.57)},
        // money as text: two decimals, as SQL Server writes it
        {"select cast(Amount as varchar(30)) from medicare..tbmedpackage_New where Code = 'A09'",
         T("6000.00")},
        {"select cast(PF as varchar) from medicare..tbmedpackage_New where Code = 'J18'", T("4500.50")},
        {"select convert(varchar(20), PF) from medicare..tbmedpackage_New where Code = 'J18'", T("4500.50")},
        {"select cast(cast(10 as money) as varchar(10)) as Amount", T("10.00")},
    });
    // Max of the mm/dd/yyyy texts is the largest text, not the latest date
    c->Execute("Update Billing..tbBillDailyBill set TransDate = '12/01/2023' where ItemID = '0102'");
    // The texts are now '02/11/2024', '02/12/2024' and '12/01/2023'. The last is the largest as
    // text though it is the earliest day, so a maximum taken over dates would answer differently.
    EXPECT_TRUE(
        Same(one("Select Max(Convert(Varchar(10),TransDate, 101)) TransDate from Billing..tbBillDailyBill "
                 "where IDNum = '24000098'"),
             T("12/01/2023")));
    // numeric order of texts holding numbers
    auto rs = open("select PackageID from medicare..tbmedpackage_New order by cast(packageid as int)");
    ASSERT_EQ(rs.RecordCount(), 2);
    // Ordered as text, '10' would have come first.
    EXPECT_EQ(rs.Fields(0).Text(), "9");
}

TEST_F(Constructs, DateFunctionsReadColumnsAndLiterals) {
    // DateDiff by day counts the midnights crossed, not the hours: 23:00 to 01:00 is two hours but
    // gives 1. A null date makes the result null unless isnull turns it into 1900 first. In the
    // last case the admissions lie 81 and 57 days before 05/01/2024, so both count, and the
    // operator is written "< =" with a blank inside that must still be read as one.
    expectAll({
        {"Select datediff(day, AdmDate, DcrDate) from Patient_Data..tbPatient where IDNum = '24000098'",
         I(4)},
        {"Select DateDiff(day, '03/01/2024 23:00', '03/02/2024 01:00') as Days", I(1)},
        {"Select Year(AdmDate) from Patient_Data..tbPatient where IDNum = '24000098'", I(2024)},
        {"Select Month(AdmDate) from Patient_Data..tbPatient where IDNum = '24000098'", I(2)},
        {"Select Year('03/05/2024') as Y", I(2024)},
        {"Select Month('03/05/2024') as M", I(3)},
        {"Select Year(isnull(DcrDate,'')) from Medicare..tbMedPatient where IDNum = '24000123'", I(1900)},
        {"Select Year(DcrDate) from Medicare..tbMedPatient where IDNum = '24000123'", kNull},
        {"Select datediff(day, AdmDate, DcrDate) from Medicare..tbMedPatient where IDNum = '24000123'",
         kNull},
        {"Select count(*) from Patient_Data..tbPatient where Year(AdmDate) = Year('02/29/2024') and "
         "Month(AdmDate) = Month('02/01/2024')",
         I(1)},
        {"Select count(*) from Medicare..tbMedPatient where DateDiff(day, AdmDate, '05/01/2024') < = 90",
         I(2)},
    });
}

TEST_F(Constructs, AggregatesKeepTheTypesOfWhatTheyAdd) {
    const std::string bill = " from Billing..tbBillDailyBill where IDNum = '24000098'";
    // The bills sum to 1749.75, which must come back as money and not as a float. The largest
    // first code is 'J18.9' because texts are compared and a digit sorts before a letter, so
    // '44950' is lower. The latest discharge ignores the patient who has none.
    expectAll({
        {"select sum(Amount) Amount" + bill, M(17497500)},
        {"select sum(isnull(Amount,0)) Amount" + bill, M(17497500)},
        {"select max(Amount) Amount" + bill, M(15002500)},
        {"select min(TransDate)" + bill, D(2024, 2, 11)},
        {"SELECT COUNT(ItemID) [Total]" + bill, I(3)},
        {"select abs(isnull(amount,0)) Amount from billing..tbbilldailybill where ItemID = '0102'",
         M(505000)},
        {"select round(1500.256, 2) as R", F(1500.26)},
        {"select round(cast(Amount as float), 0) from billing..tbbilldailybill where ItemID = 'D001'",
         F(1500)},
        {"Select MAX(FirstICDRVS)FirstICDRVS from Medicare..tbMedPatient", T("J18.9")},
        {"Select max(DcrDate) from Medicare..tbMedPatient", D(2024, 2, 14, 15)},
        // money sums exactly: 0.1 + 0.2
        {"Select sum(Payment) from Medicare..tbMedDoctors", M(3000)},
    });
}

TEST_F(Constructs, TextFunctions) {
    // LEFT and RIGHT count characters, so the Ñ, two bytes in UTF-8, is one of the three in 'PEÑ'.
    // The left twelve of the padded range are two blanks and '03/05/2024'; the right twelve are
    // '03/09/2024' and two blanks; the trims then leave the ten characters of the date. UPPER has
    // to turn ñ into Ñ as well.
    expectAll({
        {"Select LEFT(MiddleName,1) from Patient_Data..tbMaster where HospNum = '000102'", T("S")},
        {"Select left(LastName, 3) from Patient_Data..tbMaster where HospNum = '000102'", T("PEÑ")},
        {"Select right(LastName, 4) from Patient_Data..tbMaster where HospNum = '000102'", T("ANDA")},
        {"Select rtrim(ltrim(left('  03/05/2024 - 03/09/2024', 12))) Admitted", T("03/05/2024")},
        {"Select ltrim(rtrim(right('03/05/2024 - 03/09/2024  ', 12))) Discharged", T("03/09/2024")},
        {"Select upper(FirstName) from Patient_Data..tbMaster where HospNum = '000102'", T("MA. LOURDES")},
        {"Select upper('peñaranda') as U", T("PEÑARANDA")},
        {"select count(*) from Build_File..tbcoDoctor where replace(PhilHealthNum,'-','') = '12345678'",
         I(1)},
        {"Select LastName from Patient_Data..tbMaster where LEFT(LastName, 2) = 'o'''", T("O'BRIEN")},
    });
}

// ---- expressions -------------------------------------------------------------------------------------

TEST_F(Constructs, PlusJoinsTextsAndAddsNumbers) {
    // The employee's last name carries an apostrophe, so the joined name below shows that it
    // survives both storing and concatenation.
    c->Execute("Insert into Password..tbPasswordMaster (EmployeeID, LastName, FirstName) values ('E1', " +
               Quote("D'ANGELO") + ", 'MARK')");
    // The first four amounts feed the sums below, 1000 + 250.5 = 1250.5, and the last two give
    // 9000 + 4500.5 = 13500.5. The second of these is written as a quoted text, which the money
    // column has to convert before anything is added.
    c->Execute(
        "Insert into Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, CountPrinting, "
        "FirstICDRVSAmount, SecondICDRVSAmount) values ('24000098', 1000, 250.5, 0, 0, NULL, 9000, "
        "'4500.5')");
    c->Execute("insert into medicare..tbmedpackage_New(PackageID,Code,Package,PF,Amount) "
               "values(1,'J18','PNEUMONIA', "
               "'4500', 15000)");
    c->Execute("Update Medicare..tbMedActual set CountPrinting = IsNull(CountPrinting,0) + 1 where IDNum = "
               "'24000098'");
    // Run a second time on purpose: the first round starts from null, 0 + 1 = 1, and this one from
    // the stored value, 1 + 1 = 2.
    c->Execute("Update Medicare..tbMedActual set CountPrinting = IsNull(CountPrinting,0) + 1 where IDNum = "
               "'24000098'");
    // The types of the operands decide what + means: two texts are joined, and a number on either
    // side makes it an addition, so '5' + 5 is 10 and not '55'. Amount less PF is 15000 - 4500 =
    // 10500 although PF was written quoted. Money divided by a whole number stays money: 250.5 /
    // 100 = 2.505, or 25050 ten-thousandths, with no cut to two decimals.
    expectAll({
        {"select isnull(LastName,'') + ' , ' +  isnull(FirstName,'') as EmployeeName from "
         "Password..tbpasswordmaster "
         "where EmployeeID = 'E1'",
         T("D'ANGELO , MARK")},
        {"Select CountPrinting from Medicare..tbMedActual", I(2)},
        {"Select isnull(firstICDrvsAmount,0) + Isnull(SecondICDRVSAmount,0) as Amount from "
         "Medicare..tbMedActual",
         M(135005000)},
        {"select (Amount - PF) HCIAmount from medicare..tbmedpackage_New where Code = 'J18'", M(105000000)},
        {"Select count(*) from Medicare..tbMedActual c where cast((c.MedRoomBoard + c.MedDrug + c.MedOthers "
         "+ "
         "c.MedOR) as money) > 0",
         I(1)},
        {"Select MedRoomBoard + MedDrug from Medicare..tbMedActual", M(12505000)},
        // a quoted number and a number add, as SQL Server's precedence says
        {"Select '5' + 5 as N", I(10)},
        {"Select 'A' + '-' + 'B' as N", T("A-B")},
        // NULL joined to a text is NULL
        {"Select LastName + ', ' + FirstName + ' ' + Middlename as PatientName From tbMaster Where HospNum = "
         "'000101'",
         kNull},
        // real division: a float percentage of a money amount, and an int over a decimal literal
        {"select cast(isnull(MedRoomBoard, 0) * (isnull(50, 0) / 100.0) AS float) from Medicare..tbMedActual",
         F(500)},
        {"select isnull(MedDrug,0) / 100 from Medicare..tbMedActual", M(25050)},
    });
    // Here the text is joined by the statement itself inside the VALUES list, not by the caller,
    // so an expression must be accepted where a plain value usually stands.
    c->Execute("Insert into Medicare..tbMedLogs (userid, remarks, loginperiod, idnum) values ('CLERK', 'Data "
               "Entry/CF2: Save ' + " +
               Quote("24000098") + " + ' Data', getDate(), " + Quote("24000098") + ")");
    EXPECT_TRUE(Same(one("Select remarks from Medicare..tbMedLogs where idnum = '24000098'"),
                     T("Data Entry/CF2: Save 24000098 Data")));
}

TEST_F(Constructs, DivisionIsRealUnlessBothSidesAreWholeNumbers) {
    // The percentage 30 is given as a number and 70 as a quoted text; the cases below read the 30
    // as a column value, not as a literal.
    c->Execute("Insert into Medicare..tbMedPackage_New (PackageID, Code, Amount, PFPercentage, "
               "HCIPercentage) values "
               "('1', 'X', 1000, 30, '70')");
    // 30 / 100 has to be 0.3 because the column is not a whole-number type, although the stored
    // value looks like one. With whole-number division the second case would be 1000 * .5 * 0 = 0
    // rather than 150. Two integer literals do divide whole, so 50 / 100 is 0.
    expectAll({
        {"select isnull(PFPercentage, 0) / 100 from Medicare..tbMedPackage_New", F(0.3)},
        {"select round(cast((isnull(amount, 0) * .5)* (isnull(PFPercentage, 0) / 100) AS float),0) from "
         "Medicare..tbMedPackage_New",
         F(150)},
        {"select 50 / 100 as D", I(0)},
    });
}

TEST_F(Constructs, CaseCompareByTheTypesOfItsOperands) {
    // The two packages differ in the percentage, 100 and 40, so that one takes the WHEN branch and
    // the other the ELSE.
    c->Execute(
        "Insert into Medicare..tbMedPackage_New (PackageID, Code, MedRoomBoard, HCIPercentage) values ('1', "
        "'X', 2000, 100)");
    c->Execute(
        "Insert into Medicare..tbMedPackage_New (PackageID, Code, MedRoomBoard, HCIPercentage) values ('2', "
        "'Y', 2000, 40)");
    // The location is an empty text rather than null, to reach the fallback to the revenue code
    // through the comparison with ''.
    c->Execute(
        "Insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, LocationID) values ('S1', 'KS', "
        "'X1', '')");
    // A missing transmittal date becomes 01/01/1900 through isnull, and WHEN '' means that same
    // date, so the answer is '0'. The percentage column meets the text '100' as a number, giving
    // 2000 * (100 / 100) = 2000. The ELSE 0 is written as an integer but comes back as a float,
    // because the other branch is one and a CASE has a single type.
    expectAll({
        {"Select Case isnull(TransDate,'')  When '' then '0' Else '1' End TransDate from "
         "Medicare..tbMedPatient "
         "where IDNum = '24000123'",
         T("0")},
        {"Select Case isnull(TransDate,'')  When '' then '0' Else '1' End TransDate from "
         "Medicare..tbMedPatient "
         "where IDNum = '24000098'",
         T("1")},
        {"select case HCIPercentage when '100' then  cast(isnull(MedRoomBoard, 0) * (isnull(HCIPercentage, "
         "0) / 100) "
         "AS float) Else 0 end [Hospital] from Medicare..tbMedPackage_New where Code = 'X'",
         F(2000)},
        {"select case HCIPercentage when '100' then  cast(isnull(MedRoomBoard, 0) * (isnull(HCIPercentage, "
         "0) / 100) "
         "AS float) Else 0 end [Hospital] from Medicare..tbMedPackage_New where Code = 'Y'",
         F(0)},
        {"select (case when isnull(LocationID, '') = '' then RevenueID else LocationID end) from "
         "Billing..tbBillDailyBill where IDNum = 'S1'",
         T("KS")},
        {"select count(*) from Billing..tbBillDailyBill where (case when isnull(LocationID, '') = '' then "
         "RevenueID "
         "else LocationID end) = 'ks'",
         I(1)},
    });
}

TEST_F(Constructs, ResultNamesAreTheAliasesAsWritten) {
    // The select list mixes the ways an alias is written: in brackets, in double quotes, after
    // "as" with no blank before it, and bare right after a closing parenthesis. The same column is
    // also selected twice under one name, and the last item has no alias.
    auto rs = open("Select A.IdNum [Adm. #],A.TransmittalNum [Patient Name], isnull(A.TotalRefunded,0)[RA], "
                   "isnull(A.PatientDays, 0)PatientDays, 'DIRECT'as RoomID, A.FirstICDRVS \"No. PrevMonth\", "
                   "A.MemberType MemberType, A.MemberType MemberType, '' from Medicare..tbMedPatient A where "
                   "A.IDNum = '24000098'");
    ASSERT_EQ(rs.RecordCount(), 1);
    std::vector<std::string> names = {"Adm. #", "Patient Name",  "RA",         "PatientDays",
                                      "RoomID", "No. PrevMonth", "MemberType", "MemberType"};
    // The repeated name is neither merged nor renamed, so there are nine columns for the eight
    // names listed.
    ASSERT_EQ(rs.FieldCount(), 9);
    // Stops before the ninth column: it was given no name, so only its value is checked, by index.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rs.FieldName(i), names[i]);
    EXPECT_TRUE(Same(rs.Fields("adm. #"), T("24000098")));
    EXPECT_TRUE(Same(rs.Fields("ra"), M(1005000)));
    EXPECT_TRUE(Same(rs.Fields("roomid"), T("DIRECT")));
    EXPECT_TRUE(Same(rs.Fields(8), T("")));
    // An unknown name is an error even while the recordset stands on a row.
    EXPECT_THROW(rs.Fields("NoSuchColumn"), db::Error);
}

TEST_F(Constructs, QuotedNumbersCompareWithNumberColumns) {
    // Two bands that do not overlap, 1 to 30 at 80 and 31 to 80 at 120.5, so a number picks one
    // rate.
    c->Execute("Insert into Medicare..tbMedORRates (Type, FromRUV, ToRUV, RUVRate) values ('S', 1, 30, 80)");
    c->Execute(
        "Insert into Medicare..tbMedORRates (Type, FromRUV, ToRUV, RUVRate) values ('S', 31, 80, 120.5)");
    // The order number is written once quoted and once bare; both have to land as numbers for the
    // lookup by '2' to find the second payment.
    c->Execute(
        "Insert into Medicare..tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount) values ('24000098', '1', "
        "'OR-1', '1000')");
    c->Execute(
        "Insert into Medicare..tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount) values ('24000098', 2, "
        "'OR-2', 500)");
    c->Execute("Insert into Medicare..tbMedType (Code, Name) values (3, 'SPONSORED')");
    // A quoted number beside a number column is compared as a number. ' 35', blank included, falls
    // in the band 31 to 80, and '30' is the included upper end of the first band. For Amount >
    // '600' the payment of 1000 qualifies and 500 does not; compared as text, '1000' would sort
    // below '600' and be missed. The words 'True' and 'false' are accepted for a bit in the same
    // way.
    expectAll({
        {"Select RUVRate [RUVRate] From Medicare..tbMedORRates Where Type = 's' and ' 35' between FromRUV "
         "and ToRUV",
         M(1205000)},
        {"Select RUVRate [RUVRate] From Medicare..tbMedORRates Where Type = 'S' and '30' between FromRUV and "
         "ToRUV",
         M(800000)},
        {"Select ORNumber from Medicare..tbMedPayment where IdNum = '24000098' and PaymentOrder = '2'",
         T("OR-2")},
        {"select [Name] as Membership from tbmedtype where code = 3", T("SPONSORED")},
        {"select [Name] as Membership from tbmedtype where code = '3'", T("SPONSORED")},
        {"Select count(*) from Patient_Data..tbPatient where IsHemodialysis =  '1'", I(1)},
        {"Select count(*) from Patient_Data..tbPatient where IsHemodialysis = 1", I(1)},
        {"Select count(*) from Patient_Data..tbPatient where isnull(IsHemodialysis,0) = '1'", I(1)},
        {"Select count(*) from Medicare..tbMedPatient where isnull(isFiled,0) = 0", I(1)},
        {"Select count(*) from Medicare..tbMedPatient where not isnull(TransmittalNum,'') = ''", I(1)},
        // a date through isnull meets '' as the empty date
        {"Select count(*) from Medicare..tbMedPatient where isnull(DcrDate,'') = ''", I(1)},
        {"Select count(*) from Medicare..tbMedPatient where isnull(DcrDate,'') <> '01/01/1900'", I(1)},
        {"Select count(*) from Medicare..tbMedPatient where isFiled = 'True'", I(1)},
        {"Select count(*) from Medicare..tbMedPatient where isFiled = 'false'", I(0)},
        {"Select sum(Amount) from Medicare..tbMedPayment where Amount > '600'", M(10000000)},
    });
}

// ---- dates -------------------------------------------------------------------------------------------

TEST_F(Constructs, DateTextsInEveryFormTheProgramWritesLandAsDates) {
    // Pairs of the text as sent and the instant it must become. The month may have one digit or
    // two, .99 seconds is 990 milliseconds, 12:00:00 AM is midnight, blanks at either end are
    // ignored, and an empty text is 01/01/1900.
    const std::vector<std::pair<std::string, Value>> forms = {
        {"03/05/2024", D(2024, 3, 5)},
        {"6/30/2016", D(2016, 6, 30)},
        {"03/05/2024 23:59:59.99", D(2024, 3, 5, 23, 59, 59, 990)},
        {"03/05/2024 08:30:00", D(2024, 3, 5, 8, 30)},
        {"3/5/2024 2:15 PM", D(2024, 3, 5, 14, 15)},
        {"03/05/2024 02:15:30 PM", D(2024, 3, 5, 14, 15, 30)},
        {"03/05/2024 12:00:00 AM", D(2024, 3, 5)},
        {" 03/05/2024", D(2024, 3, 5)},
        {"03/05/2024 ", D(2024, 3, 5)},
        {"", D(1900, 1, 1)},
        {"01/01/1900", D(1900, 1, 1)},
    };
    // Each text goes in by an UPDATE and by an INSERT without a column list, as the two could
    // convert differently, and is read back after both.
    for (const auto& [text, want] : forms) {
        SCOPED_TRACE("'" + text + "'");
        c->Execute("Update Medicare..tbMedPatient set RTHDate = " + Quote(text) +
                   " where IDNum = '24000123'");
        EXPECT_TRUE(Same(one("Select RTHDate from Medicare..tbMedPatient where IDNum = '24000123'"), want));
        // The same text used in a comparison has to convert the same way it did when stored, so
        // the row is found by what was written. The other claim's date is null and never matches.
        EXPECT_EQ(count("Select IDNum from Medicare..tbMedPatient where RTHDate = " + Quote(text)), 1);
        c->Execute("Insert into Medicare..tbMedSOA values('RA', 10, '24000123', 'X', " + Quote(text) +
                   ", '', 'CLERK')");
        EXPECT_TRUE(Same(one("Select TransDate from Medicare..tbMedSOA where IDNum = '24000123'"), want));
        // Clears the inserted row, since the next round reads it back with one(), which expects a
        // single row.
        c->Execute("delete from medicare..tbmedsoa where idnum = '24000123'");
    }
    // A month 13 and a day 45 must be refused, not stored as text or rolled over into another
    // date.
    EXPECT_THROW(
        c->Execute("Update Medicare..tbMedPatient set RTHDate = '13/45/2024' where IDNum = '24000123'"),
        db::Error);
}

TEST_F(Constructs, DateComparisonsAreChronologicalNotTextual) {
    // The moments are chosen so that text order goes wrong: as mm/dd/yyyy text, '12/31/2023' would
    // sort after all the 2024 entries. The remarks keep the original text beside the converted
    // date.
    for (const char* d :
         {"12/31/2023", "02/01/2024", "02/29/2024 15:00", "02/29/2024 23:59:59.990", "03/01/2024"})
        c->Execute(
            std::string(
                "Insert into Medicare..tbMedLogs (userid, remarks, loginperiod, idnum) values ('U', '") +
            d + "', '" + d + "', 'L')");
    // The marker 'L' limits the counts to the five rows written here.
    const std::string logs = "Select count(*) from Medicare..tbMedLogs where idnum = 'L' and ";
    // BETWEEN includes both ends, so an upper bound of 23:59:59.99 still takes in the entry at
    // exactly that moment, three in all with 02/01 and 02/29 15:00. An upper bound of '02/29/2024'
    // alone means midnight, so the two entries later that day fall outside and the count is 0. The
    // bound joined together from two texts has to be turned into a date after the joining.
    expectAll({
        {logs + "loginperiod <= '02/01/2024'", I(2)},
        {logs + "loginperiod between '02/01/2024' and '02/29/2024 23:59:59.99'", I(3)},
        {logs + "loginperiod BetWeen '02/01/2024' And '02/29/2024' + ' 23:59:59.99'", I(3)},
        {logs + "loginperiod between '02/29/2024' and '02/29/2024'", I(0)},
        {logs + "loginperiod > '12/31/2023'", I(4)},
        {logs + "loginperiod = '02/29/2024 3:00 PM'", I(1)},
        {logs + "loginperiod in ('12/31/2023', '03/01/2024')", I(2)},
        {logs + "loginperiod < getdate()", I(5)},
    });
    // a date kept in a text column is compared as text, untouched
    expectAll({
        {"Select count(*) from Build_File..tbcoDoctor where PHICExpiredate <> '  /  /    '", I(1)},
        {"Select PHICExpireDate from Build_File..tbcoDoctor where DoctorID = 'D001'", T("12/31/2025")},
        {"Select count(*) from Build_File..tbcoDoctor where PHICExpiredate is not null and PhilHealthNum <> "
         "''",
         I(1)},
    });
}

TEST_F(Constructs, DatesReadBackAsDatesThroughExpressions) {
    // The admission with both dates filled in, so that no case here passes through a null.
    const std::string w = " from Patient_Data..tbPatient where IDNum = '24000098'";
    // The engine may not say what type a computed column has, so the date kind has to survive max,
    // isnull, CASE, a derived table, an outer join and UNION ALL. A day count taken inside a
    // derived table stays an integer that can be added to: 4 + 1 = 5.
    expectAll({
        {"Select DcrDate" + w, D(2024, 2, 14, 15)},
        {"Select AdmDate" + w, D(2024, 2, 10, 10, 15)},
        {"Select max(DcrDate)" + w, D(2024, 2, 14, 15)},
        {"Select isnull(AdmDate,'')" + w, D(2024, 2, 10, 10, 15)},
        {"Select B.AdmDate2 from Medicare..tbMedPatient A Left Outer Join (Select AdmDate AdmDate2, HospNum "
         "From "
         "Patient_data..tbpatient Where IDnum = '24000098') B On A.HospNum = B.HospNum where A.IDNum = "
         "'24000098'",
         D(2024, 2, 10, 10, 15)},
        {"Select case when DcrDate is null then AdmDate else DcrDate end" + w, D(2024, 2, 14, 15)},
        {"Select B.LastName + ', ' + B.FirstName from (Select LastName, FirstName from "
         "Patient_Data..tbMaster where "
         "HospNum = '000101') B",
         T("O'BRIEN, JOHN PAUL")},
        {"Select B.Days + 1 from (Select datediff(day, AdmDate, DcrDate) Days from Patient_Data..tbPatient "
         "where "
         "IDNum = '24000098') B",
         I(5)},
        {"Select AdmDate from Patient_Data..tbPatient where IDNum = '24000098' UNION ALL Select AdmDate from "
         "Patient_Data..tbOutPatient where IDNum = 'none'",
         D(2024, 2, 10, 10, 15)},
    });
}

// ---- predicates --------------------------------------------------------------------------------------

TEST_F(Constructs, LikeFollowsSqlServersRules) {
    // The patient numbers are made from the names, so that a single row can be addressed later by
    // its number whatever its last name has become.
    for (const char* name : {"dela Cruz", "Santos", "SANTOS JR", "Peña", "Ab_c", "100%"})
        c->Execute("Insert into Patient_Data..tbMaster (HospNum, LastName) values (" +
                   Quote(std::string("L-") + name) + ", " + Quote(name) + ")");
    // O'BRIEN, PEÑARANDA and the six above
    struct LikeCase {
        // The pattern is passed through Quote, so an apostrophe inside it, as in o'b%, reaches
        // LIKE as one character.
        std::string pattern;
        // Out of the eight last names in the table; a change to the seeded patients or to the list
        // above changes these numbers.
        long matches;
    } cases[] = {
        {"peñ%", 2},                    // PEÑARANDA, Peña: ñ and Ñ are one letter without regard to case
        {"PEÑA", 1},                    // no wildcard: the whole text
        {"o'b%", 1},                    // O'BRIEN
        {"santos%", 2},                 // Santos, SANTOS JR
        {"_antos", 1},                  // one character
        {"%o%", 3},                     // O'BRIEN, Santos, SANTOS JR
        {"[dp]%", 3},                   // dela Cruz, PEÑARANDA, Peña
        {"[a-c]%", 1},                  // Ab_c
        {"[^ps]%", 4},                  // not P or S: O'BRIEN, dela Cruz, Ab_c, 100%
        {"Ab[_]c", 1},                  // a bracketed wildcard is itself
        {"Ab_c", 1},                    // _ matches the underscore too
        {"100[%]", 1},                  // a literal percent
        {"%[%]", 1},    {"Santos ", 0}, // a trailing blank in the pattern counts
        {"", 0},        {"%", 8},       {"[", 0}, // an unclosed bracket matches nothing rather than failing
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pattern);
        // A pattern the engine rejects is reported for that pattern, and the remaining ones are
        // still tried.
        try {
            EXPECT_EQ(
                count("Select LastName from Patient_Data..tbMaster where LastName like " + Quote(k.pattern)),
                k.matches);
        } catch (const db::Error& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // the search box: upper(...) like '{text}' + '%', and NOT LIKE
    EXPECT_EQ(
        count("select M.LastName from Patient_Data..tbMaster M where upper(M.LastName) like 'peñ' + '%' "
              "order by Upper(M.LastName)"),
        2);
    // Eight names less the two that begin with S.
    EXPECT_EQ(count("select LastName from Patient_Data..tbMaster where LastName not like 's%'"), 6);
    // trailing blanks of the value do not stop a match
    c->Execute("Update Patient_Data..tbMaster set LastName = 'Reyes   ' where HospNum = 'L-Santos'");
    EXPECT_EQ(count("select LastName from Patient_Data..tbMaster where LastName like 'reyes'"), 1);
    // The stored value ends in three blanks, yet the pattern that ends in s finds it. Blanks at
    // the end of the value are ignored, whereas those at the end of a pattern, as tested above,
    // are not.
    EXPECT_EQ(count("select LastName from Patient_Data..tbMaster where LastName like '%s'"), 1);
    // a null matches nothing
    EXPECT_EQ(count("select HospNum from Patient_Data..tbMaster where MiddleName like '%'"), 1);
}

TEST_F(Constructs, InExistsAndBetween) {
    // Marks one of the three billed items, 0101 under LB, as type 4, so that the correlated NOT IN
    // below has something to exclude.
    c->Execute(
        "Insert into Billing..tbBillExamListing (ItemID, RevenueID, NM_MedicareType) values ('0101', 'LB', "
        "'4')");
    c->Execute("Insert into Build_File..tbcoRevenueCode (RevenueID, LGRP) values ('LB', 'L')");
    c->Execute("Insert into Build_File..tbcoRevenueCode (RevenueID, LGRP) values ('MD', 'P')");
    // Gives one of the two admissions an operation, which makes EXISTS and NOT EXISTS each answer
    // 1.
    c->Execute(
        "Insert into Station..tbORMasterFile (IdNum, OperationDate) values ('24000098', '02/11/2024')");
    // Ends in "and", so the cases append one predicate and count the bills of a single admission,
    // three at most.
    const std::string bill =
        "Select count(*) from Billing..tbBillDailyBill A where A.IDNum = '24000098' and ";
    // The bills are D001 under MD, 0101 under LB and 0102 under lb. 'md' matches MD, and NOT IN
    // leaves LB and lb. The excluded listing takes away 0101 and leaves two. Revenue codes outside
    // the listed groups leave MD alone. Between 0 and '1000' there is 300, as -50.5 lies below and
    // 1500.25 above, which also shows that the quoted bound is taken as a number.
    expectAll({
        {bill + "RevenueID in ('MU','md')", I(1)},
        {bill + "RevenueID not in ('MU','MD')", I(2)},
        {bill +
             "A.ItemID not in (Select ItemID from Billing..tbBillExamListing H where H.ItemID = A.ItemID and "
             "H.RevenueID = A.RevenueID and NM_MedicareType = '4')",
         I(2)},
        {bill +
             "A.Revenueid in (Select RevenueID from Build_File..tbcoRevenueCode where LGRP not in ('D', 'S', "
             "'L', 'F'))",
         I(1)},
        {"Select count(*) from Medicare..tbMedPatient A where (not exists (Select * from "
         "Station..tbORMasterFile "
         "where IdNum = A.IdNum))",
         I(1)},
        {"Select count(*) from Medicare..tbMedPatient A where exists (Select * from Station..tbORMasterFile "
         "where "
         "IdNum = A.IdNum)",
         I(1)},
        {bill + "Amount between 0 and '1000'", I(1)},
        {bill + "TransDate between '02/12/2024' and '02/12/2024 23:59:59.99'", I(2)},
        {bill + "ItemID between '0100' and '0199'", I(2)},
    });
}

// ---- query structure ---------------------------------------------------------------------------------

TEST_F(Constructs, UnionGroupByDistinctAndOrderFollowTheCollation) {
    // Three rows but two different names: the first and second differ in case and trailing blanks
    // only, which the collation treats as equal.
    c->Execute("Insert into Password..tbPasswordMaster (EmployeeID, LastName) values ('E1', 'Santos')");
    c->Execute("Insert into Password..tbPasswordMaster (EmployeeID, LastName) values ('E2', 'SANTOS  ')");
    c->Execute("Insert into Password..tbPasswordMaster (EmployeeID, LastName) values ('E3', 'Reyes')");
    // UNION ALL keeps both rows; UNION merges what compares equal
    EXPECT_EQ(
        count("Select AdmDate from Patient_Data..tbPatient where IDNum = '24000098' UNION ALL Select AdmDate "
              "from Patient_Data..tbOutPatient where IDNum = 'O24-7'"),
        2);
    // Both tables hold the same admission moment for this patient, so the merged result is one
    // row.
    EXPECT_EQ(
        count("Select AdmDate from Patient_Data..tbPatient where IDNum = '24000098' UNION Select AdmDate "
              "from Patient_Data..tbOutPatient where IDNum = 'O24-7'"),
        1);
    EXPECT_EQ(count("Select LastName from Password..tbPasswordMaster where EmployeeID = 'E1' UNION Select "
                    "LastName from Password..tbPasswordMaster where EmployeeID = 'E2'"),
              1);
    // also when the selected values are expressions, which carry no collation of their own
    EXPECT_EQ(
        count(
            "Select isnull(LastName,'') from Password..tbPasswordMaster where EmployeeID = 'E1' UNION Select "
            "isnull(LastName,'') from Password..tbPasswordMaster where EmployeeID = 'E2'"),
        1);
    // 'abc' and 'ABC ' are one value and 'abd' another. Literals have no column to take a
    // collation from, so the rule has to apply to them as well.
    EXPECT_EQ(count("Select 'abc' as X UNION Select 'ABC ' UNION Select 'abd'"), 2);
    // 'revenueid' in quotes is a text and not the column, so the first half compares two unequal
    // texts and gives nothing; the one row comes from the second half. The keyword UNION also
    // follows the closing quote without a blank.
    EXPECT_EQ(
        count("Select LastName from Password..tbPasswordMaster where EmployeeID = 'E1' and 'revenueid' = "
              "'LB'UNION ALL Select LastName from Password..tbPasswordMaster where EmployeeID = 'E2'"),
        1);
    // DISTINCT and GROUP BY, on the column and on an expression over it, must agree with UNION on
    // what is equal: two names each time.
    EXPECT_EQ(count("Select distinct LastName from Password..tbPasswordMaster"), 2);
    EXPECT_EQ(count("Select distinct '', upper(LastName) from Password..tbPasswordMaster"), 2);
    EXPECT_EQ(count("Select LastName, count(*) from Password..tbPasswordMaster group by LastName"), 2);
    EXPECT_EQ(count("Select upper(LastName) from Password..tbPasswordMaster group by upper(LastName)"), 2);
    auto rs =
        open("Select RevenueID, sum(Amount) Amount from Billing..tbBillDailyBill group by RevenueID order by "
             "RevenueID");
    ASSERT_EQ(rs.RecordCount(), 2); // LB and lb are one revenue code
    // The first row is the merged LB group: 300 - 50.5 = 249.5. Split by case it would show 300 or
    // -50.5.
    EXPECT_TRUE(Same(rs.Fields("Amount"), M(2495000)));
    rs = open("Select LastName from Password..tbPasswordMaster order by LastName desc, EmployeeID");
    ASSERT_EQ(rs.RecordCount(), 3);
    // The two equal names tie in the descending order, so the employee number decides and E1, in
    // its own spelling, comes first.
    EXPECT_EQ(rs.Fields(0).Text(), "Santos");
}

TEST_F(Constructs, OrderByIgnoresCaseForColumnsAndExpressions) {
    // The lower-case first letter matters: sorted by character code it would come after both
    // upper-case names instead of before them.
    c->Execute("Insert into Patient_Data..tbMaster (HospNum, LastName) values ('000103', 'dela Cruz')");
    // 'b' and 'C' share sequence 1, so the code decides between them. Without regard to case b
    // comes first; by character code C would. 'a' has sequence 2 and stays last in spite of its
    // letter.
    c->Execute(
        "Insert into Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Sequence) values ('b', 'x', 1)");
    c->Execute(
        "Insert into Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Sequence) values ('C', 'x', 1)");
    c->Execute(
        "Insert into Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Sequence) values ('a', 'x', 2)");
    // Joins the first column of all rows with a bar, so one comparison covers both the order and
    // the number of rows.
    auto firstOf = [&](const std::string& sql) {
        auto rs = open(sql);
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out += (out.empty() ? "" : "|") + rs.Fields(0).Text();
        return out;
    };
    // The same order is wanted whether the sort key is the column, an expression, an alias, a
    // function that is not selected, or the alias of a UNION.
    const std::string want = "dela Cruz|O'BRIEN|PEÑARANDA";
    EXPECT_EQ(firstOf("Select LastName from Patient_Data..tbMaster order by LastName"), want);
    EXPECT_EQ(
        firstOf("Select isnull(LastName,'') Name from Patient_Data..tbMaster order by isnull(LastName,'')"),
        want);
    EXPECT_EQ(firstOf("Select isnull(LastName,'') Name from Patient_Data..tbMaster order by Name"), want);
    EXPECT_EQ(firstOf("Select M.LastName from Patient_Data..tbMaster M order by Upper(M.LastName)"), want);
    EXPECT_EQ(
        firstOf("Select isnull(LastName,'') Name from Patient_Data..tbMaster where HospNum = '000101' UNION "
                "Select isnull(LastName,'') from Patient_Data..tbMaster where HospNum <> '000101' order by "
                "Name"),
        want);
    // [Code] names the alias
    EXPECT_EQ(
        firstOf(
            "Select PHICCode [Code] from Medicare..tbAdmPHICTable where PHICDescription like 'X%' Order By "
            "Sequence,[Code]"),
        "b|C|a");
}

TEST_F(Constructs, JoinsDerivedTablesAndSubqueries) {
    c->Execute("Insert into Password..tbPasswordMaster (EmployeeID, LastName, FirstName) values ('CLERK', "
               "'CRUZ', 'ANA')");
    // Written in lower case while the employee number is 'CLERK', so the join below works only if
    // it ignores case. The other admission gets no user, for the outer join without a match.
    c->Execute("Update Medicare..tbMedPatient set TransUserID = 'clerk' where IDNum = '24000098'");
    c->Execute(
        "Insert into Medicare..tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount, Tax) values ('24000098', "
        "1, 'OR-9', 1000, 20)");
    // Ties one doctor's payment, 0.1, to the receipt; the receipt number is looked up in lower
    // case in one case and in upper case in the other.
    c->Execute("Update Medicare..tbMedDoctors set OrNumber = 'OR-9' where DocCode = 'D001'");
    // From discharge back to admission the day count is negative, -4. The fees and the MD bill add
    // to 1500.5 + 1500.25 = 3000.75. With payment and tax, 1000 + 20 = 1020, and the nested one
    // gives 1000 - 20 + 0.1 = 980.1. The age is 43 because the second date is one day short of the
    // forty-fourth birthday.
    expectAll({
        // a cross-database join, matched without regard to case; a missing match gives null
        {"Select B.LastName from Medicare..tbMedPatient A Left Outer Join PASSWORD..tbPasswordMaster B on "
         "A.TransUserID = B.EmployeeID where A.IDNum = '24000098'",
         T("CRUZ")},
        {"Select B.LastName from Medicare..tbMedPatient A Left Outer Join PASSWORD..tbPasswordMaster B on "
         "A.TransUserID = B.EmployeeID where A.IDNum = '24000123'",
         kNull},
        {"Select top 1 datediff(day,max(B.DcrDate), max(B.AdmDate)) DaysDiffer from ( Select FirstICDRVS, "
         "DcrDate "
         ",HospNum,AdmDate from MEDICARE..tbMedPatient where HospNum = '000102' and idnum <> '24000123')B "
         "group by "
         "B.HospNum,B.DcrDate order by B.DcrDate desc",
         I(-4)},
        {"Select (Select Sum(A.ActualPF)[Amount] from Medicare..tbMedDoctors A  Where A.idnum = '24000098') "
         "+ "
         "(Select Sum(Amount) [Amount] from Billing..tbBillDailyBill Where RevenueID = 'MD' and IdNum = "
         "'24000098')as PF",
         M(30007500)},
        // a whole statement in parentheses
        {"(Select(Select isnull(Sum(IsNull(Amount,0)) + Sum(IsNull(Tax,0)),0)[Amount] from "
         "Medicare..tbMedPayment "
         "where IDNum = '24000098') as [Amount])",
         M(10200000)},
        {"(Select (isnull(sum(Amount),0)  - isnull(sum(Tax),0)) + (Select isnull(sum(Payment),0) From "
         "tbmeddoctors "
         "where ornumber = 'or-9' and not IDNum = '24000123' ) [Amount] from Medicare..tbMedPayment where "
         "ORNumber "
         "= 'OR-9' and not IDNum = '24000123')",
         M(9801000)},
        {"Select isnull(Patient_data.dbo.Fn_GetAge('01/02/1980','01/01/2024'),'') As Age", T("43")},
    });
    // Select * gives the table's columns in order
    auto rs = open("Select * from Medicare..tbMedPayment where IDNum = '24000098'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // Fatal, as the reads by position below go up to index 4.
    ASSERT_GE(rs.FieldCount(), 5);
    // A star takes names from the table definition, so the spelling is IdNum although the
    // statement wrote IDNum.
    EXPECT_EQ(rs.FieldName(0), "IdNum");
    EXPECT_EQ(rs.FieldName(1), "PaymentOrder");
    EXPECT_EQ(rs.FieldName(3), "DatePaid");
    // Read by position, which ties the order of the columns to the table as created; a column put
    // in before the amount would shift it.
    EXPECT_TRUE(Same(rs.Fields(4), M(10000000)));
    EXPECT_TRUE(Same(rs.Fields("DatePaid"), kNull));
}

// ---- data changes and batches -----------------------------------------------------------------------

TEST_F(Constructs, UpdatesConvertValuesToTheColumnTypes) {
    // One statement with values whose form does not fit their column: a quoted number for an
    // integer, empty texts for money and for an integer, and a real Null that must stay null
    // instead of becoming zero. The quoted text with a comma and an ampersand must pass unchanged.
    c->Execute("Update Medicare..tbMedPatient set isForm2Printed = 1, Form2Printed = " + Quote("1,2 & 3") +
               ", PatientDays = '12', TotalRefunded = '', TransBatch = '', RefiledNum = Null, DateDenied = "
               "'01/01/1900'"
               " where IDNum = '24000098'");
    auto rs = open("Select isForm2Printed, Form2Printed, PatientDays, TotalRefunded, TransBatch, RefiledNum, "
                   "DateDenied from Medicare..tbMedPatient where IDNum = '24000098'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(Same(rs.Fields("isForm2Printed"), B(true)));
    // Callers that show a bit as text get the word True, not 1.
    EXPECT_EQ(rs.Fields("isForm2Printed").Text(), "True");
    EXPECT_TRUE(Same(rs.Fields("Form2Printed"), T("1,2 & 3")));
    EXPECT_TRUE(Same(rs.Fields("PatientDays"), I(12)));
    EXPECT_TRUE(Same(rs.Fields("TotalRefunded"), M(0))); // '' into money is 0
    EXPECT_TRUE(Same(rs.Fields("TransBatch"), I(0)));    // '' into int is 0
    EXPECT_TRUE(Same(rs.Fields("RefiledNum"), kNull));
    EXPECT_TRUE(Same(rs.Fields("DateDenied"), D(1900, 1, 1)));
    // the one seeded with '' at insert time
    EXPECT_TRUE(Same(one("Select PatientDays from Medicare..tbMedPatient where IDNum = '24000123'"), I(0)));
    // numbers written into text columns keep their text
    c->Execute("update Medicare.dbo.tbMedPatient set TrackingNumber = 12345 where idnum = '24000098'");
    // The number was written without quotes into a text column, so it reads back as a text and not
    // as an integer.
    EXPECT_TRUE(Same(one("Select TrackingNumber from tbMedPatient where IDNum = '24000098'"), T("12345")));
    // money keeps four decimals
    c->Execute("Update Medicare..tbMedPatient set TotalRefunded = 1500.12345 where IDNum = '24000098'");
    Value refund = one("Select TotalRefunded from Medicare..tbMedPatient where IDNum = '24000098'");
    // Fatal before the dereference below.
    ASSERT_TRUE(refund.AsMoney()) << Show(refund);
    // The amount has five decimals and ends halfway, at 15001234.5 units, so a tolerance of one
    // accepts rounding in either direction.
    EXPECT_NEAR(refund.AsMoney()->Units(), 15001234, 1);
    // a bit written as a word
    c->Execute("Update Medicare..tbMedPatient set isFiled = 'False' where IDNum = '24000098'");
    EXPECT_TRUE(Same(one("Select isFiled from Medicare..tbMedPatient where IDNum = '24000098'"), B(false)));
}

TEST_F(Constructs, DeletesAndInserts) {
    c->Execute(
        "Insert into Medicare..tbMedQO (ReportMonth, LineNumber, Description) values ('03/01/2024', 1, 'A')");
    c->Execute(
        "Insert into Medicare..tbMedQO (ReportMonth, LineNumber, Description) values ('03/01/2024', 2, 'B')");
    // DELETE without FROM and without WHERE: the table name follows the verb directly and both
    // rows go.
    c->Execute("Delete Medicare..tbmedQO");
    EXPECT_EQ(count("Select * from Medicare..tbMedQO"), 0);

    c->Execute(
        "Insert into Medicare..tbMedActualDoctor (IDNum, DoctorID, ActualPF) values ('24000098', 'D1', 1)");
    c->Execute(
        "Insert into Medicare..tbMedActualDoctor (IDNum, DoctorID, ActualPF) values ('24000123', 'D1', 1)");
    // The same short form with a bare table name and a condition. One of two rows must be left, so
    // a lost WHERE would be noticed.
    c->Execute("Delete tbMedActualDoctor Where IdNum = '24000098'");
    EXPECT_EQ(count("Select * from tbMedActualDoctor"), 1);
    // The number ends in a blank inside the quotes, and the row still has to match.
    c->Execute("Delete From Medicare..tbMedActualDoctor Where IDNUM = '24000123 '");
    EXPECT_EQ(count("Select * from tbMedActualDoctor"), 0);

    // positional inserts fill the columns in table order
    c->Execute("Insert into Medicare..Medic_DumpTransmittal values('24000098', " +
               Quote("PEÑARANDA, MA. LOURDES") + ", '', 'J18.9', 'TRK-1', 'N', 'G')");
    auto rs = open("Select * from Medicare..Medic_DumpTransmittal");
    ASSERT_EQ(rs.RecordCount(), 1);
    // With no column list, a value put one place off would show here: the name is the second value
    // given and the member type the last.
    EXPECT_TRUE(Same(rs.Fields("PatientName"), T("PEÑARANDA, MA. LOURDES")));
    EXPECT_TRUE(Same(rs.Fields("MemberType"), T("G")));
    // None of the seven values given belongs to this column, so it reads back as null.
    EXPECT_TRUE(Same(rs.Fields("ishemo"), kNull));
    c->Execute("insert into medicare..tbPHIC_AdmDiagnosis values(" + Quote("FEVER, R/O DENGUE") + ")");
    EXPECT_TRUE(Same(one("select AdmDiagnosis from medicare..tbPHIC_AdmDiagnosis"), T("FEVER, R/O DENGUE")));
    // too many values is SQL Server's error, not a silent truncation
    EXPECT_THROW(c->Execute("insert into medicare..tbPHIC_AdmDiagnosis values('A', 'B')"), db::Error);
}

TEST_F(Constructs, BatchesRunTheBranchTheyChoose) {
    // (a) IF EXISTS ... SELECT ... ELSE SELECT ...: the result is that of the branch taken
    auto relationship = [&](const std::string& idNum) {
        // The test and the first branch read the same row by the same number. The other branch
        // selects a literal, once, because its WHERE picks a single patient.
        return "if exists(Select isnull(Relationship,'') Relationship from Medicare..tbMedRelationship where "
               "IDNum = " +
               Quote(idNum) +
               ") begin Select isnull(Relationship,'') Relationship from Medicare..tbMedRelationship where "
               "IDNum = " +
               Quote(idNum) +
               " end else begin Select 'MEMBER' Relationship from Patient_Data..tbMaster A where A.HospNum = "
               "'000102' end";
    };
    c->Execute("Insert into Medicare..tbMedRelationship (IDNum, Relationship) values ('24000098', 'SPOUSE')");
    // The admission with a relationship row takes the first branch, the one without takes the
    // second; both go through one(), so the batch has to return a single result.
    EXPECT_TRUE(Same(one(relationship("24000098")), T("SPOUSE")));
    EXPECT_TRUE(Same(one(relationship("24000123")), T("MEMBER")));

    // (b) IF EXISTS ... DELETE, then an unconditional INSERT
    auto replace = [&](const std::string& amount) {
        // The INSERT follows the END with no separator. It stands outside the IF and runs whether
        // or not there was a row to delete.
        return "if exists (select itemid from medicare..tbmedsoa where idnum = '24000098' and itemid = 'X1') "
               "begin "
               "delete from medicare..tbmedsoa where idnum = '24000098' and itemid = 'X1' end insert into "
               "medicare..tbmedsoa values('RA', " +
               amount + ", '24000098', 'X1', '03/05/2024', '', 'CLERK')";
    };
    // The first call finds nothing and just inserts; the second deletes that row before inserting
    // its own. One row with 250.5 remains, where a missed delete would leave two.
    c->Execute(replace("100"));
    c->Execute(replace("250.5"));
    auto rs = open("select PHICAmount, TransDate from medicare..tbmedsoa where idnum = '24000098'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(Same(rs.Fields("PHICAmount"), M(2505000)));
    EXPECT_TRUE(Same(rs.Fields("TransDate"), D(2024, 3, 5)));

    // (c) IF EXISTS ... UPDATE ELSE INSERT
    auto upsert = [&](const std::string& item, const std::string& amount) {
        // Unlike the batch before, the insert belongs to the ELSE, so exactly one of the two
        // writes may run.
        return "if exists(select itemid from medicare..tbmedsoa where idnum = '24000098' and itemid = " +
               Quote(item) + ") begin  update medicare..tbmedsoa set PHICAmount = " + amount +
               " where idnum = '24000098' and itemid = " + Quote(item) +
               " end else begin insert into medicare..tbmedsoa values('PH', " + amount + ", '24000098', " +
               Quote(item) + ", '03/06/2024', '', 'CLERK') end";
    };
    // X1 is left from the batch above and is found as "x1", so it is updated to 75. Y2 is new and
    // inserted with 30; "y2" then matches it and changes the amount to 40. That makes two rows,
    // not three or four.
    c->Execute(upsert("x1", "75"));
    c->Execute(upsert("Y2", "30"));
    c->Execute(upsert("y2", "40"));
    rs = open("select ItemID, PHICAmount from medicare..tbmedsoa where idnum = '24000098' order by ItemID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(Same(rs.Fields("PHICAmount"), M(750000)));
    rs.MoveNext();
    // The update touched the amount alone, so the item keeps the spelling it was inserted with.
    EXPECT_TRUE(Same(rs.Fields("ItemID"), T("Y2")));
    EXPECT_TRUE(Same(rs.Fields("PHICAmount"), M(400000)));

    // IF NOT EXISTS
    c->Execute("if not exists (select * from medicare..tbMedType where Code = 5) begin insert into "
               "medicare..tbMedType values (5, 'OWWA') end");
    // The second run has another name in it, so that a row written by mistake would show as two
    // rows or as 'TWICE'.
    c->Execute("if not exists (select * from medicare..tbMedType where Code = 5) begin insert into "
               "medicare..tbMedType values (5, 'TWICE') end");
    EXPECT_TRUE(Same(one("select Name from medicare..tbMedType where Code = 5"), T("OWWA")));
}

// ---- SQL Server's implicit behaviours ---------------------------------------------------------------

TEST_F(Constructs, TextComparesWithoutRegardToCaseOrTrailingBlanks) {
    // Blanks at the end are ignored but one in front is not, hence the 0. Greater than 'o''brien'
    // leaves one patient, since the equal name in another case is not greater. Upper and lower
    // case of an admission number are equal, which finds both joined rows. A column of nothing but
    // blanks equals '', so one doctor's number counts.
    expectAll({
        {"Select count(*) from Patient_Data..tbMaster where LastName = 'peñaranda'", I(1)},
        {"Select count(*) from Patient_Data..tbMaster where LastName = 'PEÑARANDA   '", I(1)},
        {"Select count(*) from Patient_Data..tbMaster where 'Peñaranda' = LastName", I(1)},
        {"Select count(*) from Patient_Data..tbMaster where LastName = ' PEÑARANDA'", I(0)},
        {"Select count(*) from Patient_Data..tbMaster where upper(LastName) = 'peñaranda'", I(1)},
        {"Select count(*) from Patient_Data..tbMaster where isnull(MiddleName,'') = ''", I(1)},
        {"Select count(*) from Patient_Data..tbMaster where isnull(MiddleName,'') = 'santos '", I(1)},
        {"Select count(*) from Patient_Data..tbMaster where LastName > 'o''brien'", I(1)},
        {"Select count(*) from Medicare..tbMedPatient A, Patient_Data..tbMaster B where A.HospNum = "
         "B.HospNum "
         "and lower(A.IDNum) = upper(A.IDNum)",
         I(2)},
        // a number of blanks only is no number
        {"Select count(*) from Build_File..tbcoDoctor where PhilHealthNum <> ''", I(1)},
        {"Select count(*) from Medicare..tbMedPatient where IDNum = '24000098  '", I(1)},
        {"Select case when 'abc' = 'ABC  ' then 1 else 0 end as Same", I(1)},
        {"Select case when 'Ñ' = 'ñ' then 1 else 0 end as Same", I(1)},
    });
}

TEST_F(Constructs, StatementsComposedWithLineBreaksTabsAndOddSpacing) {
    c->Execute("Update Medicare..tbMedPatient set RTHRemarks = 'first' where IDNum = '24000098'");
    // The line breaks stand directly after the table name and before WHERE, and the update appends
    // to its own column, so the old text must be read before it is replaced.
    c->Execute("Update Medicare..tbMedPatient\r\nset RTHRemarks = RTHRemarks + ' and ' + " +
               Quote("O'Hara's") + "\r\nwhere IDNum = '24000098'");
    // Keywords may touch a closing quote or an operator, as in '02/14/2024'and, and a tab or CR LF
    // separates words as a blank does. In DISTINCT TOP 1 the limit applies after the descending
    // sort, giving the higher patient number.
    expectAll({
        {"Select RTHRemarks\r\nfrom\tMedicare..tbMedPatient   where IDNum='24000098'  ",
         T("first and O'Hara's")},
        {"select distinct top 1 HospNum from Medicare..tbMedPatient order by HospNum desc", T("000102")},
        {"Select case when AdmDate < '03/01/2024' then 'Feb' else 'Mar' end from Medicare..tbMedPatient "
         "where "
         "IDNum = '24000098'",
         T("Feb")},
        {"Select count(*) from Medicare..tbMedPatient where DcrDate>='02/14/2024'and AdmDate<'02/11/2024'",
         I(1)},
    });
    // A negative amount in a VALUES list: the sign has to stay with the number, and -12.5 is
    // -125000 ten-thousandths.
    c->Execute(
        "insert into medicare..tbmedsoa values('RA', -12.5, '24000098', 'NEG', '03/05/2024', '', 'CLERK')");
    EXPECT_TRUE(Same(one("select PHICAmount from medicare..tbmedsoa where ItemID = 'neg'"), M(-125000)));
}

TEST_F(Constructs, ABitReadAsTextIsTrueOrFalse) {
    c->Execute("Insert into Build_File..tbcoBuildFileSetting (isAllowUserVerification) values (0)");
    auto rs = open("Select Top 1 * From build_file..tbcoBuildFileSetting");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(Same(rs.Fields("isAllowUserVerification"), B(false)));
    // Read by position: the flag is taken to be the table's first column, as it is again in the
    // star query below.
    EXPECT_EQ(rs.Fields(0).Text(), "False");
    // No WHERE, as the table holds the one row inserted above; the quoted '1' has to become a bit.
    c->Execute("Update build_file..tbcoBuildFileSetting set isAllowUserVerification = '1'");
    EXPECT_EQ(one("Select Top 1 * From build_file..tbcoBuildFileSetting").Text(), "True");
    // Passing through isnull must not turn the bit into the number 1, which would read as "1"
    // instead of "True".
    EXPECT_EQ(one("Select isnull(isAllowUserVerification, 0) from build_file..tbcoBuildFileSetting").Text(),
              "True");
}

TEST_F(Constructs, QuoteRoundTripsAnApostrophe) {
    const std::string name = "O'Brien";
    // Doubled apostrophes, a semicolon and the comment sign are all plain data here. They must
    // neither end the literal nor be collapsed, so that the value read back equals this string
    // character for character.
    const std::string remark = "patient's ''own'' words; -- not a comment";
    c->Execute("Insert into Password..tbPasswordMaster (EmployeeID, LastName, FirstName) values ('E9', " +
               Quote(name) + ", " + Quote(remark) + ")");
    // Found with another case and with the apostrophe quoted again, so Quote serves for conditions
    // as well as for values.
    auto rs = open("Select LastName, FirstName from Password..tbPasswordMaster where LastName = " +
                   Quote("o'brien"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(Same(rs.Fields("LastName"), Value(name)));
    EXPECT_TRUE(Same(rs.Fields("FirstName"), Value(remark)));
    c->Execute("Update Password..tbPasswordMaster set LastName = " + Quote("D'Angelo") +
               " where EmployeeID = 'E9'");
    EXPECT_TRUE(
        Same(one("Select LastName from Password..tbPasswordMaster where EmployeeID = 'E9'"), T("D'Angelo")));
}

TEST_F(Constructs, ExecuteOfASelectReturnsACountedResult) {
    // The admission of 10 February comes before the one of 5 March, so 24000098 is first.
    auto rs = c->Execute("Select IDNum, AdmDate from Medicare..tbMedPatient order by AdmDate");
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.BOF());
    EXPECT_TRUE(Same(rs.Fields("idnum"), T("24000098")));
    rs.MoveNext();
    EXPECT_TRUE(Same(rs.Fields("IDNUM"), T("24000123")));
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    // A result from Execute can be rewound after its end like one from Open.
    rs.MoveFirst();
    EXPECT_TRUE(Same(rs.Fields(0), T("24000098")));
    // a write gives an empty result
    auto w = c->Execute("Update Medicare..tbMedPatient set MemberType = 'S' where IDNum = 'none'");
    // No row matches the condition, and that is no error; a write has no columns whether or not it
    // changed something.
    EXPECT_EQ(w.FieldCount(), 0);
    EXPECT_TRUE(w.IsEOF());
}

TEST_F(Constructs, AnEmptyResultIsNoRowAndAMissingObjectIsAnError) {
    auto rs = open("Select LastName from Patient_Data..tbMaster where HospNum = 'none'");
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.HasField("LastName"));
    // The column is known even without rows, yet reading it is an error because there is no
    // current row.
    EXPECT_THROW(rs.Fields("LastName"), db::Error);

    // A statement and a part of the message it must produce; some cases give the whole sentence,
    // others just the object's name.
    struct ErrorCase {
        std::string sql;
        std::string mentions;
    } cases[] = {
        // SQL Server's words, naming the object as written
        {"Select * from Medicare..tbNoSuchTable", "Invalid object name 'Medicare..tbNoSuchTable'."},
        {"Delete Medicare..tbNoSuchTable where IDNum = '1'",
         "Invalid object name 'Medicare..tbNoSuchTable'."},
        {"Select * from tbNoSuchTable", "Invalid object name 'tbNoSuchTable'."},
        {"Select NoSuchColumn from Medicare..tbMedPatient", "Invalid column name 'NoSuchColumn'."},
        {"Update Medicare..tbMedPatient set NoSuchColumn = 1", "NoSuchColumn"},
        {"Medicare..Medic_NoSuchProcedure '24000098', 1", "Medic_NoSuchProcedure"},
        {"Medic_NoSuchProcedure", "Medic_NoSuchProcedure"},
        {"Select * from NoSuchDatabase..tbMedPatient", "NoSuchDatabase"},
        {"Select Medicare.dbo.fn_NoSuchFunction('1') as X", "fn_NoSuchFunction"},
        {"Update Medicare..tbMedPatient set LastName = 'O'Brien' where IDNum = '1'", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sql);
        try {
            // The call must throw. ADD_FAILURE on the next line does not return, so the remaining
            // cases are still tried.
            c->Execute(k.sql);
            ADD_FAILURE() << "no error";
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find(k.mentions), std::string::npos) << e.what();
            // The error carries the text as the caller sent it, not a form rewritten for the
            // engine.
            EXPECT_EQ(e.Statement(), k.sql);
        }
    }
}

TEST_F(Constructs, ATransactionGuardLeavesNothingWhenAStatementFails) {
    try {
        // The first insert succeeds, then the missing table throws before Commit. The guard is
        // destroyed while the exception unwinds, so by the time the handler has run, the
        // transaction is closed and the insert undone.
        db::Transaction t(*c);
        c->Execute("Insert into Medicare..tbMedLogs values('CLERK', " + Quote("Save O'Brien") +
                   ", getdate(), '24000123')");
        c->Execute("Update Medicare..tbNoSuchTable set X = 1");
        t.Commit();
        ADD_FAILURE() << "the second statement should fail";
    } catch (const db::Error&) {
    }
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(count("Select * from Medicare..tbMedLogs"), 0);
    {
        // The same insert, committed this time, must stay. It shows that the empty table above
        // came from the rollback and not from an insert that does nothing.
        db::Transaction t(*c);
        c->Execute("Insert into Medicare..tbMedLogs values('CLERK', " + Quote("Save O'Brien") +
                   ", getdate(), '24000123')");
        t.Commit();
    }
    EXPECT_TRUE(Same(one("Select remarks from Medicare..tbMedLogs"), T("Save O'Brien")));
}

} // namespace
