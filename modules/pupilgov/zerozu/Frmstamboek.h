#pragma once
// The pupil number registers of an institution (TStamboekForm): per
// register type the register document up to a date, made by the server
// (job 9) or shown as it stands, with year columns that follow the school
// years before the date, and its prints by the template of the register
// type; and the boarding-school register per school year
// (TStamboekInternaatForm). Both are read-only.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QPushButton;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

// The four flags of a register code.
struct TStamboekVlaggen
{
    bool Modulair = false;
    bool Deeltijds = false;
    bool Secundair = false;
    bool Buitengewoon = false;

    static TStamboekVlaggen Van(const QString& code);
    bool BuitengewoonBasis() const { return Buitengewoon && !Secundair; }
};

class TStamboekForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStamboekForm)
public:
    explicit TStamboekForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QComboBox* CBType() const { return FCBType; }
    TQumoDBDateEdit* DEDatum() const { return FDEDatum; }
    QAction* AAanmaken() const { return FAAanmaken; }
    QAction* ATonen() const { return FATonen; }
    TQumoClientDataSet* CDSDocument() const { return FCDSDocument; }
    TQumoClientDataSet* CDSStamboek() const { return FCDSStamboek; }
    const TStamboekVlaggen& Vlaggen() const { return FVlaggen; }
    int DocTypeID() const { return FDocTypeID; }

    // The code of the chosen item: its text up to the first space.
    QString Code() const;
    void KiesType(const QString& code);

    void Tonen();
    void Aanmaken();
    void UpdateActies();
    // The captions and visibility of the register's columns for the date.
    void BouwKolommen();

    // A type list item: the code in five characters, two blanks, the text.
    static QString TypeItem(const QString& code, const QString& omschrijving);
    // The template of a report for the flags; empty with `melding` set when
    // the report has none for them.
    static QString Sjabloon(const QString& rapport, const TStamboekVlaggen& vlaggen, QString* melding = nullptr);
    // "JAAR": the year of the date, one less before September.
    static int Jaar(const QDate& datum);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InstellingChange();
    void OpenLijsten();
    void VulTypes();
    void BepaalDocType();
    void Sluit();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSHoofd = nullptr;
    TQumoClientDataSet* FCDSDocTypes = nullptr;
    TQumoClientDataSet* FCDSDocument = nullptr;
    TQumoClientDataSet* FCDSStamboek = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QComboBox* FCBType = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAAanmaken = nullptr;
    QAction* FATonen = nullptr;
    int FISID = -1;
    int FDocTypeID = -1;
    TStamboekVlaggen FVlaggen;
    bool FGetoond = false;
};

class TStamboekInternaatForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStamboekInternaatForm)
public:
    explicit TStamboekInternaatForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QPushButton* BOphalen() const { return FBOphalen; }
    TQumoClientDataSet* CDSLijnen() const { return FCDSLijnen; }

    void Ophalen();
    void UpdateKnoppen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSLijnen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QPushButton* FBOphalen = nullptr;
    int FSchooljaar = 0;
};
