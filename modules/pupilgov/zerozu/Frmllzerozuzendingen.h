#pragma once
// The seven pupil submission screens of the Zerozu exchange, each one file
// for the department (TLLZerozuZendingForm gives what they share):
//
//   TProbAfwZendingForm               problematic absences      "paf"  job 15
//   TTellingGONZendingForm            integrated-education pupils "tgn" job 133
//   TTellingStagesZendingForm         internships (secondary)   "sta"  job 149
//   TOnderwijsAanHuisZendingForm      home education            "oah"  job 196
//   TTellingZiekenhuisZendingForm     the hospital count        "tlb"  job 26
//   TKleuterAanwezighedenZendingForm  nursery half days         "kaz"  job 197
//   TStudiebewijzenZendingForm        study certificates        "zsb"  job 295
//
// The date of each follows its own rule (the static Datum... functions).

#include "Frmllzerozuzending.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The school-year look-up of the screens dated by their school year.
class TLLSchooljaarZendingForm : public TLLZerozuZendingForm
{
public:
    using TLLZerozuZendingForm::TLLZerozuZendingForm;

    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    // The code of the chosen school year (its first calendar year); 0 when none.
    int Schooljaar() const { return FSchooljaar; }
    QString SchooljaarTekst() const;

protected:
    // Puts the look-up in a box of its own on the first tab.
    QGroupBox* MaakSchooljaar();
    void InitDatums() override;
    // The date edit follows the school year.
    virtual void SchooljaarChanged() = 0;

    TQumoLookupEdit* FLESchooljaar = nullptr;
    int FSchooljaar = 0;

private:
    void LESchooljaarChange();
};

class TProbAfwZendingForm : public TLLZerozuZendingForm
{
    QUMO_FORM_CLASS(TProbAfwZendingForm)
public:
    explicit TProbAfwZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void SelectieGeopend(TDataSet& ds) override;
};

class TTellingGONZendingForm : public TLLSchooljaarZendingForm
{
    QUMO_FORM_CLASS(TTellingGONZendingForm)
public:
    explicit TTellingGONZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;
    static QDate Datum(int schooljaar) { return QDate(schooljaar, 10, 1); }

protected:
    QVariantList PrepareData() override { return CreateData(); }
    QVariantList CreateData() override;
    void ExtraPrintParams(QStringList& params) override;
    void SelectieGeopend(TDataSet& ds) override;
    void SchooljaarChanged() override;
};

class TTellingStagesZendingForm : public TLLSchooljaarZendingForm
{
    QUMO_FORM_CLASS(TTellingStagesZendingForm)
public:
    explicit TTellingStagesZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;
    static QDate Datum(int schooljaar) { return QDate(schooljaar + 1, 8, 31); }

protected:
    bool AllowPrepare() override;
    QVariantList CreateData() override;
    void VoorAanmaken() override;
    bool ToonMelding(const QString& text) override;
    bool MagTabVerlaten(QWidget* from) const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void SchooljaarChanged() override;
    void showEvent(QShowEvent* event) override;
    void LeesUit(TZerozuZending& zending, TDataSet& rows) override;

private:
    void KnopAanmaken();
    // The findings of the row's line, its institution and school.
    void RijVelden(TDataSet& rows);
};

class TOnderwijsAanHuisZendingForm : public TLLZerozuZendingForm
{
    QUMO_FORM_CLASS(TOnderwijsAanHuisZendingForm)
public:
    explicit TOnderwijsAanHuisZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;

protected:
    void APrepareExecute() override;
    QVariantList CreateData() override;
    void DoSetMasterBrowser(TDataSource* master) override;
};

class TTellingZiekenhuisZendingForm : public TLLSchooljaarZendingForm
{
    QUMO_FORM_CLASS(TTellingZiekenhuisZendingForm)
public:
    explicit TTellingZiekenhuisZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;
    static QDate Datum(int schooljaar, bool februari)
    {
        return februari ? QDate(schooljaar + 1, 2, 1) : QDate(schooljaar, 10, 1);
    }
    // "Telling 1 februari" for a work date before May or after October.
    static bool FebruariVoor(const QDate& werkdatum) { return werkdatum.month() < 5 || werkdatum.month() > 10; }

    QRadioButton* RBOktober() const { return FRBOktober; }
    QRadioButton* RBFebruari() const { return FRBFebruari; }
    QCheckBox* CBZiekenhuistelling() const { return FCBZiekenhuistelling; }

protected:
    QVariantList PrepareData() override { return CreateData(); }
    QVariantList CreateData() override;
    void ExtraPrintParams(QStringList& params) override;
    void InitDatums() override;
    void SchooljaarChanged() override;

private:
    QRadioButton* FRBOktober = nullptr;
    QRadioButton* FRBFebruari = nullptr;
    QCheckBox* FCBZiekenhuistelling = nullptr;
};

class TKleuterAanwezighedenZendingForm : public TLLZerozuZendingForm
{
    QUMO_FORM_CLASS(TKleuterAanwezighedenZendingForm)
public:
    explicit TKleuterAanwezighedenZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;
    static QDate Datum(const QDate& werkdatum) { return QDate(werkdatum.year(), 6, 30); }

protected:
    bool AllowPrepare() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void SelectieGeopend(TDataSet& ds) override;
    void showEvent(QShowEvent* event) override;
};

class TStudiebewijzenZendingForm : public TLLSchooljaarZendingForm
{
    QUMO_FORM_CLASS(TStudiebewijzenZendingForm)
public:
    explicit TStudiebewijzenZendingForm(QWidget* parent = nullptr);
    QString ZendingTitel() const override;

    // The kind of submission the work date suggests, and whether pupils
    // without a certificate count as "nog geen beslissing".
    static int SoortVoor(const QDate& werkdatum, bool* zonderIsUitgesteld = nullptr);
    // The date of kinds 0 and 1; no date for the others (the user's).
    static QDate Datum(int schooljaar, int soort);

    QComboBox* CBSoort() const { return FCBSoort; }
    QCheckBox* CBZonderIsUitgesteld() const { return FCBZonderIsUitgesteld; }
    QPushButton* BControle() const { return FBControle; }
    int Soort() const;

    void DoeControle();

protected:
    QVariantList PrepareData() override { return CreateData(); }
    QVariantList CreateData() override;
    void InitDatums() override;
    void SchooljaarChanged() override;
    bool MagTabVerlaten(QWidget* from) const override;

private:
    QComboBox* FCBSoort = nullptr;
    QCheckBox* FCBZonderIsUitgesteld = nullptr;
    QPushButton* FBControle = nullptr;
};
