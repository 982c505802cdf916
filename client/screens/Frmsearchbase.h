#pragma once
// What the pupil and staff searches share as a screen: the search dataset
// on a named query, the toolbar of links to the found person's screens, the
// options "Volledig woord" and "Klinkt als", "&Zoeken" and "&Sluiten", the
// result grid (a double click opens the default link) and the run of a
// search (check the id, set the parameters, open the results).
//
//     TDataSource* source = CreateSearch("SearchPersoneel");
//     CreateLinks(cLinks);                  // toolbar "TBLinks"
//     ... the criteria widget, with FID ...
//     CreateScreen(criteria, false, {760, 520});
//
// The criteria themselves (Zoekcriteria.h) and their parameters are the
// searches' own.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QSize>

#include <span>

class QAction;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QToolBar;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TSearchBaseForm : public TQumoDBForm
{
public:
    ~TSearchBaseForm() override;

    // Whether a criterion is given ("&Zoeken" is enabled).
    virtual bool CriteriaGiven() const = 0;

    TQumoClientDataSet* CDSSearch() const { return FSearch; }
    QLineEdit* EID() const { return FID; }
    QCheckBox* CBWholeWord() const { return FWholeWord; }
    QCheckBox* CBSoundEx() const { return FSoundEx; }
    QAction* ASearch() const { return FSearchAction; }
    QAction* AClose() const { return FCloseAction; }
    QToolBar* Tools() const { return FTools; }
    TQumoDBgrid* GSearch() const { return FGrid; }

    // A link to a screen of the found person: its name (the caption of
    // its button) and the class of the screen.
    struct TLink
    {
        const char* Name;
        const char* FormClass;
    };

protected:
    explicit TSearchBaseForm(QWidget* parent = nullptr);

    // The read-only search dataset "CDSSearch" on the named query, the
    // screen's main data.
    TDataSource* CreateSearch(const char* queryName);
    // The links ("Fiche" the default), "&Zoeken", "&Sluiten" and the
    // toolbar "TBLinks" with a button per link (name without blanks after
    // "A"); a link opens only on a found row.
    void CreateLinks(std::span<const TLink> links);
    // The options, the buttons (Enter presses "&Zoeken" when it is the
    // default), the grid and the screen's layout around the criteria.
    void CreateScreen(QWidget* criteria, TDataSource* source, bool searchIsDefault, QSize size);

    // "&Zoeken" follows whether a criterion is given.
    void UpdateSearch();
    // Checks the id, then runs the search with the parameters of SetParams.
    void RunSearch();
    // Before the id is checked: a search that cleans what was typed (the
    // blanks of an id) does it here.
    virtual void BeforeSearch() {}
    virtual void SetParams() = 0;

    // An edit with the object name (and a maximum length above 0).
    static QLineEdit* Edit(QWidget* owner, const char* name, int maxLength = 0);
    // A labelled row of a criteria grid; the label is the field's buddy.
    static void AddRow(QGridLayout* grid, QWidget* owner, int row, const char* caption, QWidget* field);
    // The birth criterion's date, year and "year only" side by side.
    static QHBoxLayout* GeboorteRow(TGeboorteCriterium* geboorte);
    // The person rows of a name page: name, first name and birth date in
    // rows 0 to 2 and the id (FID, at most idLength characters) in row 3,
    // each caption followed by `suffix` but the id's (" LL" where the page
    // also asks for the parents). The page's grid, for its further rows.
    QGridLayout* PersoonRijen(QWidget* page, QLineEdit*& naam, QLineEdit*& voornaam, TGeboorteCriterium*& geboorte,
                              int idLength, const char* suffix = "");

    TQumoClientDataSet* FSearch = nullptr;
    QLineEdit* FID = nullptr;
    QCheckBox* FWholeWord = nullptr;
    QCheckBox* FSoundEx = nullptr;
    QAction* FSearchAction = nullptr;
    QAction* FCloseAction = nullptr;
    QToolBar* FTools = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    // The id of the last search; -1 without one.
    int FCheckedID = -1;
};
