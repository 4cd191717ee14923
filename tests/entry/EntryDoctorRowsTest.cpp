// The doctors of a saved claim through an opening and a save: every stored fee comes back as stored (zero
// and negative ones too), only sound fees are written back, and a doctor without a date performed has one
// "no date" in every role, shown as an empty cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using Rows = std::vector<std::vector<std::string>>;

using entrytest::kSavedClaim;

class DoctorRows : public EntryFixture {
protected:
    // DocType, fees and the date of the claim's doctors, by DocType.
    Rows Stored() {
        auto rs = conn->Open("Select DocType, ActualPF, MedicarePF, PatientPF, DatePerformed from "
                             "Medicare..tbMedDoctors where IDNum = '24000098' order by DocType");
        Rows rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({rs.Fields("DocType").Text(), rt::PlainNumber(rs.Fields("ActualPF").ToDouble()),
                            rt::PlainNumber(rs.Fields("MedicarePF").ToDouble()),
                            rt::PlainNumber(rs.Fields("PatientPF").ToDouble()),
                            rs.Fields("DatePerformed").IsNull()
                                ? std::string("NULL")
                                : rt::Format(rs.Fields("DatePerformed").ToDate(), "mm/dd/yyyy")});
        return rows;
    }
    std::vector<std::string> Cells(frmEntryACR& w, int row) {
        std::vector<std::string> v;
        for (int c = 3; c <= 7; ++c)
            v.push_back(w.geDoctors.TextMatrix(row, c));
        return v;
    }
};

TEST_F(DoctorRows, StoredFeesAndNoDatesComeBackAndOnlySoundFeesAreSaved) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    // A physician refunded part of the fee, a surgeon and an anesthesiologist without fees, an older
    // save's zero date and a row without any date, and a cardiologist with a negative patient share.
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF, PatientPF, "
         "ServicePerformed, DatePerformed) VALUES "
         "('24000098', 'P', 'D001', 0, 2400, -2400, 'VISIT', '1899-12-30 00:00:00'), "
         "('24000098', 'S', 'D003', 0, 0, 0, 'APPENDECTOMY', '2024-02-11 00:00:00'), "
         "('24000098', 'A', 'D002', -500, 0, -500, 'ANESTHESIA', NULL), "
         "('24000098', 'S2', 'D004', 1000, 0, 1000, 'ASSIST', '1900-01-01 00:00:00'), "
         "('24000098', 'C', 'D005', 1500, 1800, -300, 'ECG', '1899-12-30 00:00:00')");
    frmEntryACR& w = OpenOn(kSavedClaim);
    struct Shown {
        int row;
        std::vector<std::string> cells; // Actual, Medicare, Patient, Services, Date
    } shown[] = {
        {1, {"0.00", "2400.00", "-2400.00", "VISIT", ""}},
        {2, {"0.00", "0.00", "0.00", "APPENDECTOMY", "02/11/2024"}},
        {4, {"-500.00", "0.00", "-500.00", "ANESTHESIA", ""}},
        {6, {"1000.00", "0.00", "1000.00", "ASSIST", ""}},
        {3, {"1500.00", "1800.00", "-300.00", "ECG", ""}},
    };
    for (const auto& s : shown)
        EXPECT_EQ(Cells(w, s.row), s.cells) << "row " << s.row;

    // An insurer's share above the fee, or a fee below zero, is not saved as it stands: the first one is
    // named and nothing is written.
    const Rows before = Stored();
    w.txtDays.Text("4");
    desk.ExpectMsgBox("Medicare of Physician 1: \"2400.00\" is more than its Actual (0.00).", ui::vbOK, "MESSAGE");
    w.cmdSave.UserClick();
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(Stored(), before);

    // Made sound, the fees are stored as shown, the zero ones too, and every "no date" as the empty date.
    w.geDoctors.TextMatrix(1, 3, "2400.00");
    w.geDoctors.TextMatrix(1, 5, "0.00");
    w.geDoctors.TextMatrix(4, 3, "0.00");
    w.geDoctors.TextMatrix(4, 5, "0.00");
    w.geDoctors.TextMatrix(3, 4, "1500.00");
    w.geDoctors.TextMatrix(3, 5, "0.00");
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded());
    EXPECT_EQ(Stored(), (Rows{{"A", "0", "0", "0", "01/01/1900"},
                              {"C", "1500", "1500", "0", "01/01/1900"},
                              {"P", "2400", "2400", "0", "01/01/1900"},
                              {"S", "0", "0", "0", "02/11/2024"},
                              {"S2", "1000", "0", "1000", "01/01/1900"}}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DoctorRows, AnEmptiedDateIsSavedAsNoDateInEveryRole) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocType, DocCode, ActualPF, MedicarePF, PatientPF, "
         "ServicePerformed, DatePerformed) VALUES "
         "('24000098', 'P', 'D001', 100, 100, 0, 'VISIT', '2024-02-10 00:00:00'), "
         "('24000098', 'S', 'D003', 100, 100, 0, 'APPENDECTOMY', '2024-02-11 00:00:00'), "
         "('24000098', 'A', 'D002', 100, 100, 0, 'ANESTHESIA', '2024-02-11 00:00:00')");
    frmEntryACR& w = OpenOn(kSavedClaim);
    // New rows without a date, and the stored rows' dates emptied by the clerk.
    w.geDoctors.TextMatrix(5, 1, "D004");
    w.geDoctors.TextMatrix(6, 1, "D005");
    w.geDoctors.TextMatrix(8, 1, "D001");
    for (int row : {1, 2, 4})
        w.geDoctors.TextMatrix(row, 7, "");
    w.txtDays.Text("4");
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded());
    for (const auto& row : Stored())
        EXPECT_EQ(row[4], "01/01/1900") << row[0];
    EXPECT_EQ(Stored().size(), 6u);

    frmEntryACR& again = OpenOn(kSavedClaim);
    for (int row : {1, 2, 4, 5, 6, 8})
        EXPECT_EQ(again.geDoctors.TextMatrix(row, 7), "") << "row " << row;
}

} // namespace
