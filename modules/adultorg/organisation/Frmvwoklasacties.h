/*
 * Declares a form that outside code can read and drive: the datasets are public members, the
 * widgets are handed out through const getters, and the steps of the job are public methods. The
 * choice, the held job and the state flags stay private, so they change through the form's own
 * methods.
 */
#pragma once
// One flag switched on or off for many adult-education classes at once
// (TVWOKlassenActiesForm, server job 407). The period and training choose the
// classes, "Voorbereiden" lists them, the user marks them, "Uitvoeren"
// switches the flag and shows what could not be changed on "Fouten";
// "Leegmaken" and closing clean the job.

#include "widgets/Qumodbform.h"

#include <QDate>

// Forward declarations are enough for the pointers here; code that calls through one of the
// getters must include that widget's own header.
class QComboBox;
class QPushButton;
class QStackedWidget;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKlassenActiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlassenActiesForm)
public:
    explicit TVWOKlassenActiesForm(QWidget* parent = nullptr);

    // These pointers start null and are not const, so they can be used only once they have been
    // assigned.
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSFouten = nullptr;
    TQumoClientDataSet* CDSOpleidingen = nullptr;

    // The getters are const for the form alone: the pointer they return still lets the caller
    // change the live widget.
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LEOpleiding() const { return FLEOpleiding; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QComboBox* CBPeriode() const { return FCBPeriode; }
    QComboBox* CBActie() const { return FCBActie; }
    QPushButton* BVoorbereiden() const { return FBVoorbereiden; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }
    QStackedWidget* Paginas() const { return FPaginas; }
    QWidget* TSKlassen() const { return FTSKlassen; }
    QWidget* TSFouten() const { return FTSFouten; }
    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    QVariantList JobWaarden() const;

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();
    void Selecteer(bool aan);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void KiesInstelling();
    void KiesPeriode();
    void OpenOpleidingen();
    void HoofdKnop();
    void Vergrendel(bool vast);
    void CleanHeldJob();
    void UpdateKnoppen();

    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSFouten = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEOpleiding = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QComboBox* FCBPeriode = nullptr;
    QComboBox* FCBActie = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QStackedWidget* FPaginas = nullptr;
    QWidget* FTSKlassen = nullptr;
    QWidget* FTSFouten = nullptr;
    // The three ids start at -1, not 0, so a caller of JobID or ISID must be ready for a negative
    // value.
    int FJobID = -1;
    int FISID = -1;
    int FSCID = -1;
    bool FVast = false;
    bool FBezig = false;
};
