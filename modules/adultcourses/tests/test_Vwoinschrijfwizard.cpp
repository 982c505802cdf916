// The enrolment wizard screen on the demo school's centre, opened from its
// menu entry through the form manager with the institution list as master:
// a participant driven from the first page to the execution page, the modes
// the calling screens set, the payment reference per payer, the prints per
// enrolment id, the cleaning of the jobs and the stored preferences with
// the preference page.

#include "Dlgvwobetaling.h"
#include "Dlgvwoiwextraformulieren.h"
#include "Fraprefsvwoinschrijfwizard.h"
#include "Fravwobetaling.h"
#include "Fravwocursist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Fravwoinschrijvinglog.h"
#include "Fravwosamenvatting.h"
#include "Frmvwoinschrijfwizard.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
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
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

// GoogleTest looks for PrintTo through argument-dependent lookup, so the overload has to stand in
// the namespace of QString itself, which is not the global one when Qt is built with a namespace.
// With it a failing EXPECT_EQ shows the quoted text; the elements of a QStringList go through it
// too.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Row ids the tests expect in the demo database: cRaes goes in as a participant id, cCentrum is
// located as IS_ID in the institution list, cNamiddag as VWK_ID among the classes, and the last
// two are lookup ids for the participant page. A change of the demo data has to be followed here.
constexpr int cRaes = 97418;
constexpr int cCentrum = 7701;
constexpr int cNamiddag = 98201; // Monday afternoon, no maximum, a memo
constexpr int cBediende = 97732;
constexpr int cDiplomaSO = 97742;

// Fixture that drives the real screen against the embedded server. Open builds the wizard, and
// NieuwePersoon, Volgende, KiesKlas and BetaalContant do the work of the successive pages. These
// helpers are void and use ASSERT, which leaves only the helper and not the test, so the tests
// check the current page themselves after a step.
class VwoinschrijfwizardTest : public TModuleTest
{
protected:
    VwoinschrijfwizardTest() : TModuleTest("VwoinschrijfwizardTest") {}

    void SetUp() override
    {
        // The base goes first: the lines below already use the embedded server and load a module
        // on it.
        TModuleTest::SetUp();
        // The working date of the client and the clock of the server are pinned to the same day,
        // 15 October 2027. NieuwePersoon enrols on that day and KiesKlas searches up to 31 August
        // 2028, so the outcome does not depend on the day the tests run.
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 10, 15), QTime(8, 0));
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        FServer.Server().SetServerDateTime(QDateTime(QDate(2027, 10, 15), QTime(9, 0)));
        LoadModule("adultcourses");
        ASSERT_TRUE(FPdfDir.isValid());
        // Every print goes to a file.
        Appqumoglue::MaybeInitAppPrint();
        // Set again for every test, because the temporary directory belongs to the fixture object
        // and has another path each time. Tests that read a print back choose their own file name
        // in the same directory.
        Printmanager::PrintManager()->Options().OutputFileName = FPdfDir.filePath(S("afdruk.pdf"));
    }

    // The export link to the accounting package on or off.
    void Koppeling(bool aan)
    {
        // The row is deleted in both cases, so switching on twice still leaves one KOPPTX row and
        // switching off needs no check whether there was one.
        Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'KOPPTX'"));
        if (aan)
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                   "SELECT MAX(P_ID) + 1, 'DBPAR', 'KOPPTX', 'Export Tallix' FROM PARMTAB"));
        // The rows were changed behind the back of the data module, so its parameters are loaded
        // anew. The tests call this before Open, so that the wizard is built with the new setting.
        FDM->LoadDBParams();
    }

    // The wizard as its menu entry opens it: the institution list of the
    // centre as master; `voor` runs before the screen shows (a caller's
    // entry setters).
    TVWOInschrijfWizardForm* Open(const std::function<void(TVWOInschrijfWizardForm&)>& voor = {})
    {
        // The list is created and placed on the centre before the wizard, which then finds it as
        // its master; the centre of that row becomes the default institution of the courses page.
        // This function returns a pointer, so ASSERT cannot be used in it: it reports with EXPECT
        // and returns null, and the tests follow with ASSERT_NE.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingWizardForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOInschrijfWizardForm")); });
        // When no form was made, form is still null, and dynamic_cast of a null pointer gives null
        // again, so one check covers both a missing form and one of another class.
        auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form);
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return nullptr;
        // The institution list opened for it, or one that was open already.
        EXPECT_NE(wizard->MasterBrowserSource(), nullptr);
        // The frames already exist here, so a caller can reach through FWizard to the pages, but
        // the screen has not been shown yet. Job id, start participant and mode therefore have to
        // be set in this callback and not on the pointer Open returns.
        if (voor)
            voor(*wizard);
        Mgrdock::ShowQumoForm(*wizard);
        // Brings the enabled states and captions up to date at once, so that a test can read them
        // without running the event loop.
        wizard->FWizard->UpdateActions();
        return wizard;
    }

    static void Typ(QLineEdit* edit, const QString& text)
    {
        // setText does not emit editingFinished, which Qt sends when the user presses Enter or
        // leaves the field. It is emitted by hand so that whatever the page does at that moment
        // happens here too.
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
        // The answer has to be ready before the click, because the question comes up inside the
        // click handler. Yes declares the person as new, and only then is the participant
        // identified.
        FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
        p->BSearch->click();
        ASSERT_TRUE(p->CursistIdentified());
        p->EGeboortedatum->SetDate(QDate(1990, 5, 4));
        p->CBGeslacht->setCurrentIndex(1);
        p->DEInschrijfdatum->SetDate(QDate(2027, 10, 15));
        p->cmbToestemmingPub->setCurrentIndex(0);
        // Employment status, diploma and enrolment date are among the fields that keep Next greyed
        // while they are empty, so leaving one out here stops the next Volgende at its check on
        // ANext.
        p->LEArbeidsStatuut->SetLookupID(cBediende);
        p->LEDiplomaSOStatus->SetLookupID(cDiplomaSO);
        wizard->FWizard->UpdateActions();
    }

    // Next as the user clicks it; no message unless the step asks one.
    void Volgende(TVWOInschrijfWizardForm* wizard, bool vraag = false)
    {
        wizard->FWizard->UpdateActions();
        // A click on a disabled button does nothing, and the test would then fail later on a page
        // that did not change. The check up front puts the failure at the step that caused it.
        ASSERT_TRUE(wizard->FWizard->ANext->isEnabled()) << wizard->FWizard->ANext->text().toStdString();
        // The number of messages so far, so that only those of this click are judged. With two
        // texts before and three after, mid(2) holds the one new text; with none added it is empty
        // and equals QStringList().
        const int voor = FDialogs.Texts().size();
        wizard->FWizard->BNext->click();
        wizard->FWizard->UpdateActions();
        // With vraag the caller has announced a question through FDialogs, so a new text is
        // expected and the comparison is skipped.
        if (!vraag) {
            EXPECT_EQ(FDialogs.Texts().mid(voor), QStringList()) << "Next on page " << Pagina(wizard);
        }
    }

    // The courses page: the class of Monday afternoon of the centre.
    void KiesKlas(TVWOInschrijfWizardForm* wizard, int klas = cNamiddag)
    {
        TVWOCursussenFrame* c = wizard->FWizard->VWOCursussenFrame1;
        // The class of Monday afternoon carries a memo. The empty handler takes the place of
        // showing it, so no window comes between the search and the enrolment.
        c->OnToonMemos = [](const QString&, const QList<std::pair<QString, QString>>&) {};
        // The centre is normally there already, coming from the master list; it is chosen only
        // when the page stands on something else.
        if (c->LEInstelling->GetLookupID() != cCentrum)
            c->LEInstelling->SetLookupID(cCentrum);
        c->DEEinddatum->SetDate(QDate(2028, 8, 31));
        // Day choice and search text are emptied so that they cannot filter out the wanted class.
        // The end date above lies at the end of the school year for the same reason.
        c->DagenLeegMaken();
        c->EZoek->clear();
        c->AZoeken->trigger();
        // Locate makes the class the current row, and the enrolment action below works on that
        // row. UpdateActions has to come in between, since whether the action is enabled depends
        // on it.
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
        // Read before the dialog opens, so the amount entered is exactly what the page still asks
        // and nothing remains due when Next is tried.
        const Currency open = b->NogTeBetalen();
        bool getoond = false;
        // The handler is registered before the trigger, because the dialog is modal and the
        // trigger returns only after it has closed. The handler refers to the locals of this
        // function, which works because it runs within that call.
        Modaldialogs::OnModal<TVWOBetalingForm>([&](TVWOBetalingForm& d) {
            getoond = true;
            d.SetBedrag(open);
            d.accept();
        });
        b->AContant->trigger();
        // Without this check a trigger that opens no dialog would go unnoticed: the handler would
        // simply not run, and the payment would be missing only at a later step.
        EXPECT_TRUE(getoond);
    }

    // The page index, for the failure text of Volgende.
    int Pagina(TVWOInschrijfWizardForm* wizard) { return wizard->FWizard->PCWizard->currentIndex(); }

    // Created with the fixture object and removed with its contents when that goes, so prints of
    // one test are not found by another.
    QTemporaryDir FPdfDir;
};

} // namespace

// --- the menu and the screen

TEST_F(VwoinschrijfwizardTest, TheMenuOpensTheWizardOnItsFirstPageWithTheInstitutionListAsMaster)
{
    // Guards the loop below: its expectations run only for a matching item, so without the flag a
    // menu that lost the entry would pass.
    bool gevonden = false;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.FormClassName == S("TVWOInschrijfWizardForm")) {
            gevonden = true;
            EXPECT_EQ(item.MenuPath, S("Hulpschermen|Inschrijfwizard"));
            EXPECT_EQ(item.TopMenu, S("VWO"));
        }
    EXPECT_TRUE(gevonden);
    // Counted before the screen opens and compared after it. Opening takes a job id but must not
    // write rows under job type 347, so the two counts are equal.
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
    // The tabs are hidden, not removed: the five pages still count, but the user can move between
    // them only with the buttons, whose checks would otherwise be passed by.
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
    // Name and layout file are joined so that one comparison covers the content as well as the
    // order of the definitions.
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
    // The links do not share one master source. The exchange and guidance links hang on sources of
    // their own, and Fiche on the general one.
    EXPECT_EQ(wizard->FormLinkByName(S("KBI uitwisseling"))->MasterSource, wizard->DSFormlinkKBI);
    EXPECT_TRUE(wizard->FormLinkByName(S("KBI uitwisseling"))->ReadOnly);
    EXPECT_EQ(wizard->FormLinkByName(S("Begeleidingen"))->MasterSource, wizard->DSFormLinkBegeleidingen);
    EXPECT_EQ(wizard->FormLinkByName(S("Fiche"))->MasterSource, wizard->DSFormlink);
    EXPECT_TRUE(wizard->FormLinkByName(S("Curriculum andere scholen"))->ReadOnly);
    // The guidance link does nothing before an institution is chosen.
    f->VWOCursussenFrame1->LEInstelling->SetLookupID(-1);
    // The forms open before the attempt, to show afterwards that none was added.
    const int open = FormManager().OpenForms().size();
    // RunUserAction returns false when the action broke off. Together with the empty list of texts
    // this shows that the link stops silently: no form opens and no message appears.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { wizard->OpenFormLink(S("Begeleidingen")); }));
    EXPECT_EQ(FormManager().OpenForms().size(), open);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

// A greyed Next says what is still to be filled in; the fields it waits
// for carry the bold caption of a required field, and the page keeps its
// rows at their height (it scrolls) at the screen's default size.
TEST_F(VwoinschrijfwizardTest, AGreyedNextNamesWhatIsMissingOnTheMarkedFieldsOfAPageThatScrolls)
{
    Koppeling(false);
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    TVWOInsCursistFrame* p = f->InsCursistFrame;
    f->UpdateActions();
    // Before the search has identified somebody the label gives this one instruction; the list of
    // missing fields comes only after that.
    EXPECT_EQ(f->LOntbreekt->text(), S("Zoek eerst de cursist met deze gegevens."));

    Typ(p->ENaam, S("Vandamme"));
    Typ(p->EVoornaam, S("Lotte"));
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen cursist met deze gegevens gevonden"));
    p->BSearch->click();
    ASSERT_TRUE(p->CursistIdentified());
    p->EGeboortedatum->SetDate(QDate(1990, 5, 4));
    // These three are emptied on purpose, with -1 for a lookup and a null date for the date field,
    // so the result does not depend on what the page had filled in by itself.
    p->LEArbeidsStatuut->SetLookupID(-1);
    p->LEDiplomaSOStatus->SetLookupID(-1);
    p->DEInschrijfdatum->SetDate(QDate());
    f->UpdateActions();
    EXPECT_FALSE(f->BNext->isEnabled());
    const QString ontbreekt = f->LOntbreekt->text();
    EXPECT_TRUE(ontbreekt.startsWith(S("Nog in te vullen: "))) << ontbreekt.toStdString();
    for (const char* veld : {"Arbeidsstatuut", "Diploma secundair", "Inschrijfdatum"})
        EXPECT_TRUE(ontbreekt.contains(S(veld))) << veld << ": " << ontbreekt.toStdString();
    // The birth date was entered above, so it must not be named: the text lists what is missing
    // and not everything that is required.
    EXPECT_FALSE(ontbreekt.contains(S("Geboortedatum"))) << ontbreekt.toStdString();
    EXPECT_EQ(f->BNext->toolTip(), ontbreekt);
    // Each caption it names is marked as required.
    auto* andere = qobject_cast<QFormLayout*>(p->GBAndere->layout());
    // labelForField finds a caption only when field and label share a row of this form layout, so
    // moving one of the fields to another box makes the lookup below return null.
    ASSERT_NE(andere, nullptr);
    for (QWidget* veld : std::initializer_list<QWidget*>{p->LEWerkSituatie, p->LEArbeidsStatuut, p->LEDiplomaSOStatus,
                                                         p->cmbToestemmingPub}) {
        auto* label = qobject_cast<QLabel*>(andere->labelForField(veld));
        ASSERT_NE(label, nullptr) << veld->objectName().toStdString();
        EXPECT_TRUE(label->font().bold()) << label->text().toStdString();
    }

    // Filled in, Next is enabled and nothing is said.
    p->LEArbeidsStatuut->SetLookupID(cBediende);
    // GetNextMissing looks at the fields at the moment of the call. No UpdateActions is needed for
    // the employment status to drop out while the diploma is still named.
    EXPECT_TRUE(p->GetNextMissing().contains(S("Diploma secundair")));
    EXPECT_FALSE(p->GetNextMissing().contains(S("Arbeidsstatuut")));
    p->LEDiplomaSOStatus->SetLookupID(cDiplomaSO);
    p->DEInschrijfdatum->SetDate(QDate(2027, 10, 15));
    p->cmbToestemmingPub->setCurrentIndex(0);
    f->UpdateActions();
    EXPECT_TRUE(f->BNext->isEnabled()) << f->LOntbreekt->text().toStdString();
    EXPECT_EQ(f->LOntbreekt->text(), QString());
    EXPECT_EQ(f->BNext->toolTip(), QString());

    // The screen fits a school's desk and no row of the page is squashed
    // below its height: the page scrolls.
    wizard->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(wizard->height(), 600);
    for (QWidget* veld : std::initializer_list<QWidget*>{p->LENationaliteit, p->ENummerplaat, p->LEWerkSituatie,
                                                         p->LEHoogsteDiploma, p->EBanknummer})
        EXPECT_GE(veld->height(), veld->minimumSizeHint().height()) << veld->objectName().toStdString();
    FDialogs.Clear();
}

// The whole path in one test: person, class, payment, confirmation, execution and back to an empty
// first page. After the execution the result is read from the tables of the server and from the
// printed PDF, not from the screen.
TEST_F(VwoinschrijfwizardTest, ANewParticipantIsEnrolledFromTheFirstPageToTheExecutionPage)
{
    Koppeling(false);
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    // Kept to show at the end that the next participant works under the same job id, with the rows
    // of the first one gone.
    const int job = wizard->JobID;
    // Printed to a file.
    Appqumoglue::MaybeInitAppPrint();
    const QString pdf = FPdfDir.filePath(S("bewijs.pdf"));
    Printmanager::PrintManager()->Options().OutputFileName = pdf;
    QStringList gedrukt;
    // The prints go to one and the same output file, so each is copied before a next one can
    // replace it. QFile::copy does not overwrite an existing file; the running number keeps the
    // names apart, for example 1-Inschrijvingsbewijs.pdf when the certificate comes first.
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
    // The question about the print job appears within the step to the execution page, so it is
    // announced before Next and Volgende is told to accept a message.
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
    // Needed for the comparison that follows: the sum over no rows is NULL and reads as 0, so
    // without amounts due and without payments the two sums would be equal as well.
    EXPECT_GT(teBetalen, 0);
    EXPECT_EQ(Value(S("SELECT SUM(VWB_BEDRAG) FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = %1").arg(vwi)).toDouble(),
              teBetalen);
    // The certificate, printed by its PDF.
    ASSERT_TRUE(gedrukt.contains(S("Inschrijvingsbewijs"))) << gedrukt.join(u',').toStdString();
    // The copies are numbered from 1 and indexOf counts from 0, hence the plus one: a certificate
    // at index 0 is found in the file that begins with 1-.
    const QString tekst = Pdftext::Text(FPdfDir.filePath(S("%1-Inschrijvingsbewijs.pdf")
                                                             .arg(gedrukt.indexOf(S("Inschrijvingsbewijs")) + 1)));
    EXPECT_TRUE(tekst.contains(S("Vandamme"))) << tekst.toStdString();

    // "Nieuwe cursist": the participant page, empty, job 347 cleaned.
    FDialogs.Clear();
    // On the execution page the same button carries "Nieuwe cursist", so the ordinary helper
    // serves for the way back to the start.
    Volgende(wizard);
    EXPECT_EQ(f->CurrentPage(), f->InsCursistFrame);
    // The job id stays with the screen and is used again, so its rows have to be gone before the
    // next participant. A row left behind would be taken into the next enrolment.
    EXPECT_EQ(wizard->JobID, job);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_TRUE(f->InsCursistFrame->ERijksregisterNr->text().isEmpty());
    EXPECT_TRUE(f->InsCursistFrame->GBContact->isHidden());
    EXPECT_FALSE(f->ANext->isEnabled());
    EXPECT_FALSE(f->InsCursistFrame->CursistIdentified());
}

// --- printing and the jobs of the screen

namespace {

// A job value with its type: i 32-bit integer, t text, d date, - none.
QString Waarde(const QVariant& v)
{
    // Null is tested first, because an empty value can still carry a type. The rest is then told
    // apart by type: the text 5 becomes t5, the number 2027 becomes i2027 and a missing value a
    // dash. For a date only the type is kept, as its value is not compared.
    if (!v.isValid() || v.isNull())
        return S("-");
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return S("d");
    if (v.metaType() == QMetaType::fromType<QString>())
        return S("t") + v.toString();
    return S("i%1").arg(v.toInt());
}

// Adds recorders for two jobs on the server: job 200 notes the values it receives and job 338
// notes when it is cleaned. The rows of job 347 are written directly by the helpers, so the prints
// can be tested without going through the pages.
class VwoinschrijfwizardPrintTest : public VwoinschrijfwizardTest
{
protected:
    void SetUp() override
    {
        VwoinschrijfwizardTest::SetUp();
        // What the server receives for the jobs of the screen.
        TServerJobHandler documenten;
        documenten.RightsKey = S("*");
        // The handler holds this and writes into the fixture. One entry reads as the job id, a
        // colon and the values in the order sent, such as 880001:t5,i3 and so on, so an exchanged
        // or missing value shows in the comparison.
        documenten.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            QStringList waarden;
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
            FJob200 << S("%1:%2").arg(jobID).arg(waarden.join(u','));
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(200, documenten);
        TServerJobHandler facturen;
        facturen.RightsKey = S("*");
        // Notes whether cleaning came with data or without it, since the two are different
        // requests to the handler; the closing test expects null.
        facturen.Clean = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            FGereinigd << S("338:%1:%2").arg(jobID).arg(data.isNull() ? S("null") : S("data"));
        };
        FServer.Server().RegisterJobHandler(338, facturen);
    }

    // Enrolment rows of the job (record type 1): enrolment id, career.
    void Cursus(int job, int vwi, int vl)
    {
        // The enrolment id may occur in several rows, one per career. Printing has to gather them
        // again by that id.
        FServer.Session()->InsertJobRow(347, job, 1, {{S("J_INTEGER3"), vwi}, {S("J_INTEGER19"), vl}});
    }

    void Factuur(int job, int vwi, int factuurJob, const QString& rekening, const QString& sjabloon)
    {
        // An invoice row is record type 7. J_INTEGER10 holds the job id of the invoice, which
        // comes back as JOBID among the print parameters and as the id of job 200 and of the
        // cleaning of job 338. J_TEXT2 holds the IBAN and the BIC with one space between them, and
        // J_TEXT6 the layout file.
        FServer.Session()->InsertJobRow(347, job, 7,
                                        {{S("J_INTEGER3"), vwi},
                                         {S("J_INTEGER4"), 3},
                                         {S("J_INTEGER5"), 2027},
                                         {S("J_INTEGER6"), 10},
                                         {S("J_INTEGER7"), 41},
                                         {S("J_INTEGER8"), 41},
                                         {S("J_INTEGER9"), 9041},
                                         {S("J_INTEGER10"), factuurJob},
                                         {S("J_TEXT1"), S("Overschrijving naar")},
                                         {S("J_TEXT2"), rekening},
                                         {S("J_TEXT3"), S("CVO Zonnedal")},
                                         {S("J_TEXT4"), S("Schoolstraat 1")},
                                         {S("J_TEXT5"), S("3500 Hasselt")},
                                         {S("J_TEXT6"), sjabloon}});
    }

    // The execution page's lists on the job, as after an enrolment.
    void OpenLijsten(TVWOInschrijfWizardForm* wizard)
    {
        TVWOInschrijvingLogFrame* l = wizard->FWizard->VWOInschrijvingLogFrame1;
        // The page was not reached through an enrolment, so its lists have not seen the rows
        // written by the test. They are closed first, because a new parameter value counts only
        // when the dataset is opened again. Call this after the rows have been inserted.
        for (TQumoClientDataSet* d : {l->CDSCursist, l->CDSInschrijvingen, l->CDSFactuurRijen}) {
            d->Close();
            d->ParamByName(S("J_JOBID"))->SetAsInteger(wizard->JobID);
            d->Open();
        }
    }

    QStringList FJob200;
    QStringList FGereinigd;
};

} // namespace

// Follows the grouping of rows into prints, then the one-time use of the adjusted forms, and last
// the clean-up after an error. The three parts use the same rows and the same handler.
TEST_F(VwoinschrijfwizardPrintTest, EachEnrolmentIdPrintsWithItsOwnCareersAndTheAdjustedFormsOnlyOnce)
{
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    const int job = wizard->JobID;
    FServer.Session()->InsertJobRow(347, job, 0, {{S("J_INTEGER1"), cRaes}, {S("J_TEXT2"), S("Raes")}});
    // The rows are mixed on purpose: 502 comes before 501 and the careers alternate. A print per
    // row, or one in order of entry, would give another result than the one expected below.
    Cursus(job, 502, 7002);
    Cursus(job, 501, 7001);
    Cursus(job, 502, 7003);
    Cursus(job, 501, 7004);
    OpenLijsten(wizard);
    TVWOInschrijvingLogFrame* l = wizard->FWizard->VWOInschrijvingLogFrame1;
    TVWOBevestigingsFrame* v = wizard->FWizard->VWOBevestigingsFrame1;
    // Three certificates per enrolment. The number returns as x3 in the expected texts, and must
    // not carry over to the extra forms further on.
    v->NRIB = 3;
    v->VormingsVerlof = true;
    // The participant dataset was opened with the screen, before the row of Raes existed, so it is
    // opened again to hold him.
    wizard->CDSCursist->Close();
    wizard->CDSCursist->Open();
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    pm->Options().OutputFileName = FPdfDir.filePath(S("druk.pdf"));
    QStringList gedrukt;
    // The parameters and print options are read inside the handler, because they hold only during
    // the print: after DoWizardPrint the list is empty and the options are back.
    wizard->OnAfterPrint = [&](TQumoForm&, const QString& rapport) {
        QStringList params;
        // Only the parameters this test is about are kept, so another parameter added to the
        // wizard does not disturb the comparison.
        for (const QString& p : wizard->WizardPrintParams())
            if (p.startsWith(S("VWI_ID=")) || p.startsWith(S("CU_IDS=")) || p.startsWith(S("IsVorming="))
                || p.startsWith(S("#Copies=")))
                params << p;
        gedrukt << S("%1 %2 x%3 [%4]").arg(rapport).arg(pm->PushCount()).arg(pm->Options().Copies).arg(params.join(u' '));
    };
    wizard->DoWizardPrint(S("Inschrijvingsbewijs"), l->CDSCursist, l->CDSFactuurRijen, l->CDSInschrijvingen);
    // Four rows give two prints, 501 first although 502 was entered first, each with its own
    // careers in CU_IDS. The three copies come from the options of the print manager, pushed once
    // at that moment, while the #Copies parameter itself stays 1.
    EXPECT_EQ(gedrukt, (QStringList{S("Inschrijvingsbewijs 1 x3 [VWI_ID=501 CU_IDS=7001,7004 IsVorming=1 #Copies=1]"),
                                    S("Inschrijvingsbewijs 1 x3 [VWI_ID=502 CU_IDS=7002,7003 IsVorming=1 #Copies=1]")}));
    // Each push of the options needs its pop; a count above 0 would leave the three copies in
    // force for a later print. The single copy on the next line shows that the old options
    // returned.
    EXPECT_EQ(pm->PushCount(), 0);
    EXPECT_EQ(pm->Options().Copies, 1);
    EXPECT_TRUE(wizard->WizardPrintParams().isEmpty());
    // The certificate without a shipped layout is the list of the rows.
    EXPECT_TRUE(Pdftext::Text(pm->Options().OutputFileName).contains(S("Raes")));

    // The adjusted extra forms go with the first id, the stored ones with
    // the second.
    gedrukt.clear();
    wizard->ExtraReports.Clear();
    wizard->ExtraReports.Add(S("Verklaring op eer"));
    wizard->AangepasteExtraReports().Clear();
    wizard->AangepasteExtraReports().Add(S("MiFare kaart"));
    // The flag is good for one enrolment id. The print for 501 takes the adjusted list and
    // switches the flag off, so the print for 502 falls back on the stored list. Both come out as
    // x1, since NRIB counts only for the certificate.
    wizard->FWizard->PrintAangepasteExtraReports = true;
    wizard->DoWizardPrint(S("Extra"), l->CDSCursist, l->CDSFactuurRijen, l->CDSInschrijvingen);
    ASSERT_EQ(gedrukt.size(), 2);
    EXPECT_TRUE(gedrukt[0].startsWith(S("MiFare kaart 1 x1 [VWI_ID=501"))) << gedrukt[0].toStdString();
    EXPECT_TRUE(gedrukt[1].startsWith(S("Verklaring op eer 1 x1 [VWI_ID=502"))) << gedrukt[1].toStdString();
    EXPECT_FALSE(wizard->FWizard->PrintAangepasteExtraReports);

    // An error still pops the print options and clears the parameters.
    wizard->OnBeforePrint = [](TQumoForm&, const QString&) -> bool {
        throw EClientError(S("Printer niet klaar"));
    };
    // RunUserAction catches the error and returns false, so the state left behind can be checked
    // afterwards.
    EXPECT_FALSE(TQumoForm::RunUserAction(
        [&] { wizard->DoWizardPrint(S("Inschrijvingsbewijs"), l->CDSCursist, l->CDSFactuurRijen, l->CDSInschrijvingen); }));
    EXPECT_EQ(pm->PushCount(), 0);
    EXPECT_TRUE(wizard->WizardPrintParams().isEmpty());
    FDialogs.Clear();
}

TEST_F(VwoinschrijfwizardPrintTest, TheInvoiceGetsItsParametersJob200AndItsTemplateOnce)
{
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    const int job = wizard->JobID;
    FServer.Session()->InsertJobRow(347, job, 0, {{S("J_INTEGER1"), cRaes}});
    Cursus(job, 501, 7001);
    Cursus(job, 502, 7002);
    // A Belgian and a Dutch account, because the old Belgian account number can be derived only
    // from the first.
    Factuur(job, 501, 880001, S("BE68539007547034 GKCCBEBB"), S("RekFacVWO.arf"));
    Factuur(job, 502, 880002, S("NL91ABNA0417164300 ABNANL2A"), S("RekFacVWO.arf"));
    OpenLijsten(wizard);
    TVWOInschrijvingLogFrame* l = wizard->FWizard->VWOInschrijvingLogFrame1;
    wizard->FWizard->VWOBevestigingsFrame1->PrintFactuur = true;
    Appqumoglue::MaybeInitAppPrint();
    Printmanager::PrintManager()->Options().OutputFileName = FPdfDir.filePath(S("factuur.pdf"));
    QList<QStringList> params;
    // The parameters are copied before each print, as the wizard clears them later. Returning true
    // lets the print go on.
    wizard->OnBeforePrint = [&](TQumoForm&, const QString&) {
        params << wizard->WizardPrintParams();
        return true;
    };
    wizard->DoWizardPrint(S("Factuur"), l->CDSCursist, l->CDSFactuurRijen, l->CDSInschrijvingen);
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(params.size(), 2);
    // contains compares whole entries, so each text must match exactly, with the space after
    // "Bic=". The account number comes from the IBAN: BE68539007547034 without BE68 is
    // 539007547034, written 539-0075470-34, and the IBAN itself is shown in groups of four.
    for (const QString& verwacht :
         {S("JOBID=880001"), S("FrmPrc=##,###,###,##0.00"), S("FrmQty=##,###,###,##0.00"), S("FrmAmt=##,###,###,##0.00"),
          S("TypeDetailboek=5"), S("VerkoopAankoop=C"), S("PrintPrice=+"), S("PrintReduction=+"), S("PrintDate=-"),
          S("Overschrijving=Overschrijving naar"), S("Bankrekening=539-0075470-34"), S("Begunstigde=CVO Zonnedal"),
          S("BegunstigdeAdres=Schoolstraat 1"), S("BegunstigdeGemeente=3500 Hasselt"), S("Bic= GKCCBEBB"),
          S("Iban=BE68 5390 0754 7034"), S("RapportFilter= AND 1=1"), S("db_typeiden=V"), S("VWI_ID=501")})
        EXPECT_TRUE(params[0].contains(verwacht)) << verwacht.toStdString() << ": " << params[0].join(u',').toStdString();
    // Another country's IBAN has no Belgian account.
    EXPECT_TRUE(params[1].contains(S("Bankrekening="))) << params[1].join(u',').toStdString();
    EXPECT_TRUE(params[1].contains(S("Bic= ABNANL2A")));
    EXPECT_TRUE(params[1].contains(S("JOBID=880002")));
    // Job 200 under the invoice's job id with its 19 values.
    EXPECT_EQ(FJob200, (QStringList{S("880001:t5,i3,i2027,i10,i2027,i10,i41,i41,i-1,i1,i9041,i0,i-1,d,-,i0,i-1,-,i1"),
                                    S("880002:t5,i3,i2027,i10,i2027,i10,i41,i41,i-1,i1,i9041,i0,i-1,d,-,i0,i-1,-,i1")}));
    FDialogs.Clear();
}

TEST_F(VwoinschrijfwizardPrintTest, ClosingCleansJob338PerInvoiceAndJob347Once)
{
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    const int job = wizard->JobID;
    FServer.Session()->InsertJobRow(347, job, 0, {{S("J_INTEGER1"), cRaes}});
    // Three invoices under one wizard job, with ids 880001 to 880003, so that cleaning per invoice
    // can be told from cleaning once.
    for (int i = 1; i <= 3; ++i)
        Factuur(job, 500 + i, 880000 + i, S("BE68539007547034 GKCCBEBB"), S("RekFac.arf"));
    OpenLijsten(wizard);
    // Deleting the form is what starts the cleaning. The job id was copied to a local above, since
    // the wizard can no longer be asked for it.
    delete wizard;
    // The order follows the invoice rows, and each id occurs once. The rows of job 347 itself are
    // checked in the table, as that job keeps its real handler.
    EXPECT_EQ(FGereinigd, (QStringList{S("338:880001:null"), S("338:880002:null"), S("338:880003:null")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

// --- the payment reference per payer

namespace {

// Adds the full run for one participant, so that a test can send several through the same screen
// and compare the references that end up on the server.
class VwoinschrijfwizardRefTest : public VwoinschrijfwizardTest
{
protected:
    // A new participant from the first page to the execution page.
    void Doorloop(TVWOInschrijfWizardForm* wizard, const QString& naam)
    {
        TVWOInschrijfWizardFrame* f = wizard->FWizard;
        NieuwePersoon(wizard, naam);
        Volgende(wizard);
        ASSERT_EQ(f->CurrentPage(), f->VWOCursussenFrame1);
        KiesKlas(wizard);
        Volgende(wizard);
        ASSERT_EQ(f->CurrentPage(), f->VWOBetalingFrame1);
        BetaalContant(wizard);
        Volgende(wizard);
        ASSERT_EQ(f->CurrentPage(), f->VWOBevestigingsFrame1);
        // Announced just before the step that asks it. The texts are cleared at the end of the
        // run, so the next one starts without messages of this one.
        FDialogs.ExpectQuestion(mrOk, S("printopdracht"));
        Volgende(wizard, true);
        ASSERT_EQ(f->CurrentPage(), f->VWOInschrijvingLogFrame1);
        FDialogs.Clear();
    }

    // The reference of the participant's amounts due on the server.
    QStringList Referenties(const QString& naam)
    {
        // DISTINCT makes the expectation strict: a list of one entry means that the amounts found
        // under this name carry the same reference. The search goes by surname, so the
        // participants within one test need different names.
        return Rows(S("SELECT DISTINCT VTB_REFERENTIETALLIX FROM VWOTEBETALEN JOIN VWOINSCHRIJVING ON VWI_ID = "
                      "VTB_VWOINSCHRIJVING_FK JOIN LEERLING ON LL_ID = VWI_LEERLING_FK WHERE LL_NAAM = '%1'")
                        .arg(naam));
    }
};

} // namespace

// Three participants and two payers: the first two share a reference, the third gets the one after
// it. The values are checked on the screen during the run and on the server at the end.
TEST_F(VwoinschrijfwizardRefTest, TheSamePayerKeepsTheReferenceAndANewPayerGetsTheNext)
{
    // Before Open, because the wizard takes over the setting in DoExport.
    Koppeling(true);
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    EXPECT_TRUE(f->DoExport);
    Doorloop(wizard, S("Vandamme"));
    const qint64 eerste = f->ReferentieID();
    EXPECT_GT(eerste, 0);
    EXPECT_EQ(f->VWOCursussenFrame1->TallixRefID, eerste);
    // With the link on the execution page offers the same payer.
    EXPECT_TRUE(f->APrevious->isEnabled());
    EXPECT_EQ(f->APrevious->text(), S("Nieuwe cursist, zelfde betaler"));
    // Previous has another meaning on the execution page when the link is on: it goes to an empty
    // participant page but leaves the reference as it is. The "Nieuwe cursist" button takes the
    // same way and drops the reference.
    f->BPrevious->click();
    f->UpdateActions();
    ASSERT_EQ(f->CurrentPage(), f->InsCursistFrame);
    Doorloop(wizard, S("Vanderlinden"));
    EXPECT_EQ(f->ReferentieID(), eerste);
    // "Nieuwe cursist": a new payer, the next reference.
    Volgende(wizard);
    ASSERT_EQ(f->CurrentPage(), f->InsCursistFrame);
    // The reference is only dropped here. The next number is not taken before the new participant
    // goes through the pages.
    EXPECT_EQ(f->ReferentieID(), -1);
    Doorloop(wizard, S("Verbeke"));
    // Exactly one higher, so the second participant did not use up a number although he went
    // through the same pages.
    EXPECT_EQ(f->ReferentieID(), eerste + 1);
    EXPECT_EQ(Referenties(S("Vandamme")), QStringList{QString::number(eerste)});
    EXPECT_FALSE(f->VWOBetalingFrame1->LReferentie->isHidden());
    // The label shows the reference in the form MaakOGMNummer gives it, while the server stores
    // the plain number.
    EXPECT_EQ(f->VWOBetalingFrame1->LReferentie->text(), Omrekening::MaakOGMNummer(QString::number(eerste + 1)));
    EXPECT_EQ(Referenties(S("Vanderlinden")), QStringList{QString::number(eerste)});
    EXPECT_EQ(Referenties(S("Verbeke")), QStringList{QString::number(eerste + 1)});
    // Reset: a new payer too.
    f->AResetExecute();
    EXPECT_EQ(f->ReferentieID(), -1);
}

TEST_F(VwoinschrijfwizardRefTest, WithoutTheLinkNoReferenceIsFetched)
{
    Koppeling(false);
    // The state of the generator before the run. An equal value at the end shows that no number
    // was taken at all, which a reference of -1 on the screen alone would not prove.
    const QString voor = Value(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_EXPORTTALLIXREF'")).toString();
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    Doorloop(wizard, S("Vandamme"));
    EXPECT_EQ(wizard->FWizard->ReferentieID(), -1);
    EXPECT_TRUE(wizard->FWizard->VWOBetalingFrame1->LLReferentie->isHidden());
    EXPECT_TRUE(wizard->FWizard->VWOBetalingFrame1->LReferentie->isHidden());
    EXPECT_FALSE(wizard->FWizard->APrevious->isEnabled());
    EXPECT_EQ(wizard->FWizard->APrevious->text(), S("Vo&rige"));
    EXPECT_EQ(Value(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_EXPORTTALLIXREF'")).toString(), voor);
}

// --- the modes the calling screens set

TEST_F(VwoinschrijfwizardRefTest, HVNUsesTheCallersJobAndCallsBackWithTheRecord)
{
    // A bare form stands in for the calling screen; it is needed only for its connection and a job
    // id of its own.
    TQumoForm beller;
    beller.SetConnection(FServer.Connection());
    const int eigenJob = beller.GetJobID();
    THVNRecord record;
    // Fills the record with its empty values first, so the fields the test does not set have a
    // known content. The -1 for participant and institution after a reset is that empty state.
    Vwohvnaanmeldingen::InitHVNRecord(record);
    record.ISID = cCentrum;
    record.LeerlingID = cRaes;
    record.Naam = S("Raes");
    QList<THVNRecord> teruggemeld;
    TVWOInschrijfWizardForm* wizard = Open([&](TVWOInschrijfWizardForm& w) {
        // Set before the screen shows, so the participant dataset opens with the job of the
        // caller; the parameter is checked for this below.
        w.JobID = eigenJob;
        w.SetCallFromHVN(true);
        w.SetHVNRecord(record);
        w.SetleerlingID(record.LeerlingID);
        w.SetCorrectVerlopen([&](const THVNRecord& r) { teruggemeld << r; });
        w.FWizard->VWOCursussenFrame1->DefaultISID = record.ISID;
    });
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    EXPECT_EQ(wizard->JobID, eigenJob);
    EXPECT_EQ(wizard->CDSCursist->ParamByName(S("JobID"))->AsInteger(), eigenJob);
    EXPECT_TRUE(wizard->CallFromHVN());
    EXPECT_TRUE(f->InsCursistFrame->CallFromHVN);
    EXPECT_EQ(f->InsCursistFrame->HVNRecord.LeerlingID, cRaes);
    // The start participant is loaded once.
    EXPECT_EQ(f->InsCursistFrame->CursistID(), cRaes);
    // The start participant is used up by loading him: the form forgets the id while the page
    // keeps the person. If it stayed, a later return to the first page could load him again.
    EXPECT_EQ(wizard->LeerlingID(), -1);
    // The way back switches the mode off and starts empty.
    f->AResetExecute();
    EXPECT_FALSE(wizard->CallFromHVN());
    EXPECT_FALSE(f->InsCursistFrame->CallFromHVN);
    EXPECT_EQ(f->InsCursistFrame->CursistID(), -1);
    EXPECT_EQ(f->HVNRecord.LeerlingID, -1);
    // The callback reports an enrolment that was carried out, so a reset must not call it.
    EXPECT_TRUE(teruggemeld.isEmpty());
}

TEST_F(VwoinschrijfwizardRefTest, TheConfirmationHandsTheHVNRecordAndItsCallbackToTheExecution)
{
    // The HVN state of the frame as a caller left it, handed on by the step
    // from the confirmation page (the HVN course links are the courses
    // page's own).
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    NieuwePersoon(wizard);
    Volgende(wizard);
    KiesKlas(wizard);
    Volgende(wizard);
    BetaalContant(wizard);
    Volgende(wizard);
    ASSERT_EQ(f->CurrentPage(), f->VWOBevestigingsFrame1);
    THVNRecord record;
    Vwohvnaanmeldingen::InitHVNRecord(record);
    record.ISID = cCentrum;
    record.Naam = S("Vandamme");
    QList<THVNRecord> teruggemeld;
    // Set directly on the frame, and only on the confirmation page, so the pages before it ran as
    // an ordinary enrolment and just the handing on of record and callback is tested.
    f->CallFromHVN = true;
    f->HVNRecord = record;
    wizard->SetCorrectVerlopen([&](const THVNRecord& r) { teruggemeld << r; });
    FDialogs.ExpectQuestion(mrOk, S("printopdracht"));
    Volgende(wizard, true);
    ASSERT_EQ(f->CurrentPage(), f->VWOInschrijvingLogFrame1);
    // Called exactly once by the step to the execution page; a second call would report the same
    // enrolment twice.
    ASSERT_EQ(teruggemeld.size(), 1);
    EXPECT_EQ(teruggemeld[0].Naam, S("Vandamme"));
    EXPECT_EQ(teruggemeld[0].ISID, cCentrum);
    FDialogs.Clear();
    // "Nieuwe cursist": the mode is off for the next participant.
    Volgende(wizard);
    EXPECT_FALSE(wizard->CallFromHVN());
    EXPECT_EQ(f->HVNRecord.ISID, -1);
}

TEST_F(VwoinschrijfwizardRefTest, AClassChangeShowsTheStopTabAndKeepsTheCallersJobUntilTheWayBack)
{
    TQumoForm beller;
    beller.SetConnection(FServer.Connection());
    const int eigenJob = beller.GetJobID();
    // Writes the rows the caller prepares in advance. They are counted at once, and the check that
    // there are some keeps the later comparison from being one of 0 with 0.
    beller.PrepareJob(347, eigenJob, TQumoForm::CreateJobData({0, 0, cRaes, 0.0, -1, -1, -1, -1, 0}));
    const int rijen = Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(eigenJob)).toInt();
    ASSERT_GT(rijen, 0);
    // Counts the calls of the completion callback. It has to stay 0, because the class change is
    // broken off by the reset and never carried out.
    int klaar = 0;
    TVWOInschrijfWizardForm* wizard = Open([&](TVWOInschrijfWizardForm& w) {
        w.SetleerlingID(cRaes);
        w.SetInschrijfDatum(QDate(2027, 9, 1));
        w.FWizard->VWOCursussenFrame1->DefaultISID = cCentrum;
        w.JobID = eigenJob;
        w.SetKlaswisselOK([&] { ++klaar; });
        w.SetKlasWissel(true);
        w.SetKlaswisselDatum(QDate(2027, 10, 1));
    });
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    TVWOCursussenFrame* c = f->VWOCursussenFrame1;
    EXPECT_TRUE(wizard->CallFromKlaswissel());
    EXPECT_EQ(wizard->KlaswisselDatum, QDate(2027, 10, 1));
    EXPECT_EQ(c->KlaswisselDatum, QDate(2027, 10, 1));
    EXPECT_EQ(f->InsCursistFrame->Inschrijfdatum, QDate(2027, 9, 1));
    // The caller's prepared job stays.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(eigenJob)).toInt(), rijen);
    // The index stays valid after the reset, because the tab is hidden and shown again but not
    // taken out of the tab widget.
    const int stop = c->PCCursussen->indexOf(c->TSStop);
    EXPECT_TRUE(c->PCCursussen->isTabVisible(stop));
    EXPECT_EQ(c->PCCursussen->currentWidget(), c->TSStop);
    // Reset: the mode is off, the tab hidden again and the job cleaned.
    f->AResetExecute();
    EXPECT_FALSE(wizard->CallFromKlaswissel());
    EXPECT_FALSE(c->PCCursussen->isTabVisible(stop));
    EXPECT_EQ(c->PCCursussen->currentWidget(), c->TSGeselecteerd);
    // After the reset the job belongs to the next participant, so the prepared rows that were kept
    // at the start are now removed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(eigenJob)).toInt(), 0);
    EXPECT_EQ(klaar, 0);
}

TEST_F(VwoinschrijfwizardRefTest, TheWaitingListKeepsItsPreparedJob)
{
    TQumoForm beller;
    beller.SetConnection(FServer.Connection());
    const int eigenJob = beller.GetJobID();
    beller.PrepareJob(347, eigenJob, TQumoForm::CreateJobData({0, 0, cRaes, 0.0, -1, -1, -1, -1, 0}));
    const int rijen = Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(eigenJob)).toInt();
    TVWOInschrijfWizardForm* wizard = Open([&](TVWOInschrijfWizardForm& w) {
        w.SetleerlingID(cRaes);
        w.SetInschrijfDatum(QDate(2027, 9, 1));
        w.JobID = eigenJob;
        // The callback is set because the caller does so; it is empty, as no enrolment is carried
        // out here.
        w.SetWachtlijstVerwerkingOK([] {});
        w.FWizard->VWOCursussenFrame1->DefaultISID = cCentrum;
        w.SetWachtlijstVerwerking(true);
    });
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    EXPECT_TRUE(wizard->CallFromWachtlijstVerwerking());
    // The list is typed on the common base class because the five pages are of different classes.
    // The mode is a field of that base, held by each page separately, so one that was passed over
    // when switching on would show here.
    for (TVWOInschrijvingFrame* page : std::initializer_list<TVWOInschrijvingFrame*>{
             f->InsCursistFrame, f->VWOCursussenFrame1, f->VWOBetalingFrame1, f->VWOBevestigingsFrame1,
             f->VWOInschrijvingLogFrame1})
        EXPECT_TRUE(page->WachtlijstVerwerking);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(eigenJob)).toInt(), rijen);
    EXPECT_EQ(f->InsCursistFrame->CursistID(), cRaes);
    f->AResetExecute();
    EXPECT_FALSE(wizard->CallFromWachtlijstVerwerking());
    EXPECT_FALSE(f->VWOBetalingFrame1->WachtlijstVerwerking);
}

// --- the stored preferences and the preference page

TEST_F(VwoinschrijfwizardTest, ThePreferencesAreStoredInTheirOrderAndReadBackButTheUnstoredStartOff)
{
    // The expected keys in the order in which they must stand in the file. Order matters to the
    // test: the list read back is compared as a whole.
    const QStringList sleutels{S("ControleRijksregisternummer"), S("GeboortedatumEnGeslachtUitRR"),
                               S("Verblijfsdocument"), S("RVAC98"), S("NATION"), S("LANDDIPL"), S("DIPLOMA"),
                               S("WERKSITUATIE"), S("VestBet"), S("PaymentTerminal"), S("Beeldmateriaal"),
                               S("ControleVoorvereisten"), S("Tariefsuggestie"),
                               S("ControleMeervoudigeInschrijvingen"), S("GeenControleDerden"), S("CursHeight"),
                               S("DoExtraReports"), S("BEV"), S("BVV"), S("AantalIBAfdrukken"),
                               S("AantalEVAfdrukken"), S("ControleTebetalenBetaald")};
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    TVWOInschrijfWizardFrame* f = wizard->FWizard;
    // Values are chosen for fields on several pages, because the settings are gathered from the
    // pages and not held in one place. The ones that are not stored are switched on too, so that
    // their being off after reopening means something.
    f->InsCursistFrame->DefRVAC98 = true;
    f->InsCursistFrame->DefaultNationaliteit = 12;
    f->InsCursistFrame->DefaultBeeldmateriaal = 1;
    f->VWOBetalingFrame1->DefaultVestigingID = 97401;
    f->VWOBetalingFrame1->DefaultPaymentTerminalID = 97902;
    f->VWOBetalingFrame1->DoenBetaalwijzeOnbekend = true;
    f->VWOCursussenFrame1->Alwaystariefsuggestie = true;
    f->VWOBevestigingsFrame1->NRIB = 2;
    f->VWOBevestigingsFrame1->NREV = 4;
    wizard->ExtraReports.Add(S("Verklaring op eer"));
    wizard->ExtraReports.Add(S("MiFare kaart"));
    wizard->SetPrintExtraReports(true);
    wizard->SetSkipPrintInvoice(true);
    // Setting the property on the form has to reach the pages that act on it, which keep a copy of
    // their own.
    EXPECT_TRUE(f->VWOBevestigingsFrame1->PrintExtra);
    EXPECT_TRUE(f->VWOInschrijvingLogFrame1->FSkipPrintInvoice);
    wizard->SaveFormSettings();

    // A new object reads the settings file itself, so the check is on what was written and not on
    // values still held by the form.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    TStringList keys;
    ini.ReadSection(S("TVWOInschrijfWizardForm"), keys);
    QStringList volgorde;
    // Other keys of the section are passed over, while the listed ones keep the order of the file.
    // A missing key and a misplaced one therefore both make the comparison fail.
    for (const QString& k : keys.ToQStringList())
        if (sleutels.contains(k))
            volgorde << k;
    EXPECT_EQ(volgorde, sleutels);
    TStringList lijst;
    ini.ReadSectionValues(S("TVWOInschrijfWizardForm.IWExtraReports"), lijst);
    // A list is stored as numbered items counted from 0, followed by their number, so the order of
    // the forms survives.
    EXPECT_EQ(lijst.ToQStringList(), (QStringList{S("Item0=Verklaring op eer"), S("Item1=MiFare kaart"), S("Count=2")}));
    // Gone before the second opening, so the values read below come from the file and not from a
    // screen that is still open.
    delete wizard;

    TVWOInschrijfWizardForm* weer = Open();
    ASSERT_NE(weer, nullptr);
    TVWOInschrijfWizardFrame* g = weer->FWizard;
    EXPECT_TRUE(g->InsCursistFrame->DefRVAC98);
    EXPECT_EQ(g->InsCursistFrame->DefaultNationaliteit, 12);
    EXPECT_EQ(g->InsCursistFrame->DefaultBeeldmateriaal, 1);
    EXPECT_EQ(g->VWOBetalingFrame1->DefaultVestigingID, 97401);
    EXPECT_EQ(g->VWOBetalingFrame1->DefaultPaymentTerminalID, 97902);
    EXPECT_TRUE(g->VWOCursussenFrame1->Alwaystariefsuggestie);
    EXPECT_EQ(g->VWOBevestigingsFrame1->NRIB, 2);
    EXPECT_EQ(g->VWOBevestigingsFrame1->NREV, 4);
    EXPECT_EQ(weer->ExtraReports.ToQStringList(), (QStringList{S("Verklaring op eer"), S("MiFare kaart")}));
    EXPECT_TRUE(weer->PrintExtraReports());
    EXPECT_TRUE(g->VWOInschrijvingLogFrame1->FPrintExtra);
    // Not stored: off on every opening.
    EXPECT_FALSE(g->VWOBetalingFrame1->DoenBetaalwijzeOnbekend);
    EXPECT_FALSE(weer->SkipPrintInvoice());
    EXPECT_FALSE(g->VWOInschrijvingLogFrame1->FSkipPrintInvoice);
}

TEST_F(VwoinschrijfwizardTest, ThePreferencePageShowsAndWritesTheWizardsSettings)
{
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->SettingsFrameClass().ClassName, S("TVWOInschrijfwizardPrefsFrame"));
    wizard->ExtraReports.Add(S("Verklaring op eer"));
    // A name that is not among the reports on offer. The page cannot show it, so it tests whether
    // saving without a change loses it.
    wizard->ExtraReports.Add(S("Onbekend formulier"));
    TVWOInschrijfwizardPrefsFrame frame;
    frame.SetForm(wizard);
    frame.Load();
    EXPECT_EQ(frame.GetTabCaption(), S("VWO Inschrijvingswizard"));
    // The list follows the reports on offer and not the stored list: two items in the fixed order,
    // ticked when their name is stored.
    ASSERT_EQ(frame.LBExtraForms->count(), 2);
    EXPECT_EQ(frame.LBExtraForms->item(0)->text(), S("MiFare kaart"));
    EXPECT_EQ(frame.LBExtraForms->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frame.LBExtraForms->item(1)->text(), S("Verklaring op eer"));
    EXPECT_EQ(frame.LBExtraForms->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(frame.Modified());
    // Nothing changed: the list and its order stay.
    frame.Save();
    EXPECT_EQ(wizard->ExtraReports.ToQStringList(), (QStringList{S("Verklaring op eer"), S("Onbekend formulier")}));
    // One tick changed: modified, and the list is the ticked names.
    frame.LBExtraForms->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(frame.Modified());
    frame.CBPrintExtra->setChecked(true);
    frame.CBSkipPrintInvoice->setChecked(true);
    frame.SEAantalInschrijvingsBewijzen->setValue(3);
    frame.CBAutoVoorvereisten->setChecked(true);
    frame.Save();
    EXPECT_FALSE(frame.Modified());
    EXPECT_EQ(wizard->ExtraReports.ToQStringList(), (QStringList{S("MiFare kaart"), S("Verklaring op eer")}));
    EXPECT_TRUE(wizard->PrintExtraReports());
    EXPECT_TRUE(wizard->FWizard->VWOBevestigingsFrame1->PrintExtra);
    EXPECT_TRUE(wizard->SkipPrintInvoice());
    EXPECT_EQ(wizard->FWizard->VWOBevestigingsFrame1->NRIB, 3);
    EXPECT_TRUE(wizard->FWizard->VWOCursussenFrame1->AlwaysCheckVoorvereisten);
    // Backspace clears the picture consent.
    frame.cmbToestemmingPub->setCurrentIndex(0);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the result can be read on the next line.
    QCoreApplication::sendEvent(frame.cmbToestemmingPub, &backspace);
    EXPECT_EQ(frame.cmbToestemmingPub->currentIndex(), -1);
    // The lists of the frame are the server's.
    EXPECT_TRUE(frame.CDSvestigingen->Active());
    EXPECT_TRUE(frame.CDSPaymentTerminal->Active());
    // At least two, so the demo data may gain terminals without breaking the test.
    EXPECT_GE(frame.CDSPaymentTerminal->RecordCount(), 2);
}

TEST_F(VwoinschrijfwizardTest, TheExtraFormsOfOneEnrolmentStartFromTheStoredListAndAreKeptAsAdjusted)
{
    TVWOInschrijfWizardForm* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    wizard->ExtraReports.Add(S("Verklaring op eer"));
    // The button follows the box "extra forms" of the confirmation page.
    wizard->FWizard->VWOBevestigingsFrame1->CBExtra->setChecked(true);
    ASSERT_TRUE(wizard->FWizard->VWOBevestigingsFrame1->BExtraFormulieren->isEnabled());
    QStringList aangevinkt;
    // The ticks are read before they are changed, so aangevinkt holds what the dialog started
    // from. The ticks are then swapped, which makes the adjusted list differ from the stored one
    // in both items.
    Modaldialogs::OnModal<TVWOIWExtraFormulierenDlg>([&](TVWOIWExtraFormulierenDlg& d) {
        aangevinkt = d.CheckedNames();
        ASSERT_EQ(d.CLBFormulieren->count(), 2);
        d.CLBFormulieren->item(0)->setCheckState(Qt::Checked);
        d.CLBFormulieren->item(1)->setCheckState(Qt::Unchecked);
        d.accept();
    });
    wizard->FWizard->VWOBevestigingsFrame1->BExtraFormulieren->click();
    EXPECT_EQ(aangevinkt, QStringList{S("Verklaring op eer")});
    EXPECT_TRUE(wizard->FWizard->PrintAangepasteExtraReports);
    // The choice goes into a list of its own, and the stored preference on the next line is
    // untouched: the change holds for this enrolment only.
    EXPECT_EQ(wizard->AangepasteExtraReports().ToQStringList(), QStringList{S("MiFare kaart")});
    EXPECT_EQ(wizard->ExtraReports.ToQStringList(), QStringList{S("Verklaring op eer")});
    // Opened again it starts from the adjusted list; the reset forgets it.
    Modaldialogs::OnModal<TVWOIWExtraFormulierenDlg>([&](TVWOIWExtraFormulierenDlg& d) {
        aangevinkt = d.CheckedNames();
        d.reject();
    });
    wizard->FWizard->VWOBevestigingsFrame1->BExtraFormulieren->click();
    EXPECT_EQ(aangevinkt, QStringList{S("MiFare kaart")});
    wizard->FWizard->AResetExecute();
    // With the flag off the prints take the stored list again, so the choice for this participant
    // does not pass to the next.
    EXPECT_FALSE(wizard->FWizard->PrintAangepasteExtraReports);
}
