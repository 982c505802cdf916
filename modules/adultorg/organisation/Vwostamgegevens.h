#pragma once
// The rules of a centre's master data: taking a lesson place over from the
// official lesson place of the register and checking it before a post, and
// the four standard absence codes offered to an institution without any.

#include <QList>
#include <QString>
#include <QVariant>

namespace Vwostamgegevens {

// An official lesson place's code (or a lesson place's number) read as a
// whole number; -1 when it is none.
int LesplaatsNummer(const QString& code);

// What a lesson place takes over from an official lesson place. Texts are
// cut to the lesson place's columns; a null value leaves the field as it is.
struct TOvername
{
    QVariant CrabCode;
    QVariant Gemeente;
    QVariant Omschrijving;
    QString Straat;
    QString Bus;
    QString Huisnummer;
    int Nummer = -1;
};

struct TOfficieleLesplaats
{
    QString Code;
    QString Naam;
    QString Straat;
    QString Huisnummer;
    QString Busnummer;
    QString CrabHuisnummer;
    QVariant Gemeente;
};

// Raises "Huidige lesplaatsnummer is verschillend van officiële
// lesplaatsnummer" when the lesson place has a number (not null) other than
// the official code's; else what to take over.
TOvername Overname(const QVariant& huidigNummer, const TOfficieleLesplaats& officieel);

// The checks before a lesson place is posted: an official lesson place is
// chosen (`officieel` not null) and the number equals its code.
void CheckLesplaats(const QVariant& officieel, const QVariant& nummer, const QString& officieleCode);

struct TStandaardCode
{
    QString Code;
    QString Omschrijving;
    // 00BBGGRR, or the window colour.
    qint64 Kleur = 0;
    // The code of the participation status (adult-education code table
    // "VWPA").
    QString Status;
};

// "X", "L", "A" and "V" in this order.
QList<TStandaardCode> StandaardCodes(qint64 vensterKleur);

// The question asked when an institution has no absence codes yet.
QString VraagStandaardCodes();

} // namespace Vwostamgegevens
