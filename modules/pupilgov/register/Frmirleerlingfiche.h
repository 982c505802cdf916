#pragma once
// The pupil card of the registration register (TIRLeerlingFicheForm): one
// registration with its pupil, its data and flags, its sequence numbers in
// the registers and its status history, one TStatusPanel per status. The
// secretary ticks the reasons why a registration is not realised, withdraws
// it (TIRUitschrijvingDialog, server job 360), removes it from the register,
// starts the enrolment wizard on it, prints it and the notice of
// non-realisation (server job 371) and looks at the department calls about
// the pupil. The card follows a data source with the field IRI_ID among its
// masters. TLLIRStatusOverzicht shows the statuses and numbers of one
// registration as a frame for other screens.

#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QFrame>
#include <QList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShowEvent;
class QToolButton;
class QScrollArea;
class TCustomQumoConnection;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;

// One status of a registration: its moment, its status, whether it was told
// to the parents (only for "G"), its remark and a delete button.
class TStatusPanel : public QFrame
{
public:
    explicit TStatusPanel(QWidget* parent = nullptr);
    ~TStatusPanel() override;

    void SetInfo(const QDateTime& datum, int statusID, const QString& status, bool meegedeeld, bool meedelen,
                 const QString& opmerking);
    int StatusID() const { return FStatusID; }

    QLineEdit* EDDatum() const { return FDatum; }
    QLineEdit* EDStatus() const { return FStatus; }
    QCheckBox* CBMeegedeeld() const { return FMeegedeeld; }
    QLineEdit* EDOpmerking() const { return FOpmerking; }
    QPushButton* BVerwijder() const { return FVerwijder; }

    std::function<void(TStatusPanel& panel)> OnOpmerking;
    std::function<void(TStatusPanel& panel)> OnMeegedeeld;
    std::function<void(TStatusPanel& panel)> OnVerwijder;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int FStatusID = -1;
    QLineEdit* FDatum = nullptr;
    QLineEdit* FStatus = nullptr;
    QCheckBox* FMeegedeeld = nullptr;
    QLineEdit* FOpmerking = nullptr;
    QPushButton* FVerwijder = nullptr;
};

// What the checks before saving a card decide: an error (the save is
// refused) or, when empty, whether the warning about other pupils shows.
struct TIRFicheControle
{
    QString Fout;
    bool Waarschuwing = false;
};

class TIRLeerlingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRLeerlingFicheForm)
public:
    explicit TIRLeerlingFicheForm(QWidget* parent = nullptr);
    // Owns: the status panels (as children of the status area).
    ~TIRLeerlingFicheForm() override;

    // The flags of the reasons why a registration is not realised.
    static constexpr int cRedenMasker = 362464;
    // The checks before a card is saved, in their order.
    static TIRFicheControle Controleer(int oudeVlaggen, int nieuweVlaggen, bool zonderStartUitsluiting, bool heeftG,
                                       bool heeftN, bool heeftUI, bool uitschrijven);
    // "G" when flag bit 11 is set, else "V" with bit 12, else "I"; empty
    // without a report date.
    static QString VerslagSoort(int vlaggen, bool metVerslagdatum);

    void SetISID(int value);
    void SetSJID(int value);
    int ISID() const { return FISID; }
    int SJID() const { return FSJID; }

    // The moment the card takes as now; the clock unless set.
    QDateTime Nu() const { return FNu.isValid() ? FNu : QDateTime::currentDateTime(); }
    void SetNu(const QDateTime& moment) { FNu = moment; }

    TQumoClientDataSet* CDSFiche() const { return FCDSFiche; }
    TQumoClientDataSet* CDSStatus() const { return FCDSStatus; }
    TQumoClientDataSet* CDSNummers() const { return FCDSNummers; }
    const QList<TStatusPanel*>& PanelList() const { return FPanelList; }
    TQumoDBCheckFlags* CBReden(int bit) const;
    QComboBox* CBVerslagSoort() const { return FCBVerslagSoort; }
    TQumoDBDateEdit* EDStartUitsluiting() const { return FEDStartUitsluiting; }
    QLabel* LStartUitsluiting() const { return FLStartUitsluiting; }

    void Uitschrijven();
    void Inschrijven();
    void SchrapUitRegister();
    void OverzichtCommunicatie();

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void FicheGeopend();
    void FicheBeforePost(TDataSet& ds);
    void BouwPanels();
    void PanelGeraakt(TStatusPanel& panel);
    void SchrijfStatus(int statusID, const std::function<void(TDataSet&)>& wijziging);
    void ToonVerslagSoort();
    void VerslagSoortGekozen();
    void UpdateActies();
    bool HeeftStatus(const QString& code) const;
    QString HuidigeStatusCode() const;
    int Vlaggen() const;
    int IRIID() const;
    void OpenSelCapaciteit();
    QVariant Veld(const char* name) const;

    int FISID = -1;
    int FSJID = -1;
    int FJobid = -1;
    bool FBerekenVerslagSoort = false;
    bool Unsubscribing = false;
    int FHuidigeStatus = -1;
    int FGridSize = 120;
    QDateTime FNu;
    QString FFunctieIM;
    QString FGemandateerdeIM;
    QList<TStatusPanel*> FPanelList;

    TQumoClientDataSet* FCDSFiche = nullptr;
    TQumoClientDataSet* FCDSStatus = nullptr;
    TQumoClientDataSet* FCDSNummers = nullptr;
    TQumoClientDataSet* FCDSSelCapaciteit = nullptr;
    TQumoClientDataSet* FCDSIRST = nullptr;
    TQumoClientDataSet* FCDSMededeling = nullptr;
    TDataSource* FDSFiche = nullptr;
    TDataSource* FDSNummers = nullptr;

    QList<TQumoDBCheckFlags*> FRedenen;
    QComboBox* FCBVerslagSoort = nullptr;
    TQumoDBDateEdit* FEDStartUitsluiting = nullptr;
    QLabel* FLStartUitsluiting = nullptr;
    QLabel* FLRegisters = nullptr;
    TQumoDBgrid* FGridNummers = nullptr;
    QWidget* FStatusArea = nullptr;
    QToolButton* FBCommunicatie = nullptr;
    QMenu* FPMCommunicatie = nullptr;
    QAction* FAUitschrijven = nullptr;
    QAction* FAInschrijven = nullptr;
    QAction* FASchrap = nullptr;
    QAction* FACommunicatie = nullptr;
};

// The statuses and register numbers of one registration, for a screen that
// places it. Its action withdraws the registration ("&Uitschrijven") or
// undoes the withdrawal ("Uitschrijving &ongedaan maken").
class TLLIRStatusOverzicht : public QFrame
{
public:
    explicit TLLIRStatusOverzicht(QWidget* parent = nullptr);
    // Owns: the status, number and capacity datasets.
    ~TLLIRStatusOverzicht() override;

    void Initialize(TDMQumo* dataModule);
    void SetIRIID(int value);
    void SetISID(int value);
    void SetSJID(int value);

    // The moment a withdrawal takes; the clock unless set.
    void SetNu(const QDateTime& moment) { FNu = moment; }

    TQumoClientDataSet* CDSStatus() const { return FStatus.get(); }
    TQumoClientDataSet* CDSNummers() const { return FNummers.get(); }
    QAction* AUitschrijven() const { return FAUitschrijven; }

private:
    void OpenStatus();
    void OpenCapaciteiten();
    void Actie();
    void UpdateActie();
    bool HeeftU() const;

    int FIRIID = -1;
    int FISID = -1;
    int FSJID = -1;
    QDateTime FNu;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    std::unique_ptr<TQumoClientDataSet> FStatus;
    std::unique_ptr<TQumoClientDataSet> FNummers;
    std::unique_ptr<TQumoClientDataSet> FCapaciteiten;
    std::unique_ptr<TQumoClientDataSet> FIRST;
    std::unique_ptr<TDataSource> FDSStatus;
    std::unique_ptr<TDataSource> FDSNummers;
    TQumoDBgrid* FGridStatus = nullptr;
    TQumoDBgrid* FGridNummers = nullptr;
    QAction* FAUitschrijven = nullptr;
};
