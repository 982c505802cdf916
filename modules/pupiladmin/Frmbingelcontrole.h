#pragma once
// The check of the Bingel synchronisation of one institution: the server's
// job 472 turns the school's data into messages, coloured by severity, with
// links to the screens where the faulty institution, class or pupil data
// is kept.

#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBingelControleForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBingelControleForm)
public:
    explicit TBingelControleForm(QWidget* parent = nullptr);
    ~TBingelControleForm() override;

    // The colour of a message row by its trimmed TYPEMELDING; invalid for
    // other values (the grid's own colours).
    static QColor KleurVanMelding(const QString& typeMelding);

    void ACUitvoerenExecute();
    void FilterChanged(int index);

    int InstellingID() const { return FInstellingID; }
    int JobID() const { return FJobID; }
    int Filter() const { return FFilter; }

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSMeldingen = nullptr;
    TQumoClientDataSet* CDSBingelXML = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QAction* ACUitvoeren = nullptr;
    QComboBox* CBFilter = nullptr;
    QCheckBox* CBXML = nullptr;
    QLabel* LSync = nullptr;
    TQumoDBgrid* GMeldingen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InstellingChanged();
    void UpdateLinks();
    void OpenMeldingen();
    void SchrijfXML();

    TDataSource* DSSelectIS = nullptr;
    TDataSource* DSMeldingen = nullptr;
    int FInstellingID = -1;
    int FJobID = -1;
    int FFilter = 0;
};
