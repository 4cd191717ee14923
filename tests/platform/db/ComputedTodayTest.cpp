// The server's clock on both backends when the workstation's time zone and the server's differ: a
// workstation's session reads the workstation's local time, so "today" is the clerk's date in every list and
// log, whatever zone the server was left in ("Show patients computed today", the nearly-elapsed claims, the
// returned claims' days, the audit rows), and the timestamps stored do not move with the zone.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <cstdlib>
#include <ctime>
#include <cmath>
#include <set>
#include <string>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/SqlDialect.h"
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

// A workstation and a server whose dates differ at every hour, with the schema laid down and a clerk.
class ZonesApart : public dbtest::BothBackends {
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
            "INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES ('CLERK', 'CRUZ', 'ANA')");
    }

    // The server's own day (the zone it was left in), not the session's.
    std::string ServersOwnDay() {
        return c_->engine()
            .Query("SELECT CAST(CAST(clock_timestamp() AT TIME ZONE (SELECT reset_val FROM pg_settings WHERE name = "
                   "'TimeZone') AS date) AS text)")
            .Fields(0)
            .Text();
    }

    ProcessTimeZone zone_{kWorkstationZone};
    std::unique_ptr<db::Connection> c_;
};

class ComputedToday : public ZonesApart {
protected:
    void SetUp() override {
        ZonesApart::SetUp();
        if (IsSkipped()) return;
        c_->engine().Exec(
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
};

TEST_P(ComputedToday, TodayIsTheWorkstationsDateWhateverTheServersZone) {
    auto& e = c_->engine();
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    if (OnServer()) {
        // The set-up does what it says: the server's session sees another day than the workstation.
        ASSERT_NE(ServersOwnDay(), today.ToIso().substr(0, 10));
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

// Minutes between two clock readings, either way.
double MinutesApart(const rt::DateTime& a, const rt::DateTime& b) {
    return std::fabs(static_cast<double>(a.Milliseconds() - b.Milliseconds())) / 60000.0;
}

std::string IsoDay(const rt::DateTime& d) {
    return d.ToIso().substr(0, 10);
}

// The workstation's offset from UTC now, in seconds east.
long LocalOffsetSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
}

using WorkstationClock = ZonesApart;

// Every way a statement reads the clock gives the workstation's local time, on the server as on a folder.
TEST_P(WorkstationClock, EveryClockReadsTheWorkstationsLocalTime) {
    auto& e = c_->engine();
    const auto& d = e.dialect();
    const rt::DateTime now = rt::DateTime::Now();
    if (OnServer()) ASSERT_NE(ServersOwnDay(), IsoDay(now));
    const struct {
        std::string what, sql;
    } times[] = {{"Now", d.Now()}, {"LocalNow", d.LocalNow()}, {"LocalNowMillis", d.LocalNowMillis()}};
    for (const auto& k : times)
        EXPECT_LT(MinutesApart(e.Query("SELECT " + k.sql + " AS t").Fields(0).ToDate(), now), 2.0) << k.what;
    EXPECT_EQ(IsoDay(e.Query("SELECT " + d.LocalToday() + " AS t").Fields(0).ToDate()), IsoDay(now));
    EXPECT_EQ(IsoDay(e.Query("SELECT " + d.DaysBeforeToday(3) + " AS t").Fields(0).ToDate()), IsoDay(now.AddDays(-3)));
    // The program's own statements' getdate() (the windows' "server date").
    EXPECT_LT(MinutesApart(c_->Open("Select getdate() as ServerDate").Fields("ServerDate").ToDate(), now), 2.0);
}

// Whatever way the workstation's zone is given (a name the server knows, a half-hour or three-quarter
// offset, a zone file's path, a POSIX rule, a name the server does not know), the session runs at the
// workstation's offset.
TEST_P(WorkstationClock, SessionTakesTheWorkstationsZoneHoweverItIsGiven) {
    const char* zones[] = {"Asia/Manila", "Asia/Kolkata", "Asia/Kathmandu", "/usr/share/zoneinfo/Asia/Kolkata",
                           "XST-5:30", "PHT-8", "Nowhere/Atlantis", "UTC"};
    for (const char* zone : zones) {
        ProcessTimeZone here(zone);
        auto c = Open(db::EmbeddedSchema());
        const rt::DateTime now = rt::DateTime::Now();
        EXPECT_LT(MinutesApart(c->Open("Select getdate() as ServerDate").Fields("ServerDate").ToDate(), now), 2.0)
            << zone;
        if (OnServer()) {
            EXPECT_EQ(static_cast<long>(
                          std::lround(c->engine().Query("SELECT EXTRACT(TIMEZONE FROM now())").Fields(0).ToDouble())),
                      LocalOffsetSeconds())
                << zone;
            EXPECT_EQ(c->engine().Query("SELECT CAST(CURRENT_DATE AS text)").Fields(0).Text(), IsoDay(now)) << zone;
        }
    }
}

// A timestamp stored by a workstation in one zone reads the same from a workstation in another: the session's
// zone moves the clock, never the stored values.
TEST_P(WorkstationClock, StoredTimestampsDoNotMoveWithTheZone) {
    auto& e = c_->engine();
    e.Exec("INSERT INTO main.tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES ('A', 'CLERK', 'x', ?1)",
           {rt::Value(rt::DateTime::FromParts(2024, 3, 10, 23, 30, 15, 250))});
    e.Exec("INSERT INTO main.tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES ('B', 'CLERK', 'x', "
           "'2024-03-10 23:30:15.250')");
    c_.reset();
    for (const char* zone : {"Asia/Kathmandu", "Etc/GMT+11", "XST-5:30"}) {
        ProcessTimeZone here(zone);
        auto c = Open(db::EmbeddedSchema());
        for (auto rs = c->engine().Query("SELECT IDNum, TransDate, " + c->engine().dialect().DayText("TransDate") +
                                         " AS Day FROM main.tbMedComputedLog ORDER BY IDNum");
             !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_EQ(rs.Fields("TransDate").ToDate().ToIso(), "2024-03-10 23:30:15.250") << zone;
            EXPECT_EQ(IsoDay(rs.Fields("Day").ToDate()), "2024-03-10") << zone;
        }
    }
}

// The readers of the server's clock count days from the workstation's today: the nearly-elapsed claims (from
// the 45th to the 60th day after the discharge), the returned claims' days since the return, and the purge's
// audit row.
TEST_P(WorkstationClock, ListsAndLogsCountFromTheWorkstationsToday) {
    auto& e = c_->engine();
    const rt::DateTime today = rt::DateTime::Now().DatePart();
    if (OnServer()) ASSERT_NE(ServersOwnDay(), IsoDay(today));
    const struct {
        const char* id;
        int daysAgo;
    } discharged[] = {{"D44", 44}, {"D45", 45}, {"D60", 60}, {"D61", 61}};
    for (const auto& k : discharged)
        e.Exec("INSERT INTO main.tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate, DcrDate, PaymentDenied) "
               "VALUES (?1, 'H1', 'ONE', 'ANA', ?2, ?3, 0)",
               {rt::Value(std::string(k.id)), rt::Value(today.AddDays(-k.daysAgo - 3)),
                rt::Value(today.AddDays(-k.daysAgo))});
    std::map<std::string, std::string> listed;
    for (auto rs = c_->Open("Medicare..Medic_CheckNearlyElapsedClaims '0'"); !rs.IsEOF(); rs.MoveNext())
        listed[rs.Fields("Adm. #").Text()] = rs.Fields("Days").Text();
    EXPECT_EQ(listed, (std::map<std::string, std::string>{{"D45", "45"}, {"D60", "60"}}));
    EXPECT_FALSE(c_->Open("Medicare..Medic_CheckNearlyElapsedClaims").IsEOF());

    // Returned to the hospital yesterday (the workstation's): one day since.
    e.Exec("INSERT INTO main.tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate, DcrDate, istagrth, RTHDate, "
           "PaymentDenied) VALUES ('R1', 'H1', 'ONE', 'ANA', ?1, ?1, 1, ?2, 0)",
           {rt::Value(today.AddDays(-10)), rt::Value(today.AddDays(-1))});
    auto rth = c_->Open("Medicare..Medic_CheckRTHClaims");
    ASSERT_FALSE(rth.IsEOF());
    EXPECT_EQ(rth.Fields("IDNum").Text(), "R1");
    EXPECT_EQ(rth.Fields("Days").Text(), "1");

    // A purge's audit row is stamped with the workstation's date and time.
    e.Exec("UPDATE main.tbMedPatient SET ForPurging = '1' WHERE IDNum = 'D61'");
    const rt::DateTime before = rt::DateTime::Now();
    ASSERT_EQ(c_->Open("Medicare..Medic_PurgeMarkedPermanently 'D61', 'CLERK'").Fields("Purged").Text(), "1");
    auto log = e.Query("SELECT loginperiod FROM main.tbMedLogs WHERE idnum = 'D61'");
    ASSERT_FALSE(log.IsEOF());
    EXPECT_LT(MinutesApart(log.Fields(0).ToDate(), before), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkstationClock, dbtest::Backends(), dbtest::BackendName);

} // namespace
