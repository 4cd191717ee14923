// A clerk's whole road through a claim, from the main window: the claim found on the Discharge list and
// computed with its case rate chosen in the case-rate picker (after closing it once without a choice), then
// found on the Computed list and opened in "Data Entry"; there every picker of the window is used, once
// closed without a choice and once for a choice (ICD-10, doctor, member type, member, zip code), every
// panel typed in, Claim Form 2 printed, the window closed, the claim opened again, and every stored field
// compared with what was typed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "MainWindowTabs.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "entry/common/ChargesGrid.h"
#include "lookup/frmMedType.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "platform/ui/Ui.h"
#include "rates/frmLookUp.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ServerProgram.h"
#include "support/WindowFixture.h"

namespace {

using compute::frmMedComputationACR;
using entry::frmEntryACR;

constexpr const char* kVillaroman = "24000160"; // VILLAROMAN, ANTONIO: pneumonia, discharged, not computed

using entrytest::kComputed;
using entrytest::kDischarge;
using entrytest::Tab;

// The same road on the embedded demo and on a database server holding it.
class EntryJourney : public testsupport::OnBothBackends<testsupport::WindowFixture<shell::frmMedicare>> {
protected:
    void SetUp() override {
        OnBothBackends::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto& s = app::Shared();
        s.UserValidated = true;
        s.isAllowNewSearchingCaseRate = true;
        s.isAllowPatientAutomaticCompute = true;
        // A hospital that does not tag the bill before the claim is computed: the clerk computes at once.
        s.isAllowSlashing = false;
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        main_ = &ui::Forms::Get<shell::frmMedicare>();
        main_->Load();
        saved_ = frmEntryACR::ClaimForm2Printer;
        hooked_ = true;
        frmEntryACR::ClaimForm2Printer = [this](const std::string& id, int16_t, bool) { printed.push_back(id); };
    }
    void TearDown() override {
        if (hooked_) frmEntryACR::ClaimForm2Printer = saved_;
        OnBothBackends::TearDown();
    }

    shell::frmMedicare& Main() { return *main_; }

    void Find(Tab tab, const std::string& text) {
        ASSERT_TRUE(Main().ssTabMed.UserSelectTab(tab));
        if (tab == kComputed) {
            ASSERT_TRUE(Main().optInOut(0).UserClick());
        }
        ASSERT_TRUE(Main().txtSearch(tab).UserSetText(text));
        if (Main().cmdSearch(tab).Enabled()) {
            ASSERT_TRUE(Main().cmdSearch(tab).UserClick());
        }
        ui::ListGrid& g = tab == kDischarge ? Main().flexMSHSubList : Main().flexMSHList(tab);
        const int col = tab == kDischarge ? 3 : 1;
        int row = -1;
        for (int r = 1; r < g.Rows() && row < 0; ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == kVillaroman) row = r;
        ASSERT_GT(row, 0) << kVillaroman << " is not listed";
        ASSERT_TRUE(g.UserClickCell(row, col));
    }

    // A pick list of the suite (doctors, ICD-10 codes, members, zip codes): closed without a choice by Esc
    // when `code` is kEsc, by Cancel when it is empty, else the row of the code chosen with OK.
    template <class P> void PickListAnswers(const char* name, const std::string& code) {
        desk.OnModal<P>(name, [code](P& p) {
            if (code == kEsc) {
                PressEsc(p);
                return;
            }
            if (code.empty()) {
                ASSERT_TRUE(p.cmdCancel.UserClick());
                return;
            }
            for (int r = p.grdList.FixedRows(); r < p.grdList.Rows(); ++r)
                if (rt::Trim(p.grdList.TextMatrix(r, 0)) == code) {
                    ASSERT_TRUE(p.grdList.UserClickCell(r, 0));
                    ASSERT_TRUE(p.cmdOK.UserClick());
                    return;
                }
            ADD_FAILURE() << code << " is not in " << p.Name();
            p.cmdCancel.UserClick();
        });
    }

    static constexpr const char* kEsc = "\x1b";
    // Esc pressed in a picker: it closes without a choice.
    static void PressEsc(ui::Form& p) {
        p.PressKey(ui::vbKeyEscape);
        EXPECT_FALSE(p.IsLoaded() && p.Visible()) << p.Name() << " stayed open after Esc";
    }

    // The stored row of one table, column by column, for the claim.
    std::map<std::string, std::string> Stored(const std::string& table, const std::vector<std::string>& columns,
                                              const std::string& key = "IDNum") {
        std::map<std::string, std::string> row;
        for (const auto& c : columns)
            row[c] = Scalar("select " + c + " from " + table + " where " + key + " = '" + kVillaroman + "'");
        return row;
    }

    std::vector<std::string> printed;

private:
    shell::frmMedicare* main_ = nullptr;
    print::ClaimForm2PrintFunction saved_;
    bool hooked_ = false;
};

TEST_P(EntryJourney, ComputeEnterEveryPanelPrintCloseReopenAndCompare) {
    std::vector<std::string> roomBoard; // the computation's room and board as the entry window shows it
    // ---- The computation: the case-rate picker closed, then J18.9 chosen by its code.
    Find(kDischarge, "VILLAROMAN");
    bool computed = false;
    desk.OnModal<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        auto search = [&](const std::string& code) {
            desk.OnModal<rates::frmLookUp>("frmLookUp", [code](rates::frmLookUp& p) {
                if (code == kEsc) {
                    PressEsc(p);
                    return;
                }
                if (code.empty()) {
                    ASSERT_TRUE(p.cmdOptions(0).UserClick()); // "&Close"
                    return;
                }
                ASSERT_TRUE(p.optSearchType(1).UserClick());
                ASSERT_TRUE(p.txtSearch.UserSetText(code));
                for (int r = 1; r < p.flxPackage.Rows(); ++r)
                    if (p.flxPackage.TextMatrix(r, 1) == code) {
                        ASSERT_TRUE(p.flxPackage.UserClickCell(r, 1));
                        ASSERT_TRUE(p.cmdOptions(1).UserClick()); // "&Select"
                        return;
                    }
                ADD_FAILURE() << code << " not found";
            });
            ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
        };
        search(kEsc);
        EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
        search("");
        EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
        search("J18.9");
        EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
        ASSERT_TRUE(w.cmdSave.UserClick());
        computed = !w.IsLoaded();
    });
    ASSERT_TRUE(Main().mnuAutomaticComputation.UserClick());
    ASSERT_TRUE(computed) << desk.Pending();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // ---- Data entry, from the Computed list.
    Find(kComputed, kVillaroman);
    const std::string longDx = "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK; R/O PTB";
    bool entered = false;
    desk.OnModal<frmEntryACR>("frmEntryACR", [&](frmEntryACR& w) {
        EXPECT_EQ(w.IdNum(), kVillaroman);
        // Patient panel: age, PIN, relationship, PTB, case.
        w.txtPatInfo(7).UserSetText("50");
        w.txtPatInfo(10).UserSetText("01-234567890-1");
        ASSERT_TRUE(w.optRel(1).UserClick()); // Spouse
        ASSERT_TRUE(w.optPTBYes.UserClick());
        w.dpDcrTime.UserSetValue(rt::DateTime::FromParts(2024, 4, 6, 18, 5));

        // Member page: the member picker closed, then a member chosen; the member's sex; the zip picker.
        ASSERT_TRUE(w.stMed.UserSelectTab(0));
        for (const char* none : {kEsc, ""}) {
            PickListAnswers<suite::frmMemberList>("frmMemberList", none);
            ASSERT_TRUE(w.cmdMemberList.UserClick());
            EXPECT_EQ(w.txtMemNumber.Text(), "19-000300160-1");
        }
        PickListAnswers<suite::frmMemberList>("frmMemberList", "19-000300166-7");
        ASSERT_TRUE(w.cmdMemberList.UserClick());
        EXPECT_EQ(w.txtMemNumber.Text(), "19-000300166-7");
        EXPECT_EQ(w.txtMember(0).Text(), "DELOS SANTOS");
        ASSERT_TRUE(w.optPat(0).UserClick());
        for (const char* none : {kEsc, ""}) {
            PickListAnswers<suite::frmZipCodeList>("frmZipCodeList", none);
            ASSERT_TRUE(w.cmdMemFindZip.UserClick());
            EXPECT_EQ(w.txtMember(3).Text(), "1003");
        }
        // The admitting member type: its picker closed, then a type chosen (written at once).
        const std::string typeBefore = w.txtMedCode.Text();
        desk.OnModal<lookup::frmMedType>("frmMedType", [](lookup::frmMedType& p) { PressEsc(p); });
        ASSERT_TRUE(w.cmdHelp.UserClick());
        EXPECT_EQ(w.txtMedCode.Text(), typeBefore);
        desk.OnModal<lookup::frmMedType>("frmMedType",
                                         [](lookup::frmMedType& p) { ASSERT_TRUE(p.cmdCancel.UserClick()); });
        ASSERT_TRUE(w.cmdHelp.UserClick());
        EXPECT_EQ(w.txtMedCode.Text(), typeBefore);
        std::string typeChosen;
        desk.OnModal<lookup::frmMedType>("frmMedType", [&](lookup::frmMedType& p) {
            ASSERT_GT(p.GridMedType.Rows(), 2);
            ASSERT_TRUE(p.GridMedType.UserClickCell(2, 1));
            typeChosen = rt::Trim(p.GridMedType.TextMatrix(2, 1));
            ASSERT_TRUE(p.cmdSelect.UserClick());
        });
        desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdHelp.UserClick());
        EXPECT_NE(w.txtMedCode.Text(), typeBefore);
        EXPECT_EQ(w.txtMedCode.Text(), typeChosen);

        // Diagnosis page: the admitting diagnosis; the ICD-10 search closed, then J18.9 chosen into row 2;
        // the procedure of row 1 with its date.
        ASSERT_TRUE(w.stMed.UserSelectTab(1));
        w.txtAdmDx.UserSetText(longDx);
        for (const char* none : {kEsc, ""}) {
            PickListAnswers<suite::frmICDSearch>("frmICDSearch", none);
            w.geDx.Row(2);
            ASSERT_TRUE(w.cmdICDSearch.UserClick());
            EXPECT_EQ(w.geDx.TextMatrix(2, 2), "");
        }
        PickListAnswers<suite::frmICDSearch>("frmICDSearch", "A09");
        w.geDx.Row(2);
        ASSERT_TRUE(w.cmdICDSearch.UserClick());
        EXPECT_EQ(w.geDx.TextMatrix(2, 2), "A09");
        ASSERT_TRUE(w.geDx.UserEditCell(1, 3, "99213"));
        ASSERT_TRUE(w.geDx.UserEditCell(1, 4, "CHEST TUBE"));
        ASSERT_TRUE(w.geDx.UserEditCell(1, 5, "04/03/2024"));
        w.txtRVS.UserSetText("99213");
        w.txtIllnessCode.UserSetText("J18");

        // Charges page: the computation's room and board stands (the clerk who types over it is told why),
        // outside purchases, who paid, the footer.
        ASSERT_TRUE(w.stMed.UserSelectTab(2));
        for (int c = 1; c <= 3; ++c)
            roomBoard.push_back(rt::PlainNumber(rt::AmountOrZero(w.geCharges.TextMatrix(1, c))));
        desk.ExpectMsgBox(entry::common::kComputedChargesMessage, ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.geCharges.UserClickCell(1, 1));
        w.Type("4800.00");
        w.PressKey(ui::vbKeyReturn);
        EXPECT_EQ(rt::PlainNumber(rt::AmountOrZero(w.geCharges.TextMatrix(1, 1))), roomBoard[0]);
        w.txtTotalDrugs.UserSetText("750.25");
        w.txtTotalLab.UserSetText("0");
        ASSERT_TRUE(w.optPaidBy(0).UserClick());
        w.txtFooter.UserSetText("FOR FOLLOW-UP");

        // Doctors page: the doctor picker closed on the surgeon's row (nothing kept), then D003 chosen.
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        ASSERT_TRUE(w.geDoctors.UserClickCell(2, 1));
        for (const char* none : {kEsc, ""}) {
            PickListAnswers<suite::frmDoctorList>("frmDoctorList", none);
            ASSERT_TRUE(w.geDoctors.UserLookUp());
            EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), "");
        }
        PickListAnswers<suite::frmDoctorList>("frmDoctorList", "D003");
        ASSERT_TRUE(w.geDoctors.UserLookUp());
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), "D003");
        ASSERT_TRUE(w.geDoctors.UserEditCell(2, 3, "7440.00"));
        ASSERT_TRUE(w.geDoctors.UserEditCell(2, 4, "7440.00"));
        ASSERT_TRUE(w.geDoctors.UserEditCell(2, 5, "0.00"));
        ASSERT_TRUE(w.geDoctors.UserEditCell(2, 6, "CHEST TUBE INSERTION"));
        ASSERT_TRUE(w.optDocPaidBy(1).UserClick());

        // Special considerations: the newborn hearing screening.
        ASSERT_TRUE(w.stMed.UserSelectTab(4));
        ASSERT_TRUE(w.chkNewbornCP(2).UserClick());
        ASSERT_TRUE(w.chkNHSTLeftEarR.UserClick());
        w.txtNHSRegCardNo.UserSetText("NHS-0160");

        // Consent: signed by a child of the patient.
        ASSERT_TRUE(w.stMed.UserSelectTab(5));
        ASSERT_TRUE(w.optRepresentativeRel(1).UserClick());

        // Print, then close: nothing changed since the print wrote the claim, so nothing is asked.
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        EXPECT_EQ(printed, std::vector<std::string>{kVillaroman});
        ASSERT_TRUE(w.cmdCancel.UserClick());
        entered = !w.IsLoaded();
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    ASSERT_TRUE(entered) << desk.Pending();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // ---- What was stored is what was typed.
    using Row = std::map<std::string, std::string>;
    EXPECT_EQ(Stored("tbMedPatient", {"Age", "Relationship", "isPTB", "MemberNumber", "AdmDiagnosis",
                                      "RVS", "IllnessCode", "DcrDate", "AprRelCode"}),
              (Row{{"Age", "50"},
                   {"Relationship", "S"},
                   {"isPTB", "True"},
                   {"MemberNumber", "19-000300166-7"},
                   {"AdmDiagnosis", longDx},
                   {"RVS", "99213"},
                   {"IllnessCode", "J18"},
                   {"DcrDate", "4/6/2024 6:05:00 PM"},
                   {"AprRelCode", "C"}}));
    EXPECT_EQ(Scalar("select Own_PHICMemberNumber from tbMaster where HospNum = '000160'"), "012345678901");
    EXPECT_EQ(Scalar("select Used_PHICMemberNumber from tbPatient where IDNum = '24000160'"), "190003001667");
    EXPECT_EQ(Scalar("select MemberSex from tbMedMember where MemberNumber = '19-000300166-7'"), "M");
    EXPECT_EQ(Stored("tbMedDiagnosis", {"ICDCode", "RVSCode", "RelatedOperation", "DateOfOperation"},
                     "DiagID = '1' and IDNum"),
              (Row{{"ICDCode", "J18.9"},
                   {"RVSCode", "99213"},
                   {"RelatedOperation", "CHEST TUBE"},
                   {"DateOfOperation", "04/03/2024"}}));
    EXPECT_EQ(Scalar("select ICDCode from tbMedDiagnosis where IDNum = '24000160' and DiagID = '2'"), "A09");
    ASSERT_EQ(roomBoard.size(), 3u);
    EXPECT_EQ(Stored("tbMedClaim", {"ActualRoomBoard", "HospitalClaimRoomBoard", "PatientClaimRoomBoard"}),
              (Row{{"ActualRoomBoard", roomBoard[0]},
                   {"HospitalClaimRoomBoard", roomBoard[1]},
                   {"PatientClaimRoomBoard", roomBoard[2]}}));
    EXPECT_EQ(Stored("tbMedActual", {"PaidBy", "DocPaidBy", "DrugsOutside", "LabOutside", "FirstICDRVS"}),
              (Row{{"PaidBy", "MBC"},
                   {"DocPaidBy", "AHC"},
                   {"DrugsOutside", "750.25"},
                   {"LabOutside", "0"},
                   {"FirstICDRVS", "J18.9"}}));
    EXPECT_EQ(Stored("tbMedDoctors", {"DocCode", "ActualPF", "MedicarePF", "ServicePerformed"},
                     "DocType = 'S' and IDNum"),
              (Row{{"DocCode", "D003"},
                   {"ActualPF", "7440"},
                   {"MedicarePF", "7440"},
                   {"ServicePerformed", "CHEST TUBE INSERTION"}}));
    EXPECT_EQ(Stored("tbMedConfinementInfo",
                     {"NewbornHearingScreeningTestLeftEar", "NewbornHearingScreeningRegistryCardNo"}),
              (Row{{"NewbornHearingScreeningTestLeftEar", "R"},
                   {"NewbornHearingScreeningRegistryCardNo", "NHS-0160"}}));

    // ---- Opened again from the Computed list: the window shows what was stored.
    Find(kComputed, kVillaroman);
    bool reopened = false;
    desk.OnModal<frmEntryACR>("frmEntryACR", [&](frmEntryACR& w) {
        reopened = true;
        EXPECT_EQ(w.txtPatInfo(7).Text(), "50");
        EXPECT_EQ(w.txtPatInfo(10).Text(), "01-234567890-1");
        EXPECT_TRUE(w.optRel(1).Value());
        EXPECT_TRUE(w.optPTBYes.Value());
        EXPECT_EQ(rt::Format(w.dpDcrTime.Value(), "hh:nn"), "18:05");
        EXPECT_EQ(w.txtMemNumber.Text(), "19-000300166-7");
        EXPECT_EQ(w.txtAdmDx.Text(), longDx);
        EXPECT_EQ(w.geDx.TextMatrix(1, 5), "04/03/2024");
        EXPECT_EQ(w.geDx.TextMatrix(2, 2), "A09");
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 1), "D003");
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 6), "CHEST TUBE INSERTION");
        EXPECT_EQ(w.optPaidBy(0).Value(), ui::vbChecked);
        EXPECT_EQ(w.optDocPaidBy(1).Value(), ui::vbChecked);
        EXPECT_EQ(w.chkNHSTLeftEarR.Value(), ui::vbChecked);
        EXPECT_TRUE(w.optRepresentativeRel(1).Value());
        EXPECT_EQ(w.txtFooter.Text(), "FOR FOLLOW-UP");
        desk.ExpectMsgBox("Are you sure to close this form?", ui::vbYes, "Medicare");
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Backends, EntryJourney, dbtest::Backends(), dbtest::BackendName);

} // namespace
