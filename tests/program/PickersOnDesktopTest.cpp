// The pickers and the entry window's closing question on the Qt desktop, with keys pressed on the drawn
// widgets as a clerk presses them: Esc closes a picker without a choice, typing searches, Enter takes the
// selected row; closing the entry window with changes asks with No as the default button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ProgramApplication.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/ListPatients.h"
#include "lookup/frmMedType.h"
#include "lookup/frmSearch.h"
#include "lookup/frmSearcher.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "support/WindowFixture.h"

namespace {

struct QuestionBox {
    std::string text;
    QMessageBox::StandardButton defaultButton;
};

// A window of the program over the demo hospital, drawn by the Qt desktop instead of the scripted one.
template <class W> class OnDesktop : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testprogram::App();
        testsupport::WindowFixture<W>::SetUp();
        qt = std::make_unique<qtui::QtDesktop>();
        qt->AppTitle("Medicare");
        qt->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            boxes.push_back({box.text().toStdString(),
                             box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton});
            if (answers.empty()) return box.defaultButton(); // the clerk presses Enter
            auto answer = answers.front();
            answers.erase(answers.begin());
            return box.button(answer);
        };
    }
    void TearDown() override {
        ui::Forms::Reset();
        qt.reset();
        QCoreApplication::processEvents();
        testsupport::WindowFixture<W>::TearDown();
    }

    // Shows the window modally; `act` runs on the drawn window. The window is closed if `act` leaves it
    // open, so that no modal loop is left running; answers whether `act` closed it.
    bool ShowModal(ui::Form& form, const std::function<void(qtui::FormWindow&)>& act) {
        bool closedByAct = false;
        qt->ModalHook = [&](ui::Form& shown) {
            QCoreApplication::processEvents();
            qtui::FormWindow* w = qt->WindowOf(shown);
            if (!w) {
                ADD_FAILURE() << shown.Name() << " is not drawn";
                shown.Unload();
                return;
            }
            w->activateWindow();
            QApplication::setActiveWindow(w);
            QCoreApplication::processEvents();
            act(*w);
            QCoreApplication::processEvents();
            closedByAct = !shown.IsLoaded() || !shown.Visible();
            if (!closedByAct) shown.Unload();
        };
        form.Show(ui::vbModal);
        qt->ModalHook = nullptr;
        return closedByAct;
    }
    // A key on the widget that has the focus in the window (or the window itself).
    static void Key(qtui::FormWindow& w, Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &w) target = &w;
        QTest::keyClick(target, key);
    }
    static void Typed(qtui::FormWindow& w, const ui::Control& box, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(w.WidgetFor(box));
        ASSERT_NE(edit, nullptr) << box.Name();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<qtui::QtDesktop> qt;
    std::vector<QuestionBox> boxes;
    std::vector<QMessageBox::StandardButton> answers;
};

using MedTypeOnDesktop = OnDesktop<lookup::frmMedType>;

TEST_F(MedTypeOnDesktop, EscClosesWithoutAChoiceTypingSearchesAndEnterTakesTheRow) {
    struct Case {
        const char* name;
        std::function<void(MedTypeOnDesktop&, qtui::FormWindow&, lookup::frmMedType&)> act;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"Esc", [](auto&, qtui::FormWindow& w, lookup::frmMedType&) { Key(w, Qt::Key_Escape); }, ""},
        {"typed, then Enter",
         [](auto&, qtui::FormWindow& w, lookup::frmMedType& f) {
             Typed(w, f.txtSearch, "self");
             Key(w, Qt::Key_Return);
         },
         "SELF"},
        {"down the list, then Enter",
         [](auto&, qtui::FormWindow& w, lookup::frmMedType& f) {
             Typed(w, f.txtSearch, "");
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Return);
         },
         "GSIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = this->Window();
        EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) { c.act(*this, w, f); }));
        EXPECT_EQ(f.PHICCode(), c.code);
    }
    EXPECT_TRUE(boxes.empty());
}

using PackagesOnDesktop = OnDesktop<lookup::frmSearcher>;

TEST_F(PackagesOnDesktop, TypingSearchesEnterTakesTheFoundRowAndEscTakesNothing) {
    auto& f = this->Window();
    f.Query("Patient_Data..sp_Adm_SearchPackage '##'");
    f.Criteria("");
    f.SearchCaption("Type of Package");
    EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) {
        auto* edit = qobject_cast<QLineEdit*>(w.WidgetFor(f.txtSearchStr));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "ncp-");
        Key(w, Qt::Key_Return);
    }));
    EXPECT_TRUE(f.Valid());
    EXPECT_EQ(f.code(), "NCP-NBS");

    EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) { Key(w, Qt::Key_Escape); }));
    EXPECT_FALSE(f.Valid());
}

using PatientSearchOnDesktop = OnDesktop<lookup::frmSearch>;

TEST_F(PatientSearchOnDesktop, EscClosesTheSearchWithoutAChoice) {
    app::Shared().Form1Key = "OLDKEY";
    auto& f = this->Window();
    f.Search("ZZZ");
    EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) {
        Typed(w, f.txtSearch, "");
        Key(w, Qt::Key_Escape);
    }));
    EXPECT_EQ(app::Shared().Form1Key, "OLDKEY");
}

using EntryOnDesktop = OnDesktop<entry::frmEntryACR>;

// With changes typed, Esc asks "Are you sure to close this form?" with No as the default button: Enter
// keeps the window and what was typed; Yes closes it.
TEST_F(EntryOnDesktop, TheCloseQuestionHasNoAsItsDefaultButton) {
    auto& f = this->Window();
    f.IdNum("24000098");
    bool keptByEnter = false;
    ShowModal(f, [&](qtui::FormWindow& w) {
        f.txtPatInfo(2).Text("CHANGED");
        QCoreApplication::processEvents();
        Key(w, Qt::Key_Escape); // answered with the default button, as a hurried Enter would
        QCoreApplication::processEvents();
        keptByEnter = f.IsLoaded() && f.Visible() && f.txtPatInfo(2).Text() == "CHANGED";
        answers = {QMessageBox::Yes};
        Key(w, Qt::Key_Escape);
    });
    EXPECT_TRUE(keptByEnter);
    EXPECT_FALSE(f.IsLoaded());
    ASSERT_EQ(boxes.size(), 2u);
    for (const QuestionBox& b : boxes) {
        EXPECT_EQ(b.text, "Are you sure to close this form?");
        EXPECT_EQ(b.defaultButton, QMessageBox::No);
    }
}

} // namespace
