// The doctors grid's rows, roles and cell texts; the grid's own steps are templates in DoctorsGrid.h.
#include "entry/common/DoctorsGrid.h"

#include <cctype>

#include "app/ReadSnapshot.h"

namespace entry::common {

const char* const kDoctorCaptions[kDoctorRows] = {
    "Physician 1", "Surgeon 1 ", "Cardiologist 1", "Anesthesiologist 1",
    "Physician 2", "Surgeon 2",  "Cardiologist 2", "Anesthesiologist 2",
    "Physician 3", "Surgeon 3",  "Cardiologist 3", "Anesthesiologist 3",
    "Physician 4", "Surgeon 4",  "Cardiologist 4", "Anesthesiologist 4"};

std::vector<std::string> DoctorCaptions(const app::DoctorGridLayout& layout) {
    std::vector<std::string> captions;
    for (int r = 1; r <= layout.LastRow(); ++r) {
        if (&layout == &app::kFourRolesLayout && r <= kDoctorRows) {
            captions.emplace_back(kDoctorCaptions[r - 1]);
            continue;
        }
        static const char* const names[] = {"Physician ", "Surgeon ", "Cardiologist ", "Anesthesiologist "};
        const auto role = std::string("PSCA").find(layout.RoleOfRow(r));
        std::string caption = names[role] + std::to_string(layout.RankOfRow(r));
        // The first surgeon's caption has always carried a blank after it.
        if (layout.RoleOfRow(r) == 'S' && layout.RankOfRow(r) == 1) caption += " ";
        captions.push_back(caption);
    }
    return captions;
}

int rowOf(Role role, int rank) {
    return (rank - 1) * 4 + role + 1;
}

std::string FeeText(double v) {
    return rt::Format(v, "########0.00");
}

std::string FeeText(rt::Money m) {
    return rt::Format(m, "########0.00");
}

suite::DoctorRecord& doctorRecord() {
    return app::DoctorObject();
}

suite::DoctorPicker& doctorPicker() {
    return app::DoctorSearch();
}

void ConnectDoctorRecord() {
    app::DoctorObject();
}

bool roleOf(const std::string& docType, Role& role) {
    if (docType.empty()) return false;
    switch (std::toupper(static_cast<unsigned char>(docType[0]))) {
    case 'P':
        role = Physician;
        return true;
    case 'S':
        role = Surgeon;
        return true;
    case 'C':
        role = Cardiologist;
        return true;
    case 'A':
        role = Anesthesiologist;
        return true;
    default:
        return false;
    }
}

int RowOfRank(const std::string&, Role role, int position) {
    return position >= 1 && position <= 4 ? rowOf(role, position) : 0;
}

bool MiddleRoleOf(const std::string& type, Role& role) {
    role = InPatientRole(type);
    return true;
}

int MiddleListedRow(const std::string& type, Role role, int position) {
    if (position < 1) return 0;
    if (role == Physician) {
        // Each physician row but the first two refuses the type naming another physician row.
        const bool p2 = type == "P2", p3 = type == "P3";
        switch (position) {
        case 1:
            return p2 || p3 ? 0 : rowOf(Physician, 1);
        case 2:
            return p3 ? 0 : rowOf(Physician, 2);
        case 3:
            return p2 ? 0 : rowOf(Physician, 3);
        default:
            // A fifth physician and beyond would write over the fourth: the grid has no row for them.
            return position == 4 && !p2 && !p3 ? rowOf(Physician, 4) : 0;
        }
    }
    static const char* const letter = "PSCA";
    const std::string first(1, letter[role]);
    const std::string numbered = first + std::to_string(position);
    switch (position) {
    case 1:
        return type == first ? rowOf(role, 1) : 0;
    case 2:
        return type == numbered ? rowOf(role, 2) : 0;
    case 3:
        // The third surgeon row also takes a second "S2" (two assistants).
        return type == numbered || (role == Surgeon && type == "S2") ? rowOf(role, 3) : 0;
    case 4:
        return type == first || type == numbered ? rowOf(role, 4) : 0;
    default:
        return 0;
    }
}

bool ThreeRolesRoleOf(const std::string& type, Role& role) {
    static const char* const surgeons[] = {"S", "S2", "S3", "S4", "S5"};
    static const char* const anesthesiologists[] = {"A", "A2", "A3", "A4", "A5"};
    role = Physician;
    for (const char* t : surgeons)
        if (type == t) role = Surgeon;
    for (const char* t : anesthesiologists)
        if (type == t) role = Anesthesiologist;
    return true;
}

int ThreeRolesListedRow(const std::string& type, Role role, int position) {
    const app::DoctorGridLayout& layout = app::kThreeRolesLayout;
    static const char letters[] = {'P', 'S', 'C', 'A'};
    const char letter = letters[role];
    const std::string first(1, letter);
    const std::string numbered = first + std::to_string(position);
    if (position < 1 || position > layout.Ranks()) return 0;
    // A type naming its rank takes that rank's row.
    if (position >= 2 && type == numbered) return layout.RowOf(letter, position);
    switch (role) {
    case Surgeon:
        // The third surgeon row also takes a second "S2" (two assistants); an unnumbered surgeon the first
        // and the fourth row.
        if (position == 3 && type == "S2") return layout.RowOf('S', 3);
        return (position == 1 || position == 4) && type == "S" ? layout.RowOf('S', position) : 0;
    case Anesthesiologist:
        return (position == 1 || position == 4) && type == "A" ? layout.RowOf('A', position) : 0;
    case Physician: {
        // A physician type naming another rank ("P3" listed second) has no row of its own; every other
        // type takes the row of its position, the fifth included.
        for (int k = 2; k <= layout.Ranks(); ++k)
            if (k != position && type == "P" + std::to_string(k)) return 0;
        return layout.RowOf('P', position);
    }
    default:
        return 0;
    }
}

int ThreeRolesOutPatientRow(const std::string&, Role role, int position) {
    static const char letters[] = {'P', 'S', 'C', 'A'};
    const app::DoctorGridLayout& layout = app::kThreeRolesLayout;
    if (position < 1 || position > layout.Ranks()) return 0;
    return layout.RowOf(letters[role], position);
}

Role InPatientRole(const std::string& type) {
    if (type == "S" || type == "S2" || type == "S3" || type == "S4") return Surgeon;
    if (type == "A" || type == "A2" || type == "A3" || type == "A4") return Anesthesiologist;
    if (type == "C" || type == "C2" || type == "C3" || type == "C4") return Cardiologist;
    return Physician;
}

int InPatientRow(const std::string& type, int ordinal) {
    struct Entry {
        const char* type;
        int ordinal, row;
    };
    static const Entry table[] = {{"S", 1, 2},   {"S", 4, 14}, {"S2", 2, 6}, {"S2", 3, 10}, {"S3", 3, 10},
                                  {"S4", 4, 14}, {"A", 1, 4},  {"A", 4, 16}, {"A2", 2, 8},  {"A3", 3, 12},
                                  {"A4", 3, 16}, {"C", 1, 3},  {"C", 4, 7},  {"C2", 2, 7},  {"C3", 3, 11},
                                  {"C4", 3, 15}, {"P2", 2, 5}, {"P3", 3, 9}, {"P4", 3, 13}};
    bool listed = false;
    for (const Entry& e : table) {
        if (type != e.type) continue;
        if (e.ordinal == ordinal) return e.row;
        listed = true;
    }
    if (listed) return 0;
    // "P" and every value the table does not list: the physicians' rows.
    return ordinal <= 1 ? 1 : ordinal == 2 ? 5 : ordinal == 3 ? 9 : 13;
}

// A numbered surgeon, anesthesiologist or cardiologist ("S2", "A3") is one of his role, not a physician:
// counted as one, his fee and his part of Claim Form 2 would go under the physicians.
Role OutPatientRole(const std::string& type) {
    return InPatientRole(type);
}

int OutPatientRow(Role role, int ordinal) {
    if (role == Physician) return ordinal <= 1 ? 1 : ordinal == 2 ? 5 : ordinal == 3 ? 9 : 13;
    if (ordinal < 1 || ordinal > 4) return 0;
    return rowOf(role, ordinal);
}

std::string NotShownDoctor(const std::string& code, const std::string& type, std::string name) {
    const std::string c = rt::Trim(code);
    if (rt::Trim(name).empty() && doctorRecord().LoadDoctor(c)) name = doctorRecord().DoctorName;
    std::string named = c;
    if (!rt::Trim(name).empty()) named += " " + rt::Trim(name);
    if (!rt::Trim(type).empty()) named += " (" + rt::Trim(type) + ")";
    return named;
}

void TellDoctorsNotShown(const std::vector<std::string>& doctors) {
    if (doctors.empty()) return;
    std::string names;
    for (const std::string& d : doctors)
        names += "\n" + d;
    app::ReadSnapshot::EndBeforeDialog();
    ui::MsgBox("The doctors' page has no row for the doctors below: they are not shown, and the claim is "
               "saved without them." +
                   names,
               ui::vbExclamation, "MESSAGE");
}

std::string savedAmount(const std::string& cell) {
    return rt::PlainNumber(rt::AmountOrZero(FeeText(rt::AmountOrZero(cell))));
}

rt::DateTime savedDate(const std::string& cell) {
    if (cell.empty() || !rt::IsDate(cell)) return rt::DateTime::EmptyDate();
    return rt::CDate(cell);
}

std::string DatePerformedCell(rt::DateTime d) {
    if (d.IsEmptyDate() || d == rt::DateTime::ZeroDate()) return std::string();
    return rt::Format(d, "mm/dd/yyyy");
}

} // namespace entry::common
