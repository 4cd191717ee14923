// The settings and master-file saves on two workstations over one data folder: the hospital settings (which
// a workstation reads when it starts), a member deleted, claims tagged and purged, and a direct filer's claim
// deleted from the main window's list. Each case opens the real window from the main window on both
// workstations; the other one saves first, this one saves last and is refused with the message naming the
// record, keeps what was typed, and the folder holds the other one's save.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "SavesFixture.h"
#include "admin/frmDeleteMember.h"
#include "admin/frmHospInfo.h"
#include "admin/frmPurging.h"
#include "platform/runtime/Text.h"
#include "support/MainWindowRoads.h"

namespace savestest {
namespace adminsaves {

enum Box { kPcf = 5, kAdministrator = 10 };

const char* const kSettingsSaved =
    "Settings has been successfully saved.  Restart module in order for new settings to take effect.";
const char* const kSettingsChanged =
    "Error : The hospital settings were saved on another workstation after this program read them, and nothing of "
    "your save was kept. Close the program, start it again to see that save, and enter your changes again.";

// "Hospital Info" of the Options menu: `box` retyped as the clerk retypes it, then `work` in the window.
void HospitalInfo(AllSaves& t, int box, const std::string& text, const std::function<void(admin::frmHospInfo&)>& work) {
    bool opened = false;
    t.desk.OnModal<admin::frmHospInfo>("frmHospInfo", [&](admin::frmHospInfo& w) {
        opened = true;
        ASSERT_TRUE(w.txtHospInfo(box).SetFocus());
        w.txtHospInfo(box).SelectAll();
        w.Type(text);
        work(w);
        if (w.IsLoaded()) ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(t.Main().mnuHospitalInfo.UserClick());
    EXPECT_TRUE(opened) << "the settings window was not opened";
}

// The PCF raised on the other workstation, the administrator's name changed on this one.
TwoWorkstationCase SettingsCase() {
    return {"HospitalSettings", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                HospitalInfo(t, second ? kAdministrator : kPcf, second ? "DR. JOSE RIZAL" : "45.5",
                             [&](admin::frmHospInfo& w) {
                                 beforeSave();
                                 if (!second) t.desk.ExpectMsgBox(kSettingsSaved, ui::vbOK);
                                 SaveAs(t, role, w, w.cmdSave, kSettingsChanged, "frmHospInfo.cmdSave_Click");
                                 if (second) EXPECT_EQ(w.txtHospInfo(kAdministrator).Text(), "DR. JOSE RIZAL");
                             });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT PCF FROM tbMedHospital"), "45.5");
                EXPECT_EQ(t.Scalar("SELECT Administrator FROM tbMedHospital"), "DR. ANTONIO DELA CRUZ");
            }};
}

// "Delete Member" of the Data Entry menu: ROXAS (19-000999000-1, named by nothing) deleted on both.
TwoWorkstationCase MemberCase() {
    return {"MemberDeleted", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                bool opened = false;
                t.desk.OnModal<admin::frmDeleteMember>("frmDeleteMember", [&](admin::frmDeleteMember& w) {
                    opened = true;
                    w.txtSearch.SetFocus();
                    w.Type("19-000999");
                    ASSERT_EQ(w.flexMSHList.TextMatrix(1, 0), "19-000999000-1");
                    ASSERT_TRUE(w.flexMSHList.UserClickCell(1, 0));
                    beforeSave();
                    t.desk.ExpectMsgBox(
                        "Are you sure you want to delete this PhilHealth member?\n\n19-000999000-1  ROXAS, MANUEL ACUÑA",
                        ui::vbYes, "WARNING");
                    if (role == Role::Second)
                        t.desk.ExpectMsgBox("ERROR : The record of member 19-000999000-1 was saved or deleted on another "
                                            "workstation after you opened it, and nothing of your save was kept. Close "
                                            "the window, open the list again to see that save, and enter your changes "
                                            "again.",
                                            ui::vbOK, "WARNING");
                    ASSERT_TRUE(w.cmdDelete.UserClick());
                    // Refused, the list still shows the member chosen.
                    if (role == Role::Second) EXPECT_EQ(w.flexMSHList.TextMatrix(1, 0), "19-000999000-1");
                    ASSERT_TRUE(w.cmdClose.UserClick());
                });
                ASSERT_TRUE(t.Main().mnuDeleteMember.UserClick());
                EXPECT_TRUE(opened) << "the delete window was not opened";
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedMember WHERE MemberNumber = '19-000999000-1'"), "0");
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Delete Member 19-000999000-1'"), "1")
                    << "the refused delete is not logged";
            }};
}

const char* const kPurgingMarkChanged =
    "ERROR : The mark for purging of claim 12000789 was saved on another workstation after you opened it, and "
    "nothing of your save was kept. Close the window, open the list again to see that save, and enter your "
    "changes again.";

// "P&urging" of the Data Entry menu, the claims marked for purging listed: CRUZ's claim (12000789) untagged
// on the other workstation; on this one, which listed it marked, tagged again (`deleteAll`: all marked
// claims purged).
TwoWorkstationCase PurgingCase(const char* name, bool deleteAll) {
    return {name, "",
            [deleteAll](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                bool opened = false;
                t.desk.OnModal<admin::frmPurging>("frmPurging", [&](admin::frmPurging& w) {
                    opened = true;
                    ASSERT_TRUE(w.cmdSearch.UserClick());
                    const int row = PurgingRowOf(w, "12000789");
                    ASSERT_GT(row, 0);
                    ASSERT_EQ(w.gridPurging.TextMatrix(row, 1), "*");
                    ASSERT_TRUE(w.gridPurging.UserClickCell(row, 2));
                    beforeSave();
                    if (role == Role::First || !deleteAll) {
                        t.desk.ExpectMsgBox("Are sure you want to Tag/Untaged this record for purging?", ui::vbYes,
                                            "QUESTION");
                        if (role == Role::Second) t.desk.ExpectMsgBox(kPurgingMarkChanged, ui::vbOK, "Message");
                        ASSERT_TRUE(w.cmdTag.UserClick());
                    } else {
                        t.desk.ExpectMsgBox("Permanently delete this all marked record?", ui::vbYes, "Message");
                        t.desk.ExpectMsgBox(std::string(kPurgingMarkChanged) + "\nNo record was deleted.", ui::vbOK,
                                            "Message");
                        ASSERT_TRUE(w.cmdDeleteAll.UserClick());
                    }
                    // Untagged on the other workstation; refused here, the list shows it as it was read.
                    EXPECT_EQ(w.gridPurging.TextMatrix(row, 1), role == Role::First ? "" : "*");
                    ASSERT_TRUE(w.cmdClose.UserClick());
                });
                ASSERT_TRUE(t.Main().mnuPurging.UserClick());
                EXPECT_TRUE(opened) << "the purging window was not opened";
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT ForPurging FROM tbMedPatient WHERE IDNum = '12000789'"), "0");
                EXPECT_EQ(t.Scalar("SELECT ForPurging FROM tbMedPatient WHERE IDNum = '09000123'"), "1")
                    << "nothing was purged";
            }};
}

// The Posted list of direct filers: ABAD's claim (24000001D) double-clicked and deleted on both workstations.
TwoWorkstationCase DirectFilingCase() {
    return {"DirectFilingDeleted", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                auto& f = t.Main();
                testsupport::SelectOnPostedList(f, "", "24000001D", 2);
                if (::testing::Test::HasFatalFailure()) return;
                auto& g = f.flexMSHList(4);
                const int row = g.Row();
                const std::string question = "Are you sure you want to delete this record?\r\n\r\n" +
                                             rt::Trim(g.TextMatrix(row, 0)) + " (24000001D)";
                // The other workstation deletes it while this one's clerk reads the question.
                t.desk.answer = [&](const std::string& text) -> std::optional<int> {
                    if (text != question) return std::nullopt;
                    beforeSave();
                    return ui::vbYes;
                };
                if (role == Role::Second)
                    t.desk.ExpectMsgBox("ERROR : The claim 24000001D was saved or deleted on another workstation after "
                                        "you chose it, and nothing of your save was kept. Search the list again to see "
                                        "that save, and enter your changes again.",
                                        ui::vbOK, "Message");
                ASSERT_TRUE(g.UserDblClickCell(row, 0));
                t.desk.answer = nullptr;
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedPatient WHERE IDNum = '24000001D'"), "0");
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks = 'Delete Direct Filing' AND idnum = "
                                   "'24000001D'"),
                          "1")
                    << "the refused delete is not logged";
            }};
}

} // namespace adminsaves

// Each save on the embedded engine and on a database server the two workstations share.
class TwoWorkstationsAdmin : public TwoWorkstationsOnBoth {};

TEST_P(TwoWorkstationsAdmin, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, TwoWorkstationsAdmin,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(adminsaves::SettingsCase(), adminsaves::MemberCase(),
                                         adminsaves::PurgingCase("PurgingMarkMovedThenTagged", false),
                                         adminsaves::PurgingCase("PurgingMarkMovedThenDeletedAll", true),
                                         adminsaves::DirectFilingCase())),
    testsupport::RowOnBackendName<TwoWorkstationCase>([](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- The hospital settings after a refusal --------------------------------------------------------------

class HospitalSettingsOnTwoWorkstations : public AllSaves {};

// Refused because another workstation saved the settings after this program started, the clerk closes the
// program and starts it again: the window then shows that save, and the change typed again is kept.
TEST_F(HospitalSettingsOnTwoWorkstations, ARefusedSaveIsKeptOnceTheProgramStartsAgain) {
    using namespace adminsaves;
    testsupport::SharedFolder folder;
    testsupport::OtherWorkstation other(folder, [&] {
        Reconnect(folder.Open());
        HospitalInfo(*this, kPcf, "45.5", [&](admin::frmHospInfo& w) {
            desk.ExpectMsgBox(kSettingsSaved, ui::vbOK);
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    });
    Reconnect(folder.Open()); // this program starts before the other workstation saves
    ASSERT_TRUE(other.RunNow());
    HospitalInfo(*this, kAdministrator, "DR. JOSE RIZAL", [&](admin::frmHospInfo& w) {
        EXPECT_EQ(w.txtHospInfo(kPcf).Text(), "45.50") << "read when the window opens";
        desk.ExpectMsgBox(kSettingsChanged, ui::vbOK, "frmHospInfo.cmdSave_Click");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded());
    });
    EXPECT_EQ(Scalar("SELECT Administrator FROM tbMedHospital"), "DR. ANTONIO DELA CRUZ");

    Reconnect(folder.Open()); // the program started again
    HospitalInfo(*this, kAdministrator, "DR. JOSE RIZAL", [&](admin::frmHospInfo& w) {
        desk.ExpectMsgBox(kSettingsSaved, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
        // A second save of this program's own, from a fresh opening, is not taken for another's.
    });
    HospitalInfo(*this, kPcf, "46.25", [&](admin::frmHospInfo& w) {
        desk.ExpectMsgBox(kSettingsSaved, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT PCF FROM tbMedHospital"), "46.25");
    EXPECT_EQ(Scalar("SELECT Administrator FROM tbMedHospital"), "DR. JOSE RIZAL");
}

// ---- Two workstations saving the settings at will ------------------------------------------------------

// On a data folder and on one server database.
class AdminAtWill : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {};

// Both workstations change the administrator's name over and over. A refused clerk does as told: closes the
// program and starts it again; so does each gesture, which starts the program, opens the window and saves.
TEST_P(AdminAtWill, TwoWorkstationsOnTheHospitalSettingsLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, adminsaves::kSettingsChanged, {{adminsaves::kSettingsSaved, ui::vbOK}}, workstation,
                          [&](int i, int pause) -> KeptSave {
                              Reconnect(folder.Open());
                              KeptSave kept;
                              const std::string mark = "A" + std::to_string(workstation) + "-" + std::to_string(i);
                              std::string read;
                              bool opened = false;
                              desk.OnModal<admin::frmHospInfo>("frmHospInfo", [&](admin::frmHospInfo& w) {
                                  opened = true;
                                  read = w.txtHospInfo(adminsaves::kAdministrator).Text();
                                  w.txtHospInfo(adminsaves::kAdministrator).SetFocus();
                                  w.txtHospInfo(adminsaves::kAdministrator).SelectAll();
                                  w.Type(mark);
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  w.cmdSave.UserClick();
                                  if (!w.IsLoaded())
                                      kept = std::make_pair(read, mark);
                                  else
                                      w.cmdClose.UserClick();
                              });
                              Main().mnuHospitalInfo.UserClick();
                              EXPECT_TRUE(opened);
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT Administrator FROM tbMedHospital"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'hospital settings'"),
              std::to_string(mine.saved + theirs.saved));
    Report("the hospital settings", kTimes, mine, theirs);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminAtWill, dbtest::Backends(), dbtest::BackendName);

} // namespace savestest
