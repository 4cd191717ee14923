// The suite's password cipher: the stored forms every password check compares against.
#include <gtest/gtest.h>

#include "suite/Cipher.h"

namespace {

using suite::EncryptDecrypt;
using suite::PasswordKey;

TEST(Cipher, EmptyTextEnciphersToTheSeedAlone) {
    EXPECT_EQ(EncryptDecrypt("E", PasswordKey, ""), "5B");
    EXPECT_EQ(EncryptDecrypt("D", PasswordKey, "5B"), "");
}

// The demo users' stored passwords (demo/Password.sql): the sign-in compares exactly these texts.
TEST(Cipher, DemoPasswordsEncipherToTheirStoredForms) {
    struct Case {
        const char* plain;
        const char* stored;
    };
    const Case cases[] = {
        {"clerk", "5BEF 927D5 D"}, // values under 16 give a blank before the digit
        {"super", "5B9F40F913C9"},
        {"audit", "5BED36D371A9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(EncryptDecrypt("E", PasswordKey, c.plain), c.stored);
        EXPECT_EQ(EncryptDecrypt("D", PasswordKey, c.stored), c.plain);
    }
}

TEST(Cipher, DecipheringUndoesEnciphering) {
    const char* texts[] = {
        "abc",
        "Password with blanks ",
        "longer than the thirteen letters of the key",
        "PEÑARANDA", // a Windows-1252 letter beyond ASCII
        "\xC2\xA4",  // U+00A4: 164 + 91 = 255, the modulo step gives 0
        "\xC2\xA5",  // U+00A5: 256 gives 1
        "\xC3\xBF",  // U+00FF: 255 + 91 gives the seed back
        "O'Brien \"quoted\"",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        std::string e = EncryptDecrypt("E", PasswordKey, t);
        EXPECT_EQ(e.substr(0, 2), "5B");
        EXPECT_EQ(EncryptDecrypt("D", PasswordKey, e), t);
    }
    EXPECT_EQ(EncryptDecrypt("E", PasswordKey, "abc").size(), 8u);
}

TEST(Cipher, TheKeyMatters) {
    EXPECT_NE(EncryptDecrypt("E", "OTHERKEY", "clerk"), EncryptDecrypt("E", PasswordKey, "clerk"));
    EXPECT_NE(EncryptDecrypt("D", "OTHERKEY", "5BEF 927D5 D"), "clerk");
}

TEST(Cipher, AnyOtherModeGivesTheEmptyText) {
    for (const char* mode : {"", "e", "d", "X", "ED"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(EncryptDecrypt(mode, PasswordKey, "clerk"), "");
    }
}

} // namespace
