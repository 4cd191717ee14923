/*
 * Enciphers text into hexadecimal pairs and back. Each character is added to the previous
 * enciphered code, taken modulo 255 and XORed with the next key character, so every pair depends
 * on those before it. The leading pair 5B is the starting value 91, which deciphering reads from
 * the text.
 */
#include "suite/Cipher.h"

#include <cctype>
#include <cstdio>

#include "platform/runtime/Text.h"

namespace suite {

namespace {

// The key position runs 1..len and then starts again at 1.
int NextKeyPosition(int k, int keyLength) { return k < keyLength ? k + 1 : 1; }

int HexValue(const std::string& pair) {
    int v = 0;
    for (char c : pair) {
        // The "%2X" layout pads small codes with a blank, so " A" must read as 10.
        if (c == ' ') continue;
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                            : 0;
        v = v * 16 + d;
    }
    return v;
}

} // namespace

std::string EncryptDecrypt(const std::string& mode, const std::string& key, const std::string& text) {
    const std::string k8 = rt::ToCp1252(key);
    const int keyLength = static_cast<int>(k8.size());
    if (keyLength == 0) return {};
    auto keyCode = [&](int k) { return static_cast<unsigned char>(k8[static_cast<size_t>(k - 1)]); };

    if (mode == "E") {
        int s = 91;
        std::string out = "5B";
        int k = 0;
        for (unsigned char c : rt::ToCp1252(text)) {
            int v = (c + s) % 255;
            k = NextKeyPosition(k, keyLength);
            v ^= keyCode(k);
            char buf[4];
            std::snprintf(buf, sizeof buf, "%2X", v);
            out += buf;
            s = v;
        }
        return out;
    }
    if (mode == "D") {
        if (text.size() < 2) return {};
        int s = HexValue(text.substr(0, 2));
        int k = 0;
        std::string out;
        for (size_t i = 2; i < text.size(); i += 2) {
            int v = HexValue(text.substr(i, 2));
            k = NextKeyPosition(k, keyLength);
            int x = v ^ keyCode(k);
            // Undoes the addition. From a start of 91, code 65 gives 156, and 156 - 91 is 65
            // again; code 200 wraps to 36, and 36 + 255 - 91 restores 200.
            x = x <= s ? x + 255 - s : x - s;
            out += static_cast<char>(static_cast<unsigned char>(x));
            s = v;
        }
        return rt::FromCp1252(out);
    }
    return {};
}

} // namespace suite
