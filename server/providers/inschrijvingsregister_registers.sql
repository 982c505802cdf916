-- The registers of the registration register: per capacity the
-- registrations it holds, in the order of their sequence numbers, each with
-- its pupil and its latest status.

-- The register of one capacity.
-- provider: DSPInschrijvingsregister
-- params: IRC_ID integer default -1
-- rights: TIRInschrijvingsregisterForm
-- fields: IRS_Status varchar(5), IRS_StatusOmschrijving varchar(150), IRS_Tijdstip timestamp
SELECT IRN_ID, IRN_VOLGNUMMER, IRI_ID, IRI_INSCHRIJVINGSTIJDSTIP, IRI_AANMELDINGSNUMMER, IRI_VOORRANGSGROEP,
       LL_ID, LL_NAAM, LL_VOORNAAM,
       P_CODE AS IRS_Status, P_OMSCHRIJVING AS IRS_StatusOmschrijving, IRS_TIJDSTIP AS IRS_Tijdstip
FROM IRINSCHRIJVINGSNUMMER
JOIN IRINSCHRIJVING ON IRI_ID = IRN_INSCHRIJVING_FK
LEFT JOIN LEERLING ON LL_ID = IRI_LEERLING_FK
LEFT JOIN IRSTATUS ON IRS_ID = (SELECT S.IRS_ID FROM IRSTATUS S WHERE S.IRS_INSCHRIJVING_FK = IRI_ID
                                 ORDER BY S.IRS_TIJDSTIP DESC, S.IRS_ID DESC LIMIT 1)
LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP
WHERE IRN_CAPACITEIT_FK = :IRC_ID
ORDER BY IRN_VOLGNUMMER, IRN_ID

-- The registers of an institution, one per school year, with the
-- institution and its school and what the flags say: bit 0 an application
-- register is used, bit 1 the registrations are entered later and in group.
-- provider: DSPIRBrowseRegisters
-- params: IS_ID integer default -1
-- rights: TIRBrowseRegistersForm
-- fields: SC_HOOFDSTRUCTUUR varchar(10) readonly, IRO_SCHOOLJAAR varchar(5) readonly, IRO_Aanmeldingsregister boolean readonly, IRO_Manueel boolean readonly
SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_FLAGS, P_CODE AS SC_HOOFDSTRUCTUUR, SC_INSTELLINGSNUMMER,
       IRO_ID, IRO_FLAGS, SJ_ID, SJ_CODE AS IRO_SCHOOLJAAR,
       CASE WHEN (IRO_FLAGS & 1) <> 0 THEN 1 ELSE 0 END AS IRO_Aanmeldingsregister,
       CASE WHEN (IRO_FLAGS & 2) <> 0 THEN 1 ELSE 0 END AS IRO_Manueel
FROM IROPTIES
JOIN INSTELLING ON IS_ID = IRO_INSTELLING_FK
JOIN SCHOOLJAAR ON SJ_ID = IRO_SCHOOLJAAR_FK
LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
LEFT JOIN PARMTAB ON P_ID = SC_HOOFDSTRUCTUUR_FKP
WHERE IRO_INSTELLING_FK = :IS_ID
ORDER BY SJ_CODE, IRO_ID

-- The registers of an institution as its register card edits them.
-- provider: DSPIRFicheRegister
-- params: IS_ID integer default -1
-- table: IROPTIES   key: IRO_ID   generator: GEN_IROPTIES   rights: TIRRegisterFicheForm
-- fields: IRO_Aanmeldingsregister boolean readonly, IRO_Manueel boolean readonly, IRO_WeigerenOBVCapaciteit boolean readonly
SELECT IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS, IRO_VERANDERDDOOR, IRO_VERANDERDOP,
       CASE WHEN (IRO_FLAGS & 1) <> 0 THEN 1 ELSE 0 END AS IRO_Aanmeldingsregister,
       CASE WHEN (IRO_FLAGS & 2) <> 0 THEN 1 ELSE 0 END AS IRO_Manueel,
       CASE WHEN IRO_WEIGERENOBVCAPACITEIT = '+' THEN 1 ELSE 0 END AS IRO_WeigerenOBVCapaciteit
FROM IROPTIES
WHERE IRO_INSTELLING_FK = :IS_ID
ORDER BY IRO_SCHOOLJAAR_FK, IRO_ID

-- The school years to choose a register's year from.
-- provider: DSPSelectSchooljaar
-- rights: *
SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT
FROM SCHOOLJAAR
ORDER BY SJ_CODE

-- The registrations of an institution in a school year, by pupil, each
-- with its latest status.
-- provider: DSPIRLLInInschrijvingsregister
-- params: SJ_ID integer default -1, IS_ID integer default -1
-- rights: TIRLeerlingenInRegistersForm
-- fields: IRS_Status varchar(5), IRS_StatusOmschrijving varchar(150), IRS_Tijdstip timestamp
SELECT IRI_ID, IRI_INSCHRIJVINGSTIJDSTIP, LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT,
       P_CODE AS IRS_Status, P_OMSCHRIJVING AS IRS_StatusOmschrijving, IRS_TIJDSTIP AS IRS_Tijdstip
FROM IRINSCHRIJVING
LEFT JOIN LEERLING ON LL_ID = IRI_LEERLING_FK
LEFT JOIN IRSTATUS ON IRS_ID = (SELECT S.IRS_ID FROM IRSTATUS S WHERE S.IRS_INSCHRIJVING_FK = IRI_ID
                                 ORDER BY S.IRS_TIJDSTIP DESC, S.IRS_ID DESC LIMIT 1)
LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP
WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IRI_ID

-- The classes of an institution, of every school year, to describe the
-- pedagogical units of its capacities.
-- provider: DSPSelectKL
-- params: IS_ID integer default -1
-- rights: *
SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KL_SCHOOLJAAR_FK, KL_VESTIGINGSPLAATS_FK
FROM KLAS
WHERE KL_INSTELLING_FK = :IS_ID
ORDER BY KL_CODE, KL_ID
