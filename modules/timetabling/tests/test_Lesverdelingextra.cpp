// The "Extra" tab of a simulation's teacher view on the demo school: the
// bulk operations as the server receives them (job 138), what the job does
// to the simulation, the Univido import and the grade-2 denominators.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "exchange/Dlglesverdelingimportunivido.h"
#include "model/Lesverdeling.h"
#include "simulation/Dlgmatchlesverdelinggroepen.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingdetails.h"
#include "simulation/Frmselectlesverdeling.h"

#include "Embeddedserver.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Button clicks on a real simulation form are followed through to the server job with this number:
// the fixture wraps its handler, and the tests compare the steps and values it noted with the
// database rows and the lines the form holds. The Univido tests add a file on disk and its dialog,
// and the grade-2 rule is also tested on lines in memory. Queries on JOBDATA spell the number out,
// so they must change along with it.
constexpr int cJob = 138;

// The wrapped handler in PrepareServer fills FStappen, FWaarden and FJobIDs, Open brings up the
// form, and each test then clicks and compares. The notes last for the whole test, over several
// forms, so a test that looks at a second click clears them or counts on what is already there.
class LesverdelingextraTest : public TModuleTest
{
protected:
    LesverdelingextraTest() : TModuleTest("LesverdelingextraTest") {}

    // Job 138 as the server runs it, with every step and its values noted.
    void PrepareServer() override
    {
        // Fetched before the wrapper is registered and captured by value, so the lambdas call the
        // real handler and not themselves, also after this method has returned.
        const TServerJobHandler echt = FServer.Server().JobHandler(cJob);
        TServerJobHandler handler = echt;
        handler.Prepare = [this, echt](TEmbeddedSession& s, int id, const QVariant& data) {
            // Noted before the call is passed on, so a step that throws still leaves its name in
            // the list.
            FStappen << S("prepare");
            echt.Prepare(s, id, data);
        };
        handler.Execute = [this, echt](TEmbeddedSession& s, int id, const QVariant& data) {
            FStappen << S("execute");
            // Replaced on each run, whereas the steps and job ids pile up. A click that sends
            // nothing leaves the former values standing.
            FWaarden = data.toList();
            FJobIDs << id;
            return echt.Execute(s, id, data);
        };
        handler.Clean = [this, echt](TEmbeddedSession& s, int id, const QVariant& data) {
            FStappen << S("clean");
            echt.Clean(s, id, data);
        };
        FServer.Server().RegisterJobHandler(cJob, handler);
    }

    // Reports a failure with EXPECT and returns null, because ASSERT cannot be used in a function
    // that returns a value. Callers therefore start with ASSERT_NE on the result.
    TLesverdelingSimulatieForm* Open(int ltID)
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // The school is located first, then one of its simulations. The null test comes first in
        // the condition, so a wrong browser type gives a failed expectation instead of a crash.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        // The simulation id is not passed on here: the row just located in CDSLesverdelingen
        // decides which simulation the link opens.
        auto* form = dynamic_cast<TLesverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Leerkrachtverdeling")));
        EXPECT_NE(form, nullptr);
        if (form) {
            form->resize(1400, 900);
            form->show();
            // Lets Qt handle the pending show and resize events before a test touches the
            // controls.
            QApplication::processEvents();
        }
        return form;
    }

    template <class T = QPushButton>
    static T* Control(QWidget* form, const char* naam)
    {
        T* control = form->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // The id is looked up by code at run time, so the tests do not depend on how PARMTAB was
    // numbered.
    int SoortUur(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SOUR' AND P_CODE = '%1'").arg(S(code))).toInt();
    }

    // Counts the lines in the database. Set beside AlleDetails().Count(), which is what the form
    // holds, it shows whether the form reloaded after a job.
    int Lijnen(int ltID)
    {
        return Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = %1").arg(ltID)).toInt();
    }

    // The values the server received, as texts (the date left out).
    QStringList Waarden() const
    {
        QStringList texts;
        // Position 4 is given a fixed text instead of being dropped, so the later positions keep
        // their index. The tests rely on this with at(9) and at(11).
        for (int i = 0; i < FWaarden.size(); ++i)
            texts << (i == 4 ? S("datum") : FWaarden.at(i).toString());
        return texts;
    }

    // Steps of all runs in the test, in order; an empty list proves that nothing reached the job.
    QStringList FStappen;
    QVariantList FWaarden;
    // The id passed to each execute: -1 for a run without a prepare step, otherwise the id the
    // form keeps.
    QList<int> FJobIDs;
};

// ---------------------------------------------------------------------------
// Import from the assignments

TEST_F(LesverdelingextraTest, TheAssignmentImportSendsItsFlagsByTheAnswerAndReloads)
{
    struct TGeval
    {
        TModalResult Antwoord;
        bool Gelijkgesteld;
        bool SoortUur;
        // Sum of the choices: 1 for Yes to overwriting, 8 for a set kind of hour, 16 for the
        // equated subject. Yes with both boxes ticked gives 1 + 8 + 16 = 25.
        int Vlaggen;
    };
    // The order counts: the third case wipes what the first two wrote and imports without a kind
    // of hour, which is the state the query after the loop expects.
    for (const TGeval& geval : {TGeval{mrNo, true, true, 24}, TGeval{mrYes, true, true, 25},
                                TGeval{mrYes, false, false, 1}, TGeval{mrNo, false, true, 8}}) {
        SCOPED_TRACE(geval.Vlaggen);
        TLesverdelingSimulatieForm* form = Open(1);
        ASSERT_NE(form, nullptr);
        // Without this, a click that sent nothing could be judged on the values of the previous
        // case.
        FWaarden.clear();
        const int les = SoortUur("LES");
        Control<QCheckBox>(form, "CBImportGelijkstelVak")->setChecked(geval.Gelijkgesteld);
        Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(geval.SoortUur);
        // The lookup is disabled while its box is unticked, so it is filled only when the kind of
        // hour takes part.
        if (geval.SoortUur)
            Control<TQumoLookupEdit>(form, "LESoortUur")->SetLookupID(les);
        // Has to be set before the click, because the question is asked and answered while the
        // click is being handled.
        FDialogs.ExpectQuestion(geval.Antwoord, S("Bestaande gegevens overschrijven ?"));
        Control(form, "SBImportOpdrachten")->click();
        const QString soort = geval.SoortUur ? QString::number(les) : S("-1");
        // The first four values are the simulation, the source simulation (-1 for none), the kind
        // of operation (0 is this import) and the flags. Position 8 holds the kind of hour, or -1
        // when its box is off.
        EXPECT_EQ(Waarden(), (QStringList{S("1"), S("-1"), S("0"), QString::number(geval.Vlaggen), S("datum"), S("-1"),
                                          S("-1"), QString(), soort, S("+"), S("-"), QString()}));
        EXPECT_EQ(FJobIDs.constLast(), -1);
        // The simulation as the server now holds it is on show.
        EXPECT_EQ(form->AlleDetails().Count(), Lijnen(1));
        // The next case opens simulation 1 afresh, so no ticks or loaded lines carry over.
        delete form;
    }
    // The last Yes wrote the assignments of this school year in Sint-Michiels
    // (Katrien's mathematics and geography, Sofie's mathematics) without a
    // kind of hour; the No after it added nothing.
    EXPECT_EQ(Rows(S("SELECT LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, LTD_UREN, LTD_NOEMER, LTD_SOORTUUR_FKP IS NULL "
                     "FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 ORDER BY LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK")),
              (QStringList{S("1|8202|80000|220000|1"), S("1|8204|20000|220000|1"), S("3|8202|60000|220000|1")}));
}

TEST_F(LesverdelingextraTest, CancelStopsTheImportAndAnEmptySimulationIsNotAsked)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // Unticked because a ticked box without a chosen kind of hour would stop the click before the
    // question is reached.
    Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(false);
    FDialogs.ExpectQuestion(mrCancel, S("Bestaande gegevens overschrijven ?"));
    Control(form, "SBImportOpdrachten")->click();
    EXPECT_TRUE(FStappen.isEmpty());
    delete form;

    // A simulation without lines, at the school Open selects. It has to exist before the overview
    // is opened, or Locate would not find it.
    Exec(S("INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_OMSCHRIJVING, LT_ACTIEF) "
           "VALUES (50, 2, 2, 'Leeg', '-')"));
    form = Open(50);
    ASSERT_NE(form, nullptr);
    Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(false);
    Control(form, "SBImportOpdrachten")->click();
    // The cancelled click left the list empty, so this single step belongs to the second import.
    EXPECT_EQ(FStappen, QStringList{S("execute")});
    EXPECT_EQ(Waarden().at(3), S("0"));
    EXPECT_EQ(Lijnen(50), 3);
    EXPECT_EQ(form->AlleDetails().Count(), 3);
}

TEST_F(LesverdelingextraTest, ATickedKindOfHourMustBeChosen)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The box is ticked when the form opens while no kind of hour has been chosen yet, which is
    // the state both buttons must refuse.
    ASSERT_TRUE(Control<QCheckBox>(form, "CBSetSoortUur")->isChecked());
    EXPECT_TRUE(Control<TQumoLookupEdit>(form, "LESoortUur")->isEnabled());
    for (const char* knop : {"SBImportOpdrachten", "SPImportUniVido"}) {
        Control(form, knop)->click();
        EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een soort uur aan te duiden")) << knop;
    }
    EXPECT_TRUE(FStappen.isEmpty());
    Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(false);
    EXPECT_FALSE(Control<TQumoLookupEdit>(form, "LESoortUur")->isEnabled());
    const int les = SoortUur("LES");
    Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(true);
    // Choosing the kind of hour also sets the label beside it; for LES that is "Lestijden".
    Control<TQumoLookupEdit>(form, "LESoortUur")->SetLookupID(les);
    EXPECT_EQ(Control<QLabel>(form, "LLesuurCurist")->text(), S("Lestijden"));
}

// ---------------------------------------------------------------------------
// Copy from another simulation

TEST_F(LesverdelingextraTest, ACopyAcrossSchoolYearsIsPreparedMatchedAndCleanedAlsoWhenCancelled)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // Answers the selection dialog with simulation 4 and wiping ticked. It is called before each
    // click, as the dialog opens inside the click.
    const auto kiesVorigJaar = [] {
        Modaldialogs::OnModalWindow<TSelectLesVerdelingForm>([](TSelectLesVerdelingForm& keuze) {
            // Switches the list away from its first choice before simulation 4, which belongs to
            // another school year, is located.
            keuze.findChild<QRadioButton*>(S("RBAnder"))->click();
            EXPECT_TRUE(keuze.CDSLesverdelingen->Locate(S("LT_ID"), 4));
            keuze.findChild<QCheckBox*>(S("CBLeegmaken"))->setChecked(true);
            keuze.findChild<QPushButton*>(S("BOK"))->click();
        });
    };
    // Proves that the matching dialog really opened; otherwise the checks inside its callback
    // could be skipped without a failure.
    int gezien = 0;
    kiesVorigJaar();
    // This dialog stands between prepare and execute, the moment at which the prepared rows can be
    // seen in JOBDATA.
    Modaldialogs::OnModalWindow<TOverzettenGroepenDialoog>([this, &gezien](TOverzettenGroepenDialoog& dialoog) {
        ++gezien;
        // Last year's class 1A (its line's group) found again this year.
        EXPECT_EQ(Rows(S("SELECT J_TYPERECORD, J_INTEGER1, J_INTEGER2 FROM JOBDATA WHERE J_JOBTYPE = 138")),
                  QStringList{S("0|6|6")});
        dialoog.SetModalResult(mrCancel);
    });
    Control(form, "SBCopy")->click();
    EXPECT_EQ(gezien, 1);
    // Cancelling skips execute but not clean, so no JOBDATA rows stay behind and the five lines
    // remain.
    EXPECT_EQ(FStappen, (QStringList{S("prepare"), S("clean")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 138")).toInt(), 0);
    EXPECT_EQ(Lijnen(1), 5);
    // Kept to show further on that the second copy runs under the same id.
    const int jobID = form->JobID();
    EXPECT_GT(jobID, 0);

    // The steps of the cancelled copy would otherwise stand before those of the second one.
    FStappen.clear();
    kiesVorigJaar();
    Modaldialogs::OnModalWindow<TOverzettenGroepenDialoog>([](TOverzettenGroepenDialoog& dialoog) {
        dialoog.SetModalResult(mrOk);
    });
    Control(form, "SBCopy")->click();
    EXPECT_EQ(FStappen, (QStringList{S("prepare"), S("execute"), S("clean")}));
    // The same job id; last year's line moved a year on, the current lines gone.
    EXPECT_EQ(FJobIDs.constLast(), jobID);
    // Kind 1 is the copy, from simulation 4 into 1, and the flag 1 comes from the ticked box for
    // wiping.
    EXPECT_EQ(Waarden(), (QStringList{S("1"), S("4"), S("1"), S("1"), S("datum"), S("-1"), S("-1"), QString(), S("-1"),
                                      S("-"), S("-"), QString()}));
    EXPECT_EQ(Rows(S("SELECT LTD_PERSONEEL_FK, LTD_VAN, LTD_TOT, LTD_GROEPTYPE, LTD_GROEP_FK, LTD_UREN "
                     "FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1")),
              QStringList{S("1|2026-09-01|2027-06-30|0|6|40000")});
    EXPECT_EQ(form->AlleDetails().Count(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 138")).toInt(), 0);
}

TEST_F(LesverdelingextraTest, ACopyWithinTheSchoolYearIsNeitherPreparedNorCleaned)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Modaldialogs::OnModalWindow<TSelectLesVerdelingForm>([](TSelectLesVerdelingForm& keuze) {
        // The dialog's first list already holds the simulations of the same school year, so no
        // radio button is needed to find simulation 2.
        EXPECT_TRUE(keuze.CDSLesverdelingen->Locate(S("LT_ID"), 2));
        keuze.findChild<QPushButton*>(S("BOK"))->click();
    });
    Control(form, "SBCopy")->click();
    // With no school year to cross there are no groups to match, so the job runs in one step and
    // no matching dialog is expected.
    EXPECT_EQ(FStappen, QStringList{S("execute")});
    EXPECT_EQ(Waarden().mid(0, 4), (QStringList{S("1"), S("2"), S("1"), S("0")}));
    EXPECT_EQ(Waarden().at(9), S("+"));
    // Simulation 2's one line is added beside the five.
    EXPECT_EQ(Lijnen(1), 6);
    EXPECT_EQ(form->AlleDetails().Count(), 6);
}

// ---------------------------------------------------------------------------
// Administrative status

TEST_F(LesverdelingextraTest, TheAdministrativeStatusFollowsTheTitularAndTheFirstAppointment)
{
    // All appointments are cleared before one is set, so Katrien's at school 2 is the only one
    // that can lead to status 4.
    Exec(S("UPDATE DIENSTVERBAND SET DV_DATUMVASTEBENOEMING = NULL"));
    Exec(S("UPDATE DIENSTVERBAND SET DV_DATUMVASTEBENOEMING = '2010-09-01' "
           "WHERE DV_PERSONEEL_FK = 1 AND DV_INSTELLING_FK = 2"));
    // Emptied so that every status found afterwards was written by the job: 1 with a titular,
    // otherwise 4 when the staff member is appointed and 2 when not.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_ADMTOESTAND = NULL WHERE LTD_LESVERDELING_FK = 1"));
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Control(form, "SBATOOpvullen")->click();
    EXPECT_EQ(Waarden().mid(0, 4), (QStringList{S("1"), S("-1"), S("4"), S("0")}));
    // 1 and 4 have a titular; 2 is Katrien's (appointed), 3 has nobody and
    // 7 is Sofie's without appointment.
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_ADMTOESTAND FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 "
                     "ORDER BY LTD_ID")),
              (QStringList{S("1|1"), S("2|4"), S("3|2"), S("4|1"), S("7|2")}));
}

TEST_F(LesverdelingextraTest, TheServerChangesNoSealedSimulation)
{
    const QDate werkdatum(2026, 9, 1);
    // The import from the assignments, the administrative status and the Univido import. The job
    // is called through the session, without the form, so the refusal has to come from the server.
    for (int soort : {0, 4, 5}) {
        // The same twelve positions the form sends, with simulation 4 as target. The last one
        // holds a Univido line, so kind 5 has something to import.
        const QVariantList data{4, -1, soort, 0, 0.0, -1, -1, QString(), -1, S("+"), S("-"),
                                S("KVA;1A;WISK;1;22;")};
        try {
            FServer.Session()->ExecuteJob(cJob, -1, QVariant(data));
            // Reached only when the job did not throw, which means the seal was ignored.
            ADD_FAILURE() << soort;
        } catch (const std::exception& e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(S("verzegeld")), -1) << e.what();
        }
    }
    // The refusal must also leave the data alone: simulation 4 still has its one line.
    EXPECT_EQ(Lijnen(4), 1);
    (void)werkdatum;
}

// ---------------------------------------------------------------------------
// Univido

class LesverdelingUnividoTest : public LesverdelingextraTest
{
protected:
    // Writes the bytes unchanged and returns the full path. WriteOnly empties an existing file, so
    // a loop can reuse the name, and the QFile closes on return, before the dialog reads it.
    QString Bestand(const QByteArray& inhoud, const char* naam = "lesverdeling.txt")
    {
        const QString pad = QDir(FMap.path()).filePath(S(naam));
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhoud);
        return pad;
    }
    QStringList Bestanden() const { return QDir(FMap.path()).entryList(QDir::Files); }

    // A new folder for each test, removed with the fixture, so Bestanden() lists only what the
    // test itself put or renamed there.
    QTemporaryDir FMap;
};

TEST_F(LesverdelingUnividoTest, TheImportRunsTheJobWithTheFileAndRenamesItWhenAsked)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(false);
    // One line with a closing semicolon, one without, and one with an unknown staff code. The
    // first two must be imported although the third fails.
    const QString pad = Bestand("KVA;1A;WISK;4;22;\r\nSMA;2A;NED;3;22\r\nXYZ;1A;WISK;1;22;\r\n");
    QString memo;
    QString label;
    // An active simulation: nothing is asked before the dialog.
    Modaldialogs::OnModal<TLesverdelingImportUnividoDlg>([&](TLesverdelingImportUnividoDlg& dialoog) {
        dialoog.SetFileName(pad);
        // The whole import runs inside this click, so the memo, the label and the result page can
        // be read right after it.
        dialoog.findChild<QPushButton*>(S("bOK"))->click();
        memo = dialoog.findChild<QPlainTextEdit*>(S("MFouten"))->toPlainText();
        label = dialoog.findChild<QLabel*>(S("LEinde"))->text();
        EXPECT_EQ(dialoog.Pages()->currentIndex(), 1);
        dialoog.findChild<QPushButton*>(S("BSluiten"))->click();
    });
    Control(form, "SPImportUniVido")->click();
    // Kind 5 is the Univido import. The flags are 0 because nothing was to be wiped and no kind of
    // hour was set.
    EXPECT_EQ(Waarden().mid(0, 4), (QStringList{S("1"), S("-1"), S("5"), S("0")}));
    EXPECT_TRUE(Waarden().at(11).startsWith(S("KVA;1A;WISK;4;22;")));
    EXPECT_EQ(memo, S("Lijn 3: personeelslid niet gevonden: XYZ;1A;WISK;1;22;"));
    EXPECT_EQ(label, S("Einde import... lijnen hieronder zijn niet geïmporteerd"));
    // LTD_ID > 8 picks out the lines this import added. Hours are stored times 10000, so 4 of 22
    // in the file becomes 40000 and 220000.
    EXPECT_EQ(Rows(S("SELECT LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, LTD_UREN, LTD_NOEMER, LTD_GROEP_FK, LTD_GROEPTYPE "
                     "FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 AND LTD_ID > 8 ORDER BY LTD_ID")),
              (QStringList{S("1|8202|40000|220000|6|0"), S("3|8203|30000|220000|7|0")}));
    // The five lines already there plus the two imported ones.
    EXPECT_EQ(form->AlleDetails().Count(), 7);
    // The form remembers the folder, not the file.
    EXPECT_EQ(form->LastUniVidoPath(), FMap.path());
    // Renamed to its name, the moment and ".done".
    ASSERT_EQ(Bestanden().size(), 1);
    // The moment is added to the base name with underscores down to the second, and ".done" takes
    // the place of ".txt".
    EXPECT_TRUE(QRegularExpression(S("^lesverdeling_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.done$"))
                    .match(Bestanden().constFirst())
                    .hasMatch())
        << Bestanden().constFirst().toStdString();
}

TEST_F(LesverdelingUnividoTest, AnInactiveSimulationAsksToWipeAndACleanRunSaysSo)
{
    TLesverdelingSimulatieForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    Control<QCheckBox>(form, "CBSetSoortUur")->setChecked(false);
    const QString pad = Bestand("KVA;1A;WISK;4;22\n");
    QString memo;
    QString label;
    // Yes becomes the flag 1 checked below, and the old line of simulation 2 is gone when the new
    // one is written.
    FDialogs.ExpectQuestion(mrYes, S("Huidige lesverdelingdetails wissen?"));
    Modaldialogs::OnModal<TLesverdelingImportUnividoDlg>([&](TLesverdelingImportUnividoDlg& dialoog) {
        dialoog.SetFileName(pad);
        // The box is ticked when the dialog opens, so keeping the file name takes an explicit
        // untick.
        dialoog.findChild<QCheckBox*>(S("CBHernoemen"))->setChecked(false);
        dialoog.findChild<QPushButton*>(S("bOK"))->click();
        memo = dialoog.findChild<QPlainTextEdit*>(S("MFouten"))->toPlainText();
        label = dialoog.findChild<QLabel*>(S("LEinde"))->text();
        dialoog.accept();
    });
    Control(form, "SPImportUniVido")->click();
    EXPECT_EQ(Waarden().at(3), S("1"));
    EXPECT_EQ(memo, S("Taak voltooid zonder fouten"));
    EXPECT_EQ(label, S("Einde import... lijnen hieronder zijn niet geïmporteerdgeen fouten"));
    EXPECT_EQ(Rows(S("SELECT LTD_PERSONEEL_FK, LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 2")),
              QStringList{S("1|40000")});
    // Not asked to rename: the file keeps its name.
    EXPECT_EQ(Bestanden(), QStringList{S("lesverdeling.txt")});
}

TEST_F(LesverdelingUnividoTest, TheFileIsCheckedLineByLineBeforeAnythingIsSent)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    struct TGeval
    {
        QByteArray Inhoud;
        const char* Melding;
    };
    // Five fields are valid, and one closing semicolon is allowed: "4;22;" passes but "22;;" does
    // not. An empty line in the middle counts as a faulty line. Codes may not be empty, and eleven
    // characters is too long.
    const TGeval gevallen[] = {
        {"", "Bestand bevat geen importlijnen"},
        {"KVA;1A;WISK;4;22;\nKVA;1A;WISK;4\n", "Lijn 2 bevat een ongeldig aantal velden"},
        {"KVA;1A;WISK;4;22;\n\nKVA;1A;WISK;4;22\n", "Lijn 2 bevat een ongeldig aantal velden"},
        {"KVA;1A;WISK;4;22;;\n", "Lijn 1 bevat een ongeldig aantal velden"},
        {"KVA;1A;WISK;4;22\nABCDEFGHIJK;1A;WISK;4;22\n", "Personeelscode van lijn 2 bevat een ongeldige lengte"},
        {";1A;WISK;4;22\n", "Personeelscode van lijn 1 bevat een ongeldige lengte"},
        {"KVA;1A;;4;22\n", "Vakcode van lijn 1 bevat een ongeldige lengte"},
        {"KVA;1A;ABCDEFGHIJK;4;22\n", "Vakcode van lijn 1 bevat een ongeldige lengte"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Melding);
        const QString pad = Bestand(geval.Inhoud);
        // Made directly on the form and never run modally; the click alone starts the checks.
        TLesverdelingImportUnividoDlg dialoog(form);
        dialoog.SetFileName(pad);
        dialoog.findChild<QPushButton*>(S("bOK"))->click();
        EXPECT_EQ(FDialogs.Last().Text, S(geval.Melding));
        // Still on the first page, and the file is not renamed, so a refused file can be corrected
        // and tried again.
        EXPECT_EQ(dialoog.Pages()->currentIndex(), 0);
        EXPECT_EQ(Bestanden(), QStringList{S("lesverdeling.txt")});
    }
    TLesverdelingImportUnividoDlg dialoog(form);
    dialoog.SetFileName(QDir(FMap.path()).filePath(S("bestaat_niet.txt")));
    dialoog.findChild<QPushButton*>(S("bOK"))->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Ongeldige bestandsnaam"));
    EXPECT_TRUE(FStappen.isEmpty());
}

TEST(LesverdelingUnivido, TheTextIsReadAsUtf8OrElseWindows1252)
{
    // C3 A9 is valid UTF-8 for é. A lone E9 is not, so that text falls back to Windows-1252, and a
    // leading byte order mark is dropped.
    EXPECT_EQ(TLesverdelingImportUnividoDlg::ReadText(QByteArray("Jos\xC3\xA9")), S("José"));
    EXPECT_EQ(TLesverdelingImportUnividoDlg::ReadText(QByteArray("Jos\xE9")), S("José"));
    EXPECT_EQ(TLesverdelingImportUnividoDlg::ReadText(QByteArray("\xEF\xBB\xBFKVA")), S("KVA"));
}

// ---------------------------------------------------------------------------
// Grade-2 denominators

class Graad2Test : public ::testing::Test
{
protected:
    // The list owns the lines, so the plain pointers the tests keep stay valid until the fixture
    // is destroyed.
    Graad2Test() { FLijnen.SetOwnsObjects(true); }

    // Adds one line of hours for staff member ps: teller over noemer, with extra as the part to be
    // subtracted from teller.
    TLesVerdelingDetail* Lijn(int ps, const char* graad, double teller, double noemer, const char* rubriek = "",
                              double extra = 0)
    {
        TLesVerdelingDetail* lijn = FLijnen.Add();
        // The count after adding, so the ids run 1, 2, 3 and are unique within the list.
        lijn->SetID(FLijnen.Count());
        lijn->PersoneelsLid()->SetID(ps);
        lijn->Graad()->SetCode(S(graad));
        lijn->Rubricering()->SetCode(S(rubriek));
        lijn->SetUrenNoemer(Currency::FromDouble(noemer));
        lijn->SetUrenTeller(Currency::FromDouble(teller));
        lijn->SetUrenExtra(Currency::FromDouble(extra));
        return lijn;
    }

    TLesverdelingDetails FLijnen;
};

TEST_F(Graad2Test, TheShareOfNonPvGradeThreeHoursSetsTheGradeTwoDenominators)
{
    // 10/20 + 2/20 = 0.6: 20.
    TLesVerdelingDetail* a2 = Lijn(1, "2", 4, 22);
    // Lower case on purpose: "pv" must be recognised like "PV", so this grade-2 line keeps its 22
    // while the line above it changes.
    TLesVerdelingDetail* aPv = Lijn(1, "2", 2, 22, "pv");
    Lijn(1, "3", 10, 20);
    Lijn(1, "3", 2, 20);
    // 8/20 = 0.4: 21; PV grade-3 hours do not count.
    TLesVerdelingDetail* b2 = Lijn(2, "2", 3, 20);
    Lijn(2, "3", 8, 20);
    // If these hours counted, the share would be 18/20 = 0.9 and the denominator 20 instead of 21.
    Lijn(2, "3", 10, 20, "PV");
    // Exactly half (numerator minus extra hours): 20, already right.
    TLesVerdelingDetail* c2 = Lijn(3, "2", 3, 20);
    // (12 - 2) / 20 = 0.5. Without subtracting the extra hours it would be 0.6, which also gives
    // 20; the case fixes that exactly half belongs to the higher side.
    Lijn(3, "3", 12, 20, "", 2);
    // Only PV or no grade-3 hours: left alone.
    TLesVerdelingDetail* d2 = Lijn(4, "2", 3, 22);
    Lijn(4, "3", 12, 20, "PV");
    TLesVerdelingDetail* e2 = Lijn(5, "2", 3, 22);
    // No staff member.
    TLesVerdelingDetail* zonder = Lijn(-1, "2", 3, 22);
    // A share of 20/20 would give 20 if lines without a staff member were added up, so the 22 that
    // stays shows they are passed over.
    Lijn(-1, "3", 20, 20);

    // Only staff members 1 and 2 change, from 22 to 20 and from 20 to 21; the third already had
    // the right value.
    EXPECT_EQ(Frmlesverdelingdetails::PasNoemersGraad2Aan(FLijnen), 2);
    EXPECT_EQ(a2->UrenNoemer(), Currency(20));
    EXPECT_TRUE(a2->Changed());
    EXPECT_EQ(aPv->UrenNoemer(), Currency(22));
    EXPECT_EQ(b2->UrenNoemer(), Currency(21));
    EXPECT_EQ(c2->UrenNoemer(), Currency(20));
    EXPECT_FALSE(c2->Changed());
    EXPECT_EQ(d2->UrenNoemer(), Currency(22));
    EXPECT_EQ(e2->UrenNoemer(), Currency(22));
    EXPECT_EQ(zonder->UrenNoemer(), Currency(22));
    EXPECT_FALSE(zonder->Changed());
    // Run again: everything is right now.
    EXPECT_EQ(Frmlesverdelingdetails::PasNoemersGraad2Aan(FLijnen), 0);
}

TEST_F(LesverdelingextraTest, TheDenominatorButtonReportsHowManyStaffMembersChanged)
{
    // Pieter Coppens' grade-2 Dutch (line 4) and a grade-3 line of 8/20.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99002, 'KGGR', '2', 'Tweede graad'), "
           "(99003, 'KGGR', '3', 'Derde graad')"));
    // Starts at 20 so that the rule has something to change: the grade-3 share is 8/20 = 0.4,
    // under half, which asks for 21.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_NOEMER = 200000, LTD_GRAAD_FKP = 99002 WHERE LTD_ID = 4"));
    Exec(S("INSERT INTO LESVERDELINGDETAIL (LTD_ID, LTD_LESVERDELING_FK, LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, "
           "LTD_VAK_FK, LTD_INSTELLING_FK, LTD_UREN, LTD_NOEMER, LTD_GRAAD_FKP) VALUES (20, 1, 4, 8203, 13002, 2, "
           "80000, 200000, 99003)"));
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Control(form, "SBGraad2Noemer")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Voor 1 personeelsleden werden opdrachten aangepast."));
    // The new value is at first only in the form's lines. No job runs, and the database gets it
    // when the simulation is saved.
    EXPECT_EQ(form->AlleDetails().FindID(4)->UrenNoemer(), Currency(21));
    EXPECT_TRUE(FStappen.isEmpty());
    Control(form, "SBGraad2Noemer")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er werden geen opdrachten aangepast."));
    // Saved with the simulation.
    form->SaveSimulatie();
    // The denominator 21 is stored times 10000.
    EXPECT_EQ(Value(S("SELECT LTD_NOEMER FROM LESVERDELINGDETAIL WHERE LTD_ID = 4")).toLongLong(), 210000);
}

TEST_F(LesverdelingextraTest, TheTabShowsItsGroupsTextsAndButtons)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Control(form, "SBEDTLesverdelingExport")->text(), S("      EDT-export               "));
    EXPECT_TRUE(Control<QRadioButton>(form, "rbEDTLesverdelingExportAll")->isChecked());
    EXPECT_TRUE(Control<QLabel>(form, "LGraad2Noemer")->text().startsWith(S("De noemers van de personeelsleden")));
    EXPECT_TRUE(Control<QLabel>(form, "LATOopvullen")
                    ->text()
                    .endsWith(S("Is deze ingevuld, dan wordt de ATO op 4 gezet, is deze niet ingevuld wordt de ATO op 2 "
                                "gezet.")));
    for (const char* knop : {"SBATOOpvullen", "SBGraad2Noemer", "SBCopy", "SBImportOpdrachten", "SPImportUniVido",
                             "SBHideColumns"})
        EXPECT_TRUE(Control(form, knop)->isEnabled()) << knop;
}

} // namespace
