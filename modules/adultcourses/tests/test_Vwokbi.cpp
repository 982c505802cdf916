// The KBI exchange on the demo school's centre (CVO Zonnedal, institution
// number 034567): the participant tab opened from the participant list
// (Sofie Aydin, with a complete dossier and three results), the HVN tab of Amira Benali, the wizard's tab, the
// document dialog over pictures and a PDF that Debian's tools make here,
// and the synchronisation screen from its menu entry.

#include "Dlgannuleerdepartementobject.h"
#include "Dlgdepartementcalls.h"
#include "Dlgkbidocument.h"
#include "Frakbidossier.h"
#include "Frakbitestresultaat.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwohvnschermen.h"
#include "Frmvwokbi.h"
#include "Frmvwokbisync.h"
#include "Frmvwoinschrijfwizard.h"
#include "Regadultcourses.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "adultcourses/Vwokbijobs.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "docs/Mgrdocument.h"
#include "widgets/Dbgrid.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Pdfviewer.h"
#include "widgets/Qumodlg.h"
#include "Datasetkolom.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The id serves as IS_ID in the master lists and as the first value of the job notes. The expected
// strings spell it out as 7701, as in "execute 439 -1:7701,97402", so a change here has to be made
// in those strings too.
constexpr int cCentrum = 7701;
constexpr int cAydin = 97401;      // participant with dossier 97503
constexpr int cBogaert = 97402;    // participant without a dossier
// Keys of KBITESTRESULTAAT. The same numbers occur in other tables with another meaning: in
// WEBSERVICECALL the calls of this result hang from WC_DISCIMUSID_FK 93501, while 93500 there
// belongs to the dossier. Several queries below write 93500 as a literal instead of using the
// constant.
constexpr int cResultaat = 93500;  // of the centre, with a scanned document
constexpr int cAnder = 93501;      // of another centre
constexpr int cVerwijderd = 93502; // deleted at KBI
// This differs from the national number below in the third digit alone, so a test that expects one
// of them also fails when the screen takes the other.
constexpr auto cAydinBis = "85441210092";
constexpr auto cAydinINSZ = "85041210092";

// Makes one job value readable for the notes, so that a whole call can be compared as a single
// string. A date becomes for instance 2026-09-01, the form that the expectations for job 404 use.
QString Waarde(const QVariant& v)
{
    // The date is handled before the null test, so a null date gives an empty text and not "null".
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Without this an absent value would read as an empty text and could not be told from an empty
    // string in the notes.
    if (v.isNull() || !v.isValid())
        return S("null");
    return v.toString();
}

// Runs the screens against the real jobs on the embedded server, with wrappers around the jobs and
// the file opener that note what passes through them. A test drives a screen and then compares
// three things: the dialogs in FDialogs, the notes in the lists at the end of this class, and the
// rows in the database. The notes pile up during a test, so a test that compares a whole list has
// to clear it before the step it checks.
class VwokbiTest : public TModuleTest
{
protected:
    VwokbiTest() : TModuleTest("VwokbiTest") {}

    // The order counts: the base class brings up the server, the module's jobs are registered on
    // it, and after that their handlers can be read back and wrapped.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwokbijobs::RegisterVwokbiJobs(FServer.Server());
        // Every job the screens run is noted with its id and values.
        for (int job : {Vwokbijobs::JobKBIRaadpleegDossier, Vwokbijobs::JobKBISync}) {
            // A copy, which the lambdas below capture by value. They keep calling the real job
            // after the wrapper has taken its place under the same number.
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            // Starting from a copy keeps whatever is not replaced below, such as the rights key,
            // as the real job has it.
            TServerJobHandler genoteerd = echt;
            // Writes a note as step, job number, job id, a colon and the values. The execute step
            // of job 439 with job id -1 and the values 7701 and 97402 gives "execute 439
            // -1:7701,97402".
            const auto noteer = [this, job](const char* soort, int id, const QVariant& data) {
                QStringList waarden;
                for (const QVariant& v : data.toList())
                    waarden << Waarde(v);
                // Data that is a single value and not a list gives nothing in the loop above, so
                // it is added here. That is how the clean step with the value 0 comes to end in
                // ":0".
                if (data.typeId() != QMetaType::QVariantList)
                    waarden << Waarde(data);
                FJobs << S("%1 %2 %3:%4").arg(S(soort)).arg(job).arg(id).arg(waarden.join(u','));
            };
            // A job without a prepare step stays without one. An unconditional wrapper would give
            // it a step it does not have, and would then call an empty handler.
            if (echt.Prepare)
                genoteerd.Prepare = [noteer, echt](TEmbeddedSession& s, int id, const QVariant& data) {
                    noteer("prepare", id, data);
                    echt.Prepare(s, id, data);
                };
            // Called without a test, so both wrapped jobs must have an execute step.
            genoteerd.Execute = [noteer, echt](TEmbeddedSession& s, int id, const QVariant& data) {
                noteer("execute", id, data);
                return echt.Execute(s, id, data);
            };
            // Unlike prepare, the clean step is noted even when the real job has none; the inner
            // test then skips the call. A note "clean" therefore tells that the server asked for
            // it, not that the job did something.
            genoteerd.Clean = [noteer, echt](TEmbeddedSession& s, int id, const QVariant& data) {
                noteer("clean", id, data);
                if (echt.Clean)
                    echt.Clean(s, id, data);
            };
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
        // No viewer is started during the tests. The path is noted and true reports the file as
        // opened, so the screen carries on as after a real opening.
        Desktop::SetOpener([this](const QString& file) {
            FGeopend << file;
            return true;
        });
        Regadultcourses::RegisterForms(FormManager());
        // The cabinet on this test's server, whatever an earlier test left.
        Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
    }

    // The document manager and the opener outlive a single test, and the opener holds a pointer to
    // this fixture, so both are reset here. The forms are deleted before the base class takes down
    // its own part.
    void TearDown() override
    {
        Mgrdocument::DocumentManager().SetConnection(nullptr);
        Desktop::SetOpener(nullptr);
        // The open forms are copied into a list of guarded pointers first. Deleting a form can
        // change the manager's own list and can take other forms with it; a QPointer to such a
        // form turns null, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Job 400 as a server that reaches KBI answers: the document as one row
    // (none for an empty answer).
    void InstalleerDocument(const QByteArray& inhoud)
    {
        // Job 400 is not among the jobs wrapped in SetUp, so its calls go to FDocumentJobs and
        // FDocumentCleans and do not appear in FJobs.
        TServerJobHandler handler;
        handler.Execute = [this, inhoud](TEmbeddedSession& session, int jobID, const QVariant& data) {
            QStringList waarden;
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
            FDocumentJobs << S("%1:%2").arg(jobID).arg(waarden.join(u','));
            // The row is stored under job type 400, the job id of the caller and row number 0.
            // With empty content no row is written at all, which is the case the screen reports as
            // "Document niet gevonden".
            if (!inhoud.isEmpty())
                session.InsertJobRow(400, jobID, 0, {{S("J_BLOB"), inhoud}});
            // The result carries no error in either case; it is the missing row that tells the
            // screen there is no document.
            return TJobResult{};
        };
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) { FDocumentCleans << jobID; };
        handler.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(400, handler);
    }

    // The participant list of the centre on the participant, and its tab.
    TVWOCursistKBIForm* OpenCursist(int llID)
    {
        // Takes the user's route: the participant list with its browser, the centre in the master,
        // the participant in the list, and then the form link. The centre is chosen before the
        // participant because the list hangs from it. Each call opens a new screen, so a test can
        // call this again after changing the data.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName());
        });
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form);
        // An ASSERT macro cannot be used in a function that returns a value. A failure is recorded
        // here and null returned, and each caller stops on that with its own ASSERT_NE.
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), llID));
        TQumoForm* geopend = nullptr;
        // The link can be refused with a dialog instead of a screen. The failure message below
        // therefore carries the dialog texts.
        Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("KBI uitwisseling")); });
        auto* scherm = dynamic_cast<TVWOCursistKBIForm*>(geopend);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (scherm)
            scherm->show();
        return scherm;
    }

    // Runs a tool to its end and returns the bytes of the file it wrote. On failure it records the
    // tool's error output and returns an empty array, so a caller that cannot go on without the
    // bytes has to check them.
    static QByteArray Maak(const QStringList& args, const QString& bestand, const QString& programma)
    {
        QProcess p;
        p.start(programma, args);
        // waitForFinished also returns false when the program could not be started, so a tool that
        // is not installed ends up here as well as one that runs longer than 60 seconds.
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << programma.toStdString() << ": " << p.readAllStandardError().toStdString();
            return {};
        }
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A one-page PDF made by Ghostscript with the text.
    static QByteArray MaakPDF(const QTemporaryDir& dir, const QString& tekst)
    {
        // The file name is fixed, but the content is read into memory before returning, so a
        // second call in the same directory may overwrite it. The text goes unchanged between the
        // parentheses of a PostScript string and must hold no unbalanced parenthesis or backslash.
        const QString uit = dir.filePath(S("doc.pdf"));
        return Maak({S("-q"), S("-dNOPAUSE"), S("-dBATCH"), S("-sDEVICE=pdfwrite"), S("-sOutputFile=") + uit, S("-c"),
                     S("/Helvetica findfont 20 scalefont setfont 72 700 moveto (%1) show showpage").arg(tekst)},
                    uit, S("gs"));
    }

    // A picture made by ImageMagick.
    static QByteArray MaakPrent(const QTemporaryDir& dir, const QString& naam, const QStringList& extra = {})
    {
        // The extension of the name decides the format that ImageMagick writes. The extra options
        // stand before the output file, because it applies settings to what it writes after them.
        const QString uit = dir.filePath(naam);
        return Maak(QStringList{S("-size"), S("32x32"), S("xc:red")} + extra + QStringList{uit}, uit, S("convert"));
    }

    // Notes of the two wrapped jobs in the order in which their steps ran, so a comparison also
    // checks that order, such as clean before prepare.
    QStringList FJobs;
    // One entry per call of the installed job 400: the job id, a colon and the values.
    QStringList FDocumentJobs;
    // One job id per clean of job 400; a fetch that forgets to clean shows as a missing entry.
    QList<int> FDocumentCleans;
    // Paths handed to the desktop opener, in the order of opening.
    QStringList FGeopend;
};

// --- the participant's dossier

TEST_F(VwokbiTest, TheParticipantTabShowsTheDossierWithEachPageOpeningItsList)
{
    // The dossier itself is loaded with the screen, while the lists behind its later pages wait
    // until they are looked at. The test first shows that they are closed and then walks over
    // them.
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO: Cursist - KBI uitwisseling"));
    EXPECT_EQ(scherm->TabCaption(), S("KBI uitwisseling"));
    EXPECT_EQ(scherm->Paginas()->tabText(0), S("Dossier"));
    EXPECT_EQ(scherm->Paginas()->tabText(1), S("Testresultaten"));
    TKBIDossierFrame* frame = scherm->DossierFrame();
    ASSERT_TRUE(frame->CDSDossier()->Active());
    EXPECT_EQ(frame->CDSDossier()->FieldByName(S("KBD_ID"))->AsInteger(), 97503);
    EXPECT_EQ(frame->CDSDossier()->FieldByName(S("KBD_ROEPNAAM"))->AsString(), S("Sofie"));
    // Asserted and not merely expected, because the loop below reads the title of fourteen tabs.
    ASSERT_EQ(frame->Paginas()->count(), 14);
    QStringList titels;
    for (int i = 0; i < 14; ++i)
        titels << frame->Paginas()->tabText(i);
    // Compared with the frame's own list of titles, so this checks that the tabs stand in that
    // order, not how they are worded.
    EXPECT_EQ(titels, TKBIDossierFrame::PaginaTitels());
    // A list opens only when its page shows.
    for (int pagina = 2; pagina < 14; ++pagina)
        EXPECT_FALSE(frame->Lijst(pagina)->Active()) << pagina;
    // The lists belong to pages 2 to 13, and each of them has a case. Page 2 has two, to check two
    // columns of the same row. Each expectation is a list of one value, so a second row in a list
    // fails the test too.
    const struct
    {
        int Pagina;
        const char* Veld;
        const char* Waarde;
    } cases[] = {
        {2, "Taal", "AR / Arabisch"},
        {2, "Niveau", "MT / Moedertaal"},
        {3, "VWA_OMSCHRIJVING", "Werk zoeken"},
        {4, "VWA_CODE", "VRIJW"},
        {5, "VWA_OMSCHRIJVING", "Zorg voor kinderen"},
        {6, "VWA_OMSCHRIJVING", "Nederlands voor het werk"},
        {7, "VWA_OMSCHRIJVING", "Enkel avondles"},
        {8, "VWA_OMSCHRIJVING", "Inburgeraar"},
        {9, "TTCODE", "INB"},
        {10, "HH_GEMEENTE", "Gent"},
        {11, "KDLM_BEGINUUR", "18:30"},
        {12, "KDVD_VERBLIJFSDOCID", "VBD-97503"},
        {13, "KDVE_VERIFDOCID", "VER-97503"},
    };
    for (const auto& c : cases) {
        // Changing the page is what opens the list. For the second case of page 2 the index does
        // not change and the list is simply still open.
        frame->Paginas()->setCurrentIndex(c.Pagina);
        EXPECT_EQ(Datasetkolom::Waarden(*frame->Lijst(c.Pagina), c.Veld), QStringList{S(c.Waarde)}) << c.Pagina;
    }
    // The code fields show their descriptions.
    EXPECT_EQ(frame->findChild<TQumoLookupEdit*>(S("LUKBD_KAAP_FK"))->Text(), S("Kaap fase 1"));
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

// Four situations in one test: a dossier on the screen gives a call directly; a participant
// without one goes through job 439 with his id; a bare national number goes through job 439 with
// -1 for the participant; and with none of these the request is refused.
TEST_F(VwokbiTest, AConsultationIsQueuedAsACallOrAsJob439AndRefusedWithoutAnyone)
{
    // With the dossier on the screen: a call of the dossier's record.
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    TKBIDossierFrame* frame = scherm->DossierFrame();
    ASSERT_TRUE(frame->ARaadpleegDossier->isEnabled());
    frame->ARaadpleegDossier->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er werd een raadpleeg KBI dossier in de wachtrij geplaatst")});
    // The dossier already has a call in the demo data, so the newest is picked by the highest
    // WC_ID. The key 93500 is that of the dossier's DISCIMUSID row and not of the test result with
    // the same number.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS, WC_FLAGS, WC_SCHOOL_FK, WC_PERSONEEL_FK FROM WEBSERVICECALL "
                     "WHERE WC_DISCIMUSID_FK = 93500 ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("2002|X|3|7701|3")});
    // With a dossier present the call is written without job 439.
    EXPECT_TRUE(FJobs.isEmpty()) << FJobs.join(u'\n').toStdString();
    FDialogs.Clear();
    // The dossier's calls, the new one among them.
    bool gezien = false;
    // The handler has to be set before the action is triggered, because the dialog is modal and
    // the trigger does not return until it closes. The flag is checked afterwards; without it a
    // dialog that never appeared would pass unnoticed.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        gezien = true;
        EXPECT_EQ(d.Header(), S("KBI dossier communicatie voor 85.04.12-100.92 "));
        // One call from the demo data and the one queued just above.
        EXPECT_EQ(d.CDSCalls()->RecordCount(), 2);
        d.close();
    });
    ASSERT_TRUE(frame->AKBICommunicatie->isEnabled());
    frame->AKBICommunicatie->trigger();
    EXPECT_TRUE(gezien);

    // A participant without a dossier: job 439 with his id.
    TVWOCursistKBIForm* bogaert = OpenCursist(cBogaert);
    ASSERT_NE(bogaert, nullptr);
    EXPECT_TRUE(bogaert->DossierFrame()->CDSDossier()->IsEmpty());
    bogaert->DossierFrame()->ARaadpleegDossier->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er werd een raadpleeg KBI dossier in de wachtrij geplaatst")});
    // The -1 before the colon is the job id. The values are the centre and the participant, and no
    // prepare or clean step is noted.
    EXPECT_EQ(FJobs, QStringList{S("execute 439 -1:7701,97402")});
    // The server made the dossier and queued its consultation.
    EXPECT_EQ(Rows(S("SELECT KBD_INSZ, WC_CALLTYPE, WC_FLAGS FROM KBIDOSSIER JOIN DISCIMUSID ON ID_TYPE = 2001 AND "
                     "ID_DATA_FK = KBD_ID JOIN WEBSERVICECALL ON WC_DISCIMUSID_FK = ID_ID WHERE KBD_LEERLING_FK = 97402")),
              QStringList{S("79110310388|2002|3")});
    FDialogs.Clear();
    FJobs.clear();

    // Only a national number: three values, -1 in the middle.
    TKBIDossierFrame los;
    // This frame stands in no screen, so the test hands it what a screen would supply: the data
    // module, the sources of the number and the institution, and the sender form.
    los.FDM = DMQumo();
    TQumoClientDataSet persoon;
    persoon.SetConnection(FServer.Connection());
    // Fifteen characters is exactly the length of a number written with its dots and dash, as in
    // the value set below.
    persoon.FieldDefs().Add(S("INSZ"), TFieldType::ftString, 15);
    persoon.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    persoon.CreateDataSet();
    persoon.Append();
    persoon.FieldByName(S("INSZ"))->SetAsString(S("90.02.02-123.45"));
    persoon.FieldByName(S("IS_ID"))->SetAsInteger(cCentrum);
    persoon.Post();
    TDataSource bron(&persoon);
    los.FINSZ.Set(&bron, S("INSZ"));
    los.FISID.Set(&bron, S("IS_ID"));
    los.SetSenderForm(scherm);
    EXPECT_TRUE(los.ARaadpleegDossier->isEnabled());
    los.ARaadpleegDossier->trigger();
    EXPECT_EQ(FJobs, QStringList{S("execute 439 -1:7701,-1,90.02.02-123.45")});
    // The number was sent as typed, with its punctuation, and is stored as eleven digits. The
    // count of 1 shows that the dossier was made, and made once.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM KBIDOSSIER WHERE KBD_INSZ = '90020212345'")), QStringList{S("1")});
    FDialogs.Clear();

    // Nobody: refused, nothing queued.
    FJobs.clear();
    los.FINSZ.Clear();
    // The method is called directly, because trigger() does nothing on a disabled action and the
    // refusal might then never be reached.
    TQumoForm::RunUserAction([&] { los.RaadpleegDossier(); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Fout bij raadpleging. Geen actief dossier of leerling gevonden")});
    EXPECT_TRUE(FJobs.isEmpty());
}

// Fetches two documents in a row with one frame. They share the job id but must end up in
// different files, and the first must not be overwritten or returned again for the second.
TEST_F(VwokbiTest, ADocumentIsFetchedIntoAPrivateFileOfItsOwnWithTheFramesOneJobID)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pdf = MaakPDF(dir, S("Verblijfskaart"));
    // Stops here when Ghostscript gave nothing, since an empty document would lead the test into
    // the "niet gevonden" path.
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    InstalleerDocument(pdf);
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    TKBIDossierFrame* frame = scherm->DossierFrame();
    const int jobID = frame->JobID();
    EXPECT_GT(jobID, 0);
    ASSERT_TRUE(frame->ARaadpleegFoto->isEnabled());
    // The residence document needs its list.
    EXPECT_FALSE(frame->ARaadpleegVerblijfsdocument->isEnabled());
    frame->ARaadpleegFoto->trigger();
    // Showing page 12 opens the list of residence documents; its current row supplies the id
    // VBD-97503 that is expected below. The photo's id comes from the dossier itself, so that
    // action was available from the start.
    frame->Paginas()->setCurrentIndex(12);
    ASSERT_TRUE(frame->ARaadpleegVerblijfsdocument->isEnabled());
    frame->ARaadpleegVerblijfsdocument->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    const QString db = DMQumo()->DatabaseName();
    EXPECT_EQ(FDocumentJobs, (QStringList{S("%1:7701,2010,%2,FOTO-97503").arg(jobID).arg(db),
                                          S("%1:7701,2010,%2,VBD-97503").arg(jobID).arg(db)}));
    // Cleaned after each fetch and not once at the end. Both answers are stored as row 0 under the
    // same job id, so a row left by the photo would be in the way of the second document.
    EXPECT_EQ(FDocumentCleans, (QList<int>{jobID, jobID}));
    // Two files, each the document, readable by the user alone, opened.
    const QStringList bestanden = frame->DocumentBestanden();
    ASSERT_EQ(bestanden.size(), 2);
    EXPECT_NE(bestanden.at(0), bestanden.at(1));
    // Equal lists mean that each file was opened once, in the order of fetching.
    EXPECT_EQ(FGeopend, bestanden);
    for (const QString& b : bestanden) {
        QFile f(b);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << b.toStdString();
        EXPECT_EQ(f.readAll(), pdf);
        // Masks out the rights of group and others and expects nothing to remain: a file with mode
        // 0600 passes, one with 0640 leaves ReadGroup and fails.
        EXPECT_EQ(QFileInfo(b).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        EXPECT_TRUE(b.endsWith(S(".pdf")));
    }
    // The files go with the screen.
    delete scherm;
    for (const QString& b : bestanden)
        EXPECT_FALSE(QFile::exists(b)) << b.toStdString();
}

// Goes through the ways in which a fetch can fail: no row in the answer, a job that refuses, and a
// frame that does not know its school. In the first two a job was started; in the last nothing may
// be sent.
TEST_F(VwokbiTest, AnEmptyAnswerIsDocumentNietGevondenAndTheJobIsStillCleaned)
{
    InstalleerDocument(QByteArray());
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    TKBIDossierFrame* frame = scherm->DossierFrame();
    frame->ARaadpleegFoto->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Document niet gevonden")});
    EXPECT_EQ(FDocumentCleans, QList<int>{frame->JobID()});
    EXPECT_TRUE(frame->DocumentBestanden().isEmpty());
    FDialogs.Clear();

    // The embedded server's own job refuses; the job is cleaned as well.
    Vwokbijobs::RegisterVwokbiJobs(FServer.Server());
    frame->ARaadpleegFoto->trigger();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Het ophalen van KBI-documenten is niet beschikbaar op de ingebouwde server")});
    FDialogs.Clear();

    // Without school or institution nothing is sent.
    TKBIDossierFrame los;
    // The sources of the number and of the institution are left unset on purpose; that is what
    // makes the school unknown.
    los.FDM = DMQumo();
    los.SetSenderForm(scherm);
    // A job that would answer is installed, so that a request sent by mistake would be noted in
    // FDocumentJobs and not merely fail.
    InstalleerDocument(QByteArray("%PDF"));
    FDocumentJobs.clear();
    TQumoForm::RunUserAction([&] { los.RaadpleegDocument(S("X")); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon de school niet bepalen")});
    EXPECT_TRUE(FDocumentJobs.isEmpty());
    // The 50 characters compared include the space after "given". The codes follow the Windows
    // ShellExecute convention, in which a value above 32 means success: 31 gives a text and 33 an
    // empty one.
    EXPECT_EQ(Frakbidossier::ShellFout(31).left(50), S("There is no application associated with the given "));
    EXPECT_EQ(Frakbidossier::ShellFout(33), QString());
}

// --- the test results

TEST_F(VwokbiTest, ANewResultTakesTheBisNumberAndTheCentresValues)
{
    // Known by her BIS number only.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_BISNUMMER = '%1' WHERE LL_ID = %2")
             .arg(S(cAydinBis))
             .arg(cAydin));
    // Opened after the update, so that the screen reads the participant with her changed numbers.
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    TKBITestresultaatFrame* frame = scherm->TestresultaatFrame();
    ASSERT_TRUE(frame->CDSTestresultaat()->Active());
    // All her results are listed, also the one of another centre and the one deleted at KBI. What
    // may be done with each is decided per row.
    EXPECT_EQ(Datasetkolom::Waarden(*frame->CDSTestresultaat(), "KBR_ID"),
              (QStringList{S("93500"), S("93501"), S("93502")}));
    // Inserting only on the results page.
    EXPECT_FALSE(scherm->MagToevoegen());
    scherm->Paginas()->setCurrentIndex(1);
    EXPECT_TRUE(scherm->MagToevoegen());
    ASSERT_TRUE(scherm->InsertRecord());
    TQumoClientDataSet* ds = frame->CDSTestresultaat();
    ASSERT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(S("KBR_INSZ"))->AsString(), S(cAydinBis));
    // Compared as text: the number keeps its leading zero.
    EXPECT_EQ(ds->FieldByName(S("KBR_HVNCENTRUMID"))->AsString(), S("034567"));
    EXPECT_EQ(ds->FieldByName(S("KBR_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("KBR_INGAVEDOORINSTELLING_FK"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->FieldByName(S("KBR_LEERLING_FK"))->AsInteger(), cAydin);
    // The date comes from the server, so a client with a wrong clock still proposes the right day.
    EXPECT_EQ(ds->FieldByName(S("KBR_GETESTOP"))->AsDate(), FServer.Connection()->GetServerDatum());
    // The order of filling matters. The version and the level depend on the test, and setting the
    // test empties both, so they have to be set after it.
    ds->FieldByName(S("KBT_TESTTYPE_FK"))->SetValue(93500);
    ds->FieldByName(S("KBR_TESTCODE_FK"))->SetValue(93500);
    ds->FieldByName(S("KBR_TESTVERSIECODE_FK"))->SetValue(93500);
    ds->FieldByName(S("KBR_INSTAPNIVEAU_FK"))->SetValue(93501);
    // A new test empties the version and the levels.
    ds->FieldByName(S("KBR_TESTCODE_FK"))->SetValue(93501);
    EXPECT_TRUE(ds->FieldByName(S("KBR_TESTVERSIECODE_FK"))->IsNull());
    EXPECT_TRUE(ds->FieldByName(S("KBR_INSTAPNIVEAU_FK"))->IsNull());
    // Going back to the first test does not bring back the version and the level. The record is
    // posted with both empty, which the save accepts.
    ds->FieldByName(S("KBR_TESTCODE_FK"))->SetValue(93500);
    ds->FieldByName(S("KBR_AFGENOMENDOOR_FK"))->SetValue(93500);
    ASSERT_TRUE(scherm->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // The highest result in the demo data is 93503, so a higher id can only be the new record.
    // Comparing the whole list also shows that just one was added.
    EXPECT_EQ(Rows(S("SELECT KBR_INSZ, KBR_HVNCENTRUMID, KBR_LEERLING_FK, KBR_TESTTYPE_FK FROM KBITESTRESULTAAT "
                     "WHERE KBR_ID > 93503")),
              QStringList{S("%1|034567|97401|93500").arg(S(cAydinBis))});

    // Without either number the insert stops.
    Exec(S("UPDATE LEERLING SET LL_BISNUMMER = NULL WHERE LL_ID = %1").arg(cAydin));
    // A second screen, because the first one was opened while she still had a BIS number.
    TVWOCursistKBIForm* zonder = OpenCursist(cAydin);
    ASSERT_NE(zonder, nullptr);
    zonder->Paginas()->setCurrentIndex(1);
    FDialogs.Clear();
    EXPECT_FALSE(zonder->InsertRecord());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Veld INSZ nummer niet gevonden")});
    // Back in browse state: the refused insert has been given up and no half-filled record stays
    // behind.
    EXPECT_EQ(zonder->TestresultaatFrame()->CDSTestresultaat()->State(), dsBrowse);
}

TEST_F(VwokbiTest, TheContactLookUpOpensTheStructuresKBIContactScreenOnTheChosenContact)
{
    // The contact screen belongs to another module, which is loaded before the tab is opened so
    // that the look-up has a record form to offer.
    LoadModule("adultorg");
    // All her results get the same contact, so it does not matter which of them is current when
    // the screen opens.
    Exec(S("UPDATE KBITESTRESULTAAT SET KBR_AFGENOMENDOOR_FK = 93501 WHERE KBR_LEERLING_FK = %1").arg(cAydin));
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    scherm->Paginas()->setCurrentIndex(1);
    auto* door = scherm->findChild<TQumoLookupEdit*>(S("LUKBR_AFGENOMENDOOR_FK"));
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->HasRecordForm());
    QString klasse;
    QVariant contact;
    QVariant instelling;
    // The values are copied out while the window is open and compared after it has closed. If no
    // window appears, the class name stays empty and the first comparison fails.
    Modaldialogs::OnModalWindow<TQumoDBForm>([&](TQumoDBForm& form) {
        klasse = form.ClassName();
        TDataSet* lijst = form.MainDataSet();
        if (lijst && lijst->Active() && !lijst->IsEmpty()) {
            contact = lijst->FieldByName(S("KBCP_ID"))->Value();
            instelling = lijst->FieldByName(S("KBCP_INSTELLING_FK"))->Value();
        }
        form.close();
    });
    Qumodlg::RunAction([&] { door->OpenRecordForm(); });
    EXPECT_EQ(klasse, S("TVWOKBIContactpersonenForm"));
    EXPECT_EQ(contact.toInt(), 93501);
    EXPECT_EQ(instelling.toInt(), cCentrum);
}

// The cases work on the same result and run in a fixed order. A refused change is cancelled and
// leaves the record as it was, but an accepted one is saved and is the starting point of the next
// case.
TEST_F(VwokbiTest, TheSaveChecksRefuseInTheirOrder)
{
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    scherm->Paginas()->setCurrentIndex(1);
    TKBITestresultaatFrame* frame = scherm->TestresultaatFrame();
    TQumoClientDataSet* ds = frame->CDSTestresultaat();
    const QDate vandaag = FServer.Connection()->GetServerDatum();
    const struct
    {
        const char* Naam;
        std::function<void(TDataSet&)> Zet;
        // The message expected on saving; null means that the save has to succeed.
        const char* Fout;
    } cases[] = {
        {"tomorrow", [&](TDataSet& d) { d.FieldByName(S("KBR_GETESTOP"))->SetAsDate(vandaag.addDays(1)); },
         "Getest op mag niet na vandaag vallen"},
        {"no contact", [](TDataSet& d) { d.FieldByName(S("KBR_AFGENOMENDOOR_FK"))->Clear(); },
         "Afgenomen door moet ingevuld worden"},
        {"version of another test", [](TDataSet& d) { d.FieldByName(S("KBR_TESTVERSIECODE_FK"))->SetValue(93501); },
         "Testversie behoort niet tot de gekozen test"},
        {"level not valid on the date", [](TDataSet& d) { d.FieldByName(S("KBR_INSTAPNIVEAU_FK"))->SetValue(93502); },
         "Eindresultaat instapniveau is niet geldig op de testdatum"},
        {"learning skill not yet valid",
         [](TDataSet& d) {
             d.FieldByName(S("KBR_HERORLEERVAARDIGHEID_FK"))->SetValue(93519);
             // The career is filled as well, so that the rule about a missing career, tested last,
             // cannot be what refuses this save. The intensity cases do the same.
             d.FieldByName(S("KBR_VWOLOOPBAAN_FK"))->SetValue(97401);
         },
         "Leervaardigheden is niet geldig op de testdatum"},
        {"intensity 0",
         [](TDataSet& d) {
             // The values 0 and 11 lie just outside the range on either side. The upper bound 10
             // is accepted, and so is an empty field.
             d.FieldByName(S("KBR_HERORLEERINTENSITEIT"))->SetAsInteger(0);
             d.FieldByName(S("KBR_VWOLOOPBAAN_FK"))->SetValue(97401);
         },
         "Leerintensiteit is een getal van 1 tot en met 10"},
        {"intensity 11",
         [](TDataSet& d) {
             d.FieldByName(S("KBR_HERORLEERINTENSITEIT"))->SetAsInteger(11);
             d.FieldByName(S("KBR_VWOLOOPBAAN_FK"))->SetValue(97401);
         },
         "Leerintensiteit is een getal van 1 tot en met 10"},
        {"intensity 10", [](TDataSet& d) {
             d.FieldByName(S("KBR_HERORLEERINTENSITEIT"))->SetAsInteger(10);
             d.FieldByName(S("KBR_VWOLOOPBAAN_FK"))->SetValue(97401);
         }, nullptr},
        {"intensity empty", [](TDataSet& d) { d.FieldByName(S("KBR_HERORLEERINTENSITEIT"))->Clear(); }, nullptr},
        {"reorientation without career",
         [](TDataSet& d) {
             d.FieldByName(S("KBR_HERORINSTAPNIVEAU_FK"))->SetValue(93500);
             // Has to be cleared explicitly: the case with intensity 10 was saved and left career
             // 97401 in the record.
             d.FieldByName(S("KBR_VWOLOOPBAAN_FK"))->Clear();
         },
         "Loopbaan is verplicht bij een DeliberatieHerorientering"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        ASSERT_TRUE(ds->Locate(S("KBR_ID"), cResultaat));
        ASSERT_TRUE(scherm->MagWijzigen());
        ASSERT_TRUE(scherm->EditRecord());
        c.Zet(*ds);
        FDialogs.Clear();
        const bool bewaard = scherm->PostRecord();
        if (c.Fout) {
            EXPECT_FALSE(bewaard);
            EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Fout)});
            // After a refusal the record stays in edit, so the user keeps his input. The test has
            // to cancel it before the next case can start from the stored values.
            EXPECT_EQ(ds->State(), dsEdit);
            ds->Cancel();
        } else {
            EXPECT_TRUE(bewaard) << FDialogs.Texts().join(u'|').toStdString();
        }
    }
    // The case with 10 was saved and the next one emptied the field again. COALESCE turns that
    // null into -1, which tells it apart from a stored 0.
    EXPECT_EQ(Rows(S("SELECT COALESCE(KBR_HERORLEERINTENSITEIT, -1) FROM KBITESTRESULTAAT WHERE KBR_ID = 93500")),
              QStringList{S("-1")});
}

TEST_F(VwokbiTest, PickersListTheTestsOfTheTypeAndTheLevelsValidOnTheTestDate)
{
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    TKBITestresultaatFrame* frame = scherm->TestresultaatFrame();
    ASSERT_TRUE(frame->CDSTestresultaat()->Locate(S("KBR_ID"), cResultaat));
    const struct
    {
        const char* Veld;
        const char* Lijst;
        const char* Code;
        QStringList Codes;
    } cases[] = {
        {"KBT_TESTTYPE_FK", "Testtypes", "P_CODE", {S("CVO_INSTAP"), S("DELIBERATIE"), S("HERORIENTERING")}},
        // The test "?" is left out.
        {"KBR_TESTCODE_FK", "Testcode", "KBT_CODE", {S("ELIX")}},
        {"KBR_TESTVERSIECODE_FK", "Testversie", "KBV_CODE", {S("ELIX-2")}},
        // The expired level only where the date counts.
        {"KBR_INSTAPNIVEAU_FK", "Eindresultaat instapniveau", "KBN_CODE", {S("A1"), S("A2")}},
        {"KBR_TESTRESULTAATCODE_FK", "Testresultaat", "KBN_CODE", {S("A1"), S("A2"), S("A0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Veld);
        TQumoClientDataSet* lijst = frame->Lijst(S(c.Lijst));
        // Opening a picker filters its list on what the current result allows, so the result has
        // to be located first. The filter lasts until the picker is closed, as the last check of
        // the loop shows.
        frame->OpenPicker(S(c.Veld));
        QStringList codes = Datasetkolom::Waarden(*lijst, c.Code);
        // Both sides are sorted, so the test says nothing about the order in which a picker shows
        // its codes.
        std::sort(codes.begin(), codes.end());
        QStringList verwacht = c.Codes;
        std::sort(verwacht.begin(), verwacht.end());
        EXPECT_EQ(codes, verwacht);
        frame->SluitPicker(S(c.Veld));
        EXPECT_FALSE(lijst->Filtered());
    }
}

TEST_F(VwokbiTest, CancelIsOfferedForTheCentresResultsAndConsultingNotForOneDeletedAtKBI)
{
    // Takes away the matching centre number, so that the institution that entered the result is
    // the only ground left for allowing changes to it.
    Exec(S("UPDATE KBITESTRESULTAAT SET KBR_HVNCENTRUMID = '111111' WHERE KBR_ID = %1").arg(cVerwijderd));
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    scherm->Paginas()->setCurrentIndex(1);
    TKBITestresultaatFrame* frame = scherm->TestresultaatFrame();
    TQumoClientDataSet* ds = frame->CDSTestresultaat();
    // The centre may change a result when either its number or the entering institution matches:
    // the first result has both, the second neither, the third the institution alone. Whether it
    // can be consulted does not depend on that, but on whether it still exists at KBI.
    const struct
    {
        int ID;
        bool Annuleer;
        bool Raadpleeg;
        bool Wijzig;
    } cases[] = {
        {cResultaat, true, true, true},   // the centre's number and institution
        {cAnder, false, true, false},     // another centre
        {cVerwijderd, true, false, true}, // the institution entered it; deleted at KBI
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID);
        ASSERT_TRUE(ds->Locate(S("KBR_ID"), c.ID));
        // The rights have to follow the current row at once; between Locate and these checks
        // nothing else is done that could refresh them.
        EXPECT_EQ(frame->AAnnuleerTestresultaat->isEnabled(), c.Annuleer);
        EXPECT_EQ(frame->ARaadpleegTestresultaat->isEnabled(), c.Raadpleeg);
        EXPECT_EQ(scherm->MagWijzigen(), c.Wijzig);
        EXPECT_EQ(frame->CanEdit(), c.Wijzig);
    }
    // Consulting queues a call of the result's record.
    ASSERT_TRUE(ds->Locate(S("KBR_ID"), cResultaat));
    frame->ARaadpleegTestresultaat->trigger();
    // The key 93501 is the DISCIMUSID row of result 93500, not the result that has the number
    // 93501.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_FLAGS FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 93501 "
                     "ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("2006|1")});
    // The calls of the result.
    bool gezien = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        gezien = true;
        EXPECT_EQ(d.Header(), S("KBI testresultaat communicatie voor test ELIX op datum 03/09/2026 "));
        EXPECT_EQ(d.CDSCalls()->RecordCount(), 2);
        d.close();
    });
    frame->AKBICommunicatie->trigger();
    EXPECT_TRUE(gezien);
    // Cancelling goes through the department dialog of the result.
    bool annulatie = false;
    // The dialog is inspected and then closed; the test checks that it opens on the right record
    // and page, and does not carry out the cancellation.
    Modaldialogs::OnModalWindow<TAnnuleerDepartementObjectDlg>([&](TAnnuleerDepartementObjectDlg& d) {
        annulatie = true;
        EXPECT_EQ(d.Caption(), S("Annulatie testresultaat"));
        EXPECT_EQ(d.IDData(), cResultaat);
        EXPECT_TRUE(d.ExecutingPage());
        d.close();
    });
    frame->AAnnuleerTestresultaat->trigger();
    EXPECT_TRUE(annulatie);
}

// Follows the flags of one result through adding and deleting its document. Bit 2 has the value 4,
// so KBR_FLAGS goes from 0 to 4 and back to 0. It is read from the database each time, which shows
// that the change is stored without the user saving the result.
TEST_F(VwokbiTest, OneReorientationDocumentPerResultKeepsBit2InStep)
{
    // The result gets a career before the screen opens, so that the frame reads it with the row.
    Exec(S("UPDATE KBITESTRESULTAAT SET KBR_VWOLOOPBAAN_FK = 97401 WHERE KBR_ID = %1").arg(cResultaat));
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    scherm->Paginas()->setCurrentIndex(1);
    TKBITestresultaatFrame* frame = scherm->TestresultaatFrame();
    ASSERT_TRUE(frame->CDSTestresultaat()->Locate(S("KBR_ID"), cResultaat));
    THerorienteringsDocFrame* hd = frame->HDFrame();
    ASSERT_NE(hd->KastHD(), nullptr);
    TDocumentsFrame* docs = hd->Documenten();
    EXPECT_EQ(docs->Count(), 0);
    EXPECT_TRUE(docs->AddButton()->isEnabled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile bestand(dir.filePath(S("heroriëntering.pdf")));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("%PDF-1.4 test");
    // Closed before it is added, so that the content has been written to disk when the frame reads
    // the file.
    bestand.close();
    docs->AddFile(bestand.fileName(), S("Heroriëntering"));
    EXPECT_EQ(docs->Count(), 1);
    // The progress bar is back at its start; the frame answers the
    // document's parameters from the result and the rows above it.
    EXPECT_EQ(hd->Voortgang()->value(), 0);
    // The number comes from the result itself and LL_NAAM from the participant above it. A name
    // that is found in neither gives an invalid variant and no error.
    EXPECT_EQ(hd->ExtraParameter(S("KBR_INSZ")).toString(), S(cAydinINSZ));
    EXPECT_EQ(hd->ExtraParameter(S("LL_NAAM")).toString(), S("Aydin"));
    EXPECT_FALSE(hd->ExtraParameter(S("GEEN_VELD")).isValid());
    EXPECT_EQ(Rows(S("SELECT KBR_FLAGS FROM KBITESTRESULTAAT WHERE KBR_ID = 93500")), QStringList{S("4")});
    // A second one is not offered.
    EXPECT_FALSE(docs->AddButton()->isEnabled());
    // The document points back to its result through D_BRON_FK, and the cabinet's code shows in
    // which cabinet it was put.
    EXPECT_EQ(Rows(S("SELECT D_BRON_FK, K_CODE FROM DOCUMENTEN JOIN KAST ON K_ID = D_KAST_FK WHERE K_CODE = 'KBIHD'")),
              QStringList{S("93500|KBIHD")});
    docs->DeleteDocument(0);
    EXPECT_EQ(docs->Count(), 0);
    EXPECT_EQ(Rows(S("SELECT KBR_FLAGS FROM KBITESTRESULTAAT WHERE KBR_ID = 93500")), QStringList{S("0")});
    EXPECT_TRUE(docs->AddButton()->isEnabled());
    // Another centre's result takes none.
    ASSERT_TRUE(frame->CDSTestresultaat()->Locate(S("KBR_ID"), cAnder));
    EXPECT_FALSE(docs->AddButton()->isEnabled());
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

// --- the rights, the HVN and wizard tabs

TEST_F(VwokbiTest, TheCentreNumberIsPaddedToSixDigitsForTheEditRight)
{
    // The number stored with a result is padded, that of the institution is not: "317" matches
    // "000317" but not "317". When the numbers differ, the entering institution can still give the
    // right, as 7701 does against 7701 while 7702 does not. Two empty numbers do not count as a
    // match.
    const struct
    {
        const char* Centrum;
        QVariant Ingave;
        const char* Nummer;
        int IS;
        bool Mag;
    } cases[] = {
        {"317", QVariant(), "000317", 1, true},
        {"34567", QVariant(), "034567", cCentrum, true},
        {"034567", QVariant(), "034567", cCentrum, true},
        {"317", QVariant(), "317", 1, false},
        {"099999", QVariant(7702), "034567", cCentrum, false},
        {"099999", QVariant(cCentrum), "034567", cCentrum, true},
        {"", QVariant(), "", -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frmvwokbi::MagBewerken(S(c.Centrum), c.Ingave, S(c.Nummer), c.IS), c.Mag) << c.Centrum;
}

TEST_F(VwokbiTest, TheHVNTabShowsTheApplicantsTitleAndIsReadOnly)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOHVNAanmeldingenForm")); });
    auto* hvn = dynamic_cast<TVWOHVNAanmeldingenForm*>(form);
    ASSERT_NE(hvn, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(hvn->GetMasterBrowserForm());
    ASSERT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    hvn->show();
    // The button fetches when the list is closed and empties it when it is open. If the list
    // opened by itself it is closed first, so that the click after the dates are typed fetches and
    // does not clear.
    if (hvn->CDSLijst()->Active())
        hvn->BOphalen()->click();
    Typing::Type(hvn->DEVan(), S("01/11/2026"));
    Typing::Type(hvn->DETot(), S("30/11/2026"));
    hvn->BOphalen()->click();
    ASSERT_TRUE(hvn->CDSLijst()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(hvn->CDSLijst()->Locate(S("HA_ID"), 97501));
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = hvn->OpenFormLink(S("KBI uitwisseling")); });
    auto* scherm = dynamic_cast<TVWOHVNKBIForm*>(geopend);
    ASSERT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    scherm->show();
    EXPECT_EQ(scherm->Caption(), S("VWO Hulpschermen: HVN - KBI uitwisseling"));
    // The number is shown here with its punctuation. The wizard's tab, tested further down, shows
    // the same person's number as bare digits, the way its master supplies it.
    EXPECT_EQ(scherm->TitelTekst(), S("   KBI uitwisseling voor Benali Amira, INSZ 91.04.12-386.27"));
    EXPECT_EQ(scherm->DossierFrame()->CDSDossier()->FieldByName(S("KBD_ID"))->AsInteger(), 97501);
    TKBITestresultaatFrame* frame = scherm->TestresultaatFrame();
    EXPECT_EQ(Datasetkolom::Waarden(*frame->CDSTestresultaat(), "KBR_ID"), QStringList{S("93503")});
    EXPECT_FALSE(frame->Paginas()->isTabVisible(2));
    // Her dossier has no photo at KBI.
    EXPECT_FALSE(scherm->DossierFrame()->ARaadpleegFoto->isEnabled());
    EXPECT_TRUE(scherm->DossierFrame()->ARaadpleegDossier->isEnabled());
    // The rights are checked on the results page, because the participant's tab refuses an insert
    // on the dossier page too; a refusal there would not show that this screen is read-only.
    scherm->Paginas()->setCurrentIndex(1);
    EXPECT_FALSE(scherm->MagWijzigen());
    EXPECT_FALSE(scherm->MagToevoegen());
    EXPECT_FALSE(scherm->CanDelete());

    // A master without HA_ID.
    TVWOHVNKBIForm zonder;
    zonder.SetConnection(FServer.Connection());
    TQumoClientDataSet leeg;
    // The master has a field, but not the one the screen looks for, so it is the missing HA_ID
    // that is reported and not an empty field list.
    leeg.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    leeg.CreateDataSet();
    TDataSource bron(&leeg);
    FDialogs.Clear();
    Qumodlg::RunAction([&] { zonder.SetMasterBrowser(&bron); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon veld HA_ID niet vinden")});
}

// The wizard has no participant record yet, so the screen gets a master built by hand that holds
// just a person and an institution. The dossier and the result have to be found through the
// national number alone.
TEST_F(VwokbiTest, TheWizardTabFindsTheDossierByINSZAndNeverEdits)
{
    TVWOInschrijfWizardKBIForm scherm;
    scherm.SetConnection(FServer.Connection());
    TQumoClientDataSet persoon;
    for (const char* veld : {"INSZ", "NAAM", "VOORNAAM", "SC_INSTELLINGSNUMMER"})
        persoon.FieldDefs().Add(S(veld), TFieldType::ftString, 30);
    persoon.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    persoon.FieldDefs().Add(S("SC_ID"), TFieldType::ftInteger);
    persoon.CreateDataSet();
    persoon.Append();
    persoon.FieldByName(S("INSZ"))->SetAsString(S("91041238627"));
    persoon.FieldByName(S("NAAM"))->SetAsString(S("Benali"));
    persoon.FieldByName(S("VOORNAAM"))->SetAsString(S("Amira"));
    persoon.FieldByName(S("SC_INSTELLINGSNUMMER"))->SetAsString(S("034567"));
    persoon.FieldByName(S("IS_ID"))->SetAsInteger(cCentrum);
    persoon.FieldByName(S("SC_ID"))->SetAsInteger(cCentrum);
    persoon.Post();
    TDataSource bron(&persoon);
    // Setting the master is what loads the screen, so the row has to be complete and posted before
    // this.
    Qumodlg::RunAction([&] { scherm.SetMasterBrowser(&bron); });
    scherm.show();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(scherm.Caption(), S("VWO Hulpschermen Inschrijfwizard: HVN - KBI uitwisseling"));
    EXPECT_EQ(scherm.DossierFrame()->CDSDossier()->FieldByName(S("KBD_ID"))->AsInteger(), 97501);
    EXPECT_EQ(scherm.TitelTekst(), S("   KBI uitwisseling voor Benali Amira, INSZ 91041238627"));
    EXPECT_EQ(Datasetkolom::Waarden(*scherm.TestresultaatFrame()->CDSTestresultaat(), "KBR_ID"), QStringList{S("93503")});
    scherm.Paginas()->setCurrentIndex(1);
    EXPECT_FALSE(scherm.MagWijzigen());
    EXPECT_FALSE(scherm.MagToevoegen());
    // Closed while the master still exists: persoon and bron are declared after the form and are
    // therefore destroyed before it.
    scherm.close();
}

TEST_F(VwokbiTest, TheWizardsLinkOpensTheTabOnTheParticipantBeingEnrolled)
{
    Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
    // The institution list is opened and put on the centre first, so that the wizard opened next
    // finds it as its master.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingWizardForm")));
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOInschrijfWizardForm")); });
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form);
    ASSERT_NE(wizard, nullptr);
    Mgrdock::ShowQumoForm(*wizard);
    // The participant the wizard collected: Amira Benali.
    FServer.Session()->InsertJobRow(347, wizard->JobID, 0,
                                    {{S("J_TEXT4"), S("91041238627")}, {S("J_TEXT2"), S("Benali")},
                                     {S("J_TEXT1"), S("Amira")}});
    // The data set was opened before the row above was inserted. It is closed and opened again to
    // read that row, which carries the wizard's job id.
    wizard->CDSFormlinkKBI->Close();
    wizard->CDSFormlinkKBI->Open();
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = wizard->OpenFormLink(S("KBI uitwisseling")); });
    auto* scherm = dynamic_cast<TVWOInschrijfWizardKBIForm*>(geopend);
    ASSERT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    scherm->show();
    EXPECT_EQ(scherm->DossierFrame()->CDSDossier()->FieldByName(S("KBD_ID"))->AsInteger(), 97501);
    EXPECT_EQ(scherm->TitelTekst(), S("   KBI uitwisseling voor Benali Amira, INSZ 91041238627"));
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->TestresultaatFrame()->CDSTestresultaat(), "KBR_ID"), QStringList{S("93503")});
    // The institution of the wizard's master reaches the frames.
    EXPECT_EQ(scherm->TestresultaatFrame()->FISID.Value().toInt(), cCentrum);
    scherm->Paginas()->setCurrentIndex(1);
    EXPECT_FALSE(scherm->MagToevoegen());
}

// --- the prints

TEST_F(VwokbiTest, ThePrintsOfTheDossierAndOfTheCurrentResult)
{
    TVWOCursistKBIForm* scherm = OpenCursist(cAydin);
    ASSERT_NE(scherm, nullptr);
    // The result's print follows the current row, so the row is chosen before printing. The other
    // centre's remark has to appear, and the absence of "Vlot mondeling." shows that not all her
    // results are printed.
    ASSERT_TRUE(scherm->TestresultaatFrame()->CDSTestresultaat()->Locate(S("KBR_ID"), cAnder));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    scherm->ReportExport(S("KBI Dossier"), S("PDF"), dir.filePath(S("dossier.pdf")), false);
    const QString dossier = Pdftext::Text(dir.filePath(S("dossier.pdf")));
    // Fragments are looked for and not the whole text, so the layout may change without breaking
    // the test.
    for (const char* deel : {"KBI Dossier", "INSZ", "85.04.12-100.92", "Sofie", "Overpoortstraat 12 A", "9000 Gent"})
        EXPECT_TRUE(dossier.contains(S(deel))) << deel << ": " << dossier.toStdString();
    scherm->ReportExport(S("KBI Testresultaat"), S("PDF"), dir.filePath(S("resultaat.pdf")), false);
    const QString resultaat = Pdftext::Text(dir.filePath(S("resultaat.pdf")));
    for (const char* deel : {"KBI Testresultaat", "ELIX", "099999", "Afgenomen in een ander centrum."})
        EXPECT_TRUE(resultaat.contains(S(deel))) << deel << ": " << resultaat.toStdString();
    EXPECT_FALSE(resultaat.contains(S("Vlot mondeling."))) << resultaat.toStdString();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

// --- the document dialog

TEST_F(VwokbiTest, TheDocumentDialogTellsPDFAndPicturesByTheirLeadingBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    using Dlgkbidocument::TFormaat;
    // The files are made while this table is filled, before the first case runs. The two TIFF
    // cases differ in byte order: LSB gives a file that starts with II and MSB one that starts
    // with MM, and both have to be recognised.
    const struct
    {
        const char* Naam;
        QByteArray Inhoud;
        TFormaat Formaat;
    } cases[] = {
        {"pdf", MaakPDF(dir, S("KBI")), TFormaat::fPDF},
        {"bmp", MaakPrent(dir, S("a.bmp")), TFormaat::fBitmap},
        {"tiff II", MaakPrent(dir, S("a.tif"), {S("-endian"), S("LSB")}), TFormaat::fTIFF},
        {"tiff MM", MaakPrent(dir, S("b.tif"), {S("-endian"), S("MSB")}), TFormaat::fTIFF},
        {"jpeg", MaakPrent(dir, S("a.jpg")), TFormaat::fJPEG},
        {"png", MaakPrent(dir, S("a.png")), TFormaat::fPNG},
        {"gif", MaakPrent(dir, S("a.gif")), TFormaat::fGIF},
        {"ico", MaakPrent(dir, S("a.ico")), TFormaat::fIcoon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        // A tool that failed gives empty bytes. The case must stop then, because the dialog treats
        // an empty blob as a request to clear the picture.
        ASSERT_FALSE(c.Inhoud.isEmpty());
        EXPECT_EQ(Dlgkbidocument::Formaat(c.Inhoud), c.Formaat);
        TKBIDocumentForm dialoog;
        EXPECT_EQ(dialoog.Caption(), S("KBI document"));
        dialoog.SetDocument(c.Inhoud);
        // The dialog goes through a temporary file, which has to be gone as soon as SetDocument
        // returns.
        EXPECT_FALSE(QFile::exists(dialoog.LaatsteBestand()));
        if (c.Formaat == TFormaat::fPDF) {
            EXPECT_TRUE(dialoog.PDFGetoond());
            EXPECT_EQ(dialoog.Viewer()->PageCount(), 1);
        } else {
            EXPECT_TRUE(dialoog.PrentGetoond());
            EXPECT_FALSE(dialoog.Prent()->pixmap().isNull());
        }
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();

    // A blob of 40 bytes that is no PDF, an unknown format and a metafile.
    QByteArray emf(60, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    // The first blob starts as a real PNG but is cut to 40 bytes, so it is refused for its length
    // although its leading bytes are known. The second is long enough but unknown. The metafile is
    // recognised and gets a message of its own.
    const struct
    {
        QByteArray Inhoud;
        const char* Fout;
    } fouten[] = {
        {MaakPrent(dir, S("c.png")).left(40), "Ongeldige bestandsformaat"},
        {QByteArray(60, 'x'), "Ongeldige bestandsformaat"},
        {emf, "Dit bestandsformaat (metafile) kan niet getoond worden"},
    };
    for (const auto& f : fouten) {
        TKBIDocumentForm dialoog;
        FDialogs.Clear();
        TQumoForm::RunUserAction([&] { dialoog.SetDocument(f.Inhoud); });
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(f.Fout)});
        // The temporary file has to go after a refusal as well, not just after a document was
        // shown.
        EXPECT_FALSE(QFile::exists(dialoog.LaatsteBestand()));
    }
    // An empty blob clears the picture.
    TKBIDocumentForm leeg;
    // Empty content is accepted and not reported as an invalid format, in contrast with the short
    // blob above.
    leeg.SetDocument(QByteArray());
    EXPECT_TRUE(leeg.PrentGetoond());
    EXPECT_TRUE(leeg.Prent()->pixmap().isNull());
    // A PDF that does not load.
    FDialogs.Clear();
    // These are ten bytes, fewer than the refused blob of 40, yet the message is that of a failed
    // load: a PDF is recognised before the length counts. The call stands outside RunUserAction,
    // so the dialog shows this error itself and does not throw it.
    leeg.SetDocument(QByteArray("%PDF-kapot"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Laden van bestand is niet gelukt.")});
    // The dialog is never shown here, so isVisible() would be false in any case. isVisibleTo tells
    // whether the viewer would be visible if its dialog were.
    EXPECT_FALSE(leeg.Viewer()->isVisibleTo(&leeg));
}

// --- the synchronisation

class VwokbisyncTest : public VwokbiTest
{
protected:
    // Opens the synchronisation screen on the centre, after checking that it is registered under
    // its menu entry. Both the master list and the screen's own look-up are set to the centre.
    // Returns null when the screen did not open, so callers have to check.
    TVWOKBISynchronisatieForm* Open()
    {
        const TQumoFormDef* def = FormManager().FindFormDef(TVWOKBISynchronisatieForm::StaticClassName());
        // The null test comes first, so a screen that is not registered fails the check and does
        // not crash the test.
        EXPECT_TRUE(def && def->MenuPath == S("KBI|Synchronisatie") && def->TopMenu == S("VWO"));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, TVWOKBISynchronisatieForm::StaticClassName());
        });
        auto* scherm = dynamic_cast<TVWOKBISynchronisatieForm*>(form);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!scherm)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(scherm->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        scherm->LEInstelling()->SetLookupID(cCentrum);
        scherm->show();
        return scherm;
    }
};

TEST_F(VwokbisyncTest, ThePeriodGivesTheTitleAndAPeriodOverTwoSchoolYearsIsRefused)
{
    TVWOKBISynchronisatieForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO KBI: Synchronisatie "));
    EXPECT_EQ(scherm->TabCaption(), S("Synchronisatie KBI"));
    EXPECT_EQ(scherm->PeriodeTitel(), S("Overzicht communicatie KBI van 01/09/2026 tot 31/08/2027"));
    scherm->CBPeriode()->setCurrentIndex(3);
    EXPECT_EQ(scherm->PeriodeTitel(), S("Overzicht communicatie KBI op datum 17/12/2026"));
    EXPECT_EQ(scherm->SelBeginDatum(), QDate(2026, 9, 1));
    // This choice shows the two date fields; with the others the period follows from the choice
    // itself.
    scherm->CBPeriode()->setCurrentIndex(4);
    EXPECT_TRUE(scherm->DEVan()->isVisibleTo(scherm));
    // From 10 August to 20 September runs across 1 September, where the school year in the first
    // title begins. Moving the start to 10 September puts both dates in one school year, and the
    // button comes back without any other action.
    Typing::Type(scherm->DEVan(), S("10/08/2026"));
    Typing::Type(scherm->DETot(), S("20/09/2026"));
    EXPECT_FALSE(scherm->SelectieGeldig());
    EXPECT_FALSE(scherm->BOphalen()->isEnabled());
    Typing::Type(scherm->DEVan(), S("10/09/2026"));
    EXPECT_TRUE(scherm->SelectieGeldig());
    EXPECT_TRUE(scherm->BOphalen()->isEnabled());
    EXPECT_EQ(scherm->PeriodeTitel(), S("Overzicht communicatie KBI van 10/09/2026 tot 20/09/2026"));
}

TEST_F(VwokbisyncTest, AMasterWithoutSchoolOrInstitutionIsRefused)
{
    const struct
    {
        // The field that the master does have; the message is about the other one. With IS_ID
        // alone the school is missing, and with SC_ID alone the institution.
        const char* Veld;
        const char* Fout;
    } cases[] = {{"IS_ID", "Veld school ID niet gevonden"}, {"SC_ID", "Veld instelling ID niet gevonden"}};
    for (const auto& c : cases) {
        TVWOKBISynchronisatieForm scherm;
        scherm.SetConnection(FServer.Connection());
        TQumoClientDataSet rij;
        rij.FieldDefs().Add(S(c.Veld), TFieldType::ftInteger);
        rij.CreateDataSet();
        TDataSource bron(&rij);
        FDialogs.Clear();
        Qumodlg::RunAction([&] { scherm.SetMasterBrowser(&bron); });
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Fout)});
    }
}

// Follows the life of the rows of job 404: fetching prepares them, emptying the list closes it,
// and a new fetch, a resend or closing the screen cleans them. The job id stays the same
// throughout, so old rows have to be cleaned before new ones are prepared.
TEST_F(VwokbisyncTest, FetchingPreparesJob404AndResendingPostsTheMarksFirst)
{
    TVWOKBISynchronisatieForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // Every row of the school year.
    scherm->CBEnkelFouten()->setChecked(false);
    scherm->BOphalen()->click();
    const int jobID = scherm->JobID();
    ASSERT_GT(jobID, 0);
    // The values are the centre, the mark for errors only, the first and last day, and 0. The mark
    // is "-" because the box was unchecked just before.
    EXPECT_EQ(FJobs, QStringList{S("prepare 404 %1:7701,-,2026-09-01,2027-08-31,0").arg(jobID)});
    TQumoClientDataSet* lijst = scherm->ActiveCDS();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(Datasetkolom::Waarden(*lijst, "J_INTEGER4"), (QStringList{S("93503"), S("93500")}));
    EXPECT_EQ(scherm->BOphalen()->text(), S("&Leegmaken"));
    // While a list is shown the institution is locked, so that the rows on the screen keep
    // belonging to the choice above them.
    EXPECT_FALSE(scherm->LEInstelling()->isEnabled());
    // Marking rows for resending is offered when the list holds only errors, not for this full
    // list.
    EXPECT_FALSE(scherm->BSelectieAlles()->isEnabled());
    scherm->BOphalen()->click();
    EXPECT_FALSE(lijst->Active());
    EXPECT_EQ(scherm->BOphalen()->text(), S("&Ophalen"));

    // Only the errors: the result whose registration failed.
    FJobs.clear();
    scherm->CBEnkelFouten()->setChecked(true);
    scherm->BOphalen()->click();
    EXPECT_EQ(scherm->JobID(), jobID);
    // The clean of the earlier rows belongs to the new fetch and comes before the prepare. In the
    // other order it would remove the rows just made.
    EXPECT_EQ(FJobs, (QStringList{S("clean 404 %1:0").arg(jobID),
                                  S("prepare 404 %1:7701,+,2026-09-01,2027-08-31,0").arg(jobID)}));
    ASSERT_EQ(Datasetkolom::Waarden(*lijst, "J_INTEGER4"), QStringList{S("93503")});
    EXPECT_EQ(Datasetkolom::Waarden(*lijst, "J_SHORTTEXT2"), QStringList{S("F")});
    EXPECT_TRUE(scherm->BSelectieAlles()->isEnabled());
    scherm->BSelectieAlles()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*lijst, "J_BOOLEAN1"), QStringList{S("+")});
    scherm->BSelectieNiets()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*lijst, "J_BOOLEAN1"), QStringList{S("-")});
    // The mark is typed in the list and not posted yet.
    lijst->Edit();
    lijst->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    FJobs.clear();
    scherm->BOpnieuwVersturen()->click();
    // The job reads the marks on the server, so the pending "+" has to be posted before it runs;
    // with the stored "-" the row would not be resent. The job's rows are cleaned once the call is
    // queued.
    EXPECT_EQ(FJobs, (QStringList{S("execute 404 %1:7701,+,2026-09-01,2027-08-31,0").arg(jobID),
                                  S("clean 404 %1:0").arg(jobID)}));
    // The key 93502 is that of the DISCIMUSID row of result 93503, the one row in the list, and
    // not of the deleted result with the same number.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 93502 "
                     "ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("2003|X")});
    EXPECT_FALSE(lijst->Active());
    EXPECT_TRUE(scherm->LEInstelling()->isEnabled());

    // Closing cleans the job.
    scherm->BOphalen()->click();
    // The list has to be open again before closing the screen, otherwise there would be no
    // prepared rows for it to clean.
    ASSERT_TRUE(lijst->Active());
    FJobs.clear();
    EXPECT_TRUE(scherm->close());
    EXPECT_EQ(FJobs, QStringList{S("clean 404 %1:0").arg(jobID)});
    // Counts the rows of job 404 under any job id, so rows left by one of the earlier fetches
    // would show here too.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 404")), QStringList{S("0")});
}

} // namespace
