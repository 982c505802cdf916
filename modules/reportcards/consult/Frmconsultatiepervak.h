#pragma once
// One slice of a class's spreadsheet for every pupil at once: the values of
// one spreadsheet row (a subject, block or total line) in the sheet's
// columns, or the values of one column (a period or total) in the sheet's
// rows. Both kinds of spreadsheet are read; the older kind addresses its
// cells by the locations of its column and row descriptions.

#include "consult/Frmconsultatieperklas.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSource;
class TGUIReportSpreadSheet;
class TGUIRekenblad;
class TQumoDBgrid;

class TConsultatieSnedeForm : public TConsultatieBasisForm
{
public:
    ~TConsultatieSnedeForm() override;

    // A listed spreadsheet column (per subject) or row (per period): its
    // index in the sheet's description list and its field.
    struct TMapItem
    {
        int Index = -1;
        QString Field;
    };

    TQumoClientDataSet& Punten() const { return *CDSPunten; }
    TQumoDBgrid* TVPunten = nullptr;
    QComboBox* CBKeuze = nullptr;
    QComboBox* CBDecimalen = nullptr;
    QCheckBox* CBTekorten = nullptr;
    bool NieuwModel() const { return FNewModel; }
    const QList<TMapItem>& Map() const { return FMap; }
    TGUIReportSpreadSheet& OudBlad() const { return *FOud; }
    TGUIRekenblad& NieuwBlad() const { return *FNieuw; }

    // The fields, the chooser and the map of a spreadsheet; the screen
    // calls it on every load, a test on a sheet of its own.
    void BouwTabel(bool nieuw);
    void VulKeuze();
    void Herlaad();

protected:
    explicit TConsultatieSnedeForm(bool perVak, QWidget* parent = nullptr);
    void ClearKlas() override;
    void Fetch() override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;

    int FCurrent = -1;

private:
    void KeuzeChanged();
    QString CelTekst(int col, int row);

    bool FPerVak;
    std::unique_ptr<TQumoClientDataSet> CDSPunten;
    TDataSource* FDSPunten = nullptr;
    std::unique_ptr<TGUIReportSpreadSheet> FOud;
    std::unique_ptr<TGUIRekenblad> FNieuw;
    bool FNewModel = false;
    bool FApplyFormatting = true;
    QList<TMapItem> FMap;
    QLabel* FDecimalenLabel = nullptr;
};

class TConsultatiePerVakForm : public TConsultatieSnedeForm
{
    QUMO_FORM_CLASS(TConsultatiePerVakForm)
public:
    explicit TConsultatiePerVakForm(QWidget* parent = nullptr);
    QComboBox* CBVak = nullptr;
    int CurrentRow() const { return FCurrent; }
};

class TConsultatiePerPeriodeForm : public TConsultatieSnedeForm
{
    QUMO_FORM_CLASS(TConsultatiePerPeriodeForm)
public:
    explicit TConsultatiePerPeriodeForm(QWidget* parent = nullptr);
    QComboBox* CBPeriode = nullptr;
    int CurrentCol() const { return FCurrent; }
    // "Afdruk" is there but never prints from this view.
    bool AllowsPrint() const override { return false; }

protected:
    bool DoBeforePrint(const QString& reportName) override;
};
