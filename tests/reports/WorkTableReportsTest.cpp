// The work-table reports print the rows their window's fill wrote for the signed-in user: the daily
// deductions lists, the payment-status lists and the receivable and payment-status lists by patient type.
// Another user's rows never show, and what the fill chose (patient kind, member type, status) is what
// prints.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/report/Report.h"
#include "print/frmView.h"
#include "reports/ParamWindowsFixture.h"
#include "reports/frmReport.h"
#include "reports/frmReportOthersNew.h"
#include "reports/frmReportWPatienttype.h"
#include "support/ReportText.h"

namespace reportstest {
namespace {

using namespace reports;

using testsupport::PageText;

bool Shows(const std::string& text, const std::string& id) {
    return text.find(id) != std::string::npos;
}

template <class W> class WorkTableReport : public ParamWindowFixture<W> {
protected:
    std::set<std::string> Ids(const std::string& sql) {
        std::set<std::string> out;
        for (auto rs = this->conn->Open(sql); !rs.IsEOF(); rs.MoveNext())
            out.insert(rs.Fields(0).Text());
        return out;
    }
    // Opens the window of variant `type` on the period and returns it.
    template <class T> W& Open(T type, rt::DateTime from, rt::DateTime to) {
        W& w = this->Window();
        w.ReportType = type;
        w.Load();
        w.period.dpStart.Value(from);
        w.period.dpEnd.Value(to);
        return w;
    }
    // Clicks Generate; `look` reads the rows the user has in `table` while the viewer shows the report.
    std::string GenerateAndRead(W& w, const std::string& table, std::set<std::string>& filled) {
        std::string text;
        this->template ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
            filled = Ids("SELECT IDNum FROM " + table + " WHERE UserID = 'CLERK'");
            text = PageText(v.Report->Render());
        });
        w.buttons.cmdGenerate.UserClick();
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        return text;
    }
};

// ---- Daily deductions and claims (report 29): in-patients only, out-patients only, summarized ----

using DailyDeductions = WorkTableReport<frmReportOthersNew>;

TEST_F(DailyDeductions, InPatientListPrintsTheUsersAdmissionsAlone) {
    Seed("INSERT INTO tbMedRepDaily (UserID, IDNum, PatientName, MemberType, Total) VALUES "
         "('SUPER', 'SUPERONLY1', 'OTHER, USER', 'ZZOTHERTYPE', 10)");
    conn->Execute("Medicare..MedicRep_OPDailyMedicareNew '01/01/2024','03/31/2024','PROBE'");
    const auto outPatients = Ids("SELECT IDNum FROM tbMedRepDaily WHERE UserID = 'PROBE'");
    ASSERT_FALSE(outPatients.empty()) << "the demo period has out-patient claims";

    auto& w = Open<int16_t>(3, Day(2024, 1, 1), Day(2024, 3, 31));
    std::set<std::string> filled;
    const std::string text = GenerateAndRead(w, "tbMedRepDaily", filled);
    ASSERT_FALSE(filled.empty());
    for (const auto& id : filled) EXPECT_TRUE(Shows(text, id)) << id << " was filled but not printed";
    for (const auto& id : outPatients) EXPECT_FALSE(Shows(text, id)) << "out-patient " << id << " printed";
    EXPECT_FALSE(Shows(text, "SUPERONLY1")) << "another user's row printed";
}

TEST_F(DailyDeductions, OutPatientSummaryCountsTheUsersRowsAlone) {
    Seed("INSERT INTO tbMedRepDaily (UserID, IDNum, PatientName, MemberType, Total) VALUES "
         "('SUPER', 'SUPERONLY1', 'OTHER, USER', 'ZZOTHERTYPE', 10)");
    auto& w = Open<int16_t>(6, Day(2024, 1, 1), Day(2024, 3, 31));
    std::set<std::string> filled;
    const std::string text = GenerateAndRead(w, "tbMedRepDaily", filled);
    ASSERT_FALSE(filled.empty());
    for (const auto& id : filled)
        EXPECT_NE(id.find_first_not_of("0123456789"), std::string::npos) << id << " is not a registration";
    EXPECT_FALSE(Shows(text, "ZZOTHERTYPE")) << "another user's member type summed";
}

// ---- Payment status (report 5, variants 1 to 4) ----

using PaymentStatus = WorkTableReport<frmReport>;

TEST_F(PaymentStatus, UnpaidListOfOneMemberTypePrintsThatTypesClaims) {
    Seed("INSERT INTO tbMedRepPaymentStatus (UserID, IDNum, PatientName, HospitalClaim, Payments, Balance) "
         "VALUES ('SUPER', 'SUPERONLY2', 'OTHER, USER', 5, 0, 5)");
    auto& w = Open<int16_t>(4, Day(2023, 10, 1), Day(2024, 3, 31));
    w.type.cmbType.UserSelect(1); // GSIS
    std::set<std::string> filled;
    const std::string text = GenerateAndRead(w, "tbMedRepPaymentStatus", filled);
    EXPECT_EQ(filled, (std::set<std::string>{"23004502"}));
    EXPECT_TRUE(Shows(text, "23004502"));
    EXPECT_FALSE(Shows(text, "24000704")) << "an unpaid SSS claim under the GSIS list";
    EXPECT_FALSE(Shows(text, "SUPERONLY2"));
}

// ---- Lists by patient type (report 54) ----

using ByPatientType = WorkTableReport<frmReportWPatienttype>;

// The underpaid list of one member type: the report used to compare the member type's name with the
// claims' codes and printed nothing.
TEST_F(ByPatientType, UnderpaidListOfOneMemberTypePrintsTheFilledClaims) {
    Seed("INSERT INTO Medic_Underpaid (UserID, IDnum, PatientName, HospitalClaim, Payments, Balance) "
         "VALUES ('SUPER', 'SUPERONLY3', 'OTHER, USER', 5, 1, 4)");
    auto& w = Open<std::string>("5", Day(2024, 1, 1), Day(2024, 3, 31));
    w.type.cmbType.UserSelect(6); // the type of 24000010B
    desk.ExpectMsgBox(frmReportWPatienttype::kIndividualQuestion, ui::vbNo);
    std::set<std::string> filled;
    std::string medicType;
    std::string text;
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        filled = Ids("SELECT IDnum FROM Medic_Underpaid WHERE UserID = 'CLERK'");
        medicType = v.MedicType;
        text = PageText(v.Report->Render());
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(filled, (std::set<std::string>{"24000010B"}));
    EXPECT_TRUE(Shows(text, "24000010B"));
    EXPECT_TRUE(Shows(text, medicType)) << "the member type is printed";
    EXPECT_FALSE(Shows(text, "SUPERONLY3"));
}

TEST_F(ByPatientType, EveryMemberTypeIsHandedOverAsAll) {
    auto& w = Open<std::string>("5", Day(2024, 1, 1), Day(2024, 3, 31));
    w.type.chkViewAll.UserClick();
    desk.ExpectMsgBox(frmReportWPatienttype::kIndividualQuestion, ui::vbNo);
    std::string medicType;
    std::string text;
    ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
        medicType = v.MedicType;
        text = PageText(v.Report->Render());
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(medicType, "ALL");
    EXPECT_TRUE(Shows(text, "24000010B"));
}

// The unpaid list (form without a patient type): the report keeps the chosen patient type's rows.
TEST_F(ByPatientType, UnpaidListKeepsTheChosenPatientType) {
    for (int patientType : {1, 2}) {
        auto& w = Open<std::string>("1", Day(2023, 10, 1), Day(2024, 3, 31));
        w.type.chkViewAll.UserClick();
        w.patient.cmbPatientType.UserSelect(patientType);
        std::set<std::string> filled;
        const std::string text = GenerateAndRead(w, "tbMedRepPaymentStatus", filled);
        EXPECT_EQ(filled, (std::set<std::string>{"23004502", "23004598", "24000066", "24000704", "24000801", "24000802"}));
        for (const auto& id : filled)
            EXPECT_EQ(Shows(text, id), patientType == 1) << id << " (admissions only in the in-patient list)";
        w.Unload();
    }
}

} // namespace
} // namespace reportstest
