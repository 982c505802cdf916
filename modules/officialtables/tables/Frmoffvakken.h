#pragma once
// The official subjects, the offices that may teach each subject (with the
// office pick list narrowed to the offices allowed for the row's main
// structure) and the concordances between old and new subjects.

#include "Frmofftabel.h"

class QLabel;

class TOffVakkenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOffVakkenForm)
public:
    explicit TOffVakkenForm(QWidget* parent = nullptr);
};

class TOffVakAmbtForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOffVakAmbtForm)
public:
    explicit TOffVakAmbtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAmbten() const { return FAmbten; }
    QLabel* LAmbt() const { return FAmbtLabel; }
    // Narrows the offices to those of the row's main structure (all of them
    // without one).
    void BeperkAmbten();

protected:
    void TabelGeopend() override;
    void TabelGescrold() override;

private:
    void ToonAmbt();

    TQumoClientDataSet* FAmbten = nullptr;
    QLabel* FAmbtLabel = nullptr;
};

class TOffVakConcordantiesForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOffVakConcordantiesForm)
public:
    explicit TOffVakConcordantiesForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FVakken = nullptr;
};
