#pragma once
// The calls an adult-education institution made to the Davinci register in
// a span, for one kind of object at a time (participants, registrations,
// placements, participations), with status, result and call type in
// words; a double click shows the whole history of the row's object. The
// screen only reads.

#include "widgets/Qumodbform.h"

#include <QList>

class QDateTimeEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWODavinciCallsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODavinciCallsForm)
public:
    explicit TVWODavinciCallsForm(QWidget* parent = nullptr);

    enum TSoort : int { skCursisten, skAanmeldingen, skPlaatsingen, skParticipaties };

    TQumoClientDataSet* Lijst(int soort) const { return FLijsten.value(soort); }
    TQumoClientDataSet* ActiveCDS() const { return FActief; }
    int Soort() const;
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QDateTimeEdit* DEVan() const { return FDEVan; }
    QDateTimeEdit* DETot() const { return FDETot; }
    QRadioButton* RBSoort(int index) const { return FSoorten.value(index); }
    QGroupBox* RGSoort() const { return FRGSoort; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    TQumoDBgrid* Grid() const { return FGrid; }

    // The calls dialog of the current row: provider, header and parameters.
    struct THistoriek
    {
        QString Provider;
        QString Header;
        QString Params;
    };
    THistoriek Historiek() const;

    void Ophalen();
    void Leegmaken();
    void ToonCalls();
    void UpdateKnoppen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KiesSoort();
    void ZetVelden(TDataSet& ds, int soort);
    int SCID() const;

    QList<TQumoClientDataSet*> FLijsten;
    TQumoClientDataSet* FActief = nullptr;
    TDataSource* FDSActief = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QGroupBox* FRGSoort = nullptr;
    QList<QRadioButton*> FSoorten;
    QDateTimeEdit* FDEVan = nullptr;
    QDateTimeEdit* FDETot = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
