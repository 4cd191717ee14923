/*
 * Turns a report definition and the rows of its query into a Document: pages of positioned items
 * plus rows for the spreadsheet export. LoadData fetches the rows and works out where groups begin
 * and end; Walk then steps through them and hands over one section at a time. MakeBands evaluates
 * a section into bands, and Place stacks these on pages, with FinishPage and StartPage at the
 * breaks. References are resolved against shared state (current row, group level, section, rows
 * done, formula variables), so the order in which sections are built decides what they print.
 * Sub-reports run in a Renderer of their own that returns bands instead of pages.
 */
#include "platform/report/Renderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/report/Barcode.h"
#include "platform/report/TextMetrics.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace report {

namespace {

// Stands for the page count until the last page is known.
const std::string kPagesMark = "\x01PAGES\x01";

// The form in which names are compared: trimmed and in upper case. Overrides are looked up by it,
// so their keys must be stored in this form, as MakeBands does for the links of a sub-report.
std::string Upper(std::string_view s) {
    return rt::UCase(rt::Trim(s));
}

// Moves an item in place. Items start out relative to their band and come to page coordinates
// through this, so a new item type with more than a box needs a branch of its own here.
void Shift(PageItem& item, double dx, double dy) {
    std::visit(
        [&](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                it.x1 += dx, it.x2 += dx, it.y1 += dy, it.y2 += dy;
            } else if constexpr (std::is_same_v<T, BarcodeItem>) {
                // The bars hold coordinates of their own and not offsets into the box; moving the
                // box alone would leave them behind.
                it.box.x += dx, it.box.y += dy;
                for (auto& bar : it.bars)
                    bar.x += dx, bar.y += dy;
            } else {
                it.box.x += dx, it.box.y += dy;
            }
        },
        item);
}

// The top and bottom of an item on its band.
std::pair<double, double> Extent(const PageItem& item) {
    return std::visit(
        [](const auto& it) -> std::pair<double, double> {
            using T = std::decay_t<decltype(it)>;
            // A line may run upwards, with y1 below y2, so its ends are put in order first.
            if constexpr (std::is_same_v<T, LineItem>)
                return {std::min(it.y1, it.y2), std::max(it.y1, it.y2)};
            else
                return {it.box.y, it.box.y + it.box.h};
        },
        item);
}

// Where a band taller than `room` can be cut so that its first part fits: the lowest line at or above `room`
// that no item crosses (an item's top). 0 when there is none.
double CutLine(const std::vector<PageItem>& items, double room) {
    // A hundredth of a point of tolerance, so that items which merely touch the line do not count
    // as crossing it.
    constexpr double eps = 0.01;
    double best = 0;
    for (const auto& candidate : items) {
        const double y = Extent(candidate).first;
        // Skips tops that are no lower than the best so far or lie beyond the room. As best starts
        // at 0, a top at 0 is no candidate, and a cut that is found takes a real piece off the
        // band. With items at 0-30, 40-100 and 90-110 and a room of 95, the line at 90 is crossed
        // by the second item, so the result is 40.
        if (y <= best + eps || y > room + eps) continue;
        bool crossed = false;
        for (const auto& other : items) {
            const auto [top, bottom] = Extent(other);
            if (top < y - eps && bottom > y + eps) {
                crossed = true;
                break;
            }
        }
        if (!crossed) best = y;
    }
    return best;
}

// An explicit format decides first, with texts going to the text overload of Format. Without one,
// a date shows its time of day just when it has one, and other values use their plain text.
std::string Display(const rt::Value& v, const std::string& format) {
    if (!format.empty()) {
        if (auto* t = v.AsText()) return rt::Format(std::string_view(*t), format);
        return rt::Format(v, format);
    }
    if (auto* d = v.AsDate()) return rt::Format(*d, d->HasTime() ? "MM/dd/yyyy hh:nn AM/PM" : "MM/dd/yyyy");
    return v.Text();
}

} // namespace

Renderer::Renderer(Report& r, Overrides overrides)
    : rep_(r), def_(r.Def()), overrides_(std::move(overrides)) {}

// Builds the SQL in one pass over the query, copying what is outside braces and replacing each
// placeholder by a literal or a table location. Placeholders must be closed, and those with "?"
// must name a parameter of the report.
std::string Renderer::SpliceQuery(Report& r, const Overrides& overrides) {
    const std::string& q = r.Def().query;
    std::string out;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (q[i] != '{') {
            out += q[i];
            continue;
        }
        // A doubled brace stands for one literal "{": "{{a}" comes out as "{a}", since a "}"
        // outside a placeholder is copied like other characters.
        if (i + 1 < q.size() && q[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        auto close = q.find('}', i);
        std::string inside = rt::Trim(q.substr(i + 1, close - i - 1));
        i = close;
        if (inside[0] == '?') {
            std::string name = rt::Trim(inside.substr(1));
            auto* p = r.FindParameter(name);
            auto ov = overrides.find(Upper(name));
            // An override passes through the parameter's own conversion, so the literal below can
            // rely on the declared type wherever the value came from.
            rt::Value v = ov != overrides.end() ? p->Convert(ov->second) : p->Value();
            // Null is written as the bare keyword before the type is looked at; quoted as a text
            // it would be the word NULL.
            if (v.IsNull()) {
                out += "NULL";
                continue;
            }
            // The declared type, not the type of the value at hand, chooses how the literal is
            // written.
            switch (p->ValueType()) {
            case ParamType::Text:
                out += db::Quote(v.Text());
                break;
            case ParamType::Number:
                out += rt::PlainNumber(v.ToDouble());
                break;
            case ParamType::Boolean:
                out += v.ToBool() ? "1" : "0";
                break;
            case ParamType::Date: {
                auto d = v.ToDate();
                out += d.HasTime() ? db::QuoteDateTime(d) : db::QuoteDate(d);
                break;
            }
            }
        } else {
            // A placeholder without "?" refers to a table: its first six characters are a prefix,
            // the rest is the name. The table's current location is inserted, so the query follows
            // a table that has been moved.
            std::string name = rt::Trim(inside.substr(6));
            for (auto& t : r.Database().Tables())
                if (Upper(t.Name()) == Upper(name)) out += t.Location();
        }
    }
    return out;
}

// Reads the rows and fills groupStart_ and groupEnd_, on which Walk and Aggregate depend; it must
// therefore run before either. A group column missing from the data stops the report here.
void Renderer::LoadData() {
    if (rt::Trim(def_.query).empty()) {
        data_ = db::Recordset({}, {{}}); // one row without columns: a letter prints its detail once
    } else {
        db::Connection* c = rep_.Connection();
        if (!c) throw Error("The report " + def_.name + " has no database connection.");
        std::string sql = SpliceQuery(rep_, overrides_);
        try {
            data_ = c->Open(sql);
        } catch (const db::Error& e) {
            throw Error("The data of the report " + def_.name + " cannot be read: " + e.what());
        }
    }
    const auto& rows = data_.Rows();
    std::size_t n = rows.size();
    std::vector<int> cols;
    for (auto& g : def_.groups) {
        int found = -1;
        for (int c = 0; c < data_.FieldCount(); ++c)
            if (Upper(data_.FieldName(c)) == Upper(g)) found = c;
        if (found < 0)
            throw Error("The report " + def_.name + " groups on " + g + ", a column its data does not have.");
        cols.push_back(found);
    }
    std::size_t levels = cols.size();
    // For level k and row r, groupStart_ holds the first row of r's group and groupEnd_ the row
    // after its last. Keys A, A, B give starts 0, 0, 2 and ends 2, 2, 3. Having both in advance
    // lets a group header print totals of rows that come after it.
    groupStart_.assign(levels, std::vector<std::size_t>(n));
    groupEnd_.assign(levels, std::vector<std::size_t>(n));
    for (std::size_t k = 0; k < levels; ++k) {
        std::size_t start = 0;
        // Goes one step past the last row so that the final group is closed too. With no rows
        // nothing is written.
        for (std::size_t i = 0; i <= n; ++i) {
            bool boundary = i == n;
            // A change in an outer key also ends the inner groups, even where the inner key stays
            // the same: (North, 1) followed by (South, 1) is a new group on both levels. Only
            // neighbouring rows are compared, so the query must sort by the group columns; a key
            // that returns later opens a new group.
            for (std::size_t j = 0; j <= k && !boundary && i > 0; ++j)
                boundary = rows[i][cols[j]].Text() != rows[i - 1][cols[j]].Text();
            if (i > 0 && boundary) {
                for (std::size_t r = start; r < i; ++r)
                    groupEnd_[k][r] = i;
                start = i;
            }
            if (i < n) groupStart_[k][i] = start;
        }
    }
}

// An override wins over the parameter's own value. It is accepted even if the report has no such
// parameter, and is then used unconverted; without an override, an unknown name is an error.
rt::Value Renderer::ParamValue(const std::string& name) {
    if (auto it = overrides_.find(Upper(name)); it != overrides_.end()) {
        auto* p = rep_.FindParameter(name);
        return p ? p->Convert(it->second) : it->second;
    }
    auto* p = rep_.FindParameter(name);
    if (!p) throw Error(def_.name + " line " + std::to_string(itemLine_) + ": no parameter named " + name);
    return p->Value();
}

// Gives the value of a reference for the present row, section and page. It calls itself through
// formulas, which may refer to columns, parameters, totals and other formulas.
rt::Value Renderer::Resolve(const Ref& r) {
    switch (r.kind) {
    case Ref::Kind::Column: {
        // A data column comes before a formula variable of the same name. When the query returned
        // no rows the column exists but has no value, so null is given instead of an error.
        for (int c = 0; c < data_.FieldCount(); ++c)
            if (Upper(data_.FieldName(c)) == Upper(r.name))
                return row_ < data_.Rows().size() ? data_.Rows()[row_][c] : rt::Value();
        if (auto it = vars_.find(r.name); it != vars_.end()) return it->second;
        throw Error(def_.name + " line " + std::to_string(itemLine_) + ": the data has no column " + r.name +
                    ".");
    }
    case Ref::Kind::Parameter:
        return ParamValue(r.name);
    case Ref::Kind::Formula: {
        auto* f = rep_.FindFormula(r.name);
        if (!f)
            throw Error(def_.name + " line " + std::to_string(itemLine_) + ": no formula {@" + r.name + "}.");
        // Formulas can nest 32 deep; the next level is taken as a formula that reaches itself,
        // directly or through others, and is reported before the call stack runs out.
        if (++formulaDepth_ > 32)
            throw Error("The formula {@" + r.name + "} of " + def_.name + " refers to itself.");
        rt::Value v;
        try {
            // Assignments made by the formula stay in vars_, so later formulas and conditions see
            // them.
            v = f->formula_.Evaluate([this](const Ref& x) { return Resolve(x); }, vars_);
        } catch (const std::invalid_argument& e) {
            --formulaDepth_;
            throw Error("The formula {@" + r.name + "} of " + def_.name + " failed: " + e.what());
        } catch (const rt::ConversionError& e) {
            --formulaDepth_;
            throw Error("The formula {@" + r.name + "} of " + def_.name + " failed: " + e.what());
        }
        --formulaDepth_;
        return v;
    }
    case Ref::Kind::Special: {
        // Climbs to the outermost report. The print date is taken from there, while title and
        // comments come from it only if this report has none of its own.
        const Report* top = &rep_;
        while (top->parent_)
            top = top->parent_;
        // The page being filled is already in the list, so its size is the page number. A
        // sub-report's renderer has no pages, and there the result is 1.
        if (r.name == "page") return rt::Value(static_cast<int>(std::max<std::size_t>(doc_.pages.size(), 1)));
        // The count is unknown until the last page is finished; Run replaces the mark then.
        if (r.name == "pages") return rt::Value(kPagesMark);
        if (r.name == "printdate") return rt::Value(top->ReportDate() ? *top->ReportDate() : rt::Today());
        if (r.name == "title")
            return rt::Value(rep_.ReportTitle().empty() ? top->ReportTitle() : rep_.ReportTitle());
        if (r.name == "comments")
            return rt::Value(rep_.ReportComments().empty() ? top->ReportComments() : rep_.ReportComments());
        if (r.name == "recordnumber") return rt::Value(static_cast<std::int64_t>(row_ + 1));
        return rt::Value(static_cast<std::int64_t>(groupNumber_));
    }
    case Ref::Kind::Aggregate:
        return Aggregate(r);
    }
    return {};
}

// Computes a total over the half-open row range lo to hi, which depends on the section being
// printed. The report header and footer, and formulas evaluated before a section is set, cover all
// rows.
rt::Value Renderer::Aggregate(const Ref& r) {
    std::size_t n = data_.Rows().size();
    std::size_t lo = 0, hi = n;
    if (section_ && n > 0) {
        switch (section_->kind) {
        case SectionKind::GroupHeader:
        case SectionKind::GroupFooter:
            // The whole group, in its header as well as in its footer. Walk must have set level_
            // before such a section is built.
            lo = groupStart_[level_][row_];
            hi = groupEnd_[level_][row_];
            break;
        case SectionKind::Detail:
            // In a detail section the total is a running one that includes the current row.
            hi = row_ + 1;
            break;
        case SectionKind::PageHeader:
            hi = rowsDone_;
            break;
        case SectionKind::PageFooter:
            // The rows finished since this page began: if 4 rows were done at its start and 7 are
            // done now, rows 4 to 6 are totalled.
            lo = pageFirstRow_;
            hi = rowsDone_;
            break;
        default:
            break;
        }
    }
    int col = -1;
    for (int c = 0; c < data_.FieldCount(); ++c)
        if (Upper(data_.FieldName(c)) == Upper(r.name)) col = c;
    // A count without a column name counts rows; every other total needs a column.
    if (col < 0 && !(r.fn == "count" && r.name.empty()))
        throw Error(def_.name + " line " + std::to_string(itemLine_) + ": the data has no column " + r.name +
                    " to total.");
    int perCol = -1;
    // "per" is for joined rows that repeat a value of their parent record. With keys 7, 7, 8 and
    // amounts 100, 100, 50 the sum is 150, not 250.
    if (!r.per.empty()) {
        for (int c = 0; c < data_.FieldCount(); ++c)
            if (Upper(data_.FieldName(c)) == Upper(r.per)) perCol = c;
        if (perCol < 0)
            throw Error(def_.name + " line " + std::to_string(itemLine_) + ": the data has no column " + r.per +
                        " to total by.");
    }
    // With "per", a row whose key an earlier row of the range had is the same record again.
    std::set<std::string> seen;
    std::int64_t count = 0;
    double sum = 0;
    rt::Value best;
    for (std::size_t i = lo; i < hi; ++i) {
        if (perCol >= 0) {
            const rt::Value& key = data_.Rows()[i][perCol];
            // Keys compare as the database compares texts: without regard to case or trailing blanks; the
            // rows without a key are one record.
            if (!seen.insert(key.IsNull() ? std::string(1, '\0') : Upper(rt::Trim(key.Text()))).second) continue;
        }
        if (col < 0) {
            ++count;
            continue;
        }
        const rt::Value& v = data_.Rows()[i][col];
        // Nulls take no part: they are not counted, do not lower an average and cannot become a
        // minimum. If nothing is left, the sum is 0, while average, minimum and maximum are null.
        if (v.IsNull()) continue;
        ++count;
        if (r.fn == "sum" || r.fn == "avg") {
            try {
                sum += v.ToDouble();
            } catch (const rt::ConversionError&) {
                throw Error(def_.name + " line " + std::to_string(itemLine_) + ": " + r.name + " holds \"" +
                            v.Text() + "\", which cannot be totalled.");
            }
        } else if (r.fn == "min" || r.fn == "max") {
            bool take = best.IsNull();
            if (!take) {
                // Two numbers compare as numbers and two dates as dates; any other pair compares
                // as text, where "10" comes before "9". For the maximum an equal text does not
                // replace the value already held.
                bool less = v.IsNumber() && best.IsNumber() ? v.ToDouble() < best.ToDouble()
                            : v.AsDate() && best.AsDate()   ? *v.AsDate() < *best.AsDate()
                                                            : v.Text() < best.Text();
                take = r.fn == "min" ? less : (!less && v.Text() != best.Text());
            }
            if (take) best = v;
        }
    }
    if (r.fn == "count") return rt::Value(count);
    if (r.fn == "sum") return rt::Value(sum);
    if (r.fn == "avg") return count ? rt::Value(sum / static_cast<double>(count)) : rt::Value();
    return best;
}

// Joins the literals and the displayed values of a template. If the template is a single reference
// to a number or date, the value itself also goes to `single`, so that the export can keep it as
// more than text.
std::string Renderer::Text(const Template& t, rt::Value* single) {
    std::string out;
    for (auto& s : t) {
        if (!s.isRef) {
            out += s.literal;
            continue;
        }
        rt::Value v = Resolve(s.ref);
        if (single && t.size() == 1 && (v.IsNumber() || v.AsDate())) *single = v;
        // The mark is added without its format, because Run must find it unchanged to put the
        // count in.
        if (s.ref.kind == Ref::Kind::Special && s.ref.name == "pages")
            out += kPagesMark;
        else
            out += Display(v, s.ref.format);
    }
    return out;
}

// An empty condition shows the item. Evaluating one can also assign variables, so conditions take
// part in the order of evaluation just as formulas do.
bool Renderer::Visible(const Formula& f) {
    if (f.Empty()) return true;
    try {
        return Truthy(f.Evaluate([this](const Ref& x) { return Resolve(x); }, vars_));
    } catch (const std::invalid_argument& e) {
        throw Error(def_.name + " line " + std::to_string(itemLine_) + ": the condition failed: " + e.what());
    } catch (const rt::ConversionError& e) {
        throw Error(def_.name + " line " + std::to_string(itemLine_) + ": the condition failed: " + e.what());
    }
}

// Evaluates a section for the current row. The section is cut at its sub-reports: each stretch
// between them becomes one band, and the bands of the sub-report go in between. A hidden section
// returns nothing, and its items and sub-reports are not evaluated at all.
std::vector<Renderer::Band> Renderer::MakeBands(const SectionDef& s) {
    section_ = &s;
    itemLine_ = s.line;
    std::vector<Band> out;
    if (!Visible(s.condition)) return out;

    std::vector<const ItemDef*> subs;
    for (auto& it : s.items)
        if (it.kind == ItemKind::Subreport) subs.push_back(&it);
    std::sort(subs.begin(), subs.end(), [](auto* a, auto* b) { return a->box.y < b->box.y; });

    // One band per stretch of the section between its sub-reports.
    auto build = [&](double from, double to, bool last) {
        Band b;
        b.kind = s.kind;
        struct Grown {
            const ItemDef* item;
            std::vector<std::string> lines;
            double extra = 0;
        };
        // Two passes are needed: texts are evaluated and measured first, since how far an item
        // moves depends on how much the texts above it grew.
        std::vector<Grown> items;
        for (auto& it : s.items) {
            if (it.kind == ItemKind::Subreport) continue;
            bool inside = it.box.y >= from && (last || it.box.y < to);
            if (!inside) continue;
            itemLine_ = it.line;
            if (!Visible(it.condition)) continue;
            Grown g{&it, {}, 0};
            if (it.kind == ItemKind::Text) {
                rt::Value single;
                std::string text = Text(it.text, &single);
                if (it.grow) {
                    g.lines = WrapText(text, it.font, std::max(it.box.w, 1.0));
                    double lineH = it.font.size * 1.2;
                    // The height needed beyond the designed box. Three lines at size 10 take 36
                    // points; in a box 12 high that is 24 extra. A text shorter than its box does
                    // not shrink it.
                    g.extra = std::max(0.0, static_cast<double>(g.lines.size()) * lineH - it.box.h);
                } else {
                    // A text that may not grow stays on one line: a line feed becomes a space and
                    // a carriage return disappears, so "a\r\nb" prints as "a b".
                    std::replace(text.begin(), text.end(), '\n', ' ');
                    std::erase(text, '\r');
                    g.lines = {text};
                }
                // Texts with the page count stay out of the export, as Run fills in the count in
                // the page items and not in the cells.
                if (!text.empty() && text.find(kPagesMark) == std::string::npos) {
                    ExportCell c;
                    c.x = it.box.x;
                    c.y = it.box.y;
                    c.width = it.box.w;
                    c.text = text;
                    c.value = single;
                    if (auto* r = SingleRef(it.text)) c.format = r->format;
                    c.bold = it.font.bold;
                    c.align = it.align;
                    b.row.cells.push_back(std::move(c));
                }
            } else if (it.kind == ItemKind::Barcode) {
                std::string text = Text(it.text, nullptr);
                if (it.fontText) {
                    // A text that is not a barcode font's text prints no bars rather than wrong ones.
                    auto data = DataFromCode128FontText(text);
                    text = data ? *data : std::string();
                }
                g.lines = {text};
            }
            items.push_back(std::move(g));
        }
        // Whatever lies below a grown text moves down with it.
        auto shiftAt = [&](double y) {
            double d = 0;
            // Positions here are those of the design, before anything moved. A grown text pushes
            // down what starts at or below its designed bottom edge, not what stands beside it.
            for (auto& g : items)
                if (g.extra > 0 && g.item->box.y + g.item->box.h <= y + 0.01) d += g.extra;
            return d;
        };
        for (auto& g : items) {
            const ItemDef& it = *g.item;
            // Top and bottom are shifted separately, so a frame around a grown text stretches with
            // it: a box from 0 to 50 around a text that grew by 24 keeps its top at 0 and ends at
            // 74.
            double top = it.box.y - from + shiftAt(it.box.y);
            double bottom = it.box.y + it.box.h - from + shiftAt(it.box.y + it.box.h);
            switch (it.kind) {
            case ItemKind::Text: {
                double lineH = it.grow ? it.font.size * 1.2 : it.box.h;
                for (std::size_t i = 0; i < g.lines.size(); ++i) {
                    // An empty line yields no item but still keeps its height, as the position
                    // follows from the index.
                    if (g.lines[i].empty()) continue;
                    b.items.push_back(TextItem{{it.box.x, top + lineH * static_cast<double>(i), it.box.w,
                                                it.grow ? lineH : it.box.h},
                                               g.lines[i],
                                               it.font,
                                               it.align});
                }
                break;
            }
            case ItemKind::Line:
                b.items.push_back(LineItem{it.box.x, top, it.box.x + it.box.w, bottom, it.lineWidth});
                break;
            case ItemKind::Box:
                b.items.push_back(BoxItem{{it.box.x, top, it.box.w, bottom - top}, it.lineWidth, it.fill});
                break;
            case ItemKind::Image: {
                std::string path = it.source;
                if (!path.empty() && path[0] != '/') path = def_.folder + "/" + path;
                b.items.push_back(ImageItem{{it.box.x, top, it.box.w, bottom - top}, path});
                break;
            }
            case ItemKind::Barcode: {
                Rect box{it.box.x, top, it.box.w, bottom - top};
                const std::string& data = g.lines.empty() ? std::string() : g.lines[0];
                try {
                    // The bars are computed in band coordinates and later move together with the
                    // box.
                    b.items.push_back(BarcodeItem{box, data, Code128Bars(data, box)});
                } catch (const Error& e) {
                    throw Error(def_.name + " line " + std::to_string(it.line) + ": " + e.what());
                }
                break;
            }
            default:
                break;
            }
        }
        double end = last ? s.height : to;
        // The designed height of the stretch plus the growth inside it; Place relies on this to
        // see whether the band fits and where the next one starts.
        b.height = std::max(0.0, end - from) + shiftAt(end) - shiftAt(from);
        return b;
    };

    double from = 0;
    for (auto* sub : subs) {
        out.push_back(build(from, sub->box.y, false));
        itemLine_ = sub->line;
        Report* child = rep_.Sub(sub->source);
        Overrides o;
        // Links are resolved here, against the outer report's current row, before the inner
        // renderer starts with its own data, variables and row position.
        for (auto& [param, ref] : sub->links)
            o[Upper(param)] = Resolve(ref);
        Renderer inner(*child, std::move(o));
        for (auto& band : inner.RunEmbedded()) {
            // Only the horizontal place of the sub-report is applied. Vertically its bands are
            // stacked like others, so it takes the height it needs and not that of its designed
            // box.
            for (auto& item : band.items)
                Shift(item, sub->box.x, 0);
            for (auto& c : band.row.cells)
                c.x += sub->box.x;
            out.push_back(std::move(band));
        }
        from = sub->box.y + sub->box.h;
        section_ = &s;
    }
    out.push_back(build(from, s.height, true));
    // drop empty stretches a sub-report left behind
    std::erase_if(out, [](const Band& b) { return b.height <= 0 && b.items.empty(); });
    // A section that was split asks for its page break once: before its first band or after its
    // last.
    if (!out.empty()) {
        out.front().newPageBefore = s.newPageBefore;
        out.back().newPageAfter = s.newPageAfter;
    }
    return out;
}

// Appends a section's bands to a list without placing them. A null section is one the definition
// does not have.
void Renderer::EmitSection(const SectionDef* s, std::vector<Band>& out) {
    if (!s) return;
    auto bands = MakeBands(*s);
    for (auto& b : bands)
        out.push_back(std::move(b));
}

// Calls emit for the sections in printing order: group headers from the outermost inwards, the
// detail, then group footers from the innermost outwards. The callback must accept null for a
// section that is not defined.
template <class F> void Renderer::Walk(F&& emit) {
    std::size_t n = data_.Rows().size();
    std::size_t levels = def_.groups.size();
    auto boundary = [&](std::size_t k, std::size_t i) { return i == 0 || i >= n || groupStart_[k][i] == i; };
    for (std::size_t i = 0; i < n; ++i) {
        row_ = i;
        for (std::size_t k = 0; k < levels; ++k)
            if (boundary(k, i)) {
                // Counts groups of the innermost level, and does so before the header is built, so
                // that the header already shows its own number.
                if (k + 1 == levels) ++groupNumber_;
                level_ = static_cast<int>(k);
                emit(def_.Section(SectionKind::GroupHeader, def_.groups[k]));
            }
        level_ = -1;
        emit(def_.Section(SectionKind::Detail));
        // Set after the detail has been placed. If that detail caused a page break, the footer of
        // the old page does not yet count its row.
        rowsDone_ = i + 1;
        // row_ still points to the last row of the closing group, so its footer prints that
        // group's values and not the next one's.
        for (std::size_t k = levels; k-- > 0;)
            if (i + 1 == n || boundary(k, i + 1)) {
                level_ = static_cast<int>(k);
                emit(def_.Section(SectionKind::GroupFooter, def_.groups[k]));
            }
        level_ = -1;
    }
    // Leaves the last row current for the report footer and the final page footer.
    row_ = n ? n - 1 : 0;
}

// Runs the report as part of another one: the same walk as in Run, but the bands are collected for
// the outer report to place, and page headers and footers are left out.
std::vector<Renderer::Band> Renderer::RunEmbedded() {
    LoadData();
    std::vector<Band> out;
    // The results are dropped; this is done for the variables the formulas assign, which must
    // exist before the first section refers to them.
    for (auto& f : def_.formulas)
        Resolve(Ref{Ref::Kind::Formula, f.name, {}, {}, {}});
    EmitSection(def_.Section(SectionKind::ReportHeader), out);
    Walk([&](const SectionDef* s) { EmitSection(s, out); });
    EmitSection(def_.Section(SectionKind::ReportFooter), out);
    return out;
}

// Copies a band's items to the current page, moved from band to page coordinates, and adds its
// cells to the export rows.
void Renderer::PutItems(const Band& b, double top, int page) {
    auto& items = doc_.pages.back().items;
    for (auto item : b.items) {
        Shift(item, def_.marginLeft, top);
        items.push_back(std::move(item));
    }
    bool pageSection = b.kind == SectionKind::PageHeader || b.kind == SectionKind::PageFooter;
    if (b.row.cells.empty()) return;
    if (pageSection) {
        // Marks the header or footer as exported at its first printing with cells, so later pages
        // add no repeated rows.
        bool& done = b.kind == SectionKind::PageHeader ? pageHeaderExported_ : pageFooterExported_;
        if (done) return;
        done = true;
    }
    auto cells = b.row.cells;
    std::stable_sort(cells.begin(), cells.end(),
                     [](auto& a, auto& c) { return std::abs(a.y - c.y) > 2 ? a.y < c.y : a.x < c.x; });
    for (std::size_t i = 0; i < cells.size();) {
        ExportRow row;
        row.section = b.kind;
        row.page = page;
        std::size_t j = i;
        // Cells within 2 points of the first one's height share a row: heights 0, 1 and 14 give
        // two rows. This absorbs small misalignments in the design.
        while (j < cells.size() && std::abs(cells[j].y - cells[i].y) <= 2)
            row.cells.push_back(cells[j++]);
        doc_.rows.push_back(std::move(row));
        i = j;
    }
}

// Opens a page and prints its header. The page must be added first, since both the page number and
// PutItems go by the last page in the list.
void Renderer::StartPage() {
    doc_.pages.emplace_back();
    y_ = def_.marginTop;
    pageHasBody_ = false;
    pageHasRows_ = false;
    // The row that caused the break is not done yet, so it becomes the first row of this page for
    // the footer's totals.
    pageFirstRow_ = rowsDone_;
    std::vector<Band> header;
    EmitSection(def_.Section(SectionKind::PageHeader), header);
    for (auto& b : header) {
        PutItems(b, y_, static_cast<int>(doc_.pages.size()));
        y_ += b.height;
    }
}

// Builds the footer only now, when the rows on the page are known, and sets it against the bottom
// margin: on a page of 792 with a margin of 36, a footer 20 high starts at 736.
void Renderer::FinishPage() {
    std::vector<Band> footer;
    EmitSection(def_.Section(SectionKind::PageFooter), footer);
    double h = 0;
    for (auto& b : footer)
        h += b.height;
    double y = def_.pageHeight - def_.marginBottom - h;
    for (auto& b : footer) {
        PutItems(b, y, static_cast<int>(doc_.pages.size()));
        y += b.height;
    }
}

// Puts one band on the current page and breaks the page before it or within it where needed. Space
// for the page footer is reserved by its designed height.
void Renderer::Place(const Band& b) {
    const SectionDef* pf = def_.Section(SectionKind::PageFooter);
    double bottom = def_.pageHeight - def_.marginBottom - (pf ? pf->height : 0);
    // A requested break is ignored on a page that has no body yet, which would otherwise come out
    // blank. A break before a section also needs something other than the report header on the
    // page, so the first section may follow that header directly.
    if ((breakPending_ && pageHasBody_) || (b.newPageBefore && pageHasRows_)) {
        FinishPage();
        StartPage();
    }
    breakPending_ = false;
    if (y_ + b.height > bottom + 0.01 && pageHasBody_) {
        FinishPage();
        StartPage();
    }
    // A band taller than a whole page (a section whose texts grew) goes on over the next pages, cut between
    // its items; a band that no line can cut goes as it is.
    Band rest = b;
    while (y_ + rest.height > bottom + 0.01) {
        const double cut = CutLine(rest.items, bottom - y_);
        // No usable line was found, so the remainder is put down whole; without this the loop
        // would not end.
        if (cut <= 0) break;
        Band head = rest;
        head.items.clear();
        head.height = cut;
        Band tail = rest;
        tail.items.clear();
        // The export cells stay with the first piece, so a divided band is exported once.
        tail.row = {};
        tail.height = rest.height - cut;
        for (auto& item : rest.items) {
            if (Extent(item).first < cut - 0.01) {
                head.items.push_back(std::move(item));
            } else {
                // Makes the position relative to the cut: with a cut at 500, an item at 520 starts
                // 20 below the top of the next piece.
                Shift(item, 0, -cut);
                tail.items.push_back(std::move(item));
            }
        }
        PutItems(head, y_, static_cast<int>(doc_.pages.size()));
        pageHasBody_ = true;
        if (b.kind != SectionKind::ReportHeader) pageHasRows_ = true;
        FinishPage();
        StartPage();
        rest = std::move(tail);
    }
    PutItems(rest, y_, static_cast<int>(doc_.pages.size()));
    y_ += rest.height;
    pageHasBody_ = true;
    if (b.kind != SectionKind::ReportHeader) pageHasRows_ = true;
    // The break is only noted and is carried out when another band arrives, so a break after the
    // last section adds no empty page.
    if (b.newPageAfter) breakPending_ = true;
}

// Produces the whole document. The order matters: data first, then formulas for their variables,
// report header, rows, report footer, last page footer, and the page count at the end. Row, group
// and variable state is not reset here, so a Renderer serves for one run.
Document Renderer::Run() {
    LoadData();
    doc_ = Document{};
    doc_.name = def_.name;
    doc_.title = rep_.ReportTitle();
    doc_.heading = rt::Trim(def_.description);
    doc_.documentName = rep_.DocumentName();
    doc_.width = def_.pageWidth;
    doc_.height = def_.pageHeight;
    for (auto& f : def_.formulas)
        Resolve(Ref{Ref::Kind::Formula, f.name, {}, {}, {}});

    // The report header opens the first page, above its page header.
    doc_.pages.emplace_back();
    y_ = def_.marginTop;
    std::vector<Band> bands;
    EmitSection(def_.Section(SectionKind::ReportHeader), bands);
    for (auto& b : bands)
        Place(b);
    // A break asked for by the report header makes it a title page, which gets a page footer but
    // no page header. Otherwise the page header follows below the report header on the same page.
    bool titlePage = breakPending_;
    if (titlePage) {
        FinishPage();
        StartPage();
        breakPending_ = false;
    } else {
        std::vector<Band> header;
        EmitSection(def_.Section(SectionKind::PageHeader), header);
        for (auto& b : header) {
            PutItems(b, y_, 1);
            y_ += b.height;
        }
    }
    // Each section is placed before the next one is built, so that page numbers and page totals in
    // the next refer to the page reached by then.
    auto place = [&](const SectionDef* s) {
        if (!s) return;
        for (auto& b : MakeBands(*s))
            Place(b);
    };
    Walk(place);
    place(def_.Section(SectionKind::ReportFooter));
    FinishPage();

    std::string count = std::to_string(doc_.pages.size());
    auto fill = [&](std::string& t) {
        // Replaces every mark in the text, as one text can show the page count more than once.
        for (auto p = t.find(kPagesMark); p != std::string::npos; p = t.find(kPagesMark, p))
            t.replace(p, kPagesMark.size(), count);
    };
    for (auto& page : doc_.pages)
        for (auto& item : page.items)
            if (auto* t = std::get_if<TextItem>(&item)) fill(t->text);
    return std::move(doc_);
}

} // namespace report
