#pragma once
// The administrative groups of arts education that may follow a group:
// on the left the groups ("Van administratieve groep selectie"), beside
// them the candidates ("Naar administratieve groep selectie"), moved into
// the follow-up groups of the current group by a record-selection manager
// (each once, never the group itself). Both lists filter on code,
// description, option and option subdivision by their own text, and on
// the domain of a domain button. Prints the follow-ups of the current
// group or of every group.

#include "Frmdkovakselectiebase.h"

class QAbstractButton;
class QButtonGroup;

class TDKOVervolgADMGroepenForm : public TDKOVakSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOVervolgADMGroepenForm)
public:
    explicit TDKOVervolgADMGroepenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSVolgtijdelijkheid() const { return FPrint; }
    QLineEdit* EFilterVan() const { return FFilterVan; }
    // The button of a domain ("M", "W", "D", "O", "B").
    QAbstractButton* DomeinKnop(const QString& naam) const;
    // The expression of either list as the filters make it now.
    QString FilterVan() const;
    QString FilterNaar() const;
    // Applies both lists' filters.
    void PasFiltersToe();

protected:
    void InitDataModule() override;
    bool MagToevoegen() const override;
    void Gewijzigd() override;
    void FilterGewijzigd(const QString& tekst) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    QString DomeinCode() const;
    void TitelBijwerken();

    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FPrint = nullptr;
    QLineEdit* FFilterVan = nullptr;
    QList<QAbstractButton*> FDomeinKnoppen;
    qint64 FAfdrukGroep = -1;
};
