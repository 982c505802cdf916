/*
 * Writes and reads the fixed-width text lines of a shipment, from single fields up to the shipment
 * with its header line and its messages. A line class describes its fields once in a static
 * layout; writing, reading, field names and the width check go through that layout, which uses the
 * converters at the top of TCustomZerozuLijn. Converters that read report bad input to the line's
 * error list and return a neutral value, so reading goes on. The values of a message header live
 * in its message, and the header line passes them on. A line's type and event code sit at fixed
 * places, and the event code picks the message class from a registry that has to be filled before
 * messages are read.
 */
#include "Zerozuzending.h"

#include "Lijnindeling.h"

#include "comn/Qumoutils.h"
#include "comn/Qumovers.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Textcut.h"
#include "rtl/Win1252.h"
#include "types/Dbchecks.h"

#include <QDir>
#include <QIODevice>
#include <QLocale>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Shared by the header's layout and by both setters of the reference, so the shipment and its
// header line cut at the same width.
constexpr int ReferentieLengte = 20;

// The characters from the 1-based position, as the files count them; a
// position before the line starts at its first character.
QString Copy(const QString& s, int pos, int len)
{
    // QString::mid takes a negative length as "to the end", so without this a length of -1 would
    // return the rest of the line.
    if (len <= 0)
        return QString();
    // Qt counts from 0, so position 13 becomes index 12. A line that ends early gives a shorter or
    // empty text, and callers have to allow for that.
    return s.mid(std::max(pos, 1) - 1, len);
}

// Drops control characters such as tabs and NULs along with spaces, since everything up to the
// space character counts as blank. Leading blanks stay.
QString TrimRightBlanks(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) <= QLatin1Char(' '))
        --end;
    return s.left(end);
}

// Unlike QString::trimmed this goes by character code: a NUL is removed, a no-break space is kept
// and then makes a number unreadable.
QString TrimBlanks(const QString& s)
{
    qsizetype start = 0;
    while (start < s.size() && s.at(start) <= QLatin1Char(' '))
        ++start;
    return TrimRightBlanks(s.mid(start));
}

// A whole number, blanks around it allowed, nothing else.
bool ParseInt64(const QString& text, qint64& value)
{
    const QString t = TrimBlanks(text);
    if (t.isEmpty())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // isDigit also accepts digits of other scripts, hence the extra test for ASCII. A sign may
        // stand in first place; a sign without digits passes this loop and is refused by the
        // conversion below.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    bool ok = false;
    // On overflow the conversion returns 0, so value is overwritten although the result is false.
    // ParseInt avoids this for its own caller by parsing into a local.
    value = t.toLongLong(&ok, 10);
    return ok;
}

// The caller's value changes only on success. Parsing in 64 bits first lets a number such as
// 3000000000 be refused by range instead of wrapping.
bool ParseInt(const QString& text, int& value)
{
    qint64 v = 0;
    if (!ParseInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

// Never inside a character: the files count a character outside the basic
// plane as one byte, as their code page writes it.
QString Cut(const QString& value, int len)
{
    return Textcut::Cut(value, std::max(len, 0));
}

// Day 0 is 30 December 1899, the files' "no date" as the stored dates hold it.
bool IsNoDate(const QDate& d)
{
    return !d.isValid() || d == QDate(1899, 12, 30);
}

// The message registry, kept in the order of registration.
struct TRegistration
{
    int Code;
    TBerichtClass Class;
};

// The list is built at the first call, so a registration that runs while other static objects are
// still being set up finds it ready.
std::vector<TRegistration>& Registry()
{
    static std::vector<TRegistration> registry;
    return registry;
}

} // namespace

// ------------------------------------------------------------ TCustomZerozuLijn

TCustomZerozuLijn::~TCustomZerozuLijn() = default;

// A converter cannot fail, so it reports a value that is too wide here. Outside Check there is no
// list to add to, and the value is cut without a message.
void TCustomZerozuLijn::NoteOverflow(const QString& value, int len) const
{
    if (FOverflows)
        FOverflows->append({value, len});
}

QString TCustomZerozuLijn::ZerozuNumber(int nr, int len) const
{
    return ZerozuInt64Number(nr, len);
}

// With a width of 6, 42 becomes "000042", and a negative number, such as the -1 of a field not
// filled in, becomes "000000". 1234567 keeps its leading digits, "123456", and is noted as an
// overflow.
QString TCustomZerozuLijn::ZerozuInt64Number(qint64 nr, int len) const
{
    if (nr < 0)
        return QString(std::max(len, 0), QLatin1Char('0'));
    const QString text = QString::number(nr);
    if (text.size() > len) {
        NoteOverflow(text, len);
        return Cut(text, len);
    }
    return text.rightJustified(len, QLatin1Char('0'));
}

// Text that is too long is cut without noting an overflow, unlike the numbers, so Check does not
// report it.
QString TCustomZerozuLijn::ZerozuString(const QString& s, int len)
{
    // A text holding just a NUL character stands for an empty field; without this test the NUL
    // itself would end up in the line.
    if (s.size() == 1 && s.at(0).unicode() == 0)
        return Spaces(len);
    // Filled up to the width in characters, so a field keeps its bytes in the
    // file however the text is stored.
    const QString text = Cut(s, len);
    return text + QString(std::max<qsizetype>(len - Textcut::Length(text), 0), QLatin1Char(' '));
}

QString TCustomZerozuLijn::ZerozuChar(QChar c)
{
    return c.unicode() == 0 ? QStringLiteral(" ") : QString(c);
}

QString TCustomZerozuLijn::Spaces(int len)
{
    return QString(std::max(len, 0), QLatin1Char(' '));
}

// Takes ten positions with or without a date. ZerozuDateToUnknownDate reads the zeros back as an
// empty date without an error.
QString TCustomZerozuLijn::ZerozuDate(const QDate& d)
{
    if (IsNoDate(d))
        return QStringLiteral("00.00.0000");
    return QString::asprintf("%02d.%02d.%04d", d.day(), d.month(), d.year());
}

// With unknown set, only the year is written: 15 March 1980 gives "00.00.1980". Reading that back
// yields 1 January 1980 with the unknown flag set, so the day and month do not survive.
QString TCustomZerozuLijn::ZerozuUnknownDate(const QDate& d, bool unknown)
{
    if (unknown && !IsNoDate(d))
        return Sysutils::Format(QStringLiteral("00.00.%4.4d"), {d.year()});
    return ZerozuDate(d);
}

// An invalid time is written as midnight and therefore reads back as a valid 00:00:00, not as an
// empty time.
QString TCustomZerozuLijn::ZerozuTime(const QTime& t)
{
    if (!t.isValid())
        return QStringLiteral("00:00:00");
    return QString::asprintf("%02d:%02d:%02d", t.hour(), t.minute(), t.second());
}

// The test for the unset value rounds first, so anything between -1.5 and -0.5 is written as zero.
// With width 9 and 3 decimals, -12.5 becomes "-12.500", is split into sign and digits, and ends as
// "-0012.500".
QString TCustomZerozuLijn::ZerozuDecimal(double d, int len, int prec) const
{
    // -1 is the unset value of decimal fields.
    if (std::nearbyint(d) == -1.0)
        d = 0.0;
    // The invariant settings write "." whatever the user's settings say.
    QString text = Sysutils::Format(QStringLiteral("%.") + QString::number(std::max(prec, 0)) + QStringLiteral("f"),
                                    {d}, TFormatSettings::Invariant());
    // The sign is taken off before the padding; padding the whole text would put the zeros in
    // front of it, as in "00-12.500".
    QString sign;
    if (text.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    // The sign goes before the zeros, so that the field reads back as the value.
    text = sign + text.rightJustified(std::max(len - int(sign.size()), 0), QLatin1Char('0'));
    // The left part is kept, so digits before the point can be lost: 1234567890.5 in 9 positions
    // becomes "123456789". During Check this is reported as an error.
    if (text.size() > len) {
        NoteOverflow(text, len);
        return Cut(text, len);
    }
    return text;
}

// The usual decimal field: five digits, the point and three decimals, so 99999.999 is the largest
// value that fits. The reading overload without a width takes the same nine positions.
QString TCustomZerozuLijn::ZerozuDecimal(double d) const
{
    return ZerozuDecimal(d, 9, 3);
}

// ebEmpty becomes a blank, which ZerozuBoolToBool reads back as ebEmpty, so the three states
// survive a round trip.
QString TCustomZerozuLijn::ZerozuBool(TZerozuBoolean value)
{
    switch (value) {
    case ebFalse:
        return QStringLiteral("N");
    case ebTrue:
        return QStringLiteral("J");
    case ebEmpty:
        break;
    }
    return QStringLiteral(" ");
}

QString TCustomZerozuLijn::HoofdStructuurToStr(THoofdStructuur hs)
{
    // Also keeps values from hsOnbekend upwards from being used as an index into the table of
    // texts.
    if (hs >= hsOnbekend)
        return QStringLiteral("000");
    return QString(Admtypes::SHoofdStructuur[hs]);
}

// A blank field counts as unreadable too. A result of -1 is therefore ambiguous: a field that
// holds "-1" gives it as well, and the added error is what tells them apart.
int TCustomZerozuLijn::ZerozuNumberToInt(const QString& s, int pos, int len)
{
    const QString text = Copy(s, pos, len);
    int value = 0;
    if (!ParseInt(text, value)) {
        AddtoErrorsFmt(QStringLiteral("Ongeldig getal \"%s\" op positie %d"), {text, pos});
        return -1;
    }
    return value;
}

qint64 TCustomZerozuLijn::ZerozuNumberToInt64(const QString& s, int pos, int len)
{
    const QString text = Copy(s, pos, len);
    qint64 value = 0;
    if (!ParseInt64(text, value)) {
        AddtoErrorsFmt(QStringLiteral("Ongeldig getal \"%s\" op positie %d"), {text, pos});
        return -1;
    }
    return value;
}

// Leading blanks belong to the value and stay; the blanks at the end are the padding that
// ZerozuString added.
QString TCustomZerozuLijn::ZerozuStringToStr(const QString& s, int pos, int len)
{
    return TrimRightBlanks(Copy(s, pos, len));
}

QChar TCustomZerozuLijn::ZerozuStringToChar(const QString& s, int pos)
{
    // A position beyond a short line reads as a blank without an error, whereas ZerozuBoolToBool
    // reports that case.
    if (pos < 1 || pos > s.size())
        return QLatin1Char(' ');
    return s.at(pos - 1);
}

// Accepts a full date or the all-zero "no date". A date with only its year, such as "00.00.1980",
// passes the parser below with the unknown flag set and is turned into an error here.
QDate TCustomZerozuLijn::ZerozuDateToDate(const QString& s, int pos)
{
    bool unknown = false;
    QDate date = ZerozuDateToUnknownDate(s, pos, unknown);
    // A day or month of 0 is not a date here.
    if (unknown) {
        AddtoErrorsFmt(QStringLiteral("Ongeldige datum \"%s\" op positie %d"), {Copy(s, pos, 10), pos});
        return QDate();
    }
    return date;
}

// dateUnknown is written only when a date is returned. For an empty or invalid field it keeps the
// caller's value, so the caller has to set it beforehand.
QDate TCustomZerozuLijn::ZerozuDateToUnknownDate(const QString& s, int pos, bool& dateUnknown)
{
    const QString text = Copy(s, pos, 10);
    const auto invalid = [&] {
        AddtoErrorsFmt(QStringLiteral("Ongeldige datum \"%s\" op positie %d"), {text, pos});
        return QDate();
    };
    // The length has to be tested first, because reading character 2 or 5 of a shorter text would
    // run past its end.
    if (text.size() < 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return invalid();
    int day = 0;
    int month = 0;
    int year = 0;
    if (!ParseInt(text.mid(0, 2), day) || !ParseInt(text.mid(3, 2), month) || !ParseInt(text.mid(6, 4), year))
        return invalid();
    // The written form of "no date": an empty result, no error, and dateUnknown left alone.
    if (day == 0 && month == 0 && year == 0)
        return QDate();
    // A zero day or month makes the date partly unknown, and 1 January stands in for it:
    // "00.03.1980" gives 1 January 1980, and the month is not kept.
    const bool unknown = day == 0 || month == 0;
    const QDate date = unknown ? QDate(year, 1, 1) : QDate(year, month, day);
    if (year < 1 || !date.isValid() || (unknown && (day < 0 || month < 0 || month > 12 || day > 31)))
        return invalid();
    dateUnknown = unknown;
    return date;
}

// Ten positions are taken but the time uses the first eight; the other two appear only in the
// error message. Eight characters are enough, so a time may end the line.
QTime TCustomZerozuLijn::ZerozuTimeToTime(const QString& s, int pos)
{
    const QString text = Copy(s, pos, 10);
    const auto invalid = [&] {
        AddtoErrorsFmt(QStringLiteral("Ongeldige tijd \"%s\" op positie %d"), {text, pos});
        return QTime();
    };
    if (text.size() < 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':'))
        return invalid();
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!ParseInt(text.mid(0, 2), hours) || !ParseInt(text.mid(3, 2), minutes) || !ParseInt(text.mid(6, 2), seconds))
        return invalid();
    const QTime time(hours, minutes, seconds, 0);
    if (!time.isValid())
        return invalid();
    return time;
}

// Reads with the C locale, so the decimal sign is a point whatever the user's settings, matching
// what ZerozuDecimal writes. An empty field is an error and gives 0.0.
double TCustomZerozuLijn::ZerozuDecimalToDouble(const QString& value, int pos, int len)
{
    const QString text = Copy(value, pos, len);
    bool ok = false;
    const double result = QLocale::c().toDouble(TrimBlanks(text), &ok);
    if (!ok) {
        AddtoErrorsFmt(QStringLiteral("Ongeldige decimale waarde \"%s\" op positie %d"), {text, pos});
        return 0.0;
    }
    return result;
}

double TCustomZerozuLijn::ZerozuDecimalToDouble(const QString& value, int pos)
{
    return ZerozuDecimalToDouble(value, pos, 9);
}

// Upper and lower case are both accepted. Another character inside the line gives ebEmpty without
// an error; just a position outside the line is reported.
TZerozuBoolean TCustomZerozuLijn::ZerozuBoolToBool(const QString& value, int pos)
{
    if (pos < 1 || pos > value.size()) {
        AddtoErrorsFmt(QStringLiteral("Positie %d te lang"), {pos});
        return ebEmpty;
    }
    const QChar c = value.at(pos - 1);
    if (c == QLatin1Char('J') || c == QLatin1Char('j'))
        return ebTrue;
    if (c == QLatin1Char('N') || c == QLatin1Char('n'))
        return ebFalse;
    return ebEmpty;
}

// Looks at the last len characters of the line, which have to be blank. When the line is shorter
// than len, the whole line is examined.
void TCustomZerozuLijn::CheckTrailer(const QString& s, int len)
{
    const QString rest = TrimBlanks(s.right(std::max(len, 0)));
    if (!rest.isEmpty())
        AddtoErrors(ClassName() + QStringLiteral(" : ")
                    + Sysutils::Format(QStringLiteral("Einde lijn bevat onzin: \"%s\" (%d van %d)"),
                                       {rest, len, int(s.size())}));
}

// Finds values that do not fit by formatting the fields once more and throwing the texts away;
// what matters is the overflow the converters note on the way.
void TCustomZerozuLijn::Check()
{
    TZendingLijn::Check();
    const int count = GetFieldCount();
    for (int i = 1; i <= count; ++i) {
        // A fresh list for each field, so that an overflow can be reported under the name of the
        // field that caused it.
        QList<TOverflow> overflows;
        FOverflows = &overflows;
        try {
            GetFieldValues(i);
        } catch (...) {
            // The list is local to this turn of the loop. The pointer has to be cleared before the
            // list goes, also when a getter throws, or a later conversion would write into a dead
            // object.
            FOverflows = nullptr;
            throw;
        }
        FOverflows = nullptr;
        for (const TOverflow& overflow : overflows)
            AddtoErrorsFmt(QStringLiteral("Waarde %s past niet in veld \"%s\" (%d posities)"),
                           {overflow.Value, GetFieldNames(i), overflow.Len});
    }
}

// A line class that does not supply a layout gets this empty one: it has no fields, and the
// getters below fall back to the base class.
const TLijnIndeling& TCustomZerozuLijn::Indeling() const
{
    static const TLijnIndeling leeg;
    return leeg;
}

int TCustomZerozuLijn::GetFieldCount() const
{
    return Indeling().Aantal();
}

// Fields count from 1. An index outside the layout is left to the base class, so the layout is not
// asked for a field it does not have.
QString TCustomZerozuLijn::GetFieldValues(int index) const
{
    const TLijnIndeling& indeling = Indeling();
    if (index < 1 || index > indeling.Aantal())
        return TZendingLijn::GetFieldValues(index);
    return indeling.Waarde(*this, index);
}

QString TCustomZerozuLijn::GetFieldNames(int index) const
{
    const TLijnIndeling& indeling = Indeling();
    if (index < 1 || index > indeling.Aantal())
        return TZendingLijn::GetFieldNames(index);
    return indeling.Naam(index);
}

QString TCustomZerozuLijn::GetLine() const
{
    return TZendingLijn::GetLine() + Spaces(Indeling().AanvullingBreedte());
}

void TCustomZerozuLijn::SetLine(const QString& line)
{
    Indeling().Lees(*this, line);
}

void TCustomZerozuLijn::ZetTekst(QString& lid, const QString& waarde)
{
    ZetTekst(lid, waarde, Indeling());
}

// The field is found by the address of lid, so lid has to be the member of this object that the
// layout itself refers to. A local copy has another address, gets no width and raises the internal
// error.
void TCustomZerozuLijn::ZetTekst(QString& lid, const QString& waarde, const TLijnIndeling& indeling)
{
    const int breedte = indeling.BreedteVan(*this, &lid);
    if (breedte < 0)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %s heeft geen veld voor deze tekst"), {ClassName()});
    lid = Cut(waarde, breedte);
}

// ------------------------------------------------------------ TZerozuLijn

TZerozuLijn::~TZerozuLijn() = default;

// A stored -1 means the number follows the line's place in its message: the line at index 4
// answers 5, and this shifts when lines are inserted before it. A number that was set or read from
// a line stays fixed. Without a message the answer is 0.
int TZerozuLijn::GetVolgNummer() const
{
    if (FVolgNummer == -1)
        return Bericht() ? Bericht()->IndexOf(this) + 1 : 0;
    return FVolgNummer;
}

// Null when the line has no shipment or one of another class, so callers have to test the result.
// The same holds for ZerozuBericht.
TZerozuZending* TZerozuLijn::ZerozuZending() const
{
    return dynamic_cast<TZerozuZending*>(Zending());
}

TZerozuBericht* TZerozuLijn::ZerozuBericht() const
{
    return dynamic_cast<TZerozuBericht*>(Bericht());
}

// The record type comes from the class's own LineType, so "0005" gives 5 and a line without a type
// gives 0. Derived classes call this first and then set their own version and sequence number,
// which would otherwise be overwritten here.
void TZerozuLijn::InitLine()
{
    int recordType = 0;
    FRecordType = ParseInt(LineType(), recordType) ? recordType : 0;
    FVolgNummer = Bericht() ? Bericht()->IndexOf(this) : -1;
    FVersieNummer = 1;
}

// The head takes 4 + 2 + 6 = 12 positions. ExtractLineType and ExtractBerichtType cut lines at
// places that follow from these widths, so a change here has to be made there too.
const TLijnIndeling& TZerozuLijn::Kop()
{
    using L = TZerozuLijn;
    static const TLijnIndeling kop{
        Veld::Getal<&L::FRecordType>("Recordtype", 4),
        Veld::Getal<&L::FVersieNummer>("Versienummer", 2),
        Veld::Getal<&L::GetVolgNummer, &L::FVolgNummer>("Volgnummer", 6),
    };
    return kop;
}

const TLijnIndeling& TZerozuLijn::Indeling() const
{
    return Kop();
}

void TZerozuLijn::ReadRecordHead(const QString& s)
{
    Kop().Lees(*this, s);
}

// A layout that does not start with the record head, such as that of the shipment header, is read
// in one go. Otherwise the head is read first and the layout continues at the field after it,
// number 4 for a head of three fields.
void TZerozuLijn::SetLine(const QString& line)
{
    const TLijnIndeling& kop = Kop();
    if (!Indeling().BegintMet(kop)) {
        TCustomZerozuLijn::SetLine(line);
        return;
    }
    ReadRecordHead(line);
    Indeling().Lees(*this, line, kop.Aantal() + 1);
}

// A line without a shipment of this kind has nothing to compare with and passes.
void TZerozuLijn::CheckInstellingsNummer(int nr)
{
    const TZerozuZending* zending = ZerozuZending();
    if (zending && nr != zending->InstellingsNummer())
        AddtoErrorsFmt(QStringLiteral("Instellingsnummer (%d) verschilt met instellingsnummer van zending (%d)"),
                       {nr, zending->InstellingsNummer()});
}

void TZerozuLijn::CheckVersieNummer(int nr)
{
    if (FVersieNummer != nr)
        AddtoErrorsFmt(QStringLiteral("Ongeldige recordversie: %d"), {FVersieNummer});
}

// The index is limited to hsOnbekend, so a value beyond it shows that entry's text in the message
// instead of reading past it.
void TZerozuLijn::CheckHoofdStructuur(const QString& s, THoofdStructuur hs, THoofdstructuurSet allowed)
{
    if (!allowed.contains(hs))
        AddtoErrorsFmt(QStringLiteral("Ongeldige hoofdstructuur (%s): \"%s\""),
                       {s, QString(Admtypes::SHoofdStructuur[std::min<int>(hs, hsOnbekend)])});
}

// ------------------------------------------------------------ TZerozuHeader

TZerozuHeader::~TZerozuHeader() = default;

void TZerozuHeader::SetReferentieNummer(const QString& value)
{
    FReferentieNummer = Cut(value, ReferentieLengte);
}

// -1 and the null character mark values not filled in yet. Check refuses the null test indicator,
// so it has to be set or read before the line passes.
void TZerozuHeader::InitLine()
{
    TZerozuLijn::InitLine();
    FInstellingsNummer = -1;
    FReferentieNummer.clear();
    FCodePagina = -1;
    FTestIndicator = QChar(0);
}

QString TZerozuHeader::LineType() const
{
    return QString();
}

// None of the record head: the shipment header has its own layout.
const TLijnIndeling& TZerozuHeader::Indeling() const
{
    using L = TZerozuHeader;
    // The first field is six digits wide, which matches the upper limit of 999999 in
    // TZerozuZending::CheckInstellingsNummer.
    static const TLijnIndeling indeling{
        Veld::Getal<&L::FInstellingsNummer>("InstellingsNummer", 6),
        Veld::Tekst<&L::FReferentieNummer, &L::SetReferentieNummer>("ReferentieNummer", ReferentieLengte),
        Veld::Getal<&L::FCodePagina>("CodePagina", 5),
        Veld::Teken<&L::FTestIndicator>("TestIndicator"),
        Veld::Opvulling(),
    };
    return indeling;
}

void TZerozuHeader::Check()
{
    CheckInstellingsNummer(FInstellingsNummer);
    if (FTestIndicator != QLatin1Char('N') && FTestIndicator != QLatin1Char('T'))
        AddtoErrors(QStringLiteral("Geen testindicator"));
    TZerozuLijn::Check();
}

// ------------------------------------------------------------ TZerozuBericht

TZerozuBericht::TZerozuBericht(TZending* zending)
    : TBericht(zending)
{
}

TZerozuBericht::~TZerozuBericht() = default;

// 0 means that no code was set, and the kind's own code applies. Kinds that carry several codes
// store the actual one with SetGebeurtenisCode.
int TZerozuBericht::GetGebeurtenisCode() const
{
    return FGebeurtenisCode != 0 ? FGebeurtenisCode : GetSoortGebeurtenis();
}

// This setter and the three below cut at the widths that the message header's layout uses, so the
// message holds the text exactly as it can be written.
void TZerozuBericht::SetBestemming(const QString& value)
{
    FBestemming = Cut(value, BestemmingLengte);
}

void TZerozuBericht::SetContactPersoon(const QString& value)
{
    FContactPersoon = Cut(value, ContactPersoonLengte);
}

void TZerozuBericht::SetContactTelefoon(const QString& value)
{
    FContactTelefoon = Cut(value, ContactTelefoonLengte);
}

void TZerozuBericht::SetSoftware(const QString& value)
{
    FSoftware = Cut(value, SoftwareLengte);
}

// Besides returning the type it keeps the next two characters, the record version, in FLLTV. For
// "000503000001" the type is "0005" and FLLTV becomes "03", so the value belongs to the line asked
// for last.
QString TZerozuBericht::ExtractLineType(const QString& line)
{
    FLLTV = line.mid(4, 2);
    return line.left(4);
}

TZendingLijnClass TZerozuBericht::EindeBerichtTypeLijn() const
{
    return LijnClass<TBerichtEinde>();
}

// The school year follows from the message's validity date, not from today, so that date has to be
// set before this is called.
int TZerozuBericht::HuidigSchooljaar() const
{
    return Dbchecks::GetSchooljaarFrom(FGeldigheidsDatum);
}

// ------------------------------------------------------------ TBerichtHeader

TBerichtHeader::~TBerichtHeader() = default;

// The header stores neither this value nor those below; they are read from and written to the
// message. Without a message the getters give an empty or default value and the setters do
// nothing.
int TBerichtHeader::Soortgebeurtenis() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->GetGebeurtenisCode() : 0;
}

void TBerichtHeader::SetSoortgebeurtenis(int value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetGebeurtenisCode(value);
}

THoofdStructuur TBerichtHeader::HoofdStructuur() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->HoofdStructuur() : hsOnbekend;
}

void TBerichtHeader::SetHoofdStructuur(THoofdStructuur value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetHoofdStructuur(value);
}

// The same date as the message's GeldigheidsDatum under another name, so setting it here also
// changes what HuidigSchooljaar answers.
QDate TBerichtHeader::TellingsDatum() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->GeldigheidsDatum() : QDate();
}

void TBerichtHeader::SetTellingsDatum(const QDate& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetGeldigheidsDatum(value);
}

QString TBerichtHeader::Bestemming() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->Bestemming() : QString();
}

void TBerichtHeader::SetBestemming(const QString& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetBestemming(value);
}

QString TBerichtHeader::ContactPersoon() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->ContactPersoon() : QString();
}

void TBerichtHeader::SetContactPersoon(const QString& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetContactPersoon(value);
}

QString TBerichtHeader::ContactTelefoon() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->ContactTelefoon() : QString();
}

void TBerichtHeader::SetContactTelefoon(const QString& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetContactTelefoon(value);
}

QString TBerichtHeader::Software() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->Software() : QString();
}

void TBerichtHeader::SetSoftware(const QString& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetSoftware(value);
}

QDate TBerichtHeader::ZendingsDatum() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->ZendingsDatum() : QDate();
}

void TBerichtHeader::SetZendingsDatum(const QDate& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetZendingsDatum(value);
}

QTime TBerichtHeader::ZendingsTijd() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->ZendingsTijd() : QTime();
}

void TBerichtHeader::SetZendingsTijd(const QTime& value)
{
    if (TZerozuBericht* bericht = ZerozuBericht())
        bericht->SetZendingsTijd(value);
}

// The sequence number here is the message's place in the shipment, counted from 1, not the line's
// place in the message. TBerichtEinde sets the same number, and its Check compares the two.
void TBerichtHeader::InitLine()
{
    TZerozuLijn::InitLine();
    SetVersieNummer(3);
    SetVolgNummer(Zending() && Bericht() ? Zending()->IndexOf(Bericht()) + 1 : 0);
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
    Qumovers::ExtractVersionQuad(Qumovers::GetProgramVersion(), major, minor, release, build);
    SetSoftware(Sysutils::Format(QStringLiteral("Qumoad %d.%d.%d.%d"), {major, minor, release, build}));
}

QString TBerichtHeader::LineType() const
{
    return QStringLiteral("0005");
}

// Puts a kind's own fields between the event code and the common closing fields. The event code
// has to come right after the 12 positions of the head, because ExtractBerichtType reads it from
// there before the message class is known.
TLijnIndeling TBerichtHeader::KopMet(const TLijnIndeling& eigen)
{
    using L = TBerichtHeader;
    using B = TZerozuBericht;
    static const TLijnIndeling begin = Kop().Plus({
        Veld::Getal<&L::Soortgebeurtenis, &L::LeesSoortgebeurtenis>("Gebeurtenis", 5),
    });
    static const TLijnIndeling einde{
        Veld::HoofdStructuur<&L::HoofdStructuur, &L::SetHoofdStructuur>("HoofdStructuur"),
        Veld::Datum<&L::TellingsDatum, &L::SetTellingsDatum>("TellingsDatum"),
        Veld::Tekst<&L::Bestemming, &L::SetBestemming>("Bestemming", B::BestemmingLengte),
        Veld::Tekst<&L::ContactPersoon, &L::SetContactPersoon>("ContactPersoon", B::ContactPersoonLengte),
        Veld::Tekst<&L::ContactTelefoon, &L::SetContactTelefoon>("ContactTelefoon", B::ContactTelefoonLengte),
        Veld::Tekst<&L::Software, &L::SetSoftware>("Software", B::SoftwareLengte),
        Veld::Datum<&L::ZendingsDatum, &L::SetZendingsDatum>("Datum Creatie"),
        Veld::Tijd<&L::ZendingsTijd, &L::SetZendingsTijd>("Tijd Creatie"),
        Veld::Opvulling(),
    };
    return begin.Plus(eigen).Plus(einde);
}

const TLijnIndeling& TBerichtHeader::Indeling() const
{
    // This class has no fields of its own; a gap of 11 stands in the place where other kinds pass
    // theirs to KopMet.
    static const TLijnIndeling indeling = KopMet({Veld::Gat(11)});
    return indeling;
}

// Kinds that carry several codes store the code read before this runs.
void TBerichtHeader::LeesSoortgebeurtenis(int code)
{
    // The code in the line is compared, not stored: a message of code 22001 that reads 22003 gets
    // an error and remains 22001.
    const int expected = Soortgebeurtenis();
    if (code != expected)
        AddtoErrorsFmt(QStringLiteral("Ongeldige soort gebeurtenis (%d) verwacht (%d)"), {code, expected});
}

void TBerichtHeader::Check()
{
    TZerozuLijn::Check();
    // Reading a line replaces the version that InitLine set, so this catches a header read with
    // another version than 3.
    CheckVersieNummer(3);
    if (Bestemming().isEmpty())
        AddtoErrors(QStringLiteral("Bestemming is niet ingevuld"));
}

// ------------------------------------------------------------ TBerichtEinde

TBerichtEinde::~TBerichtEinde() = default;

// Null when the line has no message or no header line comes before it; Check reports that as an
// error.
TBerichtHeader* TBerichtEinde::BerichtHeader() const
{
    return Bericht() ? Bericht()->FindBefore<TBerichtHeader>(this) : nullptr;
}

// Numbers the closing line after the message's place in the shipment, exactly as the header does,
// so that a message built here passes the comparison in Check.
void TBerichtEinde::InitLine()
{
    TZerozuLijn::InitLine();
    SetVersieNummer(3);
    SetVolgNummer(Zending() && Bericht() ? Zending()->IndexOf(Bericht()) + 1 : 0);
}

QString TBerichtEinde::LineType() const
{
    return QStringLiteral("9995");
}

const TLijnIndeling& TBerichtEinde::Indeling() const
{
    static const TLijnIndeling indeling = Kop().Plus({Veld::Opvulling()});
    return indeling;
}

void TBerichtEinde::Check()
{
    TZerozuLijn::Check();
    const TBerichtHeader* header = BerichtHeader();
    if (!header) {
        AddtoErrors(QStringLiteral("Bericht einde zonder bericht begin"));
        // The comparisons below need the header. A differing sequence number is an error, a
        // differing version only a warning.
        return;
    }
    if (header->VolgNummer() != VolgNummer())
        AddtoErrorsFmt(QStringLiteral("Volgnummer header (%d) verschillend van volgnummer einde (%d)"),
                       {header->VolgNummer(), VolgNummer()});
    if (header->VersieNummer() != VersieNummer())
        AddtoWarningsFmt(QStringLiteral("Versienummer header (%d) verschillend van versienummer einde (%d)"),
                         {header->VersieNummer(), VersieNummer()});
}

// ------------------------------------------------------------ TZerozuZending

TZerozuZending::TZerozuZending()
{
    SetLineLength(210);
    SetLineSeparator(QByteArrayLiteral("\r\n"));
}

TZerozuZending::~TZerozuZending() = default;

void TZerozuZending::SetReferentieNummer(const QString& value)
{
    FReferentieNummer = Cut(value, ReferentieLengte);
}

// The class returned here has to make a TZerozuHeader or a class derived from it; TakeHeaderLine
// raises an error for another kind.
TZendingLijnClass TZerozuZending::ZendingHeaderClass() const
{
    return LijnClass<TZerozuHeader>();
}

// The shipment owns the header line from here on.
TZerozuHeader* TZerozuZending::TakeHeaderLine(TZendingLijn* line)
{
    auto* header = dynamic_cast<TZerozuHeader*>(line);
    if (!header) {
        // The name is taken before the line is deleted, since the message needs it. The delete
        // comes before the error because the exception would otherwise leave the line without an
        // owner.
        const QString className = line ? line->ClassName() : QString();
        delete line;
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: de kopregel van een zending (%s) is geen TZerozuHeader"),
                                  {className});
    }
    SetHeaderLine(header);
    return header;
}

// The header gets copies of the shipment's values at this moment. Setting the shipment's reference
// number afterwards does not change a header line that already exists.
TZerozuHeader* TZerozuZending::CreateZendingHeaderLine()
{
    TZerozuHeader* header = TakeHeaderLine(ZendingHeaderClass().Create(this, nullptr));
    header->SetInstellingsNummer(FInstellingsNummer);
    header->SetReferentieNummer(FReferentieNummer);
    header->SetCodePagina(FCodePagina);
    header->SetTestIndicator(FTestZending ? QLatin1Char('T') : QLatin1Char('N'));
    return header;
}

// Makes the header line when there is none yet, so a call can change the shipment; use HeaderLine
// to look without creating one.
TZerozuHeader* TZerozuZending::ZendingHeader()
{
    if (auto* header = dynamic_cast<TZerozuHeader*>(HeaderLine()))
        return header;
    return CreateZendingHeaderLine();
}

// The range is what fits the six-digit field, without zero. The callback is optional: when it is
// not set, a number within the range is accepted.
bool TZerozuZending::CheckInstellingsNummer(int nr) const
{
    if (nr < 1 || nr > 999999)
        return false;
    return !OnCheckInstelling || OnCheckInstelling(nr);
}

// Fills in the "unknown" values first and then lets the callback replace them, so the caller gets
// defined values when no callback is set or it leaves members alone. The group code is set
// beforehand because the callback receives nothing else to look it up by.
void TZerozuZending::GetAdmGroepInfo(int admGroep, TAdmgroepInfo& info) const
{
    info.AdmGroepCode = admGroep;
    info.hoofdstr = hsOnbekend;
    info.Onderwijsvorm.clear();
    info.OPleidingsVorm.clear();
    info.graad = QLatin1Char('?');
    info.leerjaaringraad = QLatin1Char('?');
    info.sense = false;
    info.ospopleiding = 0;
    info.studierichtingCode = 0;
    info.SoortLeerjaar = 0;
    if (OnGetAdmGroepInfo)
        OnGetAdmGroepInfo(info);
}

// Returns the number of lines read, 0 when the stream has none left. The bytes are decoded before
// the fields are read; the code page has one byte for a character, so positions in the text equal
// those in the file.
int TZerozuZending::ReadHeader(QIODevice& stream)
{
    QByteArray bytes;
    if (!ReadLine(stream, bytes))
        return 0;
    TZerozuHeader* header = TakeHeaderLine(ZendingHeaderClass().Create(this, nullptr));
    header->SetAsString(Win1252::Decode(bytes));
    return 1;
}

// A missing line field gives an empty line, which is still read as the header and counted, so its
// field errors show up on the header.
int TZerozuZending::ReadHeaderFromDataset(TDataSet& dataset)
{
    if (dataset.Eof())
        return 0;
    TField* lijnField = dataset.FindField(LijnFieldName());
    const QString line = lijnField ? lijnField->AsString() : QString();
    TZerozuHeader* header = TakeHeaderLine(ZendingHeaderClass().Create(this, nullptr));
    header->SetAsString(line);
    // Has to come before Next, while the dataset still stands on the header's record.
    SetPrivate(*header, dataset);
    dataset.Next();
    return 1;
}

// Index 12 follows the record head of 4 + 2 + 6 positions, and the code is 5 wide:
// "00050300000121001" gives "21001".
QString TZerozuZending::ExtractBerichtType(const QString& line)
{
    return line.mid(12, 5);
}

TBerichtClass TZerozuZending::BerichtTypeClass(const QString& type)
{
    int code = 0;
    // Text that is no number is looked up as -1, which finds no class unless a kind was registered
    // under that code.
    if (!ParseInt(type, code))
        code = -1;
    return Zerozuzending::FindberichtType(code);
}

// The header is made at the last moment if there is none, so values set on the shipment up to the
// save still reach it.
void TZerozuZending::SaveToStream(QIODevice& stream)
{
    if (!HeaderLine())
        CreateZendingHeaderLine();
    TZending::SaveToStream(stream);
}

// ------------------------------------------------------------ unit functions

namespace Zerozuzending {

// Blanks around the number are allowed. -1 stands for unreadable text, so a text of "-1" cannot be
// told apart from it.
int ToCode(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// After this HoofdStructuurToStr writes "000" for such a structure instead of the table's text for
// hs999.
THoofdStructuur GeenStructuurBij999(THoofdStructuur hs)
{
    return hs == hs999 ? hsOnbekend : hs;
}

void RegisterZerozuBericht(const TBerichtClass& berichtClass)
{
    // The code is the kind's own; a message made without a shipment answers it.
    std::unique_ptr<TBericht> probe(berichtClass.Create(nullptr));
    const auto* bericht = dynamic_cast<const TZerozuBericht*>(probe.get());
    if (!bericht)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %s is geen Zerozu-bericht"),
                                  {berichtClass.ClassName()});
    const int code = bericht->GetSoortGebeurtenis();
    // The first class registered for a code stays; a later one with the same code is ignored
    // without a message, so the order of registration decides.
    if (FindberichtType(code))
        return;
    Registry().push_back({code, berichtClass});
}

// Gives a null class for an unknown code, which callers have to test for. RegisterZerozuBericht
// uses it the same way to detect a code that is taken.
TBerichtClass FindberichtType(int code)
{
    for (const TRegistration& registration : Registry()) {
        if (registration.Code == code)
            return registration.Class;
    }
    return nullptr;
}

// Single codes are tried before the ranges, and what neither covers returns the caller's text:
// 23500 gives "Dienstonderbreking", while 21010 has no case and no range and gives unchanged. Code
// 0 gives an empty text, not unchanged.
QString GebeurtenisOmschrijving(int code, const QString& unchanged)
{
    if (code == 0)
        return QString();
    if (code >= 1000 && code <= 19999)
        return QStringLiteral("Leerling gegevens");
    switch (code) {
    case 21001:
        return QStringLiteral("Woonplaats");
    case 21002:
        return QStringLiteral("Verblijfsplaats");
    case 21003:
        return QStringLiteral("Stopzetten verblijfsplaats");
    case 21004:
        return QStringLiteral("Burgerlijke staat");
    case 21005:
        return QStringLiteral("Personen ten laste");
    case 21006:
        return QStringLiteral("Cumul");
    case 21007:
        return QStringLiteral("Stopzetten cumul");
    case 21008:
        return QStringLiteral("Stopzetten woonplaats");
    case 21009:
        return QStringLiteral("Aanvraag immatriculatie");
    case 21011:
        return QStringLiteral("Wijziging bankrekeningnummer");
    case 21016:
        return QStringLiteral("Indiensttreding");
    case 21017:
        return QStringLiteral("Annulatie vroeger gemelde indiensttreding");
    case 21018:
        return QStringLiteral("Uitdiensttreding");
    case 21028:
        return QStringLiteral("Beëindigen VAA");
    case 21030:
        return QStringLiteral("Melding VAA");
    case 22001:
        return QStringLiteral("Opdrachtenpakket");
    case 22003:
        return QStringLiteral("Stopzetting opdracht");
    case 90000:
        return QStringLiteral("Bevestiging");
    case 90001:
        return QStringLiteral("Fouten");
    default:
        break;
    }
    if (code >= 23000 && code <= 23999)
        return QStringLiteral("Dienstonderbreking");
    if (code >= 24000 && code <= 24999)
        return QStringLiteral("Aanvulling van vroeger gemelde dienstonderbreking");
    if (code >= 25000 && code <= 25999)
        return QStringLiteral("Annulatie van vroeger gemelde dienstonderbreking ");
    if (code >= 40000 && code <= 59999)
        return QStringLiteral("School gegevens");
    return unchanged;
}

// Eight digits of date and nine of number, 17 characters together: 5 March 2024 with number 42
// gives "20240305000000042".
QString MakeReferentieNr(const QDate& date, int number)
{
    return MakeReferentie(date, number, QString());
}

// A reference field holds 20 characters, so next to the 17 of date and number there is room for a
// suffix of three; the setters of the reference cut off what is longer.
QString MakeReferentie(const QDate& date, int number, const QString& suffix)
{
    return Sysutils::FormatDateTime(QStringLiteral("yyyymmdd"), date)
           + Sysutils::Format(QStringLiteral("%.9d%s"), {number, suffix});
}

QString MakeReferentieFN(const QDate& date, int number, const QString& folder, const QString& prefix,
                         const QString& extension)
{
    QString path = folder;
    // A slash is added only when the folder does not end in one yet; the platform's own separator
    // counts too. Folder "out", prefix "A", number 42 and extension "txt" on 5 March 2024 give
    // "out/A-20240305-000000042.txt".
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return path + prefix + QStringLiteral("-") + Sysutils::FormatDateTime(QStringLiteral("yyyymmdd"), date)
           + Sysutils::Format(QStringLiteral("-%.9d.%s"), {number, extension});
}

} // namespace Zerozuzending
