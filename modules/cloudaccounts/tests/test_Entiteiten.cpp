// The communication entities of the demo tenant, opened from their menu
// entry under the tenant screen and driven through their controls: the
// switches of a new entity, the group pairs and the staff code refused
// before posting, a type switch clearing the switches, the warnings of a
// group name without the institution; linking institutions to an entity;
// the institutions' alternative codes; the overviews of institutions with
// an entity.

#include "Frmazureactivedirectories.h"
#include "Frmo365coe.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The tests share one course: the server is readied, the entity screen is opened, and its controls
// are driven by object name as a user would. Results are read twice, from the form's dataset for
// what the screen holds and with SQL for what was really stored.
class EntiteitTest : public TModuleTest
{
protected:
    EntiteitTest() : TModuleTest("EntiteitTest") {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // Adding 4 leaves the other flags in the column alone. It equals setting that flag only
        // while the flag is clear: on a value that holds it already the sum carries over, as 4 + 4
        // = 8.
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
    }

    TO365COEForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365COEForm>();
    }

    // A missing control fails the test under its name but does not stop it: the null pointer is
    // returned, so a caller that must go on with the control asserts on it first, as Choose does.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
    // helper emits it by hand. Without it, code hanging on that signal would not run. The ASSERT
    // ends this helper, not the test that called it.
    static void Choose(QWidget* form, const char* combo, int index)
    {
        auto* box = Child<TQumoDBComboBox>(form, combo);
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Reads one field of each row in the dataset's current order. The walk ends at Eof, so the
    // cursor is no longer on the row it was on: a test that needs a certain row locates it
    // afterwards.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(EntiteitTest, TheEntitiesOfTheTenantOpenUnderTheTenantListFromTheMenu)
{
    TO365COEForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The cast gives null when the form has no master or one of another class, so it proves which
    // screen lies above before its controls are used.
    auto* tenants = dynamic_cast<TAzureActiveDirectoriesForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(tenants, nullptr) << "the tenant screen is the entities' list";
    EXPECT_TRUE(Child<QTabWidget>(tenants, "PCFiche")->isHidden()) << "only the tenant list shows";
    EXPECT_TRUE(tenants->CDSAzureAD()->ReadOnly());
    TQumoClientDataSet* coe = form->CDSCOE();
    EXPECT_EQ(Column(coe, "OCE_NAAM"),
              (QStringList{S("Archief"), S("Leerlingen"), S("Leerlingen Sint-Michiels"), S("Personeel")}));
    // Moving to another row is enough to turn the group page: the staff entity brings page 1 to
    // the front, and the pupils' entity located further on brings back page 0.
    ASSERT_TRUE(coe->Locate(S("OCE_NAAM"), S("Personeel")));
    EXPECT_EQ(coe->FieldByName(S("TYPETEKST"))->AsString(), S("Personeel"));
    EXPECT_EQ(coe->FieldByName(S("DOMEIN"))->AsString(), S("zonnedal.be"));
    EXPECT_EQ(Child<QTabWidget>(form, "PCGroepen")->currentIndex(), 1) << "the staff group page";
    ASSERT_TRUE(coe->Locate(S("OCE_NAAM"), S("Leerlingen Sint-Michiels")));
    EXPECT_EQ(coe->FieldByName(S("TYPETEKST"))->AsString(), S("Leerlingen"));
    EXPECT_EQ(Child<QTabWidget>(form, "PCGroepen")->currentIndex(), 0);
    // roepnaam.achternaam and roepnaam achternaam: the note stands by both.
    EXPECT_FALSE(Child<QLabel>(form, "LNotaGebruikersnaam")->isHidden());
    EXPECT_FALSE(Child<QLabel>(form, "LNotaWeergavenaam")->isHidden());
    ASSERT_TRUE(coe->Locate(S("OCE_NAAM"), S("Leerlingen")));
    EXPECT_TRUE(Child<QLabel>(form, "LNotaGebruikersnaam")->isHidden());
    // Splitting counts the newlines plus one, so 6 means a tooltip of six lines.
    EXPECT_EQ(form->FlagBox(30)->toolTip().split(QLatin1Char('\n')).size(), 6);
    EXPECT_EQ(form->FlagBox(7)->text(), S("Instelling leerlingen (Beveiligingsgroep)"));
    EXPECT_EQ(form->FlagBox(21)->text(), S("Instelling leerkrachten (Office groep)"));
}

TEST_F(EntiteitTest, ANewEntityIsCheckedBeforeItIsPosted)
{
    TO365COEForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* coe = form->CDSCOE();
    Trigger(form, "ANieuw");
    EXPECT_EQ(coe->FieldByName(S("OCE_FLAGS"))->AsInteger(), 0);
    // These flags come with the new record, before anything is filled in. The 16 is never touched
    // here and must turn up unchanged in the stored row.
    EXPECT_EQ(coe->FieldByName(S("OCE_FLAGSBIS"))->AsInteger(), 16);
    Child<TQumoDBEdit>(form, "EDCode")->setText(S("LLNIEUW"));
    // The field is set as well as the edit, so the code is in the record whether or not the edit
    // has passed on a text that was set by program.
    coe->FieldByName(S("OCE_CODE"))->SetAsString(S("LLNIEUW"));
    coe->FieldByName(S("OCE_NAAM"))->SetAsString(S("Nieuwe leerlingen"));
    // Switches 7 and 8 form one of the pairs that exclude each other: both are turned on to
    // provoke the refusal, which names them by their captions.
    form->FlagBox(7)->click();
    form->FlagBox(8)->click();
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Instelling leerlingen (Beveiligingsgroep) en Instelling leerlingen (Office groep) "
                                      "\nmogen niet gelijktijdig aan staan"));
    // A refusal leaves the record in insert, so the same entity can be corrected and saved again
    // below.
    EXPECT_EQ(coe->State(), dsInsert);
    // A second click turns switch 7 off again and leaves 8 on. Switch 8 stands for 2 to the power
    // 8, which is the 256 in the stored flags.
    form->FlagBox(7)->click();
    // The new entity still has type 0, pupils, and the entry at index 15 builds the name from the
    // staff code, so saving must refuse it. The index is also the value stored: entry 4, chosen
    // next, ends up as 4 in the row.
    Choose(form, "CBOpbouwGebruikersnaam", 15);
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Opbouw gebruikersnaam PSCode kan enkel bij type entiteit personeel."));
    Choose(form, "CBOpbouwGebruikersnaam", 4);
    EXPECT_FALSE(Child<QLabel>(form, "LNotaGebruikersnaam")->isHidden());
    Trigger(form, "ABewaren");
    EXPECT_EQ(coe->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // The demo entities have ids up to 4, so the condition leaves just the new one. The final 1 is
    // the tenant's key, which the test never sets: the screen fills it in.
    EXPECT_EQ(Rows(S("SELECT OCE_CODE, OCE_TYPE, OCE_FLAGS, OCE_FLAGSBIS, OCE_OPBOUWGEBRUIKERSNAAM, OCE_AZUREAD_FK "
                     "FROM OFFICECOMMENTITEIT WHERE OCE_ID > 4")),
              QStringList{S("LLNIEUW|0|256|16|4|1")});
}

TEST_F(EntiteitTest, ATypeSwitchClearsTheSwitchesAndAGroupNameWithoutTheInstitutionIsWarnedAbout)
{
    // The flags are written before the screen opens, so its dataset reads them. The sum is 1157, a
    // value other than 0, without which the clearing below would prove nothing.
    Exec(S("UPDATE OFFICECOMMENTITEIT SET OCE_FLAGS = 1 + 4 + 128 + 1024 WHERE OCE_ID = 3"));
    TO365COEForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* coe = form->CDSCOE();
    ASSERT_TRUE(coe->Locate(S("OCE_ID"), 3));
    Trigger(form, "AWijzigen");
    // Leaves the first page on purpose: otherwise the return to page 0 after the type switch could
    // not be seen.
    Child<QTabWidget>(form, "PCCOE")->setCurrentIndex(2);
    Choose(form, "CBType", 1);
    // The switches are cleared in the record at once, while it is still being edited, not just
    // when it is saved.
    EXPECT_EQ(coe->FieldByName(S("OCE_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(Child<QTabWidget>(form, "PCCOE")->currentIndex(), 0) << "back on the fiche";
    EXPECT_EQ(Child<QTabWidget>(form, "PCGebruikers")->currentIndex(), 1);
    EXPECT_TRUE(Child<TQumoDBCheckFlags>(form, "CBVakantieTeamleden")->isHidden());

    Choose(form, "CBOpbouwGroepsnaam", 2);
    // The count runs from the start of the test, so it also shows that the type switch itself
    // raised no dialog. It is asserted because the next lines read both records by index.
    ASSERT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(FDialogs.Records().at(0).Text.split(QLatin1Char('\n')).size(), 2);
    EXPECT_EQ(FDialogs.Records().at(1).Text.split(QLatin1Char('\n')).size(), 8);
    // The two dialogs are warnings, not refusals: the entity is saved with the chosen group name,
    // giving type 1, flags 0 and name entry 2.
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT OCE_TYPE, OCE_FLAGS, OCE_OPBOUWGROEPSNAAM FROM OFFICECOMMENTITEIT WHERE OCE_ID = 3")),
              QStringList{S("1|0|2")});
}

TEST_F(EntiteitTest, AMasterWithoutATenantIsRefused)
{
    LoadModule("cloudaccounts");
    // This dataset holds institutions, not tenants or entities, so neither screen finds in it the
    // field it needs from its master.
    TQumoClientDataSet instellingen(S("DSPO365Instellingen"), FServer.Connection());
    instellingen.Open();
    TDataSource source(&instellingen);
    try {
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S("TO365COEForm"), &source));
        // Reached only when the form was created after all. The unique_ptr then destroys it, and
        // the test fails instead of passing without an exception.
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: kon veld AAD_ID niet vinden"));
    }
    // The screen of the linked institutions is given the same wrong master and refuses it with a
    // text of its own, so each form checks for itself.
    try {
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S("TO365COEInstellingenForm"), &source));
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: veld niet gevonden"));
    }
}

// ---------------------------------------------------------------- linked institutions

TEST_F(EntiteitTest, InstitutionsAreLinkedToAnEntityOfTheirTypeOnly)
{
    // A second staff entity; Sint-Michiels leaves the first.
    Exec(S("INSERT INTO OFFICECOMMENTITEIT (OCE_ID, OCE_CODE, OCE_NAAM, OCE_TYPE, OCE_AZUREAD_FK) "
           "VALUES (5, 'PS2', 'Personeel bis', 1, 1)"));
    // Frees institution 2 for the new staff entity. Its pupils' entity is another column and stays
    // as it was.
    Exec(S("UPDATE INSTELLING SET IS_OFFICECOMMENTITEITPS_FK = NULL WHERE IS_ID = 2"));
    TO365COEForm* coe = Open();
    ASSERT_NE(coe, nullptr);
    // The linked screen works for the entity the cursor is on, so entity 5 has to be current
    // before the link is opened.
    ASSERT_TRUE(coe->CDSCOE()->Locate(S("OCE_ID"), 5));
    auto* form = dynamic_cast<TO365COEInstellingenForm*>(coe->OpenFormLink(S("Gekoppelde instellingen")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<QLabel>(form, "LTitel")->text(),
              S("Instellingen koppelen aan communicatie entiteit: Personeel bis (personeel)"));
    // Nothing is added, edited or deleted here in the usual way: the links are made and broken
    // with the buttons between the two lists.
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    // De Zonnebloem has a staff entity already: it is not offered.
    const QStringList zonder =
        Rows(S("SELECT IS_ID FROM INSTELLING WHERE IS_ID > 0 AND IS_OFFICECOMMENTITEITPS_FK IS NULL ORDER BY IS_ID"));
    // Makes sure the expected list itself is meaningful: institution 2 was just freed and 1 still
    // has its staff entity. Otherwise two equally wrong lists could match.
    ASSERT_TRUE(zonder.contains(S("2")));
    EXPECT_FALSE(zonder.contains(S("1")));
    // Both lists are sorted as texts, where 10 comes before 2, so that the order of the dataset
    // plays no part. The sorting is done on a copy, since the list in SQL order is compared again
    // after linking.
    QStringList beschikbaar = Column(form->CDSBeschikbaar(), "IS_ID");
    beschikbaar.sort();
    QStringList verwacht = zonder;
    verwacht.sort();
    EXPECT_EQ(beschikbaar, verwacht);
    EXPECT_TRUE(form->CDSGekoppeld()->IsEmpty());
    EXPECT_FALSE(Child<QToolButton>(form, "BAllesVerwijderen")->isEnabled());
    // The buttons write straight to the database: the rows are read back right after the click,
    // without a save.
    Child<QToolButton>(form, "BAllesToevoegen")->click();
    EXPECT_EQ(Rows(S("SELECT IS_ID FROM INSTELLING WHERE IS_OFFICECOMMENTITEITPS_FK = 5 ORDER BY IS_ID")), zonder);
    // Each row reads staff entity, then pupils' entity. Institution 1 keeps 4 and 1, and
    // institution 2 goes to staff entity 5 while its pupils' entity stays 3.
    EXPECT_EQ(Rows(S("SELECT IS_OFFICECOMMENTITEITPS_FK, IS_OFFICECOMMENTITEITLL_FK FROM INSTELLING WHERE IS_ID IN (1, 2) "
                     "ORDER BY IS_ID")),
              (QStringList{S("4|1"), S("5|3")}))
        << "the pupils' entities stay";
    EXPECT_TRUE(form->CDSBeschikbaar()->IsEmpty());
    EXPECT_EQ(form->CDSGekoppeld()->RecordCount(), zonder.size());
    EXPECT_FALSE(Child<QToolButton>(form, "BAllesToevoegen")->isEnabled());

    // Removing one, then all of them.
    ASSERT_TRUE(form->CDSGekoppeld()->Locate(S("IS_ID"), 2));
    Child<QToolButton>(form, "BVerwijderen")->click();
    // Unlinking empties the key, so the institution counts as one without a staff entity and
    // returns to the available list.
    EXPECT_TRUE(Value(S("SELECT IS_OFFICECOMMENTITEITPS_FK FROM INSTELLING WHERE IS_ID = 2")).isNull());
    EXPECT_EQ(form->CDSBeschikbaar()->RecordCount(), 1);
    Child<QToolButton>(form, "BAllesVerwijderen")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLING WHERE IS_OFFICECOMMENTITEITPS_FK = 5")).toInt(), 0);
    EXPECT_EQ(form->CDSBeschikbaar()->RecordCount(), zonder.size());

    // The entity became another type meanwhile: linking is refused.
    Exec(S("UPDATE OFFICECOMMENTITEIT SET OCE_TYPE = 0 WHERE OCE_ID = 5"));
    // The type was changed behind the open screen, which still takes entity 5 for a staff entity.
    // The refusal shows that the type is looked up again when linking.
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("IS_ID"), 2));
    Child<QToolButton>(form, "BToevoegen")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De instelling kan niet aan de communicatie entiteit gekoppeld worden.\n"
                                      "De communicatie entiteit is niet van het type personeel"));
    // The entity can go because its last link was removed above. The screen still holds id 5,
    // which now leads to the other message.
    Exec(S("DELETE FROM OFFICECOMMENTITEIT WHERE OCE_ID = 5"));
    // Institution 2 is still the current row, since the refused attempt left it in the available
    // list.
    Child<QToolButton>(form, "BToevoegen")->click();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Interne fout (GetCommunicatieentiteitType): Communicatie entiteit met id 5 niet gevonden"));
    EXPECT_TRUE(Value(S("SELECT IS_OFFICECOMMENTITEITPS_FK FROM INSTELLING WHERE IS_ID = 2")).isNull());
}

TEST_F(EntiteitTest, AnAlternativeCodeIsStoredWithoutSpaces)
{
    LoadModule("cloudaccounts");
    auto* form = OpenFromMenu<TO365InstellingCodesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<QLabel>(form, "LUitleg")->text().split(QLatin1Char('\n')).size(), 8);
    TQumoClientDataSet* instellingen = form->CDSInstellingen();
    ASSERT_TRUE(instellingen->Locate(S("IS_ID"), 1));
    Trigger(form, "AWijzigen");
    auto* code = Child<TQumoDBEdit>(form, "EDOfficeCode");
    code->setText(S("Z B L"));
    // As with the new entity, the field is set too, so the spaced code is certain to reach the
    // save, which is where the spaces must go.
    instellingen->FieldByName(S("IS_OFFICECODE"))->SetAsString(S("Z B L"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(instellingen->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT IS_OFFICECODE FROM INSTELLING WHERE IS_ID = 1")).toString(), S("ZBL"));
    EXPECT_FALSE(Enabled(form, "ANieuw"));
}

TEST_F(EntiteitTest, TheOverviewsListTheInstitutionsWithAnEntityOfTheirKind)
{
    // Leaves institution 1 with both kinds of entity and institution 2 with a pupils' entity
    // alone. Hence the counts: two with some entity, two for pupils, one for staff.
    Exec(S("UPDATE INSTELLING SET IS_OFFICECOMMENTITEITPS_FK = NULL WHERE IS_ID = 2"));
    LoadModule("cloudaccounts");
    struct TOverzicht
    {
        const char* Class;
        int Aantal;
    };
    for (const TOverzicht& c : {TOverzicht{"TO365InstellingenEntiteitenForm", 2},
                                TOverzicht{"TO365InstellingenLLEntiteitenForm", 2},
                                TOverzicht{"TO365InstellingenPSEntiteitenForm", 1}}) {
        // Adds the class name to each failure in the loop, which would otherwise not tell which
        // overview was open.
        SCOPED_TRACE(c.Class);
        std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S(c.Class)));
        // The overviews for pupils and staff derive from the general one, so one cast serves the
        // three of them. The unique_ptr keeps ownership, and the cast pointer is only for looking.
        auto* form = dynamic_cast<TO365InstellingenEntiteitenForm*>(made.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CDSInstellingen()->RecordCount(), c.Aantal);
        form->CDSInstellingen()->First();
        EXPECT_TRUE(form->CDSInstellingen()->FieldByName(S("CODENAAM"))->AsString().contains(QLatin1Char(' ')));
        // Choosing this application type must keep the same rows, since the institutions' tenant
        // is of that type.
        form->SetAppType(1);
        EXPECT_EQ(form->CDSInstellingen()->RecordCount(), c.Aantal) << "the demo tenant is a Web-app";
    }
}

} // namespace
