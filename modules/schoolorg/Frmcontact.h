#pragma once
// The contact persons of school communities, governing bodies and
// institutions, one layout (TContactForm) on the list of each. An
// institution keeps one Discimus ("CDISC") and one WebZerozu ("CWEDI")
// contact, both staff members with a national number and a login.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TDataSource;
class TDataSet;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;

class TContactForm : public TQumoDBForm
{
public:
    ~TContactForm() override;

    TQumoClientDataSet* CDSContact = nullptr;
    // A staff member chosen as the contact person (the staff search's
    // answer): the row takes his id, name and first name.
    virtual void ApplyPersoneel(int psID, const QString& naam, const QString& voornaam, const QString& rijksregisternr,
                                int userFK);
    void BPersoneelClick();

protected:
    // prefix: the fields' prefix ("GC"); masterParam: the list's key
    // (SG_ID); scope: the staff search's (0 institution, 1 governing body,
    // 2 school community).
    TContactForm(QWidget* parent, const char* prefix, const char* provider, const char* masterField,
                 const char* masterParam, int scope);
    QString F(const char* name) const;
    // The type editor, made by the derived screen on its own code table.
    virtual QWidget* MakeTypeEditor(QWidget* parent) = 0;
    void UpdateButtons();
    void BuildLayout();

    TDataSource* DSContact = nullptr;
    QWidget* FFiche = nullptr;
    QPushButton* BMail = nullptr;
    QPushButton* BWWW = nullptr;
    QPushButton* BPersoneel = nullptr;
    TQumoDBEdit* EDNaam = nullptr;
    TQumoDBEdit* EDVoornaam = nullptr;

private:
    QString FPrefix;
    QString FMasterParam;
    int FScope = 0;
};

class TSGContactForm : public TContactForm
{
    QUMO_FORM_CLASS(TSGContactForm)
public:
    explicit TSGContactForm(QWidget* parent = nullptr);

protected:
    QWidget* MakeTypeEditor(QWidget* parent) override;
};

class TIMContactForm : public TContactForm
{
    QUMO_FORM_CLASS(TIMContactForm)
public:
    explicit TIMContactForm(QWidget* parent = nullptr);

protected:
    QWidget* MakeTypeEditor(QWidget* parent) override;
};

class TISContactForm : public TContactForm
{
    QUMO_FORM_CLASS(TISContactForm)
public:
    explicit TISContactForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTypes = nullptr;
    TQumoClientDataSet* CDSCaptions = nullptr;
    void ApplyPersoneel(int psID, const QString& naam, const QString& voornaam, const QString& rijksregisternr,
                        int userFK) override;
    int DiscimusID() const { return FDiscimusID; }
    int WebZerozuID() const { return FWebZerozuID; }

protected:
    QWidget* MakeTypeEditor(QWidget* parent) override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    QString TypeCode(const QVariant& typeID) const;
    void LocateRoles();
    void CountRoles();
    void AfterScroll();
    void TypeChanged();
    void ValidateType(TField& field);
    void BeforePost(TDataSet& dataSet);
    void CheckRole(const char* role, const QString& personeelMsg, const QString& rrnrMsg, const QString& loginMsg);

    TQumoDBCheckFlags* CBNietExport = nullptr;
    int FDiscimusID = -1;
    int FWebZerozuID = -1;
    QString FTypeBeforeEdit;
    // The staff member last chosen with the staff search.
    int FGekozenPS = -1;
    QString FRijksregisterNr;
    int FUserFK = -1;
};
