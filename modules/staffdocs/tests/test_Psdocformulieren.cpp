// The BuSO forms from their menu entry (job 144 under one job id, cleaned
// before the next run and when the screen closes, and the form's print),
// the external documents from the staff lists' link "Externe documenten"
// (the relation a link without institution needs, the locations that are
// opened and those refused) and the two signing follow-up pages.

#include "Frmbuso.h"
#include "Frmdocsign.h"
#include "Frmexterndocument.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "staffdocs/Psdocumentjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int Zonnebloem = 1;
// Same number as Bart, but in another table: in the job values "2,2026-12-17,0" the 2 is an
// institution, in the row "2|1|-1" it is the staff member.
constexpr int SintMichiels = 2;
constexpr int Bart = 2;

// Fixture that listens in on the BuSO job. The wrapped handler set up in PrepareServer() fills
// FRuns and FCleans, so a test can compare what the screen asked of the server with what ended up
// in JOBDATA.
class PsdocformulierenTest : public TModuleTest
{
protected:
    PsdocformulierenTest() : TModuleTest("PsdocformulierenTest") {}

    void PrepareServer() override
    {
        // The real handlers must be registered first: the handler for JobBuSO is then fetched,
        // wrapped and registered again under the same number.
        Psdocumentjobs::RegisterPsdocumentJobs(FServer.Server());
        // What job 144 receives and which of its ids are cleaned.
        TServerJobHandler handler = FServer.Server().JobHandler(Psdocumentjobs::JobBuSO);
        // A copy of the real function, taken before the member is overwritten; the wrapper calls
        // this copy, so the job still fills its rows.
        const auto execute = handler.Execute;
        handler.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FRuns << S("%1:%2").arg(jobID).arg(Waarden(data.toList()));
            return execute(session, jobID, data);
        };
        // Only records the call and does not pass it on to the earlier Clean. The JOBDATA rows
        // that the test sees disappear are therefore not removed by this handler.
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            FCleans << S("%1:%2").arg(jobID).arg(data.isNull() ? S("null") : data.toString());
        };
        FServer.Server().RegisterJobHandler(Psdocumentjobs::JobBuSO, std::move(handler));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffdocs");
    }

    void TearDown() override
    {
        // An opener set by a test may hold references to that test's local variables, so it is
        // taken away after every test, before the base fixture is torn down.
        Desktop::SetOpener({});
        TModuleTest::TearDown();
    }

    // Joins job values into one comparable text, with dates in ISO form: institution 2, 17
    // December 2026 and form 0 give "2,2026-12-17,0".
    static QString Waarden(const QVariantList& data)
    {
        QStringList values;
        for (const QVariant& v : data)
            values << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
        return values.join(u',');
    }

    // The external documents of Bart from the staff list `lijst` ("TPersoneelOverzichtForm"
    // or the list per institution under De Zonnebloem).
    TPSExternDocumentForm* Extern(const char* lijst)
    {
        auto* staff = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(lijst)));
        EXPECT_NE(staff, nullptr);
        if (!staff)
            return nullptr;
        // Only a list that hangs under another one has a master. It is put on the institution
        // first, because the staff member is then looked up in the list below it; for a list
        // without a master the cast gives null and the step is skipped.
        if (auto* instellingen = dynamic_cast<TQumoDBForm*>(staff->GetMasterBrowserForm()))
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), Zonnebloem));
        EXPECT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), Bart));
        // Null when the link gives no screen or one of another class, so callers assert on the
        // result.
        return dynamic_cast<TPSExternDocumentForm*>(staff->OpenFormLink(S("Externe documenten")));
    }

    static QString Pdf(TQumoForm* screen, const char* rapport)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(S("rapport.pdf"));
        screen->ReportExport(S(rapport), S("PDF"), file, false);
        return Pdftext::Text(file);
    }

    // One "job:values" text per execution, in order of running.
    QStringList FRuns;
    // One "job:data" text per cleaning, with "null" when no data came along.
    QStringList FCleans;
};

TEST_F(PsdocformulierenTest, BuSOTwiceCleansTheFirstRunUnderTheSameJobIDAndPrintsTheChosenForm)
{
    auto* buso = OpenFromMenu<TBuSOForm>();
    ASSERT_NE(buso, nullptr);
    EXPECT_EQ(buso->Caption(), S("PS Document Formulieren BuSO"));
    EXPECT_EQ(buso->EDDatum->Date(), QDate(2026, 12, 17));
    // -1 means that no run has taken place yet; the first click replaces it with a real job id.
    EXPECT_EQ(buso->JobID(), -1);
    buso->LUInstelling->SetLookupID(SintMichiels);
    buso->BAanmaken->click();
    const int job = buso->JobID();
    ASSERT_GT(job, 0);
    // The values are institution, date and the index of the chosen form, here 0.
    EXPECT_EQ(FRuns, QStringList{S("%1:2,2026-12-17,0").arg(job)});
    EXPECT_TRUE(FCleans.isEmpty());
    // Kept for after the second run: JOBDATA must then hold this same number of rows, not twice as
    // many, which shows that the first run's rows were removed.
    const int rijen = buso->CDSBuSO->RecordCount();
    EXPECT_GT(rijen, 0);
    QString pdf = Pdf(buso, "Afdruk document");
    EXPECT_TRUE(pdf.contains(S("BuSO formulier 3a"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Instelling 2 op 17/12/2026"))) << pdf.toStdString();
    // Moves to the first row only to read a text that the PDF made above must contain.
    buso->CDSBuSO->First();
    EXPECT_TRUE(pdf.contains(buso->CDSBuSO->FieldByName(S("J_TEXT1"))->AsString())) << pdf.toStdString();

    buso->CBType->setCurrentIndex(2);
    buso->BAanmaken->click();
    EXPECT_EQ(buso->JobID(), job);
    // Running again keeps the job id and cleans it exactly once, without data, before the rows are
    // filled anew.
    EXPECT_EQ(FCleans, QStringList{S("%1:null").arg(job)});
    EXPECT_EQ(FRuns.last(), S("%1:2,2026-12-17,2").arg(job));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), rijen);
    // Index 1 is not run in this test, so its report file is checked directly.
    EXPECT_EQ(TBuSOForm::RapportBestand(1), S("Buso3AAO.arf"));
    pdf = Pdf(buso, "Afdruk document");
    EXPECT_TRUE(pdf.contains(S("BuSO formulier 3b"))) << pdf.toStdString();

    buso->CloseForm();
    // The second cleaning comes from closing the screen; after it no rows are left under this job
    // id.
    EXPECT_EQ(FCleans.size(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(PsdocformulierenTest, AnExternalDocumentWithoutInstitutionNeedsARelationRunningOnTheWorkDate)
{
    auto* extern_ = Extern("TPersoneelOverzichtForm");
    ASSERT_NE(extern_, nullptr);
    // -1 stands for "no institution": this staff list has no institution above it to pass on.
    EXPECT_EQ(extern_->CDSExtern->ParamByName(S("IS_ID"))->AsInteger(), -1);
    EXPECT_EQ(extern_->CDSExtern->RecordCount(), 1);
    EXPECT_EQ(extern_->CDSExtern->FieldByName(S("EP_CATEGORIE"))->AsString(), S("Diploma"));
    ASSERT_TRUE(extern_->CDSDienstverband->Active());
    // A relation that ended before the work date is not offered.
    Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_INSTELLING_FK, DV_SCHOOL_FK, DV_VAN, DV_TOT) "
           "SELECT 178901, 2, 2, IS_SCHOOL_FK, '2020-09-01', '2021-06-30' FROM INSTELLING WHERE IS_ID = 2"));
    // The row was inserted behind the screen's back. Reopening the documents also has to reload
    // the relations, since CDSDienstverband itself is not reopened here.
    extern_->CDSExtern->Close();
    extern_->CDSExtern->Open();
    EXPECT_FALSE(extern_->CDSDienstverband->Locate(S("DV_ID"), 178901));
    ASSERT_TRUE(extern_->CDSDienstverband->Locate(S("IS_ID"), Zonnebloem));
    // The relation can only be chosen while a new record is being entered: hidden now, shown after
    // InsertRecord() and hidden again after the post.
    EXPECT_FALSE(extern_->LUDienstverband->isVisibleTo(extern_));

    ASSERT_TRUE(extern_->InsertRecord());
    EXPECT_TRUE(extern_->LUDienstverband->isVisibleTo(extern_));
    extern_->CDSExtern->FieldByName(S("EP_OMSCHRIJVING"))->SetAsString(S("Attest"));
    // The refused post leaves the record in insert mode, so the same record can be completed and
    // posted below.
    EXPECT_FALSE(extern_->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Er moet een dienstverband geselecteerd worden"));
    FDialogs.Clear();
    // The lookup takes the id of the institution, not the DV_ID of the relation.
    extern_->LUDienstverband->SetLookupID(Zonnebloem);
    ASSERT_TRUE(extern_->PostRecord());
    EXPECT_FALSE(extern_->LUDienstverband->isVisibleTo(extern_));
    // Reads as staff member 2, institution 1 and -1 for no linked staff document.
    EXPECT_EQ(Rows(S("SELECT EP_PERSONEEL_FK, EP_INSTELLING_FK, EP_PERSONEELDOCUMENT_FK FROM PERSONEELEXTERNDOCUMENT "
                     "WHERE EP_OMSCHRIJVING = 'Attest'")),
              QStringList{S("2|1|-1")});
}

TEST_F(PsdocformulierenTest, AnExternalDocumentFromTheInstitutionsStaffListIsStoredForThatInstitution)
{
    auto* extern_ = Extern("TPersoneelPerInstellingForm");
    ASSERT_NE(extern_, nullptr);
    EXPECT_EQ(extern_->CDSExtern->ParamByName(S("IS_ID"))->AsInteger(), Zonnebloem);
    // With the institution known from the list there is nothing to choose: the relations are not
    // opened, the lookup stays hidden during insert and the post succeeds without it.
    EXPECT_FALSE(extern_->CDSDienstverband->Active());
    ASSERT_TRUE(extern_->InsertRecord());
    EXPECT_FALSE(extern_->LUDienstverband->isVisibleTo(extern_));
    extern_->CDSExtern->FieldByName(S("EP_OMSCHRIJVING"))->SetAsString(S("Attest"));
    ASSERT_TRUE(extern_->PostRecord());
    EXPECT_EQ(Rows(S("SELECT EP_INSTELLING_FK FROM PERSONEELEXTERNDOCUMENT WHERE EP_OMSCHRIJVING = 'Attest'")),
              QStringList{S("1")});
}

TEST_F(PsdocformulierenTest, OpenenHandsOnlyExistingFilesAndWebAddressesToTheDesktop)
{
    QTemporaryDir dir;
    // The file is really created, because a local path is only accepted when it exists; weg.pdf in
    // the same folder is never made and must be refused.
    const QString bestand = dir.filePath(S("brief.pdf"));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    const struct
    {
        QString Locatie;
        bool Geopend;
    } gevallen[] = {
        {bestand, true},
        {dir.path(), true},
        {QUrl::fromLocalFile(bestand).toString(), true},
        {S("https://diplomas.zonnedal.be/bart"), true},
        {S("http://intranet.zonnedal.be/x"), true},
        {dir.filePath(S("weg.pdf")), false},
        {S("mailto:bart@zonnedal.be"), false},
        {S("javascript:alert(1)"), false},
        {S("smb://server/share/brief.pdf"), false},
        {S("rm -rf /"), false},
        {QString(), false},
    };
    // Weigering() returns the reason for a refusal, so an empty text means the location may be
    // opened. Folders and file URLs pass like plain paths, other schemes than http and https do
    // not, and an empty location is refused too.
    for (const auto& geval : gevallen)
        EXPECT_EQ(Frmexterndocument::Weigering(geval.Locatie).isEmpty(), geval.Geopend) << geval.Locatie.toStdString();

    QStringList geopend;
    // Records the location instead of starting a program, and returns true to report success.
    Desktop::SetOpener([&geopend](const QString& file) {
        geopend << file;
        return true;
    });
    auto* extern_ = Extern("TPersoneelOverzichtForm");
    ASSERT_NE(extern_, nullptr);
    extern_->BOpenen->click();
    EXPECT_EQ(geopend, QStringList{S("https://diplomas.zonnedal.be/bart-de-wilde")});
    // Changes the record in the database, so the dataset has to be reopened before the button sees
    // the new location.
    Exec(S("UPDATE PERSONEELEXTERNDOCUMENT SET EP_URI = 'ftp://server/brief.pdf' WHERE EP_ID = 178001"));
    extern_->CDSExtern->Close();
    extern_->CDSExtern->Open();
    extern_->BOpenen->click();
    // Still one entry: the ftp location was not handed over, and the message names it instead.
    EXPECT_EQ(geopend.size(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("ftp://server/brief.pdf"))) << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
}

TEST_F(PsdocformulierenTest, TheSigningPagesSayTheSisterPlatformIsNotAvailable)
{
    auto* zelf = OpenFromMenu<TDocSignZelfAangemaaktForm>();
    ASSERT_NE(zelf, nullptr);
    EXPECT_EQ(zelf->Caption(), S("Digitaal ondertekenen: Opvolging zelf aangemaakt"));
    EXPECT_EQ(zelf->VelmoraLinkForm(), S("documentendigitaaltekenenzelfaangemaakt"));
    EXPECT_EQ(zelf->LBMelding->text(), S("Velmora is in deze installatie niet beschikbaar."));
    auto* opvolging = OpenFromMenu<TDocSignOpvolgingForm>();
    ASSERT_NE(opvolging, nullptr);
    EXPECT_EQ(opvolging->VelmoraLinkForm(), S("documentendigitaaltekenenopvolging"));
    EXPECT_EQ(opvolging->VelmoraSiteType(), TVelmoraSiteType::stLeerkracht);
    // The registered definition must mark the page as a link form; it is looked up by class name,
    // apart from the open screen.
    const TQumoFormDef* def = FormManager().FindFormDef(S("TDocSignOpvolgingForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Kind, TQumoFormKind::fkVelmoraLink);
}

} // namespace
