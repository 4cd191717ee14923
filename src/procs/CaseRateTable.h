#pragma once
// The case-rate table as the computation prices a claim from it, read alike by the computation's
// procedures and by the eClaims file: which table an admission falls under, and a case rate's row in it.
#include <optional>
#include <string>

#include "claims/CaseRates.h"
#include "platform/db/Engine.h"

namespace db::procsupport {

// The table an admission is priced on: the current schedule, or the one archived on 14 February 2024 for an
// admission before that day.
std::string CaseRateTable(Engine& e, const std::string& idNum);
// The same table from what fn_isPxACRIncCirc20240001 answered for the admission (read with the admission's
// other values by a statement of many claims).
std::string CaseRateTableOf(const rt::Value& onCurrentTable);

// The active all-case-rate row of a code in `table`; without a code ("" or "1": none), the row of the
// package ID in any state, as the window reads a case rate by package ID. None without a row.
std::optional<claims::CaseRateSchedule> FindCaseRate(Engine& e, const std::string& table, const std::string& code,
                                                     const std::string& packageId);

} // namespace db::procsupport
