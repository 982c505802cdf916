// The urgent import of official tables: the tables offered and the marks
// the user's choice becomes (without a screen), the import screen through
// the form manager on the demo school against a loopback HTTPS peer that
// serves a links list and CSV files, and the dialog of the nightly job.

#include "Frmadmgroepen.h"
#include "Frmimportofftabellen.h"
#include "Frmofftabelimportdlg.h"
#include "Offtabelfixture.h"
#include "Offtabelimportregels.h"
#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Offtabelclient.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Peerprocess.h"
#include "widgets/Scheduledjobform.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QProgressBar>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

using Offtabelimportregels::TKeuze;

// --- the rules, on the register of a driver that reads nothing

class OfftabelimportregelsTest : public ::testing::Test
{
protected:
    // A member of the fixture, so each test starts with its own register and marks don't carry
    // over between tests.
    TOffTabellenClientImporter Driver;

    // The name has to be a registered importer class, because the tests use the returned row
    // directly. The row belongs to the driver's register.
    TRegisteredImporter* Row(const char* className)
    {
        TRegisteredImporter* row = Driver.RegisteredImporters().GetImporterInfoByClassName(S(className));
        EXPECT_NE(row, nullptr) << className;
        return row;
    }
    // Every table published today; `nieuwer` ones stored a year ago, the
    // others stored today. Nothing marked.
    void Versies(const QStringList& nieuwer)
    {
        const QDateTime vandaag(QDate(2024, 5, 10), QTime(0, 0));
        TRegisteredImporters& reg = Driver.RegisteredImporters();
        for (int i = 0; i < reg.Count(); ++i) {
            TRegisteredImporter* row = reg.Items(i);
            row->SetDatumPublicatie(vandaag);
            // A table counts as newer when its publication is later than the stored version: 10
            // May 2024 against 10 May 2023. With equal dates it is not newer.
            row->SetQumoVersie(nieuwer.contains(row->TableImporterClass()->ClassName()) ? vandaag.addYears(-1)
                                                                                      : vandaag);
            // Clearing the marks lets a test call this again for each case without seeing the
            // marks of the previous one.
            row->SetDoeImport(false);
            row->SetCsvDownloadLink(QString());
            // The link is built from the table's own name, so a link copied from another table can
            // be recognised.
            row->SetDownloadLinkFull(S("https://bron/") + row->TableName());
        }
    }
    // Gives the class names in register order, which need not be the order a case lists them in.
    QStringList Gemarkeerd()
    {
        QStringList result;
        TRegisteredImporters& reg = Driver.RegisteredImporters();
        for (int i = 0; i < reg.Count(); ++i)
            if (reg.Items(i)->DoImport())
                result << reg.Items(i)->TableImporterClass()->ClassName();
        return result;
    }
};

TEST_F(OfftabelimportregelsTest, OfferedTablesLeaveOutHiddenAndAdultEducationTables)
{
    TRegisteredImporters& reg = Driver.RegisteredImporters();
    // The same driver is asked twice, so the list has to follow the current setting and not the
    // one the driver started with.
    for (const bool vwo : {false, true}) {
        SCOPED_TRACE(vwo);
        Driver.SetHasVWO(vwo);
        const QList<int> offered = Offtabelimportregels::AangebodenTabellen(Driver);
        int verwacht = 0;
        for (int i = 0; i < reg.Count(); ++i) {
            const TTableImporterClass cls = reg.Items(i)->TableImporterClass();
            // Two separate conditions: a table that can't be selected stays out in both rounds, a
            // table of adult education only in the round without it.
            const bool shown = cls->Selectable() && (vwo || !cls->IsVwoTable());
            EXPECT_EQ(offered.contains(i), shown) << cls->ClassName().toStdString();
            verwacht += shown ? 1 : 0;
        }
        // The loop looks only at indexes that exist. Comparing the size as well catches a double
        // index or one outside the register.
        EXPECT_EQ(offered.size(), verwacht);
        // In register order.
        EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    }
    // The structure-part tables hang on their groups and are never offered.
    EXPECT_FALSE(Row("TStructuurOnderdeelImporter")->TableImporterClass()->Selectable());
    // Makes sure the register holds a table of adult education, as otherwise the two rounds above
    // would test the same thing.
    EXPECT_TRUE(Row("TOpleidingVWOImporter")->IsVWOTable());
}

TEST_F(OfftabelimportregelsTest, TheGridsChoiceBecomesTheFlags)
{
    TRegisteredImporters& reg = Driver.RegisteredImporters();
    // Both flags start opposite to the choice, so the test sees that the choice switches a mark
    // off as well as on.
    reg.Items(0)->SetDoeImport(true);
    reg.Items(1)->SetDoeImport(false);
    // A full import the user unticked afterwards: not imported.
    Offtabelimportregels::KopieerKeuze(reg, {{0, false, true}, {1, true, false}, {-1, true, true}, {reg.Count(), true, true}});
    // The entries are index, import and full import, and both flags are taken over as they stand:
    // a full import without the import is kept that way. The indexes -1 and Count lie just outside
    // the register and are passed over.
    EXPECT_FALSE(reg.Items(0)->DoImport());
    EXPECT_TRUE(reg.Items(0)->FullImport());
    EXPECT_TRUE(reg.Items(1)->DoImport());
    EXPECT_FALSE(reg.Items(1)->FullImport());
}

TEST_F(OfftabelimportregelsTest, DependenciesMarkOnlyNewerTables)
{
    struct TCase
    {
        const char* Bron;
        QStringList Nieuwer;
        QStringList Verwacht;
    };
    // Being newer is not enough, the source must also depend on the table. Organised offices leave
    // the newer subjects alone, and the modules leave the newer study areas alone. The last case
    // has nothing newer and keeps only the source.
    const TCase cases[] = {
        // Organised subjects: offices and subjects, only the newer ones.
        {"TIngerichteVakkenImporter", {S("TAmbtCodes")}, {S("TAmbtCodes"), S("TIngerichteVakkenImporter")}},
        {"TIngerichteVakkenImporter", {S("TAmbtCodes"), S("TVakCodesImporter")},
         {S("TAmbtCodes"), S("TVakCodesImporter"), S("TIngerichteVakkenImporter")}},
        {"TIngerichteAmbtenImporter", {S("TAmbtCodes"), S("TVakCodesImporter")},
         {S("TAmbtCodes"), S("TIngerichteAmbtenImporter")}},
        {"TOpleidingStudiegebiedVWoImporter", {S("TOpleidingVWOImporter"), S("TStudiegebiedVwoImporter")},
         {S("TOpleidingVWOImporter"), S("TStudiegebiedVwoImporter"), S("TOpleidingStudiegebiedVWoImporter")}},
        {"TModuleEpdVwoImporter", {S("TOpleidingVWOImporter"), S("TStudiegebiedVwoImporter")},
         {S("TOpleidingVWOImporter"), S("TModuleEpdVwoImporter")}},
        {"TZwevendeModuleEpdVwo", {}, {S("TZwevendeModuleEpdVwo")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bron);
        // The order matters: this clears the marks, then the source is marked, and only then can
        // its dependencies be followed.
        Versies(c.Nieuwer);
        Row(c.Bron)->SetDoeImport(true);
        Offtabelimportregels::MarkeerAfhankelijke(Driver.RegisteredImporters());
        QStringList gemarkeerd = Gemarkeerd();
        QStringList verwacht = c.Verwacht;
        // Both lists are sorted, because the marks come in register order and the expected names
        // in the order of the case.
        gemarkeerd.sort();
        verwacht.sort();
        EXPECT_EQ(gemarkeerd, verwacht);
    }
}

TEST_F(OfftabelimportregelsTest, CompanionsAreForcedWithTheSourcesLink)
{
    // No table is newer here, so the marks that follow can't come from a comparison of versions.
    // Companions go along whatever their version.
    Versies({});
    Row("TStructuurOnderdeelGroepAPIImporter")->SetDoeImport(true);
    Row("TBeroepsKwalificatieAPIImporter")->SetDoeImport(true);
    Row("TOpleidingVWOImporter")->SetDoeImport(true);
    TRegisteredImporters& reg = Driver.RegisteredImporters();
    // Read before the companions are marked, so it is the link the group had of its own.
    const QString groepLink = reg.DownloadLink(Row("TStructuurOnderdeelGroepAPIImporter")->TableImporterClass());
    Offtabelimportregels::MarkeerMetgezellen(reg);
    for (const char* companion :
         {"TStructuurOnderdeelImporter", "TStructuurOnderdeelParamsImporter", "TStructuurOnderdeelDetailsImporter",
          "TStudieBKImporter", "TOTrajectImporter", "TStructuurOnderdeelDetailItemImporter"}) {
        SCOPED_TRACE(companion);
        EXPECT_TRUE(Row(companion)->DoImport());
        // Each table started with a link built from its own name, so an equal link means the
        // companion took over the one of the group.
        EXPECT_EQ(reg.DownloadLink(Row(companion)->TableImporterClass()), groepLink);
    }
    EXPECT_TRUE(Row("TDeelKwalificatieAPIImporter")->DoImport());
    EXPECT_TRUE(Row("TOpleidingHistVwoImporter")->DoImport());
    // Nothing else.
    EXPECT_EQ(Gemarkeerd().size(), 3 + 6 + 2);

    const QStringList overzicht = Offtabelimportregels::Overzicht(reg);
    EXPECT_EQ(overzicht.value(0), S("Importeren van geselecteerde tabellen:"));
    // One heading and one line for each of the 11 marked tables, companions included. The lines
    // carry the description, not the class name.
    EXPECT_EQ(overzicht.size(), 1 + 11);
    EXPECT_TRUE(overzicht.contains(Row("TStudieBKImporter")->Description()));
}

// --- the screens on the demo school

THttpsTestPeer* Peer = nullptr;
// Kept outside the suite set-up so that each test can report why the peer did not start.
QString PeerError;

class OfftabelimportTest : public TModuleTest
{
protected:
    OfftabelimportTest() : TModuleTest("OfftabelimportTest") {}

    // One peer serves the whole suite, so the process starts once. When the start fails the
    // pointer goes back to null, and SetUp turns that into a failure with the reason.
    static void SetUpTestSuite()
    {
        Peer = new THttpsTestPeer;
        if (!Peer->Start(Testpaths::Path(Testpaths::DataDir, "/offimport/import_peer.py"),
                         {Testpaths::Path(Testpaths::DataDir, "/offimport")}, PeerError, S("off-import"))) {
            delete Peer;
            Peer = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete Peer;
        Peer = nullptr;
    }

    void SetUp() override
    {
        // The base goes first, since the statements below need its server and session.
        TModuleTest::SetUp();
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        // The address of the peer is known only once it runs, so it is stored here as the
        // parameter that leads to the links list. This has to be done before a test opens the
        // screen.
        FServer.Session()->Exec(S("INSERT INTO PARMTAB (P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES ('DBPAR', 'LINKOFFTAB', :L)"),
                                {{S("L"), Peer->Base() + S("/links.txt")}});
        // The demo school's stored versions: nationalities as published,
        // offices older, subjects newer than published.
        ASSERT_EQ(Rows(S("SELECT TI_TABEL, TI_LAATSTEVERSIE FROM OFFTABELIMPORT ORDER BY TI_ID")),
                  (QStringList{S("nationaliteiten|2024-03-15T10:20:00.000"), S("ambtcodes|2024-01-01T00:00:00.000"),
                               S("vakcodes|2024-03-01T00:00:00.000")}));
        Offtabelfixture::EigenRijen([this](const QString& sql) { Exec(sql); });
        // The form makes its own importer, so the certificate of the peer goes in through this
        // hook. It must be set before a form opens, or the HTTPS connection has no ground to
        // accept the peer.
        TImportOffTabellenForm::SetImporterSetup(
            [](TOffTabellenClientImporter& importer) { importer.SetCAFile(Peer->CertFile()); });
        LoadModule("officialtables");
    }

    void TearDown() override
    {
        // The hook belongs to the class and outlives the test, so it is cleared before other tests
        // can open the form.
        TImportOffTabellenForm::SetImporterSetup(nullptr);
        TModuleTest::TearDown();
    }

    // Finds a row by table name, so that a test does not depend on the order of the grid. The
    // answer is -1 when the table is not shown, which some tests expect.
    static int Rij(QTableWidget* grid, const QString& tabel)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, TImportOffTabellenForm::kTableName)->text() == tabel)
                return r;
        return -1;
    }
    static void Vink(QTableWidget* grid, int row, int column, bool value)
    {
        // Stops at a table that is not in the grid. It leaves only this helper, so the test itself
        // goes on with its other checks.
        ASSERT_GE(row, 0);
        grid->item(row, column)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    }
    static bool Gevinkt(QTableWidget* grid, int row, int column)
    {
        return grid->item(row, column)->checkState() == Qt::Checked;
    }
    // The screen opens with the newer tables ticked, so a test that wants its own choice has to
    // clear the grid first.
    static void NietsAangevinkt(QTableWidget* grid)
    {
        for (int r = 0; r < grid->rowCount(); ++r) {
            Vink(grid, r, TImportOffTabellenForm::kDoImport, false);
            Vink(grid, r, TImportOffTabellenForm::kFullImport, false);
        }
    }
    // The stored version as text in ISO form. It is empty for a table that has no version yet.
    QString Versie(const char* tabel)
    {
        return Value(S("SELECT TI_LAATSTEVERSIE FROM OFFTABELIMPORT WHERE TI_TABEL = '%1'").arg(S(tabel))).toString();
    }
};

TEST_F(OfftabelimportTest, TheGridShowsTheOfferedTablesWithTheirVersions)
{
    auto* form = OpenFromMenu<TImportOffTabellenForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Extra Off tabellen import"));
    QTableWidget* grid = form->Grid();
    // A failed load would leave the grid empty, so the messages shown on screen go into the
    // failure text.
    ASSERT_GT(grid->rowCount(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->findChild<QLabel*>(S("LAantal"))->text(), QString::number(grid->rowCount()));
    EXPECT_TRUE(grid->isColumnHidden(TImportOffTabellenForm::kIndex));

    struct TCase
    {
        const char* Tabel;
        const char* Web;
        const char* Nieuwer;
        bool Importeren;
    };
    // The stored dates decide: nationalities are equal to the publication, offices go from 1
    // January to 1 February, subjects are stored on 1 March and published on 1 February. Only the
    // offices are newer, so only they start ticked.
    for (const TCase& c : {TCase{"nationaliteiten", "15/03/2024", "Nee", false},
                           TCase{"ambtcodes", "01/02/2024", "Ja", true},
                           TCase{"vakcodes", "01/02/2024", "Nee", false}}) {
        SCOPED_TRACE(c.Tabel);
        const int r = Rij(grid, S(c.Tabel));
        ASSERT_GE(r, 0);
        EXPECT_EQ(grid->item(r, TImportOffTabellenForm::kWebVersion)->text(), S(c.Web));
        EXPECT_EQ(grid->item(r, TImportOffTabellenForm::kIsNewer)->text(), S(c.Nieuwer));
        EXPECT_EQ(Gevinkt(grid, r, TImportOffTabellenForm::kDoImport), c.Importeren);
        EXPECT_FALSE(Gevinkt(grid, r, TImportOffTabellenForm::kFullImport));
    }
    // The demo school has no adult education; hidden tables never show.
    EXPECT_EQ(Rij(grid, S("opleiding VWO")), -1);
    TRegisteredImporters& reg = form->Importer()->RegisteredImporters();
    // Goes through the register of the form's own importer, so a hidden table added later is
    // checked too.
    for (int i = 0; i < reg.Count(); ++i)
        if (!reg.Items(i)->TableImporterClass()->Selectable())
            EXPECT_EQ(Rij(grid, reg.Items(i)->TableName()), -1) << reg.Items(i)->TableName().toStdString();

    // A full import ticks the import; unticking the full import leaves it.
    const int nat = Rij(grid, S("nationaliteiten"));
    // Starts from an unticked import, because nationalities are not newer. The tick seen next
    // therefore comes from the full import.
    Vink(grid, nat, TImportOffTabellenForm::kFullImport, true);
    EXPECT_TRUE(Gevinkt(grid, nat, TImportOffTabellenForm::kDoImport));
    Vink(grid, nat, TImportOffTabellenForm::kFullImport, false);
    EXPECT_TRUE(Gevinkt(grid, nat, TImportOffTabellenForm::kDoImport));
}

TEST_F(OfftabelimportTest, ImportRunsTheTickedTablesAndLogsAFailedDownload)
{
    auto* form = OpenFromMenu<TImportOffTabellenForm>(true);
    ASSERT_NE(form, nullptr);
    QTableWidget* grid = form->Grid();
    ASSERT_GT(grid->rowCount(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    NietsAangevinkt(grid);
    // Nationalities in full, the import unticked afterwards: not imported.
    Vink(grid, Rij(grid, S("nationaliteiten")), TImportOffTabellenForm::kFullImport, true);
    // This has to come second, because ticking the full import sets the import as well.
    Vink(grid, Rij(grid, S("nationaliteiten")), TImportOffTabellenForm::kDoImport, false);
    Vink(grid, Rij(grid, S("dienstonderbrekingen")), TImportOffTabellenForm::kDoImport, true);
    Vink(grid, Rij(grid, S("ambtcodes")), TImportOffTabellenForm::kDoImport, true);
    Trigger(form, "AExecute");

    // The heading and the chosen tables come first in the log. Offices stand before the
    // interruptions although they were ticked later, so the order is not that of the ticking.
    const QStringList log = form->MLog()->toPlainText().split(S("\n"));
    EXPECT_EQ(log.value(0), S("Importeren van geselecteerde tabellen:"));
    EXPECT_EQ(log.value(1), S("Ambtcodes"));
    EXPECT_EQ(log.value(2), S("Dienstonderbrekingen"));
    EXPECT_FALSE(log.mid(0, 4).contains(S("Nationaliteiten")));
    // One failed download gives one message and does not end the run: the title still reaches the
    // end and the offices are stored.
    EXPECT_EQ(log.filter(S("Fout bij downloaden csv file")).size(), 1) << log.join(S("\n")).toStdString();
    EXPECT_EQ(form->findChild<QLabel*>(S("LTitel"))->text(), S("Einde import"));
    EXPECT_FALSE(form->Bezig());
    EXPECT_TRUE(Enabled(form, "AExecute"));
    // The offices got the new version; the failed and the unticked tables kept theirs.
    EXPECT_EQ(Versie("ambtcodes"), S("2024-02-01T00:00:00.000"));
    EXPECT_EQ(Versie("nationaliteiten"), S("2024-03-15T10:20:00.000"));
    EXPECT_EQ(Versie("dienstonderbrekingen"), QString());
    // The version alone would not show that rows arrived; this code in the office table does.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AMBT WHERE AM_CODE = '2445'")).toInt(), 1);

    // Checked again: the offices are up to date now.
    Trigger(form, "APrepare");
    // The row is looked up again, because preparing may fill the grid anew.
    EXPECT_EQ(grid->item(Rij(grid, S("ambtcodes")), TImportOffTabellenForm::kIsNewer)->text(), S("Nee"));
}

TEST_F(OfftabelimportTest, NothingTickedLogsOnlyTheHeading)
{
    auto* form = OpenFromMenu<TImportOffTabellenForm>(true);
    ASSERT_NE(form, nullptr);
    NietsAangevinkt(form->Grid());
    Trigger(form, "AExecute");
    const QStringList log = form->MLog()->toPlainText().split(S("\n"));
    EXPECT_EQ(log.value(0), S("Importeren van geselecteerde tabellen:"));
    // Offices were ticked when the screen opened, so they would be the first name here if the
    // cleared ticks were not followed.
    EXPECT_FALSE(log.value(1).startsWith(S("Ambtcodes")));
    EXPECT_EQ(form->findChild<QLabel*>(S("LTitel"))->text(), S("Einde import"));
    EXPECT_EQ(Versie("ambtcodes"), S("2024-01-01T00:00:00.000"));
}

TEST_F(OfftabelimportTest, WithoutAnAddressTheScreenNamesTheSetting)
{
    // Removes the parameter that SetUp stored, and does so before the form opens, because the form
    // reads the address while opening.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LINKOFFTAB'"));
    auto* form = OpenFromMenu<TImportOffTabellenForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Grid()->rowCount(), 0);
    // The screen still opens, with an empty grid, and the message has to name the setting that is
    // missing.
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(S("BasisAdres"))) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(OfftabelimportTest, TheGroupButtonsImportTheCurrentAndTheOrganisedGroups)
{
    {
        // Points the department service at the same peer. The block writes the file and lets go of
        // it before the form opens and reads its settings.
        const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), true);
        ini->WriteString(TDepApiSettings::Section(), TDepApiSettings::BaseURLIdent(), Peer->Base());
        ini->UpdateFile();
    }
    auto* form = OpenFromMenu<TAdmGroepenForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* groepen = form->CDSTabel();
    ASSERT_TRUE(groepen->Locate(S("AG_CODE"), S("999001"), {}));
    // Remembered to check that both imports leave the user on the same record.
    const QVariant id = groepen->FieldByName(S("AG_ID"))->Value();
    // Takes out the requests made so far, so that the next reading holds only those of the button.
    Peer->Requests(0);

    // The current group: its six-digit code asked as a number, from both offers.
    Trigger(form, "AImportHuidigeAG");
    QStringList paden;
    for (const QJsonObject& request : Peer->Requests())
        paden << request.value(S("path")).toString();
    // One request for each of the two offers makes 2. The links list is fetched as well, so this
    // button also uses the published tables.
    EXPECT_TRUE(paden.filter(S("/administratievegroep/999001")).size() == 2) << paden.join(S(" ")).toStdString();
    EXPECT_FALSE(paden.filter(S("links.txt")).isEmpty());
    EXPECT_EQ(groepen->FieldByName(S("AG_ID"))->Value(), id);
    EXPECT_FALSE(form->Progress()->isVisible());

    // The organised groups: per institution number, then the message.
    Trigger(form, "AImportIngerichteAG");
    paden.clear();
    for (const QJsonObject& request : Peer->Requests())
        paden << request.value(S("path")).toString();
    // Shows that this button does not ask for the group by its code, and that the requests of the
    // first button are no longer in the list.
    EXPECT_TRUE(paden.filter(S("/administratievegroep/999001")).isEmpty());
    EXPECT_FALSE(paden.filter(S("links.txt")).isEmpty());
    EXPECT_EQ(groepen->FieldByName(S("AG_ID"))->Value(), id);
    EXPECT_EQ(FDialogs.Texts().value(FDialogs.Texts().size() - 1), S("Import afgerond.")) << paden.join(S(" ")).toStdString();
}

TEST_F(OfftabelimportTest, TheNightlyJobsDialogStoresTheFullImportChoice)
{
    TScheduledJobList jobs;
    ASSERT_TRUE(TScheduledJobList::HasDialog(TOffTabelImportDlg::JobImport));
    // Without stored data and with a stored "no" the dialog has to open the same way, with the
    // full import off.
    for (const QVariant& stored : {QVariant(), TQumoForm::CreateJobData({false})}) {
        // The configuration goes in before the dialog is made, because the dialog gets its stored
        // choice from the job list.
        jobs.SetConfig(TOffTabelImportDlg::JobImport, stored);
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, TOffTabelImportDlg::JobImport));
        auto* dlg = dynamic_cast<TOffTabelImportDlg*>(dialog.get());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Caption(), S("Off. tabel import job configuratie"));
        EXPECT_FALSE(dlg->CBFullImport()->isChecked());
        EXPECT_TRUE(dlg->CanUseDefault());
        dlg->show();
        // Two line breaks, so the hint has three lines.
        EXPECT_EQ(dlg->LHint()->text().count(S("\r\n")), 2);
        EXPECT_TRUE(dlg->LHint()->text().startsWith(S("Standaard worden enkel de gepubliceerde wijzigingen")));
        dlg->CBFullImport()->setChecked(true);
        // The choice travels as a list with one boolean, the same form that is given to SetConfig.
        EXPECT_EQ(dlg->GetExecuteConfigData(), TQumoForm::CreateJobData({true}));
        EXPECT_EQ(dlg->GetExecuteConfigData().toList(), QVariantList({true}));
    }
    // The way back: data in the form the dialog delivers, stored as configuration, ticks the box
    // in a new dialog.
    jobs.SetConfig(TOffTabelImportDlg::JobImport, TQumoForm::CreateJobData({true}));
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, TOffTabelImportDlg::JobImport));
    EXPECT_TRUE(dynamic_cast<TOffTabelImportDlg*>(dialog.get())->CBFullImport()->isChecked());
}

} // namespace
