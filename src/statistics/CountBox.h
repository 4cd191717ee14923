#pragma once
// The count boxes of the statistics windows. A box the clerk types in takes digits, Backspace and Enter
// only; its count is read only when it is a whole number the reports can hold (0 to 32767), otherwise the
// clerk is told which box to correct. A box the server fills reads an empty text (a null count) as 0.
// Sums and differences of counts are worked out in a wider type, so accepted counts never overflow.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Ui.h"

namespace statistics {

// The largest count a typed box takes.
inline constexpr std::int64_t kMaxCount = 32767;

// Drops every typed character but digits, Backspace and Enter.
void TakeDigitsOnly(ui::TextBox& box);

// The count typed in `box`; nothing, after telling the clerk (naming the box by `caption`), when the box is
// empty or holds more than kMaxCount.
std::optional<std::int64_t> TypedCount(ui::TextBox& box, const std::string& caption);

// The count the server filled into `box`: its leading number, an empty text as 0.
std::int64_t FilledCount(const ui::TextBox& box);

} // namespace statistics
