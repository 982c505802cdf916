#pragma once
// The subject models of an institution (the rows of a report card) and
// their blocks, subjects and subject parts, each on a screen of its own.

#include "widgets/Qumodbform.h"

class QLineEdit;
class QPushButton;
class QTimer;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVakkenModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVakkenModelForm)
public:
    explicit TVakkenModelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakkenModel() const { return FVakkenModel; }
    QPushButton* BKopieren() const { return FKopieren; }

    // The texts of the kinds of weighting, in the order of the choice.
    static QStringList SoortenWeging();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void NewRecord(TDataSet& dataSet);

public:
    // Sets the user filters "Actief" and "Niet actief" on the work date as
    // it is now, each as the user left it.
    void ZetFilters();

private:

    TQumoClientDataSet* FVakkenModel = nullptr;
    TDataSource* FDSVakkenModel = nullptr;
    QPushButton* FKopieren = nullptr;
};

// What the three detail screens share: the weighting models of the
// institution, the weight editor that only a model of kind "Z" enables, and
// the warning before deleting rows that have pupil grades.
class TVakkenDetailForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSDetail() const { return FDetail; }
    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EWeging() const { return FWeging; }
    // Applies the rule of the weight editor now (the screen also does it
    // while idle).
    void UpdateWeging();

protected:
    struct TDetailDef
    {
        const char* Caption;
        const char* TabCaption;
        const char* Provider;
        const char* Prefix;
        const char* Order;
        // The count of pupil grades, its parameter and the warning.
        const char* TelProvider;
        const char* TelParam;
        const char* Waarschuwing;
    };
    TVakkenDetailForm(QWidget* parent, const TDetailDef& def);

    // Adds a labelled editor to the screen's fiche.
    void AddEditor(const char* caption, const char* name, QWidget* editor);
    TQumoDBEdit* AddEdit(const char* caption, const char* field, int maxLength = 0);
    // A look-up on a dataset of the screen, with a label showing `labelField`.
    TQumoLookupEdit* AddLookup(const char* caption, const char* field, TQumoClientDataSet* lookup,
                               const char* idField, const char* codeField, const char* labelField);
    TQumoClientDataSet* CreateLookup(const char* provider, const char* idField, const char* masterKey);
    void FinishLayout();

    TQumoClientDataSet* FDetail = nullptr;
    TDataSource* FDSDetail = nullptr;
    TQumoClientDataSet* FWegingModellen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLineEdit* FCode = nullptr;
    QLineEdit* FWeging = nullptr;

private:
    void BeforeDelete();

    TDetailDef FDef;
    QWidget* FFiche = nullptr;
    QTimer* FIdle = nullptr;
};

class TVakkenBlokForm : public TVakkenDetailForm
{
    QUMO_FORM_CLASS(TVakkenBlokForm)
public:
    explicit TVakkenBlokForm(QWidget* parent = nullptr);
};

class TVakkenModelVakkenForm : public TVakkenDetailForm
{
    QUMO_FORM_CLASS(TVakkenModelVakkenForm)
public:
    explicit TVakkenModelVakkenForm(QWidget* parent = nullptr);

private:
    void BlokGekozen();

    TQumoClientDataSet* FBlokken = nullptr;
};

class TVakOnderdelenForm : public TVakkenDetailForm
{
    QUMO_FORM_CLASS(TVakOnderdelenForm)
public:
    explicit TVakOnderdelenForm(QWidget* parent = nullptr);

private:
    void VakGekozen();

    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FIngVakken = nullptr;
};
