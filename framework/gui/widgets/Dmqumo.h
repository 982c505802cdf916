#pragma once
// The session data module: what the client holds of the session between a
// login and its logout, for every screen to read.
//
//     TMyDataModule dm(connection);          // the application makes one; DMQumo() finds it
//     dm.StartSession(QString());            // after each login
//     dm.LoadDBParams();
//     if (dm.MayOpen(QStringLiteral("TLeerlingBrowseForm"))) ...
//     dm.DoLogout();                          // before the next login
//
// It holds:
//   - the connection and the signed-in user (id, administrator);
//   - the user's rights per rights key (a screen's class name): his own and
//     those of his profiles, read from the server at session start
//     (CDSProfileRights, provider "DSPMijnProfielRechten"); an
//     administrator has all. While a session runs they are the rights of
//     the screens (TQumoDBForm::SetRightsResolver); bit 0 (read) is the
//     right to open the screen;
//   - the user's name=value values kept on the server ("DSPMijnWaarden");
//   - the database's parameter rows (code type "DBPAR") in the options
//     record the application's module makes (CreateQumoDBParams);
//   - the data dictionary ("DSPDataDictionary"): captions that client
//     datasets give their fields, classes of report parameters;
//   - the user's websites of the sister platform (CDSQumoWebsites);
//   - the process-wide report parameters (GetGlobalParams) and the named
//     parameter hooks it registered (RegisterParameterHook), removed again
//     when it goes.
//
// The application's own module derives from it and overrides the virtual
// operations; the base versions do the framework's part and are called
// first. User-interface thread only.

#include "qumogui_export.h"
#include "comn/Parameterhooks.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IQumoAppServer;
class TCustomQumoConnection;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBParams;

class QUMOGUI_EXPORT TDMQumo : public QObject
{
public:
    // Without a connection the module uses the process-wide default one,
    // looked up when it needs the server. The newest module is DMQumo().
    explicit TDMQumo(std::shared_ptr<TCustomQumoConnection> connection = nullptr, QObject* parent = nullptr);
    ~TDMQumo() override;
    TDMQumo(const TDMQumo&) = delete;
    TDMQumo& operator=(const TDMQumo&) = delete;

    // --- connection and user
    // The connection given, else the default one (raises EClientError when
    // there is neither). Datasets of the module made without a connection
    // follow the default one; give a module its own connection before its
    // first use.
    std::shared_ptr<TCustomQumoConnection> GetConnection() const;
    void SetConnection(std::shared_ptr<TCustomQumoConnection> connection);
    // The server's id of the signed-in user; -1 when nobody is.
    int GetUserID() const;
    QString GetUserName() const;
    bool IsBeheerder() const;
    // The name of the open database (the server's first when none was set).
    QString DatabaseName() const;
    void SetDatabaseName(const QString& name) { FDatabaseName = name; }
    bool SessionActive() const { return FSessionActive; }
    // The text the session was started with.
    const QString& SessionText() const { return FSessionText; }

    // --- the session's operations, in the order of their slots
    // The session after a login: the rights, the user's values and the data
    // dictionary are read, the screens take their rights from here.
    virtual void StartSession(const QString& text);
    // The name under which the client reaches its application server.
    virtual QString GetServerID() const;
    // Forgets the session; true when it is over.
    virtual bool DoLogout();
    // The options record of the database (once per module).
    virtual std::unique_ptr<TQumoDBParams> CreateQumoDBParams();
    // Reads the database's parameter rows into the options record again.
    virtual void LoadDBParams();
    // Reads the user's websites into CDSQumoWebsites.
    virtual void GetMyQumoWebsites();
    // The name=value lines every report receives: "Gebruiker",
    // "GebruikerID" and "Databank"; a line of the same name is replaced.
    virtual void GetGlobalParams(QStringList& params);
    // The look-up dataset of a report or query parameter, owned by the
    // caller; `owner` is the dataset the parameter belongs to (may be
    // nullptr). The base gives the general code table of that type for
    // parameters of the class "PARM", nothing otherwise.
    virtual std::unique_ptr<TDataSet> GetDatasetForParam(const QString& param, TDataSet* owner);
    // The rights bits on a rights key: read 1, insert 2, edit 4, delete 8.
    virtual int GetRights(const QString& rightsKey) const;
    // Builds the rights from CDSProfileRights.
    virtual void ReadRights();
    // Reads CDSProfileRights again.
    virtual void LoadUserProfiles();
    // The kind of client the server sees: the application key.
    virtual QString CLientType() const;
    // Runs the login events, in the order they were added; one that throws
    // is passed on after the others ran.
    virtual void DoLoginEvents();

    // --- the end of the session on the server's side
    // The module's expired-session event: raised on the user-interface
    // thread, after the server call that met the expiry has ended.
    std::function<void()> OnSessionExpired;
    // Makes the server's expiry reports (from any thread) raise the event.
    void WatchSessionExpiry(IQumoAppServer& server);
    void DoSessionExpired();

    // --- report forms being updated from the server (Bijwerken formulieren)
    bool FormulierUpdateBusy() const { return FFormulierUpdateBusy; }
    void SetFormulierUpdateBusy(bool busy) { FFormulierUpdateBusy = busy; }
    // Stops a running update; the base only clears the busy mark.
    virtual void CancelFormulierUpdate();

    // Whether the user may open the screen (read right).
    bool MayOpen(const QString& rightsKey) const { return (GetRights(rightsKey) & 1) != 0; }
    void AddLoginEvent(std::function<void(TDMQumo& sender)> event);

    // --- the database's options
    TQumoDBParams& GetQumoDBParams();

    // --- the user's values ("name=value")
    const QStringList& SessionValues() const { return FSessionValues; }
    bool HasSessionValue(const QString& name) const;
    // Empty when the user has no such value.
    QString GetSessionValue(const QString& name) const;

    // --- the data dictionary (Datadictionary.h)
    void SetFieldDisplayName(const QString& table, const QString& field, const QString& caption);
    QString GetParamClass(const QString& param) const;

    // --- named parameters: the hook stays registered while the module lives
    void RegisterParameterHook(const QString& name, Parameterhooks::TParameterHook hook);

    // --- datasets of the module
    TQumoClientDataSet* CDSQumoWebsites() const { return FCDSQumoWebsites.get(); }
    // Ordered on profile (0: the user's own rights) and rights key.
    TQumoClientDataSet* CDSProfileRights() const { return FCDSProfileRights.get(); }

    // The user's data folder of the program, with a trailing "/":
    // $QUMO_DATA_DIR when set, else ~/.local/share/qumo. Not made here.
    static QString LocalDataFolder();

    // Sets or replaces the line "name=value" of a list of parameter lines.
    static void SetParamLine(QStringList& params, const QString& name, const QString& value);

protected:
    // The connection given to the module; nullptr: the default one.
    std::shared_ptr<TCustomQumoConnection> GivenConnection() const { return FConnection; }
    // A client dataset of the module on the provider, on its connection.
    std::unique_ptr<TQumoClientDataSet> NewDataSet(const QString& provider, const QString& name) const;

private:
    void ReadSessionValues();
    void ReadDataDictionary();
    void InstallRights();
    void RemoveRights();

    std::shared_ptr<TCustomQumoConnection> FConnection;
    std::unique_ptr<TQumoClientDataSet> FCDSQumoWebsites;
    std::unique_ptr<TQumoClientDataSet> FCDSProfileRights;
    std::unique_ptr<TQumoDBParams> FDBParams;
    QHash<QString, int> FRights; // by rights key in upper case
    QStringList FSessionValues;
    QStringList FHooks;
    QList<std::function<void(TDMQumo&)>> FLoginEvents;
    QString FDatabaseName;
    QString FSessionText;
    bool FSessionActive = false;
    bool FRightsInstalled = false;
    bool FFormulierUpdateBusy = false;
};

// The application's session module; nullptr when there is none.
QUMOGUI_EXPORT TDMQumo* DMQumo();
