/*
 * Builds a tree of sections and codes from two server lists and lets the user pick one code.
 * Form_Load resets the window and Form_Activate fills the tree; a click or a search then selects a
 * node, and ShowNode displays it and enables OK for codes only. cmdOk_Click copies the selected
 * node into the public result fields and unloads. The first character of a key tells the kind of
 * node: "|" for a code, "_" for a section or the root. shownUnits_ carries the units from ShowNode
 * to cmdOk_Click, so a node must be shown before it is confirmed.
 */
#include "lookup/frmRVS.h"

#include "app/Shared.h"
#include "lookup/frmRVSSearch.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace lookup {

namespace {
constexpr const char* kRoot = "_0";
}

frmRVS::frmRVS() : ui::Form("frmRVS") {
    Caption("Relative Value Scale New Version");
    Move(0, 0, 11400, 7800);
    StartUpPosition(2);
    Label5.Caption("Relative Value Scale Structure");
    Label5.Move(120, 120, 6000, 285);
    tvRVS.Move(120, 450, 6600, 6780);
    Label1.Caption("Search");
    Label1.Move(6960, 480, 1200, 285);
    txtSearch.Move(6960, 780, 2880, 315);
    cmdsearch.Caption("&Search");
    cmdsearch.Move(9960, 750, 1215, 375);
    Label2.Caption("RVS Code");
    Label2.Move(6960, 1440, 1200, 285);
    lblRVSCode.Move(6960, 1740, 2880, 315);
    lblRVSCode.BorderStyle(1);
    Label3.Caption("Description");
    Label3.Move(6960, 2220, 1200, 285);
    txtDescription.Move(6960, 2520, 4215, 1815);
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);
    Label4.Caption("RUV Points");
    Label4.Move(6960, 4500, 1200, 285);
    lblRUV.Move(6960, 4800, 1500, 315);
    lblRUV.BorderStyle(1);
    cmdOk.Caption("&OK");
    cmdOk.Move(8640, 6660, 1215, 495);
    cmdExit.Caption("&Close");
    cmdExit.Move(9960, 6660, 1215, 495);
    cmdExit.Cancel(true);

    tvRVS.NodeClick = [this](ui::TreeNode& n) { tvRVS_NodeClick(n); };
    tvRVS.Collapse = [this](ui::TreeNode& n) { tvRVS_Collapse(n); };
    tvRVS.KeyDown = [this](int& KeyCode, int Shift) { tvRVS_KeyDown(KeyCode, Shift); };
    tvRVS.KeyPress = [this](int& KeyAscii) { tvRVS_KeyPress(KeyAscii); };
    txtSearch.Change = [this] { txtSearch_Change(); };
    txtSearch.KeyPress = [this](int& KeyAscii) { txtSearch_KeyPress(KeyAscii); };
    txtSearch.SearchBoxOf(nullptr); // Enter lists what it finds in a window of its own
    cmdsearch.Click = [this] { cmdsearch_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmRVS::Form_Load() {
    TheresSelection = false;
    txtSearch.Text("");
    cmdsearch.Enabled(false);
    cmdOk.Enabled(false);
    treeLoaded_ = false;
}

// The tree is filled when the window first shows, so that the clerk sees the window while it fills.
void frmRVS::Form_Activate() {
    if (treeLoaded_) return;
    // Set before the fill, so that a further activation, even one arriving while the tree fills,
    // does not start it again and lose the selection.
    treeLoaded_ = true;
    LoadRVS();
}

void frmRVS::LoadRVS() {
    Refresh();
    ui::SetMousePointer(ui::vbHourglass);
    // A destructor resets the pointer, so the hourglass also goes away when a query throws.
    struct Restore {
        ~Restore() { ui::SetMousePointer(ui::vbDefault); }
    } restore;
    tvRVS.Clear();
    // Emptied together with the tree; otherwise it would name keys of nodes that are gone.
    firstNodeOfCode_.clear();
    tvRVS.Add("", ui::tvwFirst, kRoot, "Relative Value Service");

    db::Connection& conn = app::Connection();
    // Sections go in before codes, because each code looks up its parent section in the tree.
    for (auto rs = conn.Open("Med_ListRVSTree 1"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string key = rt::Trim(rs.Fields("Node_Key").Text());
        // A section the tree already holds, or one without a key, has no place of its own.
        if (key.empty() || tvRVS.Find(key)) continue;
        std::string parent = rt::Trim(rs.Fields("Parent_Key").Text());
        // A section listed before its own parent lands under the root, so the order of the
        // server's rows matters.
        if (!tvRVS.Find(parent)) parent = kRoot;
        tvRVS.Add(parent, ui::tvwChild, key, rs.Fields("Description").Text());
    }
    for (auto rs = conn.Open("Med_ListRVSTree 2"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string code = rt::Trim(rs.Fields("Node_Key").Text());
        std::string parent = rt::Trim(rs.Fields("Parent_Key").Text());
        if (code.empty()) continue;
        if (!tvRVS.Find(parent)) parent = kRoot;
        // Code "12345" under section "_7" gets the key "|12345_7". CodeOf cuts at the first "_"
        // and drops the "|" to get "12345" back, which works only while a code contains no "_"
        // itself.
        const std::string key = "|" + code + parent;
        if (tvRVS.Find(key)) continue;
        tvRVS.Add(parent, ui::tvwChild, key, rt::UCase(rs.Fields("Description").Text()));
        // emplace keeps an existing entry, so a code under several sections stays indexed at its
        // first node.
        firstNodeOfCode_.emplace(code, key);
    }
    ui::TreeNode& root = tvRVS.Nodes(kRoot);
    root.Expanded(true);
    tvRVS.SelectedItem(&root);
}

std::optional<double> frmRVS::GetRVSPoints(const std::string& code) {
    RVSPoints = 0;
    auto rs = app::Connection().Open("Select IsNull(NewUnit,Unit) [Units] from tbMedRVS Where Node_Key = " +
                                     db::Quote(code));
    // When both unit columns are null, the row exists but Units is null; that counts the same as
    // no row.
    if (rs.IsEOF() || rs.Fields("Units").IsNull()) return std::nullopt;
    return rs.Fields("Units").ToDouble();
}

std::string frmRVS::GetCodePrefix(const std::string& key) {
    const auto at = key.find('_');
    return at == std::string::npos ? key : key.substr(0, at);
}

std::string frmRVS::CodeOf(const ui::TreeNode& node) {
    std::string code = GetCodePrefix(node.Key());
    // The key of a section or the root starts with "_", so its prefix is empty, and substr(1) on
    // an empty string would throw.
    return code.empty() ? code : code.substr(1);
}

void frmRVS::KeepRootOpen() {
    ui::TreeNode* selected = tvRVS.SelectedItem();
    // Acts only while the root is selected; a closed root would hide the whole tree.
    if (selected && selected->Key() == kRoot && !selected->Expanded()) selected->Expanded(true);
}

// The labels and "&OK" follow the node: a code shows its code, text and points; anything else "n/a".
void frmRVS::ShowNode(ui::TreeNode* node) {
    if (node && rt::Left(node->Key(), 1) == "|") {
        const std::string code = CodeOf(*node);
        lblRVSCode.Caption(code);
        txtDescription.Text(node->Text());
        // A code without units counts as 0 and can still be confirmed.
        shownUnits_ = GetRVSPoints(code).value_or(0);
        lblRUV.Caption(rt::Format(shownUnits_, "#########"));
        cmdOk.Enabled(true);
        return;
    }
    lblRVSCode.Caption("n/a");
    txtDescription.Text("n/a");
    lblRUV.Caption("");
    shownUnits_ = 0;
    cmdOk.Enabled(false);
}

void frmRVS::tvRVS_NodeClick(ui::TreeNode&) {
    KeepRootOpen();
    ShowNode(tvRVS.SelectedItem());
}

void frmRVS::tvRVS_Collapse(ui::TreeNode&) {
    ui::TreeNode* selected = tvRVS.SelectedItem();
    if (selected && selected->Key() == kRoot) {
        KeepRootOpen();
        return;
    }
    if (cmdOk.Enabled()) cmdOk_Click();
}

void frmRVS::tvRVS_KeyDown(int&, int) {
    KeepRootOpen();
}

void frmRVS::tvRVS_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    if (cmdOk.Enabled()) cmdOk_Click();
}

void frmRVS::txtSearch_Change() {
    cmdsearch.Enabled(!txtSearch.Text().empty());
}

void frmRVS::txtSearch_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    cmdsearch_Click();
}

void frmRVS::cmdsearch_Click() {
    auto& search = ui::Forms::Get<frmRVSSearch>();
    search.SearchString = rt::Trim(txtSearch.Text());
    search.Show(ui::vbModal);
    const std::string key = search.RVS;
    if (key.empty()) return;
    // The code's first node (codes are added after every section, so a section never shadows one), or
    // the section itself.
    ui::TreeNode* found = nullptr;
    // A section's key is its tree key as it stands. Any other key is cut at its first "_" and
    // looked up as a bare code: "12345_7" becomes "12345", and the index then gives the full tree
    // key.
    if (rt::Left(key, 1) == "_") {
        found = tvRVS.Find(key);
    } else if (auto it = firstNodeOfCode_.find(GetCodePrefix(key)); it != firstNodeOfCode_.end()) {
        found = tvRVS.Find(it->second);
    }
    if (!found) return;
    tvRVS.SelectedItem(found);
    found->Expanded(true);
    // Shown where it stands: the sections above it open.
    for (ui::TreeNode* up = found->Parent(); up; up = up->Parent())
        up->Expanded(true);
    KeepRootOpen();
    ShowNode(found);
    // Emptying the box also runs txtSearch_Change, which disables the search button.
    txtSearch.Text("");
}

void frmRVS::cmdOk_Click() {
    ui::TreeNode* node = tvRVS.SelectedItem();
    if (!node) return;
    RVSCode = CodeOf(*node);
    // This is the key of the section above the code, such as "_7", or "_0" for a code placed
    // directly under the root.
    RVSClassification = node->Parent() ? node->Parent()->Key() : std::string();
    RVSDescription = node->Text();
    // The units themselves: the label shows them rounded, the fees are computed on the exact figure.
    RVSPoints = shownUnits_;
    TheresSelection = true;
    Unload();
}

} // namespace lookup
