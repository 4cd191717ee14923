// What a doctor was paid on a claim stays his when the clerk moves him to another row of the doctors
// grid: the doctor taking his old row does not inherit it, and a paid doctor cannot be dropped from the
// claim without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using Rows = std::vector<std::vector<std::string>>;

using entrytest::kSavedClaim;

class DoctorPayments : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
        // Physician 1 and 3 paid (the claim object's and the slot writer's rows), a paid cardiologist.
        Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF, PatientPF, "
             "ServicePerformed, OrNumber, Payment, FirstCase) VALUES "
             "('24000098', 'P', 'D001', 1000, 1000, 0, 'VISIT', 'OR-777', 1000, 1000), "
             "('24000098', 'P3', 'D002', 500, 500, 0, 'VISIT', 'OR-333', 500, NULL), "
             "('24000098', 'C', 'D005', 800, 800, 0, 'ECG', 'OR-555', 800, NULL)");
    }
    // DocType, DocCode, O.R. number and payment of every doctor of the claim.
    Rows Stored() {
        auto rs = conn->Open("Select DocType, DocCode, OrNumber, Payment, FirstCase from Medicare..tbMedDoctors "
                             "where IDNum = '24000098' order by DocType");
        Rows rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({rs.Fields("DocType").Text(), rs.Fields("DocCode").Text(),
                            rs.Fields("OrNumber").Text(), rs.Fields("Payment").Text(),
                            rs.Fields("FirstCase").Text()});
        return rows;
    }
    // Puts a doctor (code, services, fees) on a row of the grid, or empties it.
    static void Put(frmEntryACR& w, int row, const std::string& code) {
        w.geDoctors.TextMatrix(row, 1, code);
        for (int c = 3; c <= 6; ++c)
            w.geDoctors.TextMatrix(row, c, code.empty() ? "" : c == 6 ? "VISIT" : c == 5 ? "0.00" : "100.00");
        if (code.empty()) w.geDoctors.TextMatrix(row, 2, "");
    }
};

TEST_F(DoctorPayments, APaymentFollowsItsDoctorToAnotherRow) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> rows; // grid row, doctor code ("" empties it)
        Rows stored;
    } cases[] = {
        {"Physician 1 becomes Physician 2, a new doctor in his row",
         {{5, "D001"}, {1, "D003"}},
         {{"C", "D005", "OR-555", "800", ""},
          {"P", "D003", "", "", ""},
          {"P2", "D001", "OR-777", "1000", "1000"},
          {"P3", "D002", "OR-333", "500", ""}}},
        {"Physician 3 becomes Physician 4, a new doctor in his row",
         {{13, "D002"}, {9, "D004"}},
         {{"C", "D005", "OR-555", "800", ""},
          {"P", "D001", "OR-777", "1000", "1000"},
          {"P3", "D004", "", "", ""},
          {"P4", "D002", "OR-333", "500", ""}}},
        {"Physician 1 and 3 change rows",
         {{1, "D002"}, {9, "D001"}},
         {{"C", "D005", "OR-555", "800", ""},
          {"P", "D002", "OR-333", "500", ""},
          {"P3", "D001", "OR-777", "1000", "1000"}}},
        {"the cardiologist becomes the second one, a new doctor in his row",
         {{7, "D005"}, {3, "D003"}},
         {{"C", "D003", "", "", ""},
          {"C2", "D005", "OR-555", "800", ""},
          {"P", "D001", "OR-777", "1000", "1000"},
          {"P3", "D002", "OR-333", "500", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098' AND DocType NOT IN ('P', 'P3', 'C')");
        Seed("UPDATE tbMedDoctors SET DocCode = 'D001', OrNumber = 'OR-777', Payment = 1000, FirstCase = 1000 "
             "WHERE IDNum = '24000098' AND DocType = 'P'");
        Seed("UPDATE tbMedDoctors SET DocCode = 'D002', OrNumber = 'OR-333', Payment = 500, FirstCase = NULL "
             "WHERE IDNum = '24000098' AND DocType = 'P3'");
        Seed("UPDATE tbMedDoctors SET DocCode = 'D005', OrNumber = 'OR-555', Payment = 800, FirstCase = NULL "
             "WHERE IDNum = '24000098' AND DocType = 'C'");
        frmEntryACR& w = OpenOn(kSavedClaim);
        for (const auto& [row, code] : c.rows)
            Put(w, row, code);
        w.txtDays.Text("4");
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_FALSE(w.IsLoaded()) << desk.Pending();
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(DoctorPayments, APaidDoctorLeftOffTheClaimStopsTheSave) {
    const Rows before = Stored();
    frmEntryACR& w = OpenOn(kSavedClaim);
    Put(w, 9, "");
    w.txtDays.Text("4");
    desk.ExpectMsgBox("ERROR : Dr. D002 has a payment recorded on this claim (O.R. No. OR-333). Keep the doctor "
                      "on the claim, or remove the payment first.",
                      ui::vbOK);
    w.cmdSave.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Stored(), before);
}

} // namespace
