-- The equal-opportunity indicators of a school's pupils on a date, and the
-- department calls of a school between two dates.

-- The pupils enrolled in the school on the date with their career line of
-- that date and the latest characteristics form the school has of them on
-- it; the screen changes the indicator bits through the commands below.
-- provider: DSPOverzichtGOKSchool
-- params: WerkDatum date, WerkDatum2 date, SC_ID integer default -1
-- rights: TGOKSchoolForm
-- fields: LLK_UITDISCIMUS char(1), HOOFDSTRUCTUUR varchar(10)
SELECT IU_ID, LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER, LB_ID, LB_KLASNUMMER,
       KL_ID, KL_CODE, KG_ID, KG_CODE, LLK_ID, LLK_LEERLINGKENMERKEN, LLK_FORMULIERDATUM,
       CASE WHEN LLK_DISCIMUSID IS NULL THEN '-' ELSE '+' END AS LLK_UITDISCIMUS,
       SC_INSTELLINGSNUMMER, LB_FLAGS, LL_VERANDERDDOOR, LL_VERANDERDOP,
       -- the main structure of the career's administrative group, else the school's
       COALESCE(AGS.P_CODE, SCS.P_CODE) AS HOOFDSTRUCTUUR
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :WerkDatum2 AND LB_TOT >= :WerkDatum2
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK
LEFT JOIN PARMTAB AGS ON AGS.P_ID = AG_HOOFDSTRUCTUUR_FKP
LEFT JOIN PARMTAB SCS ON SCS.P_ID = SC_HOOFDSTRUCTUUR_FKP
LEFT JOIN LEERLINGKENMERK ON LLK_ID = (SELECT K.LLK_ID FROM LEERLINGKENMERK K
                                        WHERE K.LLK_LEERLING_FK = IU_LEERLING_FK AND K.LLK_SCHOOL_FK = IU_SCHOOL_FK
                                          AND K.LLK_FORMULIERDATUM <= :WerkDatum
                                        ORDER BY K.LLK_FORMULIERDATUM DESC, K.LLK_ID DESC
                                        LIMIT 1)
WHERE IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :WerkDatum AND IU_DATUMUITSCHRIJVING >= :WerkDatum
ORDER BY KL_CODE, LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID

-- A change of a pupil's indicators is stamped on the pupil; the server's
-- edit rule decides whether the user may change him.
-- command: GOKSchoolLeerling
-- params: LL_ID integer
-- rights: TGOKSchoolForm edit
UPDATE LEERLING
   SET LL_VERANDERDDOOR = :QUMO_USER, LL_VERANDERDOP = :QUMO_NOW
 WHERE LL_ID = :LL_ID

-- The travelling-population and home-situation bits (10 and 11) of the
-- pupil's career line; its other bits stay as they are.
-- command: GOKSchoolLoopbaanVlaggen
-- params: LB_ID integer, LL_ID integer, LB_FLAGS integer
-- rights: TGOKSchoolForm edit
UPDATE LOOPBAAN
   SET LB_FLAGS = (LB_FLAGS & ~3072) | (:LB_FLAGS & 3072),
       LB_VERANDERDDOOR = :QUMO_USER, LB_VERANDERDOP = :QUMO_NOW
 WHERE LB_ID = :LB_ID
   AND LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :LL_ID)

-- The indicator bits (0-21) of the pupil's characteristics form; the bits
-- above stay as they are.
-- command: GOKSchoolKenmerken
-- params: LLK_ID integer, LL_ID integer, LLK_LEERLINGKENMERKEN integer
-- rights: TGOKSchoolForm edit
UPDATE LEERLINGKENMERK
   SET LLK_LEERLINGKENMERKEN = (LLK_LEERLINGKENMERKEN & ~4194303) | (:LLK_LEERLINGKENMERKEN & 4194303),
       LLK_VERANDERDDOOR = :QUMO_USER, LLK_VERANDERDOP = :QUMO_NOW
 WHERE LLK_ID = :LLK_ID AND LLK_LEERLING_FK = :LL_ID

-- The department calls of a school made between the two moments (the
-- screen sends its first day from midnight to the end of the last), with the
-- department id, the pupil, the career line or enrolment the id stands for
-- and the sender. Each box left unticked (0) leaves out its group of call
-- types: registered persons (1-5), enrolments (6-9), administrative
-- enrolments (10-13); calls of other types are always listed.
-- provider: DSPDiscimusSchoolCalls
-- params: SC_ID integer default -1, BEGINDATUM datetime, EINDDATUM datetime, GEREGISTREERDPERSOON integer default 1, INSCHRIJVINGEN integer default 1, INSCHRIJVINGENADM integer default 1
-- rights: TDiscimusCallsPerSchoolForm
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_AANMAAKOP, WC_AANMAAKDOOR, WC_EERSTECALL,
       WC_LAATSTECALL, WC_FLAGS, WC_DISCIMUSID_FK, WC_SCHOOL_FK, WC_PERSONEEL_FK, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_RIJKSREGISTERNUMMER, PS_NAAM, PS_VOORNAAM,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT,
       LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR, LL_GEBOORTEDATUM,
       LB_VAN, LB_TOT, KL_CODE, KL_OMSCHRIJVING, KG_CODE,
       IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING
FROM WEBSERVICECALL
LEFT JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK
LEFT JOIN LOOPBAAN ON ID_TYPE = 3 AND LB_ID = ID_DATA_FK
LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK
LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK
LEFT JOIN INUIT ON IU_ID = CASE WHEN ID_TYPE = 2 THEN ID_DATA_FK WHEN ID_TYPE = 3 THEN LB_INUIT_FK END
WHERE WC_SCHOOL_FK = :SC_ID
  AND WC_AANMAAKOP >= :BEGINDATUM AND WC_AANMAAKOP <= :EINDDATUM
  AND NOT (:GEREGISTREERDPERSOON = 0 AND WC_CALLTYPE BETWEEN 1 AND 5)
  AND NOT (:INSCHRIJVINGEN = 0 AND WC_CALLTYPE BETWEEN 6 AND 9)
  AND NOT (:INSCHRIJVINGENADM = 0 AND WC_CALLTYPE BETWEEN 10 AND 13)
ORDER BY WC_AANMAAKOP, WC_ID
