// The Qt desktop: modal windows in a nested loop, message boxes, dialogs, the busy pointer, the timers'
// heartbeat.
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>

#include "QtFixture.h"

using namespace qttest;

namespace {

// Drives the ui layer through real Qt widgets and checks both what the program's code gets back
// and what Qt shows. The forms declared first serve as subjects: a test fetches one with
// ui::Forms::Get, shows it, and acts on its widgets or calls ui functions directly. The hooks on
// desk, and the answers list for message boxes, take the place of the person at the screen. They
// run inside the call that opens the dialog, so they have to be set before it. The filter
// conversion is tested without the fixture.
class Desktop : public QtFixture {};

class frmAsk : public ui::Form {
public:
    frmAsk() : ui::Form("frmAsk") {
        Caption("Reason");
        lblReason.Caption("Reason:");
        cmdOK.Caption("OK");
        // The text is copied before Unload, so the answer does not depend on the text box once its
        // window is gone.
        cmdOK.Click = [this] {
            Answer = txtReason.Text();
            Unload();
        };
    }
    // The controls are declared below the constructor but are built before its body runs, so the
    // body can already set them up.
    ui::Label lblReason{*this, "lblReason"};
    ui::TextBox txtReason{*this, "txtReason"};
    ui::CommandButton cmdOK{*this, "cmdOK"};
    std::string Answer; // kept after the window closes
};

class frmHost : public ui::Form {
public:
    frmHost() : ui::Form("frmHost") {
        cmdAsk.Caption("Ask");
        // Show(vbModal) returns only once frmAsk is closed, so the lines after it see the final
        // answer. The second Get must reach the same object, which keeps Answer although it is
        // unloaded.
        cmdAsk.Click = [this] {
            ui::Forms::Get<frmAsk>().Show(ui::vbModal);
            Returned = true;
            Seen = ui::Forms::Get<frmAsk>().Answer;
        };
        tmrBlink.Interval(50);
        tmrBlink.Tick = [this] { ++Ticks; };
    }
    ui::CommandButton cmdAsk{*this, "cmdAsk"};
    ui::Timer tmrBlink{*this, "tmrBlink"};
    bool Returned = false;
    std::string Seen;
    int Ticks = 0;
};

// A main window with a status bar the desktop writes to, and a command that announces long work there.
class frmBusy : public ui::Form {
public:
    frmBusy() : ui::Form("frmBusy") {
        sbMain.AddPanel();
        cmdLoad.Caption("Load");
        cmdOther.Caption("Other");
        cmdOther.Click = [this] { ++OtherClicks; };
    }
    ui::CommandButton cmdLoad{*this, "cmdLoad"};
    ui::CommandButton cmdOther{*this, "cmdOther"};
    ui::StatusBar sbMain{*this, "sbMain"};
    int OtherClicks = 0;
};

// Counts the paint events of a widget and the texts it showed when painted.
class StatusPaintSpy : public QObject {
public:
    explicit StatusPaintSpy(QLabel* l) : label_(l) { l->installEventFilter(this); }
    std::vector<QString> painted;

protected:
    // The filter runs before the label handles the event, so text() is what is about to be drawn.
    // Returning false lets the label go on and paint.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == label_ && e->type() == QEvent::Paint) painted.push_back(label_->text());
        return false;
    }

private:
    QLabel* label_;
};

TEST_F(Desktop, StatusTextIsPaintedBeforeTheWorkItAnnouncesWithoutTakingInput) {
    auto& f = ui::Forms::Get<frmBusy>();
    f.Show();
    desk->AttachStatusBar(&f.sbMain);
    QCoreApplication::processEvents();
    auto* label = Window(f).findChild<QLabel*>("panel1");
    ASSERT_NE(label, nullptr);
    StatusPaintSpy spy(label);
    std::vector<QString> seenDuringWork;
    // Stays -1 if the click handler never runs, so the later check for 0 cannot pass by accident.
    int otherDuringWork = -1;
    f.cmdLoad.Click = [&] {
        // The person clicks another button while the work runs: the click waits for the work to end.
        QWidget* other = Widget(f.cmdOther);
        const QPointF at(other->width() / 2.0, other->height() / 2.0);
        // Posted, not sent: the press and release sit in Qt's queue until events are processed,
        // which is how real input would arrive during work. Qt owns and deletes the posted events.
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                other, new QMouseEvent(type, at, other->mapToGlobal(at), Qt::LeftButton,
                                       type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                       Qt::NoModifier));
        int before = f.OtherClicks;
        ui::SetMousePointer(ui::vbHourglass);
        ui::desktop().StatusText(1, "Loading List...");
        // Copied at this point because the spy goes on recording; only paints made before
        // StatusText returned may count.
        seenDuringWork = spy.painted; // the work would start here
        otherDuringWork = f.OtherClicks - before;
        ui::desktop().StatusText(1, "");
        ui::SetMousePointer(ui::vbDefault);
    };
    f.cmdLoad.UserClick();
    // Has to stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(seenDuringWork.empty()) << "the status text was not painted before the work";
    EXPECT_EQ(seenDuringWork.back(), QString("Loading List..."));
    EXPECT_EQ(otherDuringWork, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.OtherClicks, 1); // handled after the work, not lost
    // The desktop was given a pointer to this form's status bar, so it is detached before the test
    // ends.
    desk->AttachStatusBar(nullptr);
}

TEST_F(Desktop, ModalWindowShownFromAHandlerReturnsWhenClosed) {
    auto& host = ui::Forms::Get<frmHost>();
    host.Show();
    Window(host).activateWindow(); // the window the person works in
    QApplication::setActiveWindow(&Window(host));
    int ticksAtOpen = -1;
    // Runs while the modal window is open, inside the mouseClick on cmdAsk below. Its click on OK
    // unloads the form, which lets Show, the handler and that mouseClick return in turn.
    desk->ModalHook = [&](ui::Form& f) {
        // A cast to a reference throws if some other form was shown modally, so a wrong window
        // cannot go unnoticed.
        auto& ask = dynamic_cast<frmAsk&>(f);
        EXPECT_TRUE(Window(ask).isModal());
        EXPECT_TRUE(Window(ask).isVisible());
        ticksAtOpen = host.Ticks;
        QTest::qWait(300); // the host's timer keeps ticking under the modal window
        QTest::keyClicks(Widget(ask.txtReason), "late");
        QTest::mouseClick(Widget(ask.cmdOK), Qt::LeftButton);
    };
    QTest::mouseClick(Widget(host.cmdAsk), Qt::LeftButton);
    EXPECT_TRUE(host.Returned);
    EXPECT_EQ(host.Seen, "late");
    EXPECT_EQ(desk->WindowOf(ui::Forms::Get<frmAsk>()), nullptr);
    EXPECT_FALSE(ui::Forms::Get<frmAsk>().IsLoaded());
    // The 300 ms wait has room for about six ticks of 50 ms; asking for three leaves slack for a
    // slow machine.
    EXPECT_GE(host.Ticks - ticksAtOpen, 3);
    // The keyboard is back in the window that opened it.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &Window(host));
}

TEST_F(Desktop, MessageBoxesHaveTheButtonsIconAndTitleAsked) {
    struct Case {
        int style;
        std::string title;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        int answer;
    };
    // Each row combines style flags and lists what must come out. For example, vbYesNo with
    // vbExclamation and vbDefaultButton2 gives Yes and No, the warning icon, and No as default
    // because it is the second button.
    const Case cases[] = {
        {ui::vbOKOnly, "", QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, ui::vbOK},
        {ui::vbYesNo | ui::vbQuestion, "MESSAGE", QMessageBox::Yes, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ui::vbYes},
        {ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "WARNING", QMessageBox::No,
         QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, ui::vbNo},
        {ui::vbCritical, "Error", QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         ui::vbOK},
        {ui::vbInformation, "Information", QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::Ok, ui::vbOK},
        {ui::vbOKCancel, "OPTION", QMessageBox::Cancel, QMessageBox::NoIcon,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, ui::vbCancel},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so a size of 1 proves that this call opened exactly one box and
        // makes shown[0] valid.
        shown.clear();
        answers = {c.press};
        int got = ui::MsgBox("Line one\r\nLine two", c.style, c.title);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(got, c.answer) << c.style;
        // An empty title falls back to the default one.
        EXPECT_EQ(shown[0].title, c.title.empty() ? "Medicare" : c.title);
        // The Windows line break, \r\n, reaches Qt as a plain \n.
        EXPECT_EQ(shown[0].text, "Line one\nLine two");
        EXPECT_EQ(shown[0].icon, c.icon) << c.style;
        EXPECT_EQ(shown[0].buttons, c.buttons) << c.style;
        EXPECT_EQ(shown[0].defaultButton, c.defaultButton) << c.style;
    }
}

TEST_F(Desktop, DismissedMessageBoxAnswersItsLastButton) {
    // A null button means the box was closed without a choice. The answer is then No for a Yes/No
    // box and OK for one with OK alone.
    desk->MessageHook = [](QMessageBox&) -> QAbstractButton* { return nullptr; }; // Esc
    EXPECT_EQ(ui::MsgBox("Delete?", ui::vbYesNo), ui::vbNo);
    EXPECT_EQ(ui::MsgBox("Done."), ui::vbOK);
}

TEST(QtFilter, ConvertsTheWindowsFilterText) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The input alternates descriptions and patterns, split by a bar. A pattern is added in
    // parentheses only when the description lacks it: "Excel|*.xls" becomes "Excel (*.xls)", while
    // "Rich Text Format (*.rtf)" stays as it is. Semicolons between patterns become spaces, and
    // filters are joined with ";;".
    const Case cases[] = {
        {"Microsof Excel (*.xls)|*.xls", "Microsof Excel (*.xls)"},
        {"Excel|*.xls", "Excel (*.xls)"},
        {"Rich Text Format (*.rtf)|*.rtf|All files|*.*", "Rich Text Format (*.rtf);;All files (*.*)"},
        {"Pictures|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtui::QtFilter(c.in).toStdString(), c.out) << c.in;
}

TEST_F(Desktop, FileDialogCancelLeavesThePreviousName) {
    auto& f = ui::Forms::Get<frmSample>();
    f.cdSample.Filter("Excel (*.xls)|*.xls");
    f.cdSample.FileName("claims.xls");
    QString filterSeen;
    // An empty optional stands for Cancel: ShowSave then returns false and FileName keeps its
    // value. The second hook returns a path, which replaces it.
    desk->FileHook = [&](const ui::FileDialogRequest& r,
                         const QString& filter) -> std::optional<std::string> {
        filterSeen = filter;
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.fileName, "claims.xls");
        return std::nullopt;
    };
    EXPECT_FALSE(f.cdSample.ShowSave());
    EXPECT_EQ(f.cdSample.FileName(), "claims.xls");
    EXPECT_EQ(filterSeen, QString("Excel (*.xls)"));

    desk->FileHook = [](const ui::FileDialogRequest&, const QString&) -> std::optional<std::string> {
        return "/tmp/march.xls";
    };
    EXPECT_TRUE(f.cdSample.ShowSave());
    EXPECT_EQ(f.cdSample.FileName(), "/tmp/march.xls");
}

TEST_F(Desktop, PrinterSetupFromTheMenu) {
    auto& f = ui::Forms::Get<frmSample>();
    f.AskOnClose = false;
    f.Show();
    bool asked = false;
    // The hook's result stands for accepting or cancelling the printer dialog, and the menu
    // handler records which in LastAction. trigger() runs that handler at once, so it can be
    // checked on the next line.
    desk->PrinterHook = [&](QPrinter&) {
        asked = true;
        return true;
    };
    Window(f).ActionFor(f.mnuPrinterSetup)->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(f.LastAction, "printer chosen");
    desk->PrinterHook = [](QPrinter&) { return false; };
    Window(f).ActionFor(f.mnuPrinterSetup)->trigger();
    EXPECT_EQ(f.LastAction, "printer kept");
}

TEST_F(Desktop, BusyPointerIsTheApplicationsCursor) {
    ui::SetMousePointer(ui::vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. If the second call pushed another, the single reset
    // below would leave one behind and overrideCursor() would not be null.
    ui::SetMousePointer(ui::vbHourglass); // twice does not stack
    ui::SetMousePointer(ui::vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(desk->MousePointer(), ui::vbDefault);
}

TEST_F(Desktop, TimersTickFromTheHeartbeat) {
    auto& host = ui::Forms::Get<frmHost>();
    host.Show();
    // qWait keeps processing events, without which no tick would arrive. At 50 ms a tick, 280 ms
    // has room for five, and three are required.
    QTest::qWait(280);
    EXPECT_GE(host.Ticks, 3);
    host.tmrBlink.Enabled(false);
    int stopped = host.Ticks;
    // Longer than two intervals, so a timer still running would show up as a changed count.
    QTest::qWait(120);
    EXPECT_EQ(host.Ticks, stopped);
}

TEST_F(Desktop, InputBoxAnswersThroughItsHook) {
    desk->InputHook = [](const QString& prompt, const QString& title) -> std::optional<std::string> {
        EXPECT_EQ(prompt, QString("Transmittal number:"));
        EXPECT_EQ(title, QString("Medicare"));
        return "T-0012";
    };
    EXPECT_EQ(ui::InputBox("Transmittal number:"), "T-0012");
    // Cancel, an empty optional, comes back to the caller as an empty string.
    desk->InputHook = [](const QString&, const QString&) -> std::optional<std::string> {
        return std::nullopt;
    };
    EXPECT_EQ(ui::InputBox("Transmittal number:"), "");
}

TEST_F(Desktop, FailuresInHandlersBecomeAMessage) {
    auto& host = ui::Forms::Get<frmHost>();
    // Replaces the handler set in the constructor. The exception must be caught before it reaches
    // Qt's event loop and be shown as a critical box, with "ERROR : " before its text.
    host.cmdAsk.Click = [] { throw ui::Error("Subscript out of range"); };
    host.Show();
    // Queued before the click, because the message box opens and needs its answer while mouseClick
    // is still running.
    answers = {QMessageBox::Ok};
    QTest::mouseClick(Widget(host.cmdAsk), Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "ERROR : Subscript out of range");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
}

} // namespace
