-- What the attendance list of one participant reads and writes: every
-- lesson moment of the organised module variants of all his career lines in
-- one school with his code, his stored attendances, and the Davinci calls
-- of one attendance or of a school year.

-- One row per lesson moment of an organised module variant the participant
-- has a career line in, in the school's institutions; VWL_VERVALT (bit 1)
-- and VWL_AFSTANDMOMENT (bit 3) are the bits of VWL_FLAGS, VWA_CODE the
-- Davinci status of the code.
-- provider: DSPVWOSelectParticipatiesCursist
-- params: LL_ID integer default -1, SC_ID integer default -1
-- rights: TVWOCursistParticipatiesForm
-- fields: VWL_DATUM date readonly, VWL_VANUUR datetime readonly, VWL_TOTUUR datetime readonly, VWL_VERVALT char(1) readonly, VWL_AFSTANDMOMENT char(1) readonly, VWA_CODE varchar(50) readonly, VWP_DAVINCIID bigint readonly, RECORDTYPE varchar(1) readonly
SELECT VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, LK_CODE, VWL_FLAGS,
       CASE WHEN (VWL_FLAGS & 2) <> 0 THEN '+' ELSE '-' END AS VWL_VERVALT,
       CASE WHEN (VWL_FLAGS & 8) <> 0 THEN '+' ELSE '-' END AS VWL_AFSTANDMOMENT,
       VWK_CODE, VWK_OMSCHRIJVING, IMV_ID, IMV_AFKORTING, VOM_OMSCHRIJVING, ST.VWA_CODE AS VWA_CODE, VAC_CODE, VAC_ID,
       VWL_ID, VWL_TRIMESTER, VWP_ID, VWP_LES_FK, VWP_CODE_FK, VWP_LEERLING_FK, VWP_DAVINCIID, VWP_VERANDERDDOOR,
       VWP_VERANDERDOP, 'L' AS RECORDTYPE
FROM VWOLESMOMENT
JOIN VWOINGMODULEVARIANT ON IMV_ID = VWL_INGMODULEVARIANT_FK
JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK
JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK
LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK
LEFT JOIN LOKAAL ON LK_ID = VWL_LOKAAL_FK
LEFT JOIN VWOPARTICIPATIE ON VWP_LES_FK = VWL_ID AND VWP_LEERLING_FK = :LL_ID
LEFT JOIN VWOAFWEZIGHEIDSCODE ON VAC_ID = VWP_CODE_FK
LEFT JOIN VWOPARAMS ST ON ST.VWA_ID = VAC_PARTICIPATIESTATUS_FK AND ST.VWA_TYPE = 'VWPA'
WHERE IS_SCHOOL_FK = :SC_ID
  AND VWL_INGMODULEVARIANT_FK IN (SELECT VL_INGMODULEVARIANT_FK FROM VWOLOOPBAAN
                                  JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK
                                  WHERE VWI_LEERLING_FK = :LL_ID)
ORDER BY VWL_DATUM, VWL_VANUUR, VWK_CODE, IMV_AFKORTING, VWL_ID

-- The stored attendances of a participant. The server's institution rule
-- holds for every write.
-- provider: DSPVWOParticipatiesCursist
-- params: LL_ID integer default -1
-- table: VWOPARTICIPATIE   key: VWP_ID   generator: GEN_VWOPARTICIPATIE   rights: TVWOCursistParticipatiesForm
-- scope: VWP_LEERLING_FK = :LL_ID
SELECT VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK, VWP_DAVINCIID, VWP_VERANDERDDOOR, VWP_VERANDERDOP
FROM VWOPARTICIPATIE
WHERE VWP_LEERLING_FK = :LL_ID
ORDER BY VWP_ID

-- The Davinci calls of a participant's attendances in a school: of the one
-- attendance VWP_ID, or with VWP_ID -1 of every attendance on a lesson of
-- school year SJ_ID.
-- provider: DSPSelectDavinciLeerlingParticipaties
-- params: LL_ID integer default -1, SC_ID integer default -1, VWP_ID integer default -1, SJ_ID integer default -1
-- rights: TVWOCursistParticipatiesForm|TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       PS_NAAM, PS_VOORNAAM, PS_RIJKSREGISTERNUMMER, ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT
FROM WEBSERVICECALL
LEFT JOIN PERSONEEL ON PS_ID = WC_PERSONEEL_FK
LEFT JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
WHERE EXISTS (SELECT 1 FROM VWOPARTICIPATIE
              JOIN VWOLESMOMENT ON VWL_ID = VWP_LES_FK
              JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK
              JOIN INSTELLING ON IS_ID = VWK_INSTELLING_FK
              WHERE VWP_LEERLING_FK = :LL_ID AND IS_SCHOOL_FK = :SC_ID
                AND ((:VWP_ID <> -1 AND VWP_ID = :VWP_ID)
                     OR (:VWP_ID = -1 AND EXISTS (SELECT 1 FROM SCHOOLJAAR
                                                  WHERE SJ_ID = :SJ_ID AND VWL_DATUM >= SJ_GELDIGVAN
                                                    AND VWL_DATUM <= SJ_GELDIGEXT)))
                AND (WC_DISCIMUSID_FK = VWP_DAVINCIID OR (ID_DATA_FK = VWP_ID AND ID_TYPE = 1006)))
ORDER BY WC_ID
