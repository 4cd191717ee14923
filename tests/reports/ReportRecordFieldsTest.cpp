// The reports of denials, returns and claim status compared with the stored record, with each field the
// report reads empty as the windows store it (an empty reason '', a box left blank stored as 1 January 1900,
// a field never written: null) as well as filled: the reason that prints is the record's (an empty one gives
// way to the other), the empty date prints as no date and counts as no denial or return, and a claim is
// listed, counted and totalled as denied or returned by its tag, whatever details were saved once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

} // namespace
} // namespace reportstest
