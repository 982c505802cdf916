// The rules of the follow-up views, alone: the validity of a code on a
// date, the card's texts, the creator and change lines, the count line,
// the flag bits, the period filters, the remark split, the level bounds,
// the type combinations and the lines of the team mail.

#include "Adminprefs.h"
#include "Frallovolgframe.h"
#include "db/Db.h"
#include "Llovolgregels.h"
#include "Mgrfoto.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Llovolgregels;

namespace {

// Runs the action and returns the text of its exception, or an empty string when it throws none,
// so that good and bad cases fit in one table.
QString Fout(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        // The bytes of what() are read as UTF-8, which keeps accented letters intact.
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

TEST(Llovolgregels, ValidityOfACodeOnADate)
{
    struct Geval
    {
        // An empty date leaves that side open.
        QDate Van, Tot, Datum;
        const char* Fout;
    };
    // Open sides fall back to 31/12/1899 and 31/12/2999, and both bounds belong to the period:
    // 30/06/2025 passes for a code that ends that day, 01/07/2025 does not. The message names the
    // bound that was crossed.
    const Geval gevallen[] = {
        {{}, {}, QDate(1899, 12, 31), ""},
        {{}, {}, QDate(2999, 12, 31), ""},
        {{}, {}, QDate(3000, 1, 1), "Code OUD (Oud motief) is enkel geldig tot 31/12/2999"},
        {{}, QDate(2025, 6, 30), QDate(2025, 6, 30), ""},
        {{}, QDate(2025, 6, 30), QDate(2025, 7, 1), "Code OUD (Oud motief) is enkel geldig tot 30/06/2025"},
        {QDate(2025, 9, 1), {}, QDate(2025, 8, 31), "Code OUD (Oud motief) is enkel geldig vanaf 01/09/2025"},
        {{}, {}, QDate(1899, 12, 30), "Code OUD (Oud motief) is enkel geldig vanaf 31/12/1899"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Fout([&] { CheckGeldigheidsPeriode(S("OUD"), S("Oud motief"), g.Van, g.Tot, g.Datum); }),
                  S(g.Fout))
            << g.Datum.toString().toStdString();
}

TEST(Llovolgregels, TheTextsOfThePupilCard)
{
    EXPECT_EQ(LeerlingOmschrijving(S("Lotte"), S("Peeters")), S("Lotte Peeters"));
    // A box number of spaces only counts as none, so no slash is added.
    EXPECT_EQ(AdresOmschrijving(S("Dorpsstraat"), S("1"), S("   ")), S("Dorpsstraat 1"));
    EXPECT_EQ(AdresOmschrijving(S("Dorpsstraat"), S("1"), S("B")), S("Dorpsstraat 1/B"));
    EXPECT_EQ(GemeenteOmschrijving(S("9000"), S("Gent")), S("9000 Gent"));
    EXPECT_EQ(KlasOmschrijving(S("6A"), S("Zesde leerjaar A")), S("6A Zesde leerjaar A"));
    // Two spaces follow the shorter word, so that the names of father and mother start at the same
    // position, the ninth.
    EXPECT_EQ(VaderOmschrijving(S("Jan"), S("Peeters")), S("Vader:  Jan Peeters"));
    EXPECT_EQ(MoederOmschrijving(S("An"), S("Claes")), S("Moeder: An Claes"));
    // Only day and year are checked; the month between them is left open.
    EXPECT_TRUE(DatumOmschrijving(QDate(2014, 3, 12)).startsWith(S("Geb. datum 12 ")));
    EXPECT_TRUE(DatumOmschrijving(QDate(2014, 3, 12)).endsWith(S(" 2014")));
    // Just the capital M counts as male, so the lower case letter and the empty text are refused
    // as well.
    for (const char* geslacht : {"V", "O", "X", "", "m"})
        EXPECT_FALSE(IsMannelijk(S(geslacht))) << geslacht;
    EXPECT_TRUE(IsMannelijk(S("M")));
    // This is a setting shared by the whole process, so it is put back at the end of the test;
    // later tests would otherwise see this folder.
    Adminprefs::FotoMap() = S("/foto/");
    EXPECT_EQ(Mgrfoto::ToonBestand(S("6A/LL_1.png")), S("/foto/6A/LL_1.png"));
    // A leading backslash does not make the path absolute: it is dropped and the folder put in
    // front. A path that starts with a slash is kept as it is.
    EXPECT_EQ(Mgrfoto::ToonBestand(S("\\6A/LL_1.png")), S("/foto/6A/LL_1.png"));
    EXPECT_EQ(Mgrfoto::ToonBestand(S("/elders/LL_1.png")), S("/elders/LL_1.png"));
    // Without a file name the result is empty, and not the bare folder.
    EXPECT_EQ(Mgrfoto::ToonBestand(QString()), QString());
    Adminprefs::SetDefaultAdminPrefs();
}

TEST(Llovolgregels, CreatorAndChangeLines)
{
    // Id 0 gives the fixed name, even though another name is passed along.
    EXPECT_EQ(AangemaaktDoor(0, S("Iemand")), S("Aangemaakt door: QUMOSOFT"));
    EXPECT_EQ(AangemaaktDoor(901, S("Sofie Martens")), S("Aangemaakt door: Sofie Martens"));
    // An id without a name still gets a line, with a placeholder. The change line below is left
    // out altogether in that case.
    EXPECT_EQ(AangemaaktDoor(777, std::nullopt), S("Aangemaakt door: !!!Niet beschikbaar!!!"));
    EXPECT_EQ(VeranderdDoor(false, S("Bart"), QDate(2026, 11, 3)), S("Veranderd door: Bart op 03/11/2026"));
    // The flag suppresses the line although name and date are known.
    EXPECT_EQ(VeranderdDoor(true, S("Bart"), QDate(2026, 11, 3)), QString());
    EXPECT_EQ(VeranderdDoor(false, std::nullopt, QDate(2026, 11, 3)), QString());
}

TEST(Llovolgregels, CountLineAndFlagBits)
{
    EXPECT_EQ(InterventieTelling({}), S("Geen interventies"));
    EXPECT_EQ(InterventieTelling({QDate(2026, 10, 7)}), S("1 interventie op 07/10/2026"));
    // Only the first and the last date of the list are named, so the list is given in order of
    // date.
    EXPECT_EQ(InterventieTelling({QDate(2026, 10, 7), QDate(2026, 11, 1), QDate(2026, 12, 1)}),
              S("3 interventies tussen 07/10/2026 en 01/12/2026"));
    EXPECT_EQ(VlagBit(S("VLAG1")), 1);
    // All digits after the word are read, so 10 is not taken for 1. A text without a number, or
    // one too short, gives -1.
    EXPECT_EQ(VlagBit(S("VLAG10")), 10);
    EXPECT_EQ(VlagBit(S("VLAGX")), -1);
    EXPECT_EQ(VlagBit(S("VLA")), -1);
}

TEST(Llovolgregels, PeriodFilters)
{
    using P = std::pair<QDate, QDate>;
    // Choice 2 is the school year before that of the date, choice 1 the year itself. March 2025
    // lies in the year that began in September 2024, so 2 gives 2023-2024.
    EXPECT_EQ(BegeleidingPeriode(2, QDate(2025, 3, 15)), P(QDate(2023, 9, 1), QDate(2024, 6, 30)));
    EXPECT_EQ(BegeleidingPeriode(1, QDate(2025, 3, 15)), P(QDate(2024, 9, 1), QDate(2025, 6, 30)));
    // Choice 0 sets no begin, which shows as an invalid date.
    EXPECT_FALSE(BegeleidingPeriode(0, QDate(2025, 3, 15)).first.isValid());
    // October comes after the start in September, so here the running year begins in the calendar
    // year of the date itself. With the March cases above, both sides of New Year are covered.
    EXPECT_EQ(InterventiePeriode(2, QDate(2024, 10, 15)), P(QDate(2023, 9, 1), QDate(2024, 6, 30)));
    EXPECT_EQ(InterventiePeriode(1, QDate(2024, 10, 15)), P(QDate(2024, 9, 1), QDate(2025, 6, 30)));
    EXPECT_EQ(InterventiePeriode(0, QDate(2024, 10, 15)).second, QDate(2999, 12, 31));
}

TEST(Llovolgregels, RemarkSplitAndLevels)
{
    // Exactly at the limit of 1024 characters: the short part holds it all and nothing is marked
    // as long. One character more is cut back to 1024 and sets Lang.
    const QString precies(1024, QLatin1Char('a'));
    EXPECT_EQ(SplitOpmerking(precies).Kort, precies);
    EXPECT_FALSE(SplitOpmerking(precies).Lang);
    const QString langer = precies + S("b");
    EXPECT_EQ(SplitOpmerking(langer).Kort, precies);
    EXPECT_TRUE(SplitOpmerking(langer).Lang);
    EXPECT_EQ(SplitOpmerking(QString()).Kort, QString());
    EXPECT_EQ(BegrensNiveau(99, 5), 5);
    EXPECT_EQ(BegrensNiveau(3, 5), 3);
    // Without a stored level the highest one applies, the same value that a level above it is
    // brought down to.
    EXPECT_EQ(BegrensNiveau(std::nullopt, 5), 5);
}

TEST(Llovolgregels, TypesMotivesAndStatusesByCombination)
{
    using namespace Combinatie;
    // rolFilter, rollen, guidance type combinations, listed, accepted
    struct Geval
    {
        int Filter, Rollen;
        // Empty when there is no guidance type to restrict the choice.
        std::optional<int> Begeleiding;
        bool Lijst, Aanvaard;
    };
    // Role filter and roles must share a bit: 4 and 2 do not, 6 and 2 do, and a filter of 0 lets
    // everything through. After that the guidance type must be active and allow the type; allowing
    // all wins over allowing none, and a selection needs the type to be listed.
    const Geval gevallen[] = {
        {0x1FFFE, 2, std::nullopt, false, true},
        {0, 2, std::nullopt, false, true},
        {4, 2, std::nullopt, false, false},
        {6, 2, std::nullopt, false, true},
        {6, 2, Actief | AllesInterventies, false, true},
        {6, 2, Actief | GeenInterventies, false, false},                     // "Niets toelaten"
        {6, 2, Actief | GeenInterventies | AllesInterventies, false, true},
        {6, 2, Actief | SelectieInterventies, false, false},                 // "Selectie toelaten"
        {6, 2, Actief | SelectieInterventies, true, true},
        {6, 2, AllesInterventies, false, false},                             // inactive guidance type
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(AcceptInterventieType(g.Filter, g.Rollen, g.Begeleiding, g.Lijst), g.Aanvaard)
            << g.Filter << " " << g.Begeleiding.value_or(-1) << " " << g.Lijst;
    EXPECT_TRUE(AcceptMotief(std::nullopt, false));
    EXPECT_TRUE(AcceptMotief(Actief | AllesMotieven, false));
    EXPECT_FALSE(AcceptMotief(Actief | GeenMotieven, false));
    EXPECT_FALSE(AcceptMotief(Actief | SelectieMotieven, false));
    EXPECT_TRUE(AcceptMotief(Actief | SelectieMotieven, true));
    // Being listed does not help when the active bit is missing.
    EXPECT_FALSE(AcceptMotief(AllesMotieven, true));
    EXPECT_TRUE(AcceptStatus(Actief | SelectieStatussen, true));
    // The selection bit for motives has no meaning for statuses, so what remains is the bit that
    // allows none.
    EXPECT_FALSE(AcceptStatus(Actief | GeenStatussen | SelectieMotieven, true));
}

TEST(Llovolgregels, TheLinesOfTheTeamMail)
{
    QStringList tekst = LeerlingRegels(S("Lotte"), S("Peeters"));
    VoegBlokToe(tekst, S("- Omschrijving begeleiding:"), S("Remediëring"));
    // An empty text adds nothing, not even its title, so this block is absent from the expected
    // lines.
    VoegBlokToe(tekst, S("- Opmerking:"), QString());
    // Each line of the text becomes a line of its own with a space in front, and a line of one
    // space closes the block.
    VoegBlokToe(tekst, S("- Besluit:"), S("Eerste regel\nTweede regel"));
    EXPECT_EQ(tekst, (QStringList{S("- Leerling:"), S(" Lotte Peeters"), QString(), S("- Omschrijving begeleiding:"),
                                  S(" Remediëring"), S(" "), S("- Besluit:"), S(" Eerste regel"), S(" Tweede regel"),
                                  S(" ")}));
    EXPECT_EQ(Onderwerp(S("LLVolg begeleiding: "), S("Lotte"), S("Peeters"), S("6A"), S("Leerbegeleiding")),
              S("LLVolg begeleiding: Lotte Peeters - 6A - Leerbegeleiding"));
    EXPECT_EQ(MailRegels(S("Onderwerp"), {}, {S("a")}), (QStringList{S("Subject: Onderwerp"), QString(), S("a")}));
    // With a message for the recipients, the title, the message and a dividing line come between
    // the subject and the body; without one, as above, they are left out.
    EXPECT_EQ(MailRegels(S("Onderwerp"), {S("Graag opvolgen")}, {S("a")}),
              (QStringList{S("Subject: Onderwerp"), QString(), S("Bericht aan ontvanger(s):"), S(" "),
                           S("Graag opvolgen"), S(" "), S(" ----- ----- ----- "), S(" "), S("a")}));
    EXPECT_EQ(OntvangerRegel(S("SMA"), S("Martens"), S("Sofie"), S("s@x.be"), S("LKR, TIT")),
              S("SMA - Martens Sofie - s@x.be -  LKR, TIT"));
}

TEST(LLOSecurity, APupilOutsideTheUsersOwnPupilsHasEveryRole)
{
    TLVSRollen rollen;
    // The level and the read level of the roles 1, 2 and 3, rising together so that the highest
    // role can be recognised by its numbers.
    const int niveaus[][2] = {{1, 2}, {2, 3}, {3, 5}};
    for (int i = 0; i < 3; ++i) {
        TLVSRol* rol = rollen.AddRol();
        rol->SetLVRID(i + 1);
        rol->SetSecurityLevel(niveaus[i][0]);
        rol->SetSecurityReadLevel(niveaus[i][1]);
    }
    TMijnleerlingenInfo mijn;
    // Only pupil 7 is the user's own, with role mask 2, which is bit 1 and so role 1.
    mijn.AddInfo(7, 70, 700, 2);
    TDataSet leerling;
    leerling.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger, 0);
    // The field has to be defined before the dataset is created; the single row added next is
    // rewritten for each case.
    leerling.CreateDataSet();
    leerling.Append();
    leerling.FieldByName(S("LL_ID"))->SetAsInteger(8);
    leerling.Post();
    struct Geval
    {
        int Leerling, Rollen, Niveau, Leesniveau;
    };
    // Pupil 8 is not in the list and gets bits 1 to 16, so the levels of the highest role, 3 and
    // 5. Pupil 7 has role 1 alone and gets 1 and 2.
    for (const Geval& g : {Geval{8, 0x1FFFE, 3, 5}, Geval{7, 2, 1, 2}}) {
        // A new object for each case, so no levels are carried over. It holds pointers to the
        // roles and the pupils, which are declared outside the loop and outlive it.
        TLLOSecurity security;
        security.SetLVSRollen(&rollen);
        security.SetMijnLeerlingenInfo(&mijn);
        leerling.Edit();
        leerling.FieldByName(S("LL_ID"))->SetAsInteger(g.Leerling);
        leerling.Post();
        // This call sets the role from the current row as well as returning it, so it comes before
        // the two levels are read.
        EXPECT_EQ(security.SetRolFromDataset(&leerling), g.Rollen) << g.Leerling;
        EXPECT_EQ(security.UserLevel(), g.Niveau) << g.Leerling;
        EXPECT_EQ(security.UserReadLevel(), g.Leesniveau) << g.Leerling;
    }
}
