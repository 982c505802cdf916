#pragma once
// The grade spreadsheet's look: font definitions, the style list that style
// formulas index, and the cell format that says how a cell's number is
// written (decimals, zero, scale, shortage marks).
//
// Colours are kept as the original platform's 32-bit colour values, because
// they are stored in that form: red in the low byte, then green and blue; a
// value with the high byte 0xFF is a system colour by number (clWindow).
//
// A cell format reads every field in three steps: its own value when it sets
// the field, else what its source format (supplied through OnSource) reads,
// else the default. The points model derives formats whose scale lives in
// their owner, which is why the scale accessors are virtual.
//
// Streams write little-endian integers and texts as an Int32 length followed
// by Windows-1252 bytes (Streamcoll).

#include "reportbase_export.h"

#include "classes/Classes.h"
#include "comn/Streamcoll.h"

#include <QFlags>
#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;

namespace Rekenblad {

// The platform's system colour "window background", the background of a new
// style.
inline constexpr qint32 clWindow = qint32(0xFF000005u);

// The fixed indexes of the standard styles; user styles follow from fiCustom.
inline constexpr int fiBlok = 0;
inline constexpr int fiVak = 1;
inline constexpr int fiVakOnderdeel = 2;
inline constexpr int fiPunt = 3;
inline constexpr int fiPeriode = 4;
inline constexpr int fiTotaal = 5;
inline constexpr int fiTekort = 6;
inline constexpr int fiOpmerking = 7;
inline constexpr int fiCustom = 8;

// The name a style has when it was given none: the standard names for 0..7,
// "Gebruikerstijl<index - 7>" from 8 on, empty for a negative index.
REPORTBASE_EXPORT QString DefaultStyleName(int index);

} // namespace Rekenblad

// ------------------------------------------------------------------ fonts

enum TFontDefStyle : quint8
{
    fdsBold = 0x01,
    fdsItalic = 0x02,
    fdsUnderline = 0x04,
    fdsStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TFontDefStyles, TFontDefStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontDefStyles)

// A font as the spreadsheet stores it. Stream: Name, one signed byte Size,
// Int32 Color, one style byte with bold 8, italic 4, underline 2, strike-out 1.
class REPORTBASE_EXPORT TFontDef
{
public:
    TFontDef() = default;
    TFontDef(const TFontDef& other) = default;
    TFontDef& operator=(const TFontDef& other) = default;

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // Points; 0 or less: not given.
    qint8 Size() const { return FSize; }
    void SetSize(qint8 value) { FSize = value; }
    qint32 Color() const { return FColor; }
    void SetColor(qint32 value) { FColor = value; }
    TFontDefStyles Style() const { return FStyle; }
    void SetStyle(TFontDefStyles value) { FStyle = value; }

    void Assign(const TFontDef& source) { *this = source; }
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

    // "color:#ff; size:10px; font-weight:bold; " and so on: the colour as
    // stored, in hexadecimal; the size when given; one part per style.
    QString AsCssStyle() const;

    bool operator==(const TFontDef& other) const = default;

private:
    QString FName;
    qint8 FSize = 0;
    qint32 FColor = 0;
    TFontDefStyles FStyle;
};

// ------------------------------------------------------------------ styles

class TStyleDefs;

// One entry of a style list: a font and a background colour. Its stream item
// holds the name, the font definition and the colour.
class REPORTBASE_EXPORT TStyleDef : public TStreamCollectionItem
{
public:
    TStyleDef();
    ~TStyleDef() override;

    // The stored name, or the default name of the style's index when empty.
    QString Name() const;
    void SetName(const QString& value) { FName = value; }
    // The stored name only.
    const QString& StoredName() const { return FName; }
    const TFontDef& FontDef() const { return FFontDef; }
    TFontDef& FontDef() { return FFontDef; }
    // Copies the definition.
    void SetFontDef(const TFontDef& value) { FFontDef.Assign(value); }
    // The background colour; Rekenblad::clWindow for a new style.
    qint32 Color() const { return FColor; }
    void SetColor(qint32 value) { FColor = value; }

    // Font definition and colour; the name stays.
    void Assign(const TStyleDef& source);

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    QString FName;
    TFontDef FFontDef;
    qint32 FColor = Rekenblad::clWindow;
};

// The style list of a spreadsheet or points model, as the framework's stream
// collection (stream version 7).
class REPORTBASE_EXPORT TStyleDefs : public TStreamCollectionOf<TStyleDef>
{
public:
    static constexpr int StreamVersion = 7;

    TStyleDefs();
    ~TStyleDefs() override;

    int CurrentVersion() const override;
    int CurrentStreamVersion() const { return CurrentVersion(); }

    TStyleDef* AddDef();
    // A new style with a copy of the font.
    TStyleDef* AddDef(const TFontDef& fontDef);
    // The style of the index; for a missing index the "Punt" style (index
    // fiPunt), nullptr when the list does not reach that far either.
    TStyleDef* DefOrPunt(int index) const;

    // Replaces the styles by copies of those of `source`, names included.
    void Assign(const TStyleDefs& source);

protected:
    qint64 MinItemStreamSize() const override;
};

// ------------------------------------------------------------------ cell format

// The indexes of a cell format's flags (1..6) and texts (7..10); bit 2^index
// of the field set says the format sets the field itself.
enum TCellFormatField : int
{
    cffSkipZero = 1,
    cffSkipDigits = 2,
    cffShowShortage = 3,
    cffFormatShortage = 4,
    cffAppendScale = 5,
    cffShortageAfterRound = 6,
    cffShortageCharAfter = 7,
    cffShortageCharBefore = 8,
    cffDelibIndicator = 9,
    cffScaleSep = 10
};

// How a cell's number is written. Stream: signed byte Decimals, signed byte
// ShortageLevel, Int32 Scale (-1 for each: not set), Int32 field set, then a
// byte per set flag and a text per set text, in index order. Formats stored
// by spreadsheet streams before version 8 and points-model streams before
// version 3 had no ShortageAfterRound: their texts sit at indexes 6..9.
class REPORTBASE_EXPORT TCellFormat : public TPersistent
{
    QUMO_CLASS(TCellFormat)
public:
    // Supplies the format to inherit unset fields from; leaving `source`
    // nullptr means none.
    using TSourceEvent = std::function<void(TCellFormat* sender, TCellFormat*& source)>;

    static constexpr int FirstFlag = cffSkipZero;
    static constexpr int LastFlag = cffShortageAfterRound;
    static constexpr int FirstText = cffShortageCharAfter;
    static constexpr int LastText = cffScaleSep;

    static constexpr int DefaultDecimals = 2;
    static constexpr int DefaultShortageLevel = 100;
    static constexpr int DefaultScale = 100;

    TCellFormat();
    ~TCellFormat() override;

    // Flags and texts by index; an index outside their range raises
    // ERapporten "Interne fout: ...". Writing marks the field set.
    bool Flag(int index) const;
    void SetFlag(int index, bool value);
    QString Text(int index) const;
    void SetText(int index, const QString& value);

    qint32 FieldSet() const { return FFieldSet; }
    bool FieldIsSet(int index) const;
    // Sets or clears the field's bit only; the value stays.
    void SetFieldIsSet(int index, bool value);

    bool SkipZero() const { return Flag(cffSkipZero); }
    void SetSkipZero(bool value) { SetFlag(cffSkipZero, value); }
    bool SkipDigits() const { return Flag(cffSkipDigits); }
    void SetSkipDigits(bool value) { SetFlag(cffSkipDigits, value); }
    bool ShowShortage() const { return Flag(cffShowShortage); }
    void SetShowShortage(bool value) { SetFlag(cffShowShortage, value); }
    bool FormatShortage() const { return Flag(cffFormatShortage); }
    void SetFormatShortage(bool value) { SetFlag(cffFormatShortage, value); }
    bool AppendScale() const { return Flag(cffAppendScale); }
    void SetAppendScale(bool value) { SetFlag(cffAppendScale, value); }
    bool ShortageAfterRound() const { return Flag(cffShortageAfterRound); }
    void SetShortageAfterRound(bool value) { SetFlag(cffShortageAfterRound, value); }
    QString ShortageCharAfter() const { return Text(cffShortageCharAfter); }
    void SetShortageCharAfter(const QString& value) { SetText(cffShortageCharAfter, value); }
    QString ShortageCharBefore() const { return Text(cffShortageCharBefore); }
    void SetShortageCharBefore(const QString& value) { SetText(cffShortageCharBefore, value); }
    QString DelibIndicator() const { return Text(cffDelibIndicator); }
    void SetDelibIndicator(const QString& value) { SetText(cffDelibIndicator, value); }
    QString ScaleSep() const { return Text(cffScaleSep); }
    void SetScaleSep(const QString& value) { SetText(cffScaleSep, value); }

    // Read through the source; -1 stored means not set here.
    int GetDecimals() const;
    int Decimals() const { return GetDecimals(); }
    void SetDecimals(int value) { FDecimals = static_cast<qint8>(value); }
    int OwnDecimals() const { return FDecimals; }
    int GetShortageLevel() const;
    int ShortageLevel() const { return GetShortageLevel(); }
    void SetShortageLevel(int value) { FShortageLevel = static_cast<qint8>(value); }
    int OwnShortageLevel() const { return FShortageLevel; }

    virtual int GetScale() const;
    virtual void SetScale(int value);
    // Whether the stream should hold this format's scale.
    virtual bool SaveScale() const;
    int Scale() const { return GetScale(); }
    int OwnScale() const { return FScale; }

    // A field set, or own decimals or shortage level (the scale does not count).
    bool Modified() const;
    // True when a short value is marked in any way.
    bool CalcTekort() const;

    virtual void SaveToStream(QIODevice& stream) const;
    // `fromSpreadsheet`: the version is a spreadsheet stream's, else a points
    // model's; it decides between the older and the current layout.
    virtual void LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet);
    // Nothing set: -1 for the numbers, flags false, texts empty.
    virtual void Reset();

    // Copies the own values of another cell format (not the source event).
    void Assign(const TPersistent& source) override;
    // Takes what `other` reads (inherited values included) as own values:
    // flags 1 to 5, the texts, shortage level, decimals and scale. The flag
    // ShortageAfterRound is left as it is.
    void Apply(const TCellFormat& other);

    TSourceEvent OnSource;

protected:
    // The format OnSource supplies, or nullptr.
    TCellFormat* Source() const;

private:
    static void CheckFlagIndex(int index);
    static void CheckTextIndex(int index);

    qint8 FDecimals = -1;
    qint8 FShortageLevel = -1;
    qint32 FScale = -1;
    qint32 FFieldSet = 0;
    bool FFlags[LastFlag + 1] = {};
    QString FTexts[LastText - FirstText + 1];
};
