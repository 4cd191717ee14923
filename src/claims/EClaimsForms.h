#pragma once
// The insurer's forms of the values of an eClaims file: amounts with two decimals, dates MM-DD-YYYY, times
// hh:mm:ssAM, PhilHealth numbers of twelve digits, tracking numbers in four groups of four digits. The
// reporting procedures write values in these forms and the file's check holds every value to them, so the
// two read one rule.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Money.h"

namespace claims {

// "6200.00", "-15.50": rounded to the centavo, no thousands separators.
std::string EClaimsAmount(rt::Money m);
// A PhilHealth number as the insurer wants it: the digits, without the dashes and blanks it is often kept
// with. Any other character is kept, so that a malformed number stays visibly malformed.
std::string EClaimsDigits(std::string_view number);
// A tracking number kept without its dashes (16 digits) gets them; anything else is returned as kept.
std::string EClaimsTrackingNumber(std::string_view number);

bool IsEClaimsAmount(std::string_view s); // up to 9 digits, a point, 2 digits
bool IsEClaimsDate(std::string_view s);   // MM-DD-YYYY, a real day
bool IsEClaimsTime(std::string_view s);   // hh:mm:ssAM or PM, 12-hour clock
bool IsEClaimsPin(std::string_view s);    // 12 digits
bool IsEClaimsTrackingNumber(std::string_view s); // ####-####-####-####
bool IsEClaimsZipCode(std::string_view s);        // 4 digits

// The amount of a value written by EClaimsAmount (or any plain decimal); nothing when it is none.
std::optional<rt::Money> EClaimsAmountValue(std::string_view s);

} // namespace claims
