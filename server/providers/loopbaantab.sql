-- The career tab and the screens around a career line: its history, its
-- free fields and those of its enrolment, its information items and memos,
-- its lesson units, and the look-ups of the new-career dialog.

-- The history elements of a career line, the newest first.
-- provider: DSPLoopbaanHistoriek
-- params: LB_ID integer default -1
-- table: LOOPBAANHISTORIEK   key: HI_ID   generator: GEN_LOOPBAANHISTORIEK   rights: TLoopbaanForm
SELECT HI_ID, HI_LOOPBAAN_FK, HI_GELDIGVAN, HI_FINANCIERBAARHEID_FKP, HI_VERBLIJFSREGELING_FKP,
       HI_RONDTREKKENDBEROEP_FKP, HI_FLAGS, HI_VERANDERDDOOR, HI_VERANDERDOP
FROM LOOPBAANHISTORIEK
WHERE HI_LOOPBAAN_FK = :LB_ID
ORDER BY HI_GELDIGVAN DESC, HI_ID DESC

-- The free fields of one career line.
-- provider: DSPLoopbaanVrijVeld
-- params: LB_ID integer default -1
-- table: LOOPBAAN   key: LB_ID   rights: TLoopbaanVrijVeldForm   owner: TLoopbaanForm
SELECT LB_ID, LB_VRIJVELD1, LB_VRIJVELD2, LB_VRIJVELD3, LB_VRIJVELD4, LB_VRIJVELD5,
       LB_VRIJPARAM1_FKP, LB_VRIJPARAM2_FKP, LB_VRIJPARAM3_FKP, LB_VRIJPARAM4_FKP, LB_VRIJPARAM5_FKP,
       LB_VRIJPARAM6_FKP, LB_VRIJPARAM7_FKP, LB_VRIJPARAM8_FKP, LB_VRIJPARAM9_FKP, LB_VRIJPARAM10_FKP,
       LB_VERANDERDDOOR, LB_VERANDERDOP
FROM LOOPBAAN
WHERE LB_ID = :LB_ID

-- The free fields and free flags of one enrolment, written by the
-- enrolments' screens and by the free-field tab of an adult-education
-- participant's school stays, each with its own rights.
-- provider: DSPInUitVrijVeld
-- params: IU_ID integer default -1
-- table: INUIT   key: IU_ID   rights: TInUitVrijVeldForm|TInUitschrijvingForm|TVWOCusistInUitVrijVeldForm|TCusistInUitVrijVeldForm
-- scope: IU_ID > 0
SELECT IU_ID, IU_VRIJVELD1, IU_VRIJVELD2, IU_VRIJVELD3, IU_VRIJVELD4, IU_VRIJVELD5, IU_VRIJVELD6,
       IU_VRIJVELD7, IU_VRIJVELD8, IU_VRIJVELD9, IU_VRIJVELD10,
       IU_VRIJPARAM1_FKP, IU_VRIJPARAM2_FKP, IU_VRIJPARAM3_FKP, IU_VRIJPARAM4_FKP, IU_VRIJPARAM5_FKP,
       IU_FLAGS, IU_VERANDERDDOOR, IU_VERANDERDOP
FROM INUIT
WHERE IU_ID = :IU_ID

-- The information items of a career line, with the type code, the subject
-- and the teacher.
-- provider: DSPLoopbaanInfo
-- params: LB_ID integer default -1
-- table: LOOPBAANINFO   key: IN_ID   generator: GEN_LOOPBAANINFO   rights: TLoopbaanInfoForm
-- fields: IN_TYPE varchar(20) readonly, IN_VAK varchar(10) readonly, IN_VAKOMSCHRIJVING varchar(80) readonly
-- fields: IN_LERAARCODE varchar(10) readonly, IN_LERAARVOORNAAM varchar(30) readonly, IN_LERAARNAAM varchar(50) readonly
SELECT IN_ID, IN_LOOPBAAN_FK, IN_TYPE_FKP, IN_DATUM, IN_COMMENTAAR, IN_VAK_FK, IN_LERAAR_FK,
       IN_VERANDERDDOOR, IN_VERANDERDOP,
       (SELECT IP_CODE FROM INSTELLINGPARMTAB WHERE IP_ID = IN_TYPE_FKP) AS IN_TYPE,
       IV_CODE AS IN_VAK, IV_NAAMGEBRUIKER AS IN_VAKOMSCHRIJVING,
       PS_CODE AS IN_LERAARCODE, PS_VOORNAAM AS IN_LERAARVOORNAAM, PS_NAAM AS IN_LERAARNAAM
FROM LOOPBAANINFO
LEFT JOIN INGERICHTVAK ON IV_ID = IN_VAK_FK
LEFT JOIN PERSONEEL ON PS_ID = IN_LERAAR_FK
WHERE IN_LOOPBAAN_FK = :LB_ID
ORDER BY IN_DATUM DESC, IN_ID DESC

-- The subjects organised in an institution.
-- provider: DSPLLSelectIngVak
-- params: IS_ID integer default -1
-- rights: *
SELECT IV_ID, IV_INSTELLING_FK, IV_CODE, IV_NAAMGEBRUIKER
FROM INGERICHTVAK
WHERE IV_INSTELLING_FK = :IS_ID
ORDER BY IV_CODE

-- The memos of a career line, with the type code.
-- provider: DSPLoopbaanMemos
-- params: LB_ID integer default -1
-- table: LOOPBAANMEMO   key: BM_ID   generator: GEN_LOOPBAANMEMO   rights: TLoopbaanMemoForm
-- fields: P_CODE varchar(20) readonly
SELECT BM_ID, BM_LOOPBAAN_FK, BM_TYPE_FKP, BM_DATUM, BM_OMSCHRIJVING, BM_MEMO, BM_VERANDERDDOOR, BM_VERANDERDOP,
       (SELECT IP_CODE FROM INSTELLINGPARMTAB WHERE IP_ID = BM_TYPE_FKP) AS P_CODE
FROM LOOPBAANMEMO
WHERE BM_LOOPBAAN_FK = :LB_ID
ORDER BY BM_DATUM DESC, BM_ID DESC

-- The memos of one type (a code of "LBMM") of a career line.
-- provider: DSPSingleLoopbaanMemo
-- params: LB_ID integer default -1, type varchar(20)
-- table: LOOPBAANMEMO   key: BM_ID   generator: GEN_LOOPBAANMEMO   rights: TLoopbaanMemoForm
-- fields: P_CODE varchar(20) readonly
SELECT BM_ID, BM_LOOPBAAN_FK, BM_TYPE_FKP, BM_DATUM, BM_OMSCHRIJVING, BM_MEMO, BM_VERANDERDDOOR, BM_VERANDERDOP,
       IP_CODE AS P_CODE
FROM LOOPBAANMEMO
JOIN INSTELLINGPARMTAB ON IP_ID = BM_TYPE_FKP
WHERE BM_LOOPBAAN_FK = :LB_ID AND IP_CODE = :type
ORDER BY BM_DATUM DESC, BM_ID DESC

-- The partitions a class group splits up by: those of its class's lesson
-- units.
-- provider: DSPLoopbaanKlasPartities
-- params: kg_id integer default -1
-- rights: TLoopbaanForm
SELECT KR_ID, KR_CODE, KR_OMSCHRIJVING
FROM KLASPARTITIE
WHERE KR_ID IN (SELECT LE_KLASPARTITIE_FK FROM LESEENHEID
                JOIN KLASGROEP ON KG_KLAS_FK = LE_KLAS_FK
                WHERE KG_ID = :kg_id)
ORDER BY KR_CODE, KR_ID

-- The lesson units of a class group's class.
-- provider: DSPSelectLoopbaanKlasLeseenheden
-- params: kg_id integer default -1
-- rights: TLoopbaanForm
SELECT LE_ID, LE_KLASPARTITIE_FK, LE_CODE, LE_OMSCHRIJVING
FROM LESEENHEID
JOIN KLASGROEP ON KG_KLAS_FK = LE_KLAS_FK
WHERE KG_ID = :kg_id
ORDER BY LE_CODE, LE_ID

-- The lesson units a career line follows.
-- provider: DSPLoopbaanEenheden
-- params: LB_ID integer default -1
-- table: LOOPBAANLESEENHEID   key: LH_ID   generator: GEN_LOOPBAANLESEENHEID   rights: TLoopbaanForm
SELECT LH_ID, LH_LOOPBAAN_FK, LH_KLASPARTITIE_FK, LH_LESEENHEID_FK, LH_VERANDERDDOOR, LH_VERANDERDOP
FROM LOOPBAANLESEENHEID
WHERE LH_LOOPBAAN_FK = :LB_ID
ORDER BY LH_ID

-- One school of the official school table, with its address.
-- provider: DSPSelectSchoolOnID
-- params: SC_ID integer default -1
-- rights: *
SELECT SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_STRAAT, SC_STRAATNR, SC_STRAATBUS, SC_FLAGS, GM_POSTNUMMER,
       GM_DEELGEMEENTE
FROM SCHOOL
LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK
WHERE SC_ID = :SC_ID

-- The enrolments of a pupil that a new career line may belong to, with the
-- institution of this database its school is (empty for another school).
-- provider: DSPLoopbaanNieuwInschrijving
-- params: LL_ID integer default -1
-- rights: TLoopbaanForm
SELECT IU_ID, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, SC_INSTELLINGSNUMMER, IS_CODE, IS_NAAMGEBRUIKER, SC_NAAM,
       IS_ID
FROM INUIT
JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK
LEFT JOIN INSTELLING ON IS_ID = (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK AND I.IS_ID <> 0)
WHERE IU_LEERLING_FK = :LL_ID
ORDER BY IU_DATUMINSCHRIJVING, IU_ID

-- The department calls of one career line.
-- provider: DSPDiscimusLB
-- params: LB_ID integer default -1, SC_ID integer default -1
-- rights: TDepartementCallsDialog
SELECT WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK, WC_SCHOOL_FK,
       WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP,
       ID_TYPE, ID_ID2, ID_ID3, ID_DATA_FK, ID_STATUSOBJECT
FROM WEBSERVICECALL
JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK
WHERE (:SC_ID = -1 OR WC_SCHOOL_FK = :SC_ID)
  AND ID_TYPE = 3 AND ID_DATA_FK = :LB_ID
ORDER BY WC_ID

-- The memos of a pupil that the memo tab keeps (codes "LM" followed by the
-- memo's id), the newest first.
-- provider: DSPLeerlingMemo
-- params: LL_ID integer default -1
-- table: LEERLINGMEMO   key: LM_ID   generator: GEN_LEERLINGMEMO   rights: TLeerlingMemoForm
-- scope: LM_CODE LIKE 'LM%'
SELECT LM_ID, LM_LEERLING_FK, LM_CODE, LM_TYPE_FKP, LM_TYPE, LM_DATUM, LM_OMSCHRIJVING, LM_MEMO, LM_VERANDERDDOOR,
       LM_VERANDERDOP
FROM LEERLINGMEMO
WHERE LM_LEERLING_FK = :LL_ID AND LM_CODE LIKE 'LM%'
ORDER BY LM_DATUM DESC, LM_ID DESC
