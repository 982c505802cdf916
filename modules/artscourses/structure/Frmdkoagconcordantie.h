#pragma once
// The department's concordance of the arts school's administrative groups:
// each group of the old decree beside the new-decree group that takes its
// place, with the grades and options of both. Read only.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;

class TDKOAGConcordantieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOAGConcordantieForm)
public:
    explicit TDKOAGConcordantieForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSConcordantie() const { return FConcordantie; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FConcordantie = nullptr;
};
