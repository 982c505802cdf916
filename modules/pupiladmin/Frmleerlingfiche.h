#pragma once
// The main tab of a pupil's card ("LL Steekkaart Hoofd"): identity, birth
// data, languages, photo, phone and mail, civil status, origin and
// philosophy of life, with the pupil's consultations of the department's
// pupil register. It opens as a detail of a pupil list; without one it
// follows the list of all pupils. Its switches (national number shown and
// checked, photo shown) are shared by all open cards and kept in the
// section "LeerlingFiche"; TLLFichePrefsFrame edits them.
//
// Saving a changed emergency phone (or whose number it is) of a card opened
// from a list of an institution asks the server for the pupil's brothers
// and sisters in the school and offers them the same change (job 470).
//
// TLeerlingVTStatuutForm is the VT status tab of the card.

#include "Frmvtstatuutbase.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

class QAction;
class QCheckBox;
class QMenu;
class QTimer;
class QToolButton;
class TDataSource;
class TField;
class TLeerlingFotoManager;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBImage;
class TQumoPanel;
class TSelectGemeenteFrame;
class QLabel;

class TLeerlingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingFicheForm)
public:
    explicit TLeerlingFicheForm(QWidget* parent = nullptr);
    ~TLeerlingFicheForm() override;

    TSettingsFrameClass SettingsFrameClass() const override;
    // Whether the card offers the VT status (the search variant does not).
    virtual bool ShowVtStatuutLink() const { return true; }

    // The card switches, shared by all cards.
    static bool& ToonRijksregnr();
    static bool& ControleRijksregnr();
    static bool& ToonFoto();

    // Shows the national number masked or not, as ToonRijksregnr says.
    void RijksregisterOnleesbaar();
    // Shows the pupil's photo (or the placeholder, or nothing).
    void FotoTonen();

    TQumoClientDataSet* CDSLeerlingFiche() const { return FCDSLeerlingFiche; }
    TDataSource* DSLeerlingFiche() const { return FDSLeerlingFiche; }
    TQumoClientDataSet* CDSBroerZus() const { return FCDSBroerZus; }
    QAction* Action(const QString& objectName) const;
    QMenu* DiscimusMenu() const { return FDiscimusMenu; }
    bool IsInternaat() const;
    // The photo's timer (taking the photo out of the cabinet) and manager.
    QTimer* FotoTimer() const { return FFotoTimer; }
    TLeerlingFotoManager* FotoManager() const { return FFotoMgr; }
    // The picture shown; null when none.
    bool FotoGetoond() const;
    bool FotoIsPlaceholder() const;
    // Whether the emergency phone changed since the last save.
    bool NoodtelefoonGewijzigd() const { return FNoodtelefoonGewijzigd; }

    // The INSZ of the pupil for the consultations: the national number when
    // valid, else the bis number when valid, else empty.
    QString LeerlingINSZ() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildActions(QWidget* bar);
    void BindFields(TDataSet& dataSet);
    void AfterInsert(TDataSet& dataSet);
    void GeboortedatumChange(TField& field);
    void GeboortedatumOngekendChange(TField& field);
    void ControleINSZ(TField& field, bool bisVeld);
    void TelefoonFormaat(TField& field);
    void Flags2Change();
    void RecordGetoond();
    void FotoTimerTimer();
    void AfterApplied();
    void UpdateActions();
    void ADownloadFotoExecute();
    void AUploadFotoExecute();
    void ADiscimusCommExecute();
    void ALLUitDiscimusExecute();
    void Raadpleeg(int taak, const QString& titel, bool internaat);
    void MailTo(const QString& field);
    void GetPrintParams(QStringList& params);
    int MasterID(const QString& field) const;
    bool DBParamFormatTel() const;

    TQumoClientDataSet* FCDSLeerlingFiche = nullptr;
    TDataSource* FDSLeerlingFiche = nullptr;
    TQumoClientDataSet* FCDSBroerZus = nullptr;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TLeerlingFotoManager* FFotoMgr = nullptr;
    QTimer* FFotoTimer = nullptr;
    QLabel* FFoto = nullptr;
    QImage* FPlaceholder = nullptr;
    bool FFotoPlaceholder = false;
    TQumoDBEdit* FRijksregisternr = nullptr;
    TQumoDBEdit* FVoornaam = nullptr;
    TSelectGemeenteFrame* FGemeente = nullptr;
    QWidget* FBurgerlijkeStaat = nullptr;
    QWidget* FHerkomstLVBS = nullptr;
    QMenu* FDiscimusMenu = nullptr;
    QAction* FEigenMenu = nullptr;
    QAction* FScholenMenu = nullptr;
    QList<QAction*> FActions;
    // The master's school and institution rows.
    TDataSource* FSchoolSource = nullptr;
    bool FHasIlsocode = false;
    bool FNoodtelefoonGewijzigd = false;
    bool FGeboortedatumCheck = false;
    bool FTelefoonFormaat = false;
    bool FFormatTel = false;
};

// The card's page of the preferences: the three switches.
class TLLFichePrefsFrame : public TFormSettingsFrame
{
public:
    explicit TLLFichePrefsFrame(QWidget* parent = nullptr);
    ~TLLFichePrefsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBToonRijksregnr = nullptr;
    QCheckBox* CBControleRijksregnr = nullptr;
    QCheckBox* CBToonFoto = nullptr;
};

class TLeerlingVTStatuutForm : public TVTStatuutBaseform
{
    QUMO_FORM_CLASS(TLeerlingVTStatuutForm)
public:
    explicit TLeerlingVTStatuutForm(QWidget* parent = nullptr);
    ~TLeerlingVTStatuutForm() override;
};
