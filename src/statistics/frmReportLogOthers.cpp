/*
 * Keeps a previous-month count in step with the start date and hands it to the summary report.
 * Loading the form and changing the start date both reread the count into txtPrevious, where the
 * clerk may correct it. Generate checks the period, then for the summary the count, and opens the
 * viewer only when both pass.
 */
#include "statistics/frmReportLogOthers.h"

#include <exception>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/frmView.h"
#include "statistics/CountBox.h"

namespace statistics {

frmReportLogOthers::frmReportLogOthers() : LogBookFrame("frmReportLogOthers", 2, {6120, 4095}) {
    LayCountFrame(1, "&Previous Month", txtPrevious);
    LayButtons("Generate", 2);
    // The count is the clerk's correction of the server's: digits only.
    TakeDigitsOnly(txtPrevious);
    // Each change of the start date replaces the box's content, a typed correction included.
    period.dpStart.Change = [this] { RefreshPrevious(period.dpStart.Value()); };
}

std::string frmReportLogOthers::GetRemainingPreviousMonth(const std::string& date) {
    auto rs = app::Connection().Open("Medic_GetRemainingPreviousMonth " + db::Quote(date));
    // The row test comes first, so the field is read only when there is a row.
    if (rs.IsEOF() || rs.Fields("No. PrevMonth").IsNull()) return "0";
    // The pattern has no thousands separator, so 1234 becomes "1234", which suits a box taking
    // digits only, and zero still shows "0".
    return rt::Format(rs.Fields("No. PrevMonth"), "#####0");
}

void frmReportLogOthers::RefreshPrevious(rt::DateTime day) {
    try {
        txtPrevious.Text(GetRemainingPreviousMonth(rt::Format(day, "MM/dd/yyyy")));
    } catch (const std::exception& e) {
        txtPrevious.Text("");
        ui::MsgBox(std::string("The previous month's count could not be read.\n\n") + e.what(),
                   ui::vbOKOnly | ui::vbExclamation, Caption());
    }
}

void frmReportLogOthers::Form_Load() {
    LogBookFrame::Form_Load();
    RefreshPrevious(rt::Today());
}

void frmReportLogOthers::cmdGenerate_Click() {
    if (!period.IsSound()) return;
    // Any type other than 1 is treated as the summary.
    const bool summary = ReportType != 1;
    std::int64_t previous = 0;
    if (summary) {
        const auto typed = TypedCount(txtPrevious, kPreviousCaption);
        if (!typed) return;
        previous = *typed;
    }
    const std::string count = StartCount();
    const std::string start = period.StartText(), end = period.EndText();
    const std::string signatory = rt::UCase(app::ClaimObject().Signatory.SignatoryName);
    Generate(buttons, [&] {
        ShowReport<print::frmView>(summary ? 26 : 25, [&](print::frmView& v) {
            // The count is narrowed to 16 bits here, so it must not exceed 32767.
            if (summary) v.PrepareSummaryLogBook(start, end, count, static_cast<int16_t>(previous));
            // Stays 1 for both variants, which differ by the report number, 25 or 26.
            v.ReportType = 1;
            v.StartDate = start;
            v.EndDate = end;
            v.StartCount = count;
            v.Signatory = signatory;
        });
    });
}

} // namespace statistics
