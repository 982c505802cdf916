#pragma once
// The selection that the group-wise billing runs share: job 202's group
// rows ticked in a grid (J_BOOLEAN1) on the "Groepen" page, with their
// count and "Selectie alles" and "Selectie niets"; the identifications of
// the ticked groups on the "Identificaties" page, narrowed to one group
// through "Overzicht"; and the job's steps that load the groups, follow a
// tick and reset the selection.

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoDBgrid;
class TQumoForm;
class TQumoLookupEdit;

namespace Groepselectie {

// Ticks or clears J_BOOLEAN1 on every row. Each changed row is posted on its
// own, so that a handler after posting (job 202's group toggle) sees it; the
// cursor ends on the first row.
void ZetAlles(TDataSet& rijen, bool aan);

struct TGroepenPagina
{
    QWidget* Pagina = nullptr;
    QLabel* Aantal = nullptr;          // "LBAantalGroepen", beside the title
    TQumoDBgrid* Grid = nullptr;       // "GRGroepen"
    QPushButton* Alles = nullptr;      // "BTGroepenAlles"
    QPushButton* Niets = nullptr;      // "BTGroepenNiets"
    QHBoxLayout* Knoppen = nullptr;    // the button row, for a screen's own buttons
};

// The page with its controls, the grid on the given source; the caller adds
// it to its page control as "Groepen" and connects the buttons.
TGroepenPagina MaakGroepenPagina(QWidget* parent, TDataSource* bron);

struct TIdentificatiesPagina
{
    QWidget* Pagina = nullptr;
    QLabel* Aantal = nullptr;            // "LBAantalIdentificaties"
    TQumoLookupEdit* Overzicht = nullptr; // "LUOverzicht", over the groups
    QHBoxLayout* Kop = nullptr;          // the title row, for a screen's own controls
    TQumoDBgrid* Grid = nullptr;         // "GRIdentificaties"
    QPushButton* Alles = nullptr;        // "BTIdenAlles"
    QPushButton* Niets = nullptr;        // "BTIdenNiets"
    QHBoxLayout* Knoppen = nullptr;      // the button row, for a screen's own buttons
};

// The "Identificaties" page: the grid on `bron`, "Overzicht" a look-up over
// `groepen` keyed on `sleutel` (the caller narrows the rows on its change).
TIdentificatiesPagina MaakIdentificatiesPagina(QWidget* parent, TDataSource* bron, TQumoClientDataSet* groepen,
                                               const char* sleutel);

// Job 202's rows of a run: the groups to tick (record type 1), the same
// groups read-only for "Overzicht", the identifications (record type 2).
// Only the ticks change: no row is added or removed.
struct TRijen
{
    TQumoClientDataSet* Groepen = nullptr;
    TQumoClientDataSet* Groepen2 = nullptr;
    TQumoClientDataSet* Identificaties = nullptr;
};

// The three datasets, made on `form` as "CDSGroepen", "CDSGroepen2" and
// "CDSIdentificaties". The identifications show code, name, first name,
// group and sort name; `identificatiesGeopend` adds a screen's own labels
// and hidden columns after each opening.
TRijen MaakRijen(TQumoDBForm& form, std::function<void(TDataSet&)> identificatiesGeopend);

// Reads the rows of the job again.
void Heropen(TQumoClientDataSet* rijen, int jobId);

// What job 202 selects the identifications by.
struct TVoorwaarden
{
    QString TypeIden;           // the book's kind of identification
    qint64 Doelgroep = 0;       // the book's target group, 0 for all
    QDate Werkdatum;            // the pupils of this day's school year...
    bool OpWerkdatum = false;   // ...or those enrolled on it
    qint64 Criterium = -1;      // the additional criterion, -1 for none
    QDate Datum;                // the documents' date
};

// Job 202's first step: the groups of the kind of identification, then both
// lists read again. `jobData` keeps the values (nine) for the next steps and
// for cleaning.
void LaadGroepen(TQumoForm& form, int jobId, const TRijen& rijen, QVariantList& jobData, const TVoorwaarden& v);
// A group ticked (step 3) or cleared (step 4) takes its identifications in
// or out of the selection; the criterion applies.
void GroepGewijzigd(TQumoForm& form, int jobId, QVariantList& jobData, TDataSet& groep, const TVoorwaarden& v);
// The selection emptied: edits cancelled, the job's rows cleaned, the groups
// and identifications read again when `heropen`, the overview closed.
void Reset(TQumoForm& form, int jobId, const QVariantList& jobData, const TRijen& rijen, bool heropen);
// The groups of the overview and the identifications, read again after ticks.
void LeesIdentificaties(const TRijen& rijen, int jobId);

// The trimmed setting of the billing dossier; empty without one.
QString DossierVeld(const TQumoClientDataSet* dossier, const char* field);

} // namespace Groepselectie
