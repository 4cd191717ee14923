// The case-rate schedule's upkeep as the clerk meets it: the list and its search, adding a case rate from
// the ICD-10 or RVS master or by hand, editing one, and the refusals of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseRateRows.h"
#include "support/WindowFixture.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "rates/frmBuildCaseRate.h"
#include "rates/frmCaserateTerms.h"

namespace {

using rates::frmBuildCaseRate;
using Rows = std::vector<std::vector<std::string>>;

// Works the case-rate window through its controls and checks three things against each other: what
// the boxes and buttons show, what the list shows and what the table holds. The fixture seeds the
// schedule before the window loads, and its helpers carry an entry through its stages: StartByHand
// or EditRow opens it, Fill completes it, SaveNew or SaveEdit stores it. Message boxes are
// expected before the click that raises them, since they come up during that click. Refused saves
// are checked by comparing snapshots of the whole schedule, and the derived fixtures add tables of
// refusals, tables of amounts and the terms window.
constexpr const char* kInfo = "Information";

class BuildCaseRateTest : public testsupport::WindowFixture<frmBuildCaseRate> {
protected:
    // Set in the constructor because the test framework runs it before SetUp, so the base SetUp
    // already sees the value.
    BuildCaseRateTest() { connectSuite_ = false; }
    // The base SetUp runs first, then the setting and the rows. A test may still change rows of
    // its own before it calls Open, as the window reads the schedule when it loads.
    void SetUp() override {
        WindowFixture::SetUp();
        // A hospital without case-rate terms; BuildCaseRateTerms walks the demo's, which has them.
        app::Shared().isAllowCaseRateTerms = false;
        Seed(ratestest::kCaseRateRows);
        Seed("DELETE FROM tbMed_CaseRateTerms");
    }

    // Loads the window without showing it. Seed extra rows before this call, or the list will not
    // hold them.
    frmBuildCaseRate& Open() {
        auto& w = Window();
        w.Load();
        return w;
    }

    // The codes the list shows, top to bottom.
    std::vector<std::string> Listed(frmBuildCaseRate& w) {
        std::vector<std::string> codes;
        // Starts after the heading in row 0. A search that finds nothing leaves one empty row, so
        // the result is then a single empty string and not an empty vector.
        for (int r = 1; r < w.flxPackage.Rows(); ++r)
            codes.push_back(w.flxPackage.TextMatrix(r, 1));
        return codes;
    }

    // Reports a missing code but does not stop the test; the 1 returned then keeps the caller on a
    // row below the heading.
    int RowOf(frmBuildCaseRate& w, const std::string& code) {
        for (int r = 1; r < w.flxPackage.Rows(); ++r)
            if (w.flxPackage.TextMatrix(r, 1) == code) return r;
        ADD_FAILURE() << code << " is not listed";
        return 1;
    }

    // The stored case rate, every column the window writes.
    std::vector<std::string> Stored(const std::string& code) {
        // The order of the columns is what the tests index by: 3 is PF, 4 the total, 6 the type
        // and 8 the HCI Amount. Add new columns at the end, and raise the 18 in the loop with
        // them.
        auto rs = conn->Open(
            "SELECT PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, MedRoomBoard, "
            "isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
            "isAllowFistCR, isAllowBothCR, isValidate90Days FROM tbMedPackage_New WHERE Code = '" +
            code + "'");
        // An unknown code gives an empty vector, which the tests take as "not stored". A null
        // column reads "<null>", so it cannot pass for an empty text.
        std::vector<std::string> row;
        if (rs.IsEOF()) return row;
        for (int c = 0; c < 18; ++c)
            row.push_back(rs.Fields(c).IsNull() ? "<null>" : rs.Fields(c).Text());
        return row;
    }

    // The whole schedule, to show that a refused or targeted save touched nothing else.
    Rows Schedule() {
        // Sorted by code so that two snapshots of the same rows compare equal whatever order the
        // rows were written in. All columns are taken, including those the window does not write.
        auto rs = conn->Open("SELECT * FROM tbMedPackage_New ORDER BY Code");
        Rows rows;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<std::string> row;
            for (int c = 0; c < static_cast<int>(rs.Columns().size()); ++c)
                row.push_back(rs.Fields(c).IsNull() ? "<null>" : rs.Fields(c).Text());
            rows.push_back(row);
        }
        return rows;
    }

    // New, then "New Case ": the code typed by hand. A scheduled code is pointed out as the clerk leaves
    // the box (the first click of Fill).
    void StartByHand(frmBuildCaseRate& w, const std::string& code, const std::string& name,
                     bool scheduled = false) {
        // Leaves the focus in the code box: setting a text does not move it, so the check made on
        // leaving the box waits for the next click. That is why the message for a scheduled code
        // is expected here, though it comes up in Fill.
        w.vkcmdNew.UserClick();
        w.cmdNewCaseRate.UserClick();
        ASSERT_TRUE(w.txtNewCode.HasFocus());
        w.txtNewCode.Text(code);
        w.txtCaseRate.Text(name);
        if (scheduled)
            desk.ExpectMsgBox("Case Rate Code is already in the list..", ui::vbOK, kInfo, ui::vbCritical);
    }

    // A complete entry: the amounts and the three option pairs.
    void Fill(frmBuildCaseRate& w, const std::string& total = "12000", const std::string& pf = "3000",
              const std::string& hci = "9000", const std::string& pfPct = "50", const std::string& crPct = "100") {
        // The defaults must themselves pass the save, 3000 + 9000 = 12000, so that a test which
        // spoils one field is refused for that field.
        w.txtHospital.Text(total);
        w.txtPF.Text(pf);
        w.txtHCI.Text(hci);
        w.txtPfPercentage.Text(pfPct);
        w.txtCRatePercentage.Text(crPct);
        w.optActive(0).UserClick();
        // Medical is chosen just when neither option is set. Picking from the ICD or RVS master
        // has already set one, and clicking here regardless would turn a surgical case rate into a
        // medical one.
        if (!w.optSurgical(0).Value() && !w.optSurgical(1).Value()) w.optSurgical(1).UserClick();
        w.optAllowSlashing(1).UserClick();
    }

    // Expects the message before the click, because the box comes up while the click is handled.
    // SaveEdit differs in the message alone: cmdAdd saves both new and edited case rates.
    void SaveNew(frmBuildCaseRate& w) {
        desk.ExpectMsgBox("New Case Rate Successfully Save....!", ui::vbOK, kInfo, ui::vbInformation);
        w.cmdAdd.UserClick();
    }
    void SaveEdit(frmBuildCaseRate& w) {
        desk.ExpectMsgBox("Case Rate Successfully updated....!", ui::vbOK, kInfo, ui::vbInformation);
        w.cmdAdd.UserClick();
    }

    // Selects the case rate in the list and opens it for editing.
    void EditRow(frmBuildCaseRate& w, const std::string& code) {
        // Clicking the row loads the case rate and turns Edit on; from browsing, Edit is off until
        // then.
        w.flxPackage.UserClickCell(RowOf(w, code), 1);
        ASSERT_TRUE(w.cmdEdit.Enabled());
        w.cmdEdit.UserClick();
    }
};

// The window opens with nothing loaded: entry boxes locked, Add and Edit off, New on.
TEST_F(BuildCaseRateTest, OpensBrowsingTheScheduleByDescription) {
    auto& w = Open();
    // The order is that of the descriptions, not the codes: 44950 is APPENDECTOMY and so comes
    // before A91 and A09.
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"44950", "A91", "90935", "A09", "P0000", "NONE", "J18.0",
                                                   "J18.9"}));
    const int r = RowOf(w, "J18.9");
    EXPECT_EQ(w.flxPackage.TextMatrix(r, 2), "PNEUMONIA MODERATE RISK");
    EXPECT_DOUBLE_EQ(rt::AmountOrZero(w.flxPackage.TextMatrix(r, 3)), 10500) << "the hospital part";
    EXPECT_DOUBLE_EQ(rt::AmountOrZero(w.flxPackage.TextMatrix(r, 4)), 4500);
    // Column 0 is hidden by its zero width, so the code the clerk sees first is column 1.
    EXPECT_EQ(w.flxPackage.ColWidth(0), 0);

    EXPECT_FALSE(w.frmSearch.Visible());
    EXPECT_FALSE(w.fraAllowTerms.Visible()) << "the hospital does not use case-rate terms";
    EXPECT_TRUE(w.txtCaseRate.Locked());
    EXPECT_EQ(w.txtHospital.Text(), "0");
    EXPECT_FALSE(w.Frame2.Enabled());
    EXPECT_FALSE(w.chkValidate.Enabled());
    EXPECT_FALSE(w.cmdAdd.Enabled());
    EXPECT_FALSE(w.cmdEdit.Enabled());
    EXPECT_TRUE(w.vkcmdNew.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The flags are seeded so that neighbouring check boxes differ, second case rate off and first
// case rate on; a flag loaded into the wrong box would show. The amounts differ for the same
// reason: 24000 = 8000 + 16000.
TEST_F(BuildCaseRateTest, SelectingARowLoadsTheCaseRate) {
    Seed("UPDATE tbMedPackage_New SET isAllowSlashing = 1, isAllowFistCR = 1 WHERE Code = '44950'");
    auto& w = Open();
    // Clicked in the description column here and in the code column below; either one loads the
    // row.
    w.flxPackage.UserClickCell(RowOf(w, "44950"), 2);
    EXPECT_EQ(w.txtNewCode.Text(), "44950");
    EXPECT_EQ(w.txtCaseRate.Text(), "APPENDECTOMY");
    EXPECT_EQ(w.txtHospital.Text(), "24000");
    EXPECT_EQ(w.txtPF.Text(), "8000");
    EXPECT_EQ(w.txtHCI.Text(), "16000");
    EXPECT_EQ(w.txtPfPercentage.Text(), "50");
    EXPECT_EQ(w.txtCRatePercentage.Text(), "50");
    EXPECT_TRUE(w.optActive(0).Value());
    EXPECT_TRUE(w.optSurgical(0).Value());
    EXPECT_TRUE(w.optAllowSlashing(0).Value());
    EXPECT_EQ(w.chkisallowSecondCR.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.chkisACR.Value(), ui::vbChecked);
    EXPECT_EQ(w.chkisAllowFistCR.Value(), ui::vbChecked);
    EXPECT_EQ(w.chkValidate.Value(), ui::vbChecked);
    EXPECT_TRUE(w.cmdEdit.Enabled());

    // An inactive case rate is listed and loads too.
    w.flxPackage.UserClickCell(RowOf(w, "J18.0"), 1);
    // Index 1 is the second half of each pair: inactive here, and medical on the next line.
    EXPECT_TRUE(w.optActive(1).Value());
    EXPECT_TRUE(w.optSurgical(1).Value());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// One search: the text, whether it looks at codes or at descriptions, and the codes expected from
// top to bottom.
struct BuildSearchCase {
    const char* text;
    bool byCode;
    std::vector<std::string> codes;
};

// The entries with pattern characters come in pairs, one that should be found and one that a
// pattern would wrongly bring in: X_1 with XA1, "50% BURN" with "500 ML", [B]1 with B11. Results
// keep the list's order by description, which is why searching codes for A gives A91 before A09.
TEST_F(BuildCaseRateTest, SearchFindsCodesOrDescriptionsBeginningWithTheText) {
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type) VALUES "
         "('9', 'G20', 'PARKINSON''S DISEASE', 3000, 9000, 1, 'M'), "
         // Codes and names holding the pattern characters of LIKE: a search stands for itself.
         "('10', 'X_1', '50% BURN OF THE TRUNK', 0, 8000, 1, 'S'), "
         "('11', 'XA1', '500 ML BLOOD LOSS', 0, 8000, 1, 'M'), "
         "('12', '[B]1', '[B] BRACKETED ENTRY', 0, 8000, 1, 'M'), "
         "('13', 'B11', 'B BRACKETLESS ENTRY', 0, 8000, 1, 'M')");
    const BuildSearchCase cases[] = {
        {"PNEUMONIA", false, {"J18.0", "J18.9"}},
        {"pneumonia m", false, {"J18.9"}},
        {"A", true, {"A91", "A09"}},
        {"A", false, {"44950"}},
        {"J18.", true, {"J18.0", "J18.9"}},
        {"PARKINSON'S", false, {"G20"}},
        {"ZZZ", false, {""}},    // nothing found: the grid keeps one empty row
        {"X_", true, {"X_1"}},   // not any character after X
        {"50%", false, {"X_1"}}, // not "50" followed by anything
        {"%", false, {""}},
        {"[B]", true, {"[B]1"}}, // not B, nor any of a set of letters
        {"[B", false, {"[B]1"}},
    };
    auto& w = Open();
    // The same window serves all the cases, so a search also has to work from the narrowed or
    // empty list the one before it left.
    for (const auto& c : cases) {
        w.chkSeachOption.Value(c.byCode ? ui::vbChecked : ui::vbUnchecked);
        w.txtSearch.Text(c.text);
        w.cmdSearch.UserClick();
        EXPECT_EQ(Listed(w), c.codes) << c.text;
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Keys go through the box's own filter, which drops the apostrophe, while setting the text
// directly does not: the search for PARKINSON'S above relies on that. The "\r" is the Enter key.
TEST_F(BuildCaseRateTest, EnterInTheSearchBoxSearchesAndAnApostropheIsNotTyped) {
    auto& w = Open();
    w.txtSearch.SetFocus();
    w.Type("HEMO'\r");
    EXPECT_EQ(w.txtSearch.Text(), "HEMO");
    EXPECT_EQ(Listed(w), std::vector<std::string>{"90935"});
}

// Follows one case rate from the ICD master into the table, using values that differ where
// possible so that two swapped columns would be noticed.
TEST_F(BuildCaseRateTest, AddingFromTheIcdMasterStoresEveryFieldInItsColumn) {
    auto& w = Open();
    w.vkcmdNew.UserClick();
    EXPECT_TRUE(w.frmSearch.Visible());
    EXPECT_FALSE(w.flxPackage.Enabled());
    EXPECT_EQ(w.chkValidate.Value(), ui::vbChecked);
    EXPECT_FALSE(w.chkValidate.Enabled()) << "a new case rate is always checked for 90 days";

    w.optICD.UserClick();
    EXPECT_TRUE(w.optSurgical(1).Value()) << "an ICD code makes a medical case rate";
    // The spaces around the code are ignored by the search, and the code box then shows it without
    // them.
    w.txtSearchICD.Text(" A01.0 ");
    w.vkCommand1.UserClick();
    EXPECT_EQ(w.txtCode.Text(), "A01.0");
    EXPECT_EQ(w.txtDesciption.Text(), "TYPHOID FEVER");
    // Proceed closes the search panel and carries the code and the description over into the entry
    // boxes.
    w.cmdSearchOK.UserClick();
    EXPECT_FALSE(w.frmSearch.Visible());
    EXPECT_EQ(w.txtNewCode.Text(), "A01.0");
    EXPECT_EQ(w.txtCaseRate.Text(), "TYPHOID FEVER");

    // The parts make the total, 500 + 1000.5 = 1500.5, and the total is typed with a thousands
    // comma to show that it is stored as a plain number.
    Fill(w, "1,500.50", "500", "1000.5", "50", "100");
    w.chkisallowSecondCR.UserClick();
    w.chkisACR.UserClick();
    SaveNew(w);

    // The number 9 follows the highest one seeded. The case rate percentage fills two columns,
    // CaseRatePercentage and HCIPercentage, hence 100 twice after the PF's 50.
    EXPECT_EQ(Stored("A01.0"), (std::vector<std::string>{"9", "A01.0", "TYPHOID FEVER", "500", "1500.5", "True",
                                                          "M", "False", "1000.5", "True", "True", "False", "50",
                                                          "100", "100", "False", "False", "True"}));
    EXPECT_EQ(w.lblMessage.Caption(), "TYPHOID FEVER has been added.");
    const auto listed = Listed(w);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "A01.0"), listed.end());
    EXPECT_TRUE(w.flxPackage.Enabled());
    EXPECT_FALSE(w.cmdAdd.Enabled());
    EXPECT_FALSE(w.blnAddNewCase);
    // After a save the boxes are emptied, unlike on opening, where the total shows 0.
    EXPECT_EQ(w.txtNewCode.Text(), "");
    EXPECT_EQ(w.txtHospital.Text(), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Enter in the RVS box searches just as its button does. Fill must leave the surgical choice made
// by optRVS alone, and the stored type S shows that it did.
TEST_F(BuildCaseRateTest, AddingFromTheRvsMasterMakesASurgicalCaseRate) {
    auto& w = Open();
    w.vkcmdNew.UserClick();
    w.optRVS.UserClick();
    w.txtSearchRVS.SetFocus();
    w.Type("30520\r");
    EXPECT_EQ(w.txtDesciption.Text(), "SEPTOPLASTY OR SUBMUCOUS RESECTION");
    w.cmdSearchOK.UserClick();
    Fill(w);
    EXPECT_TRUE(w.optSurgical(0).Value());
    SaveNew(w);
    const auto row = Stored("30520");
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row[6], "S");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Walks the places where a code is checked before the save: the search button and Proceed, for ICD
// and then for RVS, and the code box for one typed by hand. A code missing from the master and one
// already scheduled get different messages.
TEST_F(BuildCaseRateTest, CodesNotInTheMastersOrAlreadyScheduledAreReported) {
    auto& w = Open();
    w.vkcmdNew.UserClick();
    w.optICD.UserClick();
    w.txtSearchICD.Text("Q99.9");
    desk.ExpectMsgBox("ICD code not found..", ui::vbOK, kInfo, ui::vbInformation);
    w.vkCommand1.UserClick();
    w.txtSearchICD.Text("J18.9");
    desk.ExpectMsgBox("ICDCode is already in the list..", ui::vbOK, kInfo, ui::vbCritical);
    w.vkCommand1.UserClick();
    // Proceed makes the check again by itself, so a clerk who goes on after the first warning is
    // stopped here too.
    desk.ExpectMsgBox("ICDCode is already in the list..", ui::vbOK, kInfo, ui::vbCritical);
    w.cmdSearchOK.UserClick();
    EXPECT_TRUE(w.frmSearch.Visible()) << "Proceed stops at a scheduled code";

    w.optRVS.UserClick();
    w.txtSearchRVS.Text("99999");
    desk.ExpectMsgBox("RVS code not found...", ui::vbOK, kInfo, ui::vbInformation);
    w.vkCommand2.UserClick();
    w.txtSearchRVS.Text("44950");
    desk.ExpectMsgBox("RVS Code is already in the list..", ui::vbOK, kInfo, ui::vbCritical);
    w.vkCommand2.UserClick();
    // This text begins with a space, unlike the one from the search button; keep both as they are
    // shown.
    desk.ExpectMsgBox(" RVS Code is already in the list..", ui::vbOK, kInfo, ui::vbCritical);
    w.cmdSearchOK.UserClick();

    // A code typed by hand is checked on Enter; the save refuses it (see below).
    w.cmdNewCaseRate.UserClick();
    w.txtNewCode.SetFocus();
    desk.ExpectMsgBox("Case Rate Code is already in the list..", ui::vbOK, kInfo, ui::vbCritical);
    w.Type("A09\r");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The code loses its surrounding spaces before it is stored, while the description is stored as
// given, apostrophe included.
TEST_F(BuildCaseRateTest, ACodeTypedByHandIsStoredTrimmedAndTextKeepsItsApostrophes) {
    auto& w = Open();
    StartByHand(w, "  G20 ", "PARKINSON'S DISEASE");
    Fill(w);
    SaveNew(w);
    const auto row = Stored("G20");
    ASSERT_FALSE(row.empty()) << "stored under the trimmed code";
    EXPECT_EQ(row[2], "PARKINSON'S DISEASE");
    EXPECT_EQ(w.lblMessage.Caption(), "PARKINSON'S DISEASE has been added.");

    // The same code again, however it is typed, is a duplicate.
    StartByHand(w, "g20", "AGAIN", true);
    Fill(w);
    // The second message for the same code: the first came on leaving the code box and did not
    // stop the entry, the save does.
    desk.ExpectMsgBox("ICDCODE/RVSCODE is already from the list.", ui::vbOK, kInfo, ui::vbCritical);
    w.cmdAdd.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The variants differ from a scheduled code in spaces or in the case of a letter, and each still
// counts as the same code.
TEST_F(BuildCaseRateTest, DuplicateCodesAreRefusedAndNothingIsWritten) {
    const char* codes[] = {"J18.9", " J18.9 ", "j18.9", "  44950"};
    auto& w = Open();
    const Rows before = Schedule();
    for (const char* code : codes) {
        StartByHand(w, code, "DUPLICATE", true);
        Fill(w);
        desk.ExpectMsgBox("ICDCODE/RVSCODE is already from the list.", ui::vbOK, kInfo, ui::vbCritical);
        w.cmdAdd.UserClick();
        EXPECT_EQ(w.txtCaseRate.Text(), "DUPLICATE") << "the fields keep their contents";
        EXPECT_TRUE(w.cmdAdd.Enabled());
        // The refused entry stays open, so it has to be cancelled before the next round can press
        // New.
        w.cmdCancel.UserClick();
    }
    EXPECT_EQ(Schedule(), before);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The statement run on top of the seeded rows, and the number the new case rate should then get.
struct NextIdCase {
    const char* seed;
    const char* packageId;
};

TEST_F(BuildCaseRateTest, ANewCaseRateTakesTheNextNumberAfterTheHighest) {
    // An empty schedule starts at 1. The seeded numbers end at 8, so a comparison as text would
    // put '8' above '10' and give 9 where 11 is due. The last case lies beyond 32767, the largest
    // signed 16-bit number.
    const NextIdCase cases[] = {
        {"DELETE FROM tbMedPackage_New", "1"},
        {"UPDATE tbMedPackage_New SET PackageID = '10' WHERE Code = 'A09'", "11"}, // as a number, not as text
        {"UPDATE tbMedPackage_New SET PackageID = '40000' WHERE Code = 'A09'", "40001"}, // past 16 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        // The standard rows are put back first, as the statement of the round before has changed
        // them.
        Seed(ratestest::kCaseRateRows);
        Seed(c.seed);
        auto& w = Open();
        StartByHand(w, "X01", "NEW CASE");
        Fill(w);
        SaveNew(w);
        const auto row = Stored("X01");
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row[0], c.packageId);
        // Unloaded so that the next Open loads the window anew and reads the rows seeded for that
        // round.
        w.Unload();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Changes nearly every field of J18.9, moves the list to another case rate and then saves. The
// save has to go by the case rate that was loaded for editing, not by the list's current row.
TEST_F(BuildCaseRateTest, AnEditWritesTheLoadedCaseRateOnly) {
    auto& w = Open();
    const Rows before = Schedule();
    EditRow(w, "J18.9");
    EXPECT_TRUE(w.txtNewCode.Locked()) << "the code cannot change in an edit";
    EXPECT_TRUE(w.chkValidate.Enabled());
    EXPECT_FALSE(w.vkcmdNew.Enabled());

    w.txtCaseRate.Text("PNEUMONIA MODERATE RISK (REVISED)");
    w.txtHospital.Text("16000");
    w.txtPF.Text("4800");
    w.txtHCI.Text("11200");
    w.txtPfPercentage.Text("40");
    w.txtCRatePercentage.Text("60");
    w.optActive(1).UserClick();
    w.optAllowSlashing(0).UserClick();
    w.chkcanMultiple.UserClick();
    w.chkValidate.UserClick();

    // A search while editing rebinds the list: its current row is now another case rate.
    w.chkSeachOption.Value(ui::vbChecked);
    w.txtSearch.Text("A");
    w.cmdSearch.UserClick();
    // Without this the test would prove nothing: were the list still on J18.9, a save that used
    // the current row would pass as well.
    ASSERT_EQ(w.flxPackage.TextMatrix(w.flxPackage.Row(), 1), "A91");
    SaveEdit(w);

    // The number stays 1, since an edit keeps the PackageID. The amounts again make the total,
    // 4800 + 11200 = 16000, and 60 fills both percentage columns after the PF's 40.
    EXPECT_EQ(Stored("J18.9"),
              (std::vector<std::string>{"1", "J18.9", "PNEUMONIA MODERATE RISK (REVISED)", "4800", "16000", "False",
                                        "M", "True", "11200", "True", "True", "True", "40", "60", "60", "False",
                                        "False", "False"}));
    Rows after = Schedule();
    // Sets J18.9 aside on both sides, by the code in column 1, and compares the rest in full.
    Rows othersBefore, othersAfter;
    for (const auto& r : before)
        if (r[1] != "J18.9") othersBefore.push_back(r);
    for (const auto& r : after)
        if (r[1] != "J18.9") othersAfter.push_back(r);
    EXPECT_EQ(othersAfter, othersBefore);

    EXPECT_EQ(w.lblMessage.Caption(), "PNEUMONIA MODERATE RISK (REVISED) has been updated.");
    EXPECT_TRUE(w.txtCaseRate.Locked());
    EXPECT_FALSE(w.Frame2.Enabled());
    EXPECT_FALSE(w.chkValidate.Enabled());
    EXPECT_TRUE(w.flxPackage.Enabled());
    EXPECT_TRUE(w.vkcmdNew.Enabled());
    EXPECT_FALSE(w.cmdAdd.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// One refused save: what is changed in the fields and what the clerk is told.
struct RefusalCase {
    // Becomes the last part of the test's name, so it may hold letters and digits but no spaces.
    const char* what;
    const char* box; // txtPF, txtHospital, txtHCI, txtPfPercentage, txtCRatePercentage, txtCaseRate, status
    // Not used when the box is "status", which clears both options instead.
    const char* text;
    const char* message;
    // A missing name or status is told with the information icon, the other refusals with the
    // critical one.
    int icon;
};

// Runs one spoiled field through both ways into the save, adding and editing.
class BuildCaseRateRefusal : public BuildCaseRateTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Call this after the entry is filled or loaded, since it overwrites a single field. The text
    // is set directly, past the key filter of the amount boxes, so that values such as "1.2.3" and
    // "-5" reach the save.
    void Apply(frmBuildCaseRate& w, const RefusalCase& c) {
        const std::string box = c.box;
        // Both options are set to false by value because a click would choose one of them and
        // could not leave the pair empty.
        if (box == "status") {
            w.optActive(0).Value(false);
            w.optActive(1).Value(false);
            return;
        }
        ui::TextBox* boxes[] = {&w.txtPF, &w.txtHospital, &w.txtHCI, &w.txtPfPercentage, &w.txtCRatePercentage,
                                &w.txtCaseRate};
        // Matched by the control's own name. A misspelt name changes nothing, and the test then
        // fails because the save goes through without the expected message.
        for (ui::TextBox* b : boxes)
            if (b->Name() == box) b->Text(c.text);
    }
};

// One snapshot taken before the first attempt covers both, so neither the added nor the edited
// entry may have left a trace.
TEST_P(BuildCaseRateRefusal, IsRefusedWhenAddingAndWhenEditing) {
    const RefusalCase& c = GetParam();
    auto& w = Open();
    const Rows before = Schedule();

    StartByHand(w, "X01", "NEW CASE");
    Fill(w);
    Apply(w, c);
    desk.ExpectMsgBox(c.message, ui::vbOK, kInfo, c.icon);
    w.cmdAdd.UserClick();
    EXPECT_TRUE(w.cmdAdd.Enabled()) << "still adding";
    // Closes the refused new entry; the list is off while adding, and EditRow needs it to select
    // A09.
    w.cmdCancel.UserClick();

    EditRow(w, "A09");
    Apply(w, c);
    desk.ExpectMsgBox(c.message, ui::vbOK, kInfo, c.icon);
    w.cmdAdd.UserClick();
    EXPECT_TRUE(w.cmdAdd.Enabled()) << "still editing";

    EXPECT_EQ(Schedule(), before);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Some cases also upset the sum of the parts, and the message shows which check comes first: a PF
// of 12000.01 with an HCI Amount of 9000 does not make 12000, yet the clerk is told that the PF is
// above the total. "12OOO" is written with the letter O.
INSTANTIATE_TEST_SUITE_P(
    Save, BuildCaseRateRefusal,
    ::testing::Values(
        RefusalCase{"BlankPF", "txtPF", " ", "Unable to save case without PF Amount.", ui::vbCritical},
        RefusalCase{"BlankTotal", "txtHospital", "", "Unable to save case without Package Amount.", ui::vbCritical},
        RefusalCase{"BlankHCI", "txtHCI", "", "Unable to save case without HCI Amount.", ui::vbCritical},
        RefusalCase{"BlankPFPercentage", "txtPfPercentage", "", "Unable to save case without PFPercentage.",
                    ui::vbCritical},
        RefusalCase{"BlankCRatePercentage", "txtCRatePercentage", "",
                    "Unable to save case without Case RatePercentage 2ndCase.", ui::vbCritical},
        RefusalCase{"BlankName", "txtCaseRate", " ", "Fill up all necessary details.", ui::vbInformation},
        RefusalCase{"NoStatus", "status", "", "Fill up all necessary details.", ui::vbInformation},
        RefusalCase{"LoneFullStop", "txtPF", ".", "PF is not a valid number.", ui::vbCritical},
        RefusalCase{"TwoFullStops", "txtHCI", "1.2.3", "HCI Amount is not a valid number.", ui::vbCritical},
        RefusalCase{"NotANumber", "txtHospital", "12OOO", "TOTAL PACKAGE is not a valid number.", ui::vbCritical},
        RefusalCase{"Negative", "txtPfPercentage", "-5", "PFPercentage 2ndCase is not a valid number.",
                    ui::vbCritical},
        RefusalCase{"PercentAbove100", "txtCRatePercentage", "150",
                    "CRatePercentage 2ndCase cannot be more than 100.", ui::vbCritical},
        RefusalCase{"PFAboveTotal", "txtPF", "12000.01", "PF cannot be more than the TOTAL PACKAGE.",
                    ui::vbCritical}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.what); });

// The first case takes the hospital part as TOTAL less PF, the second case the HCI Amount: a case rate whose
// PF and HCI Amount do not make its total is refused, added or edited, whichever box was changed, and nothing
// is written; the clerk is back in the HCI Amount box. Parts that make it are stored as typed.
struct PartsCase {
    // Names the test, so letters and digits without spaces.
    const char* what;
    // The three amounts as the clerk types them, commas and trailing zeros included.
    const char* total;
    const char* pf;
    const char* hci;
    const char* message; // empty: the save passes
};

// Shares one set of amounts between an edit and a new entry, and lets Save decide from the message
// whether success or refusal is expected.
class BuildCaseRateParts : public BuildCaseRateTest, public ::testing::WithParamInterface<PartsCase> {
protected:
    // The stored PF, TOTAL and HCI Amount of a case rate, and the list's hospital part and PF.
    std::string Amounts(frmBuildCaseRate& w, const std::string& code) {
        // Columns 3, 4 and 8 of Stored are PF, total and HCI Amount, while the list shows the
        // hospital part in column 3 before the PF in column 4; hence the two orders in the text.
        const auto row = Stored(code);
        if (row.empty()) return "not stored";
        const int r = RowOf(w, code);
        return row[3] + "|" + row[4] + "|" + row[8] + " listed " + w.flxPackage.TextMatrix(r, 3) + "|" +
               w.flxPackage.TextMatrix(r, 4);
    }
    // An empty message hands over to SaveNew or SaveEdit, whichever message fits. Otherwise the
    // refusal is expected, and the boxes must still hold the text exactly as typed, not a
    // reformatted number.
    void Save(frmBuildCaseRate& w, const PartsCase& c, bool adding) {
        if (std::string(c.message).empty()) {
            if (adding)
                SaveNew(w);
            else
                SaveEdit(w);
            return;
        }
        desk.ExpectMsgBox(c.message, ui::vbOK, kInfo, ui::vbCritical);
        w.cmdAdd.UserClick();
        EXPECT_TRUE(w.cmdAdd.Enabled()) << "the entry is still open";
        EXPECT_TRUE(w.txtHCI.HasFocus());
        EXPECT_EQ(w.txtPF.Text(), c.pf) << "the fields keep what was typed";
        EXPECT_EQ(w.txtHCI.Text(), c.hci);
    }
};

// The edit comes first and is closed, by its save or by Cancel, before the new entry starts,
// because New is off while an edit is open.
TEST_P(BuildCaseRateParts, PFAndHCIAmountMakeTheTotal) {
    const PartsCase& c = GetParam();
    const bool passes = std::string(c.message).empty();
    auto& w = Open();
    const Rows before = Schedule();

    // Editing HEMODIALYSIS (2,600 = 780 + 1,820).
    EditRow(w, "90935");
    w.txtHospital.Text(c.total);
    w.txtPF.Text(c.pf);
    w.txtHCI.Text(c.hci);
    Save(w, c, false);
    if (passes) {
        // Turns the typed text into the form in which it is stored, so 800.50 compares as 800.5
        // and 3,000.00 as 3000. An amount that cannot be read becomes -1, which matches nothing
        // that was saved.
        const std::string pf = rt::PlainNumber(rt::ReadAmount(c.pf).value_or(-1));
        const std::string hci = rt::PlainNumber(rt::ReadAmount(c.hci).value_or(-1));
        const std::string total = rt::PlainNumber(rt::ReadAmount(c.total).value_or(-1));
        // For AllThreeRaised this is "800.5|3000|2199.5 listed 2199.5|800.5": the list's hospital
        // part must equal the HCI Amount.
        EXPECT_EQ(Amounts(w, "90935"), pf + "|" + total + "|" + hci + " listed " + hci + "|" + pf);
    } else {
        EXPECT_EQ(Schedule(), before);
        // Needed just after a refusal; a save that passes has already gone back to browsing.
        w.cmdCancel.UserClick();
    }

    // A new case rate with the same parts.
    StartByHand(w, "X01", "NEW CASE");
    Fill(w, c.total, c.pf, c.hci);
    Save(w, c, true);
    if (passes)
        EXPECT_NE(Amounts(w, "X01"), "not stored");
    else
        EXPECT_EQ(Stored("X01"), std::vector<std::string>{});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The sum has to match to the cent: 780 + 1819.99 = 2599.99 is refused against 2600. Moving 20
// from the HCI Amount to the PF passes, as 800 + 1800 is still 2600. The message writes the
// amounts with commas and two decimals, however they were typed.
INSTANTIATE_TEST_SUITE_P(
    Save, BuildCaseRateParts,
    ::testing::Values(
        PartsCase{"BothPartsRaisedTotalKept", "2600", "800", "1900",
                  "PF and HCI Amount must add up to the TOTAL PACKAGE: 800.00 + 1,900.00 is not 2,600.00."},
        PartsCase{"PFRaised", "2600", "800", "1820",
                  "PF and HCI Amount must add up to the TOTAL PACKAGE: 800.00 + 1,820.00 is not 2,600.00."},
        PartsCase{"HCILowered", "2600", "780", "1800",
                  "PF and HCI Amount must add up to the TOTAL PACKAGE: 780.00 + 1,800.00 is not 2,600.00."},
        PartsCase{"TotalRaised", "3,000.00", "780", "1820",
                  "PF and HCI Amount must add up to the TOTAL PACKAGE: 780.00 + 1,820.00 is not 3,000.00."},
        PartsCase{"ACentShort", "2600", "780", "1819.99",
                  "PF and HCI Amount must add up to the TOTAL PACKAGE: 780.00 + 1,819.99 is not 2,600.00."},
        PartsCase{"PFMovedIntoHCI", "2600", "800", "1800", ""},
        PartsCase{"AllThreeRaised", "3,000.00", "800.50", "2199.50", ""}),
    [](const ::testing::TestParamInfo<PartsCase>& i) { return std::string(i.param.what); });

// A code of blanks counts as no code. The rest of the entry is complete, so the code is the one
// thing left to refuse.
TEST_F(BuildCaseRateTest, ANewCaseRateNeedsACode) {
    auto& w = Open();
    StartByHand(w, "  ", "NO CODE");
    Fill(w);
    desk.ExpectMsgBox("Unable to save new case without code", ui::vbOK, kInfo, ui::vbCritical);
    w.cmdAdd.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The upper edge of the PF check: 5000 of 5000 passes, where one cent more than the total is
// refused. The HCI Amount is then 0, which is a valid amount, unlike an empty box.
TEST_F(BuildCaseRateTest, PFEqualToTheTotalIsAccepted) {
    auto& w = Open();
    StartByHand(w, "X02", "PF ONLY");
    Fill(w, "5,000.00", "5000", "0", "100", "100");
    SaveNew(w);
    const auto row = Stored("X02");
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row[3], "5000");
    EXPECT_EQ(row[4], "5000");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Cancelling in the search panel ends the whole new entry, not just the panel, and the window is
// back as it was on opening.
TEST_F(BuildCaseRateTest, CancelReturnsToBrowsing) {
    auto& w = Open();
    w.vkcmdNew.UserClick();
    w.cmdSearchCancel.UserClick();
    EXPECT_FALSE(w.frmSearch.Visible());
    EXPECT_FALSE(w.blnAddNewCase);
    EXPECT_TRUE(w.flxPackage.Enabled());
    EXPECT_TRUE(w.txtCaseRate.Locked());
    EXPECT_FALSE(w.cmdAdd.Enabled());
    EXPECT_FALSE(w.cmdCancel.Enabled());
    EXPECT_FALSE(w.Frame3.Enabled());
}

// Types through the key filter: from "1a2.5.0-" the letter, the second full stop and the minus
// sign are dropped, leaving 12.50. The second box takes a full stop of its own, so the limit of
// one holds for each box.
TEST_F(BuildCaseRateTest, AmountBoxesTakeDigitsAndOneFullStop) {
    auto& w = Open();
    w.vkcmdNew.UserClick();
    w.cmdNewCaseRate.UserClick();
    w.txtPF.SetFocus();
    w.Type("1a2.5.0-");
    EXPECT_EQ(w.txtPF.Text(), "12.50");
    w.txtHCI.SetFocus();
    w.Type("7x.5");
    EXPECT_EQ(w.txtHCI.Text(), "7.5");
}

class BuildCaseRateTerms : public BuildCaseRateTest {
protected:
    void SetUp() override {
        BuildCaseRateTest::SetUp();
        app::Shared().isAllowCaseRateTerms = true;
        Seed("INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES "
             "('J18.9', 0, 4, 24, 1, '1'), ('A09', 0, 4, 24, 0, '1')");
    }
};

// Goes through the three states: an active term, an inactive one and none. The terms window has to
// receive the code of the row loaded last, with ICD as the type for J18.9 and RVS for the surgical
// 44950.
TEST_F(BuildCaseRateTerms, ViewOpensTheTermsOfTheLoadedCaseRate) {
    auto& w = Open();
    EXPECT_TRUE(w.fraAllowTerms.Visible());

    w.flxPackage.UserClickCell(RowOf(w, "J18.9"), 1);
    EXPECT_TRUE(w.optAllowTermsYes.Value());
    EXPECT_TRUE(w.cmdView.Enabled());
    desk.OnModal<rates::frmCaserateTerms>("frmCaserateTerms", [](rates::frmCaserateTerms& t) {
        EXPECT_EQ(t.CCode(), "J18.9");
        EXPECT_EQ(t.CaseType(), "ICD");
        t.cmdCancel.UserClick();
    });
    w.cmdView.UserClick();

    w.flxPackage.UserClickCell(RowOf(w, "A09"), 1);
    EXPECT_TRUE(w.optAllowTermsNo.Value()) << "only active terms count";
    EXPECT_FALSE(w.cmdView.Enabled());
    // Choosing Yes turns View on even without an active term, which is how the clerk gets to add
    // the first one.
    w.optAllowTermsYes.UserClick();
    EXPECT_TRUE(w.cmdView.Enabled());

    w.flxPackage.UserClickCell(RowOf(w, "44950"), 1);
    desk.OnModal<rates::frmCaserateTerms>("frmCaserateTerms", [](rates::frmCaserateTerms& t) {
        EXPECT_EQ(t.CCode(), "44950");
        EXPECT_EQ(t.CaseType(), "RVS");
        t.cmdCancel.UserClick();
    });
    w.optAllowTermsYes.UserClick();
    w.cmdView.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// No row has been clicked, so there is no code to hand on. The message comes instead of the terms
// window, and the empty list of modal windows confirms that none was opened.
TEST_F(BuildCaseRateTerms, ViewWithoutACaseRateOpensNothing) {
    auto& w = Open();
    desk.ExpectMsgBox("Select a case rate first.", ui::vbOK, kInfo, ui::vbInformation);
    w.cmdView.UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
