/*
 * Holds the settings of a report card's style sheet in three parts, for columns, fonts and cell
 * format, and moves them to and from a blob field. The sheet owns its parts, and each part keeps a
 * plain pointer back to the sheet. A setter of the column or cell part compares, stores and then
 * follows that pointer to the sheet's owner to mark the recipe dirty; some column setters then
 * fire an event. Font definitions don't take that route and report changes only through their own
 * handlers. Loading first resets everything in place, so the stream is read over known defaults.
 */
#include "pupils/WebRapStylesheet.h"

#include "pupils/WebRapAfdruk.h"

#include "classes/Componentstream.h"
#include "db/Db.h"

using enum TWebRapVaktype;
using enum TWebRapStyleDefTypes;

// The stream names of the font styles are the platform's own, not those of
// TWebRapFontDefStyle (the bits are in the same order).
#define WEBRAP_FONTSTYLE_NAMES {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}

namespace {

// Reaches the recipe through the component owner of the sheet. A sheet with no owner, or one owned
// by something other than a recipe, makes this a no-op, so the same setters serve both stand-alone
// sheets and those inside a recipe.
void MarkRecipeDirty(TWebRapStyleSheet* styleSheet)
{
    // Parts can be constructed without a sheet, and their setters still end up here.
    if (!styleSheet)
        return;
    if (auto* recept = dynamic_cast<TWebRapAfdrukRecept*>(styleSheet->Owner()))
        recept->SetDirty(true);
}

} // namespace

// ---------------------------------------------------------------------------
// TWebRapFontDef

QUMO_BEGIN_CLASS(TWebRapFontDef, TPersistent)
    .String("Name", &TWebRapFontDef::Name, &TWebRapFontDef::SetName)
    .Int("Size", &TWebRapFontDef::Size, &TWebRapFontDef::SetSize)
    .Int("Color", &TWebRapFontDef::Color, &TWebRapFontDef::SetColor)
    .Set<TWebRapFontDefStyles>("Style", WEBRAP_FONTSTYLE_NAMES, &TWebRapFontDef::Style, &TWebRapFontDef::SetStyle)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapFontDef)

TWebRapFontDef::~TWebRapFontDef() = default;

// Copies field by field, so the target stays the same object and pointers to it remain valid. The
// cast also accepts descendants of TWebRapFontDef, of which only these four values are taken.
void TWebRapFontDef::Assign(const TPersistent& source)
{
    if (const auto* other = dynamic_cast<const TWebRapFontDef*>(&source)) {
        FName = other->FName;
        FSize = other->FSize;
        FColor = other->FColor;
        FStyle = other->FStyle;
        return;
    }
    TPersistent::Assign(source);
}

// Builds the text from declarations that each end in "; ", so more CSS can be appended directly.
// The family name is not part of the result. A black 12 bold font gives "color:#000000;
// font-size:12px; font-weight:bold; ".
QString TWebRapFontDef::AsCssStyle() const
{
    // CSS wants red first; the stored value has red in its low byte.
    const int rgb = WebRapTypes::ColorToRGB(FColor);
    // Swaps the outer two bytes and leaves green in place: 0x123456 holds red 0x56, green 0x34 and
    // blue 0x12, and becomes 0x563412.
    const int css = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    // The padding to six digits matters when red is small: pure green 0x00FF00 converts to "FF00"
    // and must be written as "00FF00" to be a valid six-digit colour.
    QString result = QStringLiteral("color:#%1; ").arg(QString::number(css, 16).toUpper(), 6, QLatin1Char('0'));
    // A size of zero or below writes no font-size, which leaves the size to whatever the
    // surrounding HTML sets.
    if (FSize > 0)
        result += QStringLiteral("font-size:%1px; ").arg(FSize);
    if (HasStyle(TWebRapFontDefStyle::fdsBold))
        result += QStringLiteral("font-weight:bold; ");
    if (HasStyle(TWebRapFontDefStyle::fdsItalic))
        result += QStringLiteral("font-style:italic; ");
    if (HasStyle(TWebRapFontDefStyle::fdsUnderline))
        result += QStringLiteral("text-decoration:underline; ");
    if (HasStyle(TWebRapFontDefStyle::fdsStrikeOut))
        result += QStringLiteral("text-decoration:line-through; ");
    return result;
}

// ---------------------------------------------------------------------------
// TWebRapStyleDef

QUMO_BEGIN_CLASS(TWebRapStyleDef, TCollectionItem)
    .String("Name", &TWebRapStyleDef::Name, &TWebRapStyleDef::SetName)
    .Object<TWebRapFontDef>("FontDef", &TWebRapStyleDef::FontDef)
    .Int("Color", &TWebRapStyleDef::Color, &TWebRapStyleDef::SetColor)
QUMO_END_CLASS

TWebRapStyleDef::TWebRapStyleDef()
    : FFontDef(new TWebRapFontDef)
{
}

TWebRapStyleDef::~TWebRapStyleDef()
{
    delete FFontDef;
}

// Copies into the font this definition already owns and never keeps the passed pointer, so the
// caller remains its owner. Unlike SetColor it does not compare contents: a different object with
// equal values still fires the event.
void TWebRapStyleDef::SetFontDef(const TWebRapFontDef* value)
{
    if (!value || value == FFontDef)
        return;
    FFontDef->Assign(*value);
    // The kind is derived from the position in the collection, so it is right only while the
    // definitions stand in enum order. The handler receives the caller's object, not the stored
    // copy.
    if (OnFontDefChange)
        OnFontDefChange(TWebRapStyleDefTypes(Index()), value);
}

void TWebRapStyleDef::SetColor(int value)
{
    if (value == FColor)
        return;
    // Stored before the event, so a handler that reads Color() already sees the new value.
    FColor = value;
    if (OnColorChange)
        OnColorChange(TWebRapStyleDefTypes(Index()), value);
}

// Leaves FName alone, so a definition keeps its identity when it takes over another one's look.
// The font's own family name is copied, as part of the font.
void TWebRapStyleDef::Assign(const TPersistent& source)
{
    if (const auto* other = dynamic_cast<const TWebRapStyleDef*>(&source)) {
        FFontDef->Assign(*other->FFontDef);
        FColor = other->FColor;
        return;
    }
    TCollectionItem::Assign(source);
}

// An unnamed definition falls back on the text the base collection item supplies.
QString TWebRapStyleDef::DisplayName() const
{
    return FName.isEmpty() ? TCollectionItem::DisplayName() : FName;
}

// ---------------------------------------------------------------------------
// TWebRapStyleDefs

QUMO_BEGIN_CLASS(TWebRapStyleDefs, TCollection)
QUMO_END_CLASS

TWebRapStyleDefs::~TWebRapStyleDefs() = default;

// A null definition is ignored and leaves the target as it was. The copy goes through Assign, so
// neither the name nor the handlers of the target change, and no event fires.
void TWebRapStyleDefs::SetDef(int Index, const TWebRapStyleDef* Value)
{
    if (Value)
        Items(Index)->Assign(*Value);
}

namespace {

// Translates a row type into a position in the style collection. The result -1 means that the row
// type has no style, and callers must test for it before indexing.
int StyleIndexForVaktype(TWebRapVaktype vakType)
{
    switch (vakType) {
    case vtBlokTotaal: return int(Totaal);
    case vtBlok: return int(Bloktotaal);
    case vtVak: return int(Vaktotaal);
    case vtOnderdeel: return int(Vakonderdeel);
    default: return -1;
    }
}

} // namespace

// Reads the item at the mapped position, so the collection must still hold its definitions in enum
// order. With the defaults every row type yields the window colour, because MakeDefaults sets no
// background.
int TWebRapStyleDefs::GetColorForVaktype(TWebRapVaktype AVakType) const
{
    const int index = StyleIndexForVaktype(AVakType);
    return index < 0 ? WebRapTypes::clWindow : Items(index)->Color();
}

// The result stays owned by its definition, so callers must not delete it. Changing the font
// through this pointer bypasses OnFontDefChange, which only SetFontDef fires.
TWebRapFontDef* TWebRapStyleDefs::GetFontDefForVakType(TWebRapVaktype AVakType) const
{
    const int index = StyleIndexForVaktype(AVakType);
    return index < 0 ? nullptr : Items(index)->FontDef();
}

// Rebuilds the collection from new objects. Pointers to earlier definitions, and the colour and
// font handlers set on them, do not carry over and must be fetched or set again afterwards.
void TWebRapStyleDefs::MakeDefaults()
{
    struct Default
    {
        qint8 Size;
        TWebRapFontDefStyles Style;
    };
    constexpr TWebRapFontDefStyles bold = WebRapStyleBit(TWebRapFontDefStyle::fdsBold);
    constexpr TWebRapFontDefStyles italic = WebRapStyleBit(TWebRapFontDefStyle::fdsItalic);
    // Indexed by the position of the name in StyleDefTypeNames(), so the rows must follow that
    // order, and a new style type needs a row here too. Position 0 gives Arial 14 bold italic,
    // position 5 Arial 16 bold.
    static constexpr Default defaults[] = {
        {14, TWebRapFontDefStyles(bold | italic)}, // Bloktotaal
        {12, bold},                                // Vaktotaal
        {11, bold},                                // Vakonderdeel
        {11, 0},                                   // Punt
        {12, 0},                                   // Periode
        {16, bold},                                // Totaal
        {11, bold},                                // Tekort
        {11, italic},                              // Opmerking
    };
    // Without this a second call would append eight more definitions behind the old ones, and
    // lookups by index would keep finding the old ones.
    Clear();
    const QStringList& names = WebRapTypes::StyleDefTypeNames();
    for (int i = 0; i < names.size(); ++i) {
        TWebRapStyleDef* def = Add();
        def->SetName(names.at(i));
        def->FontDef()->SetName(QStringLiteral("Arial"));
        def->FontDef()->SetSize(defaults[i].Size);
        def->FontDef()->SetColor(WebRapTypes::clBlack);
        def->FontDef()->SetStyle(defaults[i].Style);
    }
}

// ---------------------------------------------------------------------------
// TWebRapSSFontTypeStyleSheet

QUMO_BEGIN_CLASS(TWebRapSSFontTypeStyleSheet, TPersistent)
    .Collection<TWebRapStyleDefs>("StyleDefs", &TWebRapSSFontTypeStyleSheet::GetStyleDefs)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapSSFontTypeStyleSheet)

TWebRapSSFontTypeStyleSheet::TWebRapSSFontTypeStyleSheet(TWebRapStyleSheet* styleSheet)
    : FStyleSheet(styleSheet)
{
    // Fills the collection at construction, so a new part has all its styles before anyone asks
    // for one.
    GetStyleDefs();
}

TWebRapSSFontTypeStyleSheet::~TWebRapSSFontTypeStyleSheet()
{
    delete FStyleDefs;
}

// Defaults are made only together with a new collection; later calls return the same object with
// whatever edits it has received.
TWebRapStyleDefs* TWebRapSSFontTypeStyleSheet::GetStyleDefs()
{
    if (!FStyleDefs) {
        FStyleDefs = new TWebRapStyleDefs;
        FStyleDefs->MakeDefaults();
    }
    return FStyleDefs;
}

// The enum value serves directly as the collection index.
TWebRapStyleDef* TWebRapSSFontTypeStyleSheet::GetStyle(TWebRapStyleDefTypes AStyleDefType)
{
    return GetStyleDefs()->GetDef(int(AStyleDefType));
}

// Maps the block total differently from TWebRapStyleDefs::GetFontDefForVakType. With the defaults,
// vtBlokTotaal gives the Bloktotaal style here (14 bold italic), while the lookup there gives the
// Totaal font (16 bold).
TWebRapStyleDef* TWebRapSSFontTypeStyleSheet::GetStyle(TWebRapVaktype AVakType)
{
    switch (AVakType) {
    case vtBlokTotaal:
    case vtBlok: return GetStyle(Bloktotaal);
    case vtVak: return GetStyle(Vaktotaal);
    case vtOnderdeel: return GetStyle(Vakonderdeel);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// TWebRapCellOpmaak

QUMO_BEGIN_CLASS(TWebRapCellOpmaak, TPersistent)
    .Int("AantalDecimalen", &TWebRapCellOpmaak::AantalDecimalen, &TWebRapCellOpmaak::SetAantalDecimalen)
    .Bool("NulNietTonen", &TWebRapCellOpmaak::NulNietTonen, &TWebRapCellOpmaak::SetNulNietTonen)
    .Bool("GeenDecimalenBijGeheelgetal", &TWebRapCellOpmaak::GeenDecimalenBijGeheelgetal,
          &TWebRapCellOpmaak::SetGeenDecimalenBijGeheelgetal)
    .Int("TekortOnder", &TWebRapCellOpmaak::TekortOnder, &TWebRapCellOpmaak::SetTekortOnder)
    .Bool("TekortBerekenenNaAfronding", &TWebRapCellOpmaak::TekortBerekenenNaAfronding,
          &TWebRapCellOpmaak::SetTekortBerekenenNaAfronding)
    .Bool("TekortTonenMetOpmaak", &TWebRapCellOpmaak::TekortTonenMetOpmaak, &TWebRapCellOpmaak::SetTekortTonenMetOpmaak)
    .Bool("TekortTonenMetTekst", &TWebRapCellOpmaak::TekortTonenMetTekst, &TWebRapCellOpmaak::SetTekortTonenMetTekst)
    .String("TekortTekstVoor", &TWebRapCellOpmaak::TekortTekstVoor, &TWebRapCellOpmaak::SetTekortTekstVoor)
    .String("TekortTekstNa", &TWebRapCellOpmaak::TekortTekstNa, &TWebRapCellOpmaak::SetTekortTekstNa)
    .Bool("MaximumTonen", &TWebRapCellOpmaak::MaximumTonen, &TWebRapCellOpmaak::SetMaximumTonen)
    .String("Scheidingsteken", &TWebRapCellOpmaak::Scheidingsteken, &TWebRapCellOpmaak::SetScheidingsteken)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapCellOpmaak)

TWebRapCellOpmaak::TWebRapCellOpmaak(TWebRapStyleSheet* styleSheet)
    : FStyleSheet(styleSheet)
{
}

// FStyleSheet only points back to the sheet and is not owned, so nothing is freed here.
TWebRapCellOpmaak::~TWebRapCellOpmaak() = default;

// Shared path of all setters below. Assigning an equal value does nothing, so refreshing a screen
// with the current settings does not make the recipe dirty. Both arguments deduce V, so a setter's
// parameter must have exactly the type of its field.
template <class V>
void TWebRapCellOpmaak::Change(V& field, const V& value)
{
    if (field == value)
        return;
    field = value;
    MarkRecipeDirty(FStyleSheet);
}

void TWebRapCellOpmaak::SetAantalDecimalen(qint8 value) { Change(FAantalDecimalen, value); }
void TWebRapCellOpmaak::SetNulNietTonen(bool value) { Change(FNulNietTonen, value); }
void TWebRapCellOpmaak::SetGeenDecimalenBijGeheelgetal(bool value) { Change(FGeenDecimalenBijGeheelgetal, value); }
void TWebRapCellOpmaak::SetTekortOnder(qint8 value) { Change(FTekortOnder, value); }
void TWebRapCellOpmaak::SetTekortBerekenenNaAfronding(bool value) { Change(FTekortBerekenenNaAfronding, value); }
void TWebRapCellOpmaak::SetTekortTonenMetOpmaak(bool value) { Change(FTekortTonenMetOpmaak, value); }
void TWebRapCellOpmaak::SetTekortTonenMetTekst(bool value) { Change(FTekortTonenMetTekst, value); }
void TWebRapCellOpmaak::SetTekortTekstVoor(const QString& value) { Change(FTekortTekstVoor, value); }
void TWebRapCellOpmaak::SetTekortTekstNa(const QString& value) { Change(FTekortTekstNa, value); }
void TWebRapCellOpmaak::SetMaximumTonen(bool value) { Change(FMaximumTonen, value); }
void TWebRapCellOpmaak::SetScheidingsteken(const QString& value) { Change(FScheidingsteken, value); }

// Writes the fields directly, because going through Change would mark the recipe dirty. The values
// repeat the member initialisers in the class, so a new field needs its default in both places.
// The link to the sheet is kept.
void TWebRapCellOpmaak::Reset()
{
    FAantalDecimalen = 0;
    FNulNietTonen = false;
    FGeenDecimalenBijGeheelgetal = false;
    FTekortOnder = 0;
    FTekortBerekenenNaAfronding = false;
    FTekortTonenMetOpmaak = false;
    FTekortTonenMetTekst = false;
    FTekortTekstVoor.clear();
    FTekortTekstNa.clear();
    FMaximumTonen = false;
    FScheidingsteken.clear();
}

// ---------------------------------------------------------------------------
// TWebRapSSCellOpmaakStyleSheet

QUMO_BEGIN_CLASS(TWebRapSSCellOpmaakStyleSheet, TPersistent)
    .Object<TWebRapCellOpmaak>("CellOpmaak", &TWebRapSSCellOpmaakStyleSheet::GetCellOpmaak)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapSSCellOpmaakStyleSheet)

TWebRapSSCellOpmaakStyleSheet::TWebRapSSCellOpmaakStyleSheet(TWebRapStyleSheet* styleSheet)
    : FStyleSheet(styleSheet)
{
}

TWebRapSSCellOpmaakStyleSheet::~TWebRapSSCellOpmaakStyleSheet()
{
    delete FCellOpmaak;
}

// Hands the current back pointer to the new object, so that its setters can find the recipe.
TWebRapCellOpmaak* TWebRapSSCellOpmaakStyleSheet::GetCellOpmaak()
{
    if (!FCellOpmaak)
        FCellOpmaak = new TWebRapCellOpmaak(FStyleSheet);
    return FCellOpmaak;
}

// The cell format holds its own copy of the back pointer, so an existing one must be updated too,
// or its changes would still mark the recipe of the previous sheet. One created later takes the
// pointer from FStyleSheet.
void TWebRapSSCellOpmaakStyleSheet::SetStyleSheet(TWebRapStyleSheet* value)
{
    FStyleSheet = value;
    if (FCellOpmaak)
        FCellOpmaak->SetStyleSheet(value);
}

// ---------------------------------------------------------------------------
// TWebRapSSKolomStyleSheet

QUMO_BEGIN_CLASS(TWebRapSSKolomStyleSheet, TPersistent)
    .Bool("TotaalOverBlokken", &TWebRapSSKolomStyleSheet::TotaalOverBlokken, &TWebRapSSKolomStyleSheet::SetTotaalOverBlokken)
    .String("AfdrukOp", &TWebRapSSKolomStyleSheet::AfdrukOp, &TWebRapSSKolomStyleSheet::SetAfdrukOp)
    .Bool("TotaalFixedSchaal", &TWebRapSSKolomStyleSheet::TotaalFixedSchaal, &TWebRapSSKolomStyleSheet::SetTotaalFixedSchaal)
    .Bool("TotaalOnderaan", &TWebRapSSKolomStyleSheet::TotaalOnderaan, &TWebRapSSKolomStyleSheet::SetTotaalOnderaan)
    .Bool("TotaalFromVakOnderdeel", &TWebRapSSKolomStyleSheet::TotaalFromVakOnderdeel,
          &TWebRapSSKolomStyleSheet::SetTotaalFromVakOnderdeel)
    .Bool("TotaalPuntAsTotaal", &TWebRapSSKolomStyleSheet::TotaalPuntAsTotaal,
          &TWebRapSSKolomStyleSheet::SetTotaalPuntAsTotaal)
    .Bool("ShowBlok", &TWebRapSSKolomStyleSheet::ShowBlok, &TWebRapSSKolomStyleSheet::SetShowBlok)
    .Bool("BlokNoTotals", &TWebRapSSKolomStyleSheet::BlokNoTotals, &TWebRapSSKolomStyleSheet::SetBlokNoTotals)
    .Bool("BlokPuntAsBlok", &TWebRapSSKolomStyleSheet::BlokPuntAsBlok, &TWebRapSSKolomStyleSheet::SetBlokPuntAsBlok)
    .Bool("BlokFromVakOnderdeel", &TWebRapSSKolomStyleSheet::BlokFromVakOnderdeel,
          &TWebRapSSKolomStyleSheet::SetBlokFromVakOnderdeel)
    .Bool("BlokOnderaan", &TWebRapSSKolomStyleSheet::BlokOnderaan, &TWebRapSSKolomStyleSheet::SetBlokOnderaan)
    .Bool("ShowVak", &TWebRapSSKolomStyleSheet::ShowVak, &TWebRapSSKolomStyleSheet::SetShowVak)
    .Bool("VakNoTotals", &TWebRapSSKolomStyleSheet::VakNoTotals, &TWebRapSSKolomStyleSheet::SetVakNoTotals)
    .Bool("VakPuntAsVak", &TWebRapSSKolomStyleSheet::VakPuntAsVak, &TWebRapSSKolomStyleSheet::SetVakPuntAsVak)
    .Bool("VakOnderaan", &TWebRapSSKolomStyleSheet::VakOnderaan, &TWebRapSSKolomStyleSheet::SetVakOnderaan)
    .Bool("OpmerkingInVak", &TWebRapSSKolomStyleSheet::OpmerkingInVak, &TWebRapSSKolomStyleSheet::SetOpmerkingInVak)
    .Bool("OPmerkingInVakOnderdeel", &TWebRapSSKolomStyleSheet::OPmerkingInVakOnderdeel,
          &TWebRapSSKolomStyleSheet::SetOPmerkingInVakOnderdeel)
    .Bool("CodeKolom", &TWebRapSSKolomStyleSheet::CodeKolom, &TWebRapSSKolomStyleSheet::SetCodeKolom)
    .Bool("PeriodeOmschrijving", &TWebRapSSKolomStyleSheet::PeriodeOmschrijving,
          &TWebRapSSKolomStyleSheet::SetPeriodeOmschrijving)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapSSKolomStyleSheet)

TWebRapSSKolomStyleSheet::TWebRapSSKolomStyleSheet(TWebRapStyleSheet* styleSheet)
    : FStyleSheet(styleSheet)
{
}

TWebRapSSKolomStyleSheet::~TWebRapSSKolomStyleSheet() = default;

// Does the same as its namesake in TWebRapCellOpmaak, but also reports whether anything changed,
// so that setters fire their event for real changes only. The recipe is already marked dirty when
// the event runs.
template <class V>
bool TWebRapSSKolomStyleSheet::Change(V& field, const V& value)
{
    if (field == value)
        return false;
    field = value;
    MarkRecipeDirty(FStyleSheet);
    return true;
}

void TWebRapSSKolomStyleSheet::SetTotaalOverBlokken(bool value)
{
    // Change must stay the left operand: with the handler test first, a sheet without a handler
    // would never store the value. The other setters with events rely on the same order.
    if (Change(FTotaalOverBlokken, value) && OnHoofdingSelected)
        OnHoofdingSelected(vtBlokTotaal, value);
}

void TWebRapSSKolomStyleSheet::SetAfdrukOp(const QString& value)
{
    if (Change(FAfdrukOp, value) && OnChangeAfdrukOp)
        OnChangeAfdrukOp();
}

// Shares its event with SetAfdrukOp. The event has no arguments, so a handler has to read both
// properties to learn the current scale.
void TWebRapSSKolomStyleSheet::SetTotaalFixedSchaal(bool value)
{
    if (Change(FTotaalFixedSchaal, value) && OnChangeAfdrukOp)
        OnChangeAfdrukOp();
}

void TWebRapSSKolomStyleSheet::SetTotaalOnderaan(bool value)
{
    if (Change(FTotaalOnderaan, value) && OnTotaalOnderaanChanged)
        OnTotaalOnderaanChanged();
}

// Setters written on one line like this have no event: they store and mark dirty, and a display
// that depends on them must be refreshed by other means.
void TWebRapSSKolomStyleSheet::SetTotaalFromVakOnderdeel(bool value) { Change(FTotaalFromVakOnderdeel, value); }
void TWebRapSSKolomStyleSheet::SetTotaalPuntAsTotaal(bool value) { Change(FTotaalPuntAsTotaal, value); }

void TWebRapSSKolomStyleSheet::SetShowBlok(bool value)
{
    if (Change(FShowBlok, value) && OnHoofdingSelected)
        OnHoofdingSelected(vtBlok, value);
}

void TWebRapSSKolomStyleSheet::SetBlokNoTotals(bool value)
{
    // The property says "no totals" while the event says "show", hence the negation:
    // SetBlokNoTotals(true) on a changed value calls the handler with (vtBlok, false).
    if (Change(FBlokNoTotals, value) && OnShowOrHideBloktotalen)
        OnShowOrHideBloktotalen(vtBlok, !value);
}

void TWebRapSSKolomStyleSheet::SetBlokPuntAsBlok(bool value) { Change(FBlokPuntAsBlok, value); }
void TWebRapSSKolomStyleSheet::SetBlokFromVakOnderdeel(bool value) { Change(FBlokFromVakOnderdeel, value); }

void TWebRapSSKolomStyleSheet::SetBlokOnderaan(bool value)
{
    // The event argument is the new position, true for the bottom, not a request to toggle.
    if (Change(FBlokOnderaan, value) && OnSwapHoofding)
        OnSwapHoofding(vtBlok, value);
}

void TWebRapSSKolomStyleSheet::SetShowVak(bool value)
{
    if (Change(FShowVak, value) && OnHoofdingSelected)
        OnHoofdingSelected(vtVak, value);
}

void TWebRapSSKolomStyleSheet::SetVakNoTotals(bool value)
{
    // Negated for the same reason as in SetBlokNoTotals; only the row type differs.
    if (Change(FVakNoTotals, value) && OnShowOrHideBloktotalen)
        OnShowOrHideBloktotalen(vtVak, !value);
}

void TWebRapSSKolomStyleSheet::SetVakPuntAsVak(bool value) { Change(FVakPuntAsVak, value); }

void TWebRapSSKolomStyleSheet::SetVakOnderaan(bool value)
{
    if (Change(FVakOnderaan, value) && OnSwapHoofding)
        OnSwapHoofding(vtVak, value);
}

void TWebRapSSKolomStyleSheet::SetOpmerkingInVak(bool value) { Change(FOpmerkingInVak, value); }
void TWebRapSSKolomStyleSheet::SetOPmerkingInVakOnderdeel(bool value) { Change(FOPmerkingInVakOnderdeel, value); }
void TWebRapSSKolomStyleSheet::SetCodeKolom(bool value) { Change(FCodeKolom, value); }

void TWebRapSSKolomStyleSheet::SetPeriodeOmschrijving(bool value)
{
    if (Change(FPeriodeOmschrijving, value) && OnShowPeriodeOmschrijvingChanged)
        OnShowPeriodeOmschrijvingChanged();
}

// Parts have no flag of their own, so no setting in this class can deselect them.
bool TWebRapSSKolomStyleSheet::VakOmschrijvingSelected(TWebRapVaktype AVakType) const
{
    switch (AVakType) {
    case vtBlokTotaal: return FTotaalOverBlokken;
    case vtBlok: return FShowBlok;
    case vtVak: return FShowVak;
    case vtOnderdeel: return true;
    default: return false;
    }
}

// Bypasses Change, so neither the recipe nor the handlers notice. The handlers themselves are left
// attached, and a screen that shows these values must refresh itself. A new field must be added
// here as well as in the class.
void TWebRapSSKolomStyleSheet::Reset()
{
    FTotaalOverBlokken = false;
    FAfdrukOp.clear();
    FTotaalFixedSchaal = false;
    FTotaalOnderaan = false;
    FTotaalFromVakOnderdeel = false;
    FTotaalPuntAsTotaal = false;
    FShowBlok = false;
    FBlokNoTotals = false;
    FBlokPuntAsBlok = false;
    FBlokFromVakOnderdeel = false;
    FBlokOnderaan = false;
    FShowVak = false;
    FVakNoTotals = false;
    FVakPuntAsVak = false;
    FVakOnderaan = false;
    FOpmerkingInVak = false;
    FOPmerkingInVakOnderdeel = false;
    FCodeKolom = false;
    FPeriodeOmschrijving = false;
}

// ---------------------------------------------------------------------------
// TWebRapStyleSheet

QUMO_BEGIN_CLASS(TWebRapStyleSheet, TComponent)
    .Object<TWebRapSSKolomStyleSheet>("KolomStyleSheet", &TWebRapStyleSheet::GetKolomStyleSheet)
    .Object<TWebRapSSFontTypeStyleSheet>("FontTypeStyleSheet", &TWebRapStyleSheet::GetFontTypeStyleSheet)
    .Object<TWebRapSSCellOpmaakStyleSheet>("CellOpmaakStyleSheet", &TWebRapStyleSheet::GetopmaakStyleSheet)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapStyleSheet)

TWebRapStyleSheet::TWebRapStyleSheet(TComponent* AOwner)
    : TComponent(AOwner)
    , FSubComponent(true)
{
    // The parts receive this while the sheet is still under construction, which works because
    // their constructors only store the pointer.
    GetKolomStyleSheet();
    GetFontTypeStyleSheet();
    GetopmaakStyleSheet();
}

TWebRapStyleSheet::~TWebRapStyleSheet()
{
    delete FKolomStyleSheet;
    delete FFontTypeStyleSheet;
    delete FCellOpmaakStyleSheet;
}

TWebRapSSKolomStyleSheet* TWebRapStyleSheet::GetKolomStyleSheet()
{
    if (!FKolomStyleSheet)
        FKolomStyleSheet = new TWebRapSSKolomStyleSheet(this);
    return FKolomStyleSheet;
}

// The new part must be heap-allocated and belong to no other sheet, since this one will delete it.
// Event handlers live on the part, so those of the old part vanish with it. Passing null is
// allowed: the next GetKolomStyleSheet builds a fresh default part.
void TWebRapStyleSheet::SetKolomStyleSheet(TWebRapSSKolomStyleSheet* value)
{
    // Setting the current part again must stop here, or the delete below would destroy the object
    // that is about to be kept.
    if (value == FKolomStyleSheet)
        return;
    delete FKolomStyleSheet;
    FKolomStyleSheet = value;
    // Redirects the part's back pointer, so that its later changes mark the recipe of this sheet.
    if (value)
        value->SetStyleSheet(this);
}

TWebRapSSFontTypeStyleSheet* TWebRapStyleSheet::GetFontTypeStyleSheet()
{
    if (!FFontTypeStyleSheet)
        FFontTypeStyleSheet = new TWebRapSSFontTypeStyleSheet(this);
    return FFontTypeStyleSheet;
}

// Follows the ownership rules of SetKolomStyleSheet. Pointers to style definitions of the old part
// are invalid afterwards.
void TWebRapStyleSheet::SetFontTypeStyleSheet(TWebRapSSFontTypeStyleSheet* value)
{
    if (value == FFontTypeStyleSheet)
        return;
    delete FFontTypeStyleSheet;
    FFontTypeStyleSheet = value;
    if (value)
        value->SetStyleSheet(this);
}

TWebRapSSCellOpmaakStyleSheet* TWebRapStyleSheet::GetopmaakStyleSheet()
{
    if (!FCellOpmaakStyleSheet)
        FCellOpmaakStyleSheet = new TWebRapSSCellOpmaakStyleSheet(this);
    return FCellOpmaakStyleSheet;
}

void TWebRapStyleSheet::SetCellOpmaakStyleSheet(TWebRapSSCellOpmaakStyleSheet* value)
{
    if (value == FCellOpmaakStyleSheet)
        return;
    delete FCellOpmaakStyleSheet;
    FCellOpmaakStyleSheet = value;
    // This call also passes the pointer on to the cell format inside the part.
    if (value)
        value->SetStyleSheet(this);
}

void TWebRapStyleSheet::ResetToDefaults()
{
    // In place, so that the handlers the print grid set on the parts stay.
    GetKolomStyleSheet()->Reset();
    // The part and its collection survive, but the definitions in it are replaced, so handlers set
    // on single definitions do not stay.
    GetFontTypeStyleSheet()->GetStyleDefs()->MakeDefaults();
    GetopmaakStyleSheet()->GetCellOpmaak()->Reset();
}

void TWebRapStyleSheet::LoadFromBlobField(TField* ABlobField)
{
    // Comes before the null check, so an empty field yields a default sheet and not the previous
    // record's settings. It also gives any property absent from the stream its default. If reading
    // then throws, the earlier contents are already gone.
    ResetToDefaults();
    if (!ABlobField || ABlobField->IsNull())
        return;
    Componentstream::BytesToObject(ABlobField->AsBytes(), this);
}

// Leaves the recipe's dirty mark untouched; clearing it is up to the caller.
void TWebRapStyleSheet::SaveToBlobField(TField* ABlobField) const
{
    if (!ABlobField)
        return;
    ABlobField->SetAsBytes(Componentstream::ObjectToBytes(*this));
}
