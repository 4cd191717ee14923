#include "print/ClaimDoctorPages.h"

#include <algorithm>
#include <cctype>

#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "print/HandOver.h"

namespace print {

namespace {

// Each layout has four lines of each role, on pages it fixes; the report maps these positions to the
// first to fourth doctor of the role (2018 form: surgeons two a page).
constexpr int kLinesPerRole = 4;

// Positions of the all-case-rate Sections III and IV, pages 1 to 4.
const DoctorPagePositions kAllCaseRate[kLinesPerRole] = {
    {"1", "2", "3", ""}, {"4", "5", "6", ""}, {"9", "10", "11", ""}, {"13", "14", "15", ""}};
// Positions of the signature form's Parts IV and V, pages 1 to 4 (surgeons fill two pages only).
const DoctorPagePositions kSignatureForm[kLinesPerRole] = {
    {"1", "2", "3", "5"}, {"4", "10", "6", "14"}, {"9", "0", "11", "0"}, {"13", "0", "15", "0"}};

const char* RoleName(char role) {
    switch (role) {
    case 'P': return "PHYSICIAN";
    case 'S': return "SURGEON";
    default: return "ANESTHESIOLOGIST";
    }
}

// "S3" is the third surgeon; "S" (or "S1") the first. 0 for a type that is no numbered line.
int LineOf(const std::string& rest) {
    if (rest.empty()) return 1;
    if (!std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
    const int n = std::stoi(rest.substr(0, 6));
    return n < 1 ? 1 : n;
}

} // namespace

DoctorPages PagesOfDoctors(const std::vector<ClaimDoctorRow>& doctors, DoctorPageLayout layout) {
    DoctorPages result;
    int pages = 1;
    for (const auto& d : doctors) {
        const std::string type = rt::UCase(rt::Trim(d.DocType));
        if (type.empty() || (type[0] != 'P' && type[0] != 'S' && type[0] != 'A')) continue;
        const int line = LineOf(type.substr(1));
        if (line == 0) continue;
        const bool twoAPage = layout == DoctorPageLayout::SignatureForm && type[0] == 'S';
        if (line > kLinesPerRole) {
            result.NotFitted.push_back(rt::Trim(d.DoctorName) + " (" + RoleName(type[0]) + " " +
                                       std::to_string(line) + ")");
            continue;
        }
        pages = std::max(pages, twoAPage ? (line + 1) / 2 : line);
    }
    const auto& table = layout == DoctorPageLayout::AllCaseRate ? kAllCaseRate : kSignatureForm;
    result.Pages.assign(table, table + pages);
    return result;
}

std::vector<ClaimDoctorRow> DoctorRowsOf(const std::string& idNum) {
    auto rs = app::Connection().Open(
        "Select DocType, isnull(DoctorName, DocCode) as DoctorName from Medicare..tbMedDoctors where IDNum = " +
        db::Quote(idNum) + " order by DocType");
    std::vector<ClaimDoctorRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Fields("DocType").IsNull() ? "" : rs.Fields("DocType").Text(),
                        rs.Fields("DoctorName").IsNull() ? "" : rs.Fields("DoctorName").Text()});
    return rows;
}

std::string NotFittedMessage(const DoctorPages& pages) {
    if (pages.NotFitted.empty()) return "";
    std::string names;
    for (const auto& n : pages.NotFitted)
        names += "\n" + n;
    return "The form has room for only four doctors of each role; these doctors were not printed:" + names;
}

void ShowDoctorPages(const std::string& idNum, DoctorPageLayout layout, const std::function<void(frmView&)>& give) {
    const DoctorPages pages = PagesOfDoctors(DoctorRowsOf(idNum), layout);
    if (const std::string note = NotFittedMessage(pages); !note.empty()) ui::MsgBox(note, ui::vbExclamation);
    for (const auto& page : pages.Pages) {
        auto& view = HandOver();
        give(view);
        view.DocCount = page.DocCount;
        view.SurCount = page.SurCount;
        view.Anecount = page.Anecount;
        view.Sur2Count = page.Sur2Count;
        view.Show(ui::vbModal);
    }
}

} // namespace print
