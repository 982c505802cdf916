// The roles and the type tables of pupil tracking, opened from their menu
// entries on the demo school: the rules of the choices and of the write and
// read roles alone, then the screens with what the server keeps and
// refuses, the role captions and the prints.

#include "Frmlvsrollen.h"
#include "Frmlvstypes.h"
#include "Lvstyperegels.h"
#include "Pupilcaretest.h"

#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Tries the bit arithmetic behind the radio buttons. One number holds three groups of choices:
// bits 1 to 3 for intervention types, 4 to 6 for motives and 7 to 9 for statuses, with one bit set
// per group. A choice may touch its own group only.
TEST(Lvstyperegels, AChoiceClearsItsGroupAndSetsItsBitUnlessItIsSetAlready)
{
    struct Geval
    {
        int Combinaties, Eerste, Waarde;
        // Empty when the chosen bit is set already. The screen relies on this to leave the record
        // in browse state when the current choice is clicked again.
        std::optional<int> Nieuw;
    };
    // 147 is 1 + 2 + 16 + 128. Choosing motive bit 5 clears bit 4 and gives 1 + 2 + 32 + 128. In
    // the fourth case the 64 belongs to the motives and survives a choice among the statuses,
    // where 128 makes way for 512.
    const Geval gevallen[] = {
        // "Selectie toelaten" after "Alles toelaten": bit 1 off, bit 3 on, the rest kept.
        {147, Lvstyperegels::InterventieTypes, 3, 1 + 8 + 16 + 128},
        {147, Lvstyperegels::InterventieTypes, 1, std::nullopt},
        {147, Lvstyperegels::Motieven, 5, 1 + 2 + 32 + 128},
        {1 + 2 + 64 + 128, Lvstyperegels::Statussen, 9, 1 + 2 + 64 + 512},
        // No bit of the group set yet.
        {0, Lvstyperegels::Motieven, 6, 64},
    };
    for (const Geval& g : gevallen) {
        // Puts both inputs into one number for the failure message: 14703 is combination 147 with
        // choice 3.
        SCOPED_TRACE(g.Combinaties * 100 + g.Waarde);
        EXPECT_EQ(Lvstyperegels::Kies(g.Combinaties, g.Eerste, g.Waarde), g.Nieuw);
    }
    // The result is the position within the group and not the bit number: 146 has bit 1 set, the
    // first of its group, so 0. In the same way 512 is bit 9, the third status, and gives 2.
    EXPECT_EQ(Lvstyperegels::Getoond(146, Lvstyperegels::InterventieTypes, -1), 0);
    EXPECT_EQ(Lvstyperegels::Getoond(1 + 4, Lvstyperegels::InterventieTypes, -1), 1);
    EXPECT_EQ(Lvstyperegels::Getoond(512, Lvstyperegels::Statussen, 0), 2);
    // With no bit of the group set the last argument is returned, so the caller decides which
    // button is shown then.
    EXPECT_EQ(Lvstyperegels::Getoond(0, Lvstyperegels::Statussen, 1), 1);
    // The start value of a new type has the first bit of each group set, 146 in total. The stored
    // rows of new types are checked against this number further on.
    EXPECT_EQ(Lvstyperegels::NieuweCombinaties, 2 + 16 + 128);
}

// The first two arguments are the write and read masks before the click, the last two those after
// it. Comparing them shows which box was just ticked, and that one wins. In the first case read
// goes from 0 to 4, so bit 4 leaves the write mask and 6 becomes 2.
TEST(Lvstyperegels, WriteAndReadRolesExcludeEachOther)
{
    // Read role 2 ticked: its write box goes; write role 1 stays.
    EXPECT_EQ(Lvstyperegels::SluitUit(2 | 4, 0, 2 | 4, 4), std::pair(2, 4));
    // Write role 3 ticked while it reads: the read box goes.
    EXPECT_EQ(Lvstyperegels::SluitUit(2, 8, 2 | 8, 8), std::pair(2 | 8, 0));
    // Unticking changes nothing in the other mask.
    EXPECT_EQ(Lvstyperegels::SluitUit(2 | 4, 8, 2, 8), std::pair(2, 8));
    // The masks 10 and 24 share bit 3, so the answer is role 3. Role numbers are bit positions,
    // and without a shared bit the result is 0, so 0 cannot stand for a role.
    EXPECT_EQ(Lvstyperegels::DubbeleRol(2 | 8, 8 | 16), 3);
    EXPECT_EQ(Lvstyperegels::DubbeleRol(2, 4), 0);
}

// Shared base of the tests that open the screens. It adds printing to text and clicking by name to
// what the base fixture offers.
class LvstypesTest : public TPupilcareTest
{
protected:
    LvstypesTest() : TPupilcareTest("LvstypesTest") {}

    // The file is named after the report, so prints of different reports within one test do not
    // overwrite each other. They stay in the fixture's directory until the test ends.
    QString Afdruk(TQumoForm* form, const char* report)
    {
        const QString pdf = FDir.filePath(S(report) + S(".pdf"));
        form->ReportExport(S(report), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    static void Klik(QWidget* form, const char* name)
    {
        auto* knop = form->findChild<QAbstractButton*>(S(name));
        ASSERT_NE(knop, nullptr) << name;
        // A click on a disabled button has no effect in Qt, so the tests check the state
        // afterwards and do not take the click as proof.
        knop->click();
    }

    QTemporaryDir FDir;
};

TEST_F(LvstypesTest, RolesAreKeptWithoutInsertOrDeleteAndAnOfficialCodeStays)
{
    auto* form = OpenFromMenu<TLVSRollenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LVS Rollen"));
    EXPECT_EQ(form->Group(), S("Officiele tabellen"));
    TQumoClientDataSet* cds = form->CDSRollen();
    EXPECT_EQ(cds->RecordCount(), 16);
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // The level column shows with the demo's settings. The test after this one switches the levels
    // off and expects the opposite.
    EXPECT_TRUE(cds->FieldByName(S("LVR_USERNIVEAU"))->Visible());

    // An official role: the code cannot be typed, nor set.
    ASSERT_TRUE(cds->Locate(S("LVR_ID"), 5));
    EXPECT_TRUE(form->EDCode()->isReadOnly());
    ASSERT_TRUE(form->EditRecord());
    // Going into edit state must not unlock the code box of an official role.
    EXPECT_FALSE(form->EDCode()->isReadOnly() == false);
    // The field refuses the new code as well, so code that bypasses the edit box is stopped before
    // a post.
    EXPECT_THROW(cds->FieldByName(S("LVR_CODE"))->SetAsString(S("CLB2")), EQumoError);
    cds->FieldByName(S("LVR_OMSCHRIJVING"))->SetAsString(S("Centrum voor leerlingenbegeleiding"));
    cds->FieldByName(S("LVR_FLAGS"))->SetAsInteger(1);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT LVR_CODE, LVR_OMSCHRIJVING, LVR_FLAGS FROM LVSROL WHERE LVR_ID = 5")),
              QStringList{S("CLB|Centrum voor leerlingenbegeleiding|1")});
    // The flag field is derived from LVR_FLAGS: the 1 written above makes it true.
    EXPECT_TRUE(cds->FieldByName(S("LVR_DELIBERATIE"))->AsBoolean());

    // Another role's code may change.
    ASSERT_TRUE(cds->Locate(S("LVR_ID"), 11));
    // The lock follows the current row: moving from role 5 to role 11 frees the box without
    // reopening the form.
    EXPECT_FALSE(form->EDCode()->isReadOnly());
    ASSERT_TRUE(form->EditRecord());
    Tik(form->EDCode(), S("MENTOR"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT LVR_CODE FROM LVSROL WHERE LVR_ID = 11")).toString(), S("MENTOR"));

    // The server keeps the official code whoever asks.
    TQumoClientDataSet rollen(S("DSPLVSRollen"), FServer.Connection());
    // This dataset talks to the provider without the screen, so the screen's checks do not apply.
    // Setting the code succeeds here and the refusal has to come from the server at the post.
    rollen.Open();
    ASSERT_TRUE(rollen.Locate(S("LVR_ID"), 6));
    rollen.Edit();
    rollen.FieldByName(S("LVR_CODE"))->SetAsString(S("ANDERS"));
    // Written out instead of using EXPECT_THROW because the text of the error is checked too. A
    // post that succeeds would reach ADD_FAILURE.
    try {
        rollen.Post();
        ADD_FAILURE() << "posted";
    } catch (const EQumoError& e) {
        EXPECT_TRUE(e.Message().contains(S("De code van een officieel record mag niet gewijzigd worden"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Value(S("SELECT LVR_CODE FROM LVSROL WHERE LVR_ID = 6")).toString(), S("LLB"));

    TQumoForm* print = form;
    const QString t = Afdruk(print, "Overzicht rollen");
    for (const char* s : {"Overzicht rollen", "MENTOR", "Centrum voor leerlingenbegeleiding", "Klastitularis"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
}

TEST_F(LvstypesTest, WithoutLevelsTheRolesShowNoLevels)
{
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '0' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV'"));
    // The changed row counts only after the parameters are loaded again, and this has to happen
    // before the form opens, since it decides then what to hide.
    FDM->LoadDBParams();
    auto* form = OpenFromMenu<TLVSRollenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CDSRollen()->FieldByName(S("LVR_USERNIVEAU"))->Visible());
    EXPECT_FALSE(form->CDSRollen()->FieldByName(S("LVR_READONLY"))->Visible());
    // Asks whether the control would be visible if the form were. A plain visibility check would
    // also be false for a form that is not on screen, and would then prove nothing.
    EXPECT_FALSE(Control(form, "SEUserNiveau")->isVisibleTo(form));
    EXPECT_FALSE(Control(form, "SEReadOnly")->isVisibleTo(form));
}

TEST_F(LvstypesTest, ANewGuidanceTypeAllowsEverythingAndItsChoiceAndListAreKept)
{
    auto* form = OpenFromMenu<TLVSBegeleidingsTypesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = form->CDSTypes();
    EXPECT_EQ(Waarden(*types, "LVT_CODE"), (QStringList{S("LEER"), S("NIETS"), S("SOCEMO"), S("TRAJECT")}));
    // The role captions: boxes and columns.
    EXPECT_EQ(Control<QAbstractButton>(form, "CBRol1")->text(), S("Leerkracht"));
    // The boxes take the role's full name and the columns its short code, so both captions are
    // checked.
    EXPECT_EQ(types->FieldByName(S("LVT_ROLLEN3"))->DisplayLabel(), S("ZORG"));

    ASSERT_TRUE(form->InsertRecord());
    types->FieldByName(S("LVT_CODE"))->SetAsString(S("GEDRAG"));
    types->FieldByName(S("LVT_OMSCHRIJVING"))->SetAsString(S("Gedragsbegeleiding"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // The test sets just a code and a description. The kind B, the empty role mask and the 146 are
    // filled in for a new guidance type.
    EXPECT_EQ(Rows(S("SELECT LVT_SOORT, LVT_ROLLEN, LVT_COMBINATIES FROM LVSTYPE WHERE LVT_CODE = 'GEDRAG'")),
              QStringList{S("B|0|146")});
    EXPECT_FALSE(types->FieldByName(S("LVT_ACTIEF"))->AsBoolean());
    EXPECT_TRUE(Control<QRadioButton>(form, "RBInterventietypes0")->isChecked());

    // "Selectie toelaten" after "Alles toelaten": bit 1 off, bit 3 on.
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 3));
    // The value is kept before the clicks, so the expectation below works for whatever other bits
    // type 3 has.
    const int voor = types->FieldByName(S("LVT_COMBINATIES"))->AsInteger();
    Klik(form, "RBInterventietypes0");
    // Clicking the button that is already chosen must not start an edit, or merely looking at a
    // type would leave an unsaved record.
    EXPECT_EQ(types->State(), TDataSetState::dsBrowse);
    Klik(form, "RBInterventietypes2");
    EXPECT_EQ(types->State(), TDataSetState::dsEdit);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // Bit 1 goes off and bit 3 on with the rest kept: from 146 this would give 152.
    EXPECT_EQ(Value(S("SELECT LVT_COMBINATIES FROM LVSTYPE WHERE LVT_ID = 3")).toInt(), (voor & ~2) | 8);

    // The listed intervention types: added once, removed again.
    TQumoClientDataSet* lijst = form->CDSInterventieTypes();
    ASSERT_TRUE(lijst->Locate(S("LVT_ID"), 2));
    // The action works on two current rows: the type in the main list and the candidate in the
    // list of intervention types. Both have to be located first.
    Trigger(form, "AToevoegenInterventietypes");
    // Once the candidate is listed the action is disabled, which keeps the same pair from being
    // stored twice.
    EXPECT_FALSE(Enabled(form, "AToevoegenInterventietypes"));
    EXPECT_EQ(Rows(S("SELECT LVC_TYPERECORD, LVC_CHILD_FK FROM LVSTYPECOMBINATIE WHERE LVC_PARENT_FK = 3")),
              QStringList{S("0|2")});
    EXPECT_EQ(Waarden(*form->CDSCombinaties(0), "LVC_CODE"), QStringList{S("OUDERS")});
    Trigger(form, "AVerwijderenInterventietypes");
    // The pair just added is still the current one in the list, so removing takes it away and the
    // type is left without pairs.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LVSTYPECOMBINATIE WHERE LVC_PARENT_FK = 3")).toInt(), 0);
    EXPECT_EQ(form->findChild<QAction*>(S("AToevoegenInterventietypes"))->shortcut(), QKeySequence(S("Ctrl+A")));
    EXPECT_EQ(form->findChild<QAction*>(S("AVerwijderenInterventietypes"))->shortcut(), QKeySequence(S("Ctrl+U")));

    // The listed ones of another type show on scrolling there.
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 13343));
    // The list follows the main record without a refresh by the test, and the radio buttons move
    // along with it.
    EXPECT_EQ(Waarden(*form->CDSCombinaties(0), "LVC_CHILD_FK"), (QStringList{S("1"), S("13341")}));
    EXPECT_TRUE(Control<QRadioButton>(form, "RBInterventietypes2")->isChecked());

    const QString t = Afdruk(form, "Overzicht begeleidingstypes");
    for (const char* s : {"Overzicht begeleidingstypes", "Gedragsbegeleiding", "Trajectbegeleiding", "Stappen"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
}

TEST_F(LvstypesTest, TheAdultEducationKeepsItsOwnCombinationsUnderTheSharedName)
{
    // Both datasets use the same provider name and differ in their parameters. This one leaves
    // VOLGSYSTEEM unset, the second sets it to 1 and gets the combinations of pupil tracking.
    TQumoClientDataSet vwo(S("DSPLVSTypeCombinaties"), FServer.Connection());
    vwo.ParamByName(S("PARENT_ID"))->SetValue(98102);
    vwo.Open();
    const QStringList volwassenen = Waarden(vwo, "LVC_CODE");
    EXPECT_FALSE(volwassenen.isEmpty());
    TQumoClientDataSet leerlingen(S("DSPLVSTypeCombinaties"), FServer.Connection());
    leerlingen.ParamByName(S("PARENT_ID"))->SetValue(13341);
    leerlingen.ParamByName(S("VOLGSYSTEEM"))->SetValue(1);
    leerlingen.Open();
    EXPECT_EQ(Waarden(leerlingen, "LVC_CHILD_FK"), (QStringList{S("98101"), S("98102")}));
    // Reads the first dataset again after the second was opened: two open queries under one name
    // must not disturb each other's rows.
    EXPECT_EQ(volwassenen, Waarden(vwo, "LVC_CODE"));
}

TEST_F(LvstypesTest, InterventionTypesHaveExclusiveWriteAndReadRolesAndTheirMotivesAndStatuses)
{
    auto* form = OpenFromMenu<TLVSInterventieTypesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = form->CDSTypes();
    EXPECT_EQ(Control<QAbstractButton>(form, "CBSchrijven3")->text(), S("Zorgcoördinator"));
    EXPECT_EQ(Control<QAbstractButton>(form, "CBLezen3")->text(), S("Lezen"));
    EXPECT_EQ(types->FieldByName(S("LVT_ROLLEN1"))->DisplayLabel(), S("LKR"));

    // Type 1 is written by roles 1 and 3.
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 1));
    // The masks start as write 10 and read 0. Ticking read for role 1 gives 8 and 2, ticking write
    // again gives 10 and 0, and read for role 2 then gives 10 and 4, which is what the post
    // stores.
    Klik(form, "CBLezen1");
    EXPECT_FALSE(Control<QAbstractButton>(form, "CBSchrijven1")->isChecked());
    EXPECT_TRUE(Control<QAbstractButton>(form, "CBLezen1")->isChecked());
    Klik(form, "CBSchrijven1");
    EXPECT_FALSE(Control<QAbstractButton>(form, "CBLezen1")->isChecked());
    Klik(form, "CBLezen2");
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT LVT_ROLLEN, LVT_LEESROLLEN FROM LVSTYPE WHERE LVT_ID = 1")), QStringList{S("10|4")});

    // A role in both masks is refused by the screen and by the server.
    Exec(S("UPDATE LVSTYPE SET LVT_LEESROLLEN = 8 WHERE LVT_ID = 2"));
    // The conflict was written behind the form's back, so the dataset has to be refreshed before
    // it shows the row with role 3 in both masks.
    types->Refresh();
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 2));
    ASSERT_TRUE(form->EditRecord());
    // The change has nothing to do with the roles. It gives the post something to save, so the
    // existing conflict is found even when the roles are left alone.
    types->FieldByName(S("LVT_OMSCHRIJVING"))->SetAsString(S("Contact met ouders"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_TRUE(FDialogs.Texts().contains(S("Lezen en schrijven kan niet beide gezet zijn voor Zorgcoördinator")))
        << FDialogs.Texts().join(S("|")).toStdString();
    // A refused post leaves the record in edit state with the input intact. It has to be cancelled
    // before the form can go on to another record.
    EXPECT_EQ(types->State(), TDataSetState::dsEdit);
    ASSERT_TRUE(form->CancelRecord());
    TQumoClientDataSet rechtstreeks(S("DSPLVSInterventieTypes"), FServer.Connection());
    rechtstreeks.Open();
    ASSERT_TRUE(rechtstreeks.Locate(S("LVT_ID"), 2));
    rechtstreeks.Edit();
    rechtstreeks.FieldByName(S("LVT_OMSCHRIJVING"))->SetAsString(S("Contact met ouders"));
    EXPECT_THROW(rechtstreeks.Post(), EQumoError);
    // The old description still stands, so neither the screen nor the direct dataset saved part of
    // the change.
    EXPECT_EQ(Value(S("SELECT LVT_OMSCHRIJVING FROM LVSTYPE WHERE LVT_ID = 2")).toString(), S("Contact met de ouders"));

    // A new type: no roles, everything allowed, not active.
    ASSERT_TRUE(form->InsertRecord());
    types->FieldByName(S("LVT_CODE"))->SetAsString(S("SMS"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT LVT_SOORT, LVT_ROLLEN, LVT_LEESROLLEN, LVT_COMBINATIES FROM LVSTYPE WHERE LVT_CODE = 'SMS'")),
              QStringList{S("I|0|0|146")});

    // The statuses of AFSPRAAK: a selection, shown on scrolling there.
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 13441));
    // Position 2 is the last of its group and position 1 the middle one, so the two groups are
    // shown independently from the same number.
    EXPECT_TRUE(Control<QRadioButton>(form, "RBStatussen2")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "RBMotieven1")->isChecked());
    // The index chooses the list: on this form 0 holds the motives and 1 the statuses, while 0 on
    // the guidance form holds the intervention types.
    EXPECT_EQ(Waarden(*form->CDSCombinaties(1), "LVC_CODE"), QStringList{S("OPEN")});
    // A motive chosen for OBSERV and removed again.
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 13341));
    // One motive is removed directly in the database so that the screen has something to add. The
    // refresh after it keeps the list from still showing the removed pair.
    Exec(S("DELETE FROM LVSTYPECOMBINATIE WHERE LVC_PARENT_FK = 13341 AND LVC_CHILD_FK = 98102"));
    form->CDSCombinaties(0)->Refresh();
    // The candidates come from the selection's own list. The add action takes its current row, so
    // the motive is located there and not in the list of chosen ones.
    TDataSet* motieven = form->Selectie(0).ListDatasource()->DataSet();
    ASSERT_TRUE(motieven->Locate(S("P_CODE"), S("TAAL")));
    Trigger(form, "AToevoegenMotieven");
    // Motives are stored with record type 1, where the intervention types of a guidance type had
    // 0. This column keeps the lists of one parent apart in a shared table.
    EXPECT_EQ(Rows(S("SELECT LVC_TYPERECORD, LVC_CHILD_FK FROM LVSTYPECOMBINATIE WHERE LVC_PARENT_FK = 13341 ORDER BY LVC_CHILD_FK")),
              (QStringList{S("1|98101"), S("1|98102")}));
    EXPECT_EQ(form->findChild<QAction*>(S("AVerwijderenMotieven"))->shortcut(), QKeySequence(S("Ctrl+U")));
    Trigger(form, "AVerwijderenMotieven");
    // One pair remains, so removing takes a single row and not the whole list of the parent.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LVSTYPECOMBINATIE WHERE LVC_PARENT_FK = 13341")).toInt(), 1);

    const QString t = Afdruk(form, "Overzicht interventietypes");
    for (const char* s : {"Overzicht interventietypes", "Afspraak met de leerling", "Opvolging", "Aanleiding"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
}

TEST_F(LvstypesTest, SubtypesBelongToOneGuidanceTypeOrToAll)
{
    auto* form = OpenFromMenu<TLVSBegeleidingSubTypesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = form->CDSTypes();
    ASSERT_TRUE(types->Locate(S("LVT_ID"), 5));
    // The parent's description is shown beside its number. The test writes the number in
    // LVT_PARENT_FK and reads the text from LVT_PARENT.
    EXPECT_EQ(types->FieldByName(S("LVT_PARENT"))->AsString(), S("Leerbegeleiding"));
    EXPECT_EQ(types->FieldByName(S("LVT_PARENT"))->DisplayLabel(), S("Alleen bij type"));
    ASSERT_TRUE(form->InsertRecord());
    types->FieldByName(S("LVT_CODE"))->SetAsString(S("FAALANGST"));
    types->FieldByName(S("LVT_OMSCHRIJVING"))->SetAsString(S("Faalangsttraining"));
    types->FieldByName(S("LVT_PARENT_FK"))->SetAsInteger(4);
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // A subtype gets the kind S and an empty role mask by itself, and keeps the parent that was
    // chosen.
    EXPECT_EQ(Rows(S("SELECT LVT_SOORT, LVT_ROLLEN, LVT_PARENT_FK FROM LVSTYPE WHERE LVT_CODE = 'FAALANGST'")),
              QStringList{S("S|0|4")});
    const QString t = Afdruk(form, "Overzicht begeleiding subtypes");
    for (const char* s : {"Overzicht begeleiding subtypes", "Faalangsttraining", "Socio-emotionele begeleiding", "Remediëring"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
}

} // namespace
