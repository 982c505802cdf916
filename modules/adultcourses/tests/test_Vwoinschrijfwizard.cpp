// The enrolment wizard screen on the demo school's centre, opened from its
// menu entry through the form manager with the institution list as master:
// a participant driven from the first page to the execution page, the modes
// the calling screens set, the payment reference per payer, the prints per
// enrolment id, the cleaning of the jobs and the stored preferences with
// the preference page.

#include "Dlgvwobetaling.h"
#include "Fraprefsvwoinschrijfwizard.h"
#include "Fravwobetaling.h"
#include "Fravwocursist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Fravwoinschrijvinglog.h"
#include "Fravwosamenvatting.h"
#include "Frmvwoinschrijfwizard.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Vwohvnaanmeldingen.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cRaes = 97418;
constexpr int cCentrum = 7701;
constexpr int cNamiddag = 98201; // Monday afternoon, no maximum, a memo
constexpr int cBediende = 97732;
constexpr int cDiplomaSO = 97742;

class VwoinschrijfwizardTest : public TModuleTest
{
protected:
    VwoinschrijfwizardTest() : TModuleTest("VwoinschrijfwizardTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 10, 15), QTime(8, 0));
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        FServer.Server().SetServerDateTime(QDateTime(QDate(2027, 10, 15), QTime(9, 0)));
        LoadModule("adultcourses");
        ASSERT_TRUE(FPdfDir.isValid());
    }

    // The export link to the accounting package on or off.
    void Koppeling(bool aan)
    {
        Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'KOPPTX'"));
        if (aan)
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                   "SELECT MAX(P_ID) + 1, 'DBPAR', 'KOPPTX', 'Export Tallix' FROM PARMTAB"));
        FDM->LoadDBParams();
    }

    // The wizard as its menu entry opens it: the institution list of the
    // centre as master; `voor` runs before the screen shows (a caller's
    // entry setters).
    TVWOInschrijfWizardForm* Open(const std::function<void(TVWOInschrijfWizardForm&)>& voor = {})
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingWizardForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOInschrijfWizardForm")); });
        auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form);
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return nullptr;
        EXPECT_EQ(wizard->MasterBrowserSource(), lijst->MainDataSource());
        if (voor)
            voor(*wizard);
        Mgrdock::ShowQumoForm(*wizard);
        wizard->FWizard->UpdateActions();
        return wizard;
    }

    static void Typ(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    // A new person on the participant page, declared through the search that
    // finds nobody, with what Next waits for.
    void NieuwePersoon(TVWOInschrijfWizardForm* wizard, const QString& naam = S("Vandamme"))
    {
        TVWOInsCursistFrame* p = wizard->FWizard->InsCursistFrame;
        Typ(p->ENaam, naam);
        Typ(p->EVoornaam, S("Lotte"));
        FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
        p->BSearch->click();
        ASSERT_TRUE(p->CursistIdentified());
        p->EGeboortedatum->SetDate(QDate(1990, 5, 4));
        p->CBGeslacht->setCurrentIndex(1);
        p->DEInschrijfdatum->SetDate(QDate(2027, 10, 15));
        p->cmbToestemmingPub->setCurrentIndex(0);
        p->LEArbeidsStatuut->SetLookupID(cBediende);
        p->LEDiplomaSOStatus->SetLookupID(cDiplomaSO);
        wizard->FWizard->UpdateActions();
    }

    // Next as the user clicks it; no message unless the step asks one.
    void Volgende(TVWOInschrijfWizardForm* wizard, bool vraag = false)
    {
        wizard->FWizard->UpdateActions();
        ASSERT_TRUE(wizard->FWizard->ANext->isEnabled()) << wizard->FWizard->ANext->text().toStdString();
        const int voor = FDialogs.Texts().size();
        wizard->FWizard->BNext->click();
        wizard->FWizard->UpdateActions();
        if (!vraag)
            EXPECT_EQ(FDialogs.Texts().mid(voor), QStringList()) << "Next on page " << Pagina(wizard);
    }

    // The courses page: the class of Monday afternoon of the centre.
    void KiesKlas(TVWOInschrijfWizardForm* wizard, int klas = cNamiddag)
    {
        TVWOCursussenFrame* c = wizard->FWizard->VWOCursussenFrame1;
        c->OnToonMemos = [](const QString&, const QList<std::pair<QString, QString>>&) {};
        if (c->LEInstelling->GetLookupID() != cCentrum)
            c->LEInstelling->SetLookupID(cCentrum);
        c->DEEinddatum->SetDate(QDate(2028, 8, 31));
        c->DagenLeegMaken();
        c->EZoek->clear();
        c->AZoeken->trigger();
        ASSERT_TRUE(c->CDSKlassen->Locate(S("VWK_ID"), klas));
        c->UpdateActions();
        ASSERT_TRUE(c->AInschrijving->isEnabled());
        c->AInschrijving->trigger();
        ASSERT_FALSE(c->Geselecteerd()->IsEmpty());
    }

    // A cash payment of everything still open.
    void BetaalContant(TVWOInschrijfWizardForm* wizard)
    {
        TVWOBetalingFrame* b = wizard->FWizard->VWOBetalingFrame1;
        const Currency open = b->NogTeBetalen();
        bool getoond = false;
        Modaldialogs::OnModal<TVWOBetalingForm>([&](TVWOBetalingForm& d) {
            getoond = true;
            d.SetBedrag(open);
            d.accept();
        });
        b->AContant->trigger();
        EXPECT_TRUE(getoond);
    }

    int Pagina(TVWOInschrijfWizardForm* wizard) { return wizard->FWizard->PCWizard->currentIndex(); }

    QTemporaryDir FPdfDir;
};

} // namespace

// --- the menu and the screen

TEST_F(VwoinschrijfwizardTest, TheMenuOpensTheWizardOnItsFirstPageWithTheInstitutionListAsMaster)
{
    bool gevonden = false;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.FormClassName == S("TVWOInschrijfWizardForm")) {
            gevonden = true;
            EXPECT_EQ(item.MenuPath, S("Hulpschermen|Inschrijfwizard"));
            EXPECT_EQ(item.TopMenu, S("VWO"));
        }
    EXPECT_TRUE(gevonden);
    const int jobsVoor = Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347")).toInt();
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Caption(), S("VWO Hulpschermen: Inschrijf wizard"));
    EXPECT_EQ(wizard->TabCaption(), S("Inschrijfwizard"));
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    // A new job id, the parameter of the participant rows.
    EXPECT_GT(wizard->JobID, 0);
    EXPECT_TRUE(wizard->CDSCursist->Active());
    EXPECT_EQ(wizard->CDSCursist->ParamByName(S("JobID"))->AsInteger(), wizard->JobID);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347")).toInt(), jobsVoor);
    // Five sheets, no tab shown, the participant page current.
    EXPECT_EQ(f->PCWizard->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(f->PCWizard->isTabVisible(i)) << i;
    EXPECT_EQ(f->CurrentPage(), f->InsCursistFrame);
    EXPECT_EQ(f->ANext->text(), S("Volgende"));
    EXPECT_EQ(f->APrevious->text(), S("Vo&rige"));
    EXPECT_EQ(f->AReset->text(), S("Annuleren en &Nieuwe cursist"));
    EXPECT_FALSE(f->ANext->isEnabled());
    EXPECT_FALSE(f->APrevious->isEnabled());
    EXPECT_FALSE(f->AReset->isEnabled());
    // The centre of the master on the courses page.
    EXPECT_EQ(f->VWOCursussenFrame1->DefaultISID, cCentrum);
    EXPECT_EQ(f->InsCursistFrame->ISIDLiveCall, cCentrum);
    // The framework's data actions never edit the wizard's rows.
    EXPECT_FALSE(wizard->CanEdit());
    EXPECT_FALSE(wizard->CanInsert());
    EXPECT_FALSE(wizard->CanDelete());
    // The eight report definitions, two of them for the print menu.
    QStringList rapporten;
    for (const TQumoReportDef& def : wizard->ReportDefs())
        rapporten << def.Name + S("=") + def.FileName;
    EXPECT_EQ(rapporten, (QStringList{S("Inschrijvingsbewijs=vwoinschrijving.arf"), S("Verlofaanvraag=vwoeducverlof.arf"),
                                      S("Factuur=RekFac.arf"), S("MiFare kaart=mifare.arf"),
                                      S("Verklaring op eer=VWOCursistVerklaringOpEer.arf"),
                                      S("Medisch=vwomedischattest.arf"), S("EID=LLeid.arf"),
                                      S("Kinderbijslag=KBblancoVWO.arf")}));
    EXPECT_EQ(TVWOInschrijfWizardForm::VisibleReports(), (QStringList{S("MiFare kaart"), S("Verklaring op eer")}));
    // The 15 detail links and their masters.
    ASSERT_EQ(wizard->FormLinks().size(), 15);
    EXPECT_EQ(wizard->FormLinkByName(S("KBI uitwisseling"))->MasterSource, wizard->DSFormlinkKBI);
    EXPECT_TRUE(wizard->FormLinkByName(S("KBI uitwisseling"))->ReadOnly);
    EXPECT_EQ(wizard->FormLinkByName(S("Begeleidingen"))->MasterSource, wizard->DSFormLinkBegeleidingen);
    EXPECT_EQ(wizard->FormLinkByName(S("Fiche"))->MasterSource, wizard->DSFormlink);
    EXPECT_TRUE(wizard->FormLinkByName(S("Curriculum andere scholen"))->ReadOnly);
    // The guidance link does nothing before an institution is chosen.
    f->VWOCursussenFrame1->LEInstelling->SetLookupID(-1);
    const int open = FormManager().OpenForms().size();
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { wizard->OpenFormLink(S("Begeleidingen")); }));
    EXPECT_EQ(FormManager().OpenForms().size(), open);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(VwoinschrijfwizardTest, ANewParticipantIsEnrolledFromTheFirstPageToTheExecutionPage)
{
    Koppeling(false);
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    const int job = wizard->JobID;
    // Printed to a file.
    Appqumoglue::MaybeInitAppPrint();
    const QString pdf = FPdfDir.filePath(S("bewijs.pdf"));
    Printmanager::PrintManager()->Options().OutputFileName = pdf;
    QStringList gedrukt;
    wizard->OnAfterPrint = [&](TQumoForm&, const QString& rapport) {
        gedrukt << rapport;
        QFile::copy(pdf, FPdfDir.filePath(S("%1-%2.pdf").arg(gedrukt.size()).arg(rapport)));
    };

    NieuwePersoon(wizard);
    EXPECT_TRUE(f->AReset->isEnabled());
    Volgende(wizard);
    ASSERT_EQ(f->CurrentPage(), f->VWOCursussenFrame1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(f->ANext->text(), S("Volge&nde"));
    EXPECT_TRUE(f->APrevious->isEnabled());
    EXPECT_FALSE(f->ANext->isEnabled());
    // No reference without the export link.
    EXPECT_EQ(f->ReferentieID(), -1);
    KiesKlas(wizard);
    Volgende(wizard);
    ASSERT_EQ(f->CurrentPage(), f->VWOBetalingFrame1);
    BetaalContant(wizard);
    Volgende(wizard);
    ASSERT_EQ(f->CurrentPage(), f->VWOBevestigingsFrame1);
    f->VWOBevestigingsFrame1->CBInschrijvingsbewijs->setChecked(true);
    FDialogs.ExpectQuestion(mrOk, S("printopdracht"));
    Volgende(wizard, true);
    ASSERT_EQ(f->CurrentPage(), f->VWOInschrijvingLogFrame1);
    EXPECT_EQ(f->ANext->text(), S("Nieuwe cursist"));
    EXPECT_EQ(f->APrevious->text(), S("Vo&rige"));
    EXPECT_FALSE(f->APrevious->isEnabled());
    EXPECT_FALSE(f->AReset->isEnabled());

    // The server holds the participant and his enrolment.
    const QString ll = Value(S("SELECT MAX(LL_ID) FROM LEERLING WHERE LL_NAAM = 'Vandamme' AND LL_VOORNAAM = 'Lotte'"))
                           .toString();
    ASSERT_FALSE(ll.isEmpty());
    const QString vwi = Value(S("SELECT MAX(VWI_ID) FROM VWOINSCHRIJVING WHERE VWI_LEERLING_FK = %1").arg(ll)).toString();
    ASSERT_FALSE(vwi.isEmpty());
    EXPECT_EQ(Value(S("SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(vwi)).toInt(), cCentrum);
    EXPECT_GE(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1").arg(vwi)).toInt(), 1);
    const double teBetalen =
        Value(S("SELECT SUM(VTB_BEDRAG) FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = %1").arg(vwi)).toDouble();
    EXPECT_GT(teBetalen, 0);
    EXPECT_EQ(Value(S("SELECT SUM(VWB_BEDRAG) FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = %1").arg(vwi)).toDouble(),
              teBetalen);
    // The certificate, printed by its PDF.
    ASSERT_TRUE(gedrukt.contains(S("Inschrijvingsbewijs"))) << gedrukt.join(u',').toStdString();
    const QString tekst = Pdftext::Text(FPdfDir.filePath(S("%1-Inschrijvingsbewijs.pdf")
                                                             .arg(gedrukt.indexOf(S("Inschrijvingsbewijs")) + 1)));
    EXPECT_TRUE(tekst.contains(S("Vandamme"))) << tekst.toStdString();

    // "Nieuwe cursist": the participant page, empty, job 347 cleaned.
    FDialogs.Clear();
    Volgende(wizard);
    EXPECT_EQ(f->CurrentPage(), f->InsCursistFrame);
    EXPECT_EQ(wizard->JobID, job);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_TRUE(f->InsCursistFrame->ERijksregisterNr->text().isEmpty());
    EXPECT_TRUE(f->InsCursistFrame->GBContact->isHidden());
    EXPECT_FALSE(f->ANext->isEnabled());
    EXPECT_FALSE(f->InsCursistFrame->CursistIdentified());
}
