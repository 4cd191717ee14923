// The procedures' SQL is one source for the embedded engine and a database server: read from the source
// tree, the statement texts of the procedures (their string literals) use none of the embedded engine's own
// constructs; those are asked of the engine's dialect (platform/db/SqlDialect), which this test does not
// read. A procedure written later in the embedded engine's dialect fails here, naming the portable form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One piece of text for the rules to search. The line is that of the first joined piece, so a
// construct far down a long statement is still reported where the statement begins.
struct Literal {
    int line;         // where it starts
    std::string text; // adjacent literals joined, as the compiler joins them
};

// The string literals of a C++ source, comments and character literals left out.
std::vector<Literal> StringLiterals(const std::string& s) {
    std::vector<Literal> out;
    std::size_t i = 0, lastEnd = std::string::npos;
    int line = 1;
    // Adds the line breaks in [from, to) to the line number. The branches that jump over text
    // which may span lines call it, since the character-by-character count at the end of the loop
    // does not see what they skipped.
    auto count = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < s.size(); ++k)
            if (s[k] == '\n') ++line;
    };
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            std::size_t j = s.find('\n', i);
            // Stops on the line break, not after it, so that the last branch counts it.
            i = j == std::string::npos ? s.size() : j;
        } else if (s.compare(i, 2, "/*") == 0) {
            std::size_t j = s.find("*/", i + 2);
            j = j == std::string::npos ? s.size() : j + 2;
            count(i, j);
            i = j;
        } else if (s[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '\'')
                j += s[j] == '\\' ? 2 : 1;
            i = j + 1;
        } else if (s[i] == '"') {
            const bool raw = i > 0 && s[i - 1] == 'R';
            std::string text;
            std::size_t j;
            if (raw) {
                const std::size_t open = s.find('(', i);
                // A raw string ends at its own delimiter only: for R"x(...)x" the text between the
                // quote and the parenthesis is x, so the end looked for is )x" and a plain )"
                // inside stays part of the text.
                const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                j = s.find(close, open);
                text = s.substr(open + 1, j - open - 1);
                // Moves j to the closing quote, where the ordinary branch leaves it too; the line
                // count and the step past the literal below rely on that.
                j += close.size() - 1;
            } else {
                j = i + 1;
                while (j < s.size() && s[j] != '"') {
                    if (s[j] == '\\' && j + 1 < s.size()) {
                        // An escaped n becomes a line break, which the rules' \s matches like a
                        // blank; any other escape keeps just the character after the backslash, so
                        // \" gives a quote.
                        text += s[j + 1] == 'n' ? '\n' : s[j + 1];
                        j += 2;
                    } else {
                        text += s[j++];
                    }
                }
            }
            // Only blanks and line breaks lie between the end of the last literal and this one.
            // The pieces must be joined before the search: "SELECT strf" followed by "time('%Y',
            // d)" shows strftime only as one text.
            const bool adjacent =
                lastEnd != std::string::npos && !out.empty() && s.find_first_not_of(" \t\r\n", lastEnd) == i;
            if (adjacent)
                out.back().text += text;
            else
                out.push_back({line, text});
            // Counted after the literal is stored, so that it carries the line it starts on and
            // not the one it ends on.
            count(i, j);
            lastEnd = j + 1;
            i = j + 1;
        } else {
            if (s[i] == '\n') ++line;
            ++i;
        }
    }
    return out;
}

// A construct of the embedded engine that a statement may not use. The construct's name is also
// the key that the exceptions and the scan's own test compare with, so renaming one means changing
// it there too.
struct Rule {
    const char* construct;
    const char* pattern;
    bool ignoreCase;
    const char* portable; // what to write instead
};

// A new rule needs only an entry here: the patterns are compiled from this list in its order, and
// the scan goes through both by index. Most function rules ask for the opening parenthesis, so a
// column that merely shares the name is not found. The rule on a number as a truth finds WHERE 0
// but not WHERE 1 = 1, because an operator after the digit rules it out.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"ifnull", R"(\bifnull\s*\()", true, "coalesce"},
        {"strftime", R"(\bstrftime\s*\()", true, "dialect DateText, Year, MonthDay, ClockText"},
        {"julianday", R"(\bjulianday\s*\()", true, "dialect WholeDays, Days"},
        {"date()", R"(\bdate\s*\()", true, "dialect Day, DayText"},
        {"datetime()", R"(\bdatetime\s*\()", true, "dialect NextDay, LocalNow"},
        {"time()", R"(\btime\s*\()", true, "dialect ClockText"},
        {"'now'", R"('now')", true, "dialect Now, LocalNow, LocalNowMillis, LocalToday"},
        {"getdate()", R"(\bgetdate\s*\()", true, "dialect Now"},
        {"printf", R"(\bprintf\s*\()", true, "dialect Fixed2, PadRight, PadLeft"},
        {"round", R"(\bround\s*\()", true, "dialect Round"},
        {"group_concat", R"(\b(group_concat|string_agg)\s*\()", true,
         "the texts joined one by one (WITH RECURSIVE), as fn_GetORnumberCoalesce joins them"},
        {"INSERT OR / REPLACE INTO", R"(\bINSERT\s+OR\b|\bREPLACE\s+INTO\b)", true,
         "INSERT ... ON CONFLICT (key) DO UPDATE / DO NOTHING"},
        {"rowid", R"(\b(rowid|oid|_rowid_|last_insert_rowid)\b)", true, "dialect RowId"},
        {"changes()", R"(\b(total_)?changes\s*\(\s*\))", true, "the count Engine::Exec answers"},
        {"COLLATE", R"(\bCOLLATE\b)", true, "dialect CaseInsensitive"},
        {"sqlite_ tables and pragmas", R"(\bsqlite_\w+|\bpragma)", true, "dialect TableExists, ColumnExists"},
        {"GLOB / REGEXP", R"(\b(GLOB|REGEXP)\b)", true, "dialect Glob"},
        {"LIKE", R"(\bLIKE\b)", true, "dialect Like (the engines match case and blanks differently)"},
        {"instr", R"(\binstr\s*\()", true, "dialect Position"},
        {"char()", R"(\bchar\s*\()", true, "dialect Chr"},
        {"json", R"(\bjson\w*\s*\()", true, "dialect JsonRows, JsonItem, JsonRowNumber"},
        {"iif / total / typeof", R"(\b(iif|total|typeof)\s*\()", true,
         "CASE, coalesce(sum()), a typed column"},
        {"[bracketed] name", R"(\[[A-Za-z][^\]']*\]|\bAS\s+\[)", true, "a \"quoted\" name"},
        {"'quoted' alias", R"(\bAS\s+')", true, "a \"quoted\" name"},
        {"SQLite type", R"(\bAS\s+(REAL|MONEY|BIT|DATETIME|BLOB)\b)", true,
         "CAST to FLOAT, NUMERIC, INTEGER or TEXT"},
        {"IS between values", R"(\bIS\s+(?!NULL\b|NOT\b|DISTINCT\b|TRUE\b|FALSE\b))", false,
         "IS NOT DISTINCT FROM"},
        {"a number as a truth", R"(\b(ON|WHERE|AND|OR)\s+[01]\b(?!\s*(=|<|>|\+|-|\*|/)))", true,
         "TRUE or FALSE"},
        {"INDEXED BY", R"(\bINDEXED\s+BY\b|\bNOT\s+INDEXED\b)", true, "dialect IndexHint"},
        {"LIMIT m, n", R"(\bLIMIT\s+[\w?]+\s*,)", true, "LIMIT n OFFSET m"},
        {"backquoted name", R"(`)", false, "a \"quoted\" name"},
        {"ATTACH / VACUUM", R"(\b(ATTACH|DETACH|VACUUM)\b)", true, "nothing of the procedures"},
        {"TEMP TRIGGER", R"(\bTEMP(ORARY)?\s+TRIGGER\b)", true, "a trigger of the schema"},
        {"BEGIN IMMEDIATE / EXCLUSIVE", R"(\bBEGIN\s+(IMMEDIATE|EXCLUSIVE|DEFERRED)\b)", true,
         "Engine::BeginSave"},
        {"CROSS JOIN", R"(\bCROSS\s+JOIN\b)", true, "dialect OrderedJoin, or JOIN (the server takes no ON after it)"},
        {"replace()", R"(\breplace\s*\()", true,
         "dialect Replace (the server finds no substring in a case-insensitive text)"},
    };
    return rules;
}

// A call of max() or min() with two values (the embedded engine's scalar form; the server's is greatest()).
bool ScalarMaxMin(const std::string& text) {
    static const std::regex call(R"(\b(max|min)\s*\()", std::regex::icase);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), call); m != std::sregex_iterator(); ++m) {
        int depth = 0;
        // The match ends with the opening parenthesis, so starting on its last character makes the
        // depth 1 at once.
        for (std::size_t k = static_cast<std::size_t>(m->position() + m->length() - 1); k < text.size();
             ++k) {
            if (text[k] == '(') ++depth;
            if (text[k] == ')' && --depth == 0) break;
            if (text[k] == ',' && depth == 1) return true;
        }
    }
    return false;
}

// A derived table without a name, its closing parenthesis in the same literal (FROM (SELECT ...) WHERE):
// the server wants a name for every one.
bool UnnamedDerivedTable(const std::string& text) {
    static const std::regex open(R"(\b(FROM|JOIN)\s*\()", std::regex::icase);
    static const std::regex after(
        R"(^\s*(\)|,|(WHERE|ORDER|GROUP|LIMIT|UNION|HAVING|ON|JOIN|LEFT|INNER|CROSS|EXCEPT|INTERSECT)\b))",
        std::regex::icase);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), open); m != std::sregex_iterator(); ++m) {
        int depth = 0;
        for (std::size_t k = static_cast<std::size_t>(m->position() + m->length() - 1); k < text.size();
             ++k) {
            if (text[k] == '(') ++depth;
            if (text[k] == ')' && --depth == 0) {
                // Cut off here so that the pattern's ^ means directly after the closing
                // parenthesis.
                const std::string rest = text.substr(k + 1);
                if (std::regex_search(rest, after)) return true;
                break;
            }
        }
    }
    return false;
}

struct Finding {
    std::string where; // file:line
    std::string construct;
    std::string portable;
    std::string text;
};

// Compiled once, at the first call, as each pattern is run over every literal of every source.
// Entry i belongs to entry i of the rules.
const std::vector<std::regex>& RulePatterns() {
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> v;
        for (const auto& r : Rules())
            v.emplace_back(r.pattern, r.ignoreCase ? std::regex::ECMAScript | std::regex::icase
                                                   : std::regex::ECMAScript);
        return v;
    }();
    return patterns;
}

// Gives one finding for each rule a literal breaks, so a literal may appear several times, but a
// construct used twice in one literal appears once. The last two checks need the depth of
// parentheses, which the patterns cannot follow, and so are functions of their own.
std::vector<Finding> Scan(const std::string& file, const std::string& source) {
    std::vector<Finding> out;
    for (const auto& lit : StringLiterals(source)) {
        for (std::size_t i = 0; i < Rules().size(); ++i) {
            const Rule& r = Rules()[i];
            if (std::regex_search(lit.text, RulePatterns()[i]))
                out.push_back({file + ":" + std::to_string(lit.line), r.construct, r.portable, lit.text});
        }
        if (UnnamedDerivedTable(lit.text))
            out.push_back({file + ":" + std::to_string(lit.line), "a derived table without a name",
                           "FROM (SELECT ...) X", lit.text});
        if (ScalarMaxMin(lit.text))
            out.push_back({file + ":" + std::to_string(lit.line), "max(a, b) / min(a, b)", "dialect Greatest",
                           lit.text});
    }
    return out;
}

// What stays in the embedded engine's dialect for now, each with its reason (none now: the member and
// employer searches and the Claim Form 1's employer replace through the dialect).
struct Allowed {
    const char* file;
    const char* construct;
};
// While this is empty every finding fails the test, and the check for exceptions no longer needed
// has nothing to go through.
const std::vector<Allowed> kEmbeddedOnly = {};

bool IsAllowed(const Finding& f) {
    // The colon ends the file name, so an entry matches that file at whatever line. The file is
    // given without its folder, as the scan is handed it, and the construct must be spelled as the
    // finding spells it.
    for (const auto& a : kEmbeddedOnly)
        if (f.where.rfind(std::string(a.file) + ":", 0) == 0 && f.construct == a.construct) return true;
    return false;
}

std::string ReadSourceFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The procedures' folder (and the claims rule's SQL pieces they splice in).
std::vector<fs::path> RoutineSources() {
    const fs::path src = fs::path(MEDICARE_SOURCE_DIR) / "src";
    fs::path folder = src / "procs";
    // ProcSupport.h tells which of the two places holds the procedures.
    if (!fs::exists(folder / "ProcSupport.h")) folder = src / "platform" / "db" / "procs";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            files.push_back(entry.path());
    files.push_back(src / "claims" / "ChargeCategory.cpp");
    return files;
}

TEST(RoutinesPortable, NoProcedureSpeaksOnlyTheEmbeddedEnginesDialect) {
    const auto files = RoutineSources();
    // Without this a wrong folder would leave nearly nothing to scan and the test would pass. The
    // claims rule's file is counted as well, so the folder itself must give at least 40.
    ASSERT_GT(files.size(), 40u) << "the procedures' sources were not found";
    std::vector<std::string> allowedSeen;
    for (const auto& file : files) {
        for (const auto& f : Scan(file.filename().string(), ReadSourceFile(file))) {
            if (IsAllowed(f)) {
                allowedSeen.push_back(f.where + " " + f.construct);
                continue;
            }
            // Does not end the test, so one run lists every finding. The statement is cut at 300
            // characters to keep the message readable.
            ADD_FAILURE() << f.where << ": " << f.construct << " is the embedded engine's own; write "
                          << f.portable << " instead.\n    " << f.text.substr(0, 300);
        }
    }
    // The exceptions are still needed (one that no longer occurs is taken off the list).
    for (const auto& a : kEmbeddedOnly) {
        // An exception counts as seen when a finding it excused is in the same file and names the
        // same construct.
        bool seen = false;
        for (const auto& s : allowedSeen)
            seen = seen ||
                   (s.rfind(std::string(a.file) + ":", 0) == 0 && s.find(a.construct) != std::string::npos);
        EXPECT_TRUE(seen) << a.file << " no longer uses " << a.construct;
    }
}

// The scan itself: what it must find and what it must leave alone.
TEST(RoutinesPortable, TheScanReadsStatementsAsTheCompilerJoinsThem) {
    struct Case {
        const char* source;
        const char* construct; // expected, or "" for none
    };
    // The delimiter x lets a sample hold )" itself, as VALUES (1)" does. The samples without a
    // construct are near misses: a named derived table, max() with one value, 1 = 1, IS NOT
    // DISTINCT FROM, and a quote as a character literal after a comment that names ifnull.
    const Case cases[] = {
        {R"x(e.Query("SELECT ifnull(a, 0) FROM t");)x", "ifnull"},
        {"e.Query(\"SELECT strf\"\n  \"time('%Y', d) FROM t\");", "strftime"},
        {R"x(e.Query("SELECT a FROM t ORDER BY rowid");)x", "rowid"},
        {R"x(e.Query("SELECT 1 AS [Patient Name]");)x", "[bracketed] name"},
        {R"x(e.Query("SELECT 1 FROM t WHERE 0");)x", "a number as a truth"},
        {R"x(e.Query("SELECT 1 FROM t LEFT JOIN u ON 1");)x", "a number as a truth"},
        {R"x(e.Query("SELECT max(a, 1) FROM t");)x", "max(a, b) / min(a, b)"},
        {R"x(e.Query("SELECT 1 FROM t WHERE a IS b");)x", "IS between values"},
        {R"x(e.Query("INSERT OR REPLACE INTO t VALUES (1)");)x", "INSERT OR / REPLACE INTO"},
        {R"x(e.Query("SELECT a FROM (SELECT a FROM t UNION ALL SELECT a FROM u) WHERE a > 0");)x",
         "a derived table without a name"},
        {R"x(e.Query("SELECT a FROM (SELECT a FROM t) X WHERE a IN (SELECT b FROM u) ORDER BY a");)x", ""},
        {R"x(e.Query("SELECT coalesce(max(a), 0) FROM t WHERE 1 = 1 AND b IS NULL");)x", ""},
        {"// ifnull(a, b) in a comment\nchar buf[8]; const char c = '\"'; e.Query(\"SELECT 1\");", ""},
        {R"x(e.Query("SELECT 1 FROM t WHERE a IS NOT DISTINCT FROM b AND c IS NOT NULL");)x", ""},
        {R"(auto m = [&](int x) { return x; };)", ""},
    };
    for (const auto& k : cases) {
        const auto found = Scan("x.cpp", k.source);
        // A sample without a construct must give no finding at all; for the others it is enough
        // that the expected one is among those found, so a sample may break a second rule too.
        if (*k.construct == '\0') {
            EXPECT_TRUE(found.empty()) << k.source << " -> " << (found.empty() ? "" : found[0].construct);
        } else {
            bool seen = false;
            for (const auto& f : found)
                seen = seen || f.construct == k.construct;
            EXPECT_TRUE(seen) << k.source;
        }
    }
}

} // namespace
