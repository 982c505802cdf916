#pragma once
// The widgets the "my list" screens share (a staff member's groups and
// pupils, an adult-education staff member's groups and participants): the
// four arrows and the generate action, the roles of the chosen row, the
// list beside what can be added, and the kept operation and splitter.

#include "basescreens_export.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QSplitter;
class QTabWidget;
class QWidget;
class TCustomIniFile;
class TDataSource;
class TIDList;
class TQumoDBCheckFlags;
class TQumoDBgrid;

namespace Mijnlijstscherm {

// The actions of a list screen, each with its object name (AAdd, ADelete,
// AAddAll, ADeleteAll, AModify) and glyph.
struct TPijlen
{
    QAction* Add = nullptr;
    QAction* Delete = nullptr;
    QAction* AddAll = nullptr;
    QAction* DeleteAll = nullptr;
    QAction* Modify = nullptr;
};

// Each action enabled or not.
BASESCREENS_EXPORT void ZetPijlen(const TPijlen& pijlen, bool add, bool addAll, bool del, bool deleteAll,
                                  bool modify);

// The tool tips: "Geselecteerde %1 toevoegen" and so on.
struct TPijlTeksten
{
    QString Add, Delete, AddAll, DeleteAll;
};

// The actions; each handler runs as a user action (an error is shown).
BASESCREENS_EXPORT TPijlen MaakPijlen(QWidget* owner, const TPijlTeksten& teksten, std::function<void()> add,
                                      std::function<void()> del, std::function<void()> addAll,
                                      std::function<void()> deleteAll, std::function<void()> modify);

// A read-only grid of `source` with tick marks on `idVeld`; `toevoegen`
// set: a double click adds through it while it is enabled.
BASESCREENS_EXPORT TQumoDBgrid* LijstGrid(QWidget* owner, const QString& naam, TDataSource* source, TIDList* ticks,
                                          const QString& idVeld, QAction* toevoegen = nullptr);

// The roles of the chosen row ("PNRollen"): "Rollen voor", the row's
// description, and a box per role on the bits of `veld`.
struct TRolPaneel
{
    QWidget* Paneel = nullptr;
    QLabel* Omschrijving = nullptr;
    QList<TQumoDBCheckFlags*> Boxen;
};
BASESCREENS_EXPORT TRolPaneel MaakRolPaneel(QWidget* owner, TDataSource* source, const QString& veld,
                                            bool gelijkeKolommen);

// The two pages of roles: those a new row takes and those of the chosen row.
BASESCREENS_EXPORT QTabWidget* RolPaginas(QWidget* owner, QWidget* kiezer, QWidget* paneel, const QString& wat,
                                          const QString& objectName);

// The list with its title, arrows and roles on the left, what can be added
// with its title and search on the right. `genereren`: the generate
// button is shown, made hidden, or left out.
enum class TGenereren { Tonen, Verborgen, Geen };
struct TIndeling
{
    QString LijstTitel;
    QString KeuzeTitel;
    QWidget* Lijst = nullptr;
    QWidget* Rollen = nullptr;
    QWidget* Zoek = nullptr;
    QWidget* Keuze = nullptr;
    TGenereren Genereren = TGenereren::Tonen;
};
// Lays the screen out in `owner` (a layout of its own); the splitter is
// "Splitter".
BASESCREENS_EXPORT QSplitter* Indeling(QWidget* owner, const TPijlen& pijlen, const TIndeling& indeling,
                                       bool zonderMarge = false);

// The kept operation of the generate dialog and the left width of the
// splitter, in section + ".Prefs" (once read from the old shared "Prefs").
BASESCREENS_EXPORT void BewaarVoorkeuren(TCustomIniFile& ini, const QString& section, int operatie,
                                         const QSplitter* splitter);
BASESCREENS_EXPORT int LeesVoorkeuren(TCustomIniFile& ini, const QString& section, int operatie, QSplitter* splitter,
                                      int breedte);

} // namespace Mijnlijstscherm
