/*
 * Turns grid rows and columns into header texts, and keeps the options and print models that can
 * be copied or stored in ini sections. A map list owns its maps and finds one by subtracting
 * OffSet from a grid index. The map then builds each caption from the type set for that header
 * line and from the definitions, sum and count its user has put in it. Both export option classes
 * take their flags and row and column lists from TGridExportOptions and add their own fields. A
 * print model keeps one type per column, so its column count must be set before its types.
 */
#include "Rapportingave.h"

#include "Rapporten.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"

namespace {

// Marked noreturn so that a function with a result, such as StrToIngaveCellType, can end in this
// call without a return after it.
[[noreturn]] void RaiseRapporten(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw ERapporten(Sysutils::Format(format, args));
}

// Header line `index` of four; another index raises.
template <class TLines>
auto& CaptionLine(TLines& lines, int index)
{
    // The check comes before the cast to size_t, where a negative index would turn into a huge
    // one. A const array gives a const reference and a plain one a writable reference, so getters
    // and setters share this check.
    if (index < 0 || index >= Rapportingave::CaptionLines)
        RaiseRapporten(QStringLiteral("Ongeldige caption index: %d"), {index});
    return lines[static_cast<size_t>(index)];
}

} // namespace

namespace Rapportingave {

QString CaptionTypeToStr(TCaptionType type)
{
    switch (type) {
    case ctLeerling: return QStringLiteral("Leerling");
    case ctVak: return QStringLiteral("vak");
    case ctPeriode: return QStringLiteral("periode");
    case ctStats: return QStringLiteral("stats");
    case ctMax: return QStringLiteral("max");
    // ctNone ends here too and gives an empty text.
    default: return QString();
    }
}

QString IngaveCellTypeToStr(TIngaveCellType type)
{
    return type == ictOpmerking ? QStringLiteral("Opmerking") : QStringLiteral("Punt");
}

TIngaveCellType StrToIngaveCellType(const QString& text)
{
    // Brings the short and the long spelling to one form before comparing: " punt " becomes "punt"
    // and then "ictpunt", which matches ictPunt whatever the case. An empty text becomes "ict",
    // matches nothing and raises; the message shows the text as it was passed in.
    QString name = text.trimmed();
    if (!name.toLower().startsWith(QStringLiteral("ict")))
        name.prepend(QStringLiteral("ict"));
    if (name.compare(QStringLiteral("ictPunt"), Qt::CaseInsensitive) == 0)
        return ictPunt;
    if (name.compare(QStringLiteral("ictOpmerking"), Qt::CaseInsensitive) == 0)
        return ictOpmerking;
    RaiseRapporten(QStringLiteral("Onbekend kolomtype: %s"), {text});
}

// The result is flat, two entries per period: periods with id 7 in column 2 and id 9 in column 3
// give 7, 2, 9, 3. A reader has to step by two, and the list may not hold null pointers.
QVariantList CreatePeriodeIDKolomArray(const QList<TPeriodeDef*>& periodes)
{
    QVariantList result;
    result.reserve(periodes.size() * 2);
    for (const TPeriodeDef* periode : periodes) {
        result << periode->ID();
        result << periode->Kolom();
    }
    return result;
}

QVariantList CreateVakIDArray(const QList<TVakOnderdeelDef*>& vakken)
{
    QVariantList result;
    result.reserve(vakken.size());
    for (const TVakOnderdeelDef* vak : vakken)
        result << vak->ID();
    return result;
}

QString LeerlingSortFields(TLeerlingSort sort)
{
    switch (sort) {
    case lsNaam: return QStringLiteral("LL_NAAM;LL_VOORNAAM");
    case lsKlasnummer: return QStringLiteral("LB_KLASNUMMER");
    case lsSorteernaam: return QStringLiteral("LL_NAAMSORT;LL_VOORNAAMSORT");
    case lsStamboeknummer: return QStringLiteral("IU_STAMBOEKNUMMER");
    }
    Qumoutils::RaiseClientError(QStringLiteral("Onbekende sortering : ") + QString::number(static_cast<int>(sort)));
}

void SortLeerlingen(TQumoClientDataSet& dataSet, TLeerlingSort sort)
{
    // The field list is worked out before Sort is called, so an unknown order raises while the
    // dataset still has its old order and position.
    dataSet.Sort(LeerlingSortFields(sort));
    dataSet.First();
}

} // namespace Rapportingave

// ---------------------------------------------------------------------- maps

TCellMap::TCellMap() = default;
TCellMap::~TCellMap() = default;

TCaptionType TCellMap::CaptionType(int index) const
{
    return CaptionLine(FCaptionTypes, index);
}

void TCellMap::SetCaptionType(int index, TCaptionType value)
{
    CaptionLine(FCaptionTypes, index) = value;
}

void TCellMap::SetCaptionTypes(TCaptionType line0, TCaptionType line1, TCaptionType line2, TCaptionType line3)
{
    FCaptionTypes = {line0, line1, line2, line3};
}

QString TCellMap::GetCaption(int index) const
{
    // Only a column map knows a cell type and a maximum. For a row map col stays null, which makes
    // remark false and selects the fallbacks used below.
    const auto* col = dynamic_cast<const TColMap*>(this);
    const bool remark = col != nullptr && col->TypePunt() == ictOpmerking;
    switch (CaptionType(index)) {
    case ctNone: return QString();
    case ctLeerling: {
        if (FLeerling == nullptr)
            return QString();
        const QString name = FLeerling->Naam + QLatin1Char(' ') + FLeerling->VoorNaam;
        // The class number goes in front only when there is one: number 12 gives "12. " followed
        // by Naam and VoorNaam.
        return FLeerling->KlasNummer.isEmpty() ? name : FLeerling->KlasNummer + QStringLiteral(". ") + name;
    }
    case ctVak:
        return FVak == nullptr ? QString()
                               : Sysutils::Format(QStringLiteral("%s (%s)"), {FVak->Omschrijving(), FVak->Code()});
    case ctPeriode: {
        const QString code = FPeriode == nullptr ? QString() : FPeriode->Code();
        // A period can have both a grade and a remark column; the prefix tells their headers
        // apart. Without a period the code part is empty.
        return remark ? QStringLiteral("Opmerking ") + code : code;
    }
    case ctStats: {
        // A sum of 0 also leaves the line empty, even when grades were counted in it.
        if (remark || FSum <= 0)
            return QString();
        // A row can span columns with different maxima, so its statistics are expressed out of
        // 100.
        const int max = col != nullptr ? col->Max() : 100;
        // The second figure is what the same number of full marks would add up to. The product is
        // made in qint64 because the count times the standard denominator could exceed an int.
        QString result = Sysutils::Format(
            QStringLiteral("Som: %s/%s"),
            {Rapporten::PuntToString(FSum, max, 2),
             Rapporten::PuntToString(qint64(FEnteredCount) * Rapporten::StandaardNoemer, max, 0)});
        // Guards the divisions below; a sum without a count shows the "Som" line alone.
        if (FEnteredCount > 0) {
            // Dividing as Currency keeps the decimals that an int division would drop. With a sum
            // of 15000 over 2 grades the average is 7500, and dividing that by 100 shows it as
            // 75.00%.
            const Currency gemiddelde = Currency(FSum) / FEnteredCount;
            result += QStringLiteral("\r\n")
                      + Sysutils::Format(QStringLiteral("Gem: %s/%d (%5.2f%%)"),
                                         {Rapporten::PuntToString(gemiddelde, max, 2), max,
                                          double(FSum) / FEnteredCount / 100.0});
        }
        return result;
    }
    case ctMax:
        return col == nullptr ? QStringLiteral("0") : Sysutils::Format(QStringLiteral("[%d]"), {col->Max()});
    }
    return QString();
}

// The list exists from the start because AllowedValues dereferences it without a check.
TColMap::TColMap() : FAllowedValues(std::make_unique<TStringList>()) {}
TColMap::~TColMap() = default;

int TColMap::Max() const
{
    // Without a period there is no scale to fall back on, so the stored value is returned, even
    // when it is 0.
    if (FMax != 0 || Periode() == nullptr)
        return FMax;
    return Periode()->Schaal();
}

bool TColMap::AllowText() const
{
    return FTypePunt == ictOpmerking || (Periode() != nullptr && Periode()->IngaveLetters());
}

bool TColMap::NeedText() const
{
    // Stricter than AllowText: whenever this is true, AllowText is true as well. A remark column
    // allows text but never requires it.
    return FTypePunt == ictPunt && Periode() != nullptr && Periode()->IngaveLetters() && Periode()->AlleenLetters();
}

TCellMaps::TCellMaps() = default;
TCellMaps::~TCellMaps() = default;

TCellMap* TCellMaps::Items(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[static_cast<size_t>(index)].get();
}

TCellMap* TCellMaps::AddItem(std::unique_ptr<TCellMap> item)
{
    // The list holds pointers, so a map keeps its address while more are added; the returned
    // pointer is valid until Clear or the end of the list.
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

TRowMap* TRowMaps::Add()
{
    // The downcasts here and in Rows hold because AddItem is protected and this list adds nothing
    // but TRowMap objects. TColMaps relies on the same rule for TColMap.
    return static_cast<TRowMap*>(AddItem(std::make_unique<TRowMap>()));
}

TRowMap* TRowMaps::Rows(int gridIndex) const
{
    // With OffSet 2, grid index 3 is item 1. A grid index before the offset becomes negative and
    // raises in Items, which reports the item index and not the grid index.
    return static_cast<TRowMap*>(Items(gridIndex - OffSet()));
}

TColMap* TColMaps::Add()
{
    return static_cast<TColMap*>(AddItem(std::make_unique<TColMap>()));
}

TColMap* TColMaps::Cols(int gridIndex) const
{
    return static_cast<TColMap*>(Items(gridIndex - OffSet()));
}

// ---------------------------------------------------------------------- export options

namespace {

void CopyList(TIDList& target, const TIDList& source)
{
    target.Clear();
    target.Assign(source);
}

} // namespace

TGridExportOptions::TGridExportOptions() : FCols(std::make_unique<TIDList>()), FRows(std::make_unique<TIDList>()) {}
// Defined here and not in the header, where TIDList is only declared: unique_ptr needs the
// complete type to delete it.
TGridExportOptions::~TGridExportOptions() = default;

void TGridExportOptions::SetCols(const TIDList& value)
{
    CopyList(*FCols, value);
}

void TGridExportOptions::SetRows(const TIDList& value)
{
    CopyList(*FRows, value);
}

bool TGridExportOptions::ExportCol(int col) const
{
    // An empty list means no restriction, so "no columns" cannot be expressed. With 2 and 5 in the
    // list, column 3 is left out.
    return FCols->IsEmpty() || FCols->IndexOf(col) >= 0;
}

bool TGridExportOptions::ExportRow(int row) const
{
    return FRows->IsEmpty() || FRows->IndexOf(row) >= 0;
}

void TGridExportOptions::AssignShared(const TGridExportOptions& source)
{
    FExportMax = source.FExportMax;
    FExportStats = source.FExportStats;
    // Copies the contents, not the pointers, so each options object keeps its own lists and later
    // changes to one don't reach the other.
    CopyList(*FCols, *source.FCols);
    CopyList(*FRows, *source.FRows);
}

TExcelExportOptions::TExcelExportOptions()
{
    // 0 is a real position, so the arrays must start at -1 for a caption type to count as not
    // placed.
    FixedRowOffsets.fill(-1);
    FixedColOffsets.fill(-1);
}

TExcelExportOptions::~TExcelExportOptions() = default;

void TExcelExportOptions::Assign(const TExcelExportOptions& source)
{
    // Copying onto itself would clear the lists before they are read.
    if (&source == this)
        return;
    AssignShared(source);
    FSheet = source.FSheet;
    FCol = source.FCol;
    FRow = source.FRow;
    FSheetName = source.FSheetName;
    FFloatsAsText = source.FFloatsAsText;
    FixedRowOffsets = source.FixedRowOffsets;
    FixedColOffsets = source.FixedColOffsets;
}

void TExcelExportOptions::LoadFromIni(TCustomIniFile& ini, const QString& section)
{
    // The crossed keys must match those in SaveToIni: first row 3 and first column 1 are stored as
    // Col=3 and Row=1. Changing one side only would swap the position of stored settings.
    FRow = static_cast<quint16>(ini.ReadInteger(section, QStringLiteral("Col"), FRow));
    FCol = static_cast<quint16>(ini.ReadInteger(section, QStringLiteral("Row"), FCol));
    FExportMax = ini.ReadBool(section, QStringLiteral("ExportMax"), FExportMax);
    FExportStats = ini.ReadBool(section, QStringLiteral("ExportStats"), FExportStats);
    FFloatsAsText = ini.ReadBool(section, QStringLiteral("FloatsAsText"), FFloatsAsText);
    FSheet = ini.ReadInteger(section, QStringLiteral("Sheet"), FSheet);
    FSheetName = ini.ReadString(section, QStringLiteral("SheetName"), FSheetName);
}

void TExcelExportOptions::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteInteger(section, QStringLiteral("Col"), FRow);
    ini.WriteInteger(section, QStringLiteral("Row"), FCol);
    ini.WriteBool(section, QStringLiteral("ExportMax"), FExportMax);
    ini.WriteBool(section, QStringLiteral("ExportStats"), FExportStats);
    ini.WriteBool(section, QStringLiteral("FloatsAsText"), FFloatsAsText);
    ini.WriteInteger(section, QStringLiteral("Sheet"), FSheet);
    ini.WriteString(section, QStringLiteral("SheetName"), FSheetName);
}

TCDSExportOptions::TCDSExportOptions() = default;
TCDSExportOptions::~TCDSExportOptions() = default;

TCaptionType TCDSExportOptions::FixedRows(int index) const
{
    return CaptionLine(FFixedRows, index);
}

void TCDSExportOptions::SetFixedRows(int index, TCaptionType value)
{
    CaptionLine(FFixedRows, index) = value;
}

void TCDSExportOptions::Assign(const TCDSExportOptions& source)
{
    if (&source == this)
        return;
    AssignShared(source);
    FFixedRows = source.FFixedRows;
    FStatsLast = source.FStatsLast;
    FECM = source.FECM;
}

void TCDSExportOptions::LoadFromIni(TCustomIniFile& ini, const QString& section)
{
    // FFixedRows, FECM and the column and row lists are not read and keep what the caller has set.
    FExportMax = ini.ReadBool(section, QStringLiteral("ExportMax"), FExportMax);
    FExportStats = ini.ReadBool(section, QStringLiteral("ExportStats"), FExportStats);
    FStatsLast = ini.ReadBool(section, QStringLiteral("StatsLast"), FStatsLast);
}

void TCDSExportOptions::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteBool(section, QStringLiteral("ExportMax"), FExportMax);
    ini.WriteBool(section, QStringLiteral("ExportStats"), FExportStats);
    ini.WriteBool(section, QStringLiteral("StatsLast"), FStatsLast);
}

TCDSExportCol* TCDSExportCols::AddCol()
{
    FItems.push_back(std::make_unique<TCDSExportCol>());
    return FItems.back().get();
}

TCDSExportCol* TCDSExportCols::Cols(int index) const
{
    if (index < 0 || index >= Count())
        Rapporten::RaiseIndexError(index, Count());
    return FItems[static_cast<size_t>(index)].get();
}

// ---------------------------------------------------------------------- print models

TPuntenAfdrukModel::TPuntenAfdrukModel() = default;
TPuntenAfdrukModel::~TPuntenAfdrukModel() = default;

TIngaveCellType TPuntenAfdrukModel::ColType(int index) const
{
    // With 2 fixed columns out of 5, indexes 2 to 4 are valid. The test against 0 is needed on its
    // own because SetFixedColCount accepts a negative number, which would let a negative index
    // through.
    if (index < 0 || index < FFixedColCount || index >= FColCount)
        RaiseRapporten(QStringLiteral("Ongeldige kolom index: %d"), {index});
    return FColTypes[static_cast<size_t>(index)];
}

void TPuntenAfdrukModel::SetColType(int index, TIngaveCellType value)
{
    if (index < 0 || index < FFixedColCount || index >= FColCount)
        RaiseRapporten(QStringLiteral("Ongeldige kolom index: %d"), {index});
    FColTypes[static_cast<size_t>(index)] = value;
}

void TPuntenAfdrukModel::SetColCount(int value)
{
    // Checked before anything changes, so a refused count leaves the model as it was.
    if (value < 0)
        RaiseRapporten(QStringLiteral("Ongeldig aantal kolommen: %d"), {value});
    FColCount = value;
    // Keeps the list exactly as long as FColCount, which the index checks rely on. Setting the
    // same count again also wipes the types, so set them afterwards.
    FColTypes.assign(static_cast<size_t>(value), ictPunt);
}

void TPuntenAfdrukModel::LoadFromIni(TCustomIniFile& ini, const QString& section)
{
    // Unlike the export options, missing keys here give fixed defaults and not the current values,
    // so loading replaces whatever the model held.
    FAllowStats = ini.ReadBool(section, QStringLiteral("AllowStats"), true);
    FAllowMax = ini.ReadBool(section, QStringLiteral("AllowMax"), true);
    // The default name is built from the section: a section "Lijst" gives "OIPLijst.arf".
    FFileName = ini.ReadString(section, QStringLiteral("FileName"), QStringLiteral("OIP") + section + QStringLiteral(".arf"));
    FOmschrijving = ini.ReadString(section, QStringLiteral("Description"), QString());
    // Has to come before the loop below, which writes into the list that this call sizes.
    SetColCount(ini.ReadInteger(section, QStringLiteral("ColCount"), 0));
    FFixedColCount = ini.ReadInteger(section, QStringLiteral("FixedCols"), 0);
    // Keys count from 1 and the list from 0: with 2 fixed columns out of 5, ColType3 to ColType5
    // fill indexes 2 to 4. A missing key counts as a grade column; an unknown text raises and
    // stops the load there.
    for (int n = FFixedColCount + 1; n <= FColCount; ++n) {
        const QString text = ini.ReadString(section, QStringLiteral("ColType%1").arg(n), QStringLiteral("punt"));
        // A negative FixedCols makes n start at 0 or lower, where no list entry exists.
        if (n >= 1)
            FColTypes[static_cast<size_t>(n - 1)] = Rapportingave::StrToIngaveCellType(text);
    }
}

void TPuntenAfdrukModel::SaveToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteBool(section, QStringLiteral("AllowStats"), FAllowStats);
    ini.WriteBool(section, QStringLiteral("AllowMax"), FAllowMax);
    ini.WriteString(section, QStringLiteral("FileName"), FFileName);
    ini.WriteString(section, QStringLiteral("Description"), FOmschrijving);
    ini.WriteInteger(section, QStringLiteral("ColCount"), FColCount);
    ini.WriteInteger(section, QStringLiteral("FixedCols"), FFixedColCount);
    // Fixed columns have no stored type; this removes keys left from an earlier save in which
    // those columns were not fixed.
    for (int n = 1; n <= FFixedColCount; ++n)
        ini.DeleteKey(section, QStringLiteral("ColType%1").arg(n));
    // Starts at 1 at the lowest, so a negative fixed count cannot lead to a negative list index.
    // The texts written, "Punt" and "Opmerking", are ones StrToIngaveCellType reads back.
    for (int n = std::max(FFixedColCount, 0) + 1; n <= FColCount; ++n)
        ini.WriteString(section, QStringLiteral("ColType%1").arg(n),
                        Rapportingave::IngaveCellTypeToStr(FColTypes[static_cast<size_t>(n - 1)]));
}

TPuntenAfdrukModellen::TPuntenAfdrukModellen(const QString& fileName)
    : TIniCollectionOf<TPuntenAfdrukModel>(QStringLiteral("Modellen"), QStringLiteral("Model"))
{
    LoadFromFile(fileName);
}
