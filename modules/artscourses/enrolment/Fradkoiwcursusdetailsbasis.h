#pragma once
// What the two "Details gevolgde cursussen" pages of the enrolment wizards
// share: the editor of all career lines of one option. The option panel
// (second option, fundability, admission condition), a grid with one row
// per line ("Vak", "Klas", "Leerkracht", "Toelatingsperiode",
// "Vrijstelling", "Reden") and the subject panel of the selected line
// (admission period, exemption, reason, the school button). Edits of the
// line go into the enrolment model at once; the option's choices are
// written by Bewaar. The pages differ only in their page base and in which
// option they edit.

#include "widgets/Screendata.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDKOInschrijving;
class TDKOLoopbaan;
class TDKOOptie;
class TQumoCachedClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOCursusDetailsPaneel : public QWidget
{
public:
    explicit TDKOCursusDetailsPaneel(QWidget* parent = nullptr);
    ~TDKOCursusDetailsPaneel() override;

    // LoadData of the pages, after their base: the option's lists, its
    // defaults (also into the model), the grid and the first line.
    void Laad(TDKOOptie* optie, TDKOInschrijving* inschrijving);
    // SaveData of the pages, after their base.
    void Bewaar();
    // ReloadFromServer of the pages, after their base.
    void Herlaad();

    void ShowLoopbaanGrid(int rij, TDKOLoopbaan* lijn);
    void ShowLoopbaanFiche(TDKOLoopbaan* lijn);
    void CheckReden();
    void BSchoolClick();
    TDKOLoopbaan* GekozenLoopbaan() const;

    bool DoSave = true;
    int FinCode03 = -1;

    QLabel* LOptie = nullptr;
    QCheckBox* CBTweedeOptie = nullptr;
    TQumoLookupEdit* LEFin = nullptr;
    TQumoLookupEdit* LEToelatingsvoorwaarde = nullptr;
    QTableWidget* GCursussen = nullptr;
    QCheckBox* CBToelatingsperiode = nullptr;
    TQumoLookupEdit* LEVrijstelling = nullptr;
    QLineEdit* EREDEN = nullptr;
    QPushButton* BSchool = nullptr;

    TQumoParamClientDataset* CDSSelectFIND = nullptr;
    TQumoParamClientDataset* CDSToelatingsvw = nullptr;
    TQumoParamClientDataset* CDSSelectVrijstelling = nullptr;
    TQumoCachedClientDataSet* CDSSelectSchool = nullptr;

private:
    void RijGekozen();
    void CBTweedeOptieClick();
    void CBToelatingsperiodeClick();
    void LEVrijstellingChange();
    void EREDENEdited();
    qint64 StandaardVrijstelling();

    TDKOOptie* FOptie = nullptr;
    TDKOInschrijving* FInschrijving = nullptr;
    TScreenData FData{this};
};
