// The September test report of class 1A of Sint-Michiels (school year 2025,
// the work date in March 2026): printed per ticked class (job 187) and
// filed per pupil in the cabinet "LLTOE".

#include "Frmtoetsrapportafdruk.h"
#include "jobs/Toetsrapportjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "rtl/Inifiles.h"
#include "report/Preparedreport.h"
#include "report/Reportoutput.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace Toetsrapportafdruk;
const auto Column = Datasetkolom::Waarden;

constexpr int cSintMichiels = 2;
constexpr int cKlas1A = 3;
constexpr int cSeptember = 94601;

// The options travel to job 187 as one number: 1 for the remarks, 2 for sorting by class number, 4
// or 8 for the average or median choice, 16 for the subject result and 32 for the report remark.
// For instance 41 = 1 + 8 + 32, and 55 = 1 + 2 + 4 + 16 + 32.
TEST(Toetsrapportopties, TheBoxesMakeTheOptionsValue)
{
    struct TGeval
    {
        bool Opmerking, Klasnummer;
        // A choice from a list and not a box: 0 adds nothing, 1 adds 4 and 2 adds 8, so 4 and 8
        // never occur together.
        int GemMed;
        bool Vak, Rapport;
        int Waarde;
    };
    const TGeval gevallen[] = {
        {false, false, 0, false, false, 0}, {true, false, 0, false, false, 1}, {false, true, 0, false, false, 2},
        {false, false, 1, false, false, 4}, {false, false, 2, false, false, 8}, {false, false, 0, true, false, 16},
        {false, false, 0, false, true, 32}, {true, false, 2, false, true, 41}, {true, true, 1, true, true, 55},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(OptiesWaarde(g.Opmerking, g.Klasnummer, g.GemMed, g.Vak, g.Rapport), g.Waarde) << g.Waarde;
    EXPECT_EQ(ActieKnopTekst(0), S("Afdruk"));
    EXPECT_EQ(ActieKnopTekst(1), S("Voorbeeld"));
    EXPECT_EQ(ActieKnopHint(2), S("Afdrukken als PDF"));
    // The actions are 0 to 2. A number outside the list gives a fixed text instead of reading past
    // its end.
    EXPECT_EQ(ActieKnopTekst(3), S("-Unknown-"));
    EXPECT_EQ(RapportBestand(S("3A"), S("SEP")), S("rapport-3A-SEP.pdf"));
    // With a pupil's name the file name becomes specific to that pupil, which the cabinet screen
    // needs because it files several reports of the same class and period.
    EXPECT_EQ(RapportBestand(S("3A"), S("SEP"), S("Peeters"), S("Jan")), S("rapport-3A-SEP-Peeters Jan.pdf"));
}

// The previews as PDF text.
class TPreviewTekst : public TReportDevices
{
public:
    bool Print(const TPreparedReport&, const TPrintOptions&) override { return true; }
    // The preview is written to a PDF and read back as text, so a test can check its contents
    // without a window. Null is returned because no widget was made.
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        // The number of texts so far serves as the file number, giving p0.pdf, p1.pdf and so on.
        // It works because the text is added after the export.
        const QString file = FDir.filePath(QStringLiteral("p%1.pdf").arg(Teksten.size()));
        Preparedreport::ExportToPDF(report, file);
        Teksten << Pdftext::Text(file);
        return nullptr;
    }
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }

    QStringList Teksten;

private:
    // The directory and its files disappear with this object. The texts are kept in memory, so
    // they do not depend on the files.
    QTemporaryDir FDir;
};

// The tests drive the print screen and the cabinet screen through the same steps: fetch the
// classes, choose a period, tick classes and process. The report job is wrapped to record its
// parameters and then does its normal work.
class ToetsrapportafdrukTest : public TModuleTest
{
protected:
    ToetsrapportafdrukTest() : TModuleTest("ToetsrapportafdrukTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        // This copy is what the wrapper calls. It must be taken before the registration below,
        // which puts the wrapper in its place.
        const TServerJobHandler echt = FServer.Server().JobHandler(Toetsrapportjobs::JobToetsenRapport);
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // The parameters are stored as sent: school, class, period and options at index 0 to
            // 3.
            FUitgevoerd << data.toList();
            FRijenVoor << session.Exec(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 187 AND J_JOBID = %1")
                                           .arg(jobID)).next();
            FJobIDs << jobID;
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Toetsrapportjobs::JobToetsenRapport, opgenomen);
    }

    // The screen with the classes of Sint-Michiels fetched and September chosen.
    template <class T>
    T* Opgehaald()
    {
        // The order matters: the school first, then the fetch, which locks the school and opens
        // the class list, and then the period. A failed fetch is reported here with EXPECT, as an
        // ASSERT cannot be used in a function that returns a value.
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        form->LUInstelling()->SetLookupID(cSintMichiels);
        Trigger(form, "AOphalen");
        EXPECT_TRUE(form->CDSKlassen()->Active()) << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_FALSE(form->LUInstelling()->isEnabled());
        form->LUPeriode()->SetLookupID(cSeptember);
        return form;
    }

    // Returns the first fetched class other than 1A, or -1 if there is none. The classes must have
    // been fetched, and the caller checks for -1 before ticking the result.
    int AndereKlas(TToetsRapportBaseForm* form)
    {
        for (const QString& id : Column(*form->CDSKlassen(), "KL_ID"))
            if (id.toInt() != cKlas1A)
                return id.toInt();
        return -1;
    }

    QList<QVariantList> FUitgevoerd;
    QList<bool> FRijenVoor;
    QList<int> FJobIDs;
};

TEST_F(ToetsrapportafdrukTest, TwoTickedClassesGiveTwoRunsAndAPdfPerClass)
{
    auto* form = Opgehaald<TPrintToetsenRapportForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Afdrukken toetsen rapport"));
    // School and period are chosen, but without a ticked class there is nothing to process.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    const int andere = AndereKlas(form);
    ASSERT_GT(andere, 0);
    // "Selecteer alles" and "Selecteer niets".
    Trigger(form, "ASelecteerAlles");
    EXPECT_EQ(form->GeselecteerdeKlassen().Count(), form->CDSKlassen()->RecordCount());
    // Clearing the selection first makes sure that just the two classes ticked next are processed.
    Trigger(form, "ASelecteerNiets");
    EXPECT_EQ(form->GeselecteerdeKlassen().Count(), 0);
    form->KiesKlas(cKlas1A);
    form->KiesKlas(andere);
    form->CBOpmerking()->setChecked(true);
    // Index 2 is the median. Together with the two remark boxes this gives 1 + 8 + 32 = 41, the
    // value checked in both runs.
    form->CBGemMed()->setCurrentIndex(2);
    form->CBRapportOpmerking()->setChecked(true);
    form->CBActie()->setCurrentIndex(2);
    EXPECT_EQ(form->findChild<QAction*>(S("AVerwerken"))->text(), S("PDF"));
    QTemporaryDir dir;
    // The PDFs go to this folder, so it has to be set before the run starts.
    form->SetExportMap(dir.path());
    QList<QStringList> params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    Trigger(form, "AVerwerken");

    ASSERT_EQ(FUitgevoerd.size(), 2) << FDialogs.Texts().join(u'|').toStdString();
    // The classes are collected and checked as a set, because the order in which they are
    // processed is not laid down here.
    QList<int> klassen;
    for (const QVariantList& data : FUitgevoerd) {
        EXPECT_EQ(data.at(0), QVariant(cSintMichiels));
        EXPECT_EQ(data.at(2), QVariant(cSeptember));
        EXPECT_EQ(data.at(3), QVariant(41));
        klassen << data.at(1).toInt();
    }
    EXPECT_TRUE(klassen.contains(cKlas1A) && klassen.contains(andere));
    // One job id for both runs; the second starts on an emptied job.
    EXPECT_EQ(FJobIDs.at(0), FJobIDs.at(1));
    EXPECT_EQ(FRijenVoor.at(1), true);
    // The run has ended by the time the action returns: the loop is no longer active and the
    // progress text has been cleared.
    EXPECT_FALSE(form->PrintLoopActive());
    EXPECT_TRUE(form->LBVoortgang()->text().isEmpty());

    ASSERT_FALSE(params.isEmpty());
    // The options value is unpacked again into separate print parameters. Choice 2 turns the
    // median on and leaves the average off.
    for (const char* p : {"PrintOpmerkingen=1", "PrintMediaan=1", "PrintGemiddelde=0", "PrintRapportOpmerking=1",
                          "PrintVakresultaat=0", "PrintSorteerKlasnummer=0", "PrintGewensteScore=0", "PE_ID=94601",
                          "IS_ID=2"})
        EXPECT_TRUE(params.first().contains(S(p))) << p;

    const QString pdf = dir.filePath(S("rapport-1A-SEP.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << QDir(dir.path()).entryList().join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Leestoets september"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Een goede start, blijf zo verder lezen."))) << tekst.toStdString();

    // The program's preview command runs the screen's run as a preview.
    TPreviewTekst previews;
    // SetDevices keeps a pointer to a local object, so the previous devices must be put back
    // before that object goes out of scope. An ASSERT between the two calls would leave the test
    // early and skip this.
    TReportDevices* vorige = Reportoutput::Devices();
    Reportoutput::SetDevices(&previews);
    // With the other class unticked, the preview makes one run and so one text. That brings the
    // recorded runs from 2 to 3.
    form->KiesKlas(andere, false);
    form->Preview(S("Afdruk rapport"));
    Reportoutput::SetDevices(vorige);
    // The preview command switches the action box to 1 (preview) itself. The box stood at 2 (PDF)
    // before.
    EXPECT_EQ(form->CBActie()->currentIndex(), 1);
    EXPECT_EQ(FUitgevoerd.size(), 3);
    ASSERT_EQ(previews.Teksten.size(), 1);
    EXPECT_TRUE(previews.Teksten.first().contains(S("Leestoets september")));
}

TEST_F(ToetsrapportafdrukTest, AFailedExportEndsTheRunOnTheFailingClass)
{
    auto* form = Opgehaald<TPrintToetsenRapportForm>();
    ASSERT_NE(form, nullptr);
    form->KiesKlas(cKlas1A);
    form->CBActie()->setCurrentIndex(2);
    // The folder does not exist, so the job runs normally and the failure comes afterwards, when
    // the PDF is written.
    form->SetExportMap(S("/nonexistent/qumo/map"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FUitgevoerd.size(), 1);
    EXPECT_FALSE(form->PrintLoopActive());
    EXPECT_TRUE(form->LBVoortgang()->text().isEmpty());
    // The class list stays on the class that failed, so the user sees where the run stopped. The
    // button is available again for a new attempt.
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("KL_ID"))->AsInteger(), cKlas1A);
    EXPECT_TRUE(Enabled(form, "AVerwerken"));
    // "Leegmaken" brings the selection back.
    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(form->CDSKlassen()->Active());
    EXPECT_TRUE(form->LUInstelling()->isEnabled());
    EXPECT_FALSE(form->LUPeriode()->isEnabled());
}

TEST_F(ToetsrapportafdrukTest, TheCabinetGetsOneDocumentPerPupilAndASecondRunAsksPerPupil)
{
    auto* form = Opgehaald<TToetsenRapportInKastForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CBSortering()->isVisibleTo(form));
    form->KiesKlas(cKlas1A);
    // Unlike the print screen, this one also needs a description, since it is stored with the
    // filed documents.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    form->EDOmschrijving()->setText(S("Rapport september"));
    form->CBVakresultaat()->setChecked(true);
    Trigger(form, "AVerwerken");
    ASSERT_EQ(FUitgevoerd.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FUitgevoerd.first().at(3), QVariant(16));
    const QString kast = S("(SELECT K_ID FROM KAST WHERE K_CODE = 'LLTOE')");
    // Rows joins the columns of a record with "|", so the order of this SELECT determines the text
    // expected below.
    const QStringList docs = Rows(S("SELECT D_BRON_FK, D_ORIGINELENAAM, D_REFERENTIE1, D_REFERENTIE2, D_OMSCHRIJVING FROM "
                                    "DOCUMENTEN WHERE D_KAST_FK = ") + kast + S(" ORDER BY D_BRON_FK"));
    const int pupils = Value(S("SELECT COUNT(DISTINCT LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = "
                               "LB_KLASGROEP_FK WHERE KG_KLAS_FK = 3")).toInt();
    ASSERT_EQ(docs.size(), pupils);
    // Builds the name from the database in the same form as RapportBestand does with a pupil, so
    // no name has to be written out here.
    const QString naam = Value(S("SELECT 'rapport-1A-SEP-' || LL_NAAM || ' ' || LL_VOORNAAM || '.pdf' FROM INUIT "
                                 "JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE IU_ID = 13")).toString();
    // The document hangs on pupil 13, with the school year and the period as its two references.
    EXPECT_TRUE(docs.contains(S("13|") + naam + S("|2025|94601|Rapport september"))) << docs.join(u'\n').toStdString();
    // Each PDF holds its own pupil only.
    {
        TKasten kasten;
        DocumentManager().GetSchermKasten(form->ClassName(), kasten);
        // An ASSERT, because the cabinet found here is dereferenced a few lines further down.
        ASSERT_NE(kasten.FindKast(S("LLTOE")), nullptr);
        TDocumenten lijst;
        DocumentManager().GetDocumentenForSource(*kasten.FindKast(S("LLTOE")), 13, lijst);
        ASSERT_EQ(lijst.Count(), 1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("terug.pdf"));
        // The document is fetched back out of the cabinet, so the check covers what was really
        // stored and not the file made during the run.
        DocumentManager().CopyDocumentFromKast(pdf, *lijst.Last());
        const QString tekst = Pdftext::Text(pdf);
        const QString eigen = Value(S("SELECT LL_NAAM FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE IU_ID = 13")).toString();
        const QString ander = Value(S("SELECT LL_NAAM FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE IU_ID = 14")).toString();
        EXPECT_TRUE(tekst.contains(eigen)) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(ander)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Leestoets september"))) << tekst.toStdString();
    }

    // Again: No keeps the first pupil's document, Yes replaces the others.
    FDialogs.ExpectQuestion(mrNo, S("Wilt u  het vervangen?"));
    for (int i = 1; i < pupils; ++i)
        FDialogs.ExpectQuestion(mrYes, S("bestaat reeds in de kast"));
    // The ids are noted before the second run, to tell afterwards which documents are still the
    // same ones.
    const QStringList ids = Rows(S("SELECT D_ID FROM DOCUMENTEN WHERE D_KAST_FK = ") + kast + S(" ORDER BY D_ID"));
    Trigger(form, "AVerwerken");
    // An empty text means that the questions came as announced.
    EXPECT_EQ(FDialogs.Verify(), std::string());
    const QStringList nieuw = Rows(S("SELECT D_ID FROM DOCUMENTEN WHERE D_KAST_FK = ") + kast + S(" ORDER BY D_ID"));
    ASSERT_EQ(nieuw.size(), pupils);
    int bewaard = 0;
    // A replaced document gets a new id and a kept one retains its own. The number of documents
    // stays equal to the number of pupils, and just one old id may remain: that of the pupil
    // answered with No.
    for (const QString& id : nieuw)
        bewaard += ids.contains(id) ? 1 : 0;
    EXPECT_EQ(bewaard, 1);
}

TEST_F(ToetsrapportafdrukTest, AScreenWithoutTheCabinetStopsAndFilesNothing)
{
    // This removes the link between the screen and its cabinets, while the cabinet itself stays.
    // It is done before the screen opens, so the screen cannot have read the link earlier.
    Exec(S("DELETE FROM KASTSCHERM WHERE S_SCHERM = 'TToetsenRapportInKastForm'"));
    auto* form = Opgehaald<TToetsenRapportInKastForm>();
    ASSERT_NE(form, nullptr);
    form->KiesKlas(cKlas1A);
    form->EDOmschrijving()->setText(S("Rapport september"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FDialogs.Last().Text, S("De kast LLTOE is niet beschikbaar in dit scherm."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 96701")).toInt(), 0);
    EXPECT_FALSE(form->PrintLoopActive());
}

TEST_F(ToetsrapportafdrukTest, AMissingModelOpensNothing)
{
    // Replaces the date from SetUp with one for which the test data has no period model. It has to
    // be set before the fetch, which looks for the model by this date.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    auto* form = OpenFromMenu<TPrintToetsenRapportForm>();
    ASSERT_NE(form, nullptr);
    form->LUInstelling()->SetLookupID(cSintMichiels);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Periodemodel niet gevonden voor opgegeven werkdatum!!!\r\nGegevens kunnen niet "
                                      "opgehaald worden."));
    EXPECT_FALSE(form->CDSKlassen()->Active());
    // After the refusal the school can still be changed, unlike after a successful fetch, which
    // locks it.
    EXPECT_TRUE(form->LUInstelling()->isEnabled());
}

} // namespace

namespace {

// The settings handlers of the two screens, as the framework calls them.
struct TPrintScherm : TPrintToetsenRapportForm
{
    using TPrintToetsenRapportForm::DoRestoreQumoFormSettings;
    using TPrintToetsenRapportForm::DoSaveQumoFormSettings;
};
// The using declarations make the two handlers public, so the test can call them directly on a
// form it creates itself.
struct TKastScherm : TToetsenRapportInKastForm
{
    using TToetsenRapportInKastForm::DoRestoreQumoFormSettings;
    using TToetsenRapportInKastForm::DoSaveQumoFormSettings;
};

// Settings are saved by one form and restored by a new one, with the ini object as the sole link
// between them. The inner block destroys the first form before the second is made.
TEST_F(ToetsrapportafdrukTest, TheOptionsAreKeptInTheSectionOfEachScreen)
{
    TMemIniFile ini{QString()};
    {
        TPrintScherm form;
        form.CBOpmerking()->setChecked(true);
        form.CBGemMed()->setCurrentIndex(2);
        form.CBSortering()->setCurrentIndex(1);
        form.CBActie()->setCurrentIndex(2);
        form.DoSaveQumoFormSettings(ini, form.SettingsSection());
    }
    EXPECT_TRUE(ini.ReadBool(S("ToetsAfdrukRapport"), S("DrukVakopmerking"), false));
    // The default is the opposite of the expected value, so a key that was not written fails the
    // test. The -1 in the integer checks below does the same.
    EXPECT_FALSE(ini.ReadBool(S("ToetsAfdrukRapport"), S("DrukRapportCommentaar"), true));
    EXPECT_EQ(ini.ReadInteger(S("ToetsAfdrukRapport"), S("DrukGemiddeldeMediaan"), -1), 2);
    EXPECT_EQ(ini.ReadInteger(S("ToetsAfdrukRapport"), S("AfdrukSortering"), -1), 1);
    EXPECT_EQ(ini.ReadInteger(S("ToetsAfdrukRapport"), S("AfdrukActie"), -1), 2);
    TPrintScherm terug;
    terug.DoRestoreQumoFormSettings(ini, terug.SettingsSection());
    // The remarks give 1, sorting index 1 gives 2 and choice 2 gives 8, so the restored options
    // come to 11.
    EXPECT_EQ(terug.Opties(), 1 + 2 + 8);
    EXPECT_EQ(terug.CBActie()->currentIndex(), 2);

    // The cabinet screen has a section of its own and never sorts by class number.
    TKastScherm kast;
    // The ini holds just the section of the print screen at this point. The remarks box staying
    // unticked shows that this screen does not read it.
    kast.DoRestoreQumoFormSettings(ini, kast.SettingsSection());
    EXPECT_FALSE(kast.CBOpmerking()->isChecked());
    kast.CBSortering()->setCurrentIndex(1);
    kast.CBRapportOpmerking()->setChecked(true);
    // Sorting index 1 would add 2 on the print screen and give 34. Here it is left out, so the
    // report remark alone makes 32.
    EXPECT_EQ(kast.Opties(), 32);
    kast.DoSaveQumoFormSettings(ini, kast.SettingsSection());
    EXPECT_TRUE(ini.ReadBool(S("ToetsRapportInKast"), S("DrukRapportCommentaar"), false));
    // No school was chosen, and that is saved as -1. Reading with default 0 tells a saved -1 from
    // a key that is absent.
    EXPECT_EQ(ini.ReadInteger(S("ToetsRapportInKast"), S("DrukInstelling"), 0), -1);
}

} // namespace
