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

-- Every governed menu is shown. The supervisor holds every right; the clerk every right but the hospital's
-- set-up (build files 124-126, hospital information 127, signatories 128), purging (167) and deleting
-- transmittals (226), whose rows the rights editor keeps as withdrawn (0).
INSERT INTO tbMedMenu (MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226) SELECT i, 1 FROM n;
INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226)
    SELECT 'CLERK', i, CASE WHEN i IN (124, 125, 126, 127, 128, 167, 226) THEN 0 ELSE 1 END FROM n;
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

-- Claims of the main window's Computed and Posted lists, direct filers, Claim Form 1 entries.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000200103-1', '1', 'SANTOS', 'MARIA CLARA', 'VILLAR', '8 LAPU-LAPU ST., TONDO, MANILA', '', '1000', 'METRO MANILA', '', '1975-04-12 00:00:00.000', 'F', '000103', 'CLERK'),
    ('19-000200104-2', '2', 'REYES', 'JOSE MARI', 'DIZON', '21 ARANETA AVE., QUEZON CITY', '', '1000', 'METRO MANILA', '', '1962-09-30 00:00:00.000', 'M', '000104', 'CLERK'),
    ('19-000200105-3', '7', 'DELA CRUZ', 'ANA LIZA', 'PASCUAL', '5 HERRAN ST., PACO, MANILA', '', '1000', 'METRO MANILA', '', '1988-01-05 00:00:00.000', 'F', '000105', 'CLERK'),
    ('19-000200106-4', '5', 'NUÑEZ', 'RAMON', 'IBAÑEZ', '77 DAPITAN ST., SAMPALOC, MANILA', '', '1000', 'METRO MANILA', '', '1950-12-24 00:00:00.000', 'M', '000106', 'CLERK'),
    ('19-000200107-5', '1', 'D''ANGELO', 'PATRICIA', 'LOPEZ', '3 KALAW ST., ERMITA, MANILA', '', '1000', 'METRO MANILA', '', '1979-06-18 00:00:00.000', 'F', '000107', 'CLERK'),
    ('19-000200108-6', '6', 'BAUTISTA', 'EDUARDO', 'SY', '14 TAFT AVE., PASAY', '', '1000', 'METRO MANILA', '', '1958-03-03 00:00:00.000', 'M', '000108', 'CLERK'),
    ('19-000200109-7', '4', 'GARCIA', 'LORNA', 'MATEO', '40 QUIRINO AVE., PACO, MANILA', '', '1000', 'METRO MANILA', '', '1969-08-08 00:00:00.000', 'F', '000109', 'CLERK'),
    ('19-000200110-8', '3', 'MENDOZA', 'CARLO', 'ANGELES', '9 DEL PILAR ST., MALATE, MANILA', '', '1000', 'METRO MANILA', '', '1995-02-14 00:00:00.000', 'M', '000110', 'CLERK'),
    ('19-000200111-9', '1', 'VILLANUEVA', 'ROSARIO', 'CRUZ', '2 MAGSAYSAY BLVD., STA. MESA, MANILA', '', '1000', 'METRO MANILA', '', '1966-11-11 00:00:00.000', 'F', '000111', 'CLERK'),
    ('19-000200112-0', '7', 'CASTILLO', 'BENJAMIN', 'ORTEGA', '60 ESPAÑA BLVD., SAMPALOC, MANILA', '', '1000', 'METRO MANILA', '', '1983-07-07 00:00:00.000', 'M', '000112', 'CLERK'),
    ('19-000200113-1', '2', 'PEÑA', 'JOSEFINA', 'MARQUEZ', '18 ANDALUCIA ST., STA. CRUZ, MANILA', '', '1000', 'METRO MANILA', '', '1991-10-21 00:00:00.000', 'F', '000113', 'CLERK'),
    ('19-000200114-2', '5', 'AQUINO', 'TERESITA', 'BONIFACIO', '11 TAYUMAN ST., TONDO, MANILA', '', '1000', 'METRO MANILA', '', '1948-05-25 00:00:00.000', 'F', '000114', 'CLERK'),
    ('19-000200115-3', '1', 'LIM', 'WILLIAM', 'GO', '25 ONGPIN ST., BINONDO, MANILA', '', '1000', 'METRO MANILA', '', '1972-12-01 00:00:00.000', 'M', '000115', 'CLERK'),
    ('19-000200116-4', '2', 'TAN', 'GRACE', 'UY', '33 BENAVIDEZ ST., BINONDO, MANILA', '', '1000', 'METRO MANILA', '', '1985-09-09 00:00:00.000', 'F', '000116', 'CLERK'),
    ('19-000200117-5', '3', 'RAMOS', 'FERDINAND', 'AGUSTIN', '7 LEGARDA ST., SAMPALOC, MANILA', '', '1000', 'METRO MANILA', '', '1960-02-29 00:00:00.000', 'M', '000117', 'CLERK'),
    ('19-000200118-6', '7', 'O''HARA', 'KATHLEEN', 'SANTIAGO', '12 PADRE FAURA ST., ERMITA, MANILA', '', '1000', 'METRO MANILA', '', '1993-03-17 00:00:00.000', 'F', '000118', 'CLERK'),
    ('19-000200119-7', '1', 'FERNANDEZ', 'MIGUEL', 'ROSALES', '50 VITO CRUZ ST., MALATE, MANILA', '', '1000', 'METRO MANILA', '', '1970-07-04 00:00:00.000', 'M', '000119', 'CLERK'),
    ('19-000200120-8', '6', 'GONZALES', 'LUZVIMINDA', 'DE LEON', '16 PEDRO GIL ST., PACO, MANILA', '', '1000', 'METRO MANILA', '', '1955-08-15 00:00:00.000', 'F', '000120', 'CLERK'),
    ('19-000200121-9', '2', 'ROXAS', 'ANTONIO', 'MANALO', '4 SAN MARCELINO ST., ERMITA, MANILA', '', '1000', 'METRO MANILA', '', '1980-01-28 00:00:00.000', 'M', '000121', 'CLERK'),
    ('19-000200122-0', '4', 'MACARAEG', 'NIÑA', 'DOMINGO', '29 JUAN LUNA ST., TONDO, MANILA', '', '1000', 'METRO MANILA', '', '1987-04-30 00:00:00.000', 'F', '000122', 'CLERK'),
    ('19-000200123-1', '1', 'SALAZAR', 'DANILO', 'GUEVARRA', '13 BLUMENTRITT RD., STA. CRUZ, MANILA', '', '1000', 'METRO MANILA', '', '1964-06-06 00:00:00.000', 'M', '000123', 'CLERK'),
    ('19-000200124-2', '5', 'DIZON', 'CORAZON', 'LACSON', '88 G. TUAZON ST., SAMPALOC, MANILA', '', '1000', 'METRO MANILA', '', '1959-10-10 00:00:00.000', 'F', '000124', 'CLERK'),
    ('19-000200125-3', '7', 'AGUILAR', 'ROMEO', 'SALVADOR', '6 MABINI ST., MALATE, MANILA', '', '1000', 'METRO MANILA', '', '1998-12-12 00:00:00.000', 'M', '000125', 'CLERK'),
    ('19-000200126-4', '3', 'SORIANO', 'MILAGROS', 'CAPISTRANO', '41 SIMOUN ST., QUEZON CITY', '', '1000', 'METRO MANILA', '', '1976-02-02 00:00:00.000', 'F', '000126', 'CLERK'),
    ('19-000200127-5', '1', 'PASCUAL', 'RODOLFO', 'ENRIQUEZ', '19 REMEDIOS ST., MALATE, MANILA', '', '1000', 'METRO MANILA', '', '1953-09-19 00:00:00.000', 'M', '000127', 'CLERK'),
    ('19-000200128-6', '2', 'ESPIRITU', 'MARILOU', 'TOLENTINO', '24 M.H. DEL PILAR ST., ERMITA, MANILA', '', '1000', 'METRO MANILA', '', '1982-05-05 00:00:00.000', 'F', '000128', 'CLERK'),
    ('19-000200129-7', '6', 'DE GUZMAN', 'ARNEL', 'MACAPAGAL', '31 P. CAMPA ST., SAMPALOC, MANILA', '', '1000', 'METRO MANILA', '', '1968-11-30 00:00:00.000', 'M', '000129', 'CLERK'),
    ('19-000200130-8', '7', 'NAVARRO', 'EVANGELINE', 'ABELLA', '15 N. REYES ST., SAMPALOC, MANILA', '', '1000', 'METRO MANILA', '', '1990-08-22 00:00:00.000', 'F', '000130', 'CLERK'),
    ('19-000200131-9', '5', 'CRUZ', 'JUAN', 'DELA PAZ', '10 R. HIDALGO ST., QUIAPO, MANILA', '', '1000', 'METRO MANILA', '', '1945-01-01 00:00:00.000', 'M', '000131', 'CLERK'),
    ('19-000200132-0', '1', 'MERCADO', 'LEONORA', 'VALDEZ', '27 ARLEGUI ST., QUIAPO, MANILA', '', '1000', 'METRO MANILA', '', '1961-04-04 00:00:00.000', 'F', '000132', 'CLERK'),
    ('19-000200133-1', '4', 'ABAD', 'CRISPIN', 'SANTOS', '2 CARRIEDO ST., STA. CRUZ, MANILA', '', '1000', 'METRO MANILA', '', '1973-03-23 00:00:00.000', 'M', '000133', 'CLERK'),
    ('19-000200134-2', '3', 'O''CONNOR', 'MA. TERESA', 'BAYANI', '36 ADRIATICO ST., MALATE, MANILA', '', '1000', 'METRO MANILA', '', '1984-07-27 00:00:00.000', 'F', '000134', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000061', '19-000200119-7', ''),
    ('24000066', '19-000200120-8', ''),
    ('24000070', '19-000200121-9', ''),
    ('08000190', '19-000200122-0', ''),
    ('11000234', '19-000200123-1', ''),
    ('13000456', '19-000200124-2', ''),
    ('24000520B', '19-000200125-3', ''),
    ('P24000521', '19-000200126-4', ''),
    ('23004410', '19-000200127-5', ''),
    ('23004502', '19-000200128-6', ''),
    ('23004598', '19-000200129-7', ''),
    ('24000010B', '19-000200130-8', ''),
    ('12000789', '19-000200131-9', ''),
    ('09000123', '19-000200132-0', ''),
    ('24000001D', '19-000200133-1', ''),
    ('23000045D', '19-000200134-2', '');

-- Claim headers. Posted claims carry their transmittal; a tagged claim its transmittal date.
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType, TransMemberType,
                          TrackingNumber, isFiled, isForm2Printed, isCashMeds, TagRefiled, TagTransmittal, istagrth, PaymentDenied,
                          TransmittalNum, RefiledNum, TransDate, RefiledDate, TransUserID) VALUES
    ('24000061', '000119', NULL, NULL, 4, NULL, '19-000200119-7', '1', 'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('24000066', '000120', NULL, NULL, 4, NULL, '19-000200120-8', '6', 'E', '', 0, 0, 0, 0, 1, 0, 0, NULL, NULL, '2024-02-01 00:00:00.000', NULL, 'SUPER'),
    ('24000070', '000121', NULL, NULL, 4, NULL, '19-000200121-9', '2', 'E', '', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('08000190', '000122', NULL, NULL, 4, NULL, '19-000200122-0', '4', 'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('11000234', '000123', NULL, NULL, 4, NULL, '19-000200123-1', '1', 'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('13000456', '000124', NULL, NULL, 4, NULL, '19-000200124-2', '5', 'E', '', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('24000520B', '000125', NULL, NULL, 4, NULL, '19-000200125-3', '7', 'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('P24000521', '000126', NULL, NULL, 4, NULL, '19-000200126-4', '3', 'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('23004410', '000127', NULL, NULL, 4, NULL, '19-000200127-5', '1', 'E', '', 0, 1, 0, 0, 0, 0, 0, 'T2023-0012', NULL, '2023-10-20 00:00:00.000', NULL, 'CLERK'),
    ('23004502', '000128', NULL, NULL, 4, NULL, '19-000200128-6', '2', 'E', '', 1, 1, 0, 0, 0, 0, 1, 'T2023-0012', NULL, '2023-10-20 00:00:00.000', NULL, 'CLERK'),
    ('23004598', '000129', NULL, NULL, 4, NULL, '19-000200129-7', '6', 'E', '', 1, 1, 0, 1, 0, 1, 0, 'T2023-0013', 'R2024-0001', '2023-11-24 00:00:00.000', '2024-02-15 00:00:00.000', 'CLERK'),
    ('24000010B', '000130', NULL, NULL, 4, NULL, '19-000200130-8', '7', 'E', '', 0, 1, 0, 0, 0, 0, 0, 'T2024-0001', NULL, '2024-01-19 00:00:00.000', NULL, 'CLERK'),
    ('12000789', '000131', NULL, NULL, 4, NULL, '19-000200131-9', '5', 'E', '', 0, 1, 0, 0, 0, 0, 0, 'T2012-0044', NULL, '2012-03-02 00:00:00.000', NULL, 'CLERK'),
    ('09000123', '000132', NULL, NULL, 4, NULL, '19-000200132-0', '1', 'E', '', 0, 1, 0, 0, 0, 0, 0, 'T2009-0007', NULL, '2009-03-20 00:00:00.000', NULL, 'CLERK'),
    ('24000001D', '000133', '2024-01-03 00:00:00.000', '2024-01-06 00:00:00.000', 3, 'CLERK', '19-000200133-1', '4', 'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('23000045D', '000134', '2023-06-10 00:00:00.000', '2023-06-13 00:00:00.000', 3, 'CLERK', '19-000200134-2', '3', 'E', '', 0, 0, 0, 0, 0, 0, 0, 'T2023-0009', NULL, '2023-07-03 00:00:00.000', NULL, 'CLERK');

-- Computation rows (computed and posted claims) and when each was computed; "today" is the day the data
-- folder was created, so that "Show patients computed today" shows something on a fresh start.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind) VALUES
    ('24000061', 'CLERK', '000119', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('24000066', 'SUPER', '000120', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('24000070', 'CLERK', '000121', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('08000190', 'CLERK', '000122', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('11000234', 'SUPER', '000123', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('13000456', 'CLERK', '000124', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('24000520B', 'CLERK', '000125', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 2),
    ('P24000521', 'SUPER', '000126', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 2),
    ('23004410', 'CLERK', '000127', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('23004502', 'CLERK', '000128', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('23004598', 'CLERK', '000129', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('24000010B', 'CLERK', '000130', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 2),
    ('12000789', 'CLERK', '000131', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1),
    ('09000123', 'CLERK', '000132', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1);

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('24000061', 'CLERK', 'Computed', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('24000066', 'SUPER', 'Computed', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('24000070', 'CLERK', 'Computed', '2024-01-25 15:10:00.000'),
    ('08000190', 'CLERK', 'Computed', '2008-10-20 09:00:00.000'),
    ('11000234', 'SUPER', 'Computed', '2011-03-21 10:00:00.000'),
    ('13000456', 'CLERK', 'Computed', '2013-08-28 14:00:00.000'),
    ('24000520B', 'CLERK', 'Computed', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('P24000521', 'SUPER', 'Computed', '2024-02-27 08:45:00.000'),
    ('23004410', 'CLERK', 'Computed', '2023-10-01 00:00:00.000'),
    ('23004502', 'CLERK', 'Computed', '2023-10-01 00:00:00.000'),
    ('23004598', 'CLERK', 'Computed', '2023-11-01 00:00:00.000'),
    ('24000010B', 'CLERK', 'Computed', '2024-01-01 00:00:00.000'),
    ('12000789', 'CLERK', 'Computed', '2012-03-01 00:00:00.000'),
    ('09000123', 'CLERK', 'Computed', '2009-03-01 00:00:00.000');

-- Credit memos (the Computed list highlights their rows).
INSERT INTO tbMedCM (IDNum, RoomBoard, Drugs, Others, ORFee, CMNumber, UserID) VALUES
    ('24000061', 3200, 2100, 900, 0, 'CM-0001', 'CLERK'),
    ('P24000521', 3200, 2100, 900, 0, 'CM-0002', 'CLERK');

-- Payments of posted claims ("Show patients with posted payments").
INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt) VALUES
    ('23004410', 1, 'OR-884512', '2023-12-15 00:00:00.000', 12500.00, 0, 0, 0, 0, 0),
    ('24000010B', 1, 'OR-884760', '2024-03-01 00:00:00.000', 1450.00, 0, 0, 0, 0, 0),
    ('12000789', 1, 'OR-551203', '2012-05-18 00:00:00.000', 9800.00, 0, 0, 0, 0, 0),
    ('09000123', 1, 'OR-300871', '2009-06-11 00:00:00.000', 6200.00, 0, 0, 0, 0, 0);

-- Claim Form 1 entered for two confined patients (pale blue on the In-Patient list).
INSERT INTO tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, Form1date) VALUES
    ('24000131', '19-000200103-1', '1', 'CLERK', '2024-03-12 08:00:00.000'),
    ('24000140', '19-000200105-3', '7', 'CLERK', '2024-03-12 08:00:00.000');
