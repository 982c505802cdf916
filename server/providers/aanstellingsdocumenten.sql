-- Mailing appointment documents: the confirmed RL 1 documents job 459 put
-- in the job (record type 1), with the tick and the handled mark the user
-- changes; everything else comes from the RL, the staff member and the
-- institution and is read only. The rows are the user's own job rows; job
-- 459 checks the screens' rights.
-- provider: DSPAanstellingsDoc
-- params: SG_ID integer default -1, IS_ID integer default -1, J_JOBID integer default -1 alias JobID
-- table: JOBDATA   key: J_ID   generator: GEN_JOBDATA   rights: *
-- fields: J_INTEGER1 integer readonly, J_INTEGER2 integer readonly, RL_ID integer readonly, RL_TYPE integer readonly, RL_BESTEMMING varchar(7) readonly, RL_DATUMGELDIGHEID date readonly, RL_DATUMTERUGZENDING date readonly, RL_GEBEURTENISCODE integer readonly, RL_HOOFDSTRUCTUUR_FKP integer readonly, RL_PERSONEEL_FK integer readonly, RL_STATUSVERZENDING varchar(1) readonly, RL_TERUGZENDING varchar(30) readonly, RL_ZENDING varchar(30) readonly, RL_VERANDERDDOOR varchar(30) readonly, RL_VERANDERDOP datetime readonly, RL_DATUMVERZENDING datetime readonly, RL_HANDTEKENINGVAN_FK integer readonly, DC_ID integer readonly, DC_OMSCHRIJVING varchar(80) readonly, IS_ID integer readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_ID integer readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, IC_NAAM varchar(50) readonly, IC_VOORNAAM varchar(50) readonly, IC_TELEFOON varchar(15) readonly, P_CODE varchar(10) readonly, PS_CODE varchar(10) readonly, PS_NAAM varchar(50) readonly, PS_VOORNAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, PS_EMAIL varchar(100) readonly, PS_NAAMSORT varchar(80) readonly, PS_VOORNAAMSORT varchar(80) readonly
SELECT J_ID, J_INTEGER1, J_INTEGER2, J_BOOLEAN1, J_BOOLEAN2,
       RL_ID, RL_TYPE, RL_BESTEMMING, RL_GELDIGHEIDSDATUM AS RL_DATUMGELDIGHEID, RL_DATUMTERUGZENDING,
       RL_GEBEURTENISCODE, RL_HOOFDSTRUCTUUR_FKP, RL_PERSONEEL_FK, RL_STATUSVERZENDING, RL_TERUGZENDING, RL_ZENDING,
       RL_VERANDERDDOOR, RL_VERANDERDOP, RL_DATUMVERZENDING, RL_HANDTEKENINGPERSONEEL_FK AS RL_HANDTEKENINGVAN_FK,
       DC_ID, DC_OMSCHRIJVING, IS_ID, IS_CODE, IS_NAAMGEBRUIKER, SC_ID, SC_INSTELLINGSNUMMER,
       IC_NAAM, IC_VOORNAAM, IC_TELEFOON, HS.IP_CODE AS P_CODE,
       PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, J_EXTRALONGTEXT1 AS PS_EMAIL, PS_NAAMSORT, PS_VOORNAAMSORT
FROM JOBDATA
JOIN RLPERPERSONEEL ON RL_ID = J_INTEGER1
JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK
JOIN INSTELLING ON IS_ID = RL_INSTELLING_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN INSTELLINGDOCUMENT ON DC_RL_FK = RL_ID
LEFT JOIN INSTELLINGPARMTAB HS ON HS.IP_ID = RL_HOOFDSTRUCTUUR_FKP
LEFT JOIN INSTELLINGCP ON IC_ID = RL_CONTACTPERSOON_FK
WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = 459 AND J_TYPERECORD = 1
  AND (:IS_ID < 0 OR RL_INSTELLING_FK = :IS_ID)
  AND (:SG_ID < 0 OR SC_SCHOLENGEMEENSCHAP_FK = :SG_ID)
ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, RL_GELDIGHEIDSDATUM, J_ID
