// The main window's direct-filing, Claim Form 1 and maternity commands and the direct-filing report, from
// the clerk's click on the list in view to the window each opens (or does not open).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/acr/frmEntryACR.h"
#include "entry/direct/Form1Fixture.h"
#include "lookup/frmSearch.h"
#include "platform/runtime/Text.h"
#include "reports/frmReportOthers.h"
#include "support/ListSearch.h"

namespace form1test {
namespace {

enum Tab { kInPatient = 0, kDischarge = 2, kComputed = 3, kPosted = 4 };

class EntryCommands : public Form1FromMain {
protected:
    // The clerk goes to a list and searches it for a name; the first row found is clicked.
    void Find(Tab tab, const std::string& text) {
        auto& f = Main();
        testsupport::SearchList(f, tab, text);
        if (HasFatalFailure()) return;
        if (f.flexMSHList(tab).Rows() > 1 && !f.flexMSHList(tab).TextMatrix(1, 1).empty()) {
            ASSERT_TRUE(f.flexMSHList(tab).UserClickCell(1, 1));
        }
    }
    // The admission "&Direct Filing" opened the entry window on ("-" when it did not open).
    std::string DirectFilingOpens() {
        std::string opened = "-";
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            opened = w.IdNum();
            w.CloseWithoutAsking = true;
            w.Unload();
        });
        EXPECT_TRUE(Main().mnuDirect.UserClick());
        return opened;
    }
    std::vector<std::string> FormOneOpenings() {
        std::vector<std::string> ids;
        for (const auto& row : Logs())
            if (row[1] == "Open PhilHealth Form1 Entry") ids.push_back(row[2]);
        return ids;
    }
};

// On the Posted list "&Direct Filing" always starts a new claim; on the Discharge list it takes the
// confinement list's row, and it opens the all-case-rate window whatever the admission date (AQUINO's
// confinement of 2008).
TEST_F(EntryCommands, DirectFilingOpensANewClaimFromThePostedListAndTheConfinementFromTheDischargeList) {
    Find(kPosted, "PASCUAL");
    ASSERT_FALSE(Main().GetIDNUM().empty());
    EXPECT_EQ(DirectFilingOpens(), "NEW");

    Find(kDischarge, "AQUINO");
    auto& sub = Main().flexMSHSubList;
    int row = -1;
    for (int r = 1; r < sub.Rows(); ++r)
        if (rt::Trim(sub.TextMatrix(r, 3)) == "08000211") row = r;
    ASSERT_GT(row, 0) << "AQUINO's confinement of 2008";
    ASSERT_TRUE(sub.UserClickCell(row, 3));
    EXPECT_EQ(rt::Trim(DirectFilingOpens()), "08000211");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Maternity Data Entry" serves the Computed and Posted lists only.
TEST_F(EntryCommands, MaternityEntryOnTheInPatientListOpensNothing) {
    Find(kInPatient, "O'BRIEN");
    ASSERT_TRUE(Main().mnuMaternityEntry.UserClick());
    EXPECT_TRUE(desk.ModalShown().empty()) << desk.ModalShown().front();
}

// With no row selected Claim Form 1 opens without a patient, and the opening is logged with no admission.
TEST_F(EntryCommands, ClaimFormOneWithoutARowOpensEmptyAndLogsNoAdmission) {
    Find(kInPatient, "NOBODY BY THAT NAME");
    ASSERT_TRUE(Main().GetIDNUM().empty());
    ASSERT_TRUE(Main().mnuForm1.UserClick());
    auto& w = Window();
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtPatInfo(0).Text(), "");
    EXPECT_EQ(FormOneOpenings(), (std::vector<std::string>{""}));
}

// The patient search of Claim Form 1: a double-click on the empty row of a search that found nobody, and
// the window then closed, choose nothing: what the clerk typed and the hand-over stay.
TEST_F(EntryCommands, ASearchThatFindsNobodyChangesNothing) {
    auto& w = OpenFromMain("D'SOUZA");
    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
    ASSERT_TRUE(w.TextSearch.UserSetText("NOBODY BY THAT NAME"));
    desk.OnModal<lookup::frmSearch>("frmSearch", [](lookup::frmSearch& f) {
        ASSERT_EQ(f.grdAdmInfo.Rows(), 2);
        ASSERT_TRUE(f.grdAdmInfo.UserDblClickCell(1, 2));
        EXPECT_TRUE(f.IsLoaded()) << "nothing was chosen";
        f.grdAdmInfo.SetFocus();
        f.PressKey(ui::vbKeyReturn);
        EXPECT_TRUE(f.IsLoaded());
        f.UserClose();
    });
    ASSERT_TRUE(w.cmdSearch.UserClick());
    EXPECT_FALSE(ui::Forms::Get<lookup::frmSearch>().Chosen());
    EXPECT_EQ(w.txtPatInfo(0).Text(), kSaved);
    EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
    EXPECT_EQ(w.txtMemNumber.Text(), kSavedMember);
    EXPECT_EQ(app::Shared().Form1IdNum, kSaved);
    EXPECT_EQ(app::Shared().Form1Key, kSaved);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Direct Filing Report": the report window for report 59, by period only.
TEST_F(EntryCommands, DirectFilingReportOpensTheReportWindowByPeriodOnly) {
    desk.OnModal<reports::frmReportOthers>("frmReportOthers", [](reports::frmReportOthers& w) {
        EXPECT_EQ(w.ReportType, 59);
        EXPECT_EQ(w.Caption(), "DIRECT FILING REPORT");
        EXPECT_FALSE(w.fraType.Visible());
        EXPECT_FALSE(w.optOptIn.Visible());
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(Main().mnuDirectFiling.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace form1test
