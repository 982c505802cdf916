#pragma once
// The arts-school pupil file ("DKO leerling fiche"): names, address, phones,
// e-mail, birth data, national and bis number, nationality, bank account
// with BIC, photo, message preferences and carpooling of one pupil. It
// follows the pupil of the list it was opened from and takes the school
// (SC_ID) and institution (IS_ID) of that list's chain. From it the
// secretary opens the enrolment wizards, the identity-card screens and the
// full-time status history, reads the department calls about the pupil and
// copies the photo to and from the photo cabinet.
//
// The national-number check switch is kept in the screen's section; the
// photo switch is one value for every open pupil file of the session. Both
// are edited by TFicheDKOLeerlingFrame.

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QImage>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;
class TDataSource;
class TField;
class TLeerlingFotoManager;
class TQumoClientDataSet;

class TDKOLeerlingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingFicheForm)
public:
    explicit TDKOLeerlingFicheForm(QWidget* parent = nullptr);

    TSettingsFrameClass SettingsFrameClass() const override;

    bool ControleRijksregisternummer() const { return FControleRR; }
    void SetControleRijksregisternummer(bool value) { FControleRR = value; }
    // The photo switch shared by every open pupil file (off at start).
    static bool ToonFoto();
    static void SetToonFoto(bool value);

    TQumoClientDataSet* CDSLeerling() const { return FLeerling; }
    TDataSource* DSLeerling() const { return FDSLeerling; }
    TQumoClientDataSet* CDSNationaliteiten() const { return FNationaliteiten; }
    QAction* Action(const QString& objectName) const;
    QMenu* DiscimusMenu() const { return FDiscimusMenu; }
    QLabel* FotoLabel() const { return FFoto; }
    QLabel* LeeftijdLabel() const { return FLeeftijd; }
    // What the photo shows: "placeholder" or "bestand:<path>".
    const QString& FotoBron() const { return FFotoBron; }
    // The folder the photo picker starts in and names the photo relative
    // to (the photo folder, set when the settings are read).
    const QString& FotoBasisMap() const { return FFotoBasisMap; }
    TLeerlingFotoManager* FotoManager() const { return FFotoMgr; }
    bool FormatTel() const { return FFormatTel; }
    int WerkSchooljaar() const { return FWerkSchooljaar; }

    // The master chain's school and institution; invalid when absent.
    QVariant SchoolID() const;
    QVariant InstellingID() const;

    // The file of a photo name: one leading backslash (not two) dropped, a
    // relative name put behind the photo folder.
    static QString FotoPad(const QString& naam, const QString& fotoMap);
    // "(%d jaar)" for the whole years from the birth date to the date;
    // empty without a birth date.
    static QString LeeftijdTekst(const QDate& geboren, const QDate& op);

    void FotoTonen();
    void ToonLeeftijd();
    // Leaving the first-name editor: an empty call name takes the first name.
    void VoornaamVerlaten();
    void OverzichtCommunicatie();
    void DownloadFoto();
    void UploadFoto();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void BuildControls();
    void BindFields(TDataSet& dataSet);
    void AfterInsert(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void AdresBewaren();
    void CheckNummer(const TField& field, bool bisVeld);
    void FormatTelefoon(TField& field);
    void BankrekeningChange(TField& field);
    void RecordGetoond();
    void UpdateActions();
    void SelectBIC();
    void IBANFromBBAN();
    void KiesFoto();
    void MailTo();
    void ToonFotoResultaat(bool ok, const QString& succes);
    QVariant MasterWaarde(const QString& field) const;
    bool HasPermissions() const;

    TQumoClientDataSet* FLeerling = nullptr;
    TDataSource* FDSLeerling = nullptr;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TQumoClientDataSet* FGemeenten = nullptr;
    TQumoClientDataSet* FPlaats = nullptr;
    TQumoClientDataSet* FHistoriek = nullptr;
    TQumoClientDataSet* FAdres = nullptr;
    TQumoClientDataSet* FAdresType = nullptr;
    TLeerlingFotoManager* FFotoMgr = nullptr;
    QLabel* FFoto = nullptr;
    QLabel* FLeeftijd = nullptr;
    QImage FPlaceholder;
    QString FFotoBron;
    QString FFotoBasisMap;
    QMenu* FDiscimusMenu = nullptr;
    QList<QAction*> FActions;

    bool FControleRR = true;
    bool FFormatTel = false;
    bool FTelefoonFormaat = false;
    int FWerkSchooljaar = 0;
};

// The file's page of the preferences ("DKO Fiche Leerling").
class TFicheDKOLeerlingFrame : public TFormSettingsFrame
{
public:
    explicit TFicheDKOLeerlingFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBControleRR = nullptr;
    QCheckBox* CBToonFoto = nullptr;
};
