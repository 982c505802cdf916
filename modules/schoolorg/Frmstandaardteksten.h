#pragma once
// The simple texts an institution keeps for its class councils and study
// certificates: advice and motivation, modular competences and the clauses
// kept until 2014 (which can be converted to structured clauses). Each
// list shows the texts of the institution of its master; only that
// institution's own rows change.

#include "widgets/Qumodbform.h"

class QAction;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;

// The list and fiche shared by the three screens below, on two kinds of
// text (TC_TYPE).
class TStandaardTekstenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStandaardTekstenForm)
public:
    explicit TStandaardTekstenForm(QWidget* parent = nullptr);
    ~TStandaardTekstenForm() override;

    TQumoClientDataSet* CDSTeksten = nullptr;

    // The institution of the list (its parameter IS_ID).
    qint64 Instelling();
    // Whether the current row belongs to the list's institution.
    bool EigenRij();

protected:
    // The two kinds listed, the tab caption and the type choice (empty: none).
    void Setup(const QString& type1, const QString& type2, const QString& tabCaption,
               const QStringList& typeTexts);
    // The grid's text of a kind; "Ongekende type" for any other.
    virtual QString TypeText(int type) const;

    QTabWidget* PCTeksten = nullptr;
    QWidget* TSFiche = nullptr;
    TDataSource* DSTeksten = nullptr;
    QStringList FTypeTexts;
    QString FType1;
    QString FType2;
};

class TKlassenraadTekstenForm : public TStandaardTekstenForm
{
    QUMO_FORM_CLASS(TKlassenraadTekstenForm)
public:
    explicit TKlassenraadTekstenForm(QWidget* parent = nullptr);

protected:
    QString TypeText(int type) const override;
};

class TCompetentiesModulairForm : public TStandaardTekstenForm
{
    QUMO_FORM_CLASS(TCompetentiesModulairForm)
public:
    explicit TCompetentiesModulairForm(QWidget* parent = nullptr);
};

class TClausuleringForm : public TStandaardTekstenForm
{
    QUMO_FORM_CLASS(TClausuleringForm)
public:
    explicit TClausuleringForm(QWidget* parent = nullptr);

    // Makes the current row, or every listed row, a structured clause.
    void OmzettenClick();
    void AllesOmzettenClick();

    QAction* ActOmzetten = nullptr;
    QAction* ActAllesOmzetten = nullptr;

protected:
    QString TypeText(int type) const override;

private:
    void UpdateActions();
};
