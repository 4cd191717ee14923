// The admitting member type typed into the three entry windows (all case rates, the middle period, the first
// period) is applied however the clerk leaves the box, as Enter applies it: a known code written at once
// ("Membership updated."), any other opening the picker. A code neither written nor picked does not stay
// beside another type's description: the boxes show the admission's type as stored.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "entry/acr/frmEntryACR.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "lookup/frmMedType.h"
#include "support/EntryWindowFixture.h"

namespace {

enum class EntryLeave { Enter, Tab, ClickBox, ClickSave };
const char* EntryLeaveName(EntryLeave l) {
    static const char* names[] = {"Enter", "Tab", "a click on another box", "a click on Save"};
    return names[static_cast<int>(l)];
}

template <class W> struct EntryBoxClaim;
template <> struct EntryBoxClaim<entry::frmEntryACR> {
    static constexpr const char* kId = "24000098";
};
template <> struct EntryBoxClaim<entry::frmEntry> {
    static constexpr const char* kId = "13000612";
};
template <> struct EntryBoxClaim<entry::frmOldEntry> {
    static constexpr const char* kId = "11000363";
};

template <class W> class EntryBoxesLeft : public testsupport::EntryWindowFixture<W> {
protected:
    const std::string id = EntryBoxClaim<W>::kId;

    std::string Stored() {
        return this->Scalar("Select MemberType from Medicare..tbMedAdmMedicareType where IDNum = '" + id + "'");
    }
    std::string Description(const std::string& code) {
        return this->Scalar("Select Upper(PHICDescription) from tbAdmPHICtable where PHICCode = '" + code + "'");
    }
    // The window shown on the claim, the member-type box holding `typed` as the clerk typed it.
    W& Typed(const std::string& typed) {
        W& w = this->Window();
        w.IdNum(id);
        w.Show();
        EXPECT_TRUE(w.txtMedCode.SetFocus());
        w.txtMedCode.Text("");
        w.Type(typed);
        return w;
    }
    void LeaveBy(W& w, EntryLeave l) {
        switch (l) {
        case EntryLeave::Enter:
            w.Type("\r");
            break;
        case EntryLeave::Tab:
            w.Type("\t");
            break;
        case EntryLeave::ClickBox:
            EXPECT_TRUE(w.txtMedDescription.UserClick());
            break;
        case EntryLeave::ClickSave:
            // "Membership updated." takes the click: nothing is saved under it.
            EXPECT_FALSE(w.cmdSave.UserClick());
            break;
        }
    }
    void Close(W& w) {
        this->desk.answer = [](const std::string&) -> std::optional<int> { return ui::vbYes; };
        if (w.IsLoaded()) w.Unload();
        this->desk.answer = nullptr;
    }
};

using EntryWindows = ::testing::Types<entry::frmEntryACR, entry::frmEntry, entry::frmOldEntry>;
TYPED_TEST_SUITE(EntryBoxesLeft, EntryWindows);

TYPED_TEST(EntryBoxesLeft, AKnownCodeTypedIsWrittenHoweverTheBoxIsLeft) {
    for (EntryLeave l : {EntryLeave::Enter, EntryLeave::Tab, EntryLeave::ClickBox, EntryLeave::ClickSave}) {
        SCOPED_TRACE(EntryLeaveName(l));
        this->Seed("DELETE FROM tbMedAdmMedicareType WHERE IDNum = '" + this->id + "'");
        auto& w = this->Typed("gsis");
        this->desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE");
        this->LeaveBy(w, l);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_EQ(this->Stored(), "GSIS");
        if (w.IsLoaded()) {
            EXPECT_EQ(w.txtMedCode.Text(), "GSIS");
            EXPECT_EQ(w.txtMedDescription.Text(), this->Description("GSIS")) << "the code beside its own description";
        }
        this->Close(w);
    }
}

TYPED_TEST(EntryBoxesLeft, AnUnknownCodeOpensThePickerAndIsNotLeftShownWhenNothingIsPicked) {
    for (EntryLeave l : {EntryLeave::Enter, EntryLeave::Tab, EntryLeave::ClickBox}) {
        SCOPED_TRACE(EntryLeaveName(l));
        this->Seed("DELETE FROM tbMedAdmMedicareType WHERE IDNum = '" + this->id + "'");
        this->Seed("INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES ('" + this->id + "', 'SSS')");
        auto& w = this->Typed("XYZ");
        this->desk.template OnModal<lookup::frmMedType>("frmMedType",
                                                        [](lookup::frmMedType& p) { p.cmdCancel.UserClick(); });
        this->LeaveBy(w, l);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_EQ(this->Stored(), "SSS");
        EXPECT_EQ(w.txtMedCode.Text(), "SSS") << "the stored type, not the code nobody applied";
        EXPECT_EQ(w.txtMedDescription.Text(), this->Description("SSS"));
        // Picked this time: the pick is written.
        w.txtMedCode.SetFocus();
        w.txtMedCode.Text("");
        w.Type("XYZ");
        this->desk.template OnModal<lookup::frmMedType>("frmMedType", [](lookup::frmMedType& p) {
            p.txtSearch.Text("OVERSEAS");
            p.cmdSelect.UserClick();
        });
        this->desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE");
        this->LeaveBy(w, l);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        EXPECT_EQ(this->Stored(), "OWWA");
        EXPECT_EQ(w.txtMedCode.Text(), "OWWA");
        this->Close(w);
    }
}

// The doctors' rows are saved by their doctor: a fee, a service or a Date Performed typed on a row with no
// doctor would be lost. The key is not taken and the clerk is told, whether the cell was typed over or opened
// first (a double click, F2); once the doctor is chosen the same cell takes the date.
TYPED_TEST(EntryBoxesLeft, ARowWithoutADoctorTakesNothingButItsCode) {
    const char* told = "No doctor is chosen on this row. Type the doctor's code in the Code column first.";
    auto& w = this->Window();
    w.IdNum(this->id);
    w.Show();
    w.stMed.Tab(3);
    ui::EditGrid& g = w.geDoctors;
    int row = -1;
    for (int r = g.FixedRows(); r < g.Rows() && row < 0; ++r)
        if (g.TextMatrix(r, 1).empty()) row = r;
    ASSERT_GT(row, 0) << "a row without a doctor";
    ASSERT_TRUE(g.SetFocus());
    enum class Open { TypeOver, DoubleClick, F2 };
    for (int col : {3, 4, 5, 6, 7}) {
        if (!g.CellEditable(row, col)) continue;
        for (Open open : {Open::TypeOver, Open::DoubleClick, Open::F2}) {
            SCOPED_TRACE("column " + std::to_string(col) + ", opened " + std::to_string(static_cast<int>(open)));
            const std::string before = g.TextMatrix(row, col);
            ASSERT_TRUE(g.UserClickCell(row, col));
            if (open == Open::DoubleClick) {
                ASSERT_TRUE(g.UserDblClickCell(row, col));
            }
            if (open == Open::F2) w.PressKey(ui::vbKeyF2);
            this->desk.ExpectMsgBox(told, ui::vbOK, "MESSAGE");
            w.Type("3");
            EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
            w.Type("\t");
            EXPECT_EQ(g.TextMatrix(row, col), before) << "nothing typed is kept";
            ASSERT_TRUE(g.SetFocus());
        }
    }
    // With a doctor the row takes its date.
    g.TextMatrix(row, 1, "D003");
    if (g.CellEditable(row, 7)) {
        ASSERT_TRUE(g.UserClickCell(row, 7));
        w.Type("03/01/2024\r");
        EXPECT_EQ(g.TextMatrix(row, 7), "03/01/2024");
    }
    EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    this->Close(w);
}

} // namespace
