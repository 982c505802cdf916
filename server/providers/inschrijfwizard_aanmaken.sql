-- What the enrolment wizard writes when it creates a pupil besides what
-- the family and addresses tabs' providers take: the link of the identity
-- card read. Each writes with the wizard's own right, within the pupil's
-- rows.

-- The cards of one kind (-1: of every kind) linked to a pupil.
-- provider: DSPCardDefLL
-- params: CardType integer default 0, LL_ID integer default -1
-- table: CARDDEF   key: CE_ID   generator: GEN_CARDDEF   rights: TInschrijvingsWizardForm|TVWOInschrijfWizardForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TLeerlingCardDefForm|TSearchLLCardDefForm|TLeerlingIDCardForm|TSearchLLIDCardForm|TDKOLeerlingIDCardForm|TVWOIDCardForm
-- scope: CE_SOURCETYPE = 1
SELECT CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK, CE_VERANDERDDOOR, CE_VERANDERDOP
FROM CARDDEF
WHERE (:CardType = -1 OR CE_CARDTYPE = :CardType) AND CE_SOURCETYPE = 1 AND CE_SOURCE_FK = :LL_ID
ORDER BY CE_ID

-- Who holds a card: the links of a card number of a kind to persons of a
-- kind.
-- provider: DSPSelectCarddef
-- params: CardType integer default 0, CardID varchar(40), SourceType integer default 1
-- rights: TInschrijvingsWizardForm|TLeerlingIDCardForm|TSearchLLIDCardForm|TDKOLeerlingIDCardForm|TVWOIDCardForm|TPersoneelIDCardForm
SELECT CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK
FROM CARDDEF
WHERE CE_CARDTYPE = :CardType AND CE_CARDID = :CardID AND CE_SOURCETYPE = :SourceType
ORDER BY CE_ID
