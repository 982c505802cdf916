// The bulk address maintenance: the five actions as the user chooses them,
// their refusals on the client, and job 305 on the embedded server with a
// few addresses of the pupils 6 and 7 (a small fixture).

#include "Frmonderhoudadres.h"
#include "Remapregels.h"
#include "jobs/Onderhoudadresjobs.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include "Moduletest.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

namespace {

using namespace Remapregels;

// The rules without a screen. A conversion may run only when both of its look-ups are filled; a
// link to a parent or guardian needs none, as its address type follows from the action. Action 5
// does not exist: it is never enabled and has no type.
TEST(OnderhoudadresregelsTest, TheActionsNeedTheirLookupsAndLinkTheirType)
{
    const struct
    {
        int Actie;
        bool Leeg;   // enabled without any look-up
        bool Eigen;  // enabled with the action's own look-ups filled
        const char* Type;
        const char* Persoon;
    } cases[] = {
        {AdresTypeOmzetten, false, true, "", ""},
        {AdresBijOmzetten, false, true, "", ""},
        {AdresVader, true, true, "AP", "vader"},
        {AdresMoeder, true, true, "AM", "moeder"},
        {AdresVoogd, true, true, "AV", "voogd"},
        {5, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Actie);
        EXPECT_EQ(AdresUitvoerenMag(c.Actie, false, false, false, false), c.Leeg);
        // Only the look-ups of the action itself are passed as filled, the first pair for one
        // conversion and the second pair for the other. For the links both are false, so the call
        // equals the one above.
        const bool conversie = c.Actie == AdresTypeOmzetten;
        const bool bij = c.Actie == AdresBijOmzetten;
        EXPECT_EQ(AdresUitvoerenMag(c.Actie, conversie, conversie, bij, bij), c.Eigen);
        EXPECT_EQ(KoppelType(c.Actie), S(c.Type));
        // The hints exist only for the three links; an empty name marks the cases to skip.
        if (*c.Persoon) {
            EXPECT_EQ(KoppelHint(c.Actie),
                      S("Adressen van het type \"adres bij %1\" worden op het tabblad ouders in het scherm gezin\n"
                        "ingevuld in adres %1")
                          .arg(S(c.Persoon)));
            EXPECT_EQ(OverschrijfHint(c.Actie),
                      S("Indien er reeds een adres gekoppeld is aan %1 wordt dit overschreven").arg(S(c.Persoon)));
        }
    }
    // One look-up of a conversion is not enough.
    EXPECT_FALSE(AdresUitvoerenMag(AdresTypeOmzetten, true, false, false, false));
    EXPECT_FALSE(AdresUitvoerenMag(AdresBijOmzetten, false, false, true, false));
}

// Two pupils cover the two situations of a link: pupil 6 has addresses but no links yet, pupil 7
// is already linked to one address and has another of the mother's type.
class OnderhoudadresTest : public TModuleTest
{
protected:
    OnderhoudadresTest() : TModuleTest("OnderhoudadresTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("officialtables");
        // Pupil 6 has a mother's and a guardian's address apart, pupil 7
        // a mother's address beside the one already linked.
        Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_ADRESBIJ_FKP, LA_STRAAT) VALUES "
               "(331951, 6, %1, NULL, 'Moederstraat'), (331952, 6, %2, %3, 'Voogdstraat'), "
               "(331953, 7, %1, NULL, 'Tweede moederstraat'), (331954, 7, %4, NULL, 'Eerste moederstraat')")
                 .arg(Type("AM"))
                 .arg(Type("AV"))
                 .arg(Bij("02"))
                 .arg(Type("O")));
        // Fixed starting points: pupil 6 has no links, and pupil 7 points to 331954, a row
        // inserted just above. That address is of type "O", so only 331953 is a candidate for the
        // mother's link.
        Exec(S("UPDATE LEERLING SET LL_MOEDERADRES_FK = NULL, LL_VOOGDADRES_FK = NULL WHERE LL_ID = 6"));
        Exec(S("UPDATE LEERLING SET LL_MOEDERADRES_FK = 331954 WHERE LL_ID = 7"));
    }

    // Looks up the id by its code, so the tests do not depend on the numbering of the parameters.
    int Type(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = '%1'").arg(S(code))).toInt();
    }
    int Bij(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'PLAA' AND P_CODE = '%1'").arg(S(code))).toInt();
    }
    // A pupil without a link has NULL here, which reads as 0.
    int Moeder(int ll)
    {
        return Value(S("SELECT LL_MOEDERADRES_FK FROM LEERLING WHERE LL_ID = %1").arg(ll)).toInt();
    }
    int TypeVan(int la)
    {
        return Value(S("SELECT LA_TYPEADRES_FKP FROM LEERLINGADRES WHERE LA_ID = %1").arg(la)).toInt();
    }
};

TEST_F(OnderhoudadresTest, EveryActionEmptiesTheLookupsAndEnablesOnlyWhatItUses)
{
    auto* form = OpenFromMenu<TOnderhoudAdresForm>();
    EXPECT_EQ(form->Actie(), AdresTypeOmzetten);
    EXPECT_TRUE(form->Keuze(AdresTypeOmzetten)->isChecked());
    EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    // The order matches the columns of Lookups in the cases below; the three boxes follow the
    // order father, mother, guardian.
    TQumoLookupEdit* lookups[] = {form->TypeAdresVan(), form->TypeAdresNaar(), form->AdresBij(), form->AdresType()};
    const struct
    {
        int Actie;
        bool Lookups[4];
        bool Boxen[3];
        bool Uitvoeren;
    } cases[] = {
        {AdresBijOmzetten, {false, false, true, true}, {false, false, false}, false},
        {AdresVader, {false, false, false, false}, {true, false, false}, true},
        {AdresMoeder, {false, false, false, false}, {false, true, false}, true},
        {AdresVoogd, {false, false, false, false}, {false, false, true}, true},
        {AdresTypeOmzetten, {true, true, false, false}, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Actie);
        // What the previous action left behind.
        for (TQumoLookupEdit* edit : lookups)
            edit->SetLookupID(Type("AM"));
        // Everything is filled and ticked first, even what is disabled, so the checks after the
        // click prove that the choice empties it.
        for (int i = AdresVader; i <= AdresVoogd; ++i)
            form->Overschrijven(i)->setChecked(true);
        form->Keuze(c.Actie)->click();
        EXPECT_EQ(form->Actie(), c.Actie);
        for (int i = 0; i < 4; ++i) {
            // -1 is the value of an empty look-up.
            EXPECT_EQ(lookups[i]->GetLookupID(), -1) << i;
            EXPECT_EQ(lookups[i]->isEnabled(), c.Lookups[i]) << i;
        }
        for (int i = 0; i < 3; ++i) {
            // Adding i relies on the three link actions having consecutive numbers, starting with
            // the father.
            EXPECT_FALSE(form->Overschrijven(AdresVader + i)->isChecked()) << i;
            EXPECT_EQ(form->Overschrijven(AdresVader + i)->isEnabled(), c.Boxen[i]) << i;
        }
        EXPECT_EQ(form->AUitvoeren()->isEnabled(), c.Uitvoeren);
    }
    EXPECT_EQ(form->Keuze(AdresVader)->toolTip(), KoppelHint(AdresVader));
    EXPECT_EQ(form->Overschrijven(AdresVoogd)->toolTip(), OverschrijfHint(AdresVoogd));
    // Both look-ups of a conversion enable it.
    form->TypeAdresVan()->SetLookupID(Type("AV"));
    // One of the two look-ups does not suffice, as in AdresUitvoerenMag.
    EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    form->TypeAdresNaar()->SetLookupID(Type("ALA"));
    EXPECT_TRUE(form->AUitvoeren()->isEnabled());
}

TEST_F(OnderhoudadresTest, NeitherConversionGoesToTheOfficialType)
{
    auto* form = OpenFromMenu<TOnderhoudAdresForm>();
    form->TypeAdresVan()->SetLookupID(Type("AV"));
    form->TypeAdresNaar()->SetLookupID(Type("O"));
    form->AUitvoeren()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Naar type adres mag niet van het type 'O' zijn."));
    // The screen refuses before a job is requested, so the job number keeps its starting value -1.
    EXPECT_EQ(form->JobID(), -1);
    form->Keuze(AdresBijOmzetten)->click();
    form->AdresBij()->SetLookupID(Bij("02"));
    form->AdresType()->SetLookupID(Type("O"));
    // Both refusals have the same text. Without clearing, the message of the first attempt could
    // pass for that of the second.
    FDialogs.Clear();
    form->AUitvoeren()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Naar type adres mag niet van het type 'O' zijn."));
    EXPECT_EQ(TypeVan(331952), Type("AV"));
    EXPECT_EQ(form->JobID(), -1);
    FDialogs.Clear();
}

TEST_F(OnderhoudadresTest, TheConversionsRunAsJob305UnderAFreshJobEachTime)
{
    auto* form = OpenFromMenu<TOnderhoudAdresForm>();
    form->TypeAdresVan()->SetLookupID(Type("AV"));
    form->TypeAdresNaar()->SetLookupID(Type("ALA"));
    form->AUitvoeren()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("De taak werd met success uitgevoerd."));
    // The conversion covers all addresses of the chosen type, so afterwards none of type "AV" is
    // left.
    EXPECT_EQ(TypeVan(331952), Type("ALA"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_TYPEADRES_FKP = %1").arg(Type("AV"))).toInt(), 0);
    // Kept for comparison: the second run must get a job number of its own.
    const int eerste = form->JobID();
    EXPECT_GT(eerste, 0);

    form->Keuze(AdresBijOmzetten)->click();
    form->AdresBij()->SetLookupID(Bij("02"));
    form->AdresType()->SetLookupID(Type("AV"));
    form->AUitvoeren()->trigger();
    // This conversion selects by where the address is: 331952 has "02" and changes back to "AV",
    // while 331951 has no such value and keeps "AM".
    EXPECT_EQ(TypeVan(331952), Type("AV"));
    EXPECT_EQ(TypeVan(331951), Type("AM"));
    EXPECT_NE(form->JobID(), eerste);
    EXPECT_EQ(FDialogs.Texts(), QStringList(2, S("De taak werd met success uitgevoerd.")));
    FDialogs.Clear();
}

TEST_F(OnderhoudadresTest, LinkingKeepsAnExistingLinkUnlessOverwritten)
{
    auto* form = OpenFromMenu<TOnderhoudAdresForm>();
    form->Keuze(AdresMoeder)->click();
    form->AUitvoeren()->trigger();
    // Without overwriting only the empty link is filled: pupil 6 gets 331951, pupil 7 keeps
    // 331954.
    EXPECT_EQ(Moeder(6), 331951);
    EXPECT_EQ(Moeder(7), 331954);
    // The box is ticked after choosing the action, because the choice clears it. Now pupil 7 moves
    // to 331953.
    form->Overschrijven(AdresMoeder)->setChecked(true);
    form->AUitvoeren()->trigger();
    EXPECT_EQ(Moeder(7), 331953);
    form->Keuze(AdresVoogd)->click();
    form->AUitvoeren()->trigger();
    EXPECT_EQ(Value(S("SELECT LL_VOOGDADRES_FK FROM LEERLING WHERE LL_ID = 6")).toInt(), 331952);
    // One message for each of the three runs, so no run was refused.
    EXPECT_EQ(FDialogs.Count(), 3);
    FDialogs.Clear();
}

TEST_F(OnderhoudadresTest, OnlyAnAdministratorRunsJob305)
{
    // The user does get rights on the screen. The refusal must therefore come from the job itself,
    // which asks for an administrator.
    FServer.CreateUser(S("gewoon"), {{S("TOnderhoudAdresForm"), 15}});
    auto connection = FServer.Login(S("gewoon"));
    IQumoAppServer& server = connection->Server();
    const int jobID = int(server.GetNewID(S("GEN_JOBID")));
    try {
        // The data are the action, the first look-up, the second one or -1, and whether to
        // overwrite. With 1 the link of pupil 7 would move to 331953, so finding 331954 afterwards
        // shows that nothing ran.
        server.ExecuteJob(Onderhoudadresjobs::JobOnderhoudAdressen, jobID, QVariantList{AdresMoeder, Type("AM"), -1, 1});
        ADD_FAILURE() << "job 305 ran for a plain user";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S(Onderhoudadresjobs::EnkelBeheerder));
    }
    EXPECT_EQ(Moeder(7), 331954);
    // The server checks the data itself too.
    IQumoAppServer& beheerder = FServer.Connection()->Server();
    // These calls run on the fixture's own connection and bypass the screen. They cover the
    // official type as target, a missing type, a father's link given the mother's type, and a task
    // number that does not exist.
    const struct
    {
        QVariantList Data;
        const char* Fout;
    } cases[] = {
        {{AdresTypeOmzetten, Type("AV"), Type("O"), 0}, Onderhoudadresjobs::NaarTypeO},
        {{AdresBijOmzetten, Bij("02"), Type("O"), 0}, Onderhoudadresjobs::NaarTypeO},
        {{AdresTypeOmzetten, -1, Type("AM"), 0}, Onderhoudadresjobs::TypeOnbekend},
        {{AdresVader, Type("AM"), -1, 0}, Onderhoudadresjobs::TypeOnbekend},
        {{7, Type("AM"), -1, 0}, Onderhoudadresjobs::OngekendeTaak},
    };
    for (const auto& c : cases) {
        try {
            // Each call takes a new job number.
            beheerder.ExecuteJob(Onderhoudadresjobs::JobOnderhoudAdressen, int(beheerder.GetNewID(S("GEN_JOBID"))),
                                 c.Data);
            ADD_FAILURE() << c.Fout;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(c.Fout));
        }
    }
    // The refusals left the data alone: the address still has its type and pupil 6 still has no
    // mother's link.
    EXPECT_EQ(TypeVan(331952), Type("AV"));
    EXPECT_EQ(Moeder(6), 0);
}

} // namespace
