/*
 * Checks string helpers that count UTF-8 text in characters, with positions starting at 1, and the
 * conversions between UTF-8 and the one-byte Windows-1252 code page. The accented samples expose a
 * mix-up of bytes and characters, since Ñ takes two bytes in UTF-8 but one in the code page. Chr
 * and Asc use code page numbers, not Unicode ones: € is 128.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"

namespace {

// Tabs and line ends stay and also stop the trimming, so the blank before \r\n goes but \r\n
// remains.
TEST(Text, TrimRemovesBlanksOnly) {
    struct Case {
        const char* in;
        const char* trim;
        const char* ltrim;
        const char* rtrim;
    } cases[] = {
        {"  ab c  ", "ab c", "ab c  ", "  ab c"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"\tx\t", "\tx\t", "\tx\t", "\tx\t"},
        {" \r\nx ", "\r\nx", "\r\nx ", " \r\nx"},
        {"PEÑA ", "PEÑA", "PEÑA ", "PEÑA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::Trim(c.in), c.trim) << '"' << c.in << '"';
        EXPECT_EQ(rt::LTrim(c.in), c.ltrim) << '"' << c.in << '"';
        EXPECT_EQ(rt::RTrim(c.in), c.rtrim) << '"' << c.in << '"';
    }
}

// The capital of ÿ lies outside the Latin-1 range, so a fixed offset between small and capital
// letters does not reach it.
TEST(Text, CaseOfLatinLetters) {
    EXPECT_EQ(rt::UCase("peñaranda"), "PEÑARANDA");
    EXPECT_EQ(rt::UCase("José Ibáñez-ç ü"), "JOSÉ IBÁÑEZ-Ç Ü");
    // ß has no single upper-case letter and stays; ÷ is not a letter.
    EXPECT_EQ(rt::UCase("straße ÷ ÿ œ š ž"), "STRAßE ÷ Ÿ Œ Š Ž");
    EXPECT_EQ(rt::UCase("abc123!"), "ABC123!");
    EXPECT_EQ(rt::UCase(""), "");
    EXPECT_EQ(rt::LCase("PEÑARANDA Ÿ"), "peñaranda ÿ");
    // A broken byte survives untouched.
    EXPECT_EQ(rt::UCase("a\xFF"
                        "b"),
              "A\xFF"
              "B");
}

// The sample has 9 characters in 10 bytes. Counts past the end give what there is, without an
// error: Mid from 9 for 5 gives the last A.
TEST(Text, PositionsCountCharacters) {
    const std::string s = "PEÑARANDA";
    EXPECT_EQ(rt::Len(s), 9u);
    EXPECT_EQ(rt::Left(s, 3), "PEÑ");
    EXPECT_EQ(rt::Right(s, 7), "ÑARANDA");
    EXPECT_EQ(rt::Mid(s, 3, 2), "ÑA");
    EXPECT_EQ(rt::Mid(s, 3), "ÑARANDA");
    EXPECT_EQ(rt::Left(s, 0), "");
    EXPECT_EQ(rt::Left(s, 50), s);
    EXPECT_EQ(rt::Right(s, 50), s);
    EXPECT_EQ(rt::Right(s, 0), "");
    EXPECT_EQ(rt::Mid(s, 20), "");
    EXPECT_EQ(rt::Mid(s, 9, 5), "A");
    EXPECT_EQ(rt::Right("12345B", 1), "B");
    EXPECT_EQ(rt::Len(""), 0u);
}

TEST(Text, ReplaceAndInStr) {
    EXPECT_EQ(rt::Replace("O'Brien's", "'", "''"), "O''Brien''s");
    // Inserted text is not searched again; otherwise replacing a with aa would never end.
    EXPECT_EQ(rt::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(rt::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(rt::Replace("abc", "B", "x"), "abc"); // exact case
    EXPECT_EQ(rt::Replace("", "a", "b"), "");

    EXPECT_EQ(rt::InStr("A01;B02;C03", ";"), 4u);
    // The answer counts from the start of the text, not from the given start: searching from 5
    // gives 8. A result of 0 means not found.
    EXPECT_EQ(rt::InStr(5, "A01;B02;C03", ";"), 8u);
    EXPECT_EQ(rt::InStr("ÑA;B", ";"), 3u); // characters, not bytes
    EXPECT_EQ(rt::InStr(2, "ÑA;Ñ;", "Ñ"), 4u);
    EXPECT_EQ(rt::InStr("abc", "x"), 0u);
    EXPECT_EQ(rt::InStr("abc", "B"), 0u);
    EXPECT_EQ(rt::InStr("abc", ""), 1u);
    EXPECT_EQ(rt::InStr(9, "abc", "a"), 0u);
    EXPECT_EQ(rt::Space(3), "   ");
}

TEST(Text, JoinedKeepsEveryPartInOrder) {
    EXPECT_EQ(rt::Joined({}), "");
    EXPECT_EQ(rt::Joined({"CAST(", "", "x", " AS INTEGER)"}), "CAST(x AS INTEGER)");
    const std::string big(300, 'a');
    EXPECT_EQ(rt::Joined({big, "Ñ", big}), big + "Ñ" + big);
}

TEST(Text, Cp1252RoundTrip) {
    struct Case {
        const char* utf8;
        // The literals are split after an escape such as \xD1 because the A that follows would be
        // read as another hex digit.
        std::string bytes;
    } cases[] = {
        {"PEÑARANDA", "PE\xD1"
                      "ARANDA"},
        {"ñ", "\xF1"},
        {"€", "\x80"},
        {"Š œ", "\x8A \x9C"},
        {"•", "\x95"},
        {"`", "`"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::ToCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(rt::FromCp1252(c.bytes), c.utf8) << c.utf8;
    }
    // Every byte survives the trip back and forth (the cipher works on all 256 codes).
    std::string all;
    // The counter is an int because an 8-bit one could never reach 256.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(rt::ToCp1252(rt::FromCp1252(all)), all);
}

// A well-formed character that the page lacks gives one question mark, whatever its length in
// bytes; in the broken samples each bad byte gives its own.
TEST(Text, Cp1252ReplacesWhatItLacks) {
    EXPECT_EQ(rt::ToCp1252("a中b"), "a?b");
    EXPECT_EQ(rt::ToCp1252("a\xC3"), "a?");           // cut-off sequence
    EXPECT_EQ(rt::ToCp1252("\xC0\x80"), "??");        // overlong form
    EXPECT_EQ(rt::ToCp1252("\xED\xA0\x80x"), "???x"); // surrogate
}

TEST(Text, AscAndChr) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {{65, "A"},  {96, "`"},  {128, "€"}, {138, "Š"},
                 {156, "œ"}, {183, "·"}, {209, "Ñ"}, {255, "ÿ"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::Chr(c.code), c.text) << c.code;
        EXPECT_EQ(rt::Asc(c.text), c.code) << c.text;
    }
    EXPECT_EQ(rt::Asc("Ñino"), 209);
    EXPECT_EQ(rt::Asc("中"), '?');
    // The length is given explicitly because a string built from a plain literal would end at the
    // zero byte and be empty.
    EXPECT_EQ(rt::Chr(0), std::string(1, '\0'));
    EXPECT_THROW(rt::Asc(""), rt::ConversionError);
    EXPECT_THROW(rt::Chr(256), rt::ConversionError);
    EXPECT_THROW(rt::Chr(-1), rt::ConversionError);
}

} // namespace
