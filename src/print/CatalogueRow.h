#pragma once
// The common shape of a viewer's catalogue entry: a caption, one report file, the report's two header
// texts and its parameters by name, each with where its value comes from. Most entries of every viewer
// are one such row; an entry that must do more (a statement first, a variant chosen by a property, a
// sub-report) runs a row and adds its own steps, or builds the row it needs and runs it.
//
//   const CatalogueRow row{"PHIC Payment Summary", "ReportPHICPaymentSummary.rpt", Header::TitleAndComments,
//                          {{"@STARTDATE", Text(&frmView::StartDate)}, {"@ENDDATE", Text(&frmView::EndDate)}}};
//   OpenRow(v, row);
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/runtime/Value.h"
#include "print/frmView.h"

namespace print {

// Where a parameter's value comes from; read when the parameter is reached, so a value the entry
// computes before the parameters are filled is seen.
using ValueSource = std::function<rt::Value(frmView&)>;

struct RowParameter {
    std::string name; // as the row lists it: upper case, "@" kept where the report's parameter has one
    ValueSource value;
};

// Which of the report's two header texts the row sets: the hospital's name (title) and address (comments).
enum class Header { None, TitleOnly, TitleAndComments };

struct CatalogueRow {
    std::string caption; // the window's caption; empty leaves the caption the window has
    std::string file;    // the definition in Reports/
    Header header = Header::TitleAndComments;
    std::vector<RowParameter> parameters;
};

// Sets the caption, opens the file, sets the header texts and fills the parameters of the main report.
void OpenRow(frmView& v, const CatalogueRow& row);
// Fills the parameters of r (the main report or a sub-report) by name: each parameter whose trimmed,
// upper-cased name equals a listed name gets that name's value; a parameter no name matches keeps what
// the definition holds.
void FillRowParameters(frmView& v, report::Report& r, const std::vector<RowParameter>& list);
// An entry that runs one row (for a viewer's table of numbers).
frmView::Entry RowEntry(CatalogueRow row);

// ---- value sources ----
// A text property as it stands.
ValueSource Text(std::string frmView::*member);
// A text property without leading and trailing blanks.
ValueSource Trimmed(std::string frmView::*member);
// A whole-number property, sent as a whole number.
ValueSource Integer(int16_t frmView::*member);
// The number at the start of a text property (0 when it does not start with one), sent as a number.
ValueSource NumericValue(std::string frmView::*member);
// A Boolean property.
ValueSource Flag(bool frmView::*member);
ValueSource Literal(rt::Value value);
// Shared values: the hospital's name and address, the signed-in user's name and code.
ValueSource HospitalName();
ValueSource HospitalAddress();
ValueSource EmployeeName();
ValueSource EmployeeCode();
// The hospital's name as the claim object's hospital record holds it.
ValueSource ClaimHospitalName();

// The report period's two parameters, as most rows list them.
inline const RowParameter kStartDate{"@STARTDATE", Text(&frmView::StartDate)};
inline const RowParameter kEndDate{"@ENDDATE", Text(&frmView::EndDate)};

} // namespace print
