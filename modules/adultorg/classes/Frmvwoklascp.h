#pragma once
// The contact persons and the memos of an adult-education class, the links
// "Contactpersonen" and "Klasmemo" of the class screen.
//
// A contact person is a staff member of the institution or a person whose
// name is typed, with a contact type (the institution's code table "TPKP",
// "?" by default); choosing a staff member puts "name first-name" in the
// person's name. A class memo has a type (adult-education code table
// "VWKM", whose code the memo keeps), a description and its text.

#include "Frmvwoaanbodbase.h"

class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TVWOParamsClientDataset;

class TVWOKlasCPForm : public TVWOAanbodForm
{
    QUMO_FORM_CLASS(TVWOKlasCPForm)
public:
    explicit TVWOKlasCPForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlasCP() const { return FKlasCP; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSTypes() const { return FTypes; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void PersoneelGewijzigd();

    TQumoClientDataSet* FKlasCP = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TDataSource* FInstelling = nullptr;
    TDataSource* FKlas = nullptr;
};

class TVWOKlasMemoForm : public TVWOAanbodForm
{
    QUMO_FORM_CLASS(TVWOKlasMemoForm)
public:
    explicit TVWOKlasMemoForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlasMemo() const { return FMemo; }

private:
    TQumoClientDataSet* FMemo = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
};
