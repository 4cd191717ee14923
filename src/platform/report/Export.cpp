/*
 * Turns a laid-out Document into a spreadsheet or rich text, and works out the file name it is
 * saved under. The spreadsheet path reads doc.rows: it gathers left edges into columns first, then
 * writes each cell according to the type of its value. The rich text path reads doc.pages instead:
 * it groups a page's texts into lines by height and places them with tab stops. Both writers throw
 * Error when the file cannot be produced. The naming functions at the end only compute names and
 * look at the folder; they create nothing.
 */
#include "platform/report/Export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

#include "platform/report/Error.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace report {

namespace {

// Excel reads the runtime's number patterns as they are; its date letters are the same in lower case
// (m is a month, or minutes after an hour), with AM/PM kept.
std::string ExcelDateFormat(const std::string& pattern) {
    // A date cell needs some date format, or Excel would show the bare serial number of the day.
    if (pattern.empty()) return "mm/dd/yyyy";
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Tested before the letters, which would otherwise turn it into lower case. Near the end
        // substr just returns fewer characters, so the test cannot run past the pattern. "hh:nn
        // AM/PM" becomes "hh:mm AM/PM".
        if (rt::UCase(pattern.substr(i, 5)) == "AM/PM") {
            out += "AM/PM";
            i += 4;
        } else if (pattern[i] == 'n' || pattern[i] == 'N') {
            out += 'm'; // the runtime's minutes
        } else {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        }
    }
    return out;
}

// Makes a name Excel accepts for a sheet: none of the characters listed here, at most 31 long and
// not empty. Only the last dot ends the name, so "A.B.rpt" gives "A.B"; without a dot the whole
// name stays.
std::string SheetName(const std::string& docName) {
    std::string s = docName.substr(0, docName.find_last_of('.'));
    std::erase_if(s, [](char c) { return std::string_view("[]:*?/\\").find(c) != std::string_view::npos; });
    if (s.empty()) s = "Report";
    if (s.size() > 31) s = s.substr(0, 31);
    return s;
}

} // namespace

void WriteXlsx(const Document& doc, const std::string& path) {
    // The library collects the sheet and produces the file in workbook_close, so a path that
    // cannot be written shows up there rather than here.
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb) throw Error("The file " + path + " cannot be written.");
    lxw_worksheet* ws = workbook_add_worksheet(wb, SheetName(doc.name).c_str());

    // Columns: the left edges of the report's texts, those within 3 points of each other taken as one.
    std::vector<double> xs;
    for (auto& r : doc.rows)
        for (auto& c : r.cells)
            xs.push_back(c.x);
    // The grouping below needs rising order. Each edge is compared with the first edge of its
    // group, not with its neighbour: 36, 38 and 40 give columns at 36 and 40, because 40 is 4
    // points from 36.
    std::sort(xs.begin(), xs.end());
    std::vector<double> cols;
    for (double x : xs)
        if (cols.empty() || x - cols.back() > 3) cols.push_back(x);
    // Finds the nearest column; on a tie the left one stays, as with 38 between 36 and 40. It is
    // called for cells whose edges went into cols, so there is at least one column to choose.
    auto column = [&](double x) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < cols.size(); ++i)
            if (std::abs(cols[i] - x) < std::abs(cols[best] - x)) best = i;
        return static_cast<lxw_col_t>(best);
    };

    // One format object per combination of number format, weight and alignment, reused by later
    // cells. The workbook owns them, so nothing here frees them.
    std::map<std::tuple<std::string, bool, int>, lxw_format*> formats;
    auto format = [&](const std::string& numFormat, bool bold, Align align) {
        auto key = std::make_tuple(numFormat, bold, static_cast<int>(align));
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(wb);
        if (!numFormat.empty()) format_set_num_format(f, numFormat.c_str());
        if (bold) format_set_bold(f);
        if (align == Align::Right) format_set_align(f, LXW_ALIGN_RIGHT);
        if (align == Align::Center) format_set_align(f, LXW_ALIGN_CENTER);
        formats[key] = f;
        return f;
    };

    std::vector<double> widths(cols.size(), 0);
    lxw_row_t rowNo = 0;
    for (auto& r : doc.rows) {
        std::map<lxw_col_t, bool> used;
        for (auto& c : r.cells) {
            lxw_col_t col = column(c.x);
            // A text moved to the right may take the column of a later one, which then moves on in
            // the same way. Without this the second write would replace the first.
            while (used.count(col))
                ++col; // two texts at one edge: the second goes to the right
            used[col] = true;
            // A text pushed beyond the last known column has no entry in widths and does not count
            // here.
            if (col < widths.size()) widths[col] = std::max(widths[col], c.width);
            if (c.value.IsNumber()) {
                // The value is written, not the printed text, so the sheet can calculate with it;
                // the format gives it its look.
                worksheet_write_number(ws, rowNo, col, c.value.ToDouble(), format(c.format, c.bold, c.align));
            } else if (auto* d = c.value.AsDate()) {
                lxw_datetime dt{d->Year(), d->Month(),  d->Day(),
                                d->Hour(), d->Minute(), static_cast<double>(d->Second())};
                worksheet_write_datetime(ws, rowNo, col, &dt,
                                         format(ExcelDateFormat(c.format), c.bold, c.align));
            } else {
                // Whatever is neither number nor date goes out as the text that was printed.
                worksheet_write_string(ws, rowNo, col, c.text.c_str(), format("", c.bold, c.align));
            }
        }
        ++rowNo;
    }
    for (std::size_t i = 0; i < cols.size(); ++i) {
        // A column reaches to the next one's edge; the last has no neighbour and takes its widest
        // text. Excel counts widths in characters, hence the division: 110 points give 20,
        // anything under 40 points is treated as 40, and from 440 points on the limit of 80 holds.
        double span = i + 1 < cols.size() ? cols[i + 1] - cols[i] : widths[i];
        double chars = std::clamp(std::max(span, 40.0) / 5.5, 6.0, 80.0);
        worksheet_set_column(ws, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i), chars, nullptr);
    }
    // Closing writes the file and frees the workbook with its sheet and formats, so none of these
    // pointers may be used afterwards.
    lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw Error("The file " + path + " cannot be written: " + std::string(lxw_strerror(err)) + ".");
}

namespace {

// Makes text fit to stand inside an RTF run: backslash and braces are RTF syntax and get a
// backslash, and control characters other than the tab are dropped, line breaks included. Decode
// moves pos forward, which is what ends the loop.
std::string RtfEscape(std::string_view s) {
    std::string out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t c = rt::utf8::Decode(s, pos);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x80) {
            if (c >= 0x20) out += static_cast<char>(c);
        } else if (c == rt::utf8::kInvalid) {
            out += '?';
        } else if (c > 0xFFFF) {
            char32_t v = c - 0x10000;
            out += "\\u" + std::to_string(static_cast<int16_t>(0xD800 + (v >> 10))) + "?";
            out += "\\u" + std::to_string(static_cast<int16_t>(0xDC00 + (v & 0x3FF))) + "?";
        } else {
            out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<std::uint16_t>(c))) + "?";
        }
    }
    return out;
}

// RTF measures in twentieths of a point: 36 points are 720.
int Twips(double points) {
    return static_cast<int>(std::lround(points * 20));
}

// The numbers returned must match the order of the font table in RtfText: 0 Arial, 1 Times New
// Roman, 2 Courier New.
int FontIndex(const Font& f) {
    std::string fam = rt::UCase(f.family);
    if (fam.find("COURIER") != std::string::npos || fam.find("MONO") != std::string::npos) return 2;
    if (fam.find("TIMES") != std::string::npos || fam.find("SERIF") != std::string::npos) return 1;
    return 0;
}

} // namespace

std::string RtfText(const Document& doc) {
    // The leftmost text of all pages sets the left margin, and tab stops are measured from it.
    // With no texts it stays at the page width and falls back to 36.
    double left = doc.width;
    for (auto& p : doc.pages)
        for (auto& item : p.items)
            if (auto* t = std::get_if<TextItem>(&item)) left = std::min(left, t->box.x);
    if (left >= doc.width) left = 36;
    const double top = 36;

    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
        "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}{\\f2\\fmodern Courier New;}}\n";
    out += "\\paperw" + std::to_string(Twips(doc.width)) + "\\paperh" + std::to_string(Twips(doc.height)) +
           "\\margl" + std::to_string(Twips(left)) + "\\margr" + std::to_string(Twips(std::min(left, 36.0))) +
           "\\margt" + std::to_string(Twips(top)) + "\\margb" + std::to_string(Twips(18)) + "\n";
    for (std::size_t pi = 0; pi < doc.pages.size(); ++pi) {
        std::vector<const TextItem*> texts;
        for (auto& item : doc.pages[pi].items)
            if (auto* t = std::get_if<TextItem>(&item)) texts.push_back(t);
        std::stable_sort(texts.begin(), texts.end(), [](auto* a, auto* b) {
            return std::abs(a->box.y - b->box.y) > 1.5 ? a->box.y < b->box.y : a->box.x < b->box.x;
        });
        // The page's top margin already covers this much, so the first line's space is counted
        // from there.
        double prevBottom = top;
        for (std::size_t i = 0; i < texts.size();) {
            std::size_t j = i;
            double lineH = 0;
            // A line holds the texts within 1.5 points of its first text, not of the previous one:
            // heights 100, 101 and 102 make two lines. The first text matches itself, so j passes
            // i and the outer loop moves on.
            while (j < texts.size() && std::abs(texts[j]->box.y - texts[i]->box.y) <= 1.5) {
                lineH = std::max(lineH, texts[j]->font.size * 1.2);
                ++j;
            }
            double y = texts[i]->box.y;
            // \pard\plain clears the tab stops and font of the previous line. \sb is the gap since
            // that line's bottom, zero when the two overlap, and the minus sign in \sl makes the
            // line height exact.
            out += "\\pard\\plain\\sb" + std::to_string(Twips(std::max(0.0, y - prevBottom))) + "\\sl-" +
                   std::to_string(Twips(lineH)) + "\\slmult0";
            // tab stops in increasing order; a text at the left edge needs none
            std::string runs;
            // Runs are collected apart because the line's tab stops are paragraph settings and
            // have to come before its text.
            int lastStop = 0;
            for (std::size_t k = i; k < j; ++k) {
                const TextItem& t = *texts[k];
                // The stop stands where the text is anchored: right edge, middle or left edge. A
                // right-aligned box at 300, 100 wide, with the margin at 36 gives 400 - 36 = 364
                // points, or 7280 twips.
                double stop = t.align == Align::Right    ? t.box.x + t.box.w
                              : t.align == Align::Center ? t.box.x + t.box.w / 2
                                                         : t.box.x;
                int tw = Twips(stop - left);
                bool atEdge = k == i && t.align == Align::Left && tw <= 20;
                if (!atEdge) {
                    // Every \tab jumps to the next stop, so two texts need two different stops. A
                    // second one at 7280 moves to 7300.
                    if (tw <= lastStop) tw = lastStop + 20;
                    out += t.align == Align::Right ? "\\tqr" : t.align == Align::Center ? "\\tqc" : "";
                    out += "\\tx" + std::to_string(tw);
                    lastStop = tw;
                    runs += "\\tab";
                }
                // \fs counts half points, so size 10 becomes \fs20. The braces keep bold, italic
                // and underline from reaching the next run.
                runs += "{\\f" + std::to_string(FontIndex(t.font)) + "\\fs" +
                        std::to_string(static_cast<int>(std::lround(t.font.size * 2))) +
                        (t.font.bold ? "\\b" : "") + (t.font.italic ? "\\i" : "") +
                        (t.font.underline ? "\\ul" : "") + " " + RtfEscape(t.text) + "}";
            }
            out += " " + runs + "\\par\n";
            prevBottom = y + lineH;
            i = j;
        }
        // No break after the last page, which would add an empty one.
        if (pi + 1 < doc.pages.size()) out += "\\page\n";
    }
    out += "}\n";
    return out;
}

void WriteRtf(const Document& doc, const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw Error("The file " + path + " cannot be written.");
    f << RtfText(doc);
    // Closed before the test, since buffered text may reach the disk only now and a full disk
    // would otherwise go unnoticed.
    f.close();
    if (!f) throw Error("The file " + path + " cannot be written.");
}

std::string OfferedFileName(const Document& doc, std::string_view extension) {
    // What was printed: the form the program named, else the report's own heading; the definition's file
    // name ("AgingReportAllByYear") only for a report that has neither.
    std::string name = rt::Trim(doc.documentName);
    if (name.empty()) name = rt::Trim(doc.heading);
    if (name.empty()) {
        name = std::filesystem::path(doc.name).filename().string();
        if (name.size() >= 4 && rt::LCase(name.substr(name.size() - 4)) == ".rpt") name.resize(name.size() - 4);
    }
    if (!rt::Trim(doc.record).empty()) name += " " + rt::Trim(doc.record);
    static constexpr std::string_view forbidden = "/\\:*?\"<>|";
    // The cast keeps bytes above 127, as in accented UTF-8 letters, from counting as negative and
    // turning into "_".
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 32 || forbidden.find(c) != std::string_view::npos) c = '_';
    // The name can be empty after this; the next test catches that too, as an empty name has no
    // character other than a dot.
    name = rt::Trim(name);
    // A name of dots alone would stand for a folder.
    if (name.find_first_not_of('.') == std::string::npos) name = "report";
    return extension.empty() ? name : name + "." + std::string(extension);
}

std::filesystem::path UnusedFileName(const std::filesystem::path& folder, const std::string& fileName) {
    namespace fs = std::filesystem;
    // With an error code exists does not throw; a path it cannot examine counts as unused.
    std::error_code ec;
    fs::path first = folder / fileName;
    if (!fs::exists(first, ec)) return first;
    const fs::path plain(fileName);
    // The number goes before the last extension and starts at 2, the existing file being the
    // first: "Claims.pdf" leads to "Claims (2).pdf".
    const std::string stem = plain.stem().string(), ext = plain.extension().string();
    for (int n = 2;; ++n) {
        fs::path next = folder / (stem + " (" + std::to_string(n) + ")" + ext);
        if (!fs::exists(next, ec)) return next;
    }
}

} // namespace report
