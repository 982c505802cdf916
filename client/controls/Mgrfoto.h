#pragma once
// The photo manager: copies the photo of the record under a data source
// between the workstation's photo folder (Adminprefs::FotoMap) and the
// screen's photo cabinet of the document cabinet (docs/Mgrdocument.h).
//
//     FFotoMgr = new TLeerlingFotoManager(this);   // the screen's cabinets
//     FFotoMgr->SetDataSource(DSLeerling);
//     if (FFotoMgr->AllowDownload() && !FFotoMgr->DownloadFromKast())
//         Qumodlg::ShowMessage(FFotoMgr->LastError());
//
// A pupil's or staff member's record names its photo file relative to the
// photo folder (LL_FOTO, PS_FOTO; a class folder may come first, with "/"
// or "\\"). A name that is absolute or leads out of the photo folder is
// refused: the name comes from the database, the folder is the
// workstation's.
//
// The cabinets are configured per screen: the manager takes its owner
// screen's class name in capitals (FormName) and looks the screen's
// cabinets up on its first operation, once. The transfers record their
// errors instead of raising them: LastError holds the error's class name,
// ": " and its message, and is emptied when an operation starts.

#include "uicontrols_export.h"
#include "rtl/Rtlerrors.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TDataSourceWatch;
class TKast;
class TKasten;

class UICONTROLS_EXPORT EFotoMgr : public Exception
{
public:
    using Exception::Exception;
    ~EFotoMgr() override;
};

class UICONTROLS_EXPORT TCustomFotoManager : public QObject
{
public:
    // The owner's class name when the owner is a screen.
    explicit TCustomFotoManager(QObject* owner = nullptr);
    ~TCustomFotoManager() override;

    // The screen whose cabinets count, in capitals.
    const QString& FormName() const { return FFormName; }
    void SetFormName(const QString& name);
    QString LinkTable() const { return GetLinkTable(); }
    QString LinkField() const { return GetLinkField(); }
    QString KastNaam() const { return GetKast(); }
    QString FileNameField() const { return GetFileNameField(); }

    // The data source of the record; forgotten when it is freed.
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);

    // Whether the screen has the photo cabinet; never raises.
    bool CheckFotoKast();
    // The cabinet is there and the user may fetch from it (add to it).
    bool AllowDownload();
    bool AllowUpload();
    // Whether the cabinet holds a document of the current record.
    bool HaveFotoInKast();
    // The record's last document in the cabinet to the photo folder, under
    // the record's file name (its folders made). False with an empty
    // LastError when the cabinet holds none.
    bool DownloadFromKast();
    // The record's photo file into the cabinet: a new document "FOTO", or
    // the last one of the record replaced.
    bool UploadToKast();
    const QString& LastError() const { return FLastError; }

    // The record's photo file: the photo folder and the record's file name.
    // Raises EFotoMgr for an empty name, an absolute one or one that leads
    // out of the folder.
    QString FotoFileName() const;

protected:
    // The table, key field, cabinet and file-name field of the records.
    virtual QString GetLinkTable() const = 0;
    virtual QString GetLinkField() const = 0;
    virtual QString GetKast() const = 0;
    virtual QString GetFileNameField() const = 0;

private:
    // Loads the screen's cabinets on the first call; whether the photo
    // cabinet is among them (raises EFotoMgr when not and `raise`).
    bool CheckKast(bool raise);
    TDataSet& RecordSet() const;

    QString FFormName;
    std::unique_ptr<TDataSourceWatch> FWatch;
    std::unique_ptr<TKasten> FKasten;
    TKast* FKast = nullptr;
    bool FKastenLoaded = false;
    QString FLastError;
};

class UICONTROLS_EXPORT TLeerlingFotoManager : public TCustomFotoManager
{
public:
    using TCustomFotoManager::TCustomFotoManager;

protected:
    QString GetLinkTable() const override { return QStringLiteral("LEERLING"); }
    QString GetLinkField() const override { return QStringLiteral("LL_ID"); }
    QString GetKast() const override { return QStringLiteral("LFOTO"); }
    QString GetFileNameField() const override { return QStringLiteral("LL_FOTO"); }
};

class UICONTROLS_EXPORT TPersoneelFotoManager : public TCustomFotoManager
{
public:
    using TCustomFotoManager::TCustomFotoManager;

protected:
    QString GetLinkTable() const override { return QStringLiteral("PERSONEEL"); }
    QString GetLinkField() const override { return QStringLiteral("PS_ID"); }
    QString GetKast() const override { return QStringLiteral("PFOTO"); }
    QString GetFileNameField() const override { return QStringLiteral("PS_FOTO"); }
};

namespace Mgrfoto {

// The screen name a cabinet manager takes from its owner: the class name of
// a screen in capitals, "TQUMOADMINMAINFORM" for the main window, else "".
UICONTROLS_EXPORT QString OwnerFormName(const QObject* owner);
// What the managers keep of an error: its class name, ": " and its message.
UICONTROLS_EXPORT QString ErrorText(const std::exception& error);
// The user id of the connection of the record's dataset (a client
// dataset), else of the document cabinet's connection.
UICONTROLS_EXPORT int RecordUserID(const TDataSet* dataSet);
// The file a screen shows for a pupil's photo name: a relative name lies in
// the photo folder (one leading backslash is the folder's, two begin a
// network path), a full path is shown as it is; empty for an empty name.
UICONTROLS_EXPORT QString ToonBestand(const QString& naam);
// Fetches the pupil's photo from the screen's cabinet into the photo folder
// when the cabinet holds one; false, silently, otherwise.
UICONTROLS_EXPORT bool HaalLeerlingFotoUitKast(QObject* owner, const QString& formName, TDataSource* source);
// Runs a manager's operation: its answer, or false with the error in
// `lastError` (which is emptied first) when it raises.
UICONTROLS_EXPORT bool RunRecorded(QString& lastError, const std::function<bool()>& operation);

} // namespace Mgrfoto
