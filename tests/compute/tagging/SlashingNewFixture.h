#pragma once
// The item tagging window ("Slashing of Items") on a small in-patient bill, with an opener that records
// what the window hands back.
//
// The bill of admission 24990901 (worked out by hand in the cases):
//   row  code   revenue  qty  amount    location  ref  position
//   1    PH001  PH       10   1,500.00  20        R1   2 drugs (pharmacy)
//   2    PH002  PH        2     250.00  10        R2   2 drugs (ward stock)
//   3    LB001  LB        1     800.00  10        R3   3 laboratory
//   4    RM301  RA        3   3,000.00  10        R4   1 room and board
//   5    OR1    OR        1   2,000.00  10        R5   4 operating room
// Total 7,550.00; drugs 1,750.00; others 800.00.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Shared.h"
#include "compute/tagging/TaggingCaller.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Money.h"
#include "support/WindowFixture.h"

namespace taggingtest {

inline constexpr const char* kAdmission = "24990901";

// What the tagging window hands back to its opener, in order.
class RecordingCaller : public compute::tagging::TaggingCaller {
public:
    void RefuseSave() override { calls.push_back("RefuseSave"); }
    void ViewedOnly() override { calls.push_back("ViewedOnly"); }
    void PostPositionTotal(const std::string& position, rt::Money insurerAmount) override {
        calls.push_back("Post " + position);
        posted.emplace_back(position, insurerAmount);
    }
    void TaggingEnded() override { calls.push_back("TaggingEnded"); }

    std::vector<std::string> calls;
    std::vector<std::pair<std::string, rt::Money>> posted;
};

class SlashingNewFixture : public testsupport::WindowFixture<compute::tagging::frmSlashingNew> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        app::Shared().UserValidated = true; // as sign-in leaves it
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName) VALUES ('099901', 'REYES', 'ANA');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate) VALUES ('24990901', '099901', "
             "'2024-03-01 08:00:00.000');"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
             "LocationID) VALUES "
             "('24990901', 'PH', 'PH001', 1500, 10, 'R1', '20'), ('24990901', 'PH', 'PH002', 250, 2, 'R2', "
             "'10'),"
             "('24990901', 'LB', 'LB001', 800, 1, 'R3', '10'), ('24990901', 'RA', 'RM301', 3000, 3, 'R4', "
             "'10'),"
             "('24990901', 'OR', 'OR1', 2000, 1, 'R5', '10');");
    }

    // The window as a billing computation window opens it (properties, opener), loaded.
    compute::tagging::frmSlashingNew& Open(const std::string& department = "BILLING", bool refreshed = false,
                                           const std::string& idNum = kAdmission) {
        auto& w = Window();
        w.IdNum = idNum;
        w.PatientType = "INPATIENT";
        w.CaseType = "O";
        w.MedType = "1";
        w.Department = department;
        w.Refreshed = refreshed;
        w.NewCircularPatient = true;
        w.Caller = department == "PHARMA" ? nullptr : &caller;
        w.Load();
        return w;
    }

    // The grid row of an item code (0 when not listed).
    int RowOf(const std::string& code) {
        auto& g = Window().grdCompensable;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == code) return r;
        return 0;
    }

    // Double-clicks the line of the item code.
    void Toggle(const std::string& code) {
        auto& g = Window().grdCompensable;
        const int r = RowOf(code);
        ASSERT_GT(r, 0) << code;
        g.UserDblClickCell(r, 2);
    }

    // The working rows of the admission: "code:isCompensable:QtyAllowed:AmountAllowed" by code.
    std::string WorkingRows(const std::string& idNum = kAdmission) {
        auto rs =
            conn->engine().Query("SELECT Code, ifnull(isCompensable, ''), ifnull(QtyAllowed, ''), "
                                 "ifnull(AmountAllowed, '') FROM Medic_DumpCompensable WHERE IDNum = ?1 "
                                 "ORDER BY Code, UserID",
                                 {idNum});
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out += (out.empty() ? "" : " ") + rs.Fields(0).Text() + ":" + rs.Fields(1).Text() + ":" +
                   rs.Fields(2).Text() + ":" + rs.Fields(3).Text();
        return out;
    }

    RecordingCaller caller;
};

} // namespace taggingtest
