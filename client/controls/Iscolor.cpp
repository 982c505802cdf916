/*
 * Keeps one process-wide list of institution colours and answers from it which colour a grid row
 * gets. A grid asks through the callback installed on it; the callback finds the row's
 * institution, tries the entry found last, then searches by id or by code, and converts the result
 * to a QColor. The list owns its entries through raw pointers, while the code index and the last
 * match only borrow them, so whatever frees an entry has to drop both. Reading the settings
 * recolours existing entries only, so the list must be filled first. The rest sets up the
 * code-table datasets and the combo that shows one of them.
 */
#include "Iscolor.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "pupils/WebRapTypes.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>
#include <QSignalBlocker>

#include <memory>

namespace {

const QString Section = QStringLiteral("InstKleuren");

// Owner of the TInstColor objects hung on List; CodeIndex and LastMatch point to the same objects
// without owning them.
struct TColorState
{
    TColorState()
    {
        // Find is a binary search, so the list has to be sorted from the start. The order is that
        // of text: "10" comes before "9".
        List.SetSorted(true);
    }
    ~TColorState() { Clear(); }

    void Clear()
    {
        // The list holds plain object pointers, so the entries are freed here before the list lets
        // go of them. The index and the last match would point to freed entries if they were kept.
        for (int i = 0; i < List.Count(); ++i)
            delete static_cast<TInstColor*>(List.Objects(i));
        List.Clear();
        CodeIndex.reset();
        LastMatch = nullptr;
    }

    TStringList List;
    // Built on the first look-up by code after the list was (re)filled.
    std::unique_ptr<TStringList> CodeIndex;
    TInstColor* LastMatch = nullptr;
    bool UseColors = true;
    TColor Unknown = Adminprefs::clWindow;
};

TColorState& State()
{
    // Built on the first call, so code that runs during start-up can use the state without
    // depending on the order in which globals are initialised.
    static TColorState state;
    return state;
}

// The institution of a grid row: its id, or its code when the grid shows
// codes; false when the row does not tell.
bool RowInstitution(const TQumoDBgrid& grid, const TGridRow& row, int& id, QString& code, bool& byCode)
{
    byCode = false;
    id = -1;
    code.clear();
    // An IS_ID column settles the matter even when its value is null: the id is then -1 and the
    // code column is not consulted. The row is still reported as told, so it normally ends up in
    // the unknown colour rather than unpainted.
    if (grid.ColumnByName(QStringLiteral("IS_ID")) >= 0) {
        const QVariant value = row.Value(QStringLiteral("IS_ID"));
        id = value.isNull() || !value.isValid() ? -1 : value.toInt();
        return true;
    }
    if (grid.ColumnByName(QStringLiteral("IS_CODE")) >= 0) {
        code = row.AsString(QStringLiteral("IS_CODE"));
        // An empty code leaves `byCode` false and `id` at -1, so the caller looks up id -1 instead
        // of searching for an empty code.
        byCode = !code.isEmpty();
        return true;
    }
    auto* cds = dynamic_cast<TQumoClientDataSet*>(grid.DataSet());
    // An open dataset knows its parameters; painting asks the server nothing.
    if (cds && cds->Active()) {
        // The parameter holds for the whole dataset, so all rows of such a grid get the same
        // institution.
        if (const TParam* param = cds->FindParam(QStringLiteral("IS_ID"))) {
            id = param->IsNull() ? -1 : param->AsInteger();
            return true;
        }
    }
    return false;
}

// The grid's current row is the dataset's current record: the grid follows
// the dataset's cursor.
bool IsFocused(const TQumoDBgrid& grid, int row)
{
    const TDataSet* ds = grid.DataSet();
    // RecNo counts from 1 and grid rows from 0: record 3 is row 2.
    return ds && ds->Active() && ds->RecNo() - 1 == row;
}

} // namespace

TInstColor::TInstColor(int AnID, const QString& ACode, const QString& AName, TColor AColor)
    : FID(AnID)
    , FCode(ACode)
    , FName(AName)
    , FColor(AColor)
{
}

namespace Iscolor {

bool& UseInstellingColors()
{
    return State().UseColors;
}

TColor& UnknownInstellingColor()
{
    return State().Unknown;
}

TStringList& InstellingColorList()
{
    return State().List;
}

// The list is keyed by text, so the id is turned into its decimal form before the search. The
// pointer stays the list's property and is valid until the entry is removed.
TInstColor* GetInstColorFromID(int id)
{
    int index = -1;
    if (!State().List.Find(QString::number(id), index))
        return nullptr;
    return static_cast<TInstColor*>(State().List.Objects(index));
}

TInstColor* GetInstColorFromCode(const QString& code)
{
    TColorState& state = State();
    // The index is a snapshot of the list. Adding through SetInstColor, RemoveInstColor and
    // ClearColorCodes discard it, and the next look-up by code builds it again.
    if (!state.CodeIndex) {
        state.CodeIndex = std::make_unique<TStringList>();
        state.CodeIndex->SetSorted(true);
        // Of institutions that share a code, the first in the list counts.
        state.CodeIndex->SetDuplicates(dupIgnore);
        // Filling in list order decides who wins a shared code: if ids 9 and 10 have the same
        // code, "10" sorts first and its entry is kept.
        for (int i = 0; i < state.List.Count(); ++i) {
            auto* entry = static_cast<TInstColor*>(state.List.Objects(i));
            state.CodeIndex->AddObject(entry->Code(), entry);
        }
    }
    int index = -1;
    if (!state.CodeIndex->Find(code, index))
        return nullptr;
    return static_cast<TInstColor*>(state.CodeIndex->Objects(index));
}

TColor GetISColorFromID(int id)
{
    const TInstColor* entry = GetInstColorFromID(id);
    return entry ? entry->Color() : State().Unknown;
}

TColor GetISColorFromCode(const QString& code)
{
    const TInstColor* entry = GetInstColorFromCode(code);
    return entry ? entry->Color() : State().Unknown;
}

void SetInstColor(int id, const QString& code, const QString& name, TColor color)
{
    // An existing entry keeps its code and name and takes only the colour, so the code index stays
    // valid and is not rebuilt.
    if (TInstColor* entry = GetInstColorFromID(id)) {
        entry->SetColor(color);
        return;
    }
    State().List.AddObject(QString::number(id), new TInstColor(id, code, name, color));
    // The new entry's code is not in an index built earlier, so that index is dropped.
    State().CodeIndex.reset();
}

void RemoveInstColor(int id)
{
    TColorState& state = State();
    int index = -1;
    if (!state.List.Find(QString::number(id), index))
        return;
    auto* entry = static_cast<TInstColor*>(state.List.Objects(index));
    // The entry is freed last, after the last match, the list and the index have stopped referring
    // to it.
    if (state.LastMatch == entry)
        state.LastMatch = nullptr;
    state.List.Delete(index);
    state.CodeIndex.reset();
    delete entry;
}

void ClearColorCodes()
{
    State().Clear();
}

QColor SetISColorScheme(const TQumoDBgrid& grid, const TGridRow& row, bool focused)
{
    TColorState& state = State();
    // An invalid QColor tells the grid to leave the row alone, so the current record keeps its
    // normal highlight.
    if (focused || !state.UseColors || !grid.DataSet())
        return {};
    int id = -1;
    QString code;
    bool byCode = false;
    if (!RowInstitution(grid, row, id, code, byCode))
        return {};
    const TInstColor* last = state.LastMatch;
    // The code comparison ignores case, as the search in the index does. The colour is read from
    // the entry each time, so a changed colour shows at the next paint without resetting the last
    // match.
    if (last && (byCode ? last->Code().compare(code, Qt::CaseInsensitive) == 0 : last->ID() == id))
        return ColorToQColor(last->Color());
    // An institution without an entry stores nullptr here, so its next row searches again; the
    // unknown colour is returned meanwhile.
    state.LastMatch = byCode ? GetInstColorFromCode(code) : GetInstColorFromID(id);
    return ColorToQColor(state.LastMatch ? state.LastMatch->Color() : state.Unknown);
}

QColor SetOSPOmgezetColor(const TQumoDBgrid& grid, const TGridRow& row, bool focused, const QString& fieldName)
{
    if (focused || !grid.DataSet() || grid.ColumnByName(fieldName) < 0)
        return {};
    const QVariant value = row.Value(fieldName);
    if (value.isNull() || !value.isValid() || value.toString().isEmpty())
        return {};
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Zero counts as a filled reference: 0 and 125 paint the row red, while -1 and "abc" leave it
    // as it is.
    if (!ok || number < 0)
        return {};
    return ColorToQColor(Adminprefs::clRed);
}

void UseISColorScheme(TQumoDBgrid& grid)
{
    // The callback refers to the grid it is installed on and works out the focus at each call, so
    // it follows the cursor.
    grid.SetOnGetRowColor(
        [&grid](const TGridRow& row) { return SetISColorScheme(grid, row, IsFocused(grid, row.Row())); });
}

void UseOSPOmgezetColor(TQumoDBgrid& grid, const QString& fieldName)
{
    // The field name is captured by value because painting happens long after the caller's string
    // may be gone.
    grid.SetOnGetRowColor([&grid, fieldName](const TGridRow& row) {
        return SetOSPOmgezetColor(grid, row, IsFocused(grid, row.Row()), fieldName);
    });
}

TColor QColorToColor(const QColor& color)
{
    // Red goes in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF. The alpha channel
    // is dropped.
    return TColor((quint32(color.blue()) << 16) | (quint32(color.green()) << 8) | quint32(color.red()));
}

QColor ColorToQColor(TColor color)
{
    const quint32 bits = quint32(color);
    // System colours: high byte FF, or 80 as older settings keep them.
    const quint32 high = bits & 0xFF000000u;
    // The palette is only asked when an application object exists. The low byte picks the role, so
    // 0xFF00000F gives 15, the button face. Without an application, or for an index not listed
    // here, the conversion at the end decides.
    if ((high == 0xFF000000u || high == 0x80000000u) && QApplication::instance()) {
        const QPalette palette = QApplication::palette();
        switch (bits & 0xFFu) {
        case 5: // window background
            return palette.color(QPalette::Base);
        case 8: // window text
            return palette.color(QPalette::Text);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15: // button face
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            break;
        }
    }
    return WebRapTypes::ColorToQColor(color);
}

void ReadInstColors(TCustomIniFile& ini)
{
    TColorState& state = State();
    // The present values serve as defaults, so a key that is not in the settings changes nothing.
    state.UseColors = ini.ReadBool(Section, QStringLiteral("UseColors"), state.UseColors);
    state.Unknown = ini.ReadInteger(Section, QStringLiteral("UnknownColor"), state.Unknown);
    const int count = ini.ReadInteger(Section, QStringLiteral("Count"), 0);
    for (int i = 0; i < count; ++i) {
        const QString entry = ini.ReadString(Section, QStringLiteral("Kleur%1").arg(i), QString());
        const qsizetype comma = entry.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        // "12,255" has its comma at position 2, which gives id 12 and colour 255. -1 marks a part
        // that does not parse, so a line with -1 as id or colour is skipped too.
        const int id = Sysutils::StrToIntDef(entry.left(comma), -1);
        const int color = Sysutils::StrToIntDef(entry.mid(comma + 1), -1);
        if (id == -1 || color == -1)
            continue;
        // Ids that are not in the list are ignored. SetColor leaves Modified alone, so colours
        // read here do not by themselves cause the list to be written back.
        if (TInstColor* colour = GetInstColorFromID(id))
            colour->SetColor(color);
    }
}

void WriteInstColors(TCustomIniFile& ini)
{
    TColorState& state = State();
    ini.WriteBool(Section, QStringLiteral("UseColors"), state.UseColors);
    ini.WriteInteger(Section, QStringLiteral("UnknownColor"), state.Unknown);
    // One modified entry is enough to write the whole list, because the "Kleur" keys are numbered
    // by list position and have to agree with Count. The two general settings above are written
    // regardless.
    bool modified = false;
    for (int i = 0; i < state.List.Count() && !modified; ++i)
        modified = static_cast<TInstColor*>(state.List.Objects(i))->Modified();
    if (!modified)
        return;
    for (int i = 0; i < state.List.Count(); ++i) {
        const auto* entry = static_cast<TInstColor*>(state.List.Objects(i));
        ini.WriteString(Section, QStringLiteral("Kleur%1").arg(i),
                        QStringLiteral("%1,%2").arg(entry->ID()).arg(entry->Color()));
    }
    ini.WriteInteger(Section, QStringLiteral("Count"), state.List.Count());
}

} // namespace Iscolor

// --- code-table datasets

TInstellingParamClientDataset::TInstellingParamClientDataset(std::shared_ptr<TCustomQumoConnection> connection)
    : TQumoParamClientDataset(QString(), std::move(connection))
    , FEditFormClass(QStringLiteral("TISParamsForm"))
    , FKeyParamName(QStringLiteral("IS_ID"))
{
    SetProvName(QStringLiteral("DSPSelectISParam"));
    LocalParams().CreateParam(TFieldType::ftInteger, FKeyParamName);
}

TInstellingParamClientDataset::~TInstellingParamClientDataset() = default;

TVWOParamsClientDataset::TVWOParamsClientDataset(const QString& paramType,
                                                 std::shared_ptr<TCustomQumoConnection> connection)
    : TQumoParamClientDataset(QString(), std::move(connection))
    , FEditFormClass(QStringLiteral("TVWOParamsForm"))
{
    SetProvName(QStringLiteral("DSPSelectVWOParamsForCDS"));
    // Without a type the dataset is left unset, and SetParamType has to be called later.
    if (!paramType.isEmpty())
        SetParamType(paramType);
}

TVWOParamsClientDataset::~TVWOParamsClientDataset() = default;

TVWOQumoParamLookupCombo::TVWOQumoParamLookupCombo(QWidget* parent)
    : TQumoParamLookupCombo(parent)
{
    setMinimumWidth(GetlookupComboWidth());
    setMaximumWidth(GetlookupComboWidth());
    setMinimumContentsLength(0);
}

TVWOQumoParamLookupCombo::~TVWOQumoParamLookupCombo() = default;

void TVWOQumoParamLookupCombo::SetParamType(const QString& type)
{
    // The type is stored first because ReloadItems tests it: an empty type leaves just the blank
    // item. The table is created without a connection; ReloadItems gives it one before opening it.
    FVWOParamType = type;
    if (!FVWOTable)
        FVWOTable = std::make_unique<TVWOParamsClientDataset>(type);
    else
        FVWOTable->SetParamType(type);
    ReloadItems();
}

std::shared_ptr<TCustomQumoConnection> TVWOQumoParamLookupCombo::TableConnection()
{
    // The rows the combo edits tell where it works; unbound, the screen it
    // sits on; neither, the process-wide connection.
    if (const auto* rows = dynamic_cast<const TQumoClientDataSet*>(Link().DataSet()); rows && rows->OwnConnection())
        return rows->OwnConnection();
    // Walks up through the parents, so the nearest form with a connection of its own wins over the
    // forms around it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (const auto* form = dynamic_cast<const TQumoForm*>(w); form && form->FindOwnConnection())
            return form->FindOwnConnection();
    return Connection::Default();
}

void TVWOQumoParamLookupCombo::ReloadItems()
{
    // Clearing and refilling moves the current index several times; blocking the signals keeps
    // listeners from taking that for a choice by the user.
    const QSignalBlocker blocker(this);
    clear();
    // The blank item is always at index 0, which the selection at the end relies on.
    addItem(QString(), QVariant(qint64(-1)));
    if (FVWOTable && !FVWOParamType.isEmpty()) {
        // The combo may have been moved or bound since the last load. The table is closed before
        // it changes connection, so the rows are then read again from the new one.
        if (const auto connection = TableConnection(); connection && connection != FVWOTable->OwnConnection()) {
            FVWOTable->Close();
            FVWOTable->SetConnection(connection);
        }
        if (!FVWOTable->Active())
            FVWOTable->Open();
        TField* id = FVWOTable->FieldByName(QStringLiteral("P_ID"));
        TField* code = FVWOTable->FieldByName(QStringLiteral("P_CODE"));
        TField* text = FVWOTable->FieldByName(QStringLiteral("P_OMSCHRIJVING"));
        for (FVWOTable->First(); !FVWOTable->Eof(); FVWOTable->Next()) {
            addItem(text->AsString(), QVariant(id->AsLargeInt()));
            setItemData(count() - 1, code->AsString(), Qt::ToolTipRole);
        }
    }
    TField* field = Link().Field();
    // A null or unbound field selects the blank item. An id that is not in the table makes
    // findData return -1, which also falls back to index 0.
    const int index = field && !field->IsNull() ? findData(QVariant(field->AsLargeInt())) : 0;
    setCurrentIndex(index >= 0 ? index : 0);
    if (view())
        view()->setMinimumWidth(GetCodeWidth());
}
