// The EDT teaching-load export of a simulation, opened from the teacher
// view's "Extra" tab on the demo school: its configuration kept on the
// server and the file "EDTExport.csv" compared line by line.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "exchange/Dlgedtlesverdelingexport.h"
#include "model/Lesverdeling.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingdetails.h"

#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the export on three levels: the formatting functions alone, a complete run from the
// button on the form to the file on disk, and the configuration dialog by itself. PrepareServer
// shapes the data, Open brings up the simulation's form, Exporteer answers the modal dialogs and
// Bestand reads the result back as lines. EdtConfigTest builds on the same fixture but holds its
// own dialog, made on the opened form's connection and details, so the form has to exist first.
// Its tests compare the messages shown with the rows stored on the server, because a refused entry
// must leave those rows unchanged.
TEST(Edtlesverdelingexport, TheLengthIsFiftyMinutesAnHourAndASemicolonInAValueBecomesABlank)
{
    // An hour counts as 50 minutes, and the minutes take two digits: 3 hours are 150 minutes, so
    // "2u30". FromRaw(5000) is half an hour, as Currency keeps four decimals, and gives 25
    // minutes.
    const std::pair<Currency, const char*> duren[] = {{Currency(2), "1u40"},
                                                      {Currency(1), "0u50"},
                                                      {Currency::FromRaw(5000), "0u25"},
                                                      {Currency(3), "2u30"},
                                                      {Currency(0), "0u00"}};
    for (const auto& [uren, tekst] : duren)
        EXPECT_EQ(Edtlesverdelingexport::Duur(uren), S(tekst)) << tekst;
    // The semicolon separates the columns, so one inside a value would shift the rest of the line.
    // "Wiskunde; algebra" ends up with two blanks, the replaced semicolon and the blank already
    // there, while " Van;Acker " also loses its outer blanks. The null room keeps its column and
    // shows as ";;".
    TEDTLesverdelingExport lijn{S("1u40"), S("Wek."), S("WISK"),  S("Wiskunde; algebra"), S(" Van;Acker "),
                                S("1A"),   S("Katrien"), QString(), S("N"),              S("HK")};
    EXPECT_EQ(Edtlesverdelingexport::Regel(lijn), S("1u40;Wek.;WISK;Wiskunde  algebra;Van Acker;1A;Katrien;;N;HK"));
    EXPECT_EQ(Edtlesverdelingexport::Kopregel(),
              S("Duur;Frequentie;Vakcode;Vakomschrijving;Naam leerkracht;Klas;Voornaam leerkracht;Lokaal;Co-teaching;"
                "Vestiging"));
}

class EdtlesverdelingexportTest : public TModuleTest
{
protected:
    EdtlesverdelingexportTest() : TModuleTest("EdtlesverdelingexportTest") {}

    // Simulation 1 of Sint-Michiels shaped for the export: Katrien's three
    // hours of mathematics for 1A with Sofie as co-teacher, Pieter's Dutch
    // for a lesson group of 1A and a French group, four hours of Dutch for
    // the class group 1A without a teacher, geography (left out) and an
    // empty line.
    void PrepareServer() override
    {
        // Hours are stored times 10000, so 30000 is 3 hours. Group type 0 refers to a whole class,
        // which the file shows by its bare code "1A".
        Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 30000, LTD_URENEXTRA = 0, LTD_GROEPTYPE = 0, "
               "LTD_GROEP_FK = 6, LTD_GROEPNAAM = '1A' WHERE LTD_ID = 1"));
        // The same key 6, but as type 1 the class group is written "<1A><KLASGROEP>1A", with the
        // partition code from the configuration in the middle. The hours are left as they are; the
        // file test counts on 4.
        Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GROEPTYPE = 1, LTD_GROEP_FK = 6, LTD_GROEPNAAM = '1A' "
               "WHERE LTD_ID = 3"));
        Exec(S("INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) "
               "VALUES (90, 2, 2, '1A met Frans')"));
        // Partition 1 is the one that appears as TAAL in the file: "<1A><TAAL>FR1".
        Exec(S("INSERT INTO LESEENHEID (LE_ID, LE_KLAS_FK, LE_KLASPARTITIE_FK, LE_CODE, LE_OMSCHRIJVING) "
               "VALUES (90, 6, 1, 'FR1', 'Frans groep 1')"));
        // The lesson group has two parts, the whole class (type 0, key 6) and the lesson unit
        // above (type 2, key 90). The export joins them with a comma in a single Klas value.
        Exec(S("INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, "
               "LSD_OMSCHRIJVING, LSD_KLASCODE) VALUES (90, 90, 0, 6, '1A', 'Eerste jaar', '1A'), "
               "(91, 90, 2, 90, 'FR1', 'Frans groep 1', '1A')"));
        // No split is configured for 5 hours, so this becomes one lesson of 250 minutes, "4u10".
        Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 50000, LTD_URENEXTRA = 0, LTD_GROEPTYPE = 3, "
               "LTD_GROEP_FK = 90, LTD_GROEPNAAM = '1A met Frans' WHERE LTD_ID = 4"));
        // Zero hours: this line must not produce a lesson in the file.
        Exec(S("INSERT INTO LESVERDELINGDETAIL (LTD_ID, LTD_LESVERDELING_FK, LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, "
               "LTD_VAK_FK, LTD_INSTELLING_FK, LTD_UREN, LTD_NOEMER) VALUES (30, 1, 5, 8202, 13001, 2, 0, 220000)"));
        // The semicolon in the name takes the replacement of separators through a real export as
        // well; the file must show "Cop pens".
        Exec(S("UPDATE PERSONEEL SET PS_NAAM = 'Cop;pens' WHERE PS_ID = 4"));
    }

    // Returns null when a form can't be made. The ASSERT macros only work in functions returning
    // void, so the checks here are EXPECTs and the caller must ASSERT the result before using it.
    TLesverdelingSimulatieForm* Open(int ltID)
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        // The school is made current in the browser before the simulation is looked up in the
        // form's own dataset. OpenFormLink comes last, once both are in place.
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        auto* form = dynamic_cast<TLesverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Leerkrachtverdeling")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    QString Pad() const { return QDir(FMap.path()).filePath(S("EDTExport.csv")); }

    QStringList Bestand() const
    {
        // A missing file gives a marker line instead of an empty list, so a failed comparison
        // shows at once that nothing was written.
        QFile file(Pad());
        if (!file.open(QIODevice::ReadOnly))
            return {S("(geen bestand)")};
        const QByteArray inhoud = file.readAll();
        // The last line ends in CR LF too, so the split yields one empty entry at the end, which
        // removeLast drops. Without that final line end a real line would be lost, hence the
        // check.
        EXPECT_TRUE(inhoud.endsWith("\r\n"));
        QStringList lijnen = Win1252::Decode(inhoud).split(S("\r\n"));
        lijnen.removeLast();
        return lijnen;
    }

    // Runs the export from the tab; `fouten` answers the error list.
    void Exporteer(TLesverdelingSimulatieForm* form, std::function<void(TEDTLesvExpErrorsAndWarnings&)> fouten = {})
    {
        // The handler is registered before the click at the end, because the click doesn't return
        // until the modal dialog is closed.
        Modaldialogs::OnModal<TEDTLesvExpConfig>([this, fouten](TEDTLesvExpConfig& dialoog) {
            EXPECT_TRUE(dialoog.findChild<QLineEdit*>(S("EBestand"))->text().endsWith(S("EDTExport.csv")));
            EXPECT_EQ(dialoog.findChild<QLineEdit*>(S("EKlasPartitie"))->text(), S("KLASGROEP"));
            dialoog.findChild<QLineEdit*>(S("EBestand"))->setText(Pad());
            // The error list opens while the export button is still being handled, so its handler
            // must be waiting before that click. Without `fouten` no such list is expected.
            if (fouten)
                Modaldialogs::OnModal<TEDTLesvExpErrorsAndWarnings>(fouten);
            dialoog.findChild<QPushButton*>(S("BExporteer"))->click();
            // The dialog can still be open after the export, for example when it was broken off.
            // Rejecting it ends the modal loop, so that the test can go on.
            if (dialoog.isVisible())
                dialoog.reject();
        });
        form->findChild<QPushButton*>(S("SBEDTLesverdelingExport"))->click();
    }

    // Each test gets a new fixture and so an empty folder: the question about overwriting only
    // comes up when the test itself has made the file before.
    QTemporaryDir FMap;
};

// Written out in full rather than taken from Kopregel(), so the file is compared with fixed text.
const char* const cKop =
    "Duur;Frequentie;Vakcode;Vakomschrijving;Naam leerkracht;Klas;Voornaam leerkracht;Lokaal;Co-teaching;Vestiging";

TEST_F(EdtlesverdelingexportTest, TheSimulationIsWrittenWithItsSplitsGroupsAndCoTeachers)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Exporteer(form);
    EXPECT_EQ(FDialogs.Last().Text, S("De EDT-export werd succesvol uitgevoerd"));
    // Each part of a split becomes a line of its own: 2;1; gives 100 minutes and then 50.
    // Co-teachers share the name columns, separated by commas, and turn Co-teaching into "J". A
    // line without a teacher leaves both name columns empty, and every line ends in ";" because
    // Vestiging is empty here.
    EXPECT_EQ(Bestand(), (QStringList{S(cKop),
                                      // 3 hours, the common split 2;1;
                                      S("1u40;Wek.;WISK;Wiskunde;Van Acker, Martens;1A;Katrien, Sofie;;J;"),
                                      S("0u50;Wek.;WISK;Wiskunde;Van Acker, Martens;1A;Katrien, Sofie;;J;"),
                                      // 4 hours of Dutch: the specific split wins
                                      S("1u40;Wek.;NED;Nederlands;;<1A><KLASGROEP>1A;;;N;"),
                                      S("1u40;Wek.;NED;Nederlands;;<1A><KLASGROEP>1A;;;N;"),
                                      // 5 hours, no split; a lesson group of two parts
                                      S("4u10;Wek.;NED;Nederlands;Cop pens;1A, <1A><TAAL>FR1;Pieter;;N;")}));
}

TEST_F(EdtlesverdelingexportTest, ALineErrorIsListedUnderItsDescriptionAndTheFileIsStillWritten)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // Seventeen characters, one more than the field may hold. The code is changed only in the
    // details in memory, which shows that the export works from those and not from a new query.
    form->AlleDetails().FindID(1)->IngVak()->SetCode(S("ABCDEFGHIJKLMNOPQ"));
    QStringList lijst;
    // `lijst` may be captured by reference because the handler runs inside Exporteer, while the
    // variable still exists.
    Exporteer(form, [&lijst](TEDTLesvExpErrorsAndWarnings& fouten) {
        lijst = fouten.Lijnen();
        fouten.findChild<QPushButton*>(S("BAfbreken"))->click();
    });
    ASSERT_EQ(lijst.size(), 4);
    EXPECT_EQ(lijst.at(0), S("***FOUTEN***"));
    EXPECT_EQ(lijst.at(1), S("-'Instelling: SMZ, personeelslid: Van Acker Katrien, teller: 3, leerjaar: , graad: , "
                             "groep: 1A'."));
    // Once under the description, for each of the line's two lessons.
    const QString fout = S("   De waarde 'ABCDEFGHIJKLMNOPQ' van veld 'Vakcode' mag maar 16 karakters bevatten.");
    EXPECT_EQ(lijst.at(2), fout);
    EXPECT_EQ(lijst.at(3), fout);
    // "Export afbreken": no success message, the file is there.
    EXPECT_NE(FDialogs.Last().Text, S("De EDT-export werd succesvol uitgevoerd"));
    // Index 0 is the header, so this is the first lesson. The value that is too long is written in
    // full, not cut to 16 characters.
    EXPECT_EQ(Bestand().at(1), S("1u40;Wek.;ABCDEFGHIJKLMNOPQ;Wiskunde;Van Acker, Martens;1A;Katrien, Sofie;;J;"));
    // The file of the first run is still there, so the second run asks about it. The answer has to
    // be queued before the export starts.
    FDialogs.ExpectQuestion(mrYes, S("Het opgegeven exportbestand bestaat al. Wil u het overschrijven?"));

    // The long code is still in memory and the list appears again; this time the user goes on in
    // spite of it and gets the success message.
    Exporteer(form, [](TEDTLesvExpErrorsAndWarnings& fouten) {
        fouten.findChild<QPushButton*>(S("BTochExporteren"))->click();
    });
    EXPECT_EQ(FDialogs.Last().Text, S("De EDT-export werd succesvol uitgevoerd"));
}

TEST_F(EdtlesverdelingexportTest, StaffMembersOfTheSameNameAreWarnedAbout)
{
    // The first name differs only in its capital, so the names must be compared without regard to
    // case. The update comes before Open, so that the form loads the new name.
    Exec(S("UPDATE PERSONEEL SET PS_NAAM = 'Van Acker', PS_VOORNAAM = 'katrien' WHERE PS_ID = 4"));
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    QStringList lijst;
    Exporteer(form, [&lijst](TEDTLesvExpErrorsAndWarnings& fouten) {
        lijst = fouten.Lijnen();
        fouten.findChild<QPushButton*>(S("BTochExporteren"))->click();
    });
    ASSERT_GE(lijst.size(), 4);
    EXPECT_EQ(lijst.at(0), S("***WAARSCHUWINGEN***"));
    // The warning comes first by itself, under the heading, and then again below the lines it
    // concerns.
    EXPECT_EQ(lijst.at(1), S("Er zijn 2 verschillende leerkrachten met de naam 'Katrien Van Acker'."));
    // Pieter's line (no co-teachers) carries the warning under its description.
    EXPECT_TRUE(lijst.at(2).startsWith(S("-'Instelling: SMZ, personeelslid: Van Acker katrien, teller: 5")));
    EXPECT_EQ(lijst.at(3), S("   Er zijn 2 verschillende leerkrachten met de naam 'Katrien Van Acker'."));
}

class EdtConfigTest : public EdtlesverdelingexportTest
{
protected:
    void SetUp() override
    {
        EdtlesverdelingexportTest::SetUp();
        FForm = Open(1);
        ASSERT_NE(FForm, nullptr);
        // The dialog is used without being shown modally, so the tests can click its buttons and
        // read its fields directly.
        FDialoog = std::make_unique<TEDTLesvExpConfig>(FForm);
        FDialoog->InitForm(FForm->GetConnection(), 1, FForm->AlleDetails());
    }
    void TearDown() override
    {
        // The dialog works on the form's connection and details, so it goes before the base class
        // clears up. The reset does no harm when SetUp stopped early and there is no dialog.
        FDialoog.reset();
        EdtlesverdelingexportTest::TearDown();
    }
    QLineEdit* Edit(const char* naam) { return FDialoog->findChild<QLineEdit*>(S(naam)); }
    void Klik(const char* naam) { FDialoog->findChild<QPushButton*>(S(naam))->click(); }
    QStringList Rijen()
    {
        // Type 0 is a common split and type 2 an excluded subject; type 3 holds the partition code
        // and is left out. Columns are joined by "|", and the order by id puts the newest row
        // last.
        return Rows(S("SELECT EEC_TYPE, EEC_AANTALUREN, EEC_VERDELING, EEC_INGVAK_FK FROM EDTLESVEXPCONFIG "
                      "WHERE EEC_TYPE < 3 ORDER BY EEC_ID"));
    }

    TLesverdelingSimulatieForm* FForm = nullptr;
    std::unique_ptr<TEDTLesvExpConfig> FDialoog;
};

TEST_F(EdtConfigTest, ASplitIsCheckedInItsOrderAndRefusedTwice)
{
    const QStringList voor = Rijen();
    struct TGeval
    {
        const char* Uren;
        const char* Verdeling;
        const char* Melding;
    };
    // Each case breaks one rule. In the fifth, 2 + 1 makes 3 while 4 hours were entered; the last
    // repeats the split that the file test relies on for 3 hours.
    const TGeval gevallen[] = {
        {"", "2;1;", "Gelieve een waarde voor 'Aantal uren (teller)' in te vullen."},
        {"4", "", "Gelieve een waarde voor 'Verdeling' in te vullen."},
        {"vier", "2;2;", "Ongeldige waarde voor 'Aantal uren (teller)': vier."},
        {"4", "2;x;", "Ongeldige waarde voor 'Verdeling': 2;x;."},
        {"4", "2;1", "De som van het aantal uren in 'Verdeling' (3) verschilt van 'Aantal uren (teller)' (4)"},
        {"3", "2;1;", "Er bestaat al een configuratie van dit type voor teller = 3 en verdeling = 2;1;."},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Melding);
        Edit("EAantalUrenCommon")->setText(S(geval.Uren));
        Edit("EVerdelingCommon")->setText(S(geval.Verdeling));
        Klik("BAddCommon");
        EXPECT_EQ(FDialogs.Last().Text, S(geval.Melding));
        // A refusal must not leave anything behind on the server.
        EXPECT_EQ(Rijen(), voor);
    }
    // A new one is stored at once and the fields emptied; the ";" is added.
    Edit("EAantalUrenCommon")->setText(S("5"));
    Edit("EVerdelingCommon")->setText(S("3;2"));
    Klik("BAddCommon");
    EXPECT_EQ(Rijen().constLast(), S("0|50000|3;2;|"));
    EXPECT_TRUE(Edit("EVerdelingCommon")->text().isEmpty());

    // A specific split needs its subject; an excluded subject only once.
    Edit("EAantalUrenSpecific")->setText(S("4"));
    Edit("EVerdelingSpecific")->setText(S("2;2;"));
    Klik("BAddSpecific");
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een waarde voor 'Ingericht vak' in te vullen."));
    // The hours and the split survived the refusal, so only the subject is added. Subject 13002 is
    // NED, whose split 2;2; for 4 hours is already configured and decides the Dutch lines in the
    // file test.
    FDialoog->findChild<TQumoLookupEdit*>(S("LEVakSpecific"))->SetLookupID(13002);
    Klik("BAddSpecific");
    EXPECT_EQ(FDialogs.Last().Text, S("Er bestaat al een configuratie van dit type voor teller = 4, verdeling = 2;2; en "
                                      "ingericht vak = NED."));
    FDialoog->findChild<TQumoLookupEdit*>(S("LEVakExcluded"))->SetLookupID(13003);
    Klik("BAddExcluded");
    EXPECT_EQ(FDialogs.Last().Text, S("Er bestaat al een configuratie van dit type voor ingericht vak = AARDR."));
    // This subject isn't excluded yet, so it is stored at once, with the hours and the split left
    // empty.
    FDialoog->findChild<TQumoLookupEdit*>(S("LEVakExcluded"))->SetLookupID(13001);
    Klik("BAddExcluded");
    EXPECT_EQ(Rijen().constLast(), S("2|||13001"));

    // Deleting the current row of a grid.
    const int aantal = Rijen().size();
    // The delete button works on the current row of the dataset, so the row is located first. The
    // count is then read from the server, which shows that the deletion is stored immediately.
    FDialoog->Config(TConfigType::ctExcluded)->Locate(S("EEC_INGVAK_FK"), 13001);
    Klik("BDeleteExcluded");
    EXPECT_EQ(Rijen().size(), aantal - 1);
}

TEST_F(EdtConfigTest, TypingASplitAddsTheSemicolon)
{
    QLineEdit* verdeling = Edit("EVerdelingCommon");
    verdeling->setFocus();
    // Sends a whole keystroke, press and release. sendEvent delivers it before returning, so the
    // text can be read right after.
    const auto toets = [verdeling](Qt::Key key, const QString& tekst) {
        QKeyEvent druk(QEvent::KeyPress, key, Qt::NoModifier, tekst);
        QApplication::sendEvent(verdeling, &druk);
        QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
        QApplication::sendEvent(verdeling, &los);
    };
    toets(Qt::Key_2, S("2"));
    EXPECT_EQ(verdeling->text(), S("2;"));
    toets(Qt::Key_1, S("1"));
    EXPECT_EQ(verdeling->text(), S("2;1;"));
    // Backspace removes the semicolon and it isn't added again; otherwise the user could never
    // delete past it.
    toets(Qt::Key_Backspace, QString());
    EXPECT_EQ(verdeling->text(), S("2;1"));
}

TEST_F(EdtConfigTest, TheClassPartitionCodeMayNotBeOneOfTheDatabase)
{
    QLineEdit* partitie = Edit("EKlasPartitie");
    EXPECT_EQ(partitie->text(), S("KLASGROEP"));
    // The database has this partition as TAAL, so the check ignores case.
    partitie->setText(S("taal"));
    // Called directly, in place of moving the focus out of the field.
    FDialoog->KlasPartitieVerlaten();
    EXPECT_EQ(FDialogs.Last().Text, S("De ingevulde klaspartitie voor klasgroepen bestaat al in de database. Gelieve "
                                      "een andere code in te vullen."));
    EXPECT_EQ(Value(S("SELECT EEC_KGPARTITIECODE FROM EDTLESVEXPCONFIG WHERE EEC_TYPE = 3")).toString(),
              S("KLASGROEP"));
    partitie->setText(S("KG"));
    FDialoog->KlasPartitieVerlaten();
    EXPECT_EQ(Value(S("SELECT EEC_KGPARTITIECODE FROM EDTLESVEXPCONFIG WHERE EEC_TYPE = 3")).toString(), S("KG"));
    // The new code replaces the old one in the same row; a second row of type 3 would leave it
    // unclear which one counts.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM EDTLESVEXPCONFIG WHERE EEC_TYPE = 3")).toInt(), 1);
}

TEST_F(EdtConfigTest, TheExportRefusesAMissingFolderOrFileNameAndAsksToOverwrite)
{
    QLineEdit* bestand = Edit("EBestand");
    bestand->setText(QString());
    Klik("BExporteer");
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een bestandsnaam in te vullen vooraleer te exporteren."));
    // The folder "weg" is never made, so the path has a file name but no existing folder.
    bestand->setText(QDir(FMap.path()).filePath(S("weg/EDTExport.csv")));
    Klik("BExporteer");
    EXPECT_EQ(FDialogs.Last().Text, S("De map waarin u het exportbestand wil bewaren bestaat niet of is ongeldig."));
    bestand->setText(Pad());
    {
        // The inner block closes the file, so that its contents are on disk before the export
        // looks at it.
        QFile file(Pad());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("oud");
    }
    FDialogs.ExpectQuestion(mrNo, S("Het opgegeven exportbestand bestaat al. Wil u het overschrijven?"));
    Klik("BExporteer");
    QFile file(Pad());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // After "no" the old contents must still be there: the file may not be opened for writing
    // before the question is answered.
    EXPECT_EQ(file.readAll(), QByteArray("oud"));
}

} // namespace
