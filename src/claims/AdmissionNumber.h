#pragma once
// The kind of an admission number, read from the number itself: an in-patient admission is a number, an
// out-patient registration ends in "B" (or is a "P..." number of another counter of the out-patient
// department), a direct filer's claim ends in "D", and "NEW" is a record not saved yet. The texts are taken
// as given: callers trim them where their number may carry blanks.
#include <string_view>

namespace claims {

enum class AdmissionKind { InPatient, OutPatient, DirectFiler, New, Unknown };

// The whole rule, in this order: a text that reads as a number (the runtime's numeric test) is an
// in-patient admission; then "...B" out-patient, "...D" direct filer, "P..." out-patient, "NEW" new;
// anything else is no number any table holds.
AdmissionKind KindOfAdmission(std::string_view idNum);

// The single tests some callers make instead of the whole rule:
// the number is digits only (an in-patient admission, billed on the in-patient bill);
bool IsAllDigitsNumber(std::string_view idNum);
// the number ends in "B" (a registration of the out-patient department);
bool EndsInOutPatientLetter(std::string_view idNum);
// the number ends in "D" (a direct filer's claim).
bool IsDirectFilerNumber(std::string_view idNum);

// A search text, whole or partly typed, that begins as a claim's number of either form rather than a name:
// it starts with a digit, or with "P" followed by a digit (the out-patient counter's numbers). Leading
// blanks are not read.
bool BeginsAsClaimNumber(std::string_view typed);

} // namespace claims
