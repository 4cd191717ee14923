// The suite's RVS list of the older schedule through the scripted desktop: the search, the choice by
// keyboard and mouse, the closings without a choice, and the units as stored (fractions kept).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LookupFixture.h"

namespace rvs_picker_test {

using testsupport::LookupFixture;
using RvsCodes = std::vector<std::string>;

// Reads the codes in the order shown, from row 1 down. Rows with an empty code are skipped, so a
// list without entries comes back as an empty vector even if the grid keeps a blank row.
RvsCodes ListedRvs(const suite::frmPickList& f) {
    RvsCodes codes;
    for (int r = 1; r < f.grdList.Rows(); ++r)
        if (!f.grdList.TextMatrix(r, 0).empty()) codes.push_back(f.grdList.TextMatrix(r, 0));
    return codes;
}

// gtest builds this fixture anew for each test, so a choice made in one test is never the last
// choice of another. Within one test the same picker serves every case of the table.
class RvsListTest : public LookupFixture {
protected:
    // The rows go in out of code order, while the tests expect them sorted by code. 44960 has both
    // units, 112.5 and 120, to tell the two columns apart; 99999 has neither, and its description
    // (stored as O'CONNOR) carries the characters that mean something in SQL.
    RvsListTest() {
        // Its own codes, so that the demo's scale does not move the lists.
        testsupport::Seed(*conn, "DELETE FROM tbMedRVS;"
                    "INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES"
                    " ('44950', 'APPENDECTOMY', 90, NULL, '_53'),"
                    " ('44960', 'APPENDECTOMY; FOR RUPTURED APPENDIX', 112.5, 120, '_53'),"
                    " ('13100', 'REPAIR, COMPLEX, TRUNK', 12.6, 20, '_12'),"
                    " ('47562', 'LAPAROSCOPY, SURGICAL; CHOLECYSTECTOMY', 124, NULL, '_54'),"
                    " ('99999', 'O''CONNOR 100% CODE_X', NULL, NULL, '');");
        // EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(rvs.Connect(cs));
    }
    ui::ScriptedDesktop desk;
    suite::RvsPicker rvs;
};

// A search matches the beginning of a code or of a word in the description: "1" finds 13100 by its
// code and 99999 by the word "100%".
TEST_F(RvsListTest, SearchNarrowsByTheCodesStartOrAWordOfTheDescription) {
    struct Case {
        const char* given; // the search the picker is opened on
        RvsCodes shown;
        const char* typed;
        RvsCodes narrowed;
    } cases[] = {
        {"", RvsCodes{"13100", "44950", "44960", "47562", "99999"}, "449", RvsCodes{"44950", "44960"}},
        {"appendectomy", RvsCodes{"44950", "44960"}, "ruptured", RvsCodes{"44960"}},
        {"cholecyst", RvsCodes{"47562"}, "o'connor", RvsCodes{"99999"}}, // a word inside, a quote in the search
        {"", RvsCodes{"13100", "44950", "44960", "47562", "99999"}, "100%", RvsCodes{"99999"}},
        {"", RvsCodes{"13100", "44950", "44960", "47562", "99999"}, "code_", RvsCodes{"99999"}},
        {"", RvsCodes{"13100", "44950", "44960", "47562", "99999"}, "4_9", RvsCodes{}}, // "_" is no wildcard
        {"zz", RvsCodes{}, "1", RvsCodes{"13100", "99999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.given) + " / " + c.typed);
        // The script is queued first because PickRVS is modal: the handler runs inside that call,
        // while the window is open.
        desk.OnModal<suite::frmRVSList>("frmRVSList", [&](suite::frmRVSList& f) {
            EXPECT_EQ(f.txtSearch.Text(), c.given);
            EXPECT_EQ(ListedRvs(f), c.shown);
            // Typing replaces the search the window was opened on and looks through the whole
            // table again: after "cholecyst" the list shows 99999, which was not in it before.
            f.txtSearch.Text(c.typed);
            EXPECT_EQ(ListedRvs(f), c.narrowed);
            f.Type("\x1b");
        });
        EXPECT_FALSE(rvs.PickRVS(c.given));
    }
    // The expectations sit inside the handlers, so a window that never opened would check nothing;
    // a script left waiting fails here.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(RvsListTest, AChoiceGivesTheCodeAndItsOlderUnitsWithTheirFractions) {
    struct Case {
        const char* name;
        std::function<void(suite::frmRVSList&)> choose;
        const char* code;
        double units;
    } cases[] = {
        {"typed, then Enter", [](suite::frmRVSList& f) { f.Type("131\r"); }, "13100", 12.6},
        {"arrows from the search box, then OK",
         [](suite::frmRVSList& f) {
             EXPECT_EQ(f.ActiveControl(), &f.txtSearch);
             // The first row, 13100, is already selected when the window opens, so Down, Down, Up
             // goes to 44950, 44960 and back to 44950.
             f.PressKey(ui::vbKeyDown);
             f.PressKey(ui::vbKeyDown);
             f.PressKey(ui::vbKeyUp);
             EXPECT_EQ(f.SelectedCode(), "44950");
             f.cmdOK.UserClick();
         },
         "44950", 90},
        // The older units, not the newer schedule's (120).
        {"a double click on the row", [](suite::frmRVSList& f) { f.grdList.UserDblClickCell(3, 1); }, "44960",
         112.5},
        {"a code without units", [](suite::frmRVSList& f) { f.Type("99999\r"); }, "99999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.OnModal<suite::frmRVSList>("frmRVSList", c.choose);
        // ASSERT, because after a failed pick the code and units would still be those of the case
        // before.
        ASSERT_TRUE(rvs.PickRVS());
        EXPECT_EQ(rvs.RVSCode(), c.code);
        // The order of the cases matters for the last one: 99999 has NULL units and follows a pick
        // of 112.5, so the picker must set 0 and not leave the old figure.
        EXPECT_DOUBLE_EQ(rvs.RUV(), c.units);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(RvsListTest, TheListShowsTheUnitsAsStored) {
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) {
        // The row numbers below rest on this order. A failing ASSERT leaves only the handler, not
        // the test, and then the Esc at its end is not typed.
        ASSERT_EQ(ListedRvs(f), (RvsCodes{"13100", "44950", "44960", "47562", "99999"}));
        EXPECT_EQ(f.grdList.TextMatrix(1, 2), "12.6");
        EXPECT_EQ(f.grdList.TextMatrix(2, 2), "90");
        EXPECT_EQ(f.grdList.TextMatrix(3, 2), "112.5");
        // NULL units show as a blank cell, not as "0", though picking the same code gives 0 from
        // RUV.
        EXPECT_EQ(f.grdList.TextMatrix(5, 2), "");
        EXPECT_EQ(f.lblCount.Caption(), "5 entries");
        f.Type("\x1b");
    });
    EXPECT_FALSE(rvs.PickRVS());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Closed without a choice, the picker says so: its code and units are still the last choice's, which the
// caller must not take for this pick.
TEST_F(RvsListTest, ClosingWithoutAChoiceAnswersFalseAndKeepsTheLastChoice) {
    // A real choice first, so that there is a code and a unit figure for the closings below to
    // leave alone.
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("13100\r"); });
    ASSERT_TRUE(rvs.PickRVS());
    const std::function<void(suite::frmRVSList&)> closes[] = {
        [](suite::frmRVSList& f) { f.Type("44950\x1b"); }, // Esc with a row selected
        [](suite::frmRVSList& f) { f.cmdCancel.UserClick(); },
        [](suite::frmRVSList& f) { f.UserClose(); },
        [](suite::frmRVSList& f) {
            // The empty list is tried with both the OK button and Enter; the window must still be
            // visible before Esc closes it.
            f.Type("zzz"); // nothing matches: OK has nothing to pick and the window stays
            EXPECT_TRUE(ListedRvs(f).empty());
            f.cmdOK.UserClick();
            f.Type("\r");
            EXPECT_TRUE(f.Visible());
            f.Type("\x1b");
        },
    };
    for (const auto& close : closes) {
        desk.OnModal<suite::frmRVSList>("frmRVSList", close);
        EXPECT_FALSE(rvs.PickRVS());
        // Checked after every closing. The first one had 44950 (90 units) selected, so a picker
        // that stored the row on selection instead of on OK would fail here.
        EXPECT_EQ(rvs.RVSCode(), "13100");
        EXPECT_DOUBLE_EQ(rvs.RUV(), 12.6);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(RvsListTest, BeforeAnyChoiceTheCodeIsEmptyAndTheUnitsZero) {
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { f.Type("\x1b"); });
    EXPECT_FALSE(rvs.PickRVS());
    EXPECT_EQ(rvs.RVSCode(), "");
    EXPECT_EQ(rvs.RUV(), 0);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(RvsListTest, PickerWithoutConnectionFailsBeforeShowing) {
    // A picker of its own, as the fixture's is connected in the constructor. No script is queued,
    // since the error must come before any window opens.
    suite::RvsPicker unconnected;
    EXPECT_THROW(unconnected.PickRVS(), db::Error);
    EXPECT_TRUE(desk.ModalShown().empty());
}

} // namespace rvs_picker_test
