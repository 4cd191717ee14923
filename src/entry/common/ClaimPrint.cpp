// The entry windows' print kind, window state and unprinted list.
#include "entry/common/ClaimPrint.h"

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry::common {

int PrintKind(bool preprinted, int form, bool maternity) {
    switch (form) {
    case 1:
        if (preprinted) return maternity ? 6 : 4;
        return maternity ? 5 : 3;
    case 2:
        return preprinted ? 9 : 10;
    default:
        return preprinted ? 11 : 12;
    }
}

std::string FormState(const ui::Form& form) {
    std::string state;
    auto add = [&state](const ui::Control& c, const std::string& value) {
        state += c.FullName();
        state += '=';
        state += value;
        state += '\n';
    };
    for (const ui::Control* c : form.Controls()) {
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
        default:
            break;
        }
    }
    return state;
}

bool IsForm2Printed(const std::string& idNum) {
    db::Recordset rs =
        app::Connection().Open("Select Isnull(isForm2Printed,0) isForm2Printed From Medicare..tbMedpatient "
                               "where IDNum = " +
                               db::Quote(idNum));
    return !rs.IsEOF() && rt::CDbl(rs.Fields("isForm2Printed")) != 0;
}

void OfferUnprintedListRemoval(const std::string& idNum) {
    if (!app::profile::KeepsUnprintedList() || IsForm2Printed(idNum)) return;
    if (ui::MsgBox("Do you want to delete this patient to the Unprinted List", ui::vbYesNo, "OPTION") != ui::vbYes)
        return;
    app::Connection().Execute("Update Medicare..tbMedPatient set isForm2Printed = 1 where IDNum = " +
                              db::Quote(rt::Trim(idNum)));
}

} // namespace entry::common
