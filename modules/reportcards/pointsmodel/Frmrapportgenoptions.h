#pragma once
// The options of a generated older-format report sheet: which rows are
// made (block and subject headers and totals, the report total with its
// print maximum) and how the sheet looks (shortage marking, deliberation
// indicator, print maximum, six fonts).
//
// "&Annuleren" always closes; "&OK" only when the report total is off or
// "A&fdruk op" holds a whole number above 0. With "Als standaard instellen"
// ticked, OK keeps the options as name=value lines in the settings file
// (section TRapportGenOptionsForm); the next dialog starts from them.

#include "pointsmodel/Genrapport.h"

#include "widgets/Qumodlg.h"
#include <QFont>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TStringList;

class TRapportGenOptionsForm : public TQumoDlg
{
public:
    explicit TRapportGenOptionsForm(QWidget* parent = nullptr);

    // The options as the generator takes them.
    void ApplyTo(Genrapport::TGenOpties& opties) const;

    // The options as name=value lines ("Options", "MaxTotal", "Level",
    // "DelibIndicator", "CBefore", "Cafter", "ScaleSep", fonts 1 to 6).
    void WriteOptions(TStringList& lines) const;
    void ReadOptions(const TStringList& lines);

    QCheckBox* CBBlokHoofding = nullptr;
    QCheckBox* CBVakHoofding = nullptr;
    QCheckBox* CBBlokTotaalTekst = nullptr;
    QCheckBox* CBVakTotaalTekst = nullptr;
    QCheckBox* CBGeenBlokTotalen = nullptr;
    QCheckBox* CBGeenVakTotalen = nullptr;
    QCheckBox* CBTotaal = nullptr;
    QLineEdit* EAfdrukOp = nullptr;
    QLineEdit* ETekortOnder = nullptr;
    QCheckBox* CBTekorten = nullptr;
    QLineEdit* EKarVoor = nullptr;
    QLineEdit* EKarNa = nullptr;
    QLineEdit* EDelib = nullptr;
    QCheckBox* CBAfdrukMax = nullptr;
    QLineEdit* EScheiding = nullptr;
    QCheckBox* CBStandaard = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;
    // Block, subject, subject part, points, period/total header, report total.
    std::array<QPushButton*, 6> PFonts{};

    void done(int result) override;

private:
    void TotaalChanged();
    void BlokHoofdingChanged();
    void UpdateVakChecks();
    void VakHoofdingChanged();
    void AfdrukMaxChanged();
    void KiesFont(int index);
    bool MagSluiten() const;
    void BewaarStandaard() const;
    void LeesStandaard();

    std::array<QColor, 6> FKleuren{};
};
