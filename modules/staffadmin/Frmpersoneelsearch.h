#pragma once
// Finding staff members over the whole database by id, name, first name
// and birth date or year, and opening the found member's tabs. The search
// runs the named query "SearchPersoneel": what the user typed reaches the
// server only as bound values (the id, the sort form or SoundEx number of a
// name, a date, a year), never as statement text. Offered by the search
// manager for the staff contexts; no menu entry of its own.
//
// The tabs opened from a result are their own screens (the TSearch...
// classes below), so they stand next to the same tab opened from a list.

#include "Frmdienstverband.h"
#include "Frmpersoneeladres.h"
#include "Frmpersoneeldiploma.h"
#include "Frmpersoneeldo.h"
#include "Frmpersoneelfiche.h"
#include "Frmpersoneelgezin.h"
#include "Frmpersoneelopdrachten.h"
#include "Frmsearchbase.h"

class QLineEdit;
class TGeboorteCriterium;

// The search contexts and caption of the search manager's entry.
inline constexpr const char* PersoneelSearchContexts = "Personeel;Zerozu";
inline constexpr const char* PersoneelSearchCaption = "Personeelsleden";

class TSearchPersoneelForm : public TSearchBaseForm
{
    QUMO_FORM_CLASS(TSearchPersoneelForm)
public:
    explicit TSearchPersoneelForm(QWidget* parent = nullptr);
    ~TSearchPersoneelForm() override;

    // "&Zoeken": checks the id, then runs the search.
    void SearchPersoneel() { RunSearch(); }
    bool CriteriaGiven() const override;

    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }

private:
    void SetParams() override;

    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
};

class TSearchPersoneelFicheForm : public TPersoneelFicheForm
{
    QUMO_FORM_CLASS(TSearchPersoneelFicheForm)
public:
    explicit TSearchPersoneelFicheForm(QWidget* parent = nullptr);
};

class TSearchPersoneelAdresForm : public TPersoneelAdresForm
{
    QUMO_FORM_CLASS(TSearchPersoneelAdresForm)
public:
    explicit TSearchPersoneelAdresForm(QWidget* parent = nullptr);
};

class TSearchPersoneelGezinForm : public TPersoneelGezinForm
{
    QUMO_FORM_CLASS(TSearchPersoneelGezinForm)
public:
    explicit TSearchPersoneelGezinForm(QWidget* parent = nullptr);
};

class TSearchDienstVerbandForm : public TDienstVerbandForm
{
    QUMO_FORM_CLASS(TSearchDienstVerbandForm)
public:
    explicit TSearchDienstVerbandForm(QWidget* parent = nullptr);
};

class TSearchPersoneelOpdrachtenForm : public TPersoneelOpdrachtenForm
{
    QUMO_FORM_CLASS(TSearchPersoneelOpdrachtenForm)
public:
    explicit TSearchPersoneelOpdrachtenForm(QWidget* parent = nullptr);
};

class TSearchPersoneelDOForm : public TPersoneelDOForm
{
    QUMO_FORM_CLASS(TSearchPersoneelDOForm)
public:
    explicit TSearchPersoneelDOForm(QWidget* parent = nullptr);
};

class TSearchPersoneelDiplomaForm : public TPersoneelDiplomaForm
{
    QUMO_FORM_CLASS(TSearchPersoneelDiplomaForm)
public:
    explicit TSearchPersoneelDiplomaForm(QWidget* parent = nullptr);
};
