#pragma once
// The structure lists of the pupil file: locations, classes (per
// institution and per location), class groups of a class, subject packages,
// pupil groups, institution groups, campuses and all classes of the work
// year. Each row leads through its links to the next list or to a list of
// pupils; the institution list of the pupil file (Frmllbrowseinstellingen.h)
// is where they start.

#include "Frmbrowsebasis.h"
#include "Frmbrowseklasgroepenperklas.h"
#include "Frmbrowseklassen.h"
#include "Frmbrowseklassenpervp.h"
#include "Frmbrowsevestigingsplaats.h"

class TLLBrowseVestigingsPlaatsForm : public TBrowseVestigingsPlaatsForm
{
    QUMO_FORM_CLASS(TLLBrowseVestigingsPlaatsForm)
public:
    explicit TLLBrowseVestigingsPlaatsForm(QWidget* parent = nullptr);
};

// Hands KL_ID on to its links and IS_ID to its reports.
class TLLBrowseKlassenForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TLLBrowseKlassenForm)
public:
    explicit TLLBrowseKlassenForm(QWidget* parent = nullptr);
};

class TLLBrowseKlassenPerVPForm : public TBrowseKlassenPerVPForm
{
    QUMO_FORM_CLASS(TLLBrowseKlassenPerVPForm)
public:
    explicit TLLBrowseKlassenPerVPForm(QWidget* parent = nullptr);
};

class TLLBrowseKlasgroepenPerKlasForm : public TBrowseKlasgroepenPerKlasForm
{
    QUMO_FORM_CLASS(TLLBrowseKlasgroepenPerKlasForm)
public:
    explicit TLLBrowseKlasgroepenPerKlasForm(QWidget* parent = nullptr);
};

// The subject packages of an institution in the school year of the work
// date as it was when the list was made.
class TLLBrowseVakkenPakketForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TLLBrowseVakkenPakketForm)
public:
    explicit TLLBrowseVakkenPakketForm(QWidget* parent = nullptr);
};

// The pupil groups of an institution, kept here: a new group belongs to
// the institution of the list.
class TBrowseLeerlingGroepenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingGroepenForm)
public:
    explicit TBrowseLeerlingGroepenForm(QWidget* parent = nullptr);
};

// Institution groups of every type and school year; IG_TYPEDESC names the
// group's type.
class TLLBrowseInstellingsGroepForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TLLBrowseInstellingsGroepForm)
public:
    explicit TLLBrowseInstellingsGroepForm(QWidget* parent = nullptr);
};

class TLLBrowseCampusForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TLLBrowseCampusForm)
public:
    explicit TLLBrowseCampusForm(QWidget* parent = nullptr);
};

// Every class of the school year of the work date; without such a school
// year the list does not open ("Kon ID van huidig schooljaar niet
// bepalen.").
class TBrowseAlleKlassenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseAlleKlassenForm)
public:
    explicit TBrowseAlleKlassenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};
