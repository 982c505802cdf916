// Managing the signed study certificates, driven through the screen on the
// demo school: Sint-Michiels (institution 2), last school year (1), where
// Kobe Pauwels's certificate A (66202) was offered in package 66301 of
// batch 7, whose signed PDF "DSP_66301.pdf" is document 89001 of the
// cabinet "DOCSI".

#include "Frmdocsignstudiebewijzenbeheer.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "devices/Docsign.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "rtl/Inifiles.h"
#include "widgets/Lookupedit.h"
#include "widgets/Pdfviewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QFile>

namespace {

// Printers that record what they were asked and answer as told.
class TRecordingDevices final : public TReportDevices
{
public:
    // What Print returns. False plays the user who cancels the printer dialog.
    bool Answer = true;
    // One entry for each Print call: whether that call asked for the printer dialog.
    QList<bool> Dialogs;
    QList<int> Pages;

    // The call is recorded before the answer is given, so a cancelled print leaves its entry too.
    bool Print(const TPreparedReport& report, const TPrintOptions& options) override
    {
        Dialogs << options.ShowPrinterSetup;
        Pages << report.PageCount();
        return Answer;
    }
    QWidget* Preview(const TPreparedReport&, QWidget*) override { return nullptr; }
    QString DefaultPrinterName() const override { return S("test"); }
    QStringList PrinterNames() const override { return {S("test")}; }
};

// Opens the real screen on the demo data and drives it through its actions. Triggering APrepare
// first fetches the selection; once the screen is prepared and rows are checked, the same action
// carries out the chosen task. Most tests therefore trigger it twice with VinkAlles() in between.
// Printing ends in FDevices instead of a printer.
class DocsignBeheerTest : public TModuleTest
{
protected:
    DocsignBeheerTest() : TModuleTest("DocsignBeheerTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        // The report devices are shared by the whole program, so the former ones are kept here and
        // put back in TearDown(). Otherwise Reportoutput would go on pointing at a member of a
        // destroyed fixture.
        FFormerDevices = Reportoutput::Devices();
        Reportoutput::SetDevices(&FDevices);
    }

    void TearDown() override
    {
        Reportoutput::SetDevices(FFormerDevices);
        TModuleTest::TearDown();
    }

    TDocsignStudiebewijzenBeheerForm* Open()
    {
        // Opens the screen for institution 2 and then picks school year 1. The check is an EXPECT
        // because a gtest ASSERT cannot be used in a function that returns a value; on failure
        // null comes back, so callers assert on the result before using it.
        auto* form = OpenFromList<TDocsignStudiebewijzenBeheerForm>("TLLHulpBrowseISForm", "IS_ID", 2);
        EXPECT_NE(form, nullptr);
        if (form)
            form->LESchooljaar->SetLookupID(1);
        return form;
    }

    static void VinkAlles(TDocsignStudiebewijzenBeheerForm* form)
    {
        form->SelectAll(true);
        // Brings the enabled state of the actions up to date with the checked rows, without
        // waiting for the event loop to do it.
        form->UpdateActions();
    }

    // A second signed document of the same package: a copy of the demo PDF
    // under its own id and the given name.
    void TweedeDocument(int dsdID, int documentID, const QString& naam)
    {
        // The document goes in before its content and before the signing row, as both refer to its
        // id.
        Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM) VALUES (%1, 89001, %2, '%3')")
                 .arg(documentID)
                 .arg(dsdID)
                 .arg(naam));
        // The number 89001 has two roles here: it is the id of the cabinet in the inserted row and
        // the id of the demo document in the condition. Copying the demo bytes makes the second
        // document a PDF that can be opened too.
        Exec(S("INSERT INTO DOCUMENTINHOUD (DI_DOCUMENT_ID, DI_KAST_FK, DI_DATA) "
               "SELECT %1, 89001, DI_DATA FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = 89001")
                 .arg(documentID));
        Exec(S("INSERT INTO DOCSIGNDOCUMENT (DSD_ID, DSD_DOCSIGNPAKKET_FK, DSD_DOCUMENT_FK, DSD_NAAM, DSD_FLAGS) "
               "VALUES (%1, 66301, %2, '%3', 2)")
                 .arg(dsdID)
                 .arg(documentID)
                 .arg(naam));
    }

    // Loads the file in the PDF viewer and counts its pages, which shows that the content arrived
    // whole and not merely that a file exists.
    static int PdfPages(const QString& file)
    {
        TPDFViewerForm viewer;
        viewer.SetFileName(file);
        return viewer.PageCount();
    }

    TRecordingDevices FDevices;
    TReportDevices* FFormerDevices = nullptr;
};

TEST_F(DocsignBeheerTest, TheScreenIsUnderItsMenuPath)
{
    // Stays null when the screen is not registered, so the assertion after the loop must come
    // before its menu path is read.
    const TQumoFormDef* gevonden = nullptr;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->ClassName() == S("TDocsignStudiebewijzenBeheerForm"))
            gevonden = def;
    ASSERT_NE(gevonden, nullptr);
    EXPECT_EQ(gevonden->MenuPath, S("Hulpschermen|Evaluatie|Studiebewijzen|Beheer digitaal ondertekende"));
    EXPECT_EQ(gevonden->TopMenu, S("Leerlingen"));
}

TEST_F(DocsignBeheerTest, EachActionShowsItsControlsAndNeedsItsCondition)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // As long as no action is chosen the number is -1, preparing is disabled and the controls that
    // belong to particular actions are hidden.
    EXPECT_EQ(form->Actie(), -1);
    EXPECT_FALSE(Enabled(form, "APrepare"));
    EXPECT_TRUE(form->cbResend->isHidden());
    // In Qt isHidden() tells whether a widget itself was hidden, not whether its parent was. The
    // date may be hidden through the panel around it, so both are looked at.
    EXPECT_TRUE(form->deSendDate->isHidden() || form->deSendDate->parentWidget()->isHidden());
    EXPECT_TRUE(form->DEMap->isHidden());

    struct TGeval
    {
        int Actie;
        bool Resend;
        bool Datum;
        const char* Label;
        bool Map;
    };
    // One row for each action: the resend switch belongs to 0 and 1, the date to 0 to 2 with
    // another label for 2, and the folder to 5 alone.
    const TGeval gevallen[] = {
        {0, true, true, "Versturen vanaf", false}, {1, true, true, "Versturen vanaf", false},
        {2, false, true, "Publicatiedatum", false}, {3, false, false, "", false},
        {4, false, false, "", false},              {5, false, false, "", true},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Actie);
        form->SetActie(g.Actie);
        EXPECT_EQ(!form->cbResend->isHidden(), g.Resend);
        EXPECT_EQ(!form->deSendDate->parentWidget()->isHidden(), g.Datum);
        if (g.Datum) {
            EXPECT_EQ(form->lblSendDate->text(), S(g.Label));
        }
        EXPECT_EQ(!form->DEMap->isHidden(), g.Map);
        EXPECT_EQ(!form->findChild<QWidget*>(S("BToonDocument"))->isHidden(), g.Actie == 3);
    }

    // A cleared date blocks actions 0 to 2 only; the delete right action 4;
    // an empty folder action 5.
    form->SetSendDate(QDateTime());
    form->DEMap->clear();
    form->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    // With the date, the folder and the delete right all missing, only action 3 stays available,
    // since it needs none of them.
    const bool zonder[] = {false, false, false, true, false, false};
    for (int actie = 0; actie < 6; ++actie) {
        form->SetActie(actie);
        EXPECT_EQ(Enabled(form, "APrepare"), zonder[actie]) << actie;
    }
    form->SetSendDate(QDateTime(QDate(2027, 1, 10), QTime(8, 0)));
    form->DEMap->setText(S("/tmp"));
    form->SetRightsMask(TQumoDBForm::RightsAll);
    for (int actie = 0; actie < 6; ++actie) {
        form->SetActie(actie);
        EXPECT_TRUE(Enabled(form, "APrepare")) << actie;
    }
    // Read, edit and insert are given and only delete is left out, so it is the delete right that
    // action 4 asks for.
    form->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit | TQumoDBForm::RightInsert);
    form->SetActie(4);
    EXPECT_FALSE(Enabled(form, "APrepare"));
}

TEST_F(DocsignBeheerTest, EachActionPreparesThroughItsProviderWithItsParameters)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetSendDate(QDateTime(QDate(2027, 1, 10), QTime(8, 0)));
    form->DEMap->setText(S("/tmp"));
    // The index is the action number. Actions 2 and 4 share one provider and actions 3 and 5
    // another, so the provider's name alone does not tell which action was prepared.
    const char* providers[] = {"DSPSelectDocsignResendSigners", "DSPSelectDocsignResendSH",
                               "DSPSelectDocsignPublishDate",   "DSPSelectDocsignPrintGT",
                               "DSPSelectDocsignPublishDate",   "DSPSelectDocsignPrintGT"};
    for (int actie = 0; actie < 6; ++actie) {
        SCOPED_TRACE(actie);
        form->SetActie(actie);
        Trigger(form, "APrepare");
        ASSERT_TRUE(form->Prepared());
        EXPECT_EQ(form->CDSSelectie->ProvName(), S(providers[actie]));
        EXPECT_EQ(form->CDSSelectie->RecordCount(), 1);
        EXPECT_EQ(form->CDSSelectie->FieldByName(S("DSP_ID"))->AsInteger(), 66301);
        EXPECT_EQ(form->CDSSelectie->FieldByName(S("DSP_DOCSIGNBATCH_FK"))->AsInteger(), 7);
        EXPECT_EQ(form->CDSSelectie->FieldByName(S("DSP_DOCSIGNBATCH_FK"))->DisplayLabel(), S("Batch nummer"));
        // The field is looked up first, because FieldByName is only used once the field is known
        // to be there. The document name may be visible for action 3 only, not for action 5 with
        // the same provider.
        EXPECT_EQ(form->CDSSelectie->FindField(S("D_NAAM")) && form->CDSSelectie->FieldByName(S("D_NAAM"))->Visible(),
                  actie == 3);
        // The action is enabled for both selections of documents, although its button shows for
        // action 3 only.
        EXPECT_EQ(Enabled(form, "AToonDocument"), actie == 3 || actie == 5);
        // Nothing checked: nothing to execute.
        EXPECT_FALSE(Enabled(form, "APrepare"));
        // Clearing also empties the provider name, so the next action starts without the previous
        // selection.
        Trigger(form, "AClear");
        EXPECT_EQ(form->CDSSelectie->ProvName(), QString());
    }

    // The resend switch and the batch number reach the selection: the demo
    // package was sent to the signers, not to the stakeholders.
    struct TGeval
    {
        int Actie;
        bool Resend;
        const char* Batch;
        bool Gevonden;
    };
    // Action 0 finds the demo package only with resend on, as it already went to the signers.
    // Action 1 finds it without, as it did not yet go to the stakeholders. Batch 7 finds it, batch
    // 8 does not, and an empty batch number sets no limit.
    const TGeval gevallen[] = {{0, false, "", false}, {0, true, "", true},  {1, false, "", true},
                               {2, false, "7", true}, {2, false, "8", false}, {3, false, "", true}};
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Actie << " " << g.Resend << " " << g.Batch);
        form->SetActie(g.Actie);
        form->cbResend->setChecked(g.Resend);
        form->seBatchnr->setText(S(g.Batch));
        // Removes the messages of earlier rounds, so the last one below comes from this prepare.
        FDialogs.Clear();
        Trigger(form, "APrepare");
        EXPECT_EQ(form->Prepared(), g.Gevonden);
        if (g.Gevonden)
            Trigger(form, "AClear");
        else
            EXPECT_EQ(FDialogs.Last().Text, S("Er werden geen studiebewijzen gevonden voor deze selectie"));
    }
}

TEST_F(DocsignBeheerTest, MailsAndPublicationDateRunJob502WithTheirRequest)
{
    struct TGeval
    {
        int Actie;
        const char* Veld;
        const char* Melding;
    };
    const TGeval gevallen[] = {
        {0, "DSP_DELAYEDMAILSIGNER", "De documenten werden klaargezet om door te sturen."},
        {1, "DSP_DELAYEDMAILSTAKEHOLDER", "De documenten werden klaargezet om door te sturen."},
        {2, "DSP_PUBLISHDATE", "De publicatiedatum werd aangepast."},
    };
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Each round uses its own day: the 10th for the signers, the 11th for the stakeholders and the
    // 12th for the publication date. The value in a column thus points to the round that wrote it.
    int dag = 10;
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Actie);
        form->SetActie(g.Actie);
        // Without resend, action 0 would find nothing, because the demo package was already sent
        // to the signers.
        form->cbResend->setChecked(true);
        form->SetSendDate(QDateTime(QDate(2027, 1, dag), QTime(8, 30)));
        Trigger(form, "APrepare");
        VinkAlles(form);
        FDialogs.Clear();
        Trigger(form, "APrepare");
        // The whole list is compared, so these tasks show their closing message and no question
        // before it.
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(g.Melding)});
        // After the task the screen is no longer prepared, so the next round has to select again.
        EXPECT_FALSE(form->Prepared());
        EXPECT_TRUE(Value(S("SELECT %1 FROM DOCSIGNPAKKET WHERE DSP_ID = 66301").arg(S(g.Veld)))
                        .toString()
                        .startsWith(S("2027-01-%1T08:30").arg(dag)));
        ++dag;
    }
}

TEST_F(DocsignBeheerTest, TheRequestIsJsonInItsOrder)
{
    TDocSignMailJobdataRequest aanvraag;
    aanvraag.PackageIDs = S("66301,66302");
    aanvraag.PersonType = 2;
    aanvraag.Date = QDateTime(QDate(2027, 1, 10), QTime(8, 30));
    const QString json = aanvraag.ToJsonString();
    // The text is compared as a whole because the order of the names counts. Qt's own QJsonObject
    // would write them sorted, with Date first. Parsing it afterwards shows that the text is valid
    // JSON as well.
    EXPECT_EQ(json, S("{\"PackageIDs\":\"66301,66302\",\"PersonType\":2,\"Date\":\"2027-01-10T08:30:00.000\"}"));
    QJsonParseError fout;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &fout);
    EXPECT_EQ(fout.error, QJsonParseError::NoError);
    EXPECT_EQ(doc.object().value(S("PersonType")).toInt(), 2);
    aanvraag.Date = QDateTime();
    // A date that is not set is written as a JSON null, not left out and not given as an empty
    // text.
    EXPECT_TRUE(aanvraag.ToJsonString().endsWith(S("\"Date\":null}")));
}

TEST_F(DocsignBeheerTest, TheServerTakesOnlyNumbersAndChecksTheRights)
{
    const auto connection = FServer.Connection();
    TDocSignMailJobdataRequest aanvraag;
    aanvraag.PackageIDs = S("66301 OR 1=1");
    aanvraag.PersonType = 1;
    aanvraag.Date = QDateTime(QDate(2027, 2, 1), QTime(9, 0));
    // The job is called directly, past the screen, so the refusal comes from the server. The
    // package list may hold nothing but numbers; the same job accepts "66301" further down.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*connection, 502, -1, Serverjobs::CreateJobData({2, aanvraag.ToJsonString()})));

    aanvraag.PackageIDs = S("66301");
    // The two users differ only in the bit 4 of their rights. The same request fails for the one
    // without it and succeeds for the one with it.
    FServer.CreateUser(S("wijziger"), {{S("TDocsignStudiebewijzenBeheerForm"), 1 | 4}});
    FServer.CreateUser(S("lezer"), {{S("TDocsignStudiebewijzenBeheerForm"), 1}});
    const auto wijziger = FServer.Login(S("wijziger"));
    const auto lezer = FServer.Login(S("lezer"));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 502, -1, Serverjobs::CreateJobData({2, aanvraag.ToJsonString()})));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*wijziger, 502, -1, Serverjobs::CreateJobData({2, aanvraag.ToJsonString()})));
    EXPECT_TRUE(Value(S("SELECT DSP_DELAYEDMAILSIGNER FROM DOCSIGNPAKKET WHERE DSP_ID = 66301"))
                    .toString()
                    .startsWith(S("2027-02-01T09:00")));
    // Deleting needs the delete right too.
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*wijziger, 502, -1, Serverjobs::CreateJobData({4, aanvraag.ToJsonString()})));
    // Counted after the refused deletion, to show that the document is still there.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_ID = 89001")).toInt(), 1);
}

TEST_F(DocsignBeheerTest, DeletingAsksAndNoSendsNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetActie(4);
    // No has to come first: after Yes the document is gone and there would be nothing left to
    // refuse.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        // Selects anew in each round, because the screen drops its selection after No as well as
        // after Yes.
        Trigger(form, "APrepare");
        VinkAlles(form);
        FDialogs.Clear();
        FDialogs.ExpectQuestion(ja ? mrYes : mrNo, S("Deze actie is onomkeerbaar."));
        Trigger(form, "APrepare");
        EXPECT_EQ(FDialogs.Verify(), "");
        // The messages were cleared just before the task ran, so record 0 is the question itself.
        const TDialogRecord vraag = FDialogs.Records().value(0);
        EXPECT_EQ(vraag.Caption, S("Verwijderen digitale documenten"));
        EXPECT_EQ(vraag.Text, S("De digitale documenten zullen verwijderd worden uit de Qumo kast\r\nen bij Digitaal "
                                "ondertekenen Vlaanderen. Deze actie is onomkeerbaar.\r\nBent u zeker?"));
        EXPECT_EQ(vraag.Buttons, (QStringList{S("Ja, verwijderen"), S("Neen, taak afbreken")}));
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_ID = 89001")).toInt(), ja ? 0 : 1);
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = 89001")).toInt(), ja ? 0 : 1);
        // The signing row survives the deletion. After Yes its reference to the document is null,
        // read here as 0, its flags go from 6 to 4 and its deletion time is filled in; after No it
        // still reads 89001, 6 and no time.
        EXPECT_EQ(Rows(S("SELECT COALESCE(DSD_DOCUMENT_FK, 0), DSD_FLAGS, DSD_VERWIJDERDOP IS NOT NULL "
                         "FROM DOCSIGNDOCUMENT WHERE DSD_ID = 89001")),
                  QStringList{ja ? S("0|4|1") : S("89001|6|0")});
        if (ja)
            EXPECT_EQ(FDialogs.Last().Text, S("De documenten werden klaargezet om te verwijderen."));
        else
            EXPECT_EQ(FDialogs.Count(), 1);
        EXPECT_FALSE(form->Prepared());
    }
}

TEST_F(DocsignBeheerTest, DownloadFetchesEachDocumentOnceUnderASafeName)
{
    // The second document belongs to the same certificate, so both rows lead to the same download
    // name.
    TweedeDocument(89002, 89002, S("DSP_66301.pdf"));
    // Gives the pupil a first name with a step to the parent folder, a slash and a colon,
    // characters that must not reach the file name as they are.
    Exec(S("UPDATE LEERLING SET LL_VOORNAAM = '../Ko:be' WHERE LL_ID = "
           "(SELECT IU_LEERLING_FK FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID "
           "JOIN GETUIGSCHRIFT ON GT_LOOPBAAN_FK = LB_ID WHERE GT_ID = 66202)"));
    QTemporaryDir root;
    // Neither of the two folder levels exists yet, so the download has to create the whole path.
    const QString map = root.filePath(S("nieuw/studiebewijzen"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetActie(5);
    form->DEMap->setText(map);
    Trigger(form, "APrepare");
    EXPECT_EQ(form->CDSSelectie->RecordCount(), 2);
    VinkAlles(form);
    TScriptedStatus status;
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Verify(), "");
    // Two rows were selected but one file is expected, since the name is built from the school
    // year, class, pupil and certificate, which are the same for both.
    const QStringList bestanden = QDir(map).entryList(QDir::Files);
    ASSERT_EQ(bestanden.size(), 1) << bestanden.join(S(", ")).toStdString();
    // The expected name comes from the same function as the screen uses; its exact results are
    // pinned down in the test of the download names.
    const QString verwacht = TDocsignStudiebewijzenBeheerForm::DownloadNaam(
        {form->LESchooljaar->Text(), S("1B"), S("Pauwels"), S("../Ko:be"), S("A")});
    EXPECT_EQ(bestanden.first(), verwacht);
    EXPECT_FALSE(verwacht.contains(S("..")));
    EXPECT_FALSE(verwacht.contains(QLatin1Char('/')));
    EXPECT_EQ(PdfPages(QDir(map).filePath(bestanden.first())), 1);
    EXPECT_TRUE(form->pbDownload->isHidden());
    // The busy cursor must have been set at least once and be released again as often, so the
    // depth ends at 0.
    EXPECT_EQ(status.CursorDepth(), 0);
    EXPECT_GE(status.MaxCursorDepth(), 1);
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocsignBeheerTest, DownloadNamesStayInTheFolderAndEndInPdf)
{
    // The parts are joined with underscores, each ".." and each forbidden character becomes one
    // underscore, and then the text from the last dot on makes way for ".pdf". So five times ".."
    // gives five underscores plus four separators, nine in all, and "St. Jan" loses everything
    // after "St", the first name and certificate included.
    const std::pair<QStringList, const char*> gevallen[] = {
        {{"2025-2026", "1B", "Pauwels", "Kobe", "A"}, "2025-2026_1B_Pauwels_Kobe_A.pdf"},
        // The text from the last dot on is the extension.
        {{"2025-2026", "1B", "Pauwels", "Kobe", "A.B"}, "2025-2026_1B_Pauwels_Kobe_A.pdf"},
        {{"2025-2026", "1B", "St. Jan", "Kobe", "A"}, "2025-2026_1B_St.pdf"},
        {{"2025-2026", "1B", "../../etc", "Kobe", "A"}, "2025-2026_1B_____etc_Kobe_A.pdf"},
        {{"..", "..", "..", "..", ".."}, "_________.pdf"},
        {{"", "", "", "", "."}, "____.pdf"},
        {{"2025/2026", "1B", "a\\b", "c:d", "A*?"}, "2025_2026_1B_a_b_c_d_A__.pdf"},
    };
    for (const auto& [delen, naam] : gevallen) {
        SCOPED_TRACE(delen.join(S("|")).toStdString());
        const QString gemaakt = TDocsignStudiebewijzenBeheerForm::DownloadNaam(delen);
        // These three checks state the general rule apart from the exact name: no path separator,
        // no step to a parent folder, and the right extension.
        EXPECT_FALSE(gemaakt.contains(QLatin1Char('/')) || gemaakt.contains(QLatin1Char('\\')));
        EXPECT_FALSE(gemaakt.contains(S("..")));
        EXPECT_TRUE(gemaakt.endsWith(S(".pdf")));
        EXPECT_EQ(gemaakt, S(naam));
    }
}

TEST_F(DocsignBeheerTest, PrintingAsksThePrinterOnceAndAlwaysRemovesTheTemporaryFiles)
{
    // Gives the package a second document, as one alone could not show that the printer dialog
    // appears only for the first.
    TweedeDocument(89002, 89002, S("DSP_66301_b.pdf"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetActie(3);
    for (const bool afdrukken : {true, false}) {
        SCOPED_TRACE(afdrukken);
        // In the second round the recorder answers false, as when the user cancels. The expected
        // calls are then one with the dialog, against one with and one without it when printing
        // goes on.
        FDevices.Answer = afdrukken;
        FDevices.Dialogs.clear();
        FDevices.Pages.clear();
        Trigger(form, "APrepare");
        VinkAlles(form);
        Trigger(form, "APrepare");
        EXPECT_EQ(FDialogs.Verify(), "");
        // Cancelling the first dialog prints nothing more.
        EXPECT_EQ(FDevices.Dialogs, afdrukken ? (QList<bool>{true, false}) : QList<bool>{true});
        EXPECT_EQ(FDevices.Pages.value(0), 1);
        // Both rounds list two temporary files, also when the first print was cancelled, so the
        // clean-up has to cover a document that was never printed.
        ASSERT_EQ(form->LaatsteTijdelijkeBestanden().size(), 2);
        for (const QString& bestand : form->LaatsteTijdelijkeBestanden())
            EXPECT_FALSE(QFileInfo::exists(bestand)) << bestand.toStdString();
    }
}

TEST_F(DocsignBeheerTest, AFolderThatCannotBeMadeStopsTheDownloadBeforeAnyFetch)
{
    QTemporaryDir root;
    // A plain file takes the place where the parent folder should be. Creating "bezet/map" then
    // fails whatever rights the user running the test has.
    QFile bestand(root.filePath(S("bezet")));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    const QString map = root.filePath(S("bezet/map"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetActie(5);
    form->DEMap->setText(map);
    Trigger(form, "APrepare");
    VinkAlles(form);
    TScriptedStatus status;
    FDialogs.Clear();
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("Kan docuemnten niet aanmaken. Map %1 bestaat niet.").arg(map));
    // A running download sets the busy cursor at least once, as the other download test shows. A
    // highest depth of 0 therefore means that the task stopped before fetching.
    EXPECT_EQ(status.MaxCursorDepth(), 0);
    // Only the blocking file is left: no folder and no partial download beside it.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{S("bezet")});
    EXPECT_FALSE(form->Prepared());
}

TEST_F(DocsignBeheerTest, ShowDocumentOpensTheSignedPdfAndRemovesItsCopy)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetActie(3);
    Trigger(form, "APrepare");
    QString getoond;
    // Stays -1 when the viewer never appeared, so the page check below fails in that case too.
    int paginas = -1;
    // Showing the document blocks in a modal window, so the timer has to be set beforehand; it
    // fires inside the event loop of that window. The name and the page count are taken there,
    // while the copy still exists.
    QTimer::singleShot(0, [&] {
        // Gives null when there is no modal window or when it is another kind of window, and the
        // test then reports a failure instead of using it.
        auto* viewer = dynamic_cast<TPDFViewerForm*>(QApplication::activeModalWidget());
        if (!viewer) {
            ADD_FAILURE() << "no viewer showed";
            return;
        }
        getoond = viewer->FileName();
        paginas = viewer->PageCount();
        // Closing the viewer ends its modal loop, which lets the Trigger() call below return.
        viewer->close();
    });
    Trigger(form, "AToonDocument");
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(getoond.endsWith(S(".pdf")));
    // Checked only after the viewer closed, as the temporary copy is needed for as long as it is
    // shown.
    EXPECT_FALSE(QFileInfo::exists(getoond));
    EXPECT_EQ(form->KastLocatie(), S("kast://DOCSI/"));
}

TEST_F(DocsignBeheerTest, AMissingCabinetStopsThePrepare)
{
    // The rows go in the order of their references: first the signing rows, then content and
    // documents, and the cabinet last.
    Exec(S("DELETE FROM DOCSIGNDOCUMENT"));
    Exec(S("DELETE FROM DOCUMENTINHOUD WHERE DI_KAST_FK = 89001"));
    Exec(S("DELETE FROM DOCUMENTEN WHERE D_KAST_FK = 89001"));
    Exec(S("DELETE FROM KAST WHERE K_CODE = 'DOCSI'"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetActie(3);
    FDialogs.Clear();
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("Kon kast met code DOCSI niet bepalen"));
    // The prepare stops at the missing cabinet: no selection is open and the location of the
    // cabinet stays empty.
    EXPECT_FALSE(form->Prepared());
    EXPECT_TRUE(form->KastLocatie().isEmpty());
}

TEST_F(DocsignBeheerTest, TheExportPathFallsBackWhenTheFolderIsGone)
{
    QTemporaryDir map;
    // Each pair holds the saved folder and the folder expected on the screen. An existing folder
    // is kept, while one that is gone and an empty setting both give the folder of the program.
    const std::pair<QString, QString> gevallen[] = {
        {map.path(), map.path()},
        {map.filePath(S("weg")), QCoreApplication::applicationDirPath()},
        {QString(), QCoreApplication::applicationDirPath()},
    };
    for (const auto& [bewaard, verwacht] : gevallen) {
        SCOPED_TRACE(bewaard.toStdString());
        {
            // The inner block ends the life of this settings object before the screen is opened,
            // after UpdateFile() has written the value out.
            auto ini = Cliconf::CreateIniFile(QString(), false);
            ini->WriteString(S("TDocsignStudiebewijzenBeheerForm.Prefs"), S("ExportPath"), bewaard);
            ini->UpdateFile();
        }
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        form->RestoreFormSettings();
        EXPECT_EQ(form->DEMap->text(), verwacht);
        // Puts an existing folder in the field, so that in the last two rounds the saved value
        // must differ from the one the round started with.
        form->DEMap->setText(map.path());
        form->SaveFormSettings();
        // A new settings object reads the value back, so the check sees what was stored and not
        // what the screen holds.
        auto ini = Cliconf::CreateIniFile(QString(), false);
        EXPECT_EQ(ini->ReadString(S("TDocsignStudiebewijzenBeheerForm.Prefs"), S("ExportPath"), QString()),
                  map.path());
        // Each round removes its own screen, so the next Open() does not meet one that still
        // carries the folder of this round.
        delete form;
    }
}

} // namespace
