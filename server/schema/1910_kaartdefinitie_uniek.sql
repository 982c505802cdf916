-- A card number belongs to one person per kind of card: an eID chip or a
-- chip card registered for a pupil cannot be registered again, for him, for
-- another pupil or for a staff member.
CREATE UNIQUE INDEX CARDDEF_UNIEK ON CARDDEF (CE_CARDTYPE, CE_CARDID);
