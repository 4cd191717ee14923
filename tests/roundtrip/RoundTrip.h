#pragma once
// The round trip of a window that saves what a clerk types: every control the clerk can reach given a value,
// Save as the clerk saves, the window opened again as the main window opens it, and every control compared.
//
// The walk visits the controls in screen order, each page of a tab control in turn, and gives each usable
// one a value: a text box, a masked box or a combo's free text is typed into (focus, the whole text selected,
// keys); a check box is clicked; an option button not set is clicked (the last of its frame); a list combo
// moves to its next entry; a date picker goes a day back; an editable grid cell is edited in place. A value
// the generic rule does not fit (a code that must exist, a date a rule bounds) is given by the table row.
// With ROUNDTRIP_SHOW set in the environment, what is typed is printed as it is typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/ui/Ui.h"

namespace roundtrip {

// Control name ("txtHospInfo(3)", a grid cell "flxGrid[2,4]") to a text.
using Named = std::map<std::string, std::string>;

// What a control shows, as compared after the round trip.
inline std::string Shown(ui::Control& c) {
    switch (c.Kind()) {
    case ui::ControlKind::TextBox:
        return static_cast<ui::TextBox&>(c).Text();
    case ui::ControlKind::MaskEdBox:
        return static_cast<ui::MaskEdBox&>(c).Text();
    case ui::ControlKind::RichTextBox:
        return static_cast<ui::RichTextBox&>(c).Text();
    case ui::ControlKind::ComboBox:
        return static_cast<ui::ComboBox&>(c).Text();
    case ui::ControlKind::CheckBox:
        return std::to_string(static_cast<ui::CheckBox&>(c).Value());
    case ui::ControlKind::OptionButton:
        return static_cast<ui::OptionButton&>(c).Value() ? "1" : "0";
    case ui::ControlKind::DatePicker: {
        auto& d = static_cast<ui::DatePicker&>(c);
        return d.IsBlank() ? "" : ui::DatePicker::FormatDate(d.Value(), "MM/dd/yyyy");
    }
    default:
        return "";
    }
}

inline bool IsValueControl(const ui::Control& c) {
    switch (c.Kind()) {
    case ui::ControlKind::TextBox:
    case ui::ControlKind::MaskEdBox:
    case ui::ControlKind::RichTextBox:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::DatePicker:
    case ui::ControlKind::EditGrid:
        return true;
    default:
        return false;
    }
}

inline std::string CellName(const ui::Control& g, int r, int c) {
    return g.FullName() + "[" + std::to_string(r) + "," + std::to_string(c) + "]";
}

// A number typed in place of a number shown: the next whole number, with the decimals the box showed.
inline std::string NextNumber(const std::string& shown) {
    std::string digits;
    for (char ch : shown)
        if (ch != ',') digits += ch;
    char* end = nullptr;
    const double v = std::strtod(digits.c_str(), &end);
    if (digits.empty() || end != digits.c_str() + digits.size()) return "";
    const auto dot = digits.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v + 1);
    return buf;
}

// A text that fits a mask ("###-##" -> "111-11").
inline std::string FitMask(const std::string& mask) {
    if (mask == "##/##/####") return "03/20/2024"; // a date box: a day of the demo's claims
    std::string out;
    for (char m : mask)
        switch (m) {
        case '#':
        case '9':
            out += '1';
            break;
        case 'A':
        case 'a':
        case '&':
        case 'C':
        case '?':
            out += 'R';
            break;
        default:
            out += m;
        }
    return out;
}

// One window's walk: the values the row gives, the controls it leaves alone, and what was reached.
class Walk {
public:
    Walk(ui::Form& w, Named given, std::set<std::string> leftAlone)
        : w_(w), given_(std::move(given)), leftAlone_(std::move(leftAlone)) {}

    // Gives every reachable control a value, page by page.
    void Run() {
        std::vector<ui::TabControl*> tabs;
        for (ui::Control* c : w_.Controls())
            if (c->Kind() == ui::ControlKind::TabControl && c->Usable() && !leftAlone_.count(c->FullName()))
                tabs.push_back(static_cast<ui::TabControl*>(c));
        Pass();
        for (ui::TabControl* t : tabs) {
            const int shown = t->Tab();
            for (int i = 0; i < t->Tabs(); ++i) {
                if (i == t->Tab() || !t->TabEnabled(i) || !t->TabVisible(i)) continue;
                if (!t->UserSelectTab(i)) continue;
                Pass();
            }
            if (t->Tab() != shown) t->UserSelectTab(shown);
        }
        for (const auto& [name, value] : given_)
            if (!reached_.count(name))
                ADD_FAILURE() << "the table gives " << name << " a value, but the walk did not reach it";
    }

    // What every control reached shows now.
    Named Snapshot() const { return Read(w_, reached_); }

    // What the named controls of a window show.
    static Named Read(ui::Form& w, const std::set<std::string>& names) {
        Named out;
        for (ui::Control* c : w.Controls()) {
            if (!IsValueControl(*c)) continue;
            if (c->Kind() == ui::ControlKind::EditGrid) {
                auto& g = static_cast<ui::EditGrid&>(*c);
                for (int r = 0; r < g.Rows(); ++r)
                    for (int k = 0; k < g.Cols(); ++k)
                        if (names.count(CellName(g, r, k))) out[CellName(g, r, k)] = g.TextMatrix(r, k);
                continue;
            }
            if (names.count(c->FullName())) out[c->FullName()] = Shown(*c);
        }
        for (const std::string& n : names)
            if (!out.count(n)) out[n] = "(not on the window)";
        return out;
    }

    const std::set<std::string>& Reached() const { return reached_; }

private:
    void Pass() {
        // Options, checks and lists first: they may open or close the boxes that depend on them.
        for (int round = 0; round < 2; ++round)
            for (ui::Control* c : w_.Controls()) {
                if (!IsValueControl(*c) || !c->Usable()) continue;
                const bool choice = c->Kind() == ui::ControlKind::OptionButton ||
                                    c->Kind() == ui::ControlKind::CheckBox ||
                                    (c->Kind() == ui::ControlKind::ComboBox &&
                                     static_cast<ui::ComboBox&>(*c).Style() == ui::vbComboDropdownList);
                if (choice != (round == 0)) continue;
                Give(*c);
            }
    }

    void Give(ui::Control& c) {
        const std::string name = c.FullName();
        if (c.Kind() == ui::ControlKind::EditGrid) {
            GiveCells(static_cast<ui::EditGrid&>(c));
            return;
        }
        if (reached_.count(name) || leftAlone_.count(name)) return;
        const auto it = given_.find(name);
        SCOPED_TRACE(name);
        switch (c.Kind()) {
        case ui::ControlKind::TextBox: {
            auto& t = static_cast<ui::TextBox&>(c);
            if (t.Locked()) return;
            std::string v = it != given_.end() ? it->second : NextNumber(t.Text());
            if (v.empty()) v = "RT " + std::to_string(++counter_);
            if (t.MaxLength() > 0 && static_cast<int>(v.size()) > t.MaxLength()) v = v.substr(0, t.MaxLength());
            TypeInto(c, v);
            break;
        }
        case ui::ControlKind::RichTextBox: {
            auto& t = static_cast<ui::RichTextBox&>(c);
            if (t.Locked()) return;
            EXPECT_TRUE(t.UserSetText(it != given_.end() ? it->second : t.Text() + " RT " + std::to_string(++counter_)));
            break;
        }
        case ui::ControlKind::MaskEdBox: {
            auto& m = static_cast<ui::MaskEdBox&>(c);
            TypeInto(c, it != given_.end() ? it->second : FitMask(m.Mask()));
            break;
        }
        case ui::ControlKind::ComboBox: {
            auto& b = static_cast<ui::ComboBox&>(c);
            if (b.Locked()) return;
            if (it != given_.end()) {
                if (b.Style() == ui::vbComboDropdownList) {
                    const auto& items = b.Items();
                    const auto at = std::find(items.begin(), items.end(), it->second);
                    if (at == items.end()) {
                        ADD_FAILURE() << "no entry " << it->second;
                        return;
                    }
                    EXPECT_TRUE(b.UserSelect(static_cast<int>(at - items.begin())));
                } else {
                    TypeInto(c, it->second);
                }
            } else if (b.ListCount() > 1) {
                EXPECT_TRUE(b.UserSelect((b.ListIndex() + 1) % b.ListCount()));
            } else if (b.Style() != ui::vbComboDropdownList) {
                TypeInto(c, "RT " + std::to_string(++counter_));
            } else {
                return; // one entry or none: nothing else to choose
            }
            break;
        }
        case ui::ControlKind::CheckBox:
            if (it == given_.end() || Shown(c) != it->second) {
                EXPECT_TRUE(c.UserClick());
            }
            break;
        case ui::ControlKind::OptionButton: {
            // One option of each frame: the one the row gives, else the last that is not set.
            if (framesDone_.count(&c.Parent())) return;
            ui::OptionButton* pick = nullptr;
            bool given = false;
            for (ui::Control* o : c.Parent().Children()) {
                if (o->Kind() != ui::ControlKind::OptionButton || !o->Usable() || leftAlone_.count(o->FullName())) continue;
                const auto g = given_.find(o->FullName());
                if (g != given_.end() && g->second == "1") {
                    pick = static_cast<ui::OptionButton*>(o);
                    given = true;
                } else if (!given && !static_cast<ui::OptionButton*>(o)->Value()) {
                    pick = static_cast<ui::OptionButton*>(o);
                }
            }
            framesDone_.insert(&c.Parent());
            if (!pick) return;
            if (!pick->Value()) {
                EXPECT_TRUE(pick->UserClick()) << pick->FullName();
            }
            for (ui::Control* o : c.Parent().Children())
                if (o->Kind() == ui::ControlKind::OptionButton && !leftAlone_.count(o->FullName())) reached_.insert(o->FullName());
            return;
        }
        case ui::ControlKind::DatePicker: {
            auto& d = static_cast<ui::DatePicker&>(c);
            rt::DateTime v = it != given_.end() ? rt::DateTime::ParseText(it->second).value_or(d.Value()) : d.Value().AddDays(-1);
            if (it == given_.end() && (d.IsBlank() || v < d.MinDate())) v = d.Value().AddDays(1);
            EXPECT_TRUE(d.UserSetValue(v));
            break;
        }
        default:
            return;
        }
        reached_.insert(name);
    }

    void GiveCells(ui::EditGrid& g) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            for (int k = 0; k < g.Cols(); ++k) {
                const std::string name = CellName(g, r, k);
                if (!g.CellEditable(r, k) || g.ColWidth(k) == 0 || reached_.count(name) || leftAlone_.count(name) ||
                    leftAlone_.count(g.FullName() + "[*," + std::to_string(k) + "]"))
                    continue;
                const auto it = given_.find(name);
                std::string v = it != given_.end() ? it->second : NextNumber(g.TextMatrix(r, k));
                if (v.empty()) v = g.ColType(k) >= 2 ? "1" : "RT " + std::to_string(++counter_);
                SCOPED_TRACE(name);
                if (std::getenv("ROUNDTRIP_SHOW")) std::cout << "typing " << name << " = " << v << "\n";
                EXPECT_TRUE(g.UserEditCell(r, k, v));
                reached_.insert(name);
            }
    }

    void TypeInto(ui::Control& c, const std::string& v) {
        if (std::getenv("ROUNDTRIP_SHOW")) std::cout << "typing " << c.FullName() << " = " << v << "\n";
        ASSERT_TRUE(c.SetFocus());
        if (c.Kind() == ui::ControlKind::TextBox) static_cast<ui::TextBox&>(c).SelectAll();
        if (c.Kind() == ui::ControlKind::MaskEdBox) {
            EXPECT_TRUE(static_cast<ui::MaskEdBox&>(c).UserSetText(v));
            return;
        }
        if (c.Kind() == ui::ControlKind::ComboBox) {
            EXPECT_TRUE(static_cast<ui::ComboBox&>(c).UserSetText(v));
            return;
        }
        w_.Type(v.empty() ? std::string("\b") : v);
    }

    ui::Form& w_;
    Named given_;
    std::set<std::string> leftAlone_;
    std::set<std::string> reached_;
    std::set<const ui::Container*> framesDone_;
    int counter_ = 0;
};

} // namespace roundtrip
