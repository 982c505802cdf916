#pragma once
// The reading of a CODA bank statement file of 128-character records: the
// structure checks, the movement numbering, the counts and control totals,
// and one technical row per line. The screen that reads the file hands
// every complete movement (its three article records and the information
// text gathered for it) on to the matching of its result rows.
//
// A structural fault raises ControleException; what was read up to then
// stays in the reading (the technical rows and movements already handed
// over), so the caller can store it and leave it unbookable.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace Codalezer {

// One record as the record layouts hold it: 128 characters and CR LF.
constexpr int cRecordLengte = 130;

// The prefix of every structural fault.
constexpr auto cOngeldig = "Ongeldig Coda-128 betalingsbestand. ";

struct TTechnischeRij
{
    int Beweging = 0;  // 0 for records 0, 1, 4, 8 and 9
    QString Deel1;     // characters 1 to 80
    QString Deel2;     // characters 81 to 128
};

struct TBeweging
{
    QByteArray Artikel1;  // record 2.1, cRecordLengte bytes (blanks when absent)
    QByteArray Artikel2;
    QByteArray Artikel3;
    QString Mededeling;   // the information records' text
    int Nummer = 0;       // the movement number
    int Afschrift = 0;    // the number of the last statement read ("tot")
};

struct TLezing
{
    QString Naam;             // "Naam begunstigde"
    QDate Aanmaak;            // "Datum aanmaak"
    QString Rekening;         // "Rekeningnummer begunstigde"
    int AfschriftVan = 0;
    int AfschriftTot = 0;
    bool AfschriftGelezen = false;
    int Geteld = 0;           // "Volgens programma"
    int BankAantal = 0;       // "Aantal verrichtingen" (the trailer's count)
    qint64 Berekend = 0;      // computed total in thousandths
    qint64 Bank = 0;          // the trailer's credit minus debit in thousandths
    int Regels = 0;           // lines read
    bool FormaatOk = false;
};

struct TLezer
{
    std::function<void(const TBeweging&)> Beweging;
    std::function<void(const TTechnischeRij&)> Technisch;
    std::function<void(const QString&)> Melding;
};

// The lines of a file (CR LF, LF or CR), each decoded from UTF-8 into
// Windows-1252 and cut or padded with blanks to a record of cRecordLengte
// bytes ending in CR LF.
QList<QByteArray> Records(const QByteArray& bestand);
QByteArray Record(const QByteArray& utf8Regel);

// Characters van..van+breedte-1 (1-based) of a record, as text.
QString Veld(const QByteArray& record, int van, int breedte);

// DDMMYY, a year below 50 in this century, otherwise the previous one;
// raises when it is no date.
QDate Datum(const QString& ddmmyy);

// Digits as a number; raises with the text's own message when not numeric.
qint64 Getal(const QString& tekst);

// The account of an old-balance record, per its structure character.
QString RekeningVanOudSaldo(const QByteArray& record);

// The account of a financial book's BF_ACCOUNT: trimmed, up to the first
// blank only digits and the letters "B" and "E"; of an IBAN ("B...") its
// characters 5 to 16.
QString RekeningVanBoek(const QString& bfAccount);

// Reads the records; versie2 is the version choice "Ja".
void Lees(const QList<QByteArray>& records, bool versie2, TLezing& lezing, const TLezer& lezer);

} // namespace Codalezer
