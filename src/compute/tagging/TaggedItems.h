#pragma once
// What the three tagging windows share while charge tagging is still the simple form it has here: the
// admission's bill lines become the signed-in user's tagging lines (every line compensable) the first
// time the user opens tagging for the admission, and the list shows them.
#include <string>

#include "platform/ui/Ui.h"

namespace compute::tagging {

// Copies the admission's hospital bill lines (not the doctors' fees) into Medicare..Medic_DumpCompensable
// for the user, all compensable, unless the user already has tagging lines for it.
void PrepareTaggedItems(const std::string& idNum, const std::string& user);
// The user's tagging lines of the admission: revenue, item, location, amount.
void ListTaggedItems(ui::ListGrid& grid, const std::string& idNum, const std::string& user);

} // namespace compute::tagging
