#pragma once
// The configuration of the scheduled reminder mails of the reservation
// system (server job 478): the teachers' websites whose reservations are
// checked. The mail itself is configured per website.

#include "comn/Idlist.h"
#include "widgets/Scheduledjobform.h"

#include <memory>

class QListWidget;
class QPushButton;
class TQumoClientDataSet;

class TReservatiesSendMailDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TReservatiesSendMailDialog)
public:
    static constexpr int JobNumber = 478;

    explicit TReservatiesSendMailDialog(QWidget* parent = nullptr);
    ~TReservatiesSendMailDialog() override;

    QListWidget* LBWebsites() const { return FLBWebsites; }
    QListWidget* LBGekozen() const { return FLBGekozen; }
    QPushButton* BToevoegen() const { return FBToevoegen; }
    QPushButton* BVerwijderen() const { return FBVerwijderen; }
    const TIDList& Gekozen() const { return FGekozen; }

    void Toevoegen();
    void Verwijderen();

private:
    void OpenWebsites();
    void Refill();

    TQumoClientDataSet* FCDSWebsites = nullptr;
    QListWidget* FLBWebsites = nullptr;
    QListWidget* FLBGekozen = nullptr;
    QPushButton* FBToevoegen = nullptr;
    QPushButton* FBVerwijderen = nullptr;
    TIDList FGekozen;
};
