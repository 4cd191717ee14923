#pragma once
// What the clerk can change in a window, as one text (each field by its name): the same text at two moments
// means nothing changed between them. The entry windows compare it with the text their last print wrote,
// to ask the closing question only when something changed since.
#include <string>

#include "platform/ui/Ui.h"

namespace entry::common {

std::string FormState(const ui::Form& form);

} // namespace entry::common
