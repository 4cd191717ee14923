// The reports of denials, returns and claim status compared with the stored record, with each field the
// report reads empty as the windows store it (an empty reason '', a box left blank stored as 1 January 1900,
// a field never written: null) as well as filled: the reason that prints is the record's (an empty one gives
// way to the other), the empty date prints as no date and counts as no denial or return, and a claim is
// listed, counted and totalled as denied or returned by its tag, whatever details were saved once. The
// reports of the doctors' fees paid likewise, with the fee's net empty and filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "claims/ClaimMoney.h"
#include "platform/report/Report.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "reports/DefinitionParameters.h"
#include "reports/ReportFixture.h"
#include "reports/frmReportOthers.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"

namespace reportstest {
namespace {

namespace fs = std::filesystem;

// The claim every case writes its record on: DIMAANO's 24000704, discharged 12 February 2024, transmitted
// on T2024-0007, unpaid, claiming 6,200.00.
constexpr const char* kClaim = "24000704";

struct RecordCase {
    const char* name;
    const char* record; // SET list written on the claim's row of tbMedPatient
    const char* file;
    bool listed;        // the claim is among the report's rows
    const char* column; // the column compared, when listed
    const char* value;  // what it holds
    const char* absent; // texts the rendered report must not hold, "|" between them ("" none)
};

// The columns the denial window writes, each empty as it stores them, ahead of what a case fills.
const char* const kEmptyRecord = "PaymentDenied = '0', istagrth = '0', DateDenied = '1900-01-01 00:00:00', "
                                 "ReasonDenied = '', DateAppealMain = '1900-01-01 00:00:00', DateApproved = "
                                 "'1900-01-01 00:00:00', DateDeniedMain = '1900-01-01 00:00:00', ReasonDeniedMain = '', "
                                 "RTHDate = '1900-01-01 00:00:00', RTHRemarks = ''";

const RecordCase kCases[] = {
    // "Denied Claims (All)": the reason of the last denial, the main office's when it gave one.
    {"AllRegionalReasonWithTheMainReasonEmpty",
     "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'MEMBER CONTRIBUTIONS NOT QUALIFIED'",
     "PaymentDeniedAll.rpt", true, "Reason", "MEMBER CONTRIBUTIONS NOT QUALIFIED", "01/01/1900"},
    {"AllRegionalReasonWithTheMainReasonNull",
     "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR', ReasonDeniedMain = NULL",
     "PaymentDeniedAll.rpt", true, "Reason", "NO MDR", ""},
    {"AllRegionalReasonWithTheMainReasonBlanks",
     "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR', ReasonDeniedMain = '   '",
     "PaymentDeniedAll.rpt", true, "Reason", "NO MDR", ""},
    {"AllMainReasonOnAppeal",
     "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR', DateDeniedMain = "
     "'2024-04-10 00:00:00', ReasonDeniedMain = 'APPEAL FILED LATE'",
     "PaymentDeniedAll.rpt", true, "Reason", "APPEAL FILED LATE", ""},
    {"AllNoReasonAtAll", "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = NULL",
     "PaymentDeniedAll.rpt", true, "Reason", "", ""},
    {"AllDetailsSavedOnceThenTheTagTakenOff",
     "PaymentDenied = '0', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR'", "PaymentDeniedAll.rpt",
     false, "", "", "NO MDR"},
    {"AllMainOfficeDateThenTheTagTakenOff",
     "PaymentDenied = '0', DateDenied = '2024-03-05 00:00:00', DateDeniedMain = '2024-04-10 00:00:00', "
     "ReasonDeniedMain = 'APPEAL FILED LATE'",
     "PaymentDeniedAll.rpt", false, "", "", "APPEAL FILED LATE"},
    // "Denied Claims": the regional office's reason, empty or filled.
    {"DeniedEmptyReason", "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00'", "PaymentDenied.rpt", true,
     "Reason", "", "01/01/1900"},
    {"DeniedReason", "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR'",
     "PaymentDenied.rpt", true, "Reason", "NO MDR", ""},
    {"DeniedTagTakenOff", "PaymentDenied = '0', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR'",
     "PaymentDenied.rpt", false, "", "", "NO MDR"},
    // "Claims Returned to Hospital".
    {"ReturnedEmptyRemarks", "istagrth = '1', RTHDate = '2024-03-06 00:00:00'", "rptRTH.rpt", true, "Reason", "",
     "01/01/1900"},
    {"ReturnedRemarks", "istagrth = '1', RTHDate = '2024-03-06 00:00:00', RTHRemarks = 'INCOMPLETE SIGNATURES'",
     "rptRTH.rpt", true, "Reason", "INCOMPLETE SIGNATURES", ""},
    {"ReturnedTagTakenOff", "istagrth = '0', RTHDate = '2024-03-06 00:00:00', RTHRemarks = 'INCOMPLETE SIGNATURES'",
     "rptRTH.rpt", false, "", "", "INCOMPLETE SIGNATURES"},
    // "Status of claims": by the tags, not by a date once saved.
    {"StatusDenialRecordSavedEmpty", "", "rptClaimStatus.rpt", true, "Status", "TRANSMITTED", ""},
    {"StatusDeniedDateWithoutTheTag", "DateDenied = '2024-03-05 00:00:00'", "rptClaimStatus.rpt", true, "Status",
     "TRANSMITTED", ""},
    {"StatusDenied", "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00'", "rptClaimStatus.rpt", true, "Status",
     "DENIED", ""},
    {"StatusReturnDateWithoutTheTag", "RTHDate = '2024-03-06 00:00:00'", "rptClaimStatus.rpt", true, "Status",
     "TRANSMITTED", ""},
    {"StatusReturned", "istagrth = '1', RTHDate = '2024-03-06 00:00:00'", "rptClaimStatus.rpt", true, "Status",
     "RETURNED TO HOSPITAL", ""},
    // "Unacted claims": an empty date is no denial and no return.
    {"UnactedDenialRecordSavedEmpty", "", "UnActedClaims.rpt", true, "IDNum", kClaim, ""},
    {"UnactedNeverWritten", "DateDenied = NULL, RTHDate = NULL", "UnActedClaims.rpt", true, "IDNum", kClaim, ""},
    {"UnactedDenied", "DateDenied = '2024-03-05 00:00:00'", "UnActedClaims.rpt", false, "", "", ""},
    {"UnactedReturned", "RTHDate = '2024-03-06 00:00:00'", "UnActedClaims.rpt", false, "", "", ""},
    // The letters: an empty date prints as none, an empty appeal prints no appeal.
    {"DeniedLetterEmptyDatesAndAppeal", "PaymentDenied = '1', ReasonDenied = 'NO MDR'", "DeniedLetter.rpt", true,
     "ReasonDenied", "NO MDR", "01/01/1900|Appealed"},
    {"DeniedLetterAppeal",
     "PaymentDenied = '1', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR', DateAppealMain = "
     "'2024-03-20 00:00:00', DateDeniedMain = '2024-04-10 00:00:00', ReasonDeniedMain = 'APPEAL FILED LATE'",
     "DeniedLetter.rpt", true, "ReasonDeniedMain", "APPEAL FILED LATE", "01/01/1900"},
    {"RTHLetterEmptyDateAndRemarks", "istagrth = '1'", "RTHLetter.rpt", true, "RTHRemarks", "", "01/01/1900"},
};

class ReportRecordFields : public ReportFixture<reports::frmReportOthers> {
protected:
    std::unique_ptr<report::Report> Open(report::Application& application, const std::string& file) {
        auto r = application.OpenReport(fs::path(MEDICARE_SOURCE_DIR) / "Reports" / file);
        for (const auto& d : r->Def().params)
            if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(WholeHistoryValue(d, kClaim));
        return r;
    }
    void Write(const std::string& set) {
        conn->Execute(std::string("UPDATE Medicare..tbMedPatient SET ") + kEmptyRecord + " WHERE IDNum = '" +
                      kClaim + "'");
        if (!set.empty())
            conn->Execute("UPDATE Medicare..tbMedPatient SET " + set + " WHERE IDNum = '" + kClaim + "'");
    }
};

class ReportRecordFieldsOnBoth : public testsupport::OnBothBackends<ReportRecordFields> {};

TEST_P(ReportRecordFieldsOnBoth, EachReportPrintsTheRecordWithItsFieldsEmptyAndFilled) {
    for (const RecordCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Write(c.record);
        report::Application application(conn.get());
        auto r = Open(application, c.file);
        auto rs = conn->Open(r->QueryText());
        int found = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (rt::Trim(rs.Fields("IDNum").Text()) != kClaim) continue;
            ++found;
            if (c.listed) {
                EXPECT_EQ(rt::Trim(rs.Fields(c.column).Text()), c.value) << c.file << " " << c.column;
            }
        }
        EXPECT_EQ(found, c.listed ? 1 : 0) << c.file;
        const std::string text = testsupport::PageText(r->Render());
        std::string absents = c.absent;
        for (std::size_t at = 0; at < absents.size();) {
            const std::size_t bar = std::min(absents.find('|', at), absents.size());
            const std::string absent = absents.substr(at, bar - at);
            at = bar + 1;
            if (!absent.empty()) {
                EXPECT_EQ(text.find(absent), std::string::npos) << c.file << " prints " << absent << ":\n" << text;
            }
        }
        if (c.listed && *c.value) {
            EXPECT_NE(text.find(c.value), std::string::npos) << c.file << ":\n" << text;
        }
    }
}

// The total of "Denied Claims (All)" counts and sums the claims that are denied, and only them: a claim
// whose denial was saved and then taken off is neither counted nor totalled. Each listed claim is tagged.
TEST_P(ReportRecordFieldsOnBoth, TheDeniedListsTotalTheDeniedClaimsOnly) {
    Write("PaymentDenied = '0', DateDenied = '2024-03-05 00:00:00', ReasonDenied = 'NO MDR', DateDeniedMain = "
          "'2024-04-10 00:00:00', ReasonDeniedMain = 'APPEAL FILED LATE'");
    for (const char* file : {"PaymentDeniedAll.rpt", "PaymentDenied.rpt"}) {
        SCOPED_TRACE(file);
        report::Application application(conn.get());
        auto r = Open(application, file);
        int rows = 0;
        rt::Money total;
        for (auto rs = conn->Open(r->QueryText()); !rs.IsEOF(); rs.MoveNext()) {
            ++rows;
            total += rs.Fields("HospitalClaim").ToMoney();
            EXPECT_EQ(Scalar("SELECT count(*) FROM Medicare..tbMedPatient WHERE IDNum = '" +
                             rt::Trim(rs.Fields("IDNum").Text()) + "' AND isnull(PaymentDenied, 0) = 1"),
                      "1")
                << rs.Fields("IDNum").Text() << " is listed without its denied tag";
        }
        const int tagged = std::stoi(Scalar("SELECT count(*) FROM Medicare..tbMedPatient WHERE isnull(PaymentDenied, 0) = 1 "
                                            "AND DateDenied >= '2000-01-01' AND DateDenied < '2031-01-01'"));
        EXPECT_GT(tagged, 0);
        EXPECT_EQ(rows, tagged);
        const std::string text = testsupport::PageText(r->Render());
        EXPECT_NE(text.find("TOTAL (" + std::to_string(tagged) + " claim(s))"), std::string::npos) << text;
        EXPECT_NE(text.find(rt::Format(total, "###,###,##0.00")), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportRecordFieldsOnBoth, dbtest::Backends(), dbtest::BackendName);

// ---- A doctor's fee paid ----
// The doctor's row keeps the withholding-tax rate in WTax and what the doctor receives in Net: every report
// that prints a doctor's tax or net prints Payment - Net and Net (a row paid without a net: the payment, no
// tax; a row without a payment: nothing), line by line, in each doctor's sub-total, in the total and, for the
// receipt's case-rate list at the hospitals that ask for it, in its summary by doctor.

// The fee every case writes: D001's on VILLAREAL's 24000701, under the receipt OR-900101 that paid the claim,
// with an insurer's share of 1,000.00 so that each payment case is also an over-payment.
constexpr const char* kFeeClaim = "24000701";
constexpr const char* kFeeReceipt = "OR-900101";

struct FeeCase {
    const char* name;
    const char* record; // SET list written on the doctor's row
    const char* tax;    // printed on its line, as the rule gives it
    const char* net;
    bool paid;          // a payment every report lists
};

const FeeCase kFeeCases[] = {
    {"ThePartsWorkedExample", "Payment = 1120, WTax = 10, Net = 1020", "100.00", "1,020.00", true},
    {"ARateOfTwelveAndAHalf", "Payment = 1120, WTax = 12.5, Net = 995", "125.00", "995.00", true},
    {"TheDemosFee", "Payment = 1500, WTax = 10, Net = 1366.07", "133.93", "1,366.07", true},
    {"ANetTheClerkTyped", "Payment = 1200, WTax = 10, Net = 1080", "120.00", "1,080.00", true},
    {"PaidWithoutANet", "Payment = 1500, WTax = NULL, Net = NULL", "0.00", "1,500.00", true},
    {"PaidWithTheRateAndNetLeftAtZero", "Payment = 1120, WTax = 0, Net = 0", "0.00", "1,120.00", true},
    {"NoPaymentSavedByTheList", "Payment = 0, WTax = 0, Net = 0", "0.00", "0.00", false},
    {"NeverPaid", "Payment = NULL, WTax = NULL, Net = NULL, OrNumber = NULL, DatePaid = NULL", "0.00", "0.00", false},
};

struct FeeReport {
    const char* file;
    const char* group; // the column the report groups its doctors by
};

const FeeReport kFeeReports[] = {
    {"PFCollectionPackage_CaseRate.rpt", "DoctorName"}, // "List of Doctor Payment Case Rate", with its summary
    {"PFCollectionPackage.rpt", "DoctorName"},
    {"PFCollection_byDateRange.rpt", "DoctorName"},
    {"ListofOverpayment_byRefnum.rpt", "DoctorName"},
    {"PaymentSummaryReportForDoctors.rpt", "DocCode"},
};

class DoctorFeeFields : public ReportFixture<reports::frmReportOthers> {
protected:
    void Write(const std::string& set) {
        const std::string where = std::string(" WHERE IDNum = '") + kFeeClaim + "' AND DocCode = 'D001'";
        conn->Execute(std::string("UPDATE Medicare..tbMedDoctors SET MedicarePF = 1000, OrNumber = '") + kFeeReceipt +
                      "', DatePaid = '2024-03-08 00:00:00'" + where);
        conn->Execute("UPDATE Medicare..tbMedDoctors SET " + set + where);
    }
    std::unique_ptr<report::Report> Open(report::Application& application, const std::string& file) {
        auto r = application.OpenReport(fs::path(MEDICARE_SOURCE_DIR) / "Reports" / file);
        const auto give = [](report::Report& report) {
            for (const auto& d : report.Def().params)
                if (auto* p = report.FindParameter(d.name)) {
                    const std::string n = rt::UCase(d.name);
                    p->SetCurrentValue(n == "@REFNUM"     ? rt::Value(std::string(kFeeReceipt))
                                       : n == "@DOCTORID" ? rt::Value(std::string("D001"))
                                                          : WholeHistoryValue(d, kFeeClaim));
                }
        };
        give(*r);
        // The summary prints where the program hands it the receipt (the viewer does at TANIB).
        for (const auto& sub : r->Def().subreports) give(r->OpenSubreport(sub->name));
        return r;
    }
    // The fee rows as stored, by claim and doctor: Payment and Net, null kept as none.
    struct Stored {
        std::optional<rt::Money> payment, net;
    };
    std::map<std::string, std::vector<Stored>> StoredFees() {
        std::map<std::string, std::vector<Stored>> fees;
        for (auto rs = conn->Open("SELECT IDNum, DocCode, Payment, Net FROM Medicare..tbMedDoctors"); !rs.IsEOF();
             rs.MoveNext()) {
            const auto money = [&](const char* f) {
                return rs.Fields(f).IsNull() ? std::optional<rt::Money>() : rs.Fields(f).ToMoney();
            };
            fees[rt::Trim(rs.Fields("IDNum").Text()) + "|" + rt::Trim(rs.Fields("DocCode").Text())].push_back(
                {money("Payment"), money("Net")});
        }
        return fees;
    }
    static std::string Shown(rt::Money m) { return rt::Format(m, "###,###,##0.00"); }
    // Payment, tax and net printed one after another, as a line, a sub-total or a total prints them.
    struct Figures {
        rt::Money payment, tax, net;
        Figures& operator+=(const Figures& o) {
            payment += o.payment;
            tax += o.tax;
            net += o.net;
            return *this;
        }
        std::string Printed() const { return "\n" + Shown(payment) + "\n" + Shown(tax) + "\n" + Shown(net) + "\n"; }
    };
};

class DoctorFeeFieldsOnBoth : public testsupport::OnBothBackends<DoctorFeeFields> {};

TEST_P(DoctorFeeFieldsOnBoth, EachReportPrintsTheFeesTaxAndNetAsTheRowKeepsThem) {
    conn->Execute(std::string("UPDATE Medicare..tbMedActual SET PackageID = 'A91' WHERE IDNum = '") + kFeeClaim + "'");
    for (const FeeCase& c : kFeeCases) {
        SCOPED_TRACE(c.name);
        Write(c.record);
        const auto stored = StoredFees();
        for (const FeeReport& f : kFeeReports) {
            SCOPED_TRACE(f.file);
            report::Application application(conn.get());
            auto r = Open(application, f.file);
            // Each listed fee by the rule over its stored row; sub-totals by the report's group, and the total.
            std::map<std::string, std::vector<Stored>> left = stored;
            std::vector<Figures> lines;
            std::map<std::string, Figures> groups;
            std::map<std::string, Figures> doctors; // the summary's lines, by the doctor's name
            Figures total;
            bool ours = false;
            for (auto rs = conn->Open(r->QueryText()); !rs.IsEOF(); rs.MoveNext()) {
                const std::string id = rt::Trim(rs.Fields("IDNum").Text());
                const std::string key = id + "|" + rt::Trim(rs.Fields("DocCode").Text());
                ASSERT_FALSE(left[key].empty()) << key << " is listed more often than it is stored";
                const Stored s = left[key].front();
                left[key].erase(left[key].begin());
                const Figures line{s.payment.value_or(rt::Money()), claims::DoctorFeeTax(s.payment, s.net),
                                   claims::DoctorFeeNet(s.payment, s.net)};
                lines.push_back(line);
                groups[rt::Trim(rs.Fields(f.group).Text())] += line;
                doctors[rt::Trim(rs.Fields("DoctorName").Text())] += line;
                total += line;
                if (key == std::string(kFeeClaim) + "|D001") {
                    ours = true;
                    EXPECT_EQ(Shown(line.tax), c.tax);
                    EXPECT_EQ(Shown(line.net), c.net);
                }
            }
            if (c.paid) {
                EXPECT_TRUE(ours) << "the fee is not listed";
            }
            const std::string text = testsupport::PageText(r->Render());
            for (const Figures& line : lines) EXPECT_NE(text.find(line.Printed()), std::string::npos) << line.Printed() << text;
            for (const auto& [group, sum] : groups)
                EXPECT_NE(text.find(sum.Printed()), std::string::npos) << "sub-total of " << group << sum.Printed() << text;
            EXPECT_NE(text.find(total.Printed()), std::string::npos) << "total" << total.Printed() << text;
            if (!r->Def().subreports.empty()) {
                const std::size_t at = text.find("SUMMARY BY DOCTOR");
                ASSERT_NE(at, std::string::npos) << text;
                const std::string summary = text.substr(at);
                for (const auto& [doctor, sum] : doctors)
                    EXPECT_NE(summary.find(sum.Printed()), std::string::npos) << "summary of " << doctor << summary;
                EXPECT_NE(summary.find(total.Printed()), std::string::npos) << "summary total" << summary;
            }
        }
    }
}

// Every definition of the folder whose query lists doctors' fees (a claim and a doctor a row) with a tax or a
// net column gives the rule's figures over the stored rows, a rate of 12.5 on the fee; those that print one
// are the reports of the table above.
TEST_P(DoctorFeeFieldsOnBoth, EveryDefinitionListingADoctorsFeeTakesItsTaxAndNetFromTheRule) {
    conn->Execute(std::string("UPDATE Medicare..tbMedActual SET PackageID = 'A91' WHERE IDNum = '") + kFeeClaim + "'");
    Write("Payment = 1120, WTax = 12.5, Net = 995");
    const auto stored = StoredFees();
    std::set<std::string> listing, printing;
    for (const auto& e : fs::directory_iterator(fs::path(MEDICARE_SOURCE_DIR) / "Reports")) {
        if (e.path().extension() != ".rpt") continue;
        std::ifstream in(e.path());
        const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (rt::UCase(body).find("TBMEDDOCTORS") == std::string::npos) continue;
        const std::string file = e.path().filename().string();
        SCOPED_TRACE(file);
        report::Application application(conn.get());
        auto r = Open(application, file);
        auto rs = conn->Open(r->QueryText());
        int idColumn = -1, doctorColumn = -1, taxColumn = -1, netColumn = -1;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const std::string n = rt::UCase(rs.FieldName(i));
            if (n == "IDNUM") idColumn = i;
            if (n == "DOCCODE") doctorColumn = i;
            if (n == "TAX" || n == "WTAX") taxColumn = i;
            if (n == "NET" || n == "NETPAID") netColumn = i;
        }
        if (idColumn < 0 || doctorColumn < 0 || (taxColumn < 0 && netColumn < 0)) continue;
        listing.insert(file);
        for (const std::string column : {"Tax", "WTax", "Net", "NetPaid"})
            if (body.find("field " + column + " ") != std::string::npos) printing.insert(file);
        std::map<std::string, std::vector<Stored>> left = stored;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string key =
                rt::Trim(rs.Fields(idColumn).Text()) + "|" + rt::Trim(rs.Fields(doctorColumn).Text());
            ASSERT_FALSE(left[key].empty()) << key << " is listed more often than it is stored";
            const Stored s = left[key].front();
            left[key].erase(left[key].begin());
            if (taxColumn >= 0) {
                EXPECT_EQ(Shown(rs.Fields(taxColumn).ToMoney()), Shown(claims::DoctorFeeTax(s.payment, s.net))) << key;
            }
            if (netColumn >= 0) {
                EXPECT_EQ(Shown(rs.Fields(netColumn).ToMoney()), Shown(claims::DoctorFeeNet(s.payment, s.net))) << key;
            }
        }
    }
    EXPECT_GE(listing.size(), std::size(kFeeReports));
    std::set<std::string> table;
    for (const FeeReport& f : kFeeReports) table.insert(f.file);
    EXPECT_EQ(printing, table) << "a report that prints a doctor's tax or net belongs in the table above";
}

INSTANTIATE_TEST_SUITE_P(Backends, DoctorFeeFieldsOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace reportstest
