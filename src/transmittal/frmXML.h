#pragma once
// "XML": claims staff turn a numbered transmittal into the insurer's eClaims file. The window lists the
// transmittal numbers of one date and member type (handed over by the transmittal window's
// "Generate &XML"), refiled transmittals among them, shows the admissions of the chosen one, and writes its
// file, XML<number>.xml, in the program's folder. A transmittal is its number, its day and its series, and
// the file is named by all three. The document itself is built and checked by BuildClaimsXML
// (EClaimsDocument.h); when the insurer's rules find problems, they are listed (frmEClaimsProblems) and no
// file is written.
//
// Opened modally with MedicType and TransDate set; one instance for the run.
#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"
#include "transmittal/EClaimsDocument.h"

namespace transmittal {

class frmXML : public ui::Form {
public:
    frmXML();

    ui::Frame fraBatch{*this, "fraBatch"};
    ui::ListGrid grdBatch{fraBatch, "grdBatch"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListGrid grdPatient{Frame1, "grdPatient"};
    ui::CommandButton cmdGenerateXML{*this, "cmdGenerateXML"};
    ui::CommandButton Command1{*this, "Command1"};

    // ---- Public properties ----
    std::string TransmittalNum;
    // The series of TransmittalNum as the list's first column shows it: "" a transmittal, "R" a refiled
    // one; where fee-for-service and case-rate claims are numbered apart, "F" or "C" follows.
    std::string Series;
    std::string XMLNum;
    std::int16_t MedicType = 0; // the member-type box's position, from 0
    std::string TransDate;      // date text

    void LoadPatientList();
    std::string GetXMLNumber();
    // Writes the file of TransmittalNum; true when it was written.
    bool GenerateXMLFile();
    // The file GenerateXMLFile writes for an XML number.
    static std::string FileName(const std::string& xmlNum);
    // What "GENERATE XML" says when the day and member type have no transmittal to write.
    static std::string NoTransmittalText(const std::string& transDate);

    // The transmittal chosen, as the document's writer takes it.
    EClaimsTransmittal Chosen() const;

    void grdBatch_Click();
    void cmdGenerateXML_Click() { GenerateXMLFile(); }
    void Command1_Click() { Unload(); }

private:
    void Form_Load() override;
};

// Opens the window as the transmittal window's "Generate &XML" does: the member-type box's position and
// the transmittal date handed over.
void OpenXMLWindow(std::int16_t medicType, const std::string& transDate);

} // namespace transmittal
