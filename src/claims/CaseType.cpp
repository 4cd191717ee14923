/*
 * Turns stored case codes into letters by exact match, so "o" gives "".
 */
#include "claims/CaseType.h"

namespace claims {

std::string CaseLetter(std::string_view code) {
    if (code == "O") return "A";
    if (code == "I") return "B";
    if (code == "C") return "C";
    if (code == "D") return "D";
    return "";
}

} // namespace claims
