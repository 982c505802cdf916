#pragma once
// The substitution wizard: who replaces an absent staff member, from which day to which day, and for how many of the weekly hours of each of his teaching-load lines (and of the lines he substitutes himself).
//
//     TVervangingWizardDialog wizard(this);
//     wizard.SetSJ(2026);                       // refused when that year is over
//     wizard.FLesverdeling = &lijnen;           // all lines of the distribution
//     wizard.FDSPers = DSPersoneel;  wizard.FDSDO = DSDienstonderbreking;
//     wizard.FDSVerv = DSVervangingen;          // its LT_ID set
//     wizard.Openen();
//     if (wizard.ShowModal() == mrOk) ... wizard.FOpdrachten, wizard.FVervangingen ...
//
// Page 1 chooses the staff member and the period; page 2 gives the
// substitutes of his own lines (step 1) and of the lines he substitutes
// (step 2); page 3 executes. The wizard writes nothing to the server.

#include "substitution/Vervangingsmodel.h"
#include "widgets/Qumoform.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TDataSource;
class TLesVerdelingDetail;
class TLesverdelingDetails;
class TQumoClientDataSet;
class TQumoDrawGrid;
class TQumoLookupEdit;

class TVervangingWizardDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TVervangingWizardDialog)
public:
    explicit TVervangingWizardDialog(QWidget* parent = nullptr);

    // The school year by the calendar year it starts in; a client error
    // "Het schooljaar %d is reeds voorbij." once 31 August of the next year
    // has passed.
    void SetSJ(int jaar);
    int SJ() const { return FSJ; }
    void SetPSID(int id);
    int GetPSID() const;
    void SetVan(const QDate& datum);
    QDate GetVan() const;
    void SetTot(const QDate& datum);
    QDate GetTot() const;
    void SetUurrooster(bool value);
    bool GetUurrooster() const;
    // The substitute list, the service interruptions and their period; a
    // general error when the interruptions' source holds no client dataset.
    void Openen();

    int HuidigeStap() const { return FHuidigeStap; }
    int Pagina() const;
    const TGridLijnen& Grid() const { return FGrid; }
    const TDetails& Lijst() const { return *FLijst; }
    // The row of the grid (0 the first data row) made current / toggled.
    void SelecteerRij(int rij);
    void ToggleRij(int rij);

    // The caller's data.
    TLesverdelingDetails* FLesverdeling = nullptr;
    TDataSource* FDSPers = nullptr;
    TDataSource* FDSVerv = nullptr;
    TDataSource* FDSDO = nullptr;
    TQumoClientDataSet* CDSDO = nullptr;
    // The result: step 1 and step 2 lines.
    TDetails FOpdrachten;
    TDetails FVervangingen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Bouw();
    void FillLijsten();
    void CopyLijn(const TLesVerdelingDetail& lijn, TDetaillijn& detail) const;
    void PrepareVervangingen();
    void RefreshGrid();
    void SetKolomWidths();
    void OpenPersoneelDO();
    void MapVervangerFields();
    bool SelectionMetVervanger() const;
    void VolgendePers();
    void VolgendeVervanging();
    void Vorige();
    void Toekennen();
    void UrenAanpassen();
    void Uitvoeren();
    void UpdateActies();
    void TekenCel(QPainter& painter, int col, int row, const QRect& rect);
    QString PersoneelTekst() const;

    int FHuidigeStap = 1;
    int FCurrentRow = -1;
    int FSJ = 0;
    int FVervID = -1;
    QString FVervNaam;
    QString FVervVoornaam;
    QString FVervCode;
    TGridLijnen FGrid;
    TDetails* FLijst = &FOpdrachten;
    TQumoClientDataSet* CDSSelectVervanger = nullptr;

    QStackedWidget* FPaginas = nullptr;
    TQumoLookupEdit* LUPersoneel = nullptr;
    TQumoLookupEdit* LUDienstonderbreking = nullptr;
    QDateEdit* EVan = nullptr;
    QDateEdit* ETot = nullptr;
    QPushButton* BVolgendePers = nullptr;
    QLabel* LTitel = nullptr;
    TQumoLookupEdit* EVervanger = nullptr;
    QLineEdit* EUren = nullptr;
    QPushButton* BToekennen = nullptr;
    QPushButton* BUrenAanpassen = nullptr;
    QPushButton* BVolgendeVervanging = nullptr;
    TQumoDrawGrid* GVervangingen = nullptr;
    QCheckBox* CBUurrooster = nullptr;
};
