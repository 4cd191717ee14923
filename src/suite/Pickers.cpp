/*
 * Builds and runs the pick lists. The functions in picklists write the statements, and each window
 * pairs one of them with a grid layout. A picker fetches its window from ui::Forms and calls Pick,
 * which binds the connection and the lister, fills the grid and shows the window modally. Each
 * change of the search text runs Fill again. Choose leaves the code in chosen_ and unloads; Pick
 * returns it once Show has ended. Between picks connection_ and lister_ are empty, and Fill then
 * does nothing.
 */
#include "suite/Pickers.h"

#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace suite {

namespace {

// The longest list a picker shows; the search box narrows it.
constexpr const char* kTop = "top 500 ";

// A LIKE pattern for "starts with search": the search's own %, _ and [ stand for themselves.
std::string Prefix(const std::string& search) {
    // The search is escaped before the final % is added, so that only this last % is a wildcard.
    // An empty search gives "%" alone, which matches every row whose column is not null.
    return db::LikeEscape(rt::Trim(search)) + "%";
}

// A code list searched by the code's start or any word of its description ("columns from table").
db::Recordset CodesOrWords(db::Connection& c, const std::string& columnsFromTable, const std::string& codeColumn,
                           const std::string& search) {
    const std::string t = rt::Trim(search);
    const std::string code = db::Quote(Prefix(t));
    // The leading % lets the text match anywhere in the description: "pneu" gives '%pneu%' here
    // but 'pneu%' for the code.
    const std::string words = db::Quote("%" + Prefix(t));
    // columnsFromTable and codeColumn go into the statement as they are, so callers must pass
    // fixed program text; only the search text is quoted. Since the order is by code, a search
    // with too many matches shows the lowest codes.
    return c.Open(std::string("Select ") + kTop + columnsFromTable + " where " + codeColumn + " like " + code +
                  " or Description like " + words + " order by " + codeColumn);
}

} // namespace

// --- The statements ----------------------------------------------------------------------------------

namespace picklists {

// Each name part goes through isnull because in SQL a null part would turn the whole joined name
// into null. DoctorID ends the order so that doctors of the same name keep a steady order, also
// where the top limit cuts the list.
db::Recordset Doctors(db::Connection& c, const std::string& search) {
    const std::string like = db::Quote(Prefix(search));
    return c.Open(std::string("Select ") + kTop +
                  "DoctorID as Code, isnull(LastName, '') + ', ' + isnull(FirstName, '') + ' ' + "
                  "isnull(MiddleName, '') as Name, isnull(Specialization, '') as Specialization "
                  "from Build_File..tbcoDoctor where DoctorID like " +
                  like + " or LastName like " + like + " or FirstName like " + like +
                  " order by LastName, FirstName, DoctorID");
}

db::Recordset ZipCodes(db::Connection& c, const std::string& search) {
    const std::string like = db::Quote(Prefix(search));
    return c.Open(std::string("Select ") + kTop +
                  "ZipCode, isnull(Town, '') as Town, isnull(Province, '') as Province "
                  "from Build_File..tbcoZipCode where ZipCode like " +
                  like + " or Town like " + like + " or Province like " + like + " order by ZipCode");
}

db::Recordset Members(db::Connection& c, const std::string& search, const std::string& memberTypeCode) {
    const std::string like = db::Quote(Prefix(search));
    // The parentheses hold the three "or" tests together. Without them the member type added below
    // would bind to the FirstName test alone, and members of other types would come through by
    // number or last name.
    std::string sql = std::string("Select ") + kTop +
                      "MemberNumber, isnull(LastName, '') + ', ' + isnull(FirstName, '') + ' ' + "
                      "isnull(MiddleName, '') as Name, isnull(EmployerNum, '') as Employer "
                      "from Medicare..tbMedMember where (MemberNumber like " +
                      like + " or LastName like " + like + " or FirstName like " + like + ")";
    const std::string type = rt::Trim(memberTypeCode);
    // A blank type code adds no condition, so members of all types are listed.
    if (!type.empty()) sql += " and ltrim(rtrim(MemberType)) = " + db::Quote(type);
    return c.Open(sql + " order by LastName, FirstName, MemberNumber");
}

db::Recordset Employers(db::Connection& c, const std::string& search) {
    const std::string like = db::Quote(Prefix(search));
    return c.Open(std::string("Select ") + kTop +
                  "EmployerNum, isnull(EmployerName, '') as Name, isnull(EmployerAddress, '') as Address "
                  "from Medicare..tbMedEmployer where EmployerNum like " +
                  like + " or EmployerName like " + like + " order by EmployerName, EmployerNum");
}

db::Recordset IcdCodes(db::Connection& c, const std::string& search) {
    return CodesOrWords(c, "Code, isnull(Description, '') as Description from Build_File..tbIcdDiagMain", "Code",
                        search);
}

db::Recordset RvsCodes(db::Connection& c, const std::string& search) {
    return CodesOrWords(c,
                        "Node_Key as Code, isnull(Description, '') as Description, Unit as Units "
                        "from Medicare..tbMedRVS",
                        "Node_Key", search);
}

} // namespace picklists

// --- The window --------------------------------------------------------------------------------------

frmPickList::frmPickList(std::string name, std::string caption, std::string formatString)
    : ui::Form(std::move(name)) {
    Caption(std::move(caption));
    Width(8400);
    Height(6000);
    StartUpPosition(2);

    lblSearch.Caption("&Search");
    lblSearch.Move(120, 165, 900, 255);
    txtSearch.Move(1080, 120, 7080, 315);
    grdList.Move(120, 540, 8040, 4320);
    grdList.FixedCols(0);
    // Row 0 is the heading, so entries start at row 1. Fill and SelectedCode both count on this.
    grdList.FixedRows(1);
    grdList.FormatString(std::move(formatString));
    grdList.SelectionMode(1);
    lblCount.Move(120, 5025, 4200, 255);
    cmdOK.Caption("OK");
    cmdOK.Move(5640, 4980, 1200, 405);
    cmdOK.Default(true);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(6960, 4980, 1200, 405);
    cmdCancel.Cancel(true);

    // Setting the text from code can raise Change too; Fill ignores it as long as no lister is
    // bound.
    txtSearch.Change = [this] { Fill(); };
    txtSearch.SearchBoxOf(&grdList);
    grdList.DblClick = [this] { grdList_DblClick(); };
    cmdOK.Click = [this] { Choose(); };
    cmdCancel.Click = [this] { Unload(); };
}

std::string frmPickList::Pick(db::Connection& connection, Lister lister, const std::string& searchText) {
    // The same window object serves every pick of the run, so an earlier choice must go first, or
    // closing without a choice would answer the old code.
    chosen_.clear();
    Load();
    txtSearch.Text(searchText); // before the list is bound: one query, below
    // Only the address is kept, so the connection must live until the window unloads; the modal
    // Show below keeps the caller waiting until then.
    connection_ = &connection;
    lister_ = std::move(lister);
    Fill();
    Show(ui::vbModal);
    // If the window is still loaded after Show, unloading it here lets Form_Unload drop the
    // connection and the lister.
    if (IsLoaded()) Unload();
    return chosen_;
}

// Leaves chosen_ alone, because Pick reads it after the window has unloaded.
void frmPickList::Form_Unload(int& /*Cancel*/) {
    // Unbind first: putting the search box back to its design text must not query again.
    connection_ = nullptr;
    lister_ = nullptr;
}

// With the search text selected, the first key typed replaces it.
void frmPickList::Form_Activate() {
    txtSearch.SetFocus();
    txtSearch.SelectAll();
}

void frmPickList::Fill() {
    if (!connection_ || !lister_) return;
    db::Recordset rs = lister_(*connection_, txtSearch.Text());
    ui::Table table;
    for (const auto& col : rs.Columns())
        table.columns.push_back(col.Name);
    table.rows = rs.SharedRows();
    grdList.DataSource(table);
    // Rows counts the heading too, so 1 means an empty list and there is no row to select.
    if (grdList.Rows() > 1) {
        grdList.Row(1);
        grdList.TopRow(1);
    }
    // Counts the rows fetched, not all that match: with 700 matches the label reads "500 entries".
    const auto n = rs.RecordCount();
    lblCount.Caption(n == 1 ? "1 entry" : std::to_string(n) + " entries");
}

std::string frmPickList::SelectedCode() const {
    const int r = grdList.Row();
    // Refuses the heading row and a row number beyond the present list.
    if (r < 1 || r >= grdList.Rows()) return {};
    return rt::Trim(grdList.TextMatrix(r, 0));
}

void frmPickList::Choose() {
    const std::string code = SelectedCode();
    if (code.empty()) return; // an empty list: nothing to pick, the window stays
    // The code is stored before unloading, since Pick returns chosen_ as soon as the modal Show
    // ends. An empty code never gets here, so "" always means no choice to the caller.
    chosen_ = code;
    Unload();
}

void frmPickList::grdList_DblClick() {
    if (grdList.Row() >= 1) Choose();
}

// Column 0 must stay the code, as SelectedCode reads it. The widths add up to 7800 of the grid's
// 8040 here (1200 + 4200 + 2400) and in the other lists; a change to one column should be taken
// from another.
frmDoctorList::frmDoctorList()
    : frmPickList("frmDoctorList", "Doctors", "<Code|<Doctor's Name|<Specialization") {
    grdList.ColWidth(0, 1200);
    grdList.ColWidth(1, 4200);
    grdList.ColWidth(2, 2400);
}

frmZipCodeList::frmZipCodeList() : frmPickList("frmZipCodeList", "Zip Codes", "<Zip Code|<Town|<Province") {
    grdList.ColWidth(0, 1200);
    grdList.ColWidth(1, 3600);
    grdList.ColWidth(2, 3000);
}

frmMemberList::frmMemberList()
    : frmPickList("frmMemberList", "PhilHealth Members", "<Member No.|<Member's Name|<Employer No.") {
    grdList.ColWidth(0, 2000);
    grdList.ColWidth(1, 4000);
    grdList.ColWidth(2, 1800);
}

frmEmployerList::frmEmployerList()
    : frmPickList("frmEmployerList", "Employers", "<Employer No.|<Employer's Name|<Address") {
    grdList.ColWidth(0, 1800);
    grdList.ColWidth(1, 3200);
    grdList.ColWidth(2, 2800);
}

frmICDSearch::frmICDSearch() : frmPickList("frmICDSearch", "ICD-10 Search", "<ICD-10 Code|<Description") {
    grdList.ColWidth(0, 1400);
    grdList.ColWidth(1, 6400);
}

frmRVSList::frmRVSList() : frmPickList("frmRVSList", "Relative Value Scale", "<RVS Code|<Description|>Units") {
    grdList.ColWidth(0, 1200);
    grdList.ColWidth(1, 5800);
    grdList.ColWidth(2, 800);
}

// --- The member, employer and RVS pickers -----------------------------------------------------------------

std::string MemberPicker::PickMember(const std::string& searchText, const std::string& memberTypeCode) {
    // The lister is kept in the window and runs again on each change of the search, so it carries
    // its own copy of the type.
    const std::string type = memberTypeCode;
    return ui::Forms::Get<frmMemberList>().Pick(
        connection(),
        [type](db::Connection& c, const std::string& s) { return picklists::Members(c, s, type); },
        searchText);
}

std::string EmployerPicker::PickEmployer() {
    // Starts with an empty search, so the window opens on the first employers by name.
    return ui::Forms::Get<frmEmployerList>().Pick(connection(), picklists::Employers, "");
}

bool RvsPicker::PickRVS(const std::string& searchText) {
    db::Connection& c = connection();
    const std::string code = ui::Forms::Get<frmRVSList>().Pick(c, picklists::RvsCodes, searchText);
    // Closing without a choice leaves code_ and units_ as an earlier pick set them.
    if (code.empty()) return false;
    // The units as stored, fractions and all: the list shows them, the caller prices them.
    db::Recordset rs = c.Open("Select Unit from Medicare..tbMedRVS where Node_Key = " + db::Quote(code));
    code_ = code;
    // Both members are set only after the query has succeeded, so a failing query leaves the
    // earlier pick whole. A code with null units, or one no longer on file, counts as 0 units.
    units_ = rs.IsEOF() || rs.Fields("Unit").IsNull() ? 0 : rs.Fields("Unit").ToDouble();
    return true;
}

} // namespace suite
