// The rules of the applicants' screens alone, and the module's one ordered
// registration.

#include "Regapplicants.h"
#include "Sollicitantregels.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "staff/Stamboeknummer.h"

#include "Moduletest.h"
#include "Qtprint.h"
#include "widgets/Formmanager.h"

#include <gtest/gtest.h>

namespace {

// Runs the action and returns the message of the EQumoError it throws, or an empty QString when it
// ends normally. Comparing with QString() therefore asserts that nothing was refused. Another
// exception type is not caught here and fails the test.
QString Fout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QString();
}

TEST(SollicitantregelsTest, TheProvisionalNumberFollowsTheHighestOfItsBirthDate)
{
    struct TGeval
    {
        QDate Geboren;
        const char* TheMax;
        const char* Nummer;
    };
    // The last two digits are the first nine modulo 97, here with TheMax as the highest number in
    // use. 85030701 gives 16, the next serial 85030702 gives 17. A remainder of 0 is written as
    // 97, which the 2003 case shows.
    for (const TGeval& c : {
             // 85030701 mod 97 = 16
             TGeval{QDate(1985, 3, 7), "", "08503070116"},
             TGeval{QDate(1985, 3, 7), "08503070116", "08503070217"},
             // serial characters that are no number count as none
             TGeval{QDate(1985, 3, 7), "0850307XX99", "08503070116"},
             // the year without its century; 3010201 is a multiple of 97
             TGeval{QDate(2003, 1, 2), "", "00301020197"},
         })
        EXPECT_EQ(Stamboeknummer::Voorlopig(c.Geboren, S(c.TheMax)), S(c.Nummer)) << c.TheMax;
    // Walks through the whole range of serials by passing the previous one as the highest, with
    // dummy check digits 00. Serial 82 is the one that matters: 85030782 is a multiple of 97, so
    // its check digits must read 97 and not 00.
    for (int serial = 1; serial <= 99; ++serial) {
        const QString vorige = serial == 1 ? QString() : S("0850307%1").arg(serial - 1, 2, 10, QLatin1Char('0')) + S("00");
        const QString nummer = Stamboeknummer::Voorlopig(QDate(1985, 3, 7), vorige);
        EXPECT_NE(nummer.right(2), S("00")) << serial;
        EXPECT_EQ(nummer.size(), 11);
    }
    EXPECT_EQ(Stamboeknummer::Prefix(QDate(1985, 3, 7)), S("0850307%"));
    // With serial 99 taken there is no two-digit serial left, so the call must throw instead of
    // growing to twelve characters.
    EXPECT_EQ(Fout([] { Stamboeknummer::Voorlopig(QDate(1985, 3, 7), S("08503079955")); }),
              S("Er bestaan al 99 voorlopige stamboeknummers voor geboortedatum 07/03/1985. "
                "Gelieve het stamboeknummer zelf in te vullen."));
    // An empty number counts as provisional too.
    for (const auto& [nummer, voorlopig] : {std::pair{"", true}, std::pair{"08503070116", true},
                                           std::pair{"28802270119", false}})
        EXPECT_EQ(Stamboeknummer::IsVoorlopig(S(nummer)), voorlopig) << nummer;
}

TEST(SollicitantregelsTest, CodesFlagsAndCaptions)
{
    using namespace Sollicitantregels;
    // The number is written in upper-case hexadecimal, padded to four digits but not cut off: 255
    // becomes $00FF and 0x1ABCD keeps its five digits.
    for (const auto& [nummer, code] : {std::pair{qint64(7), "$0007"}, std::pair{qint64(255), "$00FF"},
                                      std::pair{qint64(0x1ABCD), "$1ABCD"}})
        EXPECT_EQ(PersoneelsCode(nummer), S(code));
    // The bits are not contiguous: categories 1 to 5 use 11 to 15, 6 to 8 use 28 to 30, and 9 and
    // 10 use 9 and 10. A shift computed from the category number alone would hit the wrong bit.
    const int bits[] = {11, 12, 13, 14, 15, 28, 29, 30, 9, 10};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(CategorieBit(k), bits[k - 1]) << k;
    EXPECT_EQ(Fout([] { CategorieBit(11); }), S("Ongeldige categorie: 11"));
    EXPECT_EQ(FlagMasker({}, false), 0);
    EXPECT_EQ(FlagMasker({}, true), 1);
    // The boolean sets bit 0 and each category adds its own bit: 1 + 2048 + 268435456 + 1024 =
    // 268438529.
    EXPECT_EQ(FlagMasker({1, 6, 10}, true), 1 + (1 << 11) + (1 << 28) + (1 << 10));
    // WSFFC codes lose four characters, WSFCC codes three.
    EXPECT_EQ(VlagNummer(S("WSFF3")), 3);
    EXPECT_EQ(VlagNummer(S("WSFFX")), -1);
    EXPECT_EQ(CategorieNummer(S("WSC10")), 10);
    // Nothing remains after the prefix, which gives -1 just like a remainder that is no number.
    EXPECT_EQ(CategorieNummer(S("WSC")), -1);
    EXPECT_EQ(AansprekingCode(S("M")), S("2"));
    EXPECT_EQ(AansprekingCode(S("V")), S("3"));
    EXPECT_EQ(AansprekingCode(S("X")), QString());
    EXPECT_EQ(PersoonTekst(S("Lies"), S("Claes"), QDate(1984, 12, 17), S("LC84A")),
              S("Lies Claes, 17/12/1984 (Code:LC84A)"));
    // 30/12/1899 stands for an empty date and must come out as an invalid QDate, so that it is not
    // taken over as a birth date.
    EXPECT_EQ(OverTeNemenGeboortedatum(QDate(1899, 12, 30)), QDate());
    EXPECT_EQ(OverTeNemenGeboortedatum(QDate()), QDate());
    EXPECT_EQ(OverTeNemenGeboortedatum(QDate(1985, 3, 7)), QDate(1985, 3, 7));
}

TEST(SollicitantregelsTest, TheCriteriaOfTheSelectionList)
{
    using namespace Sollicitantregels;
    // The search term is put in capitals, while the diploma text below keeps its case. An empty
    // term still yields a pattern, %%.
    EXPECT_EQ(ZoekTekst(S("Leraar")), S("%LERAAR%"));
    EXPECT_EQ(ZoekTekst(QString()), S("%%"));
    EXPECT_EQ(DiplomaTekst(S("Bachelor")), S("%Bachelor%"));
    struct TGeval
    {
        qint64 Niveau;
        qint64 Bewijs;
        const char* Diploma;
        bool Met;
    };
    // -1 means that no level or qualification is chosen. One of the three criteria is enough to
    // need the diplomas.
    for (const TGeval& c : {TGeval{-1, -1, "", false}, TGeval{3, -1, "", true}, TGeval{-1, 2, "", true},
                            TGeval{-1, -1, "x", true}})
        EXPECT_EQ(MetDiploma(c.Niveau, c.Bewijs, S(c.Diploma)), c.Met) << c.Niveau << c.Bewijs << c.Diploma;
}

TEST(SollicitantregelsTest, TheDatesOfExperienceAndDiplomas)
{
    using namespace Sollicitantregels;
    const QDate van(2020, 9, 1);
    EXPECT_EQ(Fout([&] { CheckVan(van, van.addDays(-1)); }), S("VAN datum voorbij TOT datum"));
    EXPECT_EQ(Fout([&] { CheckTot(van, van.addDays(-1)); }), S("TOT datum kleiner dan VAN datum"));
    EXPECT_EQ(Fout([&] { CheckDiplomaDatums(van, van.addDays(-1)); }), S("VAN datum voorbij TOT datum"));
    // An equal, a later and an open end date all pass. An invalid QDate sorts before a valid one,
    // so a bare comparison would wrongly refuse the open end.
    for (const QDate& tot : {van, van.addDays(1), QDate()}) {
        EXPECT_EQ(Fout([&] { CheckVan(van, tot); }), QString());
        EXPECT_EQ(Fout([&] { CheckTot(van, tot); }), QString());
        EXPECT_EQ(Fout([&] { CheckDiplomaDatums(van, tot); }), QString());
    }
}

class RegapplicantsTest : public TModuleTest
{
protected:
    RegapplicantsTest() : TModuleTest("RegapplicantsTest") {}
};

TEST_F(RegapplicantsTest, TheSevenScreensAreRegisteredInTheirOrder)
{
    // Loading a second time must not register the screens again, hence the count of 1 below.
    LoadModule("applicants");
    LoadModule("applicants");
    EXPECT_EQ(Regapplicants::InitializationCount(), 1);
    QStringList rows;
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("applicants"))
            rows << def->ClassName() + S("|") + def->MenuPath + S("|") + def->TopMenu;
    // QStringList compares element by element, so this checks the order as well as the contents.
    // An empty middle part is a screen without a menu path of its own.
    EXPECT_EQ(rows, (QStringList{
                        S("TSollicitantenBrowseIMForm||Personeel"),
                        S("TNieuweSollicitantForm|Sollicitanten|Nieuwe sollicitant ingeven/Fiche sollicitant zoeken|Personeel"),
                        S("TZoekSollicitantenForm|Sollicitanten|Zoek kandidaat in sollicitantenlijst|Personeel"),
                        S("TSollicitantenFicheForm||Personeel"),
                        S("TSollicitantDiplomasForm||Personeel"),
                        S("TSollicitantWerkErvaringForm||Personeel"),
                        S("TSollicitantOpvolgingForm||Personeel"),
                    }));
}

} // namespace
