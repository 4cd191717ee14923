-- Patients and admissions (admitting module of the suite).
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

CREATE TABLE IF NOT EXISTS tbAdmPatientInfoUpdate (
    Hospnum   TEXT COLLATE SQLSRV,
    IDNum     TEXT COLLATE SQLSRV,
    TransDate DATETIME,
    UserID    TEXT COLLATE SQLSRV,
    Remarks   TEXT COLLATE SQLSRV,
    Module    TEXT COLLATE SQLSRV,
    Version   TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbAdmPatientInfoUpdate ON tbAdmPatientInfoUpdate (IDNum);

-- Hospital identity: the first row counts.
CREATE TABLE IF NOT EXISTS tbHospitalInfo (
    ClientName TEXT COLLATE SQLSRV,
    Company    TEXT COLLATE SQLSRV,
    Address1   TEXT COLLATE SQLSRV
);

CREATE TABLE IF NOT EXISTS tbMaster (
    HospNum              TEXT COLLATE SQLSRV,
    LastName             TEXT COLLATE SQLSRV,
    FirstName            TEXT COLLATE SQLSRV,
    MiddleName           TEXT COLLATE SQLSRV,
    BirthDate            DATETIME,
    Own_PHICMemberNumber TEXT COLLATE SQLSRV,
    Sex                  TEXT COLLATE SQLSRV,
    CivilStatus          TEXT COLLATE SQLSRV,
    Address              TEXT COLLATE SQLSRV,
    ZipCode              TEXT COLLATE SQLSRV,
    ContactNum           TEXT COLLATE SQLSRV,
    PRIMARY KEY (HospNum)
);

CREATE TABLE IF NOT EXISTS tbMasterDeathCertificate (
    Hospnum   TEXT COLLATE SQLSRV,
    DeathTime DATETIME,
    PRIMARY KEY (Hospnum)
);

CREATE TABLE IF NOT EXISTS tbOutPatient (
    IDNum                 TEXT COLLATE SQLSRV,
    HospNum               TEXT COLLATE SQLSRV,
    AdmDate               DATETIME,
    DcrDate               DATETIME,
    ERNum                 TEXT COLLATE SQLSRV,
    IsHemodialysis        BIT,
    IsChemo               BIT,
    IsRadiotherapy        BIT,
    InvoiceNumber         TEXT COLLATE SQLSRV,
    isAdjust              BIT,
    PackageID             TEXT COLLATE SQLSRV,
    Used_PHICMemberNumber TEXT COLLATE SQLSRV,
    DoctorID              TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbOutPatientHistory (
    IDNum        TEXT COLLATE SQLSRV,
    Findings     TEXT COLLATE SQLSRV,
    DiagnosisID1 TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbPatient (
    IDNum                 TEXT COLLATE SQLSRV,
    HospNum               TEXT COLLATE SQLSRV,
    AdmDate               DATETIME,
    DcrDate               DATETIME,
    AccountNum            TEXT COLLATE SQLSRV,
    RoomID                TEXT COLLATE SQLSRV,
    InvoiceNumber         TEXT COLLATE SQLSRV,
    isAdjust              BIT,
    IsHemodialysis        BIT,
    IsChemo               BIT,
    IsRadiotherapy        BIT,
    Used_PHICMemberNumber TEXT COLLATE SQLSRV,
    DoctorID              TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbPatient2 (
    IDNum     TEXT COLLATE SQLSRV,
    PackageID TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbPatientHistory (
    IDNum          TEXT COLLATE SQLSRV,
    AdmDiagnosis   TEXT COLLATE SQLSRV,
    FinalDiagnosis TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum)
);

-- Work tables of the procedures and reports.

-- Daily discharges report rows.
CREATE TABLE IF NOT EXISTS tbAdmRepDailyDischarges (
    ReportDate  DATETIME,
    IDNum       TEXT COLLATE SQLSRV,
    HospNum     TEXT COLLATE SQLSRV,
    PatientName TEXT COLLATE SQLSRV,
    AdmDate     DATETIME,
    DcrDate     DATETIME,
    RoomID      TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbAdmRepDailyDischarges ON tbAdmRepDailyDischarges (ReportDate);

-- step 2

-- Persons with disability, for the PWD discount of the claims office.
ALTER TABLE tbMaster ADD COLUMN isPWD BIT;

-- step 3

-- The patient's address as the admitting clerk takes it (Address holds the house number and street), and
-- the condition on discharge of an admission ("4" expired).
ALTER TABLE tbMaster ADD COLUMN Barangay TEXT COLLATE SQLSRV;
ALTER TABLE tbPatient ADD COLUMN Condition TEXT COLLATE SQLSRV;

-- step 4

-- The diagnoses the medical-records office codes for an admission or visit, in their order.
CREATE TABLE IF NOT EXISTS tbPatientDiagnosis (
    IDNum     TEXT COLLATE SQLSRV,
    DiagOrder INTEGER,
    ICDCode   TEXT COLLATE SQLSRV,
    Diagnosis TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum, DiagOrder)
);

-- step 5

-- The day billing closed the patient's bill (empty while it is open), for the claims office's
-- late-submission check.
ALTER TABLE tbPatient ADD COLUMN BillingDate DATETIME;
ALTER TABLE tbOutPatient ADD COLUMN BillingDate DATETIME;

-- step 6

-- A patient's admissions and visits are found by hospital number (the confinement list, the look-backs of
-- the computation, the latest discharge of the Discharge list, read from the index alone), the confined
-- ones by an empty discharge.
CREATE INDEX IF NOT EXISTS ix_tbPatient_HospNum ON tbPatient (HospNum, DcrDate, IDNum);
CREATE INDEX IF NOT EXISTS ix_tbPatient_DcrDate ON tbPatient (DcrDate);
CREATE INDEX IF NOT EXISTS ix_tbOutPatient_HospNum ON tbOutPatient (HospNum, DcrDate);
CREATE INDEX IF NOT EXISTS ix_tbOutPatient_DcrDate ON tbOutPatient (DcrDate);

-- step 7

-- What the main window's claim lists show of a patient, an admission and a visit, found by number and read
-- from the index alone, without a second search of the table for each row.
CREATE INDEX IF NOT EXISTS ix_tbMaster_Lists ON tbMaster (HospNum, LastName, FirstName, MiddleName, Sex,
                                                          BirthDate);
CREATE INDEX IF NOT EXISTS ix_tbPatient_Lists ON tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate);
CREATE INDEX IF NOT EXISTS ix_tbOutPatient_Lists ON tbOutPatient (IDNum, HospNum, AdmDate, DcrDate);

-- step 8

-- The procedures the medical-records office records for an admission or visit: written (one text with the
-- history) and coded (one row each, in their order).
ALTER TABLE tbPatientHistory ADD COLUMN Procedures TEXT COLLATE SQLSRV;
ALTER TABLE tbOutPatientHistory ADD COLUMN Procedures TEXT COLLATE SQLSRV;
CREATE TABLE IF NOT EXISTS tbPatientProcedure (
    IDNum       TEXT COLLATE SQLSRV,
    ProcOrder   INTEGER,
    RVSCode     TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    PRIMARY KEY (IDNum, ProcOrder)
);

-- step 25
-- Each patient's latest discharged admission, kept on the patient's row as the admissions are written (in
-- the same transaction, by the triggers below), so that the Discharge list is one walk of the patients in
-- name order instead of a search of every patient's admissions: the latest by discharge date, then by
-- number; none while the patient has no discharged admission. Filled here for the admissions already kept.
ALTER TABLE tbMaster ADD COLUMN LastDischargedIDNum TEXT COLLATE SQLSRV;
UPDATE tbMaster SET LastDischargedIDNum = (SELECT D.IDNum FROM tbPatient D WHERE D.HospNum = tbMaster.HospNum
    AND D.DcrDate IS NOT NULL ORDER BY D.DcrDate DESC, D.IDNum DESC LIMIT 1);
CREATE INDEX IF NOT EXISTS ix_tbMaster_Discharged ON tbMaster (LastName, FirstName, HospNum, MiddleName, Sex,
    BirthDate, LastDischargedIDNum) WHERE LastDischargedIDNum IS NOT NULL;
CREATE TRIGGER IF NOT EXISTS tr_tbPatient_LastDischarged_Insert AFTER INSERT ON tbPatient BEGIN
    UPDATE tbMaster SET LastDischargedIDNum = (SELECT D.IDNum FROM tbPatient D WHERE D.HospNum = tbMaster.HospNum
        AND D.DcrDate IS NOT NULL ORDER BY D.DcrDate DESC, D.IDNum DESC LIMIT 1) WHERE HospNum = NEW.HospNum;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbPatient_LastDischarged_Update AFTER UPDATE OF IDNum, HospNum, DcrDate ON tbPatient
BEGIN
    UPDATE tbMaster SET LastDischargedIDNum = (SELECT D.IDNum FROM tbPatient D WHERE D.HospNum = tbMaster.HospNum
        AND D.DcrDate IS NOT NULL ORDER BY D.DcrDate DESC, D.IDNum DESC LIMIT 1)
        WHERE HospNum = NEW.HospNum OR HospNum = OLD.HospNum;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbPatient_LastDischarged_Delete AFTER DELETE ON tbPatient BEGIN
    UPDATE tbMaster SET LastDischargedIDNum = (SELECT D.IDNum FROM tbPatient D WHERE D.HospNum = tbMaster.HospNum
        AND D.DcrDate IS NOT NULL ORDER BY D.DcrDate DESC, D.IDNum DESC LIMIT 1) WHERE HospNum = OLD.HospNum;
END;
-- A patient registered after his admissions were written (or his number changed) gets his own.
CREATE TRIGGER IF NOT EXISTS tr_tbMaster_LastDischarged AFTER INSERT ON tbMaster BEGIN
    UPDATE tbMaster SET LastDischargedIDNum = (SELECT D.IDNum FROM tbPatient D WHERE D.HospNum = NEW.HospNum
        AND D.DcrDate IS NOT NULL ORDER BY D.DcrDate DESC, D.IDNum DESC LIMIT 1) WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMaster_LastDischarged_HospNum AFTER UPDATE OF HospNum ON tbMaster BEGIN
    UPDATE tbMaster SET LastDischargedIDNum = (SELECT D.IDNum FROM tbPatient D WHERE D.HospNum = NEW.HospNum
        AND D.DcrDate IS NOT NULL ORDER BY D.DcrDate DESC, D.IDNum DESC LIMIT 1) WHERE rowid = NEW.rowid;
END;

-- step 62
-- The Claim Form 4 entries of an admission as the physician's clerk types them in the suite's entry window:
-- one row per admission, printed on the form's clinical lines.
CREATE TABLE IF NOT EXISTS tbPatientCF4 (
    IDNum            TEXT COLLATE SQLSRV PRIMARY KEY,
    ChiefComplaint   TEXT COLLATE SQLSRV,
    PresentIllness   TEXT COLLATE SQLSRV,
    PastHistory      TEXT COLLATE SQLSRV,
    SignsSymptoms    TEXT COLLATE SQLSRV,
    PhysicalExam     TEXT COLLATE SQLSRV,
    CourseInTheWard  TEXT COLLATE SQLSRV,
    StationID        TEXT COLLATE SQLSRV,
    UserID           TEXT COLLATE SQLSRV,
    DateUpdated      DATETIME
);

-- step 118
-- The In-Patient list: the patients walked in name order, each one's admissions not yet discharged found in
-- a small index of those alone, so that the list's first page is a short walk rather than a sort of every
-- open admission by name.
CREATE INDEX IF NOT EXISTS ix_tbMaster_Names ON tbMaster (LastName, FirstName, HospNum, MiddleName);
CREATE INDEX IF NOT EXISTS ix_tbPatient_Open ON tbPatient (HospNum, IDNum) WHERE DcrDate IS NULL;
-- step 128
-- The patients, admissions and visits written since the claims program last kept its lists (by any program:
-- the suite's admission module writes here too), noted by this file's own triggers as they are written, so
-- that the claims program's lists, kept in its own file, follow them. Each row names an admission or visit
-- (IDNum) or a patient (HospNum); the claims program removes the rows once it has followed them. The triggers
-- are laid down by the claims program's opening of a data folder (a server keeps the lists by triggers of its
-- own, so this table stays empty there).
CREATE TABLE IF NOT EXISTS tbWrittenPatients (
    IDNum   TEXT COLLATE SQLSRV,
    HospNum TEXT COLLATE SQLSRV
);
-- step 129
-- The patient's name and birth date as the Discharge list shows them ("LAST, FIRST MIDDLE", MM/dd/yyyy, ''
-- without a date), kept on his row as it is written (by this file's own triggers, whichever program writes
-- it), so that the list reads them in the index it walks instead of making them as text for each of its rows.
-- Filled here for the patients already on file.
ALTER TABLE tbMaster ADD COLUMN ListName TEXT COLLATE SQLSRV;
ALTER TABLE tbMaster ADD COLUMN ListBirthDate TEXT COLLATE SQLSRV;
UPDATE tbMaster SET ListName = ltrim(rtrim(printf('%s, %s %s', LastName, FirstName, MiddleName))),
    ListBirthDate = ifnull(strftime('%m/%d/%Y', BirthDate), '');
DROP INDEX IF EXISTS ix_tbMaster_Discharged;
CREATE INDEX IF NOT EXISTS ix_tbMaster_Discharged ON tbMaster (LastName, FirstName, HospNum, Sex, ListName,
    ListBirthDate, LastDischargedIDNum) WHERE LastDischargedIDNum IS NOT NULL;
CREATE TRIGGER IF NOT EXISTS tr_tbMaster_ListName_Insert AFTER INSERT ON tbMaster BEGIN
    UPDATE tbMaster SET ListName = ltrim(rtrim(printf('%s, %s %s', NEW.LastName, NEW.FirstName, NEW.MiddleName)))
        WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMaster_ListName_Update AFTER UPDATE OF LastName, FirstName, MiddleName
    ON tbMaster BEGIN
    UPDATE tbMaster SET ListName = ltrim(rtrim(printf('%s, %s %s', NEW.LastName, NEW.FirstName, NEW.MiddleName)))
        WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMaster_ListBirthDate_Insert AFTER INSERT ON tbMaster BEGIN
    UPDATE tbMaster SET ListBirthDate = ifnull(strftime('%m/%d/%Y', NEW.BirthDate), '') WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS tr_tbMaster_ListBirthDate_Update AFTER UPDATE OF BirthDate ON tbMaster BEGIN
    UPDATE tbMaster SET ListBirthDate = ifnull(strftime('%m/%d/%Y', NEW.BirthDate), '') WHERE rowid = NEW.rowid;
END;
