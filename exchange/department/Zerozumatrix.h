#pragma once
// The adult-education Matrix shipment: an adult-education centre announces a
// course (event 10001), deletes one (10018) or reports a decentralised intake
// (10000) with its participants, their supplements, enrolments, reservations
// and lesson moments.
//
// It runs on the shipment engine but keeps its own typing: its message kinds
// are not in the engine's registry (`TMatrixZending::BerichtTypeClass` knows
// its three codes itself), its shipments are read from rows with the "MZD_"
// fields, and its lines are written exactly as they are built, without
// padding. Matrix lines keep version 1 and do not complain about what follows
// their last field when they are read.

#include "deptexchange_export.h"

#include "Cursistidentiteit.h"
#include "Cursuseenheid.h"
#include "Zerozuzending.h"

#include "types/Admtypes.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

struct TVeld;

// A Matrix shipment, read from the rows of the server's Matrix table.
class DEPTEXCHANGE_EXPORT TMatrixZending : public TZerozuZending
{
public:
    TMatrixZending();
    ~TMatrixZending() override;

    // The lines go out exactly as built.
    void PrepareWriteLine(QString& line) override;
    using TZerozuZending::PrepareWriteLine;
    // 10000 intake, 10001 course, 10018 deletion; nil for any other code.
    TBerichtClass BerichtTypeClass(const QString& type) override;
};

// The base of the three Matrix message kinds.
class DEPTEXCHANGE_EXPORT TMatrixBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TMatrixBericht() override;

    // Record type read as a number: 5 header, 140-142 and 150-154 the
    // records, 9995 end; nil for any other.
    TZendingLijnClass LineTypeClass(const QString& type) override;
};

class DEPTEXCHANGE_EXPORT TMatrixBerichtIntake : public TMatrixBericht
{
public:
    using TMatrixBericht::TMatrixBericht;
    ~TMatrixBerichtIntake() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TMatrixBerichtCursus : public TMatrixBericht
{
public:
    using TMatrixBericht::TMatrixBericht;
    ~TMatrixBerichtCursus() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TMatrixBerichtSchrapping : public TMatrixBericht
{
public:
    using TMatrixBericht::TMatrixBericht;
    ~TMatrixBerichtSchrapping() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

// The message header with the sender's institution number (18-23) and five
// blanks (24-28) inserted as fields 5 and 6: 15 fields.
class DEPTEXCHANGE_EXPORT TMatrixBerichtHeader : public TBerichtHeader
{
public:
    using TBerichtHeader::TBerichtHeader;
    ~TMatrixBerichtHeader() override;

    // The shipment's number; the header keeps no copy. -1 without a shipment.
    int InstellingsNummer() const;
    void SetInstellingsNummer(int value);

    const TLijnIndeling& Indeling() const override;
    void Check() override;
};

// Record type, version and sequence number; nothing after the last field is
// checked when read.
class DEPTEXCHANGE_EXPORT TMatrixLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TMatrixLijn() override;
};

// A line that names the institution (13-18) and main structure (19-21).
class DEPTEXCHANGE_EXPORT TMatrixLijnInstelling : public TMatrixLijn
{
public:
    using TMatrixLijn::TMatrixLijn;
    ~TMatrixLijnInstelling() override;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }

    // The institution must be the sender's and the main structure agree
    // with the message's on being 317.
    void Check() override;

protected:
    // Record head, institution and main structure (1-21).
    static const TLijnIndeling& Kop();

private:
    int FInstellingsNummer = -1;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
};

// A line about one participant; each record type places the register number.
class DEPTEXCHANGE_EXPORT TMatrixLijnCursist : public TMatrixLijnInstelling
{
public:
    using TMatrixLijnInstelling::TMatrixLijnInstelling;
    ~TMatrixLijnCursist() override;

    int StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(int value) { FStamboekNummer = value; }

    void Check() override;

private:
    int FStamboekNummer = -1;
};

// Record 0140: a course; the course unit's fields are TCursusEenheidLijn's.
class DEPTEXCHANGE_EXPORT TMatrixCursusIdentificatie : public TCursusEenheidLijn<TMatrixLijnInstelling>
{
public:
    using TCursusEenheidLijn<TMatrixLijnInstelling>::TCursusEenheidLijn;
    ~TMatrixCursusIdentificatie() override;

    // 0 a normal course, 99999 a waiting course.
    int Wachtlijst() const { return FWachtlijst; }
    void SetWachtlijst(int value) { FWachtlijst = value; }
    // Six characters, kept as read (blanks included).
    const QString& Cursuscode() const { return FCursuscode; }
    void SetCursuscode(const QString& value) { ZetTekst(FCursuscode, value); }
    int MaxDeelnemers() const { return FMaxDeelnemers; }
    void SetMaxDeelnemers(int value) { FMaxDeelnemers = value; }
    int UitbestedingVDAB() const { return FUitbestedingVDAB; }
    void SetUitbestedingVDAB(int value) { FUitbestedingVDAB = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FWachtlijst = -1;
    QString FCursuscode;
    int FMaxDeelnemers = -1;
    int FUitbestedingVDAB = -1;
};

// Record 0141: a participant. Its last field ends at position 210.
class DEPTEXCHANGE_EXPORT TMatrixCursistIdentificatie : public TCursistIdentiteitLijn<TMatrixLijnCursist>
{
public:
    using TCursistIdentiteitLijn<TMatrixLijnCursist>::TCursistIdentiteitLijn;
    ~TMatrixCursistIdentificatie() override;

    // The matrix message's spelling of AndereVoorNamen.
    const QString& AndereVoornamen() const { return AndereVoorNamen(); }
    void SetAndereVoornamen(const QString& value) { SetAndereVoorNamen(value); }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    // A birth date needs at least its year here: "00.00.0000" is no date.
    void LeesGeboortedatum(const QString& line, int pos, const TVeld& veld);
};

// Record 0142: an enrolment; the course it names is TCursusDeelLijn's.
class DEPTEXCHANGE_EXPORT TMatrixCursistInschrijving : public TCursusDeelLijn<TMatrixLijnCursist>
{
public:
    using TCursusDeelLijn<TMatrixLijnCursist>::TCursusDeelLijn;
    ~TMatrixCursistInschrijving() override;

    int InkomenSituatie() const { return FInkomenSituatie; }
    void SetInkomenSituatie(int value) { FInkomenSituatie = value; }
    // The last diploma obtained.
    int OpleidingsNiveau() const { return FOpleidingsNiveau; }
    void SetOpleidingsNiveau(int value) { FOpleidingsNiveau = value; }
    // At most 36 characters.
    const QString& PersoonID() const { return FPersoonID; }
    void SetPersoonID(const QString& value) { ZetTekst(FPersoonID, value); }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FInkomenSituatie = -1;
    int FOpleidingsNiveau = -1;
    QString FPersoonID;
};

// Record 0150: what a course adds to its identification.
class DEPTEXCHANGE_EXPORT TMatrixCursusIdentificatieAanvulling : public TMatrixLijn
{
public:
    using TMatrixLijn::TMatrixLijn;
    ~TMatrixCursusIdentificatieAanvulling() override;

    const QString& CursusCode() const { return FCursusCode; }
    void SetCursusCode(const QString& value) { ZetTekst(FCursusCode, value); }
    const QString& CursusOmschrijving() const { return FCursusOmschrijving; }
    void SetCursusOmschrijving(const QString& value) { ZetTekst(FCursusOmschrijving, value); }
    const QString& Begeleider() const { return FBegeleider; }
    void SetBegeleider(const QString& value) { ZetTekst(FBegeleider, value); }
    const QString& LesPlaats() const { return FLesPlaats; }
    void SetLesPlaats(const QString& value) { ZetTekst(FLesPlaats, value); }
    // The price as text, seven characters.
    const QString& CursusPrijs() const { return FCursusPrijs; }
    void SetCursusPrijs(const QString& value) { ZetTekst(FCursusPrijs, value); }
    int AantalEffectiefInschr() const { return FAantalEffectiefInschr; }
    void SetAantalEffectiefInschr(int value) { FAantalEffectiefInschr = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FCursusCode;
    QString FCursusOmschrijving;
    QString FBegeleider;
    QString FLesPlaats;
    QString FCursusPrijs;
    int FAantalEffectiefInschr = -1;
};

// Record 0151: what a participant adds to the identification. Its last field
// ends at position 210.
class DEPTEXCHANGE_EXPORT TMatrixCursistIdentificatieAanvulling : public TMatrixLijn
{
public:
    using TMatrixLijn::TMatrixLijn;
    ~TMatrixCursistIdentificatieAanvulling() override;

    const QDate& AankomstBelgie() const { return FAankomstBelgie; }
    void SetAankomstBelgie(const QDate& value) { FAankomstBelgie = value; }
    int OpleidingsNiveau() const { return FOpleidingsNiveau; }
    void SetOpleidingsNiveau(int value) { FOpleidingsNiveau = value; }
    int PlaatsDiploma() const { return FPlaatsDiploma; }
    void SetPlaatsDiploma(int value) { FPlaatsDiploma = value; }
    int LandHerkomst() const { return FLandHerkomst; }
    void SetLandHerkomst(int value) { FLandHerkomst = value; }
    const QString& Verblijfsdocument() const { return FVerblijfsdocument; }
    void SetVerblijfsdocument(const QString& value) { ZetTekst(FVerblijfsdocument, value); }
    // "01", "02" or "03".
    const QString& KennisAlfabet() const { return FKennisAlfabet; }
    void SetKennisAlfabet(const QString& value) { ZetTekst(FKennisAlfabet, value); }
    int Werksituatie() const { return FWerksituatie; }
    void SetWerksituatie(int value) { FWerksituatie = value; }
    int CovaarPunten() const { return FCovaarPunten; }
    void SetCovaarPunten(int value) { FCovaarPunten = value; }
    int CovaarMaximum() const { return FCovaarMaximum; }
    void SetCovaarMaximum(int value) { FCovaarMaximum = value; }
    // No date: the test was not taken (written as blanks).
    const QDate& CovaarDatum() const { return FCovaarDatum; }
    void SetCovaarDatum(const QDate& value) { FCovaarDatum = value; }
    int Niveaubepalingstest() const { return FNiveaubepalingstest; }
    void SetNiveaubepalingstest(int value) { FNiveaubepalingstest = value; }
    const QDate& DatumNivBepalingstest() const { return FDatumNivBepalingstest; }
    void SetDatumNivBepalingstest(const QDate& value) { FDatumNivBepalingstest = value; }
    int Scholingsgraad() const { return FScholingsgraad; }
    void SetScholingsgraad(int value) { FScholingsgraad = value; }
    // Blank, "J" or "N".
    QChar KennisNedInformeel() const { return FKennisNedInformeel; }
    void SetKennisNedInformeel(QChar value) { FKennisNedInformeel = value; }
    const QString& Telefoon() const { return FTelefoon; }
    void SetTelefoon(const QString& value) { ZetTekst(FTelefoon, value); }
    const QString& Geboorteplaats() const { return FGeboorteplaats; }
    void SetGeboorteplaats(const QString& value) { ZetTekst(FGeboorteplaats, value); }
    int Geboorteland() const { return FGeboorteland; }
    void SetGeboorteland(int value) { FGeboorteland = value; }
    int Toekomstperspectief() const { return FToekomstperspectief; }
    void SetToekomstperspectief(int value) { FToekomstperspectief = value; }
    // Blank, "J" or "N".
    QChar NogInOnderwijs() const { return FNogInOnderwijs; }
    void SetNogInOnderwijs(QChar value) { FNogInOnderwijs = value; }
    int VoorkeurLesmoment() const { return FVoorkeurLesmoment; }
    void SetVoorkeurLesmoment(int value) { FVoorkeurLesmoment = value; }
    const QString& Voorkeurplaats() const { return FVoorkeurplaats; }
    void SetVoorkeurplaats(const QString& value) { ZetTekst(FVoorkeurplaats, value); }
    int JarenScholing() const { return FJarenScholing; }
    void SetJarenScholing(int value) { FJarenScholing = value; }
    int Moedertaal() const { return FMoedertaal; }
    void SetMoedertaal(int value) { FMoedertaal = value; }
    int Contacttaal() const { return FContacttaal; }
    void SetContacttaal(int value) { FContacttaal = value; }
    // Written "3" when negative.
    int Doelgroep() const { return FDoelgroep; }
    void SetDoelgroep(int value) { FDoelgroep = value; }
    const QString& PersoonID() const { return FPersoonID; }
    void SetPersoonID(const QString& value) { ZetTekst(FPersoonID, value); }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString TelefoonInLijn() const;
    void LeesTelefoon(const QString& line, int pos, const TVeld& veld);
    int DoelgroepInLijn() const;

    QDate FAankomstBelgie;
    int FOpleidingsNiveau = -1;
    int FPlaatsDiploma = -1;
    int FLandHerkomst = -1;
    QString FVerblijfsdocument;
    QString FKennisAlfabet;
    int FWerksituatie = -1;
    int FCovaarPunten = 0;
    int FCovaarMaximum = 0;
    QDate FCovaarDatum;
    int FNiveaubepalingstest = -1;
    QDate FDatumNivBepalingstest;
    int FScholingsgraad = -1;
    QChar FKennisNedInformeel;
    QString FTelefoon;
    QString FGeboorteplaats;
    int FGeboorteland = -1;
    int FToekomstperspectief = -1;
    QChar FNogInOnderwijs;
    int FVoorkeurLesmoment = -1;
    QString FVoorkeurplaats;
    int FJarenScholing = -1;
    int FMoedertaal = -1;
    int FContacttaal = -1;
    int FDoelgroep = -1;
    QString FPersoonID;
};

// Record 0152: what an enrolment adds: entry, exit, result and absences.
class DEPTEXCHANGE_EXPORT TMatrixCursistInschrijvingAanvulling : public TMatrixLijn
{
public:
    using TMatrixLijn::TMatrixLijn;
    ~TMatrixCursistInschrijvingAanvulling() override;

    const QDate& Instapdatum() const { return FInstapdatum; }
    void SetInstapdatum(const QDate& value) { FInstapdatum = value; }
    const QDate& Uitstapdatum() const { return FUitstapdatum; }
    void SetUitstapdatum(const QDate& value) { FUitstapdatum = value; }
    int UitstapReden() const { return FUitstapReden; }
    void SetUitstapReden(int value) { FUitstapReden = value; }
    // "J" or "N".
    QChar Geslaagd() const { return FGeslaagd; }
    void SetGeslaagd(QChar value) { FGeslaagd = value; }
    int afwezigaantal() const { return Fafwezigaantal; }
    void Setafwezigaantal(int value) { Fafwezigaantal = value; }
    // When the absences were last reported.
    const QDate& afwezigdoorsturing() const { return Fafwezigdoorsturing; }
    void Setafwezigdoorsturing(const QDate& value) { Fafwezigdoorsturing = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QDate FInstapdatum;
    QDate FUitstapdatum;
    int FUitstapReden = -1;
    QChar FGeslaagd;
    int Fafwezigaantal = -1;
    QDate Fafwezigdoorsturing;
};

// Record 0153: a reservation; the course it names is TCursusDeelLijn's.
class DEPTEXCHANGE_EXPORT TMatrixReservatie : public TCursusDeelLijn<TMatrixLijnInstelling>
{
public:
    using TCursusDeelLijn<TMatrixLijnInstelling>::TCursusDeelLijn;
    ~TMatrixReservatie() override;

    // The reservation's spelling of vestigingsplaats and Eenheid.
    int Vestigingsplaats() const { return vestigingsplaats(); }
    void SetVestigingsplaats(int value) { Setvestigingsplaats(value); }
    int eenheid() const { return Eenheid(); }
    void Seteenheid(int value) { SetEenheid(value); }
    // The participant's register number.
    qint64 Stamnummer() const { return FStamnummer; }
    void SetStamnummer(qint64 value) { FStamnummer = value; }
    const QString& PersoonId() const { return FPersoonId; }
    void SetPersoonId(const QString& value) { ZetTekst(FPersoonId, value); }
    // "R" reserved, "A" cancelled.
    QChar Reservatiestatus() const { return FReservatiestatus; }
    void SetReservatiestatus(QChar value) { FReservatiestatus = value; }
    int Annulatiereden() const { return FAnnulatiereden; }
    void SetAnnulatiereden(int value) { FAnnulatiereden = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    qint64 FStamnummer = -1;
    QString FPersoonId;
    QChar FReservatiestatus;
    int FAnnulatiereden = -1;
};

// Record 0154: the lesson moments of a course, three per day of the week,
// each a start and an end time of four characters ("hhmm").
class DEPTEXCHANGE_EXPORT TMatrixLesMomenten : public TMatrixLijn
{
public:
    using TMatrixLijn::TMatrixLijn;
    ~TMatrixLesMomenten() override;

    static constexpr int DagCount = 7;
    // Start and end of moments 1 to 3.
    static constexpr int TijdenPerDag = 6;

    int admgroep() const { return Fadmgroep; }
    void Setadmgroep(int value) { Fadmgroep = value; }
    int eenheid() const { return Feenheid; }
    void Seteenheid(int value) { Feenheid = value; }

    // Day 0 (Monday) to 6 (Sunday); time 0 to 5: moment 1 start, moment 1
    // end, moment 2 start ... moment 3 end. Out of range gives an empty text.
    QString Tijd(int dag, int tijd) const;
    // Cut to four characters; out of range is ignored.
    void SetTijd(int dag, int tijd, const QString& value);

#define QUMO_MATRIX_LESMOMENT(NAAM, DAG, TIJD)                                                                  \
    QString NAAM() const { return Tijd(DAG, TIJD); }                                                          \
    void Set##NAAM(const QString& value) { SetTijd(DAG, TIJD, value); }
#define QUMO_MATRIX_LESDAG(DAG, NR)                                                                            \
    QUMO_MATRIX_LESMOMENT(DAG##1start, NR, 0)                                                                  \
    QUMO_MATRIX_LESMOMENT(DAG##1einde, NR, 1)                                                                  \
    QUMO_MATRIX_LESMOMENT(DAG##2start, NR, 2)                                                                  \
    QUMO_MATRIX_LESMOMENT(DAG##2einde, NR, 3)                                                                  \
    QUMO_MATRIX_LESMOMENT(DAG##3start, NR, 4)                                                                  \
    QUMO_MATRIX_LESMOMENT(DAG##3einde, NR, 5)
    QUMO_MATRIX_LESDAG(MA, 0)
    QUMO_MATRIX_LESDAG(DI, 1)
    QUMO_MATRIX_LESDAG(WO, 2)
    QUMO_MATRIX_LESDAG(DO, 3)
    QUMO_MATRIX_LESDAG(VR, 4)
    QUMO_MATRIX_LESDAG(ZA, 5)
    QUMO_MATRIX_LESDAG(ZO, 6)
#undef QUMO_MATRIX_LESDAG
#undef QUMO_MATRIX_LESMOMENT

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    // Time `index` of the week, day by day.
    QString WeekTijd(int index) const;
    void SetWeekTijd(int index, const QString& value);

    int Fadmgroep = -1;
    int Feenheid = -1;
    QString FTijden[DagCount][TijdenPerDag];
};
