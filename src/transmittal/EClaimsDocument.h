#pragma once
// The insurer's eClaims document of one transmittal, built from the two reporting procedures (the claims of
// the transmittal, and each claim's lists) without any window: the whole document is built and checked
// before anything is written, so a refused claim never leaves a partial file.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/report/XmlDocument.h"

namespace db {
class Connection;
}

namespace transmittal {

// The document cannot be written; the message names the claim and the value at fault.
class EClaimsRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EClaimsDocument {
    std::unique_ptr<report::XmlDocument> xml;
    std::string xmlNum; // the number the document carries
    int claims = 0;
};

// Called after each claim is built: (claims done, claims in all).
using EClaimsProgress = std::function<void(int, int)>;

// Builds the document of the transmittal. expectedXMLNum: the number the file is named with; the document
// must carry the same. documentURL: the address of the hosted statement of account. Throws
// EClaimsRefused (and db::Error when a procedure fails).
EClaimsDocument BuildClaimsXML(db::Connection& c, const std::string& transmittalNum,
                               const std::string& expectedXMLNum, const std::string& documentURL,
                               const EClaimsProgress& progress = {});

// The name suffix the file carries for a person: JR, SR, III or II found as a whole word (after a blank,
// before the end, a blank or a period) in the first name, else in the last name; "" when none.
std::string EClaimsNameSuffix(const std::string& firstName, const std::string& lastName);

// The difference of three amounts as the file writes it (plain decimal, exact); refused when one is
// missing or not an amount.
std::string EClaimsTotalAmount(const std::string& actual, const std::string& discount, const std::string& benefit);

} // namespace transmittal
