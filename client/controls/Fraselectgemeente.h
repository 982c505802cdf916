#pragma once
// Picks a municipality by postal code or by name: two search controls over
// one data source, one line high.
//
//     auto* fra = new TSelectGemeenteFrame(this);      // dataset chosen here
//     fra->DataSet()->Open();
//     adres["LA_GEMEENTE_FK"] = fra->UnknownID();      // a new address row
//     fra->Bind(DSAdres, QStringLiteral("LA_GEMEENTE_FK")); // or bound to a field
//
// Bound to a field, the frame opens its municipality list (a typed post code
// or name and the "..." picker need it) and shows the field's municipality on every scroll
// and change, and a municipality the user chooses is written to the field at
// once (the record goes into the edit state); a read-only field or source
// makes both controls read-only. The field holds GM_ID, null for none.
//
// At creation the frame takes the country dataset ("DSPSelectGemeenteLand")
// when the preference GebruikGemeenteLand is on or a look-up window class
// is set in GemeenteLookupFormClass, the plain one ("DSPSelectGemeente")
// otherwise; with a class set, its search controls open that window. A
// frame keeps its choice when the preference or the class changes later.

#include "uicontrols_export.h"
#include "widgets/Formmanager.h"
#include "widgets/Screendata.h"

#include <QWidget>

#include <memory>

class QLabel;
class QObject;
class TDataSet;
class TDataSource;
class TDBControlLink;
class TDBSearchControl;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;

namespace Fraselectgemeente {
// The look-up window of pickers created from now on; none at start.
UICONTROLS_EXPORT TQumoFormClass& GemeenteLookupFormClass();
} // namespace Fraselectgemeente

class UICONTROLS_EXPORT TSelectGemeenteFrame : public QWidget
{
public:
    explicit TSelectGemeenteFrame(QWidget* parent = nullptr);
    ~TSelectGemeenteFrame() override;

    // The id of the row that stands for an unknown municipality; -1 until
    // a dataset opened, or when it has none.
    int UnknownID() const { return FUnknownID; }
    // The dataset the data source got at creation.
    TQumoClientDataSet* DataSet() const;
    // Binds the frame to a GM_ID field of a record (a null source unbinds).
    void Bind(TDataSource* source, const QString& field);

    // The search controls' alternate-look-up event.
    void GetAlternateLookup(QObject* sender, TQumoFormClass& formClass);
    void CDSSelectGemeente_SC_GEMEENTE_FKAfterOpen(TDataSet& dataSet);

    QLabel* LGemeente;
    TDBSearchControl* CEPostnummer;
    TDBSearchControl* CEGemeente;
    TQumoCachedClientDataSet* CDSSelectGemeente_SC_GEMEENTE_FK;
    TQumoCachedClientDataSet* CDSSelectGemeenteLand;
    TDataSource* DSSelectGemeente_SC_GEMEENTE_FK;

protected:
    void changeEvent(QEvent* event) override;

private:
    void CMEnabledChanged();
    void ShowField();
    void WriteChoice(qint64 id);

    int FUnknownID = -1;
    std::unique_ptr<TDBControlLink> FLink;
    bool FShowingField = false;
    // The frame's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};
