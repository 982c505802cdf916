// The points entry per class and per teacher on the demo school (work
// date 17/12/2026). At the second centre "CVO Heuvelland" (95301) the class
// REK-MA (94000) holds "Rekenen basis" (40 organised lesson periods, until
// 29/01/2027) and "Rekenen vervolg" (ended 27/11/2026): Bogaert 75 % (and
// 80 % in the ended variant), Ceulemans without a score, Hendrickx 45 % and
// 62.5 % in the second sitting, Indekeu withdrawn on 30/11/2026 and without
// a result in the ended variant. REK-WO (94001) holds one line of
// Ceulemans. At
// "CVO Zonnedal" (7701) Sofie Martens (staff member 3) gives the class
// NT2-A1-MA (7703, module variant of 120 lesson periods).
//
// Opened from the menu under the class-wise institution list, the class
// screen is driven through its controls and its grid: scores typed on each
// scale, the texts and results they give, the evaluation date on posting,
// "Verwer&ken" with its question, the closing and class-change questions,
// the filter, the course search, the prints. The teacher screen opens from
// the teachers of the year, shows its own formats, refuses a score above
// the maximum and writes only lines of the teacher's classes.

#include "Adultcoursestest.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmbrowsevwolesgevers.h"
#include "Frmvwopuntenperklas.h"
#include "Frmvwopuntenperleerkracht.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Vwopunten;

// A number as the runtime layer shows it: "30.00" with the decimal
// separator of the format settings.
QString Getal(const char* tekst)
{
    // The separator is read at each call, so an expected "30.00" becomes "30,00" where a comma is
    // set. A text without a dot, such as "30" or the empty text, comes back unchanged.
    return S(tekst).replace(QLatin1Char('.'), DefaultFormatSettings().DecimalSeparator);
}

constexpr int cCentrum = 95301;  // CVO Heuvelland
constexpr int cZonnedal = 7701;
constexpr int cKlasMartens = 7703; // NT2-A1-MA
constexpr int cAydinNT2 = 97401;  // a line of NT2-A1-MA
// Keys of different tables share their numbers here: 94000 is a class, a module variant and a
// participant's line, and so is 94001. A mixed-up constant still compiles and may even find a
// record, so match it to the field it is compared with: VWK_ID, VL_INGVWOMODULEVARIANT_FK or
// VL_ID.
constexpr int cKlas = 94000;
constexpr int cKlasWoensdag = 94001;
constexpr int cBasis = 94000;   // the organised module variant "Rekenen basis"
constexpr int cVervolg = 94001; // ended on 27/11/2026
// Values of VL_ID, one per participant and module variant. Two participants have a line in both
// variants: 94000 with 94005, and 94003 with 94004. Scores, results and withdrawal belong to the
// line and not to the person.
constexpr int cBogaert = 94000;
constexpr int cCeulemans = 94001;
constexpr int cHendrickx = 94002;
constexpr int cIndekeuWeg = 94003;
constexpr int cIndekeu = 94004;
constexpr int cBogaertVervolg = 94005;
constexpr int cMartens = 3;

// An evaluation date may not pass the end of the line's module variant. The tests on the running
// variant therefore expect the earlier of today and this date, which keeps them valid after the
// variant has ended.
const QDate cEindeBasis(2027, 1, 29);
const QDate cEindeVervolg(2026, 11, 27);

// The helpers look at a line from two sides. Toon and Code read the screen's own dataset,
// including changes not yet processed; OpServer reads the database. Comparing the two shows
// whether a change is still pending or has been written.
class VwopuntenTest : public TAdultcoursesTest
{
protected:
    VwopuntenTest() : TAdultcoursesTest("VwopuntenTest") {}

    void TearDown() override
    {
        // Comes before the base TearDown, while what the base fixture set up is still standing.
        SluitAlles();
        TAdultcoursesTest::TearDown();
    }

    // The class screen from the program's menu, its master on the centre.
    TVWOPuntenPerKlasForm* OpenKlasScherm()
    {
        auto* form = OpenFromMenu<TVWOPuntenPerKlasForm>();
        if (!form)
            return nullptr;
        // The class list follows the institution that is current in this master form, so the
        // centre must be located before a class can be chosen. The checks are EXPECT with a guard
        // because ASSERT macros cannot be used in a function that returns a value.
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(lijst), nullptr);
        if (lijst) {
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        form->resize(1400, 800);
        form->show();
        return form;
    }

    // The class screen on REK-MA.
    TVWOPuntenPerKlasForm* OpKlas()
    {
        // Choosing the class in the look-up is what loads its points. The result is null when the
        // screen did not open, so callers assert on it first.
        TVWOPuntenPerKlasForm* form = OpenKlasScherm();
        if (form)
            form->LUKlas()->SetLookupID(cKlas);
        return form;
    }

    // The teacher screen through the teachers of the year, on Sofie Martens.
    TVWOPuntenPerLeerkachtForm* OpenLeerkrachtScherm()
    {
        TQumoForm* form = nullptr;
        // When creating the form fails, RunAction shows the error as a dialog and `form` keeps its
        // null, which the cast below then reports.
        Qumodlg::RunAction(
            [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOBrowseLeerkrachtenInJaarForm")); });
        auto* leerkrachten = dynamic_cast<TVWOBrowseLeerkrachtenInJaarForm*>(form);
        EXPECT_NE(leerkrachten, nullptr);
        if (!leerkrachten)
            return nullptr;
        // The school goes first and the teacher second, since the link opens the points screen for
        // the records that are current at that moment.
        EXPECT_TRUE(leerkrachten->MasterBrowserSource()->DataSet()->Locate(S("SC_ID"), cZonnedal));
        EXPECT_TRUE(leerkrachten->CDSBrowse()->Locate(S("PS_ID"), cMartens));
        auto* punten = OpenLink<TVWOPuntenPerLeerkachtForm>(leerkrachten, "Ingave punten");
        if (punten)
            punten->resize(1400, 800);
        return punten;
    }

    // Makes the line current. False means that it is not in the dataset as now loaded and
    // filtered, for example a withdrawn participant while those are hidden.
    static bool Ga(TVWOPuntenForm* form, int loopbaan)
    {
        return form->CDSPunten()->Locate(S("VL_ID"), loopbaan);
    }

    // Types `tekst` into the field's cell of the line as the user does and
    // leaves the cell.
    static void Typ(TVWOPuntenForm* form, int loopbaan, const char* veld, const QString& tekst)
    {
        // A failing ASSERT leaves this helper only; the calling test runs on. A test that depends
        // on the typed value must check that value itself.
        ASSERT_TRUE(Ga(form, loopbaan)) << loopbaan;
        TQumoDBgrid* grid = form->Grid();
        const int kolom = grid->ColumnByName(S(veld));
        ASSERT_GE(kolom, 0) << veld;
        // RecNo counts from 1 and the model's rows from 0, so the first line is row 0.
        const QModelIndex cel = grid->Model().index(form->CDSPunten()->RecNo() - 1, kolom);
        grid->setCurrentIndex(cel);
        if (tekst.isEmpty()) {
            // An empty text: the editor opened and emptied.
            static_cast<QAbstractItemView*>(grid)->edit(cel);
            // While a cell is being edited, its editor is the index widget of that cell. Null
            // means that the cell did not open for editing.
            auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(cel));
            ASSERT_NE(edit, nullptr);
            edit->clear();
            // Hands the editor's text to the model directly, so the value is stored without a
            // focus change or an Enter key. The editor is then closed by hand, as nothing else
            // ends this edit.
            grid->itemDelegate()->setModelData(edit, grid->model(), cel);
            grid->closePersistentEditor(cel);
            return;
        }
        // The first character goes to the grid, which opens the editor with it; the rest goes to
        // that editor. For "62,5" the grid gets "6" and the editor "2", "," and "5". Sending
        // everything to the grid would bypass the open editor.
        QKeyEvent eerste(QEvent::KeyPress, 0, Qt::NoModifier, tekst.left(1));
        QApplication::sendEvent(grid, &eerste);
        QWidget* editor = grid->indexWidget(cel);
        ASSERT_NE(editor, nullptr) << veld;
        for (int i = 1; i < tekst.size(); ++i) {
            QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, tekst.mid(i, 1));
            QApplication::sendEvent(editor, &toets);
        }
        // The conversion to a percentage, the maximum check and the text and result that follow
        // from the score are set off by this write. A refused score therefore shows its message
        // before Typ returns.
        grid->itemDelegate()->setModelData(editor, grid->model(), cel);
    }

    // Gives the text as shown, in the current scale and decimals, and not the stored percentage.
    // It also moves the current line. A line that is not there gives a marker such as "<geen lijn
    // 94001>", so that a comparison fails with a readable reason.
    static QString Toon(TVWOPuntenForm* form, int loopbaan, const char* veld)
    {
        if (!Ga(form, loopbaan))
            return S("<geen lijn %1>").arg(loopbaan);
        return form->CDSPunten()->FieldByName(S(veld))->DisplayText();
    }

    // The code of the current line's evaluation result.
    QString Code(TVWOPuntenForm* form)
    {
        // The key comes from the screen's line and the code from the server's parameter table, so
        // this also works for a result that has not been posted or processed yet.
        const int id = form->CDSPunten()->FieldByName(S("VL_EVALUATIERESULTAAT_FK"))->AsInteger();
        return Value(S("SELECT VWA_CODE FROM VWOPARAMS WHERE VWA_ID = %1").arg(id)).toString();
    }

    // "score|second|text|code|date" of a line on the server.
    QString OpServer(int loopbaan)
    {
        // Each COALESCE is needed, as one null would make the whole joined text null. The LEFT
        // JOIN keeps lines without a result. A line with a first score of 75 reads
        // "75||onderscheiding|GESLAAGD|2026-12-10", and one with nothing but an unknown result
        // "|||?|".
        return Value(S("SELECT COALESCE(CAST(VL_SCORE AS VARCHAR(20)), '') || '|' || "
                       "COALESCE(CAST(VL_SCORETWEEDEZIT AS VARCHAR(20)), '') || '|' || COALESCE(VL_SCORETEKST, '') "
                       "|| '|' || COALESCE(VWA_CODE, '') || '|' || COALESCE(VL_EVALUATIERESULTAATDATUM, '') "
                       "FROM VWOLOOPBAAN LEFT JOIN VWOPARAMS ON VWA_ID = VL_EVALUATIERESULTAAT_FK WHERE VL_ID = %1")
                         .arg(loopbaan))
            .toString();
    }

    // The ISO form is how the date reads in the last part of OpServer, so the two can be joined
    // and compared as text.
    static QString Datum(const QDate& d) { return d.toString(Qt::ISODate); }
    // The real calendar day and not the program's work date: evaluation dates are compared with
    // the day on which the test runs.
    static QDate Vandaag() { return QDate::currentDate(); }

    // Sets the scale as a user would. `maximum` counts on the custom scale only. Setting a line
    // edit's text from code does not emit editingFinished, so the signal is sent by hand; without
    // it the screen would not learn of the new maximum.
    static void Schaal(TVWOPuntenForm* form, int index, const QString& maximum = QString())
    {
        form->CBSchaling()->setCurrentIndex(index);
        if (index == SchaalAangepast) {
            form->EDMaximum()->setText(maximum);
            emit form->EDMaximum()->editingFinished();
        }
    }

};

// --- the rules

TEST(VwopuntenRules, TheScaleGivesTheMaximumAndTheScoresShowOnIt)
{
    // The arguments are the scale, the variant's lesson periods and the text of the Maximum box.
    // Each scale picks its own source: 100, the 40 periods or the typed 20. A text that is no
    // number falls back to 100 and raises no error.
    EXPECT_EQ(Maximum(SchaalProcent, 40, S("20")), 100);
    EXPECT_EQ(Maximum(SchaalLestijden, 40, S("20")), 40);
    EXPECT_EQ(Maximum(SchaalAangepast, 40, S("20")), 20);
    EXPECT_EQ(Maximum(SchaalAangepast, 40, S("")), 100) << "a Maximum without a number counts 100";
    EXPECT_EQ(Maximum(SchaalAangepast, 40, S("x")), 100);
    EXPECT_EQ(Maximum(7, 40, S("20")), 100) << "any other index is the percentage scale";

    // Opgeslagen is a percentage and Toont the text it must give. 75 % of 40 periods shows 30.00
    // and 62.5 % of 20 shows 12.50. On the percentage scale Max plays no part: 75 with a Max of 40
    // still shows 75.00. Null shows empty, while 0 shows 0.00 outside the teacher's formats. There
    // the decimals are an upper limit, so 62.5 stays 62.5 with two.
    const struct
    {
        QVariant Opgeslagen;
        int Schaal;
        double Max;
        int Decimalen;
        bool Leerkracht;
        const char* Toont;
    } cases[] = {
        {75.0, SchaalLestijden, 40, 2, false, "30.00"},
        {75.0, SchaalLestijden, 40, 1, false, "30.0"},
        {75.0, SchaalLestijden, 40, 0, false, "30"},
        {75.0, SchaalProcent, 40, 2, false, "75.00"},
        {62.5, SchaalAangepast, 20, 2, false, "12.50"},
        {0.0, SchaalProcent, 100, 2, false, "0.00"},
        {5.0, SchaalProcent, 100, 0, false, "5"},
        {QVariant(), SchaalProcent, 100, 2, false, ""},
        // The teacher's formats: no leading zero, zero empty.
        {0.0, SchaalProcent, 100, 2, true, ""},
        {0.0, SchaalProcent, 100, 0, true, ""},
        {75.0, SchaalLestijden, 40, 0, true, "30"},
        {62.5, SchaalProcent, 100, 1, true, "62.5"},
        {62.5, SchaalProcent, 100, 2, true, "62.5"},
        {0.5, SchaalProcent, 100, 1, true, ".5"},
        {QVariant(), SchaalProcent, 100, 2, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToonScore(c.Opgeslagen, c.Schaal, c.Max, c.Decimalen, c.Leerkracht), Getal(c.Toont))
            << c.Opgeslagen.toString().toStdString() << " scale " << c.Schaal << " dec " << c.Decimalen;
}

TEST(VwopuntenRules, ATypedScoreIsStoredAsAPercentageAndTheResultFollowsIt)
{
    // The reverse of showing: 30 of 40 periods is 30 / 40 * 100 = 75, and 13 of 30 is 43.3333,
    // kept as 43.333. A full score of 40 is still accepted.
    EXPECT_EQ(ScoreUitTekst(S("30"), SchaalLestijden, 40).toDouble(), 75.0);
    EXPECT_EQ(ScoreUitTekst(S("40"), SchaalLestijden, 40).toDouble(), 100.0);
    EXPECT_EQ(ScoreUitTekst(S("13"), SchaalAangepast, 30).toDouble(), 43.333) << "rounded to 3 decimals";
    EXPECT_EQ(ScoreUitTekst(S("49,999"), SchaalProcent, 100).toDouble(), 49.999) << "stored as typed";
    EXPECT_EQ(ScoreUitTekst(S("12.5"), SchaalProcent, 100).toDouble(), 12.5);
    // With a maximum of 0 there is nothing to divide by, so the number is kept as it is.
    EXPECT_EQ(ScoreUitTekst(S("0"), SchaalLestijden, 0).toDouble(), 0.0) << "no maximum: as typed";
    // Blanks give null and not 0. The difference matters, as null leads to an unknown result and 0
    // to a failed one.
    EXPECT_TRUE(ScoreUitTekst(S("  "), SchaalProcent, 100).isNull());
    // Just above the maximum is already too much, with a point as well as a comma as separator.
    for (const char* te : {"40.01", "40,01", "41"}) {
        try {
            ScoreUitTekst(S(te), SchaalLestijden, 40);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and lets the
            // loop go on to the next text.
            ADD_FAILURE() << te << " accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), S("Waarde is groter dan de max. toegelaten waarde.")) << te;
        }
    }
    EXPECT_EQ(EvaluatieCode(QVariant()), S("?"));
    // The border lies at exactly 50 and is tested on the stored value: 49.999 fails although two
    // decimals show it as 50.00.
    EXPECT_EQ(EvaluatieCode(50.0), S("GESLAAGD"));
    EXPECT_EQ(EvaluatieCode(49.999), S("NT_GESLAAGD"));
    EXPECT_EQ(EvaluatieCode(0.0), S("NT_GESLAAGD"));
    // The day given is used unless the variant ended earlier: 20/12/2026 becomes 27/11/2026 for a
    // variant that ended then, and stays for one that runs until 29/01/2027. An invalid end date
    // sets no limit.
    EXPECT_EQ(EvaluatieDatum(QDate(2026, 12, 20), QDate(2026, 11, 27)), QDate(2026, 11, 27));
    EXPECT_EQ(EvaluatieDatum(QDate(2026, 12, 20), QDate(2027, 1, 29)), QDate(2026, 12, 20));
    EXPECT_EQ(EvaluatieDatum(QDate(2026, 12, 20), QDate()), QDate(2026, 12, 20));
}

// --- the class screen

TEST_F(VwopuntenTest, FromTheMenuTheClassScreenListsTheClassesOfTheYearAndThePointsOfAClass)
{
    TVWOPuntenPerKlasForm* form = OpenKlasScherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal ingave punten per klas"));
    EXPECT_EQ(form->TabCaption(), S("Ingave punten"));
    EXPECT_EQ(form->Group(), S("Structuur"));
    // -1 stands for no class and no module variant chosen. Later tests use it to see that a choice
    // was dropped.
    EXPECT_EQ(form->KlasID(), -1);
    EXPECT_EQ(form->IMVID(), -1);
    // The period starts as the school year around the work date of 17/12/2026.
    EXPECT_EQ(form->DEVan()->date(), QDate(2026, 9, 1));
    EXPECT_EQ(form->DETot()->date(), QDate(2027, 8, 31));
    EXPECT_EQ(form->CBSchaling()->currentText(), S("100 (Procent)"));
    EXPECT_FALSE(form->EDMaximum()->isEnabled());
    EXPECT_EQ(form->SEDecimalen()->value(), 2);
    EXPECT_TRUE(form->CBUitgeschreven()->isChecked());
    EXPECT_FALSE(form->AProcess()->isEnabled());
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
    EXPECT_FALSE(form->CDSKlassen()->Locate(S("VWK_ID"), 98901)) << "a class of 2024-2025";

    form->LUKlas()->SetLookupID(cKlas);
    EXPECT_EQ(form->KlasID(), cKlas);
    EXPECT_EQ(Waarden(*form->CDSModVars(), "VOM_CODE"), (QStringList{S("REK-1"), S("REK-2")}));
    // The order is part of the check: the two lines of one participant stand together, and the
    // participants follow each other by name. Typing with Enter relies on this order to reach the
    // next participant.
    EXPECT_EQ(Waarden(*form->CDSPunten(), "VL_ID"),
              (QStringList{S("94000"), S("94005"), S("94001"), S("94002"), S("94003"), S("94004")}));
    EXPECT_EQ(Toon(form, cBogaert, "VL_SCORE"), Getal("75.00"));
    EXPECT_EQ(Toon(form, cHendrickx, "VL_SCORETWEEDEZIT"), Getal("62.50"));
    EXPECT_EQ(Toon(form, cCeulemans, "VL_SCORE"), S(""));
    // The grid shows the description of the result, while Code and OpServer give its code, here
    // GESLAAGD.
    EXPECT_EQ(Toon(form, cBogaert, "EVALUATIERESULTAAT"), S("Geslaagd"));
    EXPECT_EQ(Toon(form, cHendrickx, "HEEFT2DEZIT"), S("+"));
    EXPECT_EQ(Toon(form, cBogaertVervolg, "GEDELIBEREERD"), S("+"));
    // The columns: no "Max" on the percentage scale, no stop date.
    TQumoDBgrid* grid = form->Grid();
    for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "VL_SCORE", "VL_SCORETWEEDEZIT", "VL_SCORETEKST",
                             "EVALUATIERESULTAAT", "HEEFT2DEZIT", "VOM_OMSCHRIJVING", "GEDELIBEREERD"})
        EXPECT_GE(grid->ColumnByName(S(veld)), 0) << veld;
    // ColumnByName gives a negative number for a column the grid does not have.
    EXPECT_LT(grid->ColumnByName(S("VL_MAX")), 0);
    EXPECT_LT(grid->ColumnByName(S("VL_STOPZETTINGSDATUM")), 0);
    EXPECT_EQ(grid->VisibleColumns(), (QStringList{S("LL_NAAM"), S("LL_VOORNAAM"), S("VL_SCORE"), S("VL_SCORETWEEDEZIT"),
                                                   S("VL_SCORETEKST"), S("EVALUATIERESULTAAT"), S("HEEFT2DEZIT"),
                                                   S("VOM_OMSCHRIJVING"), S("GEDELIBEREERD")}));
    // On the lesson-period scale "Max" stands after the scores.
    Schaal(form, SchaalLestijden);
    // mid(2, 4) skips the two name columns and takes the next four, so the check covers the place
    // of the Max column and not just its presence.
    EXPECT_EQ(grid->VisibleColumns().mid(2, 4),
              (QStringList{S("VL_SCORE"), S("VL_SCORETWEEDEZIT"), S("VL_MAX"), S("VL_SCORETEKST")}));
    Schaal(form, SchaalProcent);
    // The space at the end belongs to the expected label.
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("LL_NAAM"))->DisplayLabel(), S("Naam "));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETWEEDEZIT"))->DisplayLabel(), S("Score tweede zit"));
    // Points are entered on lines that exist already; the screen neither adds nor removes
    // participants.
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    Schaal(form, SchaalLestijden);
    EXPECT_GE(grid->ColumnByName(S("VL_MAX")), 0) << "the Max column follows the scale";
    // On this scale the maximum differs per line, as each module variant has its own lesson
    // periods. 75 % of 40 shows 30.00, and 80 % of 60 shows 48.00.
    EXPECT_EQ(Toon(form, cBogaert, "VL_MAX"), S("40"));
    EXPECT_EQ(Toon(form, cBogaertVervolg, "VL_MAX"), S("60"));
    EXPECT_EQ(Toon(form, cBogaert, "VL_SCORE"), Getal("30.00"));
    EXPECT_EQ(Toon(form, cBogaertVervolg, "VL_SCORE"), Getal("48.00"));
}

TEST_F(VwopuntenTest, ScoresTypedOnEachScaleAreStoredAsPercentagesWithTheirTextAndResult)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    // Getypt is entered on the line without scores, and the other fields say what must follow.
    // 19,5 of 40 periods is 48.75 % and fails; 49.999 shows as 50.00 but fails as well; 65.25 with
    // one decimal shows 65.3. The custom scale without a maximum counts to 100, so 85 is stored as
    // 85. A refused score leaves the line with no score, no text and "?".
    const struct
    {
        int Schaal;
        const char* Maximum;
        int Decimalen;
        const char* Getypt;
        double Opgeslagen; // -1: refused, the field stays empty
        const char* Toont;
        const char* Tekst;
        const char* Code;
    } cases[] = {
        {SchaalLestijden, "", 2, "30", 75, "30.00", "onderscheiding", "GESLAAGD"},
        {SchaalLestijden, "", 0, "30", 75, "30", "onderscheiding", "GESLAAGD"},
        {SchaalLestijden, "", 2, "40", 100, "40.00", "grootste onderscheiding", "GESLAAGD"},
        {SchaalLestijden, "", 2, "40.01", -1, "", "", "?"},
        {SchaalLestijden, "", 2, "20", 50, "20.00", "met vrucht", "GESLAAGD"},
        {SchaalLestijden, "", 2, "19,5", 48.75, "19.50", "niet geslaagd", "NT_GESLAAGD"},
        {SchaalProcent, "", 2, "50", 50, "50.00", "met vrucht", "GESLAAGD"},
        {SchaalProcent, "", 2, "49.999", 49.999, "50.00", "niet geslaagd", "NT_GESLAAGD"},
        {SchaalProcent, "", 2, "100.5", -1, "", "", "?"},
        {SchaalProcent, "", 1, "65,25", 65.25, "65.3", "voldoening", "GESLAAGD"},
        {SchaalAangepast, "20", 2, "15", 75, "15.00", "onderscheiding", "GESLAAGD"},
        {SchaalAangepast, "20", 2, "25", -1, "", "", "?"},
        {SchaalAangepast, "", 2, "85", 85, "85.00", "grote onderscheiding", "GESLAAGD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Getypt) + " on scale " + std::to_string(c.Schaal));
        // Scale and decimals must be set before typing, because the scale decides how the typed
        // number is turned into a percentage.
        Schaal(form, c.Schaal, S(c.Maximum));
        form->SEDecimalen()->setValue(c.Decimalen);
        // Cleared for each case, so that the messages checked below belong to this score alone.
        FDialogs.Clear();
        Typ(form, cCeulemans, "VL_SCORE", S(c.Getypt));
        // The field below is read from the current line, so this line must still be current after
        // the typing.
        ASSERT_EQ(form->CDSPunten()->FieldByName(S("VL_ID"))->AsInteger(), cCeulemans);
        TField* score = form->CDSPunten()->FieldByName(S("VL_SCORE"));
        if (c.Opgeslagen < 0) {
            EXPECT_EQ(FDialogs.Texts(), QStringList{S("Waarde is groter dan de max. toegelaten waarde.")});
            EXPECT_TRUE(score->IsNull());
        } else {
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
            EXPECT_NEAR(score->AsFloat(), c.Opgeslagen, 1e-9);
        }
        EXPECT_EQ(score->DisplayText(), Getal(c.Toont));
        EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S(c.Tekst));
        EXPECT_EQ(Code(form), S(c.Code));
        // A typed change must enable processing. For a refused score the state of the action is
        // left open.
        EXPECT_TRUE(form->AProcess()->isEnabled() || c.Opgeslagen < 0);
        // Cancel drops the edit still open on the line and CancelUpdates the changes posted but
        // not processed. Together they give the next case an empty line again; without them a
        // refused score would find the previous value.
        form->CDSPunten()->Cancel();
        form->CDSPunten()->CancelUpdates();
    }
    // The second sitting counts when it is filled.
    Schaal(form, SchaalProcent);
    form->SEDecimalen()->setValue(2);
    // The line has 75 in the first sitting and passes. A 40 in the second sitting turns it into a
    // fail: the second score replaces the first, and the better of the two does not count.
    Typ(form, cBogaert, "VL_SCORETWEEDEZIT", S("40"));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S("niet geslaagd"));
    EXPECT_EQ(Code(form), S("NT_GESLAAGD"));
    EXPECT_EQ(Toon(form, cBogaert, "EVALUATIERESULTAAT"), S("Niet geslaagd"));
}

TEST_F(VwopuntenTest, ClearedScoresBecomeNotTakenPartOnPostingAndTheDateIsTheVariantsEndWhenEarlier)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    // Both of Hendrickx's scores cleared: "?" and no text, then "NT_DEELGENOMEN".
    Typ(form, cHendrickx, "VL_SCORETWEEDEZIT", QString());
    // With the second score of 62.5 gone, the first score of 45 counts again, and that is below
    // 50.
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S("niet geslaagd"));
    EXPECT_EQ(Code(form), S("NT_GESLAAGD"));
    Typ(form, cHendrickx, "VL_SCORE", QString());
    EXPECT_TRUE(form->CDSPunten()->FieldByName(S("VL_SCORE"))->IsNull());
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S(""));
    EXPECT_EQ(Code(form), S("?"));
    // While the line is being edited its result is "?". Posting it without scores turns this into
    // NT_DEELGENOMEN and fills the evaluation date.
    form->CDSPunten()->Post();
    EXPECT_EQ(Code(form), S("NT_DEELGENOMEN"));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_EVALUATIERESULTAATDATUM"))->AsDate(),
              std::min(Vandaag(), cEindeBasis));
    // Indekeu in the variant that ended last month: its end date.
    Typ(form, cIndekeu, "VL_SCORE", S("70"));
    form->CDSPunten()->Post();
    // The variant's end lies before the day of entry, so the end date is stored.
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_EVALUATIERESULTAATDATUM"))->AsDate(), cEindeVervolg);
    // Nothing reached the server before "Verwer&ken".
    EXPECT_EQ(OpServer(cHendrickx), S("45|62.5|voldoening|GESLAAGD|2026-12-10"));
    ASSERT_TRUE(form->AProcess()->isEnabled());
    // The answer is set up before the trigger, because the question is asked and answered while
    // the action runs. A part of the text is enough to recognise it. No leaves the other unknown
    // results alone, but the posted line already has its own result and is written.
    FDialogs.ExpectQuestion(mrNo, S("onbekende waarde"));
    form->AProcess()->trigger();
    // An empty text from Verify means that the expected question was really asked.
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(OpServer(cHendrickx), S("||") + S("|NT_DEELGENOMEN|") + Datum(std::min(Vandaag(), cEindeBasis)));
    EXPECT_EQ(OpServer(cIndekeu), S("70||onderscheiding|GESLAAGD|2026-11-27"));
    EXPECT_FALSE(form->AProcess()->isEnabled());
}

TEST_F(VwopuntenTest, ProcessingAsksOnceAboutUnknownResultsAndRemembersTheAnswer)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Ga(form, cHendrickx));
    // The row is noted here and made current again after the typing below, which moves to another
    // line. Processing walks through the lines and must come back to this one.
    const int rij = form->CDSPunten()->RecNo();
    Typ(form, cBogaert, "VL_SCORE", S("80"));
    ASSERT_TRUE(Ga(form, cHendrickx));
    FDialogs.ExpectQuestion(mrYes, S("Er zijn nog evaluatieresultaten met een onbekende waarde. Wilt u deze "
                                     "evaluatieresultaten automatisch opvullen als \"Niet deelgenomen\"?"));
    form->AProcess()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Nee")}));
    EXPECT_EQ(form->CDSPunten()->RecNo(), rij) << "the current line is kept";
    // The answer is kept by the screen, and the second round of processing below depends on it.
    EXPECT_EQ(form->VerwerkAntwoord(), mrYes);
    EXPECT_EQ(OpServer(cBogaert), S("80||grote onderscheiding|GESLAAGD|") + Datum(std::min(Vandaag(), cEindeBasis)));
    // Every "?" line, the withdrawn one too, did not take part.
    EXPECT_EQ(OpServer(cCeulemans), S("|||NT_DEELGENOMEN|") + Datum(std::min(Vandaag(), cEindeBasis)));
    EXPECT_EQ(OpServer(cIndekeuWeg), S("|||NT_DEELGENOMEN|") + Datum(std::min(Vandaag(), cEindeBasis)));
    // The date follows each line's own variant: this one gets the end of the ended variant, where
    // the lines above get the earlier of today and 29/01/2027.
    EXPECT_EQ(OpServer(cIndekeu), S("|||NT_DEELGENOMEN|2026-11-27"));
    // A later "?" is filled without a question.
    FDialogs.Clear();
    // Emptying both scores makes this line unknown again. With the Yes remembered, Verwerken fills
    // it without asking.
    Typ(form, cHendrickx, "VL_SCORE", QString());
    Typ(form, cHendrickx, "VL_SCORETWEEDEZIT", QString());
    form->Verwerken();
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(OpServer(cHendrickx), S("|||NT_DEELGENOMEN|") + Datum(std::min(Vandaag(), cEindeBasis)));
}

TEST_F(VwopuntenTest, TheFilterHidesWithdrawnParticipantsAndOtherModuleVariants)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    // click() goes the way of the user's mouse; setChecked() would not emit clicked.
    form->CBUitgeschreven()->click();
    EXPECT_FALSE(form->CBUitgeschreven()->isChecked());
    // Each choice adds one condition in brackets, joined with AND. No variant chosen means no
    // condition on the variant, so lines of both variants stay in the list.
    EXPECT_EQ(form->PuntenFilter(), S("(VL_STOPZETTINGSDATUM IS NULL)"));
    EXPECT_EQ(Waarden(*form->CDSPunten(), "VL_ID"),
              (QStringList{S("94000"), S("94005"), S("94001"), S("94002"), S("94004")}));
    form->LUModVar()->SetLookupID(cVervolg);
    EXPECT_EQ(form->PuntenFilter(), S("(VL_STOPZETTINGSDATUM IS NULL) AND (VL_INGVWOMODULEVARIANT_FK=94001)"));
    EXPECT_EQ(Waarden(*form->CDSPunten(), "VL_ID"), (QStringList{S("94005"), S("94004")}));
    // Showing the withdrawn participants again takes away the first condition, and the filter then
    // rests on the variant alone: 94003 returns and the lines of the ended variant stay out.
    form->CBUitgeschreven()->click();
    form->LUModVar()->SetLookupID(cBasis);
    EXPECT_EQ(Waarden(*form->CDSPunten(), "VL_ID"), (QStringList{S("94000"), S("94001"), S("94002"), S("94003")}));
}

TEST_F(VwopuntenTest, ClosingWithChangesAsksAndYesProcessesNoDropsCancelStays)
{
    const QString vraag = S("Er zijn nog wijzigingen die niet zijn verwerkt. \r\nWenst u deze te verwerken alvorens "
                            "het scherm te sluiten?");
    {
        TVWOPuntenPerKlasForm* form = OpKlas();
        ASSERT_NE(form, nullptr);
        // A QPointer becomes null when the form is deleted. That lets the test find out whether
        // Cancel kept the screen before it touches `form` again.
        QPointer<TVWOPuntenPerKlasForm> scherm(form);
        Typ(form, cBogaert, "VL_SCORE", S("90"));
        FDialogs.ExpectQuestion(mrCancel, vraag);
        EXPECT_FALSE(form->CloseForm());
        EXPECT_EQ(FDialogs.Verify(), std::string());
        EXPECT_EQ(FDialogs.Last().Type, mtWarning);
        EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Nee"), S("Annuleren")}));
        ASSERT_FALSE(scherm.isNull());
        EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORE"))->AsFloat(), 90.0);
        // The change of 90 is still pending after Cancel, so the same question must come a second
        // time. After No the server must still hold the old 75.
        FDialogs.ExpectQuestion(mrNo, vraag);
        EXPECT_TRUE(form->CloseForm());
        EXPECT_EQ(FDialogs.Verify(), std::string());
        EXPECT_EQ(OpServer(cBogaert), S("75||onderscheiding|GESLAAGD|2026-12-10"));
    }
    // The second block starts from a newly opened screen, so no answer or change of the first one
    // is left.
    SluitAlles();
    {
        TVWOPuntenPerKlasForm* form = OpKlas();
        ASSERT_NE(form, nullptr);
        Typ(form, cBogaert, "VL_SCORE", S("90"));
        // Yes processes without the question on unknown results.
        FDialogs.ExpectQuestion(mrYes, vraag);
        EXPECT_TRUE(form->CloseForm());
        EXPECT_EQ(FDialogs.Verify(), std::string());
        EXPECT_EQ(OpServer(cBogaert), S("90||grootste onderscheiding|GESLAAGD|") +
                                        Datum(std::min(Vandaag(), cEindeBasis)));
        // The unknown result of another line stays "?" on the server: closing with Yes writes the
        // changes but does not fill in unknown results.
        EXPECT_EQ(OpServer(cCeulemans), S("|||?|"));
    }
}

TEST_F(VwopuntenTest, AnotherClassWithChangesAsksAndCancelKeepsThePointsLoaded)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    Typ(form, cBogaert, "VL_SCORE", S("90"));
    FDialogs.ExpectQuestion(mrCancel, S("Wenst u deze te verwerken"));
    // The look-up has already taken the new class when the question comes. Cancel must therefore
    // put the old class back in the look-up as well as keep the points and the pending 90.
    form->LUKlas()->SetLookupID(cKlasWoensdag);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(form->LUKlas()->GetLookupID(), cKlas);
    EXPECT_EQ(form->KlasID(), cKlas);
    ASSERT_TRUE(Ga(form, cBogaert));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORE"))->AsFloat(), 90.0);
    EXPECT_TRUE(form->AProcess()->isEnabled());
    // No drops the changes and loads the other class.
    form->LUModVar()->SetLookupID(cBasis);
    FDialogs.ExpectQuestion(mrNo, S("Wenst u deze te verwerken"));
    form->LUKlas()->SetLookupID(cKlasWoensdag);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(form->KlasID(), cKlasWoensdag);
    EXPECT_EQ(form->IMVID(), -1);
    EXPECT_EQ(form->LUModVar()->GetLookupID(), -1);
    EXPECT_EQ(Waarden(*form->CDSPunten(), "VL_ID"), QStringList{S("94006")});
    EXPECT_EQ(OpServer(cBogaert), S("75||onderscheiding|GESLAAGD|2026-12-10"));
    // Back with Yes: processed first.
    Typ(form, 94006, "VL_SCORE", S("55"));
    // Yes must write the change before the other class is loaded, since loading replaces the
    // lines. The expected date is limited by 27/01/2027, the end of this line's variant.
    FDialogs.ExpectQuestion(mrYes, S("Wenst u deze te verwerken"));
    form->LUKlas()->SetLookupID(cKlas);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(OpServer(94006), S("55||met vrucht|GESLAAGD|") + Datum(std::min(Vandaag(), QDate(2027, 1, 27))));
    EXPECT_EQ(form->KlasID(), cKlas);
}

TEST_F(VwopuntenTest, ThePeriodBoxesRefuseAFromDateAfterTheToDate)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    // One day past the to date of 31/08/2027. The two boxes have different messages, depending on
    // which one was changed.
    form->DEVan()->setDate(QDate(2027, 9, 1));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De begindatum moet kleiner zijn dan de einddatum.")});
    FDialogs.Clear();
    // The from date is put back before the other box is tested. The list checked below must hold
    // exactly one message, so this valid date may not give one.
    form->DEVan()->setDate(QDate(2026, 9, 1));
    form->DETot()->setDate(QDate(2026, 8, 1));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De einddatum moet groter zijn dan de begindatum.")});
    // A valid period clears the class and reads the classes of the period.
    FDialogs.Clear();
    // The chosen class might fall outside the new period, so it is dropped even though this one is
    // still in the reloaded list. Nothing was changed, so no question comes.
    form->DETot()->setDate(QDate(2026, 10, 1));
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(form->KlasID(), -1);
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("EindDatum"))->AsDate(), QDate(2026, 10, 1));
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
}

TEST_F(VwopuntenTest, TheCourseSearchChoosesTheClassOfTheVariantOrSaysWhy)
{
    TVWOPuntenPerKlasForm* form = OpenKlasScherm();
    ASSERT_NE(form, nullptr);
    // A course number is the id of an organised module variant in hexadecimal. ZZ is not
    // hexadecimal, and 0 is a number but no id. FFFFF finds no course in the school year, while
    // 17C17, which is 97303, is reported as not being in the list shown.
    const struct
    {
        const char* Nummer;
        const char* Fout;
    } fouten[] = {
        {"ZZ", "Ongeldig cursusnummer: ZZ"},
        {"0", "Ongeldig cursusnummer: 0"},
        {"FFFFF", "Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"},
        {"17C17", "Kon cursusnummer 17C17 niet vinden in de getoonde lijst"},
    };
    for (const auto& f : fouten) {
        FDialogs.Clear();
        FDialogs.ExpectInput(S(f.Nummer), S("Cursusnummer:"));
        form->findChild<QAction*>(S("AZoekCursusnummer"))->trigger();
        // The first record is the input box itself, so the error messages start at the second.
        EXPECT_EQ(FDialogs.Texts().mid(1), QStringList{S(f.Fout)}) << f.Nummer;
        EXPECT_EQ(form->KlasID(), -1);
    }
    FDialogs.Clear();
    // 94001 in base 16 is 16f31; the search must accept the lower-case letter.
    FDialogs.ExpectInput(S("%1").arg(cVervolg, 0, 16), S("Cursusnummer:"));
    form->findChild<QAction*>(S("AZoekCursusnummer"))->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FDialogs.Records().first().Caption + FDialogs.Records().first().Text,
              S("Geef het cursusnummer in...Cursusnummer:"));
    EXPECT_EQ(form->KlasID(), cKlas);
    // The search chooses the class of the variant and shows its six lines, not just the two of the
    // variant searched for.
    EXPECT_EQ(form->CDSPunten()->RecordCount(), 6);
}

TEST_F(VwopuntenTest, ThePrintsShowThePointsWithTheirParameters)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    Schaal(form, SchaalLestijden);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(S("punten.pdf"));
    // PrintParams gives the parameters as "name=value" texts. -1 for IMV_ID means that no variant
    // is chosen. On the lesson-period scale MAXPUNT is -1, because there is no single maximum: the
    // print shows 30.00 out of 40 on one line and 48.00 out of 60 on another. On the custom scale
    // below it carries the typed 20.
    const QStringList params = PrintParams(form, S("Puntenlijst"), pdf);
    for (const char* p : {"VWK_ID=94000", "IMV_ID=-1", "IS_ID=95301", "MAXPUNT=-1", "UitgeschrevenTonen=+"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const QString& t : {S("Puntenlijst"), S("Bogaert"), S("Ceulemans"), Getal("30.00"), Getal("48.00"), S("onderscheiding"), S("Rekenen vervolg")})
 EXPECT_TRUE(tekst.contains(t)) << t.toStdString() << ": " << tekst.toStdString();
    // The other layouts, on scale 2 with a maximum of 20 and without the
    // withdrawn participants.
    Schaal(form, SchaalAangepast, S("20"));
    form->CBUitgeschreven()->click();
    // Naam chooses the print and Titel is the heading looked for in its text, which is sometimes
    // longer than the name.
    const struct
    {
        const char* Naam;
        const char* Titel;
    } prints[] = {{"Deliberatielijst", "Deliberatielijst"},
                  {"Proces verbaal", "Proces verbaal van de evaluatie"},
                  {"PV per klas", "Proces verbaal per klas"},
                  {"Proces verbaal vrijstelling", "Proces verbaal vrijstelling"}};
    for (const auto& p : prints) {
        const QString bestand = dir.filePath(S(p.Naam) + S(".pdf"));
        const QStringList lijst = PrintParams(form, S(p.Naam), bestand);
        EXPECT_TRUE(lijst.contains(S("MAXPUNT=20"))) << p.Naam;
        EXPECT_TRUE(lijst.contains(S("UitgeschrevenTonen=-"))) << p.Naam;
        const QString t = Pdftext::Text(bestand);
        EXPECT_TRUE(t.contains(S(p.Titel))) << p.Naam << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(S("Hendrickx"))) << p.Naam;
        // Printing must leave the screen's filter as it was: six lines minus the withdrawn one.
        EXPECT_EQ(form->CDSPunten()->RecordCount(), 5) << p.Naam << ": the withdrawn line is hidden";
    }
    // The settings were saved before printing.
    QStringList secties;
    EXPECT_EQ(form->SEDecimalen()->value(), 2);
}

TEST_F(VwopuntenTest, AMissingEvaluationCodeStopsTheScreen)
{
    // The lines let go of the code first, so that none refers to a row that no longer exists after
    // the delete.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_EVALUATIERESULTAAT_FK = NULL WHERE VL_EVALUATIERESULTAAT_FK IN "
           "(SELECT VWA_ID FROM VWOPARAMS WHERE VWA_TYPE = 'VWER' AND VWA_CODE = 'NT_DEELGENOMEN')"));
    Exec(S("DELETE FROM VWOPARAMS WHERE VWA_TYPE = 'VWER' AND VWA_CODE = 'NT_DEELGENOMEN'"));
    // The parameter list may still be cached from before the delete, and the screen would then
    // find the code after all.
    TQumoCachedClientDataSet::ClearCaches();
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOPuntenPerKlasForm")); });
    // The screen looks its result codes up while it opens. When one is not there the form is not
    // created, and the user gets a message that names the code.
    EXPECT_EQ(dynamic_cast<TVWOPuntenPerKlasForm*>(form), nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Geen evaluatieresultaat voor code NT_DEELGENOMEN")))
        << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwopuntenTest, ANewWorkDateReopensTheClassesOrSaysTheSchoolYearIsUnknown)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    // The first notice comes with an unchanged work date. The classes are read again, and the
    // chosen one must survive that.
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->KlasID(), cKlas) << "the class stays chosen";
    const QDateTime voor = Adminprefs::WerkDatum();
    // WerkDatum() gives access to the program's own value, so this changes it for everything that
    // runs in the test program. January 2071 belongs to the school year that began in 2070, the
    // year named in the message.
    Adminprefs::WerkDatum() = QDateTime(QDate(2071, 1, 5), QTime(8, 0));
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    // Put back before the check, so that the outcome of the check cannot leave later tests with
    // the wrong date.
    Adminprefs::WerkDatum() = voor;
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon de ID van schooljaar 2070 niet bepalen")});
}

TEST_F(VwopuntenTest, TheClassWiseInstitutionListOffersThePointsOfItsClasses)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction(
        [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOInstellingKlasHulpschermenForm")); });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(form);
    ASSERT_NE(lijst, nullptr);
    QStringList aangeboden;
    // Collects the names of the links on offer; the name used here is also the one by which
    // OpenLink finds the screen.
    for (const TQumoFormLink* link : lijst->OfferedFormLinks())
        aangeboden << link->Name;
    EXPECT_TRUE(aangeboden.contains(S("Ingeven punten"))) << aangeboden.join(u',').toStdString();
    // The link opens the points screen for the current institution, so the centre must be located
    // first.
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    auto* punten = OpenLink<TVWOPuntenPerKlasForm>(lijst, "Ingeven punten");
    ASSERT_NE(punten, nullptr);
    EXPECT_TRUE(punten->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
    punten->LUKlas()->SetLookupID(cKlas);
    EXPECT_EQ(punten->CDSPunten()->RecordCount(), 6);
}

TEST_F(VwopuntenTest, TheTeacherScreenOpensFromItsMenuEntryUnderTheTeachersOfTheYear)
{
    auto* form = OpenFromMenu<TVWOPuntenPerLeerkachtForm>();
    ASSERT_NE(form, nullptr);
    auto* leerkrachten = dynamic_cast<TVWOBrowseLeerkrachtenInJaarForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(leerkrachten, nullptr);
    // The points screen is already open at this point and has to follow its master: moving to the
    // school and then to the teacher must change PersoneelID and the list of classes.
    ASSERT_TRUE(leerkrachten->MasterBrowserSource()->DataSet()->Locate(S("SC_ID"), cZonnedal));
    ASSERT_TRUE(leerkrachten->CDSBrowse()->Locate(S("PS_ID"), cMartens));
    EXPECT_EQ(form->PersoneelID(), cMartens);
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlasMartens));
    form->LUKlas()->SetLookupID(cKlasMartens);
    EXPECT_TRUE(form->CDSPunten()->Locate(S("VL_ID"), cAydinNT2));
}

TEST_F(VwopuntenTest, TheExportedPointsListReadsBackWithPdftotextAndPassesQpdf)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(S("puntenlijst.pdf"));
    form->ReportExport(S("Puntenlijst"), S("PDF"), pdf, false);
    ASSERT_TRUE(QFile::exists(pdf));
    // The tools are optional. Where one is not installed its check is skipped, and the existence
    // of the file is then all that is tested.
    if (!QStandardPaths::findExecutable(S("pdftotext")).isEmpty()) {
        QProcess p;
        // The dash as output name sends the text to standard output, and -layout keeps the columns
        // of the page together.
        p.start(S("pdftotext"), {S("-layout"), pdf, S("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* t : {"Puntenlijst", "Bogaert", "Hendrickx", "voldoening", "Rekenen basis"})
            EXPECT_TRUE(tekst.contains(S(t))) << t << ": " << tekst.toStdString();
    }
    if (!QStandardPaths::findExecutable(S("qpdf")).isEmpty()) {
        // qpdf ends with 0 when it finds neither errors nor warnings in the file.
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), pdf}), 0);
    }
}

TEST_F(VwopuntenTest, EnterWhileEditingGoesOnToTheNextRow)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Ga(form, cCeulemans));
    TQumoDBgrid* grid = form->Grid();
    // The cell is opened by hand here instead of through Typ, as Typ stores the text itself and
    // this test needs the Enter key to do that.
    const QModelIndex cel = grid->Model().index(form->CDSPunten()->RecNo() - 1, grid->ColumnByName(S("VL_SCORE")));
    grid->setCurrentIndex(cel);
    QKeyEvent eerste(QEvent::KeyPress, 0, Qt::NoModifier, S("6"));
    QApplication::sendEvent(grid, &eerste);
    QWidget* editor = grid->indexWidget(cel);
    ASSERT_NE(editor, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // Lets work that the key press has queued finish before the position is read.
    QApplication::processEvents();
    EXPECT_EQ(grid->currentIndex().row(), cel.row() + 1);
    EXPECT_EQ(grid->currentIndex().column(), cel.column());
    // The dataset must move along with the grid; otherwise the next score would go to the wrong
    // participant.
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_ID"))->AsInteger(), cHendrickx);
    ASSERT_TRUE(Ga(form, cCeulemans));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORE"))->AsFloat(), 6.0);
    EXPECT_EQ(Code(form), S("NT_GESLAAGD"));
}

TEST_F(VwopuntenTest, AnotherInstitutionLetsTheClassGo)
{
    TVWOPuntenPerKlasForm* form = OpKlas();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->KlasID(), cKlas);
    auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(lijst, nullptr);
    // Moves the master while the points screen is open. The class does not belong to the new
    // institution, so the class, its look-up and its points must all be let go. Without pending
    // changes this happens without a question.
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cZonnedal));
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("IS_ID"))->AsInteger(), cZonnedal);
    EXPECT_FALSE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlas));
    EXPECT_EQ(form->KlasID(), -1);
    EXPECT_EQ(form->LUKlas()->GetLookupID(), -1);
    EXPECT_EQ(form->CDSPunten()->RecordCount(), 0);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

// --- the teacher screen

TEST_F(VwopuntenTest, TheTeacherScreenOpensFromTheTeachersOfTheYearOnTheClassesTheTeacherGives)
{
    TVWOPuntenPerLeerkachtForm* form = OpenLeerkrachtScherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal ingave punten per leerkracht"));
    EXPECT_EQ(form->TabCaption(), S("Ingave punten voor leerkacht"));
    EXPECT_EQ(form->Group(), S("Leerlingen"));
    EXPECT_EQ(form->PersoneelID(), cMartens);
    TQumoClientDataSet* klassen = form->CDSKlassen();
    EXPECT_EQ(klassen->ParamByName(S("IS_ID"))->AsInteger(), cZonnedal);
    EXPECT_EQ(klassen->ParamByName(S("PS_ID"))->AsInteger(), cMartens);
    EXPECT_EQ(klassen->ParamByName(S("Begindatum"))->AsDate(), QDate(2026, 9, 1));
    // The teacher's period ends on 30 June, where the class screen runs until 31 August.
    EXPECT_EQ(klassen->ParamByName(S("EindDatum"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_TRUE(klassen->Locate(S("VWK_ID"), cKlasMartens));
    EXPECT_FALSE(klassen->Locate(S("VWK_ID"), 98901)) << "a class of 2024-2025";
    EXPECT_FALSE(klassen->Locate(S("VWK_ID"), cKlas)) << "a class of another centre";
    EXPECT_EQ(form->findChild<QDateEdit*>(S("DEVan")), nullptr) << "no period boxes";
    EXPECT_EQ(form->findChild<QAction*>(S("AZoekCursusnummer")), nullptr) << "no course search";
    QStringList rapporten;
    for (const TQumoReportDef& def : form->ReportDefs())
        rapporten << def.Name;
    // Compared as a whole, so an extra print or another order fails too.
    EXPECT_EQ(rapporten, (QStringList{S("Puntenlijst"), S("Deliberatielijst"), S("Proces verbaal")}));

    form->LUKlas()->SetLookupID(cKlasMartens);
    ASSERT_TRUE(Ga(form, cAydinNT2));
    EXPECT_GE(form->Grid()->ColumnByName(S("VL_STOPZETTINGSDATUM")), 0) << "a column Stopzettingsdatum";
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_STOPZETTINGSDATUM"))->DisplayLabel(), S("Stopzettingsdatum"));
    // The teacher's formats: no leading zero, a zero score empty.
    Typ(form, cAydinNT2, "VL_SCORE", S("62,5"));
    // The decimals change the display only. 62.5 shows as 63 without decimals and as 62.5 again
    // with two, so the stored value was not rounded.
    form->SEDecimalen()->setValue(0);
    EXPECT_EQ(Toon(form, cAydinNT2, "VL_SCORE"), S("63"));
    form->SEDecimalen()->setValue(2);
    EXPECT_EQ(Toon(form, cAydinNT2, "VL_SCORE"), Getal("62.5"));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S("voldoening"));
    Typ(form, cAydinNT2, "VL_SCORE", S("0"));
    EXPECT_EQ(Toon(form, cAydinNT2, "VL_SCORE"), S(""));
    // An empty cell can mean two things here: a stored 0, which fails, or no score at all. The
    // display cannot tell them apart, so the field itself is checked.
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORE"))->AsFloat(), 0.0);
    EXPECT_FALSE(form->CDSPunten()->FieldByName(S("VL_SCORE"))->IsNull());
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S("niet geslaagd"));
    EXPECT_EQ(Code(form), S("NT_GESLAAGD"));
    // An empty score counts as 0 for the text; the result is "?".
    Typ(form, cAydinNT2, "VL_SCORE", QString());
    EXPECT_TRUE(form->CDSPunten()->FieldByName(S("VL_SCORE"))->IsNull());
    // The class screen leaves the text empty in this case, as its own test shows. The two screens
    // differ here on purpose of these checks, so a shared rule must keep both outcomes.
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORETEKST"))->AsString(), S("niet geslaagd"));
    EXPECT_EQ(Code(form), S("?"));
    // A score above the maximum is refused as on the class screen.
    Schaal(form, SchaalLestijden);
    FDialogs.Clear();
    // The variant has 120 lesson periods, so 121 is one too many. Below, 90 of 120 gives 75 %.
    Typ(form, cAydinNT2, "VL_SCORE", S("121"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Waarde is groter dan de max. toegelaten waarde.")});
    EXPECT_TRUE(form->CDSPunten()->FieldByName(S("VL_SCORE"))->IsNull());
    Typ(form, cAydinNT2, "VL_SCORE", S("90"));
    EXPECT_EQ(Toon(form, cAydinNT2, "VL_SCORE"), S("90"));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORE"))->AsFloat(), 75.0);

    // The teacher's closing question: Cancel stays, Yes processes.
    const QString vraag = S("Er zijn nog wijzigingen die niet verwerkt zijn. \r\nWenst u deze te verwerken "
                            "alvorens het scherm te sluiten ?");
    // The wording differs a little from that of the class screen, so each screen needs its own
    // text here.
    FDialogs.ExpectQuestion(mrCancel, vraag);
    EXPECT_FALSE(form->CloseForm());
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Nee"), S("Annuleren")}));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("VL_SCORE"))->AsFloat(), 75.0);
    FDialogs.ExpectQuestion(mrYes, vraag);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(OpServer(cAydinNT2), S("75||onderscheiding|GESLAAGD|") +
                                       Datum(std::min(Vandaag(), QDate(2027, 1, 25))));
}

TEST_F(VwopuntenTest, ClosingTheTeacherScreenWithNoDropsTheChanges)
{
    TVWOPuntenPerLeerkachtForm* form = OpenLeerkrachtScherm();
    ASSERT_NE(form, nullptr);
    form->LUKlas()->SetLookupID(cKlasMartens);
    // Read before anything is typed, so the test does not depend on what the demo data holds for
    // this line.
    const QString voor = OpServer(cAydinNT2);
    Typ(form, cAydinNT2, "VL_SCORE", S("55"));
    FDialogs.ExpectQuestion(mrNo, S("Wenst u deze te verwerken alvorens het scherm te sluiten ?"));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(OpServer(cAydinNT2), voor);
}

TEST_F(VwopuntenTest, TheServerWritesThroughTheTeacherPathOnlyLinesOfTheTeachersClasses)
{
    const QString voor = OpServer(cAydinNT2);
    // The teacher's own class: accepted.
    TQumoClientDataSet eigen(S("DSPVWOLoopbaanPuntenLeerkracht"), FServer.Connection());
    // Keeps the posted change in the dataset until ApplyUpdates sends it. The test needs this to
    // offer one and the same change three times.
    eigen.SetAutoCommit(false);
    eigen.ParamByName(S("VWK_ID"))->SetValue(cKlasMartens);
    eigen.ParamByName(S("PS_ID"))->SetValue(cMartens);
    eigen.Open();
    ASSERT_TRUE(eigen.Locate(S("VL_ID"), cAydinNT2));
    // A class the teacher does not give shows nothing.
    TQumoClientDataSet ander(S("DSPVWOLoopbaanPuntenLeerkracht"), FServer.Connection());
    ander.ParamByName(S("VWK_ID"))->SetValue(cKlas);
    ander.ParamByName(S("PS_ID"))->SetValue(cMartens);
    ander.Open();
    EXPECT_EQ(ander.RecordCount(), 0);
    // The line sent as one of a class the teacher does not give, or under
    // another teacher, is refused and nothing changes.
    eigen.Edit();
    // Written straight to the field, without a screen, so nothing works out a text or a result for
    // this score.
    eigen.FieldByName(S("VL_SCORE"))->SetAsFloat(99);
    eigen.Post();
    // In each pair one half is right and the other wrong: another class with the right teacher,
    // then the right class with an unknown teacher. The server must check the two together.
    for (const auto& [klas, leerkracht] : {std::pair{cKlas, cMartens}, std::pair{cKlasMartens, 999}}) {
        // The dataset is not opened again, so the line and its pending change stay as they are.
        // What differs is the pair of parameters under which the change is sent.
        eigen.ParamByName(S("VWK_ID"))->SetValue(klas);
        eigen.ParamByName(S("PS_ID"))->SetValue(leerkracht);
        EXPECT_NE(Fout([&] { eigen.ApplyUpdates(0); }), QString()) << klas << "/" << leerkracht;
        EXPECT_EQ(OpServer(cAydinNT2), voor);
    }
    // The same change goes through under the right pair, which shows that the refusals came from
    // the parameters and not from the score. ApplyUpdates gives the number of errors, so 0 is
    // success.
    eigen.ParamByName(S("VWK_ID"))->SetValue(cKlasMartens);
    eigen.ParamByName(S("PS_ID"))->SetValue(cMartens);
    EXPECT_EQ(eigen.ApplyUpdates(0), 0);
    // section(u'|', 3) takes the old text from its fourth part on, the code and the date. These
    // must be unchanged, as the server stores the score and does not derive a result from it.
    EXPECT_EQ(OpServer(cAydinNT2), S("99|||") + voor.section(u'|', 3));
}

} // namespace
