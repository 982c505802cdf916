// The taxonomy import: its rules without a screen, and the screen from its
// menu entry on the demo school reading the small fixture files.

#include "Frmvwoimporttaxonomie.h"
#include "Taxonomieregels.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Peerprocess.h"
#include "exchange/taxonomy/Taxonomieimport.h"
#include "officialtables/Taxonomietaakjobs.h"
#include "exchange/taxonomy/Taxonomiereader.h"
#include "rtl/Rtlerrors.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using Taxonomieregels::TSoort;

// Covers the two start rules and the list of kinds with plain flags. Without Lokaal the other
// flags do not matter in these rows and both kinds are read. With Lokaal the file must exist and a
// kind must be chosen: {true, true, false, false} has no kind and gives an empty list. When both
// kinds are set Davinci wins, as the last row shows.
TEST(Taxonomieregels, WhenTheImportMayStartAndWhatItReads)
{
    struct TCase
    {
        bool Lokaal, Bestaat, Davinci, Kbi;
        bool Mogelijk;
        QList<TSoort> Soorten;
    };
    const TCase cases[] = {
        {false, false, false, false, true, {TSoort::tsDavinci, TSoort::tsKBI}},
        {false, true, true, false, true, {TSoort::tsDavinci, TSoort::tsKBI}},
        {true, true, false, false, false, {}},
        {true, false, true, false, false, {TSoort::tsDavinci}},
        {true, true, true, false, true, {TSoort::tsDavinci}},
        {true, true, false, true, true, {TSoort::tsKBI}},
        {true, true, true, true, true, {TSoort::tsDavinci}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Lokaal << c.Bestaat << c.Davinci << c.Kbi);
        EXPECT_EQ(Taxonomieregels::ImportMogelijk(c.Lokaal, c.Bestaat, c.Davinci, c.Kbi), c.Mogelijk);
        // TeImporteren is not told whether the file exists, so the fourth row still lists Davinci
        // although ImportMogelijk refuses it.
        EXPECT_EQ(Taxonomieregels::TeImporteren(c.Lokaal, c.Davinci, c.Kbi), c.Soorten);
    }
}

TEST(Taxonomieregels, AnUnknownModelAndTheActionTexts)
{
    try {
        Taxonomieregels::MaakImport(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Onbekend type taxonomie"));
    }
    EXPECT_EQ(Taxonomieregels::Omschrijving(TTaxonomieAfterImportAction::aDoNothing), S("Doe niets"));
    EXPECT_EQ(Taxonomieregels::Omschrijving(TTaxonomieAfterImportAction::aDoAfterKBI), S("Doe taken na KBI import"));
    EXPECT_EQ(Taxonomieregels::Omschrijving(TTaxonomieAfterImportAction::aDoAfterImportVerdiendStudiebewijsTypes),
              S("Doe taken na import verdiend studiebewijstype"));
}

// Fixture for the tests that need a screen and a server: the follow-up jobs are registered on the
// test server and the module is loaded for each test.
class TaxonomieimportTest : public TModuleTest
{
protected:
    TaxonomieimportTest() : TModuleTest("TaxonomieimportTest") {}

    void PrepareServer() override { Taxonomietaakjobs::RegisterTaxonomietaakJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("officialtables");
    }
    void TearDown() override
    {
        // The set-up is static and outlives the test, while the lambdas given to it hold
        // references to the test's own locals, such as form and peer. Left in place, a later
        // import would call into objects that are gone.
        TVWOImportTaxonomieForm::SetReaderSetup(nullptr);
        TModuleTest::TearDown();
    }
    static QString Fixture(const char* naam) { return Testpaths::Path(Testpaths::DataDir, "/taxonomie/") + S(naam); }
};

TEST_F(TaxonomieimportTest, ALocalFileNeedsAKindAndHiddenKindsAreUnchecked)
{
    auto* form = OpenFromMenu<TVWOImportTaxonomieForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->RBWebsite()->isChecked());
    EXPECT_TRUE(Enabled(form, "AImport"));
    EXPECT_FALSE(form->EFilename()->isVisible());

    form->RBLokaal()->setChecked(true);
    EXPECT_TRUE(form->EFilename()->isVisible());
    form->EFilename()->setText(Fixture("kbi_klein.xml"));
    EXPECT_FALSE(form->RBDavinci()->isChecked());
    EXPECT_FALSE(form->RBKBI()->isChecked());
    EXPECT_FALSE(Enabled(form, "AImport"));
    form->RBKBI()->setChecked(true);
    EXPECT_TRUE(Enabled(form, "AImport"));
    form->RBDavinci()->setChecked(true);
    EXPECT_FALSE(form->RBKBI()->isChecked());
    // Davinci is still checked here, so only the missing file can disable the action.
    form->EFilename()->setText(Fixture("bestaat_niet.xml"));
    EXPECT_FALSE(Enabled(form, "AImport"));
    // The good file is put back so that the last check below has one reason left for a disabled
    // action: no kind is checked.
    form->EFilename()->setText(Fixture("kbi_klein.xml"));

    // Back to the website and again a local file: both kinds unchecked.
    form->RBWebsite()->setChecked(true);
    form->RBLokaal()->setChecked(true);
    EXPECT_FALSE(form->RBDavinci()->isChecked());
    EXPECT_FALSE(form->RBKBI()->isChecked());
    EXPECT_FALSE(Enabled(form, "AImport"));
}

TEST_F(TaxonomieimportTest, ALocalKbiFileIsImportedAndTheServerRunsItsFollowUp)
{
    auto* form = OpenFromMenu<TVWOImportTaxonomieForm>(true);
    ASSERT_NE(form, nullptr);
    // Starts as true so that the check after the import also fails when the set-up was never
    // called and CloseForm never ran.
    bool gesloten = true;
    TVWOImportTaxonomieForm::SetReaderSetup([&](Taxonomie::TTaxonomieReader&) {
        // Closing while the import runs is refused.
        EXPECT_TRUE(form->Bezig());
        gesloten = form->CloseForm();
    });
    form->RBLokaal()->setChecked(true);
    form->EFilename()->setText(Fixture("kbi_klein.xml"));
    form->RBKBI()->setChecked(true);
    Trigger(form, "AImport");
    EXPECT_FALSE(gesloten);
    EXPECT_FALSE(form->Bezig());

    const QStringList log = form->MLog()->toPlainText().split(S("\n"));
    // indexOf gives -1 when the line is absent; the ASSERT stops there, before start + 1 would
    // point at the first log line.
    const int start = int(log.indexOf(S("Start uitvoeren taken na import: Doe taken na KBI import")));
    ASSERT_GE(start, 0) << log.join(S("\n")).toStdString();
    // The end line must follow directly, which leaves no room for an error line in between.
    // value() gives an empty string past the end, so a log that stops early fails the check
    // without going out of range.
    EXPECT_EQ(log.value(start + 1), S("Einde uitvoeren taken na import")) << log.join(S("\n")).toStdString();
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM KBITEST")).toInt(), 0);
    // The server recorded the follow-up with the import's start on its clock.
    EXPECT_EQ(Rows(S("SELECT TT_ACTIE, TT_UITGEVOERDDOOR FROM TAXONOMIETAAK")),
              QStringList({S("2|") + TTestServer::AdminName}));
    EXPECT_FALSE(Value(S("SELECT TT_IMPORTSTART FROM TAXONOMIETAAK")).isNull());

    // A follow-up the server refuses: one error line, the import goes on.
    form->MLog()->clear();
    form->NaImport(TTaxonomieAfterImportAction(7), QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    const QStringList fout = form->MLog()->toPlainText().split(S("\n"));
    // One line before the error and the error itself; an end line would make it three.
    ASSERT_EQ(fout.size(), 2) << fout.join(S("\n")).toStdString();
    EXPECT_TRUE(fout.at(1).startsWith(S("Fout bij uitvoeren taak na import: "))) << fout.at(1).toStdString();
    EXPECT_TRUE(fout.at(1).contains(S("onbekende taak na import 7"))) << fout.at(1).toStdString();
}

TEST_F(TaxonomieimportTest, TheWebsiteGivesBothTaxonomiesInTurn)
{
    THttpsTestPeer peer;
    QString error;
    ASSERT_TRUE(peer.Start(Testpaths::Path(Testpaths::DataDir, "/offimport/import_peer.py"),
                           {Testpaths::Path(Testpaths::DataDir, "/offimport")}, error, S("taxonomie")))
        << error.toStdString();
    // Set after the peer has started, because the port and the certificate come from the running
    // peer, and before the import is triggered, so that the reader goes to the local peer.
    TVWOImportTaxonomieForm::SetReaderSetup([&](Taxonomie::TTaxonomieReader& reader) {
        reader.SetDownloadHost(S("127.0.0.1:%1").arg(peer.Port()));
        reader.SetDownloadCAFile(peer.CertFile());
    });
    auto* form = OpenFromMenu<TVWOImportTaxonomieForm>(true);
    ASSERT_NE(form, nullptr);
    Trigger(form, "AImport");
    QStringList paden;
    for (const QJsonObject& request : peer.Requests())
        paden << request.value(S("path")).toString();
    // Comparing the whole list checks order and number: a repeated or extra download fails as
    // well.
    EXPECT_EQ(paden, QStringList({S("/fetchfile.php?ID=1437"), S("/fetchfile.php?ID=1494")}));
    const QStringList log = form->MLog()->toPlainText().split(S("\n"));
    const auto davinci = log.indexOf(S("Start uitvoeren taken na import: Doe taken na Davinci import"));
    const auto kbi = log.indexOf(S("Start uitvoeren taken na import: Doe taken na KBI import"));
    EXPECT_GE(davinci, 0) << log.join(S("\n")).toStdString();
    // davinci was found at 0 or later, so a larger kbi also proves that the second line is there:
    // a missing one gives -1.
    EXPECT_GT(kbi, davinci);
    // The inner query puts the rows in TT_ID order before the values are joined, so 1,2 at the end
    // means the Davinci follow-up was recorded before the KBI one.
    EXPECT_EQ(Value(S("SELECT GROUP_CONCAT(TT_ACTIE) FROM (SELECT TT_ACTIE FROM TAXONOMIETAAK ORDER BY TT_ID)"))
                  .toString()
                  .endsWith(S("1,2")),
              true);
}

TEST_F(TaxonomieimportTest, WithoutADownloadHostTheImportNamesTheSetting)
{
    auto* form = OpenFromMenu<TVWOImportTaxonomieForm>(true);
    ASSERT_NE(form, nullptr);
    Trigger(form, "AImport");
    EXPECT_TRUE(FDialogs.Texts().join(S("|")).contains(Taxonomie::TTaxonomieReader::DownloadHostKey()))
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_FALSE(form->Bezig());
    EXPECT_TRUE(Enabled(form, "AImport"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TAXONOMIETAAK")).toInt(), 0);
}

TEST_F(TaxonomieimportTest, TheFollowUpJobTakesItsTwoValuesOnly)
{
    TVWOImportTaxonomieForm form;
    const double start = 46373.5;
    // Each accepted action adds one row, so 0 to 6 give the seven rows counted below.
    for (int actie = 0; actie <= 6; ++actie)
        EXPECT_NO_THROW(form.ExecuteJob(387, -1, TQumoForm::CreateJobData({actie, start}))) << actie;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TAXONOMIETAAK")).toInt(), 7);
    // Four refusals: an action above the range, one below it, a list without the start, and no
    // data at all. The count afterwards is still 7, so a refused job writes nothing.
    for (const QVariant& data : {TQumoForm::CreateJobData({7, start}), TQumoForm::CreateJobData({-1, start}),
                                 TQumoForm::CreateJobData({1}), QVariant()})
        EXPECT_THROW(form.ExecuteJob(387, -1, data), Exception);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TAXONOMIETAAK")).toInt(), 7);
}

} // namespace
