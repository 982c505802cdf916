#pragma once
// The institution lists that feature screens derive from: all institutions
// (TBrowseInstellingenForm, also as the WebZerozu list) and the
// adult-education institutions (TBrowseOSPInstellingForm,
// TBrowseVWOInstellingForm). A derived screen adds its links, caption and
// menu group; a screen that opens the list switches hidden filters on by
// name ("zerozuschool", "BasisOnly", ...).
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

class BASESCREENS_EXPORT TBrowseWebZerozuInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TBrowseWebZerozuInstellingenForm)
public:
    explicit TBrowseWebZerozuInstellingenForm(QWidget* parent = nullptr);
};

// The adult-education lists: detail screens receive IS_ID and SC_ID of the
// current row as parameters.
class BASESCREENS_EXPORT TBrowseOSPInstellingForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseOSPInstellingForm)
public:
    explicit TBrowseOSPInstellingForm(QWidget* parent = nullptr);

protected:
    TBrowseOSPInstellingForm(QWidget* parent, const QString& providerName, const QString& caption);
    void DoAfterOpen() override;
};

class BASESCREENS_EXPORT TBrowseVWOInstellingForm : public TBrowseOSPInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingForm)
public:
    explicit TBrowseVWOInstellingForm(QWidget* parent = nullptr);
};

namespace Frmbrowseinstelling {

// The columns of every institution list, with their titles.
BASESCREENS_EXPORT QList<std::pair<QString, QString>> InstellingKolommen();
// Puts the list on the preferred institution (Adminprefs); the first row
// stays current when the list does not hold it.
BASESCREENS_EXPORT void LocateVoorkeurInstelling(TQumoClientDataSet& dataSet);

} // namespace Frmbrowseinstelling
