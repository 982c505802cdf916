#pragma once
// The choice of an organised training variant for a class: the rows and
// the filter of the list the class screen hands over (Init), shown in a
// grid that the search field positions by training code; "&OK" keeps the
// chosen CIO_ID, "&Cancel" leaves -1.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

class QLineEdit;
class TDataSet;
class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOSelectIngopleidingForm : public TQumoDlg
{
public:
    explicit TVWOSelectIngopleidingForm(QWidget* parent = nullptr);

    void Init(TDMQumo* session, TDataSet& source);
    // The chosen CIO_ID; -1 when none was chosen.
    int GekozenID() const { return FGekozen; }

    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    QLineEdit* EDZoek() const { return FZoek; }

private:
    void Zoek(const QString& text);
    void BOKClick();

    int FGekozen = -1;
    QLineEdit* FZoek = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TDataSource* FSource = nullptr;
    TScreenData FData{this};
};
