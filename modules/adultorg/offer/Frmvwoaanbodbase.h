#pragma once
// The base of the screens of what an adult-education centre organises
// (organised modules, module groups, prerequisites, organised training
// variants): their reports are shipped with the module, their buttons show
// the shared glyphs, and a screen with lists side by side keeps the width
// of its left part in its settings ("<section>.Layout", key "Left").

#include "widgets/Qumodbform.h"

#include <functional>
#include <memory>

class QEvent;
class QIcon;
class QPushButton;
class QLayout;
class QSplitter;
class TRecSelectionManager;

class TVWOAanbodForm : public TQumoDBForm
{
protected:
    explicit TVWOAanbodForm(QWidget* parent = nullptr);

    // The shared glyph of that number as an icon.
    static QIcon Glyph(int glyph);
    // A button of the column between two lists: its object name, hint and
    // glyph; a click runs `klik` guarded.
    QPushButton* Knop(QWidget* parent, const char* naam, const char* hint, int glyph, std::function<void()> klik);
    // The column of those buttons, centred.
    static QWidget* KnoppenKolom(QWidget* parent, std::initializer_list<QPushButton*> knoppen);
    // The lists side by side: `links`, then the buttons and `rechts`.
    static QSplitter* Naast(QWidget* parent, QWidget* links, QWidget* midden, QWidget* rechts);
    // Enter or Return without Shift, Ctrl or Alt.
    static bool IsEnter(QEvent* event);
    // The splitter whose first part's width the screen keeps.
    void SetLinkerDeel(QSplitter* splitter) { FSplitter = splitter; }
    QSplitter* LinkerDeel() const { return FSplitter; }

    // Lays the screen out: the record actions on top, then `kop` when
    // given, then `inhoud`.
    void Schik(QWidget* inhoud, QLayout* kop = nullptr);
    // The data source, among the master's, with that field; raises the
    // client error `fout` when there is none.
    TDataSource* Bron(TDataSource* master, const char* veld, const char* fout) const;
    // The field of the source's current row as a number; -1 without one.
    static int Huidig(const TDataSource* bron, const char* veld);

    // The resource folder of the layouts the module ships for the screen
    // (":/adultorg/offer/reports" unless set).
    void SetRapportMap(const QString& folder) { FRapportMap = folder; }
    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    QSplitter* FSplitter = nullptr;
    QString FRapportMap;
};

// A screen that adds the current row of a list to a list of its own and
// removes it again, through a selection manager and two buttons.
class TVWOSelectieForm : public TVWOAanbodForm
{
public:
    ~TVWOSelectieForm() override;

    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }
    void Toevoegen();
    void Verwijderen();

protected:
    explicit TVWOSelectieForm(QWidget* parent = nullptr);

    // The manager the buttons work with.
    virtual TRecSelectionManager& Selectie() const { return *FSelectie; }
    // Whether the current row of the own list may be removed here.
    virtual bool MagVerwijderen() const { return true; }
    // The column of the add and remove buttons, with their hints.
    QWidget* MaakKnoppen(const char* toevoegHint = "Toevoegen", const char* verwijderHint = "Verwijderen");
    void BijwerkenKnoppen();

    std::unique_ptr<TRecSelectionManager> FSelectie;

private:
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
};
