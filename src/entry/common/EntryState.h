#pragma once
// What the clerk can change in an entry window, as one text (each field by its full name): the same text
// after a write means nothing changed since that write, so closing loses nothing.
#include <string>

#include "platform/ui/Ui.h"

namespace entry::common {

std::string EntryState(const ui::Form& form);

// The closing question of an entry window holding changes not saved: true when the clerk says Yes (No is
// the default, so Enter or a hurried click keeps the window and what was typed in it).
bool ConfirmClose();

} // namespace entry::common
