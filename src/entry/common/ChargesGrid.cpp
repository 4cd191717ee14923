// The charges grid's amounts and texts; the grid's own steps are templates in ChargesGrid.h.
#include "entry/common/ChargesGrid.h"

namespace entry::common {

double Rounded(double v) {
    return rt::AmountOrZero(rt::Format(v, kAmount));
}

double CellAmount(const std::string& text) {
    return Rounded(rt::AmountOrZero(text));
}

std::string ChargeAmount(rt::Money m) {
    return rt::Format(m, "#########0.00");
}

std::string ChargeAmount(double v) {
    return rt::Format(v, "#########0.00");
}

void NameMovesPackageID(const ui::ComboBox& names, ui::ComboBox& ids) {
    const int position = names.ListIndex();
    if (position < ids.ListCount()) ids.ListIndex(position);
}

void ChoiceMovesPackageID(const ui::ComboBox& names, ui::ComboBox& ids) {
    const int position = names.ListIndex();
    if (position >= 0 && position < ids.ListCount()) ids.ListIndex(position);
}

void FillPackageLists(ui::ComboBox& names, ui::ComboBox& ids, const std::string& sql) {
    names.Clear();
    ids.Clear();
    for (auto rs = app::Connection().Open(sql); !rs.IsEOF(); rs.MoveNext()) {
        ids.AddItem(rs.Fields("PackageID").IsNull() ? std::string() : rs.Fields("PackageID").Text());
        names.AddItem(rs.Fields("Package").IsNull() ? std::string() : rs.Fields("Package").Text());
    }
}

void SelectPackageByID(ui::ComboBox& names, ui::ComboBox& ids, const std::string& id, const std::string& name) {
    int position = -1;
    for (int k = 0; k < ids.ListCount() && position < 0; ++k)
        if (rt::Trim(ids.List(k)) == id) position = k;
    if (position < 0) {
        ids.AddItem(id);
        names.AddItem(name.empty() ? id : name);
        position = ids.ListCount() - 1;
    }
    // By position, not by name: two packages may share a name.
    ids.ListIndex(position);
    if (position < names.ListCount()) names.ListIndex(position);
}

std::string PurchaseAmount(double v) {
    return rt::Format(v, rt::kAmountShown);
}

std::string PurchaseAmount(const rt::Value& stored) {
    return rt::Format(stored, rt::kAmountShown);
}

void NumbersOnly(ui::TextBox& box, bool& Cancel) {
    // An empty box is no purchase (the save writes 0): the clerk who passes through it, or who was just
    // told and had it emptied, may leave it.
    if (rt::Trim(box.Text()).empty()) return;
    if (const std::optional<double> v = rt::ReadAmount(box.Text())) {
        box.Text(PurchaseAmount(*v));
        return;
    }
    ui::MsgBox("Please enter numbers only.", ui::vbInformation);
    box.Text("");
    Cancel = true;
}

} // namespace entry::common
