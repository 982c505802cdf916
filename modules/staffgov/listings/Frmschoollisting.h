#pragma once
// The department's monthly school listings, browsed per year and month
// ("Schoollisting|Overzicht listings laatste jaar"), per school
// ("Schoollisting|Overzicht listings per instelling", with the institution
// list of the listings as browser) and opened in a details screen of every
// pay line with a filter on name, first name, register number and
// institution number. The filter matches the typed texts as literals (in
// any case), never as filter syntax.

#include "Frmbrowseinstelling.h"
#include "widgets/Qumodbform.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDataSourceWatch;

class QLabel;
class QLineEdit;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBrowseSchoolListingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBrowseSchoolListingForm)
public:
    explicit TBrowseSchoolListingForm(QWidget* parent = nullptr);
    ~TBrowseSchoolListingForm() override;

    TQumoClientDataSet* CDSBrowseSchoolListing() const { return FCDSBrowseSchoolListing; }
    TQumoDBDateEdit* DESinds() const { return FDESinds; }
    TQumoLookupEdit* LETypeListing() const { return FLETypeListing; }
    // Per school: opens the listings of that school.
    void ReopenDataset(int scID);
    bool PerSchool() const { return FPerSchool; }

protected:
    TBrowseSchoolListingForm(QWidget* parent, bool perSchool);
    void InitDataModule() override;

    bool FPerSchool = false;
    int FSCID = -1;
    TQumoClientDataSet* FCDSBrowseSchoolListing = nullptr;

private:
    void BuildLayout();
    void BeforeOpen();
    void TypeChange();

    TQumoClientDataSet* FCDSTypes = nullptr;
    TQumoDBDateEdit* FDESinds = nullptr;
    TQumoLookupEdit* FLETypeListing = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

class TSchoolListingperInstellingForm : public TBrowseSchoolListingForm
{
    QUMO_FORM_CLASS(TSchoolListingperInstellingForm)
public:
    explicit TSchoolListingperInstellingForm(QWidget* parent = nullptr);
    ~TSchoolListingperInstellingForm() override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
};

// The institution list of the listings: it keeps the per-school overview it
// browses for and the school filter of a details screen opened from there,
// and calls both after every move.
class TPSBrowseInstellingenSchoollistingForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPSBrowseInstellingenSchoollistingForm)
public:
    explicit TPSBrowseInstellingenSchoollistingForm(QWidget* parent = nullptr);
    ~TPSBrowseInstellingenSchoollistingForm() override;

    void SetOverzicht(TBrowseSchoolListingForm* form);
    void SetInstellingChanged(std::function<void(int scID)> callback);
    int CurrentSCID() const;

private:
    void Moved();

    QPointer<TBrowseSchoolListingForm> FOverzicht;
    std::function<void(int)> FInstellingChanged;
    // Follows the institution list; lets go of it by itself.
    std::unique_ptr<TDataSourceWatch> FWatch;
};

class TSchoolListingDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSchoolListingDetailsForm)
public:
    explicit TSchoolListingDetailsForm(QWidget* parent = nullptr);
    ~TSchoolListingDetailsForm() override;

    // The 24 columns that only a salary overview fills.
    static const QStringList& SalarisOverzichtVelden();

    TQumoClientDataSet* CDSSchoolListingDetails() const { return FCDSDetails; }
    void FilterInstelling(int scID);
    // The filter button: on with the typed texts, or off again.
    void AFilterExecute();
    bool FilterDown() const;
    bool PerSchool() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void AfterOpen();
    void ApplyFilter();
    bool Accept(TDataSet& ds) const;

    int FSCID = -1;
    bool FTextFilter = false;
    QString FNaam;
    QString FVoornaam;
    QString FStamboek;
    QString FInst;
    TQumoClientDataSet* FCDSDetails = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLineEdit* FENaam = nullptr;
    QLineEdit* FEVoornaam = nullptr;
    QLineEdit* FEStamboek = nullptr;
    QLineEdit* FEInst = nullptr;
    QLabel* FLInst = nullptr;
    QAction* FAFilter = nullptr;
    QToolButton* FBFilter = nullptr;
};
