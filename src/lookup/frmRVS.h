#pragma once
// "Relative Value Scale New Version": the RVS picker of the computation windows' "&RVS" button. The
// opener shows it modally without setting anything and reads RVSCode and RVSPoints after it closed: the
// code and relative value units of the last choice confirmed with "&OK" (an earlier choice stays when the
// window is closed without a new one; RVSPoints is 0 once a code's points were shown).
//
// The scale is shown as a tree: the root "_0", the sections (keys beginning with "_") each under its
// parent, and the codes under their sections, keyed "|" + code + section so that a code may stand under
// several sections. The tree is filled once per opening; the search list finds a key, and the tree finds
// its node through an index, without walking the tree.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/ui/Ui.h"

namespace lookup {

class frmRVS : public ui::Form {
public:
    frmRVS();

    ui::Label Label5{*this, "Label5"};
    ui::TreeView tvRVS{*this, "tvRVS"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::CommandButton cmdsearch{*this, "cmdsearch"};
    ui::Label Label2{*this, "Label2"};
    ui::Label lblRVSCode{*this, "lblRVSCode"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox txtDescription{*this, "txtDescription"};
    ui::Label Label4{*this, "Label4"};
    ui::Label lblRUV{*this, "lblRUV"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // Results of the last confirmed choice.
    std::string RVSCode;
    std::string RVSClassification;
    std::string RVSDescription;
    double RVSPoints = 0;
    bool TheresSelection = false;

    // Fills the tree from the server's sections and codes.
    void LoadRVS();
    // The code's relative value units (the newer schedule's when it has them); nothing when the scale has
    // no such code or no units for it. RVSPoints is 0 after it.
    std::optional<double> GetRVSPoints(const std::string& code);
    // The part of a key before its first "_" (the whole key when it holds none).
    static std::string GetCodePrefix(const std::string& key);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void tvRVS_NodeClick(ui::TreeNode& node);
    void tvRVS_Collapse(ui::TreeNode& node);
    void tvRVS_KeyDown(int& KeyCode, int Shift);
    void tvRVS_KeyPress(int& KeyAscii);
    void txtSearch_Change();
    void txtSearch_KeyPress(int& KeyAscii);
    void cmdsearch_Click();
    void cmdOk_Click();
    void cmdExit_Click() { Unload(); }

    void KeepRootOpen();
    void ShowNode(ui::TreeNode* node);
    static std::string CodeOf(const ui::TreeNode& node);

    bool treeLoaded_ = false;
    // The units of the code shown (0 for none).
    double shownUnits_ = 0;
    // The first node of each code, in the order the codes were added.
    std::unordered_map<std::string, std::string> firstNodeOfCode_;
};

} // namespace lookup
