// The procedures' one source on a database server: every registered procedure is called on the server and on
// the embedded engine with the same arguments, on the program's schema; a call the embedded engine answers
// and the server refuses is a procedure that does not yet run there. The dialect's spellings and the scalar
// functions give the embedded engine's answers on the server. Skipped, saying why, when the tests' server
// cannot start.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/db/SqlDialectCases.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlDialect.h"
#include "procs/ProcSupport.h"
#include "support/PgCluster.h"

namespace {

using rt::Value;

class RoutinesOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        pg = testsupport::PgCluster::Shared();
        if (!pg) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        server = std::make_unique<db::Engine>(pg->FreshDatabase(), db::EmbeddedSchema(), db::Engine::ServerRole::Owner);
        embedded = std::make_unique<db::Engine>(std::filesystem::path());
    }
    testsupport::PgCluster* pg = nullptr;
    std::unique_ptr<db::Engine> server, embedded;
};

// The spellings the server does not answer yet (none now; one added here says why).
const std::set<std::string> kSpellingsNotYetOnServer = {};

TEST_F(RoutinesOnServer, TheDialectsSpellingsGiveTheEmbeddedEnginesAnswers) {
    ASSERT_EQ(server->dialect().kind(), db::SqlDialect::Kind::PostgreSql);
    for (const auto& k : dialectcases::Cases()) {
        const std::string sql = k.query(server->dialect());
        std::string failure;
        try {
            auto rs = server->Query(sql);
            const Value got = rs.IsEOF() ? Value() : rs.Fields(0);
            if (rs.IsEOF() || !dialectcases::Same(got, k.expected))
                failure = "got " + (got.IsNull() ? std::string("null") : got.Text());
        } catch (const std::exception& x) {
            failure = x.what();
        }
        if (kSpellingsNotYetOnServer.count(k.name))
            EXPECT_FALSE(failure.empty()) << k.name << " now holds on the server: take it off the list";
        else
            EXPECT_TRUE(failure.empty()) << k.name << ": " << failure << "\n" << sql;
    }
}

TEST_F(RoutinesOnServer, TheScalarFunctionsAnswerAsOnTheEmbeddedEngine) {
    for (auto* e : {embedded.get(), server.get()}) {
        e->Exec("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
                "('000101', 'O''BRIEN', 'JOHN', 'CRUZ')");
        e->Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES "
                "('24000123', '000101', ?1, 'W-201')",
                {Value(rt::DateTime::FromParts(2024, 3, 5))});
        e->Exec(
            "INSERT INTO main.tbMedPayment (IdNum, PaymentOrder, ORNumber) VALUES ('24000123', 2, 'OR-2'), "
            "('24000123', 1, 'OR-1')");
        e->Exec(
            "INSERT INTO main.tbMedSOADiscount (IDNum, LineType, Amount) VALUES ('24000123', '1', 100.5)");
        // Ten diagnoses and one without a text: joined in their order, the tenth last, the empty one left out.
        for (int k = 1; k <= 11; ++k)
            e->Exec("INSERT INTO main.tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('24000123', ?1, ?2)",
                    {Value(std::to_string(k)), Value(k == 2 ? std::string() : "DX" + std::to_string(k))});
    }
    struct Case {
        const char* sql;
        std::vector<Value> args;
        Value expected;
    };
    const auto d = [](int y, int m, int day) { return Value(rt::DateTime::FromParts(y, m, day)); };
    const std::vector<Case> cases = {
        {"SELECT Fn_GetAge(?1, ?2)", {d(1990, 3, 6), d(2024, 3, 5)}, Value("33")},
        {"SELECT Fn_GetAge(?1, ?2)", {d(1990, 3, 5), d(2024, 3, 5)}, Value("34")},
        {"SELECT Fn_GetAge(?1, ?2)", {d(2025, 1, 1), d(2024, 3, 5)}, Value("0")},
        {"SELECT funcGetFullName(?1)", {Value("24000123")}, Value("O'BRIEN, JOHN CRUZ")},
        {"SELECT funcGetFullName(?1)", {Value("NONE")}, Value("")},
        {"SELECT Fn_GetRoomClass(?1)", {Value("24000123")}, Value("W-201")},
        {"SELECT fn_GetPackage(?1)", {Value("P9")}, Value()},
        {"SELECT fn_isPxACRIncCirc20240001(?1)", {Value("24000123")}, Value(std::int64_t{1})},
        {"SELECT fn_DiscountAmount(?1, ?2)", {Value("24000123"), Value("1")}, Value(100.5)},
        {"SELECT fn_GetDrName(?1)", {Value("NONE")}, Value()},
        {"SELECT fn_GetEmployeeName(?1)", {Value("NONE")}, Value()},
        {"SELECT fn_GetORnumberCoalesce(?1)", {Value("24000123")}, Value("OR-1, OR-2")},
        {"SELECT funcGetAdmDiagnosis(?1)", {Value("24000123")}, Value()},
        {"SELECT fn_ClaimDiagnoses(?1)", {Value("24000123")},
         Value("DX1; DX3; DX4; DX5; DX6; DX7; DX8; DX9; DX10; DX11")},
        {"SELECT fn_ClaimDiagnoses(?1)", {Value("NONE")}, Value("")},
    };
    for (const auto& k : cases)
        for (auto* e : {embedded.get(), server.get()}) {
            const char* where = e == server.get() ? "server" : "embedded";
            try {
                auto rs = e->Query(k.sql, k.args);
                ASSERT_FALSE(rs.IsEOF()) << k.sql;
                Value got = rs.Fields(0);
                if (auto b = got.AsBoolean()) got = Value(std::int64_t{*b ? 1 : 0});
                EXPECT_TRUE(dialectcases::Same(got, k.expected))
                    << where << ": " << k.sql << " gave "
                    << (got.IsNull() ? std::string("null") : got.Text());
            } catch (const std::exception& x) {
                ADD_FAILURE() << where << ": " << k.sql << ": " << x.what();
            }
        }
}

// A function's text argument is compared with the tables' codes through their indexes: it is the schema's
// text type, as the codes are. A database laid down when the arguments were text is given the new functions in
// place of the old ones (a call whose value has no type of its own would otherwise take the old one), and a
// call by a text value, a code, a literal or an untyped value answers.
TEST_F(RoutinesOnServer, TheFunctionsTakeCodesAsTheTablesKeepThem) {
    const auto address = pg->FreshDatabase();
    {
        db::Engine first(address, db::EmbeddedSchema(), db::Engine::ServerRole::Owner);
        first.Exec("DROP FUNCTION medicare.fn_isPxACRIncCirc20240001(bpchar)");
        first.Exec("CREATE FUNCTION medicare.fn_isPxACRIncCirc20240001(text) RETURNS smallint LANGUAGE sql AS "
                   "'SELECT CAST(7 AS smallint)'");
    }
    // The owner's upgrade makes them again.
    db::Engine e(address, db::EmbeddedSchema(), db::Engine::ServerRole::Owner);
    auto kinds = e.Query("SELECT pg_get_function_identity_arguments(p.oid) FROM pg_catalog.pg_proc p JOIN "
                         "pg_catalog.pg_namespace s ON s.oid = p.pronamespace WHERE s.nspname = 'medicare' AND "
                         "p.proname = 'fn_ispxacrinccirc20240001'");
    ASSERT_EQ(kinds.RecordCount(), 1) << "the earlier function is gone";
    EXPECT_EQ(kinds.Fields(0), Value("character")) << "bpchar";
    e.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('24000123', '000101', ?1)",
           {Value(rt::DateTime::FromParts(2024, 3, 5))});
    e.Exec("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate) VALUES ('23000123', '000101', ?1)",
           {Value(rt::DateTime::FromParts(2023, 3, 5))});
    struct Case {
        const char* sql;
        std::vector<Value> args;
        bool expected; // the admission falls under the current schedule
    };
    const Case cases[] = {
        {"SELECT fn_isPxACRIncCirc20240001(?1)", {Value("24000123")}, true},
        {"SELECT fn_isPxACRIncCirc20240001(?1)", {Value("23000123 ")}, false}, // trailing blanks are no part of it
        {"SELECT fn_isPxACRIncCirc20240001('23000123')", {}, false},
        {"SELECT fn_isPxACRIncCirc20240001(CAST(?1 AS TEXT))", {Value("23000123")}, false},
        {"SELECT fn_isPxACRIncCirc20240001(IDNum) FROM patient_data.tbPatient WHERE AdmDate < '2024-01-01'", {}, false},
    };
    for (const auto& k : cases) {
        auto rs = e.Query(k.sql, k.args);
        ASSERT_FALSE(rs.IsEOF()) << k.sql;
        EXPECT_EQ(rs.Fields(0).ToLong() != 0, k.expected) << k.sql;
    }
    // The windows' statements call it too.
    EXPECT_EQ(e.RunStatement("Select Medicare.dbo.fn_isPxACRIncCirc20240001('23000123') AS X").Fields(0).ToLong(), 0);
}

// The item look-ups spliced into the procedures' statements name their own tables apart from the statement's:
// a code of an outer table L (the tagging lines' CTE) is the outer one's on both engines.
TEST_F(RoutinesOnServer, TheItemLookUpsReadTheOuterTablesCode) {
    for (auto* e : {embedded.get(), server.get()}) {
        const char* where = e == server.get() ? "server" : "embedded";
        try {
            auto rs = e->Query("SELECT " + db::procsupport::ItemDescriptionSql("L.Code") + ", CASE WHEN " +
                               db::procsupport::NonMedicareItemSql("L.Code") +
                               " THEN 1 ELSE 0 END FROM (SELECT 'NO-SUCH-ITEM' AS Code) L");
            ASSERT_FALSE(rs.IsEOF()) << where;
            EXPECT_EQ(rs.Fields(0), Value("NO-SUCH-ITEM")) << where;
            EXPECT_EQ(rs.Fields(1).ToLong(), 0) << where;
        } catch (const std::exception& x) {
            ADD_FAILURE() << where << ": " << x.what();
        }
    }
}

// One call of a procedure as a window sends it; "" when it ran, else the failure's message.
std::string Call(db::Engine& e, const std::string& name, std::size_t count, const char* value) {
    std::string sql = "EXEC " + name;
    for (std::size_t i = 0; i < count; ++i)
        sql += std::string(i ? ", '" : " '") + value + "'";
    try {
        e.RunStatement(sql);
        return "";
    } catch (const std::exception& x) {
        return std::string(x.what()).substr(0, 240);
    }
}

// The procedures that do not run on the server yet, each with what stops it (none now; one added here says
// why). The test fails for any other procedure the server refuses, and for one of these that now runs (so
// the list stays true).
const std::map<std::string, std::string>& NotYetOnServer() {
    static const std::map<std::string, std::string> list = {};
    return list;
}

// The claims whose filing period is nearly over: discharged 45 to 60 calendar days ago, whatever the hour,
// neither transmitted nor denied, the latest days first; the same on both engines, read by a range of
// discharge dates rather than a day count of every claim.
TEST_F(RoutinesOnServer, TheNearlyElapsedClaimsAreThoseDischargedFortyFiveToSixtyDaysAgo) {
    struct Row {
        const char* id;
        int daysAgo, hour, minute;
        bool sent, denied;
    };
    const Row rows[] = {
        {"E0", 0, 8, 0, false, false},      {"E1L", 1, 23, 59, false, false},  {"E44L", 44, 23, 59, false, false},
        {"E44", 44, 0, 0, false, false},    {"E45", 45, 0, 0, false, false},   {"E45L", 45, 23, 59, false, false},
        {"E60", 60, 0, 0, false, false},    {"E60L", 60, 23, 59, false, false}, {"E61L", 61, 23, 59, false, false},
        {"E50SENT", 50, 9, 0, true, false}, {"E50DENIED", 50, 9, 0, false, true}, {"E52", 52, 12, 30, false, false},
    };
    const auto now = rt::DateTime::Now();
    const auto today = rt::DateTime::FromParts(now.Year(), now.Month(), now.Day());
    for (auto* e : {embedded.get(), server.get()}) {
        for (const auto& r : rows) {
            const auto day = today.AddDays(-r.daysAgo);
            const auto discharged = rt::DateTime::FromParts(day.Year(), day.Month(), day.Day(), r.hour, r.minute);
            e->Exec("INSERT INTO main.tbMedPatient (IDNum, AdmDate, DcrDate, TransDate, PaymentDenied) VALUES "
                    "(?1, ?2, ?3, ?4, ?5)",
                    {Value(r.id), Value(day.AddDays(-3)), Value(discharged),
                     r.sent ? Value(day.AddDays(2)) : Value(), Value(std::int64_t{r.denied ? 1 : 0})});
        }
        std::vector<std::string> listed;
        for (auto rs = e->RunStatement("EXEC Medic_CheckNearlyElapsedClaims ''"); !rs.IsEOF(); rs.MoveNext())
            listed.push_back(rs.Fields(0).Text() + ":" + rs.Fields("Days").Text() + ":" + rs.Fields("DaysLeft").Text());
        EXPECT_EQ(listed, (std::vector<std::string>{"E60:60:0", "E60L:60:0", "E52:52:8", "E45:45:15", "E45L:45:15"}))
            << (e == server.get() ? "server" : "embedded");
        // The main window's check (no argument) asks only whether there is one: it answers one of them.
        auto any = e->RunStatement("EXEC Medic_CheckNearlyElapsedClaims");
        ASSERT_EQ(any.RecordCount(), 1) << (e == server.get() ? "server" : "embedded");
        const std::string one = any.Fields(0).Text();
        EXPECT_TRUE(one == "E60" || one == "E60L" || one == "E52" || one == "E45" || one == "E45L") << one;
        // None left: the check answers no row.
        e->Exec("UPDATE main.tbMedPatient SET PaymentDenied = 1");
        EXPECT_EQ(e->RunStatement("EXEC Medic_CheckNearlyElapsedClaims").RecordCount(), 0)
            << (e == server.get() ? "server" : "embedded");
    }
}

// Each listed claim's amount is the claim's own figure (fn_ClaimAmount: the computation's hospital share, or a
// direct filer's hospital claim, and the doctors' shares), the same on both engines; a claim with nothing
// stored is worth 0.00. Read within the check's statement, it must not take another claim's rows: the
// numbers share their beginnings, and one claim has several doctors.
TEST_F(RoutinesOnServer, TheNearlyElapsedClaimsCarryEachClaimsOwnAmount) {
    const auto now = rt::DateTime::Now();
    const auto day = rt::DateTime::FromParts(now.Year(), now.Month(), now.Day()).AddDays(-50);
    for (auto* e : {embedded.get(), server.get()}) {
        const char* where = e == server.get() ? "server" : "embedded";
        for (const char* id : {"A1", "A10", "B2D", "C3", "C3D", "N4"})
            e->Exec("INSERT INTO main.tbMedPatient (IDNum, AdmDate, DcrDate, PaymentDenied) VALUES (?1, ?2, ?3, 0)",
                    {Value(id), Value(day.AddDays(-2)), Value(day)});
        // A1: a computation and two doctors; A10: its number begins with A1's; B2D: a direct filer without a
        // computation; C3: a computation with empty categories, and a claim row the computation outranks; C3D:
        // a direct filer whose number begins with C3's; N4: nothing stored.
        e->Exec("INSERT INTO main.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
                "('A1', 1000.25, 500, 250.5, 0), ('A10', 7, 0, 0, 0), ('C3', NULL, 120.75, NULL, NULL)");
        e->Exec("INSERT INTO main.tbMedDoctors (IDNum, DocCode, MedicarePF) VALUES ('A1', 'D1', 300), "
                "('A1', 'D2', 199.99), ('A10', 'D1', 1), ('C3D', 'D1', 40)");
        e->Exec("INSERT INTO main.tbMedClaim (IDNum, HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, "
                "HospitalClaimOR) VALUES ('B2D', 800, 150.5, NULL, 49.5), ('C3', 999, 0, 0, 0), "
                "('C3D', 60, 0, 0, 0)");
        std::map<std::string, std::string> claims;
        for (auto rs = e->RunStatement("EXEC Medic_CheckNearlyElapsedClaims ''"); !rs.IsEOF(); rs.MoveNext()) {
            const std::string id = rs.Fields(0).Text(), shown = rs.Fields("Claims").Text();
            claims[id] = shown;
            const std::string fn = e->dialect().Fixed2("coalesce(fn_ClaimAmount(?1), 0)");
            EXPECT_EQ(shown, e->Query("SELECT " + fn, {Value(id)}).Fields(0).Text()) << id << " on " << where;
        }
        EXPECT_EQ(claims, (std::map<std::string, std::string>{{"A1", "2250.74"},
                                                              {"A10", "8.00"},
                                                              {"B2D", "1000.00"},
                                                              {"C3", "120.75"},
                                                              {"C3D", "100.00"},
                                                              {"N4", "0.00"}}))
            << where;
    }
}

TEST_F(RoutinesOnServer, EveryProcedureRunsOnTheServerAsOnTheEmbeddedEngine) {
    const std::regex arity(R"(expects (\d+))");
    std::map<std::string, std::string> refused; // procedure -> the server's message
    const char* const values[] = {"",           "1", "2", "3",  "4",   "5",  "9",
                                  "03/05/2024", "Y", "N", "IN", "RVS", "ICD"};
    for (const auto& name : db::ProcedureNames()) {
        for (const char* value : values) {
            // A procedure that states its arity is called with that many arguments; one that does not (it
            // reads a missing argument as empty and returns at once) with none up to four, so that its
            // statements run too.
            std::vector<std::size_t> counts{0, 1, 2, 3, 4};
            std::smatch m;
            const std::string stated = Call(*embedded, name, 0, value);
            if (std::regex_search(stated, m, arity)) counts = {std::stoul(m[1])};
            for (std::size_t count : counts) {
                const std::string onEmbedded = Call(*embedded, name, count, value);
                const std::string onServer = Call(*server, name, count, value);
                if (onServer.empty() || onServer == onEmbedded) continue;
                refused.emplace(name, onServer);
                break;
            }
            if (refused.count(name)) break;
        }
    }
    std::string report;
    for (const auto& [name, why] : refused)
        if (!NotYetOnServer().count(name)) report += "\n    {\"" + name + "\", \"" + why + "\"},";
    EXPECT_TRUE(report.empty()) << "procedures the server refuses:" << report;
    for (const auto& [name, why] : NotYetOnServer())
        EXPECT_TRUE(refused.count(name)) << name << " now runs on the server: take it off the list";
}

} // namespace
