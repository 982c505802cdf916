#pragma once
// The files of a batch of payment orders: the SEPA credit transfer
// (ISO 20022 pain.001.001.03, written by the shared Sepaoverschrijving
// writer) and the Belgian payment-order file of 128-character records (the
// Coda128 payment-order records). Both are built in memory from the payable
// rows and only saved when complete.

#include "rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TDataSet;

// The payee's first address of type "O", trimmed; empty without one.
struct TBetOpdrachtAdres
{
    QString Lijn; // street, number and box joined with single blanks
    QString Postnummer;
    QString Gemeente;
    QString Land;
};

// One proposed payment (provider "DSPResBetOpdracht").
struct TBetOpdrachtRij
{
    bool Geselecteerd = false; // J_BOOLEAN1 "+"
    Currency Bedrag;           // J_CURRENCY2, to transfer
    QString Naam;              // J_TEXT1
    QString Voornaam;          // J_TEXT2
    QString Mededeling;        // J_LONGTEXT3, free message
    QString Gestructureerd;    // J_TEXT3, structured communication
    QString Rekening;          // J_TEXT5
    QString Bic;               // J_TEXT8
    int Document = 0;          // CD_DOCUMENT
    int Iden = 0;              // J_INTEGER2
    QString TypeIden;          // J_SHORTTEXT1
    TBetOpdrachtAdres Adres;

    // Selected with an amount above zero.
    bool Betaalbaar() const;
    static TBetOpdrachtRij Lees(const TDataSet& dataSet);
};

class TBetOpdrachtBestand
{
public:
    QString Uniek;
    // Counted by the screen; the file counts the transfers it writes.
    int TelDetail = 0;
    QString Creditor;
    QString CreditorStreet;
    QString CreditorTown;
    QString BankrekeningIBAN;
    QString BIC;
    QString BankrekeningBBAN;
    QDate Uitvoering;
    QDate Opmaak;
    // The file name without folder (the 128-character trailer's reference).
    QString Bestand;
    // The moment written in CreDtTm; the current local time when not set.
    QDateTime Aanmaak;
    QList<TBetOpdrachtRij> Rijen;

    // The credit-transfer document, and saved to a file.
    QByteArray CreateDocument();
    void CreateXML(const QString& fileName);
    // The 128-character file; raises before anything is written when the
    // batch does not fit the trailer's widths.
    QByteArray CreateBBAN();
    void MaakBestandBBAN(const QString& fileName);

    // The digits of a text.
    static QString Cijfers(const QString& text);
    // A valid Belgian 12-digit number (account or structured communication).
    static bool Belgisch(const QString& digits);
    // The Belgian account of a payee's account: its digits when there are
    // 12, else the 12 from the third digit on (a Belgian IBAN).
    static QString Rekening12(const QString& rekening);
    // The 12 digits of a message's start when it is a structured one, else empty.
    static QString Referentie(const QString& message);

    static constexpr int MaxBetalingen = 4999;
};
