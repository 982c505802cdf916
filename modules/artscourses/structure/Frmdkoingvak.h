#pragma once
// The organised subjects of an arts school (its institution from the
// structure list): on "Keuzelijst" the official subjects of arts education
// beside the organised ones, moved across by a record-selection manager
// (an official subject may be organised more than once), with the code,
// user name and "not active" of the current organised subject; on "Fiche"
// the organised subject with its official subject. "Toon enkel..." shows
// all, the active or the inactive organised subjects (bit 0 of IV_FLAGS).

#include "Frmdkovakselectiebase.h"

class QButtonGroup;
class QTabWidget;

class TDKOIngVakForm : public TDKOVakSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOIngVakForm)
public:
    explicit TDKOIngVakForm(QWidget* parent = nullptr);

    QButtonGroup* RGToonEnkel() const { return FToonEnkel; }
    QTabWidget* PCIngVak() const { return FTabs; }
    // "Toon enkel...": 0 "Alle", 1 "Actieve", 2 "Niet actieve".
    void ToonEnkel(int keuze);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QTabWidget* FTabs = nullptr;
    QButtonGroup* FToonEnkel = nullptr;
    int FKeuze = 0;
};
