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
    1, 1, 1, 1, '1', 1,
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
-- The office each type's transmittal letter is addressed to.
UPDATE tbMedType SET LetterAddress1 = 'PhilHealth Regional Office NCR - Central', LetterAddress2 = '1000 Quezon Avenue, Quezon City';
UPDATE tbMedType SET LetterAddress1 = 'PhilHealth Regional Office NCR - South', LetterAddress2 = 'Shaw Boulevard, Mandaluyong City'
    WHERE Code IN (2, 6);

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

-- The patient as entered on each claim: O'BRIEN is still confined (no discharge date yet), PEÑARANDA is
-- claimed under her husband's membership.
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, MemberNumber, MemberType, TransMemberType,
                          TrackingNumber, isFiled, isForm2Printed, isCashMeds, TagRefiled, TagTransmittal, istagrth,
                          PaymentDenied, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('24000123', '000101', '2024-03-05 08:30:00.000', NULL, 0, '19-000123456-7', '1', 'E', '', 0, 0, 0, 0, 0, 0, 0,
     'O''BRIEN', 'JOHN PAUL', 'REYES', '12 MABINI ST.', 'ERMITA', '1000', 'METRO MANILA', '55', 'M', '', 'D', 'O', 0,
     'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', '2024-03-07 10:00:00.000', 'CLERK'),
    ('24000098', '000102', '2024-02-10 14:15:00.000', '2024-02-14 10:00:00.000', 4, '19-000765432-1', '2', 'E', '', 0, 0,
     0, 0, 0, 0, 0, 'PEÑARANDA', 'MA. LOURDES', 'SANTOS', '45 P. NOVAL ST.', 'SAMPALOC', '1008', 'METRO MANILA', '33',
     'F', 'S', 'D', 'O', 0, 'ACUTE APPENDICITIS', '2024-02-14 15:30:00.000', 'CLERK');

-- Charges. O'BRIEN's so far, not yet split into the hospital's and the patient's claim (he is still confined);
-- PEÑARANDA's hospital claims up to its share of the case rate and she pays the rest.
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside) VALUES
    ('24000123', 1600.00, 1350.50, 830.00, 0, 0);
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('24000098', 3200.00, 2140.00, 350.00, 12500.00, 0, 3200.00, 2140.00, 350.00, 10870.00, 0, 0, 0, 0, 1630.00, 0);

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

-- Claim headers, with the patient as the clerk entered the claim. Posted claims carry their transmittal; a tagged
-- claim its transmittal date. Every patient here is the member himself or herself.
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType, TransMemberType,
                          TrackingNumber, isFiled, isForm2Printed, isCashMeds, TagRefiled, TagTransmittal, istagrth, PaymentDenied,
                          TransmittalNum, RefiledNum, TransDate, RefiledDate, TransUserID, LastName, FirstName, MiddleName,
                          Street, Barangay, ZipCode, Province, Age, Sex, Relationship, PatientCondition, CaseType, isPTB,
                          AdmDiagnosis, ClaimDate, UserID) VALUES
    ('24000061', '000119', '2024-01-10 08:20:00.000', '2024-01-15 10:00:00.000', 5, NULL, '19-000200119-7', '1', 'E',
     '2024240000610001', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'FERNANDEZ', 'MIGUEL', 'ROSALES', '50 VITO CRUZ ST.',
     'MALATE', '1004', 'METRO MANILA', '53', 'M', '', 'D', 'O', 0, 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK',
     '2024-01-15 14:00:00.000', 'CLERK'),
    ('24000066', '000120', '2024-01-12 12:00:00.000', '2024-01-16 09:30:00.000', 4, NULL, '19-000200120-8', '6', 'E',
     '', 0, 0, 0, 0, 1, 0, 0, NULL, NULL, '2024-02-01 00:00:00.000', NULL, 'SUPER', 'GONZALES', 'LUZVIMINDA',
     'DE LEON', '16 PEDRO GIL ST.', 'PACO', '1007', 'METRO MANILA', '68', 'F', '', 'D', 'O', 0,
     'ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION', '2024-01-16 13:00:00.000', 'SUPER'),
    ('24000070', '000121', '2024-01-14 18:45:00.000', '2024-01-18 14:00:00.000', 4, NULL, '19-000200121-9', '2', 'E',
     '2024240000700001', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'ROXAS', 'ANTONIO', 'MANALO', '4 SAN MARCELINO ST.',
     'ERMITA', '1000', 'METRO MANILA', '43', 'M', '', 'D', 'O', 0, 'ACUTE APPENDICITIS', '2024-01-19 09:00:00.000',
     'CLERK'),
    ('08000190', '000122', '2008-10-02 09:00:00.000', '2008-10-06 10:00:00.000', 4, NULL, '19-000200122-0', '4', 'E',
     '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'MACARAEG', 'NIÑA', 'DOMINGO', '29 JUAN LUNA ST.',
     'TONDO', '1012', 'METRO MANILA', '21', 'F', '', 'D', 'O', 0, 'DENGUE FEVER', '2008-10-07 09:00:00.000', 'CLERK'),
    ('11000234', '000123', '2011-03-03 07:30:00.000', '2011-03-07 12:00:00.000', 4, NULL, '19-000200123-1', '1', 'E',
     '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'SALAZAR', 'DANILO', 'GUEVARRA', '13 BLUMENTRITT RD.',
     'STA. CRUZ', '1003', 'METRO MANILA', '46', 'M', '', 'D', 'O', 0, 'ACUTE BRONCHITIS', '2011-03-08 10:00:00.000',
     'SUPER'),
    ('13000456', '000124', '2013-08-10 10:10:00.000', '2013-08-15 09:00:00.000', 5, NULL, '19-000200124-2', '5', 'E',
     '2013130004560001', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'DIZON', 'CORAZON', 'LACSON', '88 G. TUAZON ST.',
     'SAMPALOC', '1008', 'METRO MANILA', '53', 'F', '', 'D', 'O', 0, 'URINARY TRACT INFECTION',
     '2013-08-16 11:00:00.000', 'CLERK'),
    ('24000520B', '000125', '2024-02-20 08:30:00.000', '2024-02-20 12:00:00.000', 0, NULL, '19-000200125-3', '7', 'E',
     '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'AGUILAR', 'ROMEO', 'SALVADOR', '6 MABINI ST.', 'MALATE',
     '1004', 'METRO MANILA', '25', 'M', '', 'D', 'O', 0, 'LACERATED WOUND, LEFT HAND', '2024-02-20 13:30:00.000',
     'CLERK'),
    ('P24000521', '000126', '2024-02-26 09:00:00.000', '2024-02-26 11:00:00.000', 0, NULL, '19-000200126-4', '3', 'E',
     '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'SORIANO', 'MILAGROS', 'CAPISTRANO', '41 SIMOUN ST.',
     'STA. MESA HEIGHTS', '1100', 'METRO MANILA', '48', 'F', '', 'D', 'O', 0, 'FURUNCLE, LEFT THIGH',
     '2024-02-26 14:00:00.000', 'SUPER'),
    ('23004410', '000127', '2023-10-01 08:00:00.000', '2023-10-05 10:00:00.000', 4, NULL, '19-000200127-5', '1', 'E',
     '', 0, 1, 0, 0, 0, 0, 0, 'T2023-0012', NULL, '2023-10-20 00:00:00.000', NULL, 'CLERK', 'PASCUAL', 'RODOLFO',
     'ENRIQUEZ', '19 REMEDIOS ST.', 'MALATE', '1004', 'METRO MANILA', '70', 'M', '', 'D', 'O', 0,
     'COMMUNITY-ACQUIRED PNEUMONIA', '2023-10-05 15:00:00.000', 'CLERK'),
    ('23004502', '000128', '2023-10-15 21:00:00.000', '2023-10-19 11:00:00.000', 4, NULL, '19-000200128-6', '2', 'E',
     '', 1, 1, 0, 0, 0, 0, 1, 'T2023-0012', NULL, '2023-10-20 00:00:00.000', NULL, 'CLERK', 'ESPIRITU', 'MARILOU',
     'TOLENTINO', '24 M.H. DEL PILAR ST.', 'ERMITA', '1000', 'METRO MANILA', '41', 'F', '', 'D', 'O', 0,
     'ACUTE GASTROENTERITIS', '2023-10-19 15:00:00.000', 'CLERK'),
    ('23004598', '000129', '2023-11-10 06:00:00.000', '2023-11-12 16:00:00.000', 2, NULL, '19-000200129-7', '6', 'E',
     '', 1, 1, 0, 1, 0, 1, 0, 'T2023-0013', 'R2024-0001', '2023-11-24 00:00:00.000', '2024-02-15 00:00:00.000',
     'CLERK', 'DE GUZMAN', 'ARNEL', 'MACAPAGAL', '31 P. CAMPA ST.', 'SAMPALOC', '1008', 'METRO MANILA', '54', 'M', '',
     'D', 'O', 0, 'HYPERTENSIVE URGENCY', '2023-11-13 09:00:00.000', 'CLERK'),
    ('24000010B', '000130', '2024-01-05 10:00:00.000', '2024-01-05 13:00:00.000', 0, NULL, '19-000200130-8', '7', 'E',
     '', 0, 1, 0, 0, 0, 0, 0, 'T2024-0001', NULL, '2024-01-19 00:00:00.000', NULL, 'CLERK', 'NAVARRO', 'EVANGELINE',
     'ABELLA', '15 N. REYES ST.', 'SAMPALOC', '1008', 'METRO MANILA', '33', 'F', '', 'D', 'O', 0,
     'BRONCHIAL ASTHMA IN ACUTE EXACERBATION', '2024-01-05 14:00:00.000', 'CLERK'),
    ('12000789', '000131', '2012-02-10 10:00:00.000', '2012-02-14 10:00:00.000', 4, NULL, '19-000200131-9', '5', 'E',
     '', 0, 1, 0, 0, 0, 0, 0, 'T2012-0044', NULL, '2012-03-02 00:00:00.000', NULL, 'CLERK', 'CRUZ', 'JUAN',
     'DELA PAZ', '10 R. HIDALGO ST.', 'QUIAPO', '1001', 'METRO MANILA', '67', 'M', '', 'D', 'O', 0,
     'CONGESTIVE HEART FAILURE', '2012-02-15 09:00:00.000', 'CLERK'),
    ('09000123', '000132', '2009-03-01 09:00:00.000', '2009-03-05 12:00:00.000', 4, NULL, '19-000200132-0', '1', 'E',
     '', 0, 1, 0, 0, 0, 0, 0, 'T2009-0007', NULL, '2009-03-20 00:00:00.000', NULL, 'CLERK', 'MERCADO', 'LEONORA',
     'VALDEZ', '27 ARLEGUI ST.', 'QUIAPO', '1001', 'METRO MANILA', '47', 'F', '', 'D', 'O', 0, 'ACUTE PYELONEPHRITIS',
     '2009-03-06 09:00:00.000', 'CLERK'),
    ('24000001D', '000133', '2024-01-03 00:00:00.000', '2024-01-06 00:00:00.000', 3, 'CLERK', '19-000200133-1', '4',
     'E', '', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 'ABAD', 'CRISPIN', 'SANTOS', '2 CARRIEDO ST.',
     'STA. CRUZ', '1003', 'METRO MANILA', '50', 'M', '', 'D', 'O', 0, 'DENGUE FEVER', '2024-01-08 10:00:00.000',
     'CLERK'),
    ('23000045D', '000134', '2023-06-10 00:00:00.000', '2023-06-13 00:00:00.000', 3, 'CLERK', '19-000200134-2', '3',
     'E', '', 0, 0, 0, 0, 0, 0, 0, 'T2023-0009', NULL, '2023-07-03 00:00:00.000', NULL, 'CLERK', 'O''CONNOR',
     'MA. TERESA', 'BAYANI', '36 ADRIATICO ST.', 'MALATE', '1004', 'METRO MANILA', '38', 'F', '', 'D', 'O', 0,
     'ACUTE GASTROENTERITIS', '2023-06-15 10:00:00.000', 'CLERK');

-- Final diagnoses of the lists' claims, with the procedure where one was done.
INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('24000061', '1', '', '', '', '', 'PNEUMONIA, MODERATE RISK', 'J18.9'),
    ('24000066', '1', '', '', '', '', 'ACUTE GASTROENTERITIS', 'A09'),
    ('24000066', '2', '', '', '', '', 'MODERATE DEHYDRATION', 'E86'),
    ('24000070', '1', '', '', '', '', 'ACUTE APPENDICITIS', 'K35.8'),
    ('08000190', '1', '', '', '', '', 'DENGUE FEVER', 'A90'),
    ('11000234', '1', '', '', '', '', 'ACUTE BRONCHITIS', 'J20.9'),
    ('13000456', '1', '', '', '', '', 'URINARY TRACT INFECTION', 'N39.0'),
    ('24000520B', '1', '12001', 'SIMPLE REPAIR OF WOUND, LEFT HAND', '02/20/2024', 'L', 'LACERATED WOUND, LEFT HAND',
     'S61.9'),
    ('P24000521', '1', '10060', 'INCISION AND DRAINAGE', '02/26/2024', 'L', 'FURUNCLE, LEFT THIGH', 'L02.4'),
    ('23004410', '1', '', '', '', '', 'COMMUNITY-ACQUIRED PNEUMONIA', 'J18.9'),
    ('23004502', '1', '', '', '', '', 'ACUTE GASTROENTERITIS', 'A09'),
    ('23004598', '1', '', '', '', '', 'HYPERTENSIVE URGENCY', 'I10'),
    ('24000010B', '1', '', '', '', '', 'BRONCHIAL ASTHMA IN ACUTE EXACERBATION', 'J45.9'),
    ('12000789', '1', '', '', '', '', 'CONGESTIVE HEART FAILURE', 'I50.0'),
    ('09000123', '1', '', '', '', '', 'ACUTE PYELONEPHRITIS', 'N10'),
    ('24000001D', '1', '', '', '', '', 'DENGUE FEVER', 'A90'),
    ('23000045D', '1', '', '', '', '', 'ACUTE GASTROENTERITIS', 'A09');

-- Computation rows (computed and posted claims) and when each was computed; "today" is the day the data
-- folder was created, so that "Show patients computed today" shows something on a fresh start.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR) VALUES
    ('24000061', 'CLERK', '000119', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('24000066', 'SUPER', '000120', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('24000070', 'CLERK', '000121', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('08000190', 'CLERK', '000122', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('11000234', 'SUPER', '000123', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('13000456', 'CLERK', '000124', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('24000520B', 'CLERK', '000125', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 2, 1600, 1250.75, 380, 0),
    ('P24000521', 'SUPER', '000126', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 2, 1600, 1250.75, 380, 0),
    ('23004410', 'CLERK', '000127', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('23004502', 'CLERK', '000128', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('23004598', 'CLERK', '000129', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('24000010B', 'CLERK', '000130', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 2, 1600, 1250.75, 380, 0),
    ('12000789', 'CLERK', '000131', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0),
    ('09000123', 'CLERK', '000132', 3200, 2100, 900, 0, 'N', '1', 4800, 3350.75, 1280, 0, 1, 1600, 1250.75, 380, 0);

-- Charges as claimed. Computed claims: the hospital claims the computation's benefit, the patient pays the
-- rest; 24000061 was computed before its charges were entered, so the entry window shows the computation's.
-- Out-patients have no room and board. Direct filers paid the hospital in full and claim themselves.
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('24000066', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('24000070', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('08000190', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('11000234', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('13000456', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('23004410', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('23004502', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('23004598', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('12000789', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('09000123', 4800, 3350.75, 1280, 0, 0, 3200, 2100, 900, 0, 0, 1600, 1250.75, 380, 0, 0),
    ('24000520B', 0, 3350.75, 1280, 0, 0, 0, 2100, 900, 0, 0, 0, 1250.75, 380, 0, 0),
    ('P24000521', 0, 3350.75, 1280, 0, 0, 0, 2100, 900, 0, 0, 0, 1250.75, 380, 0, 0),
    ('24000010B', 0, 3350.75, 1280, 0, 0, 0, 2100, 900, 0, 0, 0, 1250.75, 380, 0, 0),
    ('24000001D', 2400, 2650.50, 980, 0, 0, 0, 0, 0, 0, 0, 2400, 2650.50, 980, 0, 0),
    ('23000045D', 2400, 1875.25, 760, 0, 0, 0, 0, 0, 0, 0, 2400, 1875.25, 760, 0, 0);

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('24000061', 'CLERK', 'Computed', {{now}}),
    ('24000066', 'SUPER', 'Computed', {{now}}),
    ('24000070', 'CLERK', 'Computed', '2024-01-25 15:10:00.000'),
    ('08000190', 'CLERK', 'Computed', '2008-10-20 09:00:00.000'),
    ('11000234', 'SUPER', 'Computed', '2011-03-21 10:00:00.000'),
    ('13000456', 'CLERK', 'Computed', '2013-08-28 14:00:00.000'),
    ('24000520B', 'CLERK', 'Computed', {{now}}),
    ('P24000521', 'SUPER', 'Computed', '2024-02-27 08:45:00.000'),
    ('23004410', 'CLERK', 'Computed', '2023-10-06 09:00:00.000'),
    ('23004502', 'CLERK', 'Computed', '2023-10-19 16:00:00.000'),
    ('23004598', 'CLERK', 'Computed', '2023-11-14 09:00:00.000'),
    ('24000010B', 'CLERK', 'Computed', '2024-01-08 09:00:00.000'),
    ('12000789', 'CLERK', 'Computed', '2012-03-01 00:00:00.000'),
    ('09000123', 'CLERK', 'Computed', '2009-03-09 09:00:00.000');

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

-- The entry window's demo claims (admissions after the all-case-rate date; demo/README.md tells which).
INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES
    ('20-200000001-1', 'BAYANIHAN SHIPPING LINES, INC.', 'PIER 4, NORTH HARBOR, TONDO, MANILA', '02-8245-1100'),
    ('20-200000002-2', 'SANTO NIÑO DE TONDO PARISH SCHOOL', '1 STO. NIÑO ST., TONDO, MANILA', '02-8251-0422'),
    ('20-200000003-3', 'MAG-ASAWANG D''SILVA BAKERY', '30 ILAYA ST., BINONDO, MANILA', '02-8242-7310');

INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000300135-1', '1', 'CASTRO', 'ELENA', 'BAUTISTA', '17 DR. M. L. CARREON ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '20-200000001-1', '1971-05-09 00:00:00.000', 'F', '000135', 'CLERK'),
    ('19-000300152-6', '1', 'O''CAMPO-NUÑEZ', 'RODRIGO', 'DELA PEÑA', '9 STA. TERESITA ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '20-200000002-2', '1990-04-18 00:00:00.000', 'M', '', 'CLERK'),
    ('19-000300137-3', '5', 'LOPEZ', 'RICARDO', 'SANTOS', '45 TAFT AVE.', 'MALATE', '1004', 'METRO MANILA', '',
     '1957-09-14 00:00:00.000', 'M', '000137', 'CLERK'),
    ('19-000300138-4', '7', 'MORALES', 'GLORIA', 'REYES', '3 ARANETA AVE.', 'STO. DOMINGO', '1100', 'METRO MANILA',
     '20-200000003-3', '1980-06-25 00:00:00.000', 'F', '000138', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000150', '19-000300135-1', ''),
    ('24000530B', '19-000300137-3', '');

-- Two saved claims: 24000150 (in-patient, laparoscopic cholecystectomy, four doctors) and 24000530B
-- (out-patient hemodialysis; the consent signed by his wife, the patient being incapacitated). Neither is
-- computed yet.
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, FirstICDRVSAddOn, SecondICDRVSAddOn, isCashMeds, TagRefiled, TagTransmittal,
                          istagrth, RTHDate, RTHRemarks, PaymentDenied, ReasonDenied, DateDenied, LastName, FirstName,
                          MiddleName, Street, Barangay, ZipCode, Province, Age, Sex, Relationship, PatientCondition,
                          CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID, AprDateSigned, AprRelCode, AprRelDesc,
                          AprReasonCode, AprReasonDesc, AprThumbmarkedBy, APRSignedBy, APRAuthRep) VALUES
    ('24000150', '000135', '2024-03-01 09:20:00.000', '2024-03-05 11:00:00.000', 4, 'CLERK', '19-000300135-1', '1', 'E',
     '2024240001500001', 0, 0, '', '47562', '47562', '', '', '', 0, 0, 0, 0, NULL, '', 0, '', NULL, 'CASTRO', 'ELENA', 'BAUTISTA',
     '17 DR. M. L. CARREON ST.', 'SAMPALOC', '1008', 'METRO MANILA', '52', 'F', '', 'D', 'C', 0,
     'RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS', '2024-03-05 15:00:00.000', 'CLERK', '2024-03-05 15:00:00.000',
     '', '', '', '', '', 'P', ''),
    ('24000530B', '000137', '2024-03-04 07:00:00.000', '2024-03-04 11:30:00.000', 1, 'CLERK', '19-000300137-3', '5', 'P',
     '2024240005300001', 0, 0, '', '90935', '90935', '', '', '', 0, 0, 0, 0, NULL, '', 0, '', NULL, 'LOPEZ', 'RICARDO', 'SANTOS',
     '45 TAFT AVE.', 'MALATE', '1004', 'METRO MANILA', '66', 'M', '', 'D', 'O', 0,
     'END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS', '2024-03-04 12:00:00.000', 'CLERK',
     '2024-03-04 12:00:00.000', 'S', '', 'I', '', 'R', 'R', 'LOPEZ, CARMELITA R.');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('24000150', '1', '47562', 'LAPAROSCOPIC CHOLECYSTECTOMY', '03/02/2024', 'N', 'CHOLELITHIASIS', 'K80.2'),
    ('24000150', '2', '', '', '', '', 'TYPE 2 DIABETES MELLITUS', 'E11.9'),
    ('24000530B', '1', '90935', 'HEMODIALYSIS', '03/04/2024', 'N', 'CHRONIC KIDNEY DISEASE, STAGE 5', 'N18.5');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('24000150', 'D001', 'P', 3000, 1200, 1800, 'DAILY VISIT 03/01/2024-03/05/2024', '2024-03-05 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000150', 'D003', 'S', 18000, 7440, 10560, 'LAPAROSCOPIC CHOLECYSTECTOMY', '2024-03-02 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('24000150', 'D002', 'A', 6000, 2400, 3600, 'GENERAL ANESTHESIA', '2024-03-02 00:00:00.000', 'SANTOS, ANA L.',
     '234-567-890-000', '1100-0234567-8'),
    ('24000150', 'D006', 'C', 2000, 800, 1200, 'CARDIO-PULMONARY CLEARANCE', '2024-03-01 00:00:00.000',
     'MAÑALAC, VICTORIA S.', '678-901-234-000', '1100-0678901-2'),
    ('24000530B', 'D001', 'P', 1000, 350, 650, 'HEMODIALYSIS SESSION', '2024-03-04 00:00:00.000', 'DELA CRUZ, JUAN M.',
     '123-456-789-000', '1100-0123456-7');

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('24000150', 4000.00, 8650.75, 5230.00, 25000.00, 0, 4000.00, 8650.75, 5230.00, 5680.00, 0, 0, 0, 0, 19320.00, 0),
    ('24000530B', 0, 950.00, 350.00, 1300.00, 0, 0, 950.00, 350.00, 1300.00, 0, 0, 0, 0, 0, 0);

INSERT INTO tbMedConfinementInfo (idnum, isPatientReferred, NameOfReferralHCI, ReferralAddress, ReferralReason,
                                  PatientDisposition, AccomodationType, isHemoProcedure, HemoProcedureDates,
                                  NewbornCarePackge, TBDotsPackge, ENewbornCareIDON, ENewbornCareEStSC, ENewbornCareTCC,
                                  ENewbornCareEP, ENewbornCareWotN, ENewbornCareVkA, ENewbornCareBCGV,
                                  ENewbornCareNsoMBfEBFI, ENewbornCareHepaB, isIMRTProcedure, isNewBornCareHearingTest,
                                  MCP, NewbornHearingScreeningRegistryCardNo, NewbornHearingScreeningTestRightEar,
                                  NewbornHearingScreeningTestLeftEar) VALUES
    ('24000150', 0, '', '', '', 'I', 'N', 0, '', 'ABC', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', 0, 0, '', '', '',
     ''),
    ('24000530B', 0, '', '', '', 'I', 'N', 1, '03-04-2024', 'ABC', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', 0, 0,
     '', '', '', '');

-- The direct filer's dengue claim: referred by the rural health unit, two units of blood transfused,
-- discharged improved.
INSERT INTO tbMedConfinementInfo (idnum, isPatientReferred, pReferredIHCPAccreCode, ReferredByHCIName,
                                  NameOfReferralHCI, ReferralAddress, ReferralReason, PatientDisposition,
                                  AccomodationType, isBTProcedure, BTProcedureDates, NewbornCarePackge, TBDotsPackge,
                                  ENewbornCareIDON, ENewbornCareEStSC, ENewbornCareTCC, ENewbornCareEP,
                                  ENewbornCareWotN, ENewbornCareVkA, ENewbornCareBCGV, ENewbornCareNsoMBfEBFI,
                                  ENewbornCareHepaB, isIMRTProcedure, isNewBornCareHearingTest, MCP) VALUES
    ('24000001D', 1, 'H91001234', 'STA. CRUZ RURAL HEALTH UNIT, MANILA', '', '', '', 'I', 'N', 1,
     '01/04/2024, 01/05/2024', 'ABC', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', 0, 0, '');

INSERT INTO tbMedFooterRemarks (IDNum, Remarks) VALUES ('24000150', 'WITH PRE-OP CARDIO-PULMONARY CLEARANCE'),
    ('24000530B', 'CONSENT SIGNED BY THE SPOUSE: PATIENT ON DIALYSIS');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('24000150', 'SSS'), ('24000152', 'SSS'), ('24000530B', 'SSSR'), ('P24000531', 'SELF');

-- The doctors that attended 24000152 (not yet claimed): the entry window starts its doctors grid from them.
INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES
    ('24000152', 'D004', 2500, 'CLERK', 'P'),
    ('24000152', 'D006', 1500, 'CLERK', 'C');

-- Case rates of the new claims, and the RVS codes the clerk picks from (units as in the RVS book).
INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, MedRoomBoard,
                              isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage,
                              isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES
    ('104', '47562', 'LAPAROSCOPIC CHOLECYSTECTOMY', 9610, 31000, 1, 'S', 0, 21390, 1, 1, 0, 31, 100, 69, 1, 1, 1, 0, 0),
    ('105', 'A91', 'DENGUE HAEMORRHAGIC FEVER', 4800, 16000, 1, 'M', 0, 11200, 1, 1, 0, 30, 100, 70, 1, 1, 1, 0, 0),
    ('106', '90935', 'HEMODIALYSIS', 350, 2600, 1, 'S', 0, 2250, 0, 1, 1, 13, 100, 87, 1, 0, 0, 0, 1);
INSERT INTO tbMed_MedicalCaseRates (PackageID, ICDCode, Description) VALUES ('105', 'A91', 'DENGUE HAEMORRHAGIC FEVER');
INSERT INTO tbMed_Procedures (PackageID, RVSCode) VALUES ('104', '47562'), ('106', '90935');

INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES
    ('10060', 'INCISION AND DRAINAGE OF ABSCESS; SIMPLE OR SINGLE', 10, NULL, ''),
    ('11042', 'DEBRIDEMENT, SUBCUTANEOUS TISSUE', 15, NULL, ''),
    ('12001', 'SIMPLE REPAIR OF SUPERFICIAL WOUNDS, 2.5 CM OR LESS', 8, NULL, ''),
    ('19120', 'EXCISION OF CYST, FIBROADENOMA OR OTHER BENIGN TUMOR OF BREAST', 40, NULL, ''),
    ('27236', 'OPEN TREATMENT OF FEMORAL FRACTURE, PROXIMAL END, NECK; INTERNAL FIXATION OR PROSTHETIC REPLACEMENT', 150,
     NULL, ''),
    ('30520', 'SEPTOPLASTY OR SUBMUCOUS RESECTION', 70, NULL, ''),
    ('42820', 'TONSILLECTOMY AND ADENOIDECTOMY; UNDER AGE 12', 45, NULL, ''),
    ('43239', 'UPPER GASTROINTESTINAL ENDOSCOPY WITH BIOPSY', 40, NULL, ''),
    ('45378', 'COLONOSCOPY, FLEXIBLE; DIAGNOSTIC', 50, NULL, ''),
    ('47562', 'LAPAROSCOPY, SURGICAL; CHOLECYSTECTOMY', 124, NULL, ''),
    ('47600', 'CHOLECYSTECTOMY', 120, NULL, ''),
    ('49505', 'REPAIR INITIAL INGUINAL HERNIA, AGE 5 YEARS OR OVER; REDUCIBLE', 70, NULL, ''),
    ('52601', 'TRANSURETHRAL ELECTROSURGICAL RESECTION OF PROSTATE', 130, NULL, ''),
    ('58150', 'TOTAL ABDOMINAL HYSTERECTOMY, WITH OR WITHOUT REMOVAL OF TUBE(S) AND OVARY(S)', 140, NULL, ''),
    ('58600', 'LIGATION OR TRANSECTION OF FALLOPIAN TUBE(S), ABDOMINAL OR VAGINAL APPROACH', 50, NULL, ''),
    ('59400', 'ROUTINE OBSTETRIC CARE INCLUDING ANTEPARTUM CARE, VAGINAL DELIVERY AND POSTPARTUM CARE', 60, NULL, ''),
    ('59514', 'CESAREAN DELIVERY ONLY', 90, NULL, ''),
    ('60240', 'THYROIDECTOMY, TOTAL OR COMPLETE', 130, NULL, ''),
    ('66984', 'EXTRACAPSULAR CATARACT REMOVAL WITH INSERTION OF INTRAOCULAR LENS PROSTHESIS', 80, NULL, ''),
    ('90935', 'HEMODIALYSIS PROCEDURE WITH SINGLE PHYSICIAN EVALUATION', 10, NULL, ''),
    ('96409', 'CHEMOTHERAPY ADMINISTRATION; INTRAVENOUS, PUSH TECHNIQUE, SINGLE OR INITIAL SUBSTANCE/DRUG', 10, NULL, '');

-- The automatic computation. The case rates above serve it: medical (J18.9, A09, A91) and procedure ones
-- (44950, 47562, 90935), all but hemodialysis 90935 allowed as second case rate and under the 90-day rule.
-- The schedule before 14 February 2024 held the same rates; terms by age and hours; the ceilings of the New
-- rules.
INSERT INTO tbmedpackage_New_2_14_2024 SELECT * FROM tbMedPackage_New;

INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES
    ('J18.9', 5, 2, 48, 1, 1),
    ('J18.9', NULL, 4, 24, 1, 2),
    ('A09', NULL, 4, 24, 1, 1),
    ('A91', 60, 1, 48, 1, 1),
    ('44950', NULL, 4, 24, 0, 1);

INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES
    ('1', 'O', '2013-01-01 00:00:00.000', 800, 4200, 3200),
    ('1', 'I', '2013-01-01 00:00:00.000', 1100, 14000, 10000),
    ('1', 'C', '2013-01-01 00:00:00.000', 1100, 28000, 21000),
    ('1', 'D', '2013-01-01 00:00:00.000', 1100, 40000, 28000),
    ('1', 'O', '2024-01-01 00:00:00.000', 1000, 5000, 4000),
    ('1', 'I', '2024-01-01 00:00:00.000', 1300, 16000, 12000),
    ('1', 'C', '2024-01-01 00:00:00.000', 1300, 30000, 24000),
    ('1', 'D', '2024-01-01 00:00:00.000', 1300, 45000, 32000),
    ('5', 'O', '2024-01-01 00:00:00.000', 1000, 6000, 4500);
INSERT INTO tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES
    ('1', 0, 30, 1200, '2013-01-01 00:00:00.000'),
    ('1', 31, 80, 2500, '2013-01-01 00:00:00.000'),
    ('1', 81, 200, 5000, '2013-01-01 00:00:00.000'),
    ('1', 201, 500, 10000, '2013-01-01 00:00:00.000'),
    ('1', 0, 30, 1500, '2024-01-01 00:00:00.000'),
    ('1', 31, 80, 3000, '2024-01-01 00:00:00.000'),
    ('1', 81, 200, 6000, '2024-01-01 00:00:00.000'),
    ('1', 201, 500, 12000, '2024-01-01 00:00:00.000');
INSERT INTO tbMedRates (Type, Category, RoomAndBoard, Drugs, Others) VALUES ('1', 'D', 1100, 40000, 28000);
INSERT INTO tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES
    ('1', 0, 30, 1200), ('1', 31, 80, 2500), ('1', 81, 200, 5000), ('1', 201, 500, 10000);
-- The older schedule's O.R. brackets of the other case numbers (2 intensive, 3 catastrophic, 4 super
-- catastrophic); no bracket goes above 500 units.
INSERT INTO tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES
    ('2', 0, 30, 1500), ('2', 31, 80, 3000), ('2', 81, 200, 6000), ('2', 201, 500, 12000),
    ('3', 0, 30, 2000), ('3', 31, 80, 4000), ('3', 81, 200, 8000), ('3', 201, 500, 16000),
    ('4', 0, 30, 2500), ('4', 31, 80, 5000), ('4', 81, 200, 10000), ('4', 201, 500, 20000);
-- The older schedule of the member types, as the member-type component loads it: SSS (1) and GSIS (2) with
-- their flat O.R. rates, INDIGENT (4) without any; the other types have none.
INSERT INTO tbMedTypeSchedule (TypeCode, CaseClass, RoomRate, DrugsCeiling, OthersCeiling) VALUES
    (1, 'O', 300, 2700, 1800), (1, 'I', 400, 4000, 3000), (1, 'C', 500, 8000, 6000),
    (2, 'O', 350, 3000, 2000), (2, 'I', 450, 4500, 3500), (2, 'C', 550, 9000, 7000),
    (4, 'O', 250, 2000, 1500), (4, 'I', 350, 3500, 2500), (4, 'C', 450, 7000, 5000);
INSERT INTO tbMedTypeORRate (TypeCode, CaseNumber, Rate) VALUES
    (1, 1, 1000), (1, 2, 2000), (1, 3, 4000), (1, 4, 8000),
    (2, 1, 1200), (2, 2, 2400), (2, 3, 4800), (2, 4, 9600);

-- The automatic computation's patients, all admitted after the all-case-rate date and discharged, their claims
-- entered and not yet computed (Patient_Data and Billing hold their admissions and bills):
--   24000160 VILLAROMAN   pneumonia J18.9: a first case rate only
--   24000161 SORIANO-LIM  laparoscopic cholecystectomy 47562 and gastroenteritis A09: first and second
--   24000162 MACAPAGAL    hemodialysis 90935, which may not be claimed again as the second case rate
--   24000164 AGUSTIN      gastroenteritis A09 again, 35 days after 24000163 (A09, computed): the 90-day rule
--   24000165 BUENAVENTURA senior citizen (75) with pneumonia J18.9 and the senior discount
--   24000166 DELOS SANTOS person with disability, dengue A91, with the PWD discount
--   24000167 TOLENTINO    pneumonia J18.9 in January 2024 (earlier schedule), bill closed long ago: late
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000300160-1', '1', 'VILLAROMAN', 'ANTONIO', 'CRUZ', '21 LEGARDA ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '20-123456789-0', '1975-02-11 00:00:00.000', 'M', '000160', 'CLERK'),
    ('19-000300161-2', '2', 'SORIANO-LIM', 'BEATRIZ', 'TAN', '8 BLUMENTRITT ST.', 'STA. CRUZ', '1003', 'METRO MANILA',
     '', '1986-08-30 00:00:00.000', 'F', '000161', 'CLERK'),
    ('19-000300162-3', '7', 'MACAPAGAL', 'RENATO', 'DIZON', '102 DAPITAN ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1990-01-15 00:00:00.000', 'M', '000162', 'CLERK'),
    ('19-000300163-4', '1', 'AGUSTIN', 'LEONORA', 'PASCUAL', '5 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA',
     '20-123456789-0', '1968-03-03 00:00:00.000', 'F', '000163', 'CLERK'),
    ('19-000300165-6', '5', 'BUENAVENTURA', 'FELICIDAD', 'OCAMPO', '33 JUAN LUNA ST.', 'TONDO', '1012',
     'METRO MANILA', '', '1948-11-20 00:00:00.000', 'F', '000165', 'CLERK'),
    ('19-000300166-7', '1', 'DELOS SANTOS', 'MIGUEL', 'ANGELES', '14 R. PAPA ST.', 'STA. CRUZ', '1003', 'METRO MANILA',
     '20-123456789-0', '1982-07-07 00:00:00.000', 'M', '000166', 'CLERK'),
    ('19-000300167-8', '1', 'TOLENTINO', 'ERNESTO', 'SALAZAR', '61 ANDALUCIA ST.', 'STA. CRUZ', '1003',
     'METRO MANILA', '20-123456789-0', '1979-09-09 00:00:00.000', 'M', '000167', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000160', '19-000300160-1', ''), ('24000161', '19-000300161-2', ''), ('24000162', '19-000300162-3', ''),
    ('24000163', '19-000300163-4', ''), ('24000164', '19-000300163-4', ''), ('24000165', '19-000300165-6', ''),
    ('24000166', '19-000300166-7', ''), ('24000167', '19-000300167-8', '');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('24000160', 'SSS'), ('24000161', 'GSIS'), ('24000162', 'SELF'), ('24000163', 'SSS'), ('24000164', 'SSS'),
    ('24000165', 'SSSR'), ('24000166', 'SSS'), ('24000167', 'SSS');

-- The claims. 24000163 and 24000164 are dated from the day the data folder is made: the earlier one was
-- discharged 41 days before it, 35 days before 24000164, within the 90 days of the case-rate rule.
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('24000160', '000160', '2024-04-02 08:15:00.000', '2024-04-06 10:00:00.000', 4, 'CLERK', '19-000300160-1', '1',
     'E', '', 0, 0, '', '', 'J18.9', '', 'VILLAROMAN', 'ANTONIO', 'CRUZ', '21 LEGARDA ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '49', 'M', '', 'D', 'O', 0, 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK',
     '2024-04-06 14:00:00.000', 'CLERK'),
    ('24000161', '000161', '2024-04-08 06:40:00.000', '2024-04-12 11:00:00.000', 4, 'CLERK', '19-000300161-2', '2',
     'G', '', 0, 0, '', '47562', '47562', 'A09', 'SORIANO-LIM', 'BEATRIZ', 'TAN', '8 BLUMENTRITT ST.', 'STA. CRUZ',
     '1003', 'METRO MANILA', '37', 'F', '', 'D', 'O', 0, 'RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS; DIARRHEA',
     '2024-04-12 15:00:00.000', 'CLERK'),
    ('24000162', '000162', '2024-04-20 21:10:00.000', '2024-04-23 09:00:00.000', 3, 'CLERK', '19-000300162-3', '7',
     'P', '', 0, 0, '', '90935', '90935', '', 'MACAPAGAL', 'RENATO', 'DIZON', '102 DAPITAN ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '34', 'M', '', 'D', 'O', 0, 'END-STAGE RENAL DISEASE, UREMIA, FOR HEMODIALYSIS',
     '2024-04-23 13:00:00.000', 'CLERK'),
    ('24000163', '000163', {{day -45 09:00:00.000}},
     {{day -41 10:00:00.000}}, 4, 'CLERK', '19-000300163-4', '1', 'E', '', 0,
     0, '', '', 'A09', '', 'AGUSTIN', 'LEONORA', 'PASCUAL', '5 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA',
     {{age 1968-03-03 -45}}, 'F', '', 'D', 'O', 0,
     'ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION',
     {{day -41 14:00:00.000}}, 'CLERK'),
    ('24000164', '000163', {{day -6 07:30:00.000}},
     {{day -2 10:00:00.000}}, 4, 'CLERK', '19-000300163-4', '1', 'E', '', 0,
     0, '', '', 'A09', '', 'AGUSTIN', 'LEONORA', 'PASCUAL', '5 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA',
     {{age 1968-03-03 -6}}, 'F', '', 'D', 'O', 0,
     'ACUTE GASTROENTERITIS, RECURRENT',
     {{day -2 14:00:00.000}}, 'CLERK'),
    ('24000165', '000165', '2024-05-02 10:00:00.000', '2024-05-07 10:00:00.000', 5, 'CLERK', '19-000300165-6', '5',
     'P', '', 0, 0, '', '', 'J18.9', '', 'BUENAVENTURA', 'FELICIDAD', 'OCAMPO', '33 JUAN LUNA ST.', 'TONDO', '1012',
     'METRO MANILA', '75', 'F', '', 'D', 'O', 0, 'PNEUMONIA IN THE ELDERLY, MODERATE RISK', '2024-05-07 14:00:00.000', 'CLERK'),
    ('24000166', '000166', '2024-05-10 16:20:00.000', '2024-05-13 09:30:00.000', 3, 'CLERK', '19-000300166-7', '1',
     'E', '', 0, 0, '', '', 'A91', '', 'DELOS SANTOS', 'MIGUEL', 'ANGELES', '14 R. PAPA ST.', 'STA. CRUZ', '1003',
     'METRO MANILA', '41', 'M', '', 'D', 'O', 0, 'DENGUE FEVER WITH WARNING SIGNS', '2024-05-13 13:00:00.000', 'CLERK'),
    ('24000167', '000167', '2024-01-22 11:00:00.000', '2024-01-26 10:00:00.000', 4, 'CLERK', '19-000300167-8', '1',
     'E', '', 0, 0, '', '', 'J18.9', '', 'TOLENTINO', 'ERNESTO', 'SALAZAR', '61 ANDALUCIA ST.', 'STA. CRUZ', '1003',
     'METRO MANILA', '44', 'M', '', 'D', 'O', 0, 'PNEUMONIA', '2024-01-26 14:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('24000160', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('24000161', '1', '47562', 'LAPAROSCOPIC CHOLECYSTECTOMY', '04/09/2024', 'N', 'CHOLELITHIASIS', 'K80.2'),
    ('24000161', '2', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('24000162', '1', '90935', 'HEMODIALYSIS', '04/21/2024', 'N', 'CHRONIC KIDNEY DISEASE, STAGE 5', 'N18.5'),
    ('24000163', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('24000164', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('24000165', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('24000166', '1', '', '', '', '', 'DENGUE HAEMORRHAGIC FEVER', 'A91'),
    ('24000167', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('24000160', 'D001', 'P', 6000, 0, 6000, 'DAILY VISIT 04/02/2024-04/06/2024', '2024-04-06 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000161', 'D003', 'S', 30000, 0, 30000, 'LAPAROSCOPIC CHOLECYSTECTOMY', '2024-04-09 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('24000161', 'D002', 'A', 9000, 0, 9000, 'GENERAL ANESTHESIA', '2024-04-09 00:00:00.000', 'SANTOS, ANA L.',
     '234-567-890-000', '1100-0234567-8'),
    ('24000162', 'D001', 'P', 5000, 0, 5000, 'HEMODIALYSIS, DAILY VISIT 04/20/2024-04/23/2024',
     '2024-04-23 00:00:00.000', 'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000163', 'D001', 'P', 4000, 1200, 2800, 'DAILY VISIT', {{day -41 00:00:00.000}}, 'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000164', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT', {{day -2 00:00:00.000}}, 'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000165', 'D001', 'P', 7500, 0, 7500, 'DAILY VISIT 05/02/2024-05/07/2024', '2024-05-07 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000166', 'D004', 'P', 4500, 0, 4500, 'DAILY VISIT 05/10/2024-05/13/2024', '2024-05-13 00:00:00.000',
     'VILLAREAL, CARMELITA I.', '456-789-012-000', '1100-0456789-0'),
    ('24000167', 'D001', 'P', 6000, 0, 6000, 'DAILY VISIT 01/22/2024-01/26/2024', '2024-01-26 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7');

-- 24000163 was computed: its A09 case rate (hospital part 4200) spread over its bill, PF 1800.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, FirstICDRVS,
                         SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, SecondICDRVSAmount,
                         FPAmount, CaseType, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatientKind,
                         PatRoomBoard, PatDrug, PatOthers, PatOR, LateSubmission) VALUES
    ('24000163', 'CLERK', '000163', 2100, 1680, 420, 0, 'Y', '102', 'A09', '1', 1, 1, 4200, 0, 1800, 'O', 4000, 3200,
     800, 0, 1, 1900, 1520, 380, 0, 1);
INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('24000163', 'CLERK', 'Computed!', {{day -41 15:00:00.000}});

-- The discounts on the statements of the senior citizen (kind 1) and of the person with disability (kind 2):
-- a fifth of the room and board.
INSERT INTO tbMedSOADiscount (IDNum, LineType, Description, Amount) VALUES
    ('24000165', '1', 'SENIOR CITIZEN DISCOUNT', 1200),
    ('24000166', '2', 'PWD DISCOUNT', 720);

-- The claims' charges as entered: the bill per category, claimed by the hospital until the computation splits it;
-- 24000163's as computed.
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('24000160', 4800.00, 6350.50, 1900.00, 0, 0, 4800.00, 6350.50, 1900.00, 0, 0, 0, 0, 0, 0, 0),
    ('24000161', 3600.00, 9850.25, 2830.00, 18500.00, 0, 3600.00, 9850.25, 2830.00, 18500.00, 0, 0, 0, 0, 0, 0),
    ('24000162', 2700.00, 5400.00, 1460.00, 0, 0, 2700.00, 5400.00, 1460.00, 0, 0, 0, 0, 0, 0, 0),
    ('24000163', 4000.00, 3200.00, 800.00, 0, 0, 2100.00, 1680.00, 420.00, 0, 0, 1900.00, 1520.00, 380.00, 0, 0),
    ('24000164', 4000.00, 2750.75, 800.00, 0, 0, 4000.00, 2750.75, 800.00, 0, 0, 0, 0, 0, 0, 0),
    ('24000165', 6000.00, 3200.00, 2000.00, 0, 0, 6000.00, 3200.00, 2000.00, 0, 0, 0, 0, 0, 0, 0),
    ('24000166', 3600.00, 2875.00, 1150.00, 0, 0, 3600.00, 2875.00, 1150.00, 0, 0, 0, 0, 0, 0, 0),
    ('24000167', 4000.00, 5780.00, 1700.00, 0, 0, 4000.00, 5780.00, 1700.00, 0, 0, 0, 0, 0, 0, 0);

-- The Relative Value Scale as the RVS picker shows it: its systems, their sub-sections, and the codes under
-- them (units as in the RVS book; a few with the newer schedule's units).
INSERT INTO tbMedRVSSection (Node_Key, Parent_Key, Description) VALUES
    ('_1', '_0', 'INTEGUMENTARY SYSTEM (10040-19499)'),
    ('_11', '_1', 'SKIN, SUBCUTANEOUS AND ACCESSORY STRUCTURES'),
    ('_12', '_1', 'REPAIR (CLOSURE)'),
    ('_13', '_1', 'BREAST'),
    ('_2', '_0', 'MUSCULOSKELETAL SYSTEM (20000-29999)'),
    ('_21', '_2', 'FEMUR (THIGH REGION) AND HIP JOINT'),
    ('_22', '_2', 'FOREARM AND WRIST'),
    ('_3', '_0', 'RESPIRATORY SYSTEM (30000-32999)'),
    ('_31', '_3', 'NOSE'),
    ('_32', '_3', 'LUNGS AND PLEURA'),
    ('_4', '_0', 'CARDIOVASCULAR SYSTEM (33010-37799)'),
    ('_41', '_4', 'HEART AND PERICARDIUM'),
    ('_42', '_4', 'ARTERIES AND VEINS'),
    ('_5', '_0', 'DIGESTIVE SYSTEM (40490-49999)'),
    ('_51', '_5', 'PHARYNX, ADENOIDS AND TONSILS'),
    ('_52', '_5', 'ESOPHAGUS, STOMACH AND INTESTINES'),
    ('_53', '_5', 'APPENDIX'),
    ('_54', '_5', 'BILIARY TRACT'),
    ('_55', '_5', 'ABDOMEN, PERITONEUM AND OMENTUM'),
    ('_6', '_0', 'URINARY AND MALE GENITAL SYSTEMS (50010-55899)'),
    ('_61', '_6', 'KIDNEY'),
    ('_62', '_6', 'PROSTATE'),
    ('_7', '_0', 'FEMALE GENITAL SYSTEM AND MATERNITY CARE (56405-59899)'),
    ('_71', '_7', 'CORPUS UTERI AND OVIDUCT'),
    ('_72', '_7', 'MATERNITY CARE AND DELIVERY'),
    ('_721', '_72', 'VAGINAL DELIVERY'),
    ('_722', '_72', 'CESAREAN DELIVERY'),
    ('_8', '_0', 'ENDOCRINE SYSTEM (60000-60699)'),
    ('_9', '_0', 'EYE AND OCULAR ADNEXA (65091-68899)'),
    ('_10', '_0', 'MEDICINE (90000-99199)'),
    ('_101', '_10', 'DIALYSIS'),
    ('_102', '_10', 'CHEMOTHERAPY ADMINISTRATION');

UPDATE tbMedRVS SET Parent_Key = CASE Node_Key
    WHEN '10060' THEN '_11' WHEN '11042' THEN '_11' WHEN '12001' THEN '_12' WHEN '19120' THEN '_13'
    WHEN '27236' THEN '_21' WHEN '30520' THEN '_31' WHEN '42820' THEN '_51' WHEN '43239' THEN '_52'
    WHEN '44950' THEN '_53' WHEN '45378' THEN '_52' WHEN '47562' THEN '_54' WHEN '47600' THEN '_54'
    WHEN '49505' THEN '_55' WHEN '52601' THEN '_62' WHEN '58150' THEN '_71' WHEN '58600' THEN '_71'
    WHEN '59400' THEN '_721' WHEN '59514' THEN '_722' WHEN '60240' THEN '_8' WHEN '66984' THEN '_9'
    WHEN '90935' THEN '_101' WHEN '96409' THEN '_102' ELSE Parent_Key END;

INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES
    ('10061', 'INCISION AND DRAINAGE OF ABSCESS; COMPLICATED OR MULTIPLE', 15, NULL, '_11'),
    ('11400', 'EXCISION, BENIGN LESION, TRUNK, ARMS OR LEGS; 0.5 CM OR LESS', 10, NULL, '_11'),
    ('11730', 'AVULSION OF NAIL PLATE, PARTIAL OR COMPLETE, SIMPLE; SINGLE', 5, NULL, '_11'),
    ('12002', 'SIMPLE REPAIR OF SUPERFICIAL WOUNDS, 2.6 CM TO 7.5 CM', 10, NULL, '_12'),
    ('13100', 'REPAIR, COMPLEX, TRUNK; 1.1 CM TO 2.5 CM', 20, 12.6, '_12'),
    ('19020', 'MASTOTOMY WITH EXPLORATION OR DRAINAGE OF ABSCESS, DEEP', 25, NULL, '_13'),
    ('19180', 'MASTECTOMY, SIMPLE, COMPLETE', 90, NULL, '_13'),
    ('27130', 'ARTHROPLASTY, ACETABULAR AND PROXIMAL FEMORAL PROSTHETIC REPLACEMENT (TOTAL HIP)', 250, NULL, '_21'),
    ('27245', 'TREATMENT OF INTERTROCHANTERIC FEMORAL FRACTURE; WITH INTRAMEDULLARY IMPLANT', 160, NULL, '_21'),
    ('25600', 'CLOSED TREATMENT OF DISTAL RADIAL FRACTURE; WITHOUT MANIPULATION', 30, NULL, '_22'),
    ('25607', 'OPEN TREATMENT OF DISTAL RADIAL EXTRA-ARTICULAR FRACTURE', 100, NULL, '_22'),
    ('30100', 'BIOPSY, INTRANASAL', 10, NULL, '_31'),
    ('31254', 'NASAL/SINUS ENDOSCOPY, SURGICAL; WITH ETHMOIDECTOMY, PARTIAL', 60, NULL, '_31'),
    ('32551', 'TUBE THORACOSTOMY, INCLUDES WATER SEAL', 30, NULL, '_32'),
    ('32480', 'REMOVAL OF LUNG, OTHER THAN TOTAL PNEUMONECTOMY; SINGLE LOBE (LOBECTOMY)', 200, NULL, '_32'),
    ('33510', 'CORONARY ARTERY BYPASS, VEIN ONLY; SINGLE CORONARY VENOUS GRAFT', 300, NULL, '_41'),
    ('33208', 'INSERTION OF NEW OR REPLACEMENT OF PERMANENT PACEMAKER; ATRIAL AND VENTRICULAR', 120, NULL, '_41'),
    ('36821', 'ARTERIOVENOUS ANASTOMOSIS, OPEN; DIRECT, ANY SITE', 80, NULL, '_42'),
    ('37700', 'LIGATION AND DIVISION OF LONG SAPHENOUS VEIN AT SAPHENOFEMORAL JUNCTION', 50, NULL, '_42'),
    ('42825', 'TONSILLECTOMY, PRIMARY OR SECONDARY; UNDER AGE 12', 40, NULL, '_51'),
    ('42826', 'TONSILLECTOMY, PRIMARY OR SECONDARY; AGE 12 OR OVER', 45, NULL, '_51'),
    ('43235', 'UPPER GASTROINTESTINAL ENDOSCOPY; DIAGNOSTIC', 30, NULL, '_52'),
    ('44140', 'COLECTOMY, PARTIAL; WITH ANASTOMOSIS', 180, NULL, '_52'),
    ('44960', 'APPENDECTOMY; FOR RUPTURED APPENDIX WITH ABSCESS OR GENERALIZED PERITONITIS', 110, NULL, '_53'),
    ('44970', 'LAPAROSCOPY, SURGICAL, APPENDECTOMY', 100, NULL, '_53'),
    ('47563', 'LAPAROSCOPY, SURGICAL; CHOLECYSTECTOMY WITH CHOLANGIOGRAPHY', 130, NULL, '_54'),
    ('47610', 'CHOLECYSTECTOMY WITH EXPLORATION OF COMMON DUCT', 150, NULL, '_54'),
    ('49000', 'EXPLORATORY LAPAROTOMY, EXPLORATORY CELIOTOMY WITH OR WITHOUT BIOPSY(S)', 90, NULL, '_55'),
    ('49650', 'LAPAROSCOPY, SURGICAL; REPAIR INITIAL INGUINAL HERNIA', 80, NULL, '_55'),
    ('50220', 'NEPHRECTOMY, INCLUDING PARTIAL URETERECTOMY, ANY OPEN APPROACH', 160, NULL, '_61'),
    ('50590', 'LITHOTRIPSY, EXTRACORPOREAL SHOCK WAVE', 90, NULL, '_61'),
    ('55801', 'PROSTATECTOMY, PERINEAL, SUBTOTAL', 150, NULL, '_62'),
    ('58120', 'DILATION AND CURETTAGE, DIAGNOSTIC AND/OR THERAPEUTIC (NONOBSTETRICAL)', 30, NULL, '_71'),
    ('58661', 'LAPAROSCOPY, SURGICAL; WITH REMOVAL OF ADNEXAL STRUCTURES', 90, NULL, '_71'),
    ('59409', 'VAGINAL DELIVERY ONLY (WITH OR WITHOUT EPISIOTOMY AND/OR FORCEPS)', 40, NULL, '_721'),
    ('59410', 'VAGINAL DELIVERY ONLY; INCLUDING POSTPARTUM CARE', 45, NULL, '_721'),
    ('59510', 'ROUTINE OBSTETRIC CARE INCLUDING ANTEPARTUM CARE, CESAREAN DELIVERY AND POSTPARTUM CARE', 100, NULL,
     '_722'),
    ('59620', 'CESAREAN DELIVERY ONLY, FOLLOWING ATTEMPTED VAGINAL DELIVERY AFTER PREVIOUS CESAREAN DELIVERY', 95,
     NULL, '_722'),
    ('60220', 'TOTAL THYROID LOBECTOMY, UNILATERAL; WITH OR WITHOUT ISTHMUSECTOMY', 100, NULL, '_8'),
    ('60500', 'PARATHYROIDECTOMY OR EXPLORATION OF PARATHYROID(S)', 120, NULL, '_8'),
    ('65855', 'TRABECULOPLASTY BY LASER SURGERY', 40, NULL, '_9'),
    ('67036', 'VITRECTOMY, MECHANICAL, PARS PLANA APPROACH', 120, NULL, '_9'),
    ('90937', 'HEMODIALYSIS PROCEDURE REQUIRING REPEATED EVALUATION(S)', 15, NULL, '_101'),
    ('90945', 'DIALYSIS PROCEDURE OTHER THAN HEMODIALYSIS (PERITONEAL DIALYSIS)', 12, NULL, '_101'),
    ('96413', 'CHEMOTHERAPY ADMINISTRATION, INTRAVENOUS INFUSION TECHNIQUE; UP TO 1 HOUR', 12, NULL, '_102'),
    ('96416', 'CHEMOTHERAPY ADMINISTRATION, INTRAVENOUS INFUSION; INITIATION OF PROLONGED INFUSION', 14, NULL, '_102');

-- Claims waiting for a transmittal (the transmittal window's work list), fee for service: 24000061 of member
-- type 1 (SSS, an electronic claim with its tracking number), P24000521 of type 3 (OWWA) and 24000520B of
-- type 7 (SELF-EMPLOYED).
INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, MemberType)
VALUES
    ('24000061', 'FERNANDEZ, MIGUEL ROSALES', '', '1', '2024240000610001', '0', '1'),
    ('P24000521', 'SORIANO, MILAGROS CAPISTRANO', '', '1', '', '0', '3'),
    ('24000520B', 'AGUILAR, ROMEO SALVADOR', '', '1', '', '0', '7');

-- The transmittals of the Posted list as the transmittal window records them: view "All", batch "Other".
-- 23004410 and 23004502 went on 10/20/2023 (T2023-0012), 24000010B on 01/19/2024 (T2024-0001).
UPDATE tbMedPatient SET TagTransmittal = 1, TransBatch = 1, BatchType = 'O'
WHERE IDNum IN ('23004410', '23004502', '24000010B');

-- PhilHealth received the claims of 10/20/2023 one by one: 23004410 on 10/27/2023; 23004502 is not received yet.
UPDATE tbMedPatient SET PHICReceived = '2023-10-27 09:00:00.000' WHERE IDNum = '23004410';

-- A TB-DOTS patient's claim (the TB-DOTS transmittal takes it): 11000234, member type 1, not transmitted.
UPDATE tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = '11000234';

-- The next transmittal number.
UPDATE tbMedIndexNumber SET TransNum = 16, Sequence = 15;

-- The pickers' lists. Medicines the pharmacy counts as compensable; the hospital's packages (the newborn
-- package of the hospital settings among them); confinements in other hospitals of three members; and
-- DE GUZMAN's refiled claim returned to the hospital once more, waiting for the claims office.
INSERT INTO tbMedCompensableMed (ItemID, Description, MedType, GenericName) VALUES
    ('10012', 'AMOXICILLIN 500MG CAP', 'CAPSULE', 'AMOXICILLIN TRIHYDRATE'),
    ('10015', 'AMLODIPINE 5MG TAB', 'TABLET', 'AMLODIPINE BESILATE'),
    ('10021', 'CEFUROXIME 750MG VIAL', 'INJECTABLE', 'CEFUROXIME SODIUM'),
    ('10034', 'CO-AMOXICLAV 625MG TAB', 'TABLET', 'AMOXICILLIN + CLAVULANIC ACID'),
    ('10040', 'D5LR 1L', 'IV FLUID', 'DEXTROSE 5% IN LACTATED RINGER''S'),
    ('10052', 'LOSARTAN 50MG TAB', 'TABLET', 'LOSARTAN POTASSIUM'),
    ('10066', 'METFORMIN 500MG TAB', 'TABLET', 'METFORMIN HYDROCHLORIDE'),
    ('10071', 'OMEPRAZOLE 40MG VIAL', 'INJECTABLE', 'OMEPRAZOLE SODIUM'),
    ('10085', 'ORAL REHYDRATION SALTS SACHET', 'POWDER', 'ORS (REDUCED OSMOLARITY)'),
    ('10093', 'PARACETAMOL 500MG TAB', 'TABLET', 'PARACETAMOL'),
    ('10104', 'SALBUTAMOL 2.5MG NEBULE', 'NEBULE', 'SALBUTAMOL SULFATE'),
    ('20011', 'ceftriaxone 1g vial', 'INJECTABLE', 'CEFTRIAXONE SODIUM');

-- The benefit packages of the New-rules computation, all offered (Status 1) but one: "1" is no package; the
-- hospital's part of a package is Amount less PF, and its category amounts (Med*) make that part. In the list
-- ordered by code the seventh package (position 6) is PNEUMONIA, an ordinary one; the cataract package is
-- the one named so (506), eighth. 503 allows no charge tagging, 501 has no PF, 504's PF is above its
-- amount (its hospital part is nothing), 507 is withdrawn.
INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, MedRoomBoard, MedDrugs, MedOthers, MedOR, Status,
                          IsAllowSlashing, isZBenefit) VALUES
    ('NCP', 'NEWBORN CARE PACKAGE', 1750, 0, 500, 750, 500, 0, 1, 1, 0),
    ('NCP-NBS', 'NEWBORN CARE PACKAGE WITH NEWBORN SCREENING', 2300, 0, 500, 750, 1050, 0, 1, 1, 0),
    ('MCP', 'MATERNITY CARE PACKAGE', 6500, 2000, 1500, 1500, 1000, 500, 1, 1, 0),
    ('TBDOTS', 'TB-DOTS PACKAGE', 4000, 0, 0, 4000, 0, 0, 1, 1, 0),
    ('ABP', 'ANIMAL BITE PACKAGE', 3000, 0, 0, 2000, 1000, 0, 1, 1, 0),
    ('1', 'NONE', 0, 0, 0, 0, 0, 0, 1, 1, 0),
    ('4', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', 8000, 3000, 2000, 1500, 1000, 500, 1, 1, 0),
    ('501', 'DENGUE FEVER PACKAGE', 9000, NULL, 3000, 4000, 2000, 0, 1, 1, 0),
    ('502', 'Z-BENEFIT ACUTE LYMPHOBLASTIC LEUKEMIA', 60000, 10000, 5000, 35000, 10000, 0, 1, 1, 1),
    ('503', 'MALARIA PACKAGE', 7000, 2000, 1500, 2500, 1000, 0, 1, 0, 0),
    ('504', 'HIV/AIDS TREATMENT PACKAGE', 2000, 3000, 0, 0, 0, 0, 1, 1, 0),
    ('505', 'PNEUMONIA PACKAGE', 15000, 4500, 3000, 4500, 3000, 0, 1, 1, 0),
    ('506', 'CATARACT PACKAGE', 16000, 6000, 2000, 3000, 1000, 4000, 1, 1, 0),
    ('507', 'TYPHOID FEVER PACKAGE', 8000, 2400, 1600, 2400, 1600, 0, 0, 1, 0);

INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others,
                                 ORFee) VALUES
    ('19-000765432-1', 1, '06/02/2023 - 06/05/2023', 'ST. LUKE''S MEDICAL CENTER', '3,600.00', '2,150.50', '1,200.00', '0.00'),
    ('19-000765432-1', 2, '11/20/2023 - 11/22/2023', 'OUR LADY OF PEÑAFRANCIA HOSPITAL', '1,800.00', '950.00', '400.00', '0.00'),
    ('19-000300160-1', 1, '01/08/2024 - 01/11/2024', 'MANILA DOCTORS HOSPITAL', '2,700.00', '3,120.00', '880.00', '0.00'),
    ('19-000123456-7', 1, '09/14/2023 - 09/18/2023', 'CHINESE GENERAL HOSPITAL', '4,000.00', '5,430.25', '2,100.00', '6,500.00');

UPDATE tbMedPatient SET RTHDate = '2024-03-04 00:00:00.000', RTHRemarks = 'INCOMPLETE ATTACHMENTS: OPERATIVE RECORD'
 WHERE IDNum = '23004598';

-- The hospital's eClaims settings: accreditation code, the service's user (a colon and the software
-- certificate), e-mail and the hosted statement of account. The all-case-rate transmittal T2024-0012 of
-- 03/04/2024 (Patient_Data.sql) writes a full eClaims file; the fee-for-service transmittals are refused.
INSERT INTO tbMedEClaims (AccreCode, UserName, UserPassword, HospitalEmail, DocumentURL) VALUES
    ('123456', ':DEMO-CERT-0001', '', 'eclaims@slrgh.example', 'https://files.slrgh.example/eclaims/soa.enc');

-- How the claims sent or waiting to be sent ended, as the insurer's file states them: PASCUAL and ESPIRITU went home
-- recovered from the ward, NAVARRO improved from the emergency room (his asthma has its case rate); the three claims
-- waiting on the work list, DE GUZMAN and CRUZ went home improved, MERCADO recovered, and the direct filer O'CONNOR
-- recovered from a private room.
INSERT INTO tbMedConfinementInfo (idnum, isPatientReferred, PatientDisposition, AccomodationType, NewbornCarePackge,
                                  TBDotsPackge) VALUES
    ('23004410', 0, 'R', 'N', 'ABC', ''),
    ('23004502', 0, 'R', 'P', 'ABC', ''),
    ('24000010B', 0, 'I', 'N', 'ABC', ''),
    ('24000061', 0, 'I', 'N', 'ABC', ''),
    ('P24000521', 0, 'I', 'N', 'ABC', ''),
    ('24000520B', 0, 'I', 'N', 'ABC', ''),
    ('23004598', 0, 'I', 'N', 'ABC', ''),
    ('12000789', 0, 'I', 'N', 'ABC', ''),
    ('09000123', 0, 'R', 'N', 'ABC', ''),
    ('23000045D', 0, 'R', 'P', 'ABC', '');
INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, MedRoomBoard,
                              isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage,
                              isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES
    ('107', 'J45.9', 'ASTHMA, UNSPECIFIED', 2700, 9000, 1, 'M', 0, 6300, 1, 1, 0, 30, 100, 70, 1, 1, 1, 0, 0);
INSERT INTO tbMed_MedicalCaseRates (PackageID, ICDCode, Description) VALUES ('107', 'J45.9', 'ASTHMA, UNSPECIFIED');

-- The earlier computed visits of the availment-rule out-patients: VILLANUEVA's 8 sessions of April and
-- GARCIA's 90 (the year's allotment) on their hemodialysis visits, MENDOZA's gastroenteritis claim under A09
-- 36 days before his return.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000300174-6', '5', 'MENDOZA', 'CARLO', 'REYES', '40 LACSON AVE.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1992-09-09 00:00:00.000', 'M', '000174', 'CLERK');
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, FirstICDRVSAddOn, SecondICDRVSAddOn, isCashMeds, TagRefiled, TagTransmittal,
                          istagrth, RTHDate, RTHRemarks, PaymentDenied, ReasonDenied, DateDenied, LastName, FirstName,
                          MiddleName, Street, Barangay, ZipCode, Province, Age, Sex, Relationship, PatientCondition,
                          CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID, AprDateSigned, AprRelCode, AprRelDesc,
                          AprReasonCode, AprReasonDesc, AprThumbmarkedBy, APRSignedBy, APRAuthRep) VALUES
    ('P24000576', '000174', '2024-03-20 09:00:00.000', '2024-03-20 15:00:00.000', 1, 'CLERK', '19-000300174-6', '5', 'P',
     '2024240005760001', 0, 0, '', '', 'A09', '', '', '', 0, 0, 0, 0, NULL, '', 0, '', NULL, 'MENDOZA', 'CARLO', 'REYES',
     '40 LACSON AVE.', 'SAMPALOC', '1008', 'METRO MANILA', '31', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS',
     '2024-03-20 16:00:00.000', 'CLERK', '2024-03-20 16:00:00.000', '', '', '', '', '', 'P', '');
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('P24000576', 0, 3000.00, 1800.00, 0, 0, 0, 2400.00, 1800.00, 0, 0, 0, 600.00, 0, 0, 0);
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, FirstICDRVS,
                         SecondICDRVS, CaseType) VALUES
    ('24000572B', 'CLERK', '000172', 0, 800.00, 0, 1450.00, 'Y', '106', '90935', '1', 'O'),
    ('24000574B', 'CLERK', '000173', 0, 800.00, 0, 1450.00, 'Y', '106', '90935', '1', 'O'),
    ('P24000576', 'CLERK', '000174', 0, 2400.00, 1800.00, 0, 'Y', '102', 'A09', '1', 'O');
INSERT INTO tbMedConfinementInfo (idnum, isHemoProcedure, HemoProcedureDates) VALUES
    ('24000572B', 1, '04-01-2024,04-03-2024,04-05-2024,04-08-2024,04-10-2024,04-12-2024,04-15-2024,04-17-2024'),
    ('24000574B', 1, '01-03-2024,01-04-2024,01-05-2024,01-06-2024,01-07-2024,01-08-2024,01-09-2024,01-10-2024,01-11-2024,01-12-2024,01-13-2024,01-14-2024,01-15-2024,01-16-2024,01-17-2024,01-18-2024,01-19-2024,01-20-2024,01-21-2024,01-22-2024,01-23-2024,01-24-2024,01-25-2024,01-26-2024,01-27-2024,01-28-2024,01-29-2024,01-30-2024,01-31-2024,02-01-2024,02-02-2024,02-03-2024,02-04-2024,02-05-2024,02-06-2024,02-07-2024,02-08-2024,02-09-2024,02-10-2024,02-11-2024,02-12-2024,02-13-2024,02-14-2024,02-15-2024,02-16-2024,02-17-2024,02-18-2024,02-19-2024,02-20-2024,02-21-2024,02-22-2024,02-23-2024,02-24-2024,02-25-2024,02-26-2024,02-27-2024,02-28-2024,02-29-2024,03-01-2024,03-02-2024,03-03-2024,03-04-2024,03-05-2024,03-06-2024,03-07-2024,03-08-2024,03-09-2024,03-10-2024,03-11-2024,03-12-2024,03-13-2024,03-14-2024,03-15-2024,03-16-2024,03-17-2024,03-18-2024,03-19-2024,03-20-2024,03-21-2024,03-22-2024,03-23-2024,03-24-2024,03-25-2024,03-26-2024,03-27-2024,03-28-2024,03-29-2024,03-30-2024,03-31-2024,04-01-2024');

-- The charge-tagging demo, both in the all-case-rate computation window (Patient_Data and Billing hold their
-- admissions and bills):
--   24000180 GALVEZ  pneumonia J18.9, entered and not computed: a bill of room and board, drugs (one on two
--                    slips, sixty paracetamol tablets the pharmacy may cut), central-supply items, laboratory
--                    (a lipid profile the insurer does not pay), X-ray, and an admission kit and telephone
--                    charges the insurer does not pay; nobody has tagged it yet.
--   24000181 LACSON  gastroenteritis A09, tagged by CLERK on 06/20/2024 4 PM (oral rehydration salts cut from
--                    18 sachets to 10, lipid profile not compensable), computed with a credit memo; a
--                    paracetamol charge posted the next day is a late charge.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000300180-1', '1', 'GALVEZ', 'ROSARIO', 'DE LEON', '9 P. NOVAL ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '20-123456789-0', '1980-06-21 00:00:00.000', 'F', '000180', 'CLERK'),
    ('19-000300181-2', '1', 'LACSON', 'TERESITA', 'REYES', '27 M. DE SANTOS ST.', 'TONDO', '1012', 'METRO MANILA',
     '20-123456789-0', '1972-10-05 00:00:00.000', 'F', '000181', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000180', '19-000300180-1', ''), ('24000181', '19-000300181-2', '');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES ('24000180', 'SSS'), ('24000181', 'SSS');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('24000180', '000180', '2024-06-10 08:00:00.000', '2024-06-14 10:00:00.000', 4, 'CLERK', '19-000300180-1', '1',
     'E', '', 0, 0, '', '', 'J18.9', '', 'GALVEZ', 'ROSARIO', 'DE LEON', '9 P. NOVAL ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '43', 'F', '', 'D', 'O', 0, 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK',
     '2024-06-14 14:00:00.000', 'CLERK'),
    ('24000181', '000181', '2024-06-17 07:30:00.000', '2024-06-20 11:00:00.000', 3, 'CLERK', '19-000300181-2', '1',
     'E', '', 0, 0, '', '', 'A09', '', 'LACSON', 'TERESITA', 'REYES', '27 M. DE SANTOS ST.', 'TONDO', '1012',
     'METRO MANILA', '51', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS WITH SOME DEHYDRATION',
     '2024-06-20 13:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('24000180', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('24000181', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('24000180', 'D001', 'P', 6000, 0, 6000, 'DAILY VISIT 06/10/2024-06/14/2024', '2024-06-14 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000181', 'D001', 'P', 4000, 1800, 2200, 'DAILY VISIT 06/17/2024-06/20/2024', '2024-06-20 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7');

-- 24000181's computation: the A09 hospital part (4200) spread over the tagged compensable charges (room and
-- board 3600, drugs 300 allowed of the salts + 1250, laboratory 700), PF 1800; the credit memo holds the
-- insurer's shares.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, FirstICDRVS,
                         SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, SecondICDRVSAmount,
                         FPAmount, CaseType, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatientKind,
                         PatRoomBoard, PatDrug, PatOthers, PatOR, LateSubmission) VALUES
    ('24000181', 'CLERK', '000181', 2584.62, 1112.82, 502.56, 0, 'Y', '102', 'A09', '1', 1, 1, 4200, 0, 1800, 'O',
     3600, 1550, 700, 0, 1, 1015.38, 437.18, 197.44, 0, 0);
INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('24000181', 'CLERK', 'Computed!', '2024-06-20 16:30:00.000');
INSERT INTO tbMedCM (IDNum, RoomBoard, Drugs, Others, ORFee, CMNumber, UserID) VALUES
    ('24000181', 2584.62, 1112.82, 502.56, 0, 'CM-0003', 'CLERK');

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('24000180', 4800.00, 7490.00, 3250.00, 0, 0, 4800.00, 7490.00, 3250.00, 0, 0, 0, 0, 0, 0, 0),
    ('24000181', 3600.00, 1550.00, 700.00, 0, 0, 2584.62, 1112.82, 502.56, 0, 0, 1015.38, 437.18, 197.44, 0, 0);

-- CLERK's tagging of 24000181 and the compensable items built from it.
INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, isCompensable, QtyAllowed,
                                   AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position, ItemType,
                                   CaseType, MedType) VALUES
    ('24000181', 'CLERK', '222-B', 'RA', 'RA-0181', '10', 3600, 0, 3, 3600, 0, '2024-06-20 16:00:00.000', '222-B', 3,
     '1', '', 'O', '0'),
    ('24000181', 'CLERK', '10085', 'PH', 'PH-1811', '20', 540, 0, 10, 300, 0, '2024-06-20 16:00:00.000',
     'ORAL REHYDRATION SALTS SACHET', 18, '2', 'POWDER', 'O', '0'),
    ('24000181', 'CLERK', '10012', 'PH', 'PH-1812', '20', 1250, 0, 21, 1250, 0, '2024-06-20 16:00:00.000',
     'AMOXICILLIN 500MG CAP', 21, '2', 'CAPSULE', 'O', '0'),
    ('24000181', 'CLERK', 'LB001', 'LB', 'LB-0183', '30', 700, 0, 2, 700, 0, '2024-06-20 16:00:00.000',
     'COMPLETE BLOOD COUNT', 2, '3', '', 'O', '0'),
    ('24000181', 'CLERK', 'LB010', 'LB', 'LB-0184', '30', 950, 1, 0, 0, 0, '2024-06-20 16:00:00.000', 'LIPID PROFILE',
     1, '3', '', 'O', '0');
INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, PHICAmount, isDistribute) VALUES
    ('24000181', '222-B', 'RA', '10', '1', 0, 0, 0),
    ('24000181', '10085', 'PH', '20', '2', 0, 0, 0),
    ('24000181', '10012', 'PH', '20', '2', 0, 0, 0),
    ('24000181', 'LB001', 'LB', '30', '3', 0, 0, 0),
    ('24000181', 'LB010', 'LB', '30', '3', 1, 0, 0);

-- Purging and the deletion of members and employers. Two old paid claims, 09000123 MERCADO and 12000789 CRUZ, are
-- tagged for purging by the supervisor. A member without any claim (ROXAS) and an employer nobody names (LUZON
-- BUS LINES) may be deleted; every other member and employer is still in use.
UPDATE tbMedPatient SET ForPurging = '1', UpdateUserID = 'SUPER' WHERE IDNum IN ('09000123', '12000789');
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000999000-1', '1', 'ROXAS', 'MANUEL', 'ACUÑA', '7 LEGARDA ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1959-01-01 00:00:00.000', 'M', '', 'CLERK');
INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES
    ('20-999999999-9', 'LUZON BUS LINES', '1 EDSA, CUBAO, QUEZON CITY', '02-8999-0000');
-- What became of the claims after their transmittal. The underpayment letter's formats the claims office
-- writes from (one-character codes).
INSERT INTO tbMedDefaultDocument (code, Description, Document) VALUES
    ('U', 'UNDERPAYMENT OF CLAIM', 'Dear Sir/Madam: We respectfully ask for the review of the payment of the claim below, which was paid less than the hospital claimed.'),
    ('R', 'REQUEST FOR RECONSIDERATION', 'Dear Sir/Madam: We request the reconsideration of the claim below, whose documents are now complete.');
-- The rights of the users who differ (Password.sql): ENCODER holds the Data Entry menu but for payments
-- (12, 13) and purging (167), and may recompute (211); BILLER holds the Reports menus of both windows, the
-- Reports And Logbooks window and its logbooks, and nothing of Data Entry or the build files; TRAINEE has no
-- row at all.
INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226)
    SELECT 'ENCODER', i, CASE WHEN i IN (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 196, 210, 211, 221)
                             THEN 1 ELSE 0 END FROM n;
INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 226)
    SELECT 'BILLER', i, CASE WHEN i BETWEEN 1 AND 19 OR i IN (124, 125, 126, 127, 128, 167, 196, 210, 211, 221, 226)
                            THEN 0 ELSE 1 END FROM n;
-- The reports of the catalogue over the demo year: rows that windows still to come write in the hospital's
-- daily work. P24000576's hemodialysis sessions, attached to its Claim Form 2; the transmittal quality
-- objective of January and February 2024 as the quality-objective window generates it; the items of
-- 24000181's bill the insurer covers; and the insurer's payment of two of 24000150's doctors. A doctor's row
-- keeps the withholding-tax rate in WTax and what the doctor receives in Net (here the net the clerk typed,
-- a tenth withheld from the payment), as the doctors' payment window stores them.
INSERT INTO tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) VALUES
    ('P24000576', 'D001', 1, '2024-03-06 09:00:00.000', 1),
    ('P24000576', 'D001', 2, '2024-03-13 09:00:00.000', 1),
    ('P24000576', 'D004', 3, '2024-03-20 09:00:00.000', 1);
INSERT INTO tbMedQO (ReportMonth, LineNumber, Description, Total, WithinTarget, Percentage) VALUES
    ('2024-01-01 00:00:00.000', 1, 'CLAIMS TRANSMITTED WITHIN 30 DAYS OF DISCHARGE', 12, 10, 83.33),
    ('2024-01-01 00:00:00.000', 2, 'CLAIMS PAID WITHIN 60 DAYS OF TRANSMITTAL', 9, 7, 77.78),
    ('2024-02-01 00:00:00.000', 1, 'CLAIMS TRANSMITTED WITHIN 30 DAYS OF DISCHARGE', 15, 14, 93.33),
    ('2024-02-01 00:00:00.000', 2, 'CLAIMS PAID WITHIN 60 DAYS OF TRANSMITTAL', 11, 8, 72.73);
INSERT INTO tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, TransDate, LocationID, UserID) VALUES
    ('RA', 2400.00, '24000181', '222-B', '2024-06-20 00:00:00.000', '10', 'CLERK'),
    ('PH', 540.00, '24000181', '10085', '2024-06-17 08:00:00.000', '20', 'CLERK'),
    ('PH', 860.00, '24000181', '10012', '2024-06-17 08:10:00.000', '20', 'CLERK'),
    ('LB', 700.00, '24000181', 'LB001', '2024-06-17 08:30:00.000', '30', 'CLERK');
UPDATE tbMedDoctors SET OrNumber = 'OR-885104', Payment = 1200.00, DatePaid = '2024-04-15 00:00:00.000', WTax = 10,
                        Net = 1080.00
 WHERE IDNum = '24000150' AND DocCode = 'D001';
UPDATE tbMedDoctors SET OrNumber = 'OR-885104', Payment = 7440.00, DatePaid = '2024-04-15 00:00:00.000', WTax = 10,
                        Net = 6696.00
 WHERE IDNum = '24000150' AND DocCode = 'D003';

-- Reports of the viewers' catalogue over the demo period 2023-2024: the insurer over-paid PASCUAL's claim
-- (6,300.00 refundable, not yet refunded: no voucher, so no refund stamp) and CRUZ's (1,500.00 of its 3,600.00
-- refunded on 11/15/2023 by a petty-cash voucher, which its payment row carries as its refund stamp);
-- ESPIRITU's claim was denied on 01/12/2024; the quality objective's milestones of the two claims transmitted
-- on 10/20/2023.
INSERT INTO tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, Payment, PatientName, UserID) VALUES
    ('12000789', 'OR-551203', '2023-11-15 00:00:00.000', 'REFUND OF PHIC OVER PAYMENT', 'PARTIAL REFUND', 1500.00,
     9800.00, 'CRUZ, JUAN DELA PAZ', 'CLERK');
UPDATE tbMedPayment SET RefundAmount = 1500.00, RefundDate = '2023-11-15 00:00:00.000'
WHERE IdNum = '12000789' AND PaymentOrder = 1;
UPDATE tbMedPatient SET DateDenied = '2024-01-12 00:00:00.000',
                        ReasonDenied = 'CONFINEMENT NOT REQUIRED: MAY BE MANAGED AS AN OUT-PATIENT'
WHERE IDNum = '23004502';
INSERT INTO tbQualityObjective (IDNum, Form1Date, Form1By, ComputeDate, ComputeBy, TransmittalDate, TransmittalBy, UserID) VALUES
    ('23004410', '2023-09-02 09:00:00.000', 'CLERK', '2023-09-20 10:00:00.000', 'CLERK', '2023-10-20 09:00:00.000', 'CLERK', 'CLERK'),
    ('23004502', '2023-09-05 09:00:00.000', 'CLERK', '2023-09-25 10:00:00.000', 'CLERK', '2023-10-20 09:00:00.000', 'CLERK', 'CLERK');
-- CASTRO's surgeon paid with the insurer's receipt (more than the case-rate share), and an over-payment of
-- MENDOZA's package claim P24000576.
UPDATE tbMedDoctors SET OrNumber = 'OR-884512', Payment = 8000, DatePaid = '2024-03-20 00:00:00.000', WTax = 10, Net = 7200
WHERE IDNum = '24000150' AND DocCode = 'D003';
INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt) VALUES
    ('P24000576', 1, 'OR-885001', '2024-05-10 00:00:00.000', 4500.00, 0, 0, 2400.00, 1800.00, 0);

-- The middle-period entry window's claims (admitted from the forms date 2012-01-01 to the all-case-rate
-- date 2014-01-01; demo/README.md tells which). All four are computed, so the Computed list reaches them.
-- 13000610 is saved with a package the lists no longer offer (TBDOTS), marked filed though not yet in a
-- transmittal; 13000615B is saved with seven diagnoses. 13000612's computation is an intensive case, PTB.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000400610-1', '1', 'DEL ROSARIO-PEÑAFLOR', 'MA. TERESA', 'IBAÑEZ', '22 P. NOVAL ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '20-200000002-2', '1968-02-14 00:00:00.000', 'F', '000610', 'CLERK'),
    ('19-000400611-2', '1', 'O''HARA', 'JOSE MIGUEL', 'DE LA CRUZ', '5 ARANETA AVE.', 'STO. DOMINGO', '1100',
     'METRO MANILA', '20-200000003-3', '1975-10-03 00:00:00.000', 'M', '000611', 'CLERK'),
    ('19-000400612-3', '5', 'NUÑEZ', 'CARMELA', 'SANTOS', '14 TAFT AVE.', 'MALATE', '1004', 'METRO MANILA', '',
     '1959-06-21 00:00:00.000', 'F', '000612', 'CLERK'),
    ('19-000400613-4', '7', 'SANTIAGO', 'PEDRO', 'LIM', '8 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1982-12-30 00:00:00.000', 'M', '000613', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('13000610', '19-000400610-1', ''),
    ('13000612', '19-000400611-2', ''),
    ('13000615B', '19-000400612-3', ''),
    ('13000617B', '19-000400613-4', '');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          isFiled, isForm2Printed, IllnessCode, RVS, isCashMeds, TagRefiled, TagTransmittal,
                          PaymentDenied, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('13000610', '000610', '2013-05-06 08:15:00.000', '2013-05-10 10:30:00.000', 4, 'CLERK', '19-000400610-1', '1',
     1, 0, 'ILL-0610', '', 0, 0, 0, 0, 'DEL ROSARIO-PEÑAFLOR', 'MA. TERESA', 'IBAÑEZ', '22 P. NOVAL ST.', 'SAMPALOC',
     '1008', 'METRO MANILA', '45', 'F', '', 'D', 'I', 0, 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK',
     '2013-05-10 15:00:00.000', 'CLERK'),
    ('13000615B', '000612', '2013-03-11 09:00:00.000', '2013-03-11 15:30:00.000', 0, 'CLERK', '19-000400612-3', '5',
     0, 0, '', '', 0, 0, 0, 0, 'NUÑEZ', 'CARMELA', 'SANTOS', '14 TAFT AVE.', 'MALATE', '1004', 'METRO MANILA', '53',
     'F', '', 'D', 'O', 0, 'LACERATED WOUND, RIGHT FOREARM', '2013-03-11 16:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES
    ('13000610', '1', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('13000610', '2', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10'),
    ('13000615B', '1', 'LACERATED WOUND, RIGHT FOREARM', 'S51.8'),
    ('13000615B', '2', 'ABRASION, RIGHT HAND', 'S60.8'),
    ('13000615B', '3', 'CONTUSION, RIGHT ELBOW', 'S50.0'),
    ('13000615B', '4', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10'),
    ('13000615B', '5', 'TYPE 2 DIABETES MELLITUS', 'E11.9'),
    ('13000615B', '6', 'HYPOKALAEMIA', 'E87.6'),
    ('13000615B', '7', 'OSTEOARTHRITIS OF KNEE', 'M17.9');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('13000610', 'D001', 'P', 2400, 1200, 1200, 'DAILY VISIT 05/06/2013-05/10/2013', '2013-05-10 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000615B', 'D003', 'S', 1500, 900, 600, 'SUTURING OF WOUND', '2013-03-11 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9');

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('13000610', 3200.00, 4150.50, 1820.00, 0, 0, 2400.00, 3000.00, 1200.00, 0, 0, 800.00, 1150.50, 620.00, 0, 0),
    ('13000615B', 0, 650.00, 300.00, 900.00, 0, 0, 500.00, 300.00, 600.00, 0, 0, 150.00, 0, 300.00, 0);

INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, CaseType)
VALUES
    ('13000610', 'CLERK', '000610', 2400, 3000, 1200, 0, 'Y', 'TBDOTS', 3200, 4150.50, 1820, 0, 1, 800, 1150.50, 620, 0, 'I'),
    ('13000612', 'CLERK', '000611', 2000, 1800, 900, 0, 'N', '1', 2800, 2350.75, 1300, 0, 1, 800, 550.75, 400, 0, 'I'),
    ('13000615B', 'CLERK', '000612', 0, 500, 300, 600, 'Y', '1', 0, 650, 300, 900, 2, 0, 150, 0, 300, 'O'),
    ('13000617B', 'CLERK', '000613', 0, 400, 250, 1000, 'Y', '', 0, 520, 250, 1500, 2, 0, 120, 0, 500, 'O');

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('13000610', 'CLERK', 'Computed', '2013-05-10 14:00:00.000'),
    ('13000612', 'CLERK', 'Computed', '2013-07-04 13:00:00.000'),
    ('13000615B', 'CLERK', 'Computed', '2013-03-11 15:45:00.000'),
    ('13000617B', 'CLERK', 'Computed', '2013-09-20 12:30:00.000');

INSERT INTO tbMedFooterRemarks (IDNum, Remarks) VALUES ('13000610', 'CHEST X-RAY DONE ON ADMISSION');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('13000610', 'SSS'), ('13000612', 'SSS'), ('13000615B', 'SELF'), ('13000617B', 'SELF');

-- The doctors that attended the two admissions without a claim.
INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES
    ('13000612', 'D001', 1800, 'CLERK', 'P'),
    ('13000612', 'D002', 1200, 'CLERK', 'A'),
    ('13000617B', 'D003', 1500, 'CLERK', 'S');
-- Claim Form 1 (h34a, patients in Patient_Data.sql): D'SOUZA-PEÑA's form, saved under her husband RAFAEL's
-- membership with his employer and the attending doctor D008; RAFAEL and MAÑALAC's member JOSE each with
-- earlier confinements in other hospitals.
INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES
    ('20-000861000-1', 'NIÑO''S HARDWARE AND CONSTRUCTION SUPPLY', '22 ILAYA ST., TONDO, MANILA', '0282510861');
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000861002-7', '1', 'D''SOUZA-PEÑA', 'RAFAEL', 'SANTOS', '14 STO. NIÑO ST.', 'TONDO', '1000', 'METRO MANILA',
     '20-000861000-1', '1988-07-30 00:00:00.000', 'M', '', 'CLERK'),
    ('19-000862003-4', '5', 'MAÑALAC', 'JOSE', 'O''REILLY', '3 P. GOMEZ ST.', 'QUIAPO', '1001', 'METRO MANILA', '',
     '1958-09-09 00:00:00.000', 'M', '000862', 'CLERK');
INSERT INTO tbMedForm1 (Idnum, MemberNumber, MemberType, Form1User, Form1date, doctorid, employernum, SavedStamp) VALUES
    ('26000861', '19-000861002-7', '1', 'CLERK', {{day -2 10:00:00.000}}, 'D008',
     '20-000861000-1', 1);
INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('26000861', '19-000861002-7', 'S');
INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others,
                                 ORFee, PhysicianFee, SurgeonFee, AnesFee) VALUES
    ('19-000861002-7', 1, '01/15/2025-01/18/2025', 'MARY CHILES GENERAL HOSPITAL', '3600.00', '2150.50', '1200.00', '0.00',
     '1500.00', '0.00', '0.00'),
    ('19-000861002-7', 2, '06/02/2025-06/04/2025', 'OUR LADY OF PEÑAFRANCIA HOSPITAL', '1800.00', '950.00', '400.00',
     '0.00', '800.00', '0.00', '0.00'),
    ('19-000862003-4', 1, '03/10/2025-03/14/2025', 'ST. JUDE''S HOSPITAL', '4800.00', '3100.00', '1750.00', '0.00',
     '2000.00', '0.00', '0.00'),
    ('19-000862003-4', 2, '08/21/2025-08/27/2025', 'CHINESE GENERAL HOSPITAL', '7200.00', '5400.25', '2600.00', '15000.00',
     '3000.00', '8000.00', '3500.00'),
    ('19-000862003-4', 3, '11/03/2025-11/05/2025', 'JOSE R. REYES MEMORIAL MEDICAL CENTER', '1600.00', '880.00', '450.00',
     '0.00', '600.00', '0.00', '0.00');
-- The direct filer 24000777D (DELA PEÑA, claimed under her husband's membership, with the waiver data of her
-- confinement and of one chemotherapy session) and the maternity care package record of MAGBANUA's computed
-- claim 24000888.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000200777-5', '1', 'DELA PEÑA', 'BENIGNO', 'O''HARA', '14 GEN. LUNA ST.', 'ERMITA', '1000', 'METRO MANILA',
     '20-777000777-7', '1975-11-30 00:00:00.000', 'M', '', 'CLERK'),
    ('19-000200888-4', '1', 'MAGBANUA', 'LIZA', 'PEÑAFLOR', '9 P. GIL ST.', 'PACO', '1007', 'METRO MANILA', '',
     '1994-02-02 00:00:00.000', 'F', '000888', 'CLERK');
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType, TransMemberType,
                          TrackingNumber, isFiled, isForm2Printed, isCashMeds, TagRefiled, TagTransmittal, istagrth, PaymentDenied,
                          LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex, Relationship,
                          PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID, WaiverORnumber, WaiverORAmount) VALUES
    ('24000777D', '000777', '2024-04-02 09:15:00.000', '2024-04-05 16:40:00.000', 3, 'CLERK', '19-000200777-5', '1',
     'E', '', 0, 0, 0, 0, 0, 0, 0, 'DELA PEÑA', 'ROSARIO', 'D''ANGELO', '14 GEN. LUNA ST.', 'ERMITA', '1000',
     'METRO MANILA', '44', 'F', 'S', 'D', 'I', 0, 'BREAST CARCINOMA FOR CHEMOTHERAPY', '2024-04-08 10:00:00.000',
     'CLERK', 'OR-770125', 18500.00),
    ('24000888', '000888', '2024-05-20 14:30:00.000', '2024-05-22 10:00:00.000', 2, 'CLERK', '19-000200888-4', '1',
     'E', '', 0, 0, 0, 0, 0, 0, 0, 'MAGBANUA', 'LIZA', 'PEÑAFLOR', '9 P. GIL ST.', 'PACO', '1007', 'METRO MANILA',
     '30', 'F', '', 'D', 'O', 0, 'PREGNANCY UTERINE, 39 WEEKS AOG, IN LABOR', '2024-05-22 12:00:00.000', 'CLERK',
     NULL, NULL);
INSERT INTO tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES
    ('20-777000777-7', 'D''ANGELO''S BAKESHOP, STO. NIÑO', '3 STO. NIÑO ST., TONDO, MANILA', '02-8777-0777');
INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000777D', '19-000200777-5', 'S'),
    ('24000888', '19-000200888-4', '');
INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('24000777D', '1', '', '', '', '', 'MALIGNANT NEOPLASM OF BREAST', 'C50.9'),
    ('24000888', '1', '', '', '', '', 'SINGLE SPONTANEOUS DELIVERY', 'O80');
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('24000777D', 3600.00, 12850.00, 2050.00, 0, 0, 0, 0, 0, 0, 0, 3600.00, 12850.00, 2050.00, 0, 0);
INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed) VALUES
    ('24000777D', 'D001', 'P', 3000.00, 0, 3000.00, 'CHEMOTHERAPY CYCLE 1', '2024-04-03 00:00:00.000');
INSERT INTO tbMedWaiver (IDNum, WaiverType, Amount, ExamName, RefNum, Confinement) VALUES
    ('24000777D', 'CH', 9800.00, 'PACLITAXEL/CARBOPLATIN CYCLE 1', 'OR-770131', '2024-04-03 00:00:00.000');
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, LastComputed) VALUES
    ('24000888', 'CLERK', '000888', 2000, 1500, 800, 0, 'N', '1', 2000, 1500, 800, 0, 1, 0, 0, 0, 0,
     '2024-05-22 15:00:00.000');
INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('24000888', 'CLERK', 'Computed', '2024-05-22 15:00:00.000');
INSERT INTO tbMedMaternity (IDNum, PrenatalDate, PrenatalVitalSigns, PrenatalAscertain, MenstrualHistLMP, MenarcheAge,
                            ObstetricHist, ObstetricRisk, MedSurgRisk, AdmDiagnosis, BenefitsAvailment, ExpectedDeliveryDate,
                            VisitDate, AOG, Weight, CR, RR, BP, Temperature, DeliveryDate, ObstetricIndex, AOGbyLMP,
                            DeliveryManner, Presentation, FetalOutcome, Sex, BirthWeight, APGARScore, PostpartumDate, DCRDate,
                            PostpartumCare, PospartumRemarks) VALUES
    ('24000888', '2023-09-04 00:00:00.000', 1, 1, '2023-08-20 00:00:00.000', '13', '2;1;1;0;0;1', '000000000',
     '00000000000', 'PREGNANCY UTERINE, 39 WEEKS AOG, IN LABOR', 1, '2024-05-26 00:00:00.000',
     '10/02/23;11/06/23;;;;;;;;;', '10;15;;;;;;;;;', '52;54;;;;;;;;;', '80;82;;;;;;;;;', '18;18;;;;;;;;;',
     '110/70;110/80;;;;;;;;;', '36.5;36.7;;;;;;;;;', '2024-05-21 02:30:00.000', 'G2P2 (1,0,0,2)', '39 WEEKS',
     'NORMAL SPONTANEOUS DELIVERY', 'CEPHALIC', 'ALIVE', 'F', '3100', '9/9', '2024-05-29 00:00:00.000',
     '2024-05-22 10:00:00.000', '1111000', 'CLEAN AND DRY;NONE;BREASTFEEDING, NUTRITION;PILLS;;;05/29/24');
-- A direct filer whose filing period is nearly over whenever the demo is seeded (discharged 46 days before):
-- VILLANUEVA, 26000779D, under her own SSS-RETIREE membership. The main window's moving notification opens the
-- "Nearly Elapsed Patient" list on her, and its "Data Entry" opens the direct filer's window.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000200779-3', '5', 'VILLANUEVA', 'MARIA CONCEPCION', 'DE GUZMAN', '27 MABINI ST.', 'MALATE', '1004',
     'METRO MANILA', '', '1958-03-19 00:00:00.000', 'F', '000779', 'CLERK');
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType, TransMemberType,
                          TrackingNumber, isFiled, isForm2Printed, isCashMeds, TagRefiled, TagTransmittal, istagrth, PaymentDenied,
                          LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex, Relationship,
                          PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('26000779D', '000779', {{day -49 08:00:00.000}},
     {{day -46 15:00:00.000}}, 3, 'CLERK', '19-000200779-3', '5', 'P', '', 0, 0,
     0, 0, 0, 0, 0, 'VILLANUEVA', 'MARIA CONCEPCION', 'DE GUZMAN', '27 MABINI ST.', 'MALATE', '1004', 'METRO MANILA',
     '68', 'F', '', 'D', 'O', 0, 'COMMUNITY-ACQUIRED PNEUMONIA', {{day -45 10:00:00.000}},
     'CLERK');
INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES ('26000779D', '19-000200779-3', '');
INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('26000779D', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9');
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('26000779D', 4500.00, 6200.00, 1800.00, 0, 0, 0, 0, 0, 0, 0, 4500.00, 6200.00, 1800.00, 0, 0);

-- The names and descriptions the report parameter windows show (with the description setting on), by the
-- report numbers the "Reports And Logbooks" menus hand them.
INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES
    (20, 'Deductions/Claims Detailed - In-Patient', 'The insurer''s deductions of each in-patient claim discharged in the period'),
    (21, 'Deductions/Claims Detailed - Out-Patient', 'The insurer''s deductions of each out-patient claim discharged in the period'),
    (24, 'Deductions/Claims Summary - In-Patient', 'The in-patient deductions of the period by member type'),
    (25, 'Deductions/Claims Summary - Out-Patient', 'The out-patient deductions of the period by member type'),
    (27, 'PHIC Summary of Payment', 'The insurer''s payments received in the period'),
    (29, 'Payment Register', 'The official receipts of the insurer and the claims each paid'),
    (30, 'Schedule Of Underpayment Per OR', 'The claims an official receipt paid less than claimed'),
    (34, 'Underpaid Claims', 'Claims the insurer paid less than the hospital claimed'),
    (35, 'Overpaid Claims', 'Claims the insurer paid more than the hospital claimed'),
    (36, 'Fullypaid Claims', 'Claims paid in full'),
    (37, 'Unpaid Claims', 'Claims with no payment yet'),
    (39, 'Underpaid Claims (Updated)', 'Underpaid claims with the balances as of today'),
    (40, 'Overpaid Claims (Updated)', 'Overpaid claims with the balances as of today'),
    (41, 'Fullypaid Claims (Updated)', 'Fully paid claims with the balances as of today'),
    (42, 'Unpaid Claims (Updated)', 'Unpaid claims with the balances as of today'),
    (73, 'Aging Report - Yearly by Member Type', 'Unpaid claims of one member type aged by year'),
    (75, 'Aging Report - Yearly, All Patients', 'Unpaid claims of every member type aged by year'),
    (84, 'Denied and Returned Claims', 'Claims the insurer denied or returned to the hospital'),
    (93, 'Details of Monthly Transmittal', 'Each claim transmitted in the month'),
    (94, 'Summary of Monthly Transmittal', 'The month''s transmittals by member type'),
    (97, 'DOH Yearly Report', 'The year''s insurer patients for the Department of Health'),
    (98, 'PHIC Licensing Report', 'The insurer patients of the period for the hospital''s licence'),
    (100, 'Doctors Patient With PhilHealth per Doctor', 'One doctor''s insurer patients of the period'),
    (103, 'Admission Logbook', 'The insurer patients admitted in the period'),
    (127, 'Discharge on the Day', 'The patients discharged on the day'),
    (139, 'Payment Summary Report', 'The payments of the period by member type'),
    (141, 'Daily Medicare Summary - In-Patient', 'The day''s in-patient claims and deductions'),
    (142, 'Daily Medicare Summary - Out-Patient', 'The day''s out-patient claims and deductions'),
    (144, 'Doctors Receivable - In-Patient', 'The doctors'' fees the insurer owes for in-patients'),
    (145, 'Doctors Receivable - Out-Patient', 'The doctors'' fees the insurer owes for out-patients'),
    (149, 'Total Medicare Receivable', 'What the insurer owes the hospital'),
    (150, 'General Ledger', 'The claims and payments of the period'),
    (152, 'List of Untransmitted Claims', 'Claims not yet transmitted, by last day of submission'),
    (155, 'Classification of Medicare Claims', 'The month''s claims by classification'),
    (157, 'Monthly Summary Report - Philhealth', 'The month''s claims, deductions and payments'),
    (164, 'Payment Collection Received', 'The insurer''s payments collected in the period'),
    (171, 'PHIC Unclaimed Refunds', 'Refunds to patients not yet claimed'),
    (174, 'Withholding Tax', 'The tax withheld from the insurer''s payments'),
    (175, 'Difference On Package', 'What a package paid against what was claimed'),
    (176, 'Package Payment', 'The insurer''s package payments'),
    (177, 'Over Payment (Package)', 'Package payments above the claim'),
    (178, 'Doctors Package', 'The doctors'' share of the package payments');

-- Claims near the end of their filing period, dated from the day the data folder is made (Patient_Data holds
-- the admissions): 26000871 LAUREL (SSS, discharged 50 days before) and 26000872 DIMAGIBA (GSIS, 57 days
-- before), both computed two days after the discharge and not transmitted, so the main window shows its
-- nearly-elapsed button and the list has their rows (for some ten days after the folder is made).
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000300871-1', '1', 'LAUREL', 'TERESITA', 'AQUINO', '7 MACEDA ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1971-06-19 00:00:00.000', 'F', '000871', 'CLERK'),
    ('19-000300872-2', '2', 'DIMAGIBA', 'ROMEO', 'SISON', '40 TAYUMAN ST.', 'TONDO', '1012', 'METRO MANILA', '',
     '1965-12-01 00:00:00.000', 'M', '000872', 'CLERK');
INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('26000871', '19-000300871-1', ''), ('26000872', '19-000300872-2', '');
INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES ('26000871', 'SSS'), ('26000872', 'GSIS');
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('26000871', '000871', {{day -54 08:00:00.000}},
     {{day -50 10:00:00.000}}, 4, 'CLERK', '19-000300871-1', '1', 'E', '', 0,
     0, '', '', 'J18.9', '', 'LAUREL', 'TERESITA', 'AQUINO', '7 MACEDA ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     -- her age on the day of admission
     {{age 1971-06-19 -54}}, 'F', '', 'D', 'O', 1, 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK',
     {{day -50 14:00:00.000}}, 'CLERK'),
    ('26000872', '000872', {{day -60 14:00:00.000}},
     {{day -57 11:00:00.000}}, 3, 'CLERK', '19-000300872-2', '2', 'G', '', 0,
     0, '', '', 'A09', '', 'DIMAGIBA', 'ROMEO', 'SISON', '40 TAYUMAN ST.', 'TONDO', '1012', 'METRO MANILA',
     {{age 1965-12-01 -60}}, 'M',
     '', 'D', 'O', 1, 'ACUTE GASTROENTERITIS', {{day -57 15:00:00.000}},
     'CLERK');
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, LastComputed) VALUES
    ('26000871', 'CLERK', '000871', 4800, 4400, 1300, 0, 'Y', '1', 4800, 5200, 1300, 0, 1, 0, 800, 0, 0,
     {{day -48 16:00:00.000}}),
    ('26000872', 'CLERK', '000872', 2400, 2900, 700, 0, 'Y', '1', 2400, 3100, 700, 0, 1, 0, 200, 0, 0,
     {{day -55 16:00:00.000}});
-- Their saves' log rows: a computation's date is its latest log row, as the save writes it.
INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('26000871', 'CLERK', 'Computed!', {{day -48 16:00:00.000}}),
    ('26000872', 'CLERK', 'Computed!', {{day -55 16:00:00.000}});
-- October 2021, the mandatory monthly report's month (Patient_Data.sql): the claims of its PhilHealth patients,
-- the sterilization and referral lines a clerk typed for the month (no report generated yet, so Search gathers
-- afresh and brings them back), and the month's newborn totals.
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType, LastName,
                          FirstName, MiddleName, Sex, PatientCondition, AdmDiagnosis, UserID) VALUES
    ('21100001', '211001', '2021-10-03 09:00:00.000', '2021-10-08 10:00:00.000', 5, 'CLERK', '19-000211001-1', '1', 'ARELLANO', 'CORAZON', 'BAUTISTA', 'F', '', 'PNEUMONIA', 'CLERK'),
    ('21100003', '211003', '2021-10-10 22:00:00.000', '2021-10-14 05:30:00.000', 4, 'CLERK', '19-000211003-3', '1', 'CASTILLO', 'LEONORA', 'DIAZ', 'F', 'E', 'PNEUMONIA', 'CLERK'),
    ('21100004', '211004', '2021-10-11 08:00:00.000', '2021-10-13 15:00:00.000', 2, 'CLERK', '19-000211004-4', '2', 'DOMINGO', 'RAFAEL', 'ESTRADA', 'M', '', 'ACUTE GASTROENTERITIS', 'CLERK'),
    ('21100005', '211005', '2021-10-12 02:00:00.000', '2021-10-15 09:00:00.000', 3, 'CLERK', '19-000211005-5', '1', 'ESPIRITU', 'MARIBEL', 'FLORES', 'F', '', 'ACUTE APPENDICITIS', 'CLERK'),
    ('21100007', '211007', '2021-10-11 23:00:00.000', '2021-10-14 10:00:00.000', 3, 'CLERK', '19-000211007-7', '1', 'GONZALES', 'ROSARIO', 'HERNANDEZ', 'F', '', 'PREGNANCY UTERINE, FULL TERM', 'CLERK'),
    ('21100008', '211008', '2021-10-19 07:00:00.000', '2021-10-23 10:00:00.000', 4, 'CLERK', '19-000211008-8', '2', 'IGNACIO', 'TERESA', 'JIMENEZ', 'F', '', 'CEPHALOPELVIC DISPROPORTION', 'CLERK'),
    ('21100012', '211012', '2021-10-20 08:40:00.000', '2021-10-23 10:00:00.000', 3, 'CLERK', '19-000211008-8', '2', 'IGNACIO', 'BABY GIRL', 'JIMENEZ', 'F', '', 'HEALTHY LIVEBORN INFANT', 'CLERK'),
    ('21100014', '211014', '2021-09-28 15:00:00.000', '2021-10-02 10:00:00.000', 4, 'CLERK', '19-000211014-4', '1', 'NATIVIDAD', 'GLORIA', 'OCAMPO', 'F', '', 'DENGUE FEVER', 'CLERK');
INSERT INTO tbMedStatisticsReport (StartDate, EndDate, TransType, Description, NHIP, NONNHIP, LineNumber) VALUES
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'H', 'BILATERAL TUBAL LIGATION', 0, 1, 1),
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'H', 'VASECTOMY', 0, 0, 2),
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'G', 'FOR CARDIAC CATHETERIZATION', 0, 1, 1),
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'G', 'PATIENT`S REQUEST', 1, 0, 2),
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'G', '', 0, 0, 3),
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'G', '', 0, 0, 4),
    ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'G', '', 0, 0, 5);
INSERT INTO Medic_NewBornMandatory (ReportMonth, NHIP, NONNHIP) VALUES ('2021-10-01 00:00:00.000', 1, 1);

-- The first-period entry window's claims (admitted before the forms date 2012-01-01; demo/README.md tells
-- which). 11000361 is saved and computed (older schedule) with six diagnoses (the sixth also as the claim
-- form's extra diagnosis) and five physicians (the third to fifth in their own slots), a surgeon and an
-- anesthesiologist. 11000363 has neither claim nor computation; its attending doctors are five physicians, two
-- surgeons and an anesthesiologist. 11000365B is saved with seven diagnoses; 11000367B has no claim.
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('03-1036101-5', '1', 'ESTRELLA-MAÑALAC', 'ROSARIO', 'DIZON', '41 M. H. DEL PILAR ST.', 'ERMITA', '1000',
     'METRO MANILA', '20-200000002-2', '1950-04-18 00:00:00.000', 'F', '000361', 'CLERK'),
    ('2000-0363-11', '2', 'D''AQUINO', 'FERNANDO', 'REYES', '7 LEGARDA ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1962-09-09 00:00:00.000', 'M', '000363', 'CLERK'),
    ('03-1036505-9', '1', 'IBAÑEZ', 'LUCIA', 'PONCE', '19 QUIRINO AVE.', 'PACO', '1007', 'METRO MANILA', '',
     '1971-01-27 00:00:00.000', 'F', '000365', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('11000361', '03-1036101-5', ''),
    ('11000365B', '03-1036505-9', '');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          isFiled, isForm2Printed, IllnessCode, RVS, isCashMeds, TagRefiled, TagTransmittal,
                          PaymentDenied, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('11000361', '000361', '2011-03-14 09:20:00.000', '2011-03-21 11:45:00.000', 7, 'CLERK', '03-1036101-5', '1',
     0, 0, '', '', 0, 0, 0, 0, 'ESTRELLA-MAÑALAC', 'ROSARIO', 'DIZON', '41 M. H. DEL PILAR ST.', 'ERMITA', '1000',
     'METRO MANILA', '60', 'F', '', 'D', 'I', 0, 'CONGESTIVE HEART FAILURE', '2011-03-22 10:00:00.000', 'CLERK'),
    ('11000365B', '000365', '2011-06-17 08:30:00.000', '2011-06-17 14:10:00.000', 0, 'CLERK', '03-1036505-9', '1',
     0, 0, '', '', 0, 0, 0, 0, 'IBAÑEZ', 'LUCIA', 'PONCE', '19 QUIRINO AVE.', 'PACO', '1007', 'METRO MANILA', '40',
     'F', '', 'D', 'O', 0, 'SEBACEOUS CYST, BACK', '2011-06-17 15:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES
    ('11000361', '1', 'CONGESTIVE HEART FAILURE', 'I50.0'),
    ('11000361', '2', 'ATRIAL FIBRILLATION', 'I48'),
    ('11000361', '3', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10'),
    ('11000361', '4', 'TYPE 2 DIABETES MELLITUS', 'E11.9'),
    ('11000361', '5', 'HYPOKALAEMIA', 'E87.6'),
    ('11000361', '6', 'CHRONIC KIDNEY DISEASE, STAGE 3', 'N18.3'),
    ('11000365B', '1', 'SEBACEOUS CYST, BACK', 'L72.1'),
    ('11000365B', '2', 'CELLULITIS OF TRUNK', 'L03.3'),
    ('11000365B', '3', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10'),
    ('11000365B', '4', 'OBESITY', 'E66.9'),
    ('11000365B', '5', 'IRON DEFICIENCY ANAEMIA', 'D50.9'),
    ('11000365B', '6', 'ALLERGIC RHINITIS', 'J30.4'),
    ('11000365B', '7', 'GASTRO-OESOPHAGEAL REFLUX DISEASE', 'K21.9');

INSERT INTO tbMedOtherDiagnosis (IDNum, Diagnosis6, ICDCode6, Diagnosis7, ICDCode7) VALUES
    ('11000361', 'CHRONIC KIDNEY DISEASE, STAGE 3', 'N18.3', '', ''),
    ('11000365B', 'ALLERGIC RHINITIS', 'J30.4', 'GASTRO-OESOPHAGEAL REFLUX DISEASE', 'K21.9');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('11000361', 'D001', 'P', 3500, 2100, 1400, 'DAILY VISIT 03/14/2011-03/21/2011', '2011-03-21 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('11000361', 'D006', 'P2', 2500, 1500, 1000, '03/14/2011-03/21/2011', '2011-03-15 00:00:00.000',
     'MAÑALAC, VICTORIA S.', '678-901-234-000', '1100-0678901-2'),
    ('11000361', 'D005', 'P3', 1200, 600, 600, 'CONSULTATION', '2011-03-16 00:00:00.000',
     'MAGSAYSAY, ROLANDO D.', '567-890-123-000', '1100-0567890-1'),
    ('11000361', 'D004', 'P4', 1000, 500, 500, 'CONSULTATION', '2011-03-17 00:00:00.000',
     'VILLAREAL, CARMELITA I.', '456-789-012-000', '1100-0456789-0'),
    ('11000361', 'D007', 'P5', 800, 400, 400, 'CONSULTATION', '2011-03-18 00:00:00.000',
     'DE LEON, ARTURO Q.', '789-012-345-000', '1100-0789012-3'),
    ('11000361', 'D003', 'S', 6000, 3600, 2400, 'PERMANENT PACEMAKER INSERTION', '2011-03-18 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('11000361', 'D002', 'A', 2400, 1440, 960, 'ANESTHESIA', '2011-03-18 00:00:00.000',
     'SANTOS, ANA L.', '234-567-890-000', '1100-0234567-8'),
    ('11000365B', 'D003', 'S', 2000, 1200, 800, 'EXCISION OF CYST', '2011-06-17 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9');

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('11000361', 5600.00, 7425.25, 2980.00, 0, 0, 2100.00, 4200.00, 1600.00, 0, 0, 3500.00, 3225.25, 1380.00, 0, 0),
    ('11000365B', 0, 480.00, 0, 1800.00, 0, 0, 300.00, 0, 1000.00, 0, 0, 180.00, 0, 800.00, 0);

INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, CaseType)
VALUES
    ('11000361', 'CLERK', '000361', 2100, 4200, 1600, 0, 'N', '1', 5600, 7425.25, 2980, 0, 1, 3500, 3225.25, 1380, 0, 'I'),
    ('11000365B', 'CLERK', '000365', 0, 300, 0, 1000, 'N', '1', 0, 480, 0, 1800, 2, 0, 180, 0, 800, 'O');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('11000361', 'SSS'), ('11000363', 'GSIS'), ('11000365B', 'SSS');

INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES
    ('11000363', 'D001', 3000, 'CLERK', 'P'),
    ('11000363', 'D004', 1500, 'CLERK', 'P'),
    ('11000363', 'D005', 1500, 'CLERK', 'P'),
    ('11000363', 'D006', 1200, 'CLERK', 'P'),
    ('11000363', 'D007', 1000, 'CLERK', 'P'),
    ('11000363', 'D003', 9000, 'CLERK', 'S'),
    ('11000363', 'D001', 2500, 'CLERK', 'S2'),
    ('11000363', 'D002', 3600, 'CLERK', 'A');
-- October 2021's claims as the entry window saved them: the patient's address and age on admission, the
-- condition on discharge, the case, the member on file and how the patient is related to him, and the
-- computation (hospital and patient shares of each category).
UPDATE tbMedPatient SET PatientCondition = 'D' WHERE IDNum IN ('21100001', '21100004', '21100005', '21100007', '21100008',
                                                               '21100012', '21100014');
UPDATE tbMedPatient SET CaseType = 'O', isPTB = 1, Province = 'METRO MANILA', Relationship = '' WHERE substr(IDNum, 1, 6) = '211000' AND length(IDNum) = 8;
UPDATE tbMedPatient SET Relationship = 'C' WHERE IDNum = '21100012';
UPDATE tbMedPatient SET Street = '12 P. NOVAL ST.', Barangay = 'SAMPALOC', ZipCode = '1008', Age = '71' WHERE IDNum = '21100001';
UPDATE tbMedPatient SET Street = '88 DAPITAN ST.', Barangay = 'SAMPALOC', ZipCode = '1008', Age = '79' WHERE IDNum = '21100003';
UPDATE tbMedPatient SET Street = '5 MAYON ST.', Barangay = 'QUIAPO', ZipCode = '1001', Age = '33' WHERE IDNum = '21100004';
UPDATE tbMedPatient SET Street = '40 ESPAÑA BLVD.', Barangay = 'SAMPALOC', ZipCode = '1008', Age = '26' WHERE IDNum = '21100005';
UPDATE tbMedPatient SET Street = '7 BLUMENTRITT ST.', Barangay = 'STA. CRUZ', ZipCode = '1003', Age = '28' WHERE IDNum = '21100007';
UPDATE tbMedPatient SET Street = '21 ANTIPOLO ST.', Barangay = 'SAMPALOC', ZipCode = '1008', Age = '31' WHERE IDNum = '21100008';
UPDATE tbMedPatient SET Street = '21 ANTIPOLO ST.', Barangay = 'SAMPALOC', ZipCode = '1008', Age = '0' WHERE IDNum = '21100012';
UPDATE tbMedPatient SET Street = '2 DAPITAN ST.', Barangay = 'SAMPALOC', ZipCode = '1008', Age = '37' WHERE IDNum = '21100014';
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000211001-1', '1', 'ARELLANO', 'CORAZON', 'BAUTISTA', '12 P. NOVAL ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1950-02-11 00:00:00.000', 'F', '211001', 'CLERK'),
    ('19-000211003-3', '1', 'CASTILLO', 'LEONORA', 'DIAZ', '88 DAPITAN ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1941-11-05 00:00:00.000', 'F', '211003', 'CLERK'),
    ('19-000211004-4', '2', 'DOMINGO', 'RAFAEL', 'ESTRADA', '5 MAYON ST.', 'QUIAPO', '1001', 'METRO MANILA', '',
     '1988-04-19 00:00:00.000', 'M', '211004', 'CLERK'),
    ('19-000211005-5', '1', 'ESPIRITU', 'MARIBEL', 'FLORES', '40 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1995-09-02 00:00:00.000', 'F', '211005', 'CLERK'),
    ('19-000211007-7', '1', 'GONZALES', 'ROSARIO', 'HERNANDEZ', '7 BLUMENTRITT ST.', 'STA. CRUZ', '1003', 'METRO MANILA', '',
     '1993-03-08 00:00:00.000', 'F', '211007', 'CLERK'),
    ('19-000211008-8', '2', 'IGNACIO', 'TERESA', 'JIMENEZ', '21 ANTIPOLO ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1990-06-14 00:00:00.000', 'F', '211008', 'CLERK'),
    ('19-000211014-4', '1', 'NATIVIDAD', 'GLORIA', 'OCAMPO', '2 DAPITAN ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1983-10-10 00:00:00.000', 'F', '211014', 'CLERK');
INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('21100001', '19-000211001-1', ''), ('21100003', '19-000211003-3', ''), ('21100004', '19-000211004-4', ''),
    ('21100005', '19-000211005-5', ''), ('21100007', '19-000211007-7', ''), ('21100008', '19-000211008-8', ''),
    ('21100012', '19-000211008-8', 'C'), ('21100014', '19-000211014-4', '');
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, CaseType,
                         LastComputed) VALUES
    ('21100001', 'CLERK', '211001', 3000, 3600, 1100, 0, 'Y', '1', 3000, 4100, 1100, 0, 1, 0, 500, 0, 0, 'O', '2021-10-09 10:00:00.000'),
    ('21100003', 'CLERK', '211003', 2400, 3900, 900, 0, 'Y', '1', 2400, 4300, 900, 0, 1, 0, 400, 0, 0, 'O', '2021-10-15 10:00:00.000'),
    ('21100004', 'CLERK', '211004', 1200, 1500, 600, 0, 'Y', '1', 1200, 1700, 600, 0, 1, 0, 200, 0, 0, 'O', '2021-10-14 10:00:00.000'),
    ('21100005', 'CLERK', '211005', 1800, 2600, 900, 6000, 'Y', '1', 1800, 2900, 900, 6000, 1, 0, 300, 0, 0, 'O', '2021-10-16 10:00:00.000'),
    ('21100007', 'CLERK', '211007', 1800, 1900, 700, 0, 'Y', '1', 1800, 2100, 700, 0, 1, 0, 200, 0, 0, 'O', '2021-10-15 10:00:00.000'),
    ('21100008', 'CLERK', '211008', 2400, 3100, 900, 9000, 'Y', '1', 2400, 3400, 900, 9000, 1, 0, 300, 0, 0, 'O', '2021-10-24 10:00:00.000'),
    ('21100012', 'CLERK', '211012', 1800, 600, 500, 0, 'Y', '1', 1800, 600, 500, 0, 1, 0, 0, 0, 0, 'O', '2021-10-24 10:00:00.000'),
    ('21100014', 'CLERK', '211014', 2400, 2800, 1500, 0, 'Y', '1', 2400, 3000, 1500, 0, 1, 0, 200, 0, 0, 'O', '2021-10-03 10:00:00.000');
INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('21100001', 'CLERK', 'Computed!', '2021-10-09 10:00:00.000'), ('21100003', 'CLERK', 'Computed!', '2021-10-15 10:00:00.000'),
    ('21100004', 'CLERK', 'Computed!', '2021-10-14 10:00:00.000'), ('21100005', 'CLERK', 'Computed!', '2021-10-16 10:00:00.000'),
    ('21100007', 'CLERK', 'Computed!', '2021-10-15 10:00:00.000'), ('21100008', 'CLERK', 'Computed!', '2021-10-24 10:00:00.000'),
    ('21100012', 'CLERK', 'Computed!', '2021-10-24 10:00:00.000'), ('21100014', 'CLERK', 'Computed!', '2021-10-03 10:00:00.000');

-- The logbooks of October 2021: the emergency-room out-patient 21100501B LUNA's claim (entered, not computed).
INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType, LastName,
                          FirstName, MiddleName, Sex, PatientCondition, AdmDiagnosis, UserID, CaseType, Province,
                          Relationship, Street, Barangay, ZipCode, Age) VALUES
    ('21100501B', '211501', '2021-10-05 08:40:00.000', '2021-10-05 15:00:00.000', 0, 'CLERK', '19-000211501-1', '1', 'LUNA',
     'ESPERANZA', 'RIVERA', 'F', 'D', 'ACUTE RESPIRATORY INFECTION', 'CLERK', 'O', 'METRO MANILA', '', '31 MAYON ST.',
     'QUIAPO', '1001', '49');
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000211501-1', '1', 'LUNA', 'ESPERANZA', 'RIVERA', '31 MAYON ST.', 'QUIAPO', '1001', 'METRO MANILA', '',
     '1972-05-09 00:00:00.000', 'F', '211501', 'CLERK');
INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES ('21100501B', '19-000211501-1', '');
-- Her charges as claimed: the swab, the hospital claiming 2,500 of it and she paying the rest.
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('21100501B', 0, 0, 3800, 0, 0, 0, 0, 2500, 0, 0, 0, 0, 1300, 0, 0);

-- The New-rules computation's patients, admitted in 2013 (the New rates of 1 January 2013 apply, the
-- all-case-rate forms not yet), all SSS members (member type 1), four days each, discharged:
--   13000501 ALCANTARA    ordinary case "O", not computed
--   13000502 BALTAZAR     intensive case "I", not computed
--   13000503 CAYETANO     catastrophic case "C", not computed
--   13000504 DIMACULANGAN super catastrophic case "D", not computed
--   13000505 ESGUERRA     saved under "I"
--   13000506 FAJARDO      saved with the PNEUMONIA package (505); the first case-rate code stays empty
--   13000507 GATCHALIAN   saved as a cataract case under the CATARACT package (506), cataract removal 66984
--   13000508 HIZON        saved under "O" with a credit memo: the insurer's shares held by the memo
--   13000509 IBARRA       appendectomy 44950 (90 units), saved under "O" with surgeon's and anesthesiologist's
--                         fees by the units
--   13000510 JAVELLANA    not computed, a 'CF' line of 1,500 on the bill
--   13000511 LACSAMANA    saved under "O" by SUPER
--   13000512 QUISUMBING   not computed, its charges tagged by CLERK: drugs cut to 4,000, X-ray not compensable
--   11000512 NEPOMUCENO   admitted in October 2011, after the benefits date but before any New rates: no
--                         ceilings for any case type
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000500501-1', '1', 'ALCANTARA', 'REYNALDO', 'BAUTISTA', '12 LAONG NASA ST.', 'TONDO', '1012', 'METRO MANILA',
     '', '1970-03-15 00:00:00.000', 'M', '000501', 'CLERK'),
    ('19-000500502-2', '1', 'BALTAZAR', 'GLORIA', 'MENDEZ', '45 M. DELA FUENTE ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1965-06-20 00:00:00.000', 'F', '000502', 'CLERK'),
    ('19-000500503-3', '1', 'CAYETANO', 'ROGELIO', 'PINEDA', '3 TAYUMAN ST.', 'TONDO', '1012', 'METRO MANILA',
     '', '1958-09-02 00:00:00.000', 'M', '000503', 'CLERK'),
    ('19-000500504-4', '1', 'DIMACULANGAN', 'PERLA', 'SORIANO', '77 ORORAMA ST.', 'STA. CRUZ', '1003', 'METRO MANILA',
     '', '1962-11-30 00:00:00.000', 'F', '000504', 'CLERK'),
    ('19-000500505-5', '1', 'ESGUERRA', 'WILFREDO', 'CANLAS', '9 GEN. LUNA ST.', 'ERMITA', '1000', 'METRO MANILA',
     '', '1975-01-08 00:00:00.000', 'M', '000505', 'CLERK'),
    ('19-000500506-6', '1', 'FAJARDO', 'CONCEPCION', 'REYES', '21 DON QUIJOTE ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1968-04-12 00:00:00.000', 'F', '000506', 'CLERK'),
    ('19-000500507-7', '1', 'GATCHALIAN', 'HERMINIO', 'DAVID', '5 MASANGKAY ST.', 'BINONDO', '1006', 'METRO MANILA',
     '', '1950-07-19 00:00:00.000', 'M', '000507', 'CLERK'),
    ('19-000500508-8', '1', 'HIZON', 'LOLITA', 'MANANSALA', '60 SIMOUN ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1972-10-25 00:00:00.000', 'F', '000508', 'CLERK'),
    ('19-000500509-9', '1', 'IBARRA', 'NESTOR', 'VALENZUELA', '18 P. PAREDES ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1985-02-14 00:00:00.000', 'M', '000509', 'CLERK'),
    ('19-000500510-0', '1', 'JAVELLANA', 'ROSALINDA', 'TORRES', '30 JOSE ABAD SANTOS AVE.', 'TONDO', '1012',
     'METRO MANILA', '', '1979-08-08 00:00:00.000', 'F', '000510', 'CLERK'),
    ('19-000500511-1', '1', 'LACSAMANA', 'BIENVENIDO', 'OCAMPO', '14 ASUNCION ST.', 'BINONDO', '1006', 'METRO MANILA',
     '', '1963-12-01 00:00:00.000', 'M', '000511', 'CLERK'),
    ('19-000500512-2', '1', 'QUISUMBING', 'TERESITA', 'QUIMPO', '52 NICANOR REYES ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '', '1977-05-05 00:00:00.000', 'F', '000512', 'CLERK'),
    ('19-000500513-3', '1', 'NEPOMUCENO', 'ARTURO', 'LAUREL', '8 HERAN ST.', 'PACO', '1007', 'METRO MANILA',
     '', '1960-09-09 00:00:00.000', 'M', '000513', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('13000501', '19-000500501-1', ''), ('13000502', '19-000500502-2', ''), ('13000503', '19-000500503-3', ''),
    ('13000504', '19-000500504-4', ''), ('13000505', '19-000500505-5', ''), ('13000506', '19-000500506-6', ''),
    ('13000507', '19-000500507-7', ''), ('13000508', '19-000500508-8', ''), ('13000509', '19-000500509-9', ''),
    ('13000510', '19-000500510-0', ''), ('13000511', '19-000500511-1', ''), ('13000512', '19-000500512-2', ''),
    ('11000512', '19-000500513-3', '');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('13000501', 'SSS'), ('13000502', 'SSS'), ('13000503', 'SSS'), ('13000504', 'SSS'), ('13000505', 'SSS'),
    ('13000506', 'SSS'), ('13000507', 'SSS'), ('13000508', 'SSS'), ('13000509', 'SSS'), ('13000510', 'SSS'),
    ('13000511', 'SSS'), ('13000512', 'SSS'), ('11000512', 'SSS');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('13000501', '000501', '2013-02-04 08:00:00.000', '2013-02-08 10:00:00.000', 4, 'CLERK', '19-000500501-1', '1',
     'E', '', 0, 0, '', '', '', '', 'ALCANTARA', 'REYNALDO', 'BAUTISTA', '12 LAONG NASA ST.', 'TONDO', '1012',
     'METRO MANILA', '42', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2013-02-08 14:00:00.000', 'CLERK'),
    ('13000502', '000502', '2013-03-04 08:00:00.000', '2013-03-08 10:00:00.000', 4, 'CLERK', '19-000500502-2', '1',
     'E', '', 0, 0, '', '', '', '', 'BALTAZAR', 'GLORIA', 'MENDEZ', '45 M. DELA FUENTE ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '47', 'F', '', 'D', 'I', 0, 'PNEUMONIA, HIGH RISK', '2013-03-08 14:00:00.000', 'CLERK'),
    ('13000503', '000503', '2013-04-01 08:00:00.000', '2013-04-05 10:00:00.000', 4, 'CLERK', '19-000500503-3', '1',
     'E', '', 0, 0, '', '', '', '', 'CAYETANO', 'ROGELIO', 'PINEDA', '3 TAYUMAN ST.', 'TONDO', '1012',
     'METRO MANILA', '54', 'M', '', 'D', 'C', 0, 'ACUTE MYOCARDIAL INFARCTION', '2013-04-05 14:00:00.000', 'CLERK'),
    ('13000504', '000504', '2013-05-06 08:00:00.000', '2013-05-10 10:00:00.000', 4, 'CLERK', '19-000500504-4', '1',
     'E', '', 0, 0, '', '', '', '', 'DIMACULANGAN', 'PERLA', 'SORIANO', '77 ORORAMA ST.', 'STA. CRUZ', '1003',
     'METRO MANILA', '50', 'F', '', 'D', 'D', 0, 'SEPTIC SHOCK', '2013-05-10 14:00:00.000', 'CLERK'),
    ('13000505', '000505', '2013-06-03 08:00:00.000', '2013-06-07 10:00:00.000', 4, 'CLERK', '19-000500505-5', '1',
     'E', '', 0, 0, '', '', '', '', 'ESGUERRA', 'WILFREDO', 'CANLAS', '9 GEN. LUNA ST.', 'ERMITA', '1000',
     'METRO MANILA', '38', 'M', '', 'D', 'I', 0, 'PNEUMONIA, HIGH RISK', '2013-06-07 14:00:00.000', 'CLERK'),
    ('13000506', '000506', '2013-07-01 08:00:00.000', '2013-07-05 10:00:00.000', 4, 'CLERK', '19-000500506-6', '1',
     'E', '', 0, 0, '', '', '', '', 'FAJARDO', 'CONCEPCION', 'REYES', '21 DON QUIJOTE ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '45', 'F', '', 'D', 'O', 0, 'COMMUNITY-ACQUIRED PNEUMONIA', '2013-07-05 14:00:00.000', 'CLERK'),
    ('13000507', '000507', '2013-08-05 08:00:00.000', '2013-08-09 10:00:00.000', 4, 'CLERK', '19-000500507-7', '1',
     'E', '', 0, 0, '', '66984', '', '', 'GATCHALIAN', 'HERMINIO', 'DAVID', '5 MASANGKAY ST.', 'BINONDO', '1006',
     'METRO MANILA', '63', 'M', '', 'D', 'O', 0, 'SENILE CATARACT, RIGHT EYE', '2013-08-09 14:00:00.000', 'CLERK'),
    ('13000508', '000508', '2013-09-02 08:00:00.000', '2013-09-06 10:00:00.000', 4, 'CLERK', '19-000500508-8', '1',
     'E', '', 0, 0, '', '', '', '', 'HIZON', 'LOLITA', 'MANANSALA', '60 SIMOUN ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '40', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2013-09-06 14:00:00.000', 'CLERK'),
    ('13000509', '000509', '2013-10-07 08:00:00.000', '2013-10-11 10:00:00.000', 4, 'CLERK', '19-000500509-9', '1',
     'E', '', 0, 0, '', '44950', '', '', 'IBARRA', 'NESTOR', 'VALENZUELA', '18 P. PAREDES ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '28', 'M', '', 'D', 'O', 0, 'ACUTE APPENDICITIS', '2013-10-11 14:00:00.000', 'CLERK'),
    ('13000510', '000510', '2013-11-04 08:00:00.000', '2013-11-08 10:00:00.000', 4, 'CLERK', '19-000500510-0', '1',
     'E', '', 0, 0, '', '', '', '', 'JAVELLANA', 'ROSALINDA', 'TORRES', '30 JOSE ABAD SANTOS AVE.', 'TONDO', '1012',
     'METRO MANILA', '34', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2013-11-08 14:00:00.000', 'CLERK'),
    ('13000511', '000511', '2013-11-18 08:00:00.000', '2013-11-22 10:00:00.000', 4, 'SUPER', '19-000500511-1', '1',
     'E', '', 0, 0, '', '', '', '', 'LACSAMANA', 'BIENVENIDO', 'OCAMPO', '14 ASUNCION ST.', 'BINONDO', '1006',
     'METRO MANILA', '49', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2013-11-22 14:00:00.000', 'SUPER'),
    ('13000512', '000512', '2013-10-21 08:00:00.000', '2013-10-25 10:00:00.000', 4, 'CLERK', '19-000500512-2', '1',
     'E', '', 0, 0, '', '', '', '', 'QUISUMBING', 'TERESITA', 'QUIMPO', '52 NICANOR REYES ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '36', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2013-10-25 14:00:00.000', 'CLERK'),
    ('11000512', '000513', '2011-10-03 08:00:00.000', '2011-10-07 10:00:00.000', 4, 'CLERK', '19-000500513-3', '1',
     'E', '', 0, 0, '', '', '', '', 'NEPOMUCENO', 'ARTURO', 'LAUREL', '8 HERAN ST.', 'PACO', '1007',
     'METRO MANILA', '51', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2011-10-07 14:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('13000501', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('13000502', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('13000503', '1', '', '', '', '', 'ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED', 'I21.9'),
    ('13000504', '1', '', '', '', '', 'SEPSIS, UNSPECIFIED', 'A41.9'),
    ('13000505', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('13000506', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('13000507', '1', '66984', 'EXTRACAPSULAR CATARACT EXTRACTION WITH LENS IMPLANT, RIGHT EYE', '08/06/2013', 'R',
     'SENILE CATARACT, UNSPECIFIED', 'H25.9'),
    ('13000508', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('13000509', '1', '44950', 'APPENDECTOMY', '10/07/2013', 'N', 'ACUTE APPENDICITIS', 'K35.8'),
    ('13000510', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('13000511', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('13000512', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('11000512', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09');

-- The doctors. The surgeon of the appendectomy is paid by its 90 units at the PCF of 40 (3,600) and the
-- anesthesiologist 30% of that (1,080); the packages' doctors their package's PF.
INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('13000501', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 02/04/2013-02/08/2013', '2013-02-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000502', 'D001', 'P', 6000, 0, 6000, 'DAILY VISIT 03/04/2013-03/08/2013', '2013-03-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000503', 'D001', 'P', 8000, 0, 8000, 'DAILY VISIT 04/01/2013-04/05/2013', '2013-04-05 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000504', 'D001', 'P', 10000, 0, 10000, 'DAILY VISIT 05/06/2013-05/10/2013', '2013-05-10 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000505', 'D001', 'P', 6000, 2400, 3600, 'DAILY VISIT 06/03/2013-06/07/2013', '2013-06-07 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000506', 'D001', 'P', 4500, 4500, 0, 'DAILY VISIT 07/01/2013-07/05/2013', '2013-07-05 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000507', 'D003', 'S', 6000, 6000, 0, 'CATARACT EXTRACTION, RIGHT EYE', '2013-08-06 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('13000508', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 09/02/2013-09/06/2013', '2013-09-06 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000509', 'D003', 'S', 12000, 3600, 8400, 'APPENDECTOMY', '2013-10-07 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('13000509', 'D002', 'A', 5000, 1080, 3920, 'SPINAL ANESTHESIA', '2013-10-07 00:00:00.000', 'SANTOS, ANA L.',
     '234-567-890-000', '1100-0234567-8'),
    ('13000510', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 11/04/2013-11/08/2013', '2013-11-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000511', 'D001', 'P', 4000, 1600, 2400, 'DAILY VISIT 11/18/2013-11/22/2013', '2013-11-22 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('13000512', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 10/21/2013-10/25/2013', '2013-10-25 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('11000512', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 10/03/2011-10/07/2011', '2011-10-07 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7');

-- The saved computations. Under the 2013 ceilings of member type 1 for four days (room and board 800 a day
-- "O", 1,100 "I"; drugs 4,200 "O", 14,000 "I"; others 3,200 "O", 10,000 "I"; the O.R. of 81 to 200 units
-- 5,000) each share is the bill up to its ceiling. A package spreads its hospital part over the bill in
-- proportion: PNEUMONIA's 10,500 over 3,500 / 7,000 / 3,500 / 0, CATARACT's 10,000 over 4,000 / 6,000 /
-- 2,000 / 8,000. The credit memo moved HIZON's whole bill to the patient and holds the shares of "O".
-- The New rules' save writes no case-rate code: FirstICDRVS stays empty. The hospital claims them itself
-- (isPTB 'Y'), all but LACSAMANA's, which the patient files (Hosp Claim "No") with the bill still unpaid: a
-- save of it meets the unpaid-bill guard.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, isMaximize,
                         isCataract, PackageID, FirstICDRVS, OperationType, CaseType, RVS, RUV, ActualRoomBoard,
                         ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR,
                         LateSubmission) VALUES
    ('13000505', 'CLERK', '000505', 4400, 14000, 8000, 0, 'Y', 0, 0, '1', '', '', 'I', '', 0, 6000, 16000, 8000, 0,
     1, 1600, 2000, 0, 0, 0),
    ('13000506', 'CLERK', '000506', 2625, 5250, 2625, 0, 'Y', 0, 0, '505', '', '', 'O', '', 0, 3500, 7000, 3500, 0,
     1, 875, 1750, 875, 0, 0),
    ('13000507', 'CLERK', '000507', 2000, 3000, 1000, 4000, 'Y', 0, 1, '506', '', '1', 'O', '66984', 80, 4000, 6000,
     2000, 8000, 1, 2000, 3000, 1000, 4000, 0),
    ('13000508', 'CLERK', '000508', 0, 0, 0, 0, 'Y', 0, 0, '1', '', '', 'O', '', 0, 4000, 5000, 3000, 0, 1, 4000,
     5000, 3000, 0, 0),
    ('13000509', 'CLERK', '000509', 3200, 4200, 3000, 5000, 'Y', 0, 0, '1', '', '2', 'O', '44950', 90, 4000, 5000,
     3000, 6000, 1, 800, 800, 0, 1000, 0),
    ('13000511', 'SUPER', '000511', 3200, 4200, 3000, 0, 'N', 0, 0, '1', '', '', 'O', '', 0, 4000, 5000, 3000, 0, 1,
     800, 800, 0, 0, 0);

INSERT INTO tbMedCM (IDNum, RoomBoard, Drugs, Others, ORFee, CMNumber, UserID) VALUES
    ('13000508', 3200, 4200, 3000, 0, 'CM-2013-0508', 'CLERK');

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('13000505', 'CLERK', 'Computed', '2013-06-10 09:00:00.000'),
    ('13000506', 'CLERK', 'Computed', '2013-07-08 09:00:00.000'),
    ('13000507', 'CLERK', 'Computed', '2013-08-12 09:00:00.000'),
    ('13000508', 'CLERK', 'Computed', '2013-09-09 09:00:00.000'),
    ('13000509', 'CLERK', 'Computed', '2013-10-14 09:00:00.000'),
    ('13000511', 'SUPER', 'Computed', '2013-11-25 09:00:00.000');

-- Their charges as claimed: the whole bill by the hospital until computed, then split as computed.
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('13000501', 4000, 5000, 3000, 0, 0, 4000, 5000, 3000, 0, 0, 0, 0, 0, 0, 0),
    ('13000502', 6000, 16000, 8000, 0, 0, 6000, 16000, 8000, 0, 0, 0, 0, 0, 0, 0),
    ('13000503', 6000, 30000, 20000, 0, 0, 6000, 30000, 20000, 0, 0, 0, 0, 0, 0, 0),
    ('13000504', 6000, 45000, 30000, 0, 0, 6000, 45000, 30000, 0, 0, 0, 0, 0, 0, 0),
    ('13000505', 6000, 16000, 8000, 0, 0, 4400, 14000, 8000, 0, 0, 1600, 2000, 0, 0, 0),
    ('13000506', 3500, 7000, 3500, 0, 0, 2625, 5250, 2625, 0, 0, 875, 1750, 875, 0, 0),
    ('13000507', 4000, 6000, 2000, 8000, 0, 2000, 3000, 1000, 4000, 0, 2000, 3000, 1000, 4000, 0),
    ('13000508', 4000, 5000, 3000, 0, 0, 0, 0, 0, 0, 0, 4000, 5000, 3000, 0, 0),
    ('13000509', 4000, 5000, 3000, 6000, 0, 3200, 4200, 3000, 5000, 0, 800, 800, 0, 1000, 0),
    ('13000510', 4000, 5000, 3000, 0, 0, 4000, 5000, 3000, 0, 0, 0, 0, 0, 0, 0),
    ('13000511', 4000, 5000, 3000, 0, 0, 3200, 4200, 3000, 0, 0, 800, 800, 0, 0, 0),
    ('13000512', 4000, 5000, 3000, 0, 0, 4000, 5000, 3000, 0, 0, 0, 0, 0, 0, 0),
    ('11000512', 4000, 5000, 3000, 0, 0, 4000, 5000, 3000, 0, 0, 0, 0, 0, 0, 0);

-- CLERK's tagging of 13000512, not saved yet: room and board and laboratory in full, 25 of the 40 drug
-- units (4,000 of 5,000), the X-ray not compensable. Its "Actual": 4,000 / 4,000 / 2,000 / 0.
INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, isCompensable, QtyAllowed,
                                   AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position, ItemType,
                                   CaseType, MedType) VALUES
    ('13000512', 'CLERK', '212-B', 'RA', 'RA-1312', '10', 4000, 0, 4, 4000, 0, '2013-10-25 16:00:00.000', '212-B', 4,
     '1', '', 'O', '0'),
    ('13000512', 'CLERK', 'MED1312', 'PH', 'PH-1312', '20', 5000, 0, 8, 4000, 0, '2013-10-25 16:00:00.000',
     'MED1312', 10, '2', '', 'O', '0'),
    ('13000512', 'CLERK', 'LB001', 'LB', 'LB-1312', '30', 2000, 0, 4, 2000, 0, '2013-10-25 16:00:00.000',
     'COMPLETE BLOOD COUNT', 4, '3', '', 'O', '0'),
    ('13000512', 'CLERK', 'XR001', 'XR', 'XR-1312', '40', 1000, 1, 0, 0, 0, '2013-10-25 16:00:00.000',
     'CHEST X-RAY', 1, '3', '', 'O', '0');

-- The older-schedule computation's patients, admitted in 2008 and in the first days of April 2009 (before the
-- New rules of 5 April 2009): the window frmMedComputation. Four days each unless said; bills as room and
-- board / drugs / others (laboratory and X-ray) / O.R.; the claim's case letter on tbMedPatient.CaseType.
--   08000301 CASTILLO      "O" ordinary, SSS (type 1), not computed             2000/3000/2000/0
--   08000302 DELOS SANTOS  "I" intensive, SSS, not computed                     3000/9000/5000/0
--   08000303 ENRIQUEZ      "C" catastrophic, SSS, not computed; tonsillectomy   3000/18000/10000/7000
--                          42820 (45 units), surgeon D003 and anesthesiologist D002 beside D001
--   08000304 FLORES        "D" super catastrophic, SSS, not computed            3000/42000/30000/0
--   08000305 GUEVARRA      GSIS (type 2), saved under "I" by CLERK              3000/9000/5000/0
--   08000306 HERNANDEZ     SSS, saved under "O" by SUPER (another clerk)        2000/3000/2000/0
--   08000307 ILAGAN        SELF-EMPLOYED (type 7, no schedule of its own), "O"  2000/3000/2000/0
--   08000308 JIMENEZ       INDIGENT (type 4, no flat O.R. rates), "O", an O.R.  2000/3000/2000/4000
--                          bill and no RVS (the wound sutured by D003)
--   08000309 LUCERO        SSS, "O", not computed, tagged by CLERK: drugs cut   2000/3000/2000/0
--                          to 2,400; "Actual" 2000/2400/2000/0
--   08000310 MANALO        SSS, saved under "O" with Hosp Claim "N" and         2000/3000/2000/0
--                          Maximize; nothing paid on the bill (the unpaid-balance guard)
--   08000311 NAVARRO       SSS, "O", not computed, the account endorsed         2000/3000/2000/0
--                          (InvoiceNumber INV-080311, not adjusted)
--   08000312 OCAMPO        SSS, "C", 50 days (the days box shows 45), billing   25000/20000/8000/0
--                          closed 02/25/2008, before the discharge: a late submission
--   08000313 SALONGA       SSS, "I", 07/01/2008 to 07/21/2008 (20 days)         10000/12000/6000/0
--   08000314 SALONGA       SSS, "I", 08/30/2008 to 09/25/2008 (26 days), 40     13000/15000/7000/0
--                          days after 08000313's discharge: "within 90 days". 08000313 has no earlier
--                          discharge, so it has none although SALONGA has two admissions in 2008.
--   09000401 TOLENTINO     SSS, "O", 04/02/2009, not computed                   2000/3000/2000/0
--   09000402 CASTILLO      SSS, "O", 04/03/2009, saved with the breast biopsy   2000/3000/2000/5000
--                          19101 at 12.6 units (RUV 12.6 as stored), surgeon D003 504.00 (12.6 x PCF 40)
--                          and anesthesiologist D002 151.20 (30% of it)
-- The saved computations are stored as the older save writes them: the shares and bills, the case type,
-- RVS and RUV, Hosp Claim and Maximize; no package, operation type or case-rate column.
INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES
    ('19101', 'BIOPSY OF BREAST; OPEN, INCISIONAL', 12.6, NULL, '_13');

INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000900901-1', '1', 'CASTILLO', 'RENATO', 'AQUINO', '14 ILANG-ILANG ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1961-02-11 00:00:00.000', 'M', '000901', 'CLERK'),
    ('19-000900902-2', '1', 'DELOS SANTOS', 'MARICEL', 'RAMOS', '8 SAMPAGUITA ST.', 'TONDO', '1012', 'METRO MANILA',
     '', '1974-05-23 00:00:00.000', 'F', '000902', 'CLERK'),
    ('19-000900903-3', '1', 'ENRIQUEZ', 'LEONARDO', 'CRUZ', '22 KAMIAS ST.', 'STA. CRUZ', '1003', 'METRO MANILA',
     '', '1955-08-30 00:00:00.000', 'M', '000903', 'CLERK'),
    ('19-000900904-4', '1', 'FLORES', 'IMELDA', 'GARCIA', '3 DAMA DE NOCHE ST.', 'PACO', '1007', 'METRO MANILA',
     '', '1959-12-04 00:00:00.000', 'F', '000904', 'CLERK'),
    ('19-000900905-5', '2', 'GUEVARRA', 'ANTONIO', 'LOPEZ', '71 MABINI ST.', 'ERMITA', '1000', 'METRO MANILA',
     '', '1968-03-17 00:00:00.000', 'M', '000905', 'CLERK'),
    ('19-000900906-6', '1', 'HERNANDEZ', 'CORAZON', 'VILLA', '19 LEGARDA ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1971-09-09 00:00:00.000', 'F', '000906', 'CLERK'),
    ('19-000900907-7', '7', 'ILAGAN', 'DOMINGO', 'REYES', '40 TAYUMAN ST.', 'TONDO', '1012', 'METRO MANILA',
     '', '1966-06-01 00:00:00.000', 'M', '000907', 'CLERK'),
    ('19-000900908-8', '4', 'JIMENEZ', 'ROSARIO', 'TAN', '6 ONGPIN ST.', 'BINONDO', '1006', 'METRO MANILA',
     '', '1980-11-15 00:00:00.000', 'F', '000908', 'CLERK'),
    ('19-000900909-9', '1', 'LUCERO', 'FERNANDO', 'BAUTISTA', '27 PEDRO GIL ST.', 'PACO', '1007', 'METRO MANILA',
     '', '1957-04-27 00:00:00.000', 'M', '000909', 'CLERK'),
    ('19-000900910-0', '1', 'MANALO', 'EVANGELINE', 'SANTOS', '55 ESPANA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA',
     '', '1969-01-19 00:00:00.000', 'F', '000910', 'CLERK'),
    ('19-000900911-1', '1', 'NAVARRO', 'ERNESTO', 'DIAZ', '11 JUAN LUNA ST.', 'TONDO', '1012', 'METRO MANILA',
     '', '1963-07-07 00:00:00.000', 'M', '000911', 'CLERK'),
    ('19-000900912-2', '1', 'OCAMPO', 'LUZVIMINDA', 'PEREZ', '90 ROXAS BLVD.', 'ERMITA', '1000', 'METRO MANILA',
     '', '1952-10-12 00:00:00.000', 'F', '000912', 'CLERK'),
    ('19-000900913-3', '1', 'SALONGA', 'BENJAMIN', 'AGUILAR', '33 REMEDIOS ST.', 'MALATE', '1004', 'METRO MANILA',
     '', '1958-05-05 00:00:00.000', 'M', '000913', 'CLERK'),
    ('19-000900914-4', '1', 'TOLENTINO', 'MILAGROS', 'ROXAS', '2 VITO CRUZ ST.', 'MALATE', '1004', 'METRO MANILA',
     '', '1976-08-21 00:00:00.000', 'F', '000914', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('08000301', '19-000900901-1', ''),
    ('08000302', '19-000900902-2', ''),
    ('08000303', '19-000900903-3', ''),
    ('08000304', '19-000900904-4', ''),
    ('08000305', '19-000900905-5', ''),
    ('08000306', '19-000900906-6', ''),
    ('08000307', '19-000900907-7', ''),
    ('08000308', '19-000900908-8', ''),
    ('08000309', '19-000900909-9', ''),
    ('08000310', '19-000900910-0', ''),
    ('08000311', '19-000900911-1', ''),
    ('08000312', '19-000900912-2', ''),
    ('08000313', '19-000900913-3', ''),
    ('08000314', '19-000900913-3', ''),
    ('09000401', '19-000900914-4', ''),
    ('09000402', '19-000900901-1', '');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('08000301', 'SSS'),
    ('08000302', 'SSS'),
    ('08000303', 'SSS'),
    ('08000304', 'SSS'),
    ('08000305', 'GSIS'),
    ('08000306', 'SSS'),
    ('08000307', 'SELF-EMPLOYED'),
    ('08000308', 'INDIGENT'),
    ('08000309', 'SSS'),
    ('08000310', 'SSS'),
    ('08000311', 'SSS'),
    ('08000312', 'SSS'),
    ('08000313', 'SSS'),
    ('08000314', 'SSS'),
    ('09000401', 'SSS'),
    ('09000402', 'SSS');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('08000301', '000901', '2008-02-04 08:00:00.000', '2008-02-08 10:00:00.000', 4, 'CLERK', '19-000900901-1', '1',
     'E', '', 0, 0, '', '', '', '', 'CASTILLO', 'RENATO', 'AQUINO', '14 ILANG-ILANG ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '46', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2008-02-08 14:00:00.000', 'CLERK'),
    ('08000302', '000902', '2008-03-03 08:00:00.000', '2008-03-07 10:00:00.000', 4, 'CLERK', '19-000900902-2', '1',
     'E', '', 0, 0, '', '', '', '', 'DELOS SANTOS', 'MARICEL', 'RAMOS', '8 SAMPAGUITA ST.', 'TONDO', '1012',
     'METRO MANILA', '33', 'F', '', 'D', 'I', 0, 'PNEUMONIA, MODERATE RISK', '2008-03-07 14:00:00.000', 'CLERK'),
    ('08000303', '000903', '2008-04-07 08:00:00.000', '2008-04-11 10:00:00.000', 4, 'CLERK', '19-000900903-3', '1',
     'E', '', 0, 0, '', '42820', '', '', 'ENRIQUEZ', 'LEONARDO', 'CRUZ', '22 KAMIAS ST.', 'STA. CRUZ', '1003',
     'METRO MANILA', '52', 'M', '', 'D', 'C', 0, 'CHRONIC TONSILLITIS', '2008-04-11 14:00:00.000', 'CLERK'),
    ('08000304', '000904', '2008-05-05 08:00:00.000', '2008-05-09 10:00:00.000', 4, 'CLERK', '19-000900904-4', '1',
     'E', '', 0, 0, '', '', '', '', 'FLORES', 'IMELDA', 'GARCIA', '3 DAMA DE NOCHE ST.', 'PACO', '1007',
     'METRO MANILA', '48', 'F', '', 'D', 'D', 0, 'SEPTIC SHOCK', '2008-05-09 14:00:00.000', 'CLERK'),
    ('08000305', '000905', '2008-06-02 08:00:00.000', '2008-06-06 10:00:00.000', 4, 'CLERK', '19-000900905-5', '2',
     'E', '', 0, 0, '', '', '', '', 'GUEVARRA', 'ANTONIO', 'LOPEZ', '71 MABINI ST.', 'ERMITA', '1000',
     'METRO MANILA', '40', 'M', '', 'D', 'I', 0, 'PNEUMONIA, MODERATE RISK', '2008-06-06 14:00:00.000', 'CLERK'),
    ('08000306', '000906', '2008-07-07 08:00:00.000', '2008-07-11 10:00:00.000', 4, 'SUPER', '19-000900906-6', '1',
     'E', '', 0, 0, '', '', '', '', 'HERNANDEZ', 'CORAZON', 'VILLA', '19 LEGARDA ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '36', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2008-07-11 14:00:00.000', 'SUPER'),
    ('08000307', '000907', '2008-08-04 08:00:00.000', '2008-08-08 10:00:00.000', 4, 'CLERK', '19-000900907-7', '7',
     'E', '', 0, 0, '', '', '', '', 'ILAGAN', 'DOMINGO', 'REYES', '40 TAYUMAN ST.', 'TONDO', '1012',
     'METRO MANILA', '42', 'M', '', 'D', 'O', 0, 'URINARY TRACT INFECTION', '2008-08-08 14:00:00.000', 'CLERK'),
    ('08000308', '000908', '2008-09-01 08:00:00.000', '2008-09-05 10:00:00.000', 4, 'CLERK', '19-000900908-8', '4',
     'E', '', 0, 0, '', '', '', '', 'JIMENEZ', 'ROSARIO', 'TAN', '6 ONGPIN ST.', 'BINONDO', '1006',
     'METRO MANILA', '27', 'F', '', 'D', 'O', 0, 'LACERATED WOUND, FOREARM', '2008-09-05 14:00:00.000', 'CLERK'),
    ('08000309', '000909', '2008-10-06 08:00:00.000', '2008-10-10 10:00:00.000', 4, 'CLERK', '19-000900909-9', '1',
     'E', '', 0, 0, '', '', '', '', 'LUCERO', 'FERNANDO', 'BAUTISTA', '27 PEDRO GIL ST.', 'PACO', '1007',
     'METRO MANILA', '51', 'M', '', 'D', 'O', 0, 'DENGUE FEVER', '2008-10-10 14:00:00.000', 'CLERK'),
    ('08000310', '000910', '2008-11-03 08:00:00.000', '2008-11-07 10:00:00.000', 4, 'CLERK', '19-000900910-0', '1',
     'E', '', 0, 0, '', '', '', '', 'MANALO', 'EVANGELINE', 'SANTOS', '55 ESPANA BLVD.', 'SAMPALOC', '1008',
     'METRO MANILA', '39', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2008-11-07 14:00:00.000', 'CLERK'),
    ('08000311', '000911', '2008-11-17 08:00:00.000', '2008-11-21 10:00:00.000', 4, 'CLERK', '19-000900911-1', '1',
     'E', '', 0, 0, '', '', '', '', 'NAVARRO', 'ERNESTO', 'DIAZ', '11 JUAN LUNA ST.', 'TONDO', '1012',
     'METRO MANILA', '45', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2008-11-21 14:00:00.000', 'CLERK'),
    ('08000312', '000912', '2008-01-07 08:00:00.000', '2008-02-26 10:00:00.000', 50, 'CLERK', '19-000900912-2', '1',
     'E', '', 0, 0, '', '', '', '', 'OCAMPO', 'LUZVIMINDA', 'PEREZ', '90 ROXAS BLVD.', 'ERMITA', '1000',
     'METRO MANILA', '55', 'F', '', 'D', 'C', 0, 'PULMONARY TUBERCULOSIS', '2008-02-26 14:00:00.000', 'CLERK'),
    ('08000313', '000913', '2008-07-01 08:00:00.000', '2008-07-21 10:00:00.000', 20, 'CLERK', '19-000900913-3', '1',
     'E', '', 0, 0, '', '', '', '', 'SALONGA', 'BENJAMIN', 'AGUILAR', '33 REMEDIOS ST.', 'MALATE', '1004',
     'METRO MANILA', '50', 'M', '', 'D', 'I', 0, 'CONGESTIVE HEART FAILURE', '2008-07-21 14:00:00.000', 'CLERK'),
    ('08000314', '000913', '2008-08-30 08:00:00.000', '2008-09-25 10:00:00.000', 26, 'CLERK', '19-000900913-3', '1',
     'E', '', 0, 0, '', '', '', '', 'SALONGA', 'BENJAMIN', 'AGUILAR', '33 REMEDIOS ST.', 'MALATE', '1004',
     'METRO MANILA', '50', 'M', '', 'D', 'I', 0, 'CONGESTIVE HEART FAILURE', '2008-09-25 14:00:00.000', 'CLERK'),
    ('09000401', '000914', '2009-04-02 08:00:00.000', '2009-04-06 10:00:00.000', 4, 'CLERK', '19-000900914-4', '1',
     'E', '', 0, 0, '', '', '', '', 'TOLENTINO', 'MILAGROS', 'ROXAS', '2 VITO CRUZ ST.', 'MALATE', '1004',
     'METRO MANILA', '32', 'F', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2009-04-06 14:00:00.000', 'CLERK'),
    ('09000402', '000901', '2009-04-03 08:00:00.000', '2009-04-07 10:00:00.000', 4, 'CLERK', '19-000900901-1', '1',
     'E', '', 0, 0, '', '19101', '', '', 'CASTILLO', 'RENATO', 'AQUINO', '14 ILANG-ILANG ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '48', 'M', '', 'D', 'O', 0, 'BREAST MASS, LEFT', '2009-04-07 14:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('08000301', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('08000302', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('08000303', '1', '42820', 'TONSILLECTOMY AND ADENOIDECTOMY', '04/08/2008', 'N', 'CHRONIC TONSILLITIS AND ADENOIDITIS', 'J35.3'),
    ('08000304', '1', '', '', '', '', 'SEPSIS, UNSPECIFIED', 'A41.9'),
    ('08000305', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('08000306', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('08000307', '1', '', '', '', '', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED', 'N39.0'),
    ('08000308', '1', '', '', '', '', 'OPEN WOUND OF FOREARM', 'S51.9'),
    ('08000309', '1', '', '', '', '', 'DENGUE FEVER', 'A90'),
    ('08000310', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('08000311', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('08000312', '1', '', '', '', '', 'TUBERCULOSIS OF LUNG', 'A15.0'),
    ('08000313', '1', '', '', '', '', 'CONGESTIVE HEART FAILURE', 'I50.0'),
    ('08000314', '1', '', '', '', '', 'CONGESTIVE HEART FAILURE', 'I50.0'),
    ('09000401', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('09000402', '1', '19101', 'OPEN INCISIONAL BIOPSY, LEFT BREAST', '04/03/2009', 'L', 'FIBROCYSTIC DISEASE OF BREAST', 'N60.1');

-- The doctors as the claim entry recorded them; a saved computation's shares beside their fees.
INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('08000301', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 02/04/2008-02/08/2008', '2008-02-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000302', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 03/03/2008-03/07/2008', '2008-03-07 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000303', 'D003', 'S', 8000, 0, 8000, 'TONSILLECTOMY AND ADENOIDECTOMY', '2008-04-07 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('08000303', 'D002', 'A', 3000, 0, 3000, 'GENERAL ANESTHESIA', '2008-04-07 00:00:00.000',
     'SANTOS, ANA L.', '234-567-890-000', '1100-0234567-8'),
    ('08000303', 'D001', 'P', 3000, 0, 3000, 'DAILY VISIT 04/07/2008-04/11/2008', '2008-04-11 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000304', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 05/05/2008-05/09/2008', '2008-05-09 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000305', 'D001', 'P', 4000, 1200, 2800, 'DAILY VISIT 06/02/2008-06/06/2008', '2008-06-06 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000306', 'D001', 'P', 3000, 900, 2100, 'DAILY VISIT 07/07/2008-07/11/2008', '2008-07-11 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000307', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 08/04/2008-08/08/2008', '2008-08-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000308', 'D003', 'S', 3000, 0, 3000, 'SUTURING OF WOUND, FOREARM', '2008-09-01 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('08000309', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 10/06/2008-10/10/2008', '2008-10-10 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000310', 'D001', 'P', 3000, 900, 2100, 'DAILY VISIT 11/03/2008-11/07/2008', '2008-11-07 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000311', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 11/17/2008-11/21/2008', '2008-11-21 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000312', 'D001', 'P', 15000, 0, 15000, 'DAILY VISIT 01/07/2008-02/26/2008', '2008-02-26 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000313', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 07/01/2008-07/21/2008', '2008-07-21 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000314', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 08/30/2008-09/25/2008', '2008-09-25 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('09000401', 'D001', 'P', 4000, 0, 4000, 'DAILY VISIT 04/02/2009-04/06/2009', '2009-04-06 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('09000402', 'D003', 'S', 6000, 504, 5496, 'OPEN INCISIONAL BIOPSY, LEFT BREAST', '2009-04-03 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('09000402', 'D002', 'A', 2000, 151.2, 1848.8, 'LOCAL ANESTHESIA WITH SEDATION', '2009-04-03 00:00:00.000',
     'SANTOS, ANA L.', '234-567-890-000', '1100-0234567-8'),
    ('09000402', 'D001', 'P', 2000, 0, 2000, 'DAILY VISIT 04/03/2009-04/07/2009', '2009-04-07 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7');

INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES
    ('08000305', 'D001', 4000, 'CLERK', 'P'),
    ('08000306', 'D001', 3000, 'SUPER', 'P'),
    ('08000310', 'D001', 3000, 'CLERK', 'P'),
    ('09000402', 'D003', 6000, 'CLERK', 'S'),
    ('09000402', 'D002', 2000, 'CLERK', 'A'),
    ('09000402', 'D001', 2000, 'CLERK', 'P');

-- The saved computations: the insurer's and the patient's shares of each category as saved (insurer +
-- patient = bill), with the case type, the RVS and its units as stored.
--   08000305  "I"  2200/7000/3600/0      800/2000/1400/0
--   08000306  "O"  1200/2100/1100/0      800/900/900/0      by SUPER
--   08000310  "O"  1200/2100/1100/0      800/900/900/0      Hosp Claim "N", Maximize
--   09000402  "O"  1200/2100/1100/1200   800/900/900/3800   RVS 19101, RUV 12.6 (the O.R. of 0 to 30 units)
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, isMaximize, CaseType, RVS,
                         RUV, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug,
                         PatOthers, PatOR, LateSubmission) VALUES
    ('08000305', 'CLERK', '000905', 2200, 7000, 3600, 0, 'Y', 0, 'I', '', 0, 3000, 9000, 5000, 0, 1, 800, 2000, 1400,
     0, 0),
    ('08000306', 'SUPER', '000906', 1200, 2100, 1100, 0, 'Y', 0, 'O', '', 0, 2000, 3000, 2000, 0, 1, 800, 900, 900, 0,
     0),
    ('08000310', 'CLERK', '000910', 1200, 2100, 1100, 0, 'N', 1, 'O', '', 0, 2000, 3000, 2000, 0, 1, 800, 900, 900, 0,
     0),
    ('09000402', 'CLERK', '000901', 1200, 2100, 1100, 1200, 'Y', 0, 'O', '19101', 12.6, 2000, 3000, 2000, 5000, 1, 800,
     900, 900, 3800, 0);

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('08000305', 'CLERK', 'Computed!', '2008-06-10 09:00:00.000'),
    ('08000306', 'SUPER', 'Computed!', '2008-07-14 09:00:00.000'),
    ('08000310', 'CLERK', 'Computed!', '2008-11-10 09:00:00.000'),
    ('09000402', 'CLERK', 'Computed!', '2009-04-13 09:00:00.000');

-- Their charges as claimed: the whole bill by the hospital until computed, then split as computed.
INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('08000301', 2000, 3000, 2000, 0, 0, 2000, 3000, 2000, 0, 0, 0, 0, 0, 0, 0),
    ('08000302', 3000, 9000, 5000, 0, 0, 3000, 9000, 5000, 0, 0, 0, 0, 0, 0, 0),
    ('08000303', 3000, 18000, 10000, 7000, 0, 3000, 18000, 10000, 7000, 0, 0, 0, 0, 0, 0),
    ('08000304', 3000, 42000, 30000, 0, 0, 3000, 42000, 30000, 0, 0, 0, 0, 0, 0, 0),
    ('08000305', 3000, 9000, 5000, 0, 0, 2200, 7000, 3600, 0, 0, 800, 2000, 1400, 0, 0),
    ('08000306', 2000, 3000, 2000, 0, 0, 1200, 2100, 1100, 0, 0, 800, 900, 900, 0, 0),
    ('08000307', 2000, 3000, 2000, 0, 0, 2000, 3000, 2000, 0, 0, 0, 0, 0, 0, 0),
    ('08000308', 2000, 3000, 2000, 4000, 0, 2000, 3000, 2000, 4000, 0, 0, 0, 0, 0, 0),
    ('08000309', 2000, 3000, 2000, 0, 0, 2000, 3000, 2000, 0, 0, 0, 0, 0, 0, 0),
    ('08000310', 2000, 3000, 2000, 0, 0, 1200, 2100, 1100, 0, 0, 800, 900, 900, 0, 0),
    ('08000311', 2000, 3000, 2000, 0, 0, 2000, 3000, 2000, 0, 0, 0, 0, 0, 0, 0),
    ('08000312', 25000, 20000, 8000, 0, 0, 25000, 20000, 8000, 0, 0, 0, 0, 0, 0, 0),
    ('08000313', 10000, 12000, 6000, 0, 0, 10000, 12000, 6000, 0, 0, 0, 0, 0, 0, 0),
    ('08000314', 13000, 15000, 7000, 0, 0, 13000, 15000, 7000, 0, 0, 0, 0, 0, 0, 0),
    ('09000401', 2000, 3000, 2000, 0, 0, 2000, 3000, 2000, 0, 0, 0, 0, 0, 0, 0),
    ('09000402', 2000, 3000, 2000, 5000, 0, 1200, 2100, 1100, 1200, 0, 800, 900, 900, 3800, 0);

-- CLERK's tagging of 08000309, not saved yet: room and board, laboratory and X-ray in full, 8 of the 10 drug
-- units (2,400 of 3,000). Its "Actual": 2,000 / 2,400 / 2,000 / 0.
INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, isCompensable, QtyAllowed,
                                   AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position, ItemType,
                                   CaseType, MedType) VALUES
    ('08000309', 'CLERK', '209-A', 'RA', 'RA-000309', '10', 2000, 0, 4, 2000, 0, '2008-10-10 16:00:00.000', '209-A', 4,
     '1', '', 'O', '0'),
    ('08000309', 'CLERK', 'MED309', 'PH', 'PH-000309', '20', 3000, 0, 8, 2400, 0, '2008-10-10 16:00:00.000', 'MED309',
     10, '2', '', 'O', '0'),
    ('08000309', 'CLERK', 'LB001', 'LB', 'LB-000309', '30', 1500, 0, 4, 1500, 0, '2008-10-10 16:00:00.000',
     'COMPLETE BLOOD COUNT', 4, '3', '', 'O', '0'),
    ('08000309', 'CLERK', 'XR001', 'XR', 'XR-000309', '40', 500, 0, 1, 500, 0, '2008-10-10 16:00:00.000',
     'CHEST X-RAY', 1, '3', '', 'O', '0');

-- The older-schedule out-patients (frmMedComputationOP), registered before 5 April 2009; bills as drugs /
-- others (laboratory and X-ray) / O.R. in Billing..tbBillOPDailyOut; the claim entry's case letter "O"
-- ("I" for BAUTISTA) on tbMedPatient, the computation's case type only where one was saved
-- (tbMedActual.CaseType, which the window reads):
--   08000351B AQUINO     SSS (type 1), not computed; excision of a lipoma, surgeon D003  1500/1200/3000
--   08000352B BAUTISTA   GSIS (type 2), saved under "I" by CLERK with the breast biopsy  5000/3000/4000
--                        19101 at 12.6 units: 4500/3000/1200, the patient 500/0/2800; surgeon D003
--                        504.00 of 6,000 (12.6 x PCF 40), anesthesiologist D002 151.20 of 2,000
--   08000353B CRUZ       SSS, saved under "O" by SUPER (another clerk's): 2700/1800/0,   3000/2500/0
--                        the patient 300/700/0; D001 300 of 1,000
--   08000354B DIZON      SSS, saved under "O" by CLERK: 1200/900/0 (below the ceilings)  1200/900/0
--   08000355B DIZON      SSS, not computed, her second visit of 2008; DIZON's membership 1600/1100/0
--                        has a confinement in another hospital (both visits show the notice)
--   08000356B ESGUERRA   SSS, not computed, no bill lines: the bill is not found          none
--   08000357B FERRER     SSS, not computed, billing closed 09/15/2008: a late submission  2000/1500/0
--   08000358B GALANG     SSS, not computed, tagged by CLERK (not saved): drugs cut to     2500/1200/1500
--                        2,000; "Actual" 2000/1200/1500
--   09000451B HIDALGO    SSS, 04/01/2009 (the RVS window's day), not computed; excision  1800/700/2500
--                        of a cyst, surgeon D003
--   09000452B AQUINO     SSS, 04/03/2009, not computed                                   1000/600/0
INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000900921-1', '1', 'AQUINO', 'ROMEO', 'SISON', '5 KALAW ST.', 'ERMITA', '1000', 'METRO MANILA', '',
     '1964-03-14 00:00:00.000', 'M', '000921', 'CLERK'),
    ('19-000900922-2', '2', 'BAUTISTA', 'CELIA', 'MORALES', '18 P. GOMEZ ST.', 'QUIAPO', '1001', 'METRO MANILA', '',
     '1970-10-02 00:00:00.000', 'F', '000922', 'CLERK'),
    ('19-000900923-3', '1', 'CRUZ', 'NESTOR', 'VILLAREAL', '61 SIMOUN ST.', 'STA. MESA', '1016', 'METRO MANILA', '',
     '1958-01-29 00:00:00.000', 'M', '000923', 'CLERK'),
    ('19-000900924-4', '1', 'DIZON', 'AURORA', 'PASCUAL', '9 ARLEGUI ST.', 'QUIAPO', '1001', 'METRO MANILA', '',
     '1981-06-08 00:00:00.000', 'F', '000924', 'CLERK'),
    ('19-000900925-5', '1', 'ESGUERRA', 'TEODORO', 'LIM', '44 DAPITAN ST.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1973-12-19 00:00:00.000', 'M', '000925', 'CLERK'),
    ('19-000900926-6', '1', 'FERRER', 'JOSEFINA', 'AGUSTIN', '7 MAYON ST.', 'STA. MESA', '1016', 'METRO MANILA', '',
     '1949-07-30 00:00:00.000', 'F', '000926', 'CLERK'),
    ('19-000900927-7', '1', 'GALANG', 'WILFREDO', 'CHUA', '30 BLUMENTRITT ST.', 'STA. CRUZ', '1003', 'METRO MANILA', '',
     '1967-04-11 00:00:00.000', 'M', '000927', 'CLERK'),
    ('19-000900928-8', '1', 'HIDALGO', 'REMEDIOS', 'ABAD', '2 TAFT AVE.', 'MALATE', '1004', 'METRO MANILA', '',
     '1985-09-25 00:00:00.000', 'F', '000928', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('08000351B', '19-000900921-1', ''), ('08000352B', '19-000900922-2', ''), ('08000353B', '19-000900923-3', ''),
    ('08000354B', '19-000900924-4', ''), ('08000355B', '19-000900924-4', ''), ('08000356B', '19-000900925-5', ''),
    ('08000357B', '19-000900926-6', ''), ('08000358B', '19-000900927-7', ''), ('09000451B', '19-000900928-8', ''),
    ('09000452B', '19-000900921-1', '');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('08000351B', 'SSS'), ('08000352B', 'GSIS'), ('08000353B', 'SSS'), ('08000354B', 'SSS'), ('08000355B', 'SSS'),
    ('08000356B', 'SSS'), ('08000357B', 'SSS'), ('08000358B', 'SSS'), ('09000451B', 'SSS'), ('09000452B', 'SSS');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('08000351B', '000921', '2008-03-10 09:00:00.000', '2008-03-10 15:00:00.000', 0, 'CLERK', '19-000900921-1', '1',
     'E', '', 0, 0, '', '', '', '', 'AQUINO', 'ROMEO', 'SISON', '5 KALAW ST.', 'ERMITA', '1000', 'METRO MANILA', '43',
     'M', '', 'D', 'O', 0, 'LIPOMA, BACK', '2008-03-10 16:00:00.000', 'CLERK'),
    ('08000352B', '000922', '2008-04-14 09:00:00.000', '2008-04-14 14:00:00.000', 0, 'CLERK', '19-000900922-2', '2',
     'E', '', 0, 0, '', '19101', '', '', 'BAUTISTA', 'CELIA', 'MORALES', '18 P. GOMEZ ST.', 'QUIAPO', '1001',
     'METRO MANILA', '37', 'F', '', 'D', 'I', 0, 'BREAST MASS, LEFT', '2008-04-14 15:00:00.000', 'CLERK'),
    ('08000353B', '000923', '2008-05-19 10:00:00.000', '2008-05-19 12:00:00.000', 0, 'SUPER', '19-000900923-3', '1',
     'E', '', 0, 0, '', '', '', '', 'CRUZ', 'NESTOR', 'VILLAREAL', '61 SIMOUN ST.', 'STA. MESA', '1016',
     'METRO MANILA', '50', 'M', '', 'D', 'O', 0, 'ACUTE BRONCHITIS', '2008-05-19 13:00:00.000', 'SUPER'),
    ('08000354B', '000924', '2008-06-09 08:30:00.000', '2008-06-09 11:00:00.000', 0, 'CLERK', '19-000900924-4', '1',
     'E', '', 0, 0, '', '', '', '', 'DIZON', 'AURORA', 'PASCUAL', '9 ARLEGUI ST.', 'QUIAPO', '1001', 'METRO MANILA',
     '27', 'F', '', 'D', 'O', 0, 'URINARY TRACT INFECTION', '2008-06-09 12:00:00.000', 'CLERK'),
    ('08000355B', '000924', '2008-07-21 08:30:00.000', '2008-07-21 11:30:00.000', 0, 'CLERK', '19-000900924-4', '1',
     'E', '', 0, 0, '', '', '', '', 'DIZON', 'AURORA', 'PASCUAL', '9 ARLEGUI ST.', 'QUIAPO', '1001', 'METRO MANILA',
     '27', 'F', '', 'D', 'O', 0, 'URINARY TRACT INFECTION, RECURRENT', '2008-07-21 12:00:00.000', 'CLERK'),
    ('08000356B', '000925', '2008-08-18 13:00:00.000', '2008-08-18 15:00:00.000', 0, 'CLERK', '19-000900925-5', '1',
     'E', '', 0, 0, '', '', '', '', 'ESGUERRA', 'TEODORO', 'LIM', '44 DAPITAN ST.', 'SAMPALOC', '1008',
     'METRO MANILA', '34', 'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2008-08-18 16:00:00.000', 'CLERK'),
    ('08000357B', '000926', '2008-09-15 09:00:00.000', '2008-09-15 13:00:00.000', 0, 'CLERK', '19-000900926-6', '1',
     'E', '', 0, 0, '', '', '', '', 'FERRER', 'JOSEFINA', 'AGUSTIN', '7 MAYON ST.', 'STA. MESA', '1016',
     'METRO MANILA', '59', 'F', '', 'D', 'O', 0, 'ESSENTIAL HYPERTENSION', '2008-09-15 14:00:00.000', 'CLERK'),
    ('08000358B', '000927', '2008-10-20 09:00:00.000', '2008-10-20 12:00:00.000', 0, 'CLERK', '19-000900927-7', '1',
     'E', '', 0, 0, '', '', '', '', 'GALANG', 'WILFREDO', 'CHUA', '30 BLUMENTRITT ST.', 'STA. CRUZ', '1003',
     'METRO MANILA', '41', 'M', '', 'D', 'O', 0, 'DENGUE FEVER', '2008-10-20 13:00:00.000', 'CLERK'),
    ('09000451B', '000928', '2009-04-01 09:00:00.000', '2009-04-01 14:00:00.000', 0, 'CLERK', '19-000900928-8', '1',
     'E', '', 0, 0, '', '', '', '', 'HIDALGO', 'REMEDIOS', 'ABAD', '2 TAFT AVE.', 'MALATE', '1004', 'METRO MANILA',
     '23', 'F', '', 'D', 'O', 0, 'SEBACEOUS CYST, NAPE', '2009-04-01 15:00:00.000', 'CLERK'),
    ('09000452B', '000921', '2009-04-03 09:00:00.000', '2009-04-03 13:00:00.000', 0, 'CLERK', '19-000900921-1', '1',
     'E', '', 0, 0, '', '', '', '', 'AQUINO', 'ROMEO', 'SISON', '5 KALAW ST.', 'ERMITA', '1000', 'METRO MANILA', '45',
     'M', '', 'D', 'O', 0, 'LIPOMA, ARM', '2009-04-03 14:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('08000351B', '1', '', 'EXCISION OF LIPOMA, BACK', '03/10/2008', 'N', 'BENIGN LIPOMATOUS NEOPLASM OF TRUNK', 'D17.1'),
    ('08000352B', '1', '19101', 'OPEN INCISIONAL BIOPSY, LEFT BREAST', '04/14/2008', 'L', 'LUMP IN BREAST', 'N63'),
    ('08000353B', '1', '', '', '', '', 'ACUTE BRONCHITIS, UNSPECIFIED', 'J20.9'),
    ('08000354B', '1', '', '', '', '', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED', 'N39.0'),
    ('08000355B', '1', '', '', '', '', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED', 'N39.0'),
    ('08000356B', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('08000357B', '1', '', '', '', '', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10'),
    ('08000358B', '1', '', '', '', '', 'DENGUE FEVER', 'A90'),
    ('09000451B', '1', '', 'EXCISION OF SEBACEOUS CYST, NAPE', '04/01/2009', 'N', 'TRICHODERMAL CYST', 'L72.1'),
    ('09000452B', '1', '', '', '', '', 'BENIGN LIPOMATOUS NEOPLASM OF ARM', 'D17.2');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('08000351B', 'D003', 'S', 2500, 0, 2500, 'EXCISION OF LIPOMA, BACK', '2008-03-10 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('08000352B', 'D003', 'S', 6000, 504, 5496, 'OPEN INCISIONAL BIOPSY, LEFT BREAST', '2008-04-14 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('08000352B', 'D002', 'A', 2000, 151.2, 1848.8, 'LOCAL ANESTHESIA WITH SEDATION', '2008-04-14 00:00:00.000',
     'SANTOS, ANA L.', '234-567-890-000', '1100-0234567-8'),
    ('08000353B', 'D001', 'P', 1000, 300, 700, 'CONSULTATION', '2008-05-19 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000354B', 'D001', 'P', 800, 0, 800, 'CONSULTATION', '2008-06-09 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000355B', 'D001', 'P', 800, 0, 800, 'CONSULTATION', '2008-07-21 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000357B', 'D001', 'P', 800, 0, 800, 'CONSULTATION', '2008-09-15 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('08000358B', 'D001', 'P', 1200, 0, 1200, 'CONSULTATION', '2008-10-20 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('09000451B', 'D003', 'S', 3000, 0, 3000, 'EXCISION OF SEBACEOUS CYST, NAPE', '2009-04-01 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9');

INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES
    ('08000352B', 'D003', 6000, 'CLERK', 'S'),
    ('08000352B', 'D002', 2000, 'CLERK', 'A'),
    ('08000353B', 'D001', 1000, 'SUPER', 'P'),
    ('08000354B', 'D001', 800, 'CLERK', 'P');

-- The saved out-patient computations (patient kind 2, no room and board), as the older save writes them.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, isMaximize, CaseType, RVS,
                         RUV, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatientKind, PatRoomBoard, PatDrug,
                         PatOthers, PatOR, LateSubmission) VALUES
    ('08000352B', 'CLERK', '000922', 0, 4500, 3000, 1200, 'Y', 0, 'I', '19101', 12.6, 0, 5000, 3000, 4000, 2, 0, 500, 0,
     2800, 0),
    ('08000353B', 'SUPER', '000923', 0, 2700, 1800, 0, 'Y', 0, 'O', '', 0, 0, 3000, 2500, 0, 2, 0, 300, 700, 0, 0),
    ('08000354B', 'CLERK', '000924', 0, 1200, 900, 0, 'Y', 0, 'O', '', 0, 0, 1200, 900, 0, 2, 0, 0, 0, 0, 0);

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('08000352B', 'CLERK', 'Computed!', '2008-04-16 09:00:00.000'),
    ('08000353B', 'SUPER', 'Computed!', '2008-05-21 09:00:00.000'),
    ('08000354B', 'CLERK', 'Computed!', '2008-06-11 09:00:00.000');

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('08000351B', 0, 1500, 1200, 3000, 0, 0, 1500, 1200, 3000, 0, 0, 0, 0, 0, 0),
    ('08000352B', 0, 5000, 3000, 4000, 0, 0, 4500, 3000, 1200, 0, 0, 500, 0, 2800, 0),
    ('08000353B', 0, 3000, 2500, 0, 0, 0, 2700, 1800, 0, 0, 0, 300, 700, 0, 0),
    ('08000354B', 0, 1200, 900, 0, 0, 0, 1200, 900, 0, 0, 0, 0, 0, 0, 0),
    ('08000355B', 0, 1600, 1100, 0, 0, 0, 1600, 1100, 0, 0, 0, 0, 0, 0, 0),
    ('08000357B', 0, 2000, 1500, 0, 0, 0, 2000, 1500, 0, 0, 0, 0, 0, 0, 0),
    ('08000358B', 0, 2500, 1200, 1500, 0, 0, 2500, 1200, 1500, 0, 0, 0, 0, 0, 0),
    ('09000451B', 0, 1800, 700, 2500, 0, 0, 1800, 700, 2500, 0, 0, 0, 0, 0, 0),
    ('09000452B', 0, 1000, 600, 0, 0, 0, 1000, 600, 0, 0, 0, 0, 0, 0, 0);

-- DIZON's membership: a confinement in another hospital (the notice and its "List").
INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others,
                                 ORFee) VALUES
    ('19-000900924-4', 1, '02/11/2008 - 02/13/2008', 'CHINESE GENERAL HOSPITAL', '1,800.00', '2,400.00', '900.00', '0.00');

-- CLERK's tagging of 08000358B, not saved yet: the laboratory and the O.R. in full, 8 of the 10 drug units
-- (2,000 of 2,500). Its "Actual": 2,000 / 1,200 / 1,500.
INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, isCompensable, QtyAllowed,
                                   AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position, ItemType,
                                   CaseType, MedType) VALUES
    ('08000358B', 'CLERK', 'MED358', 'PH', 'PH-000358', '20', 2500, 0, 8, 2000, 0, '2008-10-20 16:00:00.000', 'MED358',
     10, '2', '', 'O', '0'),
    ('08000358B', 'CLERK', 'LB001', 'LB', 'LB-000358', '30', 1200, 0, 3, 1200, 0, '2008-10-20 16:00:00.000',
     'COMPLETE BLOOD COUNT', 3, '3', '', 'O', '0'),
    ('08000358B', 'CLERK', 'OR1', 'OR', 'OR-000358', '50', 1500, 0, 1, 1500, 0, '2008-10-20 16:00:00.000',
     'MINOR O.R.', 1, '4', '', 'O', '0');

-- The New-rules out-patients (frmMedComputationOPNew), registered from 5 April 2009 up to the all-case-rate
-- date (all in 2013 but one); bills as drugs / others (laboratory, X-ray and 12000659B's 'CF' line) / O.R. in
-- Billing..tbBillOPDailyOut; the claim entry's case letter on tbMedPatient, the computation's case type only
-- where one was saved (tbMedActual.CaseType, which the window reads). The 2013 ceilings are member type
-- 1's ("O" 4,200 / 3,200, "I" 14,000 / 10,000; the O.R. by the RUV's bracket, 1,200 up to 30 units); member
-- type 2 has no New rates of its own and is computed under type 1's.
--   12000651B ABELLA     SSS, not computed, nothing tagged; excision of a lipoma, surgeon D003  1500/1200/3000
--   12000652B BALUYOT    SSS, not computed, tagged by CLERK (not saved): drugs 8 of 10 units    3000/1600/4000
--                        (2,400), the X-ray not compensable, the O.R. 1 of its 2 units (2,000):
--                        "Actual" 2400/1000/2000
--   12000653B CASTILLO   GSIS (type 2), saved under "I" by CLERK: 6000/3000/1200, the patient   6000/3000/5000
--                        0/0/3800; D001 P 500 of 1,500, D003 S 0 of 4,000; tagged in full
--   12000654B DAVID      SSS, saved with the MATERNITY CARE PACKAGE (PackageID 'MCP', no first  1000/2000/1500
--                        case-rate code): its hospital part 4,500 over the bill, 1000/2000/1500;
--                        D001 P 2,000 of 2,500 (the package's PF)
--   12000655B ENRIQUEZ   SSS, saved as a cataract case under the CATARACT PACKAGE (506):        2000/1500/8000
--                        10,000 over the bill, 1739.13/1304.35/6956.52; D003 S 6,000 of 8,000
--   12000656B FLORES     SSS, saved under "O" with credit memo CM-0656 holding 3000/2000/1000   3000/2000/1000
--   12000657B GONZAGA    SSS, not computed; appendectomy 44950 (90 units: the O.R. bracket      1200/800/6000
--                        81-200), surgeon D003, anesthesiologist D002; tagged in full by CLERK
--   12000658B HERNANDEZ  SSS, saved under "O" by SUPER (another clerk's): 4200/1200/0, the       5000/1200/0
--                        patient 800/0/0; D001 P 300 of 1,000
--   12000659B ILAGAN     SSS, not computed, a 'CF' line of 1,500 on the bill; billing closed   1800/2400/2000
--                        10/07/2013 (a late submission)
--   12000660B JIMENEZ    SSS, 06/20/2011: before the benefits date and before any New rates     900/400/0
--   12000661B LACSON     SSS, saved under "O" by CLERK: 1600/700/0, her first visit of 2013      1600/700/0
--   12000662B LACSON     SSS, not computed, 49 days after 12000661B (the 90-day notice, its     2200/1200/0
--                        benefits list); her membership has a confinement in another hospital

INSERT INTO tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                         EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000900941-1', '1', 'ABELLA', 'CARMELO', 'REYES', '12 MABINI ST.', 'ERMITA', '1000', 'METRO MANILA', '',
     '1966-02-11 00:00:00.000', 'M', '000941', 'CLERK'),
    ('19-000900942-2', '1', 'BALUYOT', 'TERESITA', 'GOMEZ', '40 HIDALGO ST.', 'QUIAPO', '1001', 'METRO MANILA', '',
     '1975-08-19 00:00:00.000', 'F', '000942', 'CLERK'),
    ('19-000900943-3', '2', 'CASTILLO', 'RENATO', 'UY', '7 LACSON AVE.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1961-11-03 00:00:00.000', 'M', '000943', 'CLERK'),
    ('19-000900944-4', '1', 'DAVID', 'MARICEL', 'TAN', '21 ONGPIN ST.', 'BINONDO', '1006', 'METRO MANILA', '',
     '1990-04-22 00:00:00.000', 'F', '000944', 'CLERK'),
    ('19-000900945-5', '1', 'ENRIQUEZ', 'LEONORA', 'CRUZ', '3 LEVERIZA ST.', 'MALATE', '1004', 'METRO MANILA', '',
     '1947-12-05 00:00:00.000', 'F', '000945', 'CLERK'),
    ('19-000900946-6', '1', 'FLORES', 'EDGARDO', 'SY', '58 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA', '',
     '1979-06-30 00:00:00.000', 'M', '000946', 'CLERK'),
    ('19-000900947-7', '1', 'GONZAGA', 'ROWENA', 'LIM', '16 PEDRO GIL ST.', 'PACO', '1007', 'METRO MANILA', '',
     '1988-01-15 00:00:00.000', 'F', '000947', 'CLERK'),
    ('19-000900948-8', '1', 'HERNANDEZ', 'ALFREDO', 'DY', '9 TAYUMAN ST.', 'TONDO', '1012', 'METRO MANILA', '',
     '1955-09-09 00:00:00.000', 'M', '000948', 'CLERK'),
    ('19-000900949-9', '1', 'ILAGAN', 'MARISSA', 'ONG', '33 R. PAPA ST.', 'STA. CRUZ', '1003', 'METRO MANILA', '',
     '1983-03-27 00:00:00.000', 'F', '000949', 'CLERK'),
    ('19-000900950-0', '1', 'JIMENEZ', 'ROLANDO', 'GO', '2 SAN MARCELINO ST.', 'ERMITA', '1000', 'METRO MANILA', '',
     '1969-10-12 00:00:00.000', 'M', '000950', 'CLERK'),
    ('19-000900951-1', '1', 'LACSON', 'CORAZON', 'VERA', '71 DEL PILAR ST.', 'MALATE', '1004', 'METRO MANILA', '',
     '1972-05-18 00:00:00.000', 'F', '000951', 'CLERK');

INSERT INTO tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('12000651B', '19-000900941-1', ''),
    ('12000652B', '19-000900942-2', ''),
    ('12000653B', '19-000900943-3', ''),
    ('12000654B', '19-000900944-4', ''),
    ('12000655B', '19-000900945-5', ''),
    ('12000656B', '19-000900946-6', ''),
    ('12000657B', '19-000900947-7', ''),
    ('12000658B', '19-000900948-8', ''),
    ('12000659B', '19-000900949-9', ''),
    ('12000660B', '19-000900950-0', ''),
    ('12000661B', '19-000900951-1', ''),
    ('12000662B', '19-000900951-1', '');

INSERT INTO tbMedAdmMedicareType (IDNum, MemberType) VALUES
    ('12000651B', 'SSS'),
    ('12000652B', 'SSS'),
    ('12000653B', 'GSIS'),
    ('12000654B', 'SSS'),
    ('12000655B', 'SSS'),
    ('12000656B', 'SSS'),
    ('12000657B', 'SSS'),
    ('12000658B', 'SSS'),
    ('12000659B', 'SSS'),
    ('12000660B', 'SSS'),
    ('12000661B', 'SSS'),
    ('12000662B', 'SSS');

INSERT INTO tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                          TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                          SecondICDRVS, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                          Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('12000651B', '000941', '2013-02-04 09:00:00.000', '2013-02-04 15:00:00.000', 0, 'CLERK', '19-000900941-1', '1',
     'E', '', 0, 0, '', '', '', '', 'ABELLA', 'CARMELO', 'REYES', '12 MABINI ST.', 'ERMITA', '1000', 'METRO MANILA', '46',
     'M', '', 'D', 'O', 0, 'LIPOMA, BACK', '2013-02-04 16:00:00.000', 'CLERK'),
    ('12000652B', '000942', '2013-03-05 09:00:00.000', '2013-03-05 14:00:00.000', 0, 'CLERK', '19-000900942-2', '1',
     'E', '', 0, 0, '', '', '', '', 'BALUYOT', 'TERESITA', 'GOMEZ', '40 HIDALGO ST.', 'QUIAPO', '1001', 'METRO MANILA', '37',
     'F', '', 'D', 'O', 0, 'SEBACEOUS CYST, SCALP', '2013-03-05 15:00:00.000', 'CLERK'),
    ('12000653B', '000943', '2013-04-08 08:30:00.000', '2013-04-08 15:30:00.000', 0, 'CLERK', '19-000900943-3', '2',
     'E', '', 0, 0, '', '', '', '', 'CASTILLO', 'RENATO', 'UY', '7 LACSON AVE.', 'SAMPALOC', '1008', 'METRO MANILA', '51',
     'M', '', 'D', 'I', 0, 'INGUINAL HERNIA, RIGHT', '2013-04-08 16:30:00.000', 'CLERK'),
    ('12000654B', '000944', '2013-05-06 08:00:00.000', '2013-05-06 16:00:00.000', 0, 'CLERK', '19-000900944-4', '1',
     'E', '', 0, 0, '', '', '', '', 'DAVID', 'MARICEL', 'TAN', '21 ONGPIN ST.', 'BINONDO', '1006', 'METRO MANILA', '23',
     'F', '', 'D', 'O', 0, 'PRENATAL CARE, NORMAL PREGNANCY', '2013-05-06 17:00:00.000', 'CLERK'),
    ('12000655B', '000945', '2013-06-03 07:30:00.000', '2013-06-03 13:00:00.000', 0, 'CLERK', '19-000900945-5', '1',
     'E', '', 0, 0, '', '', '', '', 'ENRIQUEZ', 'LEONORA', 'CRUZ', '3 LEVERIZA ST.', 'MALATE', '1004', 'METRO MANILA', '65',
     'F', '', 'D', 'O', 0, 'SENILE CATARACT, LEFT EYE', '2013-06-03 14:00:00.000', 'CLERK'),
    ('12000656B', '000946', '2013-07-08 09:00:00.000', '2013-07-08 13:00:00.000', 0, 'CLERK', '19-000900946-6', '1',
     'E', '', 0, 0, '', '', '', '', 'FLORES', 'EDGARDO', 'SY', '58 ESPAÑA BLVD.', 'SAMPALOC', '1008', 'METRO MANILA', '34',
     'M', '', 'D', 'O', 0, 'ACUTE GASTROENTERITIS', '2013-07-08 14:00:00.000', 'CLERK'),
    ('12000657B', '000947', '2013-08-05 07:00:00.000', '2013-08-05 18:00:00.000', 0, 'CLERK', '19-000900947-7', '1',
     'E', '', 0, 0, '', '44950', '', '', 'GONZAGA', 'ROWENA', 'LIM', '16 PEDRO GIL ST.', 'PACO', '1007', 'METRO MANILA', '25',
     'F', '', 'D', 'O', 0, 'ACUTE APPENDICITIS', '2013-08-05 19:00:00.000', 'CLERK'),
    ('12000658B', '000948', '2013-09-09 10:00:00.000', '2013-09-09 12:00:00.000', 0, 'SUPER', '19-000900948-8', '1',
     'E', '', 0, 0, '', '', '', '', 'HERNANDEZ', 'ALFREDO', 'DY', '9 TAYUMAN ST.', 'TONDO', '1012', 'METRO MANILA', '58',
     'M', '', 'D', 'O', 0, 'ACUTE BRONCHITIS', '2013-09-09 13:00:00.000', 'SUPER'),
    ('12000659B', '000949', '2013-10-07 09:00:00.000', '2013-10-07 14:00:00.000', 0, 'CLERK', '19-000900949-9', '1',
     'E', '', 0, 0, '', '', '', '', 'ILAGAN', 'MARISSA', 'ONG', '33 R. PAPA ST.', 'STA. CRUZ', '1003', 'METRO MANILA', '30',
     'F', '', 'D', 'O', 0, 'LACERATED WOUND, LEFT HAND', '2013-10-07 15:00:00.000', 'CLERK'),
    ('12000660B', '000950', '2011-06-20 09:00:00.000', '2011-06-20 12:00:00.000', 0, 'CLERK', '19-000900950-0', '1',
     'E', '', 0, 0, '', '', '', '', 'JIMENEZ', 'ROLANDO', 'GO', '2 SAN MARCELINO ST.', 'ERMITA', '1000', 'METRO MANILA', '41',
     'M', '', 'D', 'O', 0, 'URINARY TRACT INFECTION', '2011-06-20 13:00:00.000', 'CLERK'),
    ('12000661B', '000951', '2013-05-02 09:00:00.000', '2013-05-02 12:00:00.000', 0, 'CLERK', '19-000900951-1', '1',
     'E', '', 0, 0, '', '', '', '', 'LACSON', 'CORAZON', 'VERA', '71 DEL PILAR ST.', 'MALATE', '1004', 'METRO MANILA', '40',
     'F', '', 'D', 'O', 0, 'ESSENTIAL HYPERTENSION', '2013-05-02 13:00:00.000', 'CLERK'),
    ('12000662B', '000951', '2013-06-20 09:00:00.000', '2013-06-20 12:00:00.000', 0, 'CLERK', '19-000900951-1', '1',
     'E', '', 0, 0, '', '', '', '', 'LACSON', 'CORAZON', 'VERA', '71 DEL PILAR ST.', 'MALATE', '1004', 'METRO MANILA', '41',
     'F', '', 'D', 'O', 0, 'ESSENTIAL HYPERTENSION, FOLLOW-UP', '2013-06-20 13:00:00.000', 'CLERK');

INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('12000651B', '1', '', 'EXCISION OF LIPOMA, BACK', '02/04/2013', 'N', 'BENIGN LIPOMATOUS NEOPLASM OF TRUNK', 'D17.1'),
    ('12000652B', '1', '', '', '', '', 'TRICHODERMAL CYST', 'L72.1'),
    ('12000653B', '1', '', 'HERNIORRHAPHY, RIGHT', '04/08/2013', 'R', 'UNILATERAL INGUINAL HERNIA', 'K40.9'),
    ('12000654B', '1', '', '', '', '', 'SUPERVISION OF NORMAL PREGNANCY', 'Z34.9'),
    ('12000655B', '1', '', 'CATARACT EXTRACTION WITH LENS IMPLANT, LEFT', '06/03/2013', 'L', 'SENILE CATARACT', 'H25.9'),
    ('12000656B', '1', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09'),
    ('12000657B', '1', '44950', 'APPENDECTOMY', '08/05/2013', 'N', 'ACUTE APPENDICITIS', 'K35.8'),
    ('12000658B', '1', '', '', '', '', 'ACUTE BRONCHITIS, UNSPECIFIED', 'J20.9'),
    ('12000659B', '1', '', 'REPAIR OF LACERATION, LEFT HAND', '10/07/2013', 'L', 'OPEN WOUND OF WRIST AND HAND', 'S61.9'),
    ('12000660B', '1', '', '', '', '', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED', 'N39.0'),
    ('12000661B', '1', '', '', '', '', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10'),
    ('12000662B', '1', '', '', '', '', 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10');

INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                          DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('12000651B', 'D003', 'S', 2500, 0, 2500, 'EXCISION OF LIPOMA, BACK', '2013-02-04 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('12000652B', 'D001', 'P', 1000, 0, 1000, 'CONSULTATION', '2013-03-05 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('12000653B', 'D001', 'P', 1500, 500, 1000, 'CONSULTATION', '2013-04-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('12000653B', 'D003', 'S', 4000, 0, 4000, 'HERNIORRHAPHY, RIGHT', '2013-04-08 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('12000654B', 'D001', 'P', 2500, 2000, 500, 'PRENATAL CARE', '2013-05-06 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('12000655B', 'D003', 'S', 8000, 6000, 2000, 'CATARACT EXTRACTION WITH LENS IMPLANT, LEFT', '2013-06-03 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('12000656B', 'D001', 'P', 800, 0, 800, 'CONSULTATION', '2013-07-08 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('12000657B', 'D003', 'S', 9000, 0, 9000, 'APPENDECTOMY', '2013-08-05 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('12000657B', 'D002', 'A', 3000, 0, 3000, 'GENERAL ANESTHESIA', '2013-08-05 00:00:00.000',
     'SANTOS, ANA L.', '234-567-890-000', '1100-0234567-8'),
    ('12000658B', 'D001', 'P', 1000, 300, 700, 'CONSULTATION', '2013-09-09 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('12000661B', 'D001', 'P', 600, 0, 600, 'CONSULTATION', '2013-05-02 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7');

INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES
    ('12000653B', 'D001', 1500, 'CLERK', 'P'),
    ('12000653B', 'D003', 4000, 'CLERK', 'S'),
    ('12000654B', 'D001', 2500, 'CLERK', 'P'),
    ('12000655B', 'D003', 8000, 'CLERK', 'S'),
    ('12000656B', 'D001', 800, 'CLERK', 'P'),
    ('12000658B', 'D001', 1000, 'SUPER', 'P'),
    ('12000661B', 'D001', 600, 'CLERK', 'P');

-- The saved New-rules out-patient computations (patient kind 2, no room and board), as the New save writes them:
-- the package by its code (PackageID), no case-rate code.
INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, isMaximize, isCataract,
                         PackageID, FirstICDRVS, CaseType, RVS, RUV, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR,
                         PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, LateSubmission) VALUES
    ('12000653B', 'CLERK', '000943', 0, 6000, 3000, 1200, 'Y', 0, 0, '1', '', 'I', '', 0, 0, 6000, 3000, 5000,
     2, 0, 0, 0, 3800, 0),
    ('12000654B', 'CLERK', '000944', 0, 1000, 2000, 1500, 'Y', 0, 0, 'MCP', '', 'O', '', 0, 0, 1000, 2000, 1500,
     2, 0, 0, 0, 0, 0),
    ('12000655B', 'CLERK', '000945', 0, 1739.13, 1304.35, 6956.52, 'Y', 0, 1, '506', '', 'O', '', 0, 0, 2000, 1500, 8000,
     2, 0, 260.87, 195.65, 1043.48, 0),
    ('12000656B', 'CLERK', '000946', 0, 3000, 2000, 1000, 'Y', 0, 0, '1', '', 'O', '', 0, 0, 3000, 2000, 1000,
     2, 0, 0, 0, 0, 0),
    ('12000658B', 'SUPER', '000948', 0, 4200, 1200, 0, 'Y', 0, 0, '1', '', 'O', '', 0, 0, 5000, 1200, 0,
     2, 0, 800, 0, 0, 0),
    ('12000661B', 'CLERK', '000951', 0, 1600, 700, 0, 'Y', 0, 0, '1', '', 'O', '', 0, 0, 1600, 700, 0,
     2, 0, 0, 0, 0, 0);

INSERT INTO tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('12000653B', 'CLERK', 'Computed!', '2013-04-08 16:30:00.000'),
    ('12000654B', 'CLERK', 'Computed!', '2013-05-06 16:30:00.000'),
    ('12000655B', 'CLERK', 'Computed!', '2013-06-03 16:30:00.000'),
    ('12000656B', 'CLERK', 'Computed!', '2013-07-08 16:30:00.000'),
    ('12000658B', 'SUPER', 'Computed!', '2013-09-09 16:30:00.000'),
    ('12000661B', 'CLERK', 'Computed!', '2013-05-02 16:30:00.000');

INSERT INTO tbMedCM (IDNum, RoomBoard, Drugs, Others, ORFee, CMNumber, UserID) VALUES
    ('12000656B', 0, 3000, 2000, 1000, 'CM-0656', 'CLERK');

INSERT INTO tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalClaimRoomBoard,
                        HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, HospitalClaimOutside, PatientClaimRoomBoard,
                        PatientClaimDrug, PatientClaimOthers, PatientClaimOR, PatientClaimOutside) VALUES
    ('12000651B', 0, 1500, 1200, 3000, 0, 0, 1500, 1200, 3000, 0, 0, 0, 0, 0, 0),
    ('12000652B', 0, 3000, 1600, 4000, 0, 0, 3000, 1600, 4000, 0, 0, 0, 0, 0, 0),
    ('12000653B', 0, 6000, 3000, 5000, 0, 0, 6000, 3000, 1200, 0, 0, 0, 0, 3800, 0),
    ('12000654B', 0, 1000, 2000, 1500, 0, 0, 1000, 2000, 1500, 0, 0, 0, 0, 0, 0),
    ('12000655B', 0, 2000, 1500, 8000, 0, 0, 1739.13, 1304.35, 6956.52, 0, 0, 260.87, 195.65, 1043.48, 0),
    ('12000656B', 0, 3000, 2000, 1000, 0, 0, 3000, 2000, 1000, 0, 0, 0, 0, 0, 0),
    ('12000657B', 0, 1200, 800, 6000, 0, 0, 1200, 800, 6000, 0, 0, 0, 0, 0, 0),
    ('12000658B', 0, 5000, 1200, 0, 0, 0, 4200, 1200, 0, 0, 0, 800, 0, 0, 0),
    ('12000659B', 0, 1800, 2400, 2000, 0, 0, 1800, 2400, 2000, 0, 0, 0, 0, 0, 0),
    ('12000660B', 0, 900, 400, 0, 0, 0, 900, 400, 0, 0, 0, 0, 0, 0, 0),
    ('12000661B', 0, 1600, 700, 0, 0, 0, 1600, 700, 0, 0, 0, 0, 0, 0, 0),
    ('12000662B', 0, 2200, 1200, 0, 0, 0, 2200, 1200, 0, 0, 0, 0, 0, 0, 0);

-- LACSON's membership: a confinement in another hospital (the notice and its "List").
INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others,
                                 ORFee) VALUES
    ('19-000900951-1', 1, '01/14/2013 - 01/16/2013', 'MANILA DOCTORS HOSPITAL', '2,400.00', '1,850.00', '600.00', '0.00');

-- CLERK's tagging of the New-rules out-patients: of 12000652B (not saved yet), of 12000657B (not computed), and
-- the tagging each of CLERK's saved computations stands on. 12000655B, a cataract case, has none; SUPER's
-- 12000658B keeps none either (another clerk's tagging lines are no part of CLERK's work tables).
INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, isCompensable, QtyAllowed,
                                   AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position, ItemType,
                                   CaseType, MedType) VALUES
    ('12000652B', 'CLERK', 'MED652', 'PH', 'PH-000652', '20', 3000, 0, 8, 2400, 0, '2013-03-05 16:00:00.000', 'MED652',
     10, '2', '', 'O', '0'),
    ('12000652B', 'CLERK', 'LB001', 'LB', 'LB-000652', '30', 1000, 0, 2, 1000, 0, '2013-03-05 16:00:00.000', 'COMPLETE BLOOD COUNT',
     2, '3', '', 'O', '0'),
    ('12000652B', 'CLERK', 'XR001', 'XR', 'XR-000652', '40', 600, 0, 0, 0, 0, '2013-03-05 16:00:00.000', 'CHEST X-RAY',
     1, '3', '', 'O', '0'),
    ('12000652B', 'CLERK', 'OR1', 'OR', 'OR-000652', '50', 4000, 0, 1, 2000, 0, '2013-03-05 16:00:00.000', 'MINOR O.R.',
     2, '4', '', 'O', '0'),
    ('12000653B', 'CLERK', 'MED653', 'PH', 'PH-000653', '20', 6000, 0, 12, 6000, 0, '2013-04-08 16:00:00.000', 'MED653',
     12, '2', '', 'I', '0'),
    ('12000653B', 'CLERK', 'LB001', 'LB', 'LB-000653', '30', 2500, 0, 5, 2500, 0, '2013-04-08 16:00:00.000', 'COMPLETE BLOOD COUNT',
     5, '3', '', 'I', '0'),
    ('12000653B', 'CLERK', 'XR001', 'XR', 'XR-000653', '40', 500, 0, 1, 500, 0, '2013-04-08 16:00:00.000', 'CHEST X-RAY',
     1, '3', '', 'I', '0'),
    ('12000653B', 'CLERK', 'OR1', 'OR', 'OR-000653', '50', 5000, 0, 1, 5000, 0, '2013-04-08 16:00:00.000', 'MINOR O.R.',
     1, '4', '', 'I', '0'),
    ('12000654B', 'CLERK', 'MED654', 'PH', 'PH-000654', '20', 1000, 0, 4, 1000, 0, '2013-05-06 16:00:00.000', 'MED654',
     4, '2', '', 'O', '0'),
    ('12000654B', 'CLERK', 'LB001', 'LB', 'LB-000654', '30', 2000, 0, 4, 2000, 0, '2013-05-06 16:00:00.000', 'COMPLETE BLOOD COUNT',
     4, '3', '', 'O', '0'),
    ('12000654B', 'CLERK', 'OR1', 'OR', 'OR-000654', '50', 1500, 0, 1, 1500, 0, '2013-05-06 16:00:00.000', 'MINOR O.R.',
     1, '4', '', 'O', '0'),
    ('12000656B', 'CLERK', 'MED656', 'PH', 'PH-000656', '20', 3000, 0, 10, 3000, 0, '2013-07-08 16:00:00.000', 'MED656',
     10, '2', '', 'O', '0'),
    ('12000656B', 'CLERK', 'LB001', 'LB', 'LB-000656', '30', 1500, 0, 3, 1500, 0, '2013-07-08 16:00:00.000', 'COMPLETE BLOOD COUNT',
     3, '3', '', 'O', '0'),
    ('12000656B', 'CLERK', 'XR001', 'XR', 'XR-000656', '40', 500, 0, 1, 500, 0, '2013-07-08 16:00:00.000', 'CHEST X-RAY',
     1, '3', '', 'O', '0'),
    ('12000656B', 'CLERK', 'OR1', 'OR', 'OR-000656', '50', 1000, 0, 1, 1000, 0, '2013-07-08 16:00:00.000', 'MINOR O.R.',
     1, '4', '', 'O', '0'),
    ('12000657B', 'CLERK', 'MED657', 'PH', 'PH-000657', '20', 1200, 0, 4, 1200, 0, '2013-08-05 16:00:00.000', 'MED657',
     4, '2', '', 'O', '0'),
    ('12000657B', 'CLERK', 'LB001', 'LB', 'LB-000657', '30', 800, 0, 2, 800, 0, '2013-08-05 16:00:00.000', 'COMPLETE BLOOD COUNT',
     2, '3', '', 'O', '0'),
    ('12000657B', 'CLERK', 'OR1', 'OR', 'OR-000657', '50', 6000, 0, 1, 6000, 0, '2013-08-05 16:00:00.000', 'MAJOR O.R.',
     1, '4', '', 'O', '0'),
    ('12000661B', 'CLERK', 'MED661', 'PH', 'PH-000661', '20', 1600, 0, 4, 1600, 0, '2013-05-02 16:00:00.000', 'MED661',
     4, '2', '', 'O', '0'),
    ('12000661B', 'CLERK', 'LB001', 'LB', 'LB-000661', '30', 700, 0, 2, 700, 0, '2013-05-02 16:00:00.000', 'COMPLETE BLOOD COUNT',
     2, '3', '', 'O', '0');
