#pragma once
// The study certificates awarded in one institution and school year,
// narrowed to a class and a certificate when chosen, with how far each was
// taken in digital signing; prints the certificates of the chosen type on
// that type's own template. The list is only read.

#include "widgets/Qumodbform.h"

class QAction;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TOverzichtStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOverzichtStudiebewijzenForm)
public:
    explicit TOverzichtStudiebewijzenForm(QWidget* parent = nullptr);
    ~TOverzichtStudiebewijzenForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectSJ = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSSelectAttest = nullptr;
    TQumoClientDataSet* CDSSelectInstellingCP = nullptr;
    TQumoClientDataSet* CDSSelectInrichtendeMachtCP = nullptr;
    TQumoClientDataSet* CDSStudiebewijzen = nullptr;
    TDataSource* DSStudiebewijzen = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoLookupEdit* LEAttest = nullptr;
    QPushButton* BOphalen = nullptr;
    QAction* AOphalen = nullptr;
    QAction* ALeegmaken = nullptr;
    TQumoDBgrid* GStudiebewijzen = nullptr;

    qint64 InstellingID() const { return FISID; }
    qint64 SchooljaarID() const { return FSJID; }
    qint64 KlasID() const { return FKLID; }
    qint64 AttestID() const { return FATID; }
    const QString& Hoofdstructuur() const { return FHS; }
    // Showing: the list is open and the choices are locked.
    bool Toont() const { return FToont; }

    void Ophalen();
    void Leegmaken();

    // 0 never offered, 1 offered, 2 signed, 3 signed document in the cabinet.
    static int SignStatus(const QVariant& dsdFlags, const QVariant& digiSigned);
    static QString SignStatusHint(int status);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void InstellingGekozen();
    void SchooljaarGekozen();
    void ResetSelectie();
    void UpdateControls();

    qint64 FISID = -1;
    qint64 FSJID = -1;
    qint64 FKLID = -1;
    qint64 FATID = -1;
    QString FHS = QStringLiteral("?");
    int FOndertekenaar = -1;
    bool FToont = false;
    bool FEnkelAangeboden = false;
};
