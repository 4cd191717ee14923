// The transmittal letter printed from a member type and a date, and the transmittal-number box.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "print/frmView.h"
#include "support/ServerWorkstation.h"
#include "support/WindowFixture.h"
#include "transmittal/frmTransmittalList.h"

namespace {

using transmittal::frmTransmittalList;
using transmittal::frmTransmittalNumEntry;

class TransmittalList : public testsupport::WindowFixture<frmTransmittalList> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
};

// "Print" heads the ordinary letter with the member type's letter texts and the date, counting from 0.
TEST_F(TransmittalList, PrintShowsTheLetterOfTheMemberTypeAndDate) {
    frmTransmittalList& w = Window();
    w.Load();
    w.MedType = "1";
    w.TransDate = "10/20/2023";
    print::frmView* seen = nullptr;
    std::string title, address1, date, start;
    int report = 0;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        seen = &v;
        report = v.WhatReport;
        title = v.Title;
        address1 = v.Address1;
        date = v.DateSigned;
        start = v.StartCount;
        v.Unload();
    });
    w.cmdPrint.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(report, 3);
    EXPECT_EQ(start, "0");
    EXPECT_EQ(date, "10/20/2023");
    EXPECT_EQ(address1, "PhilHealth Regional Office NCR - Central");
    EXPECT_NE(title.find("Transmittal Letter ("), std::string::npos);
    EXPECT_NE(title.find(" Members)"), std::string::npos);
}

// The README's steps for a new hospital's letter addressee, run as written on a data folder (each `sqlite3`
// line's statement, on the file it names, as the tool runs it): the listing shows the types with their
// addresses, and the letter of the type changed carries the new address while the other types keep theirs.
TEST_F(TransmittalList, TheReadmesStepsChangeTheAddresseeOfTheLetter) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("readme-letter-" + std::to_string(::getpid()));
    fs::remove_all(root);
    testsupport::DemoDataFolder(root / "data");
    const std::string block = testsupport::ReadmeBlock("list them and set a type's");
    ASSERT_NE(block, "") << "README.md has no block for the letter's addressee";
    const std::regex line(R"re(^sqlite3 build/data/(\w+\.db) "(.*)"$)re");
    std::istringstream lines(block);
    std::vector<std::string> listed;
    int run = 0;
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << "not a sqlite3 line as the README's others: " << text;
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open_v2((root / "data" / m[1].str()).c_str(), &file, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(
            file, m[2].str().c_str(),
            [](void* out, int n, char** values, char**) {
                std::string row;
                for (int i = 0; i < n; ++i)
                    row += (i ? "|" : "") + std::string(values[i] ? values[i] : "");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &listed, &error);
        EXPECT_EQ(rc, SQLITE_OK) << text << ": " << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(file);
        ++run;
    }
    EXPECT_EQ(run, 2);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "1|SSS|PhilHealth Regional Office NCR - Central|1000 Quezon Avenue, Quezon City");

    Reconnect(std::shared_ptr<db::Connection>(db::Connection::OpenFolder(root / "data")));
    struct Letter {
        const char* type;
        const char* address1;
        const char* address2;
    } letters[] = {{"1", "PhilHealth Regional Office VII", "Cebu City"},
                   {"2", "PhilHealth Regional Office NCR - South", "Shaw Boulevard, Mandaluyong City"}};
    for (const Letter& l : letters) {
        SCOPED_TRACE(std::string("member type ") + l.type);
        frmTransmittalList& w = Window();
        w.Load();
        w.MedType = l.type;
        w.TransDate = "10/20/2023";
        std::string address1, address2;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            address1 = v.Address1;
            address2 = v.Address2;
            v.Unload();
        });
        w.cmdPrint.UserClick();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(address1, l.address1);
        EXPECT_EQ(address2, l.address2);
        w.Unload();
    }
    // Open files go with the folder's removal (the connection still holds them until the case ends).
    std::error_code ec;
    fs::remove_all(root, ec);
}

// A date that is no date prints nothing and says so.
TEST_F(TransmittalList, ADateThatIsNoDatePrintsNothing) {
    frmTransmittalList& w = Window();
    w.Load();
    w.MedType = "1";
    w.TransDate = "";
    desk.ExpectMsgBox("The transmittal date is not a date.", ui::vbOK, "Transmittal List");
    w.cmdPrint.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

class TransmittalNumEntry : public testsupport::WindowFixture<frmTransmittalNumEntry> {};

// Enter or OK hands back the trimmed number; Esc hands back none, also after an earlier number.
TEST_F(TransmittalNumEntry, EnterGivesTheTrimmedNumberAndEscNone) {
    frmTransmittalNumEntry& w = Window();
    w.Show();
    w.Activate();
    w.txtTransmittalNum.Text("  T2023-0012 ");
    w.PressKey(ui::vbKeyReturn, 0, ui::vbKeyReturn);
    EXPECT_EQ(w.TransmittalNum(), "T2023-0012");

    w.Show();
    w.Activate();
    w.txtTransmittalNum.Text("T2023-0013");
    w.PressKey(ui::vbKeyEscape, 0, ui::vbKeyEscape);
    EXPECT_EQ(w.TransmittalNum(), "");

    w.Show();
    w.Activate();
    w.txtTransmittalNum.Text("T2023-0014");
    w.btnOK.UserClick();
    EXPECT_EQ(w.TransmittalNum(), "T2023-0014");
}

} // namespace
