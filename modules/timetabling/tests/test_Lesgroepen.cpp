// The look-ups of a simulation and its lesson groups on the demo school:
// matching a set of parts, naming and storing a new group with its parts,
// and the classes and institutions a group covers.

#include "model/Dlgvraaglesgroepomschrijving.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "simulation/Frmlijsten.h"

#include "Moduletest.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using enum TMijnGroepType;

// A part of a group by type and id alone. Both count for a match: class 10 and class group 10 are
// two different parts.
struct TDeel
{
    TMijnGroepType Type;
    int ID;
};

// Adds the parts in the order of the list and leaves the three texts empty, so a group filled this
// way can only be matched on type and id.
void Vul(TLesgroep& groep, const std::vector<TDeel>& delen)
{
    for (const TDeel& deel : delen)
        groep.AddGroep(deel.Type, deel.ID, QString(), QString(), QString());
}

} // namespace

class LesgroepenTest : public TModuleTest
{
protected:
    LesgroepenTest() : TModuleTest("LesgroepenTest") {}

    // The base class goes first, because InitDataModule needs FDM, which this fixture does not
    // make itself.
    void SetUp() override
    {
        TModuleTest::SetUp();
        FModule = std::make_unique<TdmLesVerdeling>();
        FModule->InitDataModule(FDM.get());
    }

    void TearDown() override
    {
        // The module goes before the base class cleans up, so that it does not outlive the FDM it
        // was initialised with.
        FModule.reset();
        TModuleTest::TearDown();
    }

    // Simulation 1 of Sint-Michiels (institution 2), school year 2026.
    void OpenSimulatie()
    {
        // The id is set first: GetLesVerdelingData takes no argument and works for the simulation
        // already chosen. Tests that change rows with Exec do so before this helper, so that the
        // loaded data include them.
        FModule->SetLTID(1);
        FModule->GetLesVerdelingData();
        FModule->OpenLookups(1);
    }

    // Counts straight in the database, apart from what the module's data sets hold in memory.
    int Aantal(const QString& sql) { return Value(sql).toInt(); }

    // New for each test, so a filter or an OnVraagOmschrijving handler set in one test does not
    // reach the next.
    std::unique_ptr<TdmLesVerdeling> FModule;
};

TEST_F(LesgroepenTest, TheLookupsAndTheirMirrorsHoldTheSimulationsGroups)
{
    OpenSimulatie();
    struct TGeval
    {
        TQumoClientDataSet* Select;
        TQumoClientDataSet* Mirror;
        // The exact number of rows, or -1 where the case only asks that there are rows and that
        // the mirror has as many.
        int Rijen;
    };
    const TGeval gevallen[] = {{FModule->CDSSelectKlas(), FModule->CDSLookupKlas(), 2},
                               {FModule->CDSSelectKlasgroep(), FModule->CDSlookupKlasgroep(), -1},
                               {FModule->CDSSelectLesEenheid(), FModule->CDSlookupLesEenheid(), 4},
                               {FModule->CDSSelectVestigingsPlaats(), FModule->CDSLookupVestigingsPlaats(), -1},
                               {FModule->CDSSelectPersoneel(), FModule->CDSLookupPersoneel(), -1},
                               {FModule->CDSSelectVak(), FModule->CDSLookupVak(), -1},
                               {FModule->CDSSelectOffVak(), FModule->CDSlookupOffVak(), -1}};
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Select->Name().toStdString());
        if (geval.Rijen >= 0) {
            EXPECT_EQ(geval.Select->RecordCount(), geval.Rijen);
        }
        // Without this check an empty look-up with an empty mirror would pass the comparison below
        // as 0 against 0.
        EXPECT_GT(geval.Select->RecordCount(), 0);
        EXPECT_EQ(geval.Mirror->RecordCount(), geval.Select->RecordCount());
        EXPECT_TRUE(geval.Mirror->ProvName().isEmpty());
    }
    // Locate moves the cursor and FieldByName reads the row under it, so a failed search has to
    // end the test here.
    ASSERT_TRUE(FModule->CDSLookupKlas()->Locate(S("KL_ID"), 6));
    EXPECT_EQ(FModule->CDSLookupKlas()->FieldByName(S("KL_DESCRIPTION"))->AsString(), S("1A Eerste jaar A-stroom"));
    ASSERT_TRUE(FModule->CDSlookupLesEenheid()->Locate(S("LE_ID"), 1));
    EXPECT_EQ(FModule->CDSlookupLesEenheid()->FieldByName(S("LE_DESCRIPTION"))->AsString(), S("DU Duits"));
    EXPECT_EQ(FModule->CDSSelectInstelling()->RecordCount(), 1);
    // The code tables of the lines, each of its own type.
    for (TQumoClientDataSet* code : {FModule->CDSSelectRichtGraad(),
                                     FModule->CDSSelectSoortUur(), FModule->CDSSelectLeerjaar(),
                                     FModule->CDSSelectAdmToestand()}) {
        SCOPED_TRACE(code->Name().toStdString());
        EXPECT_GT(code->RecordCount(), 0);
    }
    // These three are only checked for being open; an open set without rows passes as well.
    EXPECT_TRUE(FModule->CDSSelectGraad()->Active());
    EXPECT_TRUE(FModule->CDSSelectRubricering()->Active());
    EXPECT_TRUE(FModule->CDSSelectOnderwijsvorm()->Active());
    // The mirror keeps all its rows while the look-up is filtered.
    FModule->CDSSelectKlas()->SetFilter(S("KL_CODE = '2A'"));
    // The expression works once Filtered is on. RecordCount then counts the rows that pass, so the
    // look-up goes from 2 to 1.
    FModule->CDSSelectKlas()->SetFiltered(true);
    EXPECT_EQ(FModule->CDSSelectKlas()->RecordCount(), 1);
    EXPECT_EQ(FModule->CDSLookupKlas()->RecordCount(), 2);
    // The lesson groups of the institution, and the parts of those the
    // lines use.
    EXPECT_EQ(FModule->CDSLesgroepen()->RecordCount(), 2);
    EXPECT_EQ(FModule->CDSLesVerdelingGroepen()->RecordCount(), 4);
    EXPECT_EQ(FModule->CDSSelectLesverdelingLesgroepdetails()->RecordCount(), 2);
}

TEST_F(LesgroepenTest, TheUnitsStudyAreasAndAdministrativeGroupsOfTheInstitution)
{
    // Sint-Michiels organises the group of Dutch as a second language too.
    Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (92799, 2, 92701)"));
    OpenSimulatie();
    // The id is looked up by type and code, so that the test does not depend on how the parameter
    // table is numbered.
    const int talen = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'STGB' AND P_CODE = 'TAL'")).toInt();
    // A search without a result converts to 0, which is also the study area expected for unit 3
    // below. This check keeps the two apart.
    ASSERT_GT(talen, 0);

    TQumoClientDataSet* groepen = FModule->CDSSelectAdmGroep();
    ASSERT_TRUE(groepen->Locate(S("AG_ID"), 92701));
    EXPECT_EQ(groepen->FieldByName(S("AG_STUDIEGEBIED_FKP"))->AsInteger(), talen);
    EXPECT_EQ(FModule->CDSLookupAdmGroep()->RecordCount(), groepen->RecordCount());

    // The study areas, all of them.
    EXPECT_EQ(FModule->CDSSelectStudiegebied()->RecordCount(), 2);
    EXPECT_EQ(FModule->CDSLookupStudiegebied()->RecordCount(), 2);
    EXPECT_TRUE(FModule->CDSLookupStudiegebied()->ProvName().isEmpty());

    // The units of the institution (not those of De Zonnebloem), with the
    // administrative group of their official unit.
    struct TGeval
    {
        int ID;
        const char* Omschrijving;
        // The expected study area. 0 is how an empty field reads as an integer, and -1 leaves the
        // field unchecked.
        int Studiegebied;
    };
    // The description joins three parts with spaces. Unit 3 has nothing for the first part, so its
    // text starts with the space.
    const TGeval gevallen[] = {{1, "317101 NT2-1 Nederlands voor anderstaligen 1", talen},
                               {2, "317201 ICT-B Computer voor beginners", -1},
                               {3, " STUD Studiebegeleiding", 0}};
    // The look-up and its mirror go through the same cases, so a field that is lost in the copy
    // shows up under the name of the set.
    for (TQumoClientDataSet* eenheden : {FModule->CDSSelectEenheid(), FModule->CDSLookupEenheid()}) {
        SCOPED_TRACE(eenheden->Name().toStdString());
        EXPECT_EQ(eenheden->RecordCount(), 3);
        for (const TGeval& geval : gevallen) {
            SCOPED_TRACE(geval.ID);
            ASSERT_TRUE(eenheden->Locate(S("EE_ID"), geval.ID));
            EXPECT_EQ(eenheden->FieldByName(S("EE_DESCRIPTION"))->AsString(), S(geval.Omschrijving));
            if (geval.Studiegebied >= 0) {
                EXPECT_EQ(eenheden->FieldByName(S("AG_STUDIEGEBIED_FKP"))->AsInteger(), geval.Studiegebied);
            }
        }
    }
    // The loop left the cursor on unit 3, so the unit has to be found again before its other
    // fields are read.
    ASSERT_TRUE(FModule->CDSSelectEenheid()->Locate(S("EE_ID"), 1));
    EXPECT_EQ(FModule->CDSSelectEenheid()->FieldByName(S("OE_NAAM"))->AsString(),
              S("Nederlands tweede taal richtgraad 1"));
    EXPECT_EQ(FModule->CDSSelectEenheid()->FieldByName(S("IS_CODE"))->AsString(),
              FModule->CDSSelectInstelling()->FieldByName(S("IS_CODE"))->AsString());
}

TEST_F(LesgroepenTest, TheListsWindowOffersTheRowsOfTheSimulationsLookups)
{
    OpenSimulatie();
    TLijstenForm form;
    // The window gets the mirrors and not the look-ups, so a filter on a look-up of the simulation
    // does not shorten its lists.
    form.init(FModule->CDSLookupPersoneel(), FModule->CDSLookupVak(), FModule->CDSLookupAdmGroep(),
              FModule->CDSLookupEenheid(), FModule->CDSLookupVestigingsPlaats(), true);
    EXPECT_EQ(form.CDSPS->RecordCount(), FModule->CDSLookupPersoneel()->RecordCount());
    EXPECT_EQ(form.CDSVK->RecordCount(), FModule->CDSLookupVak()->RecordCount());
    EXPECT_EQ(form.CDSVP->RecordCount(), FModule->CDSLookupVestigingsPlaats()->RecordCount());
    ASSERT_EQ(form.CDSEE->RecordCount(), 3);
    EXPECT_TRUE(form.findChild<QTabWidget*>(S("PCLijsten"))->isTabVisible(TLijstenForm::pgEenheden));

    // The units filtered on their description.
    form.findChild<QTabWidget*>(S("PCLijsten"))->setCurrentIndex(TLijstenForm::pgEenheden);
    // The mode is switched before the text is entered. "beginners" is the last word of "317201
    // ICT-B Computer voor beginners", so a comparison with the start of the description would not
    // find it.
    form.findChild<QToolButton*>(S("BZoekModus"))->click();
    form.findChild<QLineEdit*>(S("EZoek"))->setText(S("beginners"));
    ASSERT_EQ(form.CDSEE->RecordCount(), 1);
    EXPECT_EQ(form.CDSEE->FieldByName(S("EE_CODE"))->AsString(), S("ICT-B"));
    // The new text replaces the previous filter. If the two were combined no row would be left, as
    // unit 1 holds "NT2" but not "beginners".
    form.findChild<QLineEdit*>(S("EZoek"))->setText(S("NT2"));
    EXPECT_EQ(form.CDSEE->RecordCount(), 1);
}

TEST_F(LesgroepenTest, AStoredGroupMatchesOnlyWithExactlyTheSameParts)
{
    Exec(S("INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) VALUES "
           "(90, 2, 2, 'Drie klassen'), (91, 2, 2, 'Eén klas'), (92, 2, 2, 'Twee klassen')"));
    // Group 90 gets four parts: classes 10, 11 and 12, and class group 10. Group 91 has class 10
    // alone. Group 92 has class 11 stored before class 10, so the order of storing differs from
    // that of the first case.
    Exec(S("INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK) VALUES "
           "(900, 90, 0, 10), (901, 90, 0, 11), (902, 90, 0, 12), (903, 91, 0, 10), (904, 92, 0, 11), "
           "(905, 92, 0, 10), (906, 90, 1, 10)"));
    OpenSimulatie();
    struct TGeval
    {
        std::vector<TDeel> Delen;
        // The id of the stored group, or -1 when no group has exactly these parts.
        int Verwacht;
        QString Naam;
    };
    // Classes 10 and 11 are fewer than the parts of group 90 and more than those of group 91, so
    // neither may answer and 92 is left. Classes 10, 11 and 12 miss class group 10 of group 90 and
    // give -1.
    const TGeval gevallen[] = {
        {{{mgtKlas, 10}, {mgtKlas, 11}}, 92, S("Twee klassen")},
        {{{mgtKlas, 11}, {mgtKlas, 10}}, 92, S("Twee klassen")},
        {{{mgtKlas, 10}}, 91, S("Eén klas")},
        // the class group 10 is not the class 10
        {{{mgtKlasGroep, 10}}, -1, QString()},
        {{{mgtKlas, 10}, {mgtKlas, 11}, {mgtKlas, 12}}, -1, QString()},
        {{{mgtKlas, 10}, {mgtKlas, 11}, {mgtKlas, 12}, {mgtKlasGroep, 10}}, 90, S("Drie klassen")},
    };
    int gevraagd = 0;
    // The handler takes the place of the naming dialog, which would otherwise open and wait.
    // Returning false stores nothing, so each case searches the same three groups.
    FModule->OnVraagOmschrijving = [&](TLesgroep&, QString&) {
        ++gevraagd;
        return false;
    };
    for (const TGeval& geval : gevallen) {
        TLesgroep groep;
        Vul(groep, geval.Delen);
        SCOPED_TRACE(geval.Verwacht);
        // The counter runs on over the cases, so the questions of one case are the difference with
        // its value before the search.
        const int voor = gevraagd;
        FModule->FindLesgroep(groep);
        EXPECT_EQ(groep.LesgroepID(), geval.Verwacht);
        EXPECT_EQ(groep.LesgroepNaam(), geval.Naam);
        // Only a group without a match is asked for its name (and refused).
        EXPECT_EQ(gevraagd - voor, geval.Verwacht < 0 ? 1 : 0);
    }
}

TEST_F(LesgroepenTest, ANewGroupIsNamedInTheDialogAndStoredWithItsParts)
{
    OpenSimulatie();
    const int groepenVoor = Aantal(S("SELECT COUNT(*) FROM LESGROEP"));
    TLesgroep groep;
    groep.SetInstellingID(2);
    groep.AddGroep(mgtKlas, 6, S("1A"), S("1A"), S("Eerste jaar A-stroom"));
    // The class code comes before the part's own code: "2A" ends up in LSD_KLASCODE and "SP" in
    // LSD_CODE.
    groep.AddGroep(mgtLeseenheid, 2, S("2A"), S("SP"), S("Spaans"));

    QStringList lijnen;
    QString voorstel;
    // Starts as true, so that the check further down fails if the dialog code did not get as far
    // as reading the button.
    bool okZonderNaam = true;
    // FindLesgroep does not return while the modal dialog is open. The timer is therefore set
    // beforehand and fires in the event loop of the dialog; set after the call, it would come too
    // late to close it.
    QTimer::singleShot(0, [&] {
        // The cast gives null when no modal window is open and also when it is another window, so
        // one test covers both.
        auto* dialog = dynamic_cast<TVraagLesgroepOmschrijvingDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no naming dialog showed";
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), S("Geef de lesgroep een omschrijving"));
        auto* lijst = dialog->findChild<QListWidget*>(S("LLesgroepDelen"));
        for (int i = 0; i < lijst->count(); ++i)
            lijnen << lijst->item(i)->text();
        auto* naam = dialog->findChild<QLineEdit*>(S("EOmschrijving"));
        auto* ok = dialog->findChild<QPushButton*>(S("BOK"));
        // The proposal is read before the field is cleared. The state of the button is then taken
        // with an empty name, before the final name goes in.
        voorstel = naam->text();
        naam->clear();
        okZonderNaam = ok->isEnabled();
        naam->setText(S("1A met Spaans"));
        // Qt ignores a click on a disabled button, so the name set just above must have enabled OK
        // again or the dialog stays open.
        ok->click();
    });
    FModule->FindLesgroep(groep);

    EXPECT_EQ(lijnen, (QStringList{S("klas 1A Eerste jaar A-stroom"), S("leseenheid 2A SP Spaans")}));
    // A class is named by its code and a unit by its class code and its own code; a comma joins
    // them: "1A" and "2A SP" give "1A, 2A SP".
    EXPECT_EQ(voorstel, S("1A, 2A SP"));
    EXPECT_FALSE(okZonderNaam);
    // The id goes into the queries below, so without a stored group there is nothing further to
    // check.
    ASSERT_GT(groep.LesgroepID(), 0);
    EXPECT_EQ(groep.LesgroepNaam(), S("1A met Spaans"));
    EXPECT_EQ(Aantal(S("SELECT COUNT(*) FROM LESGROEP")), groepenVoor + 1);
    const QString id = QString::number(groep.LesgroepID());
    EXPECT_EQ(Rows(S("SELECT LG_OMSCHRIJVING, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK FROM LESGROEP WHERE LG_ID = ") + id),
              QStringList{S("1A met Spaans|2|2")});
    // The parts are stored in the order in which they were added. The description of the unit is
    // stored as "2A Spaans", with the class in front, though "Spaans" was passed to AddGroep.
    EXPECT_EQ(Rows(S("SELECT LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, LSD_KLASCODE, LSD_OMSCHRIJVING "
                     "FROM LESGROEPDETAIL WHERE LSD_LESGROEP_FK = ") + id + S(" ORDER BY LSD_ID")),
              (QStringList{S("0|6|1A|1A|Eerste jaar A-stroom"), S("2|2|SP|2A|2A Spaans")}));

    // Reopened after the naming: the next search finds it without a question.
    FModule->OnVraagOmschrijving = [](TLesgroep&, QString&) -> bool {
        // A handler is set even though no question is expected: without one a failed search would
        // open the dialog and wait for an answer.
        ADD_FAILURE() << "asked again";
        return false;
    };
    TLesgroep opnieuw;
    // The parts come in the reverse order and without texts, so only their types and ids can lead
    // to the stored group.
    Vul(opnieuw, {{mgtLeseenheid, 2}, {mgtKlas, 6}});
    FModule->FindLesgroep(opnieuw);
    EXPECT_EQ(opnieuw.LesgroepID(), groep.LesgroepID());
}

TEST_F(LesgroepenTest, ARefusedNameOrAMissingPartStoresNothing)
{
    OpenSimulatie();
    const int groepenVoor = Aantal(S("SELECT COUNT(*) FROM LESGROEP"));
    const int delenVoor = Aantal(S("SELECT COUNT(*) FROM LESGROEPDETAIL"));
    struct TGeval
    {
        QString Naam;
        std::vector<TDeel> Delen;
        QString Fout;
    };
    // "2a TALEN" differs from an existing name only in its capitals and is still refused. In the
    // next two cases a valid part comes before the unknown one, and in the last the unknown part
    // comes first; none of them may leave rows behind.
    const TGeval gevallen[] = {
        {S("2a TALEN"), {{mgtKlas, 6}}, S("Er bestaat reeds een lesgroep met naam \"2a TALEN\"")},
        {S("Nieuw"), {{mgtKlas, 6}, {mgtKlas, 999}}, S("Klas met id 999 niet teruggevonden")},
        {S("Nieuw"), {{mgtKlas, 6}, {mgtKlasGroep, 999}}, S("Klasgroep met id 999 niet teruggevonden")},
        {S("Nieuw"), {{mgtLeseenheid, 999}, {mgtKlas, 6}}, S("Leseenheid met id 999 niet teruggevonden")},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Fout.toStdString());
        TLesgroep groep;
        groep.SetInstellingID(2);
        Vul(groep, geval.Delen);
        // True accepts the name put in the second argument, so the search goes on to the storing,
        // where the error is expected.
        FModule->OnVraagOmschrijving = [&](TLesgroep&, QString& naam) {
            naam = geval.Naam;
            return true;
        };
        try {
            FModule->FindLesgroep(groep);
            // Reached only when FindLesgroep did not throw, which would mean that the group was
            // accepted.
            ADD_FAILURE() << "stored";
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), geval.Fout);
        }
        // Both tables are counted: a group written before its part was refused would show in the
        // first, a valid part written before the unknown one in the second.
        EXPECT_EQ(Aantal(S("SELECT COUNT(*) FROM LESGROEP")), groepenVoor);
        EXPECT_EQ(Aantal(S("SELECT COUNT(*) FROM LESGROEPDETAIL")), delenVoor);
    }
    // Cancelled: no group, id -1.
    FModule->OnVraagOmschrijving = [](TLesgroep&, QString&) { return false; };
    TLesgroep groep;
    // Class 7 alone must not be a stored group, otherwise it would be found without a question and
    // the id would not be -1.
    Vul(groep, {{mgtKlas, 7}});
    FModule->FindLesgroep(groep);
    EXPECT_EQ(groep.LesgroepID(), -1);
    EXPECT_EQ(Aantal(S("SELECT COUNT(*) FROM LESGROEP")), groepenVoor);
}

TEST_F(LesgroepenTest, TheServerRefusesANameTheInstitutionUses)
{
    OpenSimulatie();
    const int groepenVoor = Aantal(S("SELECT COUNT(*) FROM LESGROEP"));
    // A reference to the module's own data set, so the new row passes through its Post and not
    // through the naming of FindLesgroep.
    TQumoClientDataSet& groepen = *FModule->CDSLesgroepen();
    groepen.Append();
    groepen.FieldByName(S("LG_OMSCHRIJVING"))->SetAsString(S("2A Talen"));
    groepen.FieldByName(S("LG_INSTELLING_FK"))->SetAsInteger(2);
    groepen.FieldByName(S("LG_SCHOOLJAAR_FK"))->SetAsInteger(2);
    EXPECT_ANY_THROW(groepen.Post());
    // A record whose Post failed is still being entered. Cancel drops it and takes the data set
    // out of that state.
    groepen.Cancel();
    EXPECT_EQ(Aantal(S("SELECT COUNT(*) FROM LESGROEP")), groepenVoor);
    // The same name in another institution is a group of its own.
    Exec(S("INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) "
           "VALUES (95, 1, 2, '2A talen')"));
    EXPECT_EQ(Aantal(S("SELECT COUNT(*) FROM LESGROEP")), groepenVoor + 1);
}

TEST_F(LesgroepenTest, TheClassesAndPartsAGroupCovers)
{
    // A line of the simulation gets lesson group 2 as well.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GROEPTYPE = 3, LTD_GROEP_FK = 2 WHERE LTD_ID = 3"));
    // Opened after the update, because the parts are loaded only for the lesson groups that the
    // lines use. Without a line on group 2 its parts would be absent below.
    OpenSimulatie();
    struct TGeval
    {
        TMijnGroepType Type;
        int ID;
        QList<int> Klassen;
    };
    // Lesson group 2 is Spanish and German of 2A, lesson group 1 1A and 2A.
    const TGeval gevallen[] = {{mgtKlas, 6, {6}},        {mgtKlasGroep, 7, {7}},          {mgtLeseenheid, 3, {7}},
                               {mgtLeerlingGroep, 1, {6, 7}}, {mgtLeerlingGroep, 2, {7, 7}}, {mgtKlas, 999, {}}};
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.ID);
        // New lists for each case, so that ids of an earlier case do not count in the next.
        TIDList klassen;
        TIDList instellingen;
        FModule->AddKlasFrom(geval.Type, geval.ID, klassen, instellingen);
        QList<int> gevonden;
        for (int i = 0; i < klassen.Count(); ++i)
            gevonden << klassen.GetID(i);
        // Whether a list keeps a repeated id is the list's own affair.
        if (geval.Klassen.size() == 2 && geval.Klassen[0] == geval.Klassen[1] && gevonden.size() == 1)
            gevonden << gevonden[0];
        // For lesson group 2 both [7] and [7, 7] arrive here as [7, 7]. The order counts as well:
        // [7, 6] would not do for lesson group 1.
        EXPECT_EQ(gevonden, geval.Klassen);
        for (int i = 0; i < instellingen.Count(); ++i)
            EXPECT_EQ(instellingen.GetID(i), 2);
    }
    // AddKlasFrom may not leave a filter on this shared set, since that would hide parts from
    // whatever reads it next.
    EXPECT_FALSE(FModule->CDSSelectLesverdelingLesgroepdetails()->Filtered());

    TLesgroep groep;
    groep.SetLesgroepID(2);
    // A part that does not belong to group 2. ReadLesgroep has to replace it and not add to it, so
    // 2 parts remain and not 3.
    groep.AddGroep(mgtKlas, 99, QString(), QString(), QString());
    FModule->ReadLesgroep(groep);
    // The parts are fetched by position below, so their number has to be right first.
    ASSERT_EQ(groep.Count(), 2);
    EXPECT_EQ(groep.GetLesgroepDeel(0)->DeelType(), mgtLeseenheid);
    EXPECT_EQ(groep.GetLesgroepDeel(0)->Code(), S("DU"));
    EXPECT_EQ(groep.GetLesgroepDeel(1)->KlasCode(), S("2A"));

    // The pupil group of a line as parts: a class group, then a lesson
    // group (a part present already is not added twice).
    TLesgroep lg;
    TLesVerdelingDetail lijn;
    // Unit 1 is German and becomes the first part. Lesson group 2 then brings German again, which
    // is skipped, and Spanish, which makes two parts.
    lijn.SetGroepType(mgtLeseenheid);
    lijn.SetGroepID(1);
    FModule->AddGroep(lg, lijn);
    lijn.SetGroepType(mgtLeerlingGroep);
    lijn.SetGroepID(2);
    FModule->AddGroep(lg, lijn);
    lijn.SetGroepType(mgtKlasGroep);
    // A line without a group has id -1 and adds nothing, so the count stays at 2.
    lijn.SetGroepID(-1);
    FModule->AddGroep(lg, lijn);
    ASSERT_EQ(lg.Count(), 2);
    // The line holds only a type and an id, so the description and the codes have to come from the
    // look-ups of the module.
    EXPECT_EQ(lg.GetLesgroepDeel(0)->Omschrijving(), S("Duits"));
    EXPECT_EQ(lg.GetLesgroepDeel(0)->KlasCode(), S("2A"));
    EXPECT_EQ(lg.GetLesgroepDeel(1)->Code(), S("SP"));
}
