#pragma once
// The rules of the reminders of open documents and of the invoice search
// that need no screen: the address and due date of a result row, the mail
// of one addressee, which report a name stands for, the print parameters
// that follow from the books, the warning about payments that point to no
// document, and the amount range and periods of the search.

#include "rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Aanmaningregels {

// The reports of the reminders screen (display names).
inline constexpr const char* OverzichtDoc = "Overzicht openstaande facturen";
inline constexpr const char* OverzichtIden = "Overzicht openstaande facturen per identificatie";
inline constexpr const char* HerinneringFactuur = "Afdruk factuur ter herinnering";
inline constexpr const char* HerinneringCredit = "Afdruk creditnota ter herinnering";
inline constexpr const char* PerIdentificatie = "Aanmaning per identificatie";
inline constexpr const char* PerIdentificatieIban = "Aanmaning per identificatie met overschrijving IBAN";
inline constexpr const char* PerIdentificatieIndiv = "Aanmaning per identificatie individueel";

// "%s %s %s %s" of street, number (with "/" and the box when the trimmed
// box is not empty), postcode and municipality.
QString Adres(const QString& straat, const QString& nr, const QString& bus, const QString& postnr,
              const QString& gemeente);
// The due date shown: empty (null) for a date of 1899 or before.
QVariant Vervaldatum(const QDate& datum);

// Which report a name stands for: compared by its beginning, so the
// reminder per identification covers all three of its reports.
bool IsFactuurHerinnering(const QString& reportName);
bool IsCreditHerinnering(const QString& reportName);
bool IsDocumentHerinnering(const QString& reportName);
bool IsPerIdentificatie(const QString& reportName);

// "Overschrijving" of a report: "1" for exactly "Aanmaning per
// identificatie" with a code other than "4"; else the book's code.
QString Overschrijving(const QString& reportName, const QString& code);
// "Detaillijnen per pagina" as a number; 24 when it is none.
int Detaillijnen(const QString& text);

// Every "[:Voornaam Iden:]" and "[:Naam Iden:]" (any case) of the text
// replaced by the trimmed first name and name.
QString VulIn(const QString& text, const QString& voornaam, const QString& naam);
// The subject of a reminder mail: "Aanmaning facturen" without a subject of
// the book, else the trimmed subject filled in.
QString Onderwerp(const QString& titel, const QString& voornaam, const QString& naam);
// Its body: the book's body trimmed and filled in as one text, else the six
// lines of the default.
QStringList Inhoud(const QString& inhoud, const QString& voornaam, const QString& naam);
// The attachment's file name: "Aanmaning-<document>.pdf".
QString Bijlage(const QString& document);

// The title of the overviews and reminders: "Overzicht openstaande
// facturen" with " - " and each of the filled parts.
QString Titel(const QStringList& delen);

// The warning about the payments of a main group that point to no document
// (`lijnen` "(code : amount)" each), with or without main groups.
QString Waarschuwing(bool hoofdgroepen, const QString& hoofdgroep, const QString& lijnen, Currency totaal);

} // namespace Aanmaningregels

namespace Zoekfactuurregels {

struct Bedragen
{
    Currency Laag;
    Currency Hoog;
};

// The range of an invoice amount A with a deviation of P percent, in
// currency arithmetic: A alone without deviation; else A x (100 + P) / 100
// and A x (100 - P) / 100, the lower first; 0 to 0.01 when both are 0.
Bedragen BerekenBedragen(Currency bedrag, Currency afwijking);
// What the search shows beside the amount: both bounds joined by
// "    -    ", empty while amount and deviation are 0.
QString BedragenTekst(Currency bedrag, Currency afwijking);
// 12 x year + month of two edits (each 0 when no number); -1 for 0.
int Periode(const QString& jaar, const QString& maand);

} // namespace Zoekfactuurregels
