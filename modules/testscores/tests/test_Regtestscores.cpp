// The tests module's one ordered registration: the 20 rows with their
// captions, top menus and paths (the official learning areas a plain form
// under "E&xtra"), the whole table in order with stand-in classes, the
// rows the module holds now, one registration however often the module
// initialises; the rules of the screens; and the common selection of
// institution, school year and test period model on the demo school.

#include "Frmtoetsbrowse.h"
#include "Regtestscores.h"
#include "Toetsregels.h"
#include "Toetsschermen.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Datasetkolom.h"
#include "Qtprint.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QHash>
#include <QPointer>
#include <QTemporaryDir>

namespace {

// Fixture for the registration table and the class list screen. Registered() reads the form
// manager's definitions back as text, so a test compares the whole registration, order included,
// in one go.
class RegtestscoresTest : public TModuleTest
{
protected:
    RegtestscoresTest() : TModuleTest("RegtestscoresTest") {}

    // "kind|class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        // The path holds bars of its own, so only the kind and the class can be cut out by
        // position. In "F|TOffLeerGebiedenForm|E&xtra|&Officiële Tabellen|Leergebieden|" the path
        // is the three middle parts and the empty end is the top menu.
        QStringList rows;
        // Only definitions of this module are kept, because the manager can hold those of others
        // too. The rows keep the order in which FormDefs gives them.
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("testscores"))
                rows << S(def->Kind == TQumoFormKind::fkForm ? "F" : "M") + S("|") + def->ClassName() + S("|")
                            + def->MenuPath + S("|") + def->TopMenu;
        return rows;
    }
};

// Registers every row of the table with a plain form in place of the real screen, so the outcome
// depends on the table alone and not on the screens the module holds.
TEST_F(RegtestscoresTest, TheWholeTableIsRegisteredInItsOrder)
{
    const QList<Regtestscores::TRegistratie>& rows = Regtestscores::Registraties();
    ASSERT_EQ(rows.size(), 20);
    // Class name to form class, the lookup RegisterForms is given. A QHash has no fixed order, so
    // the order checked below can only come from the table itself.
    QHash<QString, TQumoFormClass> standIns;
    for (int i = 0; i < rows.size(); ++i) {
        // The numbers run from 1 without gaps: the row at index 0 carries 1, the one at index 19
        // carries 20. A row put in the middle means renumbering those after it.
        EXPECT_EQ(rows[i].Nummer, i + 1);
        standIns.insert(S(rows[i].ClassName),
                        TQumoFormClass{S(rows[i].ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    }
    Regtestscores::RegisterForms(FormManager(), standIns);
    // Just the third row is a form of kind F; the others are M. Rows that end in two bars have
    // neither a path nor a top menu.
    EXPECT_EQ(Registered(),
              (QStringList{
                  S("M|TToetsBrowseInstellingenForm||"),
                  S("M|TToetsBrowseKlassenForm||"),
                  S("F|TOffLeerGebiedenForm|E&xtra|&Officiële Tabellen|Leergebieden|"),
                  S("M|TOffLeerDomeinenForm||"),
                  S("M|TOffLeerDoelenForm||"),
                  S("M|TIngLeerGebiedForm|Toetsen|Ingerichte leergebieden|Rapporten"),
                  S("M|TIngLeerDomeinForm|Toetsen|Ingerichte leerdomeinen|Rapporten"),
                  S("M|TToetsenRapportPeriodesForm|Toetsen|Beheren rapportperiodes|Rapporten"),
                  S("M|TMijnleerlingGroepenForm|Toetsen|Mijn leerlinggroepen|Rapporten"),
                  S("M|TCopyLeerlingGroepenForm|Toetsen|Overzetten leerlinggroepen van leerkrachten|Rapporten"),
                  S("M|TLeerkrachtToetsenForm|Toetsen|Mijn toetsen|Rapporten"),
                  S("M|TToetsResultaatForm||"),
                  S("M|TToetsVakResultaatForm|Toetsen|Leergebied resultaten ingeven|Rapporten"),
                  S("M|TToetsenCheckForm|Toetsen|Toetsen en punten voor rapport nakijken|Rapporten"),
                  S("M|TToetsRapportCommentaarForm|Toetsen|Ingave rapportcommentaar|Rapporten"),
                  S("M|TPrintToetsenRapportForm|Toetsen|Rapport afdrukken|Rapporten"),
                  S("M|TToetsenRapportInKastForm|Toetsen|Afgedrukte rapporten in kast plaatsen|Rapporten"),
                  S("M|TToetsResultaatOverzichtForm|Toetsen|Overzicht resultaten per periodes|Rapporten"),
                  S("M|TToetsResultatenPerLeergebiedForm|Toetsen|Overzicht resultaten per leergebied|Rapporten"),
                  S("M|TToetsSymbolenForm|Keuzelijsten|Toets symbolen|Schoolstructuur"),
              }));
}

// Goes through the real module: first the classes it registers, then the caption of each created
// screen, and last a second initialisation that may not add rows.
TEST_F(RegtestscoresTest, ThePluginRegistersTheScreensItHoldsOnceWithTheirCaptions)
{
    LoadModule("testscores");
    // section(u'|', 1, 1) counts from 0 and so takes the class name:
    // "M|TToetsSymbolenForm|Keuzelijsten|..." gives "TToetsSymbolenForm".
    QStringList classes;
    for (const QString& row : Registered())
        classes << row.section(u'|', 1, 1);
    EXPECT_EQ(classes, (QStringList{S("TToetsBrowseInstellingenForm"), S("TToetsBrowseKlassenForm"),
                                    S("TOffLeerGebiedenForm"), S("TOffLeerDomeinenForm"), S("TOffLeerDoelenForm"),
                                    S("TIngLeerGebiedForm"), S("TIngLeerDomeinForm"),
                                    S("TToetsenRapportPeriodesForm"), S("TMijnleerlingGroepenForm"),
                                    S("TCopyLeerlingGroepenForm"), S("TLeerkrachtToetsenForm"), S("TToetsResultaatForm"),
                                    S("TToetsVakResultaatForm"), S("TToetsenCheckForm"),
                                    S("TToetsRapportCommentaarForm"), S("TPrintToetsenRapportForm"),
                                    S("TToetsenRapportInKastForm"), S("TToetsResultaatOverzichtForm"),
                                    S("TToetsResultatenPerLeergebiedForm"), S("TToetsSymbolenForm")}));
    // Each screen carries the caption of its row.
    for (const Regtestscores::TRegistratie& row : Regtestscores::Registraties()) {
        // A class that was not registered is passed over here, since the comparison above has
        // already reported it and does not stop the test. When that comparison holds, no row is
        // skipped.
        if (!classes.contains(S(row.ClassName)))
            continue;
        // Made without a parent, so the unique_ptr is the owner and each screen is gone before the
        // next one is made.
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(row.ClassName)));
        // An assertion that stops the test, because the next line reads the caption through this
        // pointer.
        ASSERT_NE(form, nullptr) << row.ClassName;
        EXPECT_EQ(form->Caption(), S(row.Caption)) << row.ClassName;
    }
    // The number of rows is taken before the extra Initialize, so the check after it shows that a
    // repeated call leaves the registrations as they were.
    const int count = Registered().size();
    Regtestscores::Initialize(FormManager());
    EXPECT_EQ(Registered().size(), count);
    // Loading the module counts for one and the call above for another. The check is a lower
    // bound, so further initialisations in the same process do not upset it.
    EXPECT_GE(Regtestscores::InitializationCount(), 2);
    // Pairs with the explicit Initialize above.
    Regtestscores::Finalize();
}

// Reads the class list's fixed settings from a screen made without a master, then follows its
// default link by name to the screen it opens.
TEST_F(RegtestscoresTest, TheClassListOpensTheReportCommentsOnceThatScreenIsThere)
{
    LoadModule("testscores");
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TToetsBrowseKlassenForm")));
    auto* klassen = dynamic_cast<TToetsBrowseKlassenForm*>(made.get());
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(klassen->HelpContext(), 800102);
    EXPECT_EQ(klassen->DefaultBrowserForm(), S("TToetsBrowseInstellingenForm"));
    EXPECT_EQ(klassen->FieldsToParams(), QStringList{S("KL_ID")});
    EXPECT_EQ(klassen->DefaultLink(), S("Rapport commentaar"));
    // Looked up by the same text that DefaultLink gives. The two have to stay equal, or the
    // default would name a link that does not exist.
    const TQumoFormLink* link = klassen->FormLinkByName(S("Rapport commentaar"));
    ASSERT_NE(link, nullptr);
    // The link names its target by class name only, here row 15 of the registration table.
    // Renaming that class means changing the text in the table and in the link together.
    EXPECT_EQ(link->FormClassName, S("TToetsRapportCommentaarForm"));
    // The report comments are there: the link is offered.
    EXPECT_TRUE(TQumoDBForm::IsLinkVisible(*link));
    EXPECT_EQ(klassen->OfferedFormLinks().size(), 1);
}

// Opens the class list together with its institution list, moves the institution, and checks that
// both the rows and the report parameters follow.
TEST_F(RegtestscoresTest, TheClassListFollowsItsInstitutionAndHandsItToReports)
{
    LoadModule("testscores");
    // The form is made inside the action below and outlives it. A QPointer turns null by itself if
    // the form is deleted in between, and the cast and assertion below then catch it.
    QPointer<TQumoForm> geopend;
    Qumodlg::RunAction([&] { geopend = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TToetsBrowseKlassenForm")); });
    auto* klassen = dynamic_cast<TToetsBrowseKlassenForm*>(geopend.data());
    ASSERT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // The institution list comes along because it is the class list's default browser; nothing
    // else in this test opens it.
    auto* instellingen = dynamic_cast<TToetsBrowseInstellingenForm*>(klassen->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // Moving the master's cursor is all that is done here; the class list has to pick up the new
    // institution by itself.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 2));
    // Without a row the loop below would have nothing to compare and would pass unnoticed.
    ASSERT_FALSE(klassen->CDSBrowse()->IsEmpty());
    for (const QString& is : Datasetkolom::Waarden(*klassen->CDSBrowse(), "IS_ID"))
        EXPECT_EQ(is, S("2"));
    QStringList params;
    // The handler only copies the lines it is handed. An IS_ID=2 found in them was therefore put
    // there by the screen, not by the test.
    klassen->OnGetPrintParams = [&params](TQumoForm&, QStringList& lines) { params = lines; };
    // Removed with its contents at the end of the test, the exported PDF included.
    QTemporaryDir dir;
    klassen->ReportExport(klassen->DefaultReportName(), S("PDF"), dir.filePath(S("klassen.pdf")), false);
    EXPECT_TRUE(params.contains(S("IS_ID=2"))) << params.join(u'|').toStdString();
}

// ------------------------------------------------------------------ rules

TEST(Toetsregels, FiltersJoinTheChosenPartsOnly)
{
    EXPECT_EQ(Toetsregels::VeldFilter("OLG_CATEGORIE_FKP", 98801), S("(OLG_CATEGORIE_FKP=98801)"));
    // -1 stands for "nothing chosen" and leaves the filter empty, while 0 is an ordinary value
    // that does filter, as the next line shows.
    EXPECT_EQ(Toetsregels::VeldFilter("ILG_ID", -1), QString());
    EXPECT_EQ(Toetsregels::VeldFilter("ILG_ID", 0), S("(ILG_ID=0)"));
    // The four combinations of chosen and not chosen. Both filters treat the category alike, but
    // the area is ILG_ID in the official one and ILM_INGLEERGEBIED_FK in the other. AND appears
    // only between two chosen parts, so 5 with -1 leaves no loose AND behind.
    const struct
    {
        qint64 Categorie;
        qint64 Gebied;
        const char* Officieel;
        const char* Ingericht;
    } cases[] = {
        {-1, -1, "", ""},
        {5, -1, "(OLG_CATEGORIE_FKP=5)", "(OLG_CATEGORIE_FKP=5)"},
        {-1, 7, "(ILG_ID=7)", "(ILM_INGLEERGEBIED_FK=7)"},
        {5, 7, "(OLG_CATEGORIE_FKP=5) AND (ILG_ID=7)", "(OLG_CATEGORIE_FKP=5) AND (ILM_INGLEERGEBIED_FK=7)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Toetsregels::OffDomeinenFilter(c.Categorie, c.Gebied), S(c.Officieel)) << c.Categorie << c.Gebied;
        EXPECT_EQ(Toetsregels::IngDomeinenFilter(c.Categorie, c.Gebied), S(c.Ingericht)) << c.Categorie << c.Gebied;
    }
    // A grade may be negative, so -3 is a real grade here and gives a condition, whereas the -1
    // for the category means none and gives nothing.
    EXPECT_EQ(Toetsregels::LeergebiedLookupFilter(-3, -1), S("(ILG_LEERJAAR=-3)"));
    EXPECT_EQ(Toetsregels::LeergebiedLookupFilter(10, 4), S("(ILG_LEERJAAR=10) AND (OLG_CATEGORIE_FKP=4)"));
}

// From -3 up to and including 10 makes 10 + 3 + 1 = 14 grades, because 0 counts as one too.
TEST(Toetsregels, TheGradesRunFromMinusThreeToTen)
{
    const QStringList jaren = Toetsregels::Leerjaren();
    ASSERT_EQ(jaren.size(), 14);
    EXPECT_EQ(jaren.first(), S("-3"));
    EXPECT_EQ(jaren.last(), S("10"));
    EXPECT_TRUE(jaren.contains(S("0")));
}

// Letters are trimmed and put in upper case. They are kept for the letter type alone, and for that
// type they are required.
TEST(Toetsregels, LettersAreUpperCaseForLetterQuotationOnly)
{
    EXPECT_EQ(Toetsregels::VerlaatLetters(S("  abc ")), S("ABC"));
    EXPECT_EQ(Toetsregels::BewaarLetters(Toetsregels::tqLetter, S("abc")), S("ABC"));
    for (int type : {int(Toetsregels::tqPunten), int(Toetsregels::tqSymbool)})
        EXPECT_EQ(Toetsregels::BewaarLetters(type, S("abc")), QString()) << type;
    // Spaces count as no letters, since the text is trimmed before it is tested.
    for (const char* leeg : {"", "   "}) {
        // The message matters as well as the throw, which is why this is a try block and not
        // EXPECT_THROW. ADD_FAILURE is reached only when BewaarLetters returns normally.
        try {
            Toetsregels::BewaarLetters(Toetsregels::tqLetter, S(leeg));
            ADD_FAILURE() << "no error for '" << leeg << "'";
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), S("Minstens 1 letter is noodzakelijk!"));
        }
    }
    // The position in the list is the type's value: 0, 1, 2. The list has the plural "Punten"
    // where the text of a single type 0 is "Punt", so neither can be taken from the other.
    EXPECT_EQ(Toetsregels::TypeQuoteringen(), (QStringList{S("Punten"), S("Letter"), S("Symbool")}));
    const struct
    {
        // A QVariant, so that a null field value can be among the cases. Null gives an empty text,
        // and an unknown type such as 3 is shown as its number.
        QVariant Type;
        const char* Tekst;
    } teksten[] = {{0, "Punt"}, {1, "Letter"}, {2, "Symbool"}, {3, "3"}, {QVariant(), ""}};
    for (const auto& t : teksten)
        EXPECT_EQ(Toetsregels::TypeQuoteringTekst(t.Type), S(t.Tekst)) << t.Type.toString().toStdString();
}

// The kept choice goes through two steps: KeuzeStandaard builds it from what the user entered, and
// NieuwDomein applies it to a new domain only while AddAll is set.
TEST(Toetsregels, ANewDomainTakesTheKeptQuotationOnlyWhileAllAreAdded)
{
    Toetsregels::TDomeinStandaard standaard;
    standaard.TypeQuotering = Toetsregels::tqLetter;
    standaard.Appreciatie = true;
    standaard.Letters = S("ABC");
    // AddAll has not been set yet, so type, appreciation and letters are all ignored and the new
    // domain gets 0, "-" and no letters.
    const Toetsregels::TNieuwDomein enkel = Toetsregels::NieuwDomein(standaard);
    EXPECT_EQ(enkel.TypeQuotering, 0);
    EXPECT_EQ(enkel.Appreciatie, S("-"));
    EXPECT_EQ(enkel.Letters, QString());
    standaard.AddAll = true;
    const Toetsregels::TNieuwDomein alle = Toetsregels::NieuwDomein(standaard);
    EXPECT_EQ(alle.TypeQuotering, 1);
    EXPECT_EQ(alle.Appreciatie, S("+"));
    EXPECT_EQ(alle.Letters, S("ABC"));
    // The letters of another type are not kept.
    const Toetsregels::TDomeinStandaard symbool = Toetsregels::KeuzeStandaard(standaard, Toetsregels::tqSymbool, false, S("xy"));
    EXPECT_EQ(symbool.Letters, QString());
    // KeuzeStandaard replaces the type, the appreciation and the letters but carries AddAll over,
    // so adding all goes on after a changed choice.
    EXPECT_TRUE(symbool.AddAll);
    // AddAll is still set here, so this "-" comes from the false passed to KeuzeStandaard and not
    // from the fallback for a single domain.
    EXPECT_EQ(Toetsregels::NieuwDomein(symbool).Appreciatie, S("-"));
    EXPECT_EQ(Toetsregels::KeuzeStandaard(standaard, Toetsregels::tqLetter, true, S(" xy ")).Letters, S("XY"));
    // The same demand for at least one letter holds here: a single space is nothing after
    // trimming.
    EXPECT_THROW(Toetsregels::KeuzeStandaard(standaard, Toetsregels::tqLetter, true, S(" ")), EClientError);
    // The next order is the given one plus two, so 0 gives 2 and 3 gives 5. Periods differ:
    // NieuwePeriodeVolgorde adds one.
    EXPECT_EQ(Toetsregels::NieuweVolgorde(0), 2);
    EXPECT_EQ(Toetsregels::NieuweVolgorde(3), 5);
}

TEST(Toetsregels, CopyingNeedsTwoGrades)
{
    try {
        Toetsregels::CheckKopie(2, 2);
        ADD_FAILURE() << "copying a grade onto itself";
    } catch (const EClientError& e) {
        // The comparison is exact, and the line breaks in this text are \n\r, not the \r\n of the
        // other messages.
        EXPECT_EQ(e.Message(), S("Van en naar leerjaar moeten verschillend zijn.\n\r\n\rCopieren afgebroken!"));
    }
    EXPECT_NO_THROW(Toetsregels::CheckKopie(1, 2));
    // The job data are the three arguments in the order given. The job reads them by position, so
    // that order is part of the contract.
    EXPECT_EQ(Toetsregels::KopieJobData(1, -3, 10), (QVariantList{1, -3, 10}));
}

TEST(Toetsregels, SymbolsAreFiveAtMostOfTwentyFourPixels)
{
    // The number of symbols already there, whether one more is allowed, and the value it would
    // get. With 5 present the value is still worked out as 6: NieuweSymboolQuotering only adds one
    // and leaves the limit to SymboolToevoegenToegestaan.
    const struct
    {
        int Aantal;
        bool Toegestaan;
        int Quotering;
    } aantallen[] = {{0, true, 1}, {4, true, 5}, {5, false, 6}};
    for (const auto& a : aantallen) {
        EXPECT_EQ(Toetsregels::SymboolToevoegenToegestaan(a.Aantal), a.Toegestaan) << a.Aantal;
        EXPECT_EQ(Toetsregels::NieuweSymboolQuotering(a.Aantal), a.Quotering) << a.Aantal;
    }
    // The two spaces after "max." belong to the text, which is compared exactly.
    const QString fout = S("Foutief symbool, mag max.  24x24 zijn.");
    // Width and height are limited separately, so 25 × 24 and 24 × 25 both fail. There is no lower
    // limit besides the 1 × 1 tried here.
    const struct
    {
        QSize Grootte;
        bool Goed;
    } groottes[] = {{{24, 24}, true}, {{1, 1}, true}, {{25, 24}, false}, {{24, 25}, false}};
    for (const auto& g : groottes)
        EXPECT_EQ(Toetsregels::SymboolFout(g.Grootte), g.Goed ? QString() : fout)
            << g.Grootte.width() << "x" << g.Grootte.height();
    // A round trip: the picture is turned into its stored stream and read back, and size and
    // colour must survive it.
    QImage beeld(24, 24, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    const QImage terug = Toetsregels::SymboolBeeld(Toetsregels::SymboolStroom(beeld));
    EXPECT_EQ(terug.size(), QSize(24, 24));
    EXPECT_EQ(terug.pixelColor(3, 3), QColor(Qt::red));
    // An empty stream gives a null image and no exception, so a caller can test with isNull.
    EXPECT_TRUE(Toetsregels::SymboolBeeld(QByteArray()).isNull());
}

TEST(Toetsregels, TheTestPeriodModelAndItsStandardPeriods)
{
    // The code is a T before the school year's code. The description takes the year as a number,
    // because it also needs the next one: 2024 gives "2024 - 2025".
    EXPECT_EQ(Toetsregels::PeriodeModelCode(S("2024")), S("T2024"));
    EXPECT_EQ(Toetsregels::PeriodeModelOmschrijving(2024), S("Toetsenrapport voor schooljaar 2024 - 2025"));
    EXPECT_EQ(Toetsregels::PeriodeModelVraag(S("2024")),
              S("Periodemodel voor het geselecteerde jaar 2024 niet gevonden!\r\nToevoegen periodemodel?"));
    const QList<Toetsregels::TStandaardPeriode> periodes = Toetsregels::StandaardPeriodes();
    QStringList codes;
    for (const auto& p : periodes)
        codes << p.Code;
    // The months run in the order of a school year, from September to June, with no period for
    // July and August.
    EXPECT_EQ(codes, (QStringList{S("SEP"), S("OKT"), S("NOV"), S("DEC"), S("JAN"), S("FEB"), S("MAA"), S("APR"),
                                  S("MEI"), S("JUN")}));
    // Stops the test on another number, as first, last and at(6) below need the elements to be
    // there.
    ASSERT_EQ(periodes.size(), 10);
    EXPECT_EQ(periodes.first().Omschrijving, S("Rapport voor de maand september"));
    EXPECT_EQ(periodes.at(6).Omschrijving, S("Rapport voor de maand maart"));
    EXPECT_EQ(periodes.first().Volgorde, 2);
    EXPECT_EQ(periodes.last().Volgorde, 20);
    EXPECT_EQ(Toetsregels::MaxVolgorde({2, 20, 4}), 20);
    EXPECT_EQ(Toetsregels::NieuwePeriodeVolgorde(Toetsregels::MaxVolgorde({2, 20, 4})), 21);
    // Without periods the highest order is 0, so the first period added gets order 1.
    EXPECT_EQ(Toetsregels::MaxVolgorde({}), 0);
}

// A single institution is taken whatever the preference, even one for another school. Out of
// several only the preferred one counts, and only if it is in the list. All else, an empty list
// included, gives -1 and leaves the choice open.
TEST(Toetsregels, TheInstitutionChosenOfTheUsersOwn)
{
    const struct
    {
        QList<qint64> Instellingen;
        qint64 Voorkeur;
        qint64 Gekozen;
    } cases[] = {
        {{2}, -1, 2}, {{2}, 1, 2}, {{1, 2}, 2, 2}, {{1, 2}, 3, -1}, {{1, 2}, -1, -1}, {{}, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Toetsregels::KiesInstelling(c.Instellingen, c.Voorkeur), c.Gekozen) << c.Voorkeur;
}

// ------------------------------------------------- the common selections

class ToetsSelectiesTest : public TModuleTest
{
protected:
    ToetsSelectiesTest() : TModuleTest("ToetsSelectiesTest") {}

    // The base class goes first, because the screen takes its connection from FServer. The
    // selections are built last, on a screen that is already connected.
    void SetUp() override
    {
        TModuleTest::SetUp();
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FSelecties = std::make_unique<TToetsSelecties>(FScherm.get());
    }

    // The reverse of SetUp: the selections were built on the screen and go before it, and both go
    // before the base class cleans up.
    void TearDown() override
    {
        FSelecties.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    // The administrator works as Ann Smets, with contracts in Sint-Michiels
    // (2) and the adult-education centre (95301).
    static constexpr int cAnnSmets = 5;

    // A service contract of Ann Smets in the institution.
    void Contract(int id, int instelling, const char* van, const char* tot)
    {
        // %3 is used twice, so school and institution get the same id. %5 stands without quotes
        // because the end date is either a quoted date or a bare NULL for a contract that is still
        // running.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
               "VALUES (%1, %2, %3, %3, '%4', %5)")
                 .arg(id)
                 .arg(cAnnSmets)
                 .arg(instelling)
                 .arg(S(van))
                 .arg(tot ? S("'%1'").arg(S(tot)) : S("NULL")));
    }

    // Declared before FSelecties, so that even without TearDown the members are destroyed in the
    // right order, the selections first.
    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TToetsSelecties> FSelecties;
};

TEST_F(ToetsSelectiesTest, TheInstitutionIsTheOnlyOneOrThePreferredOne)
{
    // Her contract in the centre ended before the work date: one left.
    Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2020-06-30' WHERE DV_ID = 92901"));
    EXPECT_EQ(FSelecties->OpenInstellingen(), 2);
    EXPECT_EQ(FSelecties->DienstverbandID(), 6);
    EXPECT_EQ(Datasetkolom::Waarden(*FSelecties->Instellingen(), "IS_CODE"), QStringList{S("SMZ")});
    // Untouched by a preference for another school.
    Adminprefs::VoorkeurInstelling() = 1;
    // Only one institution is left, so the preference for 1 is not even considered and the result
    // stays 2.
    EXPECT_EQ(FSelecties->OpenInstellingen(), 2);

    // A second contract, in De Zonnebloem; one that ended before the work
    // date does not count.
    Contract(9701, 1, "2020-09-01", nullptr);
    Contract(9702, 1, "2010-09-01", "2015-06-30");
    // The preferred school, and the institution and contract expected for it. The contract follows
    // the institution: 1 brings 9701, 2 brings 6. No preference (-1) and a school that is not hers
    // (7) choose nothing, and the contract is then -1 too.
    const struct
    {
        int Voorkeur;
        qint64 Instelling;
        qint64 Contract;
    } cases[] = {{1, 1, 9701}, {2, 2, 6}, {-1, -1, -1}, {7, -1, -1}};
    for (const auto& c : cases) {
        Adminprefs::VoorkeurInstelling() = c.Voorkeur;
        EXPECT_EQ(FSelecties->OpenInstellingen(), c.Instelling) << c.Voorkeur;
        EXPECT_EQ(FSelecties->DienstverbandID(), c.Contract) << c.Voorkeur;
        // Two rows, not three: the ended contract 9702 adds no second row for institution 1. The
        // list stays complete whatever was chosen from it.
        EXPECT_EQ(FSelecties->Instellingen()->RecordCount(), 2);
    }
    // The last case left nothing chosen. A choice by hand sets the institution and brings its
    // contract along without opening the list again.
    FSelecties->KiesInstelling(1);
    EXPECT_EQ(FSelecties->InstellingID(), 1);
    EXPECT_EQ(FSelecties->DienstverbandID(), 9701);
}

// The user id is a parameter of the query, but the answer has to depend on the session. A client
// that sends another id must not get that user's institutions.
TEST_F(ToetsSelectiesTest, TheServerListsTheSessionsOwnInstitutionsWhateverUserIsSent)
{
    // Another login, Katrien Van Acker's, teaches in De Zonnebloem (1) and
    // Sint-Michiels (2).
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = 902 WHERE PS_ID = 1"));
    TQumoClientDataSet lijst(S("DSPSelectMijnInstellingen"));
    lijst.SetConnection(FServer.Connection());
    lijst.ParamByName(S("U_ID"))->SetValue(902);
    lijst.ParamByName(S("WerkDatum"))->SetValue(QDate(2026, 12, 17));
    lijst.ParamByName(S("FilterDatum"))->SetValue(1);
    lijst.Open();
    // If 902 were followed, the list would hold institutions 1 and 2. It holds 2 and 95301, with
    // the contracts 6 and 92901 of the logged-in user.
    EXPECT_EQ(Datasetkolom::Waarden(lijst, "IS_ID"), (QStringList{S("2"), S("95301")}));
    EXPECT_EQ(Datasetkolom::Waarden(lijst, "DV_ID"), (QStringList{S("6"), S("92901")}));
}

TEST_F(ToetsSelectiesTest, TheTestPeriodModelOfTheSchoolYearIsFoundOrTheScreensTextShown)
{
    // School year 2024 on the work date of November 2024.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (9724, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
           "'2025-08-31')"));
    // Set before anything is opened, since contracts and school year are both looked up by this
    // date. 12 November 2024 lies between 2024-09-01 and 2025-06-30, which gives year 9724.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 12), QTime(8, 0));
    Contract(9703, 1, "2020-09-01", nullptr);
    Adminprefs::VoorkeurInstelling() = 1;
    // Assertions that stop the test: the search for the model below uses both this institution and
    // this school year.
    ASSERT_EQ(FSelecties->OpenInstellingen(), 1);
    ASSERT_EQ(FSelecties->OpenSchooljaren(), 9724);
    EXPECT_EQ(FSelecties->SchooljaarCode(), S("2024"));

    // Each calling screen passes its own text. A failed search returns false, leaves the id at -1
    // and shows exactly the text passed.
    for (const QString& tekst : {Toetsregels::PeriodeModelOntbreektToetsen(), Toetsregels::PeriodeModelOntbreektRapport()}) {
        EXPECT_FALSE(FSelecties->ZoekPeriodeModel(tekst));
        EXPECT_EQ(FSelecties->PeriodeModelID(), -1);
        EXPECT_EQ(FDialogs.Last().Text, tekst);
    }
    EXPECT_EQ(FDialogs.Texts().size(), 2);
    EXPECT_EQ(Toetsregels::PeriodeModelOntbreektToetsen(),
              S("Periodemodel niet gevonden voor geselecteerd schooljaar!!!\r\nToetsen kunnen niet aangemaakt worden."));
    EXPECT_EQ(Toetsregels::PeriodeModelOntbreektRapport(),
              S("Periodemodel niet gevonden voor opgegeven werkdatum!!!\r\nGegevens kunnen niet opgehaald worden."));

    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_FLAGS) "
           "VALUES (9724, 1, 'T2024', 'Toetsenrapport voor schooljaar 2024 - 2025', 2)"));
    EXPECT_TRUE(FSelecties->ZoekPeriodeModel(Toetsregels::PeriodeModelOntbreektToetsen()));
    EXPECT_EQ(FSelecties->PeriodeModelID(), 9724);
    // Still the two messages from before: a search that succeeds shows nothing.
    EXPECT_EQ(FDialogs.Texts().size(), 2);
}

// One dataset is refreshed for institutions with no, two and one model, and ZetLookup sets the
// look-up after each refresh.
TEST_F(ToetsSelectiesTest, ALookUpIsDisabledWhileEmptyAndTakesASingleRow)
{
    TQumoClientDataSet* modellen = FSelecties->PeriodeModellen();
    TQumoCustomLookupEdit lookup;
    lookup.SetLookupDataSet(modellen, S("MP_ID"), S("MP_CODE"));
    // No rows disable the look-up, two rows enable it without a choice, and a single row is chosen
    // at once, here 9725.
    const struct
    {
        int Instelling;
        bool Enabled;
        qint64 Gekozen;
    } cases[] = {{-1, false, -1}, {1, true, -1}, {2, true, -1}, {95301, true, 9725}};
    // De Zonnebloem has PER6 and, here, T2024; Sint-Michiels TRI1 and the
    // test model T2025; the adult-education centre, here, only T2026.
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_FLAGS) "
           "VALUES (9724, 1, 'T2024', 'Toetsenrapport voor schooljaar 2024 - 2025', 2), "
           "(9725, 95301, 'T2026', 'Toetsenrapport voor schooljaar 2026 - 2027', 2)"));
    for (const auto& c : cases) {
        // Emptied first, so that a choice seen afterwards was made by ZetLookup and is not left
        // from the previous round.
        lookup.SetLookupID(-1);
        modellen->RefreshParam(S("IS_ID"), c.Instelling);
        Toetsschermen::ZetLookup(lookup);
        EXPECT_EQ(lookup.isEnabled(), c.Enabled) << c.Instelling;
        EXPECT_EQ(lookup.GetLookupID(), c.Gekozen) << c.Instelling;
    }
}

} // namespace
