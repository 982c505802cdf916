#pragma once
// The pupils of one institution absent on one date, read-only, by class and
// name; narrowed on the client by official or own absence code, by part of
// the day and to the absences of that day alone. Opened from the
// consultation's institution list (TAfwConsultBrowseInstellingenForm).

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QHash>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataSet;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TConsultAfwDagForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TConsultAfwDagForm)
public:
    explicit TConsultAfwDagForm(QWidget* parent = nullptr);
    ~TConsultAfwDagForm() override;

    // The parts of the day, as the index of "gedurende".
    enum TDagdeel { ddGeen = 0, ddVoormiddag = 1, ddNamiddag = 2, ddHeleDag = 3 };

    // Whether an absence from `van`/`vanUur` to `tot`/`totUur` (1 morning,
    // 2 afternoon) passes the part of the day and "Alleen vandaag afwezig"
    // for `datum`.
    static bool PastOpDag(const QDate& datum, const QDate& van, int vanUur, const QDate& tot, int totUur,
                          TDagdeel dagdeel, bool alleenVandaag);

    // "&Ophalen" or, once fetched, "&Leegmaken".
    void OphalenOfLeegmaken();

    TQumoDBDateEdit* DEDatum = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QPushButton* BOphalen = nullptr;
    QGroupBox* GBFilter = nullptr;
    QRadioButton* RBOfficieel = nullptr;
    QRadioButton* RBEigen = nullptr;
    TQumoCustomLookupEdit* LEOfficieel = nullptr;
    TQumoCustomLookupEdit* LEEigen = nullptr;
    QComboBox* CBGedurende = nullptr;
    QCheckBox* CBVandaag = nullptr;
    QLabel* LTitel = nullptr;
    TQumoDBgrid* GAfwezig = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Ophalen();
    void Leegmaken();
    void InstellingChange();
    void TypeChange();
    void Herfilter();
    void UpdateControls();
    bool FilterRecord(TDataSet& dataSet);
    QString OfficieleLetter() const;

    TQumoClientDataSet* CDSAfwDag = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSOfficieel = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    QLabel* LOfficieelOmschrijving = nullptr;
    QLabel* LEigenOmschrijving = nullptr;
    bool FOpgehaald = false;
    // The own codes' descriptions by their code in capitals.
    QHash<QString, QString> FEigenOmschrijvingen;
};
