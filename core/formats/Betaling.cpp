#include "formats/Betaling.h"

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

// The service fills unused positions with anything; what is not a whole
// number counts as 0. Leading blanks and a sign are accepted, as the
// runtime's conversion does.
int IntOrZero(const QString& text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front() == QLatin1Char(' '))
        view = view.mid(1);
    bool negative = false;
    if (!view.isEmpty() && (view.front() == QLatin1Char('-') || view.front() == QLatin1Char('+'))) {
        negative = view.front() == QLatin1Char('-');
        view = view.mid(1);
    }
    if (view.isEmpty())
        return 0;
    qint64 value = 0;
    for (QChar c : view) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
        if (value > 0x7FFFFFFF)
            return 0;
    }
    return int(negative ? -value : value);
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

void TBetalingLijn::SetLine(const QString& line)
{
    FDocumentNummer = line.mid(0, 10);
    FGestructureerdNummer = line.mid(10, 12);

    const QString datum = line.mid(22, 8);
    int year = IntOrZero(datum.mid(0, 4));
    int month = IntOrZero(datum.mid(4, 2));
    int day = IntOrZero(datum.mid(6, 2));
    FDatumOntvangst = QDate();
    if (year != 0 && month != 0 && day != 0) {
        // The service writes the end of February as the 29th to 31st.
        if (month == 2 && day >= 29 && day <= 31 && !Sysutils::IsLeapYear(year))
            day = 28;
        const QDate date = year >= 1 ? QDate(year, month, day) : QDate();
        if (date.isValid()) {
            FDatumOntvangst = date;
        } else {
            AddtoErrorsFmt(QStringLiteral("Ongeldige datum van ontvangst: \"%s\""), {datum});
            if (TZending* zending = Zending()) {
                zending->AddtoErrorsFmt(QStringLiteral("Lijn %d: ongeldige datum van ontvangst \"%s\""),
                                        {zending->ReadLineNr(), datum});
            }
        }
    }

    FTekenBedrag = line.size() > 30 ? line.at(30) : QChar();

    const QString bedrag = line.mid(31, 9);
    FBedragOntvangen = IntOrZero(bedrag.left(7)) + IntOrZero(bedrag.mid(7, 2)) / 100.0;
}

QString TBetalingLijn::GetLine() const
{
    return {};
}

QString TBetalingLijn::LineType() const
{
    return QStringLiteral("BETALINGLIJN");
}
