#include "devices/Desktop.h"
#include "devices/Docsign.h"
#include "devices/Eidcard.h"
#include "devices/Mifare.h"
#include "devices/Scandllinvk.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString Data(const char* name)
{
    return Testpaths::Path(Testpaths::DeviceDataDir, "/") + QLatin1String(name);
}

// Gives a test an application object, which widgets need before they are made, and a fresh record
// of the dialogs shown, so message counts start at zero.
class Devices : public ::testing::Test
{
protected:
    void SetUp() override { Testsupport::EnsureApplication(); }
    void TearDown() override
    {
        // These settings outlive the test object. A reader left in place would make a later test
        // that expects no hardware find a card.
        Eidcard::SetReader(nullptr);
        Mifare::SetReader(nullptr);
        Scandllinvk::SetScanner(nullptr);
        Desktop::SetOpener({});
    }
    TScriptedDialogs dialogs;
};

} // namespace

TEST_F(Devices, WithoutHardwareEachSaysNotAvailableAndTheScreenGoesOn)
{
    TEIDCardDialog eid;
    EXPECT_FALSE(eid.Execute());
    EXPECT_FALSE(eid.GetHaveID());
    EXPECT_FALSE(eid.GetHaveAddress());
    EXPECT_TRUE(eid.GetPicture().isNull());
    // The failed Execute showed this one message; asking for the identity, address and picture
    // added none.
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_TRUE(dialogs.Last().Text.contains(QLatin1String("geen eID-kaartlezer beschikbaar")));

    EXPECT_FALSE(TMiFareCard::MiFareAvailable());
    TMiFareCard card;
    // An inactive card raises as well, so it is made active first; the error caught below then
    // comes from the missing reader.
    card.SetActive(true);
    try {
        card.StartCard();
        FAIL();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(Mifare::NotAvailableText));
    }
    card.EndCard(true); // the clean-up after such an error does not raise

    EXPECT_FALSE(Scandllinvk::HaveScanDLL());
    EXPECT_FALSE(Scandllinvk::LoadScanDLL());
    // The list starts with an old entry to show that GetScannerList empties it even when there is
    // nothing to add.
    QStringList scanners{QStringLiteral("oud")};
    Scandllinvk::GetScannerList(scanners);
    EXPECT_TRUE(scanners.isEmpty());
    QString t1, t2;
    EXPECT_FALSE(Scandllinvk::GetFingerPrints(QStringLiteral("S1"), t1, t2));

    TDigitaalTekenenDlg sign(nullptr, nullptr, QStringLiteral("attest.arf"));
    EXPECT_FALSE(sign.Execute());
    TDocSignBatchSignerDlg batch(nullptr);
    EXPECT_FALSE(batch.Execute());
    // One message from the eID dialog and one from each of the two signing dialogs make 3. The
    // card and fingerprint calls report through errors and return values instead.
    EXPECT_EQ(dialogs.Count(), 3);
    EXPECT_TRUE(dialogs.Last().Text.startsWith(QLatin1String("Digitaal tekenen is niet beschikbaar")));
    EXPECT_EQ(dialogs.Verify(), "");
}

TEST_F(Devices, CardFromAFixture)
{
    Eidcard::SetReader(std::make_shared<TEIDFileReader>(Data("eid_kaart.json")));
    TEIDCardDialog eid;
    // Asserted, not expected, because the checks that follow read data that exists after a
    // successful run.
    ASSERT_TRUE(eid.Execute());
    EXPECT_EQ(dialogs.Count(), 0);
    const TEIDID& id = eid.GetEID();
    EXPECT_EQ(id.Surname, QStringLiteral("Peeters"));
    EXPECT_EQ(id.GetFirstnamePartOne(), QStringLiteral("Lotte"));
    EXPECT_EQ(id.GetFirstnamePartTwo(), QStringLiteral("Marie Anna"));
    EXPECT_EQ(id.BirthDate, QDate(2012, 6, 14));
    EXPECT_EQ(id.GetHexCardChipNumber(), QStringLiteral("534C494E0123ABCD"));
    ASSERT_TRUE(eid.GetHaveAddress());
    EXPECT_EQ(eid.GETEIDAddress().Zip, QStringLiteral("9050"));
    // The picture named with a path is taken only from beside the card file.
    ASSERT_TRUE(eid.GetHavePicture());
    EXPECT_EQ(eid.GetPicture().size(), QSize(4, 5));
    QTemporaryDir tmp;
    EXPECT_TRUE(eid.SavePictureToFile(tmp.filePath(QStringLiteral("pasfoto.jpg"))));

    TBelgIDFrame frame;
    frame.ShowCard({true, id, true, eid.GETEIDAddress(), {}});
    EXPECT_TRUE(frame.Text().contains(QLatin1String("Rijksregisternummer: 12061412345")));

    // No card in the reader: a message, no data.
    Eidcard::SetReader(std::make_shared<TEIDFileReader>(QString()));
    // The same dialog object runs again, so the check after it shows that a failed run drops the
    // identity kept from the first one.
    EXPECT_FALSE(eid.Execute());
    EXPECT_FALSE(eid.GetHaveID());
    EXPECT_EQ(dialogs.Last().Text, QString::fromUtf8(Eidcard::NoCardText));
}

TEST_F(Devices, TheFrameSeesACardComeAndGoWithoutAnyDialog)
{
    TBelgIDFrame frame;
    // Without a reader there is never a card, and reading one says nothing.
    EXPECT_FALSE(frame.CardPresent());
    EXPECT_FALSE(frame.DoCard());

    // The test keeps its own pointer to the reader so that it can change the card under the frame:
    // an empty file name means no card, and naming the fixture puts one in.
    auto reader = std::make_shared<TEIDFileReader>(QString());
    Eidcard::SetReader(reader);
    EXPECT_FALSE(frame.CardPresent());
    reader->SetFileName(Data("eid_kaart.json"));
    EXPECT_TRUE(frame.CardPresent());
    EXPECT_FALSE(frame.Reading());
    ASSERT_TRUE(frame.DoCard());
    EXPECT_FALSE(frame.Reading());
    EXPECT_TRUE(frame.HaveCard());
    EXPECT_EQ(frame.EID().NationalNumber, QStringLiteral("12061412345"));
    EXPECT_EQ(frame.EID().GetHexCardChipNumber(), QStringLiteral("534C494E0123ABCD"));
    EXPECT_TRUE(frame.Text().contains(QLatin1String("Naam: Peeters")));

    frame.ClearCardData();
    EXPECT_FALSE(frame.HaveCard());
    EXPECT_TRUE(frame.EID().NationalNumber.isEmpty());
    EXPECT_EQ(frame.Text(), QStringLiteral("Geen kaart gelezen"));

    // A card that cannot be read raises, and the frame holds no card.
    QTemporaryDir tmp;
    const QString kapot = tmp.filePath(QStringLiteral("kapot.json"));
    QFile file(kapot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ geen json");
    // Closing writes the buffered text to disk; the reader would otherwise open an empty file.
    file.close();
    // The reader still names the good fixture here. This read gives the frame a card, so that the
    // failing read below has something to drop.
    ASSERT_TRUE(frame.DoCard());
    reader->SetFileName(kapot);
    EXPECT_THROW(frame.DoCard(), EClientError);
    EXPECT_FALSE(frame.HaveCard());
    // The reading state must be reset on the error path too, or the frame would look busy after a
    // failed read.
    EXPECT_FALSE(frame.Reading());
    // This file is never created. A missing file counts as no card, unlike the unreadable one,
    // which is present but raises when read.
    reader->SetFileName(tmp.filePath(QStringLiteral("weg.json")));
    EXPECT_FALSE(frame.CardPresent());
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(Devices, MiFareCardsFromAFixture)
{
    auto reader = TMiFareListReader::FromFile(Data("mifare_kaarten.txt"));
    Mifare::SetReader(reader);
    EXPECT_TRUE(TMiFareCard::MiFareAvailable());
    TMiFareCard card;
    // The refused start uses up no card: the first successful start below still gets the first
    // number of the list.
    EXPECT_THROW(card.StartCard(), EClientError) << "not active";
    card.SetActive(true);
    card.StartCard();
    EXPECT_EQ(card.GetCardID(), QStringLiteral("04A1B2C3D4"));
    card.EndCard(false);
    card.StartCard();
    EXPECT_EQ(card.GetCardID(), QStringLiteral("04FFEE0011"));
    card.EndCard(true);
    // Both calls of EndCard count as ended, but just the one with true counts as ejected, hence 2
    // and 1.
    EXPECT_EQ(reader->Ended(), 2);
    EXPECT_EQ(reader->Ejected(), 1);
    // The two cards are used up, so a third start raises although the card object is still active.
    EXPECT_THROW(card.StartCard(), EClientError);
}

TEST_F(Devices, FingerprintScannerFromAFixture)
{
    Scandllinvk::SetScanner(std::make_shared<TFingerScannerFile>(Data("vingerlezers.json")));
    EXPECT_TRUE(Scandllinvk::HaveScanDLL());
    // Being available and being loaded are separate states: the scanner is found at once, but
    // LoadScanDLL has to run before it lists anything.
    EXPECT_FALSE(Scandllinvk::ScanDLLLoaded());
    QStringList scanners;
    Scandllinvk::GetScannerList(scanners);
    EXPECT_TRUE(scanners.isEmpty()) << "nothing before the library is loaded";
    ASSERT_TRUE(Scandllinvk::LoadScanDLL());
    Scandllinvk::GetScannerList(scanners);
    // An entry is the scanner's id, an equals sign and its name. The part before the sign, such as
    // S2, is what GetFingerPrints takes.
    EXPECT_EQ(scanners, (QStringList{QStringLiteral("S1=Vingerlezer bureau"), QStringLiteral("S2=Vingerlezer onthaal")}));
    QString t1, t2;
    ASSERT_TRUE(Scandllinvk::GetFingerPrints(QStringLiteral("S2"), t1, t2));
    EXPECT_EQ(t1, QStringLiteral("CCC333"));
    // QString compares a null and an empty string as equal, so this accepts either.
    EXPECT_EQ(t2, QString()) << "an empty second template";
    EXPECT_FALSE(Scandllinvk::GetFingerPrints(QStringLiteral("S9"), t1, t2));
}

TEST_F(Devices, DocumentsOpenWithTheDesktopOnlyWhenTheyExist)
{
    QStringList opened;
    Desktop::SetOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    QTemporaryDir tmp;
    const QString file = Data("eid_kaart.json");
    EXPECT_TRUE(Desktop::OpenDocument(file));
    // OpenFolder is given the file itself and opens the directory that holds it, as the second
    // recorded path shows.
    EXPECT_TRUE(Desktop::OpenFolder(file));
    EXPECT_FALSE(Desktop::OpenDocument(tmp.filePath(QStringLiteral("weg.pdf"))));
    // OpenLink accepts web addresses, but OpenDocument takes existing files, so the same kind of
    // address is refused here.
    EXPECT_FALSE(Desktop::OpenDocument(QStringLiteral("https://voorbeeld.be/x.pdf")));
    EXPECT_EQ(opened, (QStringList{QFileInfo(file).absoluteFilePath(), QFileInfo(file).absolutePath()}));
}

namespace {

// An owner that signs batches through a dialog registered for the test.
class TBatchOwner : public QWidget, public IDocSignBatchSigner
{
public:
    // This name is the key that ties the owner to the dialog factory; it must match the name
    // registered in the test below.
    QString GetDocSignDialogClass() override { return QStringLiteral("TTestBatchDlg"); }
};

} // namespace

TEST_F(Devices, BatchesGoToTheDialogTheOwnerNamesInTheirOrder)
{
    TDocSignBatchDataRequest request(3, QStringLiteral("SBATT"), QStringLiteral("attesta.arf"), QStringLiteral("A"));
    request.PublishOnCompletion = false;
    request.AddSigner(4, 2);
    // AddPackage returns a reference to the package inside the request, so a parameter added
    // through it appears in the JSON. The quotes in the name are there to check escaping.
    TDocSignBatchPackage& package = request.AddPackage(QStringLiteral("Peeters An - A - \"A\""), 12, 7);
    package.AddReportParam(QStringLiteral("GT_ID"), QStringLiteral("12"));
    // The comparison is on text, so the order of the keys counts as well as their values. The
    // report parameter is written as one string, GT_ID=12.
    EXPECT_EQ(request.ToJsonString(),
              QStringLiteral("{\"PersonType\":3,\"DocumentType\":\"SBATT\",\"ReportDefinition\":\"attesta.arf\","
                             "\"DocumentName\":\"A\",\"PublishOnCompletion\":false,"
                             "\"Signers\":[{\"PersoonID\":4,\"SignerType\":2}],"
                             "\"Packages\":[{\"PackageName\":\"Peeters An - A - \\\"A\\\"\",\"DocumentSourceID\":12,"
                             "\"PersoonID\":7,\"ReportParams\":[\"GT_ID=12\"]}]}"));

    QStringList received;
    // The factory keeps the batches it receives and returns the standard signing dialog. It refers
    // to a local list, so it has to be unregistered before the test ends.
    Docsign::RegisterBatchDialogClass(QStringLiteral("TTestBatchDlg"), [&](QWidget* owner, const QStringList& batches) {
        received = batches;
        return std::make_unique<TDocSignBatchSignerDlg>(owner);
    });
    TBatchOwner owner;
    // False comes from the dialog, which cannot sign here and says so in a message; the batches
    // had already reached the factory by then.
    EXPECT_FALSE(Docsign::MakeDocSignBatch(&owner, {request, request}));
    EXPECT_EQ(received, (QStringList{request.ToJsonString(), request.ToJsonString()}));
    EXPECT_TRUE(dialogs.Last().Text.startsWith(QLatin1String("Digitaal tekenen is niet beschikbaar")));
    Docsign::UnregisterBatchDialogClass(QStringLiteral("TTestBatchDlg"));

    // A screen that signs no batches, or names no known dialog, is refused.
    QWidget plain;
    EXPECT_THROW(Docsign::MakeDocSignBatch(&plain, {request}), EClientError);
    // The same owner worked a moment ago. It is refused now because its dialog name has just been
    // unregistered, so this check must stay after that call.
    EXPECT_THROW(Docsign::MakeDocSignBatch(&owner, {request}), EClientError);
}
