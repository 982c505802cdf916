#pragma once
// "Overzicht notificaties": the Davinci register's notifications about one
// person number in one school, newest first, opened by the participant
// file. Only the processed mark (bit 0 of VDS_FLAGS) is changed here: the
// box "Verwerkt?" under the list ticks or unticks it for the current row,
// which is posted at once.
//
//     TVWOCursistNotificatiesForm dialog(fiche);
//     dialog.SetConnection(fiche->GetConnection());
//     dialog.init(isID, scID, insz, &dm);
//     dialog.ShowModal();

#include "widgets/Qumodbform.h"

class QCheckBox;
class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOCursistNotificatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistNotificatiesForm)
public:
    explicit TVWOCursistNotificatiesForm(QWidget* parent = nullptr);

    // Binds the session module, opens the list and goes to its first row.
    void init(int ISID, int SCID, const QString& INSZ, TDMQumo* dataModule);

    TQumoClientDataSet* CDSNotificaties() const { return FNotificaties; }
    QCheckBox* CBVerwerkt() const { return FVerwerkt; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // Marks the current row processed or not and posts it.
    void SetVerwerkt(bool verwerkt);

private:
    void ToonVerwerkt();

    TQumoClientDataSet* FNotificaties = nullptr;
    TDataSource* FDSNotificaties = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QCheckBox* FVerwerkt = nullptr;
    TDMQumo* FDataModule = nullptr;
    int FISID = -1;
    int FSCID = -1;
};
