#pragma once
// The pages of a claim's doctors on the claim-form parts that show one set of doctors per page: Sections
// III and IV of the all-case-rate layout (one physician, surgeon and anesthesiologist a page) and Parts
// IV and V of the claim signature form (one physician and anesthesiologist and two surgeons a page). The
// pages come from the claim's own doctor rows, and no page repeats the positions of an earlier one: a
// doctor the layout has no position for is named instead of being printed twice over another.
#include <functional>
#include <string>
#include <vector>

namespace print {

// One doctor row of a claim: its stored type ("P", "S2", "A3", ...) and name.
struct ClaimDoctorRow {
    std::string DocType;
    std::string DoctorName;
};

// The positions the report takes for one page, as decimal text ("0": nobody on that line).
struct DoctorPagePositions {
    std::string DocCount, SurCount, Anecount, Sur2Count;
};

struct DoctorPages {
    std::vector<DoctorPagePositions> Pages; // at least one
    std::vector<std::string> NotFitted;     // "NAME (SURGEON 5)", in the claim's order
};

enum class DoctorPageLayout { AllCaseRate, SignatureForm };

// The pages for these rows (the rule; no database).
DoctorPages PagesOfDoctors(const std::vector<ClaimDoctorRow>& doctors, DoctorPageLayout layout);
// The doctor rows of an admission (Medicare..tbMedDoctors).
std::vector<ClaimDoctorRow> DoctorRowsOf(const std::string& idNum);
// What the clerk is told when doctors did not fit; "" when all did.
std::string NotFittedMessage(const DoctorPages& pages);

class frmView;
// The admission's pages shown one after another in the main viewer, after the clerk is told of doctors
// that did not fit. Each page is a new hand-over carrying that page's positions; give adds the values the
// report reads besides them (the report number, the claim, its totals).
void ShowDoctorPages(const std::string& idNum, DoctorPageLayout layout, const std::function<void(frmView&)>& give);

} // namespace print
