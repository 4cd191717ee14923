-- Demo hospital settings, member and case types, menus and rights, signatory, case rates and claim headers.

-- The one settings row. Client code DEMO matches no hospital-specific branch.
INSERT INTO tbMedHospital (
    HospitalName, HospitalAddress, AccreditationNum, Beds, Category, PCF, AccountNum, NewBornPackageID, Administrator,
    AdminTitle, FormsImplementationDate, BenefitsImplementationDate, ActivatePhase1, ActivatePhase1_2, ActivatePhase2,
    isAllowShowReportDescription, MSSD, HospitalCode, ACRFormsImplementationDate, isPart34onEntry, isAllowNewTransmital,
    isAlloSeniorDiscountPhic, isAlloSeniorDiscountPhicOut, isAllowPWDDiscountPhic, isAllowPWDDiscountPhicOut,
    HemodialysisDaysValidation, AuthorizedBeds, DaysToPromptPFExpiry, WardRate,
    isAllowCashMeds, isAllowOperationDate, isAllowUpdateSlashingCharges, isAllowDistributeSlashing, isAllowPrintOutDiagnosis,
    AllowedPrintOutDiagnosis, isAllowTentativeTransmittal, isAllowShowElapsedClaims, isAllowShowRTHClaims, isAllowMaximize,
    isAllowPrintPartV, isAllowUpdateDoctorPF, isAllowLateSubmission, isAllowTransmittalRefiled, SlashingForm, isAllowSlashing,
    isAllowSignatoryUserAccount, isAllowPatientAutomaticCompute, isAllowEntryAutomaticCompute, isAllowBuildFileNew,
    IsAllowIndexNumber, isAllowDirectAutomaticCompute, IsAllowDeleteTransmittal, IsAllowShowPerformedDate,
    IsAllowLockedFormsPrinting, IsAllowSeparatePart45, IsAllowEditPatientDays, IsAllowPart23Signatory,
    isAllowNewSearchingCaseRate, isAllowCaseRateTerms, AllowCaseRateTermsImplementationDate, EnablePFPHICValidCF1,
    isValidate90daysCaserate, isallowSplitCaserate, isAllowFieldsCF2, isTransmittalCaseType, isDistributeWholeCaserate)
VALUES (
    'SAN LORENZO RUIZ GENERAL HOSPITAL', '1250 RIZAL AVENUE, STA. CRUZ, MANILA', 'H13012345', '150', '2', 40, 'PHIC', '',
    'DR. ANTONIO DELA CRUZ', 'MEDICAL DIRECTOR', '2012-01-01 00:00:00.000', '2011-09-01 00:00:00.000', 0, 0, 0,
    1, 'LOURDES PEÑARANDA', 'H13012345', '2014-01-01 00:00:00.000', 0, 1,
    1, 1, 1, 1,
    90, 150, 30, 800,
    0, 1, 0, 0, 1,
    5, 0, 1, 1, 0,
    1, 1, 1, 1, '1', 0,
    0, 1, 1, 1,
    0, 1, 1, 1,
    0, 0, 0, 0,
    1, 1, '2014-01-01 00:00:00.000', 1,
    1, 0, 1, 0, 0);

-- Transmittal number counters: one row.
INSERT INTO tbMedIndexNumber (Sequence, YearNow, TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate,
                              RefiledNumCaseRate) VALUES (0, 2024, 0, 0, 0, 0, 0, 0);

-- Member types by position, and the list of the member-type picker.
INSERT INTO tbMedType (Code, Name) VALUES
    (1, 'SSS'), (2, 'GSIS'), (3, 'OWWA'), (4, 'INDIGENT'), (5, 'SSS-RETIREE'), (6, 'GSIS-RETIREE'), (7, 'SELF-EMPLOYED');

INSERT INTO tbAdmPHICTable (PHICCode, PHICDescription, Sequence) VALUES
    ('SSS', 'EMPLOYED PRIVATE', 1),
    ('GSIS', 'EMPLOYED GOVERNMENT', 2),
    ('OWWA', 'OVERSEAS WORKER', 3),
    ('IND', 'INDIGENT', 4),
    ('SSSR', 'SSS-RETIREE', 5),
    ('GSISR', 'GSIS-RETIREE', 6),
    ('SELF', 'SELF-EMPLOYED', 7);

INSERT INTO tbCaseType (Code, Name) VALUES
    ('A', 'ORDINARY'), ('B', 'INTENSIVE'), ('C', 'CATASTROPHIC'), ('D', 'SUPER CATASTROPHIC');

-- Every governed menu is shown, and both claims-office users hold every right.
INSERT INTO tbMedMenu (MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226) SELECT i, 1 FROM n;
INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226) SELECT 'CLERK', i, 1 FROM n;
INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226) SELECT 'SUPER', i, 1 FROM n;

INSERT INTO tbMedSignatory (Code, Name, OfficialCapacity, Status, isTransmittal) VALUES
    (1, 'MARIA ROSARIO PEÑARANDA', 'PHILHEALTH OFFICER', 1, 1);

-- A few case rates (amounts in pesos, percentages of the whole rate).
INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, MedRoomBoard,
                              isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage,
                              isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES
    ('101', 'J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK)', 4500, 15000, 1, 'M', 0, 10500, 1, 1, 0, 30, 100, 70,
     1, 1, 1, 0, 0),
    ('102', 'A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 1800, 6000, 1, 'M', 0, 4200, 1, 1, 0, 30, 100,
     70, 1, 1, 1, 0, 0),
    ('103', '44950', 'APPENDECTOMY', 7440, 24000, 1, 'S', 0, 16560, 1, 1, 0, 31, 100, 69, 1, 1, 1, 0, 0);

INSERT INTO tbMed_MedicalCaseRates (PackageID, ICDCode, Description) VALUES
    ('101', 'J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('102', 'A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN');
INSERT INTO tbMed_Procedures (PackageID, RVSCode) VALUES ('103', '44950');

INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES
    ('44950', 'APPENDECTOMY', 90, NULL, '');

-- Members and claim headers of the two demo admissions.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000123456-7', '1', 'O''BRIEN', 'JOHN PAUL', 'REYES', '12 MABINI ST.', 'ERMITA', '1000', 'METRO MANILA',
     '20-123456789-0', '1968-07-21 00:00:00.000', 'M', '000101', 'CLERK'),
    ('19-000765432-1', '2', 'PEÑARANDA', 'ROBERTO', 'CRUZ', '45 P. NOVAL ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1987-05-16 00:00:00.000', 'M', '000102', 'CLERK');

INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES
    ('20-123456789-0', 'D''ORO TRADING CORPORATION', '88 ONGPIN ST., BINONDO, MANILA', '02-8555-0199');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000123', '19-000123456-7', ''),
    ('24000098', '19-000765432-1', 'S');

INSERT INTO tbMedPatient (IDNum, HospNum, PatientDays, MemberNumber, MemberType, TransMemberType, TrackingNumber, isFiled,
                          isForm2Printed, isCashMeds, TagRefiled, TagTransmittal, istagrth, PaymentDenied) VALUES
    ('24000123', '000101', 0, '19-000123456-7', '1', 'E', '', 0, 0, 0, 0, 0, 0, 0),
    ('24000098', '000102', 4, '19-000765432-1', '2', 'E', '', 0, 0, 0, 0, 0, 0, 0);

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside) VALUES
    ('24000123', 1600.00, 1350.50, 830.00, 0, 0),
    ('24000098', 3200.00, 2140.00, 350.00, 12500.00, 0);

INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES
    (1, 'Charges', 'Statement of charges of a patient');
