#pragma once
#include <stdexcept>
#include <string>

namespace report {

// A report that cannot be opened, filled, rendered or exported. what() is a sentence for the person; a
// definition fault names the file and line ("Charges.rpt line 12: ...").
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace report
