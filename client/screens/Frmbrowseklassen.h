#pragma once
// The classes of an institution in the school year of the work date
// (Adminprefs), which feature screens derive from. An open class list
// reads its rows again on every notification (a new work date among them).
// It follows the institution list it was opened from.

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseKlassenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseKlassenForm)
public:
    explicit TBrowseKlassenForm(QWidget* parent = nullptr);
    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    TBrowseKlassenForm(QWidget* parent, const QString& providerName, const QString& masterParam);
    void DoBeforeOpen() override;
};
