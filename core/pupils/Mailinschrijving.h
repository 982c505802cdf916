/*
 * Holds the data of one e-mailed enrolment and declares the loaders that fill it from an ini. A
 * loader owns its data objects and hands out plain pointers to them, so the pointers live no
 * longer than the loader. The result of a load has to be looked at before the data is used,
 * because a refused ini loads nothing and leaves the data objects as they were. The arts school
 * variant overrides the ini load and adds its own comment block. The data classes share no state
 * with each other, even where they hold fields of the same name.
 */
#pragma once
// Enrolments that reach the school by e-mail as small ini files: the pupil,
// the address and, for the arts school, a comment block with the chosen
// courses. The classes only read; malformed values give their defaults.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "rtl/Datetime.h"

#include <QString>

#include <memory>

// A forward declaration is enough, because the ini is only passed by reference here. Code that
// calls a load with an ini needs the full class.
class TCustomIniFile;

// The enum is unscoped, so man and vrouw become plain names in every file that includes this
// header. The values are 0 and 1 in this order.
enum TLeerlingGeslacht { man, vrouw };

// The pupil's own data and the parents' contact data. The setters store what they get without any
// check, so a value set by code can be one that a load would never give.
class SCHOOLCORE_EXPORT TLeerlingGegevens : public TPersistent
{
    QUMO_CLASS(TLeerlingGegevens)
public:
    TLeerlingGegevens();
    ~TLeerlingGegevens() override;

    // Reads sections "Leerling" and "Commentaar".
    virtual void LoadFromIni(TCustomIniFile& ini);

    // Eleven digits do not fit in 32 bits, where the largest value is 2147483647, hence qint64. As
    // a number it also loses leading zeros: 05 at the start leaves ten digits, so pad to eleven
    // before showing or cutting it up. 0 is the starting value.
    qint64 RijksregisterNummer() const { return FRijksregisterNummer; }
    void SetRijksregisterNummer(qint64 v) { FRijksregisterNummer = v; }
    // 0 when unknown or unreadable.
    TDateTime Geboortedatum() const { return FGeboortedatum; }
    void SetGeboortedatum(TDateTime v) { FGeboortedatum = v; }
    // Kept apart from the date itself: setting the flag does not clear Geboortedatum, and setting
    // a date does not clear the flag. Code that changes one has to see to the other.
    bool GeboortedatumOnBekend() const { return FGeboortedatumOnBekend; }
    void SetGeboortedatumOnBekend(bool v) { FGeboortedatumOnBekend = v; }
    int GeboorteGemeenteLand() const { return FGeboorteGemeenteLand; }
    void SetGeboorteGemeenteLand(int v) { FGeboorteGemeenteLand = v; }
    // The text getters return a reference into this object. Copy the string if it must outlive the
    // object or a later call of the setter.
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& v) { FNaam = v; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& v) { FVoornaam = v; }
    const QString& GeboorteGemeenteNaam() const { return FGeboorteGemeenteNaam; }
    void SetGeboorteGemeenteNaam(const QString& v) { FGeboorteGemeenteNaam = v; }
    const QString& GeboorteGemeentePostCode() const { return FGeboorteGemeentePostCode; }
    void SetGeboorteGemeentePostCode(const QString& v) { FGeboorteGemeentePostCode = v; }
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& v) { FEmail = v; }
    // Starts as man, so an object in which nothing was set cannot be told from one that was set to
    // man.
    TLeerlingGeslacht Geslacht() const { return FGeslacht; }
    void SetGeslacht(TLeerlingGeslacht v) { FGeslacht = v; }
    const QString& GSM() const { return FGSM; }
    void SetGSM(const QString& v) { FGSM = v; }
    const QString& NaamVader() const { return FNaamVader; }
    void SetNaamVader(const QString& v) { FNaamVader = v; }
    const QString& VoornaamVader() const { return FVoornaamVader; }
    void SetVoornaamVader(const QString& v) { FVoornaamVader = v; }
    const QString& NaamMoeder() const { return FNaamMoeder; }
    void SetNaamMoeder(const QString& v) { FNaamMoeder = v; }
    const QString& VoornaamMoeder() const { return FVoornaamMoeder; }
    void SetVoornaamMoeder(const QString& v) { FVoornaamMoeder = v; }
    const QString& GSMVader() const { return FGSMVader; }
    void SetGSMVader(const QString& v) { FGSMVader = v; }
    const QString& GSMMoeder() const { return FGSMMoeder; }
    void SetGSMMoeder(const QString& v) { FGSMMoeder = v; }
    // The select flags stand apart from the numbers: a flag can be true while its number is empty,
    // so test both before using the number.
    bool GSMLeerlingSelect() const { return FGSMLeerlingSelect; }
    void SetGSMLeerlingSelect(bool v) { FGSMLeerlingSelect = v; }
    bool GSMVaderSelect() const { return FGSMVaderSelect; }
    void SetGSMVaderSelect(bool v) { FGSMVaderSelect = v; }
    bool GSMMoederSelect() const { return FGSMMoederSelect; }
    void SetGSMMoederSelect(bool v) { FGSMMoederSelect = v; }
    // Only the flag exists here; this class has no field for a number that goes with it.
    bool GSMNoodtelefoonSelect() const { return FGSMNoodtelefoonSelect; }
    void SetGSMNoodtelefoonSelect(bool v) { FGSMNoodtelefoonSelect = v; }
    const QString& EmailMoeder() const { return FEmailMoeder; }
    void SetEmailMoeder(const QString& v) { FEmailMoeder = v; }
    const QString& Emailvader() const { return FEmailvader; }
    void SetEmailvader(const QString& v) { FEmailvader = v; }

private:
    qint64 FRijksregisterNummer = 0;
    TDateTime FGeboortedatum = 0;
    bool FGeboortedatumOnBekend = false;
    // A new object already has a country, the same starting value as TAdresGegevens::FLandNISCode.
    // A test for 0 therefore does not find a country that was never set.
    int FGeboorteGemeenteLand = 150;
    QString FNaam;
    QString FVoornaam;
    QString FGeboorteGemeenteNaam;
    QString FGeboorteGemeentePostCode;
    QString FEmail;
    TLeerlingGeslacht FGeslacht = man;
    QString FGSM;
    QString FNaamVader;
    QString FVoornaamVader;
    QString FNaamMoeder;
    QString FVoornaamMoeder;
    QString FGSMVader;
    QString FGSMMoeder;
    bool FGSMLeerlingSelect = false;
    bool FGSMVaderSelect = false;
    bool FGSMMoederSelect = false;
    bool FGSMNoodtelefoonSelect = false;
    QString FEmailMoeder;
    QString FEmailvader;
};

// One address. It does not know which section it came from, since the caller names the section at
// each load.
class SCHOOLCORE_EXPORT TAdresGegevens : public TPersistent
{
    QUMO_CLASS(TAdresGegevens)
public:
    TAdresGegevens();
    ~TAdresGegevens() override;

    // The section is a parameter, so one class can serve several address blocks in the same ini.
    // CheckIni asks for "Adres" only; another section name has to be checked by the caller.
    virtual void LoadFromIni(TCustomIniFile& ini, const QString& section);

    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& v) { FStraat = v; }
    // Number and box are text, which leaves room for values such as 12A that an integer could not
    // hold.
    const QString& StraatNummer() const { return FStraatNummer; }
    void SetStraatNummer(const QString& v) { FStraatNummer = v; }
    const QString& StraatBus() const { return FStraatBus; }
    void SetStraatBus(const QString& v) { FStraatBus = v; }
    const QString& GemeentePostCode() const { return FGemeentePostCode; }
    void SetGemeentePostCode(const QString& v) { FGemeentePostCode = v; }
    const QString& GemeenteNaam() const { return FGemeenteNaam; }
    void SetGemeenteNaam(const QString& v) { FGemeenteNaam = v; }
    int LandNISCode() const { return FLandNISCode; }
    void SetLandNISCode(int v) { FLandNISCode = v; }
    const QString& Telefoon() const { return FTelefoon; }
    void SetTelefoon(const QString& v) { FTelefoon = v; }

private:
    QString FStraat;
    QString FStraatNummer;
    QString FStraatBus;
    QString FGemeentePostCode;
    QString FGemeenteNaam;
    int FLandNISCode = 150;
    QString FTelefoon;
};

// The extra block of an arts school enrolment. It has its own copy of the parents' names: setting
// them here does not change those in TLeerlingGegevens, although both classes read the
// "Commentaar" section.
class SCHOOLCORE_EXPORT TDKOCommentaar : public TPersistent
{
    QUMO_CLASS(TDKOCommentaar)
public:
    TDKOCommentaar();
    ~TDKOCommentaar() override;

    // Reads section "Commentaar".
    virtual void LoadFromIni(TCustomIniFile& ini);

    // " Selectie1 Selectie2 ...", up to the first missing or empty key.
    const QString& Selectie() const { return FSelectie; }
    // Replaces the whole text and adds nothing to it, so a caller that wants the loaded form has
    // to supply the leading space itself.
    void SetSelectie(const QString& v) { FSelectie = v; }
    const QString& Instrument() const { return FInstrument; }
    void SetInstrument(const QString& v) { FInstrument = v; }
    const QString& SP() const { return FSP; }
    void SetSP(const QString& v) { FSP = v; }
    const QString& AMC1() const { return FAMC1; }
    void SetAMC1(const QString& v) { FAMC1 = v; }
    const QString& AMC2() const { return FAMC2; }
    void SetAMC2(const QString& v) { FAMC2 = v; }
    const QString& AMC3() const { return FAMC3; }
    void SetAMC3(const QString& v) { FAMC3 = v; }
    const QString& LP1() const { return FLP1; }
    void SetLP1(const QString& v) { FLP1 = v; }
    const QString& LP2() const { return FLP2; }
    void SetLP2(const QString& v) { FLP2 = v; }
    const QString& NaamVader() const { return FNaamVader; }
    void SetNaamVader(const QString& v) { FNaamVader = v; }
    const QString& VoorNaamVader() const { return FVoorNaamVader; }
    void SetVoorNaamVader(const QString& v) { FVoorNaamVader = v; }
    const QString& NaamMoeder() const { return FNaamMoeder; }
    void SetNaamMoeder(const QString& v) { FNaamMoeder = v; }
    const QString& VoorNaamMoeder() const { return FVoorNaamMoeder; }
    void SetVoorNaamMoeder(const QString& v) { FVoorNaamMoeder = v; }
    const QString& DagOnderwijs() const { return FDagOnderwijs; }
    void SetDagOnderwijs(const QString& v) { FDagOnderwijs = v; }

private:
    // With Selectie1=A, Selectie2=B and Selectie4=D the text is " A B": the gap at 3 ends the
    // list. Splitting on spaces gives an empty first part because of the leading space.
    QString FSelectie;
    QString FInstrument;
    QString FSP;
    QString FAMC1;
    QString FAMC2;
    QString FAMC3;
    QString FLP1;
    QString FLP2;
    QString FNaamVader;
    QString FVoorNaamVader;
    QString FNaamMoeder;
    QString FVoorNaamMoeder;
    QString FDagOnderwijs;
};

// Joins the pupil and the address of one enrolment. CheckIni and LoadFromIni are virtual, so a
// descendant can ask for more sections or read more data.
class SCHOOLCORE_EXPORT TEmailInschrijving : public TComponent
{
public:
    explicit TEmailInschrijving(TComponent* owner = nullptr);
    ~TEmailInschrijving() override;

    // The object stays owned by the enrolment: do not delete it, and do not keep the pointer after
    // the enrolment is gone. The same goes for leerlingAdres.
    TLeerlingGegevens* LeerlingData() const { return FLeerlingData.get(); }
    TAdresGegevens* leerlingAdres() const { return FLeerlingAdres.get(); }

    // A missing file reads as an empty ini, hence false.
    bool LoadFromFile(const QString& fileName);
    // True when the ini has a "Leerling" and an "Adres" section.
    virtual bool CheckIni(TCustomIniFile& ini);
    // Loads nothing and gives false when CheckIni fails.
    virtual bool LoadFromIni(TCustomIniFile& ini);

private:
    // The unique_ptr members free the data with the enrolment and also make the class impossible
    // to copy.
    std::unique_ptr<TLeerlingGegevens> FLeerlingData;
    std::unique_ptr<TAdresGegevens> FLeerlingAdres;
};

// Adds the arts school's comment block to the pupil and the address, which it inherits.
class SCHOOLCORE_EXPORT TDKOEmailInschrijving : public TEmailInschrijving
{
public:
    explicit TDKOEmailInschrijving(TComponent* owner = nullptr);
    ~TDKOEmailInschrijving() override;

    TDKOCommentaar* Commentaar() const { return FCommentaar.get(); }

    // Being an override, it is also reached through a pointer or reference to TEmailInschrijving,
    // so calling code need not know which kind of enrolment it holds.
    bool LoadFromIni(TCustomIniFile& ini) override;

private:
    std::unique_ptr<TDKOCommentaar> FCommentaar;
};
