#pragma once
// The class groups of an institution in the school year of the work date,
// which feature screens derive from; the lists per location and per class
// derive from it.

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseKlasgroepenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseKlasgroepenForm)
public:
    explicit TBrowseKlasgroepenForm(QWidget* parent = nullptr);

protected:
    TBrowseKlasgroepenForm(QWidget* parent, const QString& providerName, const QString& masterParam);
    void DoBeforeOpen() override;
};
