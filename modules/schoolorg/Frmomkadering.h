#pragma once
// The staffing allocation of a primary institution per school year: the
// allocation per kind of hour, the redistributions between kinds and the
// transfers given to and received from other schools, with per kind the
// net transfer and the total left; a quick entry of the whole allocation;
// and the two screens of the hour packages of the lesson distribution on
// the same lines.

#include "schoolorg_export.h"
#include "widgets/Qumodbform.h"

#include <QHash>

class QAction;
class QLabel;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class SCHOOLORG_EXPORT TOmkaderingBasisOnderwijsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOmkaderingBasisOnderwijsForm)
public:
    explicit TOmkaderingBasisOnderwijsForm(QWidget* parent = nullptr);
    ~TOmkaderingBasisOnderwijsForm() override;

    // The bits of IT_FLAGS that tell the kind of line.
    static constexpr int FlagOmkadering = 8;
    static constexpr int FlagHerverdeling = 1;
    static constexpr int FlagAfgestaan = 2;
    static constexpr int FlagOntvangen = 4;

    TQumoClientDataSet* CDSInstellingUrenPakket = nullptr;
    TQumoClientDataSet* CDSHerverdeling = nullptr;
    TQumoClientDataSet* CDSAfgestaan = nullptr;
    TQumoClientDataSet* CDSOntvangen = nullptr;
    TQumoClientDataSet* CDSSoort = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;
    QTabWidget* PCMain = nullptr;
    QTabWidget* PCOverdrachten = nullptr;
    TQumoDBgrid* GROmkadering = nullptr;

    void Herberekenen();
    void SnelleIngave();
    // The colour of a "Totaal" cell of a row without focus.
    static QColor TotaalKleur(const QVariant& totaal);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void SchooljaarGekozen();
    void OpenOmkadering();
    void LaadSoorten();
    void TransferBeforePost(TDataSet& dataSet, int flag);
    bool HeeftOmkadering(const QVariant& soort) const;
    void GaNaarSoort(const QVariant& soort, bool fout);
    void TabGewijzigd();
    void UpdateActions();
    TQumoClientDataSet* MaakLijst(const char* name, int flag);

    TDataSource* FInstelling = nullptr;
    QHash<qint64, double> FNetto;
    bool FBerekenen = false;
    int FTabIndex = 0;
    int FSubTabIndex = 0;
    bool FTabTerug = false;
    QAction* AHerberekenen = nullptr;
    QAction* ASnelleIngave = nullptr;
    QLabel* LBeschikbaarHerverdeling = nullptr;
    QLabel* LBeschikbaarAfgestaan = nullptr;
    TQumoClientDataSet* CDSSchool = nullptr;
    TDataSource* DSOmkadering = nullptr;
    TDataSource* DSHerverdeling = nullptr;
    TDataSource* DSAfgestaan = nullptr;
    TDataSource* DSOntvangen = nullptr;
};

// The quick entry of the allocation: one row per kind with its number.
class SCHOOLORG_EXPORT TOmkaderingBODialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOmkaderingBODialog)
public:
    explicit TOmkaderingBODialog(QWidget* parent = nullptr);
    ~TOmkaderingBODialog() override;

    void Init(TDataSet& soorten);
    TDataSet* Aantallen() const { return FAantallen.get(); }

private:
    std::unique_ptr<TDataSet> FAantallen;
    TDataSource* DSAantallen = nullptr;
};

// The hour packages of the lesson distribution of an institution per
// school year (TInstellingUrenPakketForm: every kind of "SOUR" with its
// extra hours for simulation; TUrenpakketBasisForm: the kinds marked "B").
class SCHOOLORG_EXPORT TUrenPakketBaseForm : public TQumoDBForm
{
public:
    ~TUrenPakketBaseForm() override;

    TQumoClientDataSet* CDSUrenPakket = nullptr;
    TQumoClientDataSet* CDSSoort = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;

protected:
    TUrenPakketBaseForm(QWidget* parent, bool basis);
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void Heropen();
    bool FBasis;
    TDataSource* FInstelling = nullptr;
};

class SCHOOLORG_EXPORT TInstellingUrenPakketForm : public TUrenPakketBaseForm
{
    QUMO_FORM_CLASS(TInstellingUrenPakketForm)
public:
    explicit TInstellingUrenPakketForm(QWidget* parent = nullptr);
};

class SCHOOLORG_EXPORT TUrenpakketBasisForm : public TUrenPakketBaseForm
{
    QUMO_FORM_CLASS(TUrenpakketBasisForm)
public:
    explicit TUrenpakketBasisForm(QWidget* parent = nullptr);
};
