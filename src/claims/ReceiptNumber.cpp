#include "claims/ReceiptNumber.h"

#include <algorithm>

#include "platform/runtime/Text.h"

namespace claims {

const std::vector<ClientReceiptNumbering>& OwnReceiptNumberings() {
    static const std::vector<ClientReceiptNumbering> own{{"QTRV", {false, false}}, {"GEBA", {true, true}}};
    return own;
}

ReceiptNumbering ReceiptNumberingOfClient(const std::string& client) {
    for (const ClientReceiptNumbering& c : OwnReceiptNumberings())
        if (client == c.client) return c.numbering;
    return {};
}

std::string RecordedReceiptNumber(const std::string& typed, ReceiptNumbering numbering) {
    std::string number = rt::Trim(typed);
    // The cashier's receipts carry "OR" in capitals: only those count as already prefixed, so "or12345" is
    // looked up as "ORor12345" and not found (kept so: the cashier never issues lower-case numbers).
    if (numbering.prefixOR && rt::Left(number, 2) != "OR") number = "OR" + number;
    if (numbering.suffixN && rt::Right(rt::UCase(number), 1) != "N") number += "N";
    return number;
}

std::vector<std::string> ReceiptSpellings(const std::string& number, ReceiptNumbering numbering) {
    const std::string given = rt::Trim(number);
    const std::string recorded = RecordedReceiptNumber(given, numbering);
    std::vector<std::string> candidates{recorded};
    if (numbering.prefixOR && rt::Left(recorded, 2) == "OR") candidates.push_back(recorded.substr(2));
    if (numbering.suffixN)
        for (std::size_t i = 0, n = candidates.size(); i < n; ++i)
            if (rt::Right(rt::UCase(candidates[i]), 1) == "N")
                candidates.push_back(candidates[i].substr(0, candidates[i].size() - 1));
    // Only what the look-up really turns into that number (the records compare without regard to case).
    std::vector<std::string> spellings{given};
    for (const std::string& c : candidates)
        if (!c.empty() && rt::UCase(RecordedReceiptNumber(c, numbering)) == rt::UCase(recorded) &&
            std::find(spellings.begin(), spellings.end(), c) == spellings.end())
            spellings.push_back(c);
    return spellings;
}

} // namespace claims
