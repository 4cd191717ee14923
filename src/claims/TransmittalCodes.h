#pragma once
// The codes that decide which claims make one transmittal: the member sub-type letter, the batch letter
// and the view code, each derived from the choices of the transmittal windows. They are stored on the
// claim header (TransMemberType, BatchType, TransBatch) and compared by the transmittal look-ups, so
// every window derives them here.
#include <string>
#include <string_view>

namespace claims {

// The member sub-type letter of the four member types that have one ("EMPLOYED GOVERNMENT",
// "EMPLOYED PRIVATE", "SSS", "GSIS"; the text as the member-type list shows it): option 0 "Employed" E,
// 1 "Pensioner" P, 2 the third category I for GSIS (trimmed) and EMPLOYED GOVERNMENT, else S. Any other
// member type, or no option, gives "".
std::string MemberSubTypeLetter(std::string_view memberTypeText, int option);

// The transmittal category a claim's entry stores (TransMemberType) for the option chosen in its "... -
// Transmittal Category" frame, which the entry windows show for every member type: "Employed" E and
// "Pensioner" P whatever the member type, the third option as the transmittal windows letter it (S or I for
// the four member types above, nothing for any other); no option, "". The transmittal windows' letter of
// the four member types is the one stored; for any other they give none and so take every category.
std::string StoredTransmittalCategory(std::string_view memberTypeText, int option);

// The batch letter: "Direct Filing" gives D; otherwise the batch option by its position, 0 "Hemo" H,
// 1 "Radio Therapy" C, 2 "Chemo" R, 3 "Other" O, 4 "TP" T; no option (-1) O.
std::string BatchLetter(bool directFiling, int batchOption);

// The view code of the "View List" option: 0 "All" 1, 1 "I.P." 2, 2 "O.P." 3, 3 "Case Rate" 4; the
// "Fee For Service" view (4) and no option give 1.
int ViewCode(int viewOption);

// Whether a claim is on a transmittal, as a condition over the claim header's columns (`alias`: the
// header's alias with its dot, or empty): on its ordinary transmittal while it carries that tag, on a
// refiled one while it carries the refiled tag and the refiled day. The refiled mark alone, with no
// refiled day, puts a claim on none.
std::string OnTransmittalCondition(std::string_view alias = "");

// Whether a claim returned to the hospital waits to be filed again, as a condition over the claim header's
// columns (`alias` as above): it carries the return mark and was not refiled since its return. A return
// recorded marks the claim waiting (RTHWaiting 1) and a refiled transmittal that takes it clears the mark, so
// that a claim returned a second time waits again whatever days were typed; a claim returned before the mark
// was kept (null) waits while it has no refiled day or a return dated after it.
std::string ReturnedNotRefiledCondition(std::string_view alias = "");

// Whether a claim is ready for a refiled transmittal, as a condition over the claim header's columns
// (`alias` as above): on a transmittal, and either denied and not refiled yet, or returned to the hospital
// and not refiled since (ReturnedNotRefiledCondition). The refiled pickers, the typing of a claim with
// "Refiled" ticked and the refiled generation all take this one rule.
std::string ReadyForRefilingCondition(std::string_view alias = "");

// Whether a claim is on a TB-DOTS transmittal, as a condition over the claim header's columns (`alias` as
// above): a TB-DOTS claim that carries the ordinary transmittal tag and no transmittal number, as the TB-DOTS
// window records it (it takes no number). The ordinary lists of a day's transmittals and of a batch leave such
// a claim alone, so that it is neither listed nor numbered onto an ordinary letter.
std::string OnTBDotsTransmittalCondition(std::string_view alias = "");

// Whether a package code makes a fee-for-service claim: "1", blanks around it aside (the look-ups read a
// missing package as "1"); any other code, the blank one included, is a case-rate claim.
bool IsFeeForServicePackage(std::string_view packageId);

// The same rule as a condition of a statement over a package column (`column`, with its alias; null reads
// as "1"): the fee-for-service claims when feeForService, else the case-rate claims. Every list, counter
// and file of transmittals sorts its claims by it, so a claim listed in one series is numbered and written
// in that series.
std::string FeeForServicePackageCondition(std::string_view column, bool feeForService);

} // namespace claims
