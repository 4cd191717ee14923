#pragma once
// Text widths for wrapping without a font engine: Helvetica's advance widths (a close match for Arial and
// the sans fonts the pages are drawn with), a little wider in bold; Courier is fixed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/PageModel.h"

namespace report {

double TextWidth(std::string_view utf8, const Font& font);
// Breaks a text into lines no wider than width (at blanks; a word longer than the line is cut), keeping
// the line breaks the text holds.
std::vector<std::string> WrapText(std::string_view utf8, const Font& font, double width);

} // namespace report
