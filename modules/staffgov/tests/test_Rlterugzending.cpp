// The return files of the department on the demo school, driven from the
// menu entries of the return-shipment screens: the file list of a folder
// (time stamps, references, institutions), processing through job 68 with
// the RL documents' new statuses, a file processed twice, the files that
// could not be processed, the kept date and the print.

#include "Frmrlterugzending.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Testpaths.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A missing widget is reported by name through a non-fatal check, and the null pointer still goes
// back. Callers use the result at once, so the names passed here have to match the object names in
// the forms.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Pads a record to exactly 210 characters and, through the last argument, cuts a longer one. The
// fixed length matters because Schrijf puts records behind each other without a separator.
QString Lijn(const QString& begin)
{
    return begin.leftJustified(210, QLatin1Char(' '), true);
}

// Zero-fills on the left, so Getal(1234, 7) gives "0001234". A value with more digits than the
// width is not cut and would shift the fields behind it. The 64-bit parameter is needed for
// 12345678901 in Bevestiging.
QString Getal(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// The return-file header: institution number, reference, EIC, date and
// sequence number.
QString Kop(const QString& instellingsNr, const QString& referentie)
{
    return Lijn(instellingsNr + referentie.leftJustified(20, QLatin1Char(' ')) + S("001") + S("22.06.2027") +
                S("000001"));
}

// The first number is the record's place within the message, the second the event. Bevestiging
// uses event 90000 and Fout 90001, which become "90000" and "90001" in the five-character field.
QString BerichtKop(int volgnummer, int gebeurtenis)
{
    return Lijn(S("000601") + Getal(volgnummer, 6) + Getal(gebeurtenis, 5) + S("22.06.2027"));
}

// Closes a message. The number continues the count of BerichtKop and the records in between: 3
// after one detail record, 4 after two.
QString BerichtEinde(int volgnummer)
{
    return Lijn(S("999601") + Getal(volgnummer, 6));
}

// One reference ties the fixture together: it is written to the RL, to the shipped document, to
// the first line of that shipment and to the headers of the return files.
const QString cReferentie = S("20270621000901RLZ");
constexpr int cOrigineelDoc = 990001;

// Gives each test a shipped RL, the shipment it went out with and an empty folder for return
// files. Tests write files into that folder, drive the screen by its widgets and then read the
// outcome from both the screen's datasets and the database.
class RlTerugzendingTest : public TModuleTest
{
protected:
    RlTerugzendingTest() : TModuleTest("RlTerugzendingTest") {}

    // Processing runs as a job on the server, so the school's job types have to be registered on
    // the embedded one.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is checked here
        // before any query runs on a database that may not be there.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FMap.isValid());
        // The preference gets the folder with a closing slash, whereas the tests type the path
        // into DEMap without one.
        Adminprefs::ZerozuMap() = FMap.path() + S("/");
        // Without a WHERE clause this empties the column for all institutions, and the next
        // statement does so for all school groups, so no value from the demo data plays a part in
        // a test.
        Exec(S("UPDATE INSTELLING SET IS_ZEROZURECEIVEG = NULL"));
        Exec(S("UPDATE SCHOLENGEMEENSCHAP SET SG_ZEROZURECEIVEG = NULL"));
        // Lies Claes's RL of CVO Zonnedal was shipped as message 1 of a
        // shipment of that institution.
        FRL = Value(S("SELECT MIN(RL_ID) FROM RLPERPERSONEEL WHERE RL_INSTELLING_FK = 7701 AND RL_PERSONEEL_FK = 6"))
                  .toInt();
        // MIN over no rows gives NULL, which toInt turns into 0, so this also catches demo data
        // without such an RL.
        ASSERT_GT(FRL, 0);
        // The starting point for the later checks: 'V' has to become 'B' after a confirmation, or
        // 'F' with RL_STATUS 4 after an error.
        Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = 'V', RL_STATUS = 2, RL_ZENDING = '%1' WHERE RL_ID = %2")
                 .arg(cReferentie)
                 .arg(FRL));
        Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, "
               "DC_REFERENTIE) VALUES (%1, 7701, '2027-06-21', 'Zending', '-', '%2')")
                 .arg(cOrigineelDoc)
                 .arg(cReferentie));
        // A second shipment, of institution 2 and with its reference in lower case, so that a file
        // of another institution can be recognised in the list.
        Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, "
               "DC_REFERENTIE) VALUES (990002, 2, '2027-06-21', 'Zending', '-', '20270621000902rlz')"));
        // The shipment as it was sent: header, start of message 1 and end of message. They are
        // stored with sequence numbers 0 to 2 and ids 995000 to 995002.
        const QStringList lijnen{Lijn(S("034567") + cReferentie), Lijn(S("000503000001")), Lijn(S("999503000003"))};
        // All three lines carry the RL's id and staff member 6, the same person as in the query
        // for FRL. The chained arg calls fill the markers in order, so a line containing a percent
        // marker would be altered.
        for (int i = 0; i < lijnen.size(); ++i)
            Exec(S("INSERT INTO ZEROZUZENDINGLIJN (EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, "
                   "EZ_PRIVATE2) VALUES (%1, %2, '%3', %4, %5, 6)")
                     .arg(995000 + i)
                     .arg(cOrigineelDoc)
                     .arg(lijnen.at(i))
                     .arg(i)
                     .arg(FRL));
        LoadModule("staffgov");
        // Midnight is the exact lower bound that the first test probes, with one file a second
        // earlier and one right on it.
        FVanaf = QDateTime(QDate(2027, 6, 22), QTime(0, 0));
    }

    // Writes the records as one run of Latin-1 bytes, one byte per character, and gives the file a
    // chosen time stamp. A failed assertion here leaves only this helper; the calling test goes
    // on.
    void Schrijf(const QString& naam, const QStringList& lijnen, const QDateTime& tijd)
    {
        QFile file(FMap.filePath(naam));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lijnen.join(QString()).toLatin1());
        file.close();
        // The time is set in a second session because writing and closing could still touch it.
        // Setting it needs an open file, and ReadWrite keeps the content where WriteOnly would
        // empty it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(tijd, QFileDevice::FileModificationTime));
    }

    // A confirmation of four records for message 1 of the shipment. The closing 21016 of the
    // detail record is what the test later expects in J_INTEGER8.
    QStringList Bevestiging() const
    {
        return {Kop(S("034567"), cReferentie), BerichtKop(1, 90000),
                Lijn(S("900001000002") + Getal(1, 6) + Getal(12345678901, 11) + S("21016")), BerichtEinde(3)};
    }

    // An error on message 1, told by two records: 9011 says which field is wrong and why, 9012
    // holds the refused content.
    QStringList Fout() const
    {
        // The fields before the name take 12+6+6+4+6+6+3 = 43 characters. The field name therefore
        // starts at offset 43, the error number "0001234" at 73 and the message at 80.
        const QString ref = S("901101000002") + Getal(1, 6) + Getal(1, 6) + S("0010") + Getal(1, 6) + Getal(2, 6) +
                            Getal(4, 3) + S("Datum uit dienst").leftJustified(30) + Getal(1234, 7) +
                            S("Datum uit dienst ligt voor de geldigheidsdatum");
        // The content starts at offset 132: 12 characters of record code and number, then a block
        // padded to 120.
        const QString inhoud = S("901201000003") + S("12345678901").leftJustified(120) + S("30.06.2028");
        return {Kop(S("034567"), cReferentie), BerichtKop(1, 90001), Lijn(ref), Lijn(inhoud), BerichtEinde(4)};
    }

    // Finds the form class through the Personeel menu instead of naming it directly, so a changed
    // menu path or a wrongly coupled class fails the test. Without a match the name stays empty;
    // with several the last one counts.
    template <class T> T* OpenFromMenu(const char* path)
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == QString::fromUtf8(path))
                className = item.FormClassName;
        EXPECT_EQ(className, T::StaticClassName());
        // The form is created from the name the menu gave, not from T. If that yields another
        // class the cast gives null, which callers check before going on.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Opens the screen per institution and fills in what Voorbereiden needs: institution, first
    // date and folder. The form comes back null if the menu did not deliver it.
    TRLTerugzendingForm* Instelling(int isID)
    {
        auto* form = OpenFromMenu<TRLTerugzendingForm>("Zerozu|Zerozu terugzending verwerken|per instelling");
        if (!form)
            return nullptr;
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(isID);
        Child<QLineEdit>(form, "DEVanaf")->setText(FVanaf.date().toString(S("dd/MM/yyyy")));
        Child<QLineEdit>(form, "DEMap")->setText(FMap.path());
        return form;
    }

    // File name -> "tick|number|code|name" of the list.
    static QMap<QString, QString> Lijst(TRLTerugzendingBase* form)
    {
        // Keyed by file name, so comparisons do not depend on the order of the rows in the
        // dataset. The walk leaves the dataset at its end.
        QMap<QString, QString> rows;
        TQumoClientDataSet* ds = form->CDSBestanden();
        for (ds->First(); !ds->Eof(); ds->Next())
            rows.insert(ds->FieldByName(S("Bestand"))->AsString(),
                        QStringList{ds->FieldByName(S("Selected"))->AsBoolean() ? S("+") : S("-"),
                                    ds->FieldByName(S("Instellingsnummer"))->AsString(),
                                    ds->FieldByName(S("Instellingcode"))->AsString(),
                                    ds->FieldByName(S("Instellingomschrijving"))->AsString()}
                            .join(S("|")));
        return rows;
    }

    // Sets the tick of every row, so files that are not named lose theirs. A name that is not in
    // the list is silently passed over.
    static void Kies(TRLTerugzendingBase* form, const QStringList& namen)
    {
        TQumoClientDataSet* ds = form->CDSBestanden();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            ds->Edit();
            ds->FieldByName(S("Selected"))->SetValue(namen.contains(ds->FieldByName(S("Bestand"))->AsString()));
            ds->Post();
        }
    }

    // Reads the database at each call, so it shows what the job stored and not what the screen
    // holds.
    QString Status() { return Value(S("SELECT RL_STATUSVERZENDING FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(FRL)).toString(); }

    QTemporaryDir FMap;
    QDateTime FVanaf;
    int FRL = -1;
};

TEST_F(RlTerugzendingTest, TheListTakesFilesFromVanafAndTellsTheirInstitution)
{
    TRLTerugzendingForm* form = Instelling(7701);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Terugzending "));
    EXPECT_EQ(form->HelpContext(), 900600);
    const QString naam7701 = Value(S("SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = 7701")).toString();
    const QString code2 = Value(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID = 2")).toString();
    const QString naam2 = Value(S("SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = 2")).toString();
    Schrijf(S("te_vroeg.txt"), Bevestiging(), FVanaf.addSecs(-1));
    // Exactly on the bound still counts, and the long name has to arrive in the list uncut.
    Schrijf(S("bevestiging_met_een_lange_naam_van_de_dienst.txt"), Bevestiging(), FVanaf);
    // Another institution's RL return, its reference in lower case.
    Schrijf(S("ander.txt"), {Kop(S("023456"), S("20270621000902rlz"))}, FVanaf.addSecs(60));
    // With STAMBOEKNUMMER as reference the institution follows from the number in the header:
    // 999999 stays unknown, while 034567 in the next file leads to the chosen institution.
    Schrijf(S("stamboek.txt"), {Kop(S("999999"), S("STAMBOEKNUMMER"))}, FVanaf.addSecs(60));
    Schrijf(S("stamboek_eigen.txt"), {Kop(S("034567"), S("STAMBOEKNUMMER"))}, FVanaf.addSecs(60));
    // The number is known but the reference belongs to no shipment, so the institution stays
    // unknown: here the number alone does not decide.
    Schrijf(S("iets.txt"), {Kop(S("034567"), S("ONBEKEND"))}, FVanaf.addSecs(60));
    // Six characters are too few for a header, so this file is absent from the expected list.
    Schrijf(S("kort.txt"), {S("034567")}, FVanaf.addSecs(60));
    auto* voorbereiden = Child<QPushButton>(form, "BVoorbereiden");
    ASSERT_TRUE(voorbereiden->isEnabled());
    voorbereiden->click();
    EXPECT_EQ(form->Pages()->currentWidget()->objectName(), S("TSTerugzendingen"));
    const QMap<QString, QString> lijst = Lijst(form);
    const QString eigen = S("034567|") + Value(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID = 7701")).toString() +
                          S("|") + naam7701;
    // Only files of the chosen institution start ticked. Those of another or an unknown
    // institution are listed too, but without a tick.
    EXPECT_EQ(lijst, (QMap<QString, QString>{
                         {S("bevestiging_met_een_lange_naam_van_de_dienst.txt"), S("+|") + eigen},
                         {S("ander.txt"), S("-|023456|") + code2 + S("|") + naam2},
                         {S("stamboek.txt"), S("-|999999|?|ongekende instelling")},
                         {S("stamboek_eigen.txt"), S("+|") + eigen},
                         {S("iets.txt"), S("-|034567|?|ongekende instelling")}}));
    // An empty date disables the button.
    Child<QPushButton>(form, "BVanafLeeg")->click();
    EXPECT_FALSE(voorbereiden->isEnabled());
}

TEST_F(RlTerugzendingTest, ProcessingMarksTheRLsAndAFileProcessedTwiceKeepsOneSetOfLines)
{
    TRLTerugzendingForm* form = Instelling(7701);
    ASSERT_NE(form, nullptr);
    Schrijf(S("bevestiging.txt"), Bevestiging(), FVanaf.addSecs(10));
    Child<QPushButton>(form, "BVoorbereiden")->click();
    // Drops dialogs recorded earlier, so the check below sees only what processing itself shows.
    FDialogs.Clear();
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(form->Pages()->currentWidget()->objectName(), S("TSVerwerkt"));
    EXPECT_EQ(Status(), S("B"));
    TQumoClientDataSet* result = form->CDSTerugZendingResult();
    ASSERT_EQ(result->RecordCount(), 1);
    EXPECT_EQ(result->FieldByName(S("J_TEXT2"))->AsString(), S("Claes"));
    EXPECT_EQ(result->FieldByName(S("RL_ID"))->AsInteger(), FRL);
    EXPECT_EQ(result->FieldByName(S("J_INTEGER8"))->AsInteger(), 21016);
    // The document id is looked up by file name and used to count exactly this file's lines.
    const QString doc = Value(S("SELECT DC_ID FROM ZEROZUTERUGDOCUMENT WHERE DC_BESTAND = 'bevestiging.txt'")).toString();
    ASSERT_FALSE(doc.isEmpty());
    const QString lijnen = S("SELECT COUNT(*) FROM ZEROZUTERUGZENDING WHERE EZ_DOCUMENT_FK = %1").arg(doc);
    EXPECT_EQ(Value(lijnen).toInt(), 4);
    // Line numbering starts at 0, as in the shipped lines of the fixture.
    EXPECT_EQ(Value(S("SELECT MIN(EZ_VOLGNUMMER) FROM ZEROZUTERUGZENDING WHERE EZ_DOCUMENT_FK = %1").arg(doc)).toInt(), 0);
    // Processing the same list again must replace what was stored: still one document with 4
    // lines, not two documents or 8 lines.
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(Value(lijnen).toInt(), 4);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUTERUGDOCUMENT WHERE DC_BESTAND = 'bevestiging.txt'")).toInt(), 1);
    EXPECT_EQ(result->RecordCount(), 1);

    // The print lists the processed lines.
    QTemporaryDir out;
    // Answers the save dialog with a path in the temporary folder. The handler refers to the local
    // folder object, so the former handler is put back as soon as the print is done.
    const auto former = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString&, const QString&) { return out.filePath(S("terugzending.pdf")); });
    form->PrintAction(2, S("Afdruk"));
    Qumodlg::SetSaveFileNameHandler(former);
    const QStringList pdfs = QDir(out.path()).entryList({S("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = Pdftext::Text(out.filePath(pdfs.first()));
    EXPECT_TRUE(text.contains(S("Verwerkte terugzendingen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("bevestiging.txt"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Claes"))) << text.toStdString();

    // The department's error on the same RL refuses it and keeps the pair
    // of error lines, once however often the file is processed.
    Schrijf(S("fout.txt"), Fout(), FVanaf.addSecs(20));
    // The list was built before fout.txt existed, so it has to be made again.
    Child<QPushButton>(form, "BVoorbereiden")->click();
    // Voorbereiden also ticks bevestiging.txt. Leaving that tick would process the confirmation
    // along with the error, and the final status would no longer come from the error alone.
    Kies(form, {S("fout.txt")});
    Child<QPushButton>(form, "BVerwerken")->click();
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(Status(), S("F"));
    EXPECT_EQ(Value(S("SELECT RL_STATUS FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(FRL)).toInt(), 4);
    EXPECT_EQ(Rows(S("SELECT SUBSTR(EZ_LIJN, 1, 4) FROM RLTERUGZENDINGLIJN WHERE EZ_RL_FK = %1 ORDER BY EZ_VOLGNUMMER")
                       .arg(FRL)),
              (QStringList{S("9011"), S("9012")}));
    // The two error records together make one result row: number, field name and message come from
    // 9011, the content from 9012.
    ASSERT_EQ(result->RecordCount(), 1);
    EXPECT_EQ(result->FieldByName(S("J_INTEGER9"))->AsInteger(), 1234);
    EXPECT_EQ(result->FieldByName(S("J_TEXT4"))->AsString(), S("Datum uit dienst"));
    EXPECT_EQ(result->FieldByName(S("J_FOUTINHOUD"))->AsString(), S("30.06.2028"));
    EXPECT_EQ(result->FieldByName(S("J_FOUTOMSCHRIJVING"))->AsString(),
              S("Datum uit dienst ligt voor de geldigheidsdatum"));
}

TEST_F(RlTerugzendingTest, FilesThatCannotBeProcessedAreNamedOnTheirPage)
{
    TRLTerugzendingForm* form = Instelling(7701);
    ASSERT_NE(form, nullptr);
    Schrijf(S("bevestiging.txt"), Bevestiging(), FVanaf.addSecs(10));
    Schrijf(S("stamboek.txt"), {Kop(S("999999"), S("STAMBOEKNUMMER"))}, FVanaf.addSecs(10));
    Child<QPushButton>(form, "BVoorbereiden")->click();
    // Voorbereiden leaves stamboek.txt without a tick because its institution is unknown. Ticking
    // everything is what sends it to processing.
    Child<QPushButton>(form, "BSelectAlles")->click();
    FDialogs.Clear();
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{TRLTerugzendingBase::NietVerwerktMelding()});
    EXPECT_EQ(form->Pages()->currentWidget()->objectName(), S("TSNietVerwerkt"));
    TQumoClientDataSet* niet = form->CDSNietVerwerkt();
    ASSERT_EQ(niet->RecordCount(), 1);
    EXPECT_EQ(niet->FieldByName(S("J_TEXT5"))->AsString(), S("stamboek.txt"));
    EXPECT_EQ(niet->FieldByName(S("J_NIETVERWERKTFOUT"))->AsString(),
              S("Ongekende instelling voor dit terugzendingsbestand."));
    // The other file was processed all the same.
    EXPECT_EQ(Status(), S("B"));

    // A file that reads with errors is named with its path, and still goes
    // to the server.
    Schrijf(S("stuk.txt"), {Kop(S("034567"), cReferentie), BerichtEinde(1)}, FVanaf.addSecs(10));
    Child<QPushButton>(form, "BVoorbereiden")->click();
    Kies(form, {S("stuk.txt")});
    FDialogs.Clear();
    Child<QPushButton>(form, "BVerwerken")->click();
    // Fatal on purpose, since first() below needs at least one dialog. More than one is allowed.
    ASSERT_GE(FDialogs.Count(), 1);
    // Only the start of the text is compared; the rest of the message is left open.
    EXPECT_TRUE(FDialogs.Texts().first().startsWith(S("Er zijn fouten opgetreden bij inlezen van terugzendingsbestand \"") +
                                                    FMap.filePath(S("stuk.txt")) + S("\"")))
        << FDialogs.Texts().first().toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUTERUGDOCUMENT WHERE DC_BESTAND = 'stuk.txt'")).toInt(), 1);
}

TEST_F(RlTerugzendingTest, TheProcessedLinesLinkToTheStaffScreensAndJob68GoesWithTheScreen)
{
    TRLTerugzendingForm* form = Instelling(7701);
    ASSERT_NE(form, nullptr);
    QStringList links;
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    // The order of the links counts as well as their names and classes.
    EXPECT_EQ(links, (QStringList{S("Personeelsfiche=TPersoneelFicheForm"), S("Opdrachten=TPersoneelOpdrachtenForm"),
                                  S("Overzicht RLs=TRLPerPersoneelForm"), S("Details RL=TRLDetailsForm"),
                                  S("Cumul=TPersoneelCumulForm"), S("Adressen=TPersoneelAdresForm"),
                                  S("Gezin=TPersoneelGezinForm")}));
    // These two ids are the fields the screen offers as parameters, the staff member and the RL.
    EXPECT_EQ(form->FieldsToParams(), (QStringList{S("PS_ID"), S("RL_ID")}));
    Schrijf(S("bevestiging.txt"), Bevestiging(), FVanaf.addSecs(10));
    Child<QPushButton>(form, "BVoorbereiden")->click();
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("PS_ID"))->AsInteger(), 6);
    // The job number has to be taken before the form is deleted. The query text below keeps it, so
    // the rows can still be counted afterwards.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    const QString rijen = S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 68 AND J_JOBID = %1").arg(job);
    EXPECT_EQ(Value(rijen).toInt(), 1);
    // Closing and deleting the screen must clear the job's rows: the count goes from 1 to 0.
    form->close();
    delete form;
    EXPECT_EQ(Value(rijen).toInt(), 0);
}

TEST_F(RlTerugzendingTest, VanafIsProposedAsTheClosingDatePlusOne)
{
    {
        // The inner block ends with the form closed and deleted, so the second screen can only get
        // its date from what was kept.
        TRLTerugzendingForm* form = Instelling(7701);
        ASSERT_NE(form, nullptr);
        Child<QLineEdit>(form, "DEVanaf")->setText(S("14/03/2027"));
        form->close();
        delete form;
    }
    // Opened straight from the menu because Instelling would overwrite the proposed date. 14 March
    // typed before closing has to come back as 15 March.
    auto* form = OpenFromMenu<TRLTerugzendingForm>("Zerozu|Zerozu terugzending verwerken|per instelling");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<QLineEdit>(form, "DEVanaf")->text(), S("15/03/2027"));
}

TEST_F(RlTerugzendingTest, PerSchoolGroupTheGroupsInstitutionsTickTheirFiles)
{
    auto* form = OpenFromMenu<TRLTerugzendingSGForm>("Zerozu|Zerozu terugzending verwerken|per scholengemeenschap");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Zerozu Inlezen en verwerken terugzending (scholengemeenschap)"));
    Child<TQumoLookupEdit>(form, "LEScholengemeenschap")->SetLookupID(1);
    Child<QLineEdit>(form, "DEVanaf")->setText(FVanaf.date().toString(S("dd/MM/yyyy")));
    Child<QLineEdit>(form, "DEMap")->setText(FMap.path());
    Schrijf(S("bevestiging.txt"), Bevestiging(), FVanaf.addSecs(10));
    // Neither the number nor the reference is known in the fixture, so the file stays unticked for
    // the whole group.
    Schrijf(S("vreemd.txt"), {Kop(S("999999"), S("20270621000903RLZ"))}, FVanaf.addSecs(10));
    Child<QPushButton>(form, "BVoorbereiden")->click();
    const QMap<QString, QString> lijst = Lijst(form);
    EXPECT_TRUE(lijst.value(S("bevestiging.txt")).startsWith(S("+|034567|"))) << lijst.value(S("bevestiging.txt")).toStdString();
    EXPECT_EQ(lijst.value(S("vreemd.txt")), S("-|999999|?|ongekende instelling"));
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(Status(), S("B"));
}

// The demo school's return files of CVO Zonnedal, against its shipment.
TEST_F(RlTerugzendingTest, TheDemoReturnFilesMatchTheDemoShipment)
{
    const QDir demo(Testpaths::Path(Testpaths::DemoImportDir, "/terugzendingen"));
    for (const QString& naam : demo.entryList({S("*.txt")}, QDir::Files)) {
        // Works on copies, so the demo files keep their own time stamps. The copies are dated ten
        // seconds after FVanaf to make sure the list takes them.
        ASSERT_TRUE(QFile::copy(demo.filePath(naam), FMap.filePath(naam))) << naam.toStdString();
        QFile file(FMap.filePath(naam));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(FVanaf.addSecs(10), QFileDevice::FileModificationTime));
    }
    // The demo data has its own shipment with its own RL, apart from the one SetUp prepares; hence
    // the separate id instead of Status().
    const int rl = Value(S("SELECT RL_ID FROM RLPERPERSONEEL WHERE RL_ZENDING = '20270620000777RLZ'")).toInt();
    ASSERT_GT(rl, 0);
    TRLTerugzendingForm* form = Instelling(7701);
    ASSERT_NE(form, nullptr);
    Child<QPushButton>(form, "BVoorbereiden")->click();
    const QMap<QString, QString> lijst = Lijst(form);
    // QMap returns its keys sorted, so the expected names have to be in ascending order too.
    EXPECT_EQ(lijst.keys(), (QStringList{S("SMZ_stamboeknummer.txt"), S("ZCV_bevestiging.txt"), S("ZCV_fout.txt"),
                                         S("ZCV_stamboeknummer.txt")}));
    EXPECT_TRUE(lijst.value(S("ZCV_fout.txt")).startsWith(S("+|034567|")));
    EXPECT_EQ(lijst.value(S("SMZ_stamboeknummer.txt")),
              S("-|023456|") + Value(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID = 2")).toString() + S("|") +
                  Value(S("SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = 2")).toString());
    // ZCV_fout.txt is left out, so that the RL ends as confirmed and no error message appears.
    Kies(form, {S("ZCV_bevestiging.txt"), S("ZCV_stamboeknummer.txt")});
    FDialogs.Clear();
    Child<QPushButton>(form, "BVerwerken")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Value(S("SELECT RL_STATUSVERZENDING FROM RLPERPERSONEEL WHERE RL_ID = %1").arg(rl)).toString(), S("B"));
    TQumoClientDataSet* result = form->CDSTerugZendingResult();
    QStringList rijen;
    for (result->First(); !result->Eof(); result->Next())
        rijen << result->FieldByName(S("J_TEXT5"))->AsString() + S("|") + result->FieldByName(S("J_TEXT2"))->AsString();
    // Sorted before comparing, because the order of the result rows is not part of what is tested.
    rijen.sort();
    EXPECT_EQ(rijen, (QStringList{S("ZCV_bevestiging.txt|Claes"), S("ZCV_stamboeknummer.txt|Claes")}));
}

} // namespace
