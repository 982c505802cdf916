#pragma once
// The document-cabinet manager of a screen that keeps arbitrary files of a
// record in a cabinet by name: it uploads a file under a name with two
// reference texts, finds, downloads and deletes documents by name, lists
// them in a list view, and unloads or loads a feature module around a
// replaced module file.
//
//     auto* docs = new TFendriDocManager(this);     // cabinet "KXXL"
//     docs->SetDataSource(DSLeerling);
//     docs->UploadToKast(file, "attest.pdf", "LLDOC", "Attest", "ATTEST", "2024/", now, llID, true);
//     if (!docs->DownloadFromKast("attest.pdf", "2024/", "LLDOC", target)) ... docs->LastError();
//
// Cabinets are configured per screen, as for the photo manager (Mgrfoto.h):
// the owner screen's class name in capitals; the main window's cabinets are
// those of "MainForm". The cabinets are read on the first operation and
// again when the cabinet name changed. Every operation but TryUpload
// records its errors instead of raising them (LastError: the error's class
// name, ": " and its message).
//
// Names: a document matches a name when its name or its uploaded file name
// equals it, and a folder text (fpad) when its second reference text with a
// trailing separator equals it, all without regard to case ("\\" and "/"
// count as the same separator).
//
// Program files are not taken from a cabinet on this platform:
// DownloadUpdatesFromKast writes nothing and says so in LastError. Module
// files are the platform's plug-in files ("lib<name>.so" or "<name>.so"):
// Handlemodule unloads or loads the module of that name through the form
// manager and reports each step on the debug channel "qumo.documenten".

#include "uicontrols_export.h"
#include "rtl/Rtlerrors.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TDataSourceWatch;
class TDocument;
class TDocumenten;
class TKast;
class TKasten;
class TQumoListView;

class UICONTROLS_EXPORT EDocMgr : public Exception
{
public:
    using Exception::Exception;
    ~EDocMgr() override;
};

// The version texts of a file and its date and time (short date, a blank,
// the time).
struct TFileInfo
{
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
    QString Datetime;
};

class UICONTROLS_EXPORT TCustomDocManager : public QObject
{
public:
    explicit TCustomDocManager(QObject* owner = nullptr);
    ~TCustomDocManager() override;

    // The screen whose cabinets count, in capitals.
    const QString& FormName() const { return FFormName; }
    void SetFormName(const QString& name) { FFormName = name; }
    const QString& KastNaam() const { return FKastNaam; }
    void SetKast(const QString& name) { FKastNaam = name; }

    // The data source of the record; forgotten when it is freed.
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);

    const QString& LastError() const { return FLastError; }
    // What the last update run replaced (nothing on this platform).
    const QString& Updateinfo() const { return FUpdateinfo; }

    // Whether the screen has the cabinet; never raises.
    bool CheckDocKast();
    // Whether the cabinet holds a document of the current record.
    bool HaveDocInKast();
    // Whether a document of that name lies under that folder text in the
    // cabinet (the current record's documents).
    bool IsDocInKast(const QString& ffilename, const QString& fpad, const QString& fkast);
    // Copies every matching document to `ffileto`; true when at least one
    // was copied.
    bool DownloadFromKast(const QString& ffilename, const QString& fpad, const QString& fkast, const QString& ffileto);
    // Stores the file `ffilename` as the current record's document named
    // `fname` (lower case, trimmed): the one of that name (or uploaded file
    // name), else a new one, named only when `keepname`. The document's
    // record is saved only after its contents reached the cabinet. False
    // when the file does not exist (LastError empty) or nothing was stored.
    bool UploadToKast(const QString& ffilename, const QString& fname, const QString& fkast, const QString& foms,
                      const QString& fer1, const QString& fer2, const QDateTime& fdlc, int fsourceid, bool keepname);
    // Copies the file into the cabinet for the document; on an error asks
    // whether to try again. True when copied; raises nothing.
    bool TryUpload(const QString& AFileName, TDocument& document);
    // The current record's documents in the list view: the position (from
    // 1), then the name, both reference texts, the change time and the
    // description; each item keeps its document (the manager owns them
    // until the next refresh).
    bool RefreshDocumenten(TQumoListView* listView);
    // Deletes the first document of the current record with that name; by
    // the document manager's delete setting the file goes too, stays, or
    // the user is asked. True when a document was deleted.
    bool DeleteDocument(const QString& FN);
    // Not on this platform: false, and LastError says so.
    bool DownloadUpdatesFromKast();
    // For a module file: unloads the module when `load` is false and it is
    // loaded (true then), loads it when `load` is true and it is not.
    bool Handlemodule(const QString& fileName, bool load);

private:
    bool CheckKast(bool raise);
    TDataSet& RecordSet() const;
    // The current record's documents in the cabinet.
    void ListDocuments(TDocumenten& documents);
    bool Matches(const TDocument& document, const QString& name, const QString& pad) const;

    QString FFormName;
    QString FKastNaam;
    QString FLoadedKastNaam;
    std::unique_ptr<TDataSourceWatch> FWatch;
    std::unique_ptr<TKasten> FKasten;
    // The documents the list view's items point to.
    std::unique_ptr<TDocumenten> FDocumenten;
    TKast* FKast = nullptr;
    bool FKastenLoaded = false;
    QString FLastError;
    QString FUpdateinfo;
};

class UICONTROLS_EXPORT TFendriDocManager : public TCustomDocManager
{
public:
    explicit TFendriDocManager(QObject* owner = nullptr);
};
