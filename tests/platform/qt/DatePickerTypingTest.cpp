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

} // namespace
