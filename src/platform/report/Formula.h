#pragma once
// The small formula language of formula fields and of the conditions that hide sections and items:
// statements separated by ";", each an expression or an assignment (optionally declared, as in
// "BooleanVar ShowTrackingNumber := true"); the value of the last statement is the formula's value.
// Expressions: numbers, "text" or 'text', true/false, references in braces ({Amount}, {?@IDNUM}, {#page}),
// variable names, parentheses, + - * / & (text join), = <> < > <= >=, and / or / not,
// if ... then ... else ....
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/report/Template.h"
#include "platform/runtime/Value.h"

namespace report {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using Variables = std::map<std::string, rt::Value, NoCaseLess>;

// A value as a condition: booleans as they are, numbers non-zero, texts non-empty and not "False"/"0",
// dates true, null false.
bool Truthy(const rt::Value& v);

class Formula {
public:
    using Resolver = std::function<rt::Value(const Ref&)>;

    Formula() = default;
    // Throws std::invalid_argument with a sentence naming the fault.
    static Formula Parse(std::string_view text);
    bool Empty() const { return !program_; }
    // Runs the statements; a variable assignment is kept in vars. An empty formula gives null.
    rt::Value Evaluate(const Resolver& resolve, Variables& vars) const;

    struct Node;
    struct Program;

private:
    std::shared_ptr<const Program> program_;
};

} // namespace report
