// The formulas a points model generates (value, style and shortage), the
// full code the formula editors show, and the grade spreadsheet built from a
// model, compiled and computed over a small class.

#include "Puntenmodel.h"
#include "Rapporten.h"
#include "Rekenblad.h"
#include "Testhulp.h"
#include "test_PuntenmodelHulp.h"
#include "test_RekenbladHulp.h"
#include "rtl/Literal.h"

#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Runs f and returns the message of the E it throws, or the marker "<geen fout>" when nothing is
// thrown, so a comparison with the expected message also fails if the call succeeds. An exception
// that is not an E passes through to the test, so Melding<EPuntenModel> checks the type as well as
// the text.
template <class E = Exception>
QString Melding(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return S("<geen fout>");
}

// The options most models here start from. The description column takes column A, so the first
// period lands in B, and the block and subject rows push the first part down to row 3.
const TVakOptions BlokVak{voOmschrijvingCol, voBlok, voVak};

// A header column, P1, its scaled column. Rows: B1, V1 (O11), V2 (O21,
// O22), so: A | B P1 | C [P1], rows 1 B1, 2 V1, 3 O11, 4 V2, 5 O21, 6 O22.
void BlokModel(TModelBouw& m, TVakOptions opties = BlokVak, const std::function<void(TModelBouw&)>& extra = {})
{
    // Periods and totals claim their columns in the order they are added, so expected cell names
    // depend on this order.
    m.Punt(1, "P1");
    TVakkenBlokDef* b1 = m.Blok(100, "B1");
    TVakDef* v1 = m.Vak(b1, 110, "V1");
    m.Onderdeel(v1, 111, "O11");
    TVakDef* v2 = m.Vak(b1, 120, "V2");
    m.Onderdeel(v2, 121, "O21");
    m.Onderdeel(v2, 122, "O22");
    // Runs before Bouw, so totals, weights and codes changed here are already part of the grid
    // when it is built. Changes to single cells cannot go here, because Cel needs the built grid;
    // callers make those after BlokModel returns.
    if (extra)
        extra(m);
    m.Bouw(opties);
}

// Gives V1 weighting model 5, in which P1 weighs 3.
void Wegingmodel(TModelBouw& m)
{
    // Ties V1 to model 5, while the next line gives the pair of period 1 (the ID P1 got in
    // BlokModel) and model 5 the weight 3. V2 gets no model and therefore counts as 1. Meant to be
    // passed as the extra step, before the grid is built.
    m.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(0)->SetWegingModelID(5);
    m.Model.PeriodeWegingen().AddWeging(1, 5, Currency(3));
}

// Puts weights on the P1 cells of the two subject rows themselves, not on the subjects. Call it
// after the model is built. In a plain sum, block B1 then becomes SCALEDSUM([B2,2,B4,1]).
void EigenWegingen(TModelBouw& m)
{
    m.Cel(cdtPeriode, "P1", "V1")->SetWeging(2);
    m.Cel(cdtPeriode, "P1", "V2")->SetWeging(1);
}

// P1, weight totals W and W2 of P1, S the sum of both:
// A | B P1 | C [P1] | D W | E W2 | F S | G [S]; rows as BlokModel.
void WegingModel(TModelBouw& m, TVakOptions opties = BlokVak, const std::function<void(TModelBouw&)>& extra = {})
{
    // The lambda holds extra by reference, which works because BlokModel calls it before
    // returning. The totals follow P1 and its scaled column, so W starts at D; extra comes last,
    // and columns it adds would go behind S.
    BlokModel(m, opties, [&](TModelBouw& b) {
        b.Totaal(2, "W", ttGewichtWeging, "P1");
        b.Totaal(3, "W2", ttGewichtWeging, "P1");
        b.Totaal(4, "S", ttSom, "W+W2");
        if (extra)
            extra(b);
    });
}

// P1, P2, P3 (limited evaluation), T = P1+P2+2*P3; subject V1 with O11 and
// O12 (limited evaluation):
// A | B P1 | C | D P2 | E | F P3 | G | H T | I [T]; rows 1 B1, 2 V1, 3 O11, 4 O12.
void HorizontaalModel(TModelBouw& m, TVakOptions opties = BlokVak)
{
    // P3 and O12 are both marked for limited evaluation, and only where the two meet does a cell
    // get no point. In row O12 the total T therefore loses its third term, while row O11 keeps it
    // with weight 2.
    m.Punt(1, "P1");
    m.Punt(2, "P2");
    m.Punt(3, "P3")->SetBeperkteEvaluatie(true);
    m.Totaal(4, "T", ttGemiddelde, "P1+P2+2*P3");
    TVakkenBlokDef* b1 = m.Blok(100, "B1");
    TVakDef* v1 = m.Vak(b1, 110, "V1");
    m.Onderdeel(v1, 111, "O11");
    m.Onderdeel(v1, 112, "O12")->SetBeperkteEvaluatie(true);
    m.Bouw(opties);
}

// Class means and medians: A | B P1 | C | D P2 | E | F K | G | H M | I | J K2 | K | L ME | M;
// rows 1 B1, 2 V1, 3 O11.
void KlasModel(TModelBouw& m, const char* onderdeelCode = "O11")
{
    // K and ME name one period and give a bare function call in a part row. M and K2 name two, so
    // their calls are wrapped in SCALEDSUM with the weights of the terms, 1 and 2 for M.
    m.Punt(1, "P1");
    m.Punt(2, "P2");
    m.Totaal(3, "K", ttklasgemiddelde, "P1");
    m.Totaal(4, "M", ttmediaan, "P1+2*P2");
    m.Totaal(5, "K2", ttklasgemiddelde, "P1+P2");
    m.Totaal(6, "ME", ttmediaan, "P1");
    TVakDef* v1 = m.Vak(m.Blok(100, "B1"), 110, "V1");
    m.Onderdeel(v1, 111, onderdeelCode);
    // A copy, since BlokVak is shared and constant. Even with horizontal totals switched on, a
    // class mean in a subject row adds up its parts: K in V1 gives F3.
    TVakOptions opties = BlokVak;
    opties.insert(voTotaalHorizontaal);
    m.Bouw(opties);
}

// Header rows: P1 "Dec", P2 with a quote in its description, T = P1.
void KopModel(TModelBouw& m)
{
    // The code row K and the description row H come above the block. In row H a point column shows
    // its description in brackets, '[Dec]', and the scaled column shows it without them, 'Dec'.
    m.Punt(1, "P1", "Dec");
    m.Punt(2, "P2", "Rapport d'hiver");
    m.Totaal(3, "T", ttSom, "P1");
    m.Onderdeel(m.Vak(m.Blok(100, "B1"), 110, "V1"), 111, "O11");
    m.Bouw(BlokVak, TPeriodeOptions{poCodeRow, poOmschrijvingRow});
}

// Remarks: R1, OP = remark total of R1; subject V1 with parts P1 and P2:
// A | B R1 | C [R1] | D OP; rows 1 B1, 2 V1, 3 P1, 4 P2.
void OpmerkingModel(TModelBouw& m, TVakOptions extra)
{
    // The parts are named P1 and P2 like periods elsewhere, but here they are rows; the period is
    // R1. A remark formula takes the part first and the period second, as in OPMERKING('P1','R1').
    m.Punt(1, "R1");
    m.Totaal(2, "OP", ttOpmerking, "R1");
    TVakDef* v1 = m.Vak(m.Blok(100, "B1"), 110, "V1");
    m.Onderdeel(v1, 111, "P1");
    m.Onderdeel(v1, 112, "P2");
    m.Bouw(BlokVak + extra);
}

// One row of the formula table: Bouw makes the model, Kolom, Periode and Rij point out one cell,
// and Verwacht is the exact formula text expected there. Naam is printed when the case fails.
struct TFormuleGeval
{
    const char* Naam;
    std::function<void(TModelBouw&)> Bouw;
    TColDefType Kolom;
    // Empty for the description column, which belongs to no period.
    const char* Periode;
    // A subject, part or block code, or one of the fixed row names such as K and H for the header
    // rows.
    const char* Rij;
    const char* Verwacht;
};

// Returns BlokVak with one option added and leaves BlokVak itself as it was.
TVakOptions Met(TVakOption a)
{
    return BlokVak + TVakOptions{a};
}

} // namespace

// Goes through the generated formula per kind of column and row. Cell names follow the layouts
// given at the model builders, so adding a row or column there shifts the expected texts here.
TEST(PuntenmodelFormules, GegenereerdeWaardeFormules)
{
    const std::vector<TFormuleGeval> gevallen = {
        // --- vertical sums
        {"vak met een onderdeel: de referentie alleen", [](TModelBouw& m) { BlokModel(m); }, cdtPeriode, "P1", "V1",
         "B3"},
        {"vak met twee onderdelen", [](TModelBouw& m) { BlokModel(m); }, cdtPeriode, "P1", "V2",
         "SCALEDSUM([B5,1,B6,1])"},
        {"blok met eigen gewichten 2 en 1",
         [](TModelBouw& m) {
             // The grid has to exist before the weights of its cells can be set, so this order is
             // fixed.
             BlokModel(m);
             EigenWegingen(m);
         },
         cdtPeriode, "P1", "B1", "SCALEDSUM([B2,2,B4,1])"},
        {"blok met wegingmodel: de periodeweging, 1 zonder model",
         [](TModelBouw& m) {
             // With this option the model weight replaces the cell weight: V1 counts 3 although
             // its cell says 2. V2 has no model and counts 1.
             BlokModel(m, Met(voVertikaalMetWegingModel), Wegingmodel);
             EigenWegingen(m);
         },
         cdtPeriode, "P1", "B1", "SCALEDSUM([B2,3,B4,1])"},
        {"blok met vak- en modelweging",
         [](TModelBouw& m) {
             // Here both weights count and are multiplied: V1 gets 2 x 3 = 6, and V2 gets 1 x 1 =
             // 1 because it has no model.
             BlokModel(m, Met(voVertikaalMetVakEnModelWeging), Wegingmodel);
             EigenWegingen(m);
         },
         cdtPeriode, "P1", "B1", "SCALEDSUM([B2,6,B4,1])"},
        {"blok uit vakonderdelen: enkel de onderdeelgewichten",
         [](TModelBouw& m) {
             // The block skips its subjects and adds up the parts with the parts' own weights: O11
             // has 2, O21 keeps 1 and O22 has 3. The 5 given to subject V1 must not show up in the
             // formula.
             BlokModel(m, Met(voBlokFromVakonderdelen), [](TModelBouw& b) {
                 b.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(0)->SetWeging(5);
                 b.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(0)->VakOnderdelen().GetVakOnderdeel(0)->SetWeging(2);
                 b.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(1)->VakOnderdelen().GetVakOnderdeel(1)->SetWeging(3);
             });
             // The cell weight of a part is passed over too: the expected term stays B3,2 and does
             // not become B3,9.
             m.Cel(cdtPeriode, "P1", "O11")->SetWeging(9);
         },
         cdtPeriode, "P1", "B1", "SCALEDSUM([B3,2,B5,1,B6,3])"},
        {"blok zonder totaal", [](TModelBouw& m) { BlokModel(m, Met(voBlokNoTotaal)); }, cdtPeriode, "P1", "B1", ""},
        {"vakken zonder totaal laten het blok leeg", [](TModelBouw& m) { BlokModel(m, Met(voVakNoTotaal)); },
         cdtPeriode, "P1", "B1", ""},
        {"onderdeel", [](TModelBouw& m) { BlokModel(m); }, cdtPeriode, "P1", "O11", "PUNT('O11','P1')"},
        {"rijhoofding", [](TModelBouw& m) { BlokModel(m); }, cdtRowHeader, "", "O11", "'Omschrijving O11'"},
        // --- scaled columns
        {"geschaald punt", [](TModelBouw& m) { BlokModel(m); }, cdtScaledPeriode, "P1", "V1", "SCALEDPOINT(B2,100)"},
        {"geschaald punt op de schaal van de periode",
         [](TModelBouw& m) { BlokModel(m, BlokVak, [](TModelBouw& b) { b.Periodes.Items(0)->SetSchaal(20); }); },
         cdtScaledPeriode, "P1", "V1", "SCALEDPOINT(B2,20)"},
        {"geschaald punt op de eigen schaal van de cel",
         [](TModelBouw& m) {
             // The scale of the cell goes before that of the period, so the second argument
             // becomes 10 where it would otherwise be 100.
             BlokModel(m);
             m.Cel(cdtScaledPeriode, "P1", "V1")->SetScale(10);
         },
         cdtScaledPeriode, "P1", "V1", "SCALEDPOINT(B2,10)"},
        // --- weight totals
        {"gewichttotaal in een onderdeelrij", [](TModelBouw& m) { WegingModel(m); }, cdtTotaal, "W", "O11", "1"},
        {"gewichttotaal in een vakrij telt op", [](TModelBouw& m) { WegingModel(m); }, cdtTotaal, "W", "V2", "D5+D6"},
        {"gewichttotaal in een blokrij telt op", [](TModelBouw& m) { WegingModel(m); }, cdtTotaal, "W", "B1", "D2+D4"},
        {"gewichttotaal met wegingmodel",
         [](TModelBouw& m) {
             // The model ID goes on part O11 this time, not on subject V1, because the weight
             // total in a part row reads the weighting of that part. Period 1 with model 5 gives
             // 3.
             WegingModel(m, Met(voVertikaalMetWegingModel), [](TModelBouw& b) {
                 b.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(0)->VakOnderdelen().GetVakOnderdeel(0)->SetWegingModelID(5);
                 b.Model.PeriodeWegingen().AddWeging(1, 5, Currency(3));
             });
         },
         cdtTotaal, "W", "O11", "3"},
        {"gewichttotaal met vak- en modelweging",
         [](TModelBouw& m) {
             // Part weight 2 times model weight 3 gives the expected 6, the same product as in the
             // block sum.
             WegingModel(m, Met(voVertikaalMetVakEnModelWeging), [](TModelBouw& b) {
                 TVakOnderdeelDef* o11 =
                     b.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(0)->VakOnderdelen().GetVakOnderdeel(0);
                 o11->SetWegingModelID(5);
                 o11->SetWeging(2);
                 b.Model.PeriodeWegingen().AddWeging(1, 5, Currency(3));
             });
         },
         cdtTotaal, "W", "O11", "6"},
        {"totaal van gewichttotalen telt op in een onderdeelrij", [](TModelBouw& m) { WegingModel(m); }, cdtTotaal,
         "S", "O11", "D3+E3"},
        {"totaal van gewichttotalen telt op in een vakrij", [](TModelBouw& m) { WegingModel(m); }, cdtTotaal, "S", "V2",
         "F5+F6"},
        // --- horizontal totals
        {"horizontaal totaal met gewichten 1, 1, 2", [](TModelBouw& m) { HorizontaalModel(m); }, cdtTotaal, "T", "O11",
         "SCALEDSUM([B3,1,D3,1,F3,2])"},
        {"beperkte evaluatie laat de term weg", [](TModelBouw& m) { HorizontaalModel(m); }, cdtTotaal, "T", "O12",
         "SCALEDSUM([B4,1,D4,1])"},
        {"beperkte evaluatie: geen punt", [](TModelBouw& m) { HorizontaalModel(m); }, cdtPeriode, "P3", "O12", ""},
        {"beperkte evaluatie: een telbare rij van twee", [](TModelBouw& m) { HorizontaalModel(m); }, cdtPeriode, "P3",
         "V1", "SCALEDSUM([F3,1])"},
        {"totaal in een vakrij zonder horizontaal: vertikaal", [](TModelBouw& m) { HorizontaalModel(m); }, cdtTotaal,
         "T", "V1", "SCALEDSUM([H3,1,H4,1])"},
        {"totaal in een vakrij met horizontaal", [](TModelBouw& m) { HorizontaalModel(m, Met(voTotaalHorizontaal)); },
         cdtTotaal, "T", "V1", "SCALEDSUM([B2,1,D2,1,F2,2])"},
        // --- class statistics
        {"klasgemiddelde", [](TModelBouw& m) { KlasModel(m); }, cdtTotaal, "K", "O11", "Klasgemiddelde('O11','P1')"},
        {"klasmediaan", [](TModelBouw& m) { KlasModel(m); }, cdtTotaal, "ME", "O11", "KlasMediaan('O11','P1')"},
        {"klasmediaan over twee periodes", [](TModelBouw& m) { KlasModel(m); }, cdtTotaal, "M", "O11",
         "SCALEDSUM([KlasMediaan('O11','P1'),1,KlasMediaan('O11','P2'),2])"},
        {"klasgemiddelde over twee periodes", [](TModelBouw& m) { KlasModel(m); }, cdtTotaal, "K2", "O11",
         "SCALEDSUM([Klasgemiddelde('O11','P1'),1,Klasgemiddelde('O11','P2'),1])"},
        {"klasgemiddelde in een vakrij is vertikaal", [](TModelBouw& m) { KlasModel(m); }, cdtTotaal, "K", "V1", "F3"},
        // --- header rows
        {"kolomhoofding van een periode", KopModel, cdtPeriode, "P1", "H", "'[Dec]'"},
        {"kolomhoofding van een geschaalde kolom", KopModel, cdtScaledPeriode, "P1", "H", "'Dec'"},
        {"kolomhoofding met een aanhalingsteken", KopModel, cdtPeriode, "P2", "H", "'[Rapport d''hiver]'"},
        {"kolomcode van een totaal", KopModel, cdtTotaal, "T", "K", "'[T]'"},
        {"kolomhoofding van de rijhoofding", KopModel, cdtRowHeader, "", "H", "''"},
        // --- remarks
        {"opmerkingen van de onderdelen in het vak", [](TModelBouw& m) { OpmerkingModel(m, {voOpmerkingInVak}); },
         cdtOpmerking, "OP", "V1", "OPMERKING('P1','R1')+' '+OPMERKING('P2','R1')"},
        {"opmerking in het vak, niet in het onderdeel", [](TModelBouw& m) { OpmerkingModel(m, {voOpmerkingInVak}); },
         cdtOpmerking, "OP", "P1", ""},
        {"opmerking in vak en onderdeel",
         [](TModelBouw& m) { OpmerkingModel(m, {voOpmerkingInVak, voOpmerkinginVakOnderdeel}); }, cdtOpmerking, "OP",
         "P1", "OPMERKING('P1','R1')"},
        {"opmerking enkel in het onderdeel", [](TModelBouw& m) { OpmerkingModel(m, {}); }, cdtOpmerking, "OP", "P1",
         "OPMERKING('P1','R1')"},
        {"geen opmerking in het vak zonder optie", [](TModelBouw& m) { OpmerkingModel(m, {}); }, cdtOpmerking, "OP",
         "V1", ""},
        {"geen opmerking in een blokrij", [](TModelBouw& m) { OpmerkingModel(m, {voOpmerkingInVak}); }, cdtOpmerking,
         "OP", "B1", ""},
        // --- codes holding a quote go in doubled
        {"onderdeelcode met aanhalingsteken",
         [](TModelBouw& m) {
             // The code is changed before Bouw, and the row is then looked up under its new code.
             // In the formula O'1 becomes 'O''1', so the quote stays inside the string constant.
             BlokModel(m, BlokVak, [](TModelBouw& b) {
                 b.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(0)->VakOnderdelen().GetVakOnderdeel(0)->SetCode(
                     S("O'1"));
             });
         },
         cdtPeriode, "P1", "O'1", "PUNT('O''1','P1')"},
        {"periodecode met aanhalingsteken",
         [](TModelBouw& m) { BlokModel(m, BlokVak, [](TModelBouw& b) { b.Periodes.Items(0)->SetCode(S("P'1')+PUNT('X")); }); },
         cdtPeriode, "P'1')+PUNT('X", "O11", "PUNT('O11','P''1'')+PUNT(''X')"},
        {"klasgemiddelde met aanhalingsteken", [](TModelBouw& m) { KlasModel(m, "O'1"); }, cdtTotaal, "K", "O'1",
         "Klasgemiddelde('O''1','P1')"},
        {"opmerking met aanhalingsteken",
         [](TModelBouw& m) {
             // Built by hand because the period code itself needs the quote. The total names R'1
             // in its terms as well, so the terms text has to accept a quote in a code.
             m.Punt(1, "R'1");
             m.Totaal(2, "OP", ttOpmerking, "R'1");
             m.Onderdeel(m.Vak(m.Blok(100, "B1"), 110, "V1"), 111, "P1");
             m.Bouw(BlokVak);
         },
         cdtOpmerking, "OP", "P1", "OPMERKING('P1','R''1')"},
    };
    // A new model per case, so weights, scales and codes set in one case cannot reach the next.
    for (const TFormuleGeval& geval : gevallen) {
        TModelBouw m;
        geval.Bouw(m);
        const TCellDef* cel = m.Cel(geval.Kolom, geval.Periode, geval.Rij);
        // No case sets an own formula, so the cell and the model must give the same text. They
        // differ once a cell has its own text.
        EXPECT_EQ(cel->Formula(), S(geval.Verwacht)) << geval.Naam;
        EXPECT_EQ(m.Model.GetFormula(*cel), S(geval.Verwacht)) << geval.Naam;
    }
}

// An own formula is more than replaced text: it turns a cell without a point into one that counts,
// and both the horizontal total and the subject sum then take it in.
TEST(PuntenmodelFormules, EigenFormuleGaatVoorEnTeltAlsPunt)
{
    TModelBouw m;
    HorizontaalModel(m);
    // An own formula gives the part a point in the limited period too.
    m.Cel(cdtPeriode, "P3", "O12")->SetFormula(S("7000"));
    // Three places change together: the cell gives its own text, T in row O12 regains F4 with
    // weight 2, and the subject sum in V1 gains F4 next to F3.
    EXPECT_EQ(m.Cel(cdtPeriode, "P3", "O12")->Formula(), S("7000"));
    EXPECT_EQ(m.Cel(cdtTotaal, "T", "O12")->Formula(), S("SCALEDSUM([B4,1,D4,1,F4,2])"));
    EXPECT_EQ(m.Cel(cdtPeriode, "P3", "V1")->Formula(), S("SCALEDSUM([F3,1,F4,1])"));
    // A cell with an empty own formula is generated.
    m.Cel(cdtPeriode, "P3", "O12")->SetFormula(QString());
    // Once the own text is empty, the limited cell has no point again and drops out of the subject
    // sum.
    EXPECT_EQ(m.Cel(cdtPeriode, "P3", "V1")->Formula(), S("SCALEDSUM([F3,1])"));
}

// Formulas are worked out afresh on every call. After a formula has been read, changed weights and
// codes must show in the next one without building the grid again.
TEST(PuntenmodelFormules, NietsWordtBewaard)
{
    TModelBouw m;
    BlokModel(m);
    EigenWegingen(m);
    EXPECT_EQ(m.Cel(cdtPeriode, "P1", "B1")->Formula(), S("SCALEDSUM([B2,2,B4,1])"));
    // V2 goes from weight 1 to 4 after B1 was read. A stored formula would still say B4,1.
    m.Cel(cdtPeriode, "P1", "V2")->SetWeging(4);
    // The new code also works at once for finding the row: the lookup of X21 below happens without
    // a rebuild.
    m.Vakken.VakkenBlokken().GetBlok(0)->Vakken().GetVak(1)->VakOnderdelen().GetVakOnderdeel(0)->SetCode(S("X21"));
    EXPECT_EQ(m.Cel(cdtPeriode, "P1", "B1")->Formula(), S("SCALEDSUM([B2,2,B4,4])"));
    EXPECT_EQ(m.Cel(cdtPeriode, "P1", "X21")->Formula(), S("PUNT('X21','P1')"));
}

// A total keeps its terms as text, so a period can be named there after its columns are gone. That
// comes out as an error when the formula is asked for, not when the cells are built.
TEST(PuntenmodelFormules, TermZonderKolom)
{
    TModelBouw m;
    HorizontaalModel(m);
    // The P2 columns are gone: the total names a period without a column.
    m.Model.Cols().Delete(m.Kol(cdtScaledPeriode, "P2"));
    m.Model.Cols().Delete(m.Kol(cdtPeriode, "P2"));
    m.Model.BuildCells();
    // Wrapped in a lambda so that the same request can be made twice. The cell is looked up again
    // each time.
    const auto formule = [&] { (void)m.Cel(cdtTotaal, "T", "O11")->Formula(); };
    EXPECT_EQ(Melding(formule), S("Geen kolom voor periode P2 gevonden."));
    // Nothing is kept: it fails again.
    EXPECT_EQ(Melding(formule), S("Geen kolom voor periode P2 gevonden."));
}

// A scaled column takes its value from the column just before it. When it stands first there is no
// such column, and the formula must stop with a clear message.
TEST(PuntenmodelFormules, GeschaaldeKolomVooraan)
{
    TModelBouw m;
    m.Punt(1, "P1");
    m.Onderdeel(m.Vak(m.Blok(100, "B1"), 110, "V1"), 111, "O11");
    // Without the description column P1 is the first column, so moving its scaled column to
    // position 0 leaves nothing in front of it.
    m.Bouw({voBlok, voVak});
    m.Model.Cols().Move(m.Kol(cdtScaledPeriode, "P1"), 0);
    m.Model.BuildCells();
    const QString fout = S("Kan geen scaled punt nemen van eerste kolom.");
    TCellDef* cel = m.Cel(cdtScaledPeriode, "P1", "O11");
    EXPECT_EQ(Melding<EPuntenModel>([&] { (void)cel->Formula(); }), fout);
    // Without shortage styling the style formula is just a style name and needs no other cell.
    // With it, the formula tests a point cell, so it runs into the same missing column.
    m.Model.Options().Formatting().SetFormatShortage(true);
    EXPECT_EQ(Melding<EPuntenModel>([&] { (void)cel->StyleFormula(); }), fout);
    // The shortage test has no such check: the column tests its own value.
    EXPECT_EQ(cel->TekortFormula(), S("IsTekort(A3,50)"));
}

// P1, BU = buis points of P1. Rows: 1 TOTRPT, 2 B1, 3 V1 (weight 2), 4 O11,
// 5 V2, 6 O21, 7 B2, 8 V3, 9 O31. Columns: A | B P1 | C | D BU | E [BU].
namespace {
// BU takes its terms from termen, so a caller can let it name one period or two. P2 is there in
// both cases and occupies D and E, which puts BU in F. V1 is the only subject with weight 2; V2
// and V3 keep 1.
void BuisModel(TModelBouw& m, TVakOptions opties, const char* termen = "P1")
{
    m.Punt(1, "P1");
    m.Punt(2, "P2");
    m.Totaal(3, "BU", ttBuisPunt, termen);
    TVakkenBlokDef* b1 = m.Blok(100, "B1");
    m.Onderdeel(m.Vak(b1, 110, "V1", 2), 111, "O11");
    m.Onderdeel(m.Vak(b1, 120, "V2"), 121, "O21");
    m.Onderdeel(m.Vak(m.Blok(200, "B2"), 210, "V3"), 211, "O31");
    m.Bouw(opties);
}
} // namespace

// These points are worked out in subject rows, from the point cell in the same row and the weight
// of the subject. Block rows add up their subjects, the report total adds up the blocks, and part
// rows stay empty.
TEST(PuntenmodelFormules, Buispunten)
{
    const TVakOptions alle{voOmschrijvingCol, voTotaal, voBlok, voVak};
    {
        TModelBouw m;
        BuisModel(m, alle);
        // Columns: A | B P1 | C | D P2 | E | F BU | G [BU].
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "V1")->Formula(), S("BuisPunt(B3,2)"));
        // V2 was given no weight, so the second argument is 1, against 2 for V1.
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "V2")->Formula(), S("BuisPunt(B5,1)"));
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "B1")->Formula(), S("F3+F5"));
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "TOTRPT")->Formula(), S("F2+F7"));
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "O11")->Formula(), S(""));
        EXPECT_EQ(m.Cel(cdtScaledTotaal, "BU", "V1")->Formula(), S("SCALEDPOINT(F3,100)"));
    }
    {
        // Without block rows in the options (forced into the grid by the
        // report total) the report total adds up the subjects.
        TModelBouw m;
        BuisModel(m, {voOmschrijvingCol, voTotaal, voVak});
        // Rows 3, 5 and 8 are V1, V2 and V3. The blocks still take rows 2 and 7 but are left out
        // of the sum.
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "TOTRPT")->Formula(), S("F3+F5+F8"));
    }
    {
        TModelBouw m;
        // A subject row needs exactly one period for its point cell. With the two terms P1+P2
        // there is no single one to take, and the formula fails.
        BuisModel(m, alle, "P1+P2");
        EXPECT_EQ(Melding<EPuntenModel>([&] { (void)m.Cel(cdtTotaal, "BU", "V1")->Formula(); }),
                  S("Geen periode voor buispunt BU"));
        // Block and report rows do not look at the terms.
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "B1")->Formula(), S("F3+F5"));
    }
    {
        TModelBouw m;
        BuisModel(m, alle);
        // Takes the subject away from an existing row to reach the error for it. The pointer is
        // kept so that it can be put back further on.
        TRowDef* v1 = m.Model.Rows().Items(m.Rij("V1"));
        TVakRijDef* vak = v1->VakDef();
        v1->SetVakDef(nullptr);
        // Cel finds the row by its code, so the row gets the code V1 directly while it has no
        // subject to go by.
        v1->SetCode(S("V1"));
        const auto formule = [&] { (void)m.Cel(cdtTotaal, "BU", "V1")->Formula(); };
        EXPECT_EQ(Melding<EPuntenModel>(formule), S("Geen vakdef in rij 3 voor buispunt BU"));
        // Asked a second time to show that a failure leaves nothing behind: the same error
        // returns, and once the subject is back the normal formula does too.
        EXPECT_EQ(Melding<EPuntenModel>(formule), S("Geen vakdef in rij 3 voor buispunt BU"));
        v1->SetVakDef(vak);
        EXPECT_EQ(m.Cel(cdtTotaal, "BU", "V1")->Formula(), S("BuisPunt(B3,2)"));
    }
    {
        TModelBouw m;
        BuisModel(m, alle);
        // The period stays defined in the model but has no column any more. The message names row
        // 5, the row of V2 counted from 1.
        m.Model.Cols().Delete(m.Kol(cdtScaledPeriode, "P1"));
        m.Model.Cols().Delete(m.Kol(cdtPeriode, "P1"));
        m.Model.BuildCells();
        EXPECT_EQ(Melding<EPuntenModel>([&] { (void)m.Cel(cdtTotaal, "BU", "V2")->Formula(); }),
                  S("Geen periodedef in rij 5 voor buispunt BU"));
    }
}

// An editor shows a formula as a complete piece of code. A bare expression is put behind
// "Result:=", text that already assigns the result is only framed by Begin and End, and text with
// its own Begin and End goes in as it is.
TEST(PuntenmodelFormules, VolledigeCode)
{
    TModelBouw m;
    BlokModel(m);
    // One cell serves all the table cases; the loop clears its own texts before each case.
    TCellDef* cel = m.Cel(cdtPeriode, "P1", "O11");

    // Eigen is the own text to set, where an empty one asks for the generated formula. Type picks
    // which of the three formulas is set and read.
    struct TGeval
    {
        const char* Eigen;
        TFormulaType Type;
        QStringList Regels;
        // The answer for an empty list: 2 when the text is framed, 3 when it brings its own Begin
        // and End. The line already in the list adds 1 in the check below.
        int Antwoord;
    };
    // Finding the assignment ignores case and allows spaces, so "result := 1" inside an if counts
    // as one and gets no second "Result:=". A semicolon is added only behind an expression that
    // was completed here.
    const std::vector<TGeval> gevallen = {
        {"Result:=D7*2", ftPunt, {S("Begin"), S("Result:=D7*2"), S("End;")}, 2},
        {"  if D7 > 0 then result := 1 else result := 2", ftPunt,
         {S("Begin"), S("  if D7 > 0 then result := 1 else result := 2"), S("End;")}, 2},
        {"D7*2", ftPunt, {S("Begin"), S("  Result:=D7*2;"), S("End;")}, 2},
        // ":=" before the word result does not assign it.
        {"X:=1; Result", ftPunt, {S("Begin"), S("  Result:=X:=1; Result;"), S("End;")}, 2},
        {"", ftPunt, {S("Begin"), S("  Result:=PUNT('O11','P1');"), S("End;")}, 2},
        {"Begin\r\n  Result:=1;\r\nEnd;", ftPunt, {S("Begin"), S("  Result:=1;"), S("End;")}, 3},
        {"", ftStyle, {S("Begin"), S("  Result:=fiPunt;"), S("End;")}, 2},
        {"fiTekort", ftStyle, {S("Begin"), S("  Result:=fiTekort;"), S("End;")}, 2},
        {"", ftTekort, {S("Begin"), S("  Result:=IsTekort(B3,50);"), S("End;")}, 2},
    };
    for (const TGeval& geval : gevallen) {
        // Clears the value, style and shortage texts together, since a case sets just one of them.
        cel->ResetFormulas();
        if (geval.Type == ftPunt)
            cel->SetFormula(S(geval.Eigen));
        else if (geval.Type == ftStyle)
            cel->SetStyleFormula(S(geval.Eigen));
        else
            cel->SetTekortFormula(S(geval.Eigen));
        TStringList regels;
        // New lines must go behind what the list already holds, and the returned number counts
        // that line too.
        regels.Add(S("bestaande regel"));
        const int antwoord = cel->GetFullCode(regels, geval.Type);
        QStringList verwacht{S("bestaande regel")};
        verwacht += geval.Regels;
        QStringList gekregen;
        for (int i = 0; i < regels.Count(); ++i)
            gekregen << regels.Strings(i);
        EXPECT_EQ(gekregen, verwacht) << geval.Eigen;
        EXPECT_EQ(antwoord, geval.Antwoord + 1) << geval.Eigen;
    }

    // An empty formula, in a row that generates none.
    TModelBouw leeg;
    BlokModel(leeg);
    // A custom row belongs to no subject or part, so its value formula is empty. BuildCells must
    // run after adding it, or the row has no cells to ask.
    TRowDef* extra = leeg.Model.Rows().AddRow();
    extra->SetRowType(rdtCustom);
    leeg.Model.BuildCells();
    TStringList regels;
    // GetCell takes the column first and then the row, both from 0. The list is empty this time,
    // so the answer is 2 without an offset. An empty formula shows as Result:=Null, which keeps
    // the code complete.
    EXPECT_EQ(leeg.Model.GetCell(1, extra->Index())->GetFullCode(regels, ftPunt), 2);
    EXPECT_EQ(regels.Text(), S("Begin\r\n  Result:=Null;\r\nEnd;\r\n"));
}

// Puts the text between quotes and doubles every quote in it, also quotes that already come in
// pairs: l'a''b holds three and comes out with six between the outer two.
TEST(PuntenmodelFormules, TekstConstante)
{
    EXPECT_EQ(Puntenmodel::CreateStringFormula(S("")), S("''"));
    EXPECT_EQ(Puntenmodel::CreateStringFormula(S("Dec")), S("'Dec'"));
    EXPECT_EQ(Puntenmodel::CreateStringFormula(S("l'a''b")), S("'l''a''''b'"));
}

// ---------------------------------------------------------------------- styles and shortages

namespace {

// A code column, a header column, P1, L1 (a list: no shortages), OP (remarks
// of P1), D (deliberation total of P1):
// A code | B naam | C P1 | D [P1] | E L1 | F [L1] | G OP | H D | I [D];
// rows 1 K, 2 H, 3 TOTRPT, 4 B1, 5 V1, 6 O11, 7 a custom row.
void StijlModel(TModelBouw& m, TVakOptions extra = {})
{
    // The code and description columns come first, so P1 starts at C. L1 becomes a list, which
    // keeps shortage styling away from its column and from its scaled one.
    m.Punt(1, "P1");
    m.Punt(2, "L1")->SetPeriodeType(ptLijst);
    m.Totaal(3, "OP", ttOpmerking, "P1");
    m.Totaal(4, "D", ttdeliberatiePunt, "P1");
    m.Onderdeel(m.Vak(m.Blok(100, "B1"), 110, "V1"), 111, "O11");
    m.Bouw(TVakOptions{voTotaal, voBlok, voVak, voCodeCol, voOmschrijvingCol} + extra,
           TPeriodeOptions{poCodeRow, poOmschrijvingRow});
    // The row is added after Bouw and therefore needs its own BuildCells. Code X lets the tests
    // find it, as it has no subject or part behind it.
    TRowDef* extraRij = m.Model.Rows().AddRow();
    extraRij->SetRowType(rdtCustom);
    extraRij->SetCode(S("X"));
    m.Model.BuildCells();
}

// Opties are added to those StijlModel sets itself. Index is the expected style number, which
// StdStyleIndexNames turns into the name used in style formulas.
struct TStijlGeval
{
    TVakOptions Opties;
    TColDefType Kolom;
    const char* Periode;
    const char* Rij;
    int Index;
};

} // namespace

// The kind of row is looked at first and then the column. Header rows have one style throughout,
// point columns use the point style in the rows below, and the "as text" options give them the
// style of their row instead.
TEST(PuntenmodelFormules, StandaardStijlen)
{
    const TVakOptions geen;
    // Two cases are easily missed: a remark column has style 7 in block, subject and part rows but
    // follows the total style 5 in the report total, and a custom row gets the point style 3 even
    // in the description column. The "as text" options do not touch part rows.
    const std::vector<TStijlGeval> gevallen = {
        {geen, cdtPeriode, "P1", "K", 4},
        {geen, cdtRowCode, "", "H", 4},
        {geen, cdtRowCode, "", "TOTRPT", 5},
        {geen, cdtOpmerking, "OP", "TOTRPT", 5},
        {geen, cdtPeriode, "P1", "TOTRPT", 3},
        {geen, cdtScaledTotaal, "D", "TOTRPT", 3},
        {{voFormatTotaalAsText}, cdtPeriode, "P1", "TOTRPT", 5},
        {geen, cdtOpmerking, "OP", "B1", 7},
        {geen, cdtRowHeader, "", "B1", 0},
        {geen, cdtPeriode, "P1", "B1", 3},
        {{VoFormatBlokAsText}, cdtScaledPeriode, "P1", "B1", 0},
        {{VoFormatBlokAsText}, cdtOpmerking, "OP", "B1", 7},
        {geen, cdtOpmerking, "OP", "V1", 7},
        {geen, cdtRowCode, "", "V1", 1},
        {geen, cdtTotaal, "D", "V1", 3},
        {{VoFormatVakAsText}, cdtTotaal, "D", "V1", 1},
        {geen, cdtRowCode, "", "O11", 2},
        {geen, cdtRowHeader, "", "O11", 2},
        {geen, cdtOpmerking, "OP", "O11", 7},
        {geen, cdtPeriode, "L1", "O11", 3},
        {{VoFormatVakAsText, VoFormatBlokAsText, voFormatTotaalAsText}, cdtPeriode, "P1", "O11", 3},
        {geen, cdtPeriode, "P1", "X", 3},
        {geen, cdtRowHeader, "", "X", 3},
    };
    for (const TStijlGeval& geval : gevallen) {
        TModelBouw m;
        StijlModel(m, geval.Opties);
        const TCellDef* cel = m.Cel(geval.Kolom, geval.Periode, geval.Rij);
        EXPECT_EQ(m.Model.GetDefaultStyleIndex(*cel), geval.Index) << cel->CellStr().toStdString();
        // Without shortage styling the style formula is the style's name.
        EXPECT_EQ(cel->StyleFormula(), Puntenmodel::StdStyleIndexNames(geval.Index)) << cel->CellStr().toStdString();
    }
    // The valid numbers run from 0 to 7. A number just past either end falls back to the point
    // style instead of failing.
    EXPECT_EQ(Puntenmodel::StdStyleIndexNames(8), S("fiPunt"));
    EXPECT_EQ(Puntenmodel::StdStyleIndexNames(-1), S("fiPunt"));
}

// Checks the two formulas side by side, because they depend on different settings: a cell can have
// a working shortage test while its style formula is still a plain style name.
TEST(PuntenmodelFormules, StijlEnTekortFormules)
{
    struct TGeval
    {
        const char* Naam;
        // Settings to apply once the model is built; left empty for the default format.
        std::function<void(TModelBouw&)> Opmaak;
        TVakOptions Opties;
        TColDefType Kolom;
        const char* Periode;
        const char* Rij;
        const char* Stijl;
        const char* Tekort;
    };
    // Makes the style formula choose between the shortage style and the normal one. It does so by
    // the shortage outcome of the point cell, named as in TekortC6.
    const auto tekortStijl = [](TModelBouw& m) { m.Model.Options().Formatting().SetFormatShortage(true); };
    // An empty indicator ends the marking of shortages in ordinary columns, whose test becomes
    // False. Deliberation columns keep their test regardless.
    const auto geenIndicator = [](TModelBouw& m) { m.Model.Options().Formatting().SetDelibIndicator(QString()); };
    // A scaled column tests the point column before it, so C6 and D6 both give IsTekort(C6,50).
    // Scaled values could not be held against the limit of 50 directly. For the list L1 the test
    // is still generated; only its style takes no notice of it.
    const std::vector<TGeval> gevallen = {
        // The default format marks shortages through its deliberation
        // indicator, without shortage styling.
        {"standaard", {}, {}, cdtPeriode, "P1", "O11", "fiPunt", "IsTekort(C6,50)"},
        {"standaard, geschaald", {}, {}, cdtScaledPeriode, "P1", "O11", "fiPunt", "IsTekort(C6,50)"},
        {"kolomcode in een puntkolom", {}, {}, cdtPeriode, "P1", "K", "fiPeriode", "IsTekort(C1,50)"},
        {"opmerkingkolom", {}, {}, cdtOpmerking, "OP", "O11", "fiOpmerking", "False"},
        {"rijhoofding", {}, {}, cdtRowHeader, "", "O11", "fiVakOnderdeel", "False"},
        {"extra rij", {}, {}, cdtPeriode, "P1", "X", "fiPunt", "False"},
        {"tekortstijl", tekortStijl, {}, cdtPeriode, "P1", "O11",
         "If TekortC6 then Result:=fiTekort else Result:=fiPunt;", "IsTekort(C6,50)"},
        {"tekortstijl, geschaald: de kolom ervoor", tekortStijl, {}, cdtScaledPeriode, "P1", "V1",
         "If TekortC5 then Result:=fiTekort else Result:=fiPunt;", "IsTekort(C5,50)"},
        {"tekortstijl, vak als tekst", tekortStijl, {VoFormatVakAsText}, cdtPeriode, "P1", "V1",
         "If TekortC5 then Result:=fiTekort else Result:=fiVak;", "IsTekort(C5,50)"},
        {"tekortstijl, rapporttotaal", tekortStijl, {}, cdtTotaal, "D", "TOTRPT",
         "If TekortH3 then Result:=fiTekort else Result:=fiPunt;", "IsTekort(H3,50)"},
        {"tekortstijl, periode zonder tekorten", tekortStijl, {}, cdtPeriode, "L1", "O11", "fiPunt",
         "IsTekort(E6,50)"},
        {"tekortstijl, geschaalde lijst", tekortStijl, {}, cdtScaledPeriode, "L1", "O11", "fiPunt",
         "IsTekort(E6,50)"},
        {"tekortstijl, hoofdingrij", tekortStijl, {}, cdtPeriode, "P1", "H", "fiPeriode", "IsTekort(C2,50)"},
        {"tekortstijl, geen puntkolom", tekortStijl, {}, cdtOpmerking, "OP", "V1", "fiOpmerking", "False"},
        {"na afronding",
         [](TModelBouw& m) {
             // Testing after rounding uses another function, which takes the number of decimals as
             // a third argument: here 1, and 2 in the later case that leaves it unset.
             m.Model.Options().Formatting().SetShortageAfterRound(true);
             m.Model.Options().Formatting().SetDecimals(1);
         },
         {}, cdtPeriode, "P1", "O11", "fiPunt", "IsTekortRound(C6,50,1)"},
        {"eigen tekortgrens van de cel",
         [](TModelBouw& m) { m.Cel(cdtPeriode, "P1", "O11")->Formatting().SetShortageLevel(60); }, {}, cdtPeriode,
         "P1", "O11", "fiPunt", "IsTekort(C6,60)"},
        {"eigen kolomopmaak",
         [](TModelBouw& m) {
             // Set on the column and not on the model, to show that a cell takes over the format
             // of its column.
             m.Model.Cols().Items(m.Kol(cdtPeriode, "P1"))->Formatting().SetShortageAfterRound(true);
         },
         {}, cdtPeriode, "P1", "O11", "fiPunt", "IsTekortRound(C6,50,2)"},
        {"zonder tekortmarkering", geenIndicator, {}, cdtPeriode, "P1", "O11", "fiPunt", "False"},
        {"zonder tekortmarkering, deliberatiekolom", geenIndicator, {}, cdtTotaal, "D", "O11", "fiPunt",
         "IsTekort(H6,50)"},
        {"zonder tekortmarkering, geschaalde deliberatiekolom", geenIndicator, {}, cdtScaledTotaal, "D", "O11",
         "fiPunt", "IsTekort(H6,50)"},
    };
    for (const TGeval& geval : gevallen) {
        TModelBouw m;
        StijlModel(m, geval.Opties);
        // An empty std::function must not be called, as that throws std::bad_function_call.
        if (geval.Opmaak)
            geval.Opmaak(m);
        const TCellDef* cel = m.Cel(geval.Kolom, geval.Periode, geval.Rij);
        EXPECT_EQ(cel->StyleFormula(), S(geval.Stijl)) << geval.Naam;
        EXPECT_EQ(cel->TekortFormula(), S(geval.Tekort)) << geval.Naam;
    }
}

// Own style and shortage texts win when the cell is asked. The model's functions pass them over
// and keep giving the generated text, unlike the earlier table, where both answers agree.
TEST(PuntenmodelFormules, EigenStijlEnTekortTekstGaanVoor)
{
    TModelBouw m;
    StijlModel(m);
    TCellDef* cel = m.Cel(cdtPeriode, "P1", "O11");
    cel->SetStyleFormula(S("fiTotaal"));
    cel->SetTekortFormula(S("True"));
    EXPECT_EQ(cel->StyleFormula(), S("fiTotaal"));
    EXPECT_EQ(cel->TekortFormula(), S("True"));
    EXPECT_EQ(m.Model.GetStyleFormula(*cel), S("fiPunt"));
    EXPECT_EQ(m.Model.GetTekortFormula(*cel), S("IsTekort(C6,50)"));
}

// ---------------------------------------------------------------------- the spreadsheet

namespace {

// Periods P1 (on 20), EX (on 40), T = P1 + 2*EX, AT (a list with a pick
// list); block B1 with WIS (weight 2; parts WIS1, WIS2 of weight 3) and FR
// (FR1), block B2 with LO (LO1).
// Columns: A naam | B P1 | C [P1] | D EX | E [EX] | F T | G [T] | H AT | I [AT];
// rows: 1 K, 2 TOTRPT, 3 B1, 4 WIS, 5 WIS1, 6 WIS2, 7 FR, 8 FR1, 9 B2,
// 10 LO, 11 LO1.
void VolledigModel(TModelBouw& m, const TVakOptions& opties)
{
    // Scales 20 and 40 set the maximum in the scaled columns. The width of 80 is set for P1 alone,
    // so the other columns show the default in the sheet.
    m.Punt(1, "P1", "Periode 1", 20)->SetBreedte(80);
    m.Punt(2, "EX", "Examen", 40);
    m.Totaal(3, "T", ttSom, "P1+2*EX");
    TPeriodeDef* at = m.Punt(4, "AT", "Attitude");
    at->SetPeriodeType(ptLijst);
    // The order of the list matters: the grade -1000 stands for its first entry and -1001 for its
    // second.
    at->Picklist().Add(S("goed"));
    at->Picklist().Add(S("zwak"));
    TVakkenBlokDef* b1 = m.Blok(100, "B1");
    TVakDef* wis = m.Vak(b1, 110, "WIS", 2);
    m.Onderdeel(wis, 111, "WIS1");
    m.Onderdeel(wis, 112, "WIS2", 3);
    m.Onderdeel(m.Vak(b1, 120, "FR"), 121, "FR1");
    m.Onderdeel(m.Vak(m.Blok(200, "B2"), 210, "LO"), 211, "LO1");
    // Set before the grid is built, and it applies to the whole model: a point cell below the
    // limit then gets the shortage style in the computed sheet.
    m.Model.Options().Formatting().SetFormatShortage(true);
    m.Bouw(opties, TPeriodeOptions{poCodeRow});
}

// Two pupils; -1 is no grade. Attitude: -1000 ("goed") and -1001 ("zwak").
void VulKlas(TKlasPunten& punten)
{
    // The periods, parts and pupils must be registered before AllocatePuntenFromMaps makes room
    // for the grades, and SetPunten can only fill them in after that.
    punten.ClearMaps();
    punten.AddPeriode(S("Periode 1"), S("P1"), 1, 0);
    punten.AddPeriode(S("Examen"), S("EX"), 2, 1);
    // The last argument is the place in the grade table, the one before it the ID of the period.
    // ID 3 is skipped because it belongs to the total T, which has no grades of its own.
    punten.AddPeriode(S("Attitude"), S("AT"), 4, 2);
    const char* codes[] = {"WIS1", "WIS2", "FR1", "LO1"};
    // The IDs run on from 111, so FR1 gets 113 here and 121 in the model. The formulas name parts
    // by their code, and it is the codes that have to match.
    for (int i = 0; i < 4; ++i)
        punten.AddVak(S(codes[i]), S(codes[i]), 111 + i);
    punten.AddLeerling(500, 600, 1001);
    punten.AddLeerling(501, 601, 1002);
    punten.AllocatePuntenFromMaps();
    // Ordered by pupil, part and period. A grade counts to 10000 for full marks, so 8000 on a
    // maximum of 20 is 16.
    const qint16 punt[2][4][3] = {{{8000, 7000, -1000}, {6000, 5000, -1}, {4000, 3000, -1}, {9000, -1, -1}},
                                  {{5000, 3000, -1001}, {2000, 4000, -1}, {6000, 6000, -1}, {-1, -1, -1}}};
    for (int l = 0; l < 2; ++l)
        for (int v = 0; v < 4; ++v)
            for (int p = 0; p < 3; ++p)
                punten.SetPunten(l, v, p, punt[l][v][p]);
}

// One cell with the value expected for the first and the second pupil.
struct TWaarde
{
    const char* Cel;
    double Leerling[2];
};

// Marks a cell that must come out empty. No computed value expected here is -1, so the marker
// cannot be mistaken for one.
constexpr double Leeg = -1;

// Computes the cells for both pupils in turn. It leaves the second pupil as the current one, so a
// test that goes on computing should choose its pupil first. A value that is not numeric ends this
// function early, but not the test that called it.
void ControleerWaarden(TRekenBlad& blad, TKlasPunten& punten, const std::vector<TWaarde>& waarden)
{
    for (int l = 0; l < 2; ++l) {
        // The sheet computes for the current pupil of punten, so this must come before the cells
        // are asked.
        punten.SetCurrentLeerling(l);
        for (const TWaarde& w : waarden) {
            const TScriptValue waarde = blad.CalcCellByName(S(w.Cel));
            if (w.Leerling[l] == Leeg) {
                EXPECT_TRUE(waarde.IsNull()) << w.Cel << " leerling " << l;
            } else {
                ASSERT_TRUE(waarde.IsNumeric()) << w.Cel << " leerling " << l;
                // Within one: a total may be kept whole or with its fraction.
                EXPECT_NEAR(waarde.ToDouble(), w.Leerling[l], 1.0) << w.Cel << " leerling " << l;
            }
        }
    }
}

} // namespace

// Follows a model the whole way: settings into the sheet, formulas into its cells, compiled code,
// and values and styles per pupil. Blocks and the report total work from the parts here, so the
// weight 2 of subject WIS has no influence.
TEST(PuntenmodelFormules, RekenbladUitModel)
{
    TModelBouw m;
    VolledigModel(m, {voTotaal, voTotaalFromVakonderdelen, voBlok, voBlokFromVakonderdelen, voVak, voOmschrijvingCol});
    m.Model.Rows().Items(m.Rij("TOTRPT"))->SetHeight(30);
    // Four lines of script that cells can call. They have to reach the sheet along with the cells,
    // or the formula in A1 would not compile.
    m.Model.Options().SetCommonCode(S("Function Dubbel(A : Integer) : Integer;\nBegin\n  Result := A * 2;\nEnd;"));
    m.Model.Options().SetColor(Rekenblad::fiTekort, 0x0000FF);
    // An own formula that uses the common code.
    m.Cel(cdtRowHeader, "", "K")->SetFormula(S("Dubbel(21)"));

    TRekenBlad blad;
    // What the sheet held before goes.
    RekenbladHulp::MaakBlad(blad, 2, 2);
    m.Model.CreateRekenBlad(blad);

    ASSERT_EQ(blad.RowCount(), 11);
    ASSERT_EQ(blad.ColCount(), 9);
    // Items counts from 0 and cell names from 1, so Items(1) is row 2 and Items(4) is row 5, the
    // part WIS1.
    EXPECT_EQ(blad.RowInfo().Items(1)->Code(), S("TOTRPT"));
    EXPECT_EQ(blad.RowInfo().Items(1)->RowType(), rtRapportTotaal);
    EXPECT_EQ(blad.RowInfo().Items(1)->Size(), 30);
    EXPECT_EQ(blad.RowInfo().Items(4)->ID(), 111);
    EXPECT_EQ(blad.RowInfo().Items(4)->Omschrijving(), S("Omschrijving WIS1"));
    EXPECT_EQ(blad.ColInfo().Items(1)->Code(), S("P1"));
    EXPECT_EQ(blad.ColInfo().Items(1)->ColType(), ctPeriode);
    EXPECT_EQ(blad.ColInfo().Items(1)->Size(), 80);
    EXPECT_EQ(blad.ColInfo().Items(2)->ColType(), ctScaledPeriode);
    EXPECT_EQ(blad.ColInfo().Items(0)->Size(), 64);
    EXPECT_EQ(blad.ColInfo().Items(7)->PickList().Text(), S("goed\r\nzwak\r\n"));
    EXPECT_FALSE(blad.ColInfo().Items(1)->HasPickList());
    EXPECT_EQ(blad.CommonCode().Count(), 4);

    // The four parts carry their own weights, 3 for WIS2 and 1 for the others. The subject and
    // block rows in between do not appear.
    EXPECT_EQ(blad.CellByName(S("B2"))->Code(), S("SCALEDSUM([B5,1,B6,3,B8,1,B11,1])"));
    EXPECT_EQ(blad.CellByName(S("B5"))->StyleCode(), S("If TekortB5 then Result:=fiTekort else Result:=fiPunt;"));
    EXPECT_EQ(blad.CellByName(S("B5"))->TekortCode(), S("IsTekort(B5,50)"));
    // The model's format with everything resolved, without the deliberation
    // indicator outside deliberation columns.
    const TCellFormat& opmaak = blad.CellByName(S("B5"))->Formatting();
    // The cells carry finished settings, which the sheet can use without asking the model: limit,
    // decimals and the scale of the period are all filled in.
    EXPECT_TRUE(opmaak.FieldIsSet(cffFormatShortage));
    EXPECT_TRUE(opmaak.FormatShortage());
    EXPECT_EQ(opmaak.OwnShortageLevel(), 50);
    EXPECT_EQ(opmaak.OwnDecimals(), 2);
    EXPECT_EQ(opmaak.OwnScale(), 20);
    EXPECT_EQ(opmaak.ScaleSep(), S("/"));
    EXPECT_EQ(opmaak.DelibIndicator(), S(""));
    EXPECT_EQ(blad.CellByName(S("E5"))->Formatting().OwnScale(), 40);

    ASSERT_EQ(blad.FontDefCount(), 8);
    EXPECT_EQ(blad.GetFont(Rekenblad::fiBlok).Size(), 14);
    EXPECT_EQ(blad.GetFont(Rekenblad::fiTotaal).Name(), S("Arial"));
    // Only the shortage color was changed in the options; the point color stays at the window
    // default.
    EXPECT_EQ(blad.Color(Rekenblad::fiTekort), 0x0000FF);
    EXPECT_EQ(blad.Color(Rekenblad::fiPunt), Rekenblad::clWindow);

    // The scripts must be compiled and loaded before a cell can be computed, and the sheet needs
    // its grades as well.
    RekenbladHulp::CompileerEnLaad(blad);
    TKlasPunten punten;
    VulKlas(punten);
    blad.SetPunten(&punten);

    // Missing grades drop out together with their weight. For the first pupil B2 is (8000 + 3 x
    // 6000 + 4000 + 9000) / 6 = 6500. The second has no grade for LO1, so B2 is (5000 + 3 x 2000 +
    // 6000) / 5 = 3400. F11 is 9000 for the same reason: without EX only P1 counts.
    ControleerWaarden(blad, punten,
                      {
                          {"A1", {42, 42}},
                          // grades
                          {"B5", {8000, 5000}},
                          {"B6", {6000, 2000}},
                          {"D11", {Leeg, Leeg}},
                          // subjects: WIS1 + 3 x WIS2
                          {"B4", {6500, 2750}},
                          {"D4", {5500, 3750}},
                          {"B7", {4000, 6000}},
                          // blocks and the report total from the parts
                          {"B3", {6000, 3400}},
                          {"B9", {9000, Leeg}},
                          {"B2", {6500, 3400}},
                          {"D2", {5000, 4200}},
                          // on the printed maximum
                          {"C5", {16, 10}},
                          {"E5", {28, 12}},
                          {"C11", {18, Leeg}},
                          // P1 + 2 x EX in a part row
                          {"F5", {22000.0 / 3, 11000.0 / 3}},
                          {"F11", {9000, Leeg}},
                      });

    // Chosen again because ControleerWaarden ended on the second pupil. The next call names column
    // 7 and row 4 from 0, which is H5, the attitude of WIS1.
    punten.SetCurrentLeerling(0);
    EXPECT_EQ(blad.CalcCellAsString(7, 4, false, false), S("goed"));
    punten.SetCurrentLeerling(1);
    EXPECT_EQ(blad.CalcCellAsString(7, 4, false, false), S("zwak"));
    // Shortages: WIS2 of the second pupil, in its column and its scaled one.
    EXPECT_EQ(blad.CalcStyle(1, 5), Rekenblad::fiTekort);
    // The scaled cell holds 4 on 20, but its style follows the 2000 in the point column before it.
    EXPECT_EQ(blad.CalcStyle(2, 5), Rekenblad::fiTekort);
    EXPECT_TRUE(blad.CalcCellTekort(1, 5));
    EXPECT_EQ(blad.CalcStyle(1, 4), Rekenblad::fiPunt);
    // WIS1 is 5000 for this pupil, exactly on the limit of 50. A shortage lies below the limit,
    // not on it.
    EXPECT_FALSE(blad.CalcCellTekort(1, 4));
    EXPECT_EQ(blad.CalcStyle(0, 4), Rekenblad::fiVakOnderdeel);
    punten.SetCurrentLeerling(0);
    // The same cell for the first pupil holds 6000 and gets the normal style, so the style is
    // computed per pupil.
    EXPECT_EQ(blad.CalcStyle(1, 5), Rekenblad::fiPunt);
}

// Totals of totals, and totals on the printed maximum: a sum of sums and a
// scaled sum count what a sum gave back, fraction included.
TEST(PuntenmodelFormules, TotalenVanTotalen)
{
    TModelBouw m;
    // Without the two options that work from the parts, blocks add up subjects and the report
    // total adds up blocks. The weight 2 of WIS now counts in B3.
    VolledigModel(m, {voTotaal, voBlok, voVak, voOmschrijvingCol});
    TRekenBlad blad;
    m.Model.CreateRekenBlad(blad);
    EXPECT_EQ(blad.CellByName(S("B3"))->Code(), S("SCALEDSUM([B4,2,B7,1])"));
    EXPECT_EQ(blad.CellByName(S("B2"))->Code(), S("SCALEDSUM([B3,1,B9,1])"));
    RekenbladHulp::CompileerEnLaad(blad);
    TKlasPunten punten;
    VulKlas(punten);
    blad.SetPunten(&punten);
    // B3 for the first pupil is (2 x 6500 + 4000) / 3, and that fraction goes on into B2. F4
    // weighs the part totals 1 and 3: WIS2 gives (6000 + 2 x 5000) / 3 = 16000 / 3. G5 brings F5
    // to a maximum of 100, so it divides by another 100.
    ControleerWaarden(blad, punten,
                      {
                          {"B4", {6500, 2750}},
                          // (2 x WIS + FR) / 3
                          {"B3", {17000.0 / 3, 11500.0 / 3}},
                          {"B2", {(17000.0 / 3 + 9000) / 2, 11500.0 / 3}},
                          {"C4", {13, 5.5}},
                          // a subject's P1 + 2 x EX, across its parts
                          {"F4", {(22000.0 / 3 + 3 * 16000.0 / 3) / 4, (11000.0 / 3 + 3 * 10000.0 / 3) / 4}},
                          {"G5", {22000.0 / 300, 11000.0 / 300}},
                      });
    punten.SetCurrentLeerling(1);
    // Row 3 counted from 0 is subject WIS. Its computed 2750 is below the limit, so shortage
    // styling works on sums as well as on entered grades.
    EXPECT_EQ(blad.CalcStyle(1, 3), Rekenblad::fiTekort);
    EXPECT_EQ(blad.CalcStyle(2, 3), Rekenblad::fiTekort);
}

// Creating the sheet asks every cell for its formula. The two-period total that fails when a
// single cell is read also stops CreateRekenBlad, with the same message, so the caller has to
// expect the exception there.
TEST(PuntenmodelFormules, RekenbladStoptBijEenFoutendeCel)
{
    TModelBouw m;
    BuisModel(m, {voOmschrijvingCol, voTotaal, voBlok, voVak}, "P1+P2");
    TRekenBlad blad;
    EXPECT_EQ(Melding<EPuntenModel>([&] { m.Model.CreateRekenBlad(blad); }), S("Geen periode voor buispunt BU"));
}
