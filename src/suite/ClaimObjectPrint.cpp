// The claim object's records that the claim forms print and that answer without an opened claim.
#include "suite/ClaimObject.h"
#include "suite/ClaimObjectRows.h"

namespace suite {

void ClaimObject::loadSignatory() {
    // The active signatory of the lowest code; none active leaves both texts empty.
    auto rs = connection().Open("Select top 1 Name, OfficialCapacity from Medicare..tbMedSignatory "
                                "where isnull(Status,0) = 1 order by Code");
    Signatory = ClaimSignatory();
    if (rs.IsEOF()) return;
    Signatory.SignatoryName = rows::Text(rs.Fields("Name"));
    Signatory.OfficialCapacity = rows::Text(rs.Fields("OfficialCapacity"));
}

} // namespace suite
