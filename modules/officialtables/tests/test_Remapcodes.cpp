// The code remaps of the server maintenance: the rules of "&Uitvoeren" and
// the municipality filter without widgets; the six screens through the
// form manager on the demo school with a few rows of the school's own
// (a small fixture), for the user with id 0, the administrator and a plain
// user; and the remap providers on the embedded server.

#include "Frmremapcode.h"
#include "Offtabelfixture.h"
#include "Remapregels.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "jobs/Remapcodesjobs.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Typing.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>

#include <memory>
#include <vector>

namespace {

using Remapregels::TRemapRegel;

// --- the rules

TEST(RemapregelsTest, UitvoerenFollowsRuleAAndRuleB)
{
    // Each case is one call of MagUitvoeren with its expected answer. Under both rules equal ids
    // are refused even when nothing is deleted. The other refusals with two different existing
    // rows depend on Verwijderen: an official row ("O") may be deleted by user id 0 only, and rule
    // B also refuses to delete a code starting with "999", even for user id 0.
    const struct
    {
        TRemapRegel Regel;
        int Oud;
        int Nieuw;
        const char* RecordType;
        const char* Code;
        bool Verwijderen;
        int User;
        bool Mag;
    } cases[] = {
        {TRemapRegel::rrA, 0, 5, "U", "1", false, 0, false},     // no old row
        {TRemapRegel::rrA, 5, 5, "U", "1", false, 0, false},     // the same row
        {TRemapRegel::rrA, 5, 6, "U", "1", true, 7, true},
        {TRemapRegel::rrA, 5, 6, "O", "1", true, 7, false},      // official, deleted by a plain user
        {TRemapRegel::rrA, 5, 6, "O", "1", false, 7, true},      // kept: any user
        {TRemapRegel::rrA, 5, 6, "O", "1", true, 0, true},       // user id 0 deletes it
        {TRemapRegel::rrA, 5, 6, "U", "999001", true, 7, true},  // "999" only counts under rule B
        {TRemapRegel::rrB, 5, 6, "U", "999001", true, 0, false},
        {TRemapRegel::rrB, 5, 6, "U", "999001", false, 7, true},
        {TRemapRegel::rrB, 5, 6, "U", "099901", true, 7, true},
        {TRemapRegel::rrB, 5, 6, "O", "123456", true, 7, false},
        {TRemapRegel::rrB, 5, 5, "O", "123456", false, 0, false},
    };
    // The pair "999001" and "099901" fixes that rule B looks at the start of the code: the second
    // contains 999 but may be deleted. The values are streamed behind the check because a failure
    // in a loop wouldn't otherwise tell which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(Remapregels::MagUitvoeren(c.Regel, c.Oud, c.Nieuw, S(c.RecordType), S(c.Code), c.Verwijderen,
                                            c.User),
                  c.Mag)
            << c.Oud << " " << c.Nieuw << " " << c.RecordType << " " << c.Code << " " << c.Verwijderen << " "
            << c.User;
}

TEST(RemapregelsTest, TheMunicipalityFilterMatchesEitherNameLiterallyWithoutCase)
{
    // An empty text lets everything pass. Otherwise the text must occur in one of the two names,
    // so "gent" finds Mariakerke through its Fusie value. The signs %, _ and * stand for
    // themselves: "G_nt" does not find "Gent".
    const struct
    {
        const char* Tekst;
        const char* Deel;
        const char* Fusie;
        bool Past;
    } cases[] = {
        {"", "Gent", "Gent", true},
        {"gent", "Mariakerke", "Gent", true},
        {"MARIA", "Mariakerke", "Gent", true},
        {"'s", "'s-Gravenwezel", "Schilde", true},
        {"'s", "Schilde", "Schilde", false},
        {"%", "Wijk 100%", "Gent", true},
        {"%", "Gent", "Gent", false},
        {"G_nt", "Gent", "Gent", false}, // no pattern
        {"*", "Gent", "Gent", false},
    };
    // Tekst and Deel are enough to recognise a failing case, since no two cases share both.
    for (const auto& c : cases)
        EXPECT_EQ(Remapregels::GemeentePast(S(c.Tekst), S(c.Deel), S(c.Fusie)), c.Past) << c.Tekst << " " << c.Deel;
}

// --- the screens

class RemapcodesTest : public TModuleTest
{
protected:
    RemapcodesTest() : TModuleTest("RemapcodesTest") {}

    void SetUp() override
    {
        // The base class comes first, because the steps below use the server and the module loader
        // it provides.
        TModuleTest::SetUp();
        LoadModule("officialtables");
        // One entry per remap, taken from the definitions in Remaps(), so a new remap gets its
        // right in these tests without a change here. The value 15 sets the four lowest bits.
        QList<std::pair<QString, int>> rechten;
        for (const auto& def : Remapcodesjobs::Remaps())
            rechten.append({S(def.Rechten), 15});
        // The user with id 0: made as any user, then given that id.
        FServer.CreateUser(S("nul"));
        Exec(S("UPDATE GEBRUIKER SET GB_ID = 0 WHERE GB_NAAM = 'nul'"));
        // "nul" receives the same rights as "gewoon", so a difference in behaviour between the two
        // comes from the user id and not from the rights.
        for (const auto& [key, bits] : std::as_const(rechten))
            FServer.Server().SetUserRights(S("nul"), key, bits);
        FServer.CreateUser(S("gewoon"), rechten);
        // The fixture gets a function that runs SQL, so its rows land in the same database as the
        // inserts below.
        Offtabelfixture::EigenRijen([this](const QString& sql) { Exec(sql); });
        // The school's duplicate of an official office, with a check of
        // the official one; municipalities with a quote and a percent; a
        // unit of the school's own with a "999" code; an official group.
        Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES "
               "(331951, '102', 'U', 'Leraar lager onderwijs (dubbel)')"));
        // Points at the official office 8101, so a remap from 8101 to 331951 can be seen in this
        // one row.
        Exec(S("INSERT INTO AMBTCONTROLE (AC_ID, AC_RECORDTYPE, AC_AMBT_FK) VALUES (331951, 'U', 8101)"));
        // The doubled quote in the SQL stores the name as 's-Gravenwezel. Its GM_FUSIEGEMEENTE is
        // Schilde, which lets the filter test find the row by either name.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, "
               "GM_NISCODE, GM_POSTCODE, GM_LAND_FK, GM_RECORDTYPE) VALUES "
               "(331951, '2970', '''s-Gravenwezel', 'Schilde', 'Schilde', '11057', '2970', 1, 'O'), "
               "(331952, '9001', 'Wijk 100%', 'Gent', 'Gent', '44021', '9001', 1, 'U')"));
        // Both units are the school's own ("U") and belong to group 332001. They differ in the
        // start of the code, 999 against 000, and that decides whether the remap may delete them.
        Exec(S("INSERT INTO OFFICIEELEENHEID (OE_ID, OE_CODE, OE_NAAM, OE_ADMGROEP_FK, OE_RECORDTYPE) VALUES "
               "(331951, '999123', 'Eigen eenheid', 332001, 'U'), "
               "(331952, '000123', 'Boekhouden basis (dubbel)', 332001, 'U')"));
        // As an official group 7801 must disappear from the list of groups to replace, yet stay
        // available as the replacement.
        Exec(S("UPDATE ADMGROEP SET AG_RECORDTYPE = 'O' WHERE AG_ID = 7801"));
    }

    void TearDown() override
    {
        // The owners, each holding a login on the test server, must be gone before the base class
        // takes its environment down.
        FEigenaars.clear();
        TModuleTest::TearDown();
    }

    // The screen on the user's connection (opened from a screen of his).
    template <class T>
    T* Scherm(const char* gebruiker)
    {
        // The new form is created with this owner, which already has the user's connection, so the
        // screen runs under that user's id and rights.
        auto eigenaar = std::make_unique<TQumoForm>();
        eigenaar->SetConnection(FServer.Login(S(gebruiker)));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(eigenaar.get(), T::StaticClassName()));
        // EXPECT and not ASSERT, because a fatal check can't be used in a function that returns a
        // value.
        EXPECT_NE(form, nullptr);
        // Moving the pointer leaves the owner object where it is, so form stays valid until
        // TearDown clears the list.
        FEigenaars.push_back(std::move(eigenaar));
        return form;
    }

    // Places the two lists on the rows to remap, the old one in CDSFrom and the new one in CDSTo.
    // A failed Locate ends only this helper, not the test that called it.
    static void Kies(TRemapCodeForm* form, const char* veld, int oud, int nieuw)
    {
        ASSERT_TRUE(form->CDSFrom()->Locate(S(veld), oud)) << oud;
        ASSERT_TRUE(form->CDSTo()->Locate(S(veld), nieuw)) << nieuw;
    }

    // Reads the whole list by moving its cursor and leaves it at the end. Take whatever you need
    // from the current row before calling this, and call Kies afterwards to select rows.
    static QList<int> Ids(TQumoClientDataSet* cds, const char* veld)
    {
        QList<int> ids;
        cds->First();
        while (!cds->Eof()) {
            ids << cds->FieldByName(S(veld))->AsInteger();
            cds->Next();
        }
        return ids;
    }

    // Keeps the owners made by Scherm alive for the length of a test; a test may open several
    // screens, as the one for groups and units does.
    std::vector<std::unique_ptr<TQumoForm>> FEigenaars;
};

TEST_F(RemapcodesTest, EveryRemapOpensFromItsMenuWithItsCaptionsAndTheSameRowCannotRun)
{
    // The ampersands belong to the expected captions, as text() returns them along with the rest.
    // The module screen is expected without them.
    const struct
    {
        QString Klasse;
        const char* Van;
        const char* Naar;
        const char* Verwijderen;
    } cases[] = {
        {TRemapGemeenteForm::StaticClassName(), "Vervang deze &gemeente", "Door deze ge&meente",
         "&Oude gemeente verwijderen"},
        {TRemapAmbtForm::StaticClassName(), "Vervang dit &ambt", "Door dit a&mbt", "&Oud ambt verwijderen"},
        {TRemapOffVakForm::StaticClassName(), "Vervang dit officiële va&k", "Door dit o&fficiële vak",
         "&Oud officieel vak verwijderen"},
        {TRemapAdmGroepForm::StaticClassName(), "Vervang deze administratieve groep",
         "Door deze administratieve groep", "&Oude administratieve groep verwijderen"},
        {TRemapOffEenheidForm::StaticClassName(), "Vervang deze o&fficiële eenheid",
         "Door deze offici&ele eenheid", "&Oude eenheid verwijderen"},
        {TRemapOffModuleForm::StaticClassName(), "Vervang deze module", "Door deze module",
         "Oude module verwijderen"},
    };
    OpenFromMenu<TRemapAmbtForm>();
    for (const auto& c : cases) {
        // Adds the class name to each failure inside the loop, including the fatal ones that end
        // the test.
        SCOPED_TRACE(c.Klasse.toStdString());
        QAction* entry = FMain->FindScreenAction(c.Klasse);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        // The cast to the shared base class lets one loop check all six screens.
        auto* form = dynamic_cast<TRemapCodeForm*>(FMain->GetCurrentForm());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->LVan()->text(), S(c.Van));
        EXPECT_EQ(form->LNaar()->text(), S(c.Naar));
        EXPECT_EQ(form->CBVerwijderen()->text(), S(c.Verwijderen));
        // Deleting is on when a screen opens, which is why tests that want to keep the old row
        // have to clear this box first.
        EXPECT_TRUE(form->CBVerwijderen()->isChecked());
        ASSERT_FALSE(form->CDSFrom()->IsEmpty());
        ASSERT_FALSE(form->CDSTo()->IsEmpty());
        // Both lists on the same row.
        const QString id = form->CDSFrom()->Fields(0)->FieldName();
        // The first field of the list serves as the key, so the loop needs no column name per
        // screen. Locating the old row's value in the other list puts both on the same row.
        ASSERT_TRUE(form->CDSTo()->Locate(id, form->CDSFrom()->FieldByName(id)->Value()));
        EXPECT_FALSE(form->AUitvoeren()->isEnabled());
        // Clearing the delete box lifts the restrictions on deleting, so a button that is still
        // disabled shows that the equal rows alone are enough to refuse.
        form->CBVerwijderen()->setChecked(false);
        EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    }
    // Comparing the joined texts with an empty string makes a failure print the messages that
    // appeared.
    EXPECT_EQ(FDialogs.Texts().join(S("|")).toStdString(), "");
}

TEST_F(RemapcodesTest, UserZeroRemapsAndDeletesAnOfficialOfficeAndTheListsAreReadAgain)
{
    auto* form = Scherm<TRemapAmbtForm>("nul");
    // Office 8101 is official and the delete box is still ticked, a combination that is open to
    // user id 0 only.
    Kies(form, "AM_ID", 8101, 331951);
    ASSERT_TRUE(form->AUitvoeren()->isEnabled());
    // A row added meanwhile shows once the lists are read again.
    Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES (331959, '999', 'U', 'Nieuw')"));
    form->AUitvoeren()->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // The check row pointed at 8101 and must now point at the replacement, while 8101 itself is
    // gone.
    EXPECT_EQ(Value(S("SELECT AC_AMBT_FK FROM AMBTCONTROLE WHERE AC_ID = 331951")).toInt(), 331951);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AMBT WHERE AM_ID = 8101")).toInt(), 0);
    EXPECT_FALSE(Ids(form->CDSFrom(), "AM_ID").contains(8101));
    // Row 331959 was inserted directly in the database after the lists had been filled, so it can
    // only show up if they were read again.
    EXPECT_TRUE(Ids(form->CDSFrom(), "AM_ID").contains(331959));
    EXPECT_TRUE(Ids(form->CDSTo(), "AM_ID").contains(331959));
}

TEST_F(RemapcodesTest, WithoutTheDeleteAnyUserRemapsAnOfficialRowWhichStaysAndTheListsAreNotRead)
{
    auto* form = Scherm<TRemapAmbtForm>("gewoon");
    Kies(form, "AM_ID", 8101, 331951);
    // The same two rows as for "nul", but this user has another id, so the ticked delete box
    // blocks the official row. Clearing the box is all it takes to enable the action.
    EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    form->CBVerwijderen()->setChecked(false);
    ASSERT_TRUE(form->AUitvoeren()->isEnabled());
    Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES (331959, '999', 'U', 'Nieuw')"));
    form->AUitvoeren()->trigger();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT AC_AMBT_FK FROM AMBTCONTROLE WHERE AC_ID = 331951")).toInt(), 331951);
    // The reference has moved just as with a delete, but the official office itself remains.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AMBT WHERE AM_ID = 8101")).toInt(), 1);
    // Must come before the calls of Ids below, which move the cursor. It shows that the selection
    // is still on the old row after the remap.
    EXPECT_EQ(form->CDSFrom()->FieldByName(S("AM_ID"))->AsInteger(), 8101);
    // The row added before the remap stays out of both lists, which shows that they were not read
    // again when nothing was deleted.
    EXPECT_FALSE(Ids(form->CDSFrom(), "AM_ID").contains(331959));
    EXPECT_FALSE(Ids(form->CDSTo(), "AM_ID").contains(331959));
}

TEST_F(RemapcodesTest, TheServerKeepsTheRulesWhateverTheClientSends)
{
    // The logins are kept in variables for the whole test because the server references below are
    // obtained from them.
    const auto nulVerbinding = FServer.Login(S("nul"));
    const auto gewoonVerbinding = FServer.Login(S("gewoon"));
    IQumoAppServer& nul = nulVerbinding->Server();
    IQumoAppServer& gewoon = gewoonVerbinding->Server();
    // Calls a provider directly, past the screen and its disabled button. An empty string means
    // the remap went through, otherwise the result is the message of the EQumoError; an exception
    // of another type is not caught.
    const auto remap = [](IQumoAppServer& server, const char* provider, int oud, int nieuw, int verwijderen) {
        try {
            server.GetRecords(S(provider), {{S("OldId"), oud}, {S("NewId"), nieuw}, {S("DeleteOld"), verwijderen}});
            return QString();
        } catch (const EQumoError& e) {
            return e.Message();
        }
    };
    EXPECT_EQ(remap(gewoon, "DSPRemapAmbt", 8101, 331951, 1), S(Remapcodesjobs::OfficieelBlijft));
    // Even user id 0 can't delete a group or unit whose code starts with 999, so the server
    // applies the same exception as rule B.
    EXPECT_EQ(remap(nul, "DSPRemapAdmGroep", 332001, 7801, 1), S(Remapcodesjobs::Code999Blijft));
    EXPECT_EQ(remap(nul, "DSPRemapOffEenheid", 331951, 99501, 1), S(Remapcodesjobs::Code999Blijft));
    EXPECT_EQ(remap(nul, "DSPRemapAmbt", 8101, 8101, 0), S(Remapcodesjobs::GelijkeRijen));
    // The rows differ and nothing would be deleted, so the missing replacement is the only reason
    // left to refuse, and the message names its id.
    EXPECT_EQ(remap(nul, "DSPRemapAmbt", 8101, 999999, 0), S("De rij met ID 999999 bestaat niet."));
    // After the refusals above the reference must still be on 8101: a refused remap may not leave
    // part of its work behind.
    EXPECT_EQ(Value(S("SELECT AC_AMBT_FK FROM AMBTCONTROLE WHERE AC_ID = 331951")).toInt(), 8101);
    // Without the screen's right nobody remaps.
    FServer.CreateUser(S("zonder"));
    const auto zonder = FServer.Login(S("zonder"));
    // Replacing the school's own office without deleting it breaks none of the row rules, so the
    // refusal comes from the missing right. Only the presence of a message is checked, not its
    // wording.
    EXPECT_FALSE(remap(zonder->Server(), "DSPRemapAmbt", 331951, 8101, 0).isEmpty());
    // The group of "999" is remapped when it stays; the unit follows.
    EXPECT_EQ(remap(nul, "DSPRemapAdmGroep", 332001, 7801, 0), QString());
    // Unit 331951 was inserted under group 332001 and must now be under 7801, while the old group
    // still exists.
    EXPECT_EQ(Value(S("SELECT OE_ADMGROEP_FK FROM OFFICIEELEENHEID WHERE OE_ID = 331951")).toInt(), 7801);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ADMGROEP WHERE AG_ID = 332001")).toInt(), 1);
}

TEST_F(RemapcodesTest, GroupsAndUnitsOfA999CodeAreNeverDeletedAndNoOfficialGroupIsReplaced)
{
    auto* groepen = Scherm<TRemapAdmGroepForm>("nul");
    // Read before Kies on purpose, as Ids leaves the cursor at the end of the list.
    const QList<int> oud = Ids(groepen->CDSFrom(), "AG_ID");
    EXPECT_FALSE(oud.contains(7801));
    EXPECT_TRUE(oud.contains(332001));
    EXPECT_TRUE(Ids(groepen->CDSTo(), "AG_ID").contains(7801));
    Kies(groepen, "AG_ID", 332001, 7801);
    // The user has id 0 and the rows differ, so it is the 999 code together with the ticked delete
    // box that blocks the action.
    EXPECT_FALSE(groepen->AUitvoeren()->isEnabled());
    groepen->CBVerwijderen()->setChecked(false);
    EXPECT_TRUE(groepen->AUitvoeren()->isEnabled());

    auto* eenheden = Scherm<TRemapOffEenheidForm>("nul");
    // Unit 331951 has code 999123 and is refused in the same way, although it is the school's own.
    Kies(eenheden, "OE_ID", 331951, 99501);
    EXPECT_FALSE(eenheden->AUitvoeren()->isEnabled());
    // A unit of another code is deleted.
    Exec(S("UPDATE CURRICULUM SET CU_EENHEID_FK = 331952 WHERE CU_ID = (SELECT MIN(CU_ID) FROM CURRICULUM)"));
    // Unit 331952 has code 000123 and type "U", so deleting is allowed. The update just before
    // gave it a curriculum row, otherwise the count of zero further down would prove nothing.
    Kies(eenheden, "OE_ID", 331952, 99501);
    ASSERT_TRUE(eenheden->AUitvoeren()->isEnabled());
    eenheden->AUitvoeren()->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICIEELEENHEID WHERE OE_ID = 331952")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CURRICULUM WHERE CU_EENHEID_FK = 331952")).toInt(), 0);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(RemapcodesTest, TheMunicipalityFiltersMatchQuoteAndPercentLiterally)
{
    auto* form = OpenFromMenu<TRemapGemeenteForm>();
    auto* van = form->findChild<QLineEdit*>(S("EFilterVan"));
    auto* actie = form->findChild<QAction*>(S("AFilterVan"));
    ASSERT_NE(van, nullptr);
    ASSERT_NE(actie, nullptr);
    // Taken from the other list, which the filter must leave alone. The same number is expected of
    // the old list once the filter is cleared, so unfiltered both lists are equally long.
    const int alle = int(Ids(form->CDSTo(), "GM_ID").size());
    EXPECT_FALSE(actie->isEnabled());
    // "GRAVEN" finds the row by its own name without regard to case, "schilde" finds the same row
    // by its GM_FUSIEGEMEENTE, and "%" finds only the name that contains that sign.
    const struct
    {
        const char* Tekst;
        QList<int> Ids;
    } cases[] = {{"'s", {331951}}, {"%", {331952}}, {"GRAVEN", {331951}}, {"schilde", {331951}}};
    for (const auto& c : cases) {
        // Also undoes the filter of the previous case, so that each case starts with an unchecked
        // action.
        van->clear();
        Typing::Type(van, S(c.Tekst));
        EXPECT_TRUE(actie->isEnabled());
        // Typing only makes the filter available; it is Return that applies it.
        EXPECT_FALSE(actie->isChecked());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the event before it returns and does not take ownership, so the event
        // can live on the stack and the result can be checked at once.
        QApplication::sendEvent(van, &enter);
        EXPECT_TRUE(actie->isChecked());
        EXPECT_EQ(Ids(form->CDSFrom(), "GM_ID"), c.Ids) << c.Tekst;
        // The other list keeps every municipality.
        EXPECT_EQ(int(Ids(form->CDSTo(), "GM_ID").size()), alle);
    }
    // Emptying the field is enough to switch the filter off and bring back the full list, without
    // another Return.
    van->clear();
    EXPECT_FALSE(actie->isEnabled());
    EXPECT_FALSE(actie->isChecked());
    EXPECT_EQ(int(Ids(form->CDSFrom(), "GM_ID").size()), alle);
}

TEST_F(RemapcodesTest, TheModuleRemapShowsModulesOrTrainingsAndHalvesItsWidth)
{
    auto* form = OpenFromMenu<TRemapOffModuleForm>(true);
    // Collects the distinct MO_TYPE values of a list. Comparing the set with exactly {1} or {2}
    // fails on a mixed list and on an empty one too.
    const auto soorten = [](TQumoClientDataSet* cds) {
        QSet<int> soort;
        for (cds->First(); !cds->Eof(); cds->Next())
            soort.insert(cds->FieldByName(S("MO_TYPE"))->AsInteger());
        return soort;
    };
    EXPECT_TRUE(form->RBModules()->isChecked());
    EXPECT_EQ(soorten(form->CDSFrom()), QSet<int>{1});
    EXPECT_EQ(soorten(form->CDSTo()), QSet<int>{1});
    // Both lists have to change together, as have the captions, so that a module is never offered
    // against a training. In MO_TYPE the modules are 1 and the trainings 2.
    form->RBOpleidingen()->click();
    EXPECT_EQ(soorten(form->CDSFrom()), QSet<int>{2});
    EXPECT_EQ(soorten(form->CDSTo()), QSet<int>{2});
    EXPECT_EQ(form->LVan()->text(), S("Vervang deze opleiding"));
    EXPECT_EQ(form->LNaar()->text(), S("Door deze opleiding"));
    EXPECT_EQ(form->CBVerwijderen()->text(), S("Oude opleiding verwijderen"));
    // Switching back must restore the first state, captions as well as rows.
    form->RBModules()->click();
    EXPECT_EQ(form->LVan()->text(), S("Vervang deze module"));
    EXPECT_EQ(soorten(form->CDSFrom()), QSet<int>{1});

    // The main window's width changes; the old rows keep half of it.
    FMain->resize(1100, 800);
    // Lets the pending resize and layout events be handled first; measured earlier, the sizes
    // could still be the old ones.
    QApplication::processEvents();
    auto* splitter = form->findChild<QSplitter*>(S("SPLijsten"));
    ASSERT_NE(splitter, nullptr);
    // Makes sure the screen has a real width, as the comparison of halves says little on a form
    // that was hardly laid out.
    ASSERT_GT(form->width(), 200);
    // Whole-number division: a form 1001 wide with a handle of 6 gives 500 - 6 = 494 for the left
    // list.
    EXPECT_EQ(splitter->sizes().value(0), form->width() / 2 - splitter->handleWidth());
}

TEST_F(RemapcodesTest, EveryColumnARemapMovesExistsAndTheRemapMovesEachOfThem)
{
    // The condition 1 = 0 returns no rows, but the server must still resolve the table and column,
    // so a misspelt name in a remap definition fails here with both names shown.
    for (const auto& def : Remapcodesjobs::Remaps())
        for (const auto& verwijzing : def.Verwijzingen)
            EXPECT_NO_THROW(Exec(S("SELECT %1 FROM %2 WHERE 1 = 0").arg(S(verwijzing.Kolom), S(verwijzing.Tabel))))
                << verwijzing.Tabel << "." << verwijzing.Kolom;
    // The municipality of birth, the pupils' and the schools' addresses.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEGEMEENTE_FK = 331952 WHERE LL_ID = 4"));
    // Municipality 331952 is made in SetUp and no address is put on it, so the number of addresses
    // on municipality 2 must be the same after the remap.
    const int adressen = Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_GEMEENTE_FK = 2")).toInt();
    IQumoAppServer& server = FServer.Connection()->Server();
    // The old municipality is the school's own ("U"), so the protection of official rows does not
    // stand in the way of deleting it.
    server.GetRecords(S("DSPRemapGemeente"), {{S("OldId"), 331952}, {S("NewId"), 2}, {S("DeleteOld"), 1}});
    // The pupil was put on 331952 just before, so the value 2 can only come from the remap.
    EXPECT_EQ(Value(S("SELECT LL_GEBOORTEGEMEENTE_FK FROM LEERLING WHERE LL_ID = 4")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_GEMEENTE_FK = 2")).toInt(), adressen);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEMEENTE WHERE GM_ID = 331952")).toInt(), 0);
}

} // namespace
