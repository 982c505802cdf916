#pragma once
// The yearly means information of an institution for the department: the
// means it applied in the work year (value per means code and application,
// with transfers to another school, application, code or school year) or
// the hours of practical subjects organised on 1 February. The two kinds
// are chosen with two radio buttons; each shows its own lines, codes and
// applications.

#include "widgets/Qumodbform.h"

#include <QString>

class QGroupBox;
class QLabel;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

namespace Frmismiddelen {

// The means codes of the practical-subject hours.
QString PVCodes();
// Whether a means code is one of them (with or without its leading zero).
bool IsPVCode(const QString& code);
// The filter of the means lines, of the code lists and of the
// applications for a kind (pv: the practical-subject hours).
QString MiddelenFilter(bool pv);
QString CodeFilter(bool pv);
QString ToepassingFilter(bool pv);
// The codes of an application list a kind leaves out.
QStringList ExcludedToepassingen(TDataSet& toepassingen, bool pv);

} // namespace Frmismiddelen

class TISMiddelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TISMiddelenForm)
public:
    explicit TISMiddelenForm(QWidget* parent = nullptr);
    ~TISMiddelenForm() override;

    TQumoClientDataSet* CDSMiddelen() const { return FCDSMiddelen; }
    TQumoClientDataSet* CDSCodes() const { return FCDSCodes; }
    TQumoClientDataSet* CDSOverdrachtCodes() const { return FCDSOverdrachtCodes; }
    TQumoClientDataSet* CDSSchooljaren() const { return FCDSSchooljaren; }
    QRadioButton* RBAangewend() const { return FRBAangewend; }
    QRadioButton* RBPraktischeVakken() const { return FRBPraktischeVakken; }
    QGroupBox* GBOverdracht() const { return FGBOverdracht; }
    TQumoLookupEdit* LENaarSchool() const { return FLENaarSchool; }
    TQumoLookupEdit* LENaarInstelling() const { return FLENaarInstelling; }
    TQumoParamLookupCombo* CBToepassing() const { return FCBToepassing; }
    TQumoParamLookupCombo* CBNaarToepassing() const { return FCBNaarToepassing; }

    bool PraktischeVakken() const;
    // "Ingegeven middelen vorige schooljaren".
    TQumoForm* BVorigeJarenClick();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KindChanged();
    void ApplyFilters();
    void OpenMiddelen();
    void SchooljarenAfterOpen();
    void BeforePost(TDataSet& dataSet);
    void OverdrachtSchooljaarChanged();
    void OverdrachtToepassingChanged();
    void CodeChanged();
    void UpdateNaarSchool();
    void NaarInstellingChanged();
    void ShowNaarInstelling();
    QString ToepassingCode(const QVariant& id);
    int EigenSchool();

    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* FCDSMiddelen = nullptr;
    TDataSource* FDSMiddelen = nullptr;
    TQumoClientDataSet* FCDSCodes = nullptr;
    TQumoClientDataSet* FCDSOverdrachtCodes = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSScholen = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoParamClientDataset* FCDSToepassingen = nullptr;
    QRadioButton* FRBAangewend = nullptr;
    QRadioButton* FRBPraktischeVakken = nullptr;
    QGroupBox* FGBOverdracht = nullptr;
    QLabel* FLEenheid = nullptr;
    TQumoLookupEdit* FLECode = nullptr;
    TQumoLookupEdit* FLENaarSchool = nullptr;
    TQumoLookupEdit* FLENaarInstelling = nullptr;
    TQumoLookupEdit* FLENaarCode = nullptr;
    TQumoLookupEdit* FLENaarSchooljaar = nullptr;
    TQumoParamLookupCombo* FCBToepassing = nullptr;
    TQumoParamLookupCombo* FCBNaarToepassing = nullptr;
    QDate FEinddatum;
};
