#pragma once
// Record layouts of the files the Remmicom accounting package imports:
// customers (TKlanten, "Klanten.Txt"), invoices (TFactuur, "Factuur.Txt")
// and their article lines (TFactuurDet, "FactuurD.Txt"). Fixed-width 8-bit
// fields, CR LF in the last two bytes; written byte for byte, so every size
// and offset is checked. The builders fill a record with blanks, put text
// trimmed and left-aligned in its slot and numbers zero-padded to the full
// width (a longer number keeps its first digits).

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstddef>

namespace Remmicomrecords {

struct TKlanten
{
    char Klantnaam[45];
    char Contactpersoon[45];
    char Klantnummer[8];
    char Factuuradres[45];
    char Landcode[3];
    char Postnr[8];
    char Gemeente[30];
    char Telefoon[15];
    char Rijksregisternr[11];
    char Email[50];
    char Banknummer[12];
    char Taal[3];
    char EOLN[2];
};
static_assert(sizeof(TKlanten) == 277);
static_assert(offsetof(TKlanten, Klantnaam) == 0);
static_assert(offsetof(TKlanten, Contactpersoon) == 45);
static_assert(offsetof(TKlanten, Klantnummer) == 90);
static_assert(offsetof(TKlanten, Factuuradres) == 98);
static_assert(offsetof(TKlanten, Landcode) == 143);
static_assert(offsetof(TKlanten, Postnr) == 146);
static_assert(offsetof(TKlanten, Gemeente) == 154);
static_assert(offsetof(TKlanten, Telefoon) == 184);
static_assert(offsetof(TKlanten, Rijksregisternr) == 199);
static_assert(offsetof(TKlanten, Email) == 210);
static_assert(offsetof(TKlanten, Banknummer) == 260);
static_assert(offsetof(TKlanten, Taal) == 272);
static_assert(offsetof(TKlanten, EOLN) == 275);

struct TFactuur
{
    char Factuurnr[10];
    char Klantnummer[8];
    char Factuurdatum[8];
    char Vervaldatum[8];
    char OmschrijvingA[15];
    char OmschrijvingB[15];
    char OmschrijvingC[30];
    char Tekenveld[1];
    char Bedrag[9];
    char Domiciliering[1];
    char Spildatum[8];
    char Gestructureerd[12];
    char EOLN[2];
};
static_assert(sizeof(TFactuur) == 127);
static_assert(offsetof(TFactuur, Factuurnr) == 0);
static_assert(offsetof(TFactuur, Klantnummer) == 10);
static_assert(offsetof(TFactuur, Factuurdatum) == 18);
static_assert(offsetof(TFactuur, Vervaldatum) == 26);
static_assert(offsetof(TFactuur, OmschrijvingA) == 34);
static_assert(offsetof(TFactuur, OmschrijvingB) == 49);
static_assert(offsetof(TFactuur, OmschrijvingC) == 64);
static_assert(offsetof(TFactuur, Tekenveld) == 94);
static_assert(offsetof(TFactuur, Bedrag) == 95);
static_assert(offsetof(TFactuur, Domiciliering) == 104);
static_assert(offsetof(TFactuur, Spildatum) == 105);
static_assert(offsetof(TFactuur, Gestructureerd) == 113);
static_assert(offsetof(TFactuur, EOLN) == 125);

struct TFactuurDet
{
    char Factuurnr[10];
    char Volgnummer[3];
    char Artikelnummer[8];
    char Artikelomschrijving1[38];
    char Artikelomschrijving2[38];
    char Eenheidsprijs[11];
    char Hoeveelheid[9];
    char Tekenveld[1];
    char Bedrag[11];
    char Omschrijving[38];
    char EOLN[2];
};
static_assert(sizeof(TFactuurDet) == 169);
static_assert(offsetof(TFactuurDet, Factuurnr) == 0);
static_assert(offsetof(TFactuurDet, Volgnummer) == 10);
static_assert(offsetof(TFactuurDet, Artikelnummer) == 13);
static_assert(offsetof(TFactuurDet, Artikelomschrijving1) == 21);
static_assert(offsetof(TFactuurDet, Artikelomschrijving2) == 59);
static_assert(offsetof(TFactuurDet, Eenheidsprijs) == 97);
static_assert(offsetof(TFactuurDet, Hoeveelheid) == 108);
static_assert(offsetof(TFactuurDet, Tekenveld) == 117);
static_assert(offsetof(TFactuurDet, Bedrag) == 118);
static_assert(offsetof(TFactuurDet, Omschrijving) == 129);
static_assert(offsetof(TFactuurDet, EOLN) == 167);

// The values of one customer record.
struct TKlant
{
    QString Klantnaam;
    QString Contactpersoon;
    qint64 Klantnummer = 0;
    QString Factuuradres;
    QString Landcode;
    QString Postnr;
    QString Gemeente;
    QString Telefoon;
    QString Rijksregisternr;
    QString Email;
    // Twelve digits or empty (written as twelve zeros).
    QString Banknummer;
    QString Taal;
};

struct TDocument
{
    qint64 Factuurnr = 0;
    // The customer code as the job gives it, or 95000000 + the staff id.
    QString Klantnummer;
    QDate Factuurdatum;
    QDate Vervaldatum;
    QString OmschrijvingA;
    QString OmschrijvingB;
    QString OmschrijvingC;
    bool Factuur = true;
    qint64 Bedrag = 0; // in units of 1/10000
    bool Domiciliering = false;
    QDate Spildatum;
    QString Gestructureerd;
};

struct TLijn
{
    qint64 Factuurnr = 0;
    int Volgnummer = 0;
    QString Artikelnummer;
    QString Omschrijving;
    qint64 Eenheidsprijs = 0; // units of 1/10000
    qint64 Hoeveelheid = 0;   // units of 1/10000
    qint64 Bedrag = 0;        // units of 1/10000
    bool Factuur = true;
};

// A number zero-padded to `breedte`; a longer one keeps its first digits.
QString Nul(const QString& cijfers, int breedte);
// The twelve-digit Belgian account: exactly twelve digits, or of an
// account beginning with "BE" its digits 3 to 14; empty otherwise.
QString Bankrekening(const QString& rekening);

QByteArray Klanten(const TKlant& klant);
QByteArray Factuur(const TDocument& document);
QByteArray FactuurDet(const TLijn& lijn);

} // namespace Remmicomrecords
