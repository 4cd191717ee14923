/*
 * Cuts a T-SQL statement into tokens in one pass from left to right. Each round of Tokenize skips
 * blanks and comments, lets the next character choose a branch and appends one token, until an End
 * token closes the list. The order of the branches matters: quoted forms and numbers are tried
 * before names, and symbols take what is left. Input that fits nowhere throws db::Error carrying
 * the whole statement, so a caller never gets a partial list.
 */
#include "platform/db/tsql/Tokenizer.h"

#include <cctype>

#include "platform/db/Error.h"

namespace db::tsql {

// Compares byte by byte. The casts are needed because tolower is undefined for negative values,
// which a plain char from 0x80 up may hold.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool Token::is(std::string_view word) const {
    return kind == Kind::Identifier && !quoted && EqualsNoCase(text, word);
}

namespace {

// Bytes from 0x80 up count as letters, so a name with multi-byte UTF-8 characters stays one token.
bool isIdentStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c == '@' || c == '#' || c >= 0x80;
}
bool isIdentChar(unsigned char c) {
    return isIdentStart(c) || std::isdigit(c) || c == '$';
}

} // namespace

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    const std::string statement(s);
    // Must not return: after an unclosed comment, e + 2 would wrap from npos to 1 and the scan
    // would start over near the beginning.
    auto fail = [&](const std::string& what) { throw db::Error(what, statement); };
    std::size_t i = 0, n = s.size();
    auto skipBlanks = [&](std::size_t j) {
        while (j < n && std::isspace(static_cast<unsigned char>(s[j])))
            ++j;
        return j;
    };
    while (true) {
        // Blanks and comments.
        while (i < n) {
            if (std::isspace(static_cast<unsigned char>(s[i]))) {
                ++i;
            } else if (s.compare(i, 2, "--") == 0) {
                while (i < n && s[i] != '\n')
                    ++i;
            } else if (s.compare(i, 2, "/*") == 0) {
                auto e = s.find("*/", i + 2);
                if (e == std::string_view::npos) fail("Unterminated comment in statement");
                i = e + 2;
            } else {
                break;
            }
        }
        Token t;
        // Taken before any branch moves i, so for N'abc' it points at the N; for End it is the
        // statement's length.
        t.offset = i;
        if (i >= n) {
            t.kind = Token::Kind::End;
            out.push_back(t);
            return out;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Has to come before the name branch, which would take the N of N'abc' as an identifier.
        // With a blank between, N 'abc' does give an identifier and a string.
        if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            if (c != '\'') ++i;
            std::size_t start = i;
            ++i;
            std::string value;
            bool closed = false;
            while (i < n) {
                if (s[i] == '\'') {
                    // A doubled quote is one quote of the value: 'it''s' yields it's. A single one
                    // ends the string.
                    if (i + 1 < n && s[i + 1] == '\'') {
                        value += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += s[i++];
            }
            if (!closed)
                fail("Unclosed quotation mark after the character string '" +
                     std::string(s.substr(start + 1, 40)) + "'");
            t.kind = Token::Kind::String;
            t.text = std::move(value);
        } else if (c == '[' || c == '"') {
            char close = c == '[' ? ']' : '"';
            ++i;
            std::string value;
            bool closed = false;
            while (i < n) {
                if (s[i] == close) {
                    // Only the closing character is doubled inside a name: [a]]b] yields a]b.
                    if (i + 1 < n && s[i + 1] == close) {
                        value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += s[i++];
            }
            if (!closed) fail("Unclosed quoted name '" + value.substr(0, 40) + "'");
            t.kind = Token::Kind::Identifier;
            t.quoted = true;
            t.text = std::move(value);
        } else if (std::isdigit(c) ||
                   (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                    !(out.size() && out.back().isSymbol(".")))) {
            std::size_t start = i;
            while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
                ++i;
            // A point followed by another point is left alone: 1..2 gives 1, two "." symbols and
            // 2, while "1." keeps its point.
            if (i < n && s[i] == '.' && !(i + 1 < n && s[i + 1] == '.')) {
                ++i;
                while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
                    ++i;
            }
            // The exponent is taken only when a digit follows, so 1e-5 is one number but 1else is
            // the number 1 and the word else.
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                std::size_t j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
                if (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
                    i = j;
                    while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
                        ++i;
                }
            }
            t.kind = Token::Kind::Number;
            t.text = std::string(s.substr(start, i - start));
        } else if (isIdentStart(c)) {
            std::size_t start = i;
            while (i < n && isIdentChar(static_cast<unsigned char>(s[i])))
                ++i;
            t.kind = Token::Kind::Identifier;
            t.text = std::string(s.substr(start, i - start));
        } else {
            t.kind = Token::Kind::Symbol;
            // Two-character operators, also with blanks between ("< =", as SQL Server accepts it).
            if (c == '<' || c == '>' || c == '!') {
                // i stays put until a pair is found, so "< 5" yields just "<" and the next round
                // skips the blank. Only blanks may part the two characters, not a comment.
                std::size_t j = skipBlanks(i + 1);
                char d = j < n ? s[j] : '\0';
                if (d == '=' || (c == '<' && d == '>') || (c == '!' && (d == '<' || d == '>'))) {
                    t.text = std::string{static_cast<char>(c), d};
                    i = j + 1;
                    out.push_back(std::move(t));
                    continue;
                }
                if (c == '!') fail("Incorrect syntax near '!'");
            }
            static const std::string_view singles = "(),.+-*/%=<>;~&|^?";
            if (singles.find(static_cast<char>(c)) == std::string_view::npos)
                fail(std::string("Incorrect syntax near '") + static_cast<char>(c) + "'");
            t.text = std::string(1, static_cast<char>(c));
            ++i;
        }
        out.push_back(std::move(t));
    }
}

} // namespace db::tsql
