#pragma once
// The refused registrations of an institution in a school year
// (TDiscimusGeweigerdeInschrijvingenForm), as they reach the department's
// register: the reason, the capacity refused on, the waiting list and the
// pupil's official address. An institution with a registration register
// for the year gets its refusals from the register: the screen then only
// shows them.

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QTimeEdit;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Discimusweigeringen {

// The filters of the reason and capacity-kind code tables for the main
// structure of the institution; empty: unchanged.
struct TCodeFilters {
    QString Redenen;
    QString Capaciteitsoorten;
};
TCodeFilters CodeFilters(const QString& hoofdstructuur);

// Which of the optional refusal fields apply.
struct TVeldenVanToepassing {
    bool TypeBO = false;
    bool StartUitsluiting = false;
    bool Capaciteit = false;
    bool PedagogischeEenheid = false;
};
TVeldenVanToepassing VeldenVanToepassing(const QString& agHoofdstructuur, const QString& reden,
                                         const QString& capaciteitsoort);

} // namespace Discimusweigeringen

class TDiscimusGeweigerdeInschrijvingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusGeweigerdeInschrijvingenForm)
public:
    explicit TDiscimusGeweigerdeInschrijvingenForm(QWidget* parent = nullptr);
    ~TDiscimusGeweigerdeInschrijvingenForm() override;

    TQumoClientDataSet* CDSWeigeringen() const { return FCDSWeigeringen; }
    TQumoClientDataSet* CDSMededeling() const { return FCDSMededeling; }
    TQumoClientDataSet* CDSRedenen() const { return FCDSRedenen; }
    TQumoClientDataSet* CDSCapaciteitsoorten() const { return FCDSCaso; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QLabel* LBRegister() const { return FLBRegister; }
    bool Editable() const { return FEditable; }
    QString Hoofdstructuur() const { return FHoofdstructuur; }
    // The field an editor is bound to, by field name.
    QWidget* Editor(const QString& veld) const { return FEditors.value(veld); }

    // "Nu": the refusal's moment becomes the current one.
    void ZetNu();
    // "Discimus communicatie": the department calls about the refused pupil.
    void OverzichtCommunicatie();
    // "Wijzig adres": the official address corrected; the refusal is marked
    // to be sent again.
    void WijzigAdres();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

public:
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    int HuidigeWeigering() const;

private:
    void ToonWeigeringen();
    void ToonAdres();
    void PasVeldenToe();
    void ToonTijd();
    void NieuweWeigering();
    void ControleerVoorBewaren(TDataSet& ds);
    QString CodeVan(TQumoClientDataSet* codes, const QString& veld) const;
    QString AGHoofdstructuur() const;

    int FIS_ID = -1;
    int FSJ_ID = -1;
    QString FHoofdstructuur;
    bool FEditable = true;
    bool FShown = false;
    bool FSelectingLeerling = false;
    TQumoClientDataSet* FCDSWeigeringen = nullptr;
    TQumoClientDataSet* FCDSAdres = nullptr;
    TQumoClientDataSet* FCDSMededeling = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSSites = nullptr;
    TQumoClientDataSet* FCDSAG = nullptr;
    TQumoClientDataSet* FCDSKlasgroepen = nullptr;
    TQumoClientDataSet* FCDSHoof = nullptr;
    TQumoClientDataSet* FCDSRedenen = nullptr;
    TQumoClientDataSet* FCDSCaso = nullptr;
    TQumoClientDataSet* FCDSWaso = nullptr;
    TQumoClientDataSet* FCDSTpbo = nullptr;
    TQumoClientDataSet* FCDSOpties = nullptr;
    TDataSource* FDSWeigeringen = nullptr;
    TDataSource* FDSAdres = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QLabel* FLBRegister = nullptr;
    QLabel* FLBStart = nullptr;
    QPushButton* FBNu = nullptr;
    QToolButton* FBCommunicatie = nullptr;
    QMenu* FMNCommunicatie = nullptr;
    QLineEdit* FEDNummer = nullptr;
    QPushButton* FBWijzigAdres = nullptr;
    QTimeEdit* FTETijdstip = nullptr;
    bool FLadenTijd = false;
    TQumoDBgrid* FGrid = nullptr;
    QWidget* FAdres = nullptr;
    QHash<QString, QWidget*> FEditors;
    QHash<QString, QLabel*> FLabels;
};
