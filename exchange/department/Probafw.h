#pragma once
// The report of a pupil's problematic absences (B-codes) to the department
// (event 10010) and its withdrawal (10016). The pupil block of such a message
// holds, after the identification (0211) and enrolment (0250 or 0251)
// records, the causes and involved parties (0230), the counsellors (0231)
// and one or two persons responsible for compulsory education (0232, 0233).
// An older layout of 0230 (version 2) is still read.

#include "deptexchange_export.h"

#include "Bericht0211.h"
#include "Zerozuleerlingentelling.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <array>

// The base of both messages: the record-type table.
class DEPTEXCHANGE_EXPORT TProbAfwBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TProbAfwBericht() override;

    // 0005, 0211, 0230 (older layout below version 3), 0231, 0232, 0233, 0250,
    // 0251 (current layout above version 6) and 9995.
    TZendingLijnClass LineTypeClass(const QString& type) override;
};

class DEPTEXCHANGE_EXPORT TMeldingProbAfwBericht : public TProbAfwBericht
{
public:
    using TProbAfwBericht::TProbAfwBericht;
    ~TMeldingProbAfwBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

class DEPTEXCHANGE_EXPORT TSchrappingMeldingProbAfwBericht : public TProbAfwBericht
{
public:
    using TProbAfwBericht::TProbAfwBericht;
    ~TSchrappingMeldingProbAfwBericht() override;
    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

// Record 0230, version 4: absence code, count and dates, twenty causes,
// twenty-five involved parties and whether the absence is worrying.
class DEPTEXCHANGE_EXPORT TOorzakenExternenLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TOorzakenExternenLijn() override;

    static constexpr int OorzaakAantal = 20;
    static constexpr int BetrokkenAantal = 25;
    static constexpr int ExtraInfoAantal = 1;

    // Code 0 when none.
    QChar AfwezigCode() const { return FAfwezigCode; }
    void SetAfwezigCode(QChar value) { FAfwezigCode = value; }
    int AantalCodes() const { return FAantalCodes; }
    void SetAantalCodes(int value) { FAantalCodes = value; }
    const QDate& DatumEersteCode() const { return FDatumEersteCode; }
    void SetDatumEersteCode(const QDate& value) { FDatumEersteCode = value; }
    // The dates of the 10th and 30th B-code.
    const QDate& DatumTweedeCode() const { return FDatumTweedeCode; }
    void SetDatumTweedeCode(const QDate& value) { FDatumTweedeCode = value; }
    const QDate& DatumDerdeCode() const { return FDatumDerdeCode; }
    void SetDatumDerdeCode(const QDate& value) { FDatumDerdeCode = value; }
    const QString& AndereOorzaken() const { return FAndereOorzaken; }
    void SetAndereOorzaken(const QString& value) { FAndereOorzaken = value; }
    const QString& AndereExternen() const { return FAndereExternen; }
    void SetAndereExternen(const QString& value) { FAndereExternen = value; }

    // The flags by 1-based position; empty outside 1-20, 1-25 and 1.
    TZerozuBoolean ReadOorzaak(int index) const;
    TZerozuBoolean ReadBetrokken(int index) const;
    TZerozuBoolean ReadExtraInfo(int index) const;
    // A position outside those ranges is ignored.
    void WriteOorzaak(int index, TZerozuBoolean value);
    void WriteBetrokken(int index, TZerozuBoolean value);
    void WriteExtraInfo(int index, TZerozuBoolean value);

    TZerozuBoolean Oorzaak(int index) const { return ReadOorzaak(index); }
    void SetOorzaak(int index, TZerozuBoolean value) { WriteOorzaak(index, value); }
    TZerozuBoolean BetrokkenExternen(int index) const { return ReadBetrokken(index); }
    void SetBetrokkenExternen(int index, TZerozuBoolean value) { WriteBetrokken(index, value); }
    // Extra-information flag 1 (position 170).
    TZerozuBoolean Zorgwekkend() const { return ReadExtraInfo(1); }
    void SetZorgwekkend(TZerozuBoolean value) { WriteExtraInfo(1, value); }

    // Version 4, every flag empty, no code, count 0, no dates, no texts.
    void InitLine() override;
    QString LineType() const override;
    // Causes, parties and the worrying flag only for a secondary main
    // structure (parties 18 to 25 always N); blanks otherwise.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

    // Main structures 311 to 321.
    bool IsSecundair() const;

private:
    TZerozuBoolean BetrokkenInLijn(int index) const;

    QChar FAfwezigCode;
    int FAantalCodes = 0;
    QDate FDatumEersteCode;
    QDate FDatumTweedeCode;
    QDate FDatumDerdeCode;
    QString FAndereOorzaken;
    QString FAndereExternen;
    std::array<TZerozuBoolean, OorzaakAantal> FOorzaken{};
    std::array<TZerozuBoolean, BetrokkenAantal> FBetrokken{};
    std::array<TZerozuBoolean, ExtraInfoAantal> FExtraInfo{};
};

// Record 0230, version 2: five numbered causes and parties, other externals
// and future perspectives.
class DEPTEXCHANGE_EXPORT TOudeOorzakenExternenLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TOudeOorzakenExternenLijn() override;

    // 1 to 5; -1 outside.
    int Oorzaak(int index) const;
    void SetOorzaak(int index, int value);
    int BetrokkenExternen(int index) const;
    void SetBetrokkenExternen(int index, int value);
    int Oorzaak1() const { return Oorzaak(1); }
    int Oorzaak2() const { return Oorzaak(2); }
    int Oorzaak3() const { return Oorzaak(3); }
    int Oorzaak4() const { return Oorzaak(4); }
    int Oorzaak5() const { return Oorzaak(5); }
    const QString& andereOorzaken() const { return FAndereOorzaken; }
    void SetandereOorzaken(const QString& value) { FAndereOorzaken = value; }
    // 1 to 3; empty outside.
    QString AndereExternen(int index) const;
    void SetAndereExternen(int index, const QString& value);
    QString AndereExternen1() const { return AndereExternen(1); }
    QString AndereExternen2() const { return AndereExternen(2); }
    QString AndereExternen3() const { return AndereExternen(3); }
    QChar ToekomstPerspectieven1() const { return FToekomstPerspectieven1; }
    void SetToekomstPerspectieven1(QChar value) { FToekomstPerspectieven1 = value; }
    const QString& ToekomstPerspectieven2() const { return FToekomstPerspectieven2; }
    void SetToekomstPerspectieven2(const QString& value) { FToekomstPerspectieven2 = value; }
    QChar ToekomstPerspectieven3() const { return FToekomstPerspectieven3; }
    void SetToekomstPerspectieven3(QChar value) { FToekomstPerspectieven3 = value; }
    QChar ToekomstPerspectieven4() const { return FToekomstPerspectieven4; }
    void SetToekomstPerspectieven4(QChar value) { FToekomstPerspectieven4 = value; }
    int Melding() const { return FMelding; }
    void SetMelding(int value) { FMelding = value; }
    int AantalBCode() const { return FAantalBCode; }
    void SetAantalBCode(int value) { FAantalBCode = value; }

    // Version 2, causes and parties -1, texts and characters empty,
    // Melding and AantalBCode -1.
    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    std::array<int, 5> FOorzaken{-1, -1, -1, -1, -1};
    std::array<int, 5> FBetrokken{-1, -1, -1, -1, -1};
    QString FAndereOorzaken;
    std::array<QString, 3> FAndereExternen;
    QChar FToekomstPerspectieven1;
    QString FToekomstPerspectieven2;
    QChar FToekomstPerspectieven3;
    QChar FToekomstPerspectieven4;
    int FMelding = -1;
    int FAantalBCode = -1;
};

// Record 0231: the counsellors of school and guidance centre.
class DEPTEXCHANGE_EXPORT TIdBegeleiders : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TIdBegeleiders() override;

    const QString& NaamVerantwSchool() const { return FNaamVerantwSchool; }
    void SetNaamVerantwSchool(const QString& value) { FNaamVerantwSchool = value; }
    const QString& TelefoonVerantwSchool() const { return FTelefoonVerantwSchool; }
    void SetTelefoonVerantwSchool(const QString& value) { FTelefoonVerantwSchool = value; }
    const QString& NaamVerantwCLB() const { return FNaamVerantwCLB; }
    void SetNaamVerantwCLB(const QString& value) { FNaamVerantwCLB = value; }
    const QString& TelefoonVerantwCLB() const { return FTelefoonVerantwCLB; }
    void SetTelefoonVerantwCLB(const QString& value) { FTelefoonVerantwCLB = value; }
    const QDate& DatumOverleg() const { return FDatumOverleg; }
    void SetDatumOverleg(const QDate& value) { FDatumOverleg = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FNaamVerantwSchool;
    QString FTelefoonVerantwSchool;
    QString FNaamVerantwCLB;
    QString FTelefoonVerantwCLB;
    QDate FDatumOverleg;
};

// Record 0232: the first person responsible for compulsory education.
class DEPTEXCHANGE_EXPORT TIdLeerplichtVerantwoordelijke : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TIdLeerplichtVerantwoordelijke() override;

    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    // Code 0 (a blank) when unset.
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value) { FStraat = value; }
    int StraatNr() const { return FStraatNr; }
    void SetStraatNr(int value) { FStraatNr = value; }
    const QString& BusNummer() const { return FBusNummer; }
    void SetBusNummer(const QString& value) { FBusNummer = value; }
    const QString& Postcode() const { return FPostcode; }
    void SetPostcode(const QString& value) { FPostcode = value; }
    // -1 unset; 0 or less is written 00999.
    int Land() const { return FLand; }
    void SetLand(int value) { FLand = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

    // The sexes allowed: "MV" for the first person, "MV " for the second.
    virtual QString GetGeslachtCodes() const;

protected:
    virtual void CheckStraatPostLand();
    void CheckGeslacht();
    // The street, postcode and country rules.
    void CheckLand();

    // "eerste leerplichtverantwoordelijke" or "tweede ...", set by Check.
    QString FPersoon;

private:
    int LandInLijn() const;

    QString FNaam;
    QString FVoornaam;
    QChar FGeslacht;
    QString FStraat;
    int FStraatNr = -1;
    QString FBusNummer;
    QString FPostcode;
    int FLand = -1;
};

// Record 0233: the second person; the address is checked only when a country
// is set, and the sex may be blank.
class DEPTEXCHANGE_EXPORT TIdTweedeLeerplichtVerantwoordelijke : public TIdLeerplichtVerantwoordelijke
{
public:
    using TIdLeerplichtVerantwoordelijke::TIdLeerplichtVerantwoordelijke;
    ~TIdTweedeLeerplichtVerantwoordelijke() override;

    QString LineType() const override;
    QString GetGeslachtCodes() const override;

protected:
    void CheckStraatPostLand() override;
};

namespace Probafw {

// Enters TMeldingProbAfwBericht in the registry (the withdrawal is made by
// name).
DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Probafw
