#pragma once
// What the arts-school certificate screens that print for a list of pupils
// share (printing in a group, awarding in a group, printing blank
// certificates): the rows ("CDSStudiebewijzen", never added or removed),
// the tool bar with its main button and "&Leegmaken", the print, clear and
// select actions, the look-ups and filter grid of their choices, and the
// print of every ticked row on the form of its certificate type.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

class QAction;
class QGridLayout;
class QToolBar;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOStudiebewijsBasisForm : public TQumoDBForm
{
public:
    // The report files of the certificates the last "&Afdrukken" printed.
    const QStringList& Afgedrukt() const { return FAfgedrukt; }

protected:
    using TFilters = QList<std::pair<const char*, TQumoLookupEdit*>>;

    explicit TDKOStudiebewijsBasisForm(QWidget* parent);

    // Opening the rows and what the actions may do now.
    virtual void RijenGeopend(TDataSet& dataSet) = 0;
    virtual void UpdateActies() = 0;

    // The rows of `provider`, keyed on `idVeld`, as the screen's main data:
    // their ticks stay on the client until the screen sends them.
    void MaakRijen(const char* provider, const char* idVeld);
    // A code table ("ParmDropDown") of `type`, read only.
    TQumoClientDataSet* CodeLijst(const char* naam, const char* type);
    // A look-up on `lijst`, keyed on `id`, showing `toon`.
    TQumoLookupEdit* NieuweLookup(const char* naam, TDataSet* lijst, const char* id, const char* toon);
    // "&Afdrukken", "&Leegmaken" and the select actions, which tick every
    // row or none.
    void MaakActies(std::function<void()> afdrukken, std::function<void()> leegmaken,
                    std::function<void()> alles, std::function<void()> niets);
    // The tool bar `naam`: the main button `knop` (first showing `hoofd`)
    // and "&Leegmaken".
    QToolBar* Werkbalk(const char* naam, QAction* hoofd, const char* knop);
    // The filter look-ups in `rooster`, `kolommen` to a row, each behind its
    // label; a change runs `gewijzigd`.
    void FilterRooster(QWidget* filter, QGridLayout* rooster, const TFilters& filters, int kolommen,
                       const std::function<void()>& gewijzigd);
    // Below the tool bar and the choices of `boven`: the select buttons and
    // the grid of the rows.
    void Indeling(QToolBar* bar, QWidget* boven);
    // Prints `rapport` for every row whose `vink` holds "+", each on the
    // form of its type. `printerKiezen`: the printer dialog comes once, for
    // the first certificate; otherwise each goes to the default printer.
    void AangevinktenAfdrukken(const QString& rapport, const char* vink, bool printerKiezen);
    // The form of the type in the current row's `typeVeld`, the stand-by
    // form `standaard` when the type has none.
    QString AttestFormulier(const char* typeVeld, const QString& standaard) const;
    // The current row's certificate (`gtVeld`), pupil and enrolment, then
    // the institution, school and school year.
    void StudiebewijsParams(QStringList& params, const char* gtVeld, int instelling, int school,
                            qint64 schooljaar) const;
    // The print, clear and select actions, for rows open and not empty.
    void ZetLijstActies(bool open, bool rijen);

    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FDSRijen = nullptr;
    TQumoClientDataSet* FAttesten = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FBHoofd = nullptr;
    QAction* FAAfdrukken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QStringList FAfgedrukt;
    // While the ticked rows print, the current row moves on its own.
    bool FAfdrukBezig = false;
};
