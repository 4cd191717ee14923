// The older-schedule window's roads as a clerk walks them on the demo hospital (a hospital that tags the
// charges in its first tagging window), from the main window's "Automatic Computation": the claim found on
// the Discharge list, tagged in the real tagging window, its member type chosen, the RVS searched and
// picked by keyboard in the suite's RVS list, a role given in the doctors' pop-up menu, shares typed, Save
// with its questions answered, the window closed, and the claim found again on the Computed list opening as
// it was saved; "Part 3 and 4", which prints only after a save that ran to its end; and the RVS list closed
// with Esc, which changes nothing. After every gesture the grid agrees with the computation and no rule of
// the computation, the doctors' fees or the claim's state is broken; every stored row is checked against
// what the window showed.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/older/frmMedComputation.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "print/frmView.h"
#include "shell/WindowCatalogue.h"

namespace computetest {
namespace older_journey_test {

namespace common = compute::common;
using compute::frmMedComputation;
using compute::tagging::frmSlashing;
using Texts = std::vector<std::string>;

class OlderJourneyTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        TaggingHospital("1");
    }

    // The claim's row on the Discharge list (found by the patient's hospital number), clicked.
    void ChooseOnDischargeList(const std::string& hospNum, const std::string& idNum) {
        Find(kDischarge, hospNum);
        ASSERT_TRUE(Listed(kDischarge, 3, idNum));
        ui::ListGrid& list = Main().flexMSHSubList;
        for (int r = 1; r < list.Rows(); ++r) {
            if (rt::Trim(list.TextMatrix(r, 3)) == idNum) {
                ASSERT_TRUE(list.UserClickCell(r, 0));
            }
        }
    }

    // After every gesture: the grid as the model derives it (GridViolations adds the model's own rules),
    // the model itself, the doctors' fee rules and the claim's state.
    static void ExpectSound(frmMedComputation& w, const std::string& after) {
        EXPECT_EQ(common::GridViolations(w), Texts{}) << after;
        EXPECT_EQ(w.Model.Violations(), Texts{}) << after;
        EXPECT_EQ(w.DoctorFees.Violations(), Texts{}) << after;
        EXPECT_EQ(w.Claim.Violations(), Texts{}) << after;
    }

    // What the clerk sees: each row's bill, insurer, patient and "Actual" cells, the case type, the member
    // type, the RVS and its units with their fee, and the doctors' rows (code, name, actual fee, share,
    // role). The amounts as amounts, the captions without their blank: a share the RVU rule wrote reads
    // "540.00" and the same share read back "540", a picked RVS " 19120" and the saved one "19120".
    static Texts Shown(frmMedComputation& w) {
        Texts v;
        for (int r = 1; r < w.geCompute.Rows(); ++r) {
            std::string row = rt::Trim(w.geCompute.TextMatrix(r, 0)) + ":";
            for (int c = common::kActualHB; c <= common::kActual; ++c)
                row += " " + rt::Format(common::GridAmount(w.geCompute, r, c), "0.00");
            v.push_back(row);
        }
        v.push_back("case " + w.GetCase() + ", member type " + w.cmbType.Text());
        v.push_back("RVS " + rt::Trim(w.lblRVS.Caption()) + " RUV " + rt::Trim(w.lblRUV.Caption()) + " " +
                    w.lblAmt.Caption());
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            if (rt::Trim(w.geDoctor.TextMatrix(r, common::colCode)).empty()) continue;
            v.push_back("doctor " + rt::Trim(w.geDoctor.TextMatrix(r, common::colCode)) + " " +
                        rt::Trim(w.geDoctor.TextMatrix(r, common::colName)) + " " +
                        rt::Format(common::GridAmount(w.geDoctor, r, common::colActual), "0.00") + " " +
                        rt::Format(common::GridAmount(w.geDoctor, r, common::colPhilHealth), "0.00") + " " +
                        rt::Trim(w.geDoctor.TextMatrix(r, common::RoleColumn<std::remove_cvref_t<decltype(w)>>())));
        }
        return v;
    }
    // Column `col` of the grid, rows 1 to 5, as amounts.
    static std::vector<double> Column(frmMedComputation& w, int col) {
        std::vector<double> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(common::GridAmount(w.geCompute, r, col));
        return v;
    }

    // The computation as the save writes it (plain numbers), the RVS and its units, the case type: as the
    // window shows them and as stored.
    static Texts ShownComputation(frmMedComputation& w) {
        Texts v;
        for (int col : {common::kActualHB, common::kMedicare, common::kPatient})
            for (int r = 1; r <= 4; ++r)
                v.push_back(rt::PlainNumber(common::GridAmount(w.geCompute, r, col)));
        v.push_back(rt::Trim(w.lblRVS.Caption()));
        v.push_back(rt::PlainNumber(rt::Val(w.lblRUV.Caption())));
        v.push_back(w.GetCase());
        return v;
    }
    Texts StoredComputation(const std::string& idNum) {
        const Texts columns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard",
                            "MedDrug",         "MedOthers",  "MedOR",        "PatRoomBoard", "PatDrug",
                            "PatOthers",       "PatOR",      "RVS",          "RUV",          "CaseType"};
        const auto row = ComputationRow(*conn, idNum, columns);
        Texts v;
        if (row.empty()) return v;
        for (const std::string& c : columns) {
            const std::string& value = row.at(c);
            const bool amount = c != "RVS" && c != "CaseType";
            v.push_back(amount ? rt::PlainNumber(rt::Val(value)) : rt::Trim(value));
        }
        return v;
    }

    // The doctors' rows "code role share of actual": as shown, in the claim's fee rows and in the claim's
    // doctors (what the claim shows when opened again).
    static Texts ShownDoctors(frmMedComputation& w) {
        Texts v;
        for (int r = 1; r < w.geDoctor.Rows(); ++r) {
            const std::string code = rt::Trim(w.geDoctor.TextMatrix(r, common::colCode));
            if (code.empty()) continue;
            v.push_back(code + " " + rt::Trim(w.geDoctor.TextMatrix(r, common::RoleColumn<std::remove_cvref_t<decltype(w)>>())) + " " +
                        rt::Format(common::GridAmount(w.geDoctor, r, common::colPhilHealth), "0.00") + " of " +
                        rt::Format(common::GridAmount(w.geDoctor, r, common::colActual), "0.00"));
        }
        return v;
    }
    Texts StoredFeeRows(const std::string& idNum) {
        return FirstColumnOf(*conn, "SELECT DoctorID || ' ' || DocType || ' ' || printf('%.2f', MedicarePF) || "
                                    "' of ' || printf('%.2f', ActualPF) FROM main.tbMedActualDoctor WHERE IDNum = '" +
                                        idNum + "' ORDER BY rowid");
    }
    Texts StoredClaimDoctors(const std::string& idNum) {
        return FirstColumnOf(*conn, "SELECT DocCode || ' ' || ifnull(DocType, '') || ' ' || printf('%.2f', "
                                    "MedicarePF) || ' of ' || printf('%.2f', ActualPF) FROM main.tbMedDoctors "
                                    "WHERE IDNum = '" + idNum + "' ORDER BY rowid");
    }
    std::string StoredMemberType(const std::string& idNum) {
        const Texts v = FirstColumnOf(*conn, "SELECT MemberType FROM main.tbMedPatient WHERE IDNum = '" + idNum + "'");
        return v.empty() ? std::string() : rt::Trim(v.front());
    }

    // "Slashing": in the tagging window the clerk takes every charge line, double-clicks the tag of the
    // lines of the items given (not compensable) and leaves.
    void Tag(frmMedComputation& w, const Texts& notCompensable) {
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            EXPECT_TRUE(t.cmdActivate.UserClick());
            for (int r = 1; r < t.grdCompensable.Rows(); ++r)
                for (const std::string& item : notCompensable) {
                    if (t.grdCompensable.TextMatrix(r, 1) == item) {
                        EXPECT_TRUE(t.grdCompensable.UserDblClickCell(r, 2));
                    }
                }
            EXPECT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "tagged");
    }

    // The clerk clicks a cell and types into it, leaving it by Enter.
    void TypeInto(frmMedComputation& w, ui::EditGrid& g, int row, int col, const std::string& text,
                  const std::string& after) {
        ASSERT_TRUE(g.UserClickCell(row, col));
        w.Type(text + "\r");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, after);
    }

    // The RVS list as the clerk meets it: the codes listed.
    static Texts Listed(const suite::frmRVSList& f) {
        Texts codes;
        for (int r = 1; r < f.grdList.Rows(); ++r)
            if (!f.grdList.TextMatrix(r, 0).empty()) codes.push_back(f.grdList.TextMatrix(r, 0));
        return codes;
    }
    using MainWindowRoad::Listed;

    void CloseAsked(frmMedComputation& w) {
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
};

// ---- The main road ---------------------------------------------------------------------------------------

// 08000303 ENRIQUEZ, "C", SSS, not computed, four days: bills 3,000 / 18,000 / 10,000 (laboratory 8,000,
// X-ray 2,000) / 7,000 (38,000); the tonsillectomy 42820 (45 units); the claim entry's surgeon D003 (fee
// 8,000), anesthesiologist D002 (3,000) and physician D001 (3,000). The PCF is 40.
//
// Opened: the RVU rule on 45 units, A = 45 x 40 = 1,800: D003 a surgeon with a fee above A takes 1800.00,
// D002 30% of A, 540.00; D001 a physician, nothing. Save waits for the tagging.
// Tagged, the X-ray not compensable: "Actual" 3,000 / 18,000 / 8,000 / 7,000.
// GSIS (type 2) chosen in the list: its "C" schedule, room 550 a day, drugs 9,000, others 7,000; the O.R.
// by the RUV's bracket of case number 3, 31-80 units: 4,000. Each share the lowest of ceiling, tagged and
// bill: room and board 4 x 550 = 2,200; drugs 9,000; others 7,000; O.R. 4,000 (22,200); the patient the
// rest: 800 / 9,000 / 3,000 / 3,000 (15,800).
// "&RVS": the clerk types "breast" in the RVS list (19101 BIOPSY OF BREAST 12.6 units and 19120 EXCISION ...
// OF BREAST 40 units), the down arrow to 19120 and Enter: RVS 19120, 40 units, 1,600.00; the O.R. stays in
// the 31-80 bracket (4,000); the shares standing stay.
// Right click on D001, "Surgeon 2": a surgeon with a fee of 3,000 above A = 1,600 and no share takes A.
// The clerk types the drugs' Medicare share, 8,500 (below the ceiling and the tagged amount): it stands,
// the patient 9,500 (insurer 21,700, patient 16,300); then D003's share, 1,000: it stands.
// Save stores what the window shows and closes it; opened from the Computed list, the claim shows it all
// again.
TEST_F(OlderJourneyTest, TaggedPickedTypedSavedAndReopenedAsShown) {
    ChooseOnDischargeList("000903", "08000303");
    Texts shown, shownComputation, shownDoctors;
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_EQ(w.IdNum(), "08000303");
        ExpectSound(w, "opening");
        EXPECT_EQ(w.GetCase(), "C");
        EXPECT_EQ(w.cmbType.ListIndex(), 0);
        EXPECT_EQ(w.lblRVS.Caption(), " 42820");
        EXPECT_EQ(w.lblRUV.Caption(), " 45");
        EXPECT_EQ(ShownDoctors(w), (Texts{"D003 S 1800.00 of 8000.00", "D002 A 540.00 of 3000.00",
                                          "D001 P 0.00 of 3000.00"}));
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the charges are tagged first";

        Tag(w, {"XR001"});
        EXPECT_EQ(Column(w, common::kActual), (std::vector<double>{3000, 18000, 8000, 7000, 36000}));
        ASSERT_TRUE(w.cmdSave.Enabled());

        ASSERT_TRUE(w.cmbType.UserSelect(1));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "GSIS chosen");
        EXPECT_EQ(Column(w, common::kMedicare), (std::vector<double>{2200, 9000, 7000, 4000, 22200}));
        EXPECT_EQ(Column(w, common::kPatient), (std::vector<double>{800, 9000, 3000, 3000, 15800}));

        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) {
            EXPECT_EQ(f.ActiveControl(), &f.txtSearch);
            f.Type("breast");
            EXPECT_EQ(Listed(f), (Texts{"19101", "19120"}));
            f.PressKey(ui::vbKeyDown);
            EXPECT_EQ(f.SelectedCode(), "19120");
            f.Type("\r");
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "RVS picked");
        EXPECT_EQ(w.lblRVS.Caption(), " 19120");
        EXPECT_EQ(w.lblRUV.Caption(), " 40");
        EXPECT_EQ(w.lblAmt.Caption(), "1,600.00");
        EXPECT_EQ(Column(w, common::kMedicare), (std::vector<double>{2200, 9000, 7000, 4000, 22200}));

        desk.ExpectPopup("mnuDoctors", "mnuSurgeon2");
        ASSERT_TRUE(w.geDoctor.UserClickCell(3, common::colName, ui::vbRightButton));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "Surgeon 2");
        EXPECT_EQ(ShownDoctors(w), (Texts{"D003 S 1800.00 of 8000.00", "D002 A 540.00 of 3000.00",
                                          "D001 S2 1600.00 of 3000.00"}));

        TypeInto(w, w.geCompute, 2, common::kMedicare, "8500", "drugs' share typed");
        TypeInto(w, w.geDoctor, 1, common::colPhilHealth, "1000", "surgeon's share typed");
        EXPECT_EQ(Column(w, common::kMedicare), (std::vector<double>{2200, 8500, 7000, 4000, 21700}));
        EXPECT_EQ(Column(w, common::kPatient), (std::vector<double>{800, 9500, 3000, 3000, 16300}));
        EXPECT_EQ(ShownDoctors(w), (Texts{"D003 S 1000.00 of 8000.00", "D002 A 540.00 of 3000.00",
                                          "D001 S2 1600.00 of 3000.00"}));

        shown = Shown(w);
        shownComputation = ShownComputation(w);
        shownDoctors = ShownDoctors(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(shell::WindowCatalogue::Get("frmMedComputation", "SavedEntry").ToBool());
    EXPECT_EQ(StoredComputation("08000303"), shownComputation);
    EXPECT_EQ(StoredMemberType("08000303"), "2");
    EXPECT_EQ(StoredFeeRows("08000303"), shownDoctors);
    EXPECT_EQ(StoredClaimDoctors("08000303"), shownDoctors);
    EXPECT_EQ(ComputedLogOf(*conn, "08000303"), (Texts{"CLERK: Computed!"}));

    Find(kComputed, "ENRIQUEZ");
    ASSERT_TRUE(Listed(kComputed, 1, "08000303"));
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ExpectSound(w, "reopened");
        EXPECT_EQ(Shown(w), shown) << "the claim opens as it was saved";
        EXPECT_EQ(ShownComputation(w), shownComputation);
        EXPECT_EQ(w.cmbType.ListIndex(), 1);
        CloseAsked(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- "Part 3 and 4" ----------------------------------------------------------------------------------------

// 08000301 CASTILLO, "O", SSS, not computed, four days: bills 2,000 / 3,000 / 2,000 / 0, the bill not
// paid. Tagged whole: "Actual" as the bill; the SSS "O" schedule gives room and board 4 x 300 = 1,200,
// drugs 2,700, others 1,800 (5,700), the patient 800 / 300 / 200 / 0.
// Hosp Claim "No": "Part 3 and 4" meets the unpaid-bill guard, so nothing is printed and no computation is
// stored. Hosp Claim "Yes" again: "Part 3 and 4" saves, and the viewer opens on report 2 of the claim as it
// was stored at that moment, as the window shows it; the window stays open and closes without a question
// (saved as shown).
TEST_F(OlderJourneyTest, PartThreeAndFourPrintsOnlyAfterACompletedSave) {
    ReportsOfTheSourceTree reports;
    ChooseOnDischargeList("000901", "08000301");
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_EQ(w.IdNum(), "08000301");
        ExpectSound(w, "opening");
        Tag(w, {});
        EXPECT_EQ(Column(w, common::kMedicare), (std::vector<double>{1200, 2700, 1800, 0, 5700}));
        EXPECT_EQ(Column(w, common::kPatient), (std::vector<double>{800, 300, 200, 0, 1300}));
        ASSERT_TRUE(w.cmdPrint34.Enabled());

        ASSERT_TRUE(w.optPTB(0).UserClick());
        ExpectSound(w, "Hosp Claim No");
        desk.ExpectMsgBox("This patient has an unpaid bill! ");
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending() << " (nothing printed after a refused save)";
        EXPECT_TRUE(w.IsLoaded());
        ExpectSound(w, "refused");
        EXPECT_EQ(StoredComputation("08000301"), Texts{}) << "a refused save stores no computation";

        ASSERT_TRUE(w.optPTB(1).UserClick());
        ExpectSound(w, "Hosp Claim Yes");
        const Texts shownComputation = ShownComputation(w);
        Texts storedWhenPrinted;
        std::string report;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            report = std::to_string(v.WhatReport);
            EXPECT_EQ(v.IdNum, "08000301");
            storedWhenPrinted = StoredComputation("08000301");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(report, "2");
        EXPECT_EQ(storedWhenPrinted, shownComputation) << "the print reads the claim as the window showed it";
        EXPECT_TRUE(w.IsLoaded()) << "the print keeps the window open";
        ExpectSound(w, "printed");
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "saved as shown: closing asks nothing";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(shell::WindowCatalogue::Get("frmMedComputation", "SavedEntry").ToBool());
    EXPECT_EQ(ComputationRow(*conn, "08000301", {"isPTB"}).at("isPTB"), "Y");
    // The saved confinement leaves the Discharge tab's lower list; its column headings stay.
    EXPECT_FALSE(Listed(kDischarge, 3, "08000301"));
    EXPECT_EQ(rt::Trim(Main().flexMSHSubList.TextMatrix(0, 0)), "Patient Name");
    EXPECT_FALSE(rt::Trim(Main().flexMSHSubList.TextMatrix(0, 3)).empty());
}

// ---- The RVS list closed with Esc --------------------------------------------------------------------------

// 08000303 ENRIQUEZ tagged whole under its SSS "C" schedule (room and board 4 x 500 = 2,000, drugs 8,000,
// others 6,000, the O.R. 4,000 by the 45 units' bracket). "&RVS", the clerk searches "breast", moves to
// 19120 and presses Esc: the RVS, its units and fee, the grid and the doctors' shares are as before; the
// save stores the tonsillectomy's 42820 at 45 units.
TEST_F(OlderJourneyTest, TheRvsListClosedWithEscChangesNothing) {
    ChooseOnDischargeList("000903", "08000303");
    Texts before;
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_EQ(w.IdNum(), "08000303");
        Tag(w, {});
        EXPECT_EQ(Column(w, common::kMedicare), (std::vector<double>{2000, 8000, 6000, 4000, 20000}));
        before = Shown(w);
        desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) {
            f.Type("breast");
            f.PressKey(ui::vbKeyDown);
            EXPECT_EQ(f.SelectedCode(), "19120");
            f.Type("\x1b");
        });
        ASSERT_TRUE(w.cmdRUV.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ExpectSound(w, "RVS list closed");
        EXPECT_EQ(Shown(w), before) << "the list closed without a choice changes nothing";
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const auto row = ComputationRow(*conn, "08000303", {"RVS", "RUV", "MedOR"});
    EXPECT_EQ(rt::Trim(row.at("RVS")), "42820");
    EXPECT_EQ(rt::Val(row.at("RUV")), 45);
    EXPECT_EQ(rt::Val(row.at("MedOR")), 4000);
}

} // namespace older_journey_test
} // namespace computetest
