-- The class-wise re-enrolment of an arts school: the pupils of a class with
-- their course line in it and its administrative group, and the mark of a
-- processed class.

-- The pupils with a course line in the class (one row per line), with the
-- grade, year, option, subdivision and section of the line's group and the
-- grade letter followed by the year code ("L1"); the redistribution of a
-- class's pupils ticks them and says the result of each move.
-- provider: DSPDKOKlassikaalInschrijvenLeerlingen
-- params: KL_ID integer default -1
-- rights: TDKOKlassikaalInschrijven|TDKOKlasHerverdelenForm
-- fields: AGLEERJAARGRAAD varchar(40) readonly, DKB_SELECTED varchar(1), DKB_RESULTAAT varchar(80)
SELECT DKB_ID, IU_STAMBOEKNUMMER, IU_ID, LL_ID, LL_GEBOORTEDATUM, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT,
       LL_VOORNAAMSORT, AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP, AG_DKOOPTIE_FKP,
       AG_DKOOPTIEONDERVERDELING_FKP, AG_DKOSECTIE_FKP, AG_DKODOMEIN_FKP, DKB_TOT,
       COALESCE(GR.P_EXTRA, '') || COALESCE(LJ.P_CODE, '') AS AGLEERJAARGRAAD,
       '-' AS DKB_SELECTED, CAST(NULL AS VARCHAR(80)) AS DKB_RESULTAAT, DKV_ID
FROM DKOLOOPBAAN
JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK
JOIN INUIT ON IU_ID = DKV_INUIT_FK
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK
LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP
LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP
WHERE DKB_KLAS_FK = :KL_ID
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKB_ID

-- Marks a class as processed by the class-wise re-enrolment. The user is
-- the one signed in; the UID the screen sends is not trusted.
-- command: DSPDKOMarkeerKlasverwerkt
-- params: KL_ID integer default -1, UID integer default -1
-- rights: TDKOKlassikaalInschrijven edit
UPDATE KLAS SET KL_OVERGEZET = '+', KL_OVERGEZETDOOR = :QUMO_USERID, KL_OVERGEZETOP = :QUMO_NOW
WHERE KL_ID = :KL_ID
