// The logbooks of a month (the discharge logbook and the admission logbook): they list the month's cases
// numbered in order, and read the claims of that month through their dates' indexes, never the whole
// history of the hospital once per case printed.
#include <regex>
#include <string>
#include <vector>

#include "print/RenderFixture.h"
#include "support/QueryPlan.h"

namespace printtest {
namespace {

// "   5 19050002 ..." : the case number and the admission number of each printed case, in order.
std::vector<std::string> Cases(const std::string& text) {
    std::vector<std::string> out;
    std::regex line(R"((?:^|\n) *([0-9]+) +(19[0-9]{6}B?) )");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str() + " " + (*it)[2].str());
    return out;
}

class MonthlyLogbooks : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // May 2019: discharges on the 3rd (two, the earlier first), the 10th (an out-patient visit, which
        // the discharge logbook counts and the admission logbook does not) and the 31st; one admitted in
        // May and discharged in June; one of April.
        Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, LastName, FirstName, MemberType) VALUES "
             "('19050001', '000102', '2019-04-28 08:00:00', '2019-05-03 10:00:00', 'O''NEIL', 'ANA', '1'), "
             "('19050002', '000102', '2019-05-02 08:00:00', '2019-05-03 09:00:00', 'PEÑA', 'JOSE', '1'), "
             "('19050003', '000102', '2019-05-20 08:00:00', '2019-06-02 09:00:00', 'CRUZ', 'LITO', '2'), "
             "('19040009', '000102', '2019-04-01 08:00:00', '2019-04-30 09:00:00', 'REYES', 'RITA', '1'), "
             "('19050004', '000102', '2019-05-25 08:00:00', '2019-05-31 23:00:00', 'SANTOS', 'LIZA', '4'), "
             "('19050005B', '000102', '2019-05-10 08:00:00', '2019-05-10 11:00:00', 'LIM', 'TOM', '1')");
    }
    // Opens the report for May 2019 and answers its text; `plans` receives the walks of the claims or
    // admissions from end to end that its statements made.
    std::string Month(int whatReport, int reportType, const std::string& startCount, std::string* plans) {
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(whatReport);
        v.ReportType = static_cast<int16_t>(reportType);
        v.StartDate = "05/01/2019";
        v.EndDate = "05/31/2019";
        v.StartCount = startCount;
        std::string text;
        testsupport::StatementRecorder rec(*conn);
        Open([&](print::frmView& f) { text = PdfText(*f.Report, "Month" + std::to_string(whatReport)); });
        auto scans = testsupport::NeedlessScans(rec.handle(), rec.statements());
        *plans = testsupport::Describe(rec.handle(), scans);
        return text;
    }
};

TEST_F(MonthlyLogbooks, TheMonthsCasesInOrderReadThroughTheDates) {
    struct Case {
        const char* label;
        int whatReport, reportType;
        const char* startCount;
        std::vector<std::string> cases;
    };
    const Case cases[] = {
        {"discharges", 25, 1, "5", {"5 19050002", "6 19050001", "7 19050005B", "8 19050004"}},
        {"discharges from the first", 25, 1, "1", {"1 19050002", "2 19050001", "3 19050005B", "4 19050004"}},
        {"admissions", 34, 1, "", {"1 19050002", "2 19050003", "3 19050004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string plans;
        const std::string text = Month(c.whatReport, c.reportType, c.startCount, &plans);
        EXPECT_EQ(Cases(text), c.cases) << text;
        EXPECT_EQ(plans, "");
        ui::Forms::Reset();
    }
}

} // namespace
} // namespace printtest
