#pragma once
// The references a definition's texts and formulas make, written between braces: {Amount} a column of the
// data (or a formula variable), {?@STRIDNUM} a parameter, {@Options} a formula field, {#page} a special
// value, {sum(Amount)} a total; "|pattern" after the name formats the value ({Amount|###,###,##0.00}).
// A total over a list with several rows per record takes each record once: {sum(HospitalClaim per IDNum)}
// adds the first row's claim of each admission, {count(distinct IDNum)} counts the admissions.
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct Ref {
    enum class Kind { Column, Parameter, Formula, Special, Aggregate };
    Kind kind = Kind::Column;
    std::string name;   // column, parameter ("@STRIDNUM"), formula ("Options"), special ("page")
    std::string fn;     // aggregate: sum, count, avg, min, max
    std::string per;    // aggregate: the column whose each value counts once ({sum(Claim per IDNum)}), or ""
    std::string format; // rt::Format pattern, may be empty
};

struct Segment {
    bool isRef = false;
    std::string literal;
    Ref ref;
};

using Template = std::vector<Segment>;

// Reads the inside of one pair of braces. Throws std::invalid_argument with a sentence naming the fault.
Ref ParseRef(std::string_view inside);
// Splits a text into literal pieces and references; "{{" and "}}" are literal braces.
Template ParseTemplate(std::string_view text);
// A template that is exactly one reference (its value may be exported as a number or date).
const Ref* SingleRef(const Template& t);

// The special values {#name} knows.
bool IsSpecial(std::string_view name);

} // namespace report
