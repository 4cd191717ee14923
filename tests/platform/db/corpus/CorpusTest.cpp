// Every statement text the program sends must translate and prepare against the schema. The corpus
// (statements.txt beside this file) holds one record per distinct statement, with sample values in
// place of the spliced ones. Procedure calls are only parsed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/tsql/Translator.h"
#include "support/PgCluster.h"
#include "support/ServerWorkstation.h"

namespace {

struct Record {
    int line = 0; // first line of the statement in the file
    std::string text;
};

std::filesystem::path CorpusFile() {
    return std::filesystem::path(__FILE__).parent_path() / "statements.txt";
}

bool IsSeparator(const std::string& line) {
    auto end = line.find_last_not_of(" \t\r");
    return end != std::string::npos && line.compare(0, end + 1, "----") == 0;
}

// Records are separated by a line "----"; lines starting with '#' are comments; a statement may span
// lines (they are joined with a line feed, as the program would send them).
std::vector<Record> ParseCorpus(std::istream& in) {
    std::vector<Record> records;
    Record current;
    std::string line;
    int lineNo = 0;
    auto flush = [&] {
        auto last = current.text.find_last_not_of(" \t\r\n");
        if (last != std::string::npos) {
            current.text.erase(last + 1);
            records.push_back(current);
        }
        current = Record{};
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsSeparator(line)) {
            flush();
            continue;
        }
        if (!line.empty() && line[0] == '#') continue;
        if (current.text.empty()) {
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            current.line = lineNo;
        } else {
            current.text += '\n';
        }
        current.text += line;
    }
    flush();
    return records;
}

// A translation written out whole (kind, column types, text, steps), so that two emitters' outputs compare
// as texts.
void WriteTranslation(const db::tsql::Translation& t, std::ostream& out, const std::string& indent);

void WriteSteps(const std::vector<db::tsql::BatchStep>& steps, std::ostream& out, const std::string& indent) {
    for (const auto& s : steps) {
        if (!s.condition) {
            WriteTranslation(*s.statement, out, indent);
            continue;
        }
        out << indent << (s.negate ? "IF NOT EXISTS\n" : "IF EXISTS\n");
        WriteTranslation(*s.condition, out, indent + "  ");
        out << indent << "THEN\n";
        WriteSteps(s.thenSteps, out, indent + "  ");
        out << indent << "ELSE\n";
        WriteSteps(s.elseSteps, out, indent + "  ");
        out << indent << "END\n";
    }
}

void WriteTranslation(const db::tsql::Translation& t, std::ostream& out, const std::string& indent) {
    using K = db::tsql::Translation::Kind;
    switch (t.kind) {
    case K::Query:
        out << indent << "QUERY";
        for (auto c : t.columnTypes)
            out << ' ' << static_cast<int>(c);
        out << '\n' << indent << t.sql << '\n';
        break;
    case K::Command:
        out << indent << "COMMAND\n" << indent << t.sql << '\n';
        break;
    case K::Call:
        out << indent << "CALL " << t.procedure;
        for (const auto& a : t.arguments)
            out << " [" << a.Text() << ']';
        out << '\n';
        break;
    case K::Batch:
        out << indent << "BATCH\n";
        WriteSteps(t.steps, out, indent + "  ");
        break;
    }
}

// What the translator makes of each statement of the corpus: its translation, or its error.
std::string TranslateCorpus(const std::vector<Record>& records, db::tsql::Translator& translator) {
    std::ostringstream out;
    for (const auto& rec : records) {
        out << "---- statements.txt:" << rec.line << '\n';
        try {
            WriteTranslation(*translator.Translate(rec.text), out, "");
        } catch (const std::exception& e) {
            out << "ERROR " << e.what() << '\n';
        }
    }
    return out.str();
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first line where two texts part, with a few lines of each around it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb, lastHeader;
    int line = 0;
    while (true) {
        bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        ++line;
        if (!ga && !gb) return "";
        if (la.rfind("---- ", 0) == 0) lastHeader = la;
        if (ga != gb || la != lb)
            return "line " + std::to_string(line) + " (" + lastHeader +
                   ")\nexpected: " + (ga ? la : "<end>") + "\nactual:   " + (gb ? lb : "<end>");
    }
}

// The embedded engine's catalogue under the server's schema names (the engine calls Medicare "main").
class ServerNamedCatalogue : public db::tsql::Catalogue {
public:
    explicit ServerNamedCatalogue(const db::tsql::Catalogue& engine) : engine_(engine) {}
    std::optional<std::string> database(std::string_view name) const override {
        auto d = engine_.database(name);
        if (d && *d == "main") return std::string("medicare");
        return d;
    }
    std::optional<std::vector<db::tsql::ColumnInfo>> table(std::string_view database,
                                                           std::string_view table) const override {
        return engine_.table(database == "medicare" ? "main" : database, table);
    }
    std::optional<db::SqlType> function(std::string_view name) const override {
        return engine_.function(name);
    }
    std::optional<std::string> identityColumn(std::string_view database, std::string_view table) const override {
        return engine_.identityColumn(database == "medicare" ? "main" : database, table);
    }

private:
    const db::tsql::Catalogue& engine_;
};

// Compares a translation of the corpus with the file kept beside it, or writes the file when asked.
void ExpectTranslations(const std::string& actual, const std::string& fileName) {
    const auto expectedFile = CorpusFile().parent_path() / fileName;
    if (std::getenv("MEDICARE_WRITE_CORPUS_OUTPUT")) {
        std::ofstream(expectedFile, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    const std::string expected = ReadFile(expectedFile);
    ASSERT_FALSE(expected.empty()) << "cannot read " << expectedFile;
    EXPECT_EQ(expected.size(), actual.size());
    EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
}

std::vector<Record> ParseText(const std::string& text) {
    std::istringstream in(text);
    return ParseCorpus(in);
}

} // namespace

TEST(CorpusFormat, RecordsSplitOnSeparatorLinesAndSkipComments) {
    auto recs = ParseText("# header\n"
                          "Select 1\n"
                          "----\n"
                          "\n"
                          "Select a\n"
                          "  from t\n"
                          "# a note inside a record\n"
                          "----  \n"
                          "Medicare..Medic_X 'a', 'b'\n");
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].text, "Select 1");
    EXPECT_EQ(recs[0].line, 2);
    EXPECT_EQ(recs[1].text, "Select a\n  from t");
    EXPECT_EQ(recs[1].line, 5);
    EXPECT_EQ(recs[2].text, "Medicare..Medic_X 'a', 'b'");
}

TEST(CorpusFormat, EmptyRecordsAndTrailingSeparatorGiveNothing) {
    EXPECT_TRUE(ParseText("----\n----\n# only comments\n----\n").empty());
    EXPECT_EQ(ParseText("Select 1\n----\n").size(), 1u);
}

TEST(CorpusFormat, DashesInsideAStatementAreNotASeparator) {
    auto recs = ParseText("Select '----' as x\n---- \nSelect 2\n");
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].text, "Select '----' as x");
}

TEST(CorpusTest, AllStatementsPrepare) {
    std::ifstream in(CorpusFile());
    ASSERT_TRUE(in) << "cannot read " << CorpusFile();
    auto records = ParseCorpus(in);
    ASSERT_GT(records.size(), 100u) << "the corpus looks truncated";

    auto conn = db::Connection::OpenInMemory();
    std::ostringstream failures;
    std::size_t failed = 0;
    for (const auto& rec : records) {
        std::string message;
        try {
            conn->engine().Prepare(rec.text);
            continue;
        } catch (const db::Error& e) {
            message = e.what();
        } catch (const std::exception& e) {
            message = std::string("unexpected exception: ") + e.what();
        }
        ++failed;
        failures << "\n--- statements.txt:" << rec.line << "\n" << rec.text << "\n=> " << message << "\n";
    }
    EXPECT_EQ(failed, 0u) << failed << " of " << records.size()
                          << " statements do not prepare:" << failures.str();
}

// The same statements on the database server, translated in its dialect and planned (not run) against the
// server's schema. A statement calling a user function the server has not been given yet is listed, not
// failed: the functions come to the server with the routines that define them.
TEST(CorpusTest, AllStatementsPrepareOnTheServer) {
    auto* cluster = testsupport::PgCluster::Shared();
    if (!cluster) GTEST_SKIP() << "the database server cannot start: " << testsupport::PgCluster::WhyNot();
    std::ifstream in(CorpusFile());
    ASSERT_TRUE(in) << "cannot read " << CorpusFile();
    auto records = ParseCorpus(in);
    auto conn = db::Connection::OpenServer(testsupport::LaidDownDatabase(*cluster));
    std::ostringstream failures, missingFunctions;
    std::size_t failed = 0, missing = 0;
    for (const auto& rec : records) {
        try {
            conn->engine().Prepare(rec.text);
        } catch (const std::exception& e) {
            const std::string message = e.what();
            if (message.find("function") != std::string::npos &&
                message.find("does not exist") != std::string::npos) {
                ++missing;
                missingFunctions << "\n  statements.txt:" << rec.line << ": " << message.substr(0, 120);
                continue;
            }
            ++failed;
            failures << "\n--- statements.txt:" << rec.line << "\n" << rec.text << "\n=> " << message << "\n";
        }
    }
    EXPECT_EQ(failed, 0u) << failed << " of " << records.size()
                          << " statements do not prepare on the server:" << failures.str();
    if (missing)
        std::cout << missing
                  << " statements call a function the server does not have yet:" << missingFunctions.str()
                  << "\n";
}

// The embedded engine's translation of every statement the program sends, kept as it was when the emitter
// gained its second dialect: any change to the SQLite text shows here. After a deliberate change, write
// the file again with MEDICARE_WRITE_CORPUS_OUTPUT=1 and read the difference.
TEST(CorpusTest, SqliteTranslationsAreUnchanged) {
    std::ifstream in(CorpusFile());
    ASSERT_TRUE(in) << "cannot read " << CorpusFile();
    auto records = ParseCorpus(in);
    auto conn = db::Connection::OpenInMemory();
    ExpectTranslations(TranslateCorpus(records, conn->engine().translator()), "sqlite-translations.txt");
}

// The server's translation of the same statements: each one the embedded engine translates translates for the
// server too, and the text is kept beside the corpus so that a change to it shows.
TEST(CorpusTest, ServerTranslationsAreKept) {
    std::ifstream in(CorpusFile());
    ASSERT_TRUE(in) << "cannot read " << CorpusFile();
    auto records = ParseCorpus(in);
    auto conn = db::Connection::OpenInMemory();
    ServerNamedCatalogue catalogue(conn->engine().catalogue());
    db::tsql::Translator server(catalogue, db::tsql::PostgresDialect());
    const std::string actual = TranslateCorpus(records, server);
    EXPECT_EQ(actual.find("\nERROR "), std::string::npos) << actual.substr(actual.find("\nERROR "), 400);
    ExpectTranslations(actual, "server-translations.txt");
}
