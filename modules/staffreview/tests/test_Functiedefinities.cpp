// The function definitions on the demo school, opened from "E&xtra|
// Systeemgegevens|Functiedefinities": a new definition, the level filter
// over flagged definitions, the detail lines and their order, copying a
// definition (job 275) and making a questionnaire of one (job 265) with
// the options dialog, and the three prints.

#include "Frmfunctiedefinities.h"
#include "Functiedefinitieregels.h"
#include "evaluation/Functiedefinitiejobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;

// Ids from the demo data: 154001 is the definition with code LKRBAS, 154002 the one with code
// LKRSEC. Section ids use the same number range, so 154001 in a list of sections is not this
// definition.
constexpr int cLeraarBasis = 154001;
constexpr int cLeraarSecundair = 154002;

class FunctiedefinitiesTest : public TModuleTest
{
protected:
    FunctiedefinitiesTest() : TModuleTest("FunctiedefinitiesTest") {}

    void PrepareServer() override
    {
        // The real handlers have to be registered first, because the loop below looks each one up
        // and registers a wrapped version under the same job number.
        Functiedefinitiejobs::RegisterFunctiedefinitieJobs(FServer.Server());
        // What jobs 275 and 265 got, as the server got them.
        for (int job : {Functiedefinitiejobs::JobCopierenFunctiedefinitie,
                        Functiedefinitiejobs::JobFunctiebeschrijvingNaarVragenlijst}) {
            // A copy of the handler, captured by value below, since the wrapper runs long after
            // this loop variable is gone. Only Execute is replaced in the second copy; its other
            // settings stay as registered.
            const TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler opgenomen = echt;
            opgenomen.Execute = [this, echt, job](TEmbeddedSession& session, int jobID, const QVariant& data) {
                // One row per call: job number, job id, then the job's own parameters. The
                // parameters therefore start at index 2, so the options mask of job 265 is at
                // index 3 and its section list at index 5. The row is added before the job runs,
                // so a job that fails is recorded too.
                FJobs << (QVariantList{job, jobID} + data.toList());
                return echt.Execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, opgenomen);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffreview");
    }

    // EXPECT is used here because a Google Test ASSERT can't be used in a function that returns a
    // value. Callers stop on null with their own ASSERT_NE.
    TFunctieDefinitiesForm* Open()
    {
        auto* form = OpenFromMenu<TFunctieDefinitiesForm>();
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Exports the report to PDF and returns its text. Each print gets a new file name (1.pdf,
    // 2.pdf), so a later print in the same test never reads the result of an earlier one. When no
    // file was made the text is empty, so a check that something is absent only means something
    // next to a check that something else is present.
    QString Afdruk(TQumoForm* form, const char* rapport)
    {
        const QString file = FDir.filePath(S("%1.pdf").arg(++FAfdrukken));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
    }

    QList<QVariantList> FJobs;
    // Removed with the PDF files in it when the fixture is destroyed, which Google Test does after
    // each test.
    QTemporaryDir FDir;
    int FAfdrukken = 0;
};

TEST(Functiedefinitieregels, LevelsFilterOrderAndOptions)
{
    using namespace Functiedefinitieregels;
    const QList<TNiveau>& niveaus = Niveaus();
    ASSERT_EQ(niveaus.size(), 9);
    EXPECT_EQ(S(niveaus.at(5).Box), S("&CVO"));
    // The position in the list is not the bit number: the level at index 5 has bit 6, thus mask
    // value 64. The menu actions and check boxes of the form go by the bit number.
    EXPECT_EQ(niveaus.at(5).Bit, 6);
    EXPECT_EQ(S(niveaus.at(8).Menu), S("OND NG"));
    EXPECT_EQ(S(niveaus.at(1).Kolom), S("Buitengewoon basis"));
    // A mask of 0 shows every definition; otherwise one shared bit is enough. Flags 130 against
    // mask 192 share 128 and are shown, flags 2 against 192 share nothing and are hidden. A
    // definition without any level disappears as soon as a filter is set.
    const struct
    {
        int Flags;
        int Mask;
        bool Toont;
    } filters[] = {{0, 0, true}, {2, 0, true}, {2, 64 | 128, false}, {64, 64 | 128, true}, {128 | 2, 64 | 128, true}, {0, 2, false}};
    for (const auto& f : filters)
        EXPECT_EQ(FilterToont(f.Flags, f.Mask), f.Toont) << f.Flags << " " << f.Mask;
    // The second argument is a bit number, not a mask: choosing bit 6 on an empty mask gives 64.
    // Switching it off clears that bit only, so 192 becomes 128.
    EXPECT_EQ(FilterNaKeuze(0, 6, true), 64);
    EXPECT_EQ(FilterNaKeuze(64 | 128, 6, false), 128);
    // Orders go in steps of ten, one step past the existing lines: none gives 10, three give (3 +
    // 1) * 10 = 40.
    for (const auto& [lijnen, volgorde] : {std::pair{0, 10}, std::pair{3, 40}})
        EXPECT_EQ(NieuweVolgorde(lijnen), volgorde);
    // The five options are bits 0 to 4 in argument order. The first and third give 1 + 4 = 5; the
    // second, fourth and fifth give 2 + 8 + 16 = 26.
    EXPECT_EQ(OptieMask(true, false, true, false, false), 5);
    EXPECT_EQ(OptieMask(false, true, false, true, true), 26);
}

TEST_F(FunctiedefinitiesTest, TheLevelFilterShowsDefinitionsSharingABit)
{
    // Added before the form opens, so that its first load already has them. 66 is 64 + 2, a
    // definition with two levels. ANDER has the CVO bit but type 2, and must not turn up under any
    // filter.
    Exec(S("INSERT INTO FUNCTIEBESCHRIJVING (FB_ID, FB_CODE, FB_TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE) VALUES "
           "(154101, 'CVO', 'Lesgever CVO', '2020-09-01', '2999-12-31', 64, 1), "
           "(154102, 'CLB', 'Medewerker CLB', '2020-09-01', '2999-12-31', 128, 1), "
           "(154103, 'CVOBAS', 'Lesgever CVO en basis', '2020-09-01', '2999-12-31', 66, 1), "
           "(154104, 'ANDER', 'Ander type', '2020-09-01', '2999-12-31', 64, 2)"));
    TFunctieDefinitiesForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Sorted by code: the three added definitions of type 1 between the two of the demo data.
    const QStringList alle{S("CLB"), S("CVO"), S("CVOBAS"), S("LKRBAS"), S("LKRSEC")};
    EXPECT_EQ(Column(*form->CDSDefinities(), "FB_CODE"), alle);
    QMenu* menu = form->FilterMenu();
    QAction* cvo = menu->findChild<QAction*>(S("AFilter6"));
    QAction* clb = menu->findChild<QAction*>(S("AFilter7"));
    ASSERT_NE(cvo, nullptr);
    EXPECT_EQ(cvo->text(), S("CVO"));
    // Each trigger toggles one level and keeps the others, so the mask goes from 0 to 64 to 192.
    // CVOBAS (66) stays through its bit 64; LKRBAS, with flags 2, drops out.
    cvo->trigger();
    clb->trigger();
    EXPECT_EQ(form->FilterMask(), 64 | 128);
    EXPECT_EQ(Column(*form->CDSDefinities(), "FB_CODE"), (QStringList{S("CLB"), S("CVO"), S("CVOBAS")}));
    // Opening the menu ticks the levels of the mask.
    cvo->setChecked(false);
    // The tick was removed with setChecked, which emits toggled but not triggered, so the mask
    // still has bit 6. The signal is emitted by hand, which spares the test a real popup.
    emit menu->aboutToShow();
    EXPECT_TRUE(cvo->isChecked());
    EXPECT_FALSE(menu->findChild<QAction*>(S("AFilter1"))->isChecked());
    // A second trigger takes the level out again: 192 without 128 leaves 64.
    clb->trigger();
    EXPECT_EQ(Column(*form->CDSDefinities(), "FB_CODE"), (QStringList{S("CVO"), S("CVOBAS")}));
    menu->findChild<QAction*>(S("AFilterAlle"))->trigger();
    EXPECT_EQ(form->FilterMask(), 0);
    EXPECT_EQ(Column(*form->CDSDefinities(), "FB_CODE"), alle);
}

TEST_F(FunctiedefinitiesTest, ANewDefinitionAndItsLinesInTheirOrder)
{
    TFunctieDefinitiesForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* def = form->CDSDefinities();
    // The second page stays hidden.
    EXPECT_FALSE(form->PCPages()->isTabVisible(1));
    // Boxes are asked for by bit number, as with the filter actions; a number that has no box
    // gives null.
    EXPECT_EQ(form->CBNiveau(6)->text(), S("&CVO"));
    EXPECT_EQ(form->CBNiveau(8), nullptr);
    Trigger(form, "ANieuw");
    EXPECT_EQ(def->FieldByName(S("FB_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(def->FieldByName(S("FB_TYPE"))->AsInteger(), 1);
    EXPECT_EQ(def->FieldByName(S("FB_VAN"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(def->FieldByName(S("FB_TOT"))->AsDate(), QDate(2999, 12, 31));
    def->FieldByName(S("FB_CODE"))->SetAsString(S("ZORG"));
    def->FieldByName(S("FB_TITEL"))->SetAsString(S("Zorgcoördinator"));
    // Bits 1 and 3, so 2 + 8 = 10, the first value of the saved row below.
    form->CBNiveau(1)->click();
    form->CBNiveau(3)->click();
    Trigger(form, "ABewaren");
    // Read back from the database rather than from the dataset, so the check covers what was
    // really saved. Rows gives one string per record, its columns joined by a bar.
    EXPECT_EQ(Rows(S("SELECT FB_FLAGS, FB_TYPE, FB_VAN, FB_TOT FROM FUNCTIEBESCHRIJVING WHERE FB_CODE = 'ZORG'")),
              QStringList{S("10|1|2026-12-17|2999-12-31")});

    // A fourth line of the primary teacher gets order 40.
    ASSERT_TRUE(def->Locate(S("FB_ID"), cLeraarBasis));
    QPointer<TQumoForm> geopend;
    // The pointer stays null when the link opens nothing. The cast then gives null as well, and
    // the assertion prints the dialogs that appeared instead.
    Qumodlg::RunAction([&] { geopend = form->OpenFormLink(S("Details")); });
    auto* details = dynamic_cast<TFunctieDefinitieDetailsForm*>(geopend.data());
    ASSERT_NE(details, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    TQumoClientDataSet* lijnen = details->CDSDetails();
    EXPECT_EQ(Column(*lijnen, "FBD_SECTIENIVEAU"), (QStringList{S("10"), S("20"), S("30")}));
    EXPECT_EQ(Column(*lijnen, "FBD_AARD"), (QStringList{S("Basis"), S("Basis"), S("Uitbreiding")}));
    EXPECT_EQ(Column(*lijnen, "SECTIE_CODE"), (QStringList{S("OPDR"), S("SAMEN"), S("PROF")}));
    Trigger(details, "ANieuw");
    EXPECT_EQ(lijnen->FieldByName(S("FBD_SECTIENIVEAU"))->AsInteger(), 40);
    EXPECT_EQ(lijnen->FieldByName(S("FBD_TYPERECORD"))->AsInteger(), 0);
    EXPECT_EQ(lijnen->FieldByName(S("FBD_FLAGS"))->AsInteger(), 0);
    // The id of a section, filled in after the defaults were checked. The record type goes from
    // its default 0 to 3, to show that saving keeps the choice.
    lijnen->FieldByName(S("FBD_SECTIETYPE_FKP"))->SetAsInteger(154003);
    lijnen->FieldByName(S("FBD_OMSCHRIJVING"))->SetAsString(S("Begeleidt stagiairs."));
    lijnen->FieldByName(S("FBD_TYPERECORD"))->SetAsInteger(3);
    Trigger(details, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT FBD_SECTIENIVEAU, FBD_TYPERECORD, FBD_FLAGS FROM FUNCTIEBESCHRIJVINGDETAIL "
                     "WHERE FBD_FUNCTIE_FK = %1 AND FBD_OMSCHRIJVING = 'Begeleidt stagiairs.'").arg(cLeraarBasis)),
              QStringList{S("40|3|0")});
}

TEST_F(FunctiedefinitiesTest, ACopyNeedsCodeAndTitleAndANewCodeOfItsType)
{
    TFunctieDefinitiesForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* def = form->CDSDefinities();
    ASSERT_TRUE(def->Locate(S("FB_ID"), cLeraarBasis));
    // A title of 80 characters is kept whole.
    const QString titel = S("Leraar lager onderwijs met bijzondere opdracht in de zorg en de begeleiding ABCD");
    // Guards the literal itself: after an edit that shortens it, the test would no longer prove
    // anything about titles of 80 characters.
    ASSERT_EQ(titel.size(), 80);
    // Runs the copy dialog once and returns the code and title it opened with, then whether it
    // stayed open after a blank title. The handler must be set before the action is triggered,
    // because the trigger only returns once the modal dialog has closed.
    const auto kopieer = [&](const QString& code, const QString& nieuweTitel) {
        QStringList gezien;
        Modaldialogs::OnModal<TFunctieDefinitieCopieerDialog>([&, code, nieuweTitel](TFunctieDefinitieCopieerDialog& dialog) {
            gezien << dialog.ECode()->text() << dialog.ETitel()->text();
            // Blanks only: refused, the dialog stays.
            dialog.ETitel()->setText(S("   "));
            dialog.BOK()->click();
            gezien << S(dialog.isVisible() ? "open" : "dicht");
            dialog.ECode()->setText(code);
            dialog.ETitel()->setText(nieuweTitel);
            dialog.BOK()->click();
        });
        form->findChild<QAction*>(S("ACopieer"))->trigger();
        return gezien;
    };
    // The dialog starts from the selected definition. The code LKRSEC is taken by another
    // definition, and the empty job list shows that this is found before the job is started.
    EXPECT_EQ(kopieer(S("LKRSEC"), titel), (QStringList{S("LKRBAS"), S("Leraar lager onderwijs"), S("open")}));
    EXPECT_EQ(FDialogs.Texts().value(0), S("1 of meerdere verplichte velden zijn niet ingevuld!!!"));
    EXPECT_EQ(FDialogs.Last().Text, S("Code 'LKRSEC' bestaat reeds !!!"));
    EXPECT_TRUE(FJobs.isEmpty());
    FDialogs.Clear();
    kopieer(S("LKRBAS2"), titel);
    FDialogs.Clear();
    ASSERT_EQ(FJobs.size(), 1);
    // Job 275 gets the id of the source, the new code and the new title, behind the job number and
    // job id.
    EXPECT_EQ(FJobs.first(), (QVariantList{275, -1, cLeraarBasis, S("LKRBAS2"), titel}));
    EXPECT_TRUE(Column(*def, "FB_CODE").contains(S("LKRBAS2")));
    // The copy has the new title, the flags of its source (2) and its own three detail lines.
    EXPECT_EQ(Rows(S("SELECT FB_TITEL, FB_FLAGS, (SELECT COUNT(*) FROM FUNCTIEBESCHRIJVINGDETAIL WHERE FBD_FUNCTIE_FK = FB_ID) "
                     "FROM FUNCTIEBESCHRIJVING WHERE FB_CODE = 'LKRBAS2'")),
              QStringList{titel + S("|2|3")});
}

TEST_F(FunctiedefinitiesTest, AQuestionnaireOfTheCheckedSectionsWithExclusiveOptions)
{
    TFunctieDefinitiesForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDefinities()->Locate(S("FB_ID"), cLeraarSecundair));
    QAction* evaluatie = form->findChild<QAction*>(S("AEvaluatie"));
    ASSERT_NE(evaluatie, nullptr);
    ASSERT_TRUE(evaluatie->isEnabled());
    QStringList secties;
    bool uitgesloten = false, terug = false;
    Modaldialogs::OnModal<TFunctieBeschrijvingToVragenLijstOptionsForm>(
        [&](TFunctieBeschrijvingToVragenLijstOptionsForm& dialog) {
            // The state of the list as the dialog opens: a plus for a checked section, a minus for
            // one that isn't. All are expected to start checked.
            for (int i = 0; i < dialog.LBSecties()->count(); ++i)
                secties << dialog.LBSecties()->item(i)->text()
                               + S(dialog.LBSecties()->item(i)->checkState() == Qt::Checked ? "+" : "-");
            EXPECT_EQ(dialog.EVraag()->text(), S("Geef de evaluatie voor onderdeel:"));
            // Options 0 and 4 exclude each other: checking one disables the other. Qt ignores
            // click() on a disabled button, so option 4 must still be unchecked. Option 0 then has
            // to be unchecked before option 4 can be chosen.
            dialog.CBOptie(0)->click();
            dialog.CBOptie(4)->click(); // disabled: nothing changes
            uitgesloten = !dialog.CBOptie(4)->isEnabled() && !dialog.CBOptie(4)->isChecked();
            dialog.CBOptie(0)->click();
            dialog.CBOptie(4)->click();
            terug = !dialog.CBOptie(0)->isEnabled() && dialog.CBOptie(4)->isChecked();
            dialog.CBOptie(2)->click();
            dialog.MAntwoorden()->setPlainText(S("Goed\nVoldoende\nOnvoldoende"));
            // The second section is left out.
            dialog.LBSecties()->item(1)->setCheckState(Qt::Unchecked);
            dialog.accept();
        });
    evaluatie->trigger();
    EXPECT_EQ(secties, (QStringList{S("Opdrachten en taken+"), S("Samenwerking+"), S("Professionele ontwikkeling+")}));
    EXPECT_TRUE(uitgesloten);
    EXPECT_TRUE(terug);
    ASSERT_EQ(FJobs.size(), 1);
    // Options 4 and 2 give 16 + 4 = 20. The second section is missing from the comma-separated
    // ids, and the question text comes last.
    EXPECT_EQ(FJobs.first(), (QVariantList{265, -1, cLeraarSecundair, 16 | 4, S("Goed\nVoldoende\nOnvoldoende"),
                                           S("154001,154003"), S("Geef de evaluatie voor onderdeel:")}));
    // One question per chosen section, mandatory, with "Niet van toepassing".
    EXPECT_EQ(Rows(S("SELECT VDD_VRAAG, VDD_OMSCHRIJVING, VDD_VERPLICHT, VDD_LIJST FROM EVALUATIEDEFINITIEDETAILS "
                     "JOIN EVALUATIEDEFINITIE ON VD_ID = VDD_EVALUATIEDEFINITIE_FK WHERE VD_CODE = 'LKRSEC' "
                     "ORDER BY VDD_CRITERIUM, VDD_VRAAG")),
              (QStringList{S("0|Leraar secundair onderwijs|-|"),
                           S("1|Geef de evaluatie voor onderdeel: Opdrachten en taken|+|Goed\nVoldoende\nOnvoldoende\n"
                             "Niet van toepassing"),
                           S("2|Geef de evaluatie voor onderdeel: Professionele ontwikkeling|+|Goed\nVoldoende\n"
                             "Onvoldoende\nNiet van toepassing")}));

    // No section checked: the job runs all the same, with an empty list.
    Modaldialogs::OnModal<TFunctieBeschrijvingToVragenLijstOptionsForm>(
        [](TFunctieBeschrijvingToVragenLijstOptionsForm& dialog) {
            // A new dialog starts with no options set: this handler touches only the sections, and
            // the mask in the job is 0, not the 20 of the first run.
            for (int i = 0; i < dialog.LBSecties()->count(); ++i)
                dialog.LBSecties()->item(i)->setCheckState(Qt::Unchecked);
            dialog.accept();
        });
    evaluatie->trigger();
    ASSERT_EQ(FJobs.size(), 2);
    EXPECT_EQ(FJobs.last().value(5), QVariant(QString()));
    EXPECT_EQ(FJobs.last().value(3), QVariant(0));
}

TEST_F(FunctiedefinitiesTest, ThePrintsOfTheDefinitionsAndTheirLines)
{
    TFunctieDefinitiesForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QString overzicht = Afdruk(form, "Overzicht functiebeschrijvingen");
    EXPECT_TRUE(overzicht.contains(S("Overzicht functiebeschrijvingen"))) << overzicht.toStdString();
    EXPECT_TRUE(overzicht.contains(S("Leraar lager onderwijs"))) << overzicht.toStdString();
    EXPECT_TRUE(overzicht.contains(S("LKRSEC"))) << overzicht.toStdString();
    // The card of a definition without its own template: the standard one.
    ASSERT_TRUE(form->CDSDefinities()->Locate(S("FB_ID"), cLeraarBasis));
    const QString fiche = Afdruk(form, "Fiche functiebeschrijving");
    // This check also proves that there was a print, without which the next one would pass on an
    // empty text. The sentence about the vakgroep belongs to the secondary teacher, so the card
    // holds the selected definition only.
    EXPECT_TRUE(fiche.contains(S("Bereidt de lessen voor en geeft ze volgens de leerplannen."))) << fiche.toStdString();
    EXPECT_FALSE(fiche.contains(S("Neemt deel aan de vakgroep."))) << fiche.toStdString();

    // From the lines the definition's own template is needed.
    QPointer<TQumoForm> geopend;
    Qumodlg::RunAction([&] { geopend = form->OpenFormLink(S("Details")); });
    auto* details = dynamic_cast<TFunctieDefinitieDetailsForm*>(geopend.data());
    ASSERT_NE(details, nullptr);
    Qumodlg::RunAction([&] { Afdruk(details, "Fiche functiebeschrijving"); });
    EXPECT_EQ(FDialogs.Last().Text, S("Geen formulier ingesteld voor afdruk van functiebeschrijving."));
    FDialogs.Clear();
    // The lines form stays open and follows the definition selected in the main form, so the same
    // print now gives the secondary teacher's card, for which a template is set.
    ASSERT_TRUE(form->CDSDefinities()->Locate(S("FB_ID"), cLeraarSecundair));
    const QString lijnen = Afdruk(details, "Fiche functiebeschrijving");
    EXPECT_TRUE(lijnen.contains(S("Neemt deel aan de vakgroep."))) << lijnen.toStdString();
    EXPECT_TRUE(lijnen.contains(S("Samenwerking (Uitbreiding)"))) << lijnen.toStdString();
}

TEST_F(FunctiedefinitiesTest, TheFilterIsKeptInTheScreensOwnSectionTakenOverFromTheOldOne)
{
    Exec(S("INSERT INTO FUNCTIEBESCHRIJVING (FB_ID, FB_CODE, FB_TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE) VALUES "
           "(154101, 'CVO', 'Lesgever CVO', '2020-09-01', '2999-12-31', 64, 1)"));
    {
        // The settings are written and the object is gone before the form opens. TMemIniFile keeps
        // changes in memory until UpdateFile, so without that call the form would find nothing.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("LocalFilter"), S("Flags"), 64);
        ini.UpdateFile();
    }
    TFunctieDefinitiesForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FilterMask(), 64);
    EXPECT_EQ(Column(*form->CDSDefinities(), "FB_CODE"), QStringList{S("CVO")});
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadInteger(S("TFunctieDefinitiesForm"), S("Flags"), 0), 64);
        EXPECT_FALSE(ini.ValueExists(S("LocalFilter"), S("Flags"))) << "moved, not copied";
    }
    // Adds bit 3 to the mask taken over, 64 + 8 = 72. The new value is looked for only after the
    // form has closed and pending events were handled, through a new TMemIniFile, since an
    // existing one would still hold what it read earlier.
    form->FilterMenu()->findChild<QAction*>(S("AFilter3"))->trigger();
    EXPECT_TRUE(form->CloseForm());
    QCoreApplication::processEvents();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TFunctieDefinitiesForm"), S("Flags"), 0), 64 | 8);
}

} // namespace
