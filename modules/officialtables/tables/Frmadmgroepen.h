#pragma once
// The administrative groups: the official fields, the secondary, modular,
// extra, part-time arts and old fields on pages of their own, and the
// group's certificate combinations. A group's short description fills an
// empty full description; its validity may start and end on one day.

#include "Frmofftabel.h"

#include <memory>

class QProgressBar;
class TOffTabellenClientImporter;
class TStudiebewijsCombinatieFrame;

class TAdmGroepenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TAdmGroepenForm)
public:
    explicit TAdmGroepenForm(QWidget* parent = nullptr);
    ~TAdmGroepenForm() override;

    TStudiebewijsCombinatieFrame* FrameCombinaties() const { return FCombinaties; }
    QWidget* POSPOpleiding() const { return FOSPOpleiding; }
    // The main structure's code of the current row ("" without one).
    QString HoofdstructuurCode();
    // The print parameter of the main structure ("Hoodstructuur=<code>").
    QString HoofdstructuurParameter();

    // The department's import of the current group ("agGroep" with its
    // code), and of every group the school's institutions organise
    // ("agIngericht"); both refresh the groups on the current row.
    void ImportHuidigeAG();
    void ImportIngerichteAGs();
    TOffTabellenClientImporter* Importer() const { return FImporter.get(); }
    QProgressBar* Progress() const { return FProgress; }

protected:
    void InitDataModule() override;
    void TabelGeopend() override;
    void TabelGescrold() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void ToonCombinaties();
    void ImporteerAG(const QString& soort, int groep);

    TQumoParamClientDataset* FHoofdstructuren = nullptr;
    QList<TQumoClientDataSet*> FLijsten;
    TStudiebewijsCombinatieFrame* FCombinaties = nullptr;
    QWidget* FCombinatiePagina = nullptr;
    QWidget* FOSPOpleiding = nullptr;
    QProgressBar* FProgress = nullptr;
    std::unique_ptr<TOffTabellenClientImporter> FImporter;
};
