// The query for every enrolment the register knows: the wizard placing it
// with the frame's parameters, and the comparison screen showing a stored
// answer on the demo school (job 345), its filters and its repairs.

#include "Mgrdiscimusjobs.h"
#include "Moduletest.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Fradumpschool.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusjobwizard.h"
#include "department/Discimusverzender.h"
#include "discimus/Frmdumpschoolresultaat.h"
#include "net/Restclient.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Tests the query for all of a school's enrolments: placing it in the wizard, comparing the stored
// answer with the database, and repairing differences. SetUp chooses three demo pupils and writes
// DISCIMUSID rows that agree, or disagree in a chosen way, with the answer BewaarAntwoord stores
// as query 801. Resultaat stores that answer and opens it through the overview, which fills
// JOBDATA for job 345 and builds the tree the tests read by position. The ids from 7001 to 7203
// tie rows, answer and expectations together, so they have to change together. A second fixture
// shows the demo's own answer.
class DumpSchoolTest : public TModuleTest
{
protected:
    DumpSchoolTest() : TModuleTest("DumpSchoolTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // With the table empty, the tests can read the wizard's query without a filter and take
        // MAX(DJ_ID) as its number.
        Exec(S("DELETE FROM DISCIMUSJOB"));
        // Two demo pupils with an enrolment and a career line at the school
        // of institution 2, and a third enrolled pupil.
        const QStringList rows = Rows(S("SELECT IU_LEERLING_FK, IU_ID, LB_ID, LB_VAN, IU_DATUMINSCHRIJVING FROM INUIT "
                                        "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID "
                                        "WHERE IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2) "
                                        "ORDER BY IU_LEERLING_FK, LB_ID"));
        QList<QStringList> gekozen;
        for (const QString& row : rows) {
            const QStringList v = row.split(QLatin1Char('|'));
            // The rows are sorted by pupil, so a comparison with the last one kept is enough to
            // take one row per pupil: pupils 10, 10, 11, 12 give the first, third and fourth row.
            if (gekozen.isEmpty() || gekozen.last().at(0) != v.at(0))
                gekozen << v;
            if (gekozen.size() == 3)
                break;
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test indexes a
        // shorter FLL.
        ASSERT_EQ(gekozen.size(), 3);
        for (const QStringList& v : gekozen)
            FLL << v;
        // Pupil 7201 in the stored answer carries this same number; that is how linking finds this
        // record later.
        Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '99010100123' WHERE LL_ID = %1").arg(FLL[2].at(0)));
        // 7001 to 7003 point to the first pupil's own records. 7004 points to number 99999999, for
        // which the tests expect no record, 7005 is stored as type 1 while the answer reports a
        // period, and 7102 has status 1 instead of 3. 7006, 7201 and 7203 are left out, so the
        // answer also holds objects the database does not know.
        Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_STATUSOBJECT) VALUES "
               "(7001, 2, 1, %1, 3), (7002, 2, 2, %2, 3), (7003, 2, 3, %3, 3), (7004, 2, 3, 99999999, 3), "
               "(7005, 2, 1, %1, 3), (7101, 2, 1, %4, 3), (7102, 2, 2, %5, 1)")
                 .arg(FLL[0].at(0), FLL[0].at(1), FLL[0].at(2), FLL[1].at(0), FLL[1].at(1)));
    }

    // A stored answer of a type-2 query (801) of institution 2.
    void BewaarAntwoord()
    {
        // One JSON object a line: type 1 is a pupil, 2 an enrolment, 3 a period. The lines name no
        // parent, so their order decides: a period belongs to the enrolment before it and an
        // enrolment to the pupil before it. The dates filled in from FLL equal those in the
        // database; 7006 repeats the start of the first pupil's career line so that it can be
        // linked to it.
        const QStringList lines = {
            S(R"({"type":1,"id":"7001","naam":"Peeters","voornaam":"Jan","stamboeknummer":"123","geboortedatum":"2012-03-04","rijksregisternummer":"12030400111","nationaliteit":"Belg","straat":"Kerkstraat","huisnummer":"1","postcode":"9000","gemeente":"Gent","land":"BE"})"),
            S(R"({"type":2,"id":"7002","inschrijving":"%1","uitschrijving":"2999-06-30"})").arg(FLL[0].at(4)),
            S(R"({"type":3,"id":"7003","van":"%1","tot":"2026-06-30","admgroep":"1A","financierbaar":"J"})")
                .arg(FLL[0].at(3)),
            S(R"({"type":3,"id":"7004","van":"2025-09-01","tot":"2026-06-30","admgroep":"1B"})"),
            S(R"({"type":3,"id":"7005","van":"2025-09-01","tot":"2026-06-30","admgroep":"1C"})"),
            S(R"({"type":3,"id":"7006","van":"%1","tot":"2026-06-30","admgroep":"1D"})").arg(FLL[0].at(3)),
            S(R"({"type":1,"id":"7101","naam":"Claes","voornaam":"An","stamboeknummer":"124"})"),
            S(R"({"type":2,"id":"7102","inschrijving":"%1"})").arg(FLL[1].at(4)),
            S(R"({"type":1,"id":"7201","naam":"Maes","voornaam":"Tom","rijksregisternummer":"99010100123"})"),
            S(R"({"type":2,"id":"ABC","inschrijving":"1990-01-01"})"),
            S(R"({"type":3,"id":"7203","van":"1990-01-01","tot":"1990-06-30","admgroep":"2A"})"),
        };
        Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK) VALUES "
               "(9001, 15, 'V', 'O', 2)"));
        // Dated today, like the demo queries that other tests move to the current time before they
        // look them up. char(13) and char(10) put the same line break between the parameters as
        // the wizard writes.
        Exec(S("INSERT INTO DISCIMUSJOB (DJ_ID, DJ_TYPEJOB, DJ_WEBSERVICECALL_FK, DJ_INSTELLING_FK, DJ_AANMAAKOP, "
               "DJ_PARAMS, DJ_EXTRAINFO) VALUES (801, 2, 9001, 2, '%1 09:00:00', "
               "'Schooljaar=2025' || char(13) || char(10) || 'AdmGroep=1A', '2025')")
                 .arg(QDate::currentDate().toString(Qt::ISODate)));
        // The answer is bound as a parameter, so its quotes and line breaks need no escaping in
        // the SQL.
        QSqlQuery q = FServer.Session()->Exec(
            S("INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_DETAILS) VALUES (9101, 9001, :D)"),
            {{S("D"), lines.join(S("\n"))}});
    }

    template <class T>
    T* OpenFromMenu(const QString& path)
    {
        // Takes the last matching definition. A missing one fails the test and gives null, as
        // does, without a failure of its own, a form of another class than T.
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        if (form)
            form->show();
        return form;
    }

    // The answer opened from the overview's "Details".
    TDumpSchoolResultaatForm* Resultaat()
    {
        // Stored before the overview opens, so its data set finds query 801 without being
        // reopened.
        BewaarAntwoord();
        auto* overzicht = OpenFromMenu<TBrowseDiscimusRaadplegingenForm>(S("Discimus|Overzicht raadplegingen"));
        if (!overzicht)
            return nullptr;
        if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        EXPECT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), 801));
        return dynamic_cast<TDumpSchoolResultaatForm*>(overzicht->OpenDetails());
    }

    // Gives one text for each pupil shown, since the pupils are the roots of the tree.
    static QStringList Wortels(QTreeWidget* tree)
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }

    // Searches depth first, the item itself included, and gives the first node whose text starts
    // with the given string, or null. Among equal texts the upper one wins.
    static QTreeWidgetItem* Zoek(QTreeWidgetItem* item, const QString& begin)
    {
        if (item->text(0).startsWith(begin))
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            if (QTreeWidgetItem* found = Zoek(item->child(i), begin))
                return found;
        return nullptr;
    }

    // A node without this value reads as 0, because an empty QVariant converts to 0.
    static int Image(QTreeWidgetItem* item) { return item->data(0, Qt::UserRole + 1).toInt(); }

    // One row per chosen pupil, in the column order of the SELECT in SetUp: 0 the pupil, 1 the
    // enrolment, 2 the career line, 3 its start date and 4 the enrolment date. The first row
    // belongs to pupil 7001 of the answer, the second to 7101 and the third to 7201, which is not
    // linked yet.
    QList<QStringList> FLL;
};

TEST_F(DumpSchoolTest, TheWizardPlacesAQueryWithTheChosenSiteAndAdministrativeGroup)
{
    auto* wizard = OpenFromMenu<TDiscimusJobWizardForm>(S("Discimus|Nieuwe raadpleging"));
    ASSERT_NE(wizard, nullptr);
    wizard->LEinstelling()->SetLookupID(2);
    wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(2));
    auto* frame = dynamic_cast<TDumpSchoolParamsFrame*>(wizard->Frame());
    ASSERT_NE(frame, nullptr);
    // No box is checked yet: institution and type are enough to place the query.
    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    // A demo administrative group in use this year at institution 2.
    const int sjID = frame->SJID();
    ASSERT_GT(sjID, 0);
    Exec(S("INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_ADMGROEP_FK) "
           "VALUES (990001, 2, %1, 'TST', (SELECT MIN(AG_ID) FROM ADMGROEP))")
             .arg(sjID));
    // The group with the lowest AG_ID, the same one that the row inserted above puts in use.
    const QString agCode = Value(S("SELECT AG_CODE FROM ADMGROEP ORDER BY AG_ID LIMIT 1")).toString();
    const QString vpNaam = Value(S("SELECT VP_NAAM FROM VESTIGINGSPLAATS WHERE VP_INSTELLING_FK = 2 "
                                   "ORDER BY VP_ID LIMIT 1")).toString();
    // Choosing the institution again refreshes the look-ups.
    wizard->LEinstelling()->SetLookupID(-1);
    // The value went through -1 first, so that setting 2 again is a change.
    wizard->LEinstelling()->SetLookupID(2);
    // The box has to be checked first: it is what enables the look-up.
    frame->findChild<QCheckBox*>(S("CBAdmGroep"))->setChecked(true);
    ASSERT_TRUE(frame->LEAdmGroep()->isEnabled());
    ASSERT_TRUE(frame->LEAdmGroep()->LookupText(agCode));
    frame->findChild<QCheckBox*>(S("CBVestigingsplaats"))->setChecked(true);
    ASSERT_TRUE(frame->LEVestigingsplaats()->LookupText(vpNaam));
    wizard->UpdateRaadpleeg();
    wizard->BRaadpleeg()->click();
    const QStringList rows = Rows(S("SELECT DJ_TYPEJOB, DJ_EXTRAINFO, DJ_PARAMS, WC_CALLTYPE FROM DISCIMUSJOB "
                                    "JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK"));
    ASSERT_EQ(rows.size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    const QStringList v = rows.at(0).split(QLatin1Char('|'));
    EXPECT_EQ(v.at(0), S("2"));
    EXPECT_EQ(v.at(3), S("15"));
    const QString jaar = QString::number(frame->SJ());
    // For 2025 the text begins with "2025 VP: ", the site's name and " AG: "; what follows the
    // last label is left open.
    EXPECT_TRUE(v.at(1).startsWith(jaar.left(4) + S(" VP: ") + vpNaam + S(" AG: "))) << v.at(1).toStdString();
    EXPECT_TRUE(v.at(2).startsWith(S("Schooljaar=") + jaar + S("\r\n"))) << v.at(2).toStdString();
    EXPECT_TRUE(v.at(2).contains(S("VestigingsplaatsNaam=") + vpNaam)) << v.at(2).toStdString();
    EXPECT_TRUE(v.at(2).contains(S("AdmGroep=") + agCode)) << v.at(2).toStdString();
    // Unchecking a box clears its look-up.
    frame->findChild<QCheckBox*>(S("CBAdmGroep"))->setChecked(false);
    // -1 means no choice, so a group chosen earlier does not linger behind an unchecked box.
    EXPECT_EQ(frame->LEAdmGroep()->GetLookupID(), -1);
    EXPECT_FALSE(frame->LEAdmGroep()->isEnabled());
}

TEST_F(DumpSchoolTest, TheAnswerIsShownAsATreeMarkedWithItsComparison)
{
    TDumpSchoolResultaatForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->ServerJobID(), 0);
    EXPECT_EQ(form->findChild<QLabel*>(S("LSchooljaar"))->text(), S("2025"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LAdmgroep"))->text(), S("1A"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LHoofdstructuur"))->text(), S("Alle"));
    QTreeWidget* tree = form->Tree();
    const QStringList wortels = Wortels(tree);
    ASSERT_EQ(wortels.size(), 3) << wortels.join(S("\n")).toStdString();
    // The answer's 2012-03-04 is shown with the day first.
    EXPECT_TRUE(wortels.at(0).startsWith(S("Peeters Jan (123, 04/03/2012, 12030400111)"))) << wortels.at(0).toStdString();
    EXPECT_TRUE(wortels.at(2).contains(S("(Fout: Discimus ID \"7201\" voor Geregistreerd Persoon niet gevonden in databank)")))
        << wortels.at(2).toStdString();
    // The children are read by position: 0 the nationality, 1 the address, 2 the enrolments.
    QTreeWidgetItem* peeters = tree->topLevelItem(0);
    EXPECT_EQ(peeters->child(0)->text(0), S("Nationaliteit: Belg"));
    EXPECT_EQ(peeters->child(1)->child(0)->text(0), S("Kerkstraat 1 "));
    EXPECT_EQ(peeters->child(1)->child(1)->text(0), S("9000 Gent (Land: BE)"));
    // The period of a removed record marks its enrolment and pupil once; the
    // wrong-type period after it changes nothing more.
    EXPECT_EQ(Image(peeters), 4);
    QTreeWidgetItem* inschrijving = peeters->child(2)->child(0);
    EXPECT_EQ(Image(inschrijving), 4);
    // Four periods in the order of the answer: 7003, 7004, 7005 and 7006.
    ASSERT_EQ(inschrijving->childCount(), 4);
    EXPECT_EQ(Image(inschrijving->child(0)), 2);
    EXPECT_EQ(inschrijving->child(0)->child(1)->text(0), S("Financierbaar: J"));
    EXPECT_TRUE(inschrijving->child(1)->text(0).contains(
        S("Discimus ID \"7004\" komt niet overeen met een databank record van type Inschrijving adm. groep")));
    EXPECT_TRUE(inschrijving->child(2)->text(0).contains(
        S("Verwacht \"Inschrijving adm. groep\", gevonden: \"Geregistreerd Persoon\"")));
    // 7005 is a period in the answer but a pupil, type 1, in DISCIMUSID.
    EXPECT_EQ(Image(inschrijving->child(2)), 5);
    // The clean pupil; its enrolment has another local status.
    QTreeWidgetItem* claes = tree->topLevelItem(1);
    EXPECT_EQ(Image(claes), 6);
    EXPECT_TRUE(claes->child(2)->child(0)->text(0).contains(
        S("Discimus object \"7102\" heeft ongeldige status: In wachtrij voor aanmaak")));
    // An id that is no number cannot be looked up, but the object keeps its place and its date and
    // shows the reason.
    EXPECT_TRUE(Zoek(tree->topLevelItem(2), S(" (Inschrijving op: 01/01/1990) (Fout: Discimus ID \"ABC\" voor "
                                               "Inschrijving is niet numeriek.)")))
        << "";
    // The legend with its explanation.
    ASSERT_EQ(form->Legende()->count(), 6);
    // Choosing a row is what puts its explanation in the label.
    form->Legende()->setCurrentRow(4);
    EXPECT_EQ(form->LUitleg()->text(),
              S("Databank bron record verwijderd:\nDit Discimus gegeven werd door QUMO Administratie gemeld, maar werd "
                "later in QUMO verwijderd. De verwijdering werd niet naar Discimus doorgestuurd."));
    // Taken before the close, which deletes the job's rows; the count above zero shows that there
    // was something to delete.
    const int job = form->ServerJobID();
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 345").arg(job)).toInt(), 0);
    form->CloseForm();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 345").arg(job)).toInt(), 0);
}

// The demo school's own answer, as the program shows it.
class DumpSchoolDemoTest : public TModuleTest
{
protected:
    DumpSchoolDemoTest() : TModuleTest("DumpSchoolDemoTest") {}
    // Unlike DumpSchoolTest::SetUp this leaves DISCIMUSJOB as it is, since the test reads the
    // demo's query 3.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }
};

TEST_F(DumpSchoolDemoTest, TheDemoAnswerShowsEachComparisonOutcome)
{
    TQumoFormDef* def = nullptr;
    for (TQumoFormDef* d : FormManager().FormDefs())
        if (d->MenuPath == S("Discimus|Overzicht raadplegingen"))
            def = d;
    ASSERT_NE(def, nullptr);
    auto* overzicht = dynamic_cast<TBrowseDiscimusRaadplegingenForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
    ASSERT_NE(overzicht, nullptr);
    overzicht->show();
    if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
        ASSERT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
    }
    // The demo queries lie in December 2026: show them all.
    Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = CURRENT_TIMESTAMP WHERE DJ_ID = 3"));
    // Read again, because the update went past the data set.
    overzicht->CDSBrowse()->Close();
    overzicht->CDSBrowse()->Open();
    ASSERT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), 3));
    auto* form = dynamic_cast<TDumpSchoolResultaatForm*>(overzicht->OpenDetails());
    ASSERT_NE(form, nullptr);
    QList<int> statussen;
    TQumoClientDataSet* ds = form->CDSResultaat();
    for (ds->First(); !ds->Eof(); ds->Next())
        statussen << ds->FieldByName(S("J_INTEGER4"))->AsInteger();
    // The order counts as well: three rows with 0, then the outcomes 1 to 5 once each, as 4, 3, 5,
    // 1, 2.
    EXPECT_EQ(statussen, (QList<int>{0, 0, 0, 4, 3, 5, 1, 2}));
    EXPECT_EQ(form->Tree()->topLevelItemCount(), 3);
}

TEST_F(DumpSchoolTest, ErrorsOnlyAndTheSearchNarrowTheTree)
{
    TDumpSchoolResultaatForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    // Claes's pupil row is clean but his enrolment is not: he stays.
    Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 3 WHERE ID_ID = 7102"));
    // The status was changed in the database directly, so the form has to build its result again.
    // Enrolment 7102 now agrees, and that is why Claes drops out below when errors alone are
    // shown.
    form->ToonResultaat();
    ASSERT_EQ(Wortels(form->Tree()).size(), 3);
    form->CBAlleenFouten()->setChecked(true);
    const QStringList fouten = Wortels(form->Tree());
    ASSERT_EQ(fouten.size(), 2) << fouten.join(S("\n")).toStdString();
    EXPECT_TRUE(fouten.at(0).startsWith(S("Peeters Jan")));
    EXPECT_TRUE(fouten.at(1).startsWith(S("Maes Tom")));
    form->CBAlleenFouten()->setChecked(false);
    form->EZoeken()->setText(S("ma"));
    // Two characters do not narrow the tree: "ma" is missing from the names Peeters Jan and Claes
    // An, yet both stay. Four characters do, in capitals or not.
    EXPECT_EQ(Wortels(form->Tree()).size(), 3);
    form->EZoeken()->setText(S("MAES"));
    ASSERT_EQ(Wortels(form->Tree()).size(), 1);
    EXPECT_TRUE(Wortels(form->Tree()).at(0).startsWith(S("Maes Tom")));
    form->EZoeken()->setText(S("maes"));
    EXPECT_EQ(Wortels(form->Tree()).size(), 1);
}

TEST_F(DumpSchoolTest, ThePopupActionsRepairSingleObjects)
{
    TDumpSchoolResultaatForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    auto* verwijder = form->findChild<QAction*>(S("AVerwijderUitDiscimus"));
    auto* koppel = form->findChild<QAction*>(S("AKoppelDiscimusID"));
    auto* corrigeer = form->findChild<QAction*>(S("ACorrigeerStatus"));
    ASSERT_TRUE(verwijder && koppel && corrigeer);
    // Without a selected node there is no object to work on.
    EXPECT_FALSE(verwijder->isEnabled());
    // An unknown pupil found on its national number is linked.
    form->Tree()->setCurrentItem(form->Tree()->topLevelItem(2));
    EXPECT_TRUE(verwijder->isEnabled());
    ASSERT_TRUE(koppel->isEnabled());
    koppel->trigger();
    // The new row has type 1 for a pupil, the third pupil's number and status 3, the state the
    // other linked objects have.
    EXPECT_EQ(Value(S("SELECT ID_TYPE || '|' || ID_DATA_FK || '|' || ID_STATUSOBJECT FROM DISCIMUSID "
                      "WHERE ID_ID = 7201")).toString(),
              S("1|%1|3").arg(FLL[2].at(0)));
    // The dump object is fetched anew by its FJID after the repair; its outcome is now 0, and
    // linking is switched off for it.
    EXPECT_EQ(form->DumpObject(form->GekozenObject()->FJID)->FOS, 0);
    EXPECT_FALSE(koppel->isEnabled());
    // A period whose record is gone is queued for removal.
    QTreeWidgetItem* weg = Zoek(form->Tree()->topLevelItem(0), S("2025-09-01").isEmpty() ? QString() : S("01/09/2025"));
    // 7005 starts on the same day but stands after 7004, so the search reaches 7004 first.
    ASSERT_NE(weg, nullptr);
    form->Tree()->setCurrentItem(weg);
    ASSERT_TRUE(verwijder->isEnabled());
    EXPECT_FALSE(corrigeer->isEnabled());
    verwijder->trigger();
    // Removal is a request: the row stays in DISCIMUSID and goes from status 3 to 4.
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 7004")).toInt(), 4);
    // The enrolment with another local status is corrected.
    form->Tree()->setCurrentItem(form->Tree()->topLevelItem(1)->child(2)->child(0));
    // This is 7102: the register returned the enrolment, while its row here still has status 1.
    ASSERT_TRUE(corrigeer->isEnabled());
    corrigeer->trigger();
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 7102")).toInt(), 3);
}

TEST_F(DumpSchoolTest, LinkingAllPeriodsSkipsAnObjectWithoutEnrolment)
{
    TDumpSchoolResultaatForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    // Only user 0 sees the buttons.
    EXPECT_EQ(form->PKoppelen()->isVisibleTo(form), form->GetUID() == 0);
    // 3 is the object type, a period. 7006 is linked to the first pupil's career line, which
    // starts on the same day, and it stands under the known enrolment 7002. 7203 stands under the
    // enrolment "ABC", which has no record here, and is passed over; 7201 is a pupil and falls
    // outside this type.
    form->KoppelAlle(3);
    EXPECT_EQ(Value(S("SELECT ID_TYPE || '|' || ID_DATA_FK FROM DISCIMUSID WHERE ID_ID = 7006")).toString(),
              S("3|%1").arg(FLL[0].at(2)));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DISCIMUSID WHERE ID_ID IN (7201, 7203)")).toInt(), 0);
}

TEST_F(DumpSchoolTest, TheServerRefusesARepairWithoutTheScreensRight)
{
    BewaarAntwoord();
    TEmbeddedServer& server = FServer.Server();
    server.CreateUser(S("lezer"), S("wachtwoord-lezer"), false);
    // Reading and editing, but not deleting, so the two kinds of repair can be told apart.
    server.SetUserRights(S("lezer"), S("TDumpSchoolResultaatForm"), urRead | urEdit);
    auto session = server.NewSession();
    ASSERT_TRUE(session->ValidateUser(S("lezer"), S("wachtwoord-lezer")).Valid);
    // Turns an exception into its text; an empty string means the call went through.
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // Works through a session instead of the form, so a refusal comes from the server and not from
    // a disabled action.
    const int job = int(session->GetNewID(S("GEN_JOBID")));
    EXPECT_EQ(fout([&] { session->PrepareJob(345, job, QVariantList{801, 0}); }), QString());
    // ExecuteJob wants the number of the JOBDATA row, not the register's id, so J_ID is looked up
    // through J_TEXT4.
    const int periode = Value(S("SELECT J_ID FROM JOBDATA WHERE J_JOBID = %1 AND J_TEXT4 = '7004'").arg(job)).toInt();
    const int leerling = Value(S("SELECT J_ID FROM JOBDATA WHERE J_JOBID = %1 AND J_TEXT4 = '7201'").arg(job)).toInt();
    // Deleting needs the delete right; linking the edit right.
    EXPECT_TRUE(fout([&] { session->ExecuteJob(345, job, QVariantList{periode, 1}); }).contains(S("Onvoldoende rechten")));
    // The refusal comes before anything is written: the status is still 3.
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 7004")).toInt(), 3);
    EXPECT_EQ(fout([&] { session->ExecuteJob(345, job, QVariantList{leerling, 2}); }), QString());
    // The right is withdrawn while the session stays open and the next call is already refused, so
    // the rights in force at the call count, not those at logon.
    server.SetUserRights(S("lezer"), S("TDumpSchoolResultaatForm"), urRead);
    EXPECT_TRUE(fout([&] { session->ExecuteJob(345, job, QVariantList{leerling, 3}); }).contains(S("Onvoldoende rechten")));
}

} // namespace

namespace {

TEST_F(DumpSchoolTest, TheFormLinksOpenThePupilOfTheSelectedNode)
{
    LoadModule("pupiladmin");
    TDumpSchoolResultaatForm* form = Resultaat();
    ASSERT_NE(form, nullptr);
    QStringList links;
    // Links that hang on another data set are passed over; the four that follow the selected row
    // must come in this order.
    for (const TQumoFormLink& link : form->FormLinks())
        if (link.MasterSource && link.MasterSource->DataSet() == form->CDSResultaat())
            links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Fiche=TLeerlingFicheForm"), S("Inschrijvingen=TInUitschrijvingForm"),
                                  S("Loopbaan=TLoopbaanForm"), S("Adres=TLeerlingAdresForm")}));
    // The second pupil's enrolment node: its row's pupil opens.
    QTreeWidgetItem* claes = form->Tree()->topLevelItem(1);
    // The selected node is an enrolment, not a pupil; its row has to carry the pupil too for the
    // links to work.
    form->Tree()->setCurrentItem(claes->child(2)->child(0));
    for (const char* name : {"Fiche", "Inschrijvingen", "Loopbaan", "Adres"}) {
        auto* opened = dynamic_cast<TQumoDBForm*>(form->OpenFormLink(S(name)));
        ASSERT_NE(opened, nullptr) << name;
        // LL_ID need not be in the form's main data set, so the source that has it is searched
        // for, starting from the main one.
        TDataSource* pupil = opened->FindDataSourceWithField(opened->MainDataSource(), S("LL_ID"), false);
        ASSERT_NE(pupil, nullptr) << name;
        EXPECT_EQ(pupil->DataSet()->FieldByName(S("LL_ID"))->AsString(), FLL[1].at(0)) << name;
        opened->CloseForm();
    }
    form->CloseForm();
}

} // namespace

namespace {

// From the wizard to the tree: the query placed, sent by the server's
// sender to the stand-in of the register, its answer shown.
TEST_F(DumpSchoolTest, AQuerySentByTheServerIsShownWithItsAnswer)
{
    THttpsTestPeer peer;
    QString error;
    ASSERT_TRUE(peer.Start(Testpaths::Path(Testpaths::NetPeers, "/discimus_peer.py"), {}, error)) << error.toStdString();
    // The sender must reach the local peer and accept its certificate, so both settings are made
    // before anything is sent.
    FServer.Server().SetServerSetting(S("DiscimusLinkURL"), peer.Base());
    FServer.Server().SetServerSetting(S("DiscimusLinkCAFile"), peer.CertFile());

    auto* wizard = OpenFromMenu<TDiscimusJobWizardForm>(S("Discimus|Nieuwe raadpleging"));
    ASSERT_NE(wizard, nullptr);
    wizard->LEinstelling()->SetLookupID(2);
    wizard->CBType()->setCurrentIndex(wizard->CBType()->findData(2));
    wizard->UpdateRaadpleeg();
    ASSERT_TRUE(wizard->BRaadpleeg()->isEnabled());
    wizard->BRaadpleeg()->click();
    // SetUp emptied the table, so the highest number is that of the query just placed.
    const int djID = Value(S("SELECT MAX(DJ_ID) FROM DISCIMUSJOB")).toInt();
    ASSERT_GT(djID, 0);
    wizard->CloseForm();

    const QString antwoord =
        S(R"({"type":1,"id":"7001","naam":"Peeters","voornaam":"Jan","stamboeknummer":"123"})") + S("\n") +
        S(R"({"type":1,"id":"7201","naam":"Maes","voornaam":"Tom"})");
    TQumoRestClient client;
    client.SetCAFile(peer.CertFile());
    // Tells the peer what to answer for this query number, so it has to come after the wizard and
    // before the sending.
    client.Post(peer.Base() + S("/__antwoord"),
                QJsonDocument(QJsonObject{{"raadpleging", djID}, {"status", 200}, {"antwoord", antwoord}}).toJson(),
                S("application/json"));
    std::unique_ptr<TEmbeddedSession> worker = FServer.Server().NewSession();
    // Sends the queue once, in a session of its own; the 1 is the query the wizard placed.
    EXPECT_EQ(Discimusverzender::VerstuurWachtrij(*worker), 1);

    auto* overzicht = OpenFromMenu<TBrowseDiscimusRaadplegingenForm>(S("Discimus|Overzicht raadplegingen"));
    ASSERT_NE(overzicht, nullptr);
    if (auto* list = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
        EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), 2));
    }
    // The overview was opened after the sending, so its row already holds the final status.
    ASSERT_TRUE(overzicht->CDSBrowse()->Locate(S("DJ_ID"), djID));
    EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("DJ_CALLSTATUS"))->AsString(), S("Verwerkt"));
    EXPECT_EQ(overzicht->CDSBrowse()->FieldByName(S("DJ_CALLFOUTCODE"))->AsString(), S("OK"));
    auto* form = dynamic_cast<TDumpSchoolResultaatForm*>(overzicht->OpenDetails());
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    const QStringList wortels = Wortels(form->Tree());
    ASSERT_EQ(wortels.size(), 2) << wortels.join(S("\n")).toStdString();
    EXPECT_TRUE(wortels.at(0).startsWith(S("Peeters Jan"))) << wortels.at(0).toStdString();
    // 7201 has no row in DISCIMUSID, so its node names the id in a message, while 7001 is known
    // from SetUp.
    EXPECT_TRUE(wortels.at(1).contains(S("Discimus ID \"7201\""))) << wortels.at(1).toStdString();
    form->CloseForm();
}

} // namespace
