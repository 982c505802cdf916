#pragma once
// The log of a staff member's (or a group's) notifications to the staff
// platform (Persona), newest first, with their status; the page "Details"
// shows the request and answer of the current notification.
//
//     fra->SetParams(psID, TPersonaStatusVoor::svAlles, true, -1);
//     fra->SetIDTypes(TPersonaIDTypes{TPersonaIDType::Plage});  // only these kinds
//     fra->SetFilterDataFK(plageID);                            // of one record; -1: any
//     if (fra->HasToSend()) ...                                 // one still "Te verzenden"
//
// A notification that waits to be sent or failed can be deleted (Ctrl+Del
// in the list, after a question); AfterDeleteMelding is fired then.

#include "basescreens_export.h"
#include "persona/PersonaTypes.h"

#include <QWidget>

#include <functional>
#include <memory>

class QTabWidget;
class TDataSet;
class TDataSource;
class TPersonaMeldingViewerFrame;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TPersonaLogFrame : public QWidget
{
public:
    explicit TPersonaLogFrame(QWidget* parent = nullptr);
    ~TPersonaLogFrame() override;

    // Reopens the list for the staff member (-1: everyone) and scope when
    // forced, closed, or any of the three changed.
    void SetParams(int aPSID, TPersonaStatusVoor aStatusVoor, bool aForceRefresh, int aStatusVoorID);
    // Closes and opens the list.
    void Refresh();
    void ClearMeldingTypeFilter();
    // Switches the list's filtering off and on again when it is open.
    void ApplyFilter();

    // --- properties
    // Another set switches the kind filter on.
    void SetIDTypes(const TPersonaIDTypes& value);
    // Another key is kept: 0 or more switches the key filter on, a
    // negative key switches it off.
    void SetFilterDataFK(qint64 value);
    // Whether a notification in the list waits to be sent (status 0).
    bool GetHasToSend();
    bool HasToSend() { return GetHasToSend(); }

    // Deletes the current notification after the question (one still to
    // send or one that failed); false when nothing was deleted.
    bool DeleteMelding();

    // After a notification was deleted.
    std::function<void(TPersonaLogFrame& sender)> AfterDeleteMelding;

    TQumoClientDataSet* CDSMeldingen() const { return FCDSMeldingen.get(); }
    TQumoDBgrid* GRMeldingen() const { return FGRMeldingen; }
    QTabWidget* PCLog() const { return FPCLog; }
    TPersonaMeldingViewerFrame* fraDetails() const { return FfraDetails; }

private:
    void CDSMeldingenAfterOpen();
    void CDSMeldingenCalcFields(TDataSet& dataSet);
    void CDSMeldingenFilterRecord(TDataSet& dataSet, bool& accept);
    void ShowDetails();

    std::unique_ptr<TQumoClientDataSet> FCDSMeldingen;
    std::unique_ptr<TDataSource> FDSMeldingen;
    QTabWidget* FPCLog = nullptr;
    TQumoDBgrid* FGRMeldingen = nullptr;
    TPersonaMeldingViewerFrame* FfraDetails = nullptr;

    TPersonaIDTypes FFilterIDTypes;
    bool FIdTypeFilterActive = false;
    qint64 FFilterDataFk = -1;
    bool FFIlterDataFkActive = false;
    int FPSID = -1;
    int FGroepType = -1;
    int FGroepID = -1;
};
