#pragma once
// The list of institutions that feature screens derive from. A derived
// screen adds its links, caption and menu group; a screen that opens the
// list switches hidden filters on by name ("zerozuschool", "BasisOnly",
// ...).
//
// The institution list opens without the unknown institution ("Geen
// onbekende instelling"), on the user's preferred institution when the list
// holds it, each row in its institution's colour; VIRTUEEL is "+" for a
// virtual institution (bit 0 of IS_FLAGS).

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseInstellingenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseInstellingenForm)
public:
    explicit TBrowseInstellingenForm(QWidget* parent = nullptr);
    ~TBrowseInstellingenForm() override;

protected:
    TBrowseInstellingenForm(QWidget* parent, const QString& providerName);
    void DoAfterOpen() override;
};

namespace Frmbrowseinstelling {

// The columns of every institution list, with their titles.
BASESCREENS_EXPORT QList<std::pair<QString, QString>> InstellingKolommen();
// Puts the list on the preferred institution (Adminprefs); the first row
// stays current when the list does not hold it.
BASESCREENS_EXPORT void LocateVoorkeurInstelling(TQumoClientDataSet& dataSet);

} // namespace Frmbrowseinstelling
