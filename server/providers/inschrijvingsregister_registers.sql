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
