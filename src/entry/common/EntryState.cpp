/*
 * Walks the form's controls in the order Controls() gives and appends one name=value line for each
 * handled kind, the value being whatever the user can alter there. The result is only meant for
 * comparing with an earlier result for the same form, so control order and value formats must stay
 * fixed between the two calls.
 */
#include "entry/common/EntryState.h"

#include "platform/runtime/Format.h"

namespace entry::common {

std::string EntryState(const ui::Form& form) {
    std::string state;
    auto add = [&state](const ui::Control& c, const std::string& value) {
        state += c.FullName();
        state += '=';
        state += value;
        state += '\n';
    };
    for (const ui::Control* c : form.Controls()) {
        // The casts below are unchecked, so each case must name the class its kind stands for.
        switch (c->Kind()) {
        case ui::ControlKind::TextBox:
            add(*c, static_cast<const ui::TextBox*>(c)->Text());
            break;
        case ui::ControlKind::CheckBox:
            add(*c, std::to_string(static_cast<const ui::CheckBox*>(c)->Value()));
            break;
        case ui::ControlKind::OptionButton:
            add(*c, static_cast<const ui::OptionButton*>(c)->Value() ? "1" : "0");
            break;
        case ui::ControlKind::ComboBox: {
            const auto* box = static_cast<const ui::ComboBox*>(c);
            // Index and text both count: choosing "GSIS" at position 1 gives "1:GSIS".
            add(*c, std::to_string(box->ListIndex()) + ":" + box->Text());
            break;
        }
        case ui::ControlKind::DatePicker:
            add(*c, rt::GeneralDate(static_cast<const ui::DatePicker*>(c)->Value()));
            break;
        case ui::ControlKind::EditGrid: {
            const auto* grid = static_cast<const ui::EditGrid*>(c);
            std::string cells;
            for (int r = 0; r < grid->Rows(); ++r)
                for (int col = 0; col < grid->Cols(); ++col)
                    cells += grid->TextMatrix(r, col) + '\t';
            add(*c, cells);
            break;
        }
        case ui::ControlKind::ListBox: {
            const auto* list = static_cast<const ui::ListBox*>(c);
            std::string entries;
            // A "+" marks a selected entry, so selecting alone changes the text: A selected and B
            // not gives "A+", tab, "B", tab.
            for (int i = 0; i < list->ListCount(); ++i)
                entries += list->List(i) + (list->Selected(i) ? "+" : "") + '\t';
            add(*c, entries);
            break;
        }
        // Other kinds add no line, so changes in them do not count.
        default:
            break;
        }
    }
    return state;
}

bool ConfirmClose() {
    return ui::MsgBox("Are you sure to close this form?", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                      "Medicare") == ui::vbYes;
}

} // namespace entry::common
