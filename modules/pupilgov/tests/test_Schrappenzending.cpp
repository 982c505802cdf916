// Cancelling reports of an earlier Zerozu submission on the demo school,
// from the menu through the widgets: the submissions of a period, the
// reports of one (job 67 prepared), the ticks, the cancel file written as
// the server composed it, its zip and backup, and the failures.

#include "Adminprefs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Zip.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "zerozu/Frmschrappenzending.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The job that lists the reports of a submission when prepared and composes the cancel lines when
// executed.
constexpr int cJob = 67;
// The id of the demo school's submission of February 2026. It returns as nine digits inside that
// submission's reference, 20260216000023401paf.
constexpr int cEerdereZending = 23401;

// Drives the cancel screen through its widgets and keeps a record of the runs of job 67, so that a
// test can compare what the screen sent with what came out in the tables and files.
class SchrappenZendingTest : public TModuleTest
{
protected:
    SchrappenZendingTest() : TModuleTest("SchrappenZendingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The order counts: RecordJob wraps the handler that is registered here, so it has to come
        // last. Both folder settings end in a slash because file and folder names are put straight
        // after them.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        Adminprefs::BackupZerozuMap() = FConfig.path() + S("/backup/");
        QDir().mkpath(Adminprefs::ZerozuMap() + S("SMZ/ZEND"));
        RecordJob();
    }

    // Every run of job 67 with its id first, before the server's handler.
    void RecordJob()
    {
        TServerJobHandler handler = FServer.Server().JobHandler(cJob);
        // A failed ASSERT leaves this function only; the test itself goes on with an unwrapped
        // handler and then fails on the size of FRuns.
        ASSERT_TRUE(handler.Prepare && handler.Execute);
        // The capture copies the original handler before the member is overwritten. Reading
        // handler.Prepare inside the lambda instead would no longer give the server's own
        // function. The run is recorded first, so it is in the list even if the handler throws.
        handler.Prepare = [this, own = handler.Prepare](TEmbeddedSession& s, int id, const QVariant& data) {
            FRuns << (QVariantList{S("prepare"), id} + data.toList());
            own(s, id, data);
        };
        handler.Execute = [this, own = handler.Execute](TEmbeddedSession& s, int id, const QVariant& data) {
            FRuns << (QVariantList{S("execute"), id} + data.toList());
            return own(s, id, data);
        };
        // Registering under the same number puts the wrapped handler in the place of the first
        // one.
        FServer.Server().RegisterJobHandler(cJob, std::move(handler));
    }

    // The screen of the menu entry with its institution list, on Sint-Michiels.
    TSchrappenZendingForm* Open()
    {
        // The screen is found by menu path and top menu, as a user finds it, so a wrong path in
        // the registration fails here even if the class is right.
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S("Zerozu|Schrappen van een zending") && d->TopMenu == S("Leerlingen"))
                def = d;
        // ASSERT_NE needs a function returning void. This one returns a pointer, so it reports
        // with EXPECT_NE and returns null, which the callers check.
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<TSchrappenZendingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        // Sets the look-up to institution 2, whose code SMZ is part of the output folder.
        form->LEInstelling()->SetLookupID(2);
        return form;
    }

    // Up to the reports of the earlier submission, as the user goes.
    TSchrappenZendingForm* OpenMeldingen()
    {
        TSchrappenZendingForm* form = Open();
        if (!form)
            return nullptr;
        // Both dates have to be filled before the submissions button opens, and a submission has
        // to be current before the reports button does. Clicking a disabled button does nothing in
        // Qt, so the enabled state is checked before the click.
        form->DEVan()->setText(S("01/02/2026"));
        form->DETot()->setText(S("28/02/2026"));
        EXPECT_TRUE(form->BZendingen()->isEnabled());
        form->BZendingen()->click();
        // Locate also makes the found submission the current row, and the reports button works on
        // that row.
        EXPECT_TRUE(form->CDSZendingen()->Locate(S("DC_ID"), cEerdereZending));
        EXPECT_TRUE(form->BBerichten()->isEnabled());
        form->BBerichten()->click();
        return form;
    }

    // Ticks the report of one pupil by family name. Earlier ticks stay, so calling it for a second
    // pupil leaves two reports ticked.
    void Vink(TSchrappenZendingForm& form, const QString& naam)
    {
        auto* grid = form.findChild<TQumoDBgrid*>(S("GRMeldingen"));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(form.CDSMeldingen()->Locate(S("J_LONGTEXT2"), naam));
        // RecNo counts from 1 and the grid model from 0: the second record is row 1.
        grid->Model().SetRowChecked(form.CDSMeldingen()->RecNo() - 1, true);
    }

    // The lines the server stored for a document, in sequence order. They are the standard against
    // which the written file is compared.
    QStringList ServerLijnen(int docID)
    {
        return Rows(S("SELECT EZ_LIJN FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 ORDER BY EZ_VOLGNUMMER").arg(docID));
    }

    // Gives an empty array for a file that cannot be opened, so a missing file differs from
    // expected contents that are not empty.
    static QByteArray Bytes(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs an outside program for at most 60 seconds and returns its standard output read as
    // UTF-8. The exit code is passed back just when the caller gives a place for it.
    static QString Run(const QString& program, const QStringList& args, int* exitCode = nullptr)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // One list a run: the word "prepare" or "execute", the job id, and then the values the screen
    // sent along.
    QList<QVariantList> FRuns;
};

// Follows the two buttons of the first page: submissions open when both dates are filled, reports
// when the fetched list has a row.
TEST_F(SchrappenZendingTest, EitherDateEmptyKeepsTheSubmissionsClosed)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Zerozu schrappen van een melding"));
    EXPECT_EQ(form->InstellingID(), 2);
    EXPECT_EQ(form->EDZerozuMap()->text(), Adminprefs::ZerozuMap() + S("SMZ/ZEND/"));
    EXPECT_EQ(form->Paginas()->currentWidget(), form->TSZendingen());
    const struct
    {
        const char* Van;
        const char* Tot;
        bool Aan;
    } cases[] = {{"", "", false}, {"01/02/2026", "", false}, {"", "28/02/2026", false}, {"01/02/2026", "28/02/2026", true}};
    // The cases run on one screen, one after the other. The last one leaves both dates filled, and
    // the click below uses that period.
    for (const auto& c : cases) {
        form->DEVan()->setText(S(c.Van));
        form->DETot()->setText(S(c.Tot));
        EXPECT_EQ(form->BZendingen()->isEnabled(), c.Aan) << c.Van << " " << c.Tot;
    }
    // Filling the dates does not open the reports button; that takes a fetched submission.
    EXPECT_FALSE(form->BBerichten()->isEnabled());
    form->BZendingen()->click();
    ASSERT_TRUE(form->CDSZendingen()->Active());
    ASSERT_EQ(form->CDSZendingen()->RecordCount(), 1);
    EXPECT_EQ(form->CDSZendingen()->FieldByName(S("P_CODE"))->AsString(), S("PAF"));
    EXPECT_EQ(form->CDSZendingen()->FieldByName(S("DC_OMSCHRIJVING"))->DisplayLabel(), S("Referentie"));
    EXPECT_FALSE(form->CDSZendingen()->FieldByName(S("DC_ID"))->Visible());
    EXPECT_TRUE(form->BBerichten()->isEnabled());
    // A period without submissions leaves nothing to open.
    form->DEVan()->setText(S("01/03/2026"));
    form->DETot()->setText(S("31/03/2026"));
    form->BZendingen()->click();
    // The second fetch replaces the first result, so the button that was open for the February row
    // closes again.
    EXPECT_TRUE(form->CDSZendingen()->IsEmpty());
    EXPECT_FALSE(form->BBerichten()->isEnabled());
    delete form;
}

// Follows one cancel submission from the prepared reports to the lines in the database, the file,
// its zip and its backup, and then makes it a second time with one more report.
TEST_F(SchrappenZendingTest, TheTickedReportsAreWrittenAsTheServerComposedThem)
{
    auto* form = OpenMeldingen();
    ASSERT_NE(form, nullptr);
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    ASSERT_EQ(FRuns.size(), 1);
    // At this stage there is no new document yet: -1 stands in the place of its id, and the
    // reference and file name are empty. The execute run further on fills these three places.
    EXPECT_EQ(FRuns.at(0), (QVariantList{S("prepare"), jobID, 2, cEerdereZending, -1, QString(), true, QString()}));

    // The reports page: one row a pupil's report, nothing ticked.
    EXPECT_EQ(form->Paginas()->currentWidget(), form->TSMeldingen());
    TQumoClientDataSet* meldingen = form->CDSMeldingen();
    ASSERT_EQ(meldingen->RecordCount(), 2);
    // Rows joins the columns of a record with "|". The leading "-" is the tick, still off. The
    // sequence numbers are 2 and 4, so they are not a count of the rows; they come back in the
    // cancel lines.
    EXPECT_EQ(Rows(S("SELECT J_BOOLEAN1, J_INTEGER4, J_INTEGER3, J_LONGTEXT1, J_DATE1, J_DATE2, J_TEXT1, J_TEXT2, "
                     "J_LONGTEXT2, J_LONGTEXT3, J_INTEGER1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 67 "
                     "ORDER BY J_INTEGER4")
                       .arg(jobID)),
              (QStringList{S("-|2|1100|Leerling gegevens|2026-02-16|2026-02-16|20260216000023401paf|2500004|"
                             "De Backer|Rune|23401"),
                           S("-|4|1100|Leerling gegevens|2026-02-16|2026-02-16|20260216000023401paf|2500001|"
                             "Vermeulen|Ella|23401")}));
    EXPECT_EQ(meldingen->FieldByName(S("J_BOOLEAN1"))->DisplayLabel(), S("Schrappen"));
    EXPECT_EQ(meldingen->FieldByName(S("J_TEXT1"))->GridCaption(), S("Referentie"));
    // The tick is the field to change here; the pupil's name is shown but cannot be edited.
    EXPECT_TRUE(meldingen->FieldByName(S("J_LONGTEXT2"))->ReadOnly());
    EXPECT_FALSE(meldingen->FieldByName(S("J_BOOLEAN1"))->ReadOnly());
    EXPECT_TRUE(form->BMaakZending()->isEnabled());

    Vink(*form, S("Vermeulen"));
    form->BMaakZending()->click();
    const int nieuw = form->NieuwDocID();
    ASSERT_GT(nieuw, cEerdereZending);
    const QString datum = QDate::currentDate().toString(S("yyyyMMdd"));
    // The document id is padded with zeros to nine digits: 23402 would become 000023402.
    const QString nummer = QString::number(nieuw).rightJustified(9, QLatin1Char('0'));
    const QString file = form->Bestandsnaam();
    // Reference and file name are built from the same date and number. The reference joins them
    // and ends in sez; the file name starts with the institution number 023456 and puts hyphens
    // between the parts.
    EXPECT_EQ(form->Referentie(), datum + nummer + S("sez"));
    EXPECT_EQ(file, Adminprefs::ZerozuMap() + S("SMZ/ZEND/023456-") + datum + S("-") + nummer + S(".sez"));
    EXPECT_EQ(form->LReferentie()->text(), form->Referentie());
    EXPECT_EQ(form->LBestandsnaam()->text(), file);
    ASSERT_EQ(FRuns.size(), 2);
    // The execute run keeps the job id of the prepare run, which is how the server finds the
    // ticked rows. It gets the bare file name, without the folder.
    EXPECT_EQ(FRuns.at(1), (QVariantList{S("execute"), jobID, 2, cEerdereZending, nieuw, form->Referentie(), true,
                                         QFileInfo(file).fileName()}));
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Last().Text, Sysutils::Format(TSchrappenZendingForm::SMelding(), {file}));
    EXPECT_EQ(FDialogs.Last().Type, mtInformation);
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 1);

    // The file holds the server's lines, one a line, in their order.
    const QStringList lijnen = ServerLijnen(nieuw);
    // One heading line with the institution number and the reference, and one line for the single
    // ticked report.
    ASSERT_EQ(lijnen.size(), 2);
    EXPECT_TRUE(lijnen.at(0).startsWith(S("023456") + form->Referentie()));
    // After its first 17 digits the line holds the earlier reference 20260216000023401paf, the
    // sequence number 000004 and the pupil number 2500001. Spaces fill it up to 210 characters.
    EXPECT_EQ(lijnen.at(1), (S("009001000001011002026021600002340") + S("1paf000004") + S("2500001")).leftJustified(210));
    // The last line ends in CR LF as well. The comparison is made on bytes, so a different line
    // ending or code page fails.
    EXPECT_EQ(Bytes(file), Win1252::Encode(lijnen.join(S("\r\n")) + S("\r\n")));
    // The new document is stored under its own type, SCHRAP, not under the PAF of the submission
    // it cancels.
    EXPECT_EQ(Value(S("SELECT P_CODE FROM INSTELLINGDOCUMENT JOIN PARMTAB ON P_ID = DC_TYPE_FKP WHERE DC_ID = %1")
                        .arg(nieuw))
                  .toString(),
              S("SCHRAP"));
    // The zip beside it holds the file under its bare name; the backup is a copy.
    const QString zip = QFileInfo(file).path() + S("/") + QFileInfo(file).completeBaseName() + S(".zip");
    // completeBaseName drops the last extension only, so the zip has the name of the .sez file
    // with .zip in its place.
    TZipReader reader(zip);
    ASSERT_EQ(reader.Entries().size(), 1);
    EXPECT_EQ(reader.Entries().first().Name, QFileInfo(file).fileName());
    EXPECT_EQ(reader.Read(QFileInfo(file).fileName()), Bytes(file));
    EXPECT_EQ(Bytes(Adminprefs::BackupZerozuMap() + QFileInfo(file).fileName()), Bytes(file));

    // Outside tools read the same: the code page and the archive.
    if (!QStandardPaths::findExecutable(S("iconv")).isEmpty()) {
        // A tool that is not installed skips its check instead of failing it. These checks read
        // the output without the program's own encoder and zip reader.
        int rc = -1;
        const QString tekst = Run(S("iconv"), {S("-f"), S("WINDOWS-1252"), S("-t"), S("UTF-8"), file}, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(tekst, lijnen.join(S("\r\n")) + S("\r\n"));
    }
    if (!QStandardPaths::findExecutable(S("unzip")).isEmpty()) {
        int rc = -1;
        Run(S("unzip"), {S("-t"), zip}, &rc);
        EXPECT_EQ(rc, 0);
    }
    if (!QStandardPaths::findExecutable(S("zipinfo")).isEmpty()) {
        const QStringList regels = Run(S("zipinfo"), {zip}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The heading that zipinfo prints names the .zip, so filtering on the .sez name leaves the
        // line of the entry itself.
        const QStringList entries = regels.filter(QFileInfo(file).fileName());
        ASSERT_EQ(entries.size(), 1) << regels.join(S("\n")).toStdString();
        // zipinfo shows a deflated entry as def with a letter for the level. An entry stored
        // without compression would show stor and fail here.
        EXPECT_TRUE(entries.first().contains(S("defN")) || entries.first().contains(S("defX")) ||
                    entries.first().contains(S("defF")) || entries.first().contains(S("defS")))
            << entries.first().toStdString();
        EXPECT_TRUE(entries.first().endsWith(QFileInfo(file).fileName()));
    }

    // A second time: the same document, reference and file, now with both.
    const QString referentie = form->Referentie();
    // The tick for Vermeulen is still on, so the second run covers both reports.
    Vink(*form, S("De Backer"));
    form->BMaakZending()->click();
    EXPECT_EQ(form->NieuwDocID(), nieuw);
    EXPECT_EQ(form->Referentie(), referentie);
    EXPECT_EQ(form->Bestandsnaam(), file);
    ASSERT_EQ(FRuns.size(), 3);
    // The screen sends exactly the same values as the first time. The extra report reaches the
    // server through the ticks in the job table, not through the parameters.
    EXPECT_EQ(FRuns.at(2), FRuns.at(1));
    const QStringList beide = ServerLijnen(nieuw);
    // Three lines, not five: the lines of the first run are replaced. De Backer, sequence number
    // 2, comes before Vermeulen with 4, although he was ticked later.
    ASSERT_EQ(beide.size(), 3);
    EXPECT_TRUE(beide.at(1).contains(S("0000022500004")));
    EXPECT_TRUE(beide.at(2).contains(S("0000042500001")));
    EXPECT_EQ(Bytes(file), Win1252::Encode(beide.join(S("\r\n")) + S("\r\n")));
    FDialogs.Clear();

    // "&Berichten" again keeps the screen's job id.
    form->Paginas()->setCurrentWidget(form->TSZendingen());
    form->BBerichten()->click();
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(form->CDSMeldingen()->RecordCount(), 2);
    delete form;
}

// The server refuses while executing, and nothing may be left behind: no file, no zip, no backup
// and no stored lines.
TEST_F(SchrappenZendingTest, AFailingJobWritesNoFile)
{
    auto* form = OpenMeldingen();
    ASSERT_NE(form, nullptr);
    // Nothing ticked: the server refuses.
    form->BMaakZending()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Er is geen melding aangeduid om te schrappen.")));
    // The name is already set when the job fails, which gives the test a path to look for.
    const QString file = form->Bestandsnaam();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    // An empty folder rules out the zip too, not just the file under the expected name.
    EXPECT_TRUE(QDir(Adminprefs::ZerozuMap() + S("SMZ/ZEND")).isEmpty());
    EXPECT_FALSE(QFile::exists(Adminprefs::BackupZerozuMap() + QFileInfo(file).fileName()));
    EXPECT_TRUE(ServerLijnen(form->NieuwDocID()).isEmpty());
    FDialogs.Clear();
    delete form;
}

// Without the institution number no reference can be made, so the screen stops before it calls the
// server.
TEST_F(SchrappenZendingTest, AnInstitutionListWithoutItsNumberMakesNoReference)
{
    auto* form = OpenMeldingen();
    ASSERT_NE(form, nullptr);
    // The look-up on a list without the institution number.
    TDataSet lijst;
    // The list has an id and a code but no number field. The row itself is a valid one for
    // institution 2, so what fails is the missing field and not the look-up.
    lijst.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    lijst.FieldDefs().Add(S("IS_CODE"), TFieldType::ftString, 10);
    lijst.CreateDataSet();
    lijst.Append();
    lijst.FieldByName(S("IS_ID"))->SetAsInteger(2);
    lijst.FieldByName(S("IS_CODE"))->SetAsString(S("SMZ"));
    lijst.Post();
    // The look-up now refers to a data set on the test's stack. The form is deleted at the end of
    // the body, before that list goes out of scope.
    form->LEInstelling()->SetLookupDataSet(&lijst, S("IS_ID"), S("IS_CODE"));
    Vink(*form, S("Vermeulen"));
    form->BMaakZending()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Geen veld gevonden om instellingsnummer te bepalen"));
    EXPECT_TRUE(form->Referentie().isEmpty());
    // Only the prepare run of OpenMeldingen is recorded; no execute followed.
    EXPECT_EQ(FRuns.size(), 1);
    FDialogs.Clear();
    delete form;
}

} // namespace
