#pragma once
// The insurer's eClaims document of one transmittal, built from the two reporting procedures (the claims of
// the transmittal, and each claim's lists) without any window. Every value is held to the insurer's rules
// (EClaimsCheck.h) as it is put in: the whole document is built and checked before anything is written, and
// the problems of every claim come back together, so the clerk mends them all before the file is written.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/XmlDocument.h"
#include "transmittal/EClaimsCheck.h"

namespace db {
class Connection;
}

namespace transmittal {

// The document cannot be made at all (no claims, no settings); the message says why.
class EClaimsRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which transmittal: its number, its day (MM/dd/yyyy) and its series ("T" a transmittal, "R" a refiled one;
// followed by "F" or "C" where fee-for-service and case-rate transmittals are numbered apart).
struct EClaimsTransmittal {
    std::string number;
    std::string day;
    std::string series = "T";
};

struct EClaimsDocument {
    std::unique_ptr<report::XmlDocument> xml;
    std::string transmittalNo; // pHospitalTransmittalNo, as the document carries it
    int claims = 0;
    std::vector<std::string> claimIds; // the admission number (PxID) of each claim written, in order
    std::vector<EClaimsProblem> problems; // every problem of every claim; the file is written only without
    bool Clean() const { return problems.empty(); }
};

// The claims a window lists for the transmittal (admission number, patient) that the document does not carry,
// and those it carries that the window does not list, each as a problem of its claim: a file must carry
// exactly the claims the clerk was shown.
std::vector<EClaimsProblem> EClaimsListMismatch(const EClaimsDocument& doc,
                                                const std::vector<std::pair<std::string, std::string>>& listed);

// Called after each claim is built: (claims done, claims in all).
using EClaimsProgress = std::function<void(int, int)>;

// Builds and checks the document of the transmittal. documentURL: the address of the hosted statement of
// account. Throws EClaimsRefused (and db::Error when a procedure fails).
EClaimsDocument BuildClaimsXML(db::Connection& c, const EClaimsTransmittal& transmittal,
                               const std::string& documentURL, const EClaimsProgress& progress = {});

// The name suffix the file carries for a person: JR, SR, III or II found as a whole word (after a blank,
// before the end, a blank or a period) in the first name, else in the last name; "" when none.
std::string EClaimsNameSuffix(const std::string& firstName, const std::string& lastName);

// A person's names as the file carries them: the suffix found (as EClaimsNameSuffix finds it) is cut from
// the name it was found in.
struct EClaimsNames {
    std::string first, last, suffix;
};
EClaimsNames EClaimsSplitNames(const std::string& firstName, const std::string& lastName);
// The names as the file writes them: split (EClaimsSplitNames), then each in the insurer's letters
// (claims::EClaimsName).
EClaimsNames EClaimsFileNames(const std::string& firstName, const std::string& lastName);

// The difference of three amounts as the file writes it (two decimals, exact); "" when one is missing or
// not an amount.
std::string EClaimsTotalAmount(const std::string& actual, const std::string& discount, const std::string& benefit);

} // namespace transmittal
