#pragma once
// The list of adult-education institutions (main structures 317 and 417)
// that feature screens derive from: opened on the preferred institution,
// each row in its institution's colour; detail screens receive IS_ID and
// SC_ID of the current row as parameters.

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseOSPInstellingForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseOSPInstellingForm)
public:
    explicit TBrowseOSPInstellingForm(QWidget* parent = nullptr);

protected:
    TBrowseOSPInstellingForm(QWidget* parent, const QString& providerName, const QString& caption);
    void DoAfterOpen() override;
};
