/*
 * Turns the rows of a subject model and a period model into a sheet of script formulas and saves
 * it to a stream. Generate copies both query results into plain lists and hands them to
 * BuildSheet, which fixes the row numbers once with Rijen and then fills the sheet one column pair
 * at a time. PeriodeKolom and TotaalKolom walk that same row list and pass the rows to a TKolom,
 * which gathers the terms of the open subject and block. Totals stand above the rows they add up,
 * so their formulas are written when a later row opens the next one, or in Finish.
 */
#include "pointsmodel/Genrapport.h"

#include "Dmrapportscripts.h"
#include "Rapporten.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"

#include <QBuffer>
#include <QStringList>

namespace {

using namespace Genrapport;
using Repsheet::TReportSpreadSheet;

// The rows of the sheet as the walks count them: a block or subject row
// only when it is shown.
enum TRijSoort
{
    rsBlok,
    rsVak,
    rsOnderdeel
};

// Bron points into the list given to Rijen, so that list must stay alive and unchanged while the
// rows are in use. For a block or subject row it is the first part found in it, of which only the
// MB or MA fields count.
struct TRij
{
    TRijSoort Soort;
    int Row;
    const TVakRij* Bron;
};

// Starts a block or subject row when the order number differs from that of the row before, so the
// input must be sorted by block and then by subject; a block that comes back later would get a
// second row. With both kinds shown and a report total, two parts of one subject give block row 3,
// subject row 4 and part rows 5 and 6.
QList<TRij> Rijen(const QList<TVakRij>& vakken, const TGenOpties& opties)
{
    QList<TRij> rijen;
    int row = opties.TotalOverBlocks ? 3 : 2;
    bool eerste = true;
    int blok = 0;
    int vak = 0;
    for (const TVakRij& v : vakken) {
        const bool nieuwBlok = eerste || v.MBVolgorde != blok;
        // A new block always opens a new subject too, because its first subject can have the same
        // order number as the last subject of the block before.
        const bool nieuwVak = nieuwBlok || v.MAVolgorde != vak;
        eerste = false;
        blok = v.MBVolgorde;
        vak = v.MAVolgorde;
        if (nieuwBlok && opties.ShowBlocks)
            rijen << TRij{rsBlok, row++, &v};
        if (nieuwVak && opties.ShowSubjects)
            rijen << TRij{rsVak, row++, &v};
        rijen << TRij{rsOnderdeel, row++, &v};
    }
    return rijen;
}

QString Term(const QString& cell, int weging)
{
    return Sysutils::Format(QStringLiteral("%s,%d"), {cell, weging});
}

// The code of a cell is script, so the text goes in as a quoted literal; an empty text becomes a
// pair of quotes.
void TextCell(TReportSpreadSheet& sheet, int col, int row, const QString& text, int font)
{
    Repsheet::TCell* cell = sheet.AddCell(col, row);
    cell->SetCodeText(ScriptLiteral(text));
    cell->SetFontIndex(font);
}

void FormulaCell(TReportSpreadSheet& sheet, int col, int row, const QString& code, int font)
{
    Repsheet::TCell* cell = sheet.AddCell(col, row);
    cell->SetCodeText(code);
    cell->SetFontIndex(font);
}

QString CellName(int col, int row)
{
    return Repsheet::ColRowToCellName(col, row);
}

void AddRowInfo(TReportSpreadSheet& sheet, int row, int id, const QString& code, const QString& omschrijving,
                Repsheet::TRowType type)
{
    Repsheet::TRowInfoItem* item = sheet.RowInfo().Add();
    item->SetLocation(row);
    item->SetID(id);
    item->SetCode(code);
    item->SetOmschrijving(omschrijving);
    item->SetRowType(type);
}

void AddColInfo(TReportSpreadSheet& sheet, int col, int id, const QString& code, const QString& omschrijving,
                Repsheet::TColType type)
{
    Repsheet::TColInfoItem* item = sheet.ColInfo().Add();
    item->SetLocation(col);
    item->SetID(id);
    item->SetCode(code);
    item->SetOmschrijving(omschrijving);
    item->SetColType(type);
}

// One period or total column pair: the block and subject totals that are
// open while the rows are walked, and the report total.
class TKolom
{
public:
    // Here col is the raw-point column; Som also writes to col + 1. The sheet and the options are
    // held by reference and must outlive this object.
    TKolom(TReportSpreadSheet& sheet, const TGenOpties& opties, int col, int scale)
        : FSheet(sheet), FOpties(opties), FCol(col), FScale(scale)
    {
    }

    // The print maximum of an element with its own maximum `eigen`.
    int PrintMax(int eigen) const
    {
        // The scale holds three cases in one number: 0 keeps the element's own maximum, a negative
        // value is a fixed maximum and a positive one is a factor. With an own maximum of 10,
        // scale -20 gives 20 and scale 3 gives 30.
        if (FScale == 0)
            return eigen;
        if (FScale < 0)
            return -FScale;
        return eigen * FScale;
    }

    // The last subject of the previous block can still be open here; the next OpenVak or Finish
    // closes it. The cell of the new block becomes a term of the report total at once, since its
    // row is known although its formula is still to come.
    void OpenBlok(const TRij& rij)
    {
        CloseBlok();
        FBlok = TOpen{true, rij.Row, rij.Bron->MBAfdrukOp, rij.Bron->MBTotaal == QLatin1String("+"), {}};
        if (FOpties.TotalOverBlocks)
            FRapport << Term(CellName(FCol, rij.Row), rij.Bron->MBWeging);
    }

    // The subject's cell is added to its block before the subject has any terms itself. Weight 0
    // keeps a subject out of the block total.
    void OpenVak(const TRij& rij)
    {
        if (FOpties.ShowBlocks && FBlok.Open && FBlok.Totaal && rij.Bron->MAWeging != 0)
            FBlok.Termen << Term(CellName(FCol, rij.Row), rij.Bron->MAWeging);
        // Must run before FVak is replaced, or the terms of the previous subject are lost.
        CloseVak();
        // The total flag of the block is copied, because FBlok can already be the next block by
        // the time this subject is closed.
        FVak = TOpen{true, rij.Row, rij.Bron->MAAfdrukOp, rij.Bron->MATotaal == QLatin1String("+"), {}, FBlok.Totaal};
    }

    // The term of a subject part row goes to its subject's total.
    void AddOnderdeel(int row, int weging, bool altijd)
    {
        // Without subject rows there is no cell to hold the sum. A subject that has no total of
        // its own still collects terms when its block has one, because the block's formula refers
        // to the subject's cell.
        if (!FOpties.ShowSubjects || !(FVak.Totaal || FBlok.Totaal))
            return;
        if (weging != 0 || altijd)
            FVak.Termen << Term(CellName(FCol, row), weging);
    }

    // Writes the sum in the subject's own row, above its parts. Without terms nothing is written,
    // so a subject whose parts all weigh 0 has no total in a period column.
    void CloseVak()
    {
        if (FVak.Open && !FVak.Termen.isEmpty() && (FVak.Totaal || FVak.BlokTotaal) && !FOpties.NoSubjectTotals) {
            const int font = FOpties.SubjectTotalsAsText ? gfVak : gfPunten;
            Som(FVak.Row, FVak.Termen, PrintMax(FVak.AfdrukOp), font);
        }
        FVak = TOpen{};
    }

    // The terms come from OpenVak. On the first call no block is open yet, so only the reset is
    // done.
    void CloseBlok()
    {
        if (FBlok.Open && !FBlok.Termen.isEmpty() && FBlok.Totaal && !FOpties.NoBlockTotals) {
            const int font = FOpties.BlockTotalsAsText ? gfBlok : gfPunten;
            Som(FBlok.Row, FBlok.Termen, PrintMax(FBlok.AfdrukOp), font);
        }
        FBlok = TOpen{};
    }

    // Has to follow the last row, because no later row closes the last subject and block. The
    // report total goes to row 2, which Rijen left free by starting at 3.
    void Finish()
    {
        CloseVak();
        CloseBlok();
        if (!FOpties.TotalOverBlocks)
            return;
        AddRowInfo(FSheet, 2, -1, QString(), QString(), Repsheet::rtRapportTotaal);
        Som(2, FRapport, PrintMax(FOpties.TotalPrintScale), gfTotaal);
        FRapport.clear();
    }

private:
    struct TOpen
    {
        bool Open = false;
        int Row = 0;
        int AfdrukOp = 0;
        bool Totaal = false;
        QStringList Termen;
        // Whether the block the subject lies in carries a total.
        bool BlokTotaal = false;
    };

    // Writes the sum in the raw column and, next to it, the scaled point that refers back to the
    // sum's cell. Terms X,1 and Y,2 become SCALEDSUM([X,1,Y,2]).
    void Som(int row, const QStringList& termen, int printMax, int font)
    {
        FormulaCell(FSheet, FCol, row, Sysutils::Format(QStringLiteral("SCALEDSUM([%s])"), {termen.join(QLatin1Char(','))}),
                    font);
        FormulaCell(FSheet, FCol + 1, row,
                    Sysutils::Format(QStringLiteral("SCALEDPOINT(%s,%d)"), {CellName(FCol, row), printMax}), font);
    }

    TReportSpreadSheet& FSheet;
    const TGenOpties& FOpties;
    int FCol;
    int FScale;
    TOpen FBlok;
    TOpen FVak;
    QStringList FRapport;
};

void PeriodeKolom(TReportSpreadSheet& sheet, const QList<TRij>& rijen, const TPeriodeRij& periode,
                  const TGenOpties& opties)
{
    // A relative scale becomes a positive factor and any other a negative, fixed maximum, as
    // PrintMax expects. Scale 0 turns into factor 1, which leaves each element its own maximum.
    int scale = periode.PERelatieveSchaal == QLatin1String("+") ? periode.PEAfdrukSchaal : -periode.PEAfdrukSchaal;
    if (scale == 0)
        scale = 1;
    // The order number has to be 1 or more, since column 1 holds the row texts. Order 3 fills
    // columns 6 and 7.
    const int c = 2 * periode.PEVolgorde;
    AddRowInfo(sheet, 1, -1, QString(), QString(), Repsheet::rtColHeader);
    AddColInfo(sheet, c, periode.PEID, periode.PECode, periode.PEOmschrijving, Repsheet::ctPeriode);
    AddColInfo(sheet, c + 1, periode.PEID, periode.PECode, periode.PEOmschrijving, Repsheet::ctScaledPeriode);
    TextCell(sheet, c, 1, QLatin1Char('[') + periode.PEOmschrijving + QLatin1Char(']'), gfPeriode);
    TextCell(sheet, c + 1, 1, periode.PEOmschrijving, gfPeriode);

    TKolom kolom(sheet, opties, c, scale);
    for (const TRij& rij : rijen) {
        switch (rij.Soort) {
        case rsBlok:
            kolom.OpenBlok(rij);
            break;
        case rsVak:
            kolom.OpenVak(rij);
            break;
        case rsOnderdeel: {
            // A part with weight 0 still gets its own point cells below, but stays out of the
            // subject's sum.
            kolom.AddOnderdeel(rij.Row, rij.Bron->MNWeging, false);
            // The part code comes first, then the period code, both quoted: PUNT('A','P1').
            const QString argument = Sysutils::Format(QStringLiteral("%S,%S"), {ScriptLiteral(rij.Bron->MNCode),
                                                                                ScriptLiteral(periode.PECode)});
            FormulaCell(sheet, c, rij.Row, Sysutils::Format(QStringLiteral("PUNT(%s)"), {argument}), gfPunten);
            FormulaCell(sheet, c + 1, rij.Row,
                        Sysutils::Format(QStringLiteral("SCALEDPOINT(%s,%d)"),
                                         {CellName(c, rij.Row), kolom.PrintMax(rij.Bron->MNAfdrukOp)}),
                        gfPunten);
            break;
        }
        }
    }
    kolom.Finish();
}

// The code of a period between the quotes of a script call: its quotes
// doubled, without the surrounding ones.
QString InLiteral(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return doubled;
}

// Builds one formula template from the weighted periods and fills it in for each part row. The
// headers are made first, so a total without any usable period keeps its two columns but gets no
// formulas.
void TotaalKolom(TReportSpreadSheet& sheet, const QList<TRij>& rijen, const QList<TPeriodeRij>& periodes,
                 const TPeriodeTotaal& totaal, int index, const TGenOpties& opties)
{
    const int c = 2 * totaal.Positie;
    AddColInfo(sheet, c, index, QString(), totaal.Naam, Repsheet::ctTotaal);
    AddColInfo(sheet, c + 1, index, QString(), totaal.Naam, Repsheet::ctScaledTotaal);
    TextCell(sheet, c, 1, QLatin1Char('[') + totaal.Naam + QLatin1Char(']'), gfPeriode);
    TextCell(sheet, c + 1, 1, totaal.Naam, gfPeriode);

    QStringList termen;
    QString opmerking;
    int som = 0;
    for (int i = 0; i < totaal.Periodes.Count(); ++i) {
        const TPeriodeTotalenPeriode* p = totaal.Periodes.Items(i);
        if (p->Weging == 0)
            continue;
        const TPeriodeRij* periode = nullptr;
        // A period id that is not in the period model is skipped, and its weight is not counted in
        // som either.
        for (const TPeriodeRij& rij : periodes)
            if (rij.PEID == p->ID)
                periode = &rij;
        if (!periode)
            continue;
        QString term;
        // Sum, average and deliberation point refer to the period's raw column in the same row,
        // while class average and median are calls on the codes. A remark cannot be added up: the
        // last weighted period replaces the earlier ones and no term is made.
        switch (totaal.TotaalType) {
        case ttSom:
        case ttGemiddelde:
        case ttdeliberatiePunt:
            term = Repsheet::ColIndexName(2 * periode->PEVolgorde) + QStringLiteral("%ROW%");
            break;
        case ttklasgemiddelde:
            term = QStringLiteral("Klasgemiddelde('%ROWCODE%','") + InLiteral(periode->PECode) + QStringLiteral("')");
            break;
        case ttmediaan:
            term = QStringLiteral("KlasMediaan('%ROWCODE%','") + InLiteral(periode->PECode) + QStringLiteral("')");
            break;
        case ttOpmerking:
            opmerking = QStringLiteral("OPMERKING('%ROWCODE%','") + InLiteral(periode->PECode) + QStringLiteral("')");
            break;
        default:
            break;
        }
        if (!term.isEmpty())
            termen << term + QLatin1Char(',') + QString::number(p->Weging);
        som += p->Weging;
    }
    QString sjabloon = totaal.TotaalType == ttOpmerking ? opmerking : termen.join(QLatin1Char(','));
    // Weights that cancel out, such as 1 and -1, also stop here, as does a type for which no
    // template was made.
    if (sjabloon.isEmpty() || som == 0)
        return;
    // A single term needs no sum, so its weight is cut off. The cut is at the last comma because a
    // call has commas of its own: KlasMediaan('%ROWCODE%','P1'),2 loses only the ,2 at the end.
    if (totaal.TotaalType != ttOpmerking) {
        if (termen.size() > 1)
            sjabloon = QStringLiteral("SCALEDSUM([") + sjabloon + QStringLiteral("])");
        else
            sjabloon = sjabloon.left(sjabloon.lastIndexOf(QLatin1Char(',')));
    }
    const auto vul = [&sjabloon](const TRij& rij) {
        QString code = sjabloon;
        // The code lands between the quotes of the template, so its own quotes are doubled first.
        code.replace(QStringLiteral("%ROWCODE%"), InLiteral(rij.Bron->MNCode));
        code.replace(QStringLiteral("%ROW%"), QString::number(rij.Row));
        return code;
    };

    // A remark has no raw point: that column gets an empty text and the scaled column the remark.
    // Block and subject rows are passed over, so there are no totals.
    if (totaal.TotaalType == ttOpmerking) {
        for (const TRij& rij : rijen) {
            if (rij.Soort != rsOnderdeel)
                continue;
            TextCell(sheet, c, rij.Row, QString(), gfPunten);
            FormulaCell(sheet, c + 1, rij.Row, vul(rij), gfPunten);
        }
        return;
    }
    const QString scaled = totaal.TotaalType == ttdeliberatiePunt ? QStringLiteral("SCALEDDELIBPOINT(%s,%d)")
                                                                  : QStringLiteral("SCALEDPOINT(%s,%d)");
    // The minus sign makes the print maximum fixed for the totals in this column: 50 gives scale
    // -50 and PrintMax 50. With 0 the subjects and blocks keep their own maximum.
    TKolom kolom(sheet, opties, c, -totaal.AfdrukOp);
    for (const TRij& rij : rijen) {
        switch (rij.Soort) {
        case rsBlok:
            kolom.OpenBlok(rij);
            break;
        case rsVak:
            kolom.OpenVak(rij);
            break;
        case rsOnderdeel:
            FormulaCell(sheet, c, rij.Row, vul(rij), gfPunten);
            FormulaCell(sheet, c + 1, rij.Row, Sysutils::Format(scaled, {CellName(c, rij.Row), totaal.AfdrukOp}),
                        gfPunten);
            // Unlike in a period column, a part with weight 0 is also listed as a term here,
            // ending in ,0.
            kolom.AddOnderdeel(rij.Row, rij.Bron->MNWeging, true);
            break;
        }
    }
    kolom.Finish();
}

} // namespace

namespace Genrapport {

QString ScriptLiteral(const QString& text)
{
    return Dmrapportscripts::QuotedScriptString(text);
}

void BuildSheet(TReportSpreadSheet& sheet, const QList<TVakRij>& vakken, const QList<TPeriodeRij>& periodes,
                const QByteArray& totalen, const TGenOpties& opties)
{
    sheet.Clear();
    sheet.SetRowHeightCapacity(int(vakken.size()) + 1);
    sheet.SetColWidthCapacity(2 * int(periodes.size()));
    // The fonts go in by the order of TGenFont into an emptied sheet, so an enum value can serve
    // as the font index of a cell.
    for (const Repsheet::TFontDef& font : opties.Fonts)
        sheet.AddFont(font);

    // All columns below share this list, which keeps their row numbers equal. It points into
    // vakken.
    const QList<TRij> rijen = Rijen(vakken, opties);
    for (const TRij& rij : rijen) {
        switch (rij.Soort) {
        case rsBlok:
            // A block row has no code field, so the description is used for both.
            AddRowInfo(sheet, rij.Row, rij.Bron->MBID, rij.Bron->MBOmschrijving, rij.Bron->MBOmschrijving,
                       Repsheet::rtBlokTotaal);
            TextCell(sheet, 1, rij.Row, rij.Bron->MBOmschrijving, gfBlok);
            break;
        case rsVak:
            AddRowInfo(sheet, rij.Row, rij.Bron->MAID, rij.Bron->MACode, rij.Bron->MAOmschrijving,
                       Repsheet::rtVakTotaal);
            TextCell(sheet, 1, rij.Row, rij.Bron->MAOmschrijving, gfVak);
            break;
        case rsOnderdeel:
            AddRowInfo(sheet, rij.Row, rij.Bron->MNID, rij.Bron->MNCode, rij.Bron->MNOmschrijving,
                       Repsheet::rtVakOnderdeel);
            TextCell(sheet, 1, rij.Row, rij.Bron->MNOmschrijving, gfVakOnderdeel);
            break;
        }
    }

    for (const TPeriodeRij& periode : periodes)
        PeriodeKolom(sheet, rijen, periode, opties);

    if (!totalen.isEmpty()) {
        TPeriodeTotalen lijst;
        // QBuffer needs an array it may modify, hence the copy of the const one.
        QByteArray bytes = totalen;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        lijst.LoadFromStream(buffer);
        for (int i = 0; i < lijst.Count(); ++i)
            TotaalKolom(sheet, rijen, periodes, *lijst.Items(i), i, opties);
    }

    // The size is read before the fill. Positions that got no text or formula receive an empty
    // cell, so the sheet becomes a full rectangle.
    const int cols = sheet.ColCount();
    const int rows = sheet.RowCount();
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            if (!sheet.FindCell(col, row))
                sheet.AddCell(col, row);

    sheet.SetShowShortage(opties.ShowShortage);
    // The level is a byte in the sheet: refuse it before it wraps.
    if (opties.ShortageLevel > 100 || opties.ShortageLevel < 0)
        throw Repsheet::EReportError(S("Percent van punten is maximaal 100"));
    sheet.SetShortageLevel(quint8(opties.ShortageLevel));
    if (opties.ShowShortage) {
        sheet.SetShortageCharBefore(opties.CharBefore);
        sheet.SetShortageCharAfter(opties.CharAfter);
    }
    QString indicator = opties.DelibIndicator;
    // Single quotes are dropped: 'D' is stored as D.
    indicator.remove(QLatin1Char('\''));
    sheet.SetDelibIndicator(indicator);
    sheet.SetAppendScale(opties.ShowMaximum);
    if (opties.ShowMaximum)
        sheet.SetScaleSeparator(opties.Separator);
}

} // namespace Genrapport

// ====================================================================== the data module

TGenerateRapportDataModule::TGenerateRapportDataModule()
    : FVakken(std::make_unique<TQumoClientDataSet>(S("DSPGenVakkenModel"))),
      FPeriodes(std::make_unique<TQumoClientDataSet>(S("DSPGenPeriodeModel")))
{
    FVakken->SetReadOnly(true);
    FPeriodes->SetReadOnly(true);
}

TGenerateRapportDataModule::~TGenerateRapportDataModule() = default;

void TGenerateRapportDataModule::SetConnection(std::shared_ptr<TCustomQumoConnection> connection)
{
    FVakken->SetConnection(connection);
    FPeriodes->SetConnection(connection);
}

// Both model ids must be set first. The sheet is built in memory and saved as the very last step,
// which is why an error in the models or options leaves the stream untouched.
void TGenerateRapportDataModule::Generate(QIODevice& stream)
{
    FVakken->Close();
    FVakken->ParamByName(S("MV_ID"))->SetValue(FVakkenModelID);
    FVakken->Open();
    if (FVakken->IsEmpty()) {
        FVakken->Close();
        Qumoutils::RaiseClientError(S("Geen vakken voor vakkenmodel %d"), {FVakkenModelID});
    }
    FPeriodes->Close();
    FPeriodes->ParamByName(S("MP_ID"))->SetValue(FPeriodeModelID);
    FPeriodes->Open();
    if (FPeriodes->IsEmpty()) {
        FVakken->Close();
        FPeriodes->Close();
        Qumoutils::RaiseClientError(S("Geen periodes voor periodemodel %d"), {FPeriodeModelID});
    }

    QList<Genrapport::TVakRij> vakken;
    const auto i = [](TDataSet& ds, const char* name) { return ds.FieldByName(S(name))->AsInteger(); };
    const auto t = [](TDataSet& ds, const char* name) { return ds.FieldByName(S(name))->AsString(); };
    // The rows are taken in the order of the provider; Rijen depends on that order to see where
    // blocks and subjects begin.
    for (FVakken->First(); !FVakken->Eof(); FVakken->Next()) {
        TDataSet& ds = *FVakken;
        Genrapport::TVakRij v;
        v.MBID = i(ds, "MB_ID");
        v.MBOmschrijving = t(ds, "MB_OMSCHRIJVING");
        v.MBVolgorde = i(ds, "MB_VOLGORDE");
        v.MBWeging = i(ds, "MB_WEGING");
        v.MBAfdrukOp = i(ds, "MB_AFDRUKOP");
        v.MBTotaal = t(ds, "MB_TOTAAL");
        v.MAID = i(ds, "MA_ID");
        v.MACode = t(ds, "MA_CODE");
        v.MAOmschrijving = t(ds, "MA_OMSCHRIJVING");
        v.MAVolgorde = i(ds, "MA_VOLGORDE");
        v.MAWeging = i(ds, "MA_WEGING");
        v.MAAfdrukOp = i(ds, "MA_AFDRUKOP");
        v.MATotaal = t(ds, "MA_TOTAAL");
        v.MNID = i(ds, "MN_ID");
        v.MNCode = t(ds, "MN_CODE");
        v.MNOmschrijving = t(ds, "MN_OMSCHRIJVING");
        v.MNVolgorde = i(ds, "MN_VOLGORDE");
        v.MNWeging = i(ds, "MN_WEGING");
        v.MNAfdrukOp = i(ds, "MN_AFDRUKOP");
        vakken << v;
    }
    QList<Genrapport::TPeriodeRij> periodes;
    FPeriodes->First();
    // The totals belong to the period model as a whole, so they are read once, from the first
    // period row. The check for an empty result above makes sure that row exists.
    const QByteArray totalen = FPeriodes->FieldByName(S("MP_TOTALEN"))->AsBytes();
    for (; !FPeriodes->Eof(); FPeriodes->Next()) {
        TDataSet& ds = *FPeriodes;
        Genrapport::TPeriodeRij p;
        p.PEID = i(ds, "PE_ID");
        p.PECode = t(ds, "PE_CODE");
        p.PEOmschrijving = t(ds, "PE_OMSCHRIJVING");
        p.PEVolgorde = i(ds, "PE_VOLGORDE");
        p.PEAfdrukSchaal = i(ds, "PE_AFDRUKSCHAAL");
        p.PERelatieveSchaal = t(ds, "PE_RELATIEVESCHAAL");
        periodes << p;
    }
    FVakken->Close();
    FPeriodes->Close();

    Repsheet::TReportSpreadSheet sheet;
    Genrapport::BuildSheet(sheet, vakken, periodes, totalen, FOpties);
    sheet.SaveToStream(stream);
}
