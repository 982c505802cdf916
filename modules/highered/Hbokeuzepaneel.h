#pragma once
// The two lists of the nursing module's choice tabs: the rows to choose
// from on the left, the chosen rows on the right and the buttons that move
// rows between them in a middle column of fixed width. The left list gets
// a fixed share of the rest of the width (two fifths, or half), the right
// list what remains.
//
//     auto* paneel = new THBOKeuzePaneel(tab, 223, 2, 5);
//     paneel->SetLijsten(S("Beschikbare opleidingsonderdelen"), DSBeschikbaar,
//                        S("Gekozen opleidingsonderdelen"), DSGekozen);
//     QPushButton* toevoegen = paneel->AddKnop("BToevoegen", "Toevoegen", ABMRIGHTARROW);
//
// Adding the rows the user selected goes through the selection manager
// (VoegGeselecteerdeToe), which keeps each row of the list once.

#include "Adminprefs.h"

#include <QString>
#include <QWidget>

class QPushButton;
class QResizeEvent;
class QVBoxLayout;
class TDataSource;
class TQumoDBgrid;
class TRecSelectionManager;

class THBOKeuzePaneel : public QWidget
{
public:
    THBOKeuzePaneel(QWidget* parent, int middenBreedte, int teller, int noemer);

    // The captions and data sources of both lists; the left list lets the
    // user select several rows.
    void SetLijsten(const QString& linksTitel, TDataSource* links, const QString& rechtsTitel, TDataSource* rechts);
    TQumoDBgrid* Links() const { return FLinks; }
    TQumoDBgrid* Rechts() const { return FRechts; }
    QWidget* LinksKader() const { return FLinksKader; }
    QWidget* Midden() const { return FMidden; }
    QWidget* RechtsKader() const { return FRechtsKader; }
    // The middle column's layout, for what a tab puts above its buttons.
    QVBoxLayout* MiddenLayout() const { return FMiddenLayout; }

    // A button of the middle column with the shared glyph and the hint.
    QPushButton* AddKnop(const char* name, const char* hint, TAdminBitmapType glyph);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Verdeel();

    int FMiddenBreedte;
    int FTeller;
    int FNoemer;
    QWidget* FLinksKader = nullptr;
    QWidget* FMidden = nullptr;
    QWidget* FRechtsKader = nullptr;
    TQumoDBgrid* FLinks = nullptr;
    TQumoDBgrid* FRechts = nullptr;
    QVBoxLayout* FMiddenLayout = nullptr;
};

namespace Hbokeuzepaneel {

// Adds the rows selected in the list's grid, in their order, through the
// manager where it allows it, with the list's controls disabled; the list
// returns to the row it was on, which is then added too (the row the user
// double clicked or last clicked). The number of rows added.
int VoegGeselecteerdeToe(TQumoDBgrid& grid, TRecSelectionManager& manager);

} // namespace Hbokeuzepaneel
