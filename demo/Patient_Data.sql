-- Demo patients: one admitted in 2024 and still confined, one discharged.

INSERT INTO tbHospitalInfo (ClientName, Company, Address1) VALUES
    ('DEMO', 'SAN LORENZO RUIZ GENERAL HOSPITAL', '1250 RIZAL AVENUE, STA. CRUZ, MANILA');

INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      ZipCode, ContactNum) VALUES
    ('000101', 'O''BRIEN', 'JOHN PAUL', 'REYES', '1968-07-21 00:00:00.000', '19-000123456-7', 'M', 'M',
     '12 MABINI ST., ERMITA, MANILA', '1000', '0917-555-0101'),
    ('000102', 'PEÑARANDA', 'MA. LOURDES', 'SANTOS', '1990-11-03 00:00:00.000', '', 'F', 'M',
     '45 P. NOVAL ST., SAMPALOC, MANILA', '1008', '0918-555-0102');

-- 24000123 is confined (no discharge date), 24000098 went home in February.
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID) VALUES
    ('24000123', '000101', '2024-03-05 08:30:00.000', NULL, '000101', '301-A', '', 0, 0, 0, 0, '19-000123456-7', 'D001'),
    ('24000098', '000102', '2024-02-10 14:15:00.000', '2024-02-14 10:00:00.000', '000102', '205-B', 'INV-24-00451', 0, 0, 0, 0,
     '19-000765432-1', 'D003');

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24000123', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', ''),
    ('24000098', 'ACUTE APPENDICITIS', 'ACUTE APPENDICITIS, S/P APPENDECTOMY');

-- The demo's patients for the main window's five lists (demo/README.md tells which list shows whom).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      ZipCode, ContactNum) VALUES
    ('000103', 'SANTOS', 'MARIA CLARA', 'VILLAR', '1975-04-12 00:00:00.000', '19-000200103-1', 'F', 'M', '8 LAPU-LAPU ST., TONDO, MANILA', '1000', '0917-555-0103'),
    ('000104', 'REYES', 'JOSE MARI', 'DIZON', '1962-09-30 00:00:00.000', '19-000200104-2', 'M', 'M', '21 ARANETA AVE., QUEZON CITY', '1000', '0917-555-0104'),
    ('000105', 'DELA CRUZ', 'ANA LIZA', 'PASCUAL', '1988-01-05 00:00:00.000', '19-000200105-3', 'F', 'M', '5 HERRAN ST., PACO, MANILA', '1000', '0917-555-0105'),
    ('000106', 'NUÑEZ', 'RAMON', 'IBAÑEZ', '1950-12-24 00:00:00.000', '19-000200106-4', 'M', 'M', '77 DAPITAN ST., SAMPALOC, MANILA', '1000', '0917-555-0106'),
    ('000107', 'D''ANGELO', 'PATRICIA', 'LOPEZ', '1979-06-18 00:00:00.000', '19-000200107-5', 'F', 'M', '3 KALAW ST., ERMITA, MANILA', '1000', '0917-555-0107'),
    ('000108', 'BAUTISTA', 'EDUARDO', 'SY', '1958-03-03 00:00:00.000', '19-000200108-6', 'M', 'M', '14 TAFT AVE., PASAY', '1000', '0917-555-0108'),
    ('000109', 'GARCIA', 'LORNA', 'MATEO', '1969-08-08 00:00:00.000', '19-000200109-7', 'F', 'M', '40 QUIRINO AVE., PACO, MANILA', '1000', '0917-555-0109'),
    ('000110', 'MENDOZA', 'CARLO', 'ANGELES', '1995-02-14 00:00:00.000', '19-000200110-8', 'M', 'M', '9 DEL PILAR ST., MALATE, MANILA', '1000', '0917-555-0110'),
    ('000111', 'VILLANUEVA', 'ROSARIO', 'CRUZ', '1966-11-11 00:00:00.000', '19-000200111-9', 'F', 'M', '2 MAGSAYSAY BLVD., STA. MESA, MANILA', '1000', '0917-555-0111'),
    ('000112', 'CASTILLO', 'BENJAMIN', 'ORTEGA', '1983-07-07 00:00:00.000', '19-000200112-0', 'M', 'M', '60 ESPAÑA BLVD., SAMPALOC, MANILA', '1000', '0917-555-0112'),
    ('000113', 'PEÑA', 'JOSEFINA', 'MARQUEZ', '1991-10-21 00:00:00.000', '19-000200113-1', 'F', 'M', '18 ANDALUCIA ST., STA. CRUZ, MANILA', '1000', '0917-555-0113'),
    ('000114', 'AQUINO', 'TERESITA', 'BONIFACIO', '1948-05-25 00:00:00.000', '19-000200114-2', 'F', 'M', '11 TAYUMAN ST., TONDO, MANILA', '1000', '0917-555-0114'),
    ('000115', 'LIM', 'WILLIAM', 'GO', '1972-12-01 00:00:00.000', '19-000200115-3', 'M', 'M', '25 ONGPIN ST., BINONDO, MANILA', '1000', '0917-555-0115'),
    ('000116', 'TAN', 'GRACE', 'UY', '1985-09-09 00:00:00.000', '19-000200116-4', 'F', 'M', '33 BENAVIDEZ ST., BINONDO, MANILA', '1000', '0917-555-0116'),
    ('000117', 'RAMOS', 'FERDINAND', 'AGUSTIN', '1960-02-29 00:00:00.000', '19-000200117-5', 'M', 'M', '7 LEGARDA ST., SAMPALOC, MANILA', '1000', '0917-555-0117'),
    ('000118', 'O''HARA', 'KATHLEEN', 'SANTIAGO', '1993-03-17 00:00:00.000', '19-000200118-6', 'F', 'M', '12 PADRE FAURA ST., ERMITA, MANILA', '1000', '0917-555-0118'),
    ('000119', 'FERNANDEZ', 'MIGUEL', 'ROSALES', '1970-07-04 00:00:00.000', '19-000200119-7', 'M', 'M', '50 VITO CRUZ ST., MALATE, MANILA', '1000', '0917-555-0119'),
    ('000120', 'GONZALES', 'LUZVIMINDA', 'DE LEON', '1955-08-15 00:00:00.000', '19-000200120-8', 'F', 'M', '16 PEDRO GIL ST., PACO, MANILA', '1000', '0917-555-0120'),
    ('000121', 'ROXAS', 'ANTONIO', 'MANALO', '1980-01-28 00:00:00.000', '19-000200121-9', 'M', 'M', '4 SAN MARCELINO ST., ERMITA, MANILA', '1000', '0917-555-0121'),
    ('000122', 'MACARAEG', 'NIÑA', 'DOMINGO', '1987-04-30 00:00:00.000', '19-000200122-0', 'F', 'M', '29 JUAN LUNA ST., TONDO, MANILA', '1000', '0917-555-0122'),
    ('000123', 'SALAZAR', 'DANILO', 'GUEVARRA', '1964-06-06 00:00:00.000', '19-000200123-1', 'M', 'M', '13 BLUMENTRITT RD., STA. CRUZ, MANILA', '1000', '0917-555-0123'),
    ('000124', 'DIZON', 'CORAZON', 'LACSON', '1959-10-10 00:00:00.000', '19-000200124-2', 'F', 'M', '88 G. TUAZON ST., SAMPALOC, MANILA', '1000', '0917-555-0124'),
    ('000125', 'AGUILAR', 'ROMEO', 'SALVADOR', '1998-12-12 00:00:00.000', '19-000200125-3', 'M', 'M', '6 MABINI ST., MALATE, MANILA', '1000', '0917-555-0125'),
    ('000126', 'SORIANO', 'MILAGROS', 'CAPISTRANO', '1976-02-02 00:00:00.000', '19-000200126-4', 'F', 'M', '41 SIMOUN ST., QUEZON CITY', '1000', '0917-555-0126'),
    ('000127', 'PASCUAL', 'RODOLFO', 'ENRIQUEZ', '1953-09-19 00:00:00.000', '19-000200127-5', 'M', 'M', '19 REMEDIOS ST., MALATE, MANILA', '1000', '0917-555-0127'),
    ('000128', 'ESPIRITU', 'MARILOU', 'TOLENTINO', '1982-05-05 00:00:00.000', '19-000200128-6', 'F', 'M', '24 M.H. DEL PILAR ST., ERMITA, MANILA', '1000', '0917-555-0128'),
    ('000129', 'DE GUZMAN', 'ARNEL', 'MACAPAGAL', '1968-11-30 00:00:00.000', '19-000200129-7', 'M', 'M', '31 P. CAMPA ST., SAMPALOC, MANILA', '1000', '0917-555-0129'),
    ('000130', 'NAVARRO', 'EVANGELINE', 'ABELLA', '1990-08-22 00:00:00.000', '19-000200130-8', 'F', 'M', '15 N. REYES ST., SAMPALOC, MANILA', '1000', '0917-555-0130'),
    ('000131', 'CRUZ', 'JUAN', 'DELA PAZ', '1945-01-01 00:00:00.000', '19-000200131-9', 'M', 'M', '10 R. HIDALGO ST., QUIAPO, MANILA', '1000', '0917-555-0131'),
    ('000132', 'MERCADO', 'LEONORA', 'VALDEZ', '1961-04-04 00:00:00.000', '19-000200132-0', 'F', 'M', '27 ARLEGUI ST., QUIAPO, MANILA', '1000', '0917-555-0132'),
    ('000133', 'ABAD', 'CRISPIN', 'SANTOS', '1973-03-23 00:00:00.000', '19-000200133-1', 'M', 'M', '2 CARRIEDO ST., STA. CRUZ, MANILA', '1000', '0917-555-0133'),
    ('000134', 'O''CONNOR', 'MA. TERESA', 'BAYANI', '1984-07-27 00:00:00.000', '19-000200134-2', 'F', 'M', '36 ADRIATICO ST., MALATE, MANILA', '1000', '0917-555-0134');

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID) VALUES
    ('24000131', '000103', '2024-03-08 07:45:00.000', NULL, '000103', '302-B', '', 0, 0, 0, 0, '19-000200103-1', 'D001'),
    ('24000135', '000104', '2024-03-09 13:20:00.000', NULL, '000104', '305-A', '', 0, 0, 0, 0, '19-000200104-2', 'D001'),
    ('24000140', '000105', '2024-03-10 22:05:00.000', NULL, '000105', '210-C', '', 0, 0, 0, 0, '19-000200105-3', 'D003'),
    ('24000142', '000106', '2024-03-11 09:00:00.000', NULL, '000106', '401-A', '', 0, 0, 0, 0, '19-000200106-4', 'D004'),
    ('24000144', '000107', '2024-03-11 16:30:00.000', NULL, '000107', '402-B', '', 0, 1, 0, 0, '19-000200107-5', 'D004'),
    ('24000147', '000108', '2024-03-12 06:10:00.000', NULL, '000108', '403-A', '', 0, 0, 1, 0, '19-000200108-6', 'D005'),
    ('08000211', '000114', '2008-11-20 10:00:00.000', '2008-11-25 09:00:00.000', '000114', '201-A', '', 0, 0, 0, 0, '19-000200114-2', 'D001'),
    ('24000077', '000114', '2024-01-20 11:00:00.000', '2024-01-24 15:00:00.000', '000114', '204-B', '', 0, 0, 0, 0, '19-000200114-2', 'D001'),
    ('10000455', '000115', '2010-06-01 08:00:00.000', '2010-06-05 12:00:00.000', '000115', '206-A', '', 0, 0, 0, 0, '19-000200115-3', 'D001'),
    ('13000321', '000116', '2013-05-10 14:00:00.000', '2013-05-14 10:30:00.000', '000116', '207-C', '', 0, 0, 0, 0, '19-000200116-4', 'D003'),
    ('23004567', '000117', '2023-11-02 19:00:00.000', '2023-11-06 08:00:00.000', '000117', '208-A', '', 0, 0, 0, 0, '19-000200117-5', 'D004'),
    ('24000088', '000117', '2024-02-01 09:15:00.000', '2024-02-03 11:45:00.000', '000117', '208-B', '', 0, 0, 0, 0, '19-000200117-5', 'D004'),
    ('24000091', '000118', '2024-02-05 03:40:00.000', '2024-02-08 10:00:00.000', '000118', '209-A', '', 0, 0, 0, 0, '19-000200118-6', 'D005'),
    ('22001234', '000102', '2022-08-01 08:00:00.000', '2022-08-04 13:00:00.000', '000102', '205-A', '', 0, 0, 0, 0, '19-000765432-1', 'D001'),
    ('24000061', '000119', '2024-01-10 08:20:00.000', '2024-01-15 10:00:00.000', '000119', '301-A', '', 0, 0, 0, 0, '19-000200119-7', 'D001'),
    ('24000066', '000120', '2024-01-12 12:00:00.000', '2024-01-16 09:30:00.000', '000120', '301-B', '', 0, 0, 0, 0, '19-000200120-8', 'D001'),
    ('24000070', '000121', '2024-01-14 18:45:00.000', '2024-01-18 14:00:00.000', '000121', '303-A', '', 0, 0, 0, 0, '19-000200121-9', 'D003'),
    ('08000190', '000122', '2008-10-02 09:00:00.000', '2008-10-06 10:00:00.000', '000122', '202-A', '', 0, 0, 0, 0, '19-000200122-0', 'D001'),
    ('11000234', '000123', '2011-03-03 07:30:00.000', '2011-03-07 12:00:00.000', '000123', '203-B', '', 0, 0, 0, 0, '19-000200123-1', 'D004'),
    ('13000456', '000124', '2013-08-10 10:10:00.000', '2013-08-15 09:00:00.000', '000124', '304-A', '', 0, 0, 0, 0, '19-000200124-2', 'D005'),
    ('23004410', '000127', '2023-10-01 08:00:00.000', '2023-10-05 10:00:00.000', '000127', '305-B', '', 0, 0, 0, 0, '19-000200127-5', 'D001'),
    ('23004502', '000128', '2023-10-15 21:00:00.000', '2023-10-19 11:00:00.000', '000128', '306-A', '', 0, 0, 0, 0, '19-000200128-6', 'D003'),
    ('23004598', '000129', '2023-11-10 06:00:00.000', '2023-11-12 16:00:00.000', '000129', '306-B', '', 0, 0, 0, 0, '19-000200129-7', 'D004'),
    ('12000789', '000131', '2012-02-10 10:00:00.000', '2012-02-14 10:00:00.000', '000131', '307-A', '', 0, 0, 0, 0, '19-000200131-9', 'D001'),
    ('09000123', '000132', '2009-03-01 09:00:00.000', '2009-03-05 12:00:00.000', '000132', '308-A', '', 0, 0, 0, 0, '19-000200132-0', 'D001');

-- Benefit packages of some admissions (the main window's caption names them).
INSERT INTO tbPatient2 (IDNum, PackageID) VALUES
    ('24000131', '101'),
    ('24000061', '101'),
    ('24000070', '103');

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID) VALUES
    ('24000501B', '000109', '2024-03-12 08:00:00.000', NULL, NULL, 1, 0, 0, '', 0, NULL, '19-000200109-7', 'D001'),
    ('24000502B', '000110', '2024-03-12 09:30:00.000', NULL, 'ER-24-0310', 0, 0, 0, '', 0, NULL, '19-000200110-8', 'D001'),
    ('P24000503', '000111', '2024-03-12 10:15:00.000', NULL, NULL, 0, 0, 1, '', 0, NULL, '19-000200111-9', 'D001'),
    ('24000504B', '000112', '2024-02-28 23:10:00.000', '2024-02-29 04:00:00.000', 'ER-24-0299', 0, 0, 0, '', 0, NULL, '19-000200112-0', 'D001'),
    ('P24000505', '000113', '2024-02-20 14:00:00.000', '2024-02-20 16:00:00.000', NULL, 0, 0, 0, '', 0, NULL, '19-000200113-1', 'D001'),
    ('24000506B', '000107', '2024-03-12 11:00:00.000', NULL, NULL, 1, 0, 0, '', 0, NULL, '19-000200107-5', 'D001'),
    ('24000520B', '000125', '2024-02-20 08:30:00.000', '2024-02-20 12:00:00.000', 'ER-24-0201', 0, 0, 0, '', 0, NULL, '19-000200125-3', 'D001'),
    ('P24000521', '000126', '2024-02-26 09:00:00.000', '2024-02-26 11:00:00.000', NULL, 0, 0, 0, '', 0, NULL, '19-000200126-4', 'D001'),
    ('24000010B', '000130', '2024-01-05 10:00:00.000', '2024-01-05 13:00:00.000', NULL, 0, 0, 0, '', 0, NULL, '19-000200130-8', 'D001');

-- What the admitting and the attending doctor wrote for the claimed admissions and visits of the lists.
INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24000061', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 'PNEUMONIA, MODERATE RISK'),
    ('24000066', 'ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION', 'ACUTE GASTROENTERITIS; MODERATE DEHYDRATION'),
    ('24000070', 'ACUTE APPENDICITIS', 'ACUTE APPENDICITIS'),
    ('08000190', 'DENGUE FEVER', 'DENGUE FEVER'),
    ('11000234', 'ACUTE BRONCHITIS', 'ACUTE BRONCHITIS'),
    ('13000456', 'URINARY TRACT INFECTION', 'URINARY TRACT INFECTION'),
    ('23004410', 'COMMUNITY-ACQUIRED PNEUMONIA', 'COMMUNITY-ACQUIRED PNEUMONIA'),
    ('23004502', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('23004598', 'HYPERTENSIVE URGENCY', 'HYPERTENSIVE URGENCY'),
    ('12000789', 'CONGESTIVE HEART FAILURE', 'CONGESTIVE HEART FAILURE'),
    ('09000123', 'ACUTE PYELONEPHRITIS', 'ACUTE PYELONEPHRITIS');

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('24000520B', 'LACERATED WOUND, LEFT HAND', 'S61.9'),
    ('P24000521', 'FURUNCLE, LEFT THIGH', 'L02.4'),
    ('24000010B', 'BRONCHIAL ASTHMA IN ACUTE EXACERBATION', 'J45.9');

-- The entry window's admissions after the all-case-rate date, all discharged: 24000150 CASTRO (in-patient,
-- claim saved) and 24000152 D'ANGELO-PEÑA (in-patient, no claim yet; her member is her husband
-- O'CAMPO-NUÑEZ); out-patients 24000530B LOPEZ (hemodialysis, claim saved) and P24000531 MORALES (day
-- surgery, no claim yet).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum) VALUES
    ('000135', 'CASTRO', 'ELENA', 'BAUTISTA', '1971-05-09 00:00:00.000', '19-000300135-1', 'F', 'M',
     '17 DR. M. L. CARREON ST.', 'SAMPALOC', '1008', '0917-555-0135'),
    ('000136', 'D''ANGELO-PEÑA', 'MA. ROSARIO', 'IBAÑEZ', '1994-12-02 00:00:00.000', '', 'F', 'M',
     '9 STA. TERESITA ST.', 'SAMPALOC', '1008', '0917-555-0136'),
    ('000137', 'LOPEZ', 'RICARDO', 'SANTOS', '1957-09-14 00:00:00.000', '19-000300137-3', 'M', 'M', '45 TAFT AVE.',
     'MALATE', '1004', '0917-555-0137'),
    ('000138', 'MORALES', 'GLORIA', 'REYES', '1980-06-25 00:00:00.000', '19-000300138-4', 'F', 'S', '3 ARANETA AVE.',
     'STO. DOMINGO', '1100', '0917-555-0138');

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition) VALUES
    ('24000150', '000135', '2024-03-01 09:20:00.000', '2024-03-05 11:00:00.000', '000135', '310-A', 'INV-24-00512', 0, 0, 0,
     0, '19-000300135-1', 'D003', '1'),
    ('24000152', '000136', '2024-03-06 23:40:00.000', '2024-03-09 10:00:00.000', '000136', '212-B', 'INV-24-00530', 0, 0, 0,
     0, '19-000300152-6', 'D004', '1');

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID) VALUES
    ('24000530B', '000137', '2024-03-04 07:00:00.000', '2024-03-04 11:30:00.000', NULL, 1, 0, 0, '', 0, NULL,
     '19-000300137-3', 'D001'),
    ('P24000531', '000138', '2024-03-07 08:00:00.000', '2024-03-07 14:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000300138-4', 'D003');

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24000150', 'RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS', 'CHOLELITHIASIS; TYPE 2 DIABETES MELLITUS'),
    ('24000152', 'DENGUE FEVER WITH WARNING SIGNS', 'DENGUE HAEMORRHAGIC FEVER; ANAEMIA, UNSPECIFIED');

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('24000530B', 'END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS', 'N18.5'),
    ('P24000531', 'FIBROADENOMA, LEFT BREAST', 'D24');

-- What the medical-records office coded for them ("&Medical Records Diagnosis" of the entry window).
INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES
    ('24000150', 1, 'K80.2', 'CHOLELITHIASIS'),
    ('24000150', 2, 'E11.9', 'TYPE 2 DIABETES MELLITUS'),
    ('24000152', 1, 'A91', 'DENGUE HAEMORRHAGIC FEVER'),
    ('24000152', 2, 'D64.9', NULL),
    ('P24000531', 1, 'D24', 'FIBROADENOMA, LEFT BREAST');

-- The automatic computation's patients (see Medicare.sql): 000160 to 000167. DELOS SANTOS is a person with
-- disability, BUENAVENTURA a senior citizen. TOLENTINO's bill was closed in January 2024 (a late claim);
-- AGUSTIN's two admissions are dated from the day the data folder is made.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000160', 'VILLAROMAN', 'ANTONIO', 'CRUZ', '1975-02-11 00:00:00.000', '19-000300160-1', 'M', 'M', '21 LEGARDA ST.',
     'SAMPALOC', '1008', '0917-555-0160', 0),
    ('000161', 'SORIANO-LIM', 'BEATRIZ', 'TAN', '1986-08-30 00:00:00.000', '19-000300161-2', 'F', 'M',
     '8 BLUMENTRITT ST.', 'STA. CRUZ', '1003', '0917-555-0161', 0),
    ('000162', 'MACAPAGAL', 'RENATO', 'DIZON', '1990-01-15 00:00:00.000', '19-000300162-3', 'M', 'S', '102 DAPITAN ST.',
     'SAMPALOC', '1008', '0917-555-0162', 0),
    ('000163', 'AGUSTIN', 'LEONORA', 'PASCUAL', '1968-03-03 00:00:00.000', '19-000300163-4', 'F', 'W', '5 ESPAÑA BLVD.',
     'SAMPALOC', '1008', '0917-555-0163', 0),
    ('000165', 'BUENAVENTURA', 'FELICIDAD', 'OCAMPO', '1948-11-20 00:00:00.000', '19-000300165-6', 'F', 'W',
     '33 JUAN LUNA ST.', 'TONDO', '1012', '0917-555-0165', 0),
    ('000166', 'DELOS SANTOS', 'MIGUEL', 'ANGELES', '1982-07-07 00:00:00.000', '19-000300166-7', 'M', 'M',
     '14 R. PAPA ST.', 'STA. CRUZ', '1003', '0917-555-0166', 1),
    ('000167', 'TOLENTINO', 'ERNESTO', 'SALAZAR', '1979-09-09 00:00:00.000', '19-000300167-8', 'M', 'M',
     '61 ANDALUCIA ST.', 'STA. CRUZ', '1003', '0917-555-0167', 0);

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('24000160', '000160', '2024-04-02 08:15:00.000', '2024-04-06 10:00:00.000', '000160', '214-A', '', 0, 0, 0, 0,
     '19-000300160-1', 'D001', '1', NULL),
    ('24000161', '000161', '2024-04-08 06:40:00.000', '2024-04-12 11:00:00.000', '000161', '305-B', '', 0, 0, 0, 0,
     '19-000300161-2', 'D003', '1', NULL),
    ('24000162', '000162', '2024-04-20 21:10:00.000', '2024-04-23 09:00:00.000', '000162', '216-A', '', 0, 0, 0, 0,
     '19-000300162-3', 'D001', '1', NULL),
    ('24000163', '000163', {{day -45 09:00:00.000}},
     {{day -41 10:00:00.000}}, '000163', '210-B', '', 0, 0, 0, 0,
     '19-000300163-4', 'D001', '1', NULL),
    ('24000164', '000163', {{day -6 07:30:00.000}},
     {{day -2 10:00:00.000}}, '000163', '210-A', '', 0, 0, 0, 0,
     '19-000300163-4', 'D001', '1', NULL),
    ('24000165', '000165', '2024-05-02 10:00:00.000', '2024-05-07 10:00:00.000', '000165', '218-A', '', 0, 0, 0, 0,
     '19-000300165-6', 'D001', '1', NULL),
    ('24000166', '000166', '2024-05-10 16:20:00.000', '2024-05-13 09:30:00.000', '000166', '218-B', '', 0, 0, 0, 0,
     '19-000300166-7', 'D004', '1', NULL),
    ('24000167', '000167', '2024-01-22 11:00:00.000', '2024-01-26 10:00:00.000', '000167', '212-A', '', 0, 0, 0, 0,
     '19-000300167-8', 'D001', '1', '2024-01-27 16:00:00.000');

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24000160', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('24000161', 'RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS; DIARRHEA',
     'CHOLELITHIASIS; ACUTE GASTROENTERITIS'),
    ('24000162', 'END-STAGE RENAL DISEASE, UREMIA, FOR HEMODIALYSIS', 'CHRONIC KIDNEY DISEASE, STAGE 5'),
    ('24000163', 'ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION', 'ACUTE GASTROENTERITIS'),
    ('24000164', 'ACUTE GASTROENTERITIS, RECURRENT', 'ACUTE GASTROENTERITIS'),
    ('24000165', 'PNEUMONIA IN THE ELDERLY, MODERATE RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('24000166', 'DENGUE FEVER WITH WARNING SIGNS', 'DENGUE HAEMORRHAGIC FEVER'),
    ('24000167', 'PNEUMONIA', 'PNEUMONIA, UNSPECIFIED ORGANISM');

-- What the medical-records office recorded of the computation's admissions and of the entry window's: the
-- coded diagnoses ("IC&D" of the computation window, "&Medical Records Diagnosis" of the entry window) and
-- the written and coded procedures ("IC&P", "&Medical Records Procedures").
INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES
    ('24000160', 1, 'J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('24000161', 1, 'K80.2', 'CHOLELITHIASIS'),
    ('24000161', 2, 'A09', 'ACUTE GASTROENTERITIS'),
    ('24000162', 1, 'N18.5', 'CHRONIC KIDNEY DISEASE, STAGE 5'),
    ('24000162', 2, 'I10', NULL);

UPDATE tbPatientHistory SET Procedures = 'APPENDECTOMY UNDER SPINAL ANESTHESIA, 02/11/2024'
    WHERE IDNum = '24000098';
UPDATE tbPatientHistory SET Procedures = 'LAPAROSCOPIC CHOLECYSTECTOMY, 03/02/2024'
    WHERE IDNum IN ('24000150', '24000161');
UPDATE tbPatientHistory SET Procedures = 'HEMODIALYSIS, 3 SESSIONS' WHERE IDNum = '24000162';
UPDATE tbOutPatientHistory SET Procedures = 'EXCISION OF FIBROADENOMA, LEFT BREAST' WHERE IDNum = 'P24000531';

INSERT INTO tbPatientProcedure (IDNum, ProcOrder, RVSCode, Description) VALUES
    ('24000098', 1, '44950', 'APPENDECTOMY'),
    ('24000150', 1, '47562', 'LAPAROSCOPY, SURGICAL; CHOLECYSTECTOMY'),
    ('24000161', 1, '47562', 'LAPAROSCOPY, SURGICAL; CHOLECYSTECTOMY'),
    ('24000162', 1, '90935', 'HEMODIALYSIS PROCEDURE WITH SINGLE PHYSICIAN EVALUATION'),
    ('24000162', 2, '90935', ''),
    ('24000162', 3, '90935', 'HEMODIALYSIS PROCEDURE, SECOND SESSION'),
    ('P24000531', 1, '19120', 'EXCISION OF CYST, FIBROADENOMA OR OTHER BENIGN TUMOR OF BREAST');

-- The out-patient automatic computation's patients: 24000570B TOLENTINO (a gastroenteritis visit, its first
-- case rate alone below the bill) and P24000571 SALVADOR (pneumonia with gastroenteritis, a first and a
-- second case rate).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum) VALUES
    ('000170', 'TOLENTINO', 'ANDRES', 'LUNA', '1988-02-11 00:00:00.000', '19-000300170-2', 'M', 'S', '8 P. NOVAL ST.',
     'SAMPALOC', '1008', '0917-555-0170'),
    ('000171', 'SALVADOR', 'TERESITA', 'DIAZ', '1962-10-30 00:00:00.000', '19-000300171-3', 'F', 'W', '21 LEGARDA ST.',
     'SAMPALOC', '1008', '0917-555-0171');

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID) VALUES
    ('24000570B', '000170', '2024-04-15 08:00:00.000', '2024-04-15 16:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000300170-2', 'D001'),
    ('P24000571', '000171', '2024-04-16 07:30:00.000', '2024-04-16 18:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000300171-3', 'D001'),
    -- TOLENTINO again, through the emergency room (ER number ER-24-0572): at GEBA computed as an in-patient,
    -- elsewhere in the out-patient window.
    ('P24000572', '000170', '2024-06-03 22:10:00.000', '2024-06-04 04:00:00.000', 'ER-24-0572', 0, 0, 0, '', 0, NULL,
     '19-000300170-2', 'D001');

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('24000570B', 'ACUTE GASTROENTERITIS WITH MILD DEHYDRATION', 'A09'),
    ('P24000571', 'PNEUMONIA; ACUTE GASTROENTERITIS', 'J18.9'),
    ('P24000572', 'ACUTE GASTROENTERITIS, SEEN AT THE EMERGENCY ROOM', 'A09');

-- Out-patients whose computations meet the availment rules: VILLANUEVA (000172) on hemodialysis within the
-- yearly allotment of 90 sessions, GARCIA (000173) on hemodialysis with the allotment used up, MENDOZA
-- (000174) back within 90 days for the same case rate, and BAUTISTA (000175) whose bill was closed the day
-- after the visit (a late submission).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum) VALUES
    ('000172', 'VILLANUEVA', 'ROSA', 'PINEDA', '1958-06-02 00:00:00.000', '19-000300172-4', 'F', 'M', '3 MACEDA ST.',
     'SAMPALOC', '1008', '0917-555-0172'),
    ('000173', 'GARCIA', 'PEDRO', 'LIM', '1960-01-19 00:00:00.000', '19-000300173-5', 'M', 'M', '11 DAPITAN ST.',
     'SAMPALOC', '1008', '0917-555-0173'),
    ('000174', 'MENDOZA', 'CARLO', 'REYES', '1992-09-09 00:00:00.000', '19-000300174-6', 'M', 'S', '40 LACSON AVE.',
     'SAMPALOC', '1008', '0917-555-0174'),
    ('000175', 'BAUTISTA', 'LIZA', 'CRUZ', '1985-12-01 00:00:00.000', '19-000300175-7', 'F', 'S', '7 BLUMENTRITT ST.',
     'STA. CRUZ', '1014', '0917-555-0175');

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID, BillingDate) VALUES
    ('24000572B', '000172', '2024-04-08 07:00:00.000', '2024-04-08 11:00:00.000', NULL, 1, 0, 0, '', 0, NULL,
     '19-000300172-4', 'D001', NULL),
    ('24000573B', '000172', '2024-04-22 07:00:00.000', '2024-04-22 11:00:00.000', NULL, 1, 0, 0, '', 0, NULL,
     '19-000300172-4', 'D001', NULL),
    ('24000574B', '000173', '2024-01-03 07:00:00.000', '2024-01-03 11:00:00.000', NULL, 1, 0, 0, '', 0, NULL,
     '19-000300173-5', 'D001', NULL),
    ('24000575B', '000173', '2024-04-23 07:00:00.000', '2024-04-23 11:00:00.000', NULL, 1, 0, 0, '', 0, NULL,
     '19-000300173-5', 'D001', NULL),
    ('P24000576', '000174', '2024-03-20 09:00:00.000', '2024-03-20 15:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000300174-6', 'D001', NULL),
    ('P24000577', '000174', '2024-04-25 09:00:00.000', '2024-04-25 15:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000300174-6', 'D001', NULL),
    ('24000578B', '000175', '2024-04-10 08:00:00.000', '2024-04-10 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000300175-7', 'D001', '2024-04-11 09:00:00.000');

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('24000572B', 'END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS', 'N18.5'),
    ('24000573B', 'END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS', 'N18.5'),
    ('24000574B', 'END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS', 'N18.5'),
    ('24000575B', 'END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS', 'N18.5'),
    ('P24000576', 'ACUTE GASTROENTERITIS', 'A09'),
    ('P24000577', 'ACUTE GASTROENTERITIS, RECURRENT', 'A09'),
    ('24000578B', 'ACUTE GASTROENTERITIS WITH MILD DEHYDRATION', 'A09');

-- The tagging demo's patients (see Medicare.sql): 000180 GALVEZ, whose bill waits to be tagged, and 000181
-- LACSON, whose claim was tagged, computed and given a credit memo before a late charge came in.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000180', 'GALVEZ', 'ROSARIO', 'DE LEON', '1980-06-21 00:00:00.000', '19-000300180-1', 'F', 'M', '9 P. NOVAL ST.',
     'SAMPALOC', '1008', '0917-555-0180', 0),
    ('000181', 'LACSON', 'TERESITA', 'REYES', '1972-10-05 00:00:00.000', '19-000300181-2', 'F', 'M',
     '27 M. DE SANTOS ST.', 'TONDO', '1012', '0917-555-0181', 0);

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('24000180', '000180', '2024-06-10 08:00:00.000', '2024-06-14 10:00:00.000', '000180', '220-A', '', 0, 0, 0, 0,
     '19-000300180-1', 'D001', '1', NULL),
    ('24000181', '000181', '2024-06-17 07:30:00.000', '2024-06-20 11:00:00.000', '000181', '222-B', '', 0, 0, 0, 0,
     '19-000300181-2', 'D001', '1', NULL);

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24000180', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('24000181', 'ACUTE GASTROENTERITIS WITH SOME DEHYDRATION', 'ACUTE GASTROENTERITIS');


-- Payments. Four more claims transmitted on 03/01/2024 (T2024-0007), each of a patient of its own, made from
-- PASCUAL's claim 23004410 (same diagnosis, computation and charges: the hospital claims 6200.00):
--   24000701 VILLAREAL, paid by receipt OR-900101 alone: 6076.00 net of 124.00 tax, split 3200/2100/900, and
--            its physician D001's share of 1500.00 paid under the same receipt; the receipt (7576.00) is used up;
--   24000702 BERNARDO and 24000703 CATACUTAN, paid together by receipt OR-900202 (18000.00): 6076.00 and
--            9000.00, so 2924.00 of it is left; 24000703 is over-paid by 2800.00, of which a petty-cash voucher
--            refunded 800.00;
--   24000704 DIMAANO, not paid yet.
-- The cashier's lines of both receipts are dated in March 2024, for the receipt picker.
CREATE TEMP TABLE pay_new (n TEXT, hosp TEXT, last TEXT, first TEXT, middle TEXT, member TEXT, adm TIMESTAMP,
    dcr TIMESTAMP);
INSERT INTO pay_new VALUES
    ('24000701', '000701', 'VILLAREAL', 'ERLINDA', 'CASTILLO', '19-000200701-1', '2024-02-05 08:00:00.000', '2024-02-09 10:00:00.000'),
    ('24000702', '000702', 'BERNARDO', 'TOMAS', 'AQUINO', '19-000200702-2', '2024-02-06 09:00:00.000', '2024-02-10 11:00:00.000'),
    ('24000703', '000703', 'CATACUTAN', 'REMEDIOS', 'LIM', '19-000200703-3', '2024-02-07 10:00:00.000', '2024-02-11 09:00:00.000'),
    ('24000704', '000704', 'DIMAANO', 'ARTURO', 'REYES', '19-000200704-4', '2024-02-08 07:30:00.000', '2024-02-12 12:00:00.000');
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM tbMaster S, pay_new N WHERE S.HospNum = '000127';
UPDATE pay_t SET HospNum = z_hosp, LastName = z_last, FirstName = z_first, MiddleName = z_middle, Own_PHICMemberNumber = z_member;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO tbMaster SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM tbPatient S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n, HospNum = z_hosp, AccountNum = z_hosp, AdmDate = z_adm, DcrDate = z_dcr, Used_PHICMemberNumber = z_member;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO tbPatient SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM tbPatientHistory S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO tbPatientHistory SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM main.tbMedMember S, pay_new N WHERE S.MemberNumber = '19-000200127-5';
UPDATE pay_t SET MemberNumber = z_member, LastName = z_last, FirstName = z_first, MiddleName = z_middle, HospNum = z_hosp;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO main.tbMedMember SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM main.tbMedRelationship S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n, Membernumber = z_member;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO main.tbMedRelationship SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM main.tbMedPatient S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n, HospNum = z_hosp, AdmDate = z_adm, DcrDate = z_dcr, MemberNumber = z_member, LastName = z_last, FirstName = z_first, MiddleName = z_middle, TransmittalNum = 'T2024-0007', TransDate = '2024-03-01 00:00:00.000', ClaimDate = z_dcr, PHICReceived = '2024-03-05 09:00:00.000';
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO main.tbMedPatient SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM main.tbMedActual S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n, HospNum = z_hosp;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO main.tbMedActual SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM main.tbMedClaim S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO main.tbMedClaim SELECT * FROM pay_t;
DROP TABLE pay_t;
CREATE TEMP TABLE pay_t AS SELECT S.*, N.n AS z_n, N.hosp AS z_hosp, N.last AS z_last, N.first AS z_first, N.middle AS z_middle, N.member AS z_member, N.adm AS z_adm, N.dcr AS z_dcr FROM main.tbMedDiagnosis S, pay_new N WHERE S.IDNum = '23004410';
UPDATE pay_t SET IDNum = z_n;
ALTER TABLE pay_t DROP COLUMN z_n;
ALTER TABLE pay_t DROP COLUMN z_hosp;
ALTER TABLE pay_t DROP COLUMN z_last;
ALTER TABLE pay_t DROP COLUMN z_first;
ALTER TABLE pay_t DROP COLUMN z_middle;
ALTER TABLE pay_t DROP COLUMN z_member;
ALTER TABLE pay_t DROP COLUMN z_adm;
ALTER TABLE pay_t DROP COLUMN z_dcr;
INSERT INTO main.tbMedDiagnosis SELECT * FROM pay_t;
DROP TABLE pay_t;
DROP TABLE pay_new;

INSERT INTO main.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                                   DoctorName, OrNumber, Payment, DatePaid, WTax, Net) VALUES
    ('24000701', 'D001', 'P', 3000, 1500, 1500, 'DAILY VISIT 02/05/2024-02/09/2024', '2024-02-09 00:00:00.000',
     'DELA CRUZ, JUAN M.', 'OR-900101', 1500, '2024-03-08 00:00:00.000', 10, 1366.07);
-- How their stays ended, as their transmittals' eClaims files state it.
INSERT INTO main.tbMedConfinementInfo (idnum, isPatientReferred, PatientDisposition, AccomodationType, NewbornCarePackge,
                                       TBDotsPackge) VALUES
    ('24000701', 0, 'R', 'N', 'ABC', ''), ('24000702', 0, 'R', 'N', 'ABC', ''), ('24000703', 0, 'I', 'N', 'ABC', ''),
    ('24000704', 0, 'I', 'N', 'ABC', '');
INSERT INTO main.tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt,
                                   APVNum, Period, RefundAmount, RefundDate, UserID) VALUES
    ('24000701', 1, 'OR-900101', '2024-03-08 00:00:00.000', 6076, 124, 3200, 2100, 900, 0, 'APV-2024-0311', 'MARCH 2024', NULL, NULL, 'CLERK'),
    ('24000702', 1, 'OR-900202', '2024-03-12 00:00:00.000', 6076, 124, 3200, 2100, 900, 0, 'APV-2024-0322', 'MARCH 2024', NULL, NULL, 'CLERK'),
    ('24000703', 1, 'OR-900202', '2024-03-12 00:00:00.000', 9000, 0, 0, 0, 0, 0, 'APV-2024-0322', 'MARCH 2024', 800, '2024-03-14 00:00:00.000', 'CLERK');
INSERT INTO main.tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, Payment, PatientName, UserID) VALUES
    ('24000703', 'OR-900202', '2024-03-14 00:00:00.000', 'REFUND OF PHIC OVER PAYMENT', 'FIRST OF TWO', 800, 9000,
     'CATACUTAN, REMEDIOS LIM', 'CLERK');
-- The deduction for the insurer on each bill ("SS"), which the payment list compares with what was paid.
INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID) VALUES
    ('24000701', 'SS', 'PHIC', 6200, 1, 'SS-701', '2024-02-09 09:00:00.000', '', 'CLERK'),
    ('24000702', 'SS', 'PHIC', 6200, 1, 'SS-702', '2024-02-10 10:00:00.000', '', 'CLERK'),
    ('24000703', 'SS', 'PHIC', 6200, 1, 'SS-703', '2024-02-11 08:00:00.000', '', 'CLERK'),
    ('24000704', 'SS', 'PHIC', 6200, 1, 'SS-704', '2024-02-12 11:00:00.000', '', 'CLERK');
-- The cashier's receipts of the insurer's payments, those of the payments already posted included (OR-884512
-- carries PASCUAL's 12,500.00 and CASTRO's surgeon's 8,000.00).
INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount, Amount, TransDate) VALUES
    ('OR-884512', 'CP', 'PHIC', 20500, 20500, '2023-12-15 00:00:00.000'),
    ('OR-884760', 'CP', 'PHIC', 1450, 1450, '2024-03-01 00:00:00.000'),
    ('OR-551203', 'CP', 'PHIC', 9800, 9800, '2012-05-18 00:00:00.000'),
    ('OR-300871', 'CP', 'PHIC', 6200, 6200, '2009-06-11 00:00:00.000'),
    ('OR-900101', 'CP', 'PHIC', 7576, 7576, '2024-03-08 00:00:00.000'),
    ('OR-900202', 'CP', 'PHIC', 18000, 18000, '2024-03-12 00:00:00.000'),
    ('OR-900303', 'CP', 'PHIC', 6076, 6076, '2024-03-14 00:00:00.000');
INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID) VALUES
    ('PHIC', 'CP', 'PHIC', 7576, 1, 'OR-900101', '2024-03-08 10:15:00.000', '', 'CASHIER'),
    ('PHIC', 'CP', 'PHIC', 10000, 1, 'OR-900202', '2024-03-12 09:00:00.000', '', 'CASHIER'),
    ('PHIC', 'CP', 'PHIC', 8000, 1, 'OR-900202', '2024-03-12 09:05:00.000', '', 'CASHIER'),
    ('PHIC', 'CP', 'PHIC', 6076, 1, 'OR-900303', '2024-03-14 14:30:00.000', '', 'CASHIER');

-- The middle-period entry window's admissions (forms date 2012-01-01 to all-case-rate date 2014-01-01), all
-- computed and on the Computed list: 13000610 DEL ROSARIO-PEÑAFLOR (in-patient, claim saved), 13000612
-- O'HARA (in-patient, no claim yet), out-patients 13000615B NUÑEZ (claim saved, seven diagnoses) and
-- 13000617B SANTIAGO (no claim yet).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum) VALUES
    ('000610', 'DEL ROSARIO-PEÑAFLOR', 'MA. TERESA', 'IBAÑEZ', '1968-02-14 00:00:00.000', '19-000400610-1', 'F', 'M',
     '22 P. NOVAL ST.', 'SAMPALOC', '1008', '0917-555-0610'),
    ('000611', 'O''HARA', 'JOSE MIGUEL', 'DE LA CRUZ', '1975-10-03 00:00:00.000', '19-000400611-2', 'M', 'M',
     '5 ARANETA AVE.', 'STO. DOMINGO', '1100', '0917-555-0611'),
    ('000612', 'NUÑEZ', 'CARMELA', 'SANTOS', '1959-06-21 00:00:00.000', '', 'F', 'W', '14 TAFT AVE.', 'MALATE',
     '1004', '0917-555-0612'),
    ('000613', 'SANTIAGO', 'PEDRO', 'LIM', '1982-12-30 00:00:00.000', '19-000400613-4', 'M', 'S', '8 ESPAÑA BLVD.',
     'SAMPALOC', '1008', '0917-555-0613');

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition) VALUES
    ('13000610', '000610', '2013-05-06 08:15:00.000', '2013-05-10 10:30:00.000', '000610', '305-A', 'INV-13-00610', 0, 0,
     0, 0, '19-000400610-1', 'D001', '1'),
    ('13000612', '000611', '2013-07-01 14:00:00.000', '2013-07-04 09:00:00.000', '000611', '210-B', 'INV-13-00612', 0, 0,
     0, 0, '19-000400611-2', 'D001', '1');

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID) VALUES
    ('13000615B', '000612', '2013-03-11 09:00:00.000', '2013-03-11 15:30:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000400612-3', 'D001'),
    ('13000617B', '000613', '2013-09-20 10:00:00.000', '2013-09-20 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000400613-4', 'D003');

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('13000610', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 'PNEUMONIA; ESSENTIAL HYPERTENSION'),
    ('13000612', 'ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION', 'ACUTE GASTROENTERITIS; HYPOKALEMIA');

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('13000615B', 'LACERATED WOUND, RIGHT FOREARM', 'S51.8'),
    ('13000617B', 'INGROWN TOENAIL, LEFT BIG TOE', 'L60.0');

INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES
    ('13000610', 1, 'J18.9', 'PNEUMONIA, UNSPECIFIED'),
    ('13000610', 2, 'I10', 'ESSENTIAL HYPERTENSION'),
    ('13000612', 1, 'A09', 'GASTROENTERITIS'),
    ('13000612', 2, 'E87.6', 'HYPOKALEMIA');
-- Claim Form 1 (h34a): two confined patients, admitted a few days before the data folder is made. 000861
-- D'SOUZA-PEÑA is claimed under her husband's membership and has a saved Claim Form 1; 000862 MAÑALAC has
-- none yet. Their members' confinements in other hospitals are in Medicare.sql.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000861', 'D''SOUZA-PEÑA', 'CARMINA', 'LUNA', '1991-02-11 00:00:00.000', '190008610019', 'F', 'M', '14 STO. NIÑO ST.',
     'TONDO', '1000', '0917-555-0861', 0),
    ('000862', 'MAÑALAC', 'JOSE', 'O''REILLY', '1958-09-09 00:00:00.000', '', 'M', 'M', '3 P. GOMEZ ST.', 'QUIAPO',
     '1001', '0917-555-0862', 0);
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('26000861', '000861', {{day -3 09:00:00.000}}, NULL, '000861', '310-A', '', 0, 0, 0, 0,
     '190008610027', 'D008', '', NULL),
    ('26000862', '000862', {{day -2 15:30:00.000}}, NULL, '000862', '312-B', '', 0, 0, 0, 0,
     '', 'D008', '', NULL);
-- A direct filer (DELA PEÑA, whose claim 24000777D she files herself under her husband's membership) and a
-- maternity care package patient (MAGBANUA, admitted for her delivery; her claim is computed).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      ZipCode, ContactNum) VALUES
    ('000777', 'DELA PEÑA', 'ROSARIO', 'D''ANGELO', '1979-08-14 00:00:00.000', '', 'F', 'M', '14 GEN. LUNA ST., ERMITA, MANILA', '1000', '0917-555-0777'),
    ('000888', 'MAGBANUA', 'LIZA', 'PEÑAFLOR', '1994-02-02 00:00:00.000', '19-000200888-4', 'F', 'M', '9 P. GIL ST., PACO, MANILA', '1007', '0917-555-0888');
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID) VALUES
    ('24000888', '000888', '2024-05-20 14:30:00.000', '2024-05-22 10:00:00.000', '000888', '210-A', '', 0, 0, 0, 0,
     '19-000200888-4', 'D001');
-- The nearly elapsed direct filer VILLANUEVA (claim 26000779D).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      ZipCode, ContactNum) VALUES
    ('000779', 'VILLANUEVA', 'MARIA CONCEPCION', 'DE GUZMAN', '1958-03-19 00:00:00.000', '19-000200779-3', 'F', 'W',
     '27 MABINI ST., MALATE, MANILA', '1004', '0917-555-0779');
-- Two claims near the end of their filing period (see Medicare.sql): LAUREL and DIMAGIBA were discharged 50
-- and 57 days before the data folder is made.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000871', 'LAUREL', 'TERESITA', 'AQUINO', '1971-06-19 00:00:00.000', '19-000300871-1', 'F', 'M', '7 MACEDA ST.',
     'SAMPALOC', '1008', '0917-555-0871', 0),
    ('000872', 'DIMAGIBA', 'ROMEO', 'SISON', '1965-12-01 00:00:00.000', '19-000300872-2', 'M', 'M', '40 TAYUMAN ST.',
     'TONDO', '1012', '0917-555-0872', 0);
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('26000871', '000871', {{day -54 08:00:00.000}},
     {{day -50 10:00:00.000}}, '000871', '214-A', '', 0, 0, 0, 0,
     '19-000300871-1', 'D001', '1', {{day -50 09:00:00.000}}),
    ('26000872', '000872', {{day -60 14:00:00.000}},
     {{day -57 11:00:00.000}}, '000872', '216-A', '', 0, 0, 0, 0,
     '19-000300872-2', 'D001', '1', {{day -57 10:00:00.000}});
-- The mandatory monthly report's month, October 2021: fourteen admissions, of which thirteen were discharged in
-- the month (two died, two were born in the month, two had caesarean sections, one a normal delivery, one a
-- tubal ligation, two an appendectomy), one came in from September and one stayed into November. The claims
-- office keeps claims (NHIP) for 21100001, 03, 04, 05, 07, 08, 12 and 14 (Medicare.sql).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('211001', 'ARELLANO', 'CORAZON', 'BAUTISTA', '1950-02-11 00:00:00.000', '19-000211001-1', 'F', 'W', '12 P. NOVAL ST.', 'SAMPALOC', '1008', '', 0),
    ('211002', 'BERNARDO', 'EMILIO', 'CRUZ', '1962-07-30 00:00:00.000', '', 'M', 'M', '3 LAON LAAN ST.', 'SAMPALOC', '1008', '', 0),
    ('211003', 'CASTILLO', 'LEONORA', 'DIAZ', '1941-11-05 00:00:00.000', '19-000211003-3', 'F', 'W', '88 DAPITAN ST.', 'SAMPALOC', '1008', '', 0),
    ('211004', 'DOMINGO', 'RAFAEL', 'ESTRADA', '1988-04-19 00:00:00.000', '19-000211004-4', 'M', 'S', '5 MAYON ST.', 'QUIAPO', '1001', '', 0),
    ('211005', 'ESPIRITU', 'MARIBEL', 'FLORES', '1995-09-02 00:00:00.000', '19-000211005-5', 'F', 'S', '40 ESPAÑA BLVD.', 'SAMPALOC', '1008', '', 0),
    ('211006', 'FERRER', 'JOSELITO', 'GARCIA', '2001-12-24 00:00:00.000', '', 'M', 'S', '19 TOMAS MAPUA ST.', 'STA. CRUZ', '1003', '', 0),
    ('211007', 'GONZALES', 'ROSARIO', 'HERNANDEZ', '1993-03-08 00:00:00.000', '19-000211007-7', 'F', 'M', '7 BLUMENTRITT ST.', 'STA. CRUZ', '1003', '', 0),
    ('211008', 'IGNACIO', 'TERESA', 'JIMENEZ', '1990-06-14 00:00:00.000', '19-000211008-8', 'F', 'M', '21 ANTIPOLO ST.', 'SAMPALOC', '1008', '', 0),
    ('211009', 'JAVIER', 'MILAGROS', 'LOPEZ', '1987-01-27 00:00:00.000', '', 'F', 'M', '9 MACEDA ST.', 'SAMPALOC', '1008', '', 0),
    ('211010', 'LACSON', 'ANTONIO', 'MENDOZA', '1948-08-16 00:00:00.000', '', 'M', 'M', '66 G. TUAZON ST.', 'SAMPALOC', '1008', '', 0),
    ('211011', 'GONZALES', 'BABY BOY', 'HERNANDEZ', '2021-10-12 00:00:00.000', '', 'M', 'S', '7 BLUMENTRITT ST.', 'STA. CRUZ', '1003', '', 0),
    ('211012', 'IGNACIO', 'BABY GIRL', 'JIMENEZ', '2021-10-20 00:00:00.000', '19-000211008-8', 'F', 'S', '21 ANTIPOLO ST.', 'SAMPALOC', '1008', '', 0),
    ('211013', 'MANALO', 'PEDRO', 'NAVARRO', '1979-05-05 00:00:00.000', '', 'M', 'M', '14 LACSON AVE.', 'SAMPALOC', '1008', '', 0),
    ('211014', 'NATIVIDAD', 'GLORIA', 'OCAMPO', '1983-10-10 00:00:00.000', '19-000211014-4', 'F', 'M', '2 DAPITAN ST.', 'SAMPALOC', '1008', '', 0);
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition) VALUES
    ('21100001', '211001', '2021-10-03 09:00:00.000', '2021-10-08 10:00:00.000', '211001', '214-A', '', 0, 0, 0, 0, '19-000211001-1', 'D001', '1'),
    ('21100002', '211002', '2021-10-05 13:00:00.000', '2021-10-09 11:00:00.000', '211002', '215-A', '', 0, 0, 0, 0, '', 'D001', '1'),
    ('21100003', '211003', '2021-10-10 22:00:00.000', '2021-10-14 05:30:00.000', '211003', '216-A', '', 0, 0, 0, 0, '19-000211003-3', 'D001', '4'),
    ('21100004', '211004', '2021-10-11 08:00:00.000', '2021-10-13 15:00:00.000', '211004', '217-A', '', 0, 0, 0, 0, '19-000211004-4', 'D001', '1'),
    ('21100005', '211005', '2021-10-12 02:00:00.000', '2021-10-15 09:00:00.000', '211005', '218-A', '', 0, 0, 0, 0, '19-000211005-5', 'D003', '1'),
    ('21100006', '211006', '2021-10-16 19:00:00.000', '2021-10-19 10:00:00.000', '211006', '219-A', '', 0, 0, 0, 0, '', 'D003', '1'),
    ('21100007', '211007', '2021-10-11 23:00:00.000', '2021-10-14 10:00:00.000', '211007', '301-B', '', 0, 0, 0, 0, '19-000211007-7', 'D003', '1'),
    ('21100008', '211008', '2021-10-19 07:00:00.000', '2021-10-23 10:00:00.000', '211008', '302-B', '', 0, 0, 0, 0, '19-000211008-8', 'D003', '1'),
    ('21100009', '211009', '2021-10-24 06:00:00.000', '2021-10-28 10:00:00.000', '211009', '303-B', '', 0, 0, 0, 0, '', 'D003', '1'),
    ('21100010', '211010', '2021-10-26 04:00:00.000', '2021-10-27 16:20:00.000', '211010', '220-A', '', 0, 0, 0, 0, '', 'D001', '4'),
    ('21100011', '211011', '2021-10-12 01:15:00.000', '2021-10-14 10:00:00.000', '211011', 'NUR-1', '', 0, 0, 0, 0, '', 'D001', '1'),
    ('21100012', '211012', '2021-10-20 08:40:00.000', '2021-10-23 10:00:00.000', '211012', 'NUR-2', '', 0, 0, 0, 0, '19-000211008-8', 'D001', '1'),
    ('21100013', '211013', '2021-10-30 20:00:00.000', '2021-11-03 10:00:00.000', '211013', '221-A', '', 0, 0, 0, 0, '', 'D001', '1'),
    ('21100014', '211014', '2021-09-28 15:00:00.000', '2021-10-02 10:00:00.000', '211014', '222-A', '', 0, 0, 0, 0, '19-000211014-4', 'D001', '1');
INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES
    ('21100001', 1, 'J18.9', 'PNEUMONIA'), ('21100002', 1, 'J18.9', 'PNEUMONIA'),
    ('21100003', 1, 'J18.9', 'PNEUMONIA'), ('21100003', 2, 'I50.9', 'HEART FAILURE'),
    ('21100004', 1, 'A09', 'ACUTE GASTROENTERITIS'), ('21100005', 1, 'K35.8', 'ACUTE APPENDICITIS'),
    ('21100006', 1, 'K35.8', 'ACUTE APPENDICITIS'), ('21100007', 1, 'O80', 'PREGNANCY UTERINE, FULL TERM'),
    ('21100008', 1, 'O33.9', 'CEPHALOPELVIC DISPROPORTION'), ('21100009', 1, 'O33.9', 'CEPHALOPELVIC DISPROPORTION'),
    ('21100010', 1, 'I21.9', 'ACUTE MYOCARDIAL INFARCTION'), ('21100011', 1, 'Z38.0', 'HEALTHY LIVEBORN INFANT'),
    ('21100012', 1, 'Z38.0', 'HEALTHY LIVEBORN INFANT'), ('21100013', 1, 'A90', 'DENGUE FEVER'),
    ('21100014', 1, 'A90', 'DENGUE FEVER');
INSERT INTO tbPatientProcedure (IDNum, ProcOrder, RVSCode, Description) VALUES
    ('21100005', 1, '44950', 'APPENDECTOMY'), ('21100006', 1, '44950', 'APPENDECTOMY'),
    ('21100007', 1, '59400', 'NORMAL SPONTANEOUS DELIVERY'),
    ('21100008', 1, '59513', 'LOW SEGMENT CESAREAN SECTION'),
    ('21100009', 1, '59513', 'LOW SEGMENT CESAREAN SECTION'), ('21100009', 2, '58600', 'BILATERAL TUBAL LIGATION');

-- The first-period entry window's admissions (before the forms date 2012-01-01): 11000361 ESTRELLA-MAÑALAC
-- (in-patient, claim saved with six diagnoses and five physicians), 11000363 D'AQUINO (in-patient, no claim
-- and no computation; five physicians, two surgeons and an anesthesiologist attended), out-patients
-- 11000365B IBAÑEZ (claim saved, seven diagnoses) and 11000367B TOLENTINO (no claim yet). Their members are
-- found by their SSS or GSIS number.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum) VALUES
    ('000361', 'ESTRELLA-MAÑALAC', 'ROSARIO', 'DIZON', '1950-04-18 00:00:00.000', '03-1036101-5', 'F', 'M',
     '41 M. H. DEL PILAR ST.', 'ERMITA', '1000', '0917-555-0361'),
    ('000363', 'D''AQUINO', 'FERNANDO', 'REYES', '1962-09-09 00:00:00.000', '2000-0363-11', 'M', 'M',
     '7 LEGARDA ST.', 'SAMPALOC', '1008', '0917-555-0363'),
    ('000365', 'IBAÑEZ', 'LUCIA', 'PONCE', '1971-01-27 00:00:00.000', '03-1036505-9', 'F', 'S', '19 QUIRINO AVE.',
     'PACO', '1007', '0917-555-0365'),
    ('000367', 'TOLENTINO', 'ANDRES', 'CRUZ', '1985-06-02 00:00:00.000', '33-1036707-2', 'M', 'S', '3 ANONAS ST.',
     'STA. MESA', '1016', '0917-555-0367');

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition) VALUES
    ('11000361', '000361', '2011-03-14 09:20:00.000', '2011-03-21 11:45:00.000', '000361', '302-A', 'INV-11-00361', 0, 0,
     0, 0, '03-1036101-5', 'D001', '1'),
    ('11000363', '000363', '2011-10-03 16:40:00.000', '2011-10-08 10:15:00.000', '000363', '208-B', 'INV-11-00363', 0, 0,
     0, 0, '2000-0363-11', 'D004', '1');

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID) VALUES
    ('11000365B', '000365', '2011-06-17 08:30:00.000', '2011-06-17 14:10:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '03-1036505-9', 'D003'),
    ('11000367B', '000367', '2011-11-25 13:00:00.000', '2011-11-25 16:20:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '33-1036707-2', 'D001');

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('11000361', 'CONGESTIVE HEART FAILURE', 'CONGESTIVE HEART FAILURE; ATRIAL FIBRILLATION'),
    ('11000363', 'ACUTE CHOLECYSTITIS', 'ACUTE CHOLECYSTITIS WITH CHOLELITHIASIS, S/P CHOLECYSTECTOMY');

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('11000365B', 'SEBACEOUS CYST, BACK', 'L72.1'),
    ('11000367B', 'ANIMAL BITE, LEFT LEG', 'W54');

-- The logbooks of October 2021 (Billing.sql): two out-patients swabbed for RT-PCR on the same morning,
-- 21100501B LUNA through the emergency room (the claims office keeps her claim, Medicare.sql) and P21100502
-- MACARAIG (no claim).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('211501', 'LUNA', 'ESPERANZA', 'RIVERA', '1972-05-09 00:00:00.000', '19-000211501-1', 'F', 'M', '31 MAYON ST.', 'QUIAPO', '1001', '', 0),
    ('211502', 'MACARAIG', 'TEODORO', 'SALAZAR', '1966-01-21 00:00:00.000', '', 'M', 'M', '8 LAON LAAN ST.', 'SAMPALOC', '1008', '', 0);
INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID) VALUES
    ('21100501B', '211501', '2021-10-05 08:40:00.000', '2021-10-05 15:00:00.000', 'ER-21-1005', 0, 0, 0, '', 0, NULL,
     '19-000211501-1', 'D001'),
    ('P21100502', '211502', '2021-10-05 09:00:00.000', '2021-10-05 11:30:00.000', NULL, 0, 0, 0, '', 0, NULL, '', 'D001');

-- The New-rules computation's patients (see Medicare.sql): 000501 to 000513, one admission each, in 2013 but
-- NEPOMUCENO's (October 2011).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000501', 'ALCANTARA', 'REYNALDO', 'BAUTISTA', '1970-03-15 00:00:00.000', '19-000500501-1', 'M', 'M',
     '12 LAONG NASA ST.', 'TONDO', '1012', '0917-555-0501', 0),
    ('000502', 'BALTAZAR', 'GLORIA', 'MENDEZ', '1965-06-20 00:00:00.000', '19-000500502-2', 'F', 'M',
     '45 M. DELA FUENTE ST.', 'SAMPALOC', '1008', '0917-555-0502', 0),
    ('000503', 'CAYETANO', 'ROGELIO', 'PINEDA', '1958-09-02 00:00:00.000', '19-000500503-3', 'M', 'M',
     '3 TAYUMAN ST.', 'TONDO', '1012', '0917-555-0503', 0),
    ('000504', 'DIMACULANGAN', 'PERLA', 'SORIANO', '1962-11-30 00:00:00.000', '19-000500504-4', 'F', 'W',
     '77 ORORAMA ST.', 'STA. CRUZ', '1003', '0917-555-0504', 0),
    ('000505', 'ESGUERRA', 'WILFREDO', 'CANLAS', '1975-01-08 00:00:00.000', '19-000500505-5', 'M', 'S',
     '9 GEN. LUNA ST.', 'ERMITA', '1000', '0917-555-0505', 0),
    ('000506', 'FAJARDO', 'CONCEPCION', 'REYES', '1968-04-12 00:00:00.000', '19-000500506-6', 'F', 'M',
     '21 DON QUIJOTE ST.', 'SAMPALOC', '1008', '0917-555-0506', 0),
    ('000507', 'GATCHALIAN', 'HERMINIO', 'DAVID', '1950-07-19 00:00:00.000', '19-000500507-7', 'M', 'M',
     '5 MASANGKAY ST.', 'BINONDO', '1006', '0917-555-0507', 0),
    ('000508', 'HIZON', 'LOLITA', 'MANANSALA', '1972-10-25 00:00:00.000', '19-000500508-8', 'F', 'M',
     '60 SIMOUN ST.', 'SAMPALOC', '1008', '0917-555-0508', 0),
    ('000509', 'IBARRA', 'NESTOR', 'VALENZUELA', '1985-02-14 00:00:00.000', '19-000500509-9', 'M', 'S',
     '18 P. PAREDES ST.', 'SAMPALOC', '1008', '0917-555-0509', 0),
    ('000510', 'JAVELLANA', 'ROSALINDA', 'TORRES', '1979-08-08 00:00:00.000', '19-000500510-0', 'F', 'M',
     '30 JOSE ABAD SANTOS AVE.', 'TONDO', '1012', '0917-555-0510', 0),
    ('000511', 'LACSAMANA', 'BIENVENIDO', 'OCAMPO', '1963-12-01 00:00:00.000', '19-000500511-1', 'M', 'M',
     '14 ASUNCION ST.', 'BINONDO', '1006', '0917-555-0511', 0),
    ('000512', 'QUISUMBING', 'TERESITA', 'QUIMPO', '1977-05-05 00:00:00.000', '19-000500512-2', 'F', 'M',
     '52 NICANOR REYES ST.', 'SAMPALOC', '1008', '0917-555-0512', 0),
    ('000513', 'NEPOMUCENO', 'ARTURO', 'LAUREL', '1960-09-09 00:00:00.000', '19-000500513-3', 'M', 'M',
     '8 HERAN ST.', 'PACO', '1007', '0917-555-0513', 0);

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('13000501', '000501', '2013-02-04 08:00:00.000', '2013-02-08 10:00:00.000', '000501', '214-A', '', 0, 0, 0, 0,
     '19-000500501-1', 'D001', '1', NULL),
    ('13000502', '000502', '2013-03-04 08:00:00.000', '2013-03-08 10:00:00.000', '000502', '214-B', '', 0, 0, 0, 0,
     '19-000500502-2', 'D001', '1', NULL),
    ('13000503', '000503', '2013-04-01 08:00:00.000', '2013-04-05 10:00:00.000', '000503', '216-A', '', 0, 0, 0, 0,
     '19-000500503-3', 'D001', '1', NULL),
    ('13000504', '000504', '2013-05-06 08:00:00.000', '2013-05-10 10:00:00.000', '000504', '216-B', '', 0, 0, 0, 0,
     '19-000500504-4', 'D001', '1', NULL),
    ('13000505', '000505', '2013-06-03 08:00:00.000', '2013-06-07 10:00:00.000', '000505', '218-A', '', 0, 0, 0, 0,
     '19-000500505-5', 'D001', '1', NULL),
    ('13000506', '000506', '2013-07-01 08:00:00.000', '2013-07-05 10:00:00.000', '000506', '218-B', '', 0, 0, 0, 0,
     '19-000500506-6', 'D001', '1', NULL),
    ('13000507', '000507', '2013-08-05 08:00:00.000', '2013-08-09 10:00:00.000', '000507', '305-A', '', 0, 0, 0, 0,
     '19-000500507-7', 'D003', '1', NULL),
    ('13000508', '000508', '2013-09-02 08:00:00.000', '2013-09-06 10:00:00.000', '000508', '210-A', '', 0, 0, 0, 0,
     '19-000500508-8', 'D001', '1', NULL),
    ('13000509', '000509', '2013-10-07 08:00:00.000', '2013-10-11 10:00:00.000', '000509', '305-B', '', 0, 0, 0, 0,
     '19-000500509-9', 'D003', '1', NULL),
    ('13000510', '000510', '2013-11-04 08:00:00.000', '2013-11-08 10:00:00.000', '000510', '210-B', '', 0, 0, 0, 0,
     '19-000500510-0', 'D001', '1', NULL),
    ('13000511', '000511', '2013-11-18 08:00:00.000', '2013-11-22 10:00:00.000', '000511', '212-A', '', 0, 0, 0, 0,
     '19-000500511-1', 'D001', '1', NULL),
    ('13000512', '000512', '2013-10-21 08:00:00.000', '2013-10-25 10:00:00.000', '000512', '212-B', '', 0, 0, 0, 0,
     '19-000500512-2', 'D001', '1', NULL),
    ('11000512', '000513', '2011-10-03 08:00:00.000', '2011-10-07 10:00:00.000', '000513', '214-A', '', 0, 0, 0, 0,
     '19-000500513-3', 'D001', '1', NULL);

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('13000501', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('13000502', 'PNEUMONIA, HIGH RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('13000503', 'ACUTE MYOCARDIAL INFARCTION', 'ACUTE MYOCARDIAL INFARCTION'),
    ('13000504', 'SEPTIC SHOCK', 'SEPSIS, UNSPECIFIED'),
    ('13000505', 'PNEUMONIA, HIGH RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('13000506', 'COMMUNITY-ACQUIRED PNEUMONIA', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('13000507', 'SENILE CATARACT, RIGHT EYE', 'SENILE CATARACT'),
    ('13000508', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('13000509', 'ACUTE APPENDICITIS', 'ACUTE APPENDICITIS'),
    ('13000510', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('13000511', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('13000512', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('11000512', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS');

-- The older-schedule computation's patients (see Medicare.sql): 000901 to 000914, admitted in 2008 and in the
-- first days of April 2009 (before the New rules of 5 April 2009). SALONGA (000913) has two admissions of
-- 2008, 40 days apart; CASTILLO (000901) comes back in April 2009.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000901', 'CASTILLO', 'RENATO', 'AQUINO', '1961-02-11 00:00:00.000', '19-000900901-1', 'M', 'M',
     '14 ILANG-ILANG ST.', 'SAMPALOC', '1008', '0917-555-0901', 0),
    ('000902', 'DELOS SANTOS', 'MARICEL', 'RAMOS', '1974-05-23 00:00:00.000', '19-000900902-2', 'F', 'M',
     '8 SAMPAGUITA ST.', 'TONDO', '1012', '0917-555-0902', 0),
    ('000903', 'ENRIQUEZ', 'LEONARDO', 'CRUZ', '1955-08-30 00:00:00.000', '19-000900903-3', 'M', 'M',
     '22 KAMIAS ST.', 'STA. CRUZ', '1003', '0917-555-0903', 0),
    ('000904', 'FLORES', 'IMELDA', 'GARCIA', '1959-12-04 00:00:00.000', '19-000900904-4', 'F', 'W',
     '3 DAMA DE NOCHE ST.', 'PACO', '1007', '0917-555-0904', 0),
    ('000905', 'GUEVARRA', 'ANTONIO', 'LOPEZ', '1968-03-17 00:00:00.000', '19-000900905-5', 'M', 'M',
     '71 MABINI ST.', 'ERMITA', '1000', '0917-555-0905', 0),
    ('000906', 'HERNANDEZ', 'CORAZON', 'VILLA', '1971-09-09 00:00:00.000', '19-000900906-6', 'F', 'M',
     '19 LEGARDA ST.', 'SAMPALOC', '1008', '0917-555-0906', 0),
    ('000907', 'ILAGAN', 'DOMINGO', 'REYES', '1966-06-01 00:00:00.000', '19-000900907-7', 'M', 'S',
     '40 TAYUMAN ST.', 'TONDO', '1012', '0917-555-0907', 0),
    ('000908', 'JIMENEZ', 'ROSARIO', 'TAN', '1980-11-15 00:00:00.000', '19-000900908-8', 'F', 'S',
     '6 ONGPIN ST.', 'BINONDO', '1006', '0917-555-0908', 0),
    ('000909', 'LUCERO', 'FERNANDO', 'BAUTISTA', '1957-04-27 00:00:00.000', '19-000900909-9', 'M', 'M',
     '27 PEDRO GIL ST.', 'PACO', '1007', '0917-555-0909', 0),
    ('000910', 'MANALO', 'EVANGELINE', 'SANTOS', '1969-01-19 00:00:00.000', '19-000900910-0', 'F', 'M',
     '55 ESPANA BLVD.', 'SAMPALOC', '1008', '0917-555-0910', 0),
    ('000911', 'NAVARRO', 'ERNESTO', 'DIAZ', '1963-07-07 00:00:00.000', '19-000900911-1', 'M', 'M',
     '11 JUAN LUNA ST.', 'TONDO', '1012', '0917-555-0911', 0),
    ('000912', 'OCAMPO', 'LUZVIMINDA', 'PEREZ', '1952-10-12 00:00:00.000', '19-000900912-2', 'F', 'W',
     '90 ROXAS BLVD.', 'ERMITA', '1000', '0917-555-0912', 0),
    ('000913', 'SALONGA', 'BENJAMIN', 'AGUILAR', '1958-05-05 00:00:00.000', '19-000900913-3', 'M', 'M',
     '33 REMEDIOS ST.', 'MALATE', '1004', '0917-555-0913', 0),
    ('000914', 'TOLENTINO', 'MILAGROS', 'ROXAS', '1976-08-21 00:00:00.000', '19-000900914-4', 'F', 'M',
     '2 VITO CRUZ ST.', 'MALATE', '1004', '0917-555-0914', 0);

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('08000301', '000901', '2008-02-04 08:00:00.000', '2008-02-08 10:00:00.000', '000901', '201-A', '', 0, 0, 0, 0,
     '19-000900901-1', 'D001', '1', NULL),
    ('08000302', '000902', '2008-03-03 08:00:00.000', '2008-03-07 10:00:00.000', '000902', '201-B', '', 0, 0, 0, 0,
     '19-000900902-2', 'D001', '1', NULL),
    ('08000303', '000903', '2008-04-07 08:00:00.000', '2008-04-11 10:00:00.000', '000903', '203-A', '', 0, 0, 0, 0,
     '19-000900903-3', 'D003', '1', NULL),
    ('08000304', '000904', '2008-05-05 08:00:00.000', '2008-05-09 10:00:00.000', '000904', '203-B', '', 0, 0, 0, 0,
     '19-000900904-4', 'D001', '1', NULL),
    ('08000305', '000905', '2008-06-02 08:00:00.000', '2008-06-06 10:00:00.000', '000905', '205-A', '', 0, 0, 0, 0,
     '19-000900905-5', 'D001', '1', NULL),
    ('08000306', '000906', '2008-07-07 08:00:00.000', '2008-07-11 10:00:00.000', '000906', '205-B', '', 0, 0, 0, 0,
     '19-000900906-6', 'D001', '1', NULL),
    ('08000307', '000907', '2008-08-04 08:00:00.000', '2008-08-08 10:00:00.000', '000907', '207-A', '', 0, 0, 0, 0,
     '19-000900907-7', 'D001', '1', NULL),
    ('08000308', '000908', '2008-09-01 08:00:00.000', '2008-09-05 10:00:00.000', '000908', '207-B', '', 0, 0, 0, 0,
     '19-000900908-8', 'D003', '1', NULL),
    ('08000309', '000909', '2008-10-06 08:00:00.000', '2008-10-10 10:00:00.000', '000909', '209-A', '', 0, 0, 0, 0,
     '19-000900909-9', 'D001', '1', NULL),
    ('08000310', '000910', '2008-11-03 08:00:00.000', '2008-11-07 10:00:00.000', '000910', '209-B', '', 0, 0, 0, 0,
     '19-000900910-0', 'D001', '1', NULL),
    ('08000311', '000911', '2008-11-17 08:00:00.000', '2008-11-21 10:00:00.000', '000911', '211-A', 'INV-080311', 0,
     0, 0, 0, '19-000900911-1', 'D001', '1', NULL),
    ('08000312', '000912', '2008-01-07 08:00:00.000', '2008-02-26 10:00:00.000', '000912', '211-B', '', 0, 0, 0, 0,
     '19-000900912-2', 'D001', '1', '2008-02-25 17:00:00.000'),
    ('08000313', '000913', '2008-07-01 08:00:00.000', '2008-07-21 10:00:00.000', '000913', '213-A', '', 0, 0, 0, 0,
     '19-000900913-3', 'D001', '1', NULL),
    ('08000314', '000913', '2008-08-30 08:00:00.000', '2008-09-25 10:00:00.000', '000913', '213-B', '', 0, 0, 0, 0,
     '19-000900913-3', 'D001', '1', NULL),
    ('09000401', '000914', '2009-04-02 08:00:00.000', '2009-04-06 10:00:00.000', '000914', '215-A', '', 0, 0, 0, 0,
     '19-000900914-4', 'D001', '1', NULL),
    ('09000402', '000901', '2009-04-03 08:00:00.000', '2009-04-07 10:00:00.000', '000901', '215-B', '', 0, 0, 0, 0,
     '19-000900901-1', 'D003', '1', NULL);

INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('08000301', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('08000302', 'PNEUMONIA, MODERATE RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('08000303', 'CHRONIC TONSILLITIS', 'CHRONIC TONSILLITIS AND ADENOIDITIS'),
    ('08000304', 'SEPTIC SHOCK', 'SEPSIS, UNSPECIFIED'),
    ('08000305', 'PNEUMONIA, MODERATE RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('08000306', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('08000307', 'URINARY TRACT INFECTION', 'URINARY TRACT INFECTION'),
    ('08000308', 'LACERATED WOUND, FOREARM', 'LACERATED WOUND, FOREARM'),
    ('08000309', 'DENGUE FEVER', 'DENGUE FEVER'),
    ('08000310', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('08000311', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('08000312', 'PULMONARY TUBERCULOSIS', 'PULMONARY TUBERCULOSIS'),
    ('08000313', 'CONGESTIVE HEART FAILURE', 'CONGESTIVE HEART FAILURE'),
    ('08000314', 'CONGESTIVE HEART FAILURE', 'CONGESTIVE HEART FAILURE'),
    ('09000401', 'ACUTE GASTROENTERITIS', 'ACUTE GASTROENTERITIS'),
    ('09000402', 'BREAST MASS, LEFT', 'FIBROCYSTIC DISEASE OF BREAST');

-- The older-schedule out-patient computation's patients (see Medicare.sql): 000921 to 000930, their visits
-- registered in 2008 and in the first days of April 2009 (before the New rules of 5 April 2009): the
-- window frmMedComputationOP. DIZON (000924) comes twice in 2008; 08000357B's bill was closed in billing
-- on the day of the visit (a late submission).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000921', 'AQUINO', 'ROMEO', 'SISON', '1964-03-14 00:00:00.000', '19-000900921-1', 'M', 'M',
     '5 KALAW ST.', 'ERMITA', '1000', '0917-555-0921', 0),
    ('000922', 'BAUTISTA', 'CELIA', 'MORALES', '1970-10-02 00:00:00.000', '19-000900922-2', 'F', 'M',
     '18 P. GOMEZ ST.', 'QUIAPO', '1001', '0917-555-0922', 0),
    ('000923', 'CRUZ', 'NESTOR', 'VILLAREAL', '1958-01-29 00:00:00.000', '19-000900923-3', 'M', 'W',
     '61 SIMOUN ST.', 'STA. MESA', '1016', '0917-555-0923', 0),
    ('000924', 'DIZON', 'AURORA', 'PASCUAL', '1981-06-08 00:00:00.000', '19-000900924-4', 'F', 'S',
     '9 ARLEGUI ST.', 'QUIAPO', '1001', '0917-555-0924', 0),
    ('000925', 'ESGUERRA', 'TEODORO', 'LIM', '1973-12-19 00:00:00.000', '19-000900925-5', 'M', 'M',
     '44 DAPITAN ST.', 'SAMPALOC', '1008', '0917-555-0925', 0),
    ('000926', 'FERRER', 'JOSEFINA', 'AGUSTIN', '1949-07-30 00:00:00.000', '19-000900926-6', 'F', 'W',
     '7 MAYON ST.', 'STA. MESA', '1016', '0917-555-0926', 0),
    ('000927', 'GALANG', 'WILFREDO', 'CHUA', '1967-04-11 00:00:00.000', '19-000900927-7', 'M', 'M',
     '30 BLUMENTRITT ST.', 'STA. CRUZ', '1003', '0917-555-0927', 0),
    ('000928', 'HIDALGO', 'REMEDIOS', 'ABAD', '1985-09-25 00:00:00.000', '19-000900928-8', 'F', 'S',
     '2 TAFT AVE.', 'MALATE', '1004', '0917-555-0928', 0);

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID, BillingDate) VALUES
    ('08000351B', '000921', '2008-03-10 09:00:00.000', '2008-03-10 15:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900921-1', 'D003', NULL),
    ('08000352B', '000922', '2008-04-14 09:00:00.000', '2008-04-14 14:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900922-2', 'D003', NULL),
    ('08000353B', '000923', '2008-05-19 10:00:00.000', '2008-05-19 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900923-3', 'D001', NULL),
    ('08000354B', '000924', '2008-06-09 08:30:00.000', '2008-06-09 11:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900924-4', 'D001', NULL),
    ('08000355B', '000924', '2008-07-21 08:30:00.000', '2008-07-21 11:30:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900924-4', 'D001', NULL),
    ('08000356B', '000925', '2008-08-18 13:00:00.000', '2008-08-18 15:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900925-5', 'D001', NULL),
    ('08000357B', '000926', '2008-09-15 09:00:00.000', '2008-09-15 13:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900926-6', 'D001', '2008-09-15 16:00:00.000'),
    ('08000358B', '000927', '2008-10-20 09:00:00.000', '2008-10-20 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900927-7', 'D001', NULL),
    ('09000451B', '000928', '2009-04-01 09:00:00.000', '2009-04-01 14:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900928-8', 'D003', NULL),
    ('09000452B', '000921', '2009-04-03 09:00:00.000', '2009-04-03 13:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900921-1', 'D003', NULL);

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('08000351B', 'LIPOMA, BACK', 'D17.1'),
    ('08000352B', 'BREAST MASS, LEFT', 'N63'),
    ('08000353B', 'ACUTE BRONCHITIS', 'J20.9'),
    ('08000354B', 'URINARY TRACT INFECTION', 'N39.0'),
    ('08000355B', 'URINARY TRACT INFECTION, RECURRENT', 'N39.0'),
    ('08000356B', 'ACUTE GASTROENTERITIS', 'A09'),
    ('08000357B', 'ESSENTIAL HYPERTENSION', 'I10'),
    ('08000358B', 'DENGUE FEVER', 'A90'),
    ('09000451B', 'SEBACEOUS CYST, NAPE', 'L72.1'),
    ('09000452B', 'LIPOMA, ARM', 'D17.2');

-- The New-rules out-patient computation's patients (see Medicare.sql): 000941 to 000952, their visits
-- registered in 2013 (one in June 2011, before the benefits date and before any New rates): the window
-- frmMedComputationOPNew. LACSON (000951) comes twice in 2013, 49 days apart; 12000659B's bill was closed in
-- billing on the day of the visit (a late submission). MACARAEG (000952) has no visit: a spare patient.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000941', 'ABELLA', 'CARMELO', 'REYES', '1966-02-11 00:00:00.000', '19-000900941-1', 'M', 'M',
     '12 MABINI ST.', 'ERMITA', '1000', '0917-555-0941', 0),
    ('000942', 'BALUYOT', 'TERESITA', 'GOMEZ', '1975-08-19 00:00:00.000', '19-000900942-2', 'F', 'M',
     '40 HIDALGO ST.', 'QUIAPO', '1001', '0917-555-0942', 0),
    ('000943', 'CASTILLO', 'RENATO', 'UY', '1961-11-03 00:00:00.000', '19-000900943-3', 'M', 'M',
     '7 LACSON AVE.', 'SAMPALOC', '1008', '0917-555-0943', 0),
    ('000944', 'DAVID', 'MARICEL', 'TAN', '1990-04-22 00:00:00.000', '19-000900944-4', 'F', 'M',
     '21 ONGPIN ST.', 'BINONDO', '1006', '0917-555-0944', 0),
    ('000945', 'ENRIQUEZ', 'LEONORA', 'CRUZ', '1947-12-05 00:00:00.000', '19-000900945-5', 'F', 'W',
     '3 LEVERIZA ST.', 'MALATE', '1004', '0917-555-0945', 0),
    ('000946', 'FLORES', 'EDGARDO', 'SY', '1979-06-30 00:00:00.000', '19-000900946-6', 'M', 'M',
     '58 ESPAÑA BLVD.', 'SAMPALOC', '1008', '0917-555-0946', 0),
    ('000947', 'GONZAGA', 'ROWENA', 'LIM', '1988-01-15 00:00:00.000', '19-000900947-7', 'F', 'S',
     '16 PEDRO GIL ST.', 'PACO', '1007', '0917-555-0947', 0),
    ('000948', 'HERNANDEZ', 'ALFREDO', 'DY', '1955-09-09 00:00:00.000', '19-000900948-8', 'M', 'M',
     '9 TAYUMAN ST.', 'TONDO', '1012', '0917-555-0948', 0),
    ('000949', 'ILAGAN', 'MARISSA', 'ONG', '1983-03-27 00:00:00.000', '19-000900949-9', 'F', 'S',
     '33 R. PAPA ST.', 'STA. CRUZ', '1003', '0917-555-0949', 0),
    ('000950', 'JIMENEZ', 'ROLANDO', 'GO', '1969-10-12 00:00:00.000', '19-000900950-0', 'M', 'M',
     '2 SAN MARCELINO ST.', 'ERMITA', '1000', '0917-555-0950', 0),
    ('000951', 'LACSON', 'CORAZON', 'VERA', '1972-05-18 00:00:00.000', '19-000900951-1', 'F', 'M',
     '71 DEL PILAR ST.', 'MALATE', '1004', '0917-555-0951', 0),
    ('000952', 'MACARAEG', 'DANILO', 'PEREZ', '1980-07-07 00:00:00.000', '19-000900952-2', 'M', 'M',
     '5 ARANETA AVE.', 'STA. MESA', '1016', '0917-555-0952', 0);

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, ERNum, IsHemodialysis, IsChemo, IsRadiotherapy, InvoiceNumber,
                          isAdjust, PackageID, Used_PHICMemberNumber, DoctorID, BillingDate) VALUES
    ('12000651B', '000941', '2013-02-04 09:00:00.000', '2013-02-04 15:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900941-1', 'D003', NULL),
    ('12000652B', '000942', '2013-03-05 09:00:00.000', '2013-03-05 14:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900942-2', 'D001', NULL),
    ('12000653B', '000943', '2013-04-08 08:30:00.000', '2013-04-08 15:30:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900943-3', 'D003', NULL),
    ('12000654B', '000944', '2013-05-06 08:00:00.000', '2013-05-06 16:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900944-4', 'D001', NULL),
    ('12000655B', '000945', '2013-06-03 07:30:00.000', '2013-06-03 13:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900945-5', 'D003', NULL),
    ('12000656B', '000946', '2013-07-08 09:00:00.000', '2013-07-08 13:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900946-6', 'D001', NULL),
    ('12000657B', '000947', '2013-08-05 07:00:00.000', '2013-08-05 18:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900947-7', 'D003', NULL),
    ('12000658B', '000948', '2013-09-09 10:00:00.000', '2013-09-09 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900948-8', 'D001', NULL),
    ('12000659B', '000949', '2013-10-07 09:00:00.000', '2013-10-07 14:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900949-9', 'D003', '2013-10-07 16:00:00.000'),
    ('12000660B', '000950', '2011-06-20 09:00:00.000', '2011-06-20 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900950-0', 'D001', NULL),
    ('12000661B', '000951', '2013-05-02 09:00:00.000', '2013-05-02 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900951-1', 'D001', NULL),
    ('12000662B', '000951', '2013-06-20 09:00:00.000', '2013-06-20 12:00:00.000', NULL, 0, 0, 0, '', 0, NULL,
     '19-000900951-1', 'D001', NULL);

INSERT INTO tbOutPatientHistory (IDNum, Findings, DiagnosisID1) VALUES
    ('12000651B', 'LIPOMA, BACK', 'D17.1'),
    ('12000652B', 'SEBACEOUS CYST, SCALP', 'L72.1'),
    ('12000653B', 'INGUINAL HERNIA, RIGHT', 'K40.9'),
    ('12000654B', 'PRENATAL CARE, NORMAL PREGNANCY', 'Z34.9'),
    ('12000655B', 'SENILE CATARACT, LEFT EYE', 'H25.9'),
    ('12000656B', 'ACUTE GASTROENTERITIS', 'A09'),
    ('12000657B', 'ACUTE APPENDICITIS', 'K35.8'),
    ('12000658B', 'ACUTE BRONCHITIS', 'J20.9'),
    ('12000659B', 'LACERATED WOUND, LEFT HAND', 'S61.9'),
    ('12000660B', 'URINARY TRACT INFECTION', 'N39.0'),
    ('12000661B', 'ESSENTIAL HYPERTENSION', 'I10'),
    ('12000662B', 'ESSENTIAL HYPERTENSION, FOLLOW-UP', 'I10');

-- The all-case-rate transmittal T2024-0012 of 03/04/2024, whose eClaims file ("Generate XML" in the transmittal
-- window) passes the check and the insurer's definition: two claims of SSS members (each the patient), computed
-- under case rates of the table, their bills above the hospital's share, the hospital's and the doctors' benefits
-- what the case rates come to.
--   24000801 SAMONTE, GLORIA   pneumonia J18.9 as first case rate (15,000: hospital 10,500 spread over the bill,
--                              Dr. DELA CRUZ 4,500); recovered, ward; tracking number 2024240008010001
--   24000802 VALDEZ, ARMANDO   laparoscopic cholecystectomy 47562 first (31,000: 21,390 and 9,610) and
--                              gastroenteritis A09 second (4,200 and half its PF, 900): hospital 25,590, surgeon
--                              Dr. O'NEIL-PEÑA 7,357 and anesthesiologist Dr. SANTOS 3,153; improved, private room
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Own_PHICMemberNumber, Sex, CivilStatus, Address,
                      Barangay, ZipCode, ContactNum, isPWD) VALUES
    ('000801', 'SAMONTE', 'GLORIA', 'BAUTISTA', '1985-04-12 00:00:00.000', '19-000300801-5', 'F', 'M', '12 LAON LAAN ST.',
     'SAMPALOC', '1008', '0917-555-0801', 0),
    ('000802', 'VALDEZ', 'ARMANDO', 'CRUZ', '1970-11-02 00:00:00.000', '19-000300802-6', 'M', 'M', '45 TAYUMAN ST.',
     'STA. CRUZ', '1003', '0917-555-0802', 0);
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, InvoiceNumber, isAdjust, IsHemodialysis, IsChemo,
                       IsRadiotherapy, Used_PHICMemberNumber, DoctorID, Condition, BillingDate) VALUES
    ('24000801', '000801', '2024-02-19 09:00:00.000', '2024-02-23 10:00:00.000', '000801', '220-A', '', 0, 0, 0, 0,
     '19-000300801-5', 'D001', '1', NULL),
    ('24000802', '000802', '2024-02-20 07:00:00.000', '2024-02-24 11:00:00.000', '000802', '305-B', '', 0, 0, 0, 0,
     '19-000300802-6', 'D003', '1', NULL);
INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES
    ('24000801', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('24000802', 'RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS; DIARRHEA', 'CHOLELITHIASIS; ACUTE GASTROENTERITIS');
INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, LocationID, UserID) VALUES
    ('24000801', 'RA', '220-A', 4800.00, 4, 'RA-0801', '2024-02-23 00:00:00.000', '10', 'CLERK'),
    ('24000801', 'PH', '10021', 5200.00, 10, 'PH-8011', '2024-02-19 10:00:00.000', '20', 'CLERK'),
    ('24000801', 'LB', 'LB001', 1800.00, 4, 'LB-0801', '2024-02-19 11:00:00.000', '30', 'CLERK'),
    ('24000801', 'XR', 'XR001', 700.00, 1, 'XR-0801', '2024-02-19 12:00:00.000', '40', 'CLERK'),
    ('24000802', 'RA', '305-B', 4800.00, 4, 'RA-0802', '2024-02-24 00:00:00.000', '10', 'CLERK'),
    ('24000802', 'PH', 'MED0161', 9500.00, 20, 'PH-8021', '2024-02-20 08:00:00.000', '20', 'CLERK'),
    ('24000802', 'LB', 'LB002', 3200.00, 6, 'LB-0802', '2024-02-20 08:30:00.000', '30', 'CLERK'),
    ('24000802', 'XR', 'XR001', 900.00, 1, 'XR-0802', '2024-02-20 09:00:00.000', '40', 'CLERK'),
    ('24000802', 'OR', 'OR1', 18500.00, 1, 'OR-0802', '2024-02-21 09:00:00.000', '50', 'CLERK');
INSERT INTO main.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province,
                              EmployerNum, BirthDate, MemberSex, HospNum, UserID) VALUES
    ('19-000300801-5', '1', 'SAMONTE', 'GLORIA', 'BAUTISTA', '12 LAON LAAN ST.', 'SAMPALOC', '1008', 'METRO MANILA',
     '20-123456789-0', '1985-04-12 00:00:00.000', 'F', '000801', 'CLERK'),
    ('19-000300802-6', '1', 'VALDEZ', 'ARMANDO', 'CRUZ', '45 TAYUMAN ST.', 'STA. CRUZ', '1003', 'METRO MANILA',
     '20-123456789-0',
     '1970-11-02 00:00:00.000', 'M', '000802', 'CLERK');
INSERT INTO main.tbMedRelationship (IDNum, Membernumber, Relationship) VALUES
    ('24000801', '19-000300801-5', ''), ('24000802', '19-000300802-6', '');
INSERT INTO main.tbMedAdmMedicareType (IDNum, MemberType) VALUES ('24000801', 'SSS'), ('24000802', 'SSS');
INSERT INTO main.tbMedPatient (IDNum, HospNum, AdmDate, DcrDate, PatientDays, ClaimUserID, MemberNumber, MemberType,
                               TransMemberType, TrackingNumber, isFiled, isForm2Printed, IllnessCode, RVS, FirstICDRVS,
                               SecondICDRVS, TagTransmittal, TransmittalNum, TransDate, TransUserID, TransBatch, BatchType,
                               LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
                               Relationship, PatientCondition, CaseType, isPTB, AdmDiagnosis, ClaimDate, UserID) VALUES
    ('24000801', '000801', '2024-02-19 09:00:00.000', '2024-02-23 10:00:00.000', 4, 'CLERK', '19-000300801-5', '1',
     'E', '2024240008010001', 0, 1, '', '', 'J18.9', '', 1, 'T2024-0012', '2024-03-04 00:00:00.000', 'CLERK', 1, 'O',
     'SAMONTE', 'GLORIA', 'BAUTISTA', '12 LAON LAAN ST.', 'SAMPALOC', '1008', 'METRO MANILA', '38', 'F', '', 'D', 'O',
     0, 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', '2024-02-23 14:00:00.000', 'CLERK'),
    ('24000802', '000802', '2024-02-20 07:00:00.000', '2024-02-24 11:00:00.000', 4, 'CLERK', '19-000300802-6', '1',
     'E', '2024240008020001', 0, 1, '', '47562', '47562', 'A09', 1, 'T2024-0012', '2024-03-04 00:00:00.000', 'CLERK', 1,
     'O', 'VALDEZ', 'ARMANDO', 'CRUZ', '45 TAYUMAN ST.', 'STA. CRUZ', '1003', 'METRO MANILA', '53', 'M', '', 'D', 'O',
     0, 'RIGHT UPPER QUADRANT PAIN, T/C CHOLELITHIASIS; DIARRHEA', '2024-02-24 15:00:00.000', 'CLERK');
INSERT INTO main.tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, DateOfOperation, Laterality, Diagnosis, ICDCode) VALUES
    ('24000801', '1', '', '', '', '', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'J18.9'),
    ('24000802', '1', '47562', 'LAPAROSCOPIC CHOLECYSTECTOMY', '02/21/2024', 'N', 'CHOLELITHIASIS', 'K80.2'),
    ('24000802', '2', '', '', '', '', 'GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 'A09');
INSERT INTO main.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed,
                               DoctorName, DoctorTIN, AccreditationNo) VALUES
    ('24000801', 'D001', 'P', 6000, 4500, 1500, 'DAILY VISIT 02/19/2024-02/23/2024', '2024-02-23 00:00:00.000',
     'DELA CRUZ, JUAN M.', '123-456-789-000', '1100-0123456-7'),
    ('24000802', 'D003', 'S', 30000, 7357, 22643, 'LAPAROSCOPIC CHOLECYSTECTOMY', '2024-02-21 00:00:00.000',
     'O''NEIL-PEÑA, RAMON G.', '345-678-901-000', '1100-0345678-9'),
    ('24000802', 'D002', 'A', 9000, 3153, 5847, 'GENERAL ANESTHESIA', '2024-02-21 00:00:00.000', 'SANTOS, ANA L.',
     '234-567-890-000', '1100-0234567-8');
INSERT INTO main.tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, isPTB, PackageID,
                              FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount,
                              SecondICDRVSAmount, FPAmount, CaseType, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR,
                              PatientKind, PatRoomBoard, PatDrug, PatOthers, PatOR, LateSubmission) VALUES
    ('24000801', 'CLERK', '000801', 4032, 4368, 2100, 0, 'Y', '101', 'J18.9', '1', 1, 1, 10500, 0, 4500, 'O', 4800,
     5200, 2500, 0, 1, 768, 832, 400, 0, 0),
    ('24000802', 'CLERK', '000802', 4800, 9500, 4100, 7190, 'Y', '104', '47562', 'A09', 1, 1, 21390, 4200, 10510, 'O',
     4800, 9500, 4100, 18500, 1, 0, 0, 0, 11310, 0);
INSERT INTO main.tbMedComputedLog (IDNum, UserID, Remarks, TransDate) VALUES
    ('24000801', 'CLERK', 'Computed!', '2024-02-23 15:00:00.000'),
    ('24000802', 'CLERK', 'Computed!', '2024-02-24 16:00:00.000');
INSERT INTO main.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside,
                             HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR,
                             HospitalClaimOutside, PatientClaimRoomBoard, PatientClaimDrug, PatientClaimOthers,
                             PatientClaimOR, PatientClaimOutside) VALUES
    ('24000801', 4800, 5200, 2500, 0, 0, 4032, 4368, 2100, 0, 0, 768, 832, 400, 0, 0),
    ('24000802', 4800, 9500, 4100, 18500, 0, 4800, 9500, 4100, 7190, 0, 0, 0, 0, 11310, 0);
INSERT INTO main.tbMedConfinementInfo (idnum, isPatientReferred, PatientDisposition, AccomodationType, NewbornCarePackge,
                                       TBDotsPackge) VALUES
    ('24000801', 0, 'R', 'N', 'ABC', ''), ('24000802', 0, 'I', 'P', 'ABC', '');
