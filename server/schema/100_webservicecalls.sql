-- The log of the calls to the department's registers (pupil register,
-- adult-education register, KBI, arts-school register): a screen records a
-- call with status "X" (to send); the server that talks to the department
-- sends it, keeps each attempt with its answer and sets the status ("B" in
-- progress, "R" retry, "V" processed, "C" cancelled) and the error code
-- ("O" OK, "X" not yet sent, "C" communication, "D" data missing, "F"
-- error, "I" incomplete data).

-- The department's ids of one record of this database (a pupil, an
-- enrolment, a career line, an absence, a pupil characteristic, a KBI test
-- result): ID_TYPE says what kind of record ID_DATA_FK points to (1 the
-- pupil, 2 an enrolment, 3 a career line, 4 an absence, 5 a pupil
-- characteristic form), ID_LEERLING_FK the pupil it belongs to (kept when
-- the record itself is deleted), ID_ID2 and ID_ID3 hold the department's
-- own keys, ID_STATUSOBJECT the object's state at the department.
CREATE TABLE DISCIMUSID (
    ID_ID BIGINT PRIMARY KEY,
    ID_SCHOOL_FK INTEGER REFERENCES SCHOOL (SC_ID),
    ID_TYPE INTEGER NOT NULL,
    ID_DATA_FK BIGINT NOT NULL,
    ID_LEERLING_FK INTEGER REFERENCES LEERLING (LL_ID),
    ID_ID2 BIGINT,
    ID_ID3 BIGINT,
    ID_STATUSOBJECT INTEGER DEFAULT 0 NOT NULL,
    ID_VERANDERDDOOR VARCHAR(30),
    ID_VERANDERDOP TIMESTAMP
);
CREATE INDEX DISCIMUSID_DATA ON DISCIMUSID (ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK);
CREATE INDEX DISCIMUSID_LEERLING ON DISCIMUSID (ID_LEERLING_FK);

-- One call: its type, the department-id record it concerns, the staff
-- member it is sent in the name of, and the first and last sending.
CREATE TABLE WEBSERVICECALL (
    WC_ID BIGINT PRIMARY KEY,
    WC_CALLTYPE SMALLINT NOT NULL,
    WC_CALLSTATUS CHAR(1) DEFAULT 'X' NOT NULL,
    WC_CALLFOUTCODE CHAR(1) DEFAULT 'X' NOT NULL,
    WC_DISCIMUSID_FK BIGINT REFERENCES DISCIMUSID (ID_ID),
    WC_PERSONEEL_FK INTEGER REFERENCES PERSONEEL (PS_ID),
    WC_SCHOOL_FK INTEGER REFERENCES SCHOOL (SC_ID),
    WC_AANMAAKDOOR INTEGER,
    WC_AANMAAKOP TIMESTAMP,
    WC_EERSTECALL TIMESTAMP,
    WC_LAATSTECALL TIMESTAMP,
    WC_FLAGS SMALLINT DEFAULT 0 NOT NULL,
    WC_VERANDERDDOOR VARCHAR(30),
    WC_VERANDERDOP TIMESTAMP
);
CREATE INDEX WEBSERVICECALL_DISCIMUSID ON WEBSERVICECALL (WC_DISCIMUSID_FK);
CREATE INDEX WEBSERVICECALL_STATUS ON WEBSERVICECALL (WC_CALLSTATUS);

-- The attempts of a call: the error code (0 none), its short message, the
-- answer (the error text, or a consultation's name=value lines) and how
-- often the same answer came.
CREATE TABLE WEBSERVICECALLDETAIL (
    WCD_ID BIGINT PRIMARY KEY,
    WCD_WEBSERVICECALL_FK BIGINT NOT NULL REFERENCES WEBSERVICECALL (WC_ID) ON DELETE CASCADE,
    WCD_FOUTCODE INTEGER DEFAULT 0 NOT NULL,
    WCD_FOUTBOODSCHAP VARCHAR(100),
    WCD_DETAILS TEXT,
    WCD_COUNT INTEGER DEFAULT 1 NOT NULL,
    WCD_VERANDERDOP TIMESTAMP
);
CREATE INDEX WEBSERVICECALLDETAIL_CALL ON WEBSERVICECALLDETAIL (WCD_WEBSERVICECALL_FK);

-- The contact persons of an institution, by role (IC_TYPE_FKP: a code row
-- of the institution's code table "TPCP", such as "CDISC", the contact for
-- the pupil register), each a staff member or a named outsider.
CREATE TABLE INSTELLINGCONTACT (
    IC_ID INTEGER PRIMARY KEY,
    IC_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    IC_TYPE_FKP INTEGER,
    IC_PERSONEEL_FK INTEGER REFERENCES PERSONEEL (PS_ID),
    IC_NAAM VARCHAR(50),
    IC_VOORNAAM VARCHAR(50),
    IC_TELEFOON VARCHAR(20),
    IC_VERANDERDDOOR VARCHAR(30),
    IC_VERANDERDOP TIMESTAMP
);
CREATE INDEX INSTELLINGCONTACT_TYPE ON INSTELLINGCONTACT (IC_INSTELLING_FK, IC_TYPE_FKP);

-- The forms of pupil characteristics the school reports, by form date.
CREATE TABLE LEERLINGKENMERK (
    LLK_ID INTEGER PRIMARY KEY,
    LLK_LEERLING_FK INTEGER NOT NULL REFERENCES LEERLING (LL_ID),
    LLK_SCHOOL_FK INTEGER REFERENCES SCHOOL (SC_ID),
    LLK_FORMULIERDATUM DATE NOT NULL,
    LLK_VERANDERDDOOR VARCHAR(30),
    LLK_VERANDERDOP TIMESTAMP
);
CREATE INDEX LEERLINGKENMERK_LEERLING ON LEERLINGKENMERK (LLK_LEERLING_FK);

-- The half days a pupil was absent as reported to the department: the
-- day part ("V" morning, "N" afternoon), the school's code and the
-- department's.
CREATE TABLE LEERLINGAFWEZIGHEID (
    LAF_ID BIGINT PRIMARY KEY,
    LAF_LEERLING_FK INTEGER NOT NULL REFERENCES LEERLING (LL_ID),
    LAF_DATUM DATE NOT NULL,
    LAF_DAGDEEL CHAR(1) NOT NULL,
    LAF_CODE CHAR(1),
    LAF_CODEDISCIMUS VARCHAR(2),
    LAF_VERANDERDDOOR VARCHAR(30),
    LAF_VERANDERDOP TIMESTAMP
);
CREATE INDEX LEERLINGAFWEZIGHEID_LEERLING ON LEERLINGAFWEZIGHEID (LAF_LEERLING_FK, LAF_DATUM);

INSERT INTO GENERATORS (GEN_NAAM) VALUES
    ('GEN_DISCIMUSID'), ('GEN_WEBSERVICECALL'), ('GEN_WEBSERVICECALLDETAIL'), ('GEN_INSTELLINGCONTACT'),
    ('GEN_LEERLINGKENMERK'), ('GEN_LEERLINGAFWEZIGHEID');
