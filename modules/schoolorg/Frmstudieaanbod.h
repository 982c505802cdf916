#pragma once
// What an institution organises: its organised subjects (each on an
// official subject, picked from the department's list on the page
// "Keuzelijst"), its subject groups with their subjects (templates a
// subject package copies its subjects from), and its curricula linked to
// organised subjects with the grades, years and education forms they
// apply to.

#include "schoolorg_export.h"
#include "widgets/Qumodbform.h"

class QComboBox;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class SCHOOLORG_EXPORT TIngVakForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIngVakForm)
public:
    explicit TIngVakForm(QWidget* parent = nullptr);
    ~TIngVakForm() override;

    TQumoClientDataSet* CDSIngVak = nullptr;
    TQumoClientDataSet* CDSOffVak = nullptr;
    TQumoClientDataSet* CDSHoofd = nullptr;
    QTabWidget* PCIngVak = nullptr;
    QComboBox* CBFilter = nullptr;

    // The page "Keuzelijst"'s buttons.
    void OffVakToevoegen();
    void AlleOffVakkenToevoegen();
    void IngVakVerwijderen();
    void AlleIngVakkenVerwijderen();
    void FilterGekozen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void VoegToe();
    QString Hoofdstructuur() const;

    TDataSource* FInstelling = nullptr;
    TDataSource* DSIngVak = nullptr;
    TDataSource* DSOffVak = nullptr;
};

class SCHOOLORG_EXPORT TVGOverzichtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVGOverzichtForm)
public:
    explicit TVGOverzichtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakkenGroep = nullptr;
};

class SCHOOLORG_EXPORT TIngVakkenPerVGForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIngVakkenPerVGForm)
public:
    explicit TIngVakkenPerVGForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakken = nullptr;
    TQumoClientDataSet* CDSSelectIngVak = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BindInstelling();
    TDataSource* FGroep = nullptr;
};

class SCHOOLORG_EXPORT TleerplanForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TleerplanForm)
public:
    explicit TleerplanForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerplan = nullptr;
};

// The grid and the thirty switches of curriculum links; the two screens
// below differ in the side they are opened from.
class SCHOOLORG_EXPORT TLeerplanPerForm : public TQumoDBForm
{
public:
    ~TLeerplanPerForm() override;

    TQumoClientDataSet* CDSLinks = nullptr;
    static QStringList SwitchFields();

protected:
    TLeerplanPerForm(QWidget* parent, const char* provider);
    void Bouw(QWidget* fiche);
    TDataSource* DSLinks = nullptr;
};

class SCHOOLORG_EXPORT TLeerplanPerIVForm : public TLeerplanPerForm
{
    QUMO_FORM_CLASS(TLeerplanPerIVForm)
public:
    explicit TLeerplanPerIVForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSelectLeerplan = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
};

class SCHOOLORG_EXPORT TIVPerLeerplanForm : public TLeerplanPerForm
{
    QUMO_FORM_CLASS(TIVPerLeerplanForm)
public:
    explicit TIVPerLeerplanForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSelectIngVak = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
};
