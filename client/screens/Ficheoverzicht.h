#pragma once
// The lists and fiches the billing screens build alike (the main data, its
// grid or fields and the record tool bar).
//
// An overview whose rows are made and changed in their fiche, as the master
// data lists them (rubrics, articles, texts, target groups, payment terms):
//
//     CDSTeksten = CreateClientDataSet(S("DSPTexts"), S("CDSTeksten"));
//     ...
//     GRTeksten = Ficheoverzicht::Bouw(*this, CDSTeksten, TfTextInvoiceForm::StaticClassName(),
//                                      S("TBTeksten"), S("GRTeksten"));
//
// The dataset's rows become the screen's main data; the list itself
// neither inserts nor edits; the first link "Fiche" (the default link)
// opens the fiche, also on a double click on the grid; the record tool bar
// stands above the grid in the screen's layout (form.layout()). Links and
// reports the screen adds afterwards come after "Fiche".
//
// A list that only shows its rows (periods, documents, books):
//
//     GRPeriodes = Ficheoverzicht::Lijst(*this, CDSPeriodes, S("GRPeriodes"));
//     AddFormLink(S("Documenten"), S("&Documenten"), S("ToDFinForm"), true);
//
// The dataset's rows become the screen's main data; the list neither
// inserts, edits nor deletes; a double click on the grid, the only widget
// of the screen's layout, opens the default link the screen names.
//
// The fiche of one row of such a list:
//
//     auto* source = Ficheoverzicht::FicheBron(*this, CDSTekst, S("TX_ID"));
//     ... the editors of its fields in `form`, bound to `source` ...
//     Ficheoverzicht::FicheLayout(*this, S("TBTekst"), form);
//
// FicheBron makes the dataset's rows the screen's main data, keyed to the
// list's current row (SetMasterKey), and returns their source; FicheLayout
// puts the record tool bar above the fields, the room below them empty.

#include "basescreens_export.h"

#include <QString>

class QLayout;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoDBgrid;

namespace Ficheoverzicht {

BASESCREENS_EXPORT TQumoDBgrid* Bouw(TQumoDBForm& form, TQumoClientDataSet* dataSet,
                                     const QString& ficheClass, const QString& toolBarName,
                                     const QString& gridName);
BASESCREENS_EXPORT TDataSource* FicheBron(TQumoDBForm& form, TQumoClientDataSet* dataSet,
                                          const QString& keyField);
BASESCREENS_EXPORT void FicheLayout(TQumoDBForm& form, const QString& toolBarName, QLayout* fields);
BASESCREENS_EXPORT TQumoDBgrid* Lijst(TQumoDBForm& form, TQumoClientDataSet* dataSet,
                                      const QString& gridName);

} // namespace Ficheoverzicht
