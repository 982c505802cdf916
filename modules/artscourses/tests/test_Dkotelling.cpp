// The Zerozu count of the arts school of the demo (7702, institution number
// 045678): the rules of the count without widgets, and the screen from its
// menu entry with the server's jobs 16, 246 and 181: the count of
// 1 October 2026 of Ella Vermeulen and Warre Van den Broeck, written and
// marked when it has no errors, kept unwritten when it has one.

#include "Adminprefs.h"
#include "Bericht0131.h"
#include "Bericht0211.h"
#include "Dkotellingregels.h"
#include "Fradkozending.h"
#include "Frmerrorlist.h"
#include "Frmdkogemaaktetellingen.h"
#include "Frmtellingdkozending.h"
#include "Frmzerozuzending.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"
#include "department/Dkotellingjobs.h"
#include "department/Leerlingzendingjobs.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "report/Printmanager.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using Dkotellingregels::TTelling;

// SetUp makes this the preferred institution, and the shipment job must carry the same number at
// index 1 of its data.
constexpr int cKunstacademie = 7702;

// Runs the chain a work date goes through: the date gives a school year, date and school year give
// a choice of count and year, and that choice gives the date of the count. Jaar is the year in
// which a school year starts, so 3 November 2025 gives Februari with 2025 and a count date of 1
// February 2026.
TEST(Dkotellingregels, TheWorkDateChoosesTheCountAndItsDate)
{
    struct TGeval
    {
        QDate Werkdatum;
        TTelling Telling;
        int Jaar;
        QDate Datum;
    };
    // The rows sit on the borders. 31 August and 1 September 2025 lie in different school years
    // and must still give the same October count. 28 February and 1 March 2026 are consecutive
    // days, yet the choice goes from Februari to NaFebruari while the year and the count date stay
    // as they are.
    const TGeval gevallen[] = {
        {QDate(2025, 7, 15), TTelling::Oktober, 2025, QDate(2025, 10, 1)},
        {QDate(2025, 8, 31), TTelling::Oktober, 2025, QDate(2025, 10, 1)},
        {QDate(2025, 9, 1), TTelling::Oktober, 2025, QDate(2025, 10, 1)},
        {QDate(2025, 10, 31), TTelling::Oktober, 2025, QDate(2025, 10, 1)},
        {QDate(2025, 11, 3), TTelling::Februari, 2025, QDate(2026, 2, 1)},
        {QDate(2026, 1, 10), TTelling::Februari, 2025, QDate(2026, 2, 1)},
        {QDate(2026, 2, 28), TTelling::Februari, 2025, QDate(2026, 2, 1)},
        {QDate(2026, 3, 1), TTelling::NaFebruari, 2025, QDate(2026, 2, 1)},
        {QDate(2026, 6, 30), TTelling::NaFebruari, 2025, QDate(2026, 2, 1)},
    };
    for (const TGeval& geval : gevallen) {
        const int werkjaar = Dbchecks::GetSchooljaarFrom(geval.Werkdatum);
        const auto keuze = Dkotellingregels::KeuzeVoor(geval.Werkdatum, werkjaar);
        // The date is added to the message because a failure inside the loop would not tell which
        // row it came from.
        EXPECT_EQ(keuze.Telling, geval.Telling) << geval.Werkdatum.toString().toStdString();
        EXPECT_EQ(keuze.Jaar, geval.Jaar) << geval.Werkdatum.toString().toStdString();
        // Takes the computed choice rather than the expected one, so the two functions are tested
        // as they are used together; a wrong choice can therefore fail here as well.
        EXPECT_EQ(Dkotellingregels::TellingsDatum(keuze.Telling, keuze.Jaar), geval.Datum);
    }
    // Blanks around the year are accepted. Text that is empty or not wholly a number gives -1, so
    // "20x6" is not read as 20.
    EXPECT_EQ(Dkotellingregels::JaarUitTekst(S(" 2026 ")), 2026);
    EXPECT_EQ(Dkotellingregels::JaarUitTekst(S("")), -1);
    EXPECT_EQ(Dkotellingregels::JaarUitTekst(S("20x6")), -1);
    // Pads on the left with zeros to nine digits: "123" gets six of them, and a number that
    // already has nine stays the same.
    EXPECT_EQ(Dkotellingregels::Stamboek9(S("123")), S("000000123"));
    EXPECT_EQ(Dkotellingregels::Stamboek9(S("000000123")), S("000000123"));
}

// The flag tells which of the two dates was just changed. That date is kept and the other one
// gives way, and this happens only when the two are out of order.
TEST(Dkotellingregels, TheOverviewsRangeFollowsTheDateChanged)
{
    struct TGeval
    {
        QDate Van, Tot;
        bool TotGewijzigd;
        QDate NieuwVan, NieuwTot;
    };
    // In the second row "tot" is 15 February 2026, which belongs to the school year begun in 2025,
    // so "van" becomes 1 September 2025 and not 2026. The third row has the same dates with the
    // flag off: now "van" stays and "tot" moves.
    const TGeval gevallen[] = {
        // "tot" before "van": "van" to 1 September of the school year of "tot".
        {QDate(2026, 3, 1), QDate(2025, 11, 15), true, QDate(2025, 9, 1), QDate(2025, 11, 15)},
        {QDate(2026, 3, 1), QDate(2026, 2, 15), true, QDate(2025, 9, 1), QDate(2026, 2, 15)},
        // "van" after "tot": "tot" to the end of the school year of "van".
        {QDate(2026, 3, 1), QDate(2026, 2, 15), false, QDate(2026, 3, 1),
         Dbchecks::GetSchooljaarEndFrom(QDate(2026, 3, 1))},
        // In order: nothing moves.
        {QDate(2025, 9, 1), QDate(2026, 2, 15), true, QDate(2025, 9, 1), QDate(2026, 2, 15)},
        {QDate(2025, 9, 1), QDate(2026, 2, 15), false, QDate(2025, 9, 1), QDate(2026, 2, 15)},
    };
    for (const TGeval& geval : gevallen) {
        // Works on copies, since PasPeriodeAan changes both dates in place and the table is const.
        QDate van = geval.Van;
        QDate tot = geval.Tot;
        Dkotellingregels::PasPeriodeAan(van, tot, geval.TotGewijzigd);
        EXPECT_EQ(van, geval.NieuwVan);
        EXPECT_EQ(tot, geval.NieuwTot);
    }
}

TEST(Dkotellingregels, ErrorListEntriesOpenABlockPerTitleAndAParagraphPerKind)
{
    // One list serves all four entries, and their order matters: Entry compares the title and kind
    // it is given with those of the call before. The last entry shows that a new title also starts
    // the kinds afresh, because "- Waarschuwingen -" is repeated although the entry before it had
    // that kind too.
    Dkotellingregels::TFoutenLijst lijst;
    EXPECT_EQ(lijst.Entry(S("Bericht informatie"), S("Fouten"), S("a")),
              S("\r\n--- Bericht informatie ---\r\n- Fouten -\r\na"));
    EXPECT_EQ(lijst.Entry(S("Bericht informatie"), S("Fouten"), S("b")), S("b"));
    EXPECT_EQ(lijst.Entry(S("Bericht informatie"), S("Waarschuwingen"), S("c")), S("- Waarschuwingen -\r\nc"));
    EXPECT_EQ(lijst.Entry(S("Ella Vermeulen (2600001)"), S("Waarschuwingen"), S("d")),
              S("\r\n--- Ella Vermeulen (2600001) ---\r\n- Waarschuwingen -\r\nd"));
}

// A message of pupils 1 (identification and two options), 2 and 3.
struct TBerichtMetLeerlingen
{
    // Must stay declared before Bericht: members are initialised in the order of their
    // declaration, and Bericht is built with the address of this one.
    TDKOZending Zending;
    TDKOTellingBericht* Bericht = new TDKOTellingBericht(&Zending);
    // Holds the pupils' lines without the header and the end. Index 0 is the identification of
    // pupil 1 and 1 and 2 are his options; 3 and 4 belong to pupil 2, 5 and 6 to pupil 3.
    QList<TZendingLijn*> Lijnen;

    TBerichtMetLeerlingen()
    {
        TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&Zending, Bericht);
        for (int leerling : {1, 1, 1, 2, 2, 3, 3}) {
            // A number that differs from that of the line before starts a new pupil, whose first
            // line is an identification; a repeated number gives an option. The size is tested
            // first because last() may not be called on an empty list. The cast gives both
            // branches of the conditional the same pointer type.
            TZendingLijn* lijn = Lijnen.size() == 0 || Lijnen.last()->Private1() != leerling
                                     ? static_cast<TZendingLijn*>(TZendingLijn::Create<TIdentificatieLijn>(&Zending, Bericht))
                                     : TZendingLijn::Create<TDKOInschrijvingsLijn>(&Zending, Bericht);
            // Has to be set before the next turn of the loop, which compares its pupil with the
            // number of this line.
            lijn->SetPrivate1(leerling);
            Lijnen << lijn;
        }
        TZendingLijn::Create<TBerichtEinde>(&Zending, Bericht);
    }
};

// Each block builds its own message, so remarks from one case cannot add to the count of the next.
TEST(Dkotellingregels, PupilsWithRemarksCountOncePerRunOfTheirLines)
{
    {
        // Errors on both options of pupil 1: once.
        TBerichtMetLeerlingen b;
        b.Lijnen.at(1)->AddtoErrors(S("x"));
        b.Lijnen.at(2)->AddtoErrors(S("y"));
        EXPECT_EQ(Dkotellingregels::LeerlingenMetOpmerkingen(*b.Bericht), 1);
    }
    {
        // Pupils 1 and 2 in a row, a warning and an error: twice.
        TBerichtMetLeerlingen b;
        // Index 2 is the second option of pupil 1, 3 and 4 are both lines of pupil 2: three lines
        // with remarks, but two pupils. The warning alone is enough to count pupil 1.
        b.Lijnen.at(2)->AddtoWarnings(S("x"));
        b.Lijnen.at(3)->AddtoErrors(S("y"));
        b.Lijnen.at(4)->AddtoErrors(S("z"));
        EXPECT_EQ(Dkotellingregels::LeerlingenMetOpmerkingen(*b.Bericht), 2);
    }
    {
        TBerichtMetLeerlingen b;
        EXPECT_EQ(Dkotellingregels::LeerlingenMetOpmerkingen(*b.Bericht), 0);
    }
}

// Sets up the server's jobs, the preferences and the demo data for the screens, and keeps a log of
// job runs. RecordJob puts a recorder around a job's own handlers, which still do their work, and
// Runs reads the log back, so a test can check both what was sent to the server and what came of
// it.
class DkotellingTest : public TModuleTest
{
protected:
    DkotellingTest() : TModuleTest("DkotellingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The jobs have to be registered before the calls of RecordJob below, which fetch the
        // existing handler and put a wrapped one in its place.
        Leerlingzendingjobs::RegisterLeerlingzendingJobs(FServer.Server());
        Dkotellingjobs::RegisterDkotellingJobs(FServer.Server());
        RecordJob(16);
        // The tests ask for these runs with the literal 246, so the constant and that number must
        // stay equal.
        RecordJob(Dkotellingjobs::JobDKOTelling);
        RecordJob(181);
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The screens derive their first dates from this, so a test that needs another work date
        // sets it before opening its form.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 7, 15), QTime(8, 0));
        // Both folders end in a slash because file names and subfolders are simply appended to
        // them.
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        Adminprefs::BackupZerozuMap() = FConfig.path() + S("/backup/");
        QDir().mkpath(Adminprefs::ZerozuMap() + S("ZKA/ZEND"));
        QDir().mkpath(Adminprefs::BackupZerozuMap());
        // The department's numbers of the demo's official subjects.
        Exec(S("UPDATE OFFICIEELVAK SET OV_CODE = '1001' WHERE OV_ID = 7701"));
        Exec(S("UPDATE OFFICIEELVAK SET OV_CODE = '2001' WHERE OV_ID = 7702"));
        LoadModule("artscourses");
    }

    // Replaces the handler of a job by one that logs the call and then passes it on. The job must
    // already be registered, otherwise there is nothing to wrap.
    void RecordJob(int jobType)
    {
        TServerJobHandler handler = FServer.Server().JobHandler(jobType);
        // A run is stored flat as job type, kind, job ID and then the elements of the data, not
        // the data as one nested list. The lambda writes to the fixture through "this", so the
        // fixture has to exist for as long as the handlers can be called.
        const auto record = [this, jobType](const char* kind, int jobID, const QVariant& data) {
            QVariantList run{jobType, S(kind), jobID};
            run << data.toList();
            FRuns << run;
        };
        // A function the job does not have stays empty instead of becoming a wrapper around
        // nothing. The capture copies the original before the assignment replaces it, so the
        // wrapper calls the job's own function and not itself.
        if (handler.Prepare)
            handler.Prepare = [record, own = handler.Prepare](TEmbeddedSession& s, int id, const QVariant& data) {
                // Logged before the job's own work, so that a run which fails halfway still shows
                // up in the log.
                record("prepare", id, data);
                own(s, id, data);
            };
        if (handler.Execute)
            handler.Execute = [record, own = handler.Execute](TEmbeddedSession& s, int id, const QVariant& data) {
                record("execute", id, data);
                // The result goes back to the server unchanged.
                return own(s, id, data);
            };
        FServer.Server().RegisterJobHandler(jobType, std::move(handler));
    }

    // Gives the matching runs in the order in which they took place, without job type and kind.
    // Element 0 of a run is then the job ID and the data starts at 1.
    QList<QVariantList> Runs(int job, const char* kind) const
    {
        QList<QVariantList> runs;
        for (const QVariantList& run : FRuns)
            if (run.at(0).toInt() == job && run.at(1).toString() == S(kind))
                runs << run.mid(2);
        return runs;
    }

    // Opens the screen and fills in what a preparation needs. Returns null when the form does not
    // open, which is why the tests assert on the result before using it.
    TTellingDKOZendingForm* Scherm()
    {
        auto* form = OpenFromMenu<TTellingDKOZendingForm>();
        if (!form)
            return nullptr;
        // This time returns in the job's data, joined to the date of the count: 1 October 2026
        // 10:15.
        form->METime()->setText(S("10:15"));
        form->LEContactPersoon()->LookupText(S("Peeters"));
        form->CBGOZending()->setChecked(false);
        return form;
    }

    // Holds the prepare and execute calls of all recorded jobs together, in the order of the
    // calls.
    QList<QVariantList> FRuns;
};

TEST_F(DkotellingTest, AShipmentWithoutErrorsIsWrittenMarkedAndBackedUp)
{
    auto* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Zerozu telling"));
    // 15 July 2026, work year 2025: the count of 1 October of the coming year.
    EXPECT_TRUE(form->RB1Oktober()->isChecked());
    EXPECT_EQ(form->Jaar(), 2026);
    EXPECT_EQ(form->DEZending()->Date(), QDate(2026, 10, 1));
    // The date cannot be typed: it follows from the chosen count and the year.
    EXPECT_FALSE(form->DEZending()->isEnabled());
    // The February count moves the date to 1 February of the year after.
    form->RB1februari()->click();
    EXPECT_EQ(form->DEZending()->Date(), QDate(2027, 2, 1));
    // Back to October, since the job data, the file name and the tree checked below all carry 1
    // October 2026.
    form->RB1Oktober()->click();
    EXPECT_EQ(form->DEZending()->Date(), QDate(2026, 10, 1));
    // The first page stays until a preparation has run.
    form->PCZending()->setCurrentWidget(form->TSPrepare());
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSZending());
    EXPECT_FALSE(Enabled(form, "AExecute"));

    Trigger(form, "APrepare");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSPrepare());
    EXPECT_EQ(form->EAantal()->text(), S("2"));
    // An assertion that stops the test, because first() below may not be called on an empty list.
    ASSERT_EQ(Runs(16, "execute").size(), 1);
    const int jobID = Runs(16, "execute").first().at(0).toInt();
    EXPECT_GT(jobID, 0);
    // mid(1) drops the job ID and leaves the data of job 16, whose last element names the job
    // being prepared.
    EXPECT_EQ(Runs(16, "execute").first().mid(1).last().toInt(), 246);
    ASSERT_EQ(Runs(246, "prepare").size(), 1);
    const QVariantList data = Runs(246, "prepare").first();
    ASSERT_EQ(data.size(), 11);
    // Job 16 and the preparation of 246 share one job ID.
    EXPECT_EQ(data.at(0).toInt(), jobID);
    EXPECT_EQ(data.at(1).toInt(), cKunstacademie);
    EXPECT_EQ(data.at(2).toDateTime(), QDateTime(QDate(2026, 10, 1), QTime(10, 15)));
    EXPECT_EQ(data.at(3).toInt(), form->DocID());
    EXPECT_EQ(data.at(4).toString(), S("045678"));
    // The name is the date of the count, the document's ID padded to nine digits and "dkz"; ID
    // 18600 would give 20261001000018600dkz.
    EXPECT_EQ(data.at(5).toString(), S("20261001%1dkz").arg(form->DocID(), 9, 10, QLatin1Char('0')));
    EXPECT_FALSE(data.at(6).toBool());
    EXPECT_EQ(data.at(7).toInt(), int(Admtypes::StringToHS(S("316"))));
    EXPECT_EQ(data.at(8).toString(), S("Peeters"));
    EXPECT_EQ(data.at(9).toString(), S("03 456 78 90"));
    EXPECT_EQ(data.at(10).toInt(), 0);

    ASSERT_TRUE(Enabled(form, "AExecute"));
    Trigger(form, "AExecute");
    ASSERT_EQ(Runs(246, "execute").size(), 1);
    // The execution must receive exactly what was prepared, job ID included, so the whole lists
    // are compared.
    EXPECT_EQ(Runs(246, "execute").first(), data);
    ASSERT_NE(form->Zending(), nullptr) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_EQ(FDialogs.Count(), 1);
    // Copied before the dialogs are cleared, as it is compared further down.
    const QString tekst = FDialogs.Last().Text;
    FDialogs.Clear();
    QStringList alle;
    form->FraZending()->AddAllErrors(alle, true);
    // The collected remarks serve as the failure message here. The test stops on an error because
    // no file would be written and the checks below would have nothing to read.
    ASSERT_EQ(form->Zending()->CheckErrorCount(), 0) << alle.join(S("|")).toStdString();
    // The counts are taken from the shipment itself, in the order of the message: pupils, pupils
    // with remarks, warnings, file name.
    EXPECT_EQ(tekst, Sysutils::Format(Frmzerozuzending::sZonderErrors(),
                                      {2, Dkotellingregels::LeerlingenMetOpmerkingen(
                                              *static_cast<TZerozuBericht*>(form->Zending()->GetBericht(0))),
                                       form->Zending()->CheckWarningCount(), form->Filename()}));
    // Written as 210-character lines, marked as sent, backed up.
    QFile file(form->Filename());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting on the line feed leaves the carriage return on each line, hence 211 characters for
    // a record of 210. Two headers, two lines for each of two pupils and the end make seven
    // records, and the line feed after the last one adds an empty eighth part.
    const QList<QByteArray> lijnen = file.readAll().split('\n');
    // The shipment's and the message's headers, one identification and one
    // enrolment per pupil, the end of the message.
    ASSERT_EQ(lijnen.size(), 8);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(lijnen.at(i).size(), 211) << i;
        EXPECT_TRUE(lijnen.at(i).endsWith('\r')) << i;
    }
    EXPECT_TRUE(lijnen.last().isEmpty());
    EXPECT_EQ(Runs(181, "execute").size(), 1);
    // Rows joins the columns with a bar and shows a boolean as + or -: the document is sent and
    // may no longer be edited.
    EXPECT_EQ(Rows(S("SELECT DC_VERZONDEN, DC_MAGBEWERKT FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(form->DocID())),
              QStringList{S("+|-")});
    EXPECT_TRUE(QFile::exists(Adminprefs::BackupZerozuMap() + QFileInfo(form->Filename()).fileName()));
    // The result page with the tree of the two pupils.
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSResult());
    QTreeWidget* tree = form->FraZending()->TVZending();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0),
              S("DKO telling dd. 01/10/2026 voor school 045678: Referentienummer %1.").arg(form->Zending()->ReferentieNummer()));
    QTreeWidgetItem* leerlingen = tree->topLevelItem(0)->child(0);
    EXPECT_EQ(leerlingen->text(0), S("Leerlingen"));
    ASSERT_EQ(leerlingen->childCount(), 2);
    // Ella is the second child, after Warre. Her number 2600001 is shown padded to nine digits.
    EXPECT_TRUE(leerlingen->child(1)->text(0).startsWith(S("Ella Vermeulen (V, Stamboek : 002600001, Rijksregister/Bis: ")))
        << leerlingen->child(1)->text(0).toStdString();
    EXPECT_TRUE(leerlingen->child(1)->child(2)->text(0).startsWith(S("Adm. groep: ")));
    // Searching a stamboek number.
    EXPECT_TRUE(form->FraZending()->SearchCursistByStamboek(S("2600002")));
    EXPECT_EQ(tree->currentItem(), leerlingen->child(0));
    EXPECT_FALSE(form->FraZending()->SearchCursistByStamboek(S("123")));
}

// The data is spoilt before the screen opens, so that the preparation and the execution both work
// with it. The shipment is still built and shown in full; what must not happen is the writing and
// the marking.
TEST_F(DkotellingTest, AShipmentWithAnErrorIsShownButNotWritten)
{
    // Warre's fundability is not a code of the department.
    Exec(S("UPDATE DKOVERIFICATIE SET DKV_FINANCIERBAARHEID_FKP = NULL WHERE DKV_ID = 14002"));
    // A short number shows the padding at work: the tree has it as 000000123, the title in the
    // error list as 000123, and a search for plain 123 must still find it.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '123' WHERE IU_ID = 14002"));
    auto* form = Scherm();
    ASSERT_NE(form, nullptr);
    Trigger(form, "APrepare");
    Trigger(form, "AExecute");
    ASSERT_NE(form->Zending(), nullptr) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_EQ(FDialogs.Count(), 1);
    const QString tekst = FDialogs.Last().Text;
    FDialogs.Clear();
    ASSERT_GT(form->Zending()->CheckErrorCount(), 0) << tekst.toStdString();
    // Unlike the message without errors, this one ends with the number of errors and of warnings
    // and names no file.
    EXPECT_EQ(tekst, Sysutils::Format(Frmzerozuzending::sMetErrors(),
                                      {2,
                                       Dkotellingregels::LeerlingenMetOpmerkingen(
                                           *static_cast<TZerozuBericht*>(form->Zending()->GetBericht(0))),
                                       form->Zending()->CheckErrorCount(), form->Zending()->CheckWarningCount()}));
    EXPECT_FALSE(QFile::exists(form->Filename()));
    EXPECT_TRUE(Runs(181, "execute").isEmpty());
    // The reverse of a written shipment: not sent, and still open for editing.
    EXPECT_EQ(Rows(S("SELECT DC_VERZONDEN, DC_MAGBEWERKT FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(form->DocID())),
              QStringList{S("-|+")});
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSResult());
    // Warre's node tells his errors; 123 finds him by his nine digits.
    QTreeWidgetItem* leerlingen = form->FraZending()->TVZending()->topLevelItem(0)->child(0);
    ASSERT_EQ(leerlingen->childCount(), 2);
    QTreeWidgetItem* warre = leerlingen->child(0);
    EXPECT_TRUE(warre->text(0).contains(S("Stamboek : 000000123"))) << warre->text(0).toStdString();
    EXPECT_TRUE(warre->text(0).contains(S(" fouten"))) << warre->text(0).toStdString();
    EXPECT_EQ(TDKOZendingFrame::NodeState(warre), 2);
    EXPECT_TRUE(warre->isExpanded());
    EXPECT_TRUE(form->FraZending()->SearchCursistByStamboek(S("123")));
    EXPECT_EQ(form->FraZending()->TVZending()->currentItem(), warre);
    // The identification's remarks, then those of the option after it.
    EXPECT_EQ(form->FraZending()->MErrors()->toPlainText(),
              S("Waarschuwing(en) in identificatierecord: Rijksregisternummer of bisnummer ontbreekt\n"
                "Fout(en) in Inschrijvingsrecord: Financierbaarheid moet een van 1,2,3,4,8,9,15 of 99 zijn."));
    // All errors, titled by pupil.
    QStringList alle;
    // This call has a lasting effect: the frame's list remembers the last title and kind, and the
    // printed list checked below continues from there.
    form->FraZending()->AddAllErrors(alle, false);
    ASSERT_FALSE(alle.isEmpty());
    EXPECT_TRUE(alle.join(QString()).contains(S("--- Warre Van den Broeck (000123) ---\r\n- Fouten -\r\n")))
        << alle.join(S("|")).toStdString();
    // The next error from the message's start is Warre's option; all
    // errors in the frame's error list.
    form->FraZending()->TVZending()->setCurrentItem(nullptr);
    form->FraZending()->BVolgendeFout()->click();
    ASSERT_NE(form->FraZending()->TVZending()->currentItem(), nullptr);
    EXPECT_EQ(TDKOZendingFrame::NodeLine(form->FraZending()->TVZending()->currentItem())->Private1(), 14);
    EXPECT_TRUE(form->FraZending()->TVZending()->currentItem()->text(0).startsWith(S("Adm. groep: ")));
    form->FraZending()->BAlleFouten()->click();
    ASSERT_NE(form->FraZending()->ErrorForm(), nullptr);
    EXPECT_EQ(form->FraZending()->ErrorForm()->Caption(),
              S("Telling - Instelling %1, voor telling van 1 oktober").arg(form->LInstelling()->text()));
    EXPECT_TRUE(form->FraZending()->ErrorForm()->Lines().join(S("|")).contains(S("Financierbaarheid")));
    form->FraZending()->ErrorForm()->close();
    // The error list printed: its remarks in "Fouten.txt" (UTF-16 with its
    // mark) and in the print, titled by the institution.
    ASSERT_TRUE(form->AllowsPrint());
    QStringList params;
    // A copy, because the member itself is replaced on the next line.
    const auto eigen = form->OnGetPrintParams;
    form->OnGetPrintParams = [&params, eigen](TQumoForm& sender, QStringList& p) {
        // The form's own handler fills the list first; copying it before that would miss the
        // parameters checked below.
        eigen(sender, p);
        params = p;
    };
    const QString pdf = FConfig.path() + S("/fouten.pdf");
    form->ReportExport(S("Foutenlijst"), S("PDF"), pdf, false);
    const QString fouten = QDir(Printmanager::PrintManager()->TempDirectory()).filePath(S("Fouten.txt"));
    EXPECT_TRUE(params.contains(S("foutenfilename=") + fouten)) << params.join(S(", ")).toStdString();
    EXPECT_TRUE(params.contains(S("Titel=FoutenLijst ") + form->LInstelling()->text()));
    EXPECT_TRUE(params.contains(S("DC_ID=%1").arg(form->DocID())));
    // The letter goes with the October count, which the work date of 15 July 2026 selects.
    EXPECT_TRUE(params.contains(S("telling=O")));
    EXPECT_TRUE(params.contains(S("Referentie=") + form->LReferentie()->text()));
    QFile bestand(fouten);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bestand.readAll();
    // These two bytes mark UTF-16 with the low byte first. iconv uses the mark to choose the byte
    // order and drops it, so the converted text starts directly with the first remark.
    EXPECT_TRUE(inhoud.startsWith("\xFF\xFE"));
    QProcess iconv;
    iconv.start(S("iconv"), {S("-f"), S("UTF-16"), S("-t"), S("UTF-8"), fouten});
    // Also false when iconv is not installed or does not finish in time, so the test depends on
    // that program being on the path.
    ASSERT_TRUE(iconv.waitForFinished());
    const QString terug = QString::fromUtf8(iconv.readAllStandardOutput());
    // The list went on from the entries made above: no new title.
    EXPECT_TRUE(terug.startsWith(S("- Waarschuwingen -\r\nRijksregisternummer of bisnummer ontbreekt\r\n- Fouten -\r\n")))
        << terug.toStdString();
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("FoutenLijst ") + form->LInstelling()->text())) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Financierbaarheid moet een van"))) << text.toStdString();
    // The shipment's print: its lines with the pupils' names.
    const QString zending = FConfig.path() + S("/zending.pdf");
    form->ReportExport(S("Zending"), S("PDF"), zending, false);
    const QString lijst = Pdftext::Text(zending);
    EXPECT_TRUE(lijst.contains(S("DKO Zerozu telling"))) << lijst.toStdString();
    // The print puts the surname first, whereas the tree and the error list start with the first
    // name.
    EXPECT_TRUE(lijst.contains(S("Van den Broeck Warre"))) << lijst.toStdString();
    // The replacement handler refers to the local "params", which is gone once the test returns,
    // so the form gets its own handler back before that.
    form->OnGetPrintParams = eigen;
    FDialogs.Clear();
}

} // namespace

namespace {

// The work date is set before the form opens because the first period comes from it: from 1
// September of its school year up to the day itself, here 1 September 2025 to 2 March 2026.
TEST_F(DkotellingTest, TheOverviewListsTheCountsOfThePeriodAndItsDetailsShowOne)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    auto* form = OpenFromMenu<TDKOGemaakteTellingenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Zerozu Overzicht gemaakte zendingen"));
    EXPECT_EQ(form->DEVan()->Date(), QDate(2025, 9, 1));
    EXPECT_EQ(form->DETot()->Date(), QDate(2026, 3, 2));
    TQumoClientDataSet* cds = form->CDSOverzichtZendingen();
    ASSERT_TRUE(cds->Active());
    ASSERT_EQ(cds->RecordCount(), 1);
    // The name starts with the date of the count, 1 February 2026, which lies within the first
    // period; 18600 is the document's ID padded to nine digits.
    EXPECT_EQ(cds->FieldByName(S("DC_OMSCHRIJVING"))->AsString(), S("20260201000018600dkz"));
    EXPECT_TRUE(cds->FieldByName(S("DC_VERZONDEN"))->AsBoolean());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());

    // "tot" before "van": "van" to 1 September of the school year of "tot".
    form->DETot()->SetDate(QDate(2025, 6, 15));
    // Called by the test itself after setting the date; true says that "tot" was the one changed.
    // 15 June 2025 falls in the school year begun in 2024, so the period ends well before the
    // count of February 2026. The data set stays open with no records.
    form->DatumChange(true);
    EXPECT_EQ(form->DEVan()->Date(), QDate(2024, 9, 1));
    EXPECT_TRUE(cds->Active());
    EXPECT_EQ(cds->RecordCount(), 0);
    // "van" after "tot": "tot" to the end of the school year of "van".
    form->DEVan()->SetDate(QDate(2026, 1, 1));
    // Now "van" is the changed date and lies after "tot". The new period runs from 1 January 2026
    // to the end of that school year, so the February count is back.
    form->DatumChange(false);
    EXPECT_EQ(form->DETot()->Date(), Dbchecks::GetSchooljaarEndFrom(QDate(2026, 1, 1)));
    ASSERT_EQ(cds->RecordCount(), 1);

    // The details of the count: a stored shipment read back and checked.
    auto* details = dynamic_cast<TDKOZendingDetailsForm*>(form->OpenFormLink(S("Details")));
    // The cast gives null when no form came back and also when it is of another type.
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Caption(), S("DKO Zerozu telling details form"));
    EXPECT_FALSE(details->CanEdit());
    EXPECT_FALSE(details->CanInsert());
    ASSERT_TRUE(details->CDSDocumentInfo()->Active());
    EXPECT_EQ(details->CDSDocumentInfo()->FieldByName(S("P_CODE"))->AsString(), S("DKZ"));
    FDialogs.Clear();
    // The answer has to be queued before the click, since the click itself opens the question and
    // needs a reply to go on.
    FDialogs.ExpectInput(S("999"), S("Geef het stamboeknummer van de leerling:"));
    details->BZoeken()->click();
    // The message repeats the number as typed, not padded to nine digits.
    EXPECT_EQ(FDialogs.Texts().last(), S("Geen leerling met stamboeknummer \"999\" gevonden."));
    FDialogs.Clear();
}

} // namespace
