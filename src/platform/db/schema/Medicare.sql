-- The claims office database.
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

CREATE TABLE IF NOT EXISTS Medic_Compensable (
    IDNum         TEXT COLLATE SQLSRV,
    Code          TEXT COLLATE SQLSRV,
    RevenueID     TEXT COLLATE SQLSRV,
    LocationID    TEXT COLLATE SQLSRV,
    Position      TEXT COLLATE SQLSRV,
    isCompensable BIT,
    PHICAmount    MONEY,
    isDistribute  BIT
);
CREATE INDEX IF NOT EXISTS ix_Medic_Compensable ON Medic_Compensable (IDNum);

CREATE TABLE IF NOT EXISTS Medic_DumpActual (
    IDNum           TEXT COLLATE SQLSRV,
    MemberType      TEXT COLLATE SQLSRV,
    isMaximize      BIT,
    HospNum         TEXT COLLATE SQLSRV,
    ActualRoomBoard MONEY,
    ActualDrug      MONEY,
    ActualOthers    MONEY,
    ActualOR        MONEY,
    MedRoomBoard    MONEY,
    MedDrug         MONEY,
    MedOthers       MONEY,
    MedOR           MONEY,
    PatRoomBoard    MONEY,
    PatDrug         MONEY,
    PatOthers       MONEY,
    PatOR           MONEY,
    UserID          TEXT COLLATE SQLSRV,
    CaseType        TEXT COLLATE SQLSRV,
    RVS             TEXT COLLATE SQLSRV,
    RUV             FLOAT
);
CREATE INDEX IF NOT EXISTS ix_Medic_DumpActual ON Medic_DumpActual (IDNum);

CREATE TABLE IF NOT EXISTS Medic_DumpCharges (
    IDNum          TEXT COLLATE SQLSRV,
    UserID         TEXT COLLATE SQLSRV,
    Position       TEXT COLLATE SQLSRV,
    PHICAmount2    MONEY,
    Code           TEXT COLLATE SQLSRV,
    Description    TEXT COLLATE SQLSRV,
    Quantity       FLOAT,
    Amount         MONEY,
    RevenueID      TEXT COLLATE SQLSRV,
    ActualDrug     MONEY,
    ActualOthers   MONEY,
    PatDrug        MONEY,
    PatOthers      MONEY,
    MedDrug        MONEY,
    MedOthers      MONEY,
    TotalActualDed MONEY,
    ClaimMedDrug   MONEY,
    ClaimMedOthers MONEY,
    Category       TEXT COLLATE SQLSRV,
    Counter        INTEGER,
    TotalAmount    MONEY,
    PHICAmount     MONEY
);
CREATE INDEX IF NOT EXISTS ix_Medic_DumpCharges ON Medic_DumpCharges (IDNum, UserID);

-- Tagging work table. isCompensable = 1 marks a NON-compensable item.
CREATE TABLE IF NOT EXISTS Medic_DumpCompensable (
    IDNum         TEXT COLLATE SQLSRV,
    UserID        TEXT COLLATE SQLSRV,
    Code          TEXT COLLATE SQLSRV,
    RevenueID     TEXT COLLATE SQLSRV,
    RefNum        TEXT COLLATE SQLSRV,
    LocationID    TEXT COLLATE SQLSRV,
    Amount        MONEY,
    isCompensable INTEGER,
    QtyAllowed    FLOAT,
    AmountAllowed MONEY,
    isHMO         INTEGER,
    SlashedDate   DATETIME
);
CREATE INDEX IF NOT EXISTS ix_Medic_DumpCompensable ON Medic_DumpCompensable (IDNum, UserID);

CREATE TABLE IF NOT EXISTS medic_dumptable (
    idnum     TEXT COLLATE SQLSRV,
    Code      TEXT COLLATE SQLSRV,
    RevenueID TEXT COLLATE SQLSRV,
    Position  TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_medic_dumptable ON medic_dumptable (idnum);

-- Rows are inserted by position: seven values, nine at hospitals that send the hemodialysis and member-type-5 marks
-- (the clerk's code, added in step 14, is named where it is written).
CREATE TABLE IF NOT EXISTS Medic_DumpTransmittal (
    IDNum          TEXT COLLATE SQLSRV,
    PatientName    TEXT COLLATE SQLSRV,
    MemberName     TEXT COLLATE SQLSRV,
    PackageID      TEXT COLLATE SQLSRV,
    TrackingNumber TEXT COLLATE SQLSRV,
    isRefiled      TEXT COLLATE SQLSRV,
    MemberType     TEXT COLLATE SQLSRV,
    ishemo         INTEGER,
    isMemberType5  INTEGER
);
CREATE INDEX IF NOT EXISTS ix_Medic_DumpTransmittal ON Medic_DumpTransmittal (IDNum);

CREATE TABLE IF NOT EXISTS Medic_NewBornMandatory (
    ReportMonth DATETIME,
    NHIP        INTEGER,
    NONNHIP     INTEGER
);
CREATE INDEX IF NOT EXISTS ix_Medic_NewBornMandatory ON Medic_NewBornMandatory (ReportMonth);

CREATE TABLE IF NOT EXISTS Medic_Underpaid (
    IDnum         TEXT COLLATE SQLSRV,
    PatientName   TEXT COLLATE SQLSRV,
    HospitalClaim MONEY,
    Payments      MONEY,
    Balance       MONEY,
    Confinement   TEXT COLLATE SQLSRV,
    MemberNumber  TEXT COLLATE SQLSRV
);

CREATE TABLE IF NOT EXISTS tbAdmPHICTable (
    PHICCode        TEXT COLLATE SQLSRV,
    PHICDescription TEXT COLLATE SQLSRV,
    Sequence        INTEGER,
    PRIMARY KEY (PHICCode)
);

CREATE TABLE IF NOT EXISTS tbCaseType (
    Code TEXT COLLATE SQLSRV,
    Name TEXT COLLATE SQLSRV,
    PRIMARY KEY (Code)
);

CREATE TABLE IF NOT EXISTS tbMed_CaseRateTerms (
    CRCode  TEXT COLLATE SQLSRV,
    Age     INTEGER,
    Terms   INTEGER,
    Hours   INTEGER,
    Status  BIT,
    TermNum INTEGER,
    PRIMARY KEY (CRCode, TermNum)
);

CREATE TABLE IF NOT EXISTS tbMed_HemoDiagnosis (
    Hospnum   TEXT COLLATE SQLSRV,
    Diagnosis TEXT COLLATE SQLSRV,
    PRIMARY KEY (Hospnum)
);

CREATE TABLE IF NOT EXISTS tbMed_MedicalCaseRates (
    PackageID   TEXT COLLATE SQLSRV,
    ICDCode     TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    PRIMARY KEY (PackageID, ICDCode)
);

CREATE TABLE IF NOT EXISTS tbMed_Procedures (
    PackageID TEXT COLLATE SQLSRV,
    RVSCode   TEXT COLLATE SQLSRV,
    PRIMARY KEY (PackageID, RVSCode)
);

-- The computation row: one row per computed claim.
CREATE TABLE IF NOT EXISTS tbMedActual (
    IDNum              TEXT COLLATE SQLSRV,
    UserID             TEXT COLLATE SQLSRV,
    MedRoomBoard       MONEY,
    MedDrug            MONEY,
    MedOthers          MONEY,
    MedOR              MONEY,
    isPTB              TEXT COLLATE SQLSRV,
    isMaximize         BIT,
    isCataract         BIT,
    PackageID          TEXT COLLATE SQLSRV,
    PackageIDSecondary TEXT COLLATE SQLSRV,
    FirstMultiplier    INTEGER,
    SecondMultiplier   INTEGER,
    FirstICDRVS        TEXT COLLATE SQLSRV,
    SecondICDRVS       TEXT COLLATE SQLSRV,
    FirstICDRVSAmount  MONEY,
    SecondICDRVSAmount MONEY,
    FPAmount           INTEGER,
    OperationType      TEXT COLLATE SQLSRV,
    CaseType           TEXT COLLATE SQLSRV,
    RVS                TEXT COLLATE SQLSRV,
    CountPrinting      INTEGER,
    PaidBy             TEXT COLLATE SQLSRV,
    DocPaidBy          TEXT COLLATE SQLSRV,
    DrugsOutside       MONEY,
    LabOutside         MONEY,
    FirstICDRVSAddOn   TEXT COLLATE SQLSRV,
    SecondICDRVSAddOn  TEXT COLLATE SQLSRV,
    HospNum            TEXT COLLATE SQLSRV,
    ActualRoomBoard    MONEY,
    ActualDrug         MONEY,
    ActualOthers       MONEY,
    ActualOR           MONEY,
    PatRoomBoard       MONEY,
    PatDrug            MONEY,
    PatOthers          MONEY,
    PatOR              MONEY,
    LateSubmission     INTEGER,
    PatientKind        INTEGER,
    RUV                FLOAT,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbMedActual_Package (
    IDNum              TEXT COLLATE SQLSRV,
    PackageID          TEXT COLLATE SQLSRV,
    PackageIDSecondary TEXT COLLATE SQLSRV,
    FirstMultiplier    INTEGER,
    SecondMultiplier   INTEGER,
    FirstICDRVS        TEXT COLLATE SQLSRV,
    SecondICDRVS       TEXT COLLATE SQLSRV,
    HospNum            TEXT COLLATE SQLSRV,
    ActualRoomBoard    MONEY,
    ActualDrug         MONEY,
    ActualOthers       MONEY,
    ActualOR           MONEY,
    MedRoomBoard       MONEY,
    MedDrug            MONEY,
    MedOthers          MONEY,
    MedOR              MONEY,
    PatRoomBoard       MONEY,
    PatDrug            MONEY,
    PatOthers          MONEY,
    PatOR              MONEY,
    UserID             TEXT COLLATE SQLSRV,
    LateSubmission     INTEGER,
    PatientKind        INTEGER,
    RUV                FLOAT,
    RVS                TEXT COLLATE SQLSRV,
    FirstICDRVSAmount  MONEY,
    SecondICDRVSAmount MONEY,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbMedActualDoctor (
    IDNum    TEXT COLLATE SQLSRV,
    DoctorID TEXT COLLATE SQLSRV,
    ActualPF MONEY,
    UserID   TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedActualDoctor ON tbMedActualDoctor (IDNum, DoctorID);

CREATE TABLE IF NOT EXISTS tbMedClaim (
    IDNum           TEXT COLLATE SQLSRV,
    ActualRoomBoard MONEY,
    ActualDrug      MONEY,
    ActualOthers    MONEY,
    ActualOR        MONEY,
    ActualOutside   MONEY,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbMedCM (
    IDNum     TEXT COLLATE SQLSRV,
    RoomBoard MONEY,
    Drugs     MONEY,
    Others    MONEY,
    ORFee     MONEY,
    CMNumber  TEXT COLLATE SQLSRV,
    UserID    TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbMedConfinementInfo (
    idnum                                 TEXT COLLATE SQLSRV,
    isPatientReferred                     BIT,
    NameOfReferralHCI                     TEXT COLLATE SQLSRV,
    ReferralAddress                       TEXT COLLATE SQLSRV,
    ReferralReason                        TEXT COLLATE SQLSRV,
    PatientDisposition                    TEXT COLLATE SQLSRV,
    AccomodationType                      TEXT COLLATE SQLSRV,
    isHemoProcedure                       BIT,
    isPDProcedure                         BIT,
    isRLINACProcedure                     BIT,
    isRCOBALTProcedure                    BIT,
    isBTProcedure                         BIT,
    isBrachyProcedure                     BIT,
    isChemoProcedure                      BIT,
    isSDProcedure                         BIT,
    isIMRTProcedure                       BIT,
    HemoProcedureDates                    TEXT COLLATE SQLSRV,
    PDProcedureDates                      TEXT COLLATE SQLSRV,
    RLINACProcedureDates                  TEXT COLLATE SQLSRV,
    RCOBALTProcedureDates                 TEXT COLLATE SQLSRV,
    BTProcedureDates                      TEXT COLLATE SQLSRV,
    BrachyProcedureDates                  TEXT COLLATE SQLSRV,
    ChemoProcedureDates                   TEXT COLLATE SQLSRV,
    SDProcedureDates                      TEXT COLLATE SQLSRV,
    IMRTProcedureDates                    TEXT COLLATE SQLSRV,
    ZBPCode                               TEXT COLLATE SQLSRV,
    ABPackageDayZero                      DATETIME,
    ABPackageDayThree                     DATETIME,
    ABPackageDaySeven                     DATETIME,
    ABPackageRIG                          DATETIME,
    ABPackageOthers                       DATETIME,
    MCPPackageFirst                       DATETIME,
    MCPPackageSecond                      DATETIME,
    MCPPackageThird                       DATETIME,
    MCPPackageFourth                      DATETIME,
    ENewbornCareIDON                      TEXT COLLATE SQLSRV,
    ENewbornCareEStSC                     TEXT COLLATE SQLSRV,
    ENewbornCareTCC                       TEXT COLLATE SQLSRV,
    ENewbornCareEP                        TEXT COLLATE SQLSRV,
    ENewbornCareWotN                      TEXT COLLATE SQLSRV,
    ENewbornCareVkA                       TEXT COLLATE SQLSRV,
    ENewbornCareBCGV                      TEXT COLLATE SQLSRV,
    ENewbornCareNsoMBfEBFI                TEXT COLLATE SQLSRV,
    ENewbornCareHepaB                     TEXT COLLATE SQLSRV,
    TBDotsPackge                          TEXT COLLATE SQLSRV,
    NewbornCarePackge                     TEXT COLLATE SQLSRV,
    LaboratoryNumber                      TEXT COLLATE SQLSRV,
    LMPPackage                            DATETIME,
    CataractPreAuth                       TEXT COLLATE SQLSRV,
    LeftEyeIOLStickerNumber               TEXT COLLATE SQLSRV,
    LeftEyeIOLExpiryDate                  DATETIME,
    RightEyeIOLStickerNumber              TEXT COLLATE SQLSRV,
    RightEyeIOLExpiryDate                 DATETIME,
    NCPFilterCardNo                       TEXT COLLATE SQLSRV,
    pReferredIHCPAccreCode                TEXT COLLATE SQLSRV,
    NTPCardNo                             TEXT COLLATE SQLSRV,
    ReferredByHCIName                     TEXT COLLATE SQLSRV,
    isNewBornCareHearingTest              BIT,
    MCP                                   TEXT COLLATE SQLSRV,
    NewbornHearingScreeningRegistryCardNo TEXT COLLATE SQLSRV,
    NewbornHearingScreeningTestRightEar   TEXT COLLATE SQLSRV,
    NewbornHearingScreeningTestLeftEar    TEXT COLLATE SQLSRV,
    PRIMARY KEY (idnum)
);

CREATE TABLE IF NOT EXISTS tbMedDefaultDocument (
    code        TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    Document    TEXT COLLATE SQLSRV,
    PRIMARY KEY (code)
);

CREATE TABLE IF NOT EXISTS tbMedDiagnosis (
    IDNum            TEXT COLLATE SQLSRV,
    DiagID           TEXT COLLATE SQLSRV,
    RVSCode          TEXT COLLATE SQLSRV,
    RelatedOperation TEXT COLLATE SQLSRV,
    DateOfOperation  TEXT COLLATE SQLSRV,
    Laterality       TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum, DiagID)
);

CREATE TABLE IF NOT EXISTS tbMedDoctorRates (
    GroupCode       TEXT COLLATE SQLSRV,
    CaseType        TEXT COLLATE SQLSRV,
    MaxDailyVisit   MONEY,
    DailyVisit      MONEY,
    SurgeonBelow500 MONEY,
    SurgeonUp500    MONEY,
    AnesBelow500    MONEY,
    AnesUp500       MONEY,
    PRIMARY KEY (GroupCode, CaseType)
);

-- Doctors of a claim. Not unique on (IDNum, DocCode): one doctor may serve in two roles.
CREATE TABLE IF NOT EXISTS tbMedDoctors (
    IDNum            TEXT COLLATE SQLSRV,
    DocCode          TEXT COLLATE SQLSRV,
    DocType          TEXT COLLATE SQLSRV,
    ActualPF         MONEY,
    MedicarePF       MONEY,
    PatientPF        MONEY,
    ServicePerformed TEXT COLLATE SQLSRV,
    DatePerformed    DATETIME,
    OrNumber         TEXT COLLATE SQLSRV,
    Payment          MONEY,
    DatePaid         DATETIME,
    WTax             FLOAT,
    Net              MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbMedDoctors ON tbMedDoctors (IDNum, DocCode);

CREATE TABLE IF NOT EXISTS tbMedEmployer (
    EmployerNum     TEXT COLLATE SQLSRV,
    EmployerName    TEXT COLLATE SQLSRV,
    EmployerAddress TEXT COLLATE SQLSRV,
    ContactNum      TEXT COLLATE SQLSRV,
    PRIMARY KEY (EmployerNum)
);

CREATE TABLE IF NOT EXISTS tbMedForm1 (
    Idnum            TEXT COLLATE SQLSRV,
    MemberNumber     TEXT COLLATE SQLSRV,
    MemberType       TEXT COLLATE SQLSRV,
    Form1User        TEXT COLLATE SQLSRV,
    Form1date        DATETIME,
    doctorid         TEXT COLLATE SQLSRV,
    employernum      TEXT COLLATE SQLSRV,
    Cancelled        TEXT COLLATE SQLSRV,
    CancelledRemarks TEXT COLLATE SQLSRV,
    CancelledBy      TEXT COLLATE SQLSRV,
    CancelledDate    DATETIME,
    UncancelledBy    TEXT COLLATE SQLSRV,
    UncancelledDate  DATETIME,
    PRIMARY KEY (Idnum)
);

-- The hospital settings: exactly one row.
CREATE TABLE IF NOT EXISTS tbMedHospital (
    HospitalName                         TEXT COLLATE SQLSRV,
    HospitalAddress                      TEXT COLLATE SQLSRV,
    AccreditationNum                     TEXT COLLATE SQLSRV,
    Beds                                 TEXT COLLATE SQLSRV,
    Category                             TEXT COLLATE SQLSRV,
    PCF                                  MONEY,
    AccountNum                           TEXT COLLATE SQLSRV,
    NewBornPackageID                     TEXT COLLATE SQLSRV,
    Administrator                        TEXT COLLATE SQLSRV,
    AdminTitle                           TEXT COLLATE SQLSRV,
    FormsImplementationDate              DATETIME,
    BenefitsImplementationDate           DATETIME,
    ActivatePhase1                       BIT,
    ActivatePhase1_2                     BIT,
    ActivatePhase2                       BIT,
    isAllowShowReportDescription         BIT,
    MSSD                                 TEXT COLLATE SQLSRV,
    HospitalCode                         TEXT COLLATE SQLSRV,
    ACRFormsImplementationDate           DATETIME,
    isPart34onEntry                      BIT,
    isAllowNewTransmital                 BIT,
    isAlloSeniorDiscountPhic             BIT,
    isAlloSeniorDiscountPhicOut          BIT,
    isAllowPWDDiscountPhic               BIT,
    isAllowPWDDiscountPhicOut            BIT,
    HemodialysisDaysValidation           INTEGER,
    AuthorizedBeds                       INTEGER,
    DaysToPromptPFExpiry                 INTEGER,
    WardRate                             MONEY,
    isAllowCashMeds                      BIT,
    isAllowOperationDate                 DATETIME,
    isAllowUpdateSlashingCharges         BIT,
    isAllowDistributeSlashing            BIT,
    isAllowPrintOutDiagnosis             BIT,
    AllowedPrintOutDiagnosis             INTEGER,
    isAllowTentativeTransmittal          BIT,
    isAllowShowElapsedClaims             BIT,
    isAllowShowRTHClaims                 BIT,
    isAllowMaximize                      BIT,
    isAllowPrintPartV                    BIT,
    isAllowUpdateDoctorPF                BIT,
    isAllowLateSubmission                BIT,
    isAllowTransmittalRefiled            BIT,
    SlashingForm                         TEXT COLLATE SQLSRV,
    isAllowSlashing                      BIT,
    isAllowSignatoryUserAccount          BIT,
    isAllowPatientAutomaticCompute       BIT,
    isAllowEntryAutomaticCompute         BIT,
    isAllowBuildFileNew                  BIT,
    IsAllowIndexNumber                   BIT,
    isAllowDirectAutomaticCompute        BIT,
    IsAllowDeleteTransmittal             BIT,
    IsAllowShowPerformedDate             DATETIME,
    IsAllowLockedFormsPrinting           BIT,
    IsAllowSeparatePart45                BIT,
    IsAllowEditPatientDays               BIT,
    IsAllowPart23Signatory               BIT,
    isAllowNewSearchingCaseRate          BIT,
    isAllowCaseRateTerms                 BIT,
    AllowCaseRateTermsImplementationDate DATETIME,
    EnablePFPHICValidCF1                 BIT,
    isValidate90daysCaserate             BIT,
    isallowSplitCaserate                 BIT,
    isAllowFieldsCF2                     BIT,
    isTransmittalCaseType                BIT,
    isDistributeWholeCaserate            BIT
);

-- Read with Select * into a grid by position: keep the column order.
CREATE TABLE IF NOT EXISTS tbMedicOutDischarges (
    IDNum          TEXT COLLATE SQLSRV,
    DocID          TEXT COLLATE SQLSRV,
    OrderNum       INTEGER,
    DateDischarges DATETIME,
    GroupNum       INTEGER
);
CREATE INDEX IF NOT EXISTS ix_tbMedicOutDischarges ON tbMedicOutDischarges (IDNum, DocID, OrderNum);

-- Transmittal number counters: exactly one row.
CREATE TABLE IF NOT EXISTS tbMedIndexNumber (
    Sequence           INTEGER,
    YearNow            INTEGER,
    TransNum           INTEGER,
    RefiledNum         INTEGER,
    TransNumFFS        INTEGER,
    RefiledNumFFS      INTEGER,
    TransNumCaseRate   INTEGER,
    RefiledNumCaseRate INTEGER
);

CREATE TABLE IF NOT EXISTS tbMedLetterOfUnderpaid (
    Idnum    TEXT COLLATE SQLSRV,
    Document TEXT COLLATE SQLSRV,
    UserID   TEXT COLLATE SQLSRV,
    PRIMARY KEY (Idnum)
);

-- Audit trail. Rows are inserted by position: keep these four columns, in this order, and no other.
CREATE TABLE IF NOT EXISTS tbMedLogs (
    userid      TEXT COLLATE SQLSRV,
    remarks     TEXT COLLATE SQLSRV,
    loginperiod DATETIME,
    idnum       TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedLogs ON tbMedLogs (idnum);

CREATE TABLE IF NOT EXISTS tbmedLogs_BuildfileDoctors (
    UserID    TEXT COLLATE SQLSRV,
    Remarks   TEXT COLLATE SQLSRV,
    TransDate DATETIME
);

CREATE TABLE IF NOT EXISTS tbMedMember (
    MemberNumber TEXT COLLATE SQLSRV,
    MemberType   TEXT COLLATE SQLSRV,
    LastName     TEXT COLLATE SQLSRV,
    FirstName    TEXT COLLATE SQLSRV,
    MiddleName   TEXT COLLATE SQLSRV,
    Street       TEXT COLLATE SQLSRV,
    Barangay     TEXT COLLATE SQLSRV,
    ZipCode      TEXT COLLATE SQLSRV,
    Province     TEXT COLLATE SQLSRV,
    EmployerNum  TEXT COLLATE SQLSRV,
    BirthDate    DATETIME,
    MemberSex    TEXT COLLATE SQLSRV,
    HospNum      TEXT COLLATE SQLSRV,
    UserID       TEXT COLLATE SQLSRV,
    PRIMARY KEY (MemberNumber)
);

CREATE TABLE IF NOT EXISTS tbMedMenu (
    MenuID INTEGER,
    Status BIT,
    PRIMARY KEY (MenuID)
);

CREATE TABLE IF NOT EXISTS tbMedNewORRates (
    Type        TEXT COLLATE SQLSRV,
    FromRUV     INTEGER,
    ToRUV       INTEGER,
    RUVRate     MONEY,
    AppliedDate DATETIME,
    PRIMARY KEY (Type, FromRUV, ToRUV, AppliedDate)
);

CREATE TABLE IF NOT EXISTS tbMedNewRates (
    Type         TEXT COLLATE SQLSRV,
    Category     TEXT COLLATE SQLSRV,
    AppliedDate  DATETIME,
    RoomAndBoard MONEY,
    Drugs        MONEY,
    Others       MONEY,
    PRIMARY KEY (Type, Category, AppliedDate)
);

CREATE TABLE IF NOT EXISTS tbMedORRates (
    Type    TEXT COLLATE SQLSRV,
    FromRUV INTEGER,
    ToRUV   INTEGER,
    RUVRate MONEY,
    PRIMARY KEY (Type, FromRUV, ToRUV)
);

CREATE TABLE IF NOT EXISTS tbMedPackage (
    PackageID       TEXT COLLATE SQLSRV,
    Package         TEXT COLLATE SQLSRV,
    Amount          MONEY,
    PF              MONEY,
    MedRoomBoard    MONEY,
    MedDrugs        MONEY,
    MedOthers       MONEY,
    MedOR           MONEY,
    HCIPercentage   FLOAT,
    PFPercentage    FLOAT,
    Status          BIT,
    IsAllowSlashing BIT,
    isAllowSecondCR BIT,
    isZBenefit      BIT,
    isACR           BIT,
    canMultiple     BIT,
    PRIMARY KEY (PackageID)
);

-- Case rates. An archived copy with the same columns follows.
CREATE TABLE IF NOT EXISTS tbMedPackage_New (
    PackageID          TEXT COLLATE SQLSRV,
    Code               TEXT COLLATE SQLSRV,
    Package            TEXT COLLATE SQLSRV,
    PF                 MONEY,
    Amount             MONEY,
    Status             BIT,
    Type               TEXT COLLATE SQLSRV,
    isAllowSlashing    BIT,
    MedRoomBoard       MONEY,
    isallowSecondCR    BIT,
    isACR              BIT,
    canMultiple        BIT,
    PFPercentage       FLOAT,
    CaseRatePercentage FLOAT,
    HCIPercentage      FLOAT,
    isAllowFistCR      BIT,
    isAllowBothCR      BIT,
    isValidate90Days   BIT,
    isZBenefit         BIT,
    IsHemodialysis     BIT,
    PRIMARY KEY (Code)
);

-- Case rates as they stood before 2024-02-14, same columns as tbMedPackage_New.
CREATE TABLE IF NOT EXISTS tbmedpackage_New_2_14_2024 (
    PackageID          TEXT COLLATE SQLSRV,
    Code               TEXT COLLATE SQLSRV,
    Package            TEXT COLLATE SQLSRV,
    PF                 MONEY,
    Amount             MONEY,
    Status             BIT,
    Type               TEXT COLLATE SQLSRV,
    isAllowSlashing    BIT,
    MedRoomBoard       MONEY,
    isallowSecondCR    BIT,
    isACR              BIT,
    canMultiple        BIT,
    PFPercentage       FLOAT,
    CaseRatePercentage FLOAT,
    HCIPercentage      FLOAT,
    isAllowFistCR      BIT,
    isAllowBothCR      BIT,
    isValidate90Days   BIT,
    isZBenefit         BIT,
    IsHemodialysis     BIT,
    PRIMARY KEY (Code)
);

-- The claim header: one row per admission, registration or direct-filer number.
CREATE TABLE IF NOT EXISTS tbMedPatient (
    IDNum               TEXT COLLATE SQLSRV,
    HospNum             TEXT COLLATE SQLSRV,
    AdmDate             DATETIME,
    DcrDate             DATETIME,
    PatientDays         INTEGER,
    ClaimUserID         TEXT COLLATE SQLSRV,
    MemberNumber        TEXT COLLATE SQLSRV,
    MemberType          TEXT COLLATE SQLSRV,
    TransMemberType     TEXT COLLATE SQLSRV,
    TrackingNumber      TEXT COLLATE SQLSRV,
    isFiled             BIT,
    isForm2Printed      BIT,
    Form2Printed        TEXT COLLATE SQLSRV,
    IllnessCode         TEXT COLLATE SQLSRV,
    RVS                 TEXT COLLATE SQLSRV,
    FirstICDRVS         TEXT COLLATE SQLSRV,
    SecondICDRVS        TEXT COLLATE SQLSRV,
    FirstICDRVSAddOn    TEXT COLLATE SQLSRV,
    SecondICDRVSAddOn   TEXT COLLATE SQLSRV,
    WaiverRamarks       TEXT COLLATE SQLSRV,
    WaiverORnumber      TEXT COLLATE SQLSRV,
    WaiverORAmount      MONEY,
    isCashMeds          BIT,
    TagRefiled          BIT,
    TagTransmittal      BIT,
    istagrth            BIT,
    RTHDate             DATETIME,
    RTHRemarks          TEXT COLLATE SQLSRV,
    PaymentDenied       BIT,
    ReasonDenied        TEXT COLLATE SQLSRV,
    DateDenied          DATETIME,
    DateAppealMain      DATETIME,
    DateApproved        DATETIME,
    DateDeniedMain      DATETIME,
    ReasonDeniedMain    TEXT COLLATE SQLSRV,
    isLetterPrinted     BIT,
    isLetterPrintedRTH  BIT,
    TransmittalNum      TEXT COLLATE SQLSRV,
    RefiledNum          TEXT COLLATE SQLSRV,
    IndexNumber         TEXT COLLATE SQLSRV,
    TransDate           DATETIME,
    RefiledDate         DATETIME,
    TransBatch          INTEGER,
    RefiledBatch        INTEGER,
    BatchType           TEXT COLLATE SQLSRV,
    TransUserID         TEXT COLLATE SQLSRV,
    PHICReceived        DATETIME,
    PHICRefiledReceived DATETIME,
    isTBDotsPatient     BIT,
    SOAFooter           TEXT COLLATE SQLSRV,
    TotalRefunded       MONEY,
    VoucherNum          TEXT COLLATE SQLSRV,
    DebitMemo           TEXT COLLATE SQLSRV,
    DoctorRefunded      MONEY,
    ForPurging          TEXT COLLATE SQLSRV,
    UpdateUserID        TEXT COLLATE SQLSRV,
    AprDateSigned       DATETIME,
    AprRelCode          TEXT COLLATE SQLSRV,
    AprRelDesc          TEXT COLLATE SQLSRV,
    AprReasonCode       TEXT COLLATE SQLSRV,
    AprReasonDesc       TEXT COLLATE SQLSRV,
    AprThumbmarkedBy    TEXT COLLATE SQLSRV,
    APRSignedBy         TEXT COLLATE SQLSRV,
    APRAuthRep          TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Read with Select * into a grid by position: keep the column order.
CREATE TABLE IF NOT EXISTS tbMedPayment (
    IdNum        TEXT COLLATE SQLSRV,
    PaymentOrder INTEGER,
    ORNumber     TEXT COLLATE SQLSRV,
    DatePaid     DATETIME,
    Amount       MONEY,
    Tax          MONEY,
    RoomBoardAmt MONEY,
    DrugAmt      MONEY,
    OthersAmt    MONEY,
    ORAmt        MONEY,
    APVNum       TEXT COLLATE SQLSRV,
    Period       TEXT COLLATE SQLSRV,
    RefundAmount MONEY,
    RefundDate   DATETIME,
    PRIMARY KEY (IdNum, PaymentOrder)
);

CREATE TABLE IF NOT EXISTS tbMedPettyCash (
    idnum        TEXT COLLATE SQLSRV,
    ORNumber     TEXT COLLATE SQLSRV,
    DatePaid     DATETIME,
    paymentfor   TEXT COLLATE SQLSRV,
    Entry        TEXT COLLATE SQLSRV,
    RefundAmount MONEY,
    Payment      MONEY,
    PatientName  TEXT COLLATE SQLSRV,
    UserID       TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedPettyCash ON tbMedPettyCash (idnum);

CREATE TABLE IF NOT EXISTS tbMedQO (
    ReportMonth  DATETIME,
    LineNumber   INTEGER,
    Description  TEXT COLLATE SQLSRV,
    Total        INTEGER,
    WithinTarget INTEGER,
    Percentage   FLOAT
);

CREATE TABLE IF NOT EXISTS tbMedRates (
    Type         TEXT COLLATE SQLSRV,
    Category     TEXT COLLATE SQLSRV,
    RoomAndBoard MONEY,
    Drugs        MONEY,
    Others       MONEY,
    PRIMARY KEY (Type, Category)
);

CREATE TABLE IF NOT EXISTS tbMedRelationship (
    IDNum        TEXT COLLATE SQLSRV,
    Membernumber TEXT COLLATE SQLSRV,
    Relationship TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbMedRVS (
    Node_Key    TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    Unit        FLOAT,
    NewUnit     FLOAT,
    Parent_Key  TEXT COLLATE SQLSRV,
    PRIMARY KEY (Node_Key)
);

CREATE TABLE IF NOT EXISTS tbMedSignatory (
    Code             INTEGER,
    Name             TEXT COLLATE SQLSRV,
    OfficialCapacity TEXT COLLATE SQLSRV,
    Status           BIT,
    isTransmittal    BIT,
    PRIMARY KEY (Code)
);

-- Rows are inserted by position: RevenueID, PHICAmount, IDNum, ItemID, date, LocationID, UserID.
CREATE TABLE IF NOT EXISTS tbMedSOA (
    RevenueID  TEXT COLLATE SQLSRV,
    PHICAmount MONEY,
    IDNum      TEXT COLLATE SQLSRV,
    ItemID     TEXT COLLATE SQLSRV,
    TransDate  DATETIME,
    LocationID TEXT COLLATE SQLSRV,
    UserID     TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedSOA ON tbMedSOA (IDNum, RevenueID, ItemID, LocationID);

CREATE TABLE IF NOT EXISTS tbMedStatisticsReport (
    StartDate   DATETIME,
    EndDate     DATETIME,
    TransType   TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    NHIP        INTEGER,
    NONNHIP     INTEGER,
    LineNumber  INTEGER
);
CREATE INDEX IF NOT EXISTS ix_tbMedStatisticsReport ON tbMedStatisticsReport (StartDate, EndDate, TransType, LineNumber);

CREATE TABLE IF NOT EXISTS tbMedType (
    Code INTEGER,
    Name TEXT COLLATE SQLSRV,
    PRIMARY KEY (Code)
);

CREATE TABLE IF NOT EXISTS tbMedUserSetting (
    EmployeeID TEXT COLLATE SQLSRV,
    MenuID     INTEGER,
    Status     BIT,
    PRIMARY KEY (EmployeeID, MenuID)
);

-- One-column scratch table, inserted by position.
CREATE TABLE IF NOT EXISTS tbPHIC_AdmDiagnosis (
    AdmDiagnosis TEXT COLLATE SQLSRV
);

CREATE TABLE IF NOT EXISTS tbPHICOtherHospital (
    MemberNumber      TEXT COLLATE SQLSRV,
    OrderNum          INTEGER,
    ConfinementPeriod TEXT COLLATE SQLSRV,
    HospitalName      TEXT COLLATE SQLSRV,
    RoomAndBoard      TEXT COLLATE SQLSRV,
    Drugs             TEXT COLLATE SQLSRV,
    Others            TEXT COLLATE SQLSRV,
    ORFee             TEXT COLLATE SQLSRV,
    PhysicianFee      TEXT COLLATE SQLSRV,
    SurgeonFee        TEXT COLLATE SQLSRV,
    AnesFee           TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbPHICOtherHospital ON tbPHICOtherHospital (MemberNumber, OrderNum);

CREATE TABLE IF NOT EXISTS tbQualityObjective (
    IDNum           TEXT COLLATE SQLSRV,
    Remarks         TEXT COLLATE SQLSRV,
    CancelForm1     TEXT COLLATE SQLSRV,
    Form1Date       DATETIME,
    Form1By         TEXT COLLATE SQLSRV,
    ComputeDate     DATETIME,
    ComputeBy       TEXT COLLATE SQLSRV,
    TransmittalDate DATETIME,
    TransmittalBy   TEXT COLLATE SQLSRV,
    UserID          TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbReportsDescription (
    ReportID    INTEGER,
    Name        TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    PRIMARY KEY (ReportID)
);

-- Work tables of the procedures and reports.

-- One row per saved computation.
CREATE TABLE IF NOT EXISTS tbMedComputedLog (
    IDNum     TEXT COLLATE SQLSRV,
    UserID    TEXT COLLATE SQLSRV,
    Remarks   TEXT COLLATE SQLSRV,
    TransDate DATETIME
);
CREATE INDEX IF NOT EXISTS ix_tbMedComputedLog ON tbMedComputedLog (IDNum);

-- Changes to the build-file classification.
CREATE TABLE IF NOT EXISTS tbMedBuildFileLog (
    ItemCode  TEXT COLLATE SQLSRV,
    SectionID TEXT COLLATE SQLSRV,
    UserID    TEXT COLLATE SQLSRV,
    Remarks   TEXT COLLATE SQLSRV,
    TransDate DATETIME
);
CREATE INDEX IF NOT EXISTS ix_tbMedBuildFileLog ON tbMedBuildFileLog (ItemCode, SectionID);

-- Maternity care package record. A later save of the same admission replaces it.
CREATE TABLE IF NOT EXISTS tbMedMaternity (
    IDNum                TEXT COLLATE SQLSRV,
    PrenatalDate         DATETIME,
    PrenatalVitalSigns   BIT,
    PrenatalAscertain    BIT,
    MenstrualHistLMP     DATETIME,
    MenarcheAge          TEXT COLLATE SQLSRV,
    ObstetricHist        TEXT COLLATE SQLSRV,
    ObstetricRisk        TEXT COLLATE SQLSRV,
    MedSurgRisk          TEXT COLLATE SQLSRV,
    AdmDiagnosis         TEXT COLLATE SQLSRV,
    BenefitsAvailment    BIT,
    ExpectedDeliveryDate DATETIME,
    VisitDate            TEXT COLLATE SQLSRV,
    AOG                  TEXT COLLATE SQLSRV,
    Weight               TEXT COLLATE SQLSRV,
    CR                   TEXT COLLATE SQLSRV,
    RR                   TEXT COLLATE SQLSRV,
    BP                   TEXT COLLATE SQLSRV,
    Temperature          TEXT COLLATE SQLSRV,
    DeliveryDate         DATETIME,
    ObstetricIndex       TEXT COLLATE SQLSRV,
    AOGbyLMP             TEXT COLLATE SQLSRV,
    DeliveryManner       TEXT COLLATE SQLSRV,
    Presentation         TEXT COLLATE SQLSRV,
    FetalOutcome         TEXT COLLATE SQLSRV,
    Sex                  TEXT COLLATE SQLSRV,
    BirthWeight          TEXT COLLATE SQLSRV,
    APGARScore           TEXT COLLATE SQLSRV,
    PostpartumDate       DATETIME,
    DCRDate              DATETIME,
    PostpartumCare       TEXT COLLATE SQLSRV,
    PospartumRemarks     TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Rows handed to the transmittal letter, per user and transmittal date.
CREATE TABLE IF NOT EXISTS tbMedTransmittalLetter (
    UserID         TEXT COLLATE SQLSRV,
    TransDate      DATETIME,
    TransmittalNum TEXT COLLATE SQLSRV,
    IDNum          TEXT COLLATE SQLSRV,
    PatientName    TEXT COLLATE SQLSRV,
    MemberName     TEXT COLLATE SQLSRV,
    PackageID      TEXT COLLATE SQLSRV,
    isRefiled      TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedTransmittalLetter ON tbMedTransmittalLetter (UserID, TransDate);

-- Patients removed from a transmittal.
CREATE TABLE IF NOT EXISTS tbMedTransmittalLogs (
    IDNum     TEXT COLLATE SQLSRV,
    UserID    TEXT COLLATE SQLSRV,
    Remarks   TEXT COLLATE SQLSRV,
    TransDate DATETIME
);
CREATE INDEX IF NOT EXISTS ix_tbMedTransmittalLogs ON tbMedTransmittalLogs (IDNum);

-- Member type at admission.
CREATE TABLE IF NOT EXISTS tbMedAdmMedicareType (
    IDNum      TEXT COLLATE SQLSRV,
    MemberType TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Case type of an admission for pharmacy tagging.
CREATE TABLE IF NOT EXISTS tbMedPatientCase (
    IDNum    TEXT COLLATE SQLSRV,
    CaseType TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Late-submission mark of a claim.
CREATE TABLE IF NOT EXISTS tbMedLateSubmission (
    IDNum            TEXT COLLATE SQLSRV,
    isLateSubmission BIT,
    UserID           TEXT COLLATE SQLSRV,
    TransDate        DATETIME,
    PRIMARY KEY (IDNum)
);

-- Footer remarks of the claim form.
CREATE TABLE IF NOT EXISTS tbMedFooterRemarks (
    IDNum   TEXT COLLATE SQLSRV,
    Remarks TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Diagnoses 6 to 20 of a claim, with their ICD-10 codes.
CREATE TABLE IF NOT EXISTS tbMedOtherDiagnosis (
    IDNum       TEXT COLLATE SQLSRV,
    Diagnosis6  TEXT COLLATE SQLSRV,
    Diagnosis7  TEXT COLLATE SQLSRV,
    Diagnosis8  TEXT COLLATE SQLSRV,
    Diagnosis9  TEXT COLLATE SQLSRV,
    Diagnosis10 TEXT COLLATE SQLSRV,
    Diagnosis11 TEXT COLLATE SQLSRV,
    Diagnosis12 TEXT COLLATE SQLSRV,
    Diagnosis13 TEXT COLLATE SQLSRV,
    Diagnosis14 TEXT COLLATE SQLSRV,
    Diagnosis15 TEXT COLLATE SQLSRV,
    Diagnosis16 TEXT COLLATE SQLSRV,
    Diagnosis17 TEXT COLLATE SQLSRV,
    Diagnosis18 TEXT COLLATE SQLSRV,
    Diagnosis19 TEXT COLLATE SQLSRV,
    Diagnosis20 TEXT COLLATE SQLSRV,
    ICDCode6    TEXT COLLATE SQLSRV,
    ICDCode7    TEXT COLLATE SQLSRV,
    ICDCode8    TEXT COLLATE SQLSRV,
    ICDCode9    TEXT COLLATE SQLSRV,
    ICDCode10   TEXT COLLATE SQLSRV,
    ICDCode11   TEXT COLLATE SQLSRV,
    ICDCode12   TEXT COLLATE SQLSRV,
    ICDCode13   TEXT COLLATE SQLSRV,
    ICDCode14   TEXT COLLATE SQLSRV,
    ICDCode15   TEXT COLLATE SQLSRV,
    ICDCode16   TEXT COLLATE SQLSRV,
    ICDCode17   TEXT COLLATE SQLSRV,
    ICDCode18   TEXT COLLATE SQLSRV,
    ICDCode19   TEXT COLLATE SQLSRV,
    ICDCode20   TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Discount (LineType D) and HMO (LineType H) lines of the statement of account.
CREATE TABLE IF NOT EXISTS tbMedSOADiscount (
    IDNum       TEXT COLLATE SQLSRV,
    LineType    TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    Amount      MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbMedSOADiscount ON tbMedSOADiscount (IDNum);

-- Statement of charges, per admission and user.
CREATE TABLE IF NOT EXISTS tbMedRepCharges (
    IDNum       TEXT COLLATE SQLSRV,
    UserID      TEXT COLLATE SQLSRV,
    LineNum     INTEGER,
    TransDate   DATETIME,
    RevenueID   TEXT COLLATE SQLSRV,
    ItemID      TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    Quantity    FLOAT,
    Amount      MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbMedRepCharges ON tbMedRepCharges (IDNum, UserID);

-- Parts III/IV and Claim Form 2 charges, per admission and encoding user.
CREATE TABLE IF NOT EXISTS tbMedRepClaimCharges (
    IDNum       TEXT COLLATE SQLSRV,
    UserID      TEXT COLLATE SQLSRV,
    LineNum     INTEGER,
    Category    TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    Actual      MONEY,
    Medicare    MONEY,
    Patient     MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbMedRepClaimCharges ON tbMedRepClaimCharges (IDNum, UserID);

-- Daily deductions and claims, per user.
CREATE TABLE IF NOT EXISTS tbMedRepDaily (
    UserID       TEXT COLLATE SQLSRV,
    IDNum        TEXT COLLATE SQLSRV,
    PatientName  TEXT COLLATE SQLSRV,
    AdmDate      DATETIME,
    DcrDate      DATETIME,
    MemberType   TEXT COLLATE SQLSRV,
    HospitalBill MONEY,
    RoomBoard    MONEY,
    Drugs        MONEY,
    Others       MONEY,
    ORFee        MONEY,
    PF           MONEY,
    Total        MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbMedRepDaily ON tbMedRepDaily (UserID);

-- Under-, over-, fully and unpaid claims, per user.
CREATE TABLE IF NOT EXISTS tbMedRepPaymentStatus (
    UserID        TEXT COLLATE SQLSRV,
    IDNum         TEXT COLLATE SQLSRV,
    PatientName   TEXT COLLATE SQLSRV,
    Confinement   TEXT COLLATE SQLSRV,
    HospitalClaim MONEY,
    Payments      MONEY,
    Balance       MONEY,
    Status        TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedRepPaymentStatus ON tbMedRepPaymentStatus (UserID);

-- Laboratory, X-ray, OR and summary logbooks, per user.
CREATE TABLE IF NOT EXISTS tbMedRepLogBook (
    UserID      TEXT COLLATE SQLSRV,
    LogType     TEXT COLLATE SQLSRV,
    IDNum       TEXT COLLATE SQLSRV,
    PatientName TEXT COLLATE SQLSRV,
    TransDate   DATETIME,
    ItemName    TEXT COLLATE SQLSRV,
    Quantity    FLOAT,
    Amount      MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbMedRepLogBook ON tbMedRepLogBook (UserID, LogType);

-- step 2

-- The claim as entered: the patient's data on the claim header, the charges as claimed, the diagnosis
-- texts and codes, and the doctor's identity as it stood when the claim was saved.
ALTER TABLE tbMedPatient ADD COLUMN LastName TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN FirstName TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN MiddleName TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN Street TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN Barangay TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN ZipCode TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN Province TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN Age TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN Sex TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN Relationship TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN PatientCondition TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN CaseType TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN isPTB BIT;
ALTER TABLE tbMedPatient ADD COLUMN AdmDiagnosis TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN ClaimDate DATETIME;
ALTER TABLE tbMedPatient ADD COLUMN UserID TEXT COLLATE SQLSRV;
ALTER TABLE tbMedClaim ADD COLUMN HospitalClaimRoomBoard MONEY;
ALTER TABLE tbMedClaim ADD COLUMN HospitalClaimDrug MONEY;
ALTER TABLE tbMedClaim ADD COLUMN HospitalClaimOthers MONEY;
ALTER TABLE tbMedClaim ADD COLUMN HospitalClaimOR MONEY;
ALTER TABLE tbMedClaim ADD COLUMN HospitalClaimOutside MONEY;
ALTER TABLE tbMedClaim ADD COLUMN PatientClaimRoomBoard MONEY;
ALTER TABLE tbMedClaim ADD COLUMN PatientClaimDrug MONEY;
ALTER TABLE tbMedClaim ADD COLUMN PatientClaimOthers MONEY;
ALTER TABLE tbMedClaim ADD COLUMN PatientClaimOR MONEY;
ALTER TABLE tbMedClaim ADD COLUMN PatientClaimOutside MONEY;
ALTER TABLE tbMedDiagnosis ADD COLUMN Diagnosis TEXT COLLATE SQLSRV;
ALTER TABLE tbMedDiagnosis ADD COLUMN ICDCode TEXT COLLATE SQLSRV;
ALTER TABLE tbMedDoctors ADD COLUMN DoctorName TEXT COLLATE SQLSRV;
ALTER TABLE tbMedDoctors ADD COLUMN DoctorTIN TEXT COLLATE SQLSRV;
ALTER TABLE tbMedDoctors ADD COLUMN AccreditationNo TEXT COLLATE SQLSRV;

-- step 3

-- The role of each doctor the benefit computation recorded ("P", "S2", ...), and the claim-entry
-- milestone of the quality objective with the member number it was entered under.
ALTER TABLE tbMedActualDoctor ADD COLUMN DocType TEXT COLLATE SQLSRV;
ALTER TABLE tbQualityObjective ADD COLUMN EntryDate DATETIME;
ALTER TABLE tbQualityObjective ADD COLUMN EntryBy TEXT COLLATE SQLSRV;
ALTER TABLE tbQualityObjective ADD COLUMN MemberNumber TEXT COLLATE SQLSRV;

-- step 4

-- The doctors' fee shares of a saved computation. tbMedActualDoctor lists the doctors of the computation
-- in the order they were saved (every save deletes and rewrites them), with the insurer's share and the
-- shares taken from the first and second case rate; tbMedDoctors, the claim's doctors, gets the same
-- shares, and the user who saved them.
ALTER TABLE tbMedActualDoctor ADD COLUMN MedicarePF MONEY;
ALTER TABLE tbMedActualDoctor ADD COLUMN FirstCase MONEY;
ALTER TABLE tbMedActualDoctor ADD COLUMN SecondCase MONEY;
ALTER TABLE tbMedDoctors ADD COLUMN FirstCase MONEY;
ALTER TABLE tbMedDoctors ADD COLUMN SecondCase MONEY;
ALTER TABLE tbMedDoctors ADD COLUMN UserID TEXT COLLATE SQLSRV;
-- The split case-rate shares of a doctor: the claim's total actual fee and the fee parts of the two case
-- rates as the computation stood when the doctor was saved.
CREATE TABLE IF NOT EXISTS tbMedDoctors_Package (
    IDNum         TEXT COLLATE SQLSRV,
    DocCode       TEXT COLLATE SQLSRV,
    DocType       TEXT COLLATE SQLSRV,
    MedicarePF    MONEY,
    ActualPF      MONEY,
    TotalActualPF MONEY,
    FirstCasePF   MONEY,
    SecondCasePF  MONEY,
    FirstCase     MONEY,
    SecondCase    MONEY,
    UserID        TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbMedDoctors_Package ON tbMedDoctors_Package (IDNum, DocCode);

-- step 5

-- The claim's last-saved stamp: every save of the claim from the entry or the computation window counts it
-- up, so a save can tell that another workstation saved the claim after this one opened it.
ALTER TABLE tbMedPatient ADD COLUMN LastSavedStamp INTEGER NOT NULL DEFAULT 0;

-- step 6

-- A patient's claims are found by hospital number (the case-rate look-backs, the confinement-day counts),
-- a member's by member number, the claims tagged for transmittal and the filed ones by their flags (the
-- marks of the main window's lists); the date a claim was last computed is read from the log's index alone.
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_HospNum ON tbMedPatient (HospNum);
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_MemberNumber ON tbMedPatient (MemberNumber);
CREATE INDEX IF NOT EXISTS ix_tbMedRelationship_Membernumber ON tbMedRelationship (Membernumber);
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_TagTransmittal ON tbMedPatient (TagTransmittal);
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_isFiled ON tbMedPatient (isFiled);
DROP INDEX IF EXISTS ix_tbMedComputedLog;
CREATE INDEX IF NOT EXISTS ix_tbMedComputedLog_Date ON tbMedComputedLog (IDNum, TransDate);

-- step 7

-- What the main window's claim lists read of a claim (whether and where it is posted, its member, its
-- dates), from the index alone: a fraction of the table's pages.
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_Lists ON tbMedPatient (IDNum, TransmittalNum, RefiledNum, MemberNumber,
                                                                  MemberType, HospNum, AdmDate, DcrDate);

-- step 8

-- The sections of the Relative Value Scale, the inner nodes of its tree: a key beginning with "_" and the
-- key of the section it belongs to ("_0" for the scale itself). A code's section is its Parent_Key in
-- tbMedRVS.
CREATE TABLE IF NOT EXISTS tbMedRVSSection (
    Node_Key    TEXT COLLATE SQLSRV,
    Parent_Key  TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    PRIMARY KEY (Node_Key)
);
CREATE INDEX IF NOT EXISTS ix_tbMedRVS_Parent ON tbMedRVS (Parent_Key);

-- step 9
-- The transmittal look-ups: the claims transmitted on a day (ordinary and refiled), and the index numbers
-- of a day.
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_TransDate ON tbMedPatient (TransDate);
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_RefiledDate ON tbMedPatient (RefiledDate);
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_IndexNumber ON tbMedPatient (IndexNumber);
-- A claim waits for a transmittal once (and once more as refiled): a second pick of the same claim would
-- be listed, recorded and handed to the letter twice. Rows a folder already holds twice are kept once.
DELETE FROM Medic_DumpTransmittal WHERE rowid NOT IN
    (SELECT min(rowid) FROM Medic_DumpTransmittal GROUP BY IDNum, ifnull(isRefiled, ''));
CREATE UNIQUE INDEX IF NOT EXISTS ux_Medic_DumpTransmittal ON Medic_DumpTransmittal (IDNum, isRefiled);

-- step 10
-- The medicines that count as compensable, as the pharmacy lists them for the claims office.
CREATE TABLE IF NOT EXISTS tbMedCompensableMed (
    ItemID      TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    MedType     TEXT COLLATE SQLSRV,
    GenericName TEXT COLLATE SQLSRV,
    PRIMARY KEY (ItemID)
);

-- step 11
-- The hospital's settings for the eClaims file, one row: the accreditation code that heads the file's number,
-- the user name and password of the insurer's service, the hospital's e-mail and the web address of the
-- statement of account that every claim of the file points to.
CREATE TABLE IF NOT EXISTS tbMedEClaims (
    AccreCode     TEXT COLLATE SQLSRV,
    UserName      TEXT COLLATE SQLSRV,
    UserPassword  TEXT COLLATE SQLSRV,
    HospitalEmail TEXT COLLATE SQLSRV,
    DocumentURL   TEXT COLLATE SQLSRV
);

-- step 12
-- The insurer's office each member type's transmittal letter is addressed to: two lines under the office's
-- name.
ALTER TABLE tbMedType ADD COLUMN LetterAddress1 TEXT COLLATE SQLSRV;
ALTER TABLE tbMedType ADD COLUMN LetterAddress2 TEXT COLLATE SQLSRV;

-- step 13
-- What a tagging line carries besides its tag: the item's name, billed quantity and charge category as the
-- tagging window listed them, the medicine type of the item, and the claim's case and member type at the
-- tagging. A line is one (admission, user, item, revenue centre, reference number); the index finds it.
ALTER TABLE Medic_DumpCompensable ADD COLUMN Description TEXT COLLATE SQLSRV;
ALTER TABLE Medic_DumpCompensable ADD COLUMN Quantity FLOAT;
ALTER TABLE Medic_DumpCompensable ADD COLUMN Position TEXT COLLATE SQLSRV;
ALTER TABLE Medic_DumpCompensable ADD COLUMN ItemType TEXT COLLATE SQLSRV;
ALTER TABLE Medic_DumpCompensable ADD COLUMN CaseType TEXT COLLATE SQLSRV;
ALTER TABLE Medic_DumpCompensable ADD COLUMN MedType TEXT COLLATE SQLSRV;
CREATE INDEX IF NOT EXISTS ix_Medic_DumpCompensable_Line ON Medic_DumpCompensable (IDNum, Code, RevenueID, RefNum);

-- step 14
-- What the insurer's eClaims file needs of a confinement and the entry did not keep: the accreditation code
-- of the facility a transferred patient went to, and the pre-authorization date of a Z-benefit package.
ALTER TABLE tbMedConfinementInfo ADD COLUMN ReferralIHCPAccreCode TEXT COLLATE SQLSRV;
ALTER TABLE tbMedConfinementInfo ADD COLUMN ZBPPreAuthDate DATETIME;

-- step 15
-- Each clerk prepares transmittals on a work list of his own: a claim picked for a transmittal waits under
-- the code of the clerk who picked it, so two clerks preparing transmittals at once neither see nor send each
-- other's claims. Rows a folder holds from before (no code) stay on every clerk's list, as they were.
ALTER TABLE Medic_DumpTransmittal ADD COLUMN UserID TEXT COLLATE SQLSRV;

-- step 25
-- A tag rebuilds the claim's compensable items and reads each of its charge lines' item back: the item is
-- found by claim, code and revenue centre, not by reading every item of the claim once per line.
CREATE INDEX IF NOT EXISTS ix_Medic_Compensable_Item ON Medic_Compensable (IDNum, Code, RevenueID);
-- When each computation was last computed (its latest log row), kept on the computation's row as the log is
-- written (in the same transaction, by the triggers below): the Computed list reads it with the row instead
-- of searching the log once per row. Filled here for the log already kept.
ALTER TABLE tbMedActual ADD COLUMN LastComputed DATETIME;
UPDATE tbMedActual SET LastComputed = (SELECT max(L.TransDate) FROM tbMedComputedLog L WHERE L.IDNum = tbMedActual.IDNum);
CREATE TRIGGER IF NOT EXISTS tr_tbMedComputedLog_Insert AFTER INSERT ON tbMedComputedLog BEGIN
    UPDATE tbMedActual SET LastComputed = (SELECT max(L.TransDate) FROM tbMedComputedLog L
        WHERE L.IDNum = tbMedActual.IDNum) WHERE IDNum = NEW.IDNum;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMedComputedLog_Update AFTER UPDATE OF IDNum, TransDate ON tbMedComputedLog BEGIN
    UPDATE tbMedActual SET LastComputed = (SELECT max(L.TransDate) FROM tbMedComputedLog L
        WHERE L.IDNum = tbMedActual.IDNum) WHERE IDNum = NEW.IDNum OR IDNum = OLD.IDNum;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMedComputedLog_Delete AFTER DELETE ON tbMedComputedLog BEGIN
    UPDATE tbMedActual SET LastComputed = (SELECT max(L.TransDate) FROM tbMedComputedLog L
        WHERE L.IDNum = tbMedActual.IDNum) WHERE IDNum = OLD.IDNum;
END;
-- A computation row written again (a save deletes and inserts it) after its log rows.
CREATE TRIGGER IF NOT EXISTS tr_tbMedActual_LastComputed AFTER INSERT ON tbMedActual BEGIN
    UPDATE tbMedActual SET LastComputed = (SELECT max(L.TransDate) FROM tbMedComputedLog L
        WHERE L.IDNum = NEW.IDNum) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMedActual_LastComputed_IDNum AFTER UPDATE OF IDNum ON tbMedActual BEGIN
    UPDATE tbMedActual SET LastComputed = (SELECT max(L.TransDate) FROM tbMedComputedLog L
        WHERE L.IDNum = NEW.IDNum) WHERE rowid = NEW.rowid;
END;

-- step 35
-- The numbers users' rights are kept under, as the rights editor lists them: the tab (group and level) a
-- number is shown on, its place there and its description. Reference rows, the same in every installation;
-- the menus themselves read only tbMedMenu and tbMedUserSetting.
CREATE TABLE IF NOT EXISTS tbMedMenuList (
    MenuID      INTEGER,
    MenuGroup   TEXT COLLATE SQLSRV,
    MenuLevel   TEXT COLLATE SQLSRV,
    SortOrder   INTEGER,
    Description TEXT COLLATE SQLSRV,
    PRIMARY KEY (MenuID)
);
INSERT OR REPLACE INTO tbMedMenuList (MenuID, MenuGroup, MenuLevel, SortOrder, Description) VALUES
    (1, '', '1', 1, 'Data Entry'),
    (2, 'A', '2', 2, 'Direct Filing'),
    (3, 'A', '2', 3, 'Medicare Data Entry'),
    (4, 'A', '2', 4, 'Automatic Computation'),
    (5, 'A', '2', 5, 'Slashing for Pharmacy'),
    (6, 'A', '2', 6, 'Medicare Form 1 Entry'),
    (7, 'A', '2', 7, 'Form 1 Cancellation'),
    (8, 'A', '2', 8, 'PHIC Received Date of Claims'),
    (9, 'A', '2', 9, 'PHIC Received Date of Claims > Individual Tagging'),
    (10, 'A', '2', 10, 'PHIC Received Date of Claims > By Batch'),
    (11, 'A', '2', 11, 'Returned to Hospital Claims'),
    (12, 'A', '2', 12, 'Batch Payment Entry'),
    (13, 'A', '2', 13, 'Payment Entry'),
    (14, 'A', '2', 14, 'Reprinting Part 3 and 4'),
    (15, 'A', '2', 15, 'Reprinting Part 3 and 4 > Computed Claims Only'),
    (16, 'A', '2', 16, 'Reprinting Part 3 and 4 > With Form 2'),
    (17, 'A', '2', 17, 'View Transmitted Claims'),
    (18, 'A', '2', 18, 'View Previous Member Availment'),
    (19, 'A', '2', 19, 'Reason for Underpayment'),
    (20, '', '1', 20, 'Reports'),
    (21, 'B', '2', 21, 'Statement of Accounts'),
    (22, 'B', '2', 22, 'Statement of Accounts > SOA Complete'),
    (23, 'B', '2', 23, 'Statement of Accounts > PHIC Summary'),
    (24, 'B', '2', 24, 'Statement of Accounts > Maternity SOA'),
    (25, 'B', '2', 25, 'Form III and IV'),
    (26, 'B', '2', 26, 'Form III and IV > Old Format'),
    (27, 'B', '2', 27, 'Form III and IV > New Format'),
    (28, 'B', '2', 28, 'Medicare Claim (Form II)'),
    (29, 'B', '2', 29, 'Medicare Claim (Form II) > Pre-printed Format (New)'),
    (30, 'B', '2', 30, 'Medicare Claim (Form II) > Standard Format (New)'),
    (31, 'B', '2', 31, 'Medicare Claim (Form II) > Maternity Care Package'),
    (32, 'B', '2', 32, 'Medicare Claim (Form II) > Pre-printed Format (Old)'),
    (33, 'B', '2', 33, 'Medicare Claim (Form II) > Standard Format (Old)'),
    (34, 'B', '2', 34, 'Part V'),
    (35, 'B', '2', 35, 'Part V > Standard Format'),
    (36, 'B', '2', 36, 'Part V > Blank Form'),
    (37, 'B', '2', 37, 'Transmittal Report'),
    (38, 'B', '2', 1038, 'Medicare Deductions/Claims Report'),
    (39, 'B', '2', 1039, 'Medicare Deductions/Claims Report > Detailed'),
    (40, 'B', '2', 1040, 'Medicare Deductions/Claims Report > Detailed > In-Patient'),
    (41, 'B', '2', 1041, 'Medicare Deductions/Claims Report > Detailed > Out-Patient'),
    (42, 'B', '2', 1042, 'Medicare Deductions/Claims Report > Detailed > All'),
    (43, 'B', '2', 1043, 'Medicare Deductions/Claims Report > Summary'),
    (44, 'B', '2', 1044, 'Medicare Deductions/Claims Report > Summary > In-Patient'),
    (45, 'B', '2', 1045, 'Medicare Deductions/Claims Report > Summary > Out-Patient'),
    (46, 'B', '2', 1046, 'Medicare Deductions/Claims Report > Summary > All'),
    (47, 'B', '2', 1047, 'PHIC Summary of Payment > Summary of Payment'),
    (48, 'B', '2', 1048, 'Payment Summary Report > Summary Report'),
    (49, 'B', '2', 1049, 'Payment Register'),
    (50, 'B', '2', 1050, 'Schedule Of Underpayment Per OR'),
    (51, 'B', '2', 1051, 'Daily Medicare Deductions'),
    (52, 'B', '2', 1052, 'Receivable Status'),
    (53, 'B', '2', 1053, 'Receivable Status > Aging Support'),
    (54, 'B', '2', 1054, 'Receivable Status > Aging Support > Underpaid Claims'),
    (55, 'B', '2', 1055, 'Receivable Status > Aging Support > Overpaid Claims'),
    (56, 'B', '2', 1056, 'Receivable Status > Aging Support > Fullypaid Claims'),
    (57, 'B', '2', 1057, 'Receivable Status > Aging Support > Unpaid Claims'),
    (58, 'B', '2', 1058, 'Receivable Status > Updated'),
    (59, 'B', '2', 1059, 'Receivable Status > Updated > Underpaid Claims'),
    (60, 'B', '2', 1060, 'Receivable Status > Updated > Overpaid Claims'),
    (61, 'B', '2', 1061, 'Receivable Status > Updated > Fullypaid Claims'),
    (62, 'B', '2', 1062, 'Receivable Status > Updated > Unpaid Claims'),
    (63, 'B', '2', 1063, 'Receivable Status > Possible Medicare Charges'),
    (64, 'B', '2', 1064, 'Receivable Status > Possible Medicare Charges > Unpaid Claims'),
    (65, 'B', '2', 1065, 'Receivable Status > Possible Medicare Charges > Unpaid By Year'),
    (66, 'B', '2', 1066, 'Receivable Status > Medicare Payment'),
    (67, 'B', '2', 1067, 'Receivable Status > Medicare Payment > Underpaid Claims'),
    (68, 'B', '2', 1068, 'Receivable Status > Medicare Payment > Overpaid Claims'),
    (69, 'B', '2', 1069, 'Receivable Status > Medicare Payment > Fullypaid Claims'),
    (70, 'B', '2', 1070, 'Receivable Status > Med. Payment by Patient'),
    (71, 'B', '2', 1071, 'Receivable Status > Med. Payment by Patient > By Indvidual'),
    (72, 'B', '2', 1072, 'Receivable Status > Med. Payment by Patient > By Indvidual > Underpaid Claims'),
    (73, 'B', '2', 1073, 'Receivable Status > Med. Payment by Patient > By Indvidual > Overpaid Claims'),
    (74, 'B', '2', 1074, 'Receivable Status > Med. Payment by Patient > By Indvidual > Fullypaid Claims'),
    (75, 'B', '2', 1075, 'Receivable Status > Med. Payment by Patient > By Company'),
    (76, 'B', '2', 1076, 'Receivable Status > Med. Payment by Patient > By Company > Underpaid Claims'),
    (77, 'B', '2', 1077, 'Receivable Status > Med. Payment by Patient > By Company > Overpaid Claims'),
    (78, 'B', '2', 1078, 'Receivable Status > Med. Payment by Patient > By Company > Fullypaid Claims'),
    (79, 'B', '2', 1079, 'Receivable Status > Med. Payment by Patient > Both'),
    (80, 'B', '2', 1080, 'Receivable Status > Med. Payment by Patient > Both > Underpaid Claims'),
    (81, 'B', '2', 1081, 'Receivable Status > Med. Payment by Patient > Both > Overpaid Claims'),
    (82, 'B', '2', 1082, 'Receivable Status > Med. Payment by Patient > Both > Fullypaid Claims'),
    (83, 'B', '2', 1083, 'Receivable Status > Med. Payment by Individual Account'),
    (84, 'B', '2', 1084, 'Receivable Status > Med. Payment by Individual Account > Underpaid Claims'),
    (85, 'B', '2', 1085, 'Receivable Status > Med. Payment by Individual Account > Overpaid Claims'),
    (86, 'B', '2', 1086, 'Receivable Status > Med. Payment by Individual Account > Fullypaid Claims'),
    (87, 'B', '2', 1087, 'Receivable Status > Med. Payment by Company'),
    (88, 'B', '2', 1088, 'Receivable Status > Med. Payment by Company > Underpaid Claims'),
    (89, 'B', '2', 1089, 'Receivable Status > Med. Payment by Company > Overpaid Claims'),
    (90, 'B', '2', 1090, 'Receivable Status > Med. Payment by Company > Fullypaid Claims'),
    (91, 'B', '2', 1091, 'Aging Report'),
    (92, 'B', '2', 1092, 'Aging Report > by Member Type'),
    (93, 'B', '2', 1093, 'Aging Report > by Member Type > Yearly (NEW)'),
    (94, 'B', '2', 1094, 'Aging Report > All Patients'),
    (95, 'B', '2', 1095, 'Aging Report > All Patients > Yearly'),
    (96, 'B', '2', 1096, 'Aging Report > All Patients > Yearly (Grouped)'),
    (97, 'B', '2', 1097, 'Aging Report > All Patients > Yearly (Summary)'),
    (98, 'B', '2', 1098, 'Aging Report > By Transmittal Date'),
    (99, 'B', '2', 1099, 'Aging Report > By Transmittal Date > By MemberType (Yearly)'),
    (100, 'B', '2', 1100, 'Aging Report > By Transmittal Date > All Patient (Yearly)'),
    (101, 'B', '2', 1101, 'Aging Report > By Transmittal Date > All Patient (Yearly Grouped)'),
    (102, 'B', '2', 1102, 'Aging Report > By Transmittal Date > All Patient (Yearly Summary)'),
    (103, 'B', '2', 1103, 'PHIC Lapsing Scheduler'),
    (104, 'B', '2', 1104, 'Denied Claims'),
    (105, 'B', '2', 1105, 'Refunded Claims'),
    (106, 'B', '2', 1106, 'Blank Form'),
    (107, 'B', '2', 1107, 'Blank Form > Form 2 New Format'),
    (108, 'B', '2', 1108, 'Blank Form > Form 2 Old Format'),
    (109, 'B', '2', 1109, 'Blank Form > Form IV'),
    (110, 'B', '2', 110, 'Mandatory Monthly  Report Hospital'),
    (111, 'B', '2', 1111, 'Summary of PHIC Underpayment'),
    (112, 'B', '2', 1112, 'Monthly Transmittal Report'),
    (113, 'B', '2', 1113, 'Monthly Transmittal Report > Details of Monthly Transmittal'),
    (114, 'B', '2', 1114, 'Monthly Transmittal Report > Summary of Monthly Transmittal'),
    (115, 'B', '2', 1115, 'Monthly Transmittal Report > Monthly Transmittal List'),
    (116, '', '1', 116, 'Reports And Logbooks'),
    (117, 'B', '2', 1117, 'DOH Yearly Report'),
    (118, 'B', '2', 1118, 'PHIC Licensing Report'),
    (119, 'B', '2', 1119, 'Doctors Patient With PhilHealth'),
    (120, 'B', '2', 1120, 'Doctors Patient With PhilHealth per Doctor'),
    (121, 'B', '2', 1121, 'Quality Objective Report'),
    (122, 'B', '2', 1122, 'Claim Status'),
    (123, '', '1', 123, 'Options'),
    (124, 'C', '2', 124, 'Build Files Classification'),
    (125, 'C', '2', 125, 'Build File Logs'),
    (126, 'C', '2', 126, 'Compensable Medicine'),
    (127, 'C', '2', 127, 'Hospital Information'),
    (128, 'C', '2', 128, 'Signatories'),
    (130, '', '1', 1130, 'Logbooks (Reports And Logbooks)'),
    (131, 'D', '2', 1131, 'NEW PHIC LogBook'),
    (132, 'D', '2', 1132, 'NEW PHIC LogBook > Admission Logbook'),
    (133, 'D', '2', 1133, 'NEW PHIC LogBook > Emergency Room Logbook'),
    (134, 'D', '2', 1134, 'Medicare LogBook'),
    (135, 'D', '2', 1135, 'Medicare LogBook > Detailed'),
    (137, 'D', '2', 1137, 'Laboratory Logbook'),
    (138, 'D', '2', 1138, 'X-Ray LogBook'),
    (139, 'D', '2', 1139, 'Operating Room Logbook'),
    (140, 'D', '2', 1140, 'Patient With Medicare Claims (Daily Discharges)'),
    (141, 'D', '2', 1141, 'Patient With Medicare Claims (LogBook)'),
    (142, 'D', '2', 1142, 'List of Hospital Consultants'),
    (143, 'D', '2', 1143, 'Monthly Summary of Activities'),
    (144, 'B', '2', 144, 'Patient Ledger'),
    (145, 'B', '2', 145, 'Patient Ledger > Hemodialysis Ledger'),
    (146, 'B', '2', 146, 'Patient Ledger > Chemotherapy Ledger'),
    (147, 'B', '2', 147, 'Patient Ledger > Radiotherapy Ledger'),
    (148, 'D', '2', 1148, 'List of Patient Ledger'),
    (149, 'D', '2', 1149, 'List of Patient Ledger > List of Hemodialysis Patient'),
    (150, 'D', '2', 1150, 'List of Patient Ledger > List of Chemotherapy Patient'),
    (151, 'D', '2', 1151, 'List of Patient Ledger > List of Radiotherapy Patient'),
    (152, 'D', '2', 1152, 'Filed Medicare Claims'),
    (153, 'D', '2', 1153, 'Filed Medicare Claims > Inpatient'),
    (154, 'D', '2', 1154, 'Filed Medicare Claims > Outpatient'),
    (155, 'D', '2', 1155, 'Discharge on the Day'),
    (156, 'D', '2', 1156, 'Monitoring Report'),
    (157, 'D', '2', 1157, 'Monitoring Report > Untagged PHIC Claims'),
    (158, 'D', '2', 1158, 'Monitoring Report > Unprinted Claims'),
    (159, 'D', '2', 1159, 'Monitoring Report > Unprinted Claims > Inpatient'),
    (160, 'D', '2', 1160, 'Monitoring Report > Unprinted Claims > Outpatient'),
    (161, 'D', '2', 1161, 'Monitoring Report > Unacted/Untransmitted  Claims'),
    (162, 'D', '2', 1162, 'Monitoring Report > Unacted/Untransmitted  Claims > Inpatient'),
    (163, 'D', '2', 1163, 'Monitoring Report > Unacted/Untransmitted  Claims > Outpatient'),
    (164, 'D', '2', 1164, 'Generate Quality Objective'),
    (165, 'D', '2', 1165, 'Monthly Statistical Report'),
    (166, 'B', '2', 1166, 'Refundable Patients'),
    (167, 'A', '2', 167, 'Purging'),
    (168, 'B', '2', 1168, 'Payment Summary Report > Payment Summary Report'),
    (169, 'B', '2', 1169, 'Daily Medicare Summary'),
    (170, 'B', '2', 1170, 'Daily Medicare Summary > In-Patient'),
    (171, 'B', '2', 1171, 'Daily Medicare Summary > Out-Patient'),
    (172, 'B', '2', 1172, 'Doctors Receivable'),
    (173, 'B', '2', 1173, 'Doctors Receivable > In - Patient'),
    (174, 'B', '2', 1174, 'Doctors Receivable > Out - Patient'),
    (175, 'B', '2', 1175, 'Doctors Receivable > Payment Summary For Doctors'),
    (176, 'B', '2', 1176, 'Doctors Receivable > Payment Summary (SSS/OWWA/GSIS)'),
    (177, 'B', '2', 177, 'Claim Form 3 > Claim Form 3 (Patient''s Clinical Record)'),
    (178, 'B', '2', 1178, 'Total Medicare Receivable'),
    (179, 'B', '2', 1179, 'General Ledger > General Ledger'),
    (180, 'D', '2', 1180, 'Monthly OR Reports'),
    (181, 'B', '2', 1181, 'List of Untransmitted Claims'),
    (182, 'B', '2', 1182, 'List of Untransmitted Claims > Sorted by Last Day of Submission (Out Patient and In-Patient)'),
    (183, 'B', '2', 1183, 'List of Untransmitted Claims > Sorted by Doctor'),
    (184, 'B', '2', 1184, 'Classification of Medicare Claims'),
    (185, 'B', '2', 1185, 'Payment Summary Report'),
    (186, 'B', '2', 1186, 'Monthly Summary Report - Philhealth'),
    (187, 'B', '2', 187, 'TB-DOTS Transmittal Report'),
    (188, '', '1', 1188, 'Reports (Reports And Logbooks)'),
    (189, 'B', '2', 1189, 'Daily PHIC Census'),
    (190, 'B', '2', 1190, 'Daily PHIC Census > Inpatient'),
    (191, 'B', '2', 1191, 'Daily PHIC Census > Outpatient'),
    (192, 'B', '2', 1192, 'Control And Refund'),
    (193, 'D', '2', 1193, 'Medicare LogBook > Summary'),
    (194, 'B', '2', 1194, 'Monthly PHIC Deduction and Payment Summary'),
    (195, 'B', '2', 1195, 'Payment Summary By OR Number'),
    (196, 'A', '2', 196, 'Maternity Data Entry'),
    (197, 'B', '2', 1197, 'Blank Form > Form 1 New Format'),
    (198, 'D', '2', 1198, 'Monitoring Report > Unreceived Claims'),
    (199, 'B', '2', 1199, 'Payment Collection Received'),
    (200, '', '1', 1200, 'Special Reports (Reports And Logbooks)'),
    (201, 'B', '2', 1201, 'Special Reports > Claims in Progress Report'),
    (202, 'B', '2', 1202, 'Special Reports > Claims Payment Performance'),
    (203, 'B', '2', 1203, 'Special Reports > Unpaid Report'),
    (204, 'B', '2', 1204, 'Special Reports > Under Paid Report'),
    (205, 'B', '2', 1205, 'Special Reports > Unallocated Payment Report'),
    (206, 'B', '2', 1206, 'CEWS Patient List'),
    (207, 'B', '2', 1207, 'Special Reports > PHIC Unclaimed Refunds'),
    (208, 'B', '2', 208, 'Claim Form 3 > Claim Form 3 (Patient''s Clinical Record) > Maternity Care Package'),
    (209, 'B', '2', 209, 'Claim Form 3 > Claim Form 3 (Patient''s Clinical Record) > Non-Maternity Care Package'),
    (210, 'A', '2', 210, 'View Exam Results'),
    (211, 'E', '2', 211, 'Computation windows > Recompute'),
    (212, 'B', '2', 1212, 'Payments Per APV'),
    (213, 'B', '2', 1213, 'Doctors Receivable > Package'),
    (214, 'B', '2', 1214, 'Payments Per APV'),
    (215, 'B', '2', 1215, 'PhilHealth Adjustment'),
    (216, 'B', '2', 1216, 'Summary of PHIC Patients Based on Membership Category'),
    (217, 'B', '2', 1217, 'Summary of Patients with Operations'),
    (218, 'B', '2', 1218, 'Credit Memo Report'),
    (219, 'B', '2', 1219, 'Claims Without Payments'),
    (220, 'B', '2', 1220, 'Claim Form 2 Print Tracking'),
    (221, 'A', '2', 221, 'View Previous Patient Availment'),
    (222, 'B', '2', 222, 'Part 4 and 5'),
    (224, 'B', '2', 1224, 'Service Patients'),
    (225, 'B', '2', 1225, 'Cover Letter of Service Patients'),
    (226, 'E', '2', 226, 'Transmittal Report > Delete');

-- step 50
-- Who posted or last changed a payment; the claim's refund record (flag and date) beside its refunded
-- amounts. A receipt's balance and its list of claims read every payment and doctor's payment under it.
ALTER TABLE tbMedPayment ADD COLUMN UserID TEXT COLLATE SQLSRV;
ALTER TABLE tbMedPatient ADD COLUMN isRefunded BIT;
ALTER TABLE tbMedPatient ADD COLUMN RefundDate DATETIME;
ALTER TABLE tbMedPatient ADD COLUMN RefundUserID TEXT COLLATE SQLSRV;
CREATE INDEX IF NOT EXISTS ix_tbMedPayment_OR ON tbMedPayment (ORNumber);
CREATE INDEX IF NOT EXISTS ix_tbMedDoctors_OR ON tbMedDoctors (OrNumber);

-- step 55
-- The payment-status lists are filled per user: each row carries the employee code of the user whose list
-- it is, so two users listing at once neither see nor print each other's claims.
ALTER TABLE Medic_Underpaid ADD COLUMN UserID TEXT COLLATE SQLSRV;
CREATE INDEX IF NOT EXISTS ix_Medic_Underpaid_User ON Medic_Underpaid (UserID);

-- step 60
-- Claim Form 1 counts its saves: a window remembers the count when it loads the form, and its save refuses
-- when another workstation saved (or deleted) the form since, instead of writing over that clerk's form.
ALTER TABLE tbMedForm1 ADD COLUMN SavedStamp INTEGER;

-- step 63
-- The waiver data of a direct filer's claim, by waiver kind ("CO" confinement, "CH" chemotherapy, "CA"
-- CAPD, "OPD" other out-patient with operation): the receipt, its amount, the examinations and the day of
-- the treatment, as the cashier recorded them for the waiver form.
CREATE TABLE IF NOT EXISTS tbMedWaiver (
    IDNum       TEXT COLLATE SQLSRV,
    WaiverType  TEXT COLLATE SQLSRV,
    Amount      MONEY,
    ExamName    TEXT COLLATE SQLSRV,
    RefNum      TEXT COLLATE SQLSRV,
    Confinement DATETIME,
    PRIMARY KEY (IDNum, WaiverType)
);

-- step 71
-- The logbooks of a month (discharges, admissions) and their case numbers read the claims of that month by
-- their dates: without these they read every claim of the hospital's history, once per case printed.
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_DcrDate ON tbMedPatient (DcrDate);
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_AdmDate ON tbMedPatient (AdmDate);

-- step 76
-- The claims the main window's Computed (List 3) and Posted (List 4) lists hold, each with what its list
-- shows of it and of its patient, in the lists' order: a list is one walk of this index, from its first
-- row, instead of a sort of every claim of the history by name (and a search of four tables per row) before
-- it shows one. A computed claim is kept once for its admission (Kind 1) and once for its visit (Kind 2), as
-- the Computed list shows it; a posted claim once (Kind 0). The names live in Patient_Data, so the rows are
-- kept by the connection's own triggers (the claim, admission and patient writes, in the same
-- transaction), and filled on the first opening after this step (FillPending).
CREATE TABLE IF NOT EXISTS tbMedListed (
    List           INTEGER NOT NULL,
    IDNum          TEXT COLLATE SQLSRV NOT NULL,
    Kind           INTEGER NOT NULL,
    HospNum        TEXT COLLATE SQLSRV,
    LastName       TEXT COLLATE SQLSRV,
    FirstName      TEXT COLLATE SQLSRV,
    MiddleName     TEXT COLLATE SQLSRV,
    Sex            TEXT COLLATE SQLSRV,
    AccountNum     TEXT COLLATE SQLSRV,
    UserID         TEXT COLLATE SQLSRV,
    LastComputed   DATETIME,
    MemberNumber   TEXT COLLATE SQLSRV,
    MemberType     TEXT COLLATE SQLSRV,
    AdmDate        DATETIME,
    DcrDate        DATETIME,
    TransmittalNum TEXT COLLATE SQLSRV,
    RefiledNum     TEXT COLLATE SQLSRV,
    PRIMARY KEY (List, IDNum, Kind)
);
CREATE INDEX IF NOT EXISTS ix_tbMedListed_Order ON tbMedListed (List, LastName, FirstName, IDNum, Kind,
    MiddleName, Sex, HospNum, AccountNum, UserID, LastComputed, MemberNumber, MemberType, AdmDate, DcrDate,
    TransmittalNum, RefiledNum);
CREATE INDEX IF NOT EXISTS ix_tbMedListed_HospNum ON tbMedListed (HospNum);
CREATE INDEX IF NOT EXISTS ix_tbMedListed_IDNum ON tbMedListed (IDNum);
CREATE TABLE IF NOT EXISTS tbMedListedFill (FillPending INTEGER);
INSERT INTO tbMedListedFill (FillPending) VALUES (1);

-- step 80
-- The row marks of the Computed and Posted lists kept with the listed claims: the tag date of a claim tagged
-- for transmittal (none when it is not tagged) and its filed flag (none when it reads zero), so a list reads
-- its marks in its own walk instead of every tagged and filed claim of the history. The walked index holds
-- them, and the kept rows are made again on the next opening (FillPending).
ALTER TABLE tbMedListed ADD COLUMN TagDate DATETIME;
ALTER TABLE tbMedListed ADD COLUMN Filed BIT;
DROP INDEX IF EXISTS ix_tbMedListed_Order;
CREATE INDEX IF NOT EXISTS ix_tbMedListed_Order ON tbMedListed (List, LastName, FirstName, IDNum, Kind,
    MiddleName, Sex, HospNum, AccountNum, UserID, LastComputed, MemberNumber, MemberType, AdmDate, DcrDate,
    TransmittalNum, RefiledNum, TagDate, Filed);
DELETE FROM tbMedListedFill;
INSERT INTO tbMedListedFill (FillPending) VALUES (1);

-- step 115
-- The departmental logbooks' rows carry their number in the printed order (1, 2, ... per user and logbook)
-- and whether the claims office keeps a claim for the admission.
ALTER TABLE tbMedRepLogBook ADD COLUMN LineNo INTEGER;
ALTER TABLE tbMedRepLogBook ADD COLUMN Coverage TEXT COLLATE SQLSRV;

-- step 116
-- The older benefit schedule (admissions before 5 April 2009) that the member-type component loads for a
-- member type: per case class ('O' ordinary, 'I' intensive, 'C' catastrophic) the room-and-board rate per
-- day and the drugs and others ceilings of the confinement, and the flat O.R. rate per case number (1 to 4)
-- used when no RUV is given. A type without rows has no schedule. Super catastrophic cases are priced by
-- tbMedRates, the same for every member type.
CREATE TABLE IF NOT EXISTS tbMedTypeSchedule (
    TypeCode      INTEGER,
    CaseClass     TEXT COLLATE SQLSRV,
    RoomRate      MONEY,
    DrugsCeiling  MONEY,
    OthersCeiling MONEY,
    PRIMARY KEY (TypeCode, CaseClass)
);
CREATE TABLE IF NOT EXISTS tbMedTypeORRate (
    TypeCode   INTEGER,
    CaseNumber INTEGER,
    Rate       MONEY,
    PRIMARY KEY (TypeCode, CaseNumber)
);

-- step 117
-- The stamps of the records windows edit (payments, members, users' rights, ...): every save of a record
-- counts its stamp up, so a save can tell that another workstation saved the record after its window read it.
-- A record without a row here was never saved that way (stamp 0). Claims keep theirs in tbMedPatient.
CREATE TABLE IF NOT EXISTS tbRecordStamp (
    RecordKind TEXT COLLATE SQLSRV NOT NULL,
    RecordKey  TEXT COLLATE SQLSRV NOT NULL,
    Stamp      INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (RecordKind, RecordKey)
);

-- step 118
-- Two hospital flags the first step declared as dates are flags: a server holds them as such (a date column
-- cannot take the 0 and 1 the program writes). Each is made again as a flag, its value kept (an empty or zero
-- value is 0, any other 1). The work table of the sections III and IV print is the schema's own, so that a
-- workstation whose server user may not make tables has it.
ALTER TABLE tbMedHospital ADD COLUMN isAllowOperationDate_Flag BIT;
UPDATE tbMedHospital SET isAllowOperationDate_Flag = CASE WHEN isAllowOperationDate IS NULL THEN NULL
    WHEN CAST(isAllowOperationDate AS TEXT) IN ('', '0', '0.0') THEN 0 ELSE 1 END;
ALTER TABLE tbMedHospital DROP COLUMN isAllowOperationDate;
ALTER TABLE tbMedHospital RENAME COLUMN isAllowOperationDate_Flag TO isAllowOperationDate;
ALTER TABLE tbMedHospital ADD COLUMN IsAllowShowPerformedDate_Flag BIT;
UPDATE tbMedHospital SET IsAllowShowPerformedDate_Flag = CASE WHEN IsAllowShowPerformedDate IS NULL THEN NULL
    WHEN CAST(IsAllowShowPerformedDate AS TEXT) IN ('', '0', '0.0') THEN 0 ELSE 1 END;
ALTER TABLE tbMedHospital DROP COLUMN IsAllowShowPerformedDate;
ALTER TABLE tbMedHospital RENAME COLUMN IsAllowShowPerformedDate_Flag TO IsAllowShowPerformedDate;
CREATE TABLE IF NOT EXISTS tbMedRepPart34Charges (
    IDNum       TEXT NOT NULL,
    UserID      TEXT NOT NULL,
    Category    TEXT NOT NULL,
    Description TEXT,
    Amount      REAL NOT NULL DEFAULT 0
);
-- step 119
-- The In-Patient list kept with the others (List 1): each admission not discharged yet whose patient is on
-- the patients' file, with his name, the admission's account and dates, and whether a Claim Form 1 is
-- entered for it (HasForm1), in the list's order. The list is one walk of its own index, which holds all it
-- shows, instead of a look-up of every open admission's patient and form and a sort of them all by name.
-- The kept rows are made again on the next opening (FillPending).
ALTER TABLE tbMedListed ADD COLUMN HasForm1 INTEGER;
CREATE INDEX IF NOT EXISTS ix_tbMedListed_Confined ON tbMedListed (LastName, FirstName, IDNum, MiddleName,
    AccountNum, AdmDate, DcrDate, HasForm1) WHERE List = 1;
DELETE FROM tbMedListedFill;
INSERT INTO tbMedListedFill (FillPending) VALUES (1);
-- step 120
-- Receipt numbers are stored trimmed, as every look-up reads them. The payments, doctors' payments and
-- vouchers written with blanks around their receipt before that was so are trimmed here, so that each
-- receipt is one receipt in every list and is found by its number. Every number is written again: a server
-- keeps the trailing blanks of a text column but ignores them in every comparison, a filter included.
UPDATE tbMedPayment SET ORNumber = trim(ORNumber) WHERE ORNumber IS NOT NULL;
UPDATE tbMedDoctors SET OrNumber = trim(OrNumber) WHERE OrNumber IS NOT NULL;
UPDATE tbMedPettyCash SET ORNumber = trim(ORNumber) WHERE ORNumber IS NOT NULL;
-- step 125
-- A transmittal's claims are found by its number: its eClaims file reads them by this index rather than every
-- claim of the history. The kept rows of the Computed and Posted lists carry what those lists looked up for
-- each row they showed: the name of the clerk who computed the claim (ComputedBy: last and first name, or the
-- user code of a user not on file), its credit-memo mark (CreditMemo, 1 when it has one) and, for a posted
-- claim, the kind of its number (ClaimKind: 1 in-patient, 2 out-patient, 3 direct filer, 0 other). The walked
-- index holds them, and the kept rows are made again on the next opening (FillPending).
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_TransmittalNum ON tbMedPatient (TransmittalNum);
ALTER TABLE tbMedListed ADD COLUMN ComputedBy TEXT COLLATE SQLSRV;
ALTER TABLE tbMedListed ADD COLUMN CreditMemo INTEGER;
ALTER TABLE tbMedListed ADD COLUMN ClaimKind INTEGER;
DROP INDEX IF EXISTS ix_tbMedListed_Order;
CREATE INDEX IF NOT EXISTS ix_tbMedListed_Order ON tbMedListed (List, LastName, FirstName, IDNum, Kind,
    MiddleName, Sex, HospNum, AccountNum, UserID, LastComputed, MemberNumber, MemberType, AdmDate, DcrDate,
    TransmittalNum, RefiledNum, TagDate, Filed, ComputedBy, CreditMemo, ClaimKind);
DELETE FROM tbMedListedFill;
INSERT INTO tbMedListedFill (FillPending) VALUES (1);
-- step 127
-- The claims not yet on a transmittal, with all the transmittal picker reads of them, by discharge day: the
-- picker's period (or the whole history) is one walk of this index rather than a look-up of every
-- untransmitted claim's row, and its member-type and transmittal marks are read in the walk. Whether a
-- listed claim is computed, and its package, are read from the computation's index alone.
CREATE INDEX IF NOT EXISTS ix_tbMedPatient_Untransmitted ON tbMedPatient (TransDate, DcrDate, MemberType,
    TagTransmittal, IDNum, LastName, FirstName, MiddleName, AdmDate, MemberNumber) WHERE TransDate IS NULL;
CREATE INDEX IF NOT EXISTS ix_tbMedActual_PackageID ON tbMedActual (IDNum, PackageID);
-- step 128
-- The kept rows of the lists were kept by this program's own writes alone on a data folder: a patient renamed,
-- an admission written or a discharge recorded by another of the suite's programs was not followed. They are
-- made again on the next opening (FillPending); from then on what other programs write is followed too.
DELETE FROM tbMedListedFill;
INSERT INTO tbMedListedFill (FillPending) VALUES (1);
-- step 129
-- The In-Patient list is a walk of the kept rows' index in its order: the engine takes the index whose first
-- column the list names (List = 1), not the in-patients' own (it could not tell that one held them all, and
-- looked each row's Claim Form 1 mark up in the table). That index now holds the mark too, so the walk reads
-- the index alone, and the in-patients' own goes.
DROP INDEX IF EXISTS ix_tbMedListed_Order;
CREATE INDEX IF NOT EXISTS ix_tbMedListed_Order ON tbMedListed (List, LastName, FirstName, IDNum, Kind,
    MiddleName, Sex, HospNum, AccountNum, UserID, LastComputed, MemberNumber, MemberType, AdmDate, DcrDate,
    TransmittalNum, RefiledNum, TagDate, Filed, ComputedBy, CreditMemo, ClaimKind, HasForm1);
DROP INDEX IF EXISTS ix_tbMedListed_Confined;
-- step 130
-- What another program of the suite wrote is followed before a kept list is read: the claims a clerk computed
-- are found by his code when his name was written, not by reading every computation.
CREATE INDEX IF NOT EXISTS ix_tbMedActual_UserID ON tbMedActual (UserID);
-- step 131
-- Whether a claim returned to the hospital waits to be filed again: 1 from the return recorded until a refiled
-- transmittal takes the claim, 0 then. The days typed for the return and for the refiled transmittal cannot
-- tell which came first when they fall on one day, or when the return is dated after the transmittal's day.
-- Claims returned before this step keep the rule of those days (null).
ALTER TABLE tbMedPatient ADD COLUMN RTHWaiting BIT;
