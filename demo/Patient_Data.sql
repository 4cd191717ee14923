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
