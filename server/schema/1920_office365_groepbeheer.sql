-- The moderator of an Office 365 group (distribution list or security
-- group) as the school keeps it: the staff member's account (OFF_ID); the
-- PowerShell dump sets or clears moderation from it. NULL: not moderated.
ALTER TABLE OFFICEGROEP ADD COLUMN OGR_MODERATOR_FK INTEGER;
