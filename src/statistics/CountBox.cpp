/*
 * Filters the keys typed into count boxes and turns box texts into numbers. The key filter sees
 * only keystrokes, so the reading of a typed count checks every character again before it
 * converts.
 */
#include "statistics/CountBox.h"

#include <cmath>

#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace statistics {

void TakeDigitsOnly(ui::TextBox& box) {
    box.KeyPress = [](int& KeyAscii) {
        if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ui::vbKeyBack || KeyAscii == ui::vbKeyReturn) return;
        KeyAscii = 0;
    };
}

std::optional<std::int64_t> TypedCount(ui::TextBox& box, const std::string& caption) {
    const std::string text = rt::Trim(box.Text());
    bool digits = !text.empty();
    for (char c : text)
        if (c < '0' || c > '9') digits = false;
    // More digits than any count has: refused without reading them as a number.
    if (digits && text.size() <= 6) {
        // At most six digits get here: "000150" gives 150, while "040000" gives 40000 and falls
        // through to the message.
        const auto n = static_cast<std::int64_t>(rt::Val(text));
        if (n <= kMaxCount) return n;
    }
    const std::string why = text.empty() ? " is empty." : digits ? " is above 32767." : " is not a whole number.";
    ui::MsgBox("Please check the count in \"" + caption + "\": it" + why, ui::vbOKOnly | ui::vbExclamation,
               "PLEASE CHECK");
    box.SetFocus();
    return std::nullopt;
}

std::int64_t FilledCount(const ui::TextBox& box) {
    // Rounds to the nearest whole number, halves away from zero: "2.5" gives 3.
    return static_cast<std::int64_t>(std::llround(rt::Val(rt::Trim(box.Text()))));
}

} // namespace statistics
