// The treatment tags from the main window over the demo hospital, as the clerk uses them: choose a row of a
// list, see its tags, tick a box and find it stored on that case's own record; after a tab change the boxes
// stay shut until a row of the new list is chosen, so a tick never lands on a case whose tags it did not show.
#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"

namespace {

class TreatmentTagsRoad : public shelltest::MainWindowFixture {
protected:
    TreatmentTagsRoad() { connectSuite_ = true; } // the lists read the claims through the claim object
    void ShowTab(int tab) {
        auto& f = Main();
        ui::StyledButton* b[] = {&f.vkCommand1, &f.vkCommand2, &f.vkCommand3, &f.vkCommand4, &f.vkCommand5};
        ASSERT_TRUE(b[tab]->UserClick());
        ASSERT_TRUE(f.mnuRefresh.UserClick());
    }
    bool ChooseRow(int tab, int idColumn, const std::string& id) {
        auto& g = Main().flexMSHList(tab);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, idColumn) == id) return g.UserClickCell(r, 0);
        return false;
    }
    // "1" when the case's flag is set, "0" when not.
    std::string Stored(const char* table, const char* column, const std::string& id) {
        return Scalar(std::string("SELECT count(*) FROM ") + table + " WHERE IDNum = '" + id + "' AND isnull(" +
                      column + ", 0) = 1");
    }
    static bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }
};

TEST_F(TreatmentTagsRoad, ATickFollowsTheChosenRowToItsOwnRecord) {
    auto& f = Main();
    ShowTab(0);
    ASSERT_TRUE(ChooseRow(0, 4, "24000147")); // chemotherapy
    EXPECT_TRUE(Ticked(f.chkChemo));
    EXPECT_FALSE(Ticked(f.chkHemo));
    ASSERT_TRUE(f.chkRT.Enabled());
    ASSERT_TRUE(f.chkRT.UserClick());
    EXPECT_EQ(Stored("patient_data.tbPatient", "IsRadiotherapy", "24000147"), "1");
    // The next row shows its own tags, not the ones just ticked.
    ASSERT_TRUE(ChooseRow(0, 4, "24000144")); // hemodialysis
    EXPECT_TRUE(Ticked(f.chkHemo));
    EXPECT_FALSE(Ticked(f.chkRT));
    EXPECT_EQ(Stored("patient_data.tbPatient", "IsRadiotherapy", "24000144"), "0");

    // Another list: nothing ticked and nothing to tick until one of its rows is chosen.
    ASSERT_TRUE(f.vkCommand2.UserClick());
    EXPECT_FALSE(Ticked(f.chkHemo) || Ticked(f.chkChemo) || Ticked(f.chkRT));
    EXPECT_FALSE(f.chkHemo.Enabled() || f.chkChemo.Enabled() || f.chkRT.Enabled());
    ASSERT_TRUE(f.mnuRefresh.UserClick());
    ASSERT_TRUE(ChooseRow(1, 1, "24000502B"));
    ASSERT_TRUE(f.chkHemo.Enabled());
    const std::string before = Stored("patient_data.tbOutPatient", "IsHemodialysis", "24000502B");
    ASSERT_EQ(Ticked(f.chkHemo), before == "1");
    ASSERT_TRUE(f.chkHemo.UserClick());
    EXPECT_NE(Stored("patient_data.tbOutPatient", "IsHemodialysis", "24000502B"), before);
    EXPECT_EQ(Stored("patient_data.tbPatient", "IsHemodialysis", "24000144"), "1"); // the in-patient untouched

    // The Computed list's out-patient keeps its tags with its registration.
    ShowTab(3);
    ASSERT_TRUE(f.optInOut(1).UserClick()); // "O.P"
    ASSERT_TRUE(f.mnuRefresh.UserClick());
    ASSERT_TRUE(ChooseRow(3, 1, "24000520B"));
    ASSERT_TRUE(f.chkChemo.Enabled());
    const bool chemo = Ticked(f.chkChemo);
    ASSERT_TRUE(f.chkChemo.UserClick());
    EXPECT_EQ(Stored("patient_data.tbOutPatient", "IsChemo", "24000520B"), chemo ? "0" : "1");
    EXPECT_EQ(Scalar("SELECT count(*) FROM patient_data.tbPatient WHERE IDNum = '24000520B'"), "0");
}

} // namespace
