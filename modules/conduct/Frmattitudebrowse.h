#pragma once
// The lists the attitude screens hang under, all read-only: the
// institutions, the classes of an institution (under the report-card
// institution list), the subject teachers of an institution and the classes
// of one teacher that have an attitude model (through their points model).

#include "Frmbrowsebasis.h"
#include "Frmbrowseinstelling.h"
#include "Frmbrowsevakleerkrachten.h"

class TBrowseAttitudeInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TBrowseAttitudeInstellingenForm)
public:
    explicit TBrowseAttitudeInstellingenForm(QWidget* parent = nullptr);
};

class TBrowseAttitudeInstellingenKlassenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseAttitudeInstellingenKlassenForm)
public:
    explicit TBrowseAttitudeInstellingenKlassenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

// The subject teachers; PS_OMSCHRIJVING is the name and first name.
class TBrowseAttitudePersoneelForm : public TBrowseVakleerkrachtenBasisForm
{
    QUMO_FORM_CLASS(TBrowseAttitudePersoneelForm)
public:
    explicit TBrowseAttitudePersoneelForm(QWidget* parent = nullptr);
};

// The classes of the master teacher with an attitude model, in the
// institution up the master chain and the work year. The entry screens
// take a class's attitude model from its DM_ID.
class TBrowseAttitudePersoneelKlassenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseAttitudePersoneelKlassenForm)
public:
    explicit TBrowseAttitudePersoneelKlassenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TDataSource* FInstelling = nullptr;
};
