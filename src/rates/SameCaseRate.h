#pragma once
// The insurer's 90-day rule on the same case rate, as the case-rate picker and the computation windows
// ask it of the database: the patient's other claims with the case-rate code, counted to the date of the
// admission being computed.
#include <cstdint>
#include <optional>
#include <string>

namespace rates {

// The calendar days from the latest discharge of another claim of the patient (hospital number) that
// carries `code` as its first or second case rate, discharged on or before the day of this admission
// (admission number `idNum`), to that day, when they are 90 or fewer; none when the case rate may be
// claimed. An admission whose date is not on file counts to the server's date.
std::optional<std::int64_t> SameCaseRateWithin90Days(const std::string& hospNum, const std::string& idNum,
                                                     const std::string& code);

// The same look-back with what it read: whether the patient has any other claim carrying `code` (a claim
// on record that the rule passed), and the days when one falls within the 90 days.
struct SameCaseRateLookBack {
    bool found = false;
    std::optional<std::int64_t> within;
};
SameCaseRateLookBack LookBackSameCaseRate(const std::string& hospNum, const std::string& idNum,
                                          const std::string& code);

} // namespace rates
