// The member's confinements in other hospitals on Claim Form 1: rows typed in the grid and stored by the
// save, the keys of the stored rows kept in step through deletes and saves, what the clerk typed kept when
// the focus moves on, the member number settled before the list follows it, a period refused at saving.
#include <gtest/gtest.h>

#include <functional>

#include "entry/direct/Form1Fixture.h"

namespace form1test {
namespace {

class Form1OtherHospital : public Form1Fixture {
protected:
    // MAÑALAC's form with his member JOSE (three stored rows) and SELF chosen, ready to save.
    entry::frmForm1Entry& Ready() {
        auto& w = OpenOnAdmission(kUnsaved);
        EXPECT_TRUE(w.optRelative(0).UserClick());
        EXPECT_TRUE(w.txtMemNumber.SetFocus());
        w.Type(std::string(kUnsavedMember) + "\r");
        // The tab of the confinements, through its panel button.
        EXPECT_TRUE(w.vkCommand2.UserClick());
        EXPECT_EQ(w.SSTab1.Tab(), 1);
        return w;
    }
    void TypeInCell(entry::frmForm1Entry& w, int row, int col, const std::string& text) {
        ASSERT_TRUE(w.geList.UserClickCell(row, col));
        w.Type(text);
    }
    void Save(entry::frmForm1Entry& w) {
        desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
        ASSERT_TRUE(w.cmdCheckMDR.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
    // A fourth stored row for JOSE.
    void FourthRow() {
        Seed("INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, "
             "Drugs, Others, ORFee) VALUES ('19-000862003-4', 4, '12/01/2025-12/02/2025', 'FOURTH HOSPITAL', '1.00', "
             "'0.00', '0.00', '0.00')");
    }
};

TEST_F(Form1OtherHospital, ARowTypedCellByCellIsStoredUnderTheNextOrderNumber) {
    auto& w = Ready();
    ASSERT_EQ(w.geList.Rows(), 4);
    // The last stored row's last amount committed: a new row 4 is appended, its period cell current.
    TypeInCell(w, 3, 9, "\r");
    ASSERT_EQ(w.geList.Rows(), 5);
    EXPECT_EQ(w.geList.TextMatrix(4, 0), "4");
    EXPECT_EQ(w.geList.Row(), 4);
    EXPECT_EQ(w.geList.Col(), 1);
    // A reversed period is refused at Enter and stays in the cell.
    desk.ExpectMsgBox("Invalid Date Format", ui::vbOK);
    w.Type("03/05/2026-03/01/2026\r");
    EXPECT_EQ(w.geList.Col(), 1);
    // The sixteen digits of a period take the mask's separators; amounts take two decimals, letters none.
    ASSERT_TRUE(w.geList.UserClickCell(4, 1));
    w.Type("1228202501032026\r");
    EXPECT_EQ(w.geList.TextMatrix(4, 1), "12/28/2025-01/03/2026");
    EXPECT_EQ(w.geList.Col(), 2);
    w.Type("st. luke's medical center\r");
    EXPECT_EQ(w.geList.TextMatrix(4, 2), "ST. LUKE'S MEDICAL CENTER");
    w.Type("12.5\r");
    EXPECT_EQ(w.geList.TextMatrix(4, 3), "12.50");
    w.Type("abc\r");
    EXPECT_EQ(w.geList.TextMatrix(4, 4), "0.00");
    Save(w);
    EXPECT_EQ(Stored(kUnsavedMember),
              (std::vector<std::string>{"1 03/10/2025-03/14/2025 ST. JUDE'S HOSPITAL",
                                        "2 08/21/2025-08/27/2025 CHINESE GENERAL HOSPITAL",
                                        "3 11/03/2025-11/05/2025 JOSE R. REYES MEMORIAL MEDICAL CENTER",
                                        "4 12/28/2025-01/03/2026 ST. LUKE'S MEDICAL CENTER"}));
    EXPECT_EQ(Scalar("SELECT RoomAndBoard + '/' + Drugs FROM tbPHICOtherHospital WHERE MemberNumber = "
                     "'19-000862003-4' AND OrderNum = 4"),
              "12.50/0.00");
}

// Stored A, B, C, D; B deleted: the rows behind it keep their keys in step, so a save stores A, C, D once
// each and a second delete removes C, the row the clerk chose.
TEST_F(Form1OtherHospital, DeletesKeepTheHiddenKeysInStepWithTheTable) {
    FourthRow();
    auto& w = Ready();
    ASSERT_EQ(w.geList.Rows(), 5);
    ASSERT_TRUE(w.geList.UserClickCell(2, 2));
    ASSERT_TRUE(w.cmdDelete.UserClick());
    EXPECT_EQ(Stored(kUnsavedMember),
              (std::vector<std::string>{"1 03/10/2025-03/14/2025 ST. JUDE'S HOSPITAL",
                                        "2 11/03/2025-11/05/2025 JOSE R. REYES MEMORIAL MEDICAL CENTER",
                                        "3 12/01/2025-12/02/2025 FOURTH HOSPITAL"}));
    ASSERT_EQ(w.geList.Rows(), 4);
    EXPECT_EQ(w.geList.TextMatrix(2, 11), "2");
    EXPECT_EQ(w.geList.TextMatrix(3, 11), "3");
    EXPECT_EQ(w.geList.TextMatrix(3, 0), "3");

    // The second delete: C, now row 2.
    ASSERT_TRUE(w.geList.UserClickCell(2, 2));
    ASSERT_TRUE(w.cmdDelete.UserClick());
    EXPECT_EQ(Stored(kUnsavedMember), (std::vector<std::string>{"1 03/10/2025-03/14/2025 ST. JUDE'S HOSPITAL",
                                                                "2 12/01/2025-12/02/2025 FOURTH HOSPITAL"}));
    // And a save after them stores each row once.
    Save(w);
    EXPECT_EQ(Stored(kUnsavedMember), (std::vector<std::string>{"1 03/10/2025-03/14/2025 ST. JUDE'S HOSPITAL",
                                                                "2 12/01/2025-12/02/2025 FOURTH HOSPITAL"}));
}

TEST_F(Form1OtherHospital, ASaveAfterADeleteStoresEachRowOnceAndTheNewRowsTakeTheirKeys) {
    FourthRow();
    auto& w = Ready();
    ASSERT_TRUE(w.geList.UserClickCell(2, 2));
    ASSERT_TRUE(w.cmdDelete.UserClick());
    // An edit of C before the save.
    TypeInCell(w, 2, 3, "999\r");
    app::Shared().ActivatePhase1 = true; // the window stays open after the save
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(Stored(kUnsavedMember),
              (std::vector<std::string>{"1 03/10/2025-03/14/2025 ST. JUDE'S HOSPITAL",
                                        "2 11/03/2025-11/05/2025 JOSE R. REYES MEMORIAL MEDICAL CENTER",
                                        "3 12/01/2025-12/02/2025 FOURTH HOSPITAL"}));
    EXPECT_EQ(Scalar("SELECT RoomAndBoard FROM tbPHICOtherHospital WHERE MemberNumber = '19-000862003-4' AND "
                     "OrderNum = 2"),
              "999.00");
    EXPECT_FALSE(w.OtherHospitalChanged()) << "saved rows count as loaded";
}

// Text typed in a cell and not committed with Enter goes into the cell when the clerk clicks Save.
TEST_F(Form1OtherHospital, TheLastAmountTypedIsSavedWithoutEnter) {
    auto& w = Ready();
    TypeInCell(w, 1, 5, "2750");
    Save(w);
    EXPECT_EQ(Scalar("SELECT Others FROM tbPHICOtherHospital WHERE MemberNumber = '19-000862003-4' AND OrderNum = 1"),
              "2750.00");
}

// The member number typed character by character does not reload the list; settled, it asks before it
// drops rows not saved, and No puts the number back.
TEST_F(Form1OtherHospital, TheListFollowsASettledMemberNumberAndAsksBeforeDroppingRows) {
    auto& w = Ready();
    TypeInCell(w, 1, 2, "CHANGED NAME\r");
    ASSERT_TRUE(w.OtherHospitalChanged());
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.Type("\b\b");
    EXPECT_EQ(w.geList.TextMatrix(1, 2), "CHANGED NAME") << "typing does not reload";
    desk.ExpectMsgBox("The confinements in other hospitals typed for member 19-000862003-4 are not saved yet. Change "
                      "the member number and drop them?",
                      ui::vbNo);
    w.Type("\r");
    EXPECT_EQ(w.txtMemNumber.Text(), kUnsavedMember);
    EXPECT_EQ(w.geList.TextMatrix(1, 2), "CHANGED NAME");
    // Yes: the other member's list (none).
    ASSERT_TRUE(w.txtMemNumber.SetFocus());
    w.txtMemNumber.SelectAll();
    w.Type("19-000862003-9");
    desk.ExpectMsgBox("The confinements in other hospitals typed for member 19-000862003-4 are not saved yet. Change "
                      "the member number and drop them?",
                      ui::vbYes);
    ASSERT_TRUE(w.txtMember(12).SetFocus()) << "leaving the box settles it too";
    EXPECT_EQ(w.OtherHospitalMember(), "19-000862003-9");
    EXPECT_EQ(w.geList.Rows(), 2);
    EXPECT_EQ(w.geList.TextMatrix(1, 2), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A row added or changed with a period that is no period is refused at saving, naming the row; a stored row
// left as it was is sent as it is.
// The last amount of the last row committed by a click elsewhere or Tab is formatted as Enter formats it,
// but only Enter walks on into a new line: the click lands where it was made, and no line is opened.
TEST_F(Form1OtherHospital, ALastAmountLeftWithoutEnterOpensNoNewLine) {
    const struct {
        const char* name;
        std::function<void(entry::frmForm1Entry&)> leave;
        int row; // the current row afterwards
    } ways[] = {{"a click elsewhere", [](entry::frmForm1Entry& w) { ASSERT_TRUE(w.geList.UserClickCell(1, 2)); }, 1},
                {"Tab", [](entry::frmForm1Entry& w) { w.Type("\t"); }, 3}};
    auto& w = Ready();
    ASSERT_EQ(w.geList.Rows(), 4);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        TypeInCell(w, 3, 9, "7");
        way.leave(w);
        EXPECT_EQ(w.geList.TextMatrix(3, 9), "7.00");
        EXPECT_EQ(w.geList.Rows(), 4);
        EXPECT_EQ(w.geList.Row(), way.row);
    }
}

// Tab after a period walks on to the row's hospital, within the list: the key typed next goes into that cell,
// never to the Delete button beside the list (a space there deleted a stored row without a word). From the
// last cell of the list Tab stays in it; Ctrl+Tab leaves.
TEST_F(Form1OtherHospital, TabAfterAPeriodStaysInTheListAndNoKeyReachesDelete) {
    auto& w = Ready();
    const auto stored = Stored(kUnsavedMember);
    ASSERT_EQ(stored.size(), 3u);
    TypeInCell(w, 1, 1, "0310202503152025\t");
    EXPECT_EQ(w.geList.TextMatrix(1, 1), "03/10/2025-03/15/2025") << "the period's rule ran on Tab";
    EXPECT_EQ(w.ActiveControl(), &w.geList);
    EXPECT_EQ(w.geList.Row(), 1);
    EXPECT_EQ(w.geList.Col(), 2);
    w.Type(" ");
    EXPECT_EQ(w.geList.Rows(), 4) << "no row deleted";
    EXPECT_EQ(Stored(kUnsavedMember), stored);
    EXPECT_EQ(w.geList.Text(), " ") << "the space is typed into the hospital's cell";
    w.PressKey(ui::vbKeyEscape);

    // The last amount of the last row: Tab commits and stays.
    TypeInCell(w, 3, 9, "7\t");
    EXPECT_EQ(w.ActiveControl(), &w.geList);
    EXPECT_EQ(w.geList.Row(), 3);
    EXPECT_EQ(w.geList.Col(), 9);
    w.Type(" ");
    EXPECT_EQ(Stored(kUnsavedMember), stored);
    w.PressKey(ui::vbKeyEscape);
    w.PressKey(ui::vbKeyTab, ui::vbCtrlMask);
    EXPECT_NE(w.ActiveControl(), &w.geList) << "Ctrl+Tab leaves the list";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Form1OtherHospital, AnInvalidPeriodTypedIsRefusedAtSavingButAStoredOneIsNot) {
    Seed("UPDATE tbPHICOtherHospital SET ConfinementPeriod = '13/45/2025-01/01/2025' WHERE MemberNumber = "
         "'19-000862003-4' AND OrderNum = 1");
    auto& w = Ready();
    // Row 2's period emptied to the mask, then a click straight into another cell: the commit checks the
    // period as Enter checks it, and the clerk is told at once.
    TypeInCell(w, 2, 1, "\b");
    desk.ExpectMsgBox("Invalid Date Format", ui::vbOK);
    ASSERT_TRUE(w.geList.UserClickCell(2, 2));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    desk.ExpectMsgBox("Unable to save. Please check (Confinement Period of row 2 in Conf. in Other Hosp.)!", ui::vbOK,
                      "MESSAGE");
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"), "0");
    // Corrected: the save goes through with the stored row 1 as it was.
    TypeInCell(w, 2, 1, "08/21/2025-08/28/2025\r");
    Save(w);
    EXPECT_EQ(Scalar("SELECT ConfinementPeriod FROM tbPHICOtherHospital WHERE MemberNumber = '19-000862003-4' AND "
                     "OrderNum = 1"),
              "13/45/2025-01/01/2025");
    EXPECT_EQ(Scalar("SELECT ConfinementPeriod FROM tbPHICOtherHospital WHERE MemberNumber = '19-000862003-4' AND "
                     "OrderNum = 2"),
              "08/21/2025-08/28/2025");
}

TEST_F(Form1OtherHospital, PeriodsAreCheckedByTheCalendar) {
    auto& w = Ready();
    const struct {
        const char* period;
        bool valid;
    } cases[] = {{"03/01/2024-03/01/2024", true},  {"12/28/2023-01/03/2024", true},
                 {"03/05/2024-03/01/2024", false}, {"  /  /    -  /  /    ", false},
                 {"02/30/2024-03/01/2024", false}, {"02/29/2024-03/01/2024", true},
                 {"", false}};
    for (const auto& c : cases) {
        w.geList.TextMatrix(1, 1, c.period);
        EXPECT_EQ(w.CheckFormatDate(1), c.valid) << c.period;
    }
}

const char* const kListSavedElsewhere =
    "The confinements in other hospitals of member 19-000862003-4 were saved on another workstation after you "
    "opened it, and nothing of your save was kept. Close the window, open the claim again to see that save, and "
    "enter your changes again.";

// Another workstation saved the member's list since this window read it (its fourth row, the list's stamp
// counted up with it): the save writes nothing, the window keeps the row typed.
TEST_F(Form1OtherHospital, AListChangedElsewhereIsNotWrittenOver) {
    auto& w = Ready();
    TypeInCell(w, 3, 9, "\r");
    w.Type("01/05/2026-01/06/2026\rMINE\r");
    FourthRow(); // the other clerk's new row 4
    db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::OtherHospitals(kUnsavedMember));
    desk.ExpectMsgBox(kListSavedElsewhere, ui::vbOK, "Medicare");
    ASSERT_TRUE(w.cmdCheckMDR.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.geList.TextMatrix(4, 2), "MINE");
    EXPECT_EQ(Scalar("SELECT HospitalName FROM tbPHICOtherHospital WHERE MemberNumber = '19-000862003-4' AND "
                     "OrderNum = 4"),
              "FOURTH HOSPITAL");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000862'"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A delete of a row of a list saved elsewhere since it was read deletes nothing: the row the clerk chose may
// no longer be the one stored under its number.
TEST_F(Form1OtherHospital, ADeleteFromAListSavedElsewhereIsRefused) {
    auto& w = Ready();
    ASSERT_EQ(w.geList.Rows(), 4);
    FourthRow();
    db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::OtherHospitals(kUnsavedMember));
    ASSERT_TRUE(w.geList.UserClickCell(2, 2));
    desk.ExpectMsgBox(kListSavedElsewhere, ui::vbOK, "Medicare");
    ASSERT_TRUE(w.cmdDelete.UserClick());
    EXPECT_EQ(w.geList.Rows(), 4) << "the grid dropped a row the table keeps";
    EXPECT_EQ(Stored(kUnsavedMember).size(), 4u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace form1test
