#pragma once
// PERS 4 and PERS 5 in group: the staff members of an institution who
// qualify are listed ("Voorberei&den"), the user ticks them and
// "Aanma&ken" lets the wizard's job make a PERS 4 (job 46) or PERS 5 (job
// 47) for each ticked one, with the institution's mandated person. The
// institution comes from the master browser (the PERS institution list).
// TPersInGroepForm holds what both share; each adds its selection: PERS 4
// the kind of staff and the period it proposes, PERS 5 the date and the
// main structure with its mentions. The rules are in Perslijsten.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
namespace Perslijsten {
struct TGroepKop;
}

class TPersInGroepForm : public TQumoDBForm
{
public:
    ~TPersInGroepForm() override;

    qint64 ISID() const { return iIS_ID; }
    qint64 SCID() const { return iSC_ID; }
    qint64 CPID() const { return iCP_ID; }
    // The forms this screen made.
    const QList<qint64>& PersIDs() const { return FPersIDs; }
    // The candidates are listed: the action button makes the forms.
    bool Voorbereid() const;

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    TQumoLookupEdit* LUGemandateerde = nullptr;
    TQumoClientDataSet* CDSGemandateerde = nullptr;
    TQumoClientDataSet* CDSKandidaten = nullptr;
    TDataSource* DSKandidaten = nullptr;
    TQumoDBgrid* GRKandidaten = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
    QPushButton* BActie = nullptr;
    QPushButton* BAnnuleren = nullptr;

protected:
    TPersInGroepForm(QWidget* parent, int job);

    // The selection of the screen's kind, under the two look-ups.
    virtual void BouwSelectie(QFormLayout* layout) = 0;
    // The candidates' lists, one per provider (the derived screen's
    // constructor makes them), the one "Voorberei&den" opens and its
    // parameters.
    void MaakKandidaten(std::initializer_list<const char*> providers);
    virtual int KandidatenLijst() const { return 0; }
    virtual void KandidatenParameters() = 0;
    // The job data of one form.
    virtual QVariantList JobData(const Perslijsten::TGroepKop& kop) const = 0;
    // The institution changed.
    virtual void InstellingGewijzigd() {}

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // A changed date closes the list.
    void SelectieGewijzigd();

private:
    void InstellingChanged();
    void ReloadGemandateerde();
    void Voorbereiden();
    void Aanmaken();
    void Annuleren();
    void Selecteer(bool alles);
    void UpdateKnoppen();
    qint64 NieuwPersID();
    QString GemandateerdeNaam();

    int FJob;
    qint64 iIS_ID = -1;
    qint64 iSC_ID = -1;
    qint64 iCP_ID = -1;
    qint64 FPersID = -1;
    QVariantList FArg;
    QList<qint64> FPersIDs;
    QList<TQumoClientDataSet*> FLijsten;
    QFormLayout* FSelectie = nullptr;
};

class TPers04InGroepForm : public TPersInGroepForm
{
    QUMO_FORM_CLASS(TPers04InGroepForm)
public:
    explicit TPers04InGroepForm(QWidget* parent = nullptr);
    ~TPers04InGroepForm() override;

    QComboBox* CBTypePersoneel = nullptr;
    TQumoDBDateEdit* EDBegindatum = nullptr;
    TQumoDBDateEdit* EDEinddatum = nullptr;

protected:
    void BouwSelectie(QFormLayout* layout) override;
    int KandidatenLijst() const override;
    void KandidatenParameters() override;
    QVariantList JobData(const Perslijsten::TGroepKop& kop) const override;
    void showEvent(QShowEvent* event) override;

private:
    void ZetPeriode();
};

class TPers05InGroepForm : public TPersInGroepForm
{
    QUMO_FORM_CLASS(TPers05InGroepForm)
public:
    explicit TPers05InGroepForm(QWidget* parent = nullptr);
    ~TPers05InGroepForm() override;

    qint64 Hoofdstructuur() const { return FHoofdstructuur; }

    TQumoDBDateEdit* EDDatum = nullptr;
    TQumoClientDataSet* CDSHoofdstructuur = nullptr;
    TQumoLookupEdit* LUHoofdstructuur = nullptr;
    QCheckBox* CBVermeldAdmGroep = nullptr;
    QCheckBox* CBVermeldEenheid = nullptr;

protected:
    void BouwSelectie(QFormLayout* layout) override;
    void KandidatenParameters() override;
    QVariantList JobData(const Perslijsten::TGroepKop& kop) const override;
    void InstellingGewijzigd() override;
    void showEvent(QShowEvent* event) override;

private:
    void HoofdstructuurChanged();
    qint64 FHoofdstructuur = -1;
};
