#pragma once
// What hangs under a class: its contact persons (a kind and a name,
// optionally a staff member of the institution with a signature) and its
// memos.

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;

class TKLContactForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKLContactForm)
public:
    explicit TKLContactForm(QWidget* parent = nullptr);
    ~TKLContactForm() override;

    TQumoClientDataSet* CDSKLContact = nullptr;
    TQumoClientDataSet* CDSSelectPSperISviaDV = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void PersoneelChanged();

    TDataSource* DSKLContact = nullptr;
    TDataSource* FInstelling = nullptr;
    TDataSource* FKlas = nullptr;
    TQumoClientDataSet* CDSTypes = nullptr;
};

class TKlasMemoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasMemoForm)
public:
    explicit TKlasMemoForm(QWidget* parent = nullptr);
    ~TKlasMemoForm() override;

    TQumoClientDataSet* CDSKLasMemo = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TDataSource* FInstelling = nullptr;
    TDataSource* FSchooljaar = nullptr;
};
