#pragma once
// The teaching resources (periods, hours, points) a school uses: the
// resources used and transferred in a school year (event 10028, counted on
// 1 September) and the hours of practical subjects organised (event 10080,
// counted on 1 February). A resource line (0310) gives an application
// ("toepassing": the level or purpose the resources are spent on), a kind of
// resources and an amount; a transfer line (0320) moves an amount from one
// application, kind, school and school year to another.
//
// The department accepts only certain combinations per school year. It
// publishes them as two tables, which the school loads into its database
// (MIDDELENCOMBINATIE and OVERDRACHTCOMBINATIE, through the providers
// DSPMiddelenCombinaties and DSPOverdrachtCombinaties); the sending screen
// hands their rows to the message before the check. Without those rows
// every line is refused with a message that asks for the table: no line
// passes unchecked.

#include "deptexchange_export.h"

#include "Lijnvuller.h"
#include "Zerozuleerlingentelling.h"

#include <QDate>
#include <QList>
#include <QString>

class TDataSource;
class TField;

// An application and kind of resources allowed from the first to the last
// school year, both included.
struct TToegelatenMiddel
{
    int Toepassing = 0;
    int Soort = 0;
    int VanSchooljaar = 0;
    int TotSchooljaar = 0;
};

// A transfer allowed in a school year; VolgendJaar: towards the next school
// year (NaarSchooljaar is then Schooljaar + 1 and is not consulted).
struct TToegelatenOverdracht
{
    int Toepassing = 0;
    int Soort = 0;
    int NaarToepassing = 0;
    int NaarSoort = 0;
    bool VolgendJaar = false;
    int Schooljaar = 0;
    int NaarSchooljaar = 0;
};

// The base of both message kinds: the tables of allowed combinations and the
// application a line must have.
class DEPTEXCHANGE_EXPORT TMiddelenBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TMiddelenBericht() override;

    TZendingLijnClass LineTypeClass(const QString& type) override;

    // The expected application of a line of a message of the main
    // structure: 311 and 312 give 3, 316 5, 317, 417 and 618 6, 321 4, any
    // other 0.
    static int ToepassingVoor(THoofdStructuur hs);
    // What a line of this message must have; `middelenlijn` is true for a
    // resource line (0310), false for a transfer.
    virtual int VerwachteToepassing(bool middelenlijn) const;

    // The rows of the source's dataset (layout of DSPMiddelenCombinaties:
    // MC_TOEPASSING, MC_SOORT, MC_VANSCHOOLJAAR, MC_TOTSCHOOLJAAR), read at
    // once in the dataset's order; the cursor is left where it was. No
    // source, or one without an open dataset, leaves the table unassigned.
    void SetToegelatenMiddelen(TDataSource* bron);
    // Likewise for DSPOverdrachtCombinaties: OC_TOEPASSING, OC_SOORT,
    // OC_NAARTOEPASSING, OC_NAARSOORT, OC_VOLGENDJAAR ("+" set),
    // OC_SCHOOLJAAR, OC_NAARSCHOOLJAAR.
    void SetToegelatenOverdrachten(TDataSource* bron);
    const QList<TToegelatenMiddel>& ToegelatenMiddelen() const { return FToegelatenMiddelen; }
    const QList<TToegelatenOverdracht>& ToegelatenOverdrachten() const { return FToegelatenOverdrachten; }

    // Whether an allowed entry exists for the school year; searched from the
    // last entry back.
    bool MiddelToegelaten(int toepassing, int soort, int schooljaar) const;
    bool OverdrachtToegelaten(int toepassing, int soort, int naarToepassing, int naarSoort, int schooljaar,
                              int vanSchooljaar, int naarSchooljaar) const;

private:
    QList<TToegelatenMiddel> FToegelatenMiddelen;
    QList<TToegelatenOverdracht> FToegelatenOverdrachten;
};

class DEPTEXCHANGE_EXPORT TAangewendeMiddelenBericht : public TMiddelenBericht
{
public:
    using TMiddelenBericht::TMiddelenBericht;
    ~TAangewendeMiddelenBericht() override;

    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
};

// Every resource line of this message has application 11.
class DEPTEXCHANGE_EXPORT TIngerichteUrenPVBericht : public TMiddelenBericht
{
public:
    using TMiddelenBericht::TMiddelenBericht;
    ~TIngerichteUrenPVBericht() override;

    QString BerichtDescription() const override;
    int GetSoortGebeurtenis() const override;
    int VerwachteToepassing(bool middelenlijn) const override;
};

// The message header with the shipment's institution number at 18-23. The
// destination is written from the main structure, whatever is stored.
class DEPTEXCHANGE_EXPORT TMiddelenBerichtHeader : public TTellingBerichtHeader
{
public:
    using TTellingBerichtHeader::TTellingBerichtHeader;
    ~TMiddelenBerichtHeader() override;

    // "SBTSEC ", "SBTDKO ", "SBTVO  " or 7 blanks.
    static QString BestemmingVoor(THoofdStructuur hs);

    // The header's layout with the destination written from the main
    // structure.
    const TLijnIndeling& Indeling() const override;
    void SetHoofdStructuur(THoofdStructuur value) override;
    void Check() override;

private:
    QString BestemmingInKop() const;
};

// What both lines share: application, institution, kind, amount, end date.
class DEPTEXCHANGE_EXPORT TCustomMiddelenlijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    ~TCustomMiddelenlijn() override;

    int Instelling() const { return FInstelling; }
    void SetInstelling(int value) { FInstelling = value; }
    int Soort() const { return FSoort; }
    void SetSoort(int value) { FSoort = value; }
    double Aantal() const { return FAantal; }
    void SetAantal(double value) { FAantal = value; }
    int Toepassing() const { return FToepassing; }
    void SetToepassing(int value) { FToepassing = value; }
    const QDate& Einddatum() const { return FEinddatum; }
    void SetEinddatum(const QDate& value) { FEinddatum = value; }

    // Version 2, institution and kind -1, amount 0, application 3, end date
    // 30 June of the count's school year.
    void InitLine() override;

protected:
    TMiddelenBericht* MiddelenBericht() const;
    void CheckInstelling();
    void CheckToepassing(int verwacht);
    void CheckEinddatum();

private:
    int FInstelling = -1;
    int FSoort = -1;
    double FAantal = 0;
    int FToepassing = 3;
    QDate FEinddatum;
};

// Record 0310: resources used.
class DEPTEXCHANGE_EXPORT TMiddelenLijn : public TCustomMiddelenlijn
{
public:
    using TCustomMiddelenlijn::TCustomMiddelenlijn;
    ~TMiddelenLijn() override;

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;
};

// Record 0320: a transfer.
class DEPTEXCHANGE_EXPORT TOverdrachtlijn : public TCustomMiddelenlijn
{
public:
    using TCustomMiddelenlijn::TCustomMiddelenlijn;
    ~TOverdrachtlijn() override;

    int Schooljaar() const { return FSchooljaar; }
    void SetSchooljaar(int value) { FSchooljaar = value; }
    int NaarToepassing() const { return FNaarToepassing; }
    void SetNaarToepassing(int value) { FNaarToepassing = value; }
    int NaarInstelling() const { return FNaarInstelling; }
    void SetNaarInstelling(int value) { FNaarInstelling = value; }
    int NaarSchooljaar() const { return FNaarSchooljaar; }
    void SetNaarSchooljaar(int value) { FNaarSchooljaar = value; }
    int NaarSoort() const { return FNaarSoort; }
    void SetNaarSoort(int value) { FNaarSoort = value; }

    // As every resource line, with the to-values -1 and the school year of
    // the count date.
    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FSchooljaar = -1;
    int FNaarToepassing = -1;
    int FNaarInstelling = -1;
    int FNaarSchooljaar = -1;
    int FNaarSoort = -1;
};

// Fills any line of this unit from MI_TOEPASSING, SC_INSTELLINGSNUMMER,
// MI_Waarde, MI_Code and MI_Einddatum (all required).
class DEPTEXCHANGE_EXPORT TRecord310Vuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TRecord310Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FToepassing = nullptr;
    TField* FInstelling = nullptr;
    TField* FWaarde = nullptr;
    TField* FCode = nullptr;
    TField* FEinddatum = nullptr;
};

// Fills a transfer line: the resource fields, then the target from
// MI_OverdrachtNaar, MI_OverdrachtCode, MI_OVERDRACHTToepassing and
// MI_OverdrachtSchooljaar. Applications 7 and 8 have no from-institution.
class DEPTEXCHANGE_EXPORT TRecord320Vuller : public TRecord310Vuller
{
public:
    using TRecord310Vuller::TRecord310Vuller;
    ~TRecord320Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FOverdrachtNaar = nullptr;
    TField* FOverdrachtCode = nullptr;
    TField* FOverdrachtToepassing = nullptr;
    TField* FOverdrachtSchooljaar = nullptr;
};

namespace Middelen {

DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Middelen
