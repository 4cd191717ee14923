// The README's first claim (compute, then enter) on claims nobody entered, under the hospital profiles that
// matter: the demo, a hospital that edits patient days (ZALF) and one that prints its forms its own way (DUQ),
// none of them tagging. The computation's save keeps its member type on a claim header of its own; the entry
// window opened afterwards from the Computed list must still start the claim from the admission (names, sex,
// dates, days, member), save it as shown, open it again as saved, and print it so on Claim Form 2. The
// all-case-rate in-patient claim is computed in its window first; the middle- and first-period windows' claims
// are opened over the header such a computation leaves in a data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "EClaimsValidation.h"
#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "entry/EntryQtApp.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2.h"
#include "print/frmForm2.h"
#include "print/frmView.h"
#include "print/frmViewForm2.h"
#include "support/ComputedList.h"
#include "support/ReportText.h"
#include "transmittal/TransmittalRoad.h"

namespace claimnobodyentered {

struct Profile {
    const char* name;
    const char* client;
    bool editsDays; // IsAllowEditPatientDays
};

const Profile kProfiles[] = {
    {"Demo", "DEMO", false},
    {"DaysEditable", "ZALF", true},
    {"DUQ", "DUQ", false},
};

using Texts = std::vector<std::string>;

class ClaimNobodyEntered : public computetest::MainWindowRoad, public ::testing::WithParamInterface<Profile> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        const Profile& p = GetParam();
        app::Shared().ClientName = p.client;
        Seed(std::string("UPDATE tbMedHospital SET IsAllowEditPatientDays = ") + (p.editsDays ? "1" : "0"));
        app::Shared().IsAllowEditPatientDays = p.editsDays;
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        print::InstallClaimForm2Windows();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        entrytest::QtApp();
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowRoad::TearDown();
    }

    // What the admission's records say of the patient, as the entry window shows it.
    Texts Admission(const std::string& idNum, const std::string& memberNumber, const std::string& memberType) {
        const std::string table = idNum.back() == 'B' ? "tbOutPatient" : "tbPatient";
        const std::string from = " from Patient_Data.." + table + " A join Patient_Data..tbMaster M on M.HospNum = "
                                 "A.HospNum where A.IDNum = '" + idNum + "'";
        const auto admitted = rt::DateTime::ParseText(Scalar("select A.AdmDate" + from));
        const auto discharged = rt::DateTime::ParseText(Scalar("select A.DcrDate" + from));
        EXPECT_TRUE(admitted && discharged);
        if (!admitted || !discharged) return {};
        return {"patient " + Scalar("select M.LastName" + from) + ", " + Scalar("select M.FirstName" + from) + " " +
                    Scalar("select M.MiddleName" + from),
                "street " + Scalar("select M.Address" + from),
                "sex " + Scalar("select M.Sex" + from),
                "admitted " + rt::Format(*admitted, "mm/dd/yyyy"),
                "days " + std::to_string(rt::DateDiffDays(admitted->DatePart(), discharged->DatePart())),
                "member " + memberNumber,
                "member type " + memberType};
    }
    // The same, as the window shows it.
    template <class W> static Texts Shown(W& w) {
        return {"patient " + rt::Trim(w.txtPatInfo(2).Text()) + ", " + rt::Trim(w.txtPatInfo(8).Text()) + " " +
                    rt::Trim(w.txtPatInfo(9).Text()),
                "street " + rt::Trim(w.txtPatInfo(3).Text()),
                "sex " + w.GetSex(),
                "admitted " + rt::Format(w.dtpAdm.Value(), "mm/dd/yyyy"),
                "days " + rt::Trim(w.txtDays.Text()),
                "member " + rt::Trim(w.txtMemNumber.Text()),
                "member type " + w.cmbType.Text()};
    }
    // The claim header as stored, in the same terms.
    Texts Stored(const std::string& idNum, bool withDays) {
        const std::string from = " from Medicare..tbMedPatient where IDNum = '" + idNum + "'";
        const auto admitted = rt::DateTime::ParseText(Scalar("select AdmDate" + from));
        Texts v{"patient " + Scalar("select LastName" + from) + ", " + Scalar("select FirstName" + from) + " " +
                    Scalar("select MiddleName" + from),
                "street " + Scalar("select Street" + from), "sex " + Scalar("select Sex" + from),
                "admitted " + (admitted ? rt::Format(*admitted, "mm/dd/yyyy") : std::string("<none>"))};
        if (withDays) v.push_back("days " + Scalar("select PatientDays" + from));
        v.push_back("member " + Scalar("select MemberNumber" + from));
        return v;
    }
    static Texts Header(Texts v) {
        Texts h;
        for (const std::string& line : v)
            if (line.rfind("days ", 0) != 0 && line.rfind("member type ", 0) != 0) h.push_back(line);
        return h;
    }

    // "Medicare Data Entry" on the claim's row of the Computed list; `work` runs in the window it opens.
    template <class W> void Enter(const char* window, const std::string& idNum, std::function<void(W&)> work) {
        ASSERT_TRUE(testsupport::OpenFromComputedList<W>(Main(), desk, window, idNum, [&](W& w) {
            work(w);
            testsupport::CloseEntryWithoutAsking(w);
        })) << window << " did not open on " << idNum;
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

    // Entered (the window shows the admission's), saved, stored as shown, and opened again as saved.
    // The clerk chooses the patient's relationship to the member (`relationship`: the option's index), which
    // the admission does not say, types what else the claim needs (`complete`), and saves.
    template <class W>
    void EnteredSavedAndReopened(const char* window, const std::string& idNum, const Texts& admission,
                                 int relationship, std::function<void(W&)> complete = {}) {
        Texts shown;
        bool daysEditable = false; // where the clerk may edit them, the days are stored too
        Enter<W>(window, idNum, [&](W& w) {
            shown = Shown(w);
            daysEditable = !w.txtDays.Locked();
            EXPECT_EQ(shown, admission) << "the claim nobody entered starts from the admission";
            ASSERT_TRUE(w.optRel(relationship).UserClick());
            if (complete) complete(w);
            EXPECT_TRUE(w.cmdSave.UserClick());
        });
        if (HasFatalFailure()) return;
        EXPECT_EQ(daysEditable, (GetParam().editsDays && !std::is_same_v<W, entry::frmOldEntry>))
            << "the first-period window never edits the days";
        Texts stored = Stored(idNum, daysEditable);
        Texts expected = Header(shown);
        if (daysEditable) expected.insert(expected.begin() + 4, shown[4]);
        EXPECT_EQ(stored, expected) << "what the save stored is what the window showed";
        EXPECT_NE(Scalar("select ClaimDate from Medicare..tbMedPatient where IDNum = '" + idNum + "'"), "")
            << "the claim's first save dates it";
        Enter<W>(window, idNum, [&](W& w) { EXPECT_EQ(Shown(w), shown) << "the claim opens again as saved"; });
    }

    // Computed in its all-case-rate window (`W`, opened from the row the clerk selected), its member type chosen
    // and the case rate `code` picked (an ICD-10 code, or an RVS code with `kind` 2), saved; then entered from
    // the Computed list, saved and opened again.
    template <class W>
    void ComputedThenEntered(const char* window, const std::string& id, const char* patType, const char* code,
                             int kind, int relationship, std::function<void(entry::frmEntryACR&)> complete = {}) {
        // Billing lets the claims office adjust the endorsed account.
        Seed("UPDATE tbPatient SET isAdjust = 1 WHERE IDNum = '" + id + "'");
        Seed("UPDATE tbOutPatient SET isAdjust = 1 WHERE IDNum = '" + id + "'");
        std::string memberType;
        Compute<W>(window, [&](W& w) {
            ASSERT_EQ(w.IdNum(), id);
            ASSERT_TRUE(w.cmbType.UserSelect(1));
            memberType = w.cmbType.Text();
            Search(w, 0, code, patType, kind);
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(Scalar("select count(*) from Medicare..tbMedPatient where IDNum = '" + id + "'"), "1")
            << "the computation keeps its member type on the claim's header";
        const std::string table = id.back() == 'B' ? "tbOutPatient" : "tbPatient";
        const std::string memberNumber =
            Scalar("select Used_PHICMemberNumber from Patient_Data.." + table + " where IDNum = '" + id + "'");
        EnteredSavedAndReopened<entry::frmEntryACR>("frmEntryACR", id, Admission(id, memberNumber, memberType),
                                                    relationship, complete);
    }
};

// 24000570B TOLENTINO, hemodialysis: found on the Out-Patient list, computed in the all-case-rate out-patient
// window with 90935 picked, then entered.
TEST_P(ClaimNobodyEntered, AllCaseRateOutPatientComputedThenEntered) {
    Find(computetest::kOutPatient, "24000570");
    ASSERT_TRUE(Listed(computetest::kOutPatient, 1, "24000570B"));
    ui::ListGrid& list = Main().flexMSHList(computetest::kOutPatient);
    for (int r = 1; r < list.Rows(); ++r)
        if (rt::Trim(list.TextMatrix(r, 1)) == "24000570B") {
            ASSERT_TRUE(list.UserClickCell(r, 1));
        }
    ComputedThenEntered<compute::frmMedComputationOPACR>("frmMedComputationOPACR", "24000570B", "OUTPATIENT", "90935",
                                                         2, 0);
}

// 24000152 D'ANGELO-PEÑA, dengue: found on the Discharge list, computed in the all-case-rate window with A91
// picked; then entered (her husband's claim: Spouse), saved, opened again, printed on Claim Form 2 and sent.
TEST_P(ClaimNobodyEntered, AllCaseRateInPatientComputedThenEntered) {
    const std::string id = "24000152";
    ChooseDischarged("D'ANGELO", id);
    if (HasFatalFailure()) return;
    // Not the member herself: the insurer wants her own PhilHealth number, which the admission does not hold.
    ComputedThenEntered<compute::frmMedComputationACR>("frmMedComputationACR", id, "INPATIENT", "A91", 1, 1,
                                                       [](entry::frmEntryACR& w) {
                                                           w.txtPatInfo(10).SetFocus();
                                                           w.Type("190003001369\t");
                                                       });
    if (HasFatalFailure()) return;

    // Claim Form 2, from the claim opened again: the patient and the stay as admitted.
    std::string form2;
    Enter<entry::frmEntryACR>("frmEntryACR", id, [&](entry::frmEntryACR& w) {
        desk.OnModal<print::frmViewForm2>("frmViewForm2", [&](print::frmViewForm2& v) {
            ASSERT_NE(print::Form2State().Form2Report, nullptr);
            form2 = testsupport::PageText(print::Form2State().Form2Report->Render());
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        if (w.fraPrint.Visible()) {
            ASSERT_TRUE(w.cmdPrint.UserClick());
        }
    });
    ASSERT_FALSE(form2.empty()) << "Claim Form 2 was not shown";
    for (const std::string& printed : {std::string("D'ANGELO-PEÑA"), std::string("03/06/2024")})
        EXPECT_NE(form2.find(printed), std::string::npos) << printed << " is not on the form\n" << form2;
    EXPECT_EQ(form2.find("01/01/1900"), std::string::npos) << form2;

    // Sent: on a case-rate transmittal of her member type, generated, and its eClaims file written, valid,
    // with the patient and the stay as admitted.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nobody-entered-xml-" + std::to_string(::getpid()));
    std::string xml;
    std::vector<std::string> problems;
    transmittaltest::TransmittalReport(Main(), desk, [&](transmittal::frmTransmittalReport& t) {
        ASSERT_TRUE(t.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 6, 20)));
        ASSERT_TRUE(t.cmbType.UserSelect(1));
        ASSERT_TRUE(t.optTransType(2).UserClick());
        t.txtAdmNum.SetFocus();
        t.Type(id + "\r");
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
        ASSERT_TRUE(t.cmdGenerate.UserClick());
        problems = transmittaltest::GenerateXml(t, desk, folder, "240620", false, xml);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    EXPECT_EQ(problems, std::vector<std::string>{});
    ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
    EXPECT_EQ(eclaimstest::Validate(xml), "");
    EXPECT_EQ(eclaimstest::AttributeOf(xml, "CF2", "pAdmissionDate"), "03-06-2024") << xml;
    // Her name as the file writes names (letters and blanks).
    EXPECT_EQ(eclaimstest::AttributeOf(xml, "CF1", "pPatientLastName"), "DANGELO PEÑA") << xml;
}

// The header a computation saved before anyone entered the claim, as a data folder holds it (the routine the
// computation's save calls), under the middle-period and the first-period windows.
TEST_P(ClaimNobodyEntered, MiddleAndFirstPeriodClaimsOverTheComputationsHeader) {
    {
        SCOPED_TRACE("13000612 O'HARA, middle period");
        conn->Execute("Medicare..Medic_UpdateMemberType '13000612', '1'");
        const std::string number = Scalar("select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '13000612'");
        std::string type;
        Enter<entry::frmEntry>("frmEntry", "13000612", [&](entry::frmEntry& w) { type = w.cmbType.List(0); });
        EnteredSavedAndReopened<entry::frmEntry>("frmEntry", "13000612", Admission("13000612", number, type), 0);
    }
    {
        SCOPED_TRACE("13000617B SANTIAGO, middle period, out-patient");
        conn->Execute("Medicare..Medic_UpdateMemberType '13000617B', '1'");
        const std::string number =
            Scalar("select Used_PHICMemberNumber from Patient_Data..tbOutPatient where IDNum = '13000617B'");
        std::string type;
        Enter<entry::frmEntry>("frmEntry", "13000617B", [&](entry::frmEntry& w) { type = w.cmbType.List(0); });
        EnteredSavedAndReopened<entry::frmEntry>("frmEntry", "13000617B", Admission("13000617B", number, type), 0);
    }
    {
        SCOPED_TRACE("11000363 D'AQUINO, first period");
        // Computed: on the Computed list, with the computation's header.
        Seed("INSERT INTO tbMedActual (IDNum, HospNum, UserID) VALUES ('11000363', '000363', 'CLERK')");
        conn->Execute("Medicare..Medic_UpdateMemberType '11000363', '2'");
        const std::string number = Scalar("select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '11000363'");
        std::string type;
        Enter<entry::frmOldEntry>("frmOldEntry", "11000363", [&](entry::frmOldEntry& w) { type = w.cmbType.List(1); });
        EnteredSavedAndReopened<entry::frmOldEntry>("frmOldEntry", "11000363", Admission("11000363", number, type), 0);
        // What Claim Form 2 prints of it (the form's values as its print fills them; five physicians make its
        // print ask for copies first): the patient and the stay as admitted.
        const std::optional<print::Form2Values> form = print::ClaimForm2Values("11000363", true, false, false);
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(form->Text(18), "D'AQUINO");
        EXPECT_EQ(form->Text(22), "M");
        EXPECT_NE(form->Text(24).find("2011"), std::string::npos) << form->Text(24);
        EXPECT_EQ(form->Text(28), "5") << "No. of days claimed";
    }
}

// A data folder where the entry already saved such a claim over the computation's header, as it did before:
// admitted on 01/01/1900, no patient, a man, and (where days are edited) 45,358 days. It opens from the
// admission (not "ERROR : Overflow"), and the clerk's save puts it right.
TEST_P(ClaimNobodyEntered, AClaimSavedOverTheComputationsHeaderOpensFromTheAdmission) {
    const std::string id = "24000152";
    Seed("INSERT INTO tbMedActual (IDNum, HospNum, UserID) VALUES ('" + id + "', '000136', 'CLERK')");
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, "
         "PatientDays, UserID) VALUES ('" + id + "', '000136', '2', '1900-01-01 23:40:00', '2024-03-09 10:00:00', '', "
         "'', '', 'M', 45358, 'CLERK')");
    std::string type;
    Enter<entry::frmEntryACR>("frmEntryACR", id, [&](entry::frmEntryACR& w) { type = w.cmbType.List(1); });
    const std::string number = Scalar("select Used_PHICMemberNumber from Patient_Data..tbPatient where IDNum = '" + id + "'");
    EnteredSavedAndReopened<entry::frmEntryACR>("frmEntryACR", id, Admission(id, number, type), 1,
                                                [](entry::frmEntryACR& w) {
                                                    w.txtPatInfo(10).SetFocus();
                                                    w.Type("190003001369\t");
                                                });
}

INSTANTIATE_TEST_SUITE_P(Profiles, ClaimNobodyEntered, ::testing::ValuesIn(kProfiles),
                         [](const ::testing::TestParamInfo<Profile>& i) { return std::string(i.param.name); });

} // namespace claimnobodyentered
