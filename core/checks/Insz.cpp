/*
 * Takes an 11-digit number apart, lets its check digits decide the century, and compares the birth
 * date and gender it holds with what the caller knows. The short forms fill in empty arguments and
 * end in ControleINSZNummerOp, which runs the date step first and the gender step after it. The
 * steps write into one TInszresult, where AddFout strings the messages together. A wrong length,
 * check digit or date ends the check at once, while mismatches of gender and date are collected
 * side by side.
 */
#include "checks/Insz.h"

#include "rtl/Format.h"
#include "rtl/Textutils.h"

namespace {

const char* const SLengteNietCorrect = "De lengte van het INSZ nummer is niet correct!";
const char* const SOngeldigeInhoud = "Het rijksregister bevat een ongeldige inhoud!";
// The %s takes the word from Soort glued to "nummer", so the text reads "Het bisnummer" or "Het
// rijksregisternummer".
const char* const SGeslachtFout = "Het %snummer komt niet overeen met het geslacht!";
const char* const SGeboortedatumFout = "Het %snummer komt niet overeen met de geboortedatum!";
const char* const SOngekendFout = "Fout in controle geboortedatum ongekend";
const char* const SToekomst = "Het %snummer bevat een geboortedatum in de toekomst (%s)!";

// Does not test its characters, so the caller must know that they are digits; an empty view gives
// 0.
int Digits(QStringView text)
{
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

qint64 Digits64(QStringView text)
{
    qint64 value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

// Depends on IsBis, which the date step sets; on a fresh result it gives "rijksregister".
QString Soort(const TInszresult& result)
{
    return result.IsBis ? QStringLiteral("bis") : QStringLiteral("rijksregister");
}

} // namespace

ControleINSZException::~ControleINSZException() = default;

// --- the steps ----------------------------------------------------------------------------

void TINSZ::AddFout(TInszresult& result, const QString& fout)
{
    result.Foutcode += QStringLiteral("\r\n") + fout;
}

void TINSZ::PrintResult(const TInszresult&)
{
}

bool TINSZ::GetGeboorteDatumFromINSZ(const QString& inszNummer, TInszresult& result)
{
    return GetGeboorteDatumFromINSZ(inszNummer, result, QDate::currentDate());
}

bool TINSZ::GetGeboorteDatumFromINSZ(const QString& inszNummer, TInszresult& result, const QDate& peildatum)
{
    // Every character is read as a digit; anything else makes the number as
    // unusable as wrong check digits do, and the user is told so rather than
    // given a conversion error.
    if (inszNummer.size() != 11) {
        AddFout(result, QString::fromUtf8(SOngeldigeInhoud));
        return false;
    }
    for (const QChar c : inszNummer)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            AddFout(result, QString::fromUtf8(SOngeldigeInhoud));
            return false;
        }
    const QStringView n(inszNummer);
    const int yy = Digits(n.mid(0, 2));
    int maand = Digits(n.mid(2, 2));
    int dag = Digits(n.mid(4, 2));

    // The larger offset is tested first, as 45 also passes the test for 20: 45 and 25 both give
    // month 5. What is still above 12 afterwards (60 gives 20) fails below as no real date.
    result.IsBis = maand >= 20;
    if (maand >= 40)
        maand -= 40;
    else if (maand >= 20)
        maand -= 20;

    // Kept in 64 bits because the nine digits with the 2 in front can reach 2999999999, past what
    // an int holds.
    const qint64 basis = Digits64(n.mid(0, 9));
    const qint64 controle = Digits64(n.mid(9, 2));
    int jaar = 0;
    bool vanaf2000 = false;
    // The check value runs from 1 to 97. For 850730033 the remainder is 69, so 28 means 1985; with
    // the 2 in front it is 40, so 57 means 2085. That 2 shifts the remainder by 68, so one pair of
    // check digits cannot fit both centuries.
    if (controle == 97 - basis % 97)
        jaar = 1900 + yy;
    else if (controle == 97 - (2000000000LL + basis) % 97) {
        jaar = 2000 + yy;
        vanaf2000 = true;
    } else {
        AddFout(result, QString::fromUtf8(SOngeldigeInhoud));
        return false;
    }

    // Tested after the bis offset is off, so month fields 20 and 40 count as 00 too. The flag must
    // be taken before the zeros become 1, which QDate needs to form a date.
    result.GeboorteDatumOngekend = maand == 0 || dag == 0;
    if (maand == 0)
        maand = 1;
    if (dag == 0)
        dag = 1;
    const QDate datum(jaar, maand, dag);
    // Refuses dates such as 30 February. For 29 February in year 00 the century decides: 1900 was
    // no leap year, 2000 was.
    if (!datum.isValid()) {
        AddFout(result, QString::fromUtf8(SOngeldigeInhoud));
        return false;
    }
    // Nobody is registered before being born: check digits that fit only the
    // 2000+ rule and point past the reference date belong to a wrong number
    // (a typing error that happens to fit), not to someone born in 20yy.
    // A 19yy reading is never in the future.
    if (vanaf2000 && peildatum.isValid() && datum > peildatum) {
        // An unknown month or day takes part as 1, so a number with both 00 is compared by 1
        // January of its year.
        AddFout(result, Sysutils::Format(QString::fromUtf8(SToekomst),
                                         {Soort(result), datum.toString(QStringLiteral("dd-MM-yyyy"))}));
        return false;
    }
    // Filled after the last test, so a refused number leaves these fields as they were, though
    // IsBis may already be set.
    result.Geboortedag = quint16(dag);
    result.GeboorteMaand = quint16(maand);
    result.GeboorteJaar = quint16(jaar);
    result.GeboorteDatum = datum;
    return true;
}

void TINSZ::GeslachtfromINSZ(const QString& inszNummer, TInszresult& result)
{
    // A text too short for the ninth digit leaves the gender undetermined. The characters are not
    // tested here; in the full check the date step has done that.
    if (inszNummer.size() < 9)
        return;
    const int maandVeld = Digits(QStringView(inszNummer).mid(2, 2));
    // Needs the raw month field, because the offset tells whether the gender is known: 25 gives
    // "O", 45 goes on to the parity.
    if (maandVeld >= 20 && maandVeld <= 39) {
        result.Geslacht = QStringLiteral("O");
        result.IGeslacht = 2;
        return;
    }
    // The last digit of the three-digit sequence number has the parity of the whole: 033 is odd
    // and gives "M".
    const int volgnummer = inszNummer.at(8).unicode() - '0';
    if (volgnummer % 2 == 1) {
        result.Geslacht = QStringLiteral("M");
        result.IGeslacht = 0;
    } else {
        result.Geslacht = QStringLiteral("V");
        result.IGeslacht = 1;
    }
}

// --- the check ------------------------------------------------------------------------------

TInszresult TINSZ::ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum, const QString& geslacht,
                                      bool gebDatumOngekend)
{
    return ControleINSZNummerOp(QDate::currentDate(), inszNummer, geboorteDatum, geslacht, gebDatumOngekend);
}

TInszresult TINSZ::ControleINSZNummerOp(const QDate& peildatum, const QString& inszNummer, const QDate& geboorteDatum,
                                        const QString& geslacht, bool gebDatumOngekend)
{
    TInszresult result;
    const QString nummer = Sysutils::Trim(inszNummer);
    if (nummer.isEmpty())
        return result;
    // Separators are not removed, so 85.07.30-033.28, with its 15 characters, fails here.
    if (nummer.size() != 11) {
        AddFout(result, QString::fromUtf8(SLengteNietCorrect));
        return result;
    }
    if (!GetGeboorteDatumFromINSZ(nummer, result, peildatum))
        return result;
    result.ValidINSZNummer = true;

    GeslachtfromINSZ(nummer, result);
    if (!geslacht.isEmpty() && geslacht.compare(result.Geslacht, Qt::CaseInsensitive) != 0
        && geslacht.compare(QLatin1String("X"), Qt::CaseInsensitive) != 0)
        AddFout(result, Sysutils::Format(QString::fromUtf8(SGeslachtFout), {Soort(result)}));

    // Without a date to compare, gebDatumOngekend is not looked at either, so a number with month
    // or day 00 then passes without a message.
    if (geboorteDatum.isNull())
        return result;
    // The 1 filled in for a 00 must not be compared, so the year alone counts: such a number for
    // 1985 matches any date in that year.
    const bool verschilt = result.GeboorteDatumOngekend ? geboorteDatum.year() != result.GeboorteJaar
                                                        : geboorteDatum != result.GeboorteDatum;
    if (verschilt)
        AddFout(result, Sysutils::Format(QString::fromUtf8(SGeboortedatumFout), {Soort(result)}));
    // Day 00 in the number with the flag false gives this message even when the year matches, and
    // it can follow the one above.
    if (result.GeboorteDatumOngekend != gebDatumOngekend)
        AddFout(result, QString::fromUtf8(SOngekendFout));
    return result;
}

TInszresult TINSZ::ControleINSZNummer(const QString& inszNummer)
{
    return ControleINSZNummer(inszNummer, QDate(), QString(), false);
}

TInszresult TINSZ::ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum)
{
    return ControleINSZNummer(inszNummer, geboorteDatum, QString(), false);
}

TInszresult TINSZ::ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum, const QString& geslacht)
{
    return ControleINSZNummer(inszNummer, geboorteDatum, geslacht, false);
}

TInszresult TINSZ::ControleINSZNummer(const QString& inszNummer, const QDate& geboorteDatum, bool gebDatumOngekend)
{
    return ControleINSZNummer(inszNummer, geboorteDatum, QString(), gebDatumOngekend);
}

TInszresult TINSZ::ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                         const QString& geslacht, bool gebDatumOngekend)
{
    // An empty number has no message and comes back as a normal result. When the exception is
    // raised the other fields are lost to the caller.
    TInszresult result = ControleINSZNummer(inszNummer, geboorteDatum, geslacht, gebDatumOngekend);
    if (!result.Foutcode.isEmpty())
        throw ControleINSZException(result.Foutcode);
    return result;
}

TInszresult TINSZ::ControleINSZNummerErr(const QString& inszNummer)
{
    return ControleINSZNummerErr(inszNummer, QDate(), QString(), false);
}

TInszresult TINSZ::ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum)
{
    return ControleINSZNummerErr(inszNummer, geboorteDatum, QString(), false);
}

TInszresult TINSZ::ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                         const QString& geslacht)
{
    return ControleINSZNummerErr(inszNummer, geboorteDatum, geslacht, false);
}

TInszresult TINSZ::ControleINSZNummerErr(const QString& inszNummer, const QDate& geboorteDatum,
                                         bool gebDatumOngekend)
{
    return ControleINSZNummerErr(inszNummer, geboorteDatum, QString(), gebDatumOngekend);
}
