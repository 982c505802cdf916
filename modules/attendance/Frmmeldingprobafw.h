#pragma once
// Reports of problematic absences (code B) and disciplinary measures (code
// T) per enrolment: TLLMeldingProbAfwForm records the consultation with the
// CLB, the counsellors, the half days with the dates of the first, tenth
// and thirtieth code (fetched from the collected absences through server
// job 19), the causes, the parties involved, the prospects and the persons
// responsible for compulsory schooling. TSelectLPVerantwForm picks whose
// name and address fill a responsible person; TOverzichtMeldingProbAfwForm
// lists an institution's pupils with their number of reports.

#include "widgets/Qumodbform.h"

#include <QDate>
#include "widgets/Qumodlg.h"

class QAction;
class QButtonGroup;
class QLabel;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoParamLookupCombo;
class TField;

class TSelectLPVerantwForm : public TQumoDlg
{
public:
    enum { vVader, vMoeder, vVoogd, vLeerling };
    explicit TSelectLPVerantwForm(QWidget* parent, bool metLeerling);
    // The chosen item, -1 for none.
    int Keuze() const;
    void SetKeuze(int item);
    QStringList Items() const;

private:
    QButtonGroup* FGroep = nullptr;
    QVBoxLayout* FItems = nullptr;
};

class TLLMeldingProbAfwForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLMeldingProbAfwForm)
public:
    explicit TLLMeldingProbAfwForm(QWidget* parent = nullptr);
    ~TLLMeldingProbAfwForm() override;

    // "ophalen uit afwezigheden": the count (code B) and the dates of the
    // code from the collected absences.
    void OphalenUitAfwezigheden();
    // The "..." buttons: the CLB counsellor, the school's counsellor and
    // the first (1) or second (2) responsible person.
    void KiesCLBBegeleider();
    void KiesBegeleider();
    void KiesVerantwoordelijke(int persoon);
    // Whether the pupil is old enough to be his own responsible person.
    static bool LeerlingMeerderjarig(const QDate& geboorte, const QDate& werkdatum);
    int JobID() const { return FJobID; }
    bool Basisschool() const { return FBasisschool; }

    TQumoClientDataSet* CDSMelding = nullptr;
    TQumoClientDataSet* CDSCLB = nullptr;
    TQumoClientDataSet* CDSBegeleider = nullptr;
    TQumoClientDataSet* CDSVerantw = nullptr;
    TQumoClientDataSet* CDSAdres = nullptr;
    TQumoClientDataSet* CDSGemeente = nullptr;
    TQumoClientDataSet* CDSOpvolging = nullptr;
    TQumoClientDataSet* CDSDatums = nullptr;
    TQumoClientDataSet* CDSStatus = nullptr;
    TQumoClientDataSet* CDSOorzaak = nullptr;
    TQumoClientDataSet* CDSOorzaakKort = nullptr;
    TQumoClientDataSet* CDSBetrokkene = nullptr;
    TQumoClientDataSet* CDSToekomst = nullptr;
    TQumoClientDataSet* CDSLand = nullptr;
    QTabWidget* PCMelding = nullptr;
    TQumoDBgrid* GMeldingen = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenCodeTabellen();
    void ToonLayout();
    void Zichtbaarheid();
    void NieuwRecord(TDataSet& dataSet);
    void ControleerPost(TDataSet& dataSet);
    void CodeGewijzigd();
    void TelefoonGewijzigd(TField& field);
    bool MagWijzigen() const;
    void UpdateActions();
    void ZetEditing();
    QVariant MasterIU() const;
    QVariant MasterIS() const;
    void VulAdres(int persoon, const QVariant& adresID);

    QTabWidget* FPagina = nullptr;
    QList<QWidget*> FTabs;
    QList<QLabel*> FLabelsTweedeDerde;
    QList<QWidget*> FEditsTweedeDerde;
    QList<QLabel*> FLabelsEerste;
    QList<QAction*> FOphalen;
    TQumoDBComboBox* CBCode = nullptr;
    TQumoDBComboBox* CBCodeBasis = nullptr;
    TQumoDBEdit* EDAndereOorzaak = nullptr;
    QList<TQumoParamLookupCombo*> FOudeOorzaken;
    TField* FMasterIU = nullptr;
    TDataSource* FMasterIS = nullptr;
    QVariant FVerzonden;
    QVariant FAndereOorzaak;
    QVariant FAndereBetrokkene;
    QVariant FAnderLand;
    bool FBasisschool = false;
    int FJobID = -1;
    bool FDoFormatTel = false;
    bool FFormatteren = false;
    bool FCodeTabellen = false;
};

class TOverzichtMeldingProbAfwForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOverzichtMeldingProbAfwForm)
public:
    explicit TOverzichtMeldingProbAfwForm(QWidget* parent = nullptr);
    ~TOverzichtMeldingProbAfwForm() override;

    TQumoClientDataSet* CDSOverzicht = nullptr;
    TQumoDBgrid* GOverzicht = nullptr;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    QVariant MasterIS() const;
};
