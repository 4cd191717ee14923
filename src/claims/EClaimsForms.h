#pragma once
// The insurer's forms of the values of an eClaims file: amounts with two decimals, dates MM-DD-YYYY, times
// hh:mm:ssAM, PhilHealth numbers of twelve digits, tracking numbers in four groups of four digits, ICD-10 and
// RVS codes, doctors' accreditation numbers and persons' names. The reporting procedures write values in
// these forms and the file's check holds every value to them, so the two read one rule.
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
bool IsEClaimsTrackingDigits(std::string_view s); // the same number without its dashes: 16 digits
bool IsEClaimsZipCode(std::string_view s);        // 4 digits
bool IsEClaimsIcd10(std::string_view s);          // a capital letter, two digits, perhaps a point and 1-4 digits
bool IsEClaimsRvs(std::string_view s);            // 5 digits
// A doctor's accreditation number as the insurer issues it: ####-#######-# (its data dictionary also
// prints ####-######-##; both are twelve digits in three groups).
bool IsEClaimsAccreditation(std::string_view s);
// An accreditation number kept as its twelve digits gets the insurer's dashes (####-#######-#); anything
// else is returned as kept, for the check to name.
std::string EClaimsAccreditation(std::string_view number);

// A person's name as the insurer's dictionary takes it: the letters A to Z and Ñ, single blanks between
// words. The name is written transliterated, never refused for its spelling alone: small letters are
// written capital, an apostrophe is left out (O'BRIEN: OBRIEN), a hyphen and a period become a blank
// (SANTOS-CRUZ: SANTOS CRUZ; MA.LUISA: MA LUISA), a Latin-1 accented letter is written as its letter (É: E,
// Ü: U; Æ: AE, ß: SS), blanks are made single. Any other character is kept, and the check refuses it.
std::string EClaimsName(std::string_view name);
bool IsEClaimsName(std::string_view s);

// Whether the moment (date MM-DD-YYYY, time hh:mm:ssAM) a is after the moment b: the days compared, and on
// one day the times when both are times. False when a date is no date (its form is a problem of its own).
bool IsEClaimsMomentAfter(std::string_view dateA, std::string_view timeA, std::string_view dateB,
                          std::string_view timeB);

// The amount of a value written by EClaimsAmount (or any plain decimal); nothing when it is none.
std::optional<rt::Money> EClaimsAmountValue(std::string_view s);

// The file's rule on a claim's benefits: the hospital's and the doctors' benefits claim no more than the
// case rates claimed come to (they may come to less: the hospital's share is held at its bill, a doctor's
// at his fee). True where they come to more, each amount taken to the centavo as the file writes it: the
// file refuses such a claim, and a computation about to store one tells the clerk so.
bool BenefitsAboveCaseRates(rt::Money hospital, rt::Money doctors, rt::Money caseRatesClaimed);

} // namespace claims
