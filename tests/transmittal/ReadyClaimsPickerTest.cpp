// The picker of claims ready for a transmittal, opened from the transmittal window: the list of the
// window's category, the claims already listed there marked, claims handed over and taken back by a click,
// and Close having the transmittal window record the chosen claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "support/QueryPlan.h"
#include "support/WindowFixture.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalReport.h"

namespace {

using transmittal::frmForTransmittal;
using transmittal::frmTransmittalReport;

class ReadyClaims : public testsupport::WindowFixture<frmTransmittalReport> {
protected:
    frmTransmittalReport& Open(int memberType) {
        frmTransmittalReport& w = Window();
        w.Load();
        w.cmbType.ListIndex(memberType - 1);
        return w;
    }
    // Opens the picker from the transmittal window's button and runs `act` in it.
    void Pick(frmTransmittalReport& w, std::function<void(frmForTransmittal&)> act) {
        desk.OnModal("frmForTransmittal", [act](ui::Form& f) { act(dynamic_cast<frmForTransmittal&>(f)); });
        w.cmdForTransmittal.Enabled(true);
        w.cmdForTransmittal_Click();
    }
    static std::vector<std::string> Column(const ui::ListGrid& g, int col) {
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 1).empty()) v.push_back(g.TextMatrix(r, col));
        return v;
    }
    static int RowOf(const frmForTransmittal& p, const std::string& id) {
        for (int r = 1; r < p.grdForTransmittal.Rows(); ++r)
            if (p.grdForTransmittal.TextMatrix(r, 1) == id) return r;
        return 0;
    }
    static void Click(frmForTransmittal& p, const std::string& id) {
        p.grdForTransmittal.Row(RowOf(p, id));
        p.grdForTransmittal_Click();
    }
};

TEST_F(ReadyClaims, ListsTheCategorysReadyClaimsUnselected) {
    frmTransmittalReport& w = Open(1);
    Pick(w, [&](frmForTransmittal& p) {
        EXPECT_EQ(p.MemberType, "1");
        EXPECT_EQ(p.lblMemberType.Caption(), "SSS");
        const ui::ListGrid& g = p.grdForTransmittal;
        EXPECT_EQ(g.Cols(), 6);
        EXPECT_EQ(g.ColWidth(5), 0);
        const auto ids = Column(g, 1);
        EXPECT_NE(std::find(ids.begin(), ids.end(), "11000234"), ids.end());
        EXPECT_EQ(std::find(ids.begin(), ids.end(), "23004410"), ids.end()); // transmitted already
        EXPECT_EQ(std::find(ids.begin(), ids.end(), "24000070"), ids.end()); // another member type
        EXPECT_EQ(g.TextMatrix(RowOf(p, "11000234"), 3), "03/03/2011 - 03/07/2011");
        for (const std::string& s : Column(g, 5))
            EXPECT_EQ(s, "0");
        EXPECT_FALSE(p.cmdSearchNew.Visible());
        p.cmdExit_Click();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A click hands the claim to the transmittal window; a second click takes it back off that list.
TEST_F(ReadyClaims, AClickHandsTheClaimOverAndASecondTakesItBack) {
    frmTransmittalReport& w = Open(1);
    Pick(w, [&](frmForTransmittal& p) {
        Click(p, "24000061");
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(RowOf(p, "24000061"), 5), "1");
        Click(p, "11000234");
        EXPECT_EQ(Column(w.flexMSHEntry, 1), (std::vector<std::string>{"24000061", "11000234"}));
        Click(p, "24000061");
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(RowOf(p, "24000061"), 5), "0");
        EXPECT_EQ(Column(w.flexMSHEntry, 1), (std::vector<std::string>{"11000234"}));
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 0), "1");
        p.Unload();
    });
}

// Taken back after the transmittal window's list lost the claim, nothing is removed there: least of all
// its heading.
TEST_F(ReadyClaims, TakingBackAClaimNoLongerListedLeavesTheListAlone) {
    frmTransmittalReport& w = Open(1);
    Pick(w, [&](frmForTransmittal& p) {
        Click(p, "11000234");
        w.ClearGrid();
        Click(p, "11000234");
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(RowOf(p, "11000234"), 5), "0");
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(0, 1), "Adm. # ");
        EXPECT_EQ(w.flexMSHEntry.Rows(), 2);
        p.Unload();
    });
}

TEST_F(ReadyClaims, AClaimAlreadyListedIsMarkedAndNotTakenTwice) {
    frmTransmittalReport& w = Open(1);
    w.txtAdmNum.Text("11000234");
    w.AddForTransmittal();
    Pick(w, [&](frmForTransmittal& p) {
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(RowOf(p, "11000234"), 5), "2");
        desk.ExpectMsgBox("Patient already selected!");
        Click(p, "11000234");
        // The last-name search marks its answer the same way.
        p.txtSearch.Text("SAL");
        p.cmdSearch_Click();
        EXPECT_EQ(Column(p.grdForTransmittal, 1), (std::vector<std::string>{"11000234"}));
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(1, 5), "2");
        p.Unload();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Column(w.flexMSHEntry, 1), (std::vector<std::string>{"11000234"}));
}

struct PickerRefusalCase {
    const char* name;
    const char* seed;
    int view; // the transmittal window's view, -1 as opened
    const char* message;
};

class PickerRefusal : public ReadyClaims, public ::testing::WithParamInterface<PickerRefusalCase> {};

TEST_P(PickerRefusal, LeavesTheClaimUnselected) {
    const PickerRefusalCase& c = GetParam();
    if (*c.seed) Seed(c.seed);
    frmTransmittalReport& w = Open(1);
    if (c.view >= 0) w.optAll(c.view).Value(true);
    Pick(w, [&](frmForTransmittal& p) {
        if (*c.message) desk.ExpectMsgBox(c.message);
        Click(p, "11000234");
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(RowOf(p, "11000234"), 5), "0");
        p.Unload();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Column(w.flexMSHEntry, 1).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PickerRefusal,
    ::testing::Values(PickerRefusalCase{"OutPatientView", "", 2, "You have selected an inpatient!"},
                      PickerRefusalCase{"NoMemberNumber",
                                        "UPDATE tbMedPatient SET MemberNumber = '' WHERE IDNum = '11000234'",
                                        -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Close, or the close box, has the transmittal window record the chosen claims in its work table, and
// leaves the case-rate mode off.
TEST_F(ReadyClaims, ClosingRecordsTheChosenClaims) {
    for (bool closeBox : {false, true}) {
        Seed("DELETE FROM Medic_DumpTransmittal WHERE IDNum = '11000234'");
        frmTransmittalReport& w = Open(1);
        transmittal::Flags().TransmittalCaseRateMode = false;
        Pick(w, [&](frmForTransmittal& p) {
            Click(p, "11000234");
            if (closeBox)
                p.Close();
            else
                p.cmdExit_Click();
        });
        EXPECT_FALSE(ui::Forms::Get<frmForTransmittal>().IsLoaded());
        EXPECT_EQ(Scalar("SELECT PatientName + '/' + MemberType FROM Medic_DumpTransmittal WHERE IDNum = "
                         "'11000234'"),
                  "SALAZAR, DANILO GUEVARRA/1")
            << (closeBox ? "close box" : "Close");
        EXPECT_FALSE(transmittal::Flags().TransmittalCaseRateMode);
        desk.ExpectMsgBox("Are sure to close Transmittal Report windows?", ui::vbYes, std::string("MESSAGE"));
        w.Unload();
    }
}

// A claim picked and then a search, by name or by a period that no longer lists it: it stays picked (marked
// where listed) and Close hands it over to the work table, so it is on the transmittal when read again.
TEST_F(ReadyClaims, AClaimPickedBeforeASearchIsHandedOverOnClose) {
    const struct {
        const char* name;
        std::function<void(frmForTransmittal&)> search;
        bool stillListed;
    } cases[] = {
        {"name", [](frmForTransmittal& p) {
             p.txtSearch.Text("SALAZAR");
             p.cmdSearch_Click();
         }, true},
        {"period", [](frmForTransmittal& p) {
             p.cmbSearch.ListIndex(2);
             p.dtpStartDate.Value(rt::DateTime::FromParts(2024, 1, 1));
             p.cmdSearchNew_Click();
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM Medic_DumpTransmittal WHERE IDNum = '11000234'");
        frmTransmittalReport& w = Open(1);
        Pick(w, [&](frmForTransmittal& p) {
            Click(p, "11000234");
            c.search(p);
            const int row = RowOf(p, "11000234");
            EXPECT_EQ(row > 0, c.stillListed);
            if (row > 0) EXPECT_EQ(p.grdForTransmittal.TextMatrix(row, 5), "1");
            p.cmdExit_Click();
        });
        EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '11000234'"), "1");
        // Picked again in a new opening: neither refused nor taken twice.
        Pick(w, [&](frmForTransmittal& p) {
            EXPECT_EQ(p.grdForTransmittal.TextMatrix(RowOf(p, "11000234"), 5), "2");
            p.cmdExit_Click();
        });
        EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '11000234'"), "1");
        desk.ExpectMsgBox("Are sure to close Transmittal Report windows?", ui::vbYes, std::string("MESSAGE"));
        w.Unload();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(ReadyClaims, RefiledClaimsStayOnTheListOnly) {
    frmTransmittalReport& w = Open(2);
    w.chkRefiled.Value(ui::vbChecked);
    Pick(w, [&](frmForTransmittal& p) {
        EXPECT_TRUE(p.Refiled);
        EXPECT_EQ(Column(p.grdForTransmittal, 1), (std::vector<std::string>{"23004502"}));
        Click(p, "23004502");
        p.cmdExit_Click();
    });
    EXPECT_EQ(Column(w.flexMSHEntry, 1), (std::vector<std::string>{"23004502"}));
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '23004502'"), "0");
}

TEST_F(ReadyClaims, ThePeriodSearchChecksItsDates) {
    frmTransmittalReport& w = Open(1);
    Pick(w, [&](frmForTransmittal& p) {
        p.cmbSearch.ListIndex(2);
        EXPECT_TRUE(p.cmdSearchNew.Visible());
        EXPECT_FALSE(p.txtSearch.Visible());
        const rt::DateTime today = p.dtpEndDate.Value();
        p.dtpEndDate.Value(today.AddDays(1));
        desk.ExpectMsgBox("Invalid Date! End period must be higher or equal the start period.", ui::vbOK,
                          std::string("NOTIFICATION"), ui::vbCritical);
        p.cmdSearchNew_Click();
        EXPECT_EQ(p.dtpEndDate.Value(), today);
        p.dtpStartDate.Value(rt::DateTime::FromParts(2024, 1, 1));
        p.cmdSearchNew_Click();
        const auto ids = Column(p.grdForTransmittal, 1);
        EXPECT_NE(std::find(ids.begin(), ids.end(), "24000061"), ids.end());
        EXPECT_EQ(std::find(ids.begin(), ids.end(), "11000234"), ids.end()); // discharged in 2011
        p.Unload();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The list is in the patients' name order without regard to case, as the server orders it: "de la Cruz"
// comes before "DIAZ" (a byte order would put every capital first).
TEST_F(ReadyClaims, ThePeriodListIsInNameOrderWithoutRegardToCase) {
    Seed("UPDATE tbMedPatient SET LastName = 'de la Cruz' WHERE IDNum = '11000234'");
    Seed("UPDATE tbMedPatient SET LastName = 'DIAZ' WHERE IDNum = '24000061'");
    frmTransmittalReport& w = Open(1);
    Pick(w, [&](frmForTransmittal& p) {
        p.cmbSearch.ListIndex(2);
        p.dtpStartDate.Value(rt::DateTime::FromParts(2000, 1, 1));
        p.cmdSearchNew_Click();
        const int cruz = RowOf(p, "11000234"), diaz = RowOf(p, "24000061");
        ASSERT_GT(cruz, 0);
        ASSERT_GT(diaz, 0);
        EXPECT_LT(cruz, diaz);
        EXPECT_EQ(p.grdForTransmittal.TextMatrix(cruz, 2).rfind("de la Cruz, ", 0), 0u);
        p.Unload();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A period of any length is read from the untransmitted claims' own index, searched by the discharge days,
// and from that index alone, each claim's computation from its index alone: not every untransmitted claim's
// row of the history, one by one, nor each listed claim's computation row.
TEST_F(ReadyClaims, ThePeriodSearchReadsTheUntransmittedClaimsIndexAlone) {
    frmTransmittalReport& w = Open(1);
    Pick(w, [&](frmForTransmittal& p) {
        p.cmbSearch.ListIndex(2);
        p.dtpStartDate.Value(rt::DateTime::FromParts(1990, 1, 1));
        testsupport::StatementRecorder rec(*conn);
        p.cmdSearchNew_Click();
        int readsClaims = 0;
        for (const auto& sql : rec.statements())
            for (const auto& step : testsupport::QueryPlan(rec.handle(), sql)) {
                // "SEARCH MP USING ...", "SCAN MP": the table the step reads, by its name in the statement.
                std::istringstream words(step.detail);
                std::string verb, name;
                words >> verb >> name;
                if (verb != "SEARCH" && verb != "SCAN") continue;
                const std::string table = testsupport::TableOf(sql, name);
                if (table == "tbmedactual")
                    EXPECT_NE(step.detail.find("COVERING INDEX ix_tbMedActual_PackageID (IDNum=?)"), std::string::npos)
                        << step.detail << "\n  in " << sql;
                if (table != "tbmedpatient") continue;
                ++readsClaims;
                EXPECT_NE(step.detail.find("COVERING INDEX ix_tbMedPatient_Untransmitted (TransDate=? AND DcrDate>?"),
                          std::string::npos)
                    << step.detail << "\n  in " << sql;
            }
        EXPECT_EQ(readsClaims, 1);
        p.Unload();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
