#pragma once
// The adult-education official tables ("CVO Gegevens"): the VWO modules
// (numeric codes of eight digits), the study areas, the official CVO
// courses with their validity on the work date and their history, the VWO
// courses that link their official course and show the tariffs of their
// history, the training areas and the parameters by type; with the link
// screens between modules, courses and study areas. Official rows follow
// rule E: the school's own rows ("U"), or every row for the user with id 0.

#include "Cvoregels.h"
#include "Frmofftabel.h"
#include "Frmofftabellink.h"

#include <QList>

class QLabel;
class QRadioButton;
class TSimpleLookupFilterFrame;
class TQumoClientDataSet;

class TVWOModulesForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TVWOModulesForm)
public:
    explicit TVWOModulesForm(QWidget* parent = nullptr);
};

class TVWOStudiegebiedenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TVWOStudiegebiedenForm)
public:
    explicit TVWOStudiegebiedenForm(QWidget* parent = nullptr);
};

class TOSPOffOpleidingForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOSPOffOpleidingForm)
public:
    explicit TOSPOffOpleidingForm(QWidget* parent = nullptr);

    QRadioButton* Selectie(Cvoregels::TGeldigheid keuze) const { return FSelectie.value(int(keuze)); }
    TQumoClientDataSet* CDSHistoriek() const { return FHistoriek; }

protected:
    void TabelGeopend() override;
    void TabelGescrold() override;

private:
    void Filter();

    QList<QRadioButton*> FSelectie;
    TQumoClientDataSet* FHistoriek = nullptr;
};

// The history grid of a VWO course or a training area with the label of
// its tariff codes, shared by the two screens.
class TVWOTariefHistoriekForm : public TOffTabelForm
{
public:
    TQumoClientDataSet* CDSHistoriek() const { return FHistoriek; }
    QLabel* LTarievenCodes() const { return FTarieven; }

protected:
    TVWOTariefHistoriekForm(QWidget* parent, const TOffTabelDef& def, const char* historiekProvider,
                            const char* masterParam, const char* tarievenVeld);
    void TabelGescrold() override;

private:
    void ToonTarieven();

    TQumoClientDataSet* FHistoriek = nullptr;
    TQumoClientDataSet* FTarievenLijst = nullptr;
    QLabel* FTarieven = nullptr;
    const char* FIDVeld;
    const char* FMasterParam;
    const char* FTarievenVeld;
};

class TVWOOpleidingenForm : public TVWOTariefHistoriekForm
{
    QUMO_FORM_CLASS(TVWOOpleidingenForm)
public:
    explicit TVWOOpleidingenForm(QWidget* parent = nullptr);

protected:
    void TabelGeopend() override;

private:
    TQumoClientDataSet* FOfficieel = nullptr;
};

class TVWOOffOpleidingsgebiedForm : public TVWOTariefHistoriekForm
{
    QUMO_FORM_CLASS(TVWOOffOpleidingsgebiedForm)
public:
    explicit TVWOOffOpleidingsgebiedForm(QWidget* parent = nullptr);
};

// The parameters: the types on the left ("DESC"), the values of the
// current type on the right.
class TVWOParamsForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TVWOParamsForm)
public:
    explicit TVWOParamsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTypes() const { return FTypes; }
    TSimpleLookupFilterFrame* Zoeken() const { return FZoeken; }
    // Opens on the first type whose code starts with `code` (any case).
    void SetInitialcode(const QString& code);

protected:
    void InitDataModule() override;
    void TabelStaat() override;

private:
    void KiesType();
    void ZoekInitieel();

    TQumoClientDataSet* FTypes = nullptr;
    TSimpleLookupFilterFrame* FZoeken = nullptr;
    QString FInitieel;
};

// --- the link screens

class TVWOModuleOpleidingenForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TVWOModuleOpleidingenForm)
public:
    explicit TVWOModuleOpleidingenForm(QWidget* parent = nullptr);
};

class TVWOOpleidingModulesForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TVWOOpleidingModulesForm)
public:
    explicit TVWOOpleidingModulesForm(QWidget* parent = nullptr);
};

class TVWOOpleidingStudiegebiedenForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TVWOOpleidingStudiegebiedenForm)
public:
    explicit TVWOOpleidingStudiegebiedenForm(QWidget* parent = nullptr);
};

class TVWOStudiegebiedOpleidingenForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TVWOStudiegebiedOpleidingenForm)
public:
    explicit TVWOStudiegebiedOpleidingenForm(QWidget* parent = nullptr);
};

class TVWOStudiegebiedModulesForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TVWOStudiegebiedModulesForm)
public:
    explicit TVWOStudiegebiedModulesForm(QWidget* parent = nullptr);
};

class TVWOModuleStudiegebiedenForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TVWOModuleStudiegebiedenForm)
public:
    explicit TVWOModuleStudiegebiedenForm(QWidget* parent = nullptr);
};

// --- fee exemptions, reference periods, variants, competences and the
// combination screens

class TOSPVrijstellingIGForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOSPVrijstellingIGForm)
public:
    explicit TOSPVrijstellingIGForm(QWidget* parent = nullptr);

protected:
    void TabelGeopend() override;
};

class TOSPRefertePeriodesForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOSPRefertePeriodesForm)
public:
    explicit TOSPRefertePeriodesForm(QWidget* parent = nullptr);
};

class TVWOOffOpleidingsVariantForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TVWOOffOpleidingsVariantForm)
public:
    explicit TVWOOffOpleidingsVariantForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
    void TabelGeopend() override;

private:
    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FTrajecten = nullptr;
};

class TVWOModuleVariantenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TVWOModuleVariantenForm)
public:
    explicit TVWOModuleVariantenForm(QWidget* parent = nullptr);
};

class TVWOOpleidingsBevoegdhedenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TVWOOpleidingsBevoegdhedenForm)
public:
    explicit TVWOOpleidingsBevoegdhedenForm(QWidget* parent = nullptr);
};

// A combination of two tables: choosing either side fills its code and
// description (both cleared when the choice is empty or not found).
class TVWOCombinatieForm : public TOffTabelForm
{
protected:
    struct TKant
    {
        const char* Veld;
        const char* Label;
        const char* Provider;
        const char* ID;
        const char* Code;
        const char* Omschrijving;
    };
    TVWOCombinatieForm(QWidget* parent, const TOffTabelDef& def, const char* caption, TKant links, TKant rechts,
                       const char* van, const char* tot);
    void TabelGeopend() override;

private:
    QList<std::pair<TKant, TQumoClientDataSet*>> FKanten;
};

class TVWOPleidingStudiegebiedCombinatiesForm : public TVWOCombinatieForm
{
    QUMO_FORM_CLASS(TVWOPleidingStudiegebiedCombinatiesForm)
public:
    explicit TVWOPleidingStudiegebiedCombinatiesForm(QWidget* parent = nullptr);
};

class TVWOModuleOpleidingCombinatiesForm : public TVWOCombinatieForm
{
    QUMO_FORM_CLASS(TVWOModuleOpleidingCombinatiesForm)
public:
    explicit TVWOModuleOpleidingCombinatiesForm(QWidget* parent = nullptr);
};

class TVWOZwevendeModulesForm : public TVWOCombinatieForm
{
    QUMO_FORM_CLASS(TVWOZwevendeModulesForm)
public:
    explicit TVWOZwevendeModulesForm(QWidget* parent = nullptr);
};
