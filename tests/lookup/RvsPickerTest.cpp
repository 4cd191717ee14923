// The RVS picker: the scale's tree built from the server's sections and codes, a code chosen from it or
// found by the search list, and the choice handed back to the computation window that opened it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lookup/frmRVS.h"
#include "lookup/frmRVSSearch.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace lookuptest {
namespace {

class RvsPicker : public testsupport::WindowFixture<lookup::frmRVS> {
protected:
    // Shows the picker modally, as the computation windows do; `act` runs while it is open.
    void ShowPicker(const std::function<void(lookup::frmRVS&)>& act) {
        // Registered first, because Show does not return until the picker has closed.
        desk.OnModal<lookup::frmRVS>("frmRVS", act);
        Window().Show(ui::vbModal);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // The search list's next showing chooses the row whose key is `key` ("" closes it with "&Close").
    void SearchChooses(const std::string& key, std::vector<std::string>* listed = nullptr) {
        // The lambda runs after this method has returned, so it copies key and the pointer. The
        // vector behind listed must therefore live until the search list has been shown.
        desk.OnModal<lookup::frmRVSSearch>("frmRVSSearch", [key, listed](lookup::frmRVSSearch& s) {
            // Row 0 is the heading. Keys are collected only up to and including the match, so a
            // caller that wants the whole list has to choose its last row.
            for (int r = 1; r < s.flexMSH.Rows(); ++r) {
                if (listed) listed->push_back(s.flexMSH.TextMatrix(r, 1));
                if (!key.empty() && s.flexMSH.TextMatrix(r, 1) == key) {
                    // OK takes the current row, so the row is set first. The return keeps the loop
                    // and the Close click away from a window already answered.
                    s.flexMSH.Row(r);
                    s.cmdOk.Click();
                    return;
                }
            }
            // Reached with an empty key, and also when the key is not in the list.
            s.cmdClose.Click();
        });
    }
};

TEST_F(RvsPicker, TreeProcedureGivesEveryParentBeforeItsChildren) {
    // A section whose parent is missing has no place in the tree; a code without a known section stands
    // under the root.
    Seed("INSERT INTO tbMedRVSSection (Node_Key, Parent_Key, Description) VALUES ('_991', '_990', 'LOST');"
         "INSERT INTO tbMedRVSSection (Node_Key, Parent_Key, Description) VALUES ('_0a', '_54', 'LATE CHILD');"
         "INSERT INTO tbMedRVS (Node_Key, Description, Unit, Parent_Key) VALUES ('99999', 'NO SECTION', 1, '');");
    // Starts with the root, which is not among the rows the procedure returns. A tree can be
    // filled in one pass only if each row's parent has been added already, and the loop checks
    // just that.
    std::set<std::string> seen{"_0"};
    for (auto rs = conn->Open("Med_ListRVSTree 1"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string key = rs.Fields("Node_Key").Text();
        EXPECT_EQ(key.front(), '_');
        EXPECT_TRUE(seen.count(rs.Fields("Parent_Key").Text())) << key << " before its parent";
        seen.insert(key);
    }
    // '_991' names '_990' as its parent, which does not exist. '_0a' sorts before its parent '_54'
    // as text, so plain key order would deliver the child too early.
    EXPECT_FALSE(seen.count("_991"));
    EXPECT_TRUE(seen.count("_0a"));
    EXPECT_TRUE(seen.count("_722"));
    int codes = 0;
    for (auto rs = conn->Open("Med_ListRVSTree 2"); !rs.IsEOF(); rs.MoveNext(), ++codes) {
        // An underscore marks a section's key; a code's key has none, which keeps the two kinds
        // apart.
        EXPECT_EQ(rs.Fields("Node_Key").Text().find('_'), std::string::npos);
        EXPECT_TRUE(seen.count(rs.Fields("Parent_Key").Text())) << rs.Fields("Node_Key").Text();
        if (rs.Fields("Node_Key").Text() == "99999") {
            EXPECT_EQ(rs.Fields("Parent_Key").Text(), "_0");
        }
    }
    // No code may be dropped, not even the one seeded without a section. Both sides are compared
    // as text because Scalar returns text.
    EXPECT_EQ(std::to_string(codes), Scalar("select count(*) from tbMedRVS"));
}

TEST_F(RvsPicker, OpeningBuildsTheTreeWithTheRootOpen) {
    ShowPicker([this](lookup::frmRVS& f) {
        EXPECT_FALSE(f.TheresSelection);
        EXPECT_FALSE(f.cmdsearch.Enabled());
        // Nodes are counted from 1, and the root is the first one added.
        ui::TreeNode& root = f.tvRVS.Nodes(1);
        EXPECT_EQ(root.Key(), "_0");
        EXPECT_EQ(root.Text(), "Relative Value Service");
        EXPECT_TRUE(root.Expanded());
        EXPECT_EQ(f.tvRVS.SelectedItem(), &root);
        // One root plus a node for each section and each code in the tables.
        EXPECT_EQ(f.tvRVS.Count(), 1 + std::stoi(Scalar("select count(*) from tbMedRVSSection")) +
                                       std::stoi(Scalar("select count(*) from tbMedRVS")));
        // A code's node key is a bar, the code and its section's key: "|", "59514" and "_722".
        ui::TreeNode& code = f.tvRVS.Nodes("|59514_722");
        EXPECT_EQ(code.Parent()->Key(), "_722");
        EXPECT_EQ(code.Parent()->Parent()->Key(), "_72");
        EXPECT_EQ(code.Text(), "CESAREAN DELIVERY ONLY");
        f.cmdExit.Click();
    });
}

TEST_F(RvsPicker, ACodeChosenInTheTreeIsHandedBack) {
    ShowPicker([](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("_53"));
        EXPECT_EQ(f.lblRVSCode.Caption(), "n/a");
        EXPECT_FALSE(f.cmdOk.Enabled());
        // The key is passed in a variable, which is set again before the second press so that
        // press does not depend on what the first left in it.
        int enter = ui::vbKeyReturn;
        f.tvRVS.KeyPress(enter); // a section cannot be chosen
        ASSERT_TRUE(f.IsLoaded());
        ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
        EXPECT_EQ(f.lblRVSCode.Caption(), "44950");
        EXPECT_EQ(f.txtDescription.Text(), "APPENDECTOMY");
        EXPECT_EQ(f.lblRUV.Caption(), "90");
        EXPECT_TRUE(f.cmdOk.Enabled());
        enter = ui::vbKeyReturn;
        f.tvRVS.KeyPress(enter);
    });
    auto& f = Window();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(f.TheresSelection);
    // The results are read from the window after it has closed, as a caller does once Show
    // returns.
    EXPECT_EQ(f.RVSCode, "44950");
    EXPECT_EQ(f.RVSClassification, "_53");
    EXPECT_EQ(f.RVSDescription, "APPENDECTOMY");
    EXPECT_EQ(f.RVSPoints, 90);
}

TEST_F(RvsPicker, PointsShowRoundedAndComeBackExact) {
    Seed("INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES "
         "('88001', 'NO UNITS', 0, NULL, '_11'), ('88002', 'UNITS UNKNOWN', NULL, NULL, '_11');");
    struct Case {
        const char* node;
        const char* label;
        double points;
    };
    // 12.6 points show as "13" but come back as 12.6. A unit of zero and an unknown one both show
    // an empty label and come back as 0.
    const Case cases[] = {{"|13100_12", "13", 12.6}, {"|88001_11", "", 0}, {"|88002_11", "", 0}};
    for (const Case& c : cases) {
        ShowPicker([&c](lookup::frmRVS& f) {
            ASSERT_TRUE(f.tvRVS.UserClickNode(c.node));
            EXPECT_EQ(f.lblRUV.Caption(), c.label) << c.node;
            // The points are filled in by OK and not by the click on the node. In the second case
            // this also shows that the 12.6 of the first is gone.
            EXPECT_EQ(f.RVSPoints, 0) << "reset when a code's points are shown";
            f.cmdOk.Click();
        });
        EXPECT_DOUBLE_EQ(Window().RVSPoints, c.points) << c.node;
    }
}

TEST_F(RvsPicker, TheRootStaysOpenWhileSelected) {
    ShowPicker([](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("_0"));
        // The clerk's attempt to fold the selected root must leave it open.
        ASSERT_TRUE(f.tvRVS.UserToggleNode("_0"));
        EXPECT_TRUE(f.tvRVS.Nodes("_0").Expanded());
        // Folds the root from code, after which a key press in the tree has to open it again.
        f.tvRVS.Nodes("_0").Expanded(false);
        int key = ui::vbKeyDown;
        f.tvRVS.KeyDown(key, 0);
        EXPECT_TRUE(f.tvRVS.Nodes("_0").Expanded());
        f.cmdExit.Click();
    });
}

TEST_F(RvsPicker, SearchFindsACodeOrASectionInTheTree) {
    std::vector<std::string> listed;
    // Arranged before the picker is shown, because the search list opens from inside it.
    SearchChooses("44970", &listed);
    ShowPicker([this](lookup::frmRVS& f) {
        // Blanks and small letters in the search do not matter: three appendectomy codes are
        // listed.
        f.txtSearch.Text("  appendectomy ");
        EXPECT_TRUE(f.cmdsearch.Enabled());
        f.cmdsearch.Click();
        EXPECT_EQ(f.tvRVS.SelectedItem()->Key(), "|44970_53");
        EXPECT_TRUE(f.tvRVS.Nodes("_53").Expanded()) << "its section opens to show it";
        EXPECT_TRUE(f.tvRVS.Nodes("_5").Expanded());
        EXPECT_EQ(f.lblRVSCode.Caption(), "44970");
        EXPECT_EQ(f.lblRUV.Caption(), "100");
        // A search that ends in a choice empties the box.
        EXPECT_EQ(f.txtSearch.Text(), "");
        EXPECT_TRUE(f.cmdOk.Enabled());

        // A section found by its name; and a search list closed without a choice changes nothing.
        SearchChooses("_722");
        // Choosing a section replaces the code found before, so the code label returns to "n/a"
        // and OK is disabled again.
        f.txtSearch.Text("CESAREAN");
        f.cmdsearch.Click();
        EXPECT_EQ(f.tvRVS.SelectedItem()->Key(), "_722");
        EXPECT_EQ(f.lblRVSCode.Caption(), "n/a");
        EXPECT_FALSE(f.cmdOk.Enabled());
        SearchChooses("");
        int enter = ui::vbKeyReturn;
        f.txtSearch.Text("");
        f.txtSearch.KeyPress(enter); // Enter searches whatever the box holds
        EXPECT_EQ(f.tvRVS.SelectedItem()->Key(), "_722");
        f.cmdExit.Click();
    });
    // 44970 is the last of the three rows, so the whole list was collected before it was chosen.
    EXPECT_EQ(listed, (std::vector<std::string>{"44950", "44960", "44970"}));
}

TEST_F(RvsPicker, SearchTextIsMatchedAsTyped) {
    // Wildcards typed by the clerk are plain characters; an empty text lists every code.
    struct Case {
        const char* text;
        int rows;
    };
    const std::string all = Scalar("select count(*) from tbMedRVS");
    // As patterns, "%" and "_" would match codes, so 0 rows shows they are taken literally. "4495"
    // finds one code by its beginning, 44950.
    const Case cases[] = {{"%", 0}, {"_", 0}, {"O'", 0}, {"4495", 1}, {"", std::stoi(all)}};
    for (const Case& c : cases) {
        // This statement is written by hand, so the quote in "O'" has to be doubled here or it
        // would end the literal.
        auto rs = conn->Open(std::string("Medic_ListRVS '") + (std::string(c.text) == "O'" ? "O''" : c.text) + "'");
        EXPECT_EQ(rs.RecordCount(), c.rows) << c.text;
    }
}

TEST_F(RvsPicker, ClosingWithoutAChoiceKeepsTheLastOne) {
    auto& f = Window();
    // Stands for a choice made in an earlier showing.
    f.RVSCode = "30520";
    f.RVSClassification = "_31";
    f.RVSPoints = 70;
    f.TheresSelection = true;
    ShowPicker([](lookup::frmRVS& w) {
        // The flag is already cleared on opening, while the old code and points stay. A caller
        // therefore has to test TheresSelection before using them.
        EXPECT_FALSE(w.TheresSelection);
        w.cmdExit.Click();
    });
    EXPECT_FALSE(f.TheresSelection);
    EXPECT_EQ(f.RVSCode, "30520");
    EXPECT_EQ(f.RVSPoints, 70);
}

} // namespace
} // namespace lookuptest
