#pragma once
// The SEPA credit-transfer file (ISO 20022 pain.001.001.03): a group header,
// one payment-information block for the ordering account and one transfer
// per payee. The callers decide what goes in (which payees, their ids, the
// execution date, the message); the writer gives the document its order,
// cuts every text to the width the schema allows and leaves out what is
// empty, so that what it writes validates against the official schema.

#include "formats/Bankwaarden.h"
#include "rtl/Currency.h"
#include "schoolcore_export.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QXmlStreamWriter;

// A postal address; written only when it holds something, a country only
// when there is one, and only the lines that are not empty (at most two).
struct SCHOOLCORE_EXPORT TSepaAdres
{
    QString Land;
    QStringList Lijnen;

    bool IsEmpty() const;
};

// One transfer to a payee.
struct SCHOOLCORE_EXPORT TSepaOverschrijving
{
    QString EndToEndId;
    // Written as its absolute value: a credit transfer only pays out.
    Currency Bedrag;
    // The payee's bank; the creditor agent is left out without one.
    QString Bic;
    QString Naam;
    TSepaAdres Adres;
    QString Iban;
    // A Belgian structured reference (12 digits) goes in a structured
    // remittance; otherwise the free message, when there is one.
    QString Referentie;
    QString Mededeling;
};

class SCHOOLCORE_EXPORT TSepaOverschrijvingBestand
{
public:
    static const QString Namespace;

    QString MsgId;
    // CreDtTm; the current local time when not set.
    QDateTime Aanmaak;
    QString Initiator;
    QString PmtInfId;
    QDate Uitvoering;
    QString Debiteur;
    TSepaAdres DebiteurAdres;
    QString DebiteurIban;
    QString DebiteurBic;
    QList<TSepaOverschrijving> Overschrijvingen;
    // Blanks per level of the document.
    int Inspringing = 4;

    // The document; NbOfTxs counts the transfers, and without any there is
    // no payment-information block. IBANs and BICs lose their blanks and go
    // to capitals, amounts to cents, a country that is no two-letter code is
    // left out, and the characters a bank file cannot carry become blanks
    // (Vervangen() counts them). Raises (EQumoError, naming the transfer)
    // for what cannot be made sound: an IBAN or BIC of the wrong form, no
    // name, an amount below one cent, no message or payment id.
    QByteArray CreateDocument() const;
    // The document saved under the file name, whole or not at all; raises
    // when it cannot be made or written, leaving no file.
    void SaveToFile(const QString& fileName) const;
    // The characters the last document replaced by a blank.
    int Vervangen() const noexcept { return FTekens.Vervangen(); }

    // An amount in cents with "." as decimal separator in its shortest form.
    static QString Bedrag(Currency amount);

private:
    void SchrijfAdres(QXmlStreamWriter& xml, const TSepaAdres& adres) const;

    mutable Bankwaarden::TTekens FTekens;
};
