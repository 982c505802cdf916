#pragma once
// All addresses of a staff member: one official address (the code table's
// default type, "O"), residences (the first type whose code begins with
// "V") and others. A save that changed what the department must learn
// offers RL 5 (official address) or RL 6 (residence); with the staff
// platform (PersonaActief) a residence that changed or went away is
// notified instead, once per save or delete, with the address's own id.
//
// The two offers are settings of the whole module, section "Adres".

#include "widgets/Qumodbform.h"
#include "Pstabs.h"

class QAction;
class TField;
class TQumoClientDataSet;
class TQumoParamClientDataset;
class TSelectGemeenteFrame;

namespace Frmpersoneeladres {
bool& OfferRL5();
bool& OfferRL6();
inline constexpr const char* SettingsSectionName = "Adres";
} // namespace Frmpersoneeladres

class TPersoneelAdresForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelAdresForm)
public:
    explicit TPersoneelAdresForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneelAdressen() const { return FAdressen; }
    TSettingsFrameClass SettingsFrameClass() const override;
    int OfficieelAdresID() const { return FOfficieelID; }
    int VerblijfTypeID() const { return FVerblijfType; }
    int OfficieelTypeID() const { return FOfficieelType; }
    // Opens the RL wizard for the current address (RL 5 or RL 6).
    void AMeldingExecute();
    bool MeldingEnabled() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void OpenTypes();
    void LocateOfficieel();
    void AfterInsert();
    void BeforePost();
    void AfterPost();
    void BeforeDelete();
    void Committed();
    void AttachFields(TDataSet& dataSet);
    void OpenRL(int type);
    void UpdateActions();
    QString MasterText(const char* field) const;

    TQumoClientDataSet* FAdressen = nullptr;
    TDataSource* FAdresSource = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    TSelectGemeenteFrame* FGemeente = nullptr;
    TDataSource* FMaster = nullptr;
    QAction* FAMail = nullptr;
    QAction* FAMelding = nullptr;
    int FOfficieelID = -1;
    int FVerblijfType = -1;
    int FOfficieelType = -1;
    bool ZerozuFieldChanged = false;
    bool FPersonaAdresDeleted = false;
    bool FPersonaAdresChanged = false;
    qint64 FDeletedID = -1;
    qint64 FChangedID = -1;
    bool FRLAllowed = false;
    bool FFormatting = false;
};

class TPersoneelAdresSettingsFrame : public Pstabs::TOfferSettingsFrame
{
public:
    explicit TPersoneelAdresSettingsFrame(QWidget* parent = nullptr);
};
