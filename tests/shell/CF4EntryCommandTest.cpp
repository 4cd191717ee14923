// "CF4 Entry" of the main window: the suite's Claim Form 4 entry window of the selected row's admission,
// opened beside the main window, on every list; with no admission selected nothing opens.
#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"
#include "suite/frmCF4Entry.h"

namespace shelltest {
namespace {

class CF4EntryCommand : public MainWindowFixture {
protected:
    static std::vector<suite::frmCF4Entry*> OpenWindows() {
        std::vector<suite::frmCF4Entry*> open;
        for (suite::frmCF4Entry* w : ui::Forms::All<suite::frmCF4Entry>())
            if (w->IsLoaded()) open.push_back(w);
        return open;
    }
    // A row of the list: the admission in the list's own column, the patient's name in column 0.
    void SelectRow(shell::frmMedicare& f, int tab, const std::string& idNum, const std::string& name) {
        f.ssTabMed.Tab(tab);
        const int column = tab == 0 || tab == 4 ? 4 : tab == 2 ? 3 : 1;
        std::vector<std::string> cells(static_cast<std::size_t>(column) + 1);
        cells[0] = name;
        cells[static_cast<std::size_t>(column)] = idNum;
        FillGrid(tab == 2 ? f.flexMSHSubList : f.flexMSHList(tab), column + 1, {cells});
    }
};

// On each list the window takes the row's admission and is titled by it and the patient's name; the main
// window goes on at once (the window is not modal).
TEST_F(CF4EntryCommand, OpensTheSelectedRowsAdmissionBesideTheMainWindow) {
    auto& f = StartUp();
    ASSERT_TRUE(f.mnuCF4Entry.EffectiveEnabled());
    for (int tab = 0; tab <= 4; ++tab) {
        SCOPED_TRACE("list " + std::to_string(tab));
        const std::string idNum = "1234" + std::to_string(5 + tab);
        SelectRow(f, tab, " " + idNum + " ", "TEST PATIENT ");
        ASSERT_TRUE(f.mnuCF4Entry.UserClick());
        auto open = OpenWindows();
        ASSERT_EQ(open.size(), static_cast<std::size_t>(tab + 1));
        suite::frmCF4Entry& w = *open.back();
        EXPECT_EQ(w.IdNum(), idNum);
        EXPECT_EQ(w.Caption(), "CF4 Entries - " + idNum + " TEST PATIENT");
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(w.IsModal());
    }
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(desk.ModelessShown().back(), "frmCF4Entry");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Two admissions in turn: each its own window; the first stays as it was.
TEST_F(CF4EntryCommand, TwoAdmissionsInTurnGetTwoWindows) {
    auto& f = StartUp();
    SelectRow(f, 0, "24000123", "O'BRIEN, JOHN PAUL");
    f.mnuCF4Entry.Click();
    ASSERT_EQ(OpenWindows().size(), 1u);
    suite::frmCF4Entry& first = *OpenWindows()[0];
    first.txtChiefComplaint.Text("Cough");
    SelectRow(f, 1, "24000501B", "GARCIA, LORNA");
    f.mnuCF4Entry.Click();
    auto open = OpenWindows();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1]->Caption(), "CF4 Entries - 24000501B GARCIA, LORNA");
    EXPECT_EQ(open[1]->txtChiefComplaint.Text(), "");
    EXPECT_EQ(first.IdNum(), "24000123");
    EXPECT_EQ(first.txtChiefComplaint.Text(), "Cough");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A row whose admission cell is empty, or a list without rows, opens nothing: not the admission the last
// command or row left behind.
TEST_F(CF4EntryCommand, NothingOpensWithoutAnAdmission) {
    auto& f = StartUp();
    SelectRow(f, 0, "24000123", "O'BRIEN, JOHN PAUL");
    f.mnuCF4Entry.Click();
    ASSERT_EQ(OpenWindows().size(), 1u);
    OpenWindows()[0]->Unload();
    const auto shown = desk.ModelessShown().size();
    for (int tab = 0; tab <= 4; ++tab) {
        SCOPED_TRACE("list " + std::to_string(tab));
        SelectRow(f, tab, "", "TEST PATIENT");
        f.mnuCF4Entry.Click();
        FillGrid(tab == 2 ? f.flexMSHSubList : f.flexMSHList(tab), 1, {});
        f.mnuCF4Entry.Click();
    }
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(desk.ModelessShown().size(), shown);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace shelltest
