// The exchange with the EDT timetabling program: the basic data written as
// the four files EDT reads, and the course file of the built timetable
// turned into lesson activities, from their menus on the demo school.

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "exchange/Edtuitwisseling.h"
#include "exchange/Frmexportedt.h"
#include "exchange/Frmimportedt.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Win1252.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Edtuitwisseling;

namespace {

// Tests the exchange from the small reading and writing functions up to the two screens. On the
// export side a list is prepared, checked, confirmed when there are faults, and written to a file.
// On the import side one button goes through reading, checking and importing, and its caption
// tells which step the next click takes. EdtTest opens the screens and keeps the files in a
// temporary folder; dialogs are answered by FDialogs, where an expected question has to be queued
// before the click that raises it.
TEST(EdtLezen, DaysAreTwoToNineLeadingLettersOfTheDutchName)
{
    // Upper and lower case are alike. "M" is too short to tell days apart, and "MAANDAGEN" has an
    // allowed length but runs on past "maandag", so both give 0, the value for no day.
    const std::pair<const char*, int> cases[] = {
        {"ma", 1}, {"WOE", 3}, {"zaterdag", 6}, {"Zo", 7}, {"do", 4}, {"M", 0}, {"MAANDAGEN", 0}, {"", 0},
        {"dx", 0}, {"Vrijdag", 5},
    };
    for (const auto& [dag, nummer] : cases)
        EXPECT_EQ(EDTDagToInt(S(dag)), nummer) << dag;
}

TEST(EdtLezen, TimesAndDurations)
{
    EXPECT_EQ(EDTUurToTime(S("08u30")), QTime(8, 30));
    EXPECT_EQ(EDTUurToTime(S(" 8U30")), QTime(8, 30));
    // A time takes five characters, with a blank or a zero before a single digit. Another length
    // gives an invalid time, and so does "00u00"; five characters that cannot be read as numbers
    // throw instead.
    EXPECT_FALSE(EDTUurToTime(S("8u30")).isValid());
    EXPECT_FALSE(EDTUurToTime(S("00u00")).isValid());
    EXPECT_THROW(EDTUurToTime(S("ABCDE")), EConvertError);
    EXPECT_EQ(EDTDuurToInt(S(" 2u00")), 2);
    EXPECT_EQ(EDTDuurToInt(S("12u00")), 12);
    // Without the full form the duration is 0 and nothing is thrown. Only unreadable digits in a
    // text of the right length raise the error.
    EXPECT_EQ(EDTDuurToInt(S("2")), 0);
    EXPECT_THROW(EDTDuurToInt(S("xxu00")), EConvertError);
}

TEST(EdtLezen, ClassEntries)
{
    // One text from the class column with the entries expected from it, in reading order.
    struct TGeval
    {
        const char* Tekst;
        QList<std::tuple<TKlasEntry, const char*, const char*>> Entries;
    };
    const TGeval gevallen[] = {
        {"3A+3B", {{keKlas, "3A", "ALLEN"}, {keKlas, "3B", "ALLEN"}}},
        {"<3A> <LAT> GR1+<3B> <LAT> GR2", {{keGroep, "3A", "GR1"}, {keGroep, "3B", "GR2"}}},
        {"<3A>", {{keOngeldig, "", ""}}},
        {"<3A> <LAT>", {{keOngeldig, "", ""}}},
        {"1A+<2A> <TAAL> SP", {{keKlas, "1A", "ALLEN"}, {keGroep, "2A", "SP"}}},
        // Only a "<" right after the "+" starts a group.
        {"1A+ <2A> <TAAL> SP", {{keKlas, "1A", "ALLEN"}, {keKlas, " <2A> <TAAL> SP", "ALLEN"}}},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Tekst);
        // Each call takes one entry off the front of rest. "1A+<2A> <TAAL> SP" first gives class
        // 1A with the unit "ALLEN", then group SP of class 2A, after which rest must be empty.
        QString rest = S(geval.Tekst).trimmed();
        for (const auto& [soort, klas, eenheid] : geval.Entries) {
            QString k;
            QString e;
            EXPECT_EQ(ExtractKlasEnLeseenheid(rest, k, e), soort);
            // An invalid entry ends the reading: class and unit have no meaning then, and what is
            // left in rest is not checked either.
            if (soort == keOngeldig)
                break;
            EXPECT_EQ(k, S(klas));
            EXPECT_EQ(e, S(eenheid));
        }
        if (std::get<0>(geval.Entries.last()) != keOngeldig) {
            EXPECT_TRUE(rest.isEmpty()) << rest.toStdString();
        }
    }
}

// A rule function returns an empty text for a good code and otherwise one line, indented by two
// blanks. "3<A B" breaks two rules, but only the one about the characters is reported.
TEST(EdtExportregels, EachListsFirstFailingRule)
{
    EXPECT_EQ(VakFout(S("ABCDEF")), QString());
    EXPECT_EQ(VakFout(S("ABCDEFG")), S("  ABCDEFG: vakcode mag niet langer dan 6 tekens zijn"));
    EXPECT_EQ(VakFout(S("A;B")), S("  A;B: vakcode mag het teken \";\" niet bevatten"));
    EXPECT_EQ(KlasFout(S("3<A B")), S("  3<A B: klascode mag de tekens <, >, + en ; niet bevatten"));
    EXPECT_EQ(KlasFout(S("3 A")), S("  3 A: klascode mag geen spatie bevatten"));
    EXPECT_EQ(LokaalFout(S("L+1")), S("  L+1: lokaalcode mag de tekens + en ; niet bevatten"));
    EXPECT_EQ(LokaalFout(S("L 1")), S("  L 1: lokaalcode mag geen spatie bevatten"));
    // The last argument lists the codes that occur more than once; a code found in it is not
    // unique.
    EXPECT_EQ(PersoneelFout(S("PCO"), S("PCO"), {S("PCO")}), S("  PCO: EDT Code is niet uniek"));
    EXPECT_EQ(PersoneelFout(S("KVA"), QString(), {}), S("  KVA: EDT Code mag niet leeg zijn"));
    EXPECT_EQ(PersoneelFout(S("KVA"), S("K;A"), {}), S("  KVA: EDT Code mag het teken \";\" niet bevatten"));
    EXPECT_EQ(Exportbericht(elVakken, 0), S("Vakken: geen records geexporteerd."));
    EXPECT_EQ(Exportbericht(elVakken, 1), S("Vakken: 1 record geexporteerd."));
    EXPECT_EQ(Exportbericht(elLokalen, 4), S("Lokalen: 4 records geexporteerd."));
    // Each value is trimmed, has its ";" replaced by a blank and is closed with a ";", so a line
    // also ends in one before the line break.
    EXPECT_EQ(Exportlijn({S("1"), S("A;B"), S(" x ")}), S("1;A B;x;\r\n"));
}

// Fixture for both screens. The helpers go through the form manager as the menus do, and return
// null after a failed EXPECT, so a test has to assert on the result.
class EdtTest : public TModuleTest
{
protected:
    EdtTest() : TModuleTest("EdtTest") {}

    TExportEDTForm* OpenExport()
    {
        LoadModule("schoolorg");
        LoadModule(Regtimetabling::ModuleName);
        auto* form = dynamic_cast<TExportEDTForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TExportEDTForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_EQ(lijst->ClassName(), S("TISHulpschermenForm"));
        // The export screen comes with a browser as its master; its row 2 is selected before the
        // form is shown.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        form->show();
        EXPECT_TRUE(form->LEInstelling()->LookupText(S("SMZ")));
        // The files go to a folder of the test's own.
        QLineEdit* vakken = form->Pagina(elVakken).Bestand;
        vakken->setText(FMap.filePath(S("EXP_MAT.TXT")));
        // setText does not emit editingFinished. Without the signal the form would not take over
        // the new path or move the other files along.
        emit vakken->editingFinished();
        return form;
    }

    TImportEDTForm* OpenImport(const QString& bestand)
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* form = dynamic_cast<TImportEDTForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TImportEDTForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        EXPECT_TRUE(form->LEInstelling()->LookupText(S("SMZ")));
        EXPECT_TRUE(form->LESchooljaar()->LookupText(S("2026")));
        form->EFilenameOpdracht()->setText(bestand);
        emit form->EFilenameOpdracht()->editingFinished();
        return form;
    }

    // Decodes from Windows-1252, the encoding of the exchange files. A missing file fails the
    // EXPECT, which tells it apart from an empty one, since both give an empty text.
    QString Lees(const char* naam)
    {
        QFile bestand(FMap.filePath(S(naam)));
        EXPECT_TRUE(bestand.open(QIODevice::ReadOnly)) << naam;
        return Win1252::Decode(bestand.readAll());
    }

    // Writes in the same encoding and returns the full path. The file is closed when the function
    // returns, so the form can read the complete content.
    QString Schrijf(const char* naam, const QString& inhoud)
    {
        const QString pad = FMap.filePath(S(naam));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(Win1252::Encode(inhoud));
        return pad;
    }

    // The button is looked up by its object name and must exist, as the result is used without a
    // check.
    static QString Knop(QWidget* form) { return form->findChild<QPushButton*>(S("BAction"))->text(); }
    static QStringList LogLijnen(TImportEDTForm* form)
    {
        return form->MErrorLog()->toPlainText().split(QLatin1Char('\n'));
    }

    // Own folder of each test, removed with its files when the fixture is destroyed.
    QTemporaryDir FMap;
};

TEST_F(EdtTest, TheMenusOfTheScreens)
{
    LoadModule(Regtimetabling::ModuleName);
    QStringList paden;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.FormClassName == S("TExportEDTForm") || item.FormClassName == S("TImportEDTForm"))
            paden << item.TopMenu + S(":") + item.MenuPath;
    // Sorted so that the order in which the menu items were registered does not matter.
    paden.sort();
    EXPECT_EQ(paden, (QStringList{S("Schoolstructuur:Hulpschermen|Export gegevens naar EDT"),
                                  S("Schoolstructuur:Hulpschermen|Import gegevens vanuit EDT")}));
}

TEST_F(EdtTest, SubjectsAreCheckedAndWrittenWithTheirDescriptionsBlanked)
{
    // Three subjects on top of the three of the demo school. The first has exactly 6 characters
    // and a ";" in its description only, which is no fault; the second is one character too long
    // and the third has the ";" in its code.
    Exec(S("INSERT INTO INGERICHTVAK (IV_ID, IV_INSTELLING_FK, IV_CODE, IV_NAAMGEBRUIKER) VALUES "
           "(99001, 2, 'ABCDEF', 'Zes; tekens'), (99002, 2, 'ABCDEFG', 'Zeven tekens'), (99003, 2, 'A;B', 'Punt')"));
    TExportEDTForm* form = OpenExport();
    ASSERT_NE(form, nullptr);
    const TExportEDTForm::TPagina& vakken = form->Pagina(elVakken);
    EXPECT_FALSE(vakken.Export->isEnabled());
    vakken.Voorbereiden->click();
    ASSERT_TRUE(vakken.Export->isEnabled());
    EXPECT_EQ(vakken.CDS->RecordCount(), 6);
    EXPECT_EQ(vakken.CDS->GetCheckedCount(), 6);
    // Queued beforehand because the click does not return until the question has been answered.
    FDialogs.ExpectQuestion(mrYes, S("Export verder afwerken?"));
    vakken.Export->click();
    const QStringList teksten = FDialogs.Texts();
    ASSERT_EQ(teksten.size(), 3);
    // The dialogs come in a fixed order: the totals of the check, the question about the faults,
    // and the number of written records. Of the 6 records 2 are faulty, which leaves 4.
    EXPECT_EQ(teksten.at(0),
              S("Controle records <Vakken>\r\n\r\nTotaal\t: 6\r\nOK\t: 4\r\nFoutief\t: 2\r\nSkipped\t: 0"));
    EXPECT_EQ(teksten.at(1),
              S("Tijdens de controle van de <Vakken> gegevens zijn fouten gevonden:\r\n"
                "  A;B: vakcode mag het teken \";\" niet bevatten\r\n"
                "  ABCDEFG: vakcode mag niet langer dan 6 tekens zijn\r\n"
                "Data kan verloren gaan tijdens de import in EDT zelf.\r\nExport verder afwerken?"));
    EXPECT_EQ(teksten.at(2), S("Vakken: 6 records geexporteerd."));
    // Failed records are written too, every ";" of a value a blank.
    EXPECT_EQ(Lees("EXP_MAT.TXT"), S("1;A B;Punt;\r\n2;AARDR;Aardrijkskunde;\r\n3;ABCDEF;Zes  tekens;\r\n"
                                     "4;ABCDEFG;Zeven tekens;\r\n5;NED;Nederlands;\r\n6;WISK;Wiskunde;\r\n"));
    // No to the question touches no file.
    QFile::remove(FMap.filePath(S("EXP_MAT.TXT")));
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("Export verder afwerken?"));
    vakken.Export->click();
    EXPECT_FALSE(QFile::exists(FMap.filePath(S("EXP_MAT.TXT"))));
}

TEST_F(EdtTest, ClassesStaffAndRoomsAsEdtReadsThem)
{
    // The code breaks both class rules, so the list of faults below shows only the first. The
    // class has no pupils and no titular, which gives the 0 and the empty value in its line.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) VALUES "
           "(99001, 2, 2, '3<A B', 'Derde jaar')"));
    Exec(S("INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING, LK_PLAATSEN) VALUES "
           "(99001, 102, 'LOK1', 'Lokaal 1', 24)"));
    TExportEDTForm* form = OpenExport();
    ASSERT_NE(form, nullptr);
    // "SyncMap": the other three files follow the subjects' folder.
    for (TLijst lijst : {elKlassen, elPersoneel, elLokalen})
        EXPECT_EQ(form->Pagina(lijst).Bestand->text(), FMap.filePath(StandaardBestand(lijst)));

    const TExportEDTForm::TPagina& klassen = form->Pagina(elKlassen);
    // The list's enum value serves as tab index, so the tabs have to stay in the order of TLijst.
    form->PCSelectDS()->setCurrentIndex(elKlassen);
    klassen.Voorbereiden->click();
    FDialogs.ExpectQuestion(mrYes);
    klassen.Export->click();
    EXPECT_TRUE(FDialogs.Texts().contains(
        S("Tijdens de controle van de <Klassen> gegevens zijn fouten gevonden:\r\n"
          "  3<A B: klascode mag de tekens <, >, + en ; niet bevatten\r\n"
          "Data kan verloren gaan tijdens de import in EDT zelf.\r\nExport verder afwerken?")));
    // A class without titular ends in two semicolons.
    EXPECT_EQ(Lees("EXP_CLAS.TXT"), S("1;1A;6;Sofie Martens;\r\n2;2A;4;Ann Smets;\r\n3;3<A B;0;;\r\n"));

    FDialogs.Clear();
    const TExportEDTForm::TPagina& personeel = form->Pagina(elPersoneel);
    personeel.Voorbereiden->click();
    FDialogs.ExpectQuestion(mrYes);
    personeel.Export->click();
    // Index 1 is the question, after the totals of the check at index 0.
    EXPECT_TRUE(FDialogs.Texts().at(1).contains(S("  PCO: EDT Code is niet uniek\r\n")));
    const QStringList prof = Lees("EXP_PROF.TXT").split(S("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(prof.size(), 4);
    // Each of the 11 values ends in a ";", so splitting gives a twelfth, empty part at the end.
    EXPECT_EQ(prof.at(1).split(QLatin1Char(';')).size(), 12) << prof.at(1).toStdString();
    EXPECT_TRUE(prof.at(1).startsWith(S("2;Van Acker;Katrien;;;;KVA;"))) << prof.at(1).toStdString();
    EXPECT_TRUE(prof.at(1).endsWith(S(";14/04/1981;;KVA;"))) << prof.at(1).toStdString();
    // Two staff members without EDT code.
    Exec(S("UPDATE PERSONEEL SET PS_EDTCODE = NULL WHERE PS_ID IN (1, 3)"));
    FDialogs.Clear();
    // Prepared again so that the list is read with the codes that were just emptied.
    personeel.Voorbereiden->click();
    FDialogs.ExpectQuestion(mrNo);
    personeel.Export->click();
    EXPECT_TRUE(FDialogs.Texts().at(1).contains(S("  KVA: EDT Code mag niet leeg zijn\r\n")));
    EXPECT_TRUE(FDialogs.Texts().at(1).contains(S("  SMA: EDT Code mag niet leeg zijn\r\n")));

    FDialogs.Clear();
    const TExportEDTForm::TPagina& lokalen = form->Pagina(elLokalen);
    // No question is queued: without faults the export writes the file straight away, and the
    // totals are the first dialog.
    lokalen.Voorbereiden->click();
    lokalen.Export->click();
    EXPECT_EQ(FDialogs.Texts().at(0),
              S("Controle records <Lokalen>\r\n\r\nTotaal\t: 4\r\nOK\t: 4\r\nFoutief\t: 0\r\nSkipped\t: 0"));
    EXPECT_EQ(Lees("EXP_SAL.TXT").split(S("\r\n")).at(2), S("3;LOK1;24;1;"));
    // Nothing ticked: an empty file and "geen".
    FDialogs.Clear();
    lokalen.Niets->click();
    lokalen.Export->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Lokalen: geen records geexporteerd."));
    // Lees also checks that the file can be opened, so this means an empty file and not a missing
    // one.
    EXPECT_EQ(Lees("EXP_SAL.TXT"), QString());

    // Another school year closes the lists.
    EXPECT_TRUE(form->LESchooljaar()->LookupText(S("2025")));
    // The prepared lists belong to the old year; they are closed and have to be prepared again
    // before anything can be exported.
    EXPECT_FALSE(lokalen.Export->isEnabled());
    EXPECT_FALSE(klassen.CDS->Active());
}

TEST_F(EdtTest, TheSettingsPagesKeepTheFoldersAndTheSyncChoice)
{
    TExportEDTForm* form = OpenExport();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->SyncMap());
    // The settings page is used here without its dialog. It needs the form first, then Load to
    // fill its controls, and nothing reaches the form until Save.
    TExportEDTSettingsFrame pagina;
    pagina.SetForm(form);
    pagina.Load();
    EXPECT_EQ(pagina.GetTabCaption(), S("Export naar EDT"));
    EXPECT_TRUE(pagina.CBGelijkeMappen()->isChecked());
    EXPECT_FALSE(pagina.Modified());
    pagina.CBGelijkeMappen()->setChecked(false);
    pagina.EStandaardMap()->setText(FMap.path());
    EXPECT_TRUE(pagina.Modified());
    pagina.Save();
    EXPECT_FALSE(form->SyncMap());
    EXPECT_EQ(form->StandaardMap(), FMap.path());
    // Without "SyncMap" only the edited file moves.
    QLineEdit* klassen = form->Pagina(elKlassen).Bestand;
    const QString lokalen = form->Pagina(elLokalen).Bestand->text();
    klassen->setText(S("/tmp/elders/klassen.txt"));
    emit klassen->editingFinished();
    // The current folder follows the file edited last and ends in a slash. The rooms file stays
    // where it was.
    EXPECT_EQ(form->HuidigeMap(), S("/tmp/elders/"));
    EXPECT_EQ(form->Pagina(elLokalen).Bestand->text(), lokalen);
    // The screen keeps them in its own section.
    form->SaveFormSettings();
    // Puts other values in memory after saving, so that the checks below can only succeed with
    // what RestoreFormSettings reads back.
    form->SetInstellingen(true, QString());
    form->RestoreFormSettings();
    EXPECT_FALSE(form->SyncMap());
    EXPECT_EQ(form->StandaardMap(), FMap.path());
}

TEST_F(EdtTest, TheDemoCourseFileIsCheckedAndReplacesTheActivities)
{
    const QString bestand = FMap.filePath(S("EXP_CRS.TXT"));
    // Works on a copy in the test's own folder, so the demo file itself is not touched.
    ASSERT_TRUE(QFile::copy(Testpaths::Path(Testpaths::DemoImportDir, "/EXP_CRS.TXT"), bestand));
    TImportEDTForm* form = OpenImport(bestand);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->BAction()->isEnabled());
    EXPECT_EQ(Knop(form), S("&Ophalen"));
    form->BAction()->click();
    EXPECT_EQ(Knop(form), S("C&ontrole"));
    EXPECT_EQ(LogLijnen(form), (QStringList{S("[Info] Ophalen importgegevens vanuit tekstbestand"),
                                            S("[Info] Aantal records ingelezen: 4")}));

    // Yes: the check stays.
    FDialogs.ExpectQuestion(mrYes, S("Fouten gevonden tijdens controle!!!\n\rVerwerking afbreken?"));
    form->BAction()->click();
    EXPECT_EQ(Knop(form), S("C&ontrole"));
    const QStringList controle = LogLijnen(form).mid(2);
    // A field is named once for each class entry that fails, so record 3 with two classes has it
    // twice. Record 4 has an unknown teacher besides its missing unit and counts as an error only,
    // which gives 2 warnings and 1 error for 4 records.
    EXPECT_EQ(controle, (QStringList{S("[Info] Controle van importgegevens"),
                                     S("[Info] Openen van referentietabellen"),
                                     S("[Warn] Record(1), veld(en): KLAS/LESEENHEID "),
                                     S("[Warn] Record(3), veld(en): KLAS/LESEENHEID KLAS/LESEENHEID "),
                                     S("[Err] Record(4), veld(en): LEERKRACHT KLAS/LESEENHEID "),
                                     S("[Info] Controle Records(4) Warn(2) Error(1)")}));
    FDialogs.ExpectQuestion(mrNo);
    form->BAction()->click();
    EXPECT_EQ(Knop(form), S("Imp&ort"));

    form->BAction()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Fouten tijdens IMPORT!!!"));
    EXPECT_EQ(Knop(form), S("&Ophalen"));
    const QStringList import = LogLijnen(form);
    EXPECT_TRUE(import.contains(S("[Info] LesActiviteit Records verwijderd: 3")));
    // The check also named KLAS/LESEENHEID for this record; during the import only the teacher is
    // left as the reason.
    EXPECT_TRUE(import.contains(S("[Err] Record(4), veld(en): LEERKRACHT ")));
    // Three records give two activities each: record 1 lasts two lesson hours, record 2 has two
    // groups and record 3 two classes. Record 4 is left out because of its teacher.
    EXPECT_TRUE(import.contains(S("[Info] LesActiviteit records aangemaakt: 6")));
    EXPECT_EQ(import.last(), S("[Info] Einde import!"));
    // 1A and 2A got their unit "ALLEN".
    const QString allen = S("SELECT LE_ID FROM LESEENHEID WHERE LE_CODE = 'ALLEN' AND LE_KLAS_FK = %1");
    const int allen1A = Value(allen.arg(6)).toInt();
    const int allen2A = Value(allen.arg(7)).toInt();
    // A unit that was not found would give 0 here, and the queries below would then look for an id
    // that does not exist.
    ASSERT_GT(allen1A, 0);
    ASSERT_GT(allen2A, 0);
    EXPECT_TRUE(import.contains(S("[Info] LesEenheid \"ALLEN\" werd toegevoegd voor klas \"1A\", ID(%1)").arg(allen1A)));
    EXPECT_EQ(Rows(S("SELECT LE_OMSCHRIJVING, KR_CODE FROM LESEENHEID JOIN KLASPARTITIE ON KR_ID = LE_KLASPARTITIE_FK "
                     "WHERE LE_ID = %1")
                       .arg(allen2A)),
              QStringList{S("Toegevoegd door EDT import |EDT")});
    // Exactly the new activities: subject, teacher, day and hour, unit, room.
    EXPECT_EQ(Rows(S("SELECT IV_CODE, PS_CODE, LU_DAG, LU_UUR, LE_CODE, KL_CODE, COALESCE(LK_CODE, '-') "
                     "FROM LESACTIVITEIT JOIN INGERICHTVAK ON IV_ID = LV_INGERICHTVAK_FK "
                     "JOIN PERSONEEL ON PS_ID = LV_PERSONEELSLID_FK JOIN LESUUR ON LU_ID = LV_LESUUR_FK "
                     "JOIN LESEENHEID ON LE_ID = LV_LESEENHEID_FK JOIN KLAS ON KL_ID = LE_KLAS_FK "
                     "LEFT JOIN LOKAAL ON LK_ID = LV_LOKAAL_FK "
                     "WHERE LV_INSTELLING_FK = 2 AND LV_SCHOOLJAAR_FK = 2 ORDER BY LV_ID")),
              (QStringList{S("WISK|KVA|1|1|ALLEN|1A|A101"), S("WISK|KVA|1|2|ALLEN|1A|A101"),
                           S("NED|SMA|2|2|DU|2A|-"), S("NED|SMA|2|2|SP|2A|-"), S("AARDR|PCO|3|1|ALLEN|1A|A102"),
                           S("AARDR|PCO|3|1|ALLEN|2A|A102")}));
}

TEST_F(EdtTest, AFailedApplyLeavesTheActivitiesAsTheyWere)
{
    // This room exists only to pass the check and to be gone by the time of the import.
    Exec(S("INSERT INTO LOKAAL (LK_ID, LK_VESTIGINGSPLAATS_FK, LK_CODE, LK_OMSCHRIJVING, LK_PLAATSEN) VALUES "
           "(99002, 102, 'LOK9', 'Lokaal 9', 20)"));
    const QString bestand = Schrijf("cursussen.txt", S("DAG;UUR;DUUR;KLAS;LEERKRACHT;VAKCODE;VAK;LOKAAL\r\n"
                                                       "MA;08u30;02u00;<2A> <TAAL> DU;KVA;WISK;Wiskunde;LOK9\r\n"));
    TImportEDTForm* form = OpenImport(bestand);
    ASSERT_NE(form, nullptr);
    // The first click reads the file and the second checks it. No question is queued because this
    // record has no faults.
    form->BAction()->click();
    form->BAction()->click();
    ASSERT_EQ(Knop(form), S("Imp&ort"));
    EXPECT_EQ(LogLijnen(form).last(), S("[Info] Controle Records(1) Warn(0) Error(0)"));
    // The room goes after the check: the new activities cannot be stored.
    Exec(S("DELETE FROM LOKAAL WHERE LK_ID = 99002"));
    // Taken after the check and just before the import, so a difference can only come from the
    // import itself.
    const QStringList voor = Rows(S("SELECT LV_ID FROM LESACTIVITEIT ORDER BY LV_ID"));
    form->BAction()->click();
    // The same ids must still be there. The import replaces the activities as a whole, so removing
    // the old ones may not last when storing the new ones fails.
    EXPECT_EQ(Rows(S("SELECT LV_ID FROM LESACTIVITEIT ORDER BY LV_ID")), voor);
    // Makes sure that the comparison above was not one between two empty lists.
    EXPECT_EQ(voor.size(), 3);
    EXPECT_TRUE(LogLijnen(form).contains(S("[Info] LesActiviteit records aangemaakt: 0")));
}

TEST_F(EdtTest, AnEmptyRoomAfterANamedOneAndAnUnreadableTime)
{
    // The second record has no room right after one in A101, to show that the room of the previous
    // record is not carried over.
    const QString bestand =
        Schrijf("cursussen.txt", S("DAG;UUR;DUUR;KLAS;LEERKRACHT;VAKCODE;VAK;LOKAAL\r\n"
                                   "MA;08u30;01u00;<2A> <TAAL> DU;KVA;WISK;Wiskunde;A101\r\n"
                                   "DI;08u30;01u00;<2A> <TAAL> SP;KVA;WISK;Wiskunde;\r\n"
                                   "ZO;08u30;01u00;<2A> <TAAL> SP;KVA;WISK;Wiskunde;A101\r\n"));
    TImportEDTForm* form = OpenImport(bestand);
    ASSERT_NE(form, nullptr);
    form->BAction()->click();
    // No means do not stop, so the import can go on with the two good records despite the fault in
    // the third.
    FDialogs.ExpectQuestion(mrNo);
    form->BAction()->click();
    // Sunday has no lesson hours.
    EXPECT_TRUE(LogLijnen(form).contains(S("[Err] Record(3), veld(en): DAG/UUR/DUUR ")));
    form->BAction()->click();
    // Two rows for three records, as the one on Sunday is left out. The empty room is stored as
    // NULL, shown here as -1, while the first activity has room 3.
    EXPECT_EQ(Rows(S("SELECT LU_DAG, COALESCE(LV_LOKAAL_FK, -1) FROM LESACTIVITEIT JOIN LESUUR ON LU_ID = LV_LESUUR_FK "
                     "WHERE LV_INSTELLING_FK = 2 ORDER BY LV_ID")),
              (QStringList{S("1|3"), S("2|-1")}));

    // A time that is no time stops the check with the conversion error.
    form->EFilenameOpdracht()->setText(Schrijf("fout.txt", S("DAG;UUR;DUUR;KLAS;LEERKRACHT;VAKCODE;VAK;LOKAAL\r\n"
                                                             "MA;AAuBB;01u00;1A;KVA;WISK;Wiskunde;\r\n")));
    emit form->EFilenameOpdracht()->editingFinished();
    // Choosing another file puts the button back to the first step, so the new file has to be read
    // and checked before it can be imported.
    EXPECT_EQ(Knop(form), S("&Ophalen"));
    form->BAction()->click();
    // Leaves only the dialogs of the next click to be counted; the one expected is the conversion
    // error.
    FDialogs.Clear();
    form->BAction()->click();
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(LogLijnen(form).last(), S("[Info] Controle Records(1) Warn(0) Error(0)"));
    // The totals are still logged, with the record counted and no error, yet the button does not
    // move on to the import.
    EXPECT_EQ(Knop(form), S("C&ontrole"));
}

} // namespace
