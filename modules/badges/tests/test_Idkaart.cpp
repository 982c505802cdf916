// Identity cards read into the records of the demo school, served from the
// card fixtures in data/eid: Lotte Peeters (pupil 1), Wout Janssens (pupil
// 2), Sofie Martens (staff member 3) and the participant Sofie Aydin
// (97401), each screen opened through its file's link.

#include "Frmidcard.h"
#include "Frmpersoneelidcard.h"
#include "Frmvwoidcard.h"
#include "Idkaartregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dlgeiddetails.h"
#include "Dlgselectdeelgemeente.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Some queries below write these numbers out in their SQL text, so a change here has to be made
// there as well.
constexpr int cLotte = 1;
constexpr int cWout = 2;
constexpr int cSofie = 3;
constexpr int cCursist = 97401;
// The institution on which Cursist places the browser before it looks for the participant.
constexpr int cCentrum = 7701;
// The chip number on the card in lotte.json, as it is expected in CARDDEF and in the chip edit.
constexpr auto cLotteChip = "534C494E0001AA01534C494E0001AA01";
// Telling counts only texts that are exactly equal, so the line breaks and the wording here must
// match the dialog to the letter.
constexpr auto cNaamWaarschuwing = "Opgelet de naam van de leerling op de fiche komt niet\r\novereen met de naam van de "
                                   "e-idcard.\r\nControleer even of u de correcte leerlingfiche heeft!";

QString Kaartbestand(const char* naam)
{
    return Testpaths::Path(Testpaths::DataDir) + S("/eid/") + S(naam);
}

// All screens of a test read through one reader, FLezer. A test changes the card by giving that
// reader another file, and the screen notices at its next Vernieuwen. The screen's own timer is
// stopped in OpenLink, so a test decides when each reading takes place.
class IdkaartTest : public TModuleTest
{
protected:
    IdkaartTest() : TModuleTest("IdkaartTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupiladmin");
        LoadModule("staffadmin");
        LoadModule("badges");
        // The reader starts without a card and is installed before any screen exists, so a screen
        // never looks for a real device.
        FLezer = std::make_shared<TEIDFileReader>(QString());
        Eidcard::SetReader(FLezer);
        // The photo folder is a setting that outlives the test. Its old value is kept here and put
        // back in TearDown, and meanwhile new photos land in the temporary directory.
        FOudeFotoMap = Adminprefs::FotoMap();
        Adminprefs::FotoMap() = FDir.path() + S("/fotos/");
    }

    // The reader goes out first, then the photo folder is restored, so neither reaches the next
    // test.
    void TearDown() override
    {
        Eidcard::SetReader(nullptr);
        Adminprefs::FotoMap() = FOudeFotoMap;
        TModuleTest::TearDown();
    }

    // Call this before the screen is opened: the tests write the setting first and then make the
    // screen that has to follow it.
    static void EditChip(bool aan)
    {
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("CSQumoAdmin"), S("EditChipIDField"), aan);
        ini.UpdateFile();
    }

    // The card of the fixture in the reader; nullptr takes it out.
    void Kaart(const char* naam) { FLezer->SetFileName(naam ? Kaartbestand(naam) : QString()); }

    // A fixture's card with another nationality.
    void KaartMetNationaliteit(const char* naam, const QString& nationaliteit)
    {
        // The fixture itself stays untouched: its JSON is read, changed in memory and written to
        // the temporary directory as a new card, which is then put in the reader.
        QFile in(Kaartbestand(naam));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QJsonObject kaart = QJsonDocument::fromJson(in.readAll()).object();
        QJsonObject id = kaart.value(S("id")).toObject();
        id.insert(S("Nationality"), nationaliteit);
        // A QJsonObject taken out of another is a copy, so the changed part has to be put back
        // before the card is written.
        kaart.insert(S("id"), id);
        // The nationality is part of the file name, so "Belg" gives kaart_Belg.json; one test
        // reopens the card under that name to change it further.
        const QString bestand = FDir.filePath(S("kaart_%1.json").arg(nationaliteit));
        QFile out(bestand);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(kaart).toJson());
        out.close();
        // The photo goes along to the card's new folder. QFile::copy does not overwrite, so on a
        // second call in the same test the first copy simply stays.
        QFile::copy(Kaartbestand("pasfoto.jpg"), FDir.filePath(S("pasfoto.jpg")));
        FLezer->SetFileName(bestand);
    }

    // A list as its menu entry opens it.
    TQumoDBForm* UitMenu(const char* lijst)
    {
        // The main window and its menu are built at the first call and used again by later calls
        // in the same test.
        if (!FMain) {
            FMain = std::make_unique<TQumoMainForm>();
            FMain->SetConnection(FServer.Connection());
            FMain->ConstructMenu(FormManager().CreateMenuItems());
        }
        QAction* entry = FMain->FindScreenAction(S(lijst));
        EXPECT_NE(entry, nullptr) << lijst;
        if (!entry)
            return nullptr;
        // Triggering a menu entry returns nothing, so the opened list is taken from the main
        // window afterwards. A null there is reported with the texts of the dialogs shown.
        Qumodlg::RunAction([&] { entry->trigger(); });
        auto* form = dynamic_cast<TQumoDBForm*>(FMain->GetCurrentForm());
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // A screen through a link of a file opened from its list.
    template <class T>
    T* Open(const char* lijst, const char* fiche, const char* sleutel, int id, const char* link)
    {
        // A list that does not open, or is of another class, gives null here; the helper notes the
        // failure and returns nullptr for the caller to check.
        auto* list = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S(lijst)));
        EXPECT_NE(list, nullptr) << lijst;
        if (!list)
            return nullptr;
        // The row is chosen before the file is made, because the file works on the list's data
        // source.
        EXPECT_TRUE(list->MainDataSet()->Locate(S(sleutel), id));
        auto* file = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(list, S(fiche), list->MainDataSource()));
        EXPECT_NE(file, nullptr) << fiche;
        if (!file)
            return nullptr;
        return OpenLink<T>(file, link);
    }

    // Also used directly by tests that have reached the file in their own way. On a screen of the
    // wrong class it notes a failure and returns null; otherwise the timer is stopped, so each
    // call of Vernieuwen counts as one reading.
    template <class T>
    T* OpenLink(TQumoDBForm* file, const char* link)
    {
        TQumoForm* geopend = nullptr;
        Qumodlg::RunAction([&] { geopend = file->OpenFormLink(S(link)); });
        auto* form = dynamic_cast<T*>(geopend);
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        // The test polls itself.
        if (form)
            form->Timer()->stop();
        return form;
    }

    TLeerlingIDCardForm* Leerling(int id)
    {
        return Open<TLeerlingIDCardForm>("TLeerlingOverzichtForm", "TLeerlingFicheForm", "LL_ID", id,
                                         "Identiteitskaart lezen");
    }

    TPersoneelIDCardForm* Personeel(int id)
    {
        return Open<TPersoneelIDCardForm>("TPersoneelOverzichtForm", "TPersoneelFicheForm", "PS_ID", id,
                                          "Identiteitskaart lezen");
    }

    // The way to a participant has a step more than that to a pupil: the list opens together with
    // a browser of institutions, and only after both stand on the right row can the file be
    // opened.
    TVWOIDCardForm* Cursist(int id)
    {
        TQumoForm* lijstForm = nullptr;
        Qumodlg::RunAction(
            [&] { lijstForm = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOInstellingCursistenForm")); });
        auto* lijst = dynamic_cast<TQumoDBForm*>(lijstForm);
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The browser belongs to the list and is reached through it, since opening the list
        // returns only the list itself.
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // The institution comes first, then the participant: the list depends on its master
        // browser.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), id));
        auto* file = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TVWOFicheCursistForm"), lijst->MainDataSource()));
        EXPECT_NE(file, nullptr);
        if (!file)
            return nullptr;
        // The link is found by its caption, and here it reads "inlezen", where the files of pupils
        // and staff have "lezen".
        return OpenLink<TVWOIDCardForm>(file, "Identiteitskaart inlezen");
    }

    // Asks the screen's own rule whether the card and the record differ in this item, so the tests
    // do not depend on how that is drawn.
    static bool Rood(const Frmidcard::TItem& item) { return TIDCardBaseForm::IsVerschillend(item); }

    // Counts the dialogs shown so far whose whole text equals this one; a text that merely
    // contains it does not count.
    int Telling(const QString& tekst) const { return FDialogs.Texts().count(tekst); }

    // Shared with Eidcard: the test keeps its own pointer so that it can change the card while a
    // screen is open.
    std::shared_ptr<TEIDFileReader> FLezer;
    QTemporaryDir FDir;
    QString FOudeFotoMap;
};

// --- the rules ----------------------------------------------------------------------------

TEST(IdkaartregelsTest, ATypedChipNumberIsCheckedForEmptinessLengthAndCharacters)
{
    const QString geldig = S("0123456789ABCDEF0123456789ABCDEF");
    // The lengths tried are 0, 31, 33 and 32. The cases with 32 characters but a lower-case letter
    // or a G show that only digits and the capitals A to F pass.
    const struct
    {
        QString Tekst;
        int Antwoord;
    } gevallen[] = {
        {QString(), Idkaartregels::ChipLeeg},
        {geldig.left(31), Idkaartregels::ChipFouteLengte},
        {geldig + S("0"), Idkaartregels::ChipFouteLengte},
        {S("0123456789abcdef0123456789ABCDEF"), Idkaartregels::ChipFoutTeken},
        {S("0123456789ABCDEG0123456789ABCDEF"), Idkaartregels::ChipFoutTeken},
        {geldig, Idkaartregels::ChipGeldig},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(Idkaartregels::ControleerChipID(geval.Tekst), geval.Antwoord) << geval.Tekst.toStdString();
        // The yes-or-no form must agree with the detailed answer: valid exactly when that answer
        // is 0.
        EXPECT_EQ(Idkaartregels::IsGeldigeChipID(geval.Tekst), geval.Antwoord == 0);
    }
    // The numbers themselves are pinned too, since a test further down compares the answers with
    // plain 12, 8 and 4.
    EXPECT_EQ(Idkaartregels::ChipLeeg, 12);
    EXPECT_EQ(Idkaartregels::ChipFouteLengte, 8);
    EXPECT_EQ(Idkaartregels::ChipFoutTeken, 4);
}

TEST(IdkaartregelsTest, AStoredPhotoPathPointsIntoThePhotoFolderUnlessAbsolute)
{
    const QString map = S("/srv/fotos/");
    // One leading backslash is dropped and the rest joined to the folder; two mark a network path,
    // which stays whole, like a path with a drive letter or a leading slash. Length plays a part:
    // a backslash with one letter stays as it is, with two letters it becomes /srv/fotos/ab. An
    // empty path stays empty, so it never turns into the folder itself.
    const struct
    {
        const char* Opgeslagen;
        const char* Bestand;
    } gevallen[] = {
        {"LL_7.jpg", "/srv/fotos/LL_7.jpg"},
        {"klas1/LL_7.jpg", "/srv/fotos/klas1/LL_7.jpg"},
        {"\\LL_7.jpg", "/srv/fotos/LL_7.jpg"},
        {"\\\\server\\fotos\\LL_7.jpg", "\\\\server\\fotos\\LL_7.jpg"},
        {"/home/secretariaat/LL_7.jpg", "/home/secretariaat/LL_7.jpg"},
        {"C:\\Fotos\\LL_7.jpg", "C:\\Fotos\\LL_7.jpg"},
        {"\\a", "\\a"},
        {"\\ab", "/srv/fotos/ab"},
        {"", ""},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(Idkaartregels::FotoBestand(S(geval.Opgeslagen), map), S(geval.Bestand)) << geval.Opgeslagen;
    // A folder without its separator is joined with one.
    EXPECT_EQ(Idkaartregels::FotoBestand(S("LL_7.jpg"), S("/srv/fotos")), S("/srv/fotos/LL_7.jpg"));
    // Stored relative to the folder when inside it.
    EXPECT_EQ(Idkaartregels::RelatiefFotoPad(S("/srv/fotos/klas1/LL_7.jpg"), map), S("klas1/LL_7.jpg"));
    // A photo outside the folder keeps its full path, because a relative one would later be looked
    // up inside the folder.
    EXPECT_EQ(Idkaartregels::RelatiefFotoPad(S("/elders/LL_7.jpg"), map), S("/elders/LL_7.jpg"));
    // The default name is the folder, the prefix and the person's number: PS_ and 3 give PS_3.jpg.
    EXPECT_EQ(Idkaartregels::StandaardFoto(map, S("PS_"), 3), S("/srv/fotos/PS_3.jpg"));
}

TEST(IdkaartregelsTest, ANationalityIsBelgianByItsFirstFourLettersInAnyCase)
{
    // The fourth letter decides and the rest is free, so "Belgische" passes and "bel" is too
    // short. A leading space counts as a character, which is why " belg" fails in the list below.
    for (const char* ja : {"belg", "BELG", "Belgische", "belgië"})
        EXPECT_TRUE(Idkaartregels::IsBelgischeNationaliteit(S(ja))) << ja;
    for (const char* nee : {"Nederlandse", "bel", "", " belg"})
        EXPECT_FALSE(Idkaartregels::IsBelgischeNationaliteit(S(nee))) << nee;
}

// --- a pupil's card -----------------------------------------------------------------------

TEST_F(IdkaartTest, APupilOpensWithoutCardAndACardReadTwiceIsComparedOnce)
{
    auto* form = Leerling(cLotte);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().isEmpty() ? form->Caption() : form->Caption(), S("LL Steekkaart Identiteitskaart inlezen"));
    // Without a card: no chip yet, nothing to do.
    EXPECT_EQ(form->EDChipID()->text(), S("Niet geregistreerd"));
    // A chip that was never registered counts as different even without a card. That alone must
    // not enable the button, since there is nothing to write.
    EXPECT_TRUE(Rood(form->ItemChip()));
    EXPECT_FALSE(form->BBijwerken()->isEnabled());
    form->Vernieuwen();
    EXPECT_FALSE(form->BBijwerken()->isEnabled());

    // A card with another surname warns once, however often it is read.
    Kaart("lotte_andere_naam.json");
    // The first call compares the card and warns; the second finds the same card and must stay
    // silent. Taking it out and putting it back does not start the comparison over either, so
    // after three readings the count is still 1.
    form->Vernieuwen();
    form->Vernieuwen();
    Kaart(nullptr);
    form->Vernieuwen();
    EXPECT_FALSE(form->BelgIDFrame()->HaveCard());
    Kaart("lotte_andere_naam.json");
    form->Vernieuwen();
    EXPECT_EQ(Telling(S(cNaamWaarschuwing)), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(form->BBijwerken()->isEnabled());
    // Another card is compared again; its name is the pupil's.
    Kaart(nullptr);
    form->Vernieuwen();
    Kaart("lotte.json");
    form->Vernieuwen();
    // The count did not rise, so the new card was compared and its name was found equal.
    EXPECT_EQ(Telling(S(cNaamWaarschuwing)), 1);
    EXPECT_TRUE(Rood(form->ItemRijksregister()));
    EXPECT_TRUE(Rood(form->ItemAdres()));
    EXPECT_EQ(form->EDKaartStraat()->text(), S("Kerkstraat"));
    EXPECT_EQ(form->EDKaartNr()->text(), S("12"));
    EXPECT_EQ(form->EDKaartBus()->text(), S("3"));
    EXPECT_EQ(form->EDDeelgemeente()->text(), S("Mariakerke"));
    // The key of the municipality found for the card's postcode and town. The same 2 is expected
    // as LA_GEMEENTE_FK once the address is written.
    EXPECT_EQ(form->IDDeelgemeente(), 2);
    EXPECT_TRUE(form->CBAdres()->isEnabled());
    // The name is never changed.
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    EXPECT_EQ(Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 1")).toString(), S("Peeters"));
}

TEST_F(IdkaartTest, AnUnreadableCardIsToldOnceUntilItIsTakenOut)
{
    auto* form = Leerling(cLotte);
    ASSERT_NE(form, nullptr);
    const QString kapot = FDir.filePath(S("kapot.json"));
    QFile out(kapot);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The JSON breaks off after the key, so the file is there as a card but cannot be parsed.
    out.write("{ \"id\": ");
    out.close();
    FLezer->SetFileName(kapot);
    // Three ticks on the same broken card stand for a timer that keeps running while the user does
    // nothing. One message must do for all of them.
    for (int tik = 0; tik < 3; ++tik)
        TQumoForm::RunUserAction([&] { form->Vernieuwen(); });
    EXPECT_EQ(FDialogs.Texts().size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // The failed card does not count as present, so nothing of it can be compared or written.
    EXPECT_FALSE(form->BelgIDFrame()->HaveCard());
    // Taken out and a good card put in: read.
    Kaart(nullptr);
    // The reading without a card is needed: only then does the screen forget that it has already
    // reported the card.
    form->Vernieuwen();
    Kaart("lotte.json");
    form->Vernieuwen();
    EXPECT_TRUE(form->BelgIDFrame()->HaveCard());
    EXPECT_TRUE(form->BBijwerken()->isEnabled());
}

TEST_F(IdkaartTest, OnlyTheTickedItemsAreWrittenAndAnUntickedNationalNumberStays)
{
    // The stored national number differs from the card's and the photo is gone, so together with
    // the missing chip and another address all four items have something to write.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '14031299999', LL_FOTO = NULL WHERE LL_ID = 1"));
    auto* form = Leerling(cLotte);
    ASSERT_NE(form, nullptr);
    Kaart("lotte.json");
    form->Vernieuwen();
    // Every item that differs is ticked by itself; the user has to untick what should stay.
    for (QCheckBox* box : {form->CBChip(), form->CBRijksregister(), form->CBFoto(), form->CBAdres()}) {
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }
    // The edit shows the full path, whereas the record gets only "LL_1.jpg", the part below the
    // photo folder.
    EXPECT_EQ(form->EDFoto()->text(), FDir.path() + S("/fotos/LL_1.jpg"));
    // Unticked, and it stays so while the card stays in.
    form->CBRijksregister()->setChecked(false);
    // Another tick with the same card must not set the box again, or the choice would be lost
    // before the user could press the button.
    form->Vernieuwen();
    EXPECT_FALSE(form->CBRijksregister()->isChecked());
    ASSERT_TRUE(form->BBijwerken()->isEnabled());
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // A complete update is silent, so any text here is an error message and is printed.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 1")).toString(), S("14031299999"));
    EXPECT_EQ(Value(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 1")).toString(), S("LL_1.jpg"));
    EXPECT_TRUE(QFileInfo::exists(FDir.path() + S("/fotos/LL_1.jpg")));
    // One row of type 0 is expected, with the card's chip number and source type 1 for a pupil.
    EXPECT_EQ(Rows(S("SELECT CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE FROM CARDDEF WHERE CE_SOURCE_FK = 1 AND CE_SOURCETYPE = 1")),
              (QStringList{S("0|%1|1").arg(S(cLotteChip))}));
    // Type 13 is the official address. The pupil has one already, so it is overwritten and still
    // makes a single row.
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK FROM LEERLINGADRES "
                     "WHERE LA_LEERLING_FK = 1 AND LA_TYPEADRES_FKP = 13")),
              (QStringList{S("Kerkstraat|12|3|2")}));
    // Read again and compared: what was written is now equal.
    EXPECT_TRUE(form->CarddefRecOK());
    EXPECT_EQ(form->EDChipID()->text(), S(cLotteChip));
    EXPECT_FALSE(Rood(form->ItemChip()));
    EXPECT_FALSE(Rood(form->ItemFoto()));
    EXPECT_FALSE(Rood(form->ItemAdres()));
    // The national number was skipped and so still differs, but its box stays unticked.
    EXPECT_TRUE(Rood(form->ItemRijksregister()));
    EXPECT_FALSE(form->CBRijksregister()->isChecked());
    form->Vernieuwen();
    // A difference alone does not enable the button: an item must also be ticked, and the only one
    // still different is not.
    EXPECT_FALSE(form->BBijwerken()->isEnabled());
}

TEST_F(IdkaartTest, AChipOfAnotherPupilIsRefusedWithBothTextsAndTheRestIsWritten)
{
    // Pupil 2 already holds the chip of this card, which has to be in place before the screen
    // checks for it.
    Exec(S("INSERT INTO CARDDEF (CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK) VALUES "
           "(15801, 0, '%1', 1, 2)").arg(S(cLotteChip)));
    Exec(S("UPDATE LEERLING SET LL_FOTO = NULL WHERE LL_ID = 1"));
    auto* form = Leerling(cLotte);
    ASSERT_NE(form, nullptr);
    Kaart("lotte.json");
    form->Vernieuwen();
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // The order counts: first the text that names the present owner, then the general one.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Interne fout!!! \r\nChipID komt reeds 1 keer voor.\r\nToegewezen aan leerling met ID=2"),
                           S("Fout tijdens controle van CARDDEF!")}));
    // The refused chip is not stored, yet the number and the photo below are: each item succeeds
    // or fails by itself.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDEF WHERE CE_SOURCETYPE = 1 AND CE_SOURCE_FK = 1 AND CE_CARDTYPE = 0"))
                  .toInt(),
              0);
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 1")).toString(), S("14031200102"));
    EXPECT_EQ(Value(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 1")).toString(), S("LL_1.jpg"));
    EXPECT_EQ(form->EDChipID()->text(), S("Niet geregistreerd"));
}

TEST_F(IdkaartTest, TheServerRefusesAChipHeldByAStaffMemberAndTheOtherItemsGoOn)
{
    // The screen looks among pupils only; the server knows the chip anyway.
    Exec(S("INSERT INTO CARDDEF (CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK) VALUES "
           "(15802, 0, '%1', 2, 3)").arg(S(cLotteChip)));
    // The chip now belongs to staff member 3, so the screen's own search finds nothing and the
    // save goes on to the server, which refuses it.
    auto* form = Leerling(cLotte);
    ASSERT_NE(form, nullptr);
    Kaart("lotte.json");
    form->Vernieuwen();
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // Only the number of messages is checked here, not the wording of the server's refusal.
    EXPECT_EQ(FDialogs.Texts().size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // The count looks at all owners, so a second row for the pupil would make it 2.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDEF WHERE CE_CARDID = '%1'").arg(S(cLotteChip))).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 1")).toString(), S("14031200102"));
}

TEST_F(IdkaartTest, ATypedChipNumberCountsOnlyWhenValidAndTheSettingAllowsIt)
{
    {
        // The first screen shows the edit locked without the setting. It is closed before the
        // setting changes, and a new screen is opened to see the effect.
        auto* form = Leerling(cWout);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->EDChipID()->isReadOnly());
        form->close();
    }
    EditChip(true);
    auto* form = Leerling(cWout);
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->EDChipID()->isReadOnly());
    const QString geldig = S("00112233445566778899AABBCCDDEEFF");
    // A number that is too long is left to the end of the test, because the edit itself cuts it
    // off.
    const struct
    {
        QString Getypt;
        int Antwoord;
    } gevallen[] = {
        {QString(), 12},
        {geldig.left(31), 8},
        {S("00112233445566778899aabbccddeeff"), 4},
        {geldig, 0},
    };
    // No card is in the reader, so the typed number is the only thing that can enable the button.
    // The order is typing first, then a reading, because the button follows at the reading.
    for (const auto& geval : gevallen) {
        Typing::Type(form->EDChipID(), geval.Getypt);
        EXPECT_EQ(Idkaartregels::ControleerChipID(form->EDChipID()->text()), geval.Antwoord)
            << geval.Getypt.toStdString();
        form->Vernieuwen();
        EXPECT_EQ(form->BBijwerken()->isEnabled(), geval.Antwoord == 0) << geval.Getypt.toStdString();
        // The box stays available even for a wrong number; only the button is held back.
        EXPECT_TRUE(form->CBChip()->isEnabled());
    }
    // The edit takes at most 32 characters.
    Typing::Type(form->EDChipID(), geldig + S("0"));
    // Of the 33 characters typed the last is dropped, which leaves the valid number from before.
    EXPECT_EQ(form->EDChipID()->text(), geldig);
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // A typed chip is stored just like a read one, as type 0 for the pupil.
    EXPECT_EQ(Rows(S("SELECT CE_CARDTYPE, CE_CARDID FROM CARDDEF WHERE CE_SOURCETYPE = 1 AND CE_SOURCE_FK = 2")),
              (QStringList{S("0|") + geldig}));
    EXPECT_TRUE(form->CarddefRecOK());
}

TEST_F(IdkaartTest, APupilWithoutOfficialAddressGetsOneOfTypeOWithMailing)
{
    // Her official address becomes another one.
    Exec(S("UPDATE LEERLINGADRES SET LA_TYPEADRES_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'ALA') "
           "WHERE LA_LEERLING_FK = 1 AND LA_TYPEADRES_FKP = 13"));
    // Opened after the change, so the screen finds no address of type 13 and has to add one.
    auto* form = Leerling(cLotte);
    ASSERT_NE(form, nullptr);
    Kaart("lotte.json");
    form->Vernieuwen();
    ASSERT_TRUE(form->CBAdres()->isEnabled());
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // The new row has what an update of an existing address does not need to fill in: the type,
    // the mailing mark and the name, surname first.
    EXPECT_EQ(Rows(S("SELECT LA_TYPEADRES_FKP, LA_MAILING, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK, LA_NAAM "
                     "FROM LEERLINGADRES WHERE LA_LEERLING_FK = 1 AND LA_TYPEADRES_FKP = 13")),
              (QStringList{S("13|+|Kerkstraat|12|3|2|Peeters Lotte")}));
    EXPECT_FALSE(Rood(form->ItemAdres()));
    // Only official addresses are counted, so the one that was changed to ALA is not among them.
    EXPECT_EQ(form->CDSAdres()->RecordCount(), 1);
}

TEST_F(IdkaartTest, SeveralSubMunicipalitiesAskAndCancelLeavesTheAddressUnprocessed)
{
    auto* form = Leerling(cWout);
    ASSERT_NE(form, nullptr);
    Kaart("koksijde.json");
    QString titel;
    int rijen = 0;
    // The first function causes the dialog and the second answers it while it is open. The result
    // tells whether the dialog came at all, which separates a cancelled choice from a question
    // never asked.
    const bool gevraagd = Modaldialogs::WithModal<TSelectDeelgemeenteForm>(
        [&] { form->Vernieuwen(); },
        [&](TSelectDeelgemeenteForm& dialoog) {
            // The title and the number of rows are copied while the dialog is open, since the
            // checks run after it has closed.
            titel = dialoog.Titel();
            rijen = dialoog.DS()->DataSet()->RecordCount();
            dialoog.findChild<QPushButton*>(S("BAnnuleer"))->click();
        });
    EXPECT_TRUE(gevraagd);
    EXPECT_EQ(titel, S("De combinatie postnummer/fusiegemeente op de idcard, geeft\r\nmeerdere mogelijkheden voor de "
                       "deelgemeente.\r\nGelieve een keuze te maken a.u.b.."));
    // Koksijde, Oostduinkerke and Wulpen.
    EXPECT_EQ(rijen, 3);
    // With no choice made the key is -1, and the edit says so in words.
    EXPECT_EQ(form->IDDeelgemeente(), -1);
    EXPECT_EQ(form->EDDeelgemeente()->text(), S("Niet gevonden in GemeentenTabel."));
    EXPECT_TRUE(Rood(form->ItemAdres()));
    // The address differs, but without a municipality it cannot be written, so its box is not
    // offered.
    EXPECT_FALSE(form->CBAdres()->isEnabled());
    const QString voor = Rows(S("SELECT LA_STRAAT FROM LEERLINGADRES WHERE LA_LEERLING_FK = 2 AND LA_TYPEADRES_FKP = 13"))
                             .join(u',');
    // With the other three items unticked, the address is the only one left that could enable the
    // button.
    form->CBChip()->setChecked(false);
    form->CBRijksregister()->setChecked(false);
    form->CBFoto()->setChecked(false);
    // This reading runs outside WithModal. The card has already been compared, so the question
    // must not come back.
    form->Vernieuwen();
    EXPECT_FALSE(form->BBijwerken()->isEnabled());
    // The update is called directly, past the disabled button, to show that the update itself also
    // leaves the address alone.
    form->Bijwerken();
    EXPECT_EQ(Rows(S("SELECT LA_STRAAT FROM LEERLINGADRES WHERE LA_LEERLING_FK = 2 AND LA_TYPEADRES_FKP = 13")).join(u','),
              voor);

    // Another pupil's screen with the same card: Oostduinkerke chosen.
    auto* tweede = Leerling(cLotte);
    ASSERT_NE(tweede, nullptr);
    // The choice belongs to the screen and not to the card: the same card in a new screen is asked
    // about again.
    Modaldialogs::WithModal<TSelectDeelgemeenteForm>([&] { tweede->Vernieuwen(); },
                                                     [&](TSelectDeelgemeenteForm& dialoog) {
                                                         TDataSet* ds = dialoog.DS()->DataSet();
                                                         // The dialog gives back the row its dataset stands
                                                         // on, so the choice is made by moving to that row
                                                         // before pressing OK.
                                                         EXPECT_TRUE(ds->Locate(S("GM_DEELGEMEENTE"), S("Oostduinkerke")));
                                                         dialoog.findChild<QPushButton*>(S("BOK"))->click();
                                                     });
    EXPECT_EQ(tweede->IDDeelgemeente(), 9102);
    EXPECT_EQ(tweede->EDDeelgemeente()->text(), S("Oostduinkerke"));
    EXPECT_TRUE(tweede->CBAdres()->isEnabled());
}

TEST_F(IdkaartTest, NoMatchingSubMunicipalityIsToldAndKeepsTheAddressBoxDisabled)
{
    auto* form = Leerling(cWout);
    ASSERT_NE(form, nullptr);
    // This writes kaart_Belg.json and puts it in the reader; the block below rewrites that same
    // file before the screen reads it.
    KaartMetNationaliteit("koksijde.json", S("Belg"));
    // The same card, its postcode unknown.
    {
        // If the reader reported no card, the file name would be empty and opening would fail,
        // which ends the test here and not in a later check.
        QFile in(FLezer->CardPresent() ? FDir.filePath(S("kaart_Belg.json")) : QString());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QJsonObject kaart = QJsonDocument::fromJson(in.readAll()).object();
        in.close();
        // Inserting under an existing key replaces the whole address, so nothing of the old one
        // remains. No municipality in the database has this postcode and name.
        kaart.insert(S("address"), QJsonObject{{S("StreetAndNumber"), S("Nergensstraat 1")},
                                               {S("Zip"), S("9999")},
                                               {S("Municipality"), S("Nergens")}});
        // The file is emptied first, because the new text may be shorter than the old. It is
        // closed by the end of the block, before the screen reads the card.
        QFile out(FDir.filePath(S("kaart_Belg.json")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(kaart).toJson());
    }
    form->Vernieuwen();
    EXPECT_TRUE(FDialogs.Texts().contains(S("De combinatie postnummer/fusiegemeente op de idcard, komt\r\nniet overeen met "
                                            "een deelgemeente in de databank.\r\n")))
        << FDialogs.Texts().join(u'|').toStdString();
    // The edit shows the same text as after a cancelled choice; only the dialog tells the two
    // cases apart.
    EXPECT_EQ(form->EDDeelgemeente()->text(), S("Niet gevonden in GemeentenTabel."));
    EXPECT_FALSE(form->CBAdres()->isEnabled());
}

TEST_F(IdkaartTest, TheServerWritesARecordOnlyWithTheEditRightOfItsTablesScreens)
{
    // The identity-card screens' rights alone write nothing of the records;
    // with the record screens' edit rights they do.
    FServer.CreateUser(S("kaartlezer"), {{S("TLeerlingIDCardForm"), 15}, {S("TPersoneelIDCardForm"), 15}});
    FServer.CreateUser(S("secretariaat"), {{S("TLeerlingIDCardForm"), 15}, {S("TPersoneelIDCardForm"), 15},
                                           {S("TLeerlingBrowseForm"), 5}, {S("TPersoneelBrowseForm"), 5},
                                           {S("TLeerlingAdresForm"), 5}});
    // Each case names a provider, the key that selects one record, the field to change and a query
    // that reads the field straight from the table.
    const struct
    {
        const char* Provider;
        const char* Sleutel;
        int ID;
        const char* Veld;
        const char* Controle;
    } gevallen[] = {
        {"DSPUpdLLFiche", "LL_ID", cLotte, "LL_RIJKSREGISTERNR", "SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 1"},
        {"DSPUpdLLAdres", "LL_ID", cLotte, "LA_STRAAT",
         "SELECT LA_STRAAT FROM LEERLINGADRES WHERE LA_LEERLING_FK = 1 AND LA_TYPEADRES_FKP = 13"},
        {"DSPUpdPSFiche", "PS_ID", cSofie, "PS_RIJKSREGISTERNUMMER",
         "SELECT PS_RIJKSREGISTERNUMMER FROM PERSONEEL WHERE PS_ID = 3"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Provider);
        // The order matters. The refused user goes first, while the table still holds its old
        // value; the other way round the new value would already be there and the check for a
        // refusal would fail.
        for (const char* gebruiker : {"kaartlezer", "secretariaat"}) {
            const bool mag = QLatin1String(gebruiker) == QLatin1String("secretariaat");
            // Each user gets a connection of his own, so the server judges the change by the
            // rights of that login.
            const auto verbinding = FServer.Login(S(gebruiker));
            TQumoClientDataSet rijen(S(geval.Provider), verbinding);
            // The key must be set before Open, because it decides which record is fetched.
            rijen.ParamByName(S(geval.Sleutel))->SetValue(geval.ID);
            rijen.Open();
            // Both users may read the record, so the difference lies in the writing alone.
            ASSERT_FALSE(rijen.IsEmpty());
            rijen.Edit();
            rijen.FieldByName(S(geval.Veld))->SetAsString(S("12345678901"));
            if (mag) {
                rijen.Post();
                EXPECT_EQ(Value(S(geval.Controle)).toString(), S("12345678901")) << gebruiker;
            } else {
                // Any exception will do; what counts is the check that the table has not changed.
                EXPECT_ANY_THROW(rijen.Post()) << gebruiker;
                // The refused row is still being edited, so the change is dropped before the
                // dataset goes away.
                rijen.Cancel();
                EXPECT_NE(Value(S(geval.Controle)).toString(), S("12345678901")) << gebruiker;
            }
        }
    }
}

// --- a staff member's card ----------------------------------------------------------------

TEST_F(IdkaartTest, AStaffMembersNationalAndCardNumberAreWrittenTogetherAndAnUntickedBoxStays)
{
    // Without a stored photo the card's photo is sure to differ, so its box can be unticked to
    // test that the choice is kept.
    Exec(S("UPDATE PERSONEEL SET PS_FOTO = NULL WHERE PS_ID = 3"));
    auto* form = Personeel(cSofie);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Steekkaart Identiteitskaart inlezen"));
    EXPECT_EQ(form->EDChipID()->text(), S("Niet geregistreerd"));
    Kaart("sofie_martens.json");
    form->Vernieuwen();
    EXPECT_TRUE(Rood(form->ItemRijksregister()));
    EXPECT_TRUE(Rood(form->ItemKaartnummer()));
    EXPECT_TRUE(Rood(form->ItemFoto()));
    EXPECT_EQ(form->EDFoto()->text(), FDir.path() + S("/fotos/PS_3.jpg"));
    EXPECT_TRUE(form->BBijwerken()->isEnabled());
    // Compared on every refresh; an unticked box stays unticked.
    form->CBFoto()->setChecked(false);
    form->CBChip()->setChecked(false);
    // The staff screen compares again at each reading, so two readings in a row show that the
    // comparison does not tick the boxes again.
    form->Vernieuwen();
    form->Vernieuwen();
    EXPECT_FALSE(form->CBFoto()->isChecked());
    EXPECT_FALSE(form->CBChip()->isChecked());
    EXPECT_TRUE(form->CBFoto()->isEnabled());
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // Both numbers come from one update. The photo was unticked and stays null, which COALESCE
    // turns into nothing, so the row ends in a bare bar.
    EXPECT_EQ(Rows(S("SELECT PS_RIJKSREGISTERNUMMER, PS_NUMMERIDENTITEITSKAART, COALESCE(PS_FOTO, '') FROM PERSONEEL "
                     "WHERE PS_ID = 3")),
              (QStringList{S("88022700268|592222222221|")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDEF WHERE CE_SOURCETYPE = 2 AND CE_SOURCE_FK = 3 AND CE_CARDTYPE = 0"))
                  .toInt(),
              0);
    EXPECT_FALSE(Rood(form->ItemRijksregister()));
    EXPECT_FALSE(Rood(form->ItemKaartnummer()));
    // The skipped photo still counts as different, unlike the two numbers that were just written.
    EXPECT_TRUE(Rood(form->ItemFoto()));

    // The chip now: registered as the staff member's.
    form->CBChip()->setChecked(true);
    // The reading after the box is ticked lets the button follow the new choice before it is
    // clicked.
    form->Vernieuwen();
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // Source type 2 makes the chip the staff member's; only this second update may add the row, as
    // the count of 0 above shows.
    EXPECT_EQ(Rows(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_SOURCETYPE = 2 AND CE_SOURCE_FK = 3 AND CE_CARDTYPE = 0")),
              (QStringList{S("534C494E0002BB01534C494E0002BB01")}));
    EXPECT_FALSE(Rood(form->ItemChip()));
}

TEST_F(IdkaartTest, AStaffChipOfAnotherStaffMemberIsRefusedWithItsOwnText)
{
    // Here the present owner is staff member 1, so the search among staff finds the chip and the
    // screen refuses it itself.
    Exec(S("INSERT INTO CARDDEF (CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK) VALUES "
           "(15803, 0, '534C494E0002BB01534C494E0002BB01', 2, 1)"));
    auto* form = Personeel(cSofie);
    ASSERT_NE(form, nullptr);
    Kaart("sofie_martens.json");
    form->Vernieuwen();
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // The first text names a staff member where the pupils' screen names a pupil; the second text
    // is the same in both.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Interne fout!!! \r\nChipID komt reeds 1 keer voor.\r\nToegewezen aan personeelslid met ID=1"),
                           S("Fout tijdens controle van CARDDEF!")}));
    // As with pupils, the refused chip does not hold back the other items.
    EXPECT_EQ(Value(S("SELECT PS_RIJKSREGISTERNUMMER FROM PERSONEEL WHERE PS_ID = 3")).toString(), S("88022700268"));
}

// --- a participant's card -----------------------------------------------------------------

class VwoIdkaartTest : public IdkaartTest
{
protected:
    // The participants' screens need one module more, loaded after the ones that all identity-card
    // tests share.
    void SetUp() override
    {
        IdkaartTest::SetUp();
        LoadModule("adultcourses");
    }

    // Gives one entry per stored reading, oldest key first, with the fields joined by bars. The
    // photo is not compared byte for byte: the last field is 1 when it has any content.
    QStringList Lezingen(int cursist)
    {
        return Rows(S("SELECT LLE_CHIPNUMMER, LLE_KAARTNUMMER, LLE_NATIONALITEIT, LLE_NAAM, LLE_VOORNAAM1, "
                      "LLE_VOORNAAM2, LLE_ADRES, LLE_GEMEENTE, LENGTH(LLE_FOTO) > 0 FROM LEERLINGEID "
                      "WHERE LLE_LEERLING_FK = %1 ORDER BY LLE_ID")
                        .arg(cursist));
    }
};

TEST_F(VwoIdkaartTest, ABelgianNationalityInAnyCaseLeavesItAndAnotherAsksForAChoice)
{
    // The stored national number is made different from the card's, so that leaving it unticked
    // has a visible effect at the end.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '85041299999' WHERE LL_ID = %1").arg(cCursist));
    auto* form = Cursist(cCursist);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Steekkaart Identiteitskaart inlezen"));
    EXPECT_TRUE(form->EDChipID()->text().isEmpty());
    EXPECT_FALSE(form->BEIDBewaren()->isEnabled());
    // The warning ends with the nationality as it stands on the card, so this text can appear only
    // for the third case.
    const QString waarschuwing = S("Geen Belgische nationaliteit.\r\nGelieve de nationaliteit manueel aan te passen.\r\n"
                                   "Nationaliteit op id-kaart = Nederlandse");
    // Both spellings of the Belgian nationality count as equal to the record; the other one
    // differs, opens the choice and brings the warning.
    const struct
    {
        const char* Nationaliteit;
        bool Verschillend;
    } gevallen[] = {{"belg", false}, {"BELG", false}, {"Nederlandse", true}};
    for (const auto& geval : gevallen) {
        Kaart(nullptr);
        form->Vernieuwen();
        // Cleared after the card is out and before the next goes in, so the check below sees only
        // the texts of this round.
        FDialogs.Clear();
        KaartMetNationaliteit("cursist_nl.json", S(geval.Nationaliteit));
        // A new card number each time, so each is compared.
        form->CDSLeerling()->Close();
        // The participant is fetched again, so each card is compared with the record as it is in
        // the database.
        form->CDSLeerling()->Open();
        form->Vernieuwen();
        EXPECT_EQ(form->EDKaartNationaliteit()->text(), S(geval.Nationaliteit));
        EXPECT_EQ(Rood(form->ItemNationaliteit()), geval.Verschillend) << geval.Nationaliteit;
        EXPECT_EQ(form->CBNationaliteit()->isEnabled(), geval.Verschillend) << geval.Nationaliteit;
        EXPECT_EQ(form->LUNationaliteit()->isEnabled(), geval.Verschillend) << geval.Nationaliteit;
        EXPECT_EQ(FDialogs.Texts().contains(waarschuwing), geval.Verschillend)
            << FDialogs.Texts().join(u'|').toStdString();
    }
    // The user picks the nationality; written with the rest.
    const int nl = form->LUNationaliteit()->findText(S("Nederland"), Qt::MatchContains);
    // Without this check a missing country would give -1 and simply empty the choice.
    ASSERT_GE(nl, 0);
    form->LUNationaliteit()->setCurrentIndex(nl);
    // The list keeps the key of each country beside its text; that key is what must end up in
    // LL_NATIONALITEIT_FK.
    const qint64 id = form->LUNationaliteit()->currentData().toLongLong();
    // The other four items are unticked, so the nationality is the only one left to write.
    form->CBRijksregister()->setChecked(false);
    form->CBChip()->setChecked(false);
    form->CBFoto()->setChecked(false);
    form->CBAdres()->setChecked(false);
    form->Vernieuwen();
    ASSERT_TRUE(form->BBijwerken()->isEnabled());
    FDialogs.Clear();
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(cCursist)).toString(),
              S("85041299999"));
    EXPECT_FALSE(form->CBRijksregister()->isChecked());
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The chosen key is in the record, while the unticked national number below still has its old
    // value.
    EXPECT_EQ(Value(S("SELECT LL_NATIONALITEIT_FK FROM LEERLING WHERE LL_ID = %1").arg(cCursist)).toLongLong(), id);
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(cCursist)).toString(),
              S("85041299999"));
}

TEST_F(VwoIdkaartTest, SavingACardTwiceKeepsOneReadingAndAnotherCardAddsOne)
{
    auto* form = Cursist(cCursist);
    ASSERT_NE(form, nullptr);
    // The participant starts without readings, so each row found later comes from this test.
    EXPECT_TRUE(Lezingen(cCursist).isEmpty());
    Kaart("cursist_belg.json");
    form->Vernieuwen();
    ASSERT_TRUE(form->BEIDBewaren()->isEnabled());
    Qumodlg::RunAction([&] { form->BEIDBewaren()->click(); });
    // Saving the same card again is reported as a success too, but must not add a row.
    Qumodlg::RunAction([&] { form->BEIDBewaren()->click(); });
    EXPECT_EQ(Telling(S("eID werd succesvol opgeslagen.")), 2);
    EXPECT_EQ(Lezingen(cCursist),
              (QStringList{S("534C494E0003CC01534C494E0003CC01|593333333331|BELG|Aydin|Sofie||Molenstraat 14/B|9000|1")}));
    // The dataset for the readings is closed again after saving and is not left open by the
    // screen.
    EXPECT_FALSE(form->CDSEID()->Active());
    Kaart(nullptr);
    // A reading without a card separates the two cards, as when a user changes them.
    form->Vernieuwen();
    Kaart("cursist_nl.json");
    form->Vernieuwen();
    Qumodlg::RunAction([&] { form->BEIDBewaren()->click(); });
    // The second card has its own chip and card number, so it is kept beside the first, for the
    // same participant.
    EXPECT_EQ(Lezingen(cCursist).size(), 2);

    // The readings kept, in the shared dialog.
    int rijen = 0;
    Modaldialogs::WithModal<TEIDDetailsForm>([&] { form->BReedsIngelezen()->click(); },
                                             [&](TEIDDetailsForm& dialoog) {
                                                 // The rows are counted while the dialog is open, and
                                                 // then it is closed, because WithModal returns only
                                                 // after that.
                                                 rijen = dialoog.CDSLLEID->RecordCount();
                                                 dialoog.close();
                                             });
    EXPECT_EQ(rijen, 2);

    // Printed from the stored readings.
    const QString pdf = FDir.filePath(S("eid.pdf"));
    form->ReportExport(S("eID afdrukken"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Gegevens identiteitskaart"))) << tekst.toStdString();
    // This chip number is on the second card only, so the print shows the stored readings and not
    // just the first one.
    EXPECT_TRUE(tekst.contains(S("534C494E0003CC02534C494E0003CC02"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Nederlandse"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Aydin"))) << tekst.toStdString();
}

TEST_F(VwoIdkaartTest, WithoutACardATypedChipEnablesSavingWhichStoresNothingAndTellsWhy)
{
    // The setting has to be there before the screen opens, or the chip edit could not be typed in.
    EditChip(true);
    auto* form = Cursist(cCursist);
    ASSERT_NE(form, nullptr);
    form->Vernieuwen();
    // With neither a card nor a typed number there is nothing to save; a valid typed number alone
    // then enables the button.
    EXPECT_FALSE(form->BEIDBewaren()->isEnabled());
    Typing::Type(form->EDChipID(), S("00112233445566778899AABBCCDDEEFF"));
    form->Vernieuwen();
    ASSERT_TRUE(form->BEIDBewaren()->isEnabled());
    form->BEIDBewaren()->click();
    // The button is enabled by the number, but a reading needs the data on the card, so the click
    // ends in this single message and the table stays empty.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Zonder identiteitskaart in de lezer kan er geen eID bewaard worden.")})
        << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(Lezingen(cCursist).isEmpty());
    EXPECT_FALSE(form->CDSEID()->Active());
}

TEST_F(VwoIdkaartTest, AParticipantWithoutOfficialAddressGetsTheCardsOne)
{
    auto* form = Cursist(cCursist);
    ASSERT_NE(form, nullptr);
    // No official address at the start, so the update has to add one and not change one.
    EXPECT_EQ(form->CDSAdres()->RecordCount(), 0);
    Kaart("cursist_belg.json");
    form->Vernieuwen();
    EXPECT_EQ(form->EDDeelgemeente()->text(), S("Gent"));
    Qumodlg::RunAction([&] { form->BBijwerken()->click(); });
    // The card gives the address as "Molenstraat 14/B" in one piece. It is split into the street,
    // the number 14 and the box B, and the key 1 goes with the Gent shown above.
    EXPECT_EQ(Rows(S("SELECT LA_MAILING, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK FROM LEERLINGADRES "
                     "WHERE LA_LEERLING_FK = %1 AND LA_TYPEADRES_FKP = 13")
                       .arg(cCursist)),
              (QStringList{S("+|Molenstraat|14|B|1")}));
    // The other ticked items are written by the same click.
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(cCursist)).toString(),
              S("85041210092"));
}

// --- the files' links -----------------------------------------------------------------------

TEST_F(VwoIdkaartTest, EachScreenOpensFromItsFilesLink)
{
    // The DKO file opened further down is the reason for this extra module, which the fixture does
    // not load.
    LoadModule("artscourses");
    // The pupil list from the menu, its file, the link.
    ASSERT_NE(Leerling(cLotte), nullptr);
    // The same list is now opened through the menu, so the path from the main window is covered as
    // well as the direct one.
    TQumoDBForm* list = UitMenu("TLeerlingOverzichtForm");
    ASSERT_NE(list, nullptr);
    auto* fiche = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(list, S("TLeerlingFicheForm"), list->MainDataSource()));
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(OpenLink<TLeerlingIDCardForm>(fiche, "Identiteitskaart lezen"), nullptr);
    // The list moves to another pupil before the search file is opened. Finding pupil 2 in its
    // card screen shows that the row is passed on.
    ASSERT_TRUE(list->MainDataSet()->Locate(S("LL_ID"), cWout));
    auto* zoek = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(list, S("TSearchLeerlingFicheForm"), list->MainDataSource()));
    ASSERT_NE(zoek, nullptr);
    auto* gezocht = OpenLink<TSearchLLIDCardForm>(zoek, "Identiteitskaart lezen");
    ASSERT_NE(gezocht, nullptr);
    EXPECT_EQ(gezocht->Caption(), S("Zoeken Leerling Identiteitskaart inlezen"));
    EXPECT_EQ(gezocht->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cWout);

    // This file is opened without a list, so no row is passed on and its dataset must be told
    // which pupil to show.
    auto* dko = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TDKOLeerlingFicheForm")));
    ASSERT_NE(dko, nullptr);
    auto* dkoLeerling = dynamic_cast<TQumoClientDataSet*>(dko->MainDataSet());
    ASSERT_NE(dkoLeerling, nullptr);
    // The dataset is closed, given its key and opened again, because a parameter counts only when
    // the rows are fetched.
    dkoLeerling->Close();
    dkoLeerling->ParamByName(S("LL_ID"))->SetAsInteger(cLotte);
    dkoLeerling->Open();
    auto* dkoKaart = OpenLink<TDKOLeerlingIDCardForm>(dko, "Identiteitskaart inlezen");
    ASSERT_NE(dkoKaart, nullptr);
    EXPECT_EQ(dkoKaart->Caption(), S("DKO LL Steekkaart Identiteitskaart inlezen"));
    EXPECT_EQ(dkoKaart->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cLotte);

    TQumoDBForm* staf = UitMenu("TPersoneelOverzichtForm");
    ASSERT_NE(staf, nullptr);
    // The same order as for pupils: first the row in the list, then the file, then its link, which
    // must show that staff member.
    ASSERT_TRUE(staf->MainDataSet()->Locate(S("PS_ID"), cSofie));
    auto* stafFiche = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(staf, S("TPersoneelFicheForm"), staf->MainDataSource()));
    ASSERT_NE(stafFiche, nullptr);
    auto* personeel = OpenLink<TPersoneelIDCardForm>(stafFiche, "Identiteitskaart lezen");
    ASSERT_NE(personeel, nullptr);
    EXPECT_EQ(personeel->CDSPersoneel()->FieldByName(S("PS_ID"))->AsInteger(), cSofie);
    auto* cursist = Cursist(cCursist);
    ASSERT_NE(cursist, nullptr);
    // The participant must come through both the institution and the list, so this last check
    // covers the longest path.
    EXPECT_EQ(cursist->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cCursist);
}

} // namespace
