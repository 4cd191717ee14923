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
