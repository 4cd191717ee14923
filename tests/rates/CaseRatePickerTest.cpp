// The case-rate picker as the clerk meets it from the in-patient computation window: the lists and
// searches, the 90-day, same-as-first and hours-of-stay rules with their messages, and what a choice
// writes into the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "rates/CaseRateRows.h"
#include "rates/CaseRateWindow.h"
#include "rates/frmLookUp.h"

namespace {

using compute::frmMedComputationACR;
using rates::frmLookUp;
using Codes = std::vector<std::string>;

constexpr const char* kAdmission = "24000135"; // REYES, patient 000104, admitted 9 March 2024
constexpr const char* kHospNum = "000104";

class CaseRatePickerTest : public computetest::ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Seed(ratestest::kCaseRateRows);
        Seed("DELETE FROM tbMed_CaseRateTerms");
        app::Shared().isAllowNewSearchingCaseRate = true;
    }

    // The computation window on the admission, its header as the picker reads it.
    frmMedComputationACR& Win(const std::string& age = "45") {
        auto& w = Window();
        if (!w.IsLoaded()) OpenOn(kAdmission);
        w.lblPatInfo(1).Caption("03/09/2024 ");
        w.lblPatInfo(3).Caption(std::string(kAdmission) + " ");
        w.lblPatInfo(5).Caption(age + " ");
        return w;
    }

    frmLookUp& Picker() { return ui::Forms::Get<frmLookUp>(); }

    // The schedule's package IDs as the computation window reads them (and the demo's schedule keeps them):
    // package ID 1 is NONE, so J18.9 takes another.
    void PackageOneIsNone() {
        Seed("UPDATE tbMedPackage_New SET PackageID = '9' WHERE Code = 'J18.9';"
             "UPDATE tbMedPackage_New SET PackageID = '1' WHERE Code = 'NONE'");
    }

    // Shows the picker for a case as the window's "Search" buttons do; `act` works in it. A picker still
    // open after `act` (a refused choice) is closed without a choice.
    void RunPicker(const std::string& strCase, const std::function<void(frmLookUp&)>& act,
                   const std::string& patType = "INPATIENT") {
        auto& p = Picker();
        p.strCase = strCase;
        p.strPatType = patType;
        p.IdNum(kAdmission);
        desk.OnModal<frmLookUp>("frmLookUp", [&](frmLookUp& f) {
            act(f);
            if (f.IsLoaded()) f.Unload();
        });
        p.Show(ui::vbModal);
    }

    static int RowOf(frmLookUp& p, const std::string& code) {
        for (int r = 1; r < p.flxPackage.Rows(); ++r)
            if (p.flxPackage.TextMatrix(r, 1) == code) return r;
        return -1;
    }

    static Codes Listed(frmLookUp& p) {
        Codes codes;
        for (int r = 1; r < p.flxPackage.Rows(); ++r)
            if (!p.flxPackage.TextMatrix(r, 1).empty()) codes.push_back(p.flxPackage.TextMatrix(r, 1));
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    // Clicks the row of the code, types the repetition when given, and presses "&Select". Answers whether
    // the picker closed (the choice passed).
    static bool Choose(frmLookUp& p, const std::string& code, const std::string& repetition = "") {
        int row = RowOf(p, code);
        EXPECT_GT(row, 0) << code << " is not listed";
        if (row < 0) return false;
        p.flxPackage.UserClickCell(row, 1);
        if (!repetition.empty()) p.txtRepitition.Text(repetition);
        p.cmdOptions(1).UserClick();
        return !p.IsLoaded();
    }

    // Chooses a case rate as first ("1") or second ("2") case; answers whether the choice passed.
    bool Pick(const std::string& strCase, const std::string& code, const std::string& repetition = "") {
        bool passed = false;
        RunPicker(strCase, [&](frmLookUp& p) { passed = Choose(p, code, repetition); });
        return passed;
    }

    static std::string DaysAgo(int days) {
        return rt::Format(rt::Now().AddDays(-days), "yyyy-mm-dd") + " 10:00:00";
    }
};

// ---- Lists and searches ---------------------------------------------------------------------------

TEST_F(CaseRatePickerTest, FirstCaseListShowsActiveAllCaseRatesWithAmountLessPF) {
    Win();
    RunPicker("1", [](frmLookUp& p) {
        EXPECT_EQ(p.Caption(), "Search");
        EXPECT_EQ(Listed(p), (Codes{"44950", "90935", "A09", "J18.9", "NONE", "P0000"}));
        int r = RowOf(p, "J18.9");
        ASSERT_GT(r, 0);
        EXPECT_EQ(p.flxPackage.TextMatrix(r, 0), "1");
        EXPECT_EQ(p.flxPackage.TextMatrix(r, 2), "PNEUMONIA MODERATE RISK");
        EXPECT_EQ(p.flxPackage.TextMatrix(r, 3), "PNEUMONIA MODERATE RISK");
        EXPECT_EQ(p.flxPackage.TextMatrix(r, 4), "10500"); // 15000 - 4500
        EXPECT_EQ(p.flxPackage.TextMatrix(r, 5), "4500");
        // Shown as the house shows amounts.
        EXPECT_EQ(p.flxPackage.ColFormat(4), "###,###,##0.00");
        EXPECT_EQ(p.flxPackage.Cell(r, 4).text, "10,500.00");
        EXPECT_EQ(p.flxPackage.Cell(r, 5).text, "4,500.00");
        EXPECT_EQ(p.flxPackage.Cols(), 7);
        EXPECT_EQ(p.flxPackage.TextMatrix(0, 1), "Code  ");
        EXPECT_EQ(p.flxPackage.TextMatrix(0, 6), "") << "the seventh column has no heading";
        const int widths[7] = {0, 1000, 0, 9550, 900, 900, 0};
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(p.flxPackage.ColWidth(c), widths[c]) << "column " << c;
        EXPECT_TRUE(p.flxPackage.Enabled());
        EXPECT_FALSE(p.Frame3.Enabled());
        EXPECT_EQ(p.txtRepitition.Text(), "1");
        EXPECT_TRUE(p.optSearchType(0).Value());
    });
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, SecondCaseListShowsOnlySecondCaseRatesAtTheirPercentages) {
    Win();
    // Loaded last for the second case, the picker still lists the first case when the first is chosen.
    RunPicker("2", [](frmLookUp& p) {
        EXPECT_EQ(Listed(p), (Codes{"90935", "A09", "J18.9", "NONE"}));
        int j = RowOf(p, "J18.9"), a = RowOf(p, "A09");
        // J18.9 at 50%: 15000 x 0.5 for each share; A09 at 100%: the hospital amount and the PF.
        EXPECT_EQ(p.flxPackage.TextMatrix(j, 4), "7500");
        EXPECT_EQ(p.flxPackage.TextMatrix(j, 5), "7500");
        EXPECT_EQ(p.flxPackage.TextMatrix(a, 4), "4200");
        EXPECT_EQ(p.flxPackage.TextMatrix(a, 5), "1800");
    });
    RunPicker("1", [](frmLookUp& p) { EXPECT_EQ(Listed(p).size(), 6u); });
    EXPECT_TRUE(desk.Done());
}

struct Search {
    int option; // 0 description, 1 ICD, 2 RVS
    const char* text;
    Codes codes;
};

TEST_F(CaseRatePickerTest, SearchesByDescriptionIcdAndRvsCode) {
    Win();
    const Search first[] = {
        {1, "j18", {"J18.9"}},   {2, "449", {"44950"}}, {0, "PNEU", {"J18.9"}},
        {1, "449", {}},          {0, "O'B", {}}, // an apostrophe finds nothing and breaks nothing
        {2, " 909 ", {"90935"}},                 // trimmed
    };
    RunPicker("1", [&](frmLookUp& p) {
        for (const auto& s : first) {
            p.optSearchType(s.option).UserClick();
            p.txtSearch.UserSetText(s.text);
            EXPECT_EQ(Listed(p), s.codes) << s.text;
            EXPECT_EQ(p.flxPackage.Enabled(), !s.codes.empty()) << s.text;
            if (s.codes.empty()) {
                EXPECT_EQ(p.flxPackage.Rows(), 2) << "one empty row";
            }
        }
        p.txtSearch.UserSetText("");
        EXPECT_EQ(Listed(p).size(), 6u) << "clearing the text brings the list back";
        EXPECT_TRUE(p.flxPackage.Enabled());
        p.txtSearch.UserSetText("A0");
        p.optSearchType(1).UserClick();
        EXPECT_EQ(p.txtSearch.Text(), "") << "choosing a kind empties the search";
        EXPECT_EQ(Listed(p).size(), 6u);
    });
    const Search second[] = {{1, "A", {"A09"}}, {2, "449", {}}, {0, "N", {"NONE"}}, {2, "9", {"90935"}}};
    RunPicker("2", [&](frmLookUp& p) {
        for (const auto& s : second) {
            p.optSearchType(s.option).UserClick();
            p.txtSearch.UserSetText(s.text);
            EXPECT_EQ(Listed(p), s.codes) << s.text;
        }
        int a = RowOf(p, "90935");
        ASSERT_GT(a, 0);
        EXPECT_EQ(p.flxPackage.TextMatrix(a, 5), "780") << "second-case share at 100%";
    });
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, WithoutTheNewSearchTheCodesComeFromTheOlderPackageLists) {
    app::Shared().isAllowNewSearchingCaseRate = false;
    Seed("INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, Status, isACR, isAllowSecondCR, "
         "canMultiple) "
         "VALUES ('11', 'OLD PNEUMONIA', 10000, 3000, 1, 1, 0, 0); "
         "INSERT INTO tbMed_MedicalCaseRates (PackageID, ICDCode, Description) VALUES "
         "('11', 'J15.9', 'BACTERIAL PNEUMONIA'); "
         "INSERT INTO tbMed_Procedures (PackageID, RVSCode) VALUES ('11', '32480')");
    Win();
    RunPicker("1", [](frmLookUp& p) {
        p.optSearchType(1).UserClick();
        p.txtSearch.UserSetText("J15");
        ASSERT_EQ(Listed(p), (Codes{"J15.9"}));
        EXPECT_EQ(p.flxPackage.TextMatrix(1, 0), "11");
        EXPECT_EQ(p.flxPackage.TextMatrix(1, 3), "BACTERIAL PNEUMONIA");
        EXPECT_EQ(p.flxPackage.TextMatrix(1, 4), "7000");
        p.optSearchType(2).UserClick();
        p.txtSearch.UserSetText("324");
        EXPECT_EQ(Listed(p), (Codes{"32480"}));
        p.optSearchType(0).UserClick();
        p.txtSearch.UserSetText("INF");
        EXPECT_EQ(Listed(p), (Codes{"A09"})) << "descriptions through the older procedure";
    });
    RunPicker("2", [](frmLookUp& p) {
        p.optSearchType(1).UserClick();
        p.txtSearch.UserSetText("J15");
        EXPECT_EQ(Listed(p), Codes{}) << "not allowed as second case rate";
    });
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, TheAdmissionDecidesTheScheduleWhenThePickerLoads) {
    struct Case {
        const char* idNum;
        const char* suffix;
    } cases[] = {{"24000098", "_2_14_2024"}, {"24000135", ""}, {"", ""}};
    for (const auto& c : cases) {
        ui::Forms::Reset();
        Window().IdNum(c.idNum);
        auto& p = Picker();
        p.strCase = "1";
        p.Load();
        EXPECT_EQ(p.txtOld.Text(), c.suffix) << c.idNum;
        EXPECT_FALSE(p.txtOld.Visible());
        if (std::string(c.suffix).empty()) continue;
        ASSERT_EQ(Listed(p), (Codes{"J18.9"}));
        EXPECT_EQ(p.flxPackage.TextMatrix(1, 2), "PNEUMONIA (OLD SCHEDULE)");
        EXPECT_EQ(p.flxPackage.TextMatrix(1, 4), "9000"); // 12000 - 3000
    }
}

// ---- Choices and what they write ----------------------------------------------------------------------

TEST_F(CaseRatePickerTest, FirstAndSecondCaseRatesAreWrittenIntoTheWindow) {
    PackageOneIsNone();
    auto& w = Win();
    w.cmdSave.Enabled(false);
    w.Claim.PickerOffersManual(false); // Manual Allocation withheld (a close under the terms), before the pick
    w.ApplyButtons();
    ASSERT_TRUE(Pick("1", "J18.9"));
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "PNEUMONIA MODERATE RISK");
    EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "9") << "the package number, through ComputePackage";
    EXPECT_EQ(w.txtPF(0).Text(), "4500");
    EXPECT_EQ(w.lblPF.Caption(), "4,500.00");
    EXPECT_EQ(w.FirstProcMultiplier, 1);
    EXPECT_TRUE(w.cmdLookPackage(1).Enabled());
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdManual.Enabled());
    EXPECT_FALSE(Picker().IsLoaded());

    ASSERT_TRUE(Pick("2", "A09"));
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "INFECTIOUS DIARRHEA");
    EXPECT_EQ(w.txtIcdCode2.Text(), "A09");
    EXPECT_EQ(w.cmbPackageID(1).Text(), "2");
    EXPECT_EQ(w.txtPF(1).Text(), "1800"); // PF at 100%
    EXPECT_EQ(w.lblPF.Caption(), "6,300.00");
    EXPECT_EQ(w.SecondProcMultiplier, 1);
    EXPECT_FALSE(w.cmdLookPackage(0).Enabled()) << "a second case rate locks the first";
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, TheSameCaseRateAsSecondOnlyWhereItAllowsIt) {
    PackageOneIsNone();
    auto& w = Win();
    ASSERT_TRUE(Pick("1", "J18.9"));
    // Allowed: the in-patient second-case PF is half the amount at its percentage: 15000 x 0.5 x 0.5.
    ASSERT_TRUE(Pick("2", "J18.9"));
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "PNEUMONIA MODERATE RISK");
    EXPECT_EQ(w.txtIcdCode2.Text(), "J18.9");
    EXPECT_EQ(w.txtPF(1).Text(), "3750");
    EXPECT_EQ(w.lblPF.Caption(), "8,250.00");

    // Refused once the case rate no longer allows a second claim.
    w.txtIcdCode2.Text("");
    w.lblCaseRates(1).Caption("NONE");
    bool passed = true;
    RunPicker("2", [&](frmLookUp& p) {
        Seed("UPDATE tbMedPackage_New SET isallowSecondCR = 0 WHERE Code = 'J18.9'");
        desk.ExpectMsgBox("Already pick as first Case Rate!", ui::vbOK, desk.AppTitle(), ui::vbExclamation);
        passed = Choose(p, "J18.9");
    });
    EXPECT_FALSE(passed);
    EXPECT_EQ(w.txtIcdCode2.Text(), "");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "NONE");
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, ChoosingNoneTogglesTheOtherSearchButton) {
    PackageOneIsNone();
    auto& w = Win();
    ASSERT_TRUE(Pick("1", "J18.9"));
    ASSERT_TRUE(Pick("2", "A09"));
    ASSERT_FALSE(w.cmdLookPackage(0).Enabled());
    ASSERT_TRUE(Pick("2", "NONE"));
    EXPECT_TRUE(w.cmdLookPackage(0).Enabled()) << "no second case rate: the first may change again";
    ASSERT_TRUE(Pick("1", "NONE"));
    EXPECT_FALSE(w.cmdLookPackage(1).Enabled()) << "no first case rate: no second";
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, RepetitionsCountForCanMultipleCaseRatesOnly) {
    auto& w = Win();
    bool passed = false;
    RunPicker("1", [&](frmLookUp& p) {
        p.flxPackage.UserClickCell(RowOf(p, "J18.9"), 1);
        EXPECT_FALSE(p.Frame3.Enabled());
        p.flxPackage.UserClickCell(RowOf(p, "90935"), 1);
        EXPECT_TRUE(p.Frame3.Enabled());
        passed = Choose(p, "90935", "2");
    });
    ASSERT_TRUE(passed);
    EXPECT_EQ(w.FirstProcMultiplier, 2);
    EXPECT_EQ(w.txtPF(0).Text(), "1560"); // 780 twice
    EXPECT_EQ(w.lblPF.Caption(), "1,560.00");
    EXPECT_TRUE(desk.Done());
}

// The repetition box holds a whole number from 1 up to what the claim's multiplier holds; anything else
// is no number of repetitions (0), which Select refuses.
TEST_F(CaseRatePickerTest, TheRepetitionBoxReadsAsAWholeNumber) {
    struct Case {
        const char* text;
        int multiplier;
    } cases[] = {{"", 1},          {"1", 1},   {"2", 2},     {" 3 ", 3},   {"007", 7},
                 {"32767", 32767}, {"2.5", 0}, {"3.5", 0},   {"3x", 0},    {"abc", 0},
                 {"0", 0},         {"-1", 0},  {"32768", 0}, {"65538", 0}, {"99999999999", 0}};
    Win();
    auto& p = Picker();
    p.strCase = "1";
    p.Load();
    for (const auto& c : cases) {
        p.txtRepitition.Text(c.text);
        EXPECT_EQ(p.Multiplier(), c.multiplier) << "\"" << c.text << "\"";
    }
}

TEST_F(CaseRatePickerTest, ARepetitionThatIsNoWholeNumberIsRefused) {
    auto& w = Win();
    for (const char* typed : {"abc", "2.5", "0", "65538"}) {
        SCOPED_TRACE(typed);
        desk.ExpectMsgBox("No. of repetition must be a whole number from 1 to 32767.", ui::vbOK, "Message",
                          ui::vbExclamation);
        bool open = false;
        RunPicker("1", [&](frmLookUp& p) { open = !Choose(p, "90935", typed); });
        EXPECT_TRUE(open) << "the picker stays open for another number";
        EXPECT_NE(w.txtIcdCode1.Text(), "90935");
    }
    ASSERT_TRUE(Pick("1", "90935", "3"));
    EXPECT_EQ(w.FirstProcMultiplier, 3);
    EXPECT_EQ(w.txtPF(0).Text(), "2340"); // 780 three times
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(CaseRatePickerTest, SelectOnAnEmptyListChoosesNothing) {
    auto& w = Win();
    ASSERT_TRUE(Pick("1", "J18.9"));
    bool open = false;
    RunPicker("1", [&](frmLookUp& p) {
        p.optSearchType(1).UserClick();
        p.txtSearch.UserSetText("ZZZ");
        p.cmdOptions(1).UserClick();
        open = p.IsLoaded();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "PNEUMONIA MODERATE RISK");
    EXPECT_TRUE(desk.Done());
}

// An admission of the archived schedule: what a search finds, as first or second case rate, is the archived
// row the list shows, and Select writes it; the second case rate may repeat the first where the archived
// schedule allows it, whatever the current schedule says.
TEST_F(CaseRatePickerTest, SearchesOfAnArchivedAdmissionOfferAndWriteTheArchivedRows) {
    constexpr const char* kArchived = "24000098"; // PEÑARANDA, admitted 10 February 2024
    // Package ID 1 is NONE to the computation window: the archived J18.9 takes another.
    Seed("UPDATE tbMedPackage_New SET isallowSecondCR = 0 WHERE Code = 'J18.9';"
         "UPDATE tbmedpackage_New_2_14_2024 SET PackageID = '9' WHERE Code = 'J18.9'");
    auto& w = Window();
    OpenOn(kArchived);
    w.lblPatInfo(1).Caption("02/10/2024 ");
    w.lblPatInfo(3).Caption(std::string(kArchived) + " ");
    w.lblPatInfo(5).Caption("45 ");
    struct Search {
        const char* strCase;
        int option;
        const char* text;
        const char *hospital, *pf; // the row's shares
    } searches[] = {{"1", 1, "J18", "9000", "3000"}, {"2", 0, "PNEU", "6000", "6000"}};
    for (const Search& s : searches) {
        SCOPED_TRACE(std::string("case ") + s.strCase);
        auto& p = Picker();
        p.strCase = s.strCase;
        p.strPatType = "INPATIENT";
        p.IdNum(kArchived);
        bool passed = false;
        desk.OnModal<frmLookUp>("frmLookUp", [&](frmLookUp& f) {
            EXPECT_EQ(f.txtOld.Text(), frmLookUp::kArchivedSchedule);
            f.optSearchType(s.option).UserClick();
            f.txtSearch.UserSetText(s.text);
            ASSERT_EQ(Listed(f), (Codes{"J18.9"}));
            EXPECT_EQ(f.flxPackage.TextMatrix(1, 2), "PNEUMONIA (OLD SCHEDULE)");
            EXPECT_EQ(f.flxPackage.TextMatrix(1, 4), s.hospital);
            EXPECT_EQ(f.flxPackage.TextMatrix(1, 5), s.pf);
            passed = Choose(f, "J18.9");
            if (f.IsLoaded()) f.Unload();
        });
        p.Show(ui::vbModal);
        EXPECT_TRUE(passed);
    }
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "PNEUMONIA (OLD SCHEDULE)");
    EXPECT_EQ(w.txtPF(0).Text(), "3000");
    EXPECT_EQ(w.lblCaseRates(1).Caption(), "PNEUMONIA (OLD SCHEDULE)");
    EXPECT_EQ(w.txtPF(1).Text(), "3000"); // half of 12000 at 50 %
    EXPECT_EQ(w.lblPF.Caption(), "6,000.00");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The 90-day rule --------------------------------------------------------------------------------

struct NinetyDays {
    int daysBefore;              // the earlier claim's discharge, in days before this admission's day
    const char* earlierPosition; // where the earlier claim carries the code
    const char* strCase;
    const char* code;
    bool validate;
    bool refused;
};

// The days count from the earlier discharge to this admission (9 March 2024), not to today; the same case
// rate counts in either position, as in the computation window.
TEST_F(CaseRatePickerTest, TheSameCaseRateWithin90DaysIsRefused) {
    const NinetyDays cases[] = {
        {90, "FirstICDRVS", "1", "J18.9", true, true},   {91, "FirstICDRVS", "1", "J18.9", true, false},
        {10, "FirstICDRVS", "1", "J18.9", true, true},   {0, "FirstICDRVS", "1", "J18.9", true, true},
        {90, "SecondICDRVS", "1", "J18.9", true, true}, // an earlier second case rate counts too
        {90, "FirstICDRVS", "2", "J18.9", true, true},   {90, "SecondICDRVS", "2", "J18.9", true, true},
        {-5, "FirstICDRVS", "1", "J18.9", true, false},  // discharged after this admission: a later claim
        {10, "FirstICDRVS", "1", "J18.9", false, false}, // the hospital does not validate
        {10, "FirstICDRVS", "1", "90935", true, false},  // can-multiple
    };
    auto& w = Win();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.daysBefore) + " days, " + c.earlierPosition + ", case " + c.strCase);
        app::Shared().isValidate90daysCaserate = c.validate;
        const rt::DateTime admitted = rt::DateTime::FromParts(2024, 3, 9);
        auto iso = [&](int days) { return admitted.AddDays(-days).ToIso().substr(0, 10) + " 10:00:00"; };
        Seed("DELETE FROM tbMedPatient WHERE IDNum = 'T0001'; INSERT INTO tbMedPatient (IDNum, HospNum, "
             "AdmDate, "
             "DcrDate, " +
             std::string(c.earlierPosition) + ") VALUES ('T0001', '" + kHospNum + "', '" +
             iso(c.daysBefore + 3) + "', '" + iso(c.daysBefore) + "', '" + c.code + "')");
        w.lblCaseRates(0).Caption("NONE");
        w.txtIcdCode1.Text("");
        w.txtIcdCode2.Text("");
        if (c.refused)
            desk.ExpectMsgBox("Patient already availed the same Caserate within 90 days.", ui::vbOK,
                              "Message", ui::vbInformation);
        EXPECT_EQ(Pick(c.strCase, c.code), !c.refused);
        const std::string written =
            std::string(c.strCase) == "1" ? w.txtIcdCode1.Text() : w.txtIcdCode2.Text();
        EXPECT_EQ(written, c.refused ? "" : c.code);
    }
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, TheClaimBeingComputedDoesNotCountAgainstItself) {
    app::Shared().isValidate90daysCaserate = true;
    Seed(std::string("UPDATE tbMedPatient SET FirstICDRVS = 'J18.9', DcrDate = '") + DaysAgo(1) +
         "' WHERE IDNum = '" + kAdmission + "'");
    Seed(std::string("INSERT OR IGNORE INTO tbMedPatient (IDNum, HospNum, DcrDate, FirstICDRVS) VALUES ('") +
         kAdmission + "', '" + kHospNum + "', '" + DaysAgo(1) + "', 'J18.9')");
    auto& w = Win();
    EXPECT_TRUE(Pick("1", "J18.9"));
    EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
    EXPECT_TRUE(desk.Done());
}

// ---- The hours of stay under the case-rate terms --------------------------------------------------------

struct Stay {
    int hours;
    const char* code;
    const char* age;
    const char* admitted;  // the header's admission date
    const char* admission; // the header's admission number
    bool chemo;
    int required; // 0: the choice passes
    bool buttonsEnabled;
};

TEST_F(CaseRatePickerTest, AFirstCaseRateNeedsTheHoursOfStayItsTermsRequire) {
    auto& s = app::Shared();
    s.isAllowCaseRateTerms = true;
    s.AllowCaseRateTermsImplementationDate = rt::DateTime::FromParts(2024, 3, 1);
    // J18.9: 24 hours for everyone, 36 above 60.
    Seed("INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES "
         "('J18.9', '', 4, 24, 1, 1), ('J18.9', 60, 1, 36, 1, 2)");
    const Stay cases[] = {
        {12, "J18.9", "45", "03/09/2024", kAdmission, false, 24, false},
        {24, "J18.9", "45", "03/09/2024", kAdmission, false, 0, true},
        {30, "J18.9", "65", "03/09/2024", kAdmission, false, 36, false},
        {12, "J18.9", "45", "03/09/2024", kAdmission, true, 0, true},    // chemotherapy
        {12, "P0000", "45", "03/09/2024", kAdmission, false, 0, true},   // free of the rule
        {12, "A09", "45", "03/09/2024", kAdmission, false, 24, false},   // no terms: 24 hours
        {12, "J18.9", "45", "03/01/2024", kAdmission, false, 24, false}, // on the day the terms began
        {12, "J18.9", "45", "02/29/2024", kAdmission, false, 0, true},   // before: no terms
        {12, "J18.9", "45", "03/09/2024", "24000501B", false, 0, false}, // out-patient number: untouched
        {12, "J18.9", "45", "03/09/2024", "P2400501", false, 0, false},  // the other out-patient counter
    };
    auto& w = Win();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + ", " + std::to_string(c.hours) + " hours, age " + c.age + ", " +
                     c.admitted + ", " + c.admission);
        Seed(std::string(
                 "UPDATE tbPatient SET AdmDate = '2024-03-09 08:00:00', DcrDate = datetime('2024-03-09 "
                 "08:00:00', '+") +
             std::to_string(c.hours) + " hours'), IsChemo = " + (c.chemo ? "1" : "0") + " WHERE IDNum = '" +
             kAdmission + "'");
        Win(c.age);
        w.lblPatInfo(1).Caption(std::string(c.admitted) + " ");
        w.lblPatInfo(3).Caption(std::string(c.admission) + " ");
        w.cmdSave.Enabled(false);
        w.Claim.PickerOffersManual(false); // Manual Allocation withheld (a close under the terms), before the pick
        w.ApplyButtons();
        w.txtIcdCode1.Text("");
        if (c.required)
            desk.ExpectMsgBox("Patient must have " + std::to_string(c.required) + " hours of stay for " +
                                  c.code +
                                  " case or select P0000/P00000 as First Case or must be a "
                                  "Hemodialysis/Chemotherapy/Outpatient to continue.",
                              ui::vbOK, desk.AppTitle(), ui::vbOKOnly);
        EXPECT_EQ(Pick("1", c.code), c.required == 0);
        EXPECT_EQ(w.txtIcdCode1.Text(), c.code) << "the choice stays in the window even when refused";
        // The picker enables both buttons only when the choice passes (the window's own recalculation may
        // switch cmdSave for its own reasons, so cmdManual tells what the picker did).
        EXPECT_EQ(w.cmdManual.Enabled(), c.buttonsEnabled);
        if (c.buttonsEnabled) {
            EXPECT_TRUE(w.cmdSave.Enabled());
        }
    }
    EXPECT_TRUE(desk.Done());
}

// "&Close" chooses nothing, so Save stays as the clerk had it, with the terms in force or not; the QTRV
// allocation is offered only where the terms are not in force, and never withdrawn.
TEST_F(CaseRatePickerTest, ClosingLeavesSavingAsItWas) {
    auto& s = app::Shared();
    s.AllowCaseRateTermsImplementationDate = rt::DateTime::FromParts(2024, 3, 1);
    auto& w = Win();
    for (bool terms : {true, false})
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(terms ? "terms" : "no terms") + (before ? ", Save on" : ", Save off"));
            s.isAllowCaseRateTerms = terms;
            w.cmdSave.Enabled(before);
            w.cmdQtrvManualAllocate.Enabled(before);
            RunPicker("1", [](frmLookUp& p) { p.cmdOptions(0).UserClick(); });
            EXPECT_EQ(w.cmdSave.Enabled(), before);
            EXPECT_EQ(w.cmdQtrvManualAllocate.Enabled(), before || !terms);
            EXPECT_FALSE(Picker().IsLoaded());
        }
    EXPECT_TRUE(desk.Done());
}

TEST_F(CaseRatePickerTest, AnotherCallerGetsNothingWritten) {
    auto& w = Win();
    w.txtIcdCode1.Text("");
    bool closed = false;
    RunPicker(
        "1", [&](frmLookUp& p) { closed = Choose(p, "J18.9"); }, "OUTPATIENT");
    EXPECT_TRUE(closed);
    EXPECT_EQ(w.txtIcdCode1.Text(), "");
    EXPECT_TRUE(desk.Done());
}

// ---- Any computation window ---------------------------------------------------------------------------

// A computation window as the picker sees it, recording what the picker tells it in order.
struct RecordingWindow : rates::CaseRateWindow {
    rates::CaseRateAdmission admission;
    std::string patientType = "INPATIENT";
    std::string pf[2], descriptions[2] = {"NONE", "NONE"};
    std::vector<std::string> calls;

    rates::CaseRateAdmission PickerAdmission() const override { return admission; }
    std::string PickerPatientType() const override { return patientType; }
    std::string CaseRateDescription(int index) const override { return descriptions[index]; }
    void CaseRateMultiplier(int index, std::int16_t n) override {
        calls.push_back("multiplier " + std::to_string(index) + " " + std::to_string(n));
    }
    void ShowCaseRate(int index, const std::string& description, const std::string& code,
                      const std::string& packageId) override {
        descriptions[index] = description;
        calls.push_back("show " + std::to_string(index) + " " + code + " " + packageId);
    }
    void ComputePackage(std::int16_t index, const std::string& packageId) override {
        calls.push_back("compute " + std::to_string(index) + " " + packageId);
    }
    std::string CaseRatePF(int index) const override { return pf[index]; }
    void CaseRatePF(int index, const std::string& text) override { pf[index] = text; }
    void TotalPF(const std::string& caption) override { calls.push_back("total " + caption); }
    void EnableCaseRateSearch(int index, bool on) override { Switch("search " + std::to_string(index), on); }
    void EnableManual(bool on) override { Switch("manual", on); }
    void EnableManualAllocate(bool on) override { Switch("allocate", on); }
    void EnableSave(bool on) override { Switch("save", on); }
    void Switch(const std::string& button, bool on) { calls.push_back(button + (on ? " on" : " off")); }
};

TEST_F(CaseRatePickerTest, AnyComputationWindowGetsTheChoiceThroughTheInterface) {
    auto& w = Win();
    w.txtIcdCode1.Text("");
    RecordingWindow other;
    other.admission = {kAdmission, "03/09/2024", kAdmission, "45", kHospNum};
    other.ServeCaseRatePicker();
    ASSERT_TRUE(Pick("1", "J18.9"));
    ASSERT_TRUE(Pick("2", "A09"));
    EXPECT_EQ(other.calls, (std::vector<std::string>{
                               "multiplier 0 1", "show 0 J18.9 1", "compute 0 0", "search 1 on",
                               "total 4,500.00", "manual on", "save on", "multiplier 1 1", "show 1 A09 2",
                               "compute 1 1", "search 0 off", "total 6,300.00", "manual on", "save on"}));
    EXPECT_EQ(other.pf[0], "4500");
    EXPECT_EQ(other.pf[1], "1800");
    EXPECT_EQ(w.txtIcdCode1.Text(), "") << "the window not served is left alone";
    EXPECT_TRUE(desk.Done());
}

// The picker writes into the window of the patient type its opener named, in- or out-patient alike. A09
// first, J18.9 second: the out-patient's second-case PF is the one the second-case list shows (50% of
// 15,000 = 7,500), the in-patient's half of it (3,750); an out-patient has no hours of stay and its
// pricing sets its own buttons, so a choice switches none; "&Close" (no terms in force) offers the
// out-patient's manual allocation, the in-patient's QTRV allocation, and leaves Save alone. A window of the
// other type gets nothing.
struct ServedCase {
    const char* name;
    const char* windowType; // the window that opened the picker
    const char* patType;    // what the opener named
    std::vector<std::string> calls;
    const char* pf[2];
};

class PickerServesTest : public CaseRatePickerTest, public ::testing::WithParamInterface<ServedCase> {};

TEST_P(PickerServesTest, TheWindowOfTheNamedPatientTypeGetsTheChoice) {
    const ServedCase& c = GetParam();
    // A hospital without case-rate terms (&Close offers the allocation); ClosingLeavesSavingAsItWas walks both.
    app::Shared().isAllowCaseRateTerms = false;
    Win();
    RecordingWindow other;
    other.patientType = c.windowType;
    other.admission = {kAdmission, "03/09/2024", kAdmission, "45", kHospNum};
    other.ServeCaseRatePicker();
    bool passed = false;
    RunPicker(
        "1", [&](frmLookUp& p) { passed = Choose(p, "A09"); }, c.patType);
    EXPECT_TRUE(passed);
    RunPicker(
        "2", [&](frmLookUp& p) { passed = Choose(p, "J18.9"); }, c.patType);
    EXPECT_TRUE(passed);
    RunPicker(
        "1", [&](frmLookUp& p) { p.cmdOptions(0).UserClick(); }, c.patType);
    EXPECT_EQ(other.calls, c.calls);
    EXPECT_EQ(other.pf[0], c.pf[0]);
    EXPECT_EQ(other.pf[1], c.pf[1]);
    EXPECT_TRUE(desk.Done());
}

INSTANTIATE_TEST_SUITE_P(
    PatientTypes, PickerServesTest,
    ::testing::Values(ServedCase{"InPatient",
                                 "INPATIENT",
                                 "INPATIENT",
                                 {"multiplier 0 1", "show 0 A09 2", "compute 0 1", "search 1 on",
                                  "total 1,800.00", "manual on", "save on", "multiplier 1 1",
                                  "show 1 J18.9 1", "compute 1 0", "search 0 off", "total 5,550.00",
                                  "manual on", "save on", "allocate on"},
                                 {"1800", "3750"}},
                      ServedCase{"OutPatient",
                                 "OUTPATIENT",
                                 "OUTPATIENT",
                                 {"multiplier 0 1", "show 0 A09 2", "compute 0 1", "search 1 on",
                                  "total 1,800.00", "multiplier 1 1", "show 1 J18.9 1", "compute 1 0",
                                  "search 0 off", "total 9,300.00", "manual on"},
                                 {"1800", "7500"}},
                      ServedCase{"OutPatientWindowNamedInPatient", "OUTPATIENT", "INPATIENT", {}, {"", ""}},
                      ServedCase{"InPatientWindowNamedOutPatient", "INPATIENT", "OUTPATIENT", {}, {"", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaseRatePickerTest, ThePickerServesTheLastWindowThatAskedWhileItExists) {
    auto& w = Win();
    EXPECT_EQ(rates::CaseRateWindow::Current(), &w);
    {
        RecordingWindow made;
        EXPECT_EQ(rates::CaseRateWindow::Current(), &made) << "a window made later is served";
        w.ServeCaseRatePicker();
        EXPECT_EQ(rates::CaseRateWindow::Current(), &w);
        made.ServeCaseRatePicker();
    }
    EXPECT_EQ(rates::CaseRateWindow::Current(), &w) << "a window gone is served no more";
    ui::Forms::Reset();
    EXPECT_EQ(rates::CaseRateWindow::Current(), nullptr);
}

} // namespace
