// "Show patients computed today" on both backends when the workstation's time zone and the server's differ:
// today is the clerk's date, the one the computation's log was written with, whatever day the server's clock
// reads in its session's time zone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/runtime/DateTime.h"

namespace {

// The process's time zone set for one case and put back afterwards (the workstation's clock reads it).
class ProcessTimeZone {
public:
    explicit ProcessTimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) was_ = was, had_ = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ProcessTimeZone() {
        if (had_)
            ::setenv("TZ", was_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string was_;
    bool had_ = false;
};

class ComputedToday : public dbtest::BothBackends {
protected:
    // Twenty-five hours apart: the two dates differ at every hour of the day, so the case never passes by
    // the hour it runs at. The server's database answers in its own zone (as a cluster left at UTC does
    // for workstations east of it).
    static constexpr const char* kWorkstationZone = "Etc/GMT-14"; // UTC+14
    static constexpr const char* kServerZone = "Etc/GMT+11";      // UTC-11

    void SetUp() override {
        dbtest::BothBackends::SetUp();
        if (IsSkipped()) return;
        if (OnServer()) pg_->Admin("ALTER DATABASE " + address_.database + " SET timezone = '" + kServerZone + "'");
        c_ = Open(db::EmbeddedSchema());
        c_->engine().Exec(
            "INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES ('CLERK', 'CRUZ', 'ANA');"
            "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, Sex) VALUES ('H1', 'ONE', 'ANA', 'F'), "
            "('H2', 'TWO', 'BEN', 'M');"
            "INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
            "('100', 'H1', '2024-01-01', '2024-01-03'), ('101', 'H2', '2024-01-01', '2024-01-03');"
            "INSERT INTO main.tbMedActual (IDNum, UserID) VALUES ('100', 'CLERK'), ('101', 'CLERK')");
    }

    std::set<std::string> Listed(const std::string& call) {
        std::set<std::string> ids;
        for (auto rs = c_->Open("Medicare.." + call); !rs.IsEOF(); rs.MoveNext())
            ids.insert(rs.Fields("IDNum").Text());
        return ids;
    }

    ProcessTimeZone zone_{kWorkstationZone};
    std::unique_ptr<db::Connection> c_;
};

TEST_P(ComputedToday, TodayIsTheWorkstationsDateWhateverTheServersZone) {
    auto& e = c_->engine();
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    if (OnServer()) {
        // The set-up does what it says: the server's session sees another day than the workstation.
        const std::string serverDay = e.Query("SELECT CAST(CURRENT_DATE AS text)").Fields(0).Text();
        ASSERT_NE(serverDay, today.ToIso().substr(0, 10));
    }
    // 100 computed now, as the computation window logs its save; 101 last computed yesterday (the
    // workstation's yesterday).
    c_->Execute("Medicare..Medic_SaveComputedLog '100', 'CLERK', 'Computed'");
    e.Exec("INSERT INTO main.tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES ('101', 'CLERK', 'Computed', ?1)",
           {rt::Value(today.AddDays(-1))});

    struct Case {
        const char* call;
        std::set<std::string> ids;
    } cases[] = {
        {"Medic_PatientComputedInOutList '', '1', '0', '1'", {"100"}},
        {"Medic_PatientComputedInOutList '', '1', '0', '0'", {"100", "101"}},
        {"Medic_PatientComputedListInOutByID '100', '1', '0', '1'", {"100"}},
        {"Medic_PatientComputedListInOutByID '101', '1', '0', '1'", {}},
        {"Medic_PatientComputedInOutList 'ONE', '1', '1', '1'", {"100"}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Listed(k.call), k.ids) << k.call;

    // The date the row shows is the workstation's today too.
    auto rs = c_->Open("Medicare..Medic_PatientComputedListInOutByID '100', '1', '0', '1'");
    ASSERT_FALSE(rs.IsEOF());
    char shown[11];
    std::snprintf(shown, sizeof shown, "%02d/%02d/%04d", today.Month(), today.Day(), today.Year());
    EXPECT_EQ(rs.Fields("DateComputed").Text(), shown);
}

INSTANTIATE_TEST_SUITE_P(Backends, ComputedToday, dbtest::Backends(), dbtest::BackendName);

} // namespace
