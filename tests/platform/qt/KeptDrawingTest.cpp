// A window that keeps its drawing (ui::KeepDrawn) is drawn once: unloaded, its widgets are hidden and
// kept; shown again on other data, every widget is read again from its control, and the window looks
// exactly as a window drawn afresh on that data (texts, values, lists, grid cells, enabled, shown, places,
// pop-up frames and their stacking). Whatever the person left in the widgets (a ticked box, a typed text,
// a chosen row, a pop-up shown) goes with the unloading. Locking releases the kept drawing.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <set>
#include <sstream>

#include "platform/qt/QtFixture.h"
#include "platform/ui/KeptDrawing.h"

namespace qttest {
namespace {

// What one opening shows.
struct Claim {
    std::string name, amount;
    bool late = false, notice = false, second = false;
    int memberType = 0;
    std::vector<std::string> rows;
};

// A small window laid out at its own coordinates, as the computation windows are: a frame with labels, a
// box, a check box and options, a list, a grid, a notice shown for some claims only (a picture box hidden
// by design), and a description frame that pops up over the grid.
class frmKept : public ui::Form {
public:
    frmKept() : ui::Form("frmKept") {
        Caption("Kept");
        Width(9000);
        Height(6000);
        fraPatient.Move(120, 60, 8600, 1500);
        fraPatient.Caption("&Patient Information");
        lblName.Move(120, 300, 1200, 255);
        lblName.Caption("Name");
        lblValue.Move(1400, 300, 4000, 255);
        txtAmount.Move(1400, 660, 1500, 315);
        chkLate.Move(3100, 660, 1800, 255);
        chkLate.Caption("&Late Submission");
        optType(0).Move(5200, 660, 1200, 255);
        optType(0).Caption("Ordinary");
        optType(1).Move(6500, 660, 1200, 255);
        optType(1).Caption("Intensive");
        cmbType.Move(1400, 1020, 3000, 315);
        Picture1.Move(120, 1620, 8600, 435);
        Label2.Move(60, 90, 5000, 255);
        Label2.Caption("This patient has previous confinement w/in 90 days");
        Picture1.Visible(false);
        Frame2.Move(120, 2100, 8600, 2400);
        Frame2.Caption("&Computation");
        geCompute.Move(120, 240, 8300, 2000);
        fraDescription.Move(4000, 2400, 4400, 1200);
        fraDescription.Caption("Description");
        lblDescription.Move(120, 240, 4100, 600);
        fraDescription.Visible(false);
        cmdSave.Move(120, 4700, 1500, 480);
        cmdSave.Caption("&Save");
        cmdShow.Move(1800, 4700, 1500, 480);
        cmdShow.Caption("&Describe");
        cmdShow.Click = [this] {
            lblDescription.Caption("PNEUMONIA");
            fraDescription.Visible(true);
        };
        cmdSave.Enabled(false);
    }

    ui::Frame fraPatient{*this, "fraPatient"};
    ui::Label lblName{fraPatient, "lblName"};
    ui::Label lblValue{fraPatient, "lblValue"};
    ui::TextBox txtAmount{fraPatient, "txtAmount"};
    ui::CheckBox chkLate{fraPatient, "chkLate"};
    ui::ControlArray<ui::OptionButton> optType{fraPatient, "optType", 2};
    ui::ComboBox cmbType{fraPatient, "cmbType"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{Picture1, "Label2"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::Frame fraDescription{*this, "fraDescription"};
    ui::Label lblDescription{fraDescription, "lblDescription"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdShow{*this, "cmdShow"};

    Claim Opened;

private:
    void Form_Load() override {
        lblValue.Caption(Opened.name);
        txtAmount.Text(Opened.amount);
        chkLate.Value(Opened.late ? 1 : 0);
        optType(Opened.second ? 1 : 0).Value(true);
        for (const char* t : {"MEMBER", "SPOUSE", "CHILD"})
            cmbType.AddItem(t);
        cmbType.ListIndex(Opened.memberType);
        Picture1.Visible(Opened.notice);
        geCompute.Cols(3);
        geCompute.Rows(static_cast<int>(Opened.rows.size()) + 1);
        geCompute.FixedRows(1);
        geCompute.TextMatrix(0, 0, "Category");
        geCompute.TextMatrix(0, 1, "Actual");
        geCompute.TextMatrix(0, 2, "Insurer");
        for (std::size_t r = 0; r < Opened.rows.size(); ++r) {
            geCompute.TextMatrix(static_cast<int>(r) + 1, 0, Opened.rows[r]);
            geCompute.TextMatrix(static_cast<int>(r) + 1, 1, std::to_string(1000 * (r + 1)));
        }
        cmdSave.Enabled(!Opened.amount.empty());
    }
};

// Every drawn widget of the window, by control: kind, place, shown, enabled, background, stacking among
// its siblings, and what it shows.
std::vector<std::string> Drawing(qtui::FormWindow& w, const ui::Form& f) {
    std::vector<std::string> lines;
    std::set<const QObject*> drawn;
    for (const ui::Control* c : f.Controls())
        if (QWidget* x = w.WidgetFor(*c)) drawn.insert(x);
    // The stacking among the controls' widgets of one parent (later ones lie over earlier ones).
    auto z = [&drawn](const QWidget* x) {
        int i = 0;
        if (x->parentWidget())
            for (const QObject* o : x->parentWidget()->children()) {
                if (o == x) return i;
                if (drawn.count(o)) ++i;
            }
        return -1;
    };
    lines.push_back("title " + w.windowTitle().toStdString());
    for (const ui::Control* c : f.Controls()) {
        QWidget* x = w.WidgetFor(*c);
        if (!x) continue;
        std::ostringstream o;
        const QRect g = x->geometry();
        o << c->FullName() << " " << x->metaObject()->className() << " @" << g.x() << "," << g.y() << " "
          << g.width() << "x" << g.height() << (x->isHidden() ? " hidden" : " shown")
          << (x->isEnabled() ? " on" : " off") << (x->autoFillBackground() ? " filled" : "") << " z "
          << z(x);
        if (auto* l = qobject_cast<QLabel*>(x)) o << " '" << l->text().toStdString() << "'";
        if (auto* e = qobject_cast<QLineEdit*>(x)) o << " '" << e->text().toStdString() << "'";
        if (auto* b = qobject_cast<QAbstractButton*>(x))
            o << " '" << b->text().toStdString() << "'" << (b->isChecked() ? " checked" : "");
        if (auto* b = qobject_cast<QGroupBox*>(x)) o << " '" << b->title().toStdString() << "'";
        if (auto* cb = qobject_cast<QComboBox*>(x)) {
            o << " index " << cb->currentIndex();
            for (int i = 0; i < cb->count(); ++i)
                o << " [" << cb->itemText(i).toStdString() << "]";
        }
        if (auto* t = qobject_cast<QTableWidget*>(x)) {
            o << " " << t->rowCount() << "x" << t->columnCount() << " current " << t->currentRow() << ","
              << t->currentColumn() << " selected " << t->selectedItems().size();
            for (int r = 0; r < t->rowCount(); ++r)
                for (int k = 0; k < t->columnCount(); ++k)
                    o << " [" << (t->item(r, k) ? t->item(r, k)->text().toStdString() : "-") << "]";
        }
        lines.push_back(o.str());
    }
    return lines;
}

class KeptDrawingTest : public QtFixture {
protected:
    // Shows `f` modally on `claim`; `act` runs on the drawn window, and the window is unloaded after it.
    void Open(frmKept& f, const Claim& claim, const std::function<void(qtui::FormWindow&)>& act) {
        f.Opened = claim;
        desk->ModalHook = [&](ui::Form& shown) {
            QCoreApplication::processEvents();
            qtui::FormWindow* w = desk->WindowOf(shown);
            ASSERT_NE(w, nullptr);
            act(*w);
            QCoreApplication::processEvents();
            shown.Unload();
        };
        f.Show(ui::vbModal);
        desk->ModalHook = nullptr;
    }
};

TEST_F(KeptDrawingTest, ShownAgainOnOtherDataAsAFreshDrawing) {
    const Claim a{"DELA CRUZ, JUAN", "1500", true, true, true, 2, {"Drugs", "Xray/Lab/Others", "O.R."}};
    const Claim b{"SANTOS, MARIA", "", false, false, false, 0, {"Room and Board", "Drugs"}};
    const Claim c{"REYES, ANA", "200", false, true, true, 1, {"Drugs"}};
    struct Case {
        const char* name;
        Claim before, after;
    };
    const Case cases[] = {{"a then b", a, b}, {"b then a", b, a}, {"a then c", a, c}, {"c then c", c, c}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        frmKept kept;
        kept.EnableAutoLoad(); // as the registry's windows: touching a control loads the window
        ui::KeepDrawn(kept, true);
        QWidget* first = nullptr;
        Open(kept, k.before, [&](qtui::FormWindow& w) {
            first = w.WidgetFor(kept.txtAmount);
            // The person leaves traces in the widgets: a ticked box, a typed text, a chosen list row, a
            // grid cell selected, the description popped up over the grid.
            QTest::mouseClick(qobject_cast<QCheckBox*>(w.WidgetFor(kept.chkLate)), Qt::LeftButton);
            auto* box = qobject_cast<QLineEdit*>(w.WidgetFor(kept.txtAmount));
            box->setFocus();
            QTest::keyClicks(box, "99");
            qobject_cast<QComboBox*>(w.WidgetFor(kept.cmbType))->setCurrentIndex(1);
            auto* grid = qobject_cast<QTableWidget*>(w.WidgetFor(kept.geCompute));
            if (grid->rowCount() > 0) grid->setCurrentCell(grid->rowCount() - 1, 2);
            QTest::mouseClick(qobject_cast<QAbstractButton*>(w.WidgetFor(kept.cmdShow)), Qt::LeftButton);
        });
        EXPECT_EQ(desk->WindowOf(kept), nullptr) << "unloaded: not shown";
        QCoreApplication::processEvents();
        EXPECT_FALSE(kept.IsLoaded()) << "the hidden drawing touched a control and loaded the window again";
        std::vector<std::string> again, fresh;
        Open(kept, k.after, [&](qtui::FormWindow& w) {
            EXPECT_EQ(w.WidgetFor(kept.txtAmount), first) << "the widgets of the first drawing";
            again = Drawing(w, kept);
        });
        frmKept other;
        Open(other, k.after, [&](qtui::FormWindow& w) { fresh = Drawing(w, other); });
        ASSERT_EQ(again.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i)
            EXPECT_EQ(again[i], fresh[i]);
    }
}

TEST_F(KeptDrawingTest, AWindowThatDoesNotKeepItIsDrawnAfreshAndLockingReleasesAKeptOne) {
    const Claim a{"DELA CRUZ, JUAN", "1500", true, true, true, 2, {"Drugs"}};
    struct Case {
        const char* name;
        bool keep, release;
        bool sameWidgets;
    };
    const Case cases[] = {{"kept", true, false, true},
                          {"not kept", false, false, false},
                          {"kept, then released", true, true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        frmKept f;
        ui::KeepDrawn(f, k.keep);
        QPointer<QWidget> first;
        Open(f, a, [&](qtui::FormWindow& w) { first = w.WidgetFor(f.txtAmount); });
        if (k.release) ui::ReleaseKeptDrawings();
        QCoreApplication::processEvents();
        QWidget* second = nullptr;
        Open(f, a, [&](qtui::FormWindow& w) { second = w.WidgetFor(f.txtAmount); });
        EXPECT_EQ(!first.isNull() && first.data() == second, k.sameWidgets);
    }
}

} // namespace
} // namespace qttest
