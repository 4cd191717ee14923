// The transmittal saves on two workstations over one data folder, each from the main window through the real
// windows: a claim put on a transmittal, numbered, taken off or received on one workstation after the other
// listed it is refused there with the message naming the claim, the refused window keeps what the clerk
// chose, and the folder holds the earlier save whole (no claim on two transmittals, no number given twice).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SavesFixture.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "print/frmView.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView2.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmTransmittalTBDots.h"
#include "transmittal/frmViewTransmittal.h"

namespace savestest {
namespace {

using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;
using transmittal::frmTransmittalTBDots;
using transmittal::frmViewTransmittal;

// The one message, for a claim a transmittal window listed.
std::string ClaimChanged(const std::string& idNum) {
    return "ERROR : Claim " + idNum +
           " was saved on another workstation after you opened it, and nothing of your save was kept. Close the "
           "window, open the transmittal again to see that save, and enter your changes again.";
}

std::string ReceivedChanged(const std::string& idNum) {
    return "ERROR : The date received of claim " + idNum +
           " was saved on another workstation after you opened it, and nothing of your save was kept. Close the "
           "window, open the claim again to see that save, and enter your changes again.";
}

template <class Grid> std::vector<std::string> ListedIn(const Grid& g) {
    std::vector<std::string> ids;
    for (int r = 1; r < g.Rows(); ++r)
        if (!rt::Trim(g.TextMatrix(r, 1)).empty()) ids.push_back(rt::Trim(g.TextMatrix(r, 1)));
    return ids;
}

template <class Grid> int RowIn(const Grid& g, const std::string& id) {
    for (int r = 1; r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, 1)) == id) return r;
    return 0;
}

// The supervisor passes the validation window the next time it is shown.
void SupervisorValidates(AllSaves& t) {
    t.desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                       [](app::frmTransaction_UserValidation& v) {
                                                           v.txtUserID.Text("SUPER");
                                                           v.txtAccessCode.Text("super");
                                                           v.cmdOK.UserClick();
                                                       });
}

// The SSS fee-for-service work list of 03/15/2024 holds 24000061 and 23004410 (taken off its earlier
// transmittal and waiting again).
const char* const kSssWorkList =
    "INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
    "MemberType) VALUES ('23004410', 'X', '', '1', '', '0', '1');"
    "UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 WHERE IDNum = '23004410'";

// Both workstations list the SSS work list in "Transmittal Report" and generate a numbered transmittal of it:
// the later one is refused, so the two claims are on one transmittal under one number.
TwoWorkstationCase GenerateCase() {
    return {"GenerateOneWorkList", kSssWorkList,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                transmittaltest::TransmittalReport(t.Main(), t.desk, [&](frmTransmittalReport& w) {
                    transmittaltest::OnWorkList(w);
                    const std::vector<std::string> listed = ListedIn(w.flexMSHEntry);
                    ASSERT_EQ(listed.size(), 2u);
                    beforeSave();
                    t.desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
                    if (role == Role::First)
                        t.desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
                    else
                        t.desk.ExpectMsgBox(ClaimChanged(listed.front()), ui::vbOK);
                    ASSERT_TRUE(w.cmdGenerate.UserClick());
                    // Refused, the list stays as the clerk had it, to be looked at again.
                    if (role == Role::Second) EXPECT_EQ(ListedIn(w.flexMSHEntry), listed);
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '24000061'"), "16");
                EXPECT_EQ(t.Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '23004410'"), "16");
                EXPECT_EQ(t.Scalar("SELECT TransNum FROM tbMedIndexNumber"), "17") << "one number given, once";
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum IN ('24000061', "
                                   "'23004410')"),
                          "0");
            }};
}

// 23004410 is on the SSS transmittal T2023-0012 of 10/20/2023, not received yet: "By Batch" of the received
// dates ("PHIC Received Date of Claims") lists the day and records a receipt on both workstations.
const char* const kNotReceived = "UPDATE tbMedPatient SET PHICReceived = NULL WHERE IDNum = '23004410'";

// "By Batch": the day's claims listed, the claim ticked (the received ones shown too), the date chosen.
void ReceivedByBatch(AllSaves& t, const std::function<void(frmViewTransmittal&)>& work) {
    bool opened = false;
    t.desk.OnModal<frmViewTransmittal>("frmViewTransmittal", [&](frmViewTransmittal& v) {
        opened = true;
        ASSERT_TRUE(v.dtpDate3.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
        ASSERT_TRUE(v.cmbMedType3.UserSelect(0));
        ASSERT_TRUE(v.cmdSearch3.UserClick());
        if (v.chkShow.Value() != ui::vbChecked) {
            ASSERT_TRUE(v.chkShow.UserClick());
        }
        const int row = RowIn(v.grdPHICReceived, "23004410");
        ASSERT_GT(row, 0) << "23004410 is not listed";
        if (v.grdPHICReceived.TextMatrix(row, 9) != "1") {
            ASSERT_TRUE(v.grdPHICReceived.UserClickCell(row, 2));
        }
        work(v);
        if (v.IsLoaded()) v.cmdExit3.UserClick();
    });
    ASSERT_TRUE(t.Main().mnuPHICBatchReceived.UserClick());
    EXPECT_TRUE(opened) << "the received-dates window was not opened";
}

TwoWorkstationCase ReceivedByBatchCase() {
    return {"ReceivedByBatch", kNotReceived,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                ReceivedByBatch(t, [&](frmViewTransmittal& v) {
                    const int day = role == Role::First ? 27 : 28;
                    ASSERT_TRUE(v.dtpReceived.UserSetValue(rt::DateTime::FromParts(2023, 10, day)));
                    beforeSave();
                    if (role == Role::First)
                        t.desk.ExpectMsgBox("1 claim(s) tagged received on 10/27/2023.", ui::vbOK);
                    else
                        t.desk.ExpectMsgBox(ReceivedChanged("23004410"), ui::vbOK);
                    ASSERT_TRUE(v.cmdSave.UserClick());
                    if (role == Role::First) return;
                    // Refused: the claim stays ticked under the date chosen.
                    EXPECT_EQ(v.dtpReceived.Value(), rt::DateTime::FromParts(2023, 10, 28));
                    const int row = RowIn(v.grdPHICReceived, "23004410");
                    ASSERT_GT(row, 0);
                    EXPECT_EQ(v.grdPHICReceived.TextMatrix(row, 9), "1");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT convert(varchar(10), PHICReceived, 101) FROM tbMedPatient WHERE IDNum = "
                                   "'23004410'"),
                          "10/27/2023");
            }};
}

// "TB-DOTS Transmittal Report" on 03/15/2024: 11000234 typed onto the list on both workstations and the
// transmittal generated; the later one is refused.
const char* const kTBDotsClaims = "UPDATE tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum IN ('11000234', '13000456')";

void TBDotsOn(AllSaves& t, const std::function<void(frmTransmittalTBDots&)>& work) {
    transmittaltest::TBDotsTransmittal(t.Main(), t.desk, [&](frmTransmittalTBDots& w) {
        ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
        work(w);
    });
}

void TypeOn(frmTransmittalTBDots& w, const std::string& id) {
    w.txtAdmNum.SetFocus();
    w.Type(id);
    ASSERT_TRUE(w.cmdAdd.UserClick());
}

TwoWorkstationCase TBDotsCase() {
    return {"TBDotsGenerate", kTBDotsClaims,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                TBDotsOn(t, [&](frmTransmittalTBDots& w) {
                    TypeOn(w, "11000234");
                    if (role == Role::First) TypeOn(w, "13000456");
                    const std::vector<std::string> listed = ListedIn(w.flexMSHEntry);
                    beforeSave();
                    if (role == Role::First)
                        t.desk.OnModal("frmView2", [](ui::Form& f) { f.Unload(); });
                    else
                        t.desk.ExpectMsgBox(ClaimChanged("11000234"), ui::vbOK, "MESSAGE");
                    ASSERT_TRUE(w.cmdGenerate.UserClick());
                    EXPECT_EQ(ListedIn(w.flexMSHEntry), listed);
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedPatient WHERE IDNum IN ('11000234', '13000456') AND "
                                   "TagTransmittal = 1 AND convert(varchar(10), TransDate, 101) = '03/15/2024'"),
                          "2");
            }};
}

// 11000234 on the TB-DOTS transmittal of 03/15/2024, taken off it with "&Delete" on both workstations: the
// later one is refused, so the claim is taken off (and logged) once.
const char* const kTBDotsTransmitted =
    "UPDATE tbMedPatient SET isTBDotsPatient = 1, TagTransmittal = 1, TransDate = '2024-03-15 09:00:00', "
    "TransmittalNum = NULL WHERE IDNum = '11000234'";

TwoWorkstationCase TakeOffCase() {
    return {"TakeOffTBDots", kTBDotsTransmitted,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                app::Shared().RightDeleteTransmittal = true;
                TBDotsOn(t, [&](frmTransmittalTBDots& w) {
                    const int row = RowIn(w.flexMSHEntry, "11000234");
                    ASSERT_GT(row, 0) << "11000234 is not on the day's transmittal";
                    ASSERT_TRUE(w.flexMSHEntry.UserClickCell(row, 1));
                    beforeSave();
                    SupervisorValidates(t);
                    t.desk.ExpectMsgBox("Are you sure to delete?", ui::vbYes, "MESSAGE");
                    if (role == Role::Second) t.desk.ExpectMsgBox(ClaimChanged("11000234"), ui::vbOK, "MESSAGE");
                    ASSERT_TRUE(w.cmdDelete.UserClick());
                    // Refused, the claim stays listed as read.
                    EXPECT_EQ(RowIn(w.flexMSHEntry, "11000234") > 0, role == Role::Second);
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT convert(varchar, TagTransmittal) FROM tbMedPatient WHERE IDNum = "
                                   "'11000234'"),
                          "0");
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedTransmittalLogs WHERE IDNum = '11000234'"), "1")
                    << "taken off once";
            }};
}

// "Transmittal by Batch" ("Reprint Transmittal"), its second tab: OWWA's batches T2023-0020 and T2023-0021 of
// 10/20/2023, and 23000045D of that day without a number. One workstation gives it the first batch's number,
// the other the second's: the later one is refused.
const char* const kOwwaBatches =
    "UPDATE tbMedPatient SET TransmittalNum = 'T2023-0020', TransDate = '2023-10-20 09:00:00', TagTransmittal = 1, "
    "TransBatch = 1, BatchType = 'O' WHERE IDNum = 'P24000521';"
    "UPDATE tbMedPatient SET TransmittalNum = 'T2023-0021', TransDate = '2023-10-20 09:30:00', TagTransmittal = 1, "
    "TransBatch = 1, BatchType = 'O', MemberType = '3' WHERE IDNum = '11000234';"
    "UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = '2023-10-20 10:00:00', TagTransmittal = 1, "
    "TransBatch = 1, BatchType = 'O', MemberType = '3' WHERE IDNum = '23000045D'";

TwoWorkstationCase BatchNumberCase() {
    return {"BatchNumber", kOwwaBatches,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                app::Shared().isAllowNewTransmital = false;
                const std::string number = role == Role::First ? "T2023-0020" : "T2023-0021";
                transmittaltest::TransmittalReport(t.Main(), t.desk, [&](frmTransmittalReport& w) {
                    bool opened = false;
                    t.desk.OnModal<frmTransmittalByBatch>("frmTransmittalByBatch", [&](frmTransmittalByBatch& b) {
                        opened = true;
                        ASSERT_TRUE(b.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
                        ASSERT_TRUE(b.optAll(0).UserClick());
                        ASSERT_TRUE(b.cmbType.UserSelect(2));
                        ASSERT_EQ(ListedIn(b.grdTransmittalList2), std::vector<std::string>{"23000045D"});
                        ASSERT_TRUE(b.grdTransmittalList2.UserClickCell(1, 1));
                        const int batch = RowIn(b.grdBatch2, number);
                        ASSERT_GT(batch, 0) << number << " is not listed";
                        ASSERT_TRUE(b.grdBatch2.UserClickCell(batch, 1));
                        beforeSave();
                        if (role == Role::Second) t.desk.ExpectMsgBox(ClaimChanged("23000045D"), ui::vbOK);
                        ASSERT_TRUE(b.cmdUpdate.UserClick());
                        if (role == Role::Second) {
                            // Refused: the claim and the batch stay ticked.
                            EXPECT_EQ(b.grdTransmittalList2.TextMatrix(1, 1), "23000045D");
                            EXPECT_EQ(b.grdTransmittalList2.TextMatrix(1, 6), "1");
                            EXPECT_EQ(b.grdBatch2.TextMatrix(batch, 2), "1");
                        }
                        b.cmdClose.UserClick();
                    });
                    ASSERT_TRUE(w.cmdReprint.UserClick());
                    EXPECT_TRUE(opened) << "the batch window was not opened";
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT TransmittalNum FROM tbMedPatient WHERE IDNum = '23000045D'"), "T2023-0020");
            }};
}

// "View Patient List For Transmittal": 11000234 picked onto the SSS list on both workstations, and the picker
// closed (the claim goes to the work list): the later one is refused, so the claim waits once.
TwoWorkstationCase PickerCase() {
    return {"PickedForTransmittal", "DELETE FROM Medic_DumpTransmittal WHERE IDNum = '11000234'",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                transmittaltest::TransmittalReport(t.Main(), t.desk, [&](frmTransmittalReport& w) {
                    transmittaltest::OnWorkList(w);
                    bool opened = false;
                    t.desk.OnModal<transmittal::frmForTransmittal>(
                        "frmForTransmittal", [&](transmittal::frmForTransmittal& p) {
                            opened = true;
                            const int row = RowIn(p.grdForTransmittal, "11000234");
                            ASSERT_GT(row, 0) << "11000234 is not ready for transmittal";
                            ASSERT_TRUE(p.grdForTransmittal.UserClickCell(row, 1));
                            beforeSave();
                            if (role == Role::Second)
                                t.desk.ExpectMsgBox(ClaimChanged("11000234"), ui::vbOK, "MESSAGE");
                            ASSERT_TRUE(p.cmdExit.UserClick());
                        });
                    ASSERT_TRUE(w.cmdForTransmittal.UserClick());
                    EXPECT_TRUE(opened) << "the picker was not opened";
                    // Refused, the claim stays on the list as picked.
                    EXPECT_GT(RowIn(w.flexMSHEntry, "11000234"), 0);
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM Medic_DumpTransmittal WHERE IDNum = '11000234'"), "1");
            }};
}

// Each save on the embedded engine and on a database server the two workstations share.
class TwoWorkstationsTransmittal : public TwoWorkstationsOnBoth {};

TEST_P(TwoWorkstationsTransmittal, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(EverySave, TwoWorkstationsTransmittal,
                         ::testing::Combine(dbtest::Backends(),
                                            ::testing::Values(GenerateCase(), ReceivedByBatchCase(), TBDotsCase(),
                                                              TakeOffCase(), BatchNumberCase(), PickerCase())),
                         testsupport::RowOnBackendName<TwoWorkstationCase>(
                             [](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- Two workstations saving one claim's received date at will ----------------------------------------------

// Each workstation records 23004410's receipt over and over from "By Batch", each save under a date of its
// own (the first in November 2023, the other in December): every save is kept or refused, and the saves
// kept make one chain of readings ending at the date stored.
// On a data folder and on one server database.
class SavingTransmittalAtWill : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {};

TEST_P(SavingTransmittalAtWill, TwoWorkstationsOnOneReceivedDateLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    testsupport::Seed(*folder.Open(), kNotReceived);
    const auto run = [&](int workstation) {
        return SaveAtWill(
            kTimes, ReceivedChanged("23004410"), {}, workstation, [&](int i, int pause) -> KeptSave {
                KeptSave kept;
                const rt::DateTime day = rt::DateTime::FromParts(2023, 10 + workstation, 1 + i);
                const std::string mark = rt::UsDate(day);
                // The save kept is the one its clerk is told was tagged.
                bool told = false;
                const auto previous = desk.answer;
                desk.answer = [&](const std::string& text) -> std::optional<int> {
                    if (text == "1 claim(s) tagged received on " + mark + ".") {
                        told = true;
                        return ui::vbOK;
                    }
                    return previous(text);
                };
                ReceivedByBatch(*this, [&](frmViewTransmittal& v) {
                    const int row = RowIn(v.grdPHICReceived, "23004410");
                    const std::string read = v.grdPHICReceived.TextMatrix(row, 7).substr(0, 10);
                    ASSERT_TRUE(v.dtpReceived.UserSetValue(day));
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                    v.cmdSave.UserClick();
                    if (told) kept = std::make_pair(read, mark);
                });
                desk.answer = previous;
                return kept;
            });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs,
                   Scalar("SELECT isnull(convert(varchar(10), PHICReceived, 101), '') FROM tbMedPatient WHERE IDNum = "
                          "'23004410'"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'date received' AND RecordKey = '23004410'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one claim's received date by batch", kTimes, mine, theirs);
}

// Each workstation puts 11000234 on the TB-DOTS transmittal of 03/15/2024 when its list does not show it
// (typed in, generated) and takes it off when it does ("&Delete"), over and over: every gesture is kept or
// refused, no claim goes on twice or comes off twice, and the claim's stamp counts exactly the saves kept.
TEST_P(SavingTransmittalAtWill, TwoWorkstationsPuttingOneClaimOnAndOffLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    testsupport::Seed(*folder.Open(), "UPDATE tbMedPatient SET isTBDotsPatient = 1, TagTransmittal = 0, TransDate = "
                                      "NULL, LastSavedStamp = 0 WHERE IDNum = '11000234'");
    const std::string refusal = ClaimChanged("11000234");
    const auto run = [&](int workstation) {
        app::Shared().RightDeleteTransmittal = true;
        bool letterQueued = false; // a refused generation leaves its letter's script for the next one
        return SaveAtWill(
            kTimes, refusal, {{"Are you sure to delete?", ui::vbYes}, {transmittaltest::kCloseQuestion, -1}},
            workstation,
            [&](int, int pause) -> KeptSave {
                KeptSave kept;
                // Typed after another workstation put it on: refused at the typing, as designed.
                const auto previous = desk.answer;
                desk.answer = [&](const std::string& text) -> std::optional<int> {
                    return previous(text.starts_with("Patients already transmitted.!") ? refusal : text);
                };
                TBDotsOn(*this, [&](frmTransmittalTBDots& w) {
                    const int row = RowIn(w.flexMSHEntry, "11000234");
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                    if (row > 0) {
                        ASSERT_TRUE(w.flexMSHEntry.UserClickCell(row, 1));
                        SupervisorValidates(*this);
                        ASSERT_TRUE(w.cmdDelete.UserClick());
                        if (RowIn(w.flexMSHEntry, "11000234") == 0) kept = std::make_pair("on", "off");
                        return;
                    }
                    w.txtAdmNum.SetFocus();
                    w.Type("11000234");
                    ASSERT_TRUE(w.cmdAdd.UserClick());
                    if (RowIn(w.flexMSHEntry, "11000234") == 0) return; // refused at the typing
                    bool printed = false;
                    if (!letterQueued) desk.OnModal("frmView2", [&printed, &letterQueued](ui::Form& f) {
                        printed = true;
                        letterQueued = false;
                        f.Unload();
                    });
                    letterQueued = true;
                    ASSERT_TRUE(w.cmdGenerate.UserClick());
                    if (!letterQueued) kept = std::make_pair("off", "on");
                });
                desk.answer = previous;
                return kept;
            });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    int on = 0, off = 0;
    for (const ProbeTally* t : {&mine, &theirs})
        for (const auto& [read, wrote] : t->kept)
            (wrote == "on" ? on : off) += 1;
    const bool transmitted =
        Scalar("SELECT convert(varchar, TagTransmittal) FROM tbMedPatient WHERE IDNum = '11000234'") == "1";
    // Put on and taken off in turn, from off: never twice on, never twice off.
    EXPECT_EQ(on - off, transmitted ? 1 : 0) << on << " put on, " << off << " taken off";
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLogs WHERE IDNum = '11000234'"), std::to_string(off));
    EXPECT_EQ(Scalar("SELECT LastSavedStamp FROM tbMedPatient WHERE IDNum = '11000234'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one claim put on and taken off the TB-DOTS transmittal", kTimes, mine, theirs);
}

INSTANTIATE_TEST_SUITE_P(Backends, SavingTransmittalAtWill, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace savestest
