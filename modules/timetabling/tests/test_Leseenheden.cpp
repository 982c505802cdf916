// Lesson units per institution and per class, their creation for many
// classes at once, and the lesson groups, from their menus and links on the
// demo school.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "structure/Frmleseenheid.h"
#include "structure/Frmleseenheidingroep.h"
#include "structure/Frmlesgroep.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Runs the screens for lesson units and lesson groups, and checks what reaches the database, the
// job handlers, the sync queue and the prints. OpenMenu creates a screen with its browser list;
// the units of a class are reached through the class fiche instead. The group creation screen uses
// one button twice: the first press lists the classes in JOBDATA under a job ID, the second makes
// units for the ticked classes and cleans the job. Preference and work date are settings outside
// the form, so tests set them before the screen opens and reads them.
class LeseenhedenTest : public TModuleTest
{
protected:
    LeseenhedenTest() : TModuleTest("LeseenhedenTest") {}

    // Opens form naam with its browser list and returns it as a T, or null when the form is of
    // another class or has no list. The list's class name is checked against browser, but a
    // mismatch only records a failure. An instelling of 0 leaves the list where it stands, for
    // screens that choose their institution themselves.
    template <class T> T* OpenMenu(const char* naam, const char* browser, int instelling)
    {
        LoadModule("schoolorg");
        LoadModule(Regtimetabling::ModuleName);
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(naam)));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_EQ(lijst->ClassName(), S(browser));
        if (instelling > 0) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), instelling));
        }
        return form;
    }

    // Gives the place of a form in the menus as top menu, colon and path, for example
    // "Personeel:Lesverdelingen|Lesgroepen". The first item for the form counts; without one the
    // result is empty, which fails the comparison.
    QString MenuPad(const char* naam)
    {
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.FormClassName == S(naam))
                return item.TopMenu + S(":") + item.MenuPath;
        return QString();
    }
};

TEST(LesgroepType, ThePartsKindIsDescribed)
{
    // The index is the type: 2 gives "Leseenheid". Types 4 and 5 have no name and must give an
    // empty text, not an error.
    const char* verwacht[] = {"Klas", "Klasgroep", "Leseenheid", "Groep", "", ""};
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(Frmlesgroep::TypeOmschrijving(type), S(verwacht[type])) << type;
}

TEST_F(LeseenhedenTest, TheMenusOfTheScreens)
{
    // Loading this one module is enough for the menu items; no form is created.
    LoadModule(Regtimetabling::ModuleName);
    EXPECT_EQ(MenuPad("TLesEenheidForm"), S("Schoolstructuur:Organisatie en studieaanbod|Leseenheden"));
    EXPECT_EQ(MenuPad("TLesEenheidInGroepForm"),
              S("Schoolstructuur:Hulpschermen|Leseenheden in groep aanmaken"));
    EXPECT_EQ(MenuPad("TLesGroepForm"), S("Personeel:Lesverdelingen|Lesgroepen"));
}

TEST_F(LeseenhedenTest, TheUnitsOfTheInstitutionInTheWorkYearAreKeptAndQueued)
{
    auto* form = OpenMenu<TLesEenheidForm>("TLesEenheidForm", "TISOrganisatieForm", 2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSLesEenheden;
    ASSERT_TRUE(rijen->Active());
    // The year was not chosen by the test; the screen starts in school year 2.
    EXPECT_EQ(rijen->ParamByName(S("SJ_ID"))->AsInteger(), 2);
    EXPECT_EQ(rijen->RecordCount(), 4);
    ASSERT_TRUE(rijen->Locate(S("LE_ID"), 3));
    EXPECT_EQ(rijen->FieldByName(S("KL_CODE"))->AsString(), S("2A"));
    EXPECT_EQ(rijen->FieldByName(S("LE_KLASPARTITIE"))->AsString(), S("Levensbeschouwing"));
    // Not linked to the platform: no queueing.
    auto* diddit = form->findChild<QAction*>(S("ADiddit"));
    EXPECT_FALSE(diddit->isEnabled());
    // A new unit gets no flags and the chosen class and partition.
    ASSERT_TRUE(form->InsertRecord());
    // The fields are filled after InsertRecord, because they are written to the current record,
    // which is the new one only from then on.
    rijen->FieldByName(S("LE_CODE"))->SetAsString(S("ISL"));
    rijen->FieldByName(S("LE_OMSCHRIJVING"))->SetAsString(S("Islamitische godsdienst"));
    form->findChild<TQumoLookupEdit*>(S("LUKlas"))->SetLookupID(7);
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(2);
    ASSERT_TRUE(form->PostRecord());
    // Class 7 and partition 2 were chosen above; the 0 in LE_FLAGS was not, so it is filled in on
    // the way to the table.
    EXPECT_EQ(
        Rows(S("SELECT LE_KLAS_FK, LE_KLASPARTITIE_FK, LE_FLAGS FROM LESEENHEID WHERE LE_CODE = 'ISL'")),
        QStringList{S("7|2|0")});
    // The print of the institution's units.
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Printed after the post, so the new unit has to appear in the PDF next to those already
    // there.
    form->ReportExport(S("Overzicht leseenheden"), S("PDF"), dir.filePath(S("olei.pdf")), false);
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    EXPECT_TRUE(params.contains(S("SJ_ID=2")));
    const QString tekst = Pdftext::Text(dir.filePath(S("olei.pdf")));
    EXPECT_TRUE(tekst.contains(S("Islamitische godsdienst"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Niet-confessionele zedenleer"))) << tekst.toStdString();
}

TEST_F(LeseenhedenTest, Job112GetsItsSixValuesUnderTheIdOfTheSelection)
{
    // Collects the calls of the job in the order in which they arrive: P for prepare, E for
    // execute and C for clean.
    QStringList stappen;
    // Writes a call as its ID, a colon and the values. Empty values leave nothing between their
    // commas but still count, so a missing value would show.
    const auto tekst = [](int id, const QVariant& data) {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << v.toString();
        return QString::number(id) + S(":") + waarden.join(u',');
    };
    TServerJobHandler opnemer;
    opnemer.Prepare = [&](TEmbeddedSession&, int id, const QVariant& data) {
        stappen << S("P") + tekst(id, data);
    };
    opnemer.Execute = [&](TEmbeddedSession&, int id, const QVariant& data) {
        stappen << S("E") + tekst(id, data);
        return TJobResult{};
    };
    opnemer.Clean = [&](TEmbeddedSession&, int id, const QVariant&) { stappen << S("C%1").arg(id); };
    opnemer.RightsKey = S("*");
    // From here on job 112 only records, so this test makes no units. Job 14, which lists the
    // classes, keeps its own handler.
    FServer.Server().RegisterJobHandler(112, std::move(opnemer));
    Adminprefs::VoorkeurInstelling() = 2;
    auto* form = OpenMenu<TLesEenheidInGroepForm>("TLesEenheidInGroepForm", "TISHulpschermenForm", 0);
    ASSERT_NE(form, nullptr);
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(2);
    form->findChild<QPushButton*>(S("BVoorbereiden"))->click();
    // Read between the two presses, because the screen sets its job ID back to -1 once the units
    // are made.
    const int job = form->JobID();
    form->findChild<QPushButton*>(S("BAlleKlassen"))->click();
    EXPECT_EQ(form->CDSKlasSelector->GetCheckedCount(), 2);
    form->findChild<QPushButton*>(S("BVoorbereiden"))->click();
    // Six values, of which the fourth and fifth are empty; the last is the chosen partition, 2.
    // Only %1 is replaced, by the job ID.
    const QString waarden = S("%1:2,2,0,,,2").arg(job);
    // One press has to prepare, execute and clean in this order, all under the ID of the class
    // selection. Another ID would separate the job from the classes ticked for it.
    EXPECT_EQ(stappen, (QStringList{S("P") + waarden, S("E") + waarden, S("C%1").arg(job)}));
}

TEST_F(LeseenhedenTest, Job112RefusesAPartitionOfAnotherInstitution)
{
    Adminprefs::VoorkeurInstelling() = 2;
    auto* form = OpenMenu<TLesEenheidInGroepForm>("TLesEenheidInGroepForm", "TISHulpschermenForm", 0);
    ASSERT_NE(form, nullptr);
    // GetJobID supplies an ID without the classes being prepared first, which is enough for a call
    // that has to be refused.
    const int job = form->GetJobID();
    // Partition 3 is De Zonnebloem's.
    Qumodlg::RunAction([&] {
        // The same six values as in a normal call, except for the partition in the last place. The
        // call skips the lookup, which lists only the partitions of the chosen institution.
        form->PrepareJob(112, job, TQumoForm::CreateJobData({2, 2, 0, QString(), QString(), 3}));
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Serverjob 112: partitie 3 hoort niet bij instelling 2")});
    FDialogs.Clear();
}

TEST_F(LeseenhedenTest, AUnitOfAPlatformInstitutionIsQueued)
{
    // The key is set before the screen opens, so that the institution it loads already counts as
    // linked and the action is enabled.
    Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'sleutel' WHERE IS_ID = 2"));
    auto* form = OpenMenu<TLesEenheidForm>("TLesEenheidForm", "TISOrganisatieForm", 2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLesEenheden->Locate(S("LE_ID"), 2));
    auto* diddit = form->findChild<QAction*>(S("ADiddit"));
    ASSERT_TRUE(diddit->isEnabled());
    diddit->trigger();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Synchronisatie actie is aangemaakt om alle studiegroepen van deze leseenheid op te sturen"));
    EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, "
                     "CASE WHEN SQA_PROCESSTIMESTAMP IS NULL THEN 0 ELSE 1 END "
                     "FROM SYNCQUEUEACTION")),
              QStringList{S("I|5|2|2|1")});
}

TEST_F(LeseenhedenTest, AnUnknownWorkYearKeepsTheListClosed)
{
    // The demo school has no school year for this date, and the date has to be set before the
    // screen looks for its year.
    Adminprefs::WerkDatum() = QDateTime(QDate(2030, 12, 1), QTime(8, 0));
    LoadModule("schoolorg");
    LoadModule(Regtimetabling::ModuleName);
    // The menu shows the refusal; no list opens.
    QString fout;
    // Opening is expected to throw. If it does not, fout stays empty and the comparison below
    // fails.
    try {
        Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesEenheidForm"));
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(fout, S("Kon de id van schooljaar 2030 niet bepalen"));
}

TEST_F(LeseenhedenTest, TheClassFicheOpensTheUnitsOfTheClass)
{
    LoadModule("schoolorg");
    LoadModule(Regtimetabling::ModuleName);
    auto* fiche = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TKLFicheForm")));
    ASSERT_NE(fiche, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(fiche->GetMasterBrowserForm());
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(fiche->MainDataSet()->Locate(S("KL_ID"), 7));
    // The link is followed with institution 2 and class 7 current; the form takes its class from
    // there.
    auto* form = dynamic_cast<TLesEenheidPerKlasForm*>(fiche->OpenFormLink(S("Leseenheden")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSLesEenheden->RecordCount(), 4);
    EXPECT_EQ(form->CDSPartities->RecordCount(), 2);
    ASSERT_TRUE(form->InsertRecord());
    // Only the code and the partition are entered. Class 7 and the flags in "7|0" come from the
    // form.
    form->CDSLesEenheden->FieldByName(S("LE_CODE"))->SetAsString(S("FR"));
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(1);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Rows(S("SELECT LE_KLAS_FK, LE_FLAGS FROM LESEENHEID WHERE LE_CODE = 'FR'")),
              QStringList{S("7|0")});
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    form->ReportExport(S("Overzicht leseenheden per klas"), S("PDF"), dir.filePath(S("olek.pdf")), false);
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    EXPECT_TRUE(params.contains(S("SJ_ID=2")));
    const QString tekst = Pdftext::Text(dir.filePath(S("olek.pdf")));
    EXPECT_TRUE(tekst.contains(S("Spaans"))) << tekst.toStdString();
}

TEST_F(LeseenhedenTest, UnitsInGroupArePreparedTickedAndMadeThroughJobs14And112)
{
    Adminprefs::VoorkeurInstelling() = 2;
    auto* form = OpenMenu<TLesEenheidInGroepForm>("TLesEenheidInGroepForm", "TISHulpschermenForm", 0);
    ASSERT_NE(form, nullptr);
    // The preferred institution is chosen, with its partitions.
    EXPECT_EQ(form->ISID(), 2);
    EXPECT_EQ(form->CDSPartities->RecordCount(), 2);
    auto* voorbereiden = form->findChild<QPushButton*>(S("BVoorbereiden"));
    // The button stays disabled until a partition is chosen, so nothing can be prepared without
    // one.
    EXPECT_FALSE(voorbereiden->isEnabled());
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(1);
    ASSERT_TRUE(voorbereiden->isEnabled());
    voorbereiden->click();
    // The same button now stands for the second step. The ampersand marks the shortcut key in a Qt
    // caption and is part of its text.
    EXPECT_EQ(voorbereiden->text(), S("&Aanmaken"));
    ASSERT_TRUE(form->Voorbereid());
    // Kept aside, because the form forgets the ID when it is done and the check on JOBDATA below
    // still needs it.
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    // Job 14 listed this year's classes, all ticked.
    EXPECT_EQ(form->CDSKlasSelector->RecordCount(), 2);
    EXPECT_EQ(form->CDSKlasSelector->GetCheckedCount(), 2);
    // All ticks are cleared first, so that the result depends on the single class ticked by hand.
    form->findChild<QPushButton*>(S("BGeenKlassen"))->click();
    EXPECT_EQ(form->CDSKlasSelector->GetCheckedCount(), 0);
    ASSERT_TRUE(form->CDSKlasSelector->Locate(S("J_SHORTTEXT1"), S("1A")));
    form->CDSKlasSelector->Edit();
    // A plus sign is the ticked state. The test does not post this edit, so the screen has to take
    // the pending tick along when it makes the units.
    form->CDSKlasSelector->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    // Another partition after preparing keeps the selection.
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(2);
    EXPECT_TRUE(form->Voorbereid());
    // Partition 1 again, because the units are made for the partition chosen at the second press:
    // the row expected below ends in 1.
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(1);
    voorbereiden->click();
    EXPECT_EQ(
        Rows(S("SELECT LE_CODE, LE_OMSCHRIJVING, LE_KLASPARTITIE_FK FROM LESEENHEID WHERE LE_KLAS_FK = 6")),
        QStringList{S("TAAL|Moderne vreemde taal|1")});
    // Class 7 was listed but not ticked, so it must not get the unit.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESEENHEID WHERE LE_KLAS_FK = 7 AND LE_CODE = 'TAAL'")).toInt(),
              0);
    // Done: the job is cleaned and the screen ready to prepare again.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(voorbereiden->text(), S("Voorberei&den"));
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->GetLookupID(), -1);
}

TEST_F(LeseenhedenTest, OneInstitutionInTheListIsChosenAtOnceSeveralWithoutPreferenceNone)
{
    auto* form = OpenMenu<TLesEenheidInGroepForm>("TLesEenheidInGroepForm", "TISHulpschermenForm", 0);
    ASSERT_NE(form, nullptr);
    // No preference is set and the list holds several institutions, so none is chosen and the ID
    // is -1.
    EXPECT_EQ(form->ISID(), -1);
    auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(lijst, nullptr);
    lijst->MainDataSet()->SetFilter(S("IS_ID = 1"));
    // The filter text has no effect until filtering is switched on.
    lijst->MainDataSet()->SetFiltered(true);
    ASSERT_EQ(lijst->MainDataSet()->RecordCount(), 1);
    // The institution is chosen when the master is set. Handing over the same source again repeats
    // that choice, now with one row in the list.
    form->SetMasterBrowser(lijst->MainDataSource());
    EXPECT_EQ(form->ISID(), 1);
    // Its French groups and its gender partition.
    EXPECT_EQ(form->CDSPartities->RecordCount(), 2);
    EXPECT_EQ(form->CDSPartities->FieldByName(S("KR_CODE"))->AsString(), S("FRANS"));
}

TEST_F(LeseenhedenTest, TheUnitsOfAClassNeedTheInstitutionOfTheirMaster)
{
    LoadModule(Regtimetabling::ModuleName);
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TLesEenheidPerKlasForm")));
    auto* form = dynamic_cast<TLesEenheidPerKlasForm*>(made.get());
    ASSERT_NE(form, nullptr);
    // The partitions serve as a master without an IS_ID field. They are opened first so that the
    // search for the field meets a data set with fields.
    form->CDSPartities->Open();
    TDataSource partities(form->CDSPartities);
    QString fout;
    try {
        form->SetMasterBrowser(&partities);
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(fout, S("Field IS_ID not found"));
    // The refusal comes before the units are opened, so no list without an institution is left
    // behind.
    EXPECT_FALSE(form->CDSLesEenheden->Active());
}

TEST_F(LeseenhedenTest, AnotherSchoolYearOrCancelCleansThePreparedJob)
{
    Adminprefs::VoorkeurInstelling() = 2;
    auto* form = OpenMenu<TLesEenheidInGroepForm>("TLesEenheidInGroepForm", "TISHulpschermenForm", 0);
    ASSERT_NE(form, nullptr);
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(2);
    form->Voorbereiden();
    int job = form->JobID();
    // Without rows at this point, the count of zero after the change of year would prove nothing.
    ASSERT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    form->findChild<TQumoLookupEdit*>(S("LUSchooljaar"))->SetLookupID(1);
    // The prepared classes belong to the old year, so choosing another drops the selection and its
    // rows on the server.
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    form->findChild<TQumoLookupEdit*>(S("LUPartitie"))->SetLookupID(2);
    form->Voorbereiden();
    // The second preparation has its own ID, which the check after cancelling has to use.
    job = form->JobID();
    form->findChild<QPushButton*>(S("BAnnuleren"))->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    // (the gender partition's units of last year aside)
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESEENHEID WHERE LE_KLASPARTITIE_FK <> 4")).toInt(), 7);
}

TEST_F(LeseenhedenTest, AGroupInUseStaysAndAnUnusedOneIsDeleted)
{
    auto* form = OpenMenu<TLesGroepForm>("TLesGroepForm", "TISOrganisatieForm", 1);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* groepen = form->CDSLesGroepen;
    ASSERT_TRUE(groepen->Active());
    EXPECT_EQ(groepen->RecordCount(), 2);
    // Groups can be viewed and deleted on this screen, but not added.
    EXPECT_FALSE(form->CanInsert());
    ASSERT_TRUE(groepen->Locate(S("LG_ID"), 3));
    // The number of uses decides about deletion: group 3 is used once and is kept, group 4 below
    // has 0 and may go.
    EXPECT_EQ(groepen->FieldByName(S("LG_AANTALGEBRUIKT"))->AsInteger(), 1);
    EXPECT_EQ(form->CDSDetails->RecordCount(), 2);
    EXPECT_EQ(form->CDSDetails->FieldByName(S("LSD_TypeOmschrijving"))->AsString(), S("Leseenheid"));
    EXPECT_FALSE(form->CanDelete());
    // The server refuses it too.
    EXPECT_THROW(Exec(S("DELETE FROM LESGROEP WHERE LG_ID = 3")), std::exception);
    ASSERT_TRUE(groepen->Locate(S("LG_ID"), 4));
    EXPECT_EQ(groepen->FieldByName(S("LG_AANTALGEBRUIKT"))->AsInteger(), 0);
    EXPECT_TRUE(form->CanDelete());
    // The answer is set before the deletion, because DeleteRecord asks its question while it runs.
    FDialogs.ExpectQuestion(mrYes);
    ASSERT_TRUE(form->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESGROEP WHERE LG_ID = 4")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESGROEP WHERE LG_ID = 3")).toInt(), 1);
}

TEST_F(LeseenhedenTest, AGroupOfAPlatformInstitutionIsQueuedOnlyWhileBrowsing)
{
    Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'sleutel' WHERE IS_ID = 1"));
    // A part of type 4, a type without a name, so that the screen has to show an empty description
    // for it.
    Exec(S(
        "INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE) "
        "VALUES (90, 4, 4, 1, 'X')"));
    auto* form = OpenMenu<TLesGroepForm>("TLesGroepForm", "TISOrganisatieForm", 1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLesGroepen->Locate(S("LG_ID"), 4));
    ASSERT_TRUE(form->CDSDetails->Locate(S("LSD_ID"), 90));
    EXPECT_EQ(form->CDSDetails->FieldByName(S("LSD_TypeOmschrijving"))->AsString(), QString());
    auto* diddit = form->findChild<QAction*>(S("ADiddit"));
    EXPECT_TRUE(diddit->isEnabled());
    form->CDSLesGroepen->Edit();
    // Opening the record for editing disables the action at once, even though nothing has changed
    // yet; Cancel brings it back.
    EXPECT_FALSE(diddit->isEnabled());
    form->CDSLesGroepen->Cancel();
    ASSERT_TRUE(diddit->isEnabled());
    diddit->trigger();
    EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1 FROM SYNCQUEUEACTION")),
              QStringList{S("I|7|4|1")});
    // The only dialog is the one that follows the action.
    EXPECT_EQ(FDialogs.Count(), 1);
}

TEST_F(LeseenhedenTest, TheGroupsPrintAndTheSchoolYearChoice)
{
    auto* form = OpenMenu<TLesGroepForm>("TLesGroepForm", "TISOrganisatieForm", 1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LUSchooljaar"))->GetLookupID(), 2);
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Printed while year 2 is still chosen; the change of year below empties the list.
    form->ReportExport(S("Overzicht lesgroepen"), S("PDF"), dir.filePath(S("olgi.pdf")), false);
    EXPECT_TRUE(params.contains(S("IS_ID=1")));
    EXPECT_TRUE(params.contains(S("SJ_ID=2")));
    const QString tekst = Pdftext::Text(dir.filePath(S("olgi.pdf")));
    EXPECT_TRUE(tekst.contains(S("6A Frans"))) << tekst.toStdString();
    // Last year has no groups.
    form->findChild<TQumoLookupEdit*>(S("LUSchooljaar"))->SetLookupID(1);
    // The list follows the lookup without being reopened by the test.
    EXPECT_EQ(form->CDSLesGroepen->RecordCount(), 0);
}

} // namespace
