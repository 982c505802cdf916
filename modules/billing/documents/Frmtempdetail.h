#pragma once
// The repair of the entry batches of detail lines: the open batches with
// their document and the user who opened them (ToTempDetailForm, as the
// menu's "Extra|Herstel tijdelijke tabel detailboeken" ToTempDetailSCForm)
// and one batch (TfTempDetailForm / TfTempDetailSCForm), which can only be
// removed: the server drops its lines with it and refuses the removal
// without the delete right of the fiche.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;

class ToTempDetailForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToTempDetailForm)
public:
    explicit ToTempDetailForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTempDetails = nullptr;
    TQumoDBgrid* GRTempDetails = nullptr;

protected:
    ToTempDetailForm(QWidget* parent, const QString& caption, const QString& group, const QString& ficheForm);
    void InitDataModule() override;
};

class ToTempDetailSCForm : public ToTempDetailForm
{
    QUMO_FORM_CLASS(ToTempDetailSCForm)
public:
    explicit ToTempDetailSCForm(QWidget* parent = nullptr);
};

class TfTempDetailForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfTempDetailForm)
public:
    explicit TfTempDetailForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTempDetail = nullptr;

protected:
    TfTempDetailForm(QWidget* parent, const QString& caption, const QString& group);
};

class TfTempDetailSCForm : public TfTempDetailForm
{
    QUMO_FORM_CLASS(TfTempDetailSCForm)
public:
    explicit TfTempDetailSCForm(QWidget* parent = nullptr);
};
