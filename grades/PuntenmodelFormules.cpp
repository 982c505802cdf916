// The formulas a points model generates for its cells, and the grade
// spreadsheet it fills from them.
//
// Nothing here is cached: every read of a generated formula builds it anew
// from the grid, the period and subject models and the options, so that a
// cell that fails keeps failing until its model is put right, and a change
// anywhere shows at once.
//
// Codes of subjects, subject parts and periods go into the script as text
// constants with their quotes doubled, like every other text the model puts
// into a formula: a code is typed by a user, and a quote in it must neither
// break the program nor let the code add script of its own.

#include "Puntenmodel.h"

#include "Rapporten.h"
#include "Rekenblad.h"

#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Stringlist.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Declared noreturn, so a caller can raise in a guard and carry on below it without a return
// value; VorigeKolom and BuisPuntFormule count on that.
[[noreturn]] void RaisePuntenModel(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EPuntenModel(Sysutils::Format(format, args));
}

[[noreturn]] void RaisePuntenModel(const QString& text)
{
    throw EPuntenModel(text);
}

const QString EersteKolomScaled = QStringLiteral("Kan geen scaled punt nemen van eerste kolom.");

// The rows that can hold a grade value. GetStyleFormula gives only these a style that depends on a
// shortage, so titles, codes and custom rows keep their fixed style.
bool IsWaardeRij(TRowDefType rowType)
{
    return rowType == rdtRapportTotaal || rowType == rdtBlokTotaal || rowType == rdtVakTotaal ||
           rowType == rdtVakOnderdeel;
}

bool IsPuntKolom(TColDefType colType)
{
    return colType == cdtPeriode || colType == cdtTotaal || colType == cdtScaledPeriode ||
           colType == cdtScaledTotaal;
}

bool IsScaledKolom(TColDefType colType)
{
    return colType == cdtScaledPeriode || colType == cdtScaledTotaal;
}

// The null and type tests come first because callers pass the period of a term, which can be null.
// A null period is of no total type, so one such term makes AlleTermenGewichtWeging answer false.
bool IsTotaalVanType(const TPeriodeDef* periode, TTotaalType totaalType)
{
    return periode != nullptr && periode->PeriodeType() == ptTotaal &&
           periode->TotaalDef().TotaalType() == totaalType;
}

// A total whose terms are all weight totals adds its parts up instead of
// averaging them; a total without terms counts as one.
bool AlleTermenGewichtWeging(const TTotaalDef& totaal)
{
    const TTotaalTermen& termen = totaal.Termen();
    for (int i = 0; i < termen.Count(); ++i)
        if (!IsTotaalVanType(termen.Items(i)->Periode(), ttGewichtWeging))
            return false;
    return true;
}

// A code as an argument of a script function.
QString CodeArg(const QString& code)
{
    return Puntenmodel::CreateStringFormula(code);
}

// Builds a reference from the column letters and the row number: column C and row number 5 give
// C5. The number is RowNr, the one the script sees; Index is for looking up cells in the model,
// and the two must not be swapped.
QString CelRef(const TColDef* col, const TRowDef* row)
{
    return Sysutils::Format(QStringLiteral("%s%d"), {col->ColStr(), row->RowNr()});
}

// The terms are one flat list of value and weight in turn, so C5 with weight 2 and C6 with weight
// 1 arrive as C5,2,C6,1 and leave as SCALEDSUM([C5,2,C6,1]). Callers test for an empty list before
// they get here.
QString ScaledSum(const QString& terms)
{
    return Sysutils::Format(QStringLiteral("SCALEDSUM([%s])"), {terms});
}

// The style as script text: the constant of a standard style, the number
// of a user style.
QString StyleText(int index)
{
    if (index >= Rekenblad::fiCustom)
        return QString::number(index);
    return Puntenmodel::StdStyleIndexNames(index);
}

// The column a scaled column shows: the one before it.
const TColDef* VorigeKolom(const TPuntenModel& model, const TColDef* col)
{
    // The first column has nothing before it, and reading on with index - 1 would ask the columns
    // for item -1, so the model error is raised instead.
    const int index = col->Index();
    if (index <= 0)
        RaisePuntenModel(EersteKolomScaled);
    return model.Cols().Items(index - 1);
}

// The code a row gives the grade functions: the subject part's or subject's
// (own, else the bound item's).
QString RijCode(const TRowDef* row)
{
    return row->GetCode();
}

// Builds the formula of one cell. The row type is looked at first and the column type after it,
// and each private method then handles one kind of column. It keeps references to the model, the
// cell and the options and owns none of them, so it must not outlive them; GetFormula uses it as a
// temporary for a single call.
class TFormuleBouwer
{
public:
    TFormuleBouwer(const TPuntenModel& model, const TCellDef& cell)
        : FModel(model), FCell(cell), FCol(cell.ColDef()), FRow(cell.RowDef()), FOptions(model.Options())
    {
    }

    QString Waarde() const;

private:
    QString KolomKop(const QString& text) const;
    QString PuntFormule() const;
    QString TotaalFormule() const;
    QString HorizontaleFormule(const TTotaalDef& totaal, bool additief) const;
    QString BuisPuntFormule(const TTotaalDef& totaal) const;
    QString ScaledFormule() const;
    QString OpmerkingFormule() const;
    QString OpmerkingTekst(const TRowDef* row, const QString& periodeCode) const;
    QString Referenties(const QList<TRowDef*>& rows) const;

    const TPuntenModel& FModel;
    const TCellDef& FCell;
    const TColDef* FCol;
    const TRowDef* FRow;
    const TPuntenModelOptions& FOptions;
};

QString TFormuleBouwer::Waarde() const
{
    // Title and code rows are settled before the column type is looked at. A scaled column
    // therefore gets its title here and doesn't reach ScaledFormule, which raises when the scaled
    // column is the first one.
    switch (FRow->RowType()) {
    case rdtColHeader:
        return KolomKop(FCol->GetDescr());
    case rdtColCode:
        return KolomKop(FCol->GetCode());
    // An empty formula is a valid answer: GetFullCode turns it into a program that returns Null.
    case rdtUnknown:
    case rdtCustom:
        return {};
    default:
        break;
    }
    switch (FCol->ColType()) {
    case cdtRowHeader:
        return Puntenmodel::CreateStringFormula(FRow->GetDescr());
    case cdtRowCode:
        return Puntenmodel::CreateStringFormula(FRow->GetCode());
    case cdtPeriode:
        return PuntFormule();
    case cdtTotaal:
        return TotaalFormule();
    case cdtScaledPeriode:
    case cdtScaledTotaal:
        return ScaledFormule();
    case cdtOpmerking:
        return OpmerkingFormule();
    default:
        return {};
    }
}

QString TFormuleBouwer::KolomKop(const QString& text) const
{
    // Period and total columns get their title in brackets, so P1 becomes the constant '[P1]'. The
    // brackets go on before the quoting and so stay inside the text constant. Scaled columns keep
    // the bare text.
    if (FCol->ColType() == cdtPeriode || FCol->ColType() == cdtTotaal)
        return Puntenmodel::CreateStringFormula(QLatin1Char('[') + text + QLatin1Char(']'));
    return Puntenmodel::CreateStringFormula(text);
}

QString TFormuleBouwer::PuntFormule() const
{
    switch (FRow->RowType()) {
    case rdtVakOnderdeel:
        // A part without a grade in this column gets no PUNT call at all. SumRows leaves a cell
        // with an empty formula out of its totals, so this also decides what counts higher up.
        if (!FModel.HavePunt(FCol->Index(), FRow->Index()))
            return {};
        return Sysutils::Format(QStringLiteral("PUNT(%s,%s)"), {CodeArg(RijCode(FRow)), CodeArg(FCol->GetCode())});
    case rdtRapportTotaal:
        return FModel.SumRows(FCol->Index(), FRow->Index());
    case rdtBlokTotaal:
        if (FOptions.Has(voBlokNoTotaal))
            return {};
        return FModel.SumRows(FCol->Index(), FRow->Index());
    case rdtVakTotaal:
        if (FOptions.Has(voVakNoTotaal))
            return {};
        return FModel.SumRows(FCol->Index(), FRow->Index());
    default:
        return {};
    }
}

// Chooses the direction of a total. A horizontal one combines other columns of the same row, a
// vertical one combines lower rows of the same column through SumRows.
QString TFormuleBouwer::TotaalFormule() const
{
    const TPeriodeDef* periode = FCol->PeriodeDef();
    // A total column whose period left the period model has nothing to add up.
    if (periode == nullptr)
        return {};
    const TTotaalDef& totaal = periode->TotaalDef();
    const bool additief = AlleTermenGewichtWeging(totaal);
    const TTotaalType type = totaal.TotaalType();
    // This type goes first because BuisPuntFormule has its own rule for each row type and follows
    // neither direction below.
    if (type == ttBuisPunt)
        return BuisPuntFormule(totaal);
    // Subject part rows have no rows below them to add, so they are worked out horizontally. On
    // the total rows a class average or median goes vertically whatever the options say; the other
    // types do so unless voTotaalHorizontaal is set.
    if (FRow->RowType() != rdtVakOnderdeel &&
        (type == ttklasgemiddelde || type == ttmediaan || !FOptions.Has(voTotaalHorizontaal)))
        return FModel.SumRows(FCol->Index(), FRow->Index());
    return HorizontaleFormule(totaal, additief);
}

// Combines the columns of the total's terms within this row. A total with a single term gives a
// bare value without the term's weight; with more terms each part carries a weight, unless the
// total is additive.
QString TFormuleBouwer::HorizontaleFormule(const TTotaalDef& totaal, bool additief) const
{
    struct TTelTerm
    {
        const TTotaalTerm* Term;
        const TColDef* Kolom;
    };
    const TTotaalTermen& termen = totaal.Termen();
    const TColDefTypes termKolommen{cdtPeriode, cdtTotaal};
    // Every term needs its column, counted or not: a total that names a
    // period without a column is a model to correct.
    QList<TTelTerm> tellen;
    for (int i = 0; i < termen.Count(); ++i) {
        const TTotaalTerm* term = termen.Items(i);
        const TColDef* kolom = FModel.Cols().ColByPeriode(term->Periode(), termKolommen);
        if (FModel.GetCell(kolom->Index(), FRow->Index())->HavePunt())
            tellen.append({term, kolom});
    }
    const TTotaalType type = totaal.TotaalType();
    const int rijNr = FRow->RowNr();

    // The test is on the terms the total has, not on those that count here. With three terms of
    // which only C, weight 2, has a grade in row 5, the result is still SCALEDSUM([C5,2]) and not
    // C5.
    if (termen.Count() == 1) {
        if (tellen.isEmpty())
            return {};
        const TTelTerm& t = tellen.first();
        switch (type) {
        case ttSom:
        case ttGemiddelde:
        case ttdeliberatiePunt:
            return CelRef(t.Kolom, FRow);
        case ttklasgemiddelde:
            return Sysutils::Format(QStringLiteral("Klasgemiddelde(%s,%s)"),
                                    {CodeArg(RijCode(FRow)), CodeArg(t.Kolom->GetCode())});
        case ttmediaan:
            return Sysutils::Format(QStringLiteral("KlasMediaan(%s,%s)"),
                                    {CodeArg(RijCode(FRow)), CodeArg(t.Kolom->GetCode())});
        // A weight total yields a number, not a reference: the weight itself is the value of the
        // cell. With a subject weight of 3 and a model weight of 2 the cell holds 6 when both are
        // used, 2 when only the model's is, and 1 without either option.
        case ttGewichtWeging: {
            const int modelWeging = FModel.GetModelWeging(t.Term->Periode(), FRow);
            if (FOptions.Has(voVertikaalMetVakEnModelWeging)) {
                // A row without a bound subject item weighs 1, so that the model weight comes
                // through unchanged.
                const int weging = FRow->VakDef() != nullptr ? FRow->VakDef()->Weging() : 1;
                return QString::number(weging * modelWeging);
            }
            if (FOptions.Has(voVertikaalMetWegingModel))
                return QString::number(modelWeging);
            return QStringLiteral("1");
        }
        default:
            return {};
        }
    }

    QStringList delen;
    for (const TTelTerm& t : tellen) {
        switch (type) {
        case ttSom:
        case ttGemiddelde:
        case ttdeliberatiePunt:
        case ttSomWeging:
            // The terms of an additive total are weights already, so they are added as they stand;
            // weighing them again would count them twice.
            if (additief) {
                delen << CelRef(t.Kolom, FRow);
            } else {
                // Only ttSomWeging looks its weight up by period and row; the other types use the
                // weight stored with the term. Column D in row 5 with weight 2 gives D5,2.
                const int weging = type == ttSomWeging ? FModel.GetModelWeging(t.Term->Periode(), FRow)
                                                       : t.Term->Weging();
                delen << Sysutils::Format(QStringLiteral("%s%d,%d"), {t.Kolom->ColStr(), rijNr, weging});
            }
            break;
        case ttklasgemiddelde:
            delen << Sysutils::Format(QStringLiteral("Klasgemiddelde(%s,%s),%d"),
                                      {CodeArg(RijCode(FRow)), CodeArg(t.Kolom->GetCode()), t.Term->Weging()});
            break;
        case ttmediaan:
            delen << Sysutils::Format(QStringLiteral("KlasMediaan(%s,%s),%d"),
                                      {CodeArg(RijCode(FRow)), CodeArg(t.Kolom->GetCode()), t.Term->Weging()});
            break;
        default:
            break;
        }
    }
    // A plus can only join bare references. The parts for class average and median end in a comma
    // and a weight, so they don't qualify even when the total is additive.
    const bool somMetPlus = additief && (type == ttSom || type == ttGemiddelde || type == ttdeliberatiePunt ||
                                         type == ttSomWeging);
    const QString tekst = delen.join(somMetPlus ? QStringLiteral("+") : QStringLiteral(","));
    // When no term counts the text stays empty, which makes the cell Null; wrapping it would give
    // a SCALEDSUM over an empty list.
    if (!tekst.isEmpty() && !additief)
        return ScaledSum(tekst);
    return tekst;
}

// Adds up the given rows in this builder's own column, without weights: rows 6 and 9 in column C
// give C6+C9. No rows give an empty formula.
QString TFormuleBouwer::Referenties(const QList<TRowDef*>& rows) const
{
    QStringList refs;
    for (const TRowDef* row : rows)
        refs << CelRef(FCol, row);
    return refs.join(QLatin1Char('+'));
}

// The subject total does the calculation, from the column of the one period the total names; block
// and report totals only add up the results below them in the same column. A model that can't
// supply the period, subject or column raises EPuntenModel with the column's code in the message.
QString TFormuleBouwer::BuisPuntFormule(const TTotaalDef& totaal) const
{
    switch (FRow->RowType()) {
    case rdtVakTotaal: {
        if (totaal.Termen().Count() != 1)
            RaisePuntenModel(QStringLiteral("Geen periode voor buispunt ") + FCol->GetCode());
        // The cast gives null both for a row without an item and for an item that isn't a TVakDef,
        // so the one test below covers both.
        const auto* vak = dynamic_cast<const TVakDef*>(FRow->VakDef());
        if (vak == nullptr)
            RaisePuntenModel(QStringLiteral("Geen vakdef in rij %d voor buispunt %s"), {FRow->RowNr(), FCol->GetCode()});
        // FindColByPeriode is used here because a missing column comes back as null and can be
        // reported with the row and the column code.
        const TColDef* termKolom =
            FModel.Cols().FindColByPeriode(totaal.Termen().Items(0)->Periode(), TColDefTypes{cdtPeriode, cdtTotaal});
        if (termKolom == nullptr)
            RaisePuntenModel(QStringLiteral("Geen periodedef in rij %d voor buispunt %s"),
                             {FRow->RowNr(), FCol->GetCode()});
        return Sysutils::Format(QStringLiteral("BuisPunt(%s%d,%d)"),
                                {termKolom->ColStr(), FRow->RowNr(), vak->Weging()});
    }
    case rdtBlokTotaal:
        return Referenties(FRow->Children());
    case rdtRapportTotaal: {
        // With voBlok the children of the report row are added directly. Without it the sum
        // reaches one level further down, to the children of those children. Taking both levels
        // would count the same subjects twice.
        if (FOptions.Has(voBlok))
            return Referenties(FRow->Children());
        QList<TRowDef*> kleinkinderen;
        for (const TRowDef* kind : FRow->Children())
            kleinkinderen += kind->Children();
        return Referenties(kleinkinderen);
    }
    default:
        return {};
    }
}

// Shows the grade of the column before it on the scale of this cell: with C before D, row 7 and
// scale 20, D7 becomes SCALEDPOINT(C7,20).
QString TFormuleBouwer::ScaledFormule() const
{
    const TColDef* vorige = VorigeKolom(FModel, FCol);
    return Sysutils::Format(QStringLiteral("SCALEDPOINT(%s%d,%d)"), {vorige->ColStr(), FRow->RowNr(), FCell.Scale()});
}

QString TFormuleBouwer::OpmerkingTekst(const TRowDef* row, const QString& periodeCode) const
{
    return Sysutils::Format(QStringLiteral("OPMERKING(%s,%s)"), {CodeArg(RijCode(row)), CodeArg(periodeCode)});
}

// A remark belongs to one period, the first term of the column's total; further terms are ignored.
// Without a period or terms the cell stays empty.
QString TFormuleBouwer::OpmerkingFormule() const
{
    const TPeriodeDef* periode = FCol->PeriodeDef();
    if (periode == nullptr || periode->TotaalDef().Termen().Count() == 0)
        return {};
    const TTotaalTerm* eerste = periode->TotaalDef().Termen().Items(0);
    // A term that never found its period still names it by its code.
    const QString periodeCode = eerste->Periode() != nullptr ? eerste->Periode()->Code() : eerste->PendingCode();
    // Decides where remarks appear. Without voOpmerkingInVak they stand at the subject parts only.
    // With it they are gathered at the subject total, and the parts show them as well only if
    // voOpmerkinginVakOnderdeel is also set.
    const bool inVak = FOptions.Has(voOpmerkingInVak);
    switch (FRow->RowType()) {
    case rdtVakOnderdeel:
        if (inVak && !FOptions.Has(voOpmerkinginVakOnderdeel))
            return {};
        return OpmerkingTekst(FRow, periodeCode);
    case rdtVakTotaal: {
        if (!inVak)
            return {};
        QStringList delen;
        for (const TRowDef* kind : FRow->Children())
            delen << OpmerkingTekst(kind, periodeCode);
        // Puts a space between the remarks of the parts, as in OPMERKING('A','P1')+'
        // '+OPMERKING('B','P1'). A subject without parts gives an empty formula.
        return delen.join(QStringLiteral("+' '+"));
    }
    default:
        return {};
    }
}

// Whether one line of script assigns the function's result itself.
bool KentResultaatToe(const QString& line)
{
    // The assignment sign must come after the word: Result:=1 qualifies, x:=Result doesn't. Case
    // is ignored, and the sign needn't follow directly. GetFullCode relies on this to avoid
    // putting a second assignment in front of the line.
    const qsizetype resultPos = line.indexOf(QLatin1String("result"), 0, Qt::CaseInsensitive);
    return resultPos >= 0 && line.indexOf(QLatin1String(":="), resultPos) >= 0;
}

} // namespace

// ====================================================================== Puntenmodel

namespace Puntenmodel {

// The one place where text becomes a script constant: O'Neil turns into 'O''Neil'. Text that goes
// into a formula between quotes must pass through here exactly once, since a second pass would
// make the quotes part of the value.
QString CreateStringFormula(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

} // namespace Puntenmodel

// ====================================================================== TCellDef

QString TCellDef::Formula() const
{
    // A formula stored in the cell takes precedence over the generated one. Empty is the sign for
    // "generate", so storing an empty formula doesn't blank the cell but brings the generated one
    // back. Style and shortage formulas work the same way.
    return !FFormula.isEmpty() ? FFormula : FPuntenModel->GetFormula(*this);
}

QString TCellDef::StyleFormula() const
{
    return !FStyleFormula.isEmpty() ? FStyleFormula : FPuntenModel->GetStyleFormula(*this);
}

QString TCellDef::TekortFormula() const
{
    return !FTekortFormula.isEmpty() ? FTekortFormula : FPuntenModel->GetTekortFormula(*this);
}

// Turns a formula of the asked type into a whole script body. Text with a line break is taken for
// a complete program and copied line by line; a single line is an expression or statement that
// still needs its Begin and End.
int TCellDef::GetFullCode(TStringList& lines, TFormulaType formulaType) const
{
    QString text;
    switch (formulaType) {
    case ftStyle:
        text = StyleFormula();
        break;
    case ftTekort:
        text = TekortFormula();
        break;
    default:
        text = Formula();
        break;
    }
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        // The pair \r\n stands first in the pattern, otherwise it would be split as two line ends
        // and leave an empty line between each two.
        static const QRegularExpression regelEinde(QStringLiteral("\r\n|\r|\n"));
        lines.AddStrings(text.split(regelEinde));
        return lines.Count();
    }
    // The wrapping has three outcomes: empty text returns Null, C5 becomes Result:=C5; and a line
    // that assigns Result itself, such as the If from GetStyleFormula, goes in as it is.
    lines.Add(QStringLiteral("Begin"));
    if (text.isEmpty())
        lines.Add(QStringLiteral("  Result:=Null;"));
    else if (KentResultaatToe(text))
        lines.Add(text);
    else
        lines.Add(QStringLiteral("  Result:=") + text + QLatin1Char(';'));
    return lines.Add(QStringLiteral("End;"));
}

void TCellDef::AssignToCell(TCell& cell) const
{
    // The three formulas are read, and generated where none is stored, before the formatting is
    // touched. If generating one raises, the formatting of the cell is still the old one.
    cell.SetCode(Formula());
    cell.SetStyleCode(StyleFormula());
    cell.SetTekortCode(TekortFormula());
    // Reset, apply and clear must keep this order: the reset drops what the cell had, and clearing
    // the indicator before Apply could let the copied formatting bring it back.
    cell.Formatting().Reset();
    cell.Formatting().Apply(FFormatting);
    // Only a deliberation column replaces a short value by the indicator.
    if (!ColDef()->DeliberatiePunt())
        cell.Formatting().SetDelibIndicator(QString());
}

// ====================================================================== TPuntenModel

QString TPuntenModel::GetFormula(const TCellDef& cell) const
{
    return TFormuleBouwer(*this, cell).Waarde();
}

// Gives 1, the neutral weight, when there is no period, no bound item, no weighing model or no
// weighting recorded for the pair. A recorded weighting of 0 is something else: it is returned as
// 0.
int TPuntenModel::GetModelWeging(const TPeriodeDef* periode, const TRowDef* rowDef) const
{
    const TVakRijDef* item = rowDef != nullptr ? rowDef->VakDef() : nullptr;
    if (periode == nullptr || item == nullptr || item->WegingModelID() <= 0)
        return 1;
    const TPeriodeWeging* weging = FPeriodeWegingen.FindWeging(periode->ID(), item->WegingModelID());
    if (weging == nullptr)
        return 1;
    // The script weighs with whole numbers.
    return int(CurrencyRounding::Round(weging->Weging()));
}

// Builds a vertical total: the rows below this one, in the same column. The arguments are indexes
// in the model, not the numbers shown in references.
QString TPuntenModel::SumRows(int col, int row) const
{
    const TColDef* colDef = FCols.Items(col);
    const TRowDef* rowDef = FRows.Items(row);
    const TPeriodeDef* periode = colDef->PeriodeDef();
    // Besides a total over weight totals, a weight total is itself additive here: its cells hold
    // weights, and the weight of the whole is their plain sum.
    const bool additief =
        periode != nullptr && periode->PeriodeType() == ptTotaal &&
        (periode->TotaalDef().TotaalType() == ttGewichtWeging || AlleTermenGewichtWeging(periode->TotaalDef()));

    // The total is taken either straight from the subject parts or from the rows directly below,
    // and the choice also settles how the weight is worked out further on.
    const bool uitOnderdelen = rowDef->FromVakOnderdelen();
    TWeighedRows subRows;
    if (uitOnderdelen)
        rowDef->GetVakOnderdeelRows(subRows, -1);
    else
        rowDef->GetSubRows(subRows);

    // Reading Formula() generates the lower cell's formula, which may call SumRows for that row in
    // turn, so this walks down the tree. A model error in a lower cell therefore surfaces in the
    // totals above it too. HavePunt goes first and saves that walk for cells without a grade.
    const auto telt = [&](const TCellDef* cell) { return cell->HavePunt() && !cell->Formula().isEmpty(); };

    // A single row below needs no weighing, so the total is a plain reference such as C8. As with
    // the terms of a horizontal total, the rows present are counted, not those with a grade: two
    // rows of which one counts still give a SCALEDSUM.
    if (subRows.Count() == 1) {
        const TRowDef* sub = subRows.Items(0)->RowDef();
        if (!telt(GetCell(col, sub->Index())))
            return {};
        return CelRef(colDef, sub);
    }

    QStringList delen;
    for (int i = 0; i < subRows.Count(); ++i) {
        const TWeighedRow* item = subRows.Items(i);
        const TRowDef* sub = item->RowDef();
        const TCellDef* cell = GetCell(col, sub->Index());
        if (!telt(cell))
            continue;
        const QString ref = CelRef(colDef, sub);
        if (additief) {
            delen << ref;
            continue;
        }
        // For subject parts the row's weight stands alone; otherwise it is multiplied by the
        // weight of the cell, so a row weight of 2 and a cell weight of 3 give 6.
        const int rijWeging = uitOnderdelen ? item->Weight() : item->Weight() * cell->Weging();
        // With a row weight of 6 and a model weight of 2 the result is 2 under
        // voVertikaalMetWegingModel, 12 under voVertikaalMetVakEnModelWeging and 6 without either.
        // The first option wins when both are set.
        int weging = rijWeging;
        if (FOptions.Has(voVertikaalMetWegingModel))
            weging = GetModelWeging(periode, sub);
        else if (FOptions.Has(voVertikaalMetVakEnModelWeging))
            weging = GetModelWeging(periode, sub) * rijWeging;
        delen << Sysutils::Format(QStringLiteral("%s,%d"), {ref, weging});
    }
    if (additief)
        return delen.join(QLatin1Char('+'));
    if (delen.isEmpty())
        return {};
    return ScaledSum(delen.join(QLatin1Char(',')));
}

// The style a cell has when there is no shortage. Columns without grades take the style of their
// row, and grade columns take fiPunt, unless an option makes the total rows look like text
// throughout.
int TPuntenModel::GetDefaultStyleIndex(const TCellDef& cell) const
{
    const TColDefType colType = cell.ColDef()->ColType();
    const bool puntKolom = IsPuntKolom(colType);
    switch (cell.RowDef()->RowType()) {
    case rdtColHeader:
    case rdtColCode:
        return Rekenblad::fiPeriode;
    case rdtRapportTotaal:
        // There is no separate case for remarks here, so a remark column in the report total has
        // the total's style, unlike in the rows below.
        return !puntKolom || FOptions.Has(voFormatTotaalAsText) ? Rekenblad::fiTotaal : Rekenblad::fiPunt;
    case rdtBlokTotaal:
        if (colType == cdtOpmerking)
            return Rekenblad::fiOpmerking;
        return !puntKolom || FOptions.Has(VoFormatBlokAsText) ? Rekenblad::fiBlok : Rekenblad::fiPunt;
    case rdtVakTotaal:
        if (colType == cdtOpmerking)
            return Rekenblad::fiOpmerking;
        return !puntKolom || FOptions.Has(VoFormatVakAsText) ? Rekenblad::fiVak : Rekenblad::fiPunt;
    case rdtVakOnderdeel:
        if (colType == cdtRowHeader || colType == cdtRowCode)
            return Rekenblad::fiVakOnderdeel;
        if (colType == cdtOpmerking)
            return Rekenblad::fiOpmerking;
        return Rekenblad::fiPunt;
    default:
        return Rekenblad::fiPunt;
    }
}

// Gives either a fixed style or a statement that chooses by shortage. The choice needs a value
// row, a grade column, formatting that asks for it and a period that allows shortages.
QString TPuntenModel::GetStyleFormula(const TCellDef& cell) const
{
    const QString standaard = StyleText(GetDefaultStyleIndex(cell));
    const TColDef* col = cell.ColDef();
    const TRowDef* row = cell.RowDef();
    if (!IsWaardeRij(row->RowType()) || !IsPuntKolom(col->ColType()) || !cell.Formatting().FormatShortage())
        return standaard;
    // A scaled column follows the shortage and the period of the column it shows, so D5 scaled
    // from C5 tests TekortC5. VorigeKolom raises here when there is no such column.
    const TColDef* refKolom = IsScaledKolom(col->ColType()) ? VorigeKolom(*this, col) : col;
    if (refKolom->PeriodeDef() == nullptr || !refKolom->PeriodeDef()->AllowTekort())
        return standaard;
    // The statement assigns Result in both branches, so GetFullCode takes it over unchanged.
    return Sysutils::Format(QStringLiteral("If Tekort%s%d then Result:=%s else Result:=%s;"),
                            {refKolom->ColStr(), row->RowNr(), StyleText(Rekenblad::fiTekort), standaard});
}

// Cells without a shortage test get the text False and not an empty formula, since an empty one
// would make the result Null.
QString TPuntenModel::GetTekortFormula(const TCellDef& cell) const
{
    const QString nee = QStringLiteral("False");
    const TColDef* col = cell.ColDef();
    const TRowDef* row = cell.RowDef();
    if (row->RowType() == rdtUnknown || row->RowType() == rdtCustom || !IsPuntKolom(col->ColType()))
        return nee;
    const TCellFormat& format = cell.Formatting();
    if (!format.CalcTekort() && !col->DeliberatiePunt())
        return nee;
    // A scaled column tests the value it shows, the one of the column before
    // it; a scaled column that has none tests its own.
    const TColDef* refKolom = col;
    if (IsScaledKolom(col->ColType()) && col->Index() > 0)
        refKolom = FCols.Items(col->Index() - 1);
    // The rounding variant also gets the number of decimals: level 50 and 1 decimal for C5 give
    // IsTekortRound(C5,50,1), against IsTekort(C5,50) for the plain test.
    if (format.ShortageAfterRound())
        return Sysutils::Format(QStringLiteral("IsTekortRound(%s%d,%d,%d)"),
                                {refKolom->ColStr(), row->RowNr(), format.ShortageLevel(), format.Decimals()});
    return Sysutils::Format(QStringLiteral("IsTekort(%s%d,%d)"),
                            {refKolom->ColStr(), row->RowNr(), format.ShortageLevel()});
}

// Replaces the whole contents of the sheet. An EPuntenModel raised by a cell's formula ends the
// fill at that cell, and by then the earlier contents are gone, so a caller must not go on using
// the sheet after it.
void TPuntenModel::CreateRekenBlad(TRekenBlad& rekenBlad) const
{
    rekenBlad.Clear(true);
    rekenBlad.RowInfo().Clear();
    rekenBlad.ColInfo().Clear();
    rekenBlad.CommonCode().SetText(FOptions.CommonCode());

    for (int i = 0; i < FRows.Count(); ++i)
        FRows.Items(i)->AssignToRowInfo(*rekenBlad.RowInfo().Add());
    for (int i = 0; i < FCols.Count(); ++i)
        FCols.Items(i)->AssignToColInfo(*rekenBlad.ColInfo().Add());

    // The cells must exist before the loop below writes to them. Rows and columns were added in
    // model order, so the same indexes point at the same cell in the model and in the sheet.
    rekenBlad.AllocateCells();
    for (int col = 0; col < FCols.Count(); ++col)
        for (int row = 0; row < FRows.Count(); ++row)
            GetCell(col, row)->AssignToCell(*rekenBlad.GetCell(col, row));

    const TStyleDefs& styles = FOptions.StyleDefs();
    for (int i = 0; i < styles.Count(); ++i) {
        const TStyleDef* style = styles.Items(i);
        // The colour belongs to the index AddFont hands back, which need not equal i.
        const int index = rekenBlad.AddFont(style->FontDef());
        rekenBlad.SetColor(index, style->Color());
    }
}
