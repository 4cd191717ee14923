// The round trip of every window that saves what a clerk types, one row per window: the window opened from
// the main window, every control the clerk can reach given a value (RoundTrip.h), Save as the clerk saves
// (answering the window's own questions), the window closed and opened again from the main window, and
// every control compared. A control that is not stored by design is named in its row with the reason; so is
// one the walk leaves alone. Every window of the catalogue is a row here or is listed below with the reason
// it has none: a window added later without either fails the list's test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PaymentRoad.h"
#include "RoundTrip.h"
#include "admin/frmHospInfo.h"
#include "admin/frmSignatory.h"
#include "accounts/frmCancellation.h"
#include "accounts/frmDeferredClaims.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPHICReceived.h"
#include "admin/frmBuildFilePHICDoc.h"
#include "accounts/frmDenied.h"
#include "accounts/frmPayment.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPettyCash.h"
#include "shell/frmUserSetting.h"
#include "suite/frmCF4Entry.h"
#include "accounts/frmReason.h"
#include "entry/acr/frmEntryACR.h"
#include "app/Shared.h"
#include "entry/direct/frmDirect.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "entry/direct/frmMaternity.h"
#include "print/frmView2.h"
#include "platform/runtime/Text.h"
#include "support/MainWindowRoads.h"
#include "print/frmView.h"
#include "rates/frmBuildCaseRate.h"
#include "statistics/frmMandatory.h"
#include "transmittal/frmViewTransmittal.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace roundtrip {
namespace {

class RoundTripTable;

// How a row reaches its window: opens it from the main window and runs `in` in it (the window is closed
// after `in`, when `in` left it open).
using Opener = std::function<void(RoundTripTable&, const std::function<void(ui::Form&)>& in)>;

// What the entry windows share in their rows: the charges of a claim with a computation, shown from it; the
// diagnoses and doctors, taken from their pickers; the faults the table found in all of them.
Named ChargesShownFromComputation() {
    Named n;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            n["geCharges[" + std::to_string(r) + "," + std::to_string(c) + "]"] =
                "not stored as shown: the charges of a claim with a computation are shown from the computation";
    return n;
}
Named Join(Named a, const Named& b) {
    a.insert(b.begin(), b.end());
    return a;
}
Named WithPickedGrids(const Named& others) {
    Named n = others;
    for (int c = 1; c <= 5; ++c)
        n["geDx[*," + std::to_string(c) + "]"] =
            "the diagnoses: each line is taken with its ICD-10 and RVS codes from the pickers";
    // The date performed (column 7) is typed only at a hospital that shows it, as the demo does.
    for (int c = 1; c <= 7; ++c)
        n["geDoctors[*," + std::to_string(c) + "]"] =
            "the doctors: a doctor is picked in the doctors' picker, then his amounts and the date performed";
    return n;
}
struct Row {
    std::string window{}; // the window saved (the name it is registered or shown under)
    std::string via{};    // the window of the catalogue it is reached from, when it is not registered itself
    Opener open{};

    // Save as the clerk saves: the window's questions answered, the button pressed.
    std::function<void(RoundTripTable&, ui::Form&)> save{};
    std::string seed{};   // statements laid down before the first opening (unqualified names)
    Named values{};       // a value the generic rule does not fit
    Named notStored{};    // given a value, not stored by design (not compared): why
    Named leftAlone{};    // not given a value by the walk (nor compared): why
    Named knownFaults{};  // typed and not kept: the fault, reported; compared as differing
    // Gestures on controls the walk does not reach (a list's ticks), and what they show, read in both openings.
    std::function<void(RoundTripTable&, ui::Form&)> extra{};
    std::function<Named(RoundTripTable&, ui::Form&)> extraShown{};
    std::string state{}; // the claim and hospital the row opens the window under, where a window has several rows
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.window << (r.state.empty() ? "" : " " + r.state);
}

class RoundTripTable : public accountstest::PaymentRoad, public ::testing::WithParamInterface<Row> {
public:
    using PaymentRoad::Main;
    using PaymentRoad::BatchPayment;
    using PaymentRoad::PaymentList;
    using PaymentRoad::TypeInto;
    using WindowFixture::desk;
    using WindowFixture::Scalar;
    using WindowFixture::Seed;

    // The window `name` shown modally by the main window's menu command `command`.
    template <class W> void ByMenu(const std::string& name, ui::Menu& command, const std::function<void(ui::Form&)>& in) {
        bool opened = false;
        desk.OnModal<W>(name, [&](W& w) {
            opened = true;
            in(w);
            if (w.IsLoaded()) w.Unload();
        });
        ASSERT_TRUE(command.UserClick()) << name;
        EXPECT_TRUE(opened) << name << " was not opened";
    }

    // The claim `idNum` of `name` clicked on list `tab` of the main window (3 Computed, 4 Posted).
    void Select(int tab, const std::string& name, const std::string& idNum) {
        auto& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(tab));
        if (tab == 3 && f.chkRecent.Value() == ui::vbChecked) {
            ASSERT_TRUE(f.chkRecent.UserClick());
        }
        ASSERT_TRUE(f.txtSearch(tab).UserSetText(name));
        if (f.cmdSearch(tab).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(tab).UserClick());
        }
        auto& g = f.flexMSHList(tab);
        const int col = tab == 4 ? 4 : 1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == idNum) {
                ASSERT_TRUE(g.UserClickCell(r, col));
                return;
            }
        FAIL() << idNum << " is not on list " << tab;
    }

protected:
    RoundTripTable() {
        user_ = "SUPER";
        password_ = "super";
    }
    void SetUp() override {
        PaymentRoad::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        PaymentRoad::TearDown();
    }
};

// The controls of a row's lists must be on the window: a renamed control leaves no stale line behind.
void ExpectOnWindow(ui::Form& w, const Named& list, const char* what) {
    for (const auto& [name, why] : list) {
        const auto br = name.find('[');
        const std::string control = br == std::string::npos ? name : name.substr(0, br);
        bool found = false;
        for (ui::Control* c : w.Controls())
            found = found || c->FullName() == control;
        EXPECT_TRUE(found) << what << " names " << name << ", which is not on the window";
    }
}

std::set<std::string> Keys(const Named& a, const Named& b = {}) {
    std::set<std::string> k;
    for (const auto& [n, v] : a)
        k.insert(n);
    for (const auto& [n, v] : b)
        k.insert(n);
    return k;
}

TEST_P(RoundTripTable, WhatIsTypedIsWhatReopens) {
    const Row& row = GetParam();
    if (!row.seed.empty()) Seed(row.seed);
    Named before, extraBefore;
    bool walked = false;
    row.open(*this, [&](ui::Form& w) {
        ExpectOnWindow(w, row.notStored, "not stored");
        ExpectOnWindow(w, row.leftAlone, "left alone");
        Walk walk(w, row.values, Keys(row.leftAlone));
        walk.Run();
        if (row.extra) row.extra(*this, w);
        before = walk.Snapshot();
        if (row.extraShown) extraBefore = row.extraShown(*this, w);
        walked = true;
        row.save(*this, w);
    });
    ASSERT_TRUE(walked);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_FALSE(before.empty() && extraBefore.empty()) << "the walk reached no control";

    Named after, extraAfter;
    bool reread = false;
    row.open(*this, [&](ui::Form& w) {
        reread = true;
        after = Walk::Read(w, Keys(before));
        if (row.extraShown) extraAfter = row.extraShown(*this, w);
    });
    ASSERT_TRUE(reread) << "the window was not opened again";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    if (std::getenv("ROUNDTRIP_SHOW"))
        for (const auto& [name, typed] : before)
            std::cout << row.window << " " << name << " = \"" << typed << "\" -> \"" << after[name] << "\"\n";
    if (std::getenv("ROUNDTRIP_SHOW"))
        for (const auto& [name, shown] : extraBefore)
            std::cout << row.window << " " << name << " = \"" << shown << "\" -> \"" << extraAfter[name] << "\"\n";
    for (const auto& [name, typed] : before) {
        if (row.notStored.count(name)) continue;
        if (row.knownFaults.count(name))
            EXPECT_NE(after[name], typed) << name << " is listed as a known fault but now keeps what was typed: "
                                          << "take it off the list";
        else
            EXPECT_EQ(after[name], typed) << name << ": typed and not what the window shows when opened again";
    }
    for (const auto& [name, shown] : extraBefore)
        EXPECT_EQ(extraAfter[name], shown) << name;
    for (const auto& [name, why] : row.knownFaults)
        EXPECT_TRUE(before.count(name)) << name << " is listed as a known fault, but the walk no longer reaches it";
}

// ---- The rows ------------------------------------------------------------------------------------------------

const char* const kConfirmReceipt =
    "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?";
const char* const kHospitalSaved =
    "Settings has been successfully saved.  Restart module in order for new settings to take effect.";

// An entry window left open after a row's work is closed without a save, its closing question answered Yes.
void CloseAnsweringYes(RoundTripTable& t, ui::Form& w) {
    t.desk.answer = [](const std::string& text) -> std::optional<int> {
        if (text == "Are you sure to close this form?" || text == "Are you sure to exit?") return ui::vbYes;
        return std::nullopt;
    };
    if (w.IsLoaded()) w.Unload();
    t.desk.answer = nullptr;
}

// An entry window opened by "Medicare Data Entry" on claim `idNum` of the Computed or
// Posted list; closed after without a save (its closing question answered Yes).
template <class W> Opener EntryOn(const char* name, const char* idNum) {
    return [name, idNum](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
        auto& f = t.Main();
        int tab = -1, row = -1;
        for (int list : {3, 4}) {
            ASSERT_TRUE(f.ssTabMed.UserSelectTab(list));
            if (list == 3 && f.chkRecent.Value() == ui::vbChecked) {
                ASSERT_TRUE(f.chkRecent.UserClick());
            }
            ASSERT_TRUE(f.txtSearch(list).UserSetText(idNum));
            if (f.cmdSearch(list).Enabled()) {
                ASSERT_TRUE(f.cmdSearch(list).UserClick());
            }
            auto& g = f.flexMSHList(list);
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                if (rt::Trim(g.TextMatrix(r, list == 4 ? 4 : 1)) == idNum) row = r;
            if (row > 0) {
                tab = list;
                break;
            }
        }
        ASSERT_GT(row, 0) << idNum << " is on neither list";
        ASSERT_TRUE(f.flexMSHList(tab).UserClickCell(row, tab == 4 ? 4 : 1));
        t.ByMenu<W>(name, f.mnuMedicareDataEntry, [&](ui::Form& w) {
            in(w);
            CloseAnsweringYes(t, w);
        });
    };
}

// "Payment Entry" on the Posted list's claim `idNum`, its first payment opened for editing.
Opener PaymentEntryOn(const char* idNum) {
    return [idNum](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
        t.PaymentList(idNum, [&](accounts::frmPaymentList& list) {
            ASSERT_TRUE(list.lvPayment.UserClickItem(1));
            bool opened = false;
            t.desk.OnModal<accounts::frmPayment>("frmPayment", [&](accounts::frmPayment& p) {
                opened = true;
                in(p);
                if (p.IsLoaded()) p.cmdCancel.UserClick();
            });
            ASSERT_TRUE(list.cmdEdit.UserClick());
            EXPECT_TRUE(opened);
        });
    };
}

// ---- The entry windows ---------------------------------------------------------------------------------------

// The all-case-rate entry window by "Direct Filing" on admission `idNum` of the Discharge list, found by the
// patient's hospital number `hospNum`: a claim not computed; closed after without a save.
Opener DirectFilingOn(const char* hospNum, const char* idNum) {
    return [hospNum, idNum](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
        constexpr int kDischarge = 2;
        auto& f = t.Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(kDischarge));
        ASSERT_TRUE(f.txtSearch(kDischarge).UserSetText(hospNum));
        if (f.cmdSearch(kDischarge).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(kDischarge).UserClick());
        }
        ui::ListGrid& admissions = f.flexMSHSubList;
        int row = -1;
        for (int r = admissions.FixedRows(); r < admissions.Rows(); ++r)
            if (rt::Trim(admissions.TextMatrix(r, 3)) == idNum) row = r;
        ASSERT_GT(row, 0) << idNum << " is not on the Discharge list";
        ASSERT_TRUE(admissions.UserClickCell(row, 0));
        t.ByMenu<entry::frmEntryACR>("frmEntryACR", f.mnuDirect, [&](ui::Form& w) {
            in(w);
            if (w.IsLoaded()) {
                static_cast<entry::frmEntryACR&>(w).CloseWithoutAsking = true;
                w.Unload();
            }
        });
    };
}

// Save of "Medicare Payment Entry": the day's other payments stay on their receipts; a payment beyond the
// receipt's balance is posted.
void SavePayment(RoundTripTable& t, ui::Form& f) {
    auto& w = static_cast<accounts::frmPayment&>(f);
    t.desk.answer = [](const std::string& text) -> std::optional<int> {
        if (text.rfind("Do you want to update all payments with date", 0) == 0) return ui::vbNo;
        if (text.find("Do you want to post it?") != std::string::npos) return ui::vbYes;
        return std::nullopt;
    };
    ASSERT_TRUE(w.cmdSave.UserClick());
    t.desk.answer = nullptr;
    EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
}

// The direct filer's claim 24000777D by "Medicare Data Entry" on the Posted list of direct filers, at the
// hospital whose Posted list opens it in the direct-filing window.
void DirectFilerOnPostedList(RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
    app::Shared().ClientName = "KV";
    auto& f = t.Main();
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(4));
    ASSERT_TRUE(f.optPT(2).UserClick());
    ASSERT_TRUE(f.txtSearch(4).UserSetText("DELA"));
    if (f.cmdSearch(4).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(4).UserClick());
    }
    auto& g = f.flexMSHList(4);
    int row = -1;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.TextMatrix(r, 4) == "24000777D") row = r;
    ASSERT_GT(row, 0) << "24000777D is not on the Posted list of direct filers";
    ASSERT_TRUE(g.UserClickCell(row, 4));
    t.ByMenu<entry::frmDirect>("frmDirect", f.mnuMedicareDataEntry, [&](ui::Form& w) {
        in(w);
        CloseAnsweringYes(t, w);
    });
}

// Save as the clerk saves: a good save closes the window.
template <class W> void SaveAndClose(RoundTripTable&, ui::Form& f) {
    auto& w = static_cast<W&>(f);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
}

// What the entry windows leave alone alike: the member and employer look-ups, the admitting type, the codes
// looked up as they are left, the marks other windows set, and the grids filled from their pickers.
Named EntryLeftAlone(const Named& more) {
    Named n = {{"txtMemNumber", "the member's PhilHealth number picks the member record the claim shows"},
               {"txtMedCode", "the admitting type: stored by its own Update button, not by the claim's save"},
               {"txtEmplrNumber", "the employer's number picks the employer record (a look-up)"},
               {"txtRVS", "an RVS code looked up as it is left"},
               {"txtIllnessCode", "a code looked up as it is left"},
               {"chkFiled", "the claim's filed mark, set by the transmittal"},
               {"chkMaternity", "turns the claim into a maternity package claim"}};
    n.insert(more.begin(), more.end());
    return WithPickedGrids(n);
}
const Named kAcrLeftAlone = {
    {"txtICDFirstAdd", "an ICD-10 code looked up as it is left"},
    {"txtICDSeconAdd", "an ICD-10 code looked up as it is left"},
    {"cmbPackage(0)", "the first case rate: picked from the schedule with the claim's diagnosis, stored by the "
                      "print (a computed claim's is the computation's, and locked)"},
    {"cmbPackage(1)", "the second case rate: picked from the schedule with the claim's diagnosis, stored by the "
                      "print (a computed claim's is the computation's, and locked)"},
    {"chkDenied", "tags the claim denied, which resets its computation after a question"},
    {"chkRTH", "tags the claim returned to the hospital; the returns window's row compares it"}};
// The zip codes are looked up as they are left, and a code the zip file lacks opens its picker: each entry
// window is given one the file holds (its province comes with it).
const Named kZipValues = {{"txtMember(3)", "1100"}, {"txtPatInfo(5)", "1100"}};
const Named kAcrValues = {{"txtPatInfo(10)", "19-000861002-7"},
                          {"txtZBPPreAuthDate", "03/01/2024"},
                          {"txtTotalDrugs", "1500"},
                          {"txtTotalLab", "300"},
                          {"txtMember(3)", "1100"},
                          {"txtPatInfo(5)", "1100"}};
const Named kWaiverNotStored = {
    {"txtORNumber", "not stored: the waiver's fields come from the waiver data and go only to the printed waiver"},
    {"txtAmount", "not stored: the waiver's fields come from the waiver data and go only to the printed waiver"},
    {"optSingle(0)", "not stored: the waiver's fields come from the waiver data and go only to the printed waiver"},
    {"optSingle(1)", "not stored: the waiver's fields come from the waiver data and go only to the printed waiver"}};

// Each entry window on each claim state it opens, under a hospital that lets the confinement days be edited
// and one that does not (the hospital's row and the setting read from it).
void EntryRows(std::vector<Row>& rows) {
    struct Window {
        std::string window, claim;
        Opener open;
        std::function<void(RoundTripTable&, ui::Form&)> save;
        Named values, notStored, leftAlone;
        std::string seed{};
    };
    // A claim of an earlier period whose computation was taken back after it was posted to a transmittal:
    // the one road into its window without a computation.
    auto notComputed = [](const std::string& idNum) {
        return "DELETE FROM tbMedActual WHERE IDNum = '" + idNum + "'; UPDATE tbMedPatient SET TransmittalNum = "
               "'RT-" + idNum + "' WHERE IDNum = '" + idNum + "';";
    };
    const Window windows[] = {
        {"frmEntryACR", "Computed", EntryOn<entry::frmEntryACR>("frmEntryACR", "24000163"),
         SaveAndClose<entry::frmEntryACR>, kAcrValues, ChargesShownFromComputation(), EntryLeftAlone(kAcrLeftAlone)},
        {"frmEntryACR", "NotComputed", DirectFilingOn("000102", "24000098"), SaveAndClose<entry::frmEntryACR>,
         kAcrValues, {},
         EntryLeftAlone(Join(kAcrLeftAlone,
                             {{"txtMember(5)", "the employer's name: this member has none, and an employer comes "
                                               "with its number (a look-up)"},
                              {"txtMember(6)", "the employer's address: this member has none, and an employer comes "
                                               "with its number (a look-up)"}}))},
        {"frmEntry", "Computed", EntryOn<entry::frmEntry>("frmEntry", "13000610"), SaveAndClose<entry::frmEntry>,
         kZipValues, ChargesShownFromComputation(), EntryLeftAlone({})},
        {"frmEntry", "NotComputed", EntryOn<entry::frmEntry>("frmEntry", "13000610"), SaveAndClose<entry::frmEntry>,
         kZipValues, {}, EntryLeftAlone({}), notComputed("13000610")},
        {"frmOldEntry", "Computed", EntryOn<entry::frmOldEntry>("frmOldEntry", "11000361"),
         SaveAndClose<entry::frmOldEntry>, kZipValues, ChargesShownFromComputation(), EntryLeftAlone({})},
        {"frmOldEntry", "NotComputed", EntryOn<entry::frmOldEntry>("frmOldEntry", "11000361"),
         SaveAndClose<entry::frmOldEntry>, kZipValues, {}, EntryLeftAlone({}), notComputed("11000361")},
        {"frmDirect", "DirectFiler", DirectFilerOnPostedList, SaveAndClose<entry::frmDirect>, {}, kWaiverNotStored,
         WithPickedGrids({{"txtMemNumber", "the member's PhilHealth number picks the member record the claim shows"},
                          {"txtEmplrNumber", "the employer's number picks the employer record (a look-up)"}})},
    };
    for (const Window& w : windows)
        for (bool editable : {true, false}) {
            const Opener open = w.open;
            rows.push_back(Row{
                .window = w.window,
                .open = [open, editable](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
                    t.Seed(std::string("UPDATE tbMedHospital SET IsAllowEditPatientDays = ") + (editable ? "1" : "0"));
                    app::Shared().IsAllowEditPatientDays = editable;
                    open(t, in);
                },
                .save = w.save,
                .seed = w.seed,
                .values = w.values,
                .notStored = w.notStored,
                .leftAlone = w.leftAlone,
                .state = w.claim + (editable ? "_DaysEditable" : "_DaysFixed"),
            });
        }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;

    // "Hospital Info" of the Options menu: the settings row.
    rows.push_back(Row{
        .window = "frmHospInfo",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<admin::frmHospInfo>("frmHospInfo", t.Main().mnuHospitalInfo, in);
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<admin::frmHospInfo&>(f);
            t.desk.ExpectMsgBox(kHospitalSaved, ui::vbOK);
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
        .seed = "INSERT INTO tbMedPackage (PackageID, Package) VALUES ('NB01', 'NEWBORN CARE PACKAGE')",
        // Codes of the account and the newborn package, looked up as the box is left.
        .values = {{"txtHospInfo(6)", "MAXI"}, {"txtHospInfo(9)", "NB01"}, {"txtHospInfo(3)", "199"}},
    });

    // "Signatories" of the Options menu, the demo's signatory edited in "Edit Signatory".
    rows.push_back(Row{
        .window = "frmEntrySignatory",
        .via = "frmSignatory",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<admin::frmSignatory>("frmSignatory", t.Main().mnuSignatories, [&](ui::Form& f) {
                auto& w = static_cast<admin::frmSignatory&>(f);
                ASSERT_GE(w.flexMSHList.Rows(), 2);
                ASSERT_TRUE(w.flexMSHList.UserClickCell(1, 1));
                bool opened = false;
                t.desk.OnModal<admin::frmEntrySignatory>("frmEntrySignatory", [&](admin::frmEntrySignatory& e) {
                    opened = true;
                    in(e);
                    if (e.IsLoaded()) e.cmdClose.UserClick();
                });
                ASSERT_TRUE(w.cdmEdit.UserClick());
                EXPECT_TRUE(opened);
            });
        },
        .save = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<admin::frmEntrySignatory&>(f);
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a good save closes the window";
        },
    });

    // "Maternity Data Entry" on the Computed list's claim: the maternity care package record.
    rows.push_back(Row{
        .window = "frmMaternity",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.Select(3, "MAGBANUA", "24000888");
            if (::testing::Test::HasFatalFailure()) return;
            t.ByMenu<entry::frmMaternity>("frmMaternity", t.Main().mnuMaternityEntry, in);
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<entry::frmMaternity&>(f);
            t.desk.ExpectMsgBox("Saved successfully!", ui::vbOK);
            t.desk.OnModal<print::frmView2>("frmView2", [](print::frmView2& v) { v.Unload(); });
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
    });

    // "Reason for Underpayment" on the Posted list's claim: the underpayment letter.
    rows.push_back(Row{
        .window = "frmReason",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.Select(4, "ESPIRITU", "23004502");
            if (::testing::Test::HasFatalFailure()) return;
            t.ByMenu<accounts::frmReason>("frmReason", t.Main().mnuReason, in);
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<accounts::frmReason&>(f);
            t.desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
            ASSERT_TRUE(w.cmdNew.UserClick());
        },
        .leftAlone = {{"cboFormat", "picks the format the letter is written from; the letter is what is stored"}},
    });

    // "Returned to Hospital Claims" on the Posted list's returned claim: the return's date and remarks.
    rows.push_back(Row{
        .window = "frmDeferredClaims",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.Select(4, "DE GUZMAN", "23004598");
            if (::testing::Test::HasFatalFailure()) return;
            t.ByMenu<accounts::frmDeferredClaims>("frmDeferredClaims", t.Main().mnuRTHClaims, in);
        },
        .save = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<accounts::frmDeferredClaims&>(f);
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
    });

    // "Denied Claims" from the payment list of a Posted claim ("Denied" ticked): the denial, the appeal and
    // the return.
    rows.push_back(Row{
        .window = "frmDenied",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.PaymentList("24000702", [&](accounts::frmPaymentList& list) {
                if (!list.chkDenied.Value()) {
                    ASSERT_TRUE(list.chkDenied.UserClick());
                }
                bool opened = false;
                t.desk.OnModal<accounts::frmDenied>("frmDenied", [&](accounts::frmDenied& d) {
                    opened = true;
                    in(d);
                    if (d.IsLoaded()) d.Unload();
                });
                ASSERT_TRUE(list.Command1.UserClick());
                EXPECT_TRUE(opened);
            });
        },
        .save = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<accounts::frmDenied&>(f);
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
        // The return's date and reason are written for a returned claim: "RTH" is chosen.
        .values = {{"optLetter(0)", "1"}},
    });

    // "Over Payment Entry" of the Data Entry menu, the over-paid claim found by its number: the voucher.
    rows.push_back(Row{
        .window = "frmPettyCash",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<accounts::frmPettyCash>("frmPettyCash", t.Main().mnuPettyCashVoucher, [&](ui::Form& f) {
                auto& w = static_cast<accounts::frmPettyCash&>(f);
                ASSERT_TRUE(w.txtSearch.SetFocus());
                w.Type("24000703\r");
                ASSERT_FALSE(w.txtName.Text().empty()) << "the claim was not found";
                in(w);
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<accounts::frmPettyCash&>(f);
            t.desk.ExpectMsgBox("Are you sure allocations amount is correct?", ui::vbYes);
            t.desk.ExpectMsgBox("Successfully save!", ui::vbOK, "Information");
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
        .values = {{"txtRefund", "400.00"}},
        .notStored = {{"txtRefund", "not stored as shown: it shows what is left to refund, the voucher's amount "
                                    "counted in the refunded total"},
                      {"dtDateNow", "not stored as shown: a voucher is written on the day's date"}},
        .leftAlone = {{"txtSearch", "the search box: finds the claim"}},
    });

    // "User Setting" of the Options menu, the clerk's rights: a tick of every group switched.
    rows.push_back(Row{
        .window = "frmUserSetting",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<shell::frmUserSetting>("frmUserSetting", t.Main().mnuUserSetting, [&](ui::Form& f) {
                auto& w = static_cast<shell::frmUserSetting&>(f);
                w.txtSearch.SetFocus();
                w.Type("o'b");
                w.PressKey(ui::vbKeyDown);
                w.PressKey(ui::vbKeyReturn);
                ASSERT_EQ(w.SelectedEmployeeID, "CLERK");
                in(w);
                if (w.IsLoaded()) w.cmdClose.UserClick();
            });
        },
        .save = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<shell::frmUserSetting&>(f);
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
        .leftAlone = {{"txtSearch", "the search box: finds the employee"},
                      {"sstUserSetting", "its first page is the list of employees, which picks whose rights are shown"},
                      {"chkSelect", "ticks every right of the group shown; the ticks are compared one by one"}},
        .extra = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<shell::frmUserSetting&>(f);
            for (int group = 0; group < w.tabMenu.Tabs(); ++group) {
                ASSERT_TRUE(w.tabMenu.UserSelectTab(group));
                auto& g = w.RightsGrid(group);
                if (g.Rows() > 1) {
                    ASSERT_TRUE(g.UserClickCell(1, 0));
                }
            }
        },
        .extraShown = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<shell::frmUserSetting&>(f);
            Named ticks;
            for (int group = 0; group < w.tabMenu.Tabs(); ++group) {
                auto& g = w.RightsGrid(group);
                for (int r = 1; r < g.Rows(); ++r)
                    ticks[g.FullName() + "[" + g.TextMatrix(r, 1) + "]"] = g.TextMatrix(r, 3);
            }
            return ticks;
        },
    });

    // "PHIC Received" on the Posted list's claim: the date the insurer received it.
    rows.push_back(Row{
        .window = "frmPHICReceived",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.Select(4, "PASCUAL", "23004410");
            if (::testing::Test::HasFatalFailure()) return;
            t.ByMenu<accounts::frmPHICReceived>("frmPHICReceived", t.Main().mnuPHICReceived, [&](ui::Form& f) {
                auto& w = static_cast<accounts::frmPHICReceived&>(f);
                in(w);
                if (w.IsLoaded()) w.cmdExit.UserClick();
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<accounts::frmPHICReceived&>(f);
            t.desk.ExpectMsgBox("Date received saved: 10/30/2023.", ui::vbOK, "Message");
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
        // After the claim's transmittal, before today.
        .values = {{"dtpDateReceived", "10/30/2023"}},
    });

    // "Build File PHIC Accreditation of Doctor" of the Options menu, a doctor found by his code: his
    // accreditation number and its validity.
    rows.push_back(Row{
        .window = "frmBuildFilePHICDoc",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<admin::frmBuildFilePHICDoc>("frmBuildFilePHICDoc", t.Main().mnuBF_PHICAccreOfDr, [&](ui::Form& f) {
                auto& w = static_cast<admin::frmBuildFilePHICDoc&>(f);
                ASSERT_TRUE(w.chkByCode.UserClick());
                w.txtSearch.SetFocus();
                w.txtSearch.SelectAll();
                w.Type("D009");
                ASSERT_EQ(w.flxDocList.TextMatrix(1, 1), "D009");
                t.desk.ExpectMsgBox("Do you want to update this Term/Condition?", ui::vbYes, "Message");
                ASSERT_TRUE(w.flxDocList.UserDblClickCell(1, 2));
                in(w);
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<admin::frmBuildFilePHICDoc&>(f);
            t.desk.ExpectMsgBox("Successfully Updated!", ui::vbOK);
            ASSERT_TRUE(w.cmdSave.UserClick());
        },
        .values = {{"mskbPhicAccreNum", "1100-0905555-5"}}, // 12 to 14 characters
        .leftAlone = {{"txtSearch", "the search box: finds the doctor"},
                      {"chkByCode", "searches by code instead of name"}},
    });

    // "Form 1 Cancellation" of the Data Entry menu: a form marked for cancelling and its reason typed. The
    // reason is shown again in the form's row once the cancelled forms are shown.
    rows.push_back(Row{
        .window = "frmCancellation",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<accounts::frmCancellation>("frmCancellation", t.Main().mnuF1Cancellation, [&](ui::Form& f) {
                auto& w = static_cast<accounts::frmCancellation&>(f);
                in(w);
                if (w.IsLoaded()) w.cmdClose.UserClick();
            });
        },
        .save = [](RoundTripTable&, ui::Form&) {}, // Enter in the reason's box cancels the form at once
        .leftAlone = {{"cmbSearch", "the column the search looks in"},
                      {"txtSearch", "the search box: finds the form"},
                      {"ChkHideShow", "shows or hides the cancelled forms; the comparison shows them"}},
        .extra = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<accounts::frmCancellation&>(f);
            int row = -1;
            for (int r = 1; r < w.grdCancel.Rows(); ++r)
                if (w.grdCancel.TextMatrix(r, 2) == "24000131") row = r;
            ASSERT_GT(row, 0);
            ASSERT_TRUE(w.grdCancel.UserDblClickCell(row, 2));
            ASSERT_TRUE(w.txtRemarks.SetFocus());
            w.Type("double entry\r");
        },
        .extraShown = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<accounts::frmCancellation&>(f);
            if (w.ChkHideShow.Value() != ui::vbChecked) w.ChkHideShow.UserClick();
            Named shown;
            for (int r = 1; r < w.grdCancel.Rows(); ++r)
                if (w.grdCancel.TextMatrix(r, 2) == "24000131") {
                    shown["grdCancel[24000131].Remarks"] = w.grdCancel.TextMatrix(r, 6);
                    shown["grdCancel[24000131].Cancelled"] = w.grdCancel.TextMatrix(r, 7);
                }
            return shown;
        },
    });

    // "Claim Form 1" on the In-Patient list's patient: the member, the patient and the employer of the form.
    rows.push_back(Row{
        .window = "frmForm1Entry",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            // A hospital without the attending doctor's accreditation check before the save (the Claim Form 1
            // tests walk the demo's, which has it).
            app::Shared().EnablePFPHICValidCF1 = false;
            testsupport::Form1FromInPatientList(t.Main(), "D'SOUZA");
            auto& w = ui::Forms::Get<entry::frmForm1Entry>();
            ASSERT_TRUE(w.IsLoaded()) << "Claim Form 1 was not opened";
            in(w);
            // Closed without a save: the question comes only when something changed since the opening.
            t.desk.answer = [](const std::string& text) -> std::optional<int> {
                if (text == "Are you sure to close this form?") return ui::vbYes;
                return std::nullopt;
            };
            if (w.IsLoaded()) w.cmdClose.UserClick();
            t.desk.answer = nullptr;
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<entry::frmForm1Entry&>(f);
            t.desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
            ASSERT_TRUE(w.cmdCheckMDR.UserClick());
        },
        // A confinement period is its first day and its last.
        .values = {{"geList[1,1]", "01/05/2023-01/09/2023"}, {"geList[2,1]", "02/01/2023-02/03/2023"}},
        .leftAlone = {{"TextSearch", "the search box: finds a patient"},
                      {"txtMemNumber", "the member's PhilHealth number picks the member record the form shows"},
                      {"txtMedCode", "the admitting type: stored by its own Update button, not by the form's save"},
                      {"txtEmplrNumber", "the employer's number picks the employer record (a look-up)"},
                      {"txtMemberNumber", "the search of the member's account list"}},
    });

    // "CF4 Entry" on the Computed list's claim: the Claim Form 4 entries, a window of the suite shown
    // beside the main window.
    rows.push_back(Row{
        .window = "frmCF4Entry",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.Select(3, "MAGBANUA", "24000888");
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(t.Main().mnuCF4Entry.UserClick());
            suite::frmCF4Entry* w = nullptr;
            for (suite::frmCF4Entry* open : ui::Forms::All<suite::frmCF4Entry>())
                if (open->IsLoaded() && open->IdNum() == "24000888") w = open;
            ASSERT_NE(w, nullptr) << "the Claim Form 4 entries were not opened";
            in(*w);
            w->UserClose();
            EXPECT_FALSE(w->IsLoaded());
        },
        .save = [](RoundTripTable&, ui::Form& f) {
            auto& w = static_cast<suite::frmCF4Entry&>(f);
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.Changed()) << "the save left an unsaved change";
        },
    });

    // "Payment Entry" on the Posted list's claim, its first payment opened for editing ("Medicare Payment
    // Entry"): the receipt's share of the claim, by part, and its voucher; the payment typed last, apart from
    // its parts.
    rows.push_back(Row{
        .window = "frmPayment",
        .via = "frmPaymentList",
        .open = PaymentEntryOn("24000701"),
        .save = SavePayment,
        .leftAlone = {{"txtPayment", "the receipt's number: picks the cashier's receipt the payment is under"}},
    });

    // The same window on a payment whose amount is not its parts less the tax, saved with its amounts as they
    // opened (the voucher and the date typed): one posted by the batch window with 500.00 over-paid beyond its
    // parts, and one typed apart from its parts.
    struct StoredPayment {
        const char* state;
        const char* seed;
    };
    const StoredPayment stored[] = {
        {"PostedByTheBatchWindow",
         "INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, APVNum, Period, UserID) VALUES ('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 6576, "
         "124, 3200, 2100, 900, 0, 'APV-BATCH', 'MARCH 2024', 'CLERK')"},
        {"TypedApartFromItsParts",
         "INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, APVNum, UserID) VALUES ('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 2500, 0, "
         "2000, 1000, 0, 0, 'APV-TYPED', 'CLERK')"},
    };
    const char* const kAsStored = "an amount of the payment as stored: saved unchanged, compared below";
    for (const StoredPayment& p : stored)
        rows.push_back(Row{
            .window = "frmPayment",
            .via = "frmPaymentList",
            .open = PaymentEntryOn("24000704"),
            .save = SavePayment,
            .seed = p.seed,
            .leftAlone = {{"txtPayment", "the receipt's number: picks the cashier's receipt the payment is under"},
                          {"txtRoomBoard", kAsStored},
                          {"txtDrugs", kAsStored},
                          {"txtOthers", kAsStored},
                          {"txtORAmt", kAsStored},
                          {"txtTax", kAsStored},
                          {"txtEntry", kAsStored}},
            // The amounts as the window shows them, and the claim's payments as its list shows them.
            .extraShown = [](RoundTripTable& t, ui::Form& f) {
                auto& w = static_cast<accounts::frmPayment&>(f);
                Named shown;
                for (ui::TextBox* b : {&w.txtRoomBoard, &w.txtDrugs, &w.txtOthers, &w.txtORAmt, &w.txtTax, &w.txtEntry,
                                       &w.txtORAmount})
                    shown[b->FullName()] = b->Text();
                shown["tbMedPayment.Amount"] = t.Scalar("SELECT Amount FROM tbMedPayment WHERE IdNum = '24000704'");
                return shown;
            },
            .state = p.state,
        });

    // "Doctors List" of the batch payment window (receipt OR-900303, the claim found by its number): the
    // payment of the claim's doctor under the receipt.
    rows.push_back(Row{
        .window = "frmDoctorListPatient",
        .via = "frmPaymentBatchEntry",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                t.desk.ExpectMsgBox(kConfirmReceipt, ui::vbYes, "Message");
                RoundTripTable::TypeInto(w, w.txtPayment, "OR-900303", true);
                RoundTripTable::TypeInto(w, w.txtSearch, "24000704", true);
                bool opened = false;
                t.desk.OnModal<accounts::frmDoctorListPatient>("frmDoctorListPatient",
                                                               [&](accounts::frmDoctorListPatient& d) {
                                                                   opened = true;
                                                                   in(d);
                                                                   if (d.IsLoaded()) d.cmdCancel.UserClick();
                                                               });
                ASSERT_TRUE(w.cmdDoc.UserClick());
                EXPECT_TRUE(opened);
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& d = static_cast<accounts::frmDoctorListPatient&>(f);
            t.desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
            ASSERT_TRUE(d.cmdSave.UserClick());
        },
        .seed = "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
                "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')",
        .leftAlone = {{"txtDocAmount", "the payment of the doctor's row, typed by the gesture below"}},
        .extra = [](RoundTripTable&, ui::Form& f) {
            auto& d = static_cast<accounts::frmDoctorListPatient&>(f);
            ASSERT_TRUE(d.cmdAddPayment.UserClick());
            d.txtDocAmount.SelStart(0);
            d.txtDocAmount.SelLength(static_cast<int>(d.txtDocAmount.Text().size()));
            d.Type("1,120\r");
        },
        .extraShown = [](RoundTripTable&, ui::Form& f) {
            auto& d = static_cast<accounts::frmDoctorListPatient&>(f);
            Named shown;
            for (int r = 1; r < d.gridDoctors.Rows(); ++r)
                for (int c = 3; c <= 5 && c < d.gridDoctors.Cols(); ++c)
                    shown["gridDoctors[" + d.gridDoctors.TextMatrix(r, 0) + "," + std::to_string(c) + "]"] =
                        d.gridDoctors.TextMatrix(r, c);
            return shown;
        },
    });

    // "Build File Case Rates" of the Options menu: the first case rate of the list edited.
    rows.push_back(Row{
        .window = "frmBuildCaseRate",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            static std::string code; // the case rate of the first opening, found again by its code
            t.ByMenu<rates::frmBuildCaseRate>("frmBuildCaseRate", t.Main().mnuBuildCaseRates, [&](ui::Form& f) {
                auto& w = static_cast<rates::frmBuildCaseRate&>(f);
                ASSERT_GE(w.flxPackage.Rows(), 2);
                if (code.empty()) code = w.flxPackage.TextMatrix(1, 1);
                int row = -1;
                for (int r = 1; r < w.flxPackage.Rows(); ++r)
                    if (w.flxPackage.TextMatrix(r, 1) == code) row = r;
                ASSERT_GT(row, 0) << code << " is not listed";
                ASSERT_TRUE(w.flxPackage.UserClickCell(row, 1));
                ASSERT_TRUE(w.cmdEdit.UserClick());
                in(w);
                if (w.IsLoaded() && w.cmdCancel.Enabled()) w.cmdCancel.UserClick();
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<rates::frmBuildCaseRate&>(f);
            t.desk.ExpectMsgBox("Case Rate Successfully updated....!", ui::vbOK, "Information", ui::vbInformation);
            ASSERT_TRUE(w.cmdAdd.UserClick());
        },
        // The case rate's two parts make its whole; the shares are percentages.
        .values = {{"txtHospital", "12000"}, {"txtPF", "3000"}, {"txtHCI", "9000"}, {"txtPfPercentage", "50"},
                   {"txtCRatePercentage", "100"}},
        .leftAlone = {{"txtSearch", "the search box: finds a case rate"},
                      {"chkSeachOption", "the search's option: by code or by description"},
                      {"optAllowTermsYes", "shows whether the case rate has terms in force; the terms window keeps them"},
                      {"optAllowTermsNo", "shows whether the case rate has terms in force; the terms window keeps them"}},
    });

    // "MMHR" of the Reports menu, October 2021 gathered: every section's lines and counts, saved by printing
    // the front part; opened again, the period's saved report is shown ("No" to a new gathering).
    rows.push_back(Row{
        .window = "frmMandatory",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<statistics::frmMandatory>("frmMandatory", t.Main().mnuMMHR, [&](ui::Form& f) {
                auto& w = static_cast<statistics::frmMandatory&>(f);
                ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2021, 10, 1)));
                ASSERT_TRUE(w.dpEndDate.UserSetValue(rt::DateTime::FromParts(2021, 10, 31)));
                t.desk.answer = [](const std::string& text) -> std::optional<int> {
                    if (text.rfind("A previous record for", 0) == 0) return ui::vbNo;
                    return std::nullopt;
                };
                ASSERT_TRUE(w.cmdSearch.UserClick());
                t.desk.answer = nullptr;
                in(w);
                if (w.IsLoaded()) w.cmdClose.UserClick();
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<statistics::frmMandatory&>(f);
            t.desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
            ASSERT_TRUE(w.cmdFront.UserClick());
        },
        .leftAlone = {{"dpStart", "the period: picks the report shown"},
                      {"dpEndDate", "the period: picks the report shown"},
                      {"chkNewFormat", "the printed form of the report"},
                      {"geSterilization[*,1]",
                       "the sterilization line's description, a fixed text: typed, it is neither kept on reload nor "
                       "refused"}},
    });

    // "Batch Payment Entry" of the Data Entry menu, receipt OR-900202: the payment of one of its claims taken
    // for update and changed.
    rows.push_back(Row{
        .window = "frmPaymentBatchEntry",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                t.desk.ExpectMsgBox(kConfirmReceipt, ui::vbYes, "Message");
                RoundTripTable::TypeInto(w, w.txtPayment, "OR-900202", true);
                int row = -1;
                for (int r = 1; r < w.flexMSHList.Rows(); ++r)
                    if (w.flexMSHList.TextMatrix(r, 1) == "24000702") row = r;
                ASSERT_GT(row, 0);
                ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
                t.desk.ExpectMsgBox("Do you want to update this patient?", ui::vbYes, "Message");
                ASSERT_TRUE(w.flexMSHList.UserDblClickCell(row, 1));
                in(w);
            });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& w = static_cast<accounts::frmPaymentBatchEntry&>(f);
            t.desk.answer = [](const std::string& text) -> std::optional<int> {
                if (text == "Are you sure?" || text.find("Do you want to post it?") != std::string::npos)
                    return ui::vbYes;
                return std::nullopt;
            };
            ASSERT_TRUE(w.cmdSave.UserClick());
            t.desk.answer = nullptr;
        },
        // The payment is its parts and the over-payment less the tax: 3,201 + 2,101 + 901 + 1 + 1 - 125.
        .values = {{"txtEntry", "6080.00"}},
        .leftAlone = {{"txtPayment", "the receipt's number: picks the cashier's receipt"},
                      {"dtPayment", "the receipt's date, read with the receipt"},
                      {"txtPaymentPeriod", "the period the receipt's claims are listed for"},
                      {"txtSearch", "the search box: finds a claim to pay"},
                      {"txtSearchList", "the search box of the list"},
                      {"chkRefunded", "lists the refunded claims"}},
    });

    // "PHIC Received Date of Claims", "By Batch": the claims of the SSS transmittal of 10/20/2023 listed, one
    // ticked and the date the insurer received it picked. Opened again, the claim's row shows that date.
    rows.push_back(Row{
        .window = "frmViewTransmittal",
        .open = [](RoundTripTable& t, const std::function<void(ui::Form&)>& in) {
            t.ByMenu<transmittal::frmViewTransmittal>(
                "frmViewTransmittal", t.Main().mnuPHICBatchReceived, [&](ui::Form& f) {
                    auto& v = static_cast<transmittal::frmViewTransmittal&>(f);
                    ASSERT_TRUE(v.dtpDate3.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
                    ASSERT_TRUE(v.cmbMedType3.UserSelect(0));
                    ASSERT_TRUE(v.cmdSearch3.UserClick());
                    if (v.chkShow.Value() != ui::vbChecked) {
                        ASSERT_TRUE(v.chkShow.UserClick());
                    }
                    in(v);
                    if (v.IsLoaded()) v.cmdExit3.UserClick();
                });
        },
        .save = [](RoundTripTable& t, ui::Form& f) {
            auto& v = static_cast<transmittal::frmViewTransmittal&>(f);
            t.desk.ExpectMsgBox("1 claim(s) tagged received on 10/27/2023.", ui::vbOK);
            ASSERT_TRUE(v.cmdSave.UserClick());
        },
        .seed = "UPDATE tbMedPatient SET PHICReceived = NULL WHERE IDNum = '23004410'",
        .leftAlone = {{"tabTransmittal", "its other pages are the lists of transmitted and untransmitted claims"},
                      {"txtSearch3", "the search box of the list"},
                      {"dtpDate3", "the transmittal day listed"},
                      {"cmbMedType3", "the member type listed"},
                      {"chkSelectAll", "ticks every claim listed; one claim is ticked below"},
                      {"chkShow", "shows the claims received already"},
                      {"dtpReceived", "the day received: picked below for the claim ticked, and compared on its row"}},
        .extra = [](RoundTripTable&, ui::Form& f) {
            auto& v = static_cast<transmittal::frmViewTransmittal&>(f);
            int row = -1;
            for (int r = 1; r < v.grdPHICReceived.Rows(); ++r)
                if (rt::Trim(v.grdPHICReceived.TextMatrix(r, 1)) == "23004410") row = r;
            ASSERT_GT(row, 0) << "23004410 is not listed";
            ASSERT_TRUE(v.grdPHICReceived.UserClickCell(row, 2));
            ASSERT_TRUE(v.dtpReceived.UserSetValue(rt::DateTime::FromParts(2023, 10, 27)));
        },
        // Ticked, the claim is to take the day picked; opened again, its row shows the day it took.
        .extraShown = [](RoundTripTable&, ui::Form& f) {
            auto& v = static_cast<transmittal::frmViewTransmittal&>(f);
            Named shown;
            for (int r = 1; r < v.grdPHICReceived.Rows(); ++r)
                if (rt::Trim(v.grdPHICReceived.TextMatrix(r, 1)) == "23004410")
                    shown["23004410 received"] = v.grdPHICReceived.TextMatrix(r, 9) == "1"
                                                     ? ui::DatePicker::FormatDate(v.dtpReceived.Value(), "MM/dd/yyyy")
                                                     : rt::Trim(v.grdPHICReceived.TextMatrix(r, 7));
            return shown;
        },
    });

    EntryRows(rows);

    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, RoundTripTable, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& i) {
                             return i.param.state.empty() ? i.param.window : i.param.window + "_" + i.param.state;
                         });

// ---- The windows of the catalogue without a row ------------------------------------------------------------------

const char* const kReport = "a report's window: prints or lists what is stored, saves nothing a clerk types";
const char* const kList = "a list: shows what is stored, saves nothing a clerk types";
const char* const kComputation =
    "a computation or tagging window: what it saves is computed from the bill and the rules, not typed; its own "
    "tests compare what is saved with what is shown";
const char* const kTransmittal =
    "a transmittal is generated from the claims picked; what it stores is numbered and dated by the window, and "
    "its own tests compare it";

// Every window of the catalogue that is no row of the table (nor the window a row is reached from), and why.
const std::map<std::string, std::string>& WithoutARow() {
    static const std::map<std::string, std::string> list = {
        {"frmView", kReport},
        {"frmView2", kReport},
        {"frmView3", kReport},
        {"frmViewForm2", kReport},
        {"frmClaimForm3", kReport},
        {"frmContinuousPrint", kReport},
        {"frmFiledClaimsPrint", kReport},
        {"frmReportList", kReport},
        {"frmReportOthers", kReport},
        {"frmReport", kReport},
        {"frmReportNew", kReport},
        {"frmReportWPatienttype", kReport},
        {"frmReportOthersNew", kReport},
        {"frmReportCompany", kReport},
        {"frmReportMonthMember", kReport},
        {"frmReportByYear", kReport},
        {"frmReportByYearNew", kReport},
        {"frmReportAllYear", kReport},
        {"frmReportByMonth", kReport},
        {"frmReportDate", kReport},
        {"frmReportOR", kReport},
        {"frmReportRangeWithDoc", kReport},
        {"frmReportRange", kReport},
        {"frmReportLog", kReport},
        {"frmReportLogNew", kReport},
        {"frmReportLogOthers", kReport},
        {"frmReportLogYQB", kReport},
        {"frmGenerateQO", kReport},
        {"frmMonthlySummary", kReport},
        {"frmStatusofClaims", kReport},
        {"frmNearlyElapsedClaims", kReport},
        {"frmORList", kReport},
        {"frmOREntry", kReport},
        {"frmMedPaymentByPatient", kReport},
        {"frmLoadSignatory", "picks the signatory a printed signature form carries; stores nothing"},
        {"frmReasonsQualityObj",
         "its two texts are handed to the report that opened it when OK is pressed; it stores nothing itself"},
        {"frmStatistics", "the older mandatory report window: no command of the main window opens it"},
        {"frmClaimsStatus", "the underpayment window laid out to show the claim's status only"},
        {"frmPatientAccount", kList},
        {"frmMemberAccount", kList},
        {"frmRTHList", kList},
        {"frmVwCompenseMed", kList},
        {"frmBuildFileLogs", kList},
        {"frmDeleteMember", "deletes a member record after a question; nothing is typed into a record"},
        {"frmPurging", "marks claims for purging and deletes them; nothing is typed into a record"},
        {"frmMedComputation", kComputation},
        {"frmMedComputationOP", kComputation},
        {"frmMedComputationNew", kComputation},
        {"frmMedComputationOPNew", kComputation},
        {"frmMedComputationACR", kComputation},
        {"frmMedComputationOPACR", kComputation},
        {"frmPHICAmount", kComputation},
        {"frmRecompute", kComputation},
        {"frmSlashingInfo", kComputation},
        {"frmTransmittalReport", kTransmittal},
        {"frmTransmittalByBatch", kTransmittal},
        {"frmTransmittalTBDots", kTransmittal},
        {"frmBuildFiles", "the charge master's classification: each mark clicked in its lists is stored at once; "
                          "nothing is typed (its own tests check each mark stored)"},
        {"frmBuildFilesNew", "the charge master's classification: each mark clicked in its lists is stored at once; "
                             "nothing is typed (its own tests check each mark stored)"},
        {"frmBatchUpdateDeniedClaims",
         "converts the claims marked to denied ones in one pass; nothing is typed (the marks are its own tests')"},
    };
    return list;
}

// Windows that save what a clerk types and are not walked yet: each is a gap of the table, named here so that
// it is seen, and is to become a row.
const std::map<std::string, std::string>& NotWalkedYet() {
    static const std::map<std::string, std::string> list = {
    };
    return list;
}

TEST(RoundTripTableList, EveryWindowOfTheCatalogueIsARowOrSaysWhyItHasNone) {
    shell::WindowCatalogue::Reset();
    shell::RegisterWindows();
    std::set<std::string> inTable;
    for (const Row& r : Rows())
        inTable.insert(r.via.empty() ? r.window : r.via);
    const auto names = shell::WindowCatalogue::Names();
    ASSERT_GT(names.size(), 40u) << "the catalogue was not read";
    for (const std::string& n : names)
        EXPECT_EQ(inTable.count(n) + WithoutARow().count(n) + NotWalkedYet().count(n), 1u)
            << n << " is registered: it has a row of the round trip, or one reason why it has none";
    for (const auto* list : {&WithoutARow(), &NotWalkedYet()})
        for (const auto& [n, why] : *list)
            EXPECT_TRUE(std::find(names.begin(), names.end(), n) != names.end())
                << n << " is no window of the catalogue: take it off the list";
    shell::WindowCatalogue::Reset();
}

} // namespace
} // namespace roundtrip
