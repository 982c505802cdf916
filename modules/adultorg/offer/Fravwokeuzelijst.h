#pragma once
// A list to choose rows from on the structure screens that move modules or
// module groups into a list of their own: a filter edit with its toggle
// button above a grid, and (when given) a check box that switches the list
// to its second provider, the one of the current institution (IS_ID). The
// screen owns the dataset and names the filter; the list applies it with
// the typed text as a literal, so the text never changes the expression.
//
// A live list applies its filter on every change of the text, enables the
// toggle only while there is text and switches the filter on with Enter;
// otherwise the filter follows the toggle (and each provider switch) only.

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

struct TVWOKeuzeLijstOpties
{
    QString Naam;          // object names: "ED" + Naam, "BFilter" + Naam, "GR" + Naam, "CB" + Naam
    QString FilterCaption; // the edit's label ("&Filter")
    std::function<QString(const QString& text)> Filter;
    bool Live = false;
    QString WisselCaption; // the check box; empty: none
    QString Provider;      // the list's provider without the check box
    QString WisselProvider; // with it: parameter IS_ID
    std::function<int()> Instelling;
};

class TVWOKeuzeLijst : public QWidget
{
public:
    TVWOKeuzeLijst(QWidget* parent, TQumoClientDataSet* lijst, TDataSource* bron, TVWOKeuzeLijstOpties opties);

    TQumoClientDataSet* Lijst() const { return FLijst; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QLineEdit* EDFilter() const { return FTekst; }
    QToolButton* BFilter() const { return FKnop; }
    QCheckBox* CBWissel() const { return FWissel; }
    bool Gewisseld() const;

    // Filters the list as the toggle and the text say.
    void PasFilterToe();
    // Closes the list, takes the provider the check box says, opens it and
    // applies the filter.
    void WisselProvider();
    // The institution changed: the institution's list opens again for it.
    void InstellingGewijzigd();
    // The same, only when the institution's list shows another one.
    void VolgInstelling();
    // Opens the list when it is closed (with IS_ID when switched).
    void Open();

private:
    void TekstGewijzigd();
    void ZetInstelling();

    TQumoClientDataSet* FLijst;
    TVWOKeuzeLijstOpties FOpties;
    QLineEdit* FTekst = nullptr;
    QToolButton* FKnop = nullptr;
    QCheckBox* FWissel = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
