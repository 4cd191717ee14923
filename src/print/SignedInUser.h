#pragma once
// The signed-in user whose name and code the reports print and whose work tables they fill.
#include <stdexcept>

#include "app/Shared.h"
#include "suite/CurrentUser.h"

namespace print {

// The signed-in user; throws when no one is signed in.
inline suite::CurrentUser& User() {
    auto& user = app::Shared().CurrentUser;
    if (!user) throw std::runtime_error("No user is signed in.");
    return *user;
}

} // namespace print
