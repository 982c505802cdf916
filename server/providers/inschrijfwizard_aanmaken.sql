-- What the enrolment wizard writes when it creates a pupil: the family
-- values of the pupil's record, the pupil's addresses and the link of the
-- identity card read. Each writes with the wizard's own right, within the
-- pupil's rows.

-- The family values of one pupil: parents, guardian and the person who
-- bears the costs, with the ids of their own addresses.
-- provider: DSPLeerlingGezin
-- params: LL_ID integer default -1
-- table: LEERLING   key: LL_ID   rights: TInschrijvingsWizardForm
-- scope: LL_ID IS NOT NULL
SELECT LL_ID, LL_VADERNAAM, LL_VADERVOORNAAM, LL_VADEREMAIL, LL_VADERGSM, LL_RIJKSREGISTERNRVADER,
       LL_MOEDERNAAM, LL_MOEDERVOORNAAM, LL_MOEDEREMAIL, LL_MOEDERGSM, LL_RIJKSREGISTERNRMOEDER,
       LL_VOOGDNAAM, LL_VOOGDVOORNAAM, LL_VOOGDEMAIL, LL_VOOGDGSM, LL_RIJKSREGISTERNRVOOGD,
       LL_LASTENDRAGER, LL_LASTENDRAGERVOORNAAM, LL_RIJKSREGISTERNRLASTENDRAGER, LL_LASTENDRAGERTYPE_FKP,
       LL_COOUDERSCHAPPERCENTAGE, LL_OUDER1RELATIE_FKP, LL_OUDER2RELATIE_FKP,
       LL_VADERNATIONALITEIT_FK, LL_MOEDERNATIONALITEIT_FK, LL_VADERBEROEP_FKP, LL_MOEDERBEROEP_FKP,
       LL_VADERBURGERLIJKESTAAT_FKP, LL_MOEDERBURGERLIJKESTAAT_FKP, LL_MOEDEROPLEIDING_FKP,
       LL_EENOUDERGEZIN, LL_KINDPERSONEELSLID, LL_VERVANGINGSINKOMEN, LL_PARTICIPATIERAAD,
       LL_REKENINGHOUDER_FKP, LL_BANKREKENING,
       LL_VADERADRES_FK, LL_MOEDERADRES_FK, LL_VOOGDADRES_FK, LL_LASTENDRAGERADRES_FK,
       LL_VERANDERDDOOR, LL_VERANDERDOP
FROM LEERLING
WHERE LL_ID = :LL_ID

-- The addresses of one pupil.
-- provider: DSPLeerlingAdressen
-- params: LL_ID integer default -1
-- table: LEERLINGADRES   key: LA_ID   generator: GEN_LEERLINGADRES   rights: TInschrijvingsWizardForm
-- scope: LA_LEERLING_FK IS NOT NULL
SELECT LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK,
       LA_TELEFOON, LA_NAAM, LA_AANSPREKING_FKP, LA_ADRESBIJ_FKP, LA_TELEFOONBIJ_FKP, LA_MAILING,
       LA_GSM, LA_EMAIL, LA_VERANDERDDOOR, LA_VERANDERDOP
FROM LEERLINGADRES
WHERE LA_LEERLING_FK = :LL_ID
ORDER BY LA_ID

-- The cards of one kind linked to a pupil.
-- provider: DSPCardDefLL
-- params: CardType integer default 0, LL_ID integer default -1
-- table: CARDDEF   key: CE_ID   generator: GEN_CARDDEF   rights: TInschrijvingsWizardForm
-- scope: CE_SOURCETYPE = 1
SELECT CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK, CE_VERANDERDDOOR, CE_VERANDERDOP
FROM CARDDEF
WHERE CE_CARDTYPE = :CardType AND CE_SOURCETYPE = 1 AND CE_SOURCE_FK = :LL_ID
ORDER BY CE_ID

-- Who holds a card: the links of a card number of a kind to persons of a
-- kind.
-- provider: DSPSelectCarddef
-- params: CardType integer default 0, CardID varchar(40), SourceType integer default 1
-- rights: TInschrijvingsWizardForm
SELECT CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK
FROM CARDDEF
WHERE CE_CARDTYPE = :CardType AND CE_CARDID = :CardID AND CE_SOURCETYPE = :SourceType
ORDER BY CE_ID
