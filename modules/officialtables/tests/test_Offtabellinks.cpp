// The link screens, opened through the links of their masters: the title
// names the master, the literal filter of the list with its toggle, and
// adding and removing rows change the server's links.

#include "Frmmodulair.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// Tests three link screens, each reached by placing a master list on a row and opening one of its
// links. A form shows a list of candidates and a selection of linked rows, and its add and remove
// actions work between the two. The tests drive those actions and the filter edit, then check the
// datasets or query the server's tables directly. Order matters throughout: the master must stand
// on the wanted row before the link is opened, and a dataset on the wanted row before an action is
// triggered.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// GoogleTest finds these overloads by argument-dependent lookup, so they must sit in Qt's own
// namespace; failures then show readable text.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

class OfftabellinksTest : public TModuleTest
{
protected:
    OfftabellinksTest() : TModuleTest("OfftabellinksTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Modules whose code or description hold a quote or a percent sign,
        // and one that holds neither.
        Exec(S("INSERT INTO MODULE (MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_TYPE, MO_RECORDTYPE) VALUES "
               "(332101, 'Q1', 'Zorg volgens O''Brien', 1, 'U'), (332102, 'P50%', 'Korting', 1, 'U'), "
               "(332103, 'X50', 'Vijftig procent', 1, 'U'), (332104, 'OB', 'Obrien', 1, 'U'), "
               "(332105, '', '', 1, 'U')"));
        LoadModule("officialtables");
    }

    // The codes the list shows now.
    static QStringList Codes(TOffTabelLinkForm* form, const char* veld)
    {
        // Leaves the list's cursor at the end, so a caller that needs a current row must call
        // Locate afterwards. The codes come in list order.
        QStringList codes;
        TQumoClientDataSet* lijst = form->CDSLijst();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            codes << lijst->FieldByName(S(veld))->AsString();
        return codes;
    }

    static void Enter(QLineEdit* edit)
    {
        // sendEvent delivers synchronously, so the effect of Enter can be checked right after the
        // call.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    }
};

TEST_F(OfftabellinksTest, TheFilterMatchesQuotesAndPercentSignsLiterally)
{
    auto* opleidingen = OpenFromMenu<TOpleidingenModulairForm>();
    ASSERT_NE(opleidingen, nullptr);
    ASSERT_TRUE(opleidingen->CDSTabel()->Locate(S("MO_ID"), 1));
    auto* form = dynamic_cast<TOpleidingModulesForm*>(opleidingen->OpenFormLink(S("Modules")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LTitel()->text(), S("Modules in opleiding Zorgkundige"));
    // The unfiltered count is the baseline for later checks, so the test does not depend on how
    // many modules the database already holds.
    const int alle = form->CDSLijst()->RecordCount();
    EXPECT_FALSE(form->AFilter()->isEnabled());

    // Typing alone filters nothing; Enter switches the filter on.
    Typing::Type(form->EFilter(), S("O'B"));
    EXPECT_TRUE(form->AFilter()->isEnabled());
    EXPECT_FALSE(form->AFilter()->isChecked());
    EXPECT_EQ(form->CDSLijst()->RecordCount(), alle);
    Enter(form->EFilter());
    EXPECT_TRUE(form->AFilter()->isChecked());
    // Q1 matches through its description, O'Brien; Obrien of module OB has no quote and stays out.
    EXPECT_EQ(Codes(form, "MO_CODE"), QStringList{S("Q1")});

    // A change of the text (typed over the old one) applies at once; the
    // percent sign is no wildcard.
    const struct
    {
        // As a wildcard, "%" would let every row through and "50%" would also find X50. "obrien"
        // finds OB by its description, Obrien, while "x50" finds nothing because the code is X50
        // in capitals.
        const char* Tekst;
        QStringList Codes;
    } cases[] = {
        {"50%", {S("P50%")}},
        {"%", {S("P50%")}},
        {"'", {S("Q1")}},
        // The description without regard to case, the code with it.
        {"obrien", {S("OB")}},
        {"o'brien", {S("Q1")}},
        {"x50", {}},
    };
    for (const auto& c : cases) {
        form->EFilter()->setText(S(c.Tekst));
        // The filter must still be on from the Enter above; no case switches it on itself.
        ASSERT_TRUE(form->AFilter()->isChecked());
        QStringList gevonden = Codes(form, "MO_CODE");
        // Both sides are sorted, so the order of the list plays no part.
        gevonden.sort();
        QStringList verwacht = c.Codes;
        verwacht.sort();
        EXPECT_EQ(gevonden, verwacht) << c.Tekst;
    }
    // Executing the action toggles it; emptying the edit switches it off.
    form->AFilter()->trigger();
    EXPECT_FALSE(form->AFilter()->isChecked());
    EXPECT_EQ(form->CDSLijst()->RecordCount(), alle);
    form->AFilter()->trigger();
    EXPECT_TRUE(form->AFilter()->isChecked());
    // The edit still holds "x50" from the last case; emptying it must both uncheck and disable the
    // action.
    Typing::Type(form->EFilter(), QString());
    EXPECT_FALSE(form->AFilter()->isEnabled());
    EXPECT_FALSE(form->AFilter()->isChecked());
    EXPECT_EQ(form->CDSLijst()->RecordCount(), alle);
}

TEST_F(OfftabellinksTest, AddAndRemoveChangeTheLinksOnTheServer)
{
    auto* opleidingen = OpenFromMenu<TOpleidingenModulairForm>();
    ASSERT_TRUE(opleidingen->CDSTabel()->Locate(S("MO_ID"), 1));
    auto* form = dynamic_cast<TOpleidingModulesForm*>(opleidingen->OpenFormLink(S("Modules")));
    ASSERT_NE(form, nullptr);
    // Reads the table itself, not the form's datasets; the inner query sorts the ids so that two
    // results can be compared as text.
    const auto links = [this] {
        return Value(S("SELECT GROUP_CONCAT(OMO_MODULE_FK) FROM (SELECT OMO_MODULE_FK FROM OPLEIDINGMODULE "
                       "WHERE OMO_OPLEIDING_FK = 1 ORDER BY OMO_MODULE_FK)"))
            .toString();
    };
    const QString voor = links();
    // A module already linked cannot be added again.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("MO_ID"), 2));
    // Splitting on the comma compares whole ids, so "2" does not match inside 332104.
    EXPECT_EQ(form->AToevoegen()->isEnabled(), !voor.split(QLatin1Char(',')).contains(S("2")));
    ASSERT_TRUE(form->CDSLijst()->Locate(S("MO_ID"), 332104));
    ASSERT_TRUE(form->AToevoegen()->isEnabled());
    form->AToevoegen()->trigger();
    EXPECT_TRUE(links().split(QLatin1Char(',')).contains(S("332104")));
    // The list still stands on 332104, which is now linked, so adding must be refused.
    EXPECT_FALSE(form->AToevoegen()->isEnabled());
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("MO_CODE"))->AsString(), S("OB"));
    ASSERT_TRUE(form->CDSSelectie()->Locate(S("OMO_MODULE_FK"), 332104));
    ASSERT_TRUE(form->AVerwijderen()->isEnabled());
    form->AVerwijderen()->trigger();
    // Comparing the whole list shows that only the added link went and the earlier ones stayed.
    EXPECT_EQ(links(), voor);
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(OfftabellinksTest, ClustersAndCompetencesAreLinkedFromTheirMasters)
{
    auto* clusters = OpenFromMenu<TOffClustersForm>();
    ASSERT_TRUE(clusters->CDSTabel()->Locate(S("OCL_ID"), 332001));
    auto* competenties = dynamic_cast<TOffClusterCompetentiesForm*>(clusters->OpenFormLink(S("Competenties")));
    ASSERT_NE(competenties, nullptr);
    EXPECT_EQ(competenties->LTitel()->text(), S("Competenties voor cluster CL01"));
    ASSERT_TRUE(competenties->CDSLijst()->Locate(S("OCO_CODE"), S("CO02")));
    competenties->AToevoegen()->trigger();
    // One add but two ids expected: the check relies on the cluster already having one competence
    // linked.
    EXPECT_EQ(Value(S("SELECT GROUP_CONCAT(OCC_COMPETENTIE_FK) FROM OFFCLUSTERCOMPETENTIE WHERE OCC_CLUSTER_FK = "
                      "332001"))
                  .toString(),
              S("332001,332002"));

    auto* modules = OpenFromMenu<TModulesForm>();
    const struct
    {
        // Module 332105 has an empty code and description, so its title falls back on the id.
        int Module;
        const char* Titel;
    } cases[] = {
        {2, "Clusters voor module: BASZ - Basiszorg"},
        {332105, "Clusters voor module met ID 332105"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(modules->CDSTabel()->Locate(S("MO_ID"), c.Module));
        auto* form = dynamic_cast<TOffModuleClustersForm*>(modules->OpenFormLink(S("Clusters")));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->LTitel()->text(), S(c.Titel));
        form->close();
    }
    // The loop left the master on 332105, so it has to go back to module 2 first.
    ASSERT_TRUE(modules->CDSTabel()->Locate(S("MO_ID"), 2));
    auto* form = dynamic_cast<TOffModuleClustersForm*>(modules->OpenFormLink(S("Clusters")));
    ASSERT_TRUE(form->CDSSelectie()->Locate(S("OMC_CLUSTER_FK"), 332001));
    form->AVerwijderen()->trigger();
    // Zero holds only if cluster 332001 was the module's sole link.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFMODULECLUSTER WHERE OMC_MODULE_FK = 2")).toInt(), 0);
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

} // namespace
