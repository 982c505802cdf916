#pragma once
// The style sheet of a web report card: which header rows appear and where,
// how totals and score cells are computed and shown, and which font and
// colour each kind of row or cell gets. The web-report screens store it as a
// component stream in a blob column; a print recipe (WebRapAfdruk) owns one
// and streams it inline.
//
//     TWebRapStyleSheet sheet(nullptr);
//     sheet.LoadFromBlobField(dataSet.FieldByName("WRS_STYLESHEET"));
//     sheet.GetKolomStyleSheet()->SetShowBlok(true);
//     sheet.SaveToBlobField(dataSet.FieldByName("WRS_STYLESHEET"));
//
// The setters of the column part and the cell format store only real
// changes; each change marks the owning recipe dirty (when the sheet belongs
// to one) and the column part then tells the print grid through its events.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "pupils/WebRapTypes.h"

#include <QString>

#include <functional>

class TField;
class TWebRapStyleSheet;

// A font: family, size in points, colour and styles.
class SCHOOLCORE_EXPORT TWebRapFontDef : public TPersistent
{
    QUMO_CLASS(TWebRapFontDef)
public:
    TWebRapFontDef() = default;
    ~TWebRapFontDef() override;

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    qint8 Size() const { return FSize; }
    void SetSize(qint8 value) { FSize = value; }
    // Platform colour value (low byte red).
    int Color() const { return FColor; }
    void SetColor(int value) { FColor = value; }
    TWebRapFontDefStyles Style() const { return FStyle; }
    void SetStyle(TWebRapFontDefStyles value) { FStyle = value; }
    bool HasStyle(TWebRapFontDefStyle style) const { return (FStyle & WebRapStyleBit(style)) != 0; }

    // Copies the four values from another font definition; anything else
    // raises EConvertError.
    void Assign(const TPersistent& source) override;

    // An inline CSS style: "color:#RRGGBB; ", "font-size:<n>px; " when the
    // size is above 0, then "font-weight:bold; ", "font-style:italic; ",
    // "text-decoration:underline; ", "text-decoration:line-through; " for the
    // styles held. System colours are resolved to their RGB value.
    QString AsCssStyle() const;

private:
    QString FName;
    qint8 FSize = 0;
    int FColor = 0;
    TWebRapFontDefStyles FStyle = 0;
};

// One style definition: a name, a font and a background colour.
class SCHOOLCORE_EXPORT TWebRapStyleDef : public TCollectionItem
{
    QUMO_CLASS(TWebRapStyleDef)
public:
    TWebRapStyleDef();
    ~TWebRapStyleDef() override;

    const QString& Name() const { return FName; }
    QString GetName() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // Owned; never nullptr.
    TWebRapFontDef* FontDef() const { return FFontDef; }
    // A different object: its values are copied, then OnFontDefChange.
    void SetFontDef(const TWebRapFontDef* value);
    int Color() const { return FColor; }
    // A changed value is stored, then OnColorChange.
    void SetColor(int value);

    // Font and colour, not the name; no events.
    void Assign(const TPersistent& source) override;
    QString DisplayName() const override;

    // The kind passed is the item's index.
    std::function<void(TWebRapStyleDefTypes kind, int color)> OnColorChange;
    std::function<void(TWebRapStyleDefTypes kind, const TWebRapFontDef* fontDef)> OnFontDefChange;

private:
    QString FName;
    TWebRapFontDef* FFontDef;
    int FColor = WebRapTypes::clWindow;
};

// The style definitions, one per TWebRapStyleDefTypes value, in that order.
class SCHOOLCORE_EXPORT TWebRapStyleDefs : public TCollectionOf<TWebRapStyleDef>
{
    QUMO_CLASS(TWebRapStyleDefs)
public:
    TWebRapStyleDefs() = default;
    ~TWebRapStyleDefs() override;

    TWebRapStyleDef* AddDef() { return Add(); }
    TWebRapStyleDef* GetDef(int Index) const { return Items(Index); }
    // Copies the given definition's font and colour into the one at Index.
    void SetDef(int Index, const TWebRapStyleDef* Value);

    // Background colour: Totaal for the block total, Bloktotaal for blocks,
    // Vaktotaal for subjects, Vakonderdeel for parts; the window colour for
    // other row types.
    int GetColorForVaktype(TWebRapVaktype AVakType) const;
    // The font definition by the same mapping; nullptr for other row types.
    TWebRapFontDef* GetFontDefForVakType(TWebRapVaktype AVakType) const;

    // The eight default definitions (after clearing).
    void MakeDefaults();
};

// The font-type part: the style definitions.
class SCHOOLCORE_EXPORT TWebRapSSFontTypeStyleSheet : public TPersistent
{
    QUMO_CLASS(TWebRapSSFontTypeStyleSheet)
public:
    // Creates the collection with the eight default definitions.
    explicit TWebRapSSFontTypeStyleSheet(TWebRapStyleSheet* styleSheet = nullptr);
    ~TWebRapSSFontTypeStyleSheet() override;

    // Created (with the defaults) when missing.
    TWebRapStyleDefs* GetStyleDefs();
    TWebRapStyleDefs* StyleDefs() { return GetStyleDefs(); }
    TWebRapStyleDef* GetStyle(TWebRapStyleDefTypes AStyleDefType);
    // Blocks and the block total: Bloktotaal, subjects Vaktotaal, parts
    // Vakonderdeel; nullptr for other row types.
    TWebRapStyleDef* GetStyle(TWebRapVaktype AVakType);

    TWebRapStyleSheet* StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(TWebRapStyleSheet* value) { FStyleSheet = value; }

private:
    TWebRapStyleDefs* FStyleDefs = nullptr;
    TWebRapStyleSheet* FStyleSheet;
};

// How a score cell is formatted.
class SCHOOLCORE_EXPORT TWebRapCellOpmaak : public TPersistent
{
    QUMO_CLASS(TWebRapCellOpmaak)
public:
    explicit TWebRapCellOpmaak(TWebRapStyleSheet* styleSheet = nullptr);
    ~TWebRapCellOpmaak() override;

    qint8 AantalDecimalen() const { return FAantalDecimalen; }
    void SetAantalDecimalen(qint8 value);
    bool NulNietTonen() const { return FNulNietTonen; }
    void SetNulNietTonen(bool value);
    bool GeenDecimalenBijGeheelgetal() const { return FGeenDecimalenBijGeheelgetal; }
    void SetGeenDecimalenBijGeheelgetal(bool value);
    // Percent below which a score is a shortfall.
    qint8 TekortOnder() const { return FTekortOnder; }
    void SetTekortOnder(qint8 value);
    bool TekortBerekenenNaAfronding() const { return FTekortBerekenenNaAfronding; }
    void SetTekortBerekenenNaAfronding(bool value);
    bool TekortTonenMetOpmaak() const { return FTekortTonenMetOpmaak; }
    void SetTekortTonenMetOpmaak(bool value);
    bool TekortTonenMetTekst() const { return FTekortTonenMetTekst; }
    void SetTekortTonenMetTekst(bool value);
    const QString& TekortTekstVoor() const { return FTekortTekstVoor; }
    void SetTekortTekstVoor(const QString& value);
    const QString& TekortTekstNa() const { return FTekortTekstNa; }
    void SetTekortTekstNa(const QString& value);
    bool MaximumTonen() const { return FMaximumTonen; }
    void SetMaximumTonen(bool value);
    const QString& Scheidingsteken() const { return FScheidingsteken; }
    void SetScheidingsteken(const QString& value);

    TWebRapStyleSheet* StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(TWebRapStyleSheet* value) { FStyleSheet = value; }
    // Back to the values of a new object, without marking anything dirty.
    void Reset();

private:
    template <class V>
    void Change(V& field, const V& value);

    TWebRapStyleSheet* FStyleSheet;
    qint8 FAantalDecimalen = 0;
    bool FNulNietTonen = false;
    bool FGeenDecimalenBijGeheelgetal = false;
    qint8 FTekortOnder = 0;
    bool FTekortBerekenenNaAfronding = false;
    bool FTekortTonenMetOpmaak = false;
    bool FTekortTonenMetTekst = false;
    QString FTekortTekstVoor;
    QString FTekortTekstNa;
    bool FMaximumTonen = false;
    QString FScheidingsteken;
};

// The cell-format part.
class SCHOOLCORE_EXPORT TWebRapSSCellOpmaakStyleSheet : public TPersistent
{
    QUMO_CLASS(TWebRapSSCellOpmaakStyleSheet)
public:
    explicit TWebRapSSCellOpmaakStyleSheet(TWebRapStyleSheet* styleSheet = nullptr);
    ~TWebRapSSCellOpmaakStyleSheet() override;

    // Created on first use.
    TWebRapCellOpmaak* GetCellOpmaak();
    TWebRapCellOpmaak* CellOpmaak() { return GetCellOpmaak(); }

    TWebRapStyleSheet* StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(TWebRapStyleSheet* value);

private:
    TWebRapCellOpmaak* FCellOpmaak = nullptr;
    TWebRapStyleSheet* FStyleSheet;
};

// The column and header part.
class SCHOOLCORE_EXPORT TWebRapSSKolomStyleSheet : public TPersistent
{
    QUMO_CLASS(TWebRapSSKolomStyleSheet)
public:
    explicit TWebRapSSKolomStyleSheet(TWebRapStyleSheet* styleSheet = nullptr);
    ~TWebRapSSKolomStyleSheet() override;

    bool TotaalOverBlokken() const { return FTotaalOverBlokken; }
    void SetTotaalOverBlokken(bool value);
    // The scale the total is printed on: a number as text.
    const QString& AfdrukOp() const { return FAfdrukOp; }
    void SetAfdrukOp(const QString& value);
    bool TotaalFixedSchaal() const { return FTotaalFixedSchaal; }
    void SetTotaalFixedSchaal(bool value);
    bool TotaalOnderaan() const { return FTotaalOnderaan; }
    void SetTotaalOnderaan(bool value);
    bool TotaalFromVakOnderdeel() const { return FTotaalFromVakOnderdeel; }
    void SetTotaalFromVakOnderdeel(bool value);
    bool TotaalPuntAsTotaal() const { return FTotaalPuntAsTotaal; }
    void SetTotaalPuntAsTotaal(bool value);
    bool ShowBlok() const { return FShowBlok; }
    void SetShowBlok(bool value);
    bool BlokNoTotals() const { return FBlokNoTotals; }
    void SetBlokNoTotals(bool value);
    bool BlokPuntAsBlok() const { return FBlokPuntAsBlok; }
    void SetBlokPuntAsBlok(bool value);
    bool BlokFromVakOnderdeel() const { return FBlokFromVakOnderdeel; }
    void SetBlokFromVakOnderdeel(bool value);
    bool BlokOnderaan() const { return FBlokOnderaan; }
    void SetBlokOnderaan(bool value);
    bool ShowVak() const { return FShowVak; }
    void SetShowVak(bool value);
    bool VakNoTotals() const { return FVakNoTotals; }
    void SetVakNoTotals(bool value);
    bool VakPuntAsVak() const { return FVakPuntAsVak; }
    void SetVakPuntAsVak(bool value);
    bool VakOnderaan() const { return FVakOnderaan; }
    void SetVakOnderaan(bool value);
    bool OpmerkingInVak() const { return FOpmerkingInVak; }
    void SetOpmerkingInVak(bool value);
    bool OPmerkingInVakOnderdeel() const { return FOPmerkingInVakOnderdeel; }
    void SetOPmerkingInVakOnderdeel(bool value);
    bool CodeKolom() const { return FCodeKolom; }
    void SetCodeKolom(bool value);
    bool PeriodeOmschrijving() const { return FPeriodeOmschrijving; }
    void SetPeriodeOmschrijving(bool value);

    // Whether rows of the type print by default: TotaalOverBlokken for the
    // block total, ShowBlok for blocks, ShowVak for subjects, always for
    // parts, never for unknown rows.
    bool VakOmschrijvingSelected(TWebRapVaktype AVakType) const;

    TWebRapStyleSheet* StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(TWebRapStyleSheet* value) { FStyleSheet = value; }
    // Back to the values of a new object, without events or dirtiness.
    void Reset();

    std::function<void(TWebRapVaktype vakType, bool show)> OnShowOrHideBloktotalen;
    std::function<void(TWebRapVaktype vakType, bool selected)> OnHoofdingSelected;
    std::function<void()> OnChangeAfdrukOp;
    std::function<void()> OnTotaalOnderaanChanged;
    std::function<void()> OnShowPeriodeOmschrijvingChanged;
    std::function<void(TWebRapVaktype vakType, bool toBottom)> OnSwapHoofding;

private:
    // Stores a changed value and marks the recipe dirty; false when unchanged.
    template <class V>
    bool Change(V& field, const V& value);

    TWebRapStyleSheet* FStyleSheet;
    bool FTotaalOverBlokken = false;
    QString FAfdrukOp;
    bool FTotaalFixedSchaal = false;
    bool FTotaalOnderaan = false;
    bool FTotaalFromVakOnderdeel = false;
    bool FTotaalPuntAsTotaal = false;
    bool FShowBlok = false;
    bool FBlokNoTotals = false;
    bool FBlokPuntAsBlok = false;
    bool FBlokFromVakOnderdeel = false;
    bool FBlokOnderaan = false;
    bool FShowVak = false;
    bool FVakNoTotals = false;
    bool FVakPuntAsVak = false;
    bool FVakOnderaan = false;
    bool FOpmerkingInVak = false;
    bool FOPmerkingInVakOnderdeel = false;
    bool FCodeKolom = false;
    bool FPeriodeOmschrijving = false;
};

// The style sheet. A sub-component: a recipe that owns one streams its
// properties inline ("StyleSheet.KolomStyleSheet.ShowBlok").
class SCHOOLCORE_EXPORT TWebRapStyleSheet : public TComponent
{
    QUMO_CLASS(TWebRapStyleSheet)
public:
    explicit TWebRapStyleSheet(TComponent* AOwner = nullptr);
    ~TWebRapStyleSheet() override;

    bool IsSubComponent() const { return FSubComponent; }
    void SetSubComponent(bool value) { FSubComponent = value; }

    // Each part is created on first use; setting one frees the part it
    // replaces and takes ownership of the new one.
    TWebRapSSKolomStyleSheet* GetKolomStyleSheet();
    void SetKolomStyleSheet(TWebRapSSKolomStyleSheet* value);
    TWebRapSSFontTypeStyleSheet* GetFontTypeStyleSheet();
    void SetFontTypeStyleSheet(TWebRapSSFontTypeStyleSheet* value);
    TWebRapSSCellOpmaakStyleSheet* GetopmaakStyleSheet();
    void SetCellOpmaakStyleSheet(TWebRapSSCellOpmaakStyleSheet* value);

    // Back to the defaults, then, unless the field is missing or null, the
    // blob read as a component stream into this object (EReadError or
    // EClassNotFound for a damaged or foreign blob). Handlers set on the
    // column part stay.
    void LoadFromBlobField(TField* ABlobField);
    // This object as a component stream into the field (in edit or insert
    // state); nothing without a field.
    void SaveToBlobField(TField* ABlobField) const;

    // The defaults of a new style sheet, without events or dirtiness.
    void ResetToDefaults();

private:
    TWebRapSSKolomStyleSheet* FKolomStyleSheet = nullptr;
    TWebRapSSFontTypeStyleSheet* FFontTypeStyleSheet = nullptr;
    TWebRapSSCellOpmaakStyleSheet* FCellOpmaakStyleSheet = nullptr;
    bool FSubComponent = false;
};
