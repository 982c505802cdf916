#pragma once
// Record 0330: one internship of a pupil or course participant in the
// internships message (event 10029): group and fundability, the company that
// offers it (enterprise number, name, address, joint committee, employer code,
// NACE code), the period, the kind of internship, the number of half days
// (full days for adult education, 317 and 417), an early stop, the health
// supervision and, from version 3, whether the internship supervisor is
// permanently present.
//
// Version 2 for count dates before 1 September 2012 (25 fields), version 3
// from then on (26 fields).

#include "deptexchange_export.h"

#include "Bericht0211.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

class DEPTEXCHANGE_EXPORT TLeerlingStagesLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TLeerlingStagesLijn() override;

    // 2 before 1 September 2012, 3 from then on and without a date.
    static int VersieVoorTellingsDatum(const QDate& tellingsDatum);

    int AdmGroep() const { return FAdmGroep; }
    void SetAdmGroep(int value) { FAdmGroep = value; }
    int Financierbaarheid() const { return FFinancierbaarheid; }
    void SetFinancierbaarheid(int value) { FFinancierbaarheid = value; }
    // Enterprise number of the company.
    qint64 StagegeverNummer() const { return FStagegeverNummer; }
    void SetStagegeverNummer(qint64 value) { FStagegeverNummer = value; }
    // Texts are cut to their field.
    const QString& StagegeverNaam() const { return FStagegeverNaam; }
    void SetStagegeverNaam(const QString& value) { ZetTekst(FStagegeverNaam, value); }
    const QString& StagegeverStraat() const { return FStagegeverStraat; }
    void SetStagegeverStraat(const QString& value) { ZetTekst(FStagegeverStraat, value); }
    int StagegeverHuisnummer() const { return FStagegeverHuisnummer; }
    void SetStagegeverHuisnummer(int value) { FStagegeverHuisnummer = value; }
    const QString& StagegeverBusnummer() const { return FStagegeverBusnummer; }
    void SetStagegeverBusnummer(const QString& value) { ZetTekst(FStagegeverBusnummer, value); }
    const QString& StagegeverPostcode() const { return FStagegeverPostcode; }
    void SetStagegeverPostcode(const QString& value) { ZetTekst(FStagegeverPostcode, value); }
    int StagegeverLand() const { return FStagegeverLand; }
    void SetStagegeverLand(int value) { FStagegeverLand = value; }
    const QString& ParitairComite() const { return FParitairComite; }
    void SetParitairComite(const QString& value) { ZetTekst(FParitairComite, value); }
    int RSZwerkgeverskengetal() const { return FRSZwerkgeverskengetal; }
    void SetRSZwerkgeverskengetal(int value) { FRSZwerkgeverskengetal = value; }
    int Nace() const { return FNace; }
    void SetNace(int value) { FNace = value; }
    const QDate& Begindatum() const { return FBegindatum; }
    void SetBegindatum(const QDate& value) { FBegindatum = value; }
    const QDate& Einddatum() const { return FEinddatum; }
    void SetEinddatum(const QDate& value) { FEinddatum = value; }
    QChar Stagesoort() const { return FStagesoort; }
    void SetStagesoort(QChar value) { FStagesoort = value; }
    // Half days; full days for 317 and 417.
    int AantalHalveDagen() const { return FAantalHalveDagen; }
    void SetAantalHalveDagen(int value) { FAantalHalveDagen = value; }
    const QDate& VoortijdigeStopzetting() const { return FVoortijdigeStopzetting; }
    void SetVoortijdigeStopzetting(const QDate& value) { FVoortijdigeStopzetting = value; }
    // "A", "G" or "P".
    QChar Gezondheidstoezicht() const { return FGezondheidstoezicht; }
    void SetGezondheidstoezicht(QChar value) { FGezondheidstoezicht = value; }
    // Up to 10 characters are kept; only the first is sent, "NVT" (not
    // applicable) as a blank.
    const QString& PermanenteAanw() const { return FPermanenteAanw; }
    void SetPermanenteAanw(const QString& value) { FPermanenteAanw = value.left(10); }

    // The version of the message's count date; numbers -1, texts empty,
    // dates none.
    void InitLine() override;
    QString LineType() const override;
    // 25 fields in version 2, 26 in version 3.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    QString PermanenteAanwInLijn() const;
    void CheckDagenVersie2(bool volwassenen);
    void CheckDagenVersie3(bool volwassenen);

    int FAdmGroep = -1;
    int FFinancierbaarheid = -1;
    qint64 FStagegeverNummer = -1;
    QString FStagegeverNaam;
    QString FStagegeverStraat;
    int FStagegeverHuisnummer = -1;
    QString FStagegeverBusnummer;
    QString FStagegeverPostcode;
    int FStagegeverLand = -1;
    QString FParitairComite;
    int FRSZwerkgeverskengetal = -1;
    int FNace = -1;
    QDate FBegindatum;
    QDate FEinddatum;
    QChar FStagesoort;
    int FAantalHalveDagen = -1;
    QDate FVoortijdigeStopzetting;
    QChar FGezondheidstoezicht;
    QString FPermanenteAanw;
};
