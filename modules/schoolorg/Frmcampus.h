/*
 * Declares Qt database forms that are chained as master and detail: campus to building to room,
 * and campus to location and back. The raw pointers refer to objects made through the base class
 * or given a Qt parent, and no form deletes them itself.
 */
#pragma once
// The school's real estate: campuses with their buildings and the spaces
// in them, the locations on a campus and the campuses of a location, and
// the read-only lists of campuses and buildings of an institution or a
// location.

#include "Frmbrowsebasis.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoParamClientDataset;
class TRecSelectionManager;

// Top of the chain: it opens its data without a master.
class TCampusForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCampusForm)
public:
    explicit TCampusForm(QWidget* parent = nullptr);
    ~TCampusForm() override;

    TQumoClientDataSet* CDSCampussen = nullptr;

protected:
    void InitDataModule() override;

private:
    // Called on a scroll and on a tab change; reads the plan of the visible page only.
    void LoadImages();

    TDataSource* DSCampussen = nullptr;
    QTabWidget* PCCampus = nullptr;
    QLabel* IRouteplan = nullptr;
    QLabel* IGrondplan = nullptr;
};

class TGebouwPerCampusForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGebouwPerCampusForm)
public:
    explicit TGebouwPerCampusForm(QWidget* parent = nullptr);
    ~TGebouwPerCampusForm() override;

    TQumoClientDataSet* CDSGebouwPerCampus = nullptr;
    // The captions of the free flags, read again.
    void BRefreshFlagsClick();

protected:
    void InitDataModule() override;
    // Takes the campus from a CA_ID or a VC_CAMPUS_FK field of the master.
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void LoadImage();

    TDataSource* DSGebouwPerCampus = nullptr;
    // Source of the captions for the GB_FLAGS boxes.
    TQumoParamClientDataset* CDSFlagCaptions = nullptr;
    QTabWidget* PCGebouw = nullptr;
    QLabel* IGrondplan = nullptr;
};

// Rooms of the building whose GB_ID the master supplies.
class TKamersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKamersForm)
public:
    explicit TKamersForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKamers = nullptr;
};

class TVestigingsplaatsPerCampus : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVestigingsplaatsPerCampus)
public:
    explicit TVestigingsplaatsPerCampus(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVestigingPerCampus = nullptr;

private:
    // Handler of OnCalcFields; copies from CDSVestigingen and may open it.
    void FillLocation(TDataSet& dataSet);
    TQumoClientDataSet* CDSVestigingen = nullptr;
};

// Moves campuses between a list of choices and the selection of one location.
class TCampusPerVPForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCampusPerVPForm)
public:
    explicit TCampusPerVPForm(QWidget* parent = nullptr);
    ~TCampusPerVPForm() override;

    TQumoClientDataSet* CDSList = nullptr;
    TQumoClientDataSet* CDSSelect = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void UpdateButtons();

    // Owned by the form, hence the destructor defined in the source file.
    std::unique_ptr<TRecSelectionManager> RSM;
    TDataSource* DSList = nullptr;
    TDataSource* DSSelect = nullptr;
    // The master's source of VP_ID, null until DoSetMasterBrowser has found one.
    TDataSource* FVestiging = nullptr;
    QPushButton* BToevoegen = nullptr;
    QPushButton* BVerwijderen = nullptr;
    QPushButton* BAllesToevoegen = nullptr;
    QPushButton* BAllesVerwijderen = nullptr;
};

class TBrowseCampusPerISForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseCampusPerISForm)
public:
    explicit TBrowseCampusPerISForm(QWidget* parent = nullptr);

protected:
    // Raises an error when the master leads to no institution.
    void DoSetMasterBrowser(TDataSource* master) override;
};

// Depends on IS_ID through a master key.
class TBrowseGebouwPerISForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseGebouwPerISForm)
public:
    explicit TBrowseGebouwPerISForm(QWidget* parent = nullptr);
};

class TBrowseGebouwPerVPForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseGebouwPerVPForm)
public:
    explicit TBrowseGebouwPerVPForm(QWidget* parent = nullptr);

protected:
    // Raises an error when the master has no VP_ID.
    void DoSetMasterBrowser(TDataSource* master) override;
};
