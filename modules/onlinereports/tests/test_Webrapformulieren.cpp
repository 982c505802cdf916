// The report forms and print templates of the web-report entity WEBRAP of
// the demo school (form WEBPB with the columns score, remark, score; the
// template STD on it with a column template per column), opened from the
// menu "Web Rapporten".
#include "Frmwebraprapportformulieren.h"
#include "Webrapdialogs.h"
#include "onlinereports/Webrapportjobs.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportrender.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the web-report screens against the test database and a temporary folder tree, then
// compares files and table rows with what the user should end up with. The fixture points the
// shared print manager at three folders and resets it afterwards; Schrijf prepares files there and
// Lees reads them back, giving empty bytes for a file that cannot be opened. Triggering an action
// runs its whole chain of dialogs, file copies and designer before it returns. Answers to
// questions, the save name, the modal dialog's handler and OnDesign must therefore be set
// beforehand.
QByteArray Lees(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites an existing file but does not create folders. A failed ASSERT leaves just this
// helper, so the calling test goes on with the failure recorded.
void Schrijf(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Gives each test its own folder tree with "centraal" for the supplied forms, "lokaal" for the
// user's copies and "data" for sample data. The tree is a member, so it still exists while
// TearDown runs.
class WebrapformulierenTest : public TModuleTest
{
protected:
    WebrapformulierenTest() : TModuleTest("WebrapformulierenTest") {}

    void PrepareServer() override { Webrapportjobs::RegisterWebrapportJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("onlinereports");
        // Without a temporary folder the paths below would lead nowhere, so the set-up stops here.
        ASSERT_TRUE(FMappen.isValid());
        // Comes before the print manager is fetched, because the next lines use that pointer
        // without a check.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        pm->SetReportDir(Map("centraal"));
        pm->SetLocalReportDir(Map("lokaal"));
        pm->SetDataDir(Map("data"));
        for (const char* map : {"centraal", "lokaal", "data"})
            QDir().mkpath(Map(map));
    }

    void TearDown() override
    {
        // The handlers set by the tests capture the fixture, so one that stayed behind would point
        // to a destroyed object in the next test.
        Qumodlg::SetSaveFileNameHandler({});
        // TearDown also runs when SetUp stopped at an ASSERT, in which case there may be no print
        // manager yet. Clearing the folders keeps later tests from using a tree that has been
        // removed.
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            pm->SetReportDir(QString());
            pm->SetLocalReportDir(QString());
            pm->SetDataDir(QString());
        }
        TModuleTest::TearDown();
    }

    // Returns null when the form did not open, which each caller checks with its own ASSERT. All
    // rights are switched on so that inserting, editing and designing do not depend on the rights
    // of the test user.
    TWebRapRapportFormulierenForm* Formulieren()
    {
        auto* form = OpenFromMenu<TWebRapRapportFormulierenForm>();
        if (form)
            form->SetRightsMask(TQumoDBForm::RightsAll);
        return form;
    }

    // A new individual form NIEUW of the entity, stored without template.
    void NieuwFormulier(TWebRapRapportFormulierenForm* form)
    {
        TQumoClientDataSet* cds = form->CDSRapportFormulieren();
        ASSERT_TRUE(form->InsertRecord());
        cds->FieldByName(S("RF_CODE"))->SetAsString(S("NIEUW"));
        cds->FieldByName(S("RF_OMSCHRIJVING"))->SetAsString(S("Nieuw web rapport"));
        // Type 0, the individual form, is the one that posting accepts for this entity. The new
        // row stays the current one, so an action triggered next works on it.
        cds->FieldByName(S("RF_TYPE"))->SetAsInteger(0);
        ASSERT_TRUE(form->PostRecord());
    }

    // Only builds a path inside the temporary tree; a name with a slash reaches into a subfolder,
    // and nothing is created.
    QString Map(const char* naam) const { return FMappen.filePath(S(naam)); }

    QTemporaryDir FMappen;
};

} // namespace

// ------------------------------------------------------------------ report forms

TEST_F(WebrapformulierenTest, OnlyIndividualFormsAreStoredForTheEntity)
{
    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Web rapporten: Rapportformulieren"));
    TQumoClientDataSet* cds = form->CDSRapportFormulieren();
    ASSERT_TRUE(cds->Locate(S("RF_CODE"), S("WEBPB")));
    // Both other types are refused with a message instead of an exception. The refused row stays
    // in edit, so it is cancelled before the next round can start its own edit.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(form->EditRecord());
        cds->FieldByName(S("RF_TYPE"))->SetAsInteger(type);
        EXPECT_FALSE(form->PostRecord());
        EXPECT_TRUE(FDialogs.Texts().contains(S("Enkel individuele afdruk is momenteel geïplementeerd")));
        cds->Cancel();
    }
    // Read from the database and not from the form's data set, which shows that no refused type
    // was stored.
    EXPECT_EQ(Value(S("SELECT RF_TYPE FROM RAPPORTFORMULIER WHERE RF_ID = 1480")).toInt(), 0);
    NieuwFormulier(form);
    // The test fills in neither RF_OPTIES nor RF_INSTELLINGGROEP_FK, so the 0 and the link to 1480
    // come from the screen. Rows joins the columns of a record with a bar.
    EXPECT_EQ(Rows(S("SELECT RF_TYPE, RF_OPTIES, RF_INSTELLINGGROEP_FK FROM RAPPORTFORMULIER WHERE RF_CODE = 'NIEUW'")),
              QStringList{S("0|0|1480")});
}

TEST_F(WebrapformulierenTest, NewFormFromAWebStandardFormFoundInTheReportFolderKeepsABackup)
{
    Schrijf(Map("centraal/stdwebraps.ini"),
            "[Rapporten]\nCount=1\nRapport1=WSTD\n\n[WSTD]\nBeschrijving=Standaard web rapport\nPath=webstd.arf\n");
    // A second list with another form stands beside the web list. If the screen read this one, the
    // dialog would offer GEEN instead of WSTD.
    Schrijf(Map("centraal/stdraps.ini"),
            "[Rapporten]\nCount=1\nRapport1=GEEN\n\n[GEEN]\nBeschrijving=Geen web rapport\nPath=geen.arf\n");
    const QByteArray sjabloon("<TfrxReport Name=\"web\"/>");
    Schrijf(Map("centraal/webstd.arf"), sjabloon);
    // Both the target file and its backup exist already, with different contents. Afterwards the
    // backup must hold "oud": the older backup is removed, the existing file takes its place and
    // the template is copied to the free name.
    Schrijf(Map("lokaal/nieuw.arf"), "oud");
    Schrijf(Map("lokaal/nieuw.~arf"), "ouder");

    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    NieuwFormulier(form);
    // The suggestion is the file name from the list's Path, moved to the local folder. The answer
    // has no extension on purpose; the designer must still be given nieuw.arf.
    Qumodlg::SetSaveFileNameHandler([this](const QString& caption, const QString& suggested, const QString&) {
        EXPECT_EQ(caption, S("Kopij van het bestand opslaan in"));
        EXPECT_EQ(suggested, Map("lokaal/webstd.arf"));
        return Map("lokaal/nieuw");
    });
    // The dialog blocks inside Trigger, so the handler that checks it and presses OK is registered
    // first.
    Modaldialogs::OnModal<TStartRapportFormulierForm>([](TStartRapportFormulierForm& dialog) {
        EXPECT_TRUE(dialog.ShowWebRaps());
        EXPECT_EQ(dialog.CBForm()->itemText(0), S("WSTD"));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    QString ontworpen;
    // Takes the place of the designer and merely notes the file name. Since the file is left as it
    // was, the question about an unchanged form follows, and the answer yes stores it all the
    // same.
    form->OnDesign = [&ontworpen](const QString& file) { ontworpen = file; };
    FDialogs.ExpectQuestion(mrYes, S("niet gewijzigd"));
    Trigger(form, "AFormulier");
    EXPECT_EQ(ontworpen, Map("lokaal/nieuw.arf"));
    EXPECT_EQ(Lees(Map("lokaal/nieuw.~arf")), QByteArray("oud"));
    EXPECT_EQ(Lees(Map("lokaal/nieuw.arf")), sjabloon);
    // The row receives the full contents of the file, but of its path just the name, without the
    // folder.
    EXPECT_EQ(Rows(S("SELECT RF_FORMULIER, RF_BESTANDSNAAM FROM RAPPORTFORMULIER WHERE RF_CODE = 'NIEUW'")),
              QStringList{QString::fromUtf8(sjabloon) + S("|nieuw.arf")});
}

TEST_F(WebrapformulierenTest, WithoutAListInTheReportFolderTheProgramsStandardWebFormIsOffered)
{
    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    NieuwFormulier(form);
    // The report folder holds no list in this test, so the suggested name belongs to the form that
    // the program brings itself.
    Qumodlg::SetSaveFileNameHandler([this](const QString&, const QString& suggested, const QString&) {
        EXPECT_EQ(suggested, Map("lokaal/webstandaard.arf"));
        return Map("lokaal/eigen.arf");
    });
    Modaldialogs::OnModal<TStartRapportFormulierForm>([](TStartRapportFormulierForm& dialog) {
        EXPECT_EQ(dialog.CBForm()->itemText(0), S("WEBSTD"));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    form->OnDesign = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append)); // the copy is the user's to change
        f.write("<!-- eigen -->");
        // Flush before setting the time: bytes written when the file closes would give it a new
        // modification time. Five seconds ahead makes the file clearly newer than the copy made a
        // moment ago, also where file times are coarse.
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    };
    Trigger(form, "AFormulier");
    const QByteArray bewaard = Value(S("SELECT RF_FORMULIER FROM RAPPORTFORMULIER WHERE RF_CODE = 'NIEUW'")).toByteArray();
    // The data set name shows that the program's own template was the starting point, and the
    // ending shows that the version changed in the designer was stored, not the copy from before.
    EXPECT_TRUE(bewaard.contains("DataSetName=\"punten\"")) << bewaard.toStdString();
    EXPECT_TRUE(bewaard.endsWith("<!-- eigen -->"));
}

TEST_F(WebrapformulierenTest, ARefusedBackupLeavesFileAndRowAsTheyWere)
{
    Schrijf(Map("centraal/stdwebraps.ini"),
            "[Rapporten]\nCount=1\nRapport1=WSTD\n\n[WSTD]\nBeschrijving=Standaard web rapport\nPath=webstd.arf\n");
    Schrijf(Map("centraal/webstd.arf"), "<TfrxReport/>");
    Schrijf(Map("lokaal/nieuw.arf"), "oud");
    // A backup that cannot be removed: a folder that is not empty.
    QDir().mkpath(Map("lokaal/nieuw.~arf"));
    // The file inside makes the folder non-empty, so removing it as if it were an old backup fails
    // and the chain has to stop before touching nieuw.arf.
    Schrijf(Map("lokaal/nieuw.~arf/vast"), "x");

    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    NieuwFormulier(form);
    Qumodlg::SetSaveFileNameHandler([this](const QString&, const QString&, const QString&) { return Map("lokaal/nieuw.arf"); });
    Modaldialogs::OnModal<TStartRapportFormulierForm>(
        [](TStartRapportFormulierForm& dialog) { dialog.findChild<QPushButton*>(S("BOK"))->click(); });
    bool ontworpen = false;
    form->OnDesign = [&ontworpen](const QString&) { ontworpen = true; };
    Trigger(form, "AFormulier");
    // Giving up on the backup must end the whole action: no designer, the old file in place and
    // nothing written to the row.
    EXPECT_FALSE(ontworpen);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon het bestaande bestand \"%1\" niet verwijderen.").arg(Map("lokaal/nieuw.~arf"))))
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Lees(Map("lokaal/nieuw.arf")), QByteArray("oud"));
    // COALESCE turns a missing file name into "-" and IS NULL gives 1, so "-|1" means that both
    // columns are still empty.
    EXPECT_EQ(Rows(S("SELECT COALESCE(RF_BESTANDSNAAM, '-'), RF_FORMULIER IS NULL FROM RAPPORTFORMULIER WHERE RF_CODE = 'NIEUW'")),
              QStringList{S("-|1")});
}

TEST_F(WebrapformulierenTest, TheDesignerClosedUnchangedAsksBeforeStoringAndASavedChangeIsStored)
{
    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSRapportFormulieren();
    ASSERT_TRUE(cds->Locate(S("RF_CODE"), S("WEBPB")));
    // Kept as the reference for both rounds: the first must leave exactly these bytes, the second
    // must add one suffix to them.
    const QByteArray bewaard = Value(S("SELECT RF_FORMULIER FROM RAPPORTFORMULIER WHERE RF_ID = 1480")).toByteArray();
    QString ontworpen;
    form->OnDesign = [&ontworpen](const QString& file) { ontworpen = file; };
    FDialogs.ExpectQuestion(mrNo, S("Wilt U het formulier toch nog in de databank opslaan ?"));
    Trigger(form, "AFormulier");
    // This form already has a template, so no start form or save name is asked. The file name is
    // made from the code WEBPB.
    EXPECT_EQ(ontworpen, Map("lokaal/Rapport-WEBPB.arf"));
    EXPECT_EQ(Lees(ontworpen), bewaard);
    EXPECT_EQ(Value(S("SELECT RF_FORMULIER FROM RAPPORTFORMULIER WHERE RF_ID = 1480")).toByteArray(), bewaard);

    // The second round does change the file and gives it a later time. No question is announced
    // for it, because a changed file is stored straight away.
    form->OnDesign = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("<!-- gewijzigd -->");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    };
    Trigger(form, "AFormulier");
    EXPECT_EQ(Value(S("SELECT RF_FORMULIER FROM RAPPORTFORMULIER WHERE RF_ID = 1480")).toByteArray(),
              bewaard + "<!-- gewijzigd -->");
    // The stored row now also remembers the file name, again without its folder.
    EXPECT_EQ(Value(S("SELECT RF_BESTANDSNAAM FROM RAPPORTFORMULIER WHERE RF_ID = 1480")).toString(), S("Rapport-WEBPB.arf"));

    // "&Leegmaken..." after its warning clears the template and the columns.
    FDialogs.ExpectQuestion(mrYes, S("Deze actie maakt de formulierdefinitie leeg. Bent U zeker ?"));
    // The action clears the fields of the current row; they reach the table with the PostRecord
    // that follows.
    Trigger(form, "AClear");
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Rows(S("SELECT RF_FORMULIER IS NULL, RF_KOLOMBESCHRIJVING IS NULL FROM RAPPORTFORMULIER WHERE RF_ID = 1480")),
              QStringList{S("1|1")});
}

TEST_F(WebrapformulierenTest, SampleDataOfScoreRemarkScoreForBothLayouts)
{
    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSRapportFormulieren();
    ASSERT_TRUE(cds->Locate(S("RF_CODE"), S("WEBPB")));
    // The remarks that the sample data may draw from. The empty string belongs to them, since a
    // row may also have no remark.
    const QStringList opmerkingen{S("Goed"), S("Goed zo"), S("Uitstekend"), S("Harder studeren"), S("Slordig"),
                                  S("Je kan beter"), S("Uitmuntend"), S("Huiswerk op tijd inleveren"),
                                  S("Geschrift verzorgen"), S("Flink"), QString()};
    struct TCase
    {
        int Type;
        int Rijen;
        QList<int> LijnTypes; // of the first pupil's rows or of the whole list
    };
    // Individual: per pupil 2 headers, a total, 2 blocks of 5 subjects with
    // 1 or 2 parts (16 parts): 31 rows; a list: 2 headers, 10 pupils, a close.
    const TCase cases[] = {{0, 310, {1, 7, 2, 3, 4, 5, 5, 4, 5, 5}}, {1, 13, {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}}};
    ASSERT_TRUE(form->EditRecord());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        // The sample data follows the type in the row being edited, posted or not. Both layouts
        // can thus be tried on one form, and the Cancel at the end leaves the database alone.
        cds->FieldByName(S("RF_TYPE"))->SetAsInteger(c.Type); // the row stays unposted
        // A fixed seed makes each run draw the same scores and remarks, so a failure can be
        // repeated.
        form->Random().seed(7);
        QString naam;
        form->GetReportDataFile(S("PUNTEN"), naam);
        // Both layouts write to the same file, named after the form's code. The data has to be
        // loaded before the next round overwrites it.
        EXPECT_EQ(naam, Map("data/DataWEBPB.cds"));
        TDataSet data;
        data.LoadFromFile(naam);
        EXPECT_EQ(data.RecordCount(), c.Rijen);
        // Each column of the form gives a KOLOM and a STIJL field, numbered from 1. The form has
        // three columns, so a fourth field must not exist.
        for (int n = 1; n <= 3; ++n) {
            ASSERT_NE(data.FindField(S("KOLOM%1").arg(n)), nullptr);
            ASSERT_NE(data.FindField(S("STIJL%1").arg(n)), nullptr);
        }
        EXPECT_EQ(data.FindField(S("KOLOM4")), nullptr);
        // The field size follows the kind of column: 30 for a score, 2550 for a remark.
        EXPECT_EQ(data.FieldByName(S("KOLOM1"))->Size(), 30);
        EXPECT_EQ(data.FieldByName(S("KOLOM2"))->Size(), 2550);
        QList<int> lijnTypes;
        int volgorde = 0;
        for (data.First(); !data.Eof(); data.Next()) {
            // The numbering starts at 0 and runs on over all rows without restarting for the next
            // pupil.
            EXPECT_EQ(data.FieldByName(S("VOLGORDE"))->AsInteger(), volgorde++);
            const int lijn = data.FieldByName(S("LIJNTYPE"))->AsInteger();
            // Collects as many line types as the case lists: the first ten rows of the individual
            // layout, but all thirteen of the list.
            if (lijnTypes.size() < c.LijnTypes.size())
                lijnTypes << lijn;
            // Headers and the closing row hold no scores and are skipped. In the list the pupils
            // have them, in the individual layout everything from the total down to the parts.
            const bool score = c.Type == 1 ? lijn == 2 : lijn >= 2 && lijn <= 5;
            if (!score)
                continue;
            for (int n : {1, 3}) {
                const int punt = data.FieldByName(S("KOLOM%1").arg(n))->AsString().toInt();
                // Text that is no number converts to 0, so the lower limit also catches an empty
                // score.
                EXPECT_TRUE(punt >= 1 && punt <= 10) << punt;
                EXPECT_EQ(data.FieldByName(S("STIJL%1").arg(n))->AsInteger(), 3);
            }
            const QString opmerking = data.FieldByName(S("KOLOM2"))->AsString();
            EXPECT_TRUE(opmerkingen.contains(opmerking)) << opmerking.toStdString();
            // In the individual layout a remark belongs to a part (type 5); the total, the blocks
            // and the subjects leave that column empty.
            if (c.Type == 0 && lijn != 5)
                EXPECT_TRUE(opmerking.isEmpty());
        }
        EXPECT_EQ(lijnTypes, c.LijnTypes);
    }
    cds->Cancel();
}

TEST_F(WebrapformulierenTest, TheColumnDialogOffersAttitudeColumns)
{
    TWebRapKolomBeschrijvingForm kolom;
    kolom.Init();
    QStringList types;
    for (int i = 0; i < kolom.CBtype()->count(); ++i)
        types << kolom.CBtype()->itemText(i);
    EXPECT_EQ(types.size(), 3);
    EXPECT_TRUE(types.contains(S("Attitude")));
    TWebRapKolomBeschrijvingenForm lijst;
    // The list dialog names the class of its column dialog through a factory. Creating one and
    // casting it proves that the web version is used, not merely its base class.
    EXPECT_NE(dynamic_cast<TWebRapKolomBeschrijvingForm*>(lijst.KolomBeschrijvingFormClass()(nullptr).get()), nullptr);
    // Of the three types just 0 counts as a score; 1 and 2 are both treated as something else.
    EXPECT_TRUE(Webrapdialogs::IsPuntenType(0));
    EXPECT_FALSE(Webrapdialogs::IsPuntenType(1));
    EXPECT_FALSE(Webrapdialogs::IsPuntenType(2));
}

// ------------------------------------------------------------------ print templates

TEST_F(WebrapformulierenTest, TemplatesShowTheEntitysFormsAndStyleSheetsAndTheirColumns)
{
    auto* form = OpenFromMenu<TWebRapRapportSjablonenForm>(true);
    ASSERT_NE(form, nullptr);
    form->SetRightsMask(TQumoDBForm::RightsAll);
    EXPECT_EQ(form->Caption(), S("Web rapporten: Rapport sjablonen"));
    EXPECT_EQ(form->CDSRapportFormulieren->RecordCount(), 1);
    EXPECT_EQ(form->CDSStyleSheets->RecordCount(), 2);
    EXPECT_EQ(form->CBType->count(), 3);
    EXPECT_EQ(TWebRapRapportSjablonenForm::PuntTypeNamen(),
              (QStringList{S("Punt"), S("Som"), S("Klasgemiddelde"), S("Mediaan"), S("Groeicijfer"), S("DWtotaal"),
                           S("EXtotaal")}));
    TQumoClientDataSet* sjablonen = form->CDSAfdrukSjabloon;
    ASSERT_TRUE(sjablonen->Locate(S("RAS_CODE"), S("STD")));

    // Not while the template is edited.
    ASSERT_TRUE(form->EditRecord());
    // The switch is undone at once: the first tab stays current and the column data set is not
    // opened. After the Cancel below the same switch succeeds.
    form->PCSjabloon->setCurrentIndex(1);
    EXPECT_EQ(form->PCSjabloon->currentIndex(), 0);
    EXPECT_FALSE(form->CDSRapportKolomSjabloon->Active());
    sjablonen->Cancel();

    form->PCSjabloon->setCurrentIndex(1);
    ASSERT_EQ(form->PCSjabloon->currentIndex(), 1);
    TQumoClientDataSet* kolommen = form->CDSRapportKolomSjabloon;
    ASSERT_TRUE(kolommen->Active());
    // Three column templates, one for each column of the form that the template is based on.
    EXPECT_EQ(kolommen->RecordCount(), 3);
    kolommen->First();
    // The controls follow the current row. A score can change its type and has a denominator; the
    // remark in the next row locks the type and hides the denominator.
    EXPECT_EQ(kolommen->FieldByName(S("_Type"))->AsString(), S("Punt"));
    EXPECT_TRUE(form->CBType->isEnabled());
    EXPECT_TRUE(form->EDNoemer->isVisible());
    kolommen->Next();
    EXPECT_EQ(kolommen->FieldByName(S("_Type"))->AsString(), S("Opmerking"));
    EXPECT_FALSE(form->CBType->isEnabled());
    EXPECT_FALSE(form->EDNoemer->isVisible());

    // Column templates follow the form: none added or removed here.
    const int voor = kolommen->RecordCount();
    // The refusal may come as an EAbort, which is swallowed here. What counts is the outcome: the
    // data set is back in browse state with the same number of rows.
    try {
        kolommen->Append();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(kolommen->State(), dsBrowse);
    EXPECT_EQ(kolommen->RecordCount(), voor);

    // Going back to the first tab closes the column data set again.
    form->PCSjabloon->setCurrentIndex(0);
    EXPECT_FALSE(kolommen->Active());
}

TEST_F(WebrapformulierenTest, AColumnTemplateKeepsItsKindAndAMultipliedScoreNeedsADenominator)
{
    auto* form = OpenFromMenu<TWebRapRapportSjablonenForm>(true);
    ASSERT_NE(form, nullptr);
    form->SetRightsMask(TQumoDBForm::RightsAll);
    ASSERT_TRUE(form->CDSAfdrukSjabloon->Locate(S("RAS_CODE"), S("STD")));
    form->PCSjabloon->setCurrentIndex(1);
    TQumoClientDataSet* kolommen = form->CDSRapportKolomSjabloon;
    ASSERT_TRUE(kolommen->Active());
    struct TCase
    {
        const char* Code;
        int Type;
        int Noemer;
        int Vlaggen;
        // Null means that the change must be accepted.
        const char* Fout;
    };
    // A remark cannot become a score, nor a score either of the two other types. With flag value 1
    // the score is multiplied by its weight, which is refused at denominator 0; the last case has
    // denominator 10 with flags 3 and passes.
    const TCase cases[] = {
        {"OPM", 0, 0, 0, "Je mag niet wijzigen van opmerking naar punt. Dit komt in conflict met het rapportformulier"},
        {"P1", 1, 20, 0, "Je mag niet wijzigen van punt naar opmerking. Dit komt in conflict met het rapportformulier"},
        {"P1", 2, 20, 0, "Je mag niet wijzigen van punt naar opmerking. Dit komt in conflict met het rapportformulier"},
        {"P1", 0, 0, 1, "Bij 'vermenigvuldigen met weging' moet er een 'afdruk op' zijn"},
        {"P1", 0, 10, 3, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        SCOPED_TRACE(c.Type);
        // Several cases use the same row, so each round looks it up again and starts from its
        // stored values.
        ASSERT_TRUE(kolommen->Locate(S("RKS_DEFAULTCODE"), S(c.Code)));
        kolommen->Edit();
        kolommen->FieldByName(S("RKS_TYPE"))->SetAsInteger(c.Type);
        kolommen->FieldByName(S("RKS_NOEMER"))->SetAsInteger(c.Noemer);
        kolommen->FieldByName(S("RKS_FLAGS"))->SetAsInteger(c.Vlaggen);
        QString fout;
        try {
            // Either the post or the update of the database may raise the refusal, so both stand
            // in the try. With 0 no failed update is tolerated.
            kolommen->Post();
            kolommen->ApplyUpdates(0);
        } catch (const EQumoError& e) {
            fout = e.Message();
            // Drops the refused values, so they cannot end up in the update of a later case.
            kolommen->Cancel();
        }
        EXPECT_EQ(fout, c.Fout ? S(c.Fout) : QString());
    }
    // Just the accepted case has left a trace: P1 now has denominator 10 and flags 3, while the
    // remark and the total are as they were.
    EXPECT_EQ(Rows(S("SELECT RKS_DEFAULTCODE, RKS_TYPE, RKS_NOEMER, RKS_FLAGS FROM RAPPORTKOLOMSJABLOON ORDER BY RKS_VOLGORDE")),
              (QStringList{S("P1|0|10|3"), S("OPM|1||0"), S("TOT|0|100|1")}));
}

TEST_F(WebrapformulierenTest, AFormSavedInTheDesignerPrintsItsSampleData)
{
    auto* form = Formulieren();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSRapportFormulieren()->Locate(S("RF_CODE"), S("WEBPB")));
    // The designer saves a layout over the data "punten": per row the
    // subject and its first two columns.
    form->OnDesign = [](const QString& file) {
        QFile f(file);
        // Truncating replaces the whole template instead of adding to it, so the printed text can
        // come from this layout alone.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each data row prints VAKCODE, a colon, KOLOM1, a slash and PS_CODE; the checks below cut
        // the text at these marks. The quotes around the field names are written as character
        // references because the attribute itself stands between quotes.
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport><TfrxReportPage Name=\"Page1\">"
                "<TfrxMasterData Name=\"MasterData1\" Top=\"0\" Height=\"20\" DataSetName=\"punten\">"
                "<TfrxMemoView Name=\"Rij\" Left=\"0\" Top=\"0\" Width=\"600\" Height=\"18\" "
                "Text=\"[punten.&#34;VAKCODE&#34;]:[punten.&#34;KOLOM1&#34;]/[punten.&#34;PS_CODE&#34;]\"/>"
                "</TfrxMasterData></TfrxReportPage></TfrxReport>");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    };
    Trigger(form, "AFormulier");
    const QByteArray bewaard = Value(S("SELECT RF_FORMULIER FROM RAPPORTFORMULIER WHERE RF_ID = 1480")).toByteArray();
    ASSERT_TRUE(bewaard.contains("KOLOM1"));

    const QString layout = Map("afdruk.arf");
    // The layout is written out again from what the database returned, so the test prints the
    // stored form and not the file the designer left.
    Schrijf(layout, bewaard);
    form->Random().seed(3);
    QString naam;
    // The name is given in lower case here and in capitals in the test above; both must produce
    // the data.
    form->GetReportDataFile(S("punten"), naam);
    TDataSet data;
    data.LoadFromFile(naam);
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(layout);
    // The name has to match the DataSetName in the layout. The renderer gets the address of the
    // data set, which must stay alive until the report is prepared.
    renderer.SetDataSet(S("punten"), &data);
    const TPreparedReport report = renderer.Prepare();
    // These two are ASSERTs because the page and the list positions read below must exist.
    ASSERT_GT(report.PageCount(), 0);
    const QStringList tekst = report.PageTexts(0);
    ASSERT_GE(tekst.size(), 8);
    // The first pupil: the column headers, the total, block 1 and its first
    // subject with its two parts by teacher PS001.
    EXPECT_EQ(tekst.at(0), S(":Periode1/"));
    EXPECT_EQ(tekst.at(1), S(":P1/"));
    EXPECT_TRUE(tekst.at(2).startsWith(S("Tot:")));
    EXPECT_TRUE(tekst.at(3).startsWith(S("B1:")));
    EXPECT_TRUE(tekst.at(4).startsWith(S("V11:")));
    EXPECT_TRUE(tekst.at(5).startsWith(S("V11O1:")) && tekst.at(5).endsWith(S("/PS001")));
    EXPECT_TRUE(tekst.at(6).startsWith(S("V11O2:")) && tekst.at(6).endsWith(S("/PS001")));
    // Positions 2 to 6 are the total, the block, the subject and its two parts; 0 and 1 are
    // headers without a number.
    for (int i = 2; i < 7; ++i) {
        // Takes what stands between the colon and the slash: "V11O1:7/PS001" becomes "7/PS001",
        // then "7". Missing or other text gives 0 and fails the range.
        const int punt = tekst.at(i).section(QLatin1Char(':'), 1).section(QLatin1Char('/'), 0, 0).toInt();
        EXPECT_TRUE(punt >= 1 && punt <= 10) << tekst.at(i).toStdString();
    }
}
