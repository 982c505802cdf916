// The national register and bis number check: steps in order, the result
// record, the messages in Foutcode and the raising forms.

#include "checks/Insz.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

namespace {

QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

const QString Lengte = QStringLiteral("\r\nDe lengte van het INSZ nummer is niet correct!");
const QString Inhoud = QStringLiteral("\r\nHet rijksregister bevat een ongeldige inhoud!");
const QString GeslachtRR = QStringLiteral("\r\nHet rijksregisternummer komt niet overeen met het geslacht!");
const QString GeslachtBis = QStringLiteral("\r\nHet bisnummer komt niet overeen met het geslacht!");
const QString DatumRR = QStringLiteral("\r\nHet rijksregisternummer komt niet overeen met de geboortedatum!");
const QString DatumBis = QStringLiteral("\r\nHet bisnummer komt niet overeen met de geboortedatum!");
const QString Ongekend = QStringLiteral("\r\nFout in controle geboortedatum ongekend");

} // namespace

TEST(Insz, NumberAloneFillsTheRecord)
{
    struct Case
    {
        const char* nummer;
        int dag, maand, jaar;
        bool ongekend, bis;
        const char* geslacht;
        int index;
    };
    const Case cases[] = {
        {"85073003328", 30, 7, 1985, false, false, "M", 0},
        {" 85073003427 ", 30, 7, 1985, false, false, "V", 1}, // trimmed; even sequence number
        {"17073003384", 30, 7, 2017, false, false, "M", 0},   // only the "2" check fits
        {"05010100212", 1, 1, 2005, false, false, "V", 1},
        {"85003000309", 30, 1, 1985, true, false, "M", 0},    // month 00
        {"85070000385", 1, 7, 1985, true, false, "M", 0},     // day 00
        {"85253000387", 30, 5, 1985, false, true, "O", 2},    // bis, gender unknown
        {"85253000486", 30, 5, 1985, false, true, "O", 2},
        {"85453000333", 30, 5, 1985, false, true, "M", 0},    // bis, gender known
    };
    for (const Case& c : cases) {
        const TInszresult r = TINSZ::ControleINSZNummer(S(c.nummer));
        SCOPED_TRACE(c.nummer);
        EXPECT_EQ(r.Foutcode, QString());
        EXPECT_TRUE(r.ValidINSZNummer);
        EXPECT_EQ(r.Geboortedag, c.dag);
        EXPECT_EQ(r.GeboorteMaand, c.maand);
        EXPECT_EQ(r.GeboorteJaar, c.jaar);
        EXPECT_EQ(r.GeboorteDatum, QDate(c.jaar, c.maand, c.dag));
        EXPECT_EQ(r.GeboorteDatumOngekend, c.ongekend);
        EXPECT_EQ(r.IsBis, c.bis);
        EXPECT_EQ(r.Geslacht, S(c.geslacht));
        EXPECT_EQ(r.IGeslacht, c.index);
    }
}

TEST(Insz, ErrorsOfTheNumberItself)
{
    struct Case
    {
        const char* nummer;
        QString fout;
    };
    const Case cases[] = {
        {"8507300332", Lengte},
        {"850730033288", Lengte},
        {"85.07.30-033.28", Lengte}, // separators are not removed
        {"85073003329", Inhoud},     // check digits
        // Mended: a non-digit or a date that does not exist is reported like
        // wrong check digits, not raised as a conversion error.
        {"85O73003328", Inhoud},
        {"8507300332X", Inhoud},
        {"-5073003328", Inhoud},
        {"85023000323", Inhoud}, // 30 February, check digits right
        {"85333000346", Inhoud}, // month 33 - 20 = 13
    };
    for (const Case& c : cases) {
        TInszresult r;
        ASSERT_NO_THROW(r = TINSZ::ControleINSZNummer(S(c.nummer), D("1985-07-30"), QStringLiteral("M"))) << c.nummer;
        EXPECT_EQ(r.Foutcode, c.fout) << c.nummer;
        EXPECT_FALSE(r.ValidINSZNummer) << c.nummer;
        EXPECT_THROW(TINSZ::ControleINSZNummerErr(S(c.nummer)), ControleINSZException) << c.nummer;
    }
    for (const char* leeg : {"", "   "}) {
        const TInszresult r = TINSZ::ControleINSZNummerErr(S(leeg), D("1985-07-30"), QStringLiteral("M"), true);
        EXPECT_FALSE(r.ValidINSZNummer);
        EXPECT_EQ(r.Foutcode, QString());
        EXPECT_EQ(r.IGeslacht, -1);
        EXPECT_EQ(r.Geslacht, QString());
    }
}

TEST(Insz, GenderBirthDateAndDateUnknownChecks)
{
    struct Case
    {
        const char* nummer;
        const char* geboren; // null: none given
        const char* geslacht;
        bool ongekend;
        QString fout;
    };
    const Case cases[] = {
        {"85073003328", "1985-07-30", "M", false, QString()},
        {"85073003328", "1985-07-30", "m", false, QString()},
        {"85073003427", "1985-07-30", "v", false, QString()},
        {"85073003328", "1985-07-30", "X", false, QString()},     // never a gender error
        {"85073003328", "1985-07-30", "", false, QString()},
        {"85073003328", "1985-07-30", "V", false, GeslachtRR},
        {"85073003328", "1985-07-30", "O", false, GeslachtRR},
        {"85253000387", "1985-05-30", "M", false, GeslachtBis},  // bis without known gender
        {"85253000387", "1985-05-30", "O", false, QString()},
        {"85453000333", "1985-05-30", "V", false, GeslachtBis},
        {"85073003328", "1985-07-31", "M", false, DatumRR},
        {"85253000387", "1985-05-31", "", false, DatumBis},
        // Date unknown in the number: only the year is compared.
        {"85003000309", "1985-12-12", "M", true, QString()},
        {"85003000309", "1986-01-30", "M", true, DatumRR},
        // The caller's flag must agree with the number, when a date is given.
        {"85003000309", "1985-12-12", "M", false, Ongekend},
        {"85073003328", "1985-07-30", "M", true, Ongekend},
        {"85073003328", nullptr, "M", true, QString()},
        // At most one gender and one date error, then the flag.
        {"85073003328", "1990-01-01", "V", true, GeslachtRR + DatumRR + Ongekend},
    };
    for (const Case& c : cases) {
        const TInszresult r =
            TINSZ::ControleINSZNummer(S(c.nummer), c.geboren ? D(c.geboren) : QDate(), S(c.geslacht), c.ongekend);
        SCOPED_TRACE(std::string(c.nummer) + " " + (c.geboren ? c.geboren : "-") + " " + c.geslacht);
        EXPECT_EQ(r.Foutcode, c.fout);
        // Errors after the number itself passed leave it valid.
        EXPECT_TRUE(r.ValidINSZNummer);
    }
}

TEST(Insz, OverloadsFillTheMissingArguments)
{
    const QString nr = S("85073003328");
    EXPECT_EQ(TINSZ::ControleINSZNummer(nr).Foutcode, QString());
    EXPECT_EQ(TINSZ::ControleINSZNummer(nr, D("1985-07-31")).Foutcode, DatumRR);
    EXPECT_EQ(TINSZ::ControleINSZNummer(nr, D("1985-07-30"), QStringLiteral("V")).Foutcode, GeslachtRR);
    EXPECT_EQ(TINSZ::ControleINSZNummer(nr, D("1985-07-30"), "V").Foutcode, GeslachtRR);
    EXPECT_EQ(TINSZ::ControleINSZNummer(nr, D("1985-07-30"), true).Foutcode, Ongekend);
    EXPECT_EQ(TINSZ::ControleINSZNummer(nr, D("1985-07-30"), QStringLiteral("V"), true).Foutcode, GeslachtRR + Ongekend);

    EXPECT_NO_THROW(TINSZ::ControleINSZNummerErr(nr));
    EXPECT_NO_THROW(TINSZ::ControleINSZNummerErr(nr, D("1985-07-30")));
    EXPECT_NO_THROW(TINSZ::ControleINSZNummerErr(nr, D("1985-07-30"), "M"));
    EXPECT_NO_THROW(TINSZ::ControleINSZNummerErr(nr, D("1985-07-30"), false));
    try {
        TINSZ::ControleINSZNummerErr(nr, D("1985-07-30"), QStringLiteral("V"), true);
        FAIL();
    } catch (const ControleINSZException& e) {
        EXPECT_EQ(e.Message(), GeslachtRR + Ongekend);
    }
    EXPECT_THROW(TINSZ::ControleINSZNummerErr(nr, D("1985-07-31")), ControleINSZException);
    EXPECT_THROW(TINSZ::ControleINSZNummerErr(nr, D("1985-07-30"), QStringLiteral("V")), ControleINSZException);
    EXPECT_THROW(TINSZ::ControleINSZNummerErr(nr, D("1985-07-30"), true), ControleINSZException);
}

// The "born in 2000 or later" check digits give a birth date only up to the
// check's reference date; a later date means the number is wrong. Numbers
// made with the published rule; those stdnum.be.nn (python3-stdnum 1.18)
// knows agree with it: 24061500127 2024-06-15, 24061600194 2024-06-16 (it
// compares only years), 30010100322 1930-01-01, 00010100204 2000-01-01,
// 99123100267 1999-12-31; it refuses 30010100351 and 99123100296.
TEST(Insz, TheTwoThousandRuleAgainstTheReferenceDate)
{
    const QDate peildatum = D("2024-06-15");
    const QString ToekomstRR = QStringLiteral("\r\nHet rijksregisternummer bevat een geboortedatum in de toekomst (%1)!");
    const QString ToekomstBis = QStringLiteral("\r\nHet bisnummer bevat een geboortedatum in de toekomst (%1)!");
    struct Case
    {
        const char* nummer;
        const char* geboren; // null: refused
        QString fout;
    };
    const Case cases[] = {
        {"24061500127", "2024-06-15", QString()},                      // born on the reference day
        {"24061600194", nullptr, ToekomstRR.arg("16-06-2024")},       // the day after
        {"30010100351", nullptr, ToekomstRR.arg("01-01-2030")},
        {"30010100322", "1930-01-01", QString()},                      // the 19yy reading is never late
        {"00010100204", "2000-01-01", QString()},                      // first day of the 2000 rule
        {"99123100267", "1999-12-31", QString()},                      // last day of the 1900 rule
        {"99123100296", nullptr, ToekomstRR.arg("31-12-2099")},
        {"24461400740", "2024-06-14", QString()},                      // bis, gender known
        {"24261600536", nullptr, ToekomstBis.arg("16-06-2024")},      // bis, gender unknown
        // Month or day unknown: the first day of what the number says.
        {"24000000939", "2024-01-01", QString()},
        {"25000000960", nullptr, ToekomstRR.arg("01-01-2025")},
        {"24060001179", "2024-06-01", QString()},
        {"24070001186", nullptr, ToekomstRR.arg("01-07-2024")},
        {"25200001302", nullptr, ToekomstBis.arg("01-01-2025")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nummer);
        const TInszresult r = TINSZ::ControleINSZNummerOp(peildatum, S(c.nummer));
        EXPECT_EQ(r.Foutcode, c.fout);
        EXPECT_EQ(r.ValidINSZNummer, c.geboren != nullptr);
        if (c.geboren) {
            EXPECT_EQ(r.GeboorteDatum, D(c.geboren));
        }
        TInszresult stap;
        EXPECT_EQ(TINSZ::GetGeboorteDatumFromINSZ(S(c.nummer), stap, peildatum), c.geboren != nullptr);
        // Without a reference date no birth date is checked against one.
        EXPECT_TRUE(TINSZ::ControleINSZNummerOp(QDate(), S(c.nummer)).ValidINSZNummer);
    }
    // The other checks run as before once the number passed.
    EXPECT_EQ(TINSZ::ControleINSZNummerOp(peildatum, S("24061500127"), D("2024-06-14"), QStringLiteral("V")).Foutcode,
              GeslachtRR + DatumRR);
}

// The forms without a reference date check against today.
TEST(Insz, TodayIsTheDefaultReferenceDate)
{
    auto nummer = [](const QDate& geboren) {
        const QString basis = geboren.toString(QStringLiteral("yyMMdd")) + QStringLiteral("001");
        const int controle = int(97 - (2000000000LL + basis.toLongLong()) % 97);
        return basis + QStringLiteral("%1").arg(controle, 2, 10, QLatin1Char('0'));
    };
    const QDate vandaag = QDate::currentDate();
    ASSERT_GE(vandaag.year(), 2000);
    EXPECT_EQ(TINSZ::ControleINSZNummer(nummer(vandaag)).GeboorteDatum, vandaag);
    const QString morgen = nummer(vandaag.addDays(1));
    EXPECT_FALSE(TINSZ::ControleINSZNummer(morgen).ValidINSZNummer);
    EXPECT_THROW(TINSZ::ControleINSZNummerErr(morgen), ControleINSZException);
    TInszresult stap;
    EXPECT_FALSE(TINSZ::GetGeboorteDatumFromINSZ(morgen, stap));
}
