#pragma once
// The report forms and print templates of a web-report entity. A report
// form is the band-report template of a web report card with the
// descriptions of its data columns (the report cards' form screen, with
// attitude columns, the standard forms of "stdwebraps.ini" and only
// individual forms stored); a print template joins a form with a style
// sheet and keeps per column how it prints (its column templates, whose
// kind may not change between remark and score).

#include "forms/Frmrapportformulieren.h"

#include "widgets/Qumodbform.h"

class QComboBox;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoDBEdit;

class TWebRapRapportFormulierenForm : public TRapportFormulierenForm
{
    QUMO_FORM_CLASS(TWebRapRapportFormulierenForm)
public:
    explicit TWebRapRapportFormulierenForm(QWidget* parent = nullptr);

protected:
    std::unique_ptr<TKolomBeschrijvingenForm> MaakKolomBeschrijvingen() override;
};

class TWebRapRapportSjablonenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebRapRapportSjablonenForm)
public:
    explicit TWebRapRapportSjablonenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAfdrukSjabloon = nullptr;
    TQumoClientDataSet* CDSRapportKolomSjabloon = nullptr;
    TQumoClientDataSet* CDSRapportFormulieren = nullptr;
    TQumoClientDataSet* CDSStyleSheets = nullptr;

    QTabWidget* PCSjabloon = nullptr;
    TQumoDBComboBox* CBType = nullptr;
    TQumoDBComboBox* CBPuntType = nullptr;
    TQumoDBEdit* EDNoemer = nullptr;
    TQumoDBCheckFlags* CBVermenigvuldig = nullptr;
    TQumoDBCheckFlags* CBWegingen = nullptr;

    // The kind's name without its three-letter prefix ("Punt").
    static QString TypeNaam(int type);
    // The member names of the score types without their first two letters.
    static QStringList PuntTypeNamen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void WisselTab(int index);
    void ToonKolomVelden();
    void KolomBeforePost(TDataSet& dataSet);
    QVariant Entiteit() const;

    TDataSource* FMaster = nullptr;
    TDataSource* DSAfdrukSjabloon = nullptr;
    TDataSource* DSRapportKolomSjabloon = nullptr;
    QWidget* FPuntVelden = nullptr;
    int FTab = 0;
};
