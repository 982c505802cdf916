// Rubrics and articles on the demo school: the rubric fiche shows its
// analytic and budget fields only with the option "ANCORUB", a new rubric
// takes the master's main group; an article's fields are locked in browse
// state, a new article is active with a variable price, "*" cannot be
// typed in its characteristic and the characteristic is spelled beside it.

#include "Pricelisttest.h"

#include "Frmartikel.h"
#include "Frmhoofdgroep.h"
#include "Pdftext.h"
#include "Typing.h"

#include "Dmqumoadmin.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// The helpers take the route of a user: open the overview from the menu, choose a main group in
// the selection form it follows, then open a fiche from the list.
class ArtikelenTest : public TPricelistTest
{
protected:
    template <class T>
    T* Overzicht(int mgID)
    {
        // The helper returns a value, so it cannot use the ASSERT macros, which need a void
        // function. It records the failure with EXPECT and returns null, and the test stops on its
        // own ASSERT.
        auto* overzicht = OpenFromMenu<T>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* selectie = dynamic_cast<ToHoofdGroepSelForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_NE(selectie, nullptr);
        if (selectie) {
            // Moving the selection form to the main group is what makes the overview show that
            // group. A group that is not found fails the test, but the overview is still returned.
            EXPECT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), mgID));
        }
        return overzicht;
    }

    // Gives null when the overview did not open or the link opened another kind of form, so
    // callers assert on the result.
    TfArtikelForm* Artikel(int mgID, int arID)
    {
        auto* overzicht = Overzicht<ToArtikelSCForm>(mgID);
        if (!overzicht)
            return nullptr;
        EXPECT_TRUE(overzicht->CDSArtikelen->Locate(S("AR_ID"), arID));
        return dynamic_cast<TfArtikelForm*>(overzicht->OpenFormLink(S("Fiche")));
    }

    static bool Visible(QWidget* form, const char* name)
    {
        auto* widget = C<QWidget>(form, name);
        // isHidden looks at the widget's own state, whereas isVisible would also be false when a
        // parent is not shown. For a name that does not exist, C has already recorded a failure,
        // so a misspelt name cannot pass as a hidden field.
        return widget && !widget->isHidden();
    }
};

TEST_F(ArtikelenTest, SpellingACharacteristic)
{
    // The dashes stand between characters only, so one character or none gives an empty label.
    // Blanks around the text are dropped first: " AB " is spelled "A-B".
    const struct
    {
        const char* Kenmerk;
        const char* Label;
    } cases[] = {{"ABC", "A-B-C"}, {"A", ""}, {"", ""}, {"MW", "M-W"}, {" AB ", "A-B"}};
    for (const auto& c : cases)
        EXPECT_EQ(Frmartikel::SpellCharacteristic(S(c.Kenmerk)), S(c.Label)) << c.Kenmerk;
}

TEST_F(ArtikelenTest, WithoutAncorubTheRubricFicheShowsOnlyCodeDescriptionAndLedgerAccount)
{
    // Set before the screens open, so that the fiche is built with the option off.
    FDM->GetDBParams().SetAnalytischeCodeInRubriek(false);
    auto* overzicht = Overzicht<ToRubriekSCForm>(1);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Fact : Basisgegevens-Rubrieken : overzicht"));
    EXPECT_EQ(Column(*overzicht->CDSRubrieken, "AG_CODE"), (QStringList{S("MAALT"), S("UITST")}));
    // Column has walked the dataset to its end, so the cursor must be put back on a rubric before
    // the fiche is opened.
    ASSERT_TRUE(overzicht->CDSRubrieken->Locate(S("AG_ID"), 1));
    auto* fiche = dynamic_cast<TfRubriekSCForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Basisgegevens-Rubrieken : fiche"));
    for (const char* name : {"EDCode", "EDBenaming", "EDRekening"})
        EXPECT_TRUE(Visible(fiche, name)) << name;
    for (const char* name : {"EDAnalytisch", "EDActie", "EDBeleidsitem", "EDBudgettaireEntiteit", "EDBudgethouder",
                             "EDInvesteringsenveloppe", "EDKostenplaats"})
        EXPECT_FALSE(Visible(fiche, name)) << name;
    EXPECT_EQ(C<QLineEdit>(fiche, "EDRekening")->text(), S("700100"));
}

TEST_F(ArtikelenTest, WithAncorubTheRubricFicheShowsTheBudgetFieldsAndANewRubricTakesTheMainGroup)
{
    // The option is now on and the main group is 2, not 1, so that the number saved below can be
    // told from the group of the previous test.
    FDM->GetDBParams().SetAnalytischeCodeInRubriek(true);
    auto* overzicht = Overzicht<ToRubriekSCForm>(2);
    ASSERT_NE(overzicht, nullptr);
    auto* fiche = dynamic_cast<TfRubriekSCForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    for (const char* name : {"EDAnalytisch", "EDActie", "EDKostenplaats"})
        EXPECT_TRUE(Visible(fiche, name)) << name;
    // Nothing in this test fills in the main group of the new rubric; it has to come from the
    // selection.
    Trigger(fiche, "ANieuw");
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("REIS"));
    Typing::Type(C<QLineEdit>(fiche, "EDBenaming"), S("Reizen"));
    // Only digits go into the ledger account.
    Typing::Type(C<QLineEdit>(fiche, "EDRekening"), S("70x05"));
    Typing::Type(C<QLineEdit>(fiche, "EDKostenplaats"), S("KP12"));
    Trigger(fiche, "ABewaren");
    // The values of a row are joined by "|". The "x" typed in "70x05" is gone, which leaves 7005,
    // and the closing 2 is the chosen main group.
    EXPECT_EQ(Rows(S("SELECT AG_DESCRIPTION, AG_LEDGERSALES, AG_KOSTENPLAATS, AG_MAINGROUP_FK FROM RUBRIEK "
                     "WHERE AG_CODE = 'REIS'")),
              QStringList{S("Reizen|7005|KP12|2")});
}

TEST_F(ArtikelenTest, AnArticlesFieldsAreLockedInBrowseStateAndANewOneIsActiveWithAVariablePrice)
{
    FDM->GetDBParams().SetAnalyischeCodeInArtikels(false);
    auto* fiche = Artikel(1, 4);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Basisgegevens-Artikelen : fiche"));
    EXPECT_FALSE(Visible(fiche, "EDAnalytisch"));
    // Article 4 shows its stored characteristic spelled out as soon as the fiche opens, before
    // anything is typed.
    EXPECT_EQ(C<QLabel>(fiche, "LBKenmerk")->text(), S("M-W"));
    for (const char* name : {"EDCode", "EDBenaming", "EDPrijs", "EDKenmerk"})
        EXPECT_TRUE(C<QLineEdit>(fiche, name)->isReadOnly()) << name;
    // A check box has no read-only state in Qt, so its lock shows as a disabled widget.
    EXPECT_FALSE(C<QCheckBox>(fiche, "CBActief")->isEnabled());

    Trigger(fiche, "ANieuw");
    for (const char* name : {"EDCode", "EDBenaming", "EDPrijs", "EDKenmerk"})
        EXPECT_FALSE(C<QLineEdit>(fiche, name)->isReadOnly()) << name;
    // Both ticks are defaults of a new article. The test leaves them alone, so the two "+" values
    // in the saved row below prove that the defaults are stored too.
    EXPECT_TRUE(C<QCheckBox>(fiche, "CBActief")->isChecked());
    EXPECT_TRUE(C<QCheckBox>(fiche, "CBVariabelePrijs")->isChecked());
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("FRUIT"));
    Typing::Type(C<QLineEdit>(fiche, "EDBenaming"), S("Fruit"));
    Typing::Type(C<QLineEdit>(fiche, "EDPrijs"), S("1,25"));
    Typing::Type(C<QLineEdit>(fiche, "EDKenmerk"), S("A*BC"));
    // The asterisk is refused while the other characters go in, and the label follows the text
    // before anything is saved: "A*BC" leaves "ABC", spelled "A-B-C".
    EXPECT_EQ(C<QLineEdit>(fiche, "EDKenmerk")->text(), S("ABC"));
    EXPECT_EQ(C<QLabel>(fiche, "LBKenmerk")->text(), S("A-B-C"));
    // The rubric is set by its id instead of by typing; it returns as the second value of the
    // saved row.
    fiche->LERubriek->SetLookupID(2);
    Trigger(fiche, "ABewaren");
    // Saving brings the fiche back to browse state, and the locks return with it.
    for (const char* name : {"EDCode", "EDBenaming", "EDPrijs", "EDKenmerk"})
        EXPECT_TRUE(C<QLineEdit>(fiche, name)->isReadOnly()) << name;
    // The price is stored as a whole number with four implied decimals: "1,25", typed with a
    // decimal comma, becomes 12500.
    EXPECT_EQ(Rows(S("SELECT AR_DESCRIPTION, AR_ARTICLEGROUP_FK, AR_PRICE, AR_ACTIVE, AR_VARPRICE, AR_CHARACTERISTIC "
                     "FROM ARTIKEL WHERE AR_CODE = 'FRUIT'")),
              QStringList{S("Fruit|2|12500|+|+|ABC")});

    // A characteristic cut down to one character must clear the label, not leave the old spelling.
    // The change is cancelled afterwards, so the article keeps "ABC".
    Trigger(fiche, "AWijzigen");
    Typing::Type(C<QLineEdit>(fiche, "EDKenmerk"), S("A"));
    EXPECT_EQ(C<QLabel>(fiche, "LBKenmerk")->text(), QString());
    Trigger(fiche, "AAnnuleren");
}

TEST_F(ArtikelenTest, WithAncoartTheAnalyticCodeShowsAndTakesNoAsterisk)
{
    // Articles have their own switch for the analytic code, separate from the one the rubric tests
    // set.
    FDM->GetDBParams().SetAnalyischeCodeInArtikels(true);
    auto* fiche = Artikel(2, 6);
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(Visible(fiche, "EDAnalytisch"));
    // The rubrics offered are those of the main group.
    EXPECT_EQ(Column(*fiche->CDSRubrieken, "AG_CODE"), (QStringList{S("BOEK"), S("OPVANG")}));
    Trigger(fiche, "AWijzigen");
    // The same refusal of "*" as in the characteristic: "AN*1" is saved as "AN1".
    Typing::Type(C<QLineEdit>(fiche, "EDAnalytisch"), S("AN*1"));
    C<QPlainTextEdit>(fiche, "MEMemo")->setPlainText(S("Nieuwe uitgave"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT AR_ANALYTICAL FROM ARTIKEL WHERE AR_ID = 6")), QStringList{S("AN1")});
}

TEST_F(ArtikelenTest, TheArticleOverviewPrintsTheMainGroupsArticles)
{
    auto* overzicht = Overzicht<ToArtikelSCForm>(1);
    ASSERT_NE(overzicht, nullptr);
    // The directory and the PDF in it are removed when this object goes out of scope, so the text
    // is read within the test.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("artikelen.pdf"));
    QStringList params;
    // The hook copies the parameters handed to the report, so that the main group can be checked
    // apart from the printed text.
    overzicht->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    overzicht->ReportExport(S("Overzicht artikelen"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("MG_ID=1"))) << params.join(S("\n")).toStdString();
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Fact : Basisgegevens-Artikelen : overzicht"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Warme maaltijd")));
    // The absent title matters as much as the present one: a report that ignored the main group
    // would print both.
    EXPECT_FALSE(tekst.contains(S("Handboek wiskunde 1")));
}

} // namespace
