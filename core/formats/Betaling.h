#pragma once
// The file of received payments a collection service returns: one line of
// 40 characters per payment (document number, structured message, date of
// receipt, sign, amount), lines ended by LF. All lines form one message
// without a closing line. The file is only read.

#include "files/Zending.h"
#include "schoolcore_export.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>

class SCHOOLCORE_EXPORT TBetaling : public TZending
{
public:
    TBetaling();
    ~TBetaling() override;

    // "BERICHT" for the first line the shipment sees, empty afterwards, so
    // the first line opens the one message the rest falls into.
    QString ExtractBerichtType(const QString& line) override;
    TBerichtClass BerichtTypeClass(const QString& type) override;

    bool FirstSeen() const { return FFirstSeen; }

private:
    bool FFirstSeen = false;
};

class SCHOOLCORE_EXPORT TBetalingBericht : public TBericht
{
public:
    using TBericht::TBericht;
    ~TBetalingBericht() override;

    // "Betaling".
    QString BerichtDescription() const override;
    // Always "BETALINGLIJN".
    QString ExtractLineType(const QString& line) override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
};

class SCHOOLCORE_EXPORT TBetalingLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    ~TBetalingLijn() override;

    void InitLine() override;
    // A field holding what it may not (a date that is no date or does not
    // exist, a sign other than "+", "-" or blank, an amount that is not nine
    // digits) stays empty and is reported, on the line and on the shipment
    // with the line number; a line of another length than 40 keeps only its
    // two texts and carries the length error. The other lines still load;
    // a line with errors is not to be booked.
    void SetLine(const QString& line) override;
    // Nothing: the file is not written.
    QString GetLine() const override;
    // "BETALINGLIJN".
    QString LineType() const override;

    QString DocumentNummer() const { return FDocumentNummer; }
    void SetDocumentNummer(const QString& value) { FDocumentNummer = value.left(10); }
    QString GestructureerdNummer() const { return FGestructureerdNummer; }
    void SetGestructureerdNummer(const QString& value) { FGestructureerdNummer = value.left(12); }
    // Null when the line holds none.
    QDate DatumOntvangst() const { return FDatumOntvangst; }
    void SetDatumOntvangst(const QDate& value) { FDatumOntvangst = value; }
    // Null when the line is too short to hold one.
    QChar TekenBedrag() const { return FTekenBedrag; }
    void SetTekenBedrag(QChar value) { FTekenBedrag = value; }
    double BedragOntvangen() const { return FBedragOntvangen; }
    void SetBedragOntvangen(double value) { FBedragOntvangen = value; }

private:
    void VeldFout(const QString& fout, const QString& waarde);

    QString FDocumentNummer;
    QString FGestructureerdNummer;
    QDate FDatumOntvangst;
    QChar FTekenBedrag;
    double FBedragOntvangen = 0;
};

// A payment file's bytes (a bank's payments, a salary payment tape) handed to
// the server unconverted: a text of as
// many characters as the file has bytes, whose storage begins with the bytes
// in file order, two to a character (the first in the low half), the
// characters after them zero; and the bytes such a text carries.
namespace Betalingsbestand {

SCHOOLCORE_EXPORT QString Inpakken(const QByteArray& bytes);
SCHOOLCORE_EXPORT QByteArray Uitpakken(const QString& tekst);

} // namespace Betalingsbestand
