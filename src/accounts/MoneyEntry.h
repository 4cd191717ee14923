#pragma once
// The amount boxes of the payment windows: what a key may add to a box, and how a box is read. Every box
// is read with the one amount rule of the program (thousands separators allowed); a text that is not an
// amount is refused by name, never read by its leading digits.
#include <optional>
#include <string>

#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace accounts {

// Whether the text holds a decimal point.
bool PressedDecimal(const std::string& text);
// The number of characters after the first point of the trimmed text; -1 without one.
int PosAfterDecimal(const std::string& text);
// Whether the caret (characters before it) stands before the first point; false without one.
bool BeforeDecimal(int caret, const std::string& text);

// The strict rule of a payment box: digits, Backspace and one point; at most two decimals; nothing once
// the box is full. A refused key becomes 0.
void StrictAmountKey(const ui::TextBox& box, int& KeyAscii);
// The allocation and tax boxes: digits, Backspace, Delete (127), "," and one point.
void AmountKey(const ui::TextBox& box, int& KeyAscii);

// The box's amount: 0 for an empty box and for a text that is not an amount (running totals).
rt::Money BoxAmount(const std::string& text);
// What a window shows of an amount in a label, read back as it reads its own labels: 0 for an empty label.
rt::Money Shown(const std::string& text);
// The box's amount, or nothing after telling the clerk that the text in the box named `caption` is not an
// amount (the focus goes to the box).
std::optional<rt::Money> ReadBoxAmount(ui::TextBox& box, const std::string& caption);

// The withholding tax of a payment whose parts (room and board, drugs, others and the O.R. share) come to
// `parts`, on claim `idNum`, as every payment window works it out: the one payment-tax rule on the parts,
// with the doctors' fees paid on a claim under a package; none where the hospital withholds none.
rt::Money PaymentTaxOfParts(const std::string& idNum, rt::Money parts);

} // namespace accounts
