#pragma once
// The one way a window prints a claim's Claim Form 2, whatever window asks: the admission number, the
// print type (1..12) and whether the doctors' parts are left empty. It is PrintClaimForm2 (ClaimForm2.h)
// unless a test put a recorder in its place; the windows' own ClaimForm2Printer members name this one
// function, so a recorder put in through any of them sees every window's prints.
#include <cstdint>
#include <functional>
#include <string>

namespace print {

using ClaimForm2PrintFunction =
    std::function<void(const std::string& IDNum, int16_t printType, bool hideDoctor)>;
ClaimForm2PrintFunction& ClaimForm2Printer();

} // namespace print
