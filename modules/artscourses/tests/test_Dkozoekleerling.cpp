// The arts-school pupil search as the search function offers it on the
// arts-school screens of the demo school: the criteria of both tabs and the
// pupils they find, the refusals, the year switch and the screens the links
// open; and its rules.

#include "Dkofixture.h"
#include "Dkozoekregels.h"
#include "Frmdkokasverslag.h"
#include "Frmdkozoekleerling.h"
#include "Zoekcriteria.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Formmanager.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace Dkozoekregels;

// The institution the searches are limited to. Its second establishment is 7703.
constexpr int cKunstacademie = 7702;
// LL_ID values of two demo pupils. PrepareServer writes the same ids out in its SQL, so the two
// must change together.
constexpr int cElla = 13;
constexpr int cWarre = 14;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkozoekregels, SearchNeedsANameOrBirthOrWithAnInstitutionAnExtraCriterion)
{
    // Gives each case fresh criteria, lets the passed function set a few of them and returns the
    // verdict of KanZoeken. Nothing set in one case reaches the next.
    const auto met = [](auto zet) {
        TCriteria c;
        zet(c);
        return KanZoeken(c);
    };
    EXPECT_FALSE(met([](TCriteria&) {}));
    EXPECT_TRUE(met([](TCriteria& c) { c.Naam = S("x"); }));
    EXPECT_TRUE(met([](TCriteria& c) { c.ID = S("1"); }));
    EXPECT_TRUE(met([](TCriteria& c) { c.Geboorte = true; }));
    // The extra criteria count only with an institution.
    EXPECT_FALSE(met([](TCriteria& c) { c.Klas = S("PIA"); }));
    // The class that was refused on its own one line up is enough once the institution is set.
    EXPECT_TRUE(met([](TCriteria& c) { c.Instelling = true; c.Klas = S("PIA"); }));
    EXPECT_TRUE(met([](TCriteria& c) { c.Instelling = true; c.Vestiging = true; }));
    EXPECT_TRUE(met([](TCriteria& c) { c.Instelling = true; c.EmailVoogd = S("a"); }));
    // A street needs more than 2 characters.
    EXPECT_FALSE(met([](TCriteria& c) { c.Instelling = true; c.Straat = S("ke"); }));
    EXPECT_TRUE(met([](TCriteria& c) { c.Instelling = true; c.Straat = S("ker"); }));
    // The institution only opens the way for the extra criteria; by itself it does not allow a
    // search.
    EXPECT_FALSE(met([](TCriteria& c) { c.Instelling = true; }));
}

TEST(Dkozoekregels, AnIdLosesItsBlanksAndMustBeAWholeNumber)
{
    // An empty text means that no id was asked for, which is reported as -1. Zero is an ordinary
    // id and must stay distinct from it.
    EXPECT_EQ(ZoekID(S("")), -1);
    // Blanks inside the number go as well, not just those around it: " 1 3 " becomes 13.
    EXPECT_EQ(ZoekID(S(" 1 3 ")), 13);
    EXPECT_EQ(ZoekID(S("0")), 0);
    // Signs, letters and decimals are refused with an exception. Because "-1" is among them, typed
    // text cannot produce the value that stands for no id.
    for (const char* fout : {"12a", "-1", "+4", "1.5"})
        EXPECT_THROW(ZoekID(S(fout)), EClientError) << fout;
}

TEST(Dkozoekregels, TheEmailConditionsFoldFromLeftToRight)
{
    using enum TEmailKoppeling;
    // Father "of" mother, the pupil not given: the father starts the group.
    EXPECT_EQ(EmailKoppelingen({false, true, true, false}, {false, false, false, false}),
              (QList<TEmailKoppeling>{Geen, Of, Of, Geen}));
    // The first list tells which addresses are given, the second which of them ask for "en". The
    // father asks for it here but still gets Of, because nothing comes before him to combine with;
    // the mother, who follows him, does get En.
    EXPECT_EQ(EmailKoppelingen({false, true, true, false}, {false, true, true, false}),
              (QList<TEmailKoppeling>{Geen, Of, En, Geen}));
    // Without a single condition the group is true, so pupils are not dropped for want of an
    // address. The third row reads (false OR nothing before it) AND true, which stays false
    // although the father matches. The last row works out as ((true OR false) AND false) OR true,
    // so a later "of" can still rescue a pupil.
    const struct
    {
        QList<TEmailKoppeling> Koppelingen;
        QList<bool> Treffers;
        bool Resultaat;
    } gevallen[] = {
        {{Geen, Geen, Geen, Geen}, {false, false, false, false}, true},
        {{Of, Of, Geen, Geen}, {false, true, false, false}, true},
        {{Of, En, Geen, Geen}, {false, true, false, false}, false},
        // (pupil OR father) AND mother, not pupil OR (father AND mother).
        {{Of, Of, En, Geen}, {true, false, false, false}, false},
        {{Of, Of, En, Of}, {true, false, false, true}, true},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(EmailGroep(g.Koppelingen, g.Treffers), g.Resultaat);
}

// --- the screen --------------------------------------------------------------------------

class DkozoekleerlingTest : public TModuleTest
{
protected:
    DkozoekleerlingTest() : TModuleTest("DkozoekleerlingTest") {}

    // Warre's dance line in the Wednesday recitation class of the second
    // establishment (teacher 4), his mobile number and street, and the
    // parents' addresses the e-mail conditions look at.
    void PrepareServer() override
    {
        // This line is what lets the establishment case and the teacher case find Warre.
        Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 30502 WHERE DKB_ID = 14002"));
        // Stored with blanks, while the phone case types the number without them inside.
        Exec(S("UPDATE LEERLING SET LL_GSM = '0470 12 34 56' WHERE LL_ID = 14"));
        Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = 'Kerkstraat' WHERE LA_LEERLING_FK = 14"));
        // Ella has both a father's and a mother's address, Warre only a mother's. That difference
        // lets the e-mail cases tell "of" from "en".
        Exec(S("UPDATE LEERLING SET LL_VADEREMAIL = 'jan@vermeulen.be', LL_MOEDEREMAIL = 'an@vermeulen.be' "
               "WHERE LL_ID = 13"));
        Exec(S("UPDATE LEERLING SET LL_MOEDEREMAIL = 'els@broeck.be' WHERE LL_ID = 14"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // Deleting a screen can change the manager's list and can take along screens that it
        // opened. The loop therefore runs over its own copy of guarded pointers, where a screen
        // that has gone is null and deleting it does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base clean-up comes last, so that no screen is still open when it runs.
        TModuleTest::TearDown();
    }

    // The search that "&Zoeken" offers on an arts-school screen opened from
    // its menu entry.
    TDKOZoekLeerlingForm* Open()
    {
        // The arts-school screen is opened once per test and reused, so a loop that calls Open for
        // each case does not pile up screens.
        if (!FScherm)
            FScherm = OpenFromMenu<TDKOKasverslagForm>();
        if (!FScherm)
            return nullptr;
        const QList<TSearchFormDef> offered = SearchManager().SearchFormsFor(FScherm->SearchContext());
        // EXPECT lets the function go on after a failure, which is why the empty list is caught
        // separately before the first element is read.
        EXPECT_EQ(offered.size(), 1);
        if (offered.isEmpty())
            return nullptr;
        EXPECT_EQ(offered[0].Caption, S("DKO Leerlingen"));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, offered[0].FormClass); });
        // A search form of another class gives null here, is not shown and is returned as null for
        // the caller to assert on.
        auto* search = dynamic_cast<TDKOZoekLeerlingForm*>(form);
        EXPECT_NE(search, nullptr);
        if (search)
            Mgrdock::ShowQumoForm(*search);
        return search;
    }

    // Reads the pupil ids in the order of the result, so duplicates and a wrong sorting show up in
    // a comparison. A search that was refused leaves the dataset closed and gives the same empty
    // list as a search without hits; tests that need the difference also look at the dialogs or at
    // Active().
    static QList<int> Found(TDKOZoekLeerlingForm& form)
    {
        QList<int> ids;
        TDataSet& ds = *form.CDSSearch();
        if (!ds.Active())
            return ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids << ds.FieldByName(S("LL_ID"))->AsInteger();
        // The links work from the current row, so the cursor goes back to the first pupil found.
        ds.First();
        return ids;
    }

    // Looks a child up by object name. If it is not there, the failure names it and null is
    // returned.
    template <class T>
    static T* Child(QWidget* parent, const char* name)
    {
        T* child = parent->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The screen whose search context decides which search is offered. It is filled by the first
    // Open and deleted with the other open screens in TearDown.
    TQumoForm* FScherm = nullptr;
};

TEST_F(DkozoekleerlingTest, IsOfferedOnTheArtsSchoolScreensWithItsCaptions)
{
    TDKOZoekLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Zoek leerlingen"));
    EXPECT_EQ(form->TabCaption(), S("DKO leerling zoeken"));
    EXPECT_EQ(form->Group(), S("Zoeken"));
    // In a Qt tab text a single & marks the shortcut letter and a double one shows as one
    // ampersand.
    EXPECT_EQ(form->PCZoeken()->tabText(0), S("&Naam && GeboorteDatum"));
    EXPECT_EQ(form->PCZoeken()->tabText(1), S("E&xtra"));
    // Nothing has been filled in yet, which matches the first rule test: empty criteria do not
    // allow a search.
    EXPECT_FALSE(form->ASearch()->isEnabled());
    // The extra criteria wait for an institution.
    EXPECT_FALSE(form->EKlas()->isEnabled());
    EXPECT_FALSE(form->EEmailVoogd()->isEnabled());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
}

// One search: a label for the failure messages, the function that fills in the form and the ids
// expected, in result order.
struct TZoekGeval
{
    const char* Wat;
    std::function<void(TDKOZoekLeerlingForm&)> Zet;
    QList<int> Verwacht;
};

TEST_F(DkozoekleerlingTest, EachCriterionFindsThePupilsItDescribesOnce)
{
    // The cases that use an extra criterion call this first. They capture it by reference, so it
    // has to be declared before the table and live as long as it.
    const auto instelling = [](TDKOZoekLeerlingForm& f) { f.LEInstelling()->SetLookupID(cKunstacademie); };
    const TZoekGeval gevallen[] = {
        {"whole word",
         [](TDKOZoekLeerlingForm& f) {
             f.ENaam()->setText(S("Van den Broeck"));
             f.CBWholeWord()->setChecked(true);
         },
         {cWarre}},
        {"whole word is no part",
         [](TDKOZoekLeerlingForm& f) {
             // "broeck" is one of the words of the name and still finds nothing: the tick asks for
             // the whole name, not for a word within it.
             f.ENaam()->setText(S("broeck"));
             f.CBWholeWord()->setChecked(true);
         },
         {}},
        {"contains the sort form", [](TDKOZoekLeerlingForm& f) { f.ENaam()->setText(S("DEN  Broe")); }, {cWarre}},
        {"sounds alike",
         [](TDKOZoekLeerlingForm& f) {
             // A name that is spelled differently, together with an exact first name: the sound
             // comparison has to work with both fields filled.
             f.ENaam()->setText(S("Vermoelen"));
             f.EVoornaam()->setText(S("Ella"));
             f.CBSoundEx()->setChecked(true);
         },
         {cElla}},
        {"id with blanks", [](TDKOZoekLeerlingForm& f) { f.EID()->setText(S(" 1 4")); }, {cWarre}},
        {"establishment only",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             f.LEVestiging()->SetLookupID(7703);
         },
         {cWarre}},
        {"institution and class",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             f.EKlas()->setText(S("pia"));
         },
         {cElla}},
        {"teacher",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             f.LELesgever()->SetLookupID(4);
         },
         {cWarre}},
        {"phone without blanks",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             // Blanks are ignored on both sides: the typed text has them around the number, the
             // stored one has them inside.
             f.ETelefoon()->setText(S(" 0470123456 "));
         },
         {cWarre}},
        {"street without blanks",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             // The reverse of the phone case: here the blank is in the typed text and the stored
             // street has none.
             f.EStraat()->setText(S("kerk straat"));
         },
         {cWarre}},
        {"father of mother",
         [&](TDKOZoekLeerlingForm& f) {
             // The coupling is left as it opens, which is "of". Ella matches on her father and
             // Warre on his mother. Warre comes first although his id is higher, so the result is
             // not sorted by id.
             instelling(f);
             f.EEmailVader()->setText(S("vermeulen"));
             f.EEmailMoeder()->setText(S("broeck"));
         },
         {cWarre, cElla}},
        {"father en mother",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             f.EEmailVader()->setText(S("vermeulen"));
             f.EEmailMoeder()->setText(S("broeck"));
             // Position 2 is the mother, counted from the pupil at 0, and index 1 is "en". No
             // pupil has both a father at vermeulen and a mother at broeck, so the two hits of the
             // previous case disappear.
             f.CBKoppeling(2)->setCurrentIndex(1);
         },
         {}},
        {"father en mother of the same pupil",
         [&](TDKOZoekLeerlingForm& f) {
             instelling(f);
             f.EEmailVader()->setText(S("jan@"));
             // Both conditions now hold for Ella, which shows that "en" can find a pupil and does
             // not merely empty the result.
             f.EEmailMoeder()->setText(S("an@vermeulen"));
             f.CBKoppeling(2)->setCurrentIndex(1);
         },
         {cElla}},
    };
    // Each case gets a newly opened form, so no criterion of an earlier case is left in a field.
    for (const TZoekGeval& g : gevallen) {
        TDKOZoekLeerlingForm* form = Open();
        ASSERT_NE(form, nullptr);
        g.Zet(*form);
        // Triggering a disabled action does nothing in Qt. Without this check the cases that
        // expect no pupils would pass without any search.
        ASSERT_TRUE(form->ASearch()->isEnabled()) << g.Wat;
        form->ASearch()->trigger();
        EXPECT_EQ(Found(*form), g.Verwacht) << g.Wat << ": " << FDialogs.Texts().join(u'|').toStdString();
        form->CloseForm();
    }
    // Holds for the cases without hits too: finding nobody is not announced in a dialog.
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(DkozoekleerlingTest, AWrongIdAndClassesThatDoNotExistStopTheSearch)
{
    TDKOZoekLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Without its blank this is "12a", which is not a whole number. The button is enabled all the
    // same, and the refusal comes when the search starts.
    form->EID()->setText(S("1 2a"));
    form->ASearch()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("ID moet een geheel getal zijn"));
    EXPECT_FALSE(form->CDSSearch()->Active());

    // The wrong id has to go first, or the search would stop on it again before it came to the
    // classes.
    form->EID()->clear();
    form->LEInstelling()->SetLookupID(cKunstacademie);
    form->EKlas()->setText(S("Geen zulke klas"));
    form->ASearch()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen enkele klas voldoet aan de ingebrachte criteria"));
    // The dataset stays closed, which separates this refusal from a search that ran and found
    // nobody.
    EXPECT_FALSE(form->CDSSearch()->Active());
}

TEST_F(DkozoekleerlingTest, UntickingTheYearGivesTodaysDayAndMonthInThatYear)
{
    TDKOZoekLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TGeboorteCriterium* geboorte = form->Geboorte();
    // A short year is completed before it is used: 5 becomes 2005 and 75 becomes 1975.
    const struct
    {
        const char* Jaar;
        int Volledig;
    } gevallen[] = {{"5", 2005}, {"75", 1975}};
    for (const auto& g : gevallen) {
        // The order counts: the year is typed while the box is ticked, and unticking it is what
        // turns the year into a full date.
        geboorte->CBYearOnly()->setChecked(true);
        geboorte->EYear()->setText(S(g.Jaar));
        // A year alone is a birth criterion, so it allows a search without a name or an
        // institution.
        EXPECT_TRUE(form->ASearch()->isEnabled());
        geboorte->CBYearOnly()->setChecked(false);
        EXPECT_EQ(geboorte->DEGeboorte()->Date(), Zoekcriteria::TodayInYear(g.Volledig)) << g.Jaar;
    }
}

TEST_F(DkozoekleerlingTest, TheLinksOpenThePupilsScreensAndTheCoursesNeedAnInstitution)
{
    TDKOZoekLeerlingForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->EID()->setText(S("14"));
    form->ASearch()->trigger();
    ASSERT_EQ(Found(*form), QList<int>{cWarre});
    const struct
    {
        const char* Link;
        const char* Caption;
    } links[] = {{"Fiche", "DKO Zoek leerling leerling fiche"},
                 {"Bezochte scholen", "DKO Zoek leerling : bezochte scholen"},
                 {"Gezin", "DKO Zoek leerling: Gezinsgegevens"}};
    for (const auto& l : links) {
        TQumoForm* scherm = form->OpenFormLink(S(l.Link));
        ASSERT_NE(scherm, nullptr) << l.Link << ": " << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(scherm->Caption(), S(l.Caption));
        // Only a screen with an open main dataset that has an LL_ID field can be checked for its
        // pupil; for the others the caption has to do.
        if (auto* db = dynamic_cast<TQumoDBForm*>(scherm); db && db->MainDataSet() && db->MainDataSet()->Active()
            && db->MainDataSet()->FindField(S("LL_ID")))
            EXPECT_EQ(db->MainDataSet()->FieldByName(S("LL_ID"))->AsInteger(), cWarre) << l.Link;
        scherm->CloseForm();
    }
    // Without an institution neither the courses nor the wizard open.
    EXPECT_FALSE(Child<QAction>(form, "AGevolgdecursussen")->isEnabled());
    EXPECT_FALSE(Child<QAction>(form, "AInschrijfwizard")->isEnabled());
    // The action is disabled already, but the link can also be opened by name, and that way must
    // be refused too.
    EXPECT_THROW(form->OpenFormLink(S("Gevolgde cursussen")), EClientError);

    form->LEInstelling()->SetLookupID(cKunstacademie);
    // Setting the institution does not change the rows that were found before. The search runs
    // again so that the current row carries the IS_ID checked below.
    form->ASearch()->trigger();
    ASSERT_EQ(Found(*form), QList<int>{cWarre});
    EXPECT_EQ(form->CDSSearch()->FieldByName(S("IS_ID"))->AsInteger(), cKunstacademie);
    EXPECT_TRUE(Child<QAction>(form, "AGevolgdecursussen")->isEnabled());
    TQumoForm* cursussen = form->OpenFormLink(S("Gevolgde cursussen"));
    ASSERT_NE(cursussen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(cursussen->Caption(), S("DKO Zoek Leerling: Cursussen"));
    // The search below may delete this screen, so it is watched through a guarded pointer.
    QPointer<TQumoForm> open = cursussen;
    TQumoForm* wizard = form->OpenFormLink(S("Inschrijfwizard"));
    ASSERT_NE(wizard, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    auto* dko = dynamic_cast<TDKOInschrijfWizardForm*>(wizard);
    ASSERT_NE(dko, nullptr);
    // The wizard has taken over the pupil from the current row of the search.
    EXPECT_EQ(dko->GetleerlingID(), cWarre);
    // A new search closes the courses and the wizard it opened.
    QPointer<TQumoForm> wizardOpen = wizard;
    form->ASearch()->trigger();
    // Lets pending events run before the two screens are judged. They may be destroyed or merely
    // hidden by then, and both count as closed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    EXPECT_TRUE(wizardOpen.isNull() || !wizardOpen->isVisible());
}

} // namespace
