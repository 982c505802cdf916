#pragma once
// The data of pupils of special education who follow integrated education in
// an ordinary school ("Gegevens GON-leerlingen", event 10027), counted on
// 1 October: per pupil an identification record (0211) and a GON record
// (0300) naming the ordinary school, its main structure, the type of special
// education, the nature of the handicap and of the integration, the kind of
// report and the funding code.
//
// The ordinary school's main structure writes "999" when none is set, which
// reads back as none.

#include "deptexchange_export.h"

#include "Bericht0211.h"
#include "Dbzerozull.h"
#include "Zerozuleerlingentelling.h"

#include <QChar>
#include <QString>

class TField;

class DEPTEXCHANGE_EXPORT TGONTellingBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TGONTellingBericht() override;

    QString BerichtDescription() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
    int GetSoortGebeurtenis() const override;
};

// The pupil-count header; the count is of special primary or secondary
// education (221, 321) on 1 October.
class DEPTEXCHANGE_EXPORT TGONTellingBerichtHeader : public TTellingBerichtHeader
{
public:
    using TTellingBerichtHeader::TTellingBerichtHeader;
    ~TGONTellingBerichtHeader() override;

    void Check() override;
};

// The identification record without the plausibility range of the birth
// date, for main structures 221 and 321.
class DEPTEXCHANGE_EXPORT TGONIdentificatieLijn : public TIdentificatieLijn
{
public:
    using TIdentificatieLijn::TIdentificatieLijn;
    ~TGONIdentificatieLijn() override;

    void InitLine() override;
    void Check() override;
};

// Record 0300, version 4.
class DEPTEXCHANGE_EXPORT TGONTellingLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TGONTellingLijn() override;

    // The ordinary school; -1 none, 999999 a school outside the register.
    int InstellingGewoonOnd() const { return FInstellingGewoonOnd; }
    void SetInstellingGewoonOnd(int value) { FInstellingGewoonOnd = value; }
    // hsOnbekend: none; hs999 is stored as none ("999" is how the file says
    // none).
    THoofdStructuur hoofdstrGewoonOnd() const { return FhoofdstrGewoonOnd; }
    void SethoofdstrGewoonOnd(THoofdStructuur value);
    QChar Integratieplan() const { return FIntegratieplan; }
    void SetIntegratieplan(QChar value) { FIntegratieplan = value; }
    const QString& TypeBuitengewoon() const { return FTypeBuitengewoon; }
    void SetTypeBuitengewoon(const QString& value) { FTypeBuitengewoon = value; }
    int AardHandicap() const { return FAardHandicap; }
    void SetAardHandicap(int value) { FAardHandicap = value; }
    QChar AardIntegratie1() const { return FAardIntegratie1; }
    void SetAardIntegratie1(QChar value) { FAardIntegratie1 = value; }
    QChar AardIntegratie2() const { return FAardIntegratie2; }
    void SetAardIntegratie2(QChar value) { FAardIntegratie2 = value; }
    QChar AutismeSpectrumStoornis() const { return FAutismeSpectrumStoornis; }
    void SetAutismeSpectrumStoornis(QChar value) { FAutismeSpectrumStoornis = value; }
    QChar SoortVerslag() const { return FSoortVerslag; }
    void SetSoortVerslag(QChar value) { FSoortVerslag = value; }
    int Financierbaarheidscode() const { return FFinancierbaarheidscode; }
    void SetFinancierbaarheidscode(int value) { FFinancierbaarheidscode = value; }

    // Version 4, no characters, empty type, handicap -1, funding code 0.
    void InitLine() override;
    QString LineType() const override;
    // The characters are taken as they stand; the padding is not checked.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    void CheckKeuze(const QString& label, QChar waarde, const QString& toegelaten);

    int FInstellingGewoonOnd = -1;
    THoofdStructuur FhoofdstrGewoonOnd = hsOnbekend;
    QChar FIntegratieplan;
    QString FTypeBuitengewoon;
    int FAardHandicap = -1;
    QChar FAardIntegratie1;
    QChar FAardIntegratie2;
    QChar FAutismeSpectrumStoornis;
    QChar FSoortVerslag;
    int FFinancierbaarheidscode = 0;
};

// Fills a 0300 line; every field is required.
class DEPTEXCHANGE_EXPORT TRecord300Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord300Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FInstellingGewoon = nullptr;
    TField* FHoofdStructuurGewoon = nullptr;
    TField* FIntegratiePlan = nullptr;
    TField* FTypeBuitengewoon = nullptr;
    TField* FAardHandicap = nullptr;
    TField* FAardIntegratie1 = nullptr;
    TField* FAardIntegratie2 = nullptr;
    TField* FGONASSCode = nullptr;
    TField* FFlags = nullptr;
    TField* FFinancierbaar = nullptr;
};

namespace Gontelling {

DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Gontelling
