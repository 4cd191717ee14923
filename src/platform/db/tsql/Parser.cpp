/*
 * Turns the text of a batch into a list of Statement trees in a single left-to-right pass. Parse
 * builds a Parser, which tokenizes the whole text first and then walks the tokens with one cursor
 * that never moves back. Statement methods read clauses in a fixed order and call the expression
 * methods, which are layered by precedence from OR down to single operands. The methods share the
 * cursor, a nesting depth and a count of `?` places, so the order in which they read tokens also
 * decides how parameters are numbered. A failure leaves as an exception and no partial result is
 * returned.
 */
#include "platform/db/tsql/Parser.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/db/Error.h"
#include "platform/db/tsql/Tokenizer.h"

namespace db::tsql {

namespace {

// Words that end an expression or a list: never read as an alias.
constexpr std::array kReserved = {
    "select", "from",   "where",  "group",   "order",   "union",    "left",    "right", "inner",
    "outer",  "join",   "on",     "and",     "or",      "not",      "as",      "set",   "values",
    "having", "into",   "by",     "asc",     "desc",    "when",     "then",    "else",  "end",
    "begin",  "if",     "exists", "in",      "is",      "like",     "between", "cross", "full",
    "insert", "update", "delete", "exec",    "execute", "distinct", "top",     "all",   "null",
    "case",   "with",   "escape", "collate", "option",  "for"};

// A quoted identifier is not reserved, so a column whose name is a keyword can still be used when
// it is quoted. The comparison ignores case, so FROM and from are both caught.
bool isReserved(const Token& t) {
    if (t.kind != Token::Kind::Identifier || t.quoted) return false;
    for (auto w : kReserved)
        if (EqualsNoCase(t.text, w)) return true;
    return false;
}

// Holds the state of one parse and is meant for a single parseAll call, since neither the cursor
// nor the parameter count is reset. Methods look at the current token, consume what they recognise
// and leave the cursor on the first token they did not use; the caller decides whether that token
// is acceptable.
class Parser {
public:
    Parser(std::string_view text) : text_(text), toks_(Tokenize(text)) {}

    // Reads the text either as one procedure call or as a list of statements. A call that opens
    // the text must be alone in it: after `exec p 1;` only semicolons may follow. Semicolons
    // between listed statements are optional, because each statement stops at the first token it
    // cannot use.
    std::vector<Statement> parseAll() {
        std::vector<Statement> out;
        skipSemicolons();
        // Reached for blank text and also for text made only of semicolons, since those were
        // skipped just before.
        if (at().kind == Token::Kind::End) fail("Empty statement");
        if (isCallStart()) {
            out.push_back(parseCall());
            skipSemicolons();
            if (at().kind != Token::Kind::End) failNear();
            return out;
        }
        while (at().kind != Token::Kind::End) {
            out.push_back(parseStatement());
            skipSemicolons();
        }
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw db::Error(message, std::string(text_)); }

    // The limit counts levels open at the same time. In a plain SELECT, parseSelect takes one
    // level and the WHERE expression a second, which leaves 998: a chain of 999 simple conditions
    // joined by OR needs 998 links and passes, while one of 1000 conditions fails.
    static constexpr int kMaxDepth = kMaxNesting;
    int depth_ = 0;
    int params_ = 0; // the `?` places met so far: the next is bound to value params_ + 1
    [[noreturn]] void tooDeep() const {
        fail("Some part of your SQL statement is nested too deeply. Rewrite the query or break it up into "
             "smaller queries.");
    }
    // One level deeper for the lifetime of the guard.
    struct Deeper {
        Parser& p;
        explicit Deeper(Parser& parser) : p(parser) {
            if (++p.depth_ > kMaxDepth) {
                // The destructor does not run for an object whose constructor throws, so the level
                // just added has to be taken back here before the error leaves.
                --p.depth_;
                p.tooDeep();
            }
        }
        ~Deeper() { --p.depth_; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
    };
    // A left-deep chain: each further term nests the ones before it one level deeper.
    struct Chain {
        // The levels stay counted until the method that owns the chain returns, because the tree
        // built so far sits below each later term. Unlike Deeper, it starts at zero levels and
        // adds one for each operator met.
        Parser& p;
        int links = 0;
        explicit Chain(Parser& parser) : p(parser) {}
        void link() {
            // Counted before the depth check on purpose: the Chain is fully constructed by now, so
            // its destructor runs even when tooDeep throws, and it must subtract this level as
            // well.
            ++links;
            if (++p.depth_ > kMaxDepth) p.tooDeep();
        }
        ~Chain() { p.depth_ -= links; }
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
    };
    // Reports the token under the cursor, so call it before consuming the offending token. The end
    // of the text gets its own message because there is no useful token to quote. Being noreturn,
    // it can also close functions and switch cases that would otherwise need a return.
    [[noreturn]] void failNear() const {
        const Token& t = at();
        if (t.kind == Token::Kind::End) fail("Incorrect syntax near the end of the statement");
        if (t.kind == Token::Kind::String) fail("Incorrect syntax near '" + t.text + "'");
        fail("Incorrect syntax near '" + t.text + "'");
    }

    // Looking past the end gives the last token instead of reading out of bounds, so callers can
    // test two tokens ahead without checking the length. The reference points into toks_, which
    // does not change while parsing, so it stays valid after the cursor moves on.
    const Token& at(std::size_t ahead = 0) const {
        std::size_t i = pos_ + ahead;
        return i < toks_.size() ? toks_[i] : toks_.back();
    }
    const Token& next() {
        const Token& t = at();
        // The cursor stops on the last token, so repeated calls at the end keep returning it and
        // pos_ remains a valid index.
        if (pos_ < toks_.size() - 1) ++pos_;
        return t;
    }
    bool accept(std::string_view word) {
        if (at().is(word)) {
            next();
            return true;
        }
        return false;
    }
    bool acceptSymbol(std::string_view s) {
        if (at().isSymbol(s)) {
            next();
            return true;
        }
        return false;
    }
    void expect(std::string_view word) {
        if (!accept(word)) failNear();
    }
    void expectSymbol(std::string_view s) {
        if (!acceptSymbol(s)) failNear();
    }
    void skipSemicolons() {
        while (acceptSymbol(";")) {
        }
    }
    // For places where a keyword cannot be a name. Quoting the word lifts the restriction, as
    // isReserved ignores quoted tokens.
    std::string identifier() {
        if (at().kind != Token::Kind::Identifier || isReserved(at())) failNear();
        return next().text;
    }

    // Any leading identifier outside this list starts a call, including exec and a bare procedure
    // name. Words such as declare or merge are listed although parseStatement has no branch for
    // them: that way they are reported as unsupported statements and not taken for procedure
    // names. Only parseAll asks this, so inside a block a call needs exec.
    bool isCallStart() const {
        const Token& t = at();
        if (t.isSymbol("(")) return false;
        for (auto w : {"select", "update", "insert", "delete", "if", "with", "begin", "set", "declare",
                       "create", "drop", "alter", "truncate", "merge"})
            if (t.is(w)) return false;
        return t.kind == Token::Kind::Identifier;
    }

    // db..name, db.owner.name, owner.name, name; ".." gives an empty middle part.
    std::vector<std::string> nameChain() {
        // Only the first part is checked against the reserved words; after a dot any identifier is
        // accepted, so `t.order` is a valid name. The chain stops before `.*`, leaving the star to
        // the caller.
        std::vector<std::string> parts{identifier()};
        while (at().isSymbol(".") && !at(1).isSymbol("*")) {
            next();
            if (at().isSymbol(".")) {
                // The second dot is not consumed here: the loop sees it again as the separator
                // before the next part. `db..name` therefore gives the three parts db, an empty
                // one, and name.
                parts.emplace_back();
                continue;
            }
            if (at().kind != Token::Kind::Identifier) failNear();
            parts.push_back(next().text);
        }
        return parts;
    }

    // ---- procedure calls ----
    Statement parseCall() {
        // The arguments and argumentParams lists grow together and keep equal length. A literal
        // stores its value with 0, a `?` stores a default value with its parameter number: `p 5,
        // ?, 'x', ?` gives the numbers 0, 1, 0, 2.
        Statement s;
        s.kind = Statement::Kind::Call;
        if (at().is("exec") || at().is("execute")) next();
        auto parts = nameChain();
        s.procedure = parts.back();
        // The last part can be empty when the chain stopped before a star, as in `a..*`.
        if (s.procedure.empty()) failNear();
        if (at().kind == Token::Kind::End || at().isSymbol(";")) return s;
        while (true) {
            if (acceptSymbol("?")) {
                s.arguments.emplace_back();
                s.argumentParams.push_back(++params_);
            } else {
                s.arguments.push_back(callArgument());
                s.argumentParams.push_back(0);
            }
            if (!acceptSymbol(",")) break;
        }
        return s;
    }

    // Accepts a constant only, not an expression: a string, a number with an optional sign, or a
    // single word. The token t stays the first one read, even after a sign has been consumed.
    rt::Value callArgument() {
        const Token& t = at();
        if (t.kind == Token::Kind::String) return rt::Value(next().text);
        bool negative = false;
        if (t.isSymbol("-") || t.isSymbol("+")) {
            negative = t.text == "-";
            next();
        }
        if (at().kind == Token::Kind::Number) {
            std::string num = next().text;
            bool whole = num.find_first_of(".eE") == std::string::npos;
            // Digits alone become a 64-bit integer. If they do not fit, the exception is swallowed
            // and the number is read as a double below. The sign is applied after the conversion,
            // so 9223372036854775808 becomes a double with or without a minus.
            if (whole) {
                try {
                    long long v = std::stoll(num);
                    return rt::Value(static_cast<std::int64_t>(negative ? -v : v));
                } catch (const std::out_of_range&) {
                }
            }
            double d = std::stod(num);
            return rt::Value(negative ? -d : d);
        }
        // After a sign t is still the sign token, whose kind is not Identifier, so `+abc` fails
        // just as `-abc` does.
        if (negative || t.kind != Token::Kind::Identifier) failNear();
        std::string word = next().text;
        if (EqualsNoCase(word, "true")) return rt::Value(true);
        if (EqualsNoCase(word, "false")) return rt::Value(false);
        if (EqualsNoCase(word, "null")) return rt::Value();
        return rt::Value(word); // SQL Server reads a bare word argument as text
    }

    // ---- statements ----
    Statement parseStatement() {
        // Chooses the parser by the first word, and for create and drop by the second as well. The
        // chosen method reads that first word again itself, so nothing is consumed here.
        const Token& t = at();
        if (t.is("select") || t.isSymbol("(")) {
            Statement s;
            s.kind = Statement::Kind::Select;
            s.select = parseSelectStatement();
            return s;
        }
        if (t.is("update")) return parseUpdate();
        if (t.is("delete")) return parseDelete();
        if (t.is("insert")) return parseInsert();
        if (t.is("if")) return parseIf();
        if (t.is("create") && at(1).is("table")) return parseCreateTable();
        if (t.is("drop") && at(1).is("table")) return parseDropTable();
        if (t.is("exec") || t.is("execute")) return parseCall();
        if (t.kind == Token::Kind::Identifier && !t.quoted)
            fail("Statement '" + t.text + "' is not supported");
        failNear();
    }

    // A SELECT, possibly wrapped in parentheses as a whole statement.
    std::unique_ptr<Select> parseSelectStatement() {
        // The closing parenthesis ends the statement, so a UNION or ORDER BY has to stand inside
        // the parentheses to belong to it.
        if (acceptSymbol("(")) {
            auto s = parseSelectStatement();
            expectSymbol(")");
            return s;
        }
        return parseSelect();
    }

    Statement parseUpdate() {
        expect("update");
        Statement s;
        s.kind = Statement::Kind::Update;
        s.table.parts = nameChain();
        if (!at().is("set") && at().kind == Token::Kind::Identifier && !isReserved(at()))
            s.table.alias = next().text;
        expect("set");
        do {
            // Only the last part of the target name is kept, so `t.price = 1` sets the column
            // price. Parameters in the assignments are numbered before those in WHERE, because
            // they are read first.
            auto parts = nameChain();
            expectSymbol("=");
            s.sets.emplace_back(parts.back(), parseExpr());
        } while (acceptSymbol(","));
        if (at().is("from")) fail("UPDATE ... FROM is not supported");
        // Without WHERE the pointer stays null, which stands for a statement with no row
        // condition.
        if (accept("where")) s.where = parseExpr();
        return s;
    }

    Statement parseDelete() {
        expect("delete");
        Statement s;
        s.kind = Statement::Kind::Delete;
        // The first FROM is optional, so one met after the table name can only begin the joined
        // form, which is refused by name below.
        accept("from");
        s.table.parts = nameChain();
        if (at().is("from")) fail("DELETE ... FROM ... with a join is not supported");
        if (accept("where")) s.where = parseExpr();
        return s;
    }

    Statement parseInsert() {
        expect("insert");
        Statement s;
        s.kind = Statement::Kind::Insert;
        accept("into");
        s.table.parts = nameChain();
        // Without a column list the columns stay empty. Names in the list may be qualified, but
        // just the last part is stored.
        if (acceptSymbol("(")) {
            do {
                s.columns.push_back(nameChain().back());
            } while (acceptSymbol(","));
            expectSymbol(")");
        }
        if (at().is("select") || at().isSymbol("(")) {
            s.select = parseSelectStatement();
            return s;
        }
        expect("values");
        do {
            expectSymbol("(");
            // Each parenthesised group becomes one row, in text order. Row lengths are not
            // compared here, so `values (1, 2), (3)` parses as a row of two and a row of one.
            std::vector<ExprPtr> row;
            do {
                row.push_back(parseExpr());
            } while (acceptSymbol(","));
            expectSymbol(")");
            s.rows.push_back(std::move(row));
        } while (acceptSymbol(","));
        return s;
    }

    // CREATE TABLE name (column type [NULL | NOT NULL] [IDENTITY [(seed, step)]] [PRIMARY KEY]
    // [DEFAULT value], ... [, PRIMARY KEY (columns)])
    Statement parseCreateTable() {
        expect("create");
        expect("table");
        Statement s;
        s.kind = Statement::Kind::CreateTable;
        s.table.parts = nameChain();
        expectSymbol("(");
        do {
            if (accept("primary")) {
                expect("key");
                expectSymbol("(");
                do {
                    s.primaryKey.push_back(identifier());
                } while (acceptSymbol(","));
                expectSymbol(")");
                // In a do-while loop, continue jumps to the condition, so the comma after the key
                // list is still tested and further definitions can follow.
                continue;
            }
            if (at().is("constraint") || at().is("unique") || at().is("check") || at().is("foreign"))
                fail("CREATE TABLE with " + at().text + " is not supported");
            ColumnDef c;
            c.name = identifier();
            c.type = parseType();
            // Column options may come in any order; if NULL and NOT NULL are both given, the later
            // one wins. An unknown unquoted word is reported as an unsupported option, and any
            // other token ends the options, normally the comma or closing parenthesis.
            while (true) {
                if (accept("null")) {
                    c.notNull = false;
                } else if (at().is("not") && at(1).is("null")) {
                    next();
                    next();
                    c.notNull = true;
                } else if (accept("identity")) {
                    c.identity = true;
                    if (acceptSymbol("(")) {
                        // Reads exactly two numbers with a comma before the second. They are
                        // compared as text, so only the literal 1 passes in each place.
                        for (int k = 0; k < 2; ++k) {
                            if (k) expectSymbol(",");
                            if (at().kind != Token::Kind::Number || at().text != "1")
                                fail("IDENTITY other than (1, 1) is not supported");
                            next();
                        }
                        expectSymbol(")");
                    }
                } else if (accept("primary")) {
                    expect("key");
                    c.primaryKey = true;
                } else if (accept("default")) {
                    // Takes a single operand with an optional sign, such as -1, 'x' or a function
                    // call. Anything with a binary operator needs parentheses: `default 1 + 1`
                    // stops at the plus, which then fails as a syntax error.
                    c.defaultValue = parseUnary();
                } else if (at().kind == Token::Kind::Identifier && !at().quoted && !at().isSymbol(",") &&
                           !at().isSymbol(")")) {
                    fail("Column option '" + at().text + "' is not supported");
                } else {
                    break;
                }
            }
            s.definitions.push_back(std::move(c));
        } while (acceptSymbol(","));
        expectSymbol(")");
        // A list holding nothing but a PRIMARY KEY clause gets this far without defining a column.
        if (s.definitions.empty()) failNear();
        return s;
    }

    // DROP TABLE [IF EXISTS] name
    Statement parseDropTable() {
        expect("drop");
        expect("table");
        Statement s;
        s.kind = Statement::Kind::DropTable;
        if (at().is("if") && at(1).is("exists")) {
            next();
            next();
            s.ifExists = true;
        }
        s.table.parts = nameChain();
        if (at().isSymbol(",")) fail("DROP TABLE of several tables is not supported");
        return s;
    }

    // Each IF holds its blocks one level deeper, so IF ... BEGIN IF ... nests as an expression does.
    Statement parseIf() {
        Deeper deeper(*this);
        expect("if");
        Statement s;
        s.kind = Statement::Kind::If;
        s.negate = accept("not");
        if (!accept("exists")) fail("IF condition other than [NOT] EXISTS is not supported");
        expectSymbol("(");
        s.select = parseSelect();
        expectSymbol(")");
        s.thenSteps = parseBlock();
        // Lets a semicolon stand between the first block and ELSE. When no ELSE follows, nothing
        // is lost, since semicolons after a statement are skipped anyway. With nested IFs the
        // innermost one still open takes the ELSE, because it looks for it first.
        skipSemicolons();
        if (accept("else")) s.elseSteps = parseBlock();
        return s;
    }

    // Returns the statements between BEGIN and END, possibly none, or exactly one statement when
    // there is no BEGIN.
    std::vector<Statement> parseBlock() {
        std::vector<Statement> out;
        skipSemicolons();
        if (accept("begin")) {
            skipSemicolons();
            while (!at().is("end")) {
                // Gives a missing END its own message; without this test parseStatement would
                // report a general syntax error at the end of the text.
                if (at().kind == Token::Kind::End) fail("BEGIN without END");
                out.push_back(parseStatement());
                skipSemicolons();
            }
            expect("end");
        } else {
            out.push_back(parseStatement());
        }
        return out;
    }

    // ---- SELECT ----
    std::unique_ptr<Select> parseSelect() {
        // Also used for subqueries and derived tables, so each nested SELECT costs a level.
        Deeper deeper(*this);
        auto sel = std::make_unique<Select>();
        sel->cores.push_back(parseCore());
        while (accept("union")) {
            bool all = accept("all");
            sel->cores.push_back(parseCore());
            // The flag is stored on the core that follows the UNION and tells how it combines with
            // those before it. In `a union all b union c`, b has it set and c does not. ORDER BY
            // is read once after the last core and belongs to the whole union.
            sel->cores.back().unionAll = all;
        }
        if (accept("order")) {
            expect("by");
            do {
                OrderItem o;
                o.expr = parseExpr();
                if (accept("desc"))
                    o.desc = true;
                else
                    accept("asc");
                sel->orderBy.push_back(std::move(o));
            } while (acceptSymbol(","));
        }
        return sel;
    }

    void parseTop(SelectCore& c) {
        if (!accept("top")) return;
        bool paren = acceptSymbol("(");
        if (at().kind != Token::Kind::Number) failNear();
        // A count too large for long long throws out_of_range, which Parse turns into the overflow
        // error.
        c.top = std::stoll(next().text);
        if (paren) expectSymbol(")");
        if (at().is("percent") || at().is("with"))
            fail("TOP " + std::to_string(*c.top) + " " + at().text + " is not supported");
    }

    SelectCore parseCore() {
        if (at().isSymbol("(")) {
            // A parenthesised member of a UNION.
            fail("Parenthesised UNION member is not supported");
        }
        expect("select");
        SelectCore c;
        if (accept("distinct"))
            c.distinct = true;
        else
            accept("all");
        parseTop(c);
        // DISTINCT is accepted before or after TOP and sets the same flag. The clauses below are
        // tried once each in this order, so one that is out of place stays unread and fails in the
        // caller.
        if (accept("distinct")) c.distinct = true;
        do {
            c.items.push_back(parseSelectItem());
        } while (acceptSymbol(","));
        if (accept("into")) c.into = nameChain();
        if (accept("from")) parseFrom(c);
        if (accept("where")) c.where = parseExpr();
        if (accept("group")) {
            expect("by");
            do {
                c.groupBy.push_back(parseExpr());
            } while (acceptSymbol(","));
        }
        if (accept("having")) c.having = parseExpr();
        return c;
    }

    // After AS any identifier or string is an alias, even a reserved word. Without AS a reserved
    // word must be left alone because it starts the next clause: in `select a from t` the word
    // from is not an alias for a.
    std::optional<std::string> parseAlias() {
        if (accept("as")) {
            if (at().kind == Token::Kind::String || at().kind == Token::Kind::Identifier) return next().text;
            failNear();
        }
        if (at().kind == Token::Kind::String) return next().text;
        if (at().kind == Token::Kind::Identifier && !isReserved(at())) return next().text;
        return std::nullopt;
    }

    SelectItem parseSelectItem() {
        SelectItem item;
        if (acceptSymbol("*")) {
            item.star = true;
            return item;
        }
        // Needs two tokens of lookahead, because parseExpr would read the qualifier as a column
        // and stop before the dot.
        if (at().kind == Token::Kind::Identifier && at(1).isSymbol(".") && at(2).isSymbol("*")) {
            item.star = true;
            item.starQualifier = next().text;
            next();
            next();
            return item;
        }
        // Tested before parseExpr, which would take `Total = a + b` for a comparison.
        if (at().kind == Token::Kind::Identifier && !isReserved(at()) && at(1).isSymbol("=")) {
            // SQL Server's "Name = expression" select item names its column
            item.alias = next().text;
            next();
            item.expr = parseExpr();
            return item;
        }
        item.expr = parseExpr();
        item.alias = parseAlias();
        return item;
    }

    // The tables are kept as a flat list in text order. Each entry after the first records how it
    // joins what stands before it, and has an ON condition unless it came after a comma.
    void parseFrom(SelectCore& c) {
        c.from.push_back(parseTableRef());
        while (true) {
            TableRef::Join join;
            if (acceptSymbol(",")) {
                join = TableRef::Join::Comma;
            } else if (accept("left")) {
                accept("outer");
                expect("join");
                join = TableRef::Join::Left;
            } else if (at().is("inner") || at().is("join")) {
                accept("inner");
                expect("join");
                join = TableRef::Join::Inner;
            } else if (at().is("right") || at().is("full") || at().is("cross")) {
                fail(at().text + " JOIN is not supported");
            } else {
                break;
            }
            TableRef t = parseTableRef();
            t.join = join;
            if (join != TableRef::Join::Comma) {
                expect("on");
                t.on = parseExpr();
            }
            c.from.push_back(std::move(t));
        }
    }

    TableRef parseTableRef() {
        TableRef t;
        if (acceptSymbol("(")) {
            t.derived = parseSelect();
            expectSymbol(")");
        } else {
            // A name may be qualified. An opening parenthesis, in contrast, always means a derived
            // table here, so a parenthesised join is not accepted.
            t.parts = nameChain();
        }
        if (auto a = parseAlias()) t.alias = *a;
        if (at().is("with") && at(1).isSymbol("(")) fail("Table hints (WITH (...)) are not supported");
        if (t.derived && t.alias.empty()) fail("A derived table needs an alias");
        return t;
    }

    // ---- expressions ----
    ExprPtr make(Expr::Kind k) {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        return e;
    }

    // Entry to the precedence ladder: OR binds loosest, then AND, NOT, comparisons and other
    // predicates, additive, multiplicative, unary operators, and last the single operands. Each
    // method calls the next tighter one for its operands.
    ExprPtr parseExpr() {
        Deeper deeper(*this);
        return parseOr();
    }

    // Builds a left-deep tree: `a or b or c` becomes Or(Or(a, b), c). Each OR wraps the earlier
    // result, which is why the loop adds a link before it reads the right side.
    ExprPtr parseOr() {
        Chain chain(*this);
        auto l = parseAnd();
        while (accept("or")) {
            chain.link();
            auto e = make(Expr::Kind::Or);
            e->args.push_back(std::move(l));
            e->args.push_back(parseAnd());
            l = std::move(e);
        }
        return l;
    }

    ExprPtr parseAnd() {
        Chain chain(*this);
        auto l = parseNot();
        while (accept("and")) {
            chain.link();
            auto e = make(Expr::Kind::And);
            e->args.push_back(std::move(l));
            e->args.push_back(parseNot());
            l = std::move(e);
        }
        return l;
    }

    // NOT covers the whole predicate after it, so `not a = 1` negates the comparison and not a.
    // Repeated NOTs nest, and each costs a level.
    ExprPtr parseNot() {
        if (accept("not")) {
            Deeper deeper(*this);
            auto e = make(Expr::Kind::Not);
            e->args.push_back(parseNot());
            return e;
        }
        return parsePredicate();
    }

    // Reads at most one predicate operator and does not loop, so in `a = b = c` the second equals
    // sign stays unread and fails in a caller. Without an operator the plain operand is returned.
    ExprPtr parsePredicate() {
        if (accept("exists")) {
            auto e = make(Expr::Kind::Exists);
            expectSymbol("(");
            e->select = parseSelect();
            expectSymbol(")");
            return e;
        }
        auto l = parseAdditive();
        const Token& t = at();
        if (t.kind == Token::Kind::Symbol &&
            (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" ||
             t.text == "<=" || t.text == ">=" || t.text == "!<" || t.text == "!>")) {
            auto e = make(Expr::Kind::Compare);
            e->text = next().text;
            e->args.push_back(std::move(l));
            e->args.push_back(parseAdditive());
            return e;
        }
        bool negate = false;
        // NOT is consumed only when the next word shows that it belongs to this predicate;
        // otherwise it is left for the caller to deal with.
        if (at().is("not") && (at(1).is("in") || at(1).is("like") || at(1).is("between"))) {
            next();
            negate = true;
        }
        if (accept("in")) {
            expectSymbol("(");
            ExprPtr e;
            if (at().is("select")) {
                e = make(Expr::Kind::InSelect);
                e->args.push_back(std::move(l));
                e->select = parseSelect();
            } else {
                e = make(Expr::Kind::InList);
                // The tested value is always args[0] and the candidates follow it: `a in (1, 2)`
                // stores a, 1, 2. The subquery form has args[0] alone and keeps its query in
                // select.
                e->args.push_back(std::move(l));
                do {
                    e->args.push_back(parseExpr());
                } while (acceptSymbol(","));
            }
            expectSymbol(")");
            e->negate = negate;
            return e;
        }
        if (accept("like")) {
            auto e = make(Expr::Kind::Like);
            e->args.push_back(std::move(l));
            e->args.push_back(parseAdditive());
            e->negate = negate;
            if (at().is("escape")) fail("LIKE ... ESCAPE is not supported");
            return e;
        }
        if (accept("between")) {
            auto e = make(Expr::Kind::Between);
            e->args.push_back(std::move(l));
            // The bounds are read below the AND level, so the AND between them is not taken as a
            // logical one. In `a between 1 and 2 and b = 3` the second AND is left for parseAnd.
            // The args are value, lower bound, upper bound.
            e->args.push_back(parseAdditive());
            expect("and");
            e->args.push_back(parseAdditive());
            e->negate = negate;
            return e;
        }
        if (accept("is")) {
            auto e = make(Expr::Kind::IsNull);
            e->negate = accept("not");
            expect("null");
            e->args.push_back(std::move(l));
            return e;
        }
        return l;
    }

    // The bitwise operators share one level with plus and minus and group from the left: `a + b &
    // c` is (a + b) & c, while `a & b * c` is a & (b * c).
    ExprPtr parseAdditive() {
        Chain chain(*this);
        auto l = parseMultiplicative();
        while (at().isSymbol("+") || at().isSymbol("-") || at().isSymbol("&") || at().isSymbol("|") ||
               at().isSymbol("^")) {
            chain.link();
            auto e = make(Expr::Kind::Binary);
            e->text = next().text;
            e->args.push_back(std::move(l));
            e->args.push_back(parseMultiplicative());
            l = std::move(e);
        }
        return l;
    }

    ExprPtr parseMultiplicative() {
        Chain chain(*this);
        auto l = parseUnary();
        while (at().isSymbol("*") || at().isSymbol("/") || at().isSymbol("%")) {
            chain.link();
            auto e = make(Expr::Kind::Binary);
            e->text = next().text;
            e->args.push_back(std::move(l));
            e->args.push_back(parseUnary());
            l = std::move(e);
        }
        return l;
    }

    // A sign binds tighter than multiplication, so `-a * b` is (-a) * b. Recursion allows several
    // signs in a row, each one level deeper.
    ExprPtr parseUnary() {
        if (at().isSymbol("-") || at().isSymbol("+") || at().isSymbol("~")) {
            Deeper deeper(*this);
            auto e = make(Expr::Kind::Unary);
            e->text = next().text;
            e->args.push_back(parseUnary());
            return e;
        }
        return parsePrimary();
    }

    TypeSpec parseType() {
        TypeSpec t;
        if (at().kind != Token::Kind::Identifier) failNear();
        t.name = next().text;
        if (acceptSymbol("(")) {
            if (at().is("max")) {
                next();
                // The word max is stored as the number 8000, so later code cannot tell
                // varchar(max) from varchar(8000).
                t.length = 8000;
            } else if (at().kind == Token::Kind::Number) {
                t.length = std::stoi(next().text);
                if (acceptSymbol(",")) {
                    if (at().kind != Token::Kind::Number) failNear();
                    // For `decimal(10, 2)` the length is 10 and the scale 2. A number too large
                    // for int throws out_of_range here, which Parse reports as overflow.
                    t.scale = std::stoi(next().text);
                }
            } else {
                failNear();
            }
            expectSymbol(")");
        }
        return t;
    }

    // Reads one operand. Words that have a special form are tried first, and what remains is a
    // function call if a parenthesis follows the name, or else a column.
    ExprPtr parsePrimary() {
        const Token& t = at();
        switch (t.kind) {
        case Token::Kind::String: {
            auto e = make(Expr::Kind::String);
            e->text = next().text;
            return e;
        }
        case Token::Kind::Number: {
            auto e = make(Expr::Kind::Number);
            e->text = next().text;
            return e;
        }
        case Token::Kind::End:
            failNear();
        case Token::Kind::Symbol:
            if (acceptSymbol("?")) {
                auto e = make(Expr::Kind::Param);
                // The node's text holds the parameter number, counted from 1 in reading order. As
                // the parser never goes back over tokens, no `?` is counted twice.
                e->text = std::to_string(++params_);
                return e;
            }
            if (acceptSymbol("(")) {
                if (at().is("select")) {
                    auto e = make(Expr::Kind::Subquery);
                    e->select = parseSelect();
                    expectSymbol(")");
                    return e;
                }
                // The parentheses are kept as a node of their own. `((select 1))` gives a Paren
                // around a Subquery, because only a SELECT directly after the parenthesis makes a
                // Subquery.
                auto e = make(Expr::Kind::Paren);
                e->args.push_back(parseExpr());
                expectSymbol(")");
                return e;
            }
            failNear();
        case Token::Kind::Identifier:
            break;
        }
        if (accept("null")) return make(Expr::Kind::Null);
        if (at().is("case")) return parseCase();
        // The parenthesis is required for the special form; without it cast is an ordinary name
        // and ends up as a column. The same holds for convert below.
        if (at().is("cast") && at(1).isSymbol("(")) {
            next();
            next();
            auto e = make(Expr::Kind::Cast);
            e->args.push_back(parseExpr());
            expect("as");
            e->type = parseType();
            expectSymbol(")");
            return e;
        }
        if (at().is("convert") && at(1).isSymbol("(")) {
            next();
            next();
            auto e = make(Expr::Kind::Convert);
            e->type = parseType();
            expectSymbol(",");
            e->args.push_back(parseExpr());
            // CONVERT names the type before the value, and the optional third argument, the style,
            // is stored as args[1].
            if (acceptSymbol(",")) e->args.push_back(parseExpr());
            expectSymbol(")");
            return e;
        }
        std::vector<std::string> parts;
        // Both words are reserved because of the joins, so this test has to come before the
        // isReserved check, which would reject `left(name, 3)`.
        if ((t.is("left") || t.is("right")) && at(1).isSymbol("(")) {
            parts.push_back(next().text); // the text functions, not the joins
        } else {
            if (isReserved(t)) failNear();
            parts = nameChain();
        }
        if (acceptSymbol("(")) {
            auto e = make(Expr::Kind::Function);
            e->parts = std::move(parts);
            if (acceptSymbol(")")) return e;
            if (acceptSymbol("*")) {
                // The star, as in count(*), becomes a single argument node of its own kind. An
                // empty argument list has already returned with no args.
                e->args.push_back(make(Expr::Kind::Star));
            } else {
                if (accept("distinct")) e->distinct = true;
                do {
                    e->args.push_back(parseExpr());
                } while (acceptSymbol(","));
            }
            expectSymbol(")");
            return e;
        }
        auto e = make(Expr::Kind::Column);
        e->parts = std::move(parts);
        return e;
    }

    // All parts go into one flat args list that is decoded with two flags. `case x when 1 then 'a'
    // else 'b' end` stores x, 1, 'a', 'b' with caseOperand and hasElse set. Without an operand the
    // list starts with the first condition, and pairs of condition and result follow.
    ExprPtr parseCase() {
        expect("case");
        auto e = make(Expr::Kind::Case);
        if (!at().is("when")) {
            e->caseOperand = true;
            e->args.push_back(parseExpr());
        }
        // At least one WHEN is required, also after an operand, so `case x end` fails here.
        if (!at().is("when")) failNear();
        while (accept("when")) {
            e->args.push_back(parseExpr());
            expect("then");
            e->args.push_back(parseExpr());
        }
        if (accept("else")) {
            e->hasElse = true;
            e->args.push_back(parseExpr());
        }
        expect("end");
        return e;
    }

    // A view of the caller's text, which must outlive the parser. It is used to attach the full
    // text to errors.
    std::string_view text_;
    std::vector<Token> toks_;
    std::size_t pos_ = 0;
};

} // namespace

// Makes every standard exception from tokenizing or parsing leave as db::Error with the full text
// attached. The Parser is built inside the try, so errors from Tokenize are covered too.
std::vector<Statement> Parse(std::string_view text) {
    try {
        return Parser(text).parseAll();
    } catch (const db::Error&) {
        // Errors raised by the parser already carry their message and text and pass through
        // unchanged. The out_of_range handler has to come before the std::exception one, which
        // would otherwise catch it as its base class.
        throw;
    } catch (const std::out_of_range&) {
        // a number too large for its place (TOP, a type length, a call argument)
        throw db::Error("Arithmetic overflow error converting expression to data type int.", std::string(text));
    } catch (const std::exception& e) {
        throw db::Error(std::string("Incorrect syntax: ") + e.what(), std::string(text));
    }
}

} // namespace db::tsql
