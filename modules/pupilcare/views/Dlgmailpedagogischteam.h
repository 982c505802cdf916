#pragma once
// The mail of a guidance case or an intervention to the pupil's
// pedagogical team: the members to tick (one line each: code, name, first
// name, address and roles; a member without address is never ticked), the
// subject, a message of the user's own and the record's text.

#include "widgets/Qumodlg.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TPersoonData
{
public:
    bool Checked = true;
    int PSID = 0;
    QString Code;
    QString Email;
    QString Naam;
    QString Voornaam;
    QString Rollen;
};

class TPersoonDatas
{
public:
    TPersoonData& Add() { return FPersonen.emplaceBack(); }
    int Count() const { return int(FPersonen.size()); }
    TPersoonData& Personen(int index) { return FPersonen[index]; }
    const TPersoonData& Personen(int index) const { return FPersonen.at(index); }
    // The addresses of the ticked members that have one.
    QStringList Ontvangers() const;

private:
    QList<TPersoonData> FPersonen;
};

class TMailPedagogischTeamForm : public TQumoDlg
{
public:
    explicit TMailPedagogischTeamForm(QWidget* parent = nullptr);

    void SetPersoonData(TPersoonDatas* personen);
    TPersoonDatas* PersoonData() const { return FPersonen; }
    QString Onderwerp() const;
    void SetOnderwerp(const QString& value);
    QStringList BerichtOntvangers() const;
    void SetBerichtOntvangers(const QStringList& lines);
    QStringList Tekst() const;
    void SetTekst(const QStringList& lines);

    QListWidget* Ontvangers() const { return FLijst; }
    void SelectieAlles();
    void SelectieNiets();

private:
    void UpdateKnoppen();

    TPersoonDatas* FPersonen = nullptr;
    QListWidget* FLijst;
    QLineEdit* FOnderwerp;
    QPlainTextEdit* FBericht;
    QPlainTextEdit* FTekst;
    QPushButton* FOK;
    QPushButton* FAlles;
    QPushButton* FNiets;
    bool FVullen = false;
};
