/*
 * Holds what the program sets on an opened report (parameter values, formula texts, table
 * locations, header texts, connection) and turns it into pages on demand. A setter that can change
 * the printed content drops the cached pages through Invalidate, which also climbs to the
 * enclosing report. The next Render then runs a Renderer and keeps its document, and Export writes
 * whatever Render returns, so exporting after viewing does not run the query again. Sub-reports
 * are Reports too, built with their parent and owned by it. Fields hold a pointer back to their
 * report, so a Report has to stay at one address.
 */
#include "platform/report/Report.h"

#include <cctype>

#include "platform/db/Quote.h"
#include "platform/report/Export.h"
#include "platform/report/Renderer.h"
#include "platform/report/ReportSupport.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace report {

namespace {
using support::Same;

// Each phrase has to read on after "takes" in the refusal sentence of Convert.
const char* TypeWord(ParamType t) {
    switch (t) {
    case ParamType::Number:
        return "a number";
    case ParamType::Boolean:
        return "True or False";
    case ParamType::Date:
        return "a date";
    default:
        return "a text";
    }
}
} // namespace

// ---- parameters ----

rt::Value ParameterFieldDefinition::Convert(const rt::Value& v) const {
    // The declared return type only lets the cases below write "return refuse()"; the lambda
    // itself throws each time it is called.
    auto refuse = [&]() -> rt::Value {
        throw Error("The parameter " + def_->name + " of " + report_->Name() + " takes " +
                    TypeWord(def_->type) + "; \"" + v.Text() + "\" is not one.");
    };
    // Null is accepted for every type and stored like another value. Value() then returns that
    // null and not the default, because it only asks whether the list is empty.
    if (v.IsNull()) return v;
    try {
        switch (def_->type) {
        case ParamType::Text:
            return rt::Value(v.Text());
        case ParamType::Number:
            if (v.IsNumber()) return v;
            // A blank text means zero for a number parameter: "  " is stored as 0.0 before the
            // numeric check can refuse it.
            if (auto* t = v.AsText(); t && rt::Trim(*t).empty()) return rt::Value(0.0);
            if (!rt::IsNumeric(v)) return refuse();
            return rt::Value(v.ToDouble());
        case ParamType::Boolean:
            return rt::Value(v.ToBool());
        case ParamType::Date:
            // A value that already is a date skips the check on its text form.
            if (!v.AsDate() && !rt::IsDate(v)) return refuse();
            return rt::Value(v.ToDate());
        }
    } catch (const rt::ConversionError&) {
        // Failures inside the runtime's conversions end in the same sentence as the checks above,
        // so the caller sees one kind of error.
        return refuse();
    }
    return v;
}

void ParameterFieldDefinition::AddCurrentValue(const rt::Value& v) {
    // Convert comes first: a refused value throws before the list or the rendered pages are
    // touched.
    values_.push_back(Convert(v));
    report_->Invalidate();
}

// Leaves exactly one value, whatever was added before: after adding 1 and 2, setting 3 leaves only
// 3. The conversion is done before the assignment so that a refused value keeps the old ones.
void ParameterFieldDefinition::SetCurrentValue(const rt::Value& v, int) {
    auto c = Convert(v);
    values_.assign(1, c);
    report_->Invalidate();
}

void ParameterFieldDefinition::ClearCurrentValueAndRange() {
    values_.clear();
    report_->Invalidate();
}

rt::Value ParameterFieldDefinition::Value() const {
    if (!values_.empty()) return values_.back();
    return def_->defaultValue;
}

// ---- formulas ----

FormulaFieldDefinition::FormulaFieldDefinition(Report& r, std::string name, std::string text)
    : report_(&r), name_(std::move(name)), text_(std::move(text)) {
    formula_ = Formula::Parse(text_); // checked when the definition was read
}

void FormulaFieldDefinition::SetText(const std::string& text) {
    try {
        // Parse throws before the assignment happens, so an unreadable text leaves the old
        // formula, its text and the rendered pages in place.
        formula_ = Formula::Parse(text);
    } catch (const std::invalid_argument& e) {
        throw Error("The formula " + FormulaFieldName() + " of " + report_->Name() +
                    " cannot be read: " + e.what());
    }
    text_ = text;
    report_->Invalidate();
}

// ---- tables ----

void DatabaseTable::SetLocation(const std::string& location) {
    // The location is spliced into the query as a name: only name characters may reach it.
    bool ok = !location.empty();
    // The characters are walked as unsigned because std::isalnum is undefined for negative values.
    // "db.dbo.Claims" passes; a blank or a quote anywhere refuses the whole location.
    for (unsigned char c : location)
        ok = ok && (std::isalnum(c) || c == '_' || c == '.' || c == '$' || c == '[' || c == ']' || c == '#');
    if (!ok) throw Error("\"" + location + "\" is not a table location (database.owner.table).");
    location_ = location;
    report_->Invalidate();
}

void DatabaseTable::SetLogOnInfo(const std::string& server, const std::string& database,
                                 const std::string& user, const std::string& password) {
    // The pages are kept here, unlike in SetLocation, since a log-on does not enter the query
    // text.
    logOn_ = LogOnInfo{server, database, user, password};
}

// ---- report ----

Report::Report(std::shared_ptr<const Definition> def, Report* parent)
    : def_(std::move(def)), parent_(parent) {
    // The collections are filled here and no method of Report grows them later, so the pointers
    // FindParameter and FindFormula hand out stay valid as long as the report lives.
    for (auto& p : def_->params)
        params_.items_.push_back(ParameterFieldDefinition(*this, p));
    for (auto& f : def_->formulas)
        formulas_.items_.push_back(FormulaFieldDefinition(*this, f.name, f.text));
    for (auto& t : def_->tables)
        database_.tables_.items_.push_back(DatabaseTable(*this, t.name, t.location));
    for (auto& s : def_->subreports)
        subs_.push_back(std::make_unique<Report>(s, this));
}

// The "@" belongs to a parameter's name, so "IDNUM" does not find "@IDNUM"; PrintedRecord
// therefore asks for both spellings. With duplicate names the first one wins.
ParameterFieldDefinition* Report::FindParameter(std::string_view name) {
    for (auto& p : params_)
        if (Same(p.ParameterFieldName(), name)) return &p;
    return nullptr;
}

FormulaFieldDefinition* Report::FindFormula(std::string_view name) {
    std::string n = rt::Trim(name);
    // The wrapping comes off from the outside in: "{@Options}" becomes "@Options", then "Options".
    // The size test leaves a bare "{}" alone.
    if (n.size() > 2 && n.front() == '{' && n.back() == '}') n = n.substr(1, n.size() - 2);
    if (!n.empty() && n[0] == '@') n = n.substr(1);
    for (auto& f : formulas_)
        if (Same(f.Name(), n)) return &f;
    return nullptr;
}

void Report::SetReportTitle(const std::string& t) {
    title_ = t;
    Invalidate();
}
void Report::SetReportComments(const std::string& t) {
    comments_ = t;
    Invalidate();
}
void Report::SetReportDate(rt::DateTime d) {
    reportDate_ = d;
    Invalidate();
}
void Report::SetDocumentName(const std::string& name) {
    documentName_ = rt::Trim(name);
    // Only the name changes: the pages stay as rendered.
    if (rendered_) rendered_->documentName = documentName_;
}

// Looks among the direct sub-reports only, not inside them.
Report* Report::Sub(std::string_view name) {
    for (auto& s : subs_)
        if (Same(s->Name(), name)) return s.get();
    return nullptr;
}

Report& Report::OpenSubreport(std::string_view name) {
    Report* s = Sub(name);
    if (!s) throw Error("The report " + Name() + " has no sub-report named " + std::string(name) + ".");
    // A second opening must not list the sub-report twice; opened_ keeps the order of first
    // openings and owns nothing, the objects belong to subs_.
    bool known = false;
    for (auto* o : opened_)
        known = known || o == s;
    if (!known) opened_.push_back(s);
    return *s;
}

std::vector<Report*> Report::OpenedSubreports() const {
    return opened_;
}

void Report::SetConnection(db::Connection& c) {
    connection_ = &c;
    Invalidate();
}

db::Connection* Report::Connection() const {
    // A connection set on the report itself wins; otherwise the nearest enclosing report that has
    // one supplies it. The result is null when none does.
    if (connection_) return connection_;
    return parent_ ? parent_->Connection() : nullptr;
}

void Report::Invalidate() {
    // This ends the life of the document a former Render returned by reference. The parent has to
    // forget its pages too, because sub-report sections are laid out inside them.
    rendered_.reset();
    if (parent_) parent_->Invalidate();
}

std::string Report::QueryText() {
    // No overrides are passed, so for a sub-report the text shows its own parameter values and not
    // those its links would give.
    return Renderer::SpliceQuery(*this, {});
}

// The record a report was printed for: the admission or transmittal number its parameter holds.
std::string Report::PrintedRecord() {
    // A missing parameter, a null and a blank all come back as an empty text, so the tests below
    // need one check. A default from the definition counts as given.
    auto given = [this](const char* name) {
        ParameterFieldDefinition* p = FindParameter(name);
        if (!p) return std::string();
        rt::Value v = p->Value();
        return v.IsNull() ? std::string() : rt::Trim(v.Text());
    };
    // The order is the precedence: the first name with a non-blank value decides, and the period
    // parameters are not looked at.
    for (const char* name : {"@IDNUM", "IDNUM", "@STRIDNUM", "TRANSMITTALNUM", "@TRANSMITTALNUM", "@ORNUMBER"})
        if (std::string text = given(name); !text.empty()) return text;
    // A report of a period is told from another period's by its first and last day, written as a file
    // name can hold them ("12-01-2026 to 12-16-2026").
    auto day = [&given](const char* name) {
        std::string text = given(name);
        for (char& c : text)
            if (c == '/' || c == ':') c = '-';
        return text;
    };
    // A yearly report (the aging reports) by its year.
    if (std::string year = given("@INTYEAR"); !year.empty()) return year;
    std::string from = day("@STARTDATE"), to = day("@ENDDATE");
    // The second pair of names is tried only when both of the first are empty; a lone start date
    // is not completed from it.
    if (from.empty() && to.empty()) from = day("@STRSTARTDATE"), to = day("@STRENDDATE");
    // One known end, or the same day twice, gives a single date; with neither the record is empty.
    if (from.empty() || to.empty() || from == to) return from.empty() ? to : from;
    return from + " to " + to;
}

const Document& Report::Render() {
    // If Run throws, rendered_ stays empty and the next call tries again.
    if (!rendered_) {
        rendered_ = Renderer(*this).Run();
        rendered_->record = PrintedRecord();
    }
    return *rendered_;
}

void Report::Export(bool prompt) {
    // These refusals come before Render, so a wrong setting or a missing file name costs no query.
    if (prompt) throw Error("The report engine exports without prompting only.");
    if (export_.DestinationType != static_cast<int>(ExportDestination::Disk))
        throw Error("The report engine exports to a disk file only.");
    std::string path = export_.DiskFileName;
    if (rt::Trim(path).empty()) throw Error("No file name was given for the export of " + Name() + ".");
    const Document& doc = Render();
    if (export_.FormatType == static_cast<int>(ExportFormat::Excel)) {
        // The length test keeps the subtraction from wrapping round on short paths. "Claims.xls"
        // becomes "Claims.xlsx"; other endings are left alone.
        if (path.size() >= 4 && rt::LCase(path.substr(path.size() - 4)) == ".xls") path += "x";
        WriteXlsx(doc, path);
    } else if (export_.FormatType == static_cast<int>(ExportFormat::RichText)) {
        WriteRtf(doc, path);
    } else {
        throw Error("Unknown export format " + std::to_string(export_.FormatType) + ".");
    }
    // Set only after the writer has returned, so a failed export leaves the name of the previous
    // one.
    exported_ = path;
}

// ---- application ----

std::unique_ptr<Report> Application::OpenReport(const std::filesystem::path& path) {
    // With an error code the file test does not throw; a path that cannot be examined is reported
    // as not found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw Error("The report file " + path.string() + " was not found.");
    auto r = std::make_unique<Report>(LoadDefinition(path.string()));
    // The connection is handed over at opening time; a later Application::SetConnection does not
    // reach reports already open.
    if (connection_) r->SetConnection(*connection_);
    return r;
}

} // namespace report
