#pragma once
// A window's editable grid edited on the Qt desktop by every road a clerk takes (typed over, double-clicked
// or opened with F2, then ended with Enter, Tab or a click on another cell), each road against the scripted
// desktop's click, typing and Enter: the window's grids and messages after the edit, and, for a window that
// saves, what its Save stored, must be the same whatever the road.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "OnDesktop.h"
#include "support/DemoDatabase.h"
#include "support/QtGridGestures.h"

namespace testprogram {

using Cells = std::vector<std::vector<std::string>>;

struct CellEdit {
    int row, col;
    std::string typed;
    std::pair<int, int> elsewhere; // the cell a click elsewhere lands on
};

// What a road left: every editable grid of the window, the messages shown and, after a save, the rows
// the save stored.
struct Outcome {
    std::vector<Cells> grids;
    std::vector<std::string> told;
    Cells stored;
    std::size_t toldEditing = 0; // of `told`, what ending the edit told (before any Save click)
    bool operator==(const Outcome&) const = default;
};

template <class W> class GridEdits : public OnDesktop<W> {
public:
    using Grid = std::function<ui::EditGrid&(W&)>;

    // A window's save: the button the clerk clicks on the drawn window, and the rows it stored, read back
    // once the window is put away.
    struct Saving {
        std::function<ui::CommandButton&(W&)> button;
        std::function<Cells()> stored;
    };

    // How a road ends: by its own gesture, or with the edit still open by a click on the window's Save
    // button (the click ends the edit; the window's grids are not read, the save closing the window).
    enum class Ending { Road, Save };

    // Opens the window on the claim, lets `prepare` set it up with the scripted gestures, edits the cell of
    // `grid` by `road` (none: a click, the typing and Enter, as the scripted desktop makes them) and answers
    // what the window's grids hold and what it told. Without `saving` the window is put away unsaved;
    // with it, its Save button is clicked and the stored rows read back. `saveAgain`: a click on Save that
    // ended the edit with a message went to that message; the clerk then clicks Save again. `invariant`, when set, states the
    // window's rules on its grids (money adding up) after the edit.
    Outcome Run(const std::string& idNum, const std::function<void(W&)>& prepare, const Grid& grid,
                const std::vector<Grid>& grids, const CellEdit& e, const testsupport::qtgrid::Road* road,
                const Saving* saving = nullptr, Ending ending = Ending::Road, bool saveAgain = false) {
        namespace qtgrid = testsupport::qtgrid;
        W& f = this->Window();
        if constexpr (requires { f.IdNum(idNum); }) f.IdNum(idNum);
        Outcome out;
        this->ShowModal(f, [&](qtui::FormWindow& w) {
            if (prepare) prepare(f);
            QCoreApplication::processEvents();
            this->boxes.clear();
            ui::EditGrid& g = grid(f);
            if (ending == Ending::Save) {
                qtgrid::OpenAndType(w, g, e.row, e.col, e.typed, *road);
            } else if (road) {
                qtgrid::EditCell(w, g, e.row, e.col, e.typed, *road, e.elsewhere);
            } else {
                g.SetFocus();
                EXPECT_TRUE(g.UserClickCell(e.row, e.col));
                f.Type(e.typed);
                f.PressKey(ui::vbKeyReturn);
                QCoreApplication::processEvents();
            }
            if (ending == Ending::Road) {
                EXPECT_FALSE(g.Editing()) << "the edit is ended";
                if (invariant) invariant(f);
                for (const Grid& each : grids)
                    out.grids.push_back(qtgrid::Cells(each(f)));
            }
            if (ending == Ending::Road) out.toldEditing = this->boxes.size();
            if (saving) {
                QWidget* button = w.WidgetFor(saving->button(f));
                EXPECT_NE(button, nullptr) << "the Save button is drawn";
                if (button) QTest::mouseClick(button, Qt::LeftButton);
                QCoreApplication::processEvents();
                if (ending == Ending::Save) {
                    out.toldEditing = this->boxes.size();
                    if (button && saveAgain && f.IsLoaded() && button->isEnabled()) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        QCoreApplication::processEvents();
                    }
                }
            }
            for (const auto& b : this->boxes)
                out.told.push_back(b.text);
            if (f.IsLoaded()) f.Hide(); // put away: the next road starts on a fresh window
        });
        ui::Forms::Reset();
        QCoreApplication::processEvents();
        if (saving) out.stored = saving->stored();
        return out;
    }

    // Every road against the scripted Enter; `check` states what the rule made of the edit.
    void ExpectEveryRoadAsEnter(const std::string& idNum, const std::function<void(W&)>& prepare, const Grid& grid,
                                const std::vector<Grid>& grids, const CellEdit& e,
                                const std::function<void(const Cells&)>& check, bool withF2 = true) {
        SCOPED_TRACE("cell " + std::to_string(e.row) + "," + std::to_string(e.col) + " typed \"" + e.typed + "\"");
        const Outcome byEnter = Run(idNum, prepare, grid, grids, e, nullptr);
        ASSERT_FALSE(byEnter.grids.empty());
        check(byEnter.grids.front());
        for (const testsupport::qtgrid::Road& road : testsupport::qtgrid::AllRoads(withF2)) {
            SCOPED_TRACE(road.Name());
            const Outcome got = Run(idNum, prepare, grid, grids, e, &road);
            EXPECT_EQ(got.grids, byEnter.grids);
            EXPECT_EQ(got.told, byEnter.told);
        }
    }

    // Every road, then the window's Save, against the scripted Enter and the same Save: the grids, the
    // messages (the save's among them) and the stored rows are the same; and the edit left open when the
    // clerk clicks Save at once stores the same rows. Each road starts on a fresh copy of the demo hospital
    // (the case's SetUp run again), so that a value one road lost cannot pass for what an earlier road
    // stored. `check` states what the rule and the save made of the edit.
    void ExpectEveryRoadSavesAsEnter(const std::string& idNum, const std::function<void(W&)>& prepare,
                                     const Grid& grid, const std::vector<Grid>& grids, const CellEdit& e,
                                     const Saving& saving, const std::function<void(const Outcome&)>& check,
                                     bool withF2 = true) {
        namespace qtgrid = testsupport::qtgrid;
        SCOPED_TRACE("cell " + std::to_string(e.row) + "," + std::to_string(e.col) + " typed \"" + e.typed + "\"");
        this->Reconnect(testsupport::DemoConnection());
        const Outcome byEnter = Run(idNum, prepare, grid, grids, e, nullptr, &saving);
        ASSERT_FALSE(byEnter.grids.empty());
        check(byEnter);
        for (const qtgrid::Road& road : qtgrid::AllRoads(withF2)) {
            SCOPED_TRACE(road.Name());
            this->Reconnect(testsupport::DemoConnection());
            const Outcome got = Run(idNum, prepare, grid, grids, e, &road, &saving);
            EXPECT_EQ(got.grids, byEnter.grids);
            EXPECT_EQ(got.told, byEnter.told);
            EXPECT_EQ(got.stored, byEnter.stored);
        }
        for (const qtgrid::Open open : {qtgrid::Open::TypeOver, qtgrid::Open::DoubleClick, qtgrid::Open::F2}) {
            if (open == qtgrid::Open::F2 && !withF2) continue;
            const qtgrid::Road road{open, qtgrid::End::Enter}; // its end is not taken: Save ends the edit
            SCOPED_TRACE(std::string(open == qtgrid::Open::TypeOver ? "typed over" : open == qtgrid::Open::F2 ? "F2" : "double click") +
                         ", then a click on Save with the edit open");
            this->Reconnect(testsupport::DemoConnection());
            const Outcome got = Run(idNum, prepare, grid, grids, e, &road, &saving, Ending::Save, byEnter.toldEditing > 0);
            if (byEnter.toldEditing > 0)
                EXPECT_EQ(got.toldEditing, byEnter.toldEditing)
                    << "the press on Save tells what ending the edit tells, and saves nothing under it";
            EXPECT_EQ(got.told, byEnter.told);
            EXPECT_EQ(got.stored, byEnter.stored);
        }
    }

    // The window's rules on its grids after every edit (money adding up), checked on every road.
    std::function<void(W&)> invariant;
};

} // namespace testprogram
