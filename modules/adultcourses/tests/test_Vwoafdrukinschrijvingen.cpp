// The enrolment prints in a batch at the demo centre "CVO Heuvelland": the
// class FOTO-MA of 2026-2027 with Ines Ceulemans, Koen Hendrickx (form C98,
// free flag 3 set) and Sara Indekeu (leave form printed, model BVV), all
// enrolled in the training variant "Fotografie basis". The shared rules alone; the choice dialog; the class-wise prints
// opened from their menu entry: fetching, the ticks by bit, each action of
// the batch with the bits it sets on the server, the PDF files read back
// (and checked by qpdf), the mails on a loopback mail server and the mend
// that marks only what was mailed; the prints per training variant: the
// periods, the free flags, the framework's own preview running the batch.

#include "Dlgvwoafdrukperklaskiesfrm.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmbrowsevwolesgevers.h"
#include "Frmvwoafdrukperingopleidingsvariant.h"
#include "Frmvwoafdrukperklas.h"
#include "Vwoafdrukinschrijvingen.h"
#include "Adultcoursestest.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Afdrukapparaten.h"
#include "Mailpeer.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Searchcontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Vwoafdrukinschrijvingen;

// These are primary keys of demo records. Each belongs to its own table, so the number 98801 can
// stand for a class, a training variant and an enrolment at once, and the names tell which is
// meant.
constexpr int cCentrum = 95301;
constexpr int cKlas = 98801;
constexpr int cKlasWo = 98802;
constexpr int cImvBeeld = 98802;
constexpr int cVariant = 98801;
constexpr int cHendrickx = 98801; // the enrolments
constexpr int cIndekeu = 98802;
constexpr int cCeulemans = 98803;

// Fixture for the tests that open screens. PerKlas and PerVariant bring a screen to the fetched
// state, Vink ticks rows, Kies answers the print choice and starts the batch. Aangevinkt then
// reads the ticks from the screen, Vlaggen reads the stored bits by SQL, and FAfdrukken and FMail
// hold what was printed, previewed, exported or mailed.
class VwoafdrukinschrijvingenTest : public TAdultcoursesTest
{
protected:
    VwoafdrukinschrijvingenTest() : TAdultcoursesTest("VwoafdrukinschrijvingenTest") {}

    void SetUp() override
    {
        // The base prepares the test first; the print manager is started on top of it, before a
        // test opens a screen.
        TAdultcoursesTest::SetUp();
        FAfdrukken.StartPrintManager();
    }

    void TearDown() override
    {
        // The screens close while the server and the print devices of the fixture still exist; the
        // base takes its own part down last.
        SluitAlles();
        // Default settings replace those a mail test worked with. The test without a mail server
        // starts none and counts on finding nothing configured.
        Screenmailer::SaveSettings(TSMTPSettings());
        TAdultcoursesTest::TearDown();
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        // The widget is found by its object name. The method returns a value, so a fatal ASSERT
        // cannot be used here; a missing or differently typed widget is reported by name and null
        // is returned.
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The class-wise prints from the menu on the centre, fetched on the
    // class (and a module variant).
    TVWOAfdrukPerKlasForm* PerKlas(int imv = -1)
    {
        // With the default -1 no module variant is set and the whole class is fetched; an IMV_ID
        // above zero narrows the list. A null result has to be checked by the caller, which each
        // test does with ASSERT_NE.
        auto* form = OpenFromMenu<TVWOAfdrukPerKlasForm>();
        if (!form)
            return nullptr;
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(form->GetMasterBrowserForm()), nullptr);
        // The order follows the screen: the institution fills the class list, and the class in
        // turn fills the list of module variants, so a later field has nothing to choose from
        // before the earlier one is set.
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
        Child<TDBSearchControl>(form, "SCKlas")->SetLookupID(cKlas);
        if (imv > 0)
            Child<TQumoLookupEdit>(form, "LUIngModuleVariant")->SetLookupID(imv);
        Trigger(form, "AOphalen");
        // Messages are collected instead of shown, so an unexpected one during opening or fetching
        // would pass unseen. The texts are printed to tell which one it was.
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // The prints per training variant from the menu on the centre, fetched
    // on the variant of the school year.
    TVWOAfdrukPerIngOpleidingsVariantForm* PerVariant()
    {
        auto* form = OpenFromMenu<TVWOAfdrukPerIngOpleidingsVariantForm>();
        if (!form)
            return nullptr;
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingCursistHulpschermenForm*>(form->GetMasterBrowserForm()), nullptr);
        // The period is left at its starting choice, the school year. A test that wants another
        // period has to open the screen itself, because the period is locked once the list is
        // fetched.
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
        Child<TQumoLookupEdit>(form, "LUIngOpleiding")->SetLookupID(cVariant);
        Trigger(form, "AOphalen");
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // Ticks the enrolment's row as the grid does.
    static void Vink(TVWOAfdrukInschrijvingenBaseForm* form, int vwi, bool aan = true)
    {
        TQumoClientDataSet* ds = form->CDSCursisten();
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the tick.
        ASSERT_TRUE(ds->Locate(S("VWI_ID"), vwi)) << vwi;
        ds->Edit();
        // The dataset keeps yes and no as "+" and "-". The post changes the row in the client
        // dataset, which is what enables the print action; the stored flags stay as they were.
        ds->FieldByName(S("VWI_SELECTED"))->SetAsString(S(aan ? "+" : "-"));
        ds->Post();
    }

    // "VWI_ID" of every ticked row.
    static QStringList Aangevinkt(TVWOAfdrukInschrijvingenBaseForm* form)
    {
        QStringList ids;
        // The walk leaves the dataset at its end, so a test that wants to read a row afterwards
        // has to locate it again. The ids come in the order of the list, not in numerical order.
        TQumoClientDataSet* ds = form->CDSCursisten();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(S("VWI_SELECTED"))->AsString() == S("+"))
                ids << ds->FieldByName(S("VWI_ID"))->AsString();
        return ids;
    }

    // The print choice answered: action, document, the name box.
    void Kies(QWidget* form, int actie, int rapport, bool naamInBestand = true)
    {
        // The answer has to be registered before the action is triggered, because the dialog is
        // modal and the trigger returns only after it is closed. The values are captured by copy
        // for the same reason of timing: the handler runs later than this statement.
        Modaldialogs::OnModal<TVWOAfdrukPerKlasKiesFrmDialoog>([=](TVWOAfdrukPerKlasKiesFrmDialoog& d) {
            // Action first, document second: the dialog enables OK on the choice of a document,
            // and only if an action is already chosen. In the other order the click on OK would do
            // nothing.
            d.CBActie()->setCurrentIndex(actie);
            d.CBFormulier()->setCurrentIndex(rapport);
            d.CBNaamInBestand()->setChecked(naamInBestand);
            d.BOK()->click();
        });
        Trigger(form, "AAfdrukken");
    }

    // VWI_FLAGS of the demo's enrolments of the class.
    QStringList Vlaggen()
    {
        // Two enrolments that the class list does not show, 97303 and 97304, are read along, so a
        // batch that marked too much would be noticed. The sorting by id gives fixed places that
        // tests index: place 2 is Hendrickx and the last is Ceulemans.
        return Rows(S("SELECT VWI_ID || ':' || VWI_FLAGS FROM VWOINSCHRIJVING WHERE VWI_ID IN (98801, 98802, 98803, 97303, "
                      "97304) ORDER BY VWI_ID"));
    }

    QStringList Exports() { return FAfdrukken.Exports(); }

    TAfdrukApparaten FAfdrukken;
    QTemporaryDir FDir;
    TMailPeer FMail;
};

// The flags before any batch. Hendrickx has 8, the bit of free flag 3. Indekeu has 6144, which is
// 2048 for the printed leave form plus 4096, a bit that no batch in these tests adds. Tests
// compare with this list to prove that nothing was marked.
const QStringList cVoor{S("97303:0"), S("97304:0"), S("98801:8"), S("98802:6144"), S("98803:0")};

// --- the rules

TEST(VwoafdrukinschrijvingenRules, TheDocumentsTheirBitsAndTheFileNames)
{
    // The order counts as much as the texts: the position of a name is the document number, since
    // the choice dialog hands back the index of its list.
    EXPECT_EQ(RapportNamen(), (QStringList{S("Inschrijvingsbewijs"), S("Betaald educatief verlof"), S("Steekkaart cursist"),
                                           S("RVA C98")}));
    EXPECT_EQ(RapportBestand(RapportSteekkaart), S("vwosteekkaart.arf"));
    // The lookup ignores upper and lower case; a name that is no document of this batch gives -1.
    EXPECT_EQ(RapportIndex(S("rva c98")), RapportC98);
    EXPECT_EQ(RapportIndex(S("Lijst")), -1);
    struct TGeval
    {
        int Rapport;
        // Place 0 is free flag 1. Free flag n is worth 2 to the power n, so flag 1 adds 2 and flag
        // 5 adds 32; bit value 1 is not used by them.
        std::array<bool, 5> Vrij;
        int Waarde;
    };
    // Only the enrolment proof (8192) and the leave form (2048) carry a bit of their own. The card
    // and the form C98 give 0 unless a free flag is ticked. With all five flags the proof gives
    // 8192 + 62 = 8254. An empty pair of braces means five times false.
    const TGeval gevallen[] = {
        {RapportInschrijving, {}, 8192},
        {RapportBEV, {}, 2048},
        {RapportSteekkaart, {}, 0},
        {RapportC98, {}, 0},
        {RapportSteekkaart, {false, true, false, false, false}, 4},
        {RapportInschrijving, {true, true, true, true, true}, 8192 + 2 + 4 + 8 + 16 + 32},
        {RapportBEV, {false, false, false, false, true}, 2048 + 32},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(VlagWaarde(g.Rapport, g.Vrij), g.Waarde) << g.Rapport;
    // The two booleans ask for the screen and for a PDF; with neither of them the batch goes to
    // the printer.
    EXPECT_EQ(ActieVoorPrintsoort(true, false), ActieScherm);
    EXPECT_EQ(ActieVoorPrintsoort(false, true), ActiePDF);
    EXPECT_EQ(ActieVoorPrintsoort(false, false), ActiePrinter);
    EXPECT_EQ(PdfNaamKlas(S("RVA C98"), S("vermeulen"), S("FOTO-MA"), false), S("RVA C98_vermeulen.pdf"));
    EXPECT_EQ(PdfNaamKlas(S("RVA C98"), S("vermeulen"), S("FOTO-MA"), true), S("RVA C98_vermeulen-FOTO-MA.pdf"));
    // A class code never leads out of the export folder.
    EXPECT_EQ(PdfNaamKlas(S("RVA C98"), S("de/wit"), S("../X"), true), S("RVA C98_de_wit-_X.pdf"));
    // The name per training variant also holds the first name, and its optional last part is the
    // module variant instead of the class code.
    EXPECT_EQ(PdfNaamOpleiding(S("Steekkaart cursist"), S("indekeu"), S("sara"), S("Beeldbewerking"), true),
              S("Steekkaart cursist_indekeu-sara-Beeldbewerking.pdf"));
    EXPECT_EQ(PdfNaamOpleiding(S("Steekkaart cursist"), S("indekeu"), S("sara"), S("Beeldbewerking"), false),
              S("Steekkaart cursist_indekeu-sara.pdf"));
    EXPECT_EQ(MailOnderwerp(S("RVA C98"), S("Fotografie")), S("RVA C98 voor inschrijving in klas \"Fotografie\""));
    EXPECT_EQ(MailBody(S("RVA C98")),
              (QStringList{S("Beste"), QString(), S("In bijlage vindt u het document \"RVA C98\"."), QString()}));
    EXPECT_EQ(MailBijlage(S("RVA C98"), S("Vermeulen"), S("Jan")), S("RVA C98-Vermeulen-Jan.pdf"));
    EXPECT_EQ(MailVerstuurd(2, 3), S("2 van de 3 documenten verstuurd."));
}

// The cases sit on both sides of each border, because the periods are chosen by month: semesters
// start in September and February, trimesters in September, January and May. A date from January
// to August belongs to the school year that began in the year before.
TEST(VwoafdrukinschrijvingenRules, ThePeriodsOfTheTrainingVariantFollowTheMonthOfTheWorkDate)
{
    struct TGeval
    {
        int Keuze;
        QDate Werkdatum, Van, Tot;
    };
    // An example: 31 January 2027 ends the first semester, so 15 January gives 1 September 2026 to
    // 31 January 2027, while 1 February already gives a period that runs to 31 August. The
    // trimester turns the same way between 30 April and 1 May.
    const TGeval gevallen[] = {
        {PeriodeSchooljaar, QDate(2026, 12, 17), QDate(2026, 9, 1), QDate(2027, 8, 31)},
        {PeriodeSchooljaar, QDate(2027, 8, 31), QDate(2026, 9, 1), QDate(2027, 8, 31)},
        {PeriodeWerkdatum, QDate(2026, 12, 17), QDate(2026, 12, 17), QDate(2026, 12, 17)},
        {PeriodeSemester, QDate(2027, 1, 15), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        {PeriodeSemester, QDate(2027, 2, 1), QDate(2027, 2, 1), QDate(2027, 8, 31)},
        {PeriodeSemester, QDate(2027, 8, 31), QDate(2027, 2, 1), QDate(2027, 8, 31)},
        {PeriodeSemester, QDate(2026, 9, 1), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        {PeriodeTrimester, QDate(2026, 12, 17), QDate(2026, 9, 1), QDate(2026, 12, 31)},
        {PeriodeTrimester, QDate(2027, 4, 30), QDate(2027, 1, 1), QDate(2027, 4, 30)},
        {PeriodeTrimester, QDate(2027, 5, 1), QDate(2027, 5, 1), QDate(2027, 8, 31)},
    };
    for (const TGeval& g : gevallen) {
        QDate van, tot;
        PeriodeDatums(g.Keuze, g.Werkdatum, van, tot);
        EXPECT_EQ(van, g.Van) << g.Keuze << " " << g.Werkdatum.toString().toStdString();
        EXPECT_EQ(tot, g.Tot) << g.Keuze << " " << g.Werkdatum.toString().toStdString();
    }
    // For the custom period the dates passed in stay untouched, since they are the user's own. The
    // values of 2020 lie far from the work date, so any recalculation would show.
    QDate van(2020, 1, 1), tot(2020, 2, 2);
    PeriodeDatums(PeriodeAangepast, QDate(2026, 12, 17), van, tot);
    EXPECT_EQ(van, QDate(2020, 1, 1));
    EXPECT_EQ(tot, QDate(2020, 2, 2));
    // The position in this list is the period number, as the combo box on the screen is set and
    // read by index.
    EXPECT_EQ(PeriodeItems(), (QStringList{S("Schooljaar"), S("Werkdatum"), S("Semester"), S("Trimester"), S("Aangepast")}));
}

// --- the choice dialog

TEST_F(VwoafdrukinschrijvingenTest, TheChoiceDialogOffersOkOnceADocumentIsChosenAfterTheAction)
{
    // The dialog is built but not shown. Changing an index in code emits the same signals as a
    // user's choice, so the enabling of its controls can be followed step by step.
    TVWOAfdrukPerKlasKiesFrmDialoog dialoog;
    // The title for the training variant is the default; the class-wise screen has to set its own.
    EXPECT_EQ(dialoog.windowTitle(), S("VWO: Afdrukken per ingerichte opleidingsvariant: selecteer actie en formulier"));
    EXPECT_TRUE(dialoog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dialoog.SetTitel(S("VWO: Afdrukken per klas: selecteer actie en formulier"));
    EXPECT_EQ(dialoog.windowTitle(), S("VWO: Afdrukken per klas: selecteer actie en formulier"));
    dialoog.SetFormulieren(RapportNamen());
    EXPECT_EQ(dialoog.CBActie()->count(), 4);
    EXPECT_EQ(dialoog.CBActie()->itemText(3), S("Mailen als PDF"));
    EXPECT_EQ(dialoog.Actie(), -1);
    EXPECT_EQ(dialoog.Formulier(), -1);
    // The name box starts ticked but disabled, because no action is chosen yet that writes or
    // sends a file.
    EXPECT_TRUE(dialoog.CBNaamInBestand()->isChecked());
    EXPECT_FALSE(dialoog.CBNaamInBestand()->isEnabled());
    EXPECT_FALSE(dialoog.BOK()->isEnabled());
    // A document chosen before the action leaves OK off, even after the action.
    dialoog.CBFormulier()->setCurrentIndex(RapportC98);
    EXPECT_FALSE(dialoog.BOK()->isEnabled());
    dialoog.CBActie()->setCurrentIndex(ActiePrinter);
    EXPECT_FALSE(dialoog.BOK()->isEnabled());
    EXPECT_FALSE(dialoog.CBNaamInBestand()->isEnabled());
    // This has to be another document than the one chosen above: a combo box signals only a change
    // of index, so choosing the form C98 again would leave OK disabled.
    dialoog.CBFormulier()->setCurrentIndex(RapportBEV);
    EXPECT_TRUE(dialoog.BOK()->isEnabled());
    // The name box only for the PDF export and the mail.
    for (int actie : {ActiePDF, ActieMail, ActieScherm}) {
        dialoog.CBActie()->setCurrentIndex(actie);
        EXPECT_EQ(dialoog.CBNaamInBestand()->isEnabled(), actie != ActieScherm) << actie;
    }
}

// --- the class-wise prints

TEST_F(VwoafdrukinschrijvingenTest, TheClassOfTheSchoolYearAndItsModuleVariantsChooseTheParticipants)
{
    auto* form = OpenFromMenu<TVWOAfdrukPerKlasForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal afdrukken maken"));
    EXPECT_EQ(form->TabCaption(), S("Afdruk per klas"));
    // The institution list of the class-wise screens offers it too.
    auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(Beschikbaar(*lijst).contains(S("Afdrukken maken")));
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
    // The institution alone is not enough to fetch; the class is the required choice and the
    // module variant an optional one.
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LUIngModuleVariant")->isEnabled());
    // The classes of 2026-2027, not NT2-A1-DI of the year before.
    const QStringList klassen = Waarden(*form->CDSKlassen(), "VWK_CODE");
    EXPECT_TRUE(klassen.contains(S("FOTO-MA")));
    EXPECT_TRUE(klassen.contains(S("FOTO 2 WO")));
    EXPECT_FALSE(klassen.contains(S("NT2-A1-DI")));
    EXPECT_EQ(form->CDSModulevarianten()->RecordCount(), 0) << "hidden until a class is chosen";
    Child<TDBSearchControl>(form, "SCKlas")->SetLookupID(cKlas);
    // Choosing the class makes its two module variants visible in the lookup. None is picked here,
    // so the fetch that follows lists the participants of both.
    EXPECT_EQ(Waarden(*form->CDSModulevarianten(), "IMV_ID"), (QStringList{S("98801"), S("98802")}));
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(Waarden(*form->CDSCursisten(), "LL_NAAM"), (QStringList{S("Ceulemans"), S("Hendrickx"), S("Indekeu")}));
    // After fetching, the search fields are locked so that they keep matching the rows on the
    // screen. Clearing the screen is the way back.
    EXPECT_FALSE(Child<TDBSearchControl>(form, "SCKlas")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUInstelling")->isEnabled());
    // One button serves both stages: it offers fetching while the list is empty and printing once
    // it is filled. It switches back when the screen is cleared.
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->defaultAction()->objectName(), S("AAfdrukken"));
    EXPECT_FALSE(Enabled(form, "AAfdrukken")) << "nothing ticked";
    EXPECT_EQ(Beschikbaar(*form), (QStringList{S("Cursist fiche"), S("Cursist inschrijvingen")}));
    // The derived flags and the lesson periods of the career lines added up.
    TQumoClientDataSet* ds = form->CDSCursisten();
    ASSERT_TRUE(ds->Locate(S("VWI_ID"), cIndekeu));
    // The columns are worked out from the stored flags. Indekeu's 6144 contains 2048, so the leave
    // form counts as printed; it lacks 8192, so the enrolment proof does not.
    EXPECT_EQ(ds->FieldByName(S("BEV_AFGEDRUKT"))->AsString(), S("+"));
    EXPECT_EQ(ds->FieldByName(S("MODEL_BVV"))->AsString(), S("+"));
    EXPECT_EQ(ds->FieldByName(S("INSCHRIJVING_AFGEDRUKT"))->AsString(), S("-"));
    EXPECT_EQ(ds->FieldByName(S("VWI_GEVOLGDELESTIJDEN2"))->AsFloat(), 8.0);
    EXPECT_EQ(ds->FieldByName(S("BEV_AFGEDRUKT"))->DisplayLabel(), S("BEV afgedrukt?"));
    ASSERT_TRUE(ds->Locate(S("VWI_ID"), cHendrickx));
    EXPECT_EQ(ds->FieldByName(S("RVA_C98"))->AsString(), S("+"));
    // Hendrickx's flags are 8, which is free flag 3 alone; flag 2 would be 4.
    EXPECT_EQ(ds->FieldByName(S("VLAG3"))->AsString(), S("+"));
    EXPECT_EQ(ds->FieldByName(S("VLAG2"))->AsString(), S("-"));
    // "Lee&gmaken" goes back to the start; one module variant lists its participants.
    Child<QCheckBox>(form, "CBVrijeVlag2")->setChecked(true);
    Trigger(form, "ALeegmaken");
    // The dataset itself is closed, not just emptied. The pointer stays valid and is read again
    // after the next fetch.
    EXPECT_FALSE(ds->Active());
    EXPECT_FALSE(Child<QCheckBox>(form, "CBVrijeVlag2")->isChecked());
    EXPECT_EQ(Child<TDBSearchControl>(form, "SCKlas")->GetLookupID(), -1);
    EXPECT_EQ(Child<QToolButton>(form, "BOphalen")->defaultAction()->objectName(), S("AOphalen"));
    Child<TDBSearchControl>(form, "SCKlas")->SetLookupID(cKlas);
    Child<TQumoLookupEdit>(form, "LUIngModuleVariant")->SetLookupID(cImvBeeld);
    Trigger(form, "AOphalen");
    EXPECT_EQ(Waarden(*ds, "LL_NAAM"), QStringList{S("Indekeu")});
}

TEST_F(VwoafdrukinschrijvingenTest, AMissingFreeFlagCaptionIsAnInternalFaultNamingItsNumber)
{
    // The caption is removed before the screen opens, as the captions are looked up when the
    // institution is chosen. The other four captions stay, so exactly one message is expected,
    // with the number of the flag in it.
    Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 95301 AND IP_TYPE = 'OIFFC' AND IP_CODE = '3'"));
    FDialogs.Clear();
    auto* form = OpenFromMenu<TVWOAfdrukPerKlasForm>();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Interne fout: geen caption voor 3")});
}

TEST_F(VwoafdrukinschrijvingenTest, TheFreeFlagsAreNamedAndTheTicksFollowTheFormC98OrThePrintedLeaveForm)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    // The free flags are named as the institution names them.
    EXPECT_EQ(Tekst(form, S("CBVrijeVlag1")), S("Attest afgegeven"));
    EXPECT_EQ(Tekst(form, S("CBVrijeVlag5")), S("Betaalplan"));
    // A hand tick comes first to show that the selection actions replace the ticks instead of
    // adding to them: after the leave form is selected, Hendrickx is no longer ticked.
    Vink(form, cHendrickx);
    Trigger(form, "ASelecteerRVA");
    EXPECT_EQ(Aangevinkt(form), QStringList{S("98801")});
    Trigger(form, "ASelecteerBEV");
    EXPECT_EQ(Aangevinkt(form), QStringList{S("98802")});
    Trigger(form, "ASelecteerAlles");
    EXPECT_EQ(Aangevinkt(form).size(), 3);
    EXPECT_TRUE(Enabled(form, "AAfdrukken"));
    Trigger(form, "ASelecteerNiets");
    EXPECT_TRUE(Aangevinkt(form).isEmpty());
    EXPECT_FALSE(Enabled(form, "AAfdrukken"));
    EXPECT_EQ(Vlaggen(), cVoor) << "ticks stay on the screen";
}

TEST_F(VwoafdrukinschrijvingenTest, PrintingTheEnrolmentProofMarksTheThreeTickedEnrolmentsOnly)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    QStringList voortgang;
    // The handler runs once for each document while its parameters are collected, which makes it a
    // way to read the progress label in the middle of the batch. Afterwards the label is empty
    // again.
    form->OnGetPrintParams = [&voortgang, form](TQumoForm&, QStringList&) { voortgang << Tekst(form, S("LVoortgang")); };
    Kies(form, ActiePrinter, RapportInschrijving);
    // The handler holds a reference to a local list, while the screen lives on until TearDown. It
    // is taken off before that list goes out of scope.
    form->OnGetPrintParams = nullptr;
    EXPECT_EQ(voortgang, (QStringList{S("Checking data - 1 of 3"), S("Checking data - 2 of 3"), S("Checking data - 3 of 3")}));
    // The printer dialog for the first print only, the options back after.
    EXPECT_EQ(FAfdrukken.Dialoog, (QList<bool>{true, false, false}));
    EXPECT_FALSE(Printmanager::PrintManager()->Options().ShowPrinterSetup);
    // The prints follow the order of the list, by name: Ceulemans, Hendrickx, Indekeu. By
    // enrolment id the order would be different, as it is in the flags below.
    ASSERT_EQ(FAfdrukken.Afgedrukt.size(), 3);
    EXPECT_TRUE(FAfdrukken.Afgedrukt.at(0).contains(S("Ceulemans Ines"))) << FAfdrukken.Afgedrukt.at(0).toStdString();
    EXPECT_TRUE(FAfdrukken.Afgedrukt.at(1).contains(S("Hendrickx Koen"))) << FAfdrukken.Afgedrukt.at(1).toStdString();
    EXPECT_TRUE(FAfdrukken.Afgedrukt.at(1).contains(S("Fotografie basis"))) << FAfdrukken.Afgedrukt.at(1).toStdString();
    // The bit 8192 joins what was there: 8 becomes 8200, 6144 becomes 14336 and 0 becomes 8192.
    // The two enrolments outside the class stay at 0.
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:8200"), S("98802:14336"), S("98803:8192")}));
    // The list is read again and shows the marks.
    TQumoClientDataSet* ds = form->CDSCursisten();
    ASSERT_TRUE(ds->Locate(S("VWI_ID"), cCeulemans));
    EXPECT_EQ(ds->FieldByName(S("INSCHRIJVING_AFGEDRUKT"))->AsString(), S("+"));
    // No change is left waiting in the dataset, so a later save cannot send the ticks or the marks
    // a second time.
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(Tekst(form, S("LVoortgang")), QString());
}

TEST_F(VwoafdrukinschrijvingenTest, ARefusedMarkIsShownAndTheOtherEnrolmentsAreMarkedAndACancelledChoicePrintsNothing)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    // The choice cancelled: nothing printed, nothing marked.
    Modaldialogs::OnModal<TVWOAfdrukPerKlasKiesFrmDialoog>([](TVWOAfdrukPerKlasKiesFrmDialoog& d) { d.reject(); });
    Trigger(form, "AAfdrukken");
    EXPECT_TRUE(FAfdrukken.Afgedrukt.isEmpty());
    EXPECT_EQ(Vlaggen(), cVoor);
    // The server refuses Indekeu's mark; the batch prints all three.
    Exec(S("CREATE TRIGGER GEEN_MARKERING BEFORE UPDATE OF VWI_FLAGS ON VWOINSCHRIJVING WHEN NEW.VWI_ID = 98802 "
           "BEGIN SELECT RAISE(ABORT, 'markering geweigerd'); END"));
    FDialogs.Clear();
    // The ticks outlived the cancelled choice, so all three rows are printed without selecting
    // them again. The trigger aborts only the update of enrolment 98802.
    Kies(form, ActiePrinter, RapportInschrijving);
    EXPECT_EQ(FAfdrukken.Afgedrukt.size(), 3);
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(FDialogs.Texts().at(0).contains(S("markering geweigerd"))) << FDialogs.Texts().at(0).toStdString();
    // Marks are stored per enrolment, not all or nothing: Indekeu keeps 6144 while the rows before
    // and after in the list get their 8192.
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:8200"), S("98802:6144"), S("98803:8192")}));
    EXPECT_EQ(form->CDSCursisten()->ChangeCount(), 0) << "the list is read again";
}

TEST_F(VwoafdrukinschrijvingenTest, AFreeFlagTickedIsAddedToEveryPrintedEnrolmentKeepingItsBits)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Vink(form, cHendrickx);
    Vink(form, cIndekeu);
    Child<QCheckBox>(form, "CBVrijeVlag2")->setChecked(true);
    // The card has no bit of its own, so what is added comes from free flag 2 alone, worth 4: 8
    // becomes 12 and 6144 becomes 6148. Ceulemans was not ticked and stays at 0. A preview marks
    // just as a print does.
    Kies(form, ActieScherm, RapportSteekkaart);
    ASSERT_EQ(FAfdrukken.Voorbeelden.size(), 2);
    EXPECT_TRUE(FAfdrukken.Voorbeelden.at(1).contains(S("Steekkaart cursist"))) << FAfdrukken.Voorbeelden.at(1).toStdString();
    EXPECT_TRUE(FAfdrukken.Voorbeelden.at(1).contains(S("sara.indekeu@cursist.zonnedal.be")));
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:12"), S("98802:6148"), S("98803:0")}));
}

TEST_F(VwoafdrukinschrijvingenTest, ThePdfExportNamesEachFileAfterTheDocumentAndTheSortName)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    Kies(form, ActiePDF, RapportC98, false);
    // Without the name box the file name has only the document and the sort name, which is in
    // lower case.
    EXPECT_EQ(Exports(), (QStringList{S("RVA C98_ceulemans.pdf"), S("RVA C98_hendrickx.pdf"), S("RVA C98_indekeu.pdf")}));
    const QString bestand = FAfdrukken.Export(S("RVA C98_hendrickx.pdf"));
    const QString tekst = Pdftext::Text(bestand);
    EXPECT_TRUE(tekst.contains(S("Hendrickx Koen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("formulier C98"))) << tekst.toStdString();
    // The outside check runs only where qpdf can be started; on a machine without it the call
    // returns a code other than 0 and the reading of the text above has to do.
    if (QProcess::execute(S("qpdf"), {S("--version")}) == 0) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), bestand}), 0);
    }
    EXPECT_EQ(Vlaggen(), cVoor) << "the form C98 sets no bit";
    // With the name box the class code follows.
    Vink(form, cIndekeu);
    Kies(form, ActiePDF, RapportBEV, true);
    EXPECT_TRUE(Exports().contains(S("Betaald educatief verlof_indekeu-FOTO-MA.pdf"))) << Exports().join(u',').toStdString();
    const QString verlof =
        Pdftext::Text(FAfdrukken.Export(S("Betaald educatief verlof_indekeu-FOTO-MA.pdf")));
    EXPECT_TRUE(verlof.contains(S("Vormingsverlof: -1"))) << verlof.toStdString();
    EXPECT_TRUE(verlof.contains(S("Fotografie basis"))) << verlof.toStdString();
    // The bit is combined, not summed. Indekeu's 6144 already holds 2048 and stays 6144; a plain
    // addition would give 8192, which is the mark of the enrolment proof.
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:8"), S("98802:6144"), S("98803:0")}))
        << "the leave form was already marked";
}

TEST_F(VwoafdrukinschrijvingenTest, AMailRunMailsTheParticipantsWithAnAddressAndMarksOnlyThose)
{
    ASSERT_TRUE(FMail.Start(S("secretariaat@heuvelland.test"), S("Heuvelland-Geheim-3141")));
    // Hendrickx gave no e-mail address (the other demo centres' lists count on his).
    Exec(S("UPDATE LEERLING SET LL_EMAIL = NULL WHERE LL_ID = 97408"));
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    // The answer to the question is set up before the batch starts, as the question appears while
    // Kies is still running.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    Kies(form, ActieMail, RapportInschrijving);
    const QStringList teksten = FDialogs.Texts();
    ASSERT_EQ(teksten.size(), 3) << teksten.join(S(" / ")).toStdString();
    EXPECT_TRUE(teksten.at(1).startsWith(S("Inschrijvingsbewijs"))) << teksten.at(1).toStdString();
    // The total counts the ticked enrolments, including the one without an address, so the user
    // can see that someone was skipped.
    EXPECT_EQ(teksten.at(2), S("2 van de 3 documenten verstuurd."));
    const QList<QJsonObject> mails = FMail.Mails(2);
    ASSERT_EQ(mails.size(), 2);
    QStringList aan, bijlagen;
    for (const QJsonObject& mail : mails) {
        aan << mail.value(S("to")).toString();
        // The subject uses the description of the class, where an export file name uses its code.
        EXPECT_EQ(mail.value(S("subject")).toString(),
                  S("Inschrijvingsbewijs voor inschrijving in klas \"Fotografie maandagavond\""));
        EXPECT_TRUE(mail.value(S("plain")).toString().contains(S("In bijlage vindt u het document \"Inschrijvingsbewijs\".")));
        for (const QJsonValue& a : mail.value(S("attachments")).toArray())
            bijlagen << a.toObject().value(S("filename")).toString();
    }
    // Both lists are sorted because the test asks who got a mail and with which file, not in what
    // order the mails arrived.
    aan.sort();
    bijlagen.sort();
    EXPECT_TRUE(aan.at(0).contains(S("ines.ceulemans@cursist.zonnedal.be"))) << aan.join(u',').toStdString();
    EXPECT_TRUE(aan.at(1).contains(S("sara.indekeu@cursist.zonnedal.be"))) << aan.join(u',').toStdString();
    // Attachments are named with the surname and first name as written, unlike the exports, which
    // use the lower-case sort name.
    EXPECT_EQ(bijlagen, (QStringList{S("Inschrijvingsbewijs-Ceulemans-Ines.pdf"), S("Inschrijvingsbewijs-Indekeu-Sara.pdf")}));
    // Hendrickx had no address: counted, not mailed, not marked.
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:8"), S("98802:14336"), S("98803:8192")}));
    EXPECT_TRUE(Exports().isEmpty()) << "the mail writes no export";
}

TEST_F(VwoafdrukinschrijvingenTest, ADeclinedExampleMarksNothingWhileAPreviewMarks)
{
    ASSERT_TRUE(FMail.Start(S("secretariaat@heuvelland.test"), S("Heuvelland-Geheim-3141")));
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    // One refusal stops the whole run: none of the three is mailed, and the closing message counts
    // 0.
    FDialogs.ExpectQuestion(mrNo, S("Deze mail versturen?"));
    Kies(form, ActieMail, RapportInschrijving);
    EXPECT_EQ(FDialogs.Texts().last(), S("0 van de 3 documenten verstuurd."));
    EXPECT_TRUE(QDir(FMail.MailDir()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Vlaggen(), cVoor);
    // The rows are ticked anew before the second batch. The same document and the same rows now do
    // get the mark, because a preview asks for no confirmation.
    Trigger(form, "ASelecteerAlles");
    Kies(form, ActieScherm, RapportInschrijving);
    EXPECT_EQ(FAfdrukken.Voorbeelden.size(), 3);
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:8200"), S("98802:14336"), S("98803:8192")}));
}

TEST_F(VwoafdrukinschrijvingenTest, WithoutAMailServerTheMailerNamesTheSettingAndNothingIsMarked)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Vink(form, cHendrickx);
    FDialogs.Clear();
    Kies(form, ActieMail, RapportInschrijving);
    // The message about the settings is the only one: neither the question nor a closing count
    // follows it.
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(u'|').toStdString();
    const QString tekst = FDialogs.Texts().at(0);
    EXPECT_TRUE(tekst.startsWith(S("Mailen als PDF kan enkel via:"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith(S("Controleer je instellingen via voorkeurinstellingen - berichten versturen")))
        << tekst.toStdString();
    EXPECT_EQ(Vlaggen(), cVoor);
}

TEST_F(VwoafdrukinschrijvingenTest, TheMainWindowsPrintCommandsRunTheBatch)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Vink(form, cCeulemans);
    // This route skips the choice dialog. The value 1 with an empty report name gives a preview of
    // the default document, the enrolment proof, and the marking follows as in a batch from the
    // screen.
    form->PrintAction(1, QString());
    ASSERT_EQ(FAfdrukken.Voorbeelden.size(), 1);
    EXPECT_TRUE(FAfdrukken.Voorbeelden.at(0).contains(S("Inschrijvingsbewijs")));
    EXPECT_EQ(Vlaggen().last(), S("98803:8192"));
    // An export by name: the document found by its display name, each file
    // named as the choice dialog proposes (with the class).
    Vink(form, cCeulemans);
    // The path handed over is not used: a batch can give several files, so each gets its own name
    // in the export folder instead.
    form->ReportExport(S("Steekkaart cursist"), S("PDF"), FDir.filePath(S("een.pdf")), false);
    EXPECT_FALSE(QFile::exists(FDir.filePath(S("een.pdf"))));
    EXPECT_EQ(Exports(), QStringList{S("Steekkaart cursist_ceulemans-FOTO-MA.pdf")});
    // The print parameters of the leave form.
    Vink(form, cIndekeu);
    const QStringList params = PrintParams(form, S("Betaald educatief verlof"), FDir.filePath(S("twee.pdf")));
    // The year, month and last day belong to the work date in December 2026. IMV_ID is -1 because
    // no module variant was chosen, and the participant, training enrolment and class enrolment
    // are those of the ticked row.
    for (const char* p : {"IS_ID=95301", "VWK_ID=98801", "IMV_ID=-1", "#COPIES=1", "JAAR=2026", "MAAND=12", "LAATSTEDAG=31",
                          "LL_ID=97409", "IU_ID=97304", "VWI_ID=98802", "IsVorming=-1", "IsSemester=0"})
        EXPECT_TRUE(params.contains(S(p))) << p << " " << params.join(u',').toStdString();
}

TEST_F(VwoafdrukinschrijvingenTest, TheServerLetsOnlyAUserWithTheScreensRightMarkAnEnrolment)
{
    // The helper goes to the server with a user's own login and without the screen, so it tests
    // the right on the server and not the state of a button. Writing 8192 outright is enough here,
    // since Ceulemans starts at 0.
    const auto markeer = [this](const char* gebruiker) {
        TQumoClientDataSet ds(S("DSPVWOInschrijvingenInKlas"), FServer.Login(S(gebruiker)));
        ds.FetchParams();
        ds.ParamByName(S("VWK_ID"))->SetAsInteger(cKlas);
        ds.ParamByName(S("IMV_ID"))->SetAsInteger(-1);
        ds.SetAutoCommit(false);
        ds.Open();
        EXPECT_TRUE(ds.Locate(S("VWI_ID"), cCeulemans));
        ds.Edit();
        ds.FieldByName(S("VWI_FLAGS"))->SetAsInteger(8192);
        ds.Post();
        ds.ApplyUpdates(0);
    };
    // Both users have the right on the same screen, differing only in level: 1 is refused when
    // marking, 5 is accepted.
    FServer.CreateUser(S("lezer"), {{S("TVWOAfdrukPerKlasForm"), 1}});
    FServer.CreateUser(S("secretariaat"), {{S("TVWOAfdrukPerKlasForm"), 5}});
    EXPECT_THROW(markeer("lezer"), std::exception);
    // Checked between the two attempts, so the mark found at the end can only come from the second
    // user.
    EXPECT_EQ(Vlaggen(), cVoor);
    markeer("secretariaat");
    EXPECT_EQ(Vlaggen().last(), S("98803:8192"));
    // The enrolment the documents print is theirs to read.
    TQumoClientDataSet afdruk(S("DSPVWOAfdrukInschrijving"), FServer.Login(S("lezer")));
    afdruk.FetchParams();
    afdruk.ParamByName(S("VWI_ID"))->SetAsInteger(cIndekeu);
    afdruk.Open();
    EXPECT_EQ(Waarden(afdruk, "LL_NAAM"), QStringList{S("Indekeu")});
    EXPECT_EQ(Waarden(afdruk, "VOO_OMSCHRIJVING"), QStringList{S("Fotografie basis")});
}

// --- the prints per training variant

TEST_F(VwoafdrukinschrijvingenTest, TheTrainingVariantPrintsOfThePeriodMarkWhatWasPrinted)
{
    auto* form = OpenFromMenu<TVWOAfdrukPerIngOpleidingsVariantForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Afdrukken maken ingerichte opleidingsvariant"));
    EXPECT_EQ(form->TabCaption(), S("Afdruk per ingerichte opleidingsvariant"));
    auto* periode = Child<QComboBox>(form, "CBPeriode");
    EXPECT_EQ(periode->currentIndex(), PeriodeSchooljaar);
    EXPECT_FALSE(Child<TQumoDBDateEdit>(form, "DEVan")->isVisibleTo(form));
    // The date fields are filled even while hidden, because the fetch needs a period for the fixed
    // choices too.
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEVan")->Date(), QDate(2026, 9, 1));
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DETot")->Date(), QDate(2027, 8, 31));
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
    EXPECT_TRUE(Waarden(*form->CDSVarianten(), "CIO_ID").contains(S("98801")));
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    Child<TQumoLookupEdit>(form, "LUIngOpleiding")->SetLookupID(cVariant);
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    // Only the custom period shows the date fields. Going back to the school year before fetching
    // restores the period that holds all three enrolments.
    periode->setCurrentIndex(PeriodeAangepast);
    EXPECT_TRUE(Child<TQumoDBDateEdit>(form, "DEVan")->isVisibleTo(form));
    periode->setCurrentIndex(PeriodeSchooljaar);
    Trigger(form, "AOphalen");
    // The period belongs to the search fields and is locked with them once the list is there.
    EXPECT_FALSE(periode->isEnabled());
    TQumoClientDataSet* ds = form->CDSCursisten();
    EXPECT_EQ(Waarden(*ds, "VWK_CODE"), (QStringList{S("FOTO-MA"), S("FOTO-MA"), S("FOTO-MA")}));
    EXPECT_EQ(Waarden(*ds, "IMV_OMSCHRIJVING").first(), S("Fotografie basis maandag"));
    EXPECT_TRUE(ds->FieldByName(S("IS_SEMESTER"))->Visible());
    // The participant card and the form C98 without a free flag change nothing.
    Trigger(form, "ASelecteerAlles");
    Kies(form, ActieScherm, RapportSteekkaart);
    // A batch reads the list again and the ticks are gone afterwards, so the rows are selected
    // anew for the second one.
    Trigger(form, "ASelecteerAlles");
    Kies(form, ActiePrinter, RapportC98);
    EXPECT_EQ(FAfdrukken.Voorbeelden.size(), 3);
    EXPECT_EQ(FAfdrukken.Afgedrukt.size(), 3);
    EXPECT_EQ(Vlaggen(), cVoor);
    // The export names the sort names and the module variant.
    Vink(form, cIndekeu);
    Child<QCheckBox>(form, "CBVrijeVlag5")->setChecked(true);
    // Only Indekeu is exported although all rows were ticked for the batch before. Her flags
    // become 6144 + 8192 + 32 = 14368, the document and free flag 5 in one update.
    Kies(form, ActiePDF, RapportInschrijving, true);
    EXPECT_EQ(Exports(), QStringList{S("Inschrijvingsbewijs_indekeu-sara-Fotografie basis maandag.pdf")});
    EXPECT_EQ(Vlaggen(), (QStringList{S("97303:0"), S("97304:0"), S("98801:8"), S("98802:14368"), S("98803:0")}));
    // This screen mails nothing and marks nothing for a mail.
    Vink(form, cHendrickx);
    Kies(form, ActieMail, RapportInschrijving);
    // Place 2 is Hendrickx, who still has the 8 he started with: choosing the mail action here
    // leaves his row unmarked.
    EXPECT_EQ(Vlaggen().at(2), S("98801:8"));
    // "Lee&gmaken" clears the variant and the free flags.
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUIngOpleiding")->GetLookupID(), -1);
    EXPECT_FALSE(Child<QCheckBox>(form, "CBVrijeVlag5")->isChecked());
    EXPECT_TRUE(periode->isEnabled());
}

TEST_F(VwoafdrukinschrijvingenTest, SelectingTheLeaveFormUnticksAHandTickedRowAndThePreviewCommandRunsTheBatch)
{
    auto* form = PerVariant();
    ASSERT_NE(form, nullptr);
    // Hendrickx has no printed leave form, so the selection below has to take his tick away as
    // well as set Indekeu's.
    Vink(form, cHendrickx);
    Trigger(form, "ASelecteerBEV");
    EXPECT_EQ(Aangevinkt(form), QStringList{S("98802")});
    Trigger(form, "ASelecteerRVA");
    EXPECT_EQ(Aangevinkt(form), QStringList{S("98801")});
    // The main window's preview: the batch with the default document.
    form->PrintAction(1, QString());
    ASSERT_EQ(FAfdrukken.Voorbeelden.size(), 1);
    EXPECT_TRUE(FAfdrukken.Voorbeelden.at(0).contains(S("Hendrickx Koen"))) << FAfdrukken.Voorbeelden.at(0).toStdString();
    EXPECT_EQ(Vlaggen().at(2), S("98801:8200"));
    // A January work date gives the semester from September of the year before.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 1, 12), QTime(8, 0));
    auto* januari = OpenFromMenu<TVWOAfdrukPerIngOpleidingsVariantForm>();
    ASSERT_NE(januari, nullptr);
    Child<QComboBox>(januari, "CBPeriode")->setCurrentIndex(PeriodeSemester);
    EXPECT_EQ(Child<TQumoDBDateEdit>(januari, "DEVan")->Date(), QDate(2026, 9, 1));
    EXPECT_EQ(Child<TQumoDBDateEdit>(januari, "DETot")->Date(), QDate(2027, 1, 31));
}

} // namespace
