// The pupil lists of the pupil file on the demo school, opened through the
// form manager as the menu opens them: their settings, the work-date rules,
// the hidden unknown institution, the class-group description, the pupil
// groups of a pupil, the link dialog, the birthday list and its login
// event, the external documents, the contact screen and the pupil-card
// prints with job 84 rendered to PDF.

#include "Afdruksteekkaart.h"
#include "Dlgkoppelleerling.h"
#include "Dlgllmailvalidatie.h"
#include "Fraiwprintreports.h"
#include "Frmgroepenvanleerling.h"
#include "Frmjarigeleerlingen.h"
#include "Frmleerlingcontact.h"
#include "Frmleerlingklaslijst.h"
#include "Frmllbrowseleerlingen.h"
#include "Frmllbrowsestructuur.h"
#include "Frmllexternedocumenten.h"
#include "Frmsearchleerlingfiche.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dbgrid.h"
#include "widgets/Notifyevents.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

// Texts in failure messages as they read.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Shared fixture of the pupil list tests. Screens are opened through the form manager, and the
// static helpers turn links or dataset rows into a string list, so that one comparison checks
// content, count and order together. The tests lean on fixed ids of the demo data, such as
// institution 1 for De Zonnebloem and 2 for Sint-Michiels.
class LeerlinglijstenTest : public TModuleTest
{
protected:
    LeerlinglijstenTest() : TModuleTest("LeerlinglijstenTest") {}

    // The base SetUp has to run first, because the registration works on the form manager that the
    // tests use afterwards. A test that clears the manager halfway must register again itself, as
    // EachListOpensWithItsSettings does.
    void SetUp() override
    {
        TModuleTest::SetUp();
        // The module's registration is compiled in: the screens the test
        // casts to are the ones it runs.
        Regpupiladmin::Register(FormManager());
    }

    // A screen opened by class name as the menu opens it: its default
    // browser first, then the screen below it.
    template <class T>
    T* Open(const char* className, TQumoForm* owner = nullptr, TDataSource* master = nullptr)
    {
        // Without a master the screen gets its own default browser, which starts on its own first
        // row. With a master it is placed directly below the given data source and follows the row
        // that is current there, so a caller locates the wanted row first.
        TQumoForm* form = master == nullptr ? Mgrdock::NewQumoFormWithBrowser(owner, S(className))
                                            : Mgrdock::NewQumoForm(owner, S(className), master);
        auto* result = dynamic_cast<T*>(form);
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. A wrong class therefore marks the test as failed but lets it go on with a null
        // pointer, which is why many callers assert on the result themselves.
        EXPECT_NE(result, nullptr) << className;
        return result;
    }

    // Keeps the order of the links in the form, so a comparison with a written list also fails
    // when two links change places.
    static QStringList Names(const TQumoDBForm& form)
    {
        QStringList names;
        for (const TQumoFormLink& link : form.FormLinks())
            names << link.Name;
        return names;
    }

    // Reads one field of the whole dataset as text, in dataset order; ids come back as strings,
    // such as "13". It moves the cursor through the rows to do so, and lists that hang below this
    // dataset may follow that movement.
    static QStringList Values(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        const int recNo = dataSet.RecNo();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        // Puts the cursor back where the caller had it, since several tests locate a row, call
        // Values and then go on with that row. A record number of 0 or less means there was no
        // current row to return to.
        if (recNo > 0)
            dataSet.SetRecNo(recNo);
        return values;
    }

    // The class list of class `klas` (its class list on the class).
    TLeerlingKlasLijstForm* KlasLijst(int klas)
    {
        // The classes come with their own institutions list above them, so only classes of the
        // institution that is current there can be found. Class 5, the one the tests ask for, is
        // 6A of De Zonnebloem.
        auto* klassen = Open<TLLBrowseKlassenForm>("TLLBrowseKlassenForm");
        EXPECT_TRUE(klassen->CDSBrowse()->Locate(S("KL_ID"), klas));
        // Opened on the data source of the classes, so the order matters: the class is located
        // above, and the list then reads the pupils of that row.
        return Open<TLeerlingKlasLijstForm>("TLeerlingKlasLijstForm", klassen, klassen->MainDataSource());
    }

    // For results whose order is no part of the rule under test. It sorts a copy, and it sorts as
    // text: "10" would come before "9".
    static QStringList Sorted(QStringList values)
    {
        values.sort();
        return values;
    }

    static QStringList VisibleColumns(TBrowseBasisForm& form)
    {
        QStringList columns;
        for (const auto& column : form.Columns())
            columns << column.first;
        return columns;
    }
};

// --- settings ----------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheListsAreInTheMenuUnderLeerlingen)
{
    // Path and class are joined into one string, "path=class", so a single lookup proves both that
    // the entry exists and that it opens the right screen. The bars in the path divide the menu
    // levels. Order and extra entries are not checked.
    QStringList menu;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("pupiladmin") && item.TopMenu == S("Leerlingen"))
            menu << item.MenuPath + S("=") + item.FormClassName;
    for (const char* entry : {"Steekkaarten|Overzicht per instelling=TBrowseLeerlingForm",
                              "Steekkaarten|Overzicht per vestigingsplaats=TBrowseLeerlingPerVestigingForm",
                              "Steekkaarten|Overzicht per klas=TLeerlingKlasLijstForm",
                              "Steekkaarten|Overzicht per vakkenpakket=TBrowseLeerlingPerVakkenpakketForm",
                              "Steekkaarten|Overzicht per leerlinggroep=TBrowseleerlingenInGroepForm",
                              "Steekkaarten|Overzicht per klas/vestiging=TBrowseAlleKlassenForm",
                              "Steekkaarten|Overzicht per campus=TBrowseLeerlingPerCampusForm",
                              "Steekkaarten|Overzicht per instellingsgroep=TBrowseLeerlingPerInstellingsGroepForm",
                              "Steekkaarten|Overzicht jarige leerlingen in instelling=TJarigeLeerlingenPerISForm"})
        EXPECT_TRUE(menu.contains(S(entry))) << entry;
}

TEST_F(LeerlinglijstenTest, EachListOpensWithItsSettings)
{
    // One row for each list. Class is the name it is opened by and also the trace shown with a
    // failure. An empty DefaultBrowser stands for a list that is opened without a master.
    // FirstColumn checks just the leading column, while Links is compared in full, order included.
    struct TCase
    {
        const char* Class;
        const char* Caption;
        const char* TabCaption;
        const char* DefaultBrowser;
        int Help;
        const char* FirstColumn;
        QStringList Links;
    };
    // The expected links of TBrowseLeerlingForm come from the same function that the card code
    // offers, so for that list the test checks that it uses the shared set, not what the texts
    // are. The other lists write their links out.
    const QStringList kaart = TLLLeerlingenBrowseForm::KaartLinks();
    // The texts are compared with case, and they do differ between lists: "Externe documenten"
    // next to "Externe Documenten", and "Opvolging Discimus aanwezigheden" next to "Opvolging
    // Discimus Aanwezigheden". Evening out the spelling here makes the test fail unless the form
    // is changed with it.
    const TCase cases[] = {
        {"TLLBrowseInstellingenForm", "LL Steekkaart Overzicht instellingen", "Instellingen", "", 800101, "IS_CODE",
         {"Leerlingen steekkaarten", "Vestigingsplaatsen", "Klassen", "Vakkenpakketten"}},
        {"TLLBrowseVestigingsPlaatsForm", "LL Steekkaart Overzicht vestigingsplaatsen", "Vestigingen",
         "TLLBrowseInstellingenForm", 800104, "IS_CODE", {"Leerlingen", "Klassen"}},
        {"TLLBrowseKlassenForm", "LL Steekkaart Overzicht klassen", "Klassen", "TLLBrowseInstellingenForm", 800102,
         "IS_CODE", {"Leerlingen", "Klasgroepen"}},
        {"TLLBrowseKlassenPerVPForm", "LL Steekkaart Overzicht klassen per vestigingsplaats", "Klassen",
         "TLLBrowseVestigingsPlaatsForm", 800106, "IS_CODE", {"Leerlingen", "Klasgroepen"}},
        {"TLLBrowseVakkenPakketForm", "LL Steekkaart Overzicht vakkenpakketten", "Vakkenpakketten",
         "TLLBrowseInstellingenForm", 800105, "VK_CODE", {"Leerlingen"}},
        {"TBrowseLeerlingGroepenForm", "LL Overzicht Leerlinggroepen", "Overzicht Leerlinggroepen",
         "TLLBrowseInstellingenForm", 0, "LLG_CODE", {"Leerlingen"}},
        {"TLLBrowseInstellingsGroepForm", "LL Steekkaart Overzicht Instellingsgroepen", "Instellingsgroepen", "",
         700060, "IG_CODE", {"Leerlingen"}},
        {"TLLBrowseCampusForm", "LL Steekkaart Overzicht Campussen", "Campussen", "", 700060, "CA_CODE",
         {"Leerlingen"}},
        {"TBrowseAlleKlassenForm", "LL Steekkaart Overzicht alle klassen", "Alle klassen", "", 0, "KL_CODE",
         {"Leerlingen in klas", "Leerlingen in Vestigingsplaats", "Leerlingen in instelling"}},
        {"TBrowseLeerlingForm", "LL Steekkaart lln per instelling", "LL per instelling", "TLLBrowseInstellingenForm",
         800002, "KL_CODE", kaart},
        {"TBrowseLeerlingPerVestigingForm", "LL Steekkaart overzicht lln per vestigingsplaats",
         "LL per vestigingsplaats", "TLLBrowseVestigingsPlaatsForm", 800003, "LL_NAAM",
         {"Hoofd", "Adres", "Gezin", "In-uitschrijvingen", "Loopbaan", "Overzicht Studiebewijzen",
          "Leerlingkenmerken", "Verslagen", "Modules", "Office 365", "Vervoer", "Vrije velden", "Memo", "IQ testen",
          "Contracten", "Externe documenten", "Onderwijs aan huis", "Groepen", "Opvolging Discimus aanwezigheden",
          "Contact"}},
        {"TBrowseLeerlingPerVakkenpakketForm", "LL Steekkaart overzicht lln per vakkenpakket", "LL per vakkenpakket",
         "TLLBrowseVakkenPakketForm", 800005, "LL_NAAM",
         {"Hoofd", "Adres", "Gezin", "In-uitschrijvingen", "Loopbaan", "Overzicht Studiebewijzen",
          "Leerlingkenmerken", "Verslagen", "Modules", "Office 365", "Vervoer", "Vrije velden", "Memo", "IQ testen",
          "Contracten", "Externe documenten", "Onderwijs aan huis", "Groepen", "Opvolging Discimus Aanwezigheden",
          "Contact"}},
        {"TBrowseleerlingenInGroepForm", "LL Overzicht leerlingen in leerlinggroep", "Leerlingen in leerlinggroep",
         "TBrowseLeerlingGroepenForm", 0, "IU_STAMBOEKNUMMER",
         {"Hoofd", "Adres", "Gezin", "In-uitschrijvingen", "Loopbaan", "Overzicht Studiebewijzen", "Office 365",
          "Vervoer", "Vrije velden", "Memo", "IQ testen", "Contracten", "Externe documenten", "Onderwijs aan huis",
          "Contact"}},
        {"TBrowseLeerlingPerInstellingsGroepForm", "LL Overzicht Leerlingen per instellingsgroep", "Leerlingen",
         "TLLBrowseInstellingsGroepForm", 0, "IS_CODE",
         {"Hoofd", "Adres", "Gezin", "In-uitschrijvingen", "Loopbaan", "Overzicht Studiebewijzen",
          "Leerlingkenmerken", "Vervoer", "Vrije velden", "Memo", "IQ testen", "Contracten", "Externe Documenten",
          "Onderwijs aan huis", "Tuchtmeldingen", "Contact"}},
        {"TBrowseLeerlingPerCampusForm", "LL Overzicht Leerlingen per campus", "Leerlingen", "TLLBrowseCampusForm", 0,
         "IS_CODE",
         {"Hoofd", "Adres", "Gezin", "In-uitschrijvingen", "Loopbaan", "Overzicht Studiebewijzen",
          "Leerlingkenmerken", "Vervoer", "Vrije velden", "Memo", "IQ testen", "Contracten", "Externe Documenten",
          "Onderwijs aan huis", "Tuchtmeldingen", "Contact"}},
        {"TLeerlingKlasLijstForm", "LL Steekkaart overzicht lln per klas", "LL per klas", "TLLBrowseKlassenForm",
         800100, "KG_CODE",
         {"Hoofd", "Adres", "Gezin", "In-uitschrijvingen", "Loopbaan", "Overzicht Studiebewijzen",
          "Leerlingkenmerken", "Verslagen", "Tuchtmeldingen", "Modules", "Office 365", "Vervoer", "Vrije velden",
          "Memo", "IQ testen", "Contracten", "Externe Documenten", "Onderwijs aan huis",
          "Opvolging Discimus Aanwezigheden", "Contact"}},
    };
    // An ASSERT that fails in this loop ends the whole test, so the lists after it are then not
    // looked at; the EXPECT lines let the loop go on.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Class);
        // Cast to the common base of the lists, as the settings below can all be read from it and
        // the loop then needs no type of its own for each class.
        auto* form = Open<TBrowseBasisForm>(c.Class);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
        EXPECT_EQ(form->TabCaption(), S(c.TabCaption));
        EXPECT_EQ(form->DefaultBrowserForm(), S(c.DefaultBrowser));
        EXPECT_EQ(form->HelpContext(), c.Help);
        EXPECT_EQ(Names(*form), c.Links);
        // Has to be an ASSERT: first() on an empty list is undefined behaviour in Qt, so the next
        // line may not run without columns.
        ASSERT_FALSE(form->Columns().isEmpty());
        EXPECT_EQ(form->Columns().first().first, S(c.FirstColumn));
        EXPECT_TRUE(form->CDSBrowse()->Active());
        EXPECT_TRUE(form->SaveOnPrint());
        // Every link opens a screen class of the card (or a list).
        for (const TQumoFormLink& link : form->FormLinks())
            EXPECT_FALSE(link.FormClassName.isEmpty()) << link.Name.toStdString();
        // The default browser is the master it was opened below.
        if (*c.DefaultBrowser != 0) {
            // Reached only for a non-empty class name, since the condition tests the first
            // character. Asserted before use because the master pointer is followed on the next
            // line.
            ASSERT_NE(form->GetMasterBrowserForm(), nullptr);
            EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S(c.DefaultBrowser));
        }
        // Each list starts with an empty form manager, so no screen of the previous round can
        // serve as its browser. The base screens and the module are registered again afterwards,
        // base screens first, and the form pointer is not used any more after this line.
        FormManager().Clear();
        Regbasescreens::RegisterBaseScreens(FormManager());
        Regpupiladmin::Register(FormManager());
    }
}

TEST_F(LeerlinglijstenTest, ThePupilListsShowThePupilsOfTheirMaster)
{
    // Per institution (De Zonnebloem, the first): the six pupils of 6A on
    // the work date, sorted by name, with their class.
    auto* perInstelling = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    TQumoClientDataSet* cds = perInstelling->CDSBrowse();
    // Compared without Sorted, because the order by name is part of what the list promises.
    EXPECT_EQ(Values(*cds, "LL_NAAM"),
              (QStringList{"Jacobs", "Janssens", "Maes", "Mertens", "Peeters", "Willems"}));
    // The constructor with a count gives six times "6A", so this checks the number of rows as well
    // as the class in each of them.
    EXPECT_EQ(Values(*cds, "KL_CODE"), QStringList(6, S("6A")));
    // Still enrolled (withdrawal date 30/06/2999): "Datum uitschrijving"
    // reads empty in the list, a real date reads as one.
    auto* grid = perInstelling->findChild<TQumoDBgrid*>(S("DBGBrowse"));
    ASSERT_NE(grid, nullptr);
    const int uit = grid->ColumnByName(S("IU_DATUMUITSCHRIJVING"));
    const int in = grid->ColumnByName(S("IU_DATUMINSCHRIJVING"));
    // A column that is not found must stop the test here. With a negative column the model would
    // normally give an invalid index and so an empty text, and the check on the hidden withdrawal
    // date would pass for the wrong reason.
    ASSERT_GE(uit, 0);
    ASSERT_GE(in, 0);
    // Brings the dataset to the row that the grid shows as row 0, so that the field value and the
    // cell text below belong to the same pupil.
    cds->First();
    // Sets the ground for the next check: the stored value is a real date in 2999, so an empty
    // cell means that the grid hides it and not that the field is empty.
    ASSERT_EQ(cds->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate(), QDate(2999, 6, 30));
    EXPECT_EQ(grid->model()->index(0, uit).data().toString(), QString());
    EXPECT_FALSE(grid->model()->index(0, in).data().toString().isEmpty());
    EXPECT_EQ(cds->FieldByName(S("IU_DATUMUITSCHRIJVING"))->Text().isEmpty(), false) << "an editor keeps the date";
    EXPECT_EQ(perInstelling->StatusFields(),
              (QStringList{"LL_VOORNAAM", "LL_NAAM", "IU_STAMBOEKNUMMER", "KL_CODE"}));
    EXPECT_EQ(perInstelling->FieldsToParams(), (QStringList{"LL_ID", "IU_ID", "LB_ID"}));
    EXPECT_TRUE(perInstelling->LinkWithoutRecords(S("Hoofd")));
    EXPECT_EQ(perInstelling->DefaultLink(), S("Hoofd"));
    // The empty user filter.
    ASSERT_EQ(cds->NamedFilters().size(), 1);
    EXPECT_EQ(cds->NamedFilters().first().Name, S("Tijdelijke filter"));
    EXPECT_TRUE(cds->NamedFilters().first().UserDefined);
    EXPECT_TRUE(cds->NamedFilters().first().Condition.isEmpty());

    // Per subject package "1A" of 2026 at Sint-Michiels (the standard class
    // groups of 1A and 2A follow it): the pupils of 1A and 2A.
    auto* pakketten = Open<TLLBrowseVakkenPakketForm>("TLLBrowseVakkenPakketForm");
    TQumoForm* instellingen = pakketten->GetMasterBrowserForm();
    auto* instellingList = dynamic_cast<TBrowseBasisForm*>(instellingen);
    ASSERT_NE(instellingList, nullptr);
    // Steps from the top down: moving the institutions to Sint-Michiels makes the package list
    // below it follow. Without this the packages would be those of the first institution, and "1A"
    // could not be looked up among them.
    ASSERT_TRUE(instellingList->CDSBrowse()->Locate(S("IS_ID"), 2));
    EXPECT_EQ(Values(*pakketten->CDSBrowse(), "VK_CODE"), (QStringList{"1A", "1ALAT"}));
    ASSERT_TRUE(pakketten->CDSBrowse()->Locate(S("VK_CODE"), S("1A")));
    // The package browser that already stands on "1A" is passed as owner and master. Opening the
    // list without a master would create a new browser on its own first row instead.
    auto* perPakket = Open<TBrowseLeerlingPerVakkenpakketForm>("TBrowseLeerlingPerVakkenpakketForm", pakketten,
                                                                 pakketten->MainDataSource());
    // (2A's standard class group follows the same package.)
    EXPECT_EQ(perPakket->CDSBrowse()->RecordCount(), 10);

    // Per pupil group: the members of "SPORT" with their class.
    auto* groepen = Open<TBrowseLeerlingGroepenForm>("TBrowseLeerlingGroepenForm");
    auto* groepInstellingen = dynamic_cast<TBrowseBasisForm*>(groepen->GetMasterBrowserForm());
    // Same order as with the packages: first the institution, then the group, then the members
    // below that group.
    ASSERT_TRUE(groepInstellingen->CDSBrowse()->Locate(S("IS_ID"), 2));
    EXPECT_EQ(Values(*groepen->CDSBrowse(), "LLG_CODE"), (QStringList{"KOOR", "SPORT"}));
    ASSERT_TRUE(groepen->CDSBrowse()->Locate(S("LLG_CODE"), S("SPORT")));
    auto* inGroep = Open<TBrowseleerlingenInGroepForm>("TBrowseleerlingenInGroepForm", groepen,
                                                        groepen->MainDataSource());
    // Sorted, because the members need not come in the order of their ids; the values are texts,
    // hence the quotes.
    EXPECT_EQ(Sorted(Values(*inGroep->CDSBrowse(), "LL_ID")), (QStringList{"13", "14"}));
    EXPECT_EQ(Values(*inGroep->CDSBrowse(), "KL_CODE"), (QStringList{"2A", "2A"}));

    // Per campus "KERK" (location Kerkplein: the classes 1A and 1B).
    auto* perCampus = Open<TBrowseLeerlingPerCampusForm>("TBrowseLeerlingPerCampusForm");
    // Six rows, all from 1A, although the campus has 1B too: on the work date of the demo no pupil
    // of 1B is listed. With the work date in March 2026 the same list does show 1B, as the
    // work-date test proves.
    EXPECT_EQ(Values(*perCampus->CDSBrowse(), "KL_CODE"), QStringList(6, S("1A")));
}

TEST_F(LeerlinglijstenTest, ANewGroupBelongsToTheInstitutionOfTheMaster)
{
    // The list follows the secondary school; a group typed there is stored
    // for it, and the list stays on the new row with the server's id.
    auto* groepen = Open<TBrowseLeerlingGroepenForm>("TBrowseLeerlingGroepenForm");
    auto* instellingen = dynamic_cast<TBrowseBasisForm*>(groepen->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 2));
    TQumoClientDataSet* cds = groepen->CDSBrowse();
    // Insert after the Locate above, since the new row takes its institution from the row that is
    // current in the master at that moment. The next line reads 2 before anything has been typed.
    ASSERT_TRUE(groepen->InsertRecord());
    EXPECT_EQ(cds->FieldByName(S("LLG_INSTELLING_FK"))->AsInteger(), 2);
    cds->FieldByName(S("LLG_CODE"))->SetAsString(S("TONEEL"));
    cds->FieldByName(S("LLG_OMSCHRIJVING"))->SetAsString(S("Toneelgroep"));
    ASSERT_TRUE(groepen->PostRecord());
    // Read after the post, from the row the dataset still stands on. A value above 0 shows that
    // the row now has a key from the database, and that key is what the two queries below search
    // with.
    const int id = cds->FieldByName(S("LLG_ID"))->AsInteger();
    EXPECT_GT(id, 0);
    // Queried from the table itself, because the dataset would also show the values if they had
    // stayed on the client.
    EXPECT_EQ(Value(S("SELECT LLG_INSTELLING_FK FROM LEERLINGGROEP WHERE LLG_ID = %1").arg(id)).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT LLG_CODE FROM LEERLINGGROEP WHERE LLG_ID = %1").arg(id)).toString(), S("TONEEL"));

    // Another institution: its groups, without the new one.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 1));
    // The same dataset is read without reopening it: the move of the master is enough to bring in
    // the groups of the other institution.
    EXPECT_FALSE(Values(*cds, "LLG_CODE").contains(S("TONEEL")));
}

// --- work date -----------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheListsTakeTheWorkDateAsTheirKindSays)
{
    // Lists made on 17/12/2026; then the work date goes back to 2025-2026,
    // when Lotte was in 5A and the secondary school's 1A had other pupils.
    auto* perInstelling = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    // Four lists, three ways to treat a new work date. Campus and institution group read again
    // when the event comes, the institution list takes the date when its dataset is opened, and
    // the location list holds on to the date it got when the form was made.
    auto* perVestiging = Open<TBrowseLeerlingPerVestigingForm>("TBrowseLeerlingPerVestigingForm");
    auto* perCampus = Open<TBrowseLeerlingPerCampusForm>("TBrowseLeerlingPerCampusForm");
    auto* perGroep = Open<TBrowseLeerlingPerInstellingsGroepForm>("TBrowseLeerlingPerInstellingsGroepForm");
    // Brings a list down to its different class codes in fixed order, so the number of pupils does
    // not matter: rows with 1B, 1A, 1A give "1A", "1B".
    const auto klassen = [&](TBrowseBasisForm* form) {
        QStringList codes = Values(*form->CDSBrowse(), "KL_CODE");
        codes.removeDuplicates();
        codes.sort();
        return codes;
    };
    // Taken before the date changes, because the check further on compares the location list with
    // itself.
    const QStringList perVestigingVoor = klassen(perVestiging);
    EXPECT_EQ(klassen(perInstelling), QStringList{"6A"});
    // Guards that later comparison: two empty lists would be equal as well and would prove
    // nothing.
    EXPECT_FALSE(perVestigingVoor.isEmpty());
    EXPECT_EQ(klassen(perCampus), QStringList{"1A"});
    EXPECT_EQ(klassen(perGroep), (QStringList{"1A", "2A", "6A"}));

    // First the value, then the event. The lists that react read the work date while the event is
    // handled, so sent the other way round they would read the old date again and show nothing
    // new.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    // Institution-group and campus lists: read again at once.
    EXPECT_EQ(klassen(perCampus), (QStringList{"1A", "1B"}));
    // The parameter is checked next to the rows, so that a wrong date and a wrong query can be
    // told apart when this test fails.
    EXPECT_EQ(perGroep->CDSBrowse()->ParamByName(S("Werkdatum2"))->AsDate(), QDate(2026, 3, 2));
    EXPECT_EQ(klassen(perGroep), (QStringList{"1A", "1B", "5A", "6A"}));
    // The list per location keeps its date even when opened again; the
    // list per institution takes the new one at its next opening.
    perVestiging->CDSBrowse()->Close();
    perVestiging->CDSBrowse()->Open();
    EXPECT_EQ(klassen(perVestiging), perVestigingVoor);
    EXPECT_EQ(perVestiging->CDSBrowse()->ParamByName(S("werkdatum"))->AsDate(), QDate(2026, 12, 17));
    // Must come before the Close and Open below. It shows that the event alone leaves the rows of
    // this list as they were, while reopening adds 5A.
    EXPECT_EQ(klassen(perInstelling), QStringList{"6A"});
    perInstelling->CDSBrowse()->Close();
    perInstelling->CDSBrowse()->Open();
    EXPECT_EQ(klassen(perInstelling), (QStringList{"5A", "6A"}));
    // Made again, the list per location takes the new date.
    auto* nieuw = new TBrowseLeerlingPerVestigingForm;
    // Made by hand, outside the form manager, so the test gives it the connection, initializes it
    // and deletes it. The connection has to be there before InitializeForm, after which the
    // work-date parameter can be read.
    nieuw->SetConnection(FServer.Connection());
    nieuw->InitializeForm();
    EXPECT_EQ(nieuw->CDSBrowse()->ParamByName(S("werkdatum"))->AsDate(), QDate(2026, 3, 2));
    delete nieuw;
}

TEST_F(LeerlinglijstenTest, AnUnknownInstitutionIsHiddenUntilTheFilterGoesOff)
{
    // Lars is enrolled at De Zonnebloem without a class on the work date.
    Exec(S("DELETE FROM LOOPBAAN WHERE LB_ID = 24"));
    // Opened after the delete, because the list reads its rows on opening and would otherwise
    // still hold Lars with his class.
    auto* perGroep = Open<TBrowseLeerlingPerInstellingsGroepForm>("TBrowseLeerlingPerInstellingsGroepForm");
    TQumoClientDataSet* cds = perGroep->CDSBrowse();
    EXPECT_TRUE(cds->NamedFilterActive(S("Geen onbekende instelling")));
    EXPECT_FALSE(Values(*cds, "LL_ID").contains(S("4")));
    // Counted with the filter on. Switching it off must add exactly one row, so the filter hides
    // Lars and nobody else; the Locate that follows shows that the extra row is his.
    const int zichtbaar = cds->RecordCount();
    cds->SetNamedFilterActive(S("Geen onbekende instelling"), false);
    EXPECT_EQ(cds->RecordCount(), zichtbaar + 1);
    ASSERT_TRUE(cds->Locate(S("LL_ID"), 4));
    EXPECT_EQ(cds->FieldByName(S("IS_ID"))->AsInteger(), 0);
}

TEST_F(LeerlinglijstenTest, ModulesFollowsModularEducation)
{
    for (const bool modulair : {false, true}) {
        // Set before the form is opened, since each round makes a new form and looks at the state
        // it opens with. The link itself is found in both rounds; only its Hidden flag changes, to
        // the opposite of the setting.
        Adminprefs::ModulairOnderwijs() = modulair;
        for (const char* name : {"TBrowseLeerlingForm", "TLeerlingKlasLijstForm"}) {
            SCOPED_TRACE(name);
            auto* form = Open<TBrowseBasisForm>(name);
            EXPECT_EQ(form->FindFormLink(S("Modules"))->Hidden, !modulair);
        }
    }
}

// --- the small rules of the lists ------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheClassGroupListDescribesAPupilWithTheClassOfItsMaster)
{
    // Short known values that make the description easy to follow: first name, space, name, dash,
    // register number, so "A", "B" and "123" give "A B-123". The updates go straight to the tables
    // and must therefore come before the lists are opened.
    Exec(S("UPDATE LEERLING SET LL_VOORNAAM = 'A', LL_NAAM = 'B' WHERE LL_ID = 13"));
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '123' WHERE IU_ID = 13"));
    // Without a class dataset up the chain (opened on its own).
    auto* los = new TBrowseLeerlingPerKlasgroepForm;
    los->SetConnection(FServer.Connection());
    los->InitializeForm();
    // With no master to supply the class group, KG_ID is filled in by hand. The dataset is closed
    // first, because a new parameter value takes effect on the next opening.
    los->CDSBrowse()->Close();
    los->CDSBrowse()->ParamByName(S("KG_ID"))->SetValue(7);
    los->CDSBrowse()->Open();
    ASSERT_TRUE(los->CDSBrowse()->Locate(S("LL_ID"), 13));
    EXPECT_EQ(los->RecordDescription(), S("A B-123"));
    delete los;

    // Below the class groups of a class: the class code follows.
    Exec(S("UPDATE KLAS SET KL_CODE = '3A' WHERE KL_ID = 7"));
    // Opened after the class was renamed to 3A, so that the new code is what the description can
    // pick up.
    auto* klassen = Open<TLLBrowseKlassenForm>("TLLBrowseKlassenForm");
    auto* instellingen = dynamic_cast<TBrowseBasisForm*>(klassen->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(klassen->CDSBrowse()->Locate(S("KL_ID"), 7));
    // Opens the next screen as a click on the link would. The result is not handed back, so the
    // new form is searched among the open ones by its type; if none is found the pointer stays
    // null and the ASSERT ends the test.
    klassen->OpenFormLink(S("Klasgroepen"));
    TLLBrowseKlasgroepenPerKlasForm* klasgroepen = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* found = dynamic_cast<TLLBrowseKlasgroepenPerKlasForm*>(form))
            klasgroepen = found;
    ASSERT_NE(klasgroepen, nullptr);
    // The row has to be chosen before the next link is opened, as the pupils are read for the
    // class group that is current here.
    ASSERT_TRUE(klasgroepen->CDSBrowse()->Locate(S("KG_ID"), 7));
    // This builds the chain institutions, classes, class groups, pupils. It differs from the form
    // made by hand above in that a class dataset can now be found higher up.
    klasgroepen->OpenFormLink(S("Leerlingen"));
    TBrowseLeerlingPerKlasgroepForm* leerlingen = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* found = dynamic_cast<TBrowseLeerlingPerKlasgroepForm*>(form))
            leerlingen = found;
    ASSERT_NE(leerlingen, nullptr);
    ASSERT_TRUE(leerlingen->CDSBrowse()->Locate(S("LL_ID"), 13));
    // "A B-123" as before, plus a dash and the class code, because there is now a class dataset in
    // the chain above the list.
    EXPECT_EQ(leerlingen->RecordDescription(), S("A B-123-3A"));
}

TEST_F(LeerlinglijstenTest, InstitutionGroupsNameTheirType)
{
    auto* groepen = Open<TLLBrowseInstellingsGroepForm>("TLLBrowseInstellingsGroepForm");
    // Located by code, so the check on the description of the type does not depend on the position
    // of the group in the list.
    ASSERT_TRUE(groepen->CDSBrowse()->Locate(S("IG_CODE"), S("ZONNEDAL")));
    EXPECT_EQ(groepen->CDSBrowse()->FieldByName(S("IG_TYPEDESC"))->AsString(), S("Vrije groep"));
    EXPECT_EQ(groepen->CDSBrowse()->ParamByName(S("IG_TYPE"))->AsInteger(), -1);
    EXPECT_EQ(groepen->CDSBrowse()->ParamByName(S("IG_SCHOOLJAAR_FK"))->AsInteger(), -1);
}

TEST_F(LeerlinglijstenTest, AllClassesNeedTheSchoolYearOfTheWorkDate)
{
    auto* alle = Open<TBrowseAlleKlassenForm>("TBrowseAlleKlassenForm");
    ASSERT_NE(alle, nullptr);
    // 6A, 1A, 2A of 2026-2027, the adult centre's BK-VR and R1-VR and the
    // arts school's BEELD-1, DOMOV-1, NOT-WO, PIA-WO, PIA-ZA and VOO-WO.
    EXPECT_EQ(Values(*alle->CDSBrowse(), "KL_CODE").size(), 11);
    EXPECT_EQ(alle->FieldsToParams(), (QStringList{"KL_ID", "IS_ID", "VP_ID"}));

    // A work date in no school year: the list does not open.
    Adminprefs::WerkDatum() = QDateTime(QDate(2030, 1, 1), QTime(8, 0));
    // Closed first, because the list that is already open does not look at the work date again; it
    // is the opening that needs the school year.
    alle->CDSBrowse()->Close();
    // RunUserAction turns an error raised inside the action into a message and returns false, as
    // for a user. The text can then be read from the recorded dialogs instead of being caught
    // here.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { alle->CDSBrowse()->Open(); }));
    EXPECT_EQ(FDialogs.Last().Text, S("Kon ID van huidig schooljaar niet bepalen."));
    EXPECT_FALSE(alle->CDSBrowse()->Active());
}

// --- the pupil groups of a pupil ------------------------------------------------------

TEST_F(LeerlinglijstenTest, AddingAllGroupsSkipsThoseThePupilHas)
{
    // Pupil 14 is in "SPORT"; Sint-Michiels has "KOOR" and "SPORT".
    auto* lijst = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    auto* instellingen = dynamic_cast<TBrowseBasisForm*>(lijst->GetMasterBrowserForm());
    // Pupil 14 belongs to the secondary school, so the institution has to be moved before the
    // pupil can be found in the list.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 14));
    auto* groepen = Open<TGroepenVanLeerlingForm>("TGroepenVanLeerlingForm", lijst, lijst->MainDataSource());
    ASSERT_NE(groepen, nullptr);
    EXPECT_EQ(groepen->LeerlingID(), 14);
    EXPECT_EQ(Values(*groepen->CDSGroepen(), "LLG_CODE"), QStringList{"SPORT"});
    // The available list holds all groups of the institution, including "SPORT", which the pupil
    // already has. Adding everything must therefore leave out the existing membership by itself.
    EXPECT_EQ(Values(*groepen->CDSBeschikbareGroepen(), "LLG_CODE"), (QStringList{"KOOR", "SPORT"}));
    EXPECT_FALSE(groepen->Action(S("AToevoegen"))->isEnabled()) << "nothing selected";
    EXPECT_TRUE(groepen->Action(S("AAllesToevoegen"))->isEnabled());
    // Leaves the available list on its last row, "SPORT". If adding all groups moved the cursor
    // and left it there, the check below would find another code.
    groepen->CDSBeschikbareGroepen()->Last();

    groepen->Action(S("AAllesToevoegen"))->trigger();
    EXPECT_EQ(Sorted(Values(*groepen->CDSGroepen(), "LLG_CODE")), (QStringList{"KOOR", "SPORT"}));
    EXPECT_EQ(groepen->CDSBeschikbareGroepen()->FieldByName(S("LLG_CODE"))->AsString(), S("SPORT"))
        << "the available list stays on its row";
    // One membership existed and one was added, so 2. Had "SPORT" been added again, the table
    // would give 3, also if the screen showed it only once.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGGROEPLID WHERE LGL_INUIT_FK = 14 AND LGL_LEERLING_FK = 14")).toInt(),
              2);

    // The selected membership goes ("KOOR"), then comes back; then all go.
    const auto rij = [](TDataSet& dataSet, const char* code) {
        // The position of the code in the dataset, counted from 0, which serves as grid row
        // because the grid shows the rows in dataset order. With KOOR and SPORT, "KOOR" gives 0; a
        // code that is missing gives -1.
        const QStringList codes = Values(dataSet, "LLG_CODE");
        return int(codes.indexOf(S(code)));
    };
    // Selecting a row is what enables the action; at the start of the test the add action was off
    // with nothing selected. The ASSERT below stops the test if the selection did not take.
    groepen->GRGroepen()->selectRow(rij(*groepen->CDSGroepen(), "KOOR"));
    ASSERT_TRUE(groepen->Action(S("AVerwijderen"))->isEnabled());
    groepen->Action(S("AVerwijderen"))->trigger();
    EXPECT_EQ(Values(*groepen->CDSGroepen(), "LLG_CODE"), QStringList{"SPORT"});
    // The row is looked up again for this grid, since the two lists have their own rows: "KOOR" is
    // gone from the memberships here but still stands among the available groups.
    groepen->GRBeschikbaar()->selectRow(rij(*groepen->CDSBeschikbareGroepen(), "KOOR"));
    ASSERT_TRUE(groepen->Action(S("AToevoegen"))->isEnabled());
    groepen->Action(S("AToevoegen"))->trigger();
    EXPECT_EQ(Sorted(Values(*groepen->CDSGroepen(), "LLG_CODE")), (QStringList{"KOOR", "SPORT"}));
    groepen->Action(S("AAllesVerwijderen"))->trigger();
    // Counted in the table, over the enrolment. With nothing left to remove, the action must then
    // be off as well.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGGROEPLID WHERE LGL_INUIT_FK = 14")).toInt(), 0);
    EXPECT_FALSE(groepen->Action(S("AAllesVerwijderen"))->isEnabled());
}

// --- the link dialog ---------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheLinkDialogOffersEightRolesAndChecksItsDataset)
{
    TKoppelLeerlingDlg dialog;
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { dialog.Init(nullptr); }));
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: dataset not asisgned"));
    // A real, open dataset that was never put in insert mode, so it gets past the check on a
    // missing dataset and fails on the next one, the state.
    TQumoClientDataSet koppelingen(S("DSPLLContact"), FServer.Connection());
    koppelingen.ParamByName(S("LL_ID"))->SetValue(2);
    koppelingen.Open();
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { dialog.Init(&koppelingen); }));
    EXPECT_EQ(FDialogs.Last().Text, S("Dataset moet in insertmode zijn"));
    // The Init that was refused left no dataset behind, so OK answers as if Init had never been
    // called.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { dialog.AOKExecute(); }));
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: dataset not asisgned. Call Init"));

    // Shown twice on purpose: if the roles were added at each showing, the list would hold sixteen
    // entries the second time instead of eight.
    for (int keer = 0; keer < 2; ++keer) {
        dialog.show();
        dialog.hide();
    }
    QStringList rollen;
    for (int i = 0; i < dialog.CBRol()->count(); ++i)
        rollen << dialog.CBRol()->itemText(i);
    EXPECT_EQ(rollen, (QStringList{"Vader", "Moeder", "Voogd", "Plusvader", "Plusmoeder", "Grootvader",
                                   "Grootmoeder", "Andere"}));
    // The number stored with a role is its place in the list plus one: index 0, "Vader", holds 1
    // and index 7, "Andere", holds 8. A role put in between would shift the numbers after it.
    EXPECT_EQ(dialog.CBRol()->itemData(0).toInt(), 1);
    EXPECT_EQ(dialog.CBRol()->itemData(7).toInt(), 8);
    EXPECT_FALSE(dialog.AOK()->isEnabled());
    // A role alone is not enough: OK stays off until the link code is filled in too, as the next
    // lines show.
    dialog.CBRol()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.AOK()->isEnabled());
    dialog.EKoppelcode()->setText(S("ABC123"));
    EXPECT_TRUE(dialog.AOK()->isEnabled());
}

// --- birthdays -------------------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheBirthdayListOpensOnceADayAfterLogin)
{
    // Read once, so the day, the month and the stored date below are compared with one and the
    // same value.
    const QDate vandaag = QDate::currentDate();
    // Counts by exact class name, so the birthday list per institution, which has a name of its
    // own, is not included.
    const auto jarigeSchermen = [] {
        int count = 0;
        for (TQumoForm* form : FormManager().OpenForms())
            if (form->ClassName() == QLatin1String("TJarigeLeerlingenForm"))
                ++count;
        return count;
    };
    // Without this check the first count of 0 would also pass if the event had never been
    // registered.
    ASSERT_TRUE(FormManager().LoginEventNames().contains(S("JarigeLeerlingen")));
    const auto login = [] { FormManager().RunLoginEvents(); };
    Adminprefs::ShowJarigeLeerling() = false;
    login();
    EXPECT_EQ(jarigeSchermen(), 0);

    Adminprefs::ShowJarigeLeerling() = true;
    // Set before the login, because the list that the event opens takes its institution from this
    // preference; the loop below finds it back as IS_ID.
    Adminprefs::VoorkeurInstelling() = 1;
    login();
    ASSERT_EQ(jarigeSchermen(), 1);
    // The event stores the day on which it opened the list. The next login finds today there and
    // leaves it at one screen.
    EXPECT_EQ(Adminprefs::LastLLJarigeDate(), vandaag);
    login();
    EXPECT_EQ(jarigeSchermen(), 1) << "not twice on one day";
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* jarig = dynamic_cast<TJarigeLeerlingenForm*>(form)) {
            EXPECT_EQ(jarig->ShowDate(), vandaag);
            EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("IS_ID"))->AsInteger(), 1);
            EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("DAY"))->AsInteger(), vandaag.day());
            EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("MONTH"))->AsInteger(), vandaag.month());
        }

    // A stored date in the future is another day.
    Adminprefs::LastLLJarigeDate() = vandaag.addDays(3);
    // The stored date is compared for being a different day, not an earlier one, so a date three
    // days ahead opens the list again. The first screen is still open, which makes two.
    login();
    EXPECT_EQ(jarigeSchermen(), 2);
}

TEST_F(LeerlinglijstenTest, TheBirthdayListPerInstitutionShowsTheWorkDate)
{
    // Lotte Peeters was born on 12 March.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 3, 12), QTime(8, 0));
    // Opened after the work date is set: unlike the list after login, which uses today, this one
    // takes its day and month from the work date.
    auto* jarig = Open<TJarigeLeerlingenPerISForm>("TJarigeLeerlingenPerISForm");
    ASSERT_NE(jarig, nullptr);
    EXPECT_EQ(jarig->Caption(), S("LL Steekkaart Overzicht jarige leerlingen"));
    EXPECT_EQ(jarig->DefaultBrowserForm(), S("TLLBrowseInstellingenForm"));
    EXPECT_EQ(Names(*jarig), QStringList{"Contact"});
    EXPECT_EQ(jarig->Koptekst()->text(), S("Overzicht jarige leerlingen op datum: 12 maart"));
    EXPECT_EQ(Values(*jarig->CDSBrowse(), "LL_NAAM"), QStringList{"Peeters"});
    EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("IS_ID"))->AsInteger(), 1);

    QStringList params;
    // The folder and what is in it go away with this variable, so the PDF has to be read before
    // the test ends.
    QTemporaryDir out;
    const QString file = out.filePath(S("jarig.pdf"));
    // Set before the export, since it is called while the print is prepared. It copies the
    // parameters out and leaves the list itself as it is.
    jarig->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    jarig->ReportExport(S("Lijst met klas"), S("PDF"), file, false);
    // One date in two notations, 12 March 2027: "verjaardag" is day first with leading zeros,
    // 12/03/2027, and "sqlverjaardag" is month first without them, 3/12/2027. Exchanging the two
    // would turn it into 3 December.
    for (const char* expected : {"DAY=12", "MONTH=3", "IS_ID=1", "verjaardag=12/03/2027", "sqlverjaardag=3/12/2027"})
        EXPECT_TRUE(params.contains(S(expected))) << expected << " in " << params.join(S(", ")).toStdString();
    // Reading the text of the PDF shows that the report really found the pupil with these
    // parameters, and not merely that a file was written.
    const QString text = Pdftext::Text(file);
    EXPECT_TRUE(text.contains(S("Peeters"))) << text.toStdString();
}

// --- external documents -----------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, OpeningADocumentUsesTheDesktopAndRefusesPrograms)
{
    QStringList geopend;
    // Replaces the desktop by a recorder: nothing is opened for real, the list keeps what would
    // have been opened, and true reports success to the caller.
    Desktop::SetOpener([&](const QString& what) {
        geopend << what;
        return true;
    });
    auto* lijst = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 2));
    auto* documenten = Open<TLLExterneDocumentenForm>("TLLExterneDocumentenForm", lijst, lijst->MainDataSource());
    ASSERT_NE(documenten, nullptr);
    TQumoClientDataSet* cds = documenten->CDSLeerlingExternDocument();
    EXPECT_EQ(Values(*cds, "EL_OMSCHRIJVING"), (QStringList{"Attest logopedie", "Verslag CLB"}));
    EXPECT_EQ(Values(*cds, "EL_CATEGORIE"), (QStringList{"ATT", "VERS"}));

    // An address of the web: opened.
    cds->First();
    documenten->AOpenen()->trigger();
    EXPECT_EQ(geopend, QStringList{"https://documenten.zonnedal.be/wout/logopedie.pdf"});

    QTemporaryDir map;
    // A real file with this name is needed, because a local path is only opened when it exists.
    QFile pdf(map.filePath(S("verslag.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4");
    pdf.close();
    // Melding is a part of the expected message; an empty one means that no message is looked for.
    // Geopend says whether the desktop should have been asked at all.
    struct TCase
    {
        QString Locatie;
        bool Geopend;
        const char* Melding;
    };
    // Only verslag.pdf exists in the folder. start.sh does not, and yet the expected message says
    // that it is a program, so the kind of file is judged before its existence. weg.pdf passes
    // that first check and then fails on existence.
    const TCase cases[] = {
        {map.filePath(S("verslag.pdf")), true, ""},
        {S("C:\\Windows\\System32\\calc.exe"), false, "is een programma en wordt niet geopend"},
        {map.filePath(S("start.sh")), false, "is een programma en wordt niet geopend"},
        {S("ftp://server/verslag.pdf"), false, "alleen bestanden en adressen die met http, https of mailto"},
        {S("javascript:alert(1)"), false, "alleen bestanden en adressen die met http, https of mailto"},
        {map.filePath(S("weg.pdf")), false, "bestaat niet"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Locatie.toStdString());
        // Both records are emptied in each round; otherwise an opened address or a message of the
        // previous case could satisfy the checks of this one.
        geopend.clear();
        FDialogs.Clear();
        // The cases are written one after the other into the current row, the first document, so
        // each replaces the location of the one before. It is posted before the action, as opening
        // reads the location from the row.
        cds->Edit();
        cds->FieldByName(S("EL_URI"))->SetAsString(c.Locatie);
        cds->Post();
        documenten->AOpenen()->trigger();
        EXPECT_EQ(!geopend.isEmpty(), c.Geopend);
        if (*c.Melding != 0) {
            // Asserted, because Last() needs at least one recorded dialog.
            ASSERT_GT(FDialogs.Count(), 0);
            EXPECT_TRUE(FDialogs.Last().Text.contains(S(c.Melding))) << FDialogs.Last().Text.toStdString();
        }
    }
    // The recorder holds a reference to the local list, which ends with this test, so it must not
    // stay behind as the opener.
    Desktop::SetOpener(nullptr);
}

TEST_F(LeerlinglijstenTest, AnEmptyLocationOpensNothingAndANewDocumentKeepsItsEnrolment)
{
    QStringList geopend;
    Desktop::SetOpener([&](const QString& what) {
        geopend << what;
        return true;
    });
    auto* lijst = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 1));
    auto* documenten = Open<TLLExterneDocumentenForm>("TLLExterneDocumentenForm", lijst, lijst->MainDataSource());
    TQumoClientDataSet* cds = documenten->CDSLeerlingExternDocument();
    EXPECT_TRUE(cds->IsEmpty());
    // Pupil 1 has no documents, so the action meets a dataset without a current row and must do
    // nothing.
    documenten->AOpenen()->trigger();
    EXPECT_TRUE(geopend.isEmpty());

    // A new row without its required values is refused and stays.
    ASSERT_TRUE(documenten->InsertRecord());
    // A refused post returns false, shows the first missing value and leaves the row in insert
    // state, so that the user can complete it instead of typing everything again.
    EXPECT_FALSE(documenten->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Kies de categorie van het document."));
    EXPECT_EQ(cds->State(), dsInsert);
    // Now there is a row, but its location is still empty; this too may not reach the desktop.
    documenten->AOpenen()->trigger();
    EXPECT_TRUE(geopend.isEmpty());
    // The key of the category is looked up by type and code, so the test does not depend on the
    // number it happens to have in the table.
    cds->FieldByName(S("EL_CATEGORIE_FKP"))
        ->SetValue(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'LXCA' AND P_CODE = 'VERS'")));
    cds->FieldByName(S("EL_OMSCHRIJVING"))->SetAsString(S("Verslag"));
    cds->FieldByName(S("EL_URI"))->SetAsString(S("https://documenten.zonnedal.be/lotte.pdf"));
    EXPECT_TRUE(documenten->PostRecord());
    // The test never fills in the enrolment. The 1 comes from the pupil that is current in the
    // list above, and it is still there after the refused first post.
    EXPECT_EQ(Value(S("SELECT EL_INUIT_FK FROM LEERLINGEXTERNDOCUMENT WHERE EL_OMSCHRIJVING = 'Verslag'")).toInt(), 1);
    Desktop::SetOpener(nullptr);
}

// --- contact data ---------------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheContactScreenShowsThePupilAndTheParents)
{
    auto* lijst = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 2));
    auto* contact = Open<TLeerlingFicheContactForm>("TLeerlingFicheContactForm", lijst, lijst->MainDataSource());
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->Caption(), S("LL Steekkaart Contact"));
    EXPECT_EQ(contact->TabCaption(), S("Contactgegevens"));
    // The father, mother and emergency texts checked below are composed fields: names and codes
    // from the row put together for display, so they change only when the row is read again.
    TQumoClientDataSet* cds = contact->CDSLLContact();
    EXPECT_EQ(cds->FieldByName(S("LL_OMSCHRIJVING"))->AsString(), S("Wout Janssens"));
    EXPECT_TRUE(cds->FieldByName(S("LL_DATUMOMSCHRIJVING"))->AsString().startsWith(S("Geb. datum 02 ")));
    EXPECT_EQ(cds->FieldByName(S("LL_VADER"))->AsString(), S("(Koen Janssens)"));
    EXPECT_EQ(cds->FieldByName(S("LL_MOEDER"))->AsString(), S("Sarah Claeys"));
    EXPECT_EQ(cds->FieldByName(S("LL_NOODTELEFOONBIJ"))->AsString(), S("Moeder"));
    EXPECT_EQ(contact->KlasLabel(), S("Klas op 17/12/2026:"));
    EXPECT_EQ(contact->Klas(), S("6A"));
    EXPECT_TRUE(contact->MailAction(S("AMailLeerling"))->isEnabled());
    EXPECT_FALSE(contact->MailAction(S("AMailVader"))->isEnabled()) << "no address";
    EXPECT_TRUE(contact->MailAction(S("AMailMoeder"))->isEnabled());

    // The addresses: the official one first, with its e-mail.
    TQumoClientDataSet* adressen = contact->CDSSelectAdressen();
    EXPECT_EQ(Values(*adressen, "LA_ADRES"), (QStringList{"Dorpsstraat 2", "Dorpsstraat"}));
    adressen->First();
    EXPECT_TRUE(contact->MailAction(S("AMailAdres"))->isEnabled());
    // The action follows the current address. The second one has no e-mail, so moving the cursor
    // is enough to switch it off.
    adressen->Last();
    EXPECT_FALSE(contact->MailAction(S("AMailAdres"))->isEnabled());

    // A father without first name; the mail opens "mailto:".
    Exec(S("UPDATE LEERLING SET LL_VADERVOORNAAM = NULL, LL_VADEREMAIL = 'koen@example.be' WHERE LL_ID = 2"));
    // The update went straight to the table, so the open dataset still has the old values until it
    // is read again.
    cds->Close();
    cds->Open();
    // With an empty first name the text is "(Janssens)": no blank is left between the bracket and
    // the name.
    EXPECT_EQ(cds->FieldByName(S("LL_VADER"))->AsString(), S("(Janssens)"));
    QStringList geopend;
    Desktop::SetOpener([&](const QString& what) {
        geopend << what;
        return true;
    });
    // Earlier this action was off for lack of an address. The address written above now gives it
    // something to open, "mailto:" followed by that address.
    contact->MailAction(S("AMailVader"))->trigger();
    EXPECT_EQ(geopend, QStringList{"mailto:koen@example.be"});
    Desktop::SetOpener(nullptr);
}

TEST_F(LeerlinglijstenTest, TheContactScreenFollowsTheWorkDate)
{
    // Lotte has no career line in the summer of 2026.
    auto* lijst = KlasLijst(5);
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 1));
    auto* contact = Open<TLeerlingContactForm>("TLeerlingContactForm", lijst, lijst->MainDataSource());
    // The starting point, on 17/12/2026. The two work dates below then lead to no class at all and
    // to the class of the year before.
    EXPECT_EQ(contact->Klas(), S("6A"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 7, 15), QTime(8, 0));
    // The screen stays open and is not read again by the test, so the new label and class can only
    // have come from this event.
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    EXPECT_EQ(contact->KlasLabel(), S("Klas op 15/07/2026:"));
    // A date without a career line must clear the class; the 6A of before may not remain standing
    // next to the new date.
    EXPECT_EQ(contact->Klas(), QString());
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    // After the empty class a date with a career line fills the screen again.
    EXPECT_EQ(contact->Klas(), S("5A"));
}

TEST_F(LeerlinglijstenTest, AMissingPhotoComesFromTheCabinetFiveSecondsLater)
{
    // Lotte's photo "6A/LL_1.png" is in the cabinet, not in the folder.
    QTemporaryDir fotos;
    // path() ends without a slash, so one is added. The setting comes before the contact screen is
    // opened, because that screen looks for the photo in this folder.
    Adminprefs::FotoMap() = fotos.path() + S("/");
    auto* lijst = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), 1));
    auto* contact = Open<TLeerlingContactForm>("TLeerlingContactForm", lijst, lijst->MainDataSource());
    EXPECT_FALSE(contact->FotoGetoond());
    // The photo is not in the folder, so the screen opens without it and a pending timer is the
    // sign that it will be fetched later.
    ASSERT_TRUE(contact->FotoTimer()->isActive());
    EXPECT_EQ(contact->FotoTimer()->interval(), 5000);
    // The timer fires (without waiting the five seconds here).
    contact->FotoTimer()->setInterval(0);
    // With an interval of 0 the timer fires at the next round of event handling instead of after
    // 5000 milliseconds.
    contact->FotoTimer()->start();
    QElapsedTimer wacht;
    wacht.start();
    // A test has no running event loop, so without processEvents the timer would never fire. The
    // loop ends as soon as the photo is shown, and after five seconds at most, so that a failure
    // does not hang the test.
    while (!contact->FotoGetoond() && wacht.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(contact->FotoGetoond());
    // The fetched photo is also stored in the folder, in a subfolder for the class, where it was
    // missing before.
    EXPECT_TRUE(QFile::exists(fotos.filePath(S("6A/LL_1.png"))));
}

// --- small dialogs ------------------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, ThePrintFrameAndTheMailDialogs)
{
    TIWPrintReportsFrame frame;
    // The document number is the index in CFormulieren. The box is found by its name, "cb" plus
    // the settings key, so a changed key needs a box with a changed name; the tag carries the
    // number back.
    for (int document = 1; document <= 7; ++document) {
        QCheckBox* box = frame.CheckBox(document);
        ASSERT_NE(box, nullptr) << document;
        EXPECT_EQ(box->objectName(), S("cb") + S(CFormulieren[size_t(document)].SettingsKey));
        EXPECT_EQ(box->property("tag").toInt(), document);
    }
    EXPECT_EQ(frame.CheckBox(3)->text(), S("Fiche inschrijvingsregister"));
    EXPECT_EQ(frame.CheckBox(0), nullptr) << "no control named \"cb\"";
    EXPECT_EQ(frame.CheckBox(8), nullptr);
    // Shows that the box is looked up at each call and not kept: after the delete the answer is a
    // null pointer and no dangling one. Qt takes a deleted child out of its parent, so the frame
    // does not delete it a second time.
    delete frame.CheckBox(5);
    EXPECT_EQ(frame.CheckBox(5), nullptr);
    EXPECT_EQ(TIWPrintReportsFrame::GetrepVerklaringAN(), S("Verklaring anderstalige nieuwkomer"));
    // -1 lies outside the document numbers 1 to 7, so this box cannot be taken for one of the
    // documents.
    EXPECT_EQ(frame.CBExtraFormulieren()->property("tag").toInt(), -1);

    TLLMailValidatieForm mail;
    EXPECT_EQ(mail.Caption(), S("Opmerking validatie"));
    EXPECT_FALSE(mail.AStuurEmail()->isEnabled());
    mail.setontvanger(S("secretariaat@zonnedal.be"));
    mail.setonderwerp(S("Validatie"));
    // Recipient and subject are filled in, the text is not, so sending is still off. The text set
    // on the next line completes the three.
    EXPECT_FALSE(mail.AStuurEmail()->isEnabled());
    mail.setbody(S("De geboortedatum klopt niet."));
    EXPECT_TRUE(mail.AStuurEmail()->isEnabled());
    EXPECT_EQ(mail.getontvanger(), S("secretariaat@zonnedal.be"));
    EXPECT_EQ(mail.getonderwerp(), S("Validatie"));
    EXPECT_EQ(mail.getbody(), S("De geboortedatum klopt niet."));
    mail.AStuurEmail()->trigger();
    EXPECT_EQ(mail.ModalResult(), mrOk);

    TLLValidatieMailenNaarForm naar;
    EXPECT_EQ(naar.Caption(), S("E-mail sturen naar"));
    naar.setontvangers({S("Vader"), S("Moeder")});
    // No button is chosen at first, so the result is empty rather than the first name.
    EXPECT_EQ(naar.getontvanger(), QString());
    // findChildren gives the buttons in the order in which they were added, so index 1 is the
    // second name, "Moeder".
    const QList<QRadioButton*> radios = naar.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_EQ(radios.at(1)->text(), S("Moeder"));
    radios.at(1)->setChecked(true);
    EXPECT_EQ(naar.getontvanger(), S("Moeder"));
}

TEST_F(LeerlinglijstenTest, TheSearchCardOffersNoVtStatus)
{
    // Made with new and without the form manager, so the links can be looked at before
    // InitializeForm has run; the test deletes it itself.
    auto* fiche = new TSearchLeerlingFicheForm;
    EXPECT_EQ(fiche->Caption(), S("Zoeken Leerling Fiche"));
    EXPECT_EQ(fiche->DefaultBrowserForm(), QString());
    EXPECT_FALSE(fiche->ShowVtStatuutLink());
    EXPECT_EQ(Names(*fiche), (QStringList{"Inschrijfwizard", "Identiteitskaart lezen", "Beheer ID kaarten",
                                          "Gebruikers", "VT-Statuut"}));
    EXPECT_EQ(fiche->FindFormLink(S("Gebruikers"))->FormClassName, S("TSearchLeerlingGebruikersForm"));
    EXPECT_EQ(fiche->FindFormLink(S("Identiteitskaart lezen"))->FormClassName, S("TSearchLLIDCardForm"));
    fiche->SetConnection(FServer.Connection());
    fiche->InitializeForm();
    // The link stays in the list of names above and is marked as not available instead, so code
    // that looks for it by name still finds it.
    EXPECT_FALSE(fiche->FindFormLink(S("VT-Statuut"))->Available);
    delete fiche;
    auto* zoekContact = new TSearchLeerlingContactForm;
    EXPECT_EQ(zoekContact->Caption(), S("Zoeken Leerling Contactgegevens"));
    delete zoekContact;
}

// --- card prints --------------------------------------------------------------------------------

TEST_F(LeerlinglijstenTest, TheCardKindFollowsTheReportName)
{
    struct TCase
    {
        const char* Name;
        bool Kaart;
        int Soort;
    };
    // The kinds are 0 for voltijds, 1 for deeltijds, 2 for buitengewoon and 3 for modulair.
    // Internaat shares 0 with voltijds, and a report that is no card gives 0 as well, so the
    // number means something only after IsSteekkaart has said yes.
    const TCase cases[] = {
        {"Steekkaart voltijds", true, 0},   {"Steekkaart deeltijds", true, 1},
        {"Steekkaart buitengewoon", true, 2}, {"Steekkaart modulair", true, 3},
        {"Steekkaart internaat", true, 0},  {"Klaslijst", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Afdruksteekkaart::IsSteekkaart(S(c.Name)), c.Kaart);
        EXPECT_EQ(Afdruksteekkaart::SteekkaartSoort(S(c.Name)), c.Soort);
    }

    // Added once, whatever the calls; the VT-status overview only with the
    // session module of the city's education.
    auto* klaslijst = Open<TLeerlingKlasLijstForm>("TLeerlingKlasLijstForm");
    // Reads the report definitions again at each call, so it shows what the calls in between have
    // added.
    const auto namen = [&] {
        QStringList result;
        for (const TQumoReportDef& def : klaslijst->ReportDefs())
            result << def.Name;
        return result;
    };
    const QStringList voor = namen();
    EXPECT_EQ(voor, (QStringList{"Klaslijst", "Klaslijstjaar", "Leerlingfiche", "Attest anderstalige nieuwkomer",
                                 "Steekkaart stages", "Steekkaart voltijds", "Steekkaart deeltijds",
                                 "Steekkaart buitengewoon", "Steekkaart modulair"}));
    // A null data module is accepted here; the overview of the VT status is then simply not added.
    Afdruksteekkaart::AddSteekkaartAfdrukken(*klaslijst, nullptr);
    EXPECT_EQ(namen(), voor);
    Afdruksteekkaart::AddSteekkaartAfdrukken(*klaslijst, DMQumo());
    EXPECT_EQ(namen(), voor) << "the demo school is not the city's education";
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
    auto* sessie = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    ASSERT_NE(sessie, nullptr);
    // The row was inserted straight into the table, while the session works with parameters it has
    // loaded, so they are loaded again before the next call.
    sessie->LoadDBParams();
    // Called twice in a row to show that the overview, too, is added only once.
    Afdruksteekkaart::AddSteekkaartAfdrukken(*klaslijst, DMQumo());
    Afdruksteekkaart::AddSteekkaartAfdrukken(*klaslijst, DMQumo());
    EXPECT_EQ(namen(), voor + QStringList{"Overzicht VT-statuut"});

    // A report without "teekkaart" runs no job; a card report takes a job
    // and prepares its data.
    int jobID = -1;
    // The job id is passed by reference and -1 stands for no job. For a report that is no card it
    // stays -1, and the step before printing then writes no rows either.
    Afdruksteekkaart::PrepareAfdrukSteekkaart(*klaslijst, S("Klaslijst"), jobID);
    EXPECT_EQ(jobID, -1);
    Afdruksteekkaart::BeforeAfdrukSteekkaart(*klaslijst, S("Klaslijst"), jobID, 1, QDate(2027, 6, 30));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84")).toInt(), 0);
    Afdruksteekkaart::PrepareAfdrukSteekkaart(*klaslijst, S("Steekkaart deeltijds"), jobID);
    ASSERT_GT(jobID, 0);
    // Must follow the prepare step, which supplied the job id that the rows are stored under.
    Afdruksteekkaart::BeforeAfdrukSteekkaart(*klaslijst, S("Steekkaart deeltijds"), jobID, 2, QDate(2027, 6, 30));
    // The 1 in front is the kind of card, deeltijds, followed by the name and the class of the
    // pupil.
    EXPECT_EQ(Value(S("SELECT J_INTEGER3 || '-' || J_TEXT1 || '-' || J_TEXT3 FROM JOBDATA WHERE J_JOBTYPE = 84 "
                      "AND J_TYPERECORD = 2 AND J_JOBID = %1").arg(jobID))
                  .toString(),
              S("1-Janssens-6A"));
    // Preparing again cleans the held job and keeps its id.
    const int gehouden = jobID;
    // An id that is already held is used again, so a second print from the same screen does not
    // leave the rows of the first behind.
    Afdruksteekkaart::PrepareAfdrukSteekkaart(*klaslijst, S("Steekkaart modulair"), jobID);
    EXPECT_EQ(jobID, gehouden);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84")).toInt(), 0);
    // The reset to -1 tells the caller that it no longer holds a job, so a later print has to take
    // a new one.
    Afdruksteekkaart::CleanAfdrukSteekkaart(*klaslijst, jobID);
    EXPECT_EQ(jobID, -1);
}

TEST_F(LeerlinglijstenTest, Job84KeepsWhatItsCleanDataDoesNotName)
{
    auto* lijst = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    const int job = lijst->GetJobID();
    lijst->PrepareJob(84, job, TQumoForm::CreateJobData({QDate(2026, 12, 17), 0, 1, QDate(2026, 12, 17)}));
    // Six rows of record type 1, as many as the institution has pupils in its list on this date.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_TYPERECORD = 1")).toInt(), 6);
    // Ticks two of the six, pupils 1 and 4. The '+' is what the next step selects on.
    Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBTYPE = 84 AND J_INTEGER1 IN (1, 4)"));
    // The ticked pupils of the job, through its negative id.
    lijst->ExecuteJob(84, -job, TQumoForm::CreateJobData({QDate(2026, 12, 17), 0, 3}));
    // The two ticked pupils became rows of record type 2, stored under the positive id although
    // the job was called with the negative one. J_INTEGER3 holds the 3 that was passed as kind of
    // card.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_TYPERECORD = 2 AND J_INTEGER3 = 3 "
                      "AND J_JOBID = %1").arg(job))
                  .toInt(),
              2);
    // The card reports read them through their provider.
    TQumoClientDataSet kaarten(S("DSPSteekkaartData"), FServer.Connection());
    // The provider, too, gets the positive id, under which the rows were stored.
    kaarten.ParamByName(S("JOBID"))->SetValue(job);
    kaarten.Open();
    // By name and not by id: Jacobs, pupil 4, comes before Peeters, pupil 1.
    EXPECT_EQ(Values(kaarten, "LL_NAAM"), (QStringList{"Jacobs", "Peeters"}));
    EXPECT_EQ(Values(kaarten, "KL_CODE"), (QStringList{"6A", "6A"}));
    kaarten.Close();
    // The last argument names the record type to remove. With 2 the card rows go and the six
    // prepared rows stay, so the choice of pupils survives; the 0 further on removes the whole
    // job.
    lijst->CleanJob(84, job, 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_TYPERECORD = 2")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_TYPERECORD = 1")).toInt(), 6);
    lijst->CleanJob(84, job, 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84")).toInt(), 0);
}

TEST_F(LeerlinglijstenTest, TheClassListAndTheInstitutionListPrintTheirCards)
{
    QTemporaryDir out;
    auto* klaslijst = KlasLijst(5);
    // The pupil is chosen before the export, because the card is printed for the current row.
    ASSERT_TRUE(klaslijst->CDSBrowse()->Locate(S("LL_ID"), 2));
    // Name, register number and class joined by dashes. This pupil has no register number, which
    // leaves two dashes next to each other.
    EXPECT_EQ(klaslijst->RecordDescription(), S("Wout Janssens--6A"));
    QStringList params;
    klaslijst->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    const QString klasPdf = out.filePath(S("klaslijst.pdf"));
    klaslijst->ReportExport(S("Steekkaart voltijds"), S("PDF"), klasPdf, false);
    EXPECT_GT(klaslijst->JobID(), 0);
    // The work date goes to the report twice, day first and month first, and with the job id the
    // report can find the rows prepared for it.
    for (const QString& expected : {S("IS_ID=1"), S("KL_ID=5"), S("JOBID=%1").arg(klaslijst->JobID()),
                                    S("Werkdatum=17/12/2026"), S("SQLWerkdatum=12/17/2026")})
        EXPECT_TRUE(params.contains(expected)) << expected.toStdString() << " in " << params.join(S(", ")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_TYPERECORD = 2 AND J_INTEGER2 = 2"))
                  .toInt(),
              1);
    const QString text = Pdftext::Text(klasPdf);
    EXPECT_TRUE(text.contains(S("LL Steekkaart overzicht lln per klas"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Janssens"))) << text.toStdString();

    auto* perInstelling = Open<TBrowseLeerlingForm>("TBrowseLeerlingForm");
    QStringList namen;
    for (const TQumoReportDef& def : perInstelling->ReportDefs())
        namen << def.Name;
    EXPECT_EQ(namen, (QStringList{"Mededeling schoolverandering", "Steekkaart internaat", "Steekkaart voltijds",
                                  "Steekkaart deeltijds", "Steekkaart buitengewoon", "Steekkaart modulair"}));
    ASSERT_TRUE(perInstelling->CDSBrowse()->Locate(S("LL_ID"), 4));
    // The hook assigns the whole list, so nothing of the earlier print remains in params that
    // could satisfy the checks below.
    perInstelling->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    const QString isPdf = out.filePath(S("instelling.pdf"));
    perInstelling->ReportExport(S("Steekkaart buitengewoon"), S("PDF"), isPdf, false);
    // Kept in a variable, because the rows of this job are looked for once more after the form has
    // been closed.
    const int job = perInstelling->JobID();
    ASSERT_GT(job, 0);
    // This list passes the work date under names with "Cur" in front, unlike the class list, so
    // the two sets of expected names cannot be exchanged.
    for (const QString& expected : {S("IS_ID=1"), S("JOBID=%1").arg(job), S("CurWerkdatum=17/12/2026"),
                                    S("CurSQLWerkdatum=12/17/2026")})
        EXPECT_TRUE(params.contains(expected)) << expected.toStdString() << " in " << params.join(S(", ")).toStdString();
    // "4/2/2027-06-30" reads as pupil 4, kind 2 for buitengewoon, and 30 June 2027 as second date,
    // with a work date of 17/12/2026.
    EXPECT_EQ(Value(S("SELECT J_INTEGER1 || '/' || J_INTEGER3 || '/' || J_DATE2 FROM JOBDATA WHERE J_JOBTYPE = 84 "
                      "AND J_JOBID = %1").arg(job))
                  .toString(),
              S("4/2/2027-06-30"));
    const QString isText = Pdftext::Text(isPdf);
    EXPECT_TRUE(isText.contains(S("Jacobs"))) << isText.toStdString();
    // Closing the form removes the rows of its job, so the checks on the rows have to stand before
    // this line.
    perInstelling->close();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

} // namespace
