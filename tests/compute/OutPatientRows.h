#pragma once
// What the tests of the out-patient computation windows (the older schedule's and the New rules') read of a
// visit alike: the twelve amounts of the computation row as stored and as the grid shows them (room and
// board 0: an out-patient has none), the viewer's properties each time a print showed it with the charges
// work table it found, and the stored procedures a save called with their arguments.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/ui/ScriptedDesktop.h"
#include "print/frmView.h"
#include "support/DemoDatabase.h"
#include "support/ProcSpy.h"

namespace computetest {

// The twelve amounts of the computation row, room and board first in each group (bill, insurer, patient).
inline const std::vector<std::string>& OutPatientAmountColumns() {
    static const std::vector<std::string> columns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                                  "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                                  "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};
    return columns;
}

// The amounts as stored ("" without a row or a column).
inline std::vector<std::string> StoredOutPatientAmounts(db::Connection& c, const std::string& idNum) {
    const auto row = ComputationRow(c, idNum, OutPatientAmountColumns());
    std::vector<std::string> v;
    for (const std::string& column : OutPatientAmountColumns()) {
        const auto it = row.find(column);
        v.push_back(it == row.end() ? "" : it->second);
    }
    return v;
}

// What refuses the save of "Part 3 and 4" and of Distribute, as the clerk is told: the endorsed account, or
// another clerk's computation.
inline std::string RefusedSaveMessage(const std::string& idNum, bool endorsed) {
    return endorsed ? "You cannot make any adjustments in this account because its already been endorsed. "
                      "Kindly asked permission from VORA to Adjust the Account."
                    : compute::common::NotOwnComputationMessage(idNum);
}

// A save that is refused distributes nothing and prints nothing: the command is off, and reached all the
// same its save tells the clerk why, no viewer or distribution window opens, and the stored computation stays
// as it was. On an endorsed account (`printsStored`), which takes no adjustment, "Part 3 and 4" tells the
// clerk so and prints the computation as stored, saving nothing.
template <class W>
void ExpectRefusedSaveChangesNothing(ui::ScriptedDesktop& desk, db::Connection& c, W& w, const std::string& idNum,
                                     const std::string& message, bool distribute, bool printsStored = false) {
    const std::vector<std::string> stored = StoredOutPatientAmounts(c, idNum);
    if (!printsStored) EXPECT_FALSE((distribute ? w.cmdDistribute : w.cmdPrint34).Enabled());
    desk.ExpectMsgBox(message, ui::vbOK, "MESSAGE");
    bool printed = false;
    if (printsStored)
        desk.OnModal<print::frmView>("frmView", [&printed, idNum](print::frmView& v) {
            printed = true;
            EXPECT_EQ(rt::Trim(v.IdNum), idNum);
            v.Unload();
        });
    if (distribute)
        w.cmdDistribute_Click();
    else
        w.cmdPrint34_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(printed, printsStored);
    if (!printsStored) EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(StoredOutPatientAmounts(c, idNum), stored);
}

// A save refused under "Part 3 and 4" or Distribute: the clerk's own visit with its account endorsed, or
// another clerk's computation.
struct OutPatientRefusedSaveCase {
    const char* label;
    const char* idNum;
    bool endorsed;
    bool distribute; // Distribute, else "Part 3 and 4"
};

// Both commands over both refusals: `own` the clerk's computation (its account endorsed by the case),
// `anotherClerks` a computation another clerk saved.
inline std::vector<OutPatientRefusedSaveCase> OutPatientRefusedSaveCases(const char* own,
                                                                         const char* anotherClerks) {
    return {{"EndorsedPrint", own, true, false},
            {"EndorsedDistribute", own, true, true},
            {"AnotherClerksPrint", anotherClerks, false, false},
            {"AnotherClerksDistribute", anotherClerks, false, true}};
}

inline std::string
OutPatientRefusedSaveName(const ::testing::TestParamInfo<OutPatientRefusedSaveCase>& info) {
    return info.param.label;
}

// Where the hospital tags and distributes, the case's visit opened by `open` (an endorsed account is told
// at the opening) and the command reached: its save is refused, nothing is printed, distributed or stored;
// `sound` checks the window after each step.
template <class W>
void ExpectOpenedVisitRefusesItsSave(ui::ScriptedDesktop& desk, db::Connection& c,
                                     const OutPatientRefusedSaveCase& rc,
                                     const std::function<W&(const std::string&)>& open,
                                     const std::function<void(const std::string&)>& sound) {
    app::Shared().isAllowSlashing = true;
    app::Shared().isAllowDistributeSlashing = true;
    const std::string message = RefusedSaveMessage(rc.idNum, rc.endorsed);
    if (rc.endorsed) {
        testsupport::Seed(
            c, "UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '" +
                   std::string(rc.idNum) + "'");
        desk.ExpectMsgBox(message, ui::vbOK, "MESSAGE");
    }
    W& w = open(rc.idNum);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    sound("the opening");
    ExpectRefusedSaveChangesNothing(desk, c, w, rc.idNum, message, rc.distribute, rc.endorsed && !rc.distribute);
    sound("the refusal");
    w.SaveCompleted = true;
}

// The amounts as the grid shows them, as the save writes amounts (room and board 0).
inline std::vector<std::string> ShownOutPatientAmounts(const ui::EditGrid& g) {
    std::vector<std::string> v;
    for (int col : {compute::common::kActualHB, compute::common::kMedicare, compute::common::kPatient}) {
        v.push_back("0");
        for (int r = 1; r <= 3; ++r)
            v.push_back(rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, col))));
    }
    return v;
}

// What the viewer was given each time it was shown, and the clerk's charges work table as its preview found
// it.
struct ViewedReports {
    struct Shown {
        int report = 0, reportType = 0;
        std::map<std::string, std::string> properties;
    };
    std::vector<Shown> viewed;
    std::vector<std::string> chargesAtPreview;

    void Catch(ui::ScriptedDesktop& desk, db::Connection& conn, int times = 1) {
        for (int i = 0; i < times; ++i)
            desk.OnModal<print::frmView>("frmView", [this, &conn](print::frmView& v) {
                viewed.push_back({v.WhatReport,
                                  v.ReportType,
                                  {{"IdNum", v.IdNum},
                                   {"UserID", v.UserID},
                                   {"PatientName", v.PatientName},
                                   {"TotalDeduction", v.TotalDeduction},
                                   {"TotalPF", v.TotalPF},
                                   {"HospNum", v.HospNum},
                                   {"RoomID", v.RoomID}}});
                chargesAtPreview = FirstColumnOf(
                    conn, "SELECT RevenueID || ' ' || ItemID || ' ' || (Amount + 0) FROM main.tbMedRepCharges "
                          "WHERE IDNum = '" +
                              v.IdNum + "' AND UserID = 'CLERK' ORDER BY LineNum");
                v.Unload();
            });
    }
};

// A window fixture whose prints are caught: what the viewer was shown each time, and the stored insurer
// drugs share of a visit.
template <class Fixture> class WithViewedReports : public Fixture {
protected:
    ReportsOfTheSourceTree reports_;

    ViewedReports reports;
    std::vector<ViewedReports::Shown>& viewed = reports.viewed;
    std::vector<std::string>& chargesAtPreview = reports.chargesAtPreview;
    void CatchViewer(int times = 1) { reports.Catch(this->desk, *this->conn, times); }
    std::string MedDrug(const std::string& idNum) {
        return this->Scalar("SELECT MedDrug FROM tbMedActual WHERE IDNum = '" + idNum + "'");
    }
};

// The statement of account's and the compensable items' procedures a save may call.
inline const std::vector<std::string>& StatementProcedures() {
    static const std::vector<std::string> names{"Medic_SavePHICSOA", "Medic_SavePHICSOANew",
                                                "Medic_AutoComputeNonCompensable",
                                                "Medic_AutoComputeNonCompensableNew"};
    return names;
}

// Spies on those procedures while it lives; Called() gives each one called with its arguments as texts.
class StatementCalls {
public:
    StatementCalls() {
        for (const std::string& name : StatementProcedures())
            spies_.emplace_back(std::make_unique<testsupport::ProcSpy>(name));
    }
    std::map<std::string, std::vector<std::string>> Called() const {
        std::map<std::string, std::vector<std::string>> called;
        for (std::size_t i = 0; i < spies_.size(); ++i)
            for (const auto& args : spies_[i]->calls) {
                std::vector<std::string> texts;
                for (const auto& a : args)
                    texts.push_back(a.Text());
                called[StatementProcedures()[i]] = texts;
            }
        return called;
    }
    // What a save of `idNum` by CLERK calls: the statement procedure and the items' procedure named ("" for
    // none); the items of QTRV are everyone's, so that procedure takes the claim alone.
    static std::map<std::string, std::vector<std::string>> Expected(const std::string& idNum, const char* statement,
                                                                    const char* items) {
        std::map<std::string, std::vector<std::string>> expected;
        if (*statement) expected[statement] = {idNum, "CLERK"};
        if (*items)
            expected[items] = std::string(items) == "Medic_AutoComputeNonCompensableNew"
                                  ? std::vector<std::string>{idNum}
                                  : std::vector<std::string>{idNum, "CLERK"};
        return expected;
    }

private:
    std::vector<std::unique_ptr<testsupport::ProcSpy>> spies_;
};

// A case of the statement of account and the compensable items by the hospital's tagging.
struct OutPatientStatementCase {
    const char* label;
    bool tags;             // isAllowSlashing
    const char* form;      // SlashingForm
    const char* client;    // ClientName
    bool distributed;      // the insurer's amount was distributed over the items
    const char* statement; // the statement procedure called ("" none)
    const char* items;     // the compensable items' procedure called ("" none)
};

} // namespace computetest
