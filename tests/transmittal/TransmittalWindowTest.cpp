// The transmittal window over the demo hospital: its opening, the lists its filters choose, claims put on
// the list by typing and by the picker's hand-over, taking a claim off its transmittal, another batch, and
// closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "shell/WindowCatalogue.h"
#include "support/WindowFixture.h"
#include "transmittal/TransmittalMessages.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

namespace {

using transmittal::frmTransmittalReport;


// Drives the real window through its controls and reads the results from its grid, its flags and
// the database. A test first seeds rows and shared settings, then calls Open, sets the filters
// with Day and MemberType, and acts through Type, a handler or a click. Message boxes and modal
// forms are queued on desk before the action that raises them, and desk.Done() is checked
// afterwards. Typed claims take the cmdAdd_Click path, while picked ones go through
// AddForTransmittal and then AddPatientToGrid, which writes the work table.
class TransmittalWindow : public testsupport::WindowFixture<frmTransmittalReport> {
protected:
    // Loading happens here and not in the fixture's setup, so a test can still change rights,
    // client name and rows that the opening reads.
    frmTransmittalReport& Open() {
        frmTransmittalReport& w = Window();
        w.Load();
        return w;
    }
    // The admission numbers the list shows, top to bottom.
    static std::vector<std::string> Listed(const frmTransmittalReport& w) {
        std::vector<std::string> ids;
        // Row 0 is the heading. The blank entry row is skipped too, so a grid of three rows with
        // one claim gives one number.
        for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
            if (!w.flexMSHEntry.TextMatrix(r, 1).empty()) ids.push_back(w.flexMSHEntry.TextMatrix(r, 1));
        return ids;
    }
    // Tests read the list straight after this call, so setting the value must itself refresh the
    // list.
    static void Day(frmTransmittalReport& w, int y, int m, int d) {
        w.dpTransDate.Value(rt::DateTime::FromParts(y, m, d));
    }
    // Member type codes start at 1 and list positions at 0: code 7 picks position 6, the last of
    // the seven entries.
    static void MemberType(frmTransmittalReport& w, int code) { w.cmbType.ListIndex(code - 1); }
    void Type(frmTransmittalReport& w, const std::string& id) {
        w.txtAdmNum.Text(id);
        w.cmdAdd_Click();
    }
    // Call this before the action that opens the validation form. It queues one answer, so a test
    // that opens the form twice queues a second handler.
    void Validates() {
        desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) {
            // A cast to a reference throws std::bad_cast on a form of another class, so a wrong
            // form under this name cannot pass unnoticed.
            auto& v = dynamic_cast<app::frmTransaction_UserValidation&>(f);
            v.txtUserID.Text("SUPER");
            v.txtAccessCode.Text("super");
            v.cmdOK.UserClick();
        });
    }
};

// The empty list here differs from one emptied by a filter: the opening leaves ListMode at "",
// while a filter that finds nothing leaves it at "NEW", as TransmittedList checks.
TEST_F(TransmittalWindow, OpensOnTheTransmittedClaimsOfToday) {
    frmTransmittalReport& w = Open();
    EXPECT_EQ(transmittal::Flags().TransmittalTransType, transmittal::ViewTransmitted);
    EXPECT_FALSE(w.chkAllMedType.Enabled());
    EXPECT_EQ(w.cmbType.ListCount(), 7);
    EXPECT_EQ(w.cmbType.Text(), "SSS");
    EXPECT_EQ(w.Frame3.Caption(), "&4. Medicare Type");
    EXPECT_FALSE(w.cmdDelete.Enabled()); // the clerk has no right to delete transmittals
    EXPECT_TRUE(Listed(w).empty());
    // The heading and one blank entry row, already numbered 1.
    EXPECT_EQ(w.flexMSHEntry.Rows(), 2);
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 0), "1");
    EXPECT_EQ(w.ListMode(), ""); // the opening ends with it empty
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

struct ListCase {
    const char* name;
    int y, m, d;
    // The code counted from 1, as MemberType takes it, not the list position.
    int memberType;
    int cancer; // OptCancer chosen, -1 none
    int view;   // optAll chosen, -1 leave "All"
    // Expected numbers from top to bottom. An empty list also changes what the test expects of
    // ListMode and CheckRow.
    std::vector<std::string> ids;
};

// WithParamInterface is added to the fixture instead of using TestWithParam, which would bring in
// a second testing::Test base.
class TransmittedList : public TransmittalWindow, public ::testing::WithParamInterface<ListCase> {};

TEST_P(TransmittedList, ShowsTheClaimsOfTheDayAndCategory) {
    const ListCase& c = GetParam();
    frmTransmittalReport& w = Open();
    Day(w, c.y, c.m, c.d);
    MemberType(w, c.memberType);
    // The options are touched only when the case names one, so -1 tests what the window chose for
    // itself.
    if (c.cancer >= 0) w.OptCancer(c.cancer).Value(true);
    if (c.view >= 0) w.optAll(c.view).Value(true);
    EXPECT_EQ(Listed(w), c.ids);
    EXPECT_EQ(w.ListMode(), c.ids.empty() ? "NEW" : "");
    EXPECT_EQ(w.CheckRow(), !c.ids.empty()); // the transmitted claims carry their number
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Each empty case changes one filter of a case that finds a claim. On 2023-10-20 type 1 finds
// 23004410; the next day, cancer option 2 or view 1 with the rest unchanged finds nothing. The
// lambda's result becomes part of the test name, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, TransmittedList,
    ::testing::Values(ListCase{"OneClaimOfTheDay", 2024, 1, 19, 7, -1, -1, {"24000010B"}},
                      ListCase{"SSSOfTheDay", 2023, 10, 20, 1, -1, -1, {"23004410"}},
                      ListCase{"GSISOfTheSameDay", 2023, 10, 20, 2, -1, -1, {"23004502"}},
                      ListCase{"AnotherDay", 2023, 10, 21, 1, -1, -1, {}},
                      ListCase{"AnotherMemberType", 2024, 1, 19, 1, -1, -1, {}},
                      ListCase{"ChemoBatch", 2023, 10, 20, 1, 2, -1, {}},
                      ListCase{"InPatientView", 2023, 10, 20, 1, -1, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransmittalWindow, TheTransmittedListCarriesTheNumberAndAnEntryRow) {
    frmTransmittalReport& w = Open();
    Day(w, 2024, 1, 19);
    MemberType(w, 7);
    // Heading, one claim and the entry row. The test stops here if the count is wrong, because the
    // lines below read row 2.
    ASSERT_EQ(w.flexMSHEntry.Rows(), 3);
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 4), "T2024-0001");
    // Zero width hides the transmittal number from the user, while code can still read its text.
    EXPECT_EQ(w.flexMSHEntry.ColWidth(4), 0);
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(2, 1), "");
    // The cursor rests on the entry row, so a test that acts on a claim must select its row first.
    EXPECT_EQ(w.flexMSHEntry.Row(), 2);
    EXPECT_EQ(w.cmdAdd.Caption(), "&Add");
}

TEST_F(TransmittalWindow, FeeForServiceListsTheClaimsWaitingForATransmittal) {
    frmTransmittalReport& w = Open();
    MemberType(w, 1);
    // Choosing this option also moves the view to optAll(4), which the test never sets itself.
    w.optTransType(1).Value(true);
    EXPECT_EQ(transmittal::Flags().TransmittalTransType, transmittal::FeeForService);
    EXPECT_TRUE(w.optAll(4).Value());
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000061"}));
    EXPECT_FALSE(w.CheckRow()); // waiting claims have no number yet
    // A change of member type reads the waiting list again and stays in fee for service. The
    // number found starts with a letter, so admission numbers must be handled as text.
    MemberType(w, 3);
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"P24000521"}));
}

// The case-rate work list, with and without an eClaims tracking number; a claim whose transmittal tag was
// never written is waiting all the same.
TEST_F(TransmittalWindow, CaseRateListsTheWorkTableByTrackingNumber) {
    // The three rows separate the two filters: 24000160 has no tracking number, 24000161 has one,
    // and 24000162 is of member type 2 and must stay out of both lists.
    Seed("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
         "MemberType) VALUES ('24000160', 'VILLAROMAN, ANTONIO CRUZ', '', 'J18.9', '', '0', '1'), "
         "('24000161', 'X, Y', '', 'A09', 'ETN-1', '0', '1'), ('24000162', 'Z, W', '', 'A09', '', '0', '2')");
    // In SQL a NULL is not equal to 0, so a plain comparison of the tag with 0 would drop this
    // claim from the list.
    Seed("UPDATE tbMedPatient SET TagTransmittal = NULL WHERE IDNum = '24000160'");
    frmTransmittalReport& w = Open();
    MemberType(w, 1);
    w.optTransType(2).Value(true);
    EXPECT_TRUE(w.optAll(3).Value());
    EXPECT_TRUE(transmittal::Flags().TransmittalCaseRateMode);
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000160"}));
    // The box swaps one list for the other instead of widening it: 24000160 leaves as 24000161
    // appears.
    w.chkEClaims.Value(ui::vbChecked);
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000161"}));
}

// ---- Typing an admission number ------------------------------------------------------------------------

struct TypingRefusalCase {
    const char* name;
    // SQL run before the window opens. It is dereferenced to test for text, so a case without a
    // seed gives "" and not nullptr.
    const char* seed;
    int memberType;
    const char* typed;
    const char* message;
    const char* title; // nullptr: the program's
};

class TypingRefusal : public TransmittalWindow, public ::testing::WithParamInterface<TypingRefusalCase> {};

// The window opens on an empty list, so an empty list afterwards shows that the refused claim left
// no row behind.
TEST_P(TypingRefusal, LeavesTheListAsItWas) {
    const TypingRefusalCase& c = GetParam();
    if (*c.seed) Seed(c.seed);
    frmTransmittalReport& w = Open();
    MemberType(w, c.memberType);
    if (c.title)
        desk.ExpectMsgBox(c.message, ui::vbOK, std::string(c.title));
    else
        desk.ExpectMsgBox(c.message);
    Type(w, c.typed);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Listed(w).empty());
}

// NothingTyped enters two spaces, so blanks count as no number. AnotherMemberType and NoMemberType
// type the same claim under the same filter; the seed of the second clears the type on both the
// claim and its member, and the message then sends the user to data entry instead of naming GSIS.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TypingRefusal,
    ::testing::Values(
        TypingRefusalCase{"NothingTyped", "", 1, "  ", "You should provide an Adm. # to added to the list.",
                          nullptr},
        TypingRefusalCase{"NotFound", "", 1, "99999999", "Record not found!", "MESSAGE"},
        TypingRefusalCase{
            "NoMember", "UPDATE tbMedPatient SET MemberNumber = '' WHERE IDNum = '24000061'", 1, "24000061",
            "Patient has no member information.  Please supply the correct information in the DATA ENTRY "
            "before proceeding. Patient can not be included in the transmittal for the moment.",
            nullptr},
        TypingRefusalCase{"AlreadyTransmitted", "", 6, "24000066",
                          "Patients already transmitted (02/01/2024).", nullptr},
        // The claim's member type is named, with the box it is chosen in.
        TypingRefusalCase{"AnotherMemberType", "", 1, "24000070",
                          "Record does not belong in this group or you have not entered data for member.\n\n"
                          "24000070 is a claim of \"GSIS\", and a transmittal takes one member type: choose "
                          "\"GSIS\" in \"4. Medicare Type\" to put it on a transmittal.",
                          "MESSAGE"},
        TypingRefusalCase{"NoMemberType",
                          "UPDATE tbMedPatient SET MemberType = '' WHERE IDNum = '24000070'; "
                          "UPDATE tbMedMember SET MemberType = '' WHERE MemberNumber IN "
                          "(SELECT MemberNumber FROM tbMedPatient WHERE IDNum = '24000070')",
                          1, "24000070",
                          "Record does not belong in this group or you have not entered data for member.\n\n"
                          "24000070 has no member type of this list: open it in \"Medicare Data Entry\", check its "
                          "member's data and Save.",
                          "MESSAGE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransmittalWindow, TypingPutsTheClaimOnTheListOnce) {
    frmTransmittalReport& w = Open();
    MemberType(w, 2);
    Type(w, "24000070");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000070"}));
    EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 2), "ROXAS, ANTONIO MANALO");
    EXPECT_EQ(w.txtAdmNum.Text(), "");
    // A typed claim stands in the grid alone. The work table gets its row through
    // AddPatientToGrid.
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '24000070'"), "0");
    desk.ExpectMsgBox("24000070 is already in line number 1.", ui::vbOK, std::string("MESSAGE"));
    // The spaces around the number must be trimmed before the search for duplicates, or the same
    // claim would get a second line.
    Type(w, " 24000070 ");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Listed(w).size(), 1u);
}

// A list read from the work table ends on a claim: a typed claim goes below it, never over it.
TEST_F(TransmittalWindow, ATypedClaimDoesNotReplaceTheLastClaimOfTheWorkList) {
    Seed("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
         "MemberType) VALUES ('24000162', 'Z, W', '', 'A09', '', '0', '2')");
    // The typed claim is of the list's category: a case-rate claim of member type 2, not electronic.
    Seed("UPDATE tbMedActual SET PackageID = '105' WHERE IDNum = '24000070'");
    // The work list is split by tracking number, so an empty one keeps this claim in the list
    // shown while chkEClaims is unchecked.
    Seed("UPDATE tbMedPatient SET TrackingNumber = '' WHERE IDNum = '24000070'");
    frmTransmittalReport& w = Open();
    MemberType(w, 2);
    w.optTransType(2).Value(true);
    // This list has no blank entry row after its claim, unlike the transmitted list, so the last
    // row cannot be taken as free.
    ASSERT_EQ(Listed(w), (std::vector<std::string>{"24000162"}));
    Type(w, "24000070");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000162", "24000070"}));
}

// ---- The picker's check and hand-over -----------------------------------------------------------------

struct PickCase {
    const char* name;
    // Index of the optAll option to choose; -1 keeps the one set at opening.
    int view;
    bool refiled;
    const char* id;
    // An empty string means that no box is expected.
    const char* message;
    const char* title;
    // Expected both as the flag blnAddForTransmittal and as the claim's presence in the grid.
    bool added;
};

class Picking : public TransmittalWindow, public ::testing::WithParamInterface<PickCase> {};

// AddForTransmittal takes no argument: it reads the number from txtAdmNum and reports through
// blnAddForTransmittal. The view and the refiled box must be set before the call, since they
// decide what is refused.
TEST_P(Picking, ChecksTheClaimForTheView) {
    const PickCase& c = GetParam();
    frmTransmittalReport& w = Open();
    if (c.view >= 0) w.optAll(c.view).Value(true);
    if (c.refiled) w.chkRefiled.Value(ui::vbChecked);
    if (*c.message) {
        if (c.title)
            desk.ExpectMsgBox(c.message, ui::vbOK, std::string(c.title));
        else
            desk.ExpectMsgBox(c.message);
    }
    w.txtAdmNum.Text(c.id);
    w.AddForTransmittal();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.blnAddForTransmittal, c.added);
    EXPECT_EQ(Listed(w), c.added ? std::vector<std::string>{c.id} : std::vector<std::string>{});
}

// The same claims appear with both outcomes: 24000520B is refused under view 1 and accepted under
// the opening view, and 24000066 is refused as transmitted until the refiled box is checked.
INSTANTIATE_TEST_SUITE_P(
    Checks, Picking,
    ::testing::Values(PickCase{"InPatientView", 1, false, "24000520B", "You have selected an out-patient!", nullptr,
                               false},
                      PickCase{"OutPatientView", 2, false, "24000061", "You have selected an inpatient!", nullptr,
                               false},
                      PickCase{"Transmitted", -1, false, "24000066", "Patients already transmitted.! 02/01/2024",
                               "MESSAGE", false},
                      PickCase{"TransmittedButRefiled", -1, true, "24000066", "", nullptr, true},
                      PickCase{"NotFound", -1, false, "99999999", "Record not found!", "MESSAGE", false},
                      PickCase{"OutPatientUnderAll", -1, false, "24000520B", "", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A claim numbered in an earlier transmittal loses that number only when it is written into the work table:
// picked and then let go, it keeps it.
TEST_F(TransmittalWindow, APickedClaimLosesItsEarlierNumberWithItsPlaceInTheWorkTable) {
    frmTransmittalReport& w = Open();
    w.txtAdmNum.Text("12000789");
    w.AddForTransmittal();
    EXPECT_TRUE(w.blnAddForTransmittal);
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"12000789"}));
    // The claim is already in the grid at this point, yet its old number is still stored.
    EXPECT_EQ(Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '12000789'"), "T2012-0044");
    w.AddPatientToGrid("12000789");
    // isnull turns NULL into the word 'null', so the check tells a cleared number from an empty
    // string.
    EXPECT_EQ(Scalar("SELECT isnull(TransmittalNum, 'null') FROM tbMedPatient WHERE IDNum = '12000789'"), "null");
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '12000789'"), "1");
}

// A number the claim object cannot find is never written with the name of the claim it held before.
TEST_F(TransmittalWindow, TheHandOverOfAnUnknownNumberWritesNothing) {
    frmTransmittalReport& w = Open();
    // This pick loads a claim that exists, so there is an earlier name that a failed search could
    // leave behind.
    w.txtAdmNum.Text("24000070");
    w.AddForTransmittal();
    desk.ExpectMsgBox("Record not found!", ui::vbOK, std::string("MESSAGE"));
    w.AddPatientToGrid("99999999");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '99999999'"), "0");
}

TEST_F(TransmittalWindow, TheHandOverWritesTheWorkTableAndShowsTheClaimsCategory) {
    frmTransmittalReport& w = Open();
    MemberType(w, 2);
    w.AddPatientToGrid("24000070");
    // Joining with + gives NULL as soon as one part is NULL, so this one comparison also shows
    // that all five columns were filled.
    EXPECT_EQ(Scalar("SELECT PatientName + '/' + PackageID + '/' + TrackingNumber + '/' + isRefiled + '/' + "
                     "MemberType FROM Medic_DumpTransmittal WHERE IDNum = '24000070'"),
              "ROXAS, ANTONIO MANALO/1/2024240000700001/0/2");
    // The test chose no transaction type: the hand-over itself moved the window to the claim's
    // category, so the claim just written is in view.
    EXPECT_TRUE(w.optTransType(1).Value());
    EXPECT_EQ(transmittal::Flags().TransmittalTransType, transmittal::FeeForService);
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000070"}));
    EXPECT_EQ(Logs().back(), (std::vector<std::string>{"CLERK", "Added for Transmittal Report", "24000070"}));
    EXPECT_TRUE(w.isAdded("24000070"));
    // The second hand-over must stop at this box before it inserts; the count below stays at 1.
    desk.ExpectMsgBox("Patient is already added.", ui::vbOK, std::string("MESSAGE"));
    w.AddPatientToGrid("24000070");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '24000070'"), "1");
}

// The refiled box decides which rows isAdded counts. The seeded row has isRefiled '1', so 24000070
// counts only while the box is checked, and 24000061 only while it is not.
TEST_F(TransmittalWindow, AClaimWaitingAsRefiledIsNotAddedYet) {
    Seed("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
         "MemberType) VALUES ('24000070', 'ROXAS', '', '1', '', '1', '2')");
    frmTransmittalReport& w = Open();
    EXPECT_FALSE(w.isAdded("24000070"));
    EXPECT_TRUE(w.isAdded("24000061"));
    EXPECT_FALSE(w.isAdded("24000160"));
    w.chkRefiled.Value(ui::vbChecked);
    EXPECT_TRUE(w.isAdded("24000070"));
    EXPECT_FALSE(w.isAdded("24000061"));
}

// ---- Off the list ------------------------------------------------------------------------------------------

TEST_F(TransmittalWindow, DeleteTakesTheClaimOffItsTransmittal) {
    // Set before Open, because the state of the delete button is already settled when the opening
    // ends.
    app::Shared().RightDeleteTransmittal = true;
    frmTransmittalReport& w = Open();
    EXPECT_TRUE(w.cmdDelete.Enabled());
    Day(w, 2024, 1, 19);
    MemberType(w, 7);
    // The list leaves the cursor on the entry row, where a delete does nothing, so the claim's row
    // has to be selected.
    w.flexMSHEntry.Row(1);
    // The validation form comes first and the question after it; both must be queued before the
    // handler runs.
    Validates();
    desk.ExpectMsgBox("Are you sure to delete?", ui::vbYes, std::string("MESSAGE"));
    w.cmdDelete_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT isnull(TransmittalNum, 'null') + '/' + isnull(convert(varchar, TransDate, 101), 'null') + "
                     "'/' + convert(varchar, TagTransmittal) FROM tbMedPatient WHERE IDNum = '24000010B'"),
              "null/null/0");
    // The log names the clerk at work, not the SUPER user whose code was entered in the validation
    // form.
    EXPECT_EQ(Scalar("SELECT UserID + '/' + Remarks FROM tbMedTransmittalLogs WHERE IDNum = '24000010B'"),
              "CLERK/Deleted from transmittal");
    EXPECT_EQ(transmittal::Flags().TransmittalTransType, transmittal::ViewTransmitted);
    EXPECT_TRUE(Listed(w).empty());
}

// Covers three ways out: validated but answered No, validation form closed without an answer, and
// no claim on the selected row.
TEST_F(TransmittalWindow, DeleteAnsweredNoOrRefusedChangesNothing) {
    app::Shared().RightDeleteTransmittal = true;
    frmTransmittalReport& w = Open();
    Day(w, 2024, 1, 19);
    MemberType(w, 7);
    w.flexMSHEntry.Row(1);
    Validates();
    desk.ExpectMsgBox("Are you sure to delete?", ui::vbNo, std::string("MESSAGE"));
    w.cmdDelete_Click();
    // Closing the form without OK counts as a refusal, so no question is queued for this second
    // attempt.
    desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); });
    w.cmdDelete_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '24000010B'"), "T2024-0001");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000010B"}));
    // The entry row holds no claim: nothing is asked and nothing sent.
    w.flexMSHEntry.Row(2);
    w.cmdDelete_Click();
    // Counts the whole log table, so it covers all three attempts at once.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLogs"), "0");
}

// Without supervisor verification the question comes at once: a validation refused earlier elsewhere has
// no say in it.
TEST_F(TransmittalWindow, ClearStartsAnotherBatchWhenAnsweredYes) {
    app::Shared().UserValidated = false;
    frmTransmittalReport& w = Open();
    Day(w, 2024, 1, 19);
    MemberType(w, 7);
    // No is tried first, so the claim is still listed for the Yes below to clear.
    desk.ExpectMsgBox("Do you want enter another batch? Yes/No", ui::vbNo);
    w.cmdClear_Click();
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000010B"}));
    desk.ExpectMsgBox("Do you want enter another batch? Yes/No", ui::vbYes);
    w.cmdClear_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Listed(w).empty());
    EXPECT_EQ(w.ListMode(), "NEW");
}

// The answer No must cancel the unloading: the same window is still loaded and can be closed again
// with Yes.
TEST_F(TransmittalWindow, ClosingAsksFirst) {
    frmTransmittalReport& w = Open();
    desk.ExpectMsgBox("Are sure to close Transmittal Report windows?", ui::vbNo, std::string("MESSAGE"));
    w.cmdClose.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    desk.ExpectMsgBox("Are sure to close Transmittal Report windows?", ui::vbYes, std::string("MESSAGE"));
    w.cmdClose.UserClick();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The member's transmittal category ---------------------------------------------------------------------

// Where the member category groups transmittals, the sub-type option chooses among the claims of the day
// by the category the entry window stored with the claim.
TEST_F(TransmittalWindow, TheMembersCategoryChoosesTheList) {
    app::Shared().ClientName = "YQB";
    Seed("UPDATE tbMedPatient SET TransMemberType = 'P' WHERE IDNum = '23004410'");
    frmTransmittalReport& w = Open();
    Day(w, 2023, 10, 20);
    // The window opens on type 1, so going through type 2 makes the return to type 1 a real
    // change.
    MemberType(w, 2);
    MemberType(w, 1);
    EXPECT_TRUE(w.Frame5.Visible());
    EXPECT_EQ(w.Frame5.Caption(), "SSS-Type");
    // The first option stands for "E" while the claim was stored with 'P', so the list is empty
    // until option 1 is chosen.
    EXPECT_EQ(w.MemberSubTypeLetter(), "E");
    EXPECT_TRUE(Listed(w).empty());
    w.optOptions(1).Value(true);
    EXPECT_EQ(w.MemberSubTypeLetter(), "P");
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"23004410"}));
    MemberType(w, 2);
    EXPECT_EQ(w.Frame5.Caption(), "GSIS-Type");
    EXPECT_EQ(w.optOptions(2).Caption(), "Indigent");
    MemberType(w, 3);
    // Type 3 has no sub-types, so the frame must disappear and not keep the caption of the type
    // before it.
    EXPECT_FALSE(w.Frame5.Visible());
}

// ---- Numbering from the window -------------------------------------------------------------------------------

TEST_F(TransmittalWindow, NumbersFromTheSharedCounter) {
    frmTransmittalReport& w = Open();
    // Each call draws a number and moves the counter on, so calling it just to look would use one
    // up.
    EXPECT_EQ(w.TransNumber(), "16");
    EXPECT_EQ(w.TransNumber(), "17");
    // Refiled transmittals count separately: the box switches counters, and the next number is 1,
    // not 18.
    w.chkRefiled.Value(ui::vbChecked);
    // The refiled counter stands at 0: its first number is 1, then 2.
    EXPECT_EQ(w.TransNumber(), "1");
    EXPECT_EQ(w.TransNumber(), "2");
    EXPECT_EQ(w.GetTransmittalNum("24000010B"), "T2024-0001");
    EXPECT_EQ(w.FoundTransmittalNum(), "T2024-0001");
    EXPECT_EQ(w.GetTransmittalNum("24000061"), "");
    // A search that finds nothing returns "" but leaves the last number found in place, so
    // FoundTransmittalNum can belong to an earlier claim.
    EXPECT_EQ(w.FoundTransmittalNum(), "T2024-0001");
    EXPECT_FALSE(w.GetPatientTransmittalNum("23004410")); // the refiled number is asked
    w.chkRefiled.Value(ui::vbUnchecked);
    EXPECT_TRUE(w.GetPatientTransmittalNum("23004410"));
}

TEST_F(TransmittalWindow, IndexNumbersAreReusedOrDrawnForTheDay) {
    Seed("UPDATE tbMedPatient SET IndexNumber = '20240119-3' WHERE IDNum = '24000010B'");
    frmTransmittalReport& w = Open();
    Day(w, 2024, 1, 19);
    // The number stored with the claim is taken over as it is; no new one is drawn.
    w.GetIndexNumber("24000010B");
    EXPECT_EQ(w.IndexNumber(), "20240119-3");
    // The new number continues from the stored one of that day, 3 to 4. The date part comes from
    // the date picker, and a day without numbers starts at 1, as 2024-01-20 shows below.
    EXPECT_EQ(w.NewIndexNumber(), "20240119-4");
    Day(w, 2024, 1, 20);
    EXPECT_EQ(w.NewIndexNumber(), "20240120-1");
}

TEST_F(TransmittalWindow, CheckIDNumTellsInPatientsFromOutPatients) {
    frmTransmittalReport& w = Open();
    w.txtAdmNum.Text("24000061");
    w.AddForTransmittal();
    w.CheckIDNum("2");
    EXPECT_TRUE(w.NumericIDNum());
    EXPECT_FALSE(w.NonNumericIDNum());
    w.txtAdmNum.Text("24000520B");
    w.AddForTransmittal();
    w.CheckIDNum("1");
    // Still true from the first claim: the two flags add up over the claims checked, and the
    // second call does not reset the first flag.
    EXPECT_TRUE(w.NumericIDNum());
    EXPECT_TRUE(w.NonNumericIDNum());
}

TEST_F(TransmittalWindow, TheMainWindowReachesIt) {
    // Registration must run before the search. The window is found by a text name, so a mismatch
    // shows up at run time and not when compiling.
    shell::RegisterWindows();
    EXPECT_TRUE(shell::WindowCatalogue::IsRegistered("frmTransmittalReport"));
}

} // namespace

namespace {

// "Generate &XML" opens the eClaims window on the member type and the transmittal date chosen here.
TEST_F(TransmittalWindow, GenerateXmlOpensTheEClaimsWindowOnTheChosenTypeAndDate) {
    frmTransmittalReport& w = Open();
    EXPECT_TRUE(w.cmdGenerateXML.Visible());
    MemberType(w, 3);
    Day(w, 2023, 10, 20);
    // No list position is -1, so the test fails if the eClaims window never opens.
    int medicType = -1;
    std::string transDate;
    desk.OnModal<transmittal::frmXML>("frmXML", [&](transmittal::frmXML& x) {
        // The values are copied out before Unload, because the test looks at them after the modal
        // window has closed.
        medicType = x.MedicType;
        transDate = x.TransDate;
        x.Unload();
    });
    w.cmdGenerateXML.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(medicType, 2); // the list position; the eClaims window adds one
    EXPECT_EQ(transDate, w.dpTransDate.Text());
    const auto day = rt::DateTime::ParseText(transDate);
    // Stops the test before the optional is dereferenced if the text cannot be read as a date.
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(day->Day(), 20);
}

} // namespace
