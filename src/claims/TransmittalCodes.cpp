/*
 * Derives the letters and numbers that group claims into transmittals, and builds the SQL
 * conditions that pick claims by their transmittal state. The letter functions map a window's
 * option position to a code, with a fallback for positions outside the known ones. The condition
 * functions return text in its own outer parentheses, except FeeForServicePackageCondition, which
 * returns a bare comparison. The alias goes into the text as given, so it must bring its own dot:
 * "h." yields h.TagTransmittal.
 */
#include "claims/TransmittalCodes.h"

#include "platform/runtime/Text.h"

namespace claims {

std::string MemberSubTypeLetter(std::string_view memberTypeText, int option) {
    const bool hasCategory = memberTypeText == "EMPLOYED GOVERNMENT" || memberTypeText == "EMPLOYED PRIVATE" ||
                             memberTypeText == "SSS" || memberTypeText == "GSIS";
    if (!hasCategory) return "";
    switch (option) {
    case 0:
        return "E";
    case 1:
        return "P";
    case 2:
        return rt::Trim(memberTypeText) == "GSIS" || memberTypeText == "EMPLOYED GOVERNMENT" ? "I" : "S";
    default:
        return "";
    }
}

std::string StoredTransmittalCategory(std::string_view memberTypeText, int option) {
    switch (option) {
    case 0:
        return "E";
    case 1:
        return "P";
    // Only the third option depends on the member type: "SSS" gives S here, while a type outside
    // the four gives an empty text.
    default:
        return MemberSubTypeLetter(memberTypeText, option);
    }
}

std::string BatchLetter(bool directFiling, int batchOption) {
    if (directFiling) return "D";
    switch (batchOption) {
    case 0:
        return "H";
    case 1:
        return "C";
    case 2:
        return "R";
    case 4:
        return "T";
    default:
        return "O";
    }
}

int ViewCode(int viewOption) {
    // Position 2 gives 3; positions -1 and 4 lie outside the range and both fall back to 1.
    return viewOption >= 0 && viewOption <= 3 ? viewOption + 1 : 1;
}

std::string OnTransmittalCondition(std::string_view alias) {
    const std::string a(alias);
    return "(isnull(" + a + "TagTransmittal,0) = 1 or (isnull(" + a + "TagRefiled,0) = 1 and " + a +
           "RefiledDate is not null))";
}

// These two are read both by the program's statements and by the engine's routines: coalesce, which both
// speak.
std::string ReturnedNotRefiledCondition(std::string_view alias) {
    const std::string a(alias);
    // The return's own mark where the claim has one; a claim returned before the mark was kept, by its days.
    return "(coalesce(" + a + "istagrth, 0) = 1 and (" + a + "RTHWaiting = 1 or (" + a + "RTHWaiting is null and (" +
           a + "RefiledDate is null or " + a + "RTHDate > " + a + "RefiledDate))))";
}

std::string ReadyForRefilingCondition(std::string_view alias) {
    const std::string a(alias);
    const std::string transmitted = "coalesce(" + a + "TagTransmittal, 0) = 1";
    const std::string refiled = "(coalesce(" + a + "TagRefiled, 0) = 1 and " + a + "RefiledDate is not null)";
    // A denied claim qualifies only while it carries the ordinary tag and no refiled mark. Once
    // refiled, it can come back only through the return condition.
    return "((" + transmitted + " or " + refiled + ") and ((" + transmitted + " and coalesce(" + a +
           "PaymentDenied, 0) = 1 and coalesce(" + a + "TagRefiled, 0) = 0) or " + ReturnedNotRefiledCondition(alias) +
           "))";
}

std::string OnTBDotsTransmittalCondition(std::string_view alias) {
    const std::string a(alias);
    // Null, empty and blank transmittal numbers all count as no number.
    return "(coalesce(" + a + "isTBDotsPatient, 0) = 1 and coalesce(" + a + "TagTransmittal, 0) = 1 and ltrim(rtrim(coalesce(" +
           a + "TransmittalNum, ''))) = '')";
}

bool IsFeeForServicePackage(std::string_view packageId) {
    return rt::Trim(packageId) == "1";
}

// Trimming null yields null, which coalesce then turns into '1', so a null package lands on the
// fee-for-service side.
std::string FeeForServicePackageCondition(std::string_view column, bool feeForService) {
    // A blank code is not "1": trimmed, it stays blank rather than reading as a missing package.
    return "coalesce(ltrim(rtrim(" + std::string(column) + ")),'1') " + (feeForService ? "=" : "<>") + " '1'";
}

} // namespace claims
