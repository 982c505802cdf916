#pragma once
// The documents of an enrolment kept outside the database: per document a
// date, a category (code table "LXCA"), a description and its location (a
// file name or an address), which "&Openen" opens with the desktop's
// program for it; a location that is a program, or an address of another
// kind than http, https or mailto, is refused with a message.

#include "widgets/Qumodbform.h"

class QAction;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TLLExterneDocumentenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLExterneDocumentenForm)
public:
    explicit TLLExterneDocumentenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingExternDocument() const { return FDocumenten; }
    QAction* AOpenen() const { return FOpenen; }
    // Opens the current row's location; nothing without one.
    void AOpenenExecute();

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FDocumenten = nullptr;
    TQumoParamClientDataset* FCategorieen = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FOpenen = nullptr;
};
