// The participant search before an enrolment on the demo school's centre:
// the matching by national or bis number, by sound-alike and sort names,
// the quick filter within the base filter, the choices and the details of
// a candidate's earlier courses.

#include "Dlgvwosearchcursist.h"
#include "Dlgvwosearchcursistdetails.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Raes has his national number; 97801 (his namesake) and 97802 ("Raas
// Stein", added by the test) share his birth date and have no number;
// Segers has only a bis number.
constexpr int cRaes = 97418;
constexpr int cRaesZonderNummer = 97801;
constexpr int cSegers = 97419;

// Each test gets a dialog that has already searched through Zoek, drives its widgets by object
// name through Child, and checks the outcome in the candidate dataset, in the dialog's getters and
// in the messages collected by FDialogs.
class VwosearchcursistTest : public TModuleTest
{
protected:
    VwosearchcursistTest() : TModuleTest("VwosearchcursistTest") {}

    // Two persons without any number who share Raes's birth date: his
    // namesake and one whose names only sound alike. Neither is enrolled.
    void PrepareServer() override
    {
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_GEBOORTEDATUM) VALUES "
               "(97801, 'Raes', 'Stijn', 'M', '1984-09-13'), (97802, 'Raas', 'Stein', 'M', '1984-09-13')"));
    }

    // Fills in the dialog and then runs the search, so every criterion is set before DoSearch. The
    // search's answer goes to FGevonden, which a later call overwrites; the caller owns the
    // dialog. An rr of -1 searches without a number.
    std::unique_ptr<TVWOSearchCursistForm> Zoek(const char* voornaam, const char* naam, QDate geboortedatum,
                                                qint64 rr)
    {
        auto dialog = std::make_unique<TVWOSearchCursistForm>();
        dialog->InitConnection(FServer.Connection());
        dialog->SetVoorNaam(S(voornaam));
        dialog->SetFamilieNaam(S(naam));
        dialog->SetGeboorteDatum(geboortedatum);
        dialog->SetWeigertRR(false);
        dialog->SetRijksRegisterNr(rr);
        FGevonden = dialog->DoSearch();
        return dialog;
    }

    template <class T>
    static T* Child(QWidget& parent, const char* name)
    {
        // findChild also looks in nested widgets. The check is EXPECT_NE because a fatal ASSERT
        // can only stand in a function that returns void.
        auto* child = parent.findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The visible candidates' ids, in the grid's order.
    static QList<int> Zichtbaar(TQumoClientDataSet& ds)
    {
        QList<int> ids;
        // The walk below moves the dataset's own cursor, which is also the dialog's selected
        // candidate, so the current id is kept here and located again afterwards.
        const int huidig = ds.FieldByName(S("LL_ID"))->AsInteger();
        ds.First();
        while (!ds.Eof()) {
            ids << ds.FieldByName(S("LL_ID"))->AsInteger();
            ds.Next();
        }
        ds.Locate(S("LL_ID"), huidig);
        return ids;
    }

    bool FGevonden = false;
};

TEST_F(VwosearchcursistTest, TheNumberOrTheNamesChooseTheCandidate)
{
    const QDate raes(1984, 9, 13);
    struct
    {
        const char* Geval;
        const char* Voornaam;
        const char* Naam;
        QDate Geboortedatum;
        qint64 RR;
        // True as soon as rows remain, even if none of them is preselected: with an empty first
        // name the three persons with that birth date are still listed, while Bestaand is false.
        bool Gevonden;
        bool OpNummer;
        bool Bestaand;
        int Huidig;            // 0: not asked
        // Raas sorts before Raes, hence 97802 first. The names do not shorten this list, they only
        // decide which row becomes the current one.
        QList<int> Zichtbaar;  // in the sort-name order
        // Eleven digits as text, so 1010112345 becomes "01010112345". An empty QVariant stands for
        // a search on names only, as with -1 and 99999999999.
        QVariant Rijksregnr;   // what the server got
    } const cases[] = {
        {"bis number", "Greet", "Segers", QDate(1972, 12, 1), 72521213672LL, true, true, true, cSegers, {cSegers},
         S("72521213672")},
        {"national number", "Stijn", "Raes", raes, 84091313541LL, true, true, true, cRaes, {cRaes}, S("84091313541")},
        {"unknown number: only those without a number", "Stijn", "Raes", raes, 22222222222LL, true, false, true,
         cRaesZonderNummer, {97802, cRaesZonderNummer}, S("22222222222")},
        {"unknown number and nobody without one", "Sofie", "Aydin", QDate(1985, 4, 12), 11111111111LL, false, false,
         false, 0, {}, S("11111111111")},
        {"no number (-1): names only", "Stijn", "Raes", raes, -1, true, false, true, cRaes,
         {97802, cRaes, cRaesZonderNummer}, QVariant()},
        {"unknown person (99999999999): names only", "Stijn", "Raes", raes, 99999999999LL, true, false, true,
         cRaes, {97802, cRaes, cRaesZonderNummer}, QVariant()},
        {"sort names when the sound differs", "Stein", "Raas", raes, -1, true, false, true, 97802,
         {97802, cRaes, cRaesZonderNummer}, QVariant()},
        {"an empty first name matches nothing", "", "Raes", raes, -1, true, false, false, 0,
         {97802, cRaes, cRaesZonderNummer}, QVariant()},
        {"a leading zero is kept", "Lotte", "Wouters", QDate(2001, 1, 1), 1010112345LL, false, false, false, 0, {},
         S("01010112345")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        auto dialog = Zoek(c.Voornaam, c.Naam, c.Geboortedatum, c.RR);
        TQumoClientDataSet& ds = *dialog->CDSZoekCursist();
        EXPECT_EQ(FGevonden, c.Gevonden);
        EXPECT_EQ(dialog->GevondenOpRijksregisterNr(), c.OpNummer);
        EXPECT_EQ(Child<QRadioButton>(*dialog, "RBBestaand")->isChecked(), c.Bestaand);
        // A new person is never preselected, not even when nothing is found; the user then has
        // neither option checked and OK stays disabled.
        EXPECT_FALSE(Child<QRadioButton>(*dialog, "RBNieuw")->isChecked());
        EXPECT_EQ(Child<QPushButton>(*dialog, "BOK")->isEnabled(), c.Bestaand);
        if (c.Huidig) {
            // For 22222222222 Raes drops out because he has a number of his own. The names then
            // select 97801, although 97802 comes first in the list.
            EXPECT_EQ(ds.FieldByName(S("LL_ID"))->AsInteger(), c.Huidig);
        }
        EXPECT_EQ(Zichtbaar(ds), c.Zichtbaar);
        EXPECT_EQ(ds.ParamByName(S("Rijksregnr"))->Value(), c.Rijksregnr);
        EXPECT_EQ(ds.ParamByName(S("WEIGERTRR"))->Value().toString(), S("-"));
        // An empty QVariant gives an empty string, so this also requires an empty number text for
        // the searches on names only.
        EXPECT_EQ(dialog->RijksregisterTekst(), c.Rijksregnr.toString());
    }
}

TEST_F(VwosearchcursistTest, TheHeadingShowsTheBirthDateTheNumberAndTheNames)
{
    struct
    {
        const char* Voornaam;
        const char* Naam;
        qint64 RR;
        // The number part disappears without a number, and the label "Voornaam:" appears only when
        // there is a family name as well: "Lotte" alone is shown bare.
        const char* Kop;
    } const cases[] = {
        {"Lotte", "Wouters", 1010112345LL, "Geboortedatum: 01/01/2001, INSZ nummer: 01010112345\n"
                                           "Familienaam: Wouters, Voornaam: Lotte"},
        {"Lotte", "", -1, "Geboortedatum: 01/01/2001\nLotte"},
        {"", "Wouters", -1, "Geboortedatum: 01/01/2001\nFamilienaam: Wouters"},
    };
    for (const auto& c : cases) {
        auto dialog = Zoek(c.Voornaam, c.Naam, QDate(2001, 1, 1), c.RR);
        // show() returns at once, where exec() would wait for the dialog to be closed.
        dialog->show();
        EXPECT_EQ(Child<QLabel>(*dialog, "LBKop")->text(), S(c.Kop));
        dialog->hide();
    }
}

TEST_F(VwosearchcursistTest, TheQuickFilterNarrowsWithinTheBaseFilter)
{
    auto dialog = Zoek("Stijn", "Raes", QDate(1984, 9, 13), 84091313541LL);
    TQumoClientDataSet& ds = *dialog->CDSZoekCursist();
    auto* zoek = Child<QLineEdit>(*dialog, "EDZoek");
    // Lower-case "stij" finds Stijn, so the quick filter looks at first names and ignores case.
    zoek->setText(S("stij"));
    EXPECT_EQ(Zichtbaar(ds), QList<int>{cRaes});
    // "raa" would fit Raas (97802), but he is outside the rows found by number. A quick filter
    // that replaced the base filter would show him here.
    zoek->setText(S("raa"));
    EXPECT_EQ(Zichtbaar(ds), QList<int>{});
    EXPECT_FALSE(Child<QPushButton>(*dialog, "BOK")->isEnabled());
    // Cleared: the number's rows, not the whole list.
    zoek->clear();
    EXPECT_EQ(Zichtbaar(ds), QList<int>{cRaes});

    // Without a number the quick filter alone holds.
    auto namen = Zoek("Stijn", "Raes", QDate(1984, 9, 13), -1);
    // Same letters as above, now in capitals and with no base filter, so 97802 does appear.
    Child<QLineEdit>(*namen, "EDZoek")->setText(S("RAA"));
    EXPECT_EQ(Zichtbaar(*namen->CDSZoekCursist()), QList<int>{97802});
    Child<QLineEdit>(*namen, "EDZoek")->clear();
    EXPECT_EQ(Zichtbaar(*namen->CDSZoekCursist()).size(), 3);
}

TEST_F(VwosearchcursistTest, ASearchAgainStartsFromTheRowsAsRead)
{
    auto dialog = Zoek("Stijn", "Raes", QDate(1984, 9, 13), 84091313541LL);
    EXPECT_EQ(Zichtbaar(*dialog->CDSZoekCursist()), QList<int>{cRaes});
    // Only the number changes; the names, birth date and connection from Zoek stay in place for
    // the second search.
    dialog->SetRijksRegisterNr(-1);
    EXPECT_TRUE(dialog->DoSearch());
    EXPECT_EQ(dialog->BasisFilter(), QString());
    // If the first search's filter were still active, only Raes would be left. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Zichtbaar(*dialog->CDSZoekCursist()), (QList<int>{97802, cRaes, cRaesZonderNummer}));
}

TEST_F(VwosearchcursistTest, ANewPersonIsRefusedAfterAMatchByNumber)
{
    auto dialog = Zoek("Greet", "Segers", QDate(1972, 12, 1), 72521213672LL);
    auto* nieuw = Child<QRadioButton>(*dialog, "RBNieuw");
    // The click is answered with a message and the choice goes back to the existing person, so the
    // OK below still yields the candidate found by number.
    nieuw->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er is een cursist gevonden met dit INSZ nummer.\r\nEr moet gekozen worden voor bestaande cursist")});
    FDialogs.Clear();
    EXPECT_TRUE(Child<QRadioButton>(*dialog, "RBBestaand")->isChecked());
    EXPECT_FALSE(nieuw->isChecked());
    Child<QPushButton>(*dialog, "BOK")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->LeerlingID(), cSegers);
}

TEST_F(VwosearchcursistTest, TheChoicesSetTheParticipant)
{
    // A new person, where no number matched.
    auto nieuw = Zoek("Stijn", "Raes", QDate(1984, 9, 13), -1);
    Child<QRadioButton>(*nieuw, "RBNieuw")->click();
    EXPECT_EQ(FDialogs.Count(), 0);
    Child<QPushButton>(*nieuw, "BOK")->click();
    EXPECT_EQ(nieuw->result(), QDialog::Accepted);
    // -1 stands for a new person, but a cancelled dialog returns it too, as checked below; only
    // result() tells the two apart.
    EXPECT_EQ(nieuw->LeerlingID(), -1);
    // A double click chooses the row.
    auto dubbel = Zoek("", "", QDate(1984, 9, 13), -1);
    // Fatal on failure, since the double click takes whichever row is current.
    ASSERT_TRUE(dubbel->CDSZoekCursist()->Locate(S("LL_ID"), cRaes));
    Child<TQumoDBgrid>(*dubbel, "GRCursisten")->OnDblClick();
    EXPECT_EQ(dubbel->result(), QDialog::Accepted);
    EXPECT_TRUE(Child<QRadioButton>(*dubbel, "RBBestaand")->isChecked());
    EXPECT_EQ(dubbel->LeerlingID(), cRaes);
    // Cancel.
    auto annuleer = Zoek("Stijn", "Raes", QDate(1984, 9, 13), -1);
    Child<QPushButton>(*annuleer, "BAnnuleren")->click();
    EXPECT_EQ(annuleer->result(), QDialog::Rejected);
    EXPECT_EQ(annuleer->LeerlingID(), -1);
}

TEST_F(VwosearchcursistTest, TheDetailsShowTheEarlierCourses)
{
    auto dialog = Zoek("Stijn", "Raes", QDate(1984, 9, 13), -1);
    TQumoClientDataSet& ds = *dialog->CDSZoekCursist();
    // Raes followed NT2 in 2025-2026 and Spanish in 2026-2027.
    ASSERT_TRUE(ds.Locate(S("LL_ID"), cRaes));
    QString caption;
    QStringList modules;
    // Must be registered before BDetails is clicked: that click opens the details modally and
    // returns only after this handler has closed them with BSluiten. The results are therefore
    // copied out to the captured variables and checked afterwards.
    Modaldialogs::OnModal<TVWOSearchCursistDetailsForm>([&](TVWOSearchCursistDetailsForm& details) {
        caption = details.windowTitle();
        TDataSet* curricula = details.DataSource()->DataSet();
        curricula->First();
        while (!curricula->Eof()) {
            modules << curricula->FieldByName(S("VOM_CODE"))->AsString();
            curricula->Next();
        }
        details.findChild<QPushButton*>(S("BSluiten"))->click();
    });
    Child<QPushButton>(*dialog, "BDetails")->click();
    EXPECT_EQ(caption, S("Gevolgde cursussen voor Stijn Raes (13/09/1984)"));
    // The most recent school year comes first: Spanish from 2026-2027, then NT2 from 2025-2026.
    EXPECT_EQ(modules, (QStringList{S("SPA-1.1"), S("NT2-A1.1")}));
    // The details query follows the current row of the candidate list, here the one located above.
    EXPECT_EQ(dialog->CDSVorigeCurricula()->ParamByName(S("LL_ID"))->AsInteger(), cRaes);
    EXPECT_EQ(FDialogs.Count(), 0);

    // The namesake followed nothing.
    ASSERT_TRUE(ds.Locate(S("LL_ID"), cRaesZonderNummer));
    // No handler is needed this time, because a person without courses gets a message instead of
    // the details dialog.
    Child<QPushButton>(*dialog, "BDetails")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen cursusgegevens beschikbaar voor deze persoon.")});
    FDialogs.Clear();

    // Created without a candidate, the form falls back to a title for an unknown person.
    TVWOSearchCursistDetailsForm leeg;
    EXPECT_EQ(leeg.windowTitle(), S("Gevolgde cursussen voor onbekende cursist"));
}

} // namespace
