// A picker that shows only the time of day (the entry window's "Time Admitted" and "Time Discharged")
// shows the time its value holds, and a time the person sets is the one the control keeps.
#include <QDateTimeEdit>

#include "QtFixture.h"
#include "platform/runtime/Format.h"

using namespace qttest;

namespace {

class TimePicker : public QtFixture {};

TEST_F(TimePicker, ShowsAndKeepsTheTimeOfItsValue) {
    frmSample& f = ShowSample();
    f.dtpBirthDate.Format(ui::dtpCustom);
    f.dtpBirthDate.CustomFormat("hh:mm tt");
    f.dtpBirthDate.UpDown(true);
    struct {
        int hour, minute;
        const char* shown;
    } cases[] = {{9, 20, "09:20 AM"}, {23, 40, "11:40 PM"}, {0, 0, "12:00 AM"}, {12, 5, "12:05 PM"}};
    auto* edit = Widget<QDateTimeEdit>(f.dtpBirthDate);
    ASSERT_NE(edit, nullptr);
    for (const auto& c : cases) {
        f.dtpBirthDate.Value(rt::DateTime::FromParts(2024, 2, 10, c.hour, c.minute));
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        EXPECT_EQ(rt::Format(f.dtpBirthDate.Value(), "hh:nn"), rt::Format(rt::DateTime::FromParts(2024, 2, 10, c.hour, c.minute), "hh:nn"));
    }
    // A time set in the widget reaches the control, with its day.
    edit->setTime(QTime(18, 5));
    EXPECT_EQ(rt::GeneralDate(f.dtpBirthDate.Value()), "2/10/2024 6:05:00 PM");
    // A picker held to a last day still takes any time of that day.
    f.dtpBirthDate.MaxDate(rt::DateTime::FromParts(2024, 2, 10));
    f.dtpBirthDate.Value(rt::DateTime::FromParts(2024, 2, 10, 21, 30));
    EXPECT_EQ(edit->text().toStdString(), "09:30 PM");
}

} // namespace
