/*
 * Sets a title through the grid's model and column visibility and width on the grid itself,
 * connects a button to a plain lambda that calls Bewaar, and writes a setting under the literal
 * section "Settings".
 */
#include "Frmbasis.h" // Fixture: a data grid's titles, columns and handlers set by the screen.

class TGridsForm : public TQumoDBForm
{
    void Bouw();
    void Bewaar();
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section);
    TQumoDBgrid* GRLeerlingen = nullptr;
};

void TGridsForm::Bouw()
{
    GRLeerlingen->model()->setHeaderData(0, Qt::Horizontal, S("Naam"));
    GRLeerlingen->SetColumnVisible(S("LL_ID"), false);
    GRLeerlingen->SetColumnWidth(S("LL_NAAM"), 120);
    auto* bewaar = new QPushButton(S("Bewaren"), this);
    connect(bewaar, &QPushButton::clicked, this, [this] { Bewaar(); });
}

void TGridsForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    ini.WriteString(S("Settings"), S("Klas"), S("1A"));
}
