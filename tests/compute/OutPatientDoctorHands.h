#pragma once
// The clerk's hands on the doctors' frame of the out-patient windows (the older schedule's and the New
// rules'), for the tests of either: a visit's doctors seeded as the case has them, the grid's columns, the RVS
// labels, the role menu, and the check after every gesture (the computation grid and the model, the doctors'
// fee rules, every doctor's share within the doctor's fee, every message the one expected).
//
//   class MyTest : public OutPatientDoctorHands<OlderOutPatientFixture> {};
//   DoctorsOf("08000351B", {{"D003", "S", 2500, 0}});
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowHands.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"

namespace computetest {

// A doctor of a case: code, role, actual fee and share on file.
struct VisitDoctor {
    const char* code;
    const char* role;
    double actual;
    double share;
};

template <class Fixture> class OutPatientDoctorHands : public Fixture {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure()) return;
        // Every demo doctor's accreditation runs well beyond today: no reminder unless a case asks.
        this->Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }

    // The visit's doctors replaced by the case's.
    void DoctorsOf(const std::string& idNum, const std::vector<VisitDoctor>& doctors) {
        std::string sql = "DELETE FROM tbMedDoctors WHERE IDNum = '" + idNum + "';";
        for (const VisitDoctor& d : doctors)
            sql += "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('" + idNum +
                   "', '" + d.code + "', '" + d.role + "', " + rt::PlainNumber(d.actual) + ", " +
                   rt::PlainNumber(d.share) + ");";
        this->Seed(sql);
    }

    ui::EditGrid& g() { return this->Window().geDoctor; }
    Texts DoctorCells(int c) { return DoctorColumn(this->Window(), c); }
    Texts Shares() { return DoctorCells(compute::common::colPhilHealth); }
    Texts Roles() { return DoctorCells(compute::common::colSpec); }
    Texts Labels() { return RvsLabels(this->Window()); }

    void ExpectDoctorsSound(const std::string& after) {
        this->ExpectSound(after);
        ExpectDoctorSharesSound(this->Window(), after);
        EXPECT_TRUE(this->desk.Done()) << after << ": " << this->desk.Pending();
    }
    // The clerk closes the window, asked first.
    void Closed() {
        this->CloseAsked();
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    }
    void GiveRole(int row, const std::string& item) { GiveRoleByMenu(this->desk, this->Window(), row, item); }
};

} // namespace computetest
