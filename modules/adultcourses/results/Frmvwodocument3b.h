#pragma once
// The department's Document 3B of an adult-education centre.
//
// "PS Document VWO Document 3B aanmaken": for a school and a date,
// "&Ophalen" lets server job 330 list the teachers with their modules or
// administrative groups, study areas, official subjects and hours from the
// source chosen under "Bron gegevens"; "Be&waren" writes them into the first
// sheet of a new workbook ("Doc3B") or, with "La&yout departement", of the
// department's own workbook, keeping its other cells. The report "Document
// 3B data" prints the rows.
//
//     FormManager().CreateForm(S("TVWODocument3BForm"), parent);

#include "Frmvwodocumentbase.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Vwodocument3b {
// The source of the radio group's index as job 330 takes it: 1 << index.
inline int BronBit(int index)
{
    return 1 << index;
}
} // namespace Vwodocument3b

class TVWODocument3BForm : public TVWODocumentBaseForm
{
    QUMO_FORM_CLASS(TVWODocument3BForm)
public:
    explicit TVWODocument3BForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    int School() const;
    int Instelling() const { return FInstelling; }
    int Bron() const;

protected:
    void InitDataModule() override;
    QVariant JobData() const override;
    bool KanOphalen() const override;
    void VoorOpenen() override;
    void NaOphalen() override;
    void NaLeegmaken() override;
    bool KanBewaren() const override;
    std::unique_ptr<TXlsxWorkbook> Werkboek(const QString& fileName) override;
    void Schrijf(TXlsxWorkbook& book) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void SchoolGewijzigd();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QGroupBox* FRGBron = nullptr;
    QList<QRadioButton*> FBronnen;
    QCheckBox* FCBLayout = nullptr;
    int FInstelling = -1;
};
