/*
 * Fills a combo box with the member types and converts its choice: codes count from 1, list
 * indexes from 0, so index 0 gives "1".
 */
#include "suite/MemberTypeChoice.h"

#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace suite {

void FillMemberTypeList(ui::ComboBox& list, const MedicareType* types) {
    list.Clear();
    if (!types) return;
    const MemberTypeList& names = types->MemberTypes();
    for (int k = 1; k <= names.Count(); ++k)
        list.AddItem(names.Item(k).TypeName);
}

std::string MemberTypeCode(const ui::ComboBox& list) {
    const int i = list.ListIndex();
    return i < 0 ? std::string() : std::to_string(i + 1);
}

int MemberTypeListIndex(const ui::ComboBox& list, const std::string& positionFromZero) {
    const std::string text = rt::Trim(positionFromZero);
    // Digits only, so signs and decimals are refused; at most four of them, so stoi cannot
    // overflow.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    const int i = std::stoi(text);
    return i < list.ListCount() ? i : -1;
}

} // namespace suite
