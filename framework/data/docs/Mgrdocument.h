#pragma once
// The document cabinet: files of pupils, staff and other records kept on the
// application server in cabinets ("kasten").
//
// A cabinet is offered to the screens it is configured for, and belongs to
// one table: its documents are linked to a record of that table by the
// record's key (the link field). Each user has a set of rights per cabinet:
// fetch, change, add, delete (TKastRecht, bit values 1, 2, 4, 8). The
// server checks those rights on every read of a document's contents and
// every write; the client only uses them to offer the actions.
//
//     TKasten kasten;
//     DocumentManager().GetSchermKasten(QStringLiteral("TLEERLINGFICHEFORM"), kasten);
//     TKast* kast = kasten.FindKast(QStringLiteral("LFOTO"));
//     TDocumenten docs;
//     DocumentManager().GetDocumentenForRecord(leerlingen, *kast, docs);
//     DocumentManager().CopyDocumentFromKast(target, *docs.GetDocument(0));
//
// Storage: the contents of a document live in the server's database under
// the document's id; the stored name that ResolveDocumentFileName gives is a
// sanitised name made of the cabinet code, the id and the extension. No name
// that comes from a document is ever used as a local path: copies out of the
// cabinet go to the file the caller names, or into a folder under a
// sanitised file name.

#include "qumodata_export.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCustomQumoConnection;
class TDataSet;
class TKast;

enum TKastRecht : int
{
    krOphalen = 1,    // fetch documents
    krWijzigen = 2,   // change a document's record
    krToevoegen = 4,  // add documents (and replace a document's contents)
    krVerwijderen = 8 // delete documents
};

// One cabinet as configured on the server, with the signed-in user's rights.
class QUMODATA_EXPORT TKast
{
public:
    int GetID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& GetCode() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& GetNaam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    const QString& GetOmschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    // Where the original kept the files; shown only.
    const QString& GetLocatie() const { return FLocatie; }
    void SetLocatie(const QString& value) { FLocatie = value; }
    const QString& GetURI() const { return FURI; }
    void SetURI(const QString& value) { FURI = value; }
    // The table whose records own the documents, and its key field.
    const QString& GetLinkTable() const { return FLinkTable; }
    void SetLinkTable(const QString& value) { FLinkTable = value; }
    const QString& GetLinkField() const { return FLinkField; }
    void SetLinkField(const QString& value) { FLinkField = value; }
    // Accepted extensions without dot, lower case; empty accepts every file.
    const QStringList& GetExtensies() const { return FExtensies; }
    void SetExtensies(const QStringList& value);
    // Option bits of the cabinet (4: screens may add documents).
    int GetOpties() const { return FOpties; }
    void SetOpties(int value) { FOpties = value; }
    // The user's rights, TKastRecht bits.
    int GetRechten() const { return FRechten; }
    void SetRechten(int value) { FRechten = value; }
    bool HasRecht(TKastRecht recht) const { return (FRechten & recht) != 0; }

    // Whether the cabinet accepts a file of this name (by its extension).
    bool AllowFileName(const QString& fileName) const;

private:
    int FID = -1;
    QString FCode;
    QString FNaam;
    QString FOmschrijving;
    QString FLocatie;
    QString FURI;
    QString FLinkTable;
    QString FLinkField;
    QStringList FExtensies;
    int FOpties = 0;
    int FRechten = 0;
};

// The cabinets of a screen; owns them.
class QUMODATA_EXPORT TKasten
{
public:
    TKasten();
    ~TKasten();
    TKasten(const TKasten&) = delete;
    TKasten& operator=(const TKasten&) = delete;

    int Count() const { return int(FItems.size()); }
    TKast* GetKast(int index) const;
    // By code or name, without regard to case; -1 when absent.
    int IndexOfKast(const QString& name) const;
    // nullptr when absent.
    TKast* FindKast(const QString& code) const;
    TKast* Add(std::unique_ptr<TKast> kast);
    void Clear();

private:
    std::vector<std::unique_ptr<TKast>> FItems;
};

// One document: the record the server keeps about a file in a cabinet.
class QUMODATA_EXPORT TDocument
{
public:
    TDocument() = default;
    explicit TDocument(TKast* kast) { SetKast(kast); }

    // -1 until the document has an id (ResolveDocumentFileName or SaveDocument).
    qint64 GetID() const { return FID; }
    void SetID(qint64 value) { FID = value; }
    // The cabinet (not owned; may be null for a document read from a list
    // that named only the cabinet's id).
    TKast* GetKast() const { return FKast; }
    void SetKast(TKast* kast);
    int GetKastID() const { return FKastID; }
    void SetKastID(int value) { FKastID = value; }
    // The document's name (may be empty).
    const QString& GetNaam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    // The name of the file that was put in the cabinet.
    const QString& GetFileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    // The name under which the cabinet stores it (see ResolveDocumentFileName).
    const QString& GetStoredName() const { return FStoredName; }
    void SetStoredName(const QString& value) { FStoredName = value; }
    const QString& GetOmschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    const QString& GetReferentie1() const { return FReferentie1; }
    void SetReferentie1(const QString& value) { FReferentie1 = value; }
    const QString& GetReferentie2() const { return FReferentie2; }
    void SetReferentie2(const QString& value) { FReferentie2 = value; }
    // The record the document belongs to (value of the cabinet's link field).
    qint64 GetSourceID() const { return FSourceID; }
    void SetSourceID(qint64 value) { FSourceID = value; }
    int GetAangemaaktDoor() const { return FAangemaaktDoor; }
    void SetAangemaaktDoor(int value) { FAangemaaktDoor = value; }
    const QDateTime& GetAangemaaktOp() const { return FAangemaaktOp; }
    void SetAangemaaktOp(const QDateTime& value) { FAangemaaktOp = value; }
    const QString& GetVeranderdDoor() const { return FVeranderdDoor; }
    void SetVeranderdDoor(const QString& value) { FVeranderdDoor = value; }
    const QDateTime& GetLaatsteWijziging() const { return FLaatsteWijziging; }
    void SetLaatsteWijziging(const QDateTime& value) { FLaatsteWijziging = value; }

    // The name to give a copy: the uploaded file's name, or else the
    // document's name.
    QString DisplayFileName() const;
    // Reads the fields of a documents row (D_ID, D_KAST_FK, D_BRON_FK,
    // D_NAAM, D_ORIGINELENAAM, D_OPSLAGNAAM, D_OMSCHRIJVING, D_REFERENTIE1,
    // D_REFERENTIE2, D_AANGEMAAKTDOOR, D_AANGEMAAKTOP, D_VERANDERDDOOR,
    // D_LAATSTEWIJZIGING); fields the dataset lacks are left as they are.
    void LoadFromDataset(const TDataSet& dataset);

private:
    qint64 FID = -1;
    TKast* FKast = nullptr;
    int FKastID = -1;
    QString FNaam;
    QString FFileName;
    QString FStoredName;
    QString FOmschrijving;
    QString FReferentie1;
    QString FReferentie2;
    qint64 FSourceID = -1;
    int FAangemaaktDoor = -1;
    QDateTime FAangemaaktOp;
    QString FVeranderdDoor;
    QDateTime FLaatsteWijziging;
};

// A list of documents; owns them.
class QUMODATA_EXPORT TDocumenten
{
public:
    TDocumenten();
    ~TDocumenten();
    TDocumenten(const TDocumenten&) = delete;
    TDocumenten& operator=(const TDocumenten&) = delete;

    int Count() const { return int(FItems.size()); }
    TDocument* GetDocument(int index) const;
    TDocument* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
    TDocument* Add(std::unique_ptr<TDocument> document);
    void Clear();

private:
    std::vector<std::unique_ptr<TDocument>> FItems;
};

// What deleting a document does with its contents.
enum class TDocumentDeleteMode : quint8
{
    Vragen,  // ask whether the file goes too
    Altijd,  // always remove the file with the record
    Nooit    // remove the record only; the contents stay on the server
};

class QUMODATA_EXPORT TDocumentManager
{
public:
    // Server jobs behind the cabinet (the server checks the cabinet rights).
    static constexpr int JobSaveDocument = 7901;
    static constexpr int JobPutContents = 7902;
    static constexpr int JobGetContents = 7903;
    static constexpr int JobDeleteDocument = 7904;

    TDocumentManager() = default;

    // The connection used; the process-wide default when none was set.
    void SetConnection(std::shared_ptr<TCustomQumoConnection> connection) { FConnection = std::move(connection); }
    std::shared_ptr<TCustomQumoConnection> GetConnection() const;

    TDocumentDeleteMode GetDeleteMode() const { return FDeleteMode; }
    void SetDeleteMode(TDocumentDeleteMode mode) { FDeleteMode = mode; }

    // Fills list with the cabinets configured for the screen (class name,
    // without regard to case) on which the user has every right in
    // requiredRights (TKastRecht bits; 0: all cabinets of the screen). The
    // screen filter (GetSchermFilterForKast) narrows the list.
    void GetSchermKasten(const QString& screenName, TKasten& list, int requiredRights = 0);
    // The record id of the dataset's current record for the cabinet (its
    // link field); raises a client error when the dataset lacks the field.
    qint64 GetLink(const TKast& kast, const TDataSet& dataset) const;
    // Lists the documents of the dataset's current record in the cabinet,
    // oldest first.
    void GetDocumentenForRecord(const TDataSet& dataset, TKast& kast, TDocumenten& list);
    void GetDocumentenForSource(TKast& kast, qint64 sourceID, TDocumenten& list);

    // Gives a new document its id and its stored name from the extension
    // (with or without dot). Only letters and digits of the extension are kept.
    void ResolveDocumentFileName(TDocument& document, const QString& extension);
    // Stores the document's record (insert or update); a new document gets
    // an id and a stored name first.
    void SaveDocument(TDocument& document);
    // Copies the document's contents to targetFile (replaced as a whole, or
    // left untouched when the copy fails).
    void CopyDocumentFromKast(const QString& targetFile, const TDocument& document);
    // Copies the contents into folder under the document's file name made
    // safe (no folders, no "..", no characters file systems refuse);
    // returns the file written.
    QString CopyDocumentToFolder(const QString& folder, const TDocument& document);
    // Puts the file's contents in the cabinet for the document (which gets
    // an id when it has none). Raises when the cabinet does not accept the
    // file type.
    void CopyDocumentToKast(const QString& sourceFile, TDocument& document);
    // Removes the document's record and, when removeFile, its contents.
    void DeleteDocument(const TDocument& document, bool removeFile);

private:
    TCustomQumoConnection& Connection() const;

    std::shared_ptr<TCustomQumoConnection> FConnection;
    TDocumentDeleteMode FDeleteMode = TDocumentDeleteMode::Vragen;
};

namespace Mgrdocument {

// The process's document manager.
QUMODATA_EXPORT TDocumentManager& DocumentManager();

// The program's hook that narrows the cabinets offered to a screen: given
// the screen key it returns a filter on the screen's cabinet links (fields
// K_CODE, K_NAAM, S_OMSCHRIJVING), or an empty text for none.
using TSchermFilterForKast = std::function<QString(const QString& schermKey)>;
QUMODATA_EXPORT void SetSchermFilterForKast(TSchermFilterForKast filter);
QUMODATA_EXPORT QString GetSchermFilterForKast(const QString& schermKey);

// A file name safe to create in a folder: the last path part, with control
// characters and \ / : * ? " < > | replaced by "_", no leading dots;
// "document" when nothing is left.
QUMODATA_EXPORT QString SafeFileName(const QString& name);

} // namespace Mgrdocument

// Shorthand used by the screens.
inline TDocumentManager& DocumentManager() { return Mgrdocument::DocumentManager(); }
