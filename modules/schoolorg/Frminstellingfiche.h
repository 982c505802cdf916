/*
 * Declares a form that edits one institution through several client datasets, with tabs and linked
 * lookups around them. The public members give other code direct access to datasets and a few
 * controls, while the handlers and the remaining controls stay private. Every pointer member
 * starts as null, so it may be used only after the code that assigns it has run.
 */
#pragma once
// The institution fiche, an institution with its entry in the official
// school table, its governing body and school community, the main
// structures it organises, its MAGDA connection and the many switches that
// other modules read.

#include "widgets/Qumodbform.h"

#include "Adminprefs.h"

// The header holds these types only by pointer or names them in parameters, so a declaration is
// enough here. Code that calls their members must include the real headers.
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class TDataSource;
class TFrameImageDB;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TISFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TISFicheForm)
public:
    explicit TISFicheForm(QWidget* parent = nullptr);
    ~TISFicheForm() override;

    // These are plain pointers that outside code can read and also reassign. Closing or moving one
    // of these datasets from another module changes what this form works on.
    TQumoClientDataSet* CDSISFiche = nullptr;
    TQumoClientDataSet* CDSISSchool = nullptr;
    TQumoClientDataSet* CDSISHoof = nullptr;
    TQumoParamClientDataset* CDSHoofdStruct = nullptr;
    TQumoClientDataSet* SearchSchoolData = nullptr;
    TQumoClientDataSet* CDSMAGDAAansluiting = nullptr;
    TQumoClientDataSet* CDSVPInCampus = nullptr;
    TQumoClientDataSet* CDSCaptions = nullptr;
    QListWidget* LBHoofdStruct = nullptr;
    QTabWidget* Pages = nullptr;
    QWidget* TSMAGDA = nullptr;
    QWidget* TSVirtueel = nullptr;
    QCheckBox* CBTestomgeving = nullptr;

    // The colour chosen with the colour button.
    void BKleurColorChange(TColor color);
    void ACertificatenExecute();
    void AMAGDACertificatenExecute();
    // The MAGDA tab shown and left (the row made on show, the question on
    // leaving).
    void TSMAGDAShow();
    void TSMAGDAHide();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // Qt sends a show event each time the window is shown, not once per form, so work placed here
    // has to bear repetition.
    void showEvent(QShowEvent* event) override;

private:
    void AfterScroll();
    void AfterInsert();
    void BeforePost(TDataSet& dataSet);
    void AfterPost();
    void SchoolChanged();
    void HoofdstructuurChanged();
    void FlagsChanged();
    void CampusChanged();
    void ZerozuChanged();
    void SetDiscimusControls();
    void FillHoofdStructList();
    // Takes the item type of QListWidget, whose itemChanged signal also fires when code changes an
    // item, not only when the user does.
    void HoofdItemChanged(QListWidgetItem* item);
    void UpdateKleur();
    void ExtraTabChanged();
    void UpdateButtons();
    void EnableSchoolControls();
    QString HoofdstructuurCode() const;
    // Returns the flags by value, so altering the result changes nothing in the form or its
    // record.
    int Flags() const;

    TDataSource* DSISFiche = nullptr;
    TDataSource* FMaster = nullptr;
    TQumoClientDataSet* CDSSelectIM = nullptr;
    TQumoClientDataSet* CDSSelectSG = nullptr;
    TQumoClientDataSet* CDSSelectSchool = nullptr;
    TQumoClientDataSet* CDSSelectCampus = nullptr;
    TQumoClientDataSet* CDSBankrekening = nullptr;
    QWidget* PagesExtra = nullptr;
    QWidget* TSAllerlei = nullptr;
    QWidget* TSLogo = nullptr;
    QWidget* TSStempel = nullptr;
    TFrameImageDB* FLogo = nullptr;
    TFrameImageDB* FStempel = nullptr;
    QLabel* ILogo = nullptr;
    QLabel* IStempel = nullptr;
    TQumoLookupEdit* LESchool = nullptr;
    QWidget* CBHoofdStructuur = nullptr;
    QWidget* CBSoort = nullptr;
    QPushButton* BKleur = nullptr;
    QPushButton* BMail = nullptr;
    QPushButton* BWWW = nullptr;
    QPushButton* BCertificaten = nullptr;
    TQumoDBCheckFlags* CBDiscimus = nullptr;
    TQumoDBCheckFlags* CBNietMelden = nullptr;
    TQumoDBCheckFlags* CBVoornamen = nullptr;
    QWidget* DEDiscVan = nullptr;
    QWidget* DEDiscTot = nullptr;
    QWidget* LEDiscimusSchool = nullptr;
    QWidget* GCampus = nullptr;
    QLabel* LCampus = nullptr;
    // The list holds only pointers: clearing or destroying it does not delete the widgets.
    QList<QWidget*> FZerozuControls;
    QWidget* FPartitie = nullptr;
    QWidget* FDidditKey = nullptr;
    QWidget* FDidditGUID = nullptr;
    bool FKleurBusy = false;
    bool FHoofdBusy = false;
    bool FMAGDAShown = false;
    // Starts at -1, so that 0 stays distinguishable from the initial state.
    int FDeletedID = -1;
    QString FReportName;
};
