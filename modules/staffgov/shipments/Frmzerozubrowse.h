#pragma once
// The lists the staff exchange screens follow: the institutions, the
// WebZerozu institutions, the institution groups (entities) and the school
// communities. The RL lists, shipments, return shipments and WebZerozu
// staff screens open one of them as their master; they have no menu entry.

#include "Frmbrowsebasis.h"
#include "Frmbrowseinstelling.h"
#include "Frmbrowseinstellingsgroep.h"
#include "Frmbrowsewebzerozuinstelling.h"

class TZerozuBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TZerozuBrowseInstellingenForm)
public:
    explicit TZerozuBrowseInstellingenForm(QWidget* parent = nullptr);
};

class TPSBrowseWebZerozuInstellingenForm : public TBrowseWebZerozuInstellingenForm
{
    QUMO_FORM_CLASS(TPSBrowseWebZerozuInstellingenForm)
public:
    explicit TPSBrowseWebZerozuInstellingenForm(QWidget* parent = nullptr);
};

// Every group of every type and school year.
class TZerozuBrowseInstellingsgroepForm : public TBrowseInstellingsgroepForm
{
    QUMO_FORM_CLASS(TZerozuBrowseInstellingsgroepForm)
public:
    explicit TZerozuBrowseInstellingsgroepForm(QWidget* parent = nullptr);
};

// The school communities, the unknown one left out; its links to the
// shipment screens per school community show once those are registered.
class TZerozuBrowseSGForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TZerozuBrowseSGForm)
public:
    explicit TZerozuBrowseSGForm(QWidget* parent = nullptr);
};
