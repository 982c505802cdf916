#pragma once
// The five larger record types of the staff RL shipment: the assignment
// (2100), the service interruption (2110), civil status and dependants
// (2020), identity and bank account (2040) and the benefit in kind (2071).
// Their layouts depend on the version and, for some, on dates; their checks
// carry most of the department's rules for staff documents.
//
// The 2110 layout follows the computer's date (a new layout from 1 August
// 2021); that date comes from `Zerozurldetail::Vandaag`, which tests can fix
// with `SetVandaag`.
//
// In the checks an unset decimal (-1) counts as the 0 it is written as, so a
// line gets the same verdict whether it was built or read back from a file.

#include "deptexchange_export.h"

#include "Zerozurl.h"

#include "rtl/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace Zerozurldetail {

using TVandaagFunctie = std::function<QDate()>;

// The computer's date, or what the function set by SetVandaag gives.
DEPTEXCHANGE_EXPORT QDate Vandaag();
// An empty function restores the computer's date.
DEPTEXCHANGE_EXPORT void SetVandaag(TVandaagFunctie functie);

// The first day of the 2110 layout with the delivery-performance field.
inline QDate NieuweDienstonderbreking()
{
    return QDate(2021, 8, 1);
}

} // namespace Zerozurldetail

// 2100: an assignment. Version 6 for a new line; the layout grows with the
// version (33 fields up to 4, 34 for 5, 37 for 6, 38 from 7).
class DEPTEXCHANGE_EXPORT TRL1Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL1Lijn() override;

    const QDate& EindDatum() const { return FEindDatum; }
    void SetEindDatum(const QDate& value) { FEindDatum = value; }
    // Written "J" only for ATO 1 or 2.
    TZerozuBoolean MeldingTAO() const { return FMeldingTAO; }
    void SetMeldingTAO(TZerozuBoolean value) { FMeldingTAO = value; }
    QChar MeldingRW() const { return FMeldingRW; }
    void SetMeldingRW(QChar value) { FMeldingRW = value; }
    // The administrative state.
    int ATO() const { return FATO; }
    void SetATO(int value) { FATO = value; }
    double AantalUren() const { return FAantalUren; }
    void SetAantalUren(double value) { FAantalUren = value; }
    TZerozuBoolean GeenKandidaatVevo() const { return FGeenKandidaatVevo; }
    void SetGeenKandidaatVevo(TZerozuBoolean value) { FGeenKandidaatVevo = value; }
    TZerozuBoolean GeenKandidaatTaal() const { return FGeenKandidaatTaal; }
    void SetGeenKandidaatTaal(TZerozuBoolean value) { FGeenKandidaatTaal = value; }
    TZerozuBoolean VolledigJaar() const { return FVolledigJaar; }
    void SetVolledigJaar(TZerozuBoolean value) { FVolledigJaar = value; }
    TZerozuBoolean GeenKandidaatHoofdAmbt() const { return FGeenKandidaatHoofdAmbt; }
    void SetGeenKandidaatHoofdAmbt(TZerozuBoolean value) { FGeenKandidaatHoofdAmbt = value; }
    int AmbtCode() const { return FAmbtCode; }
    void SetAmbtCode(int value) { FAmbtCode = value; }
    int VakCode() const { return FVakCode; }
    void SetVakCode(int value) { FVakCode = value; }
    QChar Graad() const { return FGraad; }
    void SetGraad(QChar value) { FGraad = value; }
    // Cut to 3 characters, as OnderwijsvormGelijkstelling.
    const QString& OnderwijsVorm() const { return FOnderwijsVorm; }
    void SetOnderwijsVorm(const QString& value);
    int Vakcodegelijkstelling() const { return FVakcodegelijkstelling; }
    void SetVakcodegelijkstelling(int value) { FVakcodegelijkstelling = value; }
    const QString& OnderwijsvormGelijkstelling() const { return FOnderwijsvormGelijkstelling; }
    void SetOnderwijsvormGelijkstelling(const QString& value);
    // Written only in a message of main structure 321 for office 5 and
    // training form 3.
    int Leerjaar() const { return FLeerjaar; }
    void SetLeerjaar(int value) { FLeerjaar = value; }
    qint64 VervangtStamboek() const { return FVervangtStamboek; }
    void SetVervangtStamboek(qint64 value) { FVervangtStamboek = value; }
    int VervangtDO() const { return FVervangtDO; }
    void SetVervangtDO(int value) { FVervangtDO = value; }
    double TBSOB() const { return FTBSOB; }
    void SetTBSOB(double value) { FTBSOB = value; }
    double AfstandTBSOB() const { return FAfstandTBSOB; }
    void SetAfstandTBSOB(double value) { FAfstandTBSOB = value; }
    // The service-interruption code, its hours and end date.
    int CodeDO() const { return FCodeDO; }
    void SetCodeDO(int value) { FCodeDO = value; }
    double UrenDO() const { return FUrenDO; }
    void SetUrenDO(double value) { FUrenDO = value; }
    const QDate& EindDatumDO() const { return FEindDatumDO; }
    void SetEindDatumDO(const QDate& value) { FEindDatumDO = value; }
    int Opleidingsvorm() const { return FOpleidingsvorm; }
    void SetOpleidingsvorm(int value) { FOpleidingsvorm = value; }
    int TADD() const { return FTADD; }
    void SetTADD(int value) { FTADD = value; }
    int Tivoli() const { return FTivoli; }
    void SetTivoli(int value) { FTivoli = value; }
    int Pool() const { return FPool; }
    void SetPool(int value) { FPool = value; }
    // From version 5.
    int Richtgraad() const { return FRichtgraad; }
    void SetRichtgraad(int value) { FRichtgraad = value; }
    // From version 6.
    int ModuleVWO() const { return FModuleVWO; }
    void SetModuleVWO(int value) { FModuleVWO = value; }
    int OpleidingVWO() const { return FOpleidingVWO; }
    void SetOpleidingVWO(int value) { FOpleidingVWO = value; }
    int StudiegebiedVWO() const { return FStudiegebiedVWO; }
    void SetStudiegebiedVWO(int value) { FStudiegebiedVWO = value; }
    // From version 7.
    int MandaatCode() const { return FMandaatCode; }
    void SetMandaatCode(int value) { FMandaatCode = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    bool SchrijftLeerjaar() const;
    TZerozuBoolean MeldingTAOInLijn() const;
    int LeerjaarInLijn() const;

    QDate FEindDatum;
    TZerozuBoolean FMeldingTAO = ebEmpty;
    QChar FMeldingRW;
    int FATO = -1;
    double FAantalUren = -1;
    TZerozuBoolean FGeenKandidaatVevo = ebEmpty;
    TZerozuBoolean FGeenKandidaatTaal = ebEmpty;
    TZerozuBoolean FVolledigJaar = ebEmpty;
    TZerozuBoolean FGeenKandidaatHoofdAmbt = ebEmpty;
    int FAmbtCode = -1;
    int FVakCode = -1;
    QChar FGraad;
    QString FOnderwijsVorm;
    int FVakcodegelijkstelling = -1;
    QString FOnderwijsvormGelijkstelling;
    int FLeerjaar = -1;
    qint64 FVervangtStamboek = -1;
    int FVervangtDO = -1;
    double FTBSOB = -1;
    double FAfstandTBSOB = -1;
    int FCodeDO = -1;
    double FUrenDO = -1;
    QDate FEindDatumDO;
    int FOpleidingsvorm = -1;
    int FTADD = -1;
    int FTivoli = -1;
    int FPool = -1;
    int FRichtgraad = -1;
    int FModuleVWO = -1;
    int FOpleidingVWO = -1;
    int FStudiegebiedVWO = -1;
    int FMandaatCode = -1;
};

// 2110: a service interruption. Version 4 before 1 August 2021 (by the
// computer's date), 5 from then on, which adds the delivery performance.
class DEPTEXCHANGE_EXPORT TRL2Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL2Lijn() override;

    // The service-interruption code: the message's event code modulo 1000;
    // -1 without a message.
    int DOCode() const;

    const QDate& EindDatum() const { return FEindDatum; }
    void SetEindDatum(const QDate& value) { FEindDatum = value; }
    const QDate& VermoedelijkeBevalling() const { return FVermoedelijkeBevalling; }
    void SetVermoedelijkeBevalling(const QDate& value) { FVermoedelijkeBevalling = value; }
    const QDate& EffectieveBevalling() const { return FEffectieveBevalling; }
    void SetEffectieveBevalling(const QDate& value) { FEffectieveBevalling = value; }
    int MiskraamDag() const { return FMiskraamDag; }
    void SetMiskraamDag(int value) { FMiskraamDag = value; }
    const QDate& Miskraam() const { return FMiskraam; }
    void SetMiskraam(const QDate& value) { FMiskraam = value; }
    const QDate& DatumArbeidsOngeval() const { return FDatumArbeidsOngeval; }
    void SetDatumArbeidsOngeval(const QDate& value) { FDatumArbeidsOngeval = value; }
    double StakingDagen() const { return FStakingDagen; }
    void SetStakingDagen(double value) { FStakingDagen = value; }
    double StakingUren() const { return FStakingUren; }
    void SetStakingUren(double value) { FStakingUren = value; }
    // Cut to 40 characters.
    const QString& OpdrachtGever() const { return FOpdrachtGever; }
    void SetOpdrachtGever(const QString& value);
    int AantalKinderen() const { return FAantalKinderen; }
    void SetAantalKinderen(int value) { FAantalKinderen = value; }
    // "J", "N" or code 0; written from version 5.
    QChar PrestatieBevalling() const { return FPrestatieBevalling; }
    void SetPrestatieBevalling(QChar value) { FPrestatieBevalling = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QDate FEindDatum;
    QDate FVermoedelijkeBevalling;
    QDate FEffectieveBevalling;
    int FMiskraamDag = -1;
    QDate FMiskraam;
    QDate FDatumArbeidsOngeval;
    double FStakingDagen = -1;
    double FStakingUren = -1;
    QString FOpdrachtGever;
    int FAantalKinderen = -1;
    QChar FPrestatieBevalling;
};

// 2020: civil status and dependants, version 4.
class DEPTEXCHANGE_EXPORT TRL7Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL7Lijn() override;

    // "1" to "8"; code 0 or "0" is none (written as a blank).
    QChar Burgerlijkestaat() const { return FBurgerlijkestaat; }
    void SetBurgerlijkestaat(QChar value) { FBurgerlijkestaat = value; }
    // Cut to 48 characters, as PartnerVoorNaam and PartnerBeroep.
    const QString& PartnerNaam() const { return FPartnerNaam; }
    void SetPartnerNaam(const QString& value);
    const QString& PartnerVoorNaam() const { return FPartnerVoorNaam; }
    void SetPartnerVoorNaam(const QString& value);
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }
    bool GeboortedatumOnbekend() const { return FGeboortedatumOnbekend; }
    void SetGeboortedatumOnbekend(bool value) { FGeboortedatumOnbekend = value; }
    const QDate& OverlijdensDatum() const { return FOverlijdensDatum; }
    void SetOverlijdensDatum(const QDate& value) { FOverlijdensDatum = value; }
    const QString& PartnerBeroep() const { return FPartnerBeroep; }
    void SetPartnerBeroep(const QString& value);
    // Written only for civil status "2".
    TZerozuBoolean PartnerInvalide() const { return FPartnerInvalide; }
    void SetPartnerInvalide(TZerozuBoolean value) { FPartnerInvalide = value; }
    QChar PartnerInkomen() const { return FPartnerInkomen; }
    void SetPartnerInkomen(QChar value) { FPartnerInkomen = value; }
    int InvalideKinderen() const { return FInvalideKinderen; }
    void SetInvalideKinderen(int value) { FInvalideKinderen = value; }
    int InvalideAnderen() const { return FInvalideAnderen; }
    void SetInvalideAnderen(int value) { FInvalideAnderen = value; }
    int Kinderen() const { return FKinderen; }
    void SetKinderen(int value) { FKinderen = value; }
    int AnderePersonen() const { return FAnderePersonen; }
    void SetAnderePersonen(int value) { FAnderePersonen = value; }
    int Zijverwant65j() const { return FZijverwant65j; }
    void SetZijverwant65j(int value) { FZijverwant65j = value; }
    int InvalideZijverwant65j() const { return FInvalideZijverwant65j; }
    void SetInvalideZijverwant65j(int value) { FInvalideZijverwant65j = value; }
    TZerozuBoolean Invalide() const { return FInvalide; }
    void SetInvalide(TZerozuBoolean value) { FInvalide = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    bool HeeftBurgerlijkeStaat() const;
    QChar BurgerlijkeStaatInLijn() const;
    bool IsBurgerlijkeStaat2() const;

    QChar FBurgerlijkestaat;
    QString FPartnerNaam;
    QString FPartnerVoorNaam;
    QDate FGeboorteDatum;
    bool FGeboortedatumOnbekend = false;
    QDate FOverlijdensDatum;
    QString FPartnerBeroep;
    TZerozuBoolean FPartnerInvalide = ebEmpty;
    QChar FPartnerInkomen;
    int FInvalideKinderen = -1;
    int FInvalideAnderen = -1;
    int FKinderen = -1;
    int FAnderePersonen = -1;
    int FZijverwant65j = -1;
    int FInvalideZijverwant65j = -1;
    TZerozuBoolean FInvalide = ebEmpty;
};

// 2040: identity and bank account. Version 5 for a new line. Before
// 1 January 2003 (the count date) the family name and other names take 48
// and 30 characters instead of 44 and 18; version 5 always has the later
// layout and no account number.
class DEPTEXCHANGE_EXPORT TRL9Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL9Lijn() override;

    static QDate NieuweNaamLengte() { return QDate(2003, 1, 1); }

    // Written in upper case.
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    const QDate& Geboortedatum() const { return FGeboortedatum; }
    void SetGeboortedatum(const QDate& value) { FGeboortedatum = value; }
    bool GeboortedatumOnbekend() const { return FGeboortedatumOnbekend; }
    void SetGeboortedatumOnbekend(bool value) { FGeboortedatumOnbekend = value; }
    // Texts are cut to the widest layout: 48, 30, 30, 32, 5, 4, 6 and 11.
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value);
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& value);
    const QString& AndereVoornaam() const { return FAndereVoornaam; }
    void SetAndereVoornaam(const QString& value);
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value);
    const QString& Nummer() const { return FNummer; }
    void SetNummer(const QString& value);
    const QString& Bus() const { return FBus; }
    void SetBus(const QString& value);
    const QString& Postcode() const { return FPostcode; }
    void SetPostcode(const QString& value);
    const QString& RijksRegisterNummer() const { return FRijksRegisterNummer; }
    void SetRijksRegisterNummer(const QString& value);
    // Not in version 5.
    qint64 RekeningNummer() const { return FRekeningNummer; }
    void SetRekeningNummer(qint64 value) { FRekeningNummer = value; }
    int Nationaliteit() const { return FNationaliteit; }
    void SetNationaliteit(int value) { FNationaliteit = value; }
    const QDate& DatumIndienst() const { return FDatumIndienst; }
    void SetDatumIndienst(const QDate& value) { FDatumIndienst = value; }
    const QDate& DatumUitDienst() const { return FDatumUitDienst; }
    void SetDatumUitDienst(const QDate& value) { FDatumUitDienst = value; }

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    // The names of before 2003 (versions other than 5).
    bool OudeNaamLengte() const;
    QChar GeslachtInLijn() const;
    // The layout of before 2003, whose texts are the widest.
    static const TLijnIndeling& OudeIndeling();

    QChar FGeslacht;
    QDate FGeboortedatum;
    bool FGeboortedatumOnbekend = false;
    QString FNaam;
    QString FVoornaam;
    QString FAndereVoornaam;
    QString FStraat;
    QString FNummer;
    QString FBus;
    QString FPostcode;
    QString FRijksRegisterNummer;
    qint64 FRekeningNummer = -1;
    int FNationaliteit = -1;
    QDate FDatumIndienst;
    QDate FDatumUitDienst;
};

// 2071: a benefit in kind, version 1. Amounts have four decimals and are
// written with two.
class DEPTEXCHANGE_EXPORT TRL17Lijn : public TRLLijn
{
public:
    using TRLLijn::TRLLijn;
    ~TRL17Lijn() override;

    // The benefit's type, "1" to "10"; cut to 4 characters.
    const QString& TypeVaa() const { return FTypeVaa; }
    void SetTypeVaa(const QString& value);
    Currency BedragVaa() const { return FBedragVaa; }
    void SetBedragVaa(Currency value) { FBedragVaa = value; }
    const QDate& EindDatum() const { return FEindDatum; }
    void SetEindDatum(const QDate& value) { FEindDatum = value; }
    int Ato() const { return FAto; }
    void SetAto(int value) { FAto = value; }
    TZerozuBoolean AanduidingOnderzoeker() const { return FAanduidingOnderzoeker; }
    void SetAanduidingOnderzoeker(TZerozuBoolean value) { FAanduidingOnderzoeker = value; }
    QChar PriveGebruikTebetalen() const { return FPriveGebruikTebetalen; }
    void SetPriveGebruikTebetalen(QChar value) { FPriveGebruikTebetalen = value; }
    Currency EigenBijdrage() const { return FEigenBijdrage; }
    void SetEigenBijdrage(Currency value) { FEigenBijdrage = value; }
    // Cut to 2 characters; "00" for none.
    const QString& TypeGebruik() const { return FTypeGebruik; }
    void SetTypeGebruik(const QString& value);
    Currency Solidariteisbijdrage() const { return FSolidariteisbijdrage; }
    void SetSolidariteisbijdrage(Currency value) { FSolidariteisbijdrage = value; }
    // Cut to 10 characters.
    const QString& Nummerplaat() const { return FNummerplaat; }
    void SetNummerplaat(const QString& value);

    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FTypeVaa;
    Currency FBedragVaa = -1;
    QDate FEindDatum;
    int FAto = -1;
    TZerozuBoolean FAanduidingOnderzoeker = ebEmpty;
    QChar FPriveGebruikTebetalen;
    Currency FEigenBijdrage = -1;
    QString FTypeGebruik;
    Currency FSolidariteisbijdrage = -1;
    QString FNummerplaat;
};
