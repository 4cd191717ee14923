#pragma once
// The stored totals of one claim that the claims rule adds up (claims/ClaimMoney.h), read by the engine's
// routines that need them with the same query the claim's scalar functions run (procs/ClaimMoney.cpp); zeros
// for a claim with nothing stored, and for no claim number.
#include <string>

#include "claims/ClaimMoney.h"

namespace db {

class Engine;

claims::ClaimMoney ReadClaimMoney(Engine& e, const std::string& idNum);

// fn_ClaimAmount's figure for the claim numbered `idNum` (an SQL expression over the statement's own rows,
// such as "C.IDNum"), as a subquery the statement plans with its rows: the same read and formula, without a
// call of the function per row, which the server runs as a statement of its own each time.
std::string ClaimAmountSql(const std::string& idNum);
// The hospital share the rule counts in that figure (of one category, "RoomBoard", "Drug", "Others" or "OR",
// where one is named), as a subquery over the number `idNum` the same way: what a report of the hospital's
// claim or of its shares by category prints.
std::string ClaimHospitalShareSql(const std::string& idNum, const char* category = nullptr);

} // namespace db
