#pragma once
// The data of an existing participant beside the data read from his
// identity card ("Gegevens EID kopiëren"), with a box per group that differs
// (ticked and enabled) and a disabled box per group that is equal. Texts
// compare exactly, with regard to case.
//
//     TVWOCopyIDCardDialog dialog(this);
//     dialog.DBNaamVoornaam = ...; dialog.IDNaamVoornaam = ...;   // the 18 inputs
//     dialog.Init();
//     dialog.exec();
//     if (dialog.CopyAdres()) ...      // all false after "Sluiten"
//
// "Kopiëren" is enabled while a box is ticked and keeps the ticks; nothing
// is written.

#include "widgets/Qumodlg.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

class TVWOCopyIDCardDialog : public TQumoDlg
{
public:
    explicit TVWOCopyIDCardDialog(QWidget* parent = nullptr);

    // The database side.
    QString DBNaamVoornaam;
    QString DBandereVoornamen;
    QString DBGeboortePlaats;
    QDate DBGeboorteDatum;
    QString DBRijksregisternr;
    QString DBNationaliteit;
    QString DBAdreslijn1;
    QString DBAdreslijn2;
    QString DBGeslacht;
    // The card side.
    QString IDNaamVoornaam;
    QString IDandereVoornamen;
    QString IDGeboortePlaats;
    QDate IDGeboorteDatum;
    QString IDRijksregisternr;
    QString IDNationaliteit;
    QString IDAdreslijn1;
    QString IDAdreslijn2;
    QString IDGeslacht;

    // Shows both sides, ticks the groups that differ, clears the results.
    void Init();

    bool CopyNamen() const { return FCopyNamen; }
    bool CopyGeboorte() const { return FCopyGeboorte; }
    bool CopyNationaliteit() const { return FCopyNationaliteit; }
    bool CopyRijksregisternr() const { return FCopyRijksregisternr; }
    bool CopyAdres() const { return FCopyAdres; }
    bool CopyGeslacht() const { return FCopyGeslacht; }

private:
    void UpdateKopieren();
    void Kopieren();

    bool FCopyNamen = false;
    bool FCopyGeboorte = false;
    bool FCopyNationaliteit = false;
    bool FCopyRijksregisternr = false;
    bool FCopyAdres = false;
    bool FCopyGeslacht = false;

    QList<QLabel*> FDBWaarden;
    QList<QLabel*> FIDWaarden;
    QCheckBox* cbCopyNamen = nullptr;
    QCheckBox* cbCopyGeboorte = nullptr;
    QCheckBox* cbCopyRijksregisternr = nullptr;
    QCheckBox* cbCopyNationaliteit = nullptr;
    QCheckBox* cbCopyAdres = nullptr;
    QCheckBox* cbCopyGeslacht = nullptr;
    QPushButton* BKopieren = nullptr;
};
