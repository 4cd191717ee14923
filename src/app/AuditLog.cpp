/*
 * Writes one audit row through the shared connection, so an entry logged inside a caller's open
 * transaction is committed or undone with it.
 */
#include "app/AuditLog.h"

#include "app/Shared.h"
#include "platform/db/Quote.h"

namespace app {

void InsertLog(const std::string& userId, const std::string& remarks, const std::string& idNum) {
    Connection().Execute("Insert into Medicare..tbMedLogs(userid, remarks,loginperiod, idnum) values(" +
                         db::Quote(userId) + ", " + db::Quote(remarks) + ", getDate(), " + db::Quote(idNum) +
                         ")");
}

} // namespace app
