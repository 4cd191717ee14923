#pragma once
// A report definition as read from its ".rpt" text file (the format is described in Reports/README.md).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/Formula.h"
#include "platform/report/PageModel.h"
#include "platform/report/Template.h"
#include "platform/runtime/Value.h"

namespace report {

enum class ParamType { Text, Number, Boolean, Date };

struct ParamDef {
    std::string name; // as declared, "@" kept
    ParamType type = ParamType::Text;
    rt::Value defaultValue; // null when the definition gives none
    int line = 0;
};

struct FormulaDef {
    std::string name; // "Options" (shown to the program as "{@Options}")
    std::string text;
    int line = 0;
};

struct TableDef {
    std::string name;     // the name the query uses in {table Name}
    std::string location; // "database.owner.table"
    int line = 0;
};

enum class ItemKind { Text, Line, Box, Image, Subreport, Barcode };

struct ItemDef {
    ItemKind kind = ItemKind::Text;
    int line = 0;
    Rect box;
    Template text;      // Text; Barcode: the data
    std::string source; // the text as written (Text), image path (Image), sub-report name (Subreport)
    Font font;
    Align align = Align::Left;
    bool grow = false; // wraps within its width; the section grows with it
    double lineWidth = 0.5;
    double fill = -1;
    Formula condition; // printed only when true (empty: always)
    // Barcode: the text is written for a Code 128 barcode font (start, data, check and stop characters)
    // and the bars carry the data read back from it.
    bool fontText = false;
    // Subreport: each link gives a sub-report parameter the value of a reference of this report.
    std::vector<std::pair<std::string, Ref>> links;
};

struct SectionDef {
    SectionKind kind = SectionKind::Detail;
    std::string group; // group header/footer: the group's column
    double height = 0;
    bool newPageBefore = false;
    bool newPageAfter = false;
    Formula condition;
    std::vector<ItemDef> items;
    int line = 0;
};

struct Definition {
    std::string name;   // the file name ("Charges.rpt") or the sub-report's name
    std::string folder; // where images are looked up
    std::string description;
    double pageWidth = 612, pageHeight = 792;
    double marginLeft = 36, marginTop = 36, marginRight = 36, marginBottom = 36;
    Font font;
    std::vector<ParamDef> params;
    std::vector<FormulaDef> formulas;
    std::vector<TableDef> tables;
    std::string query; // empty: one row without columns (a letter)
    int queryLine = 0;
    std::vector<std::string> groups; // outermost first
    std::vector<SectionDef> sections;
    std::vector<std::shared_ptr<Definition>> subreports;

    const SectionDef* Section(SectionKind k, std::string_view group = {}) const;
    const Definition* Subreport(std::string_view name) const; // case-insensitive
};

// Reads a definition; a fault throws report::Error naming the file and line.
std::shared_ptr<Definition> ParseDefinition(std::string_view text, const std::string& fileName);
std::shared_ptr<Definition> LoadDefinition(const std::string& path);

// "1in", "2.5cm", "10mm", "12pt", "12" (points).
double ParseLength(std::string_view text);

} // namespace report
