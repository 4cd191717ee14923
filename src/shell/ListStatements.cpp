#include "shell/ListStatements.h"

#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace shell {

namespace {

// A search that begins as a claim number (either form) looks for a number, else for a name.
bool ByNumber(const std::string& search) {
    return claims::BeginsAsClaimNumber(search);
}

} // namespace

// The sources match the start of a name or number with LIKE: the typed text's own %, _ and [ stand for
// themselves.
std::string ComputedListStatement(const std::string& search, int sex, int type, int recent) {
    return std::string(ByNumber(search) ? "Medicare..Medic_PatientComputedListInOutByID "
                                        : "Medicare..Medic_PatientComputedInOutList ") +
           db::Quote(db::LikeEscape(search)) + ", " + db::Quote(rt::PlainNumber(sex)) + ", " +
           db::Quote(rt::PlainNumber(type)) + ", " + db::Quote(rt::PlainNumber(recent));
}

std::string PostedListStatement(const std::string& search, const std::string& memberType, int typeIndex,
                                int patientType, int withPayments) {
    std::string proc = ByNumber(search) ? "Medicare..Medic_PatientPostedListIPByID "
                                        : "Medicare..Medic_PatientPostedIPList ";
    std::string pattern = db::LikeEscape(search);
    std::string type = rt::PlainNumber(patientType);
    std::string payments = rt::PlainNumber(withPayments);
    if (rt::Trim(memberType) != "ALL")
        return proc + db::Quote(pattern) + ", 2, " + db::Quote(rt::PlainNumber(typeIndex)) + "," +
               db::Quote(type) + "," + payments;
    return proc + db::Quote(pattern) + ",1 ,'' ," + db::Quote(type) + "," + payments;
}

} // namespace shell
