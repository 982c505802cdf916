// The Office 365 module: its one ordered registration, the menu filter of
// the program that hides its screens without the synchronisation, and the
// rules of tenants and communication entities.

#include "Entiteitregels.h"
#include "Regcloudaccounts.h"
#include "Tenantregels.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"

namespace {

// Fixture for the registration tests. Its server gets the school jobs, and its helper flattens
// what the form manager holds for this module into text rows, so that a whole table can be
// compared at once. The rule tests further down do not use it: they call the functions of
// Entiteitregels and Tenantregels directly and need no server or screen.
class RegcloudaccountsTest : public TModuleTest
{
protected:
    RegcloudaccountsTest() : TModuleTest("RegcloudaccountsTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    // "kind|class|module|path|number" of the module's registrations.
    static QStringList Registered()
    {
        // A row keeps its bars when a field is empty: a dialog without a menu path reads
        // "D|TOffice365ScheduleConfigDialog|cloudaccounts||425". Each kind other than fkDialog is
        // written as "F".
        QStringList rows;
        // The module name is compared without regard to case because the dialogs register as
        // "cloudaccounts" and the forms as "Cloudaccounts". An exact comparison would lose one of
        // the two groups. The row keeps the spelling as registered, so the expected list still
        // tells them apart.
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module.compare(S("cloudaccounts"), Qt::CaseInsensitive) == 0)
                rows << S(def->Kind == TQumoFormKind::fkDialog ? "D" : "F") + S("|") + def->ClassName() + S("|")
                            + def->Module + S("|") + def->MenuPath + S("|") + QString::number(def->Number);
        return rows;
    }
};

TEST_F(RegcloudaccountsTest, TheWholeTableIsRegisteredInItsOrder)
{
    QHash<QString, TQumoFormClass> standIns;
    for (const Regcloudaccounts::TRegistratie& row : Regcloudaccounts::Registraties())
        standIns.insert(S(row.ClassName),
                        TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    Regcloudaccounts::RegisterForms(FormManager(), standIns);
    // %1 is the class and %2 the path below "Office 365". The menu path has bars of its own, so a
    // row with a menu splits into more than five parts; compare rows as whole texts and do not
    // take them apart on the bar.
    const QString o = S("F|%1|Cloudaccounts|Office 365|%2|0");
    const QString n = S("F|%1|Cloudaccounts||0");
    // Three dialogs with a number and no menu path come first, then six forms without a menu path,
    // then 23 forms in the menu. All forms carry number 0.
    EXPECT_EQ(Registered(), (QStringList{
                                S("D|TOffice365ScheduleConfigDialog|cloudaccounts||425"),
                                S("D|TOffice365ScheduleSyncMembersDialog|cloudaccounts||428"),
                                S("D|TOffice365ScheduleSyncPowerShellDialog|cloudaccounts||434"),
                                n.arg(S("TO365COEInstellingenForm")),
                                n.arg(S("TO365LicentieProfielenForm")),
                                n.arg(S("TO365InstellingenEntiteitenForm")),
                                n.arg(S("TO365InstellingenLLEntiteitenForm")),
                                n.arg(S("TO365InstellingenPSEntiteitenForm")),
                                n.arg(S("TO365OverzichtAzureActiveDirectoriesForm")),
                                o.arg(S("TAzureActiveDirectoriesForm"), S("Configuratie|Azure active directories")),
                                o.arg(S("TO365COEForm"), S("Configuratie|Communicatie entiteiten")),
                                o.arg(S("TO365InstellingCodesForm"), S("Configuratie|Alternatieve instellingscodes")),
                                o.arg(S("TO365StandaardGroepsDefinitiesForm"), S("Groepen|Beheer standaard groepsdefinities")),
                                o.arg(S("TO365BeheerGroepenPerInstellingForm"), S("Groepen|Beheer groepen per instelling")),
                                o.arg(S("TO365GroepenPerInstellingForm"), S("Groepen|Overzicht groepen per instelling")),
                                o.arg(S("TO365GroepenPerTenantForm"), S("Groepen|Overzicht groepen per tenant")),
                                o.arg(S("TO365TeamsAanmakenInGroepForm"), S("Teams|Teams aanmaken in groep")),
                                o.arg(S("TO365BeheerTeamsForm"), S("Teams|Beheer teams per instelling")),
                                o.arg(S("TO365TeamsPerInstellingForm"), S("Teams|Overzicht teams per instelling")),
                                o.arg(S("TO365TeamsPerTenantForm"), S("Teams|Overzicht teams per tenant")),
                                o.arg(S("TO365LLUserBeheerForm"), S("Gebruikers|Beheer leerling gebruikers per instelling")),
                                o.arg(S("TO365PSUserBeheerForm"), S("Gebruikers|Beheer personeel gebruikers per instelling")),
                                o.arg(S("TO365OverzichtUserForm"), S("Gebruikers|Overzicht gebruikers per tenant")),
                                o.arg(S("TO365IndividuToevoegenForm"),
                                      S("Gebruikers|Personeelslid toevoegen aan - verwijderen uit groep")),
                                o.arg(S("TO365DomeinSwitchLLForm"), S("Gebruikers|Domein switch")),
                                o.arg(S("TO365ContactpersonenForm"), S("Contactpersonen|Contactpersonen per tenant")),
                                o.arg(S("TO365ExportPowerShellForm"), S("Powershell|Creatie export bestand Powershell")),
                                o.arg(S("TO365CommunicatieLogboekLLForm"), S("Logboek|Communicatielogboek leerlingen")),
                                o.arg(S("TO365CommunicatieLogboekPSForm"), S("Logboek|Communicatielogboek personeel")),
                                o.arg(S("TO365CommunicatieLogboekGroepenForm"), S("Logboek|Communicatielogboek groepen")),
                                o.arg(S("TO365SchedulerLogboekForm"), S("Logboek|Scheduler logboek")),
                                o.arg(S("TO365ImportUsersForm"), S("Extra|Import gebruikers")),
                            }));
}

TEST_F(RegcloudaccountsTest, TheModuleRegistersItsBuiltScreensOnceWithTheirCaptions)
{
    // Loading twice is the point: the second call must find the module present and leave the
    // initialization count at 1, otherwise the registrations could be made a second time.
    LoadModule("cloudaccounts");
    LoadModule("cloudaccounts");
    EXPECT_EQ(Regcloudaccounts::InitializationCount(), 1);
    struct TScherm
    {
        const char* Class;
        const char* Caption;
    };
    // Captions are compared to the letter and cannot be derived from the menu path:
    // TO365TeamsPerTenantForm sits under "Overzicht teams per tenant" but is captioned "Office365:
    // Teams per tenant". The PowerShell dialog is the one caption here that starts with "Office
    // 365", with a space.
    for (const TScherm& c :
         {TScherm{"TO365COEInstellingenForm", "Office365: Communicatie entiteiten gekoppelde instellingen"},
          TScherm{"TO365LicentieProfielenForm", "Office365: Licentie profielen"},
          TScherm{"TO365InstellingenEntiteitenForm", "Office365: Overzicht instellingen met communicatie entiteit"},
          TScherm{"TO365InstellingenLLEntiteitenForm",
                  "Office365: Overzicht instellingen met leerling communicatie entiteit"},
          TScherm{"TO365InstellingenPSEntiteitenForm",
                  "Office365: Overzicht instellingen met personeel communicatie entiteit"},
          TScherm{"TO365OverzichtAzureActiveDirectoriesForm", "Office365: Overzicht Azure active directories"},
          TScherm{"TAzureActiveDirectoriesForm", "Office365: Azure active directories"},
          TScherm{"TO365COEForm", "Office365: Communicatie entiteiten"},
          TScherm{"TO365InstellingCodesForm", "Office365: Alternatieve instellingcodes"},
          TScherm{"TO365StandaardGroepsDefinitiesForm", "Office365: Beheer standaard groepsdefinities"},
          TScherm{"TO365LLUserBeheerForm", "Office365: Gebruikersbeheer leerlingen"},
          TScherm{"TO365PSUserBeheerForm", "Office365: Gebruikersbeheer personeel"},
          TScherm{"TO365DomeinSwitchLLForm", "Office365: Domein switch"},
          TScherm{"TO365ContactpersonenForm", "Office365: Contactpersonen"},
          TScherm{"TO365IndividuToevoegenForm", "Office365: Personeelslid toevoegen aan - verwijderen uit groep"},
          TScherm{"TO365GroepenPerInstellingForm", "Office365: Overzicht groepen per instelling"},
          TScherm{"TO365GroepenPerTenantForm", "Office365: Overzicht groepen per tenant"},
          TScherm{"TO365BeheerGroepenPerInstellingForm", "Office365: Beheer groepen per instelling"},
          TScherm{"TO365OverzichtUserForm", "Office365: Overzicht gebruikers per tenant"},
          TScherm{"TO365TeamsAanmakenInGroepForm", "Office365: Teams aanmaken in groep"},
          TScherm{"TO365BeheerTeamsForm", "Office365: Beheer teams per instelling"},
          TScherm{"TO365TeamsPerInstellingForm", "Office365: Teams per instelling"},
          TScherm{"TO365TeamsPerTenantForm", "Office365: Teams per tenant"},
          TScherm{"TOffice365ScheduleConfigDialog", "Office365: Acties verwerken"},
          TScherm{"TOffice365ScheduleSyncMembersDialog", "Office365: Schedule synchronisatie groepsleden"},
          TScherm{"TOffice365ScheduleSyncPowerShellDialog", "Office 365: powershell synchronisatie"},
          TScherm{"TO365ExportPowerShellForm", "Office365: Creatie exportbestand Powershell"},
          TScherm{"TO365CommunicatieLogboekLLForm", "Office365: Communicatielogboek leerlingen"},
          TScherm{"TO365CommunicatieLogboekPSForm", "Office365: Communicatielogboek personeel"},
          TScherm{"TO365CommunicatieLogboekGroepenForm", "Office365: Communicatielogboek groepen"},
          TScherm{"TO365SchedulerLogboekForm", "Office365: Scheduler logboek"},
          TScherm{"TO365ImportUsersForm", "Office365: Import users"}}) {
        // All screens run through the same checks, so without this trace a failure would not tell
        // which class it belongs to.
        SCOPED_TRACE(c.Class);
        // An ASSERT leaves the whole test, not just this turn of the loop: after the first class
        // that is not registered the remaining screens are not looked at.
        ASSERT_NE(FormManager().FindFormDef(S(c.Class)), nullptr);
        // The form is created without an owner, so the unique_ptr is what deletes it at the end of
        // each turn.
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(c.Class)));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
        EXPECT_EQ(form->Group(), S("Office365"));
    }
    // The caption list above has 32 entries too. A new screen therefore needs a row in the
    // previous test, a caption above and a higher count here.
    EXPECT_EQ(Registered().size(), 32) << "the later screens come with their own work";
}

// ---------------------------------------------------------------- rules

TEST(Entiteitregels, TheFirstPairOfGroupKindsBothAllowedIsRefusedNamingBoth)
{
    // A is the bit number of the security group and B that of the Office group of the same kind;
    // the two texts are the names the message must give, in that order.
    struct TPaar
    {
        int A;
        int B;
        const char* Beveiliging;
        const char* Office;
    };
    // The bit numbers must be listed, not calculated. For the first four pairs B is A + 1, but 19
    // goes with 25, and the staff pairs run 26 with 21 up to 29 with 24.
    for (const TPaar& c :
         {TPaar{7, 8, "Instelling leerlingen (Beveiligingsgroep)", "Instelling leerlingen (Office groep)"},
          TPaar{10, 11, "Klas leerlingen (Beveiligingsgroep)", "Klas leerlingen (Office groep)"},
          TPaar{13, 14, "Klasgroep leerlingen (Beveiligingsgroep)", "Klasgroep leerlingen (Office groep)"},
          TPaar{16, 17, "Leseenheid leerlingen (Beveiligingsgroep)", "Leseenheid leerlingen (Office groep)"},
          TPaar{19, 25, "Leerlinggroep leerlingen (Beveiligingsgroep)", "Leerlinggroep leerlingen (Office groep)"},
          TPaar{26, 21, "Instelling personeel (Beveiligingsgroep)", "Instelling leerkrachten (Office groep)"},
          TPaar{27, 22, "Klas personeel (Beveiligingsgroep)", "Klas leerkrachten (Office groep)"},
          TPaar{28, 23, "Klasgroep personeel (Beveiligingsgroep)", "Klasgroep leerkrachten (Office groep)"},
          TPaar{29, 24, "Leseenheid personeel (Beveiligingsgroep)", "Leseenheid leerkrachten (Office groep)"}}) {
        // Bit numbers become a mask here: 7 and 8 give 128 + 256 = 384. The shift is done in
        // qint64, the width in which the flags are passed.
        const qint64 flags = (qint64(1) << c.A) | (qint64(1) << c.B);
        // The message has a space before its line break. The comparison is exact, so that space is
        // part of what is tested.
        EXPECT_EQ(Entiteitregels::GroepFlagsFout(flags),
                  S("%1 en %2 \nmogen niet gelijktijdig aan staan").arg(S(c.Beveiliging), S(c.Office)));
        // Either one alone is fine.
        EXPECT_EQ(Entiteitregels::GroepFlagsFout(qint64(1) << c.A), QString());
        EXPECT_EQ(Entiteitregels::GroepFlagsFout(qint64(1) << c.B), QString());
    }
    // Distribution lists and the other switches pair with nothing; the
    // first pair in the checking order is named.
    EXPECT_EQ(Entiteitregels::GroepFlagsFout(0x7FFFFFFF & ~((1 << 8) | (1 << 11) | (1 << 14) | (1 << 17) | (1 << 25)
                                                            | (1 << 21) | (1 << 22) | (1 << 23) | (1 << 24))),
              QString());
    // Two pairs are complete here, 29 with 24 and 10 with 11. The message names 10 with 11, which
    // stands earlier in the table above; the order in which the bits are combined plays no part.
    EXPECT_TRUE(Entiteitregels::GroepFlagsFout((1 << 29) | (1 << 24) | (1 << 10) | (1 << 11))
                    .startsWith(S("Klas leerlingen (Beveiligingsgroep)")));
}

// The first argument is the entity type, 0 for pupils and 1 for staff, the second the group flags
// and the third the choice for building the user name, where 15 is the staff code.
TEST(Entiteitregels, TheChecksBeforePostingInTheirOrder)
{
    // The pairs come first, then the staff code for a pupil entity.
    try {
        // This call breaks both rules at once, flags 7 and 8 together and choice 15 for a pupil
        // entity. That the message is about the pair proves which check runs first. ADD_FAILURE is
        // reached only when nothing was thrown.
        Entiteitregels::ControleerVoorBewaren(0, (1 << 7) | (1 << 8), 15);
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_TRUE(e.Message().startsWith(S("Instelling leerlingen (Beveiligingsgroep) en")));
    }
    try {
        // With flags 0 no pair can be complete, so the only rule left to break is the one about
        // the staff code.
        Entiteitregels::ControleerVoorBewaren(0, 0, 15);
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Opbouw gebruikersnaam PSCode kan enkel bij type entiteit personeel."));
    }
    // Both neighbours of the refused case pass: choice 15 with type staff, and choice 14 with type
    // pupil. The refusal thus needs the type and the choice together.
    EXPECT_NO_THROW(Entiteitregels::ControleerVoorBewaren(1, 0, 15));
    EXPECT_NO_THROW(Entiteitregels::ControleerVoorBewaren(0, 0, 14));
}

TEST(Entiteitregels, TheRoepnaamNoteAndTheCodesWithoutSpaces)
{
    // The indexes that ask for the note are collected first and compared as lists, so a failure
    // shows the complete set. The loops cover choices 0 to 15 for the user name and 0 to 5 for the
    // display name; changed numbering in either breaks the lists.
    QList<int> gebruikersnaam, weergavenaam;
    for (int i = 0; i < 16; ++i)
        if (Entiteitregels::RoepnaamNotaBijGebruikersnaam(i))
            gebruikersnaam << i;
    for (int i = 0; i < 6; ++i)
        if (Entiteitregels::RoepnaamNotaBijWeergavenaam(i))
            weergavenaam << i;
    EXPECT_EQ(gebruikersnaam, (QList<int>{4, 5, 6, 7, 11, 12}));
    EXPECT_EQ(weergavenaam, (QList<int>{1, 3, 5}));
    // Spaces go everywhere, also inside the text and when doubled, not just at both ends as
    // trimming would do.
    EXPECT_EQ(Entiteitregels::ZonderSpaties(S(" A B  C ")), S("ABC"));
}

TEST(Tenantregels, TypeSenderAndRecipientRules)
{
    // Type 0 is still a known value but is refused with a text telling the user what to do
    // instead; type 1 passes.
    try {
        Tenantregels::ControleerType(0);
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Toepassingstype systeem eigen kan niet meer gebruikt worden.\n"
                                 "Gelieve een Web-app/-API te registreren."));
    }
    EXPECT_NO_THROW(Tenantregels::ControleerType(1));

    const QStringList domeinen{S("zonnedal.be"), S("leerling.zonnedal.be")};
    // An empty sender is accepted: the domain is checked only once an address has been filled in.
    EXPECT_NO_THROW(Tenantregels::ControleerAfzender(QString(), domeinen));
    EXPECT_NO_THROW(Tenantregels::ControleerAfzender(S("ict@zonnedal.be"), domeinen));
    // Three ways to miss the list: another domain, the right domain in capitals, and a subdomain
    // that is not listed itself. The part after the @ must equal an entry exactly, so
    // "zonnedal.be" does not cover "sub.zonnedal.be".
    for (const char* afzender : {"ict@elders.be", "ict@ZONNEDAL.be", "ict@sub.zonnedal.be"}) {
        try {
            Tenantregels::ControleerAfzender(S(afzender), domeinen);
            ADD_FAILURE() << afzender;
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), S("Domein van de afzender moet een domein zijn dat behoort tot de tenant"));
        }
    }

    // An address can be added when it is not in the list yet and looks like an address. "geen
    // adres" is refused against an empty list, so that refusal cannot come from the check on
    // duplicates.
    EXPECT_TRUE(Tenantregels::KanToevoegen(S("a@zonnedal.be"), {S("b@zonnedal.be")}));
    EXPECT_FALSE(Tenantregels::KanToevoegen(S("a@zonnedal.be"), {S("a@zonnedal.be")}));
    EXPECT_FALSE(Tenantregels::KanToevoegen(S("geen adres"), {}));
    // Either condition is enough; only when both are false is fetching ruled out.
    EXPECT_TRUE(Tenantregels::KanOphalen(true, false));
    EXPECT_TRUE(Tenantregels::KanOphalen(false, true));
    EXPECT_FALSE(Tenantregels::KanOphalen(false, false));
}

TEST(Tenantregels, TheWarningGoesToJsonAndBack)
{
    // The members are filled by position: sender, recipients, CC and BCC. BCC stays empty on
    // purpose of the round trip below.
    const Tenantregels::TWaarschuwing w{S("ict@zonnedal.be"), {S("a@zonnedal.be"), S("b@zonnedal.be")},
                                        {S("c@zonnedal.be")}, {}};
    const QString json = Tenantregels::WaarschuwingNaarJson(w);
    // Each list becomes one text joined with commas, and an empty list is still written, as "".
    // The whole text is compared, so the key names, "_To" with its underscore included, and their
    // order are fixed.
    EXPECT_EQ(json, S(R"({"From":"ict@zonnedal.be","_To":"a@zonnedal.be,b@zonnedal.be","CC":"c@zonnedal.be","BCC":""})"));
    const Tenantregels::TWaarschuwing terug = Tenantregels::WaarschuwingUitJson(json);
    EXPECT_EQ(terug.Afzender, w.Afzender);
    EXPECT_EQ(terug.Aan, w.Aan);
    EXPECT_EQ(terug.CC, w.CC);
    // The empty text must come back as an empty list. Plainly splitting "" with QString::split
    // would give a list with one empty entry, in effect a recipient without an address.
    EXPECT_TRUE(terug.BCC.isEmpty());
    // Empty text counts as a warning that was not filled in and gives empty lists, while text that
    // is not valid JSON throws. A caller must be ready for the second case.
    EXPECT_TRUE(Tenantregels::WaarschuwingUitJson(QString()).Aan.isEmpty());
    EXPECT_THROW(Tenantregels::WaarschuwingUitJson(S("{geen json")), Exception);
}

TEST(Tenantregels, TheTextsOfALoggedCall)
{
    EXPECT_EQ(Tenantregels::RequestTypeTekst(1), S("Domeinen ophalen"));
    EXPECT_EQ(Tenantregels::RequestTypeTekst(2), S("Licenties ophalen"));
    EXPECT_EQ(Tenantregels::RequestTypeTekst(100), S("Versturen mail"));
    // A number without a text, here 101 just past the mail call, gives an empty string and no
    // exception.
    EXPECT_EQ(Tenantregels::RequestTypeTekst(101), QString());
    EXPECT_EQ(Tenantregels::BronTekst(0), S("Auzure active directory"));
    EXPECT_EQ(Tenantregels::BronTekst(1), S("Office ID"));
    // The hint tells only whether a secret is present; the function receives a bool and not the
    // secret itself.
    EXPECT_EQ(Tenantregels::SecretHint(true), S("Bewaard in de databank"));
    EXPECT_EQ(Tenantregels::SecretHint(false), S("Nog geen client secret aanwezig"));
}

} // namespace
