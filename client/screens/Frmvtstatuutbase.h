#pragma once
// The base of the screens of a pupil's VT-status periods ("Baseform VT
// statuut", tab "VT-statuut"): the history records of type "VTSTAT", with
// whether the status holds on the work date and today.
//
// A new period starts on the work date and runs to 31 August of its school
// year when the work date lies in September to February; from March to
// August it is the whole next school year (1 September to 31 August). The
// two check boxes are worked out again after the list opens, after a
// delete, after the server accepted a change and when the work date
// changes (the notification "WerkDatum" from "MainForm").

#include "basescreens_export.h"
#include "Frmleerlinghistoriekbase.h"

#include <QDate>

class QCheckBox;
class TQumoDBCheckFlags;

class BASESCREENS_EXPORT TVTStatuutBaseform : public TLeerlingHistoriekBaseForm
{
    QUMO_FORM_CLASS(TVTStatuutBaseform)
public:
    explicit TVTStatuutBaseform(QWidget* parent = nullptr);
    ~TVTStatuutBaseform() override;

    // The "VTSTAT" type of the code table.
    void SetLlHistParamFilter() override;

    bool HasStatuutOnWerkdatum() const { return FHasStatuutOnWerkdatum; }
    bool HasStatuutOnSysteemDatum() const { return FHasStatuutOnSysteemDatum; }
    void CalculateVtStatuutOnDatum();

    // The period a new record gets for a work date.
    static void NewPeriod(const QDate& werkDatum, QDate& van, QDate& tot);

    QCheckBox* cbVTOnWerkdatum() const { return FOnWerkdatum; }
    QCheckBox* cbVtStatuutVandaag() const { return FVandaag; }
    TQumoDBCheckFlags* CBIngaveViaService() const { return FViaService; }

    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    void NewRecord(TDataSet& dataSet) override;

private:
    qint64 VTStatuutType();

    bool FHasStatuutOnWerkdatum = false;
    bool FHasStatuutOnSysteemDatum = false;
    QCheckBox* FOnWerkdatum = nullptr;
    QCheckBox* FVandaag = nullptr;
    TQumoDBCheckFlags* FViaService = nullptr;
};
