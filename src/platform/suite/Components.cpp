#include "platform/suite/Components.h"

#include <stdexcept>

#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace suite {

// --- Patient component -------------------------------------------------------------------------------

void PatientComponent::OpenConnection(const std::string& connectionString) {
    conn_ = ConnectionFor(connectionString);
}

void PatientComponent::CloseConnection() {
    // The connection may be the signed-in user's own: let go of it rather than close it under the others.
    conn_.reset();
}

// --- Member types ------------------------------------------------------------------------------------

const MemberType& MemberTypeList::Item(int k) const {
    if (k < 1 || k > Count())
        throw std::out_of_range("Member type " + std::to_string(k) + " is not in the list (1 to " +
                                std::to_string(Count()) + ").");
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
        conn_.reset();
        list_.items_.clear();
        throw;
    }
    return true;
}

void MedicareType::LoadType(const std::string& typeCode) {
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
    if (!listed) return;
    // The office the type's letter goes to.
    auto rs = connection().Open("Select isnull(LetterAddress1,'') LetterAddress1, isnull(LetterAddress2,'') "
                                "LetterAddress2 from Medicare..tbMedType where Code = " +
                                db::Quote(code));
    if (rs.IsEOF()) return;
    letterAddress1_ = rt::Trim(rs.Fields("LetterAddress1").Text());
    letterAddress2_ = rt::Trim(rs.Fields("LetterAddress2").Text());
}

} // namespace suite
