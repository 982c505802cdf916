#pragma once
// The rules of the PERS form screens, without widgets: the texts the
// header shows, the checks and computations of the type records (counts,
// days, fractions, the unknown birth date), the filters of the tabbed
// details, the staff address of Pers 16 and the texts of its mail, and the
// print parameters of Pers 8.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Persformregels {

// "Het gevraagde document werd niet gevonden in de database"
QString NietGevonden();
// "Foutieve waarde ingevuld"
QString FoutieveWaarde();
// "Volgnummer moet groter zijn dan nul."
QString VolgnummerFout();
// "De waarde 0 (nul) is niet toegestaan in de noemer van een breuk"
QString NoemerFout();

// IS_Omschrijving: code, number and name joined by " - ".
QString InstellingOmschrijving(const QString& code, const QString& nummer, const QString& naam);
// PS_Descripiton: "%:5s - %s - %s %s", the code padded to five.
QString PersoneelDescription(const QString& code, const QString& stamboeknummer, const QString& voornaam,
                             const QString& naam);

// A count pair of Pers 1: the whole must not be below its part.
bool TelpaarGeldig(int totaal, int waarvan);
// The days from begin to end, both counted; 0 unless both are filled.
int Dagen(const QDate& begin, const QDate& eind);
// PS8_TOTAALBREUKEN: the rounded sum of numerator / denominator x 10000
// over the fractions whose numerator and denominator are both not 0.
struct TBreuk
{
    int Teller = 0;
    int Noemer = 0;
};
int TotaalBreuken(const QList<TBreuk>& breuken);
// Pers 11: the gender as text ("Mannelijk", "Vrouwelijk", "Onbekend",
// empty when empty), and the birth date of "Geboortedatum onbekend": 1
// January of its year, 1 January 9999 for none.
QString GeslachtOmschrijving(const QString& geslacht);
QDate OnbekendeGeboortedatum(const QDate& geboortedatum);
// A staff line of Pers 7 and Pers 19bis: code, name and first name, then
// the register number in brackets, at most 120 characters.
QString PersoneelRegel(const QString& code, const QString& naam, const QString& voornaam,
                       const QString& stamboeknummer);

// The filters of the tabbed details.
QString Pers8Filter(int tab);
QString Pers12BlokFilter(int tab);
QString Pers12FunctieFilter(qint64 blok);
QString Pers12InkomenFilter(qint64 blok);

// The staff address of Pers 16: street, number and "/" box; postcode and
// municipality.
QString StraatNrBus(const QString& straat, const QString& nummer, const QString& bus);
QString GemeentePostcode(const QString& postcode, const QString& gemeente);
// The subject text and result name of the Pers 16 (bis) mail.
struct TMailTekst
{
    QString Onderwerp;
    QString Resultaat;
};
TMailTekst Pers16MailTekst(bool bis, bool formulier, bool certimed);
// The attachment of the form's report: "Pers16-%s-%s.pdf", with "bis" after
// "Pers16" when the report's name holds "BIS" in any case.
QString Pers16Bijlage(const QString& rapport, const QString& naam, const QString& voornaam);

// The print parameters of Pers 8: per line n (from 1) of type 3 the
// parameters naam, adres, telefoon, Opdracht, Status, Verlofstelsel, REAWTW
// and Einddatum with n; a single blank for an empty value; the sets 1 and 2
// are blank when the lines do not fill them.
struct TPers8Lijn
{
    QString Naam, Adres, Telefoon, Opdracht, Status, Verlofstelsel, Reawtw, Einddatum;
};
QStringList Pers8Parameters(const QList<TPers8Lijn>& lijnen);

} // namespace Persformregels
