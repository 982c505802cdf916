-- Absences of pupils: the absence codes of an institution and the absences
-- parents reported through their web environment, with their doctor's
-- notes.

-- The codes of an institution that are in use: those marked for calendars
-- when "Kalender" is "+", those marked for pupils when "Leerling" is "+"
-- (either mark will do when both are "+"), all of them when neither is.
-- provider: DSPSelectAfwezigheidsCode
-- params: IS_ID integer default -1, KALENDER char(1) default '-', LEERLING char(1) default '+'
-- rights: *
SELECT AC_ID, AC_CODE, AC_OMSCHRIJVING, AC_KLEUR, AC_ZEROZU, AC_VOORRANG, AC_DISCIMUS
FROM ABSENTIECODE
WHERE AC_INSTELLING_FK = :IS_ID
  AND (AC_FLAGS & 1) <> 0
  AND ((:KALENDER = '+' AND AC_KALENDER = '+') OR (:LEERLING = '+' AND AC_LEERLING = '+')
       OR (:KALENDER <> '+' AND :LEERLING <> '+'))
ORDER BY AC_CODE

-- The absence codes of one institution, to keep them: with "toonalle"
-- "-" the codes in use (AC_FLAGS bit value 1), with "+" all of them. The
-- official codes (AC_RECORDTYPE "O") keep their code, official codes and
-- marks and cannot be deleted: the server's triggers refuse that
-- (Afwezigheidscodes.h).
-- provider: DSPAfwezigheidsCodes
-- params: IS_ID integer default -1, TOONALLE char(1) default '-'
-- table: ABSENTIECODE   key: AC_ID   generator: GEN_ABSENTIECODE   rights: TAfwezigheidscodesForm
-- scope: AC_INSTELLING_FK IS NOT NULL
SELECT AC_ID, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER,
       AC_KLEUR, AC_VOORRANG, AC_FLAGS, AC_RECORDTYPE, AC_INSTELLING_FK, AC_VERANDERDDOOR, AC_VERANDERDOP
FROM ABSENTIECODE
WHERE AC_INSTELLING_FK = :IS_ID
  AND (:TOONALLE = '+' OR (AC_FLAGS & 1) <> 0)
ORDER BY AC_CODE

-- The official Zerozu absence codes, in the order the department lists
-- them (the first is a blank: "Niet melden").
-- provider: DSPSelectAfwCodesOfficieel
-- rights: *
-- fields: AC_VOLGNUMMER integer, AC_ZEROZU varchar(1), AC_OMSCHRIJVING varchar(80)
SELECT AC_VOLGNUMMER, AC_ZEROZU, AC_OMSCHRIJVING FROM (
SELECT 1 AS AC_VOLGNUMMER, ' ' AS AC_ZEROZU, 'Niet melden' AS AC_OMSCHRIJVING
UNION ALL SELECT 2, '*', 'Pedagogische studiedag (enkel secundair)'
UNION ALL SELECT 3, '+', 'Facultatieve verlofdag (enkel secundair)'
UNION ALL SELECT 4, '°', 'Onthaal/beoordeling van leerlingen of opruiming na verkiezingen (enkel secundair)'
UNION ALL SELECT 5, 'A', 'Afwezig (enkel kleuter)'
UNION ALL SELECT 6, 'B', 'Problematische afwezigheden'
UNION ALL SELECT 7, 'C', 'Topsportconvenant (leerlingen met statuut A of B) (enkel voltijds onderwijs)'
UNION ALL SELECT 8, 'D', 'Doktersattest'
UNION ALL SELECT 9, 'I', 'Laattijdige inschrijving (tot uiterlijk 30 september) (enkel voltijds onderwijs)'
UNION ALL SELECT 10, 'L', 'Laattijdig aangekomen'
UNION ALL SELECT 11, 'O', 'Opvang en begeleiding'
UNION ALL SELECT 12, 'P', 'Persoonlijke reden'
UNION ALL SELECT 13, 'R', 'Andere reden'
UNION ALL SELECT 14, 'S', 'Sportieve of culturele manifestatie (enkel basis)'
UNION ALL SELECT 15, 'T', 'Orde- en tuchtmaatregelen (enkel secundair)'
UNION ALL SELECT 16, 'Z', 'Ziekte (briefje van ouders of van meerderjarige leerling)'
UNION ALL SELECT 17, 'G', 'Spreiding lesprogramma over twee schooljaren (enkel secundair)'
UNION ALL SELECT 18, '-', 'Afwezig reden onbekend (niet melden)'
UNION ALL SELECT 19, '_', 'Verlof (niet melden)'
UNION ALL SELECT 20, 'Q', 'Rouwperiode'
UNION ALL SELECT 21, 'W', 'Leerlingenstages'
UNION ALL SELECT 22, 'F', 'Problematische afwezigheid werkplekleren (enkel DBSO)'
UNION ALL SELECT 23, 'M', 'Niet ingevuld werkplekleren (enkel DBSO)'
UNION ALL SELECT 24, 'K', 'Geweigerd werkplekleren door leerling of ouders (enkel DBSO)'
UNION ALL SELECT 25, 'V', 'Verplaatsing van trekkende bevolking (enkel basis)'
UNION ALL SELECT 26, 'H', 'Revalidatie (enkel basis)'
UNION ALL SELECT 27, 'Y', 'Tucht - preventieve schorsing'
UNION ALL SELECT 28, 'U', 'Tucht - tijdelijke uitsluiting'
) OFFICIEEL
ORDER BY AC_VOLGNUMMER

-- The absences parents reported for the pupils who, on the work date, are
-- in a class of the institution; the school gives each its code. The class
-- and the institution are those of the pupil's career line on the work
-- date.
-- provider: DSPAfwIngaveDoorOuderIS
-- params: IS_ID integer default -1, WERKDATUM date
-- table: AFWEZIGHEID   key: AF_ID   rights: TAfwIngaveDoorOuderISForm
-- scope: AF_CREATEDON IS NOT NULL
-- fields: AF_INUIT_FK integer readonly, AF_VAN date readonly, AF_TOT date readonly, AF_VANUUR integer readonly, AF_TOTUUR integer readonly, AF_CREATEDON datetime readonly, AF_OUDERNOTA varchar(250) readonly, AF_CODE varchar(5) readonly
SELECT AF_ID, AF_INUIT_FK, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, AF_CODE_FKP, AC_CODE AS AF_CODE, AF_CREATEDON,
       AF_OUDERNOTA, AF_VERANDERDDOOR, AF_VERANDERDOP, U_NAAMVOLLEDIG,
       LL_ID, LL_VOORNAAM, LL_VOORNAAMSORT, LL_NAAM, LL_NAAMSORT, IU_ID, IU_STAMBOEKNUMMER, IS_ID, IS_CODE, KL_CODE
FROM AFWEZIGHEID
INNER JOIN INUIT ON IU_ID = AF_INUIT_FK
INNER JOIN LEERLING ON LL_ID = IU_LEERLING_FK
INNER JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                                WHERE L.LB_INUIT_FK = IU_ID AND L.LB_VAN <= :WERKDATUM AND L.LB_TOT >= :WERKDATUM
                                ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
INNER JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
INNER JOIN KLAS ON KL_ID = KG_KLAS_FK
INNER JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN WEBGEBRUIKER ON U_ID = AF_WEBGEBRUIKER_FK
LEFT JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP
WHERE AF_CREATEDON IS NOT NULL AND KL_INSTELLING_FK = :IS_ID
ORDER BY IS_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, AF_VAN, AF_ID

-- The same for the institutions of an institution group.
-- provider: DSPAfwIngaveDoorOuderIG
-- params: WERKDATUM date, IG_ID integer default -1
-- table: AFWEZIGHEID   key: AF_ID   rights: TAfwIngaveDoorOuderIGForm
-- scope: AF_CREATEDON IS NOT NULL
-- fields: AF_INUIT_FK integer readonly, AF_VAN date readonly, AF_TOT date readonly, AF_VANUUR integer readonly, AF_TOTUUR integer readonly, AF_CREATEDON datetime readonly, AF_OUDERNOTA varchar(250) readonly, AF_CODE varchar(5) readonly
SELECT AF_ID, AF_INUIT_FK, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, AF_CODE_FKP, AC_CODE AS AF_CODE, AF_CREATEDON,
       AF_OUDERNOTA, AF_VERANDERDDOOR, AF_VERANDERDOP, U_NAAMVOLLEDIG,
       LL_ID, LL_VOORNAAM, LL_VOORNAAMSORT, LL_NAAM, LL_NAAMSORT, IU_ID, IU_STAMBOEKNUMMER, IS_ID, IS_CODE, KL_CODE
FROM AFWEZIGHEID
INNER JOIN INUIT ON IU_ID = AF_INUIT_FK
INNER JOIN LEERLING ON LL_ID = IU_LEERLING_FK
INNER JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L
                                WHERE L.LB_INUIT_FK = IU_ID AND L.LB_VAN <= :WERKDATUM AND L.LB_TOT >= :WERKDATUM
                                ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1)
INNER JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
INNER JOIN KLAS ON KL_ID = KG_KLAS_FK
INNER JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK
LEFT JOIN WEBGEBRUIKER ON U_ID = AF_WEBGEBRUIKER_FK
LEFT JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP
WHERE AF_CREATEDON IS NOT NULL
  AND KL_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :IG_ID)
ORDER BY IS_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, AF_VAN, AF_ID

-- The doctor's notes of an absence: its documents in the cabinets of the
-- absences, oldest first; only those of the cabinets the user may fetch
-- from.
-- provider: DSPDoktersbriefjes
-- params: AF_ID integer default -1
-- rights: *
SELECT K_LOCATIE, K_URI, D_NAAM, D_VERANDERDDOOR, D_LAATSTEWIJZIGING, D_AANGEMAAKTDOOR, D_AANGEMAAKTOP,
       D_REFERENTIE1, D_REFERENTIE2, D_OMSCHRIJVING, D_ORIGINELENAAM, D_OPSLAGNAAM, D_KAST_FK, D_ID, D_BRON_FK
FROM DOCUMENTEN INNER JOIN KAST ON K_ID = D_KAST_FK
WHERE D_BRON_FK = :AF_ID AND UPPER(K_LINKTABEL) = 'AFWEZIGHEID'
  AND (EXISTS (SELECT 1 FROM GEBRUIKER WHERE GB_ID = :QUMO_USERID AND GB_ADMIN = '+')
       OR EXISTS (SELECT 1 FROM GEBRUIKERRECHT
                  WHERE GR_GB_FK = :QUMO_USERID AND GR_SLEUTEL = 'KAST:' || K_CODE AND (GR_RECHTEN & 1) <> 0))
ORDER BY D_ID

-- The rows of one absence calendar: coded half-day ranges, dated
-- (KD_VANWEEKDAG 0) or weekly; the code's text and the calendar's
-- institution come along.
-- provider: DSPKalenderDetails
-- params: AK_ID integer default -1
-- table: KALENDERDETAIL   key: KD_ID   generator: GEN_KALENDERDETAIL   rights: TKalenderDetailsForm
-- fields: AC_CODE varchar(5) readonly, IS_ID integer readonly
SELECT KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, KD_VANWEEKDAG, KD_TOTWEEKDAG,
       KD_AGENDAOMSCHRIJVING, KD_FLAGS, KD_VERANDERDDOOR, KD_VERANDERDOP,
       AK_INSTELLING_FK AS IS_ID, AC_CODE
FROM KALENDERDETAIL
JOIN SCHOOLKALENDER ON AK_ID = KD_KALENDER_FK
LEFT JOIN ABSENTIECODE ON AC_ID = KD_CODE_FKP
WHERE KD_KALENDER_FK = :AK_ID
ORDER BY KD_VAN, KD_VANUUR, KD_ID

-- The absence calendars of an institution in one school year.
-- provider: DSPKalendersInJaar
-- params: IS_ID integer default -1, SJ_ID integer default -1
-- table: SCHOOLKALENDER   key: AK_ID   generator: GEN_SCHOOLKALENDER   rights: TKalenderForm
SELECT AK_ID, AK_CODE, AK_OMSCHRIJVING, AK_AANTALUREN, AK_INSTELLING_FK, AK_SCHOOLJAAR_FK,
       AK_VERANDERDDOOR, AK_VERANDERDOP
FROM SCHOOLKALENDER
WHERE AK_INSTELLING_FK = :IS_ID AND AK_SCHOOLJAAR_FK = :SJ_ID
ORDER BY AK_CODE

-- The classes of an institution in the school year of the work date with
-- their calendar; only the calendar is written.
-- provider: DSPKlasKalender
-- params: Werkdatum date, IS_ID integer default -1
-- table: KLAS   key: KL_ID   rights: TKlasKalendersForm
-- scope: KL_ID > 0
-- fields: KL_CODE varchar(10) readonly, KL_OMSCHRIJVING varchar(80) readonly
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_KALENDER_FK, KL_VERANDERDDOOR, KL_VERANDERDOP
FROM KLAS
JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK
WHERE KL_INSTELLING_FK = :IS_ID
  AND SJ_GELDIGVAN <= :Werkdatum AND SJ_GELDIGEXT >= :Werkdatum
ORDER BY KL_CODE

-- The main structure of an institution: the code of its school's, else
-- its own.
-- provider: DSPSelectHoofdstructuur
-- params: IS_ID integer default -1
-- rights: *
-- fields: P_CODE varchar(10)
SELECT IS_ID, COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) AS P_CODE
FROM INSTELLING
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE IS_ID = :IS_ID
