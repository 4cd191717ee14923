/*
 * Filters keystrokes for amount boxes and turns their text into money. The key filters refuse a
 * key by setting its code to 0, and judge the text as it stands before the key lands.
 * ReadBoxAmount reports text it can't read, while BoxAmount and Shown fall back to zero.
 */
#include "accounts/MoneyEntry.h"

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/QueriesPayment.h"
#include "claims/PaymentAllocation.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace accounts {

bool PressedDecimal(const std::string& text) {
    return text.find('.') != std::string::npos;
}

int PosAfterDecimal(const std::string& text) {
    const std::string t = rt::Trim(text);
    const auto dot = t.find('.');
    if (dot == std::string::npos) return -1;
    // "12.5" has 4 characters with the point at index 2, so 4 - 2 - 1 = 1; "12." gives 0.
    return static_cast<int>(t.size() - dot - 1);
}

bool BeforeDecimal(int caret, const std::string& text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos) return false;
    // In "12.50" the point is at index 2: caret 2 still counts as before it, caret 3 does not.
    return caret < static_cast<int>(dot) + 1;
}

void StrictAmountKey(const ui::TextBox& box, int& KeyAscii) {
    const std::string& text = box.Text();
    if (box.MaxLength() > 0 && static_cast<int>(rt::Trim(text).size()) >= box.MaxLength() && KeyAscii != 8) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == 8 || KeyAscii == 13) return;
    if (KeyAscii == '.') {
        if (PressedDecimal(text)) KeyAscii = 0;
        return;
    }
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        // With "12.50" a digit at caret 5 is refused, but one at caret 1 lengthens the whole part
        // and passes. A selection also lets it pass, since typing replaces the selected text.
        if (PressedDecimal(text) && !BeforeDecimal(box.SelStart(), text) && PosAfterDecimal(text) >= 2 &&
            box.SelLength() == 0)
            KeyAscii = 0;
        return;
    }
    KeyAscii = 0;
}

void AmountKey(const ui::TextBox& box, int& KeyAscii) {
    if (KeyAscii == 8 || KeyAscii == 13 || KeyAscii == 127 || KeyAscii == ',') return;
    if (KeyAscii >= '0' && KeyAscii <= '9') return;
    if (KeyAscii == '.' && !PressedDecimal(box.Text())) return;
    KeyAscii = 0;
}

rt::Money BoxAmount(const std::string& text) {
    return rt::Money::FromDouble(rt::AmountOrZero(text));
}

rt::Money Shown(const std::string& text) {
    return rt::Money::FromDouble(rt::AmountOrZero(rt::Trim(text)));
}

std::optional<rt::Money> ReadBoxAmount(ui::TextBox& box, const std::string& caption) {
    const auto v = rt::ReadAmount(box.Text());
    if (!v) {
        ui::MsgBox("\"" + rt::Trim(box.Text()) + "\" in " + caption + " is not an amount. Please type the amount again.",
                   ui::vbOKOnly | ui::vbExclamation, "MESSAGE");
        box.SetFocus();
        return std::nullopt;
    }
    return rt::Money::FromDouble(*v);
}

rt::Money PaymentTaxOfParts(const std::string& idNum, rt::Money parts) {
    const bool withholds = !app::profile::WithholdsNoPaymentTax();
    if (!withholds) return {};
    // The doctors' fees must join the sum before the tax is worked out, because the tax is taken
    // on the combined amount.
    if (app::HasPackage(idNum)) parts += app::GetDoctorsPaymentTotal(idNum);
    return claims::PaymentTax(parts, withholds);
}

} // namespace accounts
