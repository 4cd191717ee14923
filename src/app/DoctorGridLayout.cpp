/*
 * Turns grid rows, doctor types and order numbers into one another by arithmetic on the role
 * string and the number of ranks, with no table of rows kept. A type given as text goes through
 * ReadType and then the role and rank checks. A text, row or number outside the layout comes back
 * as 0 or empty, not as an error. Rows follow the layout's own roles, while order numbers follow a
 * fixed list of three.
 */
#include "app/DoctorGridLayout.h"

#include <cctype>
#include <cstring>

namespace app {

namespace {

// A type's role letter and rank: "S2" is ('S', 2), "P" is ('P', 1). False for a text that is no doctor
// type.
bool ReadType(const std::string& type, char& role, int& rank) {
    std::size_t b = type.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    std::size_t e = type.find_last_not_of(' ');
    const std::string t = type.substr(b, e - b + 1);
    role = t[0];
    if (t.size() == 1) {
        rank = 1;
        return true;
    }
    // At most two digits can follow the letter, so the rank cannot pass 99 or overflow.
    if (t.size() > 3) return false;
    rank = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        rank = rank * 10 + (t[i] - '0');
    }
    // "P1" is not a type the tables use: "P" is the first.
    return rank >= 2;
}

} // namespace

int DoctorGridLayout::RowsPerRank() const {
    return static_cast<int>(std::strlen(roles_));
}

bool DoctorGridLayout::HasRole(char role) const {
    // strchr would also find the string's closing zero, so role 0 is refused first. RowOf relies
    // on this check before it subtracts the pointers.
    return role != 0 && std::strchr(roles_, role) != nullptr;
}

int DoctorGridLayout::RowOf(char role, int rank) const {
    if (!HasRole(role) || rank < 1 || rank > ranks_) return 0;
    const int index = static_cast<int>(std::strchr(roles_, role) - roles_);
    // With "PSCA", C of rank 2 has index 2, so its row is 1 * 4 + 2 + 1 = 7.
    return (rank - 1) * RowsPerRank() + index + 1;
}

char DoctorGridLayout::RoleOfRow(int row) const {
    if (row < 1 || row > LastRow()) return 0;
    return roles_[(row - 1) % RowsPerRank()];
}

int DoctorGridLayout::RankOfRow(int row) const {
    if (row < 1 || row > LastRow()) return 0;
    return (row - 1) / RowsPerRank() + 1;
}

std::string DoctorGridLayout::TypeOfRow(int row) const {
    const char role = RoleOfRow(row);
    if (role == 0) return {};
    const int rank = RankOfRow(row);
    return std::string(1, role) + (rank > 1 ? std::to_string(rank) : std::string());
}

int DoctorGridLayout::RowOfType(const std::string& type) const {
    char role = 0;
    int rank = 0;
    if (!ReadType(type, role, rank)) return 0;
    return RowOf(role, rank);
}

std::vector<int> DoctorGridLayout::RowsOfRole(char role) const {
    std::vector<int> rows;
    for (int k = 1; k <= ranks_; ++k)
        if (const int r = RowOf(role, k)) rows.push_back(r);
    return rows;
}

std::vector<int> DoctorGridLayout::RowsByRole() const {
    std::vector<int> rows;
    for (const char* r = roles_; *r; ++r)
        for (int row : RowsOfRole(*r))
            rows.push_back(row);
    return rows;
}

namespace {
const char kOrderRoles[] = {'P', 'S', 'A'};
} // namespace

std::string DoctorGridLayout::TypeOfOrder(const std::string& order) const {
    if (order.empty() || order.size() > 3) return {};
    for (char c : order)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    // The checks above leave one to three digits, so stoi cannot throw.
    const int n = std::stoi(order);
    // "01" is no order number: only the text the window shows counts.
    if (n < 1 || n > LastOrder() || std::to_string(n) != order) return {};
    const char role = kOrderRoles[(n - 1) % 3];
    const int rank = (n - 1) / 3 + 1;
    return std::string(1, role) + (rank > 1 ? std::to_string(rank) : std::string());
}

std::string DoctorGridLayout::OrderOfType(const std::string& type) const {
    char role = 0;
    int rank = 0;
    if (!ReadType(type, role, rank) || rank > ranks_) return {};
    // S2 is found at i = 1 and gives (2 - 1) * 3 + 1 + 1 = 5, which TypeOfOrder turns back into
    // S2.
    for (int i = 0; i < 3; ++i)
        if (kOrderRoles[i] == role && HasRole(role)) return std::to_string((rank - 1) * 3 + i + 1);
    return {};
}

} // namespace app
