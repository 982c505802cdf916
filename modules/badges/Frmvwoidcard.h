#pragma once
// An adult-education participant's identity card ("VWO Steekkaart
// Identiteitskaart inlezen"): the pupil's card with the nationality as a
// fifth item, the complete reading kept per chip number ("eID bewaren"),
// the readings kept before ("Reeds ingelezen eID kaarten") and their print
// ("eID afdrukken").

#include "Frmidcard.h"

class QComboBox;

class TVWOIDCardForm : public TLeerlingIDCardForm
{
    QUMO_FORM_CLASS(TVWOIDCardForm)
public:
    explicit TVWOIDCardForm(QWidget* parent = nullptr);

    QCheckBox* CBNationaliteit() const { return FItemNat.Box; }
    const Frmidcard::TItem& ItemNationaliteit() const { return FItemNat; }
    QComboBox* LUNationaliteit() const { return FNationaliteit; }
    QLineEdit* EDKaartNationaliteit() const { return FKaartNationaliteit; }
    QPushButton* BEIDBewaren() const { return FBewaren; }
    QPushButton* BReedsIngelezen() const { return FReedsIngelezen; }
    QPushButton* BAfdrukken() const { return FAfdrukken; }
    TQumoClientDataSet* CDSEID() const { return CDSLLEID; }

    void EIDBewaren();
    void ReedsIngelezen();

protected:
    QString NietGeregistreerdTekst() const override { return QString(); }
    QString NietGevondenTekst() const override { return S("Niet terug gevonden in GemeentenTabel."); }
    void LeerlingGeopend() override;
    void KaartAdresGetoond() override;
    void VergelijkExtra() override;
    bool ExtraAangevinkt() const override;
    bool ExtraTeSchrijven() const override;
    void SchrijfExtra(TDataSet& dataSet) override;
    void UpdateBijwerken() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void MarkeerNationaliteit(bool verschillend);
    void VulNationaliteiten();

    TQumoClientDataSet* CDSSelectNationaliteit = nullptr;
    TQumoClientDataSet* CDSLLEID = nullptr;
    QLineEdit* FKaartNationaliteit = nullptr;
    QComboBox* FNationaliteit = nullptr;
    QLabel* FNationaliteitOmschrijving = nullptr;
    QPushButton* FBewaren = nullptr;
    QPushButton* FReedsIngelezen = nullptr;
    QPushButton* FAfdrukken = nullptr;
    Frmidcard::TItem FItemNat;
};
