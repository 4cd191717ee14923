#pragma once
// The report engine as the program drives it: an application opens a definition file into a report; the
// program fills the report's parameters and formula fields, its header texts and date, opens its
// sub-reports by name, points its tables at a database and logs them on, then renders it to pages (once
// per run), exports it, or hands it to a viewer.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/Definition.h"
#include "platform/report/Error.h"
#include "platform/report/PageModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Value.h"

namespace db {
class Connection;
}

namespace report {

class Report;

class ParameterFieldDefinition {
public:
    // The name as the definition declares it ("@STRIDNUM", "PATIENTNAME").
    const std::string& ParameterFieldName() const { return def_->name; }
    ParamType ValueType() const { return def_->type; }
    // Both give the parameter a value; the report uses the last one given. The value is converted to the
    // parameter's type (a text "03/05/2024" for a date parameter); a value that does not convert throws
    // report::Error. The optional type of the two-argument form is accepted and not needed.
    void AddCurrentValue(const rt::Value& v);
    void SetCurrentValue(const rt::Value& v, int valueType = 0);
    void ClearCurrentValueAndRange();
    bool HasCurrentValue() const { return !values_.empty(); }
    const std::vector<rt::Value>& CurrentValues() const { return values_; }
    // The value the report runs with: the last given, else the definition's default, else null.
    rt::Value Value() const;

private:
    friend class Report;
    friend class Renderer;
    ParameterFieldDefinition(Report& r, const ParamDef& d) : report_(&r), def_(&d) {}
    rt::Value Convert(const rt::Value& v) const;
    Report* report_;
    const ParamDef* def_;
    std::vector<rt::Value> values_;
};

class FormulaFieldDefinition {
public:
    // "{@Options}"
    std::string FormulaFieldName() const { return "{@" + name_ + "}"; }
    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }
    // Replaces the formula; a text the formula language cannot read throws report::Error.
    void SetText(const std::string& text);

private:
    friend class Report;
    friend class Renderer;
    FormulaFieldDefinition(Report& r, std::string name, std::string text);
    Report* report_;
    std::string name_;
    std::string text_;
    Formula formula_;
};

// The log-on a table was given; the embedded engine reads every table on the program's one connection
// and keeps these for the record.
struct LogOnInfo {
    std::string ServerName, DatabaseName, UserID, Password;
};

class DatabaseTable {
public:
    const std::string& Name() const { return name_; }
    // "database.owner.table"
    const std::string& Location() const { return location_; }
    // A location is a dotted name of letters, digits, "_", "$" and brackets; anything else throws.
    void SetLocation(const std::string& location);
    void SetLogOnInfo(const std::string& server, const std::string& database, const std::string& user,
                      const std::string& password);
    const std::optional<LogOnInfo>& LogOn() const { return logOn_; }

private:
    friend class Report;
    DatabaseTable(Report& r, std::string name, std::string location)
        : report_(&r), name_(std::move(name)), location_(std::move(location)) {}
    Report* report_;
    std::string name_, location_;
    std::optional<LogOnInfo> logOn_;
};

// A 1-based collection that can also be walked with a range for.
template <class T> class Collection {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws report::Error outside 1..Count.
    T& Item(int index) {
        if (index < 1 || index > Count())
            throw Error("There is no item " + std::to_string(index) + " (the collection holds " +
                        std::to_string(Count()) + ").");
        return items_[static_cast<std::size_t>(index - 1)];
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    friend class Report;
    std::vector<T> items_;
};

using ParameterFieldDefinitions = Collection<ParameterFieldDefinition>;
using FormulaFieldDefinitions = Collection<FormulaFieldDefinition>;
using DatabaseTables = Collection<DatabaseTable>;

class ReportDatabase {
public:
    DatabaseTables& Tables() { return tables_; }

private:
    friend class Report;
    DatabaseTables tables_;
};

enum class ExportFormat { Excel = 29, RichText = 4 };
enum class ExportDestination { Disk = 1 };

struct ExportSettings {
    int FormatType = static_cast<int>(ExportFormat::Excel);
    int DestinationType = static_cast<int>(ExportDestination::Disk);
    std::string DiskFileName;
};

class Report {
public:
    Report(std::shared_ptr<const Definition> def, Report* parent = nullptr);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const std::string& Name() const { return def_->name; }
    const Definition& Def() const { return *def_; }
    bool IsSubreport() const { return parent_ != nullptr; }

    ParameterFieldDefinitions& ParameterFields() { return params_; }
    FormulaFieldDefinitions& FormulaFields() { return formulas_; }
    ReportDatabase& Database() { return database_; }
    // The parameter or formula of that name (trimmed, any case), or null.
    ParameterFieldDefinition* FindParameter(std::string_view name);
    FormulaFieldDefinition* FindFormula(std::string_view name); // "Options", "@Options" or "{@Options}"

    // The two header texts: the definitions print them as the hospital's name and address.
    const std::string& ReportTitle() const { return title_; }
    void SetReportTitle(const std::string& t);
    const std::string& ReportComments() const { return comments_; }
    void SetReportComments(const std::string& t);
    // The report's date: what {#printdate} shows; today when never set.
    std::optional<rt::DateTime> ReportDate() const { return reportDate_; }
    void SetReportDate(rt::DateTime d);
    // The name of the form a printed copy is ("Claim Form 2"); the rendered pages carry it with the
    // admission or transmittal number the report was given, and a print's file is offered under both
    // (OfferedFileName). Empty: the definition's name.
    const std::string& DocumentName() const { return documentName_; }
    void SetDocumentName(const std::string& name);

    // The sub-report of that name in this report (the same object each time). Throws report::Error
    // when the report has none by that name.
    Report& OpenSubreport(std::string_view name);
    // The sub-reports opened so far, in opening order.
    std::vector<Report*> OpenedSubreports() const;

    // The connection the report's query runs on; a sub-report uses its report's.
    void SetConnection(db::Connection& c);
    db::Connection* Connection() const;

    // The query text as it will run: parameters spliced, table placeholders replaced by their locations.
    std::string QueryText();

    // Runs the query (and the sub-reports' queries) and lays out the pages. The result is kept until a
    // parameter, formula, text, date, table or connection changes. Throws report::Error (a database
    // failure included, its message kept).
    const Document& Render();
    void Invalidate(); // forget the rendered pages (this report's and its report's)

    ExportSettings& ExportOptions() { return export_; }
    // Writes the rendered report to ExportOptions().DiskFileName in the chosen format. The spreadsheet
    // is an .xlsx workbook: a name ending ".xls" is written as ".xlsx" (ExportedFileName() tells which).
    // The engine has no dialogs: prompt must be false.
    void Export(bool prompt = false);
    const std::string& ExportedFileName() const { return exported_; }

private:
    friend class Renderer;
    Report* Sub(std::string_view name); // without marking it opened
    std::string PrintedRecord();
    std::shared_ptr<const Definition> def_;
    Report* parent_;
    ParameterFieldDefinitions params_;
    FormulaFieldDefinitions formulas_;
    ReportDatabase database_;
    std::string title_, comments_, documentName_;
    std::optional<rt::DateTime> reportDate_;
    std::vector<std::unique_ptr<Report>> subs_; // one per sub-report of the definition
    std::vector<Report*> opened_;
    db::Connection* connection_ = nullptr;
    std::optional<Document> rendered_;
    ExportSettings export_;
    std::string exported_;
};

class Application {
public:
    explicit Application(db::Connection* connection = nullptr) : connection_(connection) {}
    // Opens a definition file. A missing or malformed file throws report::Error saying which and why.
    std::unique_ptr<Report> OpenReport(const std::filesystem::path& path);
    void SetConnection(db::Connection* c) { connection_ = c; }

private:
    db::Connection* connection_;
};

} // namespace report
