#pragma once
// The saved configurations of the extended pupil import of one user and one
// institution: saving the current links under a description (asking before
// one of the same description, in any letter case, is overwritten), giving
// a configuration another description, deleting one. The server lets a
// user change only his own configurations.

#include "widgets/Qumodbform.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TCustomQumoConnection;
class TQumoClientDataSet;
class TQumoDBgrid;

enum TCSVImportUitgebreidConfig
{
    tcsuSave,
    tcsuManage
};

class TImportLeerlingenUitgebreidConfig : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportLeerlingenUitgebreidConfig)
public:
    explicit TImportLeerlingenUitgebreidConfig(QWidget* parent = nullptr);
    ~TImportLeerlingenUitgebreidConfig() override;

    void InitConnection(std::shared_ptr<TCustomQumoConnection> remoteServer);
    // Opens the user's own configurations of the institution.
    void InitScreen(int instellingID, int userID, TCSVImportUitgebreidConfig typeConfig, const QString& userName);

    int IS_ID() const { return FIS_ID; }
    int U_ID() const { return FU_ID; }
    // The configuration saved (0 before a save).
    qint64 CSV_ID() const { return FCSV_ID; }

    // The actions of the buttons.
    void SaveConfiguration();
    void RenameConfiguration();
    void DeleteConfiguration();

    TQumoClientDataSet* CDSImportConfiguratie() const { return FCDSImportConfiguratie; }
    QLineEdit* EOmschrijving() const { return FEOmschrijving; }
    QPushButton* BSave() const { return FBSave; }
    QPushButton* BRename() const { return FBRename; }
    QPushButton* BDelete() const { return FBDelete; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateActions();
    bool HasConfiguration() const;

    TQumoClientDataSet* FCDSImportConfiguratie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLineEdit* FEOmschrijving = nullptr;
    QPushButton* FBSave = nullptr;
    QPushButton* FBRename = nullptr;
    QPushButton* FBDelete = nullptr;
    TCSVImportUitgebreidConfig FType = tcsuSave;
    int FIS_ID = -1;
    int FU_ID = -1;
    qint64 FCSV_ID = 0;
};
