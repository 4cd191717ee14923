// The Discharge list's name and birth date of a patient, kept on his row as it is written (by the data folder's
// own triggers, whichever program writes the file, or by the server's): after every write, on both backends,
// and after an older data folder or server is upgraded, they are the texts the list's statement made of the
// row for each of its rows before they were kept ("LAST, FIRST MIDDLE" with the blanks as written, MM/dd/yyyy).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "support/OtherProgram.h"

namespace {

class DischargeListNames : public dbtest::BothBackends {
protected:
    std::unique_ptr<db::Connection> OpenProgram(const std::vector<db::SchemaSource>& schema = db::EmbeddedSchema()) {
        return Open(schema);
    }

    // Each patient as kept: "H01|CRUZ, ANA B|05/17/1980" a line, by number.
    static std::string Kept(db::Connection& c) {
        return Lines(c, "Select M.HospNum, M.ListName, M.ListBirthDate from Patient_Data..tbMaster M order by M.HospNum");
    }
    // Each patient as the list's statement made him of his row, row by row.
    static std::string MadeByTheStatement(db::Connection& c) {
        return Lines(c, "Select M.HospNum, LTRIM(RTRIM(ISNULL(M.LastName,'') + ', ' + ISNULL(M.FirstName,'') + ' ' + "
                        "ISNULL(M.MiddleName,''))), ISNULL(Convert(Varchar(10), M.BirthDate, 101),'') "
                        "from Patient_Data..tbMaster M order by M.HospNum");
    }
    // One patient as kept: "CRUZ, ANA B|05/17/1980".
    static std::string KeptOf(db::Connection& c, const std::string& hospNum) {
        const std::string all = Kept(c);
        const auto at = all.find(hospNum + "|");
        if (at == std::string::npos) return "<none>";
        const auto from = at + hospNum.size() + 1;
        return all.substr(from, all.find('\n', from) - from);
    }

private:
    static std::string Lines(db::Connection& c, const std::string& sql) {
        std::string out;
        for (auto rs = c.Open(sql); !rs.IsEOF(); rs.MoveNext())
            out += rs.Fields(0).Text() + "|" + (rs.Fields(1).IsNull() ? "<null>" : rs.Fields(1).Text()) + "|" +
                   (rs.Fields(2).IsNull() ? "<null>" : rs.Fields(2).Text()) + "\n";
        return out;
    }
};

// Names with parts missing, empty, padded with blanks, with an apostrophe, accents and the search's wildcards;
// birth dates with and without a time, and none.
const char* const kPatients =
    "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES "
    "('H01', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '1980-05-17 00:00:00'), "
    "('H02', NULL, NULL, NULL, NULL, NULL), "
    "('H03', 'O''BRIEN', 'ANA', NULL, 'F', '2001-12-31 23:59:59'), "
    "('H04', 'CRUZ ', ' ANA ', ' ', 'F', '1900-01-01 00:00:00'), "
    "('H05', 'PEÑA', 'NIÑO', 'Ñ', 'M', '2024-02-29 08:30:00'), "
    "('H06', '', '', '', 'F', NULL), "
    "('H07', 'SOLO', NULL, 'M.', 'M', '1975-03-04 00:00:00'), "
    "('H08', 'A%B_C', 'X', NULL, 'F', '1999-07-01 12:00:00')";

TEST_P(DischargeListNames, EveryWriteKeepsTheTextsTheListsStatementMade) {
    auto c = OpenProgram();
    c->engine().Exec(kPatients);
    EXPECT_EQ(KeptOf(*c, "H01"), "DELA CRUZ, JUAN SANTOS|05/17/1980");
    EXPECT_EQ(KeptOf(*c, "H02"), ",|");
    EXPECT_EQ(KeptOf(*c, "H03"), "O'BRIEN, ANA|12/31/2001");
    EXPECT_EQ(KeptOf(*c, "H04"), "CRUZ ,  ANA|01/01/1900");
    EXPECT_EQ(KeptOf(*c, "H05"), "PEÑA, NIÑO Ñ|02/29/2024");
    EXPECT_EQ(KeptOf(*c, "H07"), "SOLO,  M.|03/04/1975");
    EXPECT_EQ(Kept(*c), MadeByTheStatement(*c));

    const char* const writes[] = {
        "UPDATE patient_data.tbMaster SET LastName = 'REYES' WHERE HospNum = 'H01'",
        "UPDATE patient_data.tbMaster SET FirstName = NULL, MiddleName = 'X ' WHERE HospNum = 'H03'",
        "UPDATE patient_data.tbMaster SET MiddleName = NULL WHERE HospNum = 'H01'",
        "UPDATE patient_data.tbMaster SET BirthDate = NULL WHERE HospNum = 'H01'",
        "UPDATE patient_data.tbMaster SET BirthDate = '1975-03-04 10:00:00', LastName = 'NEW' WHERE HospNum = 'H02'",
        // Many rows in one statement; a number changed; a column the list does not show.
        "UPDATE patient_data.tbMaster SET MiddleName = 'Q', BirthDate = '2010-10-10 00:00:00' WHERE HospNum > 'H04'",
        "UPDATE patient_data.tbMaster SET HospNum = 'H09' WHERE HospNum = 'H08'",
        "UPDATE patient_data.tbMaster SET Sex = 'F', Address = 'X' WHERE HospNum = 'H07'",
        // Removed and written again under the same number.
        "DELETE FROM patient_data.tbMaster WHERE HospNum = 'H05'",
        "INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES ('H05', 'BACK', 'AGAIN', "
        "'1960-06-06 06:06:06')",
    };
    for (const char* w : writes) {
        c->engine().Exec(w);
        EXPECT_EQ(Kept(*c), MadeByTheStatement(*c)) << w;
    }
    EXPECT_EQ(KeptOf(*c, "H01"), "REYES, JUAN|");
    EXPECT_EQ(KeptOf(*c, "H03"), "O'BRIEN,  X|12/31/2001");
    EXPECT_EQ(KeptOf(*c, "H05"), "BACK, AGAIN|06/06/1960");

    // A write undone takes its kept texts with it.
    const std::string before = Kept(*c);
    c->BeginTrans();
    c->engine().Exec("UPDATE patient_data.tbMaster SET LastName = 'UNDONE', BirthDate = NULL WHERE HospNum = 'H03'");
    EXPECT_EQ(KeptOf(*c, "H03"), "UNDONE,  X|");
    c->RollbackTrans();
    EXPECT_EQ(Kept(*c), before);

    // On a data folder the suite's admission module writes the patients' file too, with its own statements.
    if (OnServer()) return;
    testsupport::OtherProgram admissions(folder_.path() / "Patient_Data.db");
    const char* const others[] = {
        "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES ('H10', 'OTHER', "
        "'PROGRAM', 'P', '1988-08-08 00:00:00')",
        "UPDATE tbMaster SET LastName = 'RENAMED', BirthDate = '1991-01-02 00:00:00' WHERE HospNum = 'H01'",
        "UPDATE tbMaster SET FirstName = 'ZOE' WHERE HospNum IN ('H02', 'H06')",
        "DELETE FROM tbMaster WHERE HospNum = 'H07'",
    };
    for (const char* w : others) {
        ASSERT_EQ(admissions.Exec(w), SQLITE_OK) << w << ": " << admissions.LastError();
        EXPECT_EQ(Kept(*c), MadeByTheStatement(*c)) << w;
    }
    EXPECT_EQ(KeptOf(*c, "H10"), "OTHER, PROGRAM P|08/08/1988");
    EXPECT_EQ(KeptOf(*c, "H01"), "RENAMED, JUAN|01/02/1991");
}

// A data folder or a server laid down before the texts were kept gets them for the patients already on file
// when this program upgrades it, and keeps them from then on.
TEST_P(DischargeListNames, AnOlderStoreGetsThemWhenItIsUpgraded) {
    std::vector<db::SchemaSource> older = db::EmbeddedSchema();
    for (auto& s : older)
        if (s.database == "Patient_Data") s.text.erase(s.text.find("-- step 129"));
    {
        auto old = OpenProgram(older);
        old->engine().Exec(kPatients);
    }
    auto c = OpenProgram();
    EXPECT_EQ(KeptOf(*c, "H01"), "DELA CRUZ, JUAN SANTOS|05/17/1980");
    EXPECT_EQ(KeptOf(*c, "H04"), "CRUZ ,  ANA|01/01/1900");
    EXPECT_EQ(Kept(*c), MadeByTheStatement(*c));
    c->engine().Exec("UPDATE patient_data.tbMaster SET FirstName = 'JOSE' WHERE HospNum = 'H01'");
    EXPECT_EQ(KeptOf(*c, "H01"), "DELA CRUZ, JOSE SANTOS|05/17/1980");
}

INSTANTIATE_TEST_SUITE_P(Backends, DischargeListNames, dbtest::Backends(), dbtest::BackendName);

} // namespace
