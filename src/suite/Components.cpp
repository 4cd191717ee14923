/*
 * Manages the patient component's hold on its connection and loads member types with their letter
 * addresses, older benefit schedules and O.R. rates. Connect reads the type list; LoadType looks a
 * code up in that list, reads its letter addresses, then passes the code to LoadSchedule, whose
 * answer it returns. A successful Connect must come before loading a numeric code, because
 * connection() throws without one. The header's getters return references to the members filled
 * here, so the next load changes what a caller still holds.
 */
#include "suite/Components.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace suite {

// --- Patient component -------------------------------------------------------------------------------

void PatientComponent::OpenConnection(const std::string& connectionString) {
    // The connection held before is let go even when this fails; conn_ is then null and whyNot_
    // has the reason.
    conn_ = ConnectionFor(connectionString, whyNot_);
}

void PatientComponent::CloseConnection() {
    // The connection may be the signed-in user's own: let go of it rather than close it under the others.
    conn_.reset();
    whyNot_.clear();
}

// --- Member types ------------------------------------------------------------------------------------

const MemberType& MemberTypeList::Item(int k) const {
    if (k < 1 || k > Count())
        throw std::out_of_range("Member type " + std::to_string(k) + " is not in the list (1 to " +
                                std::to_string(Count()) + ").");
    // Positions count from 1: position 1 is items_[0], and position Count() is the last entry.
    return items_[static_cast<size_t>(k - 1)];
}

bool MedicareType::Connect(const std::string& connectionString) {
    list_.items_.clear();
    if (!Component::Connect(connectionString)) return false;
    try {
        // The claims keep the type's code, and the lists show position p for code p: read in code order.
        auto rs =
            connection().Open("Select Code, Name from Medicare..tbMedType where Code >= 1 order by Code");
        for (; !rs.IsEOF(); rs.MoveNext())
            list_.items_.push_back({rs.Fields("Code").Text(), rs.Fields("Name").Text()});
    } catch (...) {
        // A list read only in part is not kept: the component goes back to unconnected and empty
        // before the error reaches the caller.
        conn_.reset();
        list_.items_.clear();
        throw;
    }
    return true;
}

bool ORRateList::Contains(int caseNumber) const {
    return std::any_of(items_.begin(), items_.end(), [caseNumber](const ORRate& r) { return r.CaseNumber == caseNumber; });
}

// Looks up by case number, not by position: with rates for cases 1 and 3 only, Item(3) gives the
// second entry and Item(2) throws. Ask Contains first when a rate may be missing.
const ORRate& ORRateList::Item(int caseNumber) const {
    for (const ORRate& r : items_)
        if (r.CaseNumber == caseNumber) return r;
    throw std::out_of_range("The schedule has no O.R. rate of case " + std::to_string(caseNumber) + ".");
}

bool MedicareType::LoadType(const std::string& typeCode) {
    letterAddress1_.clear();
    letterAddress2_.clear();
    letterTypeName_.clear();
    const std::string code = rt::Trim(typeCode);
    bool listed = false;
    for (const MemberType& t : list_.items_)
        if (rt::Trim(t.TypeCode) == code) {
            letterTypeName_ = rt::Trim(t.TypeName);
            listed = true;
        }
    // A code not in the list keeps its letter texts empty but still goes on to LoadSchedule.
    if (listed) {
        // The office the type's letter goes to.
        auto rs = connection().Open("Select isnull(LetterAddress1,'') LetterAddress1, isnull(LetterAddress2,'') "
                                    "LetterAddress2 from Medicare..tbMedType where Code = " +
                                    db::Quote(code));
        if (!rs.IsEOF()) {
            letterAddress1_ = rt::Trim(rs.Fields("LetterAddress1").Text());
            letterAddress2_ = rt::Trim(rs.Fields("LetterAddress2").Text());
        }
    }
    return LoadSchedule(code);
}

bool MedicareType::LoadSchedule(const std::string& code) {
    // Nothing of the type loaded before stays: a caller that reads a schedule it could not load reads none.
    ordinary_ = intensive_ = catastrophic_ = clsBenefitSchedule{};
    orRates_.items_.clear();
    if (code.empty() || !rt::IsNumeric(code)) return false;
    auto rs = connection().Open("Select CaseClass, isnull(RoomRate,0) RoomRate, isnull(DrugsCeiling,0) DrugsCeiling, "
                                "isnull(OthersCeiling,0) OthersCeiling from Medicare..tbMedTypeSchedule "
                                "where TypeCode = " + db::Quote(code));
    // Rows are gathered here first and reach the members only once all three classes are found, so
    // a partial schedule never shows.
    clsBenefitSchedule read[3];
    bool found[3] = {false, false, false};
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string caseClass = rt::UCase(rt::Trim(rs.Fields("CaseClass").Text()));
        // " i " is trimmed and upper-cased to "I" and gives index 1. Any other class gives 3,
        // which is outside the arrays and is skipped. If a class has several rows, the last one
        // read counts.
        const std::size_t i = caseClass == "O" ? 0 : caseClass == "I" ? 1 : caseClass == "C" ? 2 : 3;
        if (i > 2) continue;
        read[i] = {rs.Fields("RoomRate").ToDouble(), rs.Fields("DrugsCeiling").ToDouble(),
                   rs.Fields("OthersCeiling").ToDouble()};
        found[i] = true;
    }
    // A schedule that lacks a case class is no schedule: its missing ceilings would read 0.
    if (!found[0] || !found[1] || !found[2]) return false;
    ordinary_ = read[0];
    intensive_ = read[1];
    catastrophic_ = read[2];
    // The rates do not decide the result: a type without any still answers True, with an empty
    // rate list.
    auto rates = connection().Open("Select CaseNumber, isnull(Rate,0) Rate from Medicare..tbMedTypeORRate "
                                   "where TypeCode = " + db::Quote(code) + " and CaseNumber between 1 and 4 "
                                   "order by CaseNumber");
    for (; !rates.IsEOF(); rates.MoveNext())
        orRates_.items_.push_back({static_cast<int>(rates.Fields("CaseNumber").ToLong()), rates.Fields("Rate").ToDouble()});
    return true;
}

} // namespace suite
