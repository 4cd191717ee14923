/*
 * Gives report tests the ground they stand on: a folder of their own, a fresh in-memory connection
 * and a way to read a rendered page as plain text. A test hands definition text to Open, which
 * writes it to the folder and opens it on the fixture's connection; the report then reads the bill
 * lines inserted in SetUp. PageText turns the placed items of a page into lines that a test can
 * search. Reports use the connection through a plain pointer, so the fixture has to outlive them.
 */
#pragma once
// Shared set-up of the report engine's tests: a folder of definition files written by the test, and the
// program's databases in memory with a few bill lines of two admissions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

namespace reporttest {

// The process id keeps test programs running side by side apart, and the counter separates calls
// within one process. Whatever an earlier process with the same id left behind is removed first,
// so the folder starts empty.
inline std::filesystem::path FreshFolder(const std::string& what) {
    static std::atomic<int> n{0};
    auto p = std::filesystem::temp_directory_path() /
             ("medicare-report-" + what + "-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, the same answer as an empty file.
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// All the texts of a rendered report, page by page, line by line (texts of one line joined by " | ").
inline std::string PageText(const report::Page& page) {
    std::vector<const report::TextItem*> t;
    for (auto& item : page.items)
        if (auto* x = std::get_if<report::TextItem>(&item)) t.push_back(x);
    // Items are drawn in any order, so they are put in reading order first. Tops no more than 1
    // apart count as one line and are ordered by x: boxes at y=20 and y=20.6 share a line, y=20
    // and y=32 do not. The join below uses the same limit.
    std::stable_sort(t.begin(), t.end(), [](auto* a, auto* b) {
        return std::abs(a->box.y - b->box.y) > 1 ? a->box.y < b->box.y : a->box.x < b->box.x;
    });
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i > 0) out += std::abs(t[i]->box.y - t[i - 1]->box.y) > 1 ? "\n" : " | ";
        out += t[i]->text;
    }
    return out;
}

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshFolder("defs");
        conn = db::Connection::OpenInMemory();
        // For admission 24000123 these rows go in with the centres in the order RA, PH, LB, while
        // kBills sorts them LB, PH, RA. Its subtotals are 350.00, 3,450.75 and 1,600.00, and its
        // total is 5,400.75 over 4 items.
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, TransDate) "
            "values ('24000123', 'RA', 'ROOM 301-A', 1600, 2, '03/06/2024')");
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, TransDate) "
            "values ('24000123', 'PH', 'PARACETAMOL 500MG', 1350.5, 3, '03/05/2024')");
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, TransDate) "
            "values ('24000123', 'PH', 'CEFUROXIME 750MG', 2100.25, 3, '03/05/2024')");
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, TransDate) "
            "values ('24000123', 'LB', 'CBC', 350, 1, '03/05/2024')");
        // The one row of another admission; it stays out of a report whose query filters on
        // 24000123.
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, TransDate) "
            "values ('24000098', 'OR', 'OPERATING ROOM', 12500, 1, '02/11/2024')");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto p = folder / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned and opened.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // The Application lives only for this call, so the report must work on without it. The name
    // matters where a test checks a message, since errors name the definition file.
    std::unique_ptr<report::Report> Open(const std::string& text, const std::string& name = "Test.rpt") {
        report::Application app(conn.get());
        return app.OpenReport(Write(name, text));
    }

    std::filesystem::path folder;
    std::unique_ptr<db::Connection> conn;
};

// The bills of one admission by revenue centre: the definition most tests start from.
inline const char* kBills = R"(report "Bills of one admission"
page size=letter margin=0.5in
font family=Helvetica size=9
parameter @STRIDNUM text
parameter PATIENTNAME text default="NO NAME"
table Bill Billing.dbo.tbBillDailyBill
query
select RevenueID, ItemID, Amount, Quantity, TransDate
from {table Bill} where IDNum = {?@STRIDNUM}
order by RevenueID, ItemID
end query
group RevenueID
section reportheader height=30
  field #title x=0 y=0 w=540 align=center bold size=12
  text "Patient: {?PATIENTNAME}" x=0 y=16 w=300
section pageheader height=14
  text "ITEM" x=0 y=0 w=200 bold
  text "AMOUNT" x=400 y=0 w=100 align=right bold
section groupheader RevenueID height=12
  text "Centre {RevenueID}" x=0 y=0 w=200 bold
section detail height=12
  field ItemID x=10 y=0 w=200
  field TransDate x=220 y=0 w=80 format="MM/dd/yyyy"
  field Amount x=400 y=0 w=100 align=right format="###,###,##0.00"
section groupfooter RevenueID height=14
  text "Subtotal {RevenueID}" x=200 y=0 w=150
  field sum(Amount) x=400 y=0 w=100 align=right format="###,###,##0.00"
section reportfooter height=14
  text "TOTAL" x=200 y=0 w=150 bold
  field sum(Amount) x=400 y=0 w=100 align=right bold format="###,###,##0.00"
  text "{count(Amount)} items" x=0 y=0 w=100
section pagefooter height=12
  text "Page {#page} of {#pages}" x=0 y=0 w=540 align=center
)";

} // namespace reporttest
