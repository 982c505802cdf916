// The test results of a pupil: the result texts, the symbol images and
// the level hints alone, and the tests view opened from Ella Vermeulen's
// careers on the demo school (her results of Sint-Michiels in 2025-2026,
// with a symbol result, points of 7.5 and an empty result added): the
// school year of the work date, "Ophalen", the tree in both orders, the
// symbol images and the level colours on the preference page.

#include "Frmllotoetsen.h"
#include "Llooverzichtregels.h"
#include "Pupilcaretest.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dockform.h"

#include <QComboBox>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace Llooverzichtregels;

namespace {

// The type tells how the number is read: 0 as points in hundredths, 1 as the character code of a
// letter, 2 as a symbol.
TEST(Llooverzichtregels, TheResultOfATestByItsQuotation)
{
    struct Geval
    {
        // A QVariant, so that a missing result can be told apart from a result of zero.
        QVariant Punt;
        int Type;
        const char* Tekst;
    };
    // 750 becomes 7,5 and 1700 becomes 17, without trailing zeros; 65 is the code of A. A null
    // gives dashes for each type, while a symbol that is present gives an empty text, as it is
    // shown by its image.
    for (const Geval& g : {Geval{750, 0, "7,5"}, Geval{1550, 0, "15,5"}, Geval{1700, 0, "17"}, Geval{65, 1, "A"},
                           Geval{QVariant(), 0, "---"}, Geval{QVariant(), 1, "---"}, Geval{QVariant(), 2, "---"},
                           Geval{1, 2, ""}})
        EXPECT_EQ(ResultaatTekst(g.Punt, g.Type, QLatin1Char(',')), S(g.Tekst)) << g.Type;
    // The separator is an argument, so the rule itself does not depend on the locale of the
    // machine.
    EXPECT_EQ(ResultaatTekst(750, 0, QLatin1Char('.')), S("7.5"));
    // Average and median come in hundredths too, and each drops its own trailing zeros.
    EXPECT_EQ(GemiddeldeTekst(1625, 1600, QLatin1Char(',')), S("16,25 / 16"));
}

TEST(Llooverzichtregels, SymbolImagesAndTheLevelsByOrder)
{
    // A number that has an image gives that image. 7 falls back to image 0, whereas a negative
    // number or a text that is no number gives -1.
    EXPECT_EQ(SymboolImage(S("2")), 2);
    EXPECT_EQ(SymboolImage(S("5")), 5);
    EXPECT_EQ(SymboolImage(S("7")), 0);
    EXPECT_EQ(SymboolImage(S("-1")), -1);
    EXPECT_EQ(SymboolImage(S("x")), -1);
    // Six copies of the first, each symbol inserted at its quotation.
    EXPECT_EQ(SymboolLijst<QString>(S("a"), {{1, S("a")}, {3, S("b")}}),
              (QList<QString>{S("a"), S("a"), S("a"), S("b"), S("a"), S("a"), S("a"), S("a")}));
    // The trailing spaces belong to the hints and are compared with them.
    EXPECT_EQ(NiveauHints(true), (QStringList{S("Lijst openen op niveau periode "),
                                              S("Lijst openen op niveau leergebied/leerdomein ")}));
    EXPECT_EQ(NiveauHints(false).first(), S("Lijst openen op niveau leergebied/leerdomein "));
    // Only the grouping fields change places between the two orders. Date and time close both, so
    // tests within one group stay in order of time.
    EXPECT_EQ(ToetsSortering(true), S("PE_VOLGORDE;ILG_VOLGORDE;OLM_CODE;TT_DATUM;TT_TIJD"));
    EXPECT_EQ(ToetsSortering(false), S("ILG_VOLGORDE;OLM_CODE;PE_VOLGORDE;TT_DATUM;TT_TIJD"));
    // In hexadecimal these two are FFC58A and FFDDBB, written like the third.
    EXPECT_EQ(cKleurPeriode, 16762250);
    EXPECT_EQ(cKleurLeergebied, 16768443);
    EXPECT_EQ(cKleurLeerdomein, 0xFFFFC4);
}

class LlotoetsenTest : public TPupilcareTest
{
protected:
    static constexpr int Ella = 13;

    LlotoetsenTest() : TPupilcareTest("LlotoetsenTest") {}

    // Runs before each test, so the changed rows are there when Open reads them. Points are stored
    // a hundred times finer than ResultaatTekst takes them: 75000 in the table is the 750 that
    // reads as 7,5.
    void SetUp() override
    {
        // Googletest does not call the base's SetUp for an override, so it is called here, ahead
        // of the statements that build on it.
        TPupilcareTest::SetUp();
        // Her October reading test at 7.5, a symbol for the numbers test
        // and a test without a result.
        Exec(S("UPDATE TOETSRESULTAAT SET TR_PUNTEN = 75000 WHERE TR_ID = 94605"));
        // Copies the picture of an existing symbol to institution 2 at quotation 1, so the test
        // needs no image data of its own.
        Exec(S("INSERT INTO TOETSSYMBOOL (TS_ID, TS_INSTELLING_FK, TS_QUOTERING, TS_SYMBOOL) "
               "SELECT 9166101, 2, 1, TS_SYMBOOL FROM TOETSSYMBOOL WHERE TS_ID = 1"));
        Exec(S("INSERT INTO TOETSRESULTAAT (TR_ID, TR_TOETS_FK, TR_INUIT_FK, TR_PUNTEN, TR_LETTER, TR_SYMBOOL) "
               "VALUES (9166101, 94603, 13, NULL, NULL, 2)"));
        // The test goes in before its result, which refers to it by this key.
        Exec(S("INSERT INTO TOETS (TT_ID, TT_OMSCHRIJVING, TT_PERIODE_FK, TT_DATUM, TT_LEERLINGGROEP_FK, "
               "TT_INGLEERDOMEIN_FK, TT_INGLEERGEBIED_FK) VALUES (9166101, 'Spreekbeurt', 94602, '2025-10-24', 94601, "
               "94601, 94601)"));
        // No points and no letter: this is the row that has to show as dashes in the tree.
        Exec(S("INSERT INTO TOETSRESULTAAT (TR_ID, TR_TOETS_FK, TR_INUIT_FK, TR_PUNTEN, TR_LETTER, TR_SYMBOOL) "
               "VALUES (9166102, 9166101, 13, NULL, NULL, 0)"));
    }

    TLLOToetsenForm* Open()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingBrowseForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        // The careers take this list as their master, so the cursor is set before they are opened.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), Ella));
        auto* loopbanen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(lijst, S("TLoopbaanForm"), lijst->MainDataSource()));
        EXPECT_NE(loopbanen, nullptr);
        if (loopbanen == nullptr)
            return nullptr;
        auto* form = dynamic_cast<TLLOToetsenForm*>(
            Mgrdock::NewQumoForm(loopbanen, TLLOToetsenForm::StaticClassName(), loopbanen->MainDataSource()));
        if (form != nullptr) {
            // A fixed size before showing, so the layout does not start from a default of the
            // platform.
            form->resize(1200, 700);
            form->show();
        }
        return form;
    }

    // Flattens the tree to lines, parents before their children: two spaces per level, then
    // columns 0, 2 and 3 with bars between them. A test at depth 3 therefore starts with six
    // spaces, its average at depth 4 with eight.
    static QStringList Boom(QTreeWidget* tree)
    {
        QStringList regels;
        // A std::function rather than auto, because the lambda calls itself by name through the
        // reference it captures.
        const std::function<void(QTreeWidgetItem*, int)> bezoek = [&](QTreeWidgetItem* item, int diepte) {
            regels << QString(diepte * 2, QLatin1Char(' ')) + item->text(0) + S("|") + item->text(2) + S("|") + item->text(3);
            for (int i = 0; i < item->childCount(); ++i)
                bezoek(item->child(i), diepte + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            bezoek(tree->topLevelItem(i), 0);
        return regels;
    }

    // Puts the decimal point of the current locale in an expected number. It replaces each comma
    // in the text, so it is meant for the numbers alone; the remark with a comma in it is kept
    // out.
    static QString Dec(const char* tekst)
    {
        return S(tekst).replace(QLatin1Char(','), QLocale().decimalPoint());
    }
};

TEST_F(LlotoetsenTest, TheResultsByPeriodAndByLearningArea)
{
    TLLOToetsenForm* form = Open();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLvolg Toetsen overzicht"));
    EXPECT_EQ(form->TabCaption(), S("Toetsen"));
    TToetsenDrillDownFrame* frame = form->Frame()->DrillDown();
    // The work date lies in 2026-2027, where she has no results yet: the
    // message, and the choice stays open.
    EXPECT_EQ(frame->CBSchooljaar()->currentText(), S("Schooljaar 2026-2027"));
    // There is nothing to empty before the first fetch.
    EXPECT_FALSE(frame->BTLeegmaken()->isEnabled());
    // A click on a disabled button does nothing in Qt, so the rest would be pointless if this
    // failed.
    ASSERT_TRUE(frame->BTOphalen()->isEnabled());
    // Drops earlier messages, so that the list holds just the one of this fetch.
    FDialogs.Clear();
    frame->BTOphalen()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen toetsgegevens gevonden!!!")});
    EXPECT_TRUE(frame->BTOphalen()->isEnabled());
    EXPECT_TRUE(frame->CBSchooljaar()->isEnabled());
    EXPECT_EQ(frame->TVToetsen()->topLevelItemCount(), 0);
    // findText gives -1 when the year is not offered; nothing would then be selected and the
    // checks after it would fail.
    frame->CBSchooljaar()->setCurrentIndex(frame->CBSchooljaar()->findText(S("Schooljaar 2025-2026")));
    EXPECT_TRUE(frame->BTOphalen()->isEnabled());
    frame->BTOphalen()->click();
    // A fetch that finds results locks the year and the fetch button until the tree is emptied, so
    // the choice on screen keeps matching the results shown.
    EXPECT_FALSE(frame->BTOphalen()->isEnabled());
    EXPECT_TRUE(frame->BTLeegmaken()->isEnabled());
    EXPECT_FALSE(frame->CBSchooljaar()->isEnabled());

    QTreeWidget* tree = frame->TVToetsen();
    const QStringList perPeriode = Boom(tree);
    // September and October are the two periods; the tree is printed when the count differs.
    ASSERT_EQ(tree->topLevelItemCount(), 2) << perPeriode.join(S("\n")).toStdString();
    EXPECT_EQ(tree->topLevelItem(0)->text(0), S("Rapport voor de maand september"));
    // The role holds the number of the level colour: 1 for a period, 2 for an area, 3 for a
    // domain, the same numbers that Kleur() takes.
    EXPECT_EQ(tree->topLevelItem(0)->data(0, TToetsenDrillDownFrame::KleurRol).toInt(), 1);
    // Whole lines are compared, indentation included, so each also proves the depth: period, area,
    // domain, test. The September score of 15,5 differs from the average of 16,75 below it, which
    // shows that the two are not mixed up.
    for (const QString& regel : {S("      Toets|Leestoets september|") + Dec("15,5"),
                                 S("        Gemiddelde / Mediaan||") + Dec("16,75 / 16,75"),
                                 S("        Opmerking:|Leest vlot, let op de leestekens.|"),
                                 S("      Toets|Dictee woorden met ei en ij|A"), S("      Toets|Getallen tot 20|"),
                                 S("      Toets|Leestoets oktober|") + Dec("7,5"),
                                 S("        Gemiddelde / Mediaan||") + Dec("7,5 / 7,5"), S("      Toets|Spreekbeurt|---")})
        EXPECT_TRUE(perPeriode.contains(regel)) << regel.toStdString() << "\n" << perPeriode.join(S("\n")).toStdString();
    // The letter test has no average; the symbol test draws image 1.
    QTreeWidgetItem* letter = tree->findItems(S("Toets"), Qt::MatchRecursive).at(1);
    // The index rests on the order of the tree, so the name is checked before anything is
    // concluded about this item.
    ASSERT_EQ(letter->text(2), S("Dictee woorden met ei en ij"));
    EXPECT_EQ(letter->childCount(), 0);
    QTreeWidgetItem* symbool = tree->findItems(S("Toets"), Qt::MatchRecursive).at(2);
    // The result was stored with symbol 2 and is drawn with image 1.
    EXPECT_EQ(symbool->data(0, TToetsenDrillDownFrame::SymboolRol).toInt(), 1);
    // Six standard entries and the one symbol added to the institution, inserted as SymboolLijst
    // does.
    EXPECT_EQ(frame->Symbolen().size(), 7);
    // Opened to the tests: the tests show, their children not.
    EXPECT_TRUE(letter->parent()->isExpanded());
    // This test does have children, its average and remark, so being closed says something here.
    EXPECT_FALSE(tree->findItems(S("Toets"), Qt::MatchRecursive).at(0)->isExpanded());

    // By learning area: area, domain, period.
    frame->BTLeegmaken()->click();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(frame->CBSchooljaar()->isEnabled());
    // The order is switched while the tree is empty and takes effect with the fetch below.
    frame->RBLeergebied()->setChecked(true);
    // The hint of the first level button has to change along with the order, to the first text of
    // NiveauHints(false).
    EXPECT_EQ(form->findChild<QToolButton*>(S("BTNiveau1"))->toolTip(), S("Lijst openen op niveau leergebied/leerdomein "));
    frame->BTOphalen()->click();
    // Asserted, because the items are dereferenced right after; the same goes for the child counts
    // further down.
    ASSERT_GE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* gebied = tree->topLevelItem(0);
    EXPECT_EQ(gebied->data(0, TToetsenDrillDownFrame::KleurRol).toInt(), 2);
    ASSERT_GE(gebied->childCount(), 1);
    EXPECT_EQ(gebied->child(0)->data(0, TToetsenDrillDownFrame::KleurRol).toInt(), 3);
    // The periods have moved to the third level, and still come in the order of the school year.
    ASSERT_GE(gebied->child(0)->childCount(), 2);
    EXPECT_EQ(gebied->child(0)->child(0)->text(0), S("Rapport voor de maand september"));
    EXPECT_EQ(gebied->child(0)->child(1)->text(0), S("Rapport voor de maand oktober"));
    // The first level button closes the tree up to its top items.
    form->findChild<QToolButton*>(S("BTNiveau1"))->click();
    EXPECT_FALSE(gebied->isExpanded());
}

TEST_F(LlotoetsenTest, TheLevelColoursOnThePreferencePageSavedAndDefaulted)
{
    TLLOToetsenForm* form = Open();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    TToetsenDrillDownFrame* frame = form->Frame()->DrillDown();
    EXPECT_EQ(frame->Kleur(1), cKleurPeriode);
    EXPECT_EQ(frame->Kleur(2), cKleurLeergebied);
    EXPECT_EQ(frame->Kleur(3), cKleurLeerdomein);
    // Created without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<TSettingsFrame> pagina(form->SettingsFrameClass().Create(nullptr));
    auto* instellingen = dynamic_cast<TLLOToetsenSettingsFrame*>(pagina.get());
    ASSERT_NE(instellingen, nullptr);
    // The page is tied to its form before it loads, as the colours it shows are those of that
    // form.
    instellingen->SetForm(form);
    instellingen->Init();
    instellingen->Load();
    EXPECT_FALSE(instellingen->Modified());
    // 255 differs from the default of the area level, so the page must report a change.
    instellingen->SetKleur(2, 255);
    EXPECT_TRUE(instellingen->Modified());
    instellingen->Save();
    // Saving reaches the open screen at once, without a new fetch or a new form.
    EXPECT_EQ(frame->Kleur(2), 255);
    // A new screen reads the colour back from its own section.
    form->close();
    TLLOToetsenForm* weer = Open();
    ASSERT_NE(weer, nullptr);
    EXPECT_EQ(weer->Frame()->DrillDown()->Kleur(2), 255);
    std::unique_ptr<TSettingsFrame> pagina2(weer->SettingsFrameClass().Create(nullptr));
    auto* tweede = dynamic_cast<TLLOToetsenSettingsFrame*>(pagina2.get());
    tweede->SetForm(weer);
    tweede->Load();
    // Sets the defaults on the page only; nothing is saved here, so the page now differs from the
    // stored 255.
    tweede->Standaardkleuren();
    EXPECT_TRUE(tweede->Modified());
    EXPECT_EQ(tweede->Kleur(2), cKleurLeergebied);
    // Going back to the stored colour clears the change. Modified therefore compares with what was
    // loaded and is no flag that stays up after the first edit.
    tweede->SetKleur(2, 255);
    EXPECT_FALSE(tweede->Modified());
}

} // namespace
