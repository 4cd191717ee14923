#pragma once
// What the two mandatory report windows share: the period's date check, the saving of one report line and
// the printing of the front and back parts (the supervisor's validation when the hospital asks for it, the
// save, then the viewer; a failure said with its description and the window put back).
#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/DateTime.h"
#include "reports/ReportParameterFrame.h"

namespace statistics {

class MandatoryReportFrame : public reports::ReportParameterFrame {
public:
    using ReportParameterFrame::ReportParameterFrame;

    // Replaces the period's saved lines with the window's grids, as one transaction.
    virtual void SaveStatisticsReport() = 0;

protected:
    // True when every count the save would send is a whole number of patients (the clerk is told
    // otherwise); checked before the supervisor's validation and before anything is deleted.
    virtual bool CountsSound() = 0;

    // The "&Report Period" frame: its two labelled pickers ("mm/dd/yyyy"), which keep the period in order
    // when the focus leaves them.
    void LayOutPeriod(ui::Frame& frame, ui::Label& startLabel, ui::Label& endLabel, ui::DatePicker& start,
                      ui::DatePicker& end);

    // False, after telling the clerk, when the start is later than the end (equal dates are a period).
    static bool PeriodInOrder(const ui::DatePicker& start, const ui::DatePicker& end);
    // The rule of both pickers on a date the clerk gives: a reversed period is told and the focus stays.
    void KeepPeriodInOrder(ui::DatePicker& start, ui::DatePicker& end);

    // One line of the period's saved report (start and end as "mm/dd/yyyy"); an apostrophe of the
    // description is kept as a backquote, the counts are the leading numbers of the cells' texts.
    static void SaveLine(db::Connection& c, const std::string& start, const std::string& end, char code,
                         const std::string& description, const std::string& nhip, const std::string& nonNhip, int line);

    struct Part {
        bool front;
        const char* remarks;
        rt::DateTime start, end;
        bool newFormat;
        std::string frontStart; // the front part's start date as that window writes it
    };
    // Validates, saves and shows the part; the buttons are off meanwhile.
    void PrintPart(const Part& part, std::initializer_list<ui::Control*> buttons);

    // Takes the stamp of the period's saved report, before the window reads the period: the save replaces
    // the period's lines whole, so it refuses when another workstation saved them since.
    void ReadingPeriod(const std::string& start, const std::string& end);
    db::RecordStamps stamps_;
};

} // namespace statistics
