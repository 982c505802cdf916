// The attendance lists of the arts academy on the demo school: the rules of
// the models screen, its combos, enabling chains and the memo it writes,
// the preview through job 267, and the lists screen fetching the teachers
// or classes of a model, applying the ticks and running job 267 before a
// print that is checked by its text.

#include "Dkoaanwlijstregels.h"
#include "Frmdkoaanwezigheidslijsten.h"
#include "artscourses/Dkoaanwlijstjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace Dkoaanwlijstregels;

// Checks the attendance lists in three layers: the pure rules for what each combo offers, the
// value of each kind of field on a line, and the two screens with job 267 behind them. The fixture
// wraps the job's own handler, so each prepare and execute still does its work while its input is
// recorded in FVoorbereid and FUitgevoerd. On the models screen a preview prepares and executes at
// once. On the lists screen a fetch only prepares, the user ticks teachers or classes, and the
// print executes the job with those ticks. Kies, Toets and Ingang send the events a user would
// cause, because the combos refresh their choices when they are entered.
constexpr int cKunstacademie = 7702;
// IE_ID of a model in INSTELLINGMEMO that lists per teacher; its first interruption is "Vak".
constexpr int cLeraarPerVak = 37001;
constexpr int cKlasPerVak = 37003;

// Reads the entries as the combo holds them now, in their order. It sends no event, so a list that
// is refreshed on entry can still be the old one.
QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

TEST(Dkoaanwlijstregels, TheChoicesLeftByTheOthersAndTheType)
{
    const QStringList alle{"Vestiging", "Vak", "Optie", "Graad/leerjaar", "Dag/lesmoment", "Dag", "Lesmoment"};
    // Andere holds what the other combos have chosen. An empty text there takes nothing away:
    // {"Vak", "", "Dag"} leaves five of the seven choices of a teacher model.
    struct TCase
    {
        int Type;
        QStringList Andere;
        QStringList Onderbreking;
    } cases[] = {
        {cLeraar, {}, alle},
        {cKlas, {}, {"Vak", "Optie", "Graad/leerjaar", "Dag/lesmoment", "Dag", "Lesmoment"}},
        {cGeenType, {}, {}},
        {cLeraar, {"Vak", "", "Dag"}, {"Vestiging", "Optie", "Graad/leerjaar", "Dag/lesmoment", "Lesmoment"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(OnderbrekingKeuzes(c.Type, c.Andere), c.Onderbreking) << c.Type;
    // Sorting offers "Vestiging omschrijving" even for a class model, though such a model can't be
    // interrupted on "Vestiging".
    EXPECT_EQ(SorteringKeuzes(cKlas, {"Vak", "Naam/voornaam"}),
              (QStringList{"Optie", "Graad/leerjaar", "Dag/lesmoment", "Dag", "Lesmoment", "Vestiging omschrijving"}));
    EXPECT_TRUE(SorteringKeuzes(cGeenType, {}).isEmpty());

    // A combo is open only when the ones before it are filled. In {"Vak", "", "Dag"} the first is
    // open, the second too because "Vak" is filled, and the third is closed because the second is
    // empty, whatever it holds itself.
    EXPECT_EQ(KetenOpen({"Vak", "", "Dag"}), (QList<bool>{true, true, false}));
    EXPECT_EQ(KetenOpen({"", "Dag"}), (QList<bool>{true, false}));
    // One extra field leaves room for column numbers, two do not, wherever they stand among the
    // five.
    EXPECT_TRUE(KolomnummeringMogelijk({"", "Vak", "", "", ""}));
    EXPECT_FALSE(KolomnummeringMogelijk({"Optie", "", "", "", "Vak"}));
    // Codes 0 and 4 both mean a teacher model, 1 and 5 a class model, and 2 gives an empty text.
    EXPECT_EQ((QStringList{TypeCode(0), TypeCode(1), TypeCode(2), TypeCode(4), TypeCode(5)}),
              (QStringList{"leraar", "klas", "", "leraar", "klas"}));
    EXPECT_EQ(RapportBestand(cKlas), S("dkoaanwk.arf"));
    EXPECT_EQ(RapportBestand(cLeraar), S("dkoaanwp.arf"));
    // True is written as -1, the same text the reports below show after "kolomnummering".
    EXPECT_EQ(BooleanTekst(true), S("-1"));
    EXPECT_EQ(BooleanTekst(false), S("0"));
}

TEST(Dkoaanwlijstjobs, EachKindGivesItsValueToShowAndToSortOn)
{
    // One line as the job handles it, with every value as text. The date part of DLL_VAN has no
    // influence on the expected results; only its time 10:00 comes back.
    const QHash<QString, QString> lijn{{"VP_CODE", "HOOFD"}, {"VP_NAAM", "Hoofdschool"},
                                       {"IV_NAAMGEBRUIKER", "Piano"}, {"OPTIE", "Muziek"},
                                       {"GRAAD", "2"}, {"LEERJAAR", "3"},
                                       {"DLL_DAG", "6"}, {"DLL_VAN", "1899-12-30T10:00:00.000"},
                                       {"LL_NAAM", "Vermeulen"}, {"LL_VOORNAAM", "Ella"},
                                       {"LL_NAAMSORT", "VERMEULEN"}, {"LL_VOORNAAMSORT", "ELLA"},
                                       {"LL_GESLACHT", "V"}, {"FIN", "02"}, {"DKV_FLAGS", "1"}, {"SECTIE", "KLA"}};
    // A value can be sorted on something else than it shows: the day appears as "zaterdag" but
    // sorts on 6, so days follow the week and not the alphabet, and names sort on their
    // LL_NAAMSORT and LL_VOORNAAMSORT forms.
    const struct
    {
        const char* Soort;
        const char* Tonen;
        const char* Sorteren;
    } cases[] = {{"Vestiging", "HOOFD", "HOOFD"},
                 {"Vestiging omschrijving", "Hoofdschool", "Hoofdschool"},
                 {"Vak", "Piano", "Piano"},
                 {"Optie", "Muziek", "Muziek"},
                 {"Graad/leerjaar", "2/3", "2/3"},
                 {"Dag/lesmoment", "zaterdag 10:00", "6 10:00"},
                 {"Dag", "zaterdag", "6"},
                 {"Lesmoment", "10:00", "10:00"},
                 {"Naam/voornaam", "Vermeulen Ella", "VERMEULEN|ELLA"},
                 {"Geslacht", "V", "V"},
                 {"Financierbaarheid", "02", "02"},
                 {"Tweede optie", "Ja", "Ja"},
                 {"Sectie", "KLA", "KLA"},
                 {"", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Dkoaanwlijstjobs::Waarde(S(c.Soort), lijn, false), S(c.Tonen)) << c.Soort;
        EXPECT_EQ(Dkoaanwlijstjobs::Waarde(S(c.Soort), lijn, true), S(c.Sorteren)) << c.Soort;
    }
    // A copy with two values changed, so the table above keeps its own line. Flag value 2 gives no
    // "Ja", and without a day "Dag/lesmoment" is empty as a whole although the time is still
    // there.
    QHash<QString, QString> zonder = lijn;
    zonder[S("DKV_FLAGS")] = S("2");
    zonder[S("DLL_DAG")] = QString();
    EXPECT_TRUE(Dkoaanwlijstjobs::Waarde(S("Tweede optie"), zonder, false).isEmpty());
    EXPECT_TRUE(Dkoaanwlijstjobs::Waarde(S("Dag/lesmoment"), zonder, false).isEmpty());
}

class DkoaanwezigheidslijstenTest : public TModuleTest
{
protected:
    DkoaanwezigheidslijstenTest() : TModuleTest("DkoaanwezigheidslijstenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // A fixed work date, since it goes to the server with the job and decides which course
        // lines count; the expected teachers and rows depend on it.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 30), QTime(9, 0));
        // The registration has to come before the handler is read back below, because the wrappers
        // are built around it.
        Dkoaanwlijstjobs::RegisterDkoaanwlijstJobs(FServer.Server());
        // What the server receives of job 267.
        TServerJobHandler handler = FServer.Server().JobHandler(Dkoaanwlijstjobs::JobAanwezigheidslijsten);
        // Copied before handler.Prepare is replaced; the wrapper captures this copy by value and
        // so keeps the real step alive after SetUp has ended.
        const TServerJobHandler::TStep voorbereiden = handler.Prepare;
        handler.Prepare = [this, voorbereiden](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Recorded before the real step runs, so a run that the server refuses is counted too.
            FVoorbereid << data.toList();
            voorbereiden(session, jobID, data);
        };
        // The same for the execute step, whose result must be passed back to the caller.
        const TServerJobHandler::TExecute uitvoeren = handler.Execute;
        handler.Execute = [this, uitvoeren](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FUitgevoerd << data.toList();
            return uitvoeren(session, jobID, data);
        };
        // Registers the wrapped handler under the same job number, so the screens reach it without
        // knowing about it.
        FServer.Server().RegisterJobHandler(Dkoaanwlijstjobs::JobAanwezigheidslijsten, std::move(handler));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // QPointers, because the list of open forms can change while forms are deleted, and a form
        // already gone then reads as null.
        QList<QPointer<QWidget>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<QWidget>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // As the user enters the combo, picks the entry and leaves.
    static void Kies(QComboBox* combo, const QString& tekst)
    {
        // Entering the combo makes it refresh its choices, so the text is searched in what is
        // offered now and not in an older list.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(combo, &in);
        const int index = combo->findText(tekst);
        // A text that is not offered ends only this helper: the failure is recorded with the list
        // that was offered, but the calling test goes on.
        ASSERT_GE(index, 0) << tekst.toStdString() << " in " << Items(combo).join(S(",")).toStdString();
        combo->setCurrentIndex(index);
        // Qt sends activated only for a choice by the user and not for setCurrentIndex, so it is
        // emitted by hand; otherwise code listening for the user's choice would not run.
        emit combo->activated(index);
    }

    static void Toets(QComboBox* combo, int key)
    {
        // Only the key press is sent, and it is handled before sendEvent returns, so the result
        // can be checked at once.
        QKeyEvent druk(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(combo, &druk);
    }

    // What a user would find on opening the combo: first the entry, which refreshes the list, then
    // its items.
    static QStringList Ingang(QComboBox* combo)
    {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(combo, &in);
        return Items(combo);
    }

    // One element for each prepare of job 267, in order of the runs, with the values the server
    // received.
    QList<QVariantList> FVoorbereid;
    QList<QVariantList> FUitgevoerd;
};

} // namespace

TEST_F(DkoaanwezigheidslijstenTest, TheModelsScreenOffersWhatTheOthersLeaveAndChainsItsControls)
{
    auto* form = OpenFromMenu<TDKOModellenAanwezigheidslijstenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO modellen aanwezigheidslijsten"));
    ASSERT_TRUE(form->CDSModellen->Active());
    EXPECT_EQ(form->CDSModellen->RecordCount(), 4);

    // A class model: never "Vestiging", and "Vak" of the first interruption
    // taken from the others; moving to it starts no edit.
    ASSERT_TRUE(form->CDSModellen->Locate(S("IE_ID"), cKlasPerVak));
    // Moving to another model fills all the widgets from its memo. That must not look like a
    // change by the user, or merely browsing would leave the record in edit.
    EXPECT_EQ(form->CDSModellen->State(), dsBrowse);
    EXPECT_EQ(form->CBType->currentText(), S("Klas"));
    EXPECT_EQ(form->CBOnderbreking[0]->currentText(), S("Vak"));
    EXPECT_FALSE(form->CBLeerlingKlasNegeren->isEnabled());
    EXPECT_EQ(Ingang(form->CBOnderbreking[1]),
              (QStringList{"Optie", "Graad/leerjaar", "Dag/lesmoment", "Dag", "Lesmoment"}));
    // A combo's own choice is not taken away from itself: "Naam/voornaam" is the current sort
    // field here and is still offered.
    EXPECT_EQ(Ingang(form->CBSortering[0]), (QStringList{"Optie", "Graad/leerjaar", "Dag/lesmoment", "Naam/voornaam",
                                                         "Dag", "Lesmoment", "Vestiging omschrijving"}));
    EXPECT_EQ(form->CBSortering[0]->currentText(), S("Naam/voornaam"));
    EXPECT_EQ(form->CDSModellen->State(), dsBrowse);

    // The teacher model: "Vestiging" is offered, "Vak" stays with the first
    // interruption only; the chains follow the choices.
    ASSERT_TRUE(form->CDSModellen->Locate(S("IE_ID"), cLeraarPerVak));
    EXPECT_TRUE(form->CBLeerlingKlasNegeren->isEnabled());
    EXPECT_TRUE(Ingang(form->CBOnderbreking[1]).contains(S("Vestiging")));
    EXPECT_FALSE(Ingang(form->CBOnderbreking[1]).contains(S("Vak")));
    EXPECT_FALSE(Ingang(form->CBSortering[1]).contains(S("Vak")));
    EXPECT_TRUE(Ingang(form->CBOnderbreking[0]).contains(S("Vak")));
    // The first interruption is filled and the second empty, so the second is open and the third
    // closed. Page-break button 0 stands for none and button 1 goes with the first interruption,
    // so button 2 is closed as well.
    EXPECT_TRUE(form->CBOnderbreking[1]->isEnabled());
    EXPECT_FALSE(form->CBOnderbreking[2]->isEnabled());
    EXPECT_TRUE(form->RBBladsprong[1]->isEnabled());
    EXPECT_FALSE(form->RBBladsprong[2]->isEnabled());
    EXPECT_TRUE(form->RBBladsprong[1]->isChecked());
    EXPECT_TRUE(form->CBSortering[1]->isEnabled());
    EXPECT_FALSE(form->CBSortering[2]->isEnabled());

    // Two extra fields: column numbering unchecked and disabled; Delete in
    // one of them enables it again. The first change starts the edit.
    EXPECT_TRUE(form->CBKolomnummering->isChecked());
    Kies(form->CBExtraVeld[1], S("Geslacht"));
    // The first real choice of the user moves the record from browsing to editing.
    EXPECT_EQ(form->CDSModellen->State(), dsEdit);
    EXPECT_FALSE(form->CBKolomnummering->isChecked());
    EXPECT_FALSE(form->CBKolomnummering->isEnabled());
    EXPECT_TRUE(form->CBExtraVeld[2]->isEnabled());
    // Delete empties the combo, which leaves one extra field: numbering is possible again, and the
    // third field closes because the second is empty.
    Toets(form->CBExtraVeld[1], Qt::Key_Delete);
    EXPECT_TRUE(form->CBExtraVeld[1]->currentText().isEmpty());
    EXPECT_TRUE(form->CBKolomnummering->isEnabled());
    EXPECT_FALSE(form->CBExtraVeld[2]->isEnabled());

    // Escape clears an interruption: its page-break level closes.
    Toets(form->CBOnderbreking[0], Qt::Key_Escape);
    EXPECT_TRUE(form->CBOnderbreking[0]->currentText().isEmpty());
    EXPECT_FALSE(form->CBOnderbreking[1]->isEnabled());
    EXPECT_FALSE(form->RBBladsprong[1]->isEnabled());

    // Unchecking and checking the subtitle again leaves the numbering
    // enabled and unchecked.
    form->CBNummering->setEnabled(true);
    // Forces a known start, so the uncheck that follows can only come from the click on the
    // subtitle box.
    form->CBNummering->setChecked(true);
    form->CBTussenTitel->click();
    EXPECT_FALSE(form->CBNummering->isEnabled());
    EXPECT_FALSE(form->CBNummering->isChecked());
    form->CBTussenTitel->click();
    EXPECT_TRUE(form->CBNummering->isEnabled());
    // Enabling doesn't bring the old tick back; the user has to set it again.
    EXPECT_FALSE(form->CBNummering->isChecked());
    // Cancel drops the edit, and the widgets must return to the stored memo: the interruption
    // cleared with Escape reads "Vak" again.
    form->CDSModellen->Cancel();
    EXPECT_EQ(form->CBOnderbreking[0]->currentText(), S("Vak"));
}

TEST_F(DkoaanwezigheidslijstenTest, ANewModelIsWrittenLineForLineAndNeedsAType)
{
    auto* form = OpenFromMenu<TDKOModellenAanwezigheidslijstenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(form->CBType->currentIndex(), -1);
    // Read without entering the combo: the list still holds "Vestiging". Entering it, as is done
    // below, empties it because no type is chosen.
    EXPECT_TRUE(Items(form->CBOnderbreking[0]).contains(S("Vestiging")));
    EXPECT_FALSE(form->AVoorbeeld->isEnabled());
    Typing::Type(form->EOmschrijving, S("Per vak en dag"));
    // Without a type no interruption or sort field is offered.
    EXPECT_TRUE(Ingang(form->CBOnderbreking[0]).isEmpty());
    EXPECT_TRUE(Ingang(form->CBSortering[0]).isEmpty());
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een type voor het model te kiezen"));
    // A refused post leaves the new record open, so the user can add the type and post again,
    // which the following lines do.
    EXPECT_EQ(form->CDSModellen->State(), dsInsert);

    // The type comes first, since the interruption combos offer nothing without it and the next
    // choices would not be found.
    Kies(form->CBType, S("Leraar"));
    Kies(form->CBOnderbreking[0], S("Vak"));
    Kies(form->CBOnderbreking[1], S("Dag"));
    // "Geen " and a level uncheck each other.
    form->RBBladsprong[0]->click();
    // The level takes the tick over from "Geen "; what is stored is the number of the button, here
    // Bladsprong=2.
    form->RBBladsprong[2]->click();
    EXPECT_FALSE(form->RBBladsprong[0]->isChecked());
    EXPECT_TRUE(form->RBBladsprong[2]->isChecked());
    EXPECT_TRUE(form->AVoorbeeld->isEnabled());
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    const int id = form->CDSModellen->FieldByName(S("IE_ID"))->AsInteger();
    EXPECT_EQ(Rows(S("SELECT IE_FLAGS, IE_INSTELLING_FK, IE_OMSCHRIJVING FROM INSTELLINGMEMO WHERE IE_ID = %1").arg(id)),
              QStringList{"0|7702|Per vak en dag"});
    const QString memo = Value(S("SELECT IE_MEMO FROM INSTELLINGMEMO WHERE IE_ID = %1").arg(id)).toString();
    // Compares lines and their order. Interruptions and sort fields that were not filled have no
    // line, while the check boxes are written as 0. The key LeerlingKLasNegeren is stored with
    // this spelling, so a change to it would no longer match the memos that exist.
    EXPECT_EQ(memo.split(S("\r\n"), Qt::SkipEmptyParts),
              (QStringList{"OnderBreking1=Vak", "OnderBreking2=Dag", "Bladsprong=2", "ModelType=0", "TussenTitel=0",
                           "NummeringDoorTussenTitel=0", "KolomnummeringAfdrukken=0", "LeerlingKLasNegeren=0"}));
    // The type of the memo is a reference to a row in PARMTAB, so the code is checked through the
    // join.
    EXPECT_EQ(Value(S("SELECT P_CODE FROM PARMTAB JOIN INSTELLINGMEMO ON IE_TYPE_FKP = P_ID WHERE IE_ID = %1").arg(id))
                  .toString(),
              S("DKOAL"));
}

TEST_F(DkoaanwezigheidslijstenTest, WithoutTheMemoTypeNoModelIsMade)
{
    // Removed before the screen opens, so the new record can't find the type anywhere; the insert
    // must fail with a message and make no record.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'ISMM' AND P_CODE = 'DKOAL'"));
    auto* form = OpenFromMenu<TDKOModellenAanwezigheidslijstenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->InsertRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Kon type DKOAL niet vinden voor instellingmemo"));
}

TEST_F(DkoaanwezigheidslijstenTest, ThePreviewRunsJob267ForTheModel)
{
    auto* form = OpenFromMenu<TDKOModellenAanwezigheidslijstenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSModellen->Locate(S("IE_ID"), cLeraarPerVak));
    Trigger(form, "AVoorbeeld");
    ASSERT_EQ(FVoorbereid.size(), 1);
    // value() gives an empty variant beyond the end of the list, so a list that is too short fails
    // the comparison instead of breaking off the run.
    EXPECT_EQ(FVoorbereid.first().value(0).toInt(), cKunstacademie);
    EXPECT_EQ(FVoorbereid.first().value(1).toInt(), cLeraarPerVak);
    // The third value tells the runs apart: 1 for a preview, 0 for the fetch of the lists screen.
    EXPECT_EQ(FVoorbereid.first().value(2).toInt(), 1);
    EXPECT_EQ(FVoorbereid.first().value(3).toDate(), QDate(2026, 12, 30));
    ASSERT_EQ(FUitgevoerd.size(), 1);
    // Both steps must get the same input, since the execute step builds on the rows the
    // preparation made.
    EXPECT_EQ(FUitgevoerd.first(), FVoorbereid.first());
    const int job = form->JobID();
    // The teachers with a course line on the work date, and the preview's
    // rows of all of them.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 267 AND J_TYPERECORD = 1 "
                     "ORDER BY J_INTEGER1").arg(job)),
              (QStringList{"3", "4"}));
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 2").arg(job)).toInt(), 0);
    // The preview's report as a file, checked by its text.
    QTemporaryDir out;
    // The folder and the report in it are removed when the test ends.
    const QString pdf = out.filePath(S("voorbeeld.pdf"));
    form->ReportExport(S("voorbeeld"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Aanwezigheidslijst per leraar"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
    // The report prints its job number, so this shows that the text belongs to this run.
    EXPECT_TRUE(tekst.contains(S("job %1").arg(job))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("kolomnummering -1"))) << tekst.toStdString();

    // A second preview cleans the first run and keeps the id.
    Trigger(form, "AVoorbeeld");
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(FVoorbereid.size(), 2);
}

TEST_F(DkoaanwezigheidslijstenTest, TheListsScreenTicksTeachersAndRunsTheJobBeforeThePrint)
{
    auto* form = OpenFromMenu<TDKOAanwezigheidslijstenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Aanwezigheidslijsten"));
    form->LEInstelling->SetLookupID(cKunstacademie);
    ASSERT_TRUE(form->CDSModellen->Active());
    EXPECT_FALSE(form->AOphalen->isEnabled());
    // isVisibleTo asks whether the label would show if the form did, so the answer doesn't depend
    // on the window being on screen.
    EXPECT_FALSE(form->LHelp->isVisibleTo(form));
    form->LEModel->SetLookupID(cLeraarPerVak);
    Trigger(form, "AOphalen");
    ASSERT_EQ(form->Getoond(), form->CDSleraars);
    EXPECT_TRUE(form->Tabs->isTabVisible(form->Tabs->indexOf(form->TSLeraars)));
    EXPECT_FALSE(form->Tabs->isTabVisible(form->Tabs->indexOf(form->TSKlassen)));
    EXPECT_TRUE(form->LHelp->isVisibleTo(form));
    EXPECT_EQ(form->BActie->defaultAction(), form->ALeegmaken);
    ASSERT_EQ(FVoorbereid.size(), 1);
    EXPECT_EQ(FVoorbereid.first().value(2).toInt(), 0);
    EXPECT_EQ(form->CDSleraars->RecordCount(), 2);
    // The fetch only lists the teachers. The rows of the lists are made later, when the ticks are
    // known.
    EXPECT_TRUE(FUitgevoerd.isEmpty());

    // Only the teacher of the Saturday piano class is ticked.
    ASSERT_TRUE(form->CDSleraars->Locate(S("J_BOOLEAN1"), S("-")));
    // The Locate above only proves that there is an unticked row; the tick goes to the first row
    // of the list.
    form->CDSleraars->First();
    form->CDSleraars->Edit();
    form->CDSleraars->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    QTemporaryDir out;
    const QString pdf = out.filePath(S("lijst.pdf"));
    // The export runs the job first. The tick set just before was not posted by the test, yet it
    // must be in the database by then.
    form->ReportExport(S("Aanwezigheidslijst"), S("PDF"), pdf, false);
    ASSERT_EQ(FUitgevoerd.size(), 1);
    const int job = form->JobID();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+'")
                       .arg(job)),
              QStringList{"1"});
    // Record type 2 holds the lines of the lists. One distinct J_INTEGER1 means that only the
    // ticked teacher was worked out.
    const QStringList rijen = Rows(S("SELECT DISTINCT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 2")
                                       .arg(job));
    ASSERT_EQ(rijen.size(), 1);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Aanwezigheidslijst per leraar"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("kolomnummering -1"))) << tekst.toStdString();

    // All ticked: both teachers' lists.
    Trigger(form, "AAllesSelecteren");
    // Printing again with other ticks must work out the lines anew: the count goes from one
    // teacher to two under the same job.
    form->ReportExport(S("Aanwezigheidslijst"), S("PDF"), pdf, false);
    EXPECT_EQ(Rows(S("SELECT COUNT(DISTINCT J_INTEGER1) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 2").arg(job)),
              QStringList{"2"});

    Trigger(form, "ALeegmaken");
    EXPECT_EQ(form->Getoond(), nullptr);
    EXPECT_FALSE(form->CDSleraars->Active());
    // Clearing also empties the choice of the model; -1 stands for no choice in the lookup.
    EXPECT_EQ(form->LEModel->GetLookupID(), -1);
    EXPECT_EQ(form->BActie->defaultAction(), form->AOphalen);
    EXPECT_FALSE(form->LHelp->isVisibleTo(form));
}

TEST_F(DkoaanwezigheidslijstenTest, AClassModelShowsTheClassesAndAnUnknownModelIsRefused)
{
    auto* form = OpenFromMenu<TDKOAanwezigheidslijstenForm>();
    ASSERT_NE(form, nullptr);
    form->LEInstelling->SetLookupID(cKunstacademie);
    form->LEModel->SetLookupID(cKlasPerVak);
    Trigger(form, "AOphalen");
    ASSERT_EQ(form->Getoond(), form->CDSklassen);
    EXPECT_TRUE(form->Tabs->isTabVisible(form->Tabs->indexOf(form->TSKlassen)));
    ASSERT_TRUE(form->CDSklassen->Locate(S("KL_CODE"), S("PIA-ZA")));
    // The first list is cleared, so the check on Getoond at the end can't be met by classes that
    // were still shown.
    Trigger(form, "ALeegmaken");

    // The model went from the server since the list was read: the job
    // refuses it by its id and nothing is shown.
    form->LEModel->SetLookupID(cLeraarPerVak);
    // Deleted after the model was chosen: the screen still holds the id, and only the server can
    // find out that the model is gone.
    Exec(S("DELETE FROM INSTELLINGMEMO WHERE IE_ID = %1").arg(cLeraarPerVak));
    Trigger(form, "AOphalen");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Could not find model %1").arg(cLeraarPerVak)))
        << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(form->Getoond(), nullptr);
    EXPECT_FALSE(form->LHelp->isVisibleTo(form));
}
