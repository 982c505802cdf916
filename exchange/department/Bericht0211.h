#pragma once
// The head that every data line of a pupil-count message shares, and the
// pupil's identification record 0211.
//
// `TTellingLijn`: record type (1-4), version (5-6), sequence number (7-12),
// institution number (13-18), main structure (19-21) and register number
// ("stamboeknummer", 22-30). `TExtraInfoLijn` is the same head without the
// register number, for course-unit and module lines; their own fields start
// at position 22.
//
// `TIdentificatieLijn` (0211) opens the data of one pupil in a message:
// national number, birth date, gender, name and official address. The
// enrolment and other records of that pupil follow it.

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

class DEPTEXCHANGE_EXPORT TTellingLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TTellingLijn() override;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }
    int StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(int value) { FStamboekNummer = value; }

    // Positions 1-30.
    const TLijnIndeling& Indeling() const override;
    // The record head with institution, main structure and register number
    // (1-30), the part a count line starts with.
    static const TLijnIndeling& Kop();
    // The same without the register number (1-21), for the lines that carry
    // it elsewhere.
    static const TLijnIndeling& KopZonderStamboek();

    // The register number against the count's school year, the institution
    // against the sender's and the main structure against the message's.
    void Check() override;

    // The year a register number was issued in: its third and fourth digit,
    // above 60 read as 19yy, else 20yy.
    static int StamboekJaar(int stamboekNummer);

private:
    int FInstellingsNummer = -1;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
    int FStamboekNummer = -1;
};

class DEPTEXCHANGE_EXPORT TExtraInfoLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TExtraInfoLijn() override;

    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    THoofdStructuur HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(THoofdStructuur value) { FHoofdStructuur = value; }

    // Positions 1-21.
    const TLijnIndeling& Indeling() const override;
    // The record head with institution and main structure (1-21), the part
    // a course-unit or module line starts with.
    static const TLijnIndeling& Kop();

    // The institution against the sender's; line and message both of basic
    // education or both not.
    void Check() override;

private:
    int FInstellingsNummer = -1;
    THoofdStructuur FHoofdStructuur = hsOnbekend;
};

// Record 0211, version 1, 18 fields.
class DEPTEXCHANGE_EXPORT TIdentificatieLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TIdentificatieLijn() override;

    // National register or bis number; -1 unset.
    qint64 IdentificatieNummer() const { return FIdentificatieNummer; }
    void SetIdentificatieNummer(qint64 value) { FIdentificatieNummer = value; }
    // A null date is no date. When only the year is known the date is
    // 1 January of it and GeboorteDatumOnbekend is set.
    const QDate& Geboortedatum() const { return FGeboortedatum; }
    void SetGeboortedatum(const QDate& value) { FGeboortedatum = value; }
    bool GeboorteDatumOnbekend() const { return FGeboorteDatumOnbekend; }
    void SetGeboorteDatumOnbekend(bool value) { FGeboorteDatumOnbekend = value; }
    // "M" or "V"; code 0 when unset.
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    // Texts are cut to their field.
    const QString& FamilieNaam() const { return FFamilieNaam; }
    void SetFamilieNaam(const QString& value);
    const QString& VoorNaam() const { return FVoorNaam; }
    void SetVoorNaam(const QString& value);
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value);
    int HuisNummer() const { return FHuisNummer; }
    void SetHuisNummer(int value) { FHuisNummer = value; }
    const QString& Bus() const { return FBus; }
    void SetBus(const QString& value);
    const QString& Postcode() const { return FPostcode; }
    void SetPostcode(const QString& value);
    int Land() const { return FLand; }
    void SetLand(int value) { FLand = value; }
    int Nationaliteit() const { return FNationaliteit; }
    void SetNationaliteit(int value) { FNationaliteit = value; }
    // Skips the plausibility ranges of the birth date.
    bool NoGeboortedatumCheck() const { return FNoGeboortedatumCheck; }
    void SetNoGeboortedatumCheck(bool value) { FNoGeboortedatumCheck = value; }

    void InitLine() override;
    // Only a date read with day or month 0 leaves its year alone known.
    void SetLine(const QString& line) override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    void CheckGeboorteDatum();
    void CheckAdres();

    qint64 FIdentificatieNummer = -1;
    QDate FGeboortedatum;
    bool FGeboorteDatumOnbekend = false;
    QChar FGeslacht;
    QString FFamilieNaam;
    QString FVoorNaam;
    QString FStraat;
    int FHuisNummer = -1;
    QString FBus;
    QString FPostcode;
    int FLand = -1;
    int FNationaliteit = 0;
    bool FNoGeboortedatumCheck = false;
};
