#pragma once
// The fundability dialog of the pupil verification ("Wijziging
// financierbaarheid"): the fundability of the options of one enrolment in one
// domain, changed by the pupil verification at one of its
// two moments ("1" October, "2" February). The caller makes the dialog,
// calls Init and shows it modally; the dialog keeps its own rows:
//
//     TEditFinForm dialog(this);
//     dialog.Init(GetConnection(), dkvID, domeinID, iuID, gebruikerID, redenID, naam, voornaam,
//                 stamboeknummer, S("1"), DSFinancierbaarheid, DSRedenen);
//     if (dialog.exec() == QDialog::Accepted)
//         refresh the rows of dialog.GetIDS();
//
// Every post of a row stamps the moment's user ("DKV_VERIFICATIEDOOR" and
// the moment) and date and time ("DKV_VERIFICATIEOP" and the moment) and
// adds the row to the changed ids; the reason edits "DKV_REDENWIJZIGING",
// the moment and "_FKP". OK applies every change in one go; closing
// otherwise stores nothing.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>

#include <memory>

class QLabel;
class TCustomQumoConnection;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TEditFinForm : public TQumoDlg
{
public:
    explicit TEditFinForm(QWidget* parent = nullptr);

    void Init(const std::shared_ptr<TCustomQumoConnection>& connection, int dkvID, int domeinID, int iuID,
              int gebruikerID, int standaardRedenID, const QString& naam, const QString& voornaam,
              const QString& stamboeknummer, const QString& moment, TDataSource* financierbaarheden,
              TDataSource* redenen);

    // The changed rows' DKV_IDs, ascending, each once, as comma text.
    QString GetIDS() const;
    const QList<int>& GewijzigdeIDs() const { return FGewijzigd; }
    const QString& Moment() const { return FMoment; }
    int StandaardRedenID() const { return FStandaardRedenID; }

    // (Re)opens the rows of the enrolment and domain on the given row, as
    // showing the dialog does.
    void OpenRijen();

    TQumoClientDataSet* CDSVerificatieFinancierbaarheid() const { return FRijen; }
    QLabel* LLeerling = nullptr;
    TQumoDBgrid* GRFinancierbaarheid = nullptr;
    TQumoLookupEdit* LUFinancierbaarheid = nullptr;
    QLabel* LReden = nullptr;
    TQumoLookupEdit* LUReden = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void RijBeforePost(TDataSet& dataSet);

    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FDSRijen = nullptr;
    TQumoParamClientDataset* FCodes = nullptr;
    QList<int> FGewijzigd;
    QString FMoment;
    int FDKVID = -1;
    int FDomeinID = -1;
    int FIUID = -1;
    int FGebruikerID = -1;
    int FStandaardRedenID = -1;
    TScreenData FData{this};
};
