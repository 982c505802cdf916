#pragma once
// The base of the nursing structure screens that edit one row of a list:
// the list above two tabs, "Fiche" with the row's editors and a tab of the
// rows that belong to it (its requirements, its lecturers). That second tab
// is refused while the row is being edited or inserted: what it holds
// belongs to a row the server has.
//
//     BouwScherm(filterRij, CreateRecordToolBar(...), grid, BuildFiche(), BuildLectoren(), S("Lectoren"));
//     void TweedeTabGetoond() override { ... read the rows of the current row ... }

#include "widgets/Qumodbform.h"

class QLayout;
class QTabWidget;
class QToolBar;
class TQumoDBEdit;

class THBOLijstFicheForm : public TQumoDBForm
{
public:
    static constexpr int TabFiche = 0;
    static constexpr int TabTweede = 1;

    QTabWidget* Pages() const { return FPages; }

protected:
    explicit THBOLijstFicheForm(QWidget* parent = nullptr);

    // Puts the screen together: `boven` (may be null) and the tool bar
    // above the list, the list above the tabs. The tabs are named
    // `pagesName`.
    void BouwScherm(QLayout* boven, QToolBar* tools, QWidget* lijst, QWidget* fiche, QWidget* tweede,
                    const QString& tweedeTitel, const QString& pagesName);
    // The second tab was shown (not while the row is edited).
    virtual void TweedeTabGetoond() = 0;

    // The main dataset's row is being edited or inserted.
    bool Bewerkt() const;
    void ToonFiche();
    // An editor of the fiche on a field of the main data source.
    TQumoDBEdit* FicheEdit(QWidget* fiche, const char* name, const char* field);

private:
    void PaginaGewijzigd(int index);

    QTabWidget* FPages = nullptr;
    int FVorigePagina = TabFiche;
};
