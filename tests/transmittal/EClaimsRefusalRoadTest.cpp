// A refusal of the eClaims file read as the clerk meets it, and mended where its words send the clerk: a
// claim computed in its window and saved in "Medicare Data Entry" (the demo's 24000166 DELOS SANTOS, dengue
// A91), put on a transmittal, and "Generate XML" refused because the doctors' file holds the claim's doctor
// with an accreditation number the insurer cannot take. The words name the window (its caption as it opens
// from the main window's "Options" menu) and its box; the clerk corrects the number there, and the file is
// written. Under the demo and a hospital whose entry window edits the patient's days (ZALF).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "EClaimsValidation.h"
#include "admin/frmBuildFilePHICDoc.h"
#include "admin/frmHospInfo.h"
#include "app/Shared.h"
#include "app/frmStandBy.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "suite/CurrentUser.h"
#include "suite/frmLogin.h"
#include "support/ComputedList.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

namespace eclaimsrefusalroad {

struct Profile {
    const char* name;
    const char* client;
    bool editsDays; // IsAllowEditPatientDays
};

const Profile kProfiles[] = {
    {"Demo", "DEMO", false},
    {"DaysEditable", "ZALF", true},
};

constexpr const char* kClaim = "24000166";

class EClaimsRefusalRoad : public computetest::MainWindowRoad, public ::testing::WithParamInterface<Profile> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        const Profile& p = GetParam();
        app::Shared().ClientName = p.client;
        Seed(std::string("UPDATE tbMedHospital SET IsAllowEditPatientDays = ") + (p.editsDays ? "1" : "0"));
        app::Shared().IsAllowEditPatientDays = p.editsDays;
        // Every doctor's accreditation runs well beyond today: no reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        MainWindowRoad::TearDown();
    }

    // The claim computed in the all-case-rate window from the Discharge list, A91 chosen, saved (every question
    // answered Yes); then opened from the Computed list in "Medicare Data Entry" and saved as shown.
    void ComputeAndEnter() {
        ChooseDischarged("000166", kClaim);
        if (HasFatalFailure()) return;
        Compute<compute::frmMedComputationACR>("frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
            ASSERT_EQ(w.IdNum(), kClaim);
            desk.answer = [](const std::string&) -> std::optional<int> { return ui::vbYes; };
            Search(w, 0, "A91", "INPATIENT");
            ASSERT_TRUE(w.cmdSave.Enabled());
            ASSERT_TRUE(w.cmdSave.UserClick());
            desk.answer = nullptr;
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        const std::string where = std::string(" where IDNum = '") + kClaim + "'";
        ASSERT_EQ(rt::Trim(Scalar("select isnull(FirstICDRVS, '') + '|' + isnull(UserID, '') from Medicare..tbMedActual" +
                                  where)),
                  "A91|" + rt::Trim(app::Shared().CurrentUser->EmployeeCode()))
            << "the clerk's computation under A91";
        Seed("UPDATE tbMedPatient SET UserID = NULL" + where);
        bool entered = false;
        ASSERT_TRUE(testsupport::OpenFromComputedList<entry::frmEntryACR>(
            Main(), desk, "frmEntryACR", kClaim, [&](entry::frmEntryACR& w) {
                entered = true;
                EXPECT_EQ(w.IdNum(), kClaim);
                EXPECT_TRUE(w.cmdSave.UserClick());
                testsupport::CloseEntryWithoutAsking(w);
            }))
            << kClaim << " is not on the Computed list";
        ASSERT_TRUE(entered);
        EXPECT_NE(rt::Trim(Scalar("select isnull(UserID, '') from Medicare..tbMedPatient" + where)), "")
            << "the entry window's save";
        ASSERT_TRUE(desk.Done()) << desk.Pending();
    }

    // The transmittal window on 06/20/2024, the claim's member type, "Case Rate".
    void OnTheDay(transmittal::frmTransmittalReport& t, const std::string& id) {
        ASSERT_TRUE(t.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 6, 20)));
        const std::string type = rt::Trim(Scalar("select T.Name from Medicare..tbMedPatient P join Medicare..tbMedType "
                                                 "T on convert(varchar, T.Code) = P.MemberType where P.IDNum = '" +
                                                 id + "'"));
        int index = -1;
        for (int i = 0; i < t.cmbType.ListCount(); ++i)
            if (rt::Trim(t.cmbType.List(i)) == type) index = i;
        ASSERT_GE(index, 0) << "member type " << type << " is not listed";
        ASSERT_TRUE(t.cmbType.UserSelect(index));
        ASSERT_TRUE(t.optTransType(2).UserClick());
    }
    void PutOnATransmittal(const std::string& id = kClaim) {
        transmittaltest::TransmittalOfOneClaim(Main(), desk, id,
                                               [&](transmittal::frmTransmittalReport& t) { OnTheDay(t, id); });
        ASSERT_NE(Scalar("select isnull(TransmittalNum, '') from Medicare..tbMedPatient where IDNum = '" + id + "'"), "");
    }
    std::vector<std::string> GenerateXml(std::string& xml, bool refusal, const std::string& id = kClaim) {
        return transmittaltest::GenerateXmlFromTheMainWindow(
            Main(), desk, [&](transmittal::frmTransmittalReport& t) { OnTheDay(t, id); }, folder, "240620", refusal, xml);
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("eclaims-refusal-road-" + std::to_string(::getpid()));
};

TEST_P(EClaimsRefusalRoad, ADoctorsAccreditationIsCorrectedWhereTheRefusalSays) {
    ComputeAndEnter();
    if (HasFatalFailure()) return;
    const std::string doctor =
        rt::Trim(Scalar(std::string("select top 1 DocCode from Medicare..tbMedDoctors where IDNum = '") + kClaim +
                        "' order by DocCode"));
    ASSERT_NE(doctor, "") << "the computation saved the claim's doctor";
    // Meanwhile the doctors' file came to hold the doctor's number short of a digit.
    Seed("UPDATE tbcoDoctor SET PhilHealthNum = '1100-012345-7' WHERE DoctorID = '" + doctor + "'");
    PutOnATransmittal();
    if (HasFatalFailure()) return;

    std::string xml;
    const std::vector<std::string> problems = GenerateXml(xml, true);
    const std::string window = "Doctor's Philhealth Accreditation Build File";
    const std::string menu = "Build File PHIC Accreditation of Doctor";
    ASSERT_EQ(problems,
              (std::vector<std::string>{
                  std::string(kClaim) + "|PROFESSIONALS pDoctorAccreCode|\"1100-012345-7\" is not an accreditation "
                  "number ####-#######-#: open \"" + window + "\" (\"" + menu + "\" in the main window's \"Options\"), "
                  "choose doctor " + doctor + ", correct the \"Accreditation No.\" and Save, then generate the file "
                  "again"}));

    // The clerk goes where the words say: the menu item and the window's caption are the words', and so is
    // the box the number is typed in.
    EXPECT_EQ(Main().mnuOptions.Caption(), "Op&tions");
    EXPECT_EQ(Main().mnuBF_PHICAccreOfDr.Caption(), menu);
    bool opened = false;
    desk.OnModal<admin::frmBuildFilePHICDoc>("frmBuildFilePHICDoc", [&](admin::frmBuildFilePHICDoc& w) {
        opened = true;
        EXPECT_EQ(w.Caption(), window);
        EXPECT_EQ(rt::Left(w.lblAccreditation.Caption(), 17), "Accreditation No.");
        ASSERT_TRUE(w.chkByCode.UserClick());
        w.txtSearch.SetFocus();
        w.Type(doctor);
        ASSERT_EQ(rt::Trim(w.flxDocList.TextMatrix(1, 1)), doctor);
        desk.ExpectMsgBox("Do you want to update this Term/Condition?", ui::vbYes, "Message");
        ASSERT_TRUE(w.flxDocList.UserDblClickCell(1, 2));
        EXPECT_EQ(w.mskbPhicAccreNum.Text(), "1100-012345-7");
        w.mskbPhicAccreNum.SetFocus();
        ASSERT_TRUE(w.mskbPhicAccreNum.UserSetText("1100-0123456-7"));
        if (w.dpPHICValidStart.Value().IsEmptyDate())
            ASSERT_TRUE(w.dpPHICValidStart.UserSetValue(rt::DateTime::FromParts(2024, 1, 1)));
        desk.ExpectMsgBox("Successfully Updated!", ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_TRUE(w.cmdCancel.UserClick());
        if (w.IsLoaded()) w.Unload();
    });
    ASSERT_TRUE(Main().mnuBF_PHICAccreOfDr.UserClick());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(desk.Done()) << desk.Pending();

    // Generated again, the file is written and carries the number as corrected.
    EXPECT_EQ(GenerateXml(xml, false), std::vector<std::string>{});
    ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
    EXPECT_EQ(eclaimstest::Validate(xml), "");
    EXPECT_EQ(eclaimstest::AttributeOf(xml, "PROFESSIONALS", "pDoctorAccreCode"), "1100-0123456-7") << xml;
}

// An out-patient visit's dates are the claim's: 24000570B TOLENTINO (a visit nobody entered) computed in the
// out-patient window (90935) and saved in "Medicare Data Entry" as it opened; another program then stored its
// admission after its discharge. The file refuses that and what the clerk left undone, each sending the clerk to
// its box in "Medicare Data Entry"; mended there, the file is written.
TEST_P(EClaimsRefusalRoad, AnOutPatientsDatesAreCorrectedWhereTheRefusalSays) {
    const std::string id = "24000570B";
    const std::string where = " where IDNum = '" + id + "'";
    Seed("UPDATE tbOutPatient SET isAdjust = 1" + where);
    ComputeListed<compute::frmMedComputationOPACR>(
        computetest::kOutPatient, id, "frmMedComputationOPACR",
        [&](compute::frmMedComputationOPACR& w) {
            desk.answer = [](const std::string&) -> std::optional<int> { return ui::vbYes; };
            ASSERT_TRUE(w.cmbType.UserSelect(1));
            Search(w, 0, "90935", "OUTPATIENT", 2);
            ASSERT_TRUE(w.cmdSave.UserClick());
            desk.answer = nullptr;
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        },
        false, "24000570");
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    bool entered = false;
    ASSERT_TRUE(testsupport::OpenFromComputedList<entry::frmEntryACR>(Main(), desk, "frmEntryACR", id,
                                                                     [&](entry::frmEntryACR& w) {
                                                                         entered = true;
                                                                         ASSERT_TRUE(w.optRel(0).UserClick());
                                                                         EXPECT_TRUE(w.cmdSave.UserClick());
                                                                         testsupport::CloseEntryWithoutAsking(w);
                                                                     }));
    ASSERT_TRUE(entered);
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    // Another program stored the visit's admission after its discharge (04/15/2024 16:00).
    Seed("UPDATE tbMedPatient SET AdmDate = '2024-04-15 17:00:00'" + where);
    PutOnATransmittal(id);
    if (HasFatalFailure()) return;

    std::string xml;
    const std::string correct = " and Save, then generate the file again";
    ASSERT_EQ(GenerateXml(xml, true, id),
              (std::vector<std::string>{
                  // Entered as the window opened: the member's birth date and sex left as nobody gave them, and the
                  // hemodialysis diagnosis code the window proposes, which is no ICD-10 code.
                  id + "|CF1 pMemberBirthDate|The member's \"Birthdate\" is empty: open the claim in \"Medicare Data "
                       "Entry\", type it" + correct,
                  id + "|CF1 pMemberSex|The member's sex is not saved with the claim, or is none the insurer takes: open "
                       "the claim in \"Medicare Data Entry\", check it" + correct,
                  id + "|CF2 pAdmissionDate|The admission 04-15-2024 05:00:00PM is after the discharge (04-15-2024 "
                       "04:00:00PM): open the claim in \"Medicare Data Entry\", correct the \"Date Admitted\", \"Time "
                       "Admitted\", \"Date Discharged\" or \"Time Discharged\"" + correct,
                  id + "|ICDCODE pICDCode|\"N-18.0\" is not an ICD-10 code (a capital letter, two digits, perhaps a "
                       "point and digits: J18.9): open the claim in \"Medicare Data Entry\", correct the \"ICD-10 "
                       "Code\" of the \"Diagnosis\" list (page \"2. Diagnosis\")" + correct}));

    // The clerk mends each in the window the words name, in the boxes they name by their captions.
    ASSERT_TRUE(testsupport::OpenFromComputedList<entry::frmEntryACR>(
        Main(), desk, "frmEntryACR", id, [&](entry::frmEntryACR& w) {
            EXPECT_EQ(w.Caption(), "Medicare Data Entry");
            EXPECT_EQ(w.lblBday.Caption(), "Birthdate");
            ASSERT_TRUE(w.dtpBday.UserSetValue(rt::DateTime::FromParts(1988, 2, 11)));
            EXPECT_EQ(w.lblMember(20).Caption(), "Sex");
            ASSERT_TRUE(w.optPat(0).UserClick());
            EXPECT_EQ(w.lblTimeAdmitted.Caption(), "T&ime Admitted");
            ASSERT_TRUE(w.dpAdmTime.Enabled()) << "an out-patient's times are the clerk's";
            ASSERT_TRUE(w.dpAdmTime.UserSetValue(rt::DateTime::FromParts(1900, 1, 1, 8, 0, 0)));
            ASSERT_TRUE(w.stMed.UserSelectTab(1));
            EXPECT_EQ(w.stMed.TabCaption(1), "&2. Diagnosis");
            EXPECT_EQ(w.fraDx(0).Caption(), "&Diagnosis");
            EXPECT_EQ(rt::Trim(w.geDx.TextMatrix(0, 2)), "ICD-10 Code");
            ASSERT_TRUE(w.geDx.UserClickCell(1, 2));
            w.Type("N18.5\r");
            EXPECT_TRUE(w.cmdSave.UserClick());
            testsupport::CloseEntryWithoutAsking(w);
        }));
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(GenerateXml(xml, false, id), std::vector<std::string>{});
    ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
    EXPECT_EQ(eclaimstest::Validate(xml), "");
    EXPECT_EQ(eclaimstest::AttributeOf(xml, "CF2", "pAdmissionTime"), "08:00:00AM") << xml;
}

// The hospital's accreditation number, which heads the file's name and number: without it "GENERATE XML" sends
// the clerk to "Hospital Info"'s "Accreditation #"; typed and saved there, the demo's transmittal T2023-0012 of
// 10/20/2023 passes that check and is refused only for what its claims lack.
TEST_P(EClaimsRefusalRoad, TheHospitalsAccreditationIsTypedWhereTheRefusalSays) {
    Seed("UPDATE tbMedHospital SET AccreditationNum = ''");
    const auto theDemosTransmittal = [](transmittal::frmTransmittalReport& t) {
        ASSERT_TRUE(t.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
        ASSERT_TRUE(t.cmbType.UserSelect(0));
    };
    bool told = false;
    transmittaltest::TransmittalReport(Main(), desk, [&](transmittal::frmTransmittalReport& t) {
        theDemosTransmittal(t);
        desk.OnModal<transmittal::frmXML>("frmXML", [&](transmittal::frmXML& x) {
            ASSERT_EQ(x.TransmittalNum, "T2023-0012");
            desk.ExpectMsgBox("The hospital's accreditation number is not set: open \"Hospital Info\" (\"Hospital "
                              "Information\" in the main window's \"Options\", for a user given that right, as the "
                              "supervisor), type the hospital's \"Accreditation "
                              "#\" and Save, then generate the file again.",
                              ui::vbOK, "Transmittal Report");
            x.cmdGenerateXML.UserClick();
            told = desk.Done();
            x.Command1.UserClick();
        });
        EXPECT_TRUE(t.cmdGenerateXML.UserClick());
    });
    ASSERT_TRUE(told) << desk.Pending();

    // The clerk has no right to the hospital's settings: he locks the program and the supervisor signs in.
    EXPECT_FALSE(Main().mnuHospitalInfo.Enabled()) << "the clerk's rights";
    desk.OnModal("frmStandBy", [this](ui::Form& standBy) {
        desk.OnModal("frmLogin", [](ui::Form& l) {
            auto& login = static_cast<suite::frmLogin&>(l);
            login.txtUserCode.Text("SUPER");
            login.txtPassword.Text("super");
            login.cmdOK.Click();
        });
        static_cast<app::frmStandBy&>(standBy).vkCmdOK.Click();
    });
    Main().PressKey('L', ui::vbCtrlMask);
    ASSERT_EQ(app::Shared().CurrentUser->EmployeeCode(), "SUPER");
    bool opened = false;
    desk.OnModal<admin::frmHospInfo>("frmHospInfo", [&](admin::frmHospInfo& w) {
        opened = true;
        EXPECT_EQ(w.Caption(), "Hospital Info");
        EXPECT_EQ(w.lblHospInfo(2).Caption(), "A&ccreditation #");
        ASSERT_TRUE(w.txtHospInfo(2).SetFocus());
        w.txtHospInfo(2).SelectAll();
        w.Type("H13012345");
        desk.ExpectMsgBox("Settings has been successfully saved.  Restart module in order for new settings to take "
                          "effect.",
                          ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_EQ(Main().mnuHospitalInfo.Caption(), "&Hospital Information");
    ASSERT_TRUE(Main().mnuHospitalInfo.UserClick());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(desk.Done()) << desk.Pending();

    std::string xml;
    const std::vector<std::string> problems = transmittaltest::GenerateXmlFromTheMainWindow(
        Main(), desk, theDemosTransmittal, folder, "231020", true, xml);
    const std::string choose = ": open the claim in \"Automatic Computation (In-Patient)\", choose its case rate "
                               "(\"Case Rate\", \"Search\") and Save, then generate the file again";
    EXPECT_EQ(problems, (std::vector<std::string>{"23004410|CASERATE|The claim has no case rate" + choose,
                                                  "23004502|CASERATE|The claim has no case rate" + choose}));
}

INSTANTIATE_TEST_SUITE_P(Profiles, EClaimsRefusalRoad, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace eclaimsrefusalroad
