#pragma once
// The transmittal windows reached as the clerk reaches them: the main window over the demo hospital, its
// menu command, and the real window it opens modally on the scripted desktop.
//
//   class MyTest : public transmittaltest::TransmittalRoad {};
//   Transmittal([&](frmTransmittalReport& w) { ... w.cmdGenerate.UserClick(); ... });
//
// The work runs while the window is modal; afterwards the clerk closes it (answering Yes to its question).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/ui/ScriptedDesktop.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/WindowFixture.h"
#include "transmittal/frmEClaimsProblems.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmTransmittalTBDots.h"
#include "transmittal/frmXML.h"

namespace transmittaltest {

constexpr const char* kCloseQuestion = "Are sure to close Transmittal Report windows?";

// Opens the main window as start-up leaves it for the signed-in user: every window registered, the user's
// rights read.
inline shell::frmMedicare& OpenMainWindow() {
    shell::RegisterWindows();
    shell::UserSettings().Load_UserSetting();
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    main.Load();
    return main;
}

// "&Transmittal Report" of the main window; `work` runs in the window it opens, which the clerk then closes.
inline void TransmittalReport(shell::frmMedicare& main, ui::ScriptedDesktop& desk,
                              const std::function<void(transmittal::frmTransmittalReport&)>& work) {
    bool opened = false;
    desk.OnModal<transmittal::frmTransmittalReport>("frmTransmittalReport",
                                                    [&](transmittal::frmTransmittalReport& w) {
                                                        opened = true;
                                                        work(w);
                                                        if (!w.IsLoaded()) return;
                                                        desk.ExpectMsgBox(kCloseQuestion, ui::vbYes, "MESSAGE");
                                                        w.cmdClose.UserClick();
                                                    });
    ASSERT_TRUE(main.mnuTransmittalReport.Enabled());
    ASSERT_TRUE(main.mnuTransmittalReport.UserClick());
    EXPECT_TRUE(opened) << "the transmittal window was not opened";
}

// "TB-DOTS Transmittal Report" of the main window, likewise.
inline void TBDotsTransmittal(shell::frmMedicare& main, ui::ScriptedDesktop& desk,
                              const std::function<void(transmittal::frmTransmittalTBDots&)>& work) {
    bool opened = false;
    desk.OnModal<transmittal::frmTransmittalTBDots>("frmTransmittalTBDots",
                                                    [&](transmittal::frmTransmittalTBDots& w) {
                                                        opened = true;
                                                        work(w);
                                                        if (!w.IsLoaded()) return;
                                                        desk.ExpectMsgBox(kCloseQuestion, ui::vbYes, "MESSAGE");
                                                        w.cmdClose.UserClick();
                                                    });
    main.mnuTBDotsTransmittalReport.Enabled(true); // governed by the menu settings (MenuID 187)
    ASSERT_TRUE(main.mnuTBDotsTransmittalReport.UserClick());
    EXPECT_TRUE(opened) << "the TB-DOTS window was not opened";
}

// "Generate &XML" of the transmittal window `t` (its date, member type and kind chosen), then "GENERATE XML"
// writing into `folder` (the program's folder meanwhile): the problems the window lists when the clerk
// expects a refusal (`refusal`), as "claim|field|problem", else the file written, its text in `xml`. The file
// is named for hospital H13012345 and the transmittal date `date` ("yymmdd").
inline std::vector<std::string> GenerateXml(transmittal::frmTransmittalReport& t, ui::ScriptedDesktop& desk,
                                            const std::filesystem::path& folder, const std::string& date,
                                            bool refusal, std::string& xml) {
    std::vector<std::string> problems;
    xml.clear();
    std::filesystem::create_directories(folder);
    const std::string programFolder = print::frmView::ProgramFolder();
    print::frmView::SetProgramFolder(folder.string());
    bool refused = false;
    desk.OnModal<transmittal::frmXML>("frmXML", [&](transmittal::frmXML& x) {
        const std::string file =
            (folder / ("XMLH13012345" + date + x.TransmittalNum + ".xml")).lexically_normal().string();
        if (refusal)
            desk.OnModal<transmittal::frmEClaimsProblems>("frmEClaimsProblems",
                                                          [&](transmittal::frmEClaimsProblems& p) {
                                                              refused = true;
                                                              for (int r = 1; r < p.grdProblems.Rows(); ++r)
                                                                  problems.push_back(p.grdProblems.TextMatrix(r, 0) +
                                                                                     "|" + p.grdProblems.TextMatrix(r, 2) +
                                                                                     "|" + p.grdProblems.TextMatrix(r, 3));
                                                              p.cmdClose.UserClick();
                                                          });
        else // the message names the file written
            desk.ExpectMsgBox("Record Saved !!!     \n" + file, ui::vbOK, "Transmittal Report");
        x.cmdGenerateXML.UserClick();
        if (!refused) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            xml = text.str();
        }
        x.Command1.UserClick();
    });
    EXPECT_TRUE(t.cmdGenerateXML.UserClick());
    print::frmView::SetProgramFolder(programFolder);
    EXPECT_EQ(refused, refusal);
    return problems;
}

// "&Transmittal Report" of the main window on the list `choose` picks (its day, member type and kind), claim
// `id` typed onto it and "&Generate Transmittal Report" pressed, the letter's preview closed: the claim then
// carries the transmittal's number.
inline void TransmittalOfOneClaim(shell::frmMedicare& main, ui::ScriptedDesktop& desk, const std::string& id,
                                  const std::function<void(transmittal::frmTransmittalReport&)>& choose) {
    TransmittalReport(main, desk, [&](transmittal::frmTransmittalReport& t) {
        choose(t);
        t.txtAdmNum.SetFocus();
        t.Type(id + "\r");
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
        t.cmdGenerate.UserClick();
    });
}

// "&Transmittal Report" of the main window on the transmittal `choose` picks, then its eClaims file (GenerateXml):
// the problems listed when the clerk expects a refusal, else the file's text in `xml`.
inline std::vector<std::string> GenerateXmlFromTheMainWindow(
    shell::frmMedicare& main, ui::ScriptedDesktop& desk,
    const std::function<void(transmittal::frmTransmittalReport&)>& choose, const std::filesystem::path& folder,
    const std::string& date, bool refusal, std::string& xml) {
    std::vector<std::string> problems;
    TransmittalReport(main, desk, [&](transmittal::frmTransmittalReport& t) {
        choose(t);
        problems = GenerateXml(t, desk, folder, date, refusal, xml);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    return problems;
}

// The fee-for-service work list of 03/15/2024 of the member type at `memberTypeIndex` of the list.
inline void OnWorkList(transmittal::frmTransmittalReport& w, int memberTypeIndex = 0) {
    ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
    ASSERT_TRUE(w.cmbType.UserSelect(memberTypeIndex));
    ASSERT_TRUE(w.optTransType(1).UserClick());
}

// The demo hospital's main window with the clerk signed in.
class TransmittalRoad : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        main_ = &OpenMainWindow();
    }

    shell::frmMedicare& Main() { return *main_; }
    void Transmittal(const std::function<void(transmittal::frmTransmittalReport&)>& work) {
        TransmittalReport(Main(), desk, work);
    }
    void TBDots(const std::function<void(transmittal::frmTransmittalTBDots&)>& work) {
        TBDotsTransmittal(Main(), desk, work);
    }

    // The supervisor passes the validation window the next time it is shown.
    void SupervisorValidates() {
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [](app::frmTransaction_UserValidation& v) {
                                                             v.txtUserID.Text("SUPER");
                                                             v.txtAccessCode.Text("super");
                                                             v.cmdOK.UserClick();
                                                         });
    }

    // The fee-for-service work list of SSS on 03/15/2024: 24000061 and 23004410 (taken off its earlier
    // transmittal and waiting again).
    void SecondClaimWaits() {
        Seed("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, "
             "isRefiled, MemberType) VALUES ('23004410', 'X', '', '1', '', '0', '1')");
        Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 WHERE IDNum = "
             "'23004410'");
    }
    static void OnWorkList(transmittal::frmTransmittalReport& w, int memberTypeIndex = 0) {
        transmittaltest::OnWorkList(w, memberTypeIndex);
    }

private:
    shell::frmMedicare* main_ = nullptr;
};

} // namespace transmittaltest
