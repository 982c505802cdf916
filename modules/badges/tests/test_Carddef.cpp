// The cards and fingerprints of Marie Claes (pupil 7) and Sofie Martens
// (staff member 3) on the demo school, opened through the links "Beheer ID
// kaarten" of their files: the eID chip that only the setting lets change,
// type 0 never chosen by hand, hexadecimal ids only, a MiFare card read
// (new or replacing) and printed, and the fingerprint templates stored
// sealed and never read back.

#include "Frmcarddef.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Mifare.h"
#include "devices/Scandllinvk.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Tests compare its result with a QStringList, so both the row order of the dataset and the number
// of rows count.
const auto Column = Datasetkolom::Waarden;

// The card reader and the fingerprint scanner are installed through setters that are not tied to
// this object. A test can therefore swap them at any moment, and TearDown has to take them out
// again.
class CarddefTest : public TModuleTest
{
protected:
    CarddefTest() : TModuleTest("CarddefTest") {}

    // The modules are loaded before a test body runs, since Open creates its screens by class name
    // alone.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupiladmin");
        LoadModule("staffadmin");
        LoadModule("badges");
    }

    // Both devices are taken out before the base class cleans up, so the next test meets no
    // leftover reader. The scanner's file lies in FDir, which disappears with the fixture.
    void TearDown() override
    {
        Mifare::SetReader(nullptr);
        Scandllinvk::SetScanner(nullptr);
        TModuleTest::TearDown();
    }

    // The screen through the link of the person's file, opened from its list.
    template <class T>
    T* Open(const char* lijst, const char* fiche, const char* sleutel, int id)
    {
        // The cast gives null both when no form came back and when it is of another class. The
        // helper then returns nullptr, so callers check its result with ASSERT_NE before they use
        // it.
        auto* list = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S(lijst)));
        EXPECT_NE(list, nullptr) << lijst;
        if (!list)
            return nullptr;
        // The list must stand on the person's row before the file is made, because the file is
        // opened on the list's own data source.
        EXPECT_TRUE(list->MainDataSet()->Locate(S(sleutel), id));
        auto* file = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(list, S(fiche), list->MainDataSource()));
        EXPECT_NE(file, nullptr) << fiche;
        if (!file)
            return nullptr;
        TQumoForm* geopend = nullptr;
        // geopend stays null when the link opens no form. The check below then prints the texts of
        // the dialogs shown, which usually tell the reason.
        Qumodlg::RunAction([&] { geopend = file->OpenFormLink(S("Beheer ID kaarten")); });
        auto* form = dynamic_cast<T*>(geopend);
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // The tests count on pupil 7 having one MiFare card and one chip at the start.
    TLeerlingCardDefForm* Leerling()
    {
        return Open<TLeerlingCardDefForm>("TLeerlingOverzichtForm", "TLeerlingFicheForm", "LL_ID", 7);
    }

    // Each call rewrites the same file and installs a new scanner on it, so a second call in a
    // test changes what the next scan delivers. A failing ASSERT here leaves only this helper, not
    // the test that called it.
    void Scanner(const QJsonArray& lezers, const QJsonObject& sjablonen)
    {
        const QString bestand = FDir.filePath(S("scanner.json"));
        QFile file(bestand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{S("scanners"), lezers}, {S("templates"), sjablonen}}).toJson());
        // Closing writes the buffered text to disk before the scanner can read the file.
        file.close();
        Scandllinvk::SetScanner(std::make_shared<TFingerScannerFile>(bestand));
    }

    // Gives one "type|template" entry per stored row, with the template opened, so tests can
    // compare readable text while the table itself is checked for sealed values.
    QStringList Sjablonen(const char* tabel, int persoon)
    {
        QStringList uit;
        for (const QString& rij : Rows(S("SELECT BMT_TEMPLATETYPE, BMT_TEMPLATEDATA FROM %1 WHERE BMT_SOURCE_FK = %2 "
                                         "ORDER BY BMT_TEMPLATETYPE")
                                           .arg(S(tabel))
                                           .arg(persoon))) {
            // The row is cut at its first bar only, so a bar inside the template does no harm. A
            // row "1|" plus the sealed text comes back as "1|tmpl-een".
            const QString sjabloon = rij.mid(rij.indexOf(u'|') + 1);
            EXPECT_TRUE(Secrets::IsSealed(sjabloon)) << rij.toStdString();
            uit << rij.left(rij.indexOf(u'|') + 1) + Secrets::Open(sjabloon);
        }
        return uit;
    }

    // The type as the user picks it in the list.
    static void Kies(TCardDefBaseForm* form, const char* type)
    {
        // findText gives -1 for a text that is not in the list, and setting that index would
        // merely empty the choice. The assertion stops before that.
        const int index = form->CBType()->findText(S(type));
        ASSERT_GE(index, 0) << type;
        form->CBType()->setCurrentIndex(index);
        // Qt sends activated only for a choice by the user, not for setCurrentIndex. It is emitted
        // by hand so that whatever listens to it runs as after a real pick.
        emit form->CBType()->activated(index);
    }

    QTemporaryDir FDir;
};

TEST_F(CarddefTest, TheChipChangesOnlyWithTheSettingAndIsNeverChosenByHand)
{
    auto* form = Leerling();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* kaarten = form->CDSCardDef();
    // The MiFare card comes first and the chip second; the descriptions are expected in the same
    // order.
    EXPECT_EQ(Column(*kaarten, "CE_CARDID"), (QStringList{S("0A000007"), S("5A3F09C2D1E4")}));
    EXPECT_EQ(Column(*kaarten, "CE_CARDTYPEOMSCHRIJVING"), (QStringList{S("MiFare kaart"), S("Chip identiteitskaart")}));
    ASSERT_TRUE(kaarten->Locate(S("CE_CARDTYPE"), 0));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    // The refusal is also tested on the dataset itself, so it does not hang on the disabled action
    // alone.
    EXPECT_THROW(kaarten->Edit(), EAbort);
    ASSERT_TRUE(kaarten->Locate(S("CE_CARDTYPE"), 1));
    EXPECT_TRUE(Enabled(form, "AWijzigen"));

    // A new card: type 0 is refused, a lower-case id too; the row stays.
    Trigger(form, "ANieuw");
    // The new row is tied to its owner before anything is typed: source type 1 stands for a pupil,
    // and 7 is the pupil's own number.
    EXPECT_EQ(kaarten->FieldByName(S("CE_SOURCETYPE"))->AsInteger(), 1);
    EXPECT_EQ(kaarten->FieldByName(S("CE_SOURCE_FK"))->AsInteger(), 7);
    Kies(form, "Chip identiteitskaart");
    // Besides the message, the refused choice must leave the type empty in the row; otherwise a
    // later save could still store type 0.
    EXPECT_TRUE(FDialogs.Texts().contains(S("Toevoegen van kaart type=0 niet toegeleaten")))
        << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(kaarten->FieldByName(S("CE_CARDTYPE"))->IsNull());
    Kies(form, "MiFare kaart");
    // This id differs from the accepted one further down only in the case of its letters, so the
    // refusal can come from nothing else.
    Typing::Type(form->EDCardID(), S("0a0000ff"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("ID Kaart moet hexadecimale waarde zijn"));
    // The row is still being inserted after the refused save, so the id can be retyped and saved
    // without starting a new card.
    EXPECT_EQ(kaarten->State(), dsInsert);
    Typing::Type(form->EDCardID(), S("0A0000FF"));
    Trigger(form, "ABewaren");
    // The check reads the table rather than the dataset, which shows that the save really arrived
    // there.
    EXPECT_EQ(Rows(S("SELECT CE_CARDTYPE, CE_SOURCETYPE FROM CARDDEF WHERE CE_CARDID = '0A0000FF' AND CE_SOURCE_FK = 7")),
              (QStringList{S("1|1")}));
}

TEST_F(CarddefTest, WithTheSettingTheChipCanBeEdited)
{
    {
        // The block ends the ini object, after UpdateFile, before the screen is opened, so the
        // setting is in the file when the screen is created.
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("CSQumoAdmin"), S("EditChipIDField"), true);
        ini.UpdateFile();
    }
    auto* form = Leerling();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->EditID());
    TQumoClientDataSet* kaarten = form->CDSCardDef();
    ASSERT_TRUE(kaarten->Locate(S("CE_CARDTYPE"), 0));
    EXPECT_TRUE(Enabled(form, "AWijzigen"));
    Trigger(form, "AWijzigen");
    Typing::Type(form->EDCardID(), S("5A3F09C2D1E5"));
    Trigger(form, "ABewaren");
    // Row 1502 is the pupil's chip. The same row now holds the new id, ending in E5 instead of E4,
    // so it was edited in place and not added.
    EXPECT_EQ(Value(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_ID = 1502")).toString(), S("5A3F09C2D1E5"));
}

TEST_F(CarddefTest, AMiFareCardIsReadNewOrReplacingAndPrintedOnRequest)
{
    // The reader hands out its ids in order, one for each read: the first click gets 04A1B2C3, the
    // second 04D5E6F7.
    auto lezer = std::make_shared<TMiFareListReader>(QStringList{S("04A1B2C3"), S("04D5E6F7")});
    Mifare::SetReader(lezer);
    auto* form = Leerling();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->BMiFare()->isEnabled());
    QStringList gedrukt;
    // The hook notes which report is about to be printed and returns false. It is taken off again
    // before the real export at the end of the test.
    form->OnBeforePrint = [&](TQumoForm&, const QString& naam) {
        gedrukt << naam;
        return false;
    };
    TQumoClientDataSet* kaarten = form->CDSCardDef();
    // On the MiFare card: replace it; no print, the card comes out.
    ASSERT_TRUE(kaarten->Locate(S("CE_CARDTYPE"), 1));
    // Answers are queued before the click that needs them. For the first question No replaces the
    // id of the current card and Yes adds a card; for the second, Yes prints and No does not.
    FDialogs.ExpectQuestion(mrNo, S("Er is al een MiFare kaart gekoppeld aan deze leerling."));
    FDialogs.ExpectQuestion(mrNo, S("Het lezen van de MiFare ID is gelukt."));
    form->BMiFare()->click();
    EXPECT_EQ(Value(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_ID = 1501")).toString(), S("04A1B2C3"));
    EXPECT_EQ(lezer->Ejected(), 1);
    EXPECT_TRUE(gedrukt.isEmpty());
    // From the chip's row the pupil still has his MiFare card: a new one
    // besides it; printed, so kept in.
    ASSERT_TRUE(kaarten->Locate(S("CE_CARDTYPE"), 0));
    FDialogs.ExpectQuestion(mrYes, S("Er is al een MiFare kaart gekoppeld aan deze leerling."));
    FDialogs.ExpectQuestion(mrYes, S("Het lezen van de MiFare ID is gelukt."));
    form->BMiFare()->click();
    EXPECT_EQ(Rows(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_SOURCETYPE = 1 AND CE_SOURCE_FK = 7 AND CE_CARDTYPE = 1 "
                     "ORDER BY CE_ID")),
              (QStringList{S("04A1B2C3"), S("04D5E6F7")}));
    // Ejected stays at 1 while Ended has gone to 2: both reads were ended, but only the card that
    // was not printed came out.
    EXPECT_EQ(lezer->Ejected(), 1);
    EXPECT_EQ(lezer->Ended(), 2);
    EXPECT_EQ(gedrukt, QStringList{S("MiFare kaart")});

    // Without a MiFare card of his own the pupil gets one without a question.
    Exec(S("DELETE FROM CARDDEF WHERE CE_SOURCE_FK = 7 AND CE_SOURCETYPE = 1 AND CE_CARDTYPE = 1"));
    // This card carries the same number 7 but source type 2, so it belongs to a staff member. It
    // must not count as the pupil's, and therefore no question about an existing card is queued
    // below.
    Exec(S("INSERT INTO CARDDEF (CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK) VALUES "
           "(15901, 1, '04FFFFFF', 2, 7)"));
    // The rows were changed by SQL behind the screen's back, so its dataset has to be read again
    // first.
    kaarten->Reopen();
    lezer = std::make_shared<TMiFareListReader>(QStringList{S("04ABABAB")});
    Mifare::SetReader(lezer);
    FDialogs.ExpectQuestion(mrNo, S("Het lezen van de MiFare ID is gelukt."));
    form->BMiFare()->click();
    EXPECT_EQ(Rows(S("SELECT CE_CARDID FROM CARDDEF WHERE CE_SOURCETYPE = 1 AND CE_SOURCE_FK = 7 AND CE_CARDTYPE = 1")),
              (QStringList{S("04ABABAB")}));
    // An expected question that never came up would still be waiting here.
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);

    // The card's print as PDF.
    form->OnBeforePrint = nullptr;
    const QString pdf = FDir.filePath(S("kaart.pdf"));
    form->ReportExport(S("MiFare kaart"), S("PDF"), pdf, false);
    // The PDF is turned back into text, so the check concerns what the print shows and not what
    // the dataset holds.
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("04ABABAB"))) << tekst.toStdString();
}

TEST_F(CarddefTest, FingerprintsAreStoredSealedAndAnEmptyOneIsDeleted)
{
    Scanner(QJsonArray{S("S1=Lezer 1")}, QJsonObject{{S("S1"), QJsonArray{S("tmpl-een"), S("tmpl-twee")}}});
    // With no scanner remembered, the first click has to ask for one. The setting outlives the
    // screen, so the test empties it beforehand.
    Adminprefs::FingerScannerID().clear();
    auto* form = Leerling();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LBVingerafdrukken()->text(), S("Geen vingerafdrukken beschikbaar."));
    ASSERT_TRUE(form->BVingerafdrukken()->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Er is nog geen vingerprint lezer gekozen."));
    form->BVingerafdrukken()->click();
    // Of the entry "S1=Lezer 1" only the part before the equals sign is kept, both in the screen
    // and in the setting.
    EXPECT_EQ(form->ScannerID(), S("S1"));
    EXPECT_EQ(Adminprefs::FingerScannerID(), S("S1"));
    // The templates are numbered from 1 in the order in which the scanner gives them.
    EXPECT_EQ(Sjablonen("LEERLINGBIOMETRIE", 7), (QStringList{S("1|tmpl-een"), S("2|tmpl-twee")}));
    EXPECT_EQ(form->LBVingerafdrukken()->text(), S("2 vingerafdrukken gevonden."));
    // What the screen reads holds no template.
    for (const QString& sjabloon : Column(*form->CDSBioMetrie(), "BMT_TEMPLATEDATA"))
        EXPECT_FALSE(sjabloon.contains(S("tmpl"))) << sjabloon.toStdString();

    // The second finger now yields an empty template. Type 1 gets the new value and the row of
    // type 2 goes, so two rows become one.
    Scanner(QJsonArray{S("S1=Lezer 1")}, QJsonObject{{S("S1"), QJsonArray{S("tmpl-nieuw"), S("")}}});
    // The scanner is remembered by now, so the second click must bring no dialog at all; the count
    // before and after shows it.
    const int voor = FDialogs.Count();
    form->BVingerafdrukken()->click();
    EXPECT_EQ(FDialogs.Count(), voor);
    EXPECT_EQ(Sjablonen("LEERLINGBIOMETRIE", 7), (QStringList{S("1|tmpl-nieuw")}));
    EXPECT_EQ(form->LBVingerafdrukken()->text(), S("1 vingerafdrukken gevonden."));
}

TEST_F(CarddefTest, NoScannerFoundStoresNothing)
{
    // The user agrees to look for a scanner but the list is empty, so the screen can only report
    // that and leave the table as it was.
    Scanner(QJsonArray{}, QJsonObject{});
    Adminprefs::FingerScannerID().clear();
    auto* form = Leerling();
    ASSERT_NE(form, nullptr);
    FDialogs.ExpectQuestion(mrYes, S("Er is nog geen vingerprint lezer gekozen."));
    form->BVingerafdrukken()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen vingerafdruk lezer gevonden."));
    EXPECT_TRUE(Sjablonen("LEERLINGBIOMETRIE", 7).isEmpty());
}

TEST_F(CarddefTest, TheStaffMembersCardsAndFingerprints)
{
    Scanner(QJsonArray{S("S1=Lezer 1")}, QJsonObject{{S("S1"), QJsonArray{S("ps-een"), S("ps-twee")}}});
    // With the scanner already set, the click below stores the fingerprints without asking.
    Adminprefs::FingerScannerID() = S("S1");
    auto* form = Open<TPersoneelCardDefForm>("TPersoneelOverzichtForm", "TPersoneelFicheForm", "PS_ID", 3);
    ASSERT_NE(form, nullptr);
    // The staff screen has no MiFare button, so its accessor gives null and must be checked before
    // use.
    EXPECT_EQ(form->BMiFare(), nullptr);
    EXPECT_EQ(Column(*form->CDSCardDef(), "CE_CARDID"), (QStringList{S("0B000003")}));
    form->BVingerafdrukken()->click();
    EXPECT_EQ(Sjablonen("PERSONEELBIOMETRIE", 3), (QStringList{S("1|ps-een"), S("2|ps-twee")}));
    Trigger(form, "ANieuw");
    // Staff cards get source type 2 where pupils get 1; together with the person's number this
    // tells the owner, as in "2|3" below.
    EXPECT_EQ(form->CDSCardDef()->FieldByName(S("CE_SOURCETYPE"))->AsInteger(), 2);
    Kies(form, "MiFare kaart");
    Typing::Type(form->EDCardID(), S("0B0000AA"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT CE_SOURCETYPE, CE_SOURCE_FK FROM CARDDEF WHERE CE_CARDID = '0B0000AA'")),
              (QStringList{S("2|3")}));
}

} // namespace
