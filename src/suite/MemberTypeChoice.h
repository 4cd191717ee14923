#pragma once
// A window's member-type list as the payment and follow-up windows use it: the suite's member types by
// name, in the component's order. The code of an entry, as the server procedures and reports take it, is
// its position counted from 1; a caller that hands such a window its choice counts from 0.
#include <string>

#include "platform/ui/Ui.h"

namespace suite {

class MedicareType;

// The list holds the member types' names, in order, and nothing else (no entry when the component is
// not there or not connected). No entry is chosen.
void FillMemberTypeList(ui::ComboBox& list, const MedicareType* types);

// The code of the chosen entry: its position from 1, as text without blanks; "" when none is chosen.
std::string MemberTypeCode(const ui::ComboBox& list);

// The entry that a position counted from 0 names ("0" the first); -1 when the text is not a whole
// number of the list's range, so a stale or foreign value chooses nothing rather than a wrong type.
int MemberTypeListIndex(const ui::ComboBox& list, const std::string& positionFromZero);

} // namespace suite
