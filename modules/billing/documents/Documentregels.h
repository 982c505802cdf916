#pragma once
// The rules a billing document and its lines follow, apart from any screen:
// the number of a new document and its structured payment message (OGM),
// the closed state, status text and edit rule of a document, the provider
// its identifications come from, the bank texts printed on it, and the
// amount, quantity and serial of its detail lines with the totals a book
// accepts. The document fiche and the detail lines screen use them; the
// print and collective screens reuse the bank texts.

#include "rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <span>

namespace Documentregels {

// --- numbering and payment message

// The number of a new document of a book. `hoogste` is the highest number
// the book has in the period's year (0 when none): the next is that + 1.
// The year's first number (1) gets the book's kengetal in the dossier's
// layout (`nummering`, see Omrekening::MaakDocumentNr) with the period's
// year, so a document of period 2025-12 made in January 2026 still carries
// 2025. Kengetal 0 keeps 1. A layout "0" number raises EConvertError when
// the year is no number (never here: it is written from an int).
qint64 NieuwDocumentNr(int kengetal, qint64 hoogste, int periodeJaar, const QString& nummering);

// The 12 digits of the structured payment message of a document number: the
// number left-padded with zeros to 10 digits and its check number (modulo
// 97, 97 for 0) in 2 digits. A number of more than 10 digits or below 1
// raises ControleException.
QString DocumentOgm(qint64 nummer);

// --- state of a document

// A period up to which the book is locked (year and month; 0/0 for none).
struct Afsluiting
{
    int Jaar = 0;
    int Maand = 0;
};

// The latest of the book's locked periods (one per kind of lock).
Afsluiting LaatsteAfsluiting(std::span<const Afsluiting> rijen);

// True when the period lies at or before the locked period.
bool IsAfgesloten(int jaar, int maand, const Afsluiting& afsluiting);

// What the status text and the edit rule read of a document.
struct DocumentToestand
{
    QString TypeDetailboek;      // the book's type ("3" deliveries, "5" invoices, ...)
    bool Verwerkt = false;       // VERWIJZING filled: processed into an invoice
    bool Afgesloten = false;     // its period is locked
    QString FactuurBoek;         // FDB_CODE: the invoice's book, empty when none
    int FactuurJaar = 0;         // FJAAR
    int FactuurMaand = 0;        // FMAAND
    qint64 FactuurDocument = 0;  // FDOCUMENT
    bool HeeftVsNo = false;      // VS_NO filled
    int VsNo = 0;                // VS_NO (-1: booked without a number)
    qint64 Registratie = 0;      // CD_REGISTRATION yyyymmddhhnnss, 0 when empty
    bool RekeningVergrendeld = false; // its account period is locked
    bool GekoppeldeLevering = false;  // GEKOPPELDELEVERING filled
};

// The text beside the document's date: the processed/locked state, the
// invoice it went into, its established right and its registration moment.
QString StatusTekst(const DocumentToestand& doc);

// A document may be changed and deleted only when it is not processed, has
// no established right and no registration, its period is open and its
// account period is not locked.
bool MagBewerken(const DocumentToestand& doc);
// The identification stays read-only also when deliveries are linked to it.
bool MagIdentificatieWijzigen(const DocumentToestand& doc);

// --- a new or changed document

// The date of a new document of a period: today in the current month,
// otherwise the last day of the period's month.
QDate NieuweDocumentDatum(int jaar, int maand, const QDate& vandaag);

// The due date after the document date changed: the date itself for books
// other than invoices ("5") and credit notes ("6"); for those the payment
// term's due date when the book has a term kind, otherwise `huidig`.
QDate VervaldatumNaDatum(const QString& typeDetailboek, const QString& typeTerm, int dagen, int maanden,
                         const QDate& datum, const QDate& huidig);

// True when the date lies outside the document's period (the fiche then
// warns "Opgelet, datum verschilt van periode").
bool DatumVerschiltVanPeriode(const QDate& datum, int jaar, int maand);

// The refusals of a post, with the texts the user sees.
QString VergrendeldePeriodeMelding(const QString& maandTekst, const QString& jaarTekst);
QString DubbeleFactuurMelding(bool hoofdgroepen, const QString& hoofdgroep, const QString& boek, int jaar, int maand,
                              qint64 nummer);
QString DeelbetalingMelding(const QString& deeldossierDeelbetaling, const QString& deeldossierBoek);

// --- server jobs of a document

// Job 199's values that delete one document.
QVariantList VerwijderJobWaarden(int boek, int jaar, int maand, qint64 nummer, const QString& typeDetailboek);

// The book type printed with a document: "6" for a document whose fiche has
// no book above it and whose total is below 0.
QString AfdrukType(const QString& typeDetailboek, bool boekBoven, Currency totaal);

// Job 200's 19 values before a document prints: mode 2 for the report
// "Afdruk detail", else 1.
QVariantList AfdrukJobWaarden(const QString& afdrukType, int boek, int jaar, int maand, int document,
                              const QDateTime& geopend, const QDateTime& nu, const QString& rapport);
// Whether a mode-1 run is followed by the POM run (mode 4): a sales book
// ("C") of invoices with a POM sender and a creditor name.
bool NaAfdrukPom(const QVariantList& waarden, const QString& verkoopAankoop, bool pomAfzender,
                 const QString& begunstigde);
// The values of that second run: value 17 the document, 11 zero, mode 4.
QVariantList PomJobWaarden(QVariantList waarden);

// --- identifications

// The provider the identifications of a book come from, by the book's
// identification type ("L", "P", "O", "V", "D"), the dossier's target-group
// switch and quick entry.
QString IdentificatieProvider(const QString& typeIden, bool doelgroepen, bool snelingave);

// The parameters of that provider.
struct IdentificatieParameters
{
    int Doelgroep = -1;   // DB_TargetGroupI_FK: the book's target group, -1 without target groups
    int Schooljaar = -1;  // KL_Schooljaar_FK
    QDateTime Werkdatum1; // Werkdatum1
    QDateTime Werkdatum2; // Werkdatum2
};
// `schooljaarId` is the school-year record of the work date. Pupils, CVO and
// DKO pupils without target groups are those of that school year; VWO
// participants without target groups those enrolled in the school year of
// the work date (up to its 30 June, from its 1 September); the others those
// enrolled now.
IdentificatieParameters IdentificatieParametersVoor(const QString& typeIden, bool doelgroepen, int boekDoelgroep,
                                                   int schooljaarId, const QDate& werkdatum, const QDateTime& nu);

// Which columns of the identification list show.
struct IdentificatieKolommen
{
    bool Adres = true;      // AD_STREET ... TW_MUNICIPALITY
    bool Klasgroep = true;  // IG_CODE
    bool Moeder = false;    // LL_MOEDERNAAM
    bool Inschrijving = false; // LB_VAN, LB_TOT
};
IdentificatieKolommen IdentificatieKolommenVoor(const QString& typeIden, bool snelingave);

// --- print parameters

// The number format of the print parameters "FrmPrc" and "FrmQty" for a
// book's count of decimals.
QString GetalFormaat(int decimalen);

// The bank texts of a book's account text (IBAN, a blank, BIC).
struct Bankteksten
{
    QString Bankrekening; // the national account: 3-7-2 digits
    QString Iban;         // four groups of four characters
    QString Bic;          // the BIC followed by a blank
};
Bankteksten BanktekstenVan(const QString& account);

// --- detail lines

// A line's amount: quantity × price and then × (1 − discount / 100), each
// kept to 4 decimals (halves to even), then rounded to 2 decimals half away
// from zero.
Currency Lijnbedrag(Currency aantal, Currency prijs, Currency korting);

// The serial of the next new line: the highest + 100 rounded down to a
// multiple of 100 (no line: 100).
int VolgendVolgnummer(int hoogste);

// Credit-note books count their quantities negative.
bool IsCreditnotaBoek(const QString& typeDetailboek);

// The quantity of a new line of a line-type code.
Currency NieuwAantal(const QString& code, const QString& typeDetailboek);
// The quantity a line of that code is posted with: code "1" holds 1 (-1 in
// credit-note books) unless it already holds 1 or -1.
Currency AantalBijBewaren(const QString& code, Currency aantal, const QString& typeDetailboek);
// Whether a line of that code has an article, a free description, and
// editable quantity, price and discount.
bool HeeftArtikel(const QString& code);
bool HeeftOmschrijving(const QString& code);
bool BedragenBewerkbaar(const QString& code);
// The discount a new line of that code starts with.
Currency NieuweKorting(const QString& code, Currency korting);

// The refusal of a book's total when the lines are saved, empty when it is
// accepted.
QString TotaalWeigering(const QString& typeDetailboek, Currency totaal);

} // namespace Documentregels
