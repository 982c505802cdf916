// The enrolment wizard on the demo school, opened through the form manager
// and driven through its widgets: the pupil search (exact national and bis
// numbers, the candidates without numbers, the selection dialog), the
// existing enrolments, the checks of the pages with their texts and the
// navigation between the pages.
//
// The national and bis numbers below were checked with python3-stdnum
// (stdnum.be.nn, numbers from 2000 on): 14013000111 (Lars Jacobs, 30/01/2014,
// M), 14013022281 (30/01/2014, V, nobody's), 14062533358 (25/06/2014, M,
// nobody's), the bis numbers 13491400229 (Fien Mertens, 14/09/2013, V) and
// 14462500683 (Noor Maes, 25/06/2014, V) and 23031000237 (10/03/2023, V).

#include "Frmleerlingfiche.h"
#include "Frmleerlinginschrijfwizard.h"
#include "Modaldialogs.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Dlgiwsearchbroerzus.h"
#include "Dlgiwsearchleerling.h"
#include "Fraselectgemeente.h"
#include "Llwizardcomm.h"
#include "Moduletest.h"
#include "checks/Insz.h"
#include "db/Qumoclientdataset.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Google Test finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString. The macros open that namespace when Qt is built in one and expand to nothing otherwise.
QT_BEGIN_NAMESPACE
// Texts in the test's failure messages as the user reads them.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The SQL in the tests writes these ids as plain literals (IS_ID = 1, SC_ID = 1, IU_SCHOOL_FK 2),
// so a change here has to be made there too.
constexpr int cZonnebloem = 1;    // SC_ID of the primary school
constexpr int cSintMichiels = 2;  // SC_ID of the secondary school
// What Next answers once the enrolment checks have passed and only the search is still to be done.
// The table in TheEnrolmentChecksOfPageLeerling uses it to mark the rows whose data are accepted.
constexpr auto cZoekMelding = "Gelieve de leerling op te zoeken via de knop \"Zoeken\"";

// Exposes the wizard's checks to call them alone, for the exception class
// they raise.
class TWizardProbe : public TInschrijvingsWizardForm
{
public:
    using TInschrijvingsWizardForm::CheckInschrijving;
    using TInschrijvingsWizardForm::CheckPersonalia;
};

class InschrijfwizardTest : public TModuleTest
{
protected:
    InschrijfwizardTest() : TModuleTest("InschrijfwizardTest") {}

    // Overriding SetUp replaces the base version, so that one is called by hand, and first: the
    // registration and the insert below work on the form manager and database of the base fixture.
    // LL_ID 900 is inserted for each test and must still be free at that point.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        // Mila Zwaenepoel, born on Lars Jacobs's day and known without any
        // number, not enrolled anywhere: the candidate a number typed for
        // that day leaves when it belongs to nobody.
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
               "LL_GEBOORTEDATUM) VALUES (900, 'Zwaenepoel', 'Mila', 'zwaenepoel', 'mila', 'V', '2014-01-30')"));
    }

    // Creates the wizard by its registered class name, as a menu would. With `show` false it stays
    // hidden, so that a test can fill the registration info before the wizard reads it on showing.
    // The function returns a value, which rules out the ASSERT macros here.
    TInschrijvingsWizardForm* Open(bool show = true)
    {
        TQumoForm* form = Mgrdock::NewQumoForm(nullptr, S("TInschrijvingsWizardForm"));
        auto* wizard = dynamic_cast<TInschrijvingsWizardForm*>(form);
        EXPECT_NE(wizard, nullptr);
        // The previous-career page is off by default; these runs walk it.
        wizard->SetDoVorigeLoopbanen(true);
        if (show)
            wizard->show();
        return wizard;
    }

    // Searches the whole widget tree by object name and type. A null result can mean a wrong type
    // as well as a wrong name. A base class will do for T, so Child<QWidget> finds a panel and
    // Child<QLineEdit> an edit box derived from it.
    template <class T>
    static T* Child(QWidget* wizard, const char* name)
    {
        T* child = wizard->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QLineEdit* Edit(QWidget* w, const char* name) { return Child<QLineEdit>(w, name); }
    static QCheckBox* Check(QWidget* w, const char* name) { return Child<QCheckBox>(w, name); }
    static QAction* Action(QWidget* w, const char* name) { return Child<QAction>(w, name); }
    static void SetDate(QWidget* w, const char* name, const QDate& date)
    {
        Child<TQumoDBDateEdit>(w, name)->SetDate(date);
    }

    // The enrolment part of page Leerling.
    static void Inschrijving(QWidget* w, const QDate& datum, int school, const QDateTime& aanmelding)
    {
        // An invalid `datum` leaves the enrolment date empty, and an invalid `aanmelding` leaves
        // both its date and its time empty. The time is cut to minutes, and midnight is typed as
        // "00:00", not left out; the cases of 2019 and 2020 in the page checks depend on that.
        SetDate(w, "DEInschrijfdatum", datum);
        Child<TQumoCustomLookupEdit>(w, "EInstelling")->SetLookupID(school);
        SetDate(w, "DEDatumAanmelding", aanmelding.date());
        Edit(w, "ETijdstipAanmelding")->setText(aanmelding.isValid() ? aanmelding.time().toString(S("HH:mm")) : QString());
    }

    // The search part: birth date and national number as the user types them.
    static void Zoekgegevens(QWidget* w, const QDate& geboorte, const QString& rr)
    {
        // The box goes off first so that the date set next stands as a known birth date, also when
        // an earlier step of the test had ticked it.
        Check(w, "CBGeboortedatumOngekend")->setChecked(false);
        SetDate(w, "EGeboortedatum", geboorte);
        // setText does not emit editingFinished, so the check that runs on leaving the box is not
        // triggered here. A number that is wrong or does not fit the date can thus reach the
        // checks of Next and of the search.
        Edit(w, "ERijksregisternummer")->setText(rr);
    }

    // Presses "Zoeken"; `onDialog` gets the selection dialog when it shows
    // (closed unanswered without one). Answers whether it showed.
    static bool Zoek(QWidget* w, const std::function<void(TIWSearchLeerlingDialog&)>& onDialog = {})
    {
        // The click blocks for as long as the dialog is open, so a handler passed in has to close
        // it, by a button or by close(). False covers several outcomes: an exact match, a new
        // pupil without candidates, or a refusal by message. Callers tell them apart by
        // SearchLeerlingResult().
        return Modaldialogs::WithModal<TIWSearchLeerlingDialog>([w] { Child<QPushButton>(w, "BZoeken")->click(); },
                                                   [&onDialog](TIWSearchLeerlingDialog& dialog) {
                                                       if (onDialog)
                                                           onDialog(dialog);
                                                       else
                                                           dialog.close();
                                                   });
    }

    static QStringList Kandidaten(TIWSearchLeerlingDialog& dialog)
    {
        // Walks the dialog's own dataset and leaves it at its end, no longer on the record that
        // was selected. The names come in the order of the dataset, and the comparisons in the
        // tests include that order.
        QStringList namen;
        TDataSet& ds = *dialog.cdsLeerling();
        for (ds.First(); !ds.Eof(); ds.Next())
            namen << ds.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ") + ds.FieldByName(S("LL_NAAM"))->AsString();
        return namen;
    }

    // A new pupil on page Leerling with all it needs, ready for Next.
    void NieuweLeerling(TInschrijvingsWizardForm* w, int type = 0)
    {
        // The type is looked up by the item's data and not by its position in the list. An unknown
        // type gives -1 and so leaves nothing selected.
        Child<QComboBox>(w, "CBTypeInschrijving")->setCurrentIndex(Child<QComboBox>(w, "CBTypeInschrijving")->findData(type));
        Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
        // The search must find nobody and show no dialog. Noor Maes is born on this day too, but
        // she has a number of her own and so is no candidate for 14062533358.
        Zoekgegevens(w, QDate(2014, 6, 25), S("14062533358"));
        EXPECT_FALSE(Zoek(w));
        // A failing ASSERT leaves only this helper; the calling test goes on. The personal data
        // below come after the search because a result of scNew is what opens them.
        ASSERT_EQ(w->SearchLeerlingResult(), scNew);
        Edit(w, "ENaam")->setText(S("Vos"));
        Edit(w, "EVoornaam")->setText(S("Jan"));
        // The gender has to agree with the number, which is a boy's: its serial 333 is odd. The
        // probe in ThePersonalDataAndFamilyChecks picks index 1 with this same number and gets a
        // ControleINSZException.
        Child<QComboBox>(w, "EGeslacht")->setCurrentIndex(0);
        w->data()->FieldByName(S("GebGemeente"))->SetAsInteger(1);
    }

    // Presses Next and answers the last message shown, or an empty text when there was none. Empty
    // does not prove that the page changed, since triggering a disabled action does nothing and
    // shows nothing; callers therefore check ActivePage() as well.
    QString Volgende(QWidget* w)
    {
        // Messages of earlier steps are dropped first, otherwise a silent Next would answer with
        // an old text.
        FDialogs.Clear();
        Action(w, "AVolgende")->trigger();
        return FDialogs.Count() == 0 ? QString() : FDialogs.Last().Text;
    }
};

TEST_F(InschrijfwizardTest, OpensFromItsMenuOnTheFirstPage)
{
    // The definition is looked up apart from the form, so the menu entry is checked even before a
    // wizard exists.
    const TQumoFormDef* def = FormManager().FindFormDef(S("TInschrijvingsWizardForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Hulpschermen|Inschrijvingen en loopbanen|Inschrijfwizard"));
    EXPECT_EQ(def->TopMenu, S("Leerlingen"));
    auto* w = Open();
    EXPECT_EQ(w->Caption(), S("LL Hulpschermen Inschrijfwizard"));
    EXPECT_EQ(w->HelpContext(), 600040);
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgLeerling);
    EXPECT_EQ(w->TabCaption(), S("Inschrijfwizard - Leerling"));
    // The pages sit in a tab widget, but the user moves only by the actions, so the tab bar stays
    // hidden.
    EXPECT_FALSE(Child<QTabWidget>(w, "Pages")->tabBar()->isVisible());
    EXPECT_FALSE(Action(w, "AVorige")->isEnabled());
    EXPECT_TRUE(Action(w, "ASearchLeerling")->isEnabled());
    EXPECT_EQ(Action(w, "AAnnuleren")->text(), S("&Leegmaken"));
    EXPECT_FALSE(Child<QWidget>(w, "PFixedPersonalia")->isVisible());
    // A new pupil starts Belgian, with the user's default values at hand.
    EXPECT_EQ(w->data()->FieldByName(S("Nationaliteit_FK"))->AsInteger(), 1);
    EXPECT_EQ(w->LLDefs(), QStringList{S("LL_THUISTAAL_FKP=101")});
    EXPECT_TRUE(w->InuitDefs().isEmpty());
    // The registration info is the wizard's own, under its property.
    EXPECT_EQ(Llwizardcomm::GetIRInfoFromWizard(w), w->IRInfo());
    // The career code is not simply the enrolment type plus one: types 0 and 1 give 1 and 2, but
    // types 2 and 3 give 4 and 5.
    EXPECT_EQ(TInschrijvingsWizardForm::GetCarriere(0), 1);
    EXPECT_EQ(TInschrijvingsWizardForm::GetCarriere(1), 2);
    EXPECT_EQ(TInschrijvingsWizardForm::GetCarriere(2), 4);
    EXPECT_EQ(TInschrijvingsWizardForm::GetCarriere(3), 5);
    w->close();
}

TEST_F(InschrijfwizardTest, AnExactNationalOrBisNumberTakesThePupilWithFamilyAndAddresses)
{
    // Lars was recorded without the nationality the demo gives him.
    Exec(S("UPDATE LEERLING SET LL_NATIONALITEIT_FK = NULL WHERE LL_ID = 4"));
    auto* w = Open();
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    // The number reads as 140130 for 30/01/2014, serial 001 (odd, a boy) and check digits 11. For
    // births from 2000 on a 2 goes in front: 2140130001 modulo 97 is 86, and 97 - 86 = 11.
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
    // An exact number settles the search at once, so there is no dialog although Mila shares this
    // birth date.
    EXPECT_FALSE(Zoek(w));
    EXPECT_EQ(w->SearchLeerlingResult(), scFound);
    EXPECT_TRUE(w->FoundExact());
    EXPECT_EQ(w->GetLLID(), 4);
    EXPECT_EQ(Edit(w, "ENaam")->text(), S("Jacobs"));
    EXPECT_EQ(Edit(w, "EVoornaam")->text(), S("Lars"));
    EXPECT_EQ(Child<QComboBox>(w, "EGeslacht")->currentText(), S("M"));
    EXPECT_EQ(Edit(w, "EVaderVoornaam")->text(), S("Bart"));
    EXPECT_EQ(Edit(w, "EMoederNaam")->text(), S("Mertens"));
    EXPECT_EQ(Edit(w, "EStraat")->text(), S("Dorpsstraat"));
    EXPECT_EQ(Edit(w, "ENummer")->text(), S("4"));
    EXPECT_FALSE(w->data()->FieldByName(S("gemeente"))->IsNull());
    // The family is kept apart from the edit boxes as well, and GezinData() may be read once
    // HaveGezinData() is true.
    EXPECT_TRUE(w->HaveGezinData());
    EXPECT_EQ(w->GezinData().VaderNaam, S("Jacobs"));
    // Personal data, enrolment and search are locked; the panels show.
    EXPECT_FALSE(Edit(w, "ENaam")->isEnabled());
    EXPECT_FALSE(Edit(w, "ERijksregisternummer")->isEnabled());
    EXPECT_FALSE(Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->isEnabled());
    EXPECT_TRUE(Child<QWidget>(w, "PFixedPersonalia")->isVisible());
    EXPECT_FALSE(Action(w, "ASearchLeerling")->isEnabled());
    // Recorded without nationality: that box stays open to fill it in.
    EXPECT_TRUE(Child<TQumoLookupEdit>(w, "LENAtionaliteit")->isEnabled());

    // A bis number counts as exact as well.
    Action(w, "AAnnuleren")->trigger();
    // The enrolment is typed again because "Leegmaken" drops it along with the pupil, and the
    // search needs it.
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    // A bis number has its month raised, here by 40: in 134914 the 49 stands for month 09, which
    // gives 14/09/2013. The birth date typed has to be that real date.
    Zoekgegevens(w, QDate(2013, 9, 14), S("13491400229"));
    EXPECT_FALSE(Zoek(w));
    EXPECT_EQ(w->SearchLeerlingResult(), scFound);
    EXPECT_EQ(w->GetLLID(), 5);
    EXPECT_EQ(Edit(w, "EVoornaam")->text(), S("Fien"));
    w->close();
}

TEST_F(InschrijfwizardTest, AnUnknownNumberOffersOnlyTheCandidatesWithoutNumbers)
{
    auto* w = Open();
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    // The number is complete and valid but belongs to nobody, so the wizard falls back on the
    // birth date. Lars is born on that day too, yet he is left out because he already has another
    // number.
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013022281"));
    // The user cancels the dialog: he may search again.
    QStringList offered;
    // Both outcomes are taken inside the handler: the names are read before Cancel closes the
    // dialog, for its dataset is not to be used afterwards.
    EXPECT_TRUE(Zoek(w, [&](TIWSearchLeerlingDialog& dialog) {
        offered = Kandidaten(dialog);
        dialog.BAnnuleren()->click();
    }));
    EXPECT_EQ(offered, QStringList{S("Mila Zwaenepoel")});
    // Cancelling differs from choosing a new pupil: the search data stay typed and open, which is
    // why the second search below runs without filling them in again.
    EXPECT_EQ(w->SearchLeerlingResult(), scCancelled);
    EXPECT_TRUE(Action(w, "ASearchLeerling")->isEnabled());
    EXPECT_TRUE(Edit(w, "ERijksregisternummer")->isEnabled());

    // Now he says the pupil is new.
    EXPECT_TRUE(Zoek(w, [](TIWSearchLeerlingDialog& dialog) {
        // The radio button has to be set by hand. OK alone takes the selected candidate, as the
        // third search of this test shows.
        dialog.RBNew()->setChecked(true);
        dialog.BOK()->click();
    }));
    EXPECT_EQ(w->SearchLeerlingResult(), scNew);
    // A new pupil has no id yet and -1 stands for that. The name opens for typing, while the
    // number and the enrolment date that the search used are locked.
    EXPECT_EQ(w->GetLLID(), -1);
    EXPECT_TRUE(Edit(w, "ENaam")->isEnabled());
    EXPECT_FALSE(Edit(w, "ERijksregisternummer")->isEnabled());
    EXPECT_FALSE(Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->isEnabled());

    // Choosing the candidate takes her.
    Action(w, "AAnnuleren")->trigger();
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013022281"));
    EXPECT_TRUE(Zoek(w, [](TIWSearchLeerlingDialog& dialog) { dialog.BOK()->click(); }));
    EXPECT_EQ(w->SearchLeerlingResult(), scFound);
    EXPECT_EQ(Edit(w, "ENaam")->text(), S("Zwaenepoel"));
    // The pupil is found, but by the user's choice and not by number; FoundExact() keeps those two
    // ways apart.
    EXPECT_FALSE(w->FoundExact());

    // Noor Maes, the only pupil born on her day, has a number: none is
    // left, so the pupil is new without a dialog.
    Action(w, "AAnnuleren")->trigger();
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    // Noor's own number is the bis number 14462500683, where 46 - 40 gives month 06. The number
    // typed here is another one for the same day, so she is not offered.
    Zoekgegevens(w, QDate(2014, 6, 25), S("14062533358"));
    EXPECT_FALSE(Zoek(w));
    EXPECT_EQ(w->SearchLeerlingResult(), scNew);
    w->close();
}

TEST_F(InschrijfwizardTest, ANumberOfAnotherLengthFiltersNothing)
{
    auto* w = Open();
    // Lars's number with its last digit missing, and the same number with a 2 added. Neither has
    // 11 digits, so neither may match him or narrow the list.
    for (const char* rr : {"1401300011", "140130001112"}) {
        // Each round starts from an emptied wizard, so that the locks and result of the round
        // before cannot decide the outcome.
        Action(w, "AAnnuleren")->trigger();
        Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
        Zoekgegevens(w, QDate(2014, 1, 30), S(rr));
        QStringList offered;
        EXPECT_TRUE(Zoek(w, [&](TIWSearchLeerlingDialog& dialog) {
            offered = Kandidaten(dialog);
            dialog.close();
        })) << rr;
        // Here Lars is offered although he has a number: only the birth date selects. The extra
        // parentheses keep the comma inside the braces from being read as a separator of macro
        // arguments.
        EXPECT_EQ(offered, (QStringList{S("Lars Jacobs"), S("Mila Zwaenepoel")})) << rr;
        EXPECT_FALSE(w->FoundExact());
    }
    w->close();
}

TEST_F(InschrijfwizardTest, ExistingEnrolmentsWarnStopOrLeadToTheExistingCareer)
{
    // Lars Jacobs runs in De Zonnebloem since 01/09/2025: the same date in
    // the other school only warns.
    auto* w = Open();
    // The date equals the start of his running enrolment but the school differs. He is still
    // taken, so the message below is a warning and the result stays scFound.
    Inschrijving(w, QDate(2025, 9, 1), cSintMichiels, QDateTime(QDate(2025, 8, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
    Zoek(w);
    EXPECT_EQ(FDialogs.Last().Text, S("De gekozen leerling Jacobs Lars heeft een inschrijving op dezelfde datum in een andere school."));
    EXPECT_EQ(w->SearchLeerlingResult(), scFound);

    // In his own school, without register: refused, the search starts over.
    Action(w, "AAnnuleren")->trigger();
    // This time the school is the one he is already in. The same pupil and the same data come back
    // at the end of this test, once the register is in use, and are then accepted.
    Inschrijving(w, QDate(2026, 3, 2), cZonnebloem, QDateTime(QDate(2026, 2, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
    Zoek(w);
    EXPECT_EQ(FDialogs.Last().Text, S("De gekozen leerling Lars Jacobs is reeds ingeschreven in de gekozen school.\r\n"
                                      "Gelieve de leerling in een klas te plaatsen i.p.v. de inschrijfwizard te gebruiken."));
    // A refusal ends in the same state as a cancelled dialog: no pupil taken and the search fields
    // open.
    EXPECT_EQ(w->SearchLeerlingResult(), scCancelled);
    EXPECT_TRUE(Action(w, "ASearchLeerling")->isEnabled());
    EXPECT_TRUE(Edit(w, "ERijksregisternummer")->isEnabled());

    // With the register: an enrolment without career is refused...
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES (900, 3, 2, '2026-09-01')"));
    Action(w, "AAnnuleren")->trigger();
    // Both combinations used below get options: Sint-Michiels for Noor and De Zonnebloem for Lars.
    // A school missing here would be treated as in the cases without register above.
    Exec(S("INSERT INTO IROPTIES (IRO_ID, IRO_INSTELLING_FK, IRO_SCHOOLJAAR_FK, IRO_FLAGS) VALUES (90, 2, 2, 2), "
           "(91, 1, 1, 2)"));
    Inschrijving(w, QDate(2026, 10, 1), cSintMichiels, QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 6, 25), S("14462500683"));
    Zoek(w);
    EXPECT_EQ(FDialogs.Last().Text, S("De gekozen leerling Noor Maes heeft een inuit in de gekozen school, maar geen "
                                      "loopbaan record.\r\nGelieve het inuit record te verwijderen en opnieuw in te "
                                      "schrijven."));
    EXPECT_EQ(w->SearchLeerlingResult(), scCancelled);

    // ... one with career leads to page "Bestaande loopbaan".
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = (SELECT MIN(AG_ID) FROM ADMGROEP) WHERE LB_INUIT_FK = 4"));
    Action(w, "AAnnuleren")->trigger();
    Inschrijving(w, QDate(2026, 3, 2), cZonnebloem, QDateTime(QDate(2026, 2, 20), QTime(10, 0)));
    Zoekgegevens(w, QDate(2014, 1, 30), S("14013000111"));
    Zoek(w);
    EXPECT_EQ(w->SearchLeerlingResult(), scFound);
    // The pupil is accepted for the register alone. This flag sends Next to the page of the
    // existing career, where a normal enrolment would go on to address and family.
    EXPECT_TRUE(w->AlleenInschrRegister());
    w->data()->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(1);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgBestaandeLoopbaan);
    EXPECT_EQ(w->TabCaption(), S("Inschrijfwizard - Bestaande loopbaan"));
    EXPECT_TRUE(Child<QRadioButton>(w, "RBIRNieuweLB")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(w, "RBIRVoorLB")->isVisible());
    EXPECT_FALSE(Child<QRadioButton>(w, "RBZetGerealiseerd")->isVisible());
    // Back and forth along the table.
    Action(w, "AVorige")->trigger();
    // Back returns straight to page Leerling, so the detour over the existing career works in both
    // directions.
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgLeerling);
    w->close();
}

TEST_F(InschrijfwizardTest, TheEnrolmentChecksOfPageLeerling)
{
    // The clock is read once, so that today, tomorrow and the hour ahead agree with each other
    // even when the test runs around midnight.
    const QDateTime nu = QDateTime::currentDateTime();
    const QDate vandaag = nu.date();
    // An enrolment date of today's school year that is not in July or August.
    const auto buitenZomer = [](const QDate& d) { return d.month() == 7 || d.month() == 8 ? QDate(d.year(), 9, 1) : d; };
    const QDate inschrijving = buitenZomer(vandaag);
    const QDate morgen = vandaag.addDays(1);
    struct TCase
    {
        // An invalid date leaves its field empty, which is how the table expresses a value that is
        // missing; the same goes for Aanmelding and Geboorte.
        QDate Datum;
        int Type;
        QDateTime Aanmelding;
        QDate Geboorte;
        // The one message Next has to show. The checks stop at the first failure, so a row must be
        // correct in whatever is checked before the point it is about.
        const char* Melding;
    };
    const QDate geboren(2014, 6, 25);
    // The dates sit on the limits of the rules. 31/08/2025 is refused and 01/09/2025 passes. Type
    // 1 needs no registration moment, type 3 does. For type 0 an enrolment on 01/10/2019 is
    // content with a date, so "00:00" passes, while on 01/10/2020 the same "00:00" counts as no
    // time given. Registrations in 1800 and in 1890 are both too old but have different messages.
    const TCase cases[] = {
        {QDate(2025, 8, 31), 0, QDateTime(QDate(2025, 8, 20), QTime(10, 0)), geboren,
         "De inschrijvingsdatum mag niet in juli of augustus liggen."},
        {QDate(2025, 9, 1), 0, QDateTime(QDate(2025, 8, 20), QTime(10, 0)), geboren, cZoekMelding},
        {QDate(), 0, QDateTime(), geboren, "Inschrijvingsdatum en instelling dienen ingevuld te worden"},
        {QDate(2025, 10, 1), 1, QDateTime(), geboren, cZoekMelding},
        {QDate(2025, 10, 1), 3, QDateTime(), geboren,
         "Aanmelddatum en -tijdstip dienen ingevuld te worden voor dit type inschrijving"},
        {QDate(2019, 10, 1), 0, QDateTime(), geboren, "Aanmelddatum dient ingevuld te worden voor dit type inschrijving"},
        {QDate(2019, 10, 1), 0, QDateTime(QDate(2019, 9, 15), QTime(0, 0)), geboren, cZoekMelding},
        {QDate(2020, 10, 1), 0, QDateTime(QDate(2020, 9, 15), QTime(0, 0)), geboren,
         "Aanmelddatum en -tijdstip dienen ingevuld te worden voor dit type inschrijving"},
        {buitenZomer(morgen), 0, QDateTime(morgen, QTime(10, 0)), geboren,
         "De aanmelddatum mag niet in de toekomst liggen."},
        {QDate(2025, 10, 1), 0, QDateTime(QDate(2025, 10, 15), QTime(10, 0)), geboren,
         "De aanmelddatum mag niet na de inschrijfdatum (01/10/2025) vallen."},
        {QDate(2025, 10, 1), 0, QDateTime(QDate(1800, 3, 10), QTime(10, 0)), geboren,
         "Aanmelddatum ten tijden van Industriële Revolutie, gelieve te corrigeren"},
        {QDate(2025, 10, 1), 0, QDateTime(QDate(1890, 3, 10), QTime(10, 0)), geboren,
         "De aanmelddatum ligt te ver in het verleden"},
        {QDate(2025, 10, 1), 0, QDateTime(QDate(2025, 9, 15), QTime(10, 0)), QDate(), "Er moet een geboortedatum ingegeven worden"},
    };
    auto* w = Open();
    for (const TCase& c : cases) {
        Action(w, "AAnnuleren")->trigger();
        // The type comes after "Leegmaken", because emptying puts the type of the settings back.
        Child<QComboBox>(w, "CBTypeInschrijving")->setCurrentIndex(Child<QComboBox>(w, "CBTypeInschrijving")->findData(c.Type));
        Inschrijving(w, c.Datum, cSintMichiels, c.Aanmelding);
        // Noor's bis number fits 25/06/2014, so number and date raise no objection of their own.
        // The search is not pressed in this loop, hence cZoekMelding is the furthest a row can
        // get.
        Zoekgegevens(w, c.Geboorte, S("14462500683"));
        EXPECT_EQ(Volgende(w), S(c.Melding)) << c.Datum.toString().toStdString() << " " << c.Type;
        EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgLeerling);
    }
    // A registration of today one hour ahead (not when that is tomorrow).
    if (nu.time() < QTime(22, 50)) {
        Action(w, "AAnnuleren")->trigger();
        // One hour ahead leaves room for the time the cases above took and for the seconds lost in
        // typing. Started at 22:49 it gives 23:49, still today; past midnight the message about a
        // future date would come instead.
        Inschrijving(w, inschrijving, cSintMichiels, nu.addSecs(3600));
        Zoekgegevens(w, geboren, S("14462500683"));
        EXPECT_EQ(Volgende(w), S("De aanmelddatum en -tijdstip mogen niet in de toekomst liggen."));
    }

    // The era messages are the server's errors; the others the client's.
    TWizardProbe probe;
    // The probe is built directly and not by the form manager, so it has to be given its
    // connection here, before it is shown.
    probe.SetConnection(FServer.Connection());
    probe.show();
    Inschrijving(&probe, QDate(2025, 10, 1), cSintMichiels, QDateTime(QDate(1800, 3, 10), QTime(10, 0)));
    // Next turns an exception into a message, which hides its class. Calling the check itself lets
    // the exception through.
    EXPECT_THROW(probe.CheckInschrijving(), EServerError);
    Inschrijving(&probe, QDate(2025, 8, 31), cSintMichiels, QDateTime(QDate(2025, 8, 10), QTime(10, 0)));
    EXPECT_THROW(probe.CheckInschrijving(), EClientError);
    w->close();
}

TEST_F(InschrijfwizardTest, TheSearchDataChecks)
{
    // De Zonnebloem as a nursery school: a pupil must be 2,5 years old.
    Exec(S("UPDATE INSTELLING SET IS_HOOFDSTRUCTUUR = '111' WHERE IS_ID = 1"));
    auto* w = Open();
    Inschrijving(w, QDate(2025, 9, 1), cZonnebloem, QDateTime(QDate(2025, 8, 20), QTime(10, 0)));
    // Born on 10/03/2023 the child is 2,5 years old on 10/09/2025, nine days after the enrolment
    // date of 01/09/2025. The message names that first possible day.
    Zoekgegevens(w, QDate(2023, 3, 10), S("23031000237"));
    EXPECT_EQ(Volgende(w), S("Een leerling mag pas ingeschreven worden als hij 2,5 jaar oud is.\r\n"
                             "U mag de leerling ten vroegste op 10/09/2025 inschrijven."));
    // The date is emptied before the box is ticked. The other way round could untick it again,
    // since entering a date takes the mark "unknown" away.
    Child<TQumoDBDateEdit>(w, "EGeboortedatum")->SetDate(QDate());
    Check(w, "CBGeboortedatumOngekend")->setChecked(true);
    EXPECT_EQ(Volgende(w), S("Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven worden (1/1 "
                             "van het jaar)"));
    Zoekgegevens(w, QDate(2014, 6, 25), QString());
    // With an empty number the box normally stands ticked, as in a fresh wizard. It is cleared by
    // hand to get the state that is refused: neither a number nor a reason for its absence.
    Check(w, "CBWeigeringRR")->setChecked(false);
    EXPECT_EQ(Volgende(w), S("Het rijksregisternummer moet ingevuld worden of het vinkje 'Heeft geen RR of weigert RR "
                             "mee te delen' moet aangevinkt zijn."));
    // A number that does not fit the birth date.
    Zoekgegevens(w, QDate(2014, 6, 26), S("14462500683"));
    // The expected text is asked from the check itself, so the test follows its wording. The
    // ASSERT below it guards against comparing with an empty text.
    const TInszresult fout = TINSZ::ControleINSZNummer(S("14462500683"), QDate(2014, 6, 26), false);
    ASSERT_FALSE(fout.Foutcode.isEmpty());
    // (The check's text opens on a line break; a message never does.)
    ASSERT_TRUE(fout.Foutcode.startsWith(S("\r\n")));
    EXPECT_EQ(Volgende(w), fout.Foutcode.mid(2));
    w->close();
}

TEST_F(InschrijfwizardTest, ThePersonalDataAndFamilyChecks)
{
    auto* w = Open();
    NieuweLeerling(w);
    // The pupil's own mobile number.
    Edit(w, "ELL_GSM")->setText(S("12"));
    // Typing a number ticks the box of the SMS receiver and clearing it takes the tick away,
    // without a click from the user.
    EXPECT_TRUE(Check(w, "CBSMSOntvanger")->isChecked());
    // The break in the messages on contact data is "\n\r", the reverse of the "\r\n" in the search
    // messages. The texts are compared exactly, so the order matters.
    EXPECT_EQ(Volgende(w), S("Ongeldig GSM-nummer:\n\r") + TQumoGSM::CheckGSMNummer(S("12")));
    Edit(w, "ELL_GSM")->clear();
    EXPECT_FALSE(Check(w, "CBSMSOntvanger")->isChecked());
    Edit(w, "ENaam")->clear();
    EXPECT_EQ(Volgende(w), S("Naam en voornaam dienen ingevuld te worden"));
    Edit(w, "ENaam")->setText(S("Vos"));
    Edit(w, "ELL_Email")->setText(S("Jan Vos <jan.vos@Example.BE>"));
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    // The address was rebuilt from its parts; the name on the address made.
    EXPECT_EQ(Edit(w, "ELL_Email")->text(), S("jan.vos@example.be"));
    EXPECT_EQ(Edit(w, "ENaamOpAdres")->text(), S("Vos Jan"));

    // Family page: e-mail and mobile numbers of the parents.
    Edit(w, "EVaderEmail")->setText(S("jan@"));
    EXPECT_TRUE(Check(w, "CBVaderEmailontvanger")->isChecked());
    // SplitEmail is called with the same text to get the reason it gives for a missing domain; the
    // wizard puts the address and the name of the field in front of it.
    TMailParts parts;
    QString mailFout;
    TQumoEmail::SplitEmail(S("jan@"), parts, mailFout, true);
    EXPECT_EQ(Volgende(w), S("Ongeldig e-mailadres \"jan@\":\n\rE-mail vader\n\r") + mailFout);
    Edit(w, "EVaderEmail")->clear();
    Edit(w, "EMoederGSM")->setText(S("0123"));
    // For a parent the message ends with the name of the field, whereas the pupil's own number
    // above gets the reason from CheckGSMNummer.
    EXPECT_EQ(Volgende(w), S("Ongeldig GSM-nummer:\n\rGSM moeder"));
    Edit(w, "EMoederGSM")->clear();
    // An address begun must be complete.
    Edit(w, "EStraat")->setText(S("Kerkstraat"));
    // A street without municipality is refused, while an address that is wholly empty passes.
    // Clearing the street afterwards is therefore enough to go on.
    EXPECT_EQ(Volgende(w), S("Gemeente dient ingevuld te worden"));
    Edit(w, "EStraat")->clear();

    // Co-parenting: a whole number from 0 to 100.
    Check(w, "CBCoOuderschap")->setChecked(true);
    struct TCase
    {
        const char* Waarde;
        bool Goed;
    };
    // Both limits are tried from either side: -1 and 101 fail, 0 and 100 pass, and "abc" stands
    // for a text that is no number.
    for (const TCase& c : {TCase{"101", false}, TCase{"-1", false}, TCase{"abc", false}, TCase{"0", true},
                           TCase{"100", true}}) {
        Edit(w, "ECoOuderschap")->setText(S(c.Waarde));
        // The answer is kept because a second call would press Next again, and after an accepted
        // value that would leave the previous-career page.
        const QString melding = Volgende(w);
        if (c.Goed) {
            EXPECT_EQ(melding, QString()) << c.Waarde;
            EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen) << c.Waarde;
            // An accepted value has moved the wizard on. Going back puts the next value on the
            // family page again.
            Action(w, "AVorige")->trigger();
            EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
        } else {
            EXPECT_EQ(melding, S("Ongeldige waarde voor het percentage 'Co-ouderschap': %1").arg(S(c.Waarde)));
        }
    }

    // The national-number check raises its own exception class.
    TWizardProbe probe;
    probe.SetConnection(FServer.Connection());
    probe.show();
    probe.findChild<QLineEdit*>(S("ENaam"))->setText(S("Vos"));
    probe.findChild<QLineEdit*>(S("EVoornaam"))->setText(S("Jan"));
    // Index 1 contradicts the number set below, whose odd serial 333 belongs to a boy. The other
    // personal data are filled in so that only this conflict is left to fail.
    probe.findChild<QComboBox*>(S("EGeslacht"))->setCurrentIndex(1);
    probe.data()->FieldByName(S("GebGemeente"))->SetAsInteger(1);
    Zoekgegevens(&probe, QDate(2014, 6, 25), S("14062533358"));
    // The check is called without a search before it, so it works on the typed fields alone.
    EXPECT_THROW(probe.CheckPersonalia(), ControleINSZException);
    w->close();
}

TEST_F(InschrijfwizardTest, ANewPupilTakesFamilyAndAddressesFromTheChosenSibling)
{
    // Two cost-bearer types of the department's list.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'LDTP' AND P_CODE IN ('1', '4')"));
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
           "(9001, 'LDTP', '1', 'Ouder 1'), (9004, 'LDTP', '4', 'Andere persoon')"));
    auto* w = Open();
    NieuweLeerling(w);
    // The surname is replaced before the dialog opens, because the dialog takes its search text
    // from this box.
    Edit(w, "ENaam")->setText(S("Jacobs"));
    EXPECT_FALSE(Action(w, "ADeleteBroerZus")->isEnabled());
    // The sibling dialog searches the typed name; the user takes Lars.
    const bool shown = Modaldialogs::WithModal<TIWSearchBroerZusDialog>(
        [w] { Child<QPushButton>(w, "BAddBroerZus")->click(); },
        [](TIWSearchBroerZusDialog& dialog) {
            EXPECT_EQ(dialog.ESearchBroerZus()->text(), S("Jacobs"));
            // The pupil is chosen by moving the dialog's dataset to him; OK then takes the current
            // record.
            ASSERT_TRUE(dialog.CDSSelectBroerzus()->Locate(S("LL_ID"), 4));
            dialog.BOK()->click();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(w->GetLLBroerZusID(), 4);
    EXPECT_EQ(Edit(w, "EBroerZus")->text(), S("Lars Jacobs (ID 4)"));
    EXPECT_TRUE(Action(w, "ADeleteBroerZus")->isEnabled());

    // The sibling's family and address are taken over on leaving page Leerling, so they are
    // checked only after this step.
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    EXPECT_EQ(Edit(w, "EVaderVoornaam")->text(), S("Bart"));
    EXPECT_EQ(Edit(w, "EMoederVoornaam")->text(), S("Katrien"));
    EXPECT_EQ(Edit(w, "EStraat")->text(), S("Dorpsstraat"));
    // The name on the address and its salutation are the new pupil's own.
    EXPECT_EQ(Edit(w, "ENaamOpAdres")->text(), S("Jacobs Jan"));
    TQumoParamClientDataset aansprekingen(S("AANS"), FServer.Connection());
    // The field holds the id of a row in the list of salutations. Translating it to its code keeps
    // the test free of the ids in the demo data.
    EXPECT_EQ(aansprekingen.CodeFromID(w->data()->FieldByName(S("AansprekingLeerling"))->AsInteger()), S("1"));

    // Without sibling the family page starts empty.
    Action(w, "AVorige")->trigger();
    Child<QPushButton>(w, "BDeleteBroerZus")->click();
    EXPECT_EQ(w->GetLLBroerZusID(), -1);
    EXPECT_TRUE(Edit(w, "EBroerZus")->text().isEmpty());
    // Next fills the family page again from the state of page Leerling. With the sibling gone it
    // has to remove what was copied earlier and not only leave the boxes alone.
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_TRUE(Edit(w, "EVaderVoornaam")->text().isEmpty());
    EXPECT_TRUE(Edit(w, "EStraat")->text().isEmpty());

    // The cost-bearer type decides which fields are open.
    w->data()->FieldByName(S("LastendragerType"))->SetAsInteger(9004);
    EXPECT_TRUE(Edit(w, "ELastendragerNaam")->isEnabled());
    EXPECT_FALSE(Check(w, "CBCoOuderschap")->isEnabled());
    w->data()->FieldByName(S("LastendragerType"))->SetAsInteger(9001);
    EXPECT_FALSE(Edit(w, "ELastendragerNaam")->isEnabled());
    EXPECT_TRUE(Check(w, "CBCoOuderschap")->isEnabled());
    // The percentage depends on two things: a type that allows co-parenting and the tick itself.
    // After the change of type only the first is met.
    EXPECT_FALSE(Edit(w, "ECoOuderschap")->isEnabled());
    Check(w, "CBCoOuderschap")->setChecked(true);
    EXPECT_TRUE(Edit(w, "ECoOuderschap")->isEnabled());
    w->close();
}

TEST_F(InschrijfwizardTest, ThePreviousAndCurrentCareerChecks)
{
    auto* w = Open();
    NieuweLeerling(w);
    // The first Next goes to address and family, the second to the previous careers. That page
    // shows because the type is 0 and Open() switched the page on.
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    // 01/10/2026: the current year started 01/09/2026, the previous one ran
    // from 01/09/2025 to 30/06/2026.
    EXPECT_EQ(w->GetSchooljaar(), 2026);
    EXPECT_TRUE(w->GetToonVorig());
    // The career earlier in this school year ends the day before the enrolment of 01/10/2026. The
    // one of last year ends with its school year.
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "EDatumTotVorig")->Date(), QDate(2026, 9, 30));
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "EDatumTotVorigJaar")->Date(), QDate(2026, 6, 30));

    // An own institution is no previous school of a new pupil...
    w->data()->FieldByName(S("SchoolVorigJaarFK"))->SetAsInteger(cZonnebloem);
    EXPECT_EQ(Volgende(w), S("De vorige school mag geen eigen instelling zijn voor een nieuwe leerling"));
    // Each wrong value is taken away before the next is tried, otherwise its message would come
    // first and hide the following check.
    w->data()->FieldByName(S("SchoolVorigJaarFK"))->Clear();
    // One day before the school year of 2025 starts. 01/09/2025, set further on, is accepted, so
    // the first day itself is allowed.
    SetDate(w, "EDatumVanVorigJaar", QDate(2025, 8, 31));
    EXPECT_EQ(Volgende(w), S("De begindatum vorig schooljaar moet na 1 september liggen"));
    // One day past the proposed end of 30/06/2026, so the period would begin after it ends.
    SetDate(w, "EDatumVanVorigJaar", QDate(2026, 7, 1));
    EXPECT_EQ(Volgende(w), S("Begindatum vorig schooljaar moet kleiner zijn dan einddatum vorig schooljaar"));
    SetDate(w, "EDatumVanVorigJaar", QDate(2025, 9, 1));
    w->data()->FieldByName(S("AdmGroepVorigJaarFK"))->SetAsInteger(1);
    EXPECT_EQ(Volgende(w), S("Indien de administratieve groep is ingevuld, dan dient de school van vorig schooljaar "
                             "ook ingevuld te worden."));
    w->data()->FieldByName(S("AdmGroepVorigJaarFK"))->Clear();
    w->data()->FieldByName(S("SchoolVorigFK"))->SetAsInteger(cSintMichiels);
    EXPECT_EQ(Volgende(w), S("De vorige school mag geen eigen instelling zijn voor een nieuwe leerling"));
    w->data()->FieldByName(S("SchoolVorigFK"))->Clear();
    // The same limit one year later: 31/08/2026 is refused and 01/09/2026 lets the wizard go on.
    SetDate(w, "EDatumVanVorig", QDate(2026, 8, 31));
    EXPECT_EQ(Volgende(w), S("De begindatum vorige loopbaan moet na 1 september liggen"));
    SetDate(w, "EDatumVanVorig", QDate(2026, 9, 1));
    EXPECT_EQ(Volgende(w), QString());
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);

    EXPECT_EQ(Volgende(w), S("Adm. groep dient ingevuld te worden."));
    w->data()->FieldByName(S("AdmGroepFK"))->SetAsInteger(1);
    // A date for the report without its kind is refused. The invalid date set afterwards empties
    // the box again, and the page then passes.
    SetDate(w, "EDatumInschrVerslag", QDate(2026, 9, 20));
    EXPECT_EQ(Volgende(w), S("Als u een datum voor een verslag opgeeft, moet u aangeven welk soort verslag het is."));
    SetDate(w, "EDatumInschrVerslag", QDate());
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAanmaken);
    // On the last page the same action carries out the enrolment and its text says so. The test
    // only goes back from here and does not trigger it.
    EXPECT_EQ(Action(w, "AVolgende")->text(), S("&Uitvoeren"));
    Action(w, "AVorige")->trigger();
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    w->close();

    // An own institution numbered "999999" may be the previous school.
    Exec(S("UPDATE SCHOOL SET SC_INSTELLINGSNUMMER = '999999' WHERE SC_ID = 1"));
    // The wizard above was closed first, and `w` now points to a new one opened after the number
    // of the school was changed.
    w = Open();
    NieuweLeerling(w);
    Volgende(w);
    Volgende(w);
    ASSERT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgVorigeLoopbanen);
    // The same school was refused in the first half of this test; only its institution number
    // differs now.
    w->data()->FieldByName(S("SchoolVorigJaarFK"))->SetAsInteger(cZonnebloem);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    w->close();
}

TEST_F(InschrijfwizardTest, NavigationFollowsTheEnrolmentTypeAndTheTabsStayShut)
{
    auto* w = Open();
    // A boarding enrolment asks no previous careers.
    NieuweLeerling(w, 1);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    // The caption ends in a space, and the comparison is exact.
    EXPECT_EQ(w->TabCaption(), S("Inschrijfwizard - Adres/Gezin "));
    EXPECT_EQ(Volgende(w), QString());
    // The page of the previous careers is left out in both directions: Back from here lands on
    // address and family again.
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);
    Action(w, "AVorige")->trigger();
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);

    // A click on a tab does not change the page.
    QTabBar* tabs = Child<QTabWidget>(w, "Pages")->tabBar();
    // The bar is normally hidden. It is shown for a moment so that the first tab has a place that
    // can be clicked.
    tabs->show();
    const QPoint punt = tabs->tabRect(0).center();
    QMouseEvent druk(QEvent::MouseButtonPress, punt, tabs->mapToGlobal(punt), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    // A tab bar changes its page on the press, so no release is needed. sendEvent delivers at once
    // and does not take the event over, which allows it to live on the stack.
    QApplication::sendEvent(tabs, &druk);
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgAdresGezin);
    EXPECT_FALSE(w->TabChangeAllowed());
    tabs->hide();

    // Without the setting the previous careers are skipped, for type 0 too.
    Action(w, "AAnnuleren")->trigger();
    // The setting is changed after "Leegmaken" and before the new pupil is entered, and Next takes
    // it into account on leaving the family page.
    w->SetDoVorigeLoopbanen(false);
    NieuweLeerling(w, 0);
    Volgende(w);
    EXPECT_EQ(Volgende(w), QString());
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgHuidigeLoopbaan);

    // An unknown enrolment type in the settings chooses the first.
    w->SetTypeInschrijvingSetting(7);
    Action(w, "AAnnuleren")->trigger();
    EXPECT_EQ(w->ActivePage(), TInschrijvingsWizardForm::pgLeerling);
    EXPECT_EQ(Child<QComboBox>(w, "CBTypeInschrijving")->currentIndex(), 0);
    EXPECT_EQ(w->TypeInschrijving(), 0);
    w->SetTypeInschrijvingSetting(3);
    Action(w, "AAnnuleren")->trigger();
    EXPECT_EQ(w->TypeInschrijving(), 3);
    w->close();
}

TEST_F(InschrijfwizardTest, TheFieldsReactAsTheUserTypes)
{
    auto* w = Open();
    QLineEdit* rr = Edit(w, "ERijksregisternummer");
    QCheckBox* weigering = Check(w, "CBWeigeringRR");
    // An empty wizard counts as having no number. As soon as a text is typed the box goes off, and
    // ticking it by a click empties the number again.
    EXPECT_TRUE(weigering->isChecked());
    rr->setText(S("14013000111"));
    EXPECT_FALSE(weigering->isChecked());
    // Leaving the box fills birth date and gender from the number.
    emit rr->editingFinished();
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "EGeboortedatum")->Date(), QDate(2014, 1, 30));
    // The odd serial 001 makes it a boy. While the number decides the gender, the box is locked.
    EXPECT_EQ(Child<QComboBox>(w, "EGeslacht")->currentText(), S("M"));
    EXPECT_FALSE(Child<QComboBox>(w, "EGeslacht")->isEnabled());
    EXPECT_EQ(Child<QLabel>(w, "LGeslachtTekst")->text(), S("Jongen"));
    weigering->click();
    EXPECT_TRUE(rr->text().isEmpty());
    // A wrong number is refused when left.
    rr->setText(S("14013000112"));
    FDialogs.Clear();
    emit rr->editingFinished();
    EXPECT_EQ(FDialogs.Last().Text, TINSZ::ControleINSZNummer(S("14013000112")).Foutcode.mid(2));

    // Birth date unknown: 1 January of its year.
    Check(w, "CBGeboortedatumOngekend")->setChecked(false);
    // The date is set first and the box clicked second: the click keeps only the year, and
    // 25/06/2014 becomes 01/01/2014. Entering a full date after that takes the tick away again.
    SetDate(w, "EGeboortedatum", QDate(2014, 6, 25));
    Check(w, "CBGeboortedatumOngekend")->click();
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "EGeboortedatum")->Date(), QDate(2014, 1, 1));
    SetDate(w, "EGeboortedatum", QDate(2014, 6, 25));
    EXPECT_FALSE(Check(w, "CBGeboortedatumOngekend")->isChecked());

    // First name unknown.
    Check(w, "CBGeenVoornaam")->click();
    // The tick puts in a fixed text and locks the box. Removing it empties the name again, so that
    // the text is not left as a real first name.
    EXPECT_EQ(Edit(w, "EVoornaam")->text(), S("Onbekend"));
    EXPECT_FALSE(Edit(w, "EVoornaam")->isEnabled());
    Check(w, "CBGeenVoornaam")->click();
    EXPECT_TRUE(Edit(w, "EVoornaam")->text().isEmpty());
    EXPECT_TRUE(Edit(w, "EVoornaam")->isEnabled());

    // Gender: anything else becomes "M".
    Child<QComboBox>(w, "EGeslacht")->setEnabled(true);
    Child<QComboBox>(w, "EGeslacht")->setEditText(S("v"));
    EXPECT_EQ(Child<QLabel>(w, "LGeslachtTekst")->text(), S("Meisje"));
    Child<QComboBox>(w, "EGeslacht")->setEditText(S("x"));
    EXPECT_EQ(Child<QComboBox>(w, "EGeslacht")->currentText(), S("M"));

    // "Nu" and the parents' national numbers.
    Child<QPushButton>(w, "BNuAanmelden")->click();
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEDatumAanmelding")->Date(), QDate::currentDate());
    EXPECT_FALSE(Edit(w, "ETijdstipAanmelding")->text().isEmpty());
    Edit(w, "EMoederRijksregisternummer")->setText(S("123"));
    FDialogs.Clear();
    emit Edit(w, "EMoederRijksregisternummer")->editingFinished();
    // Here the check's text is used whole, with its leading line break, behind the name of the
    // field. The message on the pupil's own number drops that break.
    EXPECT_EQ(FDialogs.Last().Text, S("RRNr moeder: ") + TINSZ::ControleINSZNummer(S("123")).Foutcode);
    Edit(w, "EVaderRijksregisternummer")->setText(S("123"));
    emit Edit(w, "EVaderRijksregisternummer")->editingFinished();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("RRnr vader: ")));
    w->close();
}

// The wizard's dates are date editors: a date typed another way reads as
// one when left, a text that is no date is refused with a message and stays.
TEST_F(InschrijfwizardTest, TheDateFieldsAreDateEditors)
{
    auto* w = Open();
    for (const char* name : {"DEInschrijfdatum", "DEDatumAanmelding", "EGeboortedatum"}) {
        SCOPED_TRACE(name);
        auto* edit = Child<TQumoDBDateEdit>(w, name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->placeholderText(), S("dd/mm/jjjj"));
        FDialogs.Clear();
        edit->setText(S("1/10/2026"));
        // The event is sent straight to the editor, which therefore need not have the focus. One
        // event object serves for both times the box is left.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        EXPECT_EQ(edit->text(), S("01/10/2026"));
        EXPECT_EQ(edit->Date(), QDate(2026, 10, 1));
        // The day does not exist in February. The text stays for the user to correct, while Date()
        // becomes invalid, so no half-read date can be taken over.
        edit->setText(S("31/02/2026"));
        QApplication::sendEvent(edit, &out);
        // The list is compared as a whole: one message, and none for "1/10/2026" before it,
        // because it was emptied before both.
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("\"31/02/2026\" is geen geldige datum")});
        EXPECT_EQ(edit->text(), S("31/02/2026"));
        EXPECT_FALSE(edit->Date().isValid());
        // The wrong text is removed so that leaving this box later does not bring the message back
        // in the round of the next one.
        edit->clear();
    }
    FDialogs.Clear();
    w->close();
}

// A shown wizard deleted while one of its dates has the focus (and a text
// typed that is no date) goes without a word: nothing of it answers the
// focus leaving once it is being taken down.
TEST_F(InschrijfwizardTest, DeletedWhileADateHasTheFocusItGoesQuietly)
{
    for (const char* name : {"DEInschrijfdatum", "EGeboortedatum"}) {
        SCOPED_TRACE(name);
        auto* w = Open();
        // A widget gets the keyboard focus only in an active window. Activating it and handling
        // the pending events makes the focus real, and the ASSERT below stops the test when it is
        // not, as the deletion would then prove nothing.
        w->activateWindow();
        QApplication::setActiveWindow(w);
        auto* edit = Child<TQumoDBDateEdit>(w, name);
        edit->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
        edit->setText(S("1/1/2000"));
        // textEdited is emitted by typing but not by setText, so it is sent by hand to make the
        // editor treat the text as the user's.
        emit edit->textEdited(edit->text());
        // This text would give a message if the box were left in the normal way, which makes
        // silence during the deletion a meaningful result.
        edit->setText(S("geen datum"));
        FDialogs.Clear();
        // The wizard is deleted and not closed, so the focus leaves the box while its parent is
        // being destroyed. The pending events are handled before counting, to catch a message that
        // comes later.
        delete w;
        QApplication::processEvents();
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    }
}

TEST_F(InschrijfwizardTest, RegistrationInfoFixesThePupilAndLocksTheMoment)
{
    // The wizard stays hidden until the registration info is complete, as it takes the info over
    // when it is shown.
    auto* w = Open(false);
    TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(w);
    ASSERT_NE(info, nullptr);
    // The order on this side is school, moments and then pupil, with all of them in place before
    // show(). The begin date has no time of its own.
    info->SetISID(2);
    info->SetTijdstip(QDateTime(QDate(2026, 9, 10), QTime(9, 30)));
    info->SetBeginDatum(QDateTime(QDate(2026, 9, 15), QTime()));
    info->SetLLID(4);
    w->show();
    EXPECT_TRUE(w->HeeftIRInfo());
    EXPECT_TRUE(w->FixedLL());
    EXPECT_EQ(w->SearchLeerlingResult(), scFound);
    EXPECT_EQ(w->GetLLID(), 4);
    EXPECT_EQ(Edit(w, "ENaam")->text(), S("Jacobs"));
    EXPECT_EQ(Child<TQumoCustomLookupEdit>(w, "EInstelling")->GetLookupID(), cSintMichiels);
    // What comes from the registration is fixed: school, enrolment date and registration moment
    // cannot be changed, and the pupil's name and address are locked with them.
    EXPECT_FALSE(Child<TQumoCustomLookupEdit>(w, "EInstelling")->isEnabled());
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->Date(), QDate(2026, 9, 15));
    EXPECT_FALSE(Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->isEnabled());
    EXPECT_EQ(Child<TQumoDBDateEdit>(w, "DEDatumAanmelding")->Date(), QDate(2026, 9, 10));
    EXPECT_EQ(Edit(w, "ETijdstipAanmelding")->text(), S("09:30"));
    EXPECT_FALSE(Child<TQumoDBDateEdit>(w, "DEDatumAanmelding")->isEnabled());
    EXPECT_FALSE(Edit(w, "EStraat")->isEnabled());
    EXPECT_FALSE(Edit(w, "ENaam")->isEnabled());

    // "Leegmaken" starts a new enrolment with everything open again.
    Action(w, "AAnnuleren")->trigger();
    EXPECT_FALSE(w->FixedLL());
    EXPECT_FALSE(w->HeeftIRInfo());
    // The info object itself stays and is only reset, so the pointer fetched at the start is still
    // valid here. No pupil is again -1.
    EXPECT_EQ(info->LLID(), -1);
    for (const char* naam : {"ERijksregisternummer", "ENaam", "EStraat", "EVaderNaam"})
        EXPECT_TRUE(Edit(w, naam)->isEnabled()) << naam;
    EXPECT_TRUE(Child<TQumoCustomLookupEdit>(w, "EInstelling")->isEnabled());
    EXPECT_TRUE(Child<TQumoDBDateEdit>(w, "DEDatumAanmelding")->isEnabled());
    // The enrolment date is emptied and not put back to the one of the registration.
    EXPECT_TRUE(Child<TQumoDBDateEdit>(w, "DEInschrijfdatum")->Date().isNull());
    w->close();
}

TEST_F(InschrijfwizardTest, TheCardOpensTheWizardForItsPupil)
{
    TQumoForm* list = Mgrdock::NewQumoForm(nullptr, S("TLeerlingOverzichtForm"));
    auto* browse = dynamic_cast<TQumoDBForm*>(list);
    ASSERT_NE(browse, nullptr);
    // The card below works on the data source of this list, so the record chosen here decides
    // whose card opens and whom the wizard gets.
    ASSERT_TRUE(browse->MainDataSet()->Locate(S("LL_ID"), 4));
    auto* fiche = dynamic_cast<TLeerlingFicheForm*>(
        Mgrdock::NewQumoForm(list, S("TLeerlingFicheForm"), browse->MainDataSource()));
    ASSERT_NE(fiche, nullptr);
    // The link opens the wizard modally and returns when it is closed. The checks therefore run in
    // the handler, while it is open, and close() at the end lets the call return.
    const bool seen = Modaldialogs::WithModal<TInschrijvingsWizardForm>(
        [fiche] { fiche->OpenFormLink(S("Inschrijfwizard")); },
        [](TInschrijvingsWizardForm& w) {
            EXPECT_TRUE(w.FixedLL());
            EXPECT_EQ(w.GetLLID(), 4);
            EXPECT_EQ(w.SearchLeerlingResult(), scFound);
            EXPECT_EQ(w.findChild<QLineEdit*>(S("EVoornaam"))->text(), S("Lars"));
            w.close();
        });
    // Without this the test would pass when no wizard opened at all, since the handler would not
    // have run.
    EXPECT_TRUE(seen);
}

} // namespace
