// The charge tagging procedures, run as the tagging windows send them, on the program's schema.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "support/DemoDatabase.h"

namespace {

// One admission's bill: room, two drug lines of one medicine (two charge slips), laboratory, X-ray, the
// operating room and a doctor's fee line; a second admission for the other clerk.
class TaggingProcs : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::OpenInMemory();
        Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
             "LocationID) VALUES "
             "('24000300', 'RA', '301-A', 1600, 2, 'RA-1', '2024-03-06 00:00:00.000', '10'), "
             "('24000300', 'PH', 'MED1', 1500, 10, 'PH-1', '2024-03-05 09:00:00.000', '20'), "
             "('24000300', 'PH', 'MED1', 300, 2, 'PH-2', '2024-03-05 12:00:00.000', '20'), "
             "('24000300', 'LB', 'LB001', 350, 1, 'LB-1', '2024-03-05 09:30:00.000', '30'), "
             "('24000300', 'XR', 'XR001', 480, 1, 'XR-1', '2024-03-05 10:00:00.000', '40'), "
             "('24000300', 'OR', 'OR1', 5000, 1, 'OR-1', '2024-03-06 08:00:00.000', '50'), "
             "('24000300', 'MD', 'D001', 3000, 1, 'MD-1', '2024-03-06 09:00:00.000', '60'), "
             "('24000301', 'PH', 'MED2', 800, 4, 'PH-9', '2024-03-07 09:00:00.000', '20'), "
             "('24000301', 'LB', 'LB001', 350, 1, 'LB-9', '2024-03-07 09:30:00.000', '30')");
        Seed("INSERT INTO main.tbMedCompensableMed (ItemID, Description, MedType) VALUES "
             "('MED1', 'CEFUROXIME 750MG VIAL', 'ANTIBIOTIC')");
        Seed("INSERT INTO build_file.tbCoLabExam (LabExamID, Description, MedicareType) VALUES "
             "('LB001', 'COMPLETE BLOOD COUNT', 'M'), ('XR001', 'CHEST X-RAY PA', 'NM')");
    }
    void Seed(const std::string& sql) { c->engine().Exec(sql); }
    std::vector<std::string> Column(const std::string& sql) {
        auto rs = c->engine().Query(sql);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).IsNull() ? "NULL" : rs.Fields(0).Text());
        return out;
    }
    std::string One(const std::string& sql) {
        auto v = Column(sql);
        return v.empty() ? "<no row>" : v.front();
    }
    // The rows of a list as the windows bind them: fields 1, 7 (tag) and 11 (reference) of the 13.
    std::vector<std::string> Lines(const std::string& statement) {
        auto rs = c->Open(statement);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_EQ(rs.FieldCount(), 13);
            out.push_back(rs.Fields(0).Text() + "/" + rs.Fields(6).Text() + "/" + rs.Fields(10).Text());
        }
        return out;
    }
    // What the window's Activate sends for each listed line, in the user's name.
    void Activate(const std::string& idNum, const std::string& user, const std::string& list) {
        auto rs = c->Open(list);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            auto f = [&](int i) { return rs.Fields(i).Text(); };
            c->Execute("Medicare..Medic_InsertCompensableNew '" + f(0) + "','" + f(1) + "'," + f(4) + "," + f(2) +
                       ",'" + f(3) + "','" + f(5) + "','" + idNum + "','" + user + "','" + f(7) + "','" + f(9) +
                       "','I','1','" + f(10) + "'");
        }
    }
    void Tag(const std::string& idNum, const std::string& code, const std::string& ref) {
        c->Execute("Update Medicare..Medic_DumpCompensable set isCompensable = 1 where IDNum = '" + idNum +
                   "' and Code = '" + code + "' and RefNum = '" + ref + "'");
        c->Execute("Update Medicare..Medic_DumpCompensable set QtyAllowed = 0, AmountAllowed = 0 where Code = '" +
                   code + "' and IDNum = '" + idNum + "'  and RefNum = '" + ref + "'");
    }
    std::string Actual(const char* category, const std::string& idNum, const std::string& user) {
        auto rs = c->Open("Medicare..Medic_GetTempActualMedAmounts '" + std::string(category) + "','" + idNum +
                          "','" + user + "'");
        return rs.IsEOF() ? std::string("<no row>") : rt::Format(rs.Fields("Total"), "0.00");
    }
    std::shared_ptr<db::Connection> c;
};

TEST_F(TaggingProcs, BillListGivesOneLinePerChargeWithItsCategoryAndStartingTag) {
    auto rs = c->Open("Medicare..Medic_GetNewCompensable '24000300', '1'");
    std::vector<std::string> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.Fields(0).Text() + "|" + rs.Fields(1).Text() + "|" + rt::Format(rs.Fields(2), "0.00") +
                       "|" + rs.Fields(5).Text() + "|" + rs.Fields(6).Text() + "|" + rs.Fields(9).Text() + "|" +
                       rs.Fields(12).Text());
    // The fee line is no charge; the X-ray exam the build files mark non-Medicare starts tagged.
    EXPECT_EQ(rows, (std::vector<std::string>{"301-A|301-A|1600.00|1|0|10|", "MED1|CEFUROXIME 750MG VIAL|1500.00|2|0|20|",
                                              "MED1|CEFUROXIME 750MG VIAL|300.00|2|0|20|",
                                              "LB001|COMPLETE BLOOD COUNT|350.00|3|0|30|",
                                              "XR001|CHEST X-RAY PA|480.00|3|1|40|", "OR1|OR1|5000.00|4|0|50|"}));
    EXPECT_EQ(Lines("Medicare..Medic_GetNewCompensable '24000300', '2'"),
              (std::vector<std::string>{"MED1/0/PH-1", "MED1/0/PH-2"}));
    // Nobody tagged yet: the claim's list is the bill's.
    EXPECT_EQ(Lines("Medicare..Medic_GetCompensableNew '24000300'").size(), 6u);
}

// Activating again (editing mode) must neither add lines nor undo the tags and allowances already made.
TEST_F(TaggingProcs, ActivatingAgainKeepsOneLinePerChargeWithItsTagAndAllowance) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000300'"), "6");
    Tag("24000300", "MED1", "PH-2");
    Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 5, AmountAllowed = 750 WHERE RefNum = 'PH-1'");

    Activate("24000300", "CLERK", "Medicare..Medic_GetCompensableNew '24000300'");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000300'"), "6");
    EXPECT_EQ(Column("SELECT RefNum || '|' || isCompensable || '|' || QtyAllowed || '|' || AmountAllowed FROM "
                     "Medic_DumpCompensable WHERE Code = 'MED1' ORDER BY RefNum"),
              (std::vector<std::string>{"PH-1|0|5.0|750", "PH-2|1|0.0|0"}));
    EXPECT_EQ(Lines("Medicare..Medic_GetLoadCompensable '24000300','CLERK'"),
              (std::vector<std::string>{"301-A/0/RA-1", "MED1/0/PH-1", "MED1/1/PH-2", "LB001/0/LB-1", "XR001/1/XR-1",
                                        "OR1/0/OR-1"}));
}

TEST_F(TaggingProcs, InsertTakesGroupedAndQuotedNumbersAndRefusesAShortCall) {
    c->Execute("Medicare..Medic_InsertCompensable 'MED1','CEFUROXIME',10,'1,500.00','PH','2','24000300','CLERK',"
               "'ANTIBIOTIC','20','I','1','PH-1'");
    EXPECT_EQ(One("SELECT Amount || '|' || AmountAllowed || '|' || Quantity FROM Medic_DumpCompensable"),
              "1500|1500|10.0");
    EXPECT_THROW(c->Execute("Medicare..Medic_InsertCompensableNew 'MED1','X',1,2,'PH','2','24000300','CLERK'"),
                 db::Error);
}

// A second clerk's lines take the tags the line already has: a tag belongs to the charge.
TEST_F(TaggingProcs, SecondUsersLinesTakeTheLinesTags) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Tag("24000300", "MED1", "PH-2");
    Activate("24000300", "SUPER", "Medicare..Medic_GetCompensable '24000300','SUPER'");
    EXPECT_EQ(One("SELECT isCompensable || '|' || AmountAllowed FROM Medic_DumpCompensable WHERE UserID = 'SUPER' "
                  "AND RefNum = 'PH-2'"),
              "1|0");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE UserID = 'SUPER'"), "6");
}

// The dumped charges hold one row per charge line of the admission however many clerks tagged it, with
// what the insurer pays of each.
TEST_F(TaggingProcs, DumpedChargesGiveOneRowPerChargeLineWithTwoUsersTagging) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Activate("24000300", "SUPER", "Medicare..Medic_GetCompensable '24000300','SUPER'");
    Tag("24000300", "MED1", "PH-2");
    Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 5, AmountAllowed = 750 WHERE RefNum = 'PH-1'");

    auto rs = c->Open("Medicare..Medic_GetDumpChargesNew '24000300'");
    ASSERT_EQ(rs.FieldCount(), 22);
    EXPECT_EQ(rs.FieldName(20), "PHIC AMount");
    EXPECT_EQ(rs.FieldName(21), "PHIC Amount2");
    int rows = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ++rows;
        auto t = [&](const char* name) { return rs.Fields(name).IsNull() ? std::string("0") : rs.Fields(name).Text(); };
        // As the window copies them: 22 values, 1, 2, 5-8 and 18 quoted, nulls sent as 0.
        c->Execute("Medicare..Medic_InsertDumpCharges '" + t("code") + "','" + t("Description") + "'," +
                   t("Quantity") + "," + t("Amount") + ",'" + t("RevenueID") + "','" + t("Position") + "','" +
                   t("IdNum") + "','" + t("UserID") + "'," + t("ActualDrug") + "," + t("ActualOthers") + "," +
                   t("PatDrug") + "," + t("PatOthers") + "," + t("MedDrug") + "," + t("MedOthers") + "," +
                   t("TotalActualDed") + "," + t("ClaimMedDrug") + "," + t("ClaimMedOthers") + ",'" +
                   t("Category") + "'," + t("counter") + "," + t("TotalAmount") + "," + t("PHIC AMount") + "," +
                   t("PHIC Amount2"));
    }
    EXPECT_EQ(rows, 6);
    auto posted = [&](const char* position) {
        return One("SELECT sum(PHICAmount2) FROM Medic_DumpCharges WHERE IDNum = '24000300' AND Position = '" +
                   std::string(position) + "'");
    };
    EXPECT_EQ(posted("2"), "750");  // 750 allowed of 1,500; the 300 slip tagged
    EXPECT_EQ(posted("3"), "350");  // the X-ray exam is not compensable
    EXPECT_EQ(One("SELECT PatDrug FROM Medic_DumpCharges WHERE Code = 'MED1' AND Amount = 1500"), "750");
}

// The dumped charges written in one statement are the rows the per-line insert writes from the same list
// (every column, in order), a second rebuild replaces them, another claim's rows stay, and a blank
// number touches nothing.
TEST_F(TaggingProcs, RebuildingTheDumpedChargesWritesWhatTheInsertOfEachLineWrites) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Activate("24000300", "SUPER", "Medicare..Medic_GetCompensable '24000300','SUPER'");
    Activate("24000301", "CLERK", "Medicare..Medic_GetNewCompensable '24000301', '1'");
    Tag("24000300", "MED1", "PH-2");
    Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 5, AmountAllowed = 750 WHERE RefNum = 'PH-1'");
    // A description and a user with blanks around them, and a line with no amount.
    Seed("UPDATE Medic_DumpCompensable SET Description = ' CBC ', UserID = ' CLERK' WHERE RefNum = 'LB-1'");
    Seed("UPDATE Medic_DumpCompensable SET Amount = NULL WHERE RefNum = 'XR-1'");
    c->Execute("Medicare..Medic_AutoComputeCompensableNew '24000300'");
    Seed("UPDATE Medic_Compensable SET isDistribute = 1, PHICAmount = 125 WHERE Code = 'LB001'");
    const std::string all =
        "SELECT quote(Code) || '|' || quote(Description) || '|' || quote(Quantity) || '|' || quote(Amount) || '|' || "
        "quote(RevenueID) || '|' || quote(Position) || '|' || quote(IDNum) || '|' || quote(UserID) || '|' || "
        "quote(ActualDrug) || '|' || quote(ActualOthers) || '|' || quote(PatDrug) || '|' || quote(PatOthers) || "
        "'|' || quote(MedDrug) || '|' || quote(MedOthers) || '|' || quote(TotalActualDed) || '|' || "
        "quote(ClaimMedDrug) || '|' || quote(ClaimMedOthers) || '|' || quote(Category) || '|' || quote(Counter) || "
        "'|' || quote(TotalAmount) || '|' || quote(PHICAmount) || '|' || quote(PHICAmount2) FROM Medic_DumpCharges "
        "ORDER BY IDNum, Counter";

    // Line by line, as the tagging window used to write them: 1, 2, 5-8 and 18 as text, nulls as 0.
    for (const char* id : {"24000300", "24000301"}) {
        auto rs = c->Open(std::string("Medicare..Medic_GetDumpChargesNew '") + id + "'");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            auto t = [&](const char* name) { return rs.Fields(name).IsNull() ? std::string("0") : rs.Fields(name).Text(); };
            auto q = [&](const char* name) { return db::Quote(rs.Fields(name).Text()); };
            c->Execute("Medicare..Medic_InsertDumpCharges " + q("code") + "," + q("Description") + "," +
                       t("Quantity") + "," + t("Amount") + "," + q("RevenueID") + "," + q("Position") + "," +
                       q("IdNum") + "," + q("UserID") + "," + t("ActualDrug") + "," + t("ActualOthers") + "," +
                       t("PatDrug") + "," + t("PatOthers") + "," + t("MedDrug") + "," + t("MedOthers") + "," +
                       t("TotalActualDed") + "," + t("ClaimMedDrug") + "," + t("ClaimMedOthers") + "," +
                       q("Category") + "," + t("counter") + "," + t("TotalAmount") + "," + t("PHIC AMount") +
                       "," + t("PHIC Amount2"));
        }
    }
    const auto byLine = Column(all);
    ASSERT_EQ(byLine.size(), 8u);
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCharges WHERE PHICAmount = 125"), "1");

    Seed("DELETE FROM Medic_DumpCharges WHERE IDNum = '24000300'");
    c->Execute("Medicare..Medic_RebuildDumpCharges '24000300'");
    c->Execute("Medicare..Medic_RebuildDumpCharges ' 24000300 '");
    EXPECT_EQ(Column(all), byLine);
    c->Execute("Medicare..Medic_RebuildDumpCharges ''");
    EXPECT_EQ(Column(all), byLine);
}

// An activation written in one statement for the whole bill writes, column by column and in the same order,
// what the insert of each line writes: new lines (with the tags another clerk gave them), lines the clerk
// has already (their tags and allowances kept), a line sent without its category (the revenue centre's),
// and a list naming the same charge twice.
TEST_F(TaggingProcs, ActivatingTheWholeBillInOneStatementWritesWhatTheInsertOfEachLineWrites) {
    auto byLine = std::move(c);
    SetUp();
    auto whole = std::move(c);
    // Every column but the time of writing, by order of writing.
    auto dump = [](db::Connection& conn) {
        auto cols = conn.engine().Query("PRAGMA main.table_info(Medic_DumpCompensable)");
        std::string select;
        for (; !cols.IsEOF(); cols.MoveNext()) {
            std::string name = cols.Fields("name").Text();
            if (name == "SlashedDate") continue;
            select += (select.empty() ? "" : " || '|' || ") + std::string("quote(") + name + ")";
        }
        auto rs = conn.engine().Query("SELECT " + select + " FROM main.Medic_DumpCompensable ORDER BY rowid");
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text());
        return out;
    };
    // The lines of a list as the window sends them, each line once or twice, with or without its category.
    auto send = [](db::Connection& conn, bool oneStatement, const std::string& idNum, const std::string& user,
                   const std::string& list, int times, bool withCategory) {
        auto rs = conn.Open(list);
        std::vector<std::vector<std::string>> lines;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            auto f = [&](int i) { return rs.Fields(i).Text(); };
            for (int k = 0; k < times; ++k)
                lines.push_back({db::Quote(f(0)), db::Quote(f(1)), f(4), f(2), db::Quote(f(3)),
                                 db::Quote(withCategory ? f(5) : ""), db::Quote(user), db::Quote(f(7)),
                                 db::Quote(f(9)), db::Quote(f(10))});
        }
        if (oneStatement) {
            std::string sql = "Medicare..Medic_InsertCompensableLines " + db::Quote(idNum) + ",'I','1'";
            for (const auto& l : lines)
                for (const auto& v : l)
                    sql += "," + v;
            conn.Execute(sql);
            return;
        }
        for (const auto& l : lines)
            conn.Execute("Medicare..Medic_InsertCompensableNew " + l[0] + "," + l[1] + "," + l[2] + "," + l[3] +
                         "," + l[4] + "," + l[5] + "," + db::Quote(idNum) + "," + l[6] + "," + l[7] + "," + l[8] +
                         ",'I','1'," + l[9]);
    };
    struct Step {
        const char* what;
        const char* idNum;
        const char* user;
        const char* list; // empty: `change` only
        int times;
        bool withCategory;
        const char* change;
    } steps[] = {
        {"first activation", "24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'", 1, true, ""},
        {"tags and allowances", "", "", "", 0, true,
         "UPDATE Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = 0, AmountAllowed = 0 WHERE RefNum = "
         "'PH-2'; UPDATE Medic_DumpCompensable SET QtyAllowed = 5, AmountAllowed = 750 WHERE RefNum = 'PH-1'"},
        {"activated again", "24000300", "CLERK", "Medicare..Medic_GetCompensableNew '24000300'", 1, true, ""},
        {"another clerk", "24000300", "SUPER", "Medicare..Medic_GetCompensable '24000300','SUPER'", 1, true, ""},
        // Another revenue centre's group on file must not become these lines' category.
        {"no category sent", "24000301", "CLERK", "Medicare..Medic_GetNewCompensable '24000301', '1'", 1, false,
         "INSERT INTO build_file.tbcoRevenueCode (RevenueID, LGRP) VALUES ('AA', 'R')"},
        {"a charge named twice", "24000301", "SUPER", "Medicare..Medic_GetNewCompensable '24000301', '1'", 2, true,
         ""},
    };
    for (const auto& st : steps) {
        if (*st.change) {
            byLine->engine().Exec(st.change);
            whole->engine().Exec(st.change);
        }
        if (*st.list) {
            send(*byLine, false, st.idNum, st.user, st.list, st.times, st.withCategory);
            send(*whole, true, st.idNum, st.user, st.list, st.times, st.withCategory);
        }
        const auto expected = dump(*byLine);
        ASSERT_FALSE(expected.empty()) << st.what;
        EXPECT_EQ(dump(*whole), expected) << st.what;
    }
    // The category a line sent without one takes is its revenue centre's: laboratory ('3'), drugs ('2').
    auto cats = whole->engine().Query("SELECT Code || '/' || ifnull(Position, 'NULL') FROM Medic_DumpCompensable "
                                      "WHERE IDNum = '24000301' AND UserID = 'CLERK' ORDER BY rowid");
    std::vector<std::string> got;
    for (; !cats.IsEOF(); cats.MoveNext())
        got.push_back(cats.Fields(0).Text());
    EXPECT_EQ(got, (std::vector<std::string>{"MED2/2", "LB001/3"}));
    // A call without its three leading values, or with a line cut short, is refused; an empty number writes
    // nothing.
    EXPECT_THROW(whole->Execute("Medicare..Medic_InsertCompensableLines '24000301','I'"), db::Error);
    EXPECT_THROW(whole->Execute("Medicare..Medic_InsertCompensableLines '24000301','I','1','MED2','X',1,2"), db::Error);
    const auto before = dump(*whole);
    whole->Execute("Medicare..Medic_InsertCompensableLines '','I','1','MED9','X',1,2,'PH','2','CLERK','','20','R'");
    EXPECT_EQ(dump(*whole), before);
    c = std::move(whole);
}

TEST_F(TaggingProcs, LateChargesAreTheLinesPostedAfterTheTaggingThatTheUserLacks) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
         "LocationID) VALUES ('24000300', 'LB', 'LB002', 180, 1, 'LB-7', '2024-03-08 14:00:00.000', '30'), "
         "('24000300', 'PH', 'MED1', 150, 1, 'PH-8', '2024-03-04 08:00:00.000', '20')");
    EXPECT_EQ(Lines("Medicare..Medic_GetLateCompensable '24000300','CLERK','2024-03-07 00:00:00'"),
              (std::vector<std::string>{"LB002/0/LB-7"}));
    // Another clerk never tagged the lines: those posted after the date are late for that clerk.
    EXPECT_EQ(Lines("Medicare..Medic_GetLateCompensable '24000300','SUPER','2024-03-06 00:00:00'"),
              (std::vector<std::string>{"OR1/0/OR-1", "LB002/0/LB-7"}));
    // The date as the window sends it, with its time: a line posted the same day but earlier is not late.
    EXPECT_EQ(Lines("Medicare..Medic_GetLateCompensable '24000300','SUPER','03/06/2024 08:00:00'"),
              (std::vector<std::string>{"LB002/0/LB-7"}));
    // No tagging date, or the empty date (no tagging rows): nothing is late.
    EXPECT_TRUE(c->Open("Medicare..Medic_GetLateCompensable '24000300','CLERK',''").IsEOF());
    EXPECT_TRUE(c->Open("Medicare..Medic_GetLateCompensable '24000300','SUPER','01/01/1900'").IsEOF());
    EXPECT_THROW(c->Open("Medicare..Medic_GetLateCompensable '24000300','CLERK','not a date'"), db::Error);
}

TEST_F(TaggingProcs, SearchesKeepTheLinesOfTheirOption) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    struct Case {
        const char* statement;
        std::vector<std::string> codes;
    };
    for (const Case& k : std::vector<Case>{
             {"Medicare..Medic_GetSearchCompensable '24000300','CLERK','2'", {"MED1", "MED1"}},
             {"Medicare..Medic_GetSearchCompensable '24000300','CLERK','3'", {"301-A", "LB001", "XR001"}},
             {"Medicare..Medic_GetSearchCompensable '24000300','CLERK','4'", {"OR1"}},
             {"Medicare..Medic_GetSearchCompensable '24000300','CLERK','5'",
              {"301-A", "MED1", "MED1", "LB001", "XR001", "OR1"}},
             {"Medicare..Medic_SearchCompensable '24000300','CLERK','1'", {"301-A"}},
             {"Medicare..Medic_SearchCompensable '24000300','CLERK','2'", {"MED1", "MED1"}},
             {"Medicare..Medic_SearchCompensable '24000300','CLERK','3'", {"LB001", "XR001"}},
             {"Medicare..Medic_SearchCompensable '24000300','CLERK','4'", {"OR1"}},
             {"Medicare..Medic_SearchCompensable '24000300','CLERK','0'",
              {"301-A", "MED1", "MED1", "LB001", "XR001", "OR1"}},
             // Before the user's activation the bill's lines of the option.
             {"Medicare..Medic_SearchCompensable '24000301','CLERK','2'", {"MED2"}},
         }) {
        std::vector<std::string> codes;
        auto rs = c->Open(k.statement);
        for (; !rs.IsEOF(); rs.MoveNext()) codes.push_back(rs.Fields(0).Text());
        EXPECT_EQ(codes, k.codes) << k.statement;
    }
}

// Two clerks tagging two claims at once: neither's activation, tags or rebuild reach the other claim.
TEST_F(TaggingProcs, TwoClerksOnDifferentClaimsLeaveEachOthersRowsAlone) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Activate("24000301", "SUPER", "Medicare..Medic_GetNewCompensable '24000301', '1'");
    Tag("24000301", "MED2", "PH-9");
    c->Execute("delete Medicare..Medic_Compensable where IDNum = '24000300'");
    c->Execute("Medicare..Medic_AutoComputeCompensableNew '24000300'");
    c->Execute("delete Medicare..Medic_Compensable where IDNum = '24000301'");
    c->Execute("Medicare..Medic_AutoComputeCompensable '24000301','SUPER'");
    EXPECT_EQ(Column("SELECT UserID || '|' || Code || '|' || isCompensable FROM Medic_DumpCompensable WHERE IDNum = "
                     "'24000301' ORDER BY Code"),
              (std::vector<std::string>{"SUPER|LB001|0", "SUPER|MED2|1"}));
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000300' AND isCompensable = 1"), "1");

    c->Execute("Medicare..Medic_ReSlashing '24000301','SUPER'");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000301' AND isCompensable = 1"), "0");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '24000301'"), "0");
    // The other claim keeps its lines, tags and compensable items.
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000300'"), "6");
    EXPECT_EQ(One("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '24000300'"), "5");
}

TEST_F(TaggingProcs, ReSlashingIsAllOrNothing) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Tag("24000300", "MED1", "PH-1");
    // A failing insert after the deletes must leave the old tagging whole.
    Seed("CREATE TRIGGER main.refuse BEFORE INSERT ON Medic_DumpCompensable BEGIN SELECT RAISE(ABORT, 'disk full'); "
         "END");
    EXPECT_THROW(c->Execute("Medicare..Medic_ReSlashing '24000300','CLERK'"), db::Error);
    EXPECT_EQ(One("SELECT count(*) FROM Medic_DumpCompensable WHERE IDNum = '24000300'"), "6");
    EXPECT_EQ(One("SELECT isCompensable FROM Medic_DumpCompensable WHERE RefNum = 'PH-1'"), "1");
}

// The compensable items follow the tags; what an item is worth to the insurer follows the allowances,
// counted once however many clerks hold the line.
TEST_F(TaggingProcs, AutoComputeRebuildsTheItemsFromTagsAndAllowances) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    Activate("24000300", "SUPER", "Medicare..Medic_GetCompensable '24000300','SUPER'");
    Tag("24000300", "LB001", "LB-1");
    Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 5, AmountAllowed = 750 WHERE RefNum = 'PH-1'");
    c->Execute("delete Medicare..Medic_Compensable where IDNum = '24000300'");
    c->Execute("Medicare..Medic_AutoComputeCompensableNew '24000300'");
    EXPECT_EQ(Column("SELECT Code || '|' || Position || '|' || isCompensable FROM Medic_Compensable WHERE IDNum = "
                     "'24000300' ORDER BY Position, Code"),
              (std::vector<std::string>{"301-A|1|0", "MED1|2|0", "LB001|3|1", "XR001|3|1", "OR1|4|0"}));
    auto rs = c->Open("Medic_GetCompensablePHIC '24000300','2','2'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rt::Format(rs.Fields(4), "0.00"), "1050.00"); // 750 allowed + the 300 slip in full
}

// What the computation window's "Actual" column reads back after tagging.
TEST_F(TaggingProcs, ActualFollowsTheTagsAndAllowances) {
    Activate("24000300", "CLERK", "Medicare..Medic_GetNewCompensable '24000300', '1'");
    EXPECT_EQ(Actual("2", "24000300", "CLERK"), "1800.00");
    EXPECT_EQ(Actual("3", "24000300", "CLERK"), "350.00"); // the X-ray exam starts not compensable
    Tag("24000300", "MED1", "PH-2");
    EXPECT_EQ(Actual("2", "24000300", "CLERK"), "1500.00");
    Seed("UPDATE Medic_DumpCompensable SET QtyAllowed = 5, AmountAllowed = 750 WHERE RefNum = 'PH-1'");
    EXPECT_EQ(Actual("2", "24000300", "CLERK"), "750.00");
    Tag("24000300", "MED1", "PH-1");
    EXPECT_EQ(Actual("2", "24000300", "CLERK"), "<no row>");
    EXPECT_EQ(Actual("1", "24000300", "CLERK"), "1600.00");
    // Another clerk's tagging is not this clerk's actual.
    EXPECT_EQ(Actual("1", "24000300", "SUPER"), "<no row>");
}

// The demo's tagging claims: GALVEZ's bill waiting to be tagged, LACSON's claim tagged, computed with a
// credit memo, and a late charge after the tagging.
TEST(TaggingDemo, BillsToTagTaggedClaimAndLateCharge) {
    auto conn = testsupport::DemoConnection();
    auto tags = [&](const std::string& statement) {
        std::vector<std::string> out;
        for (auto rs = conn->Open(statement); !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text() + ":" + rs.Fields(5).Text() + rs.Fields(6).Text());
        return out;
    };
    // Every centre's lines, the fee line left out; the lipid profile, admission kit and telephone start tagged.
    EXPECT_EQ(tags("Medicare..Medic_GetCompensableNew '24000180'"),
              (std::vector<std::string>{"220-A:10", "10021:20", "10093:20", "10040:20", "10021:20", "CS001:20",
                                        "CS002:20", "LB001:30", "LB002:30", "LB010:31", "XR001:30", "MI001:31",
                                        "MI002:31"}));
    EXPECT_EQ(tags("Medicare..Medic_GetNewCompensable '24000180', '2'").size(), 4u);

    EXPECT_EQ(tags("Medicare..Medic_GetLateCompensable '24000181','CLERK','2024-06-20 16:00:00'"),
              (std::vector<std::string>{"10093:20"}));
    auto actual = [&](const char* category) {
        auto rs = conn->Open(std::string("Medicare..Medic_GetTempActualMedAmounts '") + category +
                             "','24000181','CLERK'");
        return rs.IsEOF() ? std::string("<no row>") : rt::Format(rs.Fields("Total"), "0.00");
    };
    EXPECT_EQ(actual("1"), "3600.00");
    EXPECT_EQ(actual("2"), "1550.00"); // 300 allowed of the salts' 540, and the amoxicillin
    EXPECT_EQ(actual("3"), "700.00");  // the lipid profile tagged not compensable
    EXPECT_EQ(conn->Open("Select CMNumber from Medicare..tbMedCM where IDNum = '24000181'").Fields(0).Text(),
              "CM-0003");
}

} // namespace
