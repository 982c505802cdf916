#pragma once
// The RL document lists over a period of validity dates: per staff member
// (a tab of the staff card), per institution and per entity (institution
// group). They share one behaviour (TRLLijstForm): the period menu
// "Filter", the caption above the grid, the named filters by type and
// status, the links "Details" and "Nieuwe RL", the prints and the signing
// of the current row. The staff list adds the school filter.

#include "Psdocsignparent.h"
#include "types/Admtypes.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRLWizardForm;

class TRLLijstForm : public TQumoDBForm, public TPsDocSignParent
{
public:
    // The period's begin and end as the list filters on them.
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    TLoopbaanPeriode Periode() const { return FRLDocPeriode; }
    // Applies a period at once (opCustom takes the custom dates).
    void SetPeriode(TLoopbaanPeriode periode);
    void SetCustomPeriode(const QDate& begin, const QDate& end);
    QString CaptionText() const;
    // The dataset's local filter for the period (and, in the staff list,
    // the chosen school).
    QString LocalFilterText() const;

    TQumoClientDataSet* CDSRL() const { return FRL; }
    QMenu* FilterMenu() const { return FFilterMenu; }

    // --- digital signing (the current row)
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;

protected:
    struct TListDef
    {
        const char* Provider;
        const char* Param;
        bool PerPersoneel;
    };
    TRLLijstForm(QWidget* parent, const TListDef& def);

    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    // The overviews "of this type" list the rows of the current row's type.
    QString ListReportFilter(const QString& reportName) const override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

    // The values the wizard gets from this list.
    virtual void HandWizardValues(TRLWizardForm& wizard);
    // The texts of the package name (the staff list: the master's names).
    virtual TField* PackageNaamField() { return nullptr; }
    virtual TField* PackageVoornaamField() { return nullptr; }
    virtual void AfterListOpen() {}
    virtual QString SchoolFilterText() const { return QString(); }
    virtual QString SchoolCaptionText() const { return QString(); }

    void ComputePeriode();
    void ApplyFilter();
    void UpdateCaption();
    void ChoosePeriode(TLoopbaanPeriode periode);
    void NewRL(TRLWizardForm& wizard);
    int ParamValue() const;

    TListDef FDef;
    TLoopbaanPeriode FRLDocPeriode = opAlle;
    QDate FBeginDatum;
    QDate FEindDatum;
    QDate FCustomBeginDatum;
    QDate FCustomEindDatum;

    TQumoClientDataSet* FRL = nullptr;
    TDataSource* FDSRL = nullptr;
    // The current row's document and what it reports, for the official print.
    TQumoClientDataSet* FShowRL = nullptr;
    TQumoClientDataSet* FRLDetail = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FCaption = nullptr;
    QToolButton* FFilterButton = nullptr;
    QMenu* FFilterMenu = nullptr;
    QList<QAction*> FPeriodeItems;
};

class TRLPerPersoneelForm : public TRLLijstForm
{
    QUMO_FORM_CLASS(TRLPerPersoneelForm)
public:
    explicit TRLPerPersoneelForm(QWidget* parent = nullptr);

    int InstellingID() const { return FInstellingID; }
    // Chooses a school of the menu (-1: "Alle scholen").
    void ChooseSchool(int isID);
    QAction* AlleScholenItem() const { return FAlleScholen; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void HandWizardValues(TRLWizardForm& wizard) override;
    TField* PackageNaamField() override;
    TField* PackageVoornaamField() override;
    void AfterListOpen() override;
    QString SchoolFilterText() const override { return FSchoolFilter; }
    QString SchoolCaptionText() const override { return FCaptionRLDocsInSchool; }

private:
    void RebuildSchoolItems();

    int FInstellingID = -1;
    QString FSchoolFilter;
    QString FCaptionRLDocsInSchool;
    TDataSource* FMasterNames = nullptr;
    QAction* FAlleScholen = nullptr;
    QActionGroup* FSchoolGroup = nullptr;
};

// The institution and entity lists: the shortened period menu and the
// staff member's columns.
class TRLPerISLijstForm : public TRLLijstForm
{
protected:
    TRLPerISLijstForm(QWidget* parent, const TListDef& def);
    void DoAfterCreateFormEvent() override;
};

class TRLPerInstellingForm : public TRLPerISLijstForm
{
    QUMO_FORM_CLASS(TRLPerInstellingForm)
public:
    explicit TRLPerInstellingForm(QWidget* parent = nullptr);

protected:
    void HandWizardValues(TRLWizardForm& wizard) override;
};

class TRLPerInstellingsgroepForm : public TRLPerISLijstForm
{
    QUMO_FORM_CLASS(TRLPerInstellingsgroepForm)
public:
    explicit TRLPerInstellingsgroepForm(QWidget* parent = nullptr);

protected:
    void HandWizardValues(TRLWizardForm&) override {}
};
