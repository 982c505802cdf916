/*
 * Implements the stored look of spreadsheet cells: fonts, a list of styles built on them, and the
 * cell format with its inheritance. A cell format keeps its own values beside a marker of which
 * ones are set; a getter returns the own value if set, else asks the format supplied by OnSource,
 * and ends at a default. Each type streams itself field by field without tags, so every load must
 * read in exactly the order the matching save writes. Only the cell format still converts an older
 * layout while loading.
 */
#include "Rekenblad.h"

#include "Rapporten.h"

#include "rtl/Format.h"
#include "types/Globalconst.h"

#include <QIODevice>

namespace Rekenblad {

QString DefaultStyleName(int index)
{
    if (index < 0)
        return QString();
    if (index < fiCustom)
        return QString(Globalconst::StdPuntenModelFontNames[index]);
    // User styles are numbered from 1, so index 8 gives "Gebruikerstijl1".
    return Sysutils::Format(QStringLiteral("Gebruikerstijl%d"), {index - 7});
}

} // namespace Rekenblad

namespace {

// The style byte of a font definition's stream counts from the other end.
constexpr quint8 StreamBold = 8;
constexpr quint8 StreamItalic = 4;
constexpr quint8 StreamUnderline = 2;
constexpr quint8 StreamStrikeOut = 1;

} // namespace

// ====================================================================== TFontDef

void TFontDef::LoadFromStream(QIODevice& stream)
{
    FName = Streamcoll::ColReadString(stream);
    FSize = static_cast<qint8>(Streamcoll::ColReadByte(stream));
    FColor = Streamcoll::ColReadInteger(stream);
    const quint8 style = Streamcoll::ColReadByte(stream);
    // The two bit orders differ, so flags are translated one by one: a stream byte of 10 (8 + 2)
    // is bold and underline, which in memory is 1 + 4 = 5. Other bits are dropped.
    TFontDefStyles styles;
    styles.setFlag(fdsBold, (style & StreamBold) != 0);
    styles.setFlag(fdsItalic, (style & StreamItalic) != 0);
    styles.setFlag(fdsUnderline, (style & StreamUnderline) != 0);
    styles.setFlag(fdsStrikeOut, (style & StreamStrikeOut) != 0);
    FStyle = styles;
}

void TFontDef::SaveToStream(QIODevice& stream) const
{
    Streamcoll::ColWriteString(stream, FName);
    Streamcoll::ColWriteByte(stream, static_cast<quint8>(FSize));
    Streamcoll::ColWriteInteger(stream, FColor);
    quint8 style = 0;
    if (FStyle.testFlag(fdsBold))
        style |= StreamBold;
    if (FStyle.testFlag(fdsItalic))
        style |= StreamItalic;
    if (FStyle.testFlag(fdsUnderline))
        style |= StreamUnderline;
    if (FStyle.testFlag(fdsStrikeOut))
        style |= StreamStrikeOut;
    Streamcoll::ColWriteByte(stream, style);
}

QString TFontDef::AsCssStyle() const
{
    QString css = Sysutils::Format(QStringLiteral("color:#%x; "), {FColor});
    if (FSize > 0)
        css += Sysutils::Format(QStringLiteral("size:%dpx; "), {int(FSize)});
    if (FStyle.testFlag(fdsBold))
        css += QStringLiteral("font-weight:bold; ");
    if (FStyle.testFlag(fdsItalic))
        css += QStringLiteral("font-style:italic; ");
    if (FStyle.testFlag(fdsUnderline))
        css += QStringLiteral("text-decoration:underline; ");
    if (FStyle.testFlag(fdsStrikeOut))
        css += QStringLiteral("text-decoration:line-through; ");
    // Each part ends in "; ", so further declarations can be appended directly.
    return css;
}

// ====================================================================== TStyleDef

TStyleDef::TStyleDef() = default;

TStyleDef::~TStyleDef() = default;

QString TStyleDef::Name() const
{
    // The fallback is worked out at each call, so an unnamed style changes its name when its index
    // changes.
    if (!FName.isEmpty())
        return FName;
    return Rekenblad::DefaultStyleName(Index());
}

void TStyleDef::Assign(const TStyleDef& source)
{
    FFontDef.Assign(source.FFontDef);
    FColor = source.FColor;
}

void TStyleDef::LoadFromStream(QIODevice& stream, int version)
{
    TStreamCollectionItem::LoadFromStream(stream, version);
    FName = ReadString(stream);
    FFontDef.LoadFromStream(stream);
    FColor = ReadInteger(stream);
}

void TStyleDef::SaveToStream(QIODevice& stream) const
{
    TStreamCollectionItem::SaveToStream(stream);
    WriteString(stream, FName);
    FFontDef.SaveToStream(stream);
    WriteInteger(stream, FColor);
}

// ====================================================================== TStyleDefs

TStyleDefs::TStyleDefs() = default;

TStyleDefs::~TStyleDefs() = default;

int TStyleDefs::CurrentVersion() const
{
    return StreamVersion;
}

TStyleDef* TStyleDefs::AddDef()
{
    return Add();
}

TStyleDef* TStyleDefs::AddDef(const TFontDef& fontDef)
{
    TStyleDef* def = Add();
    def->SetFontDef(fontDef);
    return def;
}

TStyleDef* TStyleDefs::DefOrPunt(int index) const
{
    if (index >= 0 && index < Count())
        return Items(index);
    // With eight styles, index 20 gives style 3; with two styles it gives nullptr, which callers
    // must expect.
    if (Rekenblad::fiPunt < Count())
        return Items(Rekenblad::fiPunt);
    return nullptr;
}

void TStyleDefs::Assign(const TStyleDefs& source)
{
    if (&source == this)
        return;
    Clear();
    for (int i = 0; i < source.Count(); ++i) {
        TStyleDef* def = Add();
        // Copies the stored name, not Name(): that would turn a default such as "Gebruikerstijl1"
        // into a fixed name that no longer follows the index.
        def->SetName(source.Items(i)->StoredName());
        def->Assign(*source.Items(i));
    }
}

// Must follow the layout in TStyleDef::SaveToStream; an unnamed style with an unnamed font takes
// these 18 bytes, its two texts being just their lengths.
qint64 TStyleDefs::MinItemStreamSize() const
{
    // Name length, font name length, size, colour, style byte, colour.
    return 4 + 4 + 1 + 4 + 1 + 4;
}

// ====================================================================== TCellFormat

QUMO_BEGIN_CLASS(TCellFormat, TPersistent)
QUMO_END_CLASS

TCellFormat::TCellFormat() = default;

TCellFormat::~TCellFormat() = default;

void TCellFormat::CheckFlagIndex(int index)
{
    if (index < FirstFlag || index > LastFlag)
        throw ERapporten(Sysutils::Format(QStringLiteral("Interne fout: %d is geen vlag van een celopmaak."), {index}));
}

void TCellFormat::CheckTextIndex(int index)
{
    if (index < FirstText || index > LastText)
        throw ERapporten(Sysutils::Format(QStringLiteral("Interne fout: %d is geen tekst van een celopmaak."), {index}));
}

// The handler is asked at every read and nothing is cached, so a change in the source shows at
// once. Sources may have sources of their own, but such a chain must end at a format without one.
TCellFormat* TCellFormat::Source() const
{
    TCellFormat* source = nullptr;
    if (OnSource)
        OnSource(const_cast<TCellFormat*>(this), source);
    // A format that names itself as its source would never finish reading.
    return source == this ? nullptr : source;
}

bool TCellFormat::FieldIsSet(int index) const
{
    // A shift by a negative count or by 32 and more is undefined, so such an index simply reads as
    // not set.
    if (index < 0 || index > 31)
        return false;
    return (FFieldSet & (qint32(1) << index)) != 0;
}

void TCellFormat::SetFieldIsSet(int index, bool value)
{
    if (index < FirstFlag || index > LastText)
        throw ERapporten(Sysutils::Format(QStringLiteral("Interne fout: %d is geen veld van een celopmaak."), {index}));
    if (value)
        FFieldSet |= qint32(1) << index;
    else
        FFieldSet &= ~(qint32(1) << index);
}

bool TCellFormat::Flag(int index) const
{
    CheckFlagIndex(index);
    // A flag set to false counts as set: it ends the search and hides a true in the source.
    if (FieldIsSet(index))
        return FFlags[index];
    if (const TCellFormat* source = Source())
        return source->Flag(index);
    return false;
}

void TCellFormat::SetFlag(int index, bool value)
{
    CheckFlagIndex(index);
    FFlags[index] = value;
    SetFieldIsSet(index, true);
}

QString TCellFormat::Text(int index) const
{
    CheckTextIndex(index);
    // Texts are stored from 0, so index 9 is FTexts[2]. A set but empty text also hides the
    // source's.
    if (FieldIsSet(index))
        return FTexts[index - FirstText];
    if (const TCellFormat* source = Source())
        return source->Text(index);
    return QString();
}

void TCellFormat::SetText(int index, const QString& value)
{
    CheckTextIndex(index);
    FTexts[index - FirstText] = value;
    SetFieldIsSet(index, true);
}

int TCellFormat::GetDecimals() const
{
    // The numbers have no bit in the field set; -1 marks them unset, so SetDecimals(-1) returns to
    // inheriting.
    if (FDecimals != -1)
        return FDecimals;
    if (const TCellFormat* source = Source())
        return source->GetDecimals();
    return DefaultDecimals;
}

int TCellFormat::GetShortageLevel() const
{
    if (FShortageLevel != -1)
        return FShortageLevel;
    if (const TCellFormat* source = Source())
        return source->GetShortageLevel();
    return DefaultShortageLevel;
}

int TCellFormat::GetScale() const
{
    if (FScale != -1)
        return FScale;
    // GetScale is virtual, so a derived source can answer with a scale kept elsewhere.
    if (const TCellFormat* source = Source())
        return source->GetScale();
    return DefaultScale;
}

void TCellFormat::SetScale(int value)
{
    FScale = value;
}

bool TCellFormat::SaveScale() const
{
    return FScale != -1;
}

bool TCellFormat::Modified() const
{
    return FFieldSet != 0 || FShortageLevel != -1 || FDecimals != -1;
}

bool TCellFormat::CalcTekort() const
{
    // These getters include inherited values, so a format that sets nothing itself can still
    // return true.
    return ShowShortage() || FormatShortage() || !DelibIndicator().isEmpty();
}

// OnSource stays attached, so after a reset the fields read what the source supplies, or the
// defaults.
void TCellFormat::Reset()
{
    FDecimals = -1;
    FShortageLevel = -1;
    FScale = -1;
    FFieldSet = 0;
    for (bool& flag : FFlags)
        flag = false;
    for (QString& text : FTexts)
        text.clear();
}

void TCellFormat::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCellFormat*>(&source);
    if (other == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    // The markers are copied with the values, so fields unset in the other format stay unset here
    // and inherit from this format's own source.
    FDecimals = other->FDecimals;
    FShortageLevel = other->FShortageLevel;
    FScale = other->FScale;
    FFieldSet = other->FFieldSet;
    for (int i = 0; i <= LastFlag; ++i)
        FFlags[i] = other->FFlags[i];
    for (int i = 0; i <= LastText - FirstText; ++i)
        FTexts[i] = other->FTexts[i];
}

void TCellFormat::Apply(const TCellFormat& other)
{
    // Read everything first: `other` may inherit from this format.
    bool flags[LastFlag + 1] = {};
    for (int i = FirstFlag; i < cffShortageAfterRound; ++i)
        flags[i] = other.Flag(i);
    QString texts[LastText - FirstText + 1];
    for (int i = FirstText; i <= LastText; ++i)
        texts[i - FirstText] = other.Text(i);
    const int shortageLevel = other.GetShortageLevel();
    const int decimals = other.GetDecimals();
    const int scale = other.GetScale();

    // SetFlag and SetText also mark the fields set, so afterwards these no longer follow the
    // source. Bits 1 to 5 and 7 to 10 end up on (62 + 1920 = 1982); bit 6 keeps its state.
    for (int i = FirstFlag; i < cffShortageAfterRound; ++i)
        SetFlag(i, flags[i]);
    for (int i = FirstText; i <= LastText; ++i)
        SetText(i, texts[i - FirstText]);
    SetShortageLevel(shortageLevel);
    SetDecimals(decimals);
    SetScale(scale);
}

void TCellFormat::SaveToStream(QIODevice& stream) const
{
    Streamcoll::ColWriteByte(stream, static_cast<quint8>(FDecimals));
    Streamcoll::ColWriteByte(stream, static_cast<quint8>(FShortageLevel));
    // SaveScale is virtual too: a format that answers false stores -1, which loading takes as no
    // scale.
    Streamcoll::ColWriteInteger(stream, SaveScale() ? GetScale() : -1);
    // The field set goes before the values because it tells the reader which ones follow. With
    // only cffShowShortage set, the stream is 1 + 1 + 4 + 4 + 1 = 11 bytes.
    Streamcoll::ColWriteInteger(stream, FFieldSet);
    for (int i = FirstFlag; i <= LastFlag; ++i)
        if (FieldIsSet(i))
            Streamcoll::ColWriteByte(stream, FFlags[i] ? 1 : 0);
    for (int i = FirstText; i <= LastText; ++i)
        if (FieldIsSet(i))
            Streamcoll::ColWriteString(stream, FTexts[i - FirstText]);
}

void TCellFormat::LoadFromStream(QIODevice& stream, int version, bool fromSpreadsheet)
{
    Reset();
    const auto decimals = static_cast<qint8>(Streamcoll::ColReadByte(stream));
    const auto shortageLevel = static_cast<qint8>(Streamcoll::ColReadByte(stream));
    const qint32 scale = Streamcoll::ColReadInteger(stream);
    const qint32 fieldSet = Streamcoll::ColReadInteger(stream);
    FDecimals = decimals;
    FShortageLevel = shortageLevel;
    // A derived SetScale may store the value elsewhere, so it is not called for "not set".
    if (scale != -1)
        SetScale(scale);

    // The two kinds of stream count their versions separately: 7 is the older layout in a
    // spreadsheet but the current one in a points model.
    const bool ouder = fromSpreadsheet ? version < 8 : version < 3;
    if (ouder) {
        // Five flags, and the texts one index lower than now.
        for (int i = FirstFlag; i < cffShortageAfterRound; ++i)
            if ((fieldSet & (qint32(1) << i)) != 0)
                FFlags[i] = Streamcoll::ColReadByte(stream) != 0;
        // Old index 6 is read into FTexts[0], which is now cffShortageCharAfter, and old index 9
        // into FTexts[3].
        for (int i = FirstText - 1; i < LastText; ++i)
            if ((fieldSet & (qint32(1) << i)) != 0)
                FTexts[i + 1 - FirstText] = Streamcoll::ColReadString(stream);
        constexpr qint32 oudeTeksten = 0xF << (FirstText - 1);
        constexpr qint32 nieuweTeksten = 0xF << FirstText;
        // Bits 6 to 10 are cleared, then the old text bits 6 to 9 move up one. A stored 66 (bits 1
        // and 6) becomes 2 + 128 = 130. Bit 6 always ends clear, so ShortageAfterRound is
        // inherited.
        FFieldSet = (fieldSet & ~(oudeTeksten | nieuweTeksten)) | ((fieldSet & oudeTeksten) << 1);
        return;
    }
    // Must come before the loops, since FieldIsSet reads it to decide which values the stream
    // holds.
    FFieldSet = fieldSet;
    for (int i = FirstFlag; i <= LastFlag; ++i)
        if (FieldIsSet(i))
            FFlags[i] = Streamcoll::ColReadByte(stream) != 0;
    for (int i = FirstText; i <= LastText; ++i)
        if (FieldIsSet(i))
            FTexts[i - FirstText] = Streamcoll::ColReadString(stream);
}
