/*
 * Declares four database forms on the common base TQumoDBForm, for packages, their subjects, their
 * modules and the choice of subject groups. The first three override DoSetMasterBrowser, through
 * which the base hands them the data source they depend on. The selection form has no such
 * override and gets its context as two key values through Init. Datasets are public members, so
 * code outside a form can reach them directly, while the master sources and the working state stay
 * private.
 */
#pragma once
// The subject packages of an institution: what a class follows in a
// school year, on an administrative group, with the names and codes the
// registers and the department's submissions use (the register
// abbreviation, the foreign languages, the option packages of the basic
// options); with the package's subjects and hours, its standard modules,
// and the copy of subjects from subject groups (job 121).

#include "schoolorg_export.h"
#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class SCHOOLORG_EXPORT TVakkenpakketForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVakkenpakketForm)
public:
    explicit TVakkenpakketForm(QWidget* parent = nullptr);
    ~TVakkenpakketForm() override;

    TQumoClientDataSet* CDSVakkenpakket = nullptr;
    TQumoClientDataSet* CDSAdmGroep = nullptr;
    TQumoClientDataSet* CDSCluster = nullptr;
    // Shares its size of three with LEPakket and FPakketFocus, so an index used on these arrays
    // must stay within 0 to 2; index 3 would read past the end. The empty braces set each pointer
    // to null, where a plain declaration could leave them indeterminate.
    TQumoClientDataSet* CDSPakket[3] = {};
    TQumoClientDataSet* CDSOnderwijsvorm = nullptr;
    TQumoClientDataSet* CDSGraad = nullptr;
    TQumoClientDataSet* CDSLeerjaar = nullptr;
    TQumoClientDataSet* CDSLeerjaarInGraad = nullptr;
    TQumoClientDataSet* CDSTweedeTaal = nullptr;
    TQumoClientDataSet* CDSVreemdeTaal = nullptr;
    TQumoClientDataSet* CDSSenseDuur = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSVKVVC = nullptr;
    QTabWidget* PCVakkenpakket = nullptr;
    QGroupBox* GBPakketten = nullptr;
    TQumoLookupEdit* LEPakket[3] = {};
    TQumoLookupEdit* LEOnderwijsvorm = nullptr;
    TQumoLookupEdit* LEGraad = nullptr;
    TQumoLookupEdit* LELeerjaar = nullptr;
    TQumoLookupEdit* LELeerjaarInGraad = nullptr;
    TQumoLookupEdit* LESenseDuur = nullptr;
    QCheckBox* CBGetuigschrift = nullptr;
    QCheckBox* CBUitstel = nullptr;

    // The register abbreviation of the current row (only main structure "311").
    void CalcAfkortingStamboek();
    // The row's group after a change of VK_ADMGROEP_FK.
    void AdmGroepGewijzigd();
    void Herberekenen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    // Const here only stops the form's own members from being reassigned. The datasets are held by
    // pointer, so a const method can still move a cursor or change a row in them.
    bool ZoekGroep(const QVariant& groep) const;
    QString GroepVeld(const char* veld) const;
    QString Code(TQumoClientDataSet* lijst, const char* veld) const;
    QVariant StandaardID(TQumoClientDataSet* lijst, const QString& code) const;
    void SeNSeRegel(bool reset);
    void PakketLijsten();
    void PakketGekozen(int index);
    // Takes the dataset by non-const reference: there is no null case to handle, and changes made
    // here act on the caller's dataset itself.
    void BeforePost(TDataSet& dataSet);
    void RijGewijzigd();
    void UpdateActions();
    void TellingTypes();

    TDataSource* FInstelling = nullptr;
    TDataSource* DSVakkenpakket = nullptr;
    QLabel* LTellingTypes = nullptr;
    bool FGroepWijzigt = false;
    bool FPakketBezig = false;
    // Each element starts as an invalid QVariant, which also reports isNull, until a value is
    // assigned.
    QVariant FPakketFocus[3];
    QVariant FGetoondeGroep;
    QAction* AHerberekenen = nullptr;
    QLabel* LAdmGroep = nullptr;
};

class SCHOOLORG_EXPORT TVakkenPakketVakkenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVakkenPakketVakkenForm)
public:
    explicit TVakkenPakketVakkenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakken = nullptr;
    TQumoClientDataSet* CDSSelectIngVak = nullptr;
    TQumoClientDataSet* CDSPartitie = nullptr;
    void UitVakkengroepen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TDataSource* FInstelling = nullptr;
};

class SCHOOLORG_EXPORT TVKModulesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVKModulesForm)
public:
    explicit TVKModulesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModules = nullptr;
    TQumoClientDataSet* CDSModule = nullptr;
    TQumoClientDataSet* CDSOpleidingModules = nullptr;
    TQumoClientDataSet* CDSDatums = nullptr;
    void HaalOp();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    // Returned by value, with no date kept in the class. A QDate can be invalid, so test isValid
    // before calculating with it.
    QDate Begin() const;
    QDate Einde() const;
    QVariant Opleiding() const;
    void UpdateActions();

    // A data source here, unlike the member of the same name in TSelectVakkenGroepForm, which
    // holds a plain value. It starts null.
    TDataSource* FPakket = nullptr;
    QAction* AHaalOp = nullptr;
};

class SCHOOLORG_EXPORT TSelectVakkenGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectVakkenGroepForm)
public:
    explicit TSelectVakkenGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGroepen = nullptr;
    // Both keys come in as QVariant, so either can be null. The class has a member for the package
    // key but none for the institution.
    void Init(const QVariant& instelling, const QVariant& pakket);
    void Alles(bool aan);
    void OK();

private:
    QVariant FPakket;
    QProgressBar* PBKopie = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
};
