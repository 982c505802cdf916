#pragma once
// The list of institution groups that feature screens derive from. The
// parameter "IG_TYPE" (-1: every type) is the derived screen's; the school
// year comes from GetSchooljaarID (-1 in the base: every year). The link
// named "Fiche" opens on a double click.

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseInstellingsgroepForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseInstellingsgroepForm)
public:
    explicit TBrowseInstellingsgroepForm(QWidget* parent = nullptr);

    // The school-year id that restricts the groups; -1: all school years.
    virtual int GetSchooljaarID();

protected:
    void InitDataModule() override;
    void DoBeforeOpen() override;
};
