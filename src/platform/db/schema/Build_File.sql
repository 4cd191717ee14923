-- Master files of the suite.
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

-- The first row counts.
CREATE TABLE IF NOT EXISTS tbcoBuildFileSetting (
    isAllowUserVerification BIT
);

-- PHICValidFrom and PHICExpireDate are texts, compared with the empty date mask.
CREATE TABLE IF NOT EXISTS tbcoDoctor (
    DoctorID       TEXT COLLATE SQLSRV,
    PhilHealthNum  TEXT COLLATE SQLSRV,
    PMCC           TEXT COLLATE SQLSRV,
    PHICValidFrom  TEXT COLLATE SQLSRV,
    PHICExpireDate TEXT COLLATE SQLSRV,
    PHICClaimGroup TEXT COLLATE SQLSRV,
    taxwithheld    FLOAT,
    LastName       TEXT COLLATE SQLSRV,
    FirstName      TEXT COLLATE SQLSRV,
    MiddleName     TEXT COLLATE SQLSRV,
    Specialization TEXT COLLATE SQLSRV,
    PRIMARY KEY (DoctorID)
);

CREATE TABLE IF NOT EXISTS tbCoLabExam (
    LabExamID    TEXT COLLATE SQLSRV,
    MedicareType TEXT COLLATE SQLSRV,
    Description  TEXT COLLATE SQLSRV,
    RevenueID    TEXT COLLATE SQLSRV,
    PRIMARY KEY (LabExamID)
);

CREATE TABLE IF NOT EXISTS tbcoOtherRevenue (
    OtherRevenueID TEXT COLLATE SQLSRV,
    SectionID      TEXT COLLATE SQLSRV,
    OtherSectionID TEXT COLLATE SQLSRV,
    NM_Compensable TEXT COLLATE SQLSRV,
    Description    TEXT COLLATE SQLSRV,
    PRIMARY KEY (OtherRevenueID)
);

CREATE TABLE IF NOT EXISTS tbcoRevenueCode (
    RevenueID  TEXT COLLATE SQLSRV,
    ItemName   TEXT COLLATE SQLSRV,
    LocationID TEXT COLLATE SQLSRV,
    LGRP       TEXT COLLATE SQLSRV,
    PRIMARY KEY (RevenueID)
);

CREATE TABLE IF NOT EXISTS tbCoSection (
    SectionID   TEXT COLLATE SQLSRV,
    SectionName TEXT COLLATE SQLSRV,
    RevenueID   TEXT COLLATE SQLSRV,
    PRIMARY KEY (SectionID)
);

CREATE TABLE IF NOT EXISTS tbIcdDiagMain (
    Code        TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    PRIMARY KEY (Code)
);

-- step 2

-- The doctors' tax identification numbers.
ALTER TABLE tbcoDoctor ADD COLUMN TIN TEXT COLLATE SQLSRV;

-- Zip codes with their town and province.
CREATE TABLE IF NOT EXISTS tbcoZipCode (
    ZipCode  TEXT COLLATE SQLSRV,
    Town     TEXT COLLATE SQLSRV,
    Province TEXT COLLATE SQLSRV,
    PRIMARY KEY (ZipCode)
);

-- step 30
-- The suite's company accounts: the hospital's own account with the insurer is one of them.
CREATE TABLE IF NOT EXISTS tbcoCompany (
    CompanyID   TEXT COLLATE SQLSRV,
    CompanyName TEXT COLLATE SQLSRV,
    PRIMARY KEY (CompanyID)
);
-- The charge master's classification for the insurer: one row per item of a section (CT, INV drugs and
-- supplies, HS, LB, NU, PT, PA, XR, US, OT others, RC revenue centres). Coverage "M" (a Medicare item), "N"
-- (not) or empty; each coverage keeps its own type ("1" to "4") and category ("A" to "D"). isOR marks the
-- operating-room items of the others section, isSupply the supplies of the drugs section.
CREATE TABLE IF NOT EXISTS tbcoMedicareClass (
    SectionCode      TEXT COLLATE SQLSRV,
    ItemCode         TEXT COLLATE SQLSRV,
    Description      TEXT COLLATE SQLSRV,
    Coverage         TEXT COLLATE SQLSRV,
    MedicareType     TEXT COLLATE SQLSRV,
    MedicareCategory TEXT COLLATE SQLSRV,
    NonMedType       TEXT COLLATE SQLSRV,
    NonMedCategory   TEXT COLLATE SQLSRV,
    isOR             BIT,
    isSupply         BIT,
    PRIMARY KEY (SectionCode, ItemCode)
);
CREATE INDEX IF NOT EXISTS ix_tbcoMedicareClass_Item ON tbcoMedicareClass (ItemCode);
