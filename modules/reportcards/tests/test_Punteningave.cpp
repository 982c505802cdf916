// Compiled on its own: the points entry and the points model's sheet both
// declare ctPeriode at the top level.
// The grade-entry grid hosted in a bare window over a small grade group
// (three pupils, two subject parts; a period of maximum 20 with remarks, a
// letters period, a list period and a letters-only period), driven by keys
// as a teacher types; and its maps, export options, print models and pupil
// orders.

#include "entry/Frapunteningave.h"
#include "entry/Rapportingave.h"
#include "entry/Frmpuntenexport.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Rapporten.h"
#include "Testtools.h"
#include "files/Xlsx.h"
#include "rtl/Rtlerrors.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/FormatSettings.h"
#include "rtl/Inifiles.h"
#include "widgets/Drawgrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Grid columns of the full layout (offset 1): per subject part the period of
// 20, its remark, the letters, the list and the letters-only period.
constexpr int WisDw = 1, WisOpm = 2, WisLet = 3, WisLst = 4, WisAlt = 5, NedDw = 6;
// Grid rows (offset 4): the maximum line and the three pupils.
constexpr int MaxRij = 3, An = 4, Bert = 5, Chris = 6;

// The fixture builds real periods, subject parts, pupils and grade objects, and puts the frame on
// them in a shown window. The tests type through Key, Type and TypeIn and then look at both sides:
// the text the frame shows and the grade object that Punt finds. Each test gets a new fixture, so
// grades and counters start fresh.
class PuntenIngaveTest : public TModuleTest
{
protected:
    PuntenIngaveTest() : TModuleTest("PuntenIngaveTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The decimal separator is a program-wide setting. It is kept here and put back in
        // TearDown, because expected texts such as "12,5" need a comma and later tests must not
        // inherit it.
        FSeparator = DefaultFormatSettings().DecimalSeparator;
        DefaultFormatSettings().DecimalSeparator = QLatin1Char(',');

        // The order of these four calls matters: Periode numbers the columns in order of creation,
        // so DW1 gets Kolom 1, LET 2, LST 3 and ALT 4. The job array test expects the pairs 11, 1
        // and 13, 3.
        FDw = Periode(11, "DW1", 20);
        FLet = Periode(12, "LET", 10);
        FLet->SetIngaveLetters(true);
        FLet->SetGeenOpmerking(true);
        // The place of a value in the pick list decides the stored grade: index 0 is "A+", index 1
        // "B" is stored as -1001 and index 2 "C" as -1002. Reordering these values changes the
        // grades the list test expects.
        FLst = Periode(13, "LST", 0);
        FLst->SetPeriodeType(ptLijst);
        FLst->Picklist().Add(S("A+"));
        FLst->Picklist().Add(S("B"));
        FLst->Picklist().Add(S("C"));
        FLst->SetGeenOpmerking(true);
        // ALT sets both letter flags and so refuses every number. LET sets only the first, and
        // takes a number up to 10 as well as a letter.
        FAlt = Periode(14, "ALT", 10);
        FAlt->SetIngaveLetters(true);
        FAlt->SetAlleenLetters(true);
        FAlt->SetGeenOpmerking(true);

        FWis = Vak(21, "WIS", "Wiskunde");
        FNed = Vak(22, "NED", "Nederlands");

        const char* namen[][3] = {{"Aerts", "An", "1"}, {"Bosmans", "Bert", "2"}, {"Claes", "Chris", "3"}};
        for (int i = 0; i < 3; ++i) {
            TLeerlingDef* ll = FLeerlingen.AddLeerling();
            // LoopbaanID is the key between the pupil list and the grade group: GetPunt finds the
            // group item by it. The same 100, 101 and 102 come back in the ID field of the points
            // file.
            ll->LoopbaanID = 100 + i;
            ll->Naam = S(namen[i][0]);
            ll->VoorNaam = S(namen[i][1]);
            ll->KlasNummer = S(namen[i][2]);
            TIngavePuntenGroepItem* item = FGroep.AddLeerling();
            item->SetLBID(ll->LoopbaanID);
            for (const TVakOnderdeelDef* vak : {FWis, FNed}) {
                TIngaveVakPuntenItem* vp = item->VakPunten().AddVak();
                vp->SetVakID(vak->ID());
                for (const TPeriodeDef* pe : {FDw, FLet, FLst, FAlt}) {
                    // Chris has no grade for mathematics in DW1.
                    if (i == 2 && vak == FWis && pe == FDw)
                        continue;
                    // A grade object that exists but holds no grade reads as -1 and shows as an
                    // empty cell. A combination skipped above has no object at all, shows "--" and
                    // is passed over by Enter.
                    TIngavePunt* punt = vp->PeriodePunten().AddPunt();
                    punt->SetPeriodeID(pe->ID());
                    punt->SetKolom(pe->Kolom());
                }
            }
        }

        // The host owns the frame as its Qt parent, so FFrame is a plain pointer that lives
        // exactly as long as FHost.
        FHost = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(FHost.get());
        FFrame = new TPuntenIngaveFrame(FHost.get());
        layout->addWidget(FFrame);
        FFrame->InitFrame();
        // Beeps are counted instead of sounded, so a test can tell one refusal while typing from a
        // second one at Enter.
        FFrame->GPunten->OnBeep = [this] { ++FBeeps; };
        FHost->resize(1200, 500);
        FHost->show();
    }

    void TearDown() override
    {
        // DoneFrame has to come before the reset, since deleting the host deletes the frame with
        // it and leaves FFrame dangling. The window also goes before the lists of periods, subject
        // parts and pupils that the frame points into.
        FFrame->DoneFrame();
        FHost.reset();
        DefaultFormatSettings().DecimalSeparator = FSeparator;
        TModuleTest::TearDown();
    }

    // Adds a period to FPeriodes and returns a pointer into that list. Kolom is taken from the
    // count after the addition, so it starts at 1.
    TPeriodeDef* Periode(int id, const char* code, int schaal)
    {
        TPeriodeDef* pe = FPeriodes.AddPeriode();
        pe->SetID(id);
        pe->SetCode(S(code));
        pe->SetSchaal(schaal);
        pe->SetKolom(FPeriodes.Count());
        return pe;
    }

    // Adds a subject part with scale 1. That scale is a factor only for relative periods, so with
    // 1 it leaves their maximum unchanged until a test sets another.
    TVakOnderdeelDef* Vak(int id, const char* code, const char* omschrijving)
    {
        TVakOnderdeelDef* vak = FVakken.AddVakonderdeel();
        vak->SetID(id);
        vak->SetCode(S(code));
        vak->SetOmschrijving(S(omschrijving));
        vak->SetSchaal(1);
        return vak;
    }

    // The host's look-up of a cell's grade object.
    void GetPunt(TLeerlingDef* ll, TVakOnderdeelDef* vak, TPeriodeDef* pe, TIngavePunt*& value)
    {
        // Cleared first, so that a pupil, subject part or period that is not found at any of the
        // three steps gives nullptr and never a value left over from the caller.
        value = nullptr;
        if (TIngavePuntenGroepItem* item = FGroep.FindLeerlingByLBID(ll->LoopbaanID))
            if (TIngaveVakPuntenItem* vp = item->VakPunten().FindVakByID(vak->ID()))
                value = vp->PeriodePunten().FindPeriodeByID(pe->ID());
    }

    // Brings the frame to the state a host would: maps first, then the three events, then
    // LoadFrame, which throws when an event is not set or a map is empty. The host's callbacks
    // only look up grades and count saves and cancels.
    void Load(const QList<TPeriodeDef*>& periodes, bool remarks = true)
    {
        // Pupils start at grid row 4, under subject, period, statistics and maximum. Columns start
        // at 1, after the caption column. The column and row constants at the top depend on these
        // two offsets.
        FFrame->BuildLeerlingRowMap(FLeerlingen, 4);
        FFrame->BuildVakPeriodeColMap({FWis, FNed}, periodes, 1, remarks);
        FFrame->OnGetPunt = [this](TLeerlingDef* ll, TVakOnderdeelDef* vak, TPeriodeDef* pe, TIngavePunt*& value) {
            GetPunt(ll, vak, pe, value);
        };
        FFrame->OnSave = [this] { ++FSaves; };
        FFrame->OnCancel = [this] { ++FCancels; };
        FFrame->LoadFrame();
    }
    // Gives the layout of the column constants. DW1 alone takes a remark, so each subject part has
    // five columns: mathematics 1 to 5 and Dutch 6 to 10.
    void LoadAll() { Load({FDw, FLet, FLst, FAlt}); }

    // Reads the model directly, past the grid. The result is nullptr for Chris, mathematics, DW1,
    // so tests that use the pointer at once must not ask for that combination.
    TIngavePunt* Punt(TLeerlingDef* ll, TVakOnderdeelDef* vak, TPeriodeDef* pe)
    {
        TIngavePunt* value = nullptr;
        GetPunt(ll, vak, pe, value);
        return value;
    }
    // Turns a grid row into a pupil: row 4 is index 0 and row 6 is index 2. Only the three pupil
    // rows are valid here.
    TLeerlingDef* LL(int row) { return FLeerlingen.GetLL(row - An); }

    // Keys as the teacher types them: to the grid, or to its editor once open.
    void Key(int key, const QString& text = QString())
    {
        // Looked up again for each key, because the key before may have opened or closed the
        // editor. When "21" is typed, the "2" goes to the grid and opens the editor, and the "1"
        // goes to that editor.
        QLineEdit* edit = FFrame->GPunten->InplaceEdit();
        QWidget* target = edit != nullptr ? static_cast<QWidget*>(edit) : FFrame->GPunten;
        // Only a press is sent, and sendEvent returns after it is handled, so stored grades and
        // beeps can be checked at once. Messages the frame puts off until after the key still need
        // processEvents.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // Sends each character as a key event with code 0, so only its text can tell the grid or the
    // editor what was typed.
    void Type(const QString& text)
    {
        for (const QChar ch : text)
            Key(0, QString(ch));
    }
    // Types into a cell and leaves it with Enter.
    void TypeIn(int col, int row, const QString& text)
    {
        // A wrong grade normally beeps twice in this helper, once as it is typed and once at
        // Enter, and then leaves the editor open. The beep counts in the tests are built on that.
        FFrame->GPunten->MoveTo(col, row);
        Type(text);
        Key(Qt::Key_Return);
    }
    // Column first, then row, the same order as MoveTo and the expected pairs.
    std::pair<int, int> Cursor() const { return {FFrame->GPunten->Col(), FFrame->GPunten->Row()}; }

    QChar FSeparator;
    // These lists stand before FHost, so they are also destroyed after it. The frame hands out
    // pointers to the same pupils, subject parts and periods.
    TPeriodeDefs FPeriodes;
    TVakonderdeelDefs FVakken;
    TLeerlingDefs FLeerlingen;
    TIngavePuntenGroep FGroep;
    TPeriodeDef* FDw = nullptr;
    TPeriodeDef* FLet = nullptr;
    TPeriodeDef* FLst = nullptr;
    TPeriodeDef* FAlt = nullptr;
    TVakOnderdeelDef* FWis = nullptr;
    TVakOnderdeelDef* FNed = nullptr;
    std::unique_ptr<QWidget> FHost;
    TPuntenIngaveFrame* FFrame = nullptr;
    int FBeeps = 0;
    int FSaves = 0;
    int FCancels = 0;
};

// The grid sizes follow from the fixture: 1 caption column plus 2 subject parts of 5 columns makes
// 11, and 4 lines above the pupils plus 3 pupils makes 7 rows. Only 3 of those 4 lines are fixed.
TEST_F(PuntenIngaveTest, LaysOutColumnsRowsAndCaptions)
{
    FFrame->SetDecimalen(1);
    LoadAll();
    TQumoDrawGrid* grid = FFrame->GPunten;
    // Per subject part: DW1, its remark, LET, LST, ALT.
    ASSERT_EQ(grid->ColCount(), 11);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->FixedRows(), 3); // the maximum line stays editable
    EXPECT_EQ(grid->ColWidths(WisOpm), 350);
    EXPECT_EQ(grid->ColWidths(WisDw), 70);
    // The caption column is at least 110 wide, or as wide as the longest pupil caption if that is
    // more, and then gets 10 extra. Bert's caption is taken as the longest of the three.
    EXPECT_EQ(grid->ColWidths(0), std::max(110, grid->TextWidth(S("2. Bosmans Bert"))) + 10);
    EXPECT_EQ(FFrame->StatsRow(), 2);
    // The statistics cell holds two lines of text, the sum and the average, hence a row of two and
    // a half times the normal height.
    EXPECT_EQ(grid->RowHeights(2), qRound(grid->DefaultRowHeight() * 2.5));
    EXPECT_EQ(Cursor(), std::make_pair(WisDw, An));

    const QStringList kolomNul = {S("Vak"), S("Periode"), S("Statistiek"), S("Maximum"), S("1. Aerts An"),
                                  S("2. Bosmans Bert"), S("3. Claes Chris")};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(FFrame->GetFixedColString(row), kolomNul[row]);
    EXPECT_EQ(FFrame->GetFixedRowString(WisDw, 0), S("Wiskunde (WIS)"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisDw, 1), S("DW1"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisOpm, 1), S("Opmerking DW1"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisDw, MaxRij), S("[20]"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisOpm, MaxRij), QString());
    // Column 0 holds the row captions and has no column map behind it, so asking it for a header
    // text is an error and not an empty string.
    EXPECT_THROW(FFrame->GetFixedRowString(0, 1), ERapporten);

    // Both the grade and the remark live in the same grade object, so when it is missing the
    // remark cell shows "--" too. An has the object but no grade yet, and shows nothing.
    EXPECT_EQ(FFrame->GetPuntString(WisDw, Chris), S("--"));
    EXPECT_EQ(FFrame->GetPuntString(WisOpm, Chris), S("--"));
    EXPECT_EQ(FFrame->GetPuntString(WisDw, An), QString());
    EXPECT_EQ(FFrame->GetLeerlingDef(NedDw, Bert), LL(Bert));
    EXPECT_EQ(FFrame->GetVakDef(NedDw, Bert), FNed);
    EXPECT_EQ(FFrame->GetPeriodeDef(WisLst, Bert), FLst);
    EXPECT_EQ(FFrame->ColMap().Cols(WisLst)->AllowedValues().Count(), 3);
    // GetIngavePunt counts from the first data cell, so 0, 0 is An's first grade. GetGridPunt
    // takes grid coordinates and answers nullptr for the caption column and the maximum line.
    EXPECT_EQ(FFrame->GetIngavePunt(0, 0), Punt(LL(An), FWis, FDw));
    EXPECT_EQ(FFrame->GetGridPunt(0, An), nullptr);
    EXPECT_EQ(FFrame->GetGridPunt(WisDw, MaxRij), nullptr);

    // Drawn whole, header lines and cells alike.
    TypeIn(WisDw, An, S("12,5"));
    TypeIn(WisOpm, An, S("Goed"));
    EXPECT_FALSE(FHost->grab().isNull());
}

// A grade is stored in ten-thousandths of the maximum of its column: 12,5 on 20 is 12,5 / 20 *
// 10000 = 6250. The test follows that value through typing, refusal, Escape, a paste and clearing.
TEST_F(PuntenIngaveTest, TypedGradesGoOnTheStandardScale)
{
    FFrame->SetDecimalen(1);
    LoadAll();
    TypeIn(WisDw, An, S("12,5"));
    TypeIn(WisDw, Bert, S("12.5"));
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), 6250);
    EXPECT_EQ(Punt(LL(Bert), FWis, FDw)->Punt(), 6250);
    EXPECT_EQ(FFrame->GetPuntString(WisDw, An), S("12,5"));
    EXPECT_EQ(FFrame->GetPuntString(WisDw, Bert), S("12,5"));
    EXPECT_TRUE(Punt(LL(An), FWis, FDw)->Modified());
    EXPECT_EQ(FBeeps, 0);

    // The "2" was a grade; the "1" after it makes 21, above 20: only a beep
    // as it is typed, and the cell keeps the 2.
    FFrame->GPunten->MoveTo(NedDw, An);
    // Kept before typing so that the check further on proves no message came, even after waiting
    // events have run. A message at each wrong character would interrupt the typing.
    const int berichten = FDialogs.Count();
    Type(S("21"));
    EXPECT_EQ(FBeeps, 1);
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Count(), berichten);
    EXPECT_EQ(FFrame->GPunten->InplaceEdit()->text(), S("21"));
    // The first key was a valid grade by itself and was stored at once: 2 / 20 * 10000 = 1000.
    EXPECT_EQ(Punt(LL(An), FNed, FDw)->Punt(), 1000);
    // Enter refuses it: the grade is the one the cell had, the editor keeps
    // the 21 for correction, and the reason is said after the key.
    Key(Qt::Key_Return);
    ASSERT_NE(FFrame->GPunten->InplaceEdit(), nullptr);
    EXPECT_EQ(FFrame->GPunten->InplaceEdit()->text(), S("21"));
    // The grade returns to -1, the value from before the editor opened, and not to the 1000 stored
    // halfway.
    EXPECT_EQ(Punt(LL(An), FNed, FDw)->Punt(), -1);
    EXPECT_EQ(FBeeps, 2);
    // The message is queued until after the key, so events must run before the last dialog can be
    // looked at.
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Last().Text, S("21 is meer dan het maximum 20: het punt werd niet aangepast."));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Punt(LL(An), FNed, FDw)->Punt(), -1);

    // An editor opens on the text the cell shows; emptying it clears the grade.
    FFrame->GPunten->MoveTo(WisDw, An);
    Key(Qt::Key_F2);
    ASSERT_NE(FFrame->GPunten->InplaceEdit(), nullptr);
    EXPECT_EQ(FFrame->GPunten->InplaceEdit()->text(), S("12,5"));
    // "21" put in at once (as a paste): a beep and the grade stays.
    FFrame->GPunten->SetEditorText(S("21"));
    EXPECT_EQ(FBeeps, 3);
    // The text arrives in one change, so there is no halfway value as with the typed "21", and
    // 6250 was never replaced.
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), 6250);
    Key(Qt::Key_Escape);
    EXPECT_EQ(FFrame->GetPuntString(WisDw, An), S("12,5"));
    Key(Qt::Key_F2);
    // One Backspace is enough to empty the cell, which relies on F2 opening the editor with its
    // text selected.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), -1);
    EXPECT_EQ(FBeeps, 3);
}

// The limit counts characters and not decimals: 3 without decimals, otherwise three digits, the
// separator and the decimals, plus one. With one decimal that is 5 characters, so "12,34" still
// fits and keeps two decimals. A setting of -1 sets no such limit on the text used here.
TEST_F(PuntenIngaveTest, EditLimitFollowsTheDecimals)
{
    struct TCase
    {
        int Decimalen;
        const char* Typed;
        const char* Kept;
    };
    const TCase cases[] = {{0, "12345", "123"}, {1, "12,3456", "12,34"}, {2, "12,34567", "12,345"},
                           {-1, "12,34567", "12,34567"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Decimalen);
        FFrame->SetDecimalen(c.Decimalen);
        LoadAll();
        FFrame->GPunten->MoveTo(WisDw, Bert);
        Type(S(c.Typed));
        ASSERT_NE(FFrame->GPunten->InplaceEdit(), nullptr);
        EXPECT_EQ(FFrame->GPunten->InplaceEdit()->text(), S(c.Kept));
        // Closes the editor, so that the first key of the next case goes to the grid again and
        // opens a new one.
        Key(Qt::Key_Escape);
    }
    // No decimals chosen: four decimals, not rounded.
    FBeeps = 0; // 123 on 20 beeped above
    TypeIn(WisDw, Bert, S("12,34567"));
    EXPECT_EQ(FBeeps, 0);
    // 12,3456 / 20 * 10000 is 6172,8, and the fraction is dropped. Rounding would give 6173.
    EXPECT_EQ(Punt(LL(Bert), FWis, FDw)->Punt(), 6172);
}

// Shows how one integer carries three kinds of grade: numbers from 0 to 10000, letters as their
// negated character code, and list values below -999. -1 is kept for no grade. Beeps add up over
// the whole test, two for each refused entry.
TEST_F(PuntenIngaveTest, LettersListValuesAndRemarks)
{
    FFrame->SetDecimalen(1);
    FFrame->SetMaxRemarkLength(10);
    LoadAll();
    TypeIn(WisLet, An, S("a"));
    TypeIn(WisLet, Bert, S("B"));
    // The code of "a" is 97 and that of "B" is 66. Case is kept, so "a" and "A" are different
    // grades.
    EXPECT_EQ(Punt(LL(An), FWis, FLet)->Punt(), -97);
    EXPECT_EQ(Punt(LL(Bert), FWis, FLet)->Punt(), -66);
    EXPECT_EQ(FFrame->GetPuntString(WisLet, An), S("a"));
    EXPECT_EQ(FBeeps, 0);
    // Refused as it is typed and again at Enter.
    TypeIn(WisLet, Chris, S("+"));
    EXPECT_EQ(FBeeps, 2);
    EXPECT_EQ(Punt(LL(Chris), FWis, FLet)->Punt(), -1);

    // Letters only: any number beeps.
    TypeIn(WisAlt, An, S("7"));
    // Two beeps from the "+" in the letters column and two from this 7.
    EXPECT_EQ(FBeeps, 4);
    EXPECT_EQ(Punt(LL(An), FWis, FAlt)->Punt(), -1);
    TypeIn(WisAlt, An, S("x"));
    EXPECT_EQ(Punt(LL(An), FWis, FAlt)->Punt(), -120);

    // A list value typed, and one picked from the list.
    TypeIn(WisLst, An, S("B"));
    // A list value is stored as -1000 minus its index: "B" has index 1 and becomes -1001.
    EXPECT_EQ(Punt(LL(An), FWis, FLst)->Punt(), -1001);
    EXPECT_EQ(FFrame->GetPuntString(WisLst, An), S("B"));
    FFrame->GPunten->MoveTo(WisLst, Bert);
    FFrame->GPunten->SetEditorMode(true);
    // For a list column the line edit is the inner editor of a combo box, so the combo box is its
    // parent widget.
    auto* combo = qobject_cast<QComboBox*>(FFrame->GPunten->InplaceEdit()->parentWidget());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    combo->setCurrentIndex(2);
    // Setting the index from code does not send textActivated, which Qt keeps for a choice by the
    // user. It is sent by hand to stand for that choice.
    emit combo->textActivated(combo->currentText());
    // Already stored by the choice itself, before Enter leaves the cell.
    EXPECT_EQ(Punt(LL(Bert), FWis, FLst)->Punt(), -1002);
    Key(Qt::Key_Return);
    TypeIn(WisLst, Chris, S("D"));
    EXPECT_EQ(FBeeps, 6);

    // A remark: the editor takes MaxRemarkLength characters (255 when it is
    // 0); what reaches the grade object longer than that (a paste) is cut
    // to it, and the user is told.
    const qsizetype shown = FDialogs.Texts().size();
    // The text has 13 characters. The editor stops after 10, so the frame has nothing to cut and
    // gives no message.
    TypeIn(WisOpm, An, S("Goed gewerkt!"));
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Opmerking(), S("Goed gewer"));
    EXPECT_EQ(FFrame->GetPuntString(WisOpm, An), S("Goed gewer"));
    EXPECT_EQ(FDialogs.Texts().size(), shown) << "the editor took no more";
    FFrame->SetMaxRemarkLength(0);
    FFrame->GPunten->MoveTo(WisOpm, Bert);
    FFrame->GPunten->SetEditorMode(true);
    ASSERT_NE(FFrame->GPunten->InplaceEdit(), nullptr);
    EXPECT_EQ(FFrame->GPunten->InplaceEdit()->maxLength(), 255);
    // Text set from code gets past the editor's typing limit, so here the frame itself cuts 300
    // characters to 255 and tells the user.
    FFrame->GPunten->SetEditorText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(Punt(LL(Bert), FWis, FDw)->Opmerking(), QString(255, QLatin1Char('x')));
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Een opmerking kan hoogstens 255 tekens bevatten; enkel de eerste 255 tekens worden bewaard."));
    EXPECT_EQ(FBeeps, 6);
}

// CheckPunt judges a text for a column without an editor. Empty text is right everywhere it is
// tried, since it clears the grade. The test then changes the separator and turns a period into a
// total while the grid is loaded, and the checks follow both at once.
TEST_F(PuntenIngaveTest, CheckPuntPerPeriodType)
{
    LoadAll();
    struct TCase
    {
        int Col;
        const char* Text;
        bool Ok;
    };
    // The limits of each kind: 20 fits and 20,01 does not, a letter grade is a single character,
    // and "+" and "é" do not count as letters. List values match in any case, so "a+" finds "A+",
    // while text outside the list fails even when it is a number.
    const TCase cases[] = {
        {WisDw, "", true},     {WisDw, "0", true},    {WisDw, "20", true},   {WisDw, "20,01", false},
        {WisDw, "-1", false},  {WisDw, "7.5", true},  {WisDw, "a", false},   {WisDw, "12,5x", false},
        {WisLet, "10", true},  {WisLet, "Z", true},   {WisLet, "ab", false}, {WisLet, "+", false},
        {WisLet, "é", false},  {WisAlt, "5", false},  {WisAlt, "q", true},   {WisLst, "A+", true},
        {WisLst, "a+", true},  {WisLst, "D", false},  {WisLst, "1", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FFrame->CheckPunt(c.Col, An, S(c.Text)), c.Ok) << c.Col << " " << c.Text;

    // With a point as separator a comma is taken as the point.
    DefaultFormatSettings().DecimalSeparator = QLatin1Char('.');
    EXPECT_TRUE(FFrame->CheckPunt(WisDw, An, S("7,5")));
    EXPECT_TRUE(FFrame->CheckPunt(WisDw, An, S("7.5")));
    FFrame->SetDecimalen(1);
    TypeIn(WisDw, An, S("7,5"));
    // 7,5 / 20 * 10000 = 3750. The stored number does not depend on the separator; only the shown
    // text does, which now has a point.
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), 3750);
    EXPECT_EQ(FFrame->GetPuntString(WisDw, An), S("7.5"));

    // A total column takes anything and stores nothing.
    FLst->SetPeriodeType(ptTotaal);
    EXPECT_TRUE(FFrame->CheckPunt(WisLst, An, S("wat dan ook")));
    // In a list column this "B" would have become -1001; the grade object keeping -1 shows that a
    // total is never written.
    FFrame->SetPuntString(WisLst, An, S("B"));
    EXPECT_EQ(Punt(LL(An), FWis, FLst)->Punt(), -1);
}

TEST_F(PuntenIngaveTest, StatisticsFollowTheTyping)
{
    // Set before the grid is loaded, so LoadFrame itself has to count grades that already exist.
    // 7000 on a maximum of 10 is the 7/10 expected below; the letter in ALT must not count.
    Punt(LL(An), FWis, FLet)->SetPunt(7000);
    Punt(LL(Bert), FWis, FAlt)->SetPunt(-97);
    FFrame->SetDecimalen(1);
    LoadAll();
    const int stats = FFrame->StatsRow();
    EXPECT_EQ(FFrame->GetFixedRowString(WisLet, stats), S("Som: 7/10\r\nGem: 7/10 (70,00%)"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisDw, stats), QString());

    TypeIn(WisLet, Chris, S("8"));
    // Two grades, 7 and 8: the sum is 15 on 2 * 10 and the average 7,5 on 10, which is 75 percent.
    // The maximum of the sum grows with the number of pupils who have a grade.
    EXPECT_EQ(FFrame->GetFixedRowString(WisLet, stats), S("Som: 15/20\r\nGem: 7,5/10 (75,00%)"));
    // Letters do not count.
    TypeIn(WisLet, Bert, S("c"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisLet, stats), S("Som: 15/20\r\nGem: 7,5/10 (75,00%)"));
    EXPECT_EQ(FFrame->ColMap().Cols(WisLet)->EnteredCount(), 2);
    // A letters-only column has no statistics.
    TypeIn(WisAlt, An, S("d"));
    EXPECT_EQ(FFrame->GetFixedRowString(WisAlt, stats), QString());
    // Zeros only: empty.
    TypeIn(NedDw, An, S("0"));
    // The zero does count as an entered grade. The line stays empty because the sum is 0 and not
    // because nothing was entered.
    EXPECT_EQ(FFrame->ColMap().Cols(NedDw)->EnteredCount(), 1);
    EXPECT_EQ(FFrame->GetFixedRowString(NedDw, stats), QString());
}

// The maximum belongs to the column map and not to the period, so mathematics can go to 15 while
// Dutch, with the same period, stays at 20. Grades typed later are checked and scaled against the
// maximum of their own column.
TEST_F(PuntenIngaveTest, MaximumLineChangesOnlyItsColumn)
{
    FFrame->SetDecimalen(0);
    LoadAll();
    FFrame->GPunten->MoveTo(WisDw, MaxRij);
    Key(Qt::Key_F2);
    ASSERT_NE(FFrame->GPunten->InplaceEdit(), nullptr);
    // The editor gets the bare number, while the cell shows it in brackets.
    EXPECT_EQ(FFrame->GPunten->InplaceEdit()->text(), S("20"));
    FFrame->GPunten->SetEditorMode(false);
    TypeIn(WisDw, MaxRij, S("15"));
    EXPECT_EQ(FFrame->ColMap().Cols(WisDw)->Max(), 15);
    EXPECT_EQ(FFrame->GetFixedRowString(WisDw, MaxRij), S("[15]"));
    EXPECT_EQ(FFrame->GetFixedRowString(NedDw, MaxRij), S("[20]"));
    // Not a whole number: ignored.
    TypeIn(WisDw, MaxRij, S("x"));
    EXPECT_EQ(FFrame->ColMap().Cols(WisDw)->Max(), 15);
    // A wrong maximum is dropped without a beep, unlike a wrong grade.
    EXPECT_EQ(FBeeps, 0);

    // 16 on 15 beeps as it is typed and at Enter, which leaves the cell as
    // it was (not the 1 on the way).
    TypeIn(WisDw, An, S("16"));
    EXPECT_EQ(FBeeps, 2);
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), -1);
    TypeIn(WisDw, Bert, S("15"));
    // 15 / 15 * 10000 = 10000, the full score under the new maximum.
    EXPECT_EQ(Punt(LL(Bert), FWis, FDw)->Punt(), 10000);
    TypeIn(NedDw, An, S("16"));
    // The same 16 that was refused on 15 is valid here: 16 / 20 * 10000 = 8000.
    EXPECT_EQ(Punt(LL(An), FNed, FDw)->Punt(), 8000);
    EXPECT_EQ(FBeeps, 2);
}

TEST_F(PuntenIngaveTest, EnterWalksLeftToRightSkippingRemarksAndEmptyCells)
{
    FFrame->SetEnterKeyDirection(ekdLeftRight);
    FFrame->SetEnterSkipsComment(true);
    Load({FDw});
    // Columns: WIS DW1, its remark, NED DW1, its remark; Chris has no WIS.
    const std::pair<int, int> expected[] = {{3, An}, {1, Bert}, {3, Bert}, {3, Chris}, {1, An}};
    // The walk goes row by row and from the last cell back to the first. After Bert's Dutch it
    // lands in column 3 of Chris, because his column 1 has no grade object.
    for (const auto& cell : expected) {
        Key(Qt::Key_Return);
        EXPECT_EQ(Cursor(), cell);
    }
    // Typed and left with Enter: stored, then on to the next grade.
    Type(S("8"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), 4000);
    EXPECT_EQ(Cursor(), std::make_pair(3, An));

    // Without skipping, the remark column is a stop of its own.
    FFrame->SetEnterSkipsComment(false);
    Key(Qt::Key_Return);
    // The cursor stood on An's Dutch grade in column 3, so the next stop is the remark in column
    // 4, and only then the next pupil.
    EXPECT_EQ(Cursor(), std::make_pair(4, An));
    Key(Qt::Key_Return);
    EXPECT_EQ(Cursor(), std::make_pair(1, Bert));

    // Enter on the maximum line does not walk.
    FFrame->GPunten->MoveTo(1, MaxRij);
    Key(Qt::Key_Return);
    EXPECT_EQ(Cursor(), std::make_pair(1, MaxRij));
}

TEST_F(PuntenIngaveTest, EnterWalksTopDownColumnByColumn)
{
    FFrame->SetEnterKeyDirection(ekdTopDown);
    FFrame->SetEnterSkipsComment(true); // only the left-to-right walk skips
    Load({FDw});
    // Each column is walked down before the next one starts. Chris is missing in column 1 and also
    // in column 2, since the remark belongs to the same absent grade object. His Dutch cells are
    // stops, and after column 4 the walk starts again at the top.
    const std::pair<int, int> expected[] = {{1, Bert}, {2, An},    {2, Bert}, {3, An}, {3, Bert},
                                            {3, Chris}, {4, An}, {4, Bert}, {4, Chris}, {1, An}};
    for (const auto& cell : expected) {
        Key(Qt::Key_Return);
        EXPECT_EQ(Cursor(), cell);
    }
}

// Guards the end of the search: with a single cell to stand on, the walk has to come back to its
// start and stop there instead of searching on.
TEST_F(PuntenIngaveTest, EnterStaysWhenNoOtherCellHasAGrade)
{
    FFrame->SetEnterKeyDirection(ekdLeftRight);
    FFrame->BuildLeerlingRowMap(FLeerlingen, 4);
    FFrame->BuildVakPeriodeColMap({FWis}, {FDw}, 1, false);
    // Set up by hand and not through Load, which would install the full look-up. This one gives a
    // grade object only for the pupil at index 1, Bert.
    FFrame->OnGetPunt = [this](TLeerlingDef* ll, TVakOnderdeelDef*, TPeriodeDef*, TIngavePunt*& value) {
        value = ll == FLeerlingen.GetLL(1) ? Punt(ll, FWis, FDw) : nullptr;
    };
    FFrame->OnSave = [] {};
    FFrame->OnCancel = [] {};
    FFrame->LoadFrame();
    FFrame->GPunten->MoveTo(1, Bert);
    Key(Qt::Key_Return);
    EXPECT_EQ(Cursor(), std::make_pair(1, Bert));
}

// LoadFrame reports two kinds of error: an event that is not set gives ERapporten, and a map
// without columns or rows gives EClientError. The texts are compared too, so each failure is known
// to come from the intended check.
TEST_F(PuntenIngaveTest, LoadFrameRefusesWhatItCannotShow)
{
    struct TCase
    {
        const char* Missing;
        const char* Message;
    };
    const TCase events[] = {{"GetPunt", "Interne fout : event GetPunt niet gezet"},
                            {"OnSave", "Interne fout : event OnSave niet gezet"},
                            {"OnCancel", "Interne fout : event OnCancel niet gezet"}};
    for (const TCase& c : events) {
        SCOPED_TRACE(c.Missing);
        // The maps are valid in each pass and two of the three events are set, so the missing one
        // is the only possible reason for the refusal.
        FFrame->BuildLeerlingRowMap(FLeerlingen, 4);
        FFrame->BuildVakPeriodeColMap({FWis}, {FDw}, 1, false);
        FFrame->OnGetPunt = [](TLeerlingDef*, TVakOnderdeelDef*, TPeriodeDef*, TIngavePunt*& value) { value = nullptr; };
        FFrame->OnSave = [] {};
        FFrame->OnCancel = [] {};
        if (S(c.Missing) == S("GetPunt"))
            FFrame->OnGetPunt = nullptr;
        else if (S(c.Missing) == S("OnSave"))
            FFrame->OnSave = nullptr;
        else
            FFrame->OnCancel = nullptr;
        try {
            FFrame->LoadFrame();
            // Reached only when LoadFrame did not throw; without it the test would pass in
            // silence.
            ADD_FAILURE() << "geladen";
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(), S(c.Message));
        }
    }

    // The last pass left OnCancel empty, so all three events are set again before the checks on
    // the maps.
    FFrame->OnGetPunt = [](TLeerlingDef*, TVakOnderdeelDef*, TPeriodeDef*, TIngavePunt*& value) { value = nullptr; };
    FFrame->OnSave = [] {};
    FFrame->OnCancel = [] {};
    // Limited evaluation on both sides, and a weight of 0, leave no column.
    FDw->SetBeperkteEvaluatie(true);
    // Mathematics falls away because both the period and the subject part have limited evaluation.
    // Dutch does not, and falls away on the next lines through a weight of 0 for this period in
    // its weighting model.
    FWis->SetBeperkteEvaluatie(true);
    FNed->SetWegingModelID(5);
    FFrame->Wegingen().AddWeging(FDw->ID(), 5, Currency(0));
    FFrame->BuildVakPeriodeColMap({FWis, FNed}, {FDw}, 1, true);
    try {
        FFrame->LoadFrame();
        ADD_FAILURE() << "geladen";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Geen kolommen beschikbaar voor deze combinatie vakken/periodes"));
    }
    // LET has no limited evaluation and brings columns back, so the empty pupil list is now what
    // LoadFrame refuses.
    FFrame->BuildVakPeriodeColMap({FWis, FNed}, {FLet}, 1, true);
    TLeerlingDefs geen;
    FFrame->BuildLeerlingRowMap(geen, 4);
    try {
        FFrame->LoadFrame();
        ADD_FAILURE() << "geladen";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Geen rijen beschikbaar voor deze combinatie vakken/periodes"));
    }
}

// A column map can be built with one column per period or with one per subject part and period.
// The test covers both, and above all how the maximum of a column is derived from the scales of
// the period and the subject part.
TEST_F(PuntenIngaveTest, ColumnMapsPerPeriodAndPerSubjectPart)
{
    // Subject parts as rows: one column per period, the maximum 10 for a
    // relative period.
    FDw->SetRelatief(true);
    FFrame->BuildVakRowMap({FWis, FNed}, 3);
    FFrame->BuildPeriodeColMap({FDw, FLet, FLst}, 1, true);
    // A reference to the frame's own map, so it shows each later rebuild without being fetched
    // again.
    TColMaps& cols = FFrame->ColMap();
    // DW1, its remark, LET and LST: only DW1 allows a remark.
    ASSERT_EQ(cols.Count(), 4);
    // The period has scale 20, but it is relative and no single subject part belongs to the
    // column, so 10 is used.
    EXPECT_EQ(cols.Cols(1)->Max(), 10);
    EXPECT_EQ(cols.Cols(2)->TypePunt(), ictOpmerking);
    EXPECT_EQ(cols.Cols(2)->Caption(0), S("Opmerking DW1"));
    EXPECT_EQ(cols.Cols(3)->Max(), 10);
    EXPECT_EQ(cols.Cols(4)->AllowedValues().Count(), 3);
    EXPECT_EQ(cols.Cols(1)->CaptionType(2), ctMax);
    EXPECT_EQ(FFrame->RowMap().Rows(3)->Caption(0), S("Wiskunde (WIS)"));
    EXPECT_EQ(FFrame->RowMap().OffSet(), 3);

    // Pupils as rows: a relative period times the subject part's scale;
    // a relative period without scale counts as 1, an absolute one as 10.
    struct TCase
    {
        bool Relatief;
        int Schaal;
        int VakSchaal;
        int Max;
    };
    // In order: an absolute 20 stays 20, a relative 20 times 3 is 60, a relative period without
    // scale is 1 times 40, and an absolute one without scale is 10, whatever the scale of the
    // subject part.
    const TCase cases[] = {{false, 20, 3, 20}, {true, 20, 3, 60}, {true, 0, 40, 40}, {false, 0, 40, 10}};
    for (const TCase& c : cases) {
        FDw->SetRelatief(c.Relatief);
        FDw->SetSchaal(c.Schaal);
        FWis->SetSchaal(c.VakSchaal);
        FFrame->BuildVakPeriodeColMap({FWis}, {FDw}, 1, false);
        ASSERT_EQ(cols.Count(), 1);
        EXPECT_EQ(cols.Max(1), c.Max) << c.Relatief << " " << c.Schaal;
    }
    // A weight other than 0 keeps the column.
    FWis->SetWegingModelID(5);
    FFrame->Wegingen().AddWeging(FDw->ID(), 5, Currency(2));
    FFrame->BuildVakPeriodeColMap({FWis}, {FDw}, 1, false);
    EXPECT_EQ(cols.Count(), 1);
}

// Read-only mode has to stop both ways to change data, typing and Verwerken, while Cancel keeps
// working. The second half checks the order inside Verwerken: first the open editor is closed,
// then OnSave is called.
TEST_F(PuntenIngaveTest, ShowOnlyBlocksEditingAndVerwerken)
{
    LoadAll();
    FFrame->SetShowOnly(true);
    EXPECT_FALSE(FFrame->AVerwerken->isEnabled());
    TypeIn(WisDw, An, S("5"));
    EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), -1);
    // A disabled action does nothing when triggered, so OnSave is not reached.
    FFrame->AVerwerken->trigger();
    EXPECT_EQ(FSaves, 0);
    FFrame->ACancel->trigger();
    EXPECT_EQ(FCancels, 1);

    FFrame->SetShowOnly(false);
    EXPECT_TRUE(FFrame->AVerwerken->isEnabled());
    // Verwerken ends the typing first: the host saves what was typed.
    FFrame->GPunten->MoveTo(WisDw, An);
    // Typed without Enter, so the editor is still open when Verwerken starts.
    Type(S("5"));
    ASSERT_TRUE(FFrame->GPunten->EditorMode());
    // The checks stand inside the callback because only there can they show the state at the
    // moment of saving. 5 / 20 * 10000 = 2500.
    FFrame->OnSave = [this] {
        ++FSaves;
        EXPECT_FALSE(FFrame->GPunten->EditorMode());
        EXPECT_EQ(Punt(LL(An), FWis, FDw)->Punt(), 2500);
    };
    FFrame->AVerwerken->trigger();
    EXPECT_EQ(FSaves, 1);
}

TEST_F(PuntenIngaveTest, StandardRemarksAreEditedPickedAndKept)
{
    LoadAll();
    // The answer has to be ready before the action is triggered, since a modal dialog holds up the
    // test until it is closed.
    Modaldialogs::OnModal<TStandardRemarksForm>([](TStandardRemarksForm& form) {
        EXPECT_EQ(form.windowTitle(), S("Standaard opmerkingen"));
        form.MRemarks->setPlainText(S("Zwak\nGoed gedaan\n"));
        form.accept();
    });
    FFrame->AStdRemarks->trigger();
    // The list comes back sorted, and the empty line at the end of the text has not become a
    // remark.
    EXPECT_EQ(FFrame->StdRemarks().ToQStringList(), QStringList({S("Goed gedaan"), S("Zwak")}));
    EXPECT_TRUE(FFrame->SaveRemarks());

    // The remark column's editor now has an ellipsis that picks one.
    FFrame->GPunten->MoveTo(WisOpm, Bert);
    FFrame->GPunten->SetEditorMode(true);
    // The button is found by its object name among the children of the viewport, so that name has
    // to stay as it is.
    auto* button = FFrame->GPunten->viewport()->findChild<QToolButton*>(S("EllipsisButton"));
    ASSERT_NE(button, nullptr);
    Modaldialogs::OnModal<TSelectStringForm>([](TSelectStringForm& form) {
        EXPECT_EQ(form.windowTitle(), S("Selecteer een standaard opmerking"));
        ASSERT_EQ(form.LBStrings->count(), 2);
        // Row 1 of the sorted list is "Zwak".
        form.LBStrings->setCurrentRow(1);
        form.accept();
    });
    button->click();
    EXPECT_EQ(Punt(LL(Bert), FWis, FDw)->Opmerking(), S("Zwak"));
    Key(Qt::Key_Return);
    EXPECT_EQ(FFrame->GetPuntString(WisOpm, Bert), S("Zwak"));

    // Saved under "StdRemarks" and read back by another frame; saving
    // clears the mark.
    TMemIniFile ini{QString()};
    FFrame->SavePrefs(ini, S("Export"));
    EXPECT_FALSE(FFrame->SaveRemarks());
    // Remarks are stored as Item0, Item1 and so on, with their number under Count. The next line
    // reads with other capitals, since section and key names match in any case.
    EXPECT_EQ(ini.ReadString(S("StdRemarks"), S("Item0"), QString()), S("Goed gedaan"));
    EXPECT_EQ(ini.ReadInteger(S("stdremarks"), S("count"), 0), 2);
    TPuntenIngaveFrame ander;
    ander.InitFrame();
    // Put in beforehand to show that LoadPrefs replaces the list and does not add to it. An ini
    // file without remarks therefore empties it.
    ander.StdRemarks().Add(S("verdwijnt"));
    ander.LoadPrefs(ini, S("Export"));
    EXPECT_EQ(ander.StdRemarks().ToQStringList(), QStringList({S("Goed gedaan"), S("Zwak")}));
    TMemIniFile leeg{QString()};
    ander.LoadPrefs(leeg, S("Export"));
    EXPECT_EQ(ander.StdRemarks().Count(), 0);

    // The same text again is no change.
    Modaldialogs::OnModal<TStandardRemarksForm>([](TStandardRemarksForm& form) { form.accept(); });
    // Accepting the dialog with its text unchanged must not set the mark again, or the preferences
    // would be written for nothing.
    FFrame->AStdRemarks->trigger();
    EXPECT_FALSE(FFrame->SaveRemarks());
    ander.DoneFrame();
}

// Changed options alone are not written; only the two save marks make SavePrefs do so, and saving
// takes the Excel mark off again. Options go to the sections ExportExcel and ExportCDS, and the
// file name and folder to Export itself.
TEST_F(PuntenIngaveTest, ExportOptionsAreSavedOnlyWhenChanged)
{
    TMemIniFile ini{QString()};
    FFrame->DefExcelExportOptions().SetCol(3);
    FFrame->DefExcelExportOptions().SetRow(7);
    FFrame->DefCDSExportOptions().SetStatsLast(true);
    FFrame->SetDefExcelExportFileName(S("/tmp/punten.xlsx"));
    FFrame->SetDefExcelInitialDir(S("/tmp"));
    FFrame->SavePrefs(ini, S("Export"));
    EXPECT_FALSE(ini.SectionExists(S("ExportExcel")));
    EXPECT_FALSE(ini.SectionExists(S("ExportCDS")));

    FFrame->SetSaveExportOptions(true);
    FFrame->SetSaveCDSExportOptions(true);
    FFrame->SavePrefs(ini, S("Export"));
    EXPECT_FALSE(FFrame->SaveExportOptions());
    // The key Col carries the first row, 7, and Row the first column, 3. LoadPrefs reads them the
    // same way round, so another frame gets back column 3 and row 7. Existing ini files depend on
    // this.
    EXPECT_EQ(ini.ReadInteger(S("ExportExcel"), S("Col"), -1), 7);
    EXPECT_EQ(ini.ReadInteger(S("ExportExcel"), S("Row"), -1), 3);
    EXPECT_EQ(ini.ReadString(S("Export"), S("FileName"), QString()), S("/tmp/punten.xlsx"));
    EXPECT_EQ(ini.ReadString(S("Export"), S("InitialDir"), QString()), S("/tmp"));
    EXPECT_TRUE(ini.ReadBool(S("ExportCDS"), S("StatsLast"), false));

    TPuntenIngaveFrame ander;
    ander.InitFrame();
    ander.LoadPrefs(ini, S("Export"));
    EXPECT_EQ(ander.DefExcelExportOptions().Col(), 3);
    EXPECT_EQ(ander.DefExcelExportOptions().Row(), 7);
    EXPECT_TRUE(ander.DefCDSExportOptions().StatsLast());
    EXPECT_EQ(ander.DefExcelExportFileName(), S("/tmp/punten.xlsx"));
    ander.DoneFrame();

    // LoadFrame forgets the chosen columns and rows of the last export.
    FFrame->DefExcelExportOptions().Cols().Add(2);
    FFrame->DefExcelExportOptions().Rows().Add(5);
    // The chosen numbers refer to columns and rows of the earlier layout and would point at other
    // cells after a new load.
    LoadAll();
    EXPECT_TRUE(FFrame->DefExcelExportOptions().Cols().IsEmpty());
    EXPECT_TRUE(FFrame->DefExcelExportOptions().Rows().IsEmpty());
}

// ---------------------------------------------------------------------- the maps and options

TEST_F(PuntenIngaveTest, CellMapCaptions)
{
    TLeerlingDef* ll = FLeerlingen.GetLL(0);
    TRowMaps rows;
    TRowMap* row = rows.Add();
    row->SetLeerling(ll);
    row->SetVak(FWis);
    row->SetCaptionTypes(ctLeerling, ctVak, ctMax, ctStats);
    EXPECT_EQ(row->Caption(0), S("1. Aerts An"));
    // Without a class number the caption is the bare name, with no number or point in front.
    ll->KlasNummer.clear();
    EXPECT_EQ(row->Caption(0), S("Aerts An"));
    EXPECT_EQ(row->Caption(1), S("Wiskunde (WIS)"));
    EXPECT_EQ(row->Caption(2), S("0"));
    // A row without a maximum of its own counts on 100: a sum of 15000 is 150, two grades make
    // that out of 200, and the average is 75 on 100.
    row->SetSum(15000);
    row->SetEnteredCount(2);
    EXPECT_EQ(row->Caption(3), S("Som: 150/200\r\nGem: 75/100 (75,00%)"));

    TColMaps cols;
    // With an offset of 1 the map is addressed in grid columns: the first column added is 1, and
    // 0, the caption column, is refused.
    cols.SetOffSet(1);
    TColMap* col = cols.Add();
    col->SetPeriode(FLet);
    col->SetCaptionTypes(ctPeriode, ctStats, ctMax, ctNone);
    EXPECT_EQ(cols.Cols(1), col);
    EXPECT_THROW(cols.Cols(0), ERapporten);
    EXPECT_EQ(col->Caption(0), S("LET"));
    EXPECT_EQ(col->Caption(1), QString());
    EXPECT_EQ(col->Caption(2), S("[10]")); // the period's scale
    EXPECT_EQ(col->Caption(3), QString());
    col->SetSum(7000 + 8000);
    col->SetEnteredCount(2);
    EXPECT_EQ(col->Caption(1), S("Som: 15/20\r\nGem: 7,5/10 (75,00%)"));
    // A maximum set on the column goes before the scale of the period, which itself does not
    // change.
    col->SetMax(15);
    EXPECT_EQ(cols.Max(1), 15);
    EXPECT_EQ(col->Caption(2), S("[15]"));
    col->SetTypePunt(ictOpmerking);
    EXPECT_EQ(col->Caption(0), S("Opmerking LET"));
    EXPECT_EQ(col->Caption(1), QString());

    // Valid indexes are 0 to 3, one for each header line, so -1 and 4 lie just outside. Reading,
    // writing and the fixed rows of the export options all refuse them.
    for (int index : {-1, 4}) {
        try {
            col->CaptionType(index);
            ADD_FAILURE();
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige caption index: %1").arg(index));
        }
        EXPECT_THROW(col->SetCaptionType(index, ctMax), ERapporten);
        TCDSExportOptions options;
        EXPECT_THROW(options.FixedRows(index), ERapporten);
    }

    // Text allowed and needed.
    TColMap tekst;
    EXPECT_EQ(tekst.Max(), 0);
    EXPECT_FALSE(tekst.AllowText());
    tekst.SetPeriode(FAlt);
    // AllowText says whether letters may be typed and NeedText whether they must. ALT has both, a
    // number period neither, and a remark allows any text but needs none.
    EXPECT_TRUE(tekst.AllowText());
    EXPECT_TRUE(tekst.NeedText());
    tekst.SetPeriode(FDw);
    EXPECT_FALSE(tekst.AllowText());
    EXPECT_FALSE(tekst.NeedText());
    tekst.SetTypePunt(ictOpmerking);
    EXPECT_TRUE(tekst.AllowText());
    EXPECT_FALSE(tekst.NeedText());

    EXPECT_EQ(Rapportingave::CaptionTypeToStr(ctStats), S("stats"));
    EXPECT_EQ(Rapportingave::CaptionTypeToStr(ctLeerling), S("Leerling"));
    // This number ends up in exported files: the points file test finds it as the record type of
    // the maximum line.
    EXPECT_EQ(Rapportingave::CaptionTypeExportValues[ctMax], 5);
}

TEST_F(PuntenIngaveTest, ExportOptionsRoundTripAndCopy)
{
    TExcelExportOptions excel;
    EXPECT_EQ(excel.FixedRowOffsets[ctStats], -1);
    // An empty choice means everything is exported. As soon as column 2 is added, only that one is
    // left; the rows have no choice yet and still all go.
    EXPECT_TRUE(excel.ExportCol(3));
    excel.Cols().Add(2);
    EXPECT_TRUE(excel.ExportCol(2));
    EXPECT_FALSE(excel.ExportCol(3));
    EXPECT_TRUE(excel.ExportRow(9));
    excel.SetCol(4);
    excel.SetRow(9);
    excel.SetExportMax(true);
    excel.SetFloatsAsText(true);
    excel.SetSheet(2);
    excel.SetSheetName(S("Punten"));
    excel.FixedRowOffsets[ctMax] = 3;

    TMemIniFile ini{QString()};
    excel.SaveToIni(ini, S("Excel"));
    // "Col" holds the first row, "Row" the first column.
    EXPECT_EQ(ini.ReadInteger(S("excel"), S("COL"), -1), 9);
    EXPECT_EQ(ini.ReadInteger(S("Excel"), S("row"), -1), 4);
    TExcelExportOptions terug;
    // Set to the opposite of what was stored, so the check below proves that false was really read
    // and is not simply the starting value.
    terug.SetExportStats(true); // kept: it was stored as false
    terug.LoadFromIni(ini, S("EXCEL"));
    EXPECT_EQ(terug.Col(), 4);
    EXPECT_EQ(terug.Row(), 9);
    EXPECT_TRUE(terug.ExportMax());
    EXPECT_FALSE(terug.ExportStats());
    EXPECT_TRUE(terug.FloatsAsText());
    EXPECT_EQ(terug.Sheet(), 2);
    EXPECT_EQ(terug.SheetName(), S("Punten"));
    EXPECT_TRUE(terug.Cols().IsEmpty()); // lists and offsets are not stored
    EXPECT_EQ(terug.FixedRowOffsets[ctMax], -1);
    // Missing keys keep the current values.
    TMemIniFile leeg{QString()};
    terug.LoadFromIni(leeg, S("Excel"));
    EXPECT_EQ(terug.Row(), 9);

    TExcelExportOptions kopie;
    kopie.Assign(excel);
    EXPECT_EQ(kopie.Cols().GetAsString(), S("2"));
    EXPECT_EQ(kopie.FixedRowOffsets[ctMax], 3);
    EXPECT_EQ(kopie.SheetName(), S("Punten"));
    // The copy has its own list: a column added to the source afterwards does not appear in it.
    excel.Cols().Add(5);
    EXPECT_EQ(kopie.Cols().Count(), 1);

    TCDSExportOptions cds;
    cds.SetExportMax(true);
    cds.SetStatsLast(true);
    cds.SetFixedRows(2, ctStats);
    cds.Rows().Add(4);
    cds.SetExportColMetadata(true);
    cds.SaveToIni(ini, S("CDS"));
    TCDSExportOptions cdsTerug;
    cdsTerug.SetExportStats(true);
    cdsTerug.LoadFromIni(ini, S("cds"));
    EXPECT_TRUE(cdsTerug.ExportMax());
    EXPECT_FALSE(cdsTerug.ExportStats());
    EXPECT_TRUE(cdsTerug.StatsLast());
    // The choice of header lines is not stored in the ini file, so it reads as ctNone after
    // loading, while Assign does copy it.
    EXPECT_EQ(cdsTerug.FixedRows(2), ctNone);
    TCDSExportOptions cdsKopie;
    cdsKopie.Assign(cds);
    EXPECT_EQ(cdsKopie.FixedRows(2), ctStats);
    EXPECT_TRUE(cdsKopie.ExportColMetadata());
    EXPECT_FALSE(cdsKopie.ExportRow(3));
    EXPECT_TRUE(cdsKopie.ExportRow(4));

    // The map keeps the row counter of a points file export. It starts at 0, NextRow moves it on
    // and InitRow sets it back; -1 means that no statistics row is known yet.
    TCDSExportMap map;
    EXPECT_EQ(map.StatsRow, -1);
    map.NextRow();
    map.NextRow();
    EXPECT_EQ(map.Row(), 2);
    map.InitRow();
    EXPECT_EQ(map.Row(), 0);
    map.Cols.AddCol()->FCol = 3;
    EXPECT_EQ(map.Cols.Cols(0)->FCol, 3);
    EXPECT_THROW(map.Cols.Cols(1), ERapporten);
}

TEST_F(PuntenIngaveTest, PrintModelsFromTheirFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(S("afdrukpunten.cfg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Klas has mixed capitals, a column type with and without prefix, and a type for column 1,
    // which is fixed and therefore ignored. Vak is named with another capital than its section,
    // and Leeg has a section without keys and so gets the defaults.
    file.write("[Modellen]\r\nModel1=Klas\r\nmodel2=Vak\r\nModel3=Leeg\r\n\r\n"
               "[Klas]\r\nColCount=5\r\nFixedCols=1\r\ncoltype3=OPMERKING\r\nColType5=ictOpmerking\r\n"
               "ColType1=Opmerking\r\nAllowStats=0\r\nDescription=Per klas\r\n\r\n"
               "[vak]\r\nfilename=vak.arf\r\ncolcount=2\r\n\r\n"
               "[Leeg]\r\n");
    // Closed first, so that the whole text is on disk when the models are read.
    file.close();

    TPuntenAfdrukModellen modellen(path);
    ASSERT_EQ(modellen.Count(), 3);
    TPuntenAfdrukModel* klas = modellen.Modellen(0);
    EXPECT_EQ(klas->Name(), S("Klas"));
    // Without a FileName key the name is made from the model: OIP, then Klas, then .arf.
    EXPECT_EQ(klas->FileName(), S("OIPKlas.arf"));
    EXPECT_EQ(klas->Omschrijving(), S("Per klas"));
    EXPECT_FALSE(klas->AllowStats());
    EXPECT_TRUE(klas->AllowMax());
    ASSERT_EQ(klas->ColCount(), 5);
    EXPECT_EQ(klas->FixedColCount(), 1);
    // Column n of the file is index n-1; the fixed column is not read.
    const TIngaveCellType types[] = {ictPunt, ictOpmerking, ictPunt, ictOpmerking};
    for (int index = 1; index < 5; ++index)
        EXPECT_EQ(klas->ColType(index), types[index - 1]) << index;
    // Index 0 is the fixed column and 5 is one past the last, so both ends of the valid range 1 to
    // 4 are tried.
    for (int index : {0, 5}) {
        try {
            klas->ColType(index);
            ADD_FAILURE();
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige kolom index: %1").arg(index));
        }
    }
    EXPECT_EQ(modellen.Modellen(1)->FileName(), S("vak.arf"));
    EXPECT_EQ(modellen.Modellen(1)->ColType(1), ictPunt);
    EXPECT_EQ(modellen.Modellen(2)->ColCount(), 0);

    // Written back: the types in their text form, no keys for fixed columns.
    klas->SetFixedColCount(2);
    TMemIniFile uit{QString()};
    klas->SaveToIni(uit, S("Klas"));
    // An old key for a column that is now fixed. The second save has to remove it, or it would
    // stay behind in the file.
    uit.WriteString(S("Klas"), S("ColType1"), S("Opmerking"));
    klas->SaveToIni(uit, S("Klas"));
    EXPECT_FALSE(uit.ValueExists(S("Klas"), S("ColType1")));
    EXPECT_FALSE(uit.ValueExists(S("Klas"), S("ColType2")));
    // Index 2 is written as ColType3, since the file counts columns from 1.
    EXPECT_EQ(uit.ReadString(S("Klas"), S("ColType3"), QString()), S("Opmerking"));
    EXPECT_EQ(uit.ReadString(S("Klas"), S("ColType4"), QString()), S("Punt"));
    EXPECT_EQ(uit.ReadString(S("Klas"), S("ColType5"), QString()), S("Opmerking"));
    EXPECT_EQ(uit.ReadString(S("Klas"), S("FileName"), QString()), S("OIPKlas.arf"));
    EXPECT_EQ(uit.ReadInteger(S("Klas"), S("FixedCols"), 0), 2);

    try {
        klas->SetColCount(-1);
        ADD_FAILURE();
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Ongeldig aantal kolommen: -1"));
    }
    klas->SetColCount(3);
    // This column was a remark before. Setting the number of columns starts all types again as
    // ictPunt, so types have to be set after the count.
    EXPECT_EQ(klas->ColType(2), ictPunt);

    // A negative count in the file fails the load: no models.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Modellen]\r\nModel1=Fout\r\n[Fout]\r\nColCount=-2\r\n");
    file.close();
    EXPECT_THROW(TPuntenAfdrukModellen fout(path), ERapporten);
    // A file that does not exist is no error and gives an empty list, unlike a file with a wrong
    // count.
    TPuntenAfdrukModellen geen(dir.filePath(S("bestaatniet.cfg")));
    EXPECT_EQ(geen.Count(), 0);

    struct TCase
    {
        const char* Text;
        TIngaveCellType Type;
    };
    // A type is recognised in any case, with or without the prefix ict; anything else throws.
    const TCase texts[] = {{"punt", ictPunt}, {"Opmerking", ictOpmerking}, {"ICTOPMERKING", ictOpmerking},
                           {"ictPunt", ictPunt}};
    for (const TCase& c : texts)
        EXPECT_EQ(Rapportingave::StrToIngaveCellType(S(c.Text)), c.Type) << c.Text;
    EXPECT_THROW(Rapportingave::StrToIngaveCellType(S("kolom")), ERapporten);
    EXPECT_EQ(Rapportingave::IngaveCellTypeToStr(ictOpmerking), S("Opmerking"));
}

TEST_F(PuntenIngaveTest, PrintModelKeysInAnyCase)
{
    // One model "M" per case, read through the program's ini files (section
    // and key names in any case); the types of columns FixedCols+1 ..
    // ColCount as P (punt) and O (opmerking).
    struct TCase
    {
        const char* Section;
        const char* Keys;
        const char* FileName;
        int ColCount;
        int Fixed;
        const char* Types;
    };
    // The types start at column FixedCols+1. In the second case that is column 2, so coltype3 is
    // the second letter of "POPP"; in the third nothing is fixed and it is coltype2 that gives the
    // O. With as many or more fixed columns than columns, there is no type left to read.
    const TCase cases[] = {
        {"M", "ColCount=5\r\nFixedCols=1\r\n", "OIPM.arf", 5, 1, "PPPP"},
        {"m", "colcount=5\r\nFIXEDCOLS=1\r\nCOLTYPE3=opmerking\r\n", "OIPM.arf", 5, 1, "POPP"},
        {"M", "ColCount=3\r\ncoltype2=ICTOPMERKING\r\nColType3=Punt\r\nfilename=x.arf\r\n", "x.arf", 3, 0, "POP"},
        {"M", "ColCount=2\r\nFixedCols=2\r\nColType1=Opmerking\r\nColType2=Opmerking\r\n", "OIPM.arf", 2, 2, ""},
        {"M", "ColCount=2\r\nFixedCols=5\r\n", "OIPM.arf", 2, 5, ""},
        {"M", "", "OIPM.arf", 0, 0, ""},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(S("afdrukpunten.cfg"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The model list always names M, while the section is M or m, so the second case also
        // proves that a section is found in any case.
        file.write(QByteArray("[modellen]\r\nmodel1=M\r\n[") + c.Section + "]\r\nDescription=d\r\n" + c.Keys);
        file.close();
        TPuntenAfdrukModellen modellen(path);
        ASSERT_EQ(modellen.Count(), 1);
        const TPuntenAfdrukModel* model = modellen.Modellen(0);
        EXPECT_EQ(model->FileName(), S(c.FileName));
        EXPECT_EQ(model->ColCount(), c.ColCount);
        EXPECT_EQ(model->FixedColCount(), c.Fixed);
        QString types;
        for (int index = c.Fixed; index < c.ColCount; ++index)
            types += model->ColType(index) == ictOpmerking ? QLatin1Char('O') : QLatin1Char('P');
        EXPECT_EQ(types, S(c.Types));
    }
}

TEST_F(PuntenIngaveTest, SortsPupilsAndBuildsJobArrays)
{
    TQumoClientDataSet ll;
    for (const char* name : {"LL_NAAM", "LL_VOORNAAM", "LB_KLASNUMMER", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                             "IU_STAMBOEKNUMMER"})
        ll.FieldDefs().Add(S(name), TFieldType::ftString, 30);
    ll.CreateDataSet();
    // The values are chosen so that the orders differ: by name and by class number An comes first,
    // by sort name Chris and by register number Bea. An order on the wrong fields shows up in the
    // first record.
    const char* rows[][6] = {{"Claes", "Chris", "2", "A", "z", "300"},
                             {"Aerts", "Bea", "3", "C", "a", "100"},
                             {"Aerts", "An", "1", "B", "b", "200"}};
    for (const auto& row : rows) {
        ll.Append();
        for (int i = 0; i < 6; ++i)
            ll.Fields(i)->SetAsString(S(row[i]));
        ll.Post();
    }
    struct TCase
    {
        TLeerlingSort Sort;
        const char* First;
        const char* Fields;
    };
    const TCase cases[] = {{lsNaam, "An", "LL_NAAM;LL_VOORNAAM"},
                           {lsKlasnummer, "An", "LB_KLASNUMMER"},
                           {lsSorteernaam, "Chris", "LL_NAAMSORT;LL_VOORNAAMSORT"},
                           {lsStamboeknummer, "Bea", "IU_STAMBOEKNUMMER"}};
    for (const TCase& c : cases) {
        // Moves away from the first record, so that the check below also proves that sorting ends
        // on the first one.
        ll.Last();
        Rapportingave::SortLeerlingen(ll, c.Sort);
        EXPECT_EQ(ll.FieldByName(S("LL_VOORNAAM"))->AsString(), S(c.First)) << c.Fields;
        EXPECT_EQ(Rapportingave::LeerlingSortFields(c.Sort), S(c.Fields));
    }
    try {
        Rapportingave::SortLeerlingen(ll, static_cast<TLeerlingSort>(7));
        ADD_FAILURE();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Onbekende sortering : 7"));
    }

    // Each period gives two values, its ID and its Kolom: 11, 1 for DW1 and 13, 3 for LST. Subject
    // parts give only their ID, in the order they are passed and not sorted.
    EXPECT_EQ(Rapportingave::CreatePeriodeIDKolomArray({FDw, FLst}), QVariantList({11, 1, 13, 3}));
    EXPECT_EQ(Rapportingave::CreateVakIDArray({FNed, FWis}), QVariantList({22, 21}));
    EXPECT_TRUE(Rapportingave::CreateVakIDArray({}).isEmpty());
}

// ---------------------------------------------------------------------- exports

// The workbook read back by Debian's openpyxl: the sheet names, then the
// value of each cell asked for.
QString ReadBack(const QString& file, const QString& sheet, const QStringList& cells, bool* available)
{
    QProcess p;
    // Python gets the script through -c, so the workbook is argument 1, the sheet argument 2 and
    // the cell references follow from 3 on.
    QStringList args{S("-c"), S(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print(wb.sheetnames)
ws = wb[sys.argv[2]]
print(' '.join(ref + '=' + repr(ws[ref].value) for ref in sys.argv[3:]))
)"), file, sheet};
    args.append(cells);
    p.start(Testtools::Python(), args);
    // Also false when Python could not be started or takes longer than a minute. The caller then
    // skips the test instead of failing it.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        *available = false;
        return {};
    }
    const QString err = QString::fromUtf8(p.readAllStandardError());
    *available = !err.contains(S("No module named"));
    // Error output is added to the result, so a Python error shows up in the failed comparison
    // instead of as an empty text.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + err.trimmed();
}

// The per-class layout of the Excel export (header lines by caption type,
// the pupil in the first column).
void KlasLayout(TExcelExportOptions& options)
{
    // -1 means that a caption is not placed. All are cleared first, so only the captions set below
    // appear, at offsets counted from the first row and column of the options.
    options.FixedRowOffsets.fill(-1);
    options.FixedColOffsets.fill(-1);
    options.FixedRowOffsets[ctVak] = 0;
    options.FixedRowOffsets[ctPeriode] = 1;
    options.FixedRowOffsets[ctStats] = 2;
    options.FixedRowOffsets[ctMax] = 3;
    options.FixedColOffsets[ctLeerling] = 0;
}

TEST_F(PuntenIngaveTest, ExcelExportPlacesHeadersPupilsAndGrades)
{
    FFrame->SetDecimalen(1);
    Load({FDw});
    TypeIn(WisDw, An, S("7,5"));
    TypeIn(WisDw, Bert, S("12"));
    QTemporaryDir dir;
    const QString file = dir.filePath(S("punten.xlsx"));

    TExcelExportOptions options;
    KlasLayout(options);
    options.SetRow(2);
    options.SetCol(1);
    options.SetSheetName(S("Punten"));
    FFrame->ExportToExcel(file, options);
    bool available = true;
    // Rows and columns of the options count from 0, those of the workbook from 1: header row 2 is
    // Excel row 3, and the first pupil, in row 2 + 4 = 6 and column 1, is cell B7. C5 keeps the
    // statistics line empty, and D7 is An's remark, which was not filled in.
    const QString result =
        ReadBack(file, S("Punten"), {S("C3"), S("C4"), S("C5"), S("B7"), S("C7"), S("C8"), S("D7")}, &available);
    if (!available)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // A new workbook: its own first sheet, then the grid's sheet. Header
    // lines from row 2, the first pupil in row 6 of column 1, the first
    // grade in column 2; statistics and maxima not asked.
    EXPECT_EQ(result, S("['Punten']\nC3='Wiskunde (WIS)' C4='DW1' C5=None B7='1. Aerts An' C7=7.5 C8=12 D7=None"))
        << result.toStdString();

    // Into a workbook of three sheets: sheet index 5 adds a fourth (grades
    // as text when asked), index 0 overwrites the cells of the first and
    // leaves the others.
    const auto drieBladen = [&](const QString& name) {
        const QString path = dir.filePath(name);
        // Makes a workbook with known contents: "Blijft" in A1 lies outside the export and "oud"
        // at row 6, column 2 is C7, exactly where An's grade will go. The file has to be closed
        // before it can be exported into.
        TXlsxWriter writer(path);
        const int punten = writer.AddSheet(S("Punten"));
        writer.WriteText(punten, 0, 0, S("Blijft"));
        writer.WriteText(punten, 6, 2, S("oud"));
        writer.WriteText(writer.AddSheet(S("Tweede")), 0, 0, S("Ander blad"));
        writer.AddSheet(S("Derde"));
        writer.Close();
        return path;
    };
    const QString vier = drieBladen(S("vier.xlsx"));
    // The workbook has sheets 0 to 2, so index 5 does not exist and one sheet is added at the end.
    // With an empty name it is called Blad4, after its place.
    options.SetSheet(5);
    options.SetSheetName(QString());
    options.SetFloatsAsText(true);
    FFrame->ExportToExcel(vier, options);
    EXPECT_EQ(ReadBack(vier, S("Blad4"), {S("C7"), S("C8")}, &available),
              S("['Punten', 'Tweede', 'Derde', 'Blad4']\nC7='7,5' C8='12'"));
    EXPECT_EQ(ReadBack(vier, S("Punten"), {S("C7")}, &available),
              S("['Punten', 'Tweede', 'Derde', 'Blad4']\nC7='oud'"));
    // Again into the same workbook (its parts rewritten a second time).
    options.SetSheet(0);
    options.SetFloatsAsText(false);
    FFrame->ExportToExcel(vier, options);
    // A1 is still there and the old text in C7 is replaced, so an export writes its own cells and
    // does not clear the sheet.
    EXPECT_EQ(ReadBack(vier, S("Punten"), {S("A1"), S("C3"), S("C7")}, &available),
              S("['Punten', 'Tweede', 'Derde', 'Blad4']\nA1='Blijft' C3='Wiskunde (WIS)' C7=7.5"));
    EXPECT_EQ(ReadBack(vier, S("Tweede"), {S("A1"), S("C7")}, &available),
              S("['Punten', 'Tweede', 'Derde', 'Blad4']\nA1='Ander blad' C7=None"));
    EXPECT_EQ(ReadBack(vier, S("Blad4"), {S("C7")}, &available), S("['Punten', 'Tweede', 'Derde', 'Blad4']\nC7='7,5'"));

    // An old binary workbook is refused with the library's message.
    EXPECT_THROW(FFrame->ExportToExcel(dir.filePath(S("oud.xls")), options), EXlsxError);
}

TEST_F(PuntenIngaveTest, ExcelDialogChoosesColumnsAndFile)
{
    LoadAll();
    QTemporaryDir dir;
    // The dialog works on the frame's own default options, so the layout is set there and not in a
    // separate object.
    KlasLayout(FFrame->DefExcelExportOptions());
    FFrame->SetDefExcelInitialDir(dir.path());
    FFrame->SetDefExcelExportFileName(S("klas.xlsx"));
    QStringList items;
    Modaldialogs::OnModal<TPuntenToExcelOptionsForm>([&](TPuntenToExcelOptionsForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Export punten naar Excel"));
        EXPECT_EQ(dialog.FileName(), dir.filePath(S("klas.xlsx")));
        EXPECT_EQ(dialog.ESheetName->text(), S("Punten"));
        for (int i = 0; i < dialog.LBColRows->count(); ++i)
            items << dialog.LBColRows->item(i)->text() +
                         (dialog.LBColRows->item(i)->checkState() == Qt::Checked ? S(" +") : QString());
        // Leaves only the grade columns ticked, just before OK starts the export.
        dialog.BPuntenClick();
        dialog.BOK->click();
    });
    FFrame->AExport->trigger();
    EXPECT_EQ(items.first(), S("Wiskunde (WIS) DW1 +"));
    EXPECT_EQ(items.at(1), S("Wiskunde (WIS) Opmerking DW1 +"));
    // Only the grade columns go: the remark column is left out.
    EXPECT_TRUE(QFile::exists(dir.filePath(S("klas.xlsx"))));
    // After OK the choice stays in the default options, and the mark is set that makes the next
    // SavePrefs write them.
    EXPECT_FALSE(FFrame->DefExcelExportOptions().Cols().Contains(WisOpm));
    EXPECT_TRUE(FFrame->DefExcelExportOptions().Cols().Contains(WisDw));
    EXPECT_TRUE(FFrame->SaveExportOptions());
}

// Fails the post of the n-th record, as a record that cannot be filled.
class TFailingDataSet : public TDataSet
{
public:
    // Counts from 1; with 0 no record ever fails, because the counter is raised before it is
    // compared.
    int FailAt = 0;
    void Post() override
    {
        // Thrown before the inherited Post, so the failing record is not stored, while those
        // before it stay.
        if (++FPosts == FailAt)
            throw EDatabaseError(S("Record kan niet bewaard worden"));
        TDataSet::Post();
    }

private:
    int FPosts = 0;
};

TEST_F(PuntenIngaveTest, PointsFileRecordsInTheirOrder)
{
    Load({FDw});
    TypeIn(WisDw, An, S("12"));
    TypeIn(WisOpm, An, S("Goed"));
    TCDSExportOptions options;
    const TCaptionType types[] = {ctVak, ctPeriode, ctStats, ctMax};
    for (int i = 0; i < 4; ++i)
        options.SetFixedRows(i, types[i]);
    options.SetExportStats(true);
    options.SetExportMax(true);
    options.SetStatsLast(true);
    options.SetExportColMetadata(true);
    // The codes stand for the fields KOLOM1 to KOLOM4 in this order: -1 is the pupil's name, 0 an
    // empty column, and a positive number that grid column.
    for (int code : {-1, WisDw, 0, WisOpm})
        options.Cols().Add(code);
    TDataSet data;
    FFrame->ExportToDataset(data, options);

    QStringList records;
    for (data.First(); !data.Eof(); data.Next()) {
        QStringList line{data.FieldByName(S("RIJ"))->AsString(), data.FieldByName(S("TYPERECORD"))->AsString(),
                         data.FieldByName(S("ID"))->AsString()};
        for (int k = 1; k <= 4; ++k) {
            TField* f = data.FieldByName(QStringLiteral("KOLOM%1").arg(k));
            line << (f->IsNull() ? S("null") : f->AsString());
        }
        records << line.join(S("|"));
    }
    // Each line reads RIJ, TYPERECORD, ID and the four columns. First comes the column metadata,
    // then the header lines and a separating record, then the pupils with type 10 and their
    // LoopbaanID, and last the statistics after a second separator. At the bottom the statistics
    // have type 104, as a header line type 4.
    EXPECT_EQ(records, (QStringList{
                           S("1|-1|-1|null|0: P(11) V(21)|null|1: P(11) V(21)"),
                           S("2|2|-10|null|Wiskunde (WIS)|null|Wiskunde (WIS)"),
                           S("3|3|-11|null|DW1|null|Opmerking DW1"),
                           S("4|5|-13|null|[20]|null|null"),
                           S("5|6|-1|null|null|null|null"),
                           S("6|10|100|1. Aerts An|12|null|Goed"),
                           S("7|10|101|2. Bosmans Bert|null|null|null"),
                           S("8|10|102|3. Claes Chris|--|null|--"),
                           S("9|101|-1|null|null|null|null"),
                           S("10|104|-12|null|") + FFrame->ColMap().Cols(WisDw)->Caption(2) + S("|null|null"),
                       }))
        << records.join(S("\n")).toStdString();
    EXPECT_EQ(data.FieldByName(S("KOLOM2"))->DisplayLabel(), S("kolom2"));
    EXPECT_EQ(data.FieldByName(S("TYPERECORD"))->DisplayLabel(), S("Type record"));

    // Without "Statistiek onderaan" the statistics are a header line.
    options.SetStatsLast(false);
    options.SetExportColMetadata(false);
    FFrame->ExportToDataset(data, options);
    // The same data set is filled again from the start. Without metadata the header lines are the
    // first records, so the third one, after subject part and period, is the statistics line.
    data.First();
    data.Next();
    data.Next();
    EXPECT_EQ(data.FieldByName(S("TYPERECORD"))->AsInteger(), 4);
    EXPECT_EQ(data.FieldByName(S("ID"))->AsInteger(), -12);
    data.Last();
    EXPECT_EQ(data.FieldByName(S("TYPERECORD"))->AsInteger(), 101);

    // A record that cannot be written stops the export with its error.
    TFailingDataSet failing;
    failing.FailAt = 6;
    EXPECT_THROW(FFrame->ExportToDataset(failing, options), EDatabaseError);
    // The five records before the failing sixth stay in the data set; the export does not take
    // them back.
    EXPECT_EQ(failing.RecordCount(), 5);
}

} // namespace
