#pragma once
// The export to the Tallix accounting package: fixed-length record files in
// Windows-1252 of the pupils (TExpLLQumoAccForm), of the staff members as
// customers or suppliers (TExpPSQumoAccForm), and of the booked invoices or
// credit notes of one book and account period (TExpFacQumoAccForm). Every
// record is blank-filled, each value trimmed, left-aligned and cut to its
// slot, with CR LF in its last two bytes; the files are overwritten on every
// run. Tallixrecords builds the records, the screens walk the rows.

#include "accounting/Frmexpfac.h"
#include "accounting/Frmexpklant.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class TDataSet;

namespace Tallixrecords {

// A customer (or supplier) as its five records need it.
struct TKlant
{
    QString Code;
    QString Naam;
    QString Voornaam;
    QString Insz;
    bool Leverancier = false;
    bool Leerling = true;
    // Pupils: the career ended before the work date.
    bool LoopbaanVoorbij = false;
    QString Vader, Moeder, Voogd, Lastendrager;
    QString Instelling, Vestiging, Klas, Schooljaar, Klasgroep;
    QDate LoopbaanTot;
    QDate Geboortedatum;
    QString Straat, Nr, Bus, Postnummer, Gemeente, Land;
    QString Telefoon, Gsm, Fax, Email;
};

// The tag followed by the code, cut to 10; the code alone without a tag.
QString Klantcode(const QString& kenmerk, const QString& code);
// The twelve digits of a Belgian account: exactly 12 digits, or of an
// account beginning with "BE" its digits 3 to 14; else empty.
QString BelgischeRekening(const QString& rekening);
// The digits of a text.
QString Cijfers(const QString& tekst);
// Whole cents without sign.
QString Centen(qint64 bedragTienduizendsten);
QString Datum(const QDate& datum);

QByteArray Identiteit(const TKlant& klant);
QByteArray Detail(const TKlant& klant);
// serial 1 with kind "B" for the bank account, 2 with "D" for the
// direct-debit number.
QByteArray Bank(const QString& code, int volgnummer, const QString& rekening);
QByteArray Adres(const TKlant& klant);
QByteArray Telecom(const TKlant& klant);

struct TDocument
{
    QString Dagboek;
    int Jaar = 0;
    int Maand = 0;
    qint64 Nummer = 0;
    QDate Datum;
    QDate Vervaldatum;
    qint64 Totaal = 0;
    QString Mededeling;
};
QByteArray Document(const TDocument& document);

// kind 'C' (customer side: central account and customer code) or 'M' (a
// booking line: counter account and grouping); the amount signed, in units
// of 1/10000; debet for an invoice's customer side and a credit note's
// lines. A negative amount swaps the letter.
struct TBoeking
{
    char Soort = 'M';
    QString Rekening;
    QString Klantcode;
    bool Debet = false;
    qint64 Bedrag = 0;
    QString Naam;
    QString Groepering;
};
QByteArray Boeking(const TDocument& document, const TBoeking& boeking);

} // namespace Tallixrecords

class TExpLLQumoAccForm : public TExpLLForm
{
    QUMO_FORM_CLASS(TExpLLQumoAccForm)
public:
    explicit TExpLLQumoAccForm(QWidget* parent = nullptr);
    void BExportClick() override;

    // The pupils left out for want of a register number, as listed.
    QStringList NietOpgenomen;
    int Aantal = 0;

protected:
    void QumoDBFormCreate() override;
};

class TExpPSQumoAccForm : public TExpPSForm
{
    QUMO_FORM_CLASS(TExpPSQumoAccForm)
public:
    explicit TExpPSQumoAccForm(QWidget* parent = nullptr);
    void BExportClick() override;

    TExpKeuze* RGIdentificatie = nullptr;
    int Aantal = 0;

protected:
    void QumoDBFormCreate() override;
};

class TExpFacQumoAccForm : public TExpFacForm
{
    QUMO_FORM_CLASS(TExpFacQumoAccForm)
public:
    explicit TExpFacQumoAccForm(QWidget* parent = nullptr);
    void BExportClick() override;

    int Aantal = 0;
    qint64 Totaal = 0;

protected:
    void QumoDBFormCreate() override;
};
