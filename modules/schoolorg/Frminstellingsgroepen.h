#pragma once
// The groups of institutions the director keeps: pedagogical entities
// (several institutions that act as one unit) and free institution groups,
// each with its member institutions and the flag "Gebruiken in Insights";
// and the list of the entities that other screens browse.

#include "Frmbrowseinstellingsgroep.h"
#include "Frminstellinggroepen.h"

class TQumoDBCheckFlags;

// What both group screens change on their base: the Insights flag (bit 10
// of IG_FLAGS, on for a new group), every institution but the unknown one
// offered as a member, and no configuration.
class TCustomStructuurGroepenForm : public TInstellingGroepenForm
{
public:
    // Bit 10 of IG_FLAGS.
    static constexpr int InsightsBit = 10;

    explicit TCustomStructuurGroepenForm(QWidget* parent = nullptr);
    ~TCustomStructuurGroepenForm() override;

    TQumoDBCheckFlags* CBInsights() const { return FCBInsights; }

    TInstellingGroepConfigClass ConfigClass() override { return nullptr; }
    void ConfigToScreen() override {}
    void ScreenToConfig() override {}
    bool ConfigChanged() override { return false; }

private:
    TQumoDBCheckFlags* FCBInsights = nullptr;
};

class TInstellingsgroepenForm : public TCustomStructuurGroepenForm
{
    QUMO_FORM_CLASS(TInstellingsgroepenForm)
public:
    explicit TInstellingsgroepenForm(QWidget* parent = nullptr);
    ~TInstellingsgroepenForm() override;
    TInstellingGroepType GroepType() override { return igtPedagogischeEntiteit; }
};

class TVrijeInstellingsGroepenForm : public TCustomStructuurGroepenForm
{
    QUMO_FORM_CLASS(TVrijeInstellingsGroepenForm)
public:
    explicit TVrijeInstellingsGroepenForm(QWidget* parent = nullptr);
    ~TVrijeInstellingsGroepenForm() override;
    TInstellingGroepType GroepType() override { return igtVrijeGroep; }
};

// The pedagogical entities (IG_TYPE 4) as a list.
class TBrowseInstellingsgroepEntiteitForm : public TBrowseInstellingsgroepForm
{
    QUMO_FORM_CLASS(TBrowseInstellingsgroepEntiteitForm)
public:
    explicit TBrowseInstellingsgroepEntiteitForm(QWidget* parent = nullptr);
    ~TBrowseInstellingsgroepEntiteitForm() override;
};
