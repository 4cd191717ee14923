#include "compute/older/OlderSchedule.h"

#include "app/Components.h"
#include "app/Queries.h"
#include "app/QueriesRecords.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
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

namespace {

// The member type's schedule of the case letter without the O.R.: drugs and others (room and board where
// the case class prices it), with the case number that picks the O.R. rate. None when the member type has
// no schedule or, for "D", there is no super catastrophic row (told once per key).
std::optional<common::CaseTypeCeilings> OlderScheduleOfCase(const std::string& caseLetter, const std::string& type,
                                                            int& caseNumber, std::string& told, bool tell) {
    suite::MedicareType& types = app::MedicareTypeList();
    // The super catastrophic case too needs the member type's schedule: its O.R. rate.
    if (!types.LoadType(type)) {
        TellOlderScheduleMiss("schedule|" + type,
                              "No benefit ceilings of the older schedule were found for member type " + type +
                                  ". The Medicare amounts were not changed.",
                              told, tell);
        return std::nullopt;
    }
    common::CaseTypeCeilings ceilings;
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
    return ceilings;
}

std::string OlderMemberTypeText(int memberType) {
    return std::to_string(memberType > 0 ? memberType : 1);
}

} // namespace

std::optional<common::CaseTypeCeilings> OlderCeilings(const std::string& caseLetter, int memberType,
                                                      std::string& told, bool tell, bool orBilled) {
    const std::string type = OlderMemberTypeText(memberType);
    int caseNumber = 1;
    std::optional<common::CaseTypeCeilings> ceilings = OlderScheduleOfCase(caseLetter, type, caseNumber, told, tell);
    if (!ceilings) return std::nullopt;
    const suite::ORRateList& rates = app::MedicareTypeList().ORRates();
    ceilings->hasORRates = rates.Contains(caseNumber);
    if (ceilings->hasORRates) {
        ceilings->orRate = OlderRateMoney(rates.Item(caseNumber).Rate);
    } else {
        TellOlderScheduleMiss("flat O.R.|" + type,
                              "The older schedule of member type " + type +
                                  " has no flat O.R. rates. The O.R. Medicare amount was not changed.",
                              told, tell && orBilled);
    }
    return ceilings;
}

std::optional<common::CaseTypeCeilings> OlderOutPatientCeilings(const std::string& caseLetter, int memberType,
                                                                std::string& told, bool tell, bool orBilled) {
    const std::string type = OlderMemberTypeText(memberType);
    int caseNumber = 1;
    std::optional<common::CaseTypeCeilings> ceilings = OlderScheduleOfCase(caseLetter, type, caseNumber, told, tell);
    if (!ceilings) return std::nullopt;
    // A visit has no room and board; its O.R. is the flat rate of the case, whatever the RUV.
    ceilings->roomRate = rt::Money();
    ceilings->hasORRates = false;
    const suite::ORRateList& rates = app::MedicareTypeList().ORRates();
    if (rates.Contains(caseNumber)) {
        ceilings->orRate = OlderRateMoney(rates.Item(caseNumber).Rate);
    } else {
        // The flat rates stop short of the case (or there are none): the insurer pays nothing for the O.R.
        ceilings->orRate = rt::Money();
        TellOlderScheduleMiss("visit flat O.R.|" + type + "|" + std::to_string(caseNumber),
                              "The older schedule of member type " + type + " has no O.R. rate of the " +
                                  common::CaseName(caseLetter) + ". The O.R. Medicare amount is 0.00.",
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

common::PickedRvs PickOlderRvs(const std::string& idNum) {
    // From this day of admission the RVS comes from the program's RVS window.
    static const rt::DateTime rvsWindowFrom = rt::DateTime::FromParts(2009, 4, 1);
    const auto admitted = rt::DateTime::ParseText(app::GetAdmissionDate(rt::Trim(idNum)));
    if (admitted && *admitted >= rvsWindowFrom) return common::PickFromRvsWindow();
    return common::PickFromSuiteRvsList();
}

} // namespace compute::older
