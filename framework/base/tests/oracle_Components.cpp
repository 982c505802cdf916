// Binary component streams against Free Pascal's TWriter: the oracle program
// (tools/oracle_components.pas) declares the same classes as below, fills a
// root object from value grids and writes it. We build the same object and
// must write the same bytes, and reading the oracle's bytes must give back
// every value.

#include "OracleVectors.h"

#include "classes/Classes.h"
#include "classes/Componentstream.h"
#include "rtl/Win1252.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>

namespace {

// The order matters: vectors carry these as numbers (2 is okBlauw), and the name lists registered
// below follow the same order.
enum TOraKleur { okRood, okGroen, okBlauw, okGeel };

class TOraFont : public TPersistent
{
    QUMO_CLASS(TOraFont)
public:
    QString FName;
    qint8 FSize = 0;
    int FColor = 0;
    uint FStyle = 0;
};

class TOraOpmaak : public TPersistent
{
    QUMO_CLASS(TOraOpmaak)
public:
    // This initial value and the next equal the defaults registered for Breedte and Zichtbaar;
    // keep each pair in step.
    int FBreedte = 100;
    bool FZichtbaar = true;
    TOraFont FFont;
    QByteArray FLogo;
    // Returns the embedded font itself, so the registered Font property works on this object's own
    // member and nothing needs freeing.
    TOraFont* Font() { return &FFont; }
};

class TOraItem : public TCollectionItem
{
    QUMO_CLASS(TOraItem)
public:
    int FNummer = 0;
    QString FNaam;
    TOraKleur FKleur = okRood;
    Currency FBedrag;
    double FDatum = 0;
    bool FActief = false;
};

class TOraChild : public TComponent
{
    QUMO_CLASS(TOraChild)
public:
    using TComponent::TComponent;
    int FX = 0;
    QString FTekst;
};

class TOraRoot : public TComponent
{
    QUMO_CLASS(TOraRoot)
public:
    using TComponent::TComponent;
    int FGetal = 0;
    qint64 FGroot = 0;
    double FReeel = 0;
    float FEnkel = 0;
    Currency FBedrag;
    QString FTekst;
    bool FVlag = false;
    bool FVlagDef = true;
    TOraKleur FKleur = okRood;
    uint FKleuren = 0;
    // A set is held as a bit mask; this initial value matches the 1u registered for KleurenDef.
    uint FKleurenDef = 1;
    double FDatum = 0;
    TOraOpmaak FOpmaak;
    TCollectionOf<TOraItem> FItems;
    QString FUni;
    QByteArray FData;

    TOraOpmaak* Opmaak() { return &FOpmaak; }
    TCollectionOf<TOraItem>* Items() { return &FItems; }

    // Reports each component the root owns, in index order, so the TOraChild objects that
    // BuildRoot creates reach the caller. The second parameter is ignored.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const override
    {
        for (int i = 0; i < ComponentCount(); ++i)
            proc(Components(i));
    }
};

} // namespace

// The registrations give the same member pointer for reading and for writing, so a property goes
// straight to its field. Where a default is given it equals the field's initial value (Breedte
// 100, VlagDef true): component streams conventionally leave out a property that holds its
// default, and the reader then relies on what the constructor set.
QUMO_BEGIN_CLASS(TOraFont, TPersistent)
    .String("Name", &TOraFont::FName, &TOraFont::FName)
    .Int("Size", &TOraFont::FSize, &TOraFont::FSize)
    .Int("Color", &TOraFont::FColor, &TOraFont::FColor)
    .Set<uint>("Style", {"osBold", "osItalic", "osUnderline", "osStrikeOut"}, &TOraFont::FStyle, &TOraFont::FStyle)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TOraOpmaak, TPersistent)
    .Int("Breedte", &TOraOpmaak::FBreedte, &TOraOpmaak::FBreedte, 100)
    .Bool("Zichtbaar", &TOraOpmaak::FZichtbaar, &TOraOpmaak::FZichtbaar, true)
    .Object<TOraFont>("Font", &TOraOpmaak::Font)
    .Binary("Logo", &TOraOpmaak::FLogo, &TOraOpmaak::FLogo)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TOraItem, TCollectionItem)
    .Int("Nummer", &TOraItem::FNummer, &TOraItem::FNummer, 0)
    .String("Naam", &TOraItem::FNaam, &TOraItem::FNaam)
    .Enum<TOraKleur>("Kleur", {"okRood", "okGroen", "okBlauw", "okGeel"}, &TOraItem::FKleur, &TOraItem::FKleur, okRood)
    .Curr("Bedrag", &TOraItem::FBedrag, &TOraItem::FBedrag)
    .DateTime("Datum", &TOraItem::FDatum, &TOraItem::FDatum)
    .Bool("Actief", &TOraItem::FActief, &TOraItem::FActief)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TOraChild, TComponent)
    .Int("X", &TOraChild::FX, &TOraChild::FX, 0)
    .String("Tekst", &TOraChild::FTekst, &TOraChild::FTekst)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TOraRoot, TComponent)
    .Int("Getal", &TOraRoot::FGetal, &TOraRoot::FGetal)
    .Int64("Groot", &TOraRoot::FGroot, &TOraRoot::FGroot)
    .Float("Reeel", &TOraRoot::FReeel, &TOraRoot::FReeel)
    .Float("Enkel", &TOraRoot::FEnkel, &TOraRoot::FEnkel)
    .Curr("Bedrag", &TOraRoot::FBedrag, &TOraRoot::FBedrag)
    .String("Tekst", &TOraRoot::FTekst, &TOraRoot::FTekst)
    .Bool("Vlag", &TOraRoot::FVlag, &TOraRoot::FVlag)
    .Bool("VlagDef", &TOraRoot::FVlagDef, &TOraRoot::FVlagDef, true)
    .Enum<TOraKleur>("Kleur", {"okRood", "okGroen", "okBlauw", "okGeel"}, &TOraRoot::FKleur, &TOraRoot::FKleur)
    .Set<uint>("Kleuren", {"okRood", "okGroen", "okBlauw", "okGeel"}, &TOraRoot::FKleuren, &TOraRoot::FKleuren)
    .Set<uint>("KleurenDef", {"okRood", "okGroen", "okBlauw", "okGeel"}, &TOraRoot::FKleurenDef, &TOraRoot::FKleurenDef, 1u)
    .DateTime("Datum", &TOraRoot::FDatum, &TOraRoot::FDatum)
    .Object<TOraOpmaak>("Opmaak", &TOraRoot::Opmaak)
    .Collection<TCollection>("Items", &TOraRoot::Items)
    .String("Uni", &TOraRoot::FUni, &TOraRoot::FUni)
    .Binary("Data", &TOraRoot::FData, &TOraRoot::FData)
QUMO_END_CLASS

namespace {

QByteArray FromHex(const QString& hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

// Rebuilds a double from the hex of its 64 bits, so no decimal rounding can creep in:
// 3FF0000000000000 gives 1.0.
double DoubleFromBits(const QString& hex)
{
    return std::bit_cast<double>(hex.toULongLong(nullptr, 16));
}

// The 32-bit counterpart: 3F800000 gives 1.0f.
float SingleFromBits(const QString& hex)
{
    return std::bit_cast<float>(quint32(hex.toUInt(nullptr, 16)));
}

// The root a vector describes, with its items and children.
std::unique_ptr<TOraRoot> BuildRoot(const QStringList& f)
{
    // In a vector, f[0] is the record kind, f[1] the label shown in failures, f[2] to f[26] the
    // values used here and f[27] the expected stream in hex. The indexes are not checked here, so
    // callers must first make sure that there are 28 fields.
    auto root = std::make_unique<TOraRoot>();
    root->SetName(f[2]);
    root->SetTag(f[3].toInt());
    root->FGetal = f[4].toInt();
    root->FGroot = f[5].toLongLong();
    root->FReeel = DoubleFromBits(f[6]);
    root->FEnkel = SingleFromBits(f[7]);
    // Currency travels as its raw integer units, which avoids parsing a decimal text.
    root->FBedrag = Currency::FromRaw(f[8].toLongLong());
    // These texts are hex of Windows-1252 bytes, so 80 becomes the euro sign; FUni below is hex of
    // UTF-8 instead.
    root->FTekst = Win1252::Decode(FromHex(f[9]));
    root->FVlag = f[10] == QLatin1String("1");
    root->FVlagDef = f[11] == QLatin1String("1");
    root->FKleur = TOraKleur(f[12].toInt());
    root->FKleuren = f[13].toUInt();
    root->FKleurenDef = f[14].toUInt();
    root->FDatum = DoubleFromBits(f[15]);
    root->FOpmaak.FBreedte = f[16].toInt();
    root->FOpmaak.FZichtbaar = f[17] == QLatin1String("1");
    root->FOpmaak.FFont.FName = Win1252::Decode(FromHex(f[18]));
    root->FOpmaak.FFont.FSize = qint8(f[19].toInt());
    root->FOpmaak.FFont.FColor = f[20].toInt();
    root->FOpmaak.FFont.FStyle = f[21].toUInt();
    root->FOpmaak.FLogo = FromHex(f[22]);
    root->FUni = QString::fromUtf8(FromHex(f[23]));
    root->FData = FromHex(f[24]);
    // Splitting an empty string still gives one empty record, whose v[1] would not exist; the test
    // keeps a root without items away from the loop.
    if (!f[25].isEmpty()) {
        for (const QString& rec : f[25].split(QLatin1Char(';'))) {
            // Records are separated by semicolons and values by commas. A record starting 7,41,2
            // gives FNummer 7, FNaam "A" and FKleur okBlauw; hex keeps separators in a name from
            // splitting it.
            const QStringList v = rec.split(QLatin1Char(','));
            TOraItem* item = root->FItems.Add();
            item->FNummer = v[0].toInt();
            item->FNaam = Win1252::Decode(FromHex(v[1]));
            item->FKleur = TOraKleur(v[2].toInt());
            item->FBedrag = Currency::FromRaw(v[3].toLongLong());
            item->FDatum = DoubleFromBits(v[4]);
            item->FActief = v[5] == QLatin1String("1");
        }
    }
    if (!f[26].isEmpty()) {
        for (const QString& rec : f[26].split(QLatin1Char(';'))) {
            const QStringList v = rec.split(QLatin1Char(','));
            // The root is passed as owner, so it frees the child and lists it among its
            // Components; the local pointer is only for filling it.
            auto* child = new TOraChild(root.get());
            child->SetName(v[0]);
            child->FX = v[1].toInt();
            child->FTekst = Win1252::Decode(FromHex(v[2]));
        }
    }
    return root;
}

// Comparing bits as text tells 0.0 (0) from -0.0 (8000000000000000) and lets a NaN equal itself,
// which comparing doubles would not.
QString Bits(double d)
{
    return QString::number(std::bit_cast<quint64>(d), 16);
}

// Every value of a root, exactly (floats by their bits), for comparing a
// root read from a stream with the one the vector describes.
QString Describe(const TOraRoot& r)
{
    // Binary fields go in as hex, so that a difference can be read in a failure message.
    QStringList parts{
        r.Name(), QString::number(r.Tag()), QString::number(r.FGetal), QString::number(r.FGroot),
        Bits(r.FReeel), QString::number(std::bit_cast<quint32>(r.FEnkel), 16),
        QString::number(r.FBedrag.Raw()), r.FTekst, QString::number(r.FVlag), QString::number(r.FVlagDef),
        QString::number(r.FKleur), QString::number(r.FKleuren), QString::number(r.FKleurenDef), Bits(r.FDatum),
        QString::number(r.FOpmaak.FBreedte), QString::number(r.FOpmaak.FZichtbaar), r.FOpmaak.FFont.FName,
        QString::number(r.FOpmaak.FFont.FSize), QString::number(r.FOpmaak.FFont.FColor),
        QString::number(r.FOpmaak.FFont.FStyle), QString::fromLatin1(r.FOpmaak.FLogo.toHex()), r.FUni,
        QString::fromLatin1(r.FData.toHex())};
    // Items and children are added one part each, in index order, so a missing, extra or swapped
    // one changes the text too.
    for (int i = 0; i < r.FItems.Count(); ++i) {
        const TOraItem* it = r.FItems.Items(i);
        parts << QStringLiteral("item(%1|%2|%3|%4|%5|%6)")
                     .arg(it->FNummer)
                     .arg(it->FNaam)
                     .arg(it->FKleur)
                     .arg(it->FBedrag.Raw())
                     .arg(Bits(it->FDatum))
                     .arg(it->FActief);
    }
    for (int i = 0; i < r.ComponentCount(); ++i) {
        const auto* c = dynamic_cast<const TOraChild*>(r.Components(i));
        // A child of another class becomes a visible mismatch instead of a null dereference.
        if (!c) {
            parts << QStringLiteral("child(?)");
            continue;
        }
        parts << QStringLiteral("child(%1|%2|%3)").arg(c->Name()).arg(c->FX).arg(c->FTekst);
    }
    return parts.join(QLatin1Char('\t'));
}

// Loads the vectors once for the whole suite; both tests only read them.
class OracleComponents : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The reader creates components by the class names in the stream, so both component
        // classes must be registered before ReadsEveryValueBack runs. Fonts, layouts and items are
        // not components.
        Classes::RegisterClass<TOraRoot>();
        Classes::RegisterClass<TOraChild>();
        Vectors = OracleVectors::Load(QStringLiteral("components"));
    }

    static QList<QStringList> Vectors;
};

QList<QStringList> OracleComponents::Vectors;

// Builds each vector's root, writes it and compares the hex of the bytes with the oracle's.
TEST_F(OracleComponents, WritesTheSameBytes)
{
    int count = 0;
    int mismatches = 0;
    for (const QStringList& f : Vectors) {
        // value(0) gives an empty string for a row without fields, so such rows and other record
        // kinds are skipped.
        if (f.value(0) != QLatin1String("root"))
            continue;
        // A wrong field count ends the test here, before BuildRoot or f[27] can index past the
        // end.
        ASSERT_EQ(f.size(), 28) << f.value(1).toStdString();
        ++count;
        QString ours;
        try {
            // The comparison is between texts, so the hex is put in upper case to match the
            // vectors.
            ours = QString::fromLatin1(Componentstream::ObjectToBytes(*BuildRoot(f)).toHex().toUpper());
        } catch (const Exception& e) {
            // An exception becomes the result text, so it counts as one mismatch and the remaining
            // vectors still run.
            ours = QStringLiteral("exception: ") + e.Message();
        }
        if (ours != f[27]) {
            // Only the first 20 mismatches are printed, but all are counted: the 21st still raises
            // the total checked at the end.
            if (++mismatches <= 20) {
                ADD_FAILURE() << "vector " << f[1].toStdString() << "\n  expected " << f[27].toStdString()
                              << "\n  ours     " << ours.toStdString();
            }
        }
    }
    // Without this minimum, an empty or cut-off vector file would pass with little or nothing
    // compared.
    EXPECT_GE(count, 500);
    EXPECT_EQ(mismatches, 0);
}

// Reads the oracle's own bytes, not ours, so a mistake made alike in writing and reading cannot
// cancel itself out.
TEST_F(OracleComponents, ReadsEveryValueBack)
{
    int count = 0;
    int mismatches = 0;
    for (const QStringList& f : Vectors) {
        if (f.value(0) != QLatin1String("root"))
            continue;
        ASSERT_EQ(f.size(), 28);
        ++count;
        // The expected text comes from the vector's separate fields, through the same Describe as
        // the object read below.
        const QString expected = Describe(*BuildRoot(f));
        QString ours;
        try {
            // The unique_ptr takes over the object read, so it is freed on each pass, also when
            // Describe throws.
            std::unique_ptr<TComponent> read(Componentstream::BytesToObject(FromHex(f[27])));
            const auto* root = dynamic_cast<const TOraRoot*>(read.get());
            // A null or differently typed result gives a text that cannot match, so it is reported
            // like any other mismatch.
            ours = root ? Describe(*root) : QStringLiteral("not a TOraRoot");
        } catch (const Exception& e) {
            ours = QStringLiteral("exception: ") + e.Message();
        }
        if (ours != expected) {
            if (++mismatches <= 20) {
                ADD_FAILURE() << "vector " << f[1].toStdString() << "\n  expected " << expected.toStdString()
                              << "\n  read     " << ours.toStdString();
            }
        }
    }
    EXPECT_GE(count, 500);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
