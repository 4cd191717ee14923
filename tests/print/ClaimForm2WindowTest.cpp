// The Claim Form 2 print window (one copy per doctor), its preview with the reprint guard, the
// tracking-number barcode text and the per-user setting that shows it, over the demo hospital's claim
// 24000150 (admitted 03/01/2024) with probe layouts in place of the real ones.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "ViewerFixture.h"
#include "app/Components.h"
#include "app/Shared.h"
#include "app/UserConfig.h"
#include "app/frmPassword.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/ui/ReportViewer.h"
#include "suite/ClaimObject.h"
#include "print/ClaimForm2.h"
#include "print/TrackingBarcode.h"
#include "print/frmForm2.h"
#include "print/frmViewCatalogue.h"
#include "print/frmViewForm2.h"
#include "support/ProcSpy.h"

namespace {

using rt::DateTime;

// ---- The barcode text ------------------------------------------------------------------------------

TEST(TrackingBarcode, FontMapBothWays) {
    // The pairs sit at the edges of the mapping. Value 0 has its own code 128, values 1 to 94 are
    // the value plus 32 (65 gives 97), and from 95 up the listed codes are the value plus 50 (95
    // gives 145, 106 gives 156).
    struct Case {
        int value, code;
    };
    // value -> code; the way back gives the value again
    const Case cases[] = {{0, 128},  {1, 33},    {65, 97},   {94, 126},
                          {95, 145}, {102, 152}, {104, 154}, {106, 156}};
    for (const auto& c : cases) {
        EXPECT_EQ(print::Code128ValueToChar(static_cast<int16_t>(c.value)), c.code) << c.value;
        EXPECT_EQ(print::Code128CharToValue(static_cast<int16_t>(c.code)), c.value) << c.code;
    }
    // A value outside the table gives 0 instead of an error.
    EXPECT_EQ(print::Code128ValueToChar(-1), 0);
    // For a code with no place in the map the way back also gives 0, which is the value of code
    // 128 too. A caller cannot tell the two apart from the result.
    EXPECT_EQ(print::Code128CharToValue(32), 0); // a blank
    EXPECT_EQ(print::Code128CharToValue(10), 0);
}

// The check character is a weighted sum taken modulo 103 and sent through the font map. The sum
// starts at 104, and each character adds its value times its position, counted from 1. For "abc"
// that is 65 * 1 + 66 * 2 + 67 * 3 on top of 104, or 502; the remainder 90 maps to code 122, "z".
TEST(TrackingBarcode, CheckCharacter) {
    struct Case {
        std::string text, check;
    };
    // The euro case also shows that positions count characters and not bytes. The sign takes three
    // bytes in UTF-8, yet the B after it still weighs 3, as in "A B". Its literal is split in two
    // because a hex escape would otherwise take the B as one more digit.
    const Case cases[] = {
        {"", "!"},    // sum 104, r 1
        {"abc", "z"}, // 104 + 65 + 132 + 201 = 502, r 90
        {"A B", "A"}, // a blank counts 0: 104 + 33 + 0 + 102 = 239, r 33
        {"A\xE2\x82\xAC"
         "B",
         "A"},                 // the euro sign (code 128) counts 0 like the blank
        {"~", rt::Chr(145)},   // 104 + 94 = 198, r 95
        {"\"R", rt::Chr(128)}, // 104 + 2 + 2 * 50 = 206, r 0
        {"&", "'"},            // 104 + 6 = 110, r 7: one apostrophe, as the font expects
    };
    // A failure prints the text that was encoded, since the check character itself may be one that
    // a console shows badly.
    for (const auto& c : cases)
        EXPECT_EQ(print::Code128CheckChar(c.text), c.check) << c.text;
}

TEST(TrackingBarcode, TextRoundTripsToTheTrackingNumber) {
    // The empty number must come back as an empty string, which differs from the nullopt of a text
    // that is no barcode text. The blank, the hyphen and the apostrophe cover characters outside
    // digits and letters.
    const std::string numbers[] = {"", "030123456789", "PH-2024 0001", "abc", "'"};
    for (const auto& t : numbers) {
        std::string text = print::TrackingBarcodeText(t);
        // The start and stop marks are values 104 and 106, which the font map puts at codes 154
        // and 156. Each is one character but two bytes in UTF-8, so the substr calls take two
        // bytes.
        EXPECT_EQ(text.substr(0, 2), rt::Chr(154));
        EXPECT_EQ(text.substr(text.size() - 2), rt::Chr(156));
        EXPECT_EQ(print::TrackingNumberFromBarcodeText(text), t) << t;
    }
    // A bare number without the start and stop marks is refused with nullopt and not handed back
    // as it is.
    EXPECT_EQ(print::TrackingNumberFromBarcodeText("030123456789"), std::nullopt);
    // Forty tildes would sum to 104 + 94 * 820 = 77184, more than a 16-bit integer holds. The
    // function throws there instead of wrapping round to a wrong check character.
    EXPECT_THROW(print::Code128CheckChar(std::string(40, '~')), std::overflow_error);
}

// ---- The per-user setting ---------------------------------------------------------------------------

class UserConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart. The "sub" folder does not exist yet, so
        // the first save also has to create the folders on the way to the file.
        file = std::filesystem::temp_directory_path() /
               ("medicare-userconfig-" + std::to_string(::getpid()) + "/sub/settings.ini");
        // Going up two levels removes the whole folder of this process, so that a run that broke
        // off earlier leaves no settings behind and the first read finds no file.
        std::filesystem::remove_all(file.parent_path().parent_path());
        app::SetUserConfigFile(file.string());
    }
    void TearDown() override {
        app::SetUserConfigFile("");
        std::filesystem::remove_all(file.parent_path().parent_path());
    }
    std::filesystem::path file;
};

TEST_F(UserConfigTest, StoresPerSectionAndKeepsOtherEntries) {
    // With no file yet the setting reads as empty, which stays distinct from the "0" that a saved
    // false gives below.
    EXPECT_EQ(print::ReadTrackingNumberSetting(), "");
    EXPECT_EQ(app::GetSetting("ORVANE", "MEDICARE", "Other", "dflt"), "dflt");
    print::SaveTrackingNumberSetting(true);
    // The value holds an equals sign of its own, so the read below proves that a line is split at
    // the first one only.
    app::SaveSetting("ORVANE", "MEDICARE", "Other", "x=y");
    // The same key under another section must neither change the MEDICARE entry nor be changed by
    // it.
    app::SaveSetting("ORVANE", "BILLING", "printTrackingNumberForm2", "9");
    EXPECT_EQ(print::ReadTrackingNumberSetting(), "1");
    print::SaveTrackingNumberSetting(false);
    EXPECT_EQ(print::ReadTrackingNumberSetting(), "0");
    EXPECT_EQ(app::GetSetting("orvane", "medicare", "other"), "x=y"); // names in any case
    EXPECT_EQ(app::GetSetting("ORVANE", "BILLING", "printTrackingNumberForm2"), "9");
    // An entry is one line of the file. The line break becomes a blank, as otherwise the rest of
    // the value would land on a line of its own and could be read as another entry.
    app::SaveSetting("ORVANE", "MEDICARE", "Other", "two\nlines");
    EXPECT_EQ(app::GetSetting("ORVANE", "MEDICARE", "Other"), "two lines");
    EXPECT_EQ(app::GetSetting("ORVANE", "MEDICARE", "lines"), "");
}

TEST_F(UserConfigTest, UnwritableFileIsAnError) {
    // This creates the parent folders as well, so the save fails on the file itself and not on a
    // missing folder.
    std::filesystem::create_directories(file); // a folder where the file should be
    EXPECT_THROW(app::SaveSetting("ORVANE", "MEDICARE", "k", "v"), std::runtime_error);
}

// ---- The windows --------------------------------------------------------------------------------------

constexpr const char* kProbeClaim = "24000150";

// One showing of the preview: what the open form carried.
struct Sheet {
    // The values are copied out while the preview is open, because the form they come from is
    // released when the window closes.
    std::string file;
    // The key is the parameter's position, counted from 1. Positions without a current value are
    // left out, so count() tells a position that was not set from one set to an empty text.
    std::map<int, std::string> params;
    // The text of the Options formula, which holds the tracking switch; it stays empty when the
    // layout has no such formula.
    std::string options;
    std::string idNum;
    int whatReport = 0;
    bool preprinted = false;
};

// One showing of the general viewer, as its probe entry saw it.
struct ViewerShow {
    // The probe entry fills this struct by position in a braced list. The members after the number
    // are all strings, so a new one must go into the same place in both lists: the compiler would
    // accept two swapped ones.
    int whatReport;
    std::string medicType, title, idNum, totalPF, startDate, endDate, userId, patientName, totalDeduction,
        signatory, offCap, doctorId;
};

class ClaimForm2WindowTest : public printtest::ViewerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below use what it provides, such as the
        // test folder, the seeding and the report definitions.
        ViewerTest::SetUp();
        // The form state and the hooks outlive a single test. They are emptied before the windows
        // are installed and again in TearDown, so that a test does not start with the report or
        // hooks of the one before.
        print::ResetForm2State();
        print::Form2Hooks() = {};
        print::InstallClaimForm2Windows();
        // Settings go to a file in the test's own folder, so the tests neither read nor change
        // those of the user who runs them.
        app::SetUserConfigFile((folder / "settings.ini").string());
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        auto& s = app::Shared();
        // The claim was admitted in March 2024. With the server in 2026 and the forms date in
        // 2012, both dates have reached the forms date and the newer layout is the default here.
        // Tests that want the older one move the forms date to 2025.
        s.ServerDate = DateTime::FromParts(2026, 12, 10);
        s.FormsImplementationDate = DateTime::FromParts(2012, 1, 1);
        // A hospital that prints neither Part V nor the diagnoses' own sheet after a copy; the cases of
        // those sheets (the demo prints both) set them.
        s.isAllowPrintPartV = false;
        s.isAllowPrintOutDiagnosis = false;
        s.CurrentIDNum = kProbeClaim;
        ASSERT_TRUE(app::ClaimObject().OpenClaim(kProbeClaim));
        // The four layouts get the same probe, so a test tells which one the window chose by the
        // report's name alone.
        for (const char* f : {"NewClaimForm2.rpt", "NewClaimForm2_Preprinted.rpt", "NewClaimWithICD.rpt",
                              "NewClaimWithICD_PrePrinted.rpt"})
            Definition(f, Probe(true));
        // The smallest report the general viewer can open; the tests look at the viewer's fields
        // and not at this page.
        Definition("Probe.rpt", "report \"probe\"\nsection detail height=10\n  text \"x\" x=0 y=0 w=10\n");
        // The demo row is replaced by a single known one. Its flag is "Y", so the hospital claim
        // question does not come up unless a test changes the flag.
        Seed("DELETE FROM tbMedActual WHERE IDNum = '24000150'");
        Seed("INSERT INTO tbMedActual (IDNum, UserID, isPTB, FirstICDRVS) VALUES ('24000150', 'CLERK', 'Y', "
             "'1')");
        Seed("UPDATE tbMedPatient SET TrackingNumber = '030123456789' WHERE IDNum = '24000150'");
        // The catalogue's own entries first, so that its registration cannot replace a probe later; its
        // entries of these numbers are watched through probes here and put back afterwards.
        print::RegisterCatalogue();
        // The entries stand in for the catalogue's own reports of these numbers. Each records the
        // viewer's fields at the moment of showing, before a later report can overwrite them.
        for (int n : {37, 45, 48, 56, 61})
            print::frmView::RegisterEntry(n, [this](print::frmView& v) {
                viewer.push_back({v.WhatReport, v.MedicType, v.Title, v.IdNum, v.TotalPF, v.StartDate,
                                  v.EndDate, v.UserID, v.PatientName, v.TotalDeduction, v.Signatory, v.OffCap,
                                  v.DoctorID});
                // The viewer still needs a report to show, so the probe opens the small one in
                // place of the real layout.
                v.OpenReportFile("Probe.rpt");
            });
    }
    void TearDown() override {
        // The probe entries hold the `this` of this test object. If they stayed registered, a
        // later test that shows one of these reports would call into an object that no longer
        // exists.
        print::RegisterStatementEntries();
        print::RegisterClaimDocumentEntries();
        app::SetUserConfigFile("");
        print::Form2Hooks() = {};
        print::ResetForm2State();
        // The base is torn down last, after the settings path and the form state no longer point
        // into its folder.
        ViewerTest::TearDown();
    }

    // A layout with the form's 203 positions, the tracking switch and the admission-diagnosis sub-report.
    static std::string Probe(bool withOptions) {
        // Parameters are declared in order, so the name P109 and the position 109 mean the same
        // one, and Item(i) can be used with the numbers the tests state.
        std::string p = "report \"Claim Form 2 probe\"\n";
        for (int i = 1; i <= 203; ++i)
            p += "parameter P" + std::to_string(i) + " text\n";
        // Another formula stands before Options, so the switch has to be found by name and not by
        // being the first.
        p += "formula Other \"1\"\n";
        // The blanks around := are deliberate. The window writes its text without them, so a test
        // can tell a switch that was set to false from one that was left alone.
        if (withOptions) p += "formula Options \"BooleanVar ShowTrackingNumber := false\"\n";
        p += "begin subreport \"AdmDX.rpt\"\nparameter @IDNUM text\nend subreport\n";
        p += "section detail height=10\n  text \"x\" x=0 y=0 w=10\n";
        return p;
    }

    // The next preview showing is recorded, then closed (or handled by `act`).
    void ExpectSheet(std::function<void(print::frmViewForm2&)> act = {}) {
        // Queues one handler for one showing, so a test calls this as many times as it expects
        // previews. The handler runs later, while the button is being pressed, which is why `act`
        // is captured by value.
        desk.OnModal<print::frmViewForm2>("frmViewForm2", [this, act](print::frmViewForm2& w) {
            Sheet sh;
            // The report must be present here: the preview opens on the one in the shared form
            // state and lets go of it on closing.
            auto& r = *print::Form2State().Form2Report;
            sh.file = r.Name();
            for (int i = 1; i <= r.ParameterFields().Count(); ++i) {
                auto& p = r.ParameterFields().Item(i);
                // A parameter can hold several current values; the last one added is taken.
                if (p.HasCurrentValue()) sh.params[i] = p.CurrentValues().back().Text();
            }
            if (auto* f = r.FindFormula("Options")) sh.options = f->Text();
            sh.idNum = w.IdNum;
            sh.whatReport = w.WhatReport;
            sh.preprinted = app::Shared().PrintPreprinted;
            // Where the layout has the sub-report, its single parameter must carry the claim
            // number by the time the preview is open.
            if (r.Def().Subreport("AdmDX.rpt")) {
                EXPECT_EQ(r.OpenSubreport("AdmDX.rpt").ParameterFields().Item(1).Value().Text(), kProbeClaim);
            }
            // The sheet is stored before `act` runs, so it is kept whatever `act` does. An `act`
            // has to close the window itself, since the modal call does not return before that.
            sheets.push_back(sh);
            if (act)
                act(w);
            else
                w.Unload();
        });
    }
    // The window opened as the driver opens it; copy n pressed.
    print::frmForm2& Window(int formCount = 2, bool preprinted = false, bool hide = false) {
        // Get hands out the one shared instance of the window, so the choices are set again on
        // every opening. They go in before Load, which turns them into enabled buttons and ticked
        // boxes.
        auto& w = ui::Forms::Get<print::frmForm2>();
        w.FormCount = static_cast<int16_t>(formCount);
        w.Preprinted(preprinted);
        w.HideDoctor(hide);
        w.Load();
        return w;
    }
    void Press(print::frmForm2& w, int n) {
        // Copies count from 1 and the button array from 0. The click runs the whole print, dialogs
        // included, before it returns, so the expected previews and messages must be queued
        // beforehand.
        w.cmdPart(n - 1).UserClick();
        // Fails if a queued dialog did not appear, so one sheet too few is noticed as well.
        EXPECT_TRUE(desk.Done());
        EXPECT_TRUE(w.IsLoaded()) << "the window stays open for the next copy";
    }

    // Grows by one for each showing within a test; the tests that loop over cases clear it
    // themselves, and so it is with the viewer list below.
    std::vector<Sheet> sheets;
    std::vector<ViewerShow> viewer;
};

TEST_F(ClaimForm2WindowTest, OpeningEnablesOneButtonPerCopyAndTakesTheChoices) {
    struct Case {
        int count;
        bool pre, hide;
    };
    // The last case asks for more copies than there are buttons: with 6 the four buttons are
    // enabled and nothing past them is touched.
    const Case cases[] = {{2, true, false}, {3, false, true}, {4, false, false}, {6, true, true}};
    for (const auto& c : cases) {
        auto& w = Window(c.count, c.pre, c.hide);
        EXPECT_EQ(w.Caption(), "Form II Printing");
        // Buttons below the count are enabled and the rest must be disabled, so a count of 2
        // leaves the third and fourth off.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.cmdPart(i).Enabled(), i < c.count) << c.count << " copies, button " << i;
        EXPECT_EQ(w.cmdPart(2).Caption(), "&3rd Form");
        EXPECT_EQ(w.chkPrePrinted.Value(), c.pre ? ui::vbChecked : ui::vbUnchecked);
        EXPECT_EQ(w.chkHideDoctor.Value(), c.hide ? ui::vbChecked : ui::vbUnchecked);
        w.PressKey(27);
        EXPECT_FALSE(w.IsLoaded()) << "Esc closes";
    }
}

TEST_F(ClaimForm2WindowTest, NewerLayoutCopyCarriesBarcodeSwitchFlagAndCopyNumber) {
    struct Case {
        std::optional<std::string> setting;
        bool show;
    };
    // The setting is read as a number and anything but zero shows the barcode. "2" therefore
    // counts as true, while "abc", an empty text and an absent entry count as false.
    const Case cases[] = {{std::nullopt, false}, {"1", true},    {"0", false},
                          {"2", true},           {"abc", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("<absent>"));
        // Each case begins with no settings file, so the absent case is a real one and not the
        // value left by the case before.
        std::filesystem::remove(folder / "settings.ini");
        if (c.setting) app::SaveSetting("ORVANE", "MEDICARE", "printTrackingNumberForm2", *c.setting);
        sheets.clear();
        auto& w = Window(3);
        ExpectSheet();
        Press(w, 2);
        ASSERT_EQ(sheets.size(), 1u);
        // A copy that is not const, because the [] of the map needs one; it adds an empty entry
        // for a position that was not set.
        Sheet sh = sheets[0];
        EXPECT_EQ(sh.file, "NewClaimForm2.rpt");
        // The barcode text is passed whatever the setting says. Showing or hiding it is left to
        // the Options formula in the layout.
        EXPECT_EQ(sh.params[109], print::TrackingBarcodeText("030123456789"));
        EXPECT_EQ(print::TrackingNumberFromBarcodeText(sh.params[109]), "030123456789");
        EXPECT_EQ(sh.options,
                  c.show ? "BooleanVar ShowTrackingNumber:=true" : "BooleanVar ShowTrackingNumber:=false");
        EXPECT_EQ(sh.params[85], "Y");
        // On the newer layout the number of the pressed button goes to position 94. Position 108,
        // where the older QTRV sheet has it, must not receive it.
        EXPECT_EQ(sh.params[94], "2");
        EXPECT_NE(sh.params[108], "2");
        EXPECT_EQ(sh.idNum, kProbeClaim);
        EXPECT_EQ(sh.whatReport, 1);
        EXPECT_FALSE(sh.preprinted);
        EXPECT_EQ(print::Form2State().Form2Report, nullptr) << "the preview released the form";
        w.Unload();
    }
}

TEST_F(ClaimForm2WindowTest, LayoutFollowsTheBoxAndBothDates) {
    auto& s = app::Shared();
    struct Case {
        DateTime server, forms;
        bool preTicked;
        std::string file;
        // Tells which values are expected, apart from the file name, because the two are decided
        // by different dates.
        bool newer; // the admission reaches the forms date: cardiologist, barcode, switch
    };
    const DateTime d2012 = DateTime::FromParts(2012, 1, 1), d2025 = DateTime::FromParts(2025, 1, 1);
    // The newer file needs both the server date and the admission to reach the forms date, while
    // the newer values need the admission alone. With the forms date in 2025 the server of 2026
    // has passed it but the admission of 2024 has not, so both file and values are the older ones.
    const Case cases[] = {
        {DateTime::FromParts(2026, 1, 1), d2012, true, "NewClaimForm2_Preprinted.rpt", true},
        {DateTime::FromParts(2026, 1, 1), d2012, false, "NewClaimForm2.rpt", true},
        {DateTime::FromParts(2026, 1, 1), d2025, false, "NewClaimWithICD.rpt", false},
        {DateTime::FromParts(2026, 1, 1), d2025, true, "NewClaimWithICD_PrePrinted.rpt", false},
        // the server before the forms date, the admission after it: the older file, the newer values
        {DateTime::FromParts(2011, 6, 1), d2012, false, "NewClaimWithICD.rpt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        s.ServerDate = c.server;
        s.FormsImplementationDate = c.forms;
        sheets.clear();
        // The window opens with the box ticked and the box is then set by the case, which shows
        // that the choice counts as it stands when the button is pressed.
        auto& w = Window(2, true);
        w.chkPrePrinted.Value(c.preTicked ? ui::vbChecked : ui::vbUnchecked);
        ExpectSheet();
        Press(w, 1);
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(sheets[0].file, c.file);
        EXPECT_EQ(sheets[0].preprinted, c.preTicked);
        EXPECT_EQ(s.PrintPreprinted, c.preTicked);
        // On the older path position 109 gets no value at all, not even an empty one.
        EXPECT_EQ(sheets[0].params.count(109), c.newer ? 1u : 0u);
        // The older path must leave the probe's own formula text untouched, blanks included.
        EXPECT_EQ(sheets[0].options, c.newer ? "BooleanVar ShowTrackingNumber:=false"
                                             : "BooleanVar ShowTrackingNumber := false");
        w.Unload();
    }
}

TEST_F(ClaimForm2WindowTest, HospitalClaimQuestionComesOnEveryCopyWhenTheClaimHasNoFlag) {
    auto& w = Window(2);
    // The flag changes while the window is already open. Each press reads it again from the claim,
    // so "N" is used at once and, being an answer, raises no question.
    Seed("UPDATE tbMedActual SET isPTB = 'N' WHERE IDNum = '24000150'");
    ExpectSheet();
    Press(w, 1);
    Seed("UPDATE tbMedActual SET isPTB = NULL WHERE IDNum = '24000150'");
    // With NULL the clerk is asked, and Yes becomes "Y" on the sheet. The answer is not kept for
    // the next copy: the following press asks again and takes No.
    desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbYes);
    ExpectSheet();
    Press(w, 1);
    desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbNo);
    ExpectSheet();
    Press(w, 2);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].params[85], "N");
    EXPECT_EQ(sheets[1].params[85], "Y");
    EXPECT_EQ(sheets[2].params[85], "N");
    // The shared flag follows the latest answer, not the first one.
    EXPECT_EQ(app::Shared().PTBFlag, "N");
}

TEST_F(ClaimForm2WindowTest, CopyNumberPositionsByHospital) {
    auto& s = app::Shared();
    struct Case {
        std::string client;
        bool older;
        std::map<int, std::string> expect; // "-": not the copy number (left as the claim values wrote it)
    };
    // Where the copy number goes depends on the hospital and the layout. DEMO has it at 94 on the
    // newer layout, PWB and YQB do not get it there, and QTRV gets it at 108 on the older layout
    // only, with the sheet number at 109.
    const Case cases[] = {
        {"DEMO", false, {{94, "3"}, {108, "-"}}},
        {"PWB", false, {{94, "-"}, {108, "-"}}},
        {"YQB", false, {{94, "-"}}},
        {"QTRV", true, {{94, "-"}, {108, "3"}, {109, "1"}}},
        {"QTRV", false, {{94, "-"}, {108, "-"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client + (c.older ? " older" : " newer"));
        s.ClientName = c.client;
        s.FormsImplementationDate = DateTime::FromParts(c.older ? 2025 : 2012, 1, 1);
        // The claim has two diagnoses, so a limit of 20 leaves nothing over for a second sheet.
        s.AllowedPrintOutDiagnosis = 20; // no second sheet
        sheets.clear();
        // The third of four copies is pressed, so that "3" stands out from the "1" of the sheet
        // number at 109.
        auto& w = Window(4);
        ExpectSheet();
        // For QTRV the general viewer opens after the preview on both layouts. It has to be
        // dismissed or the press would not finish as expected.
        if (c.client == "QTRV") desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
        Press(w, 3);
        ASSERT_GE(sheets.size(), 1u);
        for (auto& [pos, value] : c.expect) {
            const std::string got = sheets[0].params[pos];
            if (value == "-")
                EXPECT_NE(got, "3") << "position " << pos;
            else
                EXPECT_EQ(got, value) << "position " << pos;
        }
        w.Unload();
    }
}

TEST_F(ClaimForm2WindowTest, QtrvOlderLayoutPrintsASecondDiagnosisSheetThenPartsThreeAndFour) {
    auto& s = app::Shared();
    s.ClientName = "QTRV";
    s.FormsImplementationDate = DateTime::FromParts(2025, 1, 1);
    // One diagnosis fits on the first sheet and the second one goes over to a further sheet.
    s.AllowedPrintOutDiagnosis = 1; // the claim has two diagnoses
    Seed("UPDATE tbMedActual SET CountPrinting = 0 WHERE IDNum = '24000150'");
    // The spies must exist before the button is pressed, as they record the procedure calls made
    // while they are alive.
    testsupport::ProcSpy create("Medic_CreateTempTable"), compute("Medic_AutoComputeCharges");
    auto& w = Window(3);
    // Dialogs are queued in the order they are expected: the first sheet, the sheet with the
    // remaining diagnoses, then the general viewer with the further parts.
    ExpectSheet();
    ExpectSheet();
    desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
    Press(w, 3);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].params[108], "3");
    EXPECT_EQ(sheets[0].params[109], "1");
    EXPECT_EQ(sheets[1].file, "NewClaimWithICD.rpt");
    EXPECT_EQ(sheets[1].params[84], "");
    EXPECT_EQ(sheets[1].params.count(84), 1u);
    EXPECT_EQ(sheets[1].params[85], "Y");
    // Both sheets belong to the same copy, so 108 stays "3" while the sheet number at 109 goes
    // from 1 to 2.
    EXPECT_EQ(sheets[1].params[108], "3");
    EXPECT_EQ(sheets[1].params[109], "2");
    EXPECT_EQ(sheets[1].idNum, kProbeClaim) << "the preview keeps the claim of the first sheet";
    // The charge tables are prepared once for the press, for this claim and this user, and not
    // once for each sheet.
    ASSERT_EQ(create.calls.size(), 1u);
    EXPECT_EQ(create.calls[0][0].Text(), kProbeClaim);
    EXPECT_EQ(create.calls[0][1].Text(), "CLERK");
    ASSERT_EQ(compute.calls.size(), 1u);
    auto rs = conn->Open("Select CountPrinting From Medicare..tbMedActual Where IDNum = '24000150'");
    // The counter began at 0 and two sheets were shown, yet it stands at 1: it counts the press
    // and not the sheets.
    EXPECT_EQ(rs.Fields("CountPrinting").Text(), "1");
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].whatReport, 61);
    EXPECT_EQ(viewer[0].userId, "CLERK");
    EXPECT_EQ(viewer[0].idNum, kProbeClaim);
    EXPECT_FALSE(viewer[0].patientName.empty());
}

TEST_F(ClaimForm2WindowTest, PartFiveAndFurtherSheets) {
    auto& s = app::Shared();
    struct Case {
        std::string client;
        bool partV, older, preprinted;
        std::vector<int> reports;
        std::string medicType;
    };
    // Report 37 is section V and report 45 the diagnosis sheet. Section V needs the hospital's
    // switch, the newer layout and a client other than TOLVA; the diagnosis sheet appears in every
    // case here. The viewer's type is "1" on a preprinted form and "2" on a plain one.
    const Case cases[] = {
        {"DEMO", true, false, false, {37, 45}, "2"}, {"DEMO", true, false, true, {37, 45}, "1"},
        {"TOLVA", true, false, false, {45}, ""},     {"DEMO", false, false, false, {45}, ""},
        {"DEMO", true, true, false, {45}, ""}, // no section V on the older layout
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client + (c.partV ? " part V" : "") + (c.older ? " older" : ""));
        s.ClientName = c.client;
        s.isAllowPrintPartV = c.partV;
        s.isAllowPrintOutDiagnosis = true;
        // With room for one of the claim's two diagnoses, the separate diagnosis sheet has
        // something to print.
        s.AllowedPrintOutDiagnosis = 1;
        s.TotalMedicarePF = 11040;
        s.FormsImplementationDate = DateTime::FromParts(c.older ? 2025 : 2012, 1, 1);
        viewer.clear();
        auto& w = Window(2, c.preprinted);
        ExpectSheet();
        // One dismissal is queued for each report expected, so a missing report fails in Press,
        // and the comparison below checks the order.
        for (std::size_t i = 0; i < c.reports.size(); ++i)
            desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
        Press(w, 1);
        std::vector<int> shown;
        for (auto& v : viewer)
            shown.push_back(v.whatReport);
        EXPECT_EQ(shown, c.reports);
        if (!c.medicType.empty()) {
            EXPECT_EQ(viewer[0].medicType, c.medicType);
            EXPECT_EQ(viewer[0].title, "Y");
            EXPECT_EQ(viewer[0].totalPF, "11040");
        }
        w.Unload();
    }
}

// Part V and the out-patient sessions carry this claim's values whatever an earlier print left in the
// viewer: the deduction, the signatory and the doctor filter are set on every print.
TEST_F(ClaimForm2WindowTest, PartVAndSessionsNeverCarryAnEarlierPrintsValues) {
    auto& s = app::Shared();
    s.isAllowPrintPartV = true;
    s.isAllowPrintOutDiagnosis = false;
    // One discharge row is enough to bring up the sessions report, 48, after Part V. It names
    // doctor D001, which matters for the filter checked below.
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, DocID, DateDischarges) VALUES ('24000150', 'D001', "
         "'2024-03-02 00:00:00')");
    const auto& signatory = app::ClaimObject().Signatory;
    // With an empty signatory the comparison after the round of empty leftovers would prove
    // nothing, so the test stops here in that case.
    ASSERT_FALSE(signatory.SignatoryName.empty());
    // The window under test uses this same shared viewer, which is how values left in it could
    // reach a later print.
    auto& view = ui::Forms::Get<print::frmView>();
    // The first round leaves wrong values and the second empty ones, so the print has to both
    // replace what is there and fill in what is missing.
    const char* leftovers[][4] = {{"OLD SIGNATORY", "OLD CAPACITY", "99999", "D003"}, {"", "", "", ""}};
    for (const auto& left : leftovers) {
        SCOPED_TRACE(left[0]);
        // What another report or claim left in the viewer.
        view.Signatory = left[0];
        view.OffCap = left[1];
        view.TotalDeduction = left[2];
        view.DoctorID = left[3];
        viewer.clear();
        auto& w = Window(2);
        ExpectSheet();
        desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
        desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
        Press(w, 1);
        ASSERT_EQ(viewer.size(), 2u);
        EXPECT_EQ(viewer[0].whatReport, 37);
        EXPECT_EQ(viewer[0].totalPF, rt::PlainNumber(s.TotalMedicarePF));
        // Read after the press, because the total belongs to the form state that the print has
        // just filled.
        EXPECT_EQ(viewer[0].totalDeduction, rt::Format(print::Form2State().PatientClaimTotal));
        // The name is printed in capitals while the capacity goes through as it is stored.
        EXPECT_EQ(viewer[0].signatory, rt::UCase(signatory.SignatoryName));
        EXPECT_EQ(viewer[0].offCap, signatory.OfficialCapacity);
        EXPECT_EQ(viewer[1].whatReport, 48);
        // "0" means no filter. Neither the D003 left in the viewer nor the D001 of the discharge
        // row may narrow the sessions.
        EXPECT_EQ(viewer[1].doctorId, "0") << "every doctor's sessions";
        w.Unload();
    }
}

TEST_F(ClaimForm2WindowTest, OutPatientDischargesFollowTheCopy) {
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, DateDischarges) VALUES ('24000150', '2024-03-02 "
         "00:00:00'), "
         "('24000150', '2024-03-09 00:00:00')");
    auto& w = Window(2);
    ExpectSheet();
    // The two discharges share one showing, with the earlier date as its start and the later one
    // as its end.
    desk.OnModal("frmView", [](ui::Form& f) { f.Unload(); });
    Press(w, 1);
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].whatReport, 48);
    // The search looks for the date alone, so the test does not depend on what else the text
    // holds.
    EXPECT_NE(viewer[0].startDate.find("3/2/2024"), std::string::npos) << viewer[0].startDate;
    EXPECT_NE(viewer[0].endDate.find("3/9/2024"), std::string::npos) << viewer[0].endDate;
}

TEST_F(ClaimForm2WindowTest, AFailureStopsTheCopyWithItsMessage) {
    // The window is opened before the layouts are changed. They are opened at the press, so each
    // of the failures below meets a window that is already up.
    auto& w = Window(2);
    // a newer layout without the tracking switch
    Definition("NewClaimForm2.rpt", Probe(false));
    // No preview is queued in this test, so a copy that was shown in spite of the failure would be
    // noticed too.
    desk.ExpectMsgBox("The report NewClaimForm2.rpt has no formula field {@Options}.");
    Press(w, 1);
    // a layout that cannot be opened
    std::filesystem::remove(folder / "Reports" / "NewClaimForm2.rpt");
    desk.ExpectMsgBox("The report file " + (folder / "Reports" / "NewClaimForm2.rpt").string() +
                      " was not found.");
    Press(w, 2);
    // an admission without a date
    Definition("NewClaimForm2.rpt", Probe(true));
    // The number has no admission on file, so the date reads as an empty text. The copy stops with
    // a message and does not go on with a made-up date.
    app::Shared().CurrentIDNum = "24999999";
    desk.ExpectMsgBox("The admission date of 24999999 is not a date: ''.");
    Press(w, 1);
    EXPECT_TRUE(sheets.empty());
    // A failed copy must not leave the busy pointer behind, although the error cuts the normal
    // path short.
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

// ---- The preview and its reprint guard -----------------------------------------------------------------

class ReprintGuardTest : public ClaimForm2WindowTest {
protected:
    // Shows a probe sheet of copy `index`; `act` runs in the open preview.
    void ShowCopy(const std::string& index, std::function<void(print::frmViewForm2&)> act,
                  int whatReport = 1) {
        // Goes round the copy window and puts the layout straight into the shared state, which is
        // where the preview looks for it. The guard can then be tested without the rest of the
        // printing.
        auto& st = print::Form2State();
        st.Form2ReportApp = std::make_unique<report::Application>(&app::Connection());
        st.Form2Report = st.Form2ReportApp->OpenReport(folder / "Reports" / "NewClaimForm2.rpt");
        auto& p = ui::Forms::Get<print::frmViewForm2>();
        p.Index(index);
        p.IdNum = kProbeClaim;
        // In these tests 1 stands for a copy of the claim and 2 for a blank form, which is neither
        // logged nor recorded.
        p.WhatReport = static_cast<int16_t>(whatReport);
        desk.OnModal<print::frmViewForm2>("frmViewForm2", act);
        // The call returns once the window is closed, so `act` has to end in a print that succeeds
        // or in an Unload.
        p.Show(ui::vbModal);
        EXPECT_TRUE(desk.Done());
    }
    void Claim(const char* flag, const char* list) {
        // Both arguments go into the statement as SQL literals. A list is therefore passed with
        // its quotes, as "'1'", and an absent mark as NULL.
        Seed(std::string("UPDATE tbMedPatient SET isForm2Printed = ") + flag + ", Form2Printed = " + list +
             " WHERE IDNum = '24000150'");
    }
    std::pair<std::string, std::string> Recorded() {
        auto rs = conn->Open(
            "Select isForm2Printed, Form2Printed From Medicare..tbMedPatient Where IDNum = '24000150'");
        return {rs.Fields("isForm2Printed").Text(), rs.Fields("Form2Printed").Text()};
    }
    // Presses the viewer's print button: whether the viewer itself printed, and the prints made.
    static int Press(print::frmViewForm2& p) {
        // The count before and after is compared, since the viewer keeps its running total. This
        // one-argument Press hides the one of the base class, which presses a copy button.
        int before = p.CRViewer1.PrintCount();
        EXPECT_FALSE(p.CRViewer1.UserPrintButton()) << "the window prints, never the viewer on its own";
        return p.CRViewer1.PrintCount() - before;
    }
};

TEST_F(ReprintGuardTest, GuardOnRecordsEachCopyOnceAndAsksBeforeAReprint) {
    auto& s = app::Shared();
    s.IsAllowLockedFormsPrinting = true;
    // The list is a string with one digit per printed copy, so "1" means that copy 1 is done.
    // Printing copy 2 makes it "12".
    Claim("1", "'1'");
    int printed = 0;
    ShowCopy("2", [&](print::frmViewForm2& p) {
        printed = Press(p);
        // A print that went through closes the preview by itself, so this handler needs no Unload.
        EXPECT_FALSE(p.IsLoaded());
    });
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(Recorded(), std::make_pair(std::string("True"), std::string("12")));
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(Logs()[0], (std::vector<std::string>{"CLERK", "Print Claim Form 2", kProbeClaim}));
    EXPECT_EQ(print::Form2State().Form2Report, nullptr);

    // copy 1 again: the question; No prints nothing and leaves the preview open
    ShowCopy("1", [&](print::frmViewForm2& p) {
        // The answer has to be queued before the button is pressed, because the question is asked
        // within the press.
        desk.ExpectMsgBox(print::frmViewForm2::kReprintQuestion, ui::vbNo, "MESSAGES");
        EXPECT_EQ(Press(p), 0);
        EXPECT_TRUE(p.IsLoaded());
        p.Unload();
    });
    EXPECT_EQ(Recorded().second, "12");
    EXPECT_EQ(Logs().size(), 1u);
}

// Another workstation records its copy while this one prints: its copy stays on the list beside this one.
TEST_F(ReprintGuardTest, ACopyRecordedElsewhereWhileThisOnePrintsStaysRecorded) {
    app::Shared().IsAllowLockedFormsPrinting = true;
    Claim("1", "'1'");
    // The printer stands in for the other workstation: it changes the list in the middle of the
    // print and then reports success.
    ui::ReportViewer::SetPrinter([this](ui::ReportViewer&) {
        Seed("UPDATE tbMedPatient SET Form2Printed = '13' WHERE IDNum = '24000150'");
        return true;
    });
    ShowCopy("2", [&](print::frmViewForm2& p) {
        Press(p);
        if (p.IsLoaded()) p.Unload();
    });
    ui::ReportViewer::SetPrinter(nullptr);
    // Copy 2 is added to the list as it is after the print, giving "132". Writing back the "1"
    // known at the start plus the new digit would give "12" and lose copy 3.
    EXPECT_EQ(Recorded(), std::make_pair(std::string("True"), std::string("132")));
}

TEST_F(ReprintGuardTest, BothMarksAreNeededForACopyToCountAsPrinted) {
    app::Shared().IsAllowLockedFormsPrinting = true;
    struct Case {
        const char *flag, *list, *index;
        bool asks;
        std::string after;
    };
    // A question comes only if the flag is set and the list holds this copy's digit. In the first
    // case the flag is off, so copy 1 prints without a question and its digit is added a second
    // time, giving "11".
    const Case cases[] = {
        {"0", "'1'", "1", false, "11"},    // the list alone
        {"NULL", "NULL", "1", false, "1"}, // never printed
        {"1", "''", "1", false, "1"},      // the flag alone
        {"1", "'13'", "3", true, "13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.list + " copy " + c.index);
        Claim(c.flag, c.list);
        ShowCopy(c.index, [&](print::frmViewForm2& p) {
            // The answer is No, so in the case that asks, the list must stay at "13".
            if (c.asks) desk.ExpectMsgBox(print::frmViewForm2::kReprintQuestion, ui::vbNo, "MESSAGES");
            Press(p);
            if (p.IsLoaded()) p.Unload();
        });
        EXPECT_EQ(Recorded().second, c.after);
        // Where a print took place the flag must be set as well, whatever it was before.
        if (!c.asks) {
            EXPECT_EQ(Recorded().first, "True");
        }
    }
}

TEST_F(ReprintGuardTest, SecurityPassPrintsAndLogsWhoAuthorisedIt) {
    app::Shared().IsAllowLockedFormsPrinting = true;
    struct Case {
        std::string user, password;
        bool accepted;
    };
    const Case cases[] = {{"AUDIT", "audit", true}, {"CLERK", "clerk", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        Claim("1", "'1'");
        // Starts at -1, so a handler that did not run cannot pass for a refusal with 0 prints.
        int printed = -1;
        bool open = true;
        ShowCopy("1", [&](print::frmViewForm2& p) {
            desk.ExpectMsgBox(print::frmViewForm2::kReprintQuestion, ui::vbYes, "MESSAGES");
            desk.ExpectMsgBox(print::frmViewForm2::kSecurityPass, ui::vbOK, "MESSAGES");
            desk.OnModal<app::frmPassword>("frmPassword", [&](app::frmPassword& pw) {
                pw.txtUserID.Text(c.user);
                pw.txtPassword.Text(c.password);
                // A wrong password leaves the password window open, so the clerk's giving up is
                // played by closing it. After an accepted one it closes by itself.
                if (!c.accepted) {
                    pw.cmdEnter.UserClick();
                    pw.Unload();
                } else {
                    pw.cmdEnter.UserClick();
                }
            });
            if (!c.accepted) {
                // The first message comes from the password window and the second from the preview
                // once that window has closed without an approval.
                desk.ExpectMsgBox("Password not valid!");
                desk.ExpectMsgBox("Access Denied", ui::vbOK, "Message");
            }
            printed = Press(p);
            open = p.IsLoaded();
            if (open) p.Unload();
        });
        EXPECT_EQ(printed, c.accepted ? 1 : 0);
        // An authorised reprint closes the preview like a first print, and a refused one leaves it
        // open.
        EXPECT_EQ(open, !c.accepted);
        // The digit is already on the list, so a reprint does not add it again.
        EXPECT_EQ(Recorded().second, "1");
        if (c.accepted) {
            ASSERT_EQ(Logs().size(), 1u);
            // The log row belongs to the user who is logged in, and the one who gave the pass is
            // named in the remark.
            EXPECT_EQ(Logs()[0], (std::vector<std::string>{
                                     "CLERK", "Reprint Claim Form 2 (security pass: AUDIT)", kProbeClaim}));
            // The log is emptied so that the next case, which expects no row at all, does not see
            // this one.
            Seed("DELETE FROM tbMedLogs");
        } else {
            EXPECT_TRUE(Logs().empty());
        }
    }
}

// A print that fails leaves no log and no copy recorded as printed, with the guard on or off and for an
// authorised reprint.
TEST_F(ReprintGuardTest, FailedPrintRecordsNothing) {
    ui::ReportViewer::SetPrinter(
        [](ui::ReportViewer&) -> bool { throw std::runtime_error("printer offline"); });
    // The printer is set for the whole program, not for this test. Putting it back in a destructor
    // covers the early return of a failed ASSERT and an exception too.
    struct Restore {
        ~Restore() { ui::ReportViewer::SetPrinter(nullptr); }
    } restore;
    // The three ways to reach the printer: guard off, a first print under the guard, and a reprint
    // that has passed the security check.
    struct Case {
        bool guard;
        const char *flag, *list;
        bool reprint;
    } cases[] = {{false, "0", "''", false}, {true, "0", "''", false}, {true, "1", "'1'", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.guard ? "guard on " : "guard off ") + c.list);
        app::Shared().IsAllowLockedFormsPrinting = c.guard;
        Claim(c.flag, c.list);
        const auto before = Recorded();
        ShowCopy("1", [&](print::frmViewForm2& p) {
            if (c.reprint) {
                desk.ExpectMsgBox(print::frmViewForm2::kReprintQuestion, ui::vbYes, "MESSAGES");
                desk.ExpectMsgBox(print::frmViewForm2::kSecurityPass, ui::vbOK, "MESSAGES");
                desk.OnModal<app::frmPassword>("frmPassword", [](app::frmPassword& pw) {
                    pw.txtUserID.Text("AUDIT");
                    pw.txtPassword.Text("audit");
                    pw.cmdEnter.UserClick();
                });
            }
            // The error passes through to the caller, so the button is used directly here and not
            // through Press, which expects a returned value.
            EXPECT_THROW(p.CRViewer1.UserPrintButton(), std::runtime_error);
            EXPECT_TRUE(p.IsLoaded());
            p.Unload();
        });
        // Flag and list are compared together with what they were before: the failure may not set
        // even one of them.
        EXPECT_EQ(Recorded(), before);
        EXPECT_TRUE(Logs().empty());
    }
}

// The clerk cancels the print (or save-as-PDF) dialog: nothing is logged and the copy is not recorded as
// printed, so the real print that follows goes through without the security pass and is recorded once.
TEST_F(ReprintGuardTest, CancelledPrintRecordsNothingAndTheNextPrintRecordsOnce) {
    bool confirm = false; // what the clerk does in the print dialog
    // The printer's result tells whether the clerk went ahead. The variable is captured by
    // reference, so the handler below can switch from cancel to print between two presses.
    ui::ReportViewer::SetPrinter([&](ui::ReportViewer&) { return confirm; });
    struct Restore {
        ~Restore() { ui::ReportViewer::SetPrinter(nullptr); }
    } restore;
    struct Case {
        bool guard;
        int whatReport;
        std::pair<std::string, std::string> after; // the claim's marks after the real print
        const char* remark;                        // its log row (nullptr: none)
    } cases[] = {
        {true, 1, {"True", "1"}, "Print Claim Form 2"},
        {false, 1, {"False", ""}, "Print Claim Form 2"},
        {true, 2, {"False", ""}, nullptr}, // a blank form is neither logged nor recorded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.guard ? "guard on " : "guard off ") + std::to_string(c.whatReport));
        // Each case begins with an empty log and cleared marks, so the single row expected at the
        // end is its own.
        Seed("DELETE FROM tbMedLogs");
        app::Shared().IsAllowLockedFormsPrinting = c.guard;
        Claim("0", "''");
        const auto before = Recorded();
        ShowCopy(
            "1",
            [&](print::frmViewForm2& p) {
                confirm = false;
                EXPECT_EQ(Press(p), 0);
                EXPECT_TRUE(p.IsLoaded()) << "a cancelled print leaves the preview open";
                EXPECT_EQ(Recorded(), before);
                EXPECT_TRUE(Logs().empty());
                // No dialog is queued for the second press, so a question raised by a mark left
                // from the cancelled one would fail the test.
                confirm = true; // no reprint question: the cancelled print marked nothing
                EXPECT_EQ(Press(p), 1);
                EXPECT_FALSE(p.IsLoaded());
            },
            c.whatReport);
        EXPECT_EQ(Recorded(), c.after);
        if (c.remark) {
            ASSERT_EQ(Logs().size(), 1u);
            EXPECT_EQ(Logs()[0], (std::vector<std::string>{"CLERK", c.remark, kProbeClaim}));
        } else {
            EXPECT_TRUE(Logs().empty());
        }
    }
}

// An authorised reprint the clerk then cancels is not logged; the copy stays recorded once.
TEST_F(ReprintGuardTest, CancelledReprintIsNotLogged) {
    // The printer reports a cancelled dialog throughout, so the approval is given but no print
    // follows it.
    ui::ReportViewer::SetPrinter([](ui::ReportViewer&) { return false; });
    struct Restore {
        ~Restore() { ui::ReportViewer::SetPrinter(nullptr); }
    } restore;
    app::Shared().IsAllowLockedFormsPrinting = true;
    Claim("1", "'1'");
    ShowCopy("1", [&](print::frmViewForm2& p) {
        desk.ExpectMsgBox(print::frmViewForm2::kReprintQuestion, ui::vbYes, "MESSAGES");
        desk.ExpectMsgBox(print::frmViewForm2::kSecurityPass, ui::vbOK, "MESSAGES");
        desk.OnModal<app::frmPassword>("frmPassword", [](app::frmPassword& pw) {
            pw.txtUserID.Text("AUDIT");
            pw.txtPassword.Text("audit");
            pw.cmdEnter.UserClick();
        });
        // The approval alone writes nothing. The log row is tied to a completed print and the
        // preview stays open for another try.
        EXPECT_EQ(Press(p), 0);
        EXPECT_TRUE(p.IsLoaded());
        p.Unload();
    });
    EXPECT_EQ(Recorded(), std::make_pair(std::string("True"), std::string("1")));
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ReprintGuardTest, GuardOffAndBlankFormsPrintAtOnce) {
    // The copy is already marked as printed, so a guard that was active would ask here. The guard
    // switch is left as the fixture has it.
    Claim("1", "'1'");
    struct Case {
        int whatReport;
        std::size_t logs;
    };
    // The log count runs on across the three prints: two copies of the claim bring it to 1 and 2,
    // and the blank form leaves it at 2.
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{2, 2}}) {
        int printed = 0;
        ShowCopy(
            "1", [&](print::frmViewForm2& p) { printed = Press(p); }, c.whatReport);
        EXPECT_EQ(printed, 1);
        EXPECT_EQ(Logs().size(), c.logs);
        // With the guard off the marks stay at "1", even though copy 1 has been printed again.
        EXPECT_EQ(Recorded(), std::make_pair(std::string("True"), std::string("1")));
    }
}

TEST_F(ReprintGuardTest, CaptionFollowsTheFormTypeAndTheDiagnosisSubreportIsPreparedWhenPresent) {
    auto& p = ui::Forms::Get<print::frmViewForm2>();
    // Types 1 to 4 have captions of their own. The 9 shows that an unknown type falls back to the
    // same caption as 0.
    const std::pair<int, std::string> cases[] = {{0, "Form II Printing"},          {1, "PHIC Form 2 ( Old )"},
                                                 {2, "Blank PHIC Form 2 ( Old )"}, {3, "PHIC Form 2 ( New )"},
                                                 {4, "Blank PHIC Form 2 ( New )"}, {9, "Form II Printing"}};
    for (const auto& [type, caption] : cases) {
        // The type is set on the shared window before it is shown, and ShowCopy opens that same
        // instance without changing the type.
        p.Form2Type = static_cast<int16_t>(type);
        ShowCopy("1", [&](print::frmViewForm2& w) {
            EXPECT_EQ(w.Caption(), caption);
            EXPECT_TRUE(w.CRViewer1.Viewed());
            w.Unload();
        });
    }
    // A form without the admission diagnoses' sub-report shows as it is.
    Definition("NewClaimForm2.rpt", "report \"x\"\nsection detail height=10\n");
    p.Form2Type = 0;
    ShowCopy("1", [](print::frmViewForm2& w) {
        EXPECT_TRUE(w.CRViewer1.Viewed());
        w.Unload();
    });
    // Nothing to show: the failure reaches the caller and the window stays closed.
    print::ResetForm2State();
    // The state was just reset, so there is no report to show. The error is thrown out of Show
    // itself and not put in a message box.
    EXPECT_THROW(p.Show(ui::vbModal), report::Error);
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    // Asking for a sub-report the form lacks is a failure.
    auto& st = print::Form2State();
    // The state is filled again because the reset above emptied it. The file on disk is still the
    // one without a sub-report.
    st.Form2ReportApp = std::make_unique<report::Application>(&app::Connection());
    st.Form2Report = st.Form2ReportApp->OpenReport(folder / "Reports" / "NewClaimForm2.rpt");
    // The preview leaves out a sub-report that the layout lacks, but a direct request for it
    // throws.
    EXPECT_THROW(print::SetSubreportLogOnAndFormulas("AdmDX.rpt", {kProbeClaim}), report::Error);
}

// ---- The printed barcode ---------------------------------------------------------------------------

class TrackingBarcodePdfTest : public printtest::RenderTest {};

TEST_F(TrackingBarcodePdfTest, PrintedBarcodeScansToTheTrackingNumber) {
    // The barcode line depends on the switch and takes its text from P109, so this small layout
    // follows the same path as the newer form: parameter, font text, drawn bars.
    Definition("Tracking.rpt", R"(report "Tracking number"
page size=legal margin=0.5in
parameter P109 text
formula Options "BooleanVar ShowTrackingNumber := true"
section reportheader height=80
  text "PhilHealth Claim Number" x=0 y=0 w=200
  barcode "{?P109}" x=300 y=10 w=220 h=40 from=code128font if="ShowTrackingNumber"
)");
    report::Application app(&app::Connection());
    auto r = app.OpenReport(folder / "Reports" / "Tracking.rpt");
    r->FindParameter("P109")->AddCurrentValue(rt::Value(print::TrackingBarcodeText("030123456789")));
    // Writes tracking.pdf into the test folder, which the commands below pick up by that name.
    PdfText(*r, "tracking");
    std::string png = (folder / "tracking").string();
    // The page is turned into one image at 200 dots per inch. With -singlefile the name gets .png
    // and no page number.
    testsupport::RunCommand("pdftoppm -r 200 -png -singlefile '" + (folder / "tracking.pdf").string() +
                            "' '" + png + "'");
    // This is the real proof: a separate program reads the bars back. With --raw it prints the
    // bare data, followed by a line break.
    EXPECT_EQ(testsupport::RunCommand("zbarimg -q --raw '" + png + ".png' 2>/dev/null"), "030123456789\n");

    // The same report is rendered again with only the switch changed, so a difference in the
    // result comes from the switch.
    r->FindFormula("Options")->SetText("BooleanVar ShowTrackingNumber:=false");
    PdfText(*r, "hidden");
    testsupport::RunCommand("pdftoppm -r 200 -png -singlefile '" + (folder / "hidden.pdf").string() + "' '" +
                            png + "2'");
    // With the bars hidden the scanner finds nothing to read and its output is empty, although the
    // parameter still holds the barcode text.
    EXPECT_EQ(testsupport::RunCommand("zbarimg -q --raw '" + png + "2.png' 2>/dev/null"), "");
}

} // namespace

namespace {

// A copy printed from the window on the project's own newer layout: the PDF of the sheet carries the
// claim and a barcode that scans to its tracking number.
class ClaimForm2WindowPdfTest : public ClaimForm2WindowTest {
protected:
    void SetUp() override {
        ClaimForm2WindowTest::SetUp();
        // Qt has to be up before the sheet is drawn into a PDF.
        printtest::QtApp();
        // The base set-up has already written a probe under this name. Without overwrite_existing
        // the copy would fail on the file that is there.
        std::filesystem::copy_file(printtest::SourceReports() / "NewClaimForm2.rpt",
                                   folder / "Reports" / "NewClaimForm2.rpt",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(ClaimForm2WindowPdfTest, PrintedCopyCarriesTheTrackingBarcode) {
    // The setting has to be saved before the press, since the switch is set while the copy is
    // prepared and an absent setting hides the barcode.
    print::SaveTrackingNumberSetting(true);
    std::string scanned, text;
    auto& w = Window(2);
    ExpectSheet([&](print::frmViewForm2& p) {
        auto pdf = folder / "copy2.pdf";
        // The PDF is made inside the handler, because the form is released as soon as the preview
        // closes.
        qtui::WriteReportPdf(print::Form2State().Form2Report->Render(), QString::fromStdString(pdf.string()));
        text = testsupport::RunCommand("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        testsupport::RunCommand("pdftoppm -r 200 -png -singlefile '" + pdf.string() + "' '" +
                                (folder / "copy2").string() + "'");
        scanned =
            testsupport::RunCommand("zbarimg -q --raw '" + (folder / "copy2.png").string() + "' 2>/dev/null");
        // A handler passed to ExpectSheet replaces the default closing, so it has to unload the
        // window itself.
        p.Unload();
    });
    Press(w, 2);
    // The number was seeded in the claim, so a match covers the whole way from the database
    // through the window and the real layout to the printed bars.
    EXPECT_EQ(scanned, "030123456789\n");
    EXPECT_NE(text.find("CLAIM FORM 2"), std::string::npos) << text;
}

} // namespace
