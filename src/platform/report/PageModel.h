#pragma once
// A rendered report: pages of positioned items in points (1/72 inch) from the page's top left corner.
// The engine computes it once per run; the Qt side draws it, the exports write it.
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/Value.h"

namespace report {

struct Font {
    std::string family = "Helvetica";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// One line of text in its box; the engine has already wrapped it.
struct TextItem {
    Rect box;
    std::string text;
    Font font;
    Align align = Align::Left;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.5;
};

struct BoxItem {
    Rect box;
    double width = 0.5; // 0: no border
    double fill = -1;   // gray level 0 (black) .. 1 (white); below 0: not filled
};

struct ImageItem {
    Rect box;
    std::string path; // absolute, resolved against the definition's folder
};

// A barcode: its bars (black rectangles, in page coordinates like the box) and the data they carry.
struct BarcodeItem {
    Rect box;
    std::string data;
    std::vector<Rect> bars;
};

using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem, BarcodeItem>;

struct Page {
    std::vector<PageItem> items;
};

// The texts of one printed section, for the spreadsheet export: a cell per text item, at its left edge.
struct ExportCell {
    double x = 0;
    double y =
        0; // from the top of its section; texts of one section at different heights are rows of their own
    double width = 0;
    std::string text;
    rt::Value value; // the number or date behind a single-field item; null otherwise
    std::string format;
    bool bold = false;
    Align align = Align::Left;
};

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    ReportFooter,
    PageFooter
};

struct ExportRow {
    SectionKind section = SectionKind::Detail;
    int page = 1;
    std::vector<ExportCell> cells;
};

struct Document {
    std::string name;   // the definition's file name
    std::string title;  // the report's title text (its first header text)
    std::string heading; // what the definition calls the report ("PHILHEALTH AGING REPORT BY YEAR")
    std::string documentName; // the form printed ("Claim Form 2"); empty: known by `name` alone
    std::string record;       // the admission, transmittal or receipt it was printed for, else its period
    double width = 612; // page size in points
    double height = 792;
    std::vector<Page> pages;
    std::vector<ExportRow> rows; // page headers and footers only once (their first printing)
};

} // namespace report
