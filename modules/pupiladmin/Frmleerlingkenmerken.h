#pragma once
// The characteristics tab of a pupil ("LL Steekkaart Leerlingkenmerken"):
// the forms of home languages and the mother's diploma, one per school and
// date, with the socio-economic indicators derived from them. A form of
// another school can be read, not changed in its languages and diplomas,
// nor deleted. The department actions show the call history, consult a
// registered form live and queue a search (job 362).

#include "widgets/Qumodbform.h"

#include <QList>

class QAction;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;

class TLeerlingkenmerkenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingkenmerkenForm)
public:
    explicit TLeerlingkenmerkenForm(QWidget* parent = nullptr);
    ~TLeerlingkenmerkenForm() override;

    TQumoClientDataSet* CDSLeerlingKenmerk() const { return FCDS; }
    TQumoClientDataSet* CDSCanSearchGOK() const { return FCanSearch; }
    QAction* Action(const QString& objectName) const;
    TQumoDBCheckFlags* Bit(int bit) const { return FBits.value(bit); }

    // The indicator rules over the current form; `apply` also sets bit 24.
    void CheckSes(bool apply);
    void KopieerFormulier();
    void ZoekLeerlingkenmerk();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    bool VanDezeSchool() const;
    int SchoolID() const;
    int InstellingID() const;
    void Toestand();
    void OpenInschrijving();
    void DiscimusCommunicatie();
    void Raadpleeg();
    void BeforePost(TDataSet& dataSet);

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FHistoriek = nullptr;
    TDataSource* FDSHistoriek = nullptr;
    TQumoClientDataSet* FCanSearch = nullptr;
    TDataSource* FSchoolDS = nullptr;
    TDataSource* FNaamDS = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QList<TQumoDBCheckFlags*> FBits;
    QList<QAction*> FActions;
    bool LLKinWijziging = false;
    QList<int> arrayspreektaal;
};
