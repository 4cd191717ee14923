// The computation windows with the pickers they open, one step at a time: the case-rate picker's choice
// reaching the out-patient window through "Search", the case type an out-patient keeps, the refusals of a
// chosen case rate and what they say, the O.R. ceiling of the visit's schedule, and the RVS picker with
// the automatic RVS of the claim.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/Buttons.h"
#include "compute/tagging/frmSlashing.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "rates/frmLookUp.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;

// In the picker as the clerk works it: the kind of search clicked ("DESCRIPTION" 0, "ICDCODE" 1,
// "RVSCODE" 2), the text typed, the row of the code clicked and "&Select" pressed.
void SearchAndSelect(rates::frmLookUp& p, int kind, const std::string& text, const std::string& code) {
    ASSERT_TRUE(p.optSearchType(kind).UserClick());
    ASSERT_TRUE(p.txtSearch.UserSetText(text));
    int row = -1;
    for (int r = 1; r < p.flxPackage.Rows() && row < 0; ++r)
        if (p.flxPackage.TextMatrix(r, 1) == code) row = r;
    ASSERT_GT(row, 0) << code << " is not found by '" << text << "'";
    ASSERT_TRUE(p.flxPackage.UserClickCell(row, 1));
    ASSERT_TRUE(p.cmdOptions(1).UserClick());
}

// ---- The out-patient window ------------------------------------------------------------------------

class PickerOutPatientTest : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        auto& s = app::Shared();
        s.isAllowNewSearchingCaseRate = true; // as the settings loader leaves it
        s.isAllowPatientAutomaticCompute = true;
    }

    // "Search" of case rate `index`, the code found by its ICD-10 code and selected in the picker.
    void Search(int index, const std::string& code) {
        desk.OnModal<rates::frmLookUp>("frmLookUp", [=](rates::frmLookUp& p) {
            EXPECT_EQ(p.strPatType, "OUTPATIENT");
            EXPECT_EQ(p.strCase, index == 0 ? "1" : "2");
            SearchAndSelect(p, 1, code, code);
            EXPECT_FALSE(p.IsLoaded()) << "a choice that passes closes the picker";
        });
        ASSERT_TRUE(Window().cmdLookPackage(index).UserClick());
    }

    std::string One(const std::string& sql) {
        auto rs = conn->engine().Query(sql);
        if (rs.IsEOF()) return "<none>";
        std::string row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row += (i ? "|" : "") + rs.Fields(i).Text();
        return row;
    }
};

// "Search" in the out-patient window: the picker's choice reaches the window, is spread over the bills and
// saved with the case type the window had (the ordinary case), the clerk told nothing. The out-patient's
// second case rate keeps the PF its list shows (A09: 30% of 6,000 = 1,800), not the in-patient's half.
//   24000570B, A09 (6,000 less PF 1,800): 4,200 as 2,100 / 1,302 / 798.
//   P24000571, J18.9 (15,000 less 4,500) and A09 second (70% of 6,000): 14,700 as 5,292 / 3,528 / 5,880.
struct OutPatientSearchCase {
    const char* name;
    const char* idNum;
    const char* first;
    const char* second; // "" for none
    std::vector<std::string> insurer;
    const char* secondPF; // txtPF(1)
    const char* totalPF;  // lblPF
    const char* stored;   // MedDrug|MedOthers|MedOR|FirstICDRVS|SecondICDRVS|CaseType
};

class OutPatientSearchTest : public PickerOutPatientTest,
                             public ::testing::WithParamInterface<OutPatientSearchCase> {};

TEST_P(OutPatientSearchTest, ThePickersChoiceIsTheWindowsAndTheCaseTypeStays) {
    const OutPatientSearchCase& c = GetParam();
    frmMedComputationOPACR& w = OpenOn(c.idNum);
    ASSERT_EQ(w.GetCase(), "O");
    Search(0, c.first);
    if (*c.second) Search(1, c.second);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    for (const auto& m : desk.MessageBoxes())
        ADD_FAILURE() << "the clerk was told: " << m.text;

    EXPECT_EQ(w.GetCase(), "O") << "an out-patient's Search leaves the case type as it was";
    EXPECT_EQ(w.txtIcdCode1.Text(), c.first);
    EXPECT_NE(w.lblCaseRates(0).Caption(), "NONE");
    EXPECT_EQ(w.txtIcdCode2.Text(), *c.second ? c.second : "1");
    EXPECT_EQ(Column(2), c.insurer);
    EXPECT_EQ(w.txtPF(1).Text(), c.secondPF);
    EXPECT_EQ(w.lblPF.Caption(), c.totalPF);
    ASSERT_TRUE(w.cmdSave.Enabled());

    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(One(std::string("SELECT MedDrug, MedOthers, MedOR, FirstICDRVS, SecondICDRVS, CaseType FROM "
                              "main.tbMedActual WHERE IDNum = '") +
                  c.idNum + "'"),
              c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutPatientSearchTest,
                         ::testing::Values(OutPatientSearchCase{"FirstAlone",
                                                                "24000570B",
                                                                "A09",
                                                                "",
                                                                {"2100.00", "1302.00", "798.00", "4200.00"},
                                                                "0",
                                                                "1,800.00",
                                                                "2100|1302|798|A09|1|O"},
                                           OutPatientSearchCase{"FirstAndSecond",
                                                                "P24000571",
                                                                "J18.9",
                                                                "A09",
                                                                {"5292.00", "3528.00", "5880.00", "14700.00"},
                                                                "1800",
                                                                "6,300.00",
                                                                "5292|3528|5880|J18.9|A09|O"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The O.R. ceiling of the RUV is the schedule's in force on the visit's date: an RUV of 25 lies in the
// 0-30 bracket, 1,500.00 from 2024 and 1,200.00 on the 2013 schedule. The tagged O.R. amount (3,000) is
// above both, so the ceiling is what the insurer pays.
struct ORCeilingCase {
    const char* name;
    const char* visit; // the registration's date
    const char* orShare;
};

class ORCeilingTest : public PickerOutPatientTest, public ::testing::WithParamInterface<ORCeilingCase> {};

TEST_P(ORCeilingTest, TheORCeilingOfTheRUVIsTheVisitsSchedule) {
    Seed(std::string("UPDATE tbOutPatient SET AdmDate = '") + GetParam().visit +
         "' WHERE IDNum = '24000570B'");
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
         "isCompensable) "
         "VALUES ('24000570B', 'CLERK', 'OR1', 'OR', '50', 3000, 0)");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.lblRUV.Caption(" 25");
    // The clerk goes to another case type and back: the ordinary ceilings again, with the RUV.
    w.optIntensive.Value(true);
    w.optOrdinary.Value(true);
    EXPECT_EQ(w.geCompute.TextMatrix(3, 2), GetParam().orShare);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Schedules, ORCeilingTest,
                         ::testing::Values(ORCeilingCase{"Visit2024", "2024-04-15 08:00:00.000", "1500.00"},
                                           ORCeilingCase{"Visit2023", "2023-06-01 08:00:00.000", "1200.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The RVS picker closed without a choice leaves the RVS and every doctor's share as they were, a share
// typed by hand included; a choice gives the RUV's shares (90 units of 44950 at 40 pesos: 3,600.00).
TEST_F(PickerOutPatientTest, TheRvsPickerRecomputesTheSharesOnlyAfterAChoice) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.lblRVS.Caption(" 44950");
    w.lblRUV.Caption(" 90");
    const char* surgeon[] = {"D003", "O'NEIL-PENA", "", "5000.00", "", "", "S"};
    for (int c = 0; c < 7; ++c)
        w.geDoctor.TextMatrix(1, c, surgeon[c]);

    desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("|47562_54")); // browsed, not chosen
        ASSERT_TRUE(f.cmdExit.UserClick());
    });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    EXPECT_EQ(w.lblRVS.Caption(), " 44950");
    EXPECT_EQ(w.lblRUV.Caption(), " 90");
    EXPECT_EQ(w.geDoctor.TextMatrix(1, 3), "5000.00");

    desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& f) {
        ASSERT_TRUE(f.tvRVS.UserClickNode("|44950_53"));
        ASSERT_TRUE(f.cmdOk.UserClick());
    });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    EXPECT_EQ(w.geDoctor.TextMatrix(1, 3), "3600.00");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The claim's operation gives an automatic RVS (44950 among its diagnoses): the opening shows it. An RVS
// the clerk picks (47562) stands when the window comes back from the diagnosis viewer, and so do the
// doctors' shares.
TEST_F(PickerOutPatientTest, AHandPickedRvsStandsWhenTheWindowComesBack) {
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES ('24000570B', '1', '44950')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_EQ(w.lblRVS.Caption(), " 44950");
    desk.OnModal<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& f) {
        desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& r) {
            ASSERT_TRUE(r.tvRVS.UserClickNode("|47562_54"));
            ASSERT_TRUE(r.cmdOk.UserClick());
        });
        ASSERT_TRUE(f.cmdRUV.UserClick());
        ASSERT_EQ(f.lblRVS.Caption(), " 47562");
        f.geDoctor.TextMatrix(1, 3, "1234.00");
        desk.OnModal("frmDiagnosis", [](ui::Form& d) { d.Unload(); });
        ASSERT_TRUE(f.cmdDx.UserClick());
        EXPECT_EQ(f.lblRVS.Caption(), " 47562");
        EXPECT_EQ(f.lblRUV.Caption(), " 124");
        EXPECT_EQ(f.geDoctor.TextMatrix(1, 3), "1234.00");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        f.cmdCancel.UserClick();
    });
    w.Show(ui::vbModal);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The hand-picked RVS is saved and the claim opens with it again, not with the automatic one of its
// diagnoses (saved = shown).
TEST_F(PickerOutPatientTest, AHandPickedRvsIsSavedAndOpensAgain) {
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode) VALUES ('24000570B', '1', '44950')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ChooseListed(0, "A09");
    desk.OnModal<lookup::frmRVS>("frmRVS", [](lookup::frmRVS& r) {
        ASSERT_TRUE(r.tvRVS.UserClickNode("|47562_54"));
        ASSERT_TRUE(r.cmdOk.UserClick());
    });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_TRUE(w.SavedEntry());

    frmMedComputationOPACR& again = OpenOn("24000570B");
    EXPECT_EQ(rt::Trim(again.lblRVS.Caption()), "47562");
    EXPECT_EQ(rt::Val(again.lblRUV.Caption()), 124);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Refusals of a chosen case rate ----------------------------------------------------------------

// A case rate chosen from the list that the 90-day rule refuses: Save and Parts 3 and 4 go off and the
// clerk is told why, in the words of the Search road. Out-patient 24000570B: A09 on a visit of the same
// patient discharged 44 days before this one.
TEST_F(PickerOutPatientTest, AListedCaseRateRefusedForNinetyDaysSaysSo) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
         "('24000560B', '000170', '2024-03-02 08:00:00', '2024-03-02 12:00:00', 'A09', '')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    ChooseListed(0, "A09");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_EQ(w.txtIcdCode1.Text(), "A09") << "the refused case rate stays chosen";
}

class PickerInPatientTest : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        app::Shared().isAllowNewSearchingCaseRate = true;
    }
};

// In-patient 24000164: A09 again 35 days after the patient's computed 24000163.
TEST_F(PickerInPatientTest, AListedCaseRateRefusedForNinetyDaysSaysSo) {
    frmMedComputationACR& w = OpenOn("24000164");
    const auto& codes = w.CaseRateLists.codes[0];
    int entry = -1;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == "A09") entry = static_cast<int>(i);
    ASSERT_GE(entry, 0);
    desk.ExpectMsgBox(kSameCaseRate, ui::vbOK, "Message", ui::vbInformation);
    w.cmbPackage(0).ListIndex(entry);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
}

// The picker refuses J18.9 for the hours of stay (the terms require 500 hours here) and the clerk closes
// it. J18.9 is under the 90-day rule, and the patient has no other claim with it: that look-back finds
// nothing, so it leaves Save as the refusal and "&Close" left it, off. Without the terms the choice passes
// and Save is on.
struct HoursCase {
    const char* name;
    bool terms;
    bool saveOn;
};

class HoursOfStayTest : public PickerInPatientTest, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(HoursOfStayTest, ALookBackWithoutARecordLeavesTheRefusalStanding) {
    const HoursCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowCaseRateTerms = c.terms;
    s.AllowCaseRateTermsImplementationDate = rt::DateTime::FromParts(2024, 1, 1);
    Seed("UPDATE tbMed_CaseRateTerms SET Hours = 500 WHERE CRCode = 'J18.9'");
    frmMedComputationACR& w = OpenOn("24000160");
    if (c.terms) {
        desk.ExpectMsgBox(
            "Patient must have 500 hours of stay for J18.9 case or select P0000/P00000 as First Case "
            "or must be a Hemodialysis/Chemotherapy/Outpatient to continue.");
    }
    desk.OnModal<rates::frmLookUp>("frmLookUp", [&](rates::frmLookUp& p) {
        SearchAndSelect(p, 1, "J18.9", "J18.9");
        EXPECT_EQ(p.IsLoaded(), c.terms) << "a refusal keeps the picker open";
        if (p.IsLoaded()) {
            ASSERT_TRUE(p.cmdOptions(0).UserClick());
        }
    });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9") << "the choice stays in the window";
    EXPECT_EQ(w.cmdSave.Enabled(), c.saveOn);
}

INSTANTIATE_TEST_SUITE_P(Terms, HoursOfStayTest,
                         ::testing::Values(HoursCase{"RefusedThenClosed", true, false},
                                           HoursCase{"NoTerms", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The picker refuses J18.9 for the hours of stay (500 required) and the clerk leaves it by its close box,
// which runs none of its buttons. The refused choice stays in the window but is never saved: Save and
// Part 3 and 4 stay off, also after the gestures that allow them (F4's tagging, the cataract option), and
// Save itself refuses with the picker's reason, storing nothing.
struct AfterHoursRefusal {
    const char* name;
    std::function<void(frmMedComputationACR&, testsupport::WindowDesktop&)> act;
};

class HoursRefusalStands : public PickerInPatientTest,
                           public ::testing::WithParamInterface<AfterHoursRefusal> {};

TEST_P(HoursRefusalStands, TheRefusedCaseRateIsNeverSaved) {
    auto& s = app::Shared();
    s.isAllowCaseRateTerms = true;
    s.AllowCaseRateTermsImplementationDate = rt::DateTime::FromParts(2024, 1, 1);
    Seed("UPDATE tbMed_CaseRateTerms SET Hours = 500 WHERE CRCode = 'J18.9'");
    const std::string refusal =
        "Patient must have 500 hours of stay for J18.9 case or select P0000/P00000 as "
        "First Case or must be a Hemodialysis/Chemotherapy/Outpatient to continue.";
    frmMedComputationACR& w = OpenOn("24000160");
    desk.ExpectMsgBox(refusal);
    desk.OnModal<rates::frmLookUp>("frmLookUp", [&](rates::frmLookUp& p) {
        SearchAndSelect(p, 1, "J18.9", "J18.9");
        ASSERT_TRUE(p.IsLoaded()) << "a refusal keeps the picker open";
        p.UserClose();
    });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9") << "the choice stays in the window";

    GetParam().act(w, desk);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_EQ(compute::common::Describe(compute::common::ShownButtons(w)),
              compute::common::Describe(compute::common::Buttons(w.ButtonState())));

    desk.ExpectMsgBox(refusal, ui::vbOK, "Message", ui::vbInformation);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedActual where IDNum = '24000160'"), "0");
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, HoursRefusalStands,
    ::testing::Values(AfterHoursRefusal{"Nothing", [](frmMedComputationACR&, testsupport::WindowDesktop&) {}},
                      AfterHoursRefusal{"Slashing",
                                        [](frmMedComputationACR& w, testsupport::WindowDesktop& desk) {
                                            desk.OnModal("frmSlashing", [](ui::Form& f) { f.Unload(); });
                                            w.cmdSlashing.Click();
                                        }},
                      AfterHoursRefusal{"CataractYes",
                                        [](frmMedComputationACR& w, testsupport::WindowDesktop&) {
                                            w.optCataract(0).Value(true);
                                        }},
                      // The doctor's accreditation reminder only reminds.
                      AfterHoursRefusal{"AccreditationReminder",
                                        [](frmMedComputationACR& w, testsupport::WindowDesktop& desk) {
                                            const std::string expiry = rt::UsDate(rt::Today().AddDays(10));
                                            app::Connection().Execute(
                                                "UPDATE Build_File..tbcoDoctor SET PHICExpireDate = '" + expiry +
                                                "' WHERE DoctorID = 'D001'");
                                            suite::DoctorRecord d;
                                            d.Connect(app::Connection().ConnectionString());
                                            ASSERT_TRUE(d.LoadDoctor("D001"));
                                            desk.ExpectMsgBox("PhilHealth Acrreditation License for Dr. " +
                                                                  rt::Trim(d.DoctorName) + " will expired on : " +
                                                                  expiry,
                                                              ui::vbOK, "REMINDERS!!");
                                            ASSERT_TRUE(w.geDoctor.UserClickCell(1, 0));
                                            w.Type("D001\r");
                                        }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest

namespace computetest {
namespace {

// "&Close" of the picker after it refused a case rate for the 90-day rule, the case-rate terms not in
// force: Save comes back (the claim may be saved without the refused case rate), beside the allocation the
// close offers. Closing it without a refusal changes nothing of Save, and so does leaving it by its close
// box after a refusal. In-patient 24000164: A09 again 35 days after 24000163; out-patient 24000570B: A09
// on a visit of the same patient 44 days before.
struct PickerClose {
    const char* name;
    bool refused;     // A09 chosen first (and refused)
    bool closeButton; // "&Close", else the close box
    bool saveAfter;
};
const PickerClose kPickerCloses[] = {
    {"refused then Close", true, true, true},
    {"refused then the close box", true, false, false},
    {"Close without a choice", false, true, false},
};

template <class W> void PlayPickerClose(testsupport::WindowDesktop& desk, W& w, const PickerClose& c) {
    SCOPED_TRACE(c.name);
    app::Shared().isValidate90daysCaserate = true;
    const bool saveBefore = w.cmdSave.Enabled();
    if (c.refused)
        desk.ExpectMsgBox("Patient already availed the same Caserate within 90 days.", ui::vbOK, "Message",
                          ui::vbInformation);
    desk.OnModal<rates::frmLookUp>("frmLookUp", [&](rates::frmLookUp& p) {
        if (c.refused) {
            SearchAndSelect(p, 1, "A09", "A09");
            ASSERT_TRUE(p.IsLoaded()) << "a refusal keeps the picker open";
        }
        if (c.closeButton)
            ASSERT_TRUE(p.cmdOptions(0).UserClick());
        else
            p.UserClose();
    });
    ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_NE(w.txtIcdCode1.Text(), "A09") << "nothing refused is chosen";
    EXPECT_EQ(w.cmdSave.Enabled(), c.saveAfter || saveBefore);
    EXPECT_EQ(compute::common::Describe(compute::common::ShownButtons(w)),
              compute::common::Describe(compute::common::Buttons(w.ButtonState())));
}

TEST_F(PickerInPatientTest, CloseAfterARefusalGivesSaveBack) {
    app::Shared().isAllowCaseRateTerms = false; // a hospital without case-rate terms: Close offers the allocation
    for (const PickerClose& c : kPickerCloses) {
        frmMedComputationACR& w = OpenOn("24000164");
        ASSERT_FALSE(w.cmdSave.Enabled()) << "the in-patient window opens with Save closed";
        PlayPickerClose(desk, w, c);
        if (c.closeButton) EXPECT_TRUE(w.cmdQtrvManualAllocate.Enabled()) << c.name;
        w.SaveCompleted = true; // closed without the question: the next case opens the claim afresh
        w.Unload();
    }
}

TEST_F(PickerOutPatientTest, CloseAfterARefusalGivesSaveBack) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, FirstICDRVS, SecondICDRVS) VALUES "
         "('24000560B', '000170', '2024-03-02 08:00:00', '2024-03-02 12:00:00', 'A09', '')");
    for (const PickerClose& c : kPickerCloses) {
        frmMedComputationOPACR& w = OpenOn("24000570B");
        PlayPickerClose(desk, w, c);
        if (c.closeButton) EXPECT_TRUE(w.cmdManual.Enabled()) << c.name;
        w.SaveCompleted = true;
        w.Unload();
    }
}

// The same from where the clerk starts: AGUSTIN's 24000164 chosen on the Discharge list, "Automatic
// Computation", the case-rate Search, A09 refused, "&Close": Save comes back, and the claim is saved
// without the refused case rate.
class PickerFromMainWindow : public MainWindowRoad {};

TEST_F(PickerFromMainWindow, CloseAfterARefusalGivesSaveBackAndTheClaimSavesWithoutIt) {
    app::Shared().isAllowCaseRateTerms = false; // a hospital without case-rate terms: Close offers the allocation
    ChooseDischarged("AGUSTIN", "24000164");
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ASSERT_FALSE(w.cmdSave.Enabled()) << "the in-patient window opens with Save closed";
        PlayPickerClose(desk, w, kPickerCloses[0]);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    // "1" is the stored form of no case rate.
    EXPECT_EQ(rt::Trim(Scalar("SELECT isnull(FirstICDRVS, '1') FROM tbMedActual WHERE IDNum = '24000164'")), "1")
        << "the refused case rate is not what was saved";
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '24000164'"), "1") << "the claim was saved";
}

// PEÑARANDA's 24000098, admitted before the current schedule, from the Discharge list: the picker lists the
// archived schedule, and whether the clerk scrolls to a case rate or types its code or its name, the row
// offered and what Select writes into the window are the archived schedule's.
TEST_F(PickerFromMainWindow, ASearchOffersAndWritesTheScheduleTheListShows) {
    Seed("UPDATE tbmedpackage_New_2_14_2024 SET Package = 'PNEUMONIA (OLD SCHEDULE)', PF = 3000, Amount = "
         "12000, "
         "MedRoomBoard = 9000 WHERE Code = 'J18.9';"
         "UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'"); // her endorsed account
                                                                                     // reopened
    ChooseDischarged("PEÑARANDA", kClaim);
    // The row of J18.9 in the picker's grid, every column.
    const auto rowOf = [](rates::frmLookUp& p) {
        std::vector<std::string> cells;
        for (int r = 1; r < p.flxPackage.Rows() && cells.empty(); ++r)
            if (p.flxPackage.TextMatrix(r, 1) == "J18.9")
                for (int c = 0; c < 7; ++c)
                    cells.push_back(p.flxPackage.TextMatrix(r, c));
        return cells;
    };
    struct Typed {
        int option; // 0 description, 1 ICD-10 code
        const char* text;
    };
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        for (const Typed& t : {Typed{1, "J18"}, Typed{0, "PNEUMONIA"}}) {
            SCOPED_TRACE(t.text);
            desk.OnModal<rates::frmLookUp>("frmLookUp", [&](rates::frmLookUp& p) {
                ASSERT_EQ(p.txtOld.Text(), rates::frmLookUp::kArchivedSchedule);
                const std::vector<std::string> scrolled = rowOf(p);
                ASSERT_FALSE(scrolled.empty());
                EXPECT_EQ(scrolled[2], "PNEUMONIA (OLD SCHEDULE)");
                ASSERT_TRUE(p.optSearchType(t.option).UserClick());
                ASSERT_TRUE(p.txtSearch.UserSetText(t.text));
                EXPECT_EQ(rowOf(p), scrolled) << "typed: the row the list shows";
                int r = 1;
                while (r < p.flxPackage.Rows() && p.flxPackage.TextMatrix(r, 1) != "J18.9")
                    ++r;
                ASSERT_TRUE(p.flxPackage.UserClickCell(r, 1));
                ASSERT_TRUE(p.cmdOptions(1).UserClick());
                EXPECT_FALSE(p.IsLoaded());
            });
            ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
            EXPECT_EQ(w.lblCaseRates(0).Caption(), "PNEUMONIA (OLD SCHEDULE)");
            EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
            EXPECT_EQ(w.txtPF(0).Text(), "3000");
            EXPECT_EQ(w.lblPF.Caption(), "3,000.00");
        }
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The claim is priced on the archived row: its hospital part 12,000 - 3,000 (the current one's 10,500).
    EXPECT_EQ(Scalar("SELECT FirstICDRVS + '|' + cast(FirstICDRVSAmount as varchar(20)) FROM tbMedActual "
                     "WHERE IDNum = '24000098'"),
              "J18.9|9000.00");
}

} // namespace
} // namespace computetest
