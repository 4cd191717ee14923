/*
 * Runs a viewer's catalogue entries that are plain data. RowEntry wraps a row as a callable; when
 * the viewer runs it, OpenRow opens the report file and FillRowParameters walks the report's own
 * parameters, asking the matching row's source for each value. The small factories below build
 * those sources; apart from Literal they hold no value, only where to read it, so one entry can
 * run again and pick up current values.
 */
#include "print/CatalogueRow.h"

#include <stdexcept>

#include "app/Components.h"
#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/CurrentUser.h"
#include "print/SignedInUser.h"

namespace print {

void FillRowParameters(frmView& v, report::Report& r, const std::vector<RowParameter>& list) {
    for (auto& p : r.ParameterFields()) {
        const std::string name = rt::UCase(rt::Trim(p.ParameterFieldName()));
        // Only the report's name is trimmed and upper-cased, so a listed name in lower case would
        // match nothing. The loop does not stop at a match: of two rows with the same name the
        // later one stays.
        for (const auto& row : list)
            if (row.name == name) p.SetCurrentValue(row.value(v));
    }
}

void OpenRow(frmView& v, const CatalogueRow& row) {
    if (!row.caption.empty()) v.Caption(row.caption);
    // Must come before the header texts and parameters, which are written into v.Report.
    v.OpenReportFile(row.file);
    if (row.header != Header::None) {
        v.Report->SetReportTitle(app::Shared().HospitalName);
        if (row.header == Header::TitleAndComments) v.Report->SetReportComments(app::Shared().HospitalAddress);
    }
    FillRowParameters(v, *v.Report, row.parameters);
}

frmView::Entry RowEntry(CatalogueRow row) {
    // The entry owns its row, so the caller's copy may go away.
    return [row = std::move(row)](frmView& v) { OpenRow(v, row); };
}

ValueSource Text(std::string frmView::*member) {
    return [member](frmView& v) { return rt::Value(v.*member); };
}

ValueSource Trimmed(std::string frmView::*member) {
    return [member](frmView& v) { return rt::Value(rt::Trim(v.*member)); };
}

ValueSource Integer(int16_t frmView::*member) {
    return [member](frmView& v) { return rt::Value(static_cast<int>(v.*member)); };
}

ValueSource NumericValue(std::string frmView::*member) {
    return [member](frmView& v) { return rt::Value(rt::Val(v.*member)); };
}

ValueSource Flag(bool frmView::*member) {
    return [member](frmView& v) { return rt::Value(v.*member); };
}

ValueSource Literal(rt::Value value) {
    return [value = std::move(value)](frmView&) { return value; };
}

ValueSource HospitalName() {
    return [](frmView&) { return rt::Value(app::Shared().HospitalName); };
}

ValueSource HospitalAddress() {
    return [](frmView&) { return rt::Value(app::Shared().HospitalAddress); };
}

ValueSource EmployeeName() {
    return [](frmView&) { return rt::Value(User().EmployeeName()); };
}

ValueSource EmployeeCode() {
    return [](frmView&) { return rt::Value(User().EmployeeCode()); };
}

ValueSource ClaimHospitalName() {
    return [](frmView&) { return rt::Value(app::ClaimObject().Hospital.Name); };
}

} // namespace print
