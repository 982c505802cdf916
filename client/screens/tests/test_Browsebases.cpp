// The list bases opened as feature screens open them: by class name through
// the form manager, on the demo school.

#include "Schermtest.h"

#include "Frmbrowseinstelling.h"
#include "Frmbrowseospinstelling.h"
#include "Frmbrowsevwoinstelling.h"
#include "Frmbrowsewebzerozuinstelling.h"
#include "Frmbrowseinstellingsgroep.h"
#include "Frmbrowseklasgroepen.h"
#include "Frmbrowseklasgroepenperklas.h"
#include "Frmbrowseklasgroepenpervp.h"
#include "Frmbrowseklassen.h"
#include "Frmbrowseklassenpervp.h"
#include "Frmbrowsevestigingsplaats.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"
#include "widgets/Notifyevents.h"
#include "Datasetkolom.h"

#include <QAction>

namespace {

// Creates a form by its registered class name, as a menu or link would, and casts it to the type
// the test expects. With a wrong type the EXPECT reports the name but the function still returns
// null, so the caller has to check before using the form. A detail list gets the list it follows
// through master.
template <class T> T* Open(const char* className, TQumoForm* owner = nullptr, TDataSource* master = nullptr)
{
    TQumoForm* form = FormManager().CreateForm(owner, QString::fromLatin1(className), master);
    auto* typed = dynamic_cast<T*>(form);
    EXPECT_NE(typed, nullptr) << className;
    return typed;
}

// A detail screen of the tests: the locations of the institution it gets as
// a parameter.
class TTestVestigingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTestVestigingenForm)
public:
    explicit TTestVestigingenForm(QWidget* parent = nullptr) : TQumoDBForm(parent)
    {
        // The constructor only creates the dataset and makes it the main data source. Opening
        // waits for InitDataModule, so that parameters set in between count for the first read.
        CDS = CreateClientDataSet(QStringLiteral("DSPBrowseVestigingsPlaats"));
        SetMainDataSource(CreateDataSource(CDS));
    }
    // Public so that a test can look at the parameter the screen received and at the rows that
    // came with it.
    TQumoClientDataSet* CDS = nullptr;

protected:
    void InitDataModule() override { CDS->Open(); }
};

// A group list of one kind, with links as a feature screen has them.
class TTestGroepenBrowse : public TBrowseInstellingsgroepForm
{
    QUMO_FORM_CLASS(TTestGroepenBrowse)
public:
    explicit TTestGroepenBrowse(QWidget* parent = nullptr) : TBrowseInstellingsgroepForm(parent)
    {
        // Both links lead to the same test screen, since the tests only ask which link is the
        // default. "Fiche" is added second on purpose of no order: the default turns out to be
        // "Fiche" and not the first link.
        AddFormLink(QStringLiteral("Leden"), QStringLiteral("&Leden"),
                    QStringLiteral("TTestVestigingenForm"));
        AddFormLink(QStringLiteral("Fiche"), QStringLiteral("&Fiche"),
                    QStringLiteral("TTestVestigingenForm"));
    }
    // The school year that GetSchooljaarID hands to the base class, which puts it in the parameter
    // IG_SCHOOLJAAR_FK. With -1 the list isn't limited to a year; a test may change it and call
    // Reopen to have it asked again.
    int Jaar = -1;
    int GetSchooljaarID() override { return Jaar; }
};

// Adds the two test screens to the form manager, so that they can be opened by class name like the
// real ones: directly through Open, or as the target of a form link.
class BrowseTest : public SchermTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; only then are the forms registered and opened.
        SchermTest::SetUp();
        FormManager().RegisterForm(FormClass<TTestVestigingenForm>(), QStringLiteral("tests"), QString());
        FormManager().RegisterForm(FormClass<TTestGroepenBrowse>(), QStringLiteral("tests"), QString());
    }
};

TEST_F(BrowseTest, EveryBaseIsRegisteredByNameWithoutAMenuPlace)
{
    const char* bases[] = {"TBrowseInstellingenForm",
                           "TBrowseWebZerozuInstellingenForm",
                           "TBrowseVestigingsPlaatsForm",
                           "TBrowseKlassenForm",
                           "TBrowseKlassenPerVPForm",
                           "TBrowseKlasgroepenForm",
                           "TBrowseKlasgroepenPerVPForm",
                           "TBrowseKlasgroepenPerKlasForm",
                           "TBrowseOSPInstellingForm",
                           "TBrowseVWOInstellingForm",
                           "TBrowseInstellingsgroepForm",
                           "TSelectISTekstForm",
                           "TErrorListForm",
                           "TSelectParameterForm",
                           "TDateTimeDialog",
                           "TPeriodeDialog",
                           "TSelectBICForm",
                           "TSelectLVSRollenForm",
                           "TKopieerStageUurroosterForm",
                           "TDateRangeForm",
                           "TSelectISContactpersoonDialog",
                           "TCodaExtraGegevensForm",
                           "TFieldSelectorForm",
                           "TStudiebewijsOndertekenaarDialoog",
                           "TStudieBewijsCombinatiesForm"};
    for (const char* name : bases) {
        const TQumoFormDef* def = FormManager().FindFormDef(QString::fromLatin1(name));
        // ASSERT instead of EXPECT, because def is dereferenced on the next lines. The name in the
        // message tells which entry of the list is missing.
        ASSERT_NE(def, nullptr) << name;
        EXPECT_EQ(def->Module, QStringLiteral("basescreens")) << name;
        EXPECT_TRUE(def->MenuPath.isEmpty()) << name;
    }
    // The one menu place of the library: the tests and questionnaires of an
    // institution, until the school-structure module keeps them.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.FormClassName != QLatin1String("TBrowsePersoonTestenForm")) {
            // The opposite check, from the menu's side: apart from the one exception, no menu item
            // may lead to a form of the module "basescreens". A base that gets a menu place
            // without being in the list above is caught here.
            EXPECT_NE(FormManager().FindFormDef(item.FormClassName)->Module, QStringLiteral("basescreens"));
        }
}

TEST_F(BrowseTest, InstitutionListHidesTheUnknownInstitutionAndStandsOnThePreferredOne)
{
    // Without a preferred institution the first row is current.
    QPointer<TBrowseInstellingenForm> form = Open<TBrowseInstellingenForm>("TBrowseInstellingenForm");
    // The form is held in a QPointer, which becomes null when the form is deleted, so a closed
    // form leaves no dangling pointer behind.
    ASSERT_TRUE(form);
    TQumoClientDataSet* cds = form->CDSBrowse();
    EXPECT_EQ(form->Caption(), QStringLiteral("Overzicht instellingen"));
    EXPECT_EQ(form->TabCaption(), QStringLiteral("Instellingen"));
    EXPECT_EQ(form->Group(), QStringLiteral("Instellingen"));
    EXPECT_EQ(cds->FieldByName(QStringLiteral("IS_CODE"))->AsString(), QStringLiteral("BAZ"));
    // The whole list in its order, which is by code. The unknown institution, code "?", would
    // stand in front of BAZ; it is missing because the filter checked below is on from the start.
    EXPECT_EQ(Datasetkolom::Waarden(*cds, "IS_CODE"), (QStringList{"BAZ", "SMZ", "ZCV", "ZHV", "ZKA", "ZKH"}));
    EXPECT_TRUE(cds->NamedFilterActive(QStringLiteral("Geen onbekende instelling")));
    form->close();

    // The preferred institution becomes current; one the list does not hold
    // leaves the first row.
    for (const auto& [voorkeur, code] : {std::pair{2, "SMZ"}, std::pair{0, "BAZ"}, std::pair{77, "BAZ"}}) {
        // Set before the form is opened, because the list picks its current row while opening. The
        // three rounds cover an institution in the list (2 is SMZ), no preference (0) and an ID
        // the list doesn't hold (77).
        Adminprefs::VoorkeurInstelling() = voorkeur;
        QPointer<TBrowseInstellingenForm> other = Open<TBrowseInstellingenForm>("TBrowseInstellingenForm");
        EXPECT_EQ(other->CDSBrowse()->FieldByName(QStringLiteral("IS_CODE"))->AsString(), QLatin1String(code))
            << voorkeur;
        other->close();
    }
}

TEST_F(BrowseTest, InstitutionListShowsItsColumnsColoursAndTheVirtualMark)
{
    // Changed before the form opens, so that its first read has the new value. Institution 2 is
    // SMZ, the second row, which is why VIRTUEEL is "-" on the first row and "+" after Next().
    Exec(QStringLiteral("UPDATE INSTELLING SET IS_FLAGS = 3 WHERE IS_ID = 2"));
    QPointer<TBrowseInstellingenForm> form = Open<TBrowseInstellingenForm>("TBrowseInstellingenForm");
    TQumoDBgrid* grid = form->DBGBrowse();
    const QStringList shown = grid->VisibleColumns();
    // Compares names and order together, so a moved column fails just as a missing or an extra one
    // does.
    EXPECT_EQ(shown, (QStringList{"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER", "SC_NAAM",
                                  "GM_POSTNUMMER", "GM_DEELGEMEENTE"}));
    // The model's functions want a column number. Looking it up by name keeps the checks below
    // right when columns move.
    const int code = grid->ColumnByName(QStringLiteral("IS_CODE"));
    EXPECT_EQ(grid->model()->headerData(code, Qt::Horizontal).toString(), QStringLiteral("Code"));
    EXPECT_EQ(grid->model()
                  ->headerData(grid->ColumnByName(QStringLiteral("SC_INSTELLINGSNUMMER")), Qt::Horizontal)
                  .toString(),
              QStringLiteral("Nummer"));

    TQumoClientDataSet* cds = form->CDSBrowse();
    EXPECT_EQ(cds->FieldByName(QStringLiteral("VIRTUEEL"))->AsString(), QStringLiteral("-"));
    // Does two things: it goes to SMZ for the check of the mark, and it makes BAZ a row that is
    // not current, which the colour check below needs.
    cds->Next();
    EXPECT_EQ(cds->FieldByName(QStringLiteral("VIRTUEEL"))->AsString(), QStringLiteral("+"));

    // The row that is not current has its institution's colour (BAZ:
    // 12648447, BGR order).
    const QColor baz = grid->model()->index(0, code).data(Qt::BackgroundRole).value<QColor>();
    // 12648447 is hexadecimal C0FFFF. Read in BGR order that is blue C0, green FF and red FF, a
    // light yellow; read as RGB it would be a light cyan, so the check also catches swapped
    // channels.
    EXPECT_EQ(baz, Iscolor::ColorToQColor(12648447));
    form->close();
}

TEST_F(BrowseTest, NamedFiltersSwitchedOnByName)
{
    // Both updates come before the form is opened, so the rows it reads already have them. The key
    // set on institution 2 is what makes the "Diddit" case find SMZ.
    Exec(QStringLiteral("UPDATE INSTELLING SET IS_FLAGS2 = 64 WHERE IS_ID = 1"));
    Exec(QStringLiteral("UPDATE INSTELLING SET IS_DIDDITKEY = 'sleutel' WHERE IS_ID = 2"));
    struct TCase
    {
        const char* Filter;
        QStringList Codes;
    };
    // What each filter leaves when it is switched on by itself, next to the default filter that
    // keeps hiding "?". An empty list is a real expectation: the demo school has no row for that
    // filter. The cases also fit together: "OnlyInternaat" gives none and "HideInternaat" all six,
    // and "BasisEnSecundair" gives the rows of "BasisOnly" and "SecundairOnly" together.
    const TCase cases[] = {
        {"zerozuschool", {"SMZ", "ZCV", "ZHV", "ZKA", "ZKH"}},
        {"BasisOnly", {"BAZ"}},
        {"KleuterOnly", {}},
        {"SecundairOnly", {"SMZ"}},
        {"BasisEnSecundair", {"BAZ", "SMZ"}},
        {"OnlyInternaat", {}},
        {"HideInternaat", {"BAZ", "SMZ", "ZCV", "ZHV", "ZKA", "ZKH"}},
        {"Diddit", {"SMZ"}},
        {"Persona", {"BAZ"}},
    };
    QPointer<TBrowseInstellingenForm> form = Open<TBrowseInstellingenForm>("TBrowseInstellingenForm");
    TQumoClientDataSet* cds = form->CDSBrowse();
    for (const TCase& c : cases) {
        // Each filter is switched off again at the end of its round. Otherwise the filters would
        // add up: "BasisOnly" left on would keep SMZ out of the "SecundairOnly" case.
        form->SetNamedFilter(QString::fromLatin1(c.Filter), true);
        EXPECT_EQ(Datasetkolom::Waarden(*cds, "IS_CODE"), c.Codes) << c.Filter;
        form->SetNamedFilter(QString::fromLatin1(c.Filter), false);
    }
    // The full list is back, so no filter from the loop was left on.
    EXPECT_EQ(Datasetkolom::Waarden(*cds, "IS_CODE"), (QStringList{"BAZ", "SMZ", "ZCV", "ZHV", "ZKA", "ZKH"}));

    // The hidden filters are not in the bar; the two that are share a group.
    TQumoFilterBar* bar = form->FilterBar();
    // ASSERT, since the two at() calls below need both actions to be there.
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("Geen onbekende instelling"));
    EXPECT_EQ(bar->actions().at(1)->text(), QStringLiteral("Voorkeurinstelling"));
    // A filter can be switched by name on the form and still have no action in the bar; the
    // look-up then gives null.
    EXPECT_EQ(bar->FilterAction(QStringLiteral("zerozuschool")), nullptr);

    // "Voorkeurinstelling" reads the session's value and switches the
    // other filter of its group off; the bar follows.
    Adminprefs::VoorkeurInstelling() = 2;
    // Triggered through the bar's action, as a user does it, and not through SetNamedFilter. That
    // way the action's checked state and the filters in the dataset are tested together.
    bar->FilterAction(QStringLiteral("Voorkeurinstelling"))->trigger();
    EXPECT_EQ(Datasetkolom::Waarden(*cds, "IS_CODE"), (QStringList{"SMZ"}));
    EXPECT_FALSE(cds->NamedFilterActive(QStringLiteral("Geen onbekende instelling")));
    EXPECT_FALSE(bar->FilterAction(QStringLiteral("Geen onbekende instelling"))->isChecked());
    // Without either, the unknown institution shows.
    bar->FilterAction(QStringLiteral("Voorkeurinstelling"))->trigger();
    // Triggering the action again switches the filter off but doesn't bring back the other filter
    // of the group. With neither on, "?" appears and sorts before BAZ, which makes seven rows
    // instead of six.
    EXPECT_EQ(Datasetkolom::Waarden(*cds, "IS_CODE"), (QStringList{"?", "BAZ", "SMZ", "ZCV", "ZHV", "ZKA", "ZKH"}));
    form->close();
}

TEST_F(BrowseTest, ClassListReopensWithTheNewWorkDateOnANotification)
{
    QPointer<TBrowseKlassenForm> form = Open<TBrowseKlassenForm>("TBrowseKlassenForm");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->DefaultBrowserForm(), QStringLiteral("TBrowseInstellingenForm"));
    // With the arts school's two classes to transfer and the adult centre's
    // class of that year, which has no site.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "KL_CODE"),
              (QStringList{"1A", "1B", "5A", "6A", "BEELD-1", "GIT-1", "R1-ZA"}));
    // In the same row order as the class codes above: 1A and 1B at site 10, 5A and 6A at 30, the
    // two classes of the arts school at 50. R1-ZA has an empty code, which shows that a class
    // without a site isn't dropped from the list.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "VP_CODE"),
              (QStringList{"10", "10", "30", "30", "50", "50", ""}));

    // Setting the work date does not by itself refresh a list that is already open; the
    // notification sent below does. From October 2025 to October 2026, for example, 1B and 5A
    // disappear and 2A comes in.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 1), QTime(0, 0));
    // Any notification reads the list again, here the work date's.
    EXPECT_TRUE(Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum()));
    // Beside the schools' classes, those of the adult centre's trajectories
    // and the arts school's.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "KL_CODE"),
              (QStringList{"1A", "2A", "6A", "BEELD-1", "BK-VR", "DOMOV-1", "NOT-WO", "PIA-WO", "PIA-ZA", "R1-VR",
                           "VOO-WO"}));
    form->close();
}

TEST_F(BrowseTest, DetailListsFollowTheListTheyWereOpenedFrom)
{
    QPointer<TBrowseInstellingenForm> instellingen = Open<TBrowseInstellingenForm>("TBrowseInstellingenForm");
    // The detail list opened next follows the current row of its master, so the row has to be
    // chosen first. With SMZ current only the locations 10 and 20 remain.
    instellingen->CDSBrowse()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("SMZ")));
    QPointer<TBrowseVestigingsPlaatsForm> vestigingen = Open<TBrowseVestigingsPlaatsForm>(
        "TBrowseVestigingsPlaatsForm", instellingen.data(), instellingen->MainDataSource());
    EXPECT_EQ(Datasetkolom::Waarden(*vestigingen->CDSBrowse(), "VP_CODE"), (QStringList{"10", "20"}));

    // The classes of the location Parkwijk in 2026-2027.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 1), QTime(0, 0));
    // The work date is already set when this location is chosen and the class list opens, so the
    // list is limited by both: location 20 and the school year 2026-2027 leave only 2A.
    vestigingen->CDSBrowse()->Locate(QStringLiteral("VP_CODE"), QVariant(QStringLiteral("20")));
    QPointer<TBrowseKlassenPerVPForm> klassen = Open<TBrowseKlassenPerVPForm>(
        "TBrowseKlassenPerVPForm", vestigingen.data(), vestigingen->MainDataSource());
    EXPECT_EQ(klassen->DefaultBrowserForm(), QStringLiteral("TBrowseVestigingsPlaatsForm"));
    EXPECT_EQ(Datasetkolom::Waarden(*klassen->CDSBrowse(), "KL_CODE"), (QStringList{"2A"}));

    // The class groups of one class open without a work date.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime(0, 0));
    // Opened without a master, so it holds the classes of all locations. The work date has just
    // gone back to October 2025, and this list is read with it.
    QPointer<TBrowseKlassenForm> alle = Open<TBrowseKlassenForm>("TBrowseKlassenForm");
    alle->CDSBrowse()->Locate(QStringLiteral("KL_CODE"), QVariant(QStringLiteral("1A")));
    QPointer<TBrowseKlasgroepenPerKlasForm> groepen = Open<TBrowseKlasgroepenPerKlasForm>(
        "TBrowseKlasgroepenPerKlasForm", alle.data(), alle->MainDataSource());
    // The dataset doesn't have the parameter at all; it isn't merely left empty. Code that sets a
    // work date on lists in general can't count on finding it, and FindParam answers null.
    EXPECT_EQ(groepen->CDSBrowse()->FindParam(QStringLiteral("Werkdatum")), nullptr);
    // The class has three groups: one with the code of the class itself and two with a letter
    // added.
    EXPECT_EQ(Datasetkolom::Waarden(*groepen->CDSBrowse(), "KG_CODE"), (QStringList{"1A", "1AL", "1AM"}));
    EXPECT_EQ(groepen->Caption(), QStringLiteral("Klasgroepen per klas"));
    // Closes each detail before the list it follows: the class groups before the classes, the
    // classes before the locations, the locations before the institutions. The QPointer test skips
    // a form that is already gone by the time its turn comes.
    for (QPointer<TQumoForm> form :
         {QPointer<TQumoForm>(groepen), QPointer<TQumoForm>(alle), QPointer<TQumoForm>(klassen),
          QPointer<TQumoForm>(vestigingen), QPointer<TQumoForm>(instellingen)})
        if (form)
            form->close();
}

TEST_F(BrowseTest, AdultEducationListsPassTheInstitutionToTheirDetails)
{
    // The demo's official table has the main structure.
    Exec(QStringLiteral("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = "
                        "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '317') WHERE SC_ID = 2"));
    for (const char* name : {"TBrowseOSPInstellingForm", "TBrowseVWOInstellingForm"}) {
        // Both lists are opened as their common base class, so that one loop can check the same
        // behaviour for the two of them.
        QPointer<TBrowseBasisForm> form = Open<TBrowseBasisForm>(name);
        EXPECT_EQ(form->Group(), QStringLiteral("Cursisten")) << name;
        // The fields whose values from the current row go to a detail screen as parameters of the
        // same name. IS_ID is followed further down, where the opened detail has to hold it.
        EXPECT_EQ(form->FieldsToParams(), (QStringList{"IS_ID", "SC_ID"}));
        // Beside the demo's own centre.
        EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "IS_CODE"), (QStringList{"SMZ", "ZCV", "ZHV"})) << name;
        // Makes SMZ the current row, whose ID 2 is expected in the detail's parameter below.
        form->CDSBrowse()->First();
        form->AddFormLink(QStringLiteral("Vestigingen"), QStringLiteral("&Vestigingen"),
                          QStringLiteral("TTestVestigingenForm"), true);
        // Follows the link just added, as a user would. The cast gives null if no form was opened
        // or if it is another one, so the ASSERT has to come before detail is used.
        auto* detail = dynamic_cast<TTestVestigingenForm*>(form->OpenDefaultFormLink());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->CDS->ParamByName(QStringLiteral("IS_ID"))->Value().toInt(), 2);
        // The same two locations that SMZ has in the test of the detail lists. The parameter
        // wasn't only filled in, the query also ran with it.
        EXPECT_EQ(Datasetkolom::Waarden(*detail->CDS, "VP_CODE"), (QStringList{"10", "20"}));
        detail->close();
        form->close();
    }
}

TEST_F(BrowseTest, GroupListOpensFicheByDefaultAndAsksItsSchoolYear)
{
    QPointer<TTestGroepenBrowse> form = Open<TTestGroepenBrowse>("TTestGroepenBrowse");
    // The links were added as "Leden" and then "Fiche", so the default isn't simply the first one
    // added.
    EXPECT_EQ(form->DefaultLink(), QStringLiteral("Fiche"));
    // The value comes from Jaar, still -1, through GetSchooljaarID of the derived screen.
    EXPECT_EQ(form->CDSBrowse()->ParamByName(QStringLiteral("IG_SCHOOLJAAR_FK"))->Value().toInt(), -1);
    // The demo's groups: its web-report entity, its pedagogical entity and its free group.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "IG_CODE"), (QStringList{"WEBRAP", "ZDL-PE", "ZONNEDAL"}));
    EXPECT_EQ(form->Group(), QStringLiteral("Structuur"));

    // The form definition's type (the demo's web-report entity is of type
    // 2), and a school year of the derived screen.
    form->SetParamValue(QStringLiteral("IG_TYPE"), 2);
    // A new parameter value does nothing to rows already read; the list has to be reopened before
    // the comparison. The same goes for each change below.
    form->CDSBrowse()->Reopen();
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "IG_CODE"), (QStringList{"WEBRAP"}));
    form->SetParamValue(QStringLiteral("IG_TYPE"), 1);
    form->CDSBrowse()->Reopen();
    EXPECT_TRUE(Datasetkolom::Waarden(*form->CDSBrowse(), "IG_CODE").isEmpty());
    form->SetParamValue(QStringLiteral("IG_TYPE"), 3);
    // From here two limits work together, type 3 and school year 1. No group carries that year
    // yet, so the list is empty although a group of type 3 exists.
    form->Jaar = 1;
    form->CDSBrowse()->Reopen();
    EXPECT_TRUE(Datasetkolom::Waarden(*form->CDSBrowse(), "IG_CODE").isEmpty());
    // Has no WHERE, so all the groups get school year 1. Only ZONNEDAL then comes back, because
    // type 3 still keeps out the web-report entity and the pedagogical entity.
    Exec(QStringLiteral("UPDATE INSTELLINGGROEP SET IG_SCHOOLJAAR_FK = 1"));
    form->CDSBrowse()->Reopen();
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "IG_CODE"), (QStringList{"ZONNEDAL"}));
    form->close();
}

} // namespace
