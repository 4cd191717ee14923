// The member panel's look-ups and typing rules; the panel's own steps are templates in MemberPanel.h.
#include "entry/common/MemberPanel.h"

#include "platform/runtime/Utf8.h"

namespace entry::common {

// A reference into the claim object, not a copy: a later FindMember through it changes what
// earlier holders see.
suite::ClaimMember& Member() {
    return app::ClaimObject().Member;
}

suite::ZipCodes& Zip() {
    return app::ZipCodes();
}

void UpperKey(int& KeyAscii) {
    // Zero, a key already swallowed, passes through unchanged.
    if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
}

void SelectWhole(ui::TextBox& box) {
    box.SelStart(0);
    box.SelLength(rt::utf8::Length(box.Text()));
}

bool BoxTyped(const std::vector<std::string>& now, const std::vector<std::string>& loaded, std::size_t k) {
    // Before the first fill `loaded` is empty, the sizes differ and nothing counts as typed.
    if (loaded.size() != now.size() || k >= now.size()) return false;
    // "Cruz " over "Cruz" is no change.
    return rt::Trim(now[k]) != rt::Trim(loaded[k]) && !rt::Trim(now[k]).empty();
}

bool TypedSinceLoaded(const std::vector<std::string>& now, const std::vector<std::string>& loaded) {
    for (std::size_t k = 0; k < now.size(); ++k)
        if (BoxTyped(now, loaded, k)) return true;
    return false;
}

} // namespace entry::common
