// A doctor who serves one admission in two roles: the entry window starts a new claim with each role's
// fee as the computation saved it, and the save (and so the printed form) keeps them apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryFixture.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

// The demo admission with a computation and no claim yet.
constexpr const char* kNew = "24000152";

class EntryDoctorFeesByRole : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        // As the computation's save leaves them: D004 the attending physician and also the surgeon.
        Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '24000152'");
        Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, UserID) VALUES "
             "('24000152', 'D004', 'P', 2500, 1000, 'CLERK'), ('24000152', 'D004', 'S', 9000, 3600, 'CLERK')");
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, UserID) VALUES "
             "('24000152', 'D004', 'P', 2500, 1000, 1500, 'CLERK'), "
             "('24000152', 'D004', 'S', 9000, 3600, 5400, 'CLERK')");
    }
    std::vector<std::string> Fees(frmEntryACR& w, int row) {
        return {w.geDoctors.TextMatrix(row, 1), w.geDoctors.TextMatrix(row, 3), w.geDoctors.TextMatrix(row, 4)};
    }
};

TEST_F(EntryDoctorFeesByRole, EachRoleShowsItsOwnFee) {
    frmEntryACR& w = OpenOn(kNew);
    EXPECT_EQ(Fees(w, 1), (std::vector<std::string>{"D004", "2500.00", "1000.00"})) << "physician 1";
    EXPECT_EQ(Fees(w, 2), (std::vector<std::string>{"D004", "9000.00", "3600.00"})) << "surgeon 1";
}

}  // namespace
