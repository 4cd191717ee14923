// The engine keeps only the registry of its routines: a program that has not registered them finds none, and
// says so by name, rather than running a statement half-way. This program's main leaves them unregistered
// (each test runs in a process of its own, so each starts so).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/Procedures.h"

namespace {

std::shared_ptr<db::Connection> UnregisteredDemo() {
    return db::Connection::OpenInMemoryCopy(MEDICARE_DEMO_TEMPLATE);
}

struct Call {
    const char* statement;
    const char* message; // the whole message, or a part of it that names the routine
};

const Call kCalls[] = {
    // A procedure, with and without its database, as the windows send them.
    {"Medicare..Medic_ValidateHospitalInfo", "Could not find stored procedure 'Medic_ValidateHospitalInfo'."},
    {"Medic_ValidateHospitalInfo", "Could not find stored procedure 'Medic_ValidateHospitalInfo'."},
    // A list's procedure, read a page at a time in the program.
    {"Medic_PatientComputedInOutList '', '1', '0', '0'",
     "Could not find stored procedure 'Medic_PatientComputedInOutList'."},
    // A scalar function a statement calls by name.
    {"Select Medicare.dbo.fn_GetDrName('X') as Name", "fn_GetDrName"},
};

TEST(Registration, ARoutineCalledBeforeRegistrationIsNotFound) {
    EXPECT_EQ(db::FindProcedure("Medic_ValidateHospitalInfo"), nullptr);
    EXPECT_EQ(db::FindQueryProcedure("Medic_PatientComputedInOutList"), nullptr);
    auto c = UnregisteredDemo();
    for (const auto& call : kCalls) {
        SCOPED_TRACE(call.statement);
        try {
            c->Execute(call.statement);
            ADD_FAILURE() << "ran without its routine";
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find(call.message), std::string::npos) << e.what();
        }
    }
    // The cursor the lists read through meets the same refusal.
    EXPECT_THROW(c->OpenCursor("Medic_PatientComputedInOutList '', '1', '0', '0'"), db::Error);
}

TEST(Registration, OnceRegisteredTheSameCallsRun) {
    db::RegisterAllProcedures();
    EXPECT_NE(db::FindProcedure("Medic_ValidateHospitalInfo"), nullptr);
    EXPECT_NE(db::FindQueryProcedure("Medic_PatientComputedInOutList"), nullptr);
    // Scalar functions reach the engines opened after their registration.
    auto c = UnregisteredDemo();
    for (const auto& call : kCalls) {
        SCOPED_TRACE(call.statement);
        EXPECT_NO_THROW(c->Execute(call.statement));
    }
    EXPECT_EQ(c->Execute("Medicare..Medic_ValidateHospitalInfo").RecordCount(), 1);
}

} // namespace
