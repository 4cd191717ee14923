/*
 * Checks, saves and prints the periodic report of the windows derived from this class. A window
 * lays out its period, takes the period's stamp through ReadingPeriod before it reads the lines,
 * and prints through PrintPart. PrintPart relies on the derived window for the count check and for
 * the save, and opens the viewer only after that save. SaveLine builds the statement for a single
 * line, to be called from a window's own save.
 */
#include "statistics/MandatoryReportFrame.h"

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"

namespace statistics {

bool MandatoryReportFrame::PeriodInOrder(const ui::DatePicker& start, const ui::DatePicker& end) {
    // Compares days only, so a time of day left in either picker cannot make equal dates look
    // reversed.
    if (start.Value().DatePart() <= end.Value().DatePart()) return true;
    ui::MsgBox("Beginning date is greater than ending date.", ui::vbOKOnly | ui::vbExclamation, "PLEASE CHECK");
    return false;
}

void MandatoryReportFrame::LayOutPeriod(ui::Frame& frame, ui::Label& startLabel, ui::Label& endLabel,
                                        ui::DatePicker& start, ui::DatePicker& end) {
    frame.Caption("&Report Period");
    frame.Move(120, 60, 7500, 720);
    startLabel.Caption("Start");
    startLabel.Move(120, 300, 500, 255);
    start.Move(660, 240, 1800, 315);
    endLabel.Caption("End");
    endLabel.Move(2640, 300, 450, 255);
    end.Move(3120, 240, 1800, 315);
    for (ui::DatePicker* p : {&start, &end}) {
        p->Format(ui::dtpCustom);
        p->CustomFormat("MM/dd/yyyy");
    }
    KeepPeriodInOrder(start, end);
}

void MandatoryReportFrame::KeepPeriodInOrder(ui::DatePicker& start, ui::DatePicker& end) {
    // The handler holds references to both pickers, so they must live as long as it can be called.
    // Setting Cancel refuses the change of focus.
    auto check = [&start, &end](bool& Cancel) {
        if (!PeriodInOrder(start, end)) Cancel = true;
    };
    // A date typed or picked is checked however the picker is left (Enter, Tab, a click on another control
    // or on a button); the print buttons and Search check the period again.
    start.Committed = check;
    end.Committed = check;
}

void MandatoryReportFrame::SaveLine(db::Connection& c, const std::string& start, const std::string& end, char code,
                                    const std::string& description, const std::string& nhip,
                                    const std::string& nonNhip, int line) {
    // The texts go in quoted and the counts as plain numbers. Val turns an empty count cell into
    // 0, so the statement has a number in each count position.
    c.Execute("Medic_SaveMandatoryData " + db::Quote(start) + "," + db::Quote(end) + "," +
              db::Quote(std::string(1, code)) + "," + db::Quote(rt::Replace(description, "'", "`")) + "," +
              rt::PlainNumber(rt::Val(nhip)) + "," + rt::PlainNumber(rt::Val(nonNhip)) + "," + std::to_string(line));
}

void MandatoryReportFrame::ReadingPeriod(const std::string& start, const std::string& end) {
    // Drops the stamps of a period read earlier, so the next save is compared with this period
    // alone.
    stamps_.Forget();
    stamps_.Read(app::Connection(), db::StampedRecord::StatisticsReport(start, end));
}

void MandatoryReportFrame::PrintPart(const Part& part, std::initializer_list<ui::Control*> buttons) {
    // The order matters: when a count is wrong, the clerk corrects it before anyone is asked to
    // validate.
    if (!CountsSound() || !app::ValidatedWhenAsked(part.remarks)) return;
    Generate(buttons, [&] {
        // The save runs before either viewer opens, so the report can show the figures now in the
        // grids.
        SaveStatisticsReport();
        ui::SetMousePointer(ui::vbHourglass);
        if (part.front) {
            ShowReport<print::frmView>(14, [&](print::frmView& v) {
                // The start is passed on as the window wrote it, unlike the end, which is
                // formatted here. Report 14 also takes the end date as its month.
                v.StartDate = part.frontStart;
                v.EndDate = DateText(part.end);
                v.Month = DateText(part.end);
                v.ReportOption = part.newFormat ? "1" : "2";
            });
        } else {
            const app::SharedState& s = app::Shared();
            ShowReport<print::frmView>(15, [&](print::frmView& v) {
                v.StartDate = DateText(part.start);
                v.EndDate = DateText(part.end);
                v.Title = s.Administrator + " - " + s.AdminTitle;
            });
        }
    });
}

} // namespace statistics
