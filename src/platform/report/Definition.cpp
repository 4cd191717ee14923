/*
 * Turns the text of a report definition into a tree of Definition objects: the main report and,
 * one level below it, its sub-reports. LoadDefinition reads the file and passes its text to
 * DefinitionParser, which takes it line by line: Split cuts a line into words and Statement sends
 * them to the code for the first word, which fills the definition currently open. The order of
 * lines matters, since an item joins the section declared last and a font line reaches only what
 * follows it. Helpers throw std::invalid_argument without a position, and Run turns that into an
 * Error with file name and line number. Names that refer to other parts are looked up only after
 * the last line, so they may be declared further down.
 */
#include "platform/report/Definition.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/report/Error.h"
#include "platform/report/ReportSupport.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace report {

namespace {

using support::Same;

// For key=value, `quoted` tells about the value. The flag keeps a quoted "bold" from counting as
// the option bold, and a quoted text from counting as a keyword.
struct Word {
    std::string key; // empty for a bare word or a quoted text
    std::string value;
    bool quoted = false;
};

// A line's words: bare words, "quoted texts" ("" inside for a quote), key=value (value bare or quoted).
// A line whose first character other than a blank is '#' is a comment.
std::vector<Word> Split(std::string_view line) {
    std::vector<Word> out;
    std::size_t i = 0;
    // Expects j on the opening quote and leaves it just past the closing one, so the caller goes
    // on from there. "a""b" gives a"b; a line that ends first throws.
    auto quoted = [&](std::size_t& j) {
        std::string s;
        ++j; // past the opening quote
        for (;; ++j) {
            if (j >= line.size()) throw std::invalid_argument("a text without its closing quote");
            if (line[j] == '"') {
                if (j + 1 < line.size() && line[j + 1] == '"') {
                    s += '"';
                    ++j;
                    continue;
                }
                ++j;
                return s;
            }
            s += line[j];
        }
    };
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // Only the first word can start a comment, so a reference such as #special can still
        // follow a keyword.
        if (line[i] == '#' && out.empty()) break;
        Word t;
        if (line[i] == '"') {
            t.value = quoted(i);
            t.quoted = true;
        } else {
            std::size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) && line[j] != '=' &&
                   line[j] != '"')
                ++j;
            std::string word(line.substr(i, j - i));
            if (j < line.size() && line[j] == '=') {
                // Keys are stored in lower case, which lets the option code compare them with
                // plain ==. Values keep their case.
                t.key = rt::LCase(word);
                ++j;
                if (j < line.size() && line[j] == '"') {
                    t.value = quoted(j);
                    t.quoted = true;
                } else {
                    // A bare value runs up to the next blank, so further '=' signs and quotes stay
                    // in it: if={a}=1 gives the key "if" and the value "{a}=1".
                    std::size_t k = j;
                    while (k < line.size() && !std::isspace(static_cast<unsigned char>(line[k])))
                        ++k;
                    t.value = std::string(line.substr(j, k - j));
                    j = k;
                }
            } else {
                if (j < line.size() && line[j] == '"') throw std::invalid_argument("a quote inside a word");
                t.value = word;
            }
            i = j;
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Gives one side of a page in points, so it is called once for the width and once for the height.
// A size that is not in the table is split at its first 'x' and each half is read by ParseLength
// on its own, so each half needs its own unit: 8.5inx11in gives 612 and 792, while in 8.5x11in the
// width would be 8.5 points.
double PageDimension(std::string_view size, bool width) {
    std::string s = rt::LCase(size);
    static const std::map<std::string, std::pair<double, double>> named = {
        {"letter", {612, 792}}, {"legal", {612, 1008}}, {"a4", {595.3, 841.9}}, {"long", {612, 936}}};
    if (auto it = named.find(s); it != named.end()) return width ? it->second.first : it->second.second;
    auto x = s.find('x');
    if (x == std::string::npos) throw std::invalid_argument("unknown page size '" + std::string(size) + "'");
    return ParseLength(width ? s.substr(0, x) : s.substr(x + 1));
}

// Holds the state of one pass over one text. Run starts from that fresh state and does not reset
// it, so each text needs a new parser.
class DefinitionParser {
public:
    DefinitionParser(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

    // Reads all lines, then checks that nothing is left open, then checks the references. The
    // first error ends the parse, so a caller gets either a complete, checked tree or an
    // exception.
    std::shared_ptr<Definition> Run() {
        auto top = std::make_shared<Definition>();
        top->name = file_;
        cur_ = top.get();
        std::istringstream in{std::string(text_)};
        std::string raw;
        while (std::getline(in, raw)) {
            ++line_;
            // getline cuts at '\n' only, so a line ending in CR LF still carries its '\r' here;
            // left in place it would become part of the query text.
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            try {
                // Lines of the query go round Split, so quotes, '#' and '=' in them reach the
                // query text unchanged.
                if (inQuery_) {
                    if (Same(raw, "end query")) {
                        inQuery_ = false;
                    } else {
                        cur_->query += raw;
                        // Each line keeps its line break, which Check counts to tell the line of a
                        // bad placeholder.
                        cur_->query += '\n';
                    }
                    continue;
                }
                Statement(Split(raw));
            } catch (const Error&) {
                // An Error passes through as it is; the handler below adds the file name and line
                // to other standard exceptions only.
                throw;
            } catch (const std::exception& e) {
                Fail(e.what());
            }
        }
        // By now line_ stands at the end of the text, so the message points at the line that
        // opened the query; the sub-report check below does the same.
        if (inQuery_) Fail("the query has no 'end query'", queryStart_);
        if (cur_ != top.get()) Fail("the sub-report '" + cur_->name + "' has no 'end subreport'", subStart_);
        // The null parent marks the main report, the only level whose items may name sub-reports.
        Check(*top, nullptr);
        for (auto& s : top->subreports)
            Check(*s, top.get());
        return top;
    }

private:
    // A line of 0 means the line being read. The checks made after reading pass the stored line of
    // the item, section or query instead.
    [[noreturn]] void Fail(const std::string& what, int line = 0) const {
        throw Error(file_ + " line " + std::to_string(line ? line : line_) + ": " + what);
    }

    // Blank lines and comments arrive as no words and are skipped. The first word must be bare and
    // unquoted; its case does not matter.
    void Statement(const std::vector<Word>& t) {
        if (t.empty()) return;
        if (!t[0].key.empty() || t[0].quoted) throw std::invalid_argument("a line must start with a keyword");
        std::string kw = rt::LCase(t[0].value);
        if (kw == "report") {
            // The words are joined with one blank each, so wider gaps survive only inside a quoted
            // text.
            for (std::size_t i = 1; i < t.size(); ++i)
                cur_->description += (i > 1 ? " " : "") + t[i].value;
        } else if (kw == "page") {
            PageLine(t);
        } else if (kw == "font") {
            // Changes the default font of the open definition. Items copy that font when they are
            // declared, so items above this line keep the earlier one.
            for (std::size_t i = 1; i < t.size(); ++i)
                if (!FontOption(t[i], cur_->font)) Unknown(t[i]);
        } else if (kw == "parameter") {
            ParameterLine(t);
        } else if (kw == "formula") {
            if (t.size() < 2 || t.size() > 3) throw std::invalid_argument("formula NAME \"text\"");
            std::string name = t[1].value;
            // {@Total}, @Total and Total all declare the formula Total; the name is stored without
            // braces and '@'.
            if (name.size() > 2 && name.front() == '{' && name.back() == '}')
                name = name.substr(1, name.size() - 2);
            if (!name.empty() && name[0] == '@') name = name.substr(1);
            if (name.empty()) throw std::invalid_argument("a formula without a name");
            for (auto& f : cur_->formulas)
                if (Same(f.name, name))
                    throw std::invalid_argument("the formula {@" + name + "} is declared twice");
            FormulaDef f{name, t.size() == 3 ? t[2].value : std::string(), line_};
            // Parsed here only so that a faulty formula is reported at its own line. The result is
            // dropped and the definition keeps the text.
            try {
                Formula::Parse(f.text);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument("formula {@" + name + "}: " + e.what());
            }
            cur_->formulas.push_back(std::move(f));
        } else if (kw == "table") {
            if (t.size() != 3) throw std::invalid_argument("table NAME database.owner.table");
            for (auto& tb : cur_->tables)
                if (Same(tb.name, t[1].value))
                    throw std::invalid_argument("the table " + t[1].value + " is declared twice");
            cur_->tables.push_back({t[1].value, t[2].value, line_});
        } else if (kw == "query") {
            if (t.size() != 1) throw std::invalid_argument("the query starts on the line after 'query'");
            if (!cur_->query.empty()) throw std::invalid_argument("a second query");
            inQuery_ = true;
            queryStart_ = line_;
            cur_->queryLine = line_ + 1;
        } else if (kw == "group") {
            if (t.size() != 2) throw std::invalid_argument("group COLUMN");
            cur_->groups.push_back(t[1].value);
        } else if (kw == "section") {
            SectionLine(t);
        } else if (kw == "begin") {
            if (t.size() != 3 || !Same(t[1].value, "subreport"))
                throw std::invalid_argument("begin subreport \"Name\"");
            if (cur_ != root()) throw std::invalid_argument("a sub-report cannot hold another sub-report");
            auto sub = std::make_shared<Definition>();
            sub->name = t[2].value;
            // The sub-report starts with the font its report has at this point; later font lines
            // of either one do not affect the other.
            sub->font = cur_->font;
            for (auto& s : cur_->subreports)
                if (Same(s->name, sub->name))
                    throw std::invalid_argument("the sub-report " + sub->name + " is defined twice");
            cur_->subreports.push_back(sub);
            // The parent has to be stored before cur_ moves on, since 'end subreport' returns
            // through it. cur_ may be a raw pointer because the shared pointer just put into the
            // parent's list keeps the sub-report alive.
            parent_ = cur_;
            cur_ = sub.get();
            // Without this reset, an item placed before the sub-report's first section line would
            // land in the section of the parent.
            section_ = nullptr;
            subStart_ = line_;
        } else if (kw == "end") {
            if (t.size() != 2 || !Same(t[1].value, "subreport") || !parent_)
                throw std::invalid_argument("'end' without a matching 'begin subreport'");
            cur_ = parent_;
            parent_ = nullptr;
            // Back in the main report, items need a new section line; the section open before the
            // sub-report is not resumed.
            section_ = nullptr;
        } else if (kw == "text" || kw == "field" || kw == "line" || kw == "box" || kw == "image" ||
                   kw == "subreport" || kw == "barcode") {
            ItemLine(kw, t);
        } else {
            throw std::invalid_argument("unknown keyword '" + t[0].value + "'");
        }
    }

    // parent_ is set only between 'begin subreport' and its 'end', so comparing cur_ with this
    // result tells whether a sub-report is open.
    Definition* root() { return parent_ ? parent_ : cur_; }

    [[noreturn]] void Unknown(const Word& t) {
        throw std::invalid_argument("unknown option '" + (t.key.empty() ? t.value : t.key + "=") + "'");
    }

    // Returns false for a word that is no font option and leaves the font alone, so that the
    // caller can report it. A size is a length: 12 means 12 points.
    bool FontOption(const Word& t, Font& f) {
        if (t.key == "font" || t.key == "family") {
            f.family = t.value;
        } else if (t.key == "size") {
            f.size = ParseLength(t.value);
            if (f.size <= 0) throw std::invalid_argument("a font size must be above zero");
        } else if (t.key.empty() && !t.quoted && Same(t.value, "bold")) {
            f.bold = true;
        } else if (t.key.empty() && !t.quoted && Same(t.value, "italic")) {
            f.italic = true;
        } else if (t.key.empty() && !t.quoted && Same(t.value, "underline")) {
            f.underline = true;
        } else if (t.key.empty() && !t.quoted && Same(t.value, "regular")) {
            // Clears the styles taken over from the default font. Options apply from left to
            // right, so "regular bold" ends bold and "bold regular" ends plain.
            f.bold = f.italic = f.underline = false;
        } else {
            return false;
        }
        return true;
    }

    void PageLine(const std::vector<Word>& t) {
        if (cur_ != root()) throw std::invalid_argument("a sub-report prints on its report's pages");
        bool landscape = false;
        for (std::size_t i = 1; i < t.size(); ++i) {
            const auto& k = t[i];
            if (k.key == "size") {
                cur_->pageWidth = PageDimension(k.value, true);
                cur_->pageHeight = PageDimension(k.value, false);
            } else if (k.key == "margin") {
                // Sets all four sides at once and so overrides what stands before it: "margin=36
                // margin-left=72" gives a left margin of 72, the reverse order gives 36.
                cur_->marginLeft = cur_->marginTop = cur_->marginRight = cur_->marginBottom =
                    ParseLength(k.value);
            } else if (k.key == "margin-left") {
                cur_->marginLeft = ParseLength(k.value);
            } else if (k.key == "margin-top") {
                cur_->marginTop = ParseLength(k.value);
            } else if (k.key == "margin-right") {
                cur_->marginRight = ParseLength(k.value);
            } else if (k.key == "margin-bottom") {
                cur_->marginBottom = ParseLength(k.value);
            } else if (k.key.empty() && Same(k.value, "landscape")) {
                landscape = true;
            } else if (k.key.empty() && Same(k.value, "portrait")) {
                landscape = false;
            } else {
                Unknown(k);
            }
        }
        // Done after all options, so landscape may stand before or after size=. Letter becomes 792
        // by 612, and a page that is already wider than high is not turned back.
        if (landscape && cur_->pageWidth < cur_->pageHeight) std::swap(cur_->pageWidth, cur_->pageHeight);
        // Measured on the final page, after any turn. Margins that add up to exactly the page size
        // are refused too: 306 + 306 on a width of 612 leaves nothing to print on.
        if (cur_->marginLeft + cur_->marginRight >= cur_->pageWidth ||
            cur_->marginTop + cur_->marginBottom >= cur_->pageHeight)
            throw std::invalid_argument("the margins leave no room on the page");
    }

    void ParameterLine(const std::vector<Word>& t) {
        if (t.size() < 3)
            throw std::invalid_argument("parameter NAME text|number|boolean|date [default=VALUE]");
        ParamDef p;
        p.name = t[1].value;
        p.line = line_;
        std::string ty = rt::LCase(t[2].value);
        if (ty == "text")
            p.type = ParamType::Text;
        else if (ty == "number")
            p.type = ParamType::Number;
        else if (ty == "boolean")
            p.type = ParamType::Boolean;
        else if (ty == "date")
            p.type = ParamType::Date;
        else
            throw std::invalid_argument("unknown parameter type '" + t[2].value +
                                        "' (text, number, boolean, date)");
        // Compared within the open definition only, so a sub-report may have a parameter of the
        // same name as its report.
        for (auto& q : cur_->params)
            if (Same(q.name, p.name))
                throw std::invalid_argument("the parameter " + p.name + " is declared twice");
        for (std::size_t i = 3; i < t.size(); ++i) {
            if (t[i].key != "default") Unknown(t[i]);
            const std::string& v = t[i].value;
            // The default is converted to the declared type now, so a text that does not fit a
            // number or a date is reported at this line and not when the report runs.
            switch (p.type) {
            case ParamType::Text:
                p.defaultValue = rt::Value(v);
                break;
            case ParamType::Number:
                if (!rt::IsNumeric(v))
                    throw std::invalid_argument("the default of " + p.name + " is not a number");
                p.defaultValue = rt::Value(rt::CDbl(v));
                break;
            case ParamType::Boolean:
                p.defaultValue = rt::Value(rt::Value(v).ToBool());
                break;
            case ParamType::Date: {
                auto d = rt::DateTime::ParseText(v);
                if (!d) throw std::invalid_argument("the default of " + p.name + " is not a date");
                p.defaultValue = rt::Value(*d);
                break;
            }
            }
        }
        cur_->params.push_back(std::move(p));
    }

    void SectionLine(const std::vector<Word>& t) {
        if (t.size() < 2) throw std::invalid_argument("section KIND [GROUP] height=...");
        SectionDef s;
        s.line = line_;
        static const std::map<std::string, SectionKind> kinds = {
            {"reportheader", SectionKind::ReportHeader}, {"pageheader", SectionKind::PageHeader},
            {"groupheader", SectionKind::GroupHeader},   {"detail", SectionKind::Detail},
            {"groupfooter", SectionKind::GroupFooter},   {"reportfooter", SectionKind::ReportFooter},
            {"pagefooter", SectionKind::PageFooter}};
        auto it = kinds.find(rt::LCase(t[1].value));
        if (it == kinds.end()) throw std::invalid_argument("unknown section '" + t[1].value + "'");
        s.kind = it->second;
        std::size_t i = 2;
        // For group sections the third word is the column and options start after it; for the
        // other kinds options start at the third word.
        if (s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter) {
            if (t.size() < 3 || !t[2].key.empty())
                throw std::invalid_argument("a group section names its group's column");
            s.group = t[2].value;
            i = 3;
        }
        bool haveHeight = false;
        for (; i < t.size(); ++i) {
            const auto& k = t[i];
            if (k.key == "height") {
                s.height = ParseLength(k.value);
                haveHeight = true;
            } else if (k.key == "if") {
                s.condition = Formula::Parse(k.value);
            } else if (k.key.empty() && Same(k.value, "newpage-before")) {
                s.newPageBefore = true;
            } else if (k.key.empty() && Same(k.value, "newpage-after")) {
                s.newPageAfter = true;
            } else {
                Unknown(k);
            }
        }
        // Only the presence of height= is required, so height=0 is accepted.
        if (!haveHeight) throw std::invalid_argument("a section needs height=");
        if (cur_ != root() && (s.kind == SectionKind::PageHeader || s.kind == SectionKind::PageFooter))
            throw std::invalid_argument("a sub-report has no page sections");
        // Kind and group together identify a section: two group headers may stand side by side if
        // they name different columns.
        if (cur_->Section(s.kind, s.group)) throw std::invalid_argument("this section is declared twice");
        cur_->sections.push_back(std::move(s));
        // push_back may move the sections to new memory, so the pointer must be taken afresh after
        // each one is added.
        section_ = &cur_->sections.back();
    }

    // Works in three steps: the keyword sets the kind and reads the leading value, the loop reads
    // the options in any order, and the rules that depend on several options are checked at the
    // end. The item joins the section only when all of this succeeded.
    void ItemLine(const std::string& kw, const std::vector<Word>& t) {
        if (!section_) throw std::invalid_argument("an item must follow a 'section' line");
        ItemDef it;
        it.line = line_;
        it.font = cur_->font;
        std::size_t i = 1;
        // Takes the second word as the item's value and moves i past it, so the option loop starts
        // at the third word. Lines and boxes do not call this and have options from the second
        // word on.
        auto needValue = [&](const char* what) {
            if (t.size() < 2 || !t[1].key.empty()) throw std::invalid_argument(kw + " needs " + what);
            i = 2;
            return t[1].value;
        };
        if (kw == "text") {
            it.source = needValue("its text in quotes");
            it.text = ParseTemplate(it.source);
        } else if (kw == "field") {
            it.source = needValue("a reference (a column, ?parameter, @formula, #special or a total)");
            std::string ref = it.source;
            // The braces are optional here: {Name} and Name give the same reference.
            if (ref.size() > 1 && ref.front() == '{' && ref.back() == '}')
                ref = ref.substr(1, ref.size() - 2);
            Segment s;
            s.isRef = true;
            s.ref = ParseRef(ref);
            // A field is stored as a text with a single reference, so the format and the reference
            // checks below handle both in the same way.
            it.text = {s};
        } else if (kw == "line") {
            it.kind = ItemKind::Line;
        } else if (kw == "box") {
            it.kind = ItemKind::Box;
        } else if (kw == "barcode") {
            it.kind = ItemKind::Barcode;
            it.source = needValue("its data in quotes");
            it.text = ParseTemplate(it.source);
        } else if (kw == "image") {
            it.kind = ItemKind::Image;
            it.source = needValue("its file name in quotes");
        } else {
            it.kind = ItemKind::Subreport;
            it.source = needValue("the sub-report's name");
        }
        std::string format;
        bool haveW = false;
        for (; i < t.size(); ++i) {
            const auto& k = t[i];
            if (k.key == "x")
                it.box.x = ParseLength(k.value);
            else if (k.key == "y")
                it.box.y = ParseLength(k.value);
            else if (k.key == "w")
                it.box.w = ParseLength(k.value), haveW = true;
            else if (k.key == "h")
                it.box.h = ParseLength(k.value);
            else if (k.key == "align") {
                std::string a = rt::LCase(k.value);
                if (a == "left")
                    it.align = Align::Left;
                else if (a == "center")
                    it.align = Align::Center;
                else if (a == "right")
                    it.align = Align::Right;
                else
                    throw std::invalid_argument("align is left, center or right");
            } else if (k.key == "format")
                format = k.value;
            else if (k.key == "width")
                it.lineWidth = ParseLength(k.value);
            else if (k.key == "fill") {
                it.fill = rt::CDbl(k.value);
                if (it.fill < 0 || it.fill > 1)
                    throw std::invalid_argument("fill is a gray level from 0 to 1");
            } else if (k.key == "if")
                it.condition = Formula::Parse(k.value);
            else if (k.key == "from") {
                std::string from = rt::LCase(k.value);
                if (it.kind != ItemKind::Barcode)
                    throw std::invalid_argument("from= belongs to barcode items");
                if (from == "code128font")
                    it.fontText = true;
                else if (from != "data")
                    throw std::invalid_argument("from is data or code128font");
            } else if (k.key == "link") {
                // Splits at the first colon. The left part names a parameter of the sub-report and
                // the right part a reference of this report: link=No:?Number fills No from the
                // parameter Number. Repeated links add up.
                auto colon = k.value.find(':');
                if (colon == std::string::npos) throw std::invalid_argument("link=PARAMETER:REFERENCE");
                it.links.push_back({k.value.substr(0, colon), ParseRef(k.value.substr(colon + 1))});
            } else if (k.key.empty() && Same(k.value, "grow"))
                it.grow = true;
            else if (!FontOption(k, it.font))
                Unknown(k);
        }
        if (!format.empty()) {
            if (it.kind != ItemKind::Text)
                throw std::invalid_argument("format= belongs to text and field items");
            // Applied after the loop to each reference in the text; one that carries its own
            // format inside the text keeps it.
            for (auto& s : it.text)
                if (s.isRef && s.ref.format.empty()) s.ref.format = format;
        }
        if (!it.links.empty() && it.kind != ItemKind::Subreport)
            throw std::invalid_argument("link= belongs to sub-report items");
        // Lines and sub-reports may leave out w=; the other kinds must state it.
        if ((it.kind == ItemKind::Text || it.kind == ItemKind::Box || it.kind == ItemKind::Image ||
             it.kind == ItemKind::Barcode) &&
            !haveW)
            throw std::invalid_argument(kw + " needs w=");
        if (it.kind == ItemKind::Barcode && it.box.h <= 0) throw std::invalid_argument("barcode needs h=");
        // Waits until the options are read, because size= on the item changes the result: a 10
        // point font gives a height of 12.5 points.
        if (it.kind == ItemKind::Text && it.box.h <= 0) it.box.h = it.font.size * 1.25;
        section_->items.push_back(std::move(it));
    }

    // Everything a reference names must exist where it can be known before the data runs.
    void CheckRef(const Definition& d, const Ref& r, int line) {
        // The reference is looked up in `d` alone, so a sub-report cannot name its report's
        // parameters or formulas directly and has to get values through links. Other kinds of
        // reference pass unchecked.
        if (r.kind == Ref::Kind::Parameter) {
            bool found = false;
            for (auto& p : d.params)
                found = found || Same(p.name, r.name);
            if (!found) Fail("no parameter named " + r.name, line);
        } else if (r.kind == Ref::Kind::Formula) {
            bool found = false;
            for (auto& f : d.formulas)
                found = found || Same(f.name, r.name);
            if (!found) Fail("no formula named {@" + r.name + "}", line);
        }
    }

    // Checks one definition without going down into its sub-reports, which Run passes in one by
    // one.
    void Check(const Definition& d, const Definition* parent) {
        for (auto& s : d.sections) {
            if (!s.group.empty()) {
                bool found = false;
                for (auto& g : d.groups)
                    found = found || Same(g, s.group);
                if (!found) Fail("no group on the column " + s.group, s.line);
            }
            for (auto& it : s.items) {
                for (auto& seg : it.text)
                    if (seg.isRef) CheckRef(d, seg.ref, it.line);
                if (it.kind == ItemKind::Subreport) {
                    // Inside a sub-report this is null whatever the name is, so an item that would
                    // nest another sub-report fails here.
                    const Definition* sub = parent ? nullptr : d.Subreport(it.source);
                    if (!sub) Fail("no sub-report named " + it.source, it.line);
                    for (auto& [param, ref] : it.links) {
                        // The two halves of a link belong to different definitions: the reference
                        // must exist in this report, the parameter in the sub-report.
                        CheckRef(d, ref, it.line);
                        bool found = false;
                        for (auto& p : sub->params)
                            found = found || Same(p.name, param);
                        if (!found)
                            Fail("the sub-report " + sub->name + " has no parameter " + param, it.line);
                    }
                }
            }
        }
        // The query's own placeholders: {?parameter} and {table Name}.
        const std::string& q = d.query;
        int line = d.queryLine;
        for (std::size_t i = 0; i < q.size(); ++i) {
            if (q[i] == '\n') ++line;
            if (q[i] != '{') continue;
            // A doubled '{' does not open a placeholder; both characters are stepped over.
            if (i + 1 < q.size() && q[i + 1] == '{') {
                ++i;
                continue;
            }
            auto close = q.find('}', i);
            if (close == std::string::npos) Fail("a '{' without its '}' in the query", line);
            std::string inside = rt::Trim(q.substr(i + 1, close - i - 1));
            if (!inside.empty() && inside[0] == '?') {
                Ref r;
                r.kind = Ref::Kind::Parameter;
                r.name = rt::Trim(inside.substr(1));
                CheckRef(d, r, line);
            } else if (rt::LCase(inside.substr(0, 6)) == "table ") {
                std::string name = rt::Trim(inside.substr(6));
                bool found = false;
                for (auto& t : d.tables)
                    found = found || Same(t.name, name);
                if (!found) Fail("no table named " + name, line);
            } else {
                Fail("the query may hold {?parameter} and {table Name} only, not {" + inside + "}", line);
            }
            i = close;
        }
    }

    // A view, not a copy: the caller's text must stay alive until Run returns.
    std::string_view text_;
    std::string file_;
    // Counted from 1, as Run raises it before it handles a line.
    int line_ = 0;
    // The definition that statements fill: the main report, or the sub-report that is open.
    Definition* cur_ = nullptr;
    Definition* parent_ = nullptr;
    // The section that takes the next item; null until a section line is read and again at each
    // sub-report's begin and end.
    SectionDef* section_ = nullptr;
    bool inQuery_ = false;
    int queryStart_ = 0;
    int subStart_ = 0;
};

} // namespace

// Gives points, 72 to the inch; a number without a unit is taken as points. 1in gives 72 and
// 25.4mm gives 72 as well.
double ParseLength(std::string_view text) {
    std::string s = rt::LCase(rt::Trim(text));
    double factor = 1;
    auto strip = [&](const char* unit, double f) {
        std::string u(unit);
        // The text must be longer than the unit, so "mm" alone is not stripped and then fails as
        // no number.
        if (s.size() > u.size() && s.compare(s.size() - u.size(), u.size(), u) == 0) {
            s.resize(s.size() - u.size());
            factor = f;
            return true;
        }
        return false;
    };
    // The || stops at the first unit that matches, so at most one is removed.
    strip("in", 72) || strip("mm", 72 / 25.4) || strip("cm", 72 / 2.54) || strip("pt", 1);
    if (s.empty() || !rt::IsNumeric(s))
        throw std::invalid_argument("'" + std::string(text) + "' is not a length");
    return rt::CDbl(s) * factor;
}

const SectionDef* Definition::Section(SectionKind k, std::string_view group) const {
    // An empty group matches only sections without a group, so asking for a group header without
    // naming its column finds none. The pointer holds only until the list of sections changes.
    for (auto& s : sections)
        if (s.kind == k && (group.empty() ? s.group.empty() : Same(s.group, group))) return &s;
    return nullptr;
}

// Searches the direct sub-reports only. The result stays owned by this definition and is null when
// no name matches.
const Definition* Definition::Subreport(std::string_view n) const {
    for (auto& s : subreports)
        if (Same(s->name, n)) return s.get();
    return nullptr;
}

// `fileName` is not opened; it becomes the name of the main report and the start of each error
// message.
std::shared_ptr<Definition> ParseDefinition(std::string_view text, const std::string& fileName) {
    return DefinitionParser(text, fileName).Run();
}

std::shared_ptr<Definition> LoadDefinition(const std::string& path) {
    // Binary mode leaves line ends as they are in the file; Run removes the '\r' itself.
    std::ifstream in(path, std::ios::binary);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name.
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (!in) throw Error("The report file " + path + " cannot be opened.");
    std::stringstream ss;
    ss << in.rdbuf();
    auto d = ParseDefinition(ss.str(), name);
    auto slash = path.find_last_of("/\\");
    // "reports/bill.txt" gives the folder "reports"; a bare file name gives the current folder.
    d->folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    // The parser knows no path, so the sub-reports get their folder here too, the same as their
    // report's.
    for (auto& s : d->subreports)
        s->folder = d->folder;
    return d;
}

} // namespace report
