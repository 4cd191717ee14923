// "Distribution of PHIC Amount" on the Qt desktop: an item's PHIC amount typed into the box a click brings over
// its cell and left by Enter, by Tab, by the Up arrow, by a click on another cell, or by a click on Save with the
// box still holding it, gives the same cell, the same messages and the same stored items: an amount typed is
// never dropped behind "Successfully saved!"; Esc gives the typing up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QTableView>

#include "OnDesktop.h"
#include "app/Shared.h"
#include "platform/runtime/Text.h"
#include "rates/PHICDistribution.h"
#include "rates/frmPHICAmountNew.h"

namespace {

using DistCols = rates::distribution::GridColumns;
using rates::distribution::CellMoney;

// 24000181 LACSON, computed and tagged: drugs 1,112.82 over two medicines, laboratory 502.56 over LB001 (700).
constexpr const char* kDistributedClaim = "24000181";

// Up, a click on the item's description and Esc are the roads of the box as the grid's editor; Esc gives the
// typing up.
enum class BoxLeft { Enter, Tab, ClickOnSave, ClickOnPart34, Up, ClickOnCell, Esc };
const char* BoxLeftName(BoxLeft l) {
    switch (l) {
    case BoxLeft::Enter: return "Enter";
    case BoxLeft::Tab: return "Tab";
    case BoxLeft::ClickOnSave: return "a click on Save";
    case BoxLeft::ClickOnPart34: return "a click on Part 3 & 4";
    case BoxLeft::Up: return "the Up arrow";
    case BoxLeft::ClickOnCell: return "a click on the item's description";
    case BoxLeft::Esc: return "Esc";
    }
    return "";
}

struct DistributionOutcome {
    std::string cell;               // the item's PHIC cell once the box was left
    std::vector<std::string> told;  // every message, the save's among them
    std::string stored, onStatement; // the item's stored share and its statement line, after the save
    bool operator==(const DistributionOutcome&) const = default;
};

class DistributionOnDesktop : public testprogram::OnDesktop<rates::frmPHICAmountNew> {
protected:
    static int ItemRow(const ui::ListGrid& g, const std::string& item) {
        for (int r = 1; r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, DistCols::colItemID)) == item) return r;
        return -1;
    }

    // Distributes, types `typed` over the item's PHIC cell reached by a click, leaves the box by
    // `leave` and saves (Save clicked after Enter and Tab).
    DistributionOutcome Run(const std::string& item, const std::string& typed, BoxLeft leave) {
        Reconnect(testsupport::DemoConnection());
        DistributionOutcome out;
        rates::frmPHICAmountNew& d = Window();
        d.IdNum(kDistributedClaim);
        ShowModal(d, [&](qtui::FormWindow& w) {
            QTest::mouseClick(w.WidgetFor(d.cmdDistribute), Qt::LeftButton);
            QCoreApplication::processEvents();
            ui::ListGrid& g = d.grdPHICAmount;
            const int r = ItemRow(g, item);
            ASSERT_GT(r, 0) << item << " is not listed";
            auto* table = qobject_cast<QTableView*>(w.WidgetFor(g));
            ASSERT_NE(table, nullptr);
            const QRect cell = table->visualRect(table->model()->index(r - 1, DistCols::colPHIC));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            QCoreApplication::processEvents();

            ASSERT_TRUE(d.txtEntry.Visible()) << "the box over the PHIC cell";
            ASSERT_EQ(QApplication::focusWidget(), w.WidgetFor(d.txtEntry));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
            QCoreApplication::processEvents();
            ui::CommandButton* button = &d.cmdSave;
            switch (leave) {
            case BoxLeft::Enter: Key(w, Qt::Key_Return); break;
            case BoxLeft::Tab: Key(w, Qt::Key_Tab); break;
            case BoxLeft::ClickOnSave: break;
            case BoxLeft::ClickOnPart34: button = &d.cmdPart34; break;
            case BoxLeft::Up: Key(w, Qt::Key_Up); break;
            case BoxLeft::Esc: Key(w, Qt::Key_Escape); break;
            case BoxLeft::ClickOnCell:
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualRect(table->model()->index(r - 1, DistCols::colDescription)).center());
                break;
            }
            QCoreApplication::processEvents();
            out.cell = g.TextMatrix(r, DistCols::colPHIC);
            if (d.IsLoaded()) QTest::mouseClick(w.WidgetFor(*button), Qt::LeftButton);
            QCoreApplication::processEvents();
            if (leave == BoxLeft::ClickOnSave || leave == BoxLeft::ClickOnPart34) {
                out.cell = g.TextMatrix(r, DistCols::colPHIC);
            }
            for (const auto& b : boxes)
                out.told.push_back(b.text);
            boxes.clear();
        });
        ui::Forms::Reset();
        QCoreApplication::processEvents();
        out.stored = Scalar("SELECT isnull(sum(PHICAmount),0) FROM Medic_Compensable WHERE IDNum = '" +
                            std::string(kDistributedClaim) + "' AND isDistribute = 1 AND Code = '" + item + "'");
        out.onStatement = Scalar("SELECT isnull(sum(PHICAmount),0) FROM tbMedSOA WHERE IDNum = '" +
                                 std::string(kDistributedClaim) + "' AND ItemID = '" + item + "'");
        return out;
    }
};

// Each amount typed, left every way, against Enter: 502.56 as distributed (saved), 300 (less than the
// laboratory's amount while LB001 can take more: refused), 600 (more than the category: refused).
TEST_F(DistributionOnDesktop, AnAmountTypedIsTakenHoweverTheBoxIsLeft) {
    struct Case {
        const char* item;
        const char* typed;
    } cases[] = {{"LB001", "502.56"}, {"LB001", "300"}, {"LB001", "600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " typed " + c.typed);
        const DistributionOutcome byEnter = Run(c.item, c.typed, BoxLeft::Enter);
        EXPECT_EQ(CellMoney(byEnter.cell), CellMoney(c.typed)) << "Enter puts the amount in the cell";
        // (Part 3 & 4 saves the same way, then prints: its road is in the refusals below.)
        for (BoxLeft leave : {BoxLeft::Tab, BoxLeft::ClickOnSave, BoxLeft::Up, BoxLeft::ClickOnCell}) {
            SCOPED_TRACE(BoxLeftName(leave));
            const DistributionOutcome got = Run(c.item, c.typed, leave);
            EXPECT_EQ(got.cell, byEnter.cell);
            EXPECT_EQ(got.told, byEnter.told);
            EXPECT_EQ(got.stored, byEnter.stored);
            EXPECT_EQ(got.onStatement, byEnter.onStatement);
        }
    }
}

// Esc gives the typing up: 300 typed over LB001's distributed 502.56 and given up leaves the cell, the save's
// word and what it stores as an untouched distribution's (502.56 typed and Enter).
TEST_F(DistributionOnDesktop, EscGivesTheTypingUp) {
    const DistributionOutcome untouched = Run("LB001", "502.56", BoxLeft::Enter);
    const DistributionOutcome got = Run("LB001", "300", BoxLeft::Esc);
    EXPECT_EQ(CellMoney(got.cell), CellMoney("502.56"));
    EXPECT_EQ(got.told, untouched.told);
    EXPECT_EQ(CellMoney(got.stored), CellMoney("502.56")) << "nothing given up is stored";
    EXPECT_EQ(got.onStatement, untouched.onStatement);
}

// What the save stored is what the cell shows, and the refusal of an incomplete category says so rather than
// "Successfully saved!".
TEST_F(DistributionOnDesktop, TabThenSaveStoresWhatTheCellShowsOrRefuses) {
    const DistributionOutcome complete = Run("LB001", "502.56", BoxLeft::Tab);
    EXPECT_EQ(CellMoney(complete.stored), CellMoney("502.56"));
    EXPECT_EQ(CellMoney(complete.onStatement), CellMoney("502.56"));
    ASSERT_FALSE(complete.told.empty());
    EXPECT_EQ(complete.told.back(), "Successfully saved! Do you want to exit?");

    const DistributionOutcome less = Run("LB001", "300", BoxLeft::Tab);
    EXPECT_EQ(CellMoney(less.cell), CellMoney("300"));
    ASSERT_FALSE(less.told.empty());
    EXPECT_NE(less.told.back(), "Successfully saved! Do you want to exit?") << "300 typed, 502.56 stored";
    EXPECT_EQ(CellMoney(less.stored), rt::Money()) << "nothing distributed is stored";
}

// A text that is no amount is refused in the box whichever way it is left: the clerk is told, the box keeps
// the focus and the text for correction, and nothing is saved.
TEST_F(DistributionOnDesktop, ATextThatIsNoAmountIsRefusedHoweverTheBoxIsLeft) {
    for (BoxLeft leave : {BoxLeft::Enter, BoxLeft::Tab, BoxLeft::ClickOnSave, BoxLeft::ClickOnPart34, BoxLeft::Up,
                          BoxLeft::ClickOnCell}) {
        SCOPED_TRACE(BoxLeftName(leave));
        const DistributionOutcome got = Run("LB001", "3OO", leave);
        ASSERT_FALSE(got.told.empty());
        for (const std::string& t : got.told)
            EXPECT_EQ(t, "Invalid amount! Please enter a number.");
        EXPECT_EQ(CellMoney(got.cell), CellMoney("502.56")) << "the cell keeps its amount";
        EXPECT_EQ(CellMoney(got.stored), rt::Money()) << "nothing saved";
    }
}

} // namespace
