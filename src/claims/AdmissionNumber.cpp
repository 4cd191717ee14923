/*
 * Classifies claim numbers from their text alone, with no lookup and no kept state.
 * KindOfAdmission asks its tests in a fixed order and the first match wins, while the smaller
 * functions each answer one question on their own.
 */
#include "claims/AdmissionNumber.h"

#include <algorithm>

#include "platform/runtime/Convert.h"

namespace claims {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EndsWith(std::string_view s, char c) {
    return !s.empty() && s.back() == c;
}

} // namespace

// The last letter is tested before the leading P, so "P12D" is a direct filer and not an
// out-patient. Letters count in upper case only: "new" is Unknown.
AdmissionKind KindOfAdmission(std::string_view idNum) {
    if (rt::IsNumeric(idNum)) return AdmissionKind::InPatient;
    if (EndsWith(idNum, 'B')) return AdmissionKind::OutPatient;
    if (EndsWith(idNum, 'D')) return AdmissionKind::DirectFiler;
    if (!idNum.empty() && idNum.front() == 'P') return AdmissionKind::OutPatient;
    if (idNum == "NEW") return AdmissionKind::New;
    return AdmissionKind::Unknown;
}

bool IsAllDigitsNumber(std::string_view idNum) {
    return !idNum.empty() && std::all_of(idNum.begin(), idNum.end(), IsDigit);
}

bool EndsInOutPatientLetter(std::string_view idNum) {
    return EndsWith(idNum, 'B');
}

bool IsDirectFilerNumber(std::string_view idNum) {
    return EndsWith(idNum, 'D');
}

bool BeginsAsClaimNumber(std::string_view typed) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    if (typed.empty()) return false;
    if (isDigit(typed.front())) return true;
    // A lone "P" may begin a name, so a digit must follow; the size test also keeps typed[1] in
    // range.
    return (typed.front() == 'P' || typed.front() == 'p') && typed.size() > 1 && isDigit(typed[1]);
}

} // namespace claims
