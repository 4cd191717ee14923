/*
 * Compiles the text of a formula into trees and evaluates them against a report's values. Parse
 * sends the text through Lex, and Parser builds one tree per statement from the tokens; Evaluate
 * then runs the statements in order through Eval, and the last value is the result. Fields come
 * from the caller's resolver and variables live in the caller's map, so formulas given the same
 * map see each other's variables and their order matters. Syntax faults found by the lexer or
 * parser throw std::invalid_argument while parsing, division by zero only while evaluating.
 */
#include "platform/report/Formula.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace report {

// Orders names by their upper-case form, so a map using it treats "Total" and "TOTAL" as one key.
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return rt::UCase(a) < rt::UCase(b);
}

// Decides conditions as well as "and", "or" and "not". Text is false when blank, "0" or "false" in
// any case; other text is true, even "0.0" or "No". A null is false, a date is true, and numbers
// are true unless zero.
bool Truthy(const rt::Value& v) {
    switch (v.kind()) {
    case rt::Value::Kind::Null:
        return false;
    case rt::Value::Kind::Boolean:
        return *v.AsBoolean();
    case rt::Value::Kind::Text: {
        std::string t = rt::UCase(rt::Trim(*v.AsText()));
        return !(t.empty() || t == "FALSE" || t == "0");
    }
    case rt::Value::Kind::Date:
        return true;
    default:
        return v.ToDouble() != 0;
    }
}

// One step of an expression; op tells which fields count. Unary uses a; Binary uses a and b as
// left and right; If uses a as the condition, b as the "then" part and c as the "else" part, which
// is null when none was written.
struct Formula::Node {
    enum class Op { Literal, Ref, Var, Unary, Binary, If };
    Op op = Op::Literal;
    rt::Value value;
    Ref ref;
    std::string name; // variable, or the operator of Unary/Binary
    std::shared_ptr<Node> a, b, c;
};

// The statements in written order. expr is null just for a declaration without ":=", which is how
// Evaluate recognises it.
struct Formula::Program {
    struct Statement {
        std::string assignTo; // empty: a plain expression
        std::string declared; // "BooleanVar", ... when the statement declares
        std::shared_ptr<Node> expr;
    };
    std::vector<Statement> statements;
};

namespace {

using Node = Formula::Node;
using NodeP = std::shared_ptr<Node>;

// For Text and Ref, s holds the content without its quotes or braces; n is set for numbers only.
struct Token {
    enum class T { End, Number, Text, Ref, Name, Sym } t = T::End;
    std::string s;
    double n = 0;
};

// Splits the text into tokens and drops blanks and "//" comments. The comment test comes before
// the symbols, so a single "/" is still a division. Numbers carry no sign; the parser handles the
// minus.
std::vector<Token> Lex(std::string_view src) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n')
                ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < src.size() && std::isdigit(static_cast<unsigned char>(src[i + 1])))) {
            std::size_t j = i;
            while (j < src.size() && (std::isdigit(static_cast<unsigned char>(src[j])) || src[j] == '.'))
                ++j;
            Token t{Token::T::Number, std::string(src.substr(i, j - i))};
            t.n = std::stod(t.s);
            out.push_back(t);
            i = j;
        } else if (c == '"' || c == '\'') {
            std::string s;
            std::size_t j = i + 1;
            for (;; ++j) {
                if (j >= src.size()) throw std::invalid_argument("a text without its closing quote");
                // A doubled quote stands for one quote inside the text, so 'It''s' gives It's. The
                // other kind of quote needs no doubling.
                if (src[j] == c) {
                    if (j + 1 < src.size() && src[j + 1] == c) {
                        s += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                s += src[j];
            }
            out.push_back({Token::T::Text, s});
            i = j + 1;
        } else if (c == '{') {
            // The reference ends at the first "}", so braces do not nest; what lies between is
            // left to ParseRef.
            auto close = src.find('}', i);
            if (close == std::string_view::npos) throw std::invalid_argument("a '{' without its '}'");
            out.push_back({Token::T::Ref, std::string(src.substr(i + 1, close - i - 1))});
            i = close + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t j = i;
            while (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_'))
                ++j;
            out.push_back({Token::T::Name, std::string(src.substr(i, j - i))});
            i = j;
        } else {
            // The longer symbol wins, or "<=" would be read as "<" followed by "=". A ":" without
            // "=" is in neither list and is refused.
            static const char* two[] = {":=", "<>", "<=", ">="};
            std::string sym(1, c);
            for (auto* t : two)
                if (src.substr(i, 2) == t) sym = t;
            if (sym.size() == 1 && std::string_view("=<>+-*/&();").find(c) == std::string_view::npos)
                throw std::invalid_argument(std::string("unexpected character '") + c + "'");
            out.push_back({Token::T::Sym, sym});
            i += sym.size();
        }
    }
    // The closing End token gives the parser something to look at after the last real one.
    out.push_back({});
    return out;
}

// Keywords are plain names compared without case, so a quoted "then" is not taken for one.
bool IsWord(const Token& t, const char* w) {
    return t.t == Token::T::Name && rt::UCase(t.s) == rt::UCase(w);
}

bool IsDeclaration(const Token& t) {
    static const char* kinds[] = {"BooleanVar", "NumberVar",   "StringVar",
                                  "DateVar",    "CurrencyVar", "DateTimeVar"};
    for (auto* k : kinds)
        if (IsWord(t, k)) return true;
    return false;
}

// Recursive descent with one method per level, from loosest to tightest: if, or, and, not,
// comparison, + - &, * /, minus sign, primary. Each leaves i_ at the first token it did not use.
// "1 + 2 * 3" becomes 1 + (2 * 3), because additive asks term for its right side.
class Parser {
public:
    explicit Parser(std::vector<Token> toks) : t_(std::move(toks)) {}

    std::shared_ptr<Formula::Program> program() {
        auto p = std::make_shared<Formula::Program>();
        while (true) {
            // Extra semicolons are skipped, so empty statements and one at the end do no harm. A
            // text holding only a comment gives a program without statements, whose value is null.
            while (sym(";"))
                ++i_;
            if (at().t == Token::T::End) break;
            p->statements.push_back(statement());
            if (at().t != Token::T::End && !sym(";"))
                throw std::invalid_argument("expected ';' before '" + at().s + "'");
        }
        return p;
    }

private:
    // Looking past the end returns the End token, which makes the lookahead in statement()
    // possible without a bounds test.
    const Token& at(std::size_t k = 0) const { return t_[std::min(i_ + k, t_.size() - 1)]; }
    bool sym(const char* s, std::size_t k = 0) const { return at(k).t == Token::T::Sym && at(k).s == s; }
    void expect(const char* s) {
        if (!sym(s)) throw std::invalid_argument(std::string("expected '") + s + "'");
        ++i_;
    }

    Formula::Program::Statement statement() {
        Formula::Program::Statement st;
        // The scope word has no effect: how long a variable lives depends on the map given to
        // Evaluate.
        if (IsWord(at(), "Global") || IsWord(at(), "Local") || IsWord(at(), "Shared")) ++i_;
        if (IsDeclaration(at())) {
            st.declared = at().s;
            ++i_;
            if (at().t != Token::T::Name)
                throw std::invalid_argument("a variable name must follow " + st.declared);
            st.assignTo = at().s;
            ++i_;
            // With ":=" the variable takes the type its expression yields. The declared kind is
            // used only when no value follows.
            if (sym(":=")) {
                ++i_;
                st.expr = expr();
            }
            return st;
        }
        // One token of lookahead tells an assignment from an expression that begins with a name.
        // "x = 1" is a comparison and sets nothing.
        if (at().t == Token::T::Name && sym(":=", 1)) {
            st.assignTo = at().s;
            i_ += 2;
        }
        st.expr = expr();
        return st;
    }

    NodeP bin(std::string op, NodeP a, NodeP b) {
        auto n = std::make_shared<Node>();
        n->op = Node::Op::Binary;
        n->name = std::move(op);
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    NodeP expr() {
        if (IsWord(at(), "if")) {
            ++i_;
            auto n = std::make_shared<Node>();
            n->op = Node::Op::If;
            n->a = expr();
            if (!IsWord(at(), "then")) throw std::invalid_argument("expected 'then'");
            ++i_;
            n->b = expr();
            // An inner "if" gets to this test first, so an "else" belongs to the nearest "if"
            // before it.
            if (IsWord(at(), "else")) {
                ++i_;
                n->c = expr();
            }
            return n;
        }
        return orExpr();
    }
    NodeP orExpr() {
        auto a = andExpr();
        while (IsWord(at(), "or")) {
            ++i_;
            a = bin("or", a, andExpr());
        }
        return a;
    }
    NodeP andExpr() {
        auto a = notExpr();
        while (IsWord(at(), "and")) {
            ++i_;
            a = bin("and", a, notExpr());
        }
        return a;
    }
    NodeP notExpr() {
        // Calls itself, so "not not x" works. It binds looser than a comparison: "not a = b" means
        // not (a = b).
        if (IsWord(at(), "not")) {
            ++i_;
            auto n = std::make_shared<Node>();
            n->op = Node::Op::Unary;
            n->name = "not";
            n->a = notExpr();
            return n;
        }
        return compare();
    }
    // Takes one comparison at most. In "a < b < c" the second "<" is left over, and the caller
    // reports it as a missing ";" or ")".
    NodeP compare() {
        auto a = additive();
        for (const char* op : {"=", "<>", "<", ">", "<=", ">="})
            if (sym(op)) {
                ++i_;
                return bin(op, a, additive());
            }
        return a;
    }
    NodeP additive() {
        auto a = term();
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3, not
        // 9.
        while (sym("+") || sym("-") || sym("&")) {
            std::string op = at().s;
            ++i_;
            a = bin(op, a, term());
        }
        return a;
    }
    NodeP term() {
        auto a = unary();
        while (sym("*") || sym("/")) {
            std::string op = at().s;
            ++i_;
            a = bin(op, a, unary());
        }
        return a;
    }
    // Binds tighter than "*", and as term asks for its operands here, "2 * -3" needs no
    // parentheses.
    NodeP unary() {
        if (sym("-")) {
            ++i_;
            auto n = std::make_shared<Node>();
            n->op = Node::Op::Unary;
            n->name = "-";
            n->a = unary();
            return n;
        }
        return primary();
    }
    // A new node is a Literal by default, so the literal cases set only the value. The token
    // reference stays valid as i_ moves, because t_ does not change during parsing.
    NodeP primary() {
        auto n = std::make_shared<Node>();
        const Token& tk = at();
        switch (tk.t) {
        case Token::T::Number:
            n->value = rt::Value(tk.n);
            break;
        case Token::T::Text:
            n->value = rt::Value(tk.s);
            break;
        case Token::T::Ref:
            n->op = Node::Op::Ref;
            n->ref = ParseRef(tk.s);
            break;
        case Token::T::Name:
            if (IsWord(tk, "true") || IsWord(tk, "false")) {
                n->value = rt::Value(IsWord(tk, "true"));
            } else {
                n->op = Node::Op::Var;
                n->name = tk.s;
            }
            break;
        case Token::T::Sym:
            if (tk.s == "(") {
                ++i_;
                auto e = expr();
                expect(")");
                // Returns early because expect() has already stepped over the ")"; the other cases
                // step over their token at the end.
                return e;
            }
            throw std::invalid_argument("unexpected '" + tk.s + "'");
        case Token::T::End:
            throw std::invalid_argument("the formula ends too early");
        }
        ++i_;
        return n;
    }

    std::vector<Token> t_;
    std::size_t i_ = 0;
};

// The empty value for a variable declared without one. NumberVar and CurrencyVar reach the last
// line and start at 0.
rt::Value DefaultOf(const std::string& declared) {
    std::string d = rt::UCase(declared);
    if (d == "BOOLEANVAR") return rt::Value(false);
    if (d == "STRINGVAR") return rt::Value(std::string());
    if (d == "DATEVAR" || d == "DATETIMEVAR") return rt::Value(rt::DateTime::EmptyDate());
    return rt::Value(0.0);
}

// Null and blank text count as 0 in arithmetic, so an empty column does not upset a sum.
double Num(const rt::Value& v) {
    if (v.IsNull()) return 0;
    if (auto* t = v.AsText(); t && rt::Trim(*t).empty()) return 0;
    return v.ToDouble();
}

// Returns -1, 0 or 1, and the order of the tests decides how mixed types meet: null, number, date,
// boolean, then text.
int CompareValues(const rt::Value& a, const rt::Value& b) {
    if (a.IsNull() || b.IsNull()) { // an empty value compares as the empty text
        std::string x = a.Text(), y = b.Text();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // At least one side must be a real number. The number 10 is greater than the text "9", but
    // between two texts "10" sorts before "9".
    if ((a.IsNumber() || b.IsNumber()) && rt::IsNumeric(a) && rt::IsNumeric(b)) {
        double x = Num(a), y = Num(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.AsDate() || b.AsDate()) {
        auto x = a.ToDate(), y = b.ToDate();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // True ranks above false, and the other side is judged by Truthy, so the text "False" equals
    // false.
    if (a.AsBoolean() || b.AsBoolean()) return static_cast<int>(Truthy(a)) - static_cast<int>(Truthy(b));
    std::string x = a.Text(), y = b.Text();
    return x < y ? -1 : x > y ? 1 : 0;
}

rt::Value Eval(const Node& n, const Formula::Resolver& resolve, Variables& vars) {
    switch (n.op) {
    case Node::Op::Literal:
        return n.value;
    case Node::Op::Ref:
        return resolve(n.ref);
    case Node::Op::Var: {
        // Variables come before columns: once one is set, the bare name no longer reaches the
        // column, while {Name} still does.
        auto it = vars.find(n.name);
        if (it != vars.end()) return it->second;
        Ref r;
        r.name = n.name; // a bare name that is no variable reads the column of that name
        return resolve(r);
    }
    case Node::Op::If:
        // Only the chosen branch is evaluated. "if {b} <> 0 then {a} / {b} else 0" therefore does
        // not divide when {b} is 0. Without an "else" a false condition gives null.
        if (Truthy(Eval(*n.a, resolve, vars))) return Eval(*n.b, resolve, vars);
        return n.c ? Eval(*n.c, resolve, vars) : rt::Value();
    case Node::Op::Unary: {
        auto v = Eval(*n.a, resolve, vars);
        if (n.name == "not") return rt::Value(!Truthy(v));
        return rt::Value(-Num(v));
    }
    case Node::Op::Binary: {
        const std::string& op = n.name;
        // && and || stop at the left side when it settles the answer, so the right side may depend
        // on it. The result is a Boolean, not one of the operands.
        if (op == "and")
            return rt::Value(Truthy(Eval(*n.a, resolve, vars)) && Truthy(Eval(*n.b, resolve, vars)));
        if (op == "or")
            return rt::Value(Truthy(Eval(*n.a, resolve, vars)) || Truthy(Eval(*n.b, resolve, vars)));
        auto a = Eval(*n.a, resolve, vars);
        auto b = Eval(*n.b, resolve, vars);
        // "&" joins in every case; "+" joins only when a text is involved and the two sides are
        // not both numeric. "5" + 3 is 8, "A" + "3" is "A3".
        if (op == "&" || (op == "+" && (a.AsText() || b.AsText()) && !(rt::IsNumeric(a) && rt::IsNumeric(b))))
            return rt::Value(a.Text() + b.Text());
        if (op == "+") return rt::Value(Num(a) + Num(b));
        if (op == "-") return rt::Value(Num(a) - Num(b));
        if (op == "*") return rt::Value(Num(a) * Num(b));
        if (op == "/") {
            // A null or blank divisor becomes 0 through Num and throws as well.
            double d = Num(b);
            if (d == 0) throw std::invalid_argument("division by zero");
            return rt::Value(Num(a) / d);
        }
        // The operators still left are comparisons, and all six are read from one result; the last
        // return is ">=".
        int c = CompareValues(a, b);
        if (op == "=") return rt::Value(c == 0);
        if (op == "<>") return rt::Value(c != 0);
        if (op == "<") return rt::Value(c < 0);
        if (op == ">") return rt::Value(c > 0);
        if (op == "<=") return rt::Value(c <= 0);
        return rt::Value(c >= 0);
    }
    }
    return {};
}

} // namespace

Formula Formula::Parse(std::string_view text) {
    Formula f;
    // Blank text leaves the formula without a program, and Evaluate then returns null at once.
    if (rt::Trim(text).empty()) return f;
    f.program_ = Parser(Lex(text)).program();
    return f;
}

rt::Value Formula::Evaluate(const Resolver& resolve, Variables& vars) const {
    rt::Value last;
    if (!program_) return last;
    for (auto& st : program_->statements) {
        if (!st.expr) { // a declaration alone: the variable starts at its kind's empty value
            // A value already in the map is kept, so a declaration repeated in a later run does
            // not reset it. "NumberVar n; n := n + 1" gives 1 on the first run and 2 on the second
            // with the same map.
            if (!vars.count(st.assignTo)) vars[st.assignTo] = DefaultOf(st.declared);
            last = vars[st.assignTo];
            continue;
        }
        last = Eval(*st.expr, resolve, vars);
        // An assignment also counts as the statement's value, so a formula may end with one and
        // still give a result.
        if (!st.assignTo.empty()) vars[st.assignTo] = last;
    }
    return last;
}

} // namespace report
