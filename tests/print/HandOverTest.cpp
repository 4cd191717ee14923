// Every print hands the viewer only its own claim's values: claim A printed, then claim B, with the viewer
// closed in between and with one left open; B's page carries B's values and none of A's, and what an
// earlier opener gave the viewer (a variant, a doctors' position, a letter's option) does not reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/frmORList.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/Print.h"
#include "print/HandOver.h"
#include "print/MainWindowPrintFixture.h"
#include "print/frmView2.h"
#include "reports/frmReportCompany.h"
#include "transmittal/frmTransmittalList.h"
#include "support/ServerProgram.h"

namespace printtest {
namespace {

class HandOvers : public MainWindowPrints {
protected:
    // What an earlier opener leaves in the main viewer: the signature form's variant and doctors'
    // positions, a transmittal letter's option and signatory, Part V's totals.
    static void LeaveEarlierValues() {
        auto& v = ui::Forms::Get<print::frmView>();
        v.ReportType = 1;
        v.DocCount = "4";
        v.SurCount = "10";
        v.Anecount = "6";
        v.Sur2Count = "14";
        v.ReportOption = "2";
        v.Signatory = "EARLIER SIGNATORY";
        v.TotalPF = "12,500.00";
        v.Company = "EARLIER COMPANY";
    }
    // The earlier values are gone from this hand-over (the ones it sets itself aside).
    static void ExpectNoEarlierValues(const print::frmView& v) {
        EXPECT_NE(v.Signatory, "EARLIER SIGNATORY");
        EXPECT_NE(v.TotalPF, "12,500.00");
        EXPECT_NE(v.Company, "EARLIER COMPANY");
        EXPECT_EQ(v.ReportOption, "");
    }
    // Claim A's viewer left open (or the earlier values left in a closed one) before each B.
    void Before(bool leftOpen, const std::string& idNumA) {
        if (leftOpen) {
            LeaveSummaryOpen(Main(), idNumA);
            LeaveEarlierValues();
        } else {
            LeaveEarlierValues();
        }
    }
};

// The hand-overs on the embedded demo and on a database server holding it.
class HandOversRoad : public testsupport::OnBothBackends<HandOvers> {};

// Sections 3 and 4 of a computation window in the all-case-rate layout: a page per set of the claim's
// own doctors, its variant the layout's own, nothing of the claim before.
TEST_P(HandOversRoad, ComputationPartsThreeAndFourCarryTheirOwnClaim) {
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "claim A's viewer left open" : "viewer closed");
        texts.clear();
        std::vector<std::vector<std::string>> seen;
        for (int i = 0; i < 2; ++i)
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                seen.push_back({v.IdNum, std::to_string(v.ReportType), v.DocCount, v.SurCount, v.Anecount,
                                v.Sur2Count, v.TotalPF});
                ExpectNoEarlierValues(v);
                ASSERT_TRUE(v.Report) << v.LastFailure;
                texts.push_back(Pdf(*v.Report));
                v.Unload();
            });
        compute::common::Part34 a{"24000150", "24000150", "CASTRO, ELENA"};
        a.WhatReport = 73;
        Before(leftOpen, "24000150");
        compute::common::PrintPart34(a, compute::frmMedComputationACR::kGeneration);
        compute::common::Part34 b{"24000161", "24000161", "SORIANO-LIM, BEATRIZ"};
        b.WhatReport = 73;
        Before(leftOpen, "24000150");
        compute::common::PrintPart34(b, compute::frmMedComputationACR::kGeneration);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1][0], "24000161");
        EXPECT_EQ(seen[1][1], "0") << "the layout's own variant";
        EXPECT_EQ((std::vector<std::string>(seen[1].begin() + 2, seen[1].begin() + 6)),
                  (std::vector<std::string>{"1", "2", "3", ""}))
            << "the first page of B's own doctors";
        ASSERT_EQ(texts.size(), 2u);
        for (const char* b : {"24000161", "SORIANO-LIM", "O'NEIL-PEÑA"})
            EXPECT_TRUE(Has(texts[1], b)) << b << "\n" << texts[1];
        for (const char* a : {"24000150", "CASTRO", "DELA CRUZ"})
            EXPECT_FALSE(Has(texts[1], a)) << a << " of the claim printed before\n" << texts[1];
    }
}

// Sections 3 and 4 in the layout chosen by default: no variant left by an earlier print is taken.
TEST_P(HandOversRoad, ComputationPartsThreeAndFourTakeNoEarlierVariant) {
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "claim A's viewer left open" : "viewer closed");
        Before(leftOpen, "24000150");
        int16_t variant = -1;
        std::string idNum;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            variant = v.ReportType;
            idNum = v.IdNum;
            EXPECT_EQ(v.Sur2Count, "");
            ExpectNoEarlierValues(v);
            v.Unload();
        });
        compute::common::PrintPart34({"24000161", "24000161", "SORIANO-LIM, BEATRIZ"},
                                     compute::frmMedComputationACR::kGeneration);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(variant, 0);
        EXPECT_EQ(idNum, "24000161");
    }
}

// The transmittal letter of member type A, then of member type B: B's letter names B's members and date,
// and prints every claim of the day (no option an earlier letter chose).
TEST_P(HandOversRoad, TransmittalLetterCarriesItsOwnMemberTypeAndDate) {
    struct Letter {
        const char* type;
        const char* date;
    } letters[] = {{"1", "10/20/2023"}, {"2", "11/15/2023"}};
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "a viewer left open" : "viewer closed");
        texts.clear();
        std::vector<std::string> typeNames, dates;
        for (const auto& l : letters) {
            Before(leftOpen, "24000150");
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                typeNames.push_back(v.MedicType);
                dates.push_back(v.DateSigned);
                ExpectNoEarlierValues(v);
                ASSERT_TRUE(v.Report) << v.LastFailure;
                texts.push_back(Pdf(*v.Report));
                v.Unload();
            });
            auto& w = ui::Forms::Get<transmittal::frmTransmittalList>();
            w.Load();
            w.MedType = l.type;
            w.TransDate = l.date;
            w.cmdPrint.UserClick();
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            w.Unload();
        }
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(dates, (std::vector<std::string>{"10/20/2023", "11/15/2023"}));
        ASSERT_NE(typeNames[0], typeNames[1]);
        EXPECT_TRUE(Has(texts[1], typeNames[1])) << typeNames[1] << "\n" << texts[1];
        EXPECT_FALSE(Has(texts[1], typeNames[0])) << typeNames[0] << "\n" << texts[1];
    }
}

// A report window's company report for company A, then for company B: the company goes with the
// window's own hand-over (a value given before the viewer is prepared would be cleared with the rest).
TEST_P(HandOversRoad, ReportWindowHandsItsOwnCompany) {
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "a viewer left open" : "viewer closed");
        auto& w = ui::Forms::Get<reports::frmReportCompany>();
        w.ReportType = 2;
        w.Load();
        w.period.dpStart.Value(rt::DateTime::FromParts(2024, 3, 1));
        w.period.dpEnd.Value(rt::DateTime::FromParts(2024, 3, 31));
        w.cmdLoad.UserClick();
        w.chkAll.UserClick();
        ASSERT_GE(w.cboCompany.ListCount(), 1);
        w.cboPrepared.UserSelect(0);
        // A: the demo's company of the period; B: one patient's own account, which names no company.
        std::vector<std::string> shown, accounts;
        for (bool personal : {false, true}) {
            Before(leftOpen, "24000150");
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                shown.push_back(v.Company);
                accounts.push_back(v.CompanyID);
                EXPECT_EQ(v.WhatReport, 22);
                EXPECT_EQ(v.ReportType, 0);
                EXPECT_EQ(v.Sur2Count, "");
                ExpectNoEarlierValues(v);
                v.Unload();
            });
            if (personal) {
                w.chkPersonal.UserClick();
                w.txtHospNum.Text("000101");
            } else {
                w.cboCompany.UserSelect(0);
            }
            w.buttons.cmdGenerate.UserClick();
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        }
        const auto [companyA, accountA] = reports::frmReportCompany::SplitCompany(w.cboCompany.List(0));
        ASSERT_FALSE(companyA.empty());
        EXPECT_EQ(shown, (std::vector<std::string>{companyA, ""}));
        EXPECT_EQ(accounts, (std::vector<std::string>{accountA, "000101"}));
        w.Unload();
    }
}

// One official receipt's summary, then another's: B's page carries B's receipt, none of A's, and none of
// the petty-cash voucher the second viewer printed before.
TEST_P(HandOversRoad, OfficialReceiptSummaryCarriesItsOwnReceipt) {
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "receipt A's summary left open" : "viewer closed");
        texts.clear();
        std::vector<std::string> receipts;
        for (const char* receipt : {"OR-884512", "OR-300871"}) {
            auto& earlier = ui::Forms::Get<print::frmView2>();
            earlier.Voucher.Patient = "EARLIER VOUCHER";
            earlier.ReportType = 2;
            if (leftOpen && receipts.size() == 1) {
                // A's summary still showing: the next opener closes it before its own.
                auto& v = print::HandOver<print::frmView2>();
                v.WhatReport = 15;
                v.ORNumber = "OR-884512";
                v.Show(ui::vbModeless);
                ASSERT_TRUE(v.IsLoaded()) << v.LastFailure;
                v.Voucher.Patient = "EARLIER VOUCHER";
            }
            desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& v) {
                receipts.push_back(v.ORNumber);
                EXPECT_EQ(v.Voucher.Patient, "");
                EXPECT_EQ(v.ReportType, 0);
                ASSERT_TRUE(v.Report) << v.LastFailure;
                texts.push_back(Pdf(*v.Report));
                v.Unload();
            });
            auto& w = ui::Forms::Get<accounts::frmOREntry>();
            w.ReportType = 1;
            w.Load();
            w.txtORNumber.Text(receipt);
            w.cmdOptions0.UserClick();
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        }
        EXPECT_EQ(receipts, (std::vector<std::string>{"OR-884512", "OR-300871"}));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(Has(texts[1], "OR-300871")) << texts[1];
        EXPECT_FALSE(Has(texts[1], "OR-884512")) << texts[1];
        EXPECT_FALSE(Has(texts[1], "EARLIER VOUCHER")) << texts[1];
    }
}

// A direct filer's ledger covers its own confinement: the discharge on its claim record closes the period
// (not today, as if it were still confined).
TEST_P(HandOversRoad, DirectFilersLedgerEndsAtItsOwnDischarge) {
    auto& f = Main();
    auto& view = ui::Forms::Get<print::frmView>();
    LeaveEarlierValues();
    view.EndDate = "01/31/2030";
    f.ssTabMed.Tab(4);
    FillGrid(f.flexMSHList(4), 5, {{"ABAD, CRISPIN SANTOS", "", "", "", "24000001D"}});
    f.mnuChemoLedger.Click();
    ASSERT_TRUE(view.IsLoaded()) << view.LastFailure;
    EXPECT_EQ(view.IdNum, "24000001D");
    EXPECT_EQ(view.StartDate, "01/03/2024");
    EXPECT_EQ(view.EndDate, "01/06/2024");
    ExpectNoEarlierValues(view);
    view.Unload();
}

INSTANTIATE_TEST_SUITE_P(Backends, HandOversRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace printtest
