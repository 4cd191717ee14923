// The claim's values on Claim Form 2, by position: a demo all-case-rate claim in full, then the rules one
// at a time (age, days, death, totals by hospital, diagnoses, confinement, case rates, layouts).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "platform/report/Definition.h"
#include "platform/report/Formula.h"
#include "platform/report/Report.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/CurrentUser.h"
#include "print/ClaimForm2.h"

namespace {

using print::Form2Values;

rt::DateTime Date(int y, int m, int d) {
    return rt::DateTime::FromParts(y, m, d);
}

// Every test follows the same path: seed rows, set the hospital and its switches in app::Shared(),
// run the claim through Values or Form2ClaimValues, then read the result by position. The shared
// settings, Form2State and Form2Carry are global, so a claim run twice in one test meets whatever
// the first run left there, and several tests depend on exactly that.
class Form2ValuesTest : public apptest::AppTest {
protected:
    // The two dates cut admissions into three layouts: before 2012 the old one, 2012 and 2013 the
    // forms period, from 2014 the all-case-rate one. The demo claim is admitted 03/01/2024 and so
    // gets the last. Tests reach the other layouts by moving the admission back or by pushing the
    // second date to 2030.
    void SetUp() override {
        AppTest::SetUp();
        // A fatal assertion here ends SetUp at once and GoogleTest then skips the test body, so no
        // test runs against unconnected components.
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        auto& s = app::Shared();
        s.ClientName = "DEMO";
        s.FormsImplementationDate = Date(2012, 1, 1);
        s.ACRFormsImplementationDate = Date(2014, 1, 1);
        print::ResetForm2State();
        print::ResetForm2Carry();
        // The form prints the current day at position 49. Fixing it keeps the expected text
        // 12/10/2026 the same on whatever day the tests run.
        print::SetForm2Today([] { return Date(2026, 12, 10); });
    }
    // The date hook, the carried values and the form state outlive the fixture object, so they are
    // cleared here, before the base class takes down what it set up. Without this the next test in
    // the process would start with this one's claim.
    void TearDown() override {
        print::SetForm2Today(nullptr);
        print::ResetForm2Carry();
        print::ResetForm2State();
        AppTest::TearDown();
    }

    // Opens the claim and collects its positions in one step. It neither resets Form2State nor
    // Form2Carry beforehand, so two calls in a row behave like two claims printed one after the
    // other.
    Form2Values Values(const std::string& id, bool withICD = true, bool hideDoctor = false,
                       bool showTracking = false) {
        auto v = print::ClaimForm2Values(id, withICD, hideDoctor, showTracking);
        // ASSERT macros need a function returning void, so a claim that does not open is recorded
        // as a non-fatal failure. The caller goes on with an empty Form2Values, whose Has is false
        // everywhere, instead of reading an empty optional.
        if (!v) ADD_FAILURE() << id << " was not opened";
        return v.value_or(Form2Values{});
    }

    // The claim's diagnoses replaced by n numbered ones ("DIAGNOSIS 1", "D1.1", ...).
    void Diagnoses(const std::string& id, int n) {
        // The old rows go first, so the claim ends up with exactly n diagnoses whatever the demo
        // data held.
        Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '" + id + "'");
        // Each column carries the row's number, so a value printed at the wrong position shows
        // which row it came from. The day of the operation is k % 9 + 1, which keeps it a single
        // digit after the fixed 0: row 1 gives 01/02/2024, row 8 gives 01/09/2024 and row 9 wraps
        // to 01/01/2024.
        for (int k = 1; k <= n; ++k)
            Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Laterality, RelatedOperation, RVSCode, "
                 "DateOfOperation, Diagnosis, ICDCode) VALUES ('" +
                 id + "', '" + std::to_string(k) + "', 'L" + std::to_string(k) + "', 'OP" +
                 std::to_string(k) + "', 'RVS" + std::to_string(k) + "', '01/0" + std::to_string(k % 9 + 1) +
                 "/2024', 'DIAGNOSIS " + std::to_string(k) + "', 'D" + std::to_string(k) + ".1')");
    }
};

// ---- The demo claim in full ------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, DemoAllCaseRateClaimByPosition) {
    Form2Values v = Values("24000150");
    struct Expect {
        int position;
        const char* text;
    };
    // The amounts tie together, so one cannot be changed alone. Charges 30 to 34 add up to
    // 42,880.75 at 45, the hospital's claims 35 to 39 to 23,560.75 at 46, and the difference of
    // 19,320.00 is the patient's total at 47. In the same way the age of 52 follows from birth on
    // 05/09/1971 and admission on 03/01/2024, before that year's birthday.
    const Expect expected[] = {
        {1, "H13012345"},
        {2, "2"},
        {3, "SAN LORENZO RUIZ GENERAL HOSPITAL"},
        {4, "1250 RIZAL AVENUE, STA. CRUZ, MANILA"},
        {9, "CASTRO"},
        {10, "ELENA"},
        {11, "BAUTISTA"},
        {12, "19-000300135-1"},
        {13, "17 DR. M. L. CARREON ST."},
        {14, "SAMPALOC"},
        {15, "METRO MANILA"},
        {17, "1008"},
        {18, "CASTRO"},
        {19, "ELENA"},
        {20, "BAUTISTA"},
        {21, "52"},
        {22, "F"},
        {23, "RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS"},
        {24, "03/01/2024"},
        {25, "03/05/2024"},
        {26, "09:20 AM"},
        {27, "11:00 AM"},
        {28, "4"},
        {29, "n/a"},
        {30, "4,000.00"},
        {31, "8,650.75"},
        {32, "5,230.00"},
        {33, "25,000.00"},
        {34, "0.00"},
        {35, "4,000.00"},
        {36, "8,650.75"},
        {37, "5,230.00"},
        {38, "5,680.00"},
        {39, "0.00"},
        {40, "0.00"},
        {43, "19,320.00"},
        {44, "0.00"},
        {45, "42,880.75"},
        {46, "23,560.75"},
        {47, "19,320.00"},
        {48, "MARIA ROSARIO PEÑARANDA"},
        {49, "12/10/2026"},
        {50, "PHILHEALTH OFFICER"},
        {51, "CHOLELITHIASIS; TYPE 2 DIABETES MELLITUS"},
        {52, "C"},
        {74, "CHOLELITHIASIS"},
        {75, "TYPE 2 DIABETES MELLITUS"},
        {76, ""},
        {79, "K80.2"},
        {80, "E11.9"},
        {86, "24000150"},
        {91, "2"},
        {92, "SSS"},
        {95, "47562"},
        {96, ""},
        {97, "310-A"},
        {98, "05/09/1971"},
        {108, "False"},
        {110, "I"},
        {111, "False"},
        {115, "N"},
        {116, "False"},
        {124, ""},
        {138, "0"},
        {148, "ABC"},
        {154, "N"},
        {155, ""},
        {164, "LAPAROSCOPIC CHOLECYSTECTOMY"},
        {174, "47562"},
        {184, "03/02/2024"},
        {194, "47562   "},
        {195, "   "},
        {197, ""},
        {199, ""},
        {201, "False"},
        {202, ""},
        {203, ""},
    };
    // Text turns every kind of value into its printed form, so this loop alone could not tell the
    // number 2 from the text "2". The kinds are checked separately below.
    for (const auto& e : expected)
        EXPECT_EQ(v.Text(e.position), e.text)
            << "position " << e.position << " (" << print::Form2PositionName(e.position) << ")";

    // Whole numbers and Booleans keep their kind.
    ASSERT_TRUE(v.Has(91));
    // AsInteger gives a pointer, null when the value is not a whole number. The lookup with at
    // would throw on a missing position, hence the fatal Has check before it.
    EXPECT_NE(v.ByPosition.at(91).AsInteger(), nullptr);
    EXPECT_EQ(v.ByPosition.at(108).kind(), rt::Value(false).kind());
    EXPECT_EQ(v.ByPosition.at(201).kind(), rt::Value(false).kind());
    // The whole set is compared, so a further position joining these three fails the test just as
    // a missing one does.
    EXPECT_EQ(v.TwoArgument, (std::set<int>{201, 202, 203}));
    // The driver's and the doctors' positions are not this module's.
    for (int p : {53, 60, 67, 84, 85, 94, 101, 109, 196})
        EXPECT_FALSE(v.Has(p)) << p;
    // No formula on the all-case-rate layout.
    EXPECT_EQ(v.OptionsFormula, "");

    // Collecting the values also has side effects: the claim's number, birth date and procedure
    // code land in app::Shared(), the diagnosis count and the patient's total in Form2State. Code
    // that runs after the form's values can read them there, so they are part of the contract.
    const auto& s = app::Shared();
    EXPECT_EQ(s.CurrentIDNum, "24000150");
    EXPECT_EQ(print::Form2State().ClaimDiagnosisCount, 2);
    EXPECT_DOUBLE_EQ(print::Form2State().PatientClaimTotal, 19320.0);
    EXPECT_EQ(s.PatientBirthDate, "05/09/1971");
    EXPECT_EQ(s.ClaimRVS, "47562");
}

// A computed claim without saved charges or a confinement record: Part III is its computation.
TEST_F(Form2ValuesTest, DemoClaimWithoutChargesOrConfinement) {
    // The demo states how its stay ended; this claim is the one without it.
    Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000061'");
    // The sums hold here as well: 4,800.00 + 3,350.75 + 1,280.00 = 9,430.75 at 45, less the
    // hospital's 6,200.00 leaves 3,230.75 for the patient. For room and board alone, 4,800.00 less
    // 3,200.00 leaves the 1,600.00 at 40.
    Form2Values v = Values("24000061");
    struct Expect {
        int position;
        const char* text;
    } expected[] = {
        {18, "FERNANDEZ"},
        {21, "53"},
        {22, "M"},
        {24, "01/10/2024"},
        {25, "01/15/2024"},
        {26, "08:20 AM"},
        {27, "10:00 AM"},
        {28, "5"},
        {29, "n/a"},
        {30, "4,800.00"},
        {31, "3,350.75"},
        {32, "1,280.00"},
        {33, "0.00"},
        {34, "0.00"},
        {35, "3,200.00"},
        {40, "1,600.00"},
        {45, "9,430.75"},
        {46, "6,200.00"},
        {47, "3,230.75"},
        {51, "PNEUMONIA, MODERATE RISK"},
        {52, "A"}, // no case stored: the window's first case, A
        {74, "PNEUMONIA, MODERATE RISK"},
        {79, "J18.9"},
        {91, "1"},
        {97, "301-A"},
        {108, "False"},
        {154, ""},
        {194, "   "},
        {195, "   "},
    };
    for (const auto& e : expected)
        EXPECT_EQ(v.Text(e.position), e.text) << "position " << e.position;
    // Without a confinement record these positions are not written at all, which differs from
    // being written empty. Has tells the two apart, while Text would read as empty for both.
    for (int p = 110; p <= 153; ++p)
        EXPECT_FALSE(v.Has(p)) << p;
    EXPECT_DOUBLE_EQ(print::Form2State().PatientClaimTotal, 3230.75);
}

// Calls ClaimForm2Values directly because the Values helper would record a failure for a claim
// that does not open, and here that is the expected outcome.
TEST_F(Form2ValuesTest, UnknownClaimGivesNothing) {
    EXPECT_FALSE(print::ClaimForm2Values("99999999", true, false).has_value());
}

// The names must be unique and non-empty because a report can declare its parameters from them, as
// the report test near the end does. Positions outside the form, 0 and 204, must give an empty
// string and not a null pointer, since EXPECT_STREQ treats the two as different.
TEST_F(Form2ValuesTest, PositionNamesCoverTheForm) {
    std::set<std::string> names;
    for (int p = 1; p <= print::Form2PositionCount; ++p) {
        const std::string name = print::Form2PositionName(p);
        EXPECT_FALSE(name.empty()) << p;
        // insert reports false in second when the name is already in the set, so a name shared by
        // two positions is caught at the later one.
        EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
    }
    EXPECT_STREQ(print::Form2PositionName(1), "HospitalAccreditationNo");
    EXPECT_STREQ(print::Form2PositionName(51), "FinalDiagnosis");
    EXPECT_STREQ(print::Form2PositionName(110), "PatientDisposition");
    EXPECT_STREQ(print::Form2PositionName(154), "Diagnosis1Laterality");
    EXPECT_STREQ(print::Form2PositionName(196), "SheetNumber");
    EXPECT_STREQ(print::Form2PositionName(203), "ConfinementLMP");
    EXPECT_STREQ(print::Form2PositionName(0), "");
    EXPECT_STREQ(print::Form2PositionName(204), "");
}

// ---- Layouts -------------------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, WithoutICDStopsAfterPosition51) {
    // Each hospital lists what it leaves out of positions 1 to 51. QTRV skips the patient's
    // columns 40 to 44 and their total 47, yet still writes 45 and 46, so the gap is not one
    // continuous range.
    struct Case {
        const char* client;
        std::vector<int> missing;
    } cases[] = {{"DEMO", {}}, {"QTRV", {40, 41, 42, 43, 44, 47}}};
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        // Form2ClaimValues works on the claim that is already open, unlike ClaimForm2Values, which
        // takes the claim number. The claim therefore has to be opened first, and again for each
        // hospital.
        ASSERT_TRUE(app::Shared().ClassMedicareObject->OpenClaim("24000150"));
        std::set<int> written;
        print::Form2ClaimValues(false, false, [&](int p, const rt::Value&, bool) { written.insert(p); });
        const std::set<int> missing(c.missing.begin(), c.missing.end());
        for (int p = 1; p <= 51; ++p)
            EXPECT_EQ(written.count(p) == 1, !missing.count(p)) << c.client << " position " << p;
        // The set is ordered, so its last element is the highest position written. This catches
        // anything past 51 without listing the positions that should be missing.
        EXPECT_EQ(*written.rbegin(), 51) << c.client;
    }
}

TEST_F(Form2ValuesTest, FormsPeriodLayoutHasOptionsAndNoAllCaseRateFields) {
    // June 2013 lies between the two dates of SetUp, 2012 and 2014, which selects the forms-period
    // layout. The layout follows the admission date in tbPatient; other tests change the one in
    // tbMedPatient for age and days without touching the layout.
    Seed("UPDATE tbPatient SET AdmDate = '2013-06-01 08:00:00' WHERE IDNum = '24000150'");
    Form2Values v = Values("24000150", true, false, true);
    EXPECT_EQ(v.OptionsFormula, "BooleanVar ShowTrackingNumber:=true");
    for (int p : {110, 154, 194, 197, 201})
        EXPECT_FALSE(v.Has(p)) << p;
    EXPECT_EQ(v.Text(108), "False");
    EXPECT_EQ(v.Text(97), "310-A"); // the room class replaces the initials from the forms date on
}

// The text is compared exactly, since there are two spellings: lower case without a space
// normally, and a space with a capital letter for WEZ or for preprinted paper. Parsing and
// evaluating each one then shows that both set the switch to the requested value.
TEST_F(Form2ValuesTest, OptionsFormulaText) {
    struct Case {
        const char* client;
        bool preprinted, show;
        const char* text;
    } cases[] = {
        {"DEMO", false, true, "BooleanVar ShowTrackingNumber:=true"},
        {"DEMO", false, false, "BooleanVar ShowTrackingNumber:=false"},
        {"WEZ", false, true, "BooleanVar ShowTrackingNumber:= True"},
        {"DEMO", true, false, "BooleanVar ShowTrackingNumber:= False"},
    };
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        app::Shared().PrintPreprinted = c.preprinted;
        const std::string text = print::Form2OptionsFormula(c.show);
        EXPECT_EQ(text, c.text) << c.client;
        // The form's formula field takes it and the switch reads as asked.
        report::Formula f;
        ASSERT_NO_THROW(f = report::Formula::Parse(text)) << text;
        report::Variables vars;
        // The formula refers to no fields, so the resolver can return an empty value for anything
        // asked. The result is not the return value but the variable that the formula leaves in
        // vars.
        f.Evaluate([](const report::Ref&) { return rt::Value(); }, vars);
        EXPECT_EQ(report::Truthy(vars["ShowTrackingNumber"]), c.show) << text;
    }
}

TEST_F(Form2ValuesTest, BeforeTheFormsDate) {
    // June 2011 comes before both dates of SetUp, so the oldest layout applies. It has no options
    // formula and none of the later fields checked below, but still writes 95 to 98.
    Seed("UPDATE tbPatient SET AdmDate = '2011-06-01 08:00:00' WHERE IDNum = '24000150'");
    struct Case {
        const char* client;
        // Position 92, the member type, depends on the hospital in this layout: TOLVA leaves it
        // unwritten while the other two print it.
        bool has92;
    } cases[] = {{"DEMO", true}, {"GEBA", true}, {"TOLVA", false}};
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        Form2Values v = Values("24000150");
        EXPECT_EQ(v.OptionsFormula, "") << c.client;
        for (int p : {95, 96, 97, 98})
            EXPECT_TRUE(v.Has(p)) << c.client << " " << p;
        // The room box ("Room:" on every layout) never shows the clerk's initials.
        EXPECT_EQ(v.Text(97), "") << c.client;
        for (int p : {108, 111, 115, 119, 121})
            EXPECT_FALSE(v.Has(p)) << c.client << " " << p;
        EXPECT_EQ(v.Has(92), c.has92) << c.client;
    }
}

TEST_F(Form2ValuesTest, GebaExtrasFromTheFormsDate) {
    auto& s = app::Shared();
    s.ClientName = "GEBA";
    s.PayOrService = "Service";
    s.PayToOption = "Pay to the Chief";
    s.TransactionDates = "03/01, 03/08 & 03/15/2024";
    // The blood bag count adds quantities and not lines: item 1938 with a quantity of 2 prints as
    // "(2 bag/s)". The second line, on another revenue, must not raise that count.
    Seed("INSERT INTO tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24000150', 'LB', '1938', 1200, 2), ('24000150', 'EA', 'E1', 100, 1)");
    // The sessions are the stock card's lines on revenue 'KS'.
    Seed("INSERT INTO tbInvStockCard (IDNUM, Quantity, LocationID, RevenueID, RefNum) VALUES "
         "('24000150', 3, '', 'KS', 'CH-1')");
    // On the all-case-rate layout positions 111 to 121 are the confinement's referral, accommodation and
    // procedures: the extras never replace them.
    Form2Values v = Values("24000150", true, true);
    for (const auto& [position, text] : std::vector<std::pair<int, std::string>>{
             {111, "False"}, {115, "N"}, {116, "False"}, {119, "False"}, {121, "False"}})
        EXPECT_EQ(v.Text(position), text) << position;
    // The forms-period layout carries them.
    s.ACRFormsImplementationDate = Date(2030, 1, 1);
    // The claim and its rows are unchanged; only the later start of the all-case-rate forms moves
    // it to the other layout. The same position numbers now carry different content, so 115 reads
    // empty here where it read N above.
    v = Values("24000150", true, true);
    EXPECT_EQ(v.Text(111), "Service");
    EXPECT_EQ(v.Text(112), "Pay to the Chief");
    EXPECT_EQ(v.Text(113), "False");
    EXPECT_EQ(v.Text(114), "BLOOD COMPONENT");
    EXPECT_EQ(v.Text(115), "");
    EXPECT_EQ(v.Text(116), ""); // no computation row
    EXPECT_EQ(v.Text(117), "True");
    EXPECT_EQ(v.Text(118), "03/01, 03/08 & 03/15/2024");
    EXPECT_EQ(v.Text(119), "True");
    EXPECT_EQ(v.Text(120), "(3 session/s)");
    EXPECT_EQ(v.Text(121), "(2 bag/s)"); // item 1938 is a blood bag in the exam list
    EXPECT_EQ(v.Text(108), "False");
    // Without such lines the counts read 0, never an empty number.
    Seed("DELETE FROM tbBillDailyBill WHERE IDNum = '24000150'; DELETE FROM tbInvStockCard WHERE IDNUM = '24000150'");
    // With the charge and stock lines gone a sum over no rows has no value of its own, so this run
    // covers the step that turns it into 0 before the text is put together.
    v = Values("24000150", true, true);
    EXPECT_EQ(v.Text(120), "(0 session/s)");
    EXPECT_EQ(v.Text(121), "(0 bag/s)");
}

// ---- Patient -------------------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, AgeOfPosition21) {
    // Born 01/15/2020 and admitted 06/20/2020, the patient is five full months old, which gives
    // 5M. The admission used for the age is the one in tbMedPatient.
    Seed("UPDATE tbMaster SET BirthDate = '2020-01-15 00:00:00' WHERE HospNum = '000135'");
    Seed("UPDATE tbMedPatient SET AdmDate = '2020-06-20 08:00:00' WHERE IDNum = '24000150'");
    struct Case {
        const char* client;
        const char* age;
        // The expected value is kept as an rt::Value because its kind matters. For an infant JUVO
        // prints the number 0, while other ages are texts, and a comparison of printed text alone
        // would accept a text "0" as well.
        rt::Value expected;
    } cases[] = {
        {"DEMO", "0", rt::Value("5M")},  {"DEMO", "", rt::Value("5M")}, {"DEMO", "7M", rt::Value("5M")},
        {"DEMO", "34", rt::Value("34")}, {"JUVO", "5M", rt::Value(0)},  {"JUVO", "12D", rt::Value(0)},
        {"JUVO", "34", rt::Value("34")}, {"JUVO", "", rt::Value(0)},
    };
    // A stored age in plain years such as 34 is printed as it stands. An empty, zero or month age
    // is worked out again from the dates, which is why a stored 7M still prints 5M at DEMO. JUVO
    // reduces ages in months or days, and an empty one, to 0.
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        Seed(std::string("UPDATE tbMedPatient SET Age = '") + c.age + "' WHERE IDNum = '24000150'");
        Form2Values v = Values("24000150");
        ASSERT_TRUE(v.Has(21));
        EXPECT_EQ(v.ByPosition.at(21).kind(), c.expected.kind()) << c.client << " " << c.age;
        EXPECT_EQ(v.Text(21), c.expected.Text()) << c.client << " " << c.age;
    }
}

// Days are counted by date and not by hours: 23:00 to 01:00 the next day is 1, while 09:20 to
// 17:00 on one day prints empty. A stored number replaces the count only when editing is allowed
// and the number is not zero, so a stored 9 is ignored without the switch and a stored 0 falls
// back to the counted 2.
TEST_F(Form2ValuesTest, DaysOfConfinement) {
    struct Case {
        const char* client;
        const char* id;
        const char* admitted;
        const char* discharged;
        bool editDays;
        int storedDays;
        // An empty text and "0" are different results. A same-day stay at DEMO prints empty, while
        // YQB prints "0" for 24000530B and P24000521 although their dates are two days and one day
        // apart.
        const char* days;
    } cases[] = {
        {"DEMO", "24000150", "2024-03-01 09:20:00", "2024-03-01 17:00:00", false, 0, ""},
        {"DEMO", "24000150", "2024-03-01 23:00:00", "2024-03-02 01:00:00", false, 0, "1"},
        {"DEMO", "24000150", "2024-03-01 09:20:00", "2024-03-01 17:00:00", true, 4, "4"},
        {"DEMO", "24000150", "2024-03-01 09:20:00", "2024-03-03 17:00:00", true, 0, "2"},
        {"DEMO", "24000150", "2024-03-01 09:20:00", "2024-03-03 17:00:00", false, 9, "2"},
        {"YQB", "24000530B", "2024-03-04 07:00:00", "2024-03-06 11:30:00", false, 0, "0"},
        {"YQB", "24000150", "2024-03-01 09:20:00", "2024-03-03 17:00:00", false, 0, "2"},
        // An out-patient of the other counter prints none either; a direct filer's claim counts its own days.
        {"YQB", "P24000521", "2024-02-26 09:00:00", "2024-02-27 11:00:00", false, 0, "0"},
        {"YQB", "26000779D", "2024-10-28 08:00:00", "2024-10-31 10:00:00", false, 0, "3"},
        {"YQB", "26000779D", "2024-10-28 08:00:00", "2024-10-31 10:00:00", true, 5, "5"},
        {"DEMO", "26000779D", "2024-10-28 08:00:00", "2024-10-31 10:00:00", true, 5, "5"},
    };
    for (const auto& c : cases) {
        auto& s = app::Shared();
        s.ClientName = c.client;
        s.IsAllowEditPatientDays = c.editDays;
        // All three columns are rewritten for each case because the cases share one database, and
        // a stored day count left by one case would otherwise reach the next.
        Seed(std::string("UPDATE tbMedPatient SET AdmDate = '") + c.admitted + "', DcrDate = '" +
             c.discharged + "', PatientDays = " + std::to_string(c.storedDays) + " WHERE IDNum = '" + c.id +
             "'");
        Form2Values v = Values(c.id);
        EXPECT_EQ(v.Text(28), c.days) << c.client << " " << c.admitted << " - " << c.discharged;
    }
}

// Two sources can give the date. Condition E prints the discharge date, 03/05/2024. QTRV and VUQ
// print the shared date and time of death when PatientExpired is set, whatever the condition says,
// and fall back to the first rule when it is not. DEMO ignores the flag, so condition D with the
// flag set still prints n/a.
TEST_F(Form2ValuesTest, DateOfDeath) {
    struct Case {
        const char* client;
        const char* condition;
        bool expired;
        const char* text;
    } cases[] = {
        {"DEMO", "E", false, "03/05/2024"},
        {"DEMO", "D", false, "n/a"},
        {"QTRV", "D", true, "03/07/2012 02:15 PM"},
        {"VUQ", "E", true, "03/07/2012 02:15 PM"},
        {"DEMO", "D", true, "n/a"},
        {"QTRV", "E", false, "03/05/2024"},
    };
    for (const auto& c : cases) {
        auto& s = app::Shared();
        s.ClientName = c.client;
        s.PatientExpired = c.expired;
        // The text has no leading zeros and includes seconds, so the expected "03/07/2012 02:15
        // PM" also shows that it is read as a date and formatted again, not copied.
        s.DeathDateTime = "3/7/2012 2:15:00 PM";
        Seed(std::string("UPDATE tbMedPatient SET PatientCondition = '") + c.condition +
             "' WHERE IDNum = '24000150'");
        EXPECT_EQ(Values("24000150").Text(29), c.text) << c.client << " " << c.condition;
    }
}

// The type on the claim is used first, then the one on the member's record, and type 1 when both
// are empty. Both rows are cleared for the last case, because either one alone could still supply
// a type.
TEST_F(Form2ValuesTest, MembershipAndMemberType) {
    Seed("UPDATE tbMedPatient SET MemberType = '2' WHERE IDNum = '24000150'");
    EXPECT_EQ(Values("24000150").Text(92), "GSIS");
    // No type on the claim nor on the member: type 1.
    Seed("UPDATE tbMedPatient SET MemberType = '' WHERE IDNum = '24000150'");
    Seed("UPDATE tbMedMember SET MemberType = '' WHERE MemberNumber = '19-000300135-1'");
    EXPECT_EQ(Values("24000150").Text(92), "SSS");
}

// The type is converted to a number before the first position goes to the sink, so a bad one
// leaves the form untouched instead of half filled. Opening the claim still succeeds; only the
// printing throws. The sink is used directly here because it keeps the positions written before
// the exception.
TEST_F(Form2ValuesTest, MemberTypeNotANumberFailsBeforeAnyPosition) {
    Seed("UPDATE tbMedPatient SET MemberType = 'X' WHERE IDNum = '24000150'");
    ASSERT_TRUE(app::Shared().ClassMedicareObject->OpenClaim("24000150"));
    std::vector<int> written;
    EXPECT_THROW(
        print::Form2ClaimValues(true, false, [&](int p, const rt::Value&, bool) { written.push_back(p); }),
        std::invalid_argument);
    EXPECT_TRUE(written.empty());
}

// A missing admission date shows up only in the middle of the run. The positions up to the charges
// have already gone to the sink and stay there, while the total at 45 is never reached. A caller
// that catches this exception is left holding a partly filled form.
TEST_F(Form2ValuesTest, AdmissionDateNotADateFailsAfterPosition34) {
    Seed("UPDATE tbPatient SET AdmDate = NULL WHERE IDNum = '24000150'");
    ASSERT_TRUE(app::Shared().ClassMedicareObject->OpenClaim("24000150"));
    std::set<int> written;
    EXPECT_THROW(
        print::Form2ClaimValues(true, false, [&](int p, const rt::Value&, bool) { written.insert(p); }),
        std::invalid_argument);
    EXPECT_TRUE(written.count(34));
    EXPECT_FALSE(written.count(45));
}

TEST_F(Form2ValuesTest, SignatoryOrSignedInUser) {
    EXPECT_EQ(Values("24000150").Text(48), "MARIA ROSARIO PEÑARANDA");
    // The switch replaces only the name at 48 with that of the signed-in user. The capacity at 50
    // still comes from the signatory record.
    app::Shared().isAllowSignatoryUserAccount = true;
    Form2Values v = Values("24000150");
    EXPECT_EQ(v.Text(48), app::Shared().CurrentUser->EmployeeName());
    // Guards the comparison above, which would also hold if both names were empty.
    EXPECT_NE(v.Text(48), "");
    EXPECT_EQ(v.Text(50), "PHILHEALTH OFFICER");
}

TEST_F(Form2ValuesTest, ClaimObjectSignatoryWithoutAClaim) {
    // Two rows that must not be chosen: one with the lowest code but inactive, and one that is
    // active but has code 5. The signatory already in the demo data has to win over both.
    Seed("INSERT INTO tbMedSignatory (Code, Name, OfficialCapacity, Status) VALUES "
         "(0, 'INACTIVE ONE', 'FORMER OFFICER', 0), (5, 'LATER ONE', 'CLERK', 1)");
    suite::ClaimObject claim;
    // Connecting is enough to fill Signatory; no claim has been opened at this point.
    ASSERT_TRUE(claim.Connect(app::Shared().CurrentUser->SQLConnection().ConnectionString()));
    EXPECT_EQ(claim.Signatory.SignatoryName, "MARIA ROSARIO PEÑARANDA");
    EXPECT_EQ(claim.Signatory.OfficialCapacity, "PHILHEALTH OFFICER");
    Seed("UPDATE tbMedSignatory SET Status = 0");
    // OpenClaim reads the signatory again even when it finds no claim. With every row inactive the
    // name has to become empty, not keep the one loaded by Connect.
    EXPECT_FALSE(claim.OpenClaim("99999999"));
    EXPECT_EQ(claim.Signatory.SignatoryName, "");
}

// ---- Charges ---------------------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, TotalActualChargesByHospital) {
    // Outside medicines 1,000; doctors' actual fees 29,000 (four doctors); one billed doctor's fee line
    // 1,500.
    Seed("UPDATE tbMedClaim SET ActualOutside = 1000 WHERE IDNum = '24000150'");
    // The base is 42,880.75 and the outside medicines bring it to 43,880.75. For a package claim
    // TOLVA and QTRV add the doctors' 29,000 to make 72,880.75, and RUJ also adds this 1,500 to
    // make 74,380.75. PWB leaves the outside 1,000 out when the medicines were paid in cash.
    Seed("INSERT INTO tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24000150', 'MD', 'D001', 1500, 1)");
    struct Case {
        const char* client;
        bool package, cashMeds, maternity;
        const char* total;
    } cases[] = {
        {"DEMO", false, false, false, "43,880.75"},
        {"DEMO", true, false, false, "43,880.75"},
        {"PWB", false, true, false, "42,880.75"},
        {"PWB", false, false, false, "43,880.75"},
        {"TOLVA", true, false, false, "72,880.75"},
        {"TOLVA", false, false, false, "43,880.75"},
        {"QTRV", true, false, false, "72,880.75"},
        {"RUJ", true, false, false, "74,380.75"},
        {"RUJ", false, false, false, "43,880.75"},
        {"FENRAX", false, false, true, "43,880.75"}, // no temporary amount: nothing to take off
    };
    for (const auto& c : cases) {
        auto& s = app::Shared();
        s.ClientName = c.client;
        s.isAllowCashMeds = c.cashMeds;
        s.PrintMaternityPackage = c.maternity;
        // The package is nothing but a row in tbMedActual, so deleting it first and inserting it
        // only where asked decides whether a case counts as a package claim.
        Seed("DELETE FROM tbMedActual WHERE IDNum = '24000150'");
        if (c.package)
            Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID, FirstICDRVS) VALUES "
                 "('24000150', 'CLERK', '104', '47562')");
        // The hospital's switch and the claim's own column are set together, so these cases do not
        // show what either of them does alone.
        Seed(std::string("UPDATE tbMedPatient SET isCashMeds = ") + (c.cashMeds ? "1" : "0") +
             " WHERE IDNum = '24000150'");
        Form2Values v = Values("24000150");
        EXPECT_EQ(v.Text(45), c.total) << c.client << (c.package ? " with package" : "");
        EXPECT_EQ(v.Text(46), "23,560.75") << c.client; // the saved hospital claim, package or not
        // The flag decides the total only: position 93 is the date of operation, the surgeon's part's.
        EXPECT_FALSE(v.Has(93)) << c.client;
    }
}

// RUJ adds every professional fee to a package claim's total: a side without rows counts as nothing
// rather than making the whole sum empty.
TEST_F(Form2ValuesTest, RujTotalCountsAMissingFeeSideAsZero) {
    app::Shared().ClientName = "RUJ";
    Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID, FirstICDRVS) VALUES "
         "('24000150', 'CLERK', '104', '47562')");
    // There are no outside medicines in this test, so the base is 42,880.75. The doctors' side
    // adds 29,000 and the billed side 500, giving 72,380.75 with both. In SQL a sum over no rows
    // is null, and null plus a number is null again, which is what the three cases with a missing
    // side cover.
    struct Case {
        bool doctors, billed;
        const char* total;
    } cases[] = {
        {false, false, "42,880.75"},
        {true, false, "71,880.75"},
        {false, true, "43,380.75"},
        {true, true, "72,380.75"},
    };
    for (const auto& c : cases) {
        Seed("DELETE FROM tbBillDailyBill WHERE IDNum = '24000150' AND RevenueID = 'MD'");
        if (c.billed)
            Seed("INSERT INTO tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
                 "('24000150', 'MD', 'D001', 500, 1)");
        // The doctors' rows are moved to another claim number and back instead of being deleted,
        // so their fees need not be inserted again. Naming both numbers in the WHERE clause makes
        // the statement work whichever state the case before left.
        Seed(std::string("UPDATE tbMedDoctors SET IDNum = '") + (c.doctors ? "24000150" : "PARKED") +
             "' WHERE IDNum IN ('24000150', 'PARKED')");
        EXPECT_EQ(Values("24000150").Text(45), c.total) << c.doctors << c.billed;
    }
}

TEST_F(Form2ValuesTest, PatientClaimTotalIsRoundedAndQtrvLeavesTheColumns) {
    // 10.125 and 110.125 have exact binary forms, so the halves are real ones: 10.13 and 110.13
    // show rounding away from zero, where rounding to even would give 10.12 and 110.12.
    Seed("UPDATE tbMedClaim SET PatientClaimDrug = 10.125, PatientClaimOR = 100 WHERE IDNum = '24000150'");
    Form2Values v = Values("24000150");
    EXPECT_EQ(v.Text(41), "10.13");
    EXPECT_EQ(v.Text(47), "110.13");
    EXPECT_DOUBLE_EQ(print::Form2State().PatientClaimTotal, 110.13);

    app::Shared().ClientName = "QTRV";
    v = Values("24000150");
    for (int p : {40, 41, 42, 43, 44, 47})
        EXPECT_FALSE(v.Has(p)) << p;
    // QTRV only keeps the columns off the form. The total is still worked out and stored in
    // Form2State for later readers.
    EXPECT_DOUBLE_EQ(print::Form2State().PatientClaimTotal, 110.13);
}

// The package fee form: on the forms-period layout position 110 carries the package's doctors' fee; on the
// all-case-rate layout it is the patient's disposition, which the fee never replaces.
TEST_F(Form2ValuesTest, ZalfPackageFee) {
    Seed(
        "INSERT INTO tbMedActual (IDNum, UserID, PackageID, FirstICDRVS) VALUES ('24000150', 'CLERK', '104', "
        "'47562')");
    for (const char* client : {"ZALF", "QTRVx", "DEMO", "TOLVA"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        // Two of the four hospitals print the fee. The other two make sure that a package row
        // alone does not bring it onto the form.
        const bool packageFee = std::string(client) == "ZALF" || std::string(client) == "QTRVx";
        for (const char* disposition : {"I", "R", "H", "A", "E", "T"}) {
            Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000150'");
            Seed(std::string("INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition) VALUES ('24000150', '") +
                 disposition + "')");
            Form2Values v = Values("24000150");
            EXPECT_EQ(v.Text(110), disposition);
            // 108 reads True for the package claim at all four hospitals, whether or not they
            // print the fee.
            EXPECT_EQ(v.Text(108), "True");
            EXPECT_EQ(v.Text(97), "310-A");
        }
        // The same claim on the forms-period layout: the package's fee where the hospital prints it.
        app::Shared().ACRFormsImplementationDate = Date(2030, 1, 1);
        Form2Values v = Values("24000150");
        if (packageFee)
            EXPECT_EQ(v.Text(110), "9,610.00");
        else
            EXPECT_FALSE(v.Has(110));
        // Puts the all-case-rate date back, since the next hospital in the loop starts with the
        // disposition checks, which need that layout.
        app::Shared().ACRFormsImplementationDate = Date(2014, 1, 1);
    }
}

// Position 52 prints the case as the entry windows show it (A to D), not the code the claim stores.
TEST_F(Form2ValuesTest, CaseTypeAsTheWindowShowsIt) {
    struct Case {
        const char* stored; // nullptr: null
        const char* printed;
    } cases[] = {{"O", "A"}, {"I", "B"}, {"C", "C"}, {"D", "D"}, {"", "A"}, {nullptr, "A"}, {" I ", "B"}, {"X", "X"}};
    for (const auto& c : cases) {
        Seed(std::string("UPDATE tbMedPatient SET CaseType = ") +
             (c.stored ? "'" + std::string(c.stored) + "'" : std::string("NULL")) + " WHERE IDNum = '24000150'");
        EXPECT_EQ(Values("24000150").Text(52), c.printed) << (c.stored ? c.stored : "null");
    }
}

// ---- Diagnoses
// ---------------------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, TwelveDiagnoses) {
    // Twelve rows exceed each limit of the form at once. Ten slots keep text and code, nine reach
    // diagnosis positions and nine rows have details, while the count at 91 and the joined text at
    // 51 still cover all twelve.
    Diagnoses("24000150", 12);
    Form2Values v = Values("24000150");
    EXPECT_EQ(print::Form2State().ClaimDiagnosisCount, 12);
    EXPECT_EQ(v.Text(91), "12");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(print::Form2DiagnosisText(k), "DIAGNOSIS " + std::to_string(k));
        EXPECT_EQ(print::Form2DiagnosisCode(k), "D" + std::to_string(k) + ".1");
    }
    EXPECT_EQ(print::Form2DiagnosisText(11), "");
    // The positions are not continuous. Diagnoses 1 to 5 use 74 to 78 with codes at 79 to 83, 6
    // and 7 use 87 and 88 with codes at 89 and 90, and 8 and 9 use 197 and 198 with codes at 199
    // and 200. Details of row k sit at 153, 163, 173 and 183 plus k, so row 9's date is at 192.
    struct Expect {
        int position;
        const char* text;
    } expected[] = {{74, "DIAGNOSIS 1"},  {78, "DIAGNOSIS 5"}, {83, "D5.1"},  {87, "DIAGNOSIS 6"},
                    {88, "DIAGNOSIS 7"},  {89, "D6.1"},        {90, "D7.1"},  {197, "DIAGNOSIS 8"},
                    {198, "DIAGNOSIS 9"}, {199, "D8.1"},       {200, "D9.1"}, {154, "L1"},
                    {162, "L9"},          {172, "OP9"},        {182, "RVS9"}, {192, "01/01/2024"}};
    for (const auto& e : expected)
        EXPECT_EQ(v.Text(e.position), e.text) << e.position;
    // The twelve texts come to 135 characters and the eleven separators to 22, so the joined text
    // of 157 is under the limit of 254 and must appear whole.
    std::string joined;
    for (int k = 1; k <= 12; ++k)
        joined += (k > 1 ? "; " : "") + std::string("DIAGNOSIS ") + std::to_string(k);
    EXPECT_EQ(v.Text(51), rt::Left(joined, 254));
    // Rows 10 to 12 have no place among the details.
    for (int p : {163, 173, 183, 193})
        EXPECT_FALSE(v.Has(p)) << p;
}

TEST_F(Form2ValuesTest, LongDiagnosisIsCutAt254Characters) {
    // 300 characters, of which the Ñ takes two bytes in UTF-8. It stands before the cut, so
    // counting bytes and counting characters would end at different places.
    const std::string text = std::string(150, 'A') + "Ñ" + std::string(149, 'B');
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000150'");
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('24000150', '1', '" + text +
         "', 'X1')");
    Seed("UPDATE tbMedPatient SET AdmDiagnosis = '" + text + "' WHERE IDNum = '24000150'");
    Form2Values v = Values("24000150");
    EXPECT_EQ(v.Text(51), rt::Left(text, 254));
    EXPECT_EQ(rt::Len(v.Text(51)), 254u);
    EXPECT_EQ(v.Text(23), rt::Left(text, 254));
}

TEST_F(Form2ValuesTest, NoDiagnoses) {
    // With no rows the joined text is empty and the count is a written 0, not an unwritten
    // position.
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000150'");
    Seed("UPDATE tbMedPatient SET CaseType = '' WHERE IDNum = '24000150'");
    Form2Values v = Values("24000150");
    EXPECT_EQ(v.Text(51), "");
    EXPECT_EQ(v.Text(91), "0");
    EXPECT_EQ(v.Text(52), "A"); // no case stored: the window's first case
}

TEST_F(Form2ValuesTest, SlotsOfAnEarlierClaimDoNotCarryOver) {
    Diagnoses("24000150", 9);
    Values("24000150");
    ASSERT_EQ(print::Form2DiagnosisText(9), "DIAGNOSIS 9");
    // The array behind the later slots is offset by five: index 10 is slot 15. That slot lies
    // beyond the ten which a claim's diagnoses fill, so printing must leave it alone.
    app::Shared().Form2Diagnosis[10] = "FROM THE ENTRY WINDOW"; // slot 15
    // Runs with no reset in between. This claim has a single diagnosis, so every slot after the
    // first has to be emptied actively or it would still show the nine of the claim before.
    Form2Values v = Values("24000530B");
    EXPECT_EQ(v.Text(74), "CHRONIC KIDNEY DISEASE, STAGE 5");
    for (int p : {75, 87, 88, 89, 197, 198, 200})
        EXPECT_EQ(v.Text(p), "") << p;
    EXPECT_EQ(print::Form2DiagnosisText(15), "FROM THE ENTRY WINDOW");
}

TEST_F(Form2ValuesTest, DiagnosisDetailsRows) {
    // A reference to the live carry, so each check below sees what the latest call stored.
    auto& c = print::Form2Carry();
    c.DiagnosisLaterality[2] = "FROM THE CLAIM BEFORE";
    c.DiagnosisRVSCode[3] = "KEPT";
    // A diagnosis without a row empties its row; a row beyond 9 stores nothing.
    print::GetDiagnosisDetails("24000150", "7", 2);
    EXPECT_EQ(c.DiagnosisLaterality[2], "");
    EXPECT_EQ(c.DiagnosisRVSCode[3], "KEPT");
    // Rows 10 and 0 lie outside the nine that exist, and the call has to ignore them instead of
    // writing past the array. The blanks around the claim number are deliberate: the lookup must
    // still find the claim, as the call for row 2 further down shows.
    print::GetDiagnosisDetails(" 24000150 ", "1", 10);
    print::GetDiagnosisDetails(" 24000150 ", "1", 0);
    for (int r = 1; r <= 9; ++r)
        EXPECT_NE(c.DiagnosisRelatedOperation[r], "LAPAROSCOPIC CHOLECYSTECTOMY") << r;
    print::GetDiagnosisDetails(" 24000150 ", "1", 2);
    EXPECT_EQ(c.DiagnosisLaterality[2], "N");
    EXPECT_EQ(c.DiagnosisRelatedOperation[2], "LAPAROSCOPIC CHOLECYSTECTOMY");
    EXPECT_EQ(c.DiagnosisRVSCode[2], "47562");
    EXPECT_EQ(c.DiagnosisOperationDate[2], "03/02/2024");
    // Stored nulls print empty.
    Seed("UPDATE tbMedDiagnosis SET Laterality = NULL WHERE IDNum = '24000150' AND DiagID = '1'");
    print::GetDiagnosisDetails("24000150", "1", 2);
    EXPECT_EQ(c.DiagnosisLaterality[2], "");
    // Reading a slot is stricter than storing a row: a number outside the slots throws, where
    // GetDiagnosisDetails silently does nothing.
    EXPECT_THROW(print::Form2DiagnosisText(21), std::out_of_range);
    EXPECT_THROW(print::Form2DiagnosisCode(0), std::out_of_range);
}

TEST_F(Form2ValuesTest, CaseRateCodes) {
    struct Case {
        const char* first;
        const char* firstAddOn;
        const char* second;
        const char* expectFirst;
        const char* expectSecond;
    } cases[] = {
        {"N18.5", "90935", "", "N18.5   90935", "   "},
        {"N18.5", "", "A09", "N18.5   ", "A09   "},
    };
    for (const auto& c : cases) {
        Seed(std::string("UPDATE tbMedPatient SET FirstICDRVS = '") + c.first + "', FirstICDRVSAddOn = '" +
             c.firstAddOn + "', SecondICDRVS = '" + c.second +
             "', SecondICDRVSAddOn = NULL WHERE IDNum = '24000530B'");
        print::GetICDRVSCodes("24000530B ");
        EXPECT_EQ(print::Form2Carry().FirstCaseRateCodes, c.expectFirst);
        EXPECT_EQ(print::Form2Carry().SecondCaseRateCodes, c.expectSecond);
    }
    // No claim row: both empty, never the codes of the claim read before.
    print::GetICDRVSCodes("99999999");
    EXPECT_EQ(print::Form2Carry().FirstCaseRateCodes, "");
    EXPECT_EQ(print::Form2Carry().SecondCaseRateCodes, "");
}

// ---- Confinement -----------------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, ConfinementDatesAndFlags) {
    // Only one date of each package is filled here, and it prints. The package dates at 110 to 153
    // use dashes, whereas the LMP at 203 uses slashes. The doubled quote is SQL's way of writing
    // one apostrophe, which has to come out single at 112.
    Seed("UPDATE tbMedConfinementInfo SET ABPackageDayZero = '03/15/2014', MCPPackageSecond = '04/01/2014', "
         "isPatientReferred = 1, NameOfReferralHCI = 'ST. LUKE''S', isChemoProcedure = 1, "
         "isNewBornCareHearingTest = 1, MCP = 'MCP-1', LMPPackage = '02/01/2024' WHERE idnum = '24000530B'");
    Form2Values v = Values("24000530B");
    struct Expect {
        int position;
        const char* text;
    } expected[] = {
        {111, "True"},       {112, "ST. LUKE'S"}, {116, "True"},       {122, "True"},       {117, "False"},
        {124, "03-04-2024"}, {133, "03-15-2014"}, {134, ""},           {151, "04-01-2014"}, {148, "ABC"},
        {201, "True"},       {202, "MCP-1"},      {203, "02/01/2024"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(v.Text(e.position), e.text) << e.position << " " << print::Form2PositionName(e.position);
    // Every confinement position is written, nulls as empty texts or false.
    for (int p = 110; p <= 153; ++p)
        EXPECT_TRUE(v.Has(p)) << p;
    EXPECT_EQ(v.ByPosition.at(111).kind(), rt::Value(true).kind());
}

// The entry window stores every date box of the animal-bite and maternity-care frames, unfilled ones as
// the day of the save: a package whose dates all fall on one day was never given and prints none; an LMP
// on or after the admission is no last menstrual period of this stay; the empty date prints empty.
TEST_F(Form2ValuesTest, PackageDatesPrintOnlyForAPackageTheClaimHas) {
    struct Case {
        const char* name;
        // A null pointer becomes SQL NULL in these columns. The third case shows how far the
        // same-day rule reaches: two filled boxes share 03/01/2024, yet both print because the
        // other boxes are empty. Only a frame with all its boxes on one day counts as not given.
        const char* bite[5];
        const char* mcp[4];
        // Compared with the admission on 03/04/2024: 03/10/2024 comes after it and prints empty,
        // 06/01/2023 comes before it and prints.
        const char* lmp;
        const char* biteText[5];
        const char* mcpText[4];
        const char* lmpText;
    } cases[] = {
        {"neither package: the save day everywhere",
         {"2024-03-10", "2024-03-10", "2024-03-10", "2024-03-10", "2024-03-10"},
         {"2024-03-10", "2024-03-10", "2024-03-10", "2024-03-10"},
         "2024-03-10",
         {"", "", "", "", ""},
         {"", "", "", ""},
         ""},
        {"both packages given",
         {"2024-03-01", "2024-03-04", "2024-03-08", "2024-03-01", "1900-01-01"},
         {"2023-08-01", "2023-10-02", "2023-12-01", "2024-02-01"},
         "2023-06-01",
         {"03-01-2024", "03-04-2024", "03-08-2024", "03-01-2024", ""},
         {"08-01-2023", "10-02-2023", "12-01-2023", "02-01-2024"},
         "06/01/2023"},
        {"only the first dose so far",
         {"2024-03-01", nullptr, nullptr, "2024-03-01", nullptr},
         {nullptr, nullptr, nullptr, nullptr},
         nullptr,
         {"03-01-2024", "", "", "03-01-2024", ""},
         {"", "", "", ""},
         ""},
    };
    // The order of the columns is the order of the positions, 133 to 137 here and 150 to 153 for
    // the next list. The checks below add the index to the first position, so moving a name breaks
    // them.
    const char* const biteColumns[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven",
                                       "ABPackageRIG", "ABPackageOthers"};
    const char* const mcpColumns[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird",
                                      "MCPPackageFourth"};
    auto value = [](const char* d) { return d ? std::string("'") + d + " 00:00:00'" : std::string("NULL"); };
    for (const auto& c : cases) {
        std::string sql = "UPDATE tbMedConfinementInfo SET LMPPackage = " + value(c.lmp);
        for (int i = 0; i < 5; ++i)
            sql += std::string(", ") + biteColumns[i] + " = " + value(c.bite[i]);
        for (int i = 0; i < 4; ++i)
            sql += std::string(", ") + mcpColumns[i] + " = " + value(c.mcp[i]);
        Seed(sql + " WHERE idnum = '24000530B'"); // admitted 03/04/2024
        Form2Values v = Values("24000530B");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(v.Text(133 + i), c.biteText[i]) << c.name << " " << biteColumns[i];
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.Text(150 + i), c.mcpText[i]) << c.name << " " << mcpColumns[i];
        EXPECT_EQ(v.Text(203), c.lmpText) << c.name;
    }
}

TEST_F(Form2ValuesTest, HemoDatesPrintAsStored) {
    // The column holds text, and two dates in it cannot be read as one date. The list prints
    // unchanged, slashes included, instead of being turned into the dashed form.
    Seed("UPDATE tbMedConfinementInfo SET HemoProcedureDates = '03/04/2024, 03/06/2024' WHERE idnum = "
         "'24000530B'");
    EXPECT_EQ(Values("24000530B").Text(124), "03/04/2024, 03/06/2024");
}

TEST_F(Form2ValuesTest, NoConfinementRecordPrintsNothingOfTheClaimBefore) {
    Seed("UPDATE tbMedConfinementInfo SET MCP = 'FROM 530B', isNewBornCareHearingTest = 1, "
         "LMPPackage = '02/01/2024' WHERE idnum = '24000530B'");
    // Fatal on purpose: unless the first claim really filled the carried values, finding them
    // empty afterwards would prove nothing.
    ASSERT_EQ(Values("24000530B").Text(202), "FROM 530B");
    Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000150'");
    Form2Values v = Values("24000150");
    for (int p = 110; p <= 153; ++p)
        EXPECT_FALSE(v.Has(p)) << p;
    // These three are written for a claim without a confinement record too, as False and empty
    // texts, while 110 to 153 are left out. They are therefore the ones that could show a value of
    // the claim before.
    EXPECT_EQ(v.Text(201), "False");
    EXPECT_EQ(v.Text(202), "");
    EXPECT_EQ(v.Text(203), "");
}

// A claim printed after another gets none of the other's looked-up values: diagnosis details beyond its
// own diagnoses, the package amounts of a package that is no longer active.
TEST_F(Form2ValuesTest, LookedUpValuesOfTheClaimBeforeDoNotCarryOver) {
    Diagnoses("24000530B", 9);
    ASSERT_EQ(Values("24000530B").Text(162), "L9");
    Diagnoses("24000150", 2);
    Form2Values v = Values("24000150");
    EXPECT_EQ(v.Text(155), "L2");
    // Adding the row to each of the four starting numbers covers laterality, operation, code and
    // date for the rows this claim does not have. Row 2 is checked just above as the last one that
    // it does have.
    for (int row = 3; row <= 9; ++row)
        for (int first : {153, 163, 173, 183})
            EXPECT_EQ(v.Text(first + row), "") << first + row;

    // The package fee form's PF of an active package, then of the same package made inactive; the
    // hospital's claim is the saved one throughout.
    app::Shared().ClientName = "ZALF";
    app::Shared().ACRFormsImplementationDate = Date(2030, 1, 1); // the forms-period layout carries the fee
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000150'");
    Seed("INSERT INTO tbMedActual (IDNum, PackageID, FirstICDRVS) VALUES ('24000150', '105', 'A91')");
    v = Values("24000150");
    EXPECT_EQ(v.Text(110), "4,800.00");
    EXPECT_EQ(v.Text(46), "23,560.75");
    // Only the package's status changes; the claim's own row still names it. The lookup now finds
    // nothing, so the fee has to go back to 0, both on the form and in PackagePF, instead of
    // keeping the 4,800 of the run before.
    Seed("UPDATE tbMedPackage_New SET Status = 0 WHERE Code = 'A91'");
    v = Values("24000150");
    EXPECT_EQ(v.Text(110), "0.00");
    EXPECT_EQ(v.Text(46), "23,560.75");
    EXPECT_EQ(app::Shared().PackagePF, 0);
}

// The hospital's claim on the form is what the computation saved for the claim, by category and in total,
// never the rate table's amount of the first case rate: a cholecystectomy (31,000, of which 9,610 the
// doctors') with a gastroenteritis as second case rate saves 25,590 for the hospital.
TEST_F(Form2ValuesTest, HospitalClaimTotalIsTheSavedComputationNotTheRateTable) {
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000150'");
    // The four saved amounts, 4,000 + 8,650.75 + 5,230 + 7,709.25, make 25,590. The rate table's
    // first case rate alone would leave the hospital 31,000 less 9,610, or 21,390, so the two
    // sources give clearly different totals.
    Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID, FirstICDRVS, SecondICDRVS, MedRoomBoard, MedDrug, "
         "MedOthers, MedOR) VALUES ('24000150', 'CLERK', '104', '47562', 'A09', 4000, 8650.75, 5230, 7709.25)");
    Seed("UPDATE tbMedClaim SET HospitalClaimRoomBoard = 4000, HospitalClaimDrug = 8650.75, "
         "HospitalClaimOthers = 5230, HospitalClaimOR = 7709.25, HospitalClaimOutside = 0 "
         "WHERE IDNum = '24000150'");
    // Checks the seeded row itself first, so a mistake in the test data is not taken for a mistake
    // in the form.
    auto saved = conn->Open("SELECT MedRoomBoard + MedDrug + MedOthers + MedOR AS Saved FROM "
                            "Medicare..tbMedActual WHERE IDNum = '24000150'");
    ASSERT_FALSE(saved.IsEOF());
    ASSERT_DOUBLE_EQ(saved.Fields("Saved").ToDouble(), 25590.0);
    for (const char* client : {"DEMO", "TOLVA", "RUJ", "ZALF"}) {
        app::Shared().ClientName = client;
        Form2Values v = Values("24000150");
        EXPECT_EQ(v.Text(46), "25,590.00") << client;
        // The total is the sum of the category column above it.
        double column = 0;
        // std::stod stops at the first character it cannot use and would read 8,650.75 as 8, so
        // the thousands separators are removed before adding.
        for (int p = 35; p <= 39; ++p)
            column += std::stod(rt::Replace(v.Text(p), ",", ""));
        EXPECT_DOUBLE_EQ(column, 25590.0) << client;
    }
}

// ---- Into the open form
// ------------------------------------------------------------------------------------

TEST_F(Form2ValuesTest, ReportSinkWritesByPositionAndFailsPastTheLast) {
    // The definition declares the first 40 positions in order under their own names, so parameter
    // 18 is position 18. Writing position 45 is then the first attempt to go past the end.
    std::string text = "report \"probe\"\n";
    for (int p = 1; p <= 40; ++p)
        text += "parameter " + std::string(print::Form2PositionName(p)) + " text\n";
    auto& state = print::Form2State();
    state.Form2Report = std::make_unique<report::Report>(report::ParseDefinition(text, "probe.rpt"));
    ASSERT_TRUE(app::Shared().ClassMedicareObject->OpenClaim("24000150"));
    // The values written before the error stay in the report, as the two reads below show. A
    // caller cannot take the exception to mean that nothing was changed.
    EXPECT_THROW(print::SetForm2Formulas(true, false), report::Error);
    auto& fields = state.Form2Report->ParameterFields();
    EXPECT_EQ(fields.Item(18).Value().Text(), "CASTRO");
    EXPECT_EQ(fields.Item(33).Value().Text(), "25,000.00");
    // The total comes before the claim columns: the failure at 45 leaves 35 to 40 unwritten.
    EXPECT_FALSE(fields.Item(35).HasCurrentValue());
    EXPECT_FALSE(fields.Item(40).HasCurrentValue());

    // Without an open report the formulas have nowhere to go, and that is reported as an error
    // instead of being skipped silently.
    state.Form2Report.reset();
    EXPECT_THROW(print::SetForm2ConfinementFormulas("24000150"), report::Error);
}

} // namespace

namespace {

// Every hospital prints a claim as the demo does (whose every position the test above compares with the
// stored rows), but where its own rule says otherwise: QTRV leaves the patient's claims and their total
// unwritten. An all-case-rate claim with its charges and one computed under a package.
TEST_F(Form2ValuesTest, EveryHospitalPrintsTheClaimAsTheDemoButWhereItsOwnRuleSays) {
    // Replacing the row turns the second claim into one computed under a package, so the
    // comparison also covers the hospitals' package rules.
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000061'");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, PackageID, FirstICDRVS, MedRoomBoard, MedDrug) VALUES "
         "('24000061', 'CLERK', '104', '47562', 1000, 2000)");
    struct Hospital {
        const char* client;
        std::set<int> unwritten; // positions the demo writes and this hospital leaves empty
    };
    const Hospital hospitals[] = {
        {"ZALF", {}},  {"PWB", {}}, {"QTRV", {40, 41, 42, 43, 44, 47}}, {"TOLVA", {}}, {"YQB", {}},
        {"GEBA", {}},  {"DUQ", {}}, {"FENRAX", {}}, {"KV", {}}, {"RUJ", {}}, {"WEZ", {}}, {"KELVOR", {}},
    };
    // Clears the state and the carried values before each run. A value left by one hospital could
    // otherwise fill a position that the next one fails to write, and the difference would go
    // unnoticed.
    auto printed = [&](const char* client, const std::string& id) {
        app::Shared().ClientName = client;
        print::ResetForm2State();
        print::ResetForm2Carry();
        return Values(id);
    };
    for (const char* id : {"24000150", "24000061"}) {
        // The demo's result is taken once for each claim, under the same database rows as every
        // hospital compared with it.
        const Form2Values demo = printed("DEMO", id);
        ASSERT_FALSE(demo.ByPosition.empty());
        for (const Hospital& h : hospitals) {
            SCOPED_TRACE(std::string(id) + " at " + h.client);
            const Form2Values v = printed(h.client, id);
            // Both results feed the set, so a position that only one of them writes is compared
            // too. Going through the demo's positions alone would miss extra ones printed by a
            // hospital.
            std::set<int> positions;
            for (const auto& [p, value] : demo.ByPosition) positions.insert(p);
            for (const auto& [p, value] : v.ByPosition) positions.insert(p);
            for (int p : positions) {
                const std::string name = print::Form2PositionName(p);
                if (h.unwritten.count(p)) {
                    EXPECT_FALSE(v.Has(p)) << "position " << p << " (" << name << ")";
                    continue;
                }
                // Fatal, because comparing the texts of a position that one side lacks would only
                // add a second and less clear message.
                ASSERT_TRUE(demo.Has(p) && v.Has(p)) << "position " << p << " (" << name << ")";
                EXPECT_EQ(v.Text(p), demo.Text(p)) << "position " << p << " (" << name << ")";
            }
        }
    }
}

} // namespace
