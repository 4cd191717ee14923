#pragma once
// Reading and writing the claim tables' values: the claim object's own helpers.
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

namespace suite::rows {

// Null and blank read as "", 0, False and no date.
std::string Text(const rt::Value& v);
rt::Money Money(const rt::Value& v);
double Double(const rt::Value& v);
bool Flag(const rt::Value& v);
std::optional<rt::DateTime> Date(const rt::Value& v);

// Whether a claim header with this admission date was saved as a claim. Every claim carries the date of its
// admission (or visit); the header the computation keeps for the member type it chose, before anyone
// entered the claim, holds none, and one saved from such a header in the entry windows took its blanks for
// 01/01/1900. Neither is a claim: the entry windows start it afresh from the admission.
bool EntrySaved(const rt::Value& admissionDate);
// An admission date a claim can be saved with (and so read back as saved): a real date.
bool AdmissionDateStorable(rt::DateTime d);

// The admission number as the claim tables key it.
std::string Key(const std::string& idNum);

// The doctor-type code of a claim's doctor: "P", "S" or "A" for the first of the kind, with the item
// number after it from the second on ("P2", "S4"). Other kinds (the cardiologists' "C") are not the
// claim object's: nullopt.
std::optional<std::pair<char, int>> DoctorSlot(const std::string& docType);
std::string DocType(char kind, int item);

// Statement literals: a quoted text, a plain number, 1/0, a quoted ISO date or Null.
std::string Lit(const std::string& text);
std::string Lit(rt::Money m);
std::string Bit(bool b);
std::string DateLit(std::optional<rt::DateTime> d);

} // namespace suite::rows
