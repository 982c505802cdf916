-- The lesson moves of arts-school teachers: a teacher's moves with their
-- "van" moment, the "naar" moments of a move, the subjects a teacher gives
-- at an institution, the pupils
-- job 416 found to mail, and the lists of the school and the inspection.

-- A teacher's moves; the "van" moment is kept in the move.
-- provider: DSPDKOLesverplaatsingen
-- params: ps_id integer default -1
-- table: DKOLESVERPLAATSING   key: DLV_ID   generator: GEN_DKOLESVERPLAATSING   rights: TDKOLesverplaatsingenForm
-- scope: DLV_PERSONEEL_FK = :ps_id
-- fields: DLVD_ID integer readonly, DLVD_DATUM date column DLV_VANDATUM, DLVD_VANUUR datetime column DLV_VANUUR, DLVD_TOTUUR datetime column DLV_TOTUUR, DLVD_LOKAAL_FK integer column DLV_LOKAAL_FK, DLVD_LESUREN currency column DLV_LESUREN, IV_NAAMGEBRUIKER varchar(80) readonly
SELECT DLV_ID, DLV_PERSONEEL_FK, DLV_INSTELLING_FK, DLV_SCHOOLJAAR_FK, DLV_INGVAK_FK, IV_NAAMGEBRUIKER, DLV_REDEN_FKP,
       DLV_MOTIVERING, DLV_STATUS, DLV_WEIGERING, DLV_FLAGS, DLV_AANVRAAGOP, DLV_ID AS DLVD_ID,
       DLV_VANDATUM AS DLVD_DATUM, DLV_VANUUR AS DLVD_VANUUR, DLV_TOTUUR AS DLVD_TOTUUR, DLV_LOKAAL_FK AS DLVD_LOKAAL_FK,
       DLV_LESUREN AS DLVD_LESUREN, DLV_VERANDERDDOOR, DLV_VERANDERDOP
FROM DKOLESVERPLAATSING
LEFT JOIN INGERICHTVAK ON IV_ID = DLV_INGVAK_FK
WHERE DLV_PERSONEEL_FK = :ps_id
ORDER BY DLV_VANDATUM DESC, DLV_ID DESC

-- The "naar" moments of a move.
-- provider: DSPDKOLesverplaatsingenDetails
-- params: dlv_id integer default -1
-- table: DKOLESVERPLAATSINGDETAIL   key: DLVD_ID   generator: GEN_DKOLESVERPLAATSINGDETAIL   rights: TDKOLesverplaatsingenForm
-- scope: DLVD_DKOLESVERPLAATSING_FK = :dlv_id
SELECT DLVD_ID, DLVD_DKOLESVERPLAATSING_FK, DLVD_DATUM, DLVD_VANUUR, DLVD_TOTUUR, DLVD_LOKAAL_FK, DLVD_LESUREN,
       DLVD_TYPE, DLVD_FLAGS, DLVD_VERANDERDDOOR, DLVD_VERANDERDOP
FROM DKOLESVERPLAATSINGDETAIL
WHERE DLVD_DKOLESVERPLAATSING_FK = :dlv_id
ORDER BY DLVD_DATUM, DLVD_VANUUR, DLVD_ID

-- The organised subjects of an institution, those the teacher gives in the
-- courses of its pupils first.
-- provider: DSPSelectIngVakLLPS
-- params: is_id integer default -1, ps_id integer default -1
-- rights: *
SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER
FROM INGERICHTVAK
WHERE IV_INSTELLING_FK = :is_id
ORDER BY CASE WHEN EXISTS (SELECT 1 FROM DKOLOOPBAAN WHERE DKB_INGERICHTVAK_FK = IV_ID AND DKB_LEERKRACHT_FK = :ps_id)
              THEN 0 ELSE 1 END, IV_CODE, IV_ID

-- The pupils job 416 found for a move, with their mail addresses and the
-- tick of the mailing.
-- provider: DSPDKOMailLesverplaatsing
-- params: J_JOBID integer default -1
-- table: JOBDATA   key: J_ID   rights: TDKOLesverplaatsingenForm
-- scope: J_JOBID = :J_JOBID
-- writes: edit
-- fields: J_JOBID integer readonly, J_JOBTYPE integer readonly, J_TYPERECORD integer readonly, LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, LL_EMAIL varchar(100) readonly, LL_VADEREMAIL varchar(100) readonly, LL_MOEDEREMAIL varchar(100) readonly, LL_VOOGDEMAIL varchar(100) readonly, LL_FLAGS integer readonly
SELECT J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, LL_NAAM, LL_VOORNAAM, LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL,
       LL_VOOGDEMAIL, LL_FLAGS, J_BOOLEAN1
FROM JOBDATA
JOIN LEERLING ON LL_ID = J_INTEGER1
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 416
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, J_ID

-- The moves of an institution in a school year with their "van" moment.
-- provider: DSPDKOSelectLesverplaatsingen
-- params: is_id integer default -1, sj_id integer default -1
-- rights: TDKOBrowseLesverplaatsingenForm|TDKOBrowseLesverplaatsingenVerificatieForm
-- fields: DLVD_ID integer, DLVD_DATUM date, DLVD_VANUUR datetime, DLVD_TOTUUR datetime, DLVD_LESUREN currency
SELECT DLV_ID, DLV_ID AS DLVD_ID, DLV_STATUS, DLV_WEIGERING, DLV_FLAGS, DLV_VANDATUM AS DLVD_DATUM,
       DLV_VANUUR AS DLVD_VANUUR, DLV_TOTUUR AS DLVD_TOTUUR, DLV_LESUREN AS DLVD_LESUREN, IS_CODE, IS_NAAMGEBRUIKER,
       PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, SJ_CODE, IV_CODE, IV_NAAMGEBRUIKER, P_CODE,
       P_OMSCHRIJVING, LK_CODE, LK_OMSCHRIJVING
FROM DKOLESVERPLAATSING
JOIN PERSONEEL ON PS_ID = DLV_PERSONEEL_FK
LEFT JOIN INSTELLING ON IS_ID = DLV_INSTELLING_FK
LEFT JOIN SCHOOLJAAR ON SJ_ID = DLV_SCHOOLJAAR_FK
LEFT JOIN INGERICHTVAK ON IV_ID = DLV_INGVAK_FK
LEFT JOIN PARMTAB ON P_ID = DLV_REDEN_FKP
LEFT JOIN LOKAAL ON LK_ID = DLV_LOKAAL_FK
WHERE DLV_INSTELLING_FK = :is_id AND DLV_SCHOOLJAAR_FK = :sj_id
ORDER BY DLV_VANDATUM, PS_NAAMSORT, DLV_ID

-- The "naar" moments of a move, to read.
-- provider: DSPDKOSelectLesverplaatsingDetails
-- params: dlv_id integer default -1
-- rights: TDKOBrowseLesverplaatsingenForm|TDKOBrowseLesverplaatsingenVerificatieForm
SELECT DLVD_ID, DLVD_DATUM, DLVD_VANUUR, DLVD_TOTUUR, DLVD_LESUREN, DLVD_FLAGS, LK_CODE, LK_OMSCHRIJVING
FROM DKOLESVERPLAATSINGDETAIL
LEFT JOIN LOKAAL ON LK_ID = DLVD_LOKAAL_FK
WHERE DLVD_DKOLESVERPLAATSING_FK = :dlv_id
ORDER BY DLVD_DATUM, DLVD_VANUUR, DLVD_ID
