#pragma once
// Code 128 barcodes of the report engine: the bars of a text, drawn by libzint, and the reading back of a
// text written for a Code 128 barcode font (start, data, check and stop characters) to the data it holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/PageModel.h"

namespace report {

// The bars of the Code 128 symbol of `data`, as rectangles filling `box` with the symbol's quiet zones
// (ten modules of white on either side) inside it. Empty data has no symbol and gives no bars. Data that Code
// 128 cannot carry throws report::Error with libzint's message.
std::vector<Rect> Code128Bars(const std::string& data, const Rect& box);

// The data of a text made for a Code 128 barcode font of code set B (UTF-8 of the Windows-1252
// characters the font draws): the set B start character (U+0161), the data, the check character and the
// stop character (U+0153). Nothing when the text is not such a text or its check character is wrong.
std::optional<std::string> DataFromCode128FontText(std::string_view text);

} // namespace report
