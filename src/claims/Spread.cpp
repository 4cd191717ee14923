#include "claims/Spread.h"

#include <cstddef>
#include <stdexcept>

namespace claims {

namespace {

// Products of two amounts in ten-thousandths need more than 64 bits.
__extension__ typedef __int128 Wide;

constexpr std::int64_t kCentavo = 100; // in ten-thousandths

} // namespace

void SettleCentavos(std::vector<rt::Money>& parts, const std::vector<rt::Money>& weights, rt::Money target) {
    if (parts.size() != weights.size()) throw std::invalid_argument("SettleCentavos: one weight per part");
    Wide weightSum = 0;
    Wide partSum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        weightSum += weights[i].Units();
        partSum += parts[i].Units();
    }
    if (weightSum <= 0) return;

    // How far part i lies below its exact share, scaled by the weights' sum so that it stays exact.
    auto below = [&](std::size_t i) {
        return Wide(target.Units()) * weights[i].Units() - Wide(parts[i].Units()) * weightSum;
    };
    Wide missing = Wide(target.Units()) - partSum;
    while (missing >= kCentavo || missing <= -kCentavo) {
        const bool add = missing > 0;
        std::size_t pick = 0;
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (add ? below(i) > below(pick) : below(i) < below(pick)) pick = i;
        parts[pick] += rt::Money::FromUnits(add ? kCentavo : -kCentavo);
        missing += add ? -kCentavo : kCentavo;
    }
}

std::vector<rt::Money> SpreadOverBills(rt::Money amount, const std::vector<rt::Money>& bills) {
    std::vector<rt::Money> parts(bills.size());
    rt::Money sum;
    for (rt::Money b : bills)
        sum += b;
    if (sum == rt::Money()) return parts;
    const rt::Money base = amount <= sum ? amount : sum;

    using Halves = rt::Money::Halves;
    std::int64_t scale = 100; // 10^digits
    int digits = 2;
    for (;;) {
        rt::Money total;
        for (std::size_t i = 0; i < bills.size(); ++i) {
            for (;;) {
                const std::int64_t ratio = rt::Money::Ratio(bills[i], sum, digits, Halves::ToEven);
                parts[i] = base.MulDiv(ratio, scale, 2, Halves::AwayFromZero);
                if (parts[i] <= bills[i] || digits >= kMaxSpreadDigits) break;
                ++digits; // the part over-shot its bill: this part again with a finer ratio
                scale *= 10;
            }
            total += parts[i];
        }
        if (total == base || digits >= kMaxSpreadDigits) break;
        ++digits;
        scale *= 10;
    }
    SettleCentavos(parts, bills, base);
    return parts;
}

} // namespace claims
