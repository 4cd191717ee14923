// Printing a report where the machine has no printer: the person names the PDF (offered in the folder
// used last time), the PDF is written and the person is told where it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QPrinterInfo>

#include "platform/qt/QtFixture.h"
#include "platform/qt/ReportPreview.h"
#include "platform/report/Error.h"
#include "support/Command.h"

namespace {

namespace fs = std::filesystem;

// Runs PrintOnDesktop with its file dialog, folder memory and message box all answered by the
// fixture, so no person is needed. A print that succeeds asks the file hook for a path, writes the
// document there, saves the folder and reports in a box answered from the base fixture's queue. A
// case therefore sets the remembered folder and an answer first, and queues Ok where a PDF is
// expected. The process number in the folder's name keeps test processes running side by side
// apart.
class PrintOnDesktop : public qttest::QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        // Skipping leaves SetUp here, but TearDown still runs; folder is then an empty path and
        // its removal does nothing.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "this machine has printers: printing goes through the print dialog";
        folder = fs::temp_directory_path() / ("print-on-desktop-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "claims");
        desk->FileHook = [this](const ui::FileDialogRequest& r, const QString& filter) {
            requests.push_back(r);
            filters.push_back(filter);
            // answerFor wins when set, as it can work out a path from the request; an empty
            // optional means the dialog was cancelled.
            return answerFor ? answerFor(r) : answer;
        };
        memory.Read = [this] { return remembered; };
        memory.Save = [this](const std::string& f) { remembered = f; };
        doc.name = "NewClaimForm2ACR.rpt";
        doc.title = "SAN LORENZO RUIZ GENERAL HOSPITAL";
        doc.width = 612;
        doc.height = 1008;
        report::Page page;
        report::TextItem t;
        t.box = {36, 36, 300, 14};
        t.text = "FERNANDEZ, MIGUEL ROSALES";
        // push_back copies, so the text item has to be in the page before the page goes into the
        // document.
        page.items.push_back(t);
        doc.pages.push_back(page);
    }
    void TearDown() override {
        QtFixture::TearDown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder;
    qtui::PdfFolderMemory memory;
    std::string remembered;
    std::optional<std::string> answer;
    std::function<std::optional<std::string>(const ui::FileDialogRequest&)> answerFor; // else `answer`
    std::vector<ui::FileDialogRequest> requests;
    std::vector<QString> filters;
    report::Document doc;
};

TEST_F(PrintOnDesktop, AsksWhereThenWritesThePdfAndSaysWhere) {
    struct Case {
        std::string remembered; // the folder kept from last time
        std::string chosen;     // what the person typed
        std::string offeredIn;
        fs::path written;
    };
    const std::string claims = (folder / "claims").string();
    // A remembered folder is offered only while it exists: none, or one that is gone, gives the
    // home folder. A chosen name without an extension gets .pdf, so second becomes second.pdf,
    // while .PDF is accepted as typed.
    const Case cases[] = {
        {"", claims + "/cf2.pdf", QDir::homePath().toStdString(), folder / "claims" / "cf2.pdf"},
        {claims, claims + "/second", claims, folder / "claims" / "second.pdf"},
        {(folder / "gone").string(), claims + "/third.PDF", QDir::homePath().toStdString(),
         folder / "claims" / "third.PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        requests.clear();
        shown.clear();
        remembered = c.remembered;
        answer = c.chosen;
        answers.push_back(QMessageBox::Ok);
        EXPECT_TRUE(qtui::PrintOnDesktop(doc, memory));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].save);
        EXPECT_EQ(requests[0].initDir, c.offeredIn);
        EXPECT_EQ(requests[0].fileName, "NewClaimForm2ACR.pdf") << "named after the report, not its title";
        // filters is not cleared between the cases, so its last entry is the one for this print.
        EXPECT_EQ(filters.back(), "PDF document (*.pdf)");
        ASSERT_TRUE(fs::exists(c.written));
        EXPECT_NE(testsupport::PdfText(c.written).find("FERNANDEZ, MIGUEL ROSALES"), std::string::npos);
        EXPECT_EQ(remembered, claims);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].text.find(c.written.string()), std::string::npos) << shown[0].text;
        EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    }
}

TEST_F(PrintOnDesktop, CancellingWritesNothingAndSaysNothing) {
    // the dialog cancelled, or closed with no name
    for (const std::optional<std::string>& a :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(a ? "no name" : "cancelled");
        requests.clear();
        // No message box answer is queued, so a box shown here would also fail in the fixture's
        // hook.
        answer = a;
        remembered = (folder / "claims").string();
        EXPECT_FALSE(qtui::PrintOnDesktop(doc, memory)) << "a cancelled save is reported as not printed";
        EXPECT_EQ(requests.size(), 1u);
        EXPECT_TRUE(fs::is_empty(folder / "claims"));
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(remembered, (folder / "claims").string());
    }
}

TEST_F(PrintOnDesktop, AFolderThatCannotBeWrittenIsAnErrorAndNothingIsRemembered) {
    // The folder in this path was never created, so the write fails, and a failed print must leave
    // the remembered folder as it was.
    answer = (folder / "no-such-folder" / "cf2.pdf").string();
    EXPECT_THROW(qtui::PrintOnDesktop(doc, memory), report::Error);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(remembered, "");
}

// Each claim's form is offered under its own name, and a name whose file is already in the folder is never
// offered again: one claim's PDF does not replace another's, nor an earlier copy of its own.
TEST_F(PrintOnDesktop, EachPrintIsOfferedUnderANameOfItsOwn) {
    const fs::path claims = folder / "claims";
    remembered = claims.string();
    const struct {
        std::string record;
        std::string offered;
    } prints[] = {
        {"24000061", "Claim Form 2 24000061.pdf"},
        {"24000066", "Claim Form 2 24000066.pdf"},
        {"24000061", "Claim Form 2 24000061 (2).pdf"},
    };
    // With a document name set, the offer is that name and the record, where the first case got
    // the report's file name.
    doc.documentName = "Claim Form 2";
    for (const auto& p : prints) {
        SCOPED_TRACE(p.offered);
        requests.clear();
        doc.record = p.record;
        // The clerk takes the name offered.
        answerFor = [](const ui::FileDialogRequest& r) -> std::optional<std::string> {
            // Joining the offered folder and name puts the file in claims, so the third print
            // finds the name for 24000061 taken and is offered (2).
            return (fs::path(r.initDir) / r.fileName).string();
        };
        answers.push_back(QMessageBox::Ok);
        EXPECT_TRUE(qtui::PrintOnDesktop(doc, memory));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].fileName, p.offered);
        EXPECT_TRUE(fs::exists(claims / p.offered));
    }
    // Three entries for three prints: nothing was overwritten and nothing else was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(claims), fs::directory_iterator()), 3);
}

} // namespace
