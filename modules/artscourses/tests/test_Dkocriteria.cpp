// The criteria of the arts-school administrative groups: the search over the
// groups, a new criterion's defaults, the message from the subject group, the
// copy to other groups through job 235 and the prints.

#include "Dkocriteriaregels.h"
#include "Dkofixture.h"
#include "Frmdkocriteria.h"
#include "artscourses/Dkocriteriajobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

// googletest looks a printer up through the namespace of the printed type, so this overload has to
// sit where QString lives. The macros open Qt's namespace when Qt was built with one and expand to
// nothing otherwise. With it, a failed EXPECT_EQ on a QString shows readable text between quotes.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace Dkocriteriaregels;

// The group whose criteria the screen tests open, extend, copy and print; its code is 316301 and
// its option is 7741.
constexpr int cPianoTweedeGraad = 7701;
constexpr int cPiano = 7741;
// An option id, like 7741. The same number is also used below as a group id (DKC_ADMGROEP_FK =
// 23001, LocateID(23001)), so the column tells which of the two is meant.
constexpr int cPianoBis = 23001;

// --- the rules -------------------------------------------------------------------------------

TEST(Dkocriteriaregels, TheGroupFilterOfSearchTextFilterButtonAndDomain)
{
    // Each column has its own parentheses, but the OR chain as a whole has none. AND binds tighter
    // than OR, so the case with a domain adds an outer pair; without it the domain would restrict
    // only the last column.
    const QString pia = S("(AG_CODE LIKE '%pia%') OR (AG_OMSCHRIJVING LIKE '%pia%') OR (AG_OPTIEDESCR LIKE '%pia%')");
    const struct
    {
        const char* Tekst;
        // Whether the filter button is down. Text counts only when this is true and the text has
        // at least three characters: "pi" with the button down and "pia" with it up both leave no
        // text condition.
        bool Aan;
        // The domain's code as text, empty for no domain. It works apart from the button and the
        // length of the text: "pi" with "3" still gives (AG_DOMEINCODE=3).
        const char* Domein;
        QString Filter;
    } gevallen[] = {
        {"pi", true, "", QString()},
        {"pia", false, "", QString()},
        {"pia", true, "", pia},
        {"pi", true, "3", S("(AG_DOMEINCODE=3)")},
        {"pia", false, "3", S("(AG_DOMEINCODE=3)")},
        {"pia", true, "3", S("(") + pia + S(") AND (AG_DOMEINCODE=3)")},
        {"Sint's", true, "",
         S("(AG_CODE LIKE '%Sint''s%') OR (AG_OMSCHRIJVING LIKE '%Sint''s%') OR (AG_OPTIEDESCR LIKE '%Sint''s%')")},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(GroepFilter(S(g.Tekst), g.Aan, S(g.Domein)), g.Filter) << g.Tekst << g.Aan << g.Domein;
    // The limit lies between two and three characters. The screen enables its filter button at the
    // same limit.
    EXPECT_FALSE(FilterMogelijk(S("pi")));
    EXPECT_TRUE(FilterMogelijk(S("pia")));
    // The comparison ignores case but looks at the start only: "muz" matches "Muziek - piano",
    // while "piano" further on does not.
    EXPECT_TRUE(BegintMet(S("Muziek - piano"), S("muz")));
    EXPECT_FALSE(BegintMet(S("Muziek - piano"), S("piano")));
}

TEST(Dkocriteriaregels, OrderJobDataAndDomainsOfTheFlags)
{
    // The result is (n + 1) * 10, so 0 gives 10 and 3 gives 40. The steps of ten match the 10, 20,
    // 30 of the fixture's criteria.
    EXPECT_EQ(NieuweVolgorde(0), 10);
    EXPECT_EQ(NieuweVolgorde(3), 40);
    EXPECT_EQ(OptieRegel(S("Muziek"), S("Piano")), S("Muziek - Piano"));
    // With true as third argument the group's own option goes into the list and the ticked ids are
    // ignored: 23001 is passed but "7741" comes out. With false the ticked ids are joined by
    // commas and the own option is left out. The second element is an empty QVariant in both
    // cases.
    EXPECT_EQ(KopieerJobData(7701, 1, true, 7741, {23001}), (QVariantList{7701, QVariant(), 1, S("7741")}));
    EXPECT_EQ(KopieerJobData(7701, 2, false, 7741, {23001, 7742}), (QVariantList{7701, QVariant(), 2, S("23001,7742")}));
    const struct
    {
        // Several bits may be set together; each domain bit adds one P_CODE condition, joined with
        // "or". The conditions come in ascending code order. A bit that belongs to no domain, such
        // as 0x08, gives the same empty filter as 0.
        int Flags;
        const char* Filter;
    } domeinen[] = {
        {0, ""},
        {0x80 | 0x40, "(P_CODE='2') or (P_CODE='4')"},
        {0x10 | 0x20 | 0x200000, "(P_CODE='1') or (P_CODE='3') or (P_CODE='5')"},
        {0x08, ""},
    };
    for (const auto& d : domeinen)
        EXPECT_EQ(DomeinFilter(d.Flags), S(d.Filter)) << d.Flags;
    // The id lists keep the order in which they are given: {7703, 7702} becomes "7703,7702", not
    // sorted.
    EXPECT_EQ(PVJobData(7702, QDate(2026, 9, 1), QDate(2027, 6, 30), {7703, 7702}, {7712}, 7702),
              (QVariantList{7702, QDate(2026, 9, 1), QDate(2027, 6, 30), S("7703,7702"), S("7712"), 7702}));
    // True is written as -1 and not as 1, so text compared with this result has to use that form.
    EXPECT_EQ(BooleanTekst(true), S("-1"));
    EXPECT_EQ(BooleanTekst(false), S("0"));
}

// --- the screen ------------------------------------------------------------------------------

class DkocriteriaTest : public TModuleTest
{
protected:
    DkocriteriaTest() : TModuleTest("DkocriteriaTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The jobs must be registered before the next step, which fetches the handler of the copy
        // job in order to wrap it.
        Dkocriteriajobs::RegisterDkocriteriaJobs(FServer.Server());
        // What the server receives of job 235.
        TServerJobHandler handler = FServer.Server().JobHandler(Dkocriteriajobs::JobKopieerCriteria);
        // The original function is kept in its own constant because handler.Execute is overwritten
        // next. The wrapper calls this copy, so the real copy still runs and the tests can check
        // both the data sent and the rows in the database.
        const TServerJobHandler::TExecute uitvoeren = handler.Execute;
        handler.Execute = [this, uitvoeren](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Recorded before the job runs, so a job that fails is counted as sent too.
            FJobs << data.toList();
            FJobIDs << jobID;
            return uitvoeren(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Dkocriteriajobs::JobKopieerCriteria, std::move(handler));
        // A fatal failure here keeps the test body from running on an empty database.
        ASSERT_TRUE(Dkofixture::Laad("dko_criteria.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    TDKOCriteriaForm* Open()
    {
        // The result may be null; each test asserts on it before use.
        auto* form = OpenFromMenu<TDKOCriteriaForm>();
        if (form)
            EXPECT_EQ(form->Caption(), S("DKO Beheer criteria"));
        return form;
    }

    static QStringList Codes(TQumoClientDataSet& ds)
    {
        // Walks the data set as it is filtered at that moment and leaves the cursor at the end.
        // The codes are sorted so that they can be compared with Gevonden whatever the order on
        // screen.
        QStringList codes;
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("AG_CODE"))->AsString();
        codes.sort();
        return codes;
    }

    // The arts-school groups whose code, description or option holds the
    // text (in any case), of the domain when one is given.
    QStringList Gevonden(const QString& tekst, int domein)
    {
        // Computes the expected result without the screen's filter: all arts-school groups are
        // read from the database and matched in C++. The screen's filter expression is thus
        // compared with a separate implementation.
        QStringList codes;
        // The LEFT JOIN keeps groups without an option; they can still match on code or
        // description.
        for (const QString& rij : Rows(S("SELECT AG_CODE, AG_OMSCHRIJVING, P_OMSCHRIJVING, AG_DKODOMEIN_FKP FROM ADMGROEP "
                                         "LEFT JOIN PARMTAB ON P_ID = AG_DKOOPTIE_FKP WHERE AG_DKODOMEIN_FKP IS NOT NULL"))) {
            // The columns come back in one string separated by '|', in SELECT order: code,
            // description, option, domain id. The texts themselves may not contain that character.
            const QStringList v = rij.split(QLatin1Char('|'));
            // The domain is given by its id (7703), not by the code the buttons use ("3"); 0 means
            // no restriction.
            if (domein > 0 && v.at(3).toInt() != domein)
                continue;
            if (v.at(0).contains(tekst, Qt::CaseInsensitive) || v.at(1).contains(tekst, Qt::CaseInsensitive) ||
                v.at(2).contains(tekst, Qt::CaseInsensitive))
                codes << v.at(0);
        }
        codes.sort();
        return codes;
    }

    int AlleGroepen() { return Value(S("SELECT COUNT(*) FROM ADMGROEP WHERE AG_DKODOMEIN_FKP IS NOT NULL")).toInt(); }

    // Copies with the dialog as the user sets it; `controle` sees the
    // dialog after "&OK" (still open when it refused).
    void Kopieer(TDKOCriteriaForm* form, const std::function<void(TKopieerDKOCriteriaForm&)>& kies,
                 const std::function<void(TKopieerDKOCriteriaForm&)>& controle = {})
    {
        // The expectations in the callbacks run only if the dialog opens. Without this flag a copy
        // action that showed nothing would pass unnoticed.
        bool gezien = false;
        // Has to be installed before the action is triggered, since the dialog is handled while
        // Trigger is still running.
        Modaldialogs::OnModal<TKopieerDKOCriteriaForm>([&](TKopieerDKOCriteriaForm& dialoog) {
            gezien = true;
            kies(dialoog);
            dialoog.findChild<QPushButton*>(S("BOK"))->click();
            if (controle)
                controle(dialoog);
            // A dialog that refused "&OK" is still open and would hold up the modal call, so it is
            // closed here, after `controle` has seen it.
            if (dialoog.isVisible())
                dialoog.reject();
        });
        Trigger(form, "AKopieren");
        EXPECT_TRUE(gezien);
    }

    static void Vink(TKopieerDKOCriteriaForm& dialoog, int rij)
    {
        // `rij` is the row in the list, not an option id.
        dialoog.CLBCriteria->item(rij)->setCheckState(Qt::Checked);
    }

    // The data of each copy job, in order of arrival; FJobIDs has the matching job id at the same
    // index.
    QList<QVariantList> FJobs;
    QList<int> FJobIDs;
};

TEST_F(DkocriteriaTest, TheSearchLocatesOrFiltersTheGroups)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& groepen = *form->CDSAdmGroep();
    const int alle = AlleGroepen();
    // Without a search the screen shows every group that has a domain.
    ASSERT_EQ(groepen.RecordCount(), alle);
    QToolButton* filter = form->SBFilter();
    QLineEdit* zoek = form->EFilter();

    // Two characters: no filter button; the cursor on the first description
    // that starts with them, in the order of the descriptions.
    zoek->setText(S("da"));
    EXPECT_FALSE(filter->isEnabled());
    EXPECT_FALSE(groepen.Filtered());
    EXPECT_EQ(groepen.FieldByName(S("AG_OMSCHRIJVING"))->AsString(), S("Dans - hedendaagse dans, eerste graad"));

    // Three characters: the button; down, the list filtered on the text.
    zoek->setText(S("bis"));
    ASSERT_TRUE(filter->isEnabled());
    filter->click();
    EXPECT_EQ(Codes(groepen), QStringList{S("316401")});
    zoek->setText(S("tweede"));
    EXPECT_EQ(Codes(groepen), Gevonden(S("tweede"), 0)) << groepen.Filter().toStdString();
    EXPECT_TRUE(Codes(groepen).contains(S("316402")));
    // Back to two characters with the button down: unfiltered.
    zoek->setText(S("tw"));
    EXPECT_FALSE(groepen.Filtered());
    EXPECT_EQ(groepen.RecordCount(), alle);

    // An apostrophe is searched as itself.
    zoek->setText(S("t's d"));
    // A click toggles the button, so it is clicked only when it is up; otherwise this would switch
    // the filter off.
    if (!filter->isChecked())
        filter->click();
    EXPECT_EQ(Codes(groepen), QStringList{S("316404")});

    // "M" down and four letters: the music groups with them.
    zoek->setText(S("graa"));
    // The button goes by domain code "3", while Gevonden below takes the id of the same domain,
    // 7703. For dance these are "2" and 7702.
    form->DomeinKnop(S("3"))->click();
    const QStringList muziek = Codes(groepen);
    EXPECT_EQ(muziek, Gevonden(S("graa"), 7703)) << groepen.Filter().toStdString();
    EXPECT_TRUE(muziek.contains(S("316403")));
    EXPECT_FALSE(muziek.contains(S("316302")));
    // Another domain button takes its place.
    form->DomeinKnop(S("2"))->click();
    EXPECT_FALSE(form->DomeinKnop(S("3"))->isChecked());
    EXPECT_EQ(Codes(groepen), Gevonden(S("graa"), 7702));
    EXPECT_TRUE(Codes(groepen).contains(S("316302")));
    // The filter button up: the domain stays as the list's filter while
    // the cursor goes to the description that starts with the text.
    filter->click();
    // Long enough to filter on, but the button is up, so only the domain condition remains and the
    // text just moves the cursor.
    zoek->setText(S("Dans - S"));
    EXPECT_EQ(groepen.Filter(), S("(AG_DOMEINCODE=2)"));
    EXPECT_EQ(groepen.FieldByName(S("AG_CODE"))->AsString(), S("316404"));
    // A second click on the pressed domain button releases it, so it is possible to have no domain
    // chosen at all.
    form->DomeinKnop(S("2"))->click();
    EXPECT_FALSE(groepen.Filtered());
    EXPECT_EQ(groepen.RecordCount(), alle);
}

TEST_F(DkocriteriaTest, ANewCriterionFollowsTheOthersAndTakesTheSubjectGroupsDescription)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAdmGroep()->LocateID(cPianoTweedeGraad));
    TQumoClientDataSet& criteria = *form->CDSDKOCriteria();
    // The criteria follow the group the cursor is on. These three are numbered 10, 20 and 30,
    // which is why the new one gets 40.
    ASSERT_EQ(criteria.RecordCount(), 3);
    EXPECT_TRUE(Enabled(form, "AKopieren"));
    Trigger(form, "ANieuw");
    ASSERT_EQ(criteria.State(), dsInsert);
    EXPECT_EQ(criteria.FieldByName(S("DKC_VOLGORDE"))->AsInteger(), 40);
    EXPECT_EQ(criteria.FieldByName(S("DKC_MIN"))->AsInteger(), 1);
    EXPECT_EQ(criteria.FieldByName(S("DKC_MAX"))->AsInteger(), 1);
    EXPECT_EQ(criteria.FieldByName(S("DKC_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(criteria.FieldByName(S("DKC_ADMGROEP_FK"))->AsInteger(), cPianoTweedeGraad);
    // The editors' hints are the labels without their mnemonics.
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDBoodschap"))->placeholderText(), S("Boodschap"));
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EDVolgorde"))->placeholderText(), S("Volgorde"));
    // The subject group chosen in its look-up fills the empty message.
    auto* vakkengroep = form->findChild<TQumoLookupEdit*>(S("LUVakkengroep"));
    ASSERT_NE(vakkengroep, nullptr);
    vakkengroep->SetLookupID(31602);
    EXPECT_EQ(criteria.FieldByName(S("DKC_DKOVAKKENGROEP_FK"))->AsInteger(), 31602);
    EXPECT_EQ(criteria.FieldByName(S("DKC_BOODSCHAP"))->AsString(), S("Muziekcultuur"));
    // A message of the user's own stays.
    criteria.FieldByName(S("DKC_BOODSCHAP"))->SetAsString(S("een vak muziekcultuur"));
    vakkengroep->SetLookupID(31601);
    EXPECT_EQ(criteria.FieldByName(S("DKC_BOODSCHAP"))->AsString(), S("een vak muziekcultuur"));
    Trigger(form, "ABewaren");
    // Back in browse state means the save was accepted; if not, the texts of the dialogs shown
    // explain why.
    EXPECT_EQ(criteria.State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // Read from the database rather than the data set, to prove that the row was really stored.
    // The new subject group 31601 is saved along with the unchanged message.
    EXPECT_EQ(Rows(S("SELECT DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN, DKC_MAX FROM DKOCRITERIA "
                     "WHERE DKC_ADMGROEP_FK = 7701 AND DKC_VOLGORDE = 40")),
              QStringList{S("40|31601|een vak muziekcultuur|1|1")});
    // A group without criteria offers no copy.
    ASSERT_TRUE(form->CDSAdmGroep()->LocateID(23001));
    EXPECT_EQ(criteria.RecordCount(), 0);
    EXPECT_FALSE(Enabled(form, "AKopieren"));
}

TEST_F(DkocriteriaTest, CopyingWithinTheOptionSendsTheGroupsOptionWhateverIsTicked)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAdmGroep()->LocateID(cPianoTweedeGraad));
    Kopieer(form, [](TKopieerDKOCriteriaForm& dialoog) {
        EXPECT_EQ(dialoog.windowTitle(), S("Kopiëren van criteria - Opties"));
        EXPECT_TRUE(dialoog.RBSameOption->isChecked());
        EXPECT_TRUE(dialoog.RGZelfdeOptie.at(0)->isChecked());
        EXPECT_TRUE(dialoog.RGAndereOpties.at(0)->isChecked());
        ASSERT_GE(dialoog.CLBCriteria->count(), 4);
        // Ticked but not asked for.
        Vink(dialoog, 0);
        // The index of the chosen radio button becomes the third element of the job data, here 1.
        dialoog.RGZelfdeOptie.at(1)->setChecked(true);
    });
    ASSERT_EQ(FJobs.size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FJobs.at(0), (QVariantList{cPianoTweedeGraad, QVariant(), 1, S("7741")}));
    EXPECT_EQ(FJobIDs.at(0), -1);
    // The same grade within the option: the second year got the criteria,
    // the third grade kept its own.
    EXPECT_EQ(Rows(S("SELECT DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN, DKC_MAX FROM DKOCRITERIA "
                     "WHERE DKC_ADMGROEP_FK = 23002 ORDER BY DKC_VOLGORDE")),
              (QStringList{S("10|31601|juist een instrument|1|1"), S("20|31602|muziekcultuur|1|2"), S("30|31601||0|1")}));
    EXPECT_EQ(Rows(S("SELECT DKC_BOODSCHAP FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = 23003")),
              QStringList{S("oud criterium")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = 23001")).toInt(), 0);

    // All grades and years: the third grade's criterion replaced.
    Kopieer(form, [](TKopieerDKOCriteriaForm&) {});
    // The dialog opened with its first choices again, not with those of the previous copy, so the
    // third element is now 0.
    ASSERT_EQ(FJobs.size(), 2);
    EXPECT_EQ(FJobs.at(1), (QVariantList{cPianoTweedeGraad, QVariant(), 0, S("7741")}));
    // Three and not four: the copy replaces the criteria of the target group instead of adding to
    // them. Group 23001 belongs to the other option and stays empty.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = 23003")).toInt(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_BOODSCHAP = 'oud criterium'")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = 23001")).toInt(), 0);
}

TEST_F(DkocriteriaTest, CopyingToOtherOptionsNeedsATickAndSendsEachTickedOptionsOwnID)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAdmGroep()->LocateID(cPianoTweedeGraad));
    // Nothing ticked: refused, the dialog stays open.
    Kopieer(
        form, [](TKopieerDKOCriteriaForm& dialoog) { dialoog.RBOtherOption->setChecked(true); },
        [this](TKopieerDKOCriteriaForm& dialoog) {
            EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een of meerdere opties te kiezen"));
            EXPECT_TRUE(dialoog.isVisible());
        });
    // The refusal comes before anything is sent to the server.
    EXPECT_TRUE(FJobs.isEmpty());

    // The two options called "Piano": each line sends its own id.
    int piano = -1;
    int pianoBis = -1;
    Kopieer(form, [&](TKopieerDKOCriteriaForm& dialoog) {
        for (int i = 0; i < dialoog.CLBCriteria->count(); ++i) {
            // The text of a line is "domain - option". The option name alone would not tell the
            // two apart.
            const QString tekst = dialoog.CLBCriteria->item(i)->text();
            if (tekst == S("Muziek - Piano"))
                piano = i;
            if (tekst == S("Muziek bis - Piano"))
                pianoBis = i;
        }
        ASSERT_GE(piano, 0);
        ASSERT_GE(pianoBis, 0);
        dialoog.RBOtherOption->setChecked(true);
        dialoog.RGAndereOpties.at(2)->setChecked(true);
        Vink(dialoog, pianoBis);
    });
    ASSERT_EQ(FJobs.size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FJobs.at(0), (QVariantList{cPianoTweedeGraad, QVariant(), 2, QString::number(cPianoBis)}));
    // The same grade and year of the other option.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = 23001")).toInt(), 3);
    // The group's own option was not ticked, so its second year receives nothing.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = 23002")).toInt(), 0);

    Kopieer(form, [&](TKopieerDKOCriteriaForm& dialoog) {
        dialoog.RBOtherOption->setChecked(true);
        Vink(dialoog, piano);
        Vink(dialoog, pianoBis);
    });
    ASSERT_EQ(FJobs.size(), 2);
    // The ids are expected in the order of the lines in the list, whichever option was ticked
    // first.
    const QString beide = piano < pianoBis ? S("%1,%2").arg(cPiano).arg(cPianoBis) : S("%1,%2").arg(cPianoBis).arg(cPiano);
    EXPECT_EQ(FJobs.at(1), (QVariantList{cPianoTweedeGraad, QVariant(), 0, beide}));
    // Three criteria each for the two other groups of the own option; the old criterion of 23003
    // is replaced and not counted on top.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK IN (23002, 23003)")).toInt(), 6);
    // The screen's list is not read again.
    EXPECT_EQ(form->CDSDKOCriteria()->RecordCount(), 3);
}

TEST_F(DkocriteriaTest, ThePrintsGetTheGroupsOptionDomainAndGroup)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAdmGroep()->LocateID(cPianoTweedeGraad));
    QStringList params;
    // Catches the parameters the form passes to a report, so they can be checked apart from the
    // printed text.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    // The card: the group's own criteria; the overviews: those of every
    // group of its option or of its domain.
    const struct
    {
        const char* Rapport;
        const char* Kop;
        // Texts that must appear in the print, and after them texts that must not. "oud criterium"
        // belongs to another group of the same option, so it is barred from the card but expected
        // in both wider prints.
        QStringList Wel;
        QStringList Niet;
    } prints[] = {
        {"Fiche criterium", "Adm. groep 316301 - Muziek - piano, tweede graad",
         {S("juist een instrument"), S("muziekcultuur")}, {S("oud criterium"), S("dansvakken")}},
        {"Overzicht criteria optie", "Optie Piano (7741)", {S("juist een instrument"), S("oud criterium"), S("316602")},
         {S("dansvakken")}},
        {"Overzicht alle criteria in domein", "Domein Muziek (7703)", {S("juist een instrument"), S("oud criterium")},
         {S("dansvakken")}},
    };
    for (const auto& p : prints) {
        // Emptied for each report, so parameters left over from the previous one cannot satisfy
        // the checks.
        params.clear();
        const QString pdf = dir.filePath(S("criteria.pdf"));
        form->ReportExport(S(p.Rapport), S("PDF"), pdf, false);
        // All three ids are passed to each report, whichever of them it selects on.
        EXPECT_TRUE(params.contains(S("OPTIEID=7741"))) << params.join(S(" ")).toStdString();
        EXPECT_TRUE(params.contains(S("DomeinID=7703")));
        EXPECT_TRUE(params.contains(S("AG_ID=7701")));
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S(p.Rapport))) << p.Rapport << tekst.toStdString();
        // The heading holds the name and the id or code of what was selected, which shows that the
        // parameter reached the report.
        EXPECT_TRUE(tekst.contains(S(p.Kop))) << p.Rapport << tekst.toStdString();
        for (const QString& wel : p.Wel)
            EXPECT_TRUE(tekst.contains(wel)) << p.Rapport << " " << wel.toStdString();
        for (const QString& niet : p.Niet)
            EXPECT_FALSE(tekst.contains(niet)) << p.Rapport << " " << niet.toStdString();
    }
}

} // namespace
