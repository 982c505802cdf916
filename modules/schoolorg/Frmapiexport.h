#pragma once
// Export of a stored query's rows for one institution: the server runs the
// query by its id with the parameter values the user gives; the rows are
// shown, written to a file in one of the export formats and optionally
// uploaded (FTP over TLS, or SFTP for an "sftp://" location). The choices
// of one export are kept per institution as named export profiles (memos
// of type "PEXPORT") and in the screen's settings, never with the upload
// password: that one is asked per session. A server whose certificate a
// private authority signed is trusted through the setting "FTPCAFile" of
// section "APIExport" (the system's authorities otherwise).

#include "widgets/Qumodbform.h"

#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TCustomIniFile;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TAPIExportForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAPIExportForm)
public:
    explicit TAPIExportForm(QWidget* parent = nullptr);
    ~TAPIExportForm() override;

    // The computed parameter values and the names never listed.
    static QString InitialValue(const QString& name, const QStringList& defaults, bool* computed = nullptr);
    // The location as it is uploaded to: "ftp://" put in front unless it
    // starts with "ftp://" or "sftp://"; a location ending in "/" gets the
    // file's name. A user and password written in it are taken out into
    // user and password (when given).
    static QString UploadLocation(const QString& location, const QString& fileName, QString* user = nullptr,
                                  QString* password = nullptr);

    // The profile text of the current choices, and reading one.
    QString ProfileText() const;
    void ReadProfile(const QString& text);

    void Ophalen();
    void Leegmaken();
    void Exporteren();
    void LoadProfile();
    void SaveProfile();

    // The upload password of this session (never stored).
    static QString& SessionPassword();

    // For tests and the settings.
    TQumoLookupEdit* LEinstelling() const { return FLEinstelling; }
    TQumoLookupEdit* LEQuery() const { return FLEQuery; }
    QTableWidget* LEParams() const { return FLEParams; }
    QComboBox* CBFormat() const { return FCBFormat; }
    QCheckBox* CBUseAnsi() const { return FCBUseAnsi; }
    QCheckBox* CBFile() const { return FCBFile; }
    QLineEdit* FEFile() const { return FFEFile; }
    QCheckBox* CBHeader() const { return FCBHeader; }
    QLineEdit* Eseparator() const { return FEseparator; }
    QCheckBox* CBFTP() const { return FCBFTP; }
    QLineEdit* EFTP() const { return FEFTP; }
    QLineEdit* EFTPUser() const { return FEFTPUser; }
    QLineEdit* EFTPPassword() const { return FEFTPPassword; }
    QProgressBar* PBFTP() const { return FPBFTP; }
    QTabWidget* PCAPIExport() const { return FPCAPIExport; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    QAction* AExecute() const { return FAExecute; }
    QAction* Aload() const { return FAload; }
    QAction* ASave() const { return FASave; }
    TQumoClientDataSet* CDSData() const { return FCDSData; }
    TQumoClientDataSet* CDSExportProfielen() const { return FCDSExportProfielen; }
    int ISID() const { return FISID; }
    int QID() const { return FQID; }
    // The last file written (a temporary one included).
    const QString& LastExportFile() const { return FLastExportFile; }
    // Lets a test pick how the upload is made (settings, local file, remote path).
    std::function<void(const QString& url, const QString& user, const QString& password, const QString& file,
                       const std::function<void()>& step)>
        OnUpload;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingChanged();
    void QueryChanged();
    void SelectQuery(int queryID);
    void BuildParams(bool keepDefaultsInList = false);
    void FormatChanged();
    void FileNameEdited();
    void UpdateActions();
    void SetButtonAction(QAction* action);
    bool ParamsComplete() const;
    bool FileChoicesComplete() const;
    void WriteSections(TCustomIniFile& ini, bool withParams) const;
    void ReadSections(TCustomIniFile& ini, bool paramsToList);
    void Upload(const QString& fileName);
    void OpenProfielen();
    int TypeMemoID();

    TQumoClientDataSet* FCDSAPIQueries = nullptr;
    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSData = nullptr;
    TQumoClientDataSet* FCDSExportProfielen = nullptr;
    TQumoClientDataSet* FCDSTypeMemo = nullptr;
    TDataSource* FDSData = nullptr;
    TDataSource* FDSExportProfielen = nullptr;

    TQumoLookupEdit* FLEinstelling = nullptr;
    TQumoLookupEdit* FLEQuery = nullptr;
    QTableWidget* FLEParams = nullptr;
    QComboBox* FCBFormat = nullptr;
    QCheckBox* FCBUseAnsi = nullptr;
    QCheckBox* FCBFile = nullptr;
    QLineEdit* FFEFile = nullptr;
    QCheckBox* FCBHeader = nullptr;
    QLineEdit* FEseparator = nullptr;
    QCheckBox* FCBFTP = nullptr;
    QLineEdit* FEFTP = nullptr;
    QLineEdit* FEFTPUser = nullptr;
    QLineEdit* FEFTPPassword = nullptr;
    QProgressBar* FPBFTP = nullptr;
    QTabWidget* FPCAPIExport = nullptr;
    QWidget* FTSParams = nullptr;
    QWidget* FTSData = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FBOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAload = nullptr;
    QAction* FASave = nullptr;

    int FISID = -1;
    int FSCID = -1;
    int FQID = -1;
    QString FQuery;
    QString FQN;
    QStringList FQueryParams;
    int FISMM = -1;
    int FDefQID = -1;
    QStringList FDefParams;
    QString FLastExportFile;
    bool FUpdatingFile = false;
};
