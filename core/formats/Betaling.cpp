#include "formats/Betaling.h"

#include "checks/Cijfers.h"
#include "rtl/Datetime.h"

// ---------------------------------------------------------------- TBetaling

TBetaling::TBetaling()
{
    SetLineLength(40);
    SetLineSeparator(QByteArrayLiteral("\n"));
}

TBetaling::~TBetaling() = default;

QString TBetaling::ExtractBerichtType(const QString& line)
{
    Q_UNUSED(line);
    if (FFirstSeen)
        return {};
    FFirstSeen = true;
    return QStringLiteral("BERICHT");
}

TBerichtClass TBetaling::BerichtTypeClass(const QString& type)
{
    if (type == QLatin1String("BERICHT"))
        return BerichtClass<TBetalingBericht>();
    return nullptr;
}

// ---------------------------------------------------------------- TBetalingBericht

TBetalingBericht::~TBetalingBericht() = default;

QString TBetalingBericht::BerichtDescription() const
{
    return QStringLiteral("Betaling");
}

QString TBetalingBericht::ExtractLineType(const QString& line)
{
    Q_UNUSED(line);
    return QStringLiteral("BETALINGLIJN");
}

TZendingLijnClass TBetalingBericht::LineTypeClass(const QString& type)
{
    Q_UNUSED(type);
    return LijnClass<TBetalingLijn>();
}

// ---------------------------------------------------------------- TBetalingLijn

namespace {

constexpr int LijnLengte = 40;

using Cijfers::AllDigits;
using Cijfers::IsDigit;

int Number(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

} // namespace

TBetalingLijn::~TBetalingLijn() = default;

void TBetalingLijn::InitLine()
{
    FDocumentNummer.clear();
    FGestructureerdNummer.clear();
    FDatumOntvangst = QDate();
    FTekenBedrag = QChar();
    FBedragOntvangen = 0;
}

// The error on the line ("Ongeldig bedrag ontvangen: ..."), and on the
// shipment with the line number so that the import log says where it is.
// `fout` names the field with its adjective, in lower case.
void TBetalingLijn::VeldFout(const QString& fout, const QString& waarde)
{
    AddtoErrorsFmt(QStringLiteral("%s: \"%s\""), {fout.left(1).toUpper() + fout.mid(1), waarde});
    if (TZending* zending = Zending())
        zending->AddtoErrorsFmt(QStringLiteral("Lijn %d: %s \"%s\""), {zending->ReadLineNr(), fout, waarde});
}

// Every field must hold what it allows, or the line carries an error naming
// the field and that field stays empty: a payment is never booked with an
// amount or date read from part of its field. A line of another length than
// 40 has no trustworthy positions at all; it keeps only its two texts, for
// the log, and an error.
void TBetalingLijn::SetLine(const QString& line)
{
    InitLine();
    FDocumentNummer = line.mid(0, 10);
    FGestructureerdNummer = line.mid(10, 12);

    if (line.size() != LijnLengte) {
        // The shipment reports the length of every line it reads itself.
        AddtoErrorsFmt(QStringLiteral("Ongeldige lengte van de lijn: %d tekens in plaats van %d"),
                       {int(line.size()), LijnLengte});
        return;
    }

    // yyyymmdd, or all zeros (or all blanks) when the service gives no date.
    const QString datum = line.mid(22, 8);
    if (datum != QLatin1String("00000000") && !datum.trimmed().isEmpty()) {
        bool ok = AllDigits(datum);
        if (ok) {
            const int year = Number(QStringView(datum).mid(0, 4));
            const int month = Number(QStringView(datum).mid(4, 2));
            int day = Number(QStringView(datum).mid(6, 2));
            // The service writes the end of February as the 29th to 31st.
            if (month == 2 && day >= 29 && day <= 31 && year >= 1 && !Sysutils::IsLeapYear(year))
                day = 28;
            const QDate date = year >= 1 ? QDate(year, month, day) : QDate();
            ok = date.isValid();
            if (ok)
                FDatumOntvangst = date;
        }
        if (!ok)
            VeldFout(QStringLiteral("ongeldige datum van ontvangst"), datum);
    }

    // "+" or "-"; a blank where the service leaves the sign out.
    const QChar teken = line.at(30);
    if (teken == QLatin1Char('+') || teken == QLatin1Char('-') || teken == QLatin1Char(' '))
        FTekenBedrag = teken;
    else
        VeldFout(QStringLiteral("ongeldig teken van het bedrag"), QString(teken));

    // Nine digits, the last two the cents; leading blanks may stand for zeros.
    const QString bedrag = line.mid(31, 9);
    QStringView cijfers(bedrag);
    while (!cijfers.isEmpty() && cijfers.front() == QLatin1Char(' '))
        cijfers = cijfers.mid(1);
    if (!cijfers.isEmpty() && AllDigits(cijfers))
        FBedragOntvangen = double(Number(cijfers)) / 100.0;
    else
        VeldFout(QStringLiteral("ongeldig bedrag ontvangen"), bedrag);
}

QString TBetalingLijn::GetLine() const
{
    return {};
}

QString TBetalingLijn::LineType() const
{
    return QStringLiteral("BETALINGLIJN");
}

namespace Betalingsbestand {

QString Inpakken(const QByteArray& bytes)
{
    QString tekst(bytes.size(), QChar(0));
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto laag = char16_t(quint8(bytes.at(i)));
        const auto hoog = char16_t(i + 1 < bytes.size() ? quint8(bytes.at(i + 1)) : 0);
        tekst[i / 2] = QChar(char16_t(laag | (hoog << 8)));
    }
    return tekst;
}

QByteArray Uitpakken(const QString& tekst)
{
    QByteArray bytes;
    bytes.reserve(tekst.size());
    for (qsizetype i = 0; bytes.size() < tekst.size() && i < tekst.size(); ++i) {
        const char16_t c = tekst.at(i).unicode();
        bytes.append(char(c & 0xff));
        if (bytes.size() < tekst.size())
            bytes.append(char(c >> 8));
    }
    return bytes;
}

} // namespace Betalingsbestand
