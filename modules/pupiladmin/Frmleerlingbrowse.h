#pragma once
// The list of all pupils: one row per pupil with the class of the current
// enrolment, read from the provider DSPLeerlingen.

#include "widgets/Qumodbform.h"

#include <memory>

class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TLeerlingBrowseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingBrowseForm)
public:
    explicit TLeerlingBrowseForm(QWidget* parent = nullptr);
    ~TLeerlingBrowseForm() override;

    TQumoClientDataSet& CDSLeerlingen() const { return *FLeerlingen; }
    TQumoDBgrid* GRLeerlingen() const { return FGrid; }

protected:
    void InitDataModule() override;

private:
    std::unique_ptr<TQumoClientDataSet> FLeerlingen;
    std::unique_ptr<TDataSource> FSource;
    TQumoDBgrid* FGrid = nullptr;
};
