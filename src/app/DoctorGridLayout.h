#pragma once
// Which doctor each row of a doctors grid holds. The entry windows lay their doctors out in ranks: rank k
// holds the k-th doctor of each role, the roles in a fixed order within the rank. Two layouts exist: four
// roles in four ranks (physician, surgeon, cardiologist, anesthesiologist; rows 1 to 16) and three roles in
// five ranks (physician, surgeon, anesthesiologist; rows 1 to 15). Everything that maps a grid row to a
// doctor type or back (the order window, the row moves after it, the date check before a save, the
// savers and loaders) reads the caller's layout rather than assuming one.
#include <string>
#include <vector>

namespace app {

class DoctorGridLayout {
public:
    // roles: the role letters of one rank in row order ("PSCA"); ranks: how many ranks the grid has.
    constexpr DoctorGridLayout(const char* roles, int ranks) : roles_(roles), ranks_(ranks) {}

    int Ranks() const { return ranks_; }
    int RowsPerRank() const;
    // The last doctor row (the rows are 1 to LastRow; row 0 is the header).
    int LastRow() const { return Ranks() * RowsPerRank(); }
    bool HasRole(char role) const;
    // The row of the rank-th doctor of a role (upper-case letter P, S, C, A); 0 when the layout has none.
    int RowOf(char role, int rank) const;
    // The doctor type of a row: the role letter, with the rank after the first ("P", "S2", "A5"); empty
    // for a row outside the layout.
    std::string TypeOfRow(int row) const;
    // The row a doctor type stands for ("P" the first physician, "S2" the second surgeon); 0 for none.
    int RowOfType(const std::string& type) const;
    // The role letter of a row; 0 outside the layout.
    char RoleOfRow(int row) const;
    int RankOfRow(int row) const;
    // The rows of one role in rank order.
    std::vector<int> RowsOfRole(char role) const;
    // Every row, role by role in the layout's order, each role's rows in rank order.
    std::vector<int> RowsByRole() const;
    // The order window's numbering: physician, surgeon, anesthesiologist of rank 1 are orders 1, 2, 3, of
    // rank 2 orders 4, 5, 6, and so on (cardiologists have no order number). The highest order number.
    int LastOrder() const { return 3 * Ranks(); }
    // The type an order number ("1" to LastOrder) stands for; empty for any other text.
    std::string TypeOfOrder(const std::string& order) const;
    // The order number of a type; empty for a type without one in this layout.
    std::string OrderOfType(const std::string& type) const;

private:
    const char* roles_;
    int ranks_;
};

// Four roles in four ranks: rows 4(k-1)+1 to 4(k-1)+4 are physician, surgeon, cardiologist and
// anesthesiologist k.
inline constexpr DoctorGridLayout kFourRolesLayout{"PSCA", 4};
// Three roles in five ranks: rows 3(k-1)+1 to 3(k-1)+3 are physician, surgeon and anesthesiologist k.
inline constexpr DoctorGridLayout kThreeRolesLayout{"PSA", 5};

} // namespace app
