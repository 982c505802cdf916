// The import of deliveries from an Isos file on the demo school, from its
// menu entry: the 22-byte records read from the file's normalised text, the
// refusals in their order with the file left as it was, job 226's values,
// the delivery lines the server makes, and the rename to "Verwerkt" only
// after the server took the records.

#include "Moduletest.h"
#include "deliveries/Frmimplevadm.h"
#include "deliveries/Isosbestand.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// PrepareServer registers the school jobs and VangJob then registers its own handler under this
// number. Tests that call VangJob therefore see what the screen sends, and a test that does not
// gets the server's real handling.
constexpr int cJob = 226;

// These cases need no server or form: bytes go through Normaliseer and the result through Records.
// A record is 8 bytes of identification, 6 bytes of amount in cents, 6 bytes that are not read and
// CR LF, so "00012345" and "001250" give 12.5.
TEST(IsosbestandTest, RecordsAreReadFromTheNormalisedText)
{
    // In the short-line case the first 22 bytes are "0000000100", CR LF and "0000000200". The
    // amount field then holds "00", CR LF, "00", which is no number and counts as 0, and the 12
    // bytes left over are too few for a second record.
    const struct
    {
        const char* Naam;
        // Literals with a hex escape are split in two where a hex digit follows, because the
        // escape would otherwise take that digit in as well.
        QByteArray Inhoud;
        QStringList Verwacht; // identification and amount of each record
    } gevallen[] = {
        {"the example line", "00012345001250      \r\n", {S("00012345 12.5")}},
        {"blank amount", "00012345            \r\n", {S("00012345 0")}},
        {"blanks around both", "  1234    75        \r\n", {S("1234 0.75")}},
        {"no number", "00000001abcdef      \r\n", {S("00000001 0")}},
        {"last line without line end", "00000001000100      \r\n00000002000200      ",
         {S("00000001 1"), S("00000002 2")}},
        {"LF line ends", "00000001000100      \n00000002000200      \n", {S("00000001 1"), S("00000002 2")}},
        {"a short line shifts the rest", "0000000100\r\n00000002000200      \r\n", {S("00000001 0")}},
        {"a trailing piece is no record", "00000001000100      \r\n0000000200", {S("00000001 1")}},
        {"empty", "", {}},
        {"Windows-1252 as question marks", "0000\xe9" "001000300      \r\n", {S("0000?001 3")}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        QStringList gelezen;
        // Identification and amount are joined into one text, so one comparison covers the number
        // of records, their order and both values. QString::number drops trailing zeros, hence
        // "12.5" and "1".
        for (const Isosbestand::TRecord& r : Isosbestand::Records(Isosbestand::Normaliseer(geval.Inhoud)))
            gelezen << r.Identificatie + QLatin1Char(' ') + QString::number(r.Bedrag.ToDouble());
        EXPECT_EQ(gelezen, geval.Verwacht);
    }
    // A lone CR becomes CR LF, an existing CR LF is not doubled, and a last line without an end
    // gets one. Records counts on this, since it cuts by length and not by line.
    EXPECT_EQ(Isosbestand::Normaliseer("ab\rc\r\nd"), QByteArray("ab\r\nc\r\nd\r\n"));
    // A byte-order mark names the encoding and does not reach the text.
    QByteArray utf16("\xff\xfe", 2);
    // The mark FF FE announces little-endian UTF-16, so the low byte of each character is written
    // before the high byte.
    for (const QChar ch : S("00012345001250      ") + QChar(0xe9)) {
        utf16.append(char(ch.unicode() & 0xff));
        utf16.append(char(ch.unicode() >> 8));
    }
    EXPECT_EQ(Isosbestand::Normaliseer(utf16), QByteArray("00012345001250      ?\r\n"));
    // The two UTF-8 bytes of the accented letter give a single question mark: the text is decoded
    // first and replaced per character, not per byte.
    EXPECT_EQ(Isosbestand::Normaliseer("\xef\xbb\xbf" "a\xc3\xa9"), QByteArray("a?\r\n"));
    // Half a cent does not exist: cents are whole, euros have two decimals.
    const QList<Isosbestand::TRecord> negatief = Isosbestand::Records("00000001  -125      \r\n");
    // ASSERT and not EXPECT, because at(0) on an empty list is out of range.
    ASSERT_EQ(negatief.size(), 1);
    // Raw counts in ten-thousandths: "  -125" is -125 cents, that is -1.25 euro, stored as -12500.
    // Blanks before the minus sign do not matter.
    EXPECT_EQ(negatief.at(0).Bedrag.Raw(), -12500);
}

// A test writes a file with Schrijf, opens the screen with Open, fills it with Vul and clicks
// BTImport. The outcome is then read in four places: the dialogs caught in FDialogs, the values
// kept by VangJob, the delivery lines from Lijnen, and the files left in FDir.
class IsosimportTest : public TModuleTest
{
protected:
    IsosimportTest() : TModuleTest("IsosimportTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    // The base class has to be set up first: gtest calls just this override, so without the
    // explicit call the base set-up would not run at all.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The screen from its menu entry, under the books of main group 1.
    TImpLevAdmIsosForm* Open()
    {
        // The cast gives null when the factory returns nothing or another form. Open returns a
        // value and so cannot use ASSERT; it reports with EXPECT, returns null, and the callers
        // assert on that.
        auto* form = dynamic_cast<TImpLevAdmIsosForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TImpLevAdmIsosForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // The screen hangs under two browses: its master lists the books, and that one's master
        // lists the main groups. Standing on main group 1 decides which books can be looked up.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // Book, account period SJ2627, article and file filled in.
    void Vul(TImpLevAdmIsosForm* form, const char* boek, const QString& bestand)
    {
        // The lookup is emptied first, so a repeated call starts without a book even when the
        // previous case chose the same one.
        form->LUDetailboek->SetLookupID(-1);
        // LookupText returns false when nothing matches. An ASSERT in this helper leaves only Vul,
        // and the calling test runs on with a partly filled screen, so look at the first failure
        // reported.
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2627")));
        ASSERT_TRUE(form->LUArtikel->LookupText(S("SOEP")));
        // Date, year and month are not touched here. Tests that depend on them set them after this
        // call.
        form->EDBestand->setText(bestand);
    }

    // The file is opened without text mode, so line ends and bytes above 127 reach the disk
    // exactly as given. An existing file of that name is overwritten, and the file is closed when
    // the function returns.
    QString Schrijf(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = FDir.filePath(naam);
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhoud);
        return pad;
    }

    // A missing file gives an empty array, so a comparison with non-empty content also proves that
    // the file exists.
    static QByteArray Lees(const QString& pad)
    {
        QFile file(pad);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The values the server's job gets, caught instead of handled.
    void VangJob()
    {
        // Call this before the click on BTImport. FJobData keeps the values of the last call only,
        // while FJobs counts the calls, and the empty result lets the screen carry on as after a
        // successful import.
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Execute = [this](TEmbeddedSession&, int, const QVariant& data) {
            FJobData = data.toList();
            ++FJobs;
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(cJob, std::move(handler));
    }

    // One text per line: person, year, month, article, quantity, price, amount, delivery date and
    // the total of the whole document. Quantities and amounts are in ten-thousandths, so 10000 is
    // one piece and 125000 is 12.50. Person and serial number fix the order.
    QStringList Lijnen()
    {
        return Rows(S("SELECT D.CD_IDEN_FK || '|' || D.CD_YEAR || '|' || D.CD_MONTH || '|' || L.AR_CODE || '|' || "
                      "L.CDD_QTY || '|' || L.CDD_PRICE || '|' || L.CDD_AMOUNT || '|' || L.CDD_DATEDELIVERY || '|' || "
                      "D.CD_SUMTOTAL FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
                      "WHERE D.CD_DETAILBOOK_FK = 1 AND L.AR_CODE = 'SOEP' AND L.CDD_DATEDELIVERY = '2026-12-15' "
                      "ORDER BY D.CD_IDEN_FK, L.CDD_SERIAL"));
    }

    // The folder and what is left in it disappear with the fixture, so each test starts without
    // files.
    QTemporaryDir FDir;
    QVariantList FJobData;
    int FJobs = 0;
};

TEST_F(IsosimportTest, OpensFromItsMenuUnderItsBookBrowse)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TImpLevAdmIsosForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Extra|Import andere|Isos"));
    // Nothing is registered under the name TImpLevAdmForm, so it cannot be opened from a menu; the
    // Isos screen is the one that has an entry.
    EXPECT_EQ(FormManager().FindFormDef(S("TImpLevAdmForm")), nullptr);
    TImpLevAdmIsosForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Import Isos"));
    EXPECT_EQ(form->TabCaption(), S("Import"));
    EXPECT_EQ(form->Group(), S("Import Isos"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("ToDetailboekSelIsosForm"));
    auto* boeken = dynamic_cast<ToDetailboekSelIsosForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->Caption(), S("Fact : Extra-Import Isos"));
    QStringList codes;
    for (boeken->CDSDetailboeken->First(); !boeken->CDSDetailboeken->Eof(); boeken->CDSDetailboeken->Next())
        codes << boeken->CDSDetailboeken->FieldByName(S("DB_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("L1"), S("L2")}));
    // Today's date, booked in its month; the school year of the date.
    EXPECT_EQ(form->DEDatum->date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->EDJaar->text(), S("2026"));
    EXPECT_EQ(form->EDMaand->text(), S("12"));
    EXPECT_EQ(form->EDSchooljaar->text(), S("2026"));
    // A change of the date moves year and month along with it. Tests that want another booking
    // month must therefore type it after setting the date.
    form->DEDatum->setDate(QDate(2027, 2, 3));
    EXPECT_EQ(form->EDJaar->text(), S("2027"));
    EXPECT_EQ(form->EDMaand->text(), S("2"));
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("L1")));
    EXPECT_EQ(form->LBDetailboek->text(), S("Leveringen leerlingen"));
    EXPECT_EQ(form->TypeIden(), S("L"));
    ASSERT_TRUE(form->LUArtikel->LookupText(S("SOEP")));
    EXPECT_FALSE(form->LBArtikel->text().isEmpty());
    EXPECT_TRUE(FDialogs.Records().isEmpty());
}

// The job is caught, so FJobs still being 0 at the end shows that no refusal came after sending.
// Each case has one thing wrong, and the comparison with a list of one text also proves that no
// second message follows.
TEST_F(IsosimportTest, TheRefusalsComeInOrderAndLeaveTheFileAsItWas)
{
    VangJob();
    const QByteArray inhoud = "00000001001250      \r\n";
    const QString pad = Schrijf(S("isos.txt"), inhoud);
    const QString geen = FDir.filePath(S("geen.txt"));
    TImpLevAdmIsosForm* form = Open();
    ASSERT_NE(form, nullptr);

    const struct
    {
        const char* Boek;
        QString Bestand;
        bool Rekening;
        int Maand;
        QString Tekst;
    } gevallen[] = {
        {"L1", QString(), true, 12, S("Gelieve de nodige velden in te vullen")},
        {"L1", pad, false, 12, S("Gelieve de nodige velden in te vullen")},
        {"L1", geen, true, 12, S("Het bestand %1 is niet gevonden.").arg(geen)},
        {"L2", pad, true, 12, S("Niet beschikbaar mbt personeel")},
        // L1 is locked up to January 2026: that month refused, February on.
        {"L1", pad, true, 1, S("Er is een periode gekozen die reeds is afgesloten")},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Tekst.toStdString());
        FDialogs.Clear();
        Vul(form, geval.Boek, geval.Bestand);
        // Vul always chooses an account period, so the case without one has to clear it
        // afterwards.
        if (!geval.Rekening)
            form->LURekeningperiode->SetLookupID(-1);
        form->EDJaar->setText(S("2026"));
        form->EDMaand->setText(QString::number(geval.Maand));
        form->BTImport->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{geval.Tekst});
    }
    // CVO, VWO and DKO books are not served yet.
    for (const auto& [type, tekst] : {std::pair{"O", "Nog niet beschikbaar mbt CVO"},
                                      std::pair{"V", "Nog niet beschikbaar mbt VWO"},
                                      std::pair{"D", "Nog niet beschikbaar mbt DKO"}}) {
        SCOPED_TRACE(type);
        // Book L2 gets the other types one after another in the database, so no extra book is
        // needed for each type.
        Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = '%1' WHERE DB_ID = 1891").arg(S(type)));
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_NE(boeken, nullptr);
        // The book browse holds its rows in memory; without the refresh the screen would go on
        // using the old type.
        boeken->MainDataSet()->Refresh();
        FDialogs.Clear();
        Vul(form, "L2", pad);
        // The last case of the table left month 1 in the screen, and Vul does not reset it.
        form->EDMaand->setText(S("12"));
        form->BTImport->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(tekst)});
    }
    EXPECT_EQ(FJobs, 0);
    EXPECT_EQ(Lees(pad), inhoud);
    EXPECT_FALSE(QFile::exists(FDir.filePath(S("Verwerktisos.txt"))));
}

TEST_F(IsosimportTest, TheRecordsGoToJob226AndTheFileIsRenamedAfterwards)
{
    VangJob();
    // Windows-1252 and a last line without its line end: the file's own
    // bytes reach the renamed file unchanged.
    const QByteArray inhoud = "00000001001250 caf\xe9 \r\n00000002            \r\n00000003000005      ";
    const QString pad = Schrijf(S("isos.txt"), inhoud);
    // A file with the target name already exists, which makes the rename replace older content
    // instead of finding the name free.
    const QString verwerkt = Schrijf(S("Verwerktisos.txt"), "oud");
    TImpLevAdmIsosForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", pad);
    // The date comes first because it fills in year and month itself. In the other order January
    // 2027 would be overwritten by December 2026.
    form->DEDatum->setDate(QDate(2026, 12, 15));
    form->EDJaar->setText(S("2027"));
    form->EDMaand->setText(S("1"));
    form->BTImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal leveringen : 3")});

    ASSERT_EQ(FJobs, 1);
    ASSERT_EQ(FJobData.size(), 11);
    EXPECT_EQ(FJobData.at(0).toDate(), QDate(2026, 12, 15));
    EXPECT_EQ(FJobData.at(2).toInt(), 2);
    EXPECT_EQ(FJobData.at(3).toInt(), 1);
    // Year and month travel as the texts typed in the screen, here January 2027, apart from the
    // delivery date of 15 December 2026.
    EXPECT_EQ(FJobData.at(4).toString(), S("2027"));
    EXPECT_EQ(FJobData.at(5).toString(), S("1"));
    EXPECT_EQ(FJobData.at(6).toInt(), 0);
    EXPECT_EQ(FJobData.at(7).toInt(), 0);
    EXPECT_EQ(FJobData.at(8).toLongLong(), form->LURekeningperiode->GetLookupID());
    EXPECT_EQ(FJobData.at(9).toLongLong(), form->LUArtikel->GetLookupID());
    EXPECT_EQ(FJobData.at(10).toInt(), 1);
    QStringList records;
    // Each record is itself a list of identification and amount. "000005" is five cents and gives
    // 0.05, a blank amount is sent as 0, and the text after the first amount has no influence.
    for (const QVariant& r : FJobData.at(1).toList())
        records << r.toList().value(0).toString() + QLatin1Char('=') + QString::number(r.toList().value(1).toDouble());
    EXPECT_EQ(records, (QStringList{S("00000001=12.5"), S("00000002=0"), S("00000003=0.05")}));

    EXPECT_FALSE(QFile::exists(pad));
    // The old content "oud" is gone, and the bytes are those of the source and not the normalised
    // text: the accented letter is intact and no line end was added.
    EXPECT_EQ(Lees(verwerkt), inhoud);
}

// The ten bytes become twelve once the line end is added, still short of 22, so there is no
// record. The screen reports 0 deliveries, skips the job and leaves the file under its own name.
TEST_F(IsosimportTest, AFileWithoutARecordSendsAndRenamesNothing)
{
    VangJob();
    const QByteArray inhoud = "0000000100";
    const QString pad = Schrijf(S("kort.txt"), inhoud);
    TImpLevAdmIsosForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", pad);
    form->BTImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal leveringen : 0")});
    EXPECT_EQ(FJobs, 0);
    EXPECT_EQ(Lees(pad), inhoud);
    EXPECT_FALSE(QFile::exists(FDir.filePath(S("Verwerktkort.txt"))));
}

// VangJob is not called here, so the server's own job books the lines.
TEST_F(IsosimportTest, TheServerMakesOneLinePerRecordInTheBookingMonth)
{
    const QString pad = Schrijf(S("echt.txt"), "00000001001250      \r\n00000002000300      \r\n"
                                               "00000001000075      \r\n");
    TImpLevAdmIsosForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", pad);
    form->DEDatum->setDate(QDate(2026, 12, 15));
    form->BTImport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De import is gebeurd. Aantal leveringen : 3")});
    // Pupil 1 occurs twice in the file and gets two lines in one document: 12.50 and 0.75 add up
    // to 13.25, so both rows show the total 132500. Pupil 2 has a document of its own with 30000.
    EXPECT_EQ(Lijnen(), (QStringList{S("1|2026|12|SOEP|10000|125000|125000|2026-12-15|132500"),
                                     S("1|2026|12|SOEP|10000|7500|7500|2026-12-15|132500"),
                                     S("2|2026|12|SOEP|10000|30000|30000|2026-12-15|30000")}));
    EXPECT_TRUE(QFile::exists(FDir.filePath(S("Verwerktecht.txt"))));

    // An identification number that names no pupil refuses the whole file:
    // no line is made and the file keeps its name.
    FDialogs.Clear();
    const QString fout = Schrijf(S("fout.txt"), "00000001001250      \r\n99999999000100      \r\n");
    form->EDBestand->setText(fout);
    form->BTImport->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Texts().value(0).contains(S("99999999"))) << FDialogs.Texts().value(0).toStdString();
    // The first record of the refused file names an existing pupil, yet its line is absent too:
    // the three lines are those of the first import.
    EXPECT_EQ(Lijnen().size(), 3);
    EXPECT_TRUE(QFile::exists(fout));
}

} // namespace

namespace {

// The settings are written by one screen and read back by a second one, with the first deleted in
// between so that nothing can be carried over in memory.
TEST_F(IsosimportTest, TheChoicesAndTheFolderAreKeptUnderLeveringen)
{
    VangJob();
    const QString pad = Schrijf(S("isos.txt"), "00000001001250      \r\n");
    qint64 rekening = -1, artikel = -1;
    {
        TImpLevAdmIsosForm* form = Open();
        ASSERT_NE(form, nullptr);
        Vul(form, "L1", pad);
        form->BTImport->click();
        rekening = form->LURekeningperiode->GetLookupID();
        artikel = form->LUArtikel->GetLookupID();
        form->SaveFormSettings();
        // Created after SaveFormSettings, so that it reads what was just written. The empty
        // default makes a missing key fail the comparisons below.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadString(S("Leveringen"), S("DetailboekLev"), QString()), S("1"));
        EXPECT_EQ(ini.ReadString(S("Leveringen"), S("Rekening"), QString()), QString::number(rekening));
        EXPECT_EQ(ini.ReadString(S("Leveringen"), S("Artikel"), QString()), QString::number(artikel));
        EXPECT_EQ(ini.ReadString(S("Leveringen"), S("Schooljaar"), QString()), S("2026"));
        // Just the folder is kept, with a slash at the end and without the file name. The next
        // screen starts with that folder in the file field.
        EXPECT_EQ(ini.ReadString(S("Leveringen"), S("ExportPath"), QString()), FDir.path() + S("/"));
        delete form;
    }
    TImpLevAdmIsosForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LUDetailboek->GetLookupID(), 1);
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), rekening);
    EXPECT_EQ(form->LUArtikel->GetLookupID(), artikel);
    EXPECT_EQ(form->EDBestand->text(), FDir.path() + S("/"));
}

} // namespace
