#pragma once
// The insurer's benefit ceilings of the New rules for one claim, read from Medicare..tbMedNewRates (room
// and board per day, drugs, X-ray/laboratory/others by member category, case type and schedule date) and
// Medicare..tbMedNewORRates (the operating-room ceiling of four RUV brackets).
//
// One instance lives for the whole run (NewRatesObject()): the three ceilings of the last successful load
// stay until another load finds rows, so a claim without ceilings of its own reads the previous claim's;
// the computation windows only use them when LoadNewRates answered True. The operating-room count and
// rates are those of the last load, whatever it found.
#include <array>
#include <cstdint>
#include <string>

namespace rates {

class clsNewRates {
public:
    // Loads the ceilings of the case type ("O", "I", "C", "D") for the member category on the schedule
    // date ("MM/DD/YYYY"). A member category without rows for the case type is looked up as "1", and the
    // caller's variable then reads "1". True when a row of that date exists; otherwise the three ceilings
    // keep their values. The operating-room figures are refreshed either way (a member category without
    // operating-room rows counts 0). A failing statement reaches
    // the caller as db::Error.
    bool LoadNewRates(const std::string& caseType, std::string& memberCategory,
                      const std::string& appliedDate);

    double RoomandBoardRates() const { return roomAndBoard_; }
    double OtherRates() const { return others_; }
    double DrugRates() const { return drugs_; }
    // The number of operating-room rows of the member category of the last load.
    std::int16_t ORRatesCount() const { return orCount_; }
    // The operating-room ceiling of bracket 1 (RUV 0-30), 2 (31-80), 3 (81-200) or 4 (201-500); 0 and 5
    // read 0; any other index throws std::out_of_range ("Subscript out of range").
    double ORRates(int index) const;

    // The schedule date ("MM/DD/YYYY") of the last load: the operating-room ceiling of an RUV is read in
    // that schedule too.
    const std::string& AppliedDate() const { return appliedDate_; }

    // The last statement run (what a failure report names).
    const std::string& LastStatement() const { return lastStatement_; }

private:
    bool HasRates(const std::string& caseType, const std::string& memberCategory);
    void CountORRates(const std::string& memberCategory);
    double GetORRateForRange(const std::string& from, const std::string& to, const std::string& appliedDate);

    double roomAndBoard_ = 0;
    double others_ = 0;
    double drugs_ = 0;
    std::int16_t orCount_ = 0;
    std::array<double, 6> orRates_{};
    std::string lastStatement_;
    std::string appliedDate_;
};

// The shared instance, created on first use and kept in the run's shared state.
clsNewRates& NewRatesObject();

} // namespace rates
