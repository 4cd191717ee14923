/*
 * Builds the control arrays that the entry windows' control groups hold, each from a list pairing
 * a container with an index. The order of a list is deliberate and is not the order of the
 * indexes, so sorting one would change the layout order the windows rely on. A flag or pointer
 * chooses between two lists that differ by one control. The page frames are instead made by count,
 * one to a tab page.
 */
#include "entry/common/EntryControls.h"

namespace entry::common {

// The lists stand one to a line, so that each reads as the row of indexes it is.
// clang-format off
ui::ControlArray<ui::TextBox> PatientBoxes(ui::Form& form, ui::Container& f, bool pin) {
    // Box 10, which EntryFieldsValid reads as the patient's PIN, exists in this list and not in
    // the other.
    if (pin)
        return {form, "txtPatInfo",
                {{&f, 0}, {&f, 1}, {&f, 2}, {&f, 8}, {&f, 9}, {&f, 10}, {&f, 3}, {&f, 4}, {&f, 5}, {&f, 6}, {&f, 7}}};
    return {form, "txtPatInfo", {{&f, 0}, {&f, 1}, {&f, 2}, {&f, 8}, {&f, 9}, {&f, 3}, {&f, 4}, {&f, 5}, {&f, 6}, {&f, 7}}};
}

ui::ControlArray<ui::Label> PatientLabels(ui::Form& form, ui::Container& f, ui::Container& days, bool pin) {
    if (pin)
        return {form, "lblPatInfo",
                {{&f, 0}, {&f, 1}, {&f, 2}, {&f, 10}, {&f, 11}, {&f, 18}, {&f, 3}, {&f, 4}, {&f, 5}, {&f, 8}, {&f, 9}, {&days, 14}}};
    return {form, "lblPatInfo",
            {{&f, 0}, {&f, 1}, {&f, 2}, {&f, 10}, {&f, 11}, {&f, 3}, {&f, 4}, {&f, 5}, {&f, 8}, {&f, 9}, {&days, 14}}};
}

ui::ControlArray<ui::TextBox> MemberBoxes(ui::Form& form, ui::Container& m, ui::Container& e, ui::Container* remarks) {
    // A null `remarks` leaves out box 9; otherwise that box is created last, in its own container.
    if (remarks)
        return {form, "txtMember",
                {{&m, 0}, {&m, 7}, {&m, 8}, {&m, 1}, {&m, 2}, {&m, 3}, {&m, 4}, {&e, 5}, {&e, 6}, {remarks, 9}}};
    return {form, "txtMember", {{&m, 0}, {&m, 7}, {&m, 8}, {&m, 1}, {&m, 2}, {&m, 3}, {&m, 4}, {&e, 5}, {&e, 6}}};
}

ui::ControlArray<ui::Label> MemberLabels(ui::Form& form, ui::Container& m, ui::Container& e, ui::Container& footer,
                                         bool birthDate) {
    // Label 20 comes between 3 and 5. Neither list has a label 4, though MemberBoxes has a box 4.
    if (birthDate)
        return {form, "lblMember",
                {{&m, 0}, {&m, 7}, {&m, 8}, {&m, 1}, {&m, 2}, {&m, 3}, {&m, 20}, {&e, 5}, {&e, 6}, {&footer, 11}}};
    return {form, "lblMember", {{&m, 0}, {&m, 7}, {&m, 8}, {&m, 1}, {&m, 2}, {&m, 3}, {&e, 5}, {&e, 6}, {&footer, 11}}};
}
// clang-format on

ui::ControlArray<ui::Frame> PageFrames(ui::Form& form, ui::TabControl& tabs) {
    // Frame i is placed in tab page i, so the tab control must be built first, as FourPages does
    // by declaring stMed before frmMain.
    return {form, "frmMain", 4, [&tabs](int page) -> ui::Container& { return tabs.Pages(page); }};
}

} // namespace entry::common
