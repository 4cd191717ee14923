// The typed boxes with a rule, on the Qt desktop: each box typed with real keys on the drawn line edit or date
// box, clicked into first or given the focus without a click, and left by every way a clerk leaves it (Enter,
// Tab, a click on another box, a click on the window's Save or other button, the window's close), against the
// scripted desktop's typing and Enter. What the window shows after leaving, what
// the clerk is told, whether the focus stayed in the box, and what the window's Save then stores are the
// same whatever the road; the close runs no rule and stores nothing.
//
// The boxes and the rule each gesture runs (TextBox::Committed, and CommittedBox::Committed of the date and
// masked boxes, run by Enter and by the focus leaving; the window's close runs none):
//   "Medicare Payment Entry"  txtPayment  the receipt checked: unknown refused with the reason, focus kept
//                             txtORAmt    the 2 % withholding tax on the parts (none where none is withheld)
//   Claim Form 1              txtEmplrNumber  the employer of the number into the name and address
//                             txtMemNumber    the member file's record, his recorded type among it
//   the three entry windows   txtMedCode  the admitting member type written (or the picker opened)
//   Claim Form 1 txtMember(9); the three entry windows and the direct filer's txtMember(3) (the member's) and
//   txtPatInfo(5) (the patient's): the zip code's province, or the zip picker for a code the file lacks
//   "Denied Claims"           dtDenied, dtAppeal, dtApproved, dtDeniedMan  the date checked: one that is no
//                             date or before 1995 refused with "Invalid date!", focus kept, nothing stored
//   "Search Signatory"        txtAsignatoryCode  the signatory of the code shown (Enter goes on to Print as Tab
//                             does); an unknown code refused with the reason, focus kept, nothing printed
//   the all-case-rate window  txtTotalDrugs, txtTotalLab  the amount in the house form (Enter goes on as Tab);
//                             a text that is no amount emptied with "Please enter numbers only.", focus kept
//   the entry windows' txtEmplrNumber and txtMemNumber are driven in the direct filer's window as well
//   "List of Patient For Transmittal" dtpStartDate, dtpEndDate  the period checked and the list reloaded for
//                             it (Enter too, staying in the picker); a wrong period told and the date set back
//                             to today, the clerk moving on; a day that does not exist not taken
//   the mandatory report and its earlier form  dpStart, dpEndDate  a start later than the end told, focus kept
// Each window is opened as the clerk opens it: the main window's command on the row of the list the command
// takes (through the list or window met on the way), the claim handed over by the program; the mandatory
// report's earlier form, which no command opens, is shown on its own.
// A click on the button beside a box (its "...", its list, "Update") after typing leaves the box first: the
// rule runs on the way, and a window it raised (a picker, a message, a refusal) takes the click, so the
// clerk meets one picker or one message, never the button's own under it; a rule that raised none lets the
// button do its work. The same holds for a click on Save: the clerk clicks it again once he has answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "OnDesktop.h"
#include "accounts/frmDenied.h"
#include "accounts/frmDoctorListPatient.h"
#include "admin/frmLoadSignatory.h"
#include "accounts/frmPayment.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "print/frmView.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmDirect.h"
#include "entry/direct/frmForm1Entry.h"
#include "entry/first/frmOldEntry.h"
#include "entry/middle/frmEntry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "rates/frmBuildCaseRate.h"
#include "rates/frmLookUp.h"
#include "rates/frmManualComputation.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/frmSlashing.h"
#include "lookup/frmDoctorType.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "statistics/frmMandatory.h"
#include "statistics/frmStatistics.h"
#include "support/DemoDatabase.h"
#include "support/MainWindowRoads.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalReport.h"

namespace {

using BoxRows = std::vector<std::vector<std::string>>;

// Every road but FocusedTab clicks into the box before typing; FocusedTab gives the drawn box the keyboard's
// focus with no click (as a Tab into it does), types, and leaves it by Tab.
// Down and Esc are the roads of a box laid over a grid's cell: the Down arrow, and Esc giving the typing up.
enum class BoxLeave { ScriptedEnter, Enter, Tab, ClickBox, ClickSave, Close, FocusedTab, ClickButton, Down, Esc };
const char* BoxLeaveName(BoxLeave l) {
    static const char* names[] = {"the scripted Enter", "Enter", "Tab", "a click on another box",
                                  "a click on Save", "the window's close", "focused without a click, Tab",
                                  "a click on the box's button", "the Down arrow", "Esc"};
    return names[static_cast<int>(l)];
}
// The roads a box is left by on the Qt desktop, compared with the scripted Enter.
constexpr BoxLeave kDesktopRoads[] = {BoxLeave::Enter,     BoxLeave::Tab,   BoxLeave::ClickBox,
                                      BoxLeave::ClickSave, BoxLeave::Close, BoxLeave::FocusedTab};

// What a road left.
struct BoxOutcome {
    std::vector<std::string> shown; // the window's boxes the rule fills, after leaving (not after a Save click)
    bool focusKept = false;         // the box kept the focus (a rule that refused)
    std::vector<std::string> told;  // every message, the save's among them
    BoxRows stored;                    // read once the window is put away
    int toldLeaving = 0;               // of `told`, what leaving the box told (before any Save click)
    bool operator==(const BoxOutcome&) const = default;
};

BoxRows BoxQuery(db::Connection& conn, const std::string& sql) {
    BoxRows v;
    for (auto rs = conn.Open(sql); !rs.IsEOF(); rs.MoveNext()) {
        std::vector<std::string> row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row.push_back(rs.Fields(i).IsNull() ? "(null)" : rs.Fields(i).Text());
        v.push_back(row);
    }
    return v;
}

template <class W> class BoxesOnDesktop : public testprogram::OnDesktop<W> {
public:
    // One typed box of the window: how the window is made ready, the box and what is typed into it, the
    // control a click elsewhere lands on, the window's Save, what the rule shows, what the save stores.
    struct Box {
        std::function<void(W&)> open;    // before the window is shown (its properties)
        std::function<void(W&)> prepare; // on the shown window, scripted
        std::function<ui::Control&(W&)> box; // a line edit, a masked box or a date picker
        std::string typed;
        std::function<ui::Control&(W&)> elsewhere;
        std::function<ui::CommandButton&(W&)> save;
        std::function<std::vector<std::string>(W&)> shown;
        std::function<BoxRows()> stored;
        bool saveWhileTyping = true; // false: Save is off while the box is typed (no Save to click)
        bool enterMovesOn = true;    // false: Enter applies the rule and stays (Tab and a click still leave)
        // How the clerk brings the window up, running `act` once it is drawn (its openers' own windows and
        // commands); by default the window is shown modally on its own.
        std::function<void(W&, const std::function<void(qtui::FormWindow&)>& act)> reach = {};
        std::function<ui::CommandButton&(W&)> button = nullptr; // the picker button beside the box, if any
        std::string pick = {}; // what the clerk searches for in a picker and takes with Enter; "": Esc
        // A click elsewhere that is no control of its own (a cell of the grid a box lies over), on the drawn
        // window; unset: a click on `elsewhere`.
        std::function<void(W&, qtui::FormWindow&)> clickElsewhere = {};
    };

    using Reach = std::function<void(W&, const std::function<void(qtui::FormWindow&)>&)>;
    // The clerk's road to the window from the main window. `open` states what the hospital and the fixture
    // hold, after the main window's load (which reads the hospital's settings); `command` selects the row
    // and chooses the command on the main window; `onTheWay` works a window met before this one (a list and
    // its button), which is then closed. The window, shown modally or not, is acted on once drawn.
    Reach FromMain(std::function<void(W&)> open, std::function<void(shell::frmMedicare&)> command,
                   std::function<void(ui::Form&, qtui::FormWindow&)> onTheWay = {}) {
        return [this, open, command, onTheWay](W& f, const std::function<void(qtui::FormWindow&)>& act) {
            shell::RegisterWindows();
            shell::UserSettings().Load_UserSetting();
            auto& main = ui::Forms::Get<shell::frmMedicare>();
            main.Load();
            if (open) open(f);
            bool reached = false;
            const std::function<void(ui::Form&)> reach = [&](ui::Form& shown) {
                reached = true;
                if (qtui::FormWindow* w = this->Drawn(shown)) act(*w);
                QCoreApplication::processEvents();
                if (shown.IsLoaded() && shown.Visible()) shown.Unload();
            };
            this->qt->ModalHook = [&](ui::Form& shown) {
                if (&shown == &f) {
                    reach(shown);
                    return;
                }
                qtui::FormWindow* w = this->Drawn(shown);
                if (w && onTheWay) {
                    onTheWay(shown, *w);
                } else {
                    ADD_FAILURE() << shown.Name() << " met on the way to " << f.Name();
                }
                QCoreApplication::processEvents();
                this->answers = {QMessageBox::Yes}; // a question on closing it
                if (shown.IsLoaded() && shown.Visible()) shown.Unload();
                this->answers.clear();
            };
            command(main);
            QCoreApplication::processEvents();
            if (!reached && f.IsLoaded() && f.Visible()) reach(f); // a window the command shows modeless
            this->qt->ModalHook = nullptr;
            EXPECT_TRUE(reached) << f.Name() << " was not opened from the main window";
        };
    }

    // The claim of `name` selected on the Computed list and "&Medicare Data Entry" chosen: the entry window of
    // the claim's admission date.
    Reach ByDataEntry(std::function<void(W&)> open, const std::string& name, const std::string& idNum) {
        return FromMain(std::move(open), [name, idNum](shell::frmMedicare& m) {
            testsupport::SelectOnComputedList(m, name, idNum);
            EXPECT_TRUE(m.mnuMedicareDataEntry.UserClick());
        });
    }
    // The confinement of `name` selected on the Discharge list and "&Direct Filing" (Ctrl+N) pressed: the
    // all-case-rate window, whatever the admission date.
    Reach ByDirectFiling(std::function<void(W&)> open, const std::string& name, const std::string& idNum) {
        return FromMain(std::move(open), [name, idNum](shell::frmMedicare& m) {
            testsupport::SelectOnDischargeList(m, name, idNum);
            m.PressKey('N', ui::vbCtrlMask);
        });
    }

    // `saveAgain`: a click on Save that leaving the box answered with a window (a picker, a message) went
    // to that window; the clerk then clicks Save again.
    BoxOutcome Run(const Box& b, BoxLeave l, bool saveAgain = false) {
        this->Reconnect(testsupport::DemoConnection());
        W& f = this->Window();
        if (b.open && !b.reach) b.open(f); // a road from the main window sets them once that window is loaded
        BoxOutcome out;
        const std::function<void(qtui::FormWindow&)> act = [&](qtui::FormWindow& w) {
            if (b.prepare) b.prepare(f);
            QCoreApplication::processEvents();
            this->boxes.clear();
            ui::Control& box = b.box(f);
            // A picker a rule opens is named among what the clerk is told, and given up with Esc (or the
            // row searched for taken with Enter).
            this->qt->ModalHook = [this, &out, &b](ui::Form& shown) {
                out.told.push_back("[" + shown.Name() + "]");
                if (qtui::FormWindow* pw = this->Drawn(shown)) {
                    auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (!b.pick.empty() && search && search->window() == pw) {
                        search->selectAll();
                        QTest::keyClick(search, Qt::Key_Backspace);
                        QTest::keyClicks(search, QString::fromStdString(b.pick));
                        QCoreApplication::processEvents();
                        QTest::keyClick(search, Qt::Key_Return);
                    } else {
                        this->Key(*pw, Qt::Key_Escape);
                    }
                }
                QCoreApplication::processEvents();
                if (shown.IsLoaded() && shown.Visible()) shown.Unload();
            };
            if (l == BoxLeave::ScriptedEnter) {
                EXPECT_TRUE(box.SetFocus());
                if (auto* t = dynamic_cast<ui::TextBox*>(&box)) t->Text("");
                if (auto* m = dynamic_cast<ui::MaskEdBox*>(&box)) m->Text("");
                f.Type(b.typed);
                f.PressKey(ui::vbKeyReturn);
            } else {
                QWidget* edit = w.WidgetFor(box);
                if (auto* date = qobject_cast<QDateTimeEdit*>(edit)) {
                    // A picker takes the date typed whole, over the one it holds: clicked on its text (not its
                    // calendar's arrow) or given the focus.
                    if (l == BoxLeave::FocusedTab)
                        date->setFocus(Qt::TabFocusReason);
                    else
                        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(8, date->height() / 2));
                    QTest::keyClicks(date, QString::fromStdString(b.typed));
                } else {
                    auto* line = qobject_cast<QLineEdit*>(edit);
                    EXPECT_NE(line, nullptr) << box.Name() << " is drawn as a line edit or a date box";
                    if (!line) return;
                    auto* text = dynamic_cast<ui::TextBox*>(&box);
                    if (text && text->CellEditorOf() && l != BoxLeave::FocusedTab) {
                        // A box over a cell: the clerk double-clicks the cell where he sees it (its first click
                        // opened the box, the second lands on what is drawn there: the box, laid over the cell)
                        // and types straight in, over the cell's amount.
                        EXPECT_TRUE(line->hasFocus()) << box.Name() << " has the focus once its cell opens it";
                        QWidget* target = line;
                        QPoint at(line->width() / 2, line->height() / 2);
                        const ui::GridCore* grid = text->CellEditorOf();
                        auto* gridControl = const_cast<ui::Control*>(static_cast<const ui::Control*>(grid));
                        auto* table = gridControl ? qobject_cast<QTableView*>(w.WidgetFor(*gridControl)) : nullptr;
                        EXPECT_NE(table, nullptr) << box.Name() << "'s grid is drawn as a table";
                        if (table) {
                            const QModelIndex cell =
                                table->model()->index(grid->Row() - grid->FixedRows(), grid->Col());
                            const QRect shown = table->visualRect(cell);
                            QWidget* top = table->window();
                            const QPoint onWindow = table->viewport()->mapTo(top, shown.center());
                            target = top->childAt(onWindow);
                            EXPECT_TRUE(target == line || (target && line->isAncestorOf(target)))
                                << box.Name() << " is not drawn over its cell: the cell (" << shown.width() << "x"
                                << shown.height() << " at " << onWindow.x() << "," << onWindow.y()
                                << " of the window) shows " << (target ? target->metaObject()->className() : "nothing")
                                << ", the box is " << line->width() << "x" << line->height() << " at "
                                << line->mapTo(top, QPoint(0, 0)).x() << "," << line->mapTo(top, QPoint(0, 0)).y();
                            if (!target) target = line;
                            at = target->mapFrom(top, onWindow);
                        }
                        QTest::mousePress(target, Qt::LeftButton, {}, at);
                        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
                        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
                        QCoreApplication::processEvents();
                        EXPECT_TRUE(line->hasFocus()) << box.Name() << " keeps the focus through the double-click";
                        EXPECT_EQ(line->selectedText(), line->text()) << box.Name() << " holds its amount selected";
                    } else {
                        if (l == BoxLeave::FocusedTab)
                            line->setFocus(Qt::TabFocusReason);
                        else
                            QTest::mouseClick(line, Qt::LeftButton);
                        line->selectAll();
                        QTest::keyClick(line, Qt::Key_Backspace);
                    }
                    QTest::keyClicks(line, QString::fromStdString(b.typed));
                }
                QCoreApplication::processEvents();
                switch (l) {
                case BoxLeave::Enter:
                    QTest::keyClick(edit, Qt::Key_Return);
                    break;
                case BoxLeave::Tab:
                case BoxLeave::FocusedTab:
                    QTest::keyClick(edit, Qt::Key_Tab);
                    break;
                case BoxLeave::ClickBox:
                    if (b.clickElsewhere)
                        b.clickElsewhere(f, w);
                    else
                        QTest::mouseClick(w.WidgetFor(b.elsewhere(f)), Qt::LeftButton);
                    break;
                case BoxLeave::Down:
                    QTest::keyClick(edit, Qt::Key_Down);
                    break;
                case BoxLeave::Esc:
                    QTest::keyClick(edit, Qt::Key_Escape);
                    break;
                case BoxLeave::ClickSave:
                    QTest::mouseClick(w.WidgetFor(b.save(f)), Qt::LeftButton);
                    QCoreApplication::processEvents();
                    out.toldLeaving = static_cast<int>(out.told.size() + this->boxes.size());
                    if (QWidget* save = w.WidgetFor(b.save(f)); saveAgain && f.IsLoaded() && save->isEnabled())
                        QTest::mouseClick(save, Qt::LeftButton);
                    break;
                case BoxLeave::ClickButton:
                    QTest::mouseClick(w.WidgetFor(b.button(f)), Qt::LeftButton);
                    break;
                case BoxLeave::Close:
                    this->answers = {QMessageBox::Yes}; // "Are you sure to close ...?"
                    w.close();
                    break;
                case BoxLeave::ScriptedEnter:
                    break;
                }
            }
            QCoreApplication::processEvents();
            if (l != BoxLeave::ClickSave && l != BoxLeave::Close && f.IsLoaded()) {
                out.shown = b.shown(f);
                out.focusKept = f.ActiveControl() == &box;
                out.toldLeaving = static_cast<int>(out.told.size() + this->boxes.size());
                // The save as the clerk clicks it.
                if (QWidget* save = w.WidgetFor(b.save(f)); save && save->isEnabled()) {
                    QTest::mouseClick(save, Qt::LeftButton);
                    QCoreApplication::processEvents();
                }
            }
            for (const auto& m : this->boxes)
                out.told.push_back(m.text);
            this->answers = {QMessageBox::Yes};
            if (f.IsLoaded()) f.Hide();
        };
        if (b.reach)
            b.reach(f, act);
        else
            this->ShowModal(f, act);
        this->answers.clear();
        ui::Forms::Reset();
        QCoreApplication::processEvents();
        out.stored = b.stored();
        return out;
    }

    // Every road against the scripted Enter; the close against the stored rows of an untouched window.
    // `check` states what the scripted Enter left.
    void ExpectEveryRoadAsEnter(const Box& b, const std::function<void(const BoxOutcome&)>& check) {
        SCOPED_TRACE("typed \"" + b.typed + "\"");
        this->Reconnect(testsupport::DemoConnection());
        const BoxRows untouched = b.stored();
        const BoxOutcome byEnter = Run(b, BoxLeave::ScriptedEnter);
        check(byEnter);
        for (BoxLeave l : kDesktopRoads) {
            if (l == BoxLeave::ClickSave && !b.saveWhileTyping) continue;
            SCOPED_TRACE(BoxLeaveName(l));
            const BoxOutcome got = Run(b, l, l == BoxLeave::ClickSave && byEnter.toldLeaving > 0);
            if (l == BoxLeave::Close) {
                EXPECT_EQ(got.stored, untouched) << "closing runs no rule and stores nothing";
                continue;
            }
            if (l == BoxLeave::ClickSave && byEnter.toldLeaving > 0)
                EXPECT_EQ(got.toldLeaving, byEnter.toldLeaving)
                    << "the press on Save tells what leaving the box tells, and saves nothing under it";
            if (l != BoxLeave::ClickSave) {
                EXPECT_EQ(got.shown, byEnter.shown);
                if (b.enterMovesOn || l == BoxLeave::Enter)
                    EXPECT_EQ(got.focusKept, byEnter.focusKept);
                else
                    EXPECT_FALSE(got.focusKept) << "a rule that refuses nothing lets the focus go";
            }
            EXPECT_EQ(got.told, byEnter.told);
            EXPECT_EQ(got.stored, byEnter.stored);
        }
    }

    // A text the rule refuses: the scripted Enter tells `message` and keeps the clerk in the box; every road
    // does the same and stores nothing; a click on Save is told once and clicks nothing (the harness's Save
    // click after the other roads is told again, as after Enter); the close tells nothing and stores nothing.
    void ExpectEveryRoadRefuses(const Box& b, const std::string& message) {
        SCOPED_TRACE("typed \"" + b.typed + "\"");
        this->Reconnect(testsupport::DemoConnection());
        const BoxRows untouched = b.stored();
        const BoxOutcome byEnter = Run(b, BoxLeave::ScriptedEnter);
        EXPECT_TRUE(byEnter.focusKept);
        ASSERT_FALSE(byEnter.told.empty());
        EXPECT_EQ(byEnter.told[0], message);
        EXPECT_EQ(byEnter.stored, untouched);
        for (BoxLeave l : kDesktopRoads) {
            SCOPED_TRACE(BoxLeaveName(l));
            const BoxOutcome got = Run(b, l);
            EXPECT_EQ(got.stored, untouched) << "nothing stored";
            if (l == BoxLeave::Close) {
                EXPECT_TRUE(got.told.empty()) << "closing runs no check";
                continue;
            }
            if (l == BoxLeave::ClickSave) {
                EXPECT_EQ(got.told, std::vector<std::string>{message}) << "told once; Save clicks nothing";
                continue;
            }
            EXPECT_TRUE(got.focusKept);
            EXPECT_EQ(got.shown, byEnter.shown);
            EXPECT_EQ(got.told, byEnter.told);
        }
    }

    // A box laid over a grid's cell, the grid's editor: every way of leaving it (Enter, Tab, a click elsewhere,
    // the Down arrow, a click on Save) shows, tells and stores what the scripted Enter does; Esc gives the
    // typing up: the box hides, the grid takes the focus, and `gaveUp` states what the window then shows and
    // what its Save stores.
    void ExpectEveryCellRoadAsEnter(const Box& b, const std::function<void(const BoxOutcome&)>& check,
                                    const std::function<void(const BoxOutcome&)>& gaveUp) {
        SCOPED_TRACE("typed \"" + b.typed + "\"");
        const BoxOutcome byEnter = Run(b, BoxLeave::ScriptedEnter);
        check(byEnter);
        for (BoxLeave l : {BoxLeave::Enter, BoxLeave::Tab, BoxLeave::ClickBox, BoxLeave::Down, BoxLeave::ClickSave}) {
            SCOPED_TRACE(BoxLeaveName(l));
            const BoxOutcome got = Run(b, l, l == BoxLeave::ClickSave && byEnter.toldLeaving > 0);
            if (l != BoxLeave::ClickSave) EXPECT_EQ(got.shown, byEnter.shown);
            EXPECT_EQ(got.told, byEnter.told);
            EXPECT_EQ(got.stored, byEnter.stored) << "saved = shown";
        }
        SCOPED_TRACE(BoxLeaveName(BoxLeave::Esc));
        const BoxOutcome esc = Run(b, BoxLeave::Esc);
        EXPECT_FALSE(esc.focusKept) << "the box hides and the grid takes the focus";
        gaveUp(esc);
    }

    // The box typed, then the button beside it clicked (its picker, its command): the box's rule runs on the
    // way, as on Enter. When the rule raised a window (a picker, a message, a refusal) that window took the
    // press: the clerk meets what Enter shows him, once, and the button runs nothing under it; when it
    // raised none, the button does its own work, `buttonWindow` once.
    void ExpectTheButtonAddsNothingUnderTheRule(const Box& b, const std::string& buttonWindow) {
        SCOPED_TRACE("typed \"" + b.typed + "\", then " + BoxLeaveName(BoxLeave::ClickButton));
        const BoxOutcome byEnter = Run(b, BoxLeave::ScriptedEnter);
        const BoxOutcome got = Run(b, BoxLeave::ClickButton);
        if (byEnter.toldLeaving > 0) {
            EXPECT_EQ(got.told, byEnter.told);
            EXPECT_EQ(got.toldLeaving, byEnter.toldLeaving);
            EXPECT_EQ(got.shown, byEnter.shown);
            EXPECT_EQ(got.stored, byEnter.stored);
        } else {
            EXPECT_EQ(got.toldLeaving, 1);
            ASSERT_FALSE(got.told.empty());
            EXPECT_EQ(got.told[0], buttonWindow);
        }
    }

    // A zip code box and the province it brings: a code the zip file holds ("6000", CEBU) shows and stores
    // its province; one it lacks ("9999") opens the zip picker once, given up here. Every road as Enter.
    struct ZipBox {
        const char* name;
        std::function<ui::TextBox&(W&)> zip, province;
        std::function<ui::Control&(W&)> elsewhere;
        bool enterMovesOn; // Enter on a known code goes on to the next box
        std::function<ui::CommandButton&(W&)> button; // its "..." picker button
        Reach reach = {}; // how the clerk brings the window up
    };
    void ExpectZipCodesEveryRoad(const std::string& id, std::function<void(W&)> open, std::function<void(W&)> prepare,
                                 std::function<ui::CommandButton&(W&)> save, const ZipBox& z) {
        SCOPED_TRACE(z.name);
        for (const char* typed : {"6000", "9999"}) {
            const bool known = std::string(typed) == "6000";
            Box b{open,
                  prepare,
                  z.zip,
                  typed,
                  z.elsewhere,
                  save,
                  [z](W& f) { return std::vector<std::string>{z.zip(f).Text(), z.province(f).Text()}; },
                  [this, id] {
                      return BoxQuery(*this->conn,
                                      "SELECT 'patient', ZipCode, Province FROM tbMedPatient WHERE IDNum = '" + id +
                                          "' UNION ALL SELECT 'member', ZipCode, Province FROM tbMedMember WHERE "
                                          "ZipCode IN ('6000', '9999') ORDER BY 1, 2, 3");
                  },
                  true,
                  known && z.enterMovesOn};
            b.reach = z.reach;
            ExpectEveryRoadAsEnter(b, [known, typed](const BoxOutcome& o) {
                ASSERT_EQ(o.shown.size(), 2u);
                EXPECT_EQ(o.shown[0], typed);
                EXPECT_EQ(std::count(o.told.begin(), o.told.end(), std::string("[frmZipCodeList]")), known ? 0 : 1)
                    << "the picker opens once for a code the file lacks";
                if (known) EXPECT_EQ(o.shown[1], "CEBU");
            });
        }
        ExpectOnePickerBesideTheButton(id, open, prepare, save, z);
    }

    // The zip code typed, then the box left by Enter, Tab, a click on another box or a click on its "..."
    // button, the picker given up (Esc) or "4027" taken from it: the picker opens once, for a code the file
    // lacks as for the button's own click (whose press the rule's picker takes), and no message comes
    // with it; what is picked is what is shown and what Save stores; given up, the box is left as Enter
    // leaves it.
    void ExpectOnePickerBesideTheButton(const std::string& id, std::function<void(W&)> open,
                                        std::function<void(W&)> prepare, std::function<ui::CommandButton&(W&)> save,
                                        const ZipBox& z) {
        const std::string picker = "[frmZipCodeList]";
        for (const char* pick : {"", "4027"}) {
            SCOPED_TRACE(std::string("in the picker: ") + (*pick ? "4027 taken" : "Esc"));
            std::optional<BoxOutcome> picked; // what Enter on an unknown code leaves once 4027 is taken
            for (const char* typed : {"9999", "6000"}) {
                SCOPED_TRACE(std::string("typed \"") + typed + "\"");
                const bool known = std::string(typed) == "6000";
                Box b{open, prepare, z.zip, typed, z.elsewhere, save,
                      [z](W& f) { return std::vector<std::string>{z.zip(f).Text(), z.province(f).Text()}; },
                      [this, id] {
                          return BoxQuery(*this->conn,
                                          "SELECT 'patient', ZipCode, Province FROM tbMedPatient WHERE IDNum = '" +
                                              id + "' UNION ALL SELECT 'member', ZipCode, Province FROM "
                                                   "tbMedMember WHERE ZipCode IN ('6000', '9999', '4027') ORDER BY 1, 2, 3");
                      }};
                b.button = z.button;
                b.pick = pick;
                b.reach = z.reach;
                this->Reconnect(testsupport::DemoConnection());
                const BoxOutcome byEnter = Run(b, BoxLeave::ScriptedEnter);
                ASSERT_EQ(byEnter.shown.size(), 2u);
                if (!known && *pick) {
                    EXPECT_EQ(byEnter.shown[0], "4027") << "the code picked is shown";
                    EXPECT_NE(byEnter.shown[1], "") << "with its province";
                    picked = byEnter;
                }
                for (BoxLeave l : {BoxLeave::Enter, BoxLeave::Tab, BoxLeave::ClickBox, BoxLeave::ClickButton}) {
                    SCOPED_TRACE(BoxLeaveName(l));
                    const BoxOutcome got = Run(b, l);
                    const auto pickers = std::count(got.told.begin(), got.told.end(), picker);
                    EXPECT_EQ(pickers, known && l != BoxLeave::ClickButton ? 0 : 1) << "one picker, once";
                    EXPECT_EQ(got.toldLeaving, pickers) << "no message on the way";
                    // The save's own word, after the picker, is what it says after Enter.
                    std::vector<std::string> saveTold = got.told, enterSaveTold = byEnter.told;
                    std::erase(saveTold, picker);
                    std::erase(enterSaveTold, picker);
                    EXPECT_EQ(saveTold, enterSaveTold);
                    // The button's own picker on a known code: 4027 taken replaces it, Esc keeps it.
                    const bool buttonPicked = known && l == BoxLeave::ClickButton && *pick;
                    if (buttonPicked && !picked) continue;
                    const BoxOutcome& as = buttonPicked ? *picked : byEnter;
                    EXPECT_EQ(got.shown, as.shown);
                    EXPECT_EQ(got.stored, as.stored) << "saved = shown";
                }
            }
        }
    }
};

// ---- "Medicare Payment Entry" at each hospital its payments branch on -------------------------------------

class PaymentBoxes : public BoxesOnDesktop<accounts::frmPayment>, public ::testing::WithParamInterface<const char*> {
protected:
    using W = accounts::frmPayment;
    PaymentBoxes() { client_ = GetParam(); }
    BoxRows Stored() {
        return BoxQuery(*conn, "SELECT ORNumber, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt FROM tbMedPayment "
                            "WHERE IdNum = '24000704' ORDER BY PaymentOrder");
    }
    Box Of(std::function<ui::TextBox&(W&)> box, const std::string& typed, std::function<void(W&)> prepare,
           bool saveWhileTyping) {
        Box b{nullptr,
                std::move(prepare),
                std::move(box),
                typed,
                [](W& p) -> ui::Control& { return p.txtAPVNum; },
                [](W& p) -> ui::CommandButton& { return p.cmdSave; },
                [](W& p) {
                    return std::vector<std::string>{p.txtTax.Text(), p.txtEntry.Text(), p.txtORAmount.Text(),
                                                    p.cmdSave.Enabled() ? "Save on" : "Save off"};
                },
                [this] { return Stored(); },
                saveWhileTyping};
        // A new payment on DIMAANO's unpaid 24000704: his claim on the Posted list, "&Payment Entry", then the
        // payment list's "&New".
        b.reach = FromMain(nullptr, [](shell::frmMedicare& m) {
            testsupport::SelectOnPostedList(m, "DIMAANO", "24000704");
            EXPECT_TRUE(m.mnuPaymentEntry.UserClick());
        }, [](ui::Form& list, qtui::FormWindow& w) {
            QTest::mouseClick(w.WidgetFor(dynamic_cast<accounts::frmPaymentList&>(list).cmdNew), Qt::LeftButton);
        });
        return b;
    }
};

TEST_P(PaymentBoxes, TheTaxOfTheORShareIsWorkedOutHoweverTheBoxIsLeft) {
    const bool withholds = std::string(GetParam()) != "GRUX";
    auto prepare = [](W& p) {
        EXPECT_TRUE(p.txtPayment.SetFocus());
        p.Type("OR-900303\r");
    };
    ExpectEveryRoadAsEnter(Of([](W& p) -> ui::TextBox& { return p.txtORAmt; }, "250", prepare, true),
                           [withholds](const BoxOutcome& o) {
                               ASSERT_EQ(o.shown.size(), 4u);
                               EXPECT_EQ(o.shown[0], withholds ? "5.00" : "0.00");
                               EXPECT_EQ(o.shown[1], withholds ? "245.00" : "250.00");
                               ASSERT_EQ(o.stored.size(), 1u);
                               EXPECT_EQ(rt::AmountOrZero(o.stored[0][1]), withholds ? 245 : 250) << "saved = shown";
                               EXPECT_EQ(rt::AmountOrZero(o.stored[0][2]), withholds ? 5 : 0);
                           });
}

// 50.00 typed in Room and Board, Drugs and Xray/Lab/Others tabbed through, and the OR share left untouched
// however it is left: its tax is worked out from the four parts as Enter there works it out (1.00 where the
// hospital withholds tax), and the payment stored is the net with its tax.
TEST_P(PaymentBoxes, TheTaxIsWorkedOutWhenTheORShareIsLeftUntouched) {
    const bool withholds = std::string(GetParam()) != "GRUX";
    auto prepare = [](W& p) {
        EXPECT_TRUE(p.txtPayment.SetFocus());
        p.Type("OR-900303\r");
        EXPECT_TRUE(p.txtRoomBoard.SetFocus());
        p.txtRoomBoard.Text("");
        p.Type("50\t\t\t");
        EXPECT_EQ(p.ActiveControl(), &p.txtORAmt);
    };
    ExpectEveryRoadAsEnter(Of([](W& p) -> ui::TextBox& { return p.txtORAmt; }, "", prepare, true),
                           [withholds](const BoxOutcome& o) {
                               ASSERT_EQ(o.shown.size(), 4u);
                               EXPECT_EQ(o.shown[0], withholds ? "1.00" : "0.00");
                               EXPECT_EQ(o.shown[1], withholds ? "49.00" : "50.00");
                               ASSERT_EQ(o.stored.size(), 1u);
                               EXPECT_EQ(rt::AmountOrZero(o.stored[0][1]), withholds ? 49 : 50) << "saved = shown";
                               EXPECT_EQ(rt::AmountOrZero(o.stored[0][2]), withholds ? 1 : 0);
                               EXPECT_EQ(rt::AmountOrZero(o.stored[0][3]), 50);
                           });
}

TEST_P(PaymentBoxes, AnUnknownReceiptIsRefusedWithItsReasonHoweverTheBoxIsLeft) {
    ExpectEveryRoadAsEnter(Of([](W& p) -> ui::TextBox& { return p.txtPayment; }, "OR-12345", nullptr, false),
                           [](const BoxOutcome& o) {
                               EXPECT_EQ(o.told, std::vector<std::string>{app::UnknownReceiptMessage("OR-12345")});
                               EXPECT_TRUE(o.focusKept);
                               EXPECT_EQ(o.shown.back(), "Save off");
                               EXPECT_TRUE(o.stored.empty());
                           });
}

// An unknown receipt, then the receipt list's button: the refusal alone, no list over it.
TEST_P(PaymentBoxes, AnUnknownReceiptThenItsListButtonIsRefusedAlone) {
    Box b = Of([](W& p) -> ui::TextBox& { return p.txtPayment; }, "OR-12345", nullptr, false);
    b.button = [](W& p) -> ui::CommandButton& { return p.cmdsearch; };
    ExpectTheButtonAddsNothingUnderTheRule(b, "[frmSearchOR]");
    const BoxOutcome got = Run(b, BoxLeave::ClickButton);
    EXPECT_EQ(got.told, std::vector<std::string>{app::UnknownReceiptMessage("OR-12345")});
    EXPECT_TRUE(got.focusKept);
}

INSTANTIATE_TEST_SUITE_P(Hospitals, PaymentBoxes, ::testing::Values("DEMO", "GRUX", "RUJ"),
                         [](const auto& info) { return std::string(info.param); });

// ---- Boxes laid over a grid's cell ------------------------------------------------------------------------

// A click on cell (r, c) of a list grid as it is drawn (its fixed row is the table's heading).
void ClickListCell(qtui::FormWindow& w, const ui::ListGrid& g, int r, int c) {
    auto* t = qobject_cast<QTableView*>(w.WidgetFor(g));
    ASSERT_NE(t, nullptr) << g.Name() << " is drawn as a table";
    const QModelIndex at = t->model()->index(r - g.FixedRows(), c);
    t->scrollTo(at);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(at).center());
}

// "Doctors List", from "View Doctor" of a new payment on DIMAANO's 24000704 (the main window's Posted list,
// "&Payment Entry", the list's "&New", the receipt typed): "Add Payment" lays the amount box over the first
// doctor's Payment; 1,120.00 typed brings the doctor's rate (10) and the net on the VAT-exclusive base
// (1,020.00) into his row however the box is left, and Save stores the row as shown. Esc gives the typing up:
// the row is as loaded and Save changes nothing.
class DoctorPaymentBoxes : public BoxesOnDesktop<accounts::frmDoctorListPatient> {
protected:
    using W = accounts::frmDoctorListPatient;
};

TEST_F(DoctorPaymentBoxes, APaymentBringsItsTaxAndNetHoweverTheBoxIsLeft) {
    Box b{nullptr,
          [](W& d) { EXPECT_TRUE(d.cmdAddPayment.UserClick()); },
          [](W& d) -> ui::TextBox& { return d.txtDocAmount; },
          "1120",
          [](W& d) -> ui::Control& { return d.gridDoctors; },
          [](W& d) -> ui::CommandButton& { return d.cmdSave; },
          [](W& d) {
              return std::vector<std::string>{d.gridDoctors.TextMatrix(1, 3), d.gridDoctors.TextMatrix(1, 4),
                                              d.gridDoctors.TextMatrix(1, 5)};
          },
          [this] {
              return BoxQuery(*conn, "SELECT DocCode, OrNumber, Payment, WTax, Net FROM tbMedDoctors WHERE IDNum = "
                                     "'24000704' ORDER BY DocCode");
          }};
    // A click on the doctor's name.
    b.clickElsewhere = [](W& d, qtui::FormWindow& w) { ClickListCell(w, d.gridDoctors, 1, 1); };
    b.reach = FromMain(
        [this](W&) {
            Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
                 "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')");
        },
        [](shell::frmMedicare& m) {
            testsupport::SelectOnPostedList(m, "DIMAANO", "24000704");
            EXPECT_TRUE(m.mnuPaymentEntry.UserClick());
        },
        [](ui::Form& shown, qtui::FormWindow& w) {
            if (auto* list = dynamic_cast<accounts::frmPaymentList*>(&shown)) {
                QTest::mouseClick(w.WidgetFor(list->cmdNew), Qt::LeftButton);
            } else if (auto* p = dynamic_cast<accounts::frmPayment*>(&shown)) {
                EXPECT_TRUE(p->txtPayment.SetFocus());
                p->Type("OR-900303\r");
                QTest::mouseClick(w.WidgetFor(p->cmdDoctorsPayment), Qt::LeftButton);
            } else {
                ADD_FAILURE() << shown.Name() << " met on the way to the doctors' list";
            }
        });
    ExpectEveryCellRoadAsEnter(
        b,
        [](const BoxOutcome& o) {
            EXPECT_EQ(o.shown, (std::vector<std::string>{"1120.00", "10", "1020"}));
            EXPECT_EQ(o.told, std::vector<std::string>{"Payment successfully save..!"});
            ASSERT_EQ(o.stored.size(), 1u);
            EXPECT_EQ(o.stored[0][1], "OR-900303");
            EXPECT_EQ(rt::AmountOrZero(o.stored[0][2]), 1120) << "saved = shown";
            EXPECT_EQ(rt::AmountOrZero(o.stored[0][3]), 10);
            EXPECT_EQ(rt::AmountOrZero(o.stored[0][4]), 1020);
        },
        [](const BoxOutcome& o) {
            ASSERT_EQ(o.shown.size(), 3u);
            EXPECT_EQ(rt::AmountOrZero(o.shown[0]), 0) << "the payment as loaded";
            EXPECT_EQ(rt::AmountOrZero(o.shown[2]), 0) << "no net worked out";
            EXPECT_EQ(o.told, std::vector<std::string>{"No doctor's payment was changed."});
            ASSERT_EQ(o.stored.size(), 1u);
            EXPECT_NE(o.stored[0][1], "OR-900303");
            EXPECT_EQ(rt::AmountOrZero(o.stored[0][2]), 0) << "nothing given up is stored";
        });
}

// "Manual Computation" over the items of an admission's pharmacy (D1 500 at P1, D1 300 at P2, D2 200), shown as
// the computation windows show it with a package of 1,500.00: 450 typed in D1's "PHIC Amount" box is stored
// however the box is left (a click elsewhere: D2's code), and Save keeps it; Esc gives the typing up, the cell
// back at 0.00, and Save stores nothing.
class ManualAllocationBoxes : public BoxesOnDesktop<rates::frmManualComputation> {
protected:
    using W = rates::frmManualComputation;
};

TEST_F(ManualAllocationBoxes, AnAmountIsStoredHoweverTheBoxIsLeft) {
    Box b{[this](W& m) {
              Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, LocationID) VALUES "
                   "('24009941', 'PH', 'D1', 500, 1, 'P1'), ('24009941', 'PH', 'D1', 300, 1, 'P2'), "
                   "('24009941', 'PH', 'D2', 200, 1, 'P1'), ('24009941', 'LB', 'L1', 1000, 1, 'L');"
                   "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                   "isCompensable) VALUES "
                   "('24009941', 'CLERK', 'D1', 'PH', 'P1', 500, 0), ('24009941', 'CLERK', 'D1', 'PH', 'P2', 300, 0), "
                   "('24009941', 'CLERK', 'D2', 'PH', 'P1', 200, 0), ('24009941', 'CLERK', 'L1', 'LB', 'L', 1000, 0);");
              m.IdNum = "24009941";
              m.PackageID = "1";
              m.Package = "PNEUMONIA";
              m.PackageAmount = 1500;
              m.PatientType = "INPATIENT";
          },
          [](W& m) {
              // The pharmacy, then D1's amount at P1.
              EXPECT_TRUE(m.grdRevenueCenters.UserClickCell(2, 0));
              EXPECT_TRUE(m.grdManualAllocation.UserClickCell(1, W::colPHIC));
          },
          [](W& m) -> ui::TextBox& { return m.txtPHICAmount; },
          "450",
          [](W& m) -> ui::Control& { return m.grdManualAllocation; },
          [](W& m) -> ui::CommandButton& { return m.cmdSave; },
          [](W& m) {
              return std::vector<std::string>{m.grdManualAllocation.TextMatrix(1, W::colPHIC),
                                              m.lblAllocatableAmount.Caption()};
          },
          [this] {
              return BoxQuery(*conn, "SELECT RevenueID, ItemID, LocationID, PHICAmount FROM tbMedSOA WHERE IDNum = "
                                     "'24009941' ORDER BY RevenueID, ItemID, LocationID");
          }};
    b.clickElsewhere = [](W& m, qtui::FormWindow& w) { ClickListCell(w, m.grdManualAllocation, 3, W::colItemID); };
    ExpectEveryCellRoadAsEnter(
        b,
        [](const BoxOutcome& o) {
            EXPECT_EQ(o.shown, (std::vector<std::string>{"450", "1050.00"}));
            EXPECT_TRUE(o.told.empty());
            ASSERT_EQ(o.stored.size(), 1u);
            EXPECT_EQ(o.stored[0][1], "D1");
            EXPECT_EQ(o.stored[0][2], "P1");
            EXPECT_EQ(rt::AmountOrZero(o.stored[0][3]), 450) << "saved = shown";
        },
        [](const BoxOutcome& o) {
            EXPECT_EQ(o.shown, (std::vector<std::string>{"0.00", "1500.00"}));
            EXPECT_TRUE(o.stored.empty()) << "nothing given up is stored";
        });
}

// Manual Allocation as the clerk at a hospital that allocates the case rates by hand (YQB) reaches it, with
// and without tagging: VILLAROMAN's 24000160 on the Discharge list, "Automatic Computation" (the tagging
// window activated and closed where the hospital tags), J18.9 chosen in the case-rate picker, "Manual
// &Allocation". The bill's one revenue centre under a case rate is the X-ray's (XR001, 650.00): 400 typed in
// its "PHIC Amount" box is stored however the box is left, and the computation's Save then stores the insurer's
// shares it showed, read back from the rows once every window is closed; Esc gives the typing up, the cell
// back at 0.00, and nothing of the 400 is stored anywhere. The computation's money rules hold after each step.
class ManualAllocationFromTheComputation : public BoxesOnDesktop<rates::frmManualComputation> {
protected:
    using W = rates::frmManualComputation;
    using Computation = compute::frmMedComputationACR;

    // The insurer's shares the computation shows, room and board to the O.R.
    static std::vector<std::string> Shares(Computation& c) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(rt::Format(compute::common::GridAmount(c.geCompute, r, compute::common::kMedicare), "0.00"));
        return v;
    }
    static void ExpectMoney(Computation& c, const std::string& when) {
        const std::vector<std::string> broken = compute::common::GridViolations(c);
        EXPECT_TRUE(broken.empty()) << when << ": " << (broken.empty() ? "" : broken.front());
    }
    static void Click(qtui::FormWindow& w, ui::Control& c) {
        QTest::mouseClick(w.WidgetFor(c), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    Box AllocationBox(bool tags) {
        Box b{nullptr,
              [](W& m) {
                  EXPECT_TRUE(m.grdRevenueCenters.UserClickCell(1, 0));
                  EXPECT_TRUE(m.grdManualAllocation.UserClickCell(1, W::colPHIC));
              },
              [](W& m) -> ui::TextBox& { return m.txtPHICAmount; },
              "400",
              [](W& m) -> ui::Control& { return m.grdManualAllocation; },
              [](W& m) -> ui::CommandButton& { return m.cmdSave; },
              [](W& m) {
                  return std::vector<std::string>{m.grdRevenueCenters.TextMatrix(1, 0),
                                                  m.grdManualAllocation.TextMatrix(1, W::colItemID),
                                                  m.grdManualAllocation.TextMatrix(1, W::colPHIC)};
              },
              [this] {
                  BoxRows rows = BoxQuery(*conn, "SELECT RevenueID, ItemID, PHICAmount + 0 FROM tbMedSOA WHERE IDNum "
                                                 "= '24000160' ORDER BY RevenueID, ItemID");
                  std::vector<std::string> stored{"stored"};
                  for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
                      stored.push_back(rt::Format(
                          rt::AmountOrZero(Scalar(std::string("SELECT ") + c +
                                                  " FROM tbMedActual WHERE IDNum = '24000160'")),
                          "0.00"));
                  rows.push_back(stored);
                  rows.push_back(computationShown);
                  rows.push_back(computationTold);
                  return rows;
              }};
        b.clickElsewhere = [](W& m, qtui::FormWindow& w) { ClickListCell(w, m.grdManualAllocation, 1, W::colItemID); };
        b.reach = FromMain(
            [this, tags](W&) {
                auto& s = app::Shared();
                s.ClientName = "YQB";
                s.isAllowSlashing = tags;
                s.SlashingForm = "1";
                s.UserValidated = true;
                // Every doctor's accreditation runs well beyond today: no reminder on the way.
                Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
                computationShown = {"shown"};
                computationTold = {"told"};
            },
            [](shell::frmMedicare& m) {
                testsupport::SelectOnDischargeList(m, "VILLAROMAN", "24000160");
                EXPECT_TRUE(m.mnuAutomaticComputation.UserClick());
            },
            [this, tags](ui::Form& shown, qtui::FormWindow& w) {
                if (auto* c = dynamic_cast<Computation*>(&shown)) {
                    ExpectMoney(*c, "the opening");
                    if (tags) {
                        Click(w, c->cmdSlashing);
                        ExpectMoney(*c, "tagged");
                    }
                    Click(w, c->cmdLookPackage(0));
                    ASSERT_TRUE(c->Model.CaseRateChosen(0)) << "J18.9 was not chosen";
                    ExpectMoney(*c, "J18.9 chosen");
                    EXPECT_FALSE(c->cmdSave.Enabled()) << "the case rate waits for its allocation";
                    Click(w, c->cmdManual);
                    ExpectMoney(*c, "allocated");
                    computationShown = Shares(*c);
                    computationShown.insert(computationShown.begin(), "stored");
                    const std::size_t before = boxes.size();
                    ASSERT_TRUE(c->cmdSave.Enabled());
                    Click(w, c->cmdSave);
                    for (std::size_t i = before; i < boxes.size(); ++i)
                        computationTold.push_back(boxes[i].text);
                    EXPECT_FALSE(c->IsLoaded()) << "a completed save closes the window";
                } else if (auto* t = dynamic_cast<compute::tagging::frmSlashing*>(&shown)) {
                    // Every line compensable.
                    Click(w, t->cmdActivate);
                    Click(w, t->cmdExit);
                } else if (auto* p = dynamic_cast<rates::frmLookUp*>(&shown)) {
                    // By its diagnosis code, typed, and Enter.
                    Click(w, p->optSearchType(1));
                    Typed(w, p->txtSearch, "J18.9");
                    QCoreApplication::processEvents();
                    Key(w, Qt::Key_Return);
                } else {
                    ADD_FAILURE() << shown.Name() << " met on the way to Manual Allocation";
                }
            });
        return b;
    }

    std::vector<std::string> computationShown, computationTold;
};

TEST_F(ManualAllocationFromTheComputation, AnAmountLeftAnyWayIsWhatTheComputationSavesAndEscStoresNothing) {
    // The rows read back: the statement of account's lines, then the shares stored, the shares the computation
    // showed before its Save, and what its Save told. Saved = shown; the statement's lines, where there are
    // any, make the shares stored.
    const auto expectSavedAsShown = [](const BoxOutcome& o) {
        ASSERT_GE(o.stored.size(), 3u);
        const std::size_t n = o.stored.size();
        const std::vector<std::string>& stored = o.stored[n - 3];
        EXPECT_EQ(stored, o.stored[n - 2]) << "what the computation saved is what it showed";
        EXPECT_EQ(o.stored[n - 1], std::vector<std::string>{"told"}) << "the computation's Save asked nothing";
        double statement = 0, shares = 0;
        for (std::size_t i = 0; i + 3 < n; ++i)
            statement += rt::AmountOrZero(o.stored[i][2]);
        for (std::size_t i = 1; i < stored.size(); ++i)
            shares += rt::AmountOrZero(stored[i]);
        if (n > 3) EXPECT_NEAR(statement, shares, 0.005) << "the statement of account makes the shares stored";
    };
    for (bool tags : {false, true}) {
        SCOPED_TRACE(tags ? "the hospital tags in its first tagging window" : "the hospital does not tag");
        ExpectEveryCellRoadAsEnter(
            AllocationBox(tags),
            [&](const BoxOutcome& o) {
                EXPECT_EQ(o.shown, (std::vector<std::string>{"XR", "XR001", "400"}));
                EXPECT_TRUE(o.told.empty());
                expectSavedAsShown(o);
                ASSERT_EQ(o.stored.size(), 4u);
                EXPECT_EQ(o.stored[0], (std::vector<std::string>{"XR", "XR001", "400"})) << "the allocation stored";
                // The X-ray's allocation is the hospital's share of "X-ray, laboratory and others"; nothing
                // else under the case rate.
                EXPECT_EQ(o.stored[1], (std::vector<std::string>{"stored", "0.00", "0.00", "400.00", "0.00"}));
            },
            [&](const BoxOutcome& o) {
                EXPECT_EQ(o.shown, (std::vector<std::string>{"XR", "XR001", "0.00"}));
                expectSavedAsShown(o);
                // Nothing allocated by hand: the drugs and others take what is compensable there, and a
                // statement of account is kept of it where the hospital tags.
                EXPECT_EQ(o.stored[o.stored.size() - 3],
                          (std::vector<std::string>{"stored", "0.00", "6350.50", "1900.00", "0.00"}));
                EXPECT_EQ(o.stored.size(), tags ? 6u : 3u);
                for (std::size_t i = 0; i + 3 < o.stored.size(); ++i)
                    EXPECT_NE(o.stored[i], (std::vector<std::string>{"XR", "XR001", "400"}))
                        << "the typing given up was stored";
            });
    }
}

// "Update Doctor Type" from ESTRELLA's 11000361 (the Computed list, "&Medicare Data Entry": the first-period
// window, its doctors' page, "Update Order"): 5 typed as the order of the surgeon D003 makes him the second
// surgeon however the box is left (a click elsewhere: his name), and UPDATE stores it; Esc gives the typing
// up and UPDATE keeps every doctor's type.
class DoctorOrderBoxes : public BoxesOnDesktop<lookup::frmDoctorType> {
protected:
    using W = lookup::frmDoctorType;
    // The order window's row of the surgeon D003.
    static int SurgeonRow(W& f) {
        for (int r = 1; r < f.grdOrder.Rows(); ++r)
            if (f.grdOrder.TextMatrix(r, W::colDoctorID) == "D003") return r;
        ADD_FAILURE() << "D003 is not listed";
        return 1;
    }
};

TEST_F(DoctorOrderBoxes, AnOrderIsTakenHoweverTheBoxIsLeft) {
    Box b{nullptr,
          [](W& f) { EXPECT_TRUE(f.grdOrder.UserClickCell(SurgeonRow(f), W::colOrder)); },
          [](W& f) -> ui::TextBox& { return f.txtEntry; },
          "5",
          [](W& f) -> ui::Control& { return f.grdOrder; },
          [](W& f) -> ui::CommandButton& { return f.cmdUpdate; },
          [](W& f) {
              const int r = SurgeonRow(f);
              return std::vector<std::string>{f.grdOrder.TextMatrix(r, W::colOrder), f.grdOrder.TextMatrix(r, W::colRole)};
          },
          [this] {
              return BoxQuery(*conn, "SELECT DocCode, DocType FROM tbMedDoctors WHERE IDNum = '11000361' ORDER BY DocCode");
          }};
    b.clickElsewhere = [](W& f, qtui::FormWindow& w) { ClickListCell(w, f.grdOrder, SurgeonRow(f), W::colName); };
    b.reach = FromMain(
        nullptr,
        [](shell::frmMedicare& m) {
            testsupport::SelectOnComputedList(m, "ESTRELLA", "11000361");
            EXPECT_TRUE(m.mnuMedicareDataEntry.UserClick());
        },
        [](ui::Form& shown, qtui::FormWindow& w) {
            auto* e = dynamic_cast<entry::frmOldEntry*>(&shown);
            if (!e) {
                ADD_FAILURE() << shown.Name() << " met on the way to the doctors' order";
                return;
            }
            EXPECT_TRUE(e->stMed.UserSelectTab(3));
            QCoreApplication::processEvents();
            QTest::mouseClick(w.WidgetFor(e->cmdOrder), Qt::LeftButton);
        });
    const BoxRows stored{{"D001", "P"},  {"D002", "A"},  {"D003", "S"}, {"D004", "P4"},
                         {"D005", "P3"}, {"D006", "P2"}, {"D007", "P5"}};
    ExpectEveryCellRoadAsEnter(
        b,
        [&stored](const BoxOutcome& o) {
            EXPECT_EQ(o.shown, (std::vector<std::string>{"5", "Surgeon 2, was Surgeon 1"}));
            EXPECT_TRUE(o.told.empty());
            BoxRows updated = stored;
            updated[2][1] = "S2";
            EXPECT_EQ(o.stored, updated) << "saved = shown";
        },
        [&stored](const BoxOutcome& o) {
            ASSERT_EQ(o.shown.size(), 2u);
            EXPECT_EQ(o.shown[1], "Surgeon 1") << "the order as it was";
            EXPECT_EQ(o.stored, stored) << "nothing given up is stored";
        });
}

// ---- "Payment - Batch" at each hospital its tax branches on ------------------------------------------------

// The over payment typed into the claim's entry goes into "HB Payment" however the box is left: the save,
// which refuses an allocation that does not add up to the payment, posts what Enter posts.
class BatchBoxes : public BoxesOnDesktop<accounts::frmPaymentBatchEntry>,
                   public ::testing::WithParamInterface<const char*> {
protected:
    using W = accounts::frmPaymentBatchEntry;
    BatchBoxes() { client_ = GetParam(); }
};

TEST_P(BatchBoxes, AnOverPaymentGoesIntoThePaymentHoweverTheBoxIsLeft) {
    Box b{nullptr,
          [](W& w) {
              // The receipt confirmed ("Yes", the default), then DIMAANO's claim found.
              EXPECT_TRUE(w.txtPayment.SetFocus());
              w.Type("OR-900303\r");
              EXPECT_TRUE(w.txtSearch.SetFocus());
              w.Type("24000704\r");
          },
          [](W& w) -> ui::TextBox& { return w.txtOverPayment; },
          "100",
          [](W& w) -> ui::Control& { return w.txtAPVNum; },
          [](W& w) -> ui::CommandButton& { return w.cmdSave; },
          [](W& w) { return std::vector<std::string>{w.txtOverPayment.Text(), w.txtEntry.Text(), w.txtTax.Text()}; },
          [this] {
              return BoxQuery(*conn, "SELECT ORNumber, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt FROM "
                                     "tbMedPayment WHERE IdNum = '24000704' ORDER BY PaymentOrder");
          },
          true,
          false};
    b.reach = FromMain(nullptr, [](shell::frmMedicare& m) { m.PressKey(ui::vbKeyF4); }); // "&Batch Payment Entry"
    ExpectEveryRoadAsEnter(b, [](const BoxOutcome& o) {
        ASSERT_EQ(o.shown.size(), 3u);
        EXPECT_EQ(o.shown[0], "100");
        ASSERT_EQ(o.stored.size(), 1u) << "posted";
        // The parts and the over payment, less the tax, are the payment shown and stored.
        EXPECT_EQ(rt::AmountOrZero(o.stored[0][1]), rt::AmountOrZero(o.shown[1])) << "saved = shown";
        double parts = 100 - rt::AmountOrZero(o.stored[0][2]);
        for (int i = 3; i <= 6; ++i)
            parts += rt::AmountOrZero(o.stored[0][i]);
        EXPECT_NEAR(parts, rt::AmountOrZero(o.stored[0][1]), 0.001);
    });
}

INSTANTIATE_TEST_SUITE_P(Hospitals, BatchBoxes, ::testing::Values("DEMO", "GRUX"),
                         [](const auto& info) { return std::string(info.param); });

// ---- The case rates' new code ---------------------------------------------------------------------------------

// A new case rate's code typed by hand that the schedule has is pointed out once, however the box is left
// (Enter, then the box left later, warned twice); the save then refuses it and stores nothing.
class CaseRateBoxes : public BoxesOnDesktop<rates::frmBuildCaseRate> {};

TEST_F(CaseRateBoxes, AScheduledCodeIsPointedOutOnceHoweverTheBoxIsLeft) {
    using W = rates::frmBuildCaseRate;
    Box b{nullptr,
          [](W& w) {
              EXPECT_TRUE(w.vkcmdNew.UserClick());
              EXPECT_TRUE(w.cmdNewCaseRate.UserClick());
              w.txtCaseRate.Text("DUPLICATE");
          },
          [](W& w) -> ui::TextBox& { return w.txtNewCode; },
          "J18.9",
          [](W& w) -> ui::Control& { return w.txtCaseRate; },
          [](W& w) -> ui::CommandButton& { return w.cmdAdd; },
          [](W& w) { return std::vector<std::string>{w.txtNewCode.Text(), w.txtCaseRate.Text()}; },
          [this] { return BoxQuery(*conn, "SELECT Code, COUNT(*) FROM tbMedPackage_New GROUP BY Code ORDER BY Code"); },
          true,
          false};
    b.reach = FromMain(nullptr, [](shell::frmMedicare& m) { EXPECT_TRUE(m.mnuBuildCaseRates.UserClick()); });
    ExpectEveryRoadAsEnter(b, [](const BoxOutcome& o) {
        ASSERT_FALSE(o.told.empty());
        EXPECT_EQ(o.told[0], "Case Rate Code is already in the list..");
        EXPECT_EQ(std::count(o.told.begin(), o.told.end(), std::string("Case Rate Code is already in the list..")), 1)
            << "once per code";
    });
}

// ---- Claim Form 1 --------------------------------------------------------------------------------------------

class Form1Boxes : public BoxesOnDesktop<entry::frmForm1Entry> {
protected:
    using W = entry::frmForm1Entry;
    void SetUp() override {
        BoxesOnDesktop::SetUp();
        // A hospital without the attending doctor's check before the save: the gestures are the boxes' own.
        app::Shared().EnablePFPHICValidCF1 = false;
    }
    // MAÑALAC's admission (no form saved yet), handed over by the main window's command, at a hospital
    // without the doctor's check.
    static void Open(W&) { app::Shared().EnablePFPHICValidCF1 = false; }
    BoxRows Stored() {
        return BoxQuery(*conn,
                     "SELECT 'employer', EmployerNum, EmployerName, EmployerAddress FROM tbMedEmployer WHERE EmployerNum "
                     "IN ('20-200000001-1', '20-123456789-0') UNION ALL "
                     "SELECT 'member', MemberNumber, MemberType, LastName FROM tbMedMember WHERE MemberNumber IN "
                     "('19-000862003-4', '19-000200779-3') UNION ALL "
                     "SELECT 'form', Idnum, MemberType, employernum FROM tbMedForm1 WHERE Idnum = '26000862' "
                     "ORDER BY 1, 2");
    }
    // MAÑALAC found on the In-Patient list, "Medicare Form 1 Entry" (F1).
    Reach Road(std::function<void(W&)> open) {
        return FromMain(std::move(open), [](shell::frmMedicare& m) { testsupport::Form1FromInPatientList(m, "MAÑALAC"); });
    }
    Box Of(std::function<ui::TextBox&(W&)> box, const std::string& typed, std::function<void(W&)> prepare) {
        Box b{Open,
                std::move(prepare),
                std::move(box),
                typed,
                [](W& f) -> ui::Control& { return f.txtEmpContactNum; },
                [](W& f) -> ui::CommandButton& { return f.cmdCheckMDR; },
                [](W& f) {
                    return std::vector<std::string>{f.txtMember(12).Text(), f.cmbType.Text(), f.txtEmplrNumber.Text(),
                                                    f.txtMember(14).Text(), f.txtMember(13).Text()};
                },
                [this] { return Stored(); }};
        b.reach = Road(Open);
        return b;
    }
};

// D'ORO TRADING picked for JOSE, then BAYANIHAN's number typed over it.
TEST_F(Form1Boxes, AnEmployerNumberShowsItsOwnEmployerHoweverTheBoxIsLeft) {
    auto prepare = [](W& f) {
        EXPECT_TRUE(f.optRelative(0).UserClick());
        EXPECT_TRUE(f.txtMemNumber.SetFocus());
        f.Type("19-000862003-4\r");
        f.txtEmplrNumber.Text("20-123456789-0");
        f.txtMember(14).Text("D'ORO TRADING CORPORATION");
        f.txtMember(13).Text("88 ONGPIN ST., BINONDO, MANILA");
    };
    ExpectEveryRoadAsEnter(Of([](W& f) -> ui::TextBox& { return f.txtEmplrNumber; }, "20-200000001-1", prepare),
                           [](const BoxOutcome& o) {
                               ASSERT_EQ(o.shown.size(), 5u);
                               EXPECT_EQ(o.shown[3], "BAYANIHAN SHIPPING LINES, INC.");
                               EXPECT_EQ(o.told, std::vector<std::string>{"Form 1 entry has been successfully saved.."});
                               ASSERT_EQ(o.stored.size(), 5u);
                               EXPECT_EQ(o.stored[0][2], "D'ORO TRADING CORPORATION");
                               EXPECT_EQ(o.stored[1][2], "BAYANIHAN SHIPPING LINES, INC.");
                               EXPECT_EQ(o.stored[2][3], "20-200000001-1") << "the form under the number typed";
                           });
}

// SELF, VILLANUEVA's number typed: her names and her recorded type (SSS-RETIREE, 5), kept by the save.
TEST_F(Form1Boxes, AMemberNumberBringsTheMembersRecordedTypeHoweverTheBoxIsLeft) {
    auto prepare = [](W& f) { EXPECT_TRUE(f.optRelative(0).UserClick()); };
    ExpectEveryRoadAsEnter(Of([](W& f) -> ui::TextBox& { return f.txtMemNumber; }, "19-000200779-3", prepare),
                           [](const BoxOutcome& o) {
                               ASSERT_EQ(o.shown.size(), 5u);
                               EXPECT_EQ(o.shown[0], "VILLANUEVA");
                               ASSERT_EQ(o.stored.size(), 5u);
                               EXPECT_EQ(o.stored[2][2], "5") << "the form keeps her type";
                               EXPECT_EQ(o.stored[4][2], "5") << "her record keeps her type";
                           });
}

// The attending doctor's code (shown at a hospital with the doctor's check before the save) and the employer
// number, each typed, then the "..." beside it, at a hospital with and without the doctor's check: a code
// the doctor file lacks opens the doctor list once (the rule's) and its word on the doctor comes once, with
// no second list after it; the employer number is looked up on the way and the employer list opens once.
TEST_F(Form1Boxes, ABoxThenItsButtonOpensOnePicker) {
    struct Row {
        const char* name;
        std::function<ui::TextBox&(W&)> box;
        std::function<ui::CommandButton&(W&)> button;
        const char* typed;
        const char* buttonWindow;
        std::vector<bool> doctorCheck; // the hospital settings the box is shown under
    };
    const Row rows[] = {
        {"txtAttdngDrCode", [](W& f) -> ui::TextBox& { return f.txtAttdngDrCode; },
         [](W& f) -> ui::CommandButton& { return f.cmdAttdngDr; }, "ZZZ", "[frmDoctorList]", {true}},
        {"txtEmplrNumber", [](W& f) -> ui::TextBox& { return f.txtEmplrNumber; },
         [](W& f) -> ui::CommandButton& { return f.cmdEmployerList; }, "20-200000001-1", "[frmEmployerList]",
         {false, true}},
        {"txtMember(9)", [](W& f) -> ui::TextBox& { return f.txtMember(9); },
         [](W& f) -> ui::CommandButton& { return f.cmdMemFindZip; }, "9999", "[frmZipCodeList]", {false, true}},
    };
    for (const Row& r : rows)
        for (bool check : r.doctorCheck) {
            SCOPED_TRACE(std::string(r.name) + (check ? ", the doctor checked before the save" : ", no doctor check"));
            Box b = Of(r.box, r.typed, [](W& f) { EXPECT_TRUE(f.optRelative(0).UserClick()); });
            b.open = [check](W& f) {
                Open(f);
                app::Shared().EnablePFPHICValidCF1 = check;
            };
            b.reach = Road(b.open);
            b.button = r.button;
            ExpectTheButtonAddsNothingUnderTheRule(b, r.buttonWindow);
            const BoxOutcome got = Run(b, BoxLeave::ClickButton);
            EXPECT_EQ(std::count(got.told.begin(), got.told.end(), std::string(r.buttonWindow)), 1) << "one picker, once";
        }
}

// MAÑALAC's member zip code, SELF under JOSE's number.
TEST_F(Form1Boxes, AZipCodeBringsItsProvinceHoweverTheBoxIsLeft) {
    ExpectZipCodesEveryRoad(
        "26000862", Open,
        [](W& f) {
            EXPECT_TRUE(f.optRelative(0).UserClick());
            EXPECT_TRUE(f.txtMemNumber.SetFocus());
            f.Type("19-000862003-4\r");
        },
        [](W& f) -> ui::CommandButton& { return f.cmdCheckMDR; },
        {"txtMember(9)", [](W& f) -> ui::TextBox& { return f.txtMember(9); },
         [](W& f) -> ui::TextBox& { return f.txtMember(6); },
         [](W& f) -> ui::Control& { return f.txtEmpContactNum; }, false,
         [](W& f) -> ui::CommandButton& { return f.cmdMemFindZip; }, Road(Open)});
}

// ---- The admitting member type of the three entry windows ------------------------------------------------

template <class W> class MemberTypeBoxes : public BoxesOnDesktop<W> {};
template <class W> const char* BoxClaimOf();
// A hospital whose main window opens the direct filer's window (data entry from the admission lists).
const char* const kDirectFilersHospital = "KV";
template <> const char* BoxClaimOf<entry::frmEntryACR>() { return "24000098"; }
template <> const char* BoxClaimOf<entry::frmEntry>() { return "13000612"; }
// The first-period window's claim is one the Computed list holds: the data-entry command opens that window
// only from the Computed or Posted list, and D'AQUINO's 11000363 (never computed) is on neither; its
// confinement on the Discharge list opens in the all-case-rate window.
template <> const char* BoxClaimOf<entry::frmOldEntry>() { return "11000361"; }
// Whose claim it is, as the clerk searches the list for it.
template <class W> const char* BoxPatientOf();
template <> const char* BoxPatientOf<entry::frmEntryACR>() { return "PEÑARANDA"; }
template <> const char* BoxPatientOf<entry::frmEntry>() { return "O'HARA"; }
template <> const char* BoxPatientOf<entry::frmOldEntry>() { return "ESTRELLA"; }
// The entry window of the claim from the main window: the all-case-rate window by "&Direct Filing" on the
// Discharge list's confinement, the middle and first-period ones by the data-entry command on the Computed
// list's claim, the direct filer's by the data-entry command on the Posted list's direct filers (only a
// hospital that enters claims from the admission lists opens it: Ctrl+N, "&Direct Filing", opens the
// all-case-rate window; its suites run at such a hospital).
template <class W> typename BoxesOnDesktop<W>::Reach EntryRoad(BoxesOnDesktop<W>& t) {
    if constexpr (std::is_same_v<W, entry::frmDirect>)
        return t.FromMain(nullptr, [](shell::frmMedicare& m) {
            testsupport::SelectOnPostedList(m, "DELA PEÑA", BoxClaimOf<W>(), 2);
            EXPECT_TRUE(m.mnuMedicareDataEntry.UserClick());
        });
    else if constexpr (std::is_same_v<W, entry::frmEntryACR>)
        return t.ByDirectFiling(nullptr, BoxPatientOf<W>(), BoxClaimOf<W>());
    else
        return t.ByDataEntry(nullptr, BoxPatientOf<W>(), BoxClaimOf<W>());
}

using EntryWindows = ::testing::Types<entry::frmEntryACR, entry::frmEntry, entry::frmOldEntry>;
TYPED_TEST_SUITE(MemberTypeBoxes, EntryWindows);

TYPED_TEST(MemberTypeBoxes, ATypedCodeIsAppliedHoweverTheBoxIsLeft) {
    using W = TypeParam;
    const std::string id = BoxClaimOf<W>();
    typename BoxesOnDesktop<W>::Box b{
        nullptr, // the command hands the claim over
        nullptr,
        [](W& f) -> ui::TextBox& { return f.txtMedCode; },
        "gsis",
        [](W& f) -> ui::Control& { return f.txtMedDescription; },
        [](W& f) -> ui::CommandButton& { return f.cmdUpdateMedicare; },
        [](W& f) { return std::vector<std::string>{f.txtMedCode.Text(), f.txtMedDescription.Text()}; },
        [this, id] {
            return BoxQuery(*this->conn, "SELECT MemberType FROM tbMedAdmMedicareType WHERE IDNum = '" + id + "'");
        }};
    b.reach = EntryRoad<W>(*this);
    this->ExpectEveryRoadAsEnter(b, [](const BoxOutcome& o) {
        ASSERT_EQ(o.shown.size(), 2u);
        EXPECT_EQ(o.shown[0], "GSIS");
        EXPECT_NE(o.shown[1], "");
        ASSERT_EQ(o.stored.size(), 1u);
        EXPECT_EQ(o.stored[0][0], "GSIS");
    });
}

// A member type typed, then the picker "..." or "Update" beside it: a code the table has is written once and
// told once ("Membership updated."), with no picker and no second write after it; one it lacks opens the
// picker once.
TYPED_TEST(MemberTypeBoxes, ATypedCodeThenItsButtonsRunsOneWindow) {
    using W = TypeParam;
    const std::string id = BoxClaimOf<W>();
    struct Row {
        const char* typed;
        const char* name;
        std::function<ui::CommandButton&(W&)> button;
    };
    const Row rows[] = {
        {"gsis", "cmdHelp", [](W& f) -> ui::CommandButton& { return f.cmdHelp; }},
        {"gsis", "cmdUpdateMedicare", [](W& f) -> ui::CommandButton& { return f.cmdUpdateMedicare; }},
        {"zzz", "cmdHelp", [](W& f) -> ui::CommandButton& { return f.cmdHelp; }},
        {"zzz", "cmdUpdateMedicare", [](W& f) -> ui::CommandButton& { return f.cmdUpdateMedicare; }},
    };
    for (const Row& r : rows) {
        typename BoxesOnDesktop<W>::Box b{
            nullptr,
            nullptr,
            [](W& f) -> ui::TextBox& { return f.txtMedCode; },
            r.typed,
            [](W& f) -> ui::Control& { return f.txtMedDescription; },
            [](W& f) -> ui::CommandButton& { return f.cmdUpdateMedicare; },
            [](W& f) { return std::vector<std::string>{f.txtMedCode.Text(), f.txtMedDescription.Text()}; },
            [this, id] {
                return BoxQuery(*this->conn, "SELECT MemberType FROM tbMedAdmMedicareType WHERE IDNum = '" + id + "'");
            }};
        b.button = r.button;
        b.reach = EntryRoad<W>(*this);
        SCOPED_TRACE(r.name);
        this->ExpectTheButtonAddsNothingUnderTheRule(b, "[frmMedType]");
        const BoxOutcome got = this->Run(b, BoxLeave::ClickButton);
        const bool known = std::string(r.typed) == "gsis";
        EXPECT_EQ(got.toldLeaving, 1) << "one window";
        ASSERT_FALSE(got.told.empty());
        EXPECT_EQ(got.told[0], known ? "Membership updated." : "[frmMedType]");
    }
}

// The member page's numbers of the three entry windows, looked up when the box is left (Validate) as Enter
// looks them up: the employer of the number typed into the name and address, the member of the number into
// the names. The save writes the boxes into the master records, so what a road leaves shown is what is
// stored: no employer renamed after the one the boxes showed before.
template <class W> class MemberPageBoxes : public BoxesOnDesktop<W> {
protected:
    MemberPageBoxes() {
        if constexpr (std::is_same_v<W, entry::frmDirect>) this->client_ = kDirectFilersHospital;
    }
    BoxRows Stored() {
        return BoxQuery(*this->conn,
                        "SELECT 'employer', EmployerNum, EmployerName, EmployerAddress FROM tbMedEmployer WHERE "
                        "EmployerNum IN ('20-200000001-1', '20-123456789-0') UNION ALL "
                        "SELECT 'member', MemberNumber, MemberType, LastName FROM tbMedMember WHERE MemberNumber IN "
                        "('19-000862003-4', '19-000200779-3') ORDER BY 1, 2");
    }
};
// The direct filer's window wires the same look-ups (its claim 24000777D).
template <> const char* BoxClaimOf<entry::frmDirect>() { return "24000777D"; }
using MemberPageWindows = ::testing::Types<entry::frmEntryACR, entry::frmEntry, entry::frmOldEntry, entry::frmDirect>;
TYPED_TEST_SUITE(MemberPageBoxes, MemberPageWindows);

TYPED_TEST(MemberPageBoxes, TheNumbersAreLookedUpHoweverTheBoxIsLeft) {
    using W = TypeParam;
    using Box = typename BoxesOnDesktop<W>::Box;
    const std::string id = BoxClaimOf<W>();
    struct Row {
        const char* name;
        std::function<ui::TextBox&(W&)> box;
        const char* typed;
        std::function<void(W&)> prepare;
        std::function<void(const BoxOutcome&)> check;
    };
    const Row rows[] = {
        // Another employer's name and address left in the boxes, BAYANIHAN's number typed over D'ORO's.
        {"txtEmplrNumber", [](W& f) -> ui::TextBox& { return f.txtEmplrNumber; }, "20-200000001-1",
         [](W& f) {
             f.txtEmplrNumber.Text("20-123456789-0");
             f.txtMember(5).Text("D'ORO TRADING CORPORATION");
             f.txtMember(6).Text("88 ONGPIN ST., BINONDO, MANILA");
         },
         [](const BoxOutcome& o) {
             ASSERT_EQ(o.shown.size(), 5u);
             EXPECT_EQ(o.shown[1], "BAYANIHAN SHIPPING LINES, INC.");
             ASSERT_EQ(o.stored.size(), 4u);
             EXPECT_EQ(o.stored[0][2], "D'ORO TRADING CORPORATION");
             EXPECT_EQ(o.stored[1][2], "BAYANIHAN SHIPPING LINES, INC.");
         }},
        // VILLANUEVA's number typed: her names from the member file.
        {"txtMemNumber", [](W& f) -> ui::TextBox& { return f.txtMemNumber; }, "19-000200779-3", nullptr,
         [](const BoxOutcome& o) {
             ASSERT_EQ(o.shown.size(), 5u);
             EXPECT_EQ(o.shown[3], "VILLANUEVA");
             ASSERT_EQ(o.stored.size(), 4u);
             EXPECT_EQ(o.stored[2][3], "VILLANUEVA");
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Box b{nullptr,
              r.prepare,
              r.box,
              r.typed,
              [](W& f) -> ui::Control& { return f.txtMember(1); },
              [](W& f) -> ui::CommandButton& { return f.cmdSave; },
              [](W& f) {
                  return std::vector<std::string>{f.txtEmplrNumber.Text(), f.txtMember(5).Text(), f.txtMember(6).Text(),
                                                  f.txtMember(0).Text(), f.txtMember(7).Text()};
              },
              [this] { return this->Stored(); }};
        b.reach = EntryRoad<W>(*this);
        this->ExpectEveryRoadAsEnter(b, r.check);
        // Then the list's button beside the box: looked up on the way, the list opens once.
        const bool employer = std::string(r.name) == "txtEmplrNumber";
        b.button = employer ? std::function<ui::CommandButton&(W&)>([](W& f) -> ui::CommandButton& { return f.cmdEmployerList; })
                            : std::function<ui::CommandButton&(W&)>([](W& f) -> ui::CommandButton& { return f.cmdMemberList; });
        this->ExpectTheButtonAddsNothingUnderTheRule(b, employer ? "[frmEmployerList]" : "[frmMemberList]");
    }
}

// The zip codes of the member and of the patient, in the three entry windows (one road, entry/common) and
// in the direct filer's window.
template <class W> class ZipBoxes : public BoxesOnDesktop<W> {
protected:
    using Zip = typename BoxesOnDesktop<W>::ZipBox;
    void ExpectBothZipCodes(const std::string& id, bool patientEnterMovesOn) {
        const std::function<void(W&)> open = nullptr; // the command hands the claim over
        const auto reach = EntryRoad<W>(*this);
        const Zip zips[] = {
            {"txtMember(3)", [](W& f) -> ui::TextBox& { return f.txtMember(3); },
             [](W& f) -> ui::TextBox& { return f.txtMember(4); }, [](W& f) -> ui::Control& { return f.txtMember(1); },
             true, [](W& f) -> ui::CommandButton& { return f.cmdMemFindZip; }, reach},
            {"txtPatInfo(5)", [](W& f) -> ui::TextBox& { return f.txtPatInfo(5); },
             [](W& f) -> ui::TextBox& { return f.txtPatInfo(6); },
             [](W& f) -> ui::Control& { return f.txtPatInfo(3); }, patientEnterMovesOn,
             [](W& f) -> ui::CommandButton& { return f.cmdFindZip; }, reach},
        };
        for (const Zip& z : zips)
            this->ExpectZipCodesEveryRoad(
                id, open, nullptr, [](W& f) -> ui::CommandButton& { return f.cmdSave; }, z);
    }
};
template <class W> class EntryZipBoxes : public ZipBoxes<W> {};
TYPED_TEST_SUITE(EntryZipBoxes, EntryWindows);

TYPED_TEST(EntryZipBoxes, AZipCodeBringsItsProvinceHoweverTheBoxIsLeft) {
    this->ExpectBothZipCodes(BoxClaimOf<TypeParam>(), true);
}

class DirectZipBoxes : public ZipBoxes<entry::frmDirect> {
protected:
    DirectZipBoxes() { client_ = kDirectFilersHospital; }
};

// The direct filer 24000777D; Enter in its patient zip code stays in the box.
TEST_F(DirectZipBoxes, AZipCodeBringsItsProvinceHoweverTheBoxIsLeft) {
    ExpectBothZipCodes("24000777D", false);
}

// ---- The all-case-rate window's purchases outside the hospital ---------------------------------------------

// An amount typed into the drugs or the laboratory purchase is read and shown in the house form however the
// box is left (Enter goes on as Tab does), and the save stores it; a text that is no amount is emptied after
// telling the clerk, who stays in the box.
class PurchaseBoxes : public BoxesOnDesktop<entry::frmEntryACR> {
protected:
    using W = entry::frmEntryACR;
    Box Of(std::function<ui::Control&(W&)> box, const std::string& typed) {
        Box b{nullptr,
                [](W& f) { f.stMed.Tab(2); },
                std::move(box),
                typed,
                [](W& f) -> ui::Control& { return f.txtFooter; },
                [](W& f) -> ui::CommandButton& { return f.cmdSave; },
                [](W& f) { return std::vector<std::string>{f.txtTotalDrugs.Text(), f.txtTotalLab.Text()}; },
                [this] {
                    return BoxQuery(*conn, "SELECT DrugsOutside, LabOutside FROM tbMedActual WHERE IdNum = '24000098'");
                }};
        b.reach = ByDirectFiling(nullptr, "PEÑARANDA", "24000098");
        return b;
    }
};

TEST_F(PurchaseBoxes, AnAmountIsReadHoweverTheBoxIsLeft) {
    struct Row {
        const char* name;
        std::function<ui::Control&(W&)> box;
        int column;
    };
    const Row rows[] = {
        {"txtTotalDrugs", [](W& f) -> ui::Control& { return f.txtTotalDrugs; }, 0},
        {"txtTotalLab", [](W& f) -> ui::Control& { return f.txtTotalLab; }, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int column = r.column;
        ExpectEveryRoadAsEnter(Of(r.box, "1500"), [column](const BoxOutcome& o) {
            ASSERT_EQ(o.shown.size(), 2u);
            EXPECT_EQ(o.shown[column], "1,500.00");
            EXPECT_FALSE(o.focusKept);
            ASSERT_EQ(o.stored.size(), 1u);
            EXPECT_DOUBLE_EQ(rt::AmountOrZero(o.stored[0][column]), 1500) << "saved = shown";
        });
        // Not an amount: told, emptied, kept in the box, on every road that leaves it.
        const Box bad = Of(r.box, "abc");
        for (BoxLeave l : {BoxLeave::ScriptedEnter, BoxLeave::Enter, BoxLeave::Tab, BoxLeave::ClickBox, BoxLeave::ClickSave}) {
            SCOPED_TRACE(BoxLeaveName(l));
            const BoxOutcome got = Run(bad, l);
            ASSERT_FALSE(got.told.empty());
            EXPECT_EQ(got.told[0], "Please enter numbers only.");
            if (l == BoxLeave::ClickSave) continue;
            ASSERT_EQ(got.shown.size(), 2u);
            EXPECT_EQ(got.shown[column], "");
            EXPECT_TRUE(got.focusKept);
        }
    }
}

// ---- "Denied Claims": the four dates of the denial and the appeal ---------------------------------------------

// A date typed into any of the four boxes is checked however the box is left: a good one goes on and the save
// stores it, one that is no date keeps the clerk in the box with "Invalid date!" and nothing is stored (a click
// on Save clicks nothing); the window's Close leaves without a check.
class DeniedBoxes : public BoxesOnDesktop<accounts::frmDenied> {
protected:
    using W = accounts::frmDenied;
    BoxRows Stored() {
        return BoxQuery(*conn, "SELECT DateDenied, DateAppealMain, DateApproved, DateDeniedMain FROM tbMedPatient "
                               "WHERE IDNum = '23004502'");
    }
    Box Of(std::function<ui::Control&(W&)> box, const std::string& typed) {
        Box b{nullptr,
                nullptr,
                std::move(box),
                typed,
                [](W& w) -> ui::Control& { return w.txtReasonDenied; },
                [](W& w) -> ui::CommandButton& { return w.cmdSave; },
                [](W& w) {
                    return std::vector<std::string>{w.dtDenied.Text(), w.dtAppeal.Text(), w.dtApproved.Text(),
                                                    w.dtDeniedMan.Text()};
                },
                [this] { return Stored(); }};
        // ESPIRITU's claim on the Posted list, "&Payment Entry", then the payment list's denial button.
        b.reach = FromMain(nullptr, [](shell::frmMedicare& m) {
            testsupport::SelectOnPostedList(m, "ESPIRITU", "23004502");
            EXPECT_TRUE(m.mnuPaymentEntry.UserClick());
        }, [](ui::Form& list, qtui::FormWindow& w) {
            QTest::mouseClick(w.WidgetFor(dynamic_cast<accounts::frmPaymentList&>(list).Command1), Qt::LeftButton);
        });
        return b;
    }
};

TEST_F(DeniedBoxes, ADateIsCheckedHoweverTheBoxIsLeft) {
    struct Row {
        const char* name;
        std::function<ui::Control&(W&)> box;
        int column; // of the stored row
    };
    const Row rows[] = {
        {"dtDenied", [](W& w) -> ui::Control& { return w.dtDenied; }, 0},
        {"dtAppeal", [](W& w) -> ui::Control& { return w.dtAppeal; }, 1},
        {"dtApproved", [](W& w) -> ui::Control& { return w.dtApproved; }, 2},
        {"dtDeniedMan", [](W& w) -> ui::Control& { return w.dtDeniedMan; }, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int column = r.column;
        // A good date: every road as Enter, the save storing it.
        ExpectEveryRoadAsEnter(Of(r.box, "02/29/2024"), [column](const BoxOutcome& o) {
            EXPECT_FALSE(o.focusKept);
            EXPECT_TRUE(o.told.empty());
            ASSERT_EQ(o.stored.size(), 1u);
            EXPECT_EQ(o.stored[0][column].rfind("2/29/2024", 0), 0u) << o.stored[0][column];
        });
        // Dates refused: the clerk is kept in the box and told, and nothing is stored.
        for (const char* typed : {"02/30/2024", "12/31/1994"})
            ExpectEveryRoadRefuses(Of(r.box, typed), "Invalid date!");
    }
}

// The window's Close button leaves without the dates' check: a date typed and not yet checked is neither
// told nor stored, and the window closes at the first click.
TEST_F(DeniedBoxes, CloseLeavesWithoutTheCheck) {
    Reconnect(testsupport::DemoConnection());
    const BoxRows untouched = Stored();
    W& w = Window();
    const Box road = Of([](W& d) -> ui::Control& { return d.dtApproved; }, "02302024");
    road.reach(w, [&](qtui::FormWindow& drawn) {
        boxes.clear();
        auto* edit = qobject_cast<QLineEdit*>(drawn.WidgetFor(w.dtApproved));
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, "02302024");
        EXPECT_TRUE(w.dtApproved.CommitPending());
        QTest::mouseClick(drawn.WidgetFor(w.cmdCancel), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.IsLoaded()) << "closed at the first click";
    });
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(Stored(), untouched);
}

// ---- "Search Signatory": the signatory's code typed by hand ------------------------------------------------

// The code is looked up however the box is left (Enter, Tab, a click on the name, a click on Print): a known
// code shows its signatory and Print prints with it; an unknown one keeps the clerk in the box with the reason
// and nothing is printed.
class SignatoryBoxes : public BoxesOnDesktop<admin::frmLoadSignatory> {
protected:
    using W = admin::frmLoadSignatory;
    // The demo has no signatory: two are put in each fresh copy the road opens on.
    Box Of(const std::string& typed) {
        Box b{[this](W& w) {
                    Seed("INSERT INTO tbMedSignatory (Code, Name, OfficialCapacity, Status, isTransmittal) VALUES "
                         "(2, 'JOSE RIZAL', 'MEDICAL DIRECTOR', 1, 0), (3, 'ANDRES BONIFACIO', 'ADMINISTRATOR', 1, 0)");
                    w.ReportType = 2;
                    w.TempIDNum = "23004502";
                    w.UserID = "ADMIN";
                },
                nullptr,
                [](W& w) -> ui::Control& { return w.txtAsignatoryCode; },
                typed,
                [](W& w) -> ui::Control& { return w.txtSignatory; },
                [](W& w) -> ui::CommandButton& { return w.cmdPrint; },
                [](W& w) { return std::vector<std::string>{w.txtAsignatoryCode.Text(), w.txtSignatory.Text()}; },
                [] { return BoxRows{}; }};
        // O'HARA's claim on the Computed list, the claim signature form's "Complete" (ESPIRITU's 23004502 is
        // on the Posted list alone, which hands over no admission to the form).
        b.reach = FromMain(b.open, [](shell::frmMedicare& m) {
            testsupport::SelectOnComputedList(m, "O'HARA", "13000612");
            EXPECT_TRUE(m.mnuCSF_Complete.UserClick());
        });
        return b;
    }
};

TEST_F(SignatoryBoxes, ACodeIsLookedUpHoweverTheBoxIsLeft) {
    ExpectEveryRoadAsEnter(Of("2"), [](const BoxOutcome& o) {
        ASSERT_EQ(o.shown.size(), 2u);
        EXPECT_EQ(o.shown[1], "JOSE RIZAL");
        EXPECT_FALSE(o.focusKept);
        ASSERT_EQ(o.told.size(), 1u);
        // Print went ahead with the code looked up: the report viewer (or its own word when the report files
        // are not at hand), neither refusal of the code.
        EXPECT_NE(o.told[0], "No signatory has the code 2.");
        EXPECT_NE(o.told[0], "Choose a signatory first.") << o.told[0];
        EXPECT_TRUE(o.told[0] == "[frmView]" || o.told[0] == print::frmView::OpenFailureText) << o.told[0];
    });
    ExpectEveryRoadRefuses(Of("99"), "No signatory has the code 99.");
}

// ---- "List of Patient For Transmittal": the period of the "Dcr. Date" search ------------------------------

// The two pickers of the period, reached as the clerk reaches them: the main window's "&Transmittal Report",
// the fee-for-service work list of the first member type, "View Patient List For Transmittal". A date typed
// over either is checked and the list reloaded for the period however the picker is left, Enter reloading
// it too and staying; a wrong period is told, the date set back to today, the list left as it was, and the
// clerk moves on; a day that does not exist is not taken and changes nothing. The list's period search
// (cmdSearchNew) is the window's button. Run at each hospital the list's loading branches on.
class TransmittalPeriodBoxes : public BoxesOnDesktop<transmittal::frmForTransmittal>,
                               public ::testing::WithParamInterface<const char*> {
protected:
    using W = transmittal::frmForTransmittal;
    TransmittalPeriodBoxes() { client_ = GetParam(); }

    // "&Transmittal Report", the fee-for-service work list of the first member type, then "View Patient List
    // For Transmittal"; the report is closed once the list is put away.
    Reach FromTransmittalReport() {
        return FromMain(nullptr, [](shell::frmMedicare& m) { EXPECT_TRUE(m.mnuTransmittalReport.UserClick()); },
                        [this](ui::Form& shown, qtui::FormWindow& rw) {
                            auto* report = dynamic_cast<transmittal::frmTransmittalReport*>(&shown);
                            ASSERT_NE(report, nullptr) << shown.Name();
                            ASSERT_TRUE(report->dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
                            ASSERT_TRUE(report->cmbType.UserSelect(0));
                            ASSERT_TRUE(report->optTransType(1).UserClick());
                            ASSERT_TRUE(report->cmdForTransmittal.Enabled());
                            QTest::mouseClick(rw.WidgetFor(report->cmdForTransmittal), Qt::LeftButton);
                            QCoreApplication::processEvents();
                            // "Are sure to close Transmittal Report windows?"
                            answers = {QMessageBox::Yes};
                            boxes.clear();
                            if (report->IsLoaded()) rw.close();
                            QCoreApplication::processEvents();
                        });
    }

    // The claims listed (their admission numbers), then the two dates.
    static std::vector<std::string> Shown(W& p) {
        std::vector<std::string> v;
        const ui::ListGrid& g = p.grdForTransmittal;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 1).empty()) v.push_back(g.TextMatrix(r, 1));
        v.push_back(p.dtpStartDate.Text());
        v.push_back(p.dtpEndDate.Text());
        return v;
    }
    static std::vector<std::string> Claims(const BoxOutcome& o) {
        return {o.shown.begin(), o.shown.end() - 2};
    }

    // `startFirst` is put into the start picker by the window before the end is typed.
    Box Of(bool start, const std::string& typed, std::optional<rt::DateTime> startFirst = std::nullopt) {
        return {nullptr,
                [startFirst](W& p) {
                    EXPECT_TRUE(p.cmbSearch.UserSelect(2)); // "Dcr. Date"
                    if (startFirst) p.dtpStartDate.Value(*startFirst);
                },
                [start](W& p) -> ui::Control& { return start ? p.dtpStartDate : p.dtpEndDate; },
                typed,
                [start](W& p) -> ui::Control& { return start ? p.dtpEndDate : p.dtpStartDate; },
                [](W& p) -> ui::CommandButton& { return p.cmdSearchNew; },
                [](W& p) { return Shown(p); },
                [this] { return BoxQuery(*conn, "SELECT IDNum, UserID FROM Medic_DumpTransmittal ORDER BY 1"); },
                true,
                false,
                FromTransmittalReport()};
    }
    static std::string Today() { return rt::Format(rt::Today(), "MM/dd/yyyy"); }
};

TEST_P(TransmittalPeriodBoxes, ADateTypedIsCheckedAndTheListReloadedHoweverThePickerIsLeft) {
    const bool periodSent = std::string(GetParam()) != "YQB";
    struct Row {
        const char* name;
        Box box;
        std::function<void(const BoxOutcome&)> check;
    };
    const std::string today = Today();
    const Row rows[] = {
        // The start of 2024: the claims discharged since (none of 2011), or at YQB the list as opened.
        {"dtpStartDate, a start", Of(true, "01012024"),
         [&](const BoxOutcome& o) {
             EXPECT_TRUE(o.told.empty()) << o.told.front();
             EXPECT_EQ(o.shown[o.shown.size() - 2], "01/01/2024");
             EXPECT_EQ(o.shown.back(), today);
             const auto claims = Claims(o);
             if (periodSent) {
                 EXPECT_EQ(std::find(claims.begin(), claims.end(), "11000234"), claims.end())
                     << "discharged in 2011";
             }
             EXPECT_TRUE(o.focusKept) << "Enter stays in the picker";
         }},
        // An end typed after a start of 2024 set first.
        {"dtpEndDate, an end", Of(false, "12312024", rt::DateTime::FromParts(2024, 1, 1)),
         [&](const BoxOutcome& o) {
             EXPECT_TRUE(o.told.empty()) << o.told.front();
             EXPECT_EQ(o.shown[o.shown.size() - 2], "01/01/2024");
             EXPECT_EQ(o.shown.back(), "12/31/2024");
         }},
        // A start after the end: told, the start back to today.
        {"dtpStartDate, after the end", Of(true, "12312099"),
         [&](const BoxOutcome& o) {
             ASSERT_FALSE(o.told.empty());
             EXPECT_EQ(o.told[0], "Invalid Date, Start period must be lower or equal the end period.");
             EXPECT_EQ(o.shown[o.shown.size() - 2], today);
         }},
        // An end before the start: told, the end back to today.
        {"dtpEndDate, before the start", Of(false, "01012024"),
         [&](const BoxOutcome& o) {
             ASSERT_FALSE(o.told.empty());
             EXPECT_EQ(o.told[0], "Invalid Date! End period must be higher or equal the start period.");
             EXPECT_EQ(o.shown.back(), today);
         }},
        // A day that does not exist: not taken, the period as it was.
        {"dtpStartDate, a day that does not exist", Of(true, "02302024"),
         [&](const BoxOutcome& o) {
             EXPECT_TRUE(o.told.empty()) << o.told.front();
             EXPECT_EQ(o.shown[o.shown.size() - 2], today);
             EXPECT_EQ(o.shown.back(), today);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ExpectEveryRoadAsEnter(r.box, r.check);
    }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, TransmittalPeriodBoxes, ::testing::Values("DEMO", "YQB", "JOZ"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ---- The mandatory reports' period ---------------------------------------------------------------------------

// The two pickers of "&Report Period" in the mandatory report and in its earlier form: a date typed is checked
// however the picker is left, a start later than the end told with the clerk kept in the picker; the window's
// button (Search, or the earlier form's front part) goes on with a period in order and checks it again.
template <class W> class PeriodBoxes : public BoxesOnDesktop<W> {
protected:
    using Box = typename BoxesOnDesktop<W>::Box;
    static ui::CommandButton& Button(W& w);
    Box Of(bool start, const std::string& typed) {
        Box b{nullptr,
                nullptr,
                [start](W& w) -> ui::Control& { return start ? w.dpStart : w.dpEndDate; },
                typed,
                [start](W& w) -> ui::Control& { return start ? w.dpEndDate : w.dpStart; },
                [](W& w) -> ui::CommandButton& { return Button(w); },
                [](W& w) { return std::vector<std::string>{w.dpStart.Text(), w.dpEndDate.Text()}; },
                [this] {
                    return BoxQuery(*this->conn, "SELECT StartDate, EndDate, count(*) FROM tbMedStatisticsReport "
                                                 "GROUP BY StartDate, EndDate ORDER BY 1, 2");
                },
                true,
                false};
        // "Mandatory Monthly  Report Hospital" of the Reports menu. The earlier form stays opened on its own:
        // no command of the main window opens it.
        if constexpr (std::is_same_v<W, statistics::frmMandatory>)
            b.reach = this->FromMain(nullptr, [](shell::frmMedicare& m) { EXPECT_TRUE(m.mnuMMHR.UserClick()); });
        return b;
    }
};
template <> ui::CommandButton& PeriodBoxes<statistics::frmMandatory>::Button(statistics::frmMandatory& w) {
    return w.cmdSearch;
}
template <> ui::CommandButton& PeriodBoxes<statistics::frmStatistics>::Button(statistics::frmStatistics& w) {
    return w.cmdFront;
}
using PeriodWindows = ::testing::Types<statistics::frmMandatory, statistics::frmStatistics>;
TYPED_TEST_SUITE(PeriodBoxes, PeriodWindows);

TYPED_TEST(PeriodBoxes, ADateTypedIsCheckedHoweverThePickerIsLeft) {
    const std::string today = rt::Format(rt::Today(), "MM/dd/yyyy");
    // An end some years on: a period in order, shown as typed.
    this->ExpectEveryRoadAsEnter(this->Of(false, "12312030"), [&](const BoxOutcome& o) {
        ASSERT_EQ(o.shown.size(), 2u);
        EXPECT_EQ(o.shown, (std::vector<std::string>{today, "12/31/2030"}));
        EXPECT_EQ(std::count(o.told.begin(), o.told.end(), std::string("Beginning date is greater than ending date.")), 0);
    });
    // A start after the end: told, kept in the picker.
    this->ExpectEveryRoadRefuses(this->Of(true, "12312030"), "Beginning date is greater than ending date.");
}

// ---- From the main window: Claim Form 1's member zip code and its "..." -------------------------------------

// The clerk's road as he takes it: MAÑALAC found on the In-Patient list, Claim Form 1 chosen, SELF under
// JOSE's number; then, on the drawn window, a zip code the file lacks typed and the "..." beside it clicked.
// The zip list opens once (the box's, started empty as the button starts it); what the clerk takes from it
// is shown with its province, and Save stores it in the member's record. Esc in it leaves the box as Enter
// leaves it: the code typed, no province.
class Form1ZipFromMain : public testprogram::OnDesktop<shell::frmMedicare> {
protected:
    void SetUp() override {
        OnDesktop::SetUp();
        app::Shared().UserValidated = true;
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        Window().Show();
        QCoreApplication::processEvents();
    }
    std::string StoredZip() {
        return Scalar("SELECT isnull(ZipCode, '') + '/' + isnull(Province, '') FROM tbMedMember WHERE MemberNumber = '19-000862003-4'");
    }
};

TEST_F(Form1ZipFromMain, AnUnknownZipCodeThenItsButtonOpensTheListOnce) {
    // At a hospital that checks the attending doctor before the save (the demo) and at one that does not.
    // The code typed over the member's own (its province shown) selected whole, or after emptying the box.
    for (bool emptiedFirst : {true, false})
    for (bool doctorCheck : {true, false})
    for (const char* pick : {"4027", ""}) {
        SCOPED_TRACE(std::string(doctorCheck ? "the doctor checked before the save" : "no doctor check") + ", " +
                     (*pick ? "4027 taken from the list" : "the list given up with Esc") +
                     (emptiedFirst ? ", the box emptied first" : ", typed over the code selected"));
        Reconnect(testsupport::DemoConnection());
        app::Shared().EnablePFPHICValidCF1 = doctorCheck;
        const std::string before = StoredZip();
        testsupport::Form1FromInPatientList(Window(), "MAÑALAC");
        auto& f = ui::Forms::Get<entry::frmForm1Entry>();
        ASSERT_TRUE(f.IsLoaded() && f.Visible()) << "Claim Form 1 is open";
        qtui::FormWindow* w = qt->WindowOf(f);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.optRelative(0).UserClick());
        EXPECT_TRUE(f.txtMemNumber.SetFocus());
        f.Type("19-000862003-4\r");
        if (doctorCheck) {
            // Save waits for an accredited attending doctor: D006's code typed.
            EXPECT_TRUE(f.txtAttdngDrCode.SetFocus());
            f.Type("D006\r");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.cmdCheckMDR.Enabled()) << "Save can be clicked";
        boxes.clear();

        std::vector<std::string> pickers;
        qt->ModalHook = [&](ui::Form& shown) {
            pickers.push_back(shown.Name());
            if (qtui::FormWindow* pw = Drawn(shown)) {
                auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (*pick && search && search->window() == pw) {
                    QTest::keyClicks(search, QString::fromStdString(pick));
                    QCoreApplication::processEvents();
                    QTest::keyClick(search, Qt::Key_Return);
                } else {
                    Key(*pw, Qt::Key_Escape);
                }
            }
            QCoreApplication::processEvents();
            if (shown.IsLoaded() && shown.Visible()) shown.Unload();
        };
        auto* zip = qobject_cast<QLineEdit*>(w->WidgetFor(f.txtMember(9)));
        ASSERT_NE(zip, nullptr);
        QTest::mouseClick(zip, Qt::LeftButton);
        zip->selectAll();
        if (emptiedFirst) QTest::keyClick(zip, Qt::Key_Backspace);
        QTest::keyClicks(zip, "9999");
        EXPECT_EQ(f.txtMember(6).Text(), "") << "no province beside a code the zip file lacks";
        QTest::mouseClick(w->WidgetFor(f.cmdMemFindZip), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(pickers, std::vector<std::string>{"frmZipCodeList"}) << "one zip list, once";
        EXPECT_TRUE(boxes.empty()) << "no message with it";
        const std::string shownZip = f.txtMember(9).Text(), shownProvince = f.txtMember(6).Text();
        if (*pick) {
            EXPECT_EQ(shownZip, "4027");
            EXPECT_NE(shownProvince, "");
        } else {
            EXPECT_EQ(shownZip, "9999") << "as Enter leaves it";
            EXPECT_EQ(shownProvince, "");
        }
        // Save as the clerk clicks it.
        qt->ModalHook = nullptr;
        QTest::mouseClick(w->WidgetFor(f.cmdCheckMDR), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, "Form 1 entry has been successfully saved..");
        // Saved = shown: a code the zip file lacks stores no province, not the one of the code it replaced.
        EXPECT_EQ(StoredZip(), shownZip + "/" + shownProvince) << "saved = shown";
        EXPECT_NE(StoredZip(), before);
        boxes.clear();
        answers = {QMessageBox::Yes};
        if (f.IsLoaded()) f.Unload();
        answers.clear();
    }
}

} // namespace
