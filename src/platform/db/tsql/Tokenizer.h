#pragma once
// The lexical side of the dialect: T-SQL text cut into tokens. Quoted texts keep their value with the
// doubled quotes undone; [bracketed] and "quoted" names become identifiers; "< =" written with a blank
// is one operator, as SQL Server reads it. A `?` outside quotes is a bound value's place (a symbol).
#include <string>
#include <string_view>
#include <vector>

namespace db::tsql {

struct Token {
    enum class Kind { Identifier, String, Number, Symbol, End };
    Kind kind = Kind::End;
    std::string text;    // identifier name, string value (quotes undone), number text or symbol
    bool quoted = false; // an identifier written [like this] or "like this": never a keyword
    std::size_t offset = 0;

    // A keyword test: a bare identifier equal to word, ignoring case.
    bool is(std::string_view word) const;
    bool isSymbol(std::string_view s) const { return kind == Kind::Symbol && text == s; }
};

// Throws db::Error for an unterminated string or name, or a character outside the dialect.
std::vector<Token> Tokenize(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace db::tsql
