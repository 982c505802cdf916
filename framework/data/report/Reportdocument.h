#pragma once
// A band-report layout as the designer edits it: the XML tree of the stored
// layout, kept whole. What the designer changes are attributes and elements
// of that tree; everything else (properties and objects this program does
// not know, comments, the order of attributes) goes back into the file as it
// came. The engine's model of the layout (Reportlayout.h) is read from the
// tree whenever it is needed.
//
//     TReportDocument doc;
//     doc.LoadFromFile(fileName);               // XML or a report definition
//     TReportXmlNode* band = doc.Bands(doc.Pages().front()).front();
//     TReportXmlNode* memo = doc.AddObject(band, TReportObjectType::otMemo);
//     memo->SetAttribute("Text", "[Leerlingen.\"NAAM\"]");
//     doc.SaveToFile(fileName);                 // the same format it came in
//
// A report definition container (".arf") keeps every block but its layout
// byte for byte; its layout block is the saved XML. A container without a
// layout (or with an empty one) opens as a new layout.

#include "qumodata_export.h"
#include "report/Reportlayout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QUMODATA_EXPORT TReportXmlNode
{
public:
    enum TKind
    {
        nkElement,
        nkText,
        nkComment
    };

    explicit TReportXmlNode(TKind kind = nkElement, QString name = QString());
    ~TReportXmlNode();
    TReportXmlNode(const TReportXmlNode&) = delete;
    TReportXmlNode& operator=(const TReportXmlNode&) = delete;

    TKind Kind() const { return FKind; }
    // The element's name ("TfrxMemoView"); the text of a text or comment.
    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TReportXmlNode* Parent() const { return FParent; }

    // --- attributes, in the order they were read or first set
    const QList<std::pair<QString, QString>>& Attributes() const { return FAttributes; }
    bool HasAttribute(const QString& name) const;
    QString Attribute(const QString& name, const QString& fallback = QString()) const;
    void SetAttribute(const QString& name, const QString& value);
    void RemoveAttribute(const QString& name);
    // A number as the layouts store it (decimal dot or comma); `fallback`
    // when absent or no number.
    double Number(const QString& name, double fallback = 0) const;
    // Written with a decimal dot and at most five decimals.
    void SetNumber(const QString& name, double value);
    bool Flag(const QString& name, bool fallback = false) const;
    void SetFlag(const QString& name, bool value);

    // --- children
    const std::vector<std::unique_ptr<TReportXmlNode>>& Children() const { return FChildren; }
    // The element children (texts and comments left out).
    QList<TReportXmlNode*> Elements() const;
    // Inserts at `index` (-1: at the end); answers the node.
    TReportXmlNode* Insert(std::unique_ptr<TReportXmlNode> node, int index = -1);
    TReportXmlNode* AddElement(const QString& name, int index = -1);
    std::unique_ptr<TReportXmlNode> Take(TReportXmlNode* child);
    int IndexOf(const TReportXmlNode* child) const;
    std::unique_ptr<TReportXmlNode> Clone() const;

    // The element and what it holds as XML text (for the clipboard).
    QString ToXml() const;
    // The first element of an XML text; nullptr when the text holds none.
    static std::unique_ptr<TReportXmlNode> FromXml(const QString& xml);

private:
    TKind FKind;
    QString FName;
    TReportXmlNode* FParent = nullptr;
    QList<std::pair<QString, QString>> FAttributes;
    std::vector<std::unique_ptr<TReportXmlNode>> FChildren;
};

class QUMODATA_EXPORT TReportDocument
{
public:
    TReportDocument();
    ~TReportDocument();
    TReportDocument(const TReportDocument&) = delete;
    TReportDocument& operator=(const TReportDocument&) = delete;

    // A new layout: one A4 page, portrait, margins of 10 mm, no bands.
    void New();
    // Raise EReportLayoutError (Dutch text) for what is no layout; the
    // document is then unchanged.
    void LoadFromData(const QByteArray& data);
    void LoadFromFile(const QString& fileName);
    // The layout in the format it was loaded in: XML, or the container with
    // the new layout block. SaveToFile raises EClientError when the file
    // cannot be written (an existing file is then left as it was).
    QByteArray SaveToData() const;
    void SaveToFile(const QString& fileName) const;
    // The layout's XML alone (UTF-8).
    QByteArray LayoutXml() const;
    // What reading the last layout had to repair (stray bytes of a code
    // page in UTF-8 text), for the user; empty when nothing.
    const QStringList& LoadWarnings() const { return FLoadWarnings; }
    // True when the layout sits in a report definition container.
    bool InContainer() const { return !FContainers.isEmpty(); }

    TReportXmlNode* Root() const { return FRoot.get(); }
    // The whole tree as XML text, and back (for undo and redo); SetRootXml
    // ignores a text that holds no element.
    QString RootXml() const { return FRoot->ToXml(); }
    void SetRootXml(const QString& xml);
    QList<TReportXmlNode*> Pages() const;
    // The bands of a page, in the order the engine prints them (by Top).
    QList<TReportXmlNode*> Bands(const TReportXmlNode* page) const;
    // The objects of a band (or of a page, outside its bands) this program
    // knows; the others are kept but not offered.
    QList<TReportXmlNode*> Objects(const TReportXmlNode* band) const;
    // The element whose Name attribute is `name` (any case); nullptr.
    TReportXmlNode* FindByName(const QString& name) const;
    // A name no element has yet: prefix followed by 1, 2, ...
    QString UniqueName(const QString& prefix) const;

    // New elements with their designer defaults and a unique name. A band
    // goes below the page's last band; an object in the band's top-left
    // corner.
    TReportXmlNode* AddPage();
    TReportXmlNode* AddBand(TReportXmlNode* page, TReportBandType type);
    TReportXmlNode* AddObject(TReportXmlNode* band, TReportObjectType type);
    // Renames the copy (and what it holds) so that every name stays unique,
    // and inserts it.
    TReportXmlNode* InsertCopy(TReportXmlNode* parent, std::unique_ptr<TReportXmlNode> copy);

    // The engine's model of the layout as it now stands.
    std::unique_ptr<TReportLayout> ToLayout(TReportLoadLog& log) const;

    // The variables of the layout ("Name" = expression), in order.
    QList<TReportVariable> Variables() const;
    // Replaces them; the categories a layout may group them in (items whose
    // name starts with a blank) go, an empty list removes the element.
    void SetVariables(const QList<TReportVariable>& variables);

    // The layout's own script (its routines and main block), lines ending
    // in CR LF as the layouts store them; empty when it has none.
    QString ScriptText() const;
    void SetScriptText(const QString& text);

    // The conditional looks of a memo as the engine reads them; Set
    // replaces them (condition, font colour and style, fill, visibility).
    QList<TReportHighlight> Highlights(const TReportXmlNode* object) const;
    void SetHighlights(TReportXmlNode* object, const QList<TReportHighlight>& highlights);

    // Stores an image file's bytes (PNG, JPEG, BMP) in a picture object, in
    // the layouts' own form; false, changing nothing, for bytes that are no
    // image Qt reads. Empty bytes remove the picture.
    bool SetPicture(TReportXmlNode* object, const QByteArray& imageBytes);
    // The stored picture's image file bytes; empty when none.
    QByteArray Picture(const TReportXmlNode* object) const;

    static bool IsPage(const TReportXmlNode* node);
    static bool IsBand(const TReportXmlNode* node);
    static bool IsObject(const TReportXmlNode* node);
    static QString BandElement(TReportBandType type);
    static QString ObjectElement(TReportObjectType type);
    // The kind of a band or object element; false for another element.
    static bool BandTypeOf(const TReportXmlNode* node, TReportBandType& type);
    static bool ObjectTypeOf(const TReportXmlNode* node, TReportObjectType& type);
    // Dutch captions for the designer: "Masterdata", "Tekst".
    static QString BandCaption(TReportBandType type);
    static QString ObjectCaption(TReportObjectType type);

private:
    void SetRoot(std::unique_ptr<TReportXmlNode> root);

    std::unique_ptr<TReportXmlNode> FRoot;
    // The containers around the layout, outer first, with the position of
    // their layout block (-1: none, a block is added).
    struct TContainer
    {
        QByteArray Bytes;
        qsizetype Offset = -1;
        qsizetype Size = 0;
        // Without a layout block: where its blocks end (bytes after them
        // stay after the block that is added).
        qsizetype End = 0;
    };
    QList<TContainer> FContainers;
    bool FHadDeclaration = true;
    QStringList FLoadWarnings;
};
