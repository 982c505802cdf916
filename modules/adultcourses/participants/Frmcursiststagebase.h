#pragma once
// What the two contract screens of adult education share, the current
// module's TVWOCursistStageForm and the older module's TCursistStageForm:
// the contract rows of one school enrolment with the companies, projects,
// staff and administrative groups they pick from, the editors the tabs are
// built of and the handlers of the company, the period, the timetable, the
// joint committee, the supervisors and the free fields' captions. The
// screens keep their own tabs' order, field titles and lists' opening.

#include "Contractregels.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QTabWidget;
class QToolBar;
class QWidget;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TCursistStageBaseForm : public TQumoDBForm
{
public:
    // What differs between the screens' lists.
    struct TLijsten
    {
        const char* Contracten;  // the contracts' provider
        const char* AdmGroepen;  // the administrative groups' provider
        const char* Rapporten;   // the resource folder of the shipped layouts
        bool PersoneelInCache;   // the staff read once per session
        bool PersoneelGefilterd; // the staff list filtered also without a bit
    };

    TQumoClientDataSet* CDSContract() const { return FCDS; }
    TQumoClientDataSet* CDSBedrijven() const { return FBedrijven; }
    TQumoClientDataSet* CDSProjecten() const { return FProjecten; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSAdmGroepen() const { return FAdmGroepen; }

    // The two checks of the department's codes, in order (a client error).
    void CheckCodes();
    // Copies the four times of day `dag` (1 Monday ... 7 Sunday) to every
    // day of `dagen` (bit d for day d) other than itself.
    void KopieerUurrooster(int dag, quint8 dagen);
    void KopieerenClick();
    void LijstClick();
    // The supervisor dialog on the company's supervisors for the mentor.
    void KiesMentor();
    // Limits the staff list to bit 27 (coordinators) or 28 (supervisors)
    // of DV_FLAGS; 0 lifts the limit.
    void SetFilterPersoneel(int bit);
    int FilterPersoneel() const { return FFilterPersoneel; }
    // The administrative groups' filter for the contract's period.
    QString GroepFilter() const;

protected:
    TCursistStageBaseForm(QWidget* parent, const TLijsten& lijsten);

    // The report folder's layout, else the one shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // IU_ID and, when LeerlingRij gives a row, its LL_ID.
    void DoOnGetPrintParams(QStringList& params) override;
    // The master's row that gives the print its LL_ID (none: no LL_ID).
    virtual TDataSet* LeerlingRij() const = 0;
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    // A screen's own lists put on the master row (before the
    // administrative groups).
    virtual void KoppelLijsten(TDataSource* master) { Q_UNUSED(master); }

    // The company's and the project's names of the row.
    void BerekenNamen(TDataSet& dataSet);
    // After the screen's field titles: the grid's columns, the formats and
    // the handlers of the fields.
    void BindFields(TDataSet& dataSet);
    void Periodegewijzigd();
    void SetCaptions();

    // The tool bar of the record actions.
    QToolBar* Werkbalk();
    // The company's (coloured) and the project's look-ups, not yet placed.
    TQumoLookupEdit* Bedrijf();
    TQumoLookupEdit* Project();
    // "Bezoek door schoolpersoneel" and its three flags.
    QGroupBox* Bezoek();
    // "Uurregeling": the four times of the seven days.
    QGridLayout* Uurregeling(QGroupBox*& box);
    QPushButton* KopieerKnop();
    // The three free fields and the two free parameters with the labels
    // the captions go to.
    void VrijeVelden(QGridLayout* vrij, bool buddy);
    void Begeleiders(QTabWidget* tabs);
    // The grid of the contracts between the tool bar and the tabs.
    void Schik(QToolBar* bar, QTabWidget* tabs);

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    // The editors of the tabs, their titles the fields' (buddies).
    TContractEditors FVelden;
    TQumoClientDataSet* FBedrijven = nullptr;
    TQumoClientDataSet* FProjecten = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    TQumoParamClientDataset* FCaptions = nullptr;
    TDataSource* FMaster = nullptr;

private:
    void NieuwContract(TDataSet& dataSet);
    void BedrijfGewijzigd();
    void TelefoonFormaat(TField& field);

    TLijsten FLijsten;
    TQumoParamClientDataset* FNace = nullptr;
    TQumoParamClientDataset* FRsz = nullptr;
    TDataSource* FISDS = nullptr;
    TDataSource* FSCDS = nullptr;
    QList<QLabel*> FVrijeLabels;
    int FFilterPersoneel = 0;
    bool FDoFormatTel = false;
    bool fFormatting = false;
    bool FBezig = false;
};
