// The import of a school listing from its menu entry on the demo school:
// the checks of a salary overview's header and of the input, the size
// message, the payment tape rewritten to 451-byte records, the values the
// server's jobs 451 and 127 get and the pay lines they store, the rename of
// a processed file, an import whose job fails storing nothing, and what the
// listing overviews show afterwards.

#include "Frmimportschoollisting.h"
#include "Frmschoollisting.h"
#include "rtl/Literal.h"

#include "Builtinjobs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Testpaths.h"
#include "Testtools.h"
#include "db/Qumoclientdataset.h"
#include "formats/Betaling.h"
#include "rtl/Inifiles.h"
#include "rtl/Win1252.h"
#include "school/Schooljobs.h"
#include "staff/Schoollisting.h"
#include "staff/Schoollistingjobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using V = TSalarisOverzichtVeld;

// The 67 column names of a salary overview, as the department writes them.
QStringList Namen()
{
    // The names come from GetSalarisOverzichtFieldName, the enum value being the column index 0 to
    // 66, so headers and data rows built in these tests follow the same order.
    QStringList namen;
    for (int i = 0; i < 67; ++i)
        namen << TSalarisOverzicht::GetSalarisOverzichtFieldName(V(i));
    return namen;
}

// A data row of a salary overview with the given values, empty elsewhere.
QString Rij(const QList<std::pair<V, QString>>& waarden)
{
    // The enum value of a field is its position in the row. Fields without a value stay empty but
    // keep their place, so a row has 67 fields and 66 semicolons whatever is filled in. A value
    // with a semicolon of its own would shift the columns after it.
    QStringList velden(67);
    for (const auto& [veld, waarde] : waarden)
        velden[int(veld)] = waarde;
    return velden.join(QLatin1Char(';'));
}

// One 450-character payment-tape record.
QByteArray Record(const QString& stamboek, const QString& instelling, const QString& bruto, const QString& netto,
                  const QString& titularis)
{
    // The record starts as 450 blanks and zet overwrites as many bytes as the text has, so the
    // length stays 450 as long as a text ends inside the record. Positions count from 1, hence pos
    // - 1. Encoding to Windows-1252 first keeps an accented letter one byte wide, so a text takes
    // as many positions as it has characters.
    QByteArray line(450, ' ');
    const auto zet = [&line](int pos, const QString& text) {
        const QByteArray bytes = Win1252::Encode(text);
        line.replace(pos - 1, bytes.size(), bytes);
    };
    // The first eight digits hold year, month and payment number: 20261201 is stored as 2026, 12
    // and 1. The dates at 42 and 50 differ in form, year first for the start and day first for the
    // end; they come back as 2026-12-01 and 2026-12-31.
    zet(1, S("20261201"));
    zet(25, stamboek);
    zet(36, S("03"));
    zet(42, S("20261201"));
    zet(50, S("31122026"));
    // Amounts on the tape are digits in cents without a separator. The database keeps four
    // decimals as a whole number, so 0452317 is 4523.17 and is stored as 45231700.
    zet(105, bruto);
    zet(161, netto);
    zet(210, instelling);
    zet(356, titularis);
    return line;
}

// The import screen with its settings hooks at hand.
class TImportScherm : public TImportSchoolListingForm
{
public:
    using TImportSchoolListingForm::DoRestoreQumoFormSettings;
    using TImportSchoolListingForm::DoSaveQumoFormSettings;
};

// Fixture that follows an import from both ends. Test files are written to FFolder, Open and
// Inlezen drive the real screen, and the wrapped job handlers put what arrives at the server in
// FJobs. Tests that import more than once clear FJobs and FDialogs in between where they count
// them, as both keep growing.
class SchoolListingImportTest : public TModuleTest
{
protected:
    SchoolListingImportTest() : TModuleTest("SchoolListingImportTest") {}

    void SetUp() override
    {
        // A fatal failure in the base class returns from its own SetUp but not from this one, so
        // it has to be asked for before the server is used.
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FFolder.isValid());
        // The school jobs have to be registered before the loop below, which fetches their
        // handlers and wraps them.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The values the server's jobs get, as it gets them.
        for (const int job : {451, 127}) {
            // The handler is taken over whole and only its Execute is replaced, so whatever else
            // it holds is registered again unchanged. The lambda's run is initialised with the old
            // Execute before the assignment takes place; calling handler.Execute inside the lambda
            // instead would not reach the real job.
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            ASSERT_TRUE(bool(handler.Execute)) << job;
            handler.Execute = [this, job, run = handler.Execute](TEmbeddedSession& s, int id, const QVariant& data) {
                // Noted before the job runs, so an import whose job fails still leaves its values
                // in FJobs.
                FJobs << std::make_pair(job, data.toList());
                return run(s, id, data);
            };
            FServer.Server().RegisterJobHandler(job, std::move(handler));
        }
        LoadModule("staffgov");
        // MIN makes the query give one row even when several parameters have this code. The ID is
        // what the payment type lookup is set to, and what SL_TYPE_FKP must hold afterwards.
        FMaand = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPSL' AND P_CODE = 'MAAND'")).toInt();
    }

    TImportSchoolListingForm* Open()
    {
        // The class name is looked up in the menu instead of being given directly, so a missing or
        // moved menu entry fails the test too. ASSERT cannot be used in a function that returns a
        // value; callers therefore check the result for null themselves.
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == S("Schoollisting|Import listing"))
                className = item.FormClassName;
        EXPECT_EQ(className, TImportSchoolListingForm::StaticClassName());
        auto* form = dynamic_cast<TImportSchoolListingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    QString File(const QString& name, const QByteArray& bytes)
    {
        // The path is returned after the local QFile has gone out of scope, which closes and
        // flushes it, so the form can read the complete file. An existing file of the same name is
        // overwritten, which tests use to offer a file again.
        const QString path = FFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // CR LF separates the lines and also ends the last one. The text is UTF-8, unlike the
    // Windows-1252 of the payment tape.
    static QByteArray Csv(const QStringList& lines) { return lines.join(S("\r\n")).toUtf8() + "\r\n"; }

    // Fills the screen as a user does and presses "Inle&zen".
    void Inlezen(TImportSchoolListingForm* form, const QString& file, int type, bool stopPersoneel = false,
                 bool stopScholen = false)
    {
        // The file must already exist here, since the screen keeps the button disabled for a path
        // it cannot find. The listing type does not affect the button.
        form->EBestand()->setText(file);
        form->EJaar()->setText(S("2026"));
        form->EMaand()->setText(S("12"));
        form->EOpmerking()->setText(S("December"));
        form->LETypeBetaling()->SetLookupID(FMaand);
        form->CBTypeListing()->setCurrentIndex(type);
        form->CBStopPersoneel()->setChecked(stopPersoneel);
        form->CBStopScholen()->setChecked(stopScholen);
        // A failed assertion leaves only this helper and the calling test goes on, so the tests
        // still check the log or the jobs after it. The click returns when the import has ended,
        // which is why they can do so at once.
        ASSERT_TRUE(form->BInlezen()->isEnabled());
        form->BInlezen()->click();
    }

    static QStringList Log(TImportSchoolListingForm* form)
    {
        // Each import starts a new log, so tests may compare the whole list after a second run on
        // the same form.
        return form->MLog()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Counts the listings of all months, including those of the demo school, so it is of use as a
    // before and after comparison and not as an absolute number.
    int Headers() { return Value(S("SELECT COUNT(*) FROM SCHOOLLISTING")).toInt(); }

    // A salary overview of December: Bart De Wilde at De Zonnebloem, Pieter
    // Coppens at Sint-Michiels, and a register number nobody has.
    QByteArray SalarisOverzicht(const QString& kop24 = S("ZORG/ASC"))
    {
        // Index 23 is the 24th column, the one whose name may vary between files, which is why the
        // caller can choose it.
        QStringList kop = Namen();
        kop[23] = kop24;
        // The rows mix the notations the job must read. Amounts are stored times 10000: 4.523,17
        // becomes 45231700, 2050.5 becomes 20505000 and -12,5 becomes -125000. The quotes around
        // the school name are not stored, and 23456 without its leading zero still finds the
        // school that the tape calls 023456. The unknown register number stands last on purpose,
        // so that lines have been handled before it.
        return Csv({kop.join(QLatin1Char(';')),
                    Rij({{V::sovBETALING, S("20261201")},
                         {V::sovINSTELLING, S("012345")},
                         {V::sovINSTELLINGNAAM, S("\"Basisschool De Zonnebloem\"")},
                         {V::sovPERSSTAMBOEKNR, S("17611030111")},
                         {V::sovPERSNAAM, S("De Wilde Bart")},
                         {V::sovPERSIBAN, S("BE71096123456769")},
                         {V::sovBEGINDATUM, S("01/12/2026")},
                         {V::sovEINDDATUM, S("31/12/2026")},
                         {V::sovHERKOMST, S("BER")},
                         {V::sovASC, S("3")},
                         {V::sovIND, S("X")},
                         {V::sovBRUTO, S("4.523,17")},
                         {V::sovNETTO, S("2.788,40")},
                         {V::sovRSZWG, S("-12,5")}}),
                    Rij({{V::sovBETALING, S("20261202")},
                         {V::sovINSTELLING, S("23456")},
                         {V::sovPERSSTAMBOEKNR, S("17907090174")},
                         {V::sovPERSNAAM, S("Coppens Pieter")},
                         {V::sovBRUTO, S("3100")},
                         {V::sovNETTO, S("2050.5")}}),
                    Rij({{V::sovBETALING, S("20261201")},
                         {V::sovINSTELLING, S("012345")},
                         {V::sovPERSSTAMBOEKNR, S("99999999999")},
                         {V::sovPERSNAAM, S("Onbekend")}})});
    }

    // The folder and everything in it is deleted with the fixture, so renamed files cannot reach a
    // following test.
    QTemporaryDir FFolder;
    // Job number and values of each run, in the order in which the server got them.
    QList<std::pair<int, QVariantList>> FJobs;
    int FMaand = -1;
};

TEST_F(SchoolListingImportTest, TheScreenOpensOnTheWorkMonthAndReadsOnlyWithCompleteInput)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Import schoollisting"));
    EXPECT_EQ(form->EJaar()->text(), S("2026"));
    EXPECT_EQ(form->EMaand()->text(), S("12"));
    // No listing type is chosen at the start. The last part of this test depends on that, as it
    // presses the button with the index still at -1.
    EXPECT_EQ(form->CBTypeListing()->currentIndex(), -1);
    EXPECT_EQ(form->CBTypeListing()->itemText(0), S("Salarisoverzicht"));
    EXPECT_EQ(form->CBTypeListing()->itemText(1), S("Betaaltape"));
    EXPECT_FALSE(form->BInlezen()->isEnabled());
    const QString file = File(S("so.csv"), SalarisOverzicht());
    // Year and month are already filled in, so at this point the payment type is the one thing
    // that still holds the button back.
    form->EBestand()->setText(file);
    EXPECT_FALSE(form->BInlezen()->isEnabled()); // no payment type yet
    form->LETypeBetaling()->SetLookupID(FMaand);
    EXPECT_TRUE(form->BInlezen()->isEnabled());
    // The limits are tried from both sides: 1992 is the first year accepted and the month runs
    // from 1 to 12, with empty counting as wrong. The last case is a valid one on purpose; it
    // leaves the screen complete, so that the missing file tested next is the only reason for the
    // button to go off.
    const QList<std::tuple<const char*, const char*, bool>> gevallen{
        {"1991", "12", false}, {"1992", "1", true}, {"2026", "13", false}, {"2026", "0", false},
        {"2026", "", false},   {"", "12", false},   {"2026", "12", true}};
    for (const auto& [jaar, maand, aan] : gevallen) {
        form->EJaar()->setText(S(jaar));
        form->EMaand()->setText(S(maand));
        EXPECT_EQ(form->BInlezen()->isEnabled(), aan) << jaar << "/" << maand;
    }
    form->EBestand()->setText(FFolder.filePath(S("ontbreekt.csv")));
    EXPECT_FALSE(form->BInlezen()->isEnabled());

    // Without a listing type nothing is read.
    form->EBestand()->setText(file);
    const int headers = Headers();
    form->BInlezen()->click();
    // The whole log is this one line: without a type neither of the two import paths starts, so
    // their check messages are absent as well.
    EXPECT_EQ(Log(form), (QStringList{S("F - Import salarisoverzicht mislukt.")}));
    EXPECT_EQ(Headers(), headers);
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SchoolListingImportTest, TheScreenKeepsItsSettingsInItsOwnSection)
{
    // The form is handed its class name as section but reads and writes under schoollisting.
    // Values stored under the class name would not be found here.
    TMemIniFile ini{QString()};
    ini.WriteString(S("schoollisting"), S("Initialdir"), FFolder.path());
    ini.WriteBool(S("schoollisting"), S("CheckIS"), true);
    ini.WriteString(S("schoollisting"), S("Jaar"), S("2025"));
    TImportScherm form;
    // Set before restoring, because CheckPS is left out of the ini. Were a missing key read as
    // false, this tick would disappear.
    form.CBStopPersoneel()->setChecked(true);
    form.DoRestoreQumoFormSettings(ini, S("TImportSchoolListingForm"));
    EXPECT_EQ(form.InitialDir(), FFolder.path());
    EXPECT_TRUE(form.CBStopScholen()->isChecked());
    // A key the file lacks keeps the control's value.
    EXPECT_TRUE(form.CBStopPersoneel()->isChecked());
    EXPECT_EQ(form.EJaar()->text(), S("2025"));
    // The file dialog starts in the kept folder.
    QString start;
    // The handler takes the place of the file dialog and notes the folder it is asked to open in.
    // It refers to the local variable start, so the former handler has to be put back before this
    // test ends.
    const auto former = Qumodlg::SetOpenFileNameHandler([&](const QString&, const QString& from, const QString&) {
        start = from;
        return FFolder.filePath(S("gekozen.csv"));
    });
    form.findChild<QToolButton*>(S("SBBestand"))->click();
    Qumodlg::SetOpenFileNameHandler(former);
    EXPECT_EQ(start, FFolder.path());
    EXPECT_EQ(form.EBestand()->text(), FFolder.filePath(S("gekozen.csv")));

    form.CBStopScholen()->setChecked(false);
    form.EMaand()->setText(S("03"));
    // Saving goes to a fresh ini, so what is read below was written by this save and not left over
    // from the restore. The defaults of the ReadBool calls are the opposite of the expected value,
    // so a key that was not written fails the check.
    TMemIniFile saved{QString()};
    form.DoSaveQumoFormSettings(saved, S("TImportSchoolListingForm"));
    EXPECT_EQ(saved.ReadString(S("schoollisting"), S("Initialdir"), QString()), FFolder.path());
    EXPECT_FALSE(saved.ReadBool(S("schoollisting"), S("CheckIS"), true));
    EXPECT_TRUE(saved.ReadBool(S("schoollisting"), S("CheckPS"), false));
    EXPECT_EQ(saved.ReadString(S("schoollisting"), S("Jaar"), QString()), S("2025"));
    EXPECT_EQ(saved.ReadString(S("schoollisting"), S("Maand"), QString()), S("03"));
}

TEST_F(SchoolListingImportTest, TheHeaderOfASalaryOverviewIsChecked)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QStringList namen = Namen();
    // Gives the correct header with one name replaced, each time from a fresh copy so that cases
    // do not add up.
    const auto kop = [&](int index, const QString& naam) {
        QStringList k = namen;
        k[index] = naam;
        return k.join(QLatin1Char(';'));
    };
    const QString ok = S("I - Structuur importbestand OK");
    // The 24th column is accepted as ASC or ZORG/ASC in upper or lower case, but not as ZORG
    // alone. The extra semicolon makes an empty 68th field, which counts as a column. In the last
    // case two names are wrong, and a single message lists both with the names expected for them.
    const QList<std::pair<QString, QString>> gevallen{
        {kop(0, S("Betalingsmaand")), ok},
        {kop(23, S("zorg/asc")), ok},
        {kop(23, S("asc")), ok},
        {kop(23, S("ZORG")), S("E - Foute veldna(a)m(en) in importbestand: 'ZORG' (verwacht: '(ASC of ZORG/ASC)' )")},
        {kop(5, S("NAAM")) + S(";") + QString(),
         S("E - Foutief aantal velden in importbestand: 68 i.p.v. 67")},
        {QStringList(namen.mid(0, 66)).join(QLatin1Char(';')),
         S("E - Foutief aantal velden in importbestand: 66 i.p.v. 67")},
        {kop(5, S("NAAM")).replace(S("RSZWG"), S("RSZ-WG")),
         S("E - Foute veldna(a)m(en) in importbestand: 'NAAM', 'RSZ-WG' (verwacht: 'PERS-NAAM' , 'RSZWG' )")},
    };
    // Numbers the files kop1.csv to kop7.csv, so each case reads a file of its own.
    int n = 0;
    for (const auto& [kopregel, verwacht] : gevallen) {
        // A header alone: a good one passes the check and then stores nothing.
        const QString file = File(S("kop%1.csv").arg(++n), kopregel.toUtf8() + "\r\n");
        Inlezen(form, file, 0);
        const QStringList log = Log(form);
        EXPECT_TRUE(log.contains(verwacht)) << verwacht.toStdString() << "\n" << log.join(S("\n")).toStdString();
        EXPECT_EQ(log.last(), S("F - Import salarisoverzicht mislukt."));
        EXPECT_TRUE(QFile::exists(file));
    }
    // The log is that of the last case. Taking the first six lines shows the order of the checks:
    // input, file, then structure, where this header stops.
    EXPECT_EQ(Log(form).mid(0, 6), (QStringList{S("I - Controle ingave velden..."), S("I - Ingave velden OK."),
                                                S("I - Controle importbestand..."), S("I - Importbestand OK."),
                                                S("I - Nakijken structuur importbestand..."),
                                                S("E - Foute veldna(a)m(en) in importbestand: 'NAAM', 'RSZ-WG' "
                                                  "(verwacht: 'PERS-NAAM' , 'RSZWG' )")}));
    // Only the good headers got as far as the server, and left no listing.
    EXPECT_EQ(FJobs.size(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SCHOOLLISTING WHERE SL_JAAR = 2026 AND SL_MAAND = 12")).toInt(), 0);
    EXPECT_EQ(FDialogs.Verify(), std::string());
}

TEST_F(SchoolListingImportTest, ALargeFileWarnsThatTheImportTakesMinutes)
{
    // The two sizes lie on either side of the limit for the message. Besides the text, the number
    // of dialogs is checked, so the smaller file must not bring up any other message either.
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Letters the archive cannot squeeze much, on a line without fields.
    for (const auto& [grootte, bericht] : QList<std::pair<qint64, bool>>{{20000000, true}, {19400000, false}}) {
        QByteArray bytes = Namen().join(QLatin1Char(';')).toUtf8() + "\n";
        // A fixed seed gives the same bytes on every run. The 32-bit multiplication wraps around,
        // which is well defined for unsigned numbers, and the letter is taken from the upper bits
        // because the lowest bits of such a generator repeat quickly. An even choice from 26
        // letters carries about 4.7 bits in each byte of 8, so the archive stays more than half
        // the size of the file.
        quint32 x = 12345;
        while (bytes.size() < grootte) {
            x = x * 1103515245u + 12345u;
            bytes += char('a' + (x >> 16) % 26);
        }
        // Without clearing, the message of the first file would still be counted for the second.
        FDialogs.Clear();
        Inlezen(form, File(S("groot.csv"), bytes), 0);
        const QString tekst = S("Het importeren kan enige minuten duren (importbestand 20 MB)");
        EXPECT_EQ(FDialogs.Texts().contains(tekst), bericht) << grootte << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(FDialogs.Count(), bericht ? 1 : 0);
    }
}

TEST_F(SchoolListingImportTest, MissingInputAndMissingFilesStopWithTheirMessages)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QString file = File(S("so.csv"), SalarisOverzicht());
    // This import succeeds and so renames so.csv to Verwerktso.csv, while the path field keeps the
    // old name. That is how a screen with an enabled button and a vanished file comes about.
    Inlezen(form, file, 0);
    FJobs.clear();
    // The file went (renamed): the button stays, the check finds it gone.
    form->CBTypeListing()->setCurrentIndex(0);
    FDialogs.Clear();
    // Takes the processed file away too, so that no file under either name is left to be found.
    QFile::rename(FFolder.filePath(S("Verwerktso.csv")), FFolder.filePath(S("weg.csv")));
    form->BInlezen()->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Het bestand %1 is niet gevonden.").arg(file)}));
    EXPECT_EQ(Log(form), (QStringList{S("I - Controle ingave velden..."), S("I - Ingave velden OK."),
                                      S("I - Controle importbestand..."), S("E - Importbestand niet gevonden."),
                                      S("F - Import salarisoverzicht mislukt.")}));
    EXPECT_TRUE(FJobs.isEmpty());

    FDialogs.Clear();
    form->EJaar()->clear();
    EXPECT_FALSE(form->BInlezen()->isEnabled());
    // Called directly, because click does nothing on a disabled button. The method has to check
    // the fields itself and not lean on the button's state.
    form->Inlezen();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Gelieve de velden Bestand, Jaar en Maand in te vullen")}));
    EXPECT_EQ(Log(form), (QStringList{S("I - Controle ingave velden..."), S("E - Ingave velden niet volledig/correct."),
                                      S("F - Import salarisoverzicht mislukt.")}));
}

TEST_F(SchoolListingImportTest, ASalaryOverviewIsZippedStoredShownAndRenamed)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The lower-case name of the 24th column goes through the whole import here, not just through
    // the header check.
    const QByteArray inhoud = SalarisOverzicht(S("zorg/asc"));
    const QString file = File(S("so.csv"), inhoud);
    // An earlier import of a file of this name left its renamed file.
    File(S("Verwerktso.csv"), "oud");
    Inlezen(form, file, 0);
    EXPECT_EQ(Log(form), (QStringList{S("I - Controle ingave velden..."), S("I - Ingave velden OK."),
                                      S("I - Controle importbestand..."), S("I - Importbestand OK."),
                                      S("I - Nakijken structuur importbestand..."), S("I - Structuur importbestand OK"),
                                      S("I - Gegevens van CSV bestand ophalen..."), S("I - Importeren van gegevens..."),
                                      S("I - Import salarisoverzicht geslaagd."), S("I - Hernoemen CSV bestand...")}));
    // The unknown register number in the file brings up no message as long as the stop flag is
    // off.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();

    // The job's values: the header, the archive, its entry and the flags.
    ASSERT_EQ(FJobs.size(), 1);
    const auto& [job, data] = FJobs.first();
    EXPECT_EQ(job, 451);
    // The five values are the ID of the listing header, the zip archive, the name of the entry in
    // it, and the flags to stop on an unknown person and on an unknown school.
    ASSERT_EQ(data.size(), 5);
    const int soID = form->ListingID();
    EXPECT_EQ(data.at(0).toInt(), soID);
    EXPECT_EQ(data.at(2).toString(), S("SalarisOverzichtBuffer.csv"));
    EXPECT_FALSE(data.at(3).toBool());
    EXPECT_FALSE(data.at(4).toBool());
    // The archive as Python's zipfile reads it: one deflated entry, the file.
    const QString zip = File(S("job.zip"), data.at(1).toByteArray());
    QByteArray out;
    QByteArray err;
    ASSERT_TRUE(Testtools::Run(Testtools::Python(),
                               {S("-c"), S("import sys, zipfile\n"
                                           "z = zipfile.ZipFile(sys.argv[1])\n"
                                           "i = z.infolist()\n"
                                           "print(len(i), i[0].filename, i[0].compress_type)\n"
                                           "sys.stdout.flush()\n"
                                           "sys.stdout.buffer.write(z.read(i[0]))\n"),
                                zip},
                               out, &err))
        << err.toStdString();
    // The script prints the number of entries, the name and the compression type, where 8 is
    // deflate, and then the raw contents. It flushes in between because print is buffered
    // separately from sys.stdout.buffer; otherwise the contents could come out before this line.
    const QByteArray kop = "1 SalarisOverzichtBuffer.csv 8\n";
    EXPECT_TRUE(out.startsWith(kop)) << out.left(60).toStdString();
    EXPECT_EQ(out.mid(kop.size()), inhoud);

    // The header and the pay lines the server holds; the unknown register
    // number is left out.
    EXPECT_EQ(Rows(S("SELECT SL_SOORT, SL_JAAR, SL_MAAND, SL_OPMERKING, SL_TYPE_FKP FROM SCHOOLLISTING WHERE SL_ID = %1")
                       .arg(soID)),
              (QStringList{S("SO|2026|12|December|%1").arg(FMaand)}));
    // The listing is dated on the first day of the month that was imported.
    EXPECT_EQ(Builtinjobs::DateOf(Value(S("SELECT SL_DATUM FROM SCHOOLLISTING WHERE SL_ID = %1").arg(soID))),
              QDate(2026, 12, 1));
    // (A number left empty is null; COALESCE shows it the same on both databases.)
    EXPECT_EQ(Rows(S("SELECT SLD_PERSONEEL_FK, SLD_SCHOOL_FK, SLD_SCHOOLNR, SLD_BETALINGSJAAR, SLD_BETALINGSMAAND, "
                     "SLD_BETALINGNUMMER, SLD_TITULARIS, SLD_INSTELLINGNAAM, SLD_REKENINGNUMMER, SLD_PERIODEVAN, "
                     "SLD_PERIODETOT, SLD_HERKOMST, COALESCE(SLD_ASC, -1), SOD_IND, SLD_BRUTOMAANDWEDDE, "
                     "SLD_TOTAALNETTO, COALESCE(SLD_RSZWG, -1) "
                     "FROM SCHOOLLISTINGDETAIL WHERE SLD_SCHOOLLISTING_FK = %1 ORDER BY SLD_PERSONEEL_FK")
                       .arg(soID)),
              (QStringList{S("2|1|012345|2026|12|1|De Wilde Bart|Basisschool De Zonnebloem|BE71096123456769|"
                             "2026-12-01|2026-12-31|BER|3|X|45231700|27884000|-125000"),
                           S("4|2|23456|2026|12|2|Coppens Pieter||||||-1||31000000|20505000|-1")}));

    // The grid shows the stored lines; the file is renamed over the old one.
    EXPECT_EQ(form->CDSSchoolListingDetails()->RecordCount(), 2);
    EXPECT_FALSE(QFile::exists(file));
    QFile verwerkt(FFolder.filePath(S("Verwerktso.csv")));
    ASSERT_TRUE(verwerkt.open(QIODevice::ReadOnly));
    // The contents tell the new file from the old one, which held other text under the same name.
    EXPECT_EQ(verwerkt.readAll(), inhoud);

    // The import's print.
    QTemporaryDir pdfDir;
    // Sends the print to a folder of its own, so the search for PDF files below can find nothing
    // but this one. The former handler is put back right after printing, before the folder is
    // deleted.
    const auto former = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString&, const QString&) { return pdfDir.filePath(S("listing.pdf")); });
    form->PrintAction(2, S("Volledige listing"));
    Qumodlg::SetSaveFileNameHandler(former);
    const QStringList pdfs = QDir(pdfDir.path()).entryList({S("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = Pdftext::Text(pdfDir.filePath(pdfs.first()));
    EXPECT_TRUE(text.contains(S("Volledige listing"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("De Wilde"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Coppens"))) << text.toStdString();

    // The overview of the last year shows it first; its details show the
    // salary overview's own columns.
    auto* overzicht = dynamic_cast<TBrowseSchoolListingForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseSchoolListingForm::StaticClassName()));
    ASSERT_NE(overzicht, nullptr);
    TQumoClientDataSet* lijst = overzicht->CDSBrowseSchoolListing();
    // The overview's first row must be the listing just stored, which checks its sort order along
    // with its contents.
    lijst->First();
    EXPECT_EQ(lijst->FieldByName(S("SL_ID"))->AsInteger(), soID);
    EXPECT_EQ(lijst->FieldByName(S("SL_TYPE"))->AsString(), S("SO"));
    auto* details = dynamic_cast<TSchoolListingDetailsForm*>(overzicht->OpenFormLink(overzicht->DefaultLink()));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->CDSSchoolListingDetails()->RecordCount(), 2);
    EXPECT_TRUE(details->CDSSchoolListingDetails()->FieldByName(S("SLD_ASC"))->Visible());
}

TEST_F(SchoolListingImportTest, AJobThatFailsStoresNothingAndKeepsTheFile)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Both tables are counted before the import. The job stores lines before it meets the unknown
    // number, so equal counts afterwards show that the lines and the header were undone together.
    const int headers = Headers();
    const int lijnen = Value(S("SELECT COUNT(*) FROM SCHOOLLISTINGDETAIL")).toInt();
    // The unknown register number comes after a line the job stored.
    const QString file = File(S("so.csv"), SalarisOverzicht());
    Inlezen(form, file, 0, true);
    // Fatal, since first() on an empty list is not allowed. The same goes for the check on the
    // dialogs before Last is used.
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_TRUE(FJobs.first().second.at(3).toBool());
    EXPECT_EQ(Log(form).last(), S("F - Import salarisoverzicht mislukt."));
    EXPECT_FALSE(Log(form).contains(S("I - Import salarisoverzicht geslaagd.")));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("99999999999"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Headers(), headers);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM SCHOOLLISTINGDETAIL")).toInt(), lijnen);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(FFolder.filePath(S("Verwerktso.csv"))));
    // After a failed import the form no longer points to a listing, so its ID cannot be mistaken
    // for that of a stored one.
    EXPECT_EQ(form->ListingID(), -1);

    // An unknown school stops the import the same way with its own flag;
    // without it the line is stored without school.
    FDialogs.Clear();
    QByteArray onbekend = Csv({Namen().join(QLatin1Char(';')),
                               Rij({{V::sovINSTELLING, S("999999")}, {V::sovPERSSTAMBOEKNR, S("28802270119")}})});
    Inlezen(form, File(S("school.csv"), onbekend), 0, false, true);
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(Headers(), headers);
    // The same file with both flags off. An unknown school keeps the line with an empty school,
    // shown as -1 by the COALESCE, whereas an unknown person makes the line drop out altogether.
    Inlezen(form, File(S("school.csv"), onbekend), 0);
    EXPECT_EQ(Log(form).last(), S("I - Hernoemen CSV bestand..."));
    EXPECT_EQ(Rows(S("SELECT SLD_PERSONEEL_FK, COALESCE(SLD_SCHOOL_FK, -1) FROM SCHOOLLISTINGDETAIL "
                     "WHERE SLD_SCHOOLLISTING_FK = %1")
                       .arg(form->ListingID())),
              (QStringList{S("3|-1")}));
}

TEST_F(SchoolListingImportTest, APaymentTapeIsRewrittenPackedAndStored)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QByteArray een = Record(S("17611030111"), S("012345"), S("0452317"), S("0278840"), S("De Wilde Bart"));
    const QByteArray twee = Record(S("17907090174"), S("023456"), S("0310000"), S("0205050"), S("Coppens Piëter"));
    // 450 characters and CR LF a line: 452 bytes, no multiple of 451.
    const QByteArray crlf = een + "\r\n" + twee + "\r\n";
    const QByteArray herschreven = TImportSchoolListingForm::HerschrijfBetaaltape(crlf);
    EXPECT_EQ(herschreven, een + "\n" + twee + "\n");
    // Checked with iconv: Windows-1252 text, records of 451 bytes.
    QByteArray utf8;
    // The rewritten tape goes to iconv on its standard input. Back in Unicode, index 355 with 14
    // characters is position 356 of the record, and the name with its accent must stand there
    // unshifted.
    ASSERT_TRUE(Testtools::Run(S("iconv"), {S("-f"), S("WINDOWS-1252"), S("-t"), S("UTF-8")}, utf8, nullptr, herschreven));
    const QList<QByteArray> regels = utf8.split('\n');
    EXPECT_EQ(QString::fromUtf8(regels.value(1)).mid(355, 14), S("Coppens Piëter"));
    // Every record has to end at offset 450 within its 451 bytes, so the line feeds are at 450 and
    // 901. A single byte too many in the first record would move the second.
    for (qsizetype i = 0; i < herschreven.size(); i += 451)
        EXPECT_EQ(herschreven.at(i + 450), '\n') << i;
    EXPECT_EQ(herschreven.size(), 2 * 451);
    // Short lines are padded with blanks, empty ones dropped, LF lines kept.
    EXPECT_EQ(TImportSchoolListingForm::HerschrijfBetaaltape("abc\n\r\n" + een), QByteArray("abc").leftJustified(450, ' ') + "\n" + een + "\n");

    const QString file = File(S("tape.txt"), crlf);
    Inlezen(form, file, 1, true, true);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // The tape's log has no lines for the checks of input and structure, and its success message
    // uses the same text as the salary overview.
    EXPECT_EQ(Log(form), (QStringList{S("I - Import salarisoverzicht geslaagd."), S("I - Hernoemen CSV bestand...")}));
    ASSERT_EQ(FJobs.size(), 1);
    const auto& [job, data] = FJobs.first();
    EXPECT_EQ(job, 127);
    ASSERT_EQ(data.size(), 3);
    const int slID = form->ListingID();
    EXPECT_EQ(data.at(0).toInt(), slID);
    // The two stop flags travel inside one options number here, not as separate values as in job
    // 451. Both on gives 14, and the import further down with both off gives 8.
    EXPECT_EQ(data.at(1).toInt(), 8 + 2 + 4);
    // The bytes two to a character, the first in the low half, then zeros.
    const QString tekst = data.at(2).toString();
    // The text has as many characters as the tape has bytes, 902, although two bytes fit in one
    // character. The tape fills the first 451 characters and the other 451 are zero.
    ASSERT_EQ(tekst.size(), herschreven.size());
    // The tape starts with the digits 2 and 0, bytes 0x32 and 0x30, so the first character is
    // 0x3032.
    EXPECT_EQ(tekst.at(0).unicode(), quint16(quint8(herschreven.at(0)) | quint8(herschreven.at(1)) << 8));
    // 451 / 2 is 225 in whole numbers. Character 225 holds bytes 450 and 451, the line feed that
    // ends the first record and the first byte of the second, so a record boundary falls in the
    // middle of a character.
    EXPECT_EQ(tekst.at(451 / 2).unicode(), quint16('\n' | quint8(herschreven.at(451)) << 8));
    for (qsizetype i = herschreven.size() / 2; i < tekst.size(); ++i)
        ASSERT_EQ(tekst.at(i).unicode(), 0) << i;
    EXPECT_EQ(Betalingsbestand::Uitpakken(tekst), herschreven);
    // Three bytes leave the last character half filled. Unpacking must drop that zero half, or the
    // result would be four bytes long.
    EXPECT_EQ(Betalingsbestand::Uitpakken(Betalingsbestand::Inpakken("abc")), QByteArray("abc"));

    // A tape is stored as kind SL, where a salary overview is SO. Each job expects a header of its
    // own kind.
    EXPECT_EQ(Rows(S("SELECT SL_SOORT, SL_JAAR, SL_MAAND FROM SCHOOLLISTING WHERE SL_ID = %1").arg(slID)),
              (QStringList{S("SL|2026|12")}));
    EXPECT_EQ(Rows(S("SELECT SLD_PERSONEEL_FK, SLD_SCHOOL_FK, SLD_BETALINGSJAAR, SLD_BETALINGSMAAND, SLD_BETALINGNUMMER, "
                     "SLD_CODE, SLD_PERIODEVAN, SLD_PERIODETOT, SLD_BRUTOMAANDWEDDE, SLD_TOTAALNETTO, SLD_TITULARIS "
                     "FROM SCHOOLLISTINGDETAIL WHERE SLD_SCHOOLLISTING_FK = %1 ORDER BY SLD_PERSONEEL_FK")
                       .arg(slID)),
              (QStringList{S("2|1|2026|12|1|03|2026-12-01|2026-12-31|45231700|27884000|De Wilde Bart"),
                           S("4|2|2026|12|1|03|2026-12-01|2026-12-31|31000000|20505000|Coppens Piëter")}));
    EXPECT_TRUE(QFile::exists(FFolder.filePath(S("Verwerkttape.txt"))));
    // A finished import makes the folder of its file the one where the file dialog opens next.
    EXPECT_EQ(form->InitialDir(), QFileInfo(file).absolutePath());

    // A tape of exact 451-byte records goes to the server as it is.
    FJobs.clear();
    // 902 bytes is exactly 2 times 451, so this tape is not rewritten and unpacks to the very
    // bytes of the file.
    const QByteArray exact = een + "\n" + twee + "\n";
    Inlezen(form, File(S("tape2.txt"), exact), 1);
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_EQ(Betalingsbestand::Uitpakken(FJobs.first().second.at(2).toString()), exact);
    EXPECT_EQ(FJobs.first().second.at(1).toInt(), 8);

    // An unknown register number stops the tape with its flag and stores
    // nothing; without the flag its line is left out.
    FDialogs.Clear();
    // The known person comes first, so a line has been handled by the time the unknown number is
    // met. With the flag nothing may remain of it; without the flag it is the one line left.
    const QByteArray vreemd = een + "\n" + Record(S("99999999999"), S("012345"), S("0100000"), S("0050000"), S("X")) + "\n";
    int before = Headers();
    Inlezen(form, File(S("vreemd.txt"), vreemd), 1, true, false);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("99999999999"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Headers(), before);
    EXPECT_EQ(Log(form).last(), S("F - Import salarisoverzicht mislukt."));
    FDialogs.Clear();
    Inlezen(form, File(S("vreemd.txt"), vreemd), 1);
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Rows(S("SELECT SLD_PERSONEEL_FK FROM SCHOOLLISTINGDETAIL WHERE SLD_SCHOOLLISTING_FK = %1")
                       .arg(form->ListingID())),
              (QStringList{S("2")}));

    // A tape the reader finds errors in stores nothing.
    FJobs.clear();
    const int headers = Headers();
    // The second line is ten digits too long, 460 characters instead of 450. The reader's error
    // count stops the import before any job is sent, so no listing is made and the file keeps its
    // name.
    const QString fout = File(S("fout.txt"), een + "\r\n" + twee + "0123456789\r\n");
    Inlezen(form, fout, 1);
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Het zendingsbestand bevat 1 fouten.")}));
    EXPECT_EQ(FDialogs.Last().Type, mtError);
    EXPECT_EQ(Log(form).last(), S("F - Import salarisoverzicht mislukt."));
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_EQ(Headers(), headers);
    EXPECT_TRUE(QFile::exists(fout));
}

// The sample files that come with the demo school import as they are.
TEST_F(SchoolListingImportTest, TheDemoSampleFilesImport)
{
    TImportSchoolListingForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QString bron = Testpaths::Path(Testpaths::DemoImportDir, "/");
    for (const auto& [naam, type] : QList<std::pair<QString, int>>{{S("salarisoverzicht_202612.csv"), 0},
                                                                    {S("betaaltape_202612.txt"), 1}}) {
        // Imported from a copy, because a successful import renames its file and the samples have
        // to stay as they are for the next run.
        const QString kopie = FFolder.filePath(naam);
        ASSERT_TRUE(QFile::copy(bron + naam, kopie)) << naam.toStdString();
        Inlezen(form, kopie, type);
        EXPECT_EQ(Log(form).last(), S("I - Hernoemen CSV bestand...")) << naam.toStdString();
        // Both files must give the same three lines, whichever format they came from. The joins
        // leave out lines without a school, so all three must have found one. Amounts again have
        // four decimals: 33837300 is 3383.73.
        EXPECT_EQ(Rows(S("SELECT P.PS_NAAM, I.IS_CODE, SLD_TOTAALNETTO FROM SCHOOLLISTINGDETAIL "
                         "JOIN PERSONEEL P ON P.PS_ID = SLD_PERSONEEL_FK JOIN INSTELLING I ON I.IS_ID = SLD_SCHOOL_FK "
                         "WHERE SLD_SCHOOLLISTING_FK = %1 ORDER BY P.PS_NAAM")
                           .arg(form->ListingID())),
                  (QStringList{S("Coppens|SMZ|33837300"), S("De Wilde|BAZ|27684200"), S("Martens|BAZ|15435300")}))
            << naam.toStdString();
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(SchoolListingImportTest, TheServerChecksTheRightsOfTheJobs)
{
    // The user has level 1 on the import form, which is not enough to run its jobs. The jobs are
    // called directly on the server, past the screen, so a refusal has to come from the server
    // itself.
    FServer.CreateUser(S("lezer"), {{S("TImportSchoolListingForm"), 1}});
    const auto connection = FServer.Login(S("lezer"));
    const QVariant data = QVariantList{3, QByteArray("x"), S("SalarisOverzichtBuffer.csv"), false, false};
    EXPECT_THROW(connection->AppServer()->ExecuteJob(451, 9001, data), EQumoError);
    EXPECT_THROW(connection->AppServer()->ExecuteJob(127, -1, QVariantList{1, 8, QString()}), EQumoError);
    // A header of the other kind is refused too.
    EXPECT_THROW(FServer.Session()->ExecuteJob(451, 9002, QVariantList{1, QByteArray(), S("x"), false, false}),
                 EQumoError);
}

} // namespace
