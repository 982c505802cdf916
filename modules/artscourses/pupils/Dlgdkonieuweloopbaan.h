#pragma once
// The new-career dialog ("DKO Nieuwe loopbaan") of the pupil courses
// screen, for school years from 2018: what a new course line of an option
// holds, chosen on one of three tabs: a class ("Keuze klas"), a subject with
// a teacher and an establishment ("Keuze vak / leerkracht/ vestiging"), or
// an exemption for a subject ("Vrijstelling toekennen"). The candidates are
// narrowed by the subject line of the option the line is added for
// ("Loopbaan toevoegen voor:"), the last of which ("keuzevak") is a free
// choice. The screen hands it a copy of its current line (Init) and reads
// the result after OK.
//
//     TDKONieuweLoopbaanDialog dialoog(this);
//     dialoog.Init(kopie, this);
//     if (dialoog.exec() == QDialog::Accepted) ... dialoog.Resultaat() ...

#include "Dkoleerlingcursussen.h"

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QSet>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TDKONieuweLoopbaanDialog : public TQumoDlg
{
public:
    explicit TDKONieuweLoopbaanDialog(QWidget* parent = nullptr);
    ~TDKONieuweLoopbaanDialog() override;

    // Takes the copy, sizes the dialog to three quarters of `owner` and
    // opens its lists.
    void Init(const Dkoleerlingcursussen::TInsertKopie& kopie, QWidget* owner);

    const Dkoleerlingcursussen::TInsertKopie& Kopie() const { return FKopie; }
    const Dkoleerlingcursussen::TNewLoopbaan& Resultaat() const { return FResultaat; }

    // Re-filters the classes (showing the subject tab when none is left)
    // and the subjects, and enables OK.
    void FilterKlassen();
    void FilterVakken();
    void UpdateOK();
    void OKClick();
    void SchoolClick();
    // The tab of the dialog.
    Dkoiwklasregels::TTab Tab() const;

    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoClientDataSet* CDSLeerkrachten() const { return FLeerkrachten; }
    TQumoClientDataSet* CDSSelectVestigingsplaats() const { return FVestigingen; }
    TQumoClientDataSet* CDSSelectSchool() const { return FScholen; }

    QLabel* LOpleiding = nullptr;
    QLabel* LAdmGroep = nullptr;
    QLabel* LOptie = nullptr;
    QLabel* LGraad = nullptr;
    QLabel* LLeerjaar = nullptr;
    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    TQumoCustomLookupEdit* LULoopbaan = nullptr;
    QTabWidget* PCKeuze = nullptr;
    QWidget* TSKlas = nullptr;
    QWidget* TSVak = nullptr;
    QWidget* TSVrijstelling = nullptr;
    QWidget* PVakken = nullptr;
    TQumoDBgrid* GRKlassen = nullptr;
    TQumoCustomLookupEdit* LUFilterVestiging = nullptr;
    QCheckBox* CBKlassengroep = nullptr;
    QCheckBox* CBOptie = nullptr;
    QCheckBox* CBLeertraject = nullptr;
    QCheckBox* CBStudierichting = nullptr;
    QCheckBox* CBSectie = nullptr;
    QCheckBox* CBLeeftijd = nullptr;
    QCheckBox* CBVolleKlassen = nullptr;
    QLineEdit* EDVrijeFilter = nullptr;
    QLineEdit* EDZoekVak = nullptr;
    TQumoDBgrid* GRVakken = nullptr;
    TQumoCustomLookupEdit* LULeerkracht = nullptr;
    QCheckBox* CBGeenLeerkracht = nullptr;
    TQumoCustomLookupEdit* LUVestiging = nullptr;
    QLineEdit* EDZoekVrijstelling = nullptr;
    TQumoDBgrid* GRVrijstellingVakken = nullptr;
    TQumoCustomLookupEdit* LUVrijstelling = nullptr;
    QLineEdit* EDReden = nullptr;
    QPushButton* BSchool = nullptr;
    QPushButton* BOK = nullptr;

private:
    void BouwCriteria();
    Dkoiwklasregels::TKlas KlasVanRij(TDataSet& rij) const;
    Dkoiwklasregels::TVak VakVanRij(TDataSet& rij) const;
    Dkoleerlingcursussen::TCriterium Criterium() const;
    void VrijstellingGewijzigd();
    QString VrijstellingCode() const;

    Dkoleerlingcursussen::TInsertKopie FKopie;
    Dkoleerlingcursussen::TNewLoopbaan FResultaat;
    Dkoleerlingcursussen::TNieuweLoopbaanFilter FFilter;
    Dkoiwklasregels::TTab FVakTab = Dkoiwklasregels::tabKlas;
    QSet<int> FGroepVakken;
    bool FBezig = false;

    TQumoClientDataSet* FTeVolgenVakken = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FVakkengroepdetails = nullptr;
    TQumoClientDataSet* FLeerkrachten = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoParamClientDataset* FDKVV = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSVakken = nullptr;
    TScreenData FData{this};
};
