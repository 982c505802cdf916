#pragma once
// The outstanding amounts per detail book (TSaldoForm, "Afdruk|Openstaande
// per detailboek"): what the invoices and credit notes of the ticked books
// of a main group still have open up to a month, per book, per document,
// per book and rubric or per rubric, computed by job 220 after its warnings
// were read, with a warning about payments that point to no document each
// time the book list is filled.

#include "accounting/Bkhbasis.h"

class QComboBox;

class TSaldoForm : public TBkhBasisForm
{
    QUMO_FORM_CLASS(TSaldoForm)
public:
    explicit TSaldoForm(QWidget* parent = nullptr);

    // The report code job 220 gets for a report name (0 for another name).
    static int Rapportcode(const QString& reportName);
    // A warning of job 220 as DSPErrJobData gives it.
    struct TWaarschuwing
    {
        int Type = 0;
        QString Boek;
        int Jaar = 0, Maand = 0;
        qint64 Document = 0;
        QString Bedrag;
    };
    // The text of the warnings (grouped by type, cut at 1000 characters),
    // followed by the question; empty without warnings.
    static QString Waarschuwingstekst(const QList<TWaarschuwing>& rijen);

    // The checks of a print; false (with its message) at the first that
    // fails.
    bool Controles();
    QString Subtitel();
    QString Titel(const QString& reportName) const;
    const QVariantList& JobData2() const { return FJobData2; }
    QStringList AfdrukParameters(const QString& reportName);
    // The row of "Vanaf jaar en maand" and of "Tot met jaar en maand" on
    // the tab "Andere selecties".
    int VanafRij() const;
    int TotRij() const;

    TQumoClientDataSet* CDSErrJobData = nullptr;
    TQumoClientDataSet* CDSAfgepunt = nullptr;
    TQumoClientDataSet* CDSSaldo = nullptr;

    TQumoLookupEdit* LURekening = nullptr;
    QComboBox* CBInclusief = nullptr;
    QLineEdit* EDVanJaar = nullptr;
    QLineEdit* EDVanMaand = nullptr;
    QLineEdit* EDTotJaar = nullptr;
    QLineEdit* EDTotMaand = nullptr;
    QComboBox* CBBeperkt = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void BoekenGevuld() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InclusiefGewijzigd();
    bool Waarschuwingen();

    QWidget* FVanaf = nullptr;
    QWidget* FTot = nullptr;
    QVariantList FJobData2;
    QString FRapport;
    QString FSubtitel;
    bool FGetoond = false;
};
