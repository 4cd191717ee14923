// A date box of a real window on the Qt desktop, clicked and then typed as a clerk does: the click changes no
// date (it once stepped the month back, November printed for December), a month that does not exist leaves
// the box as it was, and a month typed whole is taken.
#include <gtest/gtest.h>

#include <string>

#include <QDateTimeEdit>

#include "OnDesktop.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "reports/frmReportByMonth.h"

namespace {

class MonthBoxOnDesktop : public testprogram::OnDesktop<reports::frmReportByMonth> {};

TEST_F(MonthBoxOnDesktop, TheReportMonthClickedThenTypedIsTakenWholeOrNotAtAll) {
    reports::frmReportByMonth& f = Window();
    ShowModal(f, [&](qtui::FormWindow& w) {
        auto* edit = qobject_cast<QDateTimeEdit*>(w.WidgetFor(f.dtpReportMonth));
        ASSERT_NE(edit, nullptr);
        const std::string thisMonth = rt::Format(rt::Today(), "mm/yyyy");
        struct Case {
            const char* typed;
            const char* kept; // mm/yyyy afterwards ("" for this month)
        } cases[] = {{"", ""}, {"132026", ""}, {"002026", ""}, {"062024", "06/2024"}, {"1/2025", "01/2025"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
            f.dtpReportMonth.Value(rt::Today());
            QCoreApplication::processEvents();
            for (int tenth : {1, 5, 9}) {
                const int x = 4 + edit->fontMetrics().horizontalAdvance(edit->text()) * tenth / 10;
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
                QCoreApplication::processEvents();
                EXPECT_EQ(rt::Format(f.dtpReportMonth.Value(), "mm/yyyy"), thisMonth) << "the click alone";
            }
            ASSERT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClicks(edit, c.typed);
            QCoreApplication::processEvents();
            EXPECT_EQ(rt::Format(f.dtpReportMonth.Value(), "mm/yyyy"), *c.kept ? c.kept : thisMonth);
            EXPECT_EQ(edit->text().toStdString(), f.dtpReportMonth.Text()) << "the box shows what it holds";
        }
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    });
}

} // namespace
