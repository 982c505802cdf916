#pragma once
// The SEPA direct-debit file (ISO 20022 pain.008.001.02, SEPA Core) of a
// batch of invoices: the rows the preparation job left, the batch values the
// batch screen sets, and the writer that spreads the eligible rows over the
// blocks FRST, FRST2, RCUR and RCUR2 with the amendments each mandate has to
// report. The file is built in memory and only saved when it is complete, so
// an error leaves no file behind. The payment-order file reuses the helpers.

#include "formats/Bankwaarden.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TDataSet;
class QXmlStreamWriter;

// One candidate invoice of the batch with its mandate, creditor and debtor.
struct TDomicilRij
{
    bool Geselecteerd = false;    // J_BOOLEAN1 "+"
    int FactuurID = 0;            // JD_FACTUURID
    Currency Bedrag;              // JD_BEDRAG
    Currency Betaald;             // JD_BETAALD
    QString OGM;                  // JD_OGM
    int MandaatID = 0;            // MD_ID
    QString TypeIden;             // MD_TYPEIDEN
    QString Identificatie;        // MD_IDENTIFICATIE
    QDate Ondertekening;          // MD_ONDERTEKENING
    QString Rekeninghouder;       // MD_REKENINGHOUDER
    QString Eerste;               // MD_EERSTE
    QString MigratieDom80;        // MD_MIGRATIEDOM80
    QString IdentificatieDom80;   // MD_IDENTIFICATIEDOM80
    QString WijzigBankrekening;   // MD_WIJZIGBANKREKENING
    QString BankrekeningVorig;    // MD_BANKREKENINGVORIG
    QString BankrekeningBicVorig; // MD_BANKREKENINGBICVORIG
    QString WijzigIdentificatie;  // MD_WIJZIGIDENTIFICATIE
    QString IdentificatieVorig;   // MD_IDENTIFICATIEVORIG
    QString SHIdentificatie;      // SH_IDENTIFICATIE
    QString SHNaam;               // SH_NAAM
    QString SHIdentificatieDom80; // SH_IDENTIFICATIEDOM80
    QString SHNIdentificatie;     // SHN_IDENTIFICATIE
    QString SHNNaam;              // SHN_NAAM
    // The debtor's side (LL_/LA_/LLGM_/LLLN_ for a pupil, PS_/PA_/PSGM_/PSLN_
    // for a staff member), untrimmed as read.
    QString Iban;
    QString Bic;
    QString Naam;
    QString Voornaam;
    QString Straat;
    QString Straatnr;
    QString Straatbus;
    QString Postnummer;
    QString Deelgemeente;
    QString Isocode;

    // The open amount: amount minus paid.
    Currency Open() const { return Bedrag - Betaald; }
    // Selected with an open amount above zero.
    bool Aanmerking() const;
    // The line of the list of rows without debtor IBAN or BIC.
    QString Ontbrekend() const;

    // The row at the data set's cursor (provider "DSPJBResDomicilSepa"); the
    // debtor's side follows MD_TYPEIDEN ("P" staff, anything else pupil).
    static TDomicilRij Lees(const TDataSet& dataSet);
};

// The creditor of the invoice book, trimmed (provider "DSPSelSchuldeiser").
struct TSchuldeiser
{
    QString Identificatie;
    QString Naam;
    QString Straat;
    QString Straatnr;
    QString Straatbus;
    QString Postnummer;
    QString Deelgemeente;
    QString Isocode;
};

// The counts of one run over the rows: the eligible rows, their open sum, the
// mandates in first-seen order and the invoices of a mandate already seen.
struct TDomicilTelling
{
    int TelDetail = 0;
    Currency ControleSom;
    QList<int> Mandaten;
    QList<int> LatereFacturen;
    // "- name first name" lines of eligible rows without debtor IBAN or BIC.
    QStringList Ontbrekend;
    // Mandate references of eligible rows whose MD_EERSTE is neither "+" nor "-".
    QStringList OngeldigeInvordering;

    static TDomicilTelling Tel(const QList<TDomicilRij>& rijen);
};

class TSepaDomicilBestand
{
public:
    // The batch values.
    QString Uniek;
    int TelDetail = 0;
    Currency ControleSom;
    QList<int> LatereFacturen;
    TSchuldeiser Schuldeiser;
    QString BankrekeningIBAN;
    QString BIC;
    QDate Uitvoering;
    // The moment written in CreDtTm; the current local time when not set.
    QDateTime Aanmaak;

    QList<TDomicilRij> Rijen;

    // Builds the document and saves it to the file, whole or not at all;
    // raises (and writes no file) on a missing Dom'80 creditor number, on a
    // row without a valid first/following collection, on a value the bank
    // cannot take (an IBAN or BIC of the wrong form, no name, no mandate, an
    // amount below one cent; the message names the invoice and mandate) and
    // on a file error.
    void CreateXML(const QString& fileName);
    // The whole document as it would be saved. IBANs and BICs lose their
    // blanks and go to capitals, amounts to cents, a country that is no
    // two-letter code and an empty structured reference are left out, and
    // the characters a bank file cannot carry become blanks (Vervangen()).
    QByteArray CreateDocument();
    // The characters of the last document replaced by a blank (each time
    // they are written).
    int Vervangen() const noexcept { return FTekens.Vervangen(); }

    // True when the row's mandate has an amendment to report.
    static bool Amendement(const TDomicilRij& rij);
    // Saturday moves two days on, Sunday one; bank holidays are not known.
    static QDate Bankwerkdag(const QDate& date);
    // Shortest decimal form with a point: 125, 12.5, 0.75.
    static QString Bedrag(Currency amount);
    // The batch name of a file name without folder: without its extension
    // and at most 25 characters when it holds a point, the whole name otherwise.
    static QString BatchNaam(const QString& bestand);
    // Adds an element of the document's namespace, with the value as its
    // text when the value is not empty.
    static void AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& value);

private:
    void CreateGroup(QXmlStreamWriter& xml);
    void CreateDetail(QXmlStreamWriter& xml, const QString& sequence, int series);
    void CreateTransaction(QXmlStreamWriter& xml, const TDomicilRij& rij, const QString& block, int n,
                           bool amendment);
    void CreateAmendment(QXmlStreamWriter& xml, const TDomicilRij& rij);
    bool InBlock(const TDomicilRij& rij, const QString& sequence, int series) const;
    QString Veld(const QString& text, qsizetype maxChars = 0);
    // In the SEPA Latin character set (Omrekening::Latin), then cut.
    QString Latijn(const QString& text, qsizetype maxChars);
    static QString Rekening(const QString& iban, const QString& record);
    static QString Bank(const QString& bic, const QString& record);
    static QString Verplicht(const QString& value, const QString& record, const QString& what);

    Bankwaarden::TTekens FTekens;
};
