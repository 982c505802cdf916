// The report-card module as the program loads it, on the demo school: its
// registrations and the pupil search it may hold, the points model per
// class, the report-period dates of job 254, the usage tree of the
// weighting models and the copies of job 90.

#include "Frmboodschap.h"
#include "models/Frmcopymodellen.h"
#include "models/Frmperiodedef.h"
#include "models/Frmperiodemodel.h"
#include "models/Frmvakkenmodel.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixture for the tests below. It hands its name to TModuleTest and adds helpers to open a screen
// together with its master list, to find a dataset by provider name and a widget by object name,
// and to find the open problem list. It loads no module itself: a test that needs the
// registrations calls LoadModule first, while tests that build a dialog directly, such as
// CopyDialogTakesOKOnlyWithBothTexts, do without.
class ReportcardsTest : public TModuleTest
{
protected:
    ReportcardsTest() : TModuleTest("ReportcardsTest") {}

    // The screen opened from the menu: with its institution list as master,
    // on the institution of that id.
    template <class T = TQumoDBForm>
    T* OpenWithBrowser(const char* className, int isID)
    {
        // The form comes back as a plain TQumoForm and is cast twice: here to reach its master
        // browser, at the end to the type the caller asked for. The checks are EXPECT and not
        // ASSERT, because gtest's fatal macros return void and so do not compile in a function
        // that returns a pointer.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(className));
        auto* screen = dynamic_cast<TQumoDBForm*>(form);
        EXPECT_NE(screen, nullptr);
        auto* browser = dynamic_cast<TQumoDBForm*>(screen->GetMasterBrowserForm());
        EXPECT_NE(browser, nullptr);
        // The institution is chosen in the master list and not in the screen, and before the
        // screen is shown. The id has to exist in the test data; if it does not, the failure is
        // reported here and not in some later count.
        EXPECT_TRUE(browser->MainDataSet()->Locate(S("IS_ID"), QVariant(isID)));
        screen->resize(900, 600);
        screen->show();
        // The result is null when the screen exists but is not a T, so callers check it with
        // ASSERT_NE before they use it.
        return dynamic_cast<T*>(screen);
    }

    // Returns the first dataset of the form whose provider name equals the given one, or null if
    // there is none. The form must be a TQumoDBForm, because its list of datasets is read straight
    // from the cast.
    static TQumoClientDataSet* DataSet(TQumoForm* form, const char* providerName)
    {
        for (TQumoClientDataSet* cds : dynamic_cast<TQumoDBForm*>(form)->ClientDataSets())
            if (cds->ProvName() == S(providerName))
                return cds;
        return nullptr;
    }

    template <class W>
    static W* Child(QObject* form, const char* name)
    {
        // findChild searches the whole tree below the form and matches both the object name and
        // the type W. Renaming a widget in a screen therefore breaks the tests here, and the
        // failure prints the name that was looked for.
        W* child = form->findChild<W*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The copy screen does not hand out its problem list, so the list is looked for among all
    // widgets of the application. The visibility test skips a list that was closed but still
    // exists. Null means that no list is open, which CopiesPeriodModels uses as proof that a copy
    // met no problems.
    static TCopyErrorsForm* ProblemList()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* list = dynamic_cast<TCopyErrorsForm*>(widget); list && list->isVisible())
                return list;
        return nullptr;
    }

};

TEST_F(ReportcardsTest, RegistersItsScreensInMenuOrderUnderRapporten)
{
    LoadModule("reportcards");
    struct TCase
    {
        const char* Class;
        const char* Caption;
        // An empty path stands for a screen without a menu entry.
        const char* Path;
    };
    // The order of the rows is part of the test: the class names are gathered row by row and
    // compared as one list with the order of registration. A new screen needs its row at the place
    // where it is registered. Captions are compared literally, so the two blanks in "Rapport
    // Wegingmodellen" and the blank at the end of "Rapport Modellen-Puntenmodel periodes " count.
    const TCase cases[] = {
        {"TWegingModelForm", "Rapport  Wegingmodellen", "Modellen|Wegingmodellen"},
        {"TPeriodeModelForm", "Rapport Modellen Periodemodel", "Modellen|Periodemodellen"},
        {"TVakkenModelForm", "Rapport Modellen Vakkenmodel", "Modellen|Vakkenmodellen"},
        {"TVakkenBlokForm", "Rapport Modellen Vakkenmodel VakkenBlokken", ""},
        {"TVakkenModelVakkenForm", "Rapport Modellen Vakkenmodel Vakken", ""},
        {"TVakOnderdelenForm", "Rapport Modellen Vakkenmodel Vakonderdelen", ""},
        {"TPuntenModelForm", "Rapport Modellen Puntenmodel", "Modellen|Puntenmodellen"},
        {"TRapportFormulierenForm", "Rapport Rapportformulieren", "Modellen|Rapport formulieren"},
        {"TAfdrukModelForm", "Rapport Afdrukmodellen", "Modellen|Afdrukmodellen"},
        {"TTekortenModelForm", "Rapporten Tekortenmodel", "Modellen|Tekortenmodellen"},
        {"TPuntenModelAanKlasForm", "Rapport Modellen Puntenmodel aan klas", "Modellen|Puntenmodel toekennen aan klas"},
        {"TRapBrowseInstellingForm", "Rapport Instellingen", ""},
        {"TBrowsePuntenModelForm", "Rapport Punten Puntenmodellen", ""},
        {"TBrowsePeriodePUMForm", "Rapport Modellen-Puntenmodel periodes ", ""},
        {"TBrowsePeriodeModelForm", "Rapport Punten periodemodellen", ""},
        {"TRapportPeriodeDataForm", "Rap Ingave rapportperiode datums", ""},
        {"TBrowsePeriodePEMForm", "Rapport Ingave punten - periodes per puntenmodel", ""},
        {"TBrowseVakOnderdeelPUMForm", "Rapport Punten Vakonderdelen per puntenmodel", ""},
        {"TBrowseVakkenModelForm", "Rapport Punten Vakkenmodellen", ""},
        {"TBrowseVakOnderdeelPVMForm", "Rapport Punten Vakonderdelen per vakkenmodel", ""},
        {"TBrowseVakonderdeelKlasForm", "Rapport Punten Vakonderdelen per klas", ""},
        {"TBrowsePeriodeKlasForm", "Rapport Punten periodes per klas", ""},
        {"TCopyVakkenModelForm", "Rapport Hulpschermen Kopiëren vakkenmodellen", "Hulpschermen|Kopiëren vakkenmodellen"},
        {"TCopyPeriodeModelForm", "Rapport Hulpschermen Kopiëren periodemodellen",
         "Hulpschermen|Kopiëren periodemodellen"},
        // Grade entry.
        {"TPuntenIngavePerKlasForm", "Rapport Ingave punten Ingave punten per klas", "Ingave|Punten per klas"},
        {"TBrowseKlassenMetRapportLLForm",
         "Rapport Ingave punten-Ingave punten per leerling Overzicht klassen met puntenmodel",
         "Ingave|Punten per leerling"},
        {"TBrowseLLPerKlasForm", "Rapport Ingave punten-Ingave punten per leerling-Leerlingen per klas", ""},
        {"TPuntenIngavePerLeerlingForm", "Rapport Ingave punten Ingave punten per leerling", ""},
        {"TPuntenIngavePerVakleraarForm", "Rapport Ingave punten Ingave punten per vakleraar",
         "Ingave|Punten per vakleraar"},
        {"TMemoPerKlasForm", "Rapport Memo ingave per klas", "Ingave|Opmerkingen per klas"},
        {"TBrowsePersForm", "Rapport Ingave punten-Ingave punten per vakleraar overzicht personeelsleden", ""},
        {"TBrowseKlassenMetRapportForm", "Rapport Overzicht klassen met puntenmodel", ""},
        // Collecting and printing.
        {"TPuntenVerzamelenForm", "Rapport Verzamelen punten per klas", "Consultatie|Punten verzamelen"},
        {"TAfdrukRapportenForm", "Rapport Afdruk rapporten per klas", "Afdrukken|Puntenrapport per klas"},
        {"TAfdrukRapportenPerKlasgroepForm", "Rapport Afdruk rapporten per klasgroep",
         "Afdrukken|Puntenrapport per klasgroep"},
        {"TAfdrukRapportenPerLeerlingForm", "Rapport Afdruk rapport per leerling", "Afdrukken|Puntenrapport per leerling"},
        {"TRapportInKastPerKlasForm", "Rapport in kast per klas", "Hulpschermen|Afgedrukte rapporten in kast plaatsen"},
        // Consultation.
        {"TConsultatieBrowseKlassenForm", "Rapport Consultatie Overzicht klassen", ""},
        {"TConsultatiePerKlasForm", "Rapport Consultatie punten per klas", "Consultatie|Punten bekijken per leerling"},
        {"TConsultatiePerVakForm", "Rapport Consultatie punten per vak", "Consultatie|Punten bekijken per vak"},
        {"TConsultatiePerPeriodeForm", "Rapport Consultatie punten per periode/totaal",
         "Consultatie|Punten bekijken per periode"},
        {"TConsultatieSpreidingForm", "Rapport Spreiding punten per periode/totaal",
         "Consultatie|Spreiding bekijken per klas"},
        {"TPuntenLijstForm", "Rapport Puntenlijst per klas", "Consultatie|Ingegeven punten bekijken per klas"},
        {"TTekortenLijstForm", "Rapport TekortenLijst per klas", "Consultatie|Overzicht tekorten bekijken per klas"},
        // Entered points, subject titulars, points books and categories.
        {"TIngegevenPuntenForm", "Rapport Overzicht ingegeven punten",
         "Consultatie|Overzicht aantal ingegeven punten per klas"},
        {"TVakTitularisForm", "Rapport Hulpschermen Vaktitularis instellen", "Hulpschermen|Vaktitularis instellen"},
        {"TVakTitularisInGroepForm", "Rapporten Hulpschermen Vaktitularis uit lesverdeling in groep",
         "Hulpschermen|Vaktitularis instellen in groep"},
        {"TSelectTitularissenForm", "Bijkomende vaktitularissen", ""},
        {"TPuntenboekBeheerForm", "Rapport Beheer puntenboekjes", "Puntenboekje|Puntenboekjes beheren"},
        {"TBrowsePersPuntenboekbeheerForm", "Rapport Beheer puntenboek personeelsleden", ""},
        {"TBeheerCategorieenForm", "Rapporten: Puntenboekje - Beheer Categorieën", "Puntenboekje|Categorieen beheren"},
        {"TWizardVakkenmodelForm", "Rapport : Hulpschermen-Wizard vakkenmodel", "Hulpschermen|Wizard vakkenmodel"},
        {"TSpreadSheetInGroepForm", "Rapport Puntenmodel rekenbladen in groep", "Hulpschermen|Rekenbladen in groep"},
        {"TSyncPuntenboekLeerlingenSettingsDialog", "Synchronisatie van leerlingen met puntenboek databank", ""},
        {"TSchedulePuntenVerzamelenDialog", "Periodisch Rapportpunten verzamelen instellingen", ""},
        {"TOpkuisenPuntenboekdatabankDialog", "Rapport opkuisen puntenboek", ""},
        {"TToekennenVaktitularisInGroepDialog", "Toekennen vaktitularis in groep", ""},
    };
    // The actual order, read from the form manager and limited to this module. The pupil search is
    // left out because its registration depends on which modules were loaded earlier; the next
    // test covers that.
    QStringList order;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("reportcards") && def->ClassName() != S("TSearchLeerlingForm"))
            order << def->ClassName();
    QStringList expected;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Class);
        expected << S(c.Class);
        const TQumoFormDef* def = FormManager().FindFormDef(S(c.Class));
        // Fatal, because the lines below read through def. The trace set at the top of the loop
        // names the class that is missing.
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->MenuPath, S(c.Path));
        // The first character of the path decides which top menu is expected.
        // "Modellen|Wegingmodellen" starts with a letter and asks for "Rapporten"; an empty path
        // starts with the terminating zero and asks for an empty top menu.
        EXPECT_EQ(def->TopMenu, *c.Path ? S("Rapporten") : QString());
        // A screen without a path still opens by class name.
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(c.Class)));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
    }
    // The loop finds rows that have no registration; this comparison also finds the reverse, a
    // registered screen that has no row, and two screens that changed places.
    EXPECT_EQ(order, expected);
}

TEST_F(ReportcardsTest, HoldsThePupilSearchOnlyWhenNoOtherModuleDoes)
{
    // Lists the modules that registered the pupil search, leaving out the one of basescreens. It
    // is a list and not one name, so that two modules holding it at the same time show up as two
    // entries.
    const auto holders = [] {
        QStringList modules;
        for (const TQumoFormDef* def : FormManager().FormDefs())
            if (def->ClassName() == S("TSearchLeerlingForm") && def->Module != S("basescreens"))
                modules << def->Module;
        return modules;
    };
    // First loaded: the module holds it, with its search contexts.
    LoadModule("reportcards");
    EXPECT_EQ(holders(), QStringList{S("reportcards")});
    // Fatal, since first() on an empty list is not allowed.
    ASSERT_EQ(SearchManager().SearchForms().size(), 1);
    const TSearchFormDef def = SearchManager().SearchForms().first();
    EXPECT_EQ(def.Contexts, (QStringList{"Leerling", "Leerlingen", "Loopbaan", "Leerling hulpschermen"}));
    EXPECT_EQ(def.Caption, S("Leerlingen"));
    EXPECT_EQ(def.FormClass, S("TSearchLeerlingForm"));
    // The context is registered as "Loopbaan" and asked for as "loopbaan", so this also checks
    // that contexts are matched without regard to case.
    EXPECT_EQ(SearchManager().SearchFormsFor(S("loopbaan")).size(), 1);
    // Loaded again it keeps it.
    ASSERT_TRUE(FormManager().UnloadModule(S("reportcards")));
    // The search entries are emptied by hand between two loads, so that whatever is found
    // afterwards comes from the next load.
    SearchManager().Clear();
    LoadModule("reportcards");
    EXPECT_EQ(holders(), QStringList{S("reportcards")});

    // After the pupil module registered it, that registration stays alone.
    ASSERT_TRUE(FormManager().UnloadModule(S("reportcards")));
    SearchManager().Clear();
    LoadModule("pupiladmin");
    const QStringList pupils = holders();
    // Without a holder from the pupil module the comparison below would prove nothing about which
    // registration wins, so the test stops here in that case.
    ASSERT_FALSE(pupils.isEmpty());
    // A copy taken before the second module loads. It serves as the reference for the number, the
    // captions and the contexts of the entries afterwards.
    const QList<TSearchFormDef> search = SearchManager().SearchForms();
    LoadModule("reportcards");
    EXPECT_EQ(holders(), pupils);
    const QList<TSearchFormDef> after = SearchManager().SearchForms();
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(after.size(), search.size()) << "the search entries stay the pupil module's";
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Caption, search[i].Caption);
        EXPECT_EQ(after[i].Contexts, search[i].Contexts);
    }
}

TEST_F(ReportcardsTest, GivesAndTakesPointsModelsOfClasses)
{
    LoadModule("reportcards");
    // Gives class 6, which is 1A, one row with a subject titular. Taking the points model away has
    // to delete it, while the two rows of class 2 stay; both counts are checked at the end.
    Exec(S("INSERT INTO KLASVAKONDERDEEL (KV_ID, KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_VAK_ID, KV_BLOK_ID, KV_TITULARIS_FK) "
           "VALUES (50, 6, 111, 110, 100, 3)"));
    // Sint-Michiels: classes 1A and 2A of 2026 without a model, and PM1.
    TQumoDBForm* form = OpenWithBrowser("TPuntenModelAanKlasForm", 2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* klassen = DataSet(form, "DSPKlasPuntenModel");
    TQumoClientDataSet* modellen = DataSet(form, "DSPBrowsePuntenModel");
    ASSERT_TRUE(klassen && modellen);
    ASSERT_EQ(klassen->RecordCount(), 2);
    ASSERT_EQ(modellen->RecordCount(), 1);
    // Puts the cursor on the last class on purpose. The drop lands on row 0, so the checks on the
    // current record below pass only if the drop itself moves the cursor to the row under the
    // mouse.
    klassen->Last();
    // PM1 dragged onto the first class of the list.
    auto* grid = Child<TQumoDBgrid>(form, "GRKlassen");
    QApplication::processEvents();
    QMimeData mime;
    // The data carries the name of the grid where the drag began, under a type of its own, so the
    // drop is recognised as a points model and not as some other dragged object.
    mime.setData(S("application/x-qumo-puntenmodelaanklas"), QByteArray("GRPuntenModellen"));
    // The row's rectangle is in the coordinates of the grid's viewport, and the event is handed to
    // the filter with that same viewport as its receiver. The pending events are handled first so
    // that the rows have their place by then.
    const QPoint punt = grid->visualRect(grid->model()->index(0, 0)).center();
    QDropEvent drop(QPointF(punt), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Delivered as the screen's filter of the grid receives a drop (the
    // application only hands drops on during a drag of the platform).
    static_cast<QObject*>(form)->eventFilter(grid->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(klassen->FieldByName(S("KL_CODE"))->AsString(), S("1A"));
    // Read from the open dataset, where the code appears without the test reopening it. The next
    // line reads the same change from the database, where PM1 has id 2.
    EXPECT_EQ(klassen->FieldByName(S("MU_CODE"))->AsString(), S("PM1"));
    EXPECT_EQ(Value(S("SELECT KL_PUNTENMODEL_FK FROM KLAS WHERE KL_ID = 6")).toInt(), 2);

    // A class with a model keeps it until it is taken away.
    Child<QPushButton>(form, "BOverdracht")->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Wil eerst puntenmodel uit klas verwijderen"));
    EXPECT_EQ(Value(S("SELECT KL_PUNTENMODEL_FK FROM KLAS WHERE KL_ID = 6")).toInt(), 2);

    // Taking it away, answered No, changes nothing; Yes takes the class's
    // titulars and grades with it.
    Exec(S("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK, LP_PUNT0) "
           "VALUES (1, 6, (SELECT MIN(LL_ID) FROM LEERLING), 111, 0, 8000)"));
    // The answer and the expected text are queued before the click that raises the question. The
    // whole text is given here; the second question below is matched on "klas 1A" alone, so a part
    // of the text is enough.
    FDialogs.ExpectQuestion(mrNo, S("Puntenmodel en bijhorende vaktitularissen en leerlingpunten van de klas 1A "
                                    "zullen worden verwijderd. Verder ?"));
    Child<QPushButton>(form, "BClearPuntenmodel")->click();
    EXPECT_EQ(Value(S("SELECT KL_PUNTENMODEL_FK FROM KLAS WHERE KL_ID = 6")).toInt(), 2);
    FDialogs.ExpectQuestion(mrYes, S("klas 1A"));
    Child<QPushButton>(form, "BClearPuntenmodel")->click();
    // The reference must become NULL. A check with toInt() would also accept a stored 0, which is
    // why isNull() is used.
    EXPECT_TRUE(Value(S("SELECT KL_PUNTENMODEL_FK FROM KLAS WHERE KL_ID = 6")).isNull());
    EXPECT_EQ(klassen->FieldByName(S("MU_CODE"))->AsString(), QString());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = 6")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_KLAS_FK = 6")).toInt(), 0);
    // Other classes keep theirs.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = 2")).toInt(), 2);
}

TEST_F(ReportcardsTest, KeepsReportPeriodDatesThroughJob254)
{
    LoadModule("reportcards");
    // A second period model without periods. It is there to be switched to later in the test, when
    // the change of master has to close the dates.
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING) VALUES (2, 1, 'PER7', 'Ander')"));
    TQumoDBForm* browser = OpenWithBrowser("TBrowsePeriodeModelForm", 1);
    ASSERT_NE(browser, nullptr);
    TDataSet* modellen = browser->MainDataSet();
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(1)));
    auto* form = dynamic_cast<TQumoDBForm*>(
        FormManager().CreateForm(nullptr, S("TRapportPeriodeDataForm"), browser->MainDataSource()));
    ASSERT_NE(form, nullptr);
    form->show();
    auto* execute = Child<QPushButton>(form, "BExecute");
    // The school year is filled in by the screen itself; the test sets nothing before it fetches.
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(form, "LEschooljaar")->GetLookupID(), 2) << "the work year";
    EXPECT_EQ(execute->text(), S("&Ophalen"));
    // BExecute has two roles, and its text tells which one is next. While the dataset is closed it
    // fetches the dates into job rows ("&Ophalen"); once they are open it processes them into the
    // database ("&Verwerken"). The rest of the test steers by that text.
    execute->click();
    TQumoClientDataSet* datums = DataSet(form, "DSPRapportPeriodeData");
    ASSERT_TRUE(datums->Active());
    EXPECT_EQ(execute->text(), S("&Verwerken"));
    QStringList gelezen;
    for (datums->First(); !datums->Eof(); datums->Next())
        gelezen << datums->FieldByName(S("J_SHORTTEXT1"))->AsString() + S("=")
                       + datums->FieldByName(S("J_DATE1"))->AsDate().toString(Qt::ISODate);
    // One job row for each period of the model: J_SHORTTEXT1 holds the code and J_DATE1 the date.
    // A period without a stored date has an empty field, and as an invalid QDate prints as an
    // empty text, it gives "T1=".
    EXPECT_EQ(gelezen, (QStringList{"P1=2026-12-18", "P2=2027-03-31", "T1=", "HOUD=", "PBT="}));

    // The school year runs to 31 August 2027: a month later is the last day.
    struct TCase
    {
        QDate Datum;
        // Null when the date has to be accepted, otherwise the exact message.
        const char* Fout;
    };
    // Each limit is tried on both sides. At the end 1 October 2027 passes and 2 October is
    // refused; at the start 1 September 2026 passes and 31 August is refused.
    const TCase cases[] = {
        {QDate(2027, 10, 1), nullptr},
        {QDate(2027, 10, 2), "De datum moet voor einde van het schooljaar liggen."},
        {QDate(2026, 9, 1), nullptr},
        {QDate(2026, 8, 31), "De datum moet na het begin van het schooljaar liggen."},
    };
    datums->First();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        datums->Edit();
        try {
            // The check runs when the value is assigned, not when the record is posted, so the
            // error is expected from this line. If nothing is thrown, the line below fails for
            // each row that does carry a message; if something is thrown, the handler fails for
            // each row without one.
            datums->FieldByName(S("J_DATE1"))->SetAsDate(c.Datum);
            EXPECT_EQ(c.Fout, nullptr);
        } catch (const EClientError& error) {
            ASSERT_NE(c.Fout, nullptr);
            EXPECT_EQ(error.Message(), S(c.Fout));
        }
        // Undoes the edit after each case, accepted or refused, so that the next one starts from
        // the fetched date and from the browse state that Edit expects.
        datums->Cancel();
    }
    // An empty date passes; the last allowed day is stored by processing.
    datums->Edit();
    datums->FieldByName(S("J_DATE1"))->Clear();
    datums->Post();
    ASSERT_TRUE(datums->Locate(S("J_SHORTTEXT1"), QVariant(S("T1"))));
    datums->Edit();
    datums->FieldByName(S("J_DATE1"))->SetAsDate(QDate(2027, 10, 1));
    datums->Post();
    // Second role of the button. Period 1 was emptied, so its stored row has to disappear and not
    // stay behind with an empty date; period 3, T1, had no date and gets a row. The dates stay
    // open after this, since the next step edits them without fetching again.
    execute->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = 1 AND RD_SCHOOLJAAR_FK = 2")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT RD_DATUM FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = 3 AND RD_SCHOOLJAAR_FK = 2")).toString(),
              S("2027-10-01"));

    // Leaving with a change not processed asks; No keeps it unprocessed.
    datums->First();
    datums->Edit();
    datums->FieldByName(S("J_DATE1"))->SetAsDate(QDate(2026, 12, 20));
    datums->Post();
    FDialogs.ExpectQuestion(mrNo, S("U hebt gegevens gewijzigd maar niet verwerkt."));
    // The event is sent by hand, so the screen reacts as if its window lost the focus, without
    // depending on the window system. LeavingTheDatesForAnotherWindowOfTheMainWindowAsks does the
    // same through a real change of window.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(form, &deactivate);
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 2);
    // The edited date of 20 December sits in the job row and not in the report dates: answering No
    // must not store it.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = 1")).toInt(), 0);

    // Another period model in the master closes the fetched dates.
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(2)));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activate);
    // The job rows belong to the period model they were fetched for. After the move to model 2
    // they would show the periods of another model, so the dataset closes and the button goes back
    // to fetching.
    EXPECT_FALSE(datums->Active());
    EXPECT_EQ(execute->text(), S("&Ophalen"));

    // Fetched again: closing asks Yes/No/Cancel; Cancel stays, Yes stores
    // and closes, and the job's rows go.
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(1)));
    execute->click();
    // Read while the dates are open. After CloseForm the dataset is no longer there to ask, and
    // the last check needs the number to look for rows left in JOBDATA.
    const int jobID = datums->FieldByName(S("J_JOBID"))->AsInteger();
    datums->First();
    datums->Edit();
    datums->FieldByName(S("J_DATE1"))->SetAsDate(QDate(2026, 12, 21));
    datums->Post();
    FDialogs.ExpectQuestion(mrCancel, S("Wilt u de wijzigen verwerken ?"));
    // False means that the form stayed open, so the same form can be closed once more below with
    // another answer. Leaving the window offers two buttons; closing offers three, as closing can
    // still be called off.
    EXPECT_FALSE(form->CloseForm());
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 3);
    FDialogs.ExpectQuestion(mrYes, S("niet verwerkt"));
    EXPECT_TRUE(form->CloseForm());
    // Yes does the work of the "&Verwerken" button before the form closes: the date of 21 December
    // has reached the database.
    EXPECT_EQ(Value(S("SELECT RD_DATUM FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = 1")).toString(), S("2026-12-21"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

TEST_F(ReportcardsTest, ClearingTheDatesDropsTheJob)
{
    LoadModule("reportcards");
    TQumoDBForm* browser = OpenWithBrowser("TBrowsePeriodeModelForm", 1);
    auto* form = FormManager().CreateForm(nullptr, S("TRapportPeriodeDataForm"), browser->MainDataSource());
    form->show();
    Child<QPushButton>(form, "BExecute")->click();
    TQumoClientDataSet* datums = DataSet(form, "DSPRapportPeriodeData");
    // Kept for the check after BClear, which closes the dataset this number is read from.
    const int jobID = datums->FieldByName(S("J_JOBID"))->AsInteger();
    // Without a layout the overview prints the screen's dates as a list.
    QTemporaryDir out;
    const QString pdf = out.filePath(S("datums.pdf"));
    form->ReportExport(S("Overzicht datums"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Eerste trimester"))) << text.toStdString();
    // Either notation of the date is accepted, so the test does not depend on how the list prints
    // dates.
    EXPECT_TRUE(text.contains(S("18/12/2026")) || text.contains(S("2026-12-18"))) << text.toStdString();
    const QString instellingen = out.filePath(S("instellingen.pdf"));
    // The second report is asked of the institution list, which is the master of the period model
    // list, and not of the dates screen. Its text has to name the institution Sint-Michiels.
    dynamic_cast<TQumoForm*>(browser->GetMasterBrowserForm())
        ->ReportExport(S("Overzicht vaktitularissen per klas"), S("PDF"), instellingen, false);
    EXPECT_TRUE(Pdftext::Text(instellingen).contains(S("Sint-Michiels")));

    // The edit is left open, without a Post, when BClear is clicked. Clearing has to cope with a
    // record still being edited and must drop the new date: the database keeps 18 December 2026.
    datums->Edit();
    datums->FieldByName(S("J_DATE1"))->SetAsDate(QDate(2027, 1, 5));
    Child<QPushButton>(form, "BClear")->click();
    EXPECT_FALSE(datums->Active());
    EXPECT_EQ(Child<QPushButton>(form, "BExecute")->text(), S("&Ophalen"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT RD_DATUM FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = 1")).toString(), S("2026-12-18"));
    // No question is queued for this call. After clearing there are no changes left to process, so
    // closing goes straight through.
    EXPECT_TRUE(form->CloseForm()) << "nothing left to ask";
}

TEST_F(ReportcardsTest, WeightingModelShowsWhereItIsUsed)
{
    LoadModule("reportcards");
    // EXAM on the main block and on the reading part in the other block.
    Exec(S("UPDATE VAKONDERDEEL SET MN_WEGINGMODEL_FK = 2 WHERE MN_ID = 121"));
    TQumoDBForm* form = OpenWithBrowser("TWegingModelForm", 1);
    ASSERT_NE(form, nullptr);
    TDataSet* modellen = form->MainDataSet();
    ASSERT_TRUE(modellen->Locate(S("WG_ID"), QVariant(2)));
    // The usage tree sits on the second tab, so that tab is made current before the tree is read.
    Child<QTabWidget>(form, "PCDetails")->setCurrentIndex(1);
    auto* tree = Child<QTreeWidget>(form, "TVGebruiktIn");
    // Writes the tree as lines of text, so that its shape can be compared in one go. Each level
    // adds two blanks, " *" marks a node whose data under Qt::UserRole + 1 equals 1, and "
    // (dicht)" marks a node with children that is not expanded.
    const auto dump = [tree] {
        QStringList lines;
        // A std::function and not an auto lambda, because the body calls itself by name.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0)
                         + (item->data(0, Qt::UserRole + 1).toInt() == 1 ? S(" *") : QString())
                         + (item->childCount() && !item->isExpanded() ? S(" (dicht)") : QString());
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        return lines;
    };
    // Subject model, block, subject and part are the four levels. The stars stand at HOOFD and at
    // NED1, the two places that name the model; BIJ and NED are there as the path to NED1. No line
    // ends in " (dicht)", so the test also asks that the branches are open.
    EXPECT_EQ(dump(), (QStringList{"LO6 Vakken zesde leerjaar", "  HOOFD Hoofdvakken *", "  BIJ Bijvakken",
                                   "    NED Nederlands", "      NED1 Lezen *"}));
    // The standard model is used nowhere any more: scrolling rebuilds.
    ASSERT_TRUE(modellen->Locate(S("WG_ID"), QVariant(1)));
    EXPECT_EQ(dump(), QStringList());

    // A new model on a work date in July holds for the school year then.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 7, 15), QTime(8, 0));
    // 15 July 2026 still belongs to the school year that began on 1 September 2025, so the new
    // record runs from 2025-09-01 to 2026-08-31 and not from the coming September. The institution
    // is filled in from the master list, id 1.
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(modellen->FieldByName(S("WG_VAN"))->AsDate(), QDate(2025, 9, 1));
    EXPECT_EQ(modellen->FieldByName(S("WG_TOT"))->AsDate(), QDate(2026, 8, 31));
    EXPECT_EQ(modellen->FieldByName(S("WG_INSTELLING_FK"))->AsInteger(), 1);
    modellen->FieldByName(S("WG_CODE"))->SetAsString(S("NIEUW"));
    modellen->FieldByName(S("WG_OMSCHRIJVING"))->SetAsString(S("Nieuw model"));
    ASSERT_TRUE(form->PostRecord());
    // Reads both dates back in one text, to show that the proposed values were stored and not
    // merely displayed.
    EXPECT_EQ(Value(S("SELECT WG_VAN || ' ' || WG_TOT FROM WEGINGMODEL WHERE WG_CODE = 'NIEUW' AND WG_INSTELLING_FK = 1"))
                  .toString(),
              S("2025-09-01 2026-08-31"));
}

TEST_F(ReportcardsTest, CopiesSubjectModelsBetweenInstitutionsOnlyWithoutProblems)
{
    LoadModule("reportcards");
    auto* form = dynamic_cast<TCopyModelForm*>(FormManager().CreateForm(nullptr, S("TCopyVakkenModelForm")));
    ASSERT_NE(form, nullptr);
    form->show();
    // The form has its job number as soon as it is shown. The problem rows are stored under that
    // number, and it is used below to check that they are gone.
    ASSERT_GT(form->JobID(), 0);
    // Nothing is sent before every field holds text.
    form->CBInstellingVanaf()->SetLookupID(1);
    // The model is set after the source institution. A change of institution empties the model
    // field, as CopiesPeriodModels checks on the period screen, so the other order would lose the
    // choice.
    form->CBModel()->SetLookupID(1);
    // Two blanks do not count as a code. The target institution is not chosen yet either when
    // Start is clicked.
    form->ENieuweCode()->setText(S("  "));
    form->EOmschrijving()->setText(S("Kopie"));
    form->BStart()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Wil alle velden eerst invullen"));
    form->CBInstellingNaar()->SetLookupID(2);
    // The blank after the code and the blanks around the description are there on purpose; further
    // down both have to arrive trimmed in the job data and in the database.
    form->ENieuweCode()->setText(S("LO6K "));
    form->EOmschrijving()->setText(S(" Kopie vakken "));

    // Sint-Michiels lacks the exam weighting model: the problem list shows
    // it and nothing is copied.
    form->BStart()->click();
    TCopyErrorsForm* list = ProblemList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(),
              S("De volgende wegingen en/of ingerichte vakcodes bestaan niet in de geselecteerde instelling."));
    TQumoClientDataSet* errors = list->CDSErrors();
    EXPECT_EQ(Child<TQumoDBgrid>(list, "GRErrors")->VisibleColumns(),
              (QStringList{"J_TYPEDESCR", "J_SHORTTEXT1", "J_EXTRALONGTEXT1", "J_INTEGER1"}));
    // One row, although the reading part of the source also names a weighting model, the standard
    // one. That one has a counterpart in the target; EXAM has none.
    ASSERT_EQ(errors->RecordCount(), 1);
    EXPECT_EQ(errors->FieldByName(S("J_TYPEDESCR"))->AsString(), S("Weging model"));
    EXPECT_EQ(errors->FieldByName(S("J_SHORTTEXT1"))->AsString(), S("EXAM"));
    EXPECT_EQ(errors->FieldByName(S("J_INTEGER1"))->AsInteger(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VAKKENMODEL WHERE MV_INSTELLING_FK = 2 AND MV_CODE = 'LO6K'")).toInt(), 0);
    // The list cleans the job's rows when it closes.
    Child<QPushButton>(list, "BSluiten")->click();
    // Lets the events posted by the closing list run, before the job rows are counted.
    QApplication::processEvents();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobID())).toInt(), 0);

    // With the model there the copy is made, its codes trimmed, its
    // weighting models those of the target.
    Exec(S("INSERT INTO WEGINGMODEL (WG_ID, WG_INSTELLING_FK, WG_CODE, WG_OMSCHRIJVING, WG_VAN, WG_TOT) "
           "VALUES (10, 2, 'exam', 'Examens', '2025-09-01', '2027-08-31')"));
    // The same form is started again with its fields as they were. The model added above is coded
    // 'exam' in small letters, while the source has EXAM, so a copy that succeeds also shows that
    // codes are matched without regard to case.
    form->BStart()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Het vakkenmodel is gekopieerd"));
    // Positions 4 and 5 of the job data are the new code and the new description. The server test
    // further down fills the same two positions by hand with "X" and "Kopie".
    EXPECT_EQ(form->JobData().toList().mid(4, 2), (QVariantList{"LO6K", "Kopie vakken"}));
    EXPECT_EQ(Value(S("SELECT MV_CODE || '|' || MV_OMSCHRIJVING FROM VAKKENMODEL WHERE MV_INSTELLING_FK = 2 "
                      "AND MV_CODE = 'LO6K'")).toString(),
              S("LO6K|Kopie vakken"));
    // Counts the copied parts by walking up from part to subject, block and model. A part that
    // still hung on a subject of the source model would not be counted, so 3 shows that the whole
    // chain was copied.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VAKONDERDEEL JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK "
                      "JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK "
                      "WHERE MV_INSTELLING_FK = 2 AND MV_CODE = 'LO6K'")).toInt(),
              3);
    // The block must point at weighting model 10, the one of the target institution. A plain copy
    // of the row would have kept 2, the EXAM model of the source.
    EXPECT_EQ(Value(S("SELECT MB_WEGINGMODEL_FK FROM VAKKENBLOK JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK "
                      "WHERE MV_INSTELLING_FK = 2 AND MB_CODE = 'HOOFD'")).toInt(),
              10);
    // The reading part named the standard model of De Zonnebloem: that of
    // Sint-Michiels now.
    EXPECT_EQ(Value(S("SELECT MN_WEGINGMODEL_FK FROM VAKONDERDEEL JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK "
                      "JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK "
                      "WHERE MV_INSTELLING_FK = 2 AND MN_CODE = 'NED1'")).toInt(),
              3);
}

TEST_F(ReportcardsTest, CopiesPeriodModels)
{
    LoadModule("reportcards");
    // Between institutions: the missing exam model stops the copy.
    auto* form = dynamic_cast<TCopyModelForm*>(FormManager().CreateForm(nullptr, S("TCopyPeriodeModelForm")));
    ASSERT_NE(form, nullptr);
    form->show();
    form->CBInstellingVanaf()->SetLookupID(1);
    // Choosing the institution fills the list of models; the first institution has one period
    // model, and that one is chosen next.
    EXPECT_EQ(form->CDSModellen()->RecordCount(), 1);
    form->CBModel()->SetLookupID(1);
    form->CBInstellingNaar()->SetLookupID(2);
    form->ENieuweCode()->setText(S("P7"));
    form->EOmschrijving()->setText(S("Kopie"));
    form->BStart()->click();
    TCopyErrorsForm* list = ProblemList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), S("De volgende wegingmodellen bestaan niet in de geselecteerde instelling"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_INSTELLING_FK = 2 AND MP_CODE = 'P7'")).toInt(), 0);
    // The list is closed here because the end of the test asks for no visible problem list; one
    // left open would be taken for a problem of the second copy.
    list->close();
    // Changing the source institution empties the model.
    form->CBInstellingVanaf()->SetLookupID(2);
    // -1 is the value of a lookup without a choice.
    EXPECT_EQ(form->CBModel()->GetLookupID(), -1);

    // Within the institution, from the model list: the texts as typed, the
    // periods, totals and weights copied, no job rows left behind.
    TQumoDBForm* scherm = form;
    // The copy within one institution takes a form and an open list of models as arguments. The
    // copy screen serves merely as that form here; the list is opened by the test for institution
    // 1, because the copy reads its source from it and moves its cursor to the result.
    auto modellen = std::make_unique<TQumoClientDataSet>(S("DSPPeriodeModel"));
    modellen->SetConnection(FServer.Connection());
    modellen->ParamByName(S("IS_ID"))->SetValue(1);
    modellen->Open();
    Frmcopymodellen::KopieerPeriodeModelBinnen(*scherm, *modellen, 1, S("PER6B"), S("Kopie "));
    EXPECT_EQ(modellen->FieldByName(S("MP_CODE"))->AsString(), S("PER6B")) << "the new code is located";
    // The blank at the end of "Kopie " is kept here, whereas the copy between institutions of
    // subject models, in the test above, trims its texts.
    EXPECT_EQ(Value(S("SELECT MP_OMSCHRIJVING FROM PERIODEMODEL WHERE MP_CODE = 'PER6B'")).toString(), S("Kopie "));
    // PER6 has five periods, P1, P2, T1, HOUD and PBT, and the copy needs them all.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODELPERIODE JOIN PERIODEMODEL ON MP_ID = PE_PERIODEMODEL_FK "
                      "WHERE MP_CODE = 'PER6B'")).toInt(),
              5);
    // Weights are stored times 10000, so 20000 is the weight 2 that the EXAM model has in PER6.
    // WeightingGridStoresDeletesAndSkipsOnes shows the same scale: a typed "3" is stored as 30000.
    EXPECT_EQ(Value(S("SELECT PW_WEGING FROM PERIODEWEGING JOIN PERIODEMODELPERIODE ON PE_ID = PW_PERIODEMODELPERIODE_FK "
                      "JOIN PERIODEMODEL ON MP_ID = PE_PERIODEMODEL_FK WHERE MP_CODE = 'PER6B' AND PW_WEGINGMODEL_FK = 2"))
                  .toInt(),
              20000);
    // Counted over all jobs of type 90, so rows left by the refused copy at the start would be
    // found as well as rows of the copy within the institution.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 90")).toInt(), 0);
    EXPECT_EQ(ProblemList(), nullptr);
}

TEST_F(ReportcardsTest, CopyDialogTakesOKOnlyWithBothTexts)
{
    TCopyThisVakkenModel dialog;
    EXPECT_EQ(dialog.Caption(), S("Kopiëren bestaand vakkenmodel"));
    // The button follows every change of the two texts, in both directions: it stays off with just
    // the code, goes on with the description, and goes off again when the code is emptied.
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    dialog.ENaarCode()->setText(S("LO7"));
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    dialog.ENaarOmschrijving()->setText(S("Zevende"));
    EXPECT_TRUE(dialog.BOK()->isEnabled());
    dialog.ENaarCode()->clear();
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    // The fields themselves limit the length, to 5 for the code and 80 for the description, so a
    // longer text cannot be typed.
    EXPECT_EQ(dialog.ENaarCode()->maxLength(), 5);
    EXPECT_EQ(dialog.ENaarOmschrijving()->maxLength(), 80);
}

TEST_F(ReportcardsTest, MessageWindowShowsItsFieldsAndRefusesToClose)
{
    // The three fields are plain data and are filled before show(). The caption, the text and the
    // font are read after it.
    auto* boodschap = new TBoodschapForm;
    boodschap->ftitel = S("Even geduld");
    boodschap->ftekst = S("De punten worden verzameld");
    boodschap->fgrootte = 16;
    boodschap->show();
    EXPECT_EQ(boodschap->Caption(), S("Even geduld"));
    EXPECT_EQ(boodschap->Boodschap()->text(), S("De punten worden verzameld"));
    EXPECT_EQ(boodschap->Boodschap()->font().pointSize(), 16);
    EXPECT_TRUE(boodschap->Boodschap()->font().bold());
    // QWidget::close() returns false when the close event is ignored. The window can therefore not
    // be dismissed by the user; the code that made it has to delete it, as the test does on its
    // last line.
    EXPECT_FALSE(boodschap->close());
    EXPECT_TRUE(boodschap->isVisible());
    delete boodschap;
}

} // namespace

namespace {

TEST_F(ReportcardsTest, TheServerChecksTheRightsOfEveryWrite)
{
    // A user who may look at the dates and the classes but change nothing.
    FServer.CreateUser(S("kijker"), {{S("TRapportPeriodeDataForm"), 1}, {S("TPuntenModelAanKlasForm"), 1}});
    // The calls go to the server under this user's login, without a screen in between. A refusal
    // thus comes from the server and not from a disabled button.
    const auto server = FServer.Login(S("kijker"))->AppServer();
    // Turns a server call into its error message, or into an empty text when the call succeeds.
    // Other exceptions than EServerError pass through and fail the test, so a crash for some other
    // reason is not counted as a refusal.
    const auto refused = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const EServerError& error) {
            return error.Message();
        }
        return QString();
    };
    // A fresh job number from the generator, so the rows of this job cannot mix with those of
    // another.
    const int jobID = int(server->GetNewID(S("GEN_JOBID")));
    const QVariant data = TQumoForm::CreateJobData({1, 2});
    // Preparing job 254 just collects the dates, which the right to look allows; the same job with
    // the same data is refused at execution, because that step writes.
    EXPECT_EQ(refused([&] { server->PrepareJob(254, jobID, data); }), QString());
    EXPECT_FALSE(refused([&] { server->ExecuteJob(254, jobID, data); }).isEmpty());
    EXPECT_FALSE(refused([&] {
        // The copy job is called directly, with -1 in place of a job number. The user has no right
        // at all on the copy screens, and the count below shows that no model X was made before
        // the refusal.
        server->ExecuteJob(90, -1, TQumoForm::CreateJobData({2, 1, 1, 1, S("X"), S("Kopie"), 0}));
    }).isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_CODE = 'X'")).toInt(), 0);

    // Giving a class a points model needs the screen's edit right.
    TQumoClientDataSet klassen(S("DSPKlasPuntenModel"));
    // The dataset is connected as the limited user and opened outside any screen. Reading must
    // work, hence the check that it is not empty; assigning the field works as well, and the
    // refusal comes at Post, when the change is sent.
    klassen.SetConnection(FServer.Login(S("kijker")));
    klassen.ParamByName(S("IS_ID"))->SetValue(2);
    klassen.ParamByName(S("SJ_ID"))->SetValue(2);
    klassen.Open();
    ASSERT_FALSE(klassen.IsEmpty());
    klassen.Edit();
    klassen.FieldByName(S("KL_PUNTENMODEL_FK"))->SetAsInteger(2);
    EXPECT_THROW(klassen.Post(), EQumoError);
    // Looks at the database itself: the class still has no points model, so the refused write left
    // nothing behind.
    EXPECT_TRUE(Value(S("SELECT KL_PUNTENMODEL_FK FROM KLAS WHERE KL_ID = 6")).isNull());
}

} // namespace

namespace {

TEST_F(ReportcardsTest, LeavingTheDatesForAnotherWindowOfTheMainWindowAsks)
{
    LoadModule("reportcards");
    TQumoDBForm* browser = OpenWithBrowser("TBrowsePeriodeModelForm", 1);
    ASSERT_NE(browser, nullptr);
    // Both windows live in one QMdiArea, as they would inside a main window. Going from one to the
    // other is left to the area, and no deactivation event is sent by hand as in the test of job
    // 254.
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    TQumoForm* form = FormManager().CreateForm(nullptr, S("TRapportPeriodeDataForm"), browser->MainDataSource());
    QMdiSubWindow* datumsVenster = area.addSubWindow(form);
    datumsVenster->show();
    QMdiSubWindow* ander = area.addSubWindow(new QWidget);
    ander->show();
    // The other window was shown last, so the dates have to be made active again. Without this the
    // change to the other window below would not be a change at all.
    area.setActiveSubWindow(datumsVenster);
    Child<QPushButton>(form, "BExecute")->click();
    TQumoClientDataSet* datums = DataSet(form, "DSPRapportPeriodeData");
    ASSERT_TRUE(datums->Active());
    datums->First();
    datums->Edit();
    datums->FieldByName(S("J_DATE1"))->SetAsDate(QDate(2026, 12, 22));
    datums->Post();
    // Yes processes the dates as the screen is left.
    FDialogs.ExpectQuestion(mrYes, S("U hebt gegevens gewijzigd maar niet verwerkt."));
    // The question comes up inside this call, which is why the answer is queued before it.
    area.setActiveSubWindow(ander);
    // An answer still waiting would mean that the question was never asked. The stored date alone
    // does not tell, since storing without asking would give the same value.
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);
    EXPECT_EQ(Value(S("SELECT RD_DATUM FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = 1 AND RD_SCHOOLJAAR_FK = 2"))
                  .toString(),
              S("2026-12-22"));
    // Nothing left to process: coming back and leaving again asks nothing.
    area.setActiveSubWindow(datumsVenster);
    // No answer is queued for this second departure, because the dates were processed the first
    // time.
    area.setActiveSubWindow(ander);
}

} // namespace

namespace {

// A small period model in memory: marks P1 and P2 (P2 without remarks), a
// list L, totals T1 = P1 + 2*P2 and T2 = T1 + P2, a remark total O on P1.
struct TModelFixture
{
    // Holds the definitions; the pointers below are shortcuts into it for the tests, which never
    // delete them.
    TPeriodeDefs Defs;
    TPeriodeDef* P1 = nullptr;
    TPeriodeDef* P2 = nullptr;
    TPeriodeDef* L = nullptr;
    TPeriodeDef* T1 = nullptr;
    TPeriodeDef* T2 = nullptr;
    TPeriodeDef* O = nullptr;

    TModelFixture()
    {
        // Adds the next period with the given code, type and id and a scale of 20. The order of
        // the calls is the order of the periods, which the choice lists and the usage list checked
        // below follow.
        const auto periode = [this](const char* code, TPeriodeType type, int id) {
            TPeriodeDef* def = Defs.AddPeriode();
            def->SetCode(S(code));
            def->SetOmschrijving(S("Periode ") + S(code));
            def->SetPeriodeType(type);
            def->SetID(id);
            def->SetSchaal(20);
            return def;
        };
        P1 = periode("P1", ptPunt, 1);
        P2 = periode("P2", ptPunt, 2);
        // Keeps P2 out of the choices for a remark, while it stays available as a mark in totals.
        P2->SetGeenOpmerking(true);
        L = periode("L", ptLijst, 3);
        T1 = periode("T1", ptTotaal, 4);
        // No weight is set on this term, so it counts once: the formula of T1 reads P1+2*P2, where
        // the 2 comes from the second term.
        T1->TotaalDef().Termen().AddTerm()->SetPeriode(P1);
        TTotaalTerm* dubbel = T1->TotaalDef().Termen().AddTerm();
        dubbel->SetPeriode(P2);
        dubbel->SetWeging(2);
        T2 = periode("T2", ptTotaal, 5);
        T2->TotaalDef().Termen().AddTerm()->SetPeriode(T1);
        T2->TotaalDef().Termen().AddTerm()->SetPeriode(P2);
        O = periode("O", ptTotaal, 6);
        O->TotaalDef().SetTotaalType(ttOpmerking);
        O->TotaalDef().Termen().AddTerm()->SetPeriode(P1);
        // Starts all definitions as unmodified, so that a flag found set later was set by the
        // dialog under test and not by building the model.
        for (int i = 0; i < Defs.Count(); ++i)
            Defs.Items(i)->SetModified(false);
    }
};

// The texts of a combo box in their order, so that a whole list of choices can be compared at
// once.
QStringList Keuzes(const QComboBox* combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

} // namespace

TEST_F(ReportcardsTest, PeriodPropertiesCheckInOrderAndUpdateTheDefinition)
{
    struct TCase
    {
        const char* Naam;
        // Runs between Laad, which fills the dialog from the definition, and Bevestig, which
        // checks it. It spoils one thing in a dialog that was valid; run before Laad, its changes
        // would be overwritten.
        std::function<void(TModelFixture&, TPeriodeDefEditForm&)> Zet;
        const char* Fout;
    };
    const TCase cases[] = {
        {"no code", [](TModelFixture&, TPeriodeDefEditForm& f) { f.ECode()->clear(); }, "U moet een code invullen"},
        {"no description", [](TModelFixture&, TPeriodeDefEditForm& f) { f.EOmschrijving()->clear(); },
         "U moet een omschrijving invullen"},
        {"duplicate code in another case", [](TModelFixture&, TPeriodeDefEditForm& f) { f.ECode()->setText(S("t1")); },
         "De code \"t1\" bestaat reeds in dit periodemodel"},
        {"total without type",
         [](TModelFixture&, TPeriodeDefEditForm& f) {
             // The value of the enumeration is used as the index in the combo box, so the items
             // must stand in the order of the enumeration, for the period types and for the total
             // types alike. Index -1 leaves the total without a type.
             f.CBType()->setCurrentIndex(ptTotaal);
             f.CBTotaalType()->setCurrentIndex(-1);
         },
         "Er is geen type voor het totaal ingegeven."},
        {"remark without period",
         [](TModelFixture&, TPeriodeDefEditForm& f) {
             f.CBType()->setCurrentIndex(ptTotaal);
             f.CBTotaalType()->setCurrentIndex(ttOpmerking);
         },
         "Er is een periode nodig voor de opmerking"},
        {"fail mark without period",
         [](TModelFixture&, TPeriodeDefEditForm& f) {
             f.CBType()->setCurrentIndex(ptTotaal);
             f.CBTotaalType()->setCurrentIndex(ttBuisPunt);
         },
         "Er is een periode nodig voor het buispunt"},
        {"weight without period",
         [](TModelFixture&, TPeriodeDefEditForm& f) {
             f.CBType()->setCurrentIndex(ptTotaal);
             f.CBTotaalType()->setCurrentIndex(ttGewichtWeging);
         },
         "Er is een periode nodig voor het gewicht"},
        {"sum without terms",
         [](TModelFixture&, TPeriodeDefEditForm& f) {
             f.CBType()->setCurrentIndex(ptTotaal);
             f.CBTotaalType()->setCurrentIndex(ttSom);
         },
         "U heeft geen termen opgegeven voor het totaal."},
        {"points-book total without source",
         [](TModelFixture&, TPeriodeDefEditForm& f) { f.CBType()->setCurrentIndex(ptPuntenboekBerekendTotaal); },
         "Bij periode type \"Berekend totaal uit puntenboek\" moet een totaalperiode geselecteerd worden"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        // A new model and a new dialog for each row, so that no case inherits a change from the
        // one before.
        TModelFixture model;
        TPeriodeDefEditForm dialog;
        dialog.SetPeriodeDef(model.P1);
        dialog.Laad();
        c.Zet(model, dialog);
        // Bevestig is the work behind the OK button: it checks, and on success writes the dialog
        // into the definition. On the first failed check it shows one message and returns false,
        // with nothing written, as the code and the flag below confirm.
        EXPECT_FALSE(dialog.Bevestig());
        EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
        EXPECT_EQ(model.P1->Code(), S("P1")) << "the definition is untouched";
        EXPECT_FALSE(model.P1->Modified());
    }

    // Unticking "Subformules herberekenen" of the source of a points-book
    // column is refused with that column's code.
    TModelFixture model;
    model.T1->SetSubformulesHerberekenen(true);
    TPeriodeDef* pb = model.Defs.AddPeriode();
    pb->SetCode(S("PB"));
    pb->SetPeriodeType(ptPuntenboekBerekendTotaal);
    pb->SetPBTotaalKolom(true);
    // A points-book column refers to its source by id, here 4 for T1, and not through a term. A
    // check that looked at terms alone would miss this reference.
    pb->SetPuntenboekTotaalUitTotaalID(model.T1->ID());
    TPeriodeDefEditForm totaal;
    totaal.SetPeriodeDef(model.T1);
    totaal.Laad();
    // Column 0 of the grid is the weight and column 1 the code, so row 1 is the second term of T1,
    // 2*P2.
    EXPECT_EQ(totaal.GRTermen()->item(1, 0)->text(), S("2"));
    EXPECT_EQ(totaal.GRTermen()->item(1, 1)->text(), S("P2"));
    totaal.CBSubformulesHerberekenen()->setChecked(false);
    EXPECT_FALSE(totaal.Bevestig());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Vinkje Subformules herberekenen kan niet afgezet worden. Periode PB verwijst nog naar deze periode"));

    // A points-book total offers the recomputed totals; OK stores its source.
    TPeriodeDefEditForm bron;
    bron.SetPeriodeDef(pb);
    bron.Laad();
    // T1 is the single choice because it is the one total with SubformulesHerberekenen set. It
    // still has that mark, as the attempt to take it away just before was refused.
    EXPECT_EQ(Keuzes(bron.CBPuntenboektotaalUitTotaal()), QStringList{S("T1 - Periode T1")});
    EXPECT_EQ(bron.CBPuntenboektotaalUitTotaal()->currentIndex(), 0);
    EXPECT_FALSE(bron.CBIngaveAttitude()->isEnabled());

    // Renaming P2 marks the totals that name it; a total turned into a mark
    // loses its terms.
    TPeriodeDefEditForm hernoem;
    hernoem.SetPeriodeDef(model.P2);
    hernoem.Laad();
    hernoem.ECode()->setText(S("EX2"));
    ASSERT_TRUE(hernoem.Bevestig());
    // T1 and T2 both have P2 as a direct term and are marked, so that they are saved with the new
    // code; O rests on P1 alone and stays as it was.
    EXPECT_TRUE(model.T1->Modified());
    EXPECT_TRUE(model.T2->Modified());
    EXPECT_FALSE(model.O->Modified());
    // The text of the formula changes along without anyone rewriting it: the term refers to the
    // period object, and the code is looked up when the text is made.
    EXPECT_EQ(model.T1->TotaalDef().AsString(), S("P1+2*EX2"));
    TPeriodeDefEditForm punt;
    punt.SetPeriodeDef(model.T2);
    punt.Laad();
    punt.CBType()->setCurrentIndex(ptPunt);
    ASSERT_TRUE(punt.Bevestig());
    EXPECT_EQ(model.T2->PeriodeType(), ptPunt);
    // T2 began with two terms, T1 and P2. Had they stayed, a mark would still count as a user of
    // those periods.
    EXPECT_EQ(model.T2->TotaalDef().Termen().Count(), 0);
}

TEST_F(ReportcardsTest, TotalsOfferTheirPeriodsAndRefuseCircles)
{
    TModelFixture model;
    TPeriodeDefEditForm dialog;
    dialog.SetPeriodeDef(model.O);
    dialog.Laad();
    // A remark takes marks and lists that allow remarks, never totals.
    EXPECT_EQ(Keuzes(dialog.CBOpmerkingPeriode()), (QStringList{S("P1 - Periode P1"), S("L - Periode L")}));
    EXPECT_EQ(dialog.CBOpmerkingPeriode()->currentText(), S("P1 - Periode P1"));
    dialog.CBTotaalType()->setCurrentIndex(ttBuisPunt);
    // A fail mark may refer to marks and totals, so T1 and T2 appear and the list L does not; O
    // itself is not offered. P2 is back as well, since its ban on remarks has no bearing on a fail
    // mark.
    EXPECT_EQ(Keuzes(dialog.CBOpmerkingPeriode()),
              (QStringList{S("P1 - Periode P1"), S("P2 - Periode P2"), S("T1 - Periode T1"), S("T2 - Periode T2")}));
    dialog.CBTotaalType()->setCurrentIndex(ttSom);
    // A sum is built from terms and needs another page than the choice of one period.
    EXPECT_EQ(dialog.TotaalPaginas()->currentIndex(), 1);
    EXPECT_FALSE(dialog.BToonWegingen()->isEnabled());

    // The term dialog: every period for a sum, marks only for a class
    // average; no choice, or a circle, is refused.
    TTotaalTermForm term;
    // An empty term is added to T1 first, because the dialog fills an existing term and does not
    // make one. It is removed again at the end of this part.
    TTotaalTerm* nieuw = model.T1->TotaalDef().Termen().AddTerm();
    term.SetTerm(nieuw);
    term.SetPeriodeDef(model.T1);
    // The dialog needs the term, the total it belongs to and the whole set of periods before Laad:
    // the total to leave itself out of the choices and to detect a circle, the set to fill the
    // list.
    term.SetPeriodeDefs(&model.Defs);
    term.Laad();
    // Six periods in the model less T1 itself.
    EXPECT_EQ(term.CBPeriode()->count(), 5);
    term.SetAlleenPunten(true);
    // Laad runs again after each change of SetAlleenPunten, since it is what builds the list of
    // choices.
    term.Laad();
    EXPECT_EQ(Keuzes(term.CBPeriode()), (QStringList{S("P1 - Periode P1"), S("P2 - Periode P2")}));
    EXPECT_FALSE(term.Bevestig());
    EXPECT_EQ(FDialogs.Last().Text, S("U moet een periode selecteren."));
    term.SetAlleenPunten(false);
    term.Laad();
    // T2 already contains T1, so T2 as a term of T1 would make T1 -> T2 -> T1, and working out
    // either one would not end. The refused term keeps its null period.
    term.CBPeriode()->setCurrentIndex(term.CBPeriode()->findText(S("T2 - Periode T2")));
    EXPECT_FALSE(term.Bevestig());
    EXPECT_EQ(FDialogs.Last().Text, S("Totaal T1 verwijst circulair naar zichzelf"));
    EXPECT_EQ(nieuw->Periode(), nullptr);
    // The term without a period has to go before the sample cells are checked, where T1 must read
    // P1+2*P2 again.
    model.T1->TotaalDef().Termen().Delete(model.T1->TotaalDef().Termen().IndexOf(nieuw));

    // The design's sample cells and usage list.
    EXPECT_EQ(TPeriodeDesignForm::CelTekst(*model.O, 3), S("Opm. P1"));
    EXPECT_EQ(TPeriodeDesignForm::CelTekst(*model.T1, 3), S("P1+2*P2"));
    EXPECT_EQ(TPeriodeDesignForm::CelTekst(*model.L, 3), S("[...]"));
    // The second argument selects the sample value. For a mark, 3 gives "3/20", the number over
    // the scale of the period.
    EXPECT_EQ(TPeriodeDesignForm::CelTekst(*model.P1, 3), S("3/20"));
    model.P1->SetIngaveLetters(true);
    // Letters count from A at 0, so 4 gives E. With letters as the sole entry, 3 gives D where it
    // gave "3/20" before.
    EXPECT_EQ(TPeriodeDesignForm::CelTekst(*model.P1, 4), S("E"));
    model.P1->SetAlleenLetters(true);
    EXPECT_EQ(TPeriodeDesignForm::CelTekst(*model.P1, 3), S("D"));
    // T1 and O name P1 themselves. T2 is T1 + P2 and reaches P1 by way of T1, which the text "T2,
    // via T1" shows.
    EXPECT_EQ(TPeriodeDesignForm::GebruiktIn(model.Defs, model.P1),
              (QStringList{S("T1"), S("T2, via T1"), S("O")}));
}

TEST_F(ReportcardsTest, PickListValuesAreUniqueButMayChangeCase)
{
    TModelFixture model;
    model.L->Picklist().Add(S("Goed"));
    model.L->Picklist().Add(S("Zwak"));
    TPeriodeDefEditForm dialog;
    dialog.SetPeriodeDef(model.L);
    dialog.Laad();
    // Without full edit only adding is offered.
    EXPECT_FALSE(dialog.AWaardeWijzigen()->isEnabled());
    // The first answer differs from the existing "Goed" in case alone and is refused; the dialog
    // then asks again with another text. Both answers are queued before the call, because the
    // second question comes up within the same WaardeToevoegen.
    FDialogs.ExpectInput(S("goed"), S("Geef de tekst voor de nieuwe waarde in:"));
    FDialogs.ExpectInput(S("Matig"), S("De ingegeven waarde bestaat reeds. Geef de tekst voor de nieuwe waarde in:"));
    dialog.WaardeToevoegen();
    // The work list is the dialog's own copy. This dialog is never confirmed, so "Matig" does not
    // reach the definition, which still has two values at the end of the test.
    ASSERT_EQ(dialog.WerkLijst().Count(), 3);
    EXPECT_EQ(dialog.WerkLijst()[2], S("Matig"));

    TPeriodeDefEditForm volledig;
    volledig.SetPeriodeDef(model.L);
    volledig.SetVolledigeEdit(true);
    volledig.Laad();
    // The current row is the value that the change applies to.
    volledig.GRLijst()->setCurrentCell(0, 0);
    EXPECT_TRUE(volledig.AWaardeWijzigen()->isEnabled());
    // "GOED" equals the value being replaced when case is ignored. The check on duplicates has to
    // skip the value itself, or correcting its capitals would be impossible.
    FDialogs.ExpectInput(S("GOED"));
    volledig.WaardeWijzigen();
    EXPECT_EQ(volledig.WerkLijst()[0], S("GOED"));
    ASSERT_TRUE(volledig.Bevestig());
    // Bevestig copies the work list into the definition; until then the definition still had
    // "Goed".
    EXPECT_EQ(model.L->Picklist()[0], S("GOED"));
    EXPECT_EQ(model.L->Picklist().Count(), 2);
}

// A pick-list value and a term of a total go after a Yes, or without a
// question when deletions are not confirmed.
TEST_F(ReportcardsTest, ValuesAndTermsAreDeletedAfterTheQuestionWhenAsked)
{
    // Puts the setting back in its destructor. The setting is shared by the whole program, and a
    // failing ASSERT leaves the test early, so a plain statement at the end could be skipped and
    // change the tests that follow.
    struct TTerug
    {
        ~TTerug() { Qumoclientdataset::ConfirmDeletion() = true; }
    } terug;
    for (const bool bevestigen : {true, false}) {
        SCOPED_TRACE(bevestigen);
        Qumoclientdataset::ConfirmDeletion() = bevestigen;
        TModelFixture model;
        model.L->Picklist().Add(S("Goed"));
        model.L->Picklist().Add(S("Zwak"));
        // Two dialogs on the same model: one on the list, with full edit since deleting values
        // needs it, and one on the total T1.
        TPeriodeDefEditForm lijst;
        lijst.SetPeriodeDef(model.L);
        lijst.SetVolledigeEdit(true);
        lijst.Laad();
        lijst.GRLijst()->setCurrentCell(0, 0);
        TPeriodeDefEditForm totaal;
        totaal.SetPeriodeDef(model.T1);
        totaal.Laad();
        totaal.GRTermen()->setCurrentCell(0, 0);
        // With confirmation on, each deletion is first answered No and must change nothing. The
        // two Yes answers are then queued in the order in which the shared lines below ask for
        // them. With confirmation off nothing is queued, so those same lines have to work without
        // a question.
        if (bevestigen) {
            FDialogs.ExpectQuestion(mrNo, S("Wilt U de waarde \"Goed\" echt verwijderen ?"));
            lijst.WaardeVerwijderen();
            EXPECT_EQ(lijst.WerkLijst().Count(), 2);
            FDialogs.ExpectQuestion(mrNo, S("Wilt U de periode \"P1\" uit het totaal verwijderen ?"));
            totaal.TermVerwijderen();
            EXPECT_EQ(totaal.GRTermen()->rowCount(), 2);
            FDialogs.ExpectQuestion(mrYes, S("echt verwijderen"));
            FDialogs.ExpectQuestion(mrYes, S("uit het totaal verwijderen"));
        }
        lijst.WaardeVerwijderen();
        ASSERT_EQ(lijst.WerkLijst().Count(), 1);
        EXPECT_EQ(lijst.WerkLijst()[0], S("Zwak"));
        totaal.TermVerwijderen();
        EXPECT_EQ(totaal.GRTermen()->rowCount(), 1);
        // The first term, P1, was deleted and P2 moved up to row 0.
        EXPECT_EQ(totaal.GRTermen()->item(0, 1)->text(), S("P2"));
        EXPECT_EQ(model.T1->TotaalDef().Termen().Count(), 2) << "the definition waits for OK";
    }
}

TEST_F(ReportcardsTest, PeriodModelDesignStoresPeriodsColumnsAndOrder)
{
    LoadModule("reportcards");
    // Set before the screen opens and a record is inserted: the first day of the new model is
    // derived from it. 1 October 2026 gives 1 September 2026, and the last day 31 December 2999
    // stands for no end.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 1), QTime());
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    // A new model holds from the work year to the open end.
    ASSERT_TRUE(form->InsertRecord());
    TDataSet* modellen = form->MainDataSet();
    EXPECT_EQ(modellen->FieldByName(S("MP_VAN"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(modellen->FieldByName(S("MP_TOT"))->AsDate(), QDate(2999, 12, 31));
    modellen->FieldByName(S("MP_CODE"))->SetAsString(S("NIEUW"));
    modellen->FieldByName(S("MP_OMSCHRIJVING"))->SetAsString(S("Nieuw model"));
    ASSERT_TRUE(form->PostRecord());
    const int mpID = Value(S("SELECT MP_ID FROM PERIODEMODEL WHERE MP_CODE = 'NIEUW'")).toInt();
    // Flags 0 makes it a model of the new type, which is laid out in the design dialog.
    // OldTypeModelsKeepTheirPeriodsRowByRow uses 1 for the old type.
    EXPECT_EQ(Value(S("SELECT MP_FLAGS FROM PERIODEMODEL WHERE MP_ID = %1").arg(mpID)).toInt(), 0);
    ASSERT_TRUE(form->APeriodes()->isEnabled());

    using Modaldialogs::OnModal;
    // Prepares the next properties dialog: the handler fills the fields, confirms and closes it.
    // It is registered before the call that opens the dialog, because that call does not return
    // while the dialog is open. Each path ends in accept or reject; otherwise the dialog would
    // stay open and the test would hang. The function is captured by copy, since it runs after
    // this call has returned.
    const auto eigenschappen = [](std::function<void(TPeriodeDefEditForm&)> zet) {
        OnModal<TPeriodeDefEditForm>([zet](TPeriodeDefEditForm& dialog) {
            zet(dialog);
            if (dialog.Bevestig())
                dialog.accept();
            else
                dialog.reject();
        });
    };
    // Registered here, run when the action is triggered further down. The dialogs nest: the design
    // opens the properties, and the properties of the total open the term dialog.
    OnModal<TPeriodeDesignForm>([&](TPeriodeDesignForm& design) {
        EXPECT_EQ(design.windowTitle(), S("Periodemodel NIEUW: periodes"));
        // A model without periods still shows one column, as a placeholder; it is gone once the
        // first period exists, as the count of 3 below shows.
        EXPECT_EQ(design.Grid()->horizontalHeaderItem(0)->text(), S("(geen periode)"));
        EXPECT_EQ(design.LGebruik()->text(), S("Geen periode voor kolom gevonden"));
        eigenschappen([](TPeriodeDefEditForm& d) {
            d.ECode()->setText(S("E1"));
            d.EOmschrijving()->setText(S("Examen"));
            d.SESchaal()->setValue(20);
            d.CBIngaveLetters()->setChecked(true);
        });
        design.NieuwePeriode();
        eigenschappen([this](TPeriodeDefEditForm& d) {
            d.ECode()->setText(S("HOU"));
            d.EOmschrijving()->setText(S("Houding"));
            d.CBType()->setCurrentIndex(ptLijst);
            FDialogs.ExpectInput(S("Goed"));
            d.WaardeToevoegen();
        });
        design.NieuwePeriode();
        eigenschappen([](TPeriodeDefEditForm& d) {
            d.ECode()->setText(S("TOT"));
            d.EOmschrijving()->setText(S("Totaal"));
            d.CBType()->setCurrentIndex(ptTotaal);
            d.CBTotaalType()->setCurrentIndex(ttSom);
            // The handler of the term dialog is registered while the properties dialog is already
            // open, right before TermToevoegen opens it.
            OnModal<TTotaalTermForm>([](TTotaalTermForm& t) {
                t.CBPeriode()->setCurrentIndex(t.CBPeriode()->findText(S("E1 - Examen")));
                t.SEWeging()->setValue(2);
                if (t.Bevestig())
                    t.accept();
            });
            d.TermToevoegen();
        });
        design.NieuwePeriode();
        EXPECT_EQ(design.Grid()->columnCount(), 3);
        EXPECT_EQ(design.Grid()->item(0, 2)->text(), S("2*E1"));
        // Moves the second column, HOU, to the front, so that the saved order differs from the
        // order in which the periods were made.
        design.Verplaats(1, 0);
        design.Bewaren();
    });
    form->APeriodes()->trigger();
    QStringList rijen;
    QSqlQuery q = FServer.Session()->Exec(
        S("SELECT PE_CODE, PE_VOLGORDE, PE_KOLOM, PE_TYPEPERIODE, REPLACE(REPLACE(PE_TOTAALFORMULE, char(13), ''), "
          "char(10), ''), PE_OPTIES, PE_BREEDTE FROM "
          "PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = %1 ORDER BY PE_VOLGORDE").arg(mpID));
    while (q.next())
        rijen << S("%1 %2 %3 %4 %5 %6 %7").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                                q.value(6).toString());
    // Code, order, column, type, formula, options and width. The order follows the move, HOU
    // before E1, while the column keeps the order of creation, 2 and 1; the total has -2. The
    // formula field holds the pick list for HOU and the formula for TOT, and is empty for E1,
    // which explains the two blanks. Options 2 for E1 goes with its entry by letters.
    EXPECT_EQ(rijen, (QStringList{S("HOU 1 2 1 Goed 0 60"), S("E1 2 1 0  2 60"), S("TOT 3 -2 2 2*E1 0 60")}));

    // Cancelling after changes, answered No, leaves the rows; Yes saves as
    // "&Bewaren" does, the dragged order included.
    const auto volgorde = [&] {
        // The codes in stored order as one text. The sorting is done in the inner query, because
        // GROUP_CONCAT by itself has no order to follow.
        return Value(S("SELECT GROUP_CONCAT(PE_CODE, ',') FROM (SELECT PE_CODE FROM PERIODEMODELPERIODE WHERE "
                       "PE_PERIODEMODEL_FK = %1 ORDER BY PE_VOLGORDE)").arg(mpID))
            .toString();
    };
    OnModal<TPeriodeDesignForm>([&](TPeriodeDesignForm& design) {
        // Moves HOU from the first place to the last: HOU,E1,TOT becomes E1,TOT,HOU. The second
        // round has to repeat it, as the No of this round throws it away.
        design.Verplaats(0, 2);
        FDialogs.ExpectQuestion(mrNo, S("U heeft het periodemodel gewijzigd. \r\nWenst u de wijzigingen te bewaren ?"));
        design.Annuleren();
    });
    form->APeriodes()->trigger();
    EXPECT_EQ(volgorde(), S("HOU,E1,TOT"));
    OnModal<TPeriodeDesignForm>([&](TPeriodeDesignForm& design) {
        design.Verplaats(0, 2);
        FDialogs.ExpectQuestion(mrYes, S("U heeft het periodemodel gewijzigd."));
        design.Annuleren();
    });
    // Each trigger opens a new design dialog, read afresh from the database, and uses up one
    // handler.
    form->APeriodes()->trigger();
    EXPECT_EQ(volgorde(), S("E1,TOT,HOU"));
}

TEST_F(ReportcardsTest, PeriodDesignRefusesToDeleteUsedPeriods)
{
    LoadModule("reportcards");
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->MainDataSet()->Locate(S("MP_ID"), QVariant(1)));
    // The design is built by hand here and not through the action, so the periods and weighting
    // models it works on have to be read first.
    form->LeesPeriodes();
    form->InitWegingModellen();
    // The screen gives its periods out as const, while the design works on them directly.
    TPeriodeDefs& defs = const_cast<TPeriodeDefs&>(form->PeriodeDefs());
    const TPeriodeWegingen geen;
    TPeriodeDesignForm design(form, defs, form->WegingDefs(), geen);
    // Selects the column, answers the question with Yes and runs the deletion. Columns 0 to 4 are
    // P1, P2, T1, HOUD and PBT. The question comes before the check on use, so it is answered for
    // periods that are then refused too.
    const auto verwijder = [&](int kolom) {
        design.Grid()->setCurrentCell(0, kolom);
        FDialogs.ExpectQuestion(mrYes, S("Wilt u deze periode verwijderen ?"));
        Qumodlg::RunAction([&] { design.Verwijderen(); });
    };
    verwijder(0);
    EXPECT_EQ(FDialogs.Last().Text,
              S("De periode \"P1\" wordt nog gebruikt in totaal \"T1\" en kan niet verwijderd worden."));
    // T1 is not a term of another total; it is the source of the points-book column PBT. That
    // reference has to block the deletion as well, with a message of its own.
    verwijder(2);
    EXPECT_EQ(FDialogs.Last().Text, S("De periode \"T1\" wordt nog gebruikt in puntenboek totaal kolom totaal \"PBT\" "
                                      "en kan niet verwijderd worden."));
    // Neither refusal removed a column.
    EXPECT_EQ(design.Volgorde().size(), 5);
    // With deletions unconfirmed nothing is asked, and the checks still hold.
    {
        // The block limits the changed setting to this one deletion; the call after it expects its
        // question again.
        struct TTerug
        {
            ~TTerug() { Qumoclientdataset::ConfirmDeletion() = true; }
        } terug;
        Qumoclientdataset::ConfirmDeletion() = false;
        design.Grid()->setCurrentCell(0, 1);
        Qumodlg::RunAction([&] { design.Verwijderen(); });
        EXPECT_EQ(FDialogs.Last().Text,
                  S("De periode \"P2\" wordt nog gebruikt in totaal \"T1\" en kan niet verwijderd worden."));
    }
    // The list period goes; cancelling with No keeps the rows.
    verwijder(3);
    // HOUD is used by no total and may go, but from the design alone. After the No the database
    // still has its five rows.
    EXPECT_EQ(design.Volgorde().size(), 4);
    FDialogs.ExpectQuestion(mrNo, S("Wenst u de wijzigingen te bewaren ?"));
    design.Annuleren();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = 1")).toInt(), 5);
}

TEST_F(ReportcardsTest, OldTypeModelsKeepTheirPeriodsRowByRow)
{
    LoadModule("reportcards");
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS) "
           "VALUES (2, 1, 'OUD', 'Oud model', '2025-09-01', '2027-08-31', 1)"));
    // The two periods take columns 1 and 3 and leave a gap at 2, which the new row below has to
    // fill.
    Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, "
           "PE_AFDRUKSCHAAL, PE_TYPEPERIODE, PE_KOLOM, PE_TOTAALTYPE) VALUES "
           "(20, 2, 'A', 'Eerste', 1, 10, 0, 1, 0), (21, 2, 'B', 'Tweede', 2, 10, 0, 3, 0)"));
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    TDataSet* modellen = form->MainDataSet();

    // "Oud type" is a check box in the list: ticked for OUD only.
    auto* grid = Child<TQumoDBgrid>(form, "GRPeriodeModel");
    const int kolom = grid->ColumnByName(S("MP_OUDMODEL"));
    ASSERT_GE(kolom, 0);
    EXPECT_EQ(grid->Model().headerData(kolom, Qt::Horizontal).toString(), S("Oud type"));
    // The state of the check box is asked from the grid's model under Qt::CheckStateRole, since a
    // check box is not part of the displayed text.
    const auto vinkje = [&](int rij) { return grid->Model().data(grid->Model().index(rij, kolom), Qt::CheckStateRole); };
    EXPECT_EQ(vinkje(0), QVariant(Qt::Checked)) << "OUD";
    EXPECT_EQ(vinkje(1), QVariant(Qt::Unchecked)) << "PER6";

    // The old type: no period tab, no design tools, and rows are made here,
    // in the first free column.
    QTabWidget* tabs = form->PCModel();
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(1)));
    // Makes the period tab current while the model still has one. Moving to OUD then hides the
    // current tab, and the screen has to fall back to the first one.
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(2)));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(form->APeriodes()->isEnabled());
    EXPECT_FALSE(form->AWegingen()->isEnabled());
    TQumoClientDataSet* periodes = form->CDSPeriodes();
    ASSERT_TRUE(periodes->Active());
    periodes->Append();
    EXPECT_EQ(periodes->FieldByName(S("PE_KOLOM"))->AsInteger(), 2);
    EXPECT_EQ(periodes->FieldByName(S("PE_RELATIEVESCHAAL"))->AsString(), S("+"));
    periodes->FieldByName(S("PE_CODE"))->SetAsString(S("C"));
    periodes->FieldByName(S("PE_OMSCHRIJVING"))->SetAsString(S("Derde"));
    periodes->FieldByName(S("PE_VOLGORDE"))->SetAsInteger(3);
    periodes->Post();
    // The scale 1, the type 0 and the options 0 were not typed in the test; they are filled in for
    // a new row and have to be stored with it.
    EXPECT_EQ(Value(S("SELECT PE_KOLOM || ' ' || PE_AFDRUKSCHAAL || ' ' || PE_TYPEPERIODE || ' ' || PE_OPTIES FROM "
                      "PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = 2 AND PE_CODE = 'C'"))
                  .toString(),
              S("2 1 0 0"));
    periodes->Append();
    // Columns 1, 2 and 3 are taken now, so the first free one is 4. The row is cancelled, since
    // just the proposed value matters.
    EXPECT_EQ(periodes->FieldByName(S("PE_KOLOM"))->AsInteger(), 4);
    periodes->Cancel();
    ASSERT_TRUE(periodes->Locate(S("PE_CODE"), QVariant(S("C"))));
    periodes->Delete();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = 2")).toInt(), 2);

    // The new type: its periods are laid out only in the design dialog.
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(1)));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(form->APeriodes()->isEnabled());
    // Expects the action to throw and compares the message too, which EXPECT_THROW cannot do.
    // ADD_FAILURE is reached when nothing was thrown.
    const auto geweigerd = [&](const std::function<void()>& doe, const char* tekst) {
        try {
            doe();
            ADD_FAILURE() << tekst;
        } catch (const EClientError& error) {
            EXPECT_EQ(error.Message(), S(tekst));
        }
    };
    geweigerd([&] { periodes->Append(); }, "U heeft geen rechten om hier toe te voegen.");
    geweigerd([&] { periodes->Delete(); }, "U heeft geen rechten om hier te verwijderen.");
    // A refused Append must not leave the dataset in insert state, or a later Post would still try
    // to store the row.
    EXPECT_EQ(periodes->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = 1")).toInt(), 5);
}

TEST_F(ReportcardsTest, DeletingAPeriodModelWarnsOnlyWithGrades)
{
    LoadModule("reportcards");
    // Only the grades this test adds count: the demo's go first.
    Exec(S("DELETE FROM LEERLINGPUNT"));
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT) "
           "VALUES (2, 1, 'LEEG', 'Zonder punten', '2025-09-01', '2027-08-31')"));
    // Two grades of class 5. The warning below counts them, "2 reeksen".
    for (int id : {7, 8})
        Exec(S("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK) "
               "VALUES (%1, 5, (SELECT MIN(LL_ID) FROM LEERLING), 111, 0)").arg(id));
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    TDataSet* modellen = form->MainDataSet();
    // The grades of class 5 hang on PER6 through the class's points model.
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(1)));
    // Two questions in a row: the general one for a record, then the warning about grades. The No
    // to the second has to undo the whole deletion: the model, the grades and the position in the
    // list stay.
    FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
    FDialogs.ExpectQuestion(mrNo, S("Opgelet : er zijn 2 reeksen leerlingpunten aan het periodemodel verbonden en die "
                                    "zullen verwijderd worden. Verder ?"));
    EXPECT_FALSE(form->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_ID = 1")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGPUNT")).toInt(), 2);
    EXPECT_EQ(modellen->FieldByName(S("MP_ID"))->AsInteger(), 1);

    // A model without grades goes after the framework's question only, and
    // without it when deletions are not confirmed.
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(2)));
    struct TTerug
    {
        ~TTerug() { Qumoclientdataset::ConfirmDeletion() = true; }
    } terug;
    // With confirmation off the general question is skipped. The warning about grades does not
    // come either, because no class with grades uses this model, so nothing is queued.
    Qumoclientdataset::ConfirmDeletion() = false;
    EXPECT_TRUE(form->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_ID = 2")).toInt(), 0);
    // The grades of the other period model are untouched.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGPUNT")).toInt(), 2);
}

TEST_F(ReportcardsTest, ReportDatesLinkFollowsThePeriodModel)
{
    LoadModule("reportcards");
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT) "
           "VALUES (2, 1, 'LEEG', 'Zonder periodes', '2025-09-01', '2027-08-31')"));
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->MainDataSet()->Locate(S("MP_ID"), QVariant(1)));
    // The linked form takes its master from this screen, so it shows the periods of the model
    // located above. The second model has no periods, and a link that ignored the position would
    // be noticed by an empty list.
    TQumoForm* datumsForm = form->OpenFormLink(S("Rapport datums"));
    ASSERT_NE(datumsForm, nullptr);
    EXPECT_EQ(datumsForm->ClassName(), S("TRapportPeriodeDataForm"));
    Child<QPushButton>(datumsForm, "BExecute")->click();
    TQumoClientDataSet* datums = DataSet(datumsForm, "DSPRapportPeriodeData");
    ASSERT_TRUE(datums->Active());
    QStringList codes;
    for (datums->First(); !datums->Eof(); datums->Next())
        codes << datums->FieldByName(S("J_SHORTTEXT1"))->AsString();
    EXPECT_EQ(codes, (QStringList{"P1", "P2", "T1", "HOUD", "PBT"}));
}

TEST_F(ReportcardsTest, WeightingModelsCountWhenValidAtBothEnds)
{
    LoadModule("reportcards");
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    TDataSet* modellen = form->MainDataSet();
    ASSERT_TRUE(modellen->Locate(S("MP_ID"), QVariant(1)));
    // The weighting models hold 2025-09-01 to 2027-08-31.
    struct TCase
    {
        QDate Van;
        QDate Tot;
        // The number of weighting models that count for the period from Van to Tot.
        int Geldig;
    };
    // A weighting model counts when its period shares at least one day with that of the period
    // model, both ends included. Starting on 2027-08-31 shares that last day and gives 2; one day
    // later gives 0. Ending on 2025-09-01 shares the first day and gives 2; one day earlier gives
    // 0.
    const TCase cases[] = {
        {QDate(2027, 8, 31), QDate(2028, 8, 31), 2},
        {QDate(2027, 9, 1), QDate(2028, 8, 31), 0},
        {QDate(2024, 9, 1), QDate(2025, 9, 1), 2},
        {QDate(2024, 9, 1), QDate(2025, 8, 31), 0},
    };
    for (const TCase& c : cases) {
        modellen->Edit();
        modellen->FieldByName(S("MP_VAN"))->SetAsDate(c.Van);
        modellen->FieldByName(S("MP_TOT"))->SetAsDate(c.Tot);
        modellen->Post();
        // Called after the dates are posted, as it works out the valid models again and sets the
        // action accordingly: without a valid weighting model there is nothing to weigh and the
        // action is off.
        form->InitWegingModellen();
        EXPECT_EQ(form->WegingDefs().Count(), c.Geldig) << c.Van.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(form->AWegingen()->isEnabled(), c.Geldig > 0);
    }
    // A stored weighting of a model no longer valid stops the action.
    Exec(S("UPDATE WEGINGMODEL SET WG_TOT = '2026-08-31' WHERE WG_ID = 2"));
    // Model 2 now ends the day before this period begins, while the other one is still valid.
    // Model 2 has a stored weighting in PER6, which would drop out of sight, so an error is
    // raised. The rows with 0 above raise none: there no weighting model is valid at all.
    modellen->Edit();
    modellen->FieldByName(S("MP_VAN"))->SetAsDate(QDate(2026, 9, 1));
    modellen->FieldByName(S("MP_TOT"))->SetAsDate(QDate(2027, 8, 31));
    modellen->Post();
    try {
        form->InitWegingModellen();
        ADD_FAILURE() << "a weighting of an invalid model";
    } catch (const EClientError& error) {
        EXPECT_EQ(error.Message(),
                  S("Weging model 2 is niet geldig op huidige datum, gelieve de van/tot datum aan te passen."));
    }
}

TEST_F(ReportcardsTest, WeightingGridStoresDeletesAndSkipsOnes)
{
    LoadModule("reportcards");
    auto* form = OpenWithBrowser<TPeriodeModelForm>("TPeriodeModelForm", 1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->MainDataSet()->Locate(S("MP_ID"), QVariant(1)));
    Modaldialogs::OnModal<TWegingDesignForm>([](TWegingDesignForm& dialog) {
        // Rows EXAM, STD; columns P1, P2, T1, HOUD, PBT.
        EXPECT_EQ(dialog.Grid()->item(0, 1)->text(), S("2"));
        // A combination without a stored row shows the weight 1.
        EXPECT_EQ(dialog.Grid()->item(1, 0)->text(), S("1"));
        // Row, column and text. A 1 where 1 already applied must not be stored, a 3 for STD on T1
        // makes a new row, and a 1 for EXAM on P2 replaces the stored 2, so its row has to go.
        dialog.ZetWeging(1, 0, S("1"));
        dialog.ZetWeging(1, 2, S("3"));
        dialog.ZetWeging(0, 1, S("1"));
        dialog.findChild<QAction*>(S("ABewaren"))->trigger();
    });
    form->AWegingen()->trigger();
    // Read over the whole table. One row is left: period 3, which is T1, with weighting model 1,
    // STD, and the weight 3 as 30000.
    EXPECT_EQ(Value(S("SELECT GROUP_CONCAT(PW_PERIODEMODELPERIODE_FK || ':' || PW_WEGINGMODEL_FK || '=' || PW_WEGING) "
                      "FROM PERIODEWEGING")).toString(),
              S("3:1=30000"));
}

TEST_F(ReportcardsTest, SubjectModelsFilterWeighAndWarn)
{
    LoadModule("reportcards");
    // Only the grades this test adds count: the demo's go first.
    Exec(S("DELETE FROM LEERLINGPUNT"));
    Exec(S("UPDATE VAKKENMODEL SET MV_VAN = '2025-09-01', MV_TOT = '2026-08-31' WHERE MV_ID = 1"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 8, 31), QTime());
    auto* form = OpenWithBrowser<TVakkenModelForm>("TVakkenModelForm", 1);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* modellen = form->CDSVakkenModel();
    EXPECT_EQ(modellen->RecordCount(), 1) << "valid on its last day";
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 9, 1), QTime());
    // The list is read again after the work date has moved on by one day, to 1 September 2026. The
    // model ended on 31 August and drops out.
    modellen->Reopen();
    EXPECT_EQ(modellen->RecordCount(), 0);
    // "Actief" is on when the screen opens, which is why the expired model was hidden. With "Niet
    // actief" in its place it appears, and with both off the list is unfiltered, so that it can be
    // located for the rest of the test.
    modellen->SetNamedFilterActive(S("Actief"), false);
    modellen->SetNamedFilterActive(S("Niet actief"), true);
    EXPECT_EQ(modellen->RecordCount(), 1);
    modellen->SetNamedFilterActive(S("Niet actief"), false);
    ASSERT_TRUE(modellen->Locate(S("MV_ID"), QVariant(1)));

    // The subjects: the weight only with kind "Z"; a new block shows its
    // code at once.
    auto* vakken = dynamic_cast<TVakkenDetailForm*>(form->OpenFormLink(S("Vakken")));
    ASSERT_NE(vakken, nullptr);
    // Sets the weight field by the kind of the current subject model. The test calls it after each
    // change of the kind.
    vakken->UpdateWeging();
    EXPECT_TRUE(vakken->EWeging()->isEnabled());
    vakken->EWeging()->setFocus();
    // The kind is chosen by its text and stored as its letter.
    auto* soort = Child<QComboBox>(form, "CBMV_SOORTWEGING");
    EXPECT_EQ(soort->currentText(), S("Z = zelf in te geven"));
    soort->setCurrentIndex(0);
    // setCurrentIndex does not send activated(), which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. Without it the field would not receive the letter.
    emit soort->activated(0);
    EXPECT_EQ(modellen->FieldByName(S("MV_SOORTWEGING"))->AsString(), S("U"));
    vakken->UpdateWeging();
    EXPECT_FALSE(vakken->EWeging()->isEnabled());
    // Drops the change of the kind, so the subjects below are edited with the model as it was
    // stored.
    modellen->Cancel();
    TQumoClientDataSet* rijen = vakken->CDSDetail();
    ASSERT_TRUE(rijen->Locate(S("MA_ID"), QVariant(110)));
    EXPECT_EQ(rijen->FieldByName(S("MB_CODE"))->AsString(), S("HOOFD"));
    rijen->Edit();
    rijen->FieldByName(S("MA_VAKKENBLOK_FK"))->SetAsInteger(101);
    // The code of the block follows the new reference before the record is posted, so the grid
    // does not show the old block during the edit.
    EXPECT_EQ(rijen->FieldByName(S("MB_CODE"))->AsString(), S("BIJ"));
    rijen->Post();
    EXPECT_EQ(Value(S("SELECT MA_VAKKENBLOK_FK FROM VAKKENMODELVAK WHERE MA_ID = 110")).toInt(), 101);

    // Deleting a part without grades asks nothing; with grades it warns, No
    // keeps it, Yes takes the grades along.
    auto* delen = dynamic_cast<TVakkenDetailForm*>(form->OpenFormLink(S("Vakonderdelen")));
    ASSERT_NE(delen, nullptr);
    TQumoClientDataSet* onderdelen = delen->CDSDetail();
    ASSERT_TRUE(onderdelen->Locate(S("MN_ID"), QVariant(112)));
    // No question is queued: part 112 has no grades, as all of them were deleted at the start of
    // the test.
    onderdelen->Delete();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VAKONDERDEEL WHERE MN_ID = 112")).toInt(), 0);
    Exec(S("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK) "
           "VALUES (7, 5, (SELECT MIN(LL_ID) FROM LEERLING), 111, 0)"));
    ASSERT_TRUE(onderdelen->Locate(S("MN_ID"), QVariant(111)));
    FDialogs.ExpectQuestion(mrNo, S("Opgelet : er zijn 1 reeksen leerlingpunten aan het vakonderdeel verbonden en die "
                                    "zullen verwijderd worden. Verder ?"));
    // RunAction returns false when the deletion was called off and true when it went through.
    EXPECT_FALSE(Qumodlg::RunAction([&] { onderdelen->Delete(); }));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VAKONDERDEEL WHERE MN_ID = 111")).toInt(), 1);
    FDialogs.ExpectQuestion(mrYes, S("aan het vakonderdeel"));
    EXPECT_TRUE(Qumodlg::RunAction([&] { onderdelen->Delete(); }));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_ID = 7")).toInt(), 0);

    // The copy button reaches the copy of job 90.
    QTimer::singleShot(10, [] {
        // The click further down opens the dialog and returns once it is closed, so the dialog has
        // to be filled from a timer that fires while it is open. It is searched among the visible
        // top-level windows, and clicking its OK button ends it.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TCopyThisVakkenModel*>(widget); dialog && dialog->isVisible()) {
                dialog->ENaarCode()->setText(S("LO6B"));
                dialog->ENaarOmschrijving()->setText(S("Kopie"));
                dialog->BOK()->click();
            }
    });
    form->BKopieren()->click();
    // The copy stays within institution 1, under the code typed in the dialog.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VAKKENMODEL WHERE MV_CODE = 'LO6B' AND MV_INSTELLING_FK = 1")).toInt(), 1);
}

TEST_F(ReportcardsTest, SubjectModelReportsPrintTheModels)
{
    LoadModule("reportcards");
    // The work date is set before the screen opens, because the list of subject models is filtered
    // on it.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 1), QTime());
    auto* form = OpenWithBrowser<TVakkenModelForm>("TVakkenModelForm", 1);
    ASSERT_NE(form, nullptr);
    QTemporaryDir out;
    int n = 0;
    // The three reports go through the same export, each to a file of its own by way of n, so that
    // the text of one cannot be taken for that of another. The text is read back from the PDF, so
    // an empty page would fail too.
    for (const char* rapport : {"Vakkenmodel", "Vakkenmodellen", "Vakkenmodellen uitgebreid"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = out.filePath(S("vakkenmodel%1.pdf").arg(++n));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString text = Pdftext::Text(pdf);
        EXPECT_TRUE(text.contains(S("LO6"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Vakken zesde leerjaar"))) << text.toStdString();
    }
}
