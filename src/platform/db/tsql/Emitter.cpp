/*
 * Turns parsed T-SQL statements into SQL text for the backend whose Dialect is passed in, packed
 * as a Translation. Emit builds one Emitter per statement text; run walks the statements, and
 * their expressions go through expr, which returns a Val: the SQL written so far, its type, and
 * whether it is a literal or a stored text column. Callers read those marks to choose conversions
 * and the collation before pasting the SQL into a larger piece. Scopes link outward, so a subquery
 * finds the columns of the queries around it. Temporary tables and the last insert are tracked
 * while statements are emitted, so they must be emitted in text order. What cannot be translated
 * throws db::Error with the whole statement text.
 */
#include "platform/db/tsql/Emitter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

#include "platform/db/Error.h"
#include "platform/db/tsql/Dialect.h"
#include "platform/db/tsql/Tokenizer.h"
#include "platform/runtime/DateTime.h"

namespace db::tsql {

// Blanks and tabs around the text are dropped first, then rt::DateTime reads it, and only a text
// it refuses is tried as eight digits. nullopt means the text is no date; Emitter::dateLiteral
// turns that into a conversion error, so a bad literal is refused before anything runs.
std::optional<std::string> DateLiteralToIso(std::string_view text) {
    auto b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return rt::DateTime::EmptyDate().ToIso(); // '' is SQL Server's 01/01/1900
    // A first non-blank was found above, so a last one exists too and the slice holds at least one
    // character.
    auto e = text.find_last_not_of(" \t");
    auto t = text.substr(b, e - b + 1);
    auto d = rt::DateTime::ParseText(t);
    // Trace for "20240315", if ParseText does not take it: eight characters, all digits, cut into
    // 2024, 3 and 15.
    if (!d && t.size() == 8 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // yyyyMMdd, which SQL Server reads whatever the language
        try {
            // stoi cannot fail here, since the test above let only digits through. The catch can
            // therefore only serve FromParts; d then stays empty and the text is reported as no
            // date.
            d = rt::DateTime::FromParts(std::stoi(std::string(t.substr(0, 4))),
                                        std::stoi(std::string(t.substr(4, 2))),
                                        std::stoi(std::string(t.substr(6, 2))));
        } catch (const std::invalid_argument&) {
        }
    }
    if (!d) return std::nullopt;
    return d->ToIso();
}

namespace {

// Works byte by byte. The cast to unsigned char matters because tolower is undefined for negative
// values, which bytes above 127 can be as plain char. The result is used for comparing type, unit
// and function names and as the key of batchTables_.
std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Doubles each quote inside the text, so O'Brien becomes 'O''Brien' and the literal cannot end
// early. Text put between quotes in the output has to pass through here.
std::string quoteText(std::string_view s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

// Bit counts as a number. Text, DateTime, Null and Unknown do not, so code that finds neither side
// numeric may still be looking at a column whose type is not known.
bool isNumeric(SqlType t) {
    return t == SqlType::Integer || t == SqlType::Float || t == SqlType::Money || t == SqlType::Bit;
}

// SQL Server's data type precedence, highest wins.
int rank(SqlType t) {
    // Only the order of the results matters. Null and Unknown share 0, so a known type wins over
    // either of them.
    switch (t) {
    case SqlType::DateTime:
        return 6;
    case SqlType::Float:
        return 5;
    case SqlType::Money:
        return 4;
    case SqlType::Integer:
        return 3;
    case SqlType::Bit:
        return 2;
    case SqlType::Text:
        return 1;
    default:
        return 0;
    }
}

// A tie keeps the first argument. higher(Integer, Money) compares 3 with 4 and gives Money;
// starting from Unknown, as caseExpr does, the first known type replaces it.
SqlType higher(SqlType a, SqlType b) {
    return rank(a) >= rank(b) ? a : b;
}

// An emitted expression with what the translation needs to know of it.
struct Val {
    // Pasted as it stands into larger expressions, which is why the arithmetic, comparison and
    // logical operators below wrap their results in parentheses first.
    std::string sql;
    SqlType type = SqlType::Unknown;
    // While this is set the value can still be read anew as a date or a number at translation
    // time, which coerce does. Code that changes sql to something else must build a new Val, or
    // the old text would be used in its place. A bound parameter is Text without it, so it is
    // converted at run time.
    std::optional<std::string> str; // a text literal's value (after folding)
    // sql is then the bare number, possibly with a minus sign, so it can be quoted for a text
    // column or parsed, as the CONVERT style is.
    bool number = false;            // a numeric literal
    // Not set for columns of derived tables or of the select list; those are treated as computed
    // texts and are given the collation explicitly.
    bool textColumn = false;        // a plain text column of a table: its own collation applies
    // Empty for computed values. Parentheses keep it, because the Val is passed on with only its
    // sql changed.
    std::string name;               // the result column name of a plain column reference
    // Set by col only while Scope::aliases is filled; select reads it to avoid collating a column
    // a second time.
    bool selectAlias = false;       // ORDER BY naming a column of the select list
};

// One entry of a FROM list as column lookup sees it.
struct Source {
    // What a qualifier is matched against. An alias replaces the table's name, so after FROM
    // Orders AS o only o.Id finds this source.
    std::string alias; // alias, or the table's own name
    // Without a value the columns are not known: a reference qualified with this source is then
    // written as the statement has it, with type Unknown, and SELECT * cannot be spelled out.
    std::optional<std::vector<ColumnInfo>> columns;
    bool table = false; // a stored table (its text columns carry the collation)
};

// What the expressions of one SELECT, UPDATE, DELETE or INSERT can name.
struct Scope {
    // Kept in FROM order; an unqualified name takes the first source that has it.
    std::vector<Source> sources;
    // The scope of the enclosing query, null at the outermost. It is not owned, so the outer scope
    // has to live until the inner query has been emitted.
    const Scope* parent = nullptr;
    // Points into the SelectOut being built. select sets it after core has finished, so WHERE,
    // GROUP BY and HAVING do not see the select-list names.
    const std::vector<ColumnInfo>* aliases = nullptr; // select-list names, for ORDER BY
};

// The text of a query with the names and types of its result columns in select-list order. Callers
// use the columns to type a subquery, describe a derived table, make the table of SELECT ... INTO,
// or check an INSERT ... SELECT.
struct SelectOut {
    std::string sql;
    std::vector<ColumnInfo> columns;
};

// Serves one statement text and is then done: the temporary tables and the last insert it has
// noted belong to that text alone.
class Emitter {
public:
    // The catalogue, the dialect and the statement text are held by reference and must outlive the
    // object; only the default database name is copied.
    Emitter(const Catalogue& c, const Dialect& d, std::string def, const std::string& text)
        : cat_(c), d_(d), default_(std::move(def)), text_(text) {}

    // A lone statement other than IF becomes a plain Translation. Several statements, a single IF,
    // or an empty list become a Batch, whose steps decide at run time what is executed.
    std::shared_ptr<const Translation> run(std::vector<Statement>& stmts) {
        std::shared_ptr<Translation> t;
        if (stmts.size() == 1 && stmts[0].kind != Statement::Kind::If) {
            t = statement(stmts[0]);
        } else {
            t = std::make_shared<Translation>();
            t->kind = Translation::Kind::Batch;
            t->steps = steps(stmts);
        }
        // Read after emission, since the flag is raised only when a statement turns out to name a
        // #table. It is set on the outermost Translation here, not on the steps inside a batch.
        t->temporary = temporary_;
        return t;
    }

private:
    // Marked noreturn, so functions that give back a value may end with a call to it.
    [[noreturn]] void fail(const std::string& m) const { throw db::Error(m, text_); }

    // Calls itself for the branches of an IF. A step holds either a condition with its two
    // branches or one plain statement.
    std::vector<BatchStep> steps(std::vector<Statement>& stmts) {
        std::vector<BatchStep> out;
        for (auto& s : stmts) {
            BatchStep b;
            if (s.kind == Statement::Kind::If) {
                // The condition is emitted as a query of its own. Whether the IF is negated
                // travels beside it in the step and is not written into the SQL.
                auto cond = std::make_shared<Translation>();
                cond->kind = Translation::Kind::Query;
                auto q = select(*s.select, nullptr);
                cond->sql = q.sql;
                for (auto& c : q.columns)
                    cond->columnTypes.push_back(c.type);
                b.condition = cond;
                b.negate = s.negate;
                // Which branch runs is known only then: what the last insert was stays known only when
                // both branches leave it the same.
                const Inserted before = inserted_;
                // Both branches are translated although one runs. THEN starts from what is known
                // before the IF, and so does ELSE, because inserted_ is put back in between.
                b.thenSteps = steps(s.thenSteps);
                const Inserted afterThen = inserted_;
                inserted_ = before;
                b.elseSteps = steps(s.elseSteps);
                if (!(inserted_ == afterThen)) {
                    // Keeping a table name from either branch makes a later SCOPE_IDENTITY() fail
                    // with the message about an INSERT inside IF. With the name empty it would
                    // claim that no INSERT came before.
                    if (!afterThen.scopeTable.empty()) inserted_.scopeTable = afterThen.scopeTable;
                    inserted_.unknown();
                }
            } else {
                b.statement = statement(s);
            }
            out.push_back(std::move(b));
        }
        return out;
    }

    // Emits one statement and sets its kind: Query for rows, Command for changes, Call for a
    // procedure. The statement is changed on the way (the INTO name is taken out of it, select
    // items may gain an alias), so it should be emitted once.
    std::shared_ptr<Translation> statement(Statement& s) {
        auto t = std::make_shared<Translation>();
        switch (s.kind) {
        case Statement::Kind::Select: {
            // Only the first SELECT may carry INTO; core refuses it in a later one. With INTO the
            // statement makes a table and returns no rows, hence a Command.
            if (!s.select->cores.empty() && !s.select->cores[0].into.empty()) {
                t->kind = Translation::Kind::Command;
                std::string table;
                t->sql = selectInto(s, table);
                t->definesTable = true;
                // The SQL of SELECT ... INTO is a CREATE followed by an INSERT, so the second half
                // can fail with the table already made. IF EXISTS lets this text run also when the
                // CREATE was what failed.
                t->undo = "DROP TABLE IF EXISTS " + d_.temporaryTable(table);
                break;
            }
            t->kind = Translation::Kind::Query;
            auto q = select(*s.select, nullptr);
            t->sql = std::move(q.sql);
            // One type per result column, in select-list order.
            for (auto& c : q.columns)
                t->columnTypes.push_back(c.type);
            break;
        }
        case Statement::Kind::Call:
            // No SQL is written for a call: the procedure's name and arguments are passed on as
            // parsed.
            t->kind = Translation::Kind::Call;
            t->procedure = s.procedure;
            t->arguments = s.arguments;
            t->argumentParams = s.argumentParams;
            inserted_.unknown(); // a procedure may insert anywhere
            break;
        case Statement::Kind::CreateTable:
            t->kind = Translation::Kind::Command;
            t->sql = createTable(s);
            t->definesTable = true;
            break;
        case Statement::Kind::DropTable:
            t->kind = Translation::Kind::Command;
            t->sql = dropTable(s);
            t->definesTable = true;
            break;
        case Statement::Kind::Update:
            t->kind = Translation::Kind::Command;
            t->sql = update(s);
            break;
        case Statement::Kind::Delete:
            t->kind = Translation::Kind::Command;
            t->sql = remove(s);
            break;
        case Statement::Kind::Insert:
            t->kind = Translation::Kind::Command;
            t->sql = insert(s);
            break;
        // run and steps take IF apart before calling this function, so it is refused here.
        case Statement::Kind::If:
            fail("IF inside a statement list");
        }
        return t;
    }

    // ---- names ----
    struct TableName {
        // The full name as the dialect writes it. For a temporary table it is also the string that
        // Inserted stores and compares, so it must come from the same dialect call everywhere.
        std::string sql;
        // The bare name as the statement wrote it, used in messages and as the source's alias when
        // none is given.
        std::string table;
        std::optional<std::vector<ColumnInfo>> columns;
        std::string database; // canonical; empty for a temporary table
        // Tells insert where to look for the identity column: in the column list here, or in the
        // catalogue for a stored table.
        bool temporary = false;
    };

    // Gives the catalogue's own spelling of the name, so that later lookups and the output do not
    // depend on how the statement wrote it.
    std::string database(const std::string& name) const {
        auto d = cat_.database(name);
        if (!d) fail("Database '" + name + "' does not exist.");
        return *d;
    }

    // Resolves a name of one to three parts to a table with its columns, or fails. parts must not
    // be empty. A last part starting with # goes to the temporary tables before any database is
    // looked up.
    TableName tableName(const std::vector<std::string>& parts) {
        if (!parts.empty() && !parts.back().empty() && parts.back()[0] == '#') return temporaryTable(parts);
        std::string db;
        const std::string& table = parts.back();
        if (parts.size() == 1) {
            db = database(default_);
        } else if (parts.size() == 2) {
            // owner.table (dbo.x) or, as SQL Server would not but SQLite users do, db.table
            if (EqualsNoCase(parts[0], "dbo"))
                db = database(default_);
            else
                db = database(parts[0]);
        } else if (parts.size() == 3) {
            // The owner, parts[1], is not looked at: Sales..Orders and Sales.dbo.Orders give the
            // same table. An empty database part means the default one.
            db = database(parts[0].empty() ? default_ : parts[0]);
        } else {
            fail("Invalid object name '" + table + "'");
        }
        // The default database is asked first, so a table there hides one of the same name in the
        // database tried next. That second lookup is made only for a name of one part.
        auto cols = cat_.table(db, table);
        if (!cols && parts.size() == 1) {
            // tbMaster and the like: named without a database, kept in Patient_Data.
            if (auto pd = cat_.database("patient_data")) {
                if (auto c2 = cat_.table(*pd, table)) {
                    // From here on the table belongs to the other database, so both the qualified
                    // name and the later identity lookup use it.
                    db = *pd;
                    cols = std::move(c2);
                }
            }
        }
        if (!cols) {
            // SQL Server's words, naming the object as the statement wrote it
            std::string written;
            // Joins the parts again with dots; an empty owner shows as two dots, as it was
            // written.
            for (std::size_t i = 0; i < parts.size(); ++i)
                written += (i ? "." : "") + parts[i];
            fail("Invalid object name '" + written + "'.");
        }
        return {d_.name(db) + "." + d_.name(table), table, std::move(cols), db, false};
    }

    // ---- temporary tables ----

    // The connection's own table #name: made earlier in this batch, or before it on this connection.
    TableName temporaryTable(const std::vector<std::string>& parts) {
        // Raises the flag that run hands on, and reads the columns through temporaryColumns, so a
        // table made or dropped earlier in the text is seen in its new state.
        const std::string& table = temporaryNameOf(parts);
        temporary_ = true;
        auto cols = temporaryColumns(table);
        if (!cols) fail("Invalid object name '" + table + "'.");
        return {d_.temporaryTable(table), table, std::move(cols), "", true};
    }

    // The name of a temporary table as a statement writes it: #name alone. Global ones (##name) would be
    // seen by every workstation; neither backend has such tables.
    const std::string& temporaryNameOf(const std::vector<std::string>& parts, const char* what = "") const {
        // The length test comes first, since the next test reads the second character. The result
        // refers into parts and lives only as long as they do.
        const std::string& table = parts.back();
        if (table.size() < 2 || table[0] != '#')
            fail(std::string(what) + " is supported only for a temporary table (#name), not '" + table + "'.");
        if (table[1] == '#')
            fail("Global temporary tables (" + table + ") are not supported; a #name table is the connection's "
                 "own.");
        if (parts.size() > 1) fail("A temporary table is named without a database: '" + table + "'.");
        return table;
    }

    // Answers whether the table exists at this point of the text, and with which columns.
    std::optional<std::vector<ColumnInfo>> temporaryColumns(const std::string& table) const {
        // An entry without columns means dropped, and it must end the search: the catalogue still
        // knows the table, because nothing of the batch has run yet. That is how DROP TABLE #t;
        // CREATE TABLE #t (...) translates as one text.
        if (auto it = batchTables_.find(lower(table)); it != batchTables_.end()) return it->second;
        return cat_.temporaryTable(table);
    }

    // A table about to be made (CREATE TABLE, SELECT ... INTO): its name, refused when it exists.
    std::string newTemporary(const std::vector<std::string>& parts, const char* what) {
        // A copy is taken, because temporaryNameOf returns a reference into parts and the name is
        // needed after they may be gone.
        const std::string table = temporaryNameOf(parts, what);
        temporary_ = true;
        if (temporaryColumns(table)) fail("There is already an object named '" + table + "' in the database.");
        return table;
    }

    // The type a declared column type holds, or a failure naming it.
    SqlType declaredType(const TypeSpec& type) const {
        // Only the kind of value is kept, not length or precision: varchar(10) and text are both
        // Text. For decimal and numeric the scale decides: decimal(10,2) is Float, decimal(10) has
        // no places and is Integer. The test with a scale must therefore stand before the one
        // without.
        const std::string n = lower(type.name);
        if (n == "varchar" || n == "nvarchar" || n == "char" || n == "nchar" || n == "text" || n == "ntext")
            return SqlType::Text;
        if (n == "int" || n == "integer" || n == "smallint" || n == "tinyint" || n == "bigint")
            return SqlType::Integer;
        if (n == "float" || n == "real" || ((n == "decimal" || n == "numeric") && type.scale > 0))
            return SqlType::Float;
        if (n == "decimal" || n == "numeric") return SqlType::Integer;
        if (n == "money" || n == "smallmoney") return SqlType::Money;
        if (n == "datetime" || n == "smalldatetime" || n == "date") return SqlType::DateTime;
        if (n == "bit") return SqlType::Bit;
        fail("Column type '" + type.name + "' is not supported");
    }

    // Makes two passes: the first checks the definitions and gathers the key, the second writes
    // the columns. They cannot be merged, because a column's NOT NULL depends on the whole key,
    // and a key may be named after the column.
    std::string createTable(Statement& s) {
        const std::string table = newTemporary(s.table.parts, "CREATE TABLE");
        std::vector<ColumnInfo> cols;
        // Starts as the key declared for the table as a whole. A column marked PRIMARY KEY is
        // added only while this is empty, so two key declarations are refused.
        std::vector<std::string> key = s.primaryKey;
        std::string identity;
        std::string sql;
        // Defaults are emitted against a scope without sources, so they find no columns.
        Scope none;
        for (auto& def : s.definitions) {
            for (auto& c : cols)
                if (EqualsNoCase(c.name, def.name))
                    fail("Column names in each table must be unique. Column name '" + def.name + "' in table '" +
                         table + "' is specified more than once.");
            const SqlType type = declaredType(def.type);
            if (def.identity) {
                // Checked on the mapped type, so decimal with scale 0 passes as Integer and
                // decimal(10,2) does not.
                if (type != SqlType::Integer)
                    fail("Identity column '" + def.name + "' must be of data type int, bigint, smallint, tinyint, "
                         "or decimal or numeric with a scale of 0.");
                if (!identity.empty())
                    fail("Multiple identity columns specified for table '" + table +
                         "'. Only one identity column per table is allowed.");
                if (def.defaultValue) fail("Defaults cannot be created on columns with an identity property.");
                identity = def.name;
            }
            if (def.primaryKey) {
                if (!key.empty()) fail("Cannot add multiple PRIMARY KEY constraints to table '" + table + "'.");
                key.push_back(def.name);
            }
            // One entry per definition, in the same order; the second pass relies on this when it
            // reads cols[i] for definition i.
            cols.push_back({def.name, type, def.identity});
        }
        // Runs after the first pass, when the columns are all known, so a key naming an undeclared
        // column is caught here.
        for (auto& k : key)
            if (std::none_of(cols.begin(), cols.end(), [&](const ColumnInfo& c) { return EqualsNoCase(c.name, k); }))
                fail("Column name '" + k + "' does not exist in the target table or view.");
        auto inKey = [&](const std::string& name) {
            return std::any_of(key.begin(), key.end(), [&](const std::string& k) { return EqualsNoCase(k, name); });
        };
        for (std::size_t i = 0; i < s.definitions.size(); ++i) {
            auto& def = s.definitions[i];
            // The type comes from the first pass. For an identity column the dialect's type text
            // also makes it the key, so no separate key clause is needed for it.
            sql += (i ? ", " : "") + d_.name(def.name) + " " + d_.columnType(cols[i].type, def.identity);
            // a key never holds NULL (SQLite would let a key that is not the row number hold it)
            if (!def.identity && (def.notNull || inKey(def.name))) sql += " NOT NULL";
            // The default is brought to the column's type first: DEFAULT 0 on a varchar column is
            // written DEFAULT ('0'). SQLite requires the parentheses around a default that is an
            // expression rather than a constant.
            if (def.defaultValue) sql += " DEFAULT (" + assign(expr(*def.defaultValue, none), cols[i].type).sql + ")";
        }
        // The identity column is the key of its table (the row number, on the embedded engine): a key of
        // other columns is kept as their uniqueness.
        const bool identityIsKey = key.size() == 1 && EqualsNoCase(key[0], identity);
        // With key (Code) and no identity column this adds PRIMARY KEY (Code). If Id is the
        // identity column, the same key becomes UNIQUE (Code), as a table can have only one
        // primary key; if the key is Id itself, nothing is added.
        if (!key.empty() && !identityIsKey) {
            sql += identity.empty() ? ", PRIMARY KEY (" : ", UNIQUE (";
            for (std::size_t i = 0; i < key.size(); ++i)
                sql += (i ? ", " : "") + d_.name(key[i]);
            sql += ")";
        }
        // Later statements of the text are translated before this one has run, so they learn of
        // the table from this entry and not from the catalogue.
        batchTables_[lower(table)] = cols;
        // TEMP already says where the table goes, so the bare name is used here; other statements
        // name it through temporaryTable.
        return "CREATE TEMP TABLE " + d_.name(table) + " (" + sql + ")";
    }

    // SELECT ... INTO #name: a table made with the columns and types of the rows, then filled with them.
    std::string selectInto(Statement& s, std::string& table) {
        // The INTO name has to be out of the SELECT before select is called, because core fails on
        // any that is left. clear follows the move, since a moved-from vector is not guaranteed to
        // be empty.
        std::vector<std::string> into = std::move(s.select->cores[0].into);
        s.select->cores[0].into.clear();
        // The name is checked before the SELECT is emitted but recorded only afterwards, so the
        // SELECT cannot read from the table it is about to fill.
        table = newTemporary(into, "SELECT ... INTO");
        auto q = select(*s.select, nullptr);
        std::string columns, names;
        for (std::size_t i = 0; i < q.columns.size(); ++i) {
            const auto& c = q.columns[i];
            // A computed column without an alias has no name: SELECT Qty * 2 INTO #t fails here,
            // SELECT Qty * 2 AS Twice INTO #t does not.
            if (c.name.empty())
                fail("An object or column name is missing or empty. For SELECT INTO statements, verify each "
                     "column has a name.");
            for (std::size_t k = 0; k < i; ++k)
                if (EqualsNoCase(q.columns[k].name, c.name))
                    fail("Column names in each table must be unique. Column name '" + c.name + "' in table '" +
                         table + "' is specified more than once.");
            // SELECT NULL AS x gives a column of no known type, which a table cannot be made from.
            // CAST(NULL AS int) AS x works, because cast gives its result the type Integer.
            if (c.type == SqlType::Unknown || c.type == SqlType::Null)
                fail("The type of column '" + c.name + "' of SELECT ... INTO is not known; CAST it to one.");
            columns += (i ? ", " : "") + d_.name(c.name) + " " + d_.columnType(c.type, false);
            names += (i ? ", " : "") + d_.name(c.name);
        }
        // Recorded without the identity mark: a copied identity column is an ordinary number
        // column here, and a later INSERT may give it values.
        std::vector<ColumnInfo> made;
        for (auto& c : q.columns)
            made.push_back({c.name, c.type, false});
        batchTables_[lower(table)] = std::move(made);
        // The rows go into a table without an identity column, so @@IDENTITY after this statement
        // is NULL.
        inserted_.plain();
        // Two statements in one text; the column list ties the select list to the new columns by
        // position.
        return "CREATE TEMP TABLE " + d_.name(table) + " (" + columns + "); INSERT INTO " +
               d_.temporaryTable(table) + " (" + names + ") " + q.sql;
    }

    // Dropping an unknown table is an error unless IF EXISTS was written; with it, the statement
    // still goes to the backend and does nothing there.
    std::string dropTable(Statement& s) {
        const std::string table = temporaryNameOf(s.table.parts, "DROP TABLE");
        temporary_ = true;
        const bool exists = temporaryColumns(table).has_value();
        if (!exists && !s.ifExists)
            fail("Cannot drop the table '" + table + "', because it does not exist or you do not have permission.");
        // The empty entry hides the table the catalogue may still report, so later statements of
        // the text treat it as gone and may make it again.
        batchTables_[lower(table)] = std::nullopt;
        // Called with the dialect's spelling, because that is what insert stored through
        // TableName::sql.
        inserted_.dropped(d_.temporaryTable(table));
        return std::string(exists ? "DROP TABLE " : "DROP TABLE IF EXISTS ") + d_.temporaryTable(table);
    }

    // ---- identity values ----

    // What the statements before this point of the batch tell of the connection's last insert.
    struct Inserted {
        // Nothing: no insert seen yet in this text. Plain: the last one went into a table without
        // an identity column. Identity: table and column below name it. Unknown: what was inserted
        // last cannot be told at translation time.
        enum class Last { Nothing, Plain, Identity, Unknown };
        Last last = Last::Nothing;
        // Meaningful only while last is Identity; the other states leave the old names in place.
        std::string table, column; // Identity: the table (as a statement names it) and its identity column
        // The batch's last insert into a table with an identity column (SCOPE_IDENTITY's), and whether the
        // connection's row number still tells it (no other insert since).
        std::string scopeTable, scopeColumn;
        bool scopeKept = false;
        bool mayBeNone = false; // that insert was INSERT ... SELECT, which may have inserted no row

        // One insert answers both questions, so both pairs of names are set. After it, @@IDENTITY
        // and SCOPE_IDENTITY() read the same column.
        void identity(const std::string& t, const std::string& c, bool rowsFromSelect) {
            last = Last::Identity;
            table = scopeTable = t;
            column = scopeColumn = c;
            scopeKept = true;
            mayBeNone = rowsFromSelect;
        }
        // The scope names stay and only scopeKept falls. Example: an insert into #a, which has an
        // identity column, then one into #b, which has none. @@IDENTITY is now NULL, and
        // SCOPE_IDENTITY() is refused, since the row number no longer tells the value for #a.
        void plain() {
            last = Last::Plain;
            scopeKept = false;
        }
        void unknown() {
            last = Last::Unknown;
            scopeKept = false;
        }
        // The table is gone, and with it its numbering.
        void dropped(const std::string& t) {
            // Dropping some other table changes nothing; only when the dropped one is the table
            // remembered does the answer become unknown.
            if (last == Last::Identity && EqualsNoCase(table, t)) last = Last::Unknown;
            if (EqualsNoCase(scopeTable, t)) scopeKept = false;
        }
        // Compares all the fields. steps uses it to see whether the two branches of an IF end
        // alike, so a field added to this struct belongs here as well.
        bool operator==(const Inserted& o) const {
            return last == o.last && table == o.table && column == o.column && scopeTable == o.scopeTable &&
                   scopeColumn == o.scopeColumn && scopeKept == o.scopeKept && mayBeNone == o.mayBeNone;
        }
    };

    // @@IDENTITY: the identity value the batch's last insert gave, NULL after an insert into a table without
    // one. Known only after an INSERT of the same batch: the row number the embedded engine keeps moves with
    // any insert of the connection, the server's with none but its own table's.
    Val lastIdentity() {
        // The answer is chosen from the noted state, not asked of the connection: the result is
        // the dialect's identity expression, a NULL, or a failure at translation time.
        switch (inserted_.last) {
        case Inserted::Last::Identity:
            return make(d_.identity(inserted_.table, inserted_.column, inserted_.mayBeNone), SqlType::Integer);
        case Inserted::Last::Plain:
            // The NULL is cast, so that the result column has a whole-number type on the backend
            // too.
            return make(d_.castInteger("NULL", SqlType::Integer), SqlType::Integer);
        case Inserted::Last::Nothing:
            fail("@@IDENTITY is known only after an INSERT in the same statement text (INSERT ...; SELECT "
                 "@@IDENTITY).");
        case Inserted::Last::Unknown:
            break;
        }
        fail("@@IDENTITY after a procedure call, a table dropped or an INSERT inside IF is not supported.");
    }

    // SCOPE_IDENTITY(): the identity value the batch's last insert into a table with an identity column gave
    // (a trigger's inserts elsewhere do not count).
    Val scopeIdentity() {
        // Two refusals kept apart: no such insert in this text, or one whose number can no longer
        // be read because something came after it.
        if (inserted_.scopeTable.empty())
            fail("SCOPE_IDENTITY() follows no INSERT into a table with an identity column in the same statement "
                 "text.");
        if (!inserted_.scopeKept)
            fail("SCOPE_IDENTITY() after another insert, a procedure call, a table dropped or an INSERT inside IF "
                 "is not supported.");
        return make(d_.identity(inserted_.scopeTable, inserted_.scopeColumn, inserted_.mayBeNone), SqlType::Integer);
    }

    // ---- SELECT ----
    SelectOut select(Select& sel, const Scope* parent) {
        // Emits the SELECTs joined by UNION, then ORDER BY and the row limit. There must be at
        // least one SELECT, since cores[0] and begin() + 1 are used without a test. parent is the
        // enclosing scope of a subquery, or null.
        SelectOut out;
        std::vector<Scope> scopes;
        std::vector<std::string> coreSql;
        scopes.reserve(sel.cores.size());
        // UNION merges rows that SQL Server finds equal; SQLite compares with the collation of the first
        // SELECT's columns, so that one's text expressions carry ours.
        bool merges = std::any_of(sel.cores.begin() + 1, sel.cores.end(),
                                  [](const SelectCore& k) { return !k.unionAll; });
        for (std::size_t i = 0; i < sel.cores.size(); ++i) {
            scopes.emplace_back();
            auto r = core(sel.cores[i], parent, scopes.back(), merges && i == 0);
            if (i == 0) {
                // The first SELECT names the result columns of the whole query.
                out.columns = r.columns;
            } else {
                if (r.columns.size() != out.columns.size())
                    fail("All queries combined using a UNION operator must have an equal number of "
                         "expressions in their target lists.");
                // Later SELECTs only fill in types the first left open: SELECT NULL AS Due UNION
                // SELECT DueDate FROM Orders gives Due the type of DueDate.
                for (std::size_t k = 0; k < r.columns.size(); ++k)
                    if (out.columns[k].type == SqlType::Null || out.columns[k].type == SqlType::Unknown)
                        out.columns[k].type = r.columns[k].type;
            }
            coreSql.push_back(std::move(r.sql));
        }
        bool compound = sel.cores.size() > 1;
        std::string sql;
        for (std::size_t i = 0; i < sel.cores.size(); ++i) {
            if (i > 0) sql += sel.cores[i].unionAll ? " UNION ALL " : " UNION ";
            // A LIMIT written at the end would cut the whole union, so TOP in a single SELECT of
            // it is handed to the dialect, with the SELECT's index.
            if (compound && sel.cores[i].top)
                sql += d_.limitedCore(coreSql[i], *sel.cores[i].top, i);
            else
                sql += coreSql[i];
        }
        if (!sel.orderBy.empty()) {
            Scope orderScope;
            const Scope* scope = &scopes.back();
            // ORDER BY after a union can name only the result columns, so it gets a scope whose
            // one source is those columns, with no alias and not counted as stored.
            if (compound) {
                orderScope.sources.push_back({"", out.columns, false});
                orderScope.parent = parent;
                scope = &orderScope;
            } else {
                // From here a bare name in ORDER BY means the select-list column first: in SELECT
                // upper(Name) AS Name ... ORDER BY Name the rows sort by the upper-case text.
                scopes.back().aliases = &out.columns;
            }
            sql += " ORDER BY ";
            for (std::size_t i = 0; i < sel.orderBy.size(); ++i) {
                if (i) sql += ", ";
                Val v = expr(*sel.orderBy[i].expr, *scope);
                // texts sort as SQL Server compares them: 'dela Cruz' before 'O''BRIEN'; a select-list
                // column already carries the collation where the dialect gives it to every text item
                bool collated = v.selectAlias && d_.collatesTextItems();
                // Collated unless the text has the collation already (a stored column, or an item
                // collated in the select list) or is a literal.
                sql += v.type == SqlType::Text && !v.textColumn && !v.str && !collated ? collate(v) : v.sql;
                sql += d_.direction(sel.orderBy[i].desc);
            }
        }
        // Placed after ORDER BY, so TOP 10 keeps the first ten rows of the sorted result.
        if (!compound && sel.cores[0].top) sql += " LIMIT " + std::to_string(*sel.cores[0].top);
        out.sql = std::move(sql);
        return out;
    }

    // Emits one SELECT without ORDER BY or TOP. scope is filled as FROM is read and stays with the
    // caller, which needs it for ORDER BY. collateItems is set for the first SELECT of a union
    // that merges rows.
    SelectOut core(SelectCore& c, const Scope* parent, Scope& scope, bool collateItems = false) {
        if (!c.into.empty()) fail("SELECT ... INTO is allowed only in the first SELECT of a statement.");
        scope.parent = parent;
        std::string from;
        // Each table joins the scope before its ON condition is emitted, so the condition can use
        // that table and those to its left.
        for (auto& t : c.from) {
            switch (t.join) {
            case TableRef::Join::First:
                break;
            case TableRef::Join::Comma:
                from += ", ";
                break;
            case TableRef::Join::Left:
                from += " LEFT OUTER JOIN ";
                break;
            case TableRef::Join::Inner:
                from += " JOIN ";
                break;
            }
            if (t.derived) {
                // Gets the outer parent and not this scope: a derived table cannot see its
                // neighbours in the same FROM, but does see the query around the whole SELECT.
                auto d = select(*t.derived, parent);
                from += "(" + d.sql + ") AS " + d_.name(t.alias);
                // Not marked as stored, so its text columns are collated explicitly when they are
                // compared.
                scope.sources.push_back({t.alias, d.columns, false});
            } else {
                auto n = tableName(t.parts);
                from += n.sql;
                if (!t.alias.empty()) from += " AS " + d_.name(t.alias);
                scope.sources.push_back({t.alias.empty() ? n.table : t.alias, n.columns, true});
            }
            if (t.on) from += " ON " + condition(*t.on, scope);
        }

        SelectOut out;
        std::string items;
        for (auto& item : c.items) {
            if (!items.empty()) items += ", ";
            if (item.star) {
                bool found = false, known = true;
                std::string expanded;
                for (auto& s : scope.sources) {
                    // With a qualifier, as in o.*, only the source of that alias counts; without
                    // one they all do, in FROM order.
                    if (!item.starQualifier.empty() && !EqualsNoCase(s.alias, item.starQualifier)) continue;
                    found = true;
                    if (!s.columns) {
                        // One source without known columns is enough to give up the written-out
                        // list, which would otherwise leave its columns out; a plain * is emitted
                        // below.
                        known = false;
                        continue;
                    }
                    // The types and names are recorded whether or not the star is written out, so
                    // callers still learn the columns behind it.
                    out.columns.insert(out.columns.end(), s.columns->begin(), s.columns->end());
                    for (auto& c : *s.columns)
                        expanded += (expanded.empty() ? "" : ", ") + d_.name(s.alias) + "." +
                                    columnName(c.name, s.table) + " AS " + d_.label(c.name);
                }
                if (!found)
                    fail(item.starQualifier.empty()
                             ? "SELECT * with no tables specified is not valid."
                             : "The object name '" + item.starQualifier + "' is not valid.");
                if (d_.expandsStar() && known && !expanded.empty())
                    items += expanded; // each column under its own spelling
                else
                    items += item.starQualifier.empty() ? "*" : d_.name(item.starQualifier) + ".*";
                continue;
            }
            Val v = expr(*item.expr, scope);
            std::string name = v.name;
            // (an item of unknown type may be a number: the server would turn it into text)
            bool textual = v.type == SqlType::Text ||
                           (collateItems && v.type == SqlType::Unknown && !d_.collatesTextItems());
            bool collateThis = c.distinct || collateItems || d_.collatesTextItems();
            // A stored text column is left alone, since it carries the collation itself: SELECT
            // DISTINCT Name stays as it is, SELECT DISTINCT upper(Name) is wrapped. A literal is
            // wrapped only for a merging union or a dialect that collates its text items.
            if (collateThis && textual && !v.textColumn &&
                (!v.str || collateItems || d_.collatesTextItems())) {
                // DISTINCT and UNION compare like SQL Server: 'abc' and 'ABC ' are one row
                items += collate(v);
                // Once wrapped, the item is no longer a plain column and the backend would make up
                // a name for it, so the column's own name becomes its alias.
                if (!item.alias && !name.empty()) item.alias = name;
            } else {
                items += v.sql;
            }
            if (item.alias) {
                items += " AS " + d_.label(*item.alias);
                name = *item.alias;
            } else if (!v.name.empty() && v.sql != d_.label(v.name)) {
                // keep the plain name SQL Server gives A.IdNum or (IdNum)
                items += " AS " + d_.label(v.name);
            }
            // Null becomes Unknown here, so a column that is just NULL can still take its type
            // from a later SELECT of a union.
            out.columns.push_back({name, v.type == SqlType::Null ? SqlType::Unknown : v.type});
        }

        std::string sql = "SELECT ";
        if (c.distinct) sql += "DISTINCT ";
        sql += items;
        if (!from.empty()) sql += " FROM " + from;
        if (c.where) sql += " WHERE " + condition(*c.where, scope);
        if (!c.groupBy.empty()) {
            sql += " GROUP BY ";
            for (std::size_t i = 0; i < c.groupBy.size(); ++i) {
                if (i) sql += ", ";
                Val v = expr(*c.groupBy[i], scope);
                // Grouping by a computed text needs the collation too, or 'abc' and 'ABC' would
                // form two groups. Stored columns bring their own.
                sql += v.type == SqlType::Text && !v.textColumn ? collate(v) : v.sql;
            }
        }
        if (c.having) sql += " HAVING " + condition(*c.having, scope);
        out.sql = std::move(sql);
        return out;
    }

    // ---- data changes ----
    Source targetSource(const TableRef& t, TableName& n) {
        // Marked as stored, for temporary tables as well, so text columns of the target are
        // compared with their own collation.
        return {t.alias.empty() ? n.table : t.alias, n.columns, true};
    }

    // Unknown for a column that is not found; assign and storesAsIs then let the value through,
    // and the backend judges the name.
    SqlType columnType(const TableName& n, const std::string& column) const {
        if (n.columns)
            for (auto& c : *n.columns)
                if (EqualsNoCase(c.name, column)) return c.type;
        return SqlType::Unknown;
    }

    std::string update(Statement& s) {
        auto n = tableName(s.table.parts);
        Scope scope;
        scope.sources.push_back(targetSource(s.table, n));
        std::string sql = "UPDATE " + n.sql;
        if (!s.table.alias.empty()) sql += " AS " + d_.name(s.table.alias);
        sql += " SET ";
        for (std::size_t i = 0; i < s.sets.size(); ++i) {
            if (i) sql += ", ";
            Val v = expr(*s.sets[i].second, scope);
            // The value is brought to the column's type before it is written: 5 set into a text
            // column becomes '5', and '' set into a date column becomes the literal for
            // 01/01/1900.
            sql += d_.name(s.sets[i].first) + " = " + assign(v, columnType(n, s.sets[i].first)).sql;
        }
        if (s.where) sql += " WHERE " + condition(*s.where, scope);
        return sql;
    }

    // Without a WHERE the statement is written without one and empties the table.
    std::string remove(Statement& s) {
        auto n = tableName(s.table.parts);
        Scope scope;
        scope.sources.push_back(targetSource(s.table, n));
        std::string sql = "DELETE FROM " + n.sql;
        if (s.where) sql += " WHERE " + condition(*s.where, scope);
        return sql;
    }

    // Settles the column list first, then writes either the SELECT or the rows of values against
    // it. The column list and identity column found here also decide what a later @@IDENTITY in
    // the text can read.
    std::string insert(Statement& s) {
        auto n = tableName(s.table.parts);
        // The table numbers its identity column itself; SQL Server refuses a value for it.
        std::optional<std::string> identity;
        if (n.temporary) {
            // Columns of a temporary table carry the identity mark themselves; for a stored table
            // the catalogue is asked under the database that tableName settled on.
            for (auto& c : *n.columns)
                if (c.identity) identity = c.name;
        } else {
            identity = cat_.identityColumn(n.database, n.table);
        }
        if (identity)
            for (auto& c : s.columns)
                if (EqualsNoCase(c, *identity))
                    fail("Cannot insert explicit value for identity column in table '" + n.table +
                         "' when IDENTITY_INSERT is set to OFF.");
        std::optional<SelectOut> rows;
        // Emitted before the column list is settled, because without a written list the number of
        // its result columns decides how many columns are filled.
        if (s.select) rows = select(*s.select, nullptr);
        std::vector<std::string> cols = s.columns;
        if (cols.empty()) {
            // SQL Server fills the columns in table order; name them so the target order is explicit.
            // Our tables carry the columns of every client's variant (Medic_DumpTransmittal has two more
            // at one hospital), so fewer values fill the leading columns and the rest keep their defaults.
            if (!n.columns) fail("Invalid object name '" + n.table + "'.");
            // The identity column is left out, since no value may be given for it and a value list
            // without column names does not count it.
            std::vector<std::string> fillable;
            for (auto& c : *n.columns)
                if (!identity || !EqualsNoCase(c.name, *identity)) fillable.push_back(c.name);
            // The first row stands for all; a later row of another length is refused when it is
            // written.
            std::size_t values = rows ? rows->columns.size() : s.rows.empty() ? 0 : s.rows[0].size();
            if (values > fillable.size())
                fail("Column name or number of supplied values does not match table definition.");
            // With fillable columns A, B, C, D and three values the list becomes A, B, C, and D
            // takes its default. More than four values fail above.
            cols.assign(fillable.begin(), fillable.begin() + static_cast<std::ptrdiff_t>(values));
        }
        if (identity)
            inserted_.identity(n.sql, *identity, rows.has_value());
        else
            inserted_.plain();
        Scope scope;
        std::string sql = "INSERT INTO " + n.sql + " (";
        for (std::size_t i = 0; i < cols.size(); ++i)
            sql += (i ? ", " : "") + d_.name(cols[i]);
        if (rows) {
            if (rows->columns.size() != cols.size())
                fail("The select list for the INSERT statement contains " +
                     std::string(rows->columns.size() < cols.size() ? "fewer" : "more") +
                     " items than the insert list. The number of SELECT values must match the number of INSERT "
                     "columns.");
            // The values of a SELECT are already emitted and cannot be wrapped one by one as those
            // of VALUES are, so their types are only checked, and a mismatch has to be resolved in
            // the statement.
            for (std::size_t i = 0; i < cols.size(); ++i)
                if (!storesAsIs(columnType(n, cols[i]), rows->columns[i].type))
                    fail("INSERT ... SELECT gives column '" + cols[i] + "' a value of another type; CONVERT it in "
                         "the SELECT.");
            return sql + ") " + rows->sql;
        }
        sql += ") VALUES ";
        for (std::size_t r = 0; r < s.rows.size(); ++r) {
            auto& row = s.rows[r];
            // Checked against the column list for each row, so row[i] and cols[i] below belong
            // together.
            if (row.size() != cols.size())
                fail(s.columns.empty()
                         ? "Column name or number of supplied values does not match table definition."
                         : "There are more columns in the INSERT statement than values specified "
                           "in the VALUES clause, or fewer.");
            sql += r ? ", (" : "(";
            for (std::size_t i = 0; i < row.size(); ++i) {
                Val v = expr(*row[i], scope);
                // Each value takes the type of its own column, so '20240315' becomes a date
                // literal in a date column and stays a text in a text one.
                sql += (i ? ", " : "") + assign(v, columnType(n, cols[i])).sql;
            }
            sql += ")";
        }
        return sql;
    }

    // ---- conversions ----

    // A value of type `from` stored into a column of type `to` keeps its meaning on both backends without a
    // conversion written out (a whole number into a money column, a number into a text one); text into a
    // number or a date, a date into text, or a fraction into a whole number would be stored differently by
    // each, or refused by one.
    static bool storesAsIs(SqlType to, SqlType from) {
        // A type not known on either side passes unchecked. Otherwise Integer into Money or Text
        // is accepted, Float into Integer is not, and Text into DateTime reaches the last line and
        // is refused. Only a DateTime goes into a date column, and only a Bit into a bit one.
        if (to == from || to == SqlType::Unknown || from == SqlType::Unknown || from == SqlType::Null) return true;
        if (to == SqlType::Text) return from != SqlType::DateTime;
        if (to == SqlType::Integer) return from == SqlType::Bit;
        if (to == SqlType::Money || to == SqlType::Float)
            return from == SqlType::Integer || from == SqlType::Bit || from == SqlType::Money ||
                   from == SqlType::Float;
        return false;
    }
    // The text is read at translation time, so a bad date is reported with the statement's text
    // instead of by the backend. The new Val has no str: it is a date now and is not read as text
    // again.
    Val dateLiteral(const std::string& text) const {
        auto iso = DateLiteralToIso(text);
        if (!iso)
            fail("Conversion failed when converting date and/or time from character string '" + text + "'.");
        Val v;
        v.sql = d_.dateLiteral(*iso);
        v.type = SqlType::DateTime;
        return v;
    }

    // Reads a text literal as a number when the statement is translated. The result is marked as a
    // number literal, so later steps may fold, sign or quote it. The digits are kept as written;
    // the target only sets the type, except for Bit.
    Val numberLiteral(const std::string& text, SqlType target) const {
        std::string t = text;
        auto b = t.find_first_not_of(" \t");
        auto e = t.find_last_not_of(" \t");
        t = b == std::string::npos ? "" : t.substr(b, e - b + 1);
        Val v;
        v.type = target;
        v.number = true;
        // A bit column may be compared with 'true' or 'false'; for another target these words fail
        // as not being numbers.
        if (target == SqlType::Bit && (EqualsNoCase(t, "true") || EqualsNoCase(t, "false"))) {
            v.sql = EqualsNoCase(t, "true") ? "1" : "0";
            return v;
        }
        if (t.empty()) {
            v.sql = "0"; // SQL Server converts '' to 0 for numbers
            return v;
        }
        std::size_t i = 0;
        if (t[i] == '-' || t[i] == '+') ++i;
        // A sign alone leaves ok false, and a dot alone leaves digits false, so both are refused
        // below. So are "1,000" and "1e3", whose comma and e are neither digit nor dot.
        bool digits = false, dot = false, ok = i < t.size();
        for (; i < t.size(); ++i) {
            if (std::isdigit(static_cast<unsigned char>(t[i])))
                digits = true;
            else if (t[i] == '.' && !dot)
                dot = true;
            else
                ok = false;
        }
        if (!ok || !digits)
            fail("Conversion failed when converting the varchar value '" + text + "' to a number.");
        if (t[0] == '+') t.erase(0, 1);
        // SQL text gets a digit before the dot: ".5" becomes "0.5", and "-.5" gets its 0 after the
        // sign and becomes "-0.5". A plus sign was already taken off, so "+.5" follows the first
        // path.
        if (t[0] == '.')
            t.insert(0, "0");
        else if (t.size() > 1 && t[0] == '-' && t[1] == '.')
            t.insert(1, "0");
        // Anything but zero is 1: "0.00" gives 0, "-2" gives 1.
        if (target == SqlType::Bit) t = std::strtod(t.c_str(), nullptr) != 0 ? "1" : "0";
        v.sql = t;
        return v;
    }

    // A value brought to a type where SQL Server would convert it implicitly (comparison, isnull).
    Val coerce(const Val& v, SqlType target) const {
        // NULL fits any type, so it is returned as it is, without a cast around it.
        if (v.type == SqlType::Null) return v;
        if (target == SqlType::DateTime && v.type != SqlType::DateTime) {
            // A literal is turned into a date literal now; anything else, a bound parameter
            // included, gets the run-time function below.
            if (v.str) return dateLiteral(*v.str);
            Val r;
            r.sql = "tsql_date(" + v.sql + ")";
            r.type = SqlType::DateTime;
            return r;
        }
        if (isNumeric(target)) {
            if (v.str) return numberLiteral(*v.str, target);
            // Text and dates only. A value that is already a number is not converted to the exact
            // target, and one of unknown type is passed through for the backend to judge. A Text
            // target changes nothing in this function; assign deals with that case.
            if (v.type == SqlType::Text || v.type == SqlType::DateTime) {
                Val r;
                r.sql = "CAST(" + v.sql + " AS NUMERIC)";
                r.type = SqlType::Float;
                return r;
            }
        }
        return v;
    }

    // A value stored into a column of a type.
    Val assign(const Val& v, SqlType column) const {
        // A number literal for a text column is quoted, so the text column receives text: 5
        // becomes '5'.
        if (column == SqlType::Text && v.number) {
            Val r = v;
            r.sql = quoteText(v.sql);
            return r;
        }
        // A text or date expression going into a number column is cast at run time.
        if (isNumeric(column) && !v.str && v.type != SqlType::Null && !isNumeric(v.type) &&
            v.type != SqlType::Unknown)
            return coerce(v, column);
        // Numbers, NULL and values of unknown type go in unchanged. Text literals skip this line
        // and are read as numbers or dates by the call below.
        if (isNumeric(column) && !v.str) return v;
        return coerce(v, column);
    }

    // ---- expressions ----
    std::string condition(const Expr& e, const Scope& s) { return expr(e, s).sql; }

    // Looks a name up in a fixed order: @@identity, the select-list names (in ORDER BY only), the
    // sources from the innermost query outward, then the words true and false. If nothing matches,
    // the name is still written out, and the backend refuses it.
    Val col(const std::vector<std::string>& parts, const Scope& scope) {
        const std::string& name = parts.back();
        if (parts.size() == 1 && EqualsNoCase(name, "@@identity")) return lastIdentity();
        // Only the part right before the column counts: in Sales.dbo.Orders.Id the qualifier is
        // Orders, and it is matched against the aliases of the sources.
        std::string qualifier = parts.size() >= 2 ? parts[parts.size() - 2] : "";
        Val v;
        v.name = name;
        const std::string prefix = qualifier.empty() ? "" : d_.name(qualifier) + ".";
        // The text used when the source's columns are not known; it is replaced as soon as the
        // column is found.
        v.sql = prefix + d_.name(name);
        if (qualifier.empty() && scope.aliases) {
            for (auto& a : *scope.aliases)
                if (EqualsNoCase(a.name, name)) {
                    v.type = a.type;
                    // Written without a prefix, as a column of the result. It is not marked
                    // textColumn, even if a stored column lies behind the name.
                    v.sql = columnName(a.name, false, name);
                    v.selectAlias = true;
                    return v;
                }
        }
        // Inner queries come first, so a column of a subquery hides one of the same name outside
        // it.
        for (const Scope* s = &scope; s; s = s->parent) {
            for (auto& src : s->sources) {
                if (!qualifier.empty() && !EqualsNoCase(src.alias, qualifier)) continue;
                if (!src.columns) {
                    // The qualifier has picked its source, so the search ends and the type stays
                    // Unknown. Without a qualifier the next source may still have the column.
                    if (!qualifier.empty()) return v;
                    continue;
                }
                for (auto& c : *src.columns) {
                    if (EqualsNoCase(c.name, name)) {
                        v.sql = prefix + columnName(c.name, src.table, name);
                        v.type = c.type;
                        v.textColumn = src.table && c.type == SqlType::Text;
                        return v;
                    }
                }
                // The qualified source does not have the column. An outer source of the same alias
                // is not tried.
                if (!qualifier.empty()) return v;
            }
        }
        // Reached only when no known source has a column of that name, so a real column called
        // True still wins.
        if (qualifier.empty() && (EqualsNoCase(name, "true") || EqualsNoCase(name, "false"))) {
            Val b;
            b.sql = EqualsNoCase(name, "true") ? "1" : "0";
            b.type = SqlType::Bit;
            b.number = true;
            return b;
        }
        // no such column: named as the statement wrote it, so that the backend's refusal names it so
        v.sql = prefix + d_.label(name);
        return v;
    }

    Val text(std::string value) {
        Val v;
        // Must be written before the text is moved into str on the line after next, which leaves
        // value without its content.
        v.sql = quoteText(value);
        v.type = SqlType::Text;
        v.str = std::move(value);
        return v;
    }

    // A computed value: no literal, no stored column, no name. Anything that passes through here
    // can no longer be folded, and as a text it is collated explicitly in comparisons.
    static Val make(std::string sql, SqlType t) {
        Val v;
        v.sql = std::move(sql);
        v.type = t;
        return v;
    }

    std::string collate(const Val& v) const { return d_.collate(v.sql); }

    // A text expression beside a stored text column, in the dialect's terms.
    std::string textOperand(const Val& v) const {
        // Stored columns and literals are left as they are; only computed texts and parameters are
        // handed to the dialect.
        return v.type == SqlType::Text && !v.textColumn && !v.str ? d_.textOperand(v.sql) : v.sql;
    }

    // A column as the backend names it: a stored table's in its stored spelling, a derived table's or the
    // select list's exactly as that named it. written: the name as the statement wrote it.
    std::string columnName(const std::string& canonical, bool stored, const std::string& written = "") const {
        // A dialect that writes out SELECT * is given the catalogue's spelling of the name; the
        // other is given the statement's own.
        if (d_.expandsStar()) return stored ? d_.name(canonical) : d_.label(canonical);
        return d_.name(written.empty() ? canonical : written);
    }

    // Both sides of a comparison brought to a common type; text comparisons get the collation.
    std::pair<std::string, std::string> comparable(Val l, Val r) {
        // Dates are settled first, having the highest precedence. Born = '' compares with the
        // literal for 01/01/1900, and a text column beside a date is converted at run time.
        if (l.type == SqlType::DateTime || r.type == SqlType::DateTime) {
            l = coerce(l, SqlType::DateTime);
            r = coerce(r, SqlType::DateTime);
            return {l.sql, r.sql};
        }
        // The side that is not a number follows the one that is: Qty = '10' becomes Qty = 10. A
        // side of unknown type comes back from coerce unchanged.
        if (isNumeric(l.type) && !isNumeric(r.type)) {
            r = coerce(r, l.type);
            return {l.sql, r.sql};
        }
        if (isNumeric(r.type) && !isNumeric(l.type)) {
            l = coerce(l, r.type);
            return {l.sql, r.sql};
        }
        // Two different number types are left to the backend, which compares them by value.
        if (isNumeric(l.type) && isNumeric(r.type)) return {l.sql, r.sql};
        // Neither side is a stored column, so no collation is in play yet and the left side is
        // given it explicitly. When there is a stored column, its own collation governs, and the
        // last line only fits the other side to it.
        if (!l.textColumn && !r.textColumn) return {collate(l), textOperand(r)};
        return {textOperand(l), textOperand(r)};
    }

    // The type in which a simple CASE compares its operand. Text literals and NULL have no say, so
    // CASE Qty WHEN '1' compares numbers and '1' becomes 1.
    SqlType caseTarget(const Val& operand, const std::vector<Val>& values) {
        SqlType t = operand.type;
        for (auto& v : values)
            if (!v.str && v.type != SqlType::Null) t = higher(t, v.type);
        return t;
    }

    Val dateArg(const Val& v) const { return coerce(v, SqlType::DateTime); }

    // Emits one expression node, calling itself for the parts. Conditions come back with type
    // Integer like any other value, so a caller tells them apart by where they stand, not by their
    // type.
    Val expr(const Expr& e, const Scope& scope) {
        using K = Expr::Kind;
        switch (e.kind) {
        case K::String:
            return text(e.text);
        case K::Number: {
            Val v;
            v.number = true;
            // ".5" is written "0.5", in line with what numberLiteral does for texts.
            v.sql = e.text[0] == '.' ? "0" + e.text : e.text;
            // A dot or an exponent makes a Float: 12 is Integer, 12.0 and 1e3 are Float. This
            // decides, among other things, whether a division is a whole-number one.
            v.type = e.text.find_first_of(".eE") == std::string::npos ? SqlType::Integer : SqlType::Float;
            return v;
        }
        case K::Null:
            return make("NULL", SqlType::Null);
        case K::Param:
            // A bound value stands where a quoted text would: a text whose value the translation never sees.
            return make("?" + e.text, SqlType::Text);
        case K::Column:
            return col(e.parts, scope);
        case K::Star:
            // Stands for the star in count(*), where it is pasted between the function's
            // parentheses.
            return make("*", SqlType::Integer);
        case K::Paren: {
            Val v = expr(*e.args[0], scope);
            // Parentheses around a literal are dropped, so it remains a literal: ('2024') + '0315'
            // still folds into one text. Other values keep their type, name and column mark inside
            // the parentheses.
            if (v.str || v.number) return v;
            v.sql = "(" + v.sql + ")";
            return v;
        }
        case K::Function:
            return function(e, scope);
        case K::Cast:
            // -1 stands for no style given.
            return cast(expr(*e.args[0], scope), e.type, -1);
        case K::Convert: {
            Val v = expr(*e.args[0], scope);
            int style = -1;
            if (e.args.size() > 1) {
                Val s = expr(*e.args[1], scope);
                // The style selects the SQL that is written, so it has to be known now; a column
                // or parameter cannot serve.
                if (!s.number) fail("CONVERT style must be a number");
                style = std::atoi(s.sql.c_str());
            }
            return cast(v, e.type, style);
        }
        case K::Unary: {
            Val v = expr(*e.args[0], scope);
            if (e.text == "~") fail("The ~ operator is not supported");
            // A signed text is taken as a number: -'5' becomes -5.
            if (v.str) v = numberLiteral(*v.str, SqlType::Float);
            if (e.text == "+") return v;
            // A negated number remains a literal, so round(x, -2) is still seen as having a
            // constant number of places.
            if (v.number && v.sql[0] != '-') {
                v.sql = "-" + v.sql;
                return v;
            }
            return make("(-" + v.sql + ")", v.type);
        }
        case K::Binary:
            return binary(e, scope);
        case K::Compare: {
            Val l = expr(*e.args[0], scope), r = expr(*e.args[1], scope);
            std::string op = e.text;
            // !=, !< and !> are T-SQL spellings; they are rewritten as <>, >= and <=, which both
            // backends know.
            if (op == "!=")
                op = "<>";
            else if (op == "!<")
                op = ">=";
            else if (op == "!>")
                op = "<=";
            auto [a, b] = comparable(std::move(l), std::move(r));
            return make("(" + a + " " + op + " " + b + ")", SqlType::Integer);
        }
        case K::And:
        case K::Or: {
            Val l = expr(*e.args[0], scope), r = expr(*e.args[1], scope);
            return make("(" + l.sql + (e.kind == K::And ? " AND " : " OR ") + r.sql + ")", SqlType::Integer);
        }
        case K::Not:
            return make("(NOT " + expr(*e.args[0], scope).sql + ")", SqlType::Integer);
        case K::IsNull:
            return make("(" + expr(*e.args[0], scope).sql + (e.negate ? " IS NOT NULL)" : " IS NULL)"),
                        SqlType::Integer);
        case K::Like: {
            Val l = expr(*e.args[0], scope), p = expr(*e.args[1], scope);
            // The pattern is passed twice: as SQL, and as plain text when it is a literal. For a
            // parameter or a column the second is empty, and the dialect has only the SQL to work
            // with.
            return make(d_.like(l.sql, l.textColumn, p.sql, p.str, e.negate), SqlType::Integer);
        }
        case K::Between: {
            Val v = expr(*e.args[0], scope), lo = expr(*e.args[1], scope), hi = expr(*e.args[2], scope);
            SqlType t = SqlType::Unknown;
            // Text literals do not vote: for Born BETWEEN '20240101' AND '20240131' only Born
            // counts, the type is DateTime, and both bounds become date literals. If no operand is
            // a number or a date, the comparison is one of texts.
            for (auto* x : {&v, &lo, &hi})
                if (!x->str && (x->type == SqlType::DateTime || isNumeric(x->type))) t = higher(t, x->type);
            std::string vs;
            if (t != SqlType::Unknown) {
                v = coerce(v, t);
                lo = coerce(lo, t);
                hi = coerce(hi, t);
                vs = v.sql;
            } else {
                // With a stored column among the three its collation governs; without one the
                // tested value is given the collation explicitly.
                vs = v.textColumn || lo.textColumn || hi.textColumn ? textOperand(v) : collate(v);
                lo.sql = textOperand(lo);
                hi.sql = textOperand(hi);
            }
            return make("(" + vs + (e.negate ? " NOT BETWEEN " : " BETWEEN ") + lo.sql + " AND " + hi.sql +
                            ")",
                        SqlType::Integer);
        }
        case K::InList: {
            Val l = expr(*e.args[0], scope);
            std::string list;
            bool numericOrDate = isNumeric(l.type) || l.type == SqlType::DateTime;
            for (std::size_t i = 1; i < e.args.size(); ++i) {
                Val x = expr(*e.args[i], scope);
                // The tested value alone sets the type of the list: for a whole-number Status, IN
                // ('1', 2) is written IN (1, 2).
                if (numericOrDate) x = coerce(x, l.type);
                // a number in a list of texts is compared as text, as the embedded engine compares it
                list += (i > 1 ? ", " : "") + (numericOrDate ? x.sql
                                               : x.number    ? d_.textOperand(x.sql)
                                                             : textOperand(x));
            }
            std::string ls = numericOrDate || l.textColumn ? l.sql : collate(l);
            return make("(" + ls + (e.negate ? " NOT IN (" : " IN (") + list + "))", SqlType::Integer);
        }
        case K::InSelect: {
            Val l = expr(*e.args[0], scope);
            // This scope becomes the parent, so the subquery may use the columns of the query it
            // stands in. Its result is not converted to the type of the left side; only the left
            // side's collation is looked after here.
            auto q = select(*e.select, &scope);
            bool numericOrDate = isNumeric(l.type) || l.type == SqlType::DateTime;
            std::string ls = numericOrDate || l.textColumn ? l.sql : collate(l);
            return make("(" + ls + (e.negate ? " NOT IN (" : " IN (") + q.sql + "))", SqlType::Integer);
        }
        case K::Exists: {
            auto q = select(*e.select, &scope);
            return make(std::string(e.negate ? "(NOT EXISTS (" : "(EXISTS (") + q.sql + "))",
                        SqlType::Integer);
        }
        case K::Subquery: {
            auto q = select(*e.select, &scope);
            // Used as a value, so it must have exactly one column; that column's type becomes the
            // value's type, and comparisons around it convert accordingly.
            if (q.columns.size() != 1)
                fail("Only one expression can be specified in the select list when the subquery is not "
                     "introduced with EXISTS.");
            Val v = make("(" + q.sql + ")", q.columns[0].type);
            return v;
        }
        case K::Case:
            return caseExpr(e, scope);
        }
        fail("Unsupported expression");
    }

    // The arguments lie in one row: the operand if there is one, then WHEN and THEN in pairs, then
    // ELSE if there is one. CASE x WHEN 1 THEN 'a' ELSE 'b' END has four: i starts at 1, pairsEnd
    // is 3, and the loop takes the single pair.
    Val caseExpr(const Expr& e, const Scope& scope) {
        std::size_t i = 0;
        std::optional<Val> operand;
        if (e.caseOperand) operand = expr(*e.args[i++], scope);
        std::size_t pairsEnd = e.hasElse ? e.args.size() - 1 : e.args.size();
        std::vector<Val> whens, thens;
        for (; i < pairsEnd; i += 2) {
            // With an operand each WHEN is a value to compare; without one it is a condition and
            // goes in as it is.
            whens.push_back(operand ? expr(*e.args[i], scope)
                                    : make(condition(*e.args[i], scope), SqlType::Integer));
            thens.push_back(expr(*e.args[i + 1], scope));
        }
        std::optional<Val> otherwise;
        if (e.hasElse) otherwise = expr(*e.args.back(), scope);

        // The result has the highest type of its branches.
        SqlType result = SqlType::Unknown;
        // Text literals do not decide the type while another branch has one: CASE WHEN a = 1 THEN
        // Price ELSE '0' END is Money and '0' is written as 0. Only when no other branch gives a
        // type is the result Text.
        bool anyLiteralText = false;
        for (auto& t : thens) {
            if (t.str)
                anyLiteralText = true;
            else if (t.type != SqlType::Null)
                result = higher(result, t.type);
        }
        if (otherwise) {
            if (otherwise->str)
                anyLiteralText = true;
            else if (otherwise->type != SqlType::Null)
                result = higher(result, otherwise->type);
        }
        if (result == SqlType::Unknown && anyLiteralText) result = SqlType::Text;
        auto branch = [&](const Val& v) {
            // Only numbers and dates convert the branches; for a Text or unknown result each
            // branch is written as it was emitted.
            return result == SqlType::Text || result == SqlType::Unknown ? v : coerce(v, result);
        };

        std::string sql = "(CASE";
        if (operand) {
            SqlType t = caseTarget(*operand, whens);
            // For numbers and dates the operand and each WHEN are brought to the common type. For
            // texts the operand carries the collation instead, and the WHEN values are fitted to
            // it.
            bool typed = isNumeric(t) || t == SqlType::DateTime;
            Val op = typed ? coerce(*operand, t) : *operand;
            sql += " " + (typed || op.textColumn ? op.sql : collate(op));
            for (auto& w : whens) {
                w = typed ? coerce(w, t) : w;
                if (!typed) w.sql = textOperand(w);
            }
        }
        for (std::size_t k = 0; k < whens.size(); ++k)
            sql += " WHEN " + whens[k].sql + " THEN " + branch(thens[k]).sql;
        if (otherwise) sql += " ELSE " + branch(*otherwise).sql;
        sql += " END)";
        return make(sql, result);
    }

    // Handles + first, since its meaning depends on the types: joining texts, adding days to a
    // date, or adding numbers. The other operators take numbers, with a date minus days as the one
    // special case.
    Val binary(const Expr& e, const Scope& scope) {
        Val l = expr(*e.args[0], scope), r = expr(*e.args[1], scope);
        const std::string& op = e.text;
        if (op == "+") {
            if (l.str && r.str)
                return text(*l.str + *r.str); // folded so that a date literal stays one literal
            bool lt = l.type == SqlType::Text, rt = r.type == SqlType::Text;
            // NULL beside a text still goes through the dialect's concat and stays a text; NULL
            // beside anything else gives a plain NULL on the next line.
            if ((lt && (rt || r.type == SqlType::Null)) || (rt && l.type == SqlType::Null))
                return make(d_.concat(l.sql, r.sql), SqlType::Text);
            if (l.type == SqlType::Null || r.type == SqlType::Null) return make("NULL", SqlType::Null);
            if (l.type == SqlType::DateTime && isNumeric(r.type))
                return make("tsql_adddays(" + l.sql + ", " + r.sql + ")", SqlType::DateTime);
            // 5 + Born: the operands are swapped, because tsql_adddays takes the date first.
            if (r.type == SqlType::DateTime && isNumeric(l.type))
                return make("tsql_adddays(" + r.sql + ", " + l.sql + ")", SqlType::DateTime);
            if (isNumeric(l.type) || isNumeric(r.type)) {
                if (isNumeric(l.type) && isNumeric(r.type))
                    return make("(" + l.sql + " + " + r.sql + ")", higher(l.type, r.type));
                // A number beside a text makes it an addition: Qty + '5' becomes (Qty + 5). A text
                // expression is cast at run time instead.
                if (isNumeric(l.type) && rt)
                    r = coerce(r, l.type);
                else if (isNumeric(r.type) && lt)
                    l = coerce(l, r.type);
                // Tested again, because coerce may have made the text side a number. A side of
                // unknown type is still unknown here and falls through to tsql_add.
                if (isNumeric(l.type) && isNumeric(r.type))
                    return make("(" + l.sql + " + " + r.sql + ")", higher(l.type, r.type));
            }
            // Not known until run time: decided on the values' storage classes.
            return make("tsql_add(" + l.sql + ", " + r.sql + ")", SqlType::Unknown);
        }
        if (op == "&" || op == "|" || op == "^") {
            if (op == "^") fail("The ^ operator is not supported");
            return make("(" + l.sql + " " + op + " " + r.sql + ")", SqlType::Integer);
        }
        // A text literal takes the type of the number beside it, or Float if that side is not
        // numeric, so Qty * '2' stays a whole number.
        if (l.str) l = numberLiteral(*l.str, isNumeric(r.type) ? r.type : SqlType::Float);
        if (r.str) r = numberLiteral(*r.str, isNumeric(l.type) ? l.type : SqlType::Float);
        if (l.type == SqlType::Null || r.type == SqlType::Null) return make("NULL", SqlType::Null);
        // The inner parentheses keep a compound or negative count in one piece under the minus
        // sign.
        if (op == "-" && l.type == SqlType::DateTime && isNumeric(r.type))
            return make("tsql_adddays(" + l.sql + ", -(" + r.sql + "))", SqlType::DateTime);
        SqlType t = isNumeric(l.type) && isNumeric(r.type) ? higher(l.type, r.type)
                    : isNumeric(l.type)                    ? l.type
                    : isNumeric(r.type)                    ? r.type
                                                           : SqlType::Unknown;
        // Arithmetic on two bits can leave the range 0 to 1, so the result is a whole number.
        if (t == SqlType::Bit) t = SqlType::Integer;
        if (op == "/") {
            // SQLite divides integers as integers; SQL Server only does so for int / int.
            if (l.type == SqlType::Integer && r.type == SqlType::Integer)
                return make("(" + l.sql + " / " + r.sql + ")", SqlType::Integer);
            // Casting the left side alone makes the division a real one: 7 / 2 is whole and gives
            // 3, while 7 / 2.0 is emitted with 7 cast and gives 3.5. Money stays Money here; an
            // Integer result type from a bit or unknown operand becomes Float.
            return make("(" + d_.castReal(l.sql) + " / " + r.sql + ")",
                        t == SqlType::Integer ? SqlType::Float : t);
        }
        return make("(" + l.sql + " " + op + " " + r.sql + ")", t);
    }

    // Serves CAST and CONVERT. Text literals are read by numberLiteral or coerce first, so a bad
    // one fails when the statement is translated. style matters only for a date turned into text.
    Val cast(const Val& v, const TypeSpec& type, int style) {
        std::string n = lower(type.name);
        if (n == "varchar" || n == "nvarchar" || n == "char" || n == "nchar" || n == "text" || n == "ntext") {
            // Without a length SQL Server takes 30 in CAST and CONVERT, so longer texts are cut
            // there.
            int len = type.length > 0 ? type.length : 30;
            if (v.type == SqlType::DateTime) {
                // no style: the server's default text of a date
                auto s = d_.dateStyle(v.sql, style);
                if (!s) fail("CONVERT style " + std::to_string(style) + " is not supported");
                return make("substr(" + *s + ", 1, " + std::to_string(len) + ")", SqlType::Text);
            }
            if (v.str) {
                // The literal is cut now and remains a literal: CAST('20240315 10:00' AS
                // varchar(8)) can still become a date beside a date column.
                return text(v.str->substr(0, static_cast<std::size_t>(len)));
            }
            if (v.type == SqlType::Money) // 10 as money reads "10.00"
                return make("substr(tsql_moneytext(" + v.sql + "), 1, " + std::to_string(len) + ")",
                            SqlType::Text);
            // A style means nothing to a source that is not a date.
            return make("substr(" + d_.castText(v.sql, v.type) + ", 1, " + std::to_string(len) + ")",
                        SqlType::Text);
        }
        if (n == "int" || n == "integer" || n == "smallint" || n == "tinyint" || n == "bigint") {
            // A literal keeps its fraction in numberLiteral; castInteger then cuts it, as it does
            // for any other value.
            Val x = v.str ? numberLiteral(*v.str, SqlType::Integer) : v;
            return make(d_.castInteger(x.sql, x.type), SqlType::Integer);
        }
        if (n == "float" || n == "real") {
            Val x = v.str ? numberLiteral(*v.str, SqlType::Float) : v;
            return make(d_.castReal(x.sql), SqlType::Float);
        }
        if (n == "money" || n == "smallmoney") {
            Val x = v.str ? numberLiteral(*v.str, SqlType::Money) : v;
            // money holds four decimal places, so the value is rounded to four.
            return make(d_.round(x.sql, "4"), SqlType::Money);
        }
        if (n == "decimal" || n == "numeric") {
            Val x = v.str ? numberLiteral(*v.str, SqlType::Float) : v;
            int scale = type.scale > 0 ? type.scale : 0;
            // Without places the value is rounded first and cast second: 2.5 becomes 3. The cast
            // alone would cut it to 2.
            if (scale == 0)
                return make(d_.castInteger(d_.round(x.sql, "0"), SqlType::Float), SqlType::Integer);
            return make(d_.round(x.sql, std::to_string(scale)), SqlType::Float);
        }
        if (n == "datetime" || n == "smalldatetime" || n == "date") return coerce(v, SqlType::DateTime);
        if (n == "bit") {
            Val x = v.str ? numberLiteral(*v.str, SqlType::Bit) : v;
            // The test for NULL comes first: NULL <> 0 is not true, so without it a NULL would
            // fall to ELSE and become 0. The operand appears twice in the text.
            return make("(CASE WHEN " + x.sql + " IS NULL THEN NULL WHEN " + x.sql +
                            " <> 0 THEN 1 ELSE 0 END)",
                        SqlType::Bit);
        }
        fail("Conversion to type '" + type.name + "' is not supported");
    }

    // A number where a text function expects text, converted as SQL Server converts it (money with two
    // decimals): the server has no text function of a number, and its converted text is the one searched.
    Val textArgument(const Val& v) {
        // Literals, texts, dates and values of unknown type pass unchanged. len of a money value
        // 10 is thus taken of "10.00" and gives 5.
        if (v.str || !isNumeric(v.type)) return v;
        if (v.type == SqlType::Money) return make("tsql_moneytext(" + v.sql + ")", SqlType::Text);
        return make(d_.castText(v.sql, v.type), SqlType::Text);
    }

    std::vector<Val> args(const Expr& e, const Scope& scope) {
        std::vector<Val> out;
        for (auto& a : e.args)
            out.push_back(expr(*a, scope));
        return out;
    }

    void arity(const Expr& e, std::size_t lo, std::size_t hi) const {
        // Only the lower bound appears in the message, also for functions that accept a range.
        if (e.args.size() < lo || e.args.size() > hi)
            fail("The " + e.parts.back() + " function requires " + std::to_string(lo) + " argument(s).");
    }

    // Built-in functions are recognised only without a qualifier, so dbo.left names a user
    // function. An unqualified name that matches no built-in falls through to the user functions
    // as well.
    Val function(const Expr& e, const Scope& scope) {
        const std::string& rawName = e.parts.back();
        std::string name = lower(rawName);
        bool qualified = e.parts.size() > 1;
        if (!qualified) {
            if (name == "isnull" || name == "coalesce") {
                arity(e, 2, name == "isnull" ? 2 : 64);
                auto a = args(e, scope);
                SqlType t = SqlType::Null;
                // The first argument whose type is known decides, so isnull(NULL, 5) is Integer.
                // Types after that one do not raise it.
                for (auto& v : a)
                    if (t == SqlType::Null || t == SqlType::Unknown) t = v.type;
                // isnull has the type of its first argument: a null date column read through
                // isnull(d, '') is 01/01/1900, a bit stays a bit, a text column gives '0' for 0.
                std::string sql = d_.ifnull() + "(";
                if (name == "coalesce") sql = "coalesce(";
                for (std::size_t i = 0; i < a.size(); ++i) {
                    Val x = a[i];
                    // Each argument is converted, the replacement too: for a date column the '' in
                    // isnull(Due, '') becomes a date literal.
                    if (t == SqlType::DateTime || isNumeric(t))
                        x = coerce(x, t);
                    else if (t == SqlType::Text && x.number)
                        x = text(x.sql);
                    sql += (i ? ", " : "") + x.sql;
                }
                return make(sql + ")", t == SqlType::Null ? SqlType::Unknown : t);
            }
            if (name == "scope_identity") {
                arity(e, 0, 0);
                return scopeIdentity();
            }
            if (name == "getdate" || name == "current_timestamp") {
                arity(e, 0, 0);
                // Neither SQLite nor PostgreSQL has getdate() built in, so the connection must
                // provide it, as it must the tsql_ functions named below.
                return make("getdate()", SqlType::DateTime);
            }
            if (name == "datediff" || name == "dateadd") {
                arity(e, 3, 3);
                // The parser gives the unit as a column name, since it is written without quotes.
                // It is read from the node and not emitted; passing it to expr would look for a
                // column called day. A quoted unit leaves this empty and is refused.
                std::string unit =
                    e.args[0]->kind == Expr::Kind::Column ? lower(e.args[0]->parts.back()) : "";
                if (unit != "day" && unit != "dd" && unit != "d")
                    fail(rawName + " with a unit other than day is not supported");
                // For dateadd these are the number and the date, for datediff the two dates.
                Val a = expr(*e.args[1], scope), b = expr(*e.args[2], scope);
                if (name == "dateadd") {
                    // T-SQL writes the number before the date, tsql_adddays takes it after, hence
                    // the swapped order in the next line.
                    if (a.str) a = numberLiteral(*a.str, SqlType::Integer);
                    return make("tsql_adddays(" + dateArg(b).sql + ", " + a.sql + ")", SqlType::DateTime);
                }
                // Counts midnights crossed, as SQL Server does.
                return make(d_.dayDiff(dateArg(a).sql, dateArg(b).sql), SqlType::Integer);
            }
            if (name == "year" || name == "month" || name == "day") {
                arity(e, 1, 1);
                // A text argument is read as a date first, so year('20240315') works on a date
                // literal.
                Val a = dateArg(expr(*e.args[0], scope));
                return make(d_.datePart(name, a.sql), SqlType::Integer);
            }
            if (name == "left" || name == "right" || name == "substring") {
                arity(e, name == "substring" ? 3 : 2, name == "substring" ? 3 : 2);
                auto a = args(e, scope);
                a[0] = textArgument(a[0]);
                // Starts at 1, since argument 0 is the text. The others are positions: a literal
                // goes in as a number, left(Name, '3') becoming substr(Name, 1, 3), and anything
                // else is fitted by the dialect.
                for (std::size_t i = 1; i < a.size(); ++i) {
                    if (a[i].str) a[i] = numberLiteral(*a[i].str, SqlType::Integer);
                    if (!a[i].number) a[i].sql = d_.positionArgument(a[i].sql, a[i].type);
                }
                if (name == "left")
                    return make("substr(" + a[0].sql + ", 1, " + a[1].sql + ")", SqlType::Text);
                if (name == "right")
                    return make("tsql_right(" + a[0].sql + ", " + a[1].sql + ")", SqlType::Text);
                return make("substr(" + a[0].sql + ", " + a[1].sql + ", " + a[2].sql + ")", SqlType::Text);
            }
            if (name == "ltrim" || name == "rtrim" || name == "upper" || name == "lower") {
                arity(e, 1, 1);
                auto a = args(e, scope);
                a[0] = textArgument(a[0]);
                // A literal is worked out now and returned as a literal. upper and lower do so
                // only for pure ASCII, because changing single bytes cannot map a letter such as
                // Ñ; other texts go to the dialect.
                if (a[0].str) {
                    // keep literals foldable: rtrim('{date} ') still meets a date column as a literal
                    std::string s = *a[0].str;
                    // A text of blanks only becomes empty either way: ltrim finds no other
                    // character and erases the full length, and for rtrim npos + 1 wraps to 0,
                    // which erases from the start.
                    if (name == "ltrim")
                        s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size()
                                                                                 : s.find_first_not_of(' '));
                    else if (name == "rtrim")
                        s.erase(s.find_last_not_of(' ') + 1);
                    else if (std::all_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x80; }))
                        for (auto& c : s)
                            c = static_cast<char>(name == "upper"
                                                      ? std::toupper(static_cast<unsigned char>(c))
                                                      : std::tolower(static_cast<unsigned char>(c)));
                    else
                        return make(d_.textFunction(name, a[0].sql), SqlType::Text);
                    return text(s);
                }
                return make(d_.textFunction(name, a[0].sql), SqlType::Text);
            }
            if (name == "replace") {
                arity(e, 3, 3);
                auto a = args(e, scope);
                for (Val& v : a)
                    v = textArgument(v);
                // matches without regard to case, as the collation compares
                return make("tsql_replace(" + a[0].sql + ", " + a[1].sql + ", " + a[2].sql + ")",
                            SqlType::Text);
            }
            if (name == "len") {
                arity(e, 1, 1);
                // SQL Server does not count trailing blanks, so they are trimmed first: len('ab
                // ') is 2.
                return make("length(rtrim(" + textArgument(expr(*e.args[0], scope)).sql + "))", SqlType::Integer);
            }
            if (name == "charindex") {
                arity(e, 2, 2);
                // The text sought comes first and the text searched second, and they are passed on
                // in that order. The form with a start position is refused by arity.
                auto a = args(e, scope);
                for (Val& v : a)
                    v = textArgument(v);
                return make("tsql_charindex(" + a[0].sql + ", " + a[1].sql + ")", SqlType::Integer);
            }
            if (name == "abs") {
                arity(e, 1, 1);
                auto a = args(e, scope);
                if (a[0].str) a[0] = numberLiteral(*a[0].str, SqlType::Float);
                // The type of a number is kept; for other operands the result counts as Float.
                return make("abs(" + a[0].sql + ")", isNumeric(a[0].type) ? a[0].type : SqlType::Float);
            }
            if (name == "round") {
                arity(e, 2, 3);
                auto a = args(e, scope);
                if (a[0].str) a[0] = numberLiteral(*a[0].str, SqlType::Float);
                // The places as a whole number the server's round takes (a column or a sum is bigint there).
                if (a[1].str) a[1] = numberLiteral(*a[1].str, SqlType::Integer);
                // A literal number of places is used as it is; a computed one is brought to the
                // whole number the dialect needs.
                if (!a[1].number) a[1].sql = d_.positionArgument(a[1].sql, a[1].type);
                const SqlType t = isNumeric(a[0].type) ? a[0].type : SqlType::Float;
                if (a.size() == 2) return make(d_.round(a[0].sql, a[1].sql), t);
                // A third argument other than 0 cuts instead of rounding.
                if (a[2].str) a[2] = numberLiteral(*a[2].str, SqlType::Integer);
                // A constant third argument settles the choice now: round(2.567, 2, 1) cuts to
                // 2.56, while with 0 it rounds to 2.57. The end checks make sure the whole literal
                // was read as a number.
                if (a[2].number) {
                    char* end = nullptr;
                    const double cut = std::strtod(a[2].sql.c_str(), &end);
                    if (end && *end == '\0' && end != a[2].sql.c_str())
                        return make(cut != 0 ? d_.truncate(a[0].sql, a[1].sql) : d_.round(a[0].sql, a[1].sql), t);
                }
                // Otherwise the backend chooses for each row, so both forms are written. coalesce
                // makes a NULL third argument count as 0, which rounds.
                return make("(CASE WHEN coalesce(" + a[2].sql + ", 0) <> 0 THEN " + d_.truncate(a[0].sql, a[1].sql) +
                                " ELSE " + d_.round(a[0].sql, a[1].sql) + " END)",
                            t);
            }
            if (name == "sum" || name == "avg" || name == "max" || name == "min" || name == "count") {
                arity(e, 1, 1);
                Val a = expr(*e.args[0], scope);
                std::string sql = name + "(" + (e.distinct ? "DISTINCT " : "") + a.sql + ")";
                SqlType t = a.type;
                // count gives a whole number whatever it counts; avg keeps Money and is Float
                // otherwise; sum of bits is Integer, and sum of something not known to be a number
                // is Float. max and min keep their argument's type.
                if (name == "count")
                    t = SqlType::Integer;
                else if (name == "avg" || ((name == "sum") && !isNumeric(t)))
                    t = t == SqlType::Money ? SqlType::Money : SqlType::Float;
                else if (name == "sum" && t == SqlType::Bit)
                    t = SqlType::Integer;
                // The largest or smallest text depends on the sort order, so a computed text is
                // given the collation. A stored column has its own.
                if ((name == "max" || name == "min") && t == SqlType::Text && !a.textColumn)
                    sql = name + "(" + (e.distinct ? "DISTINCT " : "") + collate(a) + ")";
                // The average of whole numbers is a whole number, cut toward zero, as the server gives it.
                if (name == "avg" && (a.type == SqlType::Integer || a.type == SqlType::Bit)) {
                    // The average of 1, 2 and 2 is about 1.67 and becomes 1. The cast is told
                    // Float because that is what the inner avg yields, not the type of the
                    // argument.
                    sql = d_.castInteger(sql, SqlType::Float);
                    t = SqlType::Integer;
                }
                return make(sql, t == SqlType::Null ? SqlType::Unknown : t);
            }
        } else if (e.parts.size() > 3 || (e.parts.size() == 2 && !EqualsNoCase(e.parts[0], "dbo")) ||
                   (e.parts.size() == 3 && !e.parts[1].empty() && !EqualsNoCase(e.parts[1], "dbo"))) {
            // dbo.f, db.dbo.f and db..f get past this test; another owner, or more than three
            // parts, is refused. The database part is dropped without being checked.
            fail("Cannot find either column \"" + e.parts.front() + "\" or the user-defined function \"" +
                 rawName + "\".");
        }
        // A scalar user function: SQLite functions are global, so database and owner go.
        auto t = cat_.function(rawName);
        // The catalogue answers with the function's result type; without an answer the name is
        // taken as unknown, whether or not it was qualified.
        if (!t) fail("'" + rawName + "' is not a recognized built-in function name.");
        std::string sql = rawName + "(";
        auto a = args(e, scope);
        // Arguments are matched to the declared parameters by position. Those beyond the declared
        // list are passed as emitted, and their number is not checked here.
        const std::vector<SqlType> declared = cat_.functionArguments(rawName);
        for (std::size_t i = 0; i < a.size(); ++i)
            sql += (i ? ", " : "") + (i < declared.size() ? d_.functionArgument(a[i].sql, a[i].type, declared[i])
                                                          : a[i].sql);
        return make(sql + ")", *t);
    }

    // Asked for databases, tables, identity columns and user functions; it describes the state
    // before the batch runs, which is why batchTables_ is consulted first for temporary tables.
    const Catalogue& cat_;
    const Dialect& d_;
    // Used for table names written without a database or with an empty one.
    std::string default_;
    // The whole statement text, which fail attaches to each error.
    const std::string& text_;
    // The temporary tables the statements before this point of the batch made (their columns) or dropped
    // (none), by name in lower case: the batch names them before they exist.
    std::map<std::string, std::optional<std::vector<ColumnInfo>>> batchTables_;
    // Once raised it stays raised: one #table anywhere in the text marks the whole translation.
    bool temporary_ = false; // a statement names a temporary table
    // Moves forward with each statement emitted; steps saves it and puts it back around the
    // branches of an IF.
    Inserted inserted_;
};

} // namespace

// The way in from outside. The statements are taken by non-const reference because emission
// changes them, so a parsed list should be translated once and parsed anew for another dialect.
// The result holds its own strings and does not depend on the Emitter, which ends with this call.
// Failures raised here arrive as db::Error.
std::shared_ptr<const Translation> Emit(std::vector<Statement>& statements, const Catalogue& catalogue,
                                        const Dialect& dialect, const std::string& defaultDatabase,
                                        const std::string& statementText) {
    return Emitter(catalogue, dialect, defaultDatabase, statementText).run(statements);
}

} // namespace db::tsql
