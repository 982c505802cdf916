/*
 * Checks how a registration in INI form is read into three objects: the pupil, the address and the
 * comment block. LoadFromFile is tried on fixture files, LoadFromIni on an INI built in memory.
 * The Adres section is required and the comment block is not; a load that returns false changes
 * nothing, so a caller must look at the result before using the objects.
 */
#include "pupils/Mailinschrijving.h"

#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/pupils/") + QString::fromLatin1(name);
}

// What one fixture should give. For a file that does not load, the fields hold the values of a
// fresh object, such as country 150 and man, not values from the file.
struct MailCase
{
    const char* file;
    bool ok;
    const char* naam;
    qint64 rijksregister;
    QDate geboortedatum; // invalid: 0
    bool onbekend;
    TLeerlingGeslacht geslacht;
    int land;
    const char* selectie;
    bool gsmLeerling, gsmVader, gsmMoeder, gsmNood;
    const char* naamVader;
    int adresLand;
};

} // namespace

TEST(Mailinschrijving, FixtureFiles)
{
    const MailCase cases[] = {
        // "Y" is no yes, "1" and "Ja" are, "nee" is no; the selection stops
        // at the missing key 3 and never reads key 4.
        {"volledig.ini", true, "Peeters", 15030512345LL, QDate(2015, 3, 5), true, vrouw, 129, " Piano Gitaar",
         false, true, true, false, "Peeters", 150},
        // Dotted national number and an unreadable date give 0; "ja" is not
        // "J"; "X" is no woman; no comment block leaves everything empty.
        {"zondercommentaar.ini", true, "Janssens", 0, QDate(), false, man, 150, "", false, false, false, false, "",
         150},
        {"jvormen.ini", true, "Maes", 0, QDate(), false, vrouw, 150, " Dans", false, true, true, false, "", 150},
        {"zonderadres.ini", false, "", 0, QDate(), false, man, 150, "", false, false, false, false, "", 150},
        {"bestaat-niet.ini", false, "", 0, QDate(), false, man, 150, "", false, false, false, false, "", 150},
    };
    for (const MailCase& c : cases) {
        SCOPED_TRACE(c.file);
        // A new object for each file, because a failed load keeps the old contents and would
        // otherwise show the pupil of the previous case.
        TDKOEmailInschrijving insch;
        EXPECT_EQ(insch.LoadFromFile(Fixture(c.file)), c.ok);
        const TLeerlingGegevens& l = *insch.LeerlingData();
        EXPECT_EQ(l.Naam(), QString::fromUtf8(c.naam));
        EXPECT_EQ(l.RijksregisterNummer(), c.rijksregister);
        if (c.geboortedatum.isValid())
            EXPECT_EQ(Sysutils::DateTimeToQDate(l.Geboortedatum()), c.geboortedatum);
        else
            EXPECT_EQ(l.Geboortedatum(), 0.0);
        EXPECT_EQ(l.GeboortedatumOnBekend(), c.onbekend);
        EXPECT_EQ(l.Geslacht(), c.geslacht);
        EXPECT_EQ(l.GeboorteGemeenteLand(), c.land);
        // Each chosen item is added with a space before it, so the text begins with a space; code
        // that compares or shows it must reckon with that.
        EXPECT_EQ(insch.Commentaar()->Selectie(), QString::fromUtf8(c.selectie));
        EXPECT_EQ(l.GSMLeerlingSelect(), c.gsmLeerling);
        EXPECT_EQ(l.GSMVaderSelect(), c.gsmVader);
        EXPECT_EQ(l.GSMMoederSelect(), c.gsmMoeder);
        EXPECT_EQ(l.GSMNoodtelefoonSelect(), c.gsmNood);
        EXPECT_EQ(l.NaamVader(), QString::fromUtf8(c.naamVader));
        // The address has its own country, separate from the country of birth: the full file gives
        // 129 for birth and 150 here.
        EXPECT_EQ(insch.leerlingAdres()->LandNISCode(), c.adresLand);
    }
}

TEST(Mailinschrijving, EveryKeyOfTheFullFile)
{
    TDKOEmailInschrijving insch;
    ASSERT_TRUE(insch.LoadFromFile(Fixture("volledig.ini")));
    const TLeerlingGegevens& l = *insch.LeerlingData();
    EXPECT_EQ(l.Voornaam(), QStringLiteral("Lotte"));
    EXPECT_EQ(l.GeboorteGemeenteNaam(), QStringLiteral("Gent"));
    EXPECT_EQ(l.GeboorteGemeentePostCode(), QStringLiteral("9000"));
    EXPECT_EQ(l.Email(), QStringLiteral("lotte@example.be"));
    EXPECT_EQ(l.GSM(), QStringLiteral("0470123456"));
    EXPECT_EQ(l.VoornaamVader(), QStringLiteral("Jan"));
    EXPECT_EQ(l.NaamMoeder(), QStringLiteral("Claes"));
    EXPECT_EQ(l.VoornaamMoeder(), QStringLiteral("An"));
    EXPECT_EQ(l.GSMVader(), QStringLiteral("0471000001"));
    EXPECT_EQ(l.GSMMoeder(), QStringLiteral("0471000002"));
    EXPECT_EQ(l.EmailMoeder(), QStringLiteral("an@example.be"));
    EXPECT_EQ(l.Emailvader(), QStringLiteral("jan@example.be"));

    const TAdresGegevens& a = *insch.leerlingAdres();
    EXPECT_EQ(a.Straat(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(a.StraatNummer(), QStringLiteral("12"));
    EXPECT_EQ(a.StraatBus(), QStringLiteral("b"));
    EXPECT_EQ(a.GemeentePostCode(), QStringLiteral("9000"));
    EXPECT_EQ(a.GemeenteNaam(), QStringLiteral("Gent"));
    EXPECT_EQ(a.Telefoon(), QStringLiteral("091234567"));

    // The parents' names can be read here as well as from the pupil's data, and both must give the
    // same text after a load.
    const TDKOCommentaar& c = *insch.Commentaar();
    EXPECT_EQ(c.Instrument(), QStringLiteral("Piano"));
    EXPECT_EQ(c.SP(), QStringLiteral("2"));
    EXPECT_EQ(c.AMC1() + c.AMC2() + c.AMC3(), QStringLiteral("abc"));
    EXPECT_EQ(c.LP1(), QStringLiteral("ma"));
    EXPECT_EQ(c.LP2(), QStringLiteral("wo"));
    EXPECT_EQ(c.NaamVader(), QStringLiteral("Peeters"));
    EXPECT_EQ(c.VoorNaamVader(), QStringLiteral("Jan"));
    EXPECT_EQ(c.NaamMoeder(), QStringLiteral("Claes"));
    EXPECT_EQ(c.VoorNaamMoeder(), QStringLiteral("An"));
    EXPECT_EQ(c.DagOnderwijs(), QStringLiteral("Sint-Lucas"));
}

// Loads a good file first, so that there is something to lose. The second load fails on the
// missing section and must leave pupil, address and comment of the first in place, rather than
// empty or half replaced.
TEST(Mailinschrijving, FileWithoutAdresLeavesObjectsAsTheyWere)
{
    TDKOEmailInschrijving insch;
    ASSERT_TRUE(insch.LoadFromFile(Fixture("volledig.ini")));
    EXPECT_FALSE(insch.LoadFromFile(Fixture("zonderadres.ini")));
    EXPECT_EQ(insch.LeerlingData()->Naam(), QStringLiteral("Peeters"));
    EXPECT_EQ(insch.leerlingAdres()->Straat(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(insch.Commentaar()->Selectie(), QStringLiteral(" Piano Gitaar"));
}

// The first character decides: 1, J or j means yes and the rest of the text does not matter, so
// "10" and "ja" are true while "Y" and "N" are false. The flag for an unknown birth date is
// stricter, as the fixture without a comment block shows.
TEST(Mailinschrijving, BooleanKeyRule)
{
    const struct { const char* tekst; bool waarde; } cases[] = {
        {"1", true}, {"J", true}, {"j", true}, {"Ja", true}, {"ja", true}, {"10", true},
        {"Y", false}, {"0", false}, {"nee", false}, {"N", false},
    };
    for (const auto& c : cases) {
        // The braces are needed: with round brackets this line would declare a function instead of
        // an object.
        TMemIniFile ini{QString()};
        // A key in Leerling and one in Adres are enough for the load to succeed. The flag itself
        // is written under Commentaar but read back from the pupil's data.
        ini.WriteString(QStringLiteral("Leerling"), QStringLiteral("Naam"), QStringLiteral("x"));
        ini.WriteString(QStringLiteral("Adres"), QStringLiteral("Straat"), QStringLiteral("x"));
        ini.WriteString(QStringLiteral("Commentaar"), QStringLiteral("GSMNoodtelefoonSelect"), QString::fromLatin1(c.tekst));
        TEmailInschrijving insch;
        ASSERT_TRUE(insch.LoadFromIni(ini));
        EXPECT_EQ(insch.LeerlingData()->GSMNoodtelefoonSelect(), c.waarde) << c.tekst;
    }
}
