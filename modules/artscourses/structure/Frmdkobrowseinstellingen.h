#pragma once
// The arts-school institution lists (provider "DSPBrowseDKOInstelling"):
// the structure list, whose links open the structure screens of the
// current institution, and the pupils' list, on which the pupil screens
// open. Both are the shared institution list on the arts schools: rows in
// their institution's colour, on the preferred institution when the list
// holds it, and they pass the current row's IS_ID on.

#include "Frmbrowseinstelling.h"

class TDKOInstellingenBrowseBaseForm : public TBrowseInstellingenForm
{
public:
    explicit TDKOInstellingenBrowseBaseForm(QWidget* parent);
};

// "Struct overzicht instellingen DKO": the links to the structure screens;
// of the two class screens only the one of the decree of the work date,
// decided when the list is made.
class TDKOStructBrowseInstellingenForm : public TDKOInstellingenBrowseBaseForm
{
    QUMO_FORM_CLASS(TDKOStructBrowseInstellingenForm)
public:
    explicit TDKOStructBrowseInstellingenForm(QWidget* parent = nullptr);
};

// "Steekkaart overzicht instellingen DKO": the list the pupil screens
// open on; it has no links of its own.
class TDKOBrowseInstellingenForm : public TDKOInstellingenBrowseBaseForm
{
    QUMO_FORM_CLASS(TDKOBrowseInstellingenForm)
public:
    explicit TDKOBrowseInstellingenForm(QWidget* parent = nullptr);
};

// "DKO Zerozu overzicht instellingen": the list the Zerozu screens open
// on, with the links to a new count and to the counts made.
class TDKOBrowseZerozuInstellingenForm : public TDKOBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDKOBrowseZerozuInstellingenForm)
public:
    explicit TDKOBrowseZerozuInstellingenForm(QWidget* parent = nullptr);
};

// "Steekkaart overzicht LL instellingen DKO": the institution list the
// pupil lists open beside; it supplies their IS_ID and SC_ID.
class TDKOBrowseLeerlingInstellingenForm : public TDKOBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingInstellingenForm)
public:
    explicit TDKOBrowseLeerlingInstellingenForm(QWidget* parent = nullptr);
};

// "DKO PS Overzicht instellingen": the institution list the personnel
// documents of the arts schools (staffing, hour package) open beside.
class TDKOBrowseInstellingenPSForm : public TDKOInstellingenBrowseBaseForm
{
    QUMO_FORM_CLASS(TDKOBrowseInstellingenPSForm)
public:
    explicit TDKOBrowseInstellingenPSForm(QWidget* parent = nullptr);
};

// "Steekkaart overzicht selectie instellingen DKO": the institution list of
// the attendance lists and the lesson moves; no behaviour of its own.
class TDKOBrowseSelectieInstellingenForm : public TDKOBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDKOBrowseSelectieInstellingenForm)
public:
    explicit TDKOBrowseSelectieInstellingenForm(QWidget* parent = nullptr);
};
