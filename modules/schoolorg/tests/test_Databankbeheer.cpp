// The database parameters with their calendar scheme and staff-platform
// log, the queue-log dialog of its scheduled job, the entities and free
// institution groups, and an institution's staff-platform configuration
// with the initialisation that sends its pending notifications; on the
// demo school, driven through the screens' widgets.

#include "Frmdatabankparameters.h"
#include "Frminstellingsgroepen.h"
#include "Frmispersonaconfiguratie.h"
#include "Moduletest.h"
#include "Modaldialogs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaJobdata.h"
#include "school/Schooljobs.h"
#include "types/Agendasettings.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "rtl/Literal.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

// The save's dialog is compared with this whole text, so a reworded message in the form has to be
// changed here as well.
const char* const cHerstart =
    "Werk je met Velmora websites dan moet de webserver herstart worden voor deze wijzigingen effect hebben.";

// Each test opens a real screen through the form manager, works its widgets or dataset fields and
// then reads the tables back with SQL, so that what is shown and what is stored are both checked.
// Messages of the screens collect in FDialogs, where a test reads their text or counts them.
class DatabankbeheerTest : public TModuleTest
{
protected:
    DatabankbeheerTest() : TModuleTest("DatabankbeheerTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The normal jobs are registered before a test body starts. A RecordJob in a test
        // therefore comes later for its job number, and its handler is the one that answers.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("schoolorg");
    }

    // Records every run of a job instead of doing it.
    void RecordJob(int jobType, QList<QVariantList>& runs, QStringList* progress = nullptr)
    {
        // The server keeps this handler after the test body ends, while the handler holds only a
        // reference to runs and a bare pointer to progress. Both lists belong to the caller, so no
        // job of this type may run once they are gone.
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Execute = [&runs, progress](TEmbeddedSession&, int jobID, const QVariant& data) {
            // A run is one flat list: the job id first, then the values of the data. Job id -1
            // with data (8, false) is kept as (-1, 8, false), so value n of the data stands at
            // index n when counting from 1.
            QVariantList run{jobID};
            run << data.toList();
            runs << run;
            // The progress text is read while the job runs, because the dialog is only sure to be
            // on screen then. This also proves that the text is set before the job of that
            // notification starts.
            if (progress)
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* dlg = dynamic_cast<TPersonaInitInstellingDlg*>(widget))
                        *progress << dlg->PBVoortgang()->format();
            // As the server answers a notification the platform processed.
            return TJobResult{S("Verwerkt")};
        };
        FServer.Server().RegisterJobHandler(jobType, std::move(handler));
    }

    template <class T>
    T* Open(const char* className)
    {
        // The result is null when no form was made or when the form is not a T, so the class name
        // and the template type must belong together. Callers test for null before they use it.
        return dynamic_cast<T*>(FormManager().CreateForm(nullptr, S(className)));
    }

    static bool TabShown(QTabWidget* tabs, const char* objectName)
    {
        // A hidden tab keeps its place in the widget and still counts, so visibility has to be
        // asked for by index. An unknown object name also gives false; a test that expects false
        // should therefore see true for the same name at another moment.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == S(objectName))
                return tabs->isTabVisible(i);
        return false;
    }
};

// --- database parameters

TEST_F(DatabankbeheerTest, TheCalendarBitShowsItsTabAndBitFourFollowsItOnEverySave)
{
    auto* form = Open<TDatabankParametersForm>("TDatabankParametersForm");
    ASSERT_NE(form, nullptr);
    // The demo row synchronises the calendars (bits 3 and 4).
    EXPECT_TRUE(TabShown(form->PCParams(), "TSAgenda"));
    auto* agenda = form->findChild<QCheckBox*>(S("CBAgenda"));
    ASSERT_NE(agenda, nullptr);
    // The tab disappears with the click itself, before anything is posted.
    agenda->click();
    EXPECT_FALSE(TabShown(form->PCParams(), "TSAgenda"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(FDialogs.Last().Text, S(cHerstart));
    // Bits count from 0, so the demo row holds 8 + 16. One click on one box brings this to 0,
    // which shows that the save took bit 4 away together with bit 3.
    EXPECT_EQ(Value(S("SELECT DBP_SYNCFLAG FROM DBPARAMS WHERE DBP_CODE = 'DBPAR'")).toInt(), 0);

    agenda->click();
    EXPECT_TRUE(TabShown(form->PCParams(), "TSAgenda"));
    // A ticked box changes nothing for the session yet. The same question is asked again after the
    // save and only then answers true.
    EXPECT_FALSE(FDM->GetDBParams().DoDidditSync());
    form->findChild<QCheckBox*>(S("CBDiddit"))->click();
    ASSERT_TRUE(form->PostRecord());
    // The calendar box gives 8, the save adds 16 to it, and the 1 comes from the box that was
    // clicked last.
    EXPECT_EQ(Value(S("SELECT DBP_SYNCFLAG FROM DBPARAMS WHERE DBP_CODE = 'DBPAR'")).toInt(), 1 + 8 + 16);
    // The session works with the saved options at once.
    EXPECT_TRUE(FDM->GetDBParams().DoDidditSync());
    // The Smartschool bit has no box to show.
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBSmartschool"))->isHidden());
}

TEST_F(DatabankbeheerTest, OnlyAChangedNamingRenamesTheCalendarsWithTheMaskOfTheChangedKinds)
{
    QList<QVariantList> runs;
    RecordJob(486, runs);
    auto* form = Open<TDatabankParametersForm>("TDatabankParametersForm");
    ASSERT_NE(form, nullptr);
    form->show();

    // A colour alone: written into the settings, no job.
    Modaldialogs::OnModal<QColorDialog>([](QColorDialog& dialog) {
        // This runs inside the modal dialog that the button opens. It has to be set up before the
        // click, as the click does not return until the dialog closes.
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    // Colour buttons and name boxes number the kinds differently: button 4 is the colour of the
    // classes, while their naming is box 0.
    form->KleurKnop(4)->click();
    // Choosing a colour must bring the dataset into edit by itself; nothing here calls EditRecord
    // first.
    EXPECT_EQ(form->CDSDBParams()->State(), dsEdit);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_TRUE(runs.isEmpty());
    const TAgendaSettings stored(Value(S("SELECT DBP_AGENDACONFIG FROM DBPARAMS")).toString());
    EXPECT_EQ(stored.GetAgendaRGBColor(TAgendaType::atKlas), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(stored.GetAgendaNaamDropDownindex(TAgendaType::atKlas), 1);

    // The class and the room naming: one run with klas 2 + lokaal 16.
    form->NaamCombo(0)->setCurrentIndex(3);
    form->NaamCombo(3)->setCurrentIndex(5);
    ASSERT_TRUE(form->PostRecord());
    ASSERT_EQ(runs.size(), 1);
    // The leading -1 is the job id and the other six are the job's data. The last value adds one
    // bit for each changed kind, 2 + 16 = 18, so two changes need only one run.
    EXPECT_EQ(runs.first(), (QVariantList{-1, 8, false, -1, -1, -1, 18}));
    EXPECT_TRUE(FDialogs.Texts().contains(S("De namen van de agenda's werden aangepast.")));
    const TAgendaSettings renamed(Value(S("SELECT DBP_AGENDACONFIG FROM DBPARAMS")).toString());
    // The settings store the index of the box plus one: 3 became 4 and 5 became 6, and the three
    // untouched boxes at index 1 stay 2.
    EXPECT_EQ(renamed.SamenstellingNamen(), (TAgendaSettingsNaamArray{4, 2, 2, 6, 2}));

    // The saved naming is the old one now: saving again renames nothing.
    form->EditRecord();
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(runs.size(), 1);
}

TEST_F(DatabankbeheerTest, AnEmptySchemeShowsTheDefaultsWithoutEditing)
{
    // The row is changed before the form is created, so the form meets the empty scheme when it
    // first loads.
    Exec(S("UPDATE DBPARAMS SET DBP_AGENDACONFIG = NULL, DBP_PERSONAOMGEVING = 2"));
    auto* form = Open<TDatabankParametersForm>("TDatabankParametersForm");
    ASSERT_NE(form, nullptr);
    // Filling the boxes and buttons with defaults must not count as a change by the user, or
    // merely opening the screen would start an edit.
    EXPECT_EQ(form->CDSDBParams()->State(), dsBrowse);
    const TAgendaSettings defaults;
    for (int i = 0; i < AgendaNaamCount; ++i)
        EXPECT_EQ(form->NaamCombo(i)->currentIndex(), 1) << i;
    EXPECT_EQ(form->KleurKnop(0)->Kleur(), defaults.GetAgendaRGBColor(TAgendaType::atUurschema));
    EXPECT_EQ(form->findChild<QLabel*>(S("LPersonaOmschrijving"))->text(),
              S("End-to-End testomgeving met productiedata"));
    auto* omgeving = form->findChild<QComboBox*>(S("CBPersonaOmgeving"));
    EXPECT_EQ(omgeving->currentText(), S("E2EPROD"));
    ASSERT_TRUE(form->EditRecord());
    // The value is set in the field and not in the box, which shows that the box and the
    // description both follow the dataset. Cancelling has to bring the description back too.
    form->CDSDBParams()->FieldByName(S("DBP_PERSONAOMGEVING"))->SetAsInteger(4);
    EXPECT_EQ(omgeving->currentText(), S("Acceptatie"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LPersonaOmschrijving"))->text(), S("Acceptatie"));
    form->CancelRecord();
    EXPECT_EQ(form->findChild<QLabel*>(S("LPersonaOmschrijving"))->text(),
              S("End-to-End testomgeving met productiedata"));
}

TEST_F(DatabankbeheerTest, EachOptionIsItsBitAndRingRingShowsOnlyForItsCustomWork)
{
    auto* form = Open<TDatabankParametersForm>("TDatabankParametersForm");
    ASSERT_NE(form, nullptr);
    // A widget in a window that was never shown reports isVisible as false, so without this the
    // next check would say nothing about the box.
    form->show();
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBRingRing"))->isVisible(),
              FDM->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal);
    const struct
    {
        const char* Name;
        int Value;
    } opties[] = {{"CBLoginLeegmaken", 2}, {"CBWebZerozuProductie", 16}, {"CBDimonaProductie", 32},
                  {"CBMagdaProductie", 64}};
    // Each click flips its bit. The sum 2 + 16 + 32 + 64 = 114 is only right because the options
    // of the demo row start at 0.
    int expected = 0;
    for (const auto& optie : opties) {
        form->findChild<QCheckBox*>(S(optie.Name))->click();
        expected += optie.Value;
    }
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT DBP_OPTIONS FROM DBPARAMS")).toInt(), expected);
    EXPECT_TRUE(FDM->GetDBParams().ClearLoginInfoOnlyByAdmin());
}

TEST_F(DatabankbeheerTest, ThePlatformLogRunsForTheChosenMinutesAndTheLabelSaysUntilWhen)
{
    auto* form = Open<TDatabankParametersForm>("TDatabankParametersForm");
    ASSERT_NE(form, nullptr);
    form->show();
    auto* label = form->findChild<QLabel*>(S("LPersonaLog"));
    EXPECT_TRUE(label->text().isEmpty());
    form->findChild<QSpinBox*>(S("SEPersonaLogMinuten"))->setValue(5);
    form->findChild<QPushButton*>(S("BPersonaLog"))->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // Only the start of the text is compared, as the end time depends on the clock.
    EXPECT_TRUE(label->text().startsWith(S("Actief tot "))) << label->text().toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PLATFORMLOG")).toInt(), 1);
}

TEST_F(DatabankbeheerTest, TheQueueLogDialogIsTheOneOfJob429AndTakesAtLeastAHundredRecords)
{
    const TQumoFormDef* def = TScheduledJobList::FindJobDialogDef(429);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ClassName(), S("TQueueLogToActionsDialog"));
    TScheduledJobList jobs;
    const struct
    {
        int Stored;
        int Shown;
    } cases[] = {{50, 100}, {250, 250}, {100, 100}};
    // A stored 50 is below the minimum and shows as 100, while 250 and exactly 100 are shown as
    // they are.
    for (const auto& c : cases) {
        // The stored number is set before the dialog is created, because the dialog has to show it
        // from the start.
        jobs.SetConfig(429, c.Stored);
        TQumoScheduledJobForm* dialog = jobs.CreateDialog(nullptr, 429);
        auto* queue = dynamic_cast<TQueueLogToActionsDialog*>(dialog);
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->Caption(), S("Queuelog naar QueueActions"));
        EXPECT_EQ(queue->SEAantal()->value(), c.Shown) << c.Stored;
        EXPECT_TRUE(queue->CanUseDefault());
        // Five more than the shown value differs from the stored one in each case (105, 255, 105),
        // so the check after Keep cannot pass on the old configuration.
        queue->SEAantal()->setValue(c.Shown + 5);
        jobs.Keep(*queue);
        EXPECT_EQ(jobs.Config(429).toInt(), c.Shown + 5);
        // The dialog was created without a parent, so the test has to delete it.
        delete dialog;
    }
}

// --- entities and free groups

TEST_F(DatabankbeheerTest, ANewEntityUsesInsightsAndMayTakeEveryInstitutionButTheUnknownOne)
{
    // The unknown institution must exist in the table. Otherwise its absence from the list further
    // on would prove nothing.
    ASSERT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLING WHERE IS_ID = 0")).toInt(), 1);
    auto* form = Open<TInstellingsgroepenForm>("TInstellingsgroepenForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc Organisatie Entiteiten"));
    EXPECT_FALSE(form->PCGroep()->isTabVisible(2));
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_TRUE(form->CBInsights()->isChecked());
    EXPECT_EQ(form->CBInsights()->text(), S(" Gebruiken in Insights"));
    form->CDSGroepen()->FieldByName(S("IG_CODE"))->SetAsString(S("ENT1"));
    form->CDSGroepen()->FieldByName(S("IG_NAAM"))->SetAsString(S("Entiteit Zonnedal"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Neither value was typed in: the form sets type 4 itself, and 1024 is the bit of the box that
    // a new entity starts with.
    EXPECT_EQ(Rows(S("SELECT IG_TYPE, IG_FLAGS FROM INSTELLINGGROEP WHERE IG_CODE = 'ENT1'")), QStringList{S("4|1024")});

    form->PCGroep()->setCurrentIndex(1);
    QStringList codes;
    TDataSet* beschikbaar = form->CDSBeschikbaar();
    for (beschikbaar->First(); !beschikbaar->Eof(); beschikbaar->Next())
        codes << beschikbaar->FieldByName(S("IS_CODE"))->AsString();
    // Comparing whole lists checks the order by code as well as the contents.
    EXPECT_EQ(codes, Rows(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID <> 0 ORDER BY IS_CODE")));
    EXPECT_TRUE(codes.contains(S("BAZ")));
    EXPECT_FALSE(codes.contains(S("?")));

    // Unticking keeps the other bits.
    Exec(S("UPDATE INSTELLINGGROEP SET IG_FLAGS = 1024 + 4 WHERE IG_CODE = 'ENT1'"));
    // The flags were changed outside the dataset, which still holds 1024. After reopening it has
    // 1028, and unticking must leave 1028 - 1024 = 4.
    form->CDSGroepen()->Reopen();
    form->PCGroep()->setCurrentIndex(0);
    form->CBInsights()->click();
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT IG_FLAGS FROM INSTELLINGGROEP WHERE IG_CODE = 'ENT1'")).toInt(), 4);
}

TEST_F(DatabankbeheerTest, TheEntityListShowsThePedagogicalEntitiesAndTheFreeGroupsTheirOwn)
{
    // RAP is of neither kind shown below: its type keeps it out of the entity list, and the free
    // groups must not show it either.
    Exec(S("INSERT INTO INSTELLINGGROEP (IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS) VALUES "
           "(21, 'ENT', 'Entiteit', 4, 1024), (22, 'RAP', 'Rapporten', 2, 0)"));
    auto* list = Open<TBrowseInstellingsgroepEntiteitForm>("TBrowseInstellingsgroepEntiteitForm");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), S("Overzicht instellingsgroepen entiteit"));
    QStringList codes;
    for (list->CDSBrowse()->First(); !list->CDSBrowse()->Eof(); list->CDSBrowse()->Next())
        codes << list->CDSBrowse()->FieldByName(S("IG_CODE"))->AsString();
    // ZDL-PE: the demo's entity of the two schools of Zonnedal.
    EXPECT_EQ(codes, (QStringList{S("ENT"), S("ZDL-PE")}));

    auto* vrij = Open<TVrijeInstellingsGroepenForm>("TVrijeInstellingsGroepenForm");
    ASSERT_NE(vrij, nullptr);
    QStringList vrijeCodes;
    for (vrij->CDSGroepen()->First(); !vrij->CDSGroepen()->Eof(); vrij->CDSGroepen()->Next())
        vrijeCodes << vrij->CDSGroepen()->FieldByName(S("IG_CODE"))->AsString();
    EXPECT_EQ(vrijeCodes, QStringList{S("ZONNEDAL")});
    const TQumoFormLink* link = vrij->FormLinkByName(S("Ingerichte vakken bundels"));
    ASSERT_NE(link, nullptr);
    // The link stays registered and can be found by name, but a hidden link is left out of those
    // offered to the user.
    EXPECT_TRUE(link->Hidden);
    EXPECT_TRUE(vrij->OfferedFormLinks().isEmpty());
}

// --- staff-platform configuration

class PersonaConfiguratieTest : public DatabankbeheerTest
{
protected:
    TISPersonaConfiguratieForm* OpenConfiguratie(int isID)
    {
        // The overview is placed on the institution first, and its data source then tells the new
        // form which institution it works on. The result is null when the overview cannot be
        // opened or does not have that institution.
        auto* list = dynamic_cast<TQumoDBForm*>(FormManager().CreateForm(nullptr, S("TISOverzichtForm")));
        if (!list || !list->MainDataSet()->Locate(S("IS_ID"), isID))
            return nullptr;
        auto* form = dynamic_cast<TISPersonaConfiguratieForm*>(
            FormManager().CreateForm(list, S("TISPersonaConfiguratieForm"), list->MainDataSource()));
        return form;
    }

    void Meldingen(int count)
    {
        // The pending rows get the ids 901 up to 900 + count. Keep count below 50, since the two
        // rows that must be skipped use 950 and 951.
        for (int i = 1; i <= count; ++i)
            Exec(S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, "
                   "PEM_STATUS) VALUES (%1, 1, 2, 1, 0)")
                     .arg(900 + i));
        // Sent ones and those of another institution are not pending here.
        Exec(S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, "
               "PEM_STATUS) VALUES (950, 1, 2, 1, 2), (951, 1, 1, 1, 0)"));
    }
};

TEST_F(PersonaConfiguratieTest, EachBoxSetsTheBitOfItsKindAndLeavesTheOthers)
{
    auto* form = OpenConfiguratie(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<TQumoDBEdit*>(S("LNaam"))->text(), S("Sint-Michiels"));
    Exec(S("UPDATE INSTELLING SET IS_PERSONASENDMELDINGPRINT = 128 + 2, IS_PERSONALIVECALL = 4 WHERE IS_ID = 2"));
    // The update went past the dataset, so without reopening the form would work from the old
    // bits.
    form->CDSPersonaSettings()->Reopen();
    const struct
    {
        const char* Field;
        int Bit;
        const char* Caption;
    } boxes[] = {
        {"IS_PERSONASENDMELDINGPRINT", 6, "Melding M-kaart"},
        {"IS_PERSONASENDMELDINGPRINT", 7, "Afdrukken in tweevoud maken"},
        {"IS_PERSONASENDMELDINGPRINT", 8, "Melding inkomensgarantie-uitkering"},
        {"IS_PERSONACREATEMELDINGMAIL", 7, "Melding inkomensgarantie-uitkering"},
        {"IS_PERSONACREATEMELDINGDOCSIGN", 10, "Melding fietslease"},
        {"IS_PERSONALIVECALL", 0, "Persona ID ophalen"},
        {"IS_PERSONALIVECALL", 8, "Melding overlijden"},
        {"IS_PERSONALIVECALL", 12, "Fietslease"},
    };
    // A box is found by field and bit together, because the same bit differs per field: bit 7 is
    // the printing in duplicate in one and the income guarantee in another.
    for (const auto& b : boxes) {
        TQumoDBCheckFlags* box = form->BitBox(S(b.Field), b.Bit);
        ASSERT_NE(box, nullptr) << b.Field << " " << b.Bit;
        EXPECT_EQ(box->text(), S(b.Caption)) << b.Field << " " << b.Bit;
    }
    // The change of personal data has no box anywhere.
    EXPECT_EQ(form->BitBox(S("IS_PERSONALIVECALL"), 2), nullptr);
    EXPECT_EQ(form->BitBox(S("IS_PERSONASENDMELDINGMAIL"), 1), nullptr);

    form->BitBox(S("IS_PERSONASENDMELDINGPRINT"), 6)->click();
    form->BitBox(S("IS_PERSONALIVECALL"), 7)->click();
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Printing had 128 + 2 = 130 and gains bit 6, 64, which makes 194. The live calls had 4 and
    // gain bit 7, 128, which makes 132; the 4 survives although no box shows it.
    EXPECT_EQ(Rows(S("SELECT IS_PERSONASENDMELDINGPRINT, IS_PERSONALIVECALL FROM INSTELLING WHERE IS_ID = 2")),
              QStringList{S("194|132")});
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(PersonaConfiguratieTest, SwitchingOnSendsEveryPendingNotificationOnceWithItsProgress)
{
    // The notifications and the recording handler must both be there before the save, because the
    // save is what starts the sending.
    Meldingen(3);
    QList<QVariantList> runs;
    QStringList progress;
    RecordJob(508, runs, &progress);
    auto* form = OpenConfiguratie(2);
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(S("CBPersonaActief"))->click();
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Value(S("SELECT IS_FLAGS2 FROM INSTELLING WHERE IS_ID = 2")).toInt() & 64, 64);
    ASSERT_EQ(runs.size(), 3);
    QList<int> pemIDs;
    for (const QVariantList& run : runs) {
        EXPECT_EQ(run.first().toInt(), -1);
        ASSERT_EQ(run.size(), 2);
        TPersonaSendMeldingenJobDataRequest request;
        // Each run carries one value, a JSON text, which is read back with the request class
        // itself rather than compared as a string.
        request.FromJsonString(run.at(1).toString(), false);
        pemIDs << request.PEMID();
        EXPECT_EQ(request.DatabaseRegName(), FDM->DatabaseName());
    }
    // The ids come in ascending order, without 950, which was already sent, and without 951, which
    // belongs to another institution.
    EXPECT_EQ(pemIDs, (QList<int>{901, 902, 903}));
    EXPECT_EQ(progress, (QStringList{S("Ophalen persona id's 1 van 3"), S("Ophalen persona id's 2 van 3"),
                                     S("Ophalen persona id's 3 van 3")}));
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();

    // Saving again while it stays on starts nothing.
    form->EditRecord();
    // A changed bit gives this save something to store. Only going from off to on starts the
    // sending, so the count stays at three.
    form->BitBox(S("IS_PERSONALIVECALL"), 1)->click();
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(runs.size(), 3);
}

TEST_F(PersonaConfiguratieTest, WithoutPendingNotificationsNothingIsSentAndNoDialogShows)
{
    QList<QVariantList> runs;
    RecordJob(508, runs);
    // Sint-Michiels has no notification waiting (De Zonnebloem has some).
    auto* form = OpenConfiguratie(2);
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(S("CBPersonaActief"))->click();
    ASSERT_TRUE(form->PostRecord());
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_EQ(FDialogs.Count(), 0);
    // The count of messages does not cover the progress dialog, so the open windows are searched
    // for it separately.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TPersonaInitInstellingDlg*>(widget), nullptr);
}

TEST_F(PersonaConfiguratieTest, NotificationsThatCouldNotBeSentAreNamedAtTheEnd)
{
    // No platform address is set on this server: every send fails with
    // "Qumo fout", each is tried and named.
    Meldingen(2);
    auto* form = OpenConfiguratie(2);
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(S("CBPersonaActief"))->click();
    ASSERT_TRUE(form->PostRecord());
    // The failures are gathered into a single message after the last attempt, instead of one
    // message for each notification.
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    const QString text = FDialogs.Last().Text;
    EXPECT_TRUE(text.startsWith(S("Volgende Persona meldingen konden niet verzonden worden:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Melding 901: Persona melding 901 kon niet verzonden worden")));
    EXPECT_TRUE(text.contains(S("Melding 902: Persona melding 902 kon niet verzonden worden")));
    // The notifications carry the failure; the configuration is saved.
    EXPECT_EQ(Rows(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID IN (901, 902)")),
              (QStringList{S("3"), S("3")}));
    // A failed notification does not undo the switch: the bit is stored just as after a successful
    // sending.
    EXPECT_EQ(Value(S("SELECT IS_FLAGS2 FROM INSTELLING WHERE IS_ID = 2")).toInt() & 64, 64);
}

} // namespace
