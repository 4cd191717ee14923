// The transmitted-claims window: the claims transmitted and not transmitted in a period, and the dates
// PhilHealth received the claims of a transmittal date, marked one by one or all at once and saved as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "shell/WindowCatalogue.h"
#include "support/WindowFixture.h"
#include "transmittal/frmViewTransmittal.h"

namespace {

using transmittal::frmViewTransmittal;

const char* const kNothingMarked =
    "No claim is marked. Click the claims the insurer received (or tick \"Select All\"), then Save.";

class ReceivedDates : public testsupport::WindowFixture<frmViewTransmittal> {
protected:
    frmViewTransmittal& Open(const char* viewType) {
        frmViewTransmittal& w = Window();
        w.ViewType = viewType;
        w.Load();
        return w;
    }
    // Tagging mode on the claims transmitted on that day.
    frmViewTransmittal& OpenOn(int y, int m, int d) {
        frmViewTransmittal& w = Open("Tagging");
        w.dtpDate3.Value(rt::DateTime::FromParts(y, m, d));
        w.cmbMedType3.ListIndex(-1); // every member type
        w.cmdSearch3_Click();
        return w;
    }
    static std::vector<std::string> Column(const ui::ListGrid& g, int col, bool visibleOnly = false) {
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 1).empty() && (!visibleOnly || g.RowHeight(r) > 0)) v.push_back(g.TextMatrix(r, col));
        return v;
    }
    static void Received(frmViewTransmittal& w, int y, int m, int d) {
        w.dtpReceived.Value(rt::DateTime::FromParts(y, m, d));
    }
    std::string ReceivedOn(const char* id) {
        return Scalar(std::string("SELECT isnull(convert(varchar, PHICReceived, 120), 'null') + '/' + "
                                  "isnull(convert(varchar, PHICRefiledReceived, 120), 'null') FROM tbMedPatient "
                                  "WHERE IDNum = '") +
                      id + "'");
    }
};

TEST_F(ReceivedDates, TaggingListsTheDaysClaimsWithTheReceivedOnesHidden) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    EXPECT_FALSE(w.tabTransmittal.TabVisible(0));
    EXPECT_TRUE(w.tabTransmittal.TabVisible(2));
    const ui::ListGrid& g = w.grdPHICReceived;
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"23004502", "23004410"}));
    EXPECT_EQ(Column(g, 7), (std::vector<std::string>{"", "10/27/2023"}));
    EXPECT_EQ(Column(g, 1, true), (std::vector<std::string>{"23004502"}));
    w.chkShow.Value(ui::vbChecked);
    EXPECT_EQ(Column(g, 1, true), (std::vector<std::string>{"23004502", "23004410"}));
    // The received last claim is followed by an empty row, which a click leaves alone.
    EXPECT_FALSE(w.CompleteRow(g.Rows() - 1));
}

// "Select All" marks every claim the clerk sees, the last one included, and none that is hidden; the save
// stamps exactly those, in one go, and says so.
TEST_F(ReceivedDates, SelectAllAndSaveStampTheVisibleClaims) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    w.chkSelectAll.Value(ui::vbChecked);
    EXPECT_EQ(Column(w.grdPHICReceived, 9), (std::vector<std::string>{"1", "0"}));
    Received(w, 2024, 3, 10);
    desk.ExpectMsgBox("1 claim(s) tagged received on 03/10/2024.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "2024-03-10 00:00:00.000/null");
    EXPECT_EQ(ReceivedOn("23004410"), "2023-10-27 09:00:00.000/null");
    // Reloaded: both received now, and nothing selected.
    EXPECT_EQ(Column(w.grdPHICReceived, 9), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(Column(w.grdPHICReceived, 1, true), (std::vector<std::string>{}));
}

TEST_F(ReceivedDates, ClickingTogglesOneClaim) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    ui::ListGrid& g = w.grdPHICReceived;
    g.Row(1);
    w.grdPHICReceived_Click();
    EXPECT_EQ(g.TextMatrix(1, 9), "1");
    g.Col(3);
    EXPECT_EQ(g.CellBackColor(), frmViewTransmittal::kSelectedColor);
    w.grdPHICReceived_Click();
    EXPECT_EQ(g.TextMatrix(1, 9), "0");
    g.Row(g.Rows() - 1);
    w.grdPHICReceived_Click(); // the empty row
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 9), "");
}

TEST_F(ReceivedDates, ARefiledClaimGetsTheRefiledReceivedDate) {
    frmViewTransmittal& w = OpenOn(2024, 2, 15);
    ASSERT_EQ(Column(w.grdPHICReceived, 1), (std::vector<std::string>{"23004598"}));
    EXPECT_TRUE(w.GetReceivedStatus("23004598"));
    w.chkSelectAll.Value(ui::vbChecked);
    Received(w, 2024, 3, 1);
    desk.ExpectMsgBox("1 claim(s) tagged received on 03/01/2024.");
    w.cmdSave_Click();
    EXPECT_EQ(ReceivedOn("23004598"), "null/2024-03-01 00:00:00.000");
}

TEST_F(ReceivedDates, ADateAfterTodayIsRefusedAndNothingWritten) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    w.chkSelectAll.Value(ui::vbChecked);
    Received(w, 2024, 3, 16); // the server's today is 03/15/2024
    desk.ExpectMsgBox("The date received cannot be after today.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "null/null");
    EXPECT_EQ(Column(w.grdPHICReceived, 9), (std::vector<std::string>{"1", "0"}));
}

// A claim refused half-way takes the claims saved before it back: the clerk is told, and saves again.
TEST_F(ReceivedDates, AFailingClaimUndoesTheWholeSave) {
    Seed("CREATE TRIGGER refuse BEFORE UPDATE OF PHICReceived ON tbMedPatient WHEN NEW.IDNum = '23004410' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    w.chkShow.Value(ui::vbChecked);
    w.chkSelectAll.Value(ui::vbChecked);
    EXPECT_EQ(Column(w.grdPHICReceived, 9), (std::vector<std::string>{"1", "1"}));
    Received(w, 2024, 3, 10);
    desk.ExpectMsgBox("ERROR : refused", ui::vbOK, std::nullopt, ui::vbCritical);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "null/null");
}

// A claim taken off its transmittal after the list was read is not dated: the clerk is told, nothing is saved,
// and the list shows the day's claims as they are now.
TEST_F(ReceivedDates, AClaimTakenOffSinceTheListWasReadStopsTheSave) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    w.chkShow.Value(ui::vbChecked);
    w.chkSelectAll.Value(ui::vbChecked);
    Seed("UPDATE tbMedPatient SET TagTransmittal = 0, TransDate = NULL, TransmittalNum = NULL WHERE IDNum = "
         "'23004502'");
    Received(w, 2024, 3, 10);
    desk.ExpectMsgBox("These claims are no longer on a transmittal of 10/20/2023: 23004502. Nothing was saved.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "null/null");
    EXPECT_EQ(ReceivedOn("23004410"), "2023-10-27 09:00:00.000/null");
    EXPECT_EQ(Column(w.grdPHICReceived, 1), (std::vector<std::string>{"23004410"}));
}

// A date without transmitted claims shows none: the rows of the date before are not left to be stamped.
TEST_F(ReceivedDates, ADateWithoutClaimsEmptiesTheList) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    w.dtpDate3.Value(rt::DateTime::FromParts(2023, 10, 21));
    w.cmdSearch3_Click();
    EXPECT_TRUE(Column(w.grdPHICReceived, 1).empty());
    w.chkSelectAll.Value(ui::vbChecked);
    Received(w, 2024, 3, 10);
    desk.ExpectMsgBox(kNothingMarked);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "null/null");
}

// After a save the list is read again with nothing marked, and "Select All" says so; a Save with no claim
// marked stores nothing and tells the clerk, whether nothing was ever marked or the marks were taken off.
TEST_F(ReceivedDates, SelectAllFollowsTheRowsAndASaveWithNothingMarkedSaysSo) {
    frmViewTransmittal& w = OpenOn(2023, 10, 20);
    w.chkShow.Value(ui::vbChecked);
    Received(w, 2024, 3, 10);
    desk.ExpectMsgBox(kNothingMarked);
    w.cmdSave_Click(); // nothing marked yet
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    w.chkSelectAll.Value(ui::vbChecked);
    ui::ListGrid& g = w.grdPHICReceived;
    for (int r : {1, 2}) { // both marks taken off one by one: the box still ticked, no row marked
        g.Row(r);
        w.grdPHICReceived_Click();
    }
    desk.ExpectMsgBox(kNothingMarked);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "null/null");

    g.Row(1);
    w.grdPHICReceived_Click();
    desk.ExpectMsgBox("1 claim(s) tagged received on 03/10/2024.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ReceivedOn("23004502"), "2024-03-10 00:00:00.000/null");
    // Reloaded: no row marked, and the box is clear with them.
    EXPECT_EQ(Column(g, 9), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(w.chkSelectAll.Value(), ui::vbUnchecked);

    // A new search clears it too.
    w.chkSelectAll.Value(ui::vbChecked);
    w.cmdSearch3_Click();
    EXPECT_EQ(w.chkSelectAll.Value(), ui::vbUnchecked);
    EXPECT_EQ(Column(g, 9), (std::vector<std::string>{"0", "0"}));
}

// The claims of a list row by row, each value under its heading ("heading=value|...").
std::vector<std::string> UnderHeadings(const ui::ListGrid& g) {
    std::vector<std::string> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        std::string row;
        bool any = false;
        for (int c = 0; c < g.Cols(); ++c) {
            any = any || !g.TextMatrix(r, c).empty();
            row += (c ? "|" : "") + rt::Trim(g.TextMatrix(0, c)) + "=" + g.TextMatrix(r, c);
        }
        if (any) rows.push_back(row);
    }
    return rows;
}

TEST_F(ReceivedDates, ViewModeListsTransmittedAndUntransmittedClaimsOfAPeriod) {
    frmViewTransmittal& w = Open("View");
    EXPECT_FALSE(w.tabTransmittal.TabVisible(2));
    EXPECT_EQ(w.cmbMedType.ListCount(), 7);
    w.dtpDate1.Value(rt::DateTime::FromParts(2023, 10, 1));
    w.dtpDate5.Value(rt::DateTime::FromParts(2023, 10, 31));
    w.cmbMedType.ListIndex(0);
    w.cmdSearch_Click();
    const std::vector<std::string> transmitted{
        "Adm. #=23004410|Patient Name=PASCUAL, RODOLFO ENRIQUEZ|Member Name=PASCUAL, RODOLFO ENRIQUEZ|"
        "Member Number=19-000200127-5|Date Transmitted=10/20/2023|Member Type=SSS"};
    EXPECT_EQ(UnderHeadings(w.grdTransmit), transmitted);
    EXPECT_EQ(w.grdTransmit.Cols(), 6) << "no column beyond the last heading";
    EXPECT_EQ(w.grdTransmit.FixedCols(), 0) << "the admission number is a value, not a grey row heading";
    // Typing a name finds it in the patient's column.
    w.grdTransmit.Row(0);
    w.txtSearch.Text("PASC");
    EXPECT_EQ(w.grdTransmit.Row(), 1);
    w.cmbMedType.ListIndex(3); // no claims of that type in the period: the list empties
    w.cmdSearch_Click();
    EXPECT_TRUE(UnderHeadings(w.grdTransmit).empty());
    w.dtpDate2.Value(rt::DateTime::FromParts(2011, 3, 1));
    w.dtpDate4.Value(rt::DateTime::FromParts(2011, 3, 31));
    w.cmbMedType2.ListIndex(0);
    w.cmdSearch2_Click();
    // March 2011's two saved claims that were never transmitted, each value under its heading too.
    const auto untransmitted = UnderHeadings(w.grdUntransmit);
    ASSERT_EQ(untransmitted.size(), 2u);
    EXPECT_EQ(untransmitted[0].substr(0, 16), "Adm. #=11000361|");
    EXPECT_EQ(untransmitted[1].substr(0, 16), "Adm. #=11000234|");
    for (const auto& row : untransmitted) {
        EXPECT_NE(row.find("|Date Transmitted=|Member Type=SSS"), std::string::npos) << row;
    }
}

// As opened, before any search: today's lists under the same headings.
TEST_F(ReceivedDates, ViewModeOpensWithEachValueUnderItsHeading) {
    Seed("UPDATE tbMedPatient SET TransDate = '" + rt::DateTime::Now().DatePart().ToIso() +
         "' WHERE IDNum = '23004410'");
    frmViewTransmittal& w = Open("View");
    const auto rows = UnderHeadings(w.grdTransmit);
    ASSERT_FALSE(rows.empty());
    bool found = false;
    for (const auto& row : rows)
        if (row.rfind("Adm. #=23004410|Patient Name=PASCUAL, RODOLFO ENRIQUEZ|", 0) == 0) {
            found = true;
            EXPECT_NE(row.find("|Member Type=SSS"), std::string::npos) << row;
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(w.grdTransmit.Cols(), 6);
    EXPECT_EQ(w.grdUntransmit.Cols(), 6);
}

// The main window's "View Transmitted Claims", "By Batch" and "TB-DOTS Transmittal Report" open them.
TEST_F(ReceivedDates, TheMainWindowReachesThem) {
    shell::RegisterWindows();
    EXPECT_TRUE(shell::WindowCatalogue::IsRegistered("frmViewTransmittal"));
    EXPECT_TRUE(shell::WindowCatalogue::IsRegistered("frmTransmittalTBDots"));
}

} // namespace
