#pragma once
// The person of record 0141, a participant's identity, as the count message
// 0140 and the matrix message both carry it: register number, names,
// address, nationality, birth date and gender, with their accessors once.
// A line of either message derives from TCursistIdentiteitLijn<its base>; the
// rows that read and write it are Veld::TCursistIdentiteit (Lijnindeling.h).

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

namespace Veld {
struct TCursistIdentiteit;
}

template <class Basis> class TCursistIdentiteitLijn : public Basis
{
public:
    using Basis::Basis;

    // National register or bis number; 99999999998 and 99999999999 stand for
    // a participant without one.
    qint64 IdentificatieNummer() const { return FIdentificatieNummer; }
    void SetIdentificatieNummer(qint64 value) { FIdentificatieNummer = value; }
    // Texts are cut to their field.
    const QString& FamilieNaam() const { return FFamilieNaam; }
    void SetFamilieNaam(const QString& value) { this->ZetTekst(FFamilieNaam, value); }
    const QString& VoorNaam() const { return FVoorNaam; }
    void SetVoorNaam(const QString& value) { this->ZetTekst(FVoorNaam, value); }
    const QString& AndereVoorNamen() const { return FAndereVoorNamen; }
    void SetAndereVoorNamen(const QString& value) { this->ZetTekst(FAndereVoorNamen, value); }
    int Land() const { return FLand; }
    void SetLand(int value) { FLand = value; }
    const QString& Adres() const { return FAdres; }
    void SetAdres(const QString& value) { this->ZetTekst(FAdres, value); }
    const QString& Postcode() const { return FPostcode; }
    void SetPostcode(const QString& value) { this->ZetTekst(FPostcode, value); }
    int Nationaliteit() const { return FNationaliteit; }
    void SetNationaliteit(int value) { FNationaliteit = value; }
    // When only the year is known the date is 1 January of it and
    // GeboorteDatumOnbekend is set.
    const QDate& Geboortedatum() const { return FGeboortedatum; }
    void SetGeboortedatum(const QDate& value) { FGeboortedatum = value; }
    bool GeboorteDatumOnbekend() const { return FGeboorteDatumOnbekend; }
    void SetGeboorteDatumOnbekend(bool value) { FGeboorteDatumOnbekend = value; }
    // "M" or "V".
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }

protected:
    // The rows of record 0141 read and write these.
    friend struct Veld::TCursistIdentiteit;

    qint64 FIdentificatieNummer = -1;
    QString FFamilieNaam;
    QString FVoorNaam;
    QString FAndereVoorNamen;
    int FLand = -1;
    QString FAdres;
    QString FPostcode;
    int FNationaliteit = -1;
    QDate FGeboortedatum;
    bool FGeboorteDatumOnbekend = true;
    QChar FGeslacht = QLatin1Char(' ');
};
