#include "app/AdditionalClass.h"

#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace app {

bool AdditionalClass::PurgeData(const std::string& idNum) {
    auto rs = Connection().Execute("Medicare.dbo.Medic_PurgeMarkedPermanently " + db::Quote(idNum) + ", " +
                                   db::Quote(EmployeeCode()));
    return !rs.IsEOF() && rs.Fields("Purged").ToLong() == 1;
}

AdditionalClass& AdditionalObject() {
    return RunObject<AdditionalClass>();
}

} // namespace app
