#pragma once
// The smaller records of the pupil-count messages:
// - 0280 `TModuleLijn`: a nursing-module enrolment (messages 10019 to
//   10026); it has no register number.
// - 0350 `TKleuterAanwezigheidLijn`: the half days of attendance of a toddler
//   not of compulsory school age (message 10050).
// - 0400 `TLeerlingOnderwijsAanhuisLijn`: a period of home education with
//   the place of stay (message 10040).
// - 0410 `TLeerlingClausuleringLijn`: a clause on a study certificate, by
//   education form and administrative group.
// - 0500 `TVoltijdsEngagementLijn`: the numbers of K and M codes of a
//   part-time pupil's full-time engagement (messages 10060 and 10070).
// Each is version 1 and pads itself to 210 characters with blanks, which
// reading requires to be blank.

#include "deptexchange_export.h"

#include "Bericht0211.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

class DEPTEXCHANGE_EXPORT TModuleLijn : public TExtraInfoLijn
{
public:
    using TExtraInfoLijn::TExtraInfoLijn;
    ~TModuleLijn() override;

    int AdmGroep() const { return FAdmGroep; }
    void SetAdmGroep(int value) { FAdmGroep = value; }
    qint16 Taalregime() const { return FTaalregime; }
    void SetTaalregime(qint16 value) { FTaalregime = value; }
    qint16 TypeBuitengOnderwijs() const { return FTypeBuitengOnderwijs; }
    void SetTypeBuitengOnderwijs(qint16 value) { FTypeBuitengOnderwijs = value; }
    qint16 Vestigingsplaats() const { return FVestigingsplaats; }
    void SetVestigingsplaats(qint16 value) { FVestigingsplaats = value; }
    const QDate& Begindatum() const { return FBegindatum; }
    void SetBegindatum(const QDate& value) { FBegindatum = value; }
    const QDate& Einddatum() const { return FEinddatum; }
    void SetEinddatum(const QDate& value) { FEinddatum = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FAdmGroep = -1;
    qint16 FTaalregime = -1;
    qint16 FTypeBuitengOnderwijs = -1;
    qint16 FVestigingsplaats = -1;
    QDate FBegindatum;
    QDate FEinddatum;
};

class DEPTEXCHANGE_EXPORT TKleuterAanwezigheidLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TKleuterAanwezigheidLijn() override;

    int AantalHalveDagen() const { return FAantalHalveDagen; }
    void SetAantalHalveDagen(int value) { FAantalHalveDagen = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FAantalHalveDagen = -1;
};

class DEPTEXCHANGE_EXPORT TLeerlingOnderwijsAanhuisLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TLeerlingOnderwijsAanhuisLijn() override;

    const QDate& BeginDatum() const { return FBeginDatum; }
    void SetBeginDatum(const QDate& value) { FBeginDatum = value; }
    const QDate& EindDatum() const { return FEindDatum; }
    void SetEindDatum(const QDate& value) { FEindDatum = value; }
    // "N", "V" or "H".
    QChar Vervolg() const { return FVervolg; }
    void SetVervolg(QChar value) { FVervolg = value; }
    // Kind of home education; cut to 2 characters.
    const QString& Soort() const { return FSoort; }
    void SetSoort(const QString& value) { ZetTekst(FSoort, value); }
    quint8 Uren() const { return FUren; }
    void SetUren(quint8 value) { FUren = value; }
    // 1: the pupil's residence; otherwise the address below is needed.
    quint8 VerblijfPlaats() const { return FVerblijfPlaats; }
    void SetVerblijfPlaats(quint8 value) { FVerblijfPlaats = value; }
    // Texts are cut to their field.
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value) { ZetTekst(FStraat, value); }
    int HuisNummer() const { return FHuisNummer; }
    void SetHuisNummer(int value) { FHuisNummer = value; }
    const QString& BusNummer() const { return FBusNummer; }
    void SetBusNummer(const QString& value) { ZetTekst(FBusNummer, value); }
    const QString& PostCode() const { return FPostCode; }
    void SetPostCode(const QString& value) { ZetTekst(FPostCode, value); }
    int LandCode() const { return FLandCode; }
    void SetLandCode(int value) { FLandCode = value; }
    int Afstand() const { return FAfstand; }
    void SetAfstand(int value) { FAfstand = value; }

    // The codes of the kind of home education for a begin date: CZ, LZ, RG
    // and MR from 1 September 2020, TV, TG, TC and PV before.
    static bool IsGeldigeSoort(const QString& soort, const QDate& beginDatum);

    // A new line: hours and place of stay 0, the other numbers -1.
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QDate FBeginDatum;
    QDate FEindDatum;
    QChar FVervolg;
    QString FSoort;
    quint8 FUren = 0;
    quint8 FVerblijfPlaats = 0;
    QString FStraat;
    int FHuisNummer = -1;
    QString FBusNummer;
    QString FPostCode;
    int FLandCode = -1;
    int FAfstand = -1;
};

class DEPTEXCHANGE_EXPORT TLeerlingClausuleringLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TLeerlingClausuleringLijn() override;

    // "2A", "ASO", "TSO", "KSO" or "BSO"; cut to 3 characters.
    const QString& OnderwijsVorm() const { return FOnderwijsVorm; }
    void SetOnderwijsVorm(const QString& value) { ZetTekst(FOnderwijsVorm, value); }
    int AdmGroep() const { return FAdmGroep; }
    void SetAdmGroep(int value) { FAdmGroep = value; }
    // Kept for the screens; not part of the line.
    int BehalveAdmGroep() const { return FBehalveAdmGroep; }
    void SetBehalveAdmGroep(int value) { FBehalveAdmGroep = value; }

    static bool IsGeldigeOnderwijsVorm(const QString& vorm);

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString FOnderwijsVorm;
    int FAdmGroep = -1;
    int FBehalveAdmGroep = -1;
};

class DEPTEXCHANGE_EXPORT TVoltijdsEngagementLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TVoltijdsEngagementLijn() override;

    int KCodes() const { return FKCodes; }
    void SetKCodes(int value) { FKCodes = value; }
    int MCodes() const { return FMCodes; }
    void SetMCodes(int value) { FMCodes = value; }

    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FKCodes = -1;
    int FMCodes = -1;
};
