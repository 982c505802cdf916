// The class council's deliberation on the demo school, walked from the
// institutions through class 2A of Sint-Michiels to a pupil: the pupil's
// description, the Dutch-language primary education box, the previous
// year's information, one advice memo per career, the work advice, the
// print parameters and the pupil cards of the class. And the print of the
// deliberation report (PV): models, groupings, their selection lists, the
// preparation by job 25 and the report files.

#include "Frmafdrukpv.h"
#include "Frmdeliberatie.h"
#include "Fraleerlinggetuigschrift.h"
#include "Frmloopbaanmemo.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Opens the screens along the same links as a user: institution 2, class 7, then a pupil. Each
// form takes its data from the current row of the one before it, so the helpers locate a row
// before they open the next link. Tests that need other data change the database first and open
// the chain afterwards.
class DeliberatieTest : public TModuleTest
{
protected:
    DeliberatieTest() : TModuleTest("DeliberatieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
        // TypeSchool gives a reference to a setting that lives outside the fixture. Setting it for
        // each test keeps the one that switches to tsBasisSchool from influencing the next.
        Adminprefs::TypeSchool() = tsSecundaireSchool;
    }

    // The list of the pupils of class 2A, opened through the chain.
    TDelibLLperKlasForm* Leerlingen()
    {
        // The chain starts without a browser above it. A failed cast gives null and is returned at
        // once, because the next step would use the pointer.
        auto* instellingen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TDelibBrowseISForm")));
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        auto* klassen = dynamic_cast<TDelibBrowseKlassenForm*>(instellingen->OpenFormLink(S("Klassen")));
        EXPECT_NE(klassen, nullptr);
        if (klassen == nullptr)
            return nullptr;
        EXPECT_TRUE(klassen->MainDataSet()->Locate(S("KL_ID"), 7));
        auto* leerlingen = dynamic_cast<TDelibLLperKlasForm*>(klassen->OpenFormLink(S("Leerlingen")));
        EXPECT_NE(leerlingen, nullptr);
        return leerlingen;
    }

    // Each call builds a new chain of forms, so a loop can update the database and call this again
    // to read the new values. The result is null when a link does not open the expected form.
    TDeliberatieForm* Deliberatie(int llID)
    {
        TDelibLLperKlasForm* leerlingen = Leerlingen();
        if (leerlingen == nullptr)
            return nullptr;
        EXPECT_TRUE(leerlingen->MainDataSet()->Locate(S("LL_ID"), llID));
        auto* form = dynamic_cast<TDeliberatieForm*>(leerlingen->OpenFormLink(S("Klassenraad")));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The parameters a print of the report hands to its layout.
    static QStringList PrintParams(TQumoForm* form, const QString& report, const QString& file)
    {
        QStringList params;
        // The hook is called while ReportExport runs and copies the "name=value" lines out. The
        // export goes to a file, so no preview or printer is needed; an exception from it passes
        // on to the caller.
        form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
        form->ReportExport(report, S("PDF"), file, false);
        return params;
    }
};

// --- the deliberation -------------------------------------------------------------------------

TEST_F(DeliberatieTest, TheScreensAreRegisteredWithTheirCaptionsAndLinks)
{
    struct TCase
    {
        const char* klasse;
        QString pad;
    };
    // The three browse forms have an empty path: they are registered, but are reached through the
    // chain and not from a menu entry of their own.
    const QList<TCase> cases = {{"TDeliberatieForm", S("Hulpschermen|Evaluatie|Deliberatie klassenraad")},
                                {"TAfdrukPVForm", S("Hulpschermen|Evaluatie|Afdruk proces verbaal")},
                                {"TDelibBrowseISForm", QString()},
                                {"TDelibBrowseKlassenForm", QString()},
                                {"TDelibLLperKlasForm", QString()}};
    for (const TCase& c : cases) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(c.klasse));
        ASSERT_NE(def, nullptr) << c.klasse;
        EXPECT_EQ(def->MenuPath, c.pad) << c.klasse;
        EXPECT_EQ(def->TopMenu, S("Leerlingen")) << c.klasse;
    }
    // Made directly, without Mgrdock and without a browser, so this looks at the fixed properties
    // only. The test owns the forms and deletes them itself.
    auto* form = new TDeliberatieForm;
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Deliberatie klassenraad "));
    EXPECT_EQ(form->TabCaption(), S("Klassenraad"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("TDelibLLperKlasForm"));
    delete form;
    auto* klassen = new TDelibBrowseKlassenForm;
    EXPECT_EQ(klassen->Caption(), S("LL Hulpschermen Deliberatie Overzicht klassen"));
    ASSERT_NE(klassen->FormLinkByName(S("Contactpersonen")), nullptr);
    EXPECT_EQ(klassen->FormLinkByName(S("Contactpersonen"))->FormClassName, S("TKLContactForm"));
    EXPECT_EQ(klassen->DefaultFormLink()->Name, S("Leerlingen"));
    delete klassen;
    auto* pv = new TAfdrukPVForm;
    EXPECT_EQ(pv->Caption(), S("LL Hulpschermen Afdruk proces verbaal"));
    delete pv;
}

TEST_F(DeliberatieTest, TheMenuOpensTheDeliberationWithItsBrowseChain)
{
    // The chain is built from the bottom up here: the form names its default browser, that one has
    // its own, up to the list of institutions. The casts check every step.
    auto* form = dynamic_cast<TDeliberatieForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TDeliberatieForm")));
    ASSERT_NE(form, nullptr);
    auto* leerlingen = dynamic_cast<TDelibLLperKlasForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(leerlingen, nullptr);
    auto* klassen = dynamic_cast<TDelibBrowseKlassenForm*>(leerlingen->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    EXPECT_NE(dynamic_cast<TDelibBrowseISForm*>(klassen->GetMasterBrowserForm()), nullptr);
    // Following the chain to Ella.
    auto* instellingen = dynamic_cast<TQumoDBForm*>(klassen->GetMasterBrowserForm());
    // The order runs from the top down. Each Locate refills the list below it, so a class or pupil
    // chosen earlier would not stay current.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(klassen->MainDataSet()->Locate(S("KL_ID"), 7));
    ASSERT_TRUE(leerlingen->MainDataSet()->Locate(S("LL_ID"), 13));
    EXPECT_TRUE(form->Beschrijving().contains(S("Leerling: Vermeulen Ella"))) << form->Beschrijving().toStdString();
    // Career 33 is Ella's; the certificate frame must have followed the pupil to it by way of the
    // master lists.
    EXPECT_EQ(form->FGetuigschrift()->CDSLeerlingGetuigschrift()->ParamByName(S("LB_ID"))->AsInteger(), 33);
}

TEST_F(DeliberatieTest, TheDescriptionNamesTheClassNumberOnlyWhenThereIsOne)
{
    struct TCase
    {
        const char* nummer;
        QString tekst;
    };
    // The text goes into the UPDATE without quotes, so "NULL" becomes a real NULL. Without a
    // number the whole part "Nr. 4," has to go, its comma included.
    const QList<TCase> cases = {{"4", S("Klas: 2A,  Nr. 4,  Leerling: Vermeulen Ella")},
                                {"NULL", S("Klas: 2A,  Leerling: Vermeulen Ella")}};
    for (const TCase& c : cases) {
        Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = %1 WHERE LB_ID = 33").arg(S(c.nummer)));
        TDeliberatieForm* form = Deliberatie(13);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Beschrijving(), c.tekst) << c.nummer;
        EXPECT_EQ(form->FGetuigschrift()->CDSLeerlingGetuigschrift()->ParamByName(S("LB_ID"))->AsInteger(), 33);
        // The other datasets must stand on the same career as the description, whether or not
        // there is a class number.
        EXPECT_EQ(form->CDSextraInfo()->FieldByName(S("LB_ID"))->AsInteger(), 33);
    }
    // The last argument tells whether there is a pupil at all; with false the text is fixed, and
    // the empty parts do not show up as loose labels.
    EXPECT_EQ(TDeliberatieForm::Omschrijving(QString(), QString(), QString(), QString(), false), S("Geen leerlingen"));
}

TEST_F(DeliberatieTest, DutchPrimaryEducationTicksGreysOrClearsTheBox)
{
    struct TCase
    {
        const char* code;
        Qt::CheckState state;
    };
    // The box has three states: ticked for yes, greyed for not applicable and cleared for no.
    const QList<TCase> cases = {{"J", Qt::Checked}, {"NVT", Qt::PartiallyChecked}, {"N", Qt::Unchecked}};
    for (const TCase& c : cases) {
        // The career holds the key of the parameter and not its code, so the code is looked up
        // within type GBNL. MIN keeps the subquery to a single value.
        Exec(S("UPDATE LOOPBAAN SET LB_BASISONDERWIJSNL_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'GBNL' "
               "AND P_CODE = '%1') WHERE LB_ID = 33")
                 .arg(S(c.code)));
        TDeliberatieForm* form = Deliberatie(13);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CBBasisNL()->checkState(), c.state) << c.code;
        EXPECT_EQ(form->CBBasisNL()->text(), S("Basisondw. NL taal"));
    }
    EXPECT_EQ(TDeliberatieForm::BasisNLVinkje(S("J")), S("+"));
    EXPECT_EQ(TDeliberatieForm::BasisNLVinkje(S("NVT")), QString());
    // A code outside the known ones counts as no, and does not leave the box grey.
    EXPECT_EQ(TDeliberatieForm::BasisNLVinkje(S("X")), S("-"));
}

TEST_F(DeliberatieTest, ThePreviousYearsInformationFollowsThePreviousCareer)
{
    // Warre's career 34 follows career 14, which has information.
    TDeliberatieForm* form = Deliberatie(14);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& vorig = *form->FInfoVorigJaar()->CDSLoopbaanInfo();
    ASSERT_TRUE(vorig.Active());
    EXPECT_EQ(vorig.FieldByName(S("IN_COMMENTAAR"))->AsString(), S("Gesprek over de studiekeuze"));
    // Last year's information is there to read. Both ways to start a change must throw, so the
    // refusal sits in the dataset and not just in the controls.
    EXPECT_ANY_THROW(vorig.Edit());
    EXPECT_ANY_THROW(vorig.Insert());
    form->close();

    // NULL and 0 both mean that there is no previous career. The dataset then stays closed, which
    // a caller has to test before it reads a field.
    for (const char* waarde : {"NULL", "0"}) {
        Exec(S("UPDATE LOOPBAAN SET LB_VORIGJAARLOOPBAAN_FK = %1 WHERE LB_ID = 34").arg(S(waarde)));
        TDeliberatieForm* zonder = Deliberatie(14);
        ASSERT_NE(zonder, nullptr);
        EXPECT_FALSE(zonder->FInfoVorigJaar()->CDSLoopbaanInfo()->Active()) << waarde;
        zonder->close();
    }
}

TEST_F(DeliberatieTest, ACareerKeepsOneAdviceAndOneMotivation)
{
    TDeliberatieForm* form = Deliberatie(14);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& advies = *form->FAdvies()->CDSMemo();
    ASSERT_TRUE(advies.Active());
    // Career 34 has two memo rows in the table, but this frame shows one, because the advice and
    // the motivation are kept apart. With one row present a further Insert throws.
    EXPECT_EQ(advies.RecordCount(), 1);
    EXPECT_ANY_THROW(advies.Insert());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAANMEMO WHERE BM_LOOPBAAN_FK = 34")).toInt(), 2);

    // Ella has neither: an advice can be written once.
    TDeliberatieForm* ella = Deliberatie(13);
    ASSERT_NE(ella, nullptr);
    TQumoClientDataSet& leeg = *ella->FAdvies()->CDSMemo();
    ASSERT_TRUE(leeg.Active());
    EXPECT_EQ(leeg.RecordCount(), 0);
    // The refusal depends on the number of rows: with none, Insert is allowed. Cancel drops the
    // new row again, so nothing is written for Ella.
    EXPECT_NO_THROW(leeg.Insert());
    leeg.Cancel();
}

TEST_F(DeliberatieTest, TheWorkAdviceShowsOnlyInSecondarySchools)
{
    // The type has to be set before the form opens, since each round makes a new form and looks at
    // the panel from there.
    for (const TTypeSchool type : {tsSecundaireSchool, tsBasisSchool}) {
        Adminprefs::TypeSchool() = type;
        TDeliberatieForm* form = Deliberatie(14);
        ASSERT_NE(form, nullptr);
        // isVisible is false for every child of a window that is not shown, so without this the
        // secondary school case would fail.
        form->show();
        EXPECT_EQ(form->PArbeidsgAdvies()->isVisible(), type == tsSecundaireSchool);
        // Hiding the panel does not change its data: the dataset stands on career 34 for both
        // types of school.
        EXPECT_EQ(form->CDSLoopbaanArbeidsgAdvies()->FieldByName(S("LB_ID"))->AsInteger(), 34);
        form->close();
    }
    TDeliberatieForm* form = Deliberatie(14);
    ASSERT_NE(form, nullptr);
    // This panel edits the career that is there. A new row would be a new career, so Insert is
    // refused, here with the type still on tsBasisSchool from the loop.
    EXPECT_ANY_THROW(form->CDSLoopbaanArbeidsgAdvies()->Insert());
}

TEST_F(DeliberatieTest, TheTabsShowTheMemoPanelAndChooseTheTeachers)
{
    TDeliberatieForm* form = Deliberatie(14);
    ASSERT_NE(form, nullptr);
    form->show();
    struct TCase
    {
        int tab;
        bool memos;
    };
    // Tab 0 comes last, after two tabs that hide the memo panel, so the test also sees the panel
    // come back.
    for (const TCase& c : QList<TCase>{{1, true}, {2, false}, {3, false}, {0, true}}) {
        form->Pages()->setCurrentIndex(c.tab);
        EXPECT_EQ(form->PMemos()->isVisible(), c.memos) << c.tab;
    }
    form->Pages()->setCurrentIndex(1);
    // One information frame serves two tabs. On tab 1 it works with the current career and offers
    // the staff now in service; on tab 3 the flag must be off again, or the choice of tab 1 would
    // stay behind.
    EXPECT_TRUE(form->FLBInfo()->FUseHuidigeLB);
    EXPECT_EQ(form->FLBInfo()->CDSSelectLeraar()->ProvName(), S("DSPSelectHuidigPersoneelInDienst"));
    EXPECT_TRUE(form->FLBInfo()->CDSSelectLeraar()->Active());
    form->Pages()->setCurrentIndex(3);
    EXPECT_FALSE(form->FLBInfo()->FUseHuidigeLB);
}

TEST_F(DeliberatieTest, ThePrintParametersFollowTheReportAndTheTab)
{
    Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = 4 WHERE LB_ID = 33"));
    QTemporaryDir dir;
    TDeliberatieForm* form = Deliberatie(13);
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        const char* rapport;
        int tab;
        QStringList verwacht;
        QString fout;
    };
    // A date that is not filled in reaches the layout as 29/12/1899 and not as an empty value.
    const QString geenDatum = S("29/12/1899");
    // For a pupil's report KL_ID is 0 and LL_ID is filled; the class list further on does hand
    // over its class. The last case asks for the certificate on a tab where it may not be printed,
    // so it has an error text and no parameters.
    const QList<TCase> cases = {
        {"Eindbeslissing", 0, {S("IS_ID=2"), S("IC_ID=0"), S("KL_ID=0"), S("LL_ID=13"), S("Duplicaat=0")}, {}},
        {"Brief aan de ouders", 1, {S("IS_ID=2"), S("KL_ID=0"), S("LL_ID=13"), S("AT_ID=0")}, {}},
        {"Getuigschrift", 2, {}, S("Getuigschrift en dupplicaat kunnen enkel afgedrukt worden vanop de tab Studiebewijzen")},
    };
    int n = 0;
    for (const TCase& c : cases) {
        form->Pages()->setCurrentIndex(c.tab);
        // Each case gets its own file name, p0.pdf, p1.pdf and so on, so a file of an earlier case
        // cannot disturb the check that a refused print leaves none.
        const QString file = dir.filePath(S("p%1.pdf").arg(n++));
        try {
            const QStringList params = PrintParams(form, S(c.rapport), file);
            // Reaching this line means that the export did not throw, which is wrong for a case
            // with an error text. The other way round, an unexpected exception is compared with an
            // empty text below and fails there with its message.
            EXPECT_TRUE(c.fout.isEmpty()) << c.rapport;
            for (const QString& p : c.verwacht)
                EXPECT_TRUE(params.contains(p)) << c.rapport << ": " << p.toStdString() << " in "
                                                << params.join(S(", ")).toStdString();
            EXPECT_TRUE(params.contains(S("van=") + geenDatum)) << params.join(S(", ")).toStdString();
            const QString tekst = Pdftext::Text(file);
            EXPECT_TRUE(tekst.contains(S(c.rapport))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(S("leerling 13"))) << tekst.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.fout) << c.rapport;
            EXPECT_FALSE(QFile::exists(file));
        }
    }
}

TEST_F(DeliberatieTest, TheCertificatePrintsOnItsTypesFormAndNeedsASigner)
{
    // Ella's certificate of this year, type A of the institution.
    Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, "
           "GT_TYPECLAUSULERING, GT_FLAGS) VALUES (77801, 33, 75108, '2027-06-30', 1, -1, 0)"));
    QTemporaryDir dir;
    TDeliberatieForm* form = Deliberatie(13);
    ASSERT_NE(form, nullptr);
    // The print takes the certificate that is current in this frame; its GT_ATTEST_FK, 75108,
    // comes back as AT_ID and decides the form that is printed.
    ASSERT_TRUE(form->FGetuigschrift()->CDSLeerlingGetuigschrift()->Locate(S("GT_ID"), 77801));
    const QStringList params = PrintParams(form, S("Getuigschrift"), dir.filePath(S("g.pdf")));
    // Read after the print, which is when the signer is determined. The same number must go to the
    // layout as IC_ID, where an ordinary report hands over 0.
    EXPECT_GT(form->Ondertekenaar(), 0);
    EXPECT_TRUE(params.contains(S("IC_ID=%1").arg(form->Ondertekenaar()))) << params.join(S(", ")).toStdString();
    EXPECT_TRUE(params.contains(S("AT_ID=75108"))) << params.join(S(", ")).toStdString();
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("g.pdf"))).contains(S("Oriënteringsattest A")));

    // Takes the person from every contact row of institution 2, so no row is left that could give
    // a signer. The form stays open: the signer has to be looked up again for each print and not
    // kept from the first.
    Exec(S("UPDATE INSTELLINGCP SET IC_PERSONEEL_FK = NULL WHERE IC_INSTELLING_FK = 2"));
    try {
        form->ReportExport(S("Getuigschrift"), S("PDF"), dir.filePath(S("h.pdf")), false);
        // Reached only when the export did not throw; without it a print without signer would pass
        // the test unnoticed.
        ADD_FAILURE() << "printed without a signer";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    }
    // The refusal has to come before the output is made, so that no empty or half certificate is
    // left on disk.
    EXPECT_FALSE(QFile::exists(dir.filePath(S("h.pdf"))));
}

TEST_F(DeliberatieTest, TheClassListPrintsTheCardsWithJob84)
{
    TDelibLLperKlasForm* leerlingen = Leerlingen();
    ASSERT_NE(leerlingen, nullptr);
    ASSERT_TRUE(leerlingen->MainDataSet()->Locate(S("LL_ID"), 13));
    QTemporaryDir dir;
    // The print itself runs the job: the list has a job number afterwards, and the layout gets
    // that number to find its rows.
    const QStringList params = PrintParams(leerlingen, S("Steekkaart voltijds"), dir.filePath(S("k.pdf")));
    EXPECT_GT(leerlingen->JobID(), 0);
    // The working date goes along twice, once day first to show and once month first for the
    // query: 17/12/2026 and 12/17/2026.
    for (const QString& verwacht : {S("IS_ID=2"), S("JOBID=%1").arg(leerlingen->JobID()), S("Werkdatum=17/12/2026"),
                                    S("SQLWerkdatum=12/17/2026")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << " in " << params.join(S(", ")).toStdString();
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_JOBID = %1").arg(leerlingen->JobID()))
                  .toInt(),
              0);
    const QStringList notulen = PrintParams(leerlingen, S("Notulen ingevuld"), dir.filePath(S("n.pdf")));
    const QString tekst = Pdftext::Text(dir.filePath(S("n.pdf")));
    EXPECT_TRUE(tekst.contains(S("Notulen klassenraad"))) << tekst.toStdString();

    // The class list prints for the whole class.
    auto* klassen = dynamic_cast<TDelibBrowseKlassenForm*>(leerlingen->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    const QStringList klas = PrintParams(klassen, S("Eindbeslissing (klassikaal)"), dir.filePath(S("e.pdf")));
    EXPECT_TRUE(klas.contains(S("IS_ID=2"))) << klas.join(S(", ")).toStdString();
    EXPECT_TRUE(klas.contains(S("KL_ID=7"))) << klas.join(S(", ")).toStdString();
    const QString klasTekst = Pdftext::Text(dir.filePath(S("e.pdf")));
    EXPECT_TRUE(klasTekst.contains(S("Eindbeslissing (klassikaal)"))) << klasTekst.toStdString();
}

// --- the deliberation report --------------------------------------------------------------------

TEST_F(DeliberatieTest, TheModelsGiveTheirGroupingsCodesAndFiles)
{
    using namespace Afdrukpv;
    EXPECT_EQ(GroeperingNummer(S("Per adm.groep")), 0);
    EXPECT_EQ(GroeperingNummer(S("Per school")), 5);
    // The name is compared with its capitals. A name that is not found gives 0, the same number as
    // "Per adm.groep", so 0 does not prove that the name was known.
    EXPECT_EQ(GroeperingNummer(S("per school")), 0);
    struct TCase
    {
        int model;
        int groepering;
        QString bestand;
    };
    // The file depends on both numbers. Full-time has a file for each of its groupings, part-time
    // uses pvDBSO.arf for 1 as well as 5, and models 3 and 5 have a separate file for grouping 1.
    // A pair without a layout, such as 3 with 0, gives an empty name.
    const QList<TCase> cases = {{0, 0, S("pvgAG.arf")},   {0, 1, S("pvgK.arf")},     {0, 2, S("pvgKG.arf")},
                                {2, 5, S("pvDBSO.arf")},  {2, 1, S("pvDBSO.arf")},   {3, 1, S("pvSOMgK.arf")},
                                {3, 3, S("pvSOM.arf")},   {5, 1, S("pvDuaalgK.arf")}, {5, 4, S("pvDuaal.arf")},
                                {3, 0, QString()}};
    for (const TCase& c : cases)
        EXPECT_EQ(RapportBestand(c.model, c.groepering), c.bestand) << c.model << "/" << c.groepering;
    // The code is not the position in the list: positions 0, 2, 3 and 5 give 1, 0, 2 and 3.
    // Putting a model elsewhere in the list therefore asks for a change in this translation too.
    EXPECT_EQ(ModelCode(0), 1);
    EXPECT_EQ(ModelCode(2), 0);
    EXPECT_EQ(ModelCode(3), 2);
    EXPECT_EQ(ModelCode(5), 3);
}

// Builds on the set-up of the deliberation tests and adds the report form. Its tests follow the
// order of the screen: choose a model and grouping, fetch the list, select, prepare, print and
// clear. The controls are found by their object names, so renaming one breaks the tests.
class AfdrukPVTest : public DeliberatieTest
{
protected:
    TAfdrukPVForm* OpenPV()
    {
        auto* form = dynamic_cast<TAfdrukPVForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TAfdrukPVForm")));
        EXPECT_NE(form, nullptr);
        if (form == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen != nullptr) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        }
        // Showing the form fills the model and its groupings, so this has to come before a test
        // chooses one.
        form->show();
        // The user chooses Sint-Michiels.
        form->findChild<TQumoLookupEdit*>(S("EInstelling"))->SetLookupID(2);
        return form;
    }
    // findText looks for the exact text, capitals included, and gives -1 when it is not there,
    // which leaves the box without a choice. The test on currentText after the call brings that to
    // light.
    static void KiesModel(TAfdrukPVForm* form, const char* tekst)
    {
        auto* model = form->findChild<QComboBox*>(S("EModel"));
        model->setCurrentIndex(model->findText(S(tekst)));
    }
    static void KiesGroepering(TAfdrukPVForm* form, const char* tekst)
    {
        auto* groepering = form->findChild<QComboBox*>(S("EGroepering"));
        groepering->setCurrentIndex(groepering->findText(S(tekst)));
    }
};

TEST_F(AfdrukPVTest, ChoosingAModelOffersItsGroupingsAndTheirJobs)
{
    // The dual model lists trainings, so one is added before the form opens; its code is what the
    // fetched list must contain.
    Exec(S("INSERT INTO OPLEIDINGSTRAJECT (OTJ_ID, OTJ_CODE, OTJ_TITEL) VALUES (77901, 'DU-ZORG', 'Duaal zorgkundige')"));
    TAfdrukPVForm* form = OpenPV();
    ASSERT_NE(form, nullptr);
    auto* groepering = form->findChild<QComboBox*>(S("EGroepering"));
    // At show the full-time model with its groupings.
    EXPECT_EQ(form->Model(), 0);
    EXPECT_EQ(groepering->count(), 3);
    EXPECT_EQ(groepering->currentText(), S("Per adm.groep"));
    struct TCase
    {
        const char* model;
        const char* groepering;
        bool groeperingAan;
        int job;
        QStringList codes;
    };
    // Part-time has a single grouping and switches the box off. It comes first, so the two later
    // models have to switch the box on again.
    const QList<TCase> cases = {
        {"Deeltijds beroepsonderwijs", "Per school", false, 118, {S("SMZ")}},
        {"Duaal onderwijs", "per opleiding", true, 485, {S("DU-ZORG")}},
        {"Voltijds onderwijs", "Per klas", true, 14, {S("2A")}},
    };
    for (const TCase& c : cases) {
        // The model goes first, because choosing it replaces the list of groupings from which the
        // next line picks.
        KiesModel(form, c.model);
        KiesGroepering(form, c.groepering);
        EXPECT_EQ(groepering->isEnabled(), c.groeperingAan) << c.model;
        EXPECT_EQ(groepering->currentText(), S(c.groepering)) << c.model;
        Trigger(form, "AOphalen");
        ASSERT_TRUE(form->CDSLijst->Active()) << c.model;
        QStringList codes;
        for (form->CDSLijst->First(); !form->CDSLijst->Eof(); form->CDSLijst->Next()) {
            EXPECT_EQ(form->CDSLijst->FieldByName(S("J_JOBTYPE"))->AsInteger(), c.job) << c.model;
            codes << form->CDSLijst->FieldByName(S("J_SHORTTEXT1"))->AsString();
        }
        // Asks whether the expected code is among the rows and not whether it is the only one, so
        // other classes or trainings in the demo school do no harm.
        for (const QString& code : c.codes)
            EXPECT_TRUE(codes.contains(code)) << c.model << ": " << codes.join(S(",")).toStdString();
        // After fetching, the model and the fetch action are locked, so that the list cannot
        // differ from the choices shown. ALeegmaken gives up the job, back to -1, and unlocks
        // them, which the next round needs.
        EXPECT_FALSE(form->findChild<QComboBox*>(S("EModel"))->isEnabled());
        EXPECT_FALSE(Enabled(form, "AOphalen"));
        Trigger(form, "ALeegmaken");
        EXPECT_EQ(form->JobID(), -1);
        EXPECT_TRUE(form->findChild<QComboBox*>(S("EModel"))->isEnabled());
    }
}

TEST_F(AfdrukPVTest, TheSeriesLabelAndAnEmptyDate)
{
    TAfdrukPVForm* form = OpenPV();
    ASSERT_NE(form, nullptr);
    auto* reeks = form->findChild<QSpinBox*>(S("EReeks"));
    auto* label = form->findChild<QLabel*>(S("LBeroepscommissie"));
    // Series 3 is the one for the appeals committee. Going back to 2 must bring the hint back, so
    // the label follows each change.
    reeks->setValue(3);
    EXPECT_EQ(label->text(), S("Beroepscommissie"));
    reeks->setValue(2);
    EXPECT_EQ(label->text(), S("Gebruik reeks 3 voor beroepscommissie"));
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    form->findChild<QPushButton*>(S("BDatumWissen"))->click();
    // Without a date nothing may be fetched. The action and the button are checked apart, since
    // the button is a control of its own.
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    EXPECT_FALSE(form->findChild<QPushButton*>(S("BOphalen"))->isEnabled());
}

TEST_F(AfdrukPVTest, PartTimeVocationalPrintsTheCommitteeAfterPreparing)
{
    TAfdrukPVForm* form = OpenPV();
    ASSERT_NE(form, nullptr);
    KiesModel(form, "Deeltijds beroepsonderwijs");
    form->findChild<QSpinBox*>(S("EReeks"))->setValue(3);
    Trigger(form, "AOphalen");
    QTemporaryDir dir;
    // Printing before preparing shows why and prints nothing.
    form->ReportExport(S("Proces verbaal"), S("PDF"), dir.filePath(S("vroeg.pdf")), false);
    EXPECT_EQ(FDialogs.Last().Text, S("Het afdrukken van de PV kan pas na \"Voorbereiden\" gebeuren."));
    EXPECT_FALSE(QFile::exists(dir.filePath(S("vroeg.pdf"))));

    // Preparing works on the selected rows, so the selection comes first. Per school there is one
    // row to select, hence the single record below.
    form->findChild<QPushButton*>(S("BSelectieAlles"))->click();
    Trigger(form, "AVoorbereiden");
    ASSERT_TRUE(form->CDSAfdrukLijst->Active());
    ASSERT_EQ(form->CDSAfdrukLijst->RecordCount(), 1);
    EXPECT_EQ(form->CDSAfdrukLijst->FieldByName(S("J_TEXT1"))->AsString(), S("3/1"));
    // The names are typed into the prepared row: J_TEXT2 returns as the chairman, voorzitter, and
    // J_TEXT3 as Lid1. Post comes before the print, which has to see them.
    form->CDSAfdrukLijst->Edit();
    form->CDSAfdrukLijst->FieldByName(S("J_TEXT2"))->SetAsString(S("Directeur Peeters"));
    form->CDSAfdrukLijst->FieldByName(S("J_TEXT3"))->SetAsString(S("Jansen"));
    form->CDSAfdrukLijst->Post();
    const QString file = dir.filePath(S("pv.pdf"));
    QStringList params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    form->ReportExport(S("Proces verbaal"), S("PDF"), file, false);
    // Members who are not filled in still go along, as "Lid2=" and "Lid3=". The school year is
    // named by its first year, 2026, while its dates run from 01/09/2026 to 30/06/2027.
    for (const QString& verwacht :
         {S("voorzitter=Directeur Peeters"), S("Lid1=Jansen"), S("Lid2="), S("Lid3="), S("Reeks=3"), S("IS_ID=2"),
          S("Schooljaar=2026"), S("begindatum=01/09/2026"), S("einddatum=30/06/2027"), S("DatumAfdruk=17/12/2026")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << " in " << params.join(S(", ")).toStdString();
    const QString tekst = Pdftext::Text(file);
    EXPECT_TRUE(tekst.contains(S("Proces-verbaal deeltijds beroepsonderwijs"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Directeur Peeters"))) << tekst.toStdString();
    // Kept before clearing, because ALeegmaken puts JobID back to -1 and the count needs the old
    // number. The rows of job 25, made by the preparation, must be gone as well.
    const int job = form->JobID();
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 25 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

} // namespace
