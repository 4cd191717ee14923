// The data-entry and automatic-computation commands of the main window: which window they open for the
// selected admission, by list, admission date, hospital and patient type, and what becomes of the row.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "platform/db/Engine.h"
#include "procs/Procedures.h"

namespace {

using shelltest::MainWindowFixture;

// The text names admission 7199999, so the two tests that expect it select exactly that number and
// never add a record for it. Seeding an admission under 7199999 would take away the condition they
// rely on.
constexpr const char* kDateNotFound =
    "The admission date of 7199999 cannot be found, so the window for this claim cannot be chosen. Please "
    "check the admission record.";

// A test seeds an admission record, takes the main window from Main(), puts the number on a list
// with Select, announces the expected window or message box to the desk, and clicks the command.
// AddAdmission and Select are independent: a number can be on a list without a record behind it,
// which is how the missing-date tests work.
class DispatchTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        shelltest::RegisterAllFakes();
    }

    // An admission dated `date` (yyyy-mm-dd) in the table its number's form names.
    void AddAdmission(const std::string& idNum, const std::string& date, const std::string& hospNum = "H-1",
                      bool er = false) {
        // The number's form picks the table: 7100007B goes to tbOutPatient, 7100016D to
        // main.tbMedPatient and 7100001 to tbPatient. The out-patient test comes first, so a
        // leading P wins over a trailing D. The number must not be empty, because back() and
        // front() need a character. The er flag reaches only the out-patient insert. Admissions
        // are stored at 08:30, so the boundary-day cases carry a time of day and not midnight.
        if (idNum.back() == 'B' || idNum.front() == 'P')
            Seed("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, ERNum) VALUES ('" + idNum +
                 "', '" + hospNum + "', '" + date + " 08:30:00', " + (er ? "'ER-1'" : "NULL") + ")");
        else if (idNum.back() == 'D')
            Seed("INSERT INTO main.tbMedPatient (IDNum, HospNum, AdmDate) VALUES ('" + idNum + "', '" +
                 hospNum + "', '" + date + " 08:30:00')");
        else
            Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('" + idNum + "', '" +
                 hospNum + "', '" + date + " 08:30:00')");
    }

    // Puts the admission on the visible tab's list as the current row, where that tab keeps it.
    void Select(shell::frmMedicare& f, int tab, const std::string& idNum,
                const std::string& hospNum = "H-1") {
        // The tab decides which grid and column hold the admission: column 4 on tabs 0 and 4,
        // column 1 on tabs 1 and 3, and column 3 of the sub-list on tab 2. The hospital number is
        // written only on tabs 2 and 3; on the others the hospNum argument has no effect.
        f.ssTabMed.Tab(tab);
        switch (tab) {
        case 0:
            FillGrid(f.flexMSHList(0), 5, {{"PATIENT, ONE", "01/01/2020", "", "ACC-1", idNum}});
            break;
        case 1:
            FillGrid(f.flexMSHList(1), 4, {{"PATIENT, ONE", idNum, "ACC-1", "01/01/1980"}});
            break;
        // The Discharge tab needs two grids: the patient's row carries the hospital number in
        // column 2, and the confinement row in the sub-list carries the admission number. Filling
        // only the first would leave the command without an admission.
        case 2:
            FillGrid(f.flexMSHList(2), 4, {{"PATIENT, ONE", "01/01/1980", hospNum, ""}});
            FillGrid(f.flexMSHSubList, 4, {{"PATIENT, ONE", "01/05/2020", "", idNum}});
            break;
        case 3:
            FillGrid(f.flexMSHList(3), 7,
                     {{"PATIENT, ONE", idNum, "ACC-1", "01/05/2020", "CLERK", hospNum, "False"}});
            break;
        default:
            FillGrid(f.flexMSHList(4), 7, {{"PATIENT, ONE", "M-1", "01/01/2020", "", idNum, "T-1", ""}});
            break;
        }
    }

    // The window the command showed ("" none).
    std::string Shown() const { return desk.ModalShown().empty() ? "" : desk.ModalShown().back(); }
};

// ---- Data entry ---------------------------------------------------------------------------------------

struct EntryCase {
    // Used as the last part of the generated test's name, so it must be unique within the table
    // and hold only letters, digits and underscores, as GoogleTest requires.
    const char* label;
    // Copied to the shared ClientName before the command runs; an empty string stands for a
    // hospital without special routing.
    const char* client;
    int tab;
    const char* idNum;
    const char* admitted; // yyyy-mm-dd
    bool directFiler;     // Posted list: "Direct Filer" chosen
    const char* expected; // "" = nothing opens
};

// Forms implementation date 06/01/2012, ACR forms implementation date 09/01/2014.
const EntryCase kEntryCases[] = {
    {"ComputedOnAcrDate", "", 3, "7100001", "2014-09-01", false, "frmEntryACR"},
    {"ComputedDayBeforeAcr", "", 3, "7100002", "2014-08-31", false, "frmEntry"},
    {"ComputedDayAfterAcr", "", 3, "7100003", "2014-09-02", false, "frmEntryACR"},
    {"ComputedOnFormsDate", "", 3, "7100004", "2012-06-01", false, "frmEntry"},
    {"ComputedDayBeforeForms", "", 3, "7100005", "2012-05-31", false, "frmOldEntry"},
    {"ComputedDayAfterForms", "", 3, "7100006", "2012-06-02", false, "frmEntry"},
    {"ComputedOutPatient", "", 3, "7100007B", "2015-02-01", false, "frmEntryACR"},
    {"PostedOnAcrDate", "", 4, "7100008", "2014-09-01", false, "frmEntryACR"},
    {"PostedDayBeforeForms", "", 4, "7100009", "2012-05-31", false, "frmOldEntry"},
    {"InPatientListNotServed", "", 0, "7100010", "2015-01-01", false, ""},
    {"OutPatientListNotServed", "", 1, "7100011B", "2015-01-01", false, ""},
    {"DischargeListNotServed", "", 2, "7100012", "2015-01-01", false, ""},
    {"KvInPatient", "KV", 0, "7100013", "2013-01-01", false, "frmEntry"},
    {"KvOutPatient", "KV", 1, "7100014B", "2015-01-01", false, "frmEntryACR"},
    {"KvDischargeNotServed", "KV", 2, "7100015", "2015-01-01", false, ""},
    {"KvDirectFilerOpensDirectWindow", "KV", 4, "7100016D", "2010-01-01", true, "frmDirect"},
    {"KvPostedInPatientByDate", "KV", 4, "7100017", "2010-01-01", false, "frmOldEntry"},
    {"DirectFilerElsewhereDatedFromClaim", "", 4, "7100018D", "2013-01-01", true, "frmEntry"},
    {"DirectFilerElsewhereOld", "", 4, "7100019D", "2010-01-01", true, "frmOldEntry"},
};

class EntryDispatch : public DispatchTest, public ::testing::WithParamInterface<EntryCase> {};

// From 2014-09-01 the ACR window is expected, from 2012-06-01 frmEntry, and before that
// frmOldEntry: 2014-08-31 gives frmEntry and 2012-05-31 gives frmOldEntry. The client changes
// which lists are served: KV adds tabs 0 and 1, while tab 2 opens nothing for either client. A
// direct filer's 2010 claim opens frmDirect at KV, but frmOldEntry elsewhere because the date
// decides there.
TEST_P(EntryDispatch, OpensTheWindowOfTheAdmissionsPeriod) {
    const EntryCase& c = GetParam();
    app::Shared().ClientName = c.client;
    AddAdmission(c.idNum, c.admitted);
    auto& f = Main();
    Select(f, c.tab, c.idNum);
    if (c.directFiler) f.optPT(2).Value(true);
    // A window is announced only where one should open. For the unserved lists nothing is
    // announced, and the checks below then require an empty modal list and no message box.
    if (*c.expected) ExpectWindow(c.expected);

    f.mnuMedicareDataEntry_Click();

    EXPECT_EQ(Shown(), c.expected);
    if (*c.expected) {
        // Checks that the window received the row's own admission, since the right form opened on
        // another number would pass the name check alone.
        EXPECT_EQ(shownIdNum, c.idNum);
    }
    EXPECT_TRUE(desk.MessageBoxes().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryDispatch, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.label); });

// No admission on the row: nothing opens, and the clerk is asked to choose a row rather than left without a
// word.
TEST_F(DispatchTest, EntryWithEmptyAdmissionCellOpensNothingAndAsksForARow) {
    auto& f = Main();
    // The row exists and is current, but its admission cell in column 1 is blank. This differs
    // from the next test, where there is no data row.
    Select(f, 3, "");
    desk.ExpectMsgBox("Please select a patient from the list first.", ui::vbOK);
    f.mnuMedicareDataEntry_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DispatchTest, EntryOnAListWithOnlyItsHeaderOpensNothing) {
    auto& f = Main();
    f.ssTabMed.Tab(3);
    f.flexMSHList(3).Rows(1); // the header row only: its labels are no admission number
    f.flexMSHList(3).Cols(7);
    // The label is put in column 1, where this list keeps the admission number, so code that read
    // the current row without checking for the header would find a non-empty value there.
    f.flexMSHList(3).TextMatrix(0, 1, "Admission #");
    desk.ExpectMsgBox("Please select a patient from the list first.", ui::vbOK);
    f.mnuMedicareDataEntry_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DispatchTest, EntryForAnAdmissionWithoutDateTellsTheClerkAndOpensNothing) {
    auto& f = Main();
    Select(f, 3, "7199999"); // no admission row anywhere
    desk.ExpectMsgBox(kDateNotFound, ui::vbOK, "Message");
    f.mnuMedicareDataEntry_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    // The message must end the command only; the main window stays loaded so that the clerk can go
    // on.
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The order of the two date tests shows only when the ACR date is the earlier one. With it moved
// to 2011-01-01, an admission of 2011-06-01 is past the ACR date but before the forms date of
// 2012-06-01. Testing the forms date first would give frmOldEntry instead of frmEntryACR.
TEST_F(DispatchTest, EntryAcrTestComesFirstWhenTheAcrDateLiesBeforeTheFormsDate) {
    app::Shared().ACRFormsImplementationDate = rt::DateTime::FromParts(2011, 1, 1);
    AddAdmission("7100020", "2011-06-01"); // after the ACR date, before the forms date
    auto& f = Main();
    Select(f, 3, "7100020");
    ExpectWindow("frmEntryACR");
    f.mnuMedicareDataEntry_Click();
    EXPECT_EQ(Shown(), "frmEntryACR");
}

TEST_F(DispatchTest, EntryWindowNotBuiltYetIsReportedNotOpened) {
    // The admission below is dated 2010-01-01, which leads to frmOldEntry, so the form taken out
    // here is the one the command looks for. The message has to carry that form's name.
    shell::WindowCatalogue::Unregister("frmOldEntry");
    AddAdmission("7100021", "2010-01-01");
    auto& f = Main();
    Select(f, 3, "7100021");
    desk.ExpectMsgBox(
        "The window for this command (frmOldEntry) is not available in this version of the program.",
        ui::vbOK, "Message");
    f.mnuMedicareDataEntry_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DispatchTest, EntryLeavesTheListAsItWas) {
    AddAdmission("7100022", "2015-01-01");
    auto& f = Main();
    Select(f, 4, "7100022");
    // The second argument makes the window report a saved entry, as in AfterComputation. There a
    // save can remove the row; after data entry the list must keep its header, its one row, the
    // current row and the number.
    ExpectWindow("frmEntryACR", true);
    f.mnuMedicareDataEntry_Click();
    EXPECT_EQ(f.flexMSHList(4).Rows(), 2);
    EXPECT_EQ(f.flexMSHList(4).Row(), 1);
    EXPECT_EQ(f.flexMSHList(4).TextMatrix(1, 4), "7100022");
}

// ---- Automatic computation ---------------------------------------------------------------------------

struct ComputeCase {
    const char* label;
    const char* client;
    int tab;
    // Read only for tab 3, where it picks optInOut(1) for true and optInOut(0) for false. On the
    // other tabs the value has no effect.
    bool outPatientOption; // Computed list: "O.P" chosen
    const char* idNum;
    const char* admitted;
    bool er; // the out-patient came through the emergency room
    const char* expected;
};

// Three periods apply: before 2009-04-05, from that day to 2014-08-31, and from 2014-09-01.
// In-patients and out-patients have a window for each. A GEBA out-patient with an emergency number
// gets the in-patient window, but only from 2009-04-05 on: 2009-04-04 still gives
// frmMedComputationOP, while 2010-01-01 gives frmMedComputationNew. The same admission at another
// client stays with the out-patient windows.
const ComputeCase kComputeCases[] = {
    {"InPatientDayBeforeNewRules", "", 0, false, "7200001", "2009-04-04", false, "frmMedComputation"},
    {"InPatientOnNewRulesDay", "", 0, false, "7200002", "2009-04-05", false, "frmMedComputationNew"},
    {"InPatientDayBeforeAcr", "", 0, false, "7200003", "2014-08-31", false, "frmMedComputationNew"},
    {"InPatientOnAcrDate", "", 0, false, "7200004", "2014-09-01", false, "frmMedComputationACR"},
    {"OutPatientDayBeforeNewRules", "", 1, false, "7200005B", "2009-04-04", false, "frmMedComputationOP"},
    {"OutPatientOnNewRulesDay", "", 1, false, "7200006B", "2009-04-05", false, "frmMedComputationOPNew"},
    {"OutPatientOnAcrDate", "", 1, false, "7200007B", "2014-09-01", false, "frmMedComputationOPACR"},
    {"DischargeConfinement", "", 2, false, "7200008", "2014-09-01", false, "frmMedComputationACR"},
    {"ComputedInPatient", "", 3, false, "7200009", "2010-01-01", false, "frmMedComputationNew"},
    {"ComputedOutPatient", "", 3, true, "7200010B", "2010-01-01", false, "frmMedComputationOPNew"},
    {"GebaErOlderScheduleNotRouted", "GEBA", 1, false, "7200011B", "2009-04-04", true, "frmMedComputationOP"},
    {"GebaErNewRulesRouted", "GEBA", 1, false, "7200012B", "2010-01-01", true, "frmMedComputationNew"},
    {"GebaErCaseRatesRouted", "GEBA", 1, false, "7200013B", "2015-01-01", true, "frmMedComputationACR"},
    {"GebaWithoutEr", "GEBA", 1, false, "7200014B", "2010-01-01", false, "frmMedComputationOPNew"},
    {"ErElsewhereNotRouted", "", 1, false, "7200015B", "2010-01-01", true, "frmMedComputationOPNew"},
    {"GebaErOnComputedList", "GEBA", 3, true, "7200016B", "2015-01-01", true, "frmMedComputationACR"},
    // On the Computed list the row's number decides, whatever patient type is chosen now.
    {"ComputedOutPatientRowUnderIP", "", 3, false, "7200018B", "2010-01-01", false, "frmMedComputationOPNew"},
    {"ComputedInPatientRowUnderOP", "", 3, true, "7200019", "2015-01-01", false, "frmMedComputationACR"},
    {"PostedNotServed", "", 4, false, "7200017", "2015-01-01", false, ""},
};

class ComputeDispatch : public DispatchTest, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(ComputeDispatch, OpensTheWindowOfThePeriodAndPatientType) {
    const ComputeCase& c = GetParam();
    app::Shared().ClientName = c.client;
    AddAdmission(c.idNum, c.admitted, "H-1", c.er);
    auto& f = Main();
    Select(f, c.tab, c.idNum);
    // Both values are set explicitly, so the Computed cases do not depend on which option the
    // window starts with.
    if (c.tab == 3) f.optInOut(c.outPatientOption ? 1 : 0).Value(true);
    if (*c.expected) ExpectWindow(c.expected);

    f.mnuAutomaticComputation_Click();

    EXPECT_EQ(Shown(), c.expected);
    if (*c.expected) {
        EXPECT_EQ(shownIdNum, c.idNum);
    }
    // This also covers the Posted list, where the command neither opens a window nor shows a
    // message.
    EXPECT_TRUE(desk.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputeDispatch, ::testing::ValuesIn(kComputeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DispatchTest, ComputationForAnAdmissionWithoutDateTellsTheClerkAndOpensNothing) {
    // An unknown date must not pass for the older schedule: the claim would be computed under rules that
    // were never its own.
    auto& f = Main();
    Select(f, 0, "7199999");
    desk.ExpectMsgBox(kDateNotFound, ui::vbOK, "Message");
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The patient is on the Discharge list but the confinement's admission cell is blank. Unlike data
// entry, which asks for a row, this command ends without a message.
TEST_F(DispatchTest, ComputationWithEmptyAdmissionCellOpensNothing) {
    auto& f = Main();
    Select(f, 2, "");
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.MessageBoxes().empty());
}

TEST_F(DispatchTest, ComputationOfAnOutPatientKeepsItsNumberForTheOtherCommands) {
    AddAdmission("7200030B", "2015-01-01");
    auto& f = Main();
    Select(f, 1, "7200030B");
    ExpectWindow("frmMedComputationOPACR");
    f.mnuAutomaticComputation_Click();
    // The selected admission stays the one computed (WorkIdNum feeds the hospital-number look-up).
    EXPECT_EQ(shownIdNum, "7200030B");
}

// ---- After a saved computation ------------------------------------------------------------------------

struct AfterCase {
    const char* label;
    int tab;
    bool outPatientOption;
    const char* admitted;
    bool saved;
    int dataRows;    // rows on the list before
    int rowsAfter;   // grid rows after (header included)
    bool rowRemoved; // the selected row is gone
};

// Three data rows make four grid rows with the header, so a dropped row leaves 3 and a kept one 4.
// With a single patient the grid has 2 rows before and still 2 after, but the admission is no
// longer among them. On the Computed list a save drops only the in-patient row of the newer
// periods: 2010-01-01 drops, 2009-01-01 keeps, and the out-patient row stays even in 2015.
const AfterCase kAfterCases[] = {
    {"InPatientSavedDropsRow", 0, false, "2015-01-01", true, 3, 3, true},
    {"InPatientOlderSavedDropsRow", 0, false, "2009-01-01", true, 3, 3, true},
    {"InPatientNotSavedKeepsRow", 0, false, "2015-01-01", false, 3, 4, false},
    {"OutPatientSavedDropsRow", 1, false, "2009-01-01", true, 3, 3, true},
    {"DischargeSavedDropsSubListRow", 2, false, "2015-01-01", true, 3, 3, true},
    {"ComputedInPatientNewRulesDrops", 3, false, "2010-01-01", true, 3, 3, true},
    {"ComputedInPatientOlderKeeps", 3, false, "2009-01-01", true, 3, 4, false},
    {"ComputedOutPatientKeeps", 3, true, "2015-01-01", true, 3, 4, false},
    {"LastPatientSavedClearsList", 0, false, "2015-01-01", true, 1, 2, true},
};

class AfterComputation : public DispatchTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(AfterComputation, SavedEntryDropsOrKeepsTheRow) {
    const AfterCase& c = GetParam();
    // Tab 3 holds both patient types, so there the option decides. The B in the out-patient number
    // then makes AddAdmission write to the out-patient table, which keeps the record, the row and
    // the expected window in step.
    const bool out = c.tab == 1 || (c.tab == 3 && c.outPatientOption);
    const std::string id = out ? "7300001B" : "7300001";
    AddAdmission(id, c.admitted);
    auto& f = Main();
    // Must come before the grid is refilled below: it gives the grid its column count, which
    // g.Cols() reads to size the new rows, and on the Discharge tab it also fills the patient list
    // above the confinements.
    Select(f, c.tab, id);
    if (c.tab == 3) f.optInOut(c.outPatientOption ? 1 : 0).Value(true);

    // The list of the tab (the confinements on the Discharge tab) with the computed row in the middle.
    ui::ListGrid& g = c.tab == 2 ? f.flexMSHSubList : f.flexMSHList(c.tab);
    // The column must match the one Select uses for the tab. The cases run on tabs 0 to 3; the
    // Posted list, which keeps its number in column 4, is not provided for here.
    const int col = c.tab == 0 ? 4 : c.tab == 2 ? 3 : 1;
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < c.dataRows; ++r) {
        std::vector<std::string> row(g.Cols());
        row[0] = "PATIENT " + std::to_string(r);
        // The condition groups as (one row or r == 1), then the number or a filler. Three rows
        // give OTHER0, the admission, OTHER2, so removing a neighbour instead of the computed row
        // would be noticed.
        row[col] = c.dataRows == 1 || r == 1 ? id : "OTHER" + std::to_string(r);
        rows.push_back(row);
    }
    // The last argument is the current grid row, counted with the header as row 0: the admission
    // at r = 1 lies in grid row 2, and a lone patient in row 1.
    FillGrid(g, g.Cols(), rows, c.dataRows == 1 ? 1 : 2);
    const std::string admitted = c.admitted;
    // Dates written yyyy-mm-dd sort as text in calendar order, so plain string comparison finds
    // the period: 2009-01-01 gives 0, 2010-01-01 gives 1 and 2015-01-01 gives 2. The comparison
    // needs the std::string copy, because comparing two char pointers would compare addresses.
    const int period = admitted < "2009-04-05" ? 0 : admitted < "2014-09-01" ? 1 : 2;
    const char* const in[] = {"frmMedComputation", "frmMedComputationNew", "frmMedComputationACR"};
    const char* const op[] = {"frmMedComputationOP", "frmMedComputationOPNew", "frmMedComputationOPACR"};
    const std::string name = out ? op[period] : in[period];
    ExpectWindow(name, c.saved);

    f.mnuAutomaticComputation_Click();

    // Stops the test here if another window opened, as the row checks below would then say nothing
    // about the case.
    ASSERT_EQ(Shown(), name);
    EXPECT_EQ(g.Rows(), c.rowsAfter);
    bool present = false;
    // The search starts at 1 to pass over the header. It is needed beside the row count, which
    // stays at 2 when the last patient is removed.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col) == id) present = true;
    EXPECT_EQ(present, !c.rowRemoved);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterComputation, ::testing::ValuesIn(kAfterCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- The yearly 45-day check at DUQ ----------------------------------------------------------------------

class DuqCheck : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        app::Shared().ClientName = "DUQ";
        // The counts come from the server; here they are what the case says.
        db::RegisterProcedure("Medic_PatientCountConfinementNotice",
                              [this](db::Engine&, const db::ProcArgs& a) {
                                  // Logs the hospital number and the start date in the order of
                                  // the calls, so a test can check the arguments, the order of the
                                  // two counts and whether a count was made at all.
                                  asked.push_back("PH:" + a.at(0).Text() + ":" + a.at(1).Text());
                                  return Count(philHealth);
                              });
        db::RegisterProcedure("Medic_PatientCountConfinementNoticeOWWA",
                              [this](db::Engine&, const db::ProcArgs& a) {
                                  asked.push_back("OWWA:" + a.at(0).Text() + ":" + a.at(1).Text());
                                  return Count(owwa);
                              });
    }
    void TearDown() override {
        // The counting procedures registered in SetUp capture this fixture, so they have to be
        // replaced before it is destroyed; a later call would otherwise use a dead object.
        db::RegisterAdmissionProcedures(); // the real counts again
        DispatchTest::TearDown();
    }
    // Builds the reply of a counting procedure: one row with a single integer column, CountPeriod.
    static db::Recordset Count(int n) {
        return db::Recordset({{"CountPeriod", db::SqlType::Integer}}, {{rt::Value(n)}});
    }
    // Both start at 0, below the limit, so a test sets only the count it is about.
    int philHealth = 0, owwa = 0;
    std::vector<std::string> asked;
};

TEST_F(DuqCheck, FortyFourDaysLetTheWindowOpen) {
    philHealth = 44;
    owwa = 44;
    // H-77 stands only in the admission record, since Select writes no hospital number on tab 0.
    // Its appearance in the log shows that the command looked it up there.
    AddAdmission("7400001", "2015-01-01", "H-77");
    auto& f = Main();
    Select(f, 0, "7400001");
    ExpectWindow("frmMedComputationACR");
    f.mnuAutomaticComputation_Click();
    EXPECT_EQ(Shown(), "frmMedComputationACR");
    // The hospital number of the admission, counted from 1 January of the admission's year.
    EXPECT_EQ(asked, (std::vector<std::string>{"PH:H-77:01/01/2015", "OWWA:H-77:01/01/2015"}));
}

// 45 is the first count that stops the command; the test above shows that 44 still passes.
TEST_F(DuqCheck, FortyFiveDaysForPhilHealthStopTheCommand) {
    philHealth = 45;
    AddAdmission("7400002", "2010-01-01");
    auto& f = Main();
    Select(f, 0, "7400002");
    // Refills the list with two patients, so three grid rows with the header must remain after the
    // warning.
    FillGrid(f.flexMSHList(0), 5, {{"A", "", "", "", "7400002"}, {"B", "", "", "", "7400099"}});
    desk.ExpectMsgBox("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.",
                      ui::vbOK, "Warning", ui::vbOKOnly | ui::vbInformation);
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(f.flexMSHList(0).Rows(), 3); // the list is not touched
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The PhilHealth count of 10 passes, so the OWWA count is made next and its 45 stops the command.
// The log proves that both were asked, in that order.
TEST_F(DuqCheck, FortyFiveDaysForOwwaStopTheCommandAfterThePhilHealthCount) {
    philHealth = 10;
    owwa = 45;
    AddAdmission("7400003B", "2015-01-01", "H-78");
    auto& f = Main();
    Select(f, 1, "7400003B");
    desk.ExpectMsgBox("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.", ui::vbOK,
                      "Warning");
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"PH:H-78:01/01/2015", "OWWA:H-78:01/01/2015"}));
}

// Both counts are far over the limit, yet 2009-04-04 is the last day of the older schedule, so the
// window opens and neither procedure is called.
TEST_F(DuqCheck, OlderScheduleOpensWithoutCounting) {
    philHealth = owwa = 90;
    AddAdmission("7400004", "2009-04-04");
    auto& f = Main();
    Select(f, 0, "7400004");
    ExpectWindow("frmMedComputation");
    f.mnuAutomaticComputation_Click();
    EXPECT_EQ(Shown(), "frmMedComputation");
    EXPECT_TRUE(asked.empty());
}

TEST_F(DuqCheck, HospitalNumberComesFromTheListOnDischargeAndComputedTabs) {
    // The record holds a third hospital number, different from those on the two lists, so the log
    // shows which source was used. It gathers both commands' calls, hence four entries.
    AddAdmission("7400005", "2015-01-01", "H-TABLE");
    auto& f = Main();
    Select(f, 2, "7400005", "H-DISCHARGE");
    ExpectWindow("frmMedComputationACR");
    f.mnuAutomaticComputation_Click();
    Select(f, 3, "7400005", "H-COMPUTED");
    f.optInOut(0).Value(true);
    ExpectWindow("frmMedComputationACR");
    f.mnuAutomaticComputation_Click();
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "PH:H-DISCHARGE:01/01/2015", "OWWA:H-DISCHARGE:01/01/2015", "PH:H-COMPUTED:01/01/2015",
                         "OWWA:H-COMPUTED:01/01/2015"}));
}

TEST_F(DispatchTest, NoCountIsMadeAtOtherHospitals) {
    bool counted = false;
    db::RegisterProcedure("Medic_PatientCountConfinementNotice", [&](db::Engine&, const db::ProcArgs&) {
        counted = true;
        // 99 is above the limit, so a count made here by mistake would also be able to stop the
        // window from opening.
        return db::Recordset({{"CountPeriod", db::SqlType::Integer}}, {{rt::Value(99)}});
    });
    AddAdmission("7400006", "2015-01-01");
    auto& f = Main();
    Select(f, 0, "7400006");
    ExpectWindow("frmMedComputationACR");
    f.mnuAutomaticComputation_Click();
    // The procedure above refers to the local variable counted, so the real ones are put back
    // before the test returns. This fixture has no TearDown that would do it.
    db::RegisterAdmissionProcedures();
    EXPECT_FALSE(counted);
    EXPECT_EQ(Shown(), "frmMedComputationACR");
}

// ---- Slashing for Pharmacy -------------------------------------------------------------------------------

// Each list keeps the admission number in its own column; the Discharge tab in its sub-list.
TEST_F(DispatchTest, PharmacySlashingOpensOnTheSelectedRowsAdmission) {
    for (int tab = 0; tab <= 4; ++tab) {
        SCOPED_TRACE(tab);
        auto& f = Main();
        // No record is seeded for 7100030: the window is expected from the number on the row
        // alone.
        Select(f, tab, "7100030");
        ExpectWindow("frmSlashingInfo");
        // Cleared on each pass, because the number is the same on every tab and the value left by
        // the previous one would satisfy the check.
        shownIdNum.clear();
        f.mnuSlashing_Click();
        EXPECT_EQ(shownIdNum, "7100030");
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DispatchTest, PharmacySlashingWithoutASelectedAdmissionOpensNothing) {
    auto& f = Main();
    Select(f, 3, "");
    f.mnuSlashing_Click();
    EXPECT_TRUE(desk.ModalShown().empty());
}

} // namespace
