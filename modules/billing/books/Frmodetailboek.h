#pragma once
// The lists of detail books: the overview of the sales books of a main
// group (ToDetailboekForm; as the menu's "Organisatie|Detailboeken" with
// its link to the fiche, ToDetailboekSCForm) and the selection base
// ToDetailboekSelForm, through which the billing screens choose the book
// they work on: each member fixes the side and three type codes (or
// another provider) and a working screen names it as its default browse.
//
// All open under the main-group selection; without main groups (the
// dossier's DS_USEMAINGROUP "-") they list every book on main group 0, in
// the order of code and description, without asking for a main group. The
// sub-dossier column shows only when the dossier uses sub-dossiers.

#include "Frmhoofdgroepbasis.h"

#include <QStringList>

#include <functional>

class QShowEvent;
class TQumoClientDataSet;
class TQumoDBgrid;

class ToDetailboekForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToDetailboekForm)
public:
    explicit ToDetailboekForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetailboeken = nullptr;
    TQumoDBgrid* GRDetailboeken = nullptr;

    // The dossier's setting read when the screen was shown ("+" or "-").
    QString DossierValue(const char* field);

protected:
    // provider: the list's provider; columns: the fields the grid shows.
    ToDetailboekForm(QWidget* parent, const QString& provider, const QStringList& columns);

    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;

    TQumoClientDataSet* CDSDossier = nullptr;

private:
    QStringList FColumns;
};

class ToDetailboekSCForm : public ToDetailboekForm
{
    QUMO_FORM_CLASS(ToDetailboekSCForm)
public:
    explicit ToDetailboekSCForm(QWidget* parent = nullptr);
};

class ToDetailboekSelForm : public ToDetailboekForm
{
    QUMO_FORM_CLASS(ToDetailboekSelForm)
public:
    explicit ToDetailboekSelForm(QWidget* parent = nullptr);

protected:
    // side "C" or "S" and the three type codes the list is of.
    ToDetailboekSelForm(QWidget* parent, const QString& side, const QString& type1, const QString& type2,
                        const QString& type3);

    // The caption and menu group of a selection; its tab reads "Detailboeken".
    void Benoem(const QString& caption, const QString& group);
    // Only the books of `filter` show (the named filter "Detailboeken",
    // always on).
    void FilterBoeken(const QString& filter);
    // The books come from another selection provider of the same side and
    // types (with the texts and terms of their documents, ...).
    void KiesProvider(const QString& provider);
    // What the screen adds to the titles and columns after every opening.
    void NaOpenen(std::function<void(TDataSet&)> extra);

private:
    QString FZijde;
    QStringList FTypes;
};

// The delivery books.
class ToDetailboekSelLevForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelLevForm)
public:
    explicit ToDetailboekSelLevForm(QWidget* parent = nullptr);
};

// The invoice and credit-note books, with their policy item.
class ToDetailboekSelFacForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelFacForm)
public:
    explicit ToDetailboekSelFacForm(QWidget* parent = nullptr);
};
