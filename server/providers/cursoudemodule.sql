-- The older course-participant module: its participant list, the
-- participant file with the address and adult-education rows it writes
-- beside the participant, and the participant's M@trix intake data.

-- Every enrolment of a participant in the school, whenever it was.
-- provider: DSPBrowseCursistOoitInschool
-- params: SC_ID integer default -1
-- rights: TBrowseCursistenOoitInSchoolForm
SELECT IU_ID, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER,
       IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, LL_RIJKSREGISTERNR
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
WHERE IU_SCHOOL_FK = :SC_ID
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_DATUMINSCHRIJVING, IU_ID

-- One participant as the older module's file shows it: the participant,
-- his official address (LA_) and his adult-education data (CLL_), the
-- last two written through DSPCursistFicheAdres and DSPCursistFicheCVO.
-- provider: DSPCursistFiche
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   generator: GEN_LEERLING   owner: TLeerlingBrowseForm   rights: TFicheCursistForm
-- scope: LL_ID IS NOT NULL
-- fields: LA_ID integer readonly, LA_STRAAT varchar(50) readonly, LA_STRAATNR varchar(5) readonly, LA_STRAATBUS varchar(6) readonly, LA_GEMEENTE_FK integer readonly, LA_TELEFOON varchar(15) readonly, CLL_ID integer readonly, CLL_OPLEIDINGSNIVEAU_FKP integer readonly, CLL_SOCECSTATUUT_FKP integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_VOORNAAM2, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND,
       LL_GEBOORTEGEMEENTE_FK, LL_GESLACHT, LL_NATIONALITEIT_FK, LL_RIJKSREGISTERNR, LL_BISNUMMER, LL_EMAIL,
       LL_GSM, LL_NUMMERPLAAT, LL_BANKREKENING, LL_BANKREKENINGBIC, LL_FLAGS, LL_VERANDERDDOOR, LL_VERANDERDOP,
       LA_ID, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_TELEFOON,
       CLL_ID, CLL_OPLEIDINGSNIVEAU_FKP, CLL_SOCECSTATUUT_FKP
FROM LEERLING
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A
                                    JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP
                                    WHERE A.LA_LEERLING_FK = LL_ID AND T.P_TYPE = 'TPAD' AND T.P_CODE = 'O')
LEFT JOIN LEERLINGCVO ON CLL_LEERLING_FK = LL_ID
WHERE LL_ID = :LL_ID

-- The participant's official address, written by the older module's file.
-- provider: DSPCursistFicheAdres
-- params: LL_ID integer default -1
-- table: LEERLINGADRES   key: LA_ID   generator: GEN_LEERLINGADRES   rights: TFicheCursistForm
-- scope: LA_LEERLING_FK IS NOT NULL
SELECT LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK,
       LA_POSTNUMMER, LA_GEMEENTE, LA_TELEFOON, LA_VERANDERDDOOR, LA_VERANDERDOP
FROM LEERLINGADRES
JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP
WHERE LA_LEERLING_FK = :LL_ID AND P_TYPE = 'TPAD' AND P_CODE = 'O'
ORDER BY LA_ID

-- The code row of the official address type.
-- provider: DSPCursistFicheAdresType
-- rights: TFicheCursistForm
SELECT P_ID
FROM PARMTAB
WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'
ORDER BY P_ID

-- The participant's education level and socio-economic status, written by
-- the older module's file.
-- provider: DSPCursistFicheCVO
-- params: LL_ID integer default -1
-- table: LEERLINGCVO   key: CLL_ID   generator: GEN_LEERLINGCVO   rights: TFicheCursistForm
-- scope: CLL_LEERLING_FK IS NOT NULL
SELECT CLL_ID, CLL_LEERLING_FK, CLL_OPLEIDINGSNIVEAU_FKP, CLL_SOCECSTATUUT_FKP, CLL_VERANDERDDOOR, CLL_VERANDERDOP
FROM LEERLINGCVO
WHERE CLL_LEERLING_FK = :LL_ID

-- The participant's M@trix intake data: one row at most (the table keeps
-- one row per participant).
-- provider: DSPCursistMatrix
-- params: LL_ID integer default -1
-- table: LEERLINGCVOMATRIX   key: LX_ID   generator: GEN_LEERLINGCVOMATRIX   rights: TCursistMatrixForm
SELECT LX_ID, LX_LEERLING_FK, LX_DATUMAANKOMSTBELGIE, LX_WERKSITUATIE_FKP, LX_VERWIJZING_FKP, LX_INKOMENSSITUATIE_FKP,
       LX_VERBLIJFSDOCUMENT_FKP, LX_MATRIXID, LX_MOEDERTAAL_FKP, LX_CONTACTTAAL_FKP, LX_DOELGROEP_FKP,
       LX_KENNISALFABET_FKP, LX_AFGELEGDETEST_FKP, LX_VOORKEURLESMOMENT_FKP, LX_INFORMELEKENNISNEDERLANDS,
       LX_NIVEAUTESTDATUM, LX_NIVEAUTESTRESULTAAT_FKP, LX_ANDERONDERWIJS, LX_COVAARDATUM, LX_COVAARBEHAALDEPUNTEN,
       LX_COVAARMAXPUNTEN, LX_OPLEIDINGSNIVEAU_FKP, LX_LAATSTEDIPLOMA_FKP, LX_PLAATSDIPLOMA_FK,
       LX_TOEKOMSTPERSPECTIEF_FKP, LX_AANTALJARENSCHOLING, LX_SCHOLINGSGRAAD_FKP, LX_VOORKEURPLAATS_FK,
       LX_VERANDERDDOOR, LX_VERANDERDOP
FROM LEERLINGCVOMATRIX
WHERE LX_LEERLING_FK = :LL_ID
ORDER BY LX_ID
