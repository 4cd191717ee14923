#include "compute/older/OlderSchedule.h"

#include "app/Components.h"
#include "app/Queries.h"
#include "app/QueriesRecords.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"
#include "platform/ui/Ui.h"

namespace compute::older {

namespace {

// A miss told once per key: the key of the last notice is kept in `told`.
void TellOlderScheduleMiss(const std::string& key, const std::string& notice, std::string& told, bool tell) {
    if (!tell || key == told) return;
    told = key;
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox(notice, ui::vbExclamation, "Message");
}

rt::Money OlderRateMoney(double amount) {
    return rt::CCur(rt::Format(amount, "#########0.00"));
}

} // namespace

std::optional<SuperCatastrophicRates> ReadCaseTypeD() {
    auto rs = app::Connection().Open("Select isnull(RoomAndBoard,0) RoomAndBoard, isnull(Drugs,0) Drugs, "
                                     "isnull(Others,0) Others from Medicare..tbMedRates where Category = 'D' "
                                     "and Type = '1'");
    if (rs.IsEOF()) return std::nullopt;
    return SuperCatastrophicRates{OlderRateMoney(rs.Fields("RoomAndBoard").ToDouble()),
                                  OlderRateMoney(rs.Fields("Drugs").ToDouble()),
                                  OlderRateMoney(rs.Fields("Others").ToDouble())};
}

std::optional<common::CaseTypeCeilings> OlderCeilings(const std::string& caseLetter, int memberType,
                                                      std::string& told, bool tell, bool orBilled) {
    const std::string type = std::to_string(memberType > 0 ? memberType : 1);
    suite::MedicareType& types = app::MedicareTypeList();
    // The super catastrophic case too needs the member type's schedule: its O.R. rate without an RUV.
    if (!types.LoadType(type)) {
        TellOlderScheduleMiss("schedule|" + type,
                              "No benefit ceilings of the older schedule were found for member type " + type +
                                  ". The Medicare amounts were not changed.",
                              told, tell);
        return std::nullopt;
    }
    common::CaseTypeCeilings ceilings;
    int caseNumber = 1;
    if (caseLetter == "D") {
        caseNumber = 4;
        const std::optional<SuperCatastrophicRates> d = ReadCaseTypeD();
        if (!d) {
            TellOlderScheduleMiss("D", "No Super Catastrophic (case type D) rates were found. The Medicare "
                                       "amounts were not changed.",
                                  told, tell);
            return std::nullopt;
        }
        ceilings.roomRate = d->roomRate;
        ceilings.drugs = d->drugs;
        ceilings.others = d->others;
    } else {
        caseNumber = caseLetter == "I" ? 2 : caseLetter == "C" ? 3 : 1;
        const suite::clsBenefitSchedule& s =
            caseNumber == 2 ? types.Intensive() : caseNumber == 3 ? types.Catastrophic() : types.Ordinary();
        ceilings.roomRate = OlderRateMoney(s.RoomRate);
        ceilings.drugs = OlderRateMoney(s.DrugsCeiling);
        ceilings.others = OlderRateMoney(s.OthersCeiling);
    }
    ceilings.hasORRates = types.ORRates().Contains(caseNumber);
    if (ceilings.hasORRates) {
        ceilings.orRate = OlderRateMoney(types.ORRates().Item(caseNumber).Rate);
    } else {
        TellOlderScheduleMiss("flat O.R.|" + type,
                              "The older schedule of member type " + type +
                                  " has no flat O.R. rates. The O.R. Medicare amount was not changed.",
                              told, tell && orBilled);
    }
    return ceilings;
}

rt::Money OlderORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told) {
    const std::string rate = app::GetORRUVRate(rt::Trim(ruv), std::to_string(caseNumber));
    if (!rt::Trim(rate).empty()) return rt::CCur(rt::Format(rate, "#########0.00"));
    // No bracket holds the RUV: the insurer pays nothing for the O.R.
    const std::string key = rt::Trim(ruv) + "|" + std::to_string(caseNumber);
    TellOlderScheduleMiss(key, "No O.R. ceiling covers RUV " + rt::Trim(ruv) + ". The O.R. Medicare amount is 0.00.",
                          told, true);
    return {};
}

} // namespace compute::older
