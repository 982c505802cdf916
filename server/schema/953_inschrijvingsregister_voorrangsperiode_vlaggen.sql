-- The flags of a priority period of the registration register: bit 0 the
-- period was taken together with another ("Samengenomen"), bit 1 it was
-- brought forward ("Vervroegd").
ALTER TABLE IRVOORRANGSPERIODE ADD COLUMN IRP_FLAGS INTEGER DEFAULT 0 NOT NULL;
