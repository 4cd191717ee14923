// The editable grids not walked in GridEditsOnDesktopTest, on the Qt desktop: the direct filer's three grids
// and Claim Form 1's list of confinements in other hospitals, each edit followed by the window's Save (what
// is stored is what the scripted Enter's save stores, the edit ended by its own gesture or left open for
// the Save click to end); the entry windows' charges grids with their money rules; the statistics windows'
// section grids. Money the window works out adds up after every gesture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GridEdits.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/newrules/frmMedComputationOPNew.h"
#include "compute/older/frmMedComputation.h"
#include "compute/older/frmMedComputationOP.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmDirect.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "statistics/frmMandatory.h"
#include "statistics/frmStatistics.h"

namespace {

using testprogram::Cells;
using testprogram::CellEdit;
using testprogram::GridEdits;
using testprogram::Outcome;

long long Cents(const std::string& text) {
    return std::llround(rt::AmountOrZero(text) * 100);
}

// The rows of a query, every value as text.
Cells Rows(db::Connection& conn, const std::string& sql) {
    Cells v;
    for (auto rs = conn.Open(sql); !rs.IsEOF(); rs.MoveNext()) {
        std::vector<std::string> row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row.push_back(rs.Fields(i).IsNull() ? "(null)" : rs.Fields(i).Text());
        v.push_back(row);
    }
    return v;
}

// The charges a save stored for the claim: the actual charges, the hospital's and the patient's claims of
// rows a. to e., in that order.
Cells StoredCharges(db::Connection& conn, const std::string& idNum) {
    return Rows(conn, "SELECT 'charges', ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, "
                      "HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, "
                      "HospitalClaimOutside, PatientClaimRoomBoard, PatientClaimDrug, PatientClaimOthers, "
                      "PatientClaimOR, PatientClaimOutside FROM Medicare..tbMedClaim WHERE IDNum = '" +
                          idNum + "'");
}

// The stored charge of the grid's row and column (column 1 actual, 2 hospital, 3 patient), in the order
// StoredCharges reads them.
std::string StoredCharge(const Cells& stored, int row, int col) {
    return stored.front()[static_cast<std::size_t>(1 + (col - 1) * 5 + (row - 1))];
}

// Saved = shown: every charge of rows a. to e. is stored as the grid shows it.
void ChargesStoredAsShown(const Cells& stored, const Cells& grid) {
    ASSERT_FALSE(stored.empty()) << "the charges are stored";
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(Cents(StoredCharge(stored, r, c)), Cents(grid[r][c])) << "row " << r << " column " << c;
}

// A charges grid's TOTAL row (row 6) holds the sum of rows 1 to 5 of each amount column.
void TotalsAddUp(const ui::EditGrid& g) {
    for (int c = 1; c <= 3; ++c) {
        long long sum = 0;
        for (int r = 1; r <= 5; ++r)
            sum += Cents(g.TextMatrix(r, c));
        EXPECT_EQ(Cents(g.TextMatrix(6, c)), sum) << "the TOTAL of column " << c;
    }
}

// ---- The direct filer's window: its grids, then Save -------------------------------------------------------

// The demo's direct filer 24000777D. The save needs no hospital setting; the patient days it may store
// (where the hospital edits them) are the loaded ones, the same on every road.
class DirectGridSaves : public GridEdits<entry::frmDirect> {
protected:
    using W = entry::frmDirect;
    static constexpr const char* kClaim = "24000777D";

    // The charges, doctors and diagnoses the save stored for the claim.
    Cells Stored() {
        const std::string id = std::string("'") + kClaim + "'";
        Cells all = StoredCharges(*conn, kClaim);
        for (const std::string& sql :
             {"SELECT 'doctor', DocType, DocCode, DoctorName, ActualPF, MedicarePF, PatientPF, ServicePerformed FROM "
              "Medicare..tbMedDoctors WHERE IDNum = " + id + " ORDER BY DocType, DocCode",
              "SELECT 'diagnosis', DiagID, Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = " + id +
                  " ORDER BY DiagID"})
            for (auto& row : Rows(*conn, sql))
                all.push_back(row);
        return all;
    }
    Saving Save() {
        return {[](W& f) -> ui::CommandButton& { return f.cmdSave; }, [this] { return Stored(); }};
    }
    static std::function<void(W&)> OnTab(int tab) {
        return [tab](W& f) { f.stMed.Tab(tab); };
    }
    static ui::EditGrid& Dx(W& f) { return f.geDx; }
    static ui::EditGrid& Charges(W& f) { return f.geCharges; }
    static ui::EditGrid& Doctors(W& f) { return f.geDoctors; }
};

// Each amount column of the charges grid: the TOTAL row follows every gesture, and the save stores the
// rows as shown. A text that is no amount is refused alike on every road, the cell keeping its amount.
TEST_F(DirectGridSaves, ChargesTypedAreTotalledAndStoredAsShown) {
    invariant = [](W& f) { TotalsAddUp(f.geCharges); };
    for (const CellEdit& e : {CellEdit{2, 1, "15000", {4, 2}}, CellEdit{3, 2, "2500.5", {4, 2}},
                              CellEdit{5, 3, "100", {4, 2}}, CellEdit{4, 1, "12a", {2, 2}}})
        ExpectEveryRoadSavesAsEnter(kClaim, OnTab(2), Charges, {Charges, Doctors, Dx}, e, Save(),
                                    [e](const Outcome& o) {
                                        const Cells& g = o.grids.front();
                                        if (e.typed == "12a") {
                                            EXPECT_FALSE(o.told.empty()) << "the text is refused";
                                        } else {
                                            EXPECT_EQ(Cents(g[e.row][e.col]), Cents(e.typed));
                                        }
                                        ChargesStoredAsShown(o.stored, g);
                                    });
}

// The doctors grid: a code brings the doctor's name; the fees and the services are stored as typed.
TEST_F(DirectGridSaves, DoctorsAndFeesTypedAreStored) {
    struct Case {
        CellEdit edit;
        std::string stored; // a text the stored doctors hold after the save
    };
    for (const Case& c : {Case{{2, 1, "D003", {3, 3}}, "D003"}, Case{{1, 3, "3500", {3, 3}}, "3500"},
                          Case{{1, 4, "1200", {3, 3}}, "1200"}, Case{{1, 6, "CONSULTATION", {3, 3}}, "CONSULTATION"}})
        ExpectEveryRoadSavesAsEnter(kClaim, OnTab(3), Doctors, {Doctors, Charges, Dx}, c.edit, Save(),
                                    [c](const Outcome& o) {
                                        const Cells& g = o.grids.front();
                                        EXPECT_NE(g[c.edit.row][2], "") << "the doctor's name";
                                        bool found = false;
                                        for (const auto& row : o.stored)
                                            for (const auto& v : row)
                                                found = found || v.rfind(c.stored, 0) == 0;
                                        EXPECT_TRUE(found) << c.stored << " is stored";
                                    });
}

TEST_F(DirectGridSaves, DiagnosesTypedAreStored) {
    for (const CellEdit& e : {CellEdit{2, 1, "COMMUNITY-ACQUIRED PNEUMONIA", {1, 1}}, CellEdit{2, 2, "J18.9", {1, 1}}})
        ExpectEveryRoadSavesAsEnter(kClaim, OnTab(1), Dx, {Dx, Charges, Doctors}, e, Save(), [e](const Outcome& o) {
            EXPECT_EQ(o.grids.front()[e.row][e.col], e.typed);
            bool found = false;
            for (const auto& row : o.stored)
                for (const auto& v : row)
                    found = found || v == e.typed;
            EXPECT_TRUE(found) << e.typed << " is stored";
        });
}

// ---- Claim Form 1's confinements in other hospitals, then Save ---------------------------------------------

// MAÑALAC's form (no form saved yet) with his member 19-000862003-4, whose three confinements are stored.
class Form1ListSaves : public GridEdits<entry::frmForm1Entry> {
protected:
    using W = entry::frmForm1Entry;
    static constexpr const char* kPatient = "26000862";
    static constexpr const char* kMember = "19-000862003-4";

    // Run again for each road (after an earlier road's failure too).
    void SetUp() override {
        GridEdits::SetUp();
        // The window loads the admission the main window's command hands over.
        app::Shared().Form1IdNum = kPatient;
        app::Shared().Form1Key = kPatient;
        // A hospital without the attending doctor's accreditation check before the save: the gestures are
        // the list's own.
        app::Shared().EnablePFPHICValidCF1 = false;
    }
    // The member chosen as the patient himself, then the list's tab.
    static void Prepare(W& f) {
        EXPECT_TRUE(f.optRelative(0).UserClick());
        EXPECT_TRUE(f.txtMemNumber.SetFocus());
        f.Type(std::string(kMember) + "\r");
        EXPECT_TRUE(f.vkCommand2.UserClick());
    }
    static ui::EditGrid& List(W& f) { return f.geList; }
    Saving Save() {
        return {[](W& f) -> ui::CommandButton& { return f.cmdCheckMDR; }, [this] {
                    return Rows(*conn,
                                std::string("SELECT OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, "
                                            "Others, ORFee, PhysicianFee, SurgeonFee, AnesFee FROM "
                                            "Medicare..tbPHICOtherHospital WHERE MemberNumber = '") +
                                    kMember + "' ORDER BY OrderNum");
                }};
    }
};

// Each kind of column: a period typed as its digits takes the mask's separators, a reversed period is
// refused; a hospital's name is kept in capitals; an amount takes two decimals (letters are not taken);
// the last amount of the last row stored as typed.
TEST_F(Form1ListSaves, EachColumnTypedIsStoredAsEnterStoresIt) {
    struct Case {
        CellEdit edit;
        std::string shown; // what the cell holds after the edit
    };
    for (const Case& c : {Case{{2, 1, "0301202603052026", {1, 3}}, "03/01/2026-03/05/2026"},
                          Case{{2, 1, "03/05/2026-03/01/2026", {1, 3}}, "03/05/2026-03/01/2026"},
                          Case{{2, 2, "st. luke's medical center", {1, 3}}, "ST. LUKE'S MEDICAL CENTER"},
                          Case{{1, 3, "12.5", {2, 3}}, "12.50"}, Case{{1, 4, "7a5", {2, 3}}, "75.00"},
                          Case{{3, 9, "750", {1, 3}}, "750.00"}})
        ExpectEveryRoadSavesAsEnter("", Prepare, List, {List}, c.edit, Save(), [c](const Outcome& o) {
            EXPECT_EQ(o.grids.front()[c.edit.row][c.edit.col], c.shown);
            ASSERT_EQ(o.stored.size(), 3u) << "the member's three confinements";
            const bool refused = c.shown == "03/05/2026-03/01/2026";
            if (!refused) {
                EXPECT_EQ(o.stored[static_cast<std::size_t>(c.edit.row - 1)][static_cast<std::size_t>(c.edit.col)],
                          c.shown)
                    << "saved = shown";
            } else {
                EXPECT_NE(o.stored[static_cast<std::size_t>(c.edit.row - 1)][1], c.shown)
                    << "a reversed period is not saved";
            }
        });
}

// ---- The entry windows' charges grids, then Save ------------------------------------------------------

// The patient's claim of rows a. to d. is the actual charge less the hospital's claim where the hospital
// works it out at entry; the TOTAL row sums every column; the save stores the charges as shown. Both
// settings are walked (the case's SetUp sets them, as each road starts afresh).
template <class W> class EntryChargesSaves : public GridEdits<W> {
protected:
    // Run again for each road (after an earlier road's failure too: its settings hold for every road).
    void SetUp() override {
        GridEdits<W>::SetUp();
        auto& s = app::Shared();
        // Whether the claim is the hospital's (PTB) or a direct filer's, the setting of either works it out.
        s.isAllowEntryAutomaticCompute = computed_;
        s.isAllowDirectAutomaticCompute = computed_;
        s.isAllowCashMeds = false;
        // The charges are the clerk's to type: no computation holds the claim yet, only rows that mark a
        // package (a computed claim's charges a. to d. are the computation's and take no typing, a computation
        // of nothing over a bill too: ComputedChargesOnDesktopTest.cpp).
        this->Seed("UPDATE tbMedActual SET MedRoomBoard = 0, MedDrug = 0, MedOthers = 0, MedOR = 0, PatRoomBoard = 0, "
                   "PatDrug = 0, PatOthers = 0, PatOR = 0, ActualRoomBoard = 0, ActualDrug = 0, ActualOthers = 0, "
                   "ActualOR = 0");
    }
    void ExpectChargesStoredAsShown(const std::string& idNum) {
        auto prepare = [](W& f) {
            // A claim saved without the patient's relationship is refused: the demo's first-period claim
            // has none, the member's own is chosen.
            bool related = false;
            for (int i = 0; i <= 3; ++i)
                related = related || f.optRel(i).Value();
            if (!related) f.optRel(0).Value(true);
            f.stMed.Tab(2);
        };
        auto charges = [](W& f) -> ui::EditGrid& { return f.geCharges; };
        auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctors; };
        const typename GridEdits<W>::Saving save{[](W& f) -> ui::CommandButton& { return f.cmdSave; },
                                                 [this, idNum] { return StoredCharges(*this->conn, idNum); }};
        for (const bool computed : {true, false}) {
            SCOPED_TRACE(computed ? "the patient's claim worked out at entry" : "the patient's claim typed");
            computed_ = computed;
            this->invariant = [computed](W& f) {
                const ui::EditGrid& g = f.geCharges;
                TotalsAddUp(g);
                if (!computed) return;
                for (int r = 1; r <= 4; ++r)
                    EXPECT_EQ(Cents(g.TextMatrix(r, 3)), Cents(g.TextMatrix(r, 1)) - Cents(g.TextMatrix(r, 2)))
                        << "the patient's claim of row " << r;
            };
            for (const CellEdit& e : {CellEdit{2, 1, "15000", {4, 2}}, CellEdit{2, 2, "20", {4, 2}},
                                      CellEdit{3, 3, "150.5", {4, 2}}, CellEdit{5, 1, "800", {4, 2}},
                                      CellEdit{3, 1, "9x", {4, 2}}})
                this->ExpectEveryRoadSavesAsEnter(
                    idNum, prepare, charges, {charges, doctors}, e, save, [e, computed](const Outcome& o) {
                        const Cells& g = o.grids.front();
                        if (e.typed == "9x") {
                            EXPECT_NE(g[e.row][e.col], e.typed) << "a text that is no amount is refused";
                        } else if (!(computed && e.col == 3 && e.row <= 4)) {
                            // (A patient's claim of rows a. to d. typed where it is worked out gives way.)
                            EXPECT_EQ(Cents(g[e.row][e.col]), Cents(e.typed));
                        }
                        // A hospital claim above its row's charge (the first-period claim has none) asks
                        // before saving; the default answer, No, writes nothing.
                        bool asked = false;
                        for (const std::string& told : o.told)
                            asked = asked || told.find("is more than the Actual Charges") != std::string::npos;
                        if (asked) {
                            EXPECT_TRUE(o.stored.empty()) << "nothing is written";
                        } else {
                            ChargesStoredAsShown(o.stored, g);
                        }
                    });
        }
    }
    bool computed_ = true;
};

using AllCaseRateEntryCharges = EntryChargesSaves<entry::frmEntryACR>;
TEST_F(AllCaseRateEntryCharges, TheChargesAddUpAndAreStoredAsShown) {
    ExpectChargesStoredAsShown("24000098");
}
// This window refuses a hospital claim above the actual charge of its row, whatever ends the edit.
TEST_F(AllCaseRateEntryCharges, AHospitalClaimAboveTheChargeIsRefusedOnEveryRoad) {
    using W = entry::frmEntryACR;
    auto charges = [](W& f) -> ui::EditGrid& { return f.geCharges; };
    auto prepare = [](W& f) {
        f.stMed.Tab(2);
        f.geCharges.TextMatrix(2, 1, "1000.00");
        f.geCharges.TextMatrix(2, 2, "500.00");
    };
    ExpectEveryRoadAsEnter("24000098", prepare, charges, {charges}, {2, 2, "5000", {4, 2}},
                           [](const Cells& g) { EXPECT_EQ(g[2][2], "500.00") << "the claim from before the edit"; });
}
using MiddleEntryCharges = EntryChargesSaves<entry::frmEntry>;
TEST_F(MiddleEntryCharges, TheChargesAddUpAndAreStoredAsShown) {
    ExpectChargesStoredAsShown("13000612");
}
using FirstPeriodEntryCharges = EntryChargesSaves<entry::frmOldEntry>;
TEST_F(FirstPeriodEntryCharges, TheChargesAddUpAndAreStoredAsShown) {
    ExpectChargesStoredAsShown("11000363");
}

// ---- The computation windows' own grid, every generation --------------------------------------------------

// An insurer's share typed into a category: the patient's share is the bill less the insurer's share on
// every row, and the TOTAL row sums the shares and the actual amounts, whatever ends the edit. The
// patient's share is worked out at once (both of its settings on): without it, it follows only when the
// clerk leaves the grid, which Tab does and Enter does not.
template <class W> class ComputeGridEdits : public GridEdits<W> {
protected:
    void SetUp() override {
        GridEdits<W>::SetUp();
        if (this->HasFatalFailure()) return;
        auto& s = app::Shared();
        s.UserValidated = true;
        s.isAllowPatientAutomaticCompute = true;
        s.isAllowDirectAutomaticCompute = true;
        s.isAllowSlashing = false; // a hospital that does not tag: the grid is open at once
    }
    void ExpectSharesAddUp(const std::string& idNum) {
        namespace common = compute::common;
        constexpr common::GridRows rows = common::Rows<W>();
        this->invariant = [](W& f) {
            constexpr common::GridRows rows = common::Rows<W>();
            const ui::EditGrid& g = f.geCompute;
            for (int r = rows.first; r <= rows.last; ++r)
                EXPECT_EQ(Cents(g.TextMatrix(r, common::kPatient)),
                          Cents(g.TextMatrix(r, common::kActualHB)) - Cents(g.TextMatrix(r, common::kMedicare)))
                    << "the patient's share of row " << r;
            for (int c : {common::kMedicare, common::kPatient, common::kActual}) {
                long long sum = 0;
                for (int r = rows.first; r <= rows.last; ++r)
                    sum += Cents(g.TextMatrix(r, c));
                EXPECT_EQ(Cents(g.TextMatrix(rows.total, c)), sum) << "the TOTAL of column " << c;
            }
        };
        auto compute = [](W& f) -> ui::EditGrid& { return f.geCompute; };
        auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctor; };
        for (const int r : {rows.first, rows.first + 1})
            this->ExpectEveryRoadAsEnter(idNum, nullptr, compute, {compute, doctors},
                                         {r, common::kMedicare, "100", {r + 1, common::kMedicare}},
                                         [r](const Cells& g) { EXPECT_EQ(Cents(g[r][common::kMedicare]), 10000); },
                                         false);
    }
};
// The demo claim each computation window opens on.
template <class W> constexpr const char* kComputedClaim = nullptr;
template <> constexpr const char* kComputedClaim<compute::frmMedComputation> = "08000302";
template <> constexpr const char* kComputedClaim<compute::frmMedComputationNew> = "13000505";
template <> constexpr const char* kComputedClaim<compute::frmMedComputationACR> = "24000123";
template <> constexpr const char* kComputedClaim<compute::frmMedComputationOP> = "08000351B";
template <> constexpr const char* kComputedClaim<compute::frmMedComputationOPNew> = "12000651B";
template <> constexpr const char* kComputedClaim<compute::frmMedComputationOPACR> = "24000570B";

using ComputationWindows =
    ::testing::Types<compute::frmMedComputation, compute::frmMedComputationNew, compute::frmMedComputationACR,
                     compute::frmMedComputationOP, compute::frmMedComputationOPNew, compute::frmMedComputationOPACR>;
TYPED_TEST_SUITE(ComputeGridEdits, ComputationWindows);
TYPED_TEST(ComputeGridEdits, AnInsurersShareTypedKeepsTheSharesAddingUp) {
    this->ExpectSharesAddUp(kComputedClaim<TypeParam>);
}

// ---- The patient's shares the clerk enters ------------------------------------------------------------------

// The New-rules in-patient window on a claim the hospital files itself (Hosp Claim "Yes"), at a hospital that
// does not tag. Where the clerk enters the patient's shares (neither setting works them out), a patient's
// share typed with Enter stands however another cell is committed afterwards and whatever ends that edit,
// and Save stores every share as the grid showed it; where the hospital works them out, the typed share
// gives way to the bill less the insurer's share, and that is stored.
class NewRulesPatientShares : public GridEdits<compute::frmMedComputationNew> {
protected:
    // Run again for each road: its settings hold for every road.
    void SetUp() override {
        GridEdits::SetUp();
        if (HasFatalFailure()) return;
        auto& s = app::Shared();
        s.UserValidated = true;
        s.isAllowPatientAutomaticCompute = automatic_;
        s.isAllowDirectAutomaticCompute = automatic_;
        s.isAllowSlashing = false;
    }
    bool automatic_ = false;
};
TEST_F(NewRulesPatientShares, ATypedPatientsShareStandsOnEveryCommitAndIsStored) {
    using W = compute::frmMedComputationNew;
    namespace common = compute::common;
    constexpr common::GridRows rows = common::Rows<W>();
    constexpr int drugs = common::Row<W>(common::kDrugs), others = common::Row<W>(common::kOthers);
    const std::string idNum = "13000501";
    auto prepare = [](W& f) {
        ASSERT_TRUE(f.optPTB(1).UserClick()) << "Hosp Claim \"Yes\"";
        ui::EditGrid& g = f.geCompute;
        g.SetFocus();
        ASSERT_TRUE(g.UserClickCell(drugs, common::kPatient));
        f.Type("500");
        f.PressKey(ui::vbKeyReturn);
    };
    auto compute = [](W& f) -> ui::EditGrid& { return f.geCompute; };
    auto doctors = [](W& f) -> ui::EditGrid& { return f.geDoctor; };
    const Saving save{[](W& f) -> ui::CommandButton& { return f.cmdSave; }, [this, idNum] {
                          return Rows(*conn, "SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
                                             "PatOthers, PatOR FROM Medicare..tbMedActual WHERE IDNum = '" + idNum + "'");
                      }};
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "the patient's shares worked out" : "the patient's shares entered by the clerk");
        automatic_ = automatic;
        // Money after every edit: the totals add up, each insurer's share within its bill, and where the shares
        // are worked out, insurer and patient make the bill.
        invariant = [automatic](W& f) {
            constexpr common::GridRows rows = common::Rows<W>();
            const ui::EditGrid& g = f.geCompute;
            for (int c : {common::kMedicare, common::kPatient}) {
                long long sum = 0;
                for (int r = rows.first; r <= rows.last; ++r) {
                    sum += Cents(g.TextMatrix(r, c));
                    if (c == common::kMedicare)
                        EXPECT_LE(Cents(g.TextMatrix(r, c)), Cents(g.TextMatrix(r, common::kActualHB)));
                    if (c == common::kPatient && automatic)
                        EXPECT_EQ(Cents(g.TextMatrix(r, c)),
                                  Cents(g.TextMatrix(r, common::kActualHB)) - Cents(g.TextMatrix(r, common::kMedicare)));
                }
                EXPECT_EQ(Cents(g.TextMatrix(rows.total, c)), sum) << "the TOTAL of column " << c;
            }
        };
        for (const CellEdit& e : {CellEdit{others, common::kMedicare, "100", {rows.first, common::kMedicare}},
                                  CellEdit{others, common::kPatient, "250", {rows.first, common::kMedicare}}})
            ExpectEveryRoadSavesAsEnter(
                idNum, prepare, compute, {compute, doctors}, e, save,
                [automatic, e](const Outcome& o) {
                    constexpr common::GridRows rows = common::Rows<W>();
                    const Cells& g = o.grids.front();
                    const long long drugsPatient =
                        automatic ? Cents(g[drugs][common::kActualHB]) - Cents(g[drugs][common::kMedicare]) : 50000;
                    EXPECT_EQ(Cents(g[drugs][common::kPatient]), drugsPatient) << "the drugs' patient's share";
                    if (!automatic && e.col == common::kPatient)
                        EXPECT_EQ(Cents(g[others][common::kPatient]), 25000) << "the others' patient's share";
                    ASSERT_EQ(o.stored.size(), 1u) << "the computation is saved";
                    for (int r = rows.first; r <= rows.last; ++r) {
                        const std::size_t at = static_cast<std::size_t>(common::CategoryOfRow(W::kGeneration, r) - 1);
                        EXPECT_EQ(Cents(o.stored[0][at]), Cents(g[r][common::kMedicare])) << "saved = shown, row " << r;
                        EXPECT_EQ(Cents(o.stored[0][4 + at]), Cents(g[r][common::kPatient]))
                            << "saved = shown, row " << r;
                    }
                },
                false);
    }
}

// ---- The statistics windows' section grids -----------------------------------------------------------------

// Every section: a count typed into the last line's last cell is kept there (Enter stays; a click or Tab
// goes on), a description typed into a line is kept, and no line is added. `laidOut`: the window loaded,
// its sections' sizes read before the roads (each road opens a fresh window).
template <class W>
void SectionCases(GridEdits<W>& t, W& laidOut, const std::vector<typename GridEdits<W>::Grid>& sections) {
    struct Section {
        typename GridEdits<W>::Grid grid;
        std::string name;
        std::vector<CellEdit> edits;
    };
    std::vector<Section> walked;
    for (const auto& section : sections) {
        const ui::EditGrid& g = section(laidOut);
        const int last = g.Rows() - 1, lastCol = g.Cols() - 1;
        Section s{section, g.Name(), {}};
        // Only the cells the clerk can type into (a section's fixed lines are locked).
        for (const CellEdit& e : {CellEdit{last, lastCol, "4", {1, lastCol - 1}}, CellEdit{1, 1, "DENGUE FEVER", {1, 2}}})
            if (g.Cols() == 4 || e.col != 1)
                if (g.CellEditable(e.row, e.col)) s.edits.push_back(e);
        if (!s.edits.empty()) walked.push_back(s);
    }
    ui::Forms::Reset();
    for (const Section& s : walked) {
        SCOPED_TRACE(s.name);
        for (const CellEdit& e : s.edits)
            t.ExpectEveryRoadAsEnter("", nullptr, s.grid, {s.grid}, e,
                                     [e](const Cells& g) { EXPECT_EQ(g[e.row][e.col], e.typed); });
    }
}

using StatisticsSectionGrids = GridEdits<statistics::frmStatistics>;
TEST_F(StatisticsSectionGrids, ACountOrADescriptionTypedIsKeptInItsLine) {
    using W = statistics::frmStatistics;
    Window().Load();
    SectionCases<W>(*this, Window(),
                    {[](W& f) -> ui::EditGrid& { return f.geDelivery; },
                     [](W& f) -> ui::EditGrid& { return f.geCeasarian; },
                     [](W& f) -> ui::EditGrid& { return f.geAdverseDrug; },
                     [](W& f) -> ui::EditGrid& { return f.geReferrals; }});
}

using MandatorySectionGrids = GridEdits<statistics::frmMandatory>;
TEST_F(MandatorySectionGrids, ACountOrADescriptionTypedIsKeptInItsLine) {
    using W = statistics::frmMandatory;
    Window().Load();
    SectionCases<W>(*this, Window(),
                    {[](W& f) -> ui::EditGrid& { return f.geSurgical; },
                     [](W& f) -> ui::EditGrid& { return f.geSterilization; },
                     [](W& f) -> ui::EditGrid& { return f.geObstetrical; },
                     [](W& f) -> ui::EditGrid& { return f.geCeasarian; },
                     [](W& f) -> ui::EditGrid& { return f.geMortality; },
                     [](W& f) -> ui::EditGrid& { return f.geReferrals; },
                     [](W& f) -> ui::EditGrid& { return f.geNewborn; }});
}

} // namespace
