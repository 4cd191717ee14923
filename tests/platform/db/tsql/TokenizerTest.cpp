/*
 * Checks how T-SQL text is cut into tokens, calling Tokenize directly with no database behind it.
 * One test compares token texts, one looks at kinds and keyword matching, and one expects a
 * db::Error for input that cannot be cut.
 */
#include <gtest/gtest.h>

#include "platform/db/Error.h"
#include "platform/db/tsql/Tokenizer.h"

namespace {

using db::tsql::Token;
using db::tsql::Tokenize;

// Leaves out the End token, so the expected lists hold only what was written. Kinds are lost here:
// 'x' and x both come out as "x".
std::vector<std::string> texts(const std::string& s) {
    std::vector<std::string> out;
    for (auto& t : Tokenize(s))
        if (t.kind != Token::Kind::End) out.push_back(t.text);
    return out;
}

TEST(Tokenizer, CutsTheFormsTheProgramWrites) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"'O''Brien'", {"O'Brien"}},
        {"N'x'", {"x"}},
        {"[Adm. #]", {"Adm. #"}},
        {"Medicare..tbMedPatient", {"Medicare", ".", ".", "tbMedPatient"}},
        {"x * .5", {"x", "*", ".5"}},
        {"12.50", {"12.50"}},
        {"a < = 90", {"a", "<=", "90"}},
        {"a > =1 and b ! = 2 and c< >d", {"a", ">=", "1", "and", "b", "!=", "2", "and", "c", "<>", "d"}},
        {"'x'Group By", {"x", "Group", "By"}},
        {"'LB'UNION ALL", {"LB", "UNION", "ALL"}},
        {"isnull(MedDrug, 0)MedDrug", {"isnull", "(", "MedDrug", ",", "0", ")", "MedDrug"}},
        {"a -- comment\n b", {"a", "b"}},
        {"''", {""}},
    };
    for (auto& c : cases)
        EXPECT_EQ(texts(c.text), c.tokens) << c.text;
}

TEST(Tokenizer, KindsAndKeywordsIgnoreCase) {
    auto t = Tokenize("SeLeCt [select] 'select' 5");
    EXPECT_TRUE(t[0].is("select"));
    EXPECT_FALSE(t[1].is("select")); // a bracketed name is never a keyword
    EXPECT_EQ(t[2].kind, Token::Kind::String);
    EXPECT_EQ(t[3].kind, Token::Kind::Number);
}

TEST(Tokenizer, UnterminatedTextsFailWithTheStatement) {
    for (const char* s : {"select * from t where a = 'abc", "select [abc from t", "select a ` b"}) {
        try {
            Tokenize(s);
            ADD_FAILURE() << "no error for " << s;
        } catch (const db::Error& e) {
            // The error must carry the whole statement, not just the piece where cutting stopped.
            EXPECT_EQ(e.Statement(), s);
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
    try {
        // The text closes after it, s is read as a name, and the last quote opens a text that
        // never ends.
        Tokenize("update t set a = 'it's'");
        ADD_FAILURE();
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Unclosed quotation mark"), std::string::npos) << e.what();
    }
}

} // namespace
