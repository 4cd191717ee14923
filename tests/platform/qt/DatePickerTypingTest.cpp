// A date picker on the drawn window takes a date typed as digits, as a clerk types it: "03152024" or
// "3/15/2024". A day that does not exist, or one outside the picker's range, is refused whole: the picker
// keeps its date and nothing of the typed one is half-set.
#include <QDateTimeEdit>

#include "QtFixture.h"
#include "platform/runtime/Format.h"

using namespace qttest;

namespace {

class DatePickerTyping : public QtFixture {};

TEST_F(DatePickerTyping, TypedDigitsSetTheWholeDateOrNothing) {
    struct Case {
        const char* typed;
        const char* kept; // MM/dd/yyyy the picker holds afterwards
    } cases[] = {
        {"03152024", "03/15/2024"},
        {"3/15/2024", "03/15/2024"},
        {"12/1/2023", "12/01/2023"},
        {"02292024", "02/29/2024"},        // a leap day
        {"02302024", "05/17/1980"},        // no such day
        {"2/30/2024", "05/17/1980"},
        {"02292023", "05/17/1980"},        // not a leap year
        {"13012024", "05/17/1980"},        // no such month
        {"00152024", "05/17/1980"},
        {"123/1/2024", "05/17/1980"},      // a month of three digits
        {"04312024", "05/17/1980"},        // April has 30 days
        {"0316\b52024", "03/15/2024"},     // Backspace takes back the last digit
        {"0315202", "05/17/1980"},         // the year is not complete: nothing is taken yet
        {"01012100", "05/17/1980"},        // after the last day the picker allows
    };
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    f.dtpBirthDate.MaxDate(rt::DateTime::FromParts(2099, 12, 31));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.dtpBirthDate.Value(rt::DateTime::FromParts(1980, 5, 17));
        edit->setFocus();
        QCoreApplication::processEvents();
        for (const char* p = c.typed; *p; ++p) {
            if (*p == '\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(QChar(*p)));
        }
        EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), c.kept);
        EXPECT_EQ(edit->text().toStdString(), c.kept) << "the widget shows what the picker holds";
        // Leaving the picker drops what was typed and not taken.
        f.txtLastName.SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.dtpBirthDate.TypedSoFar(), "");
    }
}

// The day typed keeps the time of day the picker holds, and a picker showing only the time keeps Qt's own
// editing of its fields.
TEST_F(DatePickerTyping, TheTimeStaysAndTimeOnlyPickersAreNotReadAsDates) {
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    f.dtpBirthDate.Value(rt::DateTime::FromParts(2024, 2, 10, 9, 20));
    edit->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(edit, "3/15/2024");
    EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy hh:nn"), "03/15/2024 09:20");

    f.dtpBirthDate.CustomFormat("hh:mm tt");
    EXPECT_FALSE(f.dtpBirthDate.TakesTypedDate());
    f.dtpBirthDate.Format(ui::dtpTime);
    EXPECT_FALSE(f.dtpBirthDate.TakesTypedDate());
    f.dtpBirthDate.Format(ui::dtpShortDate);
    EXPECT_TRUE(f.dtpBirthDate.TakesTypedDate());
}

// A picker that shows only the year, or the month and the year, takes those parts typed the same way and
// keeps the ones it does not show; its arrows step the part it shows.
TEST_F(DatePickerTyping, YearAndMonthPickersTakeTheirPartsTyped) {
    struct Case {
        const char* format;
        const char* typed;
        const char* kept; // MM/dd/yyyy the picker holds afterwards
    } cases[] = {
        {"yyyy", "2013", "05/31/2013"},
        {"yyyy", "201", "05/31/1980"},         // not complete: nothing taken yet
        {"yyyy", "20\b13", "05/31/1980"},      // Backspace: "213" is not a year yet
        {"yyyy", "2/013", "05/31/1980"},       // a year picker has no separator
        {"yyyy", "2100", "05/31/1980"},        // after the last day the picker allows
        {"MM/yyyy", "032013", "03/31/2013"},
        {"MM/yyyy", "3/2013", "03/31/2013"},
        {"MM/yyyy", "022013", "02/28/2013"},   // the day held within the shorter month
        {"MM/yyyy", "022012", "02/29/2012"},
        {"MM/yyyy", "132013", "05/31/1980"},   // no such month
        {"MM/yyyy", "3/1/2013", "05/31/1980"}, // a month picker has no day
    };
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    f.dtpBirthDate.MaxDate(rt::DateTime::FromParts(2099, 12, 31));
    f.dtpBirthDate.Format(ui::dtpCustom);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        f.dtpBirthDate.CustomFormat(c.format);
        EXPECT_TRUE(f.dtpBirthDate.TakesTypedDate());
        f.dtpBirthDate.Value(rt::DateTime::FromParts(1980, 5, 31));
        edit->setFocus();
        QCoreApplication::processEvents();
        for (const char* p = c.typed; *p; ++p) {
            if (*p == '\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(QChar(*p)));
        }
        EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), c.kept);
        f.txtLastName.SetFocus();
        QCoreApplication::processEvents();
    }

    struct Step {
        const char* format;
        int key;
        const char* kept;
    } steps[] = {
        {"yyyy", Qt::Key_Up, "05/31/1981"},
        {"yyyy", Qt::Key_Down, "05/31/1979"},
        {"MM/yyyy", Qt::Key_Up, "06/30/1980"},
        {"MM/yyyy", Qt::Key_Down, "04/30/1980"},
        {"MM/dd/yyyy", Qt::Key_Up, "06/01/1980"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.format);
        f.dtpBirthDate.CustomFormat(s.format);
        f.dtpBirthDate.Value(rt::DateTime::FromParts(1980, 5, 31));
        edit->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(edit, Qt::Key(s.key));
        EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), s.kept);
    }
}

} // namespace

namespace {

// A picker emptied until a date is given shows nothing (no day nobody chose), reads as no date, and takes the
// date the clerk types; emptied again, it shows nothing again.
TEST_F(DatePickerTyping, AnEmptiedPickerShowsNothingUntilADateIsTyped) {
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    f.dtpBirthDate.Clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.dtpBirthDate.IsBlank());
    EXPECT_EQ(f.dtpBirthDate.Text(), "");
    EXPECT_TRUE(f.dtpBirthDate.Value().IsEmptyDate());
    EXPECT_EQ(edit->text().trimmed().toStdString(), "") << "the widget shows no date";

    edit->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(edit, "04181950");
    EXPECT_FALSE(f.dtpBirthDate.IsBlank());
    EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), "04/18/1950");
    EXPECT_EQ(edit->text().toStdString(), "04/18/1950");

    f.dtpBirthDate.Clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->text().trimmed().toStdString(), "");
    f.dtpBirthDate.Value(rt::DateTime::FromParts(1962, 9, 9));
    EXPECT_EQ(edit->text().toStdString(), "09/09/1962");
}

} // namespace

namespace {

// A picker in the short form (the report windows' periods) shows its date as the entry windows show dates:
// "06/01/2024", the same in the window and in the picker's text.
TEST_F(DatePickerTyping, AShortDatePickerShowsTheHouseDate) {
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    f.dtpBirthDate.Format(ui::dtpShortDate);
    f.dtpBirthDate.Value(rt::DateTime::FromParts(2024, 6, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.dtpBirthDate.Text(), "06/01/2024");
    EXPECT_EQ(edit->text().toStdString(), "06/01/2024");
}

} // namespace

namespace {

// However the clerk reaches the picker (a click on the day, on the month or on the year, or the focus given
// by Tab) the date typed is taken whole or not at all: a day that does not exist, one after the last day
// allowed or before the first leaves the picker's date as it was, never a date nobody typed (Qt's own field
// editing would take the month typed and step the rest back into the range).
TEST_F(DatePickerTyping, ATypedDateIsTakenWholeHoweverThePickerWasReached) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"03142024", "03/14/2024"},
        {"3/1/2024", "03/01/2024"},
        {"03182024", "03/15/2024"}, // after the last day allowed
        {"02302024", "03/15/2024"}, // no such day
        {"2/30/2024", "03/15/2024"},
        {"12311999", "03/15/2024"}, // before the first day allowed
        {"01012000", "01/01/2000"}, // the first day allowed
    };
    enum class Reach { Focus, ClickMonth, ClickDay, ClickYear, Tab };
    const char* names[] = {"focus given", "click on the month", "click on the day", "click on the year",
                           "Tab from the box before"};
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    auto* before = Widget<QWidget>(f.txtFirstName);
    ASSERT_NE(before, nullptr);
    for (Reach reach : {Reach::Focus, Reach::ClickMonth, Reach::ClickDay, Reach::ClickYear, Reach::Tab}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(names[static_cast<int>(reach)]) + ": " + c.typed);
            f.dtpBirthDate.MinDate(rt::DateTime::FromParts(2000, 1, 1));
            f.dtpBirthDate.MaxDate(rt::DateTime::FromParts(2024, 3, 15));
            f.dtpBirthDate.Value(rt::DateTime::FromParts(2024, 3, 15));
            f.txtLastName.SetFocus();
            QCoreApplication::processEvents();
            const int y = edit->height() / 2;
            // The text "MM/dd/yyyy" in the box: the month at its start, the day in its middle, the year after.
            const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
            switch (reach) {
            case Reach::Focus:
                f.dtpBirthDate.SetFocus();
                break;
            case Reach::ClickMonth:
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(6, y));
                break;
            case Reach::ClickDay:
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4 + textWidth / 2, y));
                break;
            case Reach::ClickYear:
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2 + textWidth * 9 / 10, y));
                break;
            case Reach::Tab:
                f.txtFirstName.SetFocus();
                QCoreApplication::processEvents();
                QTest::keyClick(before, Qt::Key_Tab);
                break;
            }
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->text().toStdString(), "03/15/2024") << "reaching the box changes no date";
            QTest::keyClicks(QApplication::focusWidget(), c.typed);
            QCoreApplication::processEvents();
            EXPECT_EQ(&f.dtpBirthDate, f.ActiveControl());
            EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), c.kept);
            EXPECT_EQ(edit->text().toStdString(), c.kept) << "the widget shows what the picker holds";
            // Leaving keeps it.
            QTest::mouseClick(Widget<QWidget>(f.txtLastName), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), c.kept);
        }
    }
}

} // namespace

namespace {

// Every kind of date box the windows show (the short date, the house's "MM/dd/yyyy", a month, a year, a long
// date): a click anywhere on its text changes nothing, and a date typed after the click that is past the last
// day allowed, before the first or no date at all leaves the box as it was; one within the range is taken.
TEST_F(DatePickerTyping, EveryKindOfDateBoxClickedThenTyped) {
    struct Kind {
        int format;
        const char* custom;
        const char* good;      // typed, and what the box then holds (MM/dd/yyyy)
        const char* goodKept;
        std::vector<const char*> refused;
    } kinds[] = {
        {ui::dtpShortDate, "", "02292024", "02/29/2024", {"03182024", "02302024", "12311999"}},
        {ui::dtpCustom, "MM/dd/yyyy", "3/1/2024", "03/01/2024", {"3/16/2024", "2/30/2024", "12/31/1999"}},
        {ui::dtpCustom, "MMMM dd, yyyy", "01152024", "01/15/2024", {"04012024", "02302024"}},
        {ui::dtpCustom, "MM/yyyy", "012024", "01/15/2024", {"042024", "132023", "121999"}},
        {ui::dtpCustom, "yyyy", "2023", "03/15/2023", {"2025", "1999"}},
    };
    frmSample& f = ShowSample();
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    for (const Kind& k : kinds) {
        f.dtpBirthDate.Format(k.format);
        if (k.format == ui::dtpCustom) f.dtpBirthDate.CustomFormat(k.custom);
        f.dtpBirthDate.MinDate(rt::DateTime::FromParts(2000, 1, 1));
        f.dtpBirthDate.MaxDate(rt::DateTime::FromParts(2024, 3, 15));
        std::vector<std::pair<const char*, const char*>> typings;
        for (const char* r : k.refused) typings.emplace_back(r, "03/15/2024");
        typings.emplace_back(k.good, k.goodKept);
        for (int tenth : {1, 3, 5, 7, 9}) {
            for (const auto& [typed, kept] : typings) {
                SCOPED_TRACE(std::string(k.custom) + " clicked at " + std::to_string(tenth) + "/10, typed " + typed);
                f.dtpBirthDate.Value(rt::DateTime::FromParts(2024, 3, 15));
                f.txtLastName.SetFocus();
                QCoreApplication::processEvents();
                const QString shown = edit->text();
                const int x = 4 + edit->fontMetrics().horizontalAdvance(shown) * tenth / 10;
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
                QCoreApplication::processEvents();
                EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), "03/15/2024") << "the click alone";
                EXPECT_EQ(edit->text(), shown);
                QTest::keyClicks(QApplication::focusWidget(), typed);
                QCoreApplication::processEvents();
                EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "mm/dd/yyyy"), kept);
                EXPECT_EQ(edit->text().toStdString(), f.dtpBirthDate.Text()) << "the box shows what it holds";
            }
        }
    }
}

} // namespace
