// Every window the program can open, drawn as the clerk sees it on a 1366 x 768 screen (this program's
// offscreen screen, see tests/CMakeLists.txt): the window within the screen's free area, no control outside
// its window or its frame, no text wider than the control that shows it (a combo's box and its list as it
// drops down as wide as its longest item, with the demo's rows where the list comes from the database),
// and no two visible controls of one
// container over each other. Each window of the registry is opened on the demo hospital with the
// supervisor signed in, on a demo admission where it takes one; the windows it opens in turn (pickers,
// previews) are held to the same. A list's columns are as wide as their heading and their first rows.
// Notices (labels the windows show only at times) are measured too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <QToolBar>
#include <QTextDocument>

#include "Program.h"
#include "accounts/frmORList.h"
#include "accounts/frmSearchOR.h"
#include "app/Shared.h"
#include "app/UserConfig.h"
#include "platform/db/Connection.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/ReportPreview.h"
#include "suite/CurrentUser.h"
#include "suite/clsCF4.h"
#include "suite/Components.h"
#include "suite/frmLogin.h"
#include "transmittal/EClaimsCheck.h"
#include "transmittal/frmEClaimsProblems.h"
#include "transmittal/frmTransmittalReport.h"
#include "reports/frmReportList.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"
#include "support/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

QApplication& LayoutApp() {
    static int argc = 1;
    static char name[] = "test_layout";
    static char* argv[] = {name, nullptr};
    // The clerk's screen, whatever platform the environment names: the offscreen one at 1366 x 768. Its
    // windows get no frame of their own (the offscreen one is two pixels wide), so that the program and
    // this test reckon with the title bar and borders of a desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MEDICARE_SOURCE_DIR "/tests/layout/screen-1366x768.json");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

std::string Text(const QRect& r) {
    std::ostringstream o;
    o << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
    return o.str();
}

// The text a control shows, as one line (access-key marks and rich text taken off).
QString Plain(QString t) {
    if (Qt::mightBeRichText(t)) {
        QTextDocument d;
        d.setHtml(t);
        t = d.toPlainText();
    }
    t.replace("&&", "\x01");
    t.remove('&');
    t.replace('\x01', '&');
    return t;
}

// Shown where the person can see it once its tab page is chosen: nothing between it and the window is
// hidden, but a page of a tab control that another page covers.
bool Shown(const QWidget* x, const QWidget* top) {
    for (const QWidget* p = x; p && p != top; p = p->parentWidget()) {
        if (p->parentWidget() && qobject_cast<const QStackedWidget*>(p->parentWidget())) continue;
        if (p->isHidden()) return false;
    }
    return true;
}

// The part of a control that shows something, in its parent: a label's or a check box's text (with its box)
// where it is aligned, the whole control otherwise. Room a caption does not use may lie under a neighbour.
QRect Ink(QWidget* x) {
    const QRect r = x->geometry();
    const QFontMetrics fm = x->fontMetrics();
    auto widest = [&](const QString& t) {
        int w = 0;
        for (const QString& line : Plain(t).split('\n'))
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    if (auto* label = qobject_cast<QLabel*>(x)) {
        if (label->wordWrap() || !label->pixmap().isNull()) return r;
        const QRect room = label->contentsRect().translated(r.topLeft());
        const int w = std::min(room.width(), widest(label->text()));
        const Qt::Alignment a = label->alignment();
        const int left = a & Qt::AlignRight ? room.right() + 1 - w
                         : a & Qt::AlignHCenter ? room.left() + (room.width() - w) / 2
                                                : room.left();
        return QRect(left, r.top(), w, r.height());
    }
    if (qobject_cast<QCheckBox*>(x) || qobject_cast<QRadioButton*>(x)) {
        const int w = x->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                      x->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
                      widest(static_cast<QAbstractButton*>(x)->text());
        return QRect(r.left(), r.top(), std::min(w, r.width()), r.height());
    }
    return r;
}

// An item laid out in columns (set apart by runs of spaces) shows its first column in the box, the whole
// row in the list as it drops down.
QString FirstColumn(const QString& item) {
    const auto at = item.indexOf("   ");
    return at > 0 ? item.left(at) : item;
}

// Combo boxes whose window has no room for their longest item: the list drops down as wide as it, and
// the box's tip holds the chosen one whole.
const std::map<std::string, std::string>& ListOnlyCombos() {
    static const std::map<std::string, std::string> m = {
        // Each of its two rows holds the case rate's code, its description and the package list side by
        // side, in a window of 784 pixels.
        {"frmMedComputationOPACR.cmbPackage", "no room beside the case rate's code and description"}};
    return m;
}

// The width of a combo box's list as it drops down: opened, measured and closed again.
int DroppedListWidth(QComboBox& combo) {
    if (!combo.isVisible() || combo.count() == 0) return std::max(combo.view()->minimumWidth(), combo.width());
    combo.showPopup();
    const int shown = combo.view()->viewport()->width();
    combo.hidePopup();
    return shown;
}

struct Drawn {
    ui::Control* control;
    QWidget* widget;
    QRect rect; // in its parent widget
};

// The faults of one window as drawn, one line each.
std::vector<std::string> LayoutFaults(qtui::FormWindow& w) {
    std::vector<std::string> faults;
    ui::Form& form = w.form();
    const std::string where = form.Name() + ": ";
    QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    const QRect free = screen->availableGeometry();
    // With its title bar and borders: where the platform draws none (offscreen), those a desktop draws.
    const QRect inner = w.geometry(), drawnFrame = w.frameGeometry();
    const QRect outer = inner.marginsAdded(qtui::AssumedFrame(
        QMargins(inner.left() - drawnFrame.left(), inner.top() - drawnFrame.top(), drawnFrame.right() - inner.right(),
                 drawnFrame.bottom() - inner.bottom())));
    if (!free.contains(outer))
        faults.push_back(where + "the window (" + Text(outer) + ") is not within the screen (" + Text(free) + ")");

    std::vector<Drawn> drawn;
    for (ui::Control* c : form.Controls()) {
        QWidget* x = w.WidgetFor(*c);
        if (!x || x == &w) continue;
        const std::string name = c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
        // A box laid over a grid's cell is placed over the cell each time it opens: drawn in its container's
        // rows instead, it shows away from the cell, where the clerk's double-click on the cell never reaches it.
        if (auto* box = dynamic_cast<ui::TextBox*>(c); box && box->CellEditorOf() && x->parentWidget() &&
                                                        x->parentWidget()->layout())
            faults.push_back(where + name + " is laid over a grid's cell but drawn in its container's rows");
        const bool shown = Shown(x, &w);
        auto* label = qobject_cast<QLabel*>(x);
        // A notice hidden now is measured as if shown; everything else only while shown.
        if (!shown && !(label && !label->text().trimmed().isEmpty())) continue;
        const QFontMetrics fm = x->fontMetrics();
        if (shown) {
            const QRect ink = Ink(x);
            const QRect inWindow(x->parentWidget()->mapTo(&w, ink.topLeft()), ink.size());
            // A control parked wholly beyond its window's edge is out of sight by design: not drawn.
            if (!inWindow.intersects(w.rect())) continue;
            drawn.push_back({c, x, ink});
            if (!w.rect().adjusted(-2, -2, 2, 2).contains(inWindow))
                faults.push_back(where + name + " (" + Text(inWindow) + ") is cut by the window's edge (" +
                                 Text(w.rect()) + ")");
            else if (QWidget* p = x->parentWidget(); p && p != &w && !qobject_cast<QStackedWidget*>(p) &&
                                                     ink.width() > 0 && ink.intersects(p->rect()) &&
                                                     !p->rect().adjusted(-2, -2, 2, 2).contains(ink))
                faults.push_back(where + name + " (" + Text(ink) + ") is cut by its container (" + Text(p->rect()) +
                                 ")");
        }
        if (label) {
            const QString t = Plain(label->text());
            if (t.trimmed().isEmpty() || !label->pixmap().isNull()) continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    faults.push_back(where + name + " \"" + t.toStdString() + "\" needs " +
                                     std::to_string(label->heightForWidth(label->width())) + " pixels of height, has " +
                                     std::to_string(label->height()));
            } else {
                int widest = 0;
                const QStringList lines = t.split('\n');
                for (const QString& line : lines)
                    widest = std::max(widest, fm.horizontalAdvance(line));
                if (widest > room.width() + 1)
                    faults.push_back(where + name + " \"" + t.toStdString() + "\" is " + std::to_string(widest) +
                                     " pixels wide in " + std::to_string(room.width()));
                // A caption of two lines shows both.
                if (const int high = static_cast<int>(lines.size()) * fm.lineSpacing();
                    lines.size() > 1 && high > room.height() + 1)
                    faults.push_back(where + name + " \"" + t.toStdString() + "\" needs " + std::to_string(high) +
                                     " pixels of height for its " + std::to_string(lines.size()) + " lines, has " +
                                     std::to_string(room.height()));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(x)) {
            // Its longest item (the demo's rows where the list comes from the database) against the list as
            // it drops down and against the box.
            int widest = 0, widestShown = 0;
            QString longest, longestShown;
            for (int i = 0; i < combo->count(); ++i) {
                const QString t = combo->itemText(i), first = FirstColumn(t);
                if (const int w = fm.horizontalAdvance(t); w > widest) {
                    widest = w;
                    longest = t;
                }
                if (const int w = fm.horizontalAdvance(first); w > widestShown) {
                    widestShown = w;
                    longestShown = first;
                }
            }
            const int list = DroppedListWidth(*combo);
            if (widest + 8 > list)
                faults.push_back(where + name + ": its list (" + std::to_string(list) +
                                 " pixels) cuts its longest item \"" + longest.toStdString() + "\" (" +
                                 std::to_string(widest) + ")");
            const QString current = combo->currentText();
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            // The box shows the longest item whole (of an item laid out in columns, its first column), but
            // where the window has no room for it and the list drops down as wide as its longest item.
            if (widestShown > room && !ListOnlyCombos().count(form.Name() + "." + c->Name()))
                faults.push_back(where + name + ": its box (" + std::to_string(room) +
                                 " pixels) cuts its longest item \"" + longestShown.toStdString() + "\" (" +
                                 std::to_string(widestShown) + ")");
            if (!current.isEmpty() && fm.horizontalAdvance(current) > room && combo->toolTip() != current)
                faults.push_back(where + name + " cuts \"" + current.toStdString() +
                                 "\" and has no tooltip with the whole text");
        } else if (auto* edit = qobject_cast<QLineEdit*>(x)) {
            const QString t = edit->text();
            if (!t.isEmpty() && edit->echoMode() == QLineEdit::Normal &&
                fm.horizontalAdvance(t) + 6 > edit->width())
                faults.push_back(where + name + " shows \"" + t.toStdString() + "\" (" +
                                 std::to_string(fm.horizontalAdvance(t)) + " pixels) in " +
                                 std::to_string(edit->width()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(x)) {
            const QString t = Plain(button->text());
            if (t.isEmpty()) continue;
            int need = 0;
            for (const QString& line : t.split('\n'))
                need = std::max(need, fm.horizontalAdvance(line));
            if (qobject_cast<QCheckBox*>(x) || qobject_cast<QRadioButton*>(x))
                need += x->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                        x->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            else
                need += button->icon().isNull() ? 4 : button->iconSize().width() + 8;
            if (need > button->width())
                faults.push_back(where + name + " \"" + t.toStdString() + "\" needs " + std::to_string(need) +
                                 " pixels, has " + std::to_string(button->width()));
            // A caption wrapped into lines shows every line: each a line of the letter, and the button's frame.
            const auto lines = t.count('\n') + 1;
            if (const int high = static_cast<int>(lines) * fm.lineSpacing() + 2;
                lines > 1 && !qobject_cast<QCheckBox*>(x) && !qobject_cast<QRadioButton*>(x) && high > button->height())
                faults.push_back(where + name + " \"" + t.toStdString() + "\" needs " + std::to_string(high) +
                                 " pixels of height for its " + std::to_string(lines) + " lines, has " +
                                 std::to_string(button->height()));
        } else if (auto* table = qobject_cast<QTableView*>(x)) {
            // Every column as wide as its heading and the texts of its first rows, but where a column alone
            // needs more than the table shows (it scrolls then).
            const QAbstractItemModel* m = table->model();
            if (!m) continue;
            const QFontMetrics head(table->horizontalHeader()->font());
            const int rows = std::min(m->rowCount(), 2000);
            // The columns side by side within what the table shows: a column the clerk must scroll to is out
            // of view (but where one column alone is wider than the table).
            int together = 0, widestColumn = 0;
            for (int col = 0; col < m->columnCount(); ++col)
                if (!table->isColumnHidden(col)) {
                    together += table->columnWidth(col);
                    widestColumn = std::max(widestColumn, table->columnWidth(col));
                }
            const int shows = table->viewport()->width();
            if (together > shows + 2 && widestColumn < shows)
                faults.push_back(where + name + ": its columns need " + std::to_string(together) + " pixels, it shows " +
                                 std::to_string(shows) + ": the last ones are out of view");
            for (int col = 0; col < m->columnCount(); ++col) {
                const int width = table->columnWidth(col);
                if (table->isColumnHidden(col) || width <= 0 || width >= table->viewport()->width()) continue;
                auto cut = [&](const QString& t, int need) {
                    if (need > width + 1)
                        faults.push_back(where + name + " column " + std::to_string(col) + " (" +
                                         std::to_string(width) + " pixels) cuts \"" + t.toStdString() + "\" (" +
                                         std::to_string(need) + ")");
                    return need > width + 1;
                };
                if (!table->horizontalHeader()->isHidden())
                    if (const QString h = Plain(m->headerData(col, Qt::Horizontal).toString()).trimmed();
                        !h.isEmpty() && cut(h, head.horizontalAdvance(h) + 6))
                        continue;
                for (int r = 0; r < rows; ++r) {
                    if (table->isRowHidden(r)) continue;
                    const QString t = m->data(m->index(r, col)).toString().trimmed();
                    if (!t.isEmpty() && cut(t, fm.horizontalAdvance(t) + 6)) break;
                }
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(x)) {
            const QString t = Plain(group->title());
            if (!t.isEmpty() && fm.horizontalAdvance(t) + 12 > group->width())
                faults.push_back(where + name + " title \"" + t.toStdString() + "\" is wider than the frame");
        } else if (auto* tabs = qobject_cast<QTabWidget*>(x)) {
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                const QString t = Plain(bar->tabText(i));
                if (bar->isTabVisible(i) && fm.horizontalAdvance(t) > bar->tabRect(i).width())
                    faults.push_back(where + name + " tab \"" + t.toStdString() + "\" is cut");
            }
        }
    }

    // Two visible controls of one container over each other (a frame's caption box on its edge is the
    // frame's, and a control within a frame drawn as a sibling of it lies on it by design).
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn &a = drawn[i], &b = drawn[j];
            if (a.widget->parentWidget() != b.widget->parentWidget()) continue;
            if (a.rect.isEmpty() || b.rect.isEmpty()) continue;
            const QRect both = a.rect.intersected(b.rect);
            // Twips rounded to pixels may leave two neighbours a pixel or two into each other.
            if (both.width() <= 2 || both.height() <= 2) continue;
            const bool aHolds = qobject_cast<QGroupBox*>(a.widget) || (a.widget->inherits("QFrame") &&
                                                                       !qobject_cast<QLabel*>(a.widget));
            const bool bHolds = qobject_cast<QGroupBox*>(b.widget) || (b.widget->inherits("QFrame") &&
                                                                       !qobject_cast<QLabel*>(b.widget));
            // A frame or picture holding what lies on it.
            if ((aHolds && a.rect.contains(b.rect)) || (bHolds && b.rect.contains(a.rect))) continue;
            // A check box on a frame's top edge is the frame's caption.
            auto captionOf = [](const Drawn& box, const Drawn& frame) {
                return qobject_cast<QCheckBox*>(box.widget) && qobject_cast<QGroupBox*>(frame.widget) &&
                       box.rect.top() < frame.rect.top() + 12 && box.rect.bottom() < frame.rect.top() + 24;
            };
            if (captionOf(a, b) || captionOf(b, a)) continue;
            // A preview's window keeps its own buttons on the preview's toolbar, right of the toolbar's own.
            auto onToolbar = [](const Drawn& preview, const Drawn& button) {
                auto* shown = dynamic_cast<qtui::ReportPreview*>(preview.widget);
                QToolBar* bar = shown ? shown->findChild<QToolBar*>() : nullptr;
                if (!bar || !qobject_cast<QAbstractButton*>(button.widget)) return false;
                int right = 0;
                for (QAction* act : bar->actions())
                    if (QWidget* item = bar->widgetForAction(act); item && item->isVisible())
                        right = std::max(right, item->geometry().right());
                const QRect band(bar->mapTo(preview.widget->parentWidget(), QPoint(0, 0)), bar->size());
                return button.rect.left() > band.left() + right && button.rect.top() >= band.top() - 2 &&
                       button.rect.bottom() <= band.bottom() + 2;
            };
            if (onToolbar(a, b) || onToolbar(b, a)) continue;
            faults.push_back(where + a.control->Name() + " (" + Text(a.rect) + ") and " + b.control->Name() + " (" +
                             Text(b.rect) + ") lie over each other");
        }
    return faults;
}

// Windows whose faults are known and not mended yet: their faults are reported, not failed.
const std::map<std::string, std::string>& KnownFailures() {
    static const std::map<std::string, std::string> m;
    return m;
}

std::vector<std::string> RegisteredWindows() {
    shell::WindowCatalogue::Reset();
    shell::RegisterWindows();
    std::vector<std::string> names = shell::WindowCatalogue::Names();
    // The main window, and the suite's Claim Form 4 window the main window opens without the registry.
    names.insert(names.begin(), "frmMedicare");
    names.push_back("frmCF4Entry");
    return names;
}

class Layout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        LayoutApp();
        root = testsupport::LayProgramFolder("layout");
        // The demo hospital's data folder as a first start leaves it, copied rather than built again for
        // every window measured (the first start's build is the program-start tests' concern).
        testsupport::DemoDataFolder(root / "data");
        desk = std::make_unique<qtui::QtDesktop>();
        desk->AppTitle("Medicare");
        desk->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            said.push_back(box.text().toStdString());
            return box.defaultButton();
        };
        desk->FileHook = [](const ui::FileDialogRequest&, const QString&) -> std::optional<std::string> {
            return std::nullopt;
        };
        desk->PrinterHook = [](QPrinter&) { return false; };
        desk->InputHook = [](const QString&, const QString&) -> std::optional<std::string> { return std::nullopt; };
        desk->ModalHook = [this](ui::Form& form) { Inspect(form); };
    }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
        desk.reset();
        QCoreApplication::processEvents();
        testsupport::ClearProgramFolder(root);
    }

    // Each modal window as it opens: signed in at the sign-in window; every other one measured and closed.
    void Inspect(ui::Form& form) {
        if (auto* login = dynamic_cast<suite::frmLogin*>(&form)) {
            login->txtUserCode.Text("SUPER");
            login->txtPassword.Text("super");
            login->cmdOK.UserClick();
            return;
        }
        QCoreApplication::processEvents();
        if (qtui::FormWindow* w = desk->WindowOf(form)) {
            opened.push_back(form.Name());
            for (auto& f : LayoutFaults(*w))
                faults.push_back(f);
        }
        if (form.IsLoaded()) form.Unload();
        if (form.IsLoaded()) form.Hide();
    }

    fs::path root;
    std::unique_ptr<qtui::QtDesktop> desk;
    std::vector<std::string> said, opened, faults;
};

TEST_P(Layout, TheWindowFitsTheScreenAndShowsEveryTextWhole) {
    const std::string name = GetParam();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    ASSERT_TRUE(program::Start());
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    ASSERT_TRUE(main.Visible());
    if (name == "frmMedicare") {
        if (qtui::FormWindow* w = desk->WindowOf(main)) faults = LayoutFaults(*w);
    } else {
        if (const shell::TargetWindow* target = shell::WindowCatalogue::Find(name))
            for (const char* prop : {"IdNum", "IDNum"})
                if (target->Lets.count(prop))
                    shell::WindowCatalogue::Let(name, prop, rt::Value(std::string("24000150")));
        said.clear();
        try {
            // The previews open on something to show: the claim's statement of charges, its Claim Form 2.
            if (name == "frmView") {
                shell::WindowCatalogue::Let(name, "WhatReport", rt::Value(1));
                shell::WindowCatalogue::ShowModal(name);
            } else if (name == "frmViewForm2") {
                print::PrintClaimForm2("24000150", 3, false);
            } else if (name == "frmCF4Entry") {
                // The suite's Claim Form 4 window, as the main window's "CF4 Entry" opens it (here modally).
                auto cf4 = app::Shared().CurrentUser->ORVANEClasses().clsCF4();
                cf4->IdNum = "24000150";
                cf4->StationID = "PHIC";
                cf4->Title = "CF4 Entries - 24000150";
                cf4->showEntry();
            } else {
                shell::WindowCatalogue::ShowModal(name);
            }
        } catch (const std::exception& e) {
            said.push_back(std::string("(failed to open: ") + e.what() + ")");
        }
    }
    std::string all;
    for (const auto& f : faults)
        all += "  " + f + "\n";
    if (opened.empty() && name != "frmMedicare") {
        std::string told;
        for (const auto& s : said)
            told += "  " + s + "\n";
        GTEST_SKIP() << name << " did not open from the registry on the demo admission; it said:\n" << told;
    }
    if (KnownFailures().count(name)) {
        std::cout << name << " (known: " << KnownFailures().at(name) << "):\n" << all;
        EXPECT_FALSE(faults.empty()) << name << " is mended: take it off the known failures";
        return;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The receipt list that "Medicare Payment Entry" opens, on a period with receipts in it: its amounts in the
// house form and whole, its hints whole.
class ReceiptList : public Layout {};

TEST_F(ReceiptList, ShowsItsReceiptsAndHintsWhole) {
    ASSERT_TRUE(program::Start());
    int rows = 0;
    std::string amount;
    desk->ModalHook = [&](ui::Form& form) {
        if (auto* list = dynamic_cast<accounts::frmSearchOR*>(&form)) {
            list->dpStart.Value(rt::DateTime::FromParts(2023, 1, 1));
            rows = list->grdOR.Rows() - 1;
            amount = list->grdOR.Cell(1, 3).text;
        }
        Inspect(form);
    };
    ui::Forms::Get<accounts::frmSearchOR>().Show(ui::vbModal);
    ASSERT_EQ(opened, std::vector<std::string>{"frmSearchOR"});
    EXPECT_GE(rows, 3) << "the period shows the demo's receipts";
    // The amounts in the house form, as every other window shows them.
    EXPECT_EQ(amount, "7,576.00");
    std::string all;
    for (const auto& f : faults)
        all += "  " + f + "\n";
    if (KnownFailures().count("ReceiptList")) {
        std::cout << "ReceiptList (known: " << KnownFailures().at("ReceiptList") << "):\n" << all;
        EXPECT_FALSE(faults.empty()) << "the receipt list is mended: take it off the known failures";
        return;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The problems "GENERATE XML" lists when the insurer would refuse a transmittal, as the checks word them (the
// value quoted, the rule it breaks): each read whole in its row, no column to scroll to.
class EClaimsProblemsList : public Layout {};

TEST_F(EClaimsProblemsList, ShowsEveryProblemWholeWithoutScrollingSideways) {
    ASSERT_TRUE(program::Start());
    transmittal::EClaimsCheck check;
    for (int i = 0; i < 30; ++i) { // more than the list shows at once: its vertical scroll bar takes room
        check.Claim(std::to_string(24000150 + i), "DELA CRUZ-MAGBANUA, MA. TERESITA");
        check.Value("ICDCODE", "pICDCode", "J1899.XYZ");
        check.Value("PROFESSIONALS", "pDoctorLastName", "SANTOS-DELA ROSA Y MACAPAGAL-ARROYO DE LOS REYES VILLANUEVA JR");
        check.Value("PROFESSIONALS", "pDoctorAccreCode", "1234-5678");
    }
    ASSERT_GE(check.Problems().size(), 60u);
    auto& list = ui::Forms::Get<transmittal::frmEClaimsProblems>();
    list.Show("T2024-0016", check.Problems());
    ui::desktop().ShowModal(list);
    ASSERT_EQ(opened, std::vector<std::string>{"frmEClaimsProblems"});
    std::string all;
    for (const auto& f : faults)
        all += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The main window with the marks a row click shows: the Computed page's transmittal date beside its "List by"
// options, the Posted page's transmitter (the whole name) with the denied and returned marks.
class MainWindowMarks : public Layout {};

TEST_F(MainWindowMarks, ShowTheirTextsWholeBesideTheFilters) {
    ASSERT_TRUE(program::Start());
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    auto clickRow = [&main](int tab, const std::string& idNum) {
        main.ssTabMed.Tab(tab);
        main.cmdSearch(tab).UserClick();
        auto& g = main.flexMSHList(tab);
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (g.TextMatrix(r, c) == idNum) return g.UserClickCell(r, 0);
        return false;
    };
    qtui::FormWindow* w = desk->WindowOf(main);
    ASSERT_NE(w, nullptr);
    main.chkRecent.Value(ui::vbUnchecked);
    ASSERT_TRUE(clickRow(3, "24000066")) << "the claim tagged with a transmittal date is on the Computed list";
    ASSERT_TRUE(main.Frame2.Visible());
    QCoreApplication::processEvents();
    faults = LayoutFaults(*w);
    // The denied claim, also returned, transmitted by the user of the longest name.
    app::Connection().Execute("UPDATE Medicare..tbMedPatient SET TransUserID = 'SUPER', isTagRTH = 1 "
                              "WHERE IDNum = '23004502'");
    ASSERT_TRUE(clickRow(4, "23004502")) << "the denied claim is on the Posted list";
    ASSERT_TRUE(main.lblDeied.Visible());
    ASSERT_TRUE(main.lblRTH.Visible());
    ASSERT_EQ(main.lblName.Caption(), "PEÑARANDA , MARIA ROSARIO");
    QCoreApplication::processEvents();
    for (auto& f : LayoutFaults(*w))
        faults.push_back(f);
    // The marks reach down to the list frame's caption line, right of its caption, where it draws nothing:
    // what they cover of the filters, or a text of theirs cut, is the fault looked for here.
    faults.erase(std::remove_if(faults.begin(), faults.end(),
                                [](const std::string& f) { return f.find(" and fraList (") != std::string::npos; }),
                 faults.end());
    std::string all;
    for (const auto& f : faults)
        all += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The lists as the clerk fills them, opened from the main window's commands: every row of the demo's data
// read whole in its column, the columns side by side within their list.
class FilledLists : public Layout {
protected:
    // The faults of the window as drawn now, each told once however many lists show it.
    void Measure(ui::Form& form, const std::string& what) {
        QCoreApplication::processEvents();
        qtui::FormWindow* w = desk->WindowOf(form);
        ASSERT_NE(w, nullptr);
        for (auto& f : LayoutFaults(*w))
            if (told.insert(f).second) faults.push_back(f + " (" + what + ")");
    }
    std::string All() const {
        std::string all;
        for (const auto& f : faults)
            all += "  " + f + "\n";
        return all;
    }
    std::set<std::string> told;
};

// "&Transmittal Report": the work lists and the transmitted claims of each day the demo transmitted, of
// each member type, with the patients' and members' names whole; on the demo hospital and on those whose list
// shows the confinement and the amount, that offer every batch, or that group member types into sub-types.
class TransmittalListOfHospital : public FilledLists {};

TEST_P(TransmittalListOfHospital, ShowsItsMembersNamesWhole) {
    // The claim of the demo's longest member's name, the member the patient herself.
    static constexpr const char* kLongestNamed = "13000610";
    static const std::string kLongestName = "DEL ROSARIO-PEÑAFLOR, MA. TERESA IBAÑEZ";
    ASSERT_TRUE(program::Start());
    // "...Tentative": the hospital also prints tentative transmittals, whose button the window lays out too.
    std::string client = GetParam();
    const std::string tentative = "Tentative";
    if (client.size() > tentative.size() && client.ends_with(tentative)) {
        client.resize(client.size() - tentative.size());
        app::Shared().isAllowTentativeTransmittal = true;
    }
    if (client != "demo") app::Shared().ClientName = client;
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    std::vector<rt::DateTime> days = {rt::DateTime::FromParts(2024, 3, 15)};
    {
        auto rs = app::Connection().Open("SELECT DISTINCT convert(varchar(10), TransDate, 101) AS Day FROM "
                                         "Medicare..tbMedPatient WHERE isnull(TransmittalNum, '') <> '' ORDER BY 1");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string d = rs.Fields(0).Text(); // MM/dd/yyyy
            days.push_back(rt::DateTime::FromParts(std::stoi(d.substr(6, 4)), std::stoi(d.substr(0, 2)),
                                                   std::stoi(d.substr(3, 2))));
        }
    }
    ASSERT_GE(days.size(), 2u) << "the demo has transmittals";
    int rows = 0;
    std::string longest;
    desk->ModalHook = [&](ui::Form& form) {
        auto* w = dynamic_cast<transmittal::frmTransmittalReport*>(&form);
        if (!w) return Inspect(form);
        opened.push_back(form.Name());
        auto onList = [w](const std::string& member) {
            auto& g = w->flexMSHEntry;
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                if (g.TextMatrix(r, 3) == member) return true;
            return false;
        };
        auto count = [&] {
            auto& g = w->flexMSHEntry;
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                const std::string member = g.TextMatrix(r, 3);
                if (g.TextMatrix(r, 1).empty()) continue;
                ++rows;
                if (member.size() > longest.size()) longest = member;
            }
        };
        // The demo's longest names (patient and member), put on the work list of their member type as the
        // clerk puts a claim on it: its admission number typed, then "&Add".
        for (int type = 0; type < w->cmbType.ListCount() && !onList(kLongestName); ++type)
            for (int kind : {1, 2}) {
                ASSERT_TRUE(w->dpTransDate.UserSetValue(days.front()));
                ASSERT_TRUE(w->cmbType.UserSelect(type));
                ASSERT_TRUE(w->optTransType(kind).UserClick());
                ASSERT_TRUE(w->txtAdmNum.UserSetText(kLongestNamed));
                ASSERT_TRUE(w->cmdAdd.UserClick());
                if (onList(kLongestName)) {
                    count();
                    Measure(*w, "work list with " + std::string(kLongestNamed));
                    break;
                }
            }
        EXPECT_TRUE(onList(kLongestName)) << kLongestNamed << " was not put on a work list";
        for (const rt::DateTime& day : days)
            for (int type = 0; type < w->cmbType.ListCount(); ++type) {
                ASSERT_TRUE(w->dpTransDate.UserSetValue(day));
                ASSERT_TRUE(w->cmbType.UserSelect(type));
                const std::string on = day.ToIso().substr(0, 10) + ", " + w->cmbType.Text();
                ASSERT_TRUE(w->optTransType(1).UserClick());
                count();
                Measure(*w, "fee-for-service work list of " + on);
                ASSERT_TRUE(w->optTransType(2).UserClick());
                count();
                Measure(*w, "case-rate work list of " + on);
                // The claims transmitted that day, by each view of the list.
                ASSERT_TRUE(w->optTransType(5).UserClick());
                for (int view = 0; view < 4; ++view) {
                    ASSERT_TRUE(w->optAll(view).UserClick());
                    count();
                    Measure(*w, "transmitted on " + on + ", view " +
                                    Plain(QString::fromStdString(w->optAll(view).Caption())).toStdString());
                }
            }
        if (form.IsLoaded()) form.Unload();
        if (form.IsLoaded()) form.Hide();
    };
    ASSERT_TRUE(main.mnuTransmittalReport.UserClick());
    ASSERT_EQ(opened, std::vector<std::string>{"frmTransmittalReport"});
    EXPECT_GT(rows, 0) << "the lists showed the demo's claims";
    EXPECT_EQ(longest, kLongestName) << "the longest member's name the lists showed";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << All();
}

// "Reports And Logbooks", "Payment Regis&ter": every receipt of every member type with the claims it paid,
// their index numbers whole (the demo's paid claims numbered as at a hospital that gives index numbers, the
// longest a day's hundredth batch).
TEST_F(FilledLists, ThePaymentRegisterShowsItsClaimsIndexWhole) {
    ASSERT_TRUE(program::Start());
    app::Connection().Execute("UPDATE Medicare..tbMedPatient SET IndexNumber = '20240315-128' WHERE IDNum IN "
                              "(SELECT IdNum FROM Medicare..tbMedPayment)");
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    int receipts = 0, claims = 0;
    desk->ModalHook = [&](ui::Form& form) {
        if (auto* list = dynamic_cast<reports::frmReportList*>(&form)) {
            EXPECT_TRUE(list->Item("mnuPaymentRegister").UserClick());
            if (form.IsLoaded()) form.Unload();
            return;
        }
        auto* w = dynamic_cast<accounts::frmORList*>(&form);
        if (!w) return Inspect(form);
        opened.push_back(form.Name());
        EXPECT_EQ(w->Caption(), "Payment Register");
        Measure(*w, "member type " + w->cmbType.Text());
        ASSERT_TRUE(w->chkAll.UserClick());
        auto& list = w->flexMSHORList;
        for (int r = list.FixedRows(); r < list.Rows(); ++r) {
            if (list.TextMatrix(r, 0).empty()) continue;
            ++receipts;
            ASSERT_TRUE(list.UserClickCell(r, 0));
            auto& details = w->flexMSHORDetails;
            for (int d = details.FixedRows(); d < details.Rows(); ++d)
                if (!details.TextMatrix(d, 0).empty()) {
                    ++claims;
                    EXPECT_EQ(details.TextMatrix(d, 4), "20240315-128") << details.TextMatrix(d, 0);
                }
            Measure(*w, "receipt " + list.TextMatrix(r, 0));
        }
        if (form.IsLoaded()) form.Unload();
        if (form.IsLoaded()) form.Hide();
    };
    ASSERT_TRUE(main.mnuReportAndLogBooks.UserClick());
    ASSERT_EQ(opened, std::vector<std::string>{"frmORList"});
    EXPECT_GE(receipts, 3) << "the register listed the demo's receipts";
    EXPECT_GT(claims, 0) << "the receipts showed the claims they paid, with their index numbers";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << All();
}

INSTANTIATE_TEST_SUITE_P(Hospitals, TransmittalListOfHospital,
                         ::testing::Values("demo", "FIMB", "PWB", "YQB", "demoTentative", "YQBTentative"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

INSTANTIATE_TEST_SUITE_P(Registry, Layout, ::testing::ValuesIn(RegisteredWindows()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace
