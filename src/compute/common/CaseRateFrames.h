#pragma once
// The case rates of a window as its case-rate frames hold them, for the shared parts that read them. A
// generation says how many case rates it offers (kGeneration.CaseRateFrames: 2, 1 or 0); the frame of case
// rate i has its controls by the system's names (txtIcdCode1 or txtIcdCode2, and element i of cmbPackageID,
// txtTotalPackageAmount, txtPF; FirstProcMultiplier or SecondProcMultiplier). A case rate the generation
// has no frame for reads as none is chosen there (as an empty frame of the all-case-rate windows): no code,
// package ID "1", amounts "0", counted once. So a generation with one package list, or none, needs no
// second frame to stand in for what it lacks.
#include <string>

#include "platform/ui/Ui.h"

namespace compute::common {

// The generation has a frame for case rate i.
template <class W> constexpr bool HasCaseRateFrame(int i) {
    return i >= 0 && i < W::kGeneration.CaseRateFrames;
}

// The code box of case rate i, of a case rate the generation offers.
template <class W> auto& CaseRateCodeBox(W& w, int i) {
    static_assert(W::kGeneration.CaseRateFrames >= 1, "a generation without case rates has no code box");
    if constexpr (W::kGeneration.CaseRateFrames >= 2)
        if (i == 1) return w.txtIcdCode2;
    return w.txtIcdCode1;
}

template <class W> std::string CaseRateCodeText(const W& w, int i) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1)
        if (HasCaseRateFrame<W>(i)) return CaseRateCodeBox(w, i).Text();
    return {};
}

template <class W> std::string PackageIdText(const W& w, int i) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1)
        if (HasCaseRateFrame<W>(i)) return w.cmbPackageID(i).Text();
    return "1";
}

template <class W> std::string PackageAmountText(const W& w, int i) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1)
        if (HasCaseRateFrame<W>(i)) return w.txtTotalPackageAmount(i).Text();
    return "0";
}

template <class W> std::string CaseRateFeeText(const W& w, int i) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1)
        if (HasCaseRateFrame<W>(i)) return w.txtPF(i).Text();
    return "0";
}

// The professional fee of the chosen case rates together, as lblPF shows it.
template <class W> std::string CaseRatesFeeCaption(const W& w) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1) return w.lblPF.Caption();
    return "0";
}

template <class W> int MultiplierOf(const W& w, int i) {
    if constexpr (W::kGeneration.CaseRateFrames >= 1)
        if (i == 0) return w.FirstProcMultiplier;
    if constexpr (W::kGeneration.CaseRateFrames >= 2)
        if (i == 1) return w.SecondProcMultiplier;
    return 1;
}

} // namespace compute::common
