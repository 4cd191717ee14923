#pragma once
// The suite's password cipher. Passwords in Password..tbPasswordMain are stored in its "E" form; every
// check enciphers what was typed and compares the enciphered texts, so any writer must use the same key
// and hexadecimal layout.
#include <string>

namespace suite {

// The key every password check of the suite uses.
inline constexpr const char* PasswordKey = "QUILLMONTBARD";

// Mode "E" enciphers, "D" deciphers, any other mode gives the empty text. The text is taken as UTF-8 and
// worked on in Windows-1252 codes; the deciphered text is given back as UTF-8.
std::string EncryptDecrypt(const std::string& mode, const std::string& key, const std::string& text);

} // namespace suite
