-- The payments screen of the arts schools: a payment's extra date (the
-- date of the list a training voucher came with).
ALTER TABLE DKOBETALING ADD COLUMN DIB_EXTRADATUM DATE;
