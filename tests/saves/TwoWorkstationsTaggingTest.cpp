// The tagging of a claim's charges on two workstations: the tagging windows (each of the hospital's three),
// the over-medication editors they open, the re-tagging of a claim ("Recompute Patient", the computation
// window's "&Recompute", the pharmacy's refresh) and the computation window's save, which computes from the
// tagged amounts. Each reaches MACAPAGAL's claim 24000162 from the main window as the clerk does; the later
// save is refused with the message naming the claim's tagging, keeps what was typed, and the earlier one is
// what the folder holds.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "SavesFixture.h"
#include "compute/ComputeShared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/tagging/OverMedicationGrid.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmOverMedication.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "compute/tagging/frmRecompute.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingInfo.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Text.h"

namespace savestest {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmNewSlashing;
using compute::tagging::frmOverMedication;
using compute::tagging::frmOverMedicationNew;
using compute::tagging::frmRecompute;
using compute::tagging::frmSlashing;
using compute::tagging::frmSlashingInfo;
using compute::tagging::frmSlashingNew;

// MACAPAGAL, discharged, not computed yet: room and board, a drug (MED0162, the pharmacy's), the laboratory
// (LB001, 980.00) and an X-ray (XR001, 480.00).
const char* const kTaggedClaim = "24000162";
const char* const kTaggingChanged =
    "ERROR : The tagging of the charges of claim 24000162 was saved on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the claim again to see that save, and enter your "
    "changes again.";

const char* const kPharmacyCase = "PharmacyRefresh";

// What a tagging window tells at Close when another workstation switched the laboratory of 24000162 while
// it showed the line.
const std::string kLaboratoryTagged = compute::tagging::LinesChangedMessage(
    kTaggedClaim, {"LB001 COMPLETE BLOOD COUNT: now not compensable"});
const std::string kLaboratoryUntagged =
    compute::tagging::LinesChangedMessage(kTaggedClaim, {"LB001 COMPLETE BLOOD COUNT: now compensable"});

// Each save on the embedded engine and on a database server the two workstations share.
class TwoWorkstationsTagging : public TwoWorkstationsOnBoth {
protected:
    // The pharmacy's own road into tagging is a menu of the hospital that tags the pharmacy's charges.
    TwoWorkstationsTagging() {
        if (std::string(CaseOf(GetParam()).name) == kPharmacyCase) client_ = "QTRV";
    }
};

// The hospital tags the claims' charges in tagging window `form` ("1", "2" or "3").
void TagsInForm(const char* form) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = form;
    s.isAllowUpdateSlashingCharges = true;
}

// The clerk finds MACAPAGAL on the Discharge list and selects the row of 24000162.
void SelectTaggedClaim(AllSaves& t) {
    auto& f = t.Main();
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(2));
    ASSERT_TRUE(f.txtSearch(2).UserSetText("MACAPAGAL"));
    if (f.cmdSearch(2).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(2).UserClick());
    }
    ui::ListGrid& g = f.flexMSHSubList;
    int row = -1;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, 3)) == kTaggedClaim) row = r;
    ASSERT_GE(row, 0) << "MACAPAGAL is not on the Discharge list";
    ASSERT_TRUE(g.UserClickCell(row, 3));
}

// "Automatic Computation" on 24000162; `work` runs in the computation window, which is left without saving
// when it is still open afterwards.
void Computation(AllSaves& t, const std::function<void(frmMedComputationACR&)>& work) {
    SelectTaggedClaim(t);
    if (::testing::Test::HasFatalFailure()) return;
    bool opened = false;
    t.desk.OnModal<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        opened = true;
        work(w);
        if (w.IsLoaded()) {
            t.desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            ASSERT_TRUE(w.cmdCancel.UserClick());
        }
    });
    ASSERT_TRUE(t.Main().mnuAutomaticComputation.UserClick());
    EXPECT_TRUE(opened) << "the computation window was not opened";
}

// "Slashing" of the computation window: tagging window `W` (`name`) shows, `work` runs in it.
template <class W>
void Tagging(AllSaves& t, frmMedComputationACR& w, const char* name, const std::function<void(W&)>& work) {
    bool opened = false;
    t.desk.OnModal<W>(name, [&](W& s) {
        opened = true;
        work(s);
    });
    ASSERT_TRUE(w.cmdSlashing.UserClick());
    EXPECT_TRUE(opened) << name << " was not opened";
}

// The row of item `code` in a grid holding the codes in column `col` (0 when not listed).
int RowOfItem(const ui::ListGrid& g, const std::string& code, int col = 1) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, col)) == code) return r;
    return 0;
}

// What the folder holds of a line of the claim's tagging (one row: one clerk tags it on both workstations):
// "isCompensable|AmountAllowed".
std::string TaggingOf(AllSaves& t, const std::string& code) {
    const std::string where = " FROM Medic_DumpCompensable WHERE IDNum = '24000162' AND Code = '" + code + "'";
    if (t.Scalar("SELECT count(*)" + where) != "1") return "not one tagging row";
    return t.Scalar("SELECT isCompensable" + where) + "|" + t.Scalar("SELECT AmountAllowed" + where);
}
// What the dumped charges give the insurer for a line (its tag and allowance, as the rebuild left them).
std::string InsurerOf(AllSaves& t, const std::string& code) {
    return t.Scalar("SELECT PHICAmount2 FROM Medic_DumpCharges WHERE IDNum = '24000162' AND Code = '" + code + "'");
}

// A tag by the second workstation, refused, leaves the line as its clerk sees it; the first one's stands.
void ExpectRefusedTag(AllSaves& t, ui::ListGrid& g, int row, int tagCol, const std::string& before) {
    t.desk.ExpectMsgBox(kTaggingChanged, ui::vbOK);
    ASSERT_TRUE(g.UserDblClickCell(row, 2));
    EXPECT_EQ(rt::Trim(g.TextMatrix(row, tagCol)), before) << "the line shows a tag that was not written";
}

// ---- The tagging windows -------------------------------------------------------------------------------------

// Tagging window `W` of form `form`, from the computation window: the first workstation tags the laboratory,
// the second the X-ray, each a double-click on the line after Activate, written at once. `dumped`: the window
// builds the dumped charges again with each tag (form "2").
template <class W> TwoWorkstationCase TaggedCase(const char* name, const char* form, const char* window, bool dumped) {
    return {name, "",
            [form, window](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                TagsInForm(form);
                Computation(t, [&](frmMedComputationACR& w) {
                    Tagging<W>(t, w, window, [&](W& s) {
                        ASSERT_TRUE(s.cmdActivate.UserClick());
                        const int row = RowOfItem(s.grdCompensable, role == Role::First ? "LB001" : "XR001");
                        ASSERT_GT(row, 0);
                        beforeSave();
                        if (role == Role::First) {
                            ASSERT_TRUE(s.grdCompensable.UserDblClickCell(row, 2));
                            EXPECT_EQ(s.grdCompensable.TextMatrix(row, 7), "1");
                        } else {
                            ExpectRefusedTag(t, s.grdCompensable, row, 7, "0");
                            // The laboratory this window still shows untagged was tagged meanwhile in the
                            // clerk's lines: Close tells so, and the window stays, showing it.
                            t.desk.ExpectMsgBox(kLaboratoryTagged, ui::vbOK, "Slashing Message");
                            ASSERT_TRUE(s.cmdExit.UserClick());
                            ASSERT_TRUE(s.IsLoaded());
                            EXPECT_EQ(s.grdCompensable.TextMatrix(RowOfItem(s.grdCompensable, "LB001"), 7), "1");
                        }
                        ASSERT_TRUE(s.cmdExit.UserClick());
                    });
                });
            },
            [dumped](AllSaves& t) {
                EXPECT_EQ(TaggingOf(t, "LB001").substr(0, 1), "1");
                EXPECT_EQ(TaggingOf(t, "XR001").substr(0, 1), "0") << "the refused tag was written";
                if (!dumped) return;
                EXPECT_EQ(InsurerOf(t, "LB001"), "0");
                EXPECT_EQ(InsurerOf(t, "XR001"), "480");
            }};
}

// Form "3": the tags are typed in the grid and saved with "Save"; the refused window keeps its clerk's tags.
// Leaving it, the clerk declines to save them, and is told of the laboratory the first workstation tagged
// meanwhile: the window stays, showing the lines as they stand (its own tag given up), for the computation
// takes them so.
TwoWorkstationCase NewSlashingCase() {
    return {"NewSlashingSaved", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                TagsInForm("3");
                Computation(t, [&](frmMedComputationACR& w) {
                    Tagging<frmNewSlashing>(t, w, "frmNewSlashing", [&](frmNewSlashing& s) {
                        ASSERT_TRUE(s.cmdActivate.UserClick());
                        const int row = RowOfItem(s.grdCompensable, role == Role::First ? "LB001" : "XR001");
                        ASSERT_GT(row, 0);
                        ASSERT_TRUE(s.grdCompensable.UserDblClickCell(row, 2));
                        beforeSave();
                        if (role == Role::First)
                            t.desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
                        else
                            t.desk.ExpectMsgBox(kTaggingChanged, ui::vbOK);
                        ASSERT_TRUE(s.cmdSave.UserClick());
                        EXPECT_EQ(s.ChangesSaved(), role == Role::First);
                        EXPECT_EQ(s.grdCompensable.TextMatrix(row, 7), "1") << "the clerk's tag is kept on screen";
                        if (role == Role::Second) {
                            t.desk.ExpectMsgBox("Changes have been made! Do you want to save it?", ui::vbNo);
                            t.desk.ExpectMsgBox(kLaboratoryTagged, ui::vbOK, "Slashing Message");
                            ASSERT_TRUE(s.cmdExit.UserClick());
                            ASSERT_TRUE(s.IsLoaded()) << "the clerk left without seeing the laboratory tagged";
                            EXPECT_EQ(s.grdCompensable.TextMatrix(RowOfItem(s.grdCompensable, "LB001"), 7), "1");
                            EXPECT_EQ(s.grdCompensable.TextMatrix(row, 7), "0") << "the tag given up is shown";
                            EXPECT_TRUE(s.ChangesSaved());
                        }
                        ASSERT_TRUE(s.cmdExit.UserClick());
                        EXPECT_FALSE(s.IsLoaded());
                    });
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(TaggingOf(t, "LB001"), "1|0");
                EXPECT_EQ(TaggingOf(t, "XR001"), "0|480") << "the refused tags were written";
            }};
}

// ---- The over-medication editors ---------------------------------------------------------------------------

// The allowed amount of line `code` typed in an editor's grid (the code in column 2, the amount in 8).
void TypeAllowance(ui::Form& editor, ui::ListGrid& g, const std::string& code, const std::string& amount) {
    namespace om = compute::tagging::overmedication;
    const int row = RowOfItem(g, code, om::kColCode);
    ASSERT_GT(row, 0) << code << " is not listed";
    ASSERT_TRUE(g.UserClickCell(row, om::kColAmountAllowed));
    editor.Type(amount + "\r");
}

// "Update Charges" of tagging window `T` (form `form`) opens over-medication editor `E` (`editor`): it allows
// 500.00 of the laboratory on the first workstation, 300.00 of the X-ray on the second, and `save` writes the
// lines (`closes`: and closes the editor).
template <class T, class E>
TwoWorkstationCase AllowedCase(const char* name, const char* form, const char* tagging, const char* editor,
                               ui::CommandButton E::*save, bool closes) {
    return {name, "",
            [=](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                TagsInForm(form);
                Computation(t, [&](frmMedComputationACR& w) {
                    Tagging<T>(t, w, tagging, [&](T& s) {
                        ASSERT_TRUE(s.cmdActivate.UserClick());
                        t.desk.OnModal<E>(editor, [&](E& e) {
                            TypeAllowance(e, e.grdMedication, role == Role::First ? "LB001" : "XR001",
                                          role == Role::First ? "500" : "300");
                            beforeSave();
                            t.desk.ExpectMsgBox(role == Role::First ? "Data saved successfully!" : kTaggingChanged,
                                                ui::vbOK);
                            ASSERT_TRUE((e.*save).UserClick());
                            EXPECT_EQ(e.IsLoaded(), role == Role::Second || !closes);
                            if (!e.IsLoaded()) return;
                            if (role == Role::Second) {
                                const int row = RowOfItem(e.grdMedication, "XR001", 2);
                                EXPECT_EQ(e.grdMedication.TextMatrix(row, 8), "300.00") << "what was typed stays";
                                t.desk.ExpectMsgBox("Changes have been made! Do you want to save it?", ui::vbNo);
                            }
                            ASSERT_TRUE(e.cmdCancel.UserClick());
                        });
                        ASSERT_TRUE(s.cmdUpdate.UserClick());
                        ASSERT_TRUE(s.cmdExit.UserClick());
                    });
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(TaggingOf(t, "LB001"), "0|500");
                EXPECT_EQ(TaggingOf(t, "XR001"), "0|480") << "the refused allowance was written";
            }};
}

// ---- The computation over the tagging ------------------------------------------------------------------------

// The second workstation computes 24000162 from its tagging (activated, nothing tagged); meanwhile the first
// tags the laboratory. The computation of amounts no longer tagged so is refused and the window stays.
TwoWorkstationCase ComputationCase() {
    return {"ComputationOverATaggingChanged", "UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000162'",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                TagsInForm("1");
                Computation(t, [&](frmMedComputationACR& w) {
                    Tagging<frmSlashing>(t, w, "frmSlashing", [&](frmSlashing& s) {
                        ASSERT_TRUE(s.cmdActivate.UserClick());
                        if (role == Role::First) {
                            const int row = RowOfItem(s.grdCompensable, "LB001");
                            ASSERT_GT(row, 0);
                            ASSERT_TRUE(s.grdCompensable.UserDblClickCell(row, 2));
                        }
                        ASSERT_TRUE(s.cmdExit.UserClick());
                    });
                    if (role == Role::First) return;
                    const std::string others = w.geCompute.TextMatrix(3, 1);
                    beforeSave();
                    ASSERT_TRUE(w.cmdSave.Enabled());
                    // Computed without a case rate: the clerk is told no case rate pays the tagged charges and
                    // says Yes; the save is then refused for the tagging changed meanwhile.
                    computetest::ExpectNoCaseRateQuestion(t.desk, w);
                    t.desk.ExpectMsgBox(kTaggingChanged, ui::vbOK);
                    ASSERT_TRUE(w.cmdSave.UserClick());
                    EXPECT_TRUE(w.IsLoaded()) << "the refused window closed";
                    EXPECT_EQ(w.geCompute.TextMatrix(3, 1), others);
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '24000162'"), "0")
                    << "a computation of the earlier tagging was saved";
                EXPECT_EQ(TaggingOf(t, "LB001").substr(0, 1), "1");
            }};
}

// ---- Tagging made afresh ---------------------------------------------------------------------------------------

// The second workstation's tagging window (form "2") is open on 24000162, activated; the first re-tags the
// claim (`retag`); the second's tag of the laboratory is refused.
TwoWorkstationCase RetaggedCase(const char* name, std::function<void(AllSaves&)> retag) {
    return {name, "",
            [retag](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                TagsInForm("2");
                if (role == Role::First) {
                    retag(t);
                    return;
                }
                Computation(t, [&](frmMedComputationACR& w) {
                    Tagging<frmSlashingNew>(t, w, "frmSlashingNew", [&](frmSlashingNew& s) {
                        ASSERT_TRUE(s.cmdActivate.UserClick());
                        const int row = RowOfItem(s.grdCompensable, "LB001");
                        ASSERT_GT(row, 0);
                        beforeSave();
                        ExpectRefusedTag(t, s.grdCompensable, row, 7, "0");
                        ASSERT_TRUE(s.cmdExit.UserClick());
                    });
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000162' AND "
                                   "isCompensable = 1"),
                          "0")
                    << "a tag over the re-tagging was written";
            }};
}

// "Recompute Patient" of the Options menu on 24000162.
void RecomputePatient(AllSaves& t) {
    bool opened = false;
    t.desk.OnModal<frmRecompute>("frmRecompute", [&](frmRecompute& w) {
        opened = true;
        ASSERT_TRUE(w.txtIdnum.SetFocus());
        w.Type("24000162\r");
        ASSERT_EQ(w.txtAdmissionNum.Text(), "24000162");
        t.desk.ExpectMsgBox("Recompute the slashing of Adm# 24000162 (MACAPAGAL, RENATO " +
                                rt::Trim(w.txtMiddleName.Text()) + ")? The items will be tagged again in your name.",
                            ui::vbYes, "Message");
        t.desk.ExpectMsgBox("Successfully Recompute...!", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdProcess.UserClick());
    });
    ASSERT_TRUE(t.Main().mnuRecompute.UserClick());
    EXPECT_TRUE(opened);
}

// "&Recompute" of the computation window: the window closes on the re-tagging.
void RecomputeInTheComputationWindow(AllSaves& t) {
    Computation(t, [&](frmMedComputationACR& w) {
        ASSERT_TRUE(w.cmdRecompute.Enabled());
        t.desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbYes, "Message");
        t.desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
}

// "Slashing for Pharmacy" of the hospital that tags the pharmacy's charges: "&Refresh Slashed Item" ticked,
// the pharmacy's tags go; the tagging window it opens is left at once.
void PharmacyRefresh(AllSaves& t) {
    SelectTaggedClaim(t);
    if (::testing::Test::HasFatalFailure()) return;
    bool opened = false;
    t.desk.OnModal<frmSlashingInfo>("frmSlashingInfo", [&](frmSlashingInfo& w) {
        opened = true;
        ASSERT_TRUE(w.chkRecompute.UserClick());
        t.desk.OnModal<frmSlashingNew>("frmSlashingNew", [](frmSlashingNew& s) { ASSERT_TRUE(s.cmdExit.UserClick()); });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        ASSERT_TRUE(w.cmdExit.UserClick());
    });
    ASSERT_TRUE(t.Main().mnuSlashing.UserClick());
    EXPECT_TRUE(opened) << "the pharmacy's slashing was not opened";
}

TEST_P(TwoWorkstationsTagging, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, TwoWorkstationsTagging,
    ::testing::Combine(
        dbtest::Backends(),
        ::testing::Values(
            TaggedCase<frmSlashingNew>("SlashingNewTagged", "2", "frmSlashingNew", true),
            TaggedCase<frmSlashing>("SlashingTagged", "1", "frmSlashing", false), NewSlashingCase(),
            AllowedCase<frmSlashingNew, frmOverMedication>("OverMedicationUpdated", "2", "frmSlashingNew",
                                                           "frmOverMedication", &frmOverMedication::cmdUpdate,
                                                           true),
            AllowedCase<frmSlashing, frmOverMedicationNew>("OverMedicationNewUpdated", "1", "frmSlashing",
                                                           "frmOverMedicationNew", &frmOverMedicationNew::cmdSave,
                                                           false),
            ComputationCase(), RetaggedCase("RecomputePatient", RecomputePatient),
            RetaggedCase("RecomputeInTheComputationWindow", RecomputeInTheComputationWindow),
            RetaggedCase(kPharmacyCase, PharmacyRefresh))),
    testsupport::RowOnBackendName<TwoWorkstationCase>([](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- Two workstations tagging at will -------------------------------------------------------------------------

// Both workstations switch the laboratory line of 24000162 over and over (form "2", each time from a fresh
// opening of the computation window and its tagging window). Every switch is kept or refused with the message;
// each switch kept read the line as the one before it left it, so the line ends tagged as often as switches
// were kept, and none was written over unseen.
// On a data folder and on one server database.
class TaggingAtWill : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {};

TEST_P(TaggingAtWill, TwoWorkstationsOnOneClaimsTaggingLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        // A switch the other workstation kept while this one showed the line is told at Close.
        return SaveAtWill(kTimes, kTaggingChanged,
                          {{"Are you sure to exit this window?", -1}, {kLaboratoryTagged, ui::vbOK},
                           {kLaboratoryUntagged, ui::vbOK}},
                          workstation,
                          [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              TagsInForm("2");
                              Computation(*this, [&](frmMedComputationACR& w) {
                                  Tagging<frmSlashingNew>(*this, w, "frmSlashingNew", [&](frmSlashingNew& s) {
                                      s.cmdActivate.UserClick();
                                      const int row = RowOfItem(s.grdCompensable, "LB001");
                                      // An activation refused leaves the lines to be taken again.
                                      if (!s.cmdActivate.Visible() && row > 0) {
                                          const std::string read = s.grdCompensable.TextMatrix(row, 7);
                                          // The clerk looks the lines over a while before tagging.
                                          std::this_thread::sleep_for(std::chrono::milliseconds(6 * pause));
                                          s.grdCompensable.UserDblClickCell(row, 2);
                                          const std::string now = s.grdCompensable.TextMatrix(row, 7);
                                          if (now != read) kept = std::make_pair(read, std::to_string(i));
                                      }
                                      s.cmdExit.UserClick();
                                      // Told of a switch made meanwhile, the clerk sees the line and leaves.
                                      if (s.IsLoaded()) s.cmdExit.UserClick();
                                  });
                              });
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    const int switched = mine.saved + theirs.saved;
    EXPECT_EQ(TaggingOf(*this, "LB001").substr(0, 1), switched % 2 ? "1" : "0")
        << "a switch kept was written over, or written from a stale reading";
    EXPECT_EQ(InsurerOf(*this, "LB001"), switched % 2 ? "0" : "980") << "the dumped charges are torn";
    Report("one claim's charge tagging", kTimes, mine, theirs);
}

INSTANTIATE_TEST_SUITE_P(Backends, TaggingAtWill, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace savestest
