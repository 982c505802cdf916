/*
 * Keeps a report layout as an editable tree of XML nodes, so elements and attributes with unknown
 * names survive a load and a save. Loading peels off nested binary containers, lets the engine's
 * reader check the innermost text and builds the tree from it; saving writes the tree and puts it
 * back into those containers. Pages, bands and objects are plain nodes, told apart by element name
 * through two tables. A node owns its children, so a pointer handed out lasts until its node is
 * dropped or the root is replaced.
 */
#include "report/Reportdocument.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- nodes

TReportXmlNode::TReportXmlNode(TKind kind, QString name)
    : FKind(kind)
    , FName(std::move(name))
{
}

TReportXmlNode::~TReportXmlNode() = default;

// True for an attribute that is present but empty as well, which Attribute alone cannot tell from
// a missing one.
bool TReportXmlNode::HasAttribute(const QString& name) const
{
    return std::any_of(FAttributes.begin(), FAttributes.end(), [&](const auto& a) { return a.first == name; });
}

QString TReportXmlNode::Attribute(const QString& name, const QString& fallback) const
{
    for (const auto& a : FAttributes)
        if (a.first == name)
            return a.second;
    return fallback;
}

// Overwrites in place, so a changed attribute keeps its position and a saved layout keeps the
// order it was read in; a new one goes last.
void TReportXmlNode::SetAttribute(const QString& name, const QString& value)
{
    for (auto& a : FAttributes) {
        if (a.first == name) {
            a.second = value;
            return;
        }
    }
    FAttributes.append({name, value});
}

void TReportXmlNode::RemoveAttribute(const QString& name)
{
    FAttributes.removeIf([&](const auto& a) { return a.first == name; });
}

// A missing attribute and one whose text is no number both give the fallback, whatever ParseNumber
// may have left in value.
double TReportXmlNode::Number(const QString& name, double fallback) const
{
    double value = fallback;
    if (!HasAttribute(name) || !Reportlayout::ParseNumber(Attribute(name), value))
        return fallback;
    return value;
}

// Stores at most five decimals, without trailing zeros: 22.67718 stays "22.67718" and 210 becomes
// "210".
void TReportXmlNode::SetNumber(const QString& name, double value)
{
    QString text = QString::number(std::round(value * 100000.0) / 100000.0, 'f', 5);
    // Stops as soon as the point is gone, so the zeros of a whole number stay: "100.00000" is cut
    // to "100." and then to "100", not to "1".
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    // A tiny negative value such as -0.000001 rounds to minus zero and would be stored with its
    // sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    SetAttribute(name, text);
}

// Reads "True" and "False" in any case, and 1 and 0; other text counts as not set and gives the
// fallback.
bool TReportXmlNode::Flag(const QString& name, bool fallback) const
{
    const QString value = Attribute(name);
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1"))
        return true;
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || value == QLatin1String("0"))
        return false;
    return fallback;
}

void TReportXmlNode::SetFlag(const QString& name, bool value)
{
    SetAttribute(name, value ? QStringLiteral("True") : QStringLiteral("False"));
}

// Returns a list of its own, so a caller may take children out while it walks the result, as
// SetHighlights does. Comments and text are left out, so positions in this list are not positions
// for Insert.
QList<TReportXmlNode*> TReportXmlNode::Elements() const
{
    QList<TReportXmlNode*> result;
    for (const auto& child : FChildren)
        if (child->FKind == nkElement)
            result.append(child.get());
    return result;
}

// Takes ownership and returns the plain pointer, which stays valid when the list of children grows
// because only the owning pointers move. An index below zero or past the end appends.
TReportXmlNode* TReportXmlNode::Insert(std::unique_ptr<TReportXmlNode> node, int index)
{
    node->FParent = this;
    TReportXmlNode* raw = node.get();
    if (index < 0 || index > int(FChildren.size()))
        FChildren.push_back(std::move(node));
    else
        FChildren.insert(FChildren.begin() + index, std::move(node));
    return raw;
}

TReportXmlNode* TReportXmlNode::AddElement(const QString& name, int index)
{
    return Insert(std::make_unique<TReportXmlNode>(nkElement, name), index);
}

// Hands the child back to the caller with its parent cleared, or null when it is not a direct
// child. A caller that ignores the result destroys the node and everything in it.
std::unique_ptr<TReportXmlNode> TReportXmlNode::Take(TReportXmlNode* child)
{
    const int index = IndexOf(child);
    if (index < 0)
        return nullptr;
    std::unique_ptr<TReportXmlNode> node = std::move(FChildren[size_t(index)]);
    FChildren.erase(FChildren.begin() + index);
    node->FParent = nullptr;
    return node;
}

// Compares addresses and counts children of every kind, comments and text included, so the result
// fits Insert.
int TReportXmlNode::IndexOf(const TReportXmlNode* child) const
{
    for (size_t i = 0; i < FChildren.size(); ++i)
        if (FChildren[i].get() == child)
            return int(i);
    return -1;
}

// Copies the whole subtree, names included, and leaves the copy without a parent. InsertCopy is
// the way to put such a copy into a document without duplicate names.
std::unique_ptr<TReportXmlNode> TReportXmlNode::Clone() const
{
    auto copy = std::make_unique<TReportXmlNode>(FKind, FName);
    copy->FAttributes = FAttributes;
    for (const auto& child : FChildren)
        copy->Insert(child->Clone());
    return copy;
}

namespace {

// Writes a node and everything below it. Text and comment nodes keep their content in Name, as
// they have no field of their own for it.
void WriteNode(QXmlStreamWriter& xml, const TReportXmlNode& node)
{
    switch (node.Kind()) {
    case TReportXmlNode::nkText: {
        // A carriage return in text reads back only as a reference: the
        // XML reader turns a written CR LF into LF.
        const QStringList pieces = node.Name().split(QLatin1Char('\r'));
        // For "a\r\nb" the pieces are "a" and "\nb", written as a, the reference and then the line
        // feed with b. The reference goes before every piece but the first, so a return at the
        // start or end of the text is kept too.
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                xml.writeEntityReference(QStringLiteral("#13"));
            if (!pieces.at(i).isEmpty())
                xml.writeCharacters(pieces.at(i));
        }
        return;
    }
    case TReportXmlNode::nkComment:
        xml.writeComment(node.Name());
        return;
    case TReportXmlNode::nkElement:
        break;
    }
    xml.writeStartElement(node.Name());
    for (const auto& [name, value] : node.Attributes())
        xml.writeAttribute(name, value);
    for (const auto& child : node.Children())
        WriteNode(xml, *child);
    xml.writeEndElement();
}

// Reads the element the reader stands on, with everything inside it.
std::unique_ptr<TReportXmlNode> ReadElement(QXmlStreamReader& xml)
{
    auto node = std::make_unique<TReportXmlNode>(TReportXmlNode::nkElement, xml.qualifiedName().toString());
    for (const QXmlStreamAttribute& a : xml.attributes())
        node->SetAttribute(a.qualifiedName().toString(), a.value().toString());
    // A child element is read up to its own end tag by the recursive call, so the first end tag
    // seen here closes this element. Broken XML also ends the loop, with a partial node as result:
    // the caller has to ask the reader for an error. Text of nothing but white space is dropped,
    // as it is mostly indentation, which LayoutXml makes anew.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            node->Insert(ReadElement(xml));
        else if (xml.isEndElement())
            break;
        else if (xml.isComment())
            node->Insert(std::make_unique<TReportXmlNode>(TReportXmlNode::nkComment, xml.text().toString()));
        else if (xml.isCharacters() && !xml.isWhitespace())
            node->Insert(std::make_unique<TReportXmlNode>(TReportXmlNode::nkText, xml.text().toString()));
    }
    return node;
}

} // namespace

// Gives the bare element without XML declaration or indentation, the form that FromXml reads back;
// LayoutXml makes the full document.
QString TReportXmlNode::ToXml() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    WriteNode(xml, *this);
    return text;
}

// Skips whatever precedes the first element and reads nothing after it ends. Null when there is no
// element or the XML breaks off inside it, so a partial tree never gets out.
std::unique_ptr<TReportXmlNode> TReportXmlNode::FromXml(const QString& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            std::unique_ptr<TReportXmlNode> node = ReadElement(reader);
            return reader.hasError() ? nullptr : std::move(node);
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- document

namespace {

// One row ties an element name to an enum value, a Dutch caption and the stem for new names. Type
// is an int so that bands and objects can share the struct and the lookups.
struct TElementName
{
    const char* Element;
    int Type;
    const char* Caption;
    const char* Prefix;
};

constexpr TElementName BandElements[] = {
    {"TfrxReportTitle", int(TReportBandType::btReportTitle), "Rapporttitel", "ReportTitle"},
    {"TfrxPageHeader", int(TReportBandType::btPageHeader), "Paginahoofding", "PageHeader"},
    {"TfrxColumnHeader", int(TReportBandType::btColumnHeader), "Kolomhoofding", "ColumnHeader"},
    {"TfrxHeader", int(TReportBandType::btHeader), "Hoofding", "Header"},
    {"TfrxMasterData", int(TReportBandType::btMasterData), "Hoofdgegevens", "MasterData"},
    {"TfrxDetailData", int(TReportBandType::btDetailData), "Detailgegevens", "DetailData"},
    {"TfrxSubdetailData", int(TReportBandType::btSubDetailData), "Subdetailgegevens", "SubdetailData"},
    {"TfrxGroupHeader", int(TReportBandType::btGroupHeader), "Groepshoofding", "GroupHeader"},
    {"TfrxGroupFooter", int(TReportBandType::btGroupFooter), "Groepsvoet", "GroupFooter"},
    {"TfrxFooter", int(TReportBandType::btFooter), "Voet", "Footer"},
    {"TfrxPageFooter", int(TReportBandType::btPageFooter), "Paginavoet", "PageFooter"},
    {"TfrxReportSummary", int(TReportBandType::btReportSummary), "Samenvatting", "ReportSummary"},
    {"TfrxChild", int(TReportBandType::btChild), "Vervolgband", "Child"},
    {"TfrxColumnFooter", int(TReportBandType::btColumnFooter), "Kolomvoet", "ColumnFooter"},
    {"TfrxOverlay", int(TReportBandType::btOverlay), "Overlay", "Overlay"},
};

// Two object types have two rows. Looking up by element accepts either, while looking up by type
// takes the first, so the element that new objects should get has to come first: a new memo is a
// TfrxMemoView, a new barcode a TfrxBarCodeView.
constexpr TElementName ObjectElements[] = {
    {"TfrxMemoView", int(TReportObjectType::otMemo), "Tekst", "Memo"},
    {"TfrxSysMemoView", int(TReportObjectType::otMemo), "Tekst", "SysMemo"},
    {"TfrxLineView", int(TReportObjectType::otLine), "Lijn", "Line"},
    {"TfrxShapeView", int(TReportObjectType::otShape), "Vorm", "Shape"},
    {"TfrxPictureView", int(TReportObjectType::otPicture), "Afbeelding", "Picture"},
    {"TfrxSubreport", int(TReportObjectType::otSubReport), "Subrapport", "Subreport"},
    {"TfrxBarCodeView", int(TReportObjectType::otBarcode), "Streepjescode", "BarCode"},
    {"TfrxBarcode2DView", int(TReportObjectType::otBarcode), "Streepjescode", "Barcode2D"},
    {"TfrxRichView", int(TReportObjectType::otRichText), "Opgemaakte tekst", "Rich"},
    {"TfrxCheckBoxView", int(TReportObjectType::otCheckBox), "Selectievakje", "CheckBox"},
};

// The match is exact, including case. Null means that the element is not of the table's sort,
// which is how bands and objects are recognised.
template<size_t N>
const TElementName* FindElement(const TElementName (&table)[N], const QString& element)
{
    for (const TElementName& e : table)
        if (element == QLatin1String(e.Element))
            return &e;
    return nullptr;
}

// Returns the first row of the type, or null. Callers in this file use the row without a test, so
// a type passed to them needs a row in the table.
template<size_t N>
const TElementName* FindType(const TElementName (&table)[N], int type)
{
    for (const TElementName& e : table)
        if (e.Type == type)
            return &e;
    return nullptr;
}

constexpr auto cPageElement = "TfrxReportPage";

// Gathers names in lower case, because FindNamed compares without regard to case and "memo1"
// therefore clashes with "Memo1".
void CollectNames(const TReportXmlNode& node, QSet<QString>& names)
{
    if (node.Kind() != TReportXmlNode::nkElement)
        return;
    const QString name = node.Attribute(QStringLiteral("Name"));
    if (!name.isEmpty())
        names.insert(name.toLower());
    for (const auto& child : node.Children())
        CollectNames(*child, names);
}

// The caller makes sure that four bytes follow the offset; nothing is checked here.
qint32 ReadInt32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Calling data() detaches a shared QByteArray first, so writing into a copy leaves the bytes it
// was copied from unchanged. SaveToData relies on this.
void WriteInt32(QByteArray& bytes, qsizetype offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

QByteArray Int32Bytes(qint32 value)
{
    QByteArray bytes(4, '\0');
    WriteInt32(bytes, 0, value);
    return bytes;
}

// Tells layout text from a binary container by its start. A UTF-16 byte order mark is enough by
// itself, as the '<' test on single bytes does not suit that encoding; a UTF-8 mark is skipped.
// Otherwise '<' has to be the first character after white space within the first 64 bytes.
bool LooksLikeXml(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return bytes.first(std::min<qsizetype>(bytes.size(), 64)).toByteArray().trimmed().startsWith('<');
}

} // namespace

// Starts with an empty layout, so FRoot is set from the beginning; the other methods use it
// without a null test.
TReportDocument::TReportDocument()
{
    New();
}

TReportDocument::~TReportDocument() = default;

// Destroys the former tree, so every node pointer taken from it is dead afterwards. The root must
// not be null. The containers stay as they are, and a later save wraps the new tree in them.
void TReportDocument::SetRoot(std::unique_ptr<TReportXmlNode> root)
{
    FRoot = std::move(root);
}

// Text that does not parse leaves the present tree in place.
void TReportDocument::SetRootXml(const QString& xml)
{
    if (std::unique_ptr<TReportXmlNode> root = TReportXmlNode::FromXml(xml))
        SetRoot(std::move(root));
}

// The root has to be set before AddPage, which appends to it and searches it for a free name. The
// containers are forgotten, so a save then gives plain XML.
void TReportDocument::New()
{
    auto root = std::make_unique<TReportXmlNode>(TReportXmlNode::nkElement, QStringLiteral("TfrxReport"));
    root->SetAttribute(QStringLiteral("ScriptLanguage"), QStringLiteral("PascalScript"));
    SetRoot(std::move(root));
    FContainers.clear();
    FLoadWarnings.clear();
    AddPage();
}

namespace {

// Where the blocks of a container end: after its header and as many blocks
// as it counts (the reader has checked that they are all there).
qsizetype BlocksEnd(const QByteArray& container)
{
    const qint32 count = ReadInt32(container, 4);
    qsizetype pos = 8;
    // Each block has a header of eight bytes with its size in the last four. With one block of 10
    // bytes the end is 8 + 8 + 10 = 26. A negative size counts as zero, so the position always
    // moves on.
    for (qint32 i = 0; i < count && pos + 8 <= container.size(); ++i)
        pos += 8 + std::max<qint32>(0, ReadInt32(container, pos + 4));
    return std::min(pos, container.size());
}

} // namespace

// Works on local variables until the text has been read in full, so a layout that is refused
// leaves the document as it was.
void TReportDocument::LoadFromData(const QByteArray& data)
{
    QList<TContainer> containers;
    QByteArray bytes = data;
    // A container's layout block may be a container itself (as the reader
    // allows, a few levels deep).
    for (int level = 0; !LooksLikeXml(bytes); ++level) {
        if (bytes.trimmed().isEmpty())
            throw EReportLayoutError(QStringLiteral("De rapportlay-out is leeg."));
        // Levels 0 to 7 may be containers; a ninth one raises, which also bounds the loop.
        if (level >= 8)
            throw EReportLayoutError(QStringLiteral("Het bestand is geen rapportlay-out."));
        TContainer container;
        container.Bytes = bytes;
        const bool found = Reportlayout::LayoutBlockPosition(bytes, container.Offset, container.Size);
        if (!found) {
            // A container whose blocks all read but hold no layout (a block
            // count beyond what the reader takes is no container at all: a
            // layout added to it would never be found again).
            const bool container8 = bytes.size() >= 8 && ReadInt32(bytes, 0) > 0 && ReadInt32(bytes, 0) < 100
                                    && ReadInt32(bytes, 4) > 0 && ReadInt32(bytes, 4) <= 10000;
            if (!container8) {
                // The reader says what it is instead (a binary layout, ...).
                TReportLoadLog log;
                Reportlayout::LoadFromData(bytes, log);
                // Reached only when the reader accepts the bytes after all, since its own message
                // comes first.
                throw EReportLayoutError(QStringLiteral("Het bestand is geen rapportlay-out."));
            }
        }
        // Without a layout block there is no place to replace, so the end of the last block is
        // kept as the point where SaveToData inserts one.
        if (!found)
            container.End = BlocksEnd(bytes);
        containers.append(container);
        if (!found || container.Size == 0) {
            // No layout yet: a new one goes into this container.
            New();
            // Has to follow New, which clears the list. Saving then writes the fresh layout into
            // the containers that were found.
            FContainers = containers;
            return;
        }
        // The next round looks at the inner block, so the list runs from the outermost container
        // to the innermost.
        bytes = bytes.mid(container.Offset, container.Size);
    }
    // The reader checks what the engine needs (and raises for what is no
    // layout); the tree itself is read from the same text.
    TReportLoadLog log;
    Reportlayout::LoadFromData(bytes, log, false);
    QStringList warnings;
    QXmlStreamReader xml(Reportlayout::DecodeLayoutText(bytes, warnings));
    std::unique_ptr<TReportXmlNode> root;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            root = ReadElement(xml);
            break;
        }
    }
    // ReadElement also returns a node when the text breaks off halfway, hence the look at the
    // error state and not just at root.
    if (!root || xml.hasError())
        throw EReportLayoutError(QStringLiteral("De rapportlay-out is geen geldige XML."));
    SetRoot(std::move(root));
    FContainers = containers;
    FLoadWarnings = warnings;
}

void TReportDocument::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportLayoutError(Sysutils::Format(QStringLiteral("De rapportlay-out '%s' kan niet gelezen worden: %s"),
                                                  {fileName, file.errorString()}));
    LoadFromData(file.readAll());
}

// Writes the layout alone, indented and with an XML declaration; the containers are added by
// SaveToData.
QByteArray TReportDocument::LayoutXml() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    WriteNode(xml, *FRoot);
    xml.writeEndDocument();
    // Never a layout of which the writer left out a part.
    if (xml.hasError())
        Qumoutils::RaiseClientError(QStringLiteral("De rapportlay-out kon niet volledig geschreven worden."));
    return bytes;
}

// Starts from the bytes kept at load time and never changes them, so saving twice gives the same
// result. Without containers the result is the plain XML.
QByteArray TReportDocument::SaveToData() const
{
    QByteArray bytes = LayoutXml();
    // Wrap from the inside out: every container keeps its other blocks.
    for (qsizetype i = FContainers.size() - 1; i >= 0; --i) {
        const TContainer& c = FContainers[i];
        QByteArray outer = c.Bytes;
        if (c.Offset >= 0) {
            // The size stands in the four bytes before the layout. With the layout at offset 16
            // and 120 new bytes, 120 is written at offset 12, and then the old c.Size bytes make
            // way for the new ones.
            WriteInt32(outer, c.Offset - 4, qint32(bytes.size()));
            outer.replace(c.Offset, c.Size, bytes);
        } else {
            // A negative offset marks a container that had no layout block. The count at offset 4
            // goes up by one and a complete block, header and bytes, goes in at End; raising the
            // count does not change the length, so End still holds.
            WriteInt32(outer, 4, ReadInt32(outer, 4) + 1);
            outer.insert(c.End, Int32Bytes(4) + Int32Bytes(qint32(bytes.size())) + bytes);
        }
        bytes = outer;
    }
    return bytes;
}

// The bytes are made before the file is opened, and QSaveFile replaces the target only at commit,
// so a failure at any step leaves the existing file whole.
void TReportDocument::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    const QByteArray bytes = SaveToData();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Qumoutils::RaiseClientError(QStringLiteral("De rapportlay-out kan niet bewaard worden in '%s': %s"),
                                    {fileName, file.errorString()});
}

QList<TReportXmlNode*> TReportDocument::Pages() const
{
    QList<TReportXmlNode*> pages;
    for (TReportXmlNode* e : FRoot->Elements())
        if (IsPage(e))
            pages.append(e);
    return pages;
}

// Sorts by Top because the order in the file need not be the order on the page; bands with the
// same Top keep their file order. A null page gives an empty list.
QList<TReportXmlNode*> TReportDocument::Bands(const TReportXmlNode* page) const
{
    QList<TReportXmlNode*> bands;
    if (!page)
        return bands;
    for (TReportXmlNode* e : page->Elements())
        if (IsBand(e))
            bands.append(e);
    std::stable_sort(bands.begin(), bands.end(), [](const TReportXmlNode* a, const TReportXmlNode* b) {
        return a->Number(QStringLiteral("Top")) < b->Number(QStringLiteral("Top"));
    });
    return bands;
}

// Objects keep the order of the tree, unlike bands, and only direct children of the band are
// looked at.
QList<TReportXmlNode*> TReportDocument::Objects(const TReportXmlNode* band) const
{
    QList<TReportXmlNode*> objects;
    if (!band)
        return objects;
    for (TReportXmlNode* e : band->Elements())
        if (IsObject(e))
            objects.append(e);
    return objects;
}

namespace {

// Searches depth first, the node itself included, and returns the first match without regard to
// case.
TReportXmlNode* FindNamed(TReportXmlNode* node, const QString& name)
{
    if (node->Kind() != TReportXmlNode::nkElement)
        return nullptr;
    if (node->Attribute(QStringLiteral("Name")).compare(name, Qt::CaseInsensitive) == 0)
        return node;
    for (const auto& child : node->Children())
        if (TReportXmlNode* found = FindNamed(child.get(), name))
            return found;
    return nullptr;
}

} // namespace

// An empty name is refused here, since it would match the first element that has no name.
TReportXmlNode* TReportDocument::FindByName(const QString& name) const
{
    return name.isEmpty() ? nullptr : FindNamed(FRoot.get(), name);
}

// Gives the lowest free number: with Memo1 and memo3 in the document the result for "Memo" is
// "Memo2". The names are gathered once, so trying many numbers does not walk the tree again.
QString TReportDocument::UniqueName(const QString& prefix) const
{
    QSet<QString> names;
    CollectNames(*FRoot, names);
    for (int i = 1;; ++i) {
        const QString candidate = prefix + QString::number(i);
        if (!names.contains(candidate.toLower()))
            return candidate;
    }
}

// The paper and margin sizes are in millimetres: AddBand passes them through MMToUnits to get the
// width of a band. The page goes after everything already under the root.
TReportXmlNode* TReportDocument::AddPage()
{
    TReportXmlNode* page = FRoot->AddElement(QString::fromLatin1(cPageElement));
    page->SetAttribute(QStringLiteral("Name"), UniqueName(QStringLiteral("Page")));
    page->SetNumber(QStringLiteral("PaperWidth"), 210);
    page->SetNumber(QStringLiteral("PaperHeight"), 297);
    page->SetAttribute(QStringLiteral("PaperSize"), QStringLiteral("9"));
    for (const char* margin : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
        page->SetNumber(QString::fromLatin1(margin), 10);
    return page;
}

TReportXmlNode* TReportDocument::AddBand(TReportXmlNode* page, TReportBandType type)
{
    const TElementName* e = FindType(BandElements, int(type));
    double top = 0;
    // Takes the lowest bottom edge of all bands rather than that of the last, as a tall band may
    // reach below one that starts later. With a band at Top 20 and height 22.67718 the new one
    // gets 62.67718.
    for (const TReportXmlNode* band : Bands(page))
        top = std::max(top, band->Number(QStringLiteral("Top")) + band->Number(QStringLiteral("Height")));
    TReportXmlNode* band = page->AddElement(QString::fromLatin1(e->Element));
    band->SetAttribute(QStringLiteral("Name"), UniqueName(QString::fromLatin1(e->Prefix)));
    // Room above the band for its caption in the designer.
    band->SetNumber(QStringLiteral("Top"), top + 20);
    band->SetNumber(QStringLiteral("Left"), 0);
    band->SetNumber(QStringLiteral("Height"), 22.67718);
    // The band fills the paper between the margins: on a new page 210 - 10 - 10 = 190 mm.
    band->SetNumber(QStringLiteral("Width"),
                    TReportLayout::MMToUnits(page->Number(QStringLiteral("PaperWidth"), 210)
                                             - page->Number(QStringLiteral("LeftMargin"), 10)
                                             - page->Number(QStringLiteral("RightMargin"), 10)));
    if (type == TReportBandType::btMasterData || type == TReportBandType::btDetailData
        || type == TReportBandType::btSubDetailData)
        band->SetAttribute(QStringLiteral("RowCount"), QStringLiteral("1"));
    return band;
}

// Adds the object at the top left of the band with a default size and content for its type; the
// caller moves it from there.
TReportXmlNode* TReportDocument::AddObject(TReportXmlNode* band, TReportObjectType type)
{
    const TElementName* e = FindType(ObjectElements, int(type));
    TReportXmlNode* o = band->AddElement(QString::fromLatin1(e->Element));
    o->SetAttribute(QStringLiteral("Name"), UniqueName(QString::fromLatin1(e->Prefix)));
    o->SetNumber(QStringLiteral("Left"), 0);
    o->SetNumber(QStringLiteral("Top"), 0);
    double width = 94.48819, height = 18.89765;
    // The cases change width and height where the defaults do not suit the type, which is why the
    // size is stored only after the switch.
    switch (type) {
    case TReportObjectType::otMemo:
        o->SetAttribute(QStringLiteral("Font.Charset"), QStringLiteral("1"));
        o->SetAttribute(QStringLiteral("Font.Color"), QStringLiteral("0"));
        o->SetAttribute(QStringLiteral("Font.Height"), QStringLiteral("-13"));
        o->SetAttribute(QStringLiteral("Font.Name"), QStringLiteral("Arial"));
        o->SetAttribute(QStringLiteral("Font.Style"), QStringLiteral("0"));
        o->SetAttribute(QStringLiteral("Text"), QString());
        break;
    case TReportObjectType::otLine:
        height = 0;
        o->SetAttribute(QStringLiteral("Frame.Typ"), QStringLiteral("4"));
        break;
    case TReportObjectType::otShape:
        height = 37.7953;
        o->SetAttribute(QStringLiteral("Shape"), QStringLiteral("skRectangle"));
        break;
    case TReportObjectType::otPicture:
        height = 94.48819;
        break;
    case TReportObjectType::otSubReport: {
        // A sub-report prints the bands of its own page.
        TReportXmlNode* page = AddPage();
        o->SetAttribute(QStringLiteral("Page"), page->Attribute(QStringLiteral("Name")));
        break;
    }
    case TReportObjectType::otBarcode:
        width = 151.1811;
        height = 56.69291;
        // The value is one of the kind names that Reportbarcode takes.
        o->SetAttribute(QStringLiteral("BarType"), QStringLiteral("bcCode128"));
        o->SetAttribute(QStringLiteral("Text"), QStringLiteral("12345678"));
        break;
    case TReportObjectType::otRichText:
        height = 37.7953;
        o->SetAttribute(QStringLiteral("Text"),
                        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Tekst\\par}"));
        break;
    case TReportObjectType::otCheckBox:
        width = height = 18.89765;
        o->SetAttribute(QStringLiteral("Checked"), QStringLiteral("True"));
        break;
    }
    o->SetNumber(QStringLiteral("Width"), width);
    o->SetNumber(QStringLiteral("Height"), height);
    return o;
}

namespace {

// Gives a new name to each node of the copy whose name clashes with the document or with a node of
// the copy handled before; other names stay.
void RenameAll(TReportXmlNode& node, const TReportDocument& doc, QSet<QString>& taken)
{
    if (node.Kind() != TReportXmlNode::nkElement)
        return;
    const QString name = node.Attribute(QStringLiteral("Name"));
    if (!name.isEmpty() && (doc.FindByName(name) || taken.contains(name.toLower()))) {
        QString prefix = name;
        // Cutting the digits continues the numbering instead of stretching the name: a copy of
        // "Memo12" becomes "Memo13" when 1 to 12 are in use, not "Memo121". A name of digits only
        // leaves nothing, hence the stem "Object".
        while (!prefix.isEmpty() && prefix.back().isDigit())
            prefix.chop(1);
        if (prefix.isEmpty())
            prefix = QStringLiteral("Object");
        QString candidate;
        for (int i = 1;; ++i) {
            candidate = prefix + QString::number(i);
            if (!doc.FindByName(candidate) && !taken.contains(candidate.toLower()))
                break;
        }
        node.SetAttribute(QStringLiteral("Name"), candidate);
    }
    // Names that were kept count as taken as well, so a later node of the copy cannot be given the
    // same one.
    if (!node.Attribute(QStringLiteral("Name")).isEmpty())
        taken.insert(node.Attribute(QStringLiteral("Name")).toLower());
    for (const auto& child : node.Children())
        RenameAll(*child, doc, taken);
}

} // namespace

// Renaming has to come before the insert: once in the tree, the copy would be found by FindByName
// and each of its names would clash with itself.
TReportXmlNode* TReportDocument::InsertCopy(TReportXmlNode* parent, std::unique_ptr<TReportXmlNode> copy)
{
    QSet<QString> taken;
    RenameAll(*copy, *this, taken);
    return parent->Insert(std::move(copy));
}

// Goes through the written XML, so the engine reads the present state of the tree, unsaved edits
// included, just as it would read it from a file.
std::unique_ptr<TReportLayout> TReportDocument::ToLayout(TReportLoadLog& log) const
{
    return Reportlayout::LoadFromData(LayoutXml(), log);
}

// Passes over items without a name and items whose name starts with a space.
QList<TReportVariable> TReportDocument::Variables() const
{
    QList<TReportVariable> variables;
    for (TReportXmlNode* e : FRoot->Elements()) {
        if (e->Name() != QLatin1String("Variables"))
            continue;
        for (TReportXmlNode* item : e->Elements()) {
            const QString name = item->Attribute(QStringLiteral("Name"));
            if (!name.isEmpty() && !name.startsWith(QLatin1Char(' ')))
                variables.append({name, item->Attribute(QStringLiteral("Value"))});
        }
    }
    return variables;
}

void TReportDocument::SetVariables(const QList<TReportVariable>& variables)
{
    TReportXmlNode* element = nullptr;
    for (TReportXmlNode* e : FRoot->Elements()) {
        if (e->Name() == QLatin1String("Variables")) {
            element = e;
            break;
        }
    }
    // An empty list removes the element altogether; the node that Take returns is destroyed at
    // once.
    if (variables.isEmpty()) {
        if (element)
            FRoot->Take(element);
        return;
    }
    if (!element) {
        // Before the pages, where the layouts keep it.
        int index = -1;
        // The position comes from IndexOf on the root, as the root may hold comments and other
        // elements before its first page. Without a page the index stays -1 and the element goes
        // last.
        const QList<TReportXmlNode*> pages = Pages();
        if (!pages.isEmpty())
            index = FRoot->IndexOf(pages.front());
        element = FRoot->AddElement(QStringLiteral("Variables"), index);
    }
    // Empties the element through Children and not Elements, so that comments and text go too.
    while (!element->Children().empty())
        element->Take(element->Children().front().get());
    for (const TReportVariable& v : variables) {
        TReportXmlNode* item = element->AddElement(QStringLiteral("item"));
        // Trimmed because Variables passes over a name with a leading space, and the variable
        // would not be read back.
        item->SetAttribute(QStringLiteral("Name"), v.Name.trimmed());
        item->SetAttribute(QStringLiteral("Value"), v.Expression);
    }
}

QString TReportDocument::ScriptText() const
{
    return FRoot->Attribute(QStringLiteral("ScriptText.Text"));
}

// Stores every line break as CR LF, and removes the attribute for a blank script.
void TReportDocument::SetScriptText(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        FRoot->RemoveAttribute(QStringLiteral("ScriptText.Text"));
        return;
    }
    QString stored = text;
    // CR LF has to be reduced first, or its two characters would count as two breaks. "a\r\nb\rc"
    // becomes "a\nb\nc" and then "a\r\nb\r\nc".
    stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    stored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    stored.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    FRoot->SetAttribute(QStringLiteral("ScriptText.Text"), stored);
}

namespace {

// A colour as the layouts store it (0x00BBGGRR; "none" for no colour).
QString StoredColor(const QColor& color)
{
    if (!color.isValid())
        return QStringLiteral("536870911");
    // Red is the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 = 33023. Alpha is not
    // stored.
    return QString::number(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// The object as the engine reads it: alone in a small layout.
TReportObject EngineObject(const TReportXmlNode& object)
{
    // The reader takes whole layouts, so a clone is put in a page and a band made for it; the node
    // in the document is not touched. Each call writes and parses this layout again. When the
    // reader refuses it or finds no object, the result is a default object.
    auto page = std::make_unique<TReportXmlNode>(TReportXmlNode::nkElement, QLatin1String(cPageElement));
    page->SetAttribute(QStringLiteral("Name"), QStringLiteral("P"));
    TReportXmlNode* band = page->AddElement(QStringLiteral("TfrxReportTitle"));
    band->SetAttribute(QStringLiteral("Name"), QStringLiteral("B"));
    band->Insert(object.Clone());
    TReportXmlNode root(TReportXmlNode::nkElement, QStringLiteral("TfrxReport"));
    root.Insert(std::move(page));
    TReportLoadLog log;
    try {
        const auto layout = Reportlayout::LoadFromData(root.ToXml().toUtf8(), log, false);
        if (!layout->Pages.empty() && !layout->Pages.front().Bands.empty()
            && !layout->Pages.front().Bands.front().Objects.empty())
            return layout->Pages.front().Bands.front().Objects.front();
    } catch (const EReportLayoutError&) {
    }
    return {};
}

// One bit for each style, so bold with underline is 1 + 4 = 5.
QString FontStyleBits(const TReportFont& font)
{
    return QString::number((font.Bold ? 1 : 0) | (font.Italic ? 2 : 0) | (font.Underline ? 4 : 0)
                           | (font.StrikeOut ? 8 : 0));
}

} // namespace

// Leaves the reading to the engine, so the list shows the highlights as they will be applied in
// print. A null object gives an empty list.
QList<TReportHighlight> TReportDocument::Highlights(const TReportXmlNode* object) const
{
    if (!object)
        return {};
    return EngineObject(*object).Highlights;
}

// Replaces all highlights of the object; an empty list removes them and leaves no element behind.
void TReportDocument::SetHighlights(TReportXmlNode* object, const QList<TReportHighlight>& highlights)
{
    if (!object)
        return;
    // One form only: the list element; the single highlight of older
    // layouts (attributes "Highlight.*") goes.
    for (TReportXmlNode* e : object->Elements())
        if (e->Name() == QLatin1String("Highlights") || e->Name() == QLatin1String("TfrxHighlight"))
            object->Take(e);
    // The names are gathered first because removing an attribute changes the list that is being
    // walked.
    QList<QString> legacy;
    for (const auto& a : object->Attributes())
        if (a.first.startsWith(QLatin1String("Highlight.")))
            legacy << a.first;
    for (const QString& name : legacy)
        object->RemoveAttribute(name);
    if (highlights.isEmpty())
        return;
    TReportXmlNode* list = object->AddElement(QStringLiteral("Highlights"));
    for (const TReportHighlight& h : highlights) {
        TReportXmlNode* item = list->AddElement(QStringLiteral("item"));
        item->SetAttribute(QStringLiteral("Condition"), h.Condition);
        item->SetFlag(QStringLiteral("ApplyFont"), h.ApplyFont);
        item->SetFlag(QStringLiteral("ApplyFill"), h.ApplyFill);
        item->SetAttribute(QStringLiteral("Font.Name"), h.Font.Name);
        item->SetNumber(QStringLiteral("Font.Size"), h.Font.PointSize);
        item->SetAttribute(QStringLiteral("Font.Style"), FontStyleBits(h.Font));
        item->SetAttribute(QStringLiteral("Font.Color"), StoredColor(h.Font.Color));
        item->SetAttribute(QStringLiteral("Fill.BackColor"), StoredColor(h.FillColor));
        item->SetFlag(QStringLiteral("Visible"), h.Visible);
    }
}

// Empty bytes remove the picture and count as success. Bytes that Qt cannot read as an image
// return false and leave the present picture alone.
bool TReportDocument::SetPicture(TReportXmlNode* object, const QByteArray& imageBytes)
{
    if (!object)
        return false;
    if (imageBytes.isEmpty()) {
        object->RemoveAttribute(QStringLiteral("Picture.PropData"));
        return true;
    }
    // The decoded image only serves as a check; what is stored are the bytes as given, so no
    // quality is lost.
    QImage image;
    if (!image.loadFromData(imageBytes))
        return false;
    // The class name the layouts put before the file's bytes.
    const QByteArray kind = imageBytes.startsWith("\x89PNG")                           ? QByteArrayLiteral("TPngImage")
                            : imageBytes.startsWith("\xFF\xD8")                        ? QByteArrayLiteral("TJPEGImage")
                            : imageBytes.startsWith("BM")                               ? QByteArrayLiteral("TBitmap")
                                                                                       : QByteArrayLiteral("TPicture");
    // The stored form is one byte with the length of the class name, the name and the file's
    // bytes, all as hexadecimal text. A PNG starts with 09, the nine letters of "TPngImage" and
    // then 89504E47.
    QByteArray stored;
    stored += char(kind.size());
    stored += kind;
    // A bitmap has the size of its data between the name and the bytes, lowest byte first: 1000
    // bytes give E8 03 00 00.
    if (kind == "TBitmap") {
        char size[4];
        qToLittleEndian<qint32>(qint32(imageBytes.size()), size);
        stored.append(size, 4);
    }
    stored += imageBytes;
    object->SetAttribute(QStringLiteral("Picture.PropData"), QString::fromLatin1(stored.toHex().toUpper()));
    return true;
}

// The test for the attribute spares objects without a picture the detour through the engine's
// reader.
QByteArray TReportDocument::Picture(const TReportXmlNode* object) const
{
    if (!object || !object->HasAttribute(QStringLiteral("Picture.PropData")))
        return {};
    return EngineObject(*object).PictureData;
}

bool TReportDocument::IsPage(const TReportXmlNode* node)
{
    return node && node->Kind() == TReportXmlNode::nkElement && node->Name() == QLatin1String(cPageElement);
}

// The type variable only receives the result of BandTypeOf and is not used, so it needs no start
// value.
bool TReportDocument::IsBand(const TReportXmlNode* node)
{
    TReportBandType type;
    return BandTypeOf(node, type);
}

bool TReportDocument::IsObject(const TReportXmlNode* node)
{
    TReportObjectType type;
    return ObjectTypeOf(node, type);
}

QString TReportDocument::BandElement(TReportBandType type)
{
    return QString::fromLatin1(FindType(BandElements, int(type))->Element);
}

QString TReportDocument::ObjectElement(TReportObjectType type)
{
    return QString::fromLatin1(FindType(ObjectElements, int(type))->Element);
}

// Sets type only when the node is a band; on false, for a null node, text or another element, the
// caller's value is unchanged.
bool TReportDocument::BandTypeOf(const TReportXmlNode* node, TReportBandType& type)
{
    if (!node || node->Kind() != TReportXmlNode::nkElement)
        return false;
    const TElementName* e = FindElement(BandElements, node->Name());
    if (e)
        type = TReportBandType(e->Type);
    return e;
}

// As with bands, type is set only on true. Both memo elements give otMemo and both barcode
// elements otBarcode, so the type alone does not tell which element a node has.
bool TReportDocument::ObjectTypeOf(const TReportXmlNode* node, TReportObjectType& type)
{
    if (!node || node->Kind() != TReportXmlNode::nkElement)
        return false;
    const TElementName* e = FindElement(ObjectElements, node->Name());
    if (e)
        type = TReportObjectType(e->Type);
    return e;
}

// Captions are shown to the user and are read as UTF-8, so one with accents may be added to the
// table; element names are plain ASCII.
QString TReportDocument::BandCaption(TReportBandType type)
{
    return QString::fromUtf8(FindType(BandElements, int(type))->Caption);
}

QString TReportDocument::ObjectCaption(TReportObjectType type)
{
    return QString::fromUtf8(FindType(ObjectElements, int(type))->Caption);
}
