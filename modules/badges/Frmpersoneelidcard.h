#pragma once
// A staff member's identity card ("PS Steekkaart Identiteitskaart
// inlezen"): the chip, the national number, the card's number and the
// photo, compared on every refresh; no address and no name warning.

#include "Frmidcard.h"

class TPersoneelIDCardForm : public TIDCardBaseForm
{
    QUMO_FORM_CLASS(TPersoneelIDCardForm)
public:
    explicit TPersoneelIDCardForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneel() const { return CDSSelectPSReader; }
    QCheckBox* CBKaartnummer() const { return FItemKaartNr.Box; }
    const Frmidcard::TItem& ItemKaartnummer() const { return FItemKaartNr; }

protected:
    void UpdateBijwerken() override;
    void DoBijwerken() override;
    qint64 PersoonID() const override;
    QString FotoPrefix() const override { return S("PS_"); }
    QString OpgeslagenFoto() const override;
    int SourceType() const override { return 2; }
    QString DubbelChipTekst() const override;
    TQumoClientDataSet* CardDefDataSet() const override { return CDSCardDefPS; }

private:
    void OpenPersoneel();
    void Vergelijk();
    void VergelijkTekst(Frmidcard::TItem& item, const char* veld, const QString& kaart);

    TQumoClientDataSet* CDSSelectPSReader = nullptr;
    TQumoClientDataSet* CDSCardDefPS = nullptr;
    TQumoClientDataSet* CDSUpdatePSFiche = nullptr;
    TQumoClientDataSet* CDSSelectGemeente = nullptr;
    TDataSource* DSSelectPSReader = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FKaartnummer = nullptr;
    QLineEdit* FGeboorte = nullptr;
    QLineEdit* FGeslacht = nullptr;
    QLineEdit* FRijksregister = nullptr;
    Frmidcard::TItem FItemKaartNr;
    bool FHerlezen = false;
};
