// The unit to module-variant concordance of adult education on the demo
// school, from its menu: a local workbook of each kind, the same workbook
// again, the download from a loopback stand-in of the maker's service, a
// batch the server refuses, and the export of recent changes.

#include "Frmeenheidconcordantie.h"
#include "Dlgexportdata.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Peerprocess.h"
#include "Qtprint.h"
#include "Testpaths.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Selectitemform.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QJsonObject>
#include <QProgressBar>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Each test works on a freshly opened form; FDialogs holds the answers queued in advance and
// records the messages the form shows.
class ConcordantieTest : public TModuleTest
{
protected:
    ConcordantieTest() : TModuleTest("ConcordantieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before the module is loaded.
        if (HasFatalFailure())
            return;
        LoadModule("officialtables");
    }
    void TearDown() override
    {
        // The setup function is static and outlives the form. The download test stores a lambda
        // that refers to its local peer, so it must be gone before another test starts an import.
        TEenheidVWOModuleConcordantieForm::SetDownloadSetup(nullptr);
        TModuleTest::TearDown();
    }
    static QString Fixture(const char* naam) { return Testpaths::Path(Testpaths::DataDir, "/excel/") + S(naam); }

    QStringList Paren()
    {
        // The order on EMC_ID puts newly added pairs at the end, which lets a test compare the
        // result with the earlier list plus the new pairs.
        return Rows(S("SELECT VMV_CODE || '/' || OE_CODE FROM EENHEIDVWOMODULECONCORDANTIE "
                      "JOIN VWOMODULEVARIANT ON VMV_ID = EMC_MODULEVARIANT_FK "
                      "JOIN OFFICIEELEENHEID ON OE_ID = EMC_OFFEENHEID_FK ORDER BY EMC_ID"));
    }

    TEenheidVWOModuleConcordantieForm* Open() { return OpenFromMenu<TEenheidVWOModuleConcordantieForm>(true); }

    // Runs a whole import from a file. The answer is queued before the action is triggered,
    // because the question comes up while the action runs and there is no later moment to reply.
    void ImportLokaal(TEenheidVWOModuleConcordantieForm* form, const char* bestand, const char* antwoord)
    {
        form->RBLokaal->setChecked(true);
        form->EFilename->setText(Fixture(bestand));
        FDialogs.ExpectInput(S(antwoord), S("Is dit de lijst voor HBO concordantie? J/N"));
        Trigger(form, "AImport");
    }
};

TEST_F(ConcordantieTest, TheScreenShowsTheDemoPairsAndItsSources)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Extra Off tabellen: Eenheid - VWO module concordantie"));
    EXPECT_EQ(form->CDSConcordantie->RecordCount(), 2);
    EXPECT_TRUE(form->RBWebsite->isChecked());
    EXPECT_TRUE(form->RGwebsite->isVisible());
    EXPECT_FALSE(form->EFilename->isVisible());
    EXPECT_EQ(form->LFilename->text(), S("Bestandkeuze:        "));
    EXPECT_TRUE(Enabled(form, "AImport"));
    form->RBLokaal->setChecked(true);
    EXPECT_FALSE(form->RGwebsite->isVisible());
    EXPECT_EQ(form->LFilename->text(), S("Concordantie bestand:"));
    form->EFilename->setText(Fixture("bestaat_niet.xlsx"));
    EXPECT_FALSE(Enabled(form, "AImport"));
    form->EFilename->setText(Fixture("hbo.xlsx"));
    EXPECT_TRUE(Enabled(form, "AImport"));
    // The export is only for user 0.
    EXPECT_EQ(form->AExport->isVisible(), DMQumo()->GetUserID() == 0);
}

TEST_F(ConcordantieTest, ALocalWorkbookOfEachKindAddsItsNewPairsOnce)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const QStringList voor = Paren();
    ImportLokaal(form, "hbo.xlsx", "J");
    EXPECT_EQ(FDialogs.Last().Text,
              S("2 combinaties ingelezen: 2 toegevoegd, 0 gewijzigd. 2 fouten bij inlezen: "
                "An error occurred when importing row 4: Geen geldige eenheid: \"-0001\"\n"
                "An error occurred when importing row 5: Geen geldige module of module niet gekoppeld aan "
                "modulevariant: \"0099\""));
    // Unit 123 is 000123 and module 45 is 00000045 (its variant 00000046).
    EXPECT_EQ(Paren(), (voor + QStringList{S("00000046/000123"), S("00000046/000124")}));
    // The two demo pairs plus the two added ones: the form's own data set has to show the new rows
    // without being reopened.
    EXPECT_EQ(form->CDSConcordantie->RecordCount(), 4);
    // The bar steps once per row from the first data row; its maximum is the
    // sheet's row count (the header row included).
    EXPECT_EQ(form->PBImport->maximum(), 7);
    EXPECT_EQ(form->PBImport->value(), 6);

    // The same workbook again adds nothing.
    ImportLokaal(form, "hbo.xlsx", "j");
    // The lower-case answer is accepted too. Both good rows are now known pairs and count as
    // neither added nor changed, while the two bad rows are reported again.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("0 combinaties ingelezen: 0 toegevoegd, 0 gewijzigd. 2 fouten")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Paren().size(), 4);

    // The secondary layout: the demo's pair is skipped, an unknown variant
    // is an error.
    ImportLokaal(form, "svwo.xlsx", "N");
    EXPECT_EQ(FDialogs.Last().Text,
              S("0 combinaties ingelezen: 0 toegevoegd, 0 gewijzigd. 1 fouten bij inlezen: "
                "An error occurred when importing row 4: Geen geldige module variant: \"0077\""));
}

TEST_F(ConcordantieTest, AWrongAnswerOrACancelledSheetChangesNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const QStringList voor = Paren();
    ImportLokaal(form, "hbo.xlsx", "ja");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen geldig antwoord. Enkel J of N"));
    // The secondary sheet is not in the higher vocational workbook: the
    // sheets are offered, and a cancel imports nothing.
    FDialogs.Clear();
    // The answer "N" asks for the other layout on a workbook that lacks its sheet, which brings up
    // the selection dialog. Answer returns true only if that dialog really appeared.
    EXPECT_TRUE(Modaldialogs::Answer<TSelectItemForm>([&] { ImportLokaal(form, "hbo.xlsx", "N"); },
                                                      [](TSelectItemForm& dialog) { dialog.BCancel()->click(); }));
    EXPECT_EQ(FDialogs.Count(), 1); // only the question
    EXPECT_EQ(Paren(), voor);
}

TEST_F(ConcordantieTest, TheDownloadComesOverHttpsFromTheConfiguredServer)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Without the setting the import names it.
    Trigger(form, "AImport");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("\"TaxonomieDownloadHost\""))) << FDialogs.Last().Text.toStdString();

    THttpsTestPeer peer;
    QString error;
    ASSERT_TRUE(peer.Start(Fixture("concordantie_peer.py"), {Testpaths::Path(Testpaths::DataDir, "/excel")}, error))
        << error.toStdString();
    // Both the address and the certificate file come from the running peer. The lambda captures by
    // reference, so it may be called only while peer exists.
    TEenheidVWOModuleConcordantieForm::SetDownloadSetup([&](TEenheidVWOModuleConcordantieForm::TDownload& d) {
        d.Host = peer.Base();
        d.CAFile = peer.CertFile();
    });
    form->RBSVWO->setChecked(true);
    Trigger(form, "AImport");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("1 combinaties ingelezen: 1 toegevoegd")))
        << FDialogs.Last().Text.toStdString();
    const QList<QJsonObject> requests = peer.Requests();
    // Exactly one request: the first attempt stopped at the missing setting and never reached the
    // peer, and one import fetches its file once.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).value(S("path")).toString(), S("/fetchfile.php?ID=1503"));
    EXPECT_TRUE(Paren().contains(S("00000046/000124")));

    // A certificate the program does not trust: the download fails.
    TEenheidVWOModuleConcordantieForm::SetDownloadSetup(
        [&](TEenheidVWOModuleConcordantieForm::TDownload& d) { d.Host = peer.Base(); });
    // The host is the same peer as before, but CAFile is left unset this time, so the failure can
    // only come from the certificate check.
    Trigger(form, "AImport");
    EXPECT_EQ(FDialogs.Last().Text, S("Fout bij overhalen concordantiebestand van Qumo website"));
}

TEST_F(ConcordantieTest, ABatchTheServerRefusesLeavesTheServerUnchanged)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Another desk adds the second pair of the workbook meanwhile.
    Exec(S("INSERT INTO EENHEIDVWOMODULECONCORDANTIE (EMC_ID, EMC_MODULEVARIANT_FK, EMC_OFFEENHEID_FK) "
           "VALUES (99600, 99501, 99502)"));
    // Taken after the insert, so it includes the other desk's row. The form read its data before
    // that and still treats 00000046/000124 as new. The pair with 000123 would be accepted by
    // itself, yet it must not be stored either: the batch goes in whole or not at all.
    const QStringList voor = Paren();
    ImportLokaal(form, "hbo.xlsx", "J");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Fout bij het doorsturen van de gegevens naar de server: ")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Paren(), voor);
    // After the refusal the rejected rows may not stay behind as pending changes, or the next save
    // would send them again; AutoCommit, too, has to be on once more.
    EXPECT_EQ(form->CDSConcordantie->ChangeCount(), 0);
    EXPECT_TRUE(form->CDSConcordantie->AutoCommit());
}

TEST_F(ConcordantieTest, TheExportWritesThePairsChangedAfterTheDate)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TCase
    {
        QDate Sinds;
        QByteArray Script;
    };
    // The date itself is excluded. Since 1 November both pairs are written, since 2 November the
    // pair changed on that day drops out, and since 1 December nothing is left. The last case
    // still expects a file, only an empty one.
    const QList<TCase> cases = {
        // Changed on 2 November and 1 December 2026.
        {QDate(2026, 11, 1),
         "EXECUTE PROCEDURE IMPORTEENHVWOMODULECONCORDANTIE('00000046', '000125');\r\n"
         "EXECUTE PROCEDURE IMPORTEENHVWOMODULECONCORDANTIE('M1A1', 'NT2A1');\r\n"},
        {QDate(2026, 11, 2), "EXECUTE PROCEDURE IMPORTEENHVWOMODULECONCORDANTIE('M1A1', 'NT2A1');\r\n"},
        {QDate(2026, 12, 1), ""},
    };
    // The cursor is put on the last row and its id remembered, so the check at the end of the loop
    // notices an export that walks through the form's data set and leaves it elsewhere.
    form->CDSConcordantie->Last();
    const qint64 huidige = form->CDSConcordantie->FieldByName(S("EMC_ID"))->AsLargeInt();
    for (const TCase& c : cases) {
        const QString bestand = dir.filePath(S("export.sql"));
        // The cases share one file name. Without the removal, a run that wrote nothing would be
        // judged on the script of the previous case.
        QFile::remove(bestand);
        // The button is user 0's; the test's user runs its action.
        EXPECT_TRUE(Modaldialogs::Answer<TExportDialogForm>([&] { form->AExportExecute(); },
                                                            [&](TExportDialogForm& dialog) {
                                                                EXPECT_TRUE(dialog.Update());
                                                                EXPECT_FALSE(dialog.CBupdate->isEnabled());
                                                                dialog.SetFileName(bestand);
                                                                dialog.SetSince(c.Sinds);
                                                                dialog.BOK->click();
                                                            }));
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.Sinds.toString().toStdString();
        EXPECT_EQ(f.readAll(), c.Script) << c.Sinds.toString().toStdString();
        EXPECT_EQ(form->CDSConcordantie->FieldByName(S("EMC_ID"))->AsLargeInt(), huidige);
    }
}

} // namespace
