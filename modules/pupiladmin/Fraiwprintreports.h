#pragma once
// The documents the enrolment wizard prints after an enrolment: a check box
// per document of CFormulieren (named "cb" + its settings key) and the
// extra forms. The settings key is also the value under which the wizard
// keeps the choice; the report name is the report that is printed.

#include <QFrame>

#include <array>

class QCheckBox;
class QListWidget;

struct TIWFormulierRecord
{
    const char* RepName;
    const char* SettingsKey;
};

// Indexed by document number; entry 0 is empty.
inline constexpr std::array<TIWFormulierRecord, 8> CFormulieren = {{
    {"", ""},
    {"Inschrijvingsfiche", "InschrijvingsFiche"},
    {"Inschrijvingsverklaring ouders", "Inschrijvingsverklaring"},
    {"Inschrijvingsregister fiche", "IRRegister"},
    {"Vragenlijst achtergrond", "Achtergrond"},
    {"Keuze levensbeschouwing", "KeuzeLevensbeschouwing"},
    {"Mededeling schoolverandering", "Schoolverandering"},
    {"Verklaring anderstalige nieuwkomer", "Anderstalige"},
}};

class TIWPrintReportsFrame : public QFrame
{
public:
    explicit TIWPrintReportsFrame(QWidget* parent = nullptr);

    // The frame's check box named "cb" + the document's settings key;
    // nullptr when there is none (or the control of that name is no check
    // box, or the number is outside the table).
    QCheckBox* CheckBox(int document) const;
    // The report name of document 7.
    static QString GetrepVerklaringAN();
    QCheckBox* CBExtraFormulieren() const { return FExtra; }
    QListWidget* LBExtraForms() const { return FExtraForms; }

private:
    QCheckBox* FExtra = nullptr;
    QListWidget* FExtraForms = nullptr;
};
