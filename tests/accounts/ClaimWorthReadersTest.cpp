// What a claim is worth is one figure for every reader: the payment list, the single and the batch payment
// windows and the entry window's charges grid (reached from the main window), Claim Form 2, its Parts III and IV, the eClaims file, and the
// reports that list it as transmitted, denied and returned. The hospital's share is the computation's where a
// computation holds the claim, otherwise the hospital claim the entry saved; each case states its figure by
// hand, for a claim in every state, and each reader is compared with it, not with another reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PaymentRoad.h"
#include "claims/MoneyText.h"
#include "app/Components.h"
#include "app/Queries.h"
#include "app/QueriesPayment.h"
#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmDirect.h"
#include "platform/report/Report.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2.h"
#include "print/Form2Parameters.h"
#include "print/frmView.h"
#include "reports/DefinitionParameters.h"
#include "suite/ClaimObject.h"
#include "transmittal/EClaimsDocument.h"

namespace {

using accounts::frmPayment;
using accounts::frmPaymentBatchEntry;
using accounts::frmPaymentList;

using claimstest::M;
std::string Shown(rt::Money m) {
    return " " + rt::Format(m, "#########0.00");
}
// An amount as a document writes it ("9,430.75", "9430.75"); none for a text that is none.
std::optional<rt::Money> AmountIn(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ',') t += c;
    t = rt::Trim(t);
    if (t.empty() || !rt::IsNumeric(t)) return std::nullopt;
    return rt::CCur(t);
}
// The value of the first attribute `name` in `xml` after `from` ("" when there is none).
std::string AttributeAfter(const std::string& xml, const std::string& from, const std::string& name) {
    const std::size_t start = xml.find(from);
    if (start == std::string::npos) return "";
    const std::size_t at = xml.find(name + "=", start);
    if (at == std::string::npos || at + name.size() + 1 >= xml.size()) return "";
    const char quote = xml[at + name.size() + 1];
    const std::size_t value = at + name.size() + 2;
    return xml.substr(value, xml.find(quote, value) - value);
}

// A claim in one of its states and what its hospital share is by hand.
struct ClaimState {
    const char* label;
    const char* id;
    const char* seed; // what brings the demo's claim into the state (nullptr: as the demo holds it)
    const char* hospital;
};

const ClaimState kStates[] = {
    {"entered, never computed", "24000098", nullptr, "16560"},
    {"entered; the entry's save started a computation row that names no clerk", "24000180",
     "INSERT INTO tbMedActual (IDNum, HospNum) SELECT IDNum, HospNum FROM tbMedPatient WHERE IDNum = '24000180'",
     "15540"},
    {"computed, never entered", "26000871", nullptr, "10500"},
    {"computed, then entered with other charges", "24000704",
     "UPDATE tbMedClaim SET HospitalClaimRoomBoard = 9000, HospitalClaimDrug = 4540, HospitalClaimOthers = 2000, "
     "HospitalClaimOR = 0 WHERE IDNum = '24000704'",
     "6200"},
    {"a direct filer", "24000777D",
     "UPDATE tbMedClaim SET HospitalClaimRoomBoard = 1500, HospitalClaimDrug = 500, HospitalClaimOthers = 0, "
     "HospitalClaimOR = 0 WHERE IDNum = '24000777D'",
     "2000"},
};

class ClaimWorthReaders : public accountstest::PaymentRoad {
protected:
    void SetUp() override {
        PaymentRoad::SetUp();
        printtest::CaptureForm2(form_);
    }
    void TearDown() override {
        printtest::ReleaseForm2();
        PaymentRoad::TearDown();
    }

    // Claim Form 2's benefit of the hospital (Part III's total), standard layout, as the main window prints it.
    std::optional<rt::Money> ClaimForm2Benefit(const std::string& id) {
        form_.clear();
        printtest::PrintStandardForm2(desk, id);
        auto it = form_.find(46);
        return it == form_.end() ? std::nullopt : AmountIn(it->second);
    }

    // The charges grid of the entry window "Medicare Data Entry" opens on the Posted list's claim (a direct
    // filer's from the direct filers' list): rows a. to e. and TOTAL by Actual Charges, Hospital Claim and
    // Patient Claim; empty when no window opened. The window is closed without saving.
    std::vector<std::vector<rt::Money>> EntryCharges(const std::string& id) {
        std::vector<std::vector<rt::Money>> grid;
        const auto read = [&](ui::Form& w, ui::EditGrid& g) {
            for (int r = 1; r <= 6; ++r) {
                std::vector<rt::Money> row;
                for (int c = 1; c <= 3; ++c)
                    row.push_back(AmountIn(g.TextMatrix(r, c)).value_or(rt::Money()));
                grid.push_back(row);
            }
            desk.answer = [](const std::string& text) -> std::optional<int> {
                if (text == "Are you sure to close this form?" || text == "Are you sure to exit?") return ui::vbYes;
                return std::nullopt;
            };
            if (w.IsLoaded()) w.Unload();
            desk.answer = nullptr;
        };
        // Where claims are entered from the admission lists, the direct filers' list opens the direct filer's
        // own window.
        const bool direct = id.back() == 'D';
        if (direct && app::profile::EntersClaimsFromAdmissionLists())
            desk.OnModal<entry::frmDirect>("frmDirect", [&](entry::frmDirect& w) { read(w, w.geCharges); });
        else
            desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) { read(w, w.geCharges); });
        SelectPosted(id, direct ? 2 : 0);
        EXPECT_TRUE(Main().mnuMedicareDataEntry.UserClick());
        return grid;
    }

    // The eClaims file of the claim's transmittal (the claim alone on it): the hospital's benefit it sends.
    std::optional<rt::Money> FileBenefit() {
        auto doc = transmittal::BuildClaimsXML(*conn, {"T-WORTH", "12/01/2026", "T"}, "https://files.example/soa");
        EXPECT_EQ(doc.claims, 1);
        const std::string xml = doc.xml->Text();
        // The consumption names the benefit under HCIFEES where it is not enough, else under BENEFITS.
        std::string benefit = AttributeAfter(xml, "<HCIFEES", "pPhilhealthBenefit");
        if (benefit.empty()) benefit = AttributeAfter(xml, "<BENEFITS", "pTotalHCIFees");
        return AmountIn(benefit);
    }

    // The columns of the claim's row of a report definition run over the whole history (the claim's own
    // for a per-claim one); empty when the claim is not listed.
    std::map<std::string, rt::Money> ReportRow(const std::string& file, const std::string& id) {
        report::Application application(conn.get());
        auto r = application.OpenReport(std::filesystem::path(MEDICARE_SOURCE_DIR) / "Reports" / file);
        for (const auto& d : r->Def().params)
            if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(reportstest::WholeHistoryValue(d, id));
        std::map<std::string, rt::Money> row;
        for (auto rs = conn->Open(r->QueryText()); !rs.IsEOF(); rs.MoveNext()) {
            if (rt::Trim(rs.Fields("IDNum").Text()) != id) continue;
            for (int i = 0; i < rs.FieldCount(); ++i)
                if (!rs.Fields(i).IsNull() && rs.Fields(i).IsNumber()) row[rt::UCase(rs.FieldName(i))] = rs.Fields(i).ToMoney();
            break;
        }
        return row;
    }

    // A text column of the claim's row of a report definition over the whole history ("" when not listed).
    std::string ReportText(const std::string& file, const std::string& id, const std::string& column) {
        report::Application application(conn.get());
        auto r = application.OpenReport(std::filesystem::path(MEDICARE_SOURCE_DIR) / "Reports" / file);
        for (const auto& d : r->Def().params)
            if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(reportstest::WholeHistoryValue(d, id));
        for (auto rs = conn->Open(r->QueryText()); !rs.IsEOF(); rs.MoveNext())
            if (rt::Trim(rs.Fields("IDNum").Text()) == id) return rt::Trim(rs.Fields(column).Text());
        return "";
    }
    // Whether the main window's Computed list (every claim, in- and out-patient) holds the claim.
    bool OnTheComputedList(const std::string& id) {
        auto& m = Main();
        m.ssTabMed.Tab(3);
        m.LoadLists(3);
        auto& g = m.flexMSHList(3);
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (rt::Trim(g.TextMatrix(r, c)) == id) return true;
        return false;
    }

    // The Payment List's claim and the single payment window's "Total Hospital Claim" ("New" on the list),
    // as the captions show them; the window is closed without saving.
    struct PaymentCaptions {
        std::string list, window;
    };
    PaymentCaptions PaymentListAndWindow(const std::string& id) {
        PaymentCaptions shown;
        PaymentList(id, [&](frmPaymentList& list) {
            shown.list = list.lblDetails(0).Caption();
            desk.OnModal<frmPayment>("frmPayment", [&](frmPayment& p) {
                shown.window = p.lblPayment(0).Caption();
                p.cmdCancel.UserClick();
            });
            ASSERT_TRUE(list.cmdNew.UserClick());
        });
        EXPECT_FALSE(shown.window.empty()) << "the payment window was not opened";
        return shown;
    }

    std::map<int, std::string> form_;
};

TEST_F(ClaimWorthReaders, EveryReaderTakesTheOneFigureForAClaimInEachState) {
    for (const ClaimState& k : kStates) {
        SCOPED_TRACE(std::string(k.label) + " (" + k.id + ")");
        const std::string id = k.id;
        if (k.seed) Seed(k.seed);
        // The claim alone on a transmittal, as it is when the insurer pays, denies or returns it.
        Seed("UPDATE tbMedPatient SET TransmittalNum = 'T-WORTH', TransDate = '2026-12-01 00:00:00', "
             "TagTransmittal = 1 WHERE IDNum = '" + id + "'");
        const rt::Money hospital = M(k.hospital);
        const rt::Money doctors = M(("0" + Scalar("SELECT sum(MedicarePF) FROM tbMedDoctors WHERE IDNum = '" + id +
                                              "'")).c_str());
        const rt::Money claimed = hospital + doctors;

        // The rule as the engine reads it, and by category as a payment allocates it.
        const claims::ClaimMoney m = app::ReadClaimMoney(id);
        EXPECT_EQ(m.HospitalShare, hospital) << "the engine";
        rt::Money byCategory;
        for (rt::Money share : app::ReadClaimHospitalShares(id)) byCategory += share;
        EXPECT_EQ(byCategory, hospital) << "the shares a payment allocates";

        // The payment list, the single payment window and the batch window, from the main window. A direct
        // filer's benefit is paid to the member: no payment is posted for it.
        const bool payable = id.back() != 'D';
        if (payable) {
            const PaymentCaptions shown = PaymentListAndWindow(id);
            EXPECT_EQ(shown.list, Shown(claimed)) << "the payment list";
            EXPECT_EQ(shown.window, Shown(hospital)) << "the payment window";
        }
        if (payable) BatchPayment([&](frmPaymentBatchEntry& w) {
            desk.ExpectMsgBox("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to "
                              "continue?",
                              ui::vbYes, "Message");
            TypeInto(w, w.txtPayment, "OR-900303", true);
            TypeInto(w, w.txtSearch, id, true);
            ASSERT_FALSE(w.lblPatInfo(0).Caption().empty()) << "the batch window did not find the claim";
            EXPECT_EQ(w.lblPayment(0).Caption(), Shown(hospital)) << "the batch window";
            EXPECT_EQ(rt::AmountOrZero(w.lblPayment(3).Caption()), claimed.ToDouble()) << "the batch window";
        });

        // What is printed and sent.
        EXPECT_EQ(ClaimForm2Benefit(id), hospital) << "Claim Form 2";
        // The entry window shows the charges Claim Form 2 prints, row by row (a. to e.: actual charges at
        // 30 to 34, the hospital's claim at 35 to 39), and the hospital's total it claims.
        const auto printed = [&](int field) { return AmountIn(form_[field]).value_or(rt::Money()); };
        const auto grid = EntryCharges(id);
        ASSERT_EQ(grid.size(), 6u) << "the entry window did not open";
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(grid[r][0], printed(30 + r)) << "entry window, actual charges, row " << r + 1;
            EXPECT_EQ(grid[r][1], printed(35 + r)) << "entry window, hospital claim, row " << r + 1;
        }
        EXPECT_EQ(grid[5][1], hospital) << "entry window, hospital claim TOTAL";
        EXPECT_EQ(FileBenefit(), hospital) << "the eClaims file";
        const auto parts = ReportRow(id.back() == 'D' ? "Part3And4ACR_Direct.rpt" : "Part3And4ACR.rpt", id);
        ASSERT_TRUE(parts.count("HOSPITALBENEFIT")) << "Parts III and IV";
        EXPECT_EQ(parts.at("HOSPITALBENEFIT"), hospital) << "Parts III and IV";

        // The reports that follow the claim: transmitted and unpaid, then denied, then returned.
        const auto expectListed = [&](const char* file, const char* column, rt::Money figure) {
            const auto row = ReportRow(file, id);
            ASSERT_TRUE(row.count(column)) << file << " does not list the claim";
            EXPECT_EQ(row.at(column), figure) << file << " " << column;
        };
        expectListed("AgingReport.rpt", "BALANCE", claimed);
        expectListed("PHICOutStandingBalance.rpt", "HOSPITALCLAIM", hospital);
        expectListed("PHICOutStandingBalance.rpt", "BALANCE", claimed);
        expectListed("rptClaimStatus.rpt", "CLAIM", claimed);
        Seed("UPDATE tbMedPatient SET PaymentDenied = 1, DateDenied = '2026-12-10 00:00:00', ReasonDenied = 'LATE' "
             "WHERE IDNum = '" + id + "'");
        expectListed("PaymentDenied.rpt", "HOSPITALCLAIM", hospital);
        expectListed("rptClaimStatus.rpt", "CLAIM", claimed);
        Seed("UPDATE tbMedPatient SET PaymentDenied = 0, istagrth = 1, RTHDate = '2026-12-11 00:00:00' WHERE IDNum = '" +
             id + "'");
        expectListed("rptRTH.rpt", "HOSPITALCLAIM", hospital);
        expectListed("rptClaimStatus.rpt", "CLAIM", claimed);

        // Paid what the form claimed (net and tax): fully paid, nothing over-paid, nothing to refund.
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('" + id +
             "', 99, 'OR-WORTH', '2026-12-15 00:00:00', " + rt::PlainNumber(claimed - M("100")) + ", 100)");
        const claims::ClaimMoney paid = app::ReadClaimMoney(id);
        EXPECT_EQ(claims::StatusOf(paid), claims::PaymentStatus::FullyPaid);
        EXPECT_EQ(claims::Refundable(paid), rt::Money());
        Seed("DELETE FROM tbMedPayment WHERE ORNumber = 'OR-WORTH'");
        Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0, istagrth = 0 "
             "WHERE IDNum = '" + id + "'");
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "COMPUTED" in the status of claims, the unprinted claims and the daily discharges is what puts a claim on
// the Computed list: a clerk's computation. The row an entry's save starts (no clerk) leaves the claim for
// computation, on every report and off the list; the clerk's save puts it on both.
TEST_F(ClaimWorthReaders, ComputedIsAClerksComputationOnTheReportsAsOnTheComputedList) {
    struct Case {
        const char* label;
        const char* seed;
        const char* status, *unprinted;
        bool listed;
    };
    const Case cases[] = {
        {"entered, never computed", nullptr, "FOR COMPUTATION", "NOT COMPUTED", false},
        {"the entry's save started a computation row",
         "INSERT INTO tbMedActual (IDNum, HospNum) SELECT IDNum, HospNum FROM tbMedPatient WHERE IDNum = '24000180'",
         "FOR COMPUTATION", "NOT COMPUTED", false},
        {"a clerk computed it", "UPDATE tbMedActual SET UserID = 'CLERK', ActualRoomBoard = 15540, MedRoomBoard = 0, "
                                "MedDrug = 0, MedOthers = 0, MedOR = 0 WHERE IDNum = '24000180'; "
                                "INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES ('24000180', "
                                "'CLERK', 'COMPUTED', '2026-12-17 08:00:00')",
         "COMPUTED", "COMPUTED", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.seed) Seed(c.seed);
        EXPECT_EQ(ReportText("rptClaimStatus.rpt", "24000180", "Status"), c.status);
        EXPECT_EQ(ReportText("UnPrintedClaims.rpt", "24000180", "Computed"), c.unprinted);
        EXPECT_EQ(OnTheComputedList("24000180"), c.listed);
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A package claim in the single payment window, at the hospitals that claim a package as one amount (RUJ,
// YQB, TOLVA) and at the demo. 13000506 (New rules) holds the PNEUMONIA PACKAGE (505): hospital 10,500.00,
// D001 4,500.00. Its "Total Hospital Claim" is the package as the claim holds it, the Payment List's claim,
// at those hospitals, and the hospital's share elsewhere; the same for a claim saved when the package code
// was kept as the first case rate, and after the package file's amount changed since the claim was computed.
// An all-case-rate claim, whose case rate is no package of the file, shows the hospital's share everywhere.
TEST_F(ClaimWorthReaders, APackageClaimsTotalInThePaymentWindowIsTheClaimsOwn) {
    Seed("UPDATE tbMedPatient SET TransmittalNum = 'T-WORTH', TransDate = '2026-12-01 00:00:00', "
         "TagTransmittal = 1 WHERE IDNum = '13000506'");
    const rt::Money hospital = M("10500"), claimed = M("15000");
    struct Variant {
        const char* label;
        const char* seed;
    };
    const Variant variants[] = {
        {"as the demo holds it", nullptr},
        {"the package kept as the first case rate", "UPDATE tbMedActual SET FirstICDRVS = '505' WHERE IDNum = '13000506'"},
        {"the package file's amount changed since", "UPDATE tbMedPackage SET Amount = 18000 WHERE PackageID = '505'"},
    };
    for (const Variant& v : variants) {
        if (v.seed) Seed(v.seed);
        for (const char* client : {"DEMO", "TOLVA", "RUJ", "YQB"}) {
            SCOPED_TRACE(std::string(v.label) + ", " + client);
            app::Shared().ClientName = client;
            const rt::Money expected = app::profile::ClaimsPackageAmount() ? claimed : hospital;
            const PaymentCaptions shown = PaymentListAndWindow("13000506");
            EXPECT_EQ(shown.list, Shown(claimed)) << "the payment list";
            EXPECT_EQ(shown.window, Shown(expected)) << "the payment window";
        }
    }
    // An all-case-rate claim's case-rate package is none of the package file's: its total is the hospital's
    // share there too (24000802: 25,590.00).
    for (const char* client : {"DEMO", "TOLVA", "RUJ", "YQB"}) {
        SCOPED_TRACE(std::string("24000802, ") + client);
        app::Shared().ClientName = client;
        EXPECT_EQ(PaymentListAndWindow("24000802").window, Shown(M("25590"))) << "the payment window";
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
