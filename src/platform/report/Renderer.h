#pragma once
// Lays a report out on pages: runs its query, walks the rows through the group, detail and total
// sections, places the printed sections on pages between the page header and footer, and fills in the
// page count at the end.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

namespace report {

class Renderer {
public:
    // overrides: parameter values a sub-report's links give for one printing (upper-case names).
    using Overrides = std::map<std::string, rt::Value>;

    explicit Renderer(Report& r, Overrides overrides = {});
    Document Run();

    // The query with its parameters spliced (db::Quote for texts, plain numbers, 'MM/dd/yyyy' dates,
    // NULL for a parameter without a value) and its tables at their current locations.
    static std::string SpliceQuery(Report& r, const Overrides& overrides);

    struct Band {
        SectionKind kind = SectionKind::Detail;
        double height = 0;
        std::vector<PageItem> items; // relative to the band's top left corner
        ExportRow row;
        bool newPageBefore = false, newPageAfter = false;
    };

private:
    // the sub-report's sections as bands, for one printing inside its report
    std::vector<Band> RunEmbedded();

    void LoadData();
    rt::Value ParamValue(const std::string& name);
    rt::Value Resolve(const Ref& r);
    rt::Value Aggregate(const Ref& r);
    std::string Text(const Template& t, rt::Value* single);
    bool Visible(const Formula& f);
    std::vector<Band> MakeBands(const SectionDef& s);
    void EmitSection(const SectionDef* s, std::vector<Band>& out);
    template <class F> void Walk(F&& emit);

    // paging (main report only)
    void Place(const Band& b);
    void PutItems(const Band& b, double top, int page);
    void StartPage();
    void FinishPage();

    Report& rep_;
    const Definition& def_;
    Overrides overrides_;
    db::Recordset data_;
    Variables vars_;
    std::size_t row_ = 0;
    const SectionDef* section_ = nullptr;
    int level_ = -1;   // group level of the section being printed
    int itemLine_ = 0; // for error messages
    int formulaDepth_ = 0;
    std::vector<std::vector<std::size_t>> groupStart_, groupEnd_;
    long groupNumber_ = 0;

    Document doc_;
    double y_ = 0;
    bool pageHasBody_ = false;
    bool pageHasRows_ = false; // a band other than the report header: a new page before one is due
    bool breakPending_ = false;
    std::size_t rowsDone_ = 0, pageFirstRow_ = 0;
    bool pageHeaderExported_ = false, pageFooterExported_ = false;
    bool inPageSection_ = false;
};

} // namespace report
