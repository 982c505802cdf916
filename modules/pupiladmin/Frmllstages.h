#pragma once
// The internship lists of supervisors and coordinators: the institutions
// list shows where the staff member linked to the signed-in user works; it
// is the master of "Mijn stages" (the pupils whose contracts he supervises
// or coordinates there, fetched on demand with a filter) and "Nieuwe
// stages" (the pupils enrolled there on the work date).

#include "Frmbrowseinstelling.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBrowseInstBegeleiderForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TBrowseInstBegeleiderForm)
public:
    explicit TBrowseInstBegeleiderForm(QWidget* parent = nullptr);
    ~TBrowseInstBegeleiderForm() override;

    TQumoClientDataSet* CDSSelectPersoneelID = nullptr;
    int PSID() const { return FPS_ID; }

protected:
    void DoBeforeOpen() override;

private:
    int FPS_ID = -1;
};

// The shared institution list under the internship menu.
class TLLStagesBrowseInstellingForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TLLStagesBrowseInstellingForm)
public:
    explicit TLLStagesBrowseInstellingForm(QWidget* parent = nullptr);
    ~TLLStagesBrowseInstellingForm() override;
};

class TLLStagesLijstForm : public TQumoDBForm
{
public:
    TLLStagesLijstForm(QWidget* parent, const QString& provider, const QString& dataSetName);
    ~TLLStagesLijstForm() override;

    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoDBgrid* Grid() const { return FGrid; }
    int ISID() const { return FIS_ID; }
    int PSID() const { return FPS_ID; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    // The institution and staff member of the master's row.
    void LeesMaster();

    TQumoClientDataSet* FLijst = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FIS_ID = -1;
    int FPS_ID = -1;
};

class TLLMijnStagesForm : public TLLStagesLijstForm
{
    QUMO_FORM_CLASS(TLLMijnStagesForm)
public:
    explicit TLLMijnStagesForm(QWidget* parent = nullptr);
    ~TLLMijnStagesForm() override;

    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSSelectBedrijf = nullptr;
    QGroupBox* GBFilter = nullptr;
    QCheckBox* CBActief = nullptr;
    QCheckBox* CBDossierNOK = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoLookupEdit* LEBedrijf = nullptr;
    QAction* AOphalen = nullptr;
    QAction* AFilter = nullptr;

    void AOphalenExecute();
    void AFilterExecute();
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void FilterChanged();
    bool FilterGezet() const;
};

class TLLNieuweStagesForm : public TLLStagesLijstForm
{
    QUMO_FORM_CLASS(TLLNieuweStagesForm)
public:
    explicit TLLNieuweStagesForm(QWidget* parent = nullptr);
    ~TLLNieuweStagesForm() override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void Open();
};
