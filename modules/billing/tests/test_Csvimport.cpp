// The import of deliveries from a CSV file on the demo school, from its menu
// entry: the progress log's trail for good and wrong headers, job 402's rows
// (amounts by half away from zero), a quantity that is no whole number, the
// rows the server refuses in their UTF-16LE file, and a file of only its
// header, which sends and renames nothing but still cleans the job.

#include "Moduletest.h"
#include "deliveries/Frmimplevcsv.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"
#include "db/Csvdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cJob = 402;
// The log up to the check of the header, the same for every file that gets that far. The first six
// lines come in pairs, a check and its outcome, which is why the refusals further on compare from
// position 2 or 4. The verdict on the header is the line right after these seven, at index 7.
const QStringList cBegin{S("I - Controle ingave velden..."),
                         S("I - Ingave velden OK."),
                         S("I - Controle importbestand..."),
                         S("I - Importbestand OK."),
                         S("I - Controle periode detailboek afgesloten..."),
                         S("I - Periode detailboek niet afgesloten."),
                         S("I - Nakijken structuur importbestand...")};

// Fixture for the import. A test either catches job 402 with VangJob and looks at what the form
// sends, or leaves the real job in place and looks at the database. GoogleTest makes a new fixture
// for every test, so the counters start at zero and each test has a directory of its own.
class CsvimportTest : public TModuleTest
{
protected:
    CsvimportTest() : TModuleTest("CsvimportTest") {}
    // Registers the real jobs, 402 among them. A test that calls VangJob replaces that handler
    // afterwards, since its body runs after the set-up.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    TImpLevCSVForm* Open()
    {
        auto* form = dynamic_cast<TImpLevCSVForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TImpLevCSVForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // Two levels of browser: the form hangs under the overview of books, and that overview
        // under the choice of main group. The group is set at the top, so that the books on offer
        // are those of main group 1.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // Fills in what the import demands. The year and month boxes are left to the form; in the job
    // test they arrive as 2026 and 12, matching the date set here. A failing ASSERT leaves this
    // helper only, not the test.
    void Vul(TImpLevCSVForm* form, const char* boek, const QString& bestand)
    {
        // The look-up is emptied first because Vul runs several times on one form, and the same
        // book then counts as a fresh choice each time.
        form->LUDetailboek->SetLookupID(-1);
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2627")));
        ASSERT_TRUE(form->LUArtikel->LookupText(S("SOEP")));
        form->DEDatum->setDate(QDate(2026, 12, 16));
        form->EDBestand->setText(bestand);
    }

    QString Schrijf(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = FDir.filePath(naam);
        // Opened without the Text flag, so the line ends reach the disk exactly as given. The file
        // is closed when it goes out of scope, so the content is complete before the form reads
        // it.
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhoud);
        return pad;
    }

    static QByteArray Lees(const QString& pad)
    {
        QFile file(pad);
        // A file that cannot be opened gives the same empty result as an empty one, so a
        // comparison with real content fails in both cases.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Job 402 caught instead of handled; its cleans counted.
    void VangJob()
    {
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        // Returns an empty result, which the form takes as nothing refused: every row sent then
        // counts as processed. The handler writes into the fixture, where FJobData keeps the data
        // of the latest call only.
        handler.Execute = [this](TEmbeddedSession&, int, const QVariant& data) {
            FJobData = data.toList();
            ++FJobs;
            return TJobResult{};
        };
        // Counted apart from Execute, because the form cleans the job even when it never started
        // it.
        handler.Clean = [this](TEmbeddedSession&, int, const QVariant&) { ++FCleans; };
        FServer.Server().RegisterJobHandler(cJob, std::move(handler));
    }

    // Removed with its contents when the fixture is destroyed, including the renamed files and
    // those with refused rows.
    QTemporaryDir FDir;
    QVariantList FJobData;
    int FJobs = 0;
    int FCleans = 0;
};

TEST_F(CsvimportTest, OpensFromItsMenuUnderTheImportBooks)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TImpLevCSVForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Extra|Import leveringen uit CSV bestand"));
    TImpLevCSVForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Leveringen-Import leveringen vanuit CSV bestand"));
    EXPECT_EQ(form->TabCaption(), S("Import"));
    EXPECT_EQ(form->Group(), S("Import leveringen"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("ToDBkV3SCimportForm"));
    TQumoForm* boeken = form->GetMasterBrowserForm();
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->ClassName(), S("ToDBkV3SCimportForm"));
    EXPECT_EQ(boeken->Caption(), S("Fact : Leveringen-Per levering : overzicht detailboeken (import)"));
    EXPECT_TRUE(form->EDBestand->text().isEmpty());
    EXPECT_TRUE(form->MMLog->isReadOnly());
    // The book decides whether the ids in the file are read as pupils or staff: L2 turns the type
    // to "P".
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("L2")));
    EXPECT_EQ(form->TypeIden(), S("P"));
}

TEST_F(CsvimportTest, TheLogKeepsTheTrailOfTheChecks)
{
    VangJob();
    TImpLevCSVForm* form = Open();
    ASSERT_NE(form, nullptr);
    // One entry of eleven lines, not eleven entries. The log therefore counts eight entries when
    // the names are wrong, just as when their number is wrong.
    const QString wrongNames = QStringList{S("F - Foutieve veldnamen!"),
                                           S("Het bestand moet volgende structuur hebben:"),
                                           S("ID-nummer;Aantal;Eenheidsprijs;Omschrijving"),
                                           QString(),
                                           S("De velden bevatten volgende waardes:"),
                                           S("ID-nummer: verplicht id personeelslid of leerling"),
                                           S("           steeds van hetzelfde type binnen één bestand"),
                                           S("Aantal: verplicht aantal eenheden (mag negatief zijn)"),
                                           S("Eenheidsprijs: verplicht bedrag in euro cent"),
                                           S("Omschrijving: optionele bijkomende omschrijving. Indien deze ingevuld is"),
                                           S("wordt een levering type 7 aangemaakt, anders type 6")}
                                   .join(QLatin1Char('\n'));
    const struct
    {
        const char* Naam;
        QByteArray Kop;
        // What the check of the header adds to the log; only the first entry is compared.
        QStringList Einde;
        int Jobs;
    } gevallen[] = {
        {"good", "ID-nummer;Aantal;Eenheidsprijs;Omschrijving\r\n", {S("I - Structuur importbestand OK")}, 1},
        {"lower case, blanks", " id-nummer ; aantal;eenheidsprijs ;omschrijving\r\n", {S("I - Structuur importbestand OK")}, 1},
        {"five names", "ID-nummer;Aantal;Eenheidsprijs;Omschrijving;Extra\r\n",
         {S("F - Foutief aantal velden <5> in importbestand!")}, 0},
        {"wrong names", "ID-nummer;Aantal;Prijs;Omschrijving\r\n", {wrongNames}, 0},
    };
    // All cases use the same form, and the fixed positions in the log hold each time because every
    // import starts the log afresh.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        FDialogs.Clear();
        FJobs = 0;
        FCleans = 0;
        // Written again in every round, since a good import renames it. In the second good round
        // Verwerktlev.csv is already there from the first, and lev.csv still has to disappear.
        const QString pad = Schrijf(S("lev.csv"), geval.Kop + "1;1;100;\r\n");
        Vul(form, "L1", pad);
        form->BTImport->click();
        const QStringList log = form->Log();
        // An ASSERT, because the entry at index 7 is read below and at() must not go past the end.
        ASSERT_GE(log.size(), cBegin.size() + 1);
        EXPECT_EQ(log.mid(0, cBegin.size()), cBegin);
        EXPECT_EQ(log.at(cBegin.size()), geval.Einde.at(0));
        EXPECT_EQ(FJobs, geval.Jobs);
        // Once in every case: the job is cleaned after a refused header too, although Execute was
        // never called.
        EXPECT_EQ(FCleans, 1);
        EXPECT_EQ(form->MMLog->toPlainText(), log.join(QLatin1Char('\n')));
        if (geval.Jobs == 1) {
            EXPECT_EQ(log.mid(cBegin.size() + 1),
                      (QStringList{S("I - Gegevens van CSV bestand ophalen..."), S("I - Importeren van gegevens..."),
                                   S("I - Hernoemen CSV bestand..."),
                                   S("De import is gebeurd. Aantal correct verwerkte leveringen : 1")}));
            EXPECT_FALSE(QFile::exists(pad));
            EXPECT_TRUE(QFile::exists(FDir.filePath(S("Verwerktlev.csv"))));
        } else {
            // A refused header ends the log at the verdict, shows no dialog and leaves the file
            // under its own name.
            EXPECT_EQ(log.size(), cBegin.size() + 1);
            EXPECT_TRUE(FDialogs.Records().isEmpty());
            EXPECT_TRUE(QFile::exists(pad));
        }
    }

    // The refusals before the structure check: nothing is cleaned.
    FDialogs.Clear();
    FCleans = 0;
    form->EDBestand->clear();
    form->BTImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de nodige velden in te vullen")});
    EXPECT_EQ(form->Log(), (QStringList{S("I - Controle ingave velden..."), S("E - Ingave velden niet volledig/correct.")}));
    FDialogs.Clear();
    const QString geen = FDir.filePath(S("geen.csv"));
    form->EDBestand->setText(geen);
    form->BTImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het bestand %1 is niet gevonden.").arg(geen)});
    // The first pair, on the input fields, is skipped; what remains is the pair that ends in the
    // refusal.
    EXPECT_EQ(form->Log().mid(2), (QStringList{S("I - Controle importbestand..."), S("E - Importbestand niet gevonden.")}));
    FDialogs.Clear();
    const QString pad = Schrijf(S("jan.csv"), "ID-nummer;Aantal;Eenheidsprijs;Omschrijving\r\n1;1;100;\r\n");
    Vul(form, "L1", pad);
    // Set after Vul, so that choosing the book and date cannot overwrite them. January 2026 is a
    // closed period for this book.
    form->EDJaar->setText(S("2026"));
    form->EDMaand->setText(S("1"));
    form->BTImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is een periode gekozen die reeds is afgesloten")});
    EXPECT_EQ(form->Log().mid(4), (QStringList{S("I - Controle periode detailboek afgesloten..."),
                                               S("E - Periode detailboek afgesloten.")}));
    EXPECT_EQ(FCleans, 0);
    EXPECT_TRUE(QFile::exists(pad));
}

TEST_F(CsvimportTest, TheRowsGoToJob402WithTheirAmountsRounded)
{
    VangJob();
    // Prices are in cents, and the rows cover a negative quantity, a description, a multiplication
    // and a price that is no number.
    const QString pad = Schrijf(S("bedragen.txt"), "ID-nummer;Aantal;Eenheidsprijs;Omschrijving\r\n"
                                                   "1;-2;150;\r\n"
                                                   "2;1;333;Soep van de dag\r\n"
                                                   "3;3;333;\r\n"
                                                   "4;2;abc;\r\n");
    TImpLevCSVForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L2", pad);
    form->BTImport->click();
    // All four count as processed, the one with "abc" too: a price that is no number does not stop
    // the import.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal correct verwerkte leveringen : 4")});
    ASSERT_EQ(FJobs, 1);
    ASSERT_EQ(FJobData.size(), 11);
    EXPECT_EQ(FJobData.at(0).toDate(), QDate(2026, 12, 16));
    EXPECT_EQ(FJobData.at(2).toInt(), 5);
    EXPECT_EQ(FJobData.at(3).toInt(), 1891);
    EXPECT_EQ(FJobData.at(4).toString(), S("2026"));
    EXPECT_EQ(FJobData.at(5).toString(), S("12"));
    EXPECT_EQ(FJobData.at(6).toInt(), 0);
    EXPECT_EQ(FJobData.at(10).toInt(), 3);
    QStringList rijen;
    for (const QVariant& r : FJobData.at(1).toList()) {
        const QVariantList rij = r.toList();
        // A row holds the id, the total, the quantity, the unit price and the description. Price
        // 150 becomes 1.50, and times -2 gives -3.00; 333 becomes 3.33, and times 3 gives 9.99;
        // "abc" becomes 0.00.
        rijen << S("%1|%2|%3|%4|%5")
                     .arg(rij.value(0).toString())
                     .arg(rij.value(1).toDouble(), 0, 'f', 2)
                     .arg(rij.value(2).toInt())
                     .arg(rij.value(3).toDouble(), 0, 'f', 2)
                     .arg(rij.value(4).toString());
        // Checked separately, since toInt above would also accept a quantity sent as text.
        EXPECT_EQ(rij.value(2).typeId(), QMetaType::Int);
    }
    EXPECT_EQ(rijen, (QStringList{S("1|-3.00|-2|1.50|"), S("2|3.33|1|3.33|Soep van de dag"), S("3|9.99|3|3.33|"),
                                  S("4|0.00|2|0.00|")}));
    // The rows stay in the grid until the next import.
    EXPECT_TRUE(form->CSV()->Active());
    EXPECT_EQ(form->CSV()->RecordCount(), 4);
}

TEST_F(CsvimportTest, AQuantityThatIsNoWholeNumberStopsBeforeTheJob)
{
    VangJob();
    // The first row is good and the second is not. The quantity takes no decimals, so "1,5" stops
    // the whole import and the first row is not sent either.
    const QByteArray inhoud = "ID-nummer;Aantal;Eenheidsprijs;Omschrijving\r\n1;1;100;\r\n2;1,5;100;\r\n";
    const QString pad = Schrijf(S("half.csv"), inhoud);
    TImpLevCSVForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", pad);
    form->BTImport->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    // The message has to quote the value as it stands in the file, so the user can find it.
    EXPECT_TRUE(FDialogs.Texts().value(0).contains(S("1,5"))) << FDialogs.Texts().value(0).toStdString();
    EXPECT_EQ(FJobs, 0);
    EXPECT_EQ(FCleans, 1);
    // Comparing the bytes under the old name shows that the file was neither renamed nor changed.
    EXPECT_EQ(Lees(pad), inhoud);
}

TEST_F(CsvimportTest, AHeaderOnlyFileSendsAndRenamesNothingButCleans)
{
    VangJob();
    const QString pad = Schrijf(S("leeg.csv"), "ID-nummer;Aantal;Eenheidsprijs;Omschrijving\r\n");
    TImpLevCSVForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", pad);
    form->BTImport->click();
    // No row is no error: the closing message comes as usual, with 0, while the job is skipped and
    // the file keeps its name.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal correct verwerkte leveringen : 0")});
    EXPECT_EQ(FJobs, 0);
    EXPECT_EQ(FCleans, 1);
    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_FALSE(QFile::exists(FDir.filePath(S("Verwerktleeg.csv"))));
}

TEST_F(CsvimportTest, TheRowsTheServerRefusesGoToTheirOwnFile)
{
    QByteArray inhoud = "ID-nummer;Aantal;Eenheidsprijs;Omschrijving\r\n";
    for (int i = 1; i <= 10; ++i) {
        // The ids run 1 to 5 and start over, except for row 4, an id no pupil has, and row 9,
        // which is no number. Row i has quantity i, so pupil 2 gets rows 2 and 7, with quantities
        // 2 and 7, which the query at the end looks for.
        const QByteArray id = i == 4 ? "99998" : i == 9 ? "abc" : QByteArray::number((i - 1) % 5 + 1);
        inhoud += id + ";" + QByteArray::number(i) + ";250;" + (i == 9 ? "Extra" : "") + "\r\n";
    }
    const QString pad = Schrijf(S("tien.csv"), inhoud);
    TImpLevCSVForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", pad);
    form->BTImport->click();
    const QString nietVerwerkt = FDir.filePath(S("NietVerwerkttien.csv"));
    // Unlike a value that fails in the form, a row the server refuses does not hold up the others:
    // eight are stored and two are reported.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("De import is gebeurd. Aantal correct verwerkte leveringen : 8"),
                           S("Er zijn 2 leveringen niet verwerkt, wegens foutieve gegevens. Deze zijn weggeschreven in "
                             "bestand %1.")
                               .arg(QDir::toNativeSeparators(nietVerwerkt))}));
    EXPECT_TRUE(form->Log().contains(S("I - Aanmaken bestand met niet verwerkte leveringen...")));
    // Each line is the reason followed by the four fields as they were in the file, so a row can
    // be corrected and offered again. There is no header, and no line end after the last row.
    const QString verwacht = S("Fout: Er is geen leerling met id 99998.;99998;4;250;\r\n"
                               "Fout: Er is geen leerling met id abc.;abc;9;250;Extra");
    const QByteArray bytes = Lees(nietVerwerkt);
    // size counts 16-bit units, hence times 2 for the bytes. The comparison is exact, so a byte
    // order mark at the start would make it fail.
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(verwacht.utf16()), verwacht.size() * 2));
    // Read back as glibc's iconv reads UTF-16LE.
    const QString iconv = QStandardPaths::findExecutable(S("iconv"));
    // iconv may be missing on the machine; this second reading is then skipped and the comparison
    // of bytes above stands alone.
    if (!iconv.isEmpty()) {
        QProcess p;
        p.start(iconv, {S("-f"), S("UTF-16LE"), S("-t"), S("UTF-8"), nietVerwerkt});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), verwacht);
    }
    // Eight lines on the server, of type 6 but the one with a description.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
                     "WHERE D.CD_DETAILBOOK_FK = 1 AND L.CDD_DATEDELIVERY = '2026-12-16'")),
              QStringList{S("8")});
    // Quantities, prices and amounts are stored times 10000: 2 pieces at 2.50 make 5.00, so 20000,
    // 25000 and 50000; 7 pieces make 17.50, so 175000. The closing 6 is the type of a delivery
    // without description.
    EXPECT_EQ(Rows(S("SELECT D.CD_IDEN_FK || '|' || D.CD_MONTH || '|' || L.CDD_QTY || '|' || L.CDD_PRICE || '|' || "
                     "L.CDD_AMOUNT || '|' || P.P_CODE FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
                     "JOIN PARMTAB P ON P.P_ID = L.CDD_DETAILTYPE_FKP "
                     "WHERE D.CD_DETAILBOOK_FK = 1 AND L.CDD_DATEDELIVERY = '2026-12-16' AND D.CD_IDEN_FK = 2 "
                     "ORDER BY L.CDD_SERIAL")),
              (QStringList{S("2|12|20000|25000|50000|6"), S("2|12|70000|25000|175000|6")}));
    // The source file is renamed even though two of its rows were refused; those are found in the
    // separate file.
    EXPECT_TRUE(QFile::exists(FDir.filePath(S("Verwerkttien.csv"))));
    // The job's rows went when it was cleaned.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 402")), QStringList{S("0")});
}

} // namespace
