#pragma once
// The base screen of the Davinci calls overviews of adult education: the
// calls of a school made in a span, for one kind of object at a time, with
// status, result and call type in words (WC_STATUS, WC_FOUT, WC_TYPE); a
// double click shows the calls of the row's object. The screen only reads.
//
//     class TCallsForm : public TVWODavinciCallsBaseForm
//     {
//     public:
//         explicit TCallsForm(QWidget* parent = nullptr) : TVWODavinciCallsBaseForm(parent)
//         {
//             AddLijsten({{S("Lessen"), S("DSPDavinciCallsLessen"), S("VWK_CODE;VWL_DATUM")}});
//         }
//         THistoriek Historiek() const override;
//     protected:
//         void ZetVelden(TDataSet& ds, int soort) override;
//     };
//
// The institution look-up is keyed by the school id (SC_ID) and lists the
// institutions of the master browser (Adminprefs::InitInstellingLookup).
// "&Ophalen" needs a school, a from-moment after 0 and a to-moment after
// it; while rows are open the selection is locked until "&Leegmaken".

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QDateTimeEdit;
class QGroupBox;
class QGridLayout;
class QPushButton;
class QRadioButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TVWODavinciCallsBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODavinciCallsBaseForm)
public:
    // One kind of object: its item in "Toon calls van...", its provider
    // (parameters SC_ID, BEGINDATUM, EINDDATUM) and its order.
    struct TLijst
    {
        QString Item;
        QString Provider;
        QString Sortering;
    };
    // The calls dialog of a row.
    struct THistoriek
    {
        QString Provider;
        QString Header;
        QString Params;
    };

    TQumoClientDataSet* Lijst(int soort) const { return FLijsten.value(soort); }
    TQumoClientDataSet* ActiveCDS() const { return FActief; }
    // The chosen kind (its position).
    int Soort() const;
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QDateTimeEdit* DEVan() const { return FDEVan; }
    QDateTimeEdit* DETot() const { return FDETot; }
    QRadioButton* RBSoort(int index) const { return FSoorten.value(index); }
    QGroupBox* RGSoort() const { return FRGSoort; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    TQumoDBgrid* Grid() const { return FGrid; }

    // The calls dialog of the current row; an empty provider: none.
    virtual THistoriek Historiek() const = 0;

    void Ophalen();
    void Leegmaken();
    void ToonCalls();
    void UpdateKnoppen();

protected:
    explicit TVWODavinciCallsBaseForm(QWidget* parent = nullptr);

    // The lists, one per kind, in their order; the first is chosen.
    void AddLijsten(const QList<TLijst>& lijsten);
    // The labels and visible columns of a kind's list, when it opens.
    virtual void ZetVelden(TDataSet& ds, int soort) = 0;
    // After a fetch and when the kind of open rows is chosen: the grid's columns.
    virtual void ToonKolommen(int soort) { Q_UNUSED(soort); }
    // The chosen school; -1 when none.
    int SCID() const;

    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KiesSoort();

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
