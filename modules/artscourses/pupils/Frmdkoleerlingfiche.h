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

#include "Frmleerlingfichebasis.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QLabel;
class QMenu;

class TDKOLeerlingFicheForm : public TLeerlingFicheBasisForm
{
    QUMO_FORM_CLASS(TDKOLeerlingFicheForm)
public:
    explicit TDKOLeerlingFicheForm(QWidget* parent = nullptr);

    TSettingsFrameClass SettingsFrameClass() const override;

    // The photo switch shared by every open pupil file (off at start).
    static bool ToonFoto();
    static void SetToonFoto(bool value);

    TQumoClientDataSet* CDSLeerling() const { return CDSFiche(); }
    TDataSource* DSLeerling() const { return DSFiche(); }
    QMenu* DiscimusMenu() const { return FDiscimusMenu; }
    QLabel* LeeftijdLabel() const { return FLeeftijd; }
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

    void FotoTonen() override;
    void ToonLeeftijd();
    // Leaving the first-name editor: an empty call name takes the first name.
    void VoornaamVerlaten();
    void OverzichtCommunicatie();
    // The live consultation of Discimus DKO of the task (a
    // TDiscimusDKOLiveCallTaak) for the pupil.
    void RaadpleegDiscimusDKO(int taak);
    using TLeerlingFicheBasisForm::DownloadFoto;
    using TLeerlingFicheBasisForm::UploadFoto;

protected:
    void DescribeFields(TDataSet& dataSet) override;
    void AfterInsert(TDataSet& dataSet) override;
    void RecordGetoond() override;
    void UpdateActions() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    bool HasPermissions() const;

    TQumoClientDataSet* FPlaats = nullptr;
    TQumoClientDataSet* FHistoriek = nullptr;
    QLabel* FLeeftijd = nullptr;
    QMenu* FDiscimusMenu = nullptr;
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
