// The claim object's records that the claim forms print and that answer without an opened claim.
#include "suite/ClaimObject.h"
#include "suite/ClaimObjectRows.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace suite {

void ClaimObject::ChooseSignatory(const std::string& code) {
    chosenSignatory_ = rt::Trim(code);
    loadSignatory();
}

void ClaimObject::loadSignatory() {
    Signatory = ClaimSignatory();
    if (!chosenSignatory_.empty()) {
        auto chosen =
            connection().Open("Select Name, OfficialCapacity from Medicare..tbMedSignatory where Code = " +
                              rt::PlainNumber(rt::Val(chosenSignatory_)) + " and isnull(Status,0) = 1");
        if (!chosen.IsEOF()) {
            Signatory.SignatoryName = rows::Text(chosen.Fields("Name"));
            Signatory.OfficialCapacity = rows::Text(chosen.Fields("OfficialCapacity"));
            return;
        }
        chosenSignatory_.clear(); // deleted or switched off since it was chosen: it signs no more
    }
    // The active signatory of the lowest code; none active leaves both texts empty.
    auto rs = connection().Open("Select top 1 Name, OfficialCapacity from Medicare..tbMedSignatory "
                                "where isnull(Status,0) = 1 order by Code");
    if (rs.IsEOF()) return;
    Signatory.SignatoryName = rows::Text(rs.Fields("Name"));
    Signatory.OfficialCapacity = rows::Text(rs.Fields("OfficialCapacity"));
}

} // namespace suite
