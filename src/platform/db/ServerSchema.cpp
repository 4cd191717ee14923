#include "platform/db/ServerSchema.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/ServerBackend.h"
#include "platform/db/tsql/Dialect.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// The one lock two workstations starting at once take before they look at the schema's steps.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(4919237105381049683)";

std::string lowerText(std::string_view s) {
    return rt::LCase(s);
}

// Runs `work` in one save that then takes the schema's lock: two owners' commands at once do it one after the
// other, and the workstations' saves wait for it (each checks the schema's state under the save lock). Nothing
// of it is kept when it fails.
template <class Work>
void underSchemaLock(ServerBackend& server, Work work) {
    server.BeginSave();
    try {
        server.Run(kSchemaLock, {}, nullptr, nullptr);
        work();
        server.Run("COMMIT", {}, nullptr, nullptr);
    } catch (...) {
        if (server.InTransaction()) server.Run("ROLLBACK", {}, nullptr, nullptr);
        throw;
    }
}

// A statement of the schema cut into its pieces, each kept as written.
struct Piece {
    enum class Kind { Word, Literal, Name, Symbol, Blank } kind;
    std::string text;
    bool is(std::string_view word) const { return kind == Kind::Word && lowerText(text) == word; }
};

std::vector<Piece> cut(std::string_view s) {
    std::vector<Piece> out;
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto nameChar = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t j = i + 1;
        Piece::Kind kind = Piece::Kind::Symbol;
        if (std::isspace(c)) {
            while (j < n && std::isspace(static_cast<unsigned char>(s[j])))
                ++j;
            kind = Piece::Kind::Blank;
        } else if (s.compare(i, 2, "--") == 0) {
            j = s.find('\n', i);
            j = j == std::string_view::npos ? n : j;
            kind = Piece::Kind::Blank;
        } else if (c == '\'') {
            while (j < n && !(s[j] == '\'' && !(j + 1 < n && s[j + 1] == '\'')))
                j += s[j] == '\'' ? 2 : 1;
            j = std::min(j + 1, n);
            kind = Piece::Kind::Literal;
        } else if (c == '"') {
            while (j < n && s[j] != '"')
                ++j;
            j = std::min(j + 1, n);
            kind = Piece::Kind::Name;
        } else if (nameChar(c) && !std::isdigit(c)) {
            while (j < n && nameChar(static_cast<unsigned char>(s[j])))
                ++j;
            kind = Piece::Kind::Word;
        } else if (std::isdigit(c)) {
            while (j < n && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.'))
                ++j;
            kind = Piece::Kind::Literal;
        }
        out.push_back({kind, std::string(s.substr(i, j - i))});
        i = j;
    }
    return out;
}

std::string join(const std::vector<Piece>& pieces, std::size_t from = 0, std::size_t to = std::string::npos) {
    std::string out;
    for (std::size_t i = from; i < pieces.size() && i < to; ++i)
        out += pieces[i].text;
    return out;
}

// The index of the next piece that is not blank, from i on.
std::size_t next(const std::vector<Piece>& p, std::size_t i) {
    while (i < p.size() && p[i].kind == Piece::Kind::Blank)
        ++i;
    return i;
}

// The index of the ")" that closes the "(" at `open`; p.size() when none does.
std::size_t closing(const std::vector<Piece>& p, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < p.size(); ++i) {
        if (p[i].text == "(") ++depth;
        if (p[i].text == ")" && --depth == 0) return i;
    }
    return p.size();
}

// The literal of a call's first argument (the call's name at `at`), unquoted; throws when it has none.
std::string formatOf(const std::vector<Piece>& p, std::size_t at) {
    const std::size_t open = next(p, at + 1);
    const std::size_t literal = open < p.size() ? next(p, open + 1) : p.size();
    if (open >= p.size() || p[open].text != "(" || literal >= p.size() || p[literal].kind != Piece::Kind::Literal ||
        p[literal].text.front() != '\'')
        throw Error("A call of " + p[at].text + " the server's schema cannot take: its format is not written out",
                    join(p));
    std::string f = p[literal].text.substr(1, p[literal].text.size() - 2);
    for (std::size_t k = f.find("''"); k != std::string::npos; k = f.find("''", k + 1))
        f.erase(k, 1);
    return f;
}

// SQLite's printf('...%s...', a, b) as the server's format(): the two agree on %s (a null is empty text, a
// text's trailing blanks are kept) and %%, which are all the schema uses.
void printfAsFormat(std::vector<Piece>& p, std::size_t at) {
    const std::string f = formatOf(p, at);
    for (std::size_t k = f.find('%'); k != std::string::npos; k = f.find('%', k + 2))
        if (k + 1 >= f.size() || (f[k + 1] != 's' && f[k + 1] != '%'))
            throw Error("A printf format the server's schema cannot take (only %s and %%)", join(p));
    p[at].text = "format";
}

// SQLite's strftime('%m/%d/%Y', date) as the server's to_char(date, 'MM/DD/YYYY'): the day, month, year and
// time of day, with the punctuation between them.
void strftimeAsToChar(std::vector<Piece>& p, std::size_t at) {
    const std::string f = formatOf(p, at);
    std::string pg;
    for (std::size_t k = 0; k < f.size(); ++k) {
        const char c = f[k];
        if (c != '%') {
            if (std::isalpha(static_cast<unsigned char>(c)))
                throw Error("A strftime format the server's schema cannot take (letters outside its codes)", join(p));
            pg += c;
            continue;
        }
        const char code = k + 1 < f.size() ? f[++k] : '\0';
        const char* to = code == 'd' ? "DD" : code == 'm' ? "MM" : code == 'Y' ? "YYYY" : code == 'H' ? "HH24"
                       : code == 'M' ? "MI" : code == 'S' ? "SS" : code == '%' ? "%" : nullptr;
        if (!to) throw Error(std::string("A strftime format the server's schema cannot take (%") + code + ")", join(p));
        pg += to;
    }
    const std::size_t open = next(p, at + 1);
    const std::size_t comma = next(p, next(p, open + 1) + 1);
    const std::size_t close = closing(p, open);
    if (comma >= close || p[comma].text != "," || close >= p.size())
        throw Error("A call of strftime the server's schema cannot take: one date after its format", join(p));
    p[at].text = "to_char(" + join(p, comma + 1, close) + ", '" + pg + "')";
    p.erase(p.begin() + static_cast<std::ptrdiff_t>(at + 1), p.begin() + static_cast<std::ptrdiff_t>(close + 1));
}

// The words every statement of the schema changes: SQLite's collation, functions and row number.
void plainWords(std::vector<Piece>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].is("collate")) {
            const std::size_t k = next(p, i + 1);
            if (k < p.size() && p[k].is("sqlsrv")) p[k].text = "medicare.sqlsrv";
        } else if (p[i].is("ifnull")) {
            p[i].text = "coalesce";
        } else if (p[i].is("rowid")) {
            p[i].text = "ctid";
        } else if (p[i].is("printf")) {
            printfAsFormat(p, i);
        }
    }
    // From the last on, so that a call inside another's date is made first.
    for (std::size_t i = p.size(); i-- > 0;)
        if (p[i].is("strftime")) strftimeAsToChar(p, i);
}

bool isConstraintWord(const Piece& p) {
    for (const char* w : {"primary", "not", "null", "default", "collate", "unique", "check", "references",
                          "constraint", "generated", "autoincrement"})
        if (p.is(w)) return true;
    return false;
}

// One column of CREATE TABLE or ALTER TABLE ADD COLUMN: its name, SQLite's type, its constraints.
std::string column(std::vector<Piece> p) {
    plainWords(p);
    std::size_t nameAt = next(p, 0);
    if (nameAt >= p.size()) return join(p);
    std::size_t typeFrom = nameAt + 1, typeTo = typeFrom;
    int depth = 0;
    for (std::size_t i = typeFrom; i < p.size(); ++i) {
        if (depth == 0 && isConstraintWord(p[i])) break;
        if (p[i].text == "(") ++depth;
        if (p[i].text == ")") --depth;
        typeTo = i + 1;
    }
    const std::string declared = join(p, typeFrom, typeTo);
    bool primary = false, autoincrement = false;
    for (std::size_t i = typeTo; i < p.size(); ++i) {
        if (p[i].is("primary")) primary = true;
        if (p[i].is("autoincrement")) {
            autoincrement = true;
            p[i].text.clear();
        }
    }
    const SqlType sqlType = TypeFromDeclaration(declared);
    // SQLite's INTEGER PRIMARY KEY numbers new rows itself.
    const std::string type = sqlType == SqlType::Integer && (primary || autoincrement)
                                 ? std::string(ServerIdentityType())
                                 : ServerColumnType(sqlType);
    return join(p, 0, typeFrom) + " " + type + " " + join(p, typeTo);
}

// CREATE TABLE [IF NOT EXISTS] name ( columns and constraints ) [WITHOUT ROWID]
std::string table(const std::vector<Piece>& p) {
    std::size_t open = 0;
    while (open < p.size() && p[open].text != "(")
        ++open;
    if (open >= p.size()) return join(p);
    std::string out = join(p, 0, open + 1);
    std::vector<Piece> part;
    int depth = 0;
    std::size_t i = open + 1;
    auto flush = [&] {
        const std::size_t k = next(part, 0);
        const bool constraint = k < part.size() && (part[k].is("primary") || part[k].is("unique") ||
                                                    part[k].is("check") || part[k].is("foreign") ||
                                                    part[k].is("constraint"));
        if (constraint) {
            plainWords(part);
            out += join(part);
        } else {
            out += column(part);
        }
        part.clear();
    };
    for (; i < p.size(); ++i) {
        if (depth == 0 && p[i].text == ")") break;
        if (depth == 0 && p[i].text == ",") {
            flush();
            out += ",";
            continue;
        }
        if (p[i].text == "(") ++depth;
        if (p[i].text == ")") --depth;
        part.push_back(p[i]);
    }
    flush();
    // SQLite numbers every row of a table (rowid, the order rows were written in, which the routines read);
    // on the server the table has it as its last column, hidden from results that do not name it.
    bool withoutRowid = false;
    for (std::size_t k = i; k < p.size(); ++k) {
        const std::size_t after = next(p, k + 1);
        if (p[k].is("without") && after < p.size() && p[after].is("rowid")) withoutRowid = true;
    }
    if (!withoutRowid) out += ",\n    rowid bigint GENERATED BY DEFAULT AS IDENTITY";
    out += ")";
    return out; // WITHOUT ROWID and the like are SQLite's own
}

// The words of a trigger: CREATE TRIGGER [IF NOT EXISTS] name {BEFORE|AFTER} {INSERT|DELETE|UPDATE [OF cols]}
// ON table [FOR EACH ROW] BEGIN body END
std::vector<std::string> trigger(const std::vector<Piece>& p, const std::string& schema) {
    std::vector<std::size_t> words;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].kind != Piece::Kind::Blank) words.push_back(i);
    std::size_t w = 2; // after CREATE TRIGGER
    auto word = [&](std::size_t k) -> const Piece& { return p[words[k]]; };
    if (word(w).is("if")) w += 3;
    const std::string name = word(w++).text;
    std::string timing = "AFTER";
    if (word(w).is("before") || word(w).is("after")) timing = lowerText(word(w++).text) == "before" ? "BEFORE" : "AFTER";
    std::size_t onAt = w;
    while (onAt < words.size() && !word(onAt).is("on"))
        ++onAt;
    std::string event = join(p, words[w], words[onAt]);
    while (!event.empty() && std::isspace(static_cast<unsigned char>(event.back())))
        event.pop_back();
    const std::string tableName = word(onAt + 1).text;
    std::size_t beginAt = onAt + 2;
    while (beginAt < words.size() && !word(beginAt).is("begin"))
        ++beginAt;
    std::size_t endAt = words.size() - 1;
    while (endAt > beginAt && !word(endAt).is("end"))
        --endAt;
    if (beginAt >= words.size() || endAt <= beginAt || onAt + 1 >= words.size())
        throw Error("A trigger of the schema the server's schema cannot take", join(p));
    std::vector<Piece> body(p.begin() + static_cast<std::ptrdiff_t>(words[beginAt] + 1),
                            p.begin() + static_cast<std::ptrdiff_t>(words[endAt]));

    // A trigger that only sets a column of the row just written (UPDATE t SET c = e WHERE rowid = NEW.rowid)
    // sets it in the row before it is written: the server's trigger has no row number to find it by.
    std::string function;
    {
        std::vector<std::size_t> b;
        for (std::size_t i = 0; i < body.size(); ++i)
            if (body[i].kind != Piece::Kind::Blank) b.push_back(i);
        const std::size_t n = b.size();
        const bool selfSet = n > 8 && body[b[0]].is("update") && lowerText(body[b[1]].text) == lowerText(tableName) &&
                             body[b[2]].is("set") && body[b[n - 1]].text == ";" && body[b[n - 2]].is("rowid") &&
                             body[b[n - 3]].text == "." && body[b[n - 4]].is("new") && body[b[n - 5]].text == "=" &&
                             body[b[n - 6]].is("rowid") && body[b[n - 7]].is("where");
        if (selfSet) {
            std::vector<Piece> value(body.begin() + static_cast<std::ptrdiff_t>(b[4] + 1),
                                     body.begin() + static_cast<std::ptrdiff_t>(b[n - 7]));
            plainWords(value);
            timing = "BEFORE";
            std::string expression = join(value);
            expression.erase(0, expression.find_first_not_of(" \t\n"));
            function = "NEW." + body[b[3]].text + " := " + expression + ";\n    RETURN NEW;";
        } else {
            plainWords(body);
            function = join(body) + "\n    RETURN NULL;";
        }
    }
    const std::string qualified = schema + "." + name;
    return {
        "CREATE OR REPLACE FUNCTION " + qualified + "() RETURNS trigger LANGUAGE plpgsql SET search_path = " + schema +
            ", medicare AS $medicare$\nBEGIN\n" +
            function + "\nEND\n$medicare$",
        "CREATE OR REPLACE TRIGGER " + name + " " + timing + " " + event + " ON " + tableName +
            " FOR EACH ROW EXECUTE FUNCTION " + qualified + "()",
    };
}

} // namespace

std::string ServerColumnType(SqlType type) {
    switch (type) {
    case SqlType::DateTime:
        return "timestamp(3)";
    case SqlType::Bit:
        return "smallint";
    case SqlType::Money:
        return "numeric(19,4)";
    case SqlType::Integer:
        return "bigint";
    case SqlType::Float:
        return "double precision";
    default:
        // blank-padded without a length: kept as written, trailing blanks ignored when compared
        return "bpchar";
    }
}

const char* ServerIdentityType() {
    return "bigint GENERATED BY DEFAULT AS IDENTITY";
}

// An index's columns sort NULL as the embedded engine does (first going up, last going down), as the
// statements' ORDER BY asks on the server: an index sorting otherwise could not give a list its order, and
// the list's first page would wait for the whole table to be sorted.
std::string IndexNullOrder(const std::string& ddl) {
    const std::string upper = rt::UCase(ddl);
    const std::size_t on = upper.find(" ON ");
    const std::size_t open = on == std::string::npos ? std::string::npos : ddl.find('(', on);
    if (open == std::string::npos) return ddl;
    std::string out = ddl.substr(0, open + 1);
    int depth = 0;
    std::size_t start = open + 1;
    auto column = [&](std::size_t from, std::size_t to) {
        std::string c = ddl.substr(from, to - from);
        const std::string cu = rt::UCase(rt::Trim(c));
        if (cu.find("NULLS") != std::string::npos) return c;
        const bool descending = cu.size() >= 5 && cu.compare(cu.size() - 5, 5, " DESC") == 0;
        return rt::RTrim(c) + (descending ? " NULLS LAST" : " NULLS FIRST");
    };
    for (std::size_t i = open + 1; i < ddl.size(); ++i) {
        const char ch = ddl[i];
        if (ch == '\'') {
            const std::size_t end = ddl.find('\'', i + 1);
            if (end == std::string::npos) return ddl;
            i = end;
        } else if (ch == '(') {
            ++depth;
        } else if (ch == ')' && depth > 0) {
            --depth;
        } else if (ch == ',' && depth == 0) {
            out += column(start, i) + ",";
            start = i + 1;
        } else if (ch == ')') {
            return out + column(start, i) + ddl.substr(i);
        }
    }
    return ddl;
}

std::vector<std::string> ServerDdl(std::string_view statement, const std::string& schema) {
    auto p = cut(statement);
    std::vector<std::size_t> words;
    for (std::size_t i = 0; i < p.size() && words.size() < 4; ++i)
        if (p[i].kind != Piece::Kind::Blank) words.push_back(i);
    auto wordIs = [&](std::size_t k, std::string_view w) { return k < words.size() && p[words[k]].is(w); };
    if (wordIs(0, "create") && wordIs(1, "table")) return {table(p)};
    if (wordIs(0, "create") && wordIs(1, "trigger")) return trigger(p, schema);
    if (wordIs(0, "alter") && wordIs(1, "table") && wordIs(3, "add")) {
        std::size_t from = words[3] + 1;
        std::size_t k = next(p, from);
        if (k < p.size() && p[k].is("column")) from = k + 1;
        return {join(p, 0, from) + column(std::vector<Piece>(p.begin() + static_cast<std::ptrdiff_t>(from), p.end()))};
    }
    if (wordIs(0, "insert") && wordIs(1, "or")) {
        // OR IGNORE keeps the row already there; OR REPLACE is left a plain insert, so that a conflict on the
        // server is an error rather than a different answer.
        const bool ignore = wordIs(2, "ignore");
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(words[1]), p.begin() + static_cast<std::ptrdiff_t>(words[3]));
        plainWords(p);
        return {join(p) + (ignore ? " ON CONFLICT DO NOTHING" : "")};
    }
    plainWords(p);
    if (wordIs(0, "create") && (wordIs(1, "index") || (wordIs(1, "unique") && wordIs(2, "index"))))
        return {IndexNullOrder(join(p))};
    return {join(p)};
}

void ApplyServerSchema(ServerBackend& server, const std::vector<SchemaSource>& sources) {
    for (const auto& source : sources)
        server.AddSpellings(source.text);
    underSchemaLock(server, [&] {
        std::string setup;
        for (const auto& name : DatabaseNames())
            setup += "CREATE SCHEMA IF NOT EXISTS " + lowerText(name) + ";\n";
        // SQL Server's comparison as the embedded engine's SQLSRV collation makes it: without regard to case,
        // the accents deciding only between texts otherwise equal.
        setup += "CREATE COLLATION IF NOT EXISTS medicare.sqlsrv (provider = icu, locale = 'und-u-ks-level2', "
                 "deterministic = false);\n"
                 "CREATE TABLE IF NOT EXISTS public.medicare_schema_step (database text PRIMARY KEY, step integer "
                 "NOT NULL);\n"
                 "CREATE TABLE IF NOT EXISTS public.medicare_server_code (name text PRIMARY KEY, mark text NOT NULL)";
        server.Run(setup, {}, nullptr, nullptr);
        // The functions the translated statements call, in the schema the connection finds first.
        server.Run(tsql::PostgresHelperFunctions(), {}, nullptr, nullptr);
        for (const auto& source : sources) {
            const std::string schema = lowerText(source.database);
            const auto steps = SchemaSteps(source);
            const int latest = steps.empty() ? 0 : steps.back().number;
            auto rs = server.Run("SELECT step FROM public.medicare_schema_step WHERE database = $1",
                                 {rt::Value(schema)}, nullptr, nullptr);
            const int reached = rs.IsEOF() ? 0 : static_cast<int>(rs.Fields(0).ToDouble());
            if (reached > latest)
                throw Error("The " + source.database + " schema of the database server was made by a newer version " +
                                "of the program (its schema is at step " + std::to_string(reached) +
                                "; this version knows up to step " + std::to_string(latest) +
                                "). Start the newer version of the program.",
                            "SELECT step FROM public.medicare_schema_step");
            if (reached == latest) continue;
            // The step's unqualified names land in its own schema.
            server.Run("SET LOCAL search_path = " + schema + ", medicare", {}, nullptr, nullptr);
            for (const auto& step : steps) {
                if (step.number <= reached) continue;
                const std::string at = "Schema " + source.database + " step " + std::to_string(step.number) + ": ";
                for (const auto& statement : ServerStatements(step.sql))
                    for (const auto& ddl : ServerDdl(statement.sql, schema)) {
                        try {
                            server.Run(ddl, {}, nullptr, nullptr);
                        } catch (const Error& e) {
                            throw Error(at + e.what(), ddl);
                        }
                    }
            }
            server.Run("INSERT INTO public.medicare_schema_step (database, step) VALUES ($1, $2) ON CONFLICT "
                       "(database) DO UPDATE SET step = excluded.step",
                       {rt::Value(schema), rt::Value(static_cast<std::int64_t>(latest))}, nullptr, nullptr);
        }
    });
}

namespace {

// "the database medicare on the server db.hospital.local"
std::string whichDatabase(const ServerBackend& server) {
    const auto a = server.address();
    return "the database " + a.database + " on the server " + a.host;
}

const char* const kOwnersCommand =
    "Whoever owns the database on the server backs it up and runs \"medicare-copy-to-server --upgrade\" of "
    "this version (see the README's section on several workstations), then start again.";

} // namespace

const char* ServerSchemaMarkQuery() {
    return "SELECT coalesce((SELECT string_agg(database || '=' || step, ';' ORDER BY database) FROM "
           "public.medicare_schema_step), '') || '|' || coalesce((SELECT mark FROM public.medicare_server_code "
           "WHERE name = 'functions'), '')";
}

void CheckServerSchema(ServerBackend& server, const std::vector<SchemaSource>& sources,
                       const std::string& functionsMark) {
    for (const auto& source : sources)
        server.AddSpellings(source.text);
    auto laid = server.Run("SELECT to_regclass('public.medicare_schema_step') IS NOT NULL, "
                           "to_regclass('public.medicare_server_code') IS NOT NULL",
                           {}, nullptr, nullptr);
    const bool hasSteps = !laid.IsEOF() && laid.Fields(0).ToDouble() != 0;
    const bool hasCode = !laid.IsEOF() && laid.Fields(1).ToDouble() != 0;
    if (!hasSteps)
        throw Error("The database " + server.address().database + " on the server " + server.address().host +
                        " holds no hospital yet. Copy one in with medicare-copy-to-server, run by whoever owns the "
                        "database (see the README's section on several workstations), then start again.",
                    "public.medicare_schema_step");
    for (const auto& source : sources) {
        const std::string schema = lowerText(source.database);
        const auto steps = SchemaSteps(source);
        const int latest = steps.empty() ? 0 : steps.back().number;
        auto rs = server.Run("SELECT step FROM public.medicare_schema_step WHERE database = $1", {rt::Value(schema)},
                             nullptr, nullptr);
        const int reached = rs.IsEOF() ? 0 : static_cast<int>(rs.Fields(0).ToDouble());
        if (reached > latest)
            throw Error("The " + source.database + " schema of " + whichDatabase(server) +
                            " was upgraded by a newer version of the program (its schema is at step " +
                            std::to_string(reached) + "; this version knows up to step " + std::to_string(latest) +
                            "): start that version.",
                        "SELECT step FROM public.medicare_schema_step");
        if (reached < latest)
            throw Error("The " + source.database + " schema of " + whichDatabase(server) + " is at step " +
                            std::to_string(reached) + "; this version of the program needs step " +
                            std::to_string(latest) + ". " + kOwnersCommand,
                        "SELECT step FROM public.medicare_schema_step");
    }
    std::string mark;
    if (hasCode) {
        auto rs = server.Run("SELECT mark FROM public.medicare_server_code WHERE name = 'functions'", {}, nullptr,
                             nullptr);
        if (!rs.IsEOF()) mark = rs.Fields(0).Text();
    }
    if (mark != functionsMark)
        throw Error("The functions of " + whichDatabase(server) +
                        " were made by another version of the program than this one. " + kOwnersCommand,
                    "SELECT mark FROM public.medicare_server_code");
}

namespace {

const char* serverType(SqlType t) {
    switch (t) {
    case SqlType::Integer:
        return "bigint";
    case SqlType::Float:
        return "double precision";
    case SqlType::Money:
        return "numeric";
    case SqlType::DateTime:
        return "timestamp";
    case SqlType::Bit:
        return "smallint";
    default:
        return "text";
    }
}

// An argument's type. A text argument is the schema's text type (bpchar): the bodies compare it with the
// tables' codes, and a code compared with a value of type text is read as text, which none of the tables'
// indexes serve (every call would read the whole table).
const char* argumentType(SqlType t) {
    return t == SqlType::Text ? "bpchar" : serverType(t);
}

std::string argumentList(const ServerFunction& f, const char* (*typeOf)(SqlType)) {
    std::string arguments;
    for (SqlType t : f.arguments)
        arguments += std::string(arguments.empty() ? "" : ", ") + typeOf(t);
    return arguments;
}

} // namespace

std::string ServerFunctionDdl(const ServerFunction& f) {
    const std::string arguments = argumentList(f, argumentType);
    std::string body;
    for (const auto& st : ServerStatements(f.query))
        body += (body.empty() ? "" : ";\n") + st.sql;
    std::string path = "medicare";
    for (const auto& name : DatabaseNames())
        if (name != "Medicare") path += ", " + lowerText(name);
    // A function run with its owner's rights finds no table of the caller's own ahead of the program's: the
    // caller's temporary tables come last.
    if (f.ownersRights) path += ", pg_temp";
    return "CREATE OR REPLACE FUNCTION medicare." + lowerText(f.name) + "(" + arguments + ") RETURNS " +
           serverType(f.result) + " LANGUAGE sql STABLE" + (f.ownersRights ? " SECURITY DEFINER" : "") +
           " SET search_path = " + path + " AS $medicare$\n" + body +
           "\n$medicare$";
}

std::string ServerFunctionsMark(const std::vector<ServerFunction>& functions) {
    // FNV-1a over every text the functions are made from: the same on every build of the same texts.
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](std::string_view text) {
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff; // a text's end: "ab" + "c" differs from "a" + "bc"
        h *= 1099511628211ull;
    };
    add(tsql::PostgresHelperFunctions());
    for (const auto& f : functions)
        add(ServerFunctionDdl(f));
    char out[24];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return std::to_string(functions.size()) + "-" + out;
}

void InstallServerFunctions(ServerBackend& server, const std::vector<ServerFunction>& functions) {
    underSchemaLock(server, [&] {
        // A body names tables of the program's schema, which a schema of a test's own may not have: it is
        // checked when it runs.
        server.Run("SET LOCAL check_function_bodies = off", {}, nullptr, nullptr);
        for (const auto& f : functions) {
            const std::string ddl = ServerFunctionDdl(f);
            try {
                // A database laid down before text arguments were the schema's text type keeps the function
                // of text arguments beside the new one, and a call whose argument has no type of its own would
                // take that one: it goes.
                const std::string earlier = argumentList(f, serverType);
                if (earlier != argumentList(f, argumentType))
                    server.Run("DROP FUNCTION IF EXISTS medicare." + lowerText(f.name) + "(" + earlier + ")", {},
                               nullptr, nullptr);
                server.Run(ddl, {}, nullptr, nullptr);
            } catch (const Error& e) {
                throw Error("The function " + f.name + " cannot be made on the database server: " + e.what(), ddl);
            }
        }
        server.Run("INSERT INTO public.medicare_server_code (name, mark) VALUES ('functions', $1) ON CONFLICT "
                   "(name) DO UPDATE SET mark = excluded.mark",
                   {rt::Value(ServerFunctionsMark(functions))}, nullptr, nullptr);
    });
}

} // namespace db
