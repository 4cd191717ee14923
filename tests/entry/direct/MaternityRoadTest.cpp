// The maternity care package as the clerk reaches it: the main window's Computed list, the patient's row,
// "Maternity Data Entry"; the record saved and printed, then opened again as saved; a record that cannot be
// read whole, which is replaced only on the clerk's word; a ";" typed into a remark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "entry/direct/frmMaternity.h"
#include "print/frmView2.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/MainWindowRoads.h"
#include "support/WindowFixture.h"

namespace directtest {
namespace {

using entry::frmMaternity;

// These tests start at the main window, so the maternity window is opened by the program's own
// menu and not by the fixture. Each test passes its steps as a function that runs while that
// window is open, and reads the stored row after it has closed.
class MaternityRoad : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    // The main window is loaded last, once the windows are registered, the settings are read and
    // the program folder is set, so whatever a test opens from it finds these in place.
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        Main().Load();
    }
    // The program folder is set on the class and not on one viewer, so it would outlast the test
    // if it were not set back here.
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture::TearDown();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }

    // The clerk finds MAGBANUA on the Computed list and clicks her row, then "Maternity Data Entry".
    void OpenFromComputedList(std::function<void(frmMaternity&)> act) {
        auto& f = Main();
        testsupport::SelectOnComputedList(f, "MAGBANUA", "24000888");
        // A failed ASSERT inside the helper ends only the helper. Without this check the menu
        // would be clicked with the wrong row selected, or with none.
        if (HasFatalFailure()) return;
        // The checks inside the handler count for nothing if the handler never runs. The flag
        // makes a menu click that opens no window fail the test.
        bool opened = false;
        // The handler has to be in place before the menu click below, because that click opens the
        // window and runs it. It may capture locals by reference since it has finished when the
        // click returns.
        desk.OnModal<frmMaternity>("frmMaternity", [&](frmMaternity& w) {
            opened = true;
            EXPECT_EQ(w.IdNum(), "24000888");
            act(w);
            // A save leaves the window open, so it is normally closed here by its Exit button. The
            // condition allows for steps that closed it themselves.
            if (w.IsLoaded()) {
                EXPECT_TRUE(w.cmdExit.UserClick());
            }
        });
        ASSERT_TRUE(f.mnuMaternityEntry.UserClick());
        EXPECT_TRUE(opened);
    }
    // Call this from within the steps given to OpenFromComputedList. Both the message and the
    // viewer are announced before the click because the save brings them up before it returns, and
    // the viewer must be unloaded for the click to finish.
    void SaveAndPrint(frmMaternity& w) {
        desk.ExpectMsgBox("Saved successfully!", ui::vbOK);
        desk.OnModal<print::frmView2>("frmView2", [](print::frmView2& v) {
            EXPECT_EQ(v.IdNum, "24000888");
            EXPECT_TRUE(v.Report) << v.LastFailure;
            v.Unload();
        });
        ASSERT_TRUE(w.cmdSave.UserClick());
    }
    // The column name goes into the statement as it is, so pass only fixed names from the test
    // code.
    std::string Stored(const std::string& column) {
        return Scalar("select " + column + " from Medicare..tbMedMaternity where IDNum = '24000888'");
    }
};

TEST_F(MaternityRoad, TheRecordIsSavedPrintedAndOpenedAgainAsSaved) {
    OpenFromComputedList([&](frmMaternity& w) {
        EXPECT_EQ(w.lblPatInfo(0).Caption(), " MAGBANUA, LIZA PEÑAFLOR");
        EXPECT_EQ(w.dtpDeliveryTime.Text(), "02:30 AM");
        ASSERT_TRUE(w.SSTab1.UserSelectTab(3));
        ASSERT_TRUE(w.txtPostPartumRemarks(5).SetFocus());
        // The typed ";" is dropped, the space after it stays and the letters are stored in
        // capitals: "vss; declined" becomes "VSS DECLINED".
        w.Type("vss; declined");
        ASSERT_TRUE(w.SSTab1.UserSelectTab(2));
        ASSERT_TRUE(w.txtDeliveryManner.UserSetText("NSD, D'ASSIS TECHNIQUE"));
        SaveAndPrint(w);
    });
    EXPECT_EQ(Stored("DeliveryManner"), "NSD, D'ASSIS TECHNIQUE");
    // Seven remarks are joined by six ";". Remark 4 is empty but keeps its place, so the typed
    // remark stays entry 5 and the date entry 6. A ";" kept from the typing would have made eight
    // entries and pushed the date out of its box.
    EXPECT_EQ(Stored("PospartumRemarks"), "CLEAN AND DRY;NONE;BREASTFEEDING, NUTRITION;PILLS;;VSS DECLINED;05/29/24");
    OpenFromComputedList([&](frmMaternity& w) {
        EXPECT_EQ(w.txtPostPartumRemarks(5).Text(), "VSS DECLINED");
        EXPECT_EQ(w.txtPostPartumRemarks(6).Text(), "05/29/24");
        EXPECT_EQ(w.txtDeliveryManner.Text(), "NSD, D'ASSIS TECHNIQUE");
        EXPECT_EQ(w.dtpDeliveryTime.Text(), "02:30 AM");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Save And Print" prints what the window shows: the obstetric score of the six boxes and the names of the
// risk factors ticked, never the stored flags or the separators; the record printed again after the clerk
// changed the choices shows the new ones.
TEST_F(MaternityRoad, ThePrintShowsTheScoreAndTheRisksTheClerkChose) {
    // One round of choices and what must come of it. The ticked numbers are box indexes from 0 to
    // 8 and give the positions of the "1" in the stored flags: 1 and 8 give "010000001". The six
    // boxes make the score in order, so 2, 1, 1, 0, 0, 1 print as "G2 P1 (1-0-0-1)". The last
    // round leaves everything empty and must print no score at all, not bare letters and dashes.
    struct Pass {
        std::vector<int> ticked;
        const char* boxes[6];
        const char* score;
        const char* risks;
        const char* stored;
    } passes[] = {
        {{1, 8}, {"2", "1", "1", "0", "0", "1"}, "G2 P1 (1-0-0-1)", "b. Ovarian cyst, i. Premature contraction", "010000001"},
        {{0, 4, 6}, {"3", "2", "1", "1", "0", "2"}, "G3 P2 (1-1-0-2)",
         "a. Multiple pregnancy, e. History of 3 miscarriages, g. History of pre-eclampsia", "100010100"},
        {{}, {"", "", "", "", "", ""}, "", "", "000000000"},
    };
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.stored);
        // The start value differs from an empty text, so the last round, which expects empty
        // texts, still fails if the viewer never came up.
        std::string score = "<none>", risks = "<none>", all;
        OpenFromComputedList([&](frmMaternity& w) {
            ASSERT_TRUE(w.SSTab1.UserSelectTab(0));
            for (int i = 0; i < 9; ++i) {
                const bool tick = std::find(pass.ticked.begin(), pass.ticked.end(), i) != pass.ticked.end();
                // A click toggles the box, and the record still holds the ticks of the round
                // before. Only boxes that differ are clicked: going from 1 and 8 to 0, 4 and 6
                // clicks all five.
                if ((w.chkObstetric(i).Value() == ui::vbChecked) != tick) ASSERT_TRUE(w.chkObstetric(i).UserClick());
            }
            for (int i = 0; i < 6; ++i)
                ASSERT_TRUE(w.txtObstetricHist(i).UserSetText(pass.boxes[i]));
            desk.ExpectMsgBox("Saved successfully!", ui::vbOK);
            // SaveAndPrint is not used here because its handler closes the viewer at once, while
            // this one has to read the rendered page first.
            desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& v) {
                ASSERT_TRUE(v.Report) << v.LastFailure;
                EXPECT_EQ(v.Report->Name(), "ClaimMaternity.rpt");
                const report::Document& doc = v.Report->Render();
                // The detail row's texts by column: the score at 465, the risks (wrapped) at 565.
                score.clear();
                risks.clear();
                for (const auto& item : doc.pages.at(0).items)
                    if (const auto* t = std::get_if<report::TextItem>(&item)) {
                        // Every text of the page is collected before the headers are skipped, so
                        // the later searches for flags and separators cover the headers too.
                        all += t->text + "\n";
                        if (t->box.y < 36 + 74 + 22) continue; // the headers
                        // Positions are floating-point numbers, hence the small tolerance instead
                        // of an exact comparison.
                        if (std::abs(t->box.x - (36 + 465)) < 0.01) score += t->text;
                        // A wrapped list arrives as one item per line. The lines are joined with a
                        // single space to give back the unwrapped text.
                        if (std::abs(t->box.x - (36 + 565)) < 0.01) risks += (risks.empty() ? "" : " ") + t->text;
                    }
                v.Unload();
            });
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        EXPECT_EQ(Stored("ObstetricRisk"), pass.stored);
        EXPECT_EQ(score, pass.score) << all;
        EXPECT_EQ(risks, pass.risks) << all;
        EXPECT_EQ(all.find(pass.stored), std::string::npos) << all;
        EXPECT_EQ(all.find(';'), std::string::npos) << all;
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MaternityRoad, ARecordThatCannotBeReadWholeIsKeptUnlessTheClerkSaysReplace) {
    Seed("UPDATE tbMedMaternity SET ObstetricRisk = '0101' WHERE IDNum = '24000888'");
    const std::string question = "The stored maternity record of 24000888 could not be read completely. "
                                 "Replace it with what this window shows?";
    // The message comes up while the record is loading, so it has to be expected before the window
    // is opened. The question belongs to the save and is expected inside the steps.
    desk.ExpectMsgBox("The stored ObstetricRisk is too short.", ui::vbOK, "ERROR");
    OpenFromComputedList([&](frmMaternity& w) {
        EXPECT_EQ(w.dtpDeliveryTime.Text(), "02:30 AM") << "what loaded stays";
        desk.ExpectMsgBox(question, ui::vbNo);
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_EQ(Stored("ObstetricRisk"), "0101");
    desk.ExpectMsgBox("The stored ObstetricRisk is too short.", ui::vbOK, "ERROR");
    OpenFromComputedList([&](frmMaternity& w) {
        desk.ExpectMsgBox(question, ui::vbYes);
        // The question was queued just before this call, ahead of the success message, which is
        // the order in which the save shows them.
        SaveAndPrint(w);
    });
    // Four flags were stored where nine are needed. The result is nine zeros although "0101" holds
    // two ones, so a list that is too short is not taken over in part.
    EXPECT_EQ(Stored("ObstetricRisk"), "000000000");
    EXPECT_EQ(Stored("DeliveryDate"), "5/21/2024 2:30:00 AM") << "the loaded delivery date and time were kept";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace directtest
