#pragma once
// The 128-character domestic payment-order file a Belgian bank accepts: a
// begin record with the ordering party, per payment a "1" record (and a
// "2" record when the message needs more than 53 characters), and an end
// record with counts and control totals. The file is only written: the
// records build their text from their fields and never parse one.
//
// Every field is written by one of four formatters so that a line is always
// exactly 128 characters, whatever the caller put in: texts are cut or
// padded, a negative number becomes zeros and a number wider than its field
// keeps its leftmost digits. Amounts are the exception: money must arrive as
// ordered, so a negative amount or one wider than its field is refused with
// EQumoError when it is set, and so is a total of amounts wider than the end
// record's field when the file is written (nothing is then written).

#include "files/Zending.h"
#include "schoolcore_export.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// Field types with the ranges of the layout. The numbers are signed so that
// a negative value a caller computed by mistake reaches the formatter, which
// writes zeros.
using TNumeric1 = qint8;   // 0..9
using TNumeric2 = qint8;   // 0..99
using TNumeric3 = qint16;  // 0..999
using TNumeric4 = qint16;  // 0..9999
using TNumeric11 = qint64; // 0..99999999999
using TNumeric12 = qint64; // 0..999999999999
using TNumeric15 = qint64; // 0..999999999999999
// Short strings; their setters cut a longer text to the length.
using Tstring1 = QString;
using TString4 = QString;
using TString8 = QString;
using TString10 = QString;
using TString12 = QString;
using TString16 = QString;
using TSTring22 = QString;
using TString26 = QString;
using TString53 = QString;
using TString69 = QString;

// The file: every line belongs to the one message.
class SCHOOLCORE_EXPORT TCodaZending : public TZending
{
public:
    TCodaZending();
    ~TCodaZending() override;

    // Always "0".
    QString ExtractBerichtType(const QString& line) override;
    // Always TCodaBericht.
    TBerichtClass BerichtTypeClass(const QString& type) override;
};

class SCHOOLCORE_EXPORT TCodaBericht : public TBericht
{
public:
    using TBericht::TBericht;
    ~TCodaBericht() override;

    // "Betalingsopdracht Coda 128".
    QString BerichtDescription() const override;
    // The first character of the line.
    QString ExtractLineType(const QString& line) override;
    // "0", "1", "2", "9"; nil for anything else.
    TZendingLijnClass LineTypeClass(const QString& type) override;
    // TCodaEindOpname.
    TZendingLijnClass EindeBerichtTypeLijn() const override;
};

class SCHOOLCORE_EXPORT TCodaCustomLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    ~TCodaCustomLijn() override;

    // The record's type digit, field 1 of every record.
    virtual int IdentificatieOpname() const = 0;
    int Identificatie() const { return GetIdentificatie(); }
    int GetIdentificatie() const;

    // The records are written only.
    void SetLine(const QString& line) override;
    // The type digit as text.
    QString LineType() const override;

    // Width zeros for a negative value; else the value with leading zeros,
    // cut to its leftmost width digits when it has more.
    static QString CodaNumber(qint64 value, int width);
    // Cut to the width or padded on the right with blanks; characters the
    // file's code page lacks become "?" first, so one character is one byte.
    static QString CodaString(const QString& text, int width);
    // "ddmmyy", "000000" for no date.
    static QString CodaDate(const QDate& date);
    static QString Spaces(int width);
};

class SCHOOLCORE_EXPORT TCodaBeginOpname : public TCodaCustomLijn
{
public:
    using TCodaCustomLijn::TCodaCustomLijn;
    ~TCodaBeginOpname() override;

    int IdentificatieOpname() const override;
    void InitLine() override;
    int GetFieldCount() const override;
    QString GetFieldNames(int index) const override;
    QString GetFieldValues(int index) const override;
    void Check() override;

    TNumeric1 clearing() const { return Fclearing; }
    void Setclearing(TNumeric1 value) { Fclearing = value; }
    QChar Voorbehouden() const { return FVoorbehouden; }
    void SetVoorbehouden(QChar value) { FVoorbehouden = value; }
    TNumeric2 VoorwerpBetaling() const { return FVoorwerpBetaling; }
    void SetVoorwerpBetaling(TNumeric2 value) { FVoorwerpBetaling = value; }
    QDate DatumOpmaak() const { return FDatumOpmaak; }
    void SetDatumOpmaak(const QDate& value) { FDatumOpmaak = value; }
    TNumeric3 CodenummerBank() const { return FCodenummerBank; }
    void SetCodenummerBank(TNumeric3 value) { FCodenummerBank = value; }
    TNumeric2 ToepassingsCode() const { return FToepassingsCode; }
    void SetToepassingsCode(TNumeric2 value) { FToepassingsCode = value; }
    QDate Datumuitvoering() const { return FDatumuitvoering; }
    void SetDatumuitvoering(const QDate& value) { FDatumuitvoering = value; }
    Tstring1 Duplicaat() const { return FDuplicaat; }
    void SetDuplicaat(const Tstring1& value) { FDuplicaat = value.left(1); }
    TNumeric3 Nullen() const { return FNullen; }
    void SetNullen(TNumeric3 value) { FNullen = value; }
    TNumeric12 RekeningNummer() const { return FRekeningNummer; }
    void SetRekeningNummer(TNumeric12 value) { FRekeningNummer = value; }
    TString26 Naam() const { return FNaam; }
    void SetNaam(const TString26& value) { FNaam = value.left(26); }
    TString26 Adres() const { return FAdres; }
    void SetAdres(const TString26& value) { FAdres = value.left(26); }
    TString4 Postnummer() const { return FPostnummer; }
    void SetPostnummer(const TString4& value) { FPostnummer = value.left(4); }
    TSTring22 Lokaliteit() const { return FLokaliteit; }
    void SetLokaliteit(const TSTring22& value) { FLokaliteit = value.left(22); }
    TNumeric1 Taalcode() const { return FTaalcode; }
    void SetTaalcode(TNumeric1 value) { FTaalcode = value; }
    TString10 Referentie() const { return FReferentie; }
    void SetReferentie(const TString10& value) { FReferentie = value.left(10); }
    Tstring1 VersieCode() const { return FVersieCode; }
    void SetVersieCode(const Tstring1& value) { FVersieCode = value.left(1); }

private:
    TNumeric1 Fclearing = 0;
    QChar FVoorbehouden = QLatin1Char(' ');
    TNumeric2 FVoorwerpBetaling = 0;
    QDate FDatumOpmaak;
    TNumeric3 FCodenummerBank = 0;
    TNumeric2 FToepassingsCode = 1;
    QDate FDatumuitvoering;
    Tstring1 FDuplicaat;
    TNumeric3 FNullen = 0;
    TNumeric12 FRekeningNummer = 0;
    TString26 FNaam;
    TString26 FAdres;
    TString4 FPostnummer;
    TSTring22 FLokaliteit;
    TNumeric1 FTaalcode = 0;
    TString10 FReferentie;
    Tstring1 FVersieCode;
};

// One per payment.
class SCHOOLCORE_EXPORT TCodaGegevensOpname1 : public TCodaCustomLijn
{
public:
    using TCodaCustomLijn::TCodaCustomLijn;
    ~TCodaGegevensOpname1() override;

    int IdentificatieOpname() const override;
    void InitLine() override;
    int GetFieldCount() const override;
    QString GetFieldNames(int index) const override;
    QString GetFieldValues(int index) const override;

    TNumeric4 Volgnummer() const { return FVolgnummer; }
    void SetVolgnummer(TNumeric4 value) { FVolgnummer = value; }
    TString8 Referte() const { return FReferte; }
    void SetReferte(const TString8& value) { FReferte = value.left(8); }
    TNumeric12 RekeningNummer() const { return FRekeningNummer; }
    void SetRekeningNummer(TNumeric12 value) { FRekeningNummer = value; }
    // In euro cents, 0 to 999999999999; anything else raises EQumoError and
    // leaves the amount as it was.
    TNumeric12 Bedrag() const { return FBedrag; }
    void SetBedrag(TNumeric12 value);
    TString26 Begunstigde() const { return FBegunstigde; }
    void SetBegunstigde(const TString26& value) { FBegunstigde = value.left(26); }
    TNumeric1 TaalCode() const { return FTaalCode; }
    void SetTaalCode(TNumeric1 value) { FTaalCode = value; }
    TString53 Mededeling() const { return FMededeling; }
    void SetMededeling(const TString53& value) { FMededeling = value.left(53); }
    TNumeric1 Aardcode() const { return FAardcode; }
    void SetAardcode(TNumeric1 value) { FAardcode = value; }

private:
    TNumeric4 FVolgnummer = 1;
    TString8 FReferte;
    TNumeric12 FRekeningNummer = 0;
    TNumeric12 FBedrag = 0;
    TString26 FBegunstigde;
    TNumeric1 FTaalCode = 0;
    TString53 FMededeling;
    TNumeric1 FAardcode = 3;
};

// The rest of a long message, after the "1" record of the same payment.
class SCHOOLCORE_EXPORT TCodaGegevensOpname2 : public TCodaCustomLijn
{
public:
    using TCodaCustomLijn::TCodaCustomLijn;
    ~TCodaGegevensOpname2() override;

    int IdentificatieOpname() const override;
    void InitLine() override;
    int GetFieldCount() const override;
    QString GetFieldNames(int index) const override;
    QString GetFieldValues(int index) const override;

    TNumeric4 Volgnummer() const { return FVolgnummer; }
    void SetVolgnummer(TNumeric4 value) { FVolgnummer = value; }
    TNumeric1 Aanspreektitel() const { return FAanspreektitel; }
    void SetAanspreektitel(TNumeric1 value) { FAanspreektitel = value; }
    TString26 Adres() const { return FAdres; }
    void SetAdres(const TString26& value) { FAdres = value.left(26); }
    TString4 Postcode() const { return FPostcode; }
    void SetPostcode(const TString4& value) { FPostcode = value.left(4); }
    TSTring22 lokaliteit() const { return Flokaliteit; }
    void Setlokaliteit(const TSTring22& value) { Flokaliteit = value.left(22); }
    TString53 Mededeling() const { return FMededeling; }
    void SetMededeling(const TString53& value) { FMededeling = value.left(53); }
    TNumeric1 Kosten() const { return FKosten; }
    void SetKosten(TNumeric1 value) { FKosten = value; }

private:
    TNumeric4 FVolgnummer = 1;
    TNumeric1 FAanspreektitel = 0;
    TString26 FAdres;
    TString4 FPostcode;
    TSTring22 Flokaliteit;
    TString53 FMededeling;
    TNumeric1 FKosten = 0;
};

// Closes the message; its counts and totals are taken from the message's
// lines each time they are read, so they always match what is written.
class SCHOOLCORE_EXPORT TCodaEindOpname : public TCodaCustomLijn
{
public:
    using TCodaCustomLijn::TCodaCustomLijn;
    ~TCodaEindOpname() override;

    int IdentificatieOpname() const override;
    void InitLine() override;
    int GetFieldCount() const override;
    QString GetFieldNames(int index) const override;
    QString GetFieldValues(int index) const override;

    // Lines of the message minus the begin and end record.
    TNumeric4 Gegevensopnamen() const;
    // The "1" records.
    TNumeric4 Betalingsopdrachten() const;
    // The sum of the amounts; writing the record (field 4) raises EQumoError
    // when it needs more than the field's 12 digits.
    TNumeric12 TotaalBedrag() const;
    TNumeric15 TotaalRekeningen() const;
    TNumeric11 Afgever() const { return FAfgever; }
    void SetAfgever(TNumeric11 value) { FAfgever = value; }
    TString12 referte() const { return Freferte; }
    void Setreferte(const TString12& value) { Freferte = value.left(12); }

private:
    // Counts and sums over the "1" records of the message.
    void Totals(qint64& count, qint64& bedrag, qint64& rekeningen) const;

    TNumeric11 FAfgever = 0;
    TString12 Freferte;
};
