#pragma once
// "Leerlingen toewijzen aan vakkenpakket": gives the selected pupils one
// subject package from a date through server job 2 (see Frmleerlinginklas.h
// for the part it shares with the placement in a class group).

#include "Frmleerlinginklas.h"

#include <QString>

class TToewijzingLeerlingVakkenpakketForm : public TKlasplaatsingBasisForm
{
    QUMO_FORM_CLASS(TToewijzingLeerlingVakkenpakketForm)
public:
    explicit TToewijzingLeerlingVakkenpakketForm(QWidget* parent = nullptr);
    ~TToewijzingLeerlingVakkenpakketForm() override;

    TQumoClientDataSet* CDSVakkenpakket = nullptr;
    TQumoClientDataSet* CDSBrowseLLPerVakkenpakket = nullptr;

protected:
    void VulEigenParam(TParam* param, const QString& naam) override;
    void InstellingGekozen() override;
    void DatumGewijzigd() override;
    bool DoelGekozen() const override;
    void VulRij() override;
    bool ZelfdeDoel() const override;
    QString VervangVraag() const override;
    void VoorVerzamelen() override;
    void NaVerzamelen() override;
    QVariant JobGegevens() const override;
    bool IsFout(const QString& opmerking) const override;

private:
    TDataSource* FDSVakkenpakket = nullptr;
    TDataSource* FDSBrowseLLPerVakkenpakket = nullptr;
    QCheckBox* FCBBehoudenKlas = nullptr;
    qint64 FVakkenpakket = -1;
    qint64 FBookmark = -1;
    QString FVakkenpakketTekst;
};
