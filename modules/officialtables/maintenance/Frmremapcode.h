#pragma once
// The code remaps of the server maintenance: an old row of a code table on
// the left, the new row on the right, both from one selection provider,
// the box that deletes the old row and "&Uitvoeren", which has the server
// move every reference from the old row to the new one (the remap
// provider, parameters OldId, NewId, DeleteOld) without asking or telling.
// The lists are read again only after a delete. Municipalities filter
// both lists on a typed name; modules choose between modules and
// trainings; administrative groups never offer an official old row.

#include "Remapregels.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <utility>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSplitter;
class QWidget;
class TQumoClientDataSet;
class TQumoDBgrid;

struct TRemapCodeDef
{
    const char* Caption;
    const char* SelectieProvider;
    const char* RemapProvider;
    const char* IDField;
    const char* CodeField;
    const char* RecordTypeField;
    const char* Order;
    QList<std::pair<const char*, const char*>> Kolommen; // field, title
    const char* LabelVan;
    const char* LabelNaar;
    const char* Verwijderen;
    Remapregels::TRemapRegel Regel = Remapregels::TRemapRegel::rrA;
};

class TRemapCodeForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSFrom() const { return FFrom; }
    TQumoClientDataSet* CDSTo() const { return FTo; }
    TQumoClientDataSet* CDSRemap() const { return FRemap; }
    QAction* AUitvoeren() const { return FUitvoeren; }
    QCheckBox* CBVerwijderen() const { return FVerwijderen; }
    QLabel* LVan() const { return FLabelVan; }
    QLabel* LNaar() const { return FLabelNaar; }

    // Whether "&Uitvoeren" may run now (the screen's rule on both rows).
    bool MagUitvoeren() const;
    void Uitvoeren();

protected:
    TRemapCodeForm(QWidget* parent, TRemapCodeDef def);

    // Whether a row of the list passes the screen's own condition (old:
    // the left list); every row by default.
    virtual bool RijPast(TDataSet& dataSet, bool oud) { Q_UNUSED(dataSet) Q_UNUSED(oud) return true; }
    // Applies the lists' conditions again (after one of them changed).
    void Herfilter();
    // The two panels, for screens that add a filter row or a choice.
    QWidget* PaneelVan() const { return FPaneelVan; }
    QWidget* PaneelNaar() const { return FPaneelNaar; }
    QSplitter* Splitter() const { return FSplitter; }
    // A row above both lists (a choice of the screen).
    void VoegKopToe(QWidget* widget);
    // The filter edit and its action of a list (made by MaakFilters).
    void MaakFilters();
    QLineEdit* EFilterVan() const { return FFilterVan; }
    QLineEdit* EFilterNaar() const { return FFilterNaar; }
    QAction* AFilterVan() const { return FFilterActieVan; }
    QAction* AFilterNaar() const { return FFilterActieNaar; }
    // The text the list's filter applies now; empty while it is off.
    QString FilterTekst(bool oud) const;

    void InitDataModule() override;
    // Once both lists are open.
    virtual void LijstenGeopend() {}
    void Bijwerken();

private:
    TQumoDBgrid* MaakLijst(QWidget* paneel, TQumoClientDataSet* dataSet, const char* naam, QLabel*& label,
                           const char* tekst);
    QAction* MaakFilter(QWidget* paneel, QLineEdit*& edit, const char* naam);

    TRemapCodeDef FDef;
    TQumoClientDataSet* FFrom = nullptr;
    TQumoClientDataSet* FTo = nullptr;
    TQumoClientDataSet* FRemap = nullptr;
    QAction* FUitvoeren = nullptr;
    QCheckBox* FVerwijderen = nullptr;
    QLabel* FLabelVan = nullptr;
    QLabel* FLabelNaar = nullptr;
    QWidget* FPaneelVan = nullptr;
    QWidget* FPaneelNaar = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FKop = nullptr;
    QLineEdit* FFilterVan = nullptr;
    QLineEdit* FFilterNaar = nullptr;
    QAction* FFilterActieVan = nullptr;
    QAction* FFilterActieNaar = nullptr;
};

class TRemapGemeenteForm : public TRemapCodeForm
{
    QUMO_FORM_CLASS(TRemapGemeenteForm)
public:
    explicit TRemapGemeenteForm(QWidget* parent = nullptr);

protected:
    bool RijPast(TDataSet& dataSet, bool oud) override;
};

class TRemapAmbtForm : public TRemapCodeForm
{
    QUMO_FORM_CLASS(TRemapAmbtForm)
public:
    explicit TRemapAmbtForm(QWidget* parent = nullptr);
};

class TRemapOffVakForm : public TRemapCodeForm
{
    QUMO_FORM_CLASS(TRemapOffVakForm)
public:
    explicit TRemapOffVakForm(QWidget* parent = nullptr);
};

class TRemapAdmGroepForm : public TRemapCodeForm
{
    QUMO_FORM_CLASS(TRemapAdmGroepForm)
public:
    explicit TRemapAdmGroepForm(QWidget* parent = nullptr);

protected:
    bool RijPast(TDataSet& dataSet, bool oud) override;
};

class TRemapOffEenheidForm : public TRemapCodeForm
{
    QUMO_FORM_CLASS(TRemapOffEenheidForm)
public:
    explicit TRemapOffEenheidForm(QWidget* parent = nullptr);
};

class TRemapOffModuleForm : public TRemapCodeForm
{
    QUMO_FORM_CLASS(TRemapOffModuleForm)
public:
    explicit TRemapOffModuleForm(QWidget* parent = nullptr);

    QRadioButton* RBModules() const { return FModules; }
    QRadioButton* RBOpleidingen() const { return FOpleidingen; }

protected:
    bool RijPast(TDataSet& dataSet, bool oud) override;
    void LijstenGeopend() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void KiesSoort();

    QRadioButton* FModules = nullptr;
    QRadioButton* FOpleidingen = nullptr;
    bool FOpen = false;
};
