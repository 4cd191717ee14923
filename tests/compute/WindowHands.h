#pragma once
// The clerk's hands on the parts the computation windows share, for the tests of any window that has them: a
// role given through the doctors' grid's pop-up menu, "&RVS" with a hand in the picker it opens (the suite's
// RVS list, the RVS window) and the choice made there, and the member-type list that takes no keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Components.h"
#include "compute/common/DoctorGrid.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "suite/Pickers.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace computetest {

// A right click on the row's name and the item chosen in the pop-up ("" dismisses it).
template <class W> void GiveRoleByMenu(ui::ScriptedDesktop& desk, W& w, int row, const std::string& item) {
    desk.ExpectPopup("mnuDoctors", item);
    ASSERT_TRUE(w.geDoctor.UserClickCell(row, compute::common::colName, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "&RVS" with the clerk's hand in the picker it opens: the suite's RVS list ("frmRVSList") or the RVS window
// ("frmRVS").
template <class Picker, class W>
void ClickRvsWithHand(ui::ScriptedDesktop& desk, W& w, std::function<void(Picker&)> hand) {
    desk.OnModal<Picker>(std::is_same_v<Picker, lookup::frmRVS> ? "frmRVS" : "frmRVSList", std::move(hand));
    ASSERT_TRUE(w.cmdRUV.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The code typed into the suite's RVS list and Enter; the node clicked in the RVS window's tree and OK.
inline void ChooseInRvsList(suite::frmRVSList& f, const std::string& code) {
    f.Type(code);
    ASSERT_EQ(f.SelectedCode(), code);
    f.Type("\r");
}
inline void ChooseInRvsTree(lookup::frmRVS& f, const std::string& node) {
    ASSERT_TRUE(f.tvRVS.UserClickNode(node));
    ASSERT_TRUE(f.cmdOk.UserClick());
}

// One use of the role menu: the row, the item chosen, what the clerk is told of a refusal (nullptr: given,
// or refused without a word) and the roles of the rows after it. `sound(item)` checks after each.
struct RoleStep {
    int row;
    const char* item;
    const char* refusal;
    std::vector<std::string> roles;
};
template <class W> std::vector<std::string> DoctorColumn(const W& w, int col);
template <class W> std::vector<std::string> RvsLabels(const W& w);
template <class W, class Sound>
void PlayRoleSteps(ui::ScriptedDesktop& desk, W& w, const std::vector<RoleStep>& steps, Sound sound) {
    for (const RoleStep& s : steps) {
        SCOPED_TRACE(std::string(s.item) + " on row " + std::to_string(s.row));
        if (s.refusal) desk.ExpectMsgBox(s.refusal, ui::vbOK);
        GiveRoleByMenu(desk, w, s.row, s.item);
        EXPECT_EQ(DoctorColumn(w, compute::common::colSpec), s.roles);
        sound(s.item);
    }
}

// A column of the doctors' grid, its doctor rows top to bottom; the RVS code, the RUV and its amount as the
// labels show them.
// `cell`: the doctor row's cell (compute::common::DoctorCol), read where the window's grid shows it.
template <class W> std::vector<std::string> DoctorColumn(const W& w, int cell) {
    std::vector<std::string> v;
    for (int r = 1; r < w.geDoctor.Rows(); ++r)
        v.push_back(w.geDoctor.TextMatrix(r, compute::common::DoctorColumn<W>(cell)));
    return v;
}
template <class W> std::vector<std::string> RvsLabels(const W& w) {
    return {w.lblRVS.Caption(), w.lblRUV.Caption(), w.lblAmt.Caption()};
}

// The doctors' fee rules hold, and every doctor's share is within the doctor's actual fee where there is
// one (never below 0).
template <class W> void ExpectDoctorSharesSound(const W& w, const std::string& after) {
    EXPECT_EQ(w.DoctorFees.Violations(), std::vector<std::string>{}) << after;
    for (int r = 1; r < w.geDoctor.Rows(); ++r) {
        const double actual = rt::AmountOrZero(w.geDoctor.TextMatrix(r, compute::common::colActual));
        const double share = rt::AmountOrZero(w.geDoctor.TextMatrix(r, compute::common::colPhilHealth));
        EXPECT_GE(share, 0) << after << ", row " << r;
        if (actual > 0) EXPECT_LE(share, actual + 0.005) << after << ", row " << r;
    }
}

// Both RVS pickers left holding another claim's choice: 19101 in the suite's list, 30520 at 70 points in
// the RVS window (each keeps its last choice after a closing without one).
inline void LeaveRvsPickersWithAnotherClaimsChoice(ui::ScriptedDesktop& desk) {
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) { ChooseInRvsList(f, "19101"); });
    ASSERT_TRUE(app::RVSObject().PickRVS());
    auto& window = ui::Forms::Get<lookup::frmRVS>();
    window.RVSCode = "30520";
    window.RVSPoints = 70;
}
// Each way a clerk closes a picker without a choice: the suite's list (a code found, then Esc; Cancel; the
// close box), the RVS window (a node browsed, then Exit; Esc).
inline std::vector<std::function<void(suite::frmRVSList&)>> SuiteRvsListClosings() {
    return {[](suite::frmRVSList& f) { f.Type("19101\x1b"); },
            [](suite::frmRVSList& f) { f.cmdCancel.UserClick(); },
            [](suite::frmRVSList& f) { f.UserClose(); }};
}
inline std::vector<std::function<void(lookup::frmRVS&)>> RvsWindowClosings() {
    return {[](lookup::frmRVS& f) {
                ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
                ASSERT_TRUE(f.cmdExit.UserClick());
            },
            [](lookup::frmRVS& f) { f.Type("\x1b"); }};
}
// "&RVS" closed without a choice in each of those ways: the RVS labels and the doctors' shares stay as they
// stood. `sound(after)` checks after each.
template <class Picker, class W, class Sound>
void ExpectRvsClosingsChangeNothing(ui::ScriptedDesktop& desk, W& w,
                                    const std::vector<std::function<void(Picker&)>>& closings, Sound sound) {
    const std::vector<std::string> labels = RvsLabels(w);
    const std::vector<std::string> shares = DoctorColumn(w, compute::common::colPhilHealth);
    for (const auto& close : closings) {
        ClickRvsWithHand<Picker>(desk, w, close);
        EXPECT_EQ(RvsLabels(w), labels);
        EXPECT_EQ(DoctorColumn(w, compute::common::colPhilHealth), shares);
        sound("picker closed without a choice");
    }
}

// The doctors' grid without case shares as the older-schedule windows head and lock it: code, name, actual
// fee, the "Medicare" share and the role without heading; the case columns and the base fee hidden and
// locked; the share typed, the actual fee only where the hospital lets its doctors' fees be updated.
inline void ExpectDoctorGridWithoutCaseShares(const ui::EditGrid& g, bool feesMayBeUpdated) {
    namespace common = compute::common;
    // The role in column 4 and the kept fee in column 5; the case shares' cells after them.
    constexpr int role = 4, actualCopy = 5, firstCase = 6, secondCase = 7;
    EXPECT_EQ(g.TextMatrix(0, common::colCode), "Code ");
    EXPECT_EQ(g.TextMatrix(0, common::colName), "Doctor's Name ");
    EXPECT_EQ(g.TextMatrix(0, common::colActual), "Actual ");
    EXPECT_EQ(g.TextMatrix(0, common::colPhilHealth), "Medicare ");
    EXPECT_EQ(g.TextMatrix(0, role), "");
    for (int c : {firstCase, secondCase, actualCopy}) {
        EXPECT_EQ(g.ColWidth(c), 0) << c;
        EXPECT_TRUE(g.ColLocked(c)) << c;
    }
    EXPECT_FALSE(g.ColLocked(common::colCode));
    EXPECT_TRUE(g.ColLocked(common::colName));
    EXPECT_EQ(g.ColLocked(common::colActual), !feesMayBeUpdated);
    EXPECT_FALSE(g.ColLocked(common::colPhilHealth));
    EXPECT_TRUE(g.ColLocked(role));
    // The five columns a clerk sees share the grid's width: the "Actual" column a fifth of it less 75.
    const int width = static_cast<int>(rt::Round(g.Width() / 5.0 - 75));
    EXPECT_EQ(g.ColWidth(common::colActual), width);
    EXPECT_EQ(g.ColWidth(common::colCode), width - 350);
    EXPECT_EQ(g.ColWidth(common::colName), 2 * width);
    EXPECT_EQ(g.ColWidth(common::colPhilHealth), width);
    EXPECT_EQ(g.ColWidth(role), 500);
}

// The member-type list changes with the mouse only: typed characters and the arrow keys are taken from it.
template <class W> void ExpectMemberTypeTakesNoKeys(W& w) {
    const int before = w.cmbType.ListIndex();
    for (int key : {ui::vbKeyDown, ui::vbKeyUp}) {
        int code = key;
        w.cmbType.KeyDown(code, 0);
        EXPECT_EQ(code, 0);
    }
    int ascii = '2';
    w.cmbType.KeyPress(ascii);
    EXPECT_EQ(ascii, 0);
    EXPECT_EQ(w.cmbType.ListIndex(), before);
}

} // namespace computetest
