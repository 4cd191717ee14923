#pragma once
// The stored totals of one claim that the claims rule adds up (claims/ClaimMoney.h), read by the engine's
// routines that need them; zeros for a claim with nothing stored.
#include <string>

#include "claims/ClaimMoney.h"

namespace db {

class Engine;

claims::ClaimMoney ReadClaimMoney(Engine& e, const std::string& idNum);

} // namespace db
