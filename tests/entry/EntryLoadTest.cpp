// Loading a claim into the entry window: a saved in-patient or out-patient claim through the claim
// object, and a claim started from the admission or the out-patient registration when none is saved.
// The rows are the test's own (numbers 249xxxxx), beside the demo hospital's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

// The test's patients, doctors, members and employers. The patient has an apostrophe, the member an Ñ.
constexpr const char* kPeople = R"sql(
INSERT INTO tbcoDoctor (DoctorID, PhilHealthNum, LastName, FirstName, MiddleName, TIN) VALUES
    ('LD01', '1100-9000001-1', 'ABAD', 'RICO', 'SY', '900-000-001'),
    ('LD02', '1100-9000002-2', 'BELTRAN', 'LIZA', 'GO', '900-000-002'),
    ('LD03', '1100-9000003-3', 'CRUZ', 'NOEL', 'TAN', '900-000-003'),
    ('LD04', '1100-9000004-4', 'DIAZ', 'MAE', 'UY', '900-000-004'),
    ('LD05', '1100-9000005-5', 'ESPIRITU', 'JON', 'LI', '900-000-005');
INSERT INTO tbcoZipCode (ZipCode, Town, Province) VALUES ('4026', 'SANTA ROSA', 'LAGUNA');
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, Address,
                      Barangay, ZipCode) VALUES
    ('900001', 'O''BRIEN', 'MARÍA', 'NUÑEZ', '1980-02-03 00:00:00', '', 'F', '7 KALAW ST.', 'BALIBAGO', '4026'),
    ('900002', 'SANTOS', 'PEDRO', 'LIM', '1950-01-01 00:00:00', '', 'M', '9 RIZAL AVE.', 'DITA', '4026');
INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES
    ('EMP-9001', 'D''ORO LOGISTICS', '1 PIER 4, NORTH HARBOR, MANILA');
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode,
                         Province, EmployerNum, BirthDate, MemberSex) VALUES
    ('19-900000001-1', '3', 'PEÑARANDA', 'JOSÉ', 'O''NEIL', '45 P. NOVAL ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     'EMP-9001', '1975-06-30 00:00:00', 'M');
)sql";

// Grid row r's cells 1..last as one list.
std::vector<std::string> Row(ui::EditGrid& g, int r, int last) {
    // Column 0 is left out because it holds the row's label ("TOTAL" in the charges grid, the row
    // number in the diagnosis grid). The result has `last` entries, and v[0] is column 1.
    std::vector<std::string> v;
    for (int c = 1; c <= last; ++c)
        v.push_back(g.TextMatrix(r, c));
    return v;
}

// Drops the time part, so a date picker can be compared whatever time of day its value carries.
std::string DayOf(rt::DateTime d) {
    return rt::Format(d, "mm/dd/yyyy");
}
// In this pattern "nn" stands for minutes, since "mm" is the month. The hours run to 24 because
// there is no AM/PM mark: a quarter to four in the afternoon gives "15:45:00".
std::string TimeOf(rt::DateTime d) {
    return rt::Format(d, "hh:nn:ss");
}
// Uses the same layout as DayOf, so that a picker left at the current day can be compared with it
// as text. The clock is read at each call.
std::string Today() {
    return rt::Format(rt::Now(), "mm/dd/yyyy");
}

// Gives the tests below a known set of people and two row builders. A test seeds an admission, a
// saved claim, both or neither under one IDNum, and then opens the window on that number; which
// rows exist decides the path the loader takes.
class EntryLoad : public EntryFixture {
protected:
    // The base fixture is set up first, then the people go in before the test body runs. The rows
    // that Admission and SavedClaim build refer to them: patient 900001, member 19-900000001-1
    // and, as attending doctor, LD05.
    void SetUp() override {
        EntryFixture::SetUp();
        Seed(kPeople);
    }

    // An admission of patient 900001.
    void Admission(const std::string& id, const std::string& admitted, const std::string& discharged,
                   const std::string& extra = "") {
        // An empty `discharged` becomes an unquoted NULL, that is, a patient still confined.
        // `extra` runs in the same batch after the insert, so it can add related rows or change
        // this one, as the test that sets Condition to '4' does. The arguments go into the SQL
        // text as they are, so an apostrophe in them must already be doubled.
        Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, Condition, DoctorID, "
             "Used_PHICMemberNumber) "
             "VALUES ('" +
             id + "', '900001', '" + admitted + "', " +
             (discharged.empty() ? "NULL" : "'" + discharged + "'") + ", '1', 'LD05', '19-900000001-1');" +
             extra);
    }

    // A saved claim header of patient 900001 / member 19-900000001-1; `set` adjusts its columns.
    void SavedClaim(const std::string& id, const std::string& admitted, const std::string& discharged,
                    const std::string& set = "") {
        // PatientDays is stored as 0, so the day count has to come from the dates unless a test
        // sets it. `set` is a ready SET list with its own quotes, applied by an UPDATE after the
        // insert; for example "PatientDays = 5" changes that one column and leaves the defaults.
        // The row holds the member's number and type but none of the member's names.
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, MemberNumber, "
             "MemberType, "
             "LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex, Relationship, "
             "PatientCondition, CaseType, isPTB, AdmDiagnosis, IllnessCode, RVS, isCashMeds) VALUES ('" +
             id + "', '900001', '" + admitted + "', " +
             (discharged.empty() ? "NULL" : "'" + discharged + "'") +
             ", 0, '19-900000001-1', '3', 'O''BRIEN', 'MARÍA', 'NUÑEZ', '7 KALAW ST.', 'BALIBAGO', '4026', "
             "'LAGUNA', '44', 'F', 'S', 'D', 'I', 1, 'FEVER, R/O DENGUE', 'ILL-7', '44950', 1);" +
             (set.empty() ? "" : "UPDATE tbMedPatient SET " + set + " WHERE IDNum = '" + id + "';"));
    }
};

// ---- A saved in-patient claim -------------------------------------------------------------------------

TEST_F(EntryLoad, SavedInPatientClaimFillsTheWindow) {
    // Set before the window opens. The claim row stores isCashMeds = 1, and the check further down
    // expects the box to be ticked.
    app::Shared().isAllowCashMeds = true;
    // The admission and the claim carry the same two dates, so the choice between two discharges
    // plays no part here; EntryLoadDischarge covers it.
    Admission("24900001", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900001", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    // In the amounts the actual charge equals the two shares added up, for example 2500.5 = 2000 +
    // 500.5, so a swapped column shows at once. The doctors cover three roles, a zero fee and a
    // NULL date performed.
    Seed(R"sql(
        INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, RelatedOperation, DateOfOperation,
                                    Laterality) VALUES
            ('24900001', '1', 'DENGUE FEVER', 'A90', '', '', '', 'N'),
            ('24900001', '2', 'CATARACT, LEFT EYE', 'H26.9', '66984', 'PHACO', '03/02/2024', 'L');
        INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside,
            HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside,
            PatientClaimRoomBoard, PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
            ('24900001', 3000, 2500.5, 1200, 0, 350, 2000, 2000, 1000, 0, 0, 1000, 500.5, 200, 0, 350);
        INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed,
                                  DatePerformed, DoctorName) VALUES
            ('24900001', 'LD01', 'P', 5000, 1200, 3800, 'DAILY VISIT', '2024-03-01 00:00:00', 'ABAD, RICO SY'),
            ('24900001', 'LD02', 'S', 0, 250, 0, 'PHACO', '2024-03-02 00:00:00', 'BELTRAN, LIZA GO'),
            ('24900001', 'LD03', 'A', 3000, 900, 2100, 'ANESTHESIA', NULL, 'CRUZ, NOEL TAN');
    )sql");

    frmEntryACR& w = OpenOn("24900001");

    // The indexes of txtPatInfo do not follow the order on screen: 0 is the claim number, 1 the
    // hospital number, 2, 8 and 9 the last, first and middle names, 3 to 6 the address and 7 the
    // age.
    EXPECT_EQ(w.txtPatInfo(0).Text(), "24900001");
    EXPECT_EQ(w.txtPatInfo(1).Text(), "900001");
    EXPECT_EQ(w.txtPatInfo(2).Text(), "O'BRIEN");
    EXPECT_EQ(w.txtPatInfo(8).Text(), "MARÍA");
    EXPECT_EQ(w.txtPatInfo(9).Text(), "NUÑEZ");
    EXPECT_EQ(w.txtPatInfo(3).Text(), "7 KALAW ST.");
    EXPECT_EQ(w.txtPatInfo(4).Text(), "BALIBAGO");
    EXPECT_EQ(w.txtPatInfo(5).Text(), "4026");
    EXPECT_EQ(w.txtPatInfo(6).Text(), "LAGUNA");
    EXPECT_EQ(w.txtPatInfo(7).Text(), "44");
    EXPECT_EQ(DayOf(w.dtpAdm.Value()), "03/01/2024");
    EXPECT_EQ(TimeOf(w.dpAdmTime.Value()), "08:30:00");
    EXPECT_EQ(DayOf(w.dtpDcr.Value()), "03/04/2024");
    EXPECT_EQ(TimeOf(w.dpDcrTime.Value()), "15:45:00");
    // The stored PatientDays is 0, so this comes from the dates: March 1 to March 4 is 3. The
    // count is a difference of days, without one more for the day of admission.
    EXPECT_EQ(w.txtDays.Text(), "3");
    // A saved in-patient claim has its admission locked and its discharge open for correction. An
    // admission without a claim locks the discharge too, and a saved out-patient claim opens all
    // four pickers.
    EXPECT_FALSE(w.dtpAdm.Enabled());
    EXPECT_FALSE(w.dpAdmTime.Enabled());
    EXPECT_TRUE(w.dtpDcr.Enabled());
    EXPECT_TRUE(w.dpDcrTime.Enabled());

    EXPECT_TRUE(w.optPatFemale.Value());
    // The options stand for stored codes: Relationship 'S' is option 1, PatientCondition 'D' is
    // option 0 and CaseType 'I' is option 1. The indexes are positions on the window, not the
    // stored values.
    EXPECT_TRUE(w.optRel(1).Value());
    EXPECT_TRUE(w.optCondition(0).Value());
    EXPECT_TRUE(w.optCase(1).Value());
    EXPECT_TRUE(w.optPTBYes.Value());
    EXPECT_EQ(w.chkCashMeds.Value(), ui::vbChecked);

    // The number is the link: the claim row has no member names, so the name and address boxes are
    // filled from tbMedMember, and the employer's name and address from tbMedEmployer through the
    // member's EmployerNum.
    EXPECT_EQ(w.txtMemNumber.Text(), "19-900000001-1");
    EXPECT_EQ(w.txtMember(0).Text(), "PEÑARANDA");
    EXPECT_EQ(w.txtMember(7).Text(), "JOSÉ");
    EXPECT_EQ(w.txtMember(8).Text(), "O'NEIL");
    EXPECT_EQ(w.txtMember(1).Text(), "45 P. NOVAL ST.");
    EXPECT_EQ(w.txtMember(2).Text(), "SAMPALOC");
    EXPECT_EQ(w.txtMember(3).Text(), "1008");
    EXPECT_EQ(w.txtMember(4).Text(), "METRO MANILA");
    EXPECT_EQ(w.txtEmplrNumber.Text(), "EMP-9001");
    EXPECT_EQ(w.txtMember(5).Text(), "D'ORO LOGISTICS");
    EXPECT_EQ(w.txtMember(6).Text(), "1 PIER 4, NORTH HARBOR, MANILA");
    EXPECT_EQ(DayOf(w.dtpBday.Value()), "06/30/1975");

    EXPECT_EQ(w.txtAdmDx.Text(), "FEVER, R/O DENGUE");
    // Nothing in tbOutPatient marks this number as hemodialysis, so the box stays hidden. The
    // hemodialysis test below expects the opposite.
    EXPECT_FALSE(w.chkHemoDiagnosis.Visible());
    // Columns 1 to 5 are the diagnosis, ICD code, RVS code, operation and operation date. Columns
    // 6 to 9 show the laterality as an X in one of four places: 'N' puts it in column 9, and 'L',
    // in the next row, in column 6.
    EXPECT_EQ(Row(w.geDx, 1, 9),
              (std::vector<std::string>{"DENGUE FEVER", "A90", "", "", "", "", "", "", "X"}));
    EXPECT_EQ(Row(w.geDx, 2, 9), (std::vector<std::string>{"CATARACT, LEFT EYE", "H26.9", "66984", "PHACO",
                                                           "03/02/2024", "X", "", "", ""}));
    // Two diagnoses were saved, so the third row has to stay blank.
    EXPECT_EQ(w.geDx.TextMatrix(3, 1), "");

    // The columns are the actual charge, the hospital's claim and the patient's claim. Rows 1 to 5
    // are room and board, drugs, others, OR and outside; row 6 is the sum.
    EXPECT_EQ(Row(w.geCharges, 1, 3), (std::vector<std::string>{"3000.00", "2000.00", "1000.00"}));
    EXPECT_EQ(Row(w.geCharges, 2, 3), (std::vector<std::string>{"2500.50", "2000.00", "500.50"}));
    EXPECT_EQ(Row(w.geCharges, 3, 3), (std::vector<std::string>{"1200.00", "1000.00", "200.00"}));
    EXPECT_EQ(Row(w.geCharges, 4, 3), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(Row(w.geCharges, 5, 3), (std::vector<std::string>{"350.00", "0.00", "350.00"}));
    // Each column adds up rows 1 to 5: 3000 + 2500.50 + 1200 + 0 + 350 = 7050.50, then 2000 + 2000
    // + 1000 = 5000, then 1000 + 500.50 + 200 + 0 + 350 = 2050.50.
    EXPECT_EQ(Row(w.geCharges, 6, 3), (std::vector<std::string>{"7050.50", "5000.00", "2050.50"}));
    EXPECT_EQ(w.geCharges.TextMatrix(6, 0), "TOTAL");

    // The row follows from DocType and not from the order of the records: 'P' goes to row 1, 'S'
    // to row 2 and 'A' to row 4. Row 3 belongs to type 'C', which this claim does not have.
    EXPECT_EQ(Row(w.geDoctors, 1, 7), (std::vector<std::string>{"LD01", "ABAD, RICO SY", "5000.00", "1200.00",
                                                                "3800.00", "DAILY VISIT", "03/01/2024"}));
    // A zero fee shows as one.
    EXPECT_EQ(Row(w.geDoctors, 2, 7), (std::vector<std::string>{"LD02", "BELTRAN, LIZA GO", "0.00", "250.00",
                                                                "0.00", "PHACO", "03/02/2024"}));
    // A doctor without a date performed shows an empty date cell.
    EXPECT_EQ(Row(w.geDoctors, 4, 7), (std::vector<std::string>{"LD03", "CRUZ, NOEL TAN", "3000.00", "900.00",
                                                                "2100.00", "ANESTHESIA", ""}));
    EXPECT_EQ(w.geDoctors.TextMatrix(5, 1), "");

    // This is the claim header's RVS. The second diagnosis has a code of its own, 66984, which
    // must not end up here.
    EXPECT_EQ(w.txtRVS.Text(), "44950");
    EXPECT_EQ(w.txtIllnessCode.Text(), "ILL-7");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The claim's discharge against the admission record's: which one the pickers show.
struct DischargeCase {
    // Becomes part of the GoogleTest name, so it has to be unique in the table and made of letters
    // and digits.
    const char* name;
    const char* id;
    // Handed to SavedClaim, which turns "" into a NULL DcrDate.
    const char* claimDischarge;     // "" none
    // The two kinds of absence differ: "" inserts an admission with a NULL discharge, while
    // nullptr makes the test skip the admission altogether.
    const char* admissionDischarge; // "" none; no admission row at all for a direct filer
    // Goes into the shared ClientName before the window opens, since the loader's rules can depend
    // on the hospital.
    const char* client;
    const char* shownDay; // "" today
    // Compared only when shownDay is not empty; for a picker at today the time is not checked,
    // because the clock moves on.
    const char* shownTime;
};

// Taken together the rows give one order of preference: the claim's own discharge, then the
// admission record's, then today. So with 03/03 10:00 on the claim and 03/06 11:00 on the
// admission the window shows 03/03 10:00, whereas a claim with no discharge takes over 03/05 09:10
// from the admission.
const DischargeCase kDischarges[] = {
    {"SameAsAdmission", "24900011", "2024-03-04 15:45:00", "2024-03-04 15:45:00", "DEMO", "03/04/2024",
     "15:45:00"},
    {"ClaimWithoutDischarge", "24900012", "", "2024-03-05 09:10:00", "DEMO", "03/05/2024", "09:10:00"},
    {"NeitherDischarged", "24900013", "", "", "DEMO", "", ""},
    // The claim's own discharge, as saved (corrected in the window, perhaps), at every hospital.
    {"ClaimDiffersClaimWins", "24900014", "2024-03-03 10:00:00", "2024-03-06 11:00:00", "DEMO",
     "03/03/2024", "10:00:00"},
    {"ClaimDiffersZalfKeepsClaim", "24900015", "2024-03-03 10:00:00", "2024-03-06 11:00:00", "ZALF",
     "03/03/2024", "10:00:00"},
    {"DirectFilerKeepsClaim", "24900016D", "2024-03-03 10:00:00", nullptr, "DEMO", "03/03/2024", "10:00:00"},
    {"ClaimDischargedRecordNotYet", "24900017", "2024-03-03 10:00:00", "", "DEMO", "03/03/2024", "10:00:00"},
};

// Joins the parameter interface to EntryLoad, so each case runs with the people seeded and the row
// builders at hand.
class EntryLoadDischarge : public EntryLoad, public ::testing::WithParamInterface<DischargeCase> {};

// Seeds the two discharges of the case, opens the window and checks the pickers and the day count
// against the table.
TEST_P(EntryLoadDischarge, PickersShowTheRuleOfTheCase) {
    const DischargeCase& c = GetParam();
    app::Shared().ClientName = c.client;
    // The nullptr test has to come before the call: the parameter is a std::string, which must not
    // be built from a null pointer.
    if (c.admissionDischarge) Admission(c.id, "2024-03-01 08:30:00", c.admissionDischarge);
    SavedClaim(c.id, "2024-03-01 08:30:00", c.claimDischarge);
    frmEntryACR& w = OpenOn(c.id);
    // Looks at the first character: an empty string means that neither record has a discharge and
    // today is expected.
    if (*c.shownDay) {
        EXPECT_EQ(DayOf(w.dtpDcr.Value()), c.shownDay);
        EXPECT_EQ(TimeOf(w.dpDcrTime.Value()), c.shownTime);
    } else {
        EXPECT_EQ(DayOf(w.dtpDcr.Value()), Today());
    }
    // The day count must belong to the date that is shown. Where the claim has 03/03 and the
    // admission 03/06, the result is 2 days and not 5.
    EXPECT_EQ(w.txtDays.Text(), std::to_string(rt::DateDiffDays(w.dtpAdm.Value(), w.dtpDcr.Value())));
}

// The last argument names each case after its `name` field, which gives readable names such as
// Rules/EntryLoadDischarge.PickersShowTheRuleOfTheCase/SameAsAdmission in place of a running
// number.
INSTANTIATE_TEST_SUITE_P(Rules, EntryLoadDischarge, ::testing::ValuesIn(kDischarges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryLoad, EditablePatientDaysWinOverTheDates) {
    // A reference, so the changes below reach the shared settings that the loader reads.
    auto& s = app::Shared();
    Admission("24900021", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900021", "2024-03-01 08:30:00", "2024-03-04 15:45:00", "PatientDays = 5");
    // Has to be set before the window opens, because the choice between stored days and dates is
    // made during the load. The dates alone would give 3, so a 5 can come only from the stored
    // column.
    s.IsAllowEditPatientDays = true;
    EXPECT_EQ(OpenOn("24900021").txtDays.Text(), "5");

    // None stored: the dates count.
    Seed("UPDATE tbMedPatient SET PatientDays = 0 WHERE IDNum = '24900021'");
    // Goes on with the window opened above; LoadInfo reads the claim again, so the changed row
    // shows without a new opening.
    frmEntryACR& w = Window();
    w.LoadInfo("24900021");
    EXPECT_EQ(w.txtDays.Text(), "3");

    // The setting off: the stored days do not count.
    Seed("UPDATE tbMedPatient SET PatientDays = 5 WHERE IDNum = '24900021'");
    // The row is back at 5, so the 3 expected next can be due only to the setting.
    s.IsAllowEditPatientDays = false;
    w.LoadInfo("24900021");
    EXPECT_EQ(w.txtDays.Text(), "3");
}

TEST_F(EntryLoad, CodesOutsideTheListsLeaveTheOptionsAlone) {
    Admission("24900031", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    // 'X' and 'Z' match none of the option codes, and the condition is empty. The loader must not
    // fall back on a default here, because that would put a code on the claim that nobody chose.
    SavedClaim("24900031", "2024-03-01 08:30:00", "2024-03-04 15:45:00",
               "Relationship = 'X', CaseType = 'Z', PatientCondition = '', Sex = 'M', isPTB = 0");
    frmEntryACR& w = OpenOn("24900031");
    // Covers options 0 to 3 of both groups, so a code the window does not know has to leave the
    // whole group unselected.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(w.optRel(i).Value()) << i;
        EXPECT_FALSE(w.optCase(i).Value()) << i;
    }
    // An empty condition selects neither option, and the save keeps it empty.
    EXPECT_FALSE(w.optCondition(0).Value());
    EXPECT_FALSE(w.optCondition(1).Value());
    // Turns the two options back into a code. With neither selected it has to give an empty string
    // and not the code of one of them.
    EXPECT_EQ(w.GetCondition(), "");
    EXPECT_TRUE(w.optPatMale.Value());
    EXPECT_TRUE(w.optPTBNo.Value());
}

TEST_F(EntryLoad, MemberTypeSelectsItsListPosition) {
    Admission("24900041", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900041", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    frmEntryACR& w = OpenOn("24900041");
    // "4X" below expects position 3, so the list needs at least four entries for the cases to mean
    // anything.
    ASSERT_GE(w.cmbType.ListCount(), 4);
    // (A claim without a type of its own takes its member's; without a member number it has none.)
    struct {
        const char* type;
        const char* member;
        // The expected ListIndex, counted from 0, with -1 for no selection. A type n sits at
        // position n - 1: "3" gives 2, and "4X" gives 3 because its leading digit counts. "0" and
        // an absent type come out at 0.
        int position;
    } cases[] = {{"3", "19-900000001-1", 2}, {"1", "19-900000001-1", 0},  {"", "", 0},
                 {"0", "19-900000001-1", 0}, {"4X", "19-900000001-1", 3}, {"999", "19-900000001-1", -1}};
    for (const auto& c : cases) {
        Seed(std::string("UPDATE tbMedPatient SET MemberType = '") + c.type + "', MemberNumber = '" +
             c.member + "' WHERE IDNum = '24900041'");
        // The same window is loaded again for each case, so a selection left from the case before
        // would show. "999" comes last, after a case that selected 3, and its -1 shows that the
        // old selection is really cleared.
        w.LoadInfo("24900041");
        // A type the list does not have selects none: the save keeps it rather than storing another.
        EXPECT_EQ(w.cmbType.ListIndex(), c.position) << c.type;
    }
}

TEST_F(EntryLoad, AClaimWithoutAMemberShowsNoMember) {
    Admission("24900051", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900051", "2024-03-01 08:30:00", "2024-03-04 15:45:00", "MemberNumber = ''");
    frmEntryACR& w = OpenOn("24900051");
    // Fills the number, the employer number and all nine member boxes with a marker. A loader that
    // merely skipped an absent member would leave "OLD" standing.
    w.txtMemNumber.Text("OLD");
    w.txtEmplrNumber.Text("OLD");
    for (int i = 0; i <= 8; ++i)
        w.txtMember(i).Text("OLD");
    w.LoadInfo("24900051");
    // The claim's own (empty) member: nothing of an earlier member stays in the boxes.
    EXPECT_EQ(w.txtMemNumber.Text(), "");
    EXPECT_EQ(w.txtEmplrNumber.Text(), "");
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(w.txtMember(i).Text(), "") << i;
}

TEST_F(EntryLoad, BlankAdmittingDiagnosisComesFromThePatientHistory) {
    Admission("24900061", "2024-03-01 08:30:00", "2024-03-04 15:45:00",
              "INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
              "('24900061', 'ABDOMINAL PAIN', '');");
    // Three spaces, so the test covers a diagnosis that is blank without being an empty string. It
    // has to count as missing and give way to AdmDiagnosis in tbPatientHistory.
    SavedClaim("24900061", "2024-03-01 08:30:00", "2024-03-04 15:45:00", "AdmDiagnosis = '   '");
    EXPECT_EQ(OpenOn("24900061").txtAdmDx.Text(), "ABDOMINAL PAIN");
}

TEST_F(EntryLoad, HemodialysisRegistrationFillsOnlyAnEmptyAdmittingDiagnosis) {
    // The same IDNum has an admission and an out-patient registration with IsHemodialysis set. The
    // diagnosis itself is filed by hospital number, so it belongs to the patient and not to this
    // stay.
    Admission("24900071", "2024-03-01 08:30:00", "2024-03-04 15:45:00",
              "INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, IsHemodialysis) VALUES "
              "('24900071', '900001', '2024-03-01 08:30:00', 1);"
              "INSERT INTO tbMed_HemoDiagnosis (Hospnum, Diagnosis) VALUES ('900001', 'CKD STAGE 5');");
    SavedClaim("24900071", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    // The claim's own admitting diagnosis stays; an empty one takes the patient's hemodialysis diagnosis;
    // an empty hemodialysis diagnosis never blanks the box.
    struct {
        const char* claimDx;
        const char* hemoDx;
        const char* shown;
    } cases[] = {{"FEVER, R/O DENGUE", "CKD STAGE 5", "FEVER, R/O DENGUE"},
                 {"", "CKD STAGE 5", "CKD STAGE 5"},
                 {"FEVER, R/O DENGUE", "", "FEVER, R/O DENGUE"}};
    for (const auto& c : cases) {
        // Both columns are written in every round, so no case inherits a value from the one
        // before.
        Seed(std::string("UPDATE tbMedPatient SET AdmDiagnosis = '") + c.claimDx +
             "' WHERE IDNum = '24900071'; UPDATE tbMed_HemoDiagnosis SET Diagnosis = '" + c.hemoDx +
             "' WHERE Hospnum = '900001';");
        // Each round needs a newly opened window; otherwise the diagnosis box could still show the
        // text of the previous round.
        ui::Forms::Reset();
        frmEntryACR& w = OpenOn("24900071");
        EXPECT_EQ(w.txtAdmDx.Text(), c.shown) << c.claimDx << " / " << c.hemoDx;
        // Visible in all three cases: it follows from the registration's hemodialysis mark,
        // whichever diagnosis the box ended up with.
        EXPECT_TRUE(w.chkHemoDiagnosis.Visible());
    }
}

TEST_F(EntryLoad, TolvaHistoryUnderTheClaimsDiagnoses) {
    // Three history entries against two diagnoses on the claim. With a different count on each
    // side, the third row tells whether the history was read at all.
    Admission("24900076", "2024-03-01 08:30:00", "2024-03-04 15:45:00",
              "INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
              "('24900076', 'FEVER', 'HISTORY ONE; HISTORY TWO; HISTORY THREE');");
    SavedClaim("24900076", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
         "('24900076', '1', 'CLAIM ONE', 'A01'), ('24900076', '2', 'CLAIM TWO', 'A02')");
    struct {
        const char* client;
        // At TOLVA the history goes into rows 1 to 3 and the claim's two diagnoses then take rows
        // 1 and 2, so "HISTORY THREE" is what remains below them. Elsewhere the history is not
        // used and the row is blank.
        const char* row3;
    } cases[] = {{"TOLVA", "HISTORY THREE"}, {"DEMO", ""}};
    for (const auto& c : cases) {
        ui::Forms::Reset();
        app::Shared().ClientName = c.client;
        frmEntryACR& w = OpenOn("24900076");
        EXPECT_EQ(Row(w.geDx, 1, 2), (std::vector<std::string>{"CLAIM ONE", "A01"})) << c.client;
        EXPECT_EQ(Row(w.geDx, 2, 2), (std::vector<std::string>{"CLAIM TWO", "A02"})) << c.client;
        EXPECT_EQ(w.geDx.TextMatrix(3, 1), c.row3) << c.client;
    }
}

TEST_F(EntryLoad, MoreDiagnosesThanGridRowsGrowTheGrid) {
    Admission("24900077", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900077", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    // DiagID is stored as text, and the loop runs past 9 so that the order matters. Sorted as
    // text, '10' would come before '2' and row 32 would show DX 9; the checks below want DX 32
    // there and DX 29 in row 29.
    for (int k = 1; k <= 32; ++k)
        Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('24900077', '" +
             std::to_string(k) + "', 'DX " + std::to_string(k) + "', '')");
    frmEntryACR& w = OpenOn("24900077");
    // Rows() counts row 0 as well, so 32 diagnoses need 33 rows. This is an ASSERT because the
    // cells read next would not exist in a smaller grid.
    ASSERT_GE(w.geDx.Rows(), 33);
    EXPECT_EQ(w.geDx.TextMatrix(32, 1), "DX 32");
    // A row that was added also needs its own number in column 0.
    EXPECT_EQ(w.geDx.TextMatrix(32, 0), "32");
    EXPECT_EQ(w.geDx.TextMatrix(29, 1), "DX 29");
}

TEST_F(EntryLoad, ChargesFromTheComputationWhenNoneWereSaved) {
    // No tbMedClaim row is seeded, so the amounts have to come from tbMedActual: the Actual
    // columns fill grid column 1, the Med columns column 2 and the Pat columns column 3.
    Admission("24900081", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900081", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    Seed("INSERT INTO tbMedActual (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
         "MedDrug, "
         "MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR) VALUES "
         "('24900081', 1500, 800, 400, 0, 1200, 600, 300, 0, 300, 200, 100, 0)");
    frmEntryACR& w = OpenOn("24900081");
    EXPECT_EQ(Row(w.geCharges, 1, 3), (std::vector<std::string>{"1500.00", "1200.00", "300.00"}));
    EXPECT_EQ(Row(w.geCharges, 2, 3), (std::vector<std::string>{"800.00", "600.00", "200.00"}));
    EXPECT_EQ(Row(w.geCharges, 3, 3), (std::vector<std::string>{"400.00", "300.00", "100.00"}));
    EXPECT_EQ(Row(w.geCharges, 4, 3), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(Row(w.geCharges, 5, 3), (std::vector<std::string>{"", "", ""})); // as the opening built it
    // The blank row 5 counts as zero in the sums: 1500 + 800 + 400 + 0 = 2700, 1200 + 600 + 300 =
    // 2100 and 300 + 200 + 100 = 600.
    EXPECT_EQ(Row(w.geCharges, 6, 3), (std::vector<std::string>{"2700.00", "2100.00", "600.00"}));
}

TEST_F(EntryLoad, DirectFilerWithoutChargesRowShowsZeroActualCharges) {
    // A number ending in D with no admission behind it. Rows 1 to 5 must then show "0.00", unlike
    // the claim above, whose row 5 stays blank.
    SavedClaim("24900091D", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    frmEntryACR& w = OpenOn("24900091D");
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(Row(w.geCharges, r, 3), (std::vector<std::string>{"0.00", "0.00", "0.00"})) << r;

    // With the claim-only row, its actual charges fill the first column.
    Seed("INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
         "HospitalClaimDrug) "
         "VALUES ('24900091D', 900, 450.25, 0, 100, 300)");
    w.LoadInfo("24900091D");
    // The shares are taken as stored and not worked out: the patient's share of drugs in the next
    // row is 0.00, although 450.25 less 300 would leave 150.25.
    EXPECT_EQ(Row(w.geCharges, 1, 3), (std::vector<std::string>{"900.00", "0.00", "0.00"}));
    EXPECT_EQ(Row(w.geCharges, 2, 3), (std::vector<std::string>{"450.25", "300.00", "0.00"}));
    EXPECT_EQ(Row(w.geCharges, 4, 3), (std::vector<std::string>{"100.00", "0.00", "0.00"}));
    // 900 + 450.25 + 0 + 100 = 1450.25, and the hospital's column holds just the 300 for drugs.
    EXPECT_EQ(Row(w.geCharges, 6, 3), (std::vector<std::string>{"1450.25", "300.00", "0.00"}));
}

TEST_F(EntryLoad, BenefitPackageCaptionAtThePackageHospitals) {
    Admission("24900101", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900101", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    frmEntryACR& w = OpenOn("24900101");
    // The caption depends on two things at once, the hospital and the package chosen. Package 7 at
    // BOXIN or YQB changes it; package 1 at BOXIN, or package 7 at DEMO, does not.
    struct {
        const char* client;
        const char* package;
        const char* caption;
    } cases[] = {{"BOXIN", "1", "TOTAL"},
                 {"BOXIN", "7", "Benefit Package"},
                 {"YQB", "7", "Benefit Package"},
                 {"DEMO", "7", "TOTAL"}};
    for (const auto& c : cases) {
        app::Shared().ClientName = c.client;
        // The list is cut down to the one package of the case, so that index 0 is sure to select
        // it. This comes before LoadInfo, which settles the caption from the selection.
        w.cmbPackageID(0).Clear();
        w.cmbPackageID(0).AddItem(c.package);
        w.cmbPackageID(0).ListIndex(0);
        // DEMO follows two cases that showed "Benefit Package", so the load also has to put
        // "TOTAL" back and cannot simply leave the caption as it was.
        w.LoadInfo("24900101");
        EXPECT_EQ(w.geCharges.TextMatrix(6, 0), c.caption) << c.client << " " << c.package;
    }
}

TEST_F(EntryLoad, AdmissionTimeEditableOnlyAtDuq) {
    Admission("24900111", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900111", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    // Set before the opening, since the pickers are enabled or locked during the load. At the
    // default hospital both admission pickers are locked; here just the time opens and the date
    // stays locked.
    app::Shared().ClientName = "DUQ";
    frmEntryACR& w = OpenOn("24900111");
    EXPECT_TRUE(w.dpAdmTime.Enabled());
    EXPECT_FALSE(w.dtpAdm.Enabled());
}

TEST_F(EntryLoad, NullColumnsOfTheClaimLoadAsEmpty) {
    // A saved claim holds its admission date at least (a header without one is the computation's, no claim).
    Seed("INSERT INTO tbMedPatient (IDNum, AdmDate) VALUES ('24900121', '2024-03-01 08:30:00')");
    frmEntryACR& w = OpenOn("24900121");
    // An ASSERT, because the checks that follow mean nothing if the NULL columns kept the window
    // from loading.
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtPatInfo(0).Text(), "24900121");
    EXPECT_EQ(w.txtPatInfo(2).Text(), "");
    EXPECT_EQ(w.txtMemNumber.Text(), "");
    EXPECT_FALSE(w.optCondition(0).Value()); // no condition: neither option
    EXPECT_FALSE(w.optCondition(1).Value());
    EXPECT_EQ(DayOf(w.dtpDcr.Value()), Today()); // neither the claim nor an admission has a discharge
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- No saved claim: the admission record --------------------------------------------------------------

TEST_F(EntryLoad, AdmissionWithoutClaimStartsFromTheAdmissionRecord) {
    // The extra SQL builds up what the hospital's records hold before there is a claim: the
    // history, the computation, the relationship and the doctors. It also changes the Condition of
    // the admission just inserted from '1' to '4'.
    Admission(
        "24900201", "2024-03-01 08:30:00", "2024-03-04 15:45:00",
        "UPDATE tbPatient SET Condition = '4' WHERE IDNum = '24900201';"
        "INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES "
        "('24900201', 'CHEST PAIN', 'ACUTE MI; HYPERTENSION');"
        "INSERT INTO tbMedActual (IDNum, CaseType, isPTB, RVS, ActualRoomBoard, MedRoomBoard, PatRoomBoard) "
        "VALUES ('24900201', 'I', 'N', '33510', 1500, 1200, 300);"
        "INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES "
        "('24900201', '19-900000001-1', 'C');"
        "INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, DocType) VALUES "
        "('24900201', 'LD01', 5000, 'P'), ('24900201', 'LD02', 8000, 'S'), ('24900201', 'LD04', 2000, "
        "'P2');");
    frmEntryACR& w = OpenOn("24900201");

    EXPECT_EQ(w.txtPatInfo(0).Text(), "24900201");
    EXPECT_EQ(w.txtPatInfo(1).Text(), "900001");
    EXPECT_EQ(w.txtPatInfo(2).Text(), "O'BRIEN");
    EXPECT_EQ(w.txtPatInfo(8).Text(), "MARÍA");
    EXPECT_EQ(w.txtPatInfo(9).Text(), "NUÑEZ");
    EXPECT_EQ(w.txtPatInfo(3).Text(), "7 KALAW ST.");
    EXPECT_EQ(w.txtPatInfo(4).Text(), "BALIBAGO");
    EXPECT_EQ(w.txtPatInfo(5).Text(), "4026");
    // tbMaster is seeded without a province, so it has to be looked up in tbcoZipCode by zip code
    // 4026.
    EXPECT_EQ(w.txtPatInfo(6).Text(), "LAGUNA");
    // Born on 1980-02-03 and admitted on 2024-03-01, the patient is 44. The age belongs to the
    // stay and does not grow with the day the test is run.
    EXPECT_EQ(w.txtPatInfo(7).Text(), "44");
    EXPECT_EQ(DayOf(w.dtpAdm.Value()), "03/01/2024");
    EXPECT_EQ(TimeOf(w.dpAdmTime.Value()), "08:30:00");
    EXPECT_EQ(DayOf(w.dtpDcr.Value()), "03/04/2024");
    EXPECT_EQ(TimeOf(w.dpDcrTime.Value()), "15:45:00");
    // Without a saved claim the discharge belongs to the admission record, so it cannot be edited
    // here. On the saved claim above it can.
    EXPECT_FALSE(w.dtpDcr.Enabled());
    EXPECT_EQ(w.txtDays.Text(), "3");

    EXPECT_TRUE(w.optPatFemale.Value());
    EXPECT_TRUE(w.optCondition(1).Value()); // "4": expired
    EXPECT_TRUE(w.optCase(1).Value());      // "I": case B
    EXPECT_TRUE(w.optPTBYes.Value());       // the computation's "N"
    EXPECT_TRUE(w.optRel(2).Value());       // "C": child

    // The member found by the number the admission was filed under, with the employer.
    EXPECT_EQ(w.txtMemNumber.Text(), "19-900000001-1");
    EXPECT_EQ(w.txtMember(0).Text(), "PEÑARANDA");
    EXPECT_EQ(w.txtMember(8).Text(), "O'NEIL");
    EXPECT_EQ(w.txtEmplrNumber.Text(), "EMP-9001");
    EXPECT_EQ(w.txtMember(5).Text(), "D'ORO LOGISTICS");
    EXPECT_EQ(DayOf(w.dtpBday.Value()), "06/30/1975");

    EXPECT_EQ(w.txtAdmDx.Text(), "CHEST PAIN");
    // FinalDiagnosis is one text, 'ACUTE MI; HYPERTENSION'. It is split at the semicolon, each
    // part gets a grid row, and the space after the semicolon is dropped.
    EXPECT_EQ(w.geDx.TextMatrix(1, 1), "ACUTE MI");
    EXPECT_EQ(w.geDx.TextMatrix(2, 1), "HYPERTENSION");

    EXPECT_EQ(Row(w.geCharges, 1, 3), (std::vector<std::string>{"1500.00", "1200.00", "300.00"}));
    EXPECT_EQ(Row(w.geCharges, 6, 3), (std::vector<std::string>{"1500.00", "1200.00", "300.00"}));
    EXPECT_EQ(w.txtRVS.Text(), "33510");

    // The recorded doctors with their fees; the physicians' services span the stay.
    EXPECT_EQ(Row(w.geDoctors, 1, 6),
              (std::vector<std::string>{"LD01", "ABAD, RICO SY", "5000.00", "0.00", "5000.00",
                                        "DAILY VISIT 03/01/2024-03/04/2024"}));
    // The doctors recorded by the computation bring an actual fee and no Medicare share, so column
    // 4 is 0.00 and the whole 8000.00 goes to the patient. A surgeon gets no services text. 'P2'
    // below gets the dates of the stay without the words "DAILY VISIT", which the first physician
    // has.
    EXPECT_EQ(Row(w.geDoctors, 2, 6),
              (std::vector<std::string>{"LD02", "BELTRAN, LIZA GO", "8000.00", "0.00", "8000.00", ""}));
    EXPECT_EQ(Row(w.geDoctors, 5, 6), (std::vector<std::string>{"LD04", "DIAZ, MAE UY", "2000.00", "0.00",
                                                                "2000.00", "03/01/2024-03/04/2024"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryLoad, AdmissionNotDischargedYetCountsToToday) {
    // An empty discharge is stored as NULL. No relationship, computation or history is added
    // either, so the defaults show.
    Admission("24900211", "2024-03-01 08:30:00", "");
    frmEntryACR& w = OpenOn("24900211");
    EXPECT_EQ(DayOf(w.dtpDcr.Value()), Today());
    EXPECT_FALSE(w.dtpDcr.Enabled());
    // Worked out from the picker's admission date and the clock, because a fixed number would be
    // wrong on the next day.
    EXPECT_EQ(w.txtDays.Text(), std::to_string(rt::DateDiffDays(w.dtpAdm.Value(), rt::Now())));
    EXPECT_TRUE(w.optCondition(0).Value());
    // No computation row: case A, PTB No.
    EXPECT_TRUE(w.optCase(0).Value());
    EXPECT_TRUE(w.optPTBNo.Value());
    // "O" is the code that goes with option 0, case A, just as "I" goes with option 1.
    EXPECT_EQ(w.LoadedCaseType(), "O");
    // No relationship on record: none selected.
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(w.optRel(i).Value()) << i;
}

TEST_F(EntryLoad, UnknownMemberNumberEmptiesTheMemberFieldsAndKeepsTheNumber) {
    // The extra SQL files the admission under a number that tbMedMember does not have, so the
    // lookup finds no one.
    Admission("24900221", "2024-03-01 08:30:00", "2024-03-04 15:45:00",
              "UPDATE tbPatient SET Used_PHICMemberNumber = '19-NOT-ON-FILE' WHERE IDNum = '24900221';");
    frmEntryACR& w = Window();
    w.IdNum("24900221");
    w.Load();
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(w.txtMember(i).Text(), "") << i;
    // The admission's own number stays: the save would otherwise store the blank as its member number.
    EXPECT_EQ(w.txtMemNumber.Text(), "19-NOT-ON-FILE");
}

TEST_F(EntryLoad, AttendingDoctorStandsInWhenNoneIsRecorded) {
    // No tbMedActualDoctor row is added, so the loader turns to the admission's own doctor, LD05.
    // The fee of 3000 comes from the daily bill line with RevenueID 'MD' and that doctor as
    // ItemID.
    Admission("24900231", "2024-03-01 08:30:00", "",
              "INSERT INTO tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
              "('24900231', 'MD', 'LD05', 3000);");
    struct {
        const char* client;
        // A std::string here, because the PWB text ends in today's date and is put together at run
        // time: the patient is still confined, so the span runs from the admission to today.
        std::string services;
    } cases[] = {{"DEMO", "Daily Visit"}, {"PWB", "03/01/2024-" + Today()}};
    for (const auto& c : cases) {
        ui::Forms::Reset();
        app::Shared().ClientName = c.client;
        frmEntryACR& w = OpenOn("24900231");
        // Column 4 is blank for a doctor who stands in, where a recorded doctor without a Medicare
        // share shows "0.00".
        EXPECT_EQ(Row(w.geDoctors, 1, 6), (std::vector<std::string>{"LD05", "ESPIRITU, JON LI", "3000.00", "",
                                                                    "3000.00", c.services}))
            << c.client;
    }
}

TEST_F(EntryLoad, PwbAttendingDoctorOfADischargedPatientSpansTheStay) {
    // The same rule with a discharge on record: the span ends on 03/04/2024 and not today.
    Admission("24900241", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    app::Shared().ClientName = "PWB";
    EXPECT_EQ(OpenOn("24900241").geDoctors.TextMatrix(1, 6), "03/01/2024-03/04/2024");
}

TEST_F(EntryLoad, RecordedDoctorsGoToTheRowsOfTheirRoleAndRank) {
    struct {
        const char* name;
        const char* id;
        // Listed in the order they are inserted, which is not always the order of the grid rows.
        std::vector<std::pair<std::string, std::string>> doctors; // DocType, DoctorID
        // The grid is laid out in blocks of four, one for each rank, with P, S, C and A in that
        // order. The row is the place of the role plus 4 for each rank after the first: S is 2, S2
        // is 2 + 4 = 6, S3 is 2 + 8 = 10 and P2 is 1 + 4 = 5.
        std::vector<std::pair<int, std::string>> rows;            // grid row, code
    } cases[] = {
        {"EachRole",
         "24900301",
         {{"P", "LD01"}, {"S", "LD02"}, {"A", "LD03"}, {"C", "LD04"}, {"P2", "LD05"}},
         {{1, "LD01"}, {2, "LD02"}, {4, "LD03"}, {3, "LD04"}, {5, "LD05"}}},
        {"SurgeonRanks",
         "24900302",
         {{"S", "LD01"}, {"S2", "LD02"}, {"S3", "LD03"}},
         {{2, "LD01"}, {6, "LD02"}, {10, "LD03"}}},
        // An unknown doctor is left out but still counts for its role.
        {"UnknownDoctorCounts", "24900303", {{"P", "NOBODY"}, {"P2", "LD02"}}, {{1, ""}, {5, "LD02"}}},
    };
    for (const auto& c : cases) {
        Admission(c.id, "2024-03-01 08:30:00", "2024-03-04 15:45:00");
        for (const auto& [type, doctor] : c.doctors)
            Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, DocType) VALUES ('" +
                 std::string(c.id) + "', '" + doctor + "', 0, '" + type + "')");
        ui::Forms::Reset();
        frmEntryACR& w = OpenOn(c.id);
        // The pairs can also expect a blank. In UnknownDoctorCounts row 1 stays empty and LD02
        // keeps row 5; moving up into the gap would change the doctor's rank.
        for (const auto& [row, code] : c.rows)
            EXPECT_EQ(w.geDoctors.TextMatrix(row, 1), code) << c.name << " row " << row;
    }
}

TEST_F(EntryLoad, AdmissionNotFoundKeepsTheOpeningValues) {
    // No claim, admission or registration has this number. The window still opens, with its boxes
    // empty, and even the number asked for is not shown.
    frmEntryACR& w = OpenOn("24999999");
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtPatInfo(0).Text(), "");
    EXPECT_EQ(w.txtPatInfo(2).Text(), "");
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 1), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- No saved claim: the out-patient registration ------------------------------------------------------

TEST_F(EntryLoad, OutPatientRegistrationsStartFromTheRegistration) {
    // Both forms of an out-patient number, a B at the end and a P in front, have to take the same
    // path.
    for (const char* id : {"24900401B", "P24900402"}) {
        Seed(std::string("INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, Used_PHICMemberNumber, "
                         "DoctorID) VALUES ('") +
             id + "', '900001', '2024-03-08 09:15:00', '2024-03-08 13:40:00', '19-900000001-1', 'LD05');" +
             "INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, DocType) VALUES ('" + id +
             "', 'LD02', 700, 'S'), ('" + id + "', 'LD03', 0, 'S'), ('" + id + "', 'LD01', 0, 'P');");
        ui::Forms::Reset();
        frmEntryACR& w = OpenOn(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(w.txtPatInfo(0).Text(), id);
        EXPECT_EQ(w.txtPatInfo(2).Text(), "O'BRIEN");
        EXPECT_EQ(DayOf(w.dtpAdm.Value()), "03/08/2024");
        EXPECT_EQ(DayOf(w.dtpDcr.Value()), "03/08/2024"); // the visit date serves as both
        EXPECT_EQ(TimeOf(w.dpAdmTime.Value()), "09:15:00");
        EXPECT_EQ(TimeOf(w.dpDcrTime.Value()), "13:40:00");
        // The reverse of a saved in-patient claim: here the visit date can be edited and the
        // discharge date cannot.
        EXPECT_FALSE(w.dtpDcr.Enabled());
        EXPECT_TRUE(w.dtpAdm.Enabled());
        // The condition cannot be chosen for a new out-patient claim, yet option 0 is selected.
        // Once such a claim has been saved, the frame is enabled.
        EXPECT_FALSE(w.fraCondition.Enabled());
        EXPECT_TRUE(w.optCondition(0).Value());
        EXPECT_EQ(w.txtAdmDx.Text(), "");
        EXPECT_EQ(w.txtMemNumber.Text(), "19-900000001-1");
        EXPECT_EQ(w.txtMember(0).Text(), "PEÑARANDA");
        EXPECT_EQ(w.txtMember(5).Text(), "D'ORO LOGISTICS");
        // Doctors: surgeons 1 and 2, the physician in row 1, no services text.
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), "LD02");
        // Both surgeons are recorded as plain 'S'. The second one counts as the next rank, so LD03
        // lands in row 2 + 4 = 6, the row that S2 has on the in-patient side.
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 3), "700.00");
        EXPECT_EQ(w.geDoctors.TextMatrix(6, 1), "LD03");
        EXPECT_EQ(w.geDoctors.TextMatrix(1, 1), "LD01");
        EXPECT_EQ(w.geDoctors.TextMatrix(1, 6), "");
        // The member is found by the registration's number; the loader leaves the employer number alone
        // on this path (the opening's own member step fills it afterwards).
        w.txtEmplrNumber.Text("KEPT");
        // Emptied so that the reload has something to bring back. The employer's name returns
        // although the number box says "KEPT", so it is found through the member's record and not
        // through that box.
        w.txtMember(5).Text("");
        w.LoadInfo(id);
        EXPECT_EQ(w.txtEmplrNumber.Text(), "KEPT");
        EXPECT_EQ(w.txtMember(5).Text(), "D'ORO LOGISTICS");
    }
}

TEST_F(EntryLoad, OutPatientWithoutRecordedDoctorsKeepsAnEmptyGrid) {
    // Names LD05 as the doctor and sets IsHemodialysis, but gives no member number; patient 900002
    // has none in tbMaster either.
    Seed("INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DoctorID, IsHemodialysis) VALUES "
         "('24900411B', '900002', '2024-03-08 09:15:00', 'LD05', 1)");
    frmEntryACR& w = OpenOn("24900411B");
    // Goes through sixteen rows, four ranks of four roles, so that a doctor put in a lower block
    // would be noticed too.
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(w.geDoctors.TextMatrix(r, 1), "") << r; // no attending-doctor step here
    // A hemodialysis registration.
    EXPECT_EQ(w.geDx.TextMatrix(1, 1), "ESRD ON HD");
    // No tbMed_HemoDiagnosis row exists for this patient, so the diagnosis and its code are
    // standard texts that the window supplies for a hemodialysis registration.
    EXPECT_EQ(w.geDx.TextMatrix(1, 2), "N-18.0");
    EXPECT_EQ(w.txtAdmDx.Text(), "ESRD ON HD");
    // No SSS/GSIS number: the member boxes are emptied.
    EXPECT_EQ(w.txtMember(0).Text(), "");
}

// ---- A saved out-patient claim --------------------------------------------------------------------------

TEST_F(EntryLoad, SavedOutPatientClaimFollowsItsOwnRules) {
    // The registration has its own times and a finding, so each check below can tell whether a
    // value came from the claim or from the registration.
    Seed("INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
         "('24900501B', '900001', '2024-03-08 09:15:00', '2024-03-08 13:40:00');"
         "INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES ('24900501B', 'URTI', "
         "'J06.9');");
    // Saved at exactly noon and without a discharge date; a blank admitting diagnosis; seven diagnoses.
    SavedClaim("24900501B", "2024-03-08 12:00:00", "", "AdmDiagnosis = ''");
    for (int k = 1; k <= 7; ++k)
        Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('24900501B', '" +
             std::to_string(k) + "', 'DX " + std::to_string(k) + "', 'C" + std::to_string(k) + "')");
    frmEntryACR& w = OpenOn("24900501B");

    // A saved out-patient claim leaves both dates and both times open, unlike the saved in-patient
    // claim, which locks its admission.
    for (ui::DatePicker* d : {&w.dtpAdm, &w.dtpDcr, &w.dpAdmTime, &w.dpDcrTime})
        EXPECT_TRUE(d->Enabled()) << d->FullName();
    // The claim was saved at 12:00:00, and exactly noon is read as no time recorded. The next test
    // saves 12:00:01 and expects that time to be kept.
    EXPECT_EQ(TimeOf(w.dpAdmTime.Value()), "09:15:00"); // the registration's time
    EXPECT_EQ(DayOf(w.dtpDcr.Value()), "03/08/2024");   // no discharge: the admission date
    EXPECT_EQ(w.txtDays.Text(), "0");
    EXPECT_TRUE(w.fraCondition.Enabled());
    // A blank admitting diagnosis stays blank here. Neither the history nor the finding 'URTI'
    // fills it, whereas an in-patient claim would take its text from the patient history.
    EXPECT_EQ(w.txtAdmDx.Text(), "");
    // All seven: the save writes the grid back, so a diagnosis not shown would be lost.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(w.geDx.TextMatrix(k, 1), "DX " + std::to_string(k));
    EXPECT_EQ(w.txtPatInfo(2).Text(), "O'BRIEN");
    EXPECT_EQ(w.txtMember(0).Text(), "PEÑARANDA");
    EXPECT_EQ(w.txtEmplrNumber.Text(), "EMP-9001");
}

TEST_F(EntryLoad, SavedOutPatientClaimKeepsItsOwnTimesAndDischarge) {
    Seed("INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('24900511B', '900001', '2024-03-08 "
         "09:15:00');"
         "INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES ('24900511B', 'URTI', "
         "'J06.9');");
    // One second past noon is the closest value that must count as a real time. The claim also has
    // its own discharge, a day after the visit, so the window shows 1 day.
    SavedClaim("24900511B", "2024-03-08 12:00:01", "2024-03-09 10:20:00");
    frmEntryACR& w = OpenOn("24900511B");
    EXPECT_EQ(TimeOf(w.dpAdmTime.Value()), "12:00:01");
    EXPECT_EQ(DayOf(w.dtpDcr.Value()), "03/09/2024");
    EXPECT_EQ(TimeOf(w.dpDcrTime.Value()), "10:20:00");
    EXPECT_EQ(w.txtDays.Text(), "1");
    // No diagnosis on the claim: the registration's findings fill the grid.
    EXPECT_EQ(w.geDx.TextMatrix(1, 1), "URTI(J06.9)");
}

TEST_F(EntryLoad, SavedOutPatientClaimOfAnotherCounterAtTolva) {
    // A "P" number of another out-patient counter, at the hospital that re-reads the medical records
    // before an in-patient's diagnoses: the out-patient path reads none of them; every saved diagnosis
    // comes with its procedure details.
    app::Shared().ClientName = "TOLVA";
    Seed("INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('P24900521', '900001', '2024-03-08 "
         "09:15:00');"
         "INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES ('P24900521', 'URTI', "
         "'J06.9');");
    // Neither time is noon, so 10:00:00 has to win over the registration's 09:15:00.
    SavedClaim("P24900521", "2024-03-08 10:00:00", "2024-03-08 11:30:00");
    for (int k = 1; k <= 7; ++k)
        Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode) VALUES ('P24900521', '" +
             std::to_string(k) + "', 'DX " + std::to_string(k) + "', 'C" + std::to_string(k) + "', 'R" +
             std::to_string(k) + "')");
    frmEntryACR& w = OpenOn("P24900521");

    EXPECT_TRUE(w.fraCondition.Enabled());
    EXPECT_TRUE(w.dtpAdm.Enabled());
    EXPECT_EQ(TimeOf(w.dpAdmTime.Value()), "10:00:00");
    EXPECT_EQ(TimeOf(w.dpDcrTime.Value()), "11:30:00");
    EXPECT_EQ(w.txtAdmDx.Text(), "FEVER, R/O DENGUE");
    // All three columns are compared in each row, so a diagnosis matched with another one's RVS
    // code would fail too.
    for (int k = 1; k <= 7; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(Row(w.geDx, k, 3), (std::vector<std::string>{"DX " + n, "C" + n, "R" + n})) << k;
    }
    // No history line of the registration crept in before the diagnoses.
    for (int k = 1; k < w.geDx.Rows(); ++k)
        EXPECT_EQ(w.geDx.TextMatrix(k, 1).find("URTI"), std::string::npos) << k;
}

// ---- What an ordinary opening and save must keep --------------------------------------------------------

TEST_F(EntryLoad, AMemberNumberNotInTheMemberFileStaysOnTheClaim) {
    Admission("24900601", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900601", "2024-03-01 08:30:00", "2024-03-04 15:45:00", "MemberNumber = '19-999999999-9'");
    frmEntryACR& w = OpenOn("24900601");
    // The number comes from the claim, so it stays even though the lookup in tbMedMember finds
    // nothing to fill the other boxes with.
    EXPECT_EQ(w.txtMemNumber.Text(), "19-999999999-9");
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(w.txtMember(i).Text(), "") << i; // the claim itself has no member record to show
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // A completed save closes the window. This separates it from a refused one, after which the
    // window stays loaded.
    EXPECT_FALSE(w.IsLoaded());
    // Read back from the table, because the risk lies in the save: it writes what the boxes hold,
    // and a blanked number box would wipe out the member number.
    EXPECT_EQ(Scalar("select MemberNumber from Medicare..tbMedPatient where IDNum = '24900601'"),
              "19-999999999-9");
}

TEST_F(EntryLoad, TheMembersSexComesFromTheMemberRecordAndIsSentOnlyWhenChosen) {
    struct Case {
        const char* stored; // MemberSex, nullptr for NULL
        bool male, female;
        // An unknown sex has to stay empty after the save and must not turn into 'M' or 'F' just
        // because the window has two options for it.
        const char* afterSave;
    } cases[] = {{"M", true, false, "M"},
                 {"F", false, true, "F"},
                 {nullptr, false, false, ""},
                 {"", false, false, ""}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "NULL");
        // Gives 24900610 to 24900613, a separate claim for each case. They all share one member,
        // whose sex is rewritten before the window opens.
        const std::string id = "2490061" + std::to_string(n++);
        // NULL has to go into the SQL without quotes; in quotes it would be stored as the word.
        Seed(std::string("UPDATE tbMedMember SET MemberSex = ") +
             (c.stored ? "'" + std::string(c.stored) + "'" : std::string("NULL")) +
             " WHERE MemberNumber = '19-900000001-1'");
        Admission(id, "2024-03-01 08:30:00", "2024-03-04 15:45:00");
        SavedClaim(id, "2024-03-01 08:30:00", "2024-03-04 15:45:00");
        frmEntryACR& w = OpenOn(id);
        EXPECT_EQ(w.optPat(0).Value(), c.male);
        EXPECT_EQ(w.optPat(1).Value(), c.female);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // isnull makes NULL and '' both read as "", so the last two cases can share one expected
        // value.
        EXPECT_EQ(Scalar("select isnull(MemberSex,'') from Medicare..tbMedMember where MemberNumber = "
                         "'19-900000001-1'"),
                  c.afterSave);
    }
}

TEST_F(EntryLoad, AStillConfinedPatientsDischargeIsStoredOnlyWhenConfirmed) {
    // The date in the question is the one the picker shows, which for a patient not yet discharged
    // is today.
    const std::string question =
        "The patient has no discharge date yet. Save " + Today() + " as the date discharged?";
    struct Case {
        const char* id;
        // When true, the clerk picks a discharge date before saving, and that choice stands as the
        // confirmation, so no question is expected.
        bool setByClerk;
        int answer; // 0: no question expected
        // Whether DcrDate is filled afterwards. The claim itself is saved in all three cases;
        // answering No just leaves the date NULL.
        bool stored;
    } cases[] = {{"24900621", false, ui::vbNo, false},
                 {"24900622", false, ui::vbYes, true},
                 {"24900623", true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Admission(c.id, "2024-03-01 08:30:00", "");
        frmEntryACR& w = OpenOn(c.id);
        ASSERT_EQ(DayOf(w.dtpDcr.Value()), Today());
        // March 5 differs from today, so the value read back shows that the chosen date was stored
        // and not the default.
        if (c.setByClerk) w.dtpDcr.Value(rt::DateTime::FromParts(2024, 3, 5));
        w.optRel(1).Value(true); // a new claim is saved only with the patient's relationship chosen
        // Prepared before the click, because the question comes up during the save and needs its
        // answer waiting.
        if (c.answer) desk.ExpectMsgBox(question, c.answer, "Medicare");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded());
        // Style 101 gives mm/dd/yyyy, the same layout as Today(), so the two compare as text. A
        // NULL date reads as "".
        const std::string stored =
            Scalar("select isnull(convert(varchar(10), DcrDate, 101), '') from Medicare..tbMedPatient where "
                   "IDNum = '" +
                   std::string(c.id) + "'");
        if (!c.stored)
            EXPECT_EQ(stored, "");
        else
            EXPECT_EQ(stored, c.setByClerk ? "03/05/2024" : Today());
    }
}

TEST_F(EntryLoad, ADischargeBeforeTheAdmissionIsRefusedByName) {
    Admission("24900631", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    SavedClaim("24900631", "2024-03-01 08:30:00", "2024-03-04 15:45:00");
    frmEntryACR& w = OpenOn("24900631");
    // February 28 lies before the admission on March 1, so the save has to refuse it.
    w.dtpDcr.Value(rt::DateTime::FromParts(2024, 2, 28));
    // Serves as a marker: if any of the refused save reached the table, the stored 'ILL-7' would
    // have become 'Z99'.
    w.txtIllnessCode.Text("Z99");
    desk.ExpectMsgBox("Date Discharged (02/28/2024) is before Date Admitted (03/01/2024).", ui::vbOK,
                      "MESSAGE");
    // The click itself goes through; the refusal shows in the message, in the window staying open
    // and in the unchanged row.
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("select IllnessCode from Medicare..tbMedPatient where IDNum = '24900631'"), "ILL-7");
}

} // namespace
