#pragma once
// The yearly check of the newcomer marks of a basic school: the pupils who
// were AN (non-native newcomer) or GAN (former non-native newcomer) on the
// last day of the previous school year and have a career in the chosen
// institution this year, with last year's marks beside this year's, which
// the user corrects and saves at once ("Verwerken"). A second tab lists
// every AN and GAN pupil of the year and is the one that prints.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QPair>

class QAction;
class QLabel;
class QTabWidget;
class TQumoDBCheckBox;
class TQumoDBgrid;
class TQumoLookupEdit;

class TNazichtAnderstaligeNieuwkomersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TNazichtAnderstaligeNieuwkomersForm)
public:
    explicit TNazichtAnderstaligeNieuwkomersForm(QWidget* parent = nullptr);
    ~TNazichtAnderstaligeNieuwkomersForm() override;

    static constexpr auto RapportOverzicht = "Overzicht AN-GAN in schooljaar";

    // Whether a pupil born on that date may be GAN in school year `schooljaar`
    // (its first calendar year): he must be 6 on 31 December of that year.
    static bool KanGANZijn(const QDate& geboortedatum, int schooljaar);
    // The school years the screen offers: the one of the date and the one
    // that starts after it ends, as their dates say (-1 for one not found).
    static QPair<int, int> AangebodenSchooljaren(TDataSet& schooljaren, const QDate& datum);
    // The date the offered school years follow; today unless set (null
    // goes back to today).
    static void SetVandaag(const QDate& datum);
    static QDate Vandaag();

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectSchoolJaar = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingInJaarANK = nullptr;
    TQumoClientDataSet* CDSOverzichtANGAN = nullptr;

    qint64 SchooljaarID() const { return FSchooljaarID; }
    qint64 InstellingID() const { return FInstellingID; }
    bool Gewijzigd() const { return FGewijzigd; }
    void UpdateActions();

    bool AllowsPrint() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    bool event(QEvent* event) override;

private:
    void ZetKoppen(int schooljaar);
    void Keuze(bool schooljaar);
    void OphalenOfLeegmaken();
    void Ophalen();
    void Leegmaken();
    void Verwerken();
    void Annuleren();
    // Pending edits: asked to save them (Yes) or drop them (No).
    void BekijkWijzigingen();
    void HerlaadNazicht();
    void TabGewisseld(int index);
    void CheckBeforePost(TDataSet& dataSet);
    int GekozenSchooljaar() const;

    TDataSource* FDSNazicht = nullptr;
    TDataSource* FDSOverzicht = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGRNazicht = nullptr;
    TQumoDBgrid* FGROverzicht = nullptr;
    TQumoDBCheckBox* FCBAN = nullptr;
    TQumoDBCheckBox* FCBGAN = nullptr;
    QLabel* FLBJaar = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAVerwerken = nullptr;
    QAction* FAAnnuleren = nullptr;
    qint64 FSchooljaarID = -1;
    qint64 FInstellingID = -1;
    bool FGewijzigd = false;
    bool FOpgehaald = false;
    bool FBezig = false;
    int FVorigeTab = 0;
};
