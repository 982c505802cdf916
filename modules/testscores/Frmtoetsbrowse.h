#pragma once
// The lists the test screens hang under, read-only: the institutions (the
// default master browser of most test screens) and the classes of an
// institution in the work year, whose grid opens the report comments of a
// class ("Rapport commentaar", offered once that screen is there).

#include "Frmbrowseinstelling.h"
#include "Frmbrowseklassen.h"

class TToetsBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TToetsBrowseInstellingenForm)
public:
    explicit TToetsBrowseInstellingenForm(QWidget* parent = nullptr);
};

class TToetsBrowseKlassenForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TToetsBrowseKlassenForm)
public:
    explicit TToetsBrowseKlassenForm(QWidget* parent = nullptr);

protected:
    // The institution of the class list as the report parameter IS_ID.
    void DoOnGetPrintParams(QStringList& params) override;
};
