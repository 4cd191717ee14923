/*
 * Loads the benefit rates for a case type and member category and keeps them in the object for
 * later reading. LoadNewRates drives the rest: it settles the category, reads the room, drugs and
 * others amounts, counts the operating-room rows and fetches four bracket rates. It has to run
 * before ORRates gives that claim's figures. Each query first stores its text in lastStatement_,
 * so after a load that member holds the query of the last bracket.
 */
#include "rates/clsNewRates.h"

#include <memory>
#include <stdexcept>

#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace rates {

namespace {

// A money column read as a number; the statements already turn null into 0.
double amount(const rt::Value& v) {
    return v.IsNull() ? 0.0 : v.ToDouble();
}

} // namespace

// The applied date plays no part here. A category with rows for other dates only still counts as
// having rates.
bool clsNewRates::HasRates(const std::string& caseType, const std::string& memberCategory) {
    lastStatement_ = std::string("Select * From Medicare..tbMedNewRates ") +
                     "Where Type = " + db::Quote(memberCategory) + " And Category = " + db::Quote(caseType);
    return !app::Connection().Open(lastStatement_).IsEOF();
}

void clsNewRates::CountORRates(const std::string& memberCategory) {
    lastStatement_ =
        std::string("Select IsNull(FromRUV,0) FromRUV, IsNull(ToRUV, 0) ToRUV, IsNull(RUVRate,0) RUVRate ") +
        "From Medicare..tbMedNewORRates Where Type = " + db::Quote(memberCategory);
    auto rs = app::Connection().Open(lastStatement_);
    // Counted afresh at every load: a category without operating-room rows has none, whatever an earlier
    // claim's category had.
    orCount_ = rs.IsEOF() ? std::int16_t{0} : rt::CInt(static_cast<double>(rs.RecordCount()));
}

double clsNewRates::GetORRateForRange(const std::string& from, const std::string& to,
                                      const std::string& appliedDate) {
    // The operating-room brackets are those of category "1" whatever the member's category.
    lastStatement_ = std::string("Select IsNull(RUVRate,0) RUVRate From Medicare..tbMedNewORRates ") +
                     "Where FromRUV = " + db::Quote(from) + " and ToRUV = " + db::Quote(to) + " " +
                     "And Type = '1' and AppliedDate = " + db::Quote(appliedDate);
    // Both bounds must equal a stored row's bounds: a value inside a bracket, such as 15 for 0 to
    // 30, finds nothing and gives 0.
    auto rs = app::Connection().Open(lastStatement_);
    return rs.IsEOF() ? 0.0 : amount(rs.Fields("RUVRate"));
}

bool clsNewRates::LoadNewRates(const std::string& caseType, std::string& memberCategory,
                               const std::string& appliedDate) {
    // This changes the caller's variable too, so the caller sees which category was really used.
    // The queries below depend on the switch being made first.
    if (!HasRates(caseType, memberCategory)) memberCategory = "1";
    appliedDate_ = rt::Trim(appliedDate);

    lastStatement_ = std::string("Select Isnull(RoomAndBoard,0) RoomAndBoard, Isnull(Drugs,0) Drugs, ") +
                     "Isnull(Others,0) Others From Medicare..tbMedNewRates " +
                     "Where Type = " + db::Quote(memberCategory) + " And Category = " + db::Quote(caseType) +
                     " " + "And AppliedDate  = " + db::Quote(rt::Trim(appliedDate));
    auto rs = app::Connection().Open(lastStatement_);
    bool found = !rs.IsEOF();
    if (found) {
        roomAndBoard_ = amount(rs.Fields("RoomAndBoard"));
        drugs_ = amount(rs.Fields("Drugs"));
        others_ = amount(rs.Fields("Others"));
    }

    CountORRates(memberCategory);
    static const char* const brackets[4][2] = {{"0", "30"}, {"31", "80"}, {"81", "200"}, {"201", "500"}};
    // Brackets fill slots 1 to 4, so 81 to 200 lands in slot 3; slot 0 is not written here. This
    // runs even when no main rate row was found, and the result returned speaks for that row
    // alone.
    for (int i = 0; i < 4; ++i)
        orRates_[i + 1] = GetORRateForRange(brackets[i][0], brackets[i][1], appliedDate);
    return found;
}

double clsNewRates::ORRates(int index) const {
    // Checked by hand because operator[] on a standard container does not check its index.
    if (index < 0 || index >= static_cast<int>(orRates_.size()))
        throw std::out_of_range("Subscript out of range");
    return orRates_[index];
}

clsNewRates& NewRatesObject() {
    return app::RunObject<clsNewRates>();
}

} // namespace rates
