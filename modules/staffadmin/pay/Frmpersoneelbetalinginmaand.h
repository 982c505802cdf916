#pragma once
// The "Betalingen" tab of the staff file: the lines of the monthly pay
// listings of one staff member from one payment month to another, their
// gross and net totals, the coded fields of the current line in words, the
// lines of another month to compare with, and the school's note and two
// check marks per line. Lines of the second layout ("SO") have a page set
// of their own; the pages switch only when the kind of line changes.

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;

// The pay office's codes in words; an unknown value has no text.
namespace Betalingcodes {

QString AncienniteitBepaling(int value);
// 0 and values outside 1 to 9 have no text.
QString FunctieStatuut(int value);
QString SocialeZekerheid(int value);
QString BurgerlijkeStaat(int value);
// Compared as given (the caller trims).
QString Herkomst(const QString& code);
QString HoofdBijambt(const QString& code);
QString ATO(int value);
QString PersoneelsCategorie(int value);
// The full assignment of character 2 of "allerlei"; null for a character
// without a text of its own (the box keeps what it showed).
QString VolledigeOpdracht(QChar c);
// The selector of the payment code, Reg1 and Reg2 is the payment code
// (SLD_CODE) read as a number (-1 when it is none); the ordinary wage
// codes below 50 read their regulations from row 0. The sub-keys are the
// characters 3 and 4 of "allerlei"; the second sub-code of codes 52 and 62
// its characters 4 and 5.
int Selector(const QString& code);
QString BetalingsCode(int selector, const QString& allerlei);
QString Regeling1(int selector, const QString& allerlei);
QString Regeling2(int selector, const QString& allerlei);
// "Totaal Bruto: <gross>  Totaal Netto: <net>" of every row.
QString Totalen(TDataSet& dataSet);

} // namespace Betalingcodes

class TPersoneelBetalingInMaandForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelBetalingInMaandForm)
public:
    explicit TPersoneelBetalingInMaandForm(QWidget* parent = nullptr);
    ~TPersoneelBetalingInMaandForm() override;

    TQumoClientDataSet* CDSBetalingen() const { return FBetalingen; }
    TQumoClientDataSet* CDSVergelijk() const { return FVergelijk; }
    TQumoClientDataSet* CDSNotitie() const { return FNotitie; }
    QTabWidget* Pages() const { return FPages; }
    bool FilterChanged() const { return FFilterChanged; }
    bool VergelijkChanged() const { return FVergelijkChanged; }

    void RefreshLijstBetalingInMaand();
    void RefreshLijstBetalingVergelijk();
    // Whether a note can be added to the current line: a school-listing
    // line without one.
    bool KanNotitieToevoegen() const;
    // A new note on the current line; refused when it has one.
    void NieuweNotitie();
    void NotitieBewaren();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TCloseQueryResult CloseQuery() override;

private:
    void SetFilterChanged();
    void SetParams(TQumoClientDataSet* dataSet, int jaar, int maand, int totJaar, int totMaand);
    void AfterOpenLijst();
    void Scrolled();
    void Beschrijvingen();
    void ToonPaginas(bool so);
    void PaginaGekozen();
    void UpdateActions();
    int Maand(const QComboBox* box) const;

    TQumoClientDataSet* FBetalingen = nullptr;
    TQumoClientDataSet* FVergelijk = nullptr;
    TQumoClientDataSet* FNotitie = nullptr;
    TDataSource* FBetalingenSource = nullptr;
    TDataSource* FNotitieSource = nullptr;
    QSpinBox* FSEJaar = nullptr;
    QComboBox* FCBMaand = nullptr;
    QSpinBox* FSETotJaar = nullptr;
    QComboBox* FCBTotMaand = nullptr;
    QLineEdit* FETotalen = nullptr;
    QComboBox* FCBAndereMaand = nullptr;
    QSpinBox* FEAnderJaar = nullptr;
    QLineEdit* FEvergelijktotalen = nullptr;
    QTabWidget* FPages = nullptr;
    QList<QWidget*> FSLPages;
    QList<QWidget*> FSOPages;
    QAction* FAOphalen = nullptr;
    QAction* FAOphalenVergelijk = nullptr;
    QAction* FANieuweNotitie = nullptr;
    QAction* FANotitieBewaren = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    // The description boxes of the current line.
    QLineEdit* FEANCIENBEP = nullptr;
    QLineEdit* FEcodeVollOpdr = nullptr;
    QLineEdit* FEomschVollOpdr = nullptr;
    QLineEdit* FEfunctieStatuut = nullptr;
    QLineEdit* FESocOmschr = nullptr;
    QLineEdit* FEBSOMSCH = nullptr;
    QLineEdit* FEOmsCode = nullptr;
    QLineEdit* FEReg1 = nullptr;
    QLineEdit* FEReg2 = nullptr;
    QLabel* FLBSOmschrijving = nullptr;
    QLabel* FLHerkomstOmschrijving = nullptr;
    QLabel* FLHBOOmschrijving = nullptr;
    QLabel* FLDOOmschrijving = nullptr;
    QLabel* FLATOOmschrijving = nullptr;
    QLabel* FLCatpersOmschrijving = nullptr;
    bool FFilterChanged = false;
    bool FVergelijkChanged = true;
    // The kind of the line last shown: 1 SO, 0 another, -1 none yet.
    int FSoortSO = -1;
};
